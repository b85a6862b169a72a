#pragma once
// The preview's scheme and request rules as the web engine takes them: the scheme registered
// with opaque origins, its requests answered with what the host serves,
// every request of the profile refused unless the host admits it, and WebRTC's constructors
// removed from every document. The rules themselves are the host's; this only carries them to
// the engine.
#include <QWebEngineScript>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

#include "Views/Preview/PreviewEngine.h"

namespace WebPreviewServing {
// Once, before the engine starts. No access: every document gets an opaque origin of its own,
// so no page script reads another file, while elements still load them by relative path.
void registerScheme(const char *scheme);
// Removes WebRTC's constructors from every window of the pages before their scripts reach it:
// from every committed document, frames' included, before its own scripts run, and from the
// documents a frame has at once, before the scripts that made or reached it go on.
QWebEngineScript withoutPeerConnections();
PreviewFetch fetchOf(QWebEngineUrlRequestInfo::ResourceType type);
// The request header that carries a request's kind from the filter to our scheme's handler,
// which has no other way to know it.
inline constexpr char fetchHeader[] = "X-ZudeZAR-Fetch";
}

class WebPreviewSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    WebPreviewSchemeHandler(const PreviewEngineHost &host, QObject *parent)
        : QWebEngineUrlSchemeHandler(parent), host_(host)
    {
    }
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    const PreviewEngineHost &host_;
};

// Refuses, for every page of the preview's profile, what the host does not admit, and tells
// our scheme's handler what kind of request it answers.
class WebPreviewRequestFilter : public QWebEngineUrlRequestInterceptor
{
public:
    WebPreviewRequestFilter(const PreviewEngineHost &host, const QString &scheme, QObject *parent)
        : QWebEngineUrlRequestInterceptor(parent), host_(host), scheme_(scheme)
    {
    }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    const PreviewEngineHost &host_;
    const QString scheme_;
};
