#include "FindFixture.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "Editor/DecodedFile.h"
#include "Editor/DocumentJob.h"
#include "Editor/ReadSizes.h"
#include "Platform/LiteralText.h"
#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"
#include "Text/StowedText.h"
#include "Tools/ReplaceRecord.h"
#include "Views/Search/SearchResultsModel.h"
#include "support/RefusedWrites.h"
#include "support/TestEnvironment.h"

namespace {

using namespace FindTesting;
using TestSupport::ScriptedAlerts;

class ReplaceInFilesTest : public SearchTest
{
protected:
    ReplaceInFilesTest() { ws->setProjectFolders({root}); }

    // Confirms with `button` and waits until the files are done and the search ran again.
    void replaceAll(int button = 0)
    {
        ScriptedAlerts alerts;
        alerts.answer(button);
        model.replaceAll();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !model.running(); }));
        ASSERT_FALSE(alerts.asked().empty());
        asked = alerts.asked().front();
    }
    QStringList errorLines() const
    {
        QStringList lines;
        for (const OutputLine &line : ws->output())
            if (line.isError)
                lines << line.text;
        return lines;
    }

    Alerts::Request asked{};
};

TEST_F(ReplaceInFilesTest, FilesKeepTheirEncodingEndingsAndMarks)
{
    write("crlf.txt", "foo\r\nbar foo\r\n");
    write("bom.txt", "\xEF\xBB\xBF" "foo");
    write("cp1252.txt", "foo \xe9");
    write("mixed.txt", "foo\r\nfoo\n");
    write("open.txt", "foo on disk");
    auto doc = open(QStringLiteral("foo foo edited"), DocOrigin::local(root + "/open.txt"));
    doc->noteUnsavedChange();
    search(QStringLiteral("foo"));
    ASSERT_EQ(model.results().size(), 5);

    model.setReplacement(QStringLiteral("日"));
    replaceAll();
    EXPECT_EQ(asked.style, Alerts::Style::critical);
    EXPECT_EQ(asked.title, QStringLiteral("¿Reemplazar 8 coincidencias en 5 archivos?"));
    EXPECT_EQ(asked.buttons, (QStringList{"Reemplazar todo", "Cancelar"}));
    EXPECT_EQ(asked.destructiveButton, 0);

    EXPECT_EQ(read("crlf.txt"), "\xe6\x97\xa5\r\nbar \xe6\x97\xa5\r\n");
    EXPECT_EQ(read("bom.txt"), "\xEF\xBB\xBF\xe6\x97\xa5");
    // Unrepresentable in windows-1252, and bytes that would not come back the same: untouched.
    EXPECT_EQ(read("cp1252.txt"), "foo \xe9");
    EXPECT_EQ(read("mixed.txt"), "foo\r\nfoo\n");
    // The open document changes in the editor, as one undo step, and stays unsaved.
    EXPECT_EQ(doc->text(), QStringLiteral("日 日 edited"));
    EXPECT_EQ(read("open.txt"), "foo on disk");
    EXPECT_TRUE(doc->isDirty());
    EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Reemplazar en archivos"));

    EXPECT_EQ(ws->toast(), QStringLiteral("Reemplazado en 3 archivos; 2 sin cambiar"));
    const QStringList errors = errorLines();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.at(0).startsWith(TestSupport::named(root + QStringLiteral("/cp1252.txt")) + QStringLiteral(": ")));
    EXPECT_TRUE(errors.at(1).startsWith(TestSupport::named(root + QStringLiteral("/mixed.txt")) + QStringLiteral(": ")));
    // The search ran again.
    EXPECT_EQ(shown(), (std::set<QString>{"proj/cp1252.txt", "proj/mixed.txt"}));
}

// The bytes of `text` in each encoding the editor opens a file in (with its mark when it has one).
QByteArray encoded(const QString &text, const char *encoding)
{
    const std::string e(encoding);
    if (e == "utf-8")
        return text.toUtf8();
    if (e == "utf-8-bom")
        return "\xEF\xBB\xBF" + text.toUtf8();
    if (e == "latin-1")
        return text.toLatin1();
    QByteArray units;
    const bool little = e.rfind("utf-16le", 0) == 0;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
        units += little ? QByteArray{&low, 1} + QByteArray{&high, 1} : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    if (e == "utf-16le")
        return "\xFF\xFE" + units;
    if (e == "utf-16be")
        return "\xFE\xFF" + units;
    return units; // utf-16le-nobom: guessed from its ASCII
}

// Every file the editor would open as text is searched in the encoding it would open it with, and
// replaced in it, mark and all; a file it would open as binary is passed over and counted; an
// empty one is examined. Small files are searched read whole, large ones as they are decoded.
TEST_F(ReplaceInFilesTest, EveryFileIsSearchedAndReplacedInTheEncodingTheEditorOpensItWith)
{
    const QString text = QStringLiteral("uno foo\n  dos ñ foo\n");
    const QString replaced = QStringLiteral("uno bár\n  dos ñ bár\n");
    struct Case {
        const char *name;
        const char *encoding; // none: the bytes as given
        QByteArray bytes;
        bool text;
    };
    const Case cases[] = {
        {"utf8.txt", "utf-8", {}, true},
        {"utf8-bom.txt", "utf-8-bom", {}, true},
        {"latin1.txt", "latin-1", {}, true},
        {"utf16le-bom.txt", "utf-16le", {}, true},
        {"utf16be-bom.txt", "utf-16be", {}, true},
        {"utf16le-guessed.txt", "utf-16le-nobom", {}, true},
        {"binary.dat", nullptr, QByteArray("foo\0bar foo\n", 12), false},
        {"empty.txt", nullptr, QByteArray(), false},
    };
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large" : "small");
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        // Enough lines ahead of the text for every encoding of it to pass the size read whole.
        const qint64 padLines = large ? FindInFiles::largeFileSize / 8 + 1 : 0;
        const QString pad = QString(QStringLiteral("xxxxxxx\n")).repeated(padLines);
        std::map<std::string, QByteArray> written;
        for (const Case &c : cases) {
            // A binary file's NUL comes first, where the open looks for it.
            const QByteArray bytes = c.encoding ? encoded(pad + text, c.encoding)
                                                : (c.bytes.isEmpty() ? QByteArray() : c.bytes + pad.toUtf8());
            write(QString::fromLatin1(c.name), bytes);
            written[c.name] = bytes;
        }

        search(QStringLiteral("foo"));
        std::set<QString> listed;
        for (const FileMatches &file : model.results()) {
            listed.insert(file.display);
            SCOPED_TRACE(file.display.toStdString());
            ASSERT_EQ(file.matches.size(), 2);
            EXPECT_EQ(file.matches[0].line, padLines);
            EXPECT_EQ(file.matches[0].column, 4);
            EXPECT_EQ(file.matches[0].text, QStringLiteral("uno foo"));
            EXPECT_EQ(file.matches[1].line, padLines + 1);
            EXPECT_EQ(file.matches[1].column, 8);
            EXPECT_EQ(file.matches[1].text, QStringLiteral("dos ñ foo"));
        }
        std::set<QString> expected;
        for (const Case &c : cases)
            if (c.text)
                expected.insert(QStringLiteral("proj/") + QString::fromLatin1(c.name));
        EXPECT_EQ(listed, expected);
        // Every file but the binary one examined, the binary one told.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^12 coincidencias en 6 archivos \\(7 revisados, \\d+\\.\\d s\\) · "
                                                      "1 archivo omitido \\(binario\\)$"))
                        .match(model.summary())
                        .hasMatch())
            << model.summary().toStdString();

        // A file is replaced read whole whatever its size: the small ones show it.
        if (large)
            continue;
        model.setReplacement(QStringLiteral("bár"));
        replaceAll();
        EXPECT_EQ(ws->toast(), QStringLiteral("Reemplazado en 6 archivos"));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const QByteArray now = read(QString::fromLatin1(c.name));
            if (c.encoding)
                EXPECT_EQ(now, encoded(pad + replaced, c.encoding));
            else
                EXPECT_EQ(now, written[c.name]);
        }
        // Searched again: nothing left but the binary file, still told.
        EXPECT_TRUE(model.results().isEmpty());
        EXPECT_TRUE(model.summary().endsWith(QStringLiteral(" · 1 archivo omitido (binario)"))) << model.summary().toStdString();
    }
}

// A file is searched and replaced when the open would take it, weighed on the text it makes:
// read as UTF-16, with its mark or without, up to twice the limit in bytes, read any other way up
// to the limit. What the open refuses is counted and said to be too large, whichever way the
// query is searched (a literal, which may skip decoding plain ASCII; an expression whose matches
// may hold a line feed); a file that grew past the limit after the search is left by the replace
// and told. Each file's verdict is the open's own.
TEST_F(ReplaceInFilesTest, FilesAreWeighedOnTheirTextAsTheOpenWeighsThem)
{
    const qint64 limit = 64;
    SafeFile::setDocumentLimit(limit);
    const auto restore = qScopeGuard([] { SafeFile::setDocumentLimit(SafeFile::maxDocumentSize); });
    struct Case {
        const char *name;
        const char *encoding;
        qsizetype units; // of text
        QChar fill;      // ahead of " foo\n"; none: no "foo" at all
        bool opens;
    };
    const Case cases[] = {
        {"utf16le-mark.txt", "utf-16le", 40, u'x', true},            // 82 bytes
        {"utf16be-mark-edge.txt", "utf-16be", 63, u'\u00f1', true},    // 128 bytes: twice the limit
        {"utf16le-mark-over.txt", "utf-16le", 64, u'x', false},      // 130 bytes
        {"utf16le-guessed-edge.txt", "utf-16le-nobom", 64, u'x', true},
        {"utf16be-guessed-over.txt", "utf-16be-nobom", 65, u'x', false},
        {"utf8-edge.txt", "utf-8", 64, u'x', true},
        {"utf8-over.txt", "utf-8", 65, u'x', false},
        {"latin1-over.txt", "latin-1", 65, u'\u00f1', false},         // no UTF-8: windows-1252
        {"ascii-without-over.txt", "utf-8", 100, QChar(), false},    // plain ASCII, no "foo"
        {"ascii-without.txt", "utf-8", 60, QChar(), true},
    };
    const auto textOf = [](const Case &c, const QString &word) {
        return c.fill.isNull() ? QString(c.units, u'x') : QString(c.units - 5, c.fill) + u' ' + word + u'\n';
    };
    std::set<QString> searched;
    int refused = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = textOf(c, QStringLiteral("foo"));
        ASSERT_EQ(text.size(), c.units);
        write(QString::fromLatin1(c.name), encoded(text, c.encoding));
        const DecodedFile opened = DecodedFile::read(root + u'/' + QString::fromLatin1(c.name), std::nullopt,
                                                     TextCodec::Settings::from(prefs));
        EXPECT_EQ(opened.file.ok(), c.opens);
        EXPECT_EQ(opened.file.status == SafeFile::ReadStatus::tooLarge, !c.opens);
        if (c.opens && !c.fill.isNull())
            searched.insert(QStringLiteral("proj/") + QString::fromLatin1(c.name));
        refused += c.opens ? 0 : 1;
    }
    const QString told = QStringLiteral(" · %1 archivos omitidos (más de 64 bytes, o de 128 bytes en UTF-16: demasiado "
                                        "grandes para abrirlos)").arg(refused);
    // Files read whole, and every file read as a large one is (a literal's plain ASCII tested in
    // slices, the rest decoded from pieces, as it is searched or whole).
    for (const qint64 wholeUpTo : {ReadSizes().searchWholeUpTo, qint64(0)}) {
        ReadSizes sizes;
        sizes.searchWholeUpTo = wholeUpTo;
        sizes.searchPiece = 7;
        ReadSizesForTesting tiny(sizes);
        for (const bool expression : {false, true}) {
            SCOPED_TRACE(testing::Message() << (expression ? "an expression" : "a literal") << ", read whole up to "
                                            << wholeUpTo);
            model.setUseRegex(expression);
            search(expression ? QStringLiteral("fo\\s*o") : QStringLiteral("foo"));
            EXPECT_EQ(shown(), searched);
            EXPECT_EQ(examined(), int(std::size(cases)) - refused);
            EXPECT_TRUE(model.summary().endsWith(told)) << model.summary().toStdString();
        }
    }

    model.setUseRegex(false);
    search(QStringLiteral("foo"));
    // Grown past the limit after the search: left as it is, and told.
    const Case grown{"utf8-edge.txt", "utf-8", 65, u'x', false};
    write(QString::fromLatin1(grown.name), encoded(textOf(grown, QStringLiteral("foo")), grown.encoding));
    model.setReplacement(QStringLiteral("bar"));
    replaceAll();
    EXPECT_EQ(ws->toast(), QStringLiteral("Reemplazado en %1 archivos; 1 sin cambiar").arg(searched.size() - 1));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Case &now = std::string_view(c.name) == grown.name ? grown : c;
        const bool replaced = now.opens && !now.fill.isNull();
        EXPECT_EQ(read(QString::fromLatin1(c.name)), encoded(textOf(now, replaced ? QStringLiteral("bar") : QStringLiteral("foo")), c.encoding));
    }
    EXPECT_EQ(errorLines(), QStringList{TestSupport::named(root + QStringLiteral("/utf8-edge.txt")) + QStringLiteral(": es demasiado grande para abrirlo")});
}

// A replacement acts on what the settings shown find: when the query, an option, a filter or
// the scope changed since the list was made, it searches again first and asks about what that
// search found, naming the files; a list made with the settings shown is not searched again.
TEST_F(ReplaceInFilesTest, AReplaceActsOnWhatTheSettingsShownFind)
{
    const std::map<QString, QByteArray> files = {
        {"index.php", "<p class=\"a\">"},
        {"sitio/pie.php", "<p class=\"b\"><p class=\"c\">"},
        {"viejo.html", "<p class=\"d\">"},
        {"otro.html", "<p id=\"e\">"},
    };
    const struct {
        const char *name;
        std::function<void()> change;
        std::set<QString> changed;
        QString title;
        bool searchedFirst;
    } cases[] = {
        {"nothing changed", [] {}, {"index.php", "sitio/pie.php", "viejo.html"}, "¿Reemplazar 4 coincidencias en 3 archivos?", false},
        {"«Incluir»", [&] { model.setInclude(QStringLiteral("*.php")); }, {"index.php", "sitio/pie.php"},
         "¿Reemplazar 3 coincidencias en 2 archivos?", true},
        {"«Excluir»", [&] { model.setExclude(QStringLiteral("*.php")); }, {"viejo.html"}, "¿Reemplazar 1 coincidencias en 1 archivos?", true},
        {"the query", [&] { model.setQuery(QStringLiteral("id=\"(\\w+)\"")); }, {"otro.html"},
         "¿Reemplazar 1 coincidencias en 1 archivos?", true},
        {"an option", [&] { model.setUseRegex(false); }, {}, "", true},
        {"the scope", [&] { model.setScope(SearchScope::openDocuments); }, {}, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &[name, bytes] : files)
            write(name, bytes);
        model.setInclude(QString());
        model.setExclude(FindInFiles::defaultExclude);
        model.setScope(SearchScope::project);
        model.setUseRegex(true);
        search(QStringLiteral("class=\"(\\w+)\""));
        ASSERT_EQ(shown(), (std::set<QString>{"proj/index.php", "proj/sitio/pie.php", "proj/viejo.html"}));
        c.change();
        model.setReplacement(QStringLiteral("x$0"));
        ScriptedAlerts alerts;
        alerts.answer(0);
        model.replaceAll();
        EXPECT_EQ(alerts.asked().size(), c.searchedFirst ? 0u : 1u) << "asked at once only about the list shown";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !model.running(); }));
        if (c.changed.empty()) {
            EXPECT_TRUE(alerts.asked().empty()) << "nothing found, nothing asked";
        } else {
            ASSERT_EQ(alerts.asked().size(), 1u);
            EXPECT_EQ(alerts.asked()[0].title, c.title);
            for (const QString &name : c.changed)
                EXPECT_TRUE(alerts.asked()[0].message.contains(LiteralText::isolatedLine(QStringLiteral("proj/") + name)))
                    << alerts.asked()[0].message.toStdString();
        }
        for (const auto &[name, bytes] : files) {
            QByteArray expected = bytes;
            if (c.changed.count(name))
                expected.replace("class=\"", "xclass=\"").replace(" id=\"", " xid=\"");
            EXPECT_EQ(read(name), expected) << name.toStdString();
        }
    }
}

// The question names the files only when they are few.
TEST_F(ReplaceInFilesTest, TheQuestionNamesAFewFilesOnly)
{
    for (const int count : {FindInFiles::namedFiles, FindInFiles::namedFiles + 1}) {
        SCOPED_TRACE(count);
        QDir(root).removeRecursively();
        for (int i = 0; i < count; ++i)
            write(QStringLiteral("f%1.txt").arg(i), "foo");
        search(QStringLiteral("foo"));
        model.setReplacement(QStringLiteral("foo"));
        replaceAll(1);
        EXPECT_EQ(asked.message.contains(LiteralText::isolatedLine(QStringLiteral("proj/f0.txt"))), count <= FindInFiles::namedFiles);
        EXPECT_TRUE(asked.message.endsWith(QStringLiteral("directamente en disco.")));
    }
}

TEST_F(ReplaceInFilesTest, ExpressionsReplaceEveryMatchNotOnlyTheListedOnes)
{
    QByteArray many;
    for (int i = 0; i < 2500; ++i)
        many += "12px\n";
    write("many.css", many);
    model.setUseRegex(true);
    search(QStringLiteral("(\\d+)px"));
    ASSERT_EQ(model.results().front().matches.size(), 2000); // listed
    ASSERT_EQ(model.totalMatches(), 2500);
    model.setReplacement(QStringLiteral("$1 px"));
    replaceAll();
    EXPECT_EQ(read("many.css"), QByteArray(many).replace("12px", "12 px"));
}

TEST_F(ReplaceInFilesTest, CancellingChangesNothing)
{
    write("a.txt", "foo");
    search(QStringLiteral("foo"));
    const QString summary = model.summary();
    const QUuid listed = model.results().front().id;
    model.setReplacement(QStringLiteral("x"));
    replaceAll(1);
    EXPECT_EQ(read("a.txt"), "foo");
    EXPECT_EQ(model.results().front().id, listed); // not searched again
    EXPECT_EQ(ws->toast(), std::nullopt);
}

// By bytes, without any decoding of names.
void writeAt(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path.toStdString();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

QByteArray readAt(const QByteArray &path)
{
    QByteArray out;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<missing>";
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(fd);
    return out;
}

std::set<QByteArray> namesIn(const QByteArray &folder)
{
    std::set<QByteArray> out;
    DIR *dir = ::opendir(folder.constData());
    while (const dirent *e = dir ? ::readdir(dir) : nullptr)
        if (e->d_name[0] != '.')
            out.insert(e->d_name);
    if (dir)
        ::closedir(dir);
    return out;
}

TEST_F(ReplaceInFilesTest, NamesThatAreNotUTF8KeepTheirBytesThroughOpeningReplacingAndSaving)
{
    // Two names a lossy decoding shows alike: an invalid byte, and the replacement character.
    const QByteArray folder = QFile::encodeName(root);
    const QByteArray invalid("malo\xff.txt"), replacement("malo\xef\xbf\xbd.txt");
    // Removed by bytes too: the temporary folder's own cleanup decodes names.
    struct Remove {
        QByteArray folder;
        ~Remove()
        {
            for (const QByteArray &name : namesIn(folder))
                ::unlink((folder + '/' + name).constData());
        }
    } remove{folder};
    writeAt(folder + '/' + invalid, "uno");
    writeAt(folder + '/' + replacement, "dos");

    search(QStringLiteral("uno"));
    ASSERT_EQ(model.results().size(), 1);
    EXPECT_EQ(PathBytes::toBytes(*model.results().front().url), folder + '/' + invalid);
    // On screen the byte shows escaped, so the two names never read alike.
    SearchResultsModel rows(model);
    EXPECT_EQ(rows.data(rows.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("proj/malo\\xFF.txt"));

    model.setReplacement(QStringLiteral("tres"));
    replaceAll();
    EXPECT_EQ(readAt(folder + '/' + invalid), "tres");
    EXPECT_EQ(readAt(folder + '/' + replacement), "dos");
    EXPECT_EQ(ws->toast(), QStringLiteral("Reemplazado en 1 archivos"));

    search(QStringLiteral("tres"));
    ASSERT_EQ(model.results().size(), 1);
    model.open(model.results().front(), std::nullopt);
    const auto doc = ws->activeDocument();
    ASSERT_TRUE(doc && doc->fileURL());
    EXPECT_EQ(doc->text(), QStringLiteral("tres"));
    doc->storage().replace(TextRange(0, 4), QStringLiteral("cuatro"));
    ASSERT_TRUE(ws->writeLocal(*doc, *doc->fileURL()));
    EXPECT_EQ(readAt(folder + '/' + invalid), "cuatro");
    EXPECT_EQ(readAt(folder + '/' + replacement), "dos");
    EXPECT_EQ(namesIn(folder), (std::set<QByteArray>{invalid, replacement}));
}

TEST_F(ReplaceInFilesTest, FilesTheUserMayNotWriteAreLeftAndListed)
{
    write("a.txt", "foo");
    write("locked.txt", "foo");
    search(QStringLiteral("foo"));
    // Root may write any file: the answer an ordinary user gets for a read-only one is given
    // here (the file operations' tests ask the file system as such a user).
    model.writeError = [](const QString &path) { return path.endsWith(QStringLiteral("/locked.txt")) ? EACCES : 0; };
    model.setReplacement(QStringLiteral("bar"));
    replaceAll();
    EXPECT_EQ(read("a.txt"), "bar");
    EXPECT_EQ(read("locked.txt"), "foo");
    EXPECT_EQ(ws->toast(), QStringLiteral("Reemplazado en 1 archivos; 1 sin cambiar"));
    EXPECT_EQ(errorLines(), QStringList{TestSupport::named(root + QStringLiteral("/locked.txt")) + QStringLiteral(": Permiso denegado.")});
}

// Each file left is one row that quotes its path on one literal line: a name holding a line
// break or a direction mark writes no row of its own, and a legitimate one shows as written.
TEST_F(ReplaceInFilesTest, EachFileLeftIsOneRowWithItsNameAsItIs)
{
    const QStringList names{"a.txt\n10:00:00 bien.txt: Permiso denegado.", "b.txt\rmal.txt", "c\u202Etxt.exe",
                            "Año del ñandú.txt", "שלום עולם.txt"};
    for (const QString &name : names)
        write(name, "foo");
    search(QStringLiteral("foo"));
    model.writeError = [](const QString &) { return EACCES; };
    model.setReplacement(QStringLiteral("bar"));
    replaceAll();
    QStringList expected;
    for (const QString &name : names)
        expected << TestSupport::named(root + u'/' + name) + QStringLiteral(": Permiso denegado.");
    QStringList errors = errorLines();
    errors.sort();
    expected.sort();
    EXPECT_EQ(errors, expected);
}

// A run killed halfway leaves its record in the data folder: the next start tells which files
// had changed, removes the record, and removes nothing the run did not make. A run that ends
// leaves no record.
TEST_F(ReplaceInFilesTest, ARunCutShortIsToldAtTheNextStartWithTheFilesItChanged)
{
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        write(name, "foo");
    const QString records = dir.filePath("data");
    model.recordFolder = [records] { return records; };
    search(QStringLiteral("foo"));
    // The record as it stands when the third file is about to be written: what a kill leaves.
    QString recordPath;
    QByteArray atKill;
    int files = 0;
    model.writeError = [&](const QString &) {
        const QStringList names = QDir(records).entryList(QDir::Files);
        if (++files == 3 && names.size() == 1) {
            recordPath = QDir(records).filePath(names[0]);
            QFile record(recordPath);
            if (record.open(QIODevice::ReadOnly))
                atKill = record.readAll();
        }
        return 0;
    };
    model.setReplacement(QStringLiteral("bar"));
    replaceAll();
    EXPECT_TRUE(QDir(records).entryList(QDir::Files).isEmpty()) << "the run ended";
    ASSERT_FALSE(atKill.isEmpty());
    QFile record(recordPath);
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write(atKill);
    record.close();
    write(".d.txt.zz-5", "mine"); // named like a temporary, made by no run

    ScriptedAlerts alerts;
    alerts.answer(0);
    model.tellInterruptedReplacements();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !alerts.asked().empty(); }));
    const Alerts::Request told = alerts.asked().front();
    EXPECT_EQ(told.title, QStringLiteral("Un reemplazo en archivos se interrumpió"));
    const QStringList lines = told.message.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << told.message.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:"));
    for (const QString &line : lines.mid(1)) {
        const QString path = line.mid(1, line.size() - 2); // quoted: between its isolate marks
        EXPECT_TRUE(line == TestSupport::named(path) && path.startsWith(root + QLatin1Char('/'))
                    && read(path.mid(root.size() + 1)) == "bar")
            << line.toStdString();
    }
    EXPECT_EQ(read(".d.txt.zz-5"), "mine");
    EXPECT_FALSE(QFile::exists(recordPath));
    // The output panel keeps the whole list.
    EXPECT_EQ(errorLines(), QStringList{QStringLiteral("Un reemplazo en archivos se interrumpió. Archivos ya cambiados:")}
                                + lines.mid(1));
}

TEST_F(ReplaceInFilesTest, NothingOutsideTheSearchedFoldersIsWritten)
{
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    QFile x(outside);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write("foo");
    x.close();
    write("a.txt", "foo");
    write(".hidden/h.txt", "foo");
    const auto link = [&](const QString &target, const char *at) {
        const QByteArray path = QFile::encodeName(root + '/' + QLatin1String(at));
        ::unlink(path.constData());
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), path.constData()), 0);
    };
    link(outside, "out.txt");
    link(QStringLiteral(".hidden/h.txt"), "late.txt");
    search(QStringLiteral("foo"));
    EXPECT_EQ(shown(), (std::set<QString>{"proj/a.txt", "proj/late.txt"}));

    // The listed link leads out of the folder by the time the replacement runs.
    link(outside, "late.txt");
    model.setReplacement(QStringLiteral("bar"));
    replaceAll();
    EXPECT_EQ(read("a.txt"), "bar");
    EXPECT_EQ(read(".hidden/h.txt"), "foo");
    QFile check(outside);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "foo");
    EXPECT_EQ(ws->toast(), QStringLiteral("Reemplazado en 1 archivos; 1 sin cambiar"));
    EXPECT_EQ(errorLines(), QStringList{TestSupport::named(root + QStringLiteral("/late.txt")) + QStringLiteral(": lleva fuera de las carpetas de la búsqueda")});
}

TEST_F(ReplaceInFilesTest, UntitledDocumentsChangeAndServerResultsAreOnlyCounted)
{
    auto untitled = open(QStringLiteral("foo"));
    model.setScope(SearchScope::openDocuments);
    search(QStringLiteral("foo"));
    QList<FileMatches> listed = model.results();
    ASSERT_EQ(listed.size(), 1);
    // A server result besides it (as the server search delivers them).
    model.setScope(SearchScope::server);
    model.runRemote = [&](const FindInFiles::RemoteSearch &s) {
        LineMatch m{QUuid::createUuid(), 0, 0, 3, QStringLiteral("foo"), 0};
        listed << FileMatches{QUuid::createUuid(), std::nullopt, RemoteRef{QUuid::createUuid(), "/x"}, "s:/x", {m, m}};
        model.deliverRemote(s.run, listed, 2);
    };
    search(QStringLiteral("foo"));
    model.setReplacement(QStringLiteral("bar"));
    replaceAll();
    EXPECT_EQ(asked.title, QStringLiteral("¿Reemplazar 3 coincidencias en 1 archivos?"));
    EXPECT_EQ(untitled->text(), QStringLiteral("bar"));
    EXPECT_EQ(ws->toast(), QStringLiteral("Reemplazado en 1 archivos"));
}

// Long open documents are searched and rewritten on workers while the window answers; the files
// on disk wait for them all. Each document's job may land, find its text typed into, be stopped,
// or wait for another job running on it.
TEST_F(ReplaceInFilesTest, LongOpenDocumentsAreReplacedOnWorkersBeforeTheFilesOnDisk)
{
    const qint64 units = DocumentJob::backgroundUnits;
    DocumentJob::backgroundUnits = 8;
    const auto restore = qScopeGuard([units] { DocumentJob::backgroundUnits = units; });
    const QString text = QStringLiteral("foo and foo, long enough for a worker");
    const QString replaced = QString(text).replace(QStringLiteral("foo"), QStringLiteral("bar"));
    write("disk.txt", "foo on disk");
    std::map<QString, std::shared_ptr<EditorDocument>> docs;
    for (const QString name : {"lands.txt", "typed.txt", "stopped.txt", "busy.txt"}) {
        write(name, text.toUtf8());
        docs[name] = open(text, DocOrigin::local(root + QLatin1Char('/') + name));
        docs[name]->setLastTextView(editor().textLink()); // as its tab's showing does, a turn later
    }
    search(QStringLiteral("foo"));
    ASSERT_EQ(model.results().size(), 5);

    // Another job holds busy.txt until the gate opens.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    const auto gate = std::make_shared<Gate>();
    DocumentJob::Job other;
    other.status = QStringLiteral("Ocupado");
    other.work = [gate](const TextSnapshot &, const DocumentJob::Stop &) -> DocumentJob::Landing {
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&] { return gate->open; });
        return {};
    };
    ASSERT_TRUE(DocumentJob::start(*docs["busy.txt"], std::move(other)));

    model.setReplacement(QStringLiteral("bar"));
    {
        ScriptedAlerts alerts;
        alerts.answer(0);
        model.replaceAll();
    }
    // Back at once: nothing landed, nothing written, the work shown.
    for (const auto &[name, doc] : docs)
        EXPECT_EQ(doc->text(), text) << name.toStdString();
    EXPECT_EQ(docs["lands.txt"]->status(), QStringLiteral("Reemplazando…"));
    EXPECT_EQ(docs["busy.txt"]->status(), QStringLiteral("Ocupado"));
    EXPECT_TRUE(model.running());
    EXPECT_EQ(model.summary(), QStringLiteral("Reemplazando…"));
    EXPECT_EQ(read("disk.txt"), "foo on disk");

    docs["typed.txt"]->storage().replace(TextRange(0, 0), QStringLiteral("x "));
    DocumentJob::stop(*docs["stopped.txt"]);
    {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
        gate->opened.notify_all();
    }
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !model.running(); }));

    for (const QString name : {"lands.txt", "busy.txt"}) {
        EXPECT_EQ(docs[name]->text(), replaced) << name.toStdString();
        EXPECT_EQ(docs[name]->undoManager().undoActionName(), QStringLiteral("Reemplazar en archivos")) << name.toStdString();
        EXPECT_EQ(docs[name]->status(), std::nullopt);
    }
    EXPECT_EQ(docs["typed.txt"]->text(), QStringLiteral("x ") + text);
    EXPECT_EQ(docs["stopped.txt"]->text(), text);
    EXPECT_EQ(read("disk.txt"), "bar on disk");
    EXPECT_EQ(ws->toast(), QStringLiteral("Reemplazado en 3 archivos; 2 sin cambiar"));
    QStringList errors = errorLines();
    errors.sort();
    EXPECT_EQ(errors, (QStringList{TestSupport::named(root + QStringLiteral("/stopped.txt")) + QStringLiteral(": se detuvo antes de terminar"),
                                   TestSupport::named(root + QStringLiteral("/typed.txt")) + QStringLiteral(": el documento cambió mientras se reemplazaba")}));
}

// A long open document's new text is written to a file as it is made and lands as it lies; when
// the disk refuses, it is made again in memory. Either way it is one step that undo takes back.
TEST_F(ReplaceInFilesTest, ALongOpenDocumentsNewTextLiesInAFile)
{
    const qint64 units = DocumentJob::backgroundUnits;
    DocumentJob::backgroundUnits = 8;
    StowedText::setThresholdForTesting(16);
    StowedText::setWriteForTesting(TestSupport::writeUnlessRefused);
    const auto restore = qScopeGuard([units] {
        DocumentJob::backgroundUnits = units;
        StowedText::drainForTesting();
        StowedText::setThresholdForTesting(0);
        StowedText::setWriteForTesting(nullptr);
        TestSupport::writesRefused = false;
    });
    const QString text = QStringLiteral("foo and foo, long enough for a file of its own\n").repeated(20);
    const QString replaced = QString(text).replace(QStringLiteral("foo"), QStringLiteral("bar"));
    write("long.txt", text.toUtf8());
    auto doc = open(text, DocOrigin::local(root + QStringLiteral("/long.txt")));
    doc->setLastTextView(editor().textLink());
    for (const bool refuses : {false, true}) {
        SCOPED_TRACE(refuses ? "the disk refusing" : "the disk taking it");
        search(QStringLiteral("foo"));
        TestSupport::writesRefused = refuses;
        model.setReplacement(QStringLiteral("bar"));
        replaceAll();
        EXPECT_EQ(doc->text(), replaced);
        EXPECT_EQ(StowedText::isStowed(doc->storage().content()), !refuses);
        EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Reemplazar en archivos"));
        doc->undoManager().undo();
        EXPECT_EQ(doc->text(), text);
        TestSupport::writesRefused = false;
    }
}

// ---- Opening results

// The delayed selection of an opened match is pending when the window closes: its workspace and
// the search that scheduled it may go first, and the step must then do nothing.
TEST_F(SearchTest, AClosedWorkspaceEndsAPendingSelection)
{
    write("f.txt", "zero\none foo\n");
    const FileMatches file{QUuid::createUuid(), root + "/f.txt", std::nullopt, "proj/f.txt", {}};
    const LineMatch match{QUuid::createUuid(), 1, 4, 3, {}, 0};
    auto gone = std::make_unique<FindInFiles>(*ws, prefs);
    model.open(file, match); // this search outlives the workspace
    gone->open(file, match);  // this one goes with it
    ws->editorView(ws->activeDocument(), ws->activePane());
    // Timers of equal kind fire in the order they end: once this one has, so has each selection.
    bool later = false;
    QTimer::singleShot(200, [&later] { later = true; });
    gone.reset();
    ws.reset();
    EXPECT_TRUE(TestSupport::waitUntil([&later] { return later; }));
}


class OpenResultTest : public SearchTest
{
protected:
    OpenResultTest()
    {
        model.scheduleAfter = [this](int ms, std::function<void()> work) {
            delays.push_back(ms);
            later.push_back(std::move(work));
        };
    }
    void runLater()
    {
        for (auto &work : std::exchange(later, {}))
            work();
    }
    std::vector<int> delays;
    std::vector<std::function<void()>> later;
};

TEST_F(OpenResultTest, ALocalMatchIsSelectedAfterTheCaretReachesItsLine)
{
    QByteArray text;
    for (int i = 0; i < 8; ++i)
        text += "line " + QByteArray::number(i) + " with words\n";
    write("f.txt", text);
    const FileMatches file{QUuid::createUuid(), root + "/f.txt", std::nullopt, "proj/f.txt", {}};
    const LineMatch match{QUuid::createUuid(), 5, 3, 4, {}, 0};
    model.open(file, match);
    auto doc = ws->activeDocument();
    ASSERT_TRUE(doc);
    ws->editorView(doc, ws->activePane());
    TestSupport::flushEvents();
    EXPECT_EQ(editor().wentTo, (std::vector<std::pair<qint64, qint64>>{{5, 3}}));
    EXPECT_EQ(delays, std::vector<int>{50});
    runLater();
    EXPECT_EQ(editor().selectedRange(), TextRange(doc->lines().start(5) + 3, 4));

    // Without a match the file opens and nothing moves.
    model.open(file, std::nullopt);
    TestSupport::flushEvents();
    EXPECT_TRUE(later.empty());
    EXPECT_EQ(editor().wentTo.size(), 1u);
}

TEST_F(OpenResultTest, ARefusedFileSelectsNothingInAnotherEditor)
{
    open(QStringLiteral("another document"));
    editor().setSelectedRange(TextRange(0, 0));
    ScriptedAlerts alerts;
    alerts.answer(0);
    model.open({QUuid::createUuid(), root + "/missing.txt", std::nullopt, "proj/missing.txt", {}},
               LineMatch{QUuid::createUuid(), 0, 2, 3, {}, 0});
    EXPECT_EQ(alerts.remaining(), 0); // the workspace reported the refusal
    runLater();
    EXPECT_EQ(editor().selectedRange(), TextRange(0, 0));

    // Another document made active before the delay ends is not touched either.
    write("g.txt", "some text here");
    model.open({QUuid::createUuid(), root + "/g.txt", std::nullopt, "proj/g.txt", {}}, LineMatch{QUuid::createUuid(), 0, 2, 3, {}, 0});
    ws->activate(ws->documents().front());
    runLater();
    EXPECT_EQ(editor().selectedRange(), TextRange(0, 0));
}

TEST_F(OpenResultTest, AnUntitledResultActivatesItsDocument)
{
    auto first = open(QStringLiteral("a\nb\nc"));
    open(QStringLiteral("other"));
    const FileMatches file{QUuid::createUuid(), std::nullopt, std::nullopt, first->pathDescription(), {}};
    model.open(file, LineMatch{QUuid::createUuid(), 2, 1, 0, {}, 0});
    EXPECT_EQ(ws->activeDocument(), first);
    TestSupport::flushEvents();
    EXPECT_EQ(editor().wentTo, (std::vector<std::pair<qint64, qint64>>{{2, 1}}));

    // Closed meanwhile: nothing happens.
    ws->close(first, nullptr, true);
    const auto active = ws->activeDocument();
    model.open(file, std::nullopt);
    EXPECT_EQ(ws->activeDocument(), active);
}

}

// ---- The record of a replacement on disk: gone when the run ends; left by a run cut short, it
// names the files changed and the temporaries to remove, and nothing else is removed.

namespace {

class ReplaceRecordTest : public ::testing::Test
{
protected:
    QString records() const { return dir.filePath("data"); }
    QString make(const QString &name, const QByteArray &bytes = "x")
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A run's record as it stood at the moment it was killed: what `write` put in it, left
    // behind after the run itself ended. `tail` is added as the kill may have cut a line.
    void leaveRecordOf(const std::function<void(ReplaceRecord &)> &write, const QByteArray &tail = {})
    {
        QByteArray bytes;
        QString path;
        {
            ReplaceRecord record(records());
            ASSERT_FALSE(record.path().isEmpty());
            path = record.path();
            write(record);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
        }
        ASSERT_FALSE(QFile::exists(path)) << "a run that ends leaves no record";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes + tail);
    }

    QTemporaryDir dir;
};

}

TEST_F(ReplaceRecordTest, ARunCutShortTellsItsFilesAndLeavesOnlyWhatItDidNotMake)
{
    const QString left = make(".a.txt.zz-k2j4");    // the temporary being written at the kill
    const QString lookalike = make(".b.txt.zz-old"); // the user's, named like one: never recorded
    const QString folder = dir.filePath("folder.zz-1");
    QDir().mkpath(folder);                             // recorded, but a folder now
    const QString link = dir.filePath(".c.txt.zz-9");
    ASSERT_EQ(::symlink(QFile::encodeName(lookalike).constData(), QFile::encodeName(link).constData()), 0);
    const QByteArray notUtf8 = QFile::encodeName(dir.path()) + "/caf\xE9.txt";

    leaveRecordOf([&](ReplaceRecord &record) {
        record.temporaryMade(QFile::encodeName(dir.filePath(".done.txt.zz-abc"))); // renamed since
        record.replaced(dir.filePath("done.txt"));
        record.replaced(QString::fromUtf8(notUtf8)); // as the walk names it
        record.temporaryMade(QFile::encodeName(folder));
        record.temporaryMade(QFile::encodeName(link));
        record.temporaryMade(QFile::encodeName(left));
    }, "w L3dvcmsvY3V0");

    const std::vector<ReplaceRecord::Interrupted> runs = ReplaceRecord::recover(records());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].replaced, (QStringList{dir.filePath("done.txt"), QString::fromUtf8(notUtf8)}))
        << "the line the kill cut is not read";
    EXPECT_EQ(runs[0].temporariesRemoved, 1);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(lookalike));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QDir(records()).isEmpty()) << "the record goes once read";
    EXPECT_TRUE(ReplaceRecord::recover(records()).empty()) << "told once";
}

TEST_F(ReplaceRecordTest, EveryRunCutShortIsToldOldestFirst)
{
    leaveRecordOf([&](ReplaceRecord &record) { record.replaced("/p/first.txt"); });
    const QString first = QDir(records()).entryList(QDir::Files).value(0);
    struct utimbuf old {1000000000, 1000000000};
    ::utime(QFile::encodeName(QDir(records()).filePath(first)).constData(), &old);
    leaveRecordOf([&](ReplaceRecord &) {}); // killed before any file was done
    const auto runs = ReplaceRecord::recover(records());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].replaced, QStringList{"/p/first.txt"});
    EXPECT_TRUE(runs[1].replaced.isEmpty());
}
