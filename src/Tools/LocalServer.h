#pragma once
// The PHP interpreter's built-in web server for one document root, bound to 127.0.0.1, and
// opening documents in the browser: a remote document at its site's web address, a local
// non-PHP document as a file, a local PHP document through the server (started or reused for
// its project folder). The server's console goes to the output log. One shared instance, main
// thread only.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class EditorDocument;
class QProcess;
class QStringDecoder;
class RemoteSiteStore;
class Workspace;
struct RemoteSite;

class LocalServer : public QObject
{
    Q_OBJECT
public:
    // Ports tried in order; the fallback is used untested when none can be bound.
    struct Ports {
        quint16 first = 8080;
        quint16 last = 8199;
        quint16 fallback = 8765;
    };
    static constexpr int pollIntervalMs = 25;
    static constexpr int stopGraceMs = 1000;

    LocalServer(Workspace &workspace, RemoteSiteStore &sites, QObject *parent = nullptr);
    ~LocalServer() override;
    // Over the shared workspace and site list; stopped when the application quits.
    static LocalServer &shared();

    // Base address "http://127.0.0.1:PORT/" while a server runs; none when stopped.
    std::optional<QUrl> url() const { return url_; }
    std::optional<QString> root() const { return root_; }
    bool isRunning() const;

    // Starts a server for `root`, or answers the running one when it serves that root already.
    // Shows its own alert when PHP is missing or cannot start; none then.
    std::optional<QUrl> start(const QString &root);
    // Ends the child (terminate, then kill after a second) and clears the state.
    void stop();
    void openInBrowser(EditorDocument &document);

    // The interpreter; empty: defaultPhpPath().
    std::function<std::optional<QString>()> phpPath;
    Ports ports;
    // How long a page waits for a new server to listen; then the browser gets its own chance.
    int listenLimitMs = 5000;

    // The first port of the range that can be bound on 127.0.0.1 now, else the fallback.
    static quint16 freePort(const Ports &ports);
    // RunServices' lookup when it is filled; else the interpreter named in the settings when it
    // is executable, else `php` on PATH.
    static std::optional<QString> defaultPhpPath();
    // A remote file's page at the site's web address; none when the site has no address or
    // the joined text is no URL. The site's folder is dropped only at a "/" boundary.
    static std::optional<QUrl> remoteAddress(const RemoteSite &site, const QString &remotePath);
    // A file below `root` at the server's base address.
    static QUrl pageAddress(const QUrl &base, const QString &root, const QString &file);

Q_SIGNALS:
    // url() and root() changed (started, stopped, or the child ended by itself).
    void stateChanged();
    // A page was handed to the browser (tests follow the asynchronous open through it).
    void opened(const QUrl &url);

private:
    std::optional<QString> interpreter() const;
    // Logs the complete lines the child wrote; with `lastLines` also an unfinished one.
    void readOutput(bool lastLines = false);
    QString withoutProbes(const QString &text);
    void childEnded(QProcess *child);
    void clear();
    // Opens `page` once the current server accepts connections; nothing if it ends first.
    void openWhenListening(const QUrl &page);

    Workspace &workspace_;
    RemoteSiteStore &sites_;
    QPointer<QProcess> process_;
    std::unique_ptr<QStringDecoder> decoder_;
    QString partialLine_;
    QSet<quint16> probes_; // ports the readiness checks connect from
    std::optional<QUrl> url_;
    std::optional<QString> root_;
};
