#pragma once
// Reads the files of a drop (or a paste) out of its data while the drop event is still running
// and hands them over on a later turn of the main queue, after the drop has returned: what
// the receiver does with them (copying, questions, alerts) never runs inside the drop event.
#include <QStringList>

#include <functional>

class QDropEvent;
class QMimeData;

// The local paths of the text/uri-list in `data`, in its order; other URLs are left out.
QStringList localPaths(const QMimeData &data);

// Calls `completion` exactly once, on the next turn of the main queue, with localPaths(data)
// (possibly empty).
void loadURLs(const QMimeData &data, std::function<void(const QStringList &paths)> completion);
// loadURLs() for a drop, with what it carries read without waiting (OutsideData::dropped).
void loadDroppedURLs(const QDropEvent &event, std::function<void(const QStringList &paths)> completion);
