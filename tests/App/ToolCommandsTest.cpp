/*
 * Checks the run, browser, summary and compare commands with fakes in place of a terminal and a
 * browser. The fixture gives ToolCommands a RunServices whose callbacks record what they are
 * asked; a test opens a document, runs a command by its identifier and reads the recorded calls or
 * the scripted alerts. The recorded `ended` callback stands for the end of a terminal session, and
 * calling it is what sends a build folder to be removed. That removal goes through the FileWrites
 * queue, so a test waits for the queue, or calls removeAll(), before it checks that a folder is
 * gone.
 */
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <future>
#include <thread>

#include <sys/stat.h>

#include "App/ToolCommands.h"
#include "CommandTesting.h"
#include "Platform/FileWrites.h"
#include "Syntax/Languages.h"
#include "Tools/RunServices.h"
#include "Views/Compare/CompareController.h"
#include "Views/Compare/CompareView.h"
#include "support/EventLoop.h"
#include "support/LongJobs.h"
#include "support/TestEnvironment.h"

namespace {

using namespace CommandTesting;

// One captured request for a terminal. `ended` is kept and not called, so the test chooses when
// the session is over.
struct TerminalRun {
    QString line, folder, title;
    std::function<void()> ended;
};

class ToolCommandsTest : public CommandFixture
{
protected:
    // `ws` and `prefs` come from the base fixture, so they exist before `compare` is built on
    // them.
    ToolCommandsTest() : compare(*ws, prefs)
    {
        run.runInTerminal = [this](const QString &line, const QString &folder, const QString &title, std::function<void()> ended) {
            terminalRuns.push_back({line, folder, title, std::move(ended)});
            return true;
        };
        run.openInBrowser = [this](EditorDocument &doc) { browsed << doc.title(); };
        // Shares the list with the browser titles, so an unexpected stop would break an exact
        // comparison of `browsed`.
        run.stopServer = [this] { browsed << QStringLiteral("stop"); };
        // Comes after the callbacks are set, so the commands find them filled in however install()
        // keeps `run`.
        ToolCommands::install(registry, compare, run);
    }
    ~ToolCommandsTest() override
    {
        // Takes the build folders of runs whose session the test never ended.
        ToolCommands::RunFolders::removeAll();
        for (QWidget *w : compare.windows())
            w->close();
        // Delivers what the closing windows posted while `compare` still exists.
        TestSupport::flushEvents();
    }

    // A saved file of a language, open with its editor in front.
    std::shared_ptr<EditorDocument> saved(const QString &relative, const char *language, const QString &text = QStringLiteral("x"))
    {
        const QString path = dir.filePath(relative);
        // Lets `relative` name folders that do not exist yet, such as "long/words.txt".
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        // The document gets the same text that was just written, so file and editor agree from the
        // start. The language lookup is dereferenced at once: an unknown identifier has no
        // fallback here.
        auto doc = std::make_shared<EditorDocument>(text, DocOrigin::local(path), *Languages::byID(QString::fromLatin1(language)),
                                                    std::nullopt, std::nullopt, [](std::function<void()>) {});
        ws->add(doc, nullptr, true);
        ws->editorView(doc, ws->activePane());
        return doc;
    }

    CompareController compare;
    // Hides the base fixture's run() inside this class, which is why the tests spell out
    // this->CommandFixture::run(...).
    RunServices run;
    std::vector<TerminalRun> terminalRuns;
    QStringList browsed;
};

}

TEST_F(ToolCommandsTest, RunLinesQuoteThePathForTheShell)
{
    struct Case {
        const char *language;
        const char *line; // Q stands for the quoted path
    };
    // The folder "/t/d" shows up in the C and C++ lines alone: they build a program there and
    // start it only if the compiler succeeded, because of the &&.
    const Case cases[] = {
        {"python", "python3 Q"}, {"javascript", "node Q"}, {"typescript", "npx tsx Q"}, {"shell", "bash Q"},
        {"ruby", "ruby Q"},      {"perl", "perl Q"},       {"swift", "swift Q"},         {"go", "go run Q"},
        {"lua", "lua Q"},        {"r", "Rscript Q"},       {"powershell", "pwsh Q"},     {"php", "php Q"},
        {"c", "cc Q -o '/t/d/zudezar-run' && '/t/d/zudezar-run'"},
        {"cpp", "c++ -std=c++17 Q -o '/t/d/zudezar-run' && '/t/d/zudezar-run'"},
    };
    // A single-quoted shell string cannot hold a single quote, so each one closes the string, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'. The space needs nothing more
    // than the outer quotes.
    const QString q = ToolCommands::shellQuoted(QStringLiteral("/home/it's/a b.py"));
    EXPECT_EQ(q, QStringLiteral("'/home/it'\\''s/a b.py'"));
    // Each capital Q in a row is replaced, so a new row must not use that letter for anything but
    // the path.
    for (const Case &c : cases)
        EXPECT_EQ(ToolCommands::runCommandLine(QString::fromLatin1(c.language), q, {}, QStringLiteral("/t/d")),
                  QString::fromLatin1(c.line).replace(QLatin1Char('Q'), q))
            << c.language;
    // A PHP program set by path takes the place of plain `php` and is quoted too, since its folder
    // may hold a space.
    EXPECT_EQ(ToolCommands::runCommandLine(QStringLiteral("php"), q, QStringLiteral("/opt/my php/php"), {}),
              QStringLiteral("'/opt/my php/php' ") + q);
    EXPECT_EQ(ToolCommands::runCommandLine(QStringLiteral("css"), q, {}, {}), std::nullopt);
}

TEST_F(ToolCommandsTest, RunTypesTheLineInANewTerminalTab)
{
    // The apostrophe in the folder name takes the quoting through the whole command, not just the
    // helper.
    auto doc = saved(QStringLiteral("it's/run.py"), "python");
    ASSERT_TRUE(enabled(QStringLiteral("tools.run")));
    this->CommandFixture::run(QStringLiteral("tools.run"));
    ASSERT_EQ(terminalRuns.size(), 1u);
    // The working folder is handed over as a plain path; only the typed line is quoted.
    const QString folder = dir.filePath(QStringLiteral("it's"));
    EXPECT_EQ(terminalRuns[0].line, QStringLiteral("python3 '") + dir.path() + QStringLiteral("/it'\\''s/run.py'"));
    EXPECT_EQ(terminalRuns[0].folder, folder);
    // U+FE0E after the triangle asks for its text form instead of an emoji.
    EXPECT_EQ(terminalRuns[0].title, QStringLiteral("\u25B6\uFE0E run.py"));

    // HTML and Markdown go to the browser.
    saved(QStringLiteral("page.html"), "html");
    this->CommandFixture::run(QStringLiteral("tools.run"));
    saved(QStringLiteral("notes.md"), "markdown");
    this->CommandFixture::run(QStringLiteral("tools.run"));
    this->CommandFixture::run(QStringLiteral("tools.browser"));
    // notes.md is there twice: once from tools.run and once from tools.browser, which acts on the
    // same front document.
    EXPECT_EQ(browsed, (QStringList{"page.html", "notes.md", "notes.md"}));
    EXPECT_EQ(terminalRuns.size(), 1u);
}

TEST_F(ToolCommandsTest, CProgramsAreBuiltInAPrivateFolderRemovedAfterwards)
{
    saved(QStringLiteral("main.c"), "c");
    this->CommandFixture::run(QStringLiteral("tools.run"));
    this->CommandFixture::run(QStringLiteral("tools.run"));
    ASSERT_EQ(terminalRuns.size(), 2u);
    // Group 1 captures the build folder, and \1 demands that the program started is the one just
    // built in that same folder.
    const QRegularExpression shape(QStringLiteral("^cc '.*/main\\.c' -o '(.*/zudezar-run-[^/']+)/zudezar-run' && '\\1/zudezar-run'$"));
    QStringList folders;
    for (const TerminalRun &r : terminalRuns) {
        const auto match = shape.match(r.line);
        ASSERT_TRUE(match.hasMatch()) << r.line.toStdString();
        folders << match.captured(1);
        struct stat info{};
        ASSERT_EQ(stat(QFile::encodeName(folders.back()).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask drops the file type bits and leaves the permissions: the owner may do
        // everything, group and others nothing.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    EXPECT_NE(folders[0], folders[1]) << "each run builds in a folder of its own";
    // Puts a file in the folder, so removing it has to cope with one that is not empty.
    QFile(folders[0] + QStringLiteral("/zudezar-run")).open(QIODevice::WriteOnly);
    terminalRuns[0].ended(); // the terminal session ended
    // The removal was only queued by ended(); without this wait the next check would race with it.
    FileWrites::waitForWrites();
    EXPECT_FALSE(QFileInfo::exists(folders[0]));
    EXPECT_TRUE(QFileInfo::exists(folders[1]));
    // No wait follows, because removeAll() itself must not return before the folders are gone.
    ToolCommands::RunFolders::removeAll(); // as at quit
    EXPECT_FALSE(QFileInfo::exists(folders[1]));
}

namespace {

// Holds the files queue (FileWrites) until let go: what is queued behind it waits.
class FilesQueueHeld
{
public:
    // A std::future cannot be copied; share() gives one that can, so the queued lambda stays
    // copyable. It blocks the queue until release_ gets its value.
    FilesQueueHeld()
    {
        FileWrites::queue([held = release_.get_future().share()] { held.wait(); });
    }
    // An assertion that leaves the test early still frees the queue this way, so later waits do
    // not hang.
    ~FilesQueueHeld() { letGo(); }
    void letGo()
    {
        // A second set_value() on the same promise throws, and letGo() runs again from the
        // destructor after a call by hand.
        if (!released_)
            release_.set_value();
        released_ = true;
    }

private:
    std::promise<void> release_;
    bool released_ = false;
};

// Creates the parent folders first. False means the file did not open or fewer bytes were accepted
// than given.
bool writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}

TEST_F(ToolCommandsTest, BuildFoldersGoOnTheFilesQueueOnceTheirSessionEnds)
{
    // What a run leaves in its build folder; `outside` is what it links to, which stays.
    struct Case {
        const char *name;
        // An ASSERT inside one of these lambdas returns from the lambda only; the test itself goes
        // on with the failure recorded.
        std::function<void(const QString &folder, const QString &outside)> leave;
    };
    const Case cases[] = {
        {"nothing", [](const QString &, const QString &) {}},
        {"the program and a tree of files",
         [](const QString &folder, const QString &) {
             ASSERT_TRUE(writeFile(folder + "/zudezar-run", QByteArray(1 << 20, '\x7f')));
             // Spreads 300 files over seven folders: number 10 goes to out/3/deeper/f10.
             for (int i = 0; i < 300; ++i)
                 ASSERT_TRUE(writeFile(folder + QString("/out/%1/deeper/f%2").arg(i % 7).arg(i)));
             // A listing that skips hidden entries would miss this one and leave the folder
             // behind.
             ASSERT_TRUE(writeFile(folder + "/.hidden"));
         }},
        {"links to a file and a folder outside",
         [](const QString &folder, const QString &outside) {
             ASSERT_TRUE(QFile::link(outside + "/kept.txt", folder + "/file-link"));
             // Removal has to drop the link and not walk through it, or kept.txt would be lost.
             ASSERT_TRUE(QFile::link(outside, folder + "/folder-link"));
         }},
    };
    saved(QStringLiteral("main.c"), "c");
    const QString outside = dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(writeFile(outside + "/kept.txt"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        terminalRuns.clear();
        this->CommandFixture::run(QStringLiteral("tools.run"));
        this->CommandFixture::run(QStringLiteral("tools.run"));
        ASSERT_EQ(terminalRuns.size(), 2u);
        QStringList folders;
        // Takes the folder out of the line: what follows " && '" is F/zudezar-run', chopping the
        // quote leaves the program, and path() leaves F.
        for (const TerminalRun &r : terminalRuns)
            folders << QFileInfo(r.line.section(QStringLiteral(" && '"), 1).chopped(1)).path();
        c.leave(folders[0], outside);

        // With the queue blocked, the folder still being there shows that ended() does not delete
        // on the calling thread.
        FilesQueueHeld held;
        terminalRuns[0].ended();
        EXPECT_TRUE(QFileInfo::exists(folders[0])) << "not removed while the session's end is handled";
        held.letGo();
        FileWrites::waitForWrites();
        EXPECT_FALSE(QFileInfo::exists(folders[0]));
        EXPECT_TRUE(QFileInfo::exists(folders[1])) << "another run's folder stays";
        EXPECT_TRUE(QFileInfo::exists(outside + "/kept.txt"));

        // Ended again, or a folder it did not make: nothing more goes.
        terminalRuns[0].ended();
        ToolCommands::RunFolders::remove(outside);
        // Names the parent of a real build folder, so a check on the start of the path alone would
        // let it through.
        ToolCommands::RunFolders::remove(folders[1] + "/..");
        FileWrites::waitForWrites();
        EXPECT_TRUE(QFileInfo::exists(folders[1]));
        EXPECT_TRUE(QFileInfo::exists(outside + "/kept.txt"));
        terminalRuns[1].ended();
        FileWrites::waitForWrites();
        EXPECT_FALSE(QFileInfo::exists(folders[1]));
    }
}

TEST_F(ToolCommandsTest, QuitReturnsOnceEveryBuildFolderIsGone)
{
    saved(QStringLiteral("main.cpp"), "cpp");
    for (int i = 0; i < 3; ++i)
        this->CommandFixture::run(QStringLiteral("tools.run"));
    ASSERT_EQ(terminalRuns.size(), 3u);
    QStringList folders;
    for (const TerminalRun &r : terminalRuns) {
        folders << QFileInfo(r.line.section(QStringLiteral(" && '"), 1).chopped(1)).path();
        ASSERT_TRUE(writeFile(folders.back() + "/zudezar-run"));
    }
    // The first session's end is queued behind other writes; the rest still run at quit.
    auto held = std::make_unique<FilesQueueHeld>();
    terminalRuns[0].ended();
    // removeAll() blocks this thread while the first removal waits behind the held queue, so the
    // release has to come from another one.
    std::thread later([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        held->letGo();
    });
    // Covers both kinds of folder: the first is already queued for removal, the other two belong
    // to sessions that have not ended.
    ToolCommands::RunFolders::removeAll();
    for (const QString &folder : folders)
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    // Joined before `held`, which the thread uses by reference, is destroyed; a thread destroyed
    // while still joinable would end the process.
    later.join();
    // A session that ends after the quit removes nothing more.
    terminalRuns[1].ended();
    FileWrites::waitForWrites();
}

TEST_F(ToolCommandsTest, RunRefusals)
{
    TestSupport::ScriptedAlerts alerts;
    // One answer for each of the two questions expected below, both with the first button.
    alerts.answer(0).answer(0);
    // A language without a run line.
    saved(QStringLiteral("style.css"), "css");
    this->CommandFixture::run(QStringLiteral("tools.run"));
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("No sé cómo ejecutar CSS"));
    EXPECT_EQ(alerts.asked()[0].message, QStringLiteral("Abrí una terminal (%1) para ejecutarlo a mano.")
                                              .arg(registry.find(QStringLiteral("view.terminal"))->shortcutLabel()));
    // A path with a control character is never typed into a shell.
    saved(QStringLiteral("a\x15" "b.py"), "python");
    this->CommandFixture::run(QStringLiteral("tools.run"));
    ASSERT_EQ(alerts.asked().size(), 2u);
    EXPECT_EQ(alerts.asked()[1].title, QStringLiteral("No se puede ejecutar el archivo"));
    EXPECT_EQ(alerts.asked()[1].message, QStringLiteral("La ruta tiene caracteres de control."));
    // A modified document whose save is refused does not run.
    auto doc = saved(QStringLiteral("edited.py"), "python");
    doc->setDirty(true);
    ASSERT_TRUE(doc->isDirty());
    int saves = 0;
    // The comma expression counts the call and then returns false, which stands for a refused
    // save.
    ws->hooks.save = [&saves](EditorDocument &) { return ++saves, false; };
    this->CommandFixture::run(QStringLiteral("tools.run"));
    EXPECT_EQ(saves, 1);
    // A clean saved one is not saved again.
    saved(QStringLiteral("clean.py"), "python");
    this->CommandFixture::run(QStringLiteral("tools.run"));
    EXPECT_EQ(saves, 1);
    // The single entry is clean.py: the stylesheet, the path with a control character and the
    // refused save never reached the terminal.
    ASSERT_EQ(terminalRuns.size(), 1u);
    EXPECT_TRUE(terminalRuns[0].line.endsWith(QStringLiteral("/clean.py'")));
}

TEST_F(ToolCommandsTest, SummaryOfTheDocumentAndTheSelection)
{
    // Here, and on a worker as a long text is (the text in pieces then), with its busy status.
    TestSupport::hereAndOnWorkers([&](bool onWorkers) {
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0).answer(0);
        // `asked` is how many alerts there should be in total after this call. On a worker the
        // alert must not be there yet when the command returns, and the busy status is.
        const auto ask = [&](size_t asked) {
            const auto doc = ws->activeDocument();
            this->CommandFixture::run(QStringLiteral("tools.stats"));
            if (onWorkers) {
                EXPECT_EQ(doc->status(), QStringLiteral("Contando…"));
                EXPECT_EQ(alerts.asked().size(), asked - 1) << "shown once counted";
            }
            ASSERT_TRUE(TestSupport::waitUntil([&] { return alerts.asked().size() == asked; }));
            EXPECT_FALSE(doc->statusBusy());
        };
        // The second pass opens files under another path, apart from those of the first.
        const QString folder = onWorkers ? QStringLiteral("long/") : QString();
        saved(folder + "empty.txt", "plain", QString());
        ask(1);
        EXPECT_EQ(alerts.asked()[0].title, "Resumen de " + TestSupport::named("empty.txt"));
        // Formatted with the machine's own locale, so the expected text matches wherever the test
        // runs.
        const QString zero = QLocale().formattedDataSize(0, 2, QLocale::DataSizeSIFormat);
        EXPECT_EQ(alerts.asked()[0].message, QStringLiteral("Caracteres: 0\nSin espacios: 0\nPalabras: 0\nLíneas: 1\n"
                                                            "Párrafos: 0\nTamaño UTF-8: %1\nCodificación: UTF-8 · LF")
                                                 .arg(zero));

        const auto doc = saved(folder + "words.txt", "plain", QStringLiteral("uno dos\n"));
        // "uno dos\n" is 8 characters, so this inserts at the end and gives "uno dos\ntres", 12 in
        // all. The change is made in the document alone, so the summary must count the live text
        // and not the file.
        doc->storage().replace(TextRange(8, 0), QStringLiteral("tres"));
        // Start 4 and length 8: "dos" is 3, the line break 1 and "tres" 4, which makes 2 words on
        // 2 lines.
        activeView()->setSelectedRange(TextRange(4, 8)); // "dos\ntres"
        ask(2);
        EXPECT_TRUE(alerts.asked()[1].message.startsWith(QStringLiteral("Caracteres: 12\n"))) << alerts.asked()[1].message.toStdString();
        EXPECT_TRUE(alerts.asked()[1].message.endsWith(QStringLiteral("\n\nSelección: 8 caracteres, 2 palabras, 2 líneas")))
            << alerts.asked()[1].message.toStdString();
    });
}

TEST_F(ToolCommandsTest, CompareWithTheOtherPane)
{
    // With no second pane there is nothing to compare with, so the command is off.
    EXPECT_FALSE(enabled(QStringLiteral("compare.other")));
    auto a = saved(QStringLiteral("a.txt"), "plain", QStringLiteral("uno"));
    this->CommandFixture::run(QStringLiteral("view.cloneOther"));
    ASSERT_EQ(ws->panes().size(), 2u);
    // b.txt is never written to disk: the text "dos" exists in the document alone.
    auto b = std::make_shared<EditorDocument>(QStringLiteral("dos"), DocOrigin::local(dir.filePath(QStringLiteral("b.txt"))),
                                              Languages::plain(), std::nullopt, std::nullopt, [](std::function<void()>) {});
    ws->add(b, &pane(1), true);
    ASSERT_TRUE(enabled(QStringLiteral("compare.other")));
    this->CommandFixture::run(QStringLiteral("compare.other"));
    // The window may come some turns of the event loop after the command.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return compare.windows().size() == 1; }));
    // U+2068 and U+2069 isolate each name, so one written right to left cannot reorder the rest of
    // the title.
    EXPECT_EQ(compare.windows().front()->windowTitle(), QStringLiteral("Comparar: \u2068a.txt\u2069 ↔ \u2068b.txt\u2069"));
}
