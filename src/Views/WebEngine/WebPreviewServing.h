#pragma once
// The preview's request rules as the web engine takes them: every request of the profile
// refused unless the host admits it, and WebRTC's constructors removed from every document. The
// rules themselves are the host's; this only carries them to the engine.
#include <QWebEngineScript>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include "Views/Preview/PreviewEngine.h"

namespace WebPreviewServing {
// Removes WebRTC's constructors from every window of the pages before their scripts reach it:
// from every committed document, frames' included, before its own scripts run, and from the
// documents a frame has at once, before the scripts that made or reached it go on.
QWebEngineScript withoutPeerConnections();
// Says, in the program's world of each top document as it is made, which document that is: the
// engine hears of it at once, however long the page then keeps its renderer busy. The line
// carries `secret`, which the page's own scripts never see (they run in another world), so a
// page that writes the same words says nothing.
QWebEngineScript documentCreatedNote(const QByteArray &secret);
// The same once the document was parsed and its own scripts ran, before its images end.
QWebEngineScript documentReadyNote(const QByteArray &secret);
inline constexpr char documentCreatedMark[] = "zudezar-document-created ";
inline constexpr char documentReadyMark[] = "zudezar-document-ready ";
PreviewFetch fetchOf(QWebEngineUrlRequestInfo::ResourceType type);
}

// Refuses, for every page of the preview's profile, what the host does not admit.
class WebPreviewRequestFilter : public QWebEngineUrlRequestInterceptor
{
public:
    WebPreviewRequestFilter(const PreviewEngineHost &host, QObject *parent)
        : QWebEngineUrlRequestInterceptor(parent), host_(host)
    {
    }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    const PreviewEngineHost &host_;
};
