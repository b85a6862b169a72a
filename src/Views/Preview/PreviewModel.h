#pragma once
// Decides when the preview renders and loads the page into its web view: half a second after
// the last edit in any document, at once on request; the same document keeps its scroll
// position across renders. Only the newest render loads (a slow PHP run never replaces a
// later page). Nothing renders while the preview column is hidden. An edit of the Markdown
// document on show reaches its page in place rather than through a new page.
//
// A page never raises a dialog (alert answers at once, confirm no, prompt nothing, a question
// on leaving the page yes); the output panel says so once per render. A page whose renderer
// leaves a call unanswered for unresponsiveMs runs a script that does not end: the renderer
// is killed and the render goes to a new one. So is a renderer that stops answering while a new
// page loads or just after (the page left behind loops as it goes). A page that cannot load
// shows the program's own message, never the engine's page with its address; a renderer that
// ends of itself, crashes or is killed from outside is told as what happened (the kernel's
// out-of-memory killer, and the engine's own end when it cannot have more memory, SIGTRAP, as
// the preview running out of memory), never as a page that could not load. Main thread only.
//
// A page loads the files of its project; a page of no project those beside and below it, unless
// its folder is one a page must not open (the home folder, a hidden folder, one another user
// may write to: PreviewScheme::opensLoneFolder), where it loads only itself.
//
// A large document (PreviewRenderer::largeSize units or more) has its page made on a worker
// and loaded as a new page, never taken in place (that would hand the engine the whole text
// through the main thread): at most one such page is made or loading at a time, and the render
// asked for meanwhile follows it with the newest text (none when that page shows it already). From liveSize units on, an edit no longer
// renders at all: a line above the page says so (makeNoticeBar), whose button (like the column's
// refresh) renders the text as it is then; not while the page is the refusal of a document too
// heavy to show, which says why itself. Such a page is served from its body (the snapshot)
// and let go once sent; asked for again after that, it is made anew.
//
// The web engine is a module loaded when the first view is made (PreviewEngineLoader); until
// then nothing of it is in memory, nor the server its pages come from (PreviewServer). When
// either cannot start, the column says why.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/MainQueue.h"
#include "Views/Preview/PreviewEngine.h"

class PreviewRenderer;
class QLabel;
class EditorDocument;
class PreviewSchemeHandler;
class PreviewServer;
class QWidget;
class Workspace;
struct PreviewPage;

// The reader's place on a page: a part of a long Markdown page and the distance into it, or a
// plain offset.
struct PreviewPlace {
    std::optional<int> part;
    double y = 0;
};

class PreviewModel : public QObject, private PreviewEngineHost
{
    Q_OBJECT
public:
    static constexpr int typingDelayMs = 500;
    static constexpr int defaultUnresponsiveMs = 5000;
    // How often a page still loading is asked whether its renderer answers.
    static constexpr int loadCheckMs = 1000;
    static constexpr qint64 defaultLiveSize = 4 * 1024 * 1024;

    PreviewModel(Workspace &workspace, PreviewRenderer &renderer, QObject *parent = nullptr);
    ~PreviewModel() override;
    static PreviewModel &shared();

    // The web view of the preview column (a new one each time the column shows), served by
    // this model's server; the first one loads the engine and starts the server. Without the engine, a label
    // that says why.
    QWidget *makeWebView(QWidget *parent = nullptr);
    // Calls `ready` once makeWebView finds the engine made, or could not be: at once when it
    // is. Otherwise the engine's module and libraries load on a worker, the engine (and the
    // server) are made on the main thread after that and `ready` comes a turn later, so that the
    // window answers between the three (the view made at once would hold it for all of them).
    void prepareEngine(std::function<void()> ready);
    // The line shown above the view while its page is of a document rendered only when asked,
    // with a button that renders it now; hidden otherwise. The newest one made is the one kept
    // up to date.
    QWidget *makeNoticeBar(QWidget *parent = nullptr);
    // The engine, once a view was made (tests and benchmarks run scripts in the page with it).
    PreviewEngine *engine() const { return engine_.get(); }
    // Where the engine's module is looked for (tests name a missing one).
    QStringList engineFiles;
    // Certificates (DER) a page's https resources may have though the system does not trust
    // them: tests' own servers'. None in the program.
    QList<QByteArray> trustedCertificates;

    // Plans a render: now, or after typingDelayMs without a further request. Nothing while the
    // preview is hidden.
    void schedule(bool immediate);
    // Renders the active document into the web view now. `afterEdit`: its text changed; a
    // Markdown page of the same document then takes the new text in place (pageUpdated).
    void render(bool afterEdit = false);

    std::optional<QUuid> lastDocument() const { return lastDoc_; }
    // How long a page may leave a call unanswered before its renderer is taken as stuck.
    int unresponsiveMs = defaultUnresponsiveMs;
    // From this many units on, a document's page renders only when asked (not after edits).
    qint64 liveSize = defaultLiveSize;
    // The line above the page of a document rendered only when asked: none while hidden.
    QString onDemandNotice() const;
    // The count of processes the kernel's out-of-memory killer ended (tests replace it): a
    // renderer killed while it rose ran out of memory.
    std::function<qint64()> outOfMemoryKills;
    // What the preview shows, and the output panel says, when its renderer ended by itself or
    // from outside.
    static QString endedMessage(PreviewRendererEnd how, int exitCode, bool outOfMemory);
    // Delivered with every page that starts loading, and with every page loaded (tests and
    // benchmarks wait for them).
    Q_SIGNAL void pageStarted();
    Q_SIGNAL void pageLoaded(const QUrl &url, bool ok);
    // Delivered when the page on show took a document's new text in place.
    Q_SIGNAL void pageUpdated();

private:
    // PreviewEngineHost
    bool admits(const QUrl &url, PreviewFetch kind) const override;
    QByteArray credentialFor(const QUrl &url) const override;
    QString redacted(const QString &text) const override;
    bool trusts(const QByteArray &certificate) const override { return trustedCertificates.contains(certificate); }
    void loadStarted() override;
    void documentCreated(const QUrl &url) override;
    void documentReady(const QUrl &url) override;
    void loadFinished(const QUrl &url, bool ok) override;
    void loadFailed(const QUrl &url) override;
    void rendererEnded(PreviewRendererEnd how, int exitCode) override;
    void dialogAsked(PreviewDialog dialog) override;
    void viewGone() override;

    void textEdited(int editedMask);
    // Makes the server and the engine unless made; false: `error` says why.
    bool startEngine(QString &error);
    // The page loading has run its own scripts: it takes edits in place from now on.
    void pageReady();
    // The folder whose files the page of the document at `path` may load, if any.
    std::optional<QString> readableFolder(const QString &path) const;
    bool updateInPlace(const EditorDocument &doc);
    // Runs the render that waited for the page loading or being made.
    void renderWaiting();
    // The page on show is of a document rendered only when asked; `stale`: it was edited since.
    void setOnDemand(bool onDemand, bool stale);
    // Runs `script` in the page on show, in `world`; `answer` comes unless the renderer is
    // replaced first (no answer within unresponsiveMs replaces it).
    void ask(const QString &script, std::function<void(const QVariant &)> answer,
             PreviewWorld world = PreviewWorld::page);
    void replaceRenderer();
    // Replaces the renderer when it stops answering while `url` loads or just after.
    void watchLoad(const QUrl &url);
    void load(const PreviewPage &page, const QString &fileName, const std::optional<QString> &readable,
              std::optional<PreviewPlace> place, std::optional<QUuid> markdownDoc, quint64 version = 0);

    Workspace &workspace_;
    PreviewRenderer &renderer_;
    std::unique_ptr<PreviewSchemeHandler> handler_;
    std::unique_ptr<PreviewServer> server_;
    std::unique_ptr<PreviewEngine> engine_;
    // Called once the engine prepareEngine loads is made (or could not be).
    std::vector<std::function<void()>> engineWaiters_;
    // The engine's newest view lives.
    bool viewLive_ = false;
    DelayedCall work_;
    std::optional<QUuid> lastDoc_;
    quint64 generation_ = 0;
    // The script that restores the reader's place once the new page has loaded (a Markdown page
    // finds it in its address).
    std::optional<QString> pendingScroll_;
    // The page on show (or loading) is this Markdown document's, able to take edits in place.
    std::optional<QUuid> markdownDoc_;
    // The version of that document's text the page shows (or loads).
    quint64 markdownVersion_ = 0;
    // The page loading until its own scripts have run (its images may still come).
    QUrl loadingURL_;
    // The page loaded last into the renderer on show, loading or not; none in a new renderer.
    QUrl pageURL_;
    // pageURL_ once its document exists: the page left behind let go, and whatever holds the
    // renderer now is the new page's own doing.
    QUrl createdURL_;
    bool updating_ = false;
    bool editWaiting_ = false;
    // A render asked for (not an edit's) waits, as editWaiting_.
    bool renderWaiting_ = false;
    // A large document's page is being made on the worker.
    bool building_ = false;
    // What the large page being made or loading shows: a render asked for meanwhile that would
    // show the same has nothing to follow it with (it made and loaded the whole page twice).
    struct LargeText {
        QUuid doc;
        quint64 version = 0;
        QString language;
        std::optional<QString> file;
        bool operator==(const LargeText &) const = default;
    };
    static LargeText largeTextOf(const EditorDocument &doc);
    std::optional<LargeText> largeUnderWay_;
    // The version of the text of the page on show (or loading).
    quint64 pageVersion_ = 0;
    bool onDemand_ = false;
    bool stale_ = false;
    // The page on show is the refusal of a document too heavy to show.
    bool refused_ = false;
    QPointer<QWidget> noticeBar_;
    QPointer<QLabel> noticeText_;
    // Counts the renderers the page had: an answer or a silence of an earlier one counts no more.
    quint64 rendererRun_ = 0;
    // A stuck renderer was killed and its end is awaited; then the page renders in a new one.
    bool replacing_ = false;
    bool freshRenderer_ = false;
    // The output panel heard of a dialog the page on show asked for.
    bool dialogNoted_ = false;
    // outOfMemoryKills() when the page on show began to load.
    qint64 killsAtLoad_ = 0;
};
