#pragma once
// The preview's pages come from memory through a URL scheme of our own, so a page of any size
// loads (no data-URL limit) and its address lies in the document's folder: relative links and
// images resolve there. Besides the page, only regular files below the folder the page may
// read are served; anything else answers "not found".
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

#include <optional>

namespace PreviewScheme {
inline constexpr char name[] = "zudezar-preview";
// Registers the scheme (before QApplication exists) and prepares the web engine: shared
// OpenGL contexts and, as root, no sandbox (Chromium refuses to run sandboxed as root).
void registerBeforeApplication();
// The address of a page named `fileName` in `folder` (none: a folderless page).
QUrl pageURL(const std::optional<QString> &folder, const QString &fileName, quint64 generation);
}

class PreviewSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // The page answered at `url`'s path; `readable` is the folder whose files the page may
    // load (none: only the page itself).
    void setPage(const QUrl &url, const QString &html, const std::optional<QString> &readable);
    void requestStarted(QWebEngineUrlRequestJob *job) override;

    // The file a request may read: a regular file below `readable` after resolving links.
    static std::optional<QString> servedFile(const QString &urlPath, const std::optional<QString> &readable);

private:
    QString pagePath_;
    QByteArray page_;
    std::optional<QString> readable_;
};
