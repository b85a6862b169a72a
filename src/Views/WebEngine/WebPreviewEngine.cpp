// The preview's web engine: one profile, whose requests the host's rules filter, and the views of the preview
// column, of which only the newest speaks to the host. This file and WebPreviewServing are the
// whole module: an adapter from Qt WebEngine to PreviewEngine, with no rules of its own.
#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>
#include <optional>

#include "Views/Preview/PreviewEngine.h"
#include "Views/WebEngine/WebPreviewServing.h"

namespace {

class WebPreviewEngine;

// Stays on its page when the page asks to go where the profile would refuse to fetch (a link
// or a refresh of a Markdown page), rather than showing the refusal as an error page. Answers
// the page's dialogs itself: a modal one per alert() would hold the whole window.
class WebPreviewPage : public QWebEnginePage
{
public:
    WebPreviewPage(WebPreviewEngine &engine, QWebEngineProfile *profile, QObject *parent);
    // Before the engine's page goes, which answers the calls still waiting (its view is going).
    ~WebPreviewPage() override;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &, const QString &) override { asked(PreviewDialog::alert); }
    bool javaScriptConfirm(const QUrl &, const QString &message) override
    {
        // The question on leaving a page comes here too, in the engine's own words: the preview
        // leaves its page with every new render.
        static const QString leaving = QCoreApplication::translate(
            "QWebEnginePage", "Are you sure you want to leave this page? Changes that you made may not be saved.");
        if (message == leaving) {
            asked(PreviewDialog::leavingPage);
            return true;
        }
        asked(PreviewDialog::confirm);
        return false;
    }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override
    {
        asked(PreviewDialog::prompt);
        return false;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    void asked(PreviewDialog dialog);

    // Gone with the engine: an older view may outlive it.
    QPointer<WebPreviewEngine> engine_;
};

class WebPreviewEngine final : public QObject, public PreviewEngine
{
public:
    explicit WebPreviewEngine(PreviewEngineHost &host)
        : host_(host), filter_(host, nullptr), profile_(new QWebEngineProfile), secret_(newSecret())
    {
        profile_->setUrlRequestInterceptor(&filter_);
        profile_->scripts()->insert(WebPreviewServing::withoutPeerConnections());
        profile_->scripts()->insert(WebPreviewServing::documentCreatedNote(secret_));
        profile_->scripts()->insert(WebPreviewServing::documentReadyNote(secret_));
    }
    ~WebPreviewEngine() override
    {
        // Pages go before their profile.
        delete view_;
        delete profile_;
    }

    QWidget *makeView(QWidget *parent) override
    {
        auto *view = new QWebEngineView(parent);
        // The page keeps the engine's own white where it paints no background. With a
        // transparent one the view draws over the window's other widgets, and turns opaque once
        // a page paints a background of its own: on an X server with software OpenGL the page
        // after that switch was never drawn.
        auto *page = new WebPreviewPage(*this, profile_, view);
        // The engine's error page shows the address that failed; the host shows its own.
        page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        view->setPage(page);
        // The engine's own check stands; only a certificate the host names is taken besides.
        connect(page, &QWebEnginePage::certificateError, this, [this](QWebEngineCertificateError error) {
            const QList<QSslCertificate> chain = error.certificateChain();
            if (!chain.isEmpty() && host_.trusts(chain.first().toDer()))
                error.acceptCertificate();
        });
        connect(page, &QWebEnginePage::renderProcessTerminated, this,
                [this, page](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                    if (page_ == page)
                        host_.rendererEnded(endOf(status), exitCode);
                });
        connect(page, &QWebEnginePage::loadStarted, this, [this, page] {
            if (page_ == page)
                host_.loadStarted();
        });
        connect(page, &QWebEnginePage::loadFinished, this, [this, page](bool ok) {
            if (page_ == page)
                host_.loadFinished(page->url(), ok);
        });
        connect(page, &QWebEnginePage::loadingChanged, this, [this, page](const QWebEngineLoadingInfo &info) {
            // A load cut short by the next one stops; only a failure counts.
            constexpr int aborted = -3;
            if (page_ == page && info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() != aborted)
                host_.loadFailed(info.url());
        });
        view_ = view;
        page_ = page;
        return view;
    }

    void load(const QUrl &url) override
    {
        if (page_)
            page_->load(url);
    }
    QUrl url() const override { return page_ ? page_->url() : QUrl(); }
    qint64 rendererPid() const override { return page_ ? page_->renderProcessPid() : 0; }
    void runScript(const QString &script, std::function<void(const QVariant &)> answer, PreviewWorld world) override
    {
        if (!page_)
            return;
        const quint32 worldId =
            world == PreviewWorld::program ? QWebEngineScript::ApplicationWorld : QWebEngineScript::MainWorld;
        if (answer)
            page_->runJavaScript(script, worldId, answer);
        else
            page_->runJavaScript(script, worldId);
    }

    void showMessage(const QString &html) override
    {
        if (page_)
            page_->setHtml(html);
    }

    bool isCurrent(const WebPreviewPage *page) const { return page == page_; }
    // Whether `message` is `mark`, then this run's secret: the rest is the document's address.
    std::optional<QUrl> noted(const char *mark, const QString &message) const
    {
        const QString prefix = QString::fromLatin1(mark) + QString::fromLatin1(secret_) + QLatin1Char(' ');
        if (!message.startsWith(prefix))
            return std::nullopt;
        return QUrl(message.mid(prefix.size()));
    }
    PreviewEngineHost &host() { return host_; }
    void pageGone(const WebPreviewPage *page)
    {
        if (page != page_)
            return;
        page_ = nullptr;
        view_ = nullptr;
        host_.viewGone();
    }

private:
    static PreviewRendererEnd endOf(QWebEnginePage::RenderProcessTerminationStatus status)
    {
        switch (status) {
        case QWebEnginePage::NormalTerminationStatus:
            return PreviewRendererEnd::normal;
        case QWebEnginePage::AbnormalTerminationStatus:
            return PreviewRendererEnd::abnormal;
        case QWebEnginePage::CrashedTerminationStatus:
            return PreviewRendererEnd::crashed;
        case QWebEnginePage::KilledTerminationStatus:
            return PreviewRendererEnd::killed;
        }
        return PreviewRendererEnd::abnormal;
    }

    static QByteArray newSecret()
    {
        quint32 random[4];
        QRandomGenerator::system()->fillRange(random);
        return QByteArray(reinterpret_cast<const char *>(random), sizeof random).toHex();
    }

    PreviewEngineHost &host_;
    WebPreviewRequestFilter filter_;
    QWebEngineProfile *profile_;
    // Known to the engine's own scripts, in the program's world, and nothing of the pages'.
    const QByteArray secret_;
    QPointer<QWebEngineView> view_;
    // The page of that view while it lives.
    WebPreviewPage *page_ = nullptr;
};

WebPreviewPage::WebPreviewPage(WebPreviewEngine &engine, QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent), engine_(&engine)
{
}

WebPreviewPage::~WebPreviewPage()
{
    if (engine_)
        engine_->pageGone(this);
}

bool WebPreviewPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // The rules are the host's, and an older view's pages use the rules of the newest page (the
    // host's only one); with the engine gone, nothing new loads.
    if (!isMainFrame)
        return true;
    return engine_ && engine_->host().admits(url, PreviewFetch::mainFrame);
}

void WebPreviewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                              int line, const QString &source)
{
    // The page can write the same words, never the secret after them.
    if (engine_ && level == InfoMessageLevel) {
        if (const std::optional<QUrl> url = engine_->noted(WebPreviewServing::documentCreatedMark, message)) {
            if (engine_->isCurrent(this))
                engine_->host().documentCreated(*url);
            return;
        }
        if (const std::optional<QUrl> url = engine_->noted(WebPreviewServing::documentReadyMark, message)) {
            if (engine_->isCurrent(this))
                engine_->host().documentReady(*url);
            return;
        }
    }
    // The engine's own lines (CORS, network errors) name the addresses a page asked for.
    if (!engine_)
        return;
    QWebEnginePage::javaScriptConsoleMessage(level, engine_->host().redacted(message), line,
                                             engine_->host().redacted(source));
}

void WebPreviewPage::asked(PreviewDialog dialog)
{
    if (engine_ && engine_->isCurrent(this))
        engine_->host().dialogAsked(dialog);
}

}

namespace {

QtMessageHandler previousHandler = nullptr;

// The engine looks for an OpenGL context to draw with and warns that it found none, on a thread
// of its own: in software, as the preview draws on purpose, the line tells the reader nothing.
void withoutTheMissingOpenGLWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.trimmed() == QLatin1String("No suitable graphics backend found"))
        return;
    previousHandler(type, context, message);
}

}

extern "C" Q_DECL_EXPORT PreviewEngine *zudezarPreviewEngine6(PreviewEngineHost *host)
{
    // Before the engine's first profile: Chromium then composites in software and the view
    // draws its frames as images, with no OpenGL driver loaded (PreviewSoftwareDrawing).
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(withoutTheMissingOpenGLWarning);
    return new WebPreviewEngine(*host);
}
