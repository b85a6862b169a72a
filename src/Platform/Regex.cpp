#include "Platform/Regex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <climits>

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

std::optional<QString> RegexMatcher::replaceAll(const QString &replacementTemplate, qint64 *count, Status *status)
{
    const icu::UnicodeString replacement(units(replacementTemplate), int32_t(replacementTemplate.size()));
    // ICU writes the text before each match and its replacement here; it moves on to `out`,
    // which grows where it lies (its pages remapped, not copied), so the new text is never in
    // memory twice.
    icu::UnicodeString piece;
    QString out;
    const auto moveOn = [&] {
        out.append(QStringView(reinterpret_cast<const char16_t *>(piece.getBuffer()), piece.length()));
        piece.truncate(0);
    };
    qint64 n = 0;
    for (;;) {
        const Status found = findNext();
        if (found == Status::timedOut) {
            *status = found;
            return std::nullopt;
        }
        if (found == Status::none)
            break;
        ++n;
        UErrorCode error = U_ZERO_ERROR;
        matcher_->appendReplacement(piece, replacement, error);
        if (U_FAILURE(error)) {
            *status = Status::found;
            return std::nullopt;
        }
        moveOn();
    }
    *count = n;
    if (stop_ && stop_->load(std::memory_order_relaxed)) {
        *status = Status::none;
        return std::nullopt;
    }
    *status = n > 0 ? Status::found : Status::none;
    if (n == 0)
        return QString(); // nothing to replace: the text is not copied for nothing
    matcher_->appendTail(piece);
    moveOn();
    return out;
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
