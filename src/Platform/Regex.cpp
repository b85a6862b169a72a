#include "Platform/Regex.h"

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

const UChar *units(QStringView text) { return reinterpret_cast<const UChar *>(text.utf16()); }

std::atomic<int> testTimeLimit{0};

}

std::optional<Regex> Regex::compile(const QString &pattern, bool caseSensitive, Source source)
{
    if (pattern.size() > INT_MAX)
        return std::nullopt;
    const icu::UnicodeString text(units(pattern), int32_t(pattern.size()));
    uint32_t flags = UREGEX_MULTILINE;
    if (!caseSensitive)
        flags |= UREGEX_CASE_INSENSITIVE;
    UParseError where;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(text, flags, where, status));
    if (U_FAILURE(status) || !compiled)
        return std::nullopt;
    Regex regex;
    regex.compiled_ = std::move(compiled);
    regex.text_ = pattern;
    regex.caseSensitive_ = caseSensitive;
    regex.source_ = source;
    return regex;
}

QString Regex::escaped(QStringView literal)
{
    static constexpr QStringView special = u"\\*?+[(){}^$|./";
    QString out;
    out.reserve(literal.size() + 8);
    for (QChar c : literal) {
        if (special.contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString Regex::escapedTemplate(QStringView text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (QChar c : text) {
        if (c == u'\\' || c == u'$')
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString Regex::wholeWord(const QString &pattern)
{
    return QStringLiteral("(?<![\\p{L}\\p{N}_])(?:") + pattern + QStringLiteral(")(?![\\p{L}\\p{N}_])");
}

void RegexMatcher::setTimeLimitForTesting(int steps)
{
    testTimeLimit = steps;
}

RegexMatcher::RegexMatcher(const Regex &regex) : pattern_(regex.compiled_), input_(std::make_unique<icu::UnicodeString>())
{
    UErrorCode status = U_ZERO_ERROR;
    matcher_.reset(pattern_->matcher(status));
    if (U_FAILURE(status) || !matcher_)
        std::abort(); // only out of memory gets here
    matcher_->setStackLimit(stackLimit, status);
    if (regex.source_ == Regex::Source::literal)
        return;
    // ICU's own limit counts every step since the last reset, so a walk over a long text's
    // matches would run out of it however quick each match is: the steps are counted here instead,
    // from the start of each search.
    const int forTesting = testTimeLimit;
    limit_ = forTesting > 0 ? forTesting : timeLimit;
    const auto step = [](const void *context, int32_t steps) -> UBool {
        auto *self = static_cast<RegexMatcher *>(const_cast<void *>(context));
        self->steps_ = steps;
        if (steps - self->searchStart_ < self->limit_)
            return true;
        self->timedOut_ = true;
        return false;
    };
    matcher_->setMatchCallback(+step, this, status);
}

void RegexMatcher::startSearch()
{
    searchStart_ = steps_;
    timedOut_ = false;
}

RegexMatcher::~RegexMatcher() = default;

void RegexMatcher::reset(QStringView text)
{
    reset(text, 0, text.size());
}

void RegexMatcher::reset(QStringView text, qint64 start, qint64 end)
{
    // The matcher sees the range alone, as a text of its own: ICU's regions let look-behind
    // read before their start, which would make a word test at a range's start depend on the
    // text outside it. The texts searched here stay far below the engine's 32-bit offsets
    // (files are capped at 200 MB); anything longer is searched up to that limit.
    end = std::clamp<qint64>(end, 0, text.size());
    start = std::clamp<qint64>(start, 0, end);
    const qint64 length = std::min<qint64>(end - start, INT_MAX);
    input_->setTo(false, units(text) + start, int32_t(length)); // read-only alias, nothing copied
    matcher_->reset(*input_);
    base_ = start;
    match_ = {};
    steps_ = searchStart_ = 0; // the engine's count starts again
}

void RegexMatcher::reset(UText *text, qint64 base)
{
    matcher_->reset(text);
    base_ = base;
    match_ = {};
    steps_ = searchStart_ = 0;
}

void RegexMatcher::setStop(const std::atomic<bool> *stop)
{
    stop_ = stop;
    // ICU asks after every place where no match was found; answering false ends the search.
    const auto going = [](const void *context, int64_t) -> UBool {
        return !static_cast<const std::atomic<bool> *>(context)->load(std::memory_order_relaxed);
    };
    UErrorCode status = U_ZERO_ERROR;
    matcher_->setFindProgressCallback(stop ? +going : nullptr, stop, status);
}

RegexMatcher::Status RegexMatcher::result(bool found, int error)
{
    if (error == U_REGEX_TIME_OUT || error == U_REGEX_STACK_OVERFLOW || (error == U_REGEX_STOPPED_BY_CALLER && timedOut_))
        return Status::timedOut;
    if (!found || U_FAILURE(UErrorCode(error)))
        return Status::none;
    UErrorCode status = U_ZERO_ERROR;
    const int64_t start = matcher_->start64(status);
    const int64_t end = matcher_->end64(status);
    match_ = {base_ + start, end - start};
    return Status::found;
}

RegexMatcher::Status RegexMatcher::findNext()
{
    // ICU asks the stop only where a match was not found: a text dense with matches is asked here.
    if (stop_ && stop_->load(std::memory_order_relaxed))
        return Status::none;
    startSearch();
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher_->find(status);
    return result(found, status);
}

RegexMatcher::Status RegexMatcher::lookingAt()
{
    startSearch();
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher_->lookingAt(status);
    return result(found, status);
}

namespace {

// A replacement template read once, the way ICU's appendReplacement reads it: runs of literal
// text, each followed by the group put after it (-1: none).
struct TemplatePart {
    QString literal;
    int group = -1;
};

// A position in a template that moves a character (code point) at a time, as the engine's text
// iterator does: at either end it stays and reads U_SENTINEL.
struct TemplateCursor {
    QStringView text;
    qsizetype at = 0;

    UChar32 current() const
    {
        if (at >= text.size())
            return U_SENTINEL;
        const QChar c = text.at(at);
        if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
            return UChar32(QChar::surrogateToUcs4(c, text.at(at + 1)));
        return c.unicode();
    }
    UChar32 next()
    {
        const UChar32 c = current();
        if (c != U_SENTINEL)
            at += U16_LENGTH(c);
        return c;
    }
    UChar32 previous()
    {
        if (at <= 0)
            return U_SENTINEL;
        --at;
        if (at > 0 && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate())
            --at;
        return current();
    }
    void move(int32_t by)
    {
        for (; by > 0 && current() != U_SENTINEL; --by)
            next();
        for (; by < 0 && previous() != U_SENTINEL; ++by) {
        }
    }
};

// What the engine's unescaping reads a "\u" escape through: offsets from where the escape
// began, each read moving the cursor as it goes (and leaving it where the reading ended).
struct UnescapeReader {
    TemplateCursor *cursor;
    int32_t lastOffset = -1;

    static UChar charAt(int32_t offset, void *context)
    {
        auto *self = static_cast<UnescapeReader *>(context);
        UChar32 c;
        if (offset == self->lastOffset + 1) {
            c = self->cursor->next();
            ++self->lastOffset;
        } else if (offset == self->lastOffset) {
            c = self->cursor->previous();
            self->cursor->next();
        } else {
            self->cursor->move(offset - self->lastOffset - 1);
            c = self->cursor->next();
            self->lastOffset = offset;
        }
        return U_IS_BMP(c) ? UChar(c) : UChar(0);
    }
};

// None when the template names a group the expression does not have or ends in a lone "$".
std::optional<std::vector<TemplatePart>> readTemplate(QStringView templ, const icu::RegexPattern &pattern, int groups)
{
    std::vector<TemplatePart> parts(1);
    const auto literal = [&parts](UChar32 c) { parts.back().literal += QStringView(QChar::fromUcs4(char32_t(c))); };
    TemplateCursor cursor{templ};
    for (UChar32 c = cursor.next(); c != U_SENTINEL; c = cursor.next()) {
        if (c == u'\\') {
            // The next character is literal; "\uhhhh" and "\Uhhhhhhhh" name one. A trailing
            // backslash is dropped; an escape that does not read leaves the cursor where the
            // reading stopped.
            c = cursor.current();
            if (c == U_SENTINEL)
                break;
            if (c == u'u' || c == u'U') {
                UnescapeReader reader{&cursor};
                int32_t offset = 0;
                const UChar32 escaped = u_unescapeAt(&UnescapeReader::charAt, &offset, INT32_MAX, &reader);
                if (escaped != UChar32(0xFFFFFFFF)) {
                    literal(escaped);
                    if (reader.lastOffset == offset)
                        cursor.previous();
                    else if (reader.lastOffset != offset - 1)
                        cursor.move(offset - reader.lastOffset - 1);
                }
                continue;
            }
            cursor.next();
            literal(c);
            continue;
        }
        if (c != u'$') {
            literal(c);
            continue;
        }
        int group = 0;
        UChar32 next = cursor.current();
        if (next == u'{') {
            // ${name}: letters and the digits 1 to 9, as the engine reads names here.
            cursor.next();
            icu::UnicodeString name;
            while (next != u'}') {
                next = cursor.next();
                if (next == U_SENTINEL)
                    return std::nullopt;
                if ((next >= u'A' && next <= u'Z') || (next >= u'a' && next <= u'z') || (next >= u'1' && next <= u'9'))
                    name.append(next);
                else if (next != u'}')
                    return std::nullopt;
            }
            UErrorCode error = U_ZERO_ERROR;
            group = pattern.groupNumberFromName(name, error);
            if (U_FAILURE(error) || group <= 0)
                return std::nullopt;
        } else if (next != U_SENTINEL && u_isdigit(next)) {
            // $n: digits as long as the number stays a group of the expression.
            int digits = 0;
            for (UChar32 d = cursor.current(); d != U_SENTINEL && u_isdigit(d); d = cursor.current()) {
                const int value = u_charDigitValue(d);
                if (group * 10 + value > groups) {
                    if (digits == 0)
                        return std::nullopt;
                    break;
                }
                cursor.next();
                group = group * 10 + value;
                ++digits;
            }
        } else {
            return std::nullopt;
        }
        parts.back().group = group;
        parts.emplace_back();
    }
    return parts;
}

}

void RegexMatcher::appendInput(Output &out, qint64 from, qint64 to) const
{
    // Straight from the text searched into the new one: each chunk the engine reads is handed
    // on where it lies, so a long stretch between matches is not copied anywhere first.
    UText *input = matcher_->inputText();
    while (from < to) {
        utext_setNativeIndex(input, from);
        const bool utf16 = input->nativeIndexingLimit == input->chunkLength
                           && input->chunkNativeLimit - input->chunkNativeStart == input->chunkLength;
        if (utf16 && utext_getNativeIndex(input) == from && input->chunkOffset < input->chunkLength) {
            const qint64 length = std::min<qint64>(to - from, input->chunkLength - input->chunkOffset);
            out.append(QStringView(input->chunkContents + input->chunkOffset, length));
            from += length;
            continue;
        }
        // A text whose offsets are not its units': copied out a slice at a time.
        UChar slice[4096];
        const qint64 limit = std::min<qint64>(to, from + qint64(std::size(slice)));
        UErrorCode error = U_ZERO_ERROR;
        const int32_t got = utext_extract(input, from, limit, slice, int32_t(std::size(slice)), &error);
        if (got <= 0 || U_FAILURE(error))
            return;
        out.append(QStringView(slice, got));
        from = limit;
    }
}

bool RegexMatcher::replaceAll(const QString &replacementTemplate, Output &out, qint64 *count, Status *status)
{
    // The template is read once; the text before each match and the groups go from the text
    // searched straight to `out`, so that no stretch of the old text is copied on the way.
    const std::optional<std::vector<TemplatePart>> parts = readTemplate(replacementTemplate, *pattern_, matcher_->groupCount());
    matcher_->reset(); // from the start, whatever was searched before
    match_ = {};
    steps_ = searchStart_ = 0;
    qint64 n = 0;
    int64_t appended = 0;
    for (;;) {
        const Status found = findNext();
        if (found == Status::timedOut) {
            *status = found;
            return false;
        }
        if (found == Status::none)
            break;
        ++n;
        if (!parts) {
            *status = Status::found;
            return false;
        }
        UErrorCode error = U_ZERO_ERROR;
        const int64_t start = matcher_->start64(error);
        appendInput(out, appended, start);
        for (const TemplatePart &part : *parts) {
            if (!part.literal.isEmpty())
                out.append(part.literal);
            if (part.group < 0)
                continue;
            const int64_t from = matcher_->start64(part.group, error);
            if (from >= 0)
                appendInput(out, from, matcher_->end64(part.group, error));
        }
        appended = matcher_->end64(error);
    }
    *count = n;
    if (stop_ && stop_->load(std::memory_order_relaxed)) {
        *status = Status::none;
        return false;
    }
    *status = n > 0 ? Status::found : Status::none;
    if (n > 0)
        appendInput(out, appended, utext_nativeLength(matcher_->inputText()));
    return true;
}

std::optional<QString> RegexMatcher::replaceAll(const QString &replacementTemplate, qint64 *count, Status *status)
{
    // `text` grows where it lies (its pages remapped, not copied).
    struct StringOutput final : Output {
        QString text;
        void append(QStringView units) override { text += units; }
    } out;
    if (!replaceAll(replacementTemplate, out, count, status))
        return std::nullopt;
    return std::move(out.text);
}

std::optional<QString> RegexMatcher::expandAtStart(const QString &replacementTemplate)
{
    const icu::UnicodeString replacement(units(replacementTemplate), int32_t(replacementTemplate.size()));
    icu::UnicodeString out;
    UErrorCode error = U_ZERO_ERROR;
    matcher_->appendReplacement(out, replacement, error);
    if (U_FAILURE(error))
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}
