#pragma once
// One SFTP conversation with an ssh child: the handshake, requests numbered and matched to
// their replies by id, and the end of the child. Thread-safe; any number of requests may be
// outstanding, answered in any order.
//
// Each started ssh gets an I/O thread of its own that cuts its output into frames, keeps the end
// of its error output, notices its exit through a pidfd and reaps it. The thread holds the
// connection's state, so dropping the session never waits for ssh; and each start is a new
// connection, so the end of an older ssh only reaps it and fails its own requests.
#include <QByteArray>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "Platform/ChildProcess.h"
#include "Remote/SFTPWire.h"

class SFTPSession
{
public:
    struct State;
    struct Connection;

    // A reply, or the message of why none will come.
    struct Reply {
        SFTPWire::Packet packet;
        std::optional<QString> error;
    };
    // Called once, on the I/O thread or the calling thread; must not block.
    using Callback = std::function<void(Reply &&)>;
    using Build = std::function<void(SFTPWire::Writer &)>;
    // Makes the message of an ended ssh from its error output and exit status.
    using Describe = std::function<QString(const QString &errorOutput, int status)>;

    SFTPSession();
    // Ends the running ssh like close(), without waiting for it.
    ~SFTPSession();
    SFTPSession(const SFTPSession &) = delete;
    SFTPSession &operator=(const SFTPSession &) = delete;

    // Starts ssh and completes the SFTP handshake; throws RemoteError with `describe`'s message
    // when ssh ends first. `started` is told ssh's pid before anything is sent to it;
    // `launchError` words a child that could not start. While the handshake waits, `giveUp` is
    // asked every quarter second: a message ends ssh and is thrown as a RemoteError. `stop`
    // ends the open with RemoteCancelled: stopped before, no ssh starts; after, its ssh is
    // ended as close() ends it.
    using GiveUp = std::function<std::optional<QString>()>;
    void open(const ChildSpec &spec, Describe describe, const std::function<void(pid_t)> &started,
              const std::function<QString(const QString &)> &launchError, const GiveUp &giveUp = {},
              std::stop_token stop = {});
    bool isConnected() const;
    // Whether requests have waited `quiet` or longer with not a byte from ssh meanwhile: the
    // server, or the way to it, no longer answers.
    bool stalled(std::chrono::milliseconds quiet) const;
    // Asks ssh to end (SIGTERM) and stops taking requests; outstanding ones fail when it ends.
    // With `last` requests and a `grace`, those are sent first and ssh's input is closed instead
    // once every request sent has its reply (the server stops reading at the end of its input,
    // dropping requests it has not taken yet), so the server carries out what was sent; the
    // signal follows only if ssh is still running after that time. The caller never waits: not
    // for ssh, nor for a pipe a server that stopped reading keeps full.
    void close(std::chrono::milliseconds grace = {}, std::vector<std::pair<SFTPWire::T, Build>> last = {});

    // Sends a request; `done` gets its reply.
    void submit(SFTPWire::T type, const Build &build, Callback done);

    // Requests gathered and sent in one write by send() (or at the end of the batch), so ssh
    // forwards them together instead of one small packet each.
    class Batch
    {
    public:
        explicit Batch(SFTPSession &session) : session_(session) {}
        ~Batch() { send(); }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        void submit(SFTPWire::T type, const Build &build, Callback done);
        void send();

    private:
        SFTPSession &session_;
        std::shared_ptr<Connection> conn_;
        QByteArray data_;
    };
    // Sends a request and waits for its reply; throws RemoteError when none comes, and
    // RemoteCancelled when `stop` ends the wait first (the reply is then dropped).
    SFTPWire::Packet request(SFTPWire::T type, const Build &build = {}, std::stop_token stop = {});

    // An extension the server announced in its VERSION reply (none before open()).
    std::optional<QByteArray> extension(const QByteArray &name) const;

private:
    // Registers the request and puts its frame in `out`; no connection when it failed at once.
    std::shared_ptr<Connection> enqueue(SFTPWire::T type, const Build &build, Callback &done, QByteArray &out);

    std::shared_ptr<State> state_;
};
