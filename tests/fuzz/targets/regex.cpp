// The user's regular expressions through the wrapper every search uses: compiling (also as a
// whole word), searching within a range, replacing and expanding templates, all under its time
// and stack limits. A literal escaped with Regex::escaped must match exactly itself.
// Input: piece 0 the pattern, piece 1 the text, piece 2 the replacement template, piece 3
// flags (bit 0 case-sensitive) and the range (bytes 1 to 4).
#include "fuzz/FuzzTarget.h"

#include "Platform/Regex.h"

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
        (void)matcher.replaceAll(replacement, &count, &status);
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
