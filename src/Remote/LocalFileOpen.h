#pragma once
// Opening the local files an upload sends and the preview's server serves. Only regular files
// are read: every open is made without waiting (a pipe with no writer would hold it for good)
// and checked on the open file, so what is checked is what is read. Below a folder (one being
// uploaded, the preview's), a link is followed only while its way stays inside that folder,
// also when a link or folder is swapped meanwhile: the kernel's openat2 keeps the way beneath
// the folder's descriptor, and where the kernel lacks it the way is walked a component at a
// time from that descriptor, never by a path the kernel resolves whole.
#include <QByteArray>
#include <QString>

namespace LocalFileOpen {

struct Opened {
    enum Kind {
        // `fd` is open for reading; the caller closes it.
        file,
        // A pipe, device, socket or folder.
        notRegular,
        // A link whose way leaves the folder.
        outside,
        // `error` (errno) says why.
        failed,
    };
    Kind kind = failed;
    int fd = -1;
    int error = 0;
    // The file's size when opened.
    quint64 size = 0;
};

// The file at `path`, which the user chose (links followed).
Opened chosen(const QString &path);

// `relative` below the folder open as `root`, whose path is `rootPath` and whose real path
// (without links) is `realRoot`.
Opened below(int root, const QByteArray &rootPath, const QByteArray &realRoot, const QByteArray &relative);

// While one lives, below() takes the way it takes where the kernel has no openat2 (tests).
class OpenAt2MissingForTesting
{
public:
    OpenAt2MissingForTesting();
    ~OpenAt2MissingForTesting();
    OpenAt2MissingForTesting(const OpenAt2MissingForTesting &) = delete;
    OpenAt2MissingForTesting &operator=(const OpenAt2MissingForTesting &) = delete;
};

}
