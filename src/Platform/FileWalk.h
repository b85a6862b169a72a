#pragma once
// Walking a folder tree for file lists and searches: depth first, each folder's entries in
// the order the file system yields them, a folder's contents right after the folder.
//
// Folders are opened relative to their parent's descriptor (openat + fdopendir) and never
// through a symbolic link, so a link to a folder is not entered (no loops) and a folder
// swapped for a link during the walk is not followed out of the tree. Entry types come from
// the directory listing; only entries of unknown type cost an fstatat. Files are opened
// without blocking and without becoming a controlling terminal, and only regular files (a
// link to one included) are read: a pipe or a device never stalls the walk.
//
// Runs on any thread; it touches nothing but the file system and its arguments.
#include <QByteArrayView>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FileWalk {

// An entry that is not a folder.
struct Entry {
    const std::string &path; // the whole path, in the file system's bytes
    std::string_view name;   // its last component
    int folder;              // descriptor of the folder holding it; -1: open by the path
    unsigned char type;      // DT_REG, DT_LNK, DT_FIFO... (never DT_DIR or DT_UNKNOWN)
};

struct Options {
    // Whether names beginning with "." are visited (files and folders).
    bool hidden = false;
    // A folder whose name this answers true for is never opened.
    std::function<bool(std::string_view name)> skipFolder;
    // Looked at before each entry; once set the walk stops.
    const std::atomic<bool> *cancelled = nullptr;
    // Told of every folder opened, the root included.
    std::function<void(const std::string &path)> openedFolder;
};

// Visits every entry under `root` that is not a folder; `visit` answers false to end the walk.
// False when the walk was ended early (by `visit` or cancellation). A folder that cannot be
// opened or read contributes nothing.
bool walk(const std::string &root, const Options &options, const std::function<bool(const Entry &)> &visit);

enum class ReadStatus { ok, notRegular, tooLarge, unreadable };

// Reads a regular file (through a link too) of at most `maxSize` bytes into `buffer`, which
// keeps its capacity from one file to the next; `bytes` then views the content.
ReadStatus read(const Entry &entry, qint64 maxSize, std::vector<char> &buffer, QByteArrayView *bytes);

// The two halves of read(), for reading on another thread than the walk's: open() gives a
// descriptor (relative to the entry's folder, so only while the entry is being visited), or -1
// with `status` set; readOpened() reads it as read() does, on any thread, and closes it. A
// caller that has just asked the descriptor's size and type passes them as `known` (a stat call
// a file is worth saving over 50,000 files).
int open(const Entry &entry, ReadStatus *status);
struct Known {
    bool regular = false;
    qint64 size = 0;
};
ReadStatus readOpened(int fd, qint64 maxSize, std::vector<char> &buffer, QByteArrayView *bytes,
                      std::optional<Known> known = std::nullopt);

// ---- Where a file reached through a link lies. A link is judged by the file it opened, so a
// link changed between the check and the read cannot lead elsewhere.

// The roots as the file system resolves them (every link, "." and ".." gone); a root that
// does not exist is left out.
std::vector<std::string> realRoots(const std::vector<std::string> &roots);

// The path of the file open on `fd`, every link resolved, and checked to name that very file
// (not one renamed or put in its place meanwhile); none when that cannot be told.
std::optional<std::string> realPath(int fd);

// What follows "ROOT/" in `realPath` for the first of `realRoots` that holds it, or none.
std::optional<std::string_view> below(std::string_view realPath, const std::vector<std::string> &realRoots);

// Whether walk() with `options` meets the entry at `relative` below its root on its own: no
// component hidden while hidden names are passed over, and no folder on the way skipped.
bool reaches(std::string_view relative, const Options &options);

}
