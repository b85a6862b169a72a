#pragma once
// A write of the program's own files that failed (a full disk or quota, a file system remounted
// read-only, an input/output error, its folder removed) is tried again on its own until it
// lands, even when nothing else would write that file again: the text typed while the disk was
// full is on disk a few seconds after it has room. One timer on the main thread serves every
// writer (the backups and the session, the settings, the sites, the macros, the notes of remote
// temporaries): each failure is noted under the writer's key with what writes it again; the
// first try comes firstDelayMs later, each next one after twice the wait before, at most
// longestDelayMs, until the writer notes that its write landed. A writer that fails again keeps
// its place and its wait.
//
// Writers note from any thread; `again` runs on the main thread and only queues the write on the
// writer's own thread with what is current then, so nothing here waits on the disk. What the
// user hears is the writer's to say: failed() and landed() tell it when a failure begins and
// when it ends. A write that succeeds costs one atomic read when nothing is waiting.
#include <QString>
#include <QStringList>

#include <functional>

namespace WriteRetry {

inline constexpr int firstDelayMs = 250;
inline constexpr int longestDelayMs = 2000;

// Whether waiting may let a write that failed with `error` land. Not for text the encoding
// cannot hold (EILSEQ), a name or a file too long, or a value no disk takes (EINVAL).
bool mayPass(int error);

// The write of `key` failed with `error` (0: unknown); `again` writes it anew. Answers true when
// this begins a failure (none was waiting for `key`): the writer tells the user then. With an
// error waiting cannot mend, nothing is tried again. Any thread.
bool failed(const QString &key, int error, std::function<void()> again);
// The write of `key` landed; answers true when it had failed before (the writer says it is
// written now). Any thread.
bool landed(const QString &key);
// No more tries for `key` (its writer is going). Any thread.
void forget(const QString &key);

// Tests: the keys waiting for a try, in order.
QStringList waiting();
// Tests: tries every waiting write now, as the timer would, whatever its wait.
void tryNow();

}
