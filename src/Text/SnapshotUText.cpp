#include "Text/SnapshotUText.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Room for the longest chunk: far below ICU's 32-bit chunk lengths.
constexpr qint64 maxChunk = qint64(1) << 30;

// Pieces shorter than this (a text after many small edits) are read from a copy of the window
// of `gathered` units around them: ICU pays for every chunk it asks for, and a backtracking
// pattern over pieces of a few units each ran ten times as long as over one piece.
constexpr qint64 smallPiece = 256;
constexpr qint64 gathered = 4096;

// What the UText keeps beside itself: the snapshot it reads, a split surrogate pair, and the
// window of small pieces.
struct Extra {
    TextSnapshot text;
    UChar pair[2] = {0, 0};
    // Small pieces' window, or the part of a piece of one-byte units widened.
    TextSnapshot::Window window;
};
static_assert(TextSnapshot::Window::units == gathered);

Extra *extraOf(const UText *ut) { return static_cast<Extra *>(ut->pExtra); }

void setChunk(UText *ut, const UChar *contents, qint64 start, qint64 length, qint64 index)
{
    ut->chunkContents = contents;
    ut->chunkNativeStart = start;
    ut->chunkNativeLimit = start + length;
    ut->chunkLength = int32_t(length);
    ut->nativeIndexingLimit = int32_t(length);
    ut->chunkOffset = int32_t(index - start);
}

// Makes the chunk the one that holds the unit at `unit` (0 <= unit < length).
void loadChunk(UText *ut, qint64 unit)
{
    Extra *x = extraOf(ut);
    const TextSnapshot &text = x->text;
    const qint64 length = text.length();
    qint64 pieceStart = 0;
    const QStringView piece = text.pieceAt(unit, &pieceStart, x->window);
    if (piece.size() < smallPiece && length > piece.size()) {
        // `unit` lies at least a unit inside the window unless the window starts or ends with
        // the text, so dropping a split pair's half at either end keeps it.
        qint64 start = std::max<qint64>(0, std::min(unit - gathered / 2, length - gathered));
        qint64 end = std::min(length, start + gathered);
        if (start > 0 && U16_IS_TRAIL(text.at(start).unicode()) && U16_IS_LEAD(text.at(start - 1).unicode()))
            ++start;
        if (end < length && U16_IS_LEAD(text.at(end - 1).unicode()) && U16_IS_TRAIL(text.at(end).unicode()))
            --end;
        text.copy(TextRange(start, end - start), reinterpret_cast<QChar *>(x->window.data));
        setChunk(ut, x->window.data, start, end - start, unit);
        return;
    }
    qint64 start = pieceStart;
    qint64 end = pieceStart + piece.size();
    if (end - start > maxChunk) {
        start = std::max(start, unit - maxChunk / 2);
        end = std::min(end, start + maxChunk);
    }
    const auto unitAt = [&](qint64 at) {
        return at >= pieceStart && at < pieceStart + piece.size() ? piece[at - pieceStart].unicode() : text.at(at).unicode();
    };
    const bool splitAtStart = start > 0 && U16_IS_TRAIL(unitAt(start)) && U16_IS_LEAD(unitAt(start - 1));
    const bool splitAtEnd = end < length && U16_IS_LEAD(unitAt(end - 1)) && U16_IS_TRAIL(unitAt(end));
    qint64 pairStart = -1;
    if (splitAtStart && unit == start)
        pairStart = start - 1;
    else if (splitAtEnd && unit == end - 1)
        pairStart = end - 1;
    if (pairStart >= 0) {
        x->pair[0] = unitAt(pairStart);
        x->pair[1] = unitAt(pairStart + 1);
        setChunk(ut, x->pair, pairStart, 2, pairStart);
        return;
    }
    start += splitAtStart;
    end -= splitAtEnd;
    const UChar *data = reinterpret_cast<const UChar *>(piece.utf16()) + (start - pieceStart);
    setChunk(ut, data, start, end - start, start);
}

UBool access(UText *ut, int64_t index, UBool forward)
{
    const qint64 length = extraOf(ut)->text.length();
    index = std::clamp<int64_t>(index, 0, length);
    if (forward ? index >= ut->chunkNativeStart && index < ut->chunkNativeLimit
                : index > ut->chunkNativeStart && index <= ut->chunkNativeLimit) {
        ut->chunkOffset = int32_t(index - ut->chunkNativeStart);
        return true;
    }
    if (length == 0) {
        setChunk(ut, extraOf(ut)->pair, 0, 0, 0);
        return false;
    }
    // Past either end: the chunk at that end, with the position on the end itself.
    const bool outside = forward ? index == length : index == 0;
    loadChunk(ut, forward ? (outside ? length - 1 : index) : (outside ? 0 : index - 1));
    ut->chunkOffset = int32_t(index - ut->chunkNativeStart);
    return !outside;
}

int64_t nativeLength(UText *ut) { return extraOf(ut)->text.length(); }

// Whether `index` falls between the two halves of a surrogate pair.
bool insidePair(const TextSnapshot &text, qint64 index)
{
    return index > 0 && index < text.length() && QChar::isLowSurrogate(text.at(index).unicode())
        && QChar::isHighSurrogate(text.at(index - 1).unicode());
}

int32_t extract(UText *ut, int64_t nativeStart, int64_t nativeLimit, UChar *dest, int32_t capacity, UErrorCode *status)
{
    if (U_FAILURE(*status))
        return 0;
    if (capacity < 0 || (dest == nullptr && capacity > 0) || nativeStart > nativeLimit) {
        *status = U_ILLEGAL_ARGUMENT_ERROR;
        return 0;
    }
    const TextSnapshot &text = extraOf(ut)->text;
    // Whole code points, as ICU's own providers extract: a start inside a pair moves back to
    // it, a limit inside one takes it whole.
    qint64 start = std::clamp<int64_t>(nativeStart, 0, text.length());
    qint64 limit = std::clamp<int64_t>(nativeLimit, 0, text.length());
    start -= insidePair(text, start);
    limit += insidePair(text, limit);
    const qint64 length = std::min<qint64>(limit - start, INT32_MAX);
    const qint64 copied = std::min<qint64>(length, capacity);
    if (copied > 0)
        text.copy(TextRange(start, copied), reinterpret_cast<QChar *>(dest));
    access(ut, start + copied, true);
    // NUL-terminated when there is room, as ICU's own providers do.
    if (length < capacity)
        dest[length] = 0;
    else if (length == capacity)
        *status = U_STRING_NOT_TERMINATED_WARNING;
    else
        *status = U_BUFFER_OVERFLOW_ERROR;
    return int32_t(length);
}

void close(UText *ut)
{
    if (Extra *x = extraOf(ut))
        x->~Extra();
}

UText *clone(UText *dest, const UText *src, UBool deep, UErrorCode *status);

const UTextFuncs functions = {
    sizeof(UTextFuncs), 0, 0, 0, clone, nativeLength, access, extract, nullptr, nullptr, nullptr, nullptr, close,
    nullptr, nullptr, nullptr,
};

UText *open(UText *dest, const TextSnapshot &text, UErrorCode *status)
{
    dest = utext_setup(dest, int32_t(sizeof(Extra)), status);
    if (U_FAILURE(*status))
        return dest;
    new (dest->pExtra) Extra{text, {0, 0}, {}};
    dest->pFuncs = &functions;
    return dest;
}

UText *clone(UText *dest, const UText *src, UBool deep, UErrorCode *status)
{
    // Nothing is ever written, so a deep clone would read the same as a shallow one.
    (void)deep;
    if (U_FAILURE(*status))
        return dest;
    const Extra *from = extraOf(src);
    dest = open(dest, from->text, status);
    if (U_FAILURE(*status))
        return dest;
    Extra *to = extraOf(dest);
    const UChar *contents = src->chunkContents;
    if (contents == from->pair) {
        std::copy(std::begin(from->pair), std::end(from->pair), to->pair);
        contents = to->pair;
    } else if (contents == from->window.data) {
        std::copy(from->window.data, from->window.data + src->chunkLength, to->window.data);
        contents = to->window.data;
    }
    setChunk(dest, contents, src->chunkNativeStart, src->chunkNativeLimit - src->chunkNativeStart,
             src->chunkNativeStart + src->chunkOffset);
    return dest;
}

}

SnapshotUText::SnapshotUText(const TextSnapshot &text)
{
    UErrorCode status = U_ZERO_ERROR;
    text_ = open(nullptr, text, &status);
    if (U_FAILURE(status))
        std::abort(); // only out of memory gets here
    access(text_, 0, true);
}

SnapshotUText::~SnapshotUText()
{
    utext_close(text_);
}
