// zz-meminfo-shim.so: a machine with less memory, as a program preloaded with it sees it. With
// ZZ_MEMORY_KB set, /proc/meminfo opened by the program reads as the kernel's text with its
// "MemAvailable:" line replaced by ZZ_MEMORY_KB less the process's own resident size (VmRSS):
// a machine of that much memory whose only user is the program. Everything else is the kernel's.
// zz-window-holds.py builds it (cc -shared -fPIC -O2 -o zz-meminfo-shim.so zz-meminfo-shim.c -ldl)
// and preloads it (LD_PRELOAD) for the scenarios that weigh opens against the available memory,
// since a cgroup's limit does not show in /proc/meminfo.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

// The process's resident size in kB, from the VmRSS line of its status. Returns 0 when the status
// cannot be read or has no such line, and the whole of ZZ_MEMORY_KB then counts as available.
static long long residentKb(void)
{
    char text[4096];
    // A direct system call, so that the shim's own reading does not pass through the open
    // functions it replaces below.
    const int fd = (int)syscall(SYS_openat, AT_FDCWD, "/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // A single read: the VmRSS line has to lie within the first 4,095 bytes. The last byte is kept
    // for the terminator strstr needs.
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0)
        return 0;
    text[n] = 0;
    // The newline in the pattern ties the match to the start of a line. The pattern is 7
    // characters long, so at + 7 is just past the colon; atoll skips the blanks and stops at the
    // unit, making 5120 of "5120 kB".
    const char *at = strstr(text, "\nVmRSS:");
    return at ? atoll(at + 7) : 0;
}

// The kernel's text with MemAvailable replaced, in a memory file read from its start; -1 when
// the shim has nothing to say (the caller then opens the real file).
static int fakeMeminfo(int flags)
{
    // Looked up at every open, as is the resident size, so each descriptor shows the figure of the
    // moment it was opened.
    const char *memory = getenv("ZZ_MEMORY_KB");
    if (!memory)
        return -1;
    char real[16384];
    // This must not be a plain open: that would land in the replacement below, which calls this
    // function again for the same path, without end.
    const int fd = (int)syscall(SYS_openat, AT_FDCWD, "/proc/meminfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    ssize_t size = 0, n;
    // Reads on until the end, an error or a full buffer, since one read may return only part of
    // the text. The room is checked before reading, and one byte stays free for the terminator.
    while (size < (ssize_t)sizeof real - 1 && (n = read(fd, real + size, sizeof real - 1 - (size_t)size)) > 0)
        size += n;
    close(fd);
    real[size] = 0;
    // With ZZ_MEMORY_KB at 2000000 and 150000 kB resident, 1850000 is reported. A process grown
    // beyond the set memory sees 0, not a negative number.
    long long available = atoll(memory) - residentKb();
    if (available < 0)
        available = 0;
    // An anonymous file in memory gives the caller an ordinary descriptor to read, seek and close.
    // Of the caller's flags only close-on-exec matters here and is carried over.
    const int out = memfd_create("meminfo", (flags & O_CLOEXEC) ? MFD_CLOEXEC : 0);
    if (out < 0)
        return -1;
    char line[64];
    // At most 39 characters: 16 of label and blanks, 19 digits and 4 for the unit and newline.
    const int lineSize = snprintf(line, sizeof line, "MemAvailable:   %lld kB\n", available);
    const char *start = strstr(real, "MemAvailable:");
    const char *end = start ? strchr(start, '\n') : NULL;
    // Written in three pieces: the text before the old line, the new line, then what follows the
    // old line's newline, so the other lines keep their bytes and order. If there is no such line
    // to replace, the new one goes at the end.
    if (start && end) {
        if (write(out, real, (size_t)(start - real)) < 0 || write(out, line, (size_t)lineSize) < 0
            || write(out, end + 1, strlen(end + 1)) < 0) {
            // Nothing half-written is handed out: the file is dropped and -1 sends the caller to
            // the real one.
            close(out);
            return -1;
        }
    } else if (write(out, real, (size_t)size) < 0 || write(out, line, (size_t)lineSize) < 0) {
        close(out);
        return -1;
    }
    // The writes left the offset at the end, and without this the caller's first read would return
    // nothing.
    lseek(out, 0, SEEK_SET);
    return out;
}

// Only this exact spelling matches. A null path is not compared but goes on to the real function.
static int isMeminfo(const char *path) { return path && strcmp(path, "/proc/meminfo") == 0; }

// Defines a function that takes the place of the C library's one of the same name, as the
// preloaded library is searched first. When fakeMeminfo gives no descriptor, or for another path,
// the call goes on to the real function. RTLD_NEXT finds the definition after this library's; a
// default lookup could return the replacement itself. #name keeps each variant paired with its own
// original. The mode is passed on in every case, 0 when none was taken.
#define OPEN_LIKE(name)                                                                                              \
    int name(const char *path, int flags, ...)                                                                       \
    {                                                                                                                \
        mode_t mode = 0;                                                                                             \
        if (flags & (O_CREAT | O_TMPFILE)) {                                                                         \
            va_list args;                                                                                            \
            va_start(args, flags);                                                                                   \
            mode = va_arg(args, mode_t);                                                                             \
            va_end(args);                                                                                            \
        }                                                                                                            \
        if (isMeminfo(path)) {                                                                                       \
            const int fd = fakeMeminfo(flags);                                                                       \
            if (fd >= 0)                                                                                             \
                return fd;                                                                                           \
        }                                                                                                            \
        int (*real)(const char *, int, ...) = (int (*)(const char *, int, ...))dlsym(RTLD_NEXT, #name);             \
        return real(path, flags, mode);                                                                              \
    }

// The same with a directory descriptor in front. It plays no part in the comparison, since openat
// ignores it for an absolute path.
#define OPENAT_LIKE(name)                                                                                            \
    int name(int dir, const char *path, int flags, ...)                                                              \
    {                                                                                                                \
        mode_t mode = 0;                                                                                             \
        if (flags & (O_CREAT | O_TMPFILE)) {                                                                         \
            va_list args;                                                                                            \
            va_start(args, flags);                                                                                   \
            mode = va_arg(args, mode_t);                                                                             \
            va_end(args);                                                                                            \
        }                                                                                                            \
        if (isMeminfo(path)) {                                                                                       \
            const int fd = fakeMeminfo(flags);                                                                       \
            if (fd >= 0)                                                                                             \
                return fd;                                                                                           \
        }                                                                                                            \
        int (*real)(int, const char *, int, ...) = (int (*)(int, const char *, int, ...))dlsym(RTLD_NEXT, #name);   \
        return real(dir, path, flags, mode);                                                                         \
    }

// Symbols are replaced by name, so each entry point needs its own definition: programs built for
// large files may call the 64 variants instead of the plain ones.
OPEN_LIKE(open)
OPEN_LIKE(open64)
OPENAT_LIKE(openat)
OPENAT_LIKE(openat64)
