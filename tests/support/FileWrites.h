#pragma once
// Counts the finished writes of a file in one folder through inotify: a close after writing,
// or a rename onto its name (how the atomic writers finish). Tells how often a store rewrote
// its file, whatever the timing of its worker.
#include <QByteArray>
#include <QString>

namespace TestSupport {

class FileWrites
{
public:
    explicit FileWrites(const QString &folder);
    ~FileWrites();
    FileWrites(const FileWrites &) = delete;
    FileWrites &operator=(const FileWrites &) = delete;

    bool watching() const { return fd_ >= 0; }
    // The writes of `name` since the watch began or the last call.
    int of(const QByteArray &name);

private:
    int fd_ = -1;
};

}
