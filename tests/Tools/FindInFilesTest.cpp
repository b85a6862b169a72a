#include "FindFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "Platform/SafeFile.h"
#include "Tools/ByteSearch.h"
#include "Tools/FindInFiles.h"
#include "Editor/ByteSource.h"
#include "Tools/FindInFilesStream.h"
#include "Tools/FindInFilesSupport.h"
#include "support/TextPieces.h"
#include "support/PieceBytes.h"

using TestSupport::PieceBytes;

namespace {

using namespace FindTesting;

// ---- Searching one text

QList<LineMatch> withoutIDs(QList<LineMatch> found)
{
    for (LineMatch &m : found)
        m.id = QUuid();
    return found;
}

// The text as a file holds it: UTF-8 with line feeds, UTF-8 with CRLF, and, when it has
// characters past ASCII that Latin-1 holds, windows-1252 (which fails as UTF-8 part way).
std::vector<QByteArray> encodings(const QString &text)
{
    std::vector<QByteArray> out{text.toUtf8(), QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toUtf8()};
    const QByteArray latin = text.toLatin1();
    if (QString::fromLatin1(latin) == text && latin != out.front())
        out.push_back(latin);
    return out;
}

// A text whose matches stay in lines, searched as it is decoded from its bytes, the bytes in
// pieces of several sizes (cut inside CRLF and multi-byte characters) and the lines searched a
// few units at a time as well as all at once, must give the matches of the whole text.
void expectStreamedSameAsWhole(const QString &text, const Regex &regex, const QList<LineMatch> &whole, int limit)
{
    for (const QByteArray &bytes : encodings(text))
        for (const qsizetype piece : {16, 17, 23})
            for (const qsizetype window : {qsizetype(1), qsizetype(7), FindInFilesStream::windowUnits}) {
                RegexMatcher matcher(regex);
                PieceBytes source(bytes, piece);
                const FindInFilesStream::Result streamed =
                    FindInFilesStream::search(source, TextCodec::Settings(), matcher, limit, nullptr, window);
                EXPECT_FALSE(streamed.timedOut);
                EXPECT_FALSE(streamed.binary);
                EXPECT_EQ(withoutIDs(streamed.matches), withoutIDs(whole))
                    << "pieces of " << piece << ", runs of " << window << " units, " << bytes.size() << " bytes";
                // The matches past the limit counted alike.
                RegexMatcher again(regex);
                FindInFiles::Beyond beyond;
                FindInFiles::search(text, again, limit, nullptr, &beyond);
                EXPECT_EQ(streamed.beyond.count, beyond.count) << "pieces of " << piece << ", runs of " << window;
            }
}

// The matches of a flat text; the same text in pieces (small ones, a piece at each line feed)
// must give the same, searched in a flat copy and where the pieces lie, and so must its bytes
// searched as they are decoded when no match can hold a line feed.
QList<LineMatch> searchText(const QString &text, const QString &pattern, int limit = FindInFiles::maxMatchesPerFile)
{
    const auto regex = Regex::compile(pattern, false);
    RegexMatcher matcher(*regex);
    const QList<LineMatch> flat = FindInFiles::search(text, matcher, limit);
    if (FindInFilesStream::staysInLines(SearchQuery{pattern, false, false, true}))
        expectStreamedSameAsWhole(text, *regex, flat, limit);
    std::vector<qsizetype> lineFeeds;
    for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1))
        lineFeeds.push_back(i);
    const TextSnapshot pieced[] = {TestSupport::inPieces(text, {1, 2, 7}), TestSupport::cutAt(text, lineFeeds),
                                   TestSupport::inPieces(text, {3000, 1})};
    for (const TextSnapshot &snapshot : pieced)
        for (const qint64 flatCopyLimit : {FindInFiles::flatCopyLimit, qint64(0)}) {
            RegexMatcher again(*regex);
            EXPECT_EQ(withoutIDs(FindInFiles::search(snapshot, again, limit, nullptr, flatCopyLimit)), withoutIDs(flat))
                << "flat copy up to " << flatCopyLimit;
        }
    return flat;
}

TEST(FindInFilesSearch, LinesColumnsAndDisplayTexts)
{
    const QString longLine(1000, QLatin1Char('x'));
    QString at500 = longLine;
    at500.replace(500, 3, QStringLiteral("foo"));
    QString at10(300, QLatin1Char('y'));
    at10.replace(10, 3, QStringLiteral("foo"));
    struct Case {
        QString text, pattern;
        qint64 line, column, length;
        QString shown;
        qint64 offset;
    };
    const Case cases[] = {
        {QStringLiteral("a\n    let x = foo"), QStringLiteral("foo"), 1, 12, 3, QStringLiteral("let x = foo"), 8},
        {QStringLiteral("  \tx  y"), QStringLiteral("^ "), 0, 0, 1, QStringLiteral("  \tx  y"), 0},
        {QStringLiteral("\t\tx"), QStringLiteral("\\tx"), 0, 1, 2, QStringLiteral("\t\tx"), 1},
        {QStringLiteral("z\n") + at500, QStringLiteral("foo"), 1, 500, 3, QChar(0x2026) + at500.mid(440, 240), 61},
        {at10, QStringLiteral("foo"), 0, 10, 3, QChar(0x2026) + at10.mid(0, 240), 11},
        // A match across a line feed belongs to the line where it starts.
        {QStringLiteral("ab\ncd\nef"), QStringLiteral("d\\ne"), 1, 1, 3, QStringLiteral("cd"), 1},
        {QStringLiteral("x\n\n\nab"), QStringLiteral("b"), 3, 1, 1, QStringLiteral("ab"), 1},
        // Indentation longer than what is shown, the match after it.
        {QStringLiteral("a\n") + QString(300, u' ') + QStringLiteral("foo\n"), QStringLiteral("foo"), 1, 300, 3,
         QStringLiteral("foo"), 0},
        {QString(250, u'\t') + QStringLiteral("foo") + QString(300, u'z'), QStringLiteral("foo"), 0, 250, 3,
         QChar(0x2026) + QStringLiteral("foo") + QString(237, u'z'), 1},
        // The last line without a line feed, the match at the text's end.
        {QStringLiteral("a\nb\nxyz"), QStringLiteral("yz"), 2, 1, 2, QStringLiteral("xyz"), 1},
        // Characters of two and four bytes before the match, columns in UTF-16 units.
        {QStringLiteral("ñandú\n  😀 foo"), QStringLiteral("foo"), 1, 5, 3, QStringLiteral("😀 foo"), 3},
        {QStringLiteral("añ\nniñas\nmañ"), QStringLiteral("ñ\\w{2}"), 1, 2, 3, QStringLiteral("niñas"), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        const QList<LineMatch> found = searchText(c.text, c.pattern);
        ASSERT_EQ(found.size(), 1);
        const LineMatch &m = found.front();
        EXPECT_EQ(m.line, c.line);
        EXPECT_EQ(m.column, c.column);
        EXPECT_EQ(m.length, c.length);
        EXPECT_EQ(m.text, c.shown);
        EXPECT_EQ(m.textOffset, c.offset);
    }
}

TEST(FindInFilesSearch, LimitsAndEmptyMatches)
{
    QString text;
    for (int i = 0; i < 2500; ++i)
        text += QStringLiteral("ab\n");
    const QList<LineMatch> found = searchText(text, QStringLiteral("b"));
    ASSERT_EQ(found.size(), 2000);
    EXPECT_EQ(found.back().line, 1999);
    EXPECT_NE(found.front().id, found.back().id);
    // Past the limit counted when asked, empty matches still left out.
    const auto regex = Regex::compile(QStringLiteral("b|x*"), false);
    for (const auto &[limit, beyond] : {std::pair{2000, 500}, std::pair{2500, 0}, std::pair{3000, 0}, std::pair{0, 2500}}) {
        RegexMatcher matcher(*regex);
        FindInFiles::Beyond counted;
        EXPECT_EQ(FindInFiles::search(text, matcher, limit, nullptr, &counted).size(), std::min(limit, 2500)) << limit;
        EXPECT_EQ(counted.count, beyond) << limit;
        EXPECT_FALSE(counted.stopped);
    }
    EXPECT_TRUE(searchText(QStringLiteral("yyy"), QStringLiteral("x*")).isEmpty());
}

// Which queries are searched a run of lines at a time, and that for those the runs give the
// matches of the whole text wherever their edges fall: at every line feed, inside long lines,
// across the limit.
TEST(FindInFilesSearch, QueriesWhoseMatchesStayInLinesAreSearchedAsDecoded)
{
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("  foo(%1) { return bar_%1; } // año ñandú\n\tFOO\nfoobar foo\n\n").arg(i);
    text += QString(300, u'x') + QStringLiteral(" foo");
    struct Case {
        QString query;
        bool useRegex, wholeWord;
        bool stays;
    };
    const Case cases[] = {
        {QStringLiteral("foo"), false, false, true},
        {QStringLiteral("foo"), false, true, true},
        {QStringLiteral("(1) {"), false, false, true},
        {QStringLiteral("ñandú"), false, true, true},
        {QStringLiteral("a\nb"), false, false, false},
        {QStringLiteral("^\\tfoo$"), true, false, true},
        {QStringLiteral("^foo"), true, true, true},
        {QStringLiteral("\\bfoo\\b"), true, false, true},
        {QStringLiteral("\\Bar_\\d+"), true, false, true},
        {QStringLiteral("[a-z_]+\\(\\d\\)"), true, false, true},
        {QStringLiteral("(?:ñ|o)+"), true, false, true},
        {QStringLiteral("(?<n>o)\\k<n>"), true, false, false},
        {QStringLiteral("(o)\\1"), true, false, true},
        {QStringLiteral("\\S+$"), true, false, true},
        {QStringLiteral("x{2,}\\h\\w"), true, false, true},
        {QStringLiteral("r.*"), true, false, true},
        // Each of these can match a line feed, or reads the edges of a run unlike the text's.
        {QStringLiteral("\\s+foo"), true, false, false},
        {QStringLiteral("[^a]foo"), true, false, false},
        {QStringLiteral("\\Dfoo"), true, false, false},
        {QStringLiteral("\\Wfoo"), true, false, false},
        {QStringLiteral("[\\s]foo"), true, false, false},
        {QStringLiteral("[[:space:]]foo"), true, false, false},
        {QStringLiteral("\\p{Cc}foo"), true, false, false},
        {QStringLiteral("\\x0afoo"), true, false, false},
        {QStringLiteral("\\Rfoo"), true, false, false},
        {QStringLiteral("(?s)o.*foo"), true, false, false},
        {QStringLiteral("(?<=\\n)foo"), true, false, false},
        {QStringLiteral("\\Afoo"), true, false, false},
        {QStringLiteral("foo\\z"), true, false, false},
        {QStringLiteral("\\Qa\\E"), true, false, false},
        {QStringLiteral("\\012"), true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const SearchQuery query{c.query, false, c.wholeWord, c.useRegex};
        EXPECT_EQ(FindInFilesStream::staysInLines(query), c.stays);
        const auto regex = query.compile();
        ASSERT_TRUE(regex);
        if (!c.stays)
            continue;
        for (const int limit : {FindInFiles::maxMatchesPerFile, 7}) {
            RegexMatcher matcher(*regex);
            expectStreamedSameAsWhole(text, *regex, FindInFiles::search(text, matcher, limit), limit);
        }
    }
}

// Replacing in an open document's text gives what replacing in a flat copy gives, whether the
// text is copied or read where its pieces lie; so does telling whether anything changed.
TEST(FindInFilesSearch, ReplacingInATextInPiecesGivesTheFlatResult)
{
    const QString text = QStringLiteral("let foo = 1;\n  foo=2; ñandú foo\n😀foo\nend");
    struct Case {
        QString pattern, templ;
    };
    const Case cases[] = {
        {QStringLiteral("foo"), QStringLiteral("bar")},
        {QStringLiteral("(\\w+)\\s*="), QStringLiteral("$1 :=")},
        {QStringLiteral("o\\n\\S"), QStringLiteral("<$0>")},
        {QStringLiteral("foo"), QStringLiteral("foo")},
        {QStringLiteral("absent"), QStringLiteral("x")},
        {QStringLiteral("foo"), QStringLiteral("$9")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern.toStdString() + " -> " + c.templ.toStdString());
        const auto regex = Regex::compile(c.pattern, false);
        RegexMatcher flatMatcher(*regex);
        flatMatcher.reset(text);
        qint64 flatCount = -1;
        auto flatStatus = RegexMatcher::Status::timedOut;
        const std::optional<QString> flat = flatMatcher.replaceAll(c.templ, &flatCount, &flatStatus);
        for (const TextSnapshot &snapshot : {TestSupport::inPieces(text, {1, 2, 7}), TestSupport::inPieces(text, {5, 3000})})
            for (const qint64 flatCopyLimit : {FindInFiles::flatCopyLimit, qint64(0)}) {
                RegexMatcher matcher(*regex);
                qint64 count = -1;
                auto status = RegexMatcher::Status::timedOut;
                const std::optional<TextSnapshot> made =
                    FindInFilesSupport::replaceAll(snapshot, matcher, c.templ, &count, &status, flatCopyLimit);
                EXPECT_EQ(made ? std::optional<QString>(made->toString()) : std::nullopt, flat);
                EXPECT_EQ(count, flat ? flatCount : count);
                EXPECT_EQ(status, flatStatus);
                if (flat) {
                    EXPECT_EQ(FindInFilesSupport::sameText(snapshot, *flat), *flat == text);
                }
            }
    }
    EXPECT_TRUE(FindInFilesSupport::sameText(TestSupport::inPieces(text, {1, 2, 7}), text));
    EXPECT_FALSE(FindInFilesSupport::sameText(TestSupport::inPieces(text, {1, 2, 7}), text.chopped(1)));
}

// Find in files passes over what the open would ask about as binary, and only that: both read the
// one test (TextCodec::opensAsBinary), whole or as the bytes are decoded, and the text searched
// is the text the open makes.
TEST(FindInFilesSearch, BinaryFilesAreThoseTheOpenCallsBinary)
{
    const QByteArray utf16le = QByteArray("f\0o\0o\0\n\0f\0o\0o\0\n\0", 16);
    const QByteArray utf16be = QByteArray("\0f\0o\0o\0\n\0f\0o\0o\0\n", 16);
    TextCodec::Settings utf16Fallback;
    utf16Fallback.fallbackEncoding = QStringLiteral("utf-16le");
    struct Case {
        const char *what;
        QByteArray bytes;
        TextCodec::Settings settings;
        bool binary;
    };
    const Case cases[] = {
        {"NUL in UTF-8", QByteArray("foo\0bar\nfoo\n", 12), {}, true},
        {"NUL after a UTF-8 mark", QByteArray("\xEF\xBB\xBF" "foo\0\n", 8), {}, true},
        {"NUL past the first 8192 bytes", QByteArray(8192, 'x') + QByteArray("\0foo\n", 5), {}, false},
        {"invalid UTF-8 with a NUL", QByteArray("\xff\x81 foo\0\n", 8), {}, true},
        {"UTF-16 LE with its mark", "\xFF\xFE" + utf16le, {}, false},
        {"UTF-16 BE with its mark", "\xFE\xFF" + utf16be, {}, false},
        {"UTF-16 LE guessed", utf16le.repeated(4), {}, false},
        {"UTF-16 BE guessed", utf16be.repeated(4), {}, false},
        {"a mark of UTF-16 LE on an odd length", "\xFF\xFE" + utf16le + "x", {}, true},
        {"read through a UTF-16 fallback", QByteArray("\xff\x81\0f\0o\0o\0\n", 10), utf16Fallback, false},
        {"plain text", QByteArray("foo\n"), {}, false},
        {"empty", QByteArray(), {}, false},
    };
    const auto regex = Regex::compile(QStringLiteral("foo"), false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedText opened = TextCodec::decode(c.bytes, std::nullopt, c.settings);
        EXPECT_EQ(opened.looksBinary, c.binary);
        const DecodedText read = TextCodec::decodeText(c.bytes, c.settings);
        EXPECT_EQ(read.looksBinary, c.binary);
        if (!c.binary) {
            EXPECT_EQ(read.text, opened.text);
            EXPECT_EQ(read.encoding, opened.encoding);
        }
        for (const qsizetype piece : {16, 4096}) {
            RegexMatcher matcher(*regex);
            PieceBytes source(c.bytes, piece);
            const FindInFilesStream::Result streamed = FindInFilesStream::search(source, c.settings, matcher, 10);
            EXPECT_EQ(streamed.binary, c.binary);
            RegexMatcher whole(*regex);
            EXPECT_EQ(withoutIDs(streamed.matches), c.binary ? QList<LineMatch>() : withoutIDs(FindInFiles::search(opened.text, whole, 10)));
        }
    }
}

TEST(FindInFilesPatterns, GlobsMatchWholeNamesIgnoringCase)
{
    const auto matches = [](const char *glob, const QString &name) {
        const auto regex = FindInFiles::globToRegex(QString::fromUtf8(glob));
        RegexMatcher matcher(*regex);
        matcher.reset(name);
        const bool viaExpression = matcher.findNext() == RegexMatcher::Status::found;
        // The walk's byte-level test gives the same answer.
        FindInFilesSupport::NamePattern pattern(QString::fromUtf8(glob), *regex);
        const QByteArray bytes = name.toUtf8();
        EXPECT_EQ(pattern.matches(std::string_view(bytes.constData(), bytes.size())), viaExpression) << glob;
        return viaExpression;
    };
    const std::tuple<const char *, QString, bool> cases[] = {
        {"*.min.js", QStringLiteral("app.MIN.js"), true},
        {"*.min.js", QStringLiteral("app.min.jsx"), false},
        {"build", QStringLiteral("Build"), true},
        {"build", QStringLiteral("build2"), false},
        {"build", QStringLiteral("builds"), false},
        {"[ab]", QStringLiteral("[ab]"), true},
        {"[ab]", QStringLiteral("a"), false},
        {"a?c", QStringLiteral("abc"), true},
        {"a?c", QStringLiteral("ac"), false},
        {"*a*b*", QStringLiteral("xxaxxbxx"), true},
        {"*.PHP", QStringLiteral("índice.php"), true},
        {"ñ*", QStringLiteral("Ñandú"), true},
        {"*.txt", QStringLiteral("tab\tname.txt"), true},
    };
    for (const auto &[glob, name, expected] : cases)
        EXPECT_EQ(matches(glob, name), expected) << glob << " " << name.toStdString();

    EXPECT_EQ(FindInFiles::listPieces(QStringLiteral(" , *.php ,, \t")), QStringList{"*.php"});
    EXPECT_EQ(FindInFiles::patterns(QStringLiteral("a, b ,c")).size(), 3u);
}

// ---- The model

using FindInFilesTest = SearchTest;

TEST_F(FindInFilesTest, TheWalkSkipsWhatItShould)
{
    write("a.txt", "foo");
    write("Node_Modules/x.txt", "foo");
    write("x.map", "foo");
    write("builds/b.txt", "foo");
    write(".hidden/h.txt", "foo");
    write(".dot.txt", "foo");
    write("bin.dat", QByteArray("foo\0bar", 7));
    ASSERT_EQ(::symlink(QFile::encodeName(root).constData(), QFile::encodeName(root + "/loop").constData()), 0);
    ASSERT_EQ(::symlink("a.txt", QFile::encodeName(root + "/link.txt").constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/fifo").constData(), 0600), 0);
    ws->setProjectFolders({root});

    search(QStringLiteral("foo"));
    // The link leads to a file the walk meets itself.
    EXPECT_EQ(shown(), (std::set<QString>{"proj/a.txt", "proj/builds/b.txt"}));
    EXPECT_EQ(examined(), 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^2 coincidencias en 2 archivos \\(2 revisados, \\d+\\.\\d s\\) · "
                                                  "1 archivo omitido \\(binario\\) · «Excluir» dejó fuera 1 archivo y 1 carpeta$"))
                    .match(model.summary())
                    .hasMatch())
        << model.summary().toStdString();

    prefs.set_showHiddenFiles(true);
    model.setInclude(QStringLiteral("*.TXT"));
    search(QStringLiteral("foo"));
    EXPECT_EQ(shown(), (std::set<QString>{"proj/a.txt", "proj/builds/b.txt", "proj/.hidden/h.txt", "proj/.dot.txt"}));
}

// What the filters left out is told in the summary: a search that finds nothing because
// «Excluir» took every file does not read as an empty folder.
TEST_F(FindInFilesTest, WhatTheFiltersLeftOutIsTold)
{
    ws->setProjectFolders({root});
    const struct {
        const char *name;
        std::vector<const char *> files;
        QString include;
        QString start; // the summary's beginning
        QString end;   // what follows its time
    } cases[] = {
        {"only a minified bundle", {"bundle.min.js"}, "", "0 coincidencias en 0 archivos (0 revisados", " · «Excluir» dejó fuera 1 archivo"},
        {"folders and a file", {"bundle.min.js", "node_modules/a.js", "vendor/b.js", "app.js"}, "",
         "1 coincidencias en 1 archivos (1 revisados", " · «Excluir» dejó fuera 1 archivo y 2 carpetas"},
        {"folders only", {"node_modules/a.js", "app.js"}, "", "1 coincidencias en 1 archivos (1 revisados",
         " · «Excluir» dejó fuera 1 carpeta"},
        {"«Incluir»", {"a.js", "b.css", "c.php"}, "*.php", "1 coincidencias en 1 archivos (1 revisados",
         " · 2 archivos no coinciden con «Incluir»"},
        {"«Incluir», one file", {"a.js", "c.php"}, "*.php", "1 coincidencias en 1 archivos (1 revisados",
         " · 1 archivo no coincide con «Incluir»"},
        {"nothing left out", {"a.js"}, "", "1 coincidencias en 1 archivos (1 revisados", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        for (const char *file : c.files)
            write(QString::fromUtf8(file), "foo");
        model.setInclude(c.include);
        search(QStringLiteral("foo"));
        const QString summary = model.summary();
        EXPECT_TRUE(summary.startsWith(c.start)) << summary.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\d s\\)") + QRegularExpression::escape(c.end) + QStringLiteral("$"))
                        .match(summary)
                        .hasMatch())
            << summary.toStdString();
    }
}

TEST_F(FindInFilesTest, LargeFilesAreSearchedAndThoseTooLargeToOpenAreCounted)
{
    // Around the size read one at a time, as plain ASCII (the byte test) and as text to decode;
    // one the editor would not open (sparse); an open document whose file is larger than that.
    write("under.txt", QByteArray(FindInFiles::largeFileSize - 3, ' ') + "foo");
    write("over.txt", QByteArray(FindInFiles::largeFileSize - 2, ' ') + "foo");
    write("accents.txt", QByteArray(FindInFiles::largeFileSize, ' ') + "ni\xc3\xb1o foo");
    write("big-miss.txt", QByteArray(FindInFiles::largeFileSize + 10, 'x'));
    // Large files are first read in slices of 4 MiB: a match across a seam, one in a late slice,
    // and text to decode that only a late slice shows.
    const qsizetype slice = qsizetype(4) << 20;
    write("seam.txt", QByteArray(slice - 2, ' ') + "foo" + QByteArray(FindInFiles::largeFileSize - slice + 10, ' '));
    write("late.txt", QByteArray(2 * slice + 10, ' ') + "foo");
    write("late-accent.txt", QByteArray(2 * slice + 10, ' ') + "ni\xc3\xb1o");
    const auto sparse = [&](const QString &name) {
        write(name, "foo");
        ASSERT_EQ(::truncate(QFile::encodeName(root + '/' + name).constData(), SafeFile::maxDocumentSize + 1), 0);
    };
    sparse(QStringLiteral("huge.log"));
    sparse(QStringLiteral("opened.log"));
    open(QStringLiteral("foo in the editor"), DocOrigin::local(root + "/opened.log"));
    ws->setProjectFolders({root});
    for (const int readers : {1, 4}) {
        SCOPED_TRACE(readers);
        model.setReaders(readers);
        search(QStringLiteral("foo"));
        EXPECT_EQ(shown(), (std::set<QString>{"proj/under.txt", "proj/over.txt", "proj/accents.txt", "proj/opened.log",
                                              "proj/seam.txt", "proj/late.txt"}));
        EXPECT_EQ(examined(), 8);
        EXPECT_TRUE(model.summary().endsWith(" · 1 archivo omitido (más de 200 MiB, o de 400 MiB en UTF-16: demasiado grande para abrirlo)"))
            << model.summary().toStdString();
    }
}

// A large file is searched as it is decoded when no match can hold a line feed and whole when
// one can: either way the matches are those of its whole text, in CRLF, windows-1252 and UTF-8
// with characters cut across the pieces it is read in.
TEST_F(FindInFilesTest, LargeFilesGiveTheMatchesOfTheirWholeText)
{
    QString line;
    for (int i = 0; line.size() < 5000; ++i)
        line += QStringLiteral("  fooBar(%1) // año\r\n").arg(i);
    QString body;
    while (body.size() < FindInFiles::largeFileSize + 100)
        body += line;
    body += QStringLiteral("\tfin foo");
    write("large-crlf.txt", body.toUtf8());
    write("large-latin.txt", body.toLatin1());
    const QString text = QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ws->setProjectFolders({root});
    model.setUseRegex(true);
    for (const QString &query : {QStringLiteral("foo"), QStringLiteral("\\d\\) // año$"), QStringLiteral("año\\s+fooBar\\(1\\d\\)"),
                                QStringLiteral("^\\tfin")}) {
        SCOPED_TRACE(query.toStdString());
        search(query);
        const auto regex = Regex::compile(query, false);
        RegexMatcher matcher(*regex);
        const QList<LineMatch> whole = withoutIDs(FindInFiles::search(text, matcher, FindInFiles::maxMatchesPerFile));
        ASSERT_FALSE(whole.isEmpty());
        ASSERT_EQ(model.results().size(), 2);
        for (const FileMatches &file : model.results())
            EXPECT_EQ(withoutIDs(file.matches), whole) << file.display.toStdString();
    }
}

// A file lists its first matches and counts the rest, whichever way it is searched (read whole,
// decoded as it is read, an open document's text); the summary gives the whole count and says
// that the lists were cut. A file with exactly as many as a list holds is no cut.
TEST_F(FindInFilesTest, CountsPastTheListsAreWholeAndTheListsSaySo)
{
    const int limit = FindInFiles::maxMatchesPerFile;
    write("exact.txt", QByteArray("foo\n").repeated(limit));
    write("over.txt", QByteArray("foo foo\n").repeated(1250));
    // Past the size read whole, one match a long line.
    write("large.txt", (QByteArray("foo ") + QByteArray(2900, 'x') + '\n').repeated(3000));
    ASSERT_GT(QFileInfo(root + "/large.txt").size(), FindInFiles::largeFileSize);
    const QString editedPath = root + "/edited.txt";
    write("edited.txt", "nothing");
    open(QStringLiteral("foo\n").repeated(2100), DocOrigin::local(editedPath));
    ws->setProjectFolders({root});

    const auto counts = [&] {
        std::map<QString, std::pair<qint64, qint64>> out; // listed, counted
        for (const FileMatches &file : model.results()) {
            EXPECT_FALSE(file.atLeast) << file.display.toStdString();
            out[file.display] = {file.matches.size(), file.count()};
        }
        return out;
    };
    const QString note = QStringLiteral(" · la lista muestra las primeras 2000 de cada archivo");
    for (const int readers : {1, 4}) {
        SCOPED_TRACE(readers);
        model.setReaders(readers);
        search(QStringLiteral("foo"));
        EXPECT_EQ(counts(), (std::map<QString, std::pair<qint64, qint64>>{{"proj/exact.txt", {limit, limit}},
                                                                         {"proj/over.txt", {limit, 2500}},
                                                                         {"proj/large.txt", {limit, 3000}},
                                                                         {"proj/edited.txt", {limit, 2100}}}));
        EXPECT_EQ(model.totalMatches(), 9600);
        EXPECT_TRUE(model.summary().startsWith(QStringLiteral("9600 coincidencias en 4 archivos"))) << model.summary().toStdString();
        EXPECT_TRUE(model.summary().endsWith(note)) << model.summary().toStdString();
    }
    // The open documents alone.
    model.setScope(SearchScope::openDocuments);
    search(QStringLiteral("foo"));
    EXPECT_EQ(counts(), (std::map<QString, std::pair<qint64, qint64>>{{ws->documents().front()->pathDescription(), {limit, 2100}}}));
    EXPECT_TRUE(model.summary().startsWith(QStringLiteral("2100 coincidencias en 1 archivos"))) << model.summary().toStdString();
    EXPECT_TRUE(model.summary().endsWith(note)) << model.summary().toStdString();
    // Exactly a list's worth: nothing left out, nothing said.
    model.setScope(SearchScope::project);
    model.setInclude(QStringLiteral("exact.txt"));
    search(QStringLiteral("foo"));
    EXPECT_EQ(model.totalMatches(), limit);
    EXPECT_FALSE(model.summary().contains(QStringLiteral("la lista"))) << model.summary().toStdString();
}

TEST_F(FindInFilesTest, LinksToFilesAreSearchedOnlyInsideTheFoldersAndOnce)
{
    const auto link = [&](const QString &target, const QString &at) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(root + '/' + at).constData()), 0) << at.toStdString();
    };
    write("a.txt", "foo");
    write(".hidden/h.txt", "foo");
    write("node_modules/m.txt", "foo");
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    QFile x(outside + QStringLiteral("/x.txt"));
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write("foo");
    x.close();
    link(QStringLiteral("../outside/x.txt"), QStringLiteral("relative.txt"));     // out, relative to the link
    link(outside + QStringLiteral("/x.txt"), QStringLiteral("absolute.txt"));     // out, absolute
    link(QStringLiteral("relative.txt"), QStringLiteral("chain.txt"));            // out, through another link
    link(QStringLiteral("../outside"), QStringLiteral("away"));                   // a folder link out
    link(QStringLiteral("away/x.txt"), QStringLiteral("through.txt"));            // looks inside, is not
    link(QStringLiteral("a.txt"), QStringLiteral("same.txt"));                    // met by the walk anyway
    link(QStringLiteral("../proj/./a.txt"), QStringLiteral("roundabout.txt"));    // the same, the long way
    link(QStringLiteral(".hidden/h.txt"), QStringLiteral("one.txt"));             // inside, not walked
    link(QStringLiteral(".hidden/h.txt"), QStringLiteral("two.txt"));             // the same file again
    link(QStringLiteral("node_modules/m.txt"), QStringLiteral("module.txt"));     // inside a skipped folder
    link(QStringLiteral("missing.txt"), QStringLiteral("dangling.txt"));
    const std::set<QString> once{"a.txt", "module.txt"};

    // The project folder by its own path and through a link to it.
    const QString viaLink = dir.filePath(QStringLiteral("projlink"));
    ASSERT_EQ(::symlink(QFile::encodeName(root).constData(), QFile::encodeName(viaLink).constData()), 0);
    for (const QString &folder : {root, viaLink}) {
        ws->setProjectFolders({folder});
        search(QStringLiteral("foo"));
        std::set<QString> names;
        int hidden = 0;
        for (const QString &shownPath : shown()) {
            const QString name = shownPath.section(QLatin1Char('/'), -1);
            if (name == QStringLiteral("one.txt") || name == QStringLiteral("two.txt"))
                ++hidden;
            else
                names.insert(name);
        }
        EXPECT_EQ(names, once) << folder.toStdString();
        EXPECT_EQ(hidden, 1) << "one of the two links to the same file";
    }
}

TEST_F(FindInFilesTest, OpenDocumentsAreSearchedAsEdited)
{
    write("edited.txt", "nothing here");
    write("binary.txt", QByteArray("\0\0\0", 3));
    open(QStringLiteral("foo in the editor"), DocOrigin::local(root + "/edited.txt"));
    open(QStringLiteral("foo too"), DocOrigin::local(root + "/binary.txt"));
    ws->setProjectFolders({root});
    search(QStringLiteral("foo"));
    EXPECT_EQ(shown(), (std::set<QString>{"proj/edited.txt", "proj/binary.txt"}));
}

// The open documents' texts are searched on a worker: run() returns at once with the search under
// way, the results land when it ends, and a search stopped meanwhile lands nothing.
TEST_F(FindInFilesTest, OpenDocumentsAreSearchedOffTheMainThread)
{
    auto edited = open(QStringLiteral("foo one"));
    open(QStringLiteral("no match"));
    open(QStringLiteral("foo three\nfoo"));
    edited->storage().replace(TextRange(0, 0), QStringLiteral("x "));
    model.setScope(SearchScope::openDocuments);
    // Shared with the worker, which may still leave the hook after a stopped search ended here.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = true;
        std::vector<std::thread::id> threads;
    };
    const auto gate = std::make_shared<Gate>();
    model.searchingDocument = [gate](const QString &) {
        std::unique_lock lock(gate->mutex);
        gate->threads.push_back(std::this_thread::get_id());
        gate->changed.wait(lock, [&] { return !gate->held; });
    };
    const auto hold = [&](bool held) {
        std::lock_guard lock(gate->mutex);
        gate->held = held;
        gate->changed.notify_all();
    };
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped);
        hold(true);
        {
            std::lock_guard lock(gate->mutex);
            gate->threads.clear();
        }
        model.setQuery(QStringLiteral("foo"));
        model.run();
        EXPECT_TRUE(model.running());
        EXPECT_TRUE(model.results().isEmpty());
        EXPECT_EQ(model.summary(), QStringLiteral("Buscando…"));
        if (stopped)
            model.cancel();
        hold(false);
        if (stopped) {
            TestSupport::settle(300);
            EXPECT_TRUE(model.results().isEmpty());
            EXPECT_EQ(model.summary(), QStringLiteral("Buscando…"));
            continue;
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !model.running(); }));
        ASSERT_EQ(model.results().size(), 2);
        EXPECT_EQ(model.results()[0].matches.front().column, 2); // in the text as edited
        EXPECT_EQ(model.results()[1].matches.size(), 2);
        EXPECT_EQ(examined(), 3);
        std::lock_guard lock(gate->mutex);
        EXPECT_EQ(gate->threads.size(), 3u);
        for (const std::thread::id thread : gate->threads)
            EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST_F(FindInFilesTest, TheByteTestAgreesWithDecodingAndFullCaseFolding)
{
    write("ascii.txt", "Strasse and KELVIN");
    write("sharp.txt", "Straße");
    write("kelvin.txt", "\xe2\x84\xaa"); // the Kelvin sign
    write("latin1.txt", "Stra\xdf" "e");  // windows-1252
    write("other.txt", "nothing");
    ws->setProjectFolders({root});
    for (const auto &[query, caseSensitive] : {std::pair{"strasse", false}, std::pair{"k", false}, std::pair{"Strasse", true},
                                               std::pair{"kelvin", false}}) {
        SCOPED_TRACE(query);
        model.setCaseSensitive(caseSensitive);
        search(QString::fromLatin1(query));
        // Every file decoded and searched by the expression alone.
        std::set<QString> expected;
        const auto regex = SearchQuery{QString::fromLatin1(query), caseSensitive, false, false}.compile();
        RegexMatcher matcher(*regex);
        for (const QString &name : QDir(root).entryList(QDir::Files)) {
            const DecodedText text = TextCodec::decode(read(name));
            if (!FindInFiles::search(text.text, matcher, 1).isEmpty())
                expected.insert(QStringLiteral("proj/") + name);
        }
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(examined(), 5);
    }
}

TEST_F(FindInFilesTest, ScopesAndTheirMessages)
{
    // No project folder.
    search(QStringLiteral("x"));
    EXPECT_EQ(model.summary(), QStringLiteral("Abrí una carpeta de proyecto o elegí otra carpeta."));

    // Open documents: an untitled one is listed by its title; all of them count as examined.
    open(QStringLiteral("x marks"));
    open(QStringLiteral("nothing"));
    model.setScope(SearchScope::openDocuments);
    search(QStringLiteral("x"));
    ASSERT_EQ(model.results().size(), 1);
    EXPECT_FALSE(model.results().front().url);
    EXPECT_FALSE(model.results().front().remote);
    EXPECT_EQ(model.results().front().display, ws->documents().front()->pathDescription());
    EXPECT_EQ(examined(), 2);

    // An invalid expression keeps the earlier results.
    model.setUseRegex(true);
    model.setQuery(QStringLiteral("("));
    model.run();
    EXPECT_EQ(model.summary(), QStringLiteral("Expresión regular no válida"));
    EXPECT_EQ(model.results().size(), 1);
    model.setUseRegex(false);

    // An empty query only stops.
    const QString before = model.summary();
    model.setQuery(QString());
    model.run();
    EXPECT_EQ(model.summary(), before);
    EXPECT_EQ(model.results().size(), 1);

    // Another folder, chosen when none is set; cancelling the choice ends quietly.
    model.setScope(SearchScope::folder);
    int asked = 0;
    model.chooseFolder = [&] { return ++asked == 1 ? std::nullopt : std::optional<QString>(root); };
    search(QStringLiteral("x"));
    EXPECT_EQ(model.summary(), QString());
    EXPECT_TRUE(model.results().isEmpty());
    write("f.txt", "x");
    search(QStringLiteral("x"));
    EXPECT_EQ(model.customFolder(), root);
    EXPECT_EQ(shown(), std::set<QString>{"proj/f.txt"});

    // The server, until the connection manager answers for it.
    model.setScope(SearchScope::server);
    search(QStringLiteral("x"));
    EXPECT_EQ(model.summary(), QStringLiteral("Conectate a un servidor SFTP en la pestaña Servidores para buscar allí."));
    EXPECT_TRUE(model.results().isEmpty());
    std::optional<FindInFiles::RemoteSearch> remote;
    model.runRemote = [&](const FindInFiles::RemoteSearch &s) { remote = s; };
    model.setQuery(QStringLiteral("y"));
    model.run();
    ASSERT_TRUE(remote);
    EXPECT_TRUE(model.running());
    EXPECT_EQ(remote->query.query, QStringLiteral("y"));
    model.deliverRemote(remote->run, {FileMatches{QUuid::createUuid(), std::nullopt, RemoteRef{QUuid::createUuid(), "/a"}, "s:/a", {}}}, 1);
    EXPECT_FALSE(model.running());
    EXPECT_EQ(model.results().size(), 1);
}

TEST_F(FindInFilesTest, LateDeliveriesOfAnotherRunAreDropped)
{
    for (int i = 0; i < 50; ++i)
        write(QStringLiteral("f%1.txt").arg(i), "x");
    ws->setProjectFolders({root});
    model.setQuery(QStringLiteral("x"));
    model.run();
    const quint64 first = model.currentRun();
    model.run(); // replaces the first before it can finish
    const quint64 second = model.currentRun();
    EXPECT_NE(first, second);
    model.deliver(first, {FileMatches{QUuid::createUuid(), QStringLiteral("/stale"), std::nullopt, "stale", {}}});
    model.finishWalk(first, {}, 99, 0, 0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !model.running(); }));
    TestSupport::settle(50);
    EXPECT_EQ(model.results().size(), 50);
    EXPECT_EQ(examined(), 50);

    // Cancelling keeps what was delivered and the running summary; nothing arrives later.
    model.run();
    model.cancel();
    EXPECT_FALSE(model.running());
    EXPECT_EQ(model.summary(), QStringLiteral("Buscando…"));
    TestSupport::settle(100);
    EXPECT_EQ(model.summary(), QStringLiteral("Buscando…"));
    EXPECT_TRUE(model.results().isEmpty());
}

TEST_F(FindInFilesTest, SlowExpressionsSkipTheirFiles)
{
    write("slow.txt", QByteArray(40, 'a') + "!");
    write("fast.txt", "b");
    ws->setProjectFolders({root});
    model.setUseRegex(true);
    search(QStringLiteral("(a+)+$|b"));
    EXPECT_EQ(shown(), std::set<QString>{"proj/fast.txt"});
    EXPECT_TRUE(model.summary().endsWith(QStringLiteral(" · 1 archivo omitido (la expresión regular tarda demasiado)")))
        << model.summary().toStdString();
}

TEST_F(FindInFilesTest, SeveralReadersKeepTheWalkOrderAndCloseWhatTheyOpen)
{
    // Plain files with and without the word, files to decode, one binary, an open document.
    for (int i = 0; i < 150; ++i) {
        const QString name = QStringLiteral("d%1/f%2.txt").arg(i % 7).arg(i);
        if (i % 10 == 0)
            write(name, "ni\xc3\xb1o hit"); // UTF-8
        else if (i % 10 == 1)
            write(name, QByteArray("hit\0", 4));
        else
            write(name, i % 3 ? "a hit" : "a miss");
    }
    open(QStringLiteral("hit in the editor"), DocOrigin::local(root + "/d0/f0.txt"));
    ws->setProjectFolders({root});
    const auto fds = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size(); };
    const auto listed = [&] {
        QStringList out;
        for (const FileMatches &file : model.results())
            out << file.display + QLatin1Char(' ') + file.matches.front().text;
        return out;
    };
    model.setReaders(1);
    search(QStringLiteral("hit"));
    const QStringList one = listed();
    const int examinedByOne = examined();
    ASSERT_EQ(one.size(), 95); // every file but the binary ones and the misses
    const qsizetype baseline = fds();

    model.setReaders(4);
    search(QStringLiteral("hit"));
    EXPECT_EQ(listed(), one);
    EXPECT_EQ(examined(), examinedByOne);
    EXPECT_EQ(fds(), baseline);

    model.run();
    model.cancel();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return fds() == baseline; }, 10000)) << fds() << " open, " << baseline << " before";
}

TEST(ByteSearch, AbsentFromPlainAscii)
{
    // The needle at every place of a few blocks, in either case; a byte that is not plain at
    // every place of a text without it.
    const QByteArray filler(53, 'x');
    for (qsizetype at = 0; at + 6 <= filler.size(); ++at) {
        QByteArray text = filler;
        text.replace(at, 6, "NeEdLe");
        EXPECT_FALSE(ByteSearch::absentFromPlainAscii(text, "needle", false)) << at;
        EXPECT_TRUE(ByteSearch::absentFromPlainAscii(text, "needle", true)) << at;
        EXPECT_FALSE(ByteSearch::absentFromPlainAscii(text, "NeEdLe", true)) << at;
    }
    for (qsizetype at = 0; at < filler.size(); ++at)
        for (char bad : {'\0', '\x80', '\xff'}) {
            QByteArray text = filler;
            text[at] = bad;
            EXPECT_FALSE(ByteSearch::absentFromPlainAscii(text, "needle", true)) << at;
        }
    const struct {
        QByteArray text;
        const char *needle;
        bool caseSensitive, absent;
    } cases[] = {
        {filler, "needle", false, true},
        {"nee", "needle", false, true},           // shorter than the needle
        {"\x80", "needle", false, false},          // shorter, but not plain
        {filler + "needl", "needle", false, true}, // cut at the end
        {filler + "`A", "@a", false, true},         // only letters fold
        {filler + "$X[", "$x[", false, false},
        {filler + "$X[", "$x[", true, true},
        {"", "a", true, true},
        {"abc", "", true, false},                   // an empty needle is everywhere
    };
    for (const auto &c : cases)
        EXPECT_EQ(ByteSearch::absentFromPlainAscii(c.text, c.needle, c.caseSensitive), c.absent)
            << c.text.toStdString() << " / " << c.needle;
}

TEST(SearchScopes, RawValuesAndLabels)
{
    for (SearchScope scope : SearchScopes::allCases)
        EXPECT_EQ(SearchScopes::fromRawValue(SearchScopes::rawValue(scope)), scope);
    EXPECT_EQ(SearchScopes::fromRawValue(QStringLiteral("Project")), std::nullopt);
    EXPECT_EQ(SearchScopes::label(SearchScope::folder), QStringLiteral("Otra carpeta…"));
}

}
