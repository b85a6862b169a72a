#pragma once
// A large text that only an undo or redo step keeps, moved out of memory to an unnamed file:
// packed one byte a unit (half the room) in runs, a run of two bytes a unit starting at a unit
// past 255 and ending once enough units below 256 follow in a row to be worth a piece of their
// own; mapped back read-only when a step puts it back, the text one piece a run over that
// mapping (of one-byte units for a narrow run), whose pages the system reads back from its
// file cache when someone reads them.
//
// Invariants:
// - The file has no name from the start (O_TMPFILE with O_EXCL, so it can never be given one;
//   where the file system lacks it, mkstemp and an unlink at once), mode 0600, in the program's
//   cache folder; it holds the user's own text and goes when its mapping does, at the latest when
//   the program ends. Only this process ever holds it, and nobody can shrink a file no one else
//   can reach: short of a disk failing under it, that is the one way reading a mapping of it
//   could fault (SIGBUS).
// - Its mapping and descriptor, and the memory of a text read back, are let go on the release
//   thread (ReleaseElsewhere), whoever lets go last: the last close of a large unnamed file
//   frees its blocks, which holds the caller a tenth of a second and more.
// - A stowed text is all or nothing: every byte count is checked and the file is synced before
//   it is mapped; on any failure nothing is mapped, the file goes, and the caller keeps the text
//   it has.
// - The text read is an immutable snapshot: stowing may run on any thread.
// - A text of units below 256 only is one run, one piece read back. A run of two-byte units
//   starts at an even offset, so that it is read in place from the mapping, and ends only where
//   narrowAgainUnits units below 256 follow in a row: a text of mostly wide units is a few
//   pieces, and any text about two at most for every narrowAgainUnits units.
// - A packed text read back is its pieces over a mapping of the packed file itself (or one
//   piece over memory, widened, when it cannot be mapped, knowing the file): left again, it
//   goes back to that file without a write.
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <sys/types.h>

#include "Text/TextSnapshot.h"

namespace StowedText {

// Units below 256 in a row that end a run of two-byte units: a run shorter than that is not
// worth a piece of its own.
constexpr qint64 narrowAgainUnits = 16384;

// The file of a packed text.
class Packed
{
public:
    // Where a run starts: its first unit, the byte it lies at, and whether its units take two
    // bytes. It goes on until the next run's unit (or the text's end).
    struct Run {
        qint64 unit = 0;
        qint64 offset = 0;
        bool wide = false;
    };
    // A file of `length` units one byte each.
    Packed(int fd, qint64 length) : Packed(fd, length, length, {Run{}}) {}
    // A file of `bytes` bytes holding `length` units in `runs` (the first at unit 0).
    Packed(int fd, qint64 length, qint64 bytes, std::vector<Run> runs) : fd_(fd), length_(length), bytes_(bytes), runs_(std::move(runs)) {}
    ~Packed();
    Packed(const Packed &) = delete;
    Packed &operator=(const Packed &) = delete;
    // In units.
    qint64 length() const { return length_; }
    // What the file takes.
    qint64 bytes() const { return bytes_; }
    const std::vector<Run> &runs() const { return runs_; }
    // The text read back: this file mapped back, a piece a run that keeps it (widened into
    // memory when it cannot be mapped); nothing (and `*error` set) when the file cannot be read
    // or the memory is not there. Any thread.
    std::optional<TextSnapshot> unpack(const std::shared_ptr<const Packed> &self, QString *error) const;

private:
    int fd_;
    qint64 length_;
    qint64 bytes_;
    std::vector<Run> runs_;
};

// What a stow made: its packed file (none for an empty text).
struct Stowed {
    std::shared_ptr<const Packed> packed;
    qint64 length() const { return packed ? packed->length() : 0; }
    // What the file takes.
    qint64 diskBytes() const { return packed ? packed->bytes() : 0; }
    // The text: the packed file read back (see Packed::unpack).
    std::optional<TextSnapshot> text(QString *error) const;
    // The file, to tell two apart.
    const void *file() const { return packed.get(); }
};

// The shortest text worth stowing, in units.
qint64 threshold();
// Whether `text` lies in a file of the history already: all of a packed file read back, its
// pieces as they were made.
bool isStowed(const TextSnapshot &text);
// That file.
std::optional<Stowed> fileOf(const TextSnapshot &text);
// Calls `file(key, bytes)` for every file of the history that `text` keeps open, each once: the
// files its pieces are mapped from (a stowed text, a long result made in a file, a text read
// back) and the packed files those were read back from. The key tells two files apart and is
// the one Stowed::file() gives.
void forEachFile(const TextSnapshot &text, const std::function<void(const void *key, qint64 bytes)> &file);
// Lets go of the packed files the texts `text` lies in were read back from (which only spare a
// write should they be left again): each goes unless a step keeps it. Main thread.
void letGoOfPackedFiles(const TextSnapshot &text);
// `text`, packed into an unnamed file in `folder`; nothing (and `*error` set) when it could not
// be, or when `stopped` answered true between two writes. A text that is all of a packed file
// mapped back is that file (nothing is written). A text mapped from a file is read through its
// descriptor, without faulting its pages in.
std::optional<Stowed> stow(const TextSnapshot &text, const QString &folder, const std::function<bool()> &stopped, QString *error);
// Stows `text` on a worker of its own, one text after another, then hands it and what it became
// to `done` on the main thread. `stowed` is empty when `text` lies partly in a buffer of
// `unlessSharing` (stowing would free nothing; `error` empty too) or on failure (after a
// warning; `error` says why). Nothing comes once `stopped` answers true. Both texts are read
// on the worker only, and `text` is let go there too. The write starts once the files let go
// of before it (steps dropped to make room for it) are closed.
using StowDone = std::function<void(const TextSnapshot &original, const std::optional<Stowed> &stowed, const QString &error)>;
void stowLater(TextSnapshot text, TextSnapshot unlessSharing, std::function<bool()> stopped, StowDone done);
// Whether a stow asked for has yet to finish (its `done` included).
bool isBusy();
// A mark after the stows asked for so far, for waitUntilFinished().
quint64 mark();
// Blocks until every stow asked for before `mark` has finished, its `done` run and
// the text it read let go; false when `stopped` answered true first (it is asked every few
// milliseconds). Never on the main thread, where the `done`s run.
bool waitUntilFinished(quint64 mark, const std::function<bool()> &stopped);

class RunWriter;

// A text written into an unnamed file as it is made, then mapped back as stow() leaves one: a
// long result made on a worker (a layout of hundreds of megabytes) that would otherwise wait in
// memory beside the text it replaces until it lands. Written packed in runs, as a stow packs a
// text. Its pages come from the file cache as they are read, and the history takes it as a
// stowed text once it is left. All or nothing, as a stow: the file is synced before it is
// mapped, and only exactly the units announced are a text. Before the file takes room (made, or
// grown a stretch ahead) it asks its thread's ResultRoom.
class Building
{
public:
    // A file in the cache folder with room for `length` units; nothing (and `*error` set) when
    // there is no file or no room.
    static std::unique_ptr<Building> start(qint64 length, QString *error);
    // A file whose length is what is appended: room is reserved as it grows, and the text is
    // every unit appended once it is finished (at least one).
    static std::unique_ptr<Building> start(QString *error);
    ~Building();
    Building(const Building &) = delete;
    Building &operator=(const Building &) = delete;
    // Appends `units`; false (and `*error` set) when the write fails, would pass the length, or
    // finds no room to grow.
    bool append(QStringView units, QString *error);
    // The units appended so far.
    qint64 written() const;
    // The text, once exactly the units announced were written: the file mapped back, a piece a
    // run. Nothing (and `*error` set) otherwise; the file goes either way.
    std::optional<TextSnapshot> finish(QString *error);

private:
    Building(int fd, qint64 length);
    // Room for `bytes` more bytes of the file, asked and reserved ahead.
    bool makeRoom(qint64 bytes);
    // Writes `bytes` at the file's end (room made first).
    bool put(const char *data, qint64 bytes);
    int fd_;
    qint64 length_; // -1: as long as what is appended
    std::unique_ptr<RunWriter> runs_;
    // Bytes in the file so far, and reserved so far.
    qint64 fileBytes_ = 0;
    qint64 reservedBytes_ = 0;
    // Where the writes the system was last asked to start on their way to the disk end.
    qint64 flushedBytes_ = 0;
    // Why the last write failed.
    QString error_;
};

// Work done for a document on a worker (a whole-text command's) whose long result goes to a
// Building: before the file is made or grows, ask(bytes, units) is called on that thread with
// what it will take in all and the units of the text (its length when announced, else those
// appended so far), and returns once the document has made room for it in its history's budget
// (or has given up waiting). Set for the span of the work on its thread; scopes nest, the
// innermost asked. A Building made with none set asks nobody.
class ResultRoom
{
public:
    using Ask = std::function<void(qint64 bytes, qint64 units)>;
    explicit ResultRoom(Ask ask);
    ~ResultRoom();
    ResultRoom(const ResultRoom &) = delete;
    ResultRoom &operator=(const ResultRoom &) = delete;
    // Asks the innermost scope of this thread, if any.
    static void ask(qint64 bytes, qint64 units);

private:
    Ask ask_;
    ResultRoom *outer_;
};

// For tests: blocks until every stow asked for so far has run (its `done` is then posted), and
// the files and texts let go meanwhile are closed and freed.
void drainForTesting();
// For tests: another threshold (0: the default again), and another write(2) or pread(2) of the
// history's files, or mapping of a packed file read back (null: the real one).
using WriteFunction = ssize_t (*)(int fd, const void *data, size_t bytes);
using ReadFunction = ssize_t (*)(int fd, void *data, size_t bytes, off_t at);
using MapFunction = void *(*)(int fd, size_t bytes);
void setThresholdForTesting(qint64 units);
void setWriteForTesting(WriteFunction write);
void setReadForTesting(ReadFunction read);
void setMapForTesting(MapFunction map);
}
