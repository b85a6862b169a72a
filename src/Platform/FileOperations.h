#pragma once
// File operations for the project tree: create, move, copy and trash items without ever
// replacing an existing one, each failure worded for the user in Spanish. Paths are texts of
// PathBytes, so a name that is not UTF-8 reaches the file of its own bytes.
#include <QString>

namespace FileOperations {

// A user-facing description of an errno value.
QString errorText(int errnum);

// True when something (even a dangling symbolic link) is at `path`.
bool exists(const QString &path);

// 0 when the user may write the file `path` names (links followed), else the errno that says
// why not (EACCES, EROFS, ENOENT...). The atomic writers replace a file through its folder,
// whatever the file's own permissions: a caller that must respect them asks this first.
int writeError(const QString &path);

// True when `path` lies below `folder` (textually: `folder` followed by "/" begins it).
bool isInside(const QString &path, const QString &folder);

// The folder that holds `path` ("/" for the items at the top).
QString parentPath(const QString &path);
// `folder` joined with `name`.
QString childPath(const QString &folder, const QString &name);
// The name of the item at `path`: what follows the last "/" ("/" for the root itself).
QString lastComponent(const QString &path);
// Why `name` cannot name an item of a folder, in the user's words; empty when it can. A name
// is one component ("/" refused), or with `nested` a path below the folder whose folders are
// made on the way; never ".", "..", an empty part or a NUL character, which would reach
// another folder or none.
QString nameProblem(const QString &name, bool nested = false);

// Creates the folders above `path` as needed, then an empty file; fails on an existing item.
bool createFile(const QString &path, QString *error);
// Creates a folder with the folders above it; an existing folder is no failure.
bool createFolder(const QString &path, QString *error);
// Moves or renames an item; an existing item at `to` makes it fail.
bool move(const QString &from, const QString &to, QString *error);
// Copies a file, a symbolic link or a folder with its contents to `to`, which must not exist.
// Copying a folder into itself or one of its descendants is refused. On failure nothing of
// the copy is left behind.
bool copy(const QString &from, const QString &to, QString *error);
// Moves an item to the user's trash (the freedesktop.org trash folders). A name whose bytes are
// not UTF-8 (PathBytes) goes to the home trash as those bytes, never as a look-alike.
bool moveToTrash(const QString &path, QString *error);

}
