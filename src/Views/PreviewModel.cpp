#include "Views/PreviewModel.h"

#include <QFileInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "Editor/EditorDocument.h"
#include "Editor/TextStorage.h"
#include "Tools/PreviewRenderer.h"
#include "Views/PreviewScheme.h"
#include "Workspace/Workspace.h"

namespace {
const QString folderlessPage = QStringLiteral("preview.html");
}

PreviewModel::PreviewModel(Workspace &workspace, PreviewRenderer &renderer, QObject *parent)
    : QObject(parent), workspace_(workspace), renderer_(renderer), profile_(new QWebEngineProfile(this)),
      handler_(new PreviewSchemeHandler(this))
{
    profile_->installUrlSchemeHandler(PreviewScheme::name, handler_);
    connect(&workspace_, &Workspace::documentsChanged, this, &PreviewModel::observeDocuments);
    observeDocuments();
}

PreviewModel::~PreviewModel()
{
    // Pages go before their profile.
    delete webView_;
}

PreviewModel &PreviewModel::shared()
{
    // Lives for the whole run: its profile must outlive every page the window still holds.
    static auto *model = new PreviewModel(Workspace::shared(), PreviewRenderer::shared());
    return *model;
}

void PreviewModel::observeDocuments()
{
    for (const auto &doc : workspace_.documents())
        connect(&doc->storage(), &TextStorage::edited, this, &PreviewModel::textEdited, Qt::UniqueConnection);
}

void PreviewModel::textEdited()
{
    schedule(false);
}

QWebEngineView *PreviewModel::makeWebView(QWidget *parent)
{
    auto *view = new QWebEngineView(parent);
    auto *page = new QWebEnginePage(profile_, view);
    page->setBackgroundColor(Qt::transparent);
    view->setPage(page);
    connect(page, &QWebEnginePage::loadFinished, this, [this, page](bool ok) {
        if (webView_ && webView_->page() == page && pendingScroll_) {
            page->runJavaScript(QStringLiteral("window.scrollTo(0, %1)").arg(*pendingScroll_));
            pendingScroll_.reset();
        }
        Q_EMIT pageLoaded(page->url(), ok);
    });
    webView_ = view;
    MainQueue::async([self = QPointer<PreviewModel>(this)] {
        if (self)
            self->schedule(true);
    });
    return view;
}

void PreviewModel::schedule(bool immediate)
{
    if (!workspace_.showPreview())
        return;
    work_.schedule(immediate ? 0 : typingDelayMs, [this] { render(); });
}

void PreviewModel::render()
{
    const std::shared_ptr<EditorDocument> doc = workspace_.activeDocument();
    if (!webView_ || !doc)
        return;
    const quint64 generation = ++generation_;
    if (!PreviewRenderer::supports(doc.get())) {
        load({PreviewRenderer::noPreviewPage(doc->language().displayName()), std::nullopt}, folderlessPage, std::nullopt,
             std::nullopt);
        return;
    }
    const bool same = lastDoc_ == doc->id();
    lastDoc_ = doc->id();
    QString fileName = folderlessPage;
    std::optional<QString> readable;
    if (const auto path = doc->fileURL()) {
        fileName = QFileInfo(*path).fileName();
        // Pages read files of their project (else of their own folder), nothing else.
        readable = workspace_.projectRoot(*path).value_or(QFileInfo(*path).absolutePath());
    }
    renderer_.html(*doc, [self = QPointer<PreviewModel>(this), generation, same, fileName, readable](PreviewPage page) {
        // A newer render was asked for meanwhile (a slow PHP run): its page wins.
        if (!self || generation != self->generation_ || !self->webView_)
            return;
        if (!same) {
            self->load(page, fileName, readable, std::nullopt);
            return;
        }
        self->webView_->page()->runJavaScript(QStringLiteral("window.scrollY"), [self, generation, page, fileName, readable](const QVariant &answer) {
            if (!self || generation != self->generation_ || !self->webView_)
                return;
            bool isNumber = false;
            const double y = answer.toDouble(&isNumber);
            self->load(page, fileName, readable, isNumber ? y : 0.0);
        });
    });
}

void PreviewModel::load(const PreviewPage &page, const QString &fileName, const std::optional<QString> &readable,
                        std::optional<double> scroll)
{
    const QUrl url = PreviewScheme::pageURL(page.folder, fileName, generation_);
    handler_->setPage(url, page.html, page.folder ? readable : std::nullopt);
    pendingScroll_ = scroll;
    webView_->load(url);
}
