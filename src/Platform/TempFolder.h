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
#include <QByteArray>
#include <QString>

namespace TempFolder {

// The folder for temporary files now.
QString path();
// The folder for temporary files when $TMPDIR is `value` (empty: unset).
QString forValue(const QByteArray &value);
// `name` (a file name or a pattern such as "zudezar-head-XXXXXX") in path().
QString filePath(const QString &name);

}
