#pragma once
// What a write into a file itself (SafeFile::replaceContents on a file with a second hard link,
// or in a folder that takes no new file) leaves in the copies folder when it is cut short, and
// how a later run settles it. Such a write first keeps the file's old content, whole and
// synced ("<random>-<name>"), and its new content ("<random>-<name>.new", not synced: whole
// after a kill, and told by its size after a power cut), then names the file in a record
// ("<random>-<name>.path": "=", the new content's size and a line feed, then the file's path
// and a line feed), synced; only then is the file touched. The record goes first when the write
// ends, then the copies. So a record means the file may be half written and both of its
// versions are at hand; copies without a record are leftovers of a write that had not touched
// the file yet. Earlier versions kept no new content, and their record is the path alone.
//
// Copies kept in a folder of their own beside the file (the data folder's disk full) have their
// record in the copies folder all the same, where the next start looks: it names their folder
// too ("=", the new content's size, a space, the folder's length in bytes and a line feed, then
// the folder and the file's path joined, and a line feed). When that record cannot be written
// there, it goes beside its copies, and the start looks in the copies' folders beside the files
// it has open.
#include <QByteArray>
#include <QString>

#include <vector>

namespace InPlaceRecovery {

inline constexpr char recordSuffix[] = ".path";
inline constexpr char newSuffix[] = ".new";

enum class State {
    oldContent, // the file holds its old content whole: nothing was written, or it was put back
    newContent, // the file holds the new content whole: the write had ended
    mixed,      // the file holds neither: it was left half written (or changed since)
    missing,    // nothing is at the file's path any more
};

struct Cut {
    QString target;  // the file written into
    QString oldCopy; // its whole old content
    QString newCopy; // its whole new content; empty when none is whole (an earlier version's record)
    QString record;
    State state = State::mixed;
};

// The writes cut short whose records are in `folder`, made before `before` (nanoseconds since
// the epoch: a write of this run is not cut short), wherever their copies are. Those that left
// their file whole, and copies without a record in `folder`, are removed at once; the rest are
// answered, each for the caller to settle with one of the calls below. A record whose copies'
// folder cannot be opened now stays for a later start. Copies that a cut of `found` names (one
// recorded elsewhere, not yet settled) are no leftovers. Call at start, while no other program
// writes there.
std::vector<Cut> recover(const QString &folder, qint64 before, const std::vector<Cut> &found = {});

// Puts the old content back into the file itself (links and what the file is stay; made when
// missing), synced. Answers 0 or the errno; the copies stay either way.
int putOldBack(const Cut &cut);
// Writes the new content into the file the same way. Answers 0 or the errno (ENOENT without a
// new copy).
int putNewIn(const Cut &cut);
// The write is settled: its record, then its copies, go (and their folder, once empty, when it
// was not the record's).
void settle(const Cut &cut);

}
