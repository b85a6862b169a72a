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

// A packed file mapped back: its runs are the text's pieces, read where they lie (a narrow run
// as a piece of one-byte units over all of the file's bytes, a wide one over the same bytes as
// two-byte units). Its file is the Packed that it keeps.
struct PackedMapping final : TextRope::ForeignUnits {
    PackedMapping(void *address, size_t bytes, int fd, std::shared_ptr<const StowedText::Packed> packed)
        : address(address), bytes(bytes), fd(fd), packed(std::move(packed))
    {
    }
    ~PackedMapping() override { ReleaseElsewhere::closeFile(-1, address, bytes); }
    PackedMapping(const PackedMapping &) = delete;
    PackedMapping &operator=(const PackedMapping &) = delete;
    // From the file cache, without faulting the mapping's pages in: a pass over the whole text
    // (the line feeds, when an undo puts it back) costs a copy instead of a fault a page.
    bool readNarrow(const char *from, qint64 units, char *dest) const override
    {
        const auto *base = static_cast<const char *>(address);
        if (from < base || units < 0 || size_t(from - base + units) > bytes)
            return false;
        return readAll(fd, dest, size_t(units), off_t(from - base));
    }
    bool read(const char16_t *from, qint64 units, char16_t *dest) const override
    {
        const auto *base = static_cast<const char16_t *>(address);
        if (from < base || units < 0 || size_t(from - base + units) * sizeof(char16_t) > bytes)
            return false;
        return readAll(fd, reinterpret_cast<char *>(dest), size_t(units) * sizeof(char16_t),
                       off_t(from - base) * off_t(sizeof(char16_t)));
    }
    // Where the text's first narrow and first wide unit would lie: a run at byte b starts at
    // narrowBegin + b, or wideBegin + b / 2.
    const char16_t *narrowBegin = nullptr;
    const char16_t *wideBegin = nullptr;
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

// Writes a text's units in runs (see the header), gathered a megabyte at a time for `put`,
// which writes them at the file's end.
class RunWriter
{
public:
    using Put = std::function<bool(const char *data, qint64 bytes)>;
    explicit RunWriter(Put put) : put_(std::move(put)), buffer_(new char[size_t(bufferBytes)]), held_(new char16_t[size_t(narrowAgainUnits)]) {}
    // False when a write failed.
    bool append(const char16_t *units, qint64 n);
    // Writes what is gathered (not the units held); false when a write failed.
    bool flush();
    // Writes what is gathered and held; false when a write failed.
    bool finish();
    // The units appended so far.
    qint64 units() const { return units_ + heldUnits_; }
    // The file's bytes once what is gathered is written.
    qint64 bytes() const { return bytes_; }
    std::vector<Packed::Run> takeRuns() { return std::move(runs_); }

private:
    static constexpr qint64 bufferBytes = qint64(1) << 20;
    bool startRun(bool wide);
    // Copies `n` bytes into the buffer through `fill(out, done, k)`, writing it out as it fills.
    template <typename Fill>
    bool gather(qint64 n, Fill fill);
    bool putNarrow(const char16_t *units, qint64 n);
    bool putBytes(const char *bytes, qint64 n);
    Put put_;
    std::unique_ptr<char[]> buffer_;
    qint64 gathered_ = 0;
    // In a wide run, the units below 256 since its last wide one: too few yet for a narrow run.
    std::unique_ptr<char16_t[]> held_;
    qint64 heldUnits_ = 0;
    // Units and bytes gathered or written.
    qint64 units_ = 0;
    qint64 bytes_ = 0;
    bool wide_ = false;
    std::vector<Packed::Run> runs_{Packed::Run{}};
};

bool RunWriter::flush()
{
    const qint64 n = std::exchange(gathered_, 0);
    return n == 0 || put_(buffer_.get(), n);
}

template <typename Fill>
bool RunWriter::gather(qint64 n, Fill fill)
{
    bytes_ += n;
    for (qint64 done = 0; done < n;) {
        if (gathered_ == bufferBytes && !flush())
            return false;
        const qint64 k = std::min(n - done, bufferBytes - gathered_);
        fill(buffer_.get() + gathered_, done, k);
        gathered_ += k;
        done += k;
    }
    return true;
}

bool RunWriter::putBytes(const char *bytes, qint64 n)
{
    return gather(n, [bytes](char *out, qint64 done, qint64 k) { std::memcpy(out, bytes + done, size_t(k)); });
}

bool RunWriter::putNarrow(const char16_t *units, qint64 n)
{
    units_ += n;
    return gather(n, [units](char *out, qint64 done, qint64 k) {
        for (qint64 i = 0; i < k; ++i)
            out[i] = char(units[done + i]);
    });
}

bool RunWriter::startRun(bool wide)
{
    // Two-byte units at an even offset: the mapping reads them in place.
    if (wide && bytes_ % 2 != 0 && !putBytes("", 1))
        return false;
    const Packed::Run run{units_, bytes_, wide};
    if (runs_.back().unit == units_)
        runs_.back() = run; // the text starts with it
    else
        runs_.push_back(run);
    wide_ = wide;
    return true;
}

bool RunWriter::append(const char16_t *units, qint64 n)
{
    const char16_t *p = units;
    const char16_t *const end = units + n;
    while (p < end) {
        if (!wide_) {
            const char16_t *w = std::find_if(p, end, [](char16_t u) { return u > 0xFF; });
            if (!putNarrow(p, w - p))
                return false;
            p = w;
            if (p == end)
                return true;
            if (!startRun(true))
                return false;
        }
        // Up to where narrowAgainUnits units below 256 in a row (those held counted) are reached.
        qint64 row = heldUnits_;
        const char16_t *lastWide = nullptr;
        const char16_t *q = p;
        for (; q < end && row < narrowAgainUnits; ++q) {
            if (*q > 0xFF) {
                row = 0;
                lastWide = q;
            } else {
                ++row;
            }
        }
        if (lastWide) {
            const qint64 wideUnits = heldUnits_ + (lastWide + 1 - p);
            units_ += wideUnits;
            if (!putBytes(reinterpret_cast<const char *>(held_.get()), heldUnits_ * qint64(sizeof(char16_t)))
                || !putBytes(reinterpret_cast<const char *>(p), (lastWide + 1 - p) * qint64(sizeof(char16_t))))
                return false;
            heldUnits_ = 0;
            p = lastWide + 1;
        }
        // What is left from p to q is below 256.
        if (row < narrowAgainUnits) {
            std::memcpy(held_.get() + heldUnits_, p, size_t(q - p) * sizeof(char16_t));
            heldUnits_ += q - p;
            return true;
        }
        if (!startRun(false) || !putNarrow(held_.get(), heldUnits_) || !putNarrow(p, q - p))
            return false;
        heldUnits_ = 0;
        p = q;
    }
    return true;
}

bool RunWriter::finish()
{
    // Units below 256 at the end of a wide run stay in it: fewer pieces.
    const qint64 held = std::exchange(heldUnits_, 0);
    units_ += held;
    return putBytes(reinterpret_cast<const char *>(held_.get()), held * qint64(sizeof(char16_t))) && flush();
}

namespace {
// Reads `units` bytes of the packed file from `at` a megabyte at a time, each slice widened
// into `out`.
bool widenPacked(int fd, qint64 at, qint64 units, const std::function<bool(const char16_t *units, qint64 n)> &out, QString *error)
{
    constexpr qint64 chunk = qint64(1) << 20;
    std::unique_ptr<char[]> bytes(new char[chunk]);
    std::unique_ptr<char16_t[]> widened(new char16_t[chunk]);
    for (qint64 done = 0; done < units; done += chunk) {
        const qint64 n = std::min(chunk, units - done);
        if (!readStowBytes(fd, bytes.get(), size_t(n), off_t(at + done), error))
            return false;
        TextRope::widen(bytes.get(), n, widened.get());
        if (!out(widened.get(), n))
            return false;
    }
    return true;
}

// Where run `i` of `runs` ends, in units.
qint64 runEnd(const std::vector<Packed::Run> &runs, size_t i, qint64 length) { return i + 1 < runs.size() ? runs[i + 1].unit : length; }
}

std::optional<TextSnapshot> Packed::unpack(const std::shared_ptr<const Packed> &self, QString *error) const
{
    error->clear();
    if (length_ == 0)
        return TextSnapshot();
    // The file mapped back is the text, read where it lies (one byte a unit in a narrow run):
    // nothing is written, and the step's file is all it takes.
    const MapFunction map = mapForTesting.load();
    if (void *address = map ? map(fd_, size_t(bytes_)) : mmap(nullptr, size_t(bytes_), PROT_READ, MAP_SHARED, fd_, 0);
        address != MAP_FAILED) {
        auto mapping = std::make_shared<PackedMapping>(address, size_t(bytes_), fd_, self);
        const auto isWide = [](const Run &r) { return r.wide; };
        std::shared_ptr<const TextRope::Buffer> narrow, wide;
        const bool anyNarrow = !std::all_of(runs_.begin(), runs_.end(), isWide);
        if (anyNarrow)
            narrow = TextRope::newNarrowBuffer(static_cast<const char *>(address), bytes_, mapping, &mapping->narrowBegin);
        if (std::any_of(runs_.begin(), runs_.end(), isWide)) {
            mapping->wideBegin = static_cast<const char16_t *>(address);
            wide = TextRope::newForeignBuffer(mapping->wideBegin, bytes_ / qint64(sizeof(char16_t)), mapping);
        }
        if (narrow || !anyNarrow) {
            std::vector<TextRope::Piece> pieces;
            pieces.reserve(runs_.size());
            for (size_t i = 0; i < runs_.size(); ++i) {
                const Run &r = runs_[i];
                const qint64 n = runEnd(runs_, i, length_) - r.unit;
                if (r.wide)
                    pieces.push_back(TextRope::Piece{wide, mapping->wideBegin + r.offset / 2, n});
                else
                    pieces.push_back(TextRope::Piece{narrow, mapping->narrowBegin + r.offset, n});
            }
            return TextSnapshot::fromPieces(pieces);
        }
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
    for (size_t i = 0; i < runs_.size(); ++i) {
        const Run &r = runs_[i];
        const qint64 n = runEnd(runs_, i, length_) - r.unit;
        if (r.wide ? !readStowBytes(fd_, reinterpret_cast<char *>(dest), size_t(n) * sizeof(char16_t), off_t(r.offset), error)
                   : !widenPacked(fd_, r.offset, n, [&dest](const char16_t *units, qint64 k) {
                         std::memcpy(dest, units, size_t(k) * sizeof(char16_t));
                         dest += k;
                         return true;
                     }, error))
            return std::nullopt;
        if (r.wide)
            dest += n;
    }
    const char16_t *units = owner->units.get();
    return textOf(units, length_, std::move(owner));
}

std::optional<TextSnapshot> Stowed::text(QString *error) const
{
    if (packed)
        return packed->unpack(packed, error);
    error->clear();
    return TextSnapshot();
}

namespace {
// The mapping that `text` is all of, its pieces as unpack() made them (one may have been cut
// in two since); null for any other text.
const PackedMapping *wholeMapping(const TextSnapshot &text)
{
    const PackedMapping *mapping = nullptr;
    size_t run = 0;
    qint64 at = 0;
    const bool whole = text.forEachPiece([&](const TextRope::ForeignUnits *owner, const char16_t *data, qint64 length) {
        if (!mapping) {
            mapping = dynamic_cast<const PackedMapping *>(owner);
            if (!mapping || mapping->packed->length() != text.length())
                return false;
        } else if (owner != mapping) {
            return false;
        }
        const std::vector<Packed::Run> &runs = mapping->packed->runs();
        while (run + 1 < runs.size() && runs[run + 1].unit <= at)
            ++run;
        const Packed::Run &r = runs[run];
        const char16_t *expected = r.wide ? mapping->wideBegin + r.offset / 2 + (at - r.unit) : mapping->narrowBegin + r.offset + (at - r.unit);
        if (data != expected || at + length > runEnd(runs, run, mapping->packed->length()))
            return false;
        at += length;
        return true;
    });
    return whole && mapping && at == text.length() ? mapping : nullptr;
}
}

std::optional<Stowed> fileOf(const TextSnapshot &text)
{
    if (const PackedMapping *mapping = wholeMapping(text))
        return Stowed{mapping->packed};
    // A part of a text read back is not what its file holds.
    if (const auto *unpacked = dynamic_cast<const UnpackedUnits *>(text.foreignOwner());
        unpacked && unpacked->file && text.length() == unpacked->file->length())
        return Stowed{unpacked->file};
    return std::nullopt;
}

bool isStowed(const TextSnapshot &text) { return fileOf(text).has_value(); }

void forEachFile(const TextSnapshot &text, const std::function<void(const void *key, qint64 bytes)> &file)
{
    for (const TextRope::ForeignUnits *owner : text.foreignOwners()) {
        if (const auto *packed = dynamic_cast<const PackedMapping *>(owner)) {
            file(packed->packed.get(), packed->packed->bytes());
        } else if (const auto *unpacked = dynamic_cast<const UnpackedUnits *>(owner); unpacked && unpacked->file) {
            file(unpacked->file.get(), unpacked->file->bytes());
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

std::optional<Stowed> stow(const TextSnapshot &text, const QString &folder, const std::function<bool()> &stopped, QString *error)
{
    error->clear();
    const qint64 length = text.length();
    if (length == 0)
        return Stowed{};
    // A packed file mapped back (a step's text shown again, a long result) is stowed already.
    if (std::optional<Stowed> file = fileOf(text))
        return file;
    const int fd = openStowFile(folder, error);
    if (fd < 0)
        return std::nullopt;
    const auto closed = [fd] { ::close(fd); };
    // Room for a byte a unit, as most texts take; a wide run grows the file past it.
    if (!reserveRoom(fd, 0, off_t(length), "no room for the undo history", error)) {
        closed();
        return std::nullopt;
    }
    qint64 written = 0;
    RunWriter runs([&](const char *data, qint64 bytes) {
        if (!writeStowBytes(fd, data, size_t(bytes), error))
            return false;
        written += bytes;
        if (stopped && stopped()) {
            *error = QStringLiteral("no longer needed");
            return false;
        }
        return true;
    });
    bool ok = true;
    text.forEachChunkRead(TextRange(0, length), [&](QStringView chunk) {
        ok = runs.append(reinterpret_cast<const char16_t *>(chunk.utf16()), chunk.size());
        return ok;
    });
    // The file is synced so that an error in writing it back surfaces here, not as units read
    // back wrong later.
    if (!ok || !runs.finish() || fdatasync(fd) != 0) {
        if (error->isEmpty())
            *error = stowError("writing the undo history", errno);
        closed();
        return std::nullopt;
    }
    struct stat st {};
    if (runs.units() != length || written != runs.bytes() || fstat(fd, &st) != 0 || st.st_size != off_t(written)) {
        *error = QStringLiteral("writing the undo history: the file is not the text's size");
        closed();
        return std::nullopt;
    }
    return Stowed{std::make_shared<const Packed>(fd, length, written, runs.takeRuns())};
}

namespace {
thread_local ResultRoom *innermostRoom = nullptr;
}

ResultRoom::ResultRoom(Ask ask) : ask_(std::move(ask)), outer_(std::exchange(innermostRoom, this)) {}

ResultRoom::~ResultRoom() { innermostRoom = outer_; }

void ResultRoom::ask(qint64 bytes, qint64 units)
{
    if (innermostRoom && innermostRoom->ask_)
        innermostRoom->ask_(bytes, units);
}

Building::Building(int fd, qint64 length)
    : fd_(fd), length_(length), runs_(std::make_unique<RunWriter>([this](const char *data, qint64 bytes) { return put(data, bytes); }))
{
}

std::unique_ptr<Building> Building::start(qint64 length, QString *error)
{
    error->clear();
    if (length <= 0) {
        *error = QStringLiteral("an empty text needs no file");
        return nullptr;
    }
    // Room in the document's budget before the file takes it: a byte a unit, as most texts take.
    ResultRoom::ask(length, length);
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

qint64 Building::written() const { return runs_->units(); }

bool Building::makeRoom(qint64 bytes)
{
    const qint64 needed = fileBytes_ + bytes;
    if (needed <= reservedBytes_)
        return true;
    // A text that grows takes its room a stretch ahead (as much as the shortest text worth a file
    // takes), so that a full disk is found as the text grows, not at the sync. A text of a known
    // length passes its byte a unit only by its wide runs: it takes what the units to come would
    // take at the rate so far, a little ahead, never more than all of them two bytes a unit.
    constexpr qint64 ahead = qint64(4) << 20;
    qint64 wanted = 0;
    if (length_ < 0) {
        wanted = reservedBytes_ + std::max(threshold() * qint64(sizeof(char16_t)), needed - reservedBytes_);
    } else {
        const qint64 units = std::max<qint64>(runs_->units(), 1);
        const double rate = double(needed) / double(units);
        const qint64 most = length_ * qint64(sizeof(char16_t)) + 1;
        wanted = std::max(needed, std::min(most, qint64(rate * double(length_)) + ahead));
    }
    ResultRoom::ask(wanted, length_ >= 0 ? length_ : runs_->units());
    if (!reserveRoom(fd_, off_t(reservedBytes_), off_t(wanted - reservedBytes_), "no room for the text", &error_))
        return false;
    reservedBytes_ = wanted;
    return true;
}

bool Building::put(const char *data, qint64 bytes)
{
    if (!makeRoom(bytes) || !writeStowBytes(fd_, data, size_t(bytes), &error_))
        return false;
    fileBytes_ += bytes;
    // The disk gets what is written while the rest is made, not all of it at the sync.
    constexpr qint64 flushStep = qint64(16) << 20;
    if (fileBytes_ - flushedBytes_ >= flushStep) {
        sync_file_range(fd_, off_t(flushedBytes_), off_t(fileBytes_ - flushedBytes_), SYNC_FILE_RANGE_WRITE);
        flushedBytes_ = fileBytes_;
    }
    return true;
}

bool Building::append(QStringView units, QString *error)
{
    if (fd_ < 0 || (length_ >= 0 && units.size() > length_ - runs_->units())) {
        *error = QStringLiteral("writing the text: more units than announced");
        return false;
    }
    error_.clear();
    // Written as it comes (the caller gathers small parts), so that a full disk is found then.
    if (runs_->append(reinterpret_cast<const char16_t *>(units.utf16()), units.size()) && runs_->flush())
        return true;
    *error = error_;
    return false;
}

std::optional<TextSnapshot> Building::finish(QString *error)
{
    error_.clear();
    const bool written = fd_ >= 0 && runs_->finish();
    const qint64 units = runs_->units();
    if (length_ < 0 && units > 0)
        length_ = units;
    const int fd = std::exchange(fd_, -1);
    struct stat st {};
    if (!written) {
        *error = error_.isEmpty() ? QStringLiteral("writing the text: not the units announced") : error_;
    } else if (units != length_) {
        *error = QStringLiteral("writing the text: not the units announced");
    } else if (fileBytes_ != runs_->bytes()) {
        // A write failed on the way (its append said so): the file lacks what it held.
        *error = QStringLiteral("writing the text: the file is not the text's size");
    } else if (reservedBytes_ > fileBytes_ && ftruncate(fd, off_t(fileBytes_)) != 0) {
        // The room reserved ahead past the text's end goes.
        *error = stowError("writing the text", errno);
    } else if (fdatasync(fd) != 0) {
        *error = stowError("writing the text", errno);
    } else if (fstat(fd, &st) != 0 || st.st_size != off_t(fileBytes_)) {
        *error = QStringLiteral("writing the text: the file is not the text's size");
    } else {
        // A packed file: the history takes it as it is.
        const auto packed = std::make_shared<const Packed>(fd, length_, fileBytes_, runs_->takeRuns());
        return packed->unpack(packed, error);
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
