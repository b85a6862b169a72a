#pragma once
// What the kernel tells of another process of this user's, through /proc: its parent, and the
// files its descriptors and its program are (device and inode, which no process can choose). A
// question about a process that ended, or that we may not look into, has no answer.
//
// A process's parent and descriptors may change once read (it ends, its parent ends, its pid is
// taken again): callers read them while a process that vouches for them (a child of ours not yet
// reaped) is still there.
#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <sys/types.h>

namespace ProcessLinks {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t type = 0; // S_IFIFO, S_IFCHR, …
    bool operator==(const FileIdentity &other) const { return device == other.device && inode == other.inode; }
};

// The process's parent; none when it is gone.
std::optional<pid_t> parent(pid_t pid);
// The file behind the process's descriptor `fd`.
std::optional<FileIdentity> descriptor(pid_t pid, int fd);
// The file the process runs (its executable).
std::optional<FileIdentity> program(pid_t pid);
// The file at `path`, links followed.
std::optional<FileIdentity> file(const QByteArray &path);
// Whether descriptor `fd` of `pid` and `otherFd` of `other` are one open file: one inherited
// across a fork, not the same file opened again (through /proc/<pid>/fd, say). None when the
// kernel cannot tell (built without kcmp).
std::optional<bool> sameOpenFile(pid_t pid, int fd, pid_t other, int otherFd);
// Whether the process holds the reading end of `pipe` (a descriptor on it open for reading only).
bool readsPipe(pid_t pid, const FileIdentity &pipe);
// Whether `ancestor` is `pid`'s parent, its parent's parent, … within `depth` steps.
bool descends(pid_t pid, pid_t ancestor, int depth = 32);
// Whether the process is gone or has ended (a zombie not yet reaped).
bool ended(pid_t pid);

// The parent and state fields of a /proc/<pid>/stat text: after the command's name, which is in
// parentheses and may hold anything, parentheses included.
struct StatFields {
    char state = 0;
    pid_t parent = 0;
};
std::optional<StatFields> parseStat(QByteArrayView text);

}
