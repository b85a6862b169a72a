/*
 * Checks how macros are recorded, replayed into a view and kept in a JSON file. Steps go into a
 * MacroRecorder, which merges neighbouring insertions, plays lists into a target (a scripted log
 * or a real view) and stores saved lists in the form MacroFile encodes. RecorderFixture gives a
 * test a folder of its own and collects the recorder's reports; opening the same path again shows
 * what was really stored. Saving goes through a queue, so before a test reads the saved bytes
 * itself it calls waitForWrites or lets the recorder be destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "Editor/MacroFile.h"
#include "Editor/MacroRecorder.h"
#include "MacroTestSupport.h"
#include "Platform/Beep.h"
#include "Platform/OwnFiles.h"
#include "Platform/ProblemReports.h"
#include "support/TestEnvironment.h"
#include "support/Unprivileged.h"

namespace {

using Steps = QList<MacroStep>;

// The text is read as a C string, so a step holding a null character cannot be built this way.
MacroStep ins(const char *text) { return MacroStep::insert(QString::fromUtf8(text)); }
MacroStep cmd(const char *name) { return MacroStep::command(QString::fromLatin1(name)); }

// A file that cannot be opened reads as empty, just like one with no bytes. Where the difference
// matters, the tests check that the file exists first.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because the ASSERT macros leave the function with a plain return. A failure is
// recorded, but the caller carries on. The file is closed on return, so a recorder opened next
// sees the bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A recorder over a file in a fresh folder, keeping what it reports.
struct RecorderFixture {
    // `path` is built from `dir`, so `dir` has to stay declared before it.
    RecorderFixture() : path(dir.filePath(QStringLiteral("macros.json"))) {}
    std::unique_ptr<MacroRecorder> open()
    {
        // The reporter writes into this fixture, so a recorder must not outlive it. The tests
        // declare the fixture first, which destroys the recorder before it.
        return std::make_unique<MacroRecorder>(path, [this](const QString &m) { reports << m; });
    }
    // Files beside macros.json that hold set-aside macros.
    QStringList asideFiles() const
    {
        QStringList out;
        // Whatever stood at the path may have been set aside, not just a regular file: AllEntries
        // lists folders too, and System adds pipes, which QDir would otherwise leave out.
        for (const QString &name : QDir(dir.path()).entryList({QStringLiteral("macros.unreadable-*.json")}, QDir::AllEntries | QDir::System))
            out << dir.filePath(name);
        return out;
    }

    QTemporaryDir dir;
    QString path;
    QStringList reports;
};

// Both ids contain hex letters, so a test can tell the upper case the file is written in from the
// lower case given here.
const QUuid idA = QUuid::fromString(QStringLiteral("6ba7b810-9dad-11d1-80b4-00c04fd430c8"));
const QUuid idB = QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-0000000000ff"));

}

// ---- Recording.

TEST(MacroRecorder, RecordsMergingConsecutiveInsertions)
{
    RecorderFixture f;
    auto r = f.open();
    int changes = 0;
    QObject::connect(r.get(), &MacroRecorder::currentChanged, [&] { ++changes; });

    r->record(ins("ignored")); // not recording
    EXPECT_TRUE(r->current().isEmpty());

    r->setIsRecording(true);
    // The command between "c" and "d" ends the first run of insertions, so the two runs stay
    // apart. The line feed inside "e\n" is ordinary text and merges like any other.
    for (const MacroStep &s : {ins("a"), ins("b"), ins("c"), cmd("insertNewline:"), ins("d"), ins("e\n"),
                               cmd("deleteBackward:"), cmd("moveDown:")})
        r->record(s);
    EXPECT_EQ(r->current(), Steps({ins("abc"), cmd("insertNewline:"), ins("de\n"), cmd("deleteBackward:"), cmd("moveDown:")}));
    // Eight steps went in and five are left, so an insertion merged into the one before it signals
    // a change too. The step ignored earlier and the switch to recording add nothing to the count.
    EXPECT_EQ(changes, 8);

    // Stopping keeps what was recorded; it just closes the list to later steps.
    r->setIsRecording(false);
    r->record(ins("late"));
    EXPECT_EQ(r->current().size(), 5);
}

TEST(MacroRecorder, ReplayIsNotRecorded)
{
    RecorderFixture f;
    auto r = f.open();
    // Stands in for a view that reports each step back to the recorder. If replay did not hold
    // recording off, every pass would add "x" to the macro being played.
    ScriptedTarget target;
    // The view records what reaches it, as the code view does while the user types.
    target.onStep = [&] { r->record(ins("x")); };
    r->setIsRecording(true);
    r->record(ins("typed"));
    // No steps given means the current macro is played. The three passes share one begin and one
    // end.
    r->play(std::nullopt, target, 3);
    EXPECT_EQ(r->current(), Steps({ins("typed")}));
    EXPECT_EQ(target.log, QStringList({"begin", "insert typed", "insert typed", "insert typed", "end"}));
    EXPECT_FALSE(r->replaying());
    // Recording was on throughout, so typing resumes the macro and merges with the insertion made
    // before the replay.
    r->record(ins("!"));
    EXPECT_EQ(r->current(), Steps({ins("typed!")}));
}

// ---- Replay.

TEST(MacroReplay, TimesBelowOnePlayOnce)
{
    struct Case {
        int times;
        const char *text;
    };
    // Counts under 1 are raised to 1: -5 and 0 both give "ab", while 3 gives three passes.
    for (const Case &c : {Case{-5, "ab"}, {0, "ab"}, {1, "ab"}, {3, "ababab"}}) {
        RecorderFixture f;
        auto r = f.open();
        ViewFixture v;
        r->play(Steps({ins("a"), ins("b")}), *v.target, c.times);
        EXPECT_EQ(v.text(), c.text) << c.times;
    }
}

TEST(MacroReplay, AnyCountIsOneUndoStepNamedMacro)
{
    for (int times : {1, 7, 200}) {
        RecorderFixture f;
        auto r = f.open();
        ViewFixture v(QStringLiteral("uno\ndos\n"));
        v.view->insertText(QStringLiteral("> ")); // an earlier step of its own
        // Taken after the typed "> ", so the macro must add a step of its own instead of joining
        // that one.
        const int before = v.undo.undoCount();
        const QString start = v.text();
        // One pass leaves "xy" and a line feed at the caret: the newline goes in after "x", the
        // caret steps back before it, "yz" is typed and "z" is deleted. The next pass then starts
        // between "y" and that line feed.
        r->play(Steps({ins("x"), cmd("insertNewline:"), cmd("moveLeft:"), ins("yz"), cmd("deleteBackward:")}), *v.target, times);
        EXPECT_NE(v.text(), start);
        EXPECT_EQ(v.undo.undoCount(), before + 1) << times;
        EXPECT_EQ(v.undo.undoActionName(), "Macro");
        // A group left open here would swallow whatever is typed next into the macro's undo step.
        EXPECT_EQ(v.undo.groupingLevel(), 0);
        v.view->undo();
        EXPECT_EQ(v.text(), start) << times;
    }
}

TEST(MacroReplay, NamesOutsideTheCommandTableAreSkipped)
{
    RecorderFixture f;
    auto r = f.open();
    ViewFixture v;
    const int beeps = Beep::count();
    r->play(Steps({ins("a"), cmd("bogus:"), cmd("insertNewline:"), cmd("terminate:"), cmd("undo:"), ins("b"),
                   MacroStep::insert({})}),
            *v.target);
    // An `undo:` that got through would disturb the text just typed. The empty insertion adds
    // nothing, and skipping a step is not a refusal, so there is no beep and "b" still goes in.
    EXPECT_EQ(v.text(), "a\nb");
    EXPECT_EQ(Beep::count(), beeps);

    // Only what the view's table knows reaches it.
    ScriptedTarget target;
    r->play(Steps({cmd("complete:"), cmd("selectAll:"), cmd("moveDown:")}), target);
    // `selectAll:` is dropped before the target sees it, while the steps around it still arrive.
    EXPECT_EQ(target.log, QStringList({"begin", "complete:", "moveDown:", "end"}));
}

TEST(MacroReplay, NothingToReplayBeeps)
{
    RecorderFixture f;
    auto r = f.open();
    ScriptedTarget target;
    const int beeps = Beep::count();
    r->play(std::nullopt, target, 5);
    r->playToEnd(Steps(), target);
    // One beep from each call. With nothing to play, the target does not even get its "begin", so
    // no empty undo group is opened.
    EXPECT_EQ(Beep::count(), beeps + 2);
    EXPECT_TRUE(target.log.isEmpty());
}

TEST(MacroReplay, StopsAtTheFirstRefusedEdit)
{
    RecorderFixture f;
    auto r = f.open();
    {
        // Read-only text: one beep, not one per pass.
        ViewFixture v(QStringLiteral("texto"));
        v.view->setEditable(false);
        const int beeps = Beep::count();
        // The first insertion is refused, which ends the whole replay: the deletion after it and
        // the remaining passes are not tried, and no undo step is left behind.
        r->play(Steps({ins("a"), cmd("deleteBackward:")}), *v.target, 100000);
        EXPECT_EQ(Beep::count(), beeps + 1);
        EXPECT_EQ(v.text(), "texto");
        EXPECT_FALSE(v.undo.canUndo());
        EXPECT_FALSE(r->replaying());
    }
    {
        // A gate that says no after a while: what was done stays, as one undo step.
        ViewFixture v;
        // The gate looks at the length before the edit. Passes at lengths 0, 2 and 4 go through,
        // making six units; the fourth is refused.
        v.view->changeGate = [&](const TextRanges &, const QStringList &) { return v.storage.length() < 6; };
        const int beeps = Beep::count();
        r->playToEnd(Steps({ins("ab")}), *v.target); // the caret sits at the end: nothing runs
        EXPECT_EQ(v.text(), "");
        r->play(Steps({ins("ab")}), *v.target, 50);
        EXPECT_EQ(v.text(), "ababab");
        // Counted from before playToEnd, so this also shows that a caret already at the end makes
        // no beep.
        EXPECT_EQ(Beep::count(), beeps + 1);
        EXPECT_EQ(v.undo.undoActionName(), "Macro");
        v.view->undo();
        EXPECT_EQ(v.text(), "");
    }
}

TEST(MacroReplay, ToTheEndStopsWhenTheCaretStalls)
{
    RecorderFixture f;
    auto r = f.open();
    {
        // Down one line per pass: stops on the last line once the caret no longer moves.
        ViewFixture v(QStringLiteral("a\nb\nc"));
        // After the second pass the caret is at 6, the start of the last line. The third types "x"
        // there, cannot go down a line and returns to 6; since the caret ended where the pass
        // before left it, the replay stops.
        r->playToEnd(Steps({ins("x"), cmd("moveDown:"), cmd("moveToBeginningOfLine:")}), *v.target);
        EXPECT_EQ(v.text(), "xa\nxb\nxc");
        EXPECT_EQ(v.undo.undoCount(), 1);
        v.view->undo();
        EXPECT_EQ(v.text(), "a\nb\nc");
    }
    {
        // Reaching the end of the text stops it.
        ViewFixture v(QStringLiteral("abc"));
        // Three passes bring the caret from 0 to 3, the length of the text.
        r->playToEnd(Steps({cmd("moveRight:")}), *v.target);
        EXPECT_EQ(v.view->selectedRange().location, 3);
    }
    {
        // A macro that never moves the caret runs exactly once.
        ScriptedTarget t;
        // The length keeps the end out of reach, so the run can stop only because the caret stayed
        // put.
        t.length = 10;
        r->playToEnd(Steps({cmd("moveDown:")}), t);
        EXPECT_EQ(t.log.count(QStringLiteral("moveDown:")), 1);
    }
    {
        // A caret that always moves on is stopped by the cap.
        ScriptedTarget t;
        // The end cannot be reached and each pass moves the caret by one, so neither other stop
        // applies. With one step a pass, the caret's final value is the number of passes.
        t.length = std::numeric_limits<qint64>::max();
        t.onStep = [&] { ++t.caret; };
        r->playToEnd(Steps({cmd("moveDown:")}), t);
        EXPECT_EQ(t.caret, MacroRecorder::maxPassesToEnd);
    }
}

// ---- The file.

TEST(MacroFile, ExactBytesAndRoundTrip)
{
    const QList<SavedMacro> macros = {
        {idA, QStringLiteral("Uno"), {ins("a\"b\\c\n\t\x1f"), cmd("deleteBackward:")}},
        {idB, QStringLiteral("Dos/ñ"), {}},
    };
    // Spelled out by hand to pin the format: no spaces, keys in the order id, name, steps, control
    // characters escaped, and "/" and "ñ" written as they are.
    const QByteArray expected = "[{\"id\":\"6BA7B810-9DAD-11D1-80B4-00C04FD430C8\",\"name\":\"Uno\",\"steps\":["
                                "{\"insert\":{\"_0\":\"a\\\"b\\\\c\\n\\t\\u001f\"}},{\"command\":{\"_0\":\"deleteBackward:\"}}]},"
                                "{\"id\":\"00000000-0000-4000-8000-0000000000FF\",\"name\":\"Dos/\xC3\xB1\",\"steps\":[]}]";
    EXPECT_EQ(MacroFile::encode(macros), expected);

    RecorderFixture f;
    {
        // The block ends the recorder's life before the bytes are read, so its queued writes are
        // in the file by then.
        auto r = f.open();
        EXPECT_TRUE(r->saved().isEmpty());
        EXPECT_FALSE(QFile::exists(f.path)); // a missing file is not written at load
        int changes = 0;
        QObject::connect(r.get(), &MacroRecorder::savedChanged, [&] { ++changes; });
        r->setSaved(macros);
        EXPECT_EQ(changes, 1);
    }
    EXPECT_EQ(readAll(f.path), expected);
    auto again = f.open();
    EXPECT_EQ(again->saved(), macros);
    EXPECT_TRUE(f.reports.isEmpty());
    again.reset(); // its run ends, its writes in the file, before another program edits it

    // Ids are read in either case and written in upper case; other keys are ignored.
    writeFile(f.path, "[{\"id\":\"6ba7b810-9dad-11d1-80b4-00c04fd430c8\",\"extra\":1,\"name\":\"Uno\",\"steps\":"
                      "[{\"insert\":{\"_0\":\"a\",\"x\":2},\"y\":3}]}]");
    auto lower = f.open();
    ASSERT_EQ(lower->saved().size(), 1);
    // The lower-case id matches idA because ids are compared as values, not as text.
    EXPECT_EQ(lower->saved()[0].id, idA);
    lower->waitForWrites(); // the file in the program's form, written on the files' queue
    EXPECT_TRUE(readAll(f.path).contains("6BA7B810-9DAD-11D1-80B4-00C04FD430C8"));
    EXPECT_TRUE(f.asideFiles().isEmpty());
}

TEST(MacroFile, BadMacrosAreSetAsideVerbatim)
{
    // The two good macros surround the bad one, so losing either would show that the damage
    // spread. The second holds a command no table knows: names are checked at replay, not on
    // loading.
    const QByteArray good1 = "{\"id\":\"6BA7B810-9DAD-11D1-80B4-00C04FD430C8\",\"name\":\"Uno\",\"steps\":[{\"insert\":{\"_0\":\"a\"}}]}";
    const QByteArray good2 = "{\"id\":\"00000000-0000-4000-8000-0000000000FF\",\"name\":\"Dos\",\"steps\":[{\"command\":{\"_0\":\"nadaQueVer:\"}}]}";
    // Each of these loses only itself.
    const QByteArray bad[] = {
        "{\"id\":\"00000000-0000-4000-8000-000000000001\",\"name\":\"Ambas\",\"steps\":"
        "[{\"insert\":{\"_0\":\"a\"},  \"command\":{\"_0\":\"b:\"}}]}",
        "{\"id\":\"00000000-0000-4000-8000-000000000002\",\"name\":\"Ninguna\",\"steps\":[{}]}",
        "{ \"id\" : \"no-es-un-uuid\", \"name\":\"x\",\"steps\":[] }",
        "{\"id\":\"{00000000-0000-4000-8000-000000000003}\",\"name\":\"llaves\",\"steps\":[]}",
        "{\"id\":7,\"name\":\"x\",\"steps\":[]}",
        "{\"id\":\"00000000-0000-4000-8000-000000000004\",\"steps\":[]}",
        "{\"id\":\"00000000-0000-4000-8000-000000000005\",\"name\":\"x\",\"steps\":{}}",
        "{\"id\":\"00000000-0000-4000-8000-000000000006\",\"name\":\"x\",\"steps\":[{\"insert\":\"a\"}]}",
        "{\"id\":\"00000000-0000-4000-8000-000000000007\",\"name\":\"x\",\"steps\":[{\"command\":{\"_0\":3}}]}",
        "\"texto [con] {llaves}, y \\\"comillas\\\"\"",
        "[1, 2]",
        "null",
    };
    // The uneven spaces and line breaks test where an element is taken to begin and end. The
    // string holding brackets, braces and escaped quotes would mislead a search that merely
    // counted brackets.
    for (const QByteArray &b : bad) {
        RecorderFixture f;
        writeFile(f.path, "[\n  " + good1 + ",\n  " + b + " ,\n" + good2 + "\n]\n");
        auto r = f.open();
        ASSERT_EQ(r->saved().size(), 2) << b.constData();
        EXPECT_EQ(r->saved()[0].name, "Uno");
        EXPECT_EQ(r->saved()[1].steps, Steps({cmd("nadaQueVer:")})); // unknown names load
        const QStringList aside = f.asideFiles();
        ASSERT_EQ(aside.size(), 1) << b.constData();
        // The copy holds the element's own bytes, inner spacing included, without the blanks and
        // commas around it. The added brackets make it a JSON array again.
        EXPECT_EQ(readAll(aside[0]), "[" + b + "]");
        r->waitForWrites();
        // With the copy made, the file itself is rewritten with just the two macros that loaded.
        EXPECT_EQ(readAll(f.path), MacroFile::encode(r->saved()));
        ASSERT_EQ(f.reports.size(), 1);
        EXPECT_EQ(f.reports[0], QStringLiteral("Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».").arg(TestSupport::named(aside[0])));
        // Saving more never brings the bad one back into play, nor drops the copy.
        r->setSaved(r->saved().mid(0, 1));
        EXPECT_EQ(readAll(aside[0]), "[" + b + "]");
    }
}

TEST(MacroFile, UnreadableFilesAreRenamedAside)
{
    // Over three million bytes of text in an array that is never closed, so nothing in it can be
    // accepted even though its one macro starts out well.
    const QByteArray huge = "[{\"id\":\"6BA7B810-9DAD-11D1-80B4-00C04FD430C8\",\"name\":\"x\",\"steps\":[{\"insert\":{\"_0\":\""
                            + QByteArray(3 << 20, 'z') + "\"}}";
    // Not JSON, an object instead of an array, no bytes at all, and two arrays cut short. None of
    // these has elements to save one by one, so the whole file is moved.
    for (const QByteArray &content : {QByteArray("no es JSON"), QByteArray("{\"id\":1}"), QByteArray(""),
                                      QByteArray("[{\"id\":"), huge}) {
        RecorderFixture f;
        writeFile(f.path, content);
        auto r = f.open();
        EXPECT_TRUE(r->saved().isEmpty());
        EXPECT_FALSE(QFile::exists(f.path)); // renamed, not rewritten
        const QStringList aside = f.asideFiles();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(readAll(aside[0]), content);
        EXPECT_EQ(f.reports.size(), 1);

        r->setSaved({{idA, QStringLiteral("Nueva"), {ins("a")}}});
        // Opened while the first recorder still lives and without waiting for its write, yet the
        // new macro is found.
        EXPECT_EQ(f.open()->saved().size(), 1);
        EXPECT_EQ(readAll(aside[0]), content);
    }
    {
        // Something that is no file at all, and a name already taken beside it.
        RecorderFixture f;
        // Makes a folder, with another inside it, where the file should be. It is not empty, so it
        // has to be moved aside whole.
        ASSERT_TRUE(QDir().mkpath(f.path + QStringLiteral("/dentro")));
        auto first = f.open();
        EXPECT_EQ(f.asideFiles().size(), 1);
        ASSERT_TRUE(QDir().mkpath(f.path));
        auto second = f.open(); // within the same second: another name
        EXPECT_EQ(f.asideFiles().size(), 2);
        EXPECT_EQ(f.reports.size(), 2);
    }
    // A pipe would hang the read for good, a file past the limit hold it up: both are set
    // aside as they are, unread.
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "past the limit");
        RecorderFixture f;
        if (pipe) {
            // Opening a pipe for reading blocks until something opens it for writing, and nothing
            // here does. The recorder must therefore find out what it is before opening it.
            ASSERT_EQ(::mkfifo(QFile::encodeName(f.path).constData(), 0600), 0);
        } else {
            writeFile(f.path, "[]");
            // One byte over the limit is enough to have the file refused by its size.
            ASSERT_TRUE(QFile(f.path).resize(OwnFiles::maxConfigSize + 1));
        }
        auto r = f.open();
        EXPECT_TRUE(r->saved().isEmpty());
        const QStringList aside = f.asideFiles();
        ASSERT_EQ(aside.size(), 1);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(aside[0]).constData(), &st), 0);
        // stat looks at the entry without opening it, so it cannot hang on the pipe. Finding a
        // pipe still there shows it was renamed, not copied.
        EXPECT_EQ(S_ISFIFO(st.st_mode), pipe);
        EXPECT_EQ(f.reports.size(), 1);
    }
}

TEST(MacroFile, WriteFailuresAreReported)
{
    QTemporaryDir dir;
    // A regular file used as a folder makes the write fail for any user, even one whom permissions
    // do not stop.
    const QString notAFolder = dir.filePath(QStringLiteral("archivo"));
    writeFile(notAFolder, "x");
    QStringList reports;
    MacroRecorder r(notAFolder + QStringLiteral("/macros.json"), [&](const QString &m) { reports << m; });
    // On loading, a path that cannot exist counts as a missing file: there is nothing to read and
    // nothing to report.
    EXPECT_TRUE(reports.isEmpty());
    const QList<SavedMacro> macros = {{idA, QStringLiteral("Uno"), {ins("a")}}};
    r.setSaved(macros);
    EXPECT_EQ(r.saved(), macros); // kept in memory
    r.waitForWrites(); // the failure is known once the files' queue has tried
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], QStringLiteral("No se pudieron guardar las macros: Una parte de la ruta no es una carpeta."));
}

TEST(MacroFile, AFileThatCannotBeSetAsideIsLeftAlone)
{
    // As an unprivileged user in a folder it may not change: the bad macro cannot be copied
    // out, so the file must not be rewritten with the good ones only.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("soporte"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/macros.json");
    const QByteArray content = "[{\"id\":\"6BA7B810-9DAD-11D1-80B4-00C04FD430C8\",\"name\":\"Uno\",\"steps\":[]},{\"id\":5}]";
    // The file is then opened to writing by anyone while its folder is closed to new names. An
    // in-place rewrite would thus be possible, and the recorder has to hold back by itself.
    writeFile(path, content);
    ::chmod(QFile::encodeName(path).constData(), 0666);
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    // QTemporaryDir creates its folder for its owner alone, so the mode set next lets other users
    // pass through it.
    TestSupport::giveToNobody(dir.path());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString result = TestSupport::runUnprivileged([&] {
        QStringList reports;
        MacroRecorder r(path, [&](const QString &m) { reports << m; });
        QList<SavedMacro> saved = r.saved();
        // The good macro that loaded plus this one make the "2" checked below: the list in memory
        // accepts the change although the file may not.
        saved.append({idB, QStringLiteral("Dos"), {}});
        r.setSaved(saved);
        // The count and the reports come back as one string. Splitting it into three parts shows
        // there were exactly two reports, one from loading and one from saving.
        return QString::number(r.saved().size()) + u'|' + reports.join(u'|');
    });
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    const QStringList parts = result.split(u'|');
    ASSERT_EQ(parts.size(), 3) << result.toStdString();
    EXPECT_EQ(parts[0], "2");
    EXPECT_TRUE(parts[1].startsWith(QStringLiteral("Las macros guardadas no se pudieron leer ni apartar"))) << result.toStdString();
    EXPECT_TRUE(parts[2].startsWith(QStringLiteral("No se pudieron guardar las macros: "))) << result.toStdString();
    EXPECT_EQ(readAll(path), content);
}

TEST(MacroFile, ReportsWaitForTheProgramReporter)
{
    RecorderFixture f;
    writeFile(f.path, "roto");
    // The loading problem arises in this constructor, before any reporter is installed, so it has
    // to be kept until one is.
    MacroRecorder r(f.path); // no reporter of its own
    QStringList reports;
    ProblemReports::install([&](const QString &m) { reports << m; });
    // Removes the reporter before the list it captured by reference goes out of scope.
    ProblemReports::install({});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("Algunas macros guardadas no se pudieron leer")));
}

TEST(MacroFile, ReadsAndWritesWhatTheStandardJsonCodecDoes)
{
    // Texts with every kind of character the writer treats apart, against Qt's own codec.
    QRandomGenerator random(17);
    // The fixed seed repeats the same texts on each run; the ids still differ. The emoji is added
    // separately below because it takes two UTF-16 units and would not fit in one entry.
    const char16_t alphabet[] = {u'a', u'"', u'\\', u'/', u'\n', u'\t', u'\r', u'\b', u'\f', 0x01, 0x1f, 0x7f,
                                 u'é', u'€', 0xFFFF, u' ', u'{', u'['};
    QList<SavedMacro> macros;
    for (int m = 0; m < 50; ++m) {
        SavedMacro macro{QUuid::createUuid(), {}, {}};
        const auto text = [&] {
            QString t;
            // Lengths run from 0 to 11, so empty names and empty steps come up as well.
            for (int n = int(random.bounded(12)); n > 0; --n)
                t += random.bounded(10) == 0 ? QStringLiteral("\U0001F600") : QString(QChar(alphabet[random.bounded(int(std::size(alphabet)))]));
            return t;
        };
        macro.name = text();
        for (int s = int(random.bounded(6)); s > 0; --s)
            macro.steps.append(random.bounded(2) ? MacroStep::insert(text()) : MacroStep::command(text()));
        macros.append(macro);
    }
    // QJsonObject keeps its keys sorted, which gives the same id, name, steps order that the
    // encoder writes. That is why whole byte strings can be compared.
    QJsonArray list;
    for (const SavedMacro &m : macros) {
        QJsonArray steps;
        for (const MacroStep &s : m.steps)
            steps.append(QJsonObject{{s.isInsert() ? "insert" : "command", QJsonObject{{"_0", s.text}}}});
        list.append(QJsonObject{{"id", m.id.toString(QUuid::WithoutBraces).toUpper()}, {"name", m.name}, {"steps", steps}});
    }
    const QByteArray standard = QJsonDocument(list).toJson(QJsonDocument::Compact);
    EXPECT_EQ(MacroFile::encode(macros), standard);
    // The indented form puts spaces and line breaks between tokens, which the compact form does
    // not test.
    const auto decoded = MacroFile::decode(QJsonDocument(list).toJson(QJsonDocument::Indented));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->macros, macros);

    // Escapes in keys and values, and a lone surrogate, which has no UTF-8 form.
    const auto escaped = MacroFile::decode("[{\"\\u0069d\":\"6ba7b810-9dad-11d1-80b4-00c04fd430c8\",\"name\":\"\\ud83d\\ude00\\/\","
                                           "\"steps\":[{\"insert\":{\"_0\":\"\\ud800x\"}}]}]");
    ASSERT_TRUE(escaped);
    ASSERT_EQ(escaped->macros.size(), 1);
    EXPECT_EQ(escaped->macros[0].name, QStringLiteral("\U0001F600/"));
    const QList<SavedMacro> lone = {{idA, QStringLiteral("x"), {MacroStep::insert(QString(QChar(0xD800)) + u'x')}}};
    EXPECT_EQ(escaped->macros[0].steps, lone[0].steps);
    // The unpaired unit has to come through writing and reading unchanged, rather than turn into a
    // replacement character.
    EXPECT_EQ(MacroFile::decode(MacroFile::encode(lone))->macros, lone);
}

TEST(MacroFile, OnlyJsonArraysAreRead)
{
    // Near misses of the JSON grammar: stray commas, a leading zero, half-written numbers, a raw
    // control character, a byte order mark, text after the array. The last one is nested 601 deep
    // and refused, while 401 levels are accepted below, so the depth limit lies between the two.
    const QByteArray notArrays[] = {
        "", "{}", "\"[]\"", "[", "[1,]", "[,]", "[01]", "[1.]", "[-]", "[1e]", "[tru]", "[\"a\x01\"]", "[\"\\x\"]",
        "[\"\\u12\"]", "[] x", "[][]", "\xEF\xBB\xBF[]", "[{\"id\" 1}]", "[{\"id\":1,}]", "[{1:2}]",
        "[" + QByteArray(600, '[') + QByteArray(600, ']') + "]",
    };
    for (const QByteArray &b : notArrays)
        EXPECT_FALSE(MacroFile::decode(b)) << b.left(40).constData();
    const QByteArray arrays[] = {
        "[]", " [ ] \n", "[1, -0.5e+3, true, false, null, \"\", {}, []]",
        "[{\"x\":[{\"y\":{\"z\":[1,2,{\"w\":null}]}}]}]",
        "[" + QByteArray(400, '[') + QByteArray(400, ']') + "]",
    };
    for (const QByteArray &b : arrays) {
        const auto d = MacroFile::decode(b);
        ASSERT_TRUE(d) << b.left(40).constData();
        // The elements are valid JSON but no macros. Decoding still succeeds and gives an empty
        // list, which is a different answer from the refusals above.
        EXPECT_TRUE(d->macros.isEmpty());
    }
    // Text that is not UTF-8 costs its macro only.
    const auto d = MacroFile::decode("[{\"id\":\"6BA7B810-9DAD-11D1-80B4-00C04FD430C8\",\"name\":\"\xFF\",\"steps\":[]}]");
    ASSERT_TRUE(d);
    // The byte 0xFF cannot occur in UTF-8. The array is still read, and the macro is counted as
    // rejected.
    EXPECT_EQ(d->rejectedCount, 1);
}
