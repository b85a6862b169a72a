/*
 * Watches one folder through a non-blocking inotify descriptor and counts, on demand, the queued
 * events that carry a given name.
 */
#include "support/FileWrites.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

namespace TestSupport {

FileWrites::FileWrites(const QString &folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (fd_ >= 0 && ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

FileWrites::~FileWrites()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int FileWrites::of(const QByteArray &name)
{
    int writes = 0;
    alignas(inotify_event) char buffer[65536];
    // An empty queue makes the non-blocking read() return -1, which ends the loop. Events for
    // other names are consumed as well, so a later call for those names will not count them.
    for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
        for (char *p = buffer; p < buffer + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(p);
            if (event->len && QByteArray(event->name) == name)
                ++writes;
            p += sizeof(inotify_event) + event->len;
        }
    return writes;
}

}
