// The user's regular expressions through the wrapper every search uses: compiling (also as a
// whole word), searching within a range, replacing and expanding templates, all under its time
// and stack limits. A literal escaped with Regex::escaped must match exactly itself, and a
// replace all must give what the engine's own gives from the same template (or fail where it
// fails): the wrapper reads templates itself. The same replace all over the text in pieces,
// written to an output a stretch at a time (as a long document's goes to its file), must give
// the same text.
// Input: piece 0 the pattern, piece 1 the text, piece 2 the replacement template, piece 3
// flags (bit 0 case-sensitive), the range (bytes 1 to 4) and the size of the pieces (byte 5).
#include "fuzz/FuzzTarget.h"

#include "Platform/Regex.h"
#include "Text/SnapshotUText.h"
#include "Text/TextSnapshot.h"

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

// `text` in pieces of `size` units (each a buffer of its own), replaced through an output that
// gathers the stretches it is given: the same as the string `replaced`, or failing where it
// failed.
void sameInPieces(const Regex &regex, const QString &text, qint64 size, const QString &replacement,
                  const std::optional<QString> &replaced, qint64 count, RegexMatcher::Status status)
{
    TextSnapshot pieces;
    for (qint64 at = 0; at < text.size(); at += size)
        pieces = pieces.replaced(TextRange(pieces.length(), 0), TextSnapshot(text.mid(at, size)));
    struct Gathered final : RegexMatcher::Output {
        QString text;
        void append(QStringView units) override
        {
            Fuzz::check(!units.isEmpty(), "no empty stretch is written");
            text += units;
        }
    } out;
    const SnapshotUText units(pieces);
    RegexMatcher matcher(regex);
    matcher.reset(units.get(), 0);
    qint64 piecesCount = 0;
    RegexMatcher::Status piecesStatus = RegexMatcher::Status::none;
    const bool done = matcher.replaceAll(replacement, out, &piecesCount, &piecesStatus);
    if (status == RegexMatcher::Status::timedOut || piecesStatus == RegexMatcher::Status::timedOut)
        return; // the limit may fall at another step on another reading of the text
    Fuzz::check(done == replaced.has_value() && piecesStatus == status, "pieces fail where the string fails");
    if (done)
        Fuzz::check(out.text == *replaced && piecesCount == count, "pieces give the string's text and count");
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
        sameInPieces(*regex, text, 1 + in.byte(3, 5) % 8, replacement, replaced, count, status);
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
