#pragma once
// The program's own files (settings, sites, macros, the session and backups) and the
// configurations it imports: the size past which the small ones are not read, and moving one
// that could not be read out of the way, so that nothing writes over the user's only copy.
#include <QString>

namespace OwnFiles {

// Settings, sites, macros, ~/.ssh/config and FileZilla's site file: 16 MiB, far more than any
// of them holds.
inline constexpr qint64 maxConfigSize = qint64(16) << 20;

// Moves the file at `path` to "<stem>.unreadable-<UTC time>[-n]<suffix>" in its folder, never
// over an existing name (a link is moved, not what it names). Answers the new path, or empty
// when it could not be moved.
QString setAside(const QString &path, const QString &stem, const QString &suffix);

}
