#pragma once
// A large text that only an undo or redo step keeps, moved out of memory: its units are written
// to an unnamed file and mapped back read-only, and the text becomes one piece over that
// mapping, whose pages the system reads back from its file cache when someone reads them.
//
// Invariants:
// - The file has no name from the start (O_TMPFILE with O_EXCL, so it can never be given one;
//   where the file system lacks it, mkstemp and an unlink at once), mode 0600, in the program's
//   cache folder; it holds the user's own text and goes when its mapping does, at the latest when
//   the program ends. Only this process ever holds it, and nobody can shrink a file no one else
//   can reach: short of a disk failing under it, that is the one way reading a mapping of it
//   could fault (SIGBUS).
// - A stowed text that a step takes back from the document gives back the pages read while it
//   was shown; reading it again brings them back from the file.
// - A stowed text is all or nothing: every byte count is checked and the file is synced before
//   it is mapped; on any failure nothing is mapped, the file goes, and the caller keeps the text
//   it has.
// - The text read is an immutable snapshot: stowing may run on any thread.
#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>

#include "Text/TextSnapshot.h"

namespace StowedText {

// The shortest text worth stowing, in units.
qint64 threshold();
// Whether `text` lies off the heap already: one piece over a mapping stow() made.
bool isStowed(const TextSnapshot &text);
// `text`, written to an unnamed file in `folder` and mapped back; nothing (and `*error` set)
// when it could not be, or when `stopped` answered true between two writes.
std::optional<TextSnapshot> stow(const TextSnapshot &text, const QString &folder, const std::function<bool()> &stopped,
                                 QString *error);
// Stows `text` on a worker of its own, one text after another, then hands it and what it became
// to `done` on the main thread. `stowed` is empty when `text` lies partly in a buffer of
// `unlessSharing` (stowing would free nothing; `error` empty too) or on failure (after a
// warning; `error` says why). Nothing comes once `stopped` answers true. Both texts are read
// on the worker only, and `text` is let go there too.
using StowDone = std::function<void(const TextSnapshot &original, const std::optional<TextSnapshot> &stowed, const QString &error)>;
void stowLater(TextSnapshot text, TextSnapshot unlessSharing, std::function<bool()> stopped, StowDone done);
// The bytes the file of `text` takes, when it is stowed; 0 otherwise.
qint64 diskBytes(const TextSnapshot &text);
// Gives back the pages of a stowed `text` that have been read, unless `unlessSharing` lies in
// its buffer too: once the document no longer shows it, only a step keeps it. Later, on the
// same worker.
void releasePagesLater(TextSnapshot text, TextSnapshot unlessSharing);
// Whether a stow or a release asked for has yet to finish (its `done` included).
bool isBusy();

// For tests: blocks until every stow asked for so far has run (its `done` is then posted).
void drainForTesting();
// For tests: another threshold (0: the default again), and another write(2) (null: the real one).
using WriteFunction = ssize_t (*)(int fd, const void *data, size_t bytes);
void setThresholdForTesting(qint64 units);
void setWriteForTesting(WriteFunction write);
}
