#include "Tools/DiffLines.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Editor/TextUnits.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace {

bool isBlank(QChar c)
{
    return c == u'\t' || c == u' ' || (c.unicode() >= 0x80 && c.category() == QChar::Separator_Space);
}

QStringView trimmedIf(QStringView line, bool trimWhitespace)
{
    return trimWhitespace ? TextUnits::trimmed(line, isBlank) : line;
}

LineText trimmedIf(const LineText &line, bool trimWhitespace)
{
    return trimWhitespace ? line.trimmed(isBlank) : line;
}

// Whether a line is in composed form, read where its pieces lie: a piece is checked between the
// first and last characters in it that nothing before them composes with, and the units around a
// piece's end that lie between two such characters are checked together. Only those are copied.
bool isComposed(const LineText &line)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return false;
    const auto composed = [&](QStringView units) {
        UErrorCode error = U_ZERO_ERROR;
        const icu::UnicodeString text(false, reinterpret_cast<const UChar *>(units.utf16()), int32_t(units.size()));
        return bool(nfc->isNormalized(text, error)) && U_SUCCESS(error);
    };
    // Whether the character at `at` starts afresh (a pair's second half, or a first half whose
    // second lies in the next piece, never does).
    const auto fresh = [&](QStringView run, qsizetype at) {
        const char16_t unit = run[at].unicode();
        if (QChar::isLowSurrogate(unit))
            return false;
        if (QChar::isHighSurrogate(unit))
            return at + 1 < run.size() && QChar::isLowSurrogate(run[at + 1].unicode())
                   && nfc->hasBoundaryBefore(QChar::surrogateToUcs4(unit, run[at + 1].unicode()));
        return unit < 0x80 || nfc->hasBoundaryBefore(unit);
    };
    QString around; // the units since the last fresh start, from earlier pieces
    const bool ok = line.forEachRun([&](QStringView run) {
        qsizetype first = 0;
        while (first < run.size() && !fresh(run, first))
            ++first;
        around.append(run.first(first));
        if (first == run.size())
            return true;
        if (!around.isEmpty() && !composed(around))
            return false;
        qsizetype last = run.size() - 1;
        while (last > first && !fresh(run, last))
            --last;
        if (!composed(run.sliced(first, last - first)))
            return false;
        around = run.sliced(last).toString();
        return true;
    });
    return ok && (around.isEmpty() || composed(around));
}

// The composed form of a key that holds anything beyond ASCII and differs from it; none otherwise.
std::optional<QString> composedForm(const LineText &key)
{
    // All units or'ed together: a loop without an early exit, into a local, vectorises.
    const auto unitBits = [](QStringView run) {
        char16_t bits = 0;
        for (QChar c : run)
            bits |= c.unicode();
        return bits;
    };
    char16_t bits = 0;
    if (const auto whole = key.whole()) {
        bits = unitBits(*whole);
    } else {
        key.forEachRun([&](QStringView run) {
            bits |= unitBits(run);
            return true;
        });
    }
    if (bits < 0x80 || isComposed(key))
        return std::nullopt;
    QString normal = key.toString().normalized(QString::NormalizationForm_C);
    if (LineText(normal) == key)
        return std::nullopt;
    return normal;
}

}

DiffLines::DiffLines(QStringView text)
{
    // Counted first: a vector grown by doubling would hold up to twice the room.
    views.reserve(size_t(text.count(u'\n')) + 1);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', start);
        views.push_back(text.mid(start, (end < 0 ? text.size() : end) - start));
        if (end < 0)
            break;
        start = end + 1;
    }
}

void DiffLines::makeKeys(bool trimWhitespace)
{
    keys = views;
    keyInPlace(trimWhitespace);
}

void DiffLines::takeKeys(bool trimWhitespace)
{
    keys = std::exchange(views, {});
    keyInPlace(trimWhitespace);
}

void DiffLines::keyInPlace(bool trimWhitespace)
{
    for (QStringView &key : keys) {
        key = trimmedIf(key, trimWhitespace);
        if (auto normal = composedForm(key)) {
            composed.push_back(std::move(*normal));
            key = composed.back();
        }
    }
}

LineKeys::LineKeys(const DiffText &text, bool trimWhitespace) : text_(text), trim_(trimWhitespace)
{
    // A text all of ASCII has no composed forms: its lines need not be looked at one by one.
    if (!text.mayHoldBeyondAscii())
        return;
    for (qsizetype i = 0; i < text.lineCount(); ++i)
        if (auto normal = composedForm(trimmedIf(text.line(i), trimWhitespace)))
            composed_.emplace_back(i, std::move(*normal));
}

LineText LineKeys::key(qsizetype index) const
{
    if (!composed_.empty()) {
        const auto it = std::lower_bound(composed_.begin(), composed_.end(), index,
                                         [](const auto &c, qsizetype i) { return c.first < i; });
        if (it != composed_.end() && it->first == index)
            return it->second;
    }
    return trimmedIf(text_.line(index), trim_);
}
