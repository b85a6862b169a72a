#pragma once
// The preview's HTTP/1.1 server on 127.0.0.1, at a port the kernel picks: it answers what the
// site set last answers (PreviewSchemeHandler::answer), on a thread of its own, so reading a
// file never holds the window. GET and HEAD only; connections kept alive; a single byte range
// (media seek); files streamed as the client takes them, never read whole, and a large page's
// body written as the client takes it (PreviewServedBody tells when it went whole).
//
// Any local process can connect, so only a request whose Host is 127.0.0.1:PORT and that carries
// the token in previewCredentialField is answered; anything else gets 404 with no body and
// loses its connection (a method other than GET or HEAD, with the token: 405). A connection
// that has shown no token yet gets firstRequestMs for its first request, and such connections
// are capped apart, the newest kept: nobody without the token keeps the engine's connections
// out. Request paths are the files' bytes, percent-encoded. The token is never logged. The kind
// of a request comes from the web engine's own Sec-Fetch-Dest field, which no page script can
// set; without one it counts as a script's, the strictest kind.
//
// Every answer sandboxes its document (an opaque origin, nothing same-origin to it), forbids
// type sniffing and caching, and approves no cross-origin read, except for the requests the
// engine makes in CORS mode for what runs or draws but cannot be read back: fonts and module
// scripts (a module's text is as open to the page as running it makes it).
//
// Made and used on the main thread.
#include <QByteArray>
#include <QString>

#include <memory>

#include "Views/Preview/PreviewScheme.h"

class QThread;

class PreviewServer
{
public:
    // Connections that have not shown the token yet, at once.
    static constexpr int defaultMaxConnections = 64;
    // The engine's connection with no request under way, or a request head still arriving, for
    // this long is closed.
    static constexpr int idleTimeoutMs = 10000;
    // A new connection whose first request has not arrived whole by then is closed.
    static constexpr int firstRequestMs = 2000;

    explicit PreviewServer(int maxConnections = defaultMaxConnections);
    ~PreviewServer();
    PreviewServer(const PreviewServer &) = delete;
    PreviewServer &operator=(const PreviewServer &) = delete;

    // Whether it listens; else why not.
    bool listening() const { return origin_.port() != 0; }
    const QString &error() const { return error_; }
    const PreviewOrigin &origin() const { return origin_; }
    // What it answers from now on (requests under way finish with what they started with).
    void setSite(const PreviewSchemeHandler &site);

private:
    struct Shared;
    class Worker;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<QThread> thread_;
    // Lives on that thread.
    Worker *worker_ = nullptr;
    PreviewOrigin origin_;
    QString error_;
};
