/*
 * Gathers the two texts of a comparison and shows them in a window of their own. Texts already in
 * memory go straight into a CompareModel, while a saved file, a HEAD version or a server's copy is
 * read on a worker first and opened from the landing that the worker returns. These routes meet in
 * open(CompareModel *), which waits for the model's first rows before it makes the window. The
 * active document's side is taken as a snapshot, so later edits don't change a comparison under
 * way. Open windows are tracked by guarded pointers until they close.
 */
#include "Views/Compare/CompareController.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <memory>
#include <utility>

#include "Editor/ByteSource.h"
#include "Editor/DecodedFile.h"
#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"
#include "Git/GitManager.h"
#include "Git/GitServices.h"
#include "Platform/Beep.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/OutsideData.h"
#include "Platform/TempFolder.h"
#include "Platform/TaskEnd.h"
#include "Platform/WorkerPool.h"
#include "Remote/RemoteDocumentTransfer.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSiteStore.h"
#include "Settings/Preferences.h"
#include "Tools/CompareModel.h"
#include "Views/Compare/CompareView.h"
#include "Views/Compare/DiffRowView.h"
#include "Views/Shared/WindowKeys.h"
#include "Workspace/Alerts.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

namespace {

// Texts from git, the clipboard or a server may end lines with CR-LF or CR.
QString withLineFeeds(QString text)
{
    // The pair is replaced before the single CR: "a\r\nb" must become "a\nb", and the other order
    // would give "a\n\nb".
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}

// A file made for one comparison, removed once it is let go of.
struct RemovedWhenDone {
    // Copying is forbidden because the first copy destroyed would remove the file while another
    // still needed it.
    explicit RemovedWhenDone(QString path) : path(std::move(path)) {}
    ~RemovedWhenDone() { QFile::remove(path); }
    RemovedWhenDone(const RemovedWhenDone &) = delete;
    RemovedWhenDone &operator=(const RemovedWhenDone &) = delete;
    QString path;
};

// A decoded text's slices, matched as they come.
class MatchedSlices final : public TextSlices
{
public:
    // Passes the reader's calls on to a matcher it refers to but does not own, so the matcher must
    // outlive it.
    explicit MatchedSlices(DiffText::Matcher &matcher) : matcher_(matcher) {}
    void restart() override { matcher_.restart(); }
    void take(QStringView slice) override { matcher_.add(slice); }

private:
    DiffText::Matcher &matcher_;
};

WorkerPool &downloads()
{
    // Made on first use and shared by server downloads and file comparisons alike.
    static WorkerPool pool(QStringLiteral("zudezar.compare.download"));
    return pool;
}

}

// The hooks for HEAD and for sites start out bound to the shared services and can be replaced. The
// remote client gets no value here, and until it has one, comparing a remote document with its
// saved copy does nothing.
CompareController::CompareController(Workspace &workspace, Preferences &prefs, QObject *parent)
    : QObject(parent), workspace_(workspace), prefs_(prefs)
{
    headFile = [](const QString &path, std::shared_ptr<QFile> into, std::function<void(bool)> done) {
        GitManager::shared().headToFile(path, std::move(into), std::move(done));
    };
    siteNamed = [](const QUuid &id) { return RemoteSiteStore::shared().site(id); };
}

// The windows have no parent widget, so they are deleted here. A window already destroyed reads as
// null, and deleting null does nothing.
CompareController::~CompareController()
{
    for (const QPointer<QWidget> &window : windows_)
        delete window.data();
}

CompareController &CompareController::shared()
{
    // The application object is the parent and deletes the controller, so the first call must come
    // after the application exists.
    static auto *controller = new CompareController(Workspace::shared(), Preferences::shared(), qApp);
    return *controller;
}

// The hooks capture this controller by raw pointer, so it must outlive their use. The git hook
// passes a document's address, never null, so it doesn't fall back on the active document.
void CompareController::install(WindowServices &window, GitServices &git)
{
    window.compare = [this](const QString &left, const QString &leftTitle, const QString &right, const QString &rightTitle) {
        compare(left, leftTitle, right, rightTitle);
    };
    window.compareWithSaved = [this] { compareWithSaved(); };
    git.compareWithGitHead = [this](EditorDocument &document) { compareWithGitHead(&document); };
}

std::vector<QWidget *> CompareController::windows() const
{
    std::vector<QWidget *> out;
    // Entries whose window was destroyed without a close event are still in the list as null and
    // are skipped.
    for (const QPointer<QWidget> &window : windows_)
        if (window)
            out.push_back(window.data());
    return out;
}

void CompareController::compare(const QString &left, const QString &leftTitle, const QString &right, const QString &rightTitle)
{
    open(left, leftTitle, TextSnapshot(right), rightTitle);
}

void CompareController::open(const QString &left, const QString &leftTitle, const TextSnapshot &right, const QString &rightTitle)
{
    open(new CompareModel(left, leftTitle, right, rightTitle));
}

void CompareController::open(CompareModel *model)
{
    // The model has an owner before any window exists, so it isn't lost if its rows never come.
    model->setParent(this);
    // The window opens once the first rows are in.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(model, &CompareModel::rowsChanged, this, [this, model, connection] {
        // Later changes of the rows, such as another recompute, must not open a second window.
        disconnect(*connection);
        auto *window = new QWidget(nullptr, Qt::Window);
        window->setWindowTitle(L("Comparar") + QStringLiteral(": ") + model->leftTitle() + QStringLiteral(" ↔ ")
                               + model->rightTitle());
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *view = new CompareView(model, prefs_, window);
        layout->addWidget(view);
        // The list is looked up through a guarded pointer, which gives null once the view is gone.
        WindowKeys::install(window, [view = QPointer<CompareView>(view)]() -> QWidget * { return view ? &view->list() : nullptr; });
        window->resize(1100, 700);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            // Centres the window in the area left free by panels: 1900 by 1000 available from (0,
            // 0) puts a 1100 by 700 window at (400, 150).
            QRect frame(QPoint(), window->size());
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
        // Without this filter a close would go unnoticed, and the hidden window would stay in
        // memory and in the list.
        window->installEventFilter(this);
        windows_.push_back(window);
        window->show();
        window->raise();
        window->activateWindow();
        // Moving to a difference waits for a later turn of the queue, after the window is shown;
        // the model may be gone by then.
        MainQueue::async([model = QPointer<CompareModel>(model)] {
            if (model)
                model->next(true);
        });
    });
    // Started after the connection is made, so the first signal can't be missed.
    model->recompute();
}

bool CompareController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        auto *window = qobject_cast<QWidget *>(watched);
        // Null entries are dropped in the same pass as the closing window.
        std::erase_if(windows_, [window](const QPointer<QWidget> &w) { return !w || w.data() == window; });
        if (window)
            window->deleteLater();
    }
    return QObject::eventFilter(watched, event);
}

void CompareController::compareWithSaved()
{
    // A document with a file path is compared with the disk and one with a remote reference with
    // the server. One with neither has no saved version, and a beep says so.
    const std::shared_ptr<EditorDocument> doc = workspace_.activeDocument();
    if (!doc)
        return;
    const QString title = LiteralText::isolatedLine(doc->title());
    if (const auto path = doc->fileURL()) {
        // The saved file is read and decoded a piece at a time on a worker, and compared with a
        // snapshot of the document's text, read where its pieces lie: the window opens when its
        // rows arrive, the editor never waits. Each decoded slice's lines are matched against the
        // document's as they come, so the saved text is never whole beside the document. Only a
        // regular file within the size limit: a pipe in its place must not block.
        compareWithFile(*path, *path, doc->encoding(), doc->storage().snapshot(), title + L(" (en disco)"),
                        title + L(" (editor)"));
        return;
    }
    const auto ref = doc->remote();
    if (!ref) {
        Beep::play();
        return;
    }
    // An unknown site or an absent client ends the request without a beep or an alert.
    const std::optional<RemoteSite> site = siteNamed ? siteNamed(ref->siteID) : std::nullopt;
    if (!site || !remoteClient)
        return;
    const TextEncodingOption encoding = doc->encoding();
    // The worker's hold on the text goes before what it read is handed back (Platform/TaskEnd.h).
    downloads().async(TaskEnd::handingBack([self = QPointer<CompareController>(this), client = remoteClient, site = *site,
                                            path = ref->path, encoding, document = std::weak_ptr<EditorDocument>(doc),
                                            current = doc->storage().snapshot(), title,
                                            settings = TextCodec::Settings::current()]() -> TaskEnd::Landing {
        // An empty optional marks failure for the landing below; a file that is really empty still
        // arrives as a text and is compared.
        std::optional<QString> text;
        QString error;
        try {
            // The connection is asked for on the worker, so a slow server doesn't hold up the
            // interface.
            const std::shared_ptr<RemoteFileSystem> fs = client(site);
            // A null file system becomes a RemoteError, so it takes the same route to the alert as
            // a failed download.
            if (!fs)
                throw RemoteError(L("No hay conexión con el servidor."));
            text = withLineFeeds(RemoteDocumentTransfer::fetchText(*fs, path, encoding, settings).text);
        } catch (const RemoteError &e) {
            error = e.message();
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        // The landing carries the snapshot taken when the download was asked for, so edits made
        // while waiting don't appear in the comparison.
        return [self, text = std::move(text), current, error, document, title] {
            if (!self)
                return;
            // Checked before the document, so a failed download is reported even if the document
            // has been closed.
            if (!text) {
                Alerts::error(L("No se pudo descargar"), error);
                return;
            }
            // The lock only tells whether the document still exists; its present text is not read.
            const std::shared_ptr<EditorDocument> doc = document.lock();
            if (!doc)
                return;
            self->open(*text, title + L(" (servidor)"), current, title + L(" (editor)"));
        };
    }));
}

// Reads readPath on a worker and matches it with the snapshot, while shownPath is the name a
// message uses. The two differ for HEAD, which is read from a temporary file. The caller may pass
// in keep an object whose destructor cleans up, and the worker lets go of it after reading.
void CompareController::compareWithFile(const QString &readPath, const QString &shownPath, const TextEncodingOption &encoding,
                                        const TextSnapshot &text, const QString &leftTitle, const QString &rightTitle,
                                        std::shared_ptr<void> keep)
{
    downloads().async(TaskEnd::handingBack([self = QPointer<CompareController>(this), readPath, shownPath, encoding, text, leftTitle,
                                            rightTitle, keep = std::move(keep),
                                            settings = TextCodec::Settings::current()]() mutable -> TaskEnd::Landing {
        // First is the file's side, on the left, and second the document's, on the right. The
        // shared pair carries them to the landing without copying either text.
        auto sides = std::make_shared<std::pair<DiffText, DiffText>>();
        sides->second = DiffText(text);
        // The file is most often the text as it was loaded, which the edited text's first or
        // last piece still lies in: read against it, it costs no copy.
        std::optional<QString> loaded = text.stringAt(0);
        // When the first piece gives no string, the one holding the last character is tried. With
        // neither, the matcher gets an empty string.
        if (!loaded)
            loaded = text.stringAt(text.length() - 1);
        // The matcher works against the right side, so that side must be filled before this line
        // and stay in place until finish().
        DiffText::Matcher matcher(sides->second, std::nullopt, loaded.value_or(QString()));
        MatchedSlices slices(matcher);
        const DecodedFile read = DecodedFile::readInSlices(readPath, encoding, settings, slices);
        // This comes before the status checks, so the file goes on a failed read too.
        keep.reset(); // a file made for this comparison goes once read
        // Too large a file is the one failure reported here; any other yields no landing, so
        // neither a window nor a message appears.
        if (read.file.status == SafeFile::ReadStatus::tooLarge)
            return [shownPath, size = read.file.stamp.size] { LocalFiles::reportTooLargeToCompare(shownPath, size); };
        if (!read.file.ok())
            return nullptr;
        // Called once the reading has succeeded, when the slices have been added.
        sides->first = matcher.finish();
        return [self, sides, text, leftTitle, rightTitle] {
            // The exchange moves both sides into the model and leaves empty ones behind, so this
            // landing can serve only once.
            if (self)
                self->open(new CompareModel(std::exchange(sides->first, {}), leftTitle, std::exchange(sides->second, {}), text,
                                            rightTitle));
        };
    }));
}

// A null document means the active one. A given one is looked up by its id to get shared
// ownership, and if the workspace doesn't have it the result is the same beep as for a document
// without a file.
void CompareController::compareWithGitHead(EditorDocument *document)
{
    std::shared_ptr<EditorDocument> doc;
    if (document) {
        doc = workspace_.document(document->id());
    } else {
        doc = workspace_.activeDocument();
    }
    const auto path = doc ? doc->fileURL() : std::nullopt;
    if (!path || !headFile) {
        Beep::play();
        return;
    }
    // HEAD's bytes go to a file as git hands them on, and are compared from there as the saved
    // file is: neither they nor their text are ever whole in memory beside the document.
    auto file = std::make_shared<QTemporaryFile>(TempFolder::filePath(QStringLiteral("zudezar-head-XXXXXX")));
    // An empty string means the file was opened; otherwise it is the reason to show.
    if (const QString error = TempFolder::openNamed(*file); !error.isEmpty()) {
        Alerts::error(L("No se pudo comparar con HEAD"), error);
        return;
    }
    // The callback shares the temporary file, which keeps it on disk until git is done. The
    // document is held weakly, so it can be closed meanwhile.
    headFile(*path, file,
             [self = QPointer<CompareController>(this), weak = std::weak_ptr<EditorDocument>(doc), file](bool read) {
                 const std::shared_ptr<EditorDocument> doc = weak.lock();
                 // On this return and the next the file still removes itself when its last holder
                 // lets go.
                 if (!self || !doc)
                     return;
                 if (!read) {
                     Alerts::info(L("Sin versión en Git"), L("El archivo no está en el último commit (HEAD) o no hay repositorio."));
                     return;
                 }
                 // Closing writes out what is still buffered, which the worker would miss when it
                 // opens the file by name.
                 file->close();
                 // Removed by the worker once read; the temporary file object stays on this thread.
                 file->setAutoRemove(false);
                 // The guard takes over the removal just switched off. Passed on as a shared void
                 // pointer, it still runs its own destructor.
                 auto removed = std::make_shared<RemovedWhenDone>(file->fileName());
                 // The snapshot is taken now, when HEAD has arrived, so edits made while git was
                 // running are part of the comparison.
                 self->compareWithFile(file->fileName(), doc->fileURL().value_or(file->fileName()), doc->encoding(),
                                       doc->storage().snapshot(), LiteralText::isolatedLine(doc->title()) + L(" (HEAD)"),
                                       LiteralText::isolatedLine(doc->title()) + L(" (editor)"),
                                       std::move(removed));
             });
}

void CompareController::compareWithClipboard()
{
    if (!workspace_.activeDocument()) {
        Beep::play();
        return;
    }
    // Read without waiting for the program that holds it; compared with the active document as
    // it is when the text comes.
    OutsideData::readText(OutsideData::Source::clipboard, nullptr, [self = QPointer<CompareController>(this)](std::optional<QString> text) {
        // A clipboard without text becomes an empty string, which the next method answers with a
        // beep.
        if (self)
            self->compareWithClipboardText(text.value_or(QString()));
    });
}

void CompareController::compareWithClipboardText(const QString &clipboard)
{
    // Asked for again because the active document may have changed or closed while the clipboard
    // was being read.
    const std::shared_ptr<EditorDocument> doc = workspace_.activeDocument();
    if (!doc || clipboard.isEmpty()) {
        Beep::play();
        return;
    }
    TextSnapshot right = doc->storage().snapshot();
    QString rightTitle = LiteralText::isolatedLine(doc->title());
    if (PaneEditor *editor = workspace_.activeEditor()) {
        const TextRanges ranges = editor->selectedRanges();
        // Only the first range counts, even with several selected. A bare caret has length 0 and
        // leaves the whole document on the right.
        if (!ranges.empty() && ranges.front().length > 0) {
            right = right.slice(ranges.front());
            rightTitle = L("Selección");
        }
    }
    open(withLineFeeds(clipboard), L("Portapapeles"), right, rightTitle);
}

// The other document goes on the left and the active one on the right. Its text is taken before
// the method returns, so the reference isn't kept.
void CompareController::compareActive(EditorDocument &other)
{
    const std::shared_ptr<EditorDocument> doc = workspace_.activeDocument();
    if (!doc)
        return;
    open(other.text(), LiteralText::isolatedLine(other.title()), doc->storage().snapshot(),
         LiteralText::isolatedLine(doc->title()));
}
