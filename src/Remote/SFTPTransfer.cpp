// Downloads and uploads over SFTP with a sliding window of requests.
#include "Remote/SFTPClient.h"

#include "Platform/MainQueue.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

using namespace SFTPWire;

namespace {

// Replies of one transfer, by the offset of their request, in the order they arrive.
class Mailbox : public std::enable_shared_from_this<Mailbox>
{
public:
    void post(quint64 offset, SFTPSession::Reply &&reply)
    {
        std::lock_guard lock(m_);
        replies_.emplace_back(offset, std::move(reply));
        cv_.notify_one();
    }
    std::pair<quint64, SFTPSession::Reply> take()
    {
        std::unique_lock lock(m_);
        cv_.wait(lock, [&] { return !replies_.empty(); });
        auto next = std::move(replies_.front());
        replies_.pop_front();
        return next;
    }
    // The replies of requests tagged 0 to count - 1, by tag.
    std::vector<SFTPSession::Reply> takeAll(size_t count)
    {
        std::vector<SFTPSession::Reply> byTag(count);
        for (size_t i = 0; i < count; ++i) {
            auto [tag, reply] = take();
            byTag[tag] = std::move(reply);
        }
        return byTag;
    }
    SFTPSession::Callback collect(quint64 tag)
    {
        return [self = shared_from_this(), tag](SFTPSession::Reply &&r) { self->post(tag, std::move(r)); };
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::pair<quint64, SFTPSession::Reply>> replies_;
};

// What stops a transfer: the first failure, or the caller's stop.
struct Stop {
    std::exception_ptr failure;
    bool cancelled = false;
    bool any() const { return failure || cancelled; }
    void rethrow() const
    {
        if (failure)
            std::rethrow_exception(failure);
        if (cancelled)
            throw RemoteCancelled();
    }
};

// Running totals reach the caller every `SFTPClient::progressStep` bytes and at the end.
class Progress
{
public:
    explicit Progress(const RemoteProgress &callback) : callback_(callback) {}
    void advance(quint64 total)
    {
        if (callback_ && total - reported_ >= SFTPClient::progressStep) {
            reported_ = total;
            callback_(total);
        }
    }
    void finish(quint64 total)
    {
        if (callback_)
            callback_(total);
    }

private:
    const RemoteProgress &callback_;
    quint64 reported_ = 0;
};

} // namespace

quint64 SFTPClient::readWindow(const QByteArray &handle, const QString &path, const Sink &sink,
                               const RemoteProgress &progress, std::stop_token stop)
{
    auto box = std::make_shared<Mailbox>();
    std::map<quint64, quint32> outstanding; // offset -> length asked
    std::map<quint64, QByteArray> early;    // arrived ahead of the bytes before them
    quint64 next = 0;
    quint64 delivered = 0;
    int window = 1;
    bool atEnd = false;
    Stop halt;
    Progress report(progress);
    const quint32 chunk = readChunk_;

    // The size travels with the first read: a short reply that reaches it is the end of the
    // file, which saves a small file the round trip that would only answer "end of file".
    constexpr quint64 sizeTag = ~quint64(0);
    quint64 size = ~quint64(0); // unknown until the reply
    bool sizePending = true;
    SFTPSession::Batch batch(session_);
    batch.submit(T::fstat, [&](Writer &w) { w.bytes(handle); }, box->collect(sizeTag));

    auto ask = [&](quint64 offset, quint32 length) {
        outstanding[offset] = length;
        batch.submit(
            T::read, [&](Writer &w) { w.bytes(handle), w.u64(offset), w.u32(length); },
            box->collect(offset));
    };

    for (;;) {
        while (!atEnd && !halt.any() && int(outstanding.size()) < window) {
            if (stop.stop_requested()) {
                halt.cancelled = true;
                break;
            }
            ask(next, chunk);
            next += chunk;
        }
        if (outstanding.empty() && !sizePending)
            break;
        batch.send();
        auto [offset, reply] = box->take();
        if (offset == sizeTag) {
            sizePending = false;
            if (!reply.error && reply.packet.is(T::attrs)) {
                try {
                    Reader r(reply.packet.body);
                    size = readAttrs(r).size.value_or(size);
                } catch (const RemoteError &) {
                    // Without a size, only the end of file ends the transfer.
                }
            }
            continue;
        }
        const auto asked = outstanding.find(offset);
        const quint32 length = asked->second;
        outstanding.erase(asked);
        if (halt.any())
            continue; // draining
        try {
            if (reply.error)
                throw RemoteError(*reply.error);
            const Packet &p = reply.packet;
            if (p.is(T::status)) {
                const bool end = p.body.size() >= 4 && Reader(p.body).u32() == Status::eof;
                if (!end)
                    if (auto error = statusError(p, path))
                        throw *error;
                atEnd = true; // end of file, or a plain OK that carries no data
            } else if (p.is(T::data)) {
                Reader r(p.body);
                QByteArray bytes = r.bytes();
                if (quint64(bytes.size()) > length)
                    unexpected();
                if (bytes.isEmpty()) {
                    atEnd = true;
                } else {
                    const auto got = quint32(bytes.size());
                    early.emplace(offset, std::move(bytes));
                    if (got < length && offset + got >= size)
                        atEnd = true;
                    else if (got < length)
                        ask(offset + got, length - got); // a short reply: ask for the rest
                    else if (window < maxWindow)
                        ++window;
                }
            } else {
                unexpected();
            }
            for (auto it = early.begin(); it != early.end() && it->first == delivered; it = early.erase(it)) {
                sink(it->second.constData(), it->second.size());
                delivered += quint64(it->second.size());
            }
            report.advance(delivered);
        } catch (...) {
            halt.failure = std::current_exception();
        }
    }
    halt.rethrow();
    // Bytes past a gap (a file that shrank while it was read) never joined the rest: dropped.
    report.finish(delivered);
    return delivered;
}

quint64 SFTPClient::download(const QString &path, const Sink &sink, const RemoteProgress &progress,
                             std::stop_token stop)
{
    Q_ASSERT(!MainQueue::isMainThread());
    if (stop.stop_requested())
        throw RemoteCancelled();
    const QByteArray handle = SFTPWire::handle(
        request(T::open, [&](Writer &w) { w.str(path), w.u32(Open::read), w.u32(0); }), path);
    try {
        const quint64 total = readWindow(handle, path, sink, progress, stop);
        closeHandleLater(handle);
        return total;
    } catch (...) {
        closeHandleLater(handle);
        throw;
    }
}

QByteArray SFTPClient::read(const QString &path, const RemoteProgress &progress, std::stop_token stop)
{
    QByteArray data;
    download(path, [&](const char *bytes, qsizetype size) { data.append(bytes, size); }, progress, stop);
    return data;
}

quint64 SFTPClient::writeWindow(const QByteArray &handle, const QString &path, const Source &source,
                                const RemoteProgress &progress, std::stop_token stop, bool *closed)
{
    // With `closed`, the close follows the last write at once: the server answers requests on
    // one handle in order, so the file is whole when the close is answered.
    constexpr quint64 closeTag = ~quint64(0);
    bool closing = false;
    auto box = std::make_shared<Mailbox>();
    std::map<quint64, quint32> outstanding;
    std::map<quint64, quint32> done; // acknowledged ahead of the bytes before them
    quint64 next = 0;
    quint64 acknowledged = 0;
    int window = 1;
    bool sourceEnded = false;
    Stop halt;
    Progress report(progress);

    // The next chunk is read before waiting for replies, so the end of the source (and the
    // close) is known while the last writes are still on their way.
    QByteArray ahead;
    SFTPSession::Batch batch(session_);
    for (;;) {
        while (!halt.any()) {
            if (!sourceEnded && ahead.isEmpty()) {
                try {
                    ahead = source(writeChunk_);
                } catch (...) {
                    halt.failure = std::current_exception();
                    break;
                }
                if (ahead.isEmpty()) {
                    sourceEnded = true;
                    if (closed) {
                        batch.submit(T::close, [&](Writer &w) { w.bytes(handle); }, box->collect(closeTag));
                        *closed = closing = true;
                    }
                }
            }
            if (ahead.isEmpty() || int(outstanding.size()) >= window)
                break;
            if (stop.stop_requested()) {
                halt.cancelled = true;
                break;
            }
            const quint64 offset = next;
            outstanding[offset] = quint32(ahead.size());
            next += quint64(ahead.size());
            batch.submit(
                T::write, [&](Writer &w) { w.bytes(handle), w.u64(offset), w.bytes(ahead); }, box->collect(offset));
            ahead.clear();
        }
        if (outstanding.empty() && !closing)
            break;
        batch.send();
        auto [offset, reply] = box->take();
        if (offset == closeTag) {
            closing = false; // its answer changes nothing
            continue;
        }
        const auto sent = outstanding.find(offset);
        const quint32 length = sent->second;
        outstanding.erase(sent);
        if (halt.any())
            continue;
        try {
            if (reply.error)
                throw RemoteError(*reply.error);
            expectOK(reply.packet, path);
            if (window < maxWindow)
                ++window;
            done.emplace(offset, length);
            for (auto it = done.begin(); it != done.end() && it->first == acknowledged; it = done.erase(it))
                acknowledged += it->second;
            report.advance(acknowledged);
        } catch (...) {
            halt.failure = std::current_exception();
        }
    }
    if (acknowledged > 0)
        report.finish(acknowledged);
    halt.rethrow();
    return acknowledged;
}

quint64 SFTPClient::uploadInPlace(const QByteArray &handle, const QString &path, const Source &source,
                                  const RemoteProgress &progress, std::stop_token stop)
{
    bool closed = false;
    try {
        return writeWindow(handle, path, source, progress, stop, &closed);
    } catch (...) {
        if (!closed)
            closeHandle(handle);
        throw;
    }
}

std::optional<quint64> SFTPClient::uploadBeside(const QString &path, const Attrs &target, const Source &source,
                                                const RemoteProgress &progress, std::stop_token stop)
{
    const QString name = RemotePath::lastComponent(path);
    const QString temp = RemotePath::join(RemotePath::parent(path),
                                          u'.' + name + QStringLiteral(".zudezar-")
                                              + QString::number(QRandomGenerator::global()->generate64(), 36));
    QByteArray handle;
    try {
        handle = SFTPWire::handle(request(T::open,
                                          [&](Writer &w) {
                                              w.str(temp), w.u32(Open::write | Open::create | Open::exclusive);
                                              w.u32(Flag::permissions), w.u32(0600);
                                          }),
                                  temp);
    } catch (const RemoteError &) {
        return std::nullopt; // no room beside it (a folder we may not write): write in place
    }
    {
        QMutexLocker lock(&temporariesLock_);
        temporaries_.insert(temp);
    }
    const auto forget = qScopeGuard([&] {
        QMutexLocker lock(&temporariesLock_);
        temporaries_.remove(temp);
    });
    auto discard = [&] {
        try {
            request(T::remove, [&](Writer &w) { w.str(temp); });
        } catch (const RemoteError &) {
        }
    };
    // The new file must end up with the old one's owner, or we keep the old file's inode.
    try {
        const Packet p = request(T::fstat, [&](Writer &w) { w.bytes(handle); });
        if (!p.is(T::attrs))
            unexpected();
        Reader r(p.body);
        const Attrs created = readAttrs(r);
        if (created.uid != target.uid || created.gid != target.gid)
            expectOK(request(T::setstat,
                             [&](Writer &w) {
                                 w.str(temp), w.u32(Flag::uidgid), w.u32(*target.uid), w.u32(*target.gid);
                             }),
                     temp);
    } catch (const RemoteError &) {
        closeHandle(handle);
        discard();
        return std::nullopt;
    }
    quint64 total = 0;
    try {
        total = writeWindow(handle, path, source, progress, stop, nullptr);
        // Mode, close and rename travel together; the mode goes by handle and a rename of an
        // open file is fine, so their order on the server does not matter.
        auto box = std::make_shared<Mailbox>();
        {
            SFTPSession::Batch batch(session_);
            batch.submit(T::fsetstat,
                         [&](Writer &w) { w.bytes(handle), w.u32(Flag::permissions), w.u32(*target.permissions & 07777); },
                         box->collect(0));
            batch.submit(T::close, [&](Writer &w) { w.bytes(handle); }, box->collect(1));
            batch.submit(T::extended,
                         [&](Writer &w) { w.str(QStringLiteral("posix-rename@openssh.com")), w.str(temp), w.str(path); },
                         box->collect(2));
        }
        const auto replies = box->takeAll(3);
        handle.clear();
        for (size_t tag : {0, 2}) {
            if (replies[tag].error)
                throw RemoteError(*replies[tag].error);
            expectOK(replies[tag].packet, tag == 2 ? path : temp);
        }
    } catch (...) {
        if (!handle.isEmpty())
            closeHandle(handle);
        discard();
        throw;
    }
    return total;
}

quint64 SFTPClient::upload(const QString &path, const Source &source, const RemoteProgress &progress,
                           std::stop_token stop)
{
    Q_ASSERT(!MainQueue::isMainThread());
    if (stop.stop_requested())
        throw RemoteCancelled();
    // What is there now, and a new file created only if nothing is: one round trip for both.
    auto box = std::make_shared<Mailbox>();
    {
        SFTPSession::Batch batch(session_);
        batch.submit(T::lstat, [&](Writer &w) { w.str(path); }, box->collect(0));
        batch.submit(T::open, [&](Writer &w) { w.str(path), w.u32(Open::write | Open::create | Open::exclusive), w.u32(0); },
                     box->collect(1));
    }
    const auto replies = box->takeAll(2);
    for (const auto &r : replies)
        if (r.error)
            throw RemoteError(*r.error);
    if (replies[1].packet.is(T::handle)) // it was new: ours alone
        return uploadInPlace(SFTPWire::handle(replies[1].packet, path), path, source, progress, stop);

    const Packet &existing = replies[0].packet;
    if (existing.is(T::attrs) && session_.extension("posix-rename@openssh.com")) {
        Reader r(existing.body);
        const Attrs attrs = readAttrs(r);
        const bool regular = attrs.permissions && (*attrs.permissions & fileTypeMask) == typeRegular;
        if (regular && attrs.uid && attrs.gid)
            if (auto total = uploadBeside(path, attrs, source, progress, stop))
                return *total;
    }
    // A link, a file we cannot replace whole, a server without the rename: write in place,
    // which keeps the file's owner, mode and links.
    const QByteArray handle = SFTPWire::handle(
        request(T::open, [&](Writer &w) { w.str(path), w.u32(Open::write | Open::create | Open::truncate), w.u32(0); }),
        path);
    return uploadInPlace(handle, path, source, progress, stop);
}

void SFTPClient::write(const QByteArray &data, const QString &path, const RemoteProgress &progress,
                       std::stop_token stop)
{
    upload(path, sourceOf(data), progress, stop);
}
