// Downloads and uploads over SFTP with a sliding window of requests.
#include "Remote/SFTPClient.h"

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Remote/DelayWindow.h"

#include <QScopeGuard>

#include <chrono>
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
        bool wake;
        {
            std::lock_guard lock(m_);
            replies_.emplace_back(offset, std::move(reply));
            wake = replies_.size() >= wanted_;
        }
        // Outside the lock, so the taker does not wake only to wait for it.
        if (wake)
            cv_.notify_one();
    }
    // The first reply, once `ready` have come: a taker that will take several anyway wakes
    // once for them instead of once each. `ready` must not exceed the replies still to come.
    std::pair<quint64, SFTPSession::Reply> take(size_t ready = 1)
    {
        std::unique_lock lock(m_);
        wanted_ = std::max<size_t>(ready, 1);
        cv_.wait(lock, [&] { return replies_.size() >= wanted_; });
        wanted_ = 1;
        auto next = std::move(replies_.front());
        replies_.pop_front();
        return next;
    }
    // The replies of requests tagged 0 to count - 1, by tag.
    std::vector<SFTPSession::Reply> takeAll(size_t count)
    {
        std::vector<SFTPSession::Reply> byTag(count);
        for (size_t i = 0; i < count; ++i) {
            auto [tag, reply] = take(count - i);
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
    size_t wanted_ = 1;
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
    // The data of a reply, left in the reply it came in.
    struct Landed {
        QByteArray body;
        qsizetype from;
        qsizetype size;
    };
    std::map<quint64, Landed> early; // arrived ahead of the bytes before them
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
                const std::uint32_t got = r.u32();
                if (got > quint64(r.remaining()))
                    incomplete();
                if (got > length)
                    unexpected();
                if (got == 0) {
                    atEnd = true;
                } else {
                    early.emplace(offset, Landed{std::move(reply.packet.body), r.pos(), qsizetype(got)});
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
                sink(it->second.body.constData() + it->second.from, it->second.size);
                delivered += quint64(it->second.size);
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
                                const RemoteProgress &progress, std::stop_token stop, bool *closed,
                                const BehindClose &behindClose, std::optional<SFTPSession::Reply> *behindReply)
{
    // With `closed`, the close follows the last write at once: the server answers requests on
    // one handle in order, so the file is whole when the close is answered without an error.
    constexpr quint64 closeTag = ~quint64(0);
    constexpr quint64 behindTag = ~quint64(1);
    bool closing = false;
    bool behindPending = false;
    auto box = std::make_shared<Mailbox>();
    struct Sent {
        quint32 length;
        std::chrono::steady_clock::time_point at;
    };
    std::map<quint64, Sent> outstanding;
    std::map<quint64, quint32> done; // acknowledged ahead of the bytes before them
    quint64 next = 0;
    quint64 acknowledged = 0;
    DelayWindow window(maxWindow);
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
                        if (behindClose) {
                            behindClose(batch, box->collect(behindTag));
                            behindPending = true;
                        }
                    }
                }
            }
            if (ahead.isEmpty() || int(outstanding.size()) >= window.size())
                break;
            if (stop.stop_requested()) {
                halt.cancelled = true;
                break;
            }
            const quint64 offset = next;
            // Timed from before the write: a pipe that is full is part of the wait.
            outstanding[offset] = {quint32(ahead.size()), std::chrono::steady_clock::now()};
            next += quint64(ahead.size());
            batch.submit(
                T::write, [&](Writer &w) { w.bytes(handle), w.u64(offset), w.bytes(ahead); }, box->collect(offset));
            ahead.clear();
        }
        if (outstanding.empty() && !closing && !behindPending)
            break;
        batch.send();
        // With nothing more to send, the rest of the replies are awaited together.
        const bool sending = !sourceEnded && !halt.any();
        auto [offset, reply] =
            box->take(sending ? 1 : outstanding.size() + (closing ? 1 : 0) + (behindPending ? 1 : 0));
        if (offset == behindTag) {
            behindPending = false;
            *behindReply = std::move(reply);
            continue;
        }
        quint32 length = 0;
        std::chrono::steady_clock::time_point sentAt;
        if (offset == closeTag) {
            closing = false;
        } else {
            const auto sent = outstanding.find(offset);
            length = sent->second.length;
            sentAt = sent->second.at;
            outstanding.erase(sent);
        }
        if (halt.any())
            continue;
        try {
            if (reply.error)
                throw RemoteError(*reply.error);
            expectOK(reply.packet, path);
            if (offset == closeTag)
                continue;
            // A short write (the last) is answered sooner than the rest and would pass for the
            // time of a way without a queue.
            if (2 * quint64(length) >= writeChunk_)
                window.replied(std::chrono::steady_clock::now() - sentAt);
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
                                  const RemoteProgress &progress, std::stop_token stop, bool created)
{
    bool closed = false;
    const auto cleanUp = [&] {
        if (!closed)
            closeHandle(handle);
        // A file this upload made holds only part of what it was to hold: it goes.
        if (created)
            removeQuietly(path);
    };
    try {
        return writeWindow(handle, path, source, progress, stop, &closed);
    } catch (const RemoteError &) {
        // "Failure" is all SFTP says of a full disk: the disk is asked while the part is there.
        const bool full = diskFull(path);
        cleanUp();
        if (full)
            throw RemoteError(L("No hay lugar en el servidor: el disco está lleno (%1).").arg(LiteralText::isolatedLine(path)));
        throw;
    } catch (...) {
        cleanUp();
        throw;
    }
}

bool SFTPClient::diskFull(const QString &path)
{
    if (!session_.extension("statvfs@openssh.com"))
        return false;
    try {
        const Packet p = request(T::extended, [&](Writer &w) {
            w.str(QStringLiteral("statvfs@openssh.com")), w.str(RemotePath::parent(path));
        });
        if (!p.is(T::extendedReply))
            return false;
        Reader r(p.body);
        const quint64 blockSize = r.u64();
        const quint64 fragmentSize = r.u64();
        r.u64(); // blocks
        r.u64(); // free blocks
        const quint64 available = r.u64();
        // Less than one request's worth left: full, whatever the blocks hold back for root.
        return available * (fragmentSize ? fragmentSize : blockSize) < 65536;
    } catch (const RemoteError &) {
        return false;
    }
}

bool SFTPClient::removeQuietly(const QString &path)
{
    Packet reply;
    try {
        reply = request(T::remove, [&](Writer &w) { w.str(path); });
    } catch (const RemoteError &) {
        // Gone with the connection: close() deletes what it still knows of.
        return true;
    }
    try {
        expectOK(reply, path);
    } catch (const RemoteError &) {
        return false;
    }
    return true;
}

namespace {

// The attributes of an ATTRS reply; none for anything else.
std::optional<Attrs> attrsOf(const SFTPSession::Reply &reply)
{
    if (reply.error || !reply.packet.is(T::attrs))
        return std::nullopt;
    try {
        Reader r(reply.packet.body);
        return readAttrs(r);
    } catch (const RemoteError &) {
        return std::nullopt;
    }
}

bool saysMissing(const SFTPSession::Reply &reply)
{
    return !reply.error && reply.packet.is(T::status) && reply.packet.body.size() >= 4
           && Reader(reply.packet.body).u32() == Status::noSuchFile;
}

} // namespace

std::optional<quint32> SFTPClient::linkCount(const QString &path, std::stop_token stop)
{
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
    // A folder read a short while ago for another of its files is read whole this time: its
    // files are going one after another (a folder upload), and one reading then answers for all.
    bool whole;
    {
        QMutexLocker lock(&linksLock_);
        const auto seen = singleLinks_.constFind(path);
        if (seen != singleLinks_.constEnd() && now() - *seen < linkMemoryMs)
            return 1;
        const auto read = foldersRead_.constFind(folder);
        whole = read != foldersRead_.constEnd() && now() - *read < linkMemoryMs;
    }
    const QByteArray name = RemotePath::toBytes(path.mid(slash + 1));
    QByteArray handle;
    try {
        handle = SFTPWire::handle(request(T::opendir, [&](Writer &w) { w.str(folder); }, stop), folder);
    } catch (const RemoteError &) {
        return std::nullopt; // a folder that may not be read says nothing
    }
    // A few requests ahead, which the server answers in turn, so a long folder costs fewer round
    // trips; what comes after the entry is drained and dropped.
    constexpr quint64 ahead = 4;
    auto box = std::make_shared<Mailbox>();
    std::map<quint64, SFTPSession::Reply> arrived;
    quint64 sent = 0;
    quint64 next = 0;
    bool ended = false;
    std::optional<quint32> found;
    QStringList single;
    ListingBudget budget(listingLimits_, folder);
    SFTPSession::Batch batch(session_);
    for (;;) {
        if (stop.stop_requested())
            ended = true;
        while (!ended && sent - next < ahead) {
            batch.submit(T::readdir, [&](Writer &w) { w.bytes(handle); }, box->collect(sent));
            ++sent;
        }
        if (sent == next)
            break;
        batch.send();
        auto [tag, reply] = box->take();
        arrived.emplace(tag, std::move(reply));
        for (auto it = arrived.find(next); it != arrived.end(); it = arrived.find(next)) {
            const SFTPSession::Reply r = std::move(it->second);
            arrived.erase(it);
            ++next;
            if (ended)
                continue;
            try {
                if (r.error || !r.packet.is(T::name)) {
                    ended = true; // the end of the folder, or a failure: nothing more to learn
                    continue;
                }
                budget.received(r.packet.body.size());
                Reader reader(r.packet.body);
                const quint32 count = reader.u32();
                reader.need(count, 12);
                for (quint32 i = 0; i < count; ++i) {
                    const QByteArray entry = reader.bytes();
                    const std::optional<quint32> links = linksOfLongName(reader.bytes());
                    readAttrs(reader);
                    budget.entry(entry.size());
                    if (entry.isEmpty() || entry == "." || entry == ".." || entry.contains('/') || entry.contains('\0'))
                        continue;
                    if (links == 1u)
                        single << RemotePath::join(folder, RemotePath::fromBytes(entry));
                    if (entry == name) {
                        found = links;
                        if (!whole) {
                            ended = true;
                            break;
                        }
                    }
                }
            } catch (const RemoteError &) {
                ended = true; // a reply we cannot read, or a folder past the caps
            }
        }
    }
    closeHandleLater(handle);
    if (stop.stop_requested())
        throw RemoteCancelled();
    {
        QMutexLocker lock(&linksLock_);
        if (singleLinks_.size() + single.size() > linkMemoryEntries) {
            singleLinks_.clear();
            foldersRead_.clear();
        }
        const qint64 at = now();
        foldersRead_.insert(folder, at);
        for (const QString &one : std::as_const(single))
            singleLinks_.insert(one, at);
        // Named otherwise in the folder's listing ("a//b"): the path asked for is remembered too.
        if (found == 1u)
            singleLinks_.insert(path, at);
    }
    return found;
}

std::optional<quint64> SFTPClient::uploadBeside(const QString &path, const QString &temp, const QByteArray &handle,
                                                const std::optional<Attrs> &made, const std::optional<Attrs> &target,
                                                const Source &source, const RemoteProgress &progress,
                                                std::stop_token stop, bool *left)
{
    // The target's mode, which the temporary file takes; first of all when the temporary file
    // would show more than the target does, so no byte is ever readable beyond it.
    std::optional<quint32> mode;
    bool modeFirst = false;
    if (target) {
        // The new file must end up with the old one's owner, or we keep the old file's inode.
        if (!made || made->uid != target->uid || made->gid != target->gid) {
            try {
                expectOK(request(T::setstat,
                                 [&](Writer &w) {
                                     w.str(temp), w.u32(Flag::uidgid), w.u32(*target->uid), w.u32(*target->gid);
                                 }),
                         temp);
            } catch (const RemoteError &) {
                closeHandle(handle);
                *left = !removeQuietly(temp);
                return std::nullopt;
            }
        }
        const quint32 wanted = *target->permissions & 07777;
        const quint32 has = made && made->permissions ? *made->permissions & 07777 : 07777;
        if (has != wanted)
            mode = wanted;
        modeFirst = (has & ~wanted) != 0;
    }
    auto modeReply = std::make_shared<Mailbox>();
    bool closed = false;
    // A new file's rename goes right behind its close instead of after the close's reply: the
    // server takes a handle's requests in order, and a plain rename never replaces a file, so
    // what it moves is this upload's file. When a write or the close failed, that file goes
    // again from wherever the rename left it.
    // Its reply comes with the close's, which the window drains even when it fails.
    bool renameSent = false;
    bool written = false;
    std::optional<SFTPSession::Reply> renameReply;
    // True when the server kept the temporary file, and with it a copy of the text.
    const auto cleanUp = [&] {
        if (!closed)
            closeHandle(handle);
        const bool movedToTarget = renameSent && renameReply && !renameReply->error
                                   && renameReply->packet.is(T::status) && renameReply->packet.body.size() >= 4
                                   && Reader(renameReply->packet.body).u32() == Status::ok;
        return !removeQuietly(movedToTarget ? path : temp) && !movedToTarget;
    };
    BehindClose renameBehindClose;
    if (!target)
        renameBehindClose = [&](SFTPSession::Batch &batch, SFTPSession::Callback done) {
            batch.submit(T::rename, [&](Writer &w) { w.str(temp), w.str(path); }, std::move(done));
            renameSent = true;
        };
    try {
        if (mode) {
            // On the server it comes before every write of the handle.
            SFTPSession::Batch batch(session_);
            batch.submit(T::fsetstat, [&](Writer &w) { w.bytes(handle), w.u32(Flag::permissions), w.u32(*mode); },
                         modeReply->collect(0));
        }
        const auto modeSet = [&] {
            if (!std::exchange(mode, std::nullopt))
                return;
            const SFTPSession::Reply r = modeReply->take().second;
            if (r.error)
                throw RemoteError(*r.error);
            expectOK(r.packet, temp);
        };
        if (modeFirst)
            modeSet();
        const quint64 total =
            writeWindow(handle, path, source, progress, stop, &closed, renameBehindClose, &renameReply);
        written = true;
        if (!target) {
            // A new file, closed without an error: a plain rename, which never replaces a file.
            if (!renameSent)
                expectOK(request(T::rename, [&](Writer &w) { w.str(temp), w.str(path); }), path);
            else if (renameReply->error)
                throw RemoteError(*renameReply->error);
            else
                expectOK(renameReply->packet, path);
            return total;
        }
        modeSet();
        // The caller's last word on the file it replaces, which may have changed meanwhile.
        if (source.beforeReplace)
            source.beforeReplace();
        // Whole on the server and closed: it takes the target's place.
        if (session_.extension("posix-rename@openssh.com"))
            expectOK(request(T::extended,
                             [&](Writer &w) { w.str(QStringLiteral("posix-rename@openssh.com")), w.str(temp), w.str(path); }),
                     path);
        else
            expectOK(request(T::rename, [&](Writer &w) { w.str(temp), w.str(path); }), path);
        return total;
    } catch (RemoteError &e) {
        // A write or close refused for want of room ("Failure" is all SFTP says): the disk is
        // asked while the temporary file still holds its part. In place the old file's room is
        // the new one's, so only a file that replaces one is offered that way.
        const bool full = !written && target && diskFull(path);
        *left = cleanUp();
        if (full)
            throw RemoteInPlaceNeeded(L("No hay lugar en el servidor para una copia entera de %1 al lado del "
                                        "original: el disco está lleno.")
                                          .arg(LiteralText::isolatedLine(RemotePath::lastComponent(path))));
        if (*left)
            e.setLeftCopy(temp);
        throw;
    } catch (...) {
        cleanUp();
        throw;
    }
}

quint64 SFTPClient::upload(const QString &path, const Source &source, const RemoteProgress &progress,
                           std::stop_token stop)
{
    Q_ASSERT(!MainQueue::isMainThread());
    if (stop.stop_requested())
        throw RemoteCancelled();
    // A new file is made under its own name, exclusively, so nothing that appears meanwhile is
    // replaced. What stood there before is asked first in the same round trip: a server that
    // ignores the exclusive flag has then opened an existing file, which is closed untouched
    // (the open does not truncate) and replaced through a temporary file as any other.
    auto first = std::make_shared<Mailbox>();
    {
        SFTPSession::Batch batch(session_);
        batch.submit(T::lstat, [&](Writer &w) { w.str(path); }, first->collect(0));
        batch.submit(T::open, [&](Writer &w) { w.str(path), w.u32(Open::write | Open::create | Open::exclusive), w.u32(0); },
                     first->collect(1));
    }
    const auto replies = first->takeAll(2);
    for (const auto &r : replies)
        if (r.error)
            throw RemoteError(*r.error);
    const std::optional<Attrs> target = attrsOf(replies[0]);
    const bool missing = saysMissing(replies[0]);
    if (replies[1].packet.is(T::handle)) {
        const QByteArray handle = SFTPWire::handle(replies[1].packet, path);
        if (missing)
            return uploadNew(path, handle, source, progress, stop);
        closeHandleLater(handle);
    }
    if (target && source.onStanding && !source.intoNewFolder) {
        RemoteFileInfo standing = infoOf(RemotePath::displayName(RemotePath::toBytes(RemotePath::lastComponent(path))),
                                         path, *target);
        standing.isSymlink = target->permissions && (*target->permissions & fileTypeMask) == typeLink;
        source.onStanding(standing);
    }
    // Replacing whole takes the rename that may overwrite, and the owner to give the new file.
    const bool regular = target && target->permissions && (*target->permissions & fileTypeMask) == typeRegular;
    bool replaceable = regular && target->uid && target->gid && session_.extension("posix-rename@openssh.com");
    // Why an existing file would be written in place; the caller may want to know first.
    QString inPlaceReason = L("El servidor no sabe reemplazar %1 de una vez.").arg(LiteralText::isolatedLine(RemotePath::lastComponent(path)));
    // A new file in its place would have one name: its other names would keep the old text. A
    // caller that must know first is told; only such a caller pays for finding out.
    if (replaceable && (source.wholeOrNothing || source.beforeReplace)) {
        if (const auto links = linkCount(path, stop); links && *links > 1) {
            replaceable = false;
            inPlaceReason = otherNamesReason();
        }
    }
    if (missing || replaceable) {
        // The bytes go to a temporary file beside the target, renamed over it once whole, so a
        // failed, stopped or cut upload never leaves the target cut short. What the server made
        // of it matters only when it is to replace the target: asked in the same round trip.
        const QString temp = noteTemporary(path);
        bool tempGone = false;
        const auto settle = qScopeGuard([&] { settleTemporary(temp, tempGone); });
        markMade(temp);
        const auto forget = qScopeGuard([&] { unmarkMade(temp); });
        auto box = std::make_shared<Mailbox>();
        {
            SFTPSession::Batch batch(session_);
            // Made with no more rights than the target's, so no byte is readable beyond it even
            // before its mode is set.
            batch.submit(T::open,
                         [&](Writer &w) {
                             w.str(temp), w.u32(Open::write | Open::create | Open::exclusive);
                             if (replaceable)
                                 w.u32(Flag::permissions), w.u32(*target->permissions & 0777);
                             else
                                 w.u32(0);
                         },
                         box->collect(0));
            if (replaceable)
                batch.submit(T::lstat, [&](Writer &w) { w.str(temp); }, box->collect(1));
        }
        const auto made = box->takeAll(replaceable ? 2 : 1);
        for (const auto &r : made)
            if (r.error)
                throw RemoteError(*r.error);
        if (made[0].packet.is(T::handle)) {
            const QByteArray handle = SFTPWire::handle(made[0].packet, temp);
            bool left = false;
            try {
                if (auto total = uploadBeside(path, temp, handle, replaceable ? attrsOf(made[1]) : std::nullopt,
                                              replaceable ? target : std::nullopt, source, progress, stop, &left)) {
                    tempGone = true;
                    return *total;
                }
                inPlaceReason = L("El servidor no deja dar a un archivo nuevo el dueño de %1.").arg(LiteralText::isolatedLine(RemotePath::lastComponent(path)));
                if (left)
                    inPlaceReason += u' ' + RemoteError::leftCopyNote(temp);
            } catch (RemoteInPlaceNeeded &e) {
                // No room for a second copy: in place below, where the caller allows it.
                if (left)
                    e.setLeftCopy(temp);
                if (!source.sendAgainInPlace())
                    throw;
            }
        } else {
            tempGone = true; // never made
            inPlaceReason = L("El servidor no deja crear un archivo temporal junto a %1.").arg(LiteralText::isolatedLine(RemotePath::lastComponent(path)));
        }
    }
    if (regular && !missing && source.wholeOrNothing)
        throw RemoteInPlaceNeeded(inPlaceReason);
    // A link, a file we cannot replace whole, a server without the rename, a folder with no
    // room beside the file: write in place, which keeps the file's owner, mode and links. A new
    // file is made only if still nothing is there, so a failure can remove it.
    const QByteArray handle = SFTPWire::handle(
        request(T::open,
                [&](Writer &w) {
                    w.str(path), w.u32(Open::write | Open::create | (missing ? Open::exclusive : Open::truncate)), w.u32(0);
                }),
        path);
    return uploadInPlace(handle, path, source, progress, stop, missing);
}

quint64 SFTPClient::uploadNew(const QString &path, const QByteArray &handle, const Source &source,
                              const RemoteProgress &progress, std::stop_token stop)
{
    // Marked while written, so close() has the server remove what arrived of it.
    markMade(path);
    quint64 sent;
    try {
        sent = uploadInPlace(handle, path, source, progress, stop, true);
    } catch (...) {
        unmarkMade(path);
        throw;
    }
    // A close() that came first has the server remove the file after its last write.
    if (!unmarkMade(path))
        throw RemoteError(L("No hay conexión SFTP abierta."));
    return sent;
}

void SFTPClient::markMade(const QString &path)
{
    QMutexLocker lock(&temporariesLock_);
    temporaries_.insert(path);
}

bool SFTPClient::unmarkMade(const QString &path)
{
    QMutexLocker lock(&temporariesLock_);
    return temporaries_.remove(path);
}

void SFTPClient::write(const QByteArray &data, const QString &path, const RemoteProgress &progress,
                       std::stop_token stop)
{
    upload(path, sourceOf(data), progress, stop);
}
