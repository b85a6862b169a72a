#include <gtest/gtest.h>

#include "Platform/ReleaseElsewhere.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "Syntax/Languages.h"
#include "Syntax/LineIndex.h"
#include "Syntax/SyntaxHighlighter.h"

#include "HeldHighlighter.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QElapsedTimer>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace {
using T = TokenKind;

using Doc = HeldDoc;
}

TEST(SyntaxHighlighter, TenEditsDuringOneScanGiveExactlyOneMoreScan)
{
    Doc doc("let a = 1;\n");
    int updates = 0;
    doc.highlighter->addObserver(QUuid::createUuid(), [&] { ++updates; });
    doc.highlighter->invalidate();
    EXPECT_TRUE(doc.highlighter->isScanning());
    EXPECT_EQ(doc.held.submitted, 1);
    for (int k = 0; k < 10; ++k)
        doc.replace(doc.storage.length(), 0, "7");
    EXPECT_EQ(doc.held.submitted, 1);
    EXPECT_TRUE(doc.highlighter->isScanOwed());

    // The result of the text the scan read lands, read through the edits since; one new scan
    // starts.
    doc.held.finishOne();
    EXPECT_EQ(doc.highlighter->version(), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(doc.highlighter->tokensVersion(), 1);
    EXPECT_EQ(doc.highlighter->token(8), (Token{8, 1, T::number}));
    EXPECT_FALSE(doc.highlighter->token(12)) << "typed since: plain until its scan lands";
    EXPECT_EQ(doc.held.submitted, 2);
    EXPECT_FALSE(doc.highlighter->isScanOwed());

    doc.held.finishOne();
    EXPECT_EQ(doc.highlighter->version(), 2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(doc.held.submitted, 2);
    EXPECT_FALSE(doc.highlighter->isScanning());
    ASSERT_FALSE(doc.highlighter->tokens().empty());
    EXPECT_EQ(doc.highlighter->tokens().toVector().back(), (Token{11, 10, T::number})); // the ten digits
}

TEST(SyntaxHighlighter, EditUndoneDuringAScanStillGivesOneMoreScan)
{
    Doc doc("a");
    doc.highlighter->invalidate();
    doc.replace(1, 0, "b");
    doc.replace(1, 1, "");
    doc.held.finishOne();
    EXPECT_EQ(doc.highlighter->version(), 1);
    EXPECT_EQ(doc.held.submitted, 2);
    doc.held.finishOne();
    EXPECT_EQ(doc.highlighter->version(), 2);
    EXPECT_TRUE(doc.held.jobs.empty());
}

// After edits all over the text, the rescans (their lists sized from the first scan) give the
// tokens and folds of the same text loaded in one piece.
TEST(SyntaxHighlighter, ManyPiecesScanLikeTheirFlatText)
{
    const QString block = QStringLiteral("/* note\n */\nfunction f%1(a) {\n  if (a) {\n    return \"s\";\n  }\n}\n");
    QString text;
    for (int i = 0; i < 300; ++i)
        text += block.arg(i);
    Doc doc(text);
    doc.load();
    // Edits that add tokens, strings across lines and a fold, and remove some.
    for (int i = 0; i < 60; ++i) {
        const qint64 at = doc.storage.length() * i / 60;
        switch (i % 3) {
        case 0: doc.replace(at, 0, QStringLiteral("x = 'q' + 1;\n")); break;
        case 1: doc.replace(at, 3, QString()); break;
        case 2: doc.replace(at, 0, QStringLiteral("{\n\n}")); break;
        }
    }
    ASSERT_GT(doc.storage.content().pieceCount(), 50);
    doc.held.finishOne(); // the stale scan of the first edit
    doc.held.finishOne(); // the one owed since
    ASSERT_FALSE(doc.highlighter->isScanning());

    Doc flat(doc.storage.string());
    flat.load();
    EXPECT_GT(flat.highlighter->tokens().size(), 1500u);
    EXPECT_GT(flat.highlighter->folds().size(), 250u);
    EXPECT_EQ(doc.highlighter->tokens().toVector(), flat.highlighter->tokens().toVector());
    EXPECT_EQ(doc.highlighter->folds(), flat.highlighter->folds());
}

// A long text replaced whole lets go of its tokens and folds on the release thread: the new
// text's colours and folds are those of a fresh load, whether that thread has freed the old
// ones yet or not.
TEST(SyntaxHighlighter, ALongTextReplacedWholeScansAsAFreshLoad)
{
    const auto longText = [](const QString &block) {
        QString text;
        for (int i = 0; text.size() < (qint64(1) << 22) + 1000; ++i)
            text += block.arg(i);
        return text;
    };
    const QString before = longText(QStringLiteral("function f%1(a) {\n  return a + \"s\";\n}\n"));
    const QString after = longText(QStringLiteral("/* n%1 */\nif (x) {\n  y = 'q';\n}\n"));
    for (const bool held : {true, false}) {
        Doc doc(before);
        doc.load();
        ASSERT_GT(doc.highlighter->folds().size(), 1000u);
        // The release thread held: nothing it was handed is freed before the new scan lands.
        std::mutex mutex;
        std::condition_variable changed;
        bool go = !held;
        ReleaseElsewhere::queue().async([&] {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return go; });
        });
        doc.replace(0, doc.storage.length(), after);
        doc.held.drain();
        Doc fresh(after);
        fresh.load();
        EXPECT_EQ(doc.highlighter->tokens().toVector(), fresh.highlighter->tokens().toVector()) << held;
        EXPECT_EQ(doc.highlighter->folds(), fresh.highlighter->folds()) << held;
        {
            const std::lock_guard lock(mutex);
            go = true;
        }
        changed.notify_all();
        ReleaseElsewhere::queue().drain();
        EXPECT_EQ(doc.highlighter->folds(), fresh.highlighter->folds()) << held;
    }
}

TEST(SyntaxHighlighter, LanguageChangesScanOnlyForAnotherId)
{
    Doc doc("{\"a\": 1}");
    doc.highlighter->setLanguage(Languages::javascript());
    EXPECT_EQ(doc.highlighter->textVersion(), 0);
    EXPECT_EQ(doc.held.submitted, 0);
    doc.highlighter->setLanguage(Languages::json());
    EXPECT_EQ(doc.highlighter->textVersion(), 1);
    EXPECT_EQ(doc.held.submitted, 1);
    doc.held.finishOne();
    ASSERT_FALSE(doc.highlighter->tokens().empty());
    EXPECT_EQ(doc.highlighter->tokens().toVector().front(), (Token{1, 3, T::property}));
}

TEST(SyntaxHighlighter, ObserversAndGoneObjects)
{
    Doc doc("x");
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    int calls = 0;
    doc.highlighter->addObserver(a, [&] { ++calls; });
    doc.highlighter->addObserver(b, [&] { calls += 10; });
    doc.highlighter->addObserver(b, [&] { calls += 100; }); // replaces
    doc.load();
    EXPECT_EQ(calls, 101);
    doc.highlighter->removeObserver(b);
    doc.replace(0, 0, "y");
    doc.held.finishOne();
    EXPECT_EQ(calls, 102);

    // A result arriving after the highlighter is gone is dropped.
    doc.replace(0, 0, "z");
    doc.highlighter.reset();
    doc.held.finishOne();

    // Without storage nothing is scanned.
    auto storage = std::make_unique<TextStorage>(QStringLiteral("q"));
    LineIndex lines;
    HeldWorker held;
    SyntaxHighlighter orphan(storage.get(), lines, Languages::javascript(), held.worker());
    storage.reset();
    orphan.invalidate();
    EXPECT_EQ(held.submitted, 0);
    EXPECT_FALSE(orphan.isScanning());
    EXPECT_FALSE(orphan.token(0));
    EXPECT_FALSE(orphan.fold(0));
}

TEST(SyntaxHighlighter, LiteralLookups)
{
    Doc empty("x");
    EXPECT_FALSE(empty.highlighter->token(0)); // no tokens yet
    EXPECT_FALSE(empty.highlighter->tokensFrom(0));

    // x  =  "ab"/*c*/ "d"
    Doc doc("x = \"ab\"/*c*/ 'd'");
    doc.load();
    struct Case {
        qint64 offset;
        bool literal;
    };
    for (const Case &c : {Case{0, false}, Case{1, false} /* between tokens */, Case{4, true} /* first unit */,
                          Case{7, true}, Case{8, true} /* just past the string: a comment starts */,
                          Case{13, false} /* just past the comment: a blank */, Case{14, true}, Case{17, false},
                          Case{-1, false}}) {
        EXPECT_EQ(doc.highlighter->isInsideLiteral(c.offset), c.literal) << c.offset;
    }
    EXPECT_EQ(doc.highlighter->token(5), (Token{4, 4, T::string}));
    EXPECT_EQ(*doc.highlighter->tokensFrom(3), (Token{4, 4, T::string}));
    EXPECT_EQ(*doc.highlighter->tokensFrom(4), (Token{4, 4, T::string}));
    EXPECT_FALSE(doc.highlighter->tokensFrom(100));
}

TEST(SyntaxHighlighter, LookupsReadTheLastScanInTheCurrentText)
{
    // Tokens and folds of the last scan, then the text shrinks before the next result: what
    // is left of a token stays, nothing is read past the text.
    Doc doc("function f() {\n  a\n}\n");
    doc.load();
    ASSERT_EQ(doc.highlighter->folds(), (std::vector<FoldRegion>{{14, 19}}));
    EXPECT_EQ(doc.highlighter->fold(0), (FoldRegion{14, 19}));

    doc.replace(5, doc.storage.length() - 5, ""); // "funct", scan in flight
    EXPECT_EQ(doc.highlighter->token(3), (Token{0, 5, T::keyword}));
    EXPECT_FALSE(doc.highlighter->token(5));
    EXPECT_FALSE(doc.highlighter->token(9));
    EXPECT_FALSE(doc.highlighter->isInsideLiteral(17));
    EXPECT_FALSE(doc.highlighter->tokensFrom(5));
    EXPECT_FALSE(doc.highlighter->fold(0));

    doc.held.finishOne();
    EXPECT_TRUE(doc.highlighter->tokens().empty()) << "\"funct\" is plain";
    EXPECT_TRUE(doc.highlighter->folds().empty());
}

TEST(SyntaxHighlighter, FoldByLine)
{
    Doc doc("if (a) {\n  b\n}\nc {\n\n}");
    doc.load();
    const std::vector<FoldRegion> expected{{8, 13}, {18, 20}};
    ASSERT_EQ(doc.highlighter->folds(), expected);
    EXPECT_EQ(doc.highlighter->fold(0), expected[0]);
    EXPECT_FALSE(doc.highlighter->fold(1));
    EXPECT_FALSE(doc.highlighter->fold(2));
    EXPECT_EQ(doc.highlighter->fold(3), expected[1]);
    EXPECT_FALSE(doc.highlighter->fold(5)); // last line
    EXPECT_FALSE(doc.highlighter->fold(99));
    EXPECT_FALSE(doc.highlighter->fold(-1));
}

// A line of thousands of folds that end on it (one-line JSON) has the one that ends past it
// found, wherever it starts among them.
TEST(SyntaxHighlighter, FoldByLineAmongThousandsEndingOnIt)
{
    const QString many = QStringLiteral("{a}").repeated(3000);
    struct Case {
        const char *name;
        QString text;
        qsizetype open; // the brace of the fold that ends past the line
    };
    const Case cases[] = {
        {"last", many + QStringLiteral("{\n  b\n}"), many.size()},
        {"first", QStringLiteral("x {") + many + QStringLiteral("\n  b\n}"), 2},
        {"in the middle", many + QStringLiteral("{") + many + QStringLiteral("\n  b\n}"), many.size()},
    };
    for (const Case &c : cases) {
        Doc doc(c.text);
        doc.load();
        ASSERT_GT(doc.highlighter->rawFolds().size(), 3000u) << c.name;
        EXPECT_EQ(doc.highlighter->fold(0), (FoldRegion{std::int32_t(c.open + 1), std::int32_t(c.text.size() - 1)})) << c.name;
        EXPECT_FALSE(doc.highlighter->fold(1)) << c.name;
        // Before the scan of an edit lands, the folds are read moved by it: two units typed at
        // the start, then one removed there.
        doc.replace(0, 0, "xy"); // its scan held
        EXPECT_EQ(doc.highlighter->fold(0), (FoldRegion{std::int32_t(c.open + 3), std::int32_t(c.text.size() + 1)})) << c.name;
        doc.replace(0, 1, "");
        EXPECT_EQ(doc.highlighter->fold(0), (FoldRegion{std::int32_t(c.open + 2), std::int32_t(c.text.size())})) << c.name;
        EXPECT_FALSE(doc.highlighter->fold(1)) << c.name;
    }
    Doc none(many + QStringLiteral("\nb"));
    none.load();
    EXPECT_FALSE(none.highlighter->fold(0));
}

// Between a replacement of many folds and its rescan, the folds before and after it are found
// by line, moved, and those whose start it replaced are gone; a fold whose start is where it
// ends stays.
TEST(SyntaxHighlighter, FoldByLineAcrossAReplacedStretch)
{
    // Ten blocks of twelve units; block k folds {12k + 5, 12k + 10} on line 3k.
    QString text;
    for (int k = 0; k < 10; ++k)
        text += QStringLiteral("f() {\n  a\n}\n");
    struct Case {
        const char *name;
        qint64 from, to;
        std::map<qint64, FoldRegion> folds; // by line
    };
    const Case cases[] = {
        {"blocks 3 to 6 replaced", 36, 84, {{0, {5, 10}}, {3, {17, 22}}, {6, {29, 34}}, {10, {43, 48}}, {13, {55, 60}}, {16, {67, 72}}}},
        {"up to the start of block 7's fold", 36, 89, {{0, {5, 10}}, {3, {17, 22}}, {6, {29, 34}}, {10, {38, 43}}, {13, {50, 55}}, {16, {62, 67}}}},
    };
    for (const Case &c : cases) {
        Doc doc(text);
        doc.load();
        ASSERT_EQ(doc.highlighter->folds().size(), 10u);
        doc.replace(c.from, c.to - c.from, "x\n"); // its scan held
        for (qint64 line = -1; line <= doc.lines.count(); ++line) {
            const auto expected = c.folds.find(line);
            EXPECT_EQ(doc.highlighter->fold(line), expected == c.folds.end() ? std::nullopt : std::optional(expected->second))
                << c.name << ", line " << line;
        }
    }
}

// The list of folds after a scan, made in one walk, is what asking line by line gives.
TEST(SyntaxHighlighter, TheFoldsOfAScanAreThoseOfEachLine)
{
    const char *const pieces[] = {"if (a) {", "}", "  x", "", "{ }", "def f():", "    y", "\ty", "<div>", "</div>",
                                  "/*", "*/", "[", "]);", "  ", "f({", "})"};
    QRandomGenerator rng(2718);
    for (const char *id : {"javascript", "python", "html", "yaml"}) {
        for (int round = 0; round < 150; ++round) {
            QString text;
            for (int i = 0, n = int(rng.bounded(1, 40)); i < n; ++i) {
                if (i > 0)
                    text += u'\n';
                text += QString::fromUtf8(pieces[rng.bounded(int(std::size(pieces)))]);
            }
            if (rng.bounded(2))
                text += u'\n';
            Doc doc(text, *Languages::byID(QString::fromLatin1(id)));
            doc.load();
            std::vector<FoldRegion> byLine;
            for (qint64 line = 0; line < doc.lines.count(); ++line)
                if (const auto f = doc.highlighter->fold(line))
                    byLine.push_back(*f);
            ASSERT_EQ(doc.highlighter->folds(), byLine) << id << ", round " << round << ": " << text.toStdString();
        }
    }
}

TEST(SyntaxHighlighter, FilterFolds)
{
    struct Case {
        const char *name;
        const char *text;
        std::vector<FoldRegion> raw;
        std::vector<FoldRegion> kept;
    };
    const Case cases[] = {
        {"closing bracket on the next line", "{\n}", {{1, 2}}, {}},
        {"one line between", "{\nx\n}", {{1, 4}}, {{1, 4}}},
        {"empty and reversed regions", "{\nx\n}", {{3, 3}, {4, 1}}, {}},
        {"region past the text", "{\nx\n}", {{1, 40}}, {}},
        {"longer region of one line wins", "ab\nc\nd\ne", {{1, 6}, {2, 8}}, {{2, 8}}},
        {"equal length: the first stays", "ab\nc\nd\ne", {{1, 6}, {2, 7}}, {{1, 6}}},
        {"ordered by hideStart", "a\nb\nc\nd\ne\nf", {{6, 10}, {1, 5}}, {{1, 5}, {6, 10}}},
        {"ends at a line feed", "a\nb\nc", {{1, 3}}, {{1, 3}}},
        {"ends in the text's last line", "a\nb\nc", {{1, 5}}, {{1, 5}}},
        {"hides only the empty line after a final line feed", "a\nb\n", {{3, 4}}, {}},
        {"hides a line and the final line feed", "a\nb\n", {{1, 4}}, {{1, 4}}},
        {"reaches the end after a final line feed", "a\nb\nc\n", {{1, 6}}, {{1, 6}}},
        {"empty lines, one region per start line", "\n\n\n", {{0, 3}, {1, 3}, {0, 2}}, {{0, 3}, {1, 3}}},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(SyntaxHighlighter::filterFolds(c.raw, reinterpret_cast<const char16_t *>(text.utf16()), text.size()),
                  c.kept)
            << c.name;
    }
}

TEST(SyntaxHighlighter, IndentationFolds)
{
    struct Case {
        const char *text;
        std::vector<FoldRegion> regions;
    };
    const Case cases[] = {
        {"def f():\n    a\n    b\nc", {{8, 20}}},
        {"if x:\n\ny", {}},
        {"def f():\n    a\n    b", {{8, 20}}}, // no final line feed: up to the end
        {"a\n  b\n    c\n  d\ne", {{5, 11}, {1, 15}}},
        {"a\n  b\n\n\n", {{1, 5}}},              // trailing blank lines stay outside
        {"a\n\tb\n    c", {{1, 10}}},             // a tab counts four
        {"a\n  b\n\n  c\nd", {{1, 10}}},          // blank lines inside are hidden
        {"", {}},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(SyntaxHighlighter::indentFolds(reinterpret_cast<const char16_t *>(text.utf16()), text.size()),
                  c.regions)
            << c.text;
    }
}

TEST(SyntaxHighlighter, SharedQueueScansIndentFoldingLanguages)
{
    const std::shared_ptr<const Language> language = buildLanguage({
        .id = "indented",
        .name = "indented",
        .kind = LanguageKind::Case::code,
        .code = CodeSpecRecord{.keywords = {"def"}, .lineComments = {"#"}, .identifierExtra = "_"},
        .indentFolding = true,
    });
    TextStorage storage(QStringLiteral("def f():\n    a\n    b\nc"));
    LineIndex lines;
    lines.rebuild(storage.content());
    SyntaxHighlighter highlighter(&storage, lines, *language);
    highlighter.invalidate();
    QElapsedTimer timer;
    timer.start();
    while (highlighter.version() == 0 && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    ASSERT_EQ(highlighter.version(), 1);
    EXPECT_EQ(highlighter.tokens().toVector().front(), (Token{0, 3, T::keyword}));
    EXPECT_EQ(highlighter.folds(), (std::vector<FoldRegion>{{8, 20}}));
    EXPECT_EQ(highlighter.fold(0), (FoldRegion{8, 20}));
}
