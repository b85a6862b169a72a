#pragma once
// A document's local file written on a worker (DocumentJob), the window free meanwhile: the
// text to write is an immutable snapshot taken when the save is asked for, written through the
// same temporary file and rename as any save. However short the text, the write syncs the file,
// and a sync waits behind every other write to the disk. While it is written the document shows
// the busy status with a stop, and stays editable.
//
// Invariants: at most one write waits per document, and it lands once, on the main thread:
// the document takes the write (saved up to the snapshot, its watcher baseline the written
// file) and then its `landed` runs, with the error when it failed. A stop before the rename
// leaves the file as it was and lands nothing but the watcher: the document stays unsaved and
// `landed` does not run. finish() lands it at once for whoever needs the file written now (a
// close, a quit, a commit, another save). Main thread only.
#include <QString>

#include <exception>
#include <functional>

class EditorDocument;

namespace SaveOnWorker {

// Null when the file was written; else what EditorDocument::writeLocal would have thrown.
using Landed = std::function<void(std::exception_ptr error)>;

// Writes `document` to `path` on a worker, as EditorDocument::writeLocal would. False, with
// nothing started, while another job runs on the document: the caller writes at once.
bool start(EditorDocument &document, const QString &path, bool allowLossy, Landed landed);
// Whether a write of start() has not landed yet.
bool isPending(const EditorDocument &document);
// Whether that write already holds the document's current text, for `path`: saving again now
// would write the same bytes.
bool writesCurrentText(const EditorDocument &document, const QString &path);
// Waits for the pending write and lands it now; again while a landing starts another.
void finish(EditorDocument &document);

// Tests hold a write halfway with it: when set, the worker runs it before each slice it writes.
inline std::function<void()> beforeEachSlice;

}
