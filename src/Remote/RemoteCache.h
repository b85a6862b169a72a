#pragma once
// The local copies of remote files: one private folder per site under AppPaths::remoteCache(),
// named by the site's upper-case identifier, one file per remote path. Writing and the session
// restore go through the same naming, so a copy written is a copy found. Beside each copy, in
// the site's folder "%stamps" (a name no copy can have: every "%" of a copy's name is escaped),
// the server's size and time of the bytes it holds, as session.json writes a stamp.
#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>

#include "Editor/EditorDocument.h"

namespace RemoteCache {
// The file name of a remote path: "%" → "%25", then "/" → "%2F", so names never collide; a
// name over 255 bytes keeps its first 180 bytes (whole characters) + "~" + the SHA-256 of the
// path in hexadecimal.
QString fileName(const QString &remotePath);
// The site's folder and the file in it, under `root` (AppPaths::remoteCache() when empty).
QString filePath(const QUuid &siteID, const QString &remotePath, const QString &root = {});
// Replaces the copy atomically, creating the folders (0700), with the server's stamp of those
// bytes beside it; false when that failed. The old stamp goes first, so a copy never keeps the
// stamp of other bytes.
bool write(const QUuid &siteID, const QString &remotePath, const QByteArray &bytes,
           const std::optional<EditorDocument::RemoteStamp> &stamp, const QString &root = {});
// The copy's bytes; none when absent or unreadable.
std::optional<QByteArray> read(const QUuid &siteID, const QString &remotePath, const QString &root = {});
// The server's stamp of the copy's bytes; none when it was not known or is unreadable.
std::optional<EditorDocument::RemoteStamp> readStamp(const QUuid &siteID, const QString &remotePath,
                                                     const QString &root = {});
}
