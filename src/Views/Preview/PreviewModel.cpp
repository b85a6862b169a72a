#include "Views/Preview/PreviewModel.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <signal.h>
#include <unistd.h>
#include <utility>

#include "Editor/EditorDocument.h"
#include "Platform/AvailableMemory.h"
#include "Platform/Localization.h"
#include "Platform/WorkerPool.h"
#include "Settings/AppPaths.h"
#include "Text/TextStorage.h"
#include "Tools/PreviewRenderer.h"
#include "Views/Preview/PreviewEngineLoader.h"
#include "Views/Preview/PreviewScheme.h"
#include "Views/Preview/PreviewServer.h"
#include "Workspace/Workspace.h"

namespace {

const QString folderlessPage = QStringLiteral("preview.html");

// A page of the program's own that says `text`.
QString messagePage(const QString &text)
{
    return QStringLiteral("<html><body style='font:13px -apple-system, system-ui, sans-serif;color:gray;padding:20px'>")
        + PreviewRenderer::escapeHTML(text) + QStringLiteral("</body></html>");
}

}

PreviewModel::PreviewModel(Workspace &workspace, PreviewRenderer &renderer, QObject *parent)
    : QObject(parent), engineFiles(PreviewEngineLoader::candidates()), outOfMemoryKills(AvailableMemory::outOfMemoryKills),
      workspace_(workspace), renderer_(renderer), handler_(std::make_unique<PreviewSchemeHandler>())
{
    connect(&workspace_, &Workspace::documentTextEdited, this, &PreviewModel::textEdited);
}

PreviewModel::~PreviewModel()
{
    // The engine's view tells of its end while this model is whole.
    engine_.reset();
}

PreviewModel &PreviewModel::shared()
{
    // Lives for the whole run: its profile must outlive every page the window still holds.
    static auto *model = new PreviewModel(Workspace::shared(), PreviewRenderer::shared());
    return *model;
}

void PreviewModel::textEdited(int editedMask)
{
    // Colours the highlighter lays on the text change no page.
    if (editedMask & TextStorage::EditedCharacters)
        schedule(false);
}

bool PreviewModel::startEngine(QString &error)
{
    if (engine_)
        return true;
    if (!server_) {
        auto server = std::make_unique<PreviewServer>();
        if (server->listening()) {
            handler_->setOrigin(server->origin());
            server_ = std::move(server);
        } else {
            error = L("no se pudo abrir el servidor local de sus páginas (%1)").arg(server->error());
        }
    }
    if (server_)
        engine_ = PreviewEngineLoader::load(engineFiles, *this, error);
    return bool(engine_);
}

void PreviewModel::prepareEngine(std::function<void()> ready)
{
    if (engine_) {
        ready();
        return;
    }
    engineWaiters_.push_back(std::move(ready));
    if (engineWaiters_.size() > 1)
        return;
    static WorkerPool loads(QStringLiteral("zudezar.preview.load"));
    PreviewEngineLoader::beforeLoading();
    loads.async([self = QPointer<PreviewModel>(this), files = engineFiles] {
        // The first Markdown page needs the marked library, read once: read here, not in the
        // window's turn that makes that page.
        PreviewRenderer::markedSource();
        PreviewEngineLoader::preload(files);
        MainQueue::async([self] {
            if (!self)
                return;
            // Why it failed is told by the view made after this (makeWebView tries again).
            QString error;
            self->startEngine(error);
            // The views are made a turn later: the window answers in between.
            MainQueue::async([self] {
                if (self)
                    for (const auto &waiter : std::exchange(self->engineWaiters_, {}))
                        waiter();
            });
        });
    });
}

QWidget *PreviewModel::makeWebView(QWidget *parent)
{
    if (!engine_) {
        QString error;
        if (!startEngine(error)) {
            auto *label = new QLabel(L("No se pudo cargar la vista previa: %1").arg(error), parent);
            label->setObjectName(QStringLiteral("previewUnavailable"));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            label->setMargin(12);
            return label;
        }
    }
    QWidget *view = engine_->makeView(parent);
    refused_ = false;
    setOnDemand(false, false);
    viewLive_ = true;
    markdownDoc_.reset();
    loadingURL_.clear();
    pageURL_.clear();
    updating_ = editWaiting_ = renderWaiting_ = replacing_ = freshRenderer_ = false;
    ++rendererRun_;
    MainQueue::async([self = QPointer<PreviewModel>(this)] {
        if (self)
            self->schedule(true);
    });
    return view;
}

QWidget *PreviewModel::makeNoticeBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("previewOnDemand"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 4, 6, 4);
    auto *text = new QLabel(bar);
    text->setWordWrap(true);
    auto *refresh = new QPushButton(L("Actualizar"), bar);
    refresh->setObjectName(QStringLiteral("previewOnDemandRefresh"));
    refresh->setFocusPolicy(Qt::NoFocus);
    connect(refresh, &QPushButton::clicked, this, [this] { schedule(true); });
    row->addWidget(text, 1);
    row->addWidget(refresh);
    noticeBar_ = bar;
    noticeText_ = text;
    setOnDemand(onDemand_, stale_);
    return bar;
}

QString PreviewModel::onDemandNotice() const
{
    // A refused page says why itself; a press would refuse it again.
    if (!onDemand_ || refused_)
        return {};
    return stale_ ? L("La vista previa no muestra tus últimos cambios: con un documento tan grande no se actualiza "
                      "mientras escribís. Tocá «Actualizar» para verlos.")
                  : L("Documento grande: la vista previa no se actualiza mientras escribís. Tocá «Actualizar» cuando "
                      "quieras verla al día.");
}

void PreviewModel::setOnDemand(bool onDemand, bool stale)
{
    onDemand_ = onDemand;
    stale_ = onDemand && stale;
    if (noticeBar_) {
        noticeText_->setText(onDemandNotice());
        noticeBar_->setVisible(!onDemandNotice().isEmpty());
    }
}

void PreviewModel::renderWaiting()
{
    if (!editWaiting_ && !renderWaiting_)
        return;
    const bool edit = !renderWaiting_;
    editWaiting_ = renderWaiting_ = false;
    render(edit);
}

bool PreviewModel::admits(const QUrl &url, PreviewFetch kind) const
{
    return handler_->admits(url, kind);
}

QByteArray PreviewModel::credentialFor(const QUrl &url) const
{
    return handler_->origin().owns(url) ? handler_->origin().token() : QByteArray();
}

QString PreviewModel::redacted(const QString &text) const
{
    return handler_->origin().redacted(text);
}

void PreviewModel::loadStarted()
{
    Q_EMIT pageStarted();
}

void PreviewModel::documentCreated(const QUrl &url)
{
    if (!pageURL_.isEmpty() && url.matches(pageURL_, QUrl::RemoveFragment))
        createdURL_ = pageURL_;
}

void PreviewModel::documentReady(const QUrl &url)
{
    // A Markdown page's script has run: an edit needs nothing more of it (an image that never
    // ends must not hold the edits).
    if (!loadingURL_.isEmpty() && url.matches(loadingURL_, QUrl::RemoveFragment))
        pageReady();
}

void PreviewModel::pageReady()
{
    loadingURL_.clear();
    renderWaiting();
}

void PreviewModel::loadFinished(const QUrl &url, bool ok)
{
    if (pendingScroll_) {
        engine_->runScript(*pendingScroll_, {}, PreviewWorld::program);
        pendingScroll_.reset();
    }
    // An earlier load cut short by a newer one finishes too; only the newest one counts.
    if (!ok && !pageURL_.isEmpty() && url == pageURL_)
        markdownDoc_.reset();
    if (url == loadingURL_)
        pageReady();
    Q_EMIT pageLoaded(url, ok);
}

void PreviewModel::loadFailed(const QUrl &url)
{
    // The program's own page, which names no address (the engine's would show the server's);
    // its own load never fails. The load a killed renderer held, or one a newer render
    // replaced, fails as nobody's.
    const bool earlierRender = url != pageURL_ && handler_->origin().owns(url) && QUrlQuery(url).hasQueryItem(QStringLiteral("r"));
    if (url.scheme() == QLatin1String("data") || replacing_ || earlierRender || (!loadingURL_.isEmpty() && url != loadingURL_))
        return;
    markdownDoc_.reset();
    engine_->showMessage(messagePage(L("No se pudo cargar la página de la vista previa.")));
}

QString PreviewModel::endedMessage(PreviewRendererEnd how, int exitCode, bool outOfMemory)
{
    QString what;
    if (outOfMemory) {
        what = L("La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página.");
    } else if (how == PreviewRendererEnd::crashed && exitCode == SIGTRAP) {
        // The engine ends its renderer on purpose with SIGTRAP when it cannot have more memory:
        // JavaScript's heap at its limit, or an allocation refused.
        what = L("La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se "
                 "cerró.");
    } else {
        switch (how) {
        case PreviewRendererEnd::killed:
            what = L("El proceso que dibujaba la vista previa fue cerrado desde afuera (señal %1).").arg(exitCode);
            break;
        case PreviewRendererEnd::crashed:
            what = L("El proceso que dibujaba la vista previa falló (señal %1).").arg(exitCode);
            break;
        case PreviewRendererEnd::abnormal:
            what = L("El proceso que dibujaba la vista previa terminó con el código %1.").arg(exitCode);
            break;
        case PreviewRendererEnd::normal:
            what = L("El proceso que dibujaba la vista previa terminó.");
            break;
        }
    }
    return what + QLatin1Char(' ') + L("Tocá «Refrescar» para mostrarla de nuevo.");
}

void PreviewModel::rendererEnded(PreviewRendererEnd how, int exitCode)
{
    if (replacing_) {
        // The stuck renderer we ended: the page goes to a new one.
        replacing_ = false;
        freshRenderer_ = true;
        render();
        return;
    }
    // Ended by itself or from outside: whatever it held is gone, and the load it may have had
    // fails as nobody's (no longer the page on show).
    const bool outOfMemory = how == PreviewRendererEnd::killed && outOfMemoryKills && outOfMemoryKills() > killsAtLoad_;
    ++rendererRun_;
    updating_ = editWaiting_ = renderWaiting_ = false;
    markdownDoc_.reset();
    loadingURL_.clear();
    pageURL_.clear();
    pendingScroll_.reset();
    freshRenderer_ = true;
    const QString message = endedMessage(how, exitCode, outOfMemory);
    workspace_.log(L("Vista previa: ") + message, true);
    // The engine takes a page for the view only once its renderer's end is behind it: one given
    // while it tells of the end never shows, and leaves the view with no renderer.
    QTimer::singleShot(0, this, [this, run = rendererRun_, message] {
        if (run == rendererRun_ && viewLive_)
            engine_->showMessage(messagePage(message));
    });
}

void PreviewModel::viewGone()
{
    viewLive_ = false;
    ++rendererRun_;
}

void PreviewModel::schedule(bool immediate)
{
    if (!workspace_.showPreview())
        return;
    work_.schedule(immediate ? 0 : typingDelayMs, [this, immediate] { render(!immediate); });
}

namespace {

// The longest answer a reader's place takes: a part and an offset, as JSON.
constexpr qsizetype placeAnswerLimit = 80;

// What the page answered for the reader's place; numbers only go on, and anything longer than a
// place is dropped unread.
PreviewPlace readerPlace(const QVariant &answer)
{
    if (answer.typeId() != QMetaType::QString || answer.toString().size() > placeAnswerLimit)
        return {};
    const QJsonValue at = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(answer.toString()).toUtf8()).array().at(0);
    const auto number = [](double v) { return std::isfinite(v) ? v : 0.0; };
    if (at.isObject() && at[QLatin1String("part")].isDouble() && at[QLatin1String("y")].isDouble())
        return {std::max(0, at[QLatin1String("part")].toInt()), number(at[QLatin1String("y")].toDouble())};
    return {std::nullopt, number(at.toDouble(0.0))};
}

}

bool PreviewModel::updateInPlace(const EditorDocument &doc)
{
    // A large text would reach the page through the main thread: it gets a new page instead.
    if (doc.language().id != QLatin1String("markdown") || markdownDoc_ != doc.id()
        || doc.storage().length() >= renderer_.largeSize)
        return false;
    // An edit elsewhere (another document) leaves this page as it is.
    const quint64 version = doc.storage().version();
    if (version == markdownVersion_ && loadingURL_.isEmpty() && !updating_)
        return true;
    // The page still loading, or busy with the previous edit: it takes the newest text after.
    if (!loadingURL_.isEmpty() || updating_) {
        editWaiting_ = true;
        return true;
    }
    const quint64 generation = ++generation_;
    updating_ = true;
    ask(PreviewRenderer::markdownUpdateScript(doc.text()), [this, generation, version](const QVariant &done) {
        updating_ = false;
        if (generation == generation_) {
            if (done.toBool())
                markdownVersion_ = version;
            if (!done.toBool()) {
                // Not our Markdown page after all (a script of the document replaced it): a new page.
                markdownDoc_.reset();
                render();
                return;
            }
            Q_EMIT pageUpdated();
        }
        renderWaiting();
    });
    return true;
}

void PreviewModel::ask(const QString &script, std::function<void(const QVariant &)> answer, PreviewWorld world)
{
    // No renderer: nothing would answer, and no script runs.
    const qint64 pid = engine_->rendererPid();
    if (pid <= 0) {
        answer(QVariant());
        return;
    }
    auto pending = std::make_shared<std::function<void(const QVariant &)>>(std::move(answer));
    engine_->runScript(script, [self = QPointer<PreviewModel>(this), run = rendererRun_, pending](const QVariant &value) {
        if (self && run == self->rendererRun_ && *pending)
            std::exchange(*pending, {})(value);
    }, world);
    QTimer::singleShot(unresponsiveMs, this, [this, run = rendererRun_, pending, pid] {
        if (!*pending || run != rendererRun_)
            return;
        // The call went with a renderer the engine has let go: the page moved on.
        if (!viewLive_ || engine_->rendererPid() != pid)
            std::exchange(*pending, {})(QVariant());
        else
            replaceRenderer();
    });
}

void PreviewModel::replaceRenderer()
{
    const qint64 pid = engine_->rendererPid();
    ++rendererRun_;
    updating_ = editWaiting_ = renderWaiting_ = false;
    markdownDoc_.reset();
    loadingURL_.clear();
    pageURL_.clear();
    pendingScroll_.reset();
    // The engine has no call that stops a script; it starts a new renderer for the next load
    // once it has seen this one end.
    replacing_ = pid > 0 && ::kill(pid_t(pid), SIGKILL) == 0;
    if (!replacing_) {
        freshRenderer_ = true;
        render();
    }
}

void PreviewModel::dialogAsked(PreviewDialog dialog)
{
    // Once per render: a page that asks in a loop must not flood the panel.
    if (std::exchange(dialogNoted_, true))
        return;
    QString asked;
    switch (dialog) {
    case PreviewDialog::alert:
        asked = QStringLiteral("alert()");
        break;
    case PreviewDialog::confirm:
        asked = QStringLiteral("confirm()");
        break;
    case PreviewDialog::prompt:
        asked = QStringLiteral("prompt()");
        break;
    case PreviewDialog::leavingPage:
        asked = L("salir de la página");
        break;
    }
    workspace_.log(L("Vista previa: la página pidió un diálogo (%1); la vista previa no muestra diálogos.").arg(asked));
}

void PreviewModel::render(bool afterEdit)
{
    const std::shared_ptr<EditorDocument> doc = workspace_.activeDocument();
    // While a stuck renderer ends, the render that follows its end shows the document then active.
    if (!viewLive_ || !doc || replacing_)
        return;
    // This render reads the text as it is now: a render still planned for an earlier edit would
    // show the same.
    work_.cancel();
    // A new renderer has no page to ask anything.
    const bool fresh = freshRenderer_;
    const qint64 size = doc->storage().length();
    // A document rendered only when asked: the page on show stays, and says it is behind.
    if (afterEdit && !fresh && lastDoc_ == doc->id() && size >= liveSize) {
        setOnDemand(true, stale_ || doc->storage().version() != pageVersion_);
        return;
    }
    const bool large = size >= renderer_.largeSize && doc->language().id != QLatin1String("php");
    // One large page made or loading at a time; the newest text follows it, unless that page
    // shows it already.
    if (large && (building_ || !loadingURL_.isEmpty())) {
        if (largeUnderWay_ == largeTextOf(*doc))
            editWaiting_ = renderWaiting_ = false;
        else
            (afterEdit ? editWaiting_ : renderWaiting_) = true;
        return;
    }
    freshRenderer_ = false;
    if (!fresh && afterEdit && updateInPlace(*doc))
        return;
    editWaiting_ = renderWaiting_ = false;
    // This render replaces whatever page was under way.
    largeUnderWay_.reset();
    if (large)
        largeUnderWay_ = largeTextOf(*doc);
    const quint64 generation = ++generation_;
    // The page on show must take the new one: a script of its own that never ends would hold it.
    if (!fresh && lastDoc_ != doc->id())
        ask(QStringLiteral("0"), [](const QVariant &) {}, PreviewWorld::program);
    if (!PreviewRenderer::supports(doc.get())) {
        refused_ = false;
        setOnDemand(false, false);
        load({PreviewRenderer::noPreviewPage(doc->language().displayName()), std::nullopt}, folderlessPage, std::nullopt,
             std::nullopt, std::nullopt);
        return;
    }
    const bool same = !fresh && lastDoc_ == doc->id();
    lastDoc_ = doc->id();
    QString fileName = folderlessPage;
    std::optional<QString> readable;
    if (const auto path = doc->fileURL()) {
        fileName = QFileInfo(*path).fileName();
        readable = readableFolder(*path);
    }
    std::optional<QUuid> markdownDoc;
    if (doc->language().id == QLatin1String("markdown"))
        markdownDoc = doc->id();
    // The page is made of the text as it is now (at once, or a large document's on the worker).
    const quint64 version = doc->storage().version();
    const bool onDemand = size >= liveSize;
    building_ = large;
    pageVersion_ = version;
    stale_ = false;
    renderer_.html(*doc, [self = QPointer<PreviewModel>(this), generation, same, fileName, readable, markdownDoc,
                          version, large, onDemand](PreviewPage page) {
        if (!self)
            return;
        if (large)
            self->building_ = false;
        // A newer render was asked for meanwhile (a slow PHP run): its page wins.
        if (generation != self->generation_ || !self->viewLive_) {
            if (large)
                self->renderWaiting();
            return;
        }
        self->refused_ = page.refused;
        self->setOnDemand(onDemand, self->stale_);
        if (!same) {
            self->load(page, fileName, readable, std::nullopt, markdownDoc, version);
            return;
        }
        // Asked where the page's scripts cannot answer in its place.
        self->ask(PreviewRenderer::readerPlaceScript(markdownDoc && self->markdownDoc_ == markdownDoc),
                  [self, generation, page, fileName, readable, markdownDoc, version](const QVariant &answer) {
                      if (generation == self->generation_)
                          self->load(page, fileName, readable, readerPlace(answer), markdownDoc, version);
                  }, PreviewWorld::program);
    });
}

PreviewModel::LargeText PreviewModel::largeTextOf(const EditorDocument &doc)
{
    return {doc.id(), doc.storage().version(), doc.language().id, doc.fileURL()};
}

std::optional<QString> PreviewModel::readableFolder(const QString &path) const
{
    // Pages read files of their project, else of their own folder where that opens nothing of
    // the user's, nothing else.
    if (std::optional<QString> root = workspace_.projectRoot(path))
        return root;
    const QString folder = QFileInfo(path).absolutePath();
    if (PreviewScheme::opensLoneFolder(folder, QDir::homePath(), {AppPaths::support(), AppPaths::cache()}, ::geteuid()))
        return folder;
    return std::nullopt;
}

void PreviewModel::load(const PreviewPage &page, const QString &fileName, const std::optional<QString> &readable,
                        std::optional<PreviewPlace> place, std::optional<QUuid> markdownDoc, quint64 version)
{
    QUrl url = PreviewScheme::pageURL(server_->origin(), page.folder, fileName, generation_);
    pendingScroll_.reset();
    if (place && markdownDoc) {
        // A Markdown page goes there itself, before it first paints: a long one shows the
        // reader's place first rather than its top.
        QUrlQuery query(url);
        if (place->part)
            query.addQueryItem(QStringLiteral("part"), QString::number(*place->part));
        query.addQueryItem(QStringLiteral("y"), QString::number(place->y, 'f', 1));
        url.setQuery(query);
    } else if (place && !place->part) {
        pendingScroll_ = QStringLiteral("window.scrollTo(0, %1)").arg(QString::number(place->y, 'f', 1));
    }
    const QString path = PreviewScheme::pagePath(page.folder, fileName);
    if (page.body) {
        // Asked for again once sent and let go (a reload from the view's menu): made anew, unless
        // it is still loading or another page came since.
        auto askedAgain = [self = QPointer<PreviewModel>(this), generation = generation_] {
            MainQueue::async([self, generation] {
                if (self && generation == self->generation_ && self->loadingURL_.isEmpty() && !self->building_)
                    self->schedule(true);
            });
        };
        handler_->setPageBody(path, page.body, page.folder ? readable : std::nullopt, page.sealed, std::move(askedAgain));
    } else
        handler_->setPage(path, page.html, page.folder ? readable : std::nullopt, page.sealed);
    server_->setSite(*handler_);
    dialogNoted_ = false;
    markdownDoc_ = markdownDoc;
    markdownVersion_ = version;
    loadingURL_ = url;
    killsAtLoad_ = outOfMemoryKills ? outOfMemoryKills() : 0;
    // Only a page left behind can hold the renderer as the new one loads; a new renderer has
    // none, and a page that hangs it by itself waits for the next render, as it would anyway.
    const bool leaving = !std::exchange(pageURL_, url).isEmpty();
    updating_ = false;
    engine_->load(url);
    if (leaving)
        watchLoad(url);
}

void PreviewModel::watchLoad(const QUrl &url)
{
    // The page left behind may hold the renderer as it goes (a script looping while the page is
    // hidden or unloaded), before or after the new page has loaded, which then never shows: the
    // renderer is asked now and then until the new page's document exists or it answers with the
    // new page loaded, and one that leaves the question unanswered for unresponsiveMs before then
    // is replaced. A page that only loads slowly answers and stays; a long parse of the new page
    // comes after its document exists.
    QTimer::singleShot(loadCheckMs, this, [this, url, run = rendererRun_] {
        const auto onShow = [this, url, run] { return run == rendererRun_ && viewLive_ && pageURL_ == url; };
        if (!onShow())
            return;
        const bool loaded = loadingURL_ != url || createdURL_ == url;
        auto answered = std::make_shared<bool>(false);
        engine_->runScript(QStringLiteral("0"), [self = QPointer<PreviewModel>(this), url, answered, loaded](const QVariant &) {
            *answered = true;
            if (self && !loaded)
                self->watchLoad(url);
        }, PreviewWorld::program);
        QTimer::singleShot(unresponsiveMs, this, [this, url, onShow, answered] {
            if (!*answered && onShow() && createdURL_ != url)
                replaceRenderer();
        });
    });
}
