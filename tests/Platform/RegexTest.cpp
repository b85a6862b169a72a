#include <gtest/gtest.h>

#include "Platform/Regex.h"

#include <unicode/regex.h>

#include <atomic>
#include <vector>

namespace {

using Status = RegexMatcher::Status;

// Every match of `pattern` in text[start, end), as "start:length".
std::vector<QString> matches(const QString &pattern, const QString &text, bool caseSensitive = false, qint64 start = 0,
                             qint64 end = -1)
{
    const auto regex = Regex::compile(pattern, caseSensitive);
    if (!regex)
        return {QStringLiteral("invalid")};
    RegexMatcher matcher(*regex);
    matcher.reset(text, start, end < 0 ? text.size() : end);
    std::vector<QString> out;
    while (matcher.findNext() == Status::found)
        out.push_back(QString::number(matcher.match().start) + QLatin1Char(':') + QString::number(matcher.match().length));
    return out;
}

using M = std::vector<QString>;

TEST(Regex, EscapedLiteralsMatchOnlyThemselves)
{
    const QString specials = QStringLiteral("\\*?+[(){}^$|./");
    for (QChar c : specials) {
        const QString literal = QStringLiteral("a") + c + QStringLiteral("b");
        EXPECT_EQ(matches(Regex::escaped(literal), QStringLiteral("axb a") + c + QStringLiteral("b")), M{"4:3"})
            << literal.toStdString();
    }
    // Characters that are not special stay as they are, and a NUL is searched like any other.
    EXPECT_EQ(Regex::escaped(u"a-b #c"), QStringLiteral("a-b #c"));
    EXPECT_EQ(matches(Regex::escaped(QStringView(u"x\0y", 3).toString()), QStringView(u"x y x\0y", 7).toString()), M{"4:3"});
}

TEST(Regex, AMegabyteLiteralIsSearched)
{
    const QString big(1 << 20, QLatin1Char('q'));
    EXPECT_EQ(matches(Regex::escaped(big), QStringLiteral("ab") + big), M{"2:1048576"});
}

TEST(Regex, TemplatesExpandGroupsUnlessEscaped)
{
    struct Case {
        const char *pattern, *templ, *text, *expected;
    };
    const Case cases[] = {
        {"(\\w+):(\\w+)", "$2=$1", "nombre:Ana", "Ana=nombre"},
        {"(\\d+)px", "$1 px", "12px 3px", "12 px 3 px"},
        {"a", "\\$1\\\\", "a", "$1\\"},
        {"x*", "-", "ab", "-a-b-"}, // empty matches are replaced too
    };
    for (const Case &c : cases) {
        const auto regex = Regex::compile(QString::fromUtf8(c.pattern), true);
        ASSERT_TRUE(regex);
        RegexMatcher matcher(*regex);
        const QString text = QString::fromUtf8(c.text);
        matcher.reset(text);
        qint64 count = 0;
        Status status;
        EXPECT_EQ(matcher.replaceAll(QString::fromUtf8(c.templ), &count, &status), QString::fromUtf8(c.expected))
            << c.pattern;
    }
    // A literal template puts back exactly what was typed.
    const auto regex = Regex::compile(QStringLiteral("b"), true);
    RegexMatcher matcher(*regex);
    const QString text = QStringLiteral("abc");
    matcher.reset(text);
    qint64 count = 0;
    Status status;
    EXPECT_EQ(matcher.replaceAll(Regex::escapedTemplate(u"$1\\n"), &count, &status), QStringLiteral("a$1\\nc"));
    EXPECT_EQ(count, 1);
}

// What a replace all writes to an output, the stretches joined.
struct Gathered final : RegexMatcher::Output {
    QString text;
    int stretches = 0;
    void append(QStringView units) override
    {
        text += units;
        ++stretches;
    }
};

// Templates are read here rather than by the engine (so that the text between matches is copied
// once): every way of writing one must give what the engine's own replace all gives, or fail
// where it fails, as a string and written to an output (asked of the same matcher again: each
// replace all starts from the text's start, so a result made again is the same).
TEST(Regex, TemplatesReadAsTheEngineReadsThem)
{
    const char16_t *patterns[] = {u"(a)(b)?", u"(?<first>a)(?<n2>b)?", u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", u"x*"};
    const char16_t *templates[] = {
        u"$1$2",   u"[$2]",    u"$0$00",  u"$01",    u"$10",     u"$11",     u"$9",       u"$",          u"a$",
        u"$x",     u"\\$1",    u"\\\\$1", u"\\",     u"x\\",     u"\\n\\q",  u"\\u0041",  u"\\U0001F600", u"\\uD83D\\uDE00",
        u"\\uD83D", u"\\uZZ",  u"\\u004",  u"\\U110000", u"\\x41",  u"${first}", u"${n2}",   u"${first",    u"${}",
        u"${0}",   u"${nope}", u"${f-i}",  u"$\u0661", u"$\U0001D7CF", u"😀$1",  u"\\😀",    u"\\\U0001D7CF"};
    const QString text = QStringLiteral("ab a xabcdefghij b");
    for (const char16_t *pattern : patterns) {
        const auto regex = Regex::compile(QString::fromUtf16(pattern), true);
        ASSERT_TRUE(regex);
        for (const char16_t *templ : templates) {
            SCOPED_TRACE(QString::fromUtf16(pattern).toStdString() + " " + QString::fromUtf16(templ).toStdString());
            UErrorCode error = U_ZERO_ERROR;
            icu::RegexMatcher engine(icu::UnicodeString(pattern), 0, error);
            ASSERT_TRUE(U_SUCCESS(error));
            const icu::UnicodeString input(text.utf16(), int32_t(text.size()));
            engine.reset(input);
            const icu::UnicodeString expected = engine.replaceAll(icu::UnicodeString(templ), error);

            RegexMatcher matcher(*regex);
            matcher.reset(text);
            qint64 count = 0;
            Status status = Status::none;
            const std::optional<QString> replaced = matcher.replaceAll(QString::fromUtf16(templ), &count, &status);
            Gathered out;
            qint64 outCount = -1;
            Status outStatus = Status::none;
            const bool written = matcher.replaceAll(QString::fromUtf16(templ), out, &outCount, &outStatus);
            EXPECT_EQ(outStatus, status);
            if (U_FAILURE(error)) {
                EXPECT_EQ(replaced, std::nullopt);
                EXPECT_EQ(status, Status::found);
                EXPECT_FALSE(written);
            } else {
                const QString engines = QString::fromUtf16(expected.getBuffer(), expected.length());
                EXPECT_EQ(replaced, engines);
                EXPECT_TRUE(written);
                EXPECT_EQ(out.text, engines);
                EXPECT_EQ(outCount, count);
            }
        }
    }
}

TEST(Regex, ReplaceAllWithoutAMatchCopiesNothingAndAStopEndsIt)
{
    const auto regex = Regex::compile(QStringLiteral("zz"), true);
    RegexMatcher matcher(*regex);
    const QString text = QStringLiteral("abc");
    matcher.reset(text);
    qint64 count = -1;
    Status status = Status::found;
    EXPECT_EQ(matcher.replaceAll(QStringLiteral("y"), &count, &status), QString());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(status, Status::none);
    Gathered nothing;
    EXPECT_TRUE(matcher.replaceAll(QStringLiteral("y"), nothing, &count, &status));
    EXPECT_EQ(nothing.stretches, 0);

    // A stop set before or during a search ends it: no match, no text.
    const auto a = Regex::compile(QStringLiteral("a"), true);
    RegexMatcher stopped(*a);
    std::atomic<bool> stop{false};
    stopped.setStop(&stop);
    const QString as(1000, QLatin1Char('a'));
    stopped.reset(as);
    EXPECT_EQ(stopped.findNext(), Status::found);
    stop = true;
    EXPECT_EQ(stopped.findNext(), Status::none);
    stopped.reset(as);
    EXPECT_FALSE(stopped.replaceAll(QStringLiteral("b"), &count, &status));
    EXPECT_EQ(status, Status::none);
    stopped.setStop(nullptr);
    stopped.reset(as);
    EXPECT_EQ(stopped.replaceAll(QStringLiteral("b"), &count, &status), QString(1000, QLatin1Char('b')));
}

TEST(Regex, AnInvalidTemplateReplacesNothing)
{
    const auto regex = Regex::compile(QStringLiteral("a"), true);
    RegexMatcher matcher(*regex);
    const QString text = QStringLiteral("aa");
    matcher.reset(text);
    qint64 count = -1;
    Status status = Status::none;
    EXPECT_FALSE(matcher.replaceAll(QStringLiteral("$9"), &count, &status));
    EXPECT_EQ(status, Status::found);
}

TEST(Regex, InvalidPatternsDoNotCompile)
{
    EXPECT_FALSE(Regex::compile(QStringLiteral("("), false));
    EXPECT_FALSE(Regex::compile(QStringLiteral("a{2,1}"), false));
    EXPECT_TRUE(Regex::compile(QStringLiteral("a|b"), false));
}

TEST(Regex, CaseFoldingIsIcus)
{
    EXPECT_EQ(matches(QStringLiteral("abc"), QStringLiteral("xABC")), M{"1:3"});
    EXPECT_EQ(matches(QStringLiteral("abc"), QStringLiteral("xABC"), true), M{});
    // Full case folding: "ss" meets "ß", "k" meets the Kelvin sign.
    EXPECT_EQ(matches(QStringLiteral("strasse"), QStringLiteral("Straße")), M{"0:6"});
    EXPECT_EQ(matches(QStringLiteral("k"), QStringLiteral("\u212A")), M{"0:1"});
}

TEST(Regex, RangesActAsTheWholeText)
{
    const QString text = QStringLiteral("xcat cat");
    // A whole word at the start of a range counts as a word start, whatever precedes it.
    EXPECT_EQ(matches(Regex::wholeWord(QStringLiteral("cat")), text), M{"5:3"});
    EXPECT_EQ(matches(Regex::wholeWord(QStringLiteral("cat")), text, false, 1), (M{"1:3", "5:3"}));
    EXPECT_EQ(matches(Regex::wholeWord(QStringLiteral("ca")), text, false, 5, 7), M{"5:2"});
    // "^" and "$" match at the range's ends and at every line.
    EXPECT_EQ(matches(QStringLiteral("^c"), text, false, 1), M{"1:1"});
    EXPECT_EQ(matches(QStringLiteral("^\\w"), QStringLiteral("ab\ncd")), (M{"0:1", "3:1"}));
    EXPECT_EQ(matches(QStringLiteral("t$"), text, false, 0, 4), M{"3:1"});
    // The alternation stays inside the wrapper.
    EXPECT_EQ(matches(Regex::wholeWord(QStringLiteral("a|cat")), QStringLiteral("cats a")), M{"5:1"});
}

TEST(Regex, EmptyMatchesAdvance)
{
    EXPECT_EQ(matches(QStringLiteral("x*"), QStringLiteral("yxy")), (M{"0:0", "1:1", "2:0", "3:0"}));
    EXPECT_EQ(matches(QStringLiteral("^"), QStringLiteral("a\nb")), (M{"0:0", "2:0"}));
}

TEST(Regex, LookingAtAnchorsAtTheRangeStart)
{
    const auto regex = Regex::compile(QStringLiteral("ab|abc"), true);
    RegexMatcher matcher(*regex);
    const QString text = QStringLiteral("xabc");
    matcher.reset(text, 1, 4);
    ASSERT_EQ(matcher.lookingAt(), Status::found);
    EXPECT_EQ(matcher.match(), (RegexMatch{1, 2})); // the first alternative, not the longest
    matcher.reset(text, 0, 4);
    EXPECT_EQ(matcher.lookingAt(), Status::none);
}

TEST(Regex, PathologicalExpressionsTimeOut)
{
    const QString text = QString(40, QLatin1Char('a')) + QLatin1Char('!');
    for (const char *pattern : {"(a+)+$", "(a|aa)+$", "(.*)*x"}) {
        const auto regex = Regex::compile(QString::fromLatin1(pattern), true);
        ASSERT_TRUE(regex);
        RegexMatcher matcher(*regex);
        matcher.reset(text);
        EXPECT_EQ(matcher.findNext(), Status::timedOut) << pattern;
    }
    const auto regex = Regex::compile(QStringLiteral("(a+)+$"), true);
    RegexMatcher matcher(*regex);
    matcher.reset(text);
    qint64 count = 0;
    Status status = Status::found;
    EXPECT_FALSE(matcher.replaceAll(QStringLiteral("b"), &count, &status));
    EXPECT_EQ(status, Status::timedOut);
}

// The time limit made small for one test.
struct SmallTimeLimit {
    explicit SmallTimeLimit(int steps) { RegexMatcher::setTimeLimitForTesting(steps); }
    ~SmallTimeLimit() { RegexMatcher::setTimeLimitForTesting(0); }
};

TEST(Regex, TheTimeLimitBoundsOneSearchNotAWalkOverAllMatches)
{
    const SmallTimeLimit limit(2);
    // Each match costs a few saved states; all of them together far more than the limit.
    QString text;
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("xz yz ");
    const auto regex = Regex::compile(QStringLiteral("(x|y)z"), true);
    ASSERT_TRUE(regex);
    RegexMatcher matcher(*regex);
    matcher.reset(text);
    qint64 found = 0;
    Status status;
    while ((status = matcher.findNext()) == Status::found)
        ++found;
    EXPECT_EQ(status, Status::none);
    EXPECT_EQ(found, 200000);

    matcher.reset(text);
    qint64 count = 0;
    const auto replaced = matcher.replaceAll(QStringLiteral("<$1>"), &count, &status);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(count, 200000);
    EXPECT_EQ(replaced->left(12), QStringLiteral("<x> <y> <x> "));

    // One search that passes the limit still ends in a time-out, after matches that did not.
    const QString slow = QStringLiteral("xz ") + QString(40, QLatin1Char('a')) + QLatin1Char('!');
    const auto pathological = Regex::compile(QStringLiteral("xz|(a+)+$"), true);
    RegexMatcher stuck(*pathological);
    stuck.reset(slow);
    EXPECT_EQ(stuck.findNext(), Status::found);
    EXPECT_EQ(stuck.findNext(), Status::timedOut);
}

TEST(Regex, ALiteralHasNoTimeLimit)
{
    const SmallTimeLimit limit(1);
    // Case folding makes every "a" a place to try the literal: one long search, no match.
    const QString text = QString(4 << 20, QLatin1Char('a'));
    for (const auto source : {Regex::Source::expression, Regex::Source::literal}) {
        const auto regex = Regex::compile(Regex::wholeWord(Regex::escaped(u"ab")), false, source);
        ASSERT_TRUE(regex);
        RegexMatcher matcher(*regex);
        matcher.reset(text);
        EXPECT_EQ(matcher.findNext(), source == Regex::Source::literal ? Status::none : Status::timedOut);
    }
}

}
