/*
 * Checks how a SyntaxScanner collects tokens and folds and looks for stops and patterns in its
 * buffer, and how a CompiledSpec is built from a CodeSpec and shared by key. Single steps are
 * called straight on the scanner, with Frame pointing it at a text where one is needed; the other
 * scanner tests hand a text and a language to run. CompiledSpec::cached keeps its entries between
 * calls, so order matters there: the first specification given for a key stays.
 */
#include <gtest/gtest.h>

#include "Syntax/Languages.h"
#include "Syntax/SyntaxScanner.h"

#include <QString>

#include <atomic>
#include <set>
#include <thread>

namespace {
// A frame over a text, as a scanner sees it during a run.
struct Frame {
    // Owns the characters that the scanner's bare pointer refers to, so it has to live, unchanged,
    // as long as the scanner is used.
    QString text;
    SyntaxScanner scanner;
    explicit Frame(const QString &t)
        : text(t)
    {
        scanner.s = reinterpret_cast<const char16_t *>(text.utf16());
        // Counted in UTF-16 units, the same unit as every offset in these tests.
        scanner.n = text.size();
    }
};
}

TEST(SyntaxScanner, AppendRuleMergesOnlyAdjacentTokensOfOneKind)
{
    struct Step {
        // Steps give an end offset while the expected tokens give a length: the range 3 to 5 comes
        // out as {3, 2}.
        qsizetype start, end;
        TokenKind kind;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
        std::vector<Token> expected;
    };
    using T = TokenKind;
    const Case cases[] = {
        {"adjacent operators merge", {{0, 1, T::operatorSym}, {1, 2, T::operatorSym}}, {{0, 2, T::operatorSym}}},
        {"gap keeps two tokens", {{0, 1, T::operatorSym}, {2, 3, T::operatorSym}},
         {{0, 1, T::operatorSym}, {2, 1, T::operatorSym}}},
        {"other kind keeps two tokens", {{0, 3, T::string}, {3, 5, T::variable}, {5, 6, T::string}},
         {{0, 3, T::string}, {3, 2, T::variable}, {5, 1, T::string}}},
        {"empty and reversed ranges add nothing", {{4, 4, T::keyword}, {5, 3, T::keyword}}, {}},
        {"merge after an ignored empty token", {{0, 2, T::comment}, {2, 2, T::keyword}, {2, 4, T::comment}},
         {{0, 4, T::comment}}},
    };
    for (const Case &c : cases) {
        // Tokens pile up in the scanner across calls, so each case needs a new one.
        SyntaxScanner sc;
        for (const Step &s : c.steps)
            sc.append(s.start, s.end, s.kind);
        EXPECT_EQ(sc.tokens, c.expected) << c.name;
    }
}

TEST(SyntaxScanner, ListsKeepWhatTheyHeldAsTheyGrowLarge)
{
    // Past a few slices of a megabyte, the old pages are given back as they are copied.
    Frame f(QStringLiteral("x"));
    constexpr int count = 600'000;
    for (int k = 0; k < count; ++k) {
        // Nothing here may merge: a gap of one unit follows each token and the kinds alternate
        // between raw values 1 and 2. Calls 0 and 1 give 0 to 1 and 2 to 3, so the list ends up
        // with exactly one token per call.
        f.scanner.append(2 * k, 2 * k + 1, TokenKind(k % 2 + 1));
        // The length runs from 1 to 5, so folds may overlap: call 4 gives 12 to 17, and call 5
        // starts at 15.
        f.scanner.addFold(3 * k, 3 * k + 1 + k % 5);
    }
    // A wrong size has to end the test here, since the loop below indexes up to count.
    ASSERT_EQ(f.scanner.tokens.size(), size_t(count));
    ASSERT_EQ(f.scanner.folds.size(), size_t(count));
    for (int k = 0; k < count; ++k) {
        ASSERT_EQ(f.scanner.tokens[size_t(k)], (Token{2 * k, 1, TokenKind(k % 2 + 1)})) << k;
        ASSERT_EQ(f.scanner.folds[size_t(k)], (FoldRegion{3 * k, 3 * k + 1 + k % 5})) << k;
    }
}

TEST(SyntaxScanner, StopIndexHonoursContextsCaseAndBufferEnd)
{
    using C = ScanContext;
    struct Case {
        const char *text;
        qsizetype at;
        std::vector<ScanStop> stops;
        C context;
        // The position of the matching stop in the list, not an offset in the text: "</Style>"
        // against {script, style} gives 1. No value means that no listed stop begins exactly at
        // the given offset, even if one follows later, as in "x</script" at 0.
        std::optional<int> expected;
    };
    const ScanStop php = ScanStop::phpOpen, close = ScanStop::phpClose, script = ScanStop::scriptEnd,
                   style = ScanStop::styleEnd;
    // The context decides for "?>": it stops code and a line comment but not a string or a block
    // comment. "<?" also stops inside strings and block comments, unless "xml" follows in either
    // case.
    const Case cases[] = {
        {"?>", 0, {close}, C::code, 0},
        {"?>", 0, {close}, C::lineComment, 0},
        {"?>", 0, {close}, C::string, std::nullopt},
        {"?>", 0, {close}, C::blockComment, std::nullopt},
        {"<?php", 0, {php}, C::string, 0},
        {"<?=", 0, {php}, C::blockComment, 0},
        {"<?xml version", 0, {php}, C::code, std::nullopt},
        {"<?XmL", 0, {php}, C::string, std::nullopt},
        {"<?xm", 0, {php}, C::code, 0},      // "<?xml" would run past the end: not the exception
        {"a<", 1, {php}, C::code, std::nullopt}, // the stop would run past the end
        {"</SCRIPT>", 0, {script}, C::string, 0},
        {"</Style>", 0, {script, style}, C::code, 1},
        {"</scrip", 0, {script}, C::code, std::nullopt},
        {"x</script", 0, {script}, C::code, std::nullopt},
        {"<?", 0, {script, php}, C::lineComment, 1},
    };
    for (const Case &c : cases) {
        Frame f(QString::fromUtf8(c.text));
        EXPECT_EQ(f.scanner.stopIndex(c.at, c.stops, c.context), c.expected) << c.text << " at " << c.at;
    }
}

TEST(SyntaxScanner, FindIsBoundedByRangeAndBuffer)
{
    struct Case {
        const char *text;
        std::u16string_view pattern;
        qsizetype from, to;
        bool ci;
        std::optional<qsizetype> expected;
    };
    const Case cases[] = {
        {"a { b } c", u"}", 0, 9, false, 6},
        {"a { b } c", u"}", 0, 6, false, std::nullopt}, // the start must lie before `to`
        {"a { b } c", u"}", 7, 9, false, std::nullopt},
        {"@MEDIA screen", u"@media", 0, 13, true, 0},
        {"@MEDIA screen", u"@media", 0, 13, false, std::nullopt},
        {"abc", u"", 0, 3, false, std::nullopt},
        {"abc", u"b", 2, 2, false, std::nullopt},
        {"xx/*", u"/**", 0, 4, false, std::nullopt}, // would run past the end
        {"x</Style", u"</style", 0, 8, true, 1},
    };
    for (const Case &c : cases) {
        Frame f(QString::fromUtf8(c.text));
        EXPECT_EQ(f.scanner.find(c.pattern, c.from, c.to, c.ci), c.expected) << c.text;
    }
}

TEST(SyntaxScanner, PlainTextAndEmptyBuffersGiveNothing)
{
    // One scanner serves all three runs, so nothing may carry over from one to the next.
    SyntaxScanner sc;
    const auto plain = sc.run(QStringLiteral("hello { world }\n"), Languages::plain());
    EXPECT_TRUE(plain.tokens.empty());
    EXPECT_TRUE(plain.folds.empty());
    const auto csv = sc.run(QStringLiteral("a,b\n1,2\n"), Languages::csv());
    EXPECT_TRUE(csv.tokens.empty());
    const auto empty = sc.run(QString(), Languages::javascript());
    EXPECT_TRUE(empty.tokens.empty());
    // The frame lets go of the buffer after a run.
    EXPECT_EQ(sc.s, nullptr);
    EXPECT_EQ(sc.n, 0);
}

TEST(CompiledSpec, CompilesWordsDelimitersAndCharacterSets)
{
    CodeSpec spec;
    // With case ignored, the first two words fold into one lower-case entry, leaving two of three.
    // The compiled set holds only the folded form, so a lookup must fold its word first.
    spec.keywords = {"SELECT", "select", "From"};
    spec.caseInsensitive = true;
    spec.lineComments = {"--", "#"};
    spec.blockComments = {{"/*", "*/"}};
    spec.strings = {StringDelimiter{"'", "'", QChar('\\'), true, false, TokenKind::string}};
    spec.variablePrefixes = {QChar('$'), QChar('@')};
    spec.identifierExtra = {QChar(u'é')};
    const CompiledSpec c(spec);
    EXPECT_EQ(c.keywords.size(), 2u); // "select" and "from"
    EXPECT_TRUE(c.keywords.contains(QStringLiteral("select")));
    EXPECT_TRUE(c.keywords.contains(QStringLiteral("from")));
    EXPECT_FALSE(c.keywords.contains(QStringLiteral("SELECT")));
    ASSERT_EQ(c.lineComments.size(), 2u);
    EXPECT_EQ(c.lineComments[0], u"--");
    ASSERT_EQ(c.strings.size(), 1u);
    EXPECT_EQ(c.strings[0].escape, u'\\');
    EXPECT_TRUE(c.strings[0].multiline);
    EXPECT_TRUE(c.variablePrefixes.contains(u'@'));
    EXPECT_FALSE(c.variablePrefixes.contains(u'%'));
    EXPECT_TRUE(c.identExtra.contains(u'é'));

    // The same three words now stay apart, as their spelling counts.
    spec.caseInsensitive = false;
    EXPECT_EQ(CompiledSpec(spec).keywords.size(), 3u);

    EXPECT_EQ(CompiledSpec::operatorChars().size(), 15u);
    EXPECT_TRUE(CompiledSpec::operatorChars().contains(u':'));
    EXPECT_FALSE(CompiledSpec::operatorChars().contains(u'.'));
    EXPECT_EQ(CompiledSpec::regexAfter().size(), 14u);
    EXPECT_TRUE(CompiledSpec::regexAfter().contains(QStringLiteral("instanceof")));
}

TEST(CompiledSpec, CacheGivesOneInstancePerKeyUnderConcurrentUse)
{
    const CodeSpec &js = *Languages::javascript().codeSpec();
    const CodeSpec &php = Languages::phpCode();
    const int threads = 8;
    // Sized before the threads start, so that each can write its own slot without a lock and no
    // write moves the storage.
    std::vector<const CompiledSpec *> jsSeen(threads), phpSeen(threads);
    // Holds the threads back until all are created, so that their first lookups of a key are
    // likely to coincide.
    std::atomic<bool> go{false};
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&, i] {
            while (!go.load())
                std::this_thread::yield();
            const QString key = QStringLiteral("test-js");
            // The returned handle is gone after this statement. The bare pointer, compared and
            // dereferenced below, relies on the cache still holding the entry.
            jsSeen[size_t(i)] = CompiledSpec::cached(key, js).get();
            phpSeen[size_t(i)] = CompiledSpec::cached(QStringLiteral("test-php-code"), php).get();
        });
    go = true;
    for (std::thread &t : pool)
        t.join();
    // A set of eight pointers shrinks to one element only if every thread got the same instance.
    EXPECT_EQ(std::set<const CompiledSpec *>(jsSeen.begin(), jsSeen.end()).size(), 1u);
    EXPECT_EQ(std::set<const CompiledSpec *>(phpSeen.begin(), phpSeen.end()).size(), 1u);
    EXPECT_NE(jsSeen[0], phpSeen[0]);
    // Later lookups keep returning the first instance.
    EXPECT_EQ(CompiledSpec::cached(QStringLiteral("test-php-code"), js).get(), phpSeen[0]);
    EXPECT_TRUE(phpSeen[0]->spec.caseInsensitive);
}

TEST(SyntaxScanner, CodeLanguagesCompileTheirSpecificationOnceUnderTheirID)
{
    SyntaxScanner first, second;
    // Run only for its side effect, the cache entry; the tokens are dropped. The second scanner
    // shares that entry, as it belongs to the class and not to a scanner.
    first.run(QStringLiteral("let a = 1;"), Languages::typescript());
    second.run(QStringLiteral("let b = 2;"), Languages::typescript());
    // The entry exists now: another specification offered under the same key is ignored.
    const auto entry = CompiledSpec::cached(QStringLiteral("typescript"), *Languages::json().codeSpec());
    // Had the runs left no entry, the lookup would have compiled the JSON rules, and these two
    // checks would be reading those instead.
    EXPECT_TRUE(entry->spec.capitalizedTypes);
    EXPECT_TRUE(entry->types.contains(QStringLiteral("Record")));
}
