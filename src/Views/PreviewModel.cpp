#include "Views/PreviewModel.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>

#include "Editor/EditorDocument.h"
#include "Text/TextStorage.h"
#include "Tools/PreviewRenderer.h"
#include "Views/PreviewScheme.h"
#include "Workspace/Workspace.h"

namespace {

const QString folderlessPage = QStringLiteral("preview.html");

// Stays on its page when the page asks to go where the profile would refuse to fetch (a link
// or a refresh of a Markdown page), rather than showing the refusal as an error page.
class PreviewWebPage : public QWebEnginePage
{
public:
    PreviewWebPage(const PreviewSchemeHandler &handler, QWebEngineProfile *profile, QObject *parent)
        : QWebEnginePage(profile, parent), handler_(handler)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        return !isMainFrame || handler_.admits(url, QWebEngineUrlRequestInfo::ResourceTypeMainFrame);
    }

private:
    const PreviewSchemeHandler &handler_;
};

}

PreviewModel::PreviewModel(Workspace &workspace, PreviewRenderer &renderer, QObject *parent)
    : QObject(parent), workspace_(workspace), renderer_(renderer), profile_(new QWebEngineProfile(this)),
      handler_(new PreviewSchemeHandler(this))
{
    profile_->installUrlSchemeHandler(PreviewScheme::name, handler_);
    profile_->setUrlRequestInterceptor(new PreviewRequestFilter(*handler_, this));
    profile_->scripts()->insert(PreviewScheme::withoutPeerConnections());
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

void PreviewModel::textEdited(int editedMask)
{
    // Colours the highlighter lays on the text change no page.
    if (editedMask & TextStorage::EditedCharacters)
        schedule(false);
}

QWebEngineView *PreviewModel::makeWebView(QWidget *parent)
{
    auto *view = new QWebEngineView(parent);
    auto *page = new PreviewWebPage(*handler_, profile_, view);
    page->setBackgroundColor(Qt::transparent);
    view->setPage(page);
    connect(page, &QWebEnginePage::loadFinished, this, [this, page](bool ok) {
        const bool ours = webView_ && webView_->page() == page;
        if (ours && pendingScroll_) {
            page->runJavaScript(*pendingScroll_);
            pendingScroll_.reset();
        }
        // An earlier load cut short by a newer one finishes too; only the newest one counts.
        if (ours && page->url() == loadingURL_) {
            loadingURL_.clear();
            if (!ok)
                markdownDoc_.reset();
            if (editWaiting_) {
                editWaiting_ = false;
                render(true);
            }
        }
        Q_EMIT pageLoaded(page->url(), ok);
    });
    webView_ = view;
    markdownDoc_.reset();
    loadingURL_.clear();
    updating_ = editWaiting_ = false;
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
    work_.schedule(immediate ? 0 : typingDelayMs, [this, immediate] { render(!immediate); });
}

namespace {

// What the page answered for the reader's place; numbers only go on.
PreviewPlace readerPlace(const QVariant &answer)
{
    const QJsonValue at = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(answer.toString()).toUtf8()).array().at(0);
    const auto number = [](double v) { return std::isfinite(v) ? v : 0.0; };
    if (at.isObject() && at[QLatin1String("part")].isDouble() && at[QLatin1String("y")].isDouble())
        return {std::max(0, at[QLatin1String("part")].toInt()), number(at[QLatin1String("y")].toDouble())};
    return {std::nullopt, number(at.toDouble(0.0))};
}

}

bool PreviewModel::updateInPlace(const EditorDocument &doc)
{
    if (doc.language().id != QLatin1String("markdown") || markdownDoc_ != doc.id())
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
    QWebEnginePage *page = webView_->page();
    page->runJavaScript(PreviewRenderer::markdownUpdateScript(doc.text()), [self = QPointer<PreviewModel>(this), page,
                                                                            generation, version](const QVariant &done) {
        if (!self || !self->webView_ || self->webView_->page() != page)
            return;
        self->updating_ = false;
        if (generation == self->generation_) {
            if (done.toBool())
                self->markdownVersion_ = version;
            if (!done.toBool()) {
                // Not our Markdown page after all (a script of the document replaced it): a new page.
                self->markdownDoc_.reset();
                self->render();
                return;
            }
            Q_EMIT self->pageUpdated();
        }
        if (self->editWaiting_) {
            self->editWaiting_ = false;
            self->render(true);
        }
    });
    return true;
}

void PreviewModel::render(bool afterEdit)
{
    const std::shared_ptr<EditorDocument> doc = workspace_.activeDocument();
    if (!webView_ || !doc)
        return;
    // This render reads the text as it is now: a render still planned for an earlier edit would
    // show the same.
    work_.cancel();
    if (afterEdit && updateInPlace(*doc))
        return;
    editWaiting_ = false;
    const quint64 generation = ++generation_;
    if (!PreviewRenderer::supports(doc.get())) {
        load({PreviewRenderer::noPreviewPage(doc->language().displayName()), std::nullopt}, folderlessPage, std::nullopt,
             std::nullopt, std::nullopt);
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
    std::optional<QUuid> markdownDoc;
    if (doc->language().id == QLatin1String("markdown"))
        markdownDoc = doc->id();
    // The Markdown page is made of the text as it is now (its completion comes at once).
    const quint64 version = doc->storage().version();
    renderer_.html(*doc, [self = QPointer<PreviewModel>(this), generation, same, fileName, readable, markdownDoc,
                          version](PreviewPage page) {
        // A newer render was asked for meanwhile (a slow PHP run): its page wins.
        if (!self || generation != self->generation_ || !self->webView_)
            return;
        if (!same) {
            self->load(page, fileName, readable, std::nullopt, markdownDoc, version);
            return;
        }
        self->webView_->page()->runJavaScript(
            QStringLiteral("JSON.stringify(window.zudezarPage ? zudezarPage.anchor() : window.scrollY)"),
            [self, generation, page, fileName, readable, markdownDoc, version](const QVariant &answer) {
                if (!self || generation != self->generation_ || !self->webView_)
                    return;
                self->load(page, fileName, readable, readerPlace(answer), markdownDoc, version);
            });
    });
}

void PreviewModel::load(const PreviewPage &page, const QString &fileName, const std::optional<QString> &readable,
                        std::optional<PreviewPlace> place, std::optional<QUuid> markdownDoc, quint64 version)
{
    QUrl url = PreviewScheme::pageURL(page.folder, fileName, generation_);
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
    handler_->setPage(url, page.html, page.folder ? readable : std::nullopt, page.sealed);
    markdownDoc_ = markdownDoc;
    markdownVersion_ = version;
    loadingURL_ = url;
    updating_ = false;
    webView_->load(url);
}
