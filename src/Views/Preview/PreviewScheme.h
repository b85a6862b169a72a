#pragma once
// The preview's pages and the files they load come over plain HTTP from a server of ours on the
// loopback interface (PreviewServer), through the web engine's own network stack, so its
// cross-origin rules apply as to any site: every page has an opaque origin of its own (each
// response sandboxes its document), so to a page every file it loads is another origin's, as a
// browser treats local files. An image still shows but taints a canvas it is drawn on, a script
// still runs but its errors reach the page as "Script error.", a style sheet still applies but
// its rules cannot be read, and no script reads another file's content (no XMLHttpRequest or
// fetch of it, no look into a frame of it). Only a file whose real name (links resolved) is a
// script's runs as a script, and only a style sheet applies as one, whatever name leads to it.
// The server exists because the web engine's URL-scheme loader hands every response of a
// scheme of ours to the page as a same-origin one, with no way to say otherwise.
//
// The preview's URLs are http://127.0.0.1:PORT/PATH, PATH the file's own path (its bytes,
// percent-encoded). Any local process can reach the port; only the engine's requests carry the
// server's credential, a random 128-bit number of this run, in a header field of their own that
// the engine's request filter adds, so a page's address opens nothing to whoever learns it.
//
// The preview's profile lets a page fetch from the server and, from https, what a page is made
// of (style sheets, scripts, fonts and images); what its scripts ask for themselves (fetch,
// XMLHttpRequest, WebSocket, beacons, forms, frames) goes nowhere, nor plain http to anywhere
// else or any other scheme. WebRTC, whose packets pass no request filter, sends no UDP and has no
// constructor in any window of the pages. A sealed page (Markdown) gets from the server only
// itself and images, and from https only images: no other page, frame or file it could read.
//
// What is served and admitted is decided here; the web engine's module removes WebRTC's
// constructors and asks these rules for every request.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <utility>

#include "Views/Preview/PreviewEngine.h"

class PreviewPageBody;

// A regular file opened for a request; closes its descriptor when it goes.
class PreviewOpenFile
{
public:
    PreviewOpenFile(int fd, quint64 size) : fd_(fd), size_(size) {}
    ~PreviewOpenFile();
    PreviewOpenFile(const PreviewOpenFile &) = delete;
    PreviewOpenFile &operator=(const PreviewOpenFile &) = delete;
    int fd() const { return fd_; }
    quint64 size() const { return size_; }
    // Hands the descriptor over (to a QFile that closes it).
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
    quint64 size_;
};

// The folder a page may load files from, held open: every file is opened once, beneath this
// descriptor (no link or ".." leads out of it, whatever is swapped meanwhile), and judged by
// what was opened.
class PreviewReadableFolder
{
public:
    // None when `folder` cannot be opened as a folder.
    static std::shared_ptr<const PreviewReadableFolder> open(const QString &folder);
    ~PreviewReadableFolder();
    PreviewReadableFolder(const PreviewReadableFolder &) = delete;
    PreviewReadableFolder &operator=(const PreviewReadableFolder &) = delete;

    struct Opened {
        std::unique_ptr<PreviewOpenFile> file;
        // The file's real path (links resolved), read from the open descriptor.
        QByteArray realPath;
    };
    // The regular file at `path` (an absolute path's bytes) below this folder; none for
    // anything else (outside, missing, a folder, a pipe or device).
    std::optional<Opened> file(QByteArrayView path) const;

private:
    PreviewReadableFolder(int fd, QByteArray path, QByteArray realPath);
    int fd_;
    QByteArray path_;
    QByteArray realPath_;
};

// What the server answers at a path: a file to read, else the page's body, else its own bytes
// (maybe none), else (no type) "not found".
struct PreviewAnswer {
    QByteArray bytes;
    std::unique_ptr<PreviewOpenFile> file;
    // The served file's real path (tests check it).
    QByteArray realPath;
    QByteArray mimeType;
    std::shared_ptr<const PreviewPageBody> body = nullptr;
    // Called once the body was sent whole to a GET.
    std::function<void()> sentWhole = nullptr;
};

// A large page's body, answered until it has been sent whole once. Then it goes: it holds the
// document's text as it was, which the document's later edits would keep beside their own.
// Whoever asks for the page after that (a reload from the view's menu) gets an empty page, and
// `askedAgain` is called to make the page anew. Shared by the copies of the site the server
// keeps; any thread.
class PreviewServedBody
{
public:
    PreviewServedBody(std::shared_ptr<const PreviewPageBody> body, std::function<void()> askedAgain)
        : body_(std::move(body)), askedAgain_(std::move(askedAgain))
    {
    }
    // None once let go.
    std::shared_ptr<const PreviewPageBody> body() const
    {
        std::lock_guard lock(mutex_);
        return body_;
    }
    void sentWhole()
    {
        std::shared_ptr<const PreviewPageBody> going;
        std::lock_guard lock(mutex_);
        going = std::exchange(body_, nullptr);
    }
    void askedAgain() const
    {
        if (askedAgain_)
            askedAgain_();
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const PreviewPageBody> body_;
    const std::function<void()> askedAgain_;
};

// Which URLs are the preview's: those of the server's port. A default one owns none.
class PreviewOrigin
{
public:
    PreviewOrigin() = default;
    PreviewOrigin(quint16 port, const QByteArray &token) : port_(port), token_(token) {}
    // 128 random bits from the system's generator, in hexadecimal.
    static QByteArray newToken();

    quint16 port() const { return port_; }
    // The credential the engine's requests carry (previewCredentialField).
    const QByteArray &token() const { return token_; }
    // The Host field a request to the server carries: "127.0.0.1:PORT".
    QByteArray host() const;
    // The address of `path` (a file's own path, its bytes as PathBytes keeps them) on the server.
    QUrl url(const QString &path) const;
    // Whether `url` is one of the server's addresses.
    bool owns(const QUrl &url) const;
    // The file path `url` stands for, when it is the preview's.
    std::optional<QString> pathOf(const QUrl &url) const;
    // Whether `credential` is the token; the time taken does not tell where they differ.
    bool isToken(QByteArrayView credential) const;
    // `text` with the token and the server's addresses left out (an address becomes its file's
    // name).
    QString redacted(const QString &text) const;

private:
    quint16 port_ = 0;
    QByteArray token_;
};

namespace PreviewScheme {
// Prepares the web engine before QApplication exists, though the engine loads only later:
// Chromium's flags (no UDP for WebRTC, one renderer for our pages), as root no sandbox
// (Chromium refuses to run sandboxed as root), without the sandbox no zygote (renderers start
// without the main thread waiting), and no OpenGL driver (PreviewSoftwareDrawing);
// prepareAfterApplication ends that, right after QApplication is made.
void prepareBeforeApplication();
void prepareAfterApplication();
// The path of a page named `fileName` in `folder` (none: a folderless page), and its address.
QString pagePath(const std::optional<QString> &folder, const QString &fileName);
QUrl pageURL(const PreviewOrigin &origin, const std::optional<QString> &folder, const QString &fileName,
             quint64 generation);
// Whether a page alone in `folder` (of no project) may load the files beside and below it, for
// `user`: not when the folder is the home folder or above it, when another user (not root) owns
// it or another user may write to it (a group the user does not have alone, everyone: /tmp),
// when it is or lies in a hidden folder (.ssh, .gnupg, .config), or in one of `ownFolders`
// (the program's data). `home`: the user's home folder.
bool opensLoneFolder(const QString &folder, const QString &home, const QStringList &ownFolders, uid_t user);
}

class PreviewSchemeHandler
{
public:
    void setOrigin(const PreviewOrigin &origin) { origin_ = origin; }
    const PreviewOrigin &origin() const { return origin_; }
    // The page answered at `pagePath` (a path as PreviewOrigin::pathOf gives it); `readable` is
    // the folder whose files the page may load (none: only the page itself).
    void setPage(const QString &pagePath, const QString &html, const std::optional<QString> &readable, bool sealed = false);
    // The same with the page already in UTF-8 (shared, not copied).
    void setPageUtf8(const QString &pagePath, const QByteArray &utf8, const std::optional<QString> &readable,
                     bool sealed = false);
    // The same with a large page's body, served until sent whole once (PreviewServedBody);
    // `askedAgain` is called, on the server's thread, for each request after that.
    void setPageBody(const QString &pagePath, std::shared_ptr<const PreviewPageBody> body,
                     const std::optional<QString> &readable, bool sealed, std::function<void()> askedAgain);
    // What a request of `kind` for `urlPath` (the bytes of an absolute path) gets: its file with
    // the type of the file's real name; for a script or a style sheet, only a file whose real
    // name is one.
    PreviewAnswer answer(QByteArrayView urlPath, PreviewFetch kind) const;
    static bool servesAs(PreviewFetch kind, const QString &realPath);

    // Whether the profile lets a page fetch `url` as `kind` while the page at `pagePath` is on
    // show. A script from the server is judged later, by the file served (answer).
    static bool admits(const QUrl &url, PreviewFetch kind, const PreviewOrigin &origin, const QString &pagePath,
                       bool sealed);
    bool admits(const QUrl &url, PreviewFetch kind) const { return admits(url, kind, origin_, pagePath_, sealed_); }

private:
    PreviewOrigin origin_;
    QString pagePath_;
    QByteArray pagePathBytes_;
    QByteArray page_;
    std::shared_ptr<PreviewServedBody> body_;
    std::shared_ptr<const PreviewReadableFolder> readable_;
    bool sealed_ = false;
};
