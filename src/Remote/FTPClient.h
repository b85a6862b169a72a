#pragma once
// The RemoteFileSystem of FTP, explicit FTPS and implicit FTPS sites, on libcurl's easy
// interface. Calls run on the calling thread, each on an easy handle taken from a small pool:
// every handle keeps its own logged-in control connection for the next call, so up to
// `maxConnections` calls of several threads run at once without a login per call. A server
// that refuses another connection lowers the pool to what it accepted. Downloads and uploads
// stream through libcurl's buffers, so no file is held whole.
//
// An upload that replaces a file goes to a hidden temporary file beside its target and, once the
// server reports the whole size stored, is renamed over the target (with the old file's mode) on
// the same connection, so an interrupted upload leaves the old file whole. A file where none
// was (STAT says so, or the caller has just made the folder), where the server refuses the
// temporary file or the rename, and for links, is stored in place; a file that was not there
// before goes again when its upload fails or comes out short.
#include <QDateTime>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/SerialQueue.h"
#include "Remote/ListingBounds.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSite.h"

class CurlHandle;

class FTPClient : public RemoteFileSystem
{
public:
    explicit FTPClient(const RemoteSite &site);
    ~FTPClient() override;
    FTPClient(const FTPClient &) = delete;
    FTPClient &operator=(const FTPClient &) = delete;

    // libcurl's process-wide set-up; start-up calls it early, the first client calls it anyway.
    static void initializeLibrary();

    // The password to log in with from now on, instead of the keyring's.
    void setPassword(const QString &password);
    // Listings stop past these (tests make them small); set before the first listing.
    void setListingLimits(const ListingLimits &limits) { listingLimits_ = limits; }
    const RemoteSite &site() const { return site_; }

    bool isConnected() const override { return connected_.load(); }
    void connect(std::stop_token stop = {}) override;
    QString home() override;
    std::vector<RemoteFileInfo> list(const QString &path, std::stop_token stop = {}) override;
    QByteArray read(const QString &path, const RemoteProgress &progress = {}, std::stop_token stop = {}) override;
    void write(const QByteArray &data, const QString &path, const RemoteProgress &progress = {},
               std::stop_token stop = {}) override;
    std::optional<RemoteFileInfo> stat(const QString &path) override;
    void mkdir(const QString &path) override;
    void rename(const QString &from, const QString &to) override;
    void remove(const QString &path, bool isDirectory) override;
    void chmod(const QString &path, quint32 mode) override;
    void close() override;

    quint64 download(const QString &path, const Sink &sink, const RemoteProgress &progress = {},
                     std::stop_token stop = {}) override;
    quint64 upload(const QString &path, const Source &source, const RemoteProgress &progress = {},
                   std::stop_token stop = {}) override;
    // Names with control characters: libcurl refuses them in a URL.
    std::optional<QString> untransferable(const QString &path) const override;

    // Control connections one client keeps open at most (as many as a folder job's files in flight).
    static constexpr int maxConnections = 8;
    // A listing that has received nothing for this long gives its connection up to a request
    // that waits for one (tests shorten it).
    void setStallMs(int ms) { stallMs_ = ms; }
    // Connections open now, idle or busy.
    int connectionCount() const;

    // The libcurl URL of a remote path: "%2F" makes it absolute from the server's root, each
    // component's bytes outside the unreserved path characters become %XX.
    static QString url(const RemoteSite &site, const QString &path, bool directory);
    // The user's text for a failed transfer: libcurl's result code and the server's reply lines;
    // Spanish for every code.
    static QString message(int curlCode, const QStringList &headers, const RemoteSite &site);
    // Whether the last refusal among a request's reply lines says the disk or the quota is full
    // (452, 552).
    static bool diskFullReply(const QStringList &headers);
    // The path of the last "257" reply line holding one between double quotation marks; "/".
    static QString homeFromReplies(const QStringList &headers);
    // What a "STAT path" reply (among a request's reply lines) says stands at `path`: the file
    // or link it lists, a folder entry when it lists a folder's contents, an empty entry when it
    // says nothing is there ("550", a status listing without lines); none when it does not say
    // (no STAT, or a line of a form the LIST parser cannot read).
    static std::optional<std::optional<RemoteFileInfo>> standingFromReplies(const QStringList &headers,
                                                                            const QString &path);

    // Listing parsers. `text` is the listing decoded with RemotePath::fromBytes; entries come in
    // line order, unfiltered, except that an entry followed by a line of no known form (the rest
    // of a name cut at a line break) is dropped. LIST dates without a year are read against `now`.
    static std::vector<RemoteFileInfo> parseMLSD(const QString &text, const QString &dir);
    static std::vector<RemoteFileInfo> parseLIST(const QString &text, const QString &dir,
                                                 const QDateTime &now = QDateTime::currentDateTime());
    // Drops ".", "..", empty names, names that would leave the folder and names with line
    // breaks, then sorts in ListingOrder.
    static void filterAndSort(std::vector<RemoteFileInfo> &entries);
    // Whether a listed entry's owner and group are the stand-ins some servers show for every
    // file instead of the real ones; then they say nothing of who owns it.
    static bool ownersHidden(const RemoteFileInfo &entry);

private:
    struct Options;
    struct Result;
    struct Buffer;
    struct Lease;
    struct Listing;
    struct Failure;
    class CodedError;
    class ListingStalled;

    Result perform(const Options &options, const RemoteProgress &progress = {}, std::stop_token stop = {});
    // The home folder, asked of the server once; a stop ends the asking.
    QString findHome(std::stop_token stop);
    // `heard`, when given, is told when bytes come.
    Result performOn(CurlHandle &handle, const Options &options, const RemoteProgress &progress,
                     const std::atomic<bool> &cancelled, std::atomic<qint64> *heard = nullptr);
    // An idle handle, or a new one while fewer than the limit are open; waits otherwise. A
    // `listing` leaves one connection of those the server allows to other requests; another
    // request that waits takes the connection of a listing the server stopped sending.
    Lease acquire(const std::atomic<bool> &cancelled, Listing *listing);
    void giveBack(Lease &lease, bool keep);
    // Frees handles on the closing queue, so nobody waits for the server's goodbye.
    void cleanupLater(std::vector<CurlHandle *> handles);
    QString loginPassword();
    // The request for a file's transfer; refuses a path that would break the command line.
    Options fileRequest(const QString &path) const;
    // Raw commands after login, sent from `folder` (which must exist: the connection goes there
    // after them); `path` is the one they act on, named in a failure.
    void quote(const QList<QByteArray> &commands, const QString &path, const QString &folder = QStringLiteral("/"));
    // What stands at `path`, as standingFromReplies reads the server's "STAT path".
    std::optional<std::optional<RemoteFileInfo>> standing(const QString &path);
    // The upload through a temporary file, renamed over the target in the same request (after
    // the source's last check, when it has one); `target` is the file it replaces, when known
    // (its mode is kept, and given before any byte where it shows less than the server's
    // usual). None when the file could only be stored in place, with the source back at its
    // start and the reason in `refusal`.
    std::optional<quint64> uploadBeside(const QString &path, const Source &source, const RemoteProgress &progress,
                                        std::stop_token stop, const std::optional<RemoteFileInfo> &target,
                                        std::optional<QString> *refusal);
    // `target`: what stood at the path, when known; a file the upload made goes when it fails.
    // The stored size is checked except for a new file over plain FTP.
    quint64 uploadInPlace(const QString &path, const Source &source, const RemoteProgress &progress,
                          std::stop_token stop, std::optional<std::optional<RemoteFileInfo>> target);
    // Deletes a temporary file, as far as the server can still be reached; false when the
    // server refused, so it stays there.
    bool discard(const QString &temporary);
    static QString rootURL(const RemoteSite &site);
    // Whether a failure with this code is about the requested path rather than the connection.
    static bool concernsPath(int curlCode);

    static size_t writeCallback(char *data, size_t size, size_t count, void *buffer);
    static size_t readCallback(char *data, size_t size, size_t count, void *buffer);
    static size_t headerCallback(char *data, size_t size, size_t count, void *buffer);
    static int progressCallback(void *buffer, qint64, qint64, qint64, qint64);

    const RemoteSite site_;
    // Set up once: a site that fails validation never reaches libcurl.
    const QString siteError_;

    // The pool. A close() starts a new generation: handles of an older one are freed when
    // their calls end.
    mutable std::mutex poolLock_;
    std::condition_variable poolChanged_;
    std::vector<CurlHandle *> idle_;
    int open_ = 0;
    int limit_ = maxConnections;
    quint64 generation_ = 0;
    // The listings under way, and how many of them hold a connection of this generation.
    std::vector<Listing *> runningListings_;
    int listingsHeld_ = 0;
    std::atomic<int> stallMs_{5000};

    std::mutex stateLock_;
    std::optional<QString> homeDir_;
    std::optional<QString> password_;
    // Folders whose server refused to rename a temporary file over its target.
    QSet<QString> inPlaceFolders_;
    std::atomic<bool> mlsdSupported_{true};
    ListingLimits listingLimits_;
    // close() ends the listings in progress; transfers go on to their end.
    ListingStops listings_;
    std::atomic<bool> connected_{false};
    // Last, so it has freed every handle before the fields above go away.
    std::unique_ptr<SerialQueue> closing_;
};
