#pragma once
// The request, buffer and result records of one FTP transfer.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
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
    bool dirListOnly = false;
    bool fileTime = false;
    // The remote path a failure is about, added to its message; empty for none.
    QString subject;
};

struct FTPClient::Buffer {
    QByteArray data;
    std::optional<QByteArray> upload;
    qsizetype uploadOffset = 0;
    QStringList headers;
    RemoteProgress progress;
    quint64 transferred = 0;
    std::shared_ptr<std::atomic<bool>> cancelled;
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
};
