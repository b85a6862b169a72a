#pragma once
// The local copies of remote files: one private folder per site under AppPaths::remoteCache(),
// named by the site's upper-case identifier, one file per remote path. Writing and the session
// restore go through the same naming, so a copy written is a copy found.
#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>

namespace RemoteCache {
// The file name of a remote path: "%" → "%25", then "/" → "%2F", so names never collide; a
// name over 255 bytes keeps its first 180 bytes (whole characters) + "~" + the SHA-256 of the
// path in hexadecimal.
QString fileName(const QString &remotePath);
// The site's folder and the file in it, under `root` (AppPaths::remoteCache() when empty).
QString filePath(const QUuid &siteID, const QString &remotePath, const QString &root = {});
// Replaces the copy atomically, creating the folders (0700); false when that failed.
bool write(const QUuid &siteID, const QString &remotePath, const QByteArray &bytes, const QString &root = {});
// The copy's bytes; none when absent or unreadable.
std::optional<QByteArray> read(const QUuid &siteID, const QString &remotePath, const QString &root = {});
}
