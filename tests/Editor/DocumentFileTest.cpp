#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "DocumentTestSupport.h"
#include "Editor/DecodedFile.h"
#include "Platform/SerialQueue.h"
#include "Platform/DirectoryWatcher.h"
#include "Editor/TrimBeforeSave.h"
#include "Platform/Localization.h"
#include "Syntax/LineIndex.h"
#include "Text/StowedText.h"
#include "support/LongJobs.h"
#include "support/Unprivileged.h"

using namespace DocTest;

namespace {

// `size` bytes of `fill` in lines of 64.
QByteArray linesOf(qint64 size, char fill)
{
    QByteArray bytes(size, fill);
    for (qint64 i = 63; i < size; i += 64)
        bytes[i] = '\n';
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes, bool append = false)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate)));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// Modification times move in clock ticks: wait one out before changing a file behind the
// document's back, so that the change shows in the date.
void nextTick()
{
    settle(30);
}

// A temporary folder anyone may enter (the unprivileged child must reach into it).
struct Folder {
    Folder() { ::chmod(QFile::encodeName(dir.path()).constData(), 0755); }
    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    QTemporaryDir dir;
};

// A document opened from a file, as opening does: text decoded, file watched.
std::unique_ptr<EditorDocument> openDocument(const QString &path)
{
    const DecodedText decoded = TextCodec::decode(readFile(path));
    auto doc = makeDocument(decoded.text, DocOrigin::local(path), Languages::plain(), decoded.encoding, decoded.lineEnding);
    doc->startWatching();
    return doc;
}

}

TEST(DocumentFile, WritesLineEndingEncodingAndMarkAndReadsThemBack)
{
    PreferencesGuard guard;
    Preferences::shared().set_finalNewlineOnSave(false);
    Preferences::shared().set_trimTrailingOnSave(false);
    struct Case {
        const char *encoding;
        LineEnding ending;
        QByteArray bytes;
    };
    const QString text = QStringLiteral("uno\ndós\n");
    const Case cases[] = {
        {"utf-8", LineEnding::lf, QByteArray("uno\nd\xc3\xb3s\n")},
        {"utf-8", LineEnding::crlf, QByteArray("uno\r\nd\xc3\xb3s\r\n")},
        {"utf-8", LineEnding::cr, QByteArray("uno\rd\xc3\xb3s\r")},
        {"utf-8-bom", LineEnding::lf, QByteArray("\xef\xbb\xbfuno\nd\xc3\xb3s\n")},
        {"utf-8-bom", LineEnding::crlf, QByteArray("\xef\xbb\xbfuno\r\nd\xc3\xb3s\r\n")},
        {"windows-1252", LineEnding::crlf, QByteArray("uno\r\nd\xf3s\r\n")},
        {"utf-16le", LineEnding::cr, QByteArray("\xff\xfeu\0n\0o\0\r\0d\0\xf3\0s\0\r\0", 18)},
        {"utf-16be", LineEnding::crlf, QByteArray("\xfe\xff\0u\0n\0o\0\r\0\n\0d\0\xf3\0s\0\r\0\n", 22)},
    };
    Folder folder;
    for (const Case &c : cases) {
        const TextEncodingOption option = TextEncodingOption::byID(QString::fromLatin1(c.encoding));
        SCOPED_TRACE(qPrintable(option.id + " " + LineEndings::rawValue(c.ending)));
        const QString path = folder.path(QStringLiteral("round-trip.txt"));
        auto doc = makeDocument(text, DocOrigin::untitled(), Languages::plain(), option, c.ending);
        doc->writeLocal(path, false);
        EXPECT_EQ(readFile(path), c.bytes);
        EXPECT_EQ(doc->text(), text); // memory keeps its line feeds
        EXPECT_EQ(doc->origin(), DocOrigin::local(path));

        auto back = makeDocument(QString(), DocOrigin::local(path));
        back->reloadFromDisk(option);
        EXPECT_EQ(back->text(), text);
        EXPECT_EQ(back->encoding(), option);
        EXPECT_EQ(back->lineEnding(), c.ending);
        // Guessing finds the marked encodings by themselves.
        if (option.bom) {
            auto guessed = makeDocument(QString(), DocOrigin::local(path));
            guessed->reloadFromDisk();
            EXPECT_EQ(guessed->encoding(), option);
            EXPECT_EQ(guessed->text(), text);
        }
    }
}

TEST(DocumentFile, TrimmingIsOneUndoableStepAndHappensOnce)
{
    PreferencesGuard guard;
    Preferences::shared().set_trimTrailingOnSave(true);
    Preferences::shared().set_finalNewlineOnSave(false);
    Folder folder;
    const QString path = folder.path(QStringLiteral("trim.txt"));
    auto doc = makeDocument(QStringLiteral("a  \nb\t\nc"));
    View v(*doc);
    v.view.setSelectedRange(TextRange(7, 1)); // "c"
    const int steps = doc->undoManager().undoCount();
    doc->writeLocal(path, false);
    EXPECT_EQ(readFile(path), QByteArray("a\nb\nc"));
    EXPECT_EQ(doc->text(), QStringLiteral("a\nb\nc"));
    // Only the blanks went: the selection follows its text.
    EXPECT_EQ(v.view.selectedRange(), TextRange(4, 1));
    EXPECT_EQ(doc->undoManager().undoCount(), steps + 1);
    EXPECT_EQ(doc->undoManager().undoActionName(), L("Quitar espacios finales"));
    doc->writeLocal(path, false);
    EXPECT_EQ(doc->undoManager().undoCount(), steps + 1);
    doc->undoManager().undo();
    EXPECT_EQ(doc->text(), QStringLiteral("a  \nb\t\nc"));
}

// A long text's blanks are found on a worker while the window stays free; the save the user
// asked for happens once they are removed (one step), whatever happens meanwhile: an edit (the
// save trims the text as it stands), a close or quit that cannot wait (it saves at once). A stop
// or a document gone saves nothing.
TEST(DocumentFile, ALongTextIsTrimmedOnAWorkerThenSaved)
{
    PreferencesGuard guard;
    Preferences::shared().set_trimTrailingOnSave(true);
    Preferences::shared().set_finalNewlineOnSave(false);
    TestSupport::JobsOnWorkers onWorkers;
    enum class Meanwhile { nothing, edit, stop, finishNow, close };
    struct Case {
        const char *what;
        Meanwhile meanwhile;
        QByteArray saved; // "" when nothing is written
        QString text;     // the document's text after
        TextRange selected = TextRange(4, 1); // "c" after
    };
    const Case cases[] = {
        {"nothing", Meanwhile::nothing, "a\nb\nc", "a\nb\nc"},
        {"an edit", Meanwhile::edit, " x\na\nb\nc", " x\na\nb\nc", TextRange(7, 1)},
        {"a stop", Meanwhile::stop, "", "a  \nb\t\nc"},
        {"a close or quit", Meanwhile::finishNow, "a\nb\nc", "a\nb\nc"},
        {"the document closed", Meanwhile::close, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        const QString path = folder.path(QStringLiteral("trim.txt"));
        auto doc = makeDocument(QStringLiteral("a  \nb\t\nc"));
        auto v = std::make_unique<View>(*doc);
        v->view.setSelectedRange(TextRange(7, 1)); // "c"
        const int steps = doc->undoManager().undoCount();
        int saves = 0;
        const QPointer<EditorDocument> weak(doc.get());
        ASSERT_TRUE(TrimBeforeSave::start(*doc, [&, weak] {
            ++saves;
            ASSERT_TRUE(weak);
            weak->writeLocal(path, false);
        }));
        EXPECT_TRUE(TrimBeforeSave::isPending(*doc));
        EXPECT_EQ(doc->status(), L("Quitando espacios finales…"));
        EXPECT_TRUE(doc->canStopStatus());
        // One job at a time: a second save waits for nothing and is the caller's to do.
        EXPECT_FALSE(TrimBeforeSave::start(*doc, [] {}));
        switch (c.meanwhile) {
        case Meanwhile::nothing: break;
        case Meanwhile::edit: doc->storage().replace(TextRange(0, 0), QStringLiteral(" x \n")); break;
        case Meanwhile::stop: doc->stopStatus(); break;
        case Meanwhile::finishNow:
            TrimBeforeSave::finish(*doc);
            EXPECT_EQ(saves, 1);
            EXPECT_EQ(readFile(path), c.saved);
            break;
        case Meanwhile::close:
            v.reset();
            doc.reset();
            break;
        }
        if (c.meanwhile == Meanwhile::stop || c.meanwhile == Meanwhile::finishNow) {
            EXPECT_FALSE(TrimBeforeSave::isPending(*doc));
        }
        ASSERT_TRUE(waitUntil([&] { return !doc || (!TrimBeforeSave::isPending(*doc) && !doc->statusBusy()); }));
        flushEvents(); // a landing after a stop or a finished save would come now
        EXPECT_EQ(saves, c.saved.isEmpty() ? 0 : 1);
        EXPECT_EQ(QFile::exists(path) ? readFile(path) : QByteArray(), c.saved);
        if (!doc)
            continue;
        EXPECT_EQ(doc->text(), c.text);
        EXPECT_EQ(doc->status(), std::nullopt);
        if (c.saved.isEmpty())
            continue;
        EXPECT_FALSE(doc->isDirty());
        // One step, the selection following its text; nothing more to trim on the next save.
        EXPECT_EQ(doc->undoManager().undoCount(), steps + (c.meanwhile == Meanwhile::edit ? 2 : 1));
        EXPECT_EQ(doc->undoManager().undoActionName(), L("Quitar espacios finales"));
        EXPECT_EQ(v->view.selectedRange(), c.selected);
        EXPECT_FALSE(TrimBeforeSave::start(*doc, [] {}));
        doc->undoManager().undo();
        EXPECT_EQ(doc->text(), c.meanwhile == Meanwhile::edit ? QStringLiteral(" x \na  \nb\t\nc") : QStringLiteral("a  \nb\t\nc"));
    }
}

TEST(DocumentFile, TrimmingFindsBlanksAtLineEndsAcrossPieceBorders)
{
    PreferencesGuard guard;
    Preferences::shared().set_trimTrailingOnSave(true);
    Preferences::shared().set_finalNewlineOnSave(false);
    // Each text is made of pieces by one insertion, so a blank and the line feed after it (or
    // the text's end) can lie in different pieces.
    const struct {
        const char *text;
        qint64 at;
        const char *inserted;
        QByteArray saved;
    } cases[] = {
        {"x\ny", 1, " ", "x\ny"},        // a blank piece, the line feed opening the next
        {"x\ny", 3, "\t", "x\ny"},       // a blank piece ending the text
        {"a \nc", 2, "b", "a b\nc"},     // no blank before the line feed
        {"a ", 2, "\nc", "a\nc"},        // the line feed opening an inserted piece
        {"a b", 3, "\nc", "a b\nc"},     // a blank inside a line only
        {"a\n", 2, " x", "a\n x"},       // a blank after a line feed
    };
    Folder folder;
    const QString path = folder.path(QStringLiteral("pieces.txt"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saved.toStdString());
        auto doc = makeDocument(QString::fromUtf8(c.text));
        doc->storage().replace(TextRange(c.at, 0), QString::fromUtf8(c.inserted));
        ASSERT_GT(doc->storage().content().pieceCount(), 1);
        const QString before = doc->text();
        doc->writeLocal(path, false);
        EXPECT_EQ(readFile(path), c.saved);
        EXPECT_EQ(doc->text().toUtf8(), c.saved);
        if (before.toUtf8() == c.saved) {
            EXPECT_GT(doc->storage().content().pieceCount(), 1); // left as it was
        }
    }
}

TEST(DocumentFile, FinalNewline)
{
    PreferencesGuard guard;
    Preferences::shared().set_finalNewlineOnSave(true);
    Preferences::shared().set_trimTrailingOnSave(false);
    struct Case {
        const char *what;
        QString text;
        const char *encoding;
        bool view;
        QByteArray bytes;
        QString textAfter;
    };
    const Case cases[] = {
        {"empty", QString(), "utf-8", true, QByteArray(), QString()},
        {"empty with a mark", QString(), "utf-8-bom", true, QByteArray("\xef\xbb\xbf"), QString()},
        {"already ends in a line feed", QStringLiteral("x\n"), "utf-8", true, QByteArray("x\n"), QStringLiteral("x\n")},
        {"through the view", QStringLiteral("x"), "utf-8", true, QByteArray("x\n"), QStringLiteral("x\n")},
        {"without a view", QStringLiteral("x"), "utf-8", false, QByteArray("x\n"), QStringLiteral("x")},
    };
    Folder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.path(QStringLiteral("final.txt"));
        auto doc = makeDocument(c.text, DocOrigin::untitled(), Languages::plain(),
                                TextEncodingOption::byID(QString::fromLatin1(c.encoding)));
        std::unique_ptr<View> v;
        if (c.view)
            v = std::make_unique<View>(*doc);
        doc->writeLocal(path, false);
        EXPECT_EQ(readFile(path), c.bytes);
        EXPECT_EQ(doc->text(), c.textAfter);
        if (c.textAfter != c.text) {
            // An undoable edit, and the document counts as saved with it.
            EXPECT_TRUE(doc->undoManager().canUndo());
            EXPECT_EQ(doc->changeCount(), doc->savedChangeCount());
        }
    }
}

TEST(DocumentFile, LossyEncodingIsRefusedBeforeAnythingIsWritten)
{
    PreferencesGuard guard;
    Preferences::shared().set_finalNewlineOnSave(true);
    Folder folder;
    const QString path = folder.path(QStringLiteral("latin.txt"));
    writeFile(path, "old\n");
    auto doc = openDocument(path);
    View v(*doc);
    const auto date = doc->fileModificationDate();
    doc->setEncoding(TextEncodingOption::byID(QStringLiteral("iso-8859-1")));
    doc->replaceAllPreservingUndo(QStringLiteral("ĉu"), QStringLiteral("Pegar"));

    try {
        doc->writeLocal(path, false);
        FAIL() << "no error";
    } catch (const TextCodec::EncodeError &e) {
        EXPECT_EQ(e.name(), doc->encoding().name);
    }
    EXPECT_EQ(readFile(path), QByteArray("old\n"));
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("latin.txt")});
    EXPECT_EQ(EditorDocument::modificationDate(path), date);
    EXPECT_TRUE(doc->isWatching());
    EXPECT_EQ(doc->text(), QStringLiteral("ĉu\n")); // the final newline stays
    EXPECT_NE(doc->changeCount(), doc->savedChangeCount());

    doc->writeLocal(path, true);
    EXPECT_EQ(readFile(path), QByteArray("?u\n"));
    EXPECT_EQ(doc->changeCount(), doc->savedChangeCount());
}

TEST(DocumentFile, OverwritingKeepsModeAndOwner)
{
    const mode_t modes[] = {0755, 0600, 0640, 0444, 02775};
    Folder folder;
    for (const mode_t mode : modes) {
        SCOPED_TRACE(mode);
        const QString path = folder.path(QStringLiteral("kept"));
        QFile::remove(path);
        writeFile(path, "old");
        // As root the file belongs to someone else, which only root can keep.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), TestSupport::nobodyID, TestSupport::nobodyID), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0); // after chown, which drops set-id bits
        struct stat before;
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);

        auto doc = makeDocument(QStringLiteral("new"), DocOrigin::local(path));
        doc->writeLocal(path, false);
        EXPECT_EQ(readFile(path), QByteArray("new"));
        struct stat after;
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino); // replaced, not rewritten in place
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
    }
    // No temporary file is left behind.
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("kept")});

    // A name as long as names may be still has room for the temporary file beside it.
    const QString longest = folder.path(QString(255, QLatin1Char('n')));
    writeFile(longest, "old");
    makeDocument(QStringLiteral("new"))->writeLocal(longest, false);
    EXPECT_EQ(readFile(longest), QByteArray("new"));

    // A new file gets the usual mode of new files.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const QString fresh = folder.path(QStringLiteral("fresh"));
    makeDocument(QStringLiteral("x"))->writeLocal(fresh, false);
    EXPECT_EQ(modeOf(fresh), 0666 & ~mask);
}

TEST(DocumentFile, WriteFailureLeavesFileAndDocumentAsTheyWere)
{
    // The folder refuses new entries and the file refuses writes: neither a temporary file nor
    // a write in place can be made. Run as an ordinary user, since root would be let through.
    Folder folder;
    const QString locked = folder.path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString path = locked + QStringLiteral("/f.txt");
    writeFile(path, "old");
    ::chmod(QFile::encodeName(path).constData(), 0644);
    ::chmod(QFile::encodeName(locked).constData(), 0555);

    const QString report = TestSupport::runUnprivileged([path] {
        auto doc = makeDocument(QStringLiteral("old"), DocOrigin::local(path));
        doc->startWatching();
        doc->storage().replace(TextRange(0, 3), QStringLiteral("new"));
        QString code = QStringLiteral("none");
        try {
            doc->writeLocal(path, false);
        } catch (const std::system_error &e) {
            code = QString::number(e.code().value());
        }
        return QStringLiteral("%1 unsaved=%2 watching=%3 origin=%4")
            .arg(code)
            .arg(doc->changeCount() != doc->savedChangeCount())
            .arg(doc->isWatching())
            .arg(doc->origin() == DocOrigin::local(path));
    });
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    EXPECT_EQ(report, QStringLiteral("%1 unsaved=1 watching=1 origin=1").arg(EACCES));
    EXPECT_EQ(readFile(path), QByteArray("old"));
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.txt")});
}

TEST(DocumentFile, WritingThroughALinkWritesItsTargetAndKeepsTheLink)
{
    struct Case {
        const char *what;
        QString link;    // relative to the folder
        QString points;  // what the link holds
        QString target;  // the file finally written, relative to the folder
        bool targetExists;
    };
    const Case cases[] = {
        {"absolute", QStringLiteral("a/link"), QStringLiteral("@/b/file"), QStringLiteral("b/file"), true},
        {"relative", QStringLiteral("a/link"), QStringLiteral("../b/file"), QStringLiteral("b/file"), true},
        {"chain", QStringLiteral("a/link"), QStringLiteral("link2"), QStringLiteral("b/file"), true},
        {"dangling", QStringLiteral("a/link"), QStringLiteral("../b/missing"), QStringLiteral("b/missing"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        QDir(folder.dir.path()).mkpath(QStringLiteral("a"));
        QDir(folder.dir.path()).mkpath(QStringLiteral("b"));
        const QString target = folder.path(c.target);
        if (c.targetExists) {
            writeFile(target, "old");
            ::chmod(QFile::encodeName(target).constData(), 0600);
        }
        QString points = c.points;
        points.replace(QLatin1Char('@'), folder.dir.path());
        const QString link = folder.path(c.link);
        ASSERT_EQ(::symlink(QFile::encodeName(points).constData(), QFile::encodeName(link).constData()), 0);
        if (points == QLatin1String("link2")) {
            ASSERT_EQ(::symlink("../b/file", QFile::encodeName(folder.path(QStringLiteral("a/link2"))).constData()), 0);
        }

        auto doc = makeDocument(QStringLiteral("new"), DocOrigin::local(link));
        doc->writeLocal(link, false);
        char held[4096];
        const ssize_t n = ::readlink(QFile::encodeName(link).constData(), held, sizeof held);
        ASSERT_GT(n, 0) << "the link is gone";
        EXPECT_EQ(QFile::decodeName(QByteArray(held, n)), points);
        EXPECT_EQ(readFile(target), QByteArray("new"));
        if (c.targetExists) {
            EXPECT_EQ(modeOf(target), 0600u);
        }
        EXPECT_EQ(doc->origin(), DocOrigin::local(link));
        EXPECT_TRUE(doc->isWatching());
    }
}

TEST(DocumentFile, SavingUnderANewNameMovesTheDocumentAndItsWatch)
{
    Folder folder;
    const QString first = folder.path(QStringLiteral("first.txt"));
    const QString second = folder.path(QStringLiteral("second.txt"));
    writeFile(first, "one");
    auto doc = openDocument(first);
    doc->storage().replace(TextRange(3, 0), QStringLiteral(" two"));
    flushEvents();
    doc->writeLocal(second, false);
    flushEvents();
    EXPECT_EQ(doc->origin(), DocOrigin::local(second));
    EXPECT_FALSE(doc->isDirty());
    EXPECT_EQ(doc->title(), QStringLiteral("second.txt"));

    nextTick();
    writeFile(first, "changed behind our back");
    writeFile(second, "\nmore", true);
    // Had the old file still been watched, its change would have come first.
    ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("one two\nmore"); }));
    EXPECT_FALSE(doc->externalChange());
}

TEST(DocumentFile, OurOwnSaveIsNoOutsideChange)
{
    Folder folder;
    const QString path = folder.path(QStringLiteral("own.txt"));
    writeFile(path, "a");
    auto doc = openDocument(path);
    doc->storage().replace(TextRange(1, 0), QStringLiteral("b"));
    flushEvents();
    const int steps = doc->undoManager().undoCount();
    doc->writeLocal(path, false);
    settle(150);
    EXPECT_FALSE(doc->externalChange());
    EXPECT_EQ(doc->undoManager().undoCount(), steps);
    EXPECT_TRUE(doc->isWatching());
}

TEST(DocumentFile, OutsideChangesReloadACleanDocumentAndFlagTheOthers)
{
    PreferencesGuard guard;
    struct Case {
        const char *what;
        bool edited;
        bool reloadPreference;
        bool touchOnly;
        bool reloads;
    };
    const Case cases[] = {
        {"clean, appended", false, true, false, true},
        {"clean, touched", false, true, true, true},
        {"unsaved changes", true, true, false, false},
        {"preference off", false, false, false, false},
        {"preference off, touched", false, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Preferences::shared().set_reloadChangedFiles(c.reloadPreference);
        Folder folder;
        const QString path = folder.path(QStringLiteral("watched.txt"));
        writeFile(path, "0123456789");
        auto doc = openDocument(path);
        View v(*doc);
        v.view.setSelectedRange(TextRange(4, 0));
        if (c.edited) {
            v.view.insertText(QStringLiteral("x"));
            flushEvents();
        }
        const QString before = doc->text();
        const int steps = doc->undoManager().undoCount();

        nextTick();
        if (c.touchOnly)
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0), 0);
        else
            writeFile(path, "abc", true);
        const QString onDisk = QString::fromUtf8(readFile(path));
        ASSERT_TRUE(waitUntil([&] { return doc->externalChange() || doc->undoManager().undoCount() != steps; }));
        flushEvents();

        if (c.reloads) {
            EXPECT_EQ(doc->text(), onDisk);
            EXPECT_FALSE(doc->externalChange());
            EXPECT_FALSE(doc->isDirty());
            EXPECT_EQ(doc->fileModificationDate(), EditorDocument::modificationDate(path));
            EXPECT_EQ(v.view.selectedRange(), TextRange(4, 0)); // the caret stays
            EXPECT_EQ(doc->undoManager().undoActionName(), L("Recargar"));
            doc->undoManager().undo();
            EXPECT_EQ(doc->text(), before);
        } else {
            EXPECT_EQ(doc->text(), before);
            EXPECT_TRUE(doc->externalChange());
            // The baseline stays: a later change raises the flag again after it is cleared.
            doc->setExternalChange(false);
            nextTick();
            writeFile(path, "d", true);
            ASSERT_TRUE(waitUntil([&] { return doc->externalChange(); }));
        }
    }
}

TEST(DocumentFile, ReloadKeepsTheCaretWithinTheNewText)
{
    Folder folder;
    const QString path = folder.path(QStringLiteral("shrinks.txt"));
    writeFile(path, "a long first version");
    auto doc = openDocument(path);
    View v(*doc);
    v.view.setSelectedRange(TextRange(15, 3));
    writeFile(path, "short");
    doc->reloadFromDisk();
    EXPECT_EQ(doc->text(), QStringLiteral("short"));
    EXPECT_EQ(v.view.selectedRange(), TextRange(5, 0));

    // A forced encoding decodes with it, and the document takes it.
    writeFile(path, "d\xf3s\r\n");
    doc->reloadFromDisk(TextEncodingOption::byID(QStringLiteral("windows-1252")));
    EXPECT_EQ(doc->text(), QStringLiteral("dós\n"));
    EXPECT_EQ(doc->encoding().id, QStringLiteral("windows-1252"));
    EXPECT_EQ(doc->lineEnding(), LineEnding::crlf);

    // Without a view the reload replaces the text directly.
    doc->setLastTextView(nullptr);
    writeFile(path, "plain");
    doc->reloadFromDisk();
    EXPECT_EQ(doc->text(), QStringLiteral("plain"));
    EXPECT_FALSE(doc->undoManager().canUndo());

    // An unreadable file changes nothing.
    QFile::remove(path);
    doc->reloadFromDisk();
    EXPECT_EQ(doc->text(), QStringLiteral("plain"));
}

// A large file replaced behind a clean document's back is read and decoded on the open
// worker, so the window keeps answering; its text lands on a later turn, and never over a key
// typed meanwhile nor in a document closed meanwhile.
TEST(DocumentFile, ALargeFileIsReloadedOnTheWorkerOverNothingTypedMeanwhile)
{
    PreferencesGuard guard;
    Preferences::shared().set_reloadChangedFiles(true);
    enum class Meanwhile { nothing, typed, closed };
    struct Case {
        const char *what;
        bool large;
        Meanwhile meanwhile;
    };
    const Case cases[] = {
        {"small: read at once", false, Meanwhile::nothing},
        {"large: read on the worker", true, Meanwhile::nothing},
        {"large, a key typed before it lands", true, Meanwhile::typed},
        {"large, closed before it lands", true, Meanwhile::closed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        const QString path = folder.path(QStringLiteral("big.txt"));
        const qint64 size = c.large ? DecodedFile::readAheadBytes : 10;
        const auto version = [size](char fill) { return linesOf(size, fill); };
        writeFile(path, version('a'));
        auto doc = openDocument(path);
        auto v = std::make_unique<View>(*doc);
        const QString before = doc->text();
        const QString after = QString::fromLatin1(version('b'));

        // Replaced by a rename, the way editors and checkouts write.
        const QString next = folder.path(QStringLiteral("next.txt"));
        writeFile(next, version('b'));
        ASSERT_EQ(::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()), 0);
        doc->checkExternalChange();
        if (!c.large) {
            EXPECT_EQ(doc->text(), after);
            continue;
        }
        // Nothing landed on this turn, and a save now would ask first.
        EXPECT_EQ(doc->text(), before);
        EXPECT_TRUE(doc->fileChangedElsewhere());
        switch (c.meanwhile) {
        case Meanwhile::nothing:
            break;
        case Meanwhile::typed:
            v->view.setSelectedRange(TextRange(0, 0));
            v->view.insertText(QStringLiteral("x"));
            break;
        case Meanwhile::closed:
            v.reset();
            doc.reset();
            break;
        }
        DecodedFile::openQueue().drain();
        settle(400); // the read lands, and the watcher looks at the replaced file
        if (!doc)
            continue; // nothing reached it
        if (c.meanwhile == Meanwhile::typed) {
            EXPECT_EQ(doc->text(), QStringLiteral("x") + before);
            EXPECT_TRUE(doc->isDirty());
            EXPECT_TRUE(doc->externalChange());
            EXPECT_TRUE(doc->fileChangedElsewhere());
        } else {
            ASSERT_TRUE(waitUntil([&] { return !doc->fileChangedElsewhere(); }));
            EXPECT_EQ(doc->text(), after);
            EXPECT_FALSE(doc->isDirty());
            EXPECT_FALSE(doc->externalChange());
            EXPECT_EQ(doc->fileStamp(), SafeFile::stampOf(path));
            EXPECT_EQ(doc->undoManager().undoActionName(), L("Recargar"));
            // The replaced file is watched again.
            EXPECT_TRUE(waitUntil([&] { return doc->isWatching(); }));
        }
    }
}

// The user's own reload (and a reopen with an encoding) of a large file is read and decoded on
// the open worker too: nothing is answered on the turn that asked, and the text lands later as
// one "Recargar" step over unsaved text (which undo brings back), the caret kept; a key typed
// before it lands keeps its text and is answered with none; a read that fails is answered with
// its status; a document closed meanwhile gets nothing. While the file is read, the text it
// replaces is written to the history's file, which the step that lands takes; a reload that
// lands nothing lets go of the copy.
TEST(DocumentFile, TheUsersReloadOfALargeFileLandsFromTheWorker)
{
    // Large enough to be written ahead, as 200 MB are.
    StowedText::setThresholdForTesting(1024);
    const auto restored = qScopeGuard([] {
        StowedText::drainForTesting();
        StowedText::setThresholdForTesting(0);
    });
    enum class Before { nothing, edited };
    enum class Meanwhile { nothing, typed, removed, closed };
    struct Case {
        const char *what;
        bool large;
        Before before;
        Meanwhile meanwhile;
        bool forced;                                   // reopened as windows-1252
        std::optional<SafeFile::ReadStatus> answer;    // what `done` gets
    };
    const Case cases[] = {
        {"small: answered at once", false, Before::nothing, Meanwhile::nothing, false, SafeFile::ReadStatus::ok},
        {"large and clean", true, Before::nothing, Meanwhile::nothing, false, SafeFile::ReadStatus::ok},
        {"large over unsaved text", true, Before::edited, Meanwhile::nothing, false, SafeFile::ReadStatus::ok},
        {"large, reopened with an encoding", true, Before::nothing, Meanwhile::nothing, true, SafeFile::ReadStatus::ok},
        {"large, a key typed before it lands", true, Before::edited, Meanwhile::typed, false, std::nullopt},
        {"large, the file removed before the read", true, Before::nothing, Meanwhile::removed, false,
         SafeFile::ReadStatus::missing},
        {"large, closed before it lands", true, Before::nothing, Meanwhile::closed, false, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        const QString path = folder.path(QStringLiteral("big.txt"));
        const qint64 size = c.large ? DecodedFile::readAheadBytes : 200;
        const auto version = [size](char fill) {
            QByteArray bytes = linesOf(size, fill);
            bytes[1] = '\xf3'; // not UTF-8: the guess falls back, a forced windows-1252 reads "ó"
            return bytes;
        };
        writeFile(path, version('a'));
        auto doc = openDocument(path);
        auto v = std::make_unique<View>(*doc);
        const QString before = doc->text();
        if (c.before == Before::edited) {
            v->view.setSelectedRange(TextRange(0, 0));
            v->view.insertText(QStringLiteral("x"));
        }
        const QString unsaved = doc->text();
        v->view.setSelectedRange(TextRange(100, 0));
        const QString next = folder.path(QStringLiteral("next.txt"));
        writeFile(next, version('b'));
        ASSERT_EQ(::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()), 0);
        const std::optional<TextEncodingOption> forced =
            c.forced ? std::optional(TextEncodingOption::byID(QStringLiteral("windows-1252"))) : std::nullopt;
        const QString after = c.forced ? QString::fromLatin1(version('b')) : TextCodec::decode(version('b')).text;

        // Held until the case has done what it does meanwhile.
        std::atomic<bool> go{false};
        DecodedFile::openQueue().async([&go] {
            while (!go)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        std::vector<std::optional<SafeFile::ReadStatus>> answers;
        const std::optional<SafeFile::ReadStatus> now =
            doc->reloadFromDisk(forced, [&answers](std::optional<SafeFile::ReadStatus> status) { answers.push_back(status); });
        if (!c.large) {
            go = true;
            DecodedFile::openQueue().drain();
            EXPECT_EQ(now, SafeFile::ReadStatus::ok);
            EXPECT_EQ(answers, std::vector{c.answer});
            EXPECT_EQ(doc->text().size(), size);
            EXPECT_EQ(doc->undoManager().undoActionName(), L("Recargar"));
            continue;
        }
        EXPECT_EQ(now, std::nullopt);
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(doc->text(), unsaved);
        EXPECT_TRUE(doc->fileChangedElsewhere()) << "a save meanwhile asks first";
        // Written to the history's file while the file is read (packed, a byte a unit).
        StowedText::drainForTesting();
        settle(10);
        EXPECT_EQ(doc->storage().historyDiskBytes(), unsaved.size());
        switch (c.meanwhile) {
        case Meanwhile::nothing:
            break;
        case Meanwhile::typed:
            v->view.insertText(QStringLiteral("y"));
            break;
        case Meanwhile::removed:
            ASSERT_TRUE(QFile::remove(path));
            break;
        case Meanwhile::closed:
            v.reset();
            doc.reset();
            break;
        }
        go = true;
        DecodedFile::openQueue().drain();
        settle(100);
        if (!doc) {
            EXPECT_TRUE(answers.empty());
            continue;
        }
        ASSERT_EQ(answers, std::vector{c.answer});
        switch (c.meanwhile) {
        case Meanwhile::typed:
            EXPECT_EQ(doc->text(), unsaved.left(100) + QStringLiteral("y") + unsaved.mid(100));
            EXPECT_TRUE(doc->isDirty());
            EXPECT_TRUE(doc->externalChange());
            break;
        case Meanwhile::removed:
            EXPECT_EQ(doc->text(), unsaved);
            // Nothing landed: the copy written ahead goes.
            StowedText::drainForTesting();
            EXPECT_EQ(doc->storage().historyDiskBytes(), 0);
            break;
        default: {
            EXPECT_TRUE(doc->text() == after);
            if (c.forced) {
                EXPECT_EQ(doc->encoding().id, QStringLiteral("windows-1252"));
            }
            EXPECT_FALSE(doc->isDirty());
            EXPECT_FALSE(doc->externalChange());
            EXPECT_EQ(doc->fileStamp(), SafeFile::stampOf(path));
            EXPECT_EQ(v->view.selectedRange(), TextRange(100, 0));
            EXPECT_EQ(doc->undoManager().undoActionName(), L("Recargar"));
            // With the line index made on the worker, which is the new text's.
            LineIndex rebuilt;
            rebuilt.rebuild(doc->text());
            EXPECT_EQ(doc->lines().starts(), rebuilt.starts());
            // The step keeps the copy written while the file was read: no second write.
            EXPECT_EQ(doc->storage().historyDiskBytes(), unsaved.size());
            EXPECT_FALSE(StowedText::isBusy());
            doc->undoManager().undo();
            EXPECT_TRUE(doc->text() == unsaved) << "one step puts back what was replaced";
            settle(50); // the dirty state follows on the next turn
            EXPECT_TRUE(doc->isDirty()) << "the file's text is the saved one now";
            break;
        }
        }
        EXPECT_EQ(before.size(), size);
    }
}

TEST(DocumentFile, AFileReplacedByRenameIsComparedAndWatchedAgain)
{
    Folder folder;
    const QString path = folder.path(QStringLiteral("renamed.txt"));
    writeFile(path, "first");
    auto doc = openDocument(path);
    nextTick();
    const QString other = folder.path(QStringLiteral("incoming.tmp"));
    writeFile(other, "second");
    QElapsedTimer sinceRename;
    sinceRename.start();
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);

    ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("second"); }));
    // Not before the re-arm delay (a coarse timer may end a little early).
    EXPECT_GE(sinceRename.elapsed(), 250);
    ASSERT_TRUE(waitUntil([&] { return doc->isWatching(); }));

    // The new file is the one watched now.
    nextTick();
    writeFile(path, " again", true);
    ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("second again"); }));
}

TEST(DocumentFile, DeletingTheFileStopsTheWatchAndARecreatedFileIsWatched)
{
    Folder folder;
    const QString path = folder.path(QStringLiteral("gone.txt"));
    writeFile(path, "content");
    {
        auto doc = openDocument(path);
        ASSERT_TRUE(doc->isWatching());
        QFile::remove(path);
        // The re-arm has run once the baseline date is gone with the file.
        ASSERT_TRUE(waitUntil([&] { return !doc->isWatching() && !doc->fileModificationDate(); }));
        flushEvents();
        EXPECT_EQ(doc->text(), QStringLiteral("content"));
        EXPECT_FALSE(doc->externalChange());
        EXPECT_FALSE(doc->isWatching());
        // The text exists nowhere else now: it counts as unsaved, so that it is backed up.
        EXPECT_TRUE(doc->isDirty());
    }
    {
        writeFile(path, "content");
        auto doc = openDocument(path);
        nextTick();
        QFile::remove(path);
        writeFile(path, "recreated"); // within the re-arm delay
        ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("recreated"); }));
        EXPECT_TRUE(doc->isWatching());
        nextTick();
        writeFile(path, "!", true);
        ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("recreated!"); }));
    }
    {
        // Another program keeps the old file open: its deletion shows only as a change of
        // its link count, and the file made in its place is the one watched afterwards.
        writeFile(path, "content");
        auto doc = openDocument(path);
        const int holder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        nextTick();
        QFile::remove(path);
        writeFile(path, "recreated");
        ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("recreated"); }));
        nextTick();
        writeFile(path, "!", true);
        const bool seen = waitUntil([&] { return doc->text() == QStringLiteral("recreated!"); });
        ::close(holder);
        EXPECT_TRUE(seen);
    }
}

TEST(DocumentFile, AFileBackAtItsPathIsComparedWithTheKeptText)
{
    struct Case {
        const char *what;
        bool folderToo;     // the file's folder is removed with it, and made again
        QByteArray back;    // what appears at the path
        bool editedMeanwhile;
        bool clean;         // the document is clean again, watching the file
        bool savedInPieces = false; // "plus\n" added, then saved, before the file goes
    };
    const Case cases[] = {
        {"same text", false, "kept\n", false, true},
        {"same text, folder made again", true, "kept\n", false, true},
        {"other text", false, "other\n", false, false},
        {"same line feeds, other encoding's mark", false, "\xef\xbb\xbfkept\n", false, false},
        {"edited since", false, "kept\n", true, false},
        // Compared piece by piece.
        {"same text in pieces", false, "kept\nplus\n", false, true, true},
        {"text in pieces, the last one other", false, "kept\nplux\n", false, false, true},
        {"text in pieces, the file longer", false, "kept\nplus\n\n", false, false, true},
        {"text in pieces, the file shorter", false, "kept\nplus", false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        const QString sub = folder.path(QStringLiteral("sub"));
        ASSERT_TRUE(QDir().mkpath(sub));
        const QString path = sub + QStringLiteral("/kept.txt");
        writeFile(path, "kept\n");
        auto doc = openDocument(path);
        if (c.savedInPieces) {
            doc->storage().replace(TextRange(5, 0), QStringLiteral("plus\n"));
            doc->writeLocal(path, false);
            ASSERT_GT(doc->storage().content().pieceCount(), 1);
            ASSERT_FALSE(doc->isDirty());
        }
        ASSERT_TRUE(c.folderToo ? QDir(sub).removeRecursively() : QFile::remove(path));
        ASSERT_TRUE(waitUntil([&] { return doc->isDirty() && !doc->isWatching(); }));
        EXPECT_TRUE(doc->fileGoneUnedited());
        if (c.editedMeanwhile) {
            doc->storage().replace(TextRange(0, 4), QStringLiteral("edit"));
            doc->storage().replace(TextRange(0, 4), QStringLiteral("kept"));
            EXPECT_FALSE(doc->fileGoneUnedited());
        }

        // Still away a while later: nothing changes.
        settle(400);
        EXPECT_TRUE(doc->isDirty());
        EXPECT_FALSE(doc->externalChange());

        ASSERT_TRUE(QDir().mkpath(sub));
        writeFile(path, c.back);
        if (c.clean) {
            ASSERT_TRUE(waitUntil([&] { return !doc->isDirty(); }));
            EXPECT_FALSE(doc->externalChange());
            EXPECT_TRUE(waitUntil([&] { return doc->isWatching(); }));
            // The file is watched again: a change of it reloads the clean text.
            nextTick();
            writeFile(path, "more\n", true);
            EXPECT_TRUE(waitUntil([&] { return doc->text() == QString::fromUtf8(c.back + "more\n"); }));
        } else {
            // The text is the only copy of what it holds: kept, the banner tells of the file.
            ASSERT_TRUE(waitUntil([&] { return doc->externalChange(); }));
            EXPECT_TRUE(doc->isDirty());
            EXPECT_EQ(doc->text(), QString::fromLatin1(c.savedInPieces ? "kept\nplus\n" : "kept\n"));
        }
    }
}

TEST(DocumentFile, AfterLostEventsTheFileNowAtThePathIsWatched)
{
    QFile limitFile(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
    ASSERT_TRUE(limitFile.open(QIODevice::ReadOnly));
    const int limit = limitFile.readAll().trimmed().toInt();
    ASSERT_GT(limit, 0);
    if (limit > 1000000)
        GTEST_SKIP() << "the event queue holds " << limit << " events: too many to fill";

    Folder folder;
    const QString path = folder.path(QStringLiteral("watched.txt"));
    writeFile(path, "first");
    auto doc = openDocument(path);
    const QString busy = folder.path(QStringLiteral("busy.txt"));
    writeFile(busy, "");
    const int busyWatch = InotifyWatcher::shared().addWatch(
        busy, InotifyWatcher::written | InotifyWatcher::attributesChanged, [](const InotifyWatcher::Event &) {});
    ASSERT_GE(busyWatch, 0);
    nextTick();
    const QString other = folder.path(QStringLiteral("incoming.tmp"));
    writeFile(other, "second");

    // Another watch on the shared queue fills it, so that the replacement's events are lost.
    const int fd = ::open(QFile::encodeName(busy).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (int i = 0; i <= limit / 2 + 16; ++i) {
        // Alternating kinds, since the kernel merges an event into an equal one before it.
        ASSERT_EQ(::write(fd, "x", 1), 1);
        ASSERT_EQ(::fchmod(fd, (i % 2) ? 0644 : 0600), 0);
    }
    ::close(fd);
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);

    ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("second"); }));
    InotifyWatcher::shared().removeWatch(busyWatch);
    nextTick();
    writeFile(path, " again", true);
    EXPECT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("second again"); }));
}

TEST(DocumentFile, OnlyLocalDocumentsAreWatchedOrReloaded)
{
    auto untitled = makeDocument(QStringLiteral("x"));
    untitled->startWatching();
    EXPECT_FALSE(untitled->isWatching());
    untitled->reloadFromDisk();
    untitled->checkExternalChange();
    EXPECT_EQ(untitled->text(), QStringLiteral("x"));
    EXPECT_FALSE(untitled->externalChange());

    auto missing = makeDocument(QStringLiteral("y"), DocOrigin::local(QStringLiteral("/nonexistent/zz/file")));
    missing->startWatching();
    EXPECT_FALSE(missing->isWatching());
    EXPECT_FALSE(missing->fileModificationDate());
}

TEST(DocumentFile, ALongTextEncodesInPiecesToTheSameBytes)
{
    PreferencesGuard guard;
    Preferences::shared().set_finalNewlineOnSave(false);
    Preferences::shared().set_trimTrailingOnSave(false);
    // Long enough to be cut into many slices; lines of varying length, no line feed at the end.
    QString text;
    for (int i = 0; text.size() < (qsizetype(18) << 20); ++i)
        text += QStringLiteral("línea %1 ").arg(i).repeated(1 + i % 7) + QLatin1Char('\n');
    text += QStringLiteral("fin");
    struct Case {
        const char *encoding;
        LineEnding ending;
    };
    const Case cases[] = {{"utf-16le", LineEnding::crlf}, {"windows-1252", LineEnding::cr}, {"utf-8-bom", LineEnding::lf}};
    Folder folder;
    const QString path = folder.path(QStringLiteral("long.txt"));
    for (const Case &c : cases) {
        const TextEncodingOption option = TextEncodingOption::byID(QString::fromLatin1(c.encoding));
        SCOPED_TRACE(c.encoding);
        auto doc = makeDocument(text, DocOrigin::untitled(), Languages::plain(), option, c.ending);
        // Typed at places across the text: saving reads it in pieces.
        for (qint64 at = 1; at < doc->storage().length(); at += qint64(3) << 20)
            doc->storage().replace(TextRange(at, 0), QStringLiteral("ñ\n"));
        const QByteArray expected = TextCodec::encode(doc->text(), option, c.ending);
        EXPECT_TRUE(doc->encodedData(false) == expected);
        doc->writeLocal(path, false);
        EXPECT_TRUE(readFile(path) == expected);
    }
    // A character the encoding lacks, in the last slice, still refuses the whole: the file
    // keeps what it held and nothing is left beside it.
    const QByteArray before = readFile(path);
    auto doc = makeDocument(text + QStringLiteral("ĉ"), DocOrigin::untitled(), Languages::plain(),
                            TextEncodingOption::byID(QStringLiteral("windows-1252")));
    EXPECT_THROW(doc->encodedData(false), TextCodec::EncodeError);
    EXPECT_THROW(doc->writeLocal(path, false), TextCodec::EncodeError);
    EXPECT_TRUE(readFile(path) == before);
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("long.txt")});
}

TEST(DocumentFile, AFileBeingWrittenIsReloadedOnlyWhole)
{
    PreferencesGuard guard;
    Preferences::shared().set_reloadChangedFiles(true);
    Folder folder;
    const QString path = folder.path(QStringLiteral("log.txt"));
    writeFile(path, "inicio\n");
    auto doc = openDocument(path);
    View v(*doc);
    // Another program appends line by line, one write each, while the document reloads.
    std::atomic<bool> done{false};
    std::thread writer([&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const QByteArray line = QByteArray(300, 'x') + '\n';
        for (int i = 0; i < 3000; ++i) {
            (void)!::write(fd, line.constData(), size_t(line.size()));
            if (i % 8 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ::close(fd);
        done = true;
    });
    while (!done)
        flushEvents();
    writer.join();
    const QByteArray whole = readFile(path);
    ASSERT_TRUE(waitUntil([&] { return doc->text().size() == whole.size(); }, 10000))
        << doc->text().size() << " of " << whole.size();
    EXPECT_EQ(doc->text().toUtf8(), whole);
    EXPECT_FALSE(doc->isDirty());
    EXPECT_EQ(doc->fileStamp(), SafeFile::stampOf(path));

    // A key typed now and saved keeps everything the other program wrote.
    v.view.setSelectedRange(TextRange(doc->storage().length(), 0));
    v.view.insertText(QStringLiteral("!"));
    doc->writeLocal(path, false);
    EXPECT_EQ(readFile(path), whole + "!");
}

TEST(DocumentFile, AChangeIsToldBySizeAndInodeAsWellAsDate)
{
    PreferencesGuard guard;
    Preferences::shared().set_reloadChangedFiles(true);
    Folder folder;
    const QString path = folder.path(QStringLiteral("same-date.txt"));
    writeFile(path, "uno");
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    auto doc = openDocument(path);
    // Appended, then given back its old date, as a coarse clock would show it.
    writeFile(path, " dos", true);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    ASSERT_TRUE(waitUntil([&] { return doc->text() == QStringLiteral("uno dos"); }, 10000));
}

TEST(DocumentFile, APipeInTheFilesPlaceNeverBlocks)
{
    PreferencesGuard guard;
    Preferences::shared().set_reloadChangedFiles(true);
    Folder folder;
    const QString path = folder.path(QStringLiteral("watched.txt"));
    writeFile(path, "texto");
    auto doc = openDocument(path);
    const QString fifo = folder.path(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_EQ(::rename(QFile::encodeName(fifo).constData(), QFile::encodeName(path).constData()), 0);
    // A reader blocked on the pipe would hang the test: a writer comes to its rescue, and
    // the reader then finds the pipe empty.
    std::atomic<bool> finished{false};
    std::atomic<bool> rescued{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 100 && !finished; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (finished)
            return;
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            rescued = true;
            ::close(fd);
        }
    });
    const bool flagged = waitUntil([&] { return doc->externalChange() || rescued; }, 10000);
    finished = true;
    watchdog.join();
    EXPECT_TRUE(flagged);
    EXPECT_FALSE(rescued) << "the program blocked on the pipe";
    EXPECT_EQ(doc->text(), QStringLiteral("texto"));
    EXPECT_FALSE(doc->isDirty());
    // Asked for, the reload refuses as well.
    EXPECT_EQ(doc->reloadFromDisk(), SafeFile::ReadStatus::notRegular);
    EXPECT_EQ(doc->text(), QStringLiteral("texto"));
}

TEST(DocumentFile, AReloadKeepsAnEncodingThatReadsTheNewBytesTheSameWay)
{
    PreferencesGuard guard;
    Folder folder;
    const QString path = folder.path(QStringLiteral("latin.txt"));
    struct Case {
        const char *what;
        const char *own;
        QByteArray bytes;
        const char *encoding;
        QString text;
        LineEnding ending;
        const char *fallback = "windows-1252";
    };
    const QByteArray utf16Guess = QByteArray("a\0b\0c\0d\0", 8).repeated(6);
    const Case cases[] = {
        {"ASCII over windows-1252", "windows-1252", "plain ascii\n", "windows-1252", "plain ascii\n", LineEnding::lf},
        {"ASCII with CR LF over ISO-8859-1", "iso-8859-1", "a\r\nb\r\n", "iso-8859-1", "a\nb\n", LineEnding::crlf},
        {"ASCII over US-ASCII", "ascii", "x = 1;\r", "ascii", "x = 1;\n", LineEnding::cr},
        {"ASCII over UTF-8 with a mark", "utf-8-bom", "abc\n", "utf-8-bom", "abc\n", LineEnding::lf},
        {"ASCII with controls and NUL over windows-1252", "windows-1252", QByteArray("a\0\x1b\x7f\n", 5), "windows-1252",
         QString::fromLatin1("a\0\x1b\x7f\n", 5), LineEnding::lf},
        {"ASCII over Shift JIS", "shift-jis", "C:\\dir ~x\n", "shift-jis", "C:\\dir ~x\n", LineEnding::lf},
        {"ASCII over Shift JIS, which swaps control bytes", "shift-jis", "a\x1a\n", "utf-8", "a\x1a\n", LineEnding::lf},
        {"ASCII over GB18030", "gb18030", "0123 abc\n", "gb18030", "0123 abc\n", LineEnding::lf},
        {"ASCII over UTF-16, which reads it otherwise", "utf-16le", "abcd\n", "utf-8", "abcd\n", LineEnding::lf},
        {"an empty file over windows-1252", "windows-1252", "", "windows-1252", "", LineEnding::lf},
        {"UTF-8 that windows-1252 reads otherwise", "windows-1252", "a\xc3\xb1o\n", "utf-8", "año\n", LineEnding::lf},
        {"windows-1252 bytes that ISO-8859-1 reads the same", "iso-8859-1", "a\xf1o\n", "iso-8859-1", "año\n",
         LineEnding::lf},
        {"windows-1252 bytes that ISO-8859-1 reads otherwise", "iso-8859-1", "a\x80\n", "windows-1252", "a€\n",
         LineEnding::lf},
        {"UTF-16 guessed without a mark", "windows-1252", utf16Guess, "utf-16le-nobom", QStringLiteral("abcd").repeated(6),
         LineEnding::lf},
        {"a UTF-16 mark that fails, then ASCII read by a UTF-8 fallback", "iso-8859-1", "\xff\xfe" "abc", "utf-8", "abc",
         LineEnding::lf, "utf-8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Preferences::shared().set_fallbackEncoding(QString::fromLatin1(c.fallback));
        writeFile(path, "a\xf1o\n");
        auto doc = makeDocument(QStringLiteral("año\n"), DocOrigin::local(path), Languages::plain(),
                                TextEncodingOption::find(QString::fromLatin1(c.own)), LineEnding::lf);
        ASSERT_EQ(doc->encoding().id, QString::fromLatin1(c.own));
        writeFile(path, c.bytes);
        ASSERT_EQ(doc->reloadFromDisk(), SafeFile::ReadStatus::ok);
        EXPECT_EQ(doc->text(), c.text);
        EXPECT_EQ(doc->encoding().id, QString::fromLatin1(c.encoding));
        EXPECT_EQ(doc->lineEnding(), c.ending);
    }
}
