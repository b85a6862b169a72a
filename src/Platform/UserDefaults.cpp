#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "Platform/Localization.h"
#include "Platform/OwnFiles.h"
#include "Platform/ProblemReports.h"
#include "Platform/SafeFile.h"

// QSettings reads its file with a blocking open and all of it: a pipe in its place would hang
// the program for good, a huge one hold it up. So the file is read through SafeFile before
// QSettings sees it, and looked at again before every write; one that is not a regular file
// within OwnFiles::maxConfigSize, or cannot be read, is moved aside
// ("<name>.unreadable-<UTC time>.conf") and reported through ProblemReports. The store then
// starts from its defaults, or keeps the values it holds and writes them anew. When the file
// cannot be moved, the values stay in memory for the rest of the run (a QSettings without a
// file name).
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
            L("No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.").arg(path));
        return false;
    }
    ProblemReports::report(L("No se pudo leer la configuración; quedó guardada aparte en «%1».").arg(aside));
    return true;
}

// Before QSettings touches its file again: another program may have put something else in its
// place since it was read. The store is then made anew from its values, since QSettings forgets
// what it read once its file has gone.
void recheck(std::unique_ptr<QSettings> &settings)
{
    const QString path = settings->fileName();
    if (path.isEmpty() || !unusable(path, false))
        return;
    const bool onDisk = setAside(path);
    QVariantMap values;
    for (const QString &key : settings->allKeys())
        values.insert(key, settings->value(key));
    // Gone first: a second QSettings on the same file would share its state. It has nothing
    // unwritten, so going writes nothing.
    settings.reset();
    settings = std::make_unique<QSettings>(onDisk ? path : QString(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings->setValue(it.key(), it.value());
}

}

UserDefaults &UserDefaults::standard()
{
    static UserDefaults store(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                              + QStringLiteral("/ZudeZAR/ZudeZAR.conf"));
    return store;
}

UserDefaults::UserDefaults(const QString &filePath)
{
    // No file name: a store in memory only.
    const bool onDisk = !unusable(filePath, true) || setAside(filePath);
    settings_ = std::make_unique<QSettings>(onDisk ? filePath : QString(), QSettings::IniFormat);
}

UserDefaults::~UserDefaults() = default;

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        registered_.insert(it.key(), it.value());
}

QVariant UserDefaults::object(const QString &key) const
{
    QVariant v = settings_->value(key);
    if (v.isValid())
        return v;
    return registered_.value(key);
}

bool UserDefaults::hasStoredValue(const QString &key) const
{
    return settings_->contains(key);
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

void UserDefaults::set(const QString &key, const QVariant &value)
{
    recheck(settings_);
    settings_->setValue(key, value);
    settings_->sync();
}

void UserDefaults::remove(const QString &key)
{
    recheck(settings_);
    settings_->remove(key);
    settings_->sync();
}

void UserDefaults::sync()
{
    recheck(settings_);
    settings_->sync();
}

QString UserDefaults::filePath() const { return settings_->fileName(); }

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
