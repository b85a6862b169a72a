#pragma once
// Writes cut short as when the program is killed in the middle of one: what they leave beside
// their target is what the program must clear away later, and only that.
#include <QString>
#include <QStringList>

namespace TestSupport {

enum class WriteKind {
    replacing,   // a document's save (SafeFile::replaceContents)
    atomically,  // a backup or the session (SafeFile::writeAtomically)
};

// A child process starts writing over `path` and is killed (SIGKILL) after the first piece,
// its temporaries named from their start, as on a file system without unnamed files. Answers
// the path of the temporary file it left, empty (with a failure added) when none.
QString cutShortWrite(const QString &path, WriteKind kind = WriteKind::replacing);
// The same with unnamed temporaries allowed or not; answers the names of whatever it left in
// the folder.
QStringList whatACutShortWriteLeaves(const QString &path, WriteKind kind, bool unnamedTemporaries);

// While one lives, every temporary of this process is named from its start.
class NamedTemporaries
{
public:
    NamedTemporaries();
    ~NamedTemporaries();
    NamedTemporaries(const NamedTemporaries &) = delete;
    NamedTemporaries &operator=(const NamedTemporaries &) = delete;
};

// Sets the file's modification time an hour back, as a file left by an earlier run has it.
void makeOlder(const QString &path);

// A save into the file `path` itself (it has a second hard link) of `bytes`, its copies in
// `copies`, cut short as a kill cuts it right before the slice written at `at` (0: before the file
// is touched; the new size: before its cut): the file half written, the copies and the record
// left, all made an hour back, as by an earlier run. Answers the record's path (empty, with a
// failure added, when none was left).
QString cutInPlace(const QString &path, const QByteArray &bytes, const QString &copies, qint64 at);

}
