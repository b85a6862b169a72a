#include "GitFixture.h"

#include "Editor/TextEncoding.h"
#include "Git/StagedLines.h"
#include "Text/TextSnapshot.h"

#include <optional>

using namespace GitTesting;

namespace {

using Marks = QHash<qint64, GitLineChange>;
constexpr auto A = GitLineChange::added;
constexpr auto M = GitLineChange::modified;
constexpr auto D = GitLineChange::deletedAbove;

QString text(const char *lines)
{
    return QString::fromUtf8(lines).replace('/', '\n');
}

QString numbered(int count, const char *prefix)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString::fromLatin1(prefix) + QString::number(i);
    return lines.join('\n');
}

// Runs the real git, noting each subcommand in `log` when it ends; the first "show" after a
// file "slow-once" appears waits a moment. Reads run at once, so each line is appended in one write.
QByteArray wrapper(const QString &folder)
{
    const QByteArray f = folder.toUtf8();
    return subcommandFunction + "if [ \"$(subcommand \"$@\")\" = show ] && [ -f '" + f + "/slow-once' ]; then rm '" + f
           + "/slow-once'; sleep 0.5; fi\n"
             "/usr/bin/git \"$@\"; rc=$?\nprintf '%s\\n' \"$(subcommand \"$@\")\" >> '" + f + "/calls.log'\nexit $rc\n";
}

}

TEST(GitLineChanges, MarkTable)
{
    struct Case {
        const char *old;
        const char *current;
        Marks marks;
    };
    const Case cases[] = {
        {"a/b/c", "a/b/c", {}},
        {"a/b/c", "a/X/c", {{1, M}}},
        {"a/b/c", "a/c", {{1, D}}},
        {"a/b", "b", {{0, D}}},
        {"a/b", "a", {}},
        {"a/b/c", "a/X/Y/Z/c", {{1, M}, {2, M}, {3, M}}},
        {"a/b/c", "a/b/c/X/Y", {{3, A}, {4, A}}},
        {"a/b/c", "a/b/c/", {{3, A}}},
        {"a/b/c/X", "a/Y/X", {{1, M}, {2, D}}},
        {"a/b/c/X", "Y/Z/a/c/X", {{0, A}, {1, A}, {2, D}}},
        {"a/b", "b/a", {{0, D}, {1, A}}},
        {"", "X", {{0, M}}},
        {"X", "", {{0, M}}},
        {"caf\xc3\xa9", "cafe\xcc\x81", {}}, // canonically equivalent lines are equal
    };
    for (const Case &c : cases)
        EXPECT_EQ(GitManager::lineChanges(text(c.old), text(c.current)), c.marks) << c.old << " -> " << c.current;
}

TEST(GitLineChanges, LineLimits)
{
    const QString big = numbered(30000, "x");
    EXPECT_TRUE(GitManager::lineChanges(big, u"a").isEmpty());
    EXPECT_TRUE(GitManager::lineChanges(u"a", big).isEmpty());
    QString edited = numbered(29999, "x");
    edited.replace(QStringLiteral("x15000\n"), QStringLiteral("y\n"));
    EXPECT_EQ(GitManager::lineChanges(numbered(29999, "x"), edited), (Marks{{15000, M}}));
}

TEST(GitLineChanges, CoarseMarksPastTheBudget)
{
    struct Case {
        const char *old;
        const char *current;
        Marks marks;
    };
    const Case cases[] = {
        {"a/b/c/d/e", "a/X/Y/Z/e", {{1, M}, {2, M}, {3, M}}},
        {"a/e", "a/X/Y/e", {{1, A}, {2, A}}},
        {"a/b/c/e", "a/e", {{1, D}}},
        {"a/b/c", "a", {}},
        {"a/b/c", "a/b/c", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GitManager::lineChanges(text(c.old), text(c.current), 1), c.marks) << c.old << " -> " << c.current;
}

// The staged bytes as git hands them on, a few at a time (so line feeds and characters part
// between pieces), against the document's text: the keys of both sides agree line for line, and
// a staged text past the limit keeps none, whether its line feeds are counted on the bytes or,
// in UTF-16, only once decoded.
TEST(GitStagedLines, KeysOfTheStagedBytesMatchTheDocumentsLines)
{
    struct Case {
        const char *encoding;
        QByteArray staged;
        const char *document;
        std::optional<Marks> marks; // none: over the limit
    };
    const auto utf16 = [](const char *text) {
        return QByteArray("\xff\xfe") + TextCodec::encode(QString::fromUtf8(text), TextEncodingOption::byID("utf-16le"),
                                                           LineEnding::lf, false, false);
    };
    const qsizetype limit = 4;
    const Case cases[] = {
        {"utf-8", "one\r\ntwo\rthree", "one\ntwo\nthree", Marks{}},
        {"utf-8", "caf\xc3\xa9\nx", "cafe\xcc\x81\ny", Marks{{1, M}}},
        {"windows-1252", "caf\xe9\nna\xefve", "caf\xc3\xa9\nna\xc3\xafve\nnueva", Marks{{2, A}}},
        {"utf-16le", utf16("a\nb\nc"), "a\nB\nc", Marks{{1, M}}},
        {"utf-8", "a\nb\nc\nd", "a\nb\nc\nD", Marks{{3, M}}},
        {"utf-8", "a\r\nb\r\nc\r\nd", "a\nb\nc\nd", Marks{}},
        {"utf-8", "a\nb\nc\nd\n", "a", std::nullopt},
        {"utf-8", "a\nb\nc\nd\ne\nf\ng\nh", "a", std::nullopt},
        {"utf-8", "a\nb\rc\nd\re", "a", std::nullopt},
        {"utf-16le", utf16("a\nb\nc\nd\n"), "a", std::nullopt},
    };
    for (const Case &c : cases) {
        StagedLinesReader reader(TextEncodingOption::byID(QString::fromLatin1(c.encoding)), TextCodec::Settings(), limit);
        for (qsizetype at = 0; at < c.staged.size(); at += 3)
            reader.add(QByteArrayView(c.staged).sliced(at, std::min<qsizetype>(3, c.staged.size() - at)));
        const StagedLines staged = reader.finish();
        const auto document = StagedLines::keysOf(TextSnapshot(QString::fromUtf8(c.document)), limit);
        ASSERT_TRUE(document) << c.document;
        EXPECT_EQ(staged.overLimit, !c.marks) << c.staged.toHex().constData();
        if (c.marks)
            EXPECT_EQ(GitManager::lineChanges(staged.keys, *document), *c.marks) << c.staged.toHex().constData();
        else
            EXPECT_TRUE(staged.keys.empty());
    }
    // A document's lines past the limit are not keyed at all.
    EXPECT_FALSE(StagedLines::keysOf(TextSnapshot(QStringLiteral("a\nb\nc\nd\n")), limit));
    EXPECT_TRUE(StagedLines::keysOf(TextSnapshot(QStringLiteral("a\nb\nc\nd")), limit));
}

// The comparison by keys marks exactly as the comparison of the texts does.
TEST(GitLineChanges, KeysMarkAsTheTextsDo)
{
    const char *texts[] = {"a/b/c", "a/X/c", "a/c", "b", "a/X/Y/Z/c", "a/b/c/", "Y/Z/a/c/X", "", "caf\xc3\xa9/x",
                           "cafe\xcc\x81/x"};
    const auto keys = [](const QString &t) { return *StagedLines::keysOf(TextSnapshot(t), GitManager::maxMarkedLines); };
    for (const char *old : texts)
        for (const char *current : texts)
            EXPECT_EQ(GitManager::lineChanges(keys(text(old)), keys(text(current))),
                      GitManager::lineChanges(text(old), text(current)))
                << old << " -> " << current;
    const QString big = numbered(30000, "x");
    EXPECT_FALSE(StagedLines::keysOf(TextSnapshot(big), GitManager::maxMarkedLines));
    QString edited = numbered(29999, "x");
    edited.replace(QStringLiteral("x15000\n"), QStringLiteral("y\n"));
    EXPECT_EQ(GitManager::lineChanges(keys(numbered(29999, "x")), keys(edited)), (Marks{{15000, M}}));
}

class GitMarks : public GitFixture
{
protected:
    void SetUp() override
    {
        root = makeRepository("repo", {{"a.txt", "one\ntwo\nthree\n"}, {"crlf.txt", "one\r\ntwo\rthree\r\n"},
                                       {"latin.txt", "caf\xe9\nna\xefve\n"}});
        openRepository(root);
        writeScript(path("bin/git"), wrapper(dir.path()));
        GitManager::setGitPath(path("bin/git"));
    }

    QStringList calls() const
    {
        return QString::fromUtf8(readFile(path("calls.log"))).split('\n', Qt::SkipEmptyParts);
    }

    // Runs the pending requests and waits until the document's marks are `expected`.
    bool marksBecome(EditorDocument &doc, const Marks &expected)
    {
        git->fireGutterWork();
        return waitUntil([&] { return doc.gitChanges() == expected; }, 10000);
    }

    QString root;
};

TEST_F(GitMarks, DocumentsAreComparedWithTheirStagedText)
{
    auto doc = openDocument(root + "/a.txt", "one\nTWO\nthree\nfour\n");
    git->refreshGutter(*doc);
    EXPECT_TRUE(marksBecome(*doc, {{1, M}, {3, A}}));

    // Line breaks of the staged text are normalised before comparing.
    auto crlf = openDocument(root + "/crlf.txt", "one\ntwo\nthree\n");
    crlf->setGitChanges({{5, A}});
    git->refreshGutter(*crlf);
    EXPECT_TRUE(marksBecome(*crlf, {}));

    // The staged bytes are decoded as the document is.
    auto latin = std::make_shared<EditorDocument>(QString::fromUtf8("café\nnaïve\nnueva\n"), DocOrigin::local(root + "/latin.txt"),
                                                  Languages::plain(), TextEncodingOption::byID("windows-1252"),
                                                  std::nullopt, [](std::function<void()>) {});
    ws->add(latin, nullptr, false);
    git->refreshGutter(*latin);
    EXPECT_TRUE(marksBecome(*latin, {{2, A}}));
}

TEST_F(GitMarks, UntrackedFilesAreAddedAndStagedNewFilesCompared)
{
    writeFile(root + "/new.txt", "x\ny\n");
    writeFile(root + "/staged.txt", "x\ny\n");
    sh(root, {"add", "staged.txt"});
    refresh();
    auto untracked = openDocument(root + "/new.txt", "x\ny\n");
    auto staged = openDocument(root + "/staged.txt", "x\nY\n");
    git->refreshGutter(*untracked);
    git->refreshGutter(*staged);
    // Every line added is one flag, whatever the number of lines, not an entry a line.
    git->fireGutterWork();
    ASSERT_TRUE(waitUntil([&] { return untracked->gitEveryLineAdded(); }, 10000));
    EXPECT_TRUE(untracked->gitChanges().isEmpty());
    for (qint64 line : {0, 1, 2})
        EXPECT_EQ(untracked->gitChange(line), A) << line;
    for (qint64 line : {-1, 3})
        EXPECT_FALSE(untracked->gitChange(line)) << line;
    EXPECT_TRUE(marksBecome(*staged, {{1, M}}));

    // Staged since, it is compared again and the flag goes; so it does with the marks turned off.
    writeFile(root + "/new.txt", "x\nz\n");
    sh(root, {"add", "new.txt"});
    refresh();
    git->refreshGutter(*untracked);
    EXPECT_TRUE(marksBecome(*untracked, {{1, M}}));
    EXPECT_FALSE(untracked->gitEveryLineAdded());
    sh(root, {"rm", "-q", "--cached", "new.txt"});
    refresh();
    git->refreshGutter(*untracked);
    git->fireGutterWork();
    ASSERT_TRUE(waitUntil([&] { return untracked->gitEveryLineAdded(); }, 10000));
    prefs.set_gitGutter(false);
    git->refreshGutter(*untracked);
    EXPECT_FALSE(untracked->gitEveryLineAdded());
    EXPECT_FALSE(untracked->gitChange(0));
    prefs.set_gitGutter(true);
}

TEST_F(GitMarks, MarksAreClearedWithoutAskingGitWhenTheyCannotApply)
{
    auto doc = openDocument(root + "/a.txt", "changed\n");
    git->refreshGutter(*doc);
    ASSERT_TRUE(marksBecome(*doc, {{0, M}, {1, D}}));
    const int before = int(calls().size());

    prefs.set_gitGutter(false);
    git->refreshGutter(*doc);
    EXPECT_TRUE(doc->gitChanges().isEmpty());
    prefs.set_gitGutter(true);

    auto outside = openDocument(path("outside.txt"), "x");
    outside->setGitChanges({{0, A}});
    git->refreshGutter(*outside);
    EXPECT_TRUE(outside->gitChanges().isEmpty());
    auto untitled = std::make_shared<EditorDocument>("x", DocOrigin::untitled(), Languages::plain(), std::nullopt,
                                                     std::nullopt, [](std::function<void()>) {});
    untitled->setGitChanges({{0, A}});
    git->refreshGutter(*untitled);
    EXPECT_TRUE(untitled->gitChanges().isEmpty());
    git->fireGutterWork();
    TestSupport::flushEvents();
    EXPECT_EQ(int(calls().size()), before);
}

TEST_F(GitMarks, RequestsCoalesceAndTheNewestComputationWins)
{
    auto a = openDocument(root + "/a.txt", "one\nTWO\nthree\n");
    for (int i = 0; i < 3; ++i)
        git->refreshGutter(*a);
    ASSERT_TRUE(marksBecome(*a, {{1, M}}));
    EXPECT_EQ(calls().count("show"), 1);

    // The first computation waits on git while the text changes and a second one finishes.
    writeFile(path("slow-once"), "");
    auto c = openDocument(root + "/crlf.txt", "one\nTWO\nthree\n");
    git->refreshGutter(*c);
    git->fireGutterWork();
    c->setText("one\ntwo\nthree\nfour\n", true);
    git->refreshGutter(*c);
    ASSERT_TRUE(marksBecome(*c, {{3, A}}));
    ASSERT_TRUE(waitUntil([&] { return calls().count("show") == 3; }));
    TestSupport::settle(200);
    EXPECT_EQ(c->gitChanges(), (Marks{{3, A}})) << "an older computation overwrote a newer one";
}

TEST_F(GitMarks, StagedTextsAreReusedUntilTheFileIsSaved)
{
    QStringList told;
    GitServices::shared().localFileSaved = [&](const QString &file) { told << file; };
    auto a = openDocument(root + "/a.txt", "one\n");
    git->refreshGutter(*a);
    ASSERT_TRUE(marksBecome(*a, {{1, D}}));
    a->setText("one\ntwo\n", true);
    git->refreshGutter(*a);
    ASSERT_TRUE(marksBecome(*a, {{2, D}}));
    EXPECT_EQ(calls().count("show"), 1);

    writeFile(root + "/a.txt", "one\ntwo\n");
    sh(root, {"add", "a.txt"});
    const int statusReads = int(calls().count("log"));
    git->fileSaved(root + "/a.txt");
    ASSERT_TRUE(waitUntil([&] { return calls().count("log") == statusReads + 1 && !git->refreshing(); }));
    EXPECT_TRUE(marksBecome(*a, {}));
    EXPECT_EQ(calls().count("show"), 2);

    git->fileSaved(path("outside.txt"));
    TestSupport::flushEvents();
    EXPECT_EQ(told, (QStringList{root + "/a.txt", path("outside.txt")}));
    EXPECT_EQ(calls().count("log"), statusReads + 1);
}

// Past 29,999 lines on either side there are no marks, and the earlier ones go; the staged text
// is read from git as it comes, and the marks' lines are the document's lines.
TEST_F(GitMarks, TextsPastTheLineLimitGiveNoMarks)
{
    const QByteArray limitLines = numbered(29999, "x").toUtf8();
    writeFile(root + "/limit.txt", limitLines);
    writeFile(root + "/over.txt", limitLines + "\nlast");
    sh(root, {"add", "limit.txt", "over.txt"});
    refresh();

    QString edited = numbered(29999, "x");
    edited.replace(QStringLiteral("x15000\n"), QStringLiteral("y\n"));
    auto limit = openDocument(root + "/limit.txt", edited);
    git->refreshGutter(*limit);
    EXPECT_TRUE(marksBecome(*limit, {{15000, M}}));

    auto small = openDocument(root + "/over.txt", "x0\nx1\n");
    small->setGitChanges({{0, A}});
    git->refreshGutter(*small);
    EXPECT_TRUE(marksBecome(*small, {}));

    auto large = openDocument(root + "/a.txt", numbered(30000, "x"));
    large->setGitChanges({{0, A}});
    git->refreshGutter(*large);
    EXPECT_TRUE(marksBecome(*large, {}));
}

// A merge made in a terminal replaces the index: the next refresh (the watcher's notice) marks
// against what is staged now, not against the staged text kept from before.
TEST_F(GitMarks, MarksFollowTheIndexAfterAMergeMadeElsewhere)
{
    auto a = openDocument(root + "/a.txt", "one\ntwo\nthree\nfour\n");
    git->refreshGutter(*a);
    ASSERT_TRUE(marksBecome(*a, {{3, A}}));
    sh(root, {"switch", "-q", "-c", "otra"});
    writeFile(root + "/a.txt", "one\ntwo\nthree\nfour\n");
    sh(root, {"commit", "-q", "-am", "four"});
    sh(root, {"switch", "-q", "main"});
    sh(root, {"merge", "-q", "otra"});
    refresh();
    EXPECT_TRUE(marksBecome(*a, {}));
}
