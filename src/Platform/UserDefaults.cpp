#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include <cmath>
#include <limits>

#include "Platform/FileOperations.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/OwnFiles.h"
#include "Platform/ProblemReports.h"
#include "Platform/SafeFile.h"
#include "Platform/SerialQueue.h"
#include "Platform/WriteRetry.h"

// QSettings reads its file with a blocking open and all of it: a pipe in its place would hang
// the program for good, a huge one hold it up. So the file is read through SafeFile before
// QSettings sees it, and looked at again before every write; one that is not a regular file
// within OwnFiles::maxConfigSize, or cannot be read, is moved aside
// ("<name>.unreadable-<UTC time>.conf") and reported through ProblemReports. The store then
// starts from its defaults, or keeps the values it holds and writes them anew. When the file
// cannot be moved, the values stay in memory for the rest of the run.
namespace {

// Whether QSettings must not open the file: not a regular file within the limit, or (when read
// whole) not readable. A missing file is fine, and so is one another program is writing.
bool unusable(const QString &path, bool readWhole)
{
    if (readWhole) {
        const SafeFile::ReadStatus status = SafeFile::readSettled(path, OwnFiles::maxConfigSize).status;
        return status != SafeFile::ReadStatus::ok && status != SafeFile::ReadStatus::missing
            && status != SafeFile::ReadStatus::changing;
    }
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return !S_ISREG(st.st_mode) || st.st_size > OwnFiles::maxConfigSize;
}

// Moves an unusable file aside and reports it; false when it stays where it is.
bool setAside(const QString &path)
{
    const QFileInfo info(path);
    QString suffix = info.suffix();
    if (!suffix.isEmpty())
        suffix.prepend(u'.');
    const QString aside = OwnFiles::setAside(path, info.completeBaseName(), suffix);
    if (aside.isEmpty()) {
        ProblemReports::report(
            L("No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.").arg(LiteralText::isolatedLine(path)));
        return false;
    }
    ProblemReports::report(L("No se pudo leer la configuración; quedó guardada aparte en «%1».").arg(LiteralText::isolatedLine(aside)));
    return true;
}

// The file's QSettings lives on the settings queue's thread, which runs no event loop: the note
// QSettings posts itself after a change (to write a turn later) would never be delivered there,
// so it is taken back after each write.
std::unique_ptr<QSettings> writerOn(const QString &path)
{
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// What stopped QSettings from writing the file at `path`, which it does not tell: a file
// system without room or read-only, a folder this user may not write or that is gone.
int whyNotWritten(const QString &path)
{
    const QString folder = QFileInfo(path).path();
    struct statvfs fs;
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return errno == ENOENT ? ENOENT : EIO;
    if (fs.f_flag & ST_RDONLY)
        return EROFS;
    if (fs.f_bavail == 0 || fs.f_bfree == 0)
        return ENOSPC;
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return errno;
    return EIO;
}

// Writes what `settings` holds to its file; answers 0 or why it could not.
int writeNow(QSettings &settings)
{
    settings.sync();
    QCoreApplication::removePostedEvents(&settings, QEvent::UpdateRequest);
    return settings.status() == QSettings::AccessError ? whyNotWritten(settings.fileName()) : 0;
}

// What the writes of a store's file are tried again under (WriteRetry).
QString retryKey(const QString &path)
{
    return QStringLiteral("settings ") + path;
}

SerialQueue &settingsQueue()
{
    static SerialQueue queue(QStringLiteral("zudezar.settings"));
    return queue;
}

void onQueue(std::function<void()> task) { settingsQueue().async(std::move(task)); }

// Waiting only while writes are queued: a forked child (the tests' unprivileged runs) has the
// queue but not its thread.
void waitForWrites() { settingsQueue().drainIfBusy(); }

}

struct UserDefaults::Writer {
    std::unique_ptr<QSettings> settings;
    // A write failed and none has landed since: the next to land writes every value (settings
    // queue only).
    bool failing = false;
};

UserDefaults &UserDefaults::standard()
{
    static UserDefaults store(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                              + QStringLiteral("/ZudeZAR/ZudeZAR.conf"));
    return store;
}

UserDefaults::UserDefaults(const QString &filePath)
{
    // Made first, the queue outlives every store; what another store wrote to this file is in it.
    settingsQueue();
    waitForWrites();
    // No file name: a store in memory only.
    if (!unusable(filePath, true) || setAside(filePath)) {
        {
            const QSettings read(filePath, QSettings::IniFormat);
            for (const QString &key : read.allKeys())
                values_.insert(key, read.value(key));
        }
        path_ = filePath;
        writer_ = std::make_shared<Writer>();
        onQueue([writer = writer_, path = path_] {
            if (!unusable(path, false))
                writer->settings = writerOn(path);
        });
    }
}

UserDefaults::~UserDefaults()
{
    if (writer_)
        onQueue([writer = std::move(writer_)] { writer->settings.reset(); });
    waitForWrites();
    WriteRetry::forget(retryKey(path_));
}

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        registered_.insert(it.key(), it.value());
}

QVariant UserDefaults::object(const QString &key) const
{
    const auto stored = values_.constFind(key);
    return stored != values_.cend() ? *stored : registered_.value(key);
}

bool UserDefaults::hasStoredValue(const QString &key) const
{
    return values_.contains(key);
}

std::optional<QString> UserDefaults::string(const QString &key) const { return toText(object(key)); }
double UserDefaults::doubleValue(const QString &key) const { return toDouble(object(key)); }
qint64 UserDefaults::integer(const QString &key) const { return toInteger(object(key)); }
bool UserDefaults::boolValue(const QString &key) const { return toBool(object(key)); }

QStringList UserDefaults::stringList(const QString &key) const
{
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList();
    if (v.typeId() == QMetaType::QVariantList) {
        QStringList out;
        for (const QVariant &item : v.toList()) {
            if (item.typeId() != QMetaType::QString)
                return {};
            out << item.toString();
        }
        return out;
    }
    // The INI format stores a one-element list as plain text.
    if (v.typeId() == QMetaType::QString)
        return {v.toString()};
    return {};
}

// Before the file is written again: another program may have put something else in its place
// since it was read. The file is then made anew from the values, since QSettings forgets what
// it read once its file has gone. A stat: no wait on the disk's writes.
void UserDefaults::recheck()
{
    if (!writer_ || !unusable(path_, false))
        return;
    const bool onDisk = setAside(path_);
    std::shared_ptr<Writer> writer = writer_;
    if (!onDisk) {
        path_.clear();
        writer_.reset();
    }
    // Gone first: a second QSettings on the same file would share its state. It has nothing
    // unwritten (every change it took was written), so going writes nothing.
    onQueue([writer] { writer->settings.reset(); });
    if (onDisk)
        rewrite();
}

void UserDefaults::write(std::function<void(QSettings &)> change)
{
    if (!writer_)
        return;
    onQueue([writer = writer_, path = path_, change = std::move(change), again = tryAgain()] {
        // Something put in the file's place since the store looked (QSettings would hang on a
        // pipe) is left to the next look, which sets it aside and writes every value anew: the
        // change is not made here, so nothing is left unwritten in QSettings either.
        if (unusable(path, false))
            return;
        // A write that failed is tried again with every value, this change among them.
        if (writer->failing)
            return;
        // A disk refusing writes (tests) is asked before QSettings holds the change: it would
        // write it as it goes.
        if (const int refused = SafeFile::ownWriteFault(path))
            return settle(*writer, path, refused, again);
        if (!writer->settings)
            writer->settings = writerOn(path);
        change(*writer->settings);
        settle(*writer, path, writeNow(*writer->settings), again);
    });
}

std::function<void()> UserDefaults::tryAgain()
{
    // Runs on the main thread, where the store lives and goes.
    return [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired())
            rewrite();
    };
}

void UserDefaults::settle(Writer &writer, const QString &path, int error, const std::function<void()> &again)
{
    const QString key = retryKey(path);
    if (error == 0) {
        writer.failing = false;
        if (WriteRetry::landed(key))
            MainQueue::async([path] { ProblemReports::settled(L("La configuración quedó guardada en «%1».").arg(LiteralText::isolatedLine(path))); });
        return;
    }
    // QSettings keeps a failure for good: the next write starts from a new one, with every value.
    writer.failing = true;
    writer.settings.reset();
    if (WriteRetry::failed(key, error, again))
        MainQueue::async([path, error] {
            ProblemReports::report(L("No se pudo guardar la configuración en «%1» — %2 ZudeZAR lo vuelve a intentar "
                                     "solo.")
                                       .arg(LiteralText::isolatedLine(path), FileOperations::errorText(error)));
        });
}

void UserDefaults::rewrite()
{
    if (!writer_)
        return;
    onQueue([writer = writer_, path = path_, values = values_, again = tryAgain()] {
        if (unusable(path, false))
            return;
        if (const int refused = SafeFile::ownWriteFault(path))
            return settle(*writer, path, refused, again);
        writer->settings = writerOn(path);
        QSettings &settings = *writer->settings;
        // Removed while the file could not be written: still in it.
        for (const QString &key : settings.allKeys())
            if (!values.contains(key))
                settings.remove(key);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settle(*writer, path, writeNow(settings), again);
    });
}

void UserDefaults::set(const QString &key, const QVariant &value)
{
    values_.insert(key, value);
    recheck();
    write([key, value](QSettings &settings) { settings.setValue(key, value); });
}

void UserDefaults::remove(const QString &key)
{
    // As QSettings removes: the key and the keys below it; an empty one removes all.
    const QString below = key + u'/';
    for (auto it = values_.begin(); it != values_.end();)
        it = key.isEmpty() || it.key() == key || it.key().startsWith(below) ? values_.erase(it) : std::next(it);
    recheck();
    write([key](QSettings &settings) { settings.remove(key); });
}

void UserDefaults::sync()
{
    recheck();
    waitForWrites();
}

QString UserDefaults::filePath() const { return path_; }

std::optional<QString> UserDefaults::toText(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return v.toString();
    default:
        return std::nullopt;
    }
}

double UserDefaults::toDouble(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            return 1.0;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok ? d : 0.0;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

namespace {
// A real number truncated as a cast would, without the cast's undefined cases: NaN reads as 0
// and numbers past the integers' range as its ends.
qint64 truncated(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (d < -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}
}

qint64 UserDefaults::toInteger(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        bool ok = false;
        const qint64 i = s.toLongLong(&ok);
        if (ok)
            return i;
        return truncated(toDouble(v));
    }
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return truncated(v.toDouble());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    return ok ? i : 0;
}

bool UserDefaults::toBool(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            return true;
        return toDouble(v) != 0.0;
    }
    return toDouble(v) != 0.0;
}
