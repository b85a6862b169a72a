#pragma once
// Whole-file reads and writes without the traps of a path that may name anything: a read takes
// only a regular file, never blocks on a pipe or device, stops at a size limit and tells
// whether the file changed while it was read; a write goes to a new file beside the target
// that then replaces it in one step.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>
#include <sys/types.h>

namespace SafeFile {

// What identifies one version of a file: its size, content modification time and inode.
struct Stamp {
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const Stamp &, const Stamp &) = default;
};

enum class ReadStatus {
    ok,
    missing,    // nothing at the path (or a folder above it is missing)
    notRegular, // a folder, pipe, device or socket; or a symbolic link when links are refused
    tooLarge,   // more bytes than the limit; `stamp` holds the size
    unreadable, // no permission or an input error; `error` holds the errno
    changing,   // the file changed while it was read: the bytes are not one version of it
};

struct ReadResult {
    ReadStatus status = ReadStatus::unreadable;
    QByteArray bytes; // only with `ok`
    Stamp stamp;      // of the descriptor read, taken after the read
    int error = 0;
    bool ok() const { return status == ReadStatus::ok; }
};

// The files the program opens as documents: 209,715,200 bytes (200 MiB).
inline constexpr qint64 maxDocumentSize = 209715200;
// The limit in force for documents: maxDocumentSize, unless a test lowered it so that what
// happens past the limit shows with small files. Any thread.
qint64 documentLimit();
void setDocumentLimit(qint64 bytes);

// Reads a regular file of at most `maxSize` bytes. With `followLinks` false a symbolic link at
// the path itself is refused as not regular.
ReadResult read(const QString &path, qint64 maxSize = documentLimit(), bool followLinks = true);

// The same, read again (up to three times) while another program is writing the file.
ReadResult readSettled(const QString &path, qint64 maxSize = documentLimit(), bool followLinks = true);

// The stamp of what the path names now (links followed), none when nothing is there.
std::optional<Stamp> stampOf(const QString &path);

// Makes `folder` and the folders above it that are missing, each private to this user (0700);
// one mkdir call when it is there. Answers 0 or the errno that stopped it.
int makePrivateFolders(const QString &folder);

// Sets the mode of the folder or regular file at `path` when it is this user's, never through
// a symbolic link at its name. Answers 0 (also when the mode was that already), ELOOP for a
// link, EPERM for another user's item, or the errno that stopped it.
int setOwnMode(const QString &path, mode_t mode);

// Makes `folder` a real folder of this user's that nobody else may enter: made (0700) when
// missing, with the folders above it that are missing; a symbolic link at its name is replaced
// by a new folder, never followed (what it names is left alone); a folder of this user's that
// others may enter is made private. With `within` (a folder above it), every folder between
// the two is held to the same. Answers 0, ENOTDIR when something else than a folder or a link
// is at a name, EPERM when a folder there is another user's, or the errno that stopped it.
int makeOwnFolder(const QString &folder, const QString &within = {});

// Writes all of `bytes` at `fd`'s offset (at its end when it was opened with O_APPEND), past
// interrupted and short writes; syncs nothing. Answers 0 or the errno that stopped it (EIO for
// a write that took nothing), after which how much was written is unknown.
int writeAll(int fd, QByteArrayView bytes);

// Writes `bytes` to a new file beside `path`, created with `mode` (less the umask), syncs it
// and renames it over `path`; a symbolic link at `path` is replaced, not followed. Answers 0 or
// the errno of the step that failed; on failure the target is untouched and nothing is left.
int writeAtomically(const QString &path, const QByteArray &bytes, mode_t mode);

// Told the full path of a new file beside the target as soon as it has a name, before the
// rename (a caller that records its writes, so that a later run can remove exactly what one cut
// short left).
using TemporaryMade = std::function<void(const QByteArray &temporary)>;

// Whether `now` is still the version `known` describes; what `known` leaves unknown (a size of
// -1, an inode of 0) is not compared.
bool sameVersion(const Stamp &known, const Stamp &now);

struct ReplaceOptions {
    // A constructor rather than an aggregate: callers name only the leading options they use.
    ReplaceOptions(std::optional<Stamp> expected = std::nullopt, QString copiesFolder = {}, TemporaryMade made = {},
                   QString recordsFolder = {})
        : expected(std::move(expected)), copiesFolder(std::move(copiesFolder)), made(std::move(made)),
          recordsFolder(std::move(recordsFolder))
    {
    }

    // The version of the file the caller last read or wrote. When the file is another version by
    // the time the new content would take its place, nothing is written over it. None: no check.
    std::optional<Stamp> expected;
    // Where a write into the file itself first keeps a whole copy of the old content: a folder
    // of the program's own, made when missing (SafeFile::makeOwnFolder(): a link at its name is
    // replaced). Empty: never written in place; the file is replaced as well as it can be.
    QString copiesFolder;
    TemporaryMade made;
    // Where the record naming the file goes when the copies lie elsewhere (a folder beside the
    // file): the folder the next start looks in, so that it finds the write wherever its copies
    // are. Made when missing; when no record can be written there (its disk full too), the
    // record goes beside the copies. Empty: beside the copies.
    QString recordsFolder;
};

struct Replaced {
    int error = 0;           // the errno of the step that failed, 0 on success
    bool notRegular = false; // the target is a folder, pipe, device or socket: nothing written
    // The file was no longer the version expected: it is untouched, or, written into itself,
    // has its old content back with what another program added. `keptAside` names the new
    // content, left beside it under a temporary's name (or in the copies folder) for the caller
    // to use or remove (empty when the change showed before anything was written).
    bool changed = false;
    QString keptAside;
    bool inPlace = false; // written into the file itself rather than replacing it
    // In place: the copy of the old content could not be made in the copies folder (`error`
    // tells why; ENOSPC for its disk full): nothing was written.
    bool oldContentNotKept = false;
    QString target;       // the file finally written (links followed)
    Stamp stamp;          // of what was written
    bool ok() const { return error == 0 && !notRegular && !changed; }
};

// Replaces the content of the file `path` finally names (symbolic links followed, and kept; a
// dangling link names its missing target, which is then created) by `pieces` joined, so the file
// is the old one or the new one, never a mix. A target that is not a regular file is refused
// before anything is written.
//
// The new content goes to a new file beside the target that takes the old one's owner, group,
// mode and extended attributes (ACLs among them), is synced and renamed over it. Where that
// would lose what the file is (more than one link to it, an owner or group this user cannot
// give, attributes that cannot be copied) or the folder takes no new file, the content is
// written into the file itself instead, once whole synced copies of the old content and of the
// new one are in `options.copiesFolder` (InPlaceRecovery.h): a write that fails halfway puts
// the old content back, and the copies go once the file holds one version whole. A program
// killed meanwhile leaves both, with a record naming the file, for the next start. Before each
// slice written into the file and before its cut, the file is looked at: when another program
// has written to it meanwhile, the old content goes back, what that program appended stays
// after it, and the answer is `changed`. With `options.copiesFolder`, a replace that succeeds
// settles the earlier writes into the same file that a kill cut short (their records in the
// copies and records folders, InPlaceRecovery::settleSaved()): it holds a whole version now.
Replaced replaceContents(const QString &path, const std::vector<QByteArrayView> &pieces,
                         const ReplaceOptions &options = {});

// Sets `bytes` to the next piece and answers true, or answers false at the end; may throw,
// and then nothing is written and the exception goes on.
using PieceSource = std::function<bool(QByteArray &bytes)>;
// The same with pieces made as they are written, so they need not all be held at once.
Replaced replaceContents(const QString &path, const PieceSource &next, const ReplaceOptions &options = {});
// writeAtomically() with pieces made as they are written; a source that throws leaves the
// target untouched and nothing beside it, and the exception goes on.
int writeAtomically(const QString &path, const PieceSource &next, mode_t mode);

// Tests: runs when a replace has its new content written and synced, right before it looks at
// the file a last time and puts the content in its place; another program's write lands there.
inline std::function<void(const QString &target)> beforeReplacing;
// Tests: answers the errno with which keeping the old content in the copies folder `folder`
// fails (a full disk), 0 to keep it.
inline std::function<int(const QString &folder)> oldContentFault;
// Tests: answers the errno with which a replace of the file `target` fails before anything is
// written (a read-only or full disk), 0 to write it.
inline std::function<int(const QString &target)> replaceFault;
// Tests: runs in a write into the file itself before each slice (`at` where it goes), after
// the file was looked at, and before the last look and the cut (`at` the new size); and so in a
// copy a recovery writes back (InPlaceRecovery::putOldBack()), before each slice and the cut.
inline std::function<void(const QString &target, qint64 at)> betweenSlices;
// Tests: runs on the writing thread right before each sync of a write (of a file or of its
// folder), where a busy disk would hold that thread; the tests see which thread that is, or
// hold it there.
inline std::function<void()> beforeSyncing;
// Tests: false makes every temporary a named file from its start, as on a file system that has
// no unnamed ones. Any thread.
void setUnnamedTemporaries(bool allowed);
// Tests: stands in for a disk that refuses the program's own files (full, read-only): `fault`
// answers the errno the write of `path` fails with, 0 to write it; empty removes it. Every
// writeAtomically() asks it before it writes, and so does every writer of the program's own
// files that writes some other way (a backup's journal, the settings). Any thread.
using WriteFault = std::function<int(const QString &path)>;
void setOwnWriteFault(WriteFault fault);
// What the fault set answers for `path`: 0 when none is set.
int ownWriteFault(const QString &path);

// Leftovers of writes cut short. Where the file system allows it, the writes above fill a file
// that has no name and only take the name ".<name>.zz-<random><check>" (<name> is the target's
// name cut to its first 120 bytes, <random> 16 characters of [0-9a-z], <check> 6 more that
// follow from the two) for the instant before it replaces the target; elsewhere the file has
// that name from its start. When the program ends in the middle (killed, the machine switched
// off), that file stays. Only such a name is a leftover: another name that merely looks alike
// is never removed. A leftover is removed only when it is a regular file of this user, last
// modified before `before`, and no write of this process holds its name, so that nothing a
// running write, of this program or of another copy of it, may still be filling goes.

// When this process started, in nanoseconds since the epoch: a copy of the program that runs
// now has started none of its writes that ended before it, unless it is stalled since.
qint64 processStart();
// Removes the leftovers of writes of the file `path` finally names (links followed), those
// older than processStart(); once per file and run, as later ones cannot be older than that.
// A target whose name was cut shares its leftovers' names with the files whose names begin
// alike: while another such file is there, nothing is removed. Answers how many went. Any
// thread; every write above runs it once it has replaced its target.
int removeLeftoversOf(const QString &path);
// While one lives, the removals of leftovers on its thread read each folder once and keep its
// names: opening many files of one folder costs one listing, not one a file. Entries made
// meanwhile are not seen (a leftover found later stays until the next run). Scopes nest.
class ListingScope
{
public:
    ListingScope();
    ~ListingScope();
    ListingScope(const ListingScope &) = delete;
    ListingScope &operator=(const ListingScope &) = delete;

private:
    bool owner_ = false;
};
// Removes the leftovers of any file in `folder` (not below it) older than `before`: only for a
// folder where no other program writes. There the names of earlier versions (".<name>.zz-" and
// 1 to 13 characters of [0-9a-z]) are leftovers too. A `folder` that is a symbolic link, or not
// this user's, is left alone: the sweep never acts in a folder it only names.
int removeLeftoversIn(const QString &folder, qint64 before);

}
