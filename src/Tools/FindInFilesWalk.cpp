// The folder search's worker: walks the roots, reads and searches each file, and hands the
// results to the main thread in batches.
#include "Tools/FindInFiles.h"

#include "Editor/ByteSource.h"
#include "Editor/DecodedFile.h"
#include "Editor/ReadSizes.h"
#include "Editor/TextEncoding.h"
#include "Platform/FileWalk.h"
#include "Platform/MainQueue.h"
#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"
#include "Platform/WorkerPool.h"
#include "Settings/Preferences.h"
#include "Tools/ByteSearch.h"
#include "Tools/FindInFilesStream.h"
#include "Tools/FindInFilesSupport.h"
#include "Workspace/Workspace.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <mutex>
#include <pthread.h>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <utility>

// Everything a walk reads, copied on the main thread before it starts.
struct FindInFiles::Walk {
    quint64 run = 0;
    QPointer<FindInFiles> model;
    QStringList roots;
    QString pattern;
    bool caseSensitive = false;
    Regex::Source source = Regex::Source::expression;
    // The query's bytes when a file of plain ASCII can be tested without decoding: a literal
    // query of ASCII without NUL or line breaks.
    std::optional<QByteArray> literal;
    // No match can hold a line feed: a large file is searched as it is decoded, never whole.
    bool staysInLines = false;
    QStringList include;
    QStringList exclude;
    bool hidden = false;
    std::unordered_map<std::string, TextSnapshot> openTexts;
    TextCodec::Settings codec;
    std::shared_ptr<std::atomic<bool>> cancelled;
    int readers = 0;
    // The most units of text a file may make and still open (SafeFile::documentLimit): a file
    // read as UTF-16 may take twice as many bytes (DecodedFile::byteLimit), any other reading
    // no more bytes than this.
    qint64 limit = 0;
    // Files over this many bytes are large (ReadSizes' `searchWholeUpTo`).
    qint64 wholeUpTo = FindInFiles::largeFileSize;
    // Held while a reader reads and searches a large file.
    std::shared_ptr<std::mutex> largeFile = std::make_shared<std::mutex>();

    void operator()();
};

namespace {

enum class Streamed { absent, readWhole, unreadable, tooLarge };

// Whether a large file is plain ASCII without the literal, told by reading it in slices through
// a buffer the reader keeps for the whole search: no memory the size of the file, so several
// readers may do it at once and none pays for fresh pages. Leaves the file at its start when it
// has to be read whole. Plain ASCII reads as UTF-8, so past `limit` bytes it is too large.
Streamed streamAbsent(int fd, QByteArrayView literal, bool caseSensitive, std::vector<char> &slice, qint64 limit)
{
    // Room for the literal and a byte past what is kept of the slice before.
    const size_t sliceSize = std::max(size_t(ReadSizes::current().searchPiece), size_t(literal.size()) + 1);
    slice.resize(sliceSize);
    // The last bytes of a slice go in front of the next, so a match across the seam is seen.
    const size_t keep = size_t(literal.size()) - 1;
    size_t held = 0;
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, slice.data() + held, slice.size() - held);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Streamed::unreadable;
        }
        if (n == 0)
            return Streamed::absent;
        total += n;
        if (total > limit)
            return Streamed::tooLarge;
        const size_t filled = held + size_t(n);
        if (!ByteSearch::absentFromPlainAscii(QByteArrayView(slice.data(), qsizetype(filled)), literal, caseSensitive))
            return ::lseek(fd, 0, SEEK_SET) == 0 ? Streamed::readWhole : Streamed::unreadable;
        held = std::min(keep, filled);
        std::memmove(slice.data(), slice.data() + filled - held, held);
    }
}

// An opened file's bytes a piece at a time, read where asked (decoding may start again from the
// first byte), through a buffer the reader keeps. A read error, or bytes past what the open
// admits for the reading under way (DecodedFile::byteLimit of `limit` for UTF-16, `limit` for
// any other), ends the bytes early and is told apart.
class OpenedBytes final : public ByteSource
{
public:
    OpenedBytes(int fd, qint64 size, std::vector<char> &buffer, qint64 limit)
        : fd_(fd), size_(size), buffer_(buffer), limit_(limit)
    {
        buffer_.resize(size_t(ReadSizes::current().searchPiece));
    }
    QByteArrayView from(qint64 offset) override
    {
        if (failed || tooLarge)
            return QByteArrayView();
        if (offset == offset_)
            return QByteArrayView(buffer_.data(), qsizetype(length_));
        offset_ = offset;
        length_ = 0;
        while (length_ < buffer_.size()) {
            const ssize_t n = ::pread(fd_, buffer_.data() + length_, buffer_.size() - length_, off_t(offset + qint64(length_)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                failed = true;
            if (n <= 0)
                break;
            length_ += size_t(n);
        }
        if (offset + qint64(length_) > limit_.most())
            tooLarge = true;
        if (failed || tooLarge)
            length_ = 0;
        return QByteArrayView(buffer_.data(), qsizetype(length_));
    }
    qint64 expectedSize() const override { return size_; }
    // Held as the open holds a file (DecodedFile::ReadingLimit).
    void readingAs(bool wide) override
    {
        limit_.readingAs(wide);
        if (size_ > limit_.most())
            tooLarge = true;
    }

    bool failed = false;
    bool tooLarge = false; // past what the reading admits, or grew past it while it was read

private:
    int fd_;
    qint64 size_;
    std::vector<char> &buffer_;
    DecodedFile::ReadingLimit limit_;
    qint64 offset_ = -1;
    size_t length_ = 0;
};

std::vector<FindInFilesSupport::NamePattern> compiled(const QStringList &globs)
{
    std::vector<FindInFilesSupport::NamePattern> out;
    for (const QString &glob : globs)
        if (auto regex = FindInFiles::globToRegex(glob))
            out.emplace_back(glob, std::move(*regex));
    return out;
}

bool anyMatches(std::vector<FindInFilesSupport::NamePattern> &patterns, std::string_view name)
{
    for (auto &pattern : patterns)
        if (pattern.matches(name))
            return true;
    return false;
}

}

void FindInFiles::startWalk(const QStringList &roots, const Regex &regex)
{
    resultsRoots_ = roots;
    Walk walk;
    walk.run = currentRun_;
    walk.model = this;
    walk.roots = roots;
    walk.pattern = regex.pattern();
    walk.caseSensitive = regex.caseSensitive();
    walk.source = regex.source();
    const SearchQuery &query = *resultsQuery_;
    if (!query.useRegex && !query.query.contains(u'\n') && !query.query.contains(u'\r')) {
        const QByteArray latin = query.query.toLatin1();
        if (QString::fromLatin1(latin) == query.query && std::all_of(latin.begin(), latin.end(), [](char c) { return c > 0; }))
            walk.literal = latin;
    }
    walk.staysInLines = FindInFilesStream::staysInLines(query);
    walk.include = listPieces(include_);
    walk.exclude = listPieces(exclude_);
    walk.hidden = preferences_.showHiddenFiles();
    for (const auto &document : workspace_.documents())
        if (const auto path = document->fileURL())
            walk.openTexts.try_emplace(PathBytes::toBytes(*path).toStdString(), document->storage().snapshot());
    walk.codec = TextCodec::Settings::from(preferences_);
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    walk.cancelled = cancelled_;
    walk.readers = readers_;
    walk.limit = SafeFile::documentLimit();
    walk.wholeUpTo = ReadSizes::current().searchWholeUpTo;
    FindInFilesSupport::searchPool().async(std::move(walk));
}

namespace {

// A file the walk hands to a reader: opened by the walk (relative to its folder, so a folder
// swapped for a link meanwhile is not followed), or an open document's text.
struct Job {
    std::string path;
    size_t prefix = 0; // where the path below its root begins
    QString shownRoot;
    int fd = -1;
    std::optional<TextSnapshot> open;
};

// What the readers found in a run of files, kept in walk order.
struct Found {
    QList<FileMatches> files;
    qint64 examined = 0, skipped = 0, tooLarge = 0, binary = 0;
    bool done = false;
};

// What the runs delivered so far add up to.
struct Counts {
    qint64 examined = 0, skipped = 0, tooLarge = 0, binary = 0;
};

// Runs of files between the walk and the readers. The walk waits while too many files are
// open and not yet read; results come back in the order the walk met the files.
class Pipeline
{
public:
    static constexpr size_t runLength = 16;
    static constexpr size_t maxQueuedRuns = 8;

    void push(std::vector<Job> run)
    {
        std::unique_lock lock(mutex_);
        space_.wait(lock, [&] { return queue_.size() < maxQueuedRuns; });
        queue_.emplace_back(delivered_ + found_.size(), std::move(run));
        found_.emplace_back();
        work_.notify_one();
    }
    // A run the walk read itself.
    void pushRead(Found found)
    {
        std::lock_guard lock(mutex_);
        found.done = true;
        found_.push_back(std::move(found));
    }
    // The next run to read, or none once the walk ended and the queue is empty.
    std::optional<std::pair<size_t, std::vector<Job>>> pop()
    {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] { return !queue_.empty() || closed_; });
        if (queue_.empty())
            return std::nullopt;
        auto run = std::move(queue_.front());
        queue_.pop_front();
        space_.notify_one();
        return run;
    }
    void finish(size_t index, Found found)
    {
        std::lock_guard lock(mutex_);
        found.done = true;
        found_[index - delivered_] = std::move(found);
        finished_.notify_all();
    }
    void close()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        work_.notify_all();
    }
    // Moves the results of the runs read so far, in order, into `batch`; with `all`, waits for
    // every run pushed.
    void collect(QList<FileMatches> &batch, Counts &counts, bool all)
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (all)
                finished_.wait(lock, [&] { return found_.empty() || found_.front().done; });
            if (found_.empty() || !found_.front().done)
                return;
            Found &front = found_.front();
            batch.append(std::move(front.files));
            counts.examined += front.examined;
            counts.skipped += front.skipped;
            counts.tooLarge += front.tooLarge;
            counts.binary += front.binary;
            found_.pop_front();
            ++delivered_;
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable work_, space_, finished_;
    std::deque<std::pair<size_t, std::vector<Job>>> queue_;
    std::deque<Found> found_; // from run `delivered_` on
    size_t delivered_ = 0;
    bool closed_ = false;
};

int readerCount(int asked)
{
    if (asked > 0)
        return asked;
    return std::clamp(QThread::idealThreadCount() / 2, 1, FindInFiles::maxReaders);
}

}

// Reads and searches a run of files; on cancellation only closes what the walk opened.
struct FindInFiles::Reader {
    const Walk &walk;
    RegexMatcher matcher;
    std::vector<char> buffer;
    std::vector<char> slice;

    Reader(const Walk &walk, const Regex &regex) : walk(walk), matcher(regex) {}

    Found read(std::vector<Job> &run)
    {
        Found found;
        for (Job &job : run) {
            if (walk.cancelled->load(std::memory_order_relaxed)) {
                if (job.fd >= 0)
                    ::close(job.fd);
                continue;
            }
            QString decoded;
            QStringView text;
            std::unique_lock<std::mutex> large;
            // A large file's bytes and text go as soon as it is searched.
            const auto letGo = qScopeGuard([&] {
                if (large.owns_lock()) {
                    std::vector<char>().swap(buffer);
                    decoded = QString();
                }
            });
            // An open document is searched in its text as edited, whatever its file holds (where
            // its pieces lie when it is long).
            if (!job.open) {
                struct stat st;
                std::optional<FileWalk::Known> known;
                if (::fstat(job.fd, &st) == 0 && S_ISREG(st.st_mode)) {
                    known = FileWalk::Known{true, qint64(st.st_size)};
                    // Weighed as the open weighs it: on the text it makes, so UTF-16 (two bytes a
                    // unit) may take up to twice the bytes; the reading decides past `limit`.
                    if (st.st_size > DecodedFile::byteLimit(walk.limit)) {
                        ::close(job.fd);
                        ++found.tooLarge;
                        continue;
                    }
                    if (st.st_size > walk.wholeUpTo) {
                        // Past the limit only UTF-16 opens, which is never plain ASCII.
                        const Streamed streamed = walk.literal && st.st_size <= walk.limit
                                                      ? streamAbsent(job.fd, *walk.literal, walk.caseSensitive, slice, walk.limit)
                                                      : Streamed::readWhole;
                        if (streamed != Streamed::readWhole) {
                            ::close(job.fd);
                            found.tooLarge += streamed == Streamed::tooLarge ? 1 : 0; // grew past the limit
                            found.examined += streamed == Streamed::absent ? 1 : 0;
                            continue;
                        }
                        if (walk.staysInLines) {
                            // Decoded and searched a run of lines at a time: neither the bytes nor
                            // the text are ever whole in memory.
                            OpenedBytes source(job.fd, st.st_size, slice, walk.limit);
                            FindInFilesStream::Result result = FindInFilesStream::search(
                                source, walk.codec, matcher, maxMatchesPerFile, walk.cancelled.get());
                            ::close(job.fd);
                            found.tooLarge += source.tooLarge ? 1 : 0;
                            if (source.failed || source.tooLarge)
                                continue;
                            if (result.binary)
                                ++found.binary;
                            else
                                record(found, job, std::move(result.matches), result.timedOut, result.beyond);
                            continue;
                        }
                        large = std::unique_lock(*walk.largeFile);
                        // Decoded from its pieces, so that its bytes are never whole beside its
                        // text and a reading the open would refuse ends at once.
                        OpenedBytes source(job.fd, st.st_size, slice, walk.limit);
                        DecodedText file = decodeSource(source, std::nullopt, walk.codec, DecodeFor::textOnly);
                        ::close(job.fd);
                        found.tooLarge += source.tooLarge ? 1 : 0;
                        if (source.failed || source.tooLarge)
                            continue;
                        if (file.looksBinary) {
                            ++found.binary;
                            continue;
                        }
                        decoded = std::move(file.text);
                    }
                }
                if (!large.owns_lock()) {
                    QByteArrayView bytes;
                    const FileWalk::ReadStatus read =
                        FileWalk::readOpened(job.fd, DecodedFile::byteLimit(walk.limit), buffer, &bytes, known);
                    if (read == FileWalk::ReadStatus::tooLarge)
                        ++found.tooLarge; // grew past the limit while it was read
                    if (read != FileWalk::ReadStatus::ok)
                        continue;
                    if (walk.literal && bytes.size() <= walk.limit
                        && ByteSearch::absentFromPlainAscii(bytes, *walk.literal, walk.caseSensitive)) {
                        // Plain ASCII (so not binary) without the literal: the decoded search
                        // would find nothing.
                        ++found.examined;
                        continue;
                    }
                    // Read as the editor would open it, or passed over as it would ask about it
                    // or refuse it.
                    std::optional<DecodedText> file =
                        DecodedFile::decodeBytes(bytes, walk.codec, walk.limit, DecodeFor::textOnly);
                    if (!file) {
                        ++found.tooLarge;
                        continue;
                    }
                    if (file->looksBinary) {
                        ++found.binary;
                        continue;
                    }
                    decoded = std::move(file->text);
                }
                text = decoded;
            }
            bool timedOut = false;
            Beyond beyond;
            QList<LineMatch> matches = job.open ? search(*job.open, matcher, maxMatchesPerFile, &timedOut, flatCopyLimit, &beyond)
                                                : search(text, matcher, maxMatchesPerFile, &timedOut, &beyond);
            record(found, job, std::move(matches), timedOut, beyond);
        }
        return found;
    }

    static void record(Found &found, const Job &job, QList<LineMatch> matches, bool timedOut, Beyond beyond)
    {
        if (timedOut) {
            ++found.skipped;
            return;
        }
        ++found.examined;
        if (!matches.isEmpty()) {
            // The path keeps the name's bytes, so that opening or replacing reaches this file.
            const QString relative = PathBytes::fromBytes(std::string_view(job.path).substr(job.prefix));
            found.files.push_back({FindInFilesSupport::freshID(), PathBytes::fromBytes(job.path), std::nullopt,
                                   job.shownRoot + QLatin1Char('/') + relative, std::move(matches), beyond.count,
                                   beyond.stopped});
        }
    }
};

void FindInFiles::Walk::operator()()
{
    const auto regex = Regex::compile(pattern, caseSensitive, source);
    if (!regex)
        return;
    auto includes = compiled(include);
    auto excludes = compiled(exclude);

    // Reading, decoding and searching run on readers of their own while the walk goes on; with
    // one reader the walk reads too.
    Pipeline pipeline;
    const int count = readerCount(readers);
    std::vector<std::thread> threads;
    std::optional<Reader> inlineReader;
    if (count > 1) {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([this, &pipeline, &regex] {
                pthread_setname_np(pthread_self(), "zudezar.read");
                Reader reader(*this, *regex);
                while (auto run = pipeline.pop())
                    pipeline.finish(run->first, reader.read(run->second));
            });
    } else {
        inlineReader.emplace(*this, *regex);
    }
    QElapsedTimer sinceDelivery;
    sinceDelivery.start();
    QList<FileMatches> batch;
    Counts counts;
    std::vector<Job> pending;
    const auto pushRun = [&] {
        if (pending.empty())
            return;
        if (inlineReader)
            pipeline.pushRead(inlineReader->read(pending));
        else
            pipeline.push(std::move(pending));
        pending = {};
    };
    const auto deliver = [&] {
        MainQueue::async([model = model, run = this->run, batch = std::move(batch)]() mutable {
            if (model)
                model->deliver(run, std::move(batch));
        });
        batch = {};
        sinceDelivery.restart();
    };
    const auto maybeDeliver = [&] {
        if (sinceDelivery.elapsed() <= deliveryIntervalMs)
            return;
        pipeline.collect(batch, counts, false);
        if (!batch.isEmpty())
            deliver();
    };
    const auto stopReaders = [&] {
        pipeline.close();
        for (std::thread &thread : threads)
            thread.join();
    };

    FileWalk::Options options;
    options.hidden = hidden;
    options.cancelled = cancelled.get();
    // What the filters leave out is counted for the summary (by the walk alone, on this thread).
    LeftOut leftOut;
    options.skipFolder = [&](std::string_view name) {
        const bool skip = anyMatches(excludes, name);
        leftOut.excludedFolders += skip ? 1 : 0;
        return skip;
    };
    // The same walk asked whether it meets a linked file: nothing counted.
    FileWalk::Options reachOptions = options;
    reachOptions.skipFolder = [&](std::string_view name) { return anyMatches(excludes, name); };
    const auto searched = [&](std::string_view name) {
        return !anyMatches(excludes, name) && (includes.empty() || anyMatches(includes, name));
    };
    const auto countLeftOut = [&](std::string_view name) {
        if (anyMatches(excludes, name))
            ++leftOut.excludedFiles;
        else
            ++leftOut.notIncluded;
    };

    std::vector<std::string> tops;
    for (const QString &root : roots) {
        tops.push_back(PathBytes::toBytes(root).toStdString());
        while (tops.back().size() > 1 && tops.back().back() == '/')
            tops.back().pop_back();
    }
    // A link to a file is searched only when it leads to a regular file inside the searched
    // folders that the walk does not meet by its own path, and once: a link out of them is
    // passed over like a link to a folder (replacing would write outside them), and a file met
    // anyway would be searched and replaced twice. Judged by the file the link opened.
    const std::vector<std::string> inside = FileWalk::realRoots(tops);
    std::set<std::string> linkedTargets;
    const auto openLinked = [&](const FileWalk::Entry &entry) {
        FileWalk::ReadStatus status;
        const int fd = FileWalk::open(entry, &status);
        if (fd < 0)
            return -1;
        struct stat st;
        const std::optional<std::string> target =
            ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? FileWalk::realPath(fd) : std::nullopt;
        const std::optional<std::string_view> relative = target ? FileWalk::below(*target, inside) : std::nullopt;
        const bool met = relative && searched(relative->substr(relative->rfind('/') + 1)) && FileWalk::reaches(*relative, reachOptions);
        if (!relative || met || !linkedTargets.insert(*target).second) {
            ::close(fd);
            return -1;
        }
        return fd;
    };

    for (qsizetype r = 0; r < roots.size(); ++r) {
        const std::string &top = tops[size_t(r)];
        const size_t prefix = top == "/" ? 1 : top.size() + 1;
        const QString shownRoot = QFileInfo(roots[r]).fileName();
        const bool whole = FileWalk::walk(top, options, [&](const FileWalk::Entry &entry) {
            if (!searched(entry.name)) {
                countLeftOut(entry.name);
                return true;
            }
            int linked = -1;
            if (entry.type == DT_LNK && (linked = openLinked(entry)) < 0)
                return true;
            Job job{entry.path, prefix, shownRoot, linked, std::nullopt};
            if (const auto it = openTexts.find(entry.path); it != openTexts.end()) {
                // Searched in its text, whatever the size of its file.
                if (job.fd >= 0)
                    ::close(std::exchange(job.fd, -1));
                job.open = it->second;
            } else if (job.fd < 0) {
                FileWalk::ReadStatus status;
                job.fd = FileWalk::open(entry, &status);
                if (job.fd < 0)
                    return true;
            }
            pending.push_back(std::move(job));
            if (pending.size() >= Pipeline::runLength)
                pushRun();
            maybeDeliver();
            return true;
        });
        if (!whole) {
            // Cancelled: what is open is closed, nothing more is delivered.
            for (const Job &job : pending)
                if (job.fd >= 0)
                    ::close(job.fd);
            stopReaders();
            return;
        }
    }
    pushRun();
    // The readers' last runs: a few dozen files at most.
    pipeline.collect(batch, counts, true);
    stopReaders();
    // The open documents' texts go before the result lands: a document closed as it lands
    // must not keep its text, or the history files it lies in, until this task ends.
    openTexts.clear();
    MainQueue::async([model = model, run = run, batch = std::move(batch), counts, leftOut]() mutable {
        if (model)
            model->finishWalk(run, std::move(batch), counts.examined, counts.skipped, counts.tooLarge, counts.binary, leftOut);
    });
}
