#pragma once
// The RemoteFileSystem of SFTP sites: SFTP version 3 spoken with the system's ssh over its
// standard input and output ("ssh -s -- host sftp"). Logins go through ssh: a password or key
// passphrase from the keyring reaches it through the askpass helper, never its arguments.
//
// Transfers keep a sliding window of requests in flight, at most 64. A download's starts at one
// request and grows while replies come back full; a short reply asks again for the rest, and
// the end of the file stops new requests. An upload's follows the time its replies take
// (DelayWindow), so its writes do not pile up in the server's buffers. Downloads deliver in file order to a sink and uploads take
// their bytes from a source, so callers can stream files that do not fit in memory.
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <functional>

#include "Remote/ListingBounds.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSite.h"
#include "Remote/SFTPSession.h"
#include "Remote/SSHCommand.h"

class SFTPClient : public RemoteFileSystem
{
public:
    using SSH = SSHCommand::Launcher;

    explicit SFTPClient(RemoteSite site, SSH ssh = {});
    // Closes without waiting for ssh.
    ~SFTPClient() override;

    const RemoteSite &site() const { return site_; }
    // The password a password login uses from now on instead of the keyring's (one the user
    // typed and did not store); kept in memory only.
    void setPassword(const QString &password);
    // The site's ssh arguments (SSHCommand::arguments).
    QStringList sshArguments(bool subsystem) const { return SSHCommand::arguments(site_, subsystem); }
    // How long a connection may take to reach the server and hear it, in seconds, not counting
    // the user's time on ssh's questions (tests shorten it).
    void setConnectLimit(int seconds) { connectLimit_ = seconds; }
    // Listings stop past these (tests make them small); set before the first listing.
    void setListingLimits(const ListingLimits &limits) { listingLimits_ = limits; }

    bool isConnected() const override;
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
    bool stalled(std::chrono::milliseconds quiet) const override { return session_.stalled(quiet); }

    // The file's bytes into `sink`; answers how many. Stopping throws RemoteCancelled.
    quint64 download(const QString &path, const Sink &sink, const RemoteProgress &progress = {},
                     std::stop_token stop = {}) override;
    // Creates or replaces the file with the source's bytes. A new file is made under its own
    // name only if nothing stands there (the server checks, in the open), and removed again when
    // its upload fails or close() interrupts it. A file that replaces one is written whole to a
    // temporary file beside it and renamed over it (an existing regular file's owner and mode
    // given to it first), so a failed upload leaves the old file whole; the temporary file goes
    // too, also when close() interrupts the upload. A link, and a file the server cannot replace
    // in one step, are written in place.
    quint64 upload(const QString &path, const Source &source, const RemoteProgress &progress = {},
                   std::stop_token stop = {}) override;

    // How long a file seen with one name is taken to have one still, and how many such files
    // are remembered at most.
    static constexpr qint64 linkMemoryMs = 5 * 60 * 1000;
    static constexpr qsizetype linkMemoryEntries = 100000;

    // Largest request count in flight, and bytes between progress reports.
    static constexpr int maxWindow = 64;
    static constexpr quint64 progressStep = 512 * 1024;

private:
    SFTPWire::Packet request(SFTPWire::T type, const SFTPSession::Build &build = {}, std::stop_token stop = {});
    std::optional<RemoteFileInfo> statFollow(const QString &path, std::stop_token stop);
    void statusOnly(SFTPWire::T type, const SFTPSession::Build &build, const QString &path);
    void closeHandle(const QByteArray &handle);
    void closeHandleLater(const QByteArray &handle);
    // The window over one open handle.
    quint64 readWindow(const QByteArray &handle, const QString &path, const Sink &sink, const RemoteProgress &progress,
                       std::stop_token stop);
    // With `closed`, the close follows the last write, and a failed close fails the upload: a
    // server may report a write error (quota, I/O) only when the file is closed.
    // `behindClose` sends one request in the close's flight, answered to the callback it is
    // given; its reply, awaited with the close's (also when the upload fails), lands in
    // `behindReply`.
    using BehindClose = std::function<void(SFTPSession::Batch &, SFTPSession::Callback)>;
    quint64 writeWindow(const QByteArray &handle, const QString &path, const Source &source,
                        const RemoteProgress &progress, std::stop_token stop, bool *closed,
                        const BehindClose &behindClose = {}, std::optional<SFTPSession::Reply> *behindReply = nullptr);
    // `created`: the upload made the file, which a failure removes.
    quint64 uploadInPlace(const QByteArray &handle, const QString &path, const Source &source,
                          const RemoteProgress &progress, std::stop_token stop, bool created);
    // Through the temporary file `temp`, open as `handle`, which the server `made` so; with a
    // `target` to replace, the new file gets its owner and mode. None (the temporary file gone,
    // the source untouched) when the owner cannot be given. `left` is set when the server
    // refused to remove the temporary file after a failure.
    std::optional<quint64> uploadBeside(const QString &path, const QString &temp, const QByteArray &handle,
                                        const std::optional<SFTPWire::Attrs> &made,
                                        const std::optional<SFTPWire::Attrs> &target, const Source &source,
                                        const RemoteProgress &progress, std::stop_token stop, bool *left);
    // False when the server refused (a lost connection counts as done: close() removes it).
    bool removeQuietly(const QString &path);
    // How many names (hard links) the file at `path` has, read from its folder's long names up
    // to its own entry (the whole folder when it was read a short while ago for another file);
    // none when the server does not say. One name is remembered for a while (linkMemoryMs) for
    // the file and every entry read on the way, so saving again, or the files of a folder one
    // after another, cost little new reading.
    std::optional<quint32> linkCount(const QString &path, std::stop_token stop);
    // Whether the server says the disk holding `path`'s folder has (next to) no room left; false
    // when it cannot tell.
    bool diskFull(const QString &path);
    // A file an upload made on the server, which close() has the server remove while it is
    // marked; unmarking answers false when close() took it first.
    void markMade(const QString &path);
    bool unmarkMade(const QString &path);
    // Writes the file this upload made at `path`, open as `handle`; a failure removes it.
    quint64 uploadNew(const QString &path, const QByteArray &handle, const Source &source,
                      const RemoteProgress &progress, std::stop_token stop);

    RemoteSite site_;
    ListingLimits listingLimits_;
    ListingStops listings_;
    // Temporary and new files of uploads under way: close() has the server delete them.
    QMutex temporariesLock_;
    QSet<QString> temporaries_;
    // Files seen with one name, and when (steady milliseconds).
    QMutex linksLock_;
    QHash<QString, qint64> singleLinks_;
    QHash<QString, qint64> foldersRead_;
    QMutex passwordLock_;
    std::optional<QString> password_;
    SSH ssh_;
    std::atomic<int> connectLimit_ = SSHCommand::connectLimitSeconds;
    SFTPSession session_;
    quint32 readChunk_ = 32768;
    quint32 writeChunk_ = 32768;
};
