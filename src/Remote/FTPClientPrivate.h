#pragma once
// The request, buffer and result records of one FTP transfer, and the lease of a pooled handle.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <exception>
#include <optional>

#include "Platform/LiteralText.h"
#include "Remote/FTPClient.h"
#include "Remote/RemoteFileSystem.h"

// " (path)", naming what a message is about; the path kept on one line, isolated, as a name in
// a message.
inline QString ftpAbout(const QString &path)
{
    return QStringLiteral(" (%1)").arg(LiteralText::isolatedLine(RemotePath::displayName(RemotePath::toBytes(path))));
}

struct FTPClient::Options {
    QString url;
    // Replaces libcurl's listing command ("MLSD", "LIST -a").
    std::optional<QString> customRequest;
    // Commands sent after login, before the transfer, and after a transfer that went well, as
    // bytes on the wire; a leading "*" lets the request go on when the server refuses one.
    QList<QByteArray> quote;
    QList<QByteArray> postQuote;
    bool noBody = false;
    // A download's bytes go to the sink when there is one, an upload's come from the source.
    const RemoteFileSystem::Sink *sink = nullptr;
    const RemoteFileSystem::Source *source = nullptr;
    bool dirListOnly = false;
    bool fileTime = false;
    // The remote path a failure is about, added to its message; empty for none.
    QString subject;
    // An upload's size check: a SIZE reply after the upload that is not what was sent ends the
    // request there, before the commands after it, with a failure naming this path.
    std::optional<QString> storedSizeOf;
    // Clean-up after a failure: short waits, so a server that went away does not hold it.
    bool brief = false;
    // An upload adds to the end of the file (APPE) instead of replacing it.
    bool append = false;
    // A folder listing: it never takes the last connection the server allows, and one the server
    // stopped sending gives its connection up to a request that waits for one.
    bool listing = false;
};

struct FTPClient::Buffer {
    QByteArray data;
    const RemoteFileSystem::Sink *sink = nullptr;
    const RemoteFileSystem::Source *source = nullptr;
    // What the sink or the source threw; the transfer ends with it.
    std::exception_ptr failure;
    QStringList headers;
    RemoteProgress progress;
    quint64 transferred = 0;
    const std::atomic<bool> *cancelled = nullptr;
    // The handle, to learn a download's size before its first block.
    void *curl = nullptr;
    const std::optional<QString> *storedSizeOf = nullptr;
    // The source said it had nothing more: replies from here on come after the upload.
    bool sourceEnded = false;
    // When bytes last came (steady milliseconds), for a listing.
    std::atomic<qint64> *heard = nullptr;
};

struct FTPClient::Result {
    QByteArray data;
    QStringList headers;
    // Seconds since 1970 UTC, -1 when unknown.
    qint64 fileTime = -1;
    // Content length, -1 when unknown.
    qint64 size = -1;
    // Bytes that went through the sink or came from the source.
    quint64 transferred = 0;
    // The folder the connection's login reply named as the current one, raw; empty when the
    // server named none.
    QByteArray entryPath;
};

// A failed request, before perform() decides whether another connection may retry it.
struct FTPClient::Failure {
    int code = 0;
    QString message;
    // A new connection was made and did not log in.
    bool refusedLogin = false;
    // The server said its disk or the user's quota is full.
    bool diskFull = false;
    // The server turned the connection away ("421", as for too many connections).
    bool turnedAway = false;
};

// What perform() throws for a failed request: the message, and libcurl's code for callers that
// choose another way.
class FTPClient::CodedError : public RemoteError
{
public:
    CodedError(int code, const QString &message, bool diskFull = false)
        : RemoteError(message), code(code), diskFull(diskFull)
    {
    }
    const int code;
    const bool diskFull;
};

// A listing under way: what tells it to give its connection up, and when it last got bytes.
struct FTPClient::Listing {
    std::atomic<bool> *cancelled = nullptr;
    std::atomic<qint64> heard{0};
    CurlHandle *curl = nullptr; // while it holds one
    bool reclaimed = false;     // pool lock held
};

struct FTPClient::Lease {
    CurlHandle *curl = nullptr;
    quint64 generation = 0;
    bool listing = false;
};

// A listing whose connection went to another request after the server stopped sending it.
class FTPClient::ListingStalled : public RemoteError
{
public:
    using RemoteError::RemoteError;
};
