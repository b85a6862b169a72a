#pragma once
// The request, buffer and result records of one FTP transfer, and the lease of a pooled handle.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <exception>
#include <optional>

#include "Remote/FTPClient.h"

struct FTPClient::Options {
    QString url;
    // Replaces libcurl's listing command ("MLSD", "LIST -a").
    std::optional<QString> customRequest;
    // Commands sent after login, before the transfer, as bytes on the wire.
    QList<QByteArray> quote;
    bool noBody = false;
    std::optional<QByteArray> upload;
    // Streaming instead: a download's bytes go to the sink, an upload's come from the source.
    const RemoteFileSystem::Sink *sink = nullptr;
    const RemoteFileSystem::Source *source = nullptr;
    bool dirListOnly = false;
    bool fileTime = false;
    // The remote path a failure is about, added to its message; empty for none.
    QString subject;
};

struct FTPClient::Buffer {
    QByteArray data;
    std::optional<QByteArray> upload;
    qsizetype uploadOffset = 0;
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
};

// A failed request, before perform() decides whether another connection may retry it.
struct FTPClient::Failure {
    int code = 0;
    QString message;
    // A new connection was made and did not log in.
    bool refusedLogin = false;
};

struct FTPClient::Lease {
    void *curl = nullptr;
    quint64 generation = 0;
};
