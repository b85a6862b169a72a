// The document's local file: the bytes to save, the safe write, the watcher and the reload.
#include "Editor/EditorDocument.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include <QDir>
#include <QFileInfo>

#include "Editor/DecodedFile.h"
#include "Editor/DocumentJob.h"
#include "Editor/EncodedStream.h"
#include "Editor/SaveOnWorker.h"
#include "Editor/TrimBeforeSave.h"
#include "Platform/DirectoryWatcher.h"
#include "Platform/FileOperations.h"
#include "Platform/Localization.h"
#include "Platform/PathBytes.h"
#include "Platform/SerialQueue.h"
#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"

namespace {

constexpr unsigned watchedKinds = InotifyWatcher::written | InotifyWatcher::attributesChanged
    | InotifyWatcher::deleted | InotifyWatcher::renamed;
constexpr unsigned movedKinds = InotifyWatcher::deleted | InotifyWatcher::renamed | InotifyWatcher::gone;
constexpr int rearmDelayMs = 300;

[[noreturn]] void throwErrno(int error, const QByteArray &path)
{
    throw std::system_error(error, std::generic_category(), path.toStdString());
}

// Writes the bytes over the file `destination` finally names, keeping what the file is (the
// shared safe writer), a slice at a time; throws as writeLocal() documents.
SafeFile::Stamp writeAtomically(const QString &destination, const SafeFile::PieceSource &pieces,
                                const std::optional<SafeFile::Stamp> &expected, const QString &copies)
{
    const QString folder = copies.isEmpty() ? EditorDocument::inPlaceCopiesFolder() : copies;
    // Copies kept elsewhere are still recorded where the next start looks.
    const SafeFile::Replaced written =
        SafeFile::replaceContents(destination, pieces, {expected, folder, {}, EditorDocument::inPlaceCopiesFolder()});
    if (folder != EditorDocument::inPlaceCopiesFolder())
        (void)::rmdir(PathBytes::toBytes(folder).constData()); // once empty: a copy left by a failure stays
    if (written.notRegular)
        throw EditorDocument::NotRegularFile(written.target);
    if (written.changed)
        throw EditorDocument::ChangedOnDisk(written.target, written.keptAside);
    if (written.oldContentNotKept)
        throw EditorDocument::OldContentNotKept(written.error, folder);
    if (written.error)
        throwErrno(written.error, PathBytes::toBytes(written.target));
    return written.stamp;
}

// Whether the file now at the path differs from the baseline.
bool movedFrom(const std::optional<SafeFile::Stamp> &baseline, const SafeFile::Stamp &now)
{
    return !baseline || !SafeFile::sameVersion(*baseline, now);
}

}

QString EditorDocument::inPlaceCopiesFolder()
{
    return AppPaths::originals();
}

std::optional<EditorDocument::FileDate> EditorDocument::modificationDate(const QString &path)
{
    if (const auto stamp = SafeFile::stampOf(path))
        return stamp->modified;
    return std::nullopt;
}

std::optional<EditorDocument::FileDate> EditorDocument::fileModificationDate() const
{
    if (fileStamp_)
        return fileStamp_->modified;
    return std::nullopt;
}

void EditorDocument::setFileModificationDate(const std::optional<FileDate> &date)
{
    if (!date) {
        fileStamp_.reset();
        return;
    }
    const std::optional<QString> path = origin_.localPath();
    const std::optional<SafeFile::Stamp> now = path ? SafeFile::stampOf(*path) : std::nullopt;
    if (now && now->modified == *date)
        fileStamp_ = now;
    else
        fileStamp_ = SafeFile::Stamp{-1, *date, 0, 0};
}

void EditorDocument::ignoreExternalChange()
{
    setExternalChange(false);
    acceptFileOnDisk();
}

void EditorDocument::acceptFileOnDisk()
{
    if (const std::optional<QString> path = origin_.localPath())
        fileStamp_ = SafeFile::stampOf(*path);
}

bool EditorDocument::fileChangedElsewhere() const
{
    const std::optional<QString> path = origin_.localPath();
    if (!path || writingLocal_ > 0)
        return false;
    if (externalChange_ || quietReload_.isPending() || workerReload_)
        return true;
    if (!fileStamp_)
        return false; // no baseline (no file when it was last looked at): nothing to tell by
    const std::optional<SafeFile::Stamp> now = SafeFile::stampOf(*path);
    return now && movedFrom(fileStamp_, *now);
}

TextSnapshot EditorDocument::textForSaving()
{
    const Preferences &prefs = Preferences::shared();
    TextSnapshot text = storage_.snapshot();
    if (prefs.trimTrailingOnSave()) {
        TrimBeforeSave::trim(*this);
        text = storage_.snapshot();
    }
    if (prefs.finalNewlineOnSave() && !text.isEmpty() && text.at(text.length() - 1) != QLatin1Char('\n')) {
        const QString newline(QLatin1Char('\n'));
        text = text.replaced(TextRange(text.length(), 0), TextSnapshot(newline));
        DocumentTextView *view = lastTextView_;
        const TextRange end(storage_.length(), 0);
        if (view && view->textStorage() == &storage_ && view->shouldChangeText(end, newline)) {
            storage_.replace(end, newline);
            view->didChangeText();
        }
    }
    // What is typed from here on is a step of its own, even while the write runs: undo comes
    // back to the text written, never past it in one step.
    undo_.sealLastStep();
    return text;
}

QByteArray EditorDocument::encodedData(bool allowLossy)
{
    EncodedStream stream(textForSaving(), encoding_, lineEnding_, allowLossy);
    QByteArray bytes;
    for (QByteArray slice; !(slice = stream.read(std::numeric_limits<qsizetype>::max())).isEmpty();)
        bytes += slice;
    return bytes;
}

EditorDocument::TextToSave EditorDocument::textToSave()
{
    TextToSave save{textForSaving(), encoding_, lineEnding_, savePoint()};
    EncodedStream::check(save.text, save.encoding, save.lineEnding);
    return save;
}

void EditorDocument::writeLocal(const QString &path, bool allowLossy)
{
    const LocalWrite write = beginLocalWrite(path, allowLossy);
    SafeFile::Stamp written;
    try {
        written = write.write();
    } catch (...) {
        endLocalWrite(write, std::nullopt);
        throw;
    }
    endLocalWrite(write, written);
}

QString EditorDocument::oldContentBeside(const QString &path)
{
    return QFileInfo(path).absolutePath() + QStringLiteral("/.zudezar-original");
}

EditorDocument::LocalWrite EditorDocument::beginLocalWrite(const QString &path, bool allowLossy)
{
    // Read in order: the edits saving asks for come first.
    LocalWrite write{path, textForSaving(), encoding_, lineEnding_, allowLossy, changeCount_, savePoint(), std::nullopt, {}};
    if (std::exchange(oldContentBeside_, false))
        write.copiesFolder = oldContentBeside(path);
    // Whatever another program writes from here on is not to be written over unasked.
    if (origin_.localPath() == path)
        write.expected = fileStamp_;
    // Our own write is no change made elsewhere: the watcher rests until it ends.
    stopWatching();
    ++writingLocal_;
    return write;
}

SafeFile::Stamp EditorDocument::LocalWrite::write(const std::function<bool()> &goOn) const
{
    // Encoded from the text's pieces a few slices at a time as the file takes them: no flat
    // copy of the text, and never all of its bytes at once.
    EncodedStream stream(text, encoding, lineEnding, allowLossy);
    if (!goOn)
        return writeAtomically(path, stream.pieces(), expected, copiesFolder);
    return writeAtomically(path, [&stream, &goOn](QByteArray &bytes) {
        if (!goOn())
            throw Stopped();
        bytes = stream.read(std::numeric_limits<qsizetype>::max());
        return !bytes.isEmpty();
    }, expected, copiesFolder);
}

void EditorDocument::endLocalWrite(const LocalWrite &write, const std::optional<SafeFile::Stamp> &written)
{
    writingLocal_ = std::max(0, writingLocal_ - 1);
    if (!written) {
        // The file is compared with the version known before the write: a change another
        // program made meanwhile is told, not taken as the baseline.
        if (const std::optional<SafeFile::Stamp> known = fileStamp_; known && origin_.localPath())
            startWatching(*known);
        else
            startWatching();
        return;
    }
    setOrigin(DocOrigin::local(write.path));
    // Typed meanwhile: saved up to the text that was written.
    markSaved(write.savedAt);
    setExternalChange(false);
    startWatching(*written);
}

void EditorDocument::stopWatching()
{
    // A write replaces the file and a closed document takes nothing more from it.
    dropWorkerReload();
    unwatch();
}

void EditorDocument::unwatch()
{
    if (watchId_ >= 0)
        InotifyWatcher::shared().removeWatch(watchId_);
    watchId_ = -1;
    if (folderWatchId_ >= 0)
        InotifyWatcher::shared().removeWatch(folderWatchId_);
    folderWatchId_ = -1;
    pendingWatchKinds_ = 0;
    quietReload_.cancel();
}

void EditorDocument::startWatching(const SafeFile::Stamp &read)
{
    startWatching();
    if (!origin_.isLocal())
        return;
    const std::optional<SafeFile::Stamp> now = fileStamp_;
    fileStamp_ = read;
    // Written to between the read and the watch: the watch saw nothing of it.
    if (now && movedFrom(fileStamp_, *now)) {
        QPointer<EditorDocument> self(this);
        MainQueue::async([self] {
            if (self)
                self->checkExternalChange();
        });
    }
}

void EditorDocument::startWatching()
{
    unwatch();
    const std::optional<QString> path = origin_.localPath();
    if (!path)
        return;
    fileStamp_ = SafeFile::stampOf(*path);
    QPointer<EditorDocument> self(this);
    watchId_ = InotifyWatcher::shared().addWatch(*path, watchedKinds, [self](const InotifyWatcher::Event &event) {
        if (self && event.watchId == self->watchId_)
            self->onWatchEvent(event.kinds);
    });
    struct stat st;
    if (watchId_ >= 0 && ::stat(PathBytes::toBytes(*path).constData(), &st) == 0) {
        watchedDevice_ = quint64(st.st_dev);
        watchedInode_ = quint64(st.st_ino);
    } else {
        watchedDevice_ = watchedInode_ = 0;
    }
    if (watchId_ < 0 && !FileOperations::exists(*path))
        watchForFile(*path);
}

void EditorDocument::watchForFile(const QString &path)
{
    // A checkout may have removed the folders on the way too: the nearest one left is watched
    // for the next entry on the way, and each one that appears moves the watch down.
    QString below = QDir::cleanPath(path);
    QString folder = QFileInfo(below).path();
    while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).path()) {
        below = folder;
        folder = QFileInfo(folder).path();
    }
    const QString entry = QFileInfo(below).fileName();
    QPointer<EditorDocument> self(this);
    constexpr unsigned kinds = InotifyWatcher::entryCreated | InotifyWatcher::entryMovedIn;
    folderWatchId_ = InotifyWatcher::shared().addWatch(folder, kinds, [self, entry](const InotifyWatcher::Event &event) {
        if (!self || event.watchId != self->folderWatchId_)
            return;
        if (event.kinds & InotifyWatcher::gone)
            self->folderWatchId_ = -1; // the folder went too: the watch starts again above it
        if (event.entryName == entry || (event.kinds & (InotifyWatcher::gone | InotifyWatcher::overflow)))
            self->lookAgainSoon();
    });
    // Made between the look and the watch: the watch saw nothing of it.
    if (folderWatchId_ >= 0 && FileOperations::exists(below))
        lookAgainSoon();
}

void EditorDocument::lookAgainSoon()
{
    // Whatever has the path in a moment (a new file saved over it, one being written, a folder
    // on the way, or nothing) is what gets compared and watched.
    rearm_.schedule(rearmDelayMs, [this] {
        if (writingLocal_ > 0)
            return; // its end watches again
        checkExternalChange();
        startWatching();
    });
}

void EditorDocument::noteFileGone()
{
    noteUnsavedChange();
    goneAtChange_ = changeCount_;
}

void EditorDocument::restoreFileGone()
{
    noteFileGone();
    startWatching();
    // No baseline: whatever stands at the path now appeared after the text was kept.
    fileStamp_.reset();
    checkExternalChange();
}

bool EditorDocument::fileHoldsText(const QString &path) const
{
    DecodedText decoded;
    const SafeFile::ReadResult file = SafeFile::readPieces(path, [&](SafeFile::Pieces &bytes) {
        decoded = DecodedFile::decodeKeeping(bytes, encoding_, TextCodec::Settings::current());
    }, DecodedFile::byteLimit(SafeFile::documentLimit()));
    if (!file.ok() || decoded.encoding.id != encoding_.id || decoded.lineEnding != lineEnding_)
        return false;
    // Compared where the pieces lie: a flat copy of a long text would double what it holds.
    const TextSnapshot text = storage_.snapshot();
    if (text.length() != decoded.text.size())
        return false;
    qsizetype at = 0;
    bool same = true;
    text.forEachChunk(TextRange(0, text.length()), [&](QStringView chunk) {
        same = chunk == QStringView(decoded.text).sliced(at, chunk.size());
        at += chunk.size();
        return same;
    });
    return same;
}

bool EditorDocument::pathNamesWatchedFile() const
{
    const std::optional<QString> path = origin_.localPath();
    struct stat st;
    return path && ::stat(PathBytes::toBytes(*path).constData(), &st) == 0 && quint64(st.st_dev) == watchedDevice_
        && quint64(st.st_ino) == watchedInode_;
}

void EditorDocument::onWatchEvent(unsigned kinds)
{
    if (kinds & InotifyWatcher::gone)
        watchId_ = -1; // the kernel ended the watch
    // The events of one read are taken together, as one set of pending events: a file
    // replaced by a rename reports its attribute change and its deletion in one go.
    const bool queued = pendingWatchKinds_ != 0;
    pendingWatchKinds_ |= kinds;
    if (queued)
        return;
    QPointer<EditorDocument> self(this);
    MainQueue::async([self] {
        if (self)
            self->handleWatchEvents();
    });
}

void EditorDocument::handleWatchEvents()
{
    const unsigned kinds = pendingWatchKinds_;
    pendingWatchKinds_ = 0;
    if (kinds == 0 || writingLocal_ > 0)
        return; // watching stopped meanwhile
    // The kernel reports the deletion of a file that another program still holds open only
    // as a change of its link count, and a full event queue loses events; the path may then
    // name another file or none.
    const bool unlinked = (kinds & (InotifyWatcher::attributesChanged | InotifyWatcher::overflow))
        && !pathNamesWatchedFile();
    if (!(kinds & movedKinds) && !unlinked && quietReload_.isPending()) {
        // Still being written: wait until it has been left alone.
        quietReload_.schedule(quietMs, quietReloadWork_);
        return;
    }
    if ((kinds & movedKinds) || unlinked) {
        lookAgainSoon();
        return;
    }
    checkExternalChange();
}

void EditorDocument::checkExternalChange()
{
    const std::optional<QString> path = origin_.localPath();
    // The end of a write takes the file as it then is for the baseline.
    if (!path || writingLocal_ > 0)
        return;
    // An edit made in this same turn has not raised isDirty yet; the text's id has moved.
    const bool unsaved = isDirty_ || !holdsSavedText();
    const std::optional<SafeFile::Stamp> now = SafeFile::stampOf(*path);
    if (!now) {
        // Gone: the text in memory is the only copy left, so it must be kept like unsaved
        // text (backed up, asked about at quit).
        if (!unsaved && !FileOperations::exists(*path))
            noteFileGone();
        return;
    }
    if (!movedFrom(fileStamp_, *now))
        return;
    // Back again, holding the text (a checkout back to the branch that has it).
    if (fileGoneUnedited() && fileHoldsText(*path)) {
        markSaved();
        fileStamp_ = now;
        setExternalChange(false);
        return;
    }
    // The user's reload under way takes the file as its read finds it, and looks again then.
    if (workerReload_ && workerReloadAsked_)
        return;
    if (unsaved || !Preferences::shared().reloadChangedFiles()) {
        setExternalChange(true);
        return;
    }
    if (now->size >= DecodedFile::readAheadBytes) {
        // A read of this very file under way (the watcher's or the user's) is left to land.
        if (workerReload_ != now)
            reloadOnWorker(*path, *now);
        return;
    }
    // What cannot be read now (too large, no longer a regular file) is shown as changed,
    // so that the user sees it; a file still being written is read once it is left alone.
    const std::optional<SafeFile::ReadStatus> status = reload(std::nullopt, false);
    if (status && *status != SafeFile::ReadStatus::ok && *status != SafeFile::ReadStatus::changing)
        setExternalChange(true);
}

void EditorDocument::scheduleQuietReload(const std::optional<TextEncodingOption> &encoding, bool asked)
{
    QPointer<EditorDocument> self(this);
    quietReloadWork_ = [self, encoding, asked] {
        if (!self)
            return;
        // A reload the user asked for happens; one the watcher started is decided again.
        if (asked)
            self->reloadFromDisk(encoding);
        else
            self->checkExternalChange();
    };
    quietReload_.schedule(quietMs, quietReloadWork_);
}

std::optional<SafeFile::ReadStatus> EditorDocument::reloadFromDisk(const std::optional<TextEncodingOption> &encoding,
                                                                   ReloadDone done)
{
    // A write under way would otherwise land over the text read back, as saved.
    SaveOnWorker::finish(*this);
    return reload(encoding, true, std::move(done));
}

std::optional<SafeFile::ReadStatus> EditorDocument::reload(const std::optional<TextEncodingOption> &encoding,
                                                           bool asked, ReloadDone done)
{
    const auto answer = [&done](SafeFile::ReadStatus status) {
        if (done)
            done(status);
        return status;
    };
    const std::optional<QString> path = origin_.localPath();
    if (!path)
        return answer(SafeFile::ReadStatus::missing);
    quietReload_.cancel();
    dropWorkerReload();
    // A large file would hold the window while it is read and decoded; one past what a text within
    // the limit may take is refused at once.
    if (const std::optional<SafeFile::Stamp> now = SafeFile::stampOf(*path);
        now && now->size >= DecodedFile::readAheadBytes && now->size <= DecodedFile::byteLimit(SafeFile::documentLimit())) {
        reloadOnWorker(*path, *now, encoding, asked, std::move(done));
        return std::nullopt;
    }
    // Read once, without retries: a file being written is tried again a little later.
    const TextCodec::Settings settings = TextCodec::Settings::current();
    DecodedText decoded;
    const SafeFile::ReadResult file = SafeFile::readPieces(*path, [&](SafeFile::Pieces &bytes) {
        decoded = encoding ? DecodedFile::decode(bytes, encoding, settings)
                           : DecodedFile::decodeKeeping(bytes, encoding_, settings);
    }, DecodedFile::byteLimit(SafeFile::documentLimit()));
    if (file.status == SafeFile::ReadStatus::changing) {
        scheduleQuietReload(encoding, asked);
        return answer(file.status);
    }
    if (!file.ok())
        return answer(file.status);
    takeReloaded(decoded, file.stamp);
    return answer(SafeFile::ReadStatus::ok);
}

void EditorDocument::reloadOnWorker(const QString &path, const SafeFile::Stamp &seen,
                                    const std::optional<TextEncodingOption> &encoding, bool asked, ReloadDone done)
{
    quietReload_.cancel();
    dropWorkerReload();
    workerReload_ = seen;
    workerReloadEncoding_ = encoding;
    workerReloadAsked_ = asked;
    workerReloadDone_ = std::move(done);
    // As a long job that replaces the whole text does: its colours go now and the text is
    // written to the history's file while the file is read, so that neither stays beside the
    // text read when it lands (the step then takes the copy written, and the old text goes).
    if (storage_.length() >= DocumentJob::plainWhileReplacedUnits && !highlighter_->isScanning() && !highlighter_->isScanOwed()) {
        highlighter_->noteTextChanged();
        workerReloadPlainVersion_ = highlighter_->textVersion();
    }
    storage_.stowAhead();
    const quint64 generation = workerReloads_;
    const qint64 changeCount = changeCount_;
    QPointer<EditorDocument> self(this);
    DecodedFile::openQueue().async([self, generation, path, changeCount, encoding, own = encoding_,
                                    settings = TextCodec::Settings::current()] {
        auto decoded = std::make_shared<DecodedText>();
        auto file = std::make_shared<SafeFile::ReadResult>(SafeFile::readPieces(path, [&](SafeFile::Pieces &bytes) {
            *decoded = encoding ? DecodedFile::decode(bytes, encoding, settings)
                                : DecodedFile::decodeKeeping(bytes, own, settings);
        }, DecodedFile::byteLimit(SafeFile::documentLimit())));
        // Its line index comes along: built on the main thread as the text lands, it would hold
        // the window a few tenths of a second for 200 MB.
        std::shared_ptr<LineIndex> lines = file->ok() ? linesOf(decoded->text) : nullptr;
        MainQueue::async([self, generation, path, changeCount, decoded, file, lines] {
            if (self)
                self->landWorkerReload(generation, path, changeCount, *decoded, *file, lines);
        });
    });
}

void EditorDocument::dropWorkerReload()
{
    const bool underWay = workerReload_.has_value();
    workerReload_.reset();
    workerReloadEncoding_.reset();
    workerReloadAsked_ = false;
    workerReloadDone_ = nullptr;
    ++workerReloads_;
    const qint64 plainVersion = std::exchange(workerReloadPlainVersion_, -1);
    if (underWay)
        endWorkerReloadAside(plainVersion);
}

void EditorDocument::endWorkerReloadAside(qint64 plainVersion)
{
    if (plainVersion >= 0 && highlighter_->textVersion() == plainVersion)
        highlighter_->invalidate();
    storage_.dropStowAhead();
}

void EditorDocument::landWorkerReload(quint64 generation, const QString &path, qint64 changeCount,
                                      DecodedText &decoded, const SafeFile::ReadResult &file,
                                      const std::shared_ptr<LineIndex> &lines)
{
    if (generation != workerReloads_ || !workerReload_ || origin_.localPath() != path)
        return; // dropped, or another reload is under way
    const std::optional<TextEncodingOption> encoding = std::move(workerReloadEncoding_);
    const bool asked = workerReloadAsked_;
    const ReloadDone done = std::move(workerReloadDone_);
    // What the read set aside comes back once its text has landed or will not (the landing's own
    // step takes the copy written ahead), before anything that may start another read.
    const qint64 plainVersion = std::exchange(workerReloadPlainVersion_, -1);
    workerReload_.reset();
    dropWorkerReload();
    // Edited since the read began: the edit stays, and the change on disk is told. The
    // watcher's reload also waits for a clean document; the user's replaces unsaved text, as
    // asked, but not what was typed after asking.
    const auto answer = [this, &done, plainVersion](std::optional<SafeFile::ReadStatus> status) {
        endWorkerReloadAside(plainVersion);
        if (done)
            done(status);
    };
    if (changeCount_ != changeCount || (!asked && (isDirty_ || changeCount_ != savedChangeCount_))) {
        setExternalChange(true);
        answer(std::nullopt);
        return;
    }
    if (file.status == SafeFile::ReadStatus::changing) {
        endWorkerReloadAside(plainVersion);
        scheduleQuietReload(encoding, asked);
        if (done)
            done(file.status);
        return;
    }
    if (!file.ok()) {
        // The user is told by the answer; the watcher's shows the file as changed.
        if (!asked)
            setExternalChange(true);
        answer(file.status);
        return;
    }
    editWithLines(decoded.text, lines, [&] { takeReloaded(decoded, file.stamp); });
    endWorkerReloadAside(plainVersion);
    // A change after the read was not followed meanwhile.
    if (asked)
        checkExternalChange();
    if (done)
        done(SafeFile::ReadStatus::ok);
}

void EditorDocument::takeReloaded(DecodedText &decoded, const SafeFile::Stamp &stamp)
{
    QPointer<DocumentTextView> view = lastTextView_;
    std::optional<qint64> caret;
    if (view)
        caret = view->selectedRange().location;
    replaceAllPreservingUndo(decoded.text, L("Recargar"));
    setEncoding(decoded.encoding);
    setLineEnding(decoded.lineEnding);
    markSaved();
    fileStamp_ = stamp;
    setExternalChange(false);
    if (caret && view)
        view->setSelectedRange(TextRange(std::min(*caret, storage_.length()), 0));
}
