#pragma once
// The RemoteFileSystem of FTP, explicit FTPS and implicit FTPS sites, on libcurl's easy
// interface. Every libcurl call and every cached field lives on the client's serial queue; an
// operation queues its transfers one at a time and blocks until each has run, so transfers of
// other operations on the same client may run in between.
#include <QDateTime>
#include <QStringList>

#include <atomic>
#include <future>
#include <memory>
#include <optional>

#include "Platform/MainQueue.h"
#include "Platform/SerialQueue.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSite.h"

class FTPClient : public RemoteFileSystem
{
public:
    explicit FTPClient(const RemoteSite &site);
    ~FTPClient() override;
    FTPClient(const FTPClient &) = delete;
    FTPClient &operator=(const FTPClient &) = delete;

    // libcurl's process-wide set-up; start-up calls it early, the first client calls it anyway.
    static void initializeLibrary();

    // The password to log in with from now on, instead of the keyring's. Takes effect on the queue.
    void setPassword(const QString &password);
    const RemoteSite &site() const { return site_; }

    bool isConnected() const override { return connected_.load(); }
    void connect() override;
    QString home() override;
    std::vector<RemoteFileInfo> list(const QString &path) override;
    QByteArray read(const QString &path, const RemoteProgress &progress = {}, std::stop_token stop = {}) override;
    void write(const QByteArray &data, const QString &path, const RemoteProgress &progress = {},
               std::stop_token stop = {}) override;
    std::optional<RemoteFileInfo> stat(const QString &path) override;
    void mkdir(const QString &path) override;
    void rename(const QString &from, const QString &to) override;
    void remove(const QString &path, bool isDirectory) override;
    void chmod(const QString &path, quint32 mode) override;
    void close() override;

    // The libcurl URL of a remote path: "%2F" makes it absolute from the server's root, each
    // component's bytes outside the unreserved path characters become %XX.
    static QString url(const RemoteSite &site, const QString &path, bool directory);
    // The user's text for a failed transfer: libcurl's result code and the server's reply lines.
    static QString message(int curlCode, const QStringList &headers, const RemoteSite &site);
    // The path of the last "257" reply line holding one between double quotation marks; "/".
    static QString homeFromReplies(const QStringList &headers);

    // Listing parsers. `text` is the listing decoded with RemotePath::fromBytes; entries come in
    // line order, unfiltered. LIST dates without a year are read against `now`.
    static std::vector<RemoteFileInfo> parseMLSD(const QString &text, const QString &dir);
    static std::vector<RemoteFileInfo> parseLIST(const QString &text, const QString &dir,
                                                 const QDateTime &now = QDateTime::currentDateTime());
    // Drops ".", "..", empty names and names that would leave the folder, then sorts in ListingOrder.
    static void filterAndSort(std::vector<RemoteFileInfo> &entries);

private:
    struct Options;
    struct Result;
    struct Buffer;

    Result perform(const Options &options, const RemoteProgress &progress = {}, std::stop_token stop = {});
    Result performSync(const Options &options, const RemoteProgress &progress,
                       const std::shared_ptr<std::atomic<bool>> &cancelled);
    // Runs `f` on the queue and waits for it, handing back its result or its exception.
    template <class F>
    auto onQueue(F f) -> decltype(f())
    {
        Q_ASSERT(!queue_->isCurrent() && !MainQueue::isMainThread());
        using R = decltype(f());
        auto promise = std::make_shared<std::promise<R>>();
        auto future = promise->get_future();
        queue_->async([promise, &f] {
            try {
                if constexpr (std::is_void_v<R>) {
                    f();
                    promise->set_value();
                } else {
                    promise->set_value(f());
                }
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return future.get();
    }
    // Raw commands after login; `path` is the one they act on, named in a failure.
    void quote(const QList<QByteArray> &commands, const QString &path);
    void releaseHandle();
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
    // Queue-only state.
    void *curl_ = nullptr;
    std::optional<QString> homeDir_;
    bool mlsdSupported_ = true;
    std::optional<QString> password_;
    std::atomic<bool> connected_{false};
    // Last, so it is stopped before the fields its tasks use go away.
    std::unique_ptr<SerialQueue> queue_;
};
