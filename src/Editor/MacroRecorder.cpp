#include "Editor/MacroRecorder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <mutex>

#include "Editor/MacroFile.h"
#include "Editor/MacroTarget.h"
#include "Platform/Beep.h"
#include "Platform/FileOperations.h"
#include "Platform/FileWrites.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/OwnFiles.h"
#include "Platform/ProblemReports.h"
#include "Platform/Published.h"
#include "Platform/SafeFile.h"
#include "Platform/WriteRetry.h"
#include "Settings/AppPaths.h"
#include "Text/UndoManager.h"

namespace {

// The system's reason for a failure, worded as the end of a sentence.
QString reason(int errnum, const QString &fallback)
{
    QString text = errnum ? FileOperations::errorText(errnum) : fallback;
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// Undo and redo are menu commands, never recorded; run inside a replay (from a file) they would
// tear its one undo step apart.
bool isUndoCommand(const QString &name) { return name == u"undo:" || name == u"redo:"; }

}

// One replay: recording suppressed and every edit in one undo step named "Macro".
struct MacroRecorder::Replay {
    Replay(MacroRecorder &recorder, MacroTarget &target)
        : recorder(recorder), target(target), undo(target.macroUndoManager())
    {
        recorder.replaying_ = true;
        target.macroReplayWillBegin();
        if (undo)
            undo->beginUndoGrouping();
    }
    ~Replay()
    {
        if (undo) {
            undo->setActionName(L("Macro"));
            undo->endUndoGrouping();
        }
        target.macroReplayDidEnd();
        recorder.replaying_ = false;
    }
    MacroRecorder &recorder;
    MacroTarget &target;
    QPointer<UndoManager> undo;
};

MacroRecorder &MacroRecorder::shared()
{
    // Kept for the whole run, like the other shared models.
    static MacroRecorder *recorder = new MacroRecorder(AppPaths::support() + QStringLiteral("/macros.json"));
    return *recorder;
}

// What the queued writes share with their recorder: the number of the last list asked for (an
// older one is not written: the file is to hold the newer, queued behind it) and the failures
// not yet told.
struct MacroRecorder::Writes {
    std::atomic<quint64> last{0};
    std::mutex mutex;
    QStringList failures;
    // The user was told of a failure that has not ended yet.
    std::atomic<bool> told{false};
};

namespace {
// What the writes of a recorder's file are tried again under (WriteRetry).
QString retryKey(const QString &path)
{
    return QStringLiteral("macros ") + path;
}
}

MacroRecorder::MacroRecorder(const QString &path, Reporter reporter, QObject *parent)
    : QObject(parent), path_(path), reporter_(std::move(reporter)), writes_(std::make_shared<Writes>())
{
    // What another recorder wrote to the file is in it before it is read.
    FileWrites::waitForWrites();
    load();
}

MacroRecorder::~MacroRecorder()
{
    waitForWrites();
    WriteRetry::forget(retryKey(path_));
}

void MacroRecorder::report(const QString &message)
{
    if (reporter_)
        reporter_(message);
    else
        ProblemReports::report(message);
}

void MacroRecorder::reportSettled(const QString &message)
{
    if (reporter_)
        reporter_(message);
    else
        ProblemReports::settled(message);
}

// ---- Published properties.

void MacroRecorder::setIsRecording(bool recording)
{
    if (assignIfChanged(isRecording_, recording))
        Q_EMIT isRecordingChanged();
}

void MacroRecorder::setCurrent(const QList<MacroStep> &steps)
{
    if (assignIfChanged(current_, steps))
        Q_EMIT currentChanged();
}

void MacroRecorder::setSaved(const QList<SavedMacro> &macros)
{
    if (!assignIfChanged(saved_, macros))
        return;
    persist();
    Q_EMIT savedChanged();
}

// ---- Recording.

void MacroRecorder::record(const MacroStep &step)
{
    if (!isRecording_ || replaying_)
        return;
    if (step.isInsert() && !current_.isEmpty() && current_.last().isInsert())
        current_.last().text += step.text;
    else
        current_.append(step);
    Q_EMIT currentChanged();
}

// ---- Replay.

bool MacroRecorder::runOnce(const QList<MacroStep> &steps, MacroTarget &target)
{
    for (const MacroStep &step : steps) {
        const quint64 refused = target.macroRefusedEdits();
        if (step.isInsert()) {
            if (step.text.isEmpty())
                continue;
            target.macroInsertText(step.text);
        } else {
            // A name read from a file reaches nothing but the view's own command table.
            if (isUndoCommand(step.text) || !target.macroKnowsCommand(step.text))
                continue;
            target.macroDoCommand(step.text);
        }
        if (target.macroRefusedEdits() != refused)
            return false; // the view said no (and beeped); every further pass would too
    }
    return true;
}

void MacroRecorder::play(const std::optional<QList<MacroStep>> &steps, MacroTarget &target, int times)
{
    const QList<MacroStep> list = steps.value_or(current_);
    if (list.isEmpty()) {
        Beep::play();
        return;
    }
    Replay replay(*this, target);
    for (int pass = 0; pass < std::max(times, 1); ++pass)
        if (!runOnce(list, target))
            break;
}

void MacroRecorder::playToEnd(const std::optional<QList<MacroStep>> &steps, MacroTarget &target)
{
    const QList<MacroStep> list = steps.value_or(current_);
    if (list.isEmpty()) {
        Beep::play();
        return;
    }
    Replay replay(*this, target);
    qint64 previous = -1;
    for (int pass = 0; pass < maxPassesToEnd; ++pass) {
        const qint64 location = target.macroSelectionStart();
        if (location >= target.macroTextLength() || location == previous)
            break;
        previous = location;
        if (!runOnce(list, target))
            break;
    }
}

// ---- The file.

namespace {

// A name beside `path` that nothing uses yet: "<name>.unreadable-<UTC time>[-n].json".
QString asideName(const QString &path, int attempt)
{
    const QFileInfo info(path);
    QString name = info.completeBaseName();
    if (name.isEmpty())
        name = info.fileName();
    QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    if (attempt > 0)
        stamp += u'-' + QString::number(attempt + 1);
    return info.absolutePath() + u'/' + name + QStringLiteral(".unreadable-") + stamp + QStringLiteral(".json");
}

// Renames the file at `path` to a new name beside it; the new path, or the reason it failed.
std::pair<QString, QString> renameAside(const QString &path)
{
    QString error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString target = asideName(path, attempt);
        if (FileOperations::exists(target))
            continue;
        if (FileOperations::move(path, target, &error))
            return {target, {}};
        if (!FileOperations::exists(target))
            break; // not a clash: the move itself failed
    }
    return {{}, error.isEmpty() ? FileOperations::errorText(EEXIST) : error};
}

// Writes `bytes` to a new file beside `path`; the new path, or the reason it failed.
std::pair<QString, QString> writeAside(const QString &path, const QByteArray &bytes)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QFile file(asideName(path, attempt));
        errno = 0;
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.error() == QFileDevice::OpenError && FileOperations::exists(file.fileName()))
                continue;
            return {{}, reason(errno, file.errorString())};
        }
        errno = 0;
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString why = reason(errno, file.errorString());
            file.remove();
            return {{}, why};
        }
        return {file.fileName(), {}};
    }
    return {{}, reason(EEXIST, {})};
}

}

void MacroRecorder::load()
{
    // Only a regular file within the limit: a pipe in its place would hang the launch, a huge
    // file hold it up.
    const SafeFile::ReadResult read = SafeFile::readSettled(path_, OwnFiles::maxConfigSize);
    if (read.status == SafeFile::ReadStatus::missing && !QFileInfo(path_).isSymLink())
        return;
    std::optional<MacroFile::Decoded> decoded;
    if (read.ok())
        decoded = MacroFile::decode(read.bytes);

    const auto setAsideFailed = [this](const QString &why) {
        writeBlocked_ = L("«%1» no se pudo leer ni apartar (%2)").arg(LiteralText::isolatedLine(path_), why);
        report(L("Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.").arg(LiteralText::isolatedLine(path_), why));
    };
    const auto setAside = [this](const QString &where) {
        report(L("Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».").arg(LiteralText::isolatedLine(where)));
    };

    if (!decoded) {
        // Unreadable, or no JSON array: keep it whole under another name before anything
        // writes a new file here.
        const auto [where, why] = renameAside(path_);
        if (where.isEmpty())
            setAsideFailed(why);
        else
            setAside(where);
        return;
    }
    if (decoded->rejectedCount > 0) {
        const auto [where, why] = writeAside(path_, decoded->rejected);
        if (where.isEmpty()) {
            saved_ = decoded->macros;
            setAsideFailed(why);
            return;
        }
        setAside(where);
    }
    saved_ = std::move(decoded->macros);
    // The file in the program's own form. It still holds every macro when this fails, so
    // there is nothing to tell yet; a later change reports its own failure.
    persist(false);
}

void MacroRecorder::persist(bool tellFailure)
{
    if (writeBlocked_) {
        if (tellFailure)
            report(L("No se pudieron guardar las macros: %1.").arg(*writeBlocked_));
        return;
    }
    const quint64 number = ++writes_->last;
    FileWrites::queue([writes = writes_, path = path_, bytes = MacroFile::encode(saved_), number, tellFailure,
                       self = QPointer<MacroRecorder>(this)] {
        if (number != writes->last.load())
            return;
        // A link at the name is replaced, never followed: the program's own file is its own.
        const int error = SafeFile::writeAtomically(path, bytes, 0600);
        const QString key = retryKey(path);
        if (!error) {
            if (WriteRetry::landed(key) && writes->told.exchange(false))
                MainQueue::async([self] {
                    if (self)
                        self->reportSettled(L("Las macros quedaron guardadas."));
                });
            return;
        }
        // Tried again on its own, with the list as it is then, until it lands; told once.
        WriteRetry::failed(key, error, [self] {
            if (self)
                self->persist(false);
        });
        if (!tellFailure || writes->told.exchange(true))
            return;
        {
            const std::lock_guard lock(writes->mutex);
            writes->failures << reason(error, {});
        }
        MainQueue::async([self] {
            if (self)
                self->tellFailures();
        });
    });
}

void MacroRecorder::waitForWrites()
{
    FileWrites::waitForWrites();
    tellFailures();
}

void MacroRecorder::tellFailures()
{
    QStringList failures;
    {
        const std::lock_guard lock(writes_->mutex);
        failures.swap(writes_->failures);
    }
    for (const QString &why : std::as_const(failures))
        report(L("No se pudieron guardar las macros: %1.").arg(why));
}
