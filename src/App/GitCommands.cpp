/*
 * Ties command ids to Git and GitHub operations, and registers the sidebar's source-control panel.
 * Most rows forward straight to the Git model; blame and the web page first read the active
 * document and the caret's line. Blame takes one of three paths: a clean document is asked about
 * by path alone, a short edited one is first written to a temporary file at once, and a long
 * edited one is written by a document job. The callbacks hold guarded pointers to the model and
 * the workspace, since either may be gone when an answer arrives.
 */
#include "App/GitCommands.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryFile>

#include "App/CommandServices.h"
#include "Editor/DocumentJob.h"
#include "Editor/EditorDocument.h"
#include "Editor/EncodedStream.h"
#include "Editor/TextEncoding.h"
#include "Git/GitManager.h"
#include "Platform/Localization.h"
#include "Platform/TempFolder.h"
#include "Views/Git/GitHubWindow.h"
#include "Views/Git/GitSidebar.h"
#include "Views/Shared/BranchList.h"
#include "Views/Sidebar/SidebarView.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

namespace GitCommands {

namespace {

// Bytes of an edited text taken at once while it is encoded for a blame.
constexpr qsizetype sliceBytes = qsizetype(1) << 20;

// The 0-based line holding the start of the active editor's primary selection.
std::optional<qint64> caretLine(Workspace &workspace)
{
    PaneEditor *editor = workspace.activeEditor();
    EditorDocument *document = editor ? editor->document() : nullptr;
    if (!document)
        return std::nullopt;
    const TextRanges ranges = editor->selectedRanges();
    // With no range reported, offset 0 is used, which gives the first line.
    const qint64 start = ranges.empty() ? 0 : ranges.front().location;
    return document->lines().line(start);
}

}

void showBranchPicker(GitManager &git)
{
    // The branch list of the status bar's menu, alone, over the window: typing filters it and
    // Return switches, from the keyboard all the way.
    QWidget *window = QApplication::activeWindow();
    auto *menu = new QMenu(window);
    // The menu is handed to nobody and may have no parent window, so it deletes itself once
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu stays open after this function returns, so the model is held by a guarded pointer
    // and checked when a branch is chosen.
    BranchList::addTo(*menu, git.branches(), [g = QPointer<GitManager>(&git)](const QString &name) {
        if (g)
            g->checkout(name);
    });
    const QSize size = menu->sizeHint();
    // Centred across the window and an eighth of the way down: in a window 1200 wide and 800 high,
    // a menu 300 wide opens at (450, 100). The size hint is taken after the branches are added,
    // since they determine it.
    const QPoint at = window ? window->mapToGlobal(QPoint((window->width() - size.width()) / 2, window->height() / 8))
                             : QCursor::pos();
    menu->popup(at);
}

// The actions keep plain pointers to the model, the workspace and the services, and the panel
// factory keeps one to the model, so these must outlive the registrations made here.
void install(CommandServices &services, GitManager &git, Workspace &workspace)
{
    auto &actions = services.actions;
    GitManager *g = &git;
    Workspace *ws = &workspace;
    actions[QStringLiteral("git.push")] = [g] { g->push(); };
    actions[QStringLiteral("git.pull")] = [g] { g->pull(); };
    actions[QStringLiteral("git.fetch")] = [g] { g->fetch(); };
    actions[QStringLiteral("git.branch")] = [g] { g->createBranch({}); };
    actions[QStringLiteral("git.switchBranch")] = [g] { showBranchPicker(*g); };
    actions[QStringLiteral("git.stash")] = [g] { g->stash(); };
    actions[QStringLiteral("git.stashPop")] = [g] { g->stashPop(); };
    actions[QStringLiteral("git.init")] = [g] { g->initRepository(); };
    actions[QStringLiteral("github.pr")] = [g] { g->openPullRequest(); };
    actions[QStringLiteral("github.open")] = [g, ws] { openOnWeb(*g, *ws); };
    actions[QStringLiteral("git.blame")] = [g, ws] { blameLine(*g, *ws); };
    // The same comparison as "compare.head", whoever fills it.
    actions[QStringLiteral("git.diffHead")] = [s = &services] {
        // Looked up when the row runs, not while installing, so it does not matter which of the
        // two ids is filled first. An id that is absent or has an empty function does nothing.
        const auto found = s->actions.find(QStringLiteral("compare.head"));
        if (found != s->actions.end() && found->second)
            found->second();
    };

    actions[QStringLiteral("github.publish")] = [] { GitHubWindow::showPublish(); };
    actions[QStringLiteral("github.gist")] = [] { GitHubWindow::showGist(); };
    actions[QStringLiteral("github.account")] = [] { GitHubWindow::showAccount(); };

    SidebarView::setPanelFactory(SidebarMode::git, [g](Workspace &w, WindowServices &window) -> QWidget * {
        return new GitSidebar(*g, w, {window.showPublish, window.showClone});
    });
}

void blameLine(GitManager &git, Workspace &workspace)
{
    const std::shared_ptr<EditorDocument> document = workspace.activeDocument();
    // Git is asked about a path, so a document that has no file yet cannot be blamed.
    if (!document || !document->fileURL() || !workspace.activeEditor())
        return;
    const std::optional<qint64> line = caretLine(workspace);
    if (!line)
        return;
    QPointer<Workspace> target(&workspace);
    const QPointer<GitManager> manager(&git);
    // Path and line are copied now, so moving the caret or switching tabs before the answer does
    // not change the question. A null `contents` means there is no edited text to pass along.
    const auto ask = [manager, target, path = *document->fileURL(), line = *line](std::shared_ptr<QFile> contents) {
        if (!manager)
            return;
        manager->blame(path, line, std::move(contents), [target](const std::optional<QString> &text) {
            if (!target)
                return;
            if (!text) {
                target->showToast(L("Sin información de Git para esta línea"));
                return;
            }
            target->showToast(*text);
            target->log(*text, false, false);
        });
    };
    if (!document->isDirty()) {
        ask(nullptr);
        return;
    }
    // An edited text is blamed as it would be saved, encoded a slice at a time from its pieces
    // into a file of the user's own, which git reads: its bytes are never whole in memory.
    // Made here, on the thread that lets it go.
    auto file = std::make_shared<QTemporaryFile>(TempFolder::filePath(QStringLiteral("zudezar-blame-XXXXXX")));
    const auto unwritten = [target] {
        if (target)
            target->showToast(L("No se pudo escribir el texto editado en %1 para preguntarle a Git. Revisá el espacio libre y los "
                                "permisos.")
                                  .arg(TempFolder::path()));
    };
    if (const QString error = TempFolder::openNamed(*file); !error.isEmpty()) {
        if (target)
            target->showToast(error);
        return;
    }
    // Succeeds only if every slice is written whole and the flush works; a full disk shows up as a
    // short count or a failed flush. Without the flush, bytes could still sit in Qt's buffer when
    // git reads the file by name.
    const auto write = [encoding = document->encoding(), ending = document->lineEnding()](const TextSnapshot &text, QFile &into) {
        EncodedStream stream(text, encoding, ending, true);
        for (QByteArray slice = stream.read(sliceBytes); !slice.isEmpty(); slice = stream.read(sliceBytes))
            if (into.write(slice) != slice.size())
                return false;
        return into.flush();
    };
    // Short texts are written right here on the calling thread, and the shared pointer moves on to
    // the blame, which keeps the temporary file on disk while it is needed.
    if (document->storage().length() < DocumentJob::backgroundUnits) {
        if (write(document->storage().snapshot(), *file))
            ask(std::move(file));
        else
            unwritten();
        return;
    }
    // A long one on a worker; the blame is of the text as it was asked for.
    DocumentJob::Job job;
    job.status = L("Preparando el texto…");
    // Typing during the write does not discard the result: the snapshot already holds the text the
    // question was about.
    job.needsSameText = false;
    job.work = [write, ask, unwritten, file](const TextSnapshot &text, const DocumentJob::Stop &stop) -> DocumentJob::Landing {
        const bool written = write(text, *file);
        // A stopped job returns an empty landing, so neither the blame nor the error toast
        // follows.
        if (stop.requested())
            return {};
        // The landing holds its own reference to the file, so the file outlives the job's work and
        // is still there when git is asked.
        return [ask, unwritten, file, written] {
            if (written)
                ask(file);
            else
                unwritten();
        };
    };
    DocumentJob::start(*document, std::move(job));
}

void openOnWeb(GitManager &git, Workspace &workspace)
{
    // Either value passed on may be empty: with no document there is neither file nor line, and a
    // document never saved gives a line without a file.
    const std::shared_ptr<EditorDocument> document = workspace.activeDocument();
    const std::optional<QString> file = document ? document->fileURL() : std::nullopt;
    git.openOnWeb(file, caretLine(workspace));
}

}
