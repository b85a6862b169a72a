/*
 * Drives the operations a user starts on a repository (stage, commit, switch, branch, stash,
 * discard, init, clone, blame) against real git, and checks their effects on the files, the open
 * documents and the questions asked. The fixture opens a small committed repository; a test
 * arranges files, refreshes the model where it must know of them, queues answers for the alerts,
 * and awaits the operation's callback. Results are mostly read back with git itself or from disk,
 * so the model's own view is not the only evidence. Answers are used up in order, and a button is
 * given by its index, so the queue must match the sequence of questions.
 */
#include "GitFixture.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include "Editor/SaveOnWorker.h"
#include "support/LongJobs.h"
#include "support/ScriptedPanels.h"
#include "support/TestEnvironment.h"

using namespace GitTesting;

namespace {

// Starts each test in a clean repository with two committed files and one commit, whose subject is
// "inicio"; tests compare with that subject to show that nothing was committed.
class GitOperations : public GitFixture
{
protected:
    void SetUp() override
    {
        root = makeRepository("repo", {{"a.txt", "one\n"}, {"b.txt", "bee\n"}});
        openRepository(root);
    }

    // Asks git rather than the model, so it sees the last commit even before a refresh. The
    // default format gives the subject alone and "%B" the whole message; trimming drops the line
    // feed git ends its output with.
    QString head(const QString &format = QStringLiteral("%s")) { return QString::fromUtf8(sh(root, {"log", "-1", "--format=" + format})).trimmed(); }
    QStringList changeIds() const
    {
        QStringList ids;
        for (const GitChange &c : git->changes())
            ids << c.id();
        return ids;
    }

    // The repository that `head` reads. The test of operations that rewrite files points it at a
    // new one in each round.
    QString root;
};

}

TEST_F(GitOperations, StageAndUnstageTakeEveryPathAsOnePath)
{
    // A space could split the name, a leading dash could make it an option, and a line feed could
    // end a line of git's output or of the command's echo.
    const QStringList names{"a b.txt", "-n.txt", "line\nbreak.txt"};
    for (const QString &name : names)
        writeFile(root + '/' + name, "x\n");
    refresh();
    EXPECT_EQ(await([&](auto done) { git->stage(names, done); }), true);
    // The `--` ends the options, so "-n.txt" is taken as a path. The line feed is echoed as the
    // visible U+240A, which keeps the command on one row.
    EXPECT_TRUE(outputLines().contains(QStringLiteral("  $ git add -- a b.txt -n.txt line\u240Abreak.txt")));
    QStringList staged;
    for (const GitChange &c : git->changes())
        staged << QString(c.index) + c.path;
    // The repository was clean before, so three entries mean one change for each name, with none
    // split or lost.
    EXPECT_EQ(staged.size(), 3);
    EXPECT_TRUE(staged.contains("A-n.txt"));
    EXPECT_TRUE(staged.contains("Aline\nbreak.txt"));

    // The file is not in HEAD, so unstaging it makes it untracked again instead of modified.
    EXPECT_EQ(await([&](auto done) { git->unstage({"-n.txt"}, done); }), true);
    EXPECT_TRUE(changeIds().contains("-n.txt??"));
    EXPECT_EQ(await([&](auto done) { git->stageAll(done); }), true);
    EXPECT_TRUE(changeIds().contains("-n.txtA "));
}

TEST_F(GitOperations, CommitChecksTheMessageAndWhatIsStaged)
{
    {
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        // A message of blanks counts as missing, and this is reported before the lack of changes:
        // the repository is clean here too.
        git->setMessage(" \n ");
        EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), false);
        EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("Falta el mensaje"));
        EXPECT_EQ(alerts.asked().at(0).message, QStringLiteral("Escribí un mensaje para el commit."));
    }
    {
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        git->setMessage("algo");
        EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), false);
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("No hay cambios"));
        EXPECT_EQ(alerts.asked()[0].kind, Alerts::Kind::info);
    }

    // Only unstaged and untracked changes: asked first; "Cancelar" runs nothing.
    writeFile(root + "/a.txt", "two\n");
    writeFile(root + "/new.txt", "n\n");
    refresh();
    {
        TestSupport::ScriptedAlerts alerts;
        // Button 1 is "Cancelar": the callback gets false and HEAD stays on the first commit.
        alerts.answer(1);
        EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), false);
        EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("No hay cambios preparados"));
        EXPECT_EQ(alerts.asked().at(0).buttons, (QStringList{"Preparar todo y confirmar", "Cancelar"}));
        EXPECT_EQ(head(), QStringLiteral("inicio"));
    }
    {
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        // The blanks around the message are cut and the empty line between subject and body is
        // kept. On success the model's message is cleared, and the empty list of changes shows
        // that the untracked file was staged along with the edited one.
        git->setMessage("  Segundo commit\n\ncon cuerpo \n");
        EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), true);
        EXPECT_EQ(head("%B"), QStringLiteral("Segundo commit\n\ncon cuerpo"));
        EXPECT_EQ(git->message(), QString());
        EXPECT_TRUE(git->changes().empty());
    }
}

TEST_F(GitOperations, AFailedCommitKeepsTheMessage)
{
    // The hook makes git itself fail after the checks on message and staged changes have passed.
    // What it writes to standard error becomes the alert's text.
    writeScript(root + "/.git/hooks/pre-commit", "echo 'rechazado por el hook' >&2; exit 1\n");
    writeFile(root + "/a.txt", "two\n");
    sh(root, {"add", "a.txt"});
    refresh();
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    git->setMessage("mensaje");
    EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), false);
    EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("Git: no se pudo confirmar (commit)"));
    EXPECT_EQ(alerts.asked().at(0).message, QStringLiteral("rechazado por el hook"));
    EXPECT_EQ(git->message(), QStringLiteral("mensaje"));
}

// A commit saves what is unsaved first, and a write still under way on a worker lands before git
// runs: git never sees its temporary file nor the file halfway.
TEST_F(GitOperations, ACommitWaitsForAWriteUnderWay)
{
    TestSupport::JobsOnWorkers onWorkers;
    writeFile(root + "/c.txt", "ce\n");
    refresh();
    auto edited = openDocument(root + "/a.txt", "one\n");
    edited->storage().replace(TextRange(0, 3), "uno");
    auto saving = openDocument(root + "/b.txt", "bee\n");
    saving->storage().replace(TextRange(0, 3), "abeja");
    // Held halfway until the commit has started, and a while longer.
    std::atomic<bool> held{false}, committing{false};
    const TestSupport::WritesHeld hold([&] {
        // `exchange` returns the old value, so only the first write waits; later ones, such as the
        // save of a.txt that the commit makes, pass at once.
        if (held.exchange(true))
            return;
        while (!committing)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    EXPECT_TRUE(ws->writeLocal(*saving, root + "/b.txt", true));
    ASSERT_TRUE(SaveOnWorker::isPending(*saving));
    // The commit must not start before the write is halfway, or the test would pass without the
    // overlap it is about.
    ASSERT_TRUE(waitUntil([&] { return held.load(); }));
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0); // stage everything
    git->setMessage("guardado");
    // Set before the commit is awaited: the commit waits for the held write, and the write waits
    // for this flag, so setting it afterwards would leave both waiting. The extra 100 ms keep the
    // write unfinished while the commit is starting.
    committing = true;
    EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), true);
    // The commit stages everything it finds, so a temporary file of the unfinished write would be
    // listed here as a fourth name.
    EXPECT_EQ(sh(root, {"ls-tree", "--name-only", "HEAD"}), QByteArray("a.txt\nb.txt\nc.txt\n"));
    EXPECT_EQ(sh(root, {"show", "HEAD:a.txt"}), QByteArray("uno\n"));
    EXPECT_EQ(sh(root, {"show", "HEAD:b.txt"}), QByteArray("abeja\n"));
    EXPECT_FALSE(edited->isDirty());
    EXPECT_FALSE(saving->isDirty());
}

// The only change is an unsaved edit: the model's last status knows nothing of it, and the
// commit still finds it once saved.
TEST_F(GitOperations, ACommitOfUnsavedEditsAsksToStageThemAndRecordsThem)
{
    ASSERT_TRUE(git->changes().empty());
    auto doc = openDocument(root + "/a.txt", "one\n");
    doc->storage().replace(TextRange(0, 3), "uno");
    // The document has to count as unsaved before the commit starts, or there would be nothing to
    // save and the commit would find no changes.
    ASSERT_TRUE(waitUntil([&] { return doc->isDirty(); }));
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    git->setMessage("editado");
    EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), true);
    // One question alone, about staging: the save itself asks nothing, because the file on disk is
    // still the one that was opened.
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("No hay cambios preparados"));
    EXPECT_EQ(head(), QStringLiteral("editado"));
    EXPECT_EQ(sh(root, {"show", "HEAD:a.txt"}), QByteArray("uno\n"));
    EXPECT_FALSE(doc->isDirty());
    EXPECT_TRUE(git->changes().empty());
}

// A commit records what is staged: a staged file edited again in the editor is saved, and its
// edits stay unstaged, as an edited file that was never staged does.
TEST_F(GitOperations, ACommitRecordsWhatIsStagedAndSavesTheRest)
{
    writeFile(root + "/a.txt", "two\n");
    sh(root, {"add", "a.txt"});
    refresh();
    auto staged = openDocument(root + "/a.txt", "two\n");
    // From here a.txt has three versions: "one" in HEAD, "two" in the index and "dos" in the
    // editor. The commit takes "two", and "dos" goes to disk only.
    staged->storage().replace(TextRange(0, 3), "dos");
    auto unstaged = openDocument(root + "/b.txt", "bee\n");
    unstaged->storage().replace(TextRange(0, 3), "abeja");
    ASSERT_TRUE(waitUntil([&] { return staged->isDirty() && unstaged->isDirty(); }));
    git->setMessage("solo a");
    EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), true);
    EXPECT_EQ(sh(root, {"show", "HEAD:a.txt"}), QByteArray("two\n"));
    EXPECT_EQ(sh(root, {"show", "HEAD:b.txt"}), QByteArray("bee\n"));
    EXPECT_EQ(readFile(root + "/a.txt"), QByteArray("dos\n"));
    EXPECT_EQ(readFile(root + "/b.txt"), QByteArray("abeja\n"));
    // A blank first column and an M in the second: both files differ from the index, and nothing
    // is left staged.
    EXPECT_EQ(sh(root, {"status", "--porcelain"}), QByteArray(" M a.txt\n M b.txt\n"));
}

// What the commit decides follows the files as they are, not the model's last status: an
// untracked file that appeared since is a change to stage, one that went away is nothing.
TEST_F(GitOperations, ACommitDecidesOnTheFilesAsTheyAreNow)
{
    // Each case leaves the model's last status behind the disk, and `alert` tells which of the two
    // answers the commit reached: changes to stage, or no changes at all.
    const struct {
        const char *name;
        std::function<void()> arrange; // after the last refresh
        QString alert;
    } cases[] = {
        {"untracked file appeared", [&] { writeFile(root + "/new.txt", "n\n"); }, "No hay cambios preparados"},
        {"untracked file gone",
         [&] {
             writeFile(root + "/new.txt", "n\n");
             // This refresh puts new.txt in the model's list, so that removing it next leaves the
             // list out of date.
             refresh();
             QFile::remove(root + "/new.txt");
         },
         "No hay cambios"},
        {"staged change undone",
         [&] {
             writeFile(root + "/a.txt", "two\n");
             sh(root, {"add", "a.txt"});
             refresh();
             // Resets index and file together, while the model still lists a.txt as staged.
             sh(root, {"reset", "-q", "--hard"});
         },
         "No hay cambios"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        TestSupport::ScriptedAlerts alerts;
        // In the first case button 1 cancels the offer to stage everything, so HEAD stays at
        // "inicio" there as in the other two.
        alerts.answer(1);
        git->setMessage("nada");
        EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), false);
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, c.alert);
        EXPECT_EQ(head(), QStringLiteral("inicio"));
        EXPECT_FALSE(git->busy());
        // The first case leaves new.txt on disk. Without this cleanup the next ones would begin
        // with a change of their own.
        QFile::remove(root + "/new.txt");
        refresh();
    }
}

TEST_F(GitOperations, AmendKeepsOrReplacesTheMessageEvenWithNothingToStage)
{
    // No message has been set: amending is exempt from the check for an empty one and keeps the
    // commit's own. The clean work tree does not stop it either.
    EXPECT_EQ(await([&](auto done) { git->commit(true, done); }), true);
    EXPECT_EQ(head(), QStringLiteral("inicio"));

    git->setMessage("otra frase");
    EXPECT_EQ(await([&](auto done) { git->commit(true, done); }), true);
    EXPECT_EQ(head(), QStringLiteral("otra frase"));
    // Still one commit after two amends, so each replaced the last commit instead of adding one.
    EXPECT_EQ(sh(root, {"rev-list", "--count", "HEAD"}).trimmed(), QByteArray("1"));
}

TEST_F(GitOperations, CheckoutSavesThenReloadsCleanLocalDocuments)
{
    sh(root, {"checkout", "-q", "-b", "other"});
    // Both files differ between the branches, so a switch rewrites both, and git must refuse it
    // while a.txt has a change that is not committed.
    writeFile(root + "/a.txt", "other one\n");
    writeFile(root + "/b.txt", "other bee\n");
    sh(root, {"commit", "-q", "-am", "other"});
    sh(root, {"checkout", "-q", "main"});
    refresh();
    auto clean = openDocument(root + "/b.txt", "bee\n");
    auto edited = openDocument(root + "/a.txt", "one\n");
    edited->setText("edited\n", false);
    edited->setDirty(true);
    // A remote document with a path that ends like the repository's b.txt. Its text must stay "r"
    // when the local files are reloaded.
    auto remote = std::make_shared<EditorDocument>("r", DocOrigin::remote({QUuid::createUuid(), "/b.txt"}),
                                                   Languages::plain(), std::nullopt, std::nullopt,
                                                   [](std::function<void()>) {});
    ws->add(remote, nullptr, false);

    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    // The edited document is saved first, and git refuses to overwrite that change.
    EXPECT_EQ(await([&](auto done) { git->checkout("other", done); }), false);
    EXPECT_EQ(readFile(root + "/a.txt"), QByteArray("edited\n"));
    EXPECT_FALSE(edited->isDirty());
    EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("Git: no se pudo cambiar de rama"));
    EXPECT_TRUE(alerts.asked().at(0).message.contains("a.txt"));
    EXPECT_EQ(git->branch(), QStringLiteral("main"));

    // Drops the saved edit, the one thing git objected to. The editor's copy is clean since that
    // save, so the switch that now succeeds reloads it as well.
    sh(root, {"checkout", "--", "a.txt"});
    EXPECT_EQ(await([&](auto done) { git->checkout("other", done); }), true);
    EXPECT_EQ(git->branch(), QStringLiteral("other"));
    EXPECT_EQ(clean->text(), QStringLiteral("other bee\n"));
    EXPECT_EQ(edited->text(), QStringLiteral("other one\n"));
    EXPECT_EQ(remote->text(), QStringLiteral("r"));

    // A name that is a path, not a branch, gets git's own error.
    alerts.answer(0);
    // A bare `git checkout a.txt` would restore the file and report success; here the name must be
    // taken as a branch only, and fail.
    EXPECT_EQ(await([&](auto done) { git->checkout("a.txt", done); }), false);
    EXPECT_EQ(alerts.asked().at(1).title, QStringLiteral("Git: no se pudo cambiar de rama"));
    EXPECT_FALSE(alerts.asked().at(1).message.isEmpty());
}

// A switch of branch or a commit saves the documents of the repository only: an untitled
// document is never asked for, and a file outside the repository keeps its unsaved text. A
// question about a save answered "Cancelar" stops the operation.
TEST_F(GitOperations, CommitAndSwitchSaveOnlyTheRepositorysDocumentsAndStopOnCancel)
{
    sh(root, {"branch", "other"});
    refresh();
    const QString outside = path("elsewhere.txt");
    writeFile(outside, "fuera\n");
    TestSupport::ScriptedPanels panels;
    // The same scenario runs for both operations. `happened` checks the operation's lasting
    // effect, so a cancelled run can be told from one that only reported false.
    const struct {
        const char *name;
        std::function<void(std::function<void(bool)>)> run;
        std::function<bool()> happened;
        int questions; // after the save's: the commit asks to stage everything
    } operations[] = {
        {"switch", [&](auto done) { git->checkout("other", done); }, [&] { return git->branch() == QStringLiteral("other"); }, 0},
        {"commit",
         [&](auto done) {
             git->setMessage("guardado");
             git->commit(false, done);
         },
         [&] { return head() == QStringLiteral("guardado"); }, 1},
    };
    for (const auto &op : operations) {
        SCOPED_TRACE(op.name);
        // The first round ends on "other". Both rounds have to start from main, where the commit
        // is expected.
        sh(root, {"checkout", "-q", "main"});
        refresh();
        // Stands for a document without a file: saving it would need a save panel, which `panels`
        // would record.
        auto untitled = std::make_shared<EditorDocument>("sin nombre", DocOrigin::untitled(), Languages::plain(),
                                                         std::nullopt, std::nullopt, [](std::function<void()>) {});
        ws->add(untitled, nullptr, false);
        untitled->storage().replace(TextRange(0, 0), "escrito ");
        auto away = openDocument(outside, "fuera\n");
        away->storage().replace(TextRange(0, 5), "afuera");
        const auto inside = ws->open(root + "/a.txt");
        ASSERT_TRUE(inside);
        inside->storage().replace(TextRange(0, 3), "uno");
        ASSERT_TRUE(waitUntil([&] { return untitled->isDirty() && away->isDirty() && inside->isDirty(); }));

        // The repository's file changed on disk meanwhile: the save asks, and "Cancelar" stops.
        writeFile(root + "/a.txt", "otro\n");
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(1);
        EXPECT_EQ(await(op.run), false);
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, TestSupport::named("a.txt") + " cambió en disco");
        EXPECT_FALSE(op.happened());
        // Cancelling leaves both versions alone, the text on disk and the unsaved one in the
        // editor, so the operation can be tried again below.
        EXPECT_EQ(readFile(root + "/a.txt"), QByteArray("otro\n"));
        EXPECT_TRUE(inside->isDirty());

        // Replacing it: only that file is written, and the operation goes on.
        alerts.answer(0);
        for (int i = 0; i < op.questions; ++i)
            alerts.answer(0);
        EXPECT_EQ(await(op.run), true);
        // No answer is left over, so the operation asked as many questions as the table says.
        EXPECT_EQ(alerts.remaining(), 0);
        EXPECT_TRUE(op.happened());
        EXPECT_TRUE(panels.saved.empty()) << "no save panel for the untitled document";
        EXPECT_TRUE(untitled->isDirty());
        EXPECT_TRUE(away->isDirty());
        EXPECT_EQ(readFile(outside), QByteArray("fuera\n"));
        EXPECT_EQ(readFile(root + "/a.txt"), QByteArray("uno\n"));
        EXPECT_FALSE(inside->isDirty());

        for (const auto &doc : {untitled, away, inside})
            ws->close(doc, nullptr, true);
        // After the switch a.txt still holds "uno", uncommitted. Left so, the next round would
        // open that text and replace "uno" with itself, with no real edit to save.
        sh(root, {"checkout", "-q", "--", "."});
    }
}

// An open file that Git removes stays removed: its text is kept unsaved, and is not written back
// before the next checkout or commit.
TEST_F(GitOperations, CheckoutAndCommitLeaveAFileGitRemovedRemoved)
{
    sh(root, {"checkout", "-q", "-b", "without"});
    sh(root, {"rm", "-q", "b.txt"});
    sh(root, {"commit", "-q", "-m", "sin b"});
    sh(root, {"checkout", "-q", "main"});
    refresh();
    auto doc = openDocument(root + "/b.txt", "bee\n");
    // Without a watch the document would not learn that git removed its file when the removal
    // happens outside the model, as with the `git rm` below.
    doc->startWatching();
    // The state of a document whose file is gone: its text counts as unsaved and the watch has
    // ended. It is waited for, as it follows the removal with a delay.
    const auto keptWithoutFile = [&] { return waitUntil([&] { return doc->isDirty() && !doc->isWatching(); }); };

    // To a branch without the file and back: the file comes back with the branch, holding the
    // text, and the document is clean again.
    EXPECT_EQ(await([&](auto done) { git->checkout("without", done); }), true);
    EXPECT_FALSE(QFile::exists(root + "/b.txt"));
    ASSERT_TRUE(keptWithoutFile());
    EXPECT_EQ(await([&](auto done) { git->checkout("main", done); }), true);
    EXPECT_EQ(git->branch(), QStringLiteral("main"));
    EXPECT_TRUE(waitUntil([&] { return !doc->isDirty() && doc->isWatching(); }));
    EXPECT_EQ(readFile(root + "/b.txt"), QByteArray("bee\n"));

    // Removed with git, then committed from the sidebar: the commit records the removal and the
    // file stays away.
    sh(root, {"rm", "-q", "b.txt"});
    // Waiting here makes the document unsaved before the commit, which is when saving it would
    // bring the file back.
    ASSERT_TRUE(keptWithoutFile());
    refresh();
    git->setMessage("quitar b");
    EXPECT_EQ(await([&](auto done) { git->commit(false, done); }), true);
    EXPECT_FALSE(QFile::exists(root + "/b.txt"));
    // An empty status means that the removal was committed and that b.txt was not written again,
    // which would show it as untracked.
    EXPECT_EQ(sh(root, {"status", "--porcelain"}), QByteArray());
    EXPECT_EQ(sh(root, {"ls-tree", "--name-only", "HEAD"}), QByteArray("a.txt\n"));
    EXPECT_TRUE(doc->isDirty());
    EXPECT_EQ(doc->text(), QStringLiteral("bee\n"));
}

TEST_F(GitOperations, CreateBranchAsksForATrimmedNameAndKeepsARefusedOne)
{
    TestSupport::ScriptedAlerts alerts;
    // Answers for four calls: cancel, a blank name, a padded name that is trimmed to "nueva", and
    // "mi rama", which is refused. The last answer cancels the question that comes back after the
    // refusal.
    alerts.answer(1).answer(0, "   ").answer(0, "  nueva  ").answer(0, "mi rama").answer(1);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(await([&](auto done) { git->createBranch(done); }), false);
    EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("Nueva rama"));
    EXPECT_EQ(alerts.asked().at(0).message, "Nombre de la rama (se crea desde " + TestSupport::named("main") + "):");
    EXPECT_EQ(await([&](auto done) { git->createBranch(done); }), true);
    EXPECT_EQ(git->branch(), QStringLiteral("nueva"));

    // A name git would refuse is refused in the question, which stays with the name and says why.
    EXPECT_EQ(await([&](auto done) { git->createBranch(done); }), false);
    // Five questions for four calls: the one at index 4 is the fourth call's second, with the
    // refused name still in its field.
    ASSERT_EQ(alerts.asked().size(), 5u);
    EXPECT_EQ(alerts.asked().at(4).kind, Alerts::Kind::prompt);
    EXPECT_EQ(alerts.asked().at(4).fieldValue, QStringLiteral("mi rama"));
    EXPECT_EQ(alerts.asked().at(4).refusal,
              "«" + TestSupport::named("mi rama")
                  + "» no sirve como nombre de rama: no puede tener espacios (podés usar «-» o «_», como en «mi-rama»).");
    EXPECT_EQ(git->branch(), QStringLiteral("nueva"));

    // One git refuses all the same (a branch made behind the model's back) is asked for again,
    // with git's reason in Spanish, and the next name is taken.
    sh(root, {"branch", "otra"});
    // The first name passes the question's own rules and fails in git, so a second question
    // follows within the same call. That makes seven in all, and its refusal is found at index 6.
    alerts.answer(0, "otra").answer(0, "otra-mas");
    EXPECT_EQ(await([&](auto done) { git->createBranch(done); }), true);
    ASSERT_EQ(alerts.asked().size(), 7u);
    EXPECT_EQ(alerts.asked().at(6).fieldValue, QStringLiteral("otra"));
    EXPECT_TRUE(alerts.asked().at(6).refusal.startsWith(QStringLiteral("Ya existe una rama con ese nombre.")))
        << alerts.asked().at(6).refusal.toStdString();
    EXPECT_EQ(git->branch(), QStringLiteral("otra-mas"));
}

// The question's rules are git's: each name is refused exactly when git refuses to make a
// branch of it.
TEST_F(GitOperations, BranchNameRulesAgreeWithGit)
{
    // Refused names stand beside close ones that git accepts: "x.lock" and "x.lockx", "@" and
    // "a@b", "HEAD" and "head". They catch a rule that is too strict as well as one that is too
    // lax.
    const QString names[] = {
        "mi rama", "feature/x", "-x", "-", "x..y", "x@{y", "@", "HEAD", ".x", "x/.y", "x.lock", "x/y.lock", "a.lock/b",
        "x.", "x/", "/x", "x//y", "a~b", "a^b", "a:b", "a?b", "a*b", "a[b", "a\\b", "tab\tx", "del\x7f",
        "ñandú", "v1.2", "a@b", "@x", "x@", "x.lockx", "fix-123", "a/b/c", "head", "main2",
    };
    for (const QString &name : names) {
        const GitResult made = GitManager::runNow({QStringLiteral("branch"), name}, root);
        // An empty problem must go with exit status 0, and any text with a failure, so a
        // disagreement in either direction fails and prints both reasons.
        EXPECT_EQ(GitManager::branchNameProblem(name).isEmpty(), made.status == 0)
            << name.toStdString() << ": " << GitManager::branchNameProblem(name).toStdString() << " / " << made.errData.constData();
        // Removed at once, so that a branch made for one name cannot be the reason git refuses a
        // later one.
        if (made.status == 0)
            sh(root, {"branch", "-D", name});
    }
}

TEST_F(GitOperations, StashAndPopReloadCleanDocuments)
{
    // The time in the message is in UTC: 09:34:56 at three hours behind it becomes 12:34:56, with
    // offset +0000.
    EXPECT_EQ(GitManager::stashMessage(QDateTime(QDate(2024, 5, 1), QTime(9, 34, 56), QTimeZone(-3 * 3600))),
              QStringLiteral("ZudeZAR 2024-05-01 12:34:56 +0000"));
    writeFile(root + "/a.txt", "stashed\n");
    writeFile(root + "/untracked.txt", "u\n");
    auto doc = openDocument(root + "/a.txt", "stashed\n");
    refresh();
    EXPECT_EQ(await([&](auto done) { git->stash(done); }), true);
    EXPECT_EQ(doc->text(), QStringLiteral("one\n"));
    // The stash takes untracked files too; a plain `git stash push` would have left this one in
    // place.
    EXPECT_FALSE(QFile::exists(root + "/untracked.txt"));
    EXPECT_TRUE(QString::fromUtf8(sh(root, {"stash", "list"})).contains("ZudeZAR 2"));
    EXPECT_TRUE(git->hasStash());
    EXPECT_EQ(await([&](auto done) { git->stashPop(done); }), true);
    EXPECT_EQ(doc->text(), QStringLiteral("stashed\n"));

    // With nothing stashed the command is not offered, and run anyway it says so in Spanish
    // without starting git.
    EXPECT_FALSE(git->hasStash());
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    // Empties the echo of the earlier commands, so that an empty output below shows that no
    // command was run.
    ws->clearOutput();
    EXPECT_EQ(await([&](auto done) { git->stashPop(done); }), false);
    EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("No hay nada en el stash"));
    EXPECT_TRUE(alerts.asked().at(0).message.startsWith("No hay cambios guardados en el stash."));
    EXPECT_TRUE(outputLines().isEmpty());
}

// Every operation that rewrites the work tree's files, with the file's tab clean and with
// unsaved text in it: a clean tab reads the file as git left it; a dirty one keeps its text and
// shows that its file changed, and its save asks before writing over git's version. A switch of
// branch saves the repository's documents first: the text is on disk before git runs.
TEST_F(GitOperations, OperationsThatRewriteFilesReloadOnlyCleanTabs)
{
    ws->installFileOperations(); // the save asks as the window's does
    // Leaves the repository one commit behind its remote without its knowing: a second clone
    // changes a.txt and pushes. A later pull has to fetch it, and can move straight ahead because
    // the repository has no commits of its own.
    const auto remoteRepository = [&](const QString &repo) {
        const QString bare = repo + ".git";
        sh(dir.path(), {"init", "-q", "--bare", "-b", "main", bare});
        sh(repo, {"remote", "add", "origin", bare});
        sh(repo, {"push", "-q", "-u", "origin", "main"});
        const QString other = repo + "-other";
        sh(dir.path(), {"clone", "-q", bare, other});
        writeFile(other + "/a.txt", "from elsewhere\n");
        sh(other, {"commit", "-q", "-am", "elsewhere"});
        sh(other, {"push", "-q"});
    };
    const struct {
        const char *name;
        // Puts the repository in the state before the operation; answers what the operation
        // leaves in a.txt.
        std::function<QByteArray(const QString &repo)> prepare;
        // Takes a callback with a bool. The discard's callback carries no result, so its row
        // passes true itself, and its outcome shows only in the checks of the file and the tab.
        std::function<void(std::function<void(bool)>)> run;
        int questions; // answered with the first button
        // Marks the switch, the one operation here that writes unsaved text to disk before git
        // runs. It decides below whether git must refuse.
        bool savesFirst;
    } operations[] = {
        {"discard",
         [&](const QString &repo) {
             writeFile(repo + "/a.txt", "changed\n");
             return QByteArray("one\n");
         },
         [&](auto done) { git->discard({"a.txt", u' ', u'M'}, [done] { done(true); }); }, 1, false},
        {"stash",
         [&](const QString &repo) {
             writeFile(repo + "/a.txt", "changed\n");
             return QByteArray("one\n");
         },
         [&](auto done) { git->stash(done); }, 0, false},
        {"stash pop",
         [&](const QString &repo) {
             writeFile(repo + "/a.txt", "stashed\n");
             // Stashing puts "one" back on disk, so the document opens with that text and the pop
             // is what changes it.
             sh(repo, {"stash", "push", "-q"});
             return QByteArray("stashed\n");
         },
         [&](auto done) { git->stashPop(done); }, 0, false},
        {"pull",
         [&](const QString &repo) {
             remoteRepository(repo);
             return QByteArray("from elsewhere\n");
         },
         [&](auto done) { git->pull(done); }, 0, false},
        {"switch",
         [&](const QString &repo) {
             sh(repo, {"checkout", "-q", "-b", "other"});
             writeFile(repo + "/a.txt", "other one\n");
             sh(repo, {"commit", "-q", "-am", "other"});
             sh(repo, {"checkout", "-q", "main"});
             return QByteArray("other one\n");
         },
         [&](auto done) { git->checkout("other", done); }, 0, true},
    };
    int made = 0;
    for (const auto &op : operations) {
        for (const bool dirty : {false, true}) {
            SCOPED_TRACE(QString("%1, %2 tab").arg(op.name, dirty ? "dirty" : "clean").toStdString());
            // Each combination gets a repository of its own, cell0 to cell9 for five operations
            // with two kinds of tab, so no stash, branch or remote carries over.
            root = makeRepository(QString("cell%1").arg(made++), {{"a.txt", "one\n"}, {"b.txt", "bee\n"}});
            openRepository(root);
            // Runs before the refresh and before the document is opened, so the model and the tab
            // both start from the prepared state and later differences come from the operation.
            const QByteArray after = op.prepare(root);
            refresh();
            const QString file = root + "/a.txt";
            // Opened as the file stands: the version the next save may replace.
            auto doc = openDocument(file, QString::fromUtf8(readFile(file)));
            doc->startWatching();
            if (dirty) {
                // The edit stays in the editor, so git finds the file as prepared and does not
                // refuse, except where the operation saves first.
                doc->storage().replace(TextRange(0, 0), "mío ");
                ASSERT_TRUE(waitUntil([&] { return doc->isDirty(); }));
            }
            const QString before = doc->text();
            TestSupport::ScriptedAlerts alerts;
            for (int i = 0; i < op.questions; ++i)
                alerts.answer(0);
            // git refuses to switch over the saved change to a file the other branch changes.
            const bool refused = dirty && op.savesFirst;
            if (refused)
                alerts.answer(0);
            EXPECT_EQ(await(op.run), !refused);
            EXPECT_EQ(alerts.remaining(), 0);
            // Lets queued events arrive, so that a late notice of the changed file is counted
            // before the tab's state is checked.
            TestSupport::flushEvents();
            if (!dirty) {
                EXPECT_EQ(readFile(file), after);
                EXPECT_EQ(doc->text(), QString::fromUtf8(after));
                EXPECT_FALSE(doc->isDirty());
                EXPECT_FALSE(doc->externalChange());
            } else if (refused) {
                // The text was saved before git refused, so disk and editor agree and the tab is
                // clean, although the operation failed.
                EXPECT_EQ(readFile(file), before.toUtf8());
                EXPECT_EQ(doc->text(), before);
                EXPECT_FALSE(doc->isDirty());
                EXPECT_FALSE(doc->externalChange());
            } else {
                // Git's version is on disk and the older text with the edit is in the tab. Both
                // flags are needed: one for the unsaved text, the other for the file that changed
                // underneath it.
                EXPECT_EQ(readFile(file), after);
                EXPECT_EQ(doc->text(), before);
                EXPECT_TRUE(doc->isDirty());
                EXPECT_TRUE(doc->externalChange());
                // Its save asks before writing over what git wrote; «Cancelar» keeps git's.
                alerts.answer(1);
                EXPECT_FALSE(ws->save(*doc));
                // The operation's own questions plus the one from the save, so the last alert is
                // the save's.
                ASSERT_EQ(alerts.asked().size(), size_t(op.questions) + 1);
                EXPECT_TRUE(alerts.asked().back().title.contains("a.txt")) << alerts.asked().back().title.toStdString();
                EXPECT_TRUE(alerts.asked().back().title.endsWith(" cambió en disco")) << alerts.asked().back().title.toStdString();
                EXPECT_EQ(readFile(file), after);
                EXPECT_TRUE(doc->isDirty());
            }
            ws->close(doc, nullptr, true);
        }
    }
}

TEST_F(GitOperations, InitRepositoryNeedsAFolder)
{
    // A manager separate from the fixture's, so that its root comes from its own call and not from
    // the repository already open.
    GitManager other(*ws, prefs, false);
    ws->setProjectFolders({});
    {
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        EXPECT_EQ(await([&](auto done) { other.initRepository(done); }), false);
        EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("Abrí una carpeta primero"));
        EXPECT_EQ(alerts.asked().at(0).message, QStringLiteral("Git trabaja sobre una carpeta de proyecto."));
    }
    QDir().mkpath(path("fresh"));
    // With two folders the new repository goes in the first, although the second already is one.
    ws->setProjectFolders({path("fresh"), root});
    EXPECT_EQ(await([&](auto done) { other.initRepository(done); }), true);
    // The root is reported with links resolved, so the expected path is made canonical before
    // comparing.
    EXPECT_EQ(other.root(), QDir(path("fresh")).canonicalPath());
}

TEST_F(GitOperations, CloneIntoANewFolderAndReportFailures)
{
    // Only the final ".git" is cut from the address, so the folder keeps the other dot and is
    // called "notes.gitbook".
    const QString remote = path("Owner/notes.gitbook.git");
    sh(dir.path(), {"clone", "-q", "--bare", root, remote});
    QDir().mkpath(path("code"));
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // folder. With a single level, a failed clone would look like one still running.
    std::optional<std::optional<QString>> cloned;
    git->clone(remote, path("code"), [&](std::optional<QString> folder) { cloned = folder; });
    // Checked before events are processed: the manager counts as busy from the call itself.
    EXPECT_TRUE(git->busy());
    ASSERT_TRUE(waitUntil([&] { return cloned.has_value(); }));
    EXPECT_EQ(*cloned, path("code/notes.gitbook"));
    EXPECT_TRUE(QFile::exists(path("code/notes.gitbook/a.txt")));
    EXPECT_TRUE(ws->projectFolders().contains(path("code/notes.gitbook")));
    EXPECT_EQ(outputLines().first(), "  $ git clone " + remote);
    EXPECT_FALSE(git->busy());

    TestSupport::ScriptedAlerts alerts;
    // One answer for each of the three failures below, which share this object; the last one's
    // alert is therefore at index 2.
    alerts.answer(0).answer(0).answer(0);
    cloned.reset();
    git->clone(path("missing.git"), path("code"), [&](std::optional<QString> folder) { cloned = folder; });
    ASSERT_TRUE(waitUntil([&] { return cloned.has_value(); }));
    EXPECT_EQ(*cloned, std::nullopt);
    EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("No se pudo clonar"));
    EXPECT_TRUE(alerts.asked().at(0).message.contains("missing.git"));
    EXPECT_TRUE(ws->output().back().isError);

    // An address that holds a line feed is echoed on the command's row.
    cloned.reset();
    ws->clearOutput();
    git->clone(path("missing\n$ git push.git"), path("code"), [&](std::optional<QString> folder) { cloned = folder; });
    ASSERT_TRUE(waitUntil([&] { return cloned.has_value(); }));
    ASSERT_FALSE(outputLines().isEmpty());
    // The line feed shows as U+240A within the row, so an address cannot add a row that looks like
    // another command.
    EXPECT_EQ(outputLines().first(), "  $ git clone " + path("missing\u240A$ git push.git"));
    EXPECT_FALSE(outputLines().contains("  $ git push.git"));

    cloned.reset();
    git->clone("https://example.org/..", path("code"), [&](std::optional<QString> folder) { cloned = folder; });
    // Not waited for: the address gives no usable folder name, so the failure is reported before
    // `clone` returns.
    ASSERT_TRUE(cloned.has_value());
    EXPECT_EQ(*cloned, std::nullopt);
    EXPECT_EQ(alerts.asked().at(2).title, QStringLiteral("No se pudo clonar"));
}

TEST(GitCloneName, FolderNames)
{
    // The name is the last part of the address without its ".git" and trailing slash. A last part
    // that is just ".git" gives way to its parent, so "/srv/git/project/.git" becomes "project";
    // without a slash the colon separates. "." and ".." give an empty name, since as folders they
    // would mean the destination itself or its parent.
    const std::pair<const char *, const char *> rows[] = {
        {"https://github.com/owner/repo.git", "repo"},
        {"https://host/owner/notes.gitbook.git", "notes.gitbook"},
        {"git@github.com:owner/repo.git", "repo"},
        {"git@github.com:repo", "repo"},
        {"https://host/owner/repo/", "repo"},
        {"/srv/git/project/.git", "project"},
        {"/srv/git/project.git/", "project"},
        {"https://host/", "host"},
        {"https://host/..", ""},
        {"https://host/.", ""},
        {"https://host/.git", "host"},
        {"https://host/owner/.git/", "owner"},
    };
    for (const auto &[url, name] : rows)
        EXPECT_EQ(GitManager::cloneName(url), QString::fromUtf8(name)) << url;
}

TEST_F(GitOperations, HeadTextAndBlame)
{
    // Byte E9 is "é" in windows-1252 and not valid UTF-8 in this place, so the result depends on
    // the encoding passed in.
    writeFile(root + "/latin.txt", "caf\xe9\r\n");
    sh(root, {"add", "latin.txt"});
    sh(root, {"commit", "-q", "-m", "latin"});
    std::optional<std::optional<QString>> text;
    const auto headOf = [&](const QString &file, std::optional<TextEncodingOption> encoding) {
        text.reset();
        git->headText(file, encoding, [&](std::optional<QString> t) { text = t; });
        EXPECT_TRUE(waitUntil([&] { return text.has_value(); }));
        return text.value_or(std::nullopt);
    };
    // With an encoding the text is decoded by it and CRLF becomes LF. Without one the byte turns
    // into U+FFFD and the line ending stays.
    EXPECT_EQ(headOf(root + "/latin.txt", TextEncodingOption::byID("windows-1252")), QStringLiteral("café\n"));
    EXPECT_EQ(headOf(root + "/latin.txt", std::nullopt), QStringLiteral("caf\uFFFD\r\n"));
    // A file that is not in HEAD and one outside the repository both give no text; the callback
    // still runs.
    EXPECT_EQ(headOf(root + "/new.txt", std::nullopt), std::nullopt);
    EXPECT_EQ(headOf(path("outside.txt"), std::nullopt), std::nullopt);

    const auto blameOf = [&](qint64 line, std::optional<QByteArray> contents) {
        text.reset();
        // Given contents stand for the editor's text, so lines that are not on disk can be asked
        // about; null leaves the file to be read by the callee.
        git->blame(root + "/a.txt", line, contents ? textFile(*contents) : nullptr, [&](std::optional<QString> t) { text = t; });
        EXPECT_TRUE(waitUntil([&] { return text.has_value(); }));
        return text.value_or(std::nullopt).value_or(QString());
    };
    const QString line0 = blameOf(0, std::nullopt);
    // The "latin" commit is newer but did not touch a.txt, so the line must be traced to the first
    // commit, shown by eight characters of its id.
    const QString first = QString::fromUtf8(sh(root, {"rev-list", "--max-parents=0", "HEAD"})).left(8);
    EXPECT_TRUE(line0.startsWith(first + " · Ana Prueba · ")) << line0.toStdString();
    EXPECT_TRUE(line0.endsWith(" — inicio")) << line0.toStdString();
    // The date is written as the interface's language writes it, whatever the C locale says.
    const qint64 when = QString::fromUtf8(sh(root, {"log", "-1", "--format=%at", first})).trimmed().toLongLong();
    const QString spanish = QLocale(QLocale::Spanish).toString(QDateTime::fromSecsSinceEpoch(when), QLocale::ShortFormat);
    EXPECT_TRUE(line0.contains(" · Ana Prueba · " + spanish + " — ")) << line0.toStdString();
    // Lines are counted from 0 in the call and from 1 in the text: index 1 is "Línea 2", which
    // exists only in the contents passed in.
    EXPECT_EQ(blameOf(1, QByteArray("one\nnot yet\n")), QStringLiteral("Línea 2: sin confirmar todavía"));
    // A line past the end of the file gives an empty text and not an error shown to the user.
    EXPECT_EQ(blameOf(7, std::nullopt), QString());
}

TEST_F(GitOperations, DiscardAsksThenTrashesOrChecksOutAndReloadsOnlyOnSuccess)
{
    // The leading dash makes the path look like an option, both in the commands here and in the
    // discard's own.
    writeFile(root + "/-a.txt", "dash\n");
    sh(root, {"add", "--", "-a.txt"});
    sh(root, {"commit", "-q", "-m", "dash"});
    writeFile(root + "/-a.txt", "changed\n");
    writeFile(root + "/new file.txt", "n\n");
    refresh();
    auto doc = openDocument(root + "/-a.txt", "changed\n");
    doc->setText("changed and edited\n", false);

    TestSupport::ScriptedAlerts alerts;
    alerts.answer(1);
    bool done = false;
    git->discard({"-a.txt", u' ', u'M'}, [&] { done = true; });
    // Cancelling runs the callback before `discard` returns, so there is nothing to wait for.
    EXPECT_TRUE(done);
    EXPECT_EQ(alerts.asked().at(0).title, "¿Descartar los cambios de " + TestSupport::named("-a.txt") + "?");
    EXPECT_EQ(alerts.asked().at(0).message, QStringLiteral("Se perderán los cambios sin confirmar."));
    EXPECT_EQ(alerts.asked().at(0).style, Alerts::Style::critical);
    EXPECT_EQ(alerts.asked().at(0).buttons, (QStringList{"Descartar", "Cancelar"}));
    EXPECT_EQ(readFile(root + "/-a.txt"), QByteArray("changed\n"));

    alerts.answer(0);
    done = false;
    git->discard({"-a.txt", u' ', u'M'}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(readFile(root + "/-a.txt"), QByteArray("dash\n"));
    // The tab is reloaded from the restored file, which replaces the text set above.
    EXPECT_EQ(doc->text(), QStringLiteral("dash\n"));

    alerts.answer(0);
    done = false;
    // An untracked file has no committed version to go back to, so it is moved to the trash, and
    // the question's text says so.
    git->discard({"new file.txt", u'?', u'?'}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(alerts.asked().at(2).message, QStringLiteral("El archivo se moverá a la papelera."));
    EXPECT_FALSE(QFile::exists(root + "/new file.txt"));
    EXPECT_TRUE(QFile::exists(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/new file.txt"));

    // A failed discard leaves the open copy alone.
    auto other = openDocument(root + "/gone.txt", "kept\n");
    other->setText("kept and edited\n", false);
    // Two answers, one to confirm the discard and one to dismiss the error, which is the fifth
    // alert of this test.
    alerts.answer(0).answer(0);
    done = false;
    git->discard({"gone.txt", u' ', u'M'}, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(alerts.asked().at(4).title, QStringLiteral("Git: no se pudo descartar los cambios"));
    EXPECT_EQ(other->text(), QStringLiteral("kept and edited\n"));

    // The new manager has not been given time to read a repository: `discard` calls back at once
    // and asks nothing, so the count of alerts stays at five.
    GitManager none(*ws, prefs, false);
    done = false;
    none.discard({"a.txt", u' ', u'M'}, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(alerts.asked().size(), 5u);
}
