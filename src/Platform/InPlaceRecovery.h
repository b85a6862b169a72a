#pragma once
// What a write into a file itself (SafeFile::replaceContents on a file with a second hard link,
// or in a folder that takes no new file) leaves in the copies folder when it is cut short, and
// how a later run settles it. Such a write first keeps the file's old content, whole and
// synced ("<random>-<name>"), and its new content ("<random>-<name>.new", not synced: whole
// after a kill, and told by its size after a power cut), then names the file in a record
// ("<random>-<name>.path"), synced; only then is the file touched. The record goes first when
// the write ends, then the copies. So a record means the file may be half written and both of
// its versions are at hand; copies without a record are leftovers of a write that had not
// touched the file yet.
//
// The record: "=", the new content's size, a space, the length in bytes of the copies' folder
// when it is not the record's own (else 0), a space, the file's device and a space and its
// inode (the file itself, whatever names it has by the next start), a line feed, then that
// folder (when named) and the file's path joined, and a line feed. An answer that writes a copy
// back names it first, as a journal names its step: " old" or " new" after the inode, the record
// replaced whole and synced before the first byte goes. Earlier versions wrote
// "=<new size>\n<path>\n", "=<new size> <folder length>\n<folder><path>\n" (neither names the
// file itself) and, before keeping any new content, the path alone; they leave a record that
// names a step alone, as a later version's.
//
// Copies kept in a folder of their own beside the file (the data folder's disk full) have their
// record in the copies folder all the same, where the next start looks. When that record cannot
// be written there, it goes beside its copies, and the start looks in the copies' folders beside
// the files it has open.
//
// What the file holds is told by its bytes against the copies: a write cut short leaves the
// new content up to some point and the old one after it (or, past the old end, the new content
// up to some point); an answer cut short while it wrote a copy back (its step named) leaves each
// byte one of the two copies' at its place: anything else is another program's change since,
// and nothing is written over it. Device and inode are a hint: the same disk mounted again may
// give the file another device number (a FUSE disk, other inodes too), so a regular file at the
// recorded name whose bytes are such a cut is the file itself.
//
// A decision about the file holds only until it changes: an answer looks at the file again
// right before it writes (its record, identity, size, time and bytes against both copies), and
// writes nothing into a file that is no longer what the question described. A save of this
// program that leaves the file holding a whole version settles its earlier records.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "Platform/SafeFile.h"

namespace InPlaceRecovery {

inline constexpr char recordSuffix[] = ".path";
inline constexpr char newSuffix[] = ".new";

enum class State {
    oldContent, // the file holds its old content whole: nothing was written, or it was put back
    newContent, // the file holds the new content whole: the write had ended
    mixed,      // the file is as the cut left it, half written
    unsure,     // half written, or changed since: no whole new content to tell by
    changed,    // another program changed the file after the cut
    missing,    // the file is at none of the names known
};

// The copy an answer was writing back into the file when it was cut short.
enum class Step { none, oldContent, newContent };

struct Cut {
    QString target;  // the path the write was given (links followed)
    // Where the file itself is now: `target` while that still names it, else another of its names
    // found (the first of `names`), empty when none was.
    QString file;
    // The names found for the file itself other than `target`, when `target` names it no
    // longer (removed, or another file put there).
    QStringList names;
    bool targetReplaced = false; // another file is at `target` now
    // The file itself, as found (the record's, or the file its bytes tell at `target`); 0 when
    // an earlier version's record named none and the file is nowhere.
    quint64 device = 0, inode = 0;
    QString oldCopy; // its whole old content
    QString newCopy; // its whole new content; empty when none is whole (an earlier version's record)
    QString record;
    QString apart;   // the copies' folder when made beside the file: removed once empty
    State state = State::mixed;
    Step step = Step::none; // an answer cut short: the copy it was writing back
    SafeFile::Stamp seen;   // the file as looked at: what the question describes
    qint64 newSize = -1;    // as the record gives it; -1 when it gives none
    QString copiesNamed;    // the copies' folder when the record names one
};

// The writes cut short whose records are in `folder`, made before `before` (nanoseconds since
// the epoch: a write of this run is not cut short), wherever their copies are. Those that left
// their file whole, and copies without a record in `folder`, are removed at once; the rest are
// answered, each for the caller to settle with one of the calls below. A record whose copies'
// folder cannot be opened now stays for a later start. Copies that a cut of `found` names (one
// recorded elsewhere, not yet settled) are no leftovers. `folder` is one made beside a file
// when `apart`. A file whose path names it no longer is looked for in its path's folder and in
// `lookIn` (not below them). Call at start, while no other program writes there.
std::vector<Cut> recover(const QString &folder, qint64 before, const std::vector<Cut> &found = {}, bool apart = false,
                         const QStringList &lookIn = {});

// Looks at the file again: 0 while it is what the question described, else why not, and then
// nothing may be written: EALREADY when a save of this program settled the cut meanwhile (its
// record is gone), ENOENT when the file is no longer at `cut.file`, ESTALE when another file
// took that name, ECANCELED when the file changed (its size, time or bytes against the copies).
int stillAsAsked(const Cut &cut);

// Puts the old content back into the file itself (at `cut.file`: links and what the file is stay;
// nothing is made where it is missing), synced, and reads it back. First it looks again
// (stillAsAsked(), whose answers it gives) and names the step in the record. Answers 0, or the
// errno: EBUSY when the file does not hold the content afterwards (written to meanwhile); the
// copies stay either way.
int putOldBack(const Cut &cut);
// Writes the new content into the file the same way (ENOENT too without a new copy).
int putNewIn(const Cut &cut);
// Whether the file at `cut.file` holds exactly the bytes of `copy`.
bool holds(const Cut &cut, const QString &copy);
// The write is settled: its record, then its copies, go (and their folder, once empty, when it
// was made for them).
void settle(const Cut &cut);

// A save of this program left the file `target` (links followed), which was `device`:`inode`
// when it began, holding a whole version: the writes into that file recorded in `folder` are
// settled, wherever their copies are. A record names the file by its identity, or by its path
// and inode (the same disk under another device number), or, an earlier version's, by its path.
void settleSaved(const QString &folder, const QString &target, quint64 device, quint64 inode);

}
