#pragma once
// The preview's pages come from memory through a URL scheme of our own, so a page of any size
// loads (no data-URL limit) and its address lies in the document's folder: relative links and
// images resolve there. Besides the page, only regular files below the folder the page may
// read are served; anything else answers "not found".
//
// Every document of the scheme has an opaque origin of its own, as a browser gives local files:
// a page loads images, styles, scripts and frames by relative path, but no script reads another
// file's content (no XMLHttpRequest or fetch of it, no look into a frame of it). Only a file
// whose real name (links resolved) is a script's runs as a script, and only a style sheet
// applies as one, whatever name leads to it.
//
// The preview's profile lets a page fetch our scheme and, from https, what a page is made of
// (style sheets, scripts, fonts and images); what its scripts ask for themselves (fetch,
// XMLHttpRequest, WebSocket, beacons, forms, frames) goes nowhere, nor plain http or any other
// scheme. WebRTC, whose packets pass no request filter, sends no UDP and has no constructor in
// any window of the pages. A sealed page (Markdown) gets from our scheme only itself and images,
// and from https only images: no other page, frame or file it could read.
//
// What is served and admitted is decided here; the web engine's module registers the scheme
// (opaque origins), removes WebRTC's constructors and asks these rules for every request.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

#include "Tools/PreviewRenderer.h"
#include "Views/Preview/PreviewEngine.h"

namespace PreviewScheme {
inline constexpr const char *name = PreviewRenderer::scheme;
// Prepares the web engine before QApplication exists, though the engine loads only later:
// shared OpenGL contexts, Chromium's flags (no UDP for WebRTC, one renderer for our pages) and,
// as root, no sandbox (Chromium refuses to run sandboxed as root).
void prepareBeforeApplication();
// The address of a page named `fileName` in `folder` (none: a folderless page).
QUrl pageURL(const std::optional<QString> &folder, const QString &fileName, quint64 generation);
}

class PreviewSchemeHandler
{
public:
    // The page answered at `url`'s path; `readable` is the folder whose files the page may
    // load (none: only the page itself).
    void setPage(const QUrl &url, const QString &html, const std::optional<QString> &readable, bool sealed = false);
    // What a request of `kind` for `urlPath` gets: its file with the type of the file's real
    // name; for a script or a style sheet, only a file whose real name is one.
    PreviewAnswer answer(const QString &urlPath, PreviewFetch kind) const;
    static bool servesAs(PreviewFetch kind, const QString &realPath);

    // The file a request may read: a regular file below `readable` after resolving links.
    static std::optional<QString> servedFile(const QString &urlPath, const std::optional<QString> &readable);

    // Whether the profile lets a page fetch `url` as `kind` while the page at `pagePath` is on
    // show. A script of our scheme is judged later, by the file served (answer).
    static bool admits(const QUrl &url, PreviewFetch kind, const QString &pagePath, bool sealed);
    bool admits(const QUrl &url, PreviewFetch kind) const { return admits(url, kind, pagePath_, sealed_); }

private:
    QString pagePath_;
    QByteArray page_;
    std::optional<QString> readable_;
    bool sealed_ = false;
};
