#pragma once
// One fuzz target per file under targets/, named like its file:
//
//     ZUDEZAR_FUZZ_TARGET(terminal) { ... data, size ... return 0; }
//
// In the fuzz build (clang, libFuzzer) the body becomes the program's LLVMFuzzerTestOneInput and
// the Qt set-up runs once before the first input. In the test build every target registers
// itself by name, so one program links them all and replays each corpus/<name>/ folder.
// A target reports a fault by crashing (a sanitizer, or Fuzz::check); its return value is 0.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace Fuzz {

using Entry = int (*)(const std::uint8_t *data, std::size_t size);

// The targets linked into this program, by name.
const std::map<std::string, Entry> &targets();
bool registerTarget(const char *name, Entry entry);

// The Qt application (offscreen), a private HOME and XDG folders, SIGPIPE ignored: what the
// program has before it reads anything. Does nothing when an application exists already.
void setUp();

// Runs what is queued for the main thread (results of workers, deferred calls).
void flushEvents();

// Writes `bytes` to a file of that name in a folder of this process's own and answers its
// path: the file a store or an import reads.
QString scratchFile(const QString &name, QByteArrayView bytes);

// Aborts with the message when `ok` is false: a broken invariant is a finding like a crash.
void check(bool ok, const char *what);

// The input cut at every 0xFF byte (which UTF-8 text never holds): a target that needs several
// pieces (a text and its edits, two sides of a comparison) takes them in order.
class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size);
    int count() const { return int(parts_.size()); }
    QByteArray bytes(int i) const { return i < count() ? parts_[i] : QByteArray(); }
    QString text(int i) const { return QString::fromUtf8(bytes(i)); }
    // The byte at `at` of part `i`, 0 past its end.
    std::uint8_t byte(int i, int at) const;
    // Two bytes of part `i` from `at`, little-endian.
    int number(int i, int at) const { return byte(i, at) | byte(i, at + 1) << 8; }

private:
    QList<QByteArray> parts_;
};

}

#ifdef ZUDEZAR_FUZZ_BUILD
#define ZUDEZAR_FUZZ_TARGET(name)                                                                  \
    static int fuzz_##name(const std::uint8_t *data, std::size_t size);                          \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                          \
    {                                                                                              \
        Fuzz::setUp();                                                                             \
        return 0;                                                                                  \
    }                                                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)           \
    {                                                                                              \
        return fuzz_##name(data, size);                                                            \
    }                                                                                              \
    static int fuzz_##name(const std::uint8_t *data, std::size_t size)
#else
#define ZUDEZAR_FUZZ_TARGET(name)                                                                  \
    static int fuzz_##name(const std::uint8_t *data, std::size_t size);                          \
    [[maybe_unused]] static const bool fuzz_registered_##name = Fuzz::registerTarget(#name, fuzz_##name); \
    static int fuzz_##name(const std::uint8_t *data, std::size_t size)
#endif
