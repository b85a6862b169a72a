// The user's regular expressions through the wrapper every search uses: compiling (also as a
// whole word), searching within a range, replacing and expanding templates, all under its time
// and stack limits. A literal escaped with Regex::escaped must match exactly itself, and a
// replace all must give what the engine's own gives from the same template (or fail where it
// fails): the wrapper reads templates itself.
// Input: piece 0 the pattern, piece 1 the text, piece 2 the replacement template, piece 3
// flags (bit 0 case-sensitive) and the range (bytes 1 to 4).
#include "fuzz/FuzzTarget.h"

#include "Platform/Regex.h"

#include <unicode/regex.h>

namespace {

// Walks the matches as the find bar does, stopping at a time-out.
void findAll(RegexMatcher &matcher, qint64 from, qint64 to)
{
    qint64 last = from;
    for (int n = 0; n < 2000; ++n) {
        const RegexMatcher::Status status = matcher.findNext();
        if (status != RegexMatcher::Status::found)
            return;
        const RegexMatch m = matcher.match();
        Fuzz::check(m.start >= last && m.length >= 0 && m.end() <= to, "matches in order inside the range");
        last = m.start;
    }
}

// The engine's own replace all of `text`, with a time limit of its own: where it gives up, or
// the wrapper's limit did, there is nothing to compare.
void sameAsTheEngine(const QString &pattern, bool caseSensitive, const QString &text, const QString &replacement,
                     const std::optional<QString> &replaced)
{
    const auto units = [](const QString &s) { return icu::UnicodeString(s.utf16(), int32_t(s.size())); };
    UErrorCode error = U_ZERO_ERROR;
    icu::RegexMatcher engine(units(pattern), UREGEX_MULTILINE | (caseSensitive ? 0 : UREGEX_CASE_INSENSITIVE), error);
    if (U_FAILURE(error))
        return;
    engine.setTimeLimit(RegexMatcher::timeLimit, error);
    engine.setStackLimit(RegexMatcher::stackLimit, error);
    const icu::UnicodeString input = units(text);
    engine.reset(input);
    const icu::UnicodeString expected = engine.replaceAll(units(replacement), error);
    if (error == U_REGEX_TIME_OUT || error == U_REGEX_STACK_OVERFLOW)
        return;
    if (U_FAILURE(error))
        Fuzz::check(!replaced, "a template the engine refuses replaces nothing");
    else
        Fuzz::check(replaced == QString::fromUtf16(expected.getBuffer(), expected.length()),
                    "a replace all gives what the engine's own gives");
}

}

ZUDEZAR_FUZZ_TARGET(regex)
{
    const Fuzz::Input in(data, size);
    const QString pattern = in.text(0);
    const QString text = in.text(1);
    const QString replacement = in.text(2);
    const bool caseSensitive = in.byte(3, 0) & 1;

    for (const QString &p : {pattern, Regex::wholeWord(pattern)}) {
        const std::optional<Regex> regex = Regex::compile(p, caseSensitive);
        if (!regex)
            continue;
        RegexMatcher matcher(*regex);
        matcher.reset(text);
        findAll(matcher, 0, text.size());
        const qint64 start = in.number(3, 1) % (text.size() + 1);
        const qint64 end = start + in.number(3, 3) % (text.size() - start + 1);
        matcher.reset(text, start, end);
        findAll(matcher, start, end);
        matcher.reset(text);
        qint64 count = 0;
        RegexMatcher::Status status = RegexMatcher::Status::none;
        const std::optional<QString> replaced = matcher.replaceAll(replacement, &count, &status);
        if (count > 0 || (!replaced && status == RegexMatcher::Status::found))
            sameAsTheEngine(p, caseSensitive, text, replacement, replaced);
        matcher.reset(text);
        if (matcher.lookingAt() == RegexMatcher::Status::found)
            (void)matcher.expandAtStart(replacement);
    }

    if (const std::optional<Regex> literal = Regex::compile(Regex::escaped(text), true)) {
        RegexMatcher matcher(*literal);
        matcher.reset(text);
        const RegexMatcher::Status status = matcher.lookingAt();
        Fuzz::check(status != RegexMatcher::Status::none, "an escaped literal matches itself");
        if (status == RegexMatcher::Status::found) {
            Fuzz::check(matcher.match().length == text.size(), "an escaped literal matches all of itself");
            const std::optional<QString> expanded = matcher.expandAtStart(Regex::escapedTemplate(replacement));
            Fuzz::check(expanded == replacement, "an escaped template inserts exactly itself");
        }
    }
    return 0;
}
