#include "Platform/UserDefaults.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

UserDefaults &UserDefaults::standard()
{
    static UserDefaults store(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                              + QStringLiteral("/ZudeZAR/ZudeZAR.conf"));
    return store;
}

UserDefaults::UserDefaults(const QString &filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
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
    settings_->setValue(key, value);
    settings_->sync();
}

void UserDefaults::remove(const QString &key)
{
    settings_->remove(key);
    settings_->sync();
}

void UserDefaults::sync() { settings_->sync(); }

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

qint64 UserDefaults::toInteger(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        bool ok = false;
        const qint64 i = s.toLongLong(&ok);
        if (ok)
            return i;
        return static_cast<qint64>(toDouble(v));
    }
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return static_cast<qint64>(v.toDouble());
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
