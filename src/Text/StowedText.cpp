#include "Text/StowedText.h"

#include <QFile>

#include "Platform/MainQueue.h"
#include "Platform/ReleaseElsewhere.h"
#include "Platform/SerialQueue.h"
#include "Settings/AppPaths.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// 64 MB: an undo step of a smaller text is not worth a file.
constexpr qint64 defaultStowThreshold = qint64(32) << 20;
std::atomic<qint64> thresholdForTesting{0};
std::atomic<StowedText::WriteFunction> writeForTesting{nullptr};
std::atomic<StowedText::ReadFunction> readForTesting{nullptr};
std::atomic<StowedText::MapFunction> mapForTesting{nullptr};

// Reads `bytes` bytes of `fd` at `at` into `dest`; false when they are not all there.
bool readAll(int fd, char *dest, size_t bytes, off_t at)
{
    while (bytes > 0) {
        const ssize_t n = pread(fd, dest, bytes, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        dest += n;
        at += n;
        bytes -= size_t(n);
    }
    return true;
}

struct StowMapping final : TextRope::ForeignUnits {
    StowMapping(void *address, size_t bytes, int fd) : address(address), bytes(bytes), fd(fd) {}
    // The last step or text keeping it often goes on the main thread (a step dropped for room).
    ~StowMapping() override { ReleaseElsewhere::closeFile(fd, address, bytes); }
    StowMapping(const StowMapping &) = delete;
    StowMapping &operator=(const StowMapping &) = delete;
    // From the file cache, without faulting the mapping's pages in: a pass over the whole text
    // (the line feeds, when an undo puts it back) costs a copy instead of a fault a page.
    bool read(const char16_t *from, qint64 units, char16_t *dest) const override
    {
        const auto *base = static_cast<const char16_t *>(address);
        if (from < base || units < 0 || size_t(from - base + units) * sizeof(char16_t) > bytes)
            return false;
        return readAll(fd, reinterpret_cast<char *>(dest), size_t(units) * sizeof(char16_t),
                       off_t(from - base) * off_t(sizeof(char16_t)));
    }
    void *address;
    size_t bytes;
    int fd;
};

// A packed file mapped back: its bytes are the text's units, one each (a piece of one-byte
// units), read where they lie. Its file is the Packed that it keeps.
struct PackedMapping final : TextRope::ForeignUnits {
    PackedMapping(void *address, size_t bytes, int fd, std::shared_ptr<const StowedText::Packed> packed)
        : address(address), bytes(bytes), fd(fd), packed(std::move(packed))
    {
    }
    ~PackedMapping() override { ReleaseElsewhere::closeFile(-1, address, bytes); }
    PackedMapping(const PackedMapping &) = delete;
    PackedMapping &operator=(const PackedMapping &) = delete;
    bool readNarrow(const char *from, qint64 units, char *dest) const override
    {
        const auto *base = static_cast<const char *>(address);
        if (from < base || units < 0 || size_t(from - base + units) > bytes)
            return false;
        return readAll(fd, dest, size_t(units), off_t(from - base));
    }
    void *address;
    size_t bytes;
    int fd; // the packed file's, which it keeps open
    std::shared_ptr<const StowedText::Packed> packed;
};

// A packed text read back into memory (where it could not be mapped): its units, and the file
// they came from.
struct UnpackedUnits final : TextRope::ForeignUnits {
    UnpackedUnits() = default;
    ~UnpackedUnits() override
    {
        if (units)
            ReleaseElsewhere::release(std::shared_ptr<char16_t[]>(std::move(units)));
    }
    UnpackedUnits(const UnpackedUnits &) = delete;
    UnpackedUnits &operator=(const UnpackedUnits &) = delete;
    std::unique_ptr<char16_t[]> units;
    // Until let go (main thread).
    mutable std::shared_ptr<const StowedText::Packed> file;
};

QString stowError(const char *what, int error) { return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(strerror(error))); }

// Room for `bytes` bytes from `at`, taken first where the file system can say at once that there
// is none; one that cannot reserve ahead is no refusal. `error` (when given) says why not.
bool reserveRoom(int fd, off_t at, off_t bytes, const char *what, QString *error)
{
    const int reserved = posix_fallocate(fd, at, bytes);
    if (reserved == 0 || reserved == EOPNOTSUPP || reserved == EINVAL)
        return true;
    if (error)
        *error = stowError(what, reserved);
    return false;
}

// `length` units that `owner` keeps readable at `units`, as a text of one piece.
TextSnapshot textOf(const char16_t *units, qint64 length, std::shared_ptr<const TextRope::ForeignUnits> owner)
{
    return TextSnapshot::fromPiece(TextRope::Piece{TextRope::newForeignBuffer(units, length, std::move(owner)), units, length});
}

// A file of our own with no name: O_TMPFILE where the file system has it, else a name taken
// and removed at once.
int openStowFile(const QString &folder, QString *error)
{
    const QByteArray path = QFile::encodeName(folder);
    int fd = -1;
#ifdef O_TMPFILE
    fd = ::open(path.constData(), O_TMPFILE | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    // EISDIR/EOPNOTSUPP: a kernel or file system without it; anything else fails mkstemp too.
#endif
    QByteArray name = path + "/undo-XXXXXX";
    fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = stowError("no file for the undo history", errno);
        return -1;
    }
    unlink(name.constData());
    return fd;
}

// Writes all of `data`, or answers false with `*error` set.
bool writeStowBytes(int fd, const char *data, size_t bytes, QString *error)
{
    const StowedText::WriteFunction write = writeForTesting.load();
    while (bytes > 0) {
        const ssize_t n = write ? write(fd, data, bytes) : ::write(fd, data, bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = n < 0 ? stowError("writing the undo history", errno) : QStringLiteral("writing the undo history: nothing written");
            return false;
        }
        data += n;
        bytes -= size_t(n);
    }
    return true;
}

// Writes the units of `text` in order: large chunks as they lie, small ones (a text cut into
// millions of pieces) gathered first. `stopped` is asked after every write.
bool writeStowText(int fd, const TextSnapshot &text, const std::function<bool()> &stopped, size_t *written, QString *error)
{
    constexpr size_t gatherBytes = size_t(1) << 20;
    std::unique_ptr<char[]> gathered(new char[gatherBytes]);
    size_t held = 0;
    bool ok = true;
    const auto put = [&](const char *data, size_t bytes) {
        ok = writeStowBytes(fd, data, bytes, error);
        *written += ok ? bytes : 0;
        if (ok && stopped && stopped()) {
            *error = QStringLiteral("no longer needed");
            ok = false;
        }
        return ok;
    };
    const auto flush = [&] {
        const size_t n = std::exchange(held, 0);
        return n == 0 || put(gathered.get(), n);
    };
    text.forEachChunkRead(TextRange(0, text.length()), [&](QStringView chunk) {
        const char *data = reinterpret_cast<const char *>(chunk.utf16());
        const size_t bytes = size_t(chunk.size()) * sizeof(char16_t);
        if (bytes >= gatherBytes / 4) {
            if (!flush())
                return false;
            for (size_t at = 0; at < bytes; at += gatherBytes)
                if (!put(data + at, std::min(gatherBytes, bytes - at)))
                    return false;
            return true;
        }
        if (held + bytes > gatherBytes && !flush())
            return false;
        std::memcpy(gathered.get() + held, data, bytes);
        held += bytes;
        return true;
    });
    return ok && flush();
}

// Writes the units of `text` one byte each while they are below 256; `*wide` once one is not
// (nothing more is written then).
bool writePackedText(int fd, const TextSnapshot &text, const std::function<bool()> &stopped, bool *wide, size_t *written, QString *error)
{
    constexpr size_t bufferBytes = size_t(1) << 20;
    std::unique_ptr<char[]> buffer(new char[bufferBytes]);
    size_t held = 0;
    bool ok = true;
    const auto flush = [&] {
        const size_t n = std::exchange(held, 0);
        if (n == 0)
            return true;
        ok = writeStowBytes(fd, buffer.get(), n, error);
        *written += ok ? n : 0;
        if (ok && stopped && stopped()) {
            *error = QStringLiteral("no longer needed");
            ok = false;
        }
        return ok;
    };
    text.forEachChunkRead(TextRange(0, text.length()), [&](QStringView chunk) {
        const char16_t *units = reinterpret_cast<const char16_t *>(chunk.utf16());
        for (qsizetype i = 0; i < chunk.size(); ++i) {
            const char16_t unit = units[i];
            if (unit > 0xFF) {
                *wide = true;
                return false;
            }
            buffer[held++] = char(unit);
            if (held == bufferBytes && !flush())
                return false;
        }
        return true;
    });
    return ok && !*wide && flush();
}

// Reads `bytes` bytes at `at` into `dest`, or answers false with `*error` set.
bool readStowBytes(int fd, char *dest, size_t bytes, off_t at, QString *error)
{
    const StowedText::ReadFunction read = readForTesting.load();
    while (bytes > 0) {
        const ssize_t n = read ? read(fd, dest, bytes, at) : pread(fd, dest, bytes, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = n < 0 ? stowError("reading the undo history", errno) : QStringLiteral("reading the undo history: the file is short");
            return false;
        }
        dest += n;
        at += n;
        bytes -= size_t(n);
    }
    return true;
}
}

namespace StowedText {

namespace {
SerialQueue &stowQueue()
{
    static SerialQueue *queue = new SerialQueue(QStringLiteral("zudezar.undo-history"));
    return *queue;
}
// Where a text read for a stow is let go once its result has landed: freeing hundreds of
// megabytes takes a while, and behind the next text's write it would stay beside that text.
SerialQueue &releaseQueue()
{
    static SerialQueue *queue = new SerialQueue(QStringLiteral("zudezar.undo-history.release"));
    return *queue;
}
}

qint64 threshold()
{
    const qint64 units = thresholdForTesting.load();
    return units > 0 ? units : defaultStowThreshold;
}

Packed::~Packed() { ReleaseElsewhere::closeFile(fd_); }

namespace {
// Reads the packed file a megabyte at a time, each slice widened into `out`.
bool widenPacked(int fd, qint64 length, const std::function<bool(const char16_t *units, qint64 n)> &out, QString *error)
{
    constexpr qint64 chunk = qint64(1) << 20;
    std::unique_ptr<char[]> bytes(new char[chunk]);
    std::unique_ptr<char16_t[]> units(new char16_t[chunk]);
    for (qint64 at = 0; at < length; at += chunk) {
        const qint64 n = std::min(chunk, length - at);
        if (!readStowBytes(fd, bytes.get(), size_t(n), off_t(at), error))
            return false;
        for (qint64 i = 0; i < n; ++i)
            units[i] = char16_t(static_cast<unsigned char>(bytes[i]));
        if (!out(units.get(), n))
            return false;
    }
    return true;
}
}

std::optional<TextSnapshot> Packed::unpack(const std::shared_ptr<const Packed> &self, QString *error) const
{
    error->clear();
    if (length_ == 0)
        return TextSnapshot();
    // The file mapped back is the text, read one byte a unit where it lies: nothing is written,
    // and the step's file is all it takes.
    const MapFunction map = mapForTesting.load();
    if (void *address = map ? map(fd_, size_t(length_)) : mmap(nullptr, size_t(length_), PROT_READ, MAP_SHARED, fd_, 0);
        address != MAP_FAILED) {
        auto mapping = std::make_shared<const PackedMapping>(address, size_t(length_), fd_, self);
        const char16_t *begin = nullptr;
        if (std::shared_ptr<const TextRope::Buffer> buffer
            = TextRope::newNarrowBuffer(static_cast<const char *>(address), length_, std::move(mapping), &begin))
            return TextSnapshot::fromPiece(TextRope::Piece{std::move(buffer), begin, length_});
    }
    // No room for that: widened into memory.
    auto owner = std::make_shared<UnpackedUnits>();
    owner->units.reset(new (std::nothrow) char16_t[size_t(length_)]);
    if (!owner->units) {
        *error = QStringLiteral("no memory to read the undo history back");
        return std::nullopt;
    }
    owner->file = self;
    char16_t *dest = owner->units.get();
    if (!widenPacked(fd_, length_, [&dest](const char16_t *units, qint64 n) {
            std::memcpy(dest, units, size_t(n) * sizeof(char16_t));
            dest += n;
            return true;
        }, error))
        return std::nullopt;
    const char16_t *units = owner->units.get();
    return textOf(units, length_, std::move(owner));
}

qint64 Stowed::diskBytes() const
{
    if (packed)
        return packed->length();
    const auto *mapping = dynamic_cast<const StowMapping *>(mapped.foreignOwner());
    return mapping ? qint64(mapping->bytes) : 0;
}

std::optional<TextSnapshot> Stowed::text(QString *error) const
{
    if (packed)
        return packed->unpack(packed, error);
    error->clear();
    return mapped;
}

const void *Stowed::file() const { return packed ? static_cast<const void *>(packed.get()) : mapped.foreignOwner(); }

std::optional<Stowed> fileOf(const TextSnapshot &text)
{
    const TextRope::ForeignUnits *owner = text.foreignOwner();
    if (dynamic_cast<const StowMapping *>(owner))
        return Stowed{text, nullptr};
    // One piece as long as the file is all of it.
    if (const auto *mapping = dynamic_cast<const PackedMapping *>(owner); mapping && size_t(text.length()) == mapping->bytes)
        return Stowed{TextSnapshot(), mapping->packed};
    // A part of a text read back is not what its file holds.
    if (const auto *unpacked = dynamic_cast<const UnpackedUnits *>(owner);
        unpacked && unpacked->file && text.length() == unpacked->file->length())
        return Stowed{TextSnapshot(), unpacked->file};
    return std::nullopt;
}

bool isStowed(const TextSnapshot &text) { return fileOf(text).has_value(); }

void forEachFile(const TextSnapshot &text, const std::function<void(const void *key, qint64 bytes)> &file)
{
    for (const TextRope::ForeignUnits *owner : text.foreignOwners()) {
        if (const auto *mapping = dynamic_cast<const StowMapping *>(owner)) {
            file(static_cast<const void *>(owner), qint64(mapping->bytes));
        } else if (const auto *packed = dynamic_cast<const PackedMapping *>(owner)) {
            file(packed->packed.get(), packed->packed->length());
        } else if (const auto *unpacked = dynamic_cast<const UnpackedUnits *>(owner); unpacked && unpacked->file) {
            file(unpacked->file.get(), unpacked->file->length());
        }
    }
}

void letGoOfPackedFiles(const TextSnapshot &text)
{
    // A packed file mapped back is the text itself: it stays.
    for (const TextRope::ForeignUnits *owner : text.foreignOwners())
        if (const auto *unpacked = dynamic_cast<const UnpackedUnits *>(owner))
            unpacked->file.reset();
}

namespace {
// `text` packed one byte a unit; nothing with `*wide` set when a unit is not below 256.
std::optional<Stowed> pack(const TextSnapshot &text, const QString &folder, const std::function<bool()> &stopped, bool *wide,
                           QString *error)
{
    const qint64 length = text.length();
    const int fd = openStowFile(folder, error);
    if (fd < 0)
        return std::nullopt;
    const auto closed = [fd] { ::close(fd); };
    if (!reserveRoom(fd, 0, off_t(length), "no room for the undo history", error)) {
        closed();
        return std::nullopt;
    }
    size_t written = 0;
    if (!writePackedText(fd, text, stopped, wide, &written, error) || fdatasync(fd) != 0) {
        if (error->isEmpty() && !*wide)
            *error = stowError("writing the undo history", errno);
        closed();
        return std::nullopt;
    }
    struct stat st {};
    if (written != size_t(length) || fstat(fd, &st) != 0 || st.st_size != off_t(length)) {
        *error = QStringLiteral("writing the undo history: the file is not the text's size");
        closed();
        return std::nullopt;
    }
    return Stowed{TextSnapshot(), std::make_shared<const Packed>(fd, length)};
}
}

std::optional<Stowed> stow(const TextSnapshot &text, const QString &folder, const std::function<bool()> &stopped, QString *error)
{
    error->clear();
    const qint64 length = text.length();
    if (length == 0)
        return Stowed{};
    // A packed file mapped back (a step's text shown again, a result made one byte a unit) is
    // stowed already.
    if (std::optional<Stowed> file = fileOf(text); file && file->packed)
        return file;
    bool wide = false;
    if (std::optional<Stowed> packed = pack(text, folder, stopped, &wide, error); packed || !wide)
        return packed;
    // All of a file mapped back already: written again it would take as much room twice.
    if (const auto *mapping = dynamic_cast<const StowMapping *>(text.foreignOwner());
        mapping && size_t(length) * sizeof(char16_t) == mapping->bytes) {
        error->clear();
        return Stowed{text, nullptr};
    }
    // A unit past 255: the units as they are.
    error->clear();
    const size_t bytes = size_t(length) * sizeof(char16_t);
    const int fd = openStowFile(folder, error);
    if (fd < 0)
        return std::nullopt;
    const auto closed = [fd] { ::close(fd); };
    if (!reserveRoom(fd, 0, off_t(bytes), "no room for the undo history", error)) {
        closed();
        return std::nullopt;
    }
    // The file is synced so that an error in writing it back surfaces here, not as units read
    // back wrong later.
    size_t written = 0;
    if (!writeStowText(fd, text, stopped, &written, error) || fdatasync(fd) != 0) {
        if (error->isEmpty())
            *error = stowError("writing the undo history", errno);
        closed();
        return std::nullopt;
    }
    struct stat st {};
    if (written != bytes || fstat(fd, &st) != 0 || st.st_size != off_t(bytes)) {
        *error = QStringLiteral("writing the undo history: the file is not the text's size");
        closed();
        return std::nullopt;
    }
    void *address = mmap(nullptr, bytes, PROT_READ, MAP_SHARED, fd, 0);
    if (address == MAP_FAILED) {
        *error = stowError("mapping the undo history", errno);
        closed();
        return std::nullopt;
    }
    // The mapping keeps the descriptor, to read through it.
    auto mapping = std::make_shared<const StowMapping>(address, bytes, fd);
    return Stowed{textOf(static_cast<const char16_t *>(address), length, std::move(mapping)), nullptr};
}

namespace {
thread_local ResultRoom *innermostRoom = nullptr;
}

ResultRoom::ResultRoom(Ask ask) : ask_(std::move(ask)), outer_(std::exchange(innermostRoom, this)) {}

ResultRoom::~ResultRoom() { innermostRoom = outer_; }

void ResultRoom::ask(qint64 bytes)
{
    if (innermostRoom && innermostRoom->ask_)
        innermostRoom->ask_(bytes);
}

std::unique_ptr<Building> Building::start(qint64 length, QString *error)
{
    error->clear();
    if (length <= 0) {
        *error = QStringLiteral("an empty text needs no file");
        return nullptr;
    }
    // Room in the document's budget before the file takes it: a byte a unit until a unit needs
    // more.
    ResultRoom::ask(length);
    const int fd = openStowFile(AppPaths::cache(), error);
    if (fd < 0)
        return nullptr;
    if (!reserveRoom(fd, 0, off_t(length), "no room for the text", error)) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<Building> made(new Building(fd, length));
    made->reservedBytes_ = length;
    return made;
}

std::unique_ptr<Building> Building::start(QString *error)
{
    error->clear();
    const int fd = openStowFile(AppPaths::cache(), error);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<Building>(new Building(fd, -1));
}

Building::~Building()
{
    if (fd_ >= 0)
        ReleaseElsewhere::closeFile(fd_);
}

bool Building::makeRoom(qint64 units, QString *error)
{
    const qint64 needed = (written_ + units) * unitBytes();
    if (needed <= reservedBytes_)
        return true;
    // A text of a known length takes the rest of its room at once; one that grows takes it a
    // stretch ahead (as much as the shortest text worth a file takes), so that a full disk is
    // found as the text grows, not at the sync.
    const qint64 wanted = length_ >= 0 ? length_ * unitBytes()
                                       : reservedBytes_ + std::max(threshold() * qint64(sizeof(char16_t)), needed - reservedBytes_);
    ResultRoom::ask(wanted);
    if (!reserveRoom(fd_, off_t(reservedBytes_), off_t(wanted - reservedBytes_), "no room for the text", error))
        return false;
    reservedBytes_ = wanted;
    return true;
}

bool Building::writeUnits(const char *data, qint64 bytes, QString *error)
{
    if (!writeStowBytes(fd_, data, size_t(bytes), error))
        return false;
    written_ += bytes / unitBytes();
    // The disk gets what is written while the rest is made, not all of it at the sync.
    constexpr qint64 flushStep = qint64(16) << 20;
    const qint64 total = written_ * unitBytes();
    if (total - flushedBytes_ >= flushStep) {
        sync_file_range(fd_, off_t(flushedBytes_), off_t(total - flushedBytes_), SYNC_FILE_RANGE_WRITE);
        flushedBytes_ = total;
    }
    return true;
}

bool Building::writeNarrow(QStringView units, QString *error)
{
    constexpr qsizetype slice = qsizetype(1) << 16;
    const std::unique_ptr<char[]> bytes(new char[size_t(std::min(slice, units.size()))]);
    for (qsizetype at = 0; at < units.size(); at += slice) {
        const qsizetype n = std::min(slice, units.size() - at);
        const char16_t *from = reinterpret_cast<const char16_t *>(units.utf16()) + at;
        for (qsizetype i = 0; i < n; ++i)
            bytes[i] = char(from[i]);
        if (!writeUnits(bytes.get(), n, error))
            return false;
    }
    return true;
}

bool Building::widenWritten(QString *error)
{
    const int wide = openStowFile(AppPaths::cache(), error);
    if (wide < 0)
        return false;
    const int narrowFd = std::exchange(fd_, wide);
    const qint64 units = std::exchange(written_, 0);
    narrow_ = false;
    reservedBytes_ = 0;
    flushedBytes_ = 0;
    const bool ok = makeRoom(units, error) && widenPacked(narrowFd, units, [&](const char16_t *from, qint64 n) {
        return writeUnits(reinterpret_cast<const char *>(from), n * qint64(sizeof(char16_t)), error);
    }, error);
    ReleaseElsewhere::closeFile(narrowFd);
    return ok && written_ == units;
}

bool Building::append(QStringView units, QString *error)
{
    if (fd_ < 0 || (length_ >= 0 && units.size() > length_ - written_)) {
        *error = QStringLiteral("writing the text: more units than announced");
        return false;
    }
    if (narrow_) {
        const char16_t *from = reinterpret_cast<const char16_t *>(units.utf16());
        const qsizetype wideAt = std::find_if(from, from + units.size(), [](char16_t u) { return u > 0xFF; }) - from;
        if (!makeRoom(wideAt, error) || !writeNarrow(units.first(wideAt), error))
            return false;
        if (wideAt == units.size())
            return true;
        if (!widenWritten(error))
            return false;
        units = units.sliced(wideAt);
    }
    return makeRoom(units.size(), error)
        && writeUnits(reinterpret_cast<const char *>(units.utf16()), units.size() * qint64(sizeof(char16_t)), error);
}

std::optional<TextSnapshot> Building::finish(QString *error)
{
    // A file that grew ends where its text does, past the room reserved ahead.
    if (length_ < 0 && written_ > 0 && fd_ >= 0 && ftruncate(fd_, off_t(written_ * unitBytes())) == 0)
        length_ = written_;
    const int fd = std::exchange(fd_, -1);
    const size_t bytes = size_t(std::max<qint64>(length_, 0) * unitBytes());
    struct stat st {};
    if (fd < 0 || written_ != length_) {
        *error = QStringLiteral("writing the text: not the units announced");
    } else if (fdatasync(fd) != 0) {
        *error = stowError("writing the text", errno);
    } else if (fstat(fd, &st) != 0 || st.st_size != off_t(bytes)) {
        *error = QStringLiteral("writing the text: the file is not the text's size");
    } else if (narrow_) {
        // A packed file: the history takes it as it is.
        const auto packed = std::make_shared<const Packed>(fd, length_);
        return packed->unpack(packed, error);
    } else if (void *address = mmap(nullptr, bytes, PROT_READ, MAP_SHARED, fd, 0); address == MAP_FAILED) {
        *error = stowError("mapping the text", errno);
    } else {
        auto mapping = std::make_shared<const StowMapping>(address, bytes, fd);
        return textOf(static_cast<const char16_t *>(address), length_, std::move(mapping));
    }
    if (fd >= 0)
        ::close(fd);
    return std::nullopt;
}

namespace {
std::atomic<int> unfinished{0};
// The tasks asked for, numbered in order, those yet to finish, and a signal as each does. Never
// freed: a task's token may go after the program's statics.
struct Tasks {
    std::mutex mutex;
    std::condition_variable finished;
    quint64 asked = 0;
    std::set<quint64> unfinished;
};
Tasks &tasks()
{
    static Tasks *all = new Tasks;
    return *all;
}
// Held while a task of the queue, or what it hands to the main thread, is to come.
std::shared_ptr<void> busyToken()
{
    Tasks &all = tasks();
    quint64 task = 0;
    {
        const std::lock_guard lock(all.mutex);
        task = all.asked++;
        all.unfinished.insert(task);
    }
    ++unfinished;
    return std::shared_ptr<void>(nullptr, [&all, task](void *) {
        {
            const std::lock_guard lock(all.mutex);
            all.unfinished.erase(task);
        }
        --unfinished;
        all.finished.notify_all();
    });
}
}

void stowLater(TextSnapshot text, TextSnapshot unlessSharing, std::function<bool()> stopped, StowDone done)
{
    stowQueue().async([folder = AppPaths::cache(), text = std::move(text), unlessSharing = std::move(unlessSharing),
                       stopped = std::move(stopped), done = std::move(done), busy = busyToken()]() mutable {
        const bool shares = text.sharesBufferWith(std::exchange(unlessSharing, TextSnapshot()));
        if (stopped())
            return;
        QString error;
        std::optional<Stowed> stowed;
        if (!shares) {
            // The files of the steps dropped to make room for this one close on the release
            // thread: closed first, they and this one never take the disk at once.
            ReleaseElsewhere::queue().drain();
            stowed = stow(text, folder, stopped, &error);
            if (!stowed && stopped())
                return;
            if (!stowed)
                qWarning("The undo history of a large document could not go to its file (%s in %s)", qPrintable(error), qPrintable(folder));
        }
        MainQueue::async([done = std::move(done), original = std::move(text), stowed = std::move(stowed), error, busy = std::move(busy)]() mutable {
            done(original, stowed, error);
            // Freeing hundreds of megabytes takes a while: not on the main thread.
            releaseQueue().async([dropped = std::move(original), busy = std::move(busy)] {});
        });
    });
}

void releasePagesLater(TextSnapshot text, TextSnapshot unlessSharing)
{
    stowQueue().async([text = std::move(text), unlessSharing = std::move(unlessSharing), busy = busyToken()]() mutable {
        const TextRope::ForeignUnits *owner = text.foreignOwner();
        // Pages read again come back from the file: nothing is lost either way.
        if (!owner || text.sharesBufferWith(std::exchange(unlessSharing, TextSnapshot())))
            return;
        if (const auto *mapping = dynamic_cast<const StowMapping *>(owner))
            madvise(mapping->address, mapping->bytes, MADV_DONTNEED);
        else if (const auto *packed = dynamic_cast<const PackedMapping *>(owner))
            madvise(packed->address, packed->bytes, MADV_DONTNEED);
    });
}

bool isBusy() { return unfinished.load() > 0; }

quint64 mark()
{
    Tasks &all = tasks();
    const std::lock_guard lock(all.mutex);
    return all.asked;
}

bool waitUntilFinished(quint64 mark, const std::function<bool()> &stopped)
{
    Tasks &all = tasks();
    std::unique_lock lock(all.mutex);
    while (!all.unfinished.empty() && *all.unfinished.begin() < mark) {
        if (stopped && stopped())
            return false;
        all.finished.wait_for(lock, std::chrono::milliseconds(10));
    }
    return true;
}

void drainForTesting()
{
    stowQueue().drain();
    releaseQueue().drain();
    ReleaseElsewhere::queue().drain();
}

void setThresholdForTesting(qint64 units) { thresholdForTesting = units; }
void setWriteForTesting(WriteFunction write) { writeForTesting = write; }
void setReadForTesting(ReadFunction read) { readForTesting = read; }
void setMapForTesting(MapFunction map) { mapForTesting = map; }
}
