#pragma once
// The one folder every temporary file and folder of the program goes in: a blame's edited text,
// HEAD's text for a comparison, a checker's copy, a run's build folder, a preview's script, the
// scratch of remote transfers, the private folder of a run without a usable runtime folder.
//
// Invariants:
// - The answer is an absolute folder: $TMPDIR, as its canonical path, when it names a folder
//   this process may create files in (written and entered with its effective IDs); else /tmp.
//   Qt's own temporary path is empty when $TMPDIR names no folder, and a name made from it is
//   relative: the file would land in the working folder (a project, perhaps a repository).
// - $TMPDIR is read at every call, as Qt reads it, so a change of it is followed.
// - A temporary file's name is handed on (to a child, a URL, a view) only when it names the
//   file: where the folder's path leaves no room for a file's name within PATH_MAX,
//   QTemporaryFile::open() succeeds with an unnamed file and an empty fileName(), and a child
//   handed that empty name would read something else or fail in its own words. openNamed()
//   and fits() refuse those, and every refusal is told with failure()'s words.
#include <QByteArray>
#include <QString>

class QTemporaryFile;

namespace TempFolder {

// The folder for temporary files now.
QString path();
// The folder for temporary files when $TMPDIR is `value` (empty: unset).
QString forValue(const QByteArray &value);
// `name` (a file name or a pattern such as "zudezar-head-XXXXXX") in path().
QString filePath(const QString &name);

// Opens `file` (its template made with filePath()) as a file that can be handed on by its
// name. Empty when done; else what the user is told, and the file is closed: it could not be
// made, or it was made without a name.
QString openNamed(QTemporaryFile &file);
// Whether `path`, a file or folder to make, fits within PATH_MAX with room for its ending NUL.
bool fits(const QString &path);
// What the user is told when a temporary file could not be made in `folder`: because its path
// leaves no room for a file's name (`tooLong`), or for another reason (space, permissions).
QString failure(const QString &folder, bool tooLong);

}
