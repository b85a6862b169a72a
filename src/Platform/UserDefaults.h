#pragma once
// The user defaults store over QSettings (an INI file in the XDG config folder).
// Registered defaults live in memory only and answer for keys that were never written.
// The typed readers convert like the store the program was designed around: a text reader
// that gives nothing when there is no text, numbers and flags that read as 0 / false when
// the stored value cannot be converted.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class QSettings;

class UserDefaults
{
public:
    // The application's store: $XDG_CONFIG_HOME/ZudeZAR/ZudeZAR.conf.
    static UserDefaults &standard();

    // A store in a file of its own (tests, tools).
    explicit UserDefaults(const QString &filePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    void registerDefaults(const QVariantMap &defaults);

    // The stored value, else the registered default, else an invalid QVariant.
    QVariant object(const QString &key) const;
    bool hasStoredValue(const QString &key) const;

    std::optional<QString> string(const QString &key) const;
    double doubleValue(const QString &key) const;
    qint64 integer(const QString &key) const;
    bool boolValue(const QString &key) const;
    QStringList stringList(const QString &key) const;

    void set(const QString &key, const QVariant &value);
    void remove(const QString &key);
    void sync();
    QString filePath() const;

    // The conversions, exposed for the readers of other stores.
    static std::optional<QString> toText(const QVariant &v);
    static double toDouble(const QVariant &v);
    static qint64 toInteger(const QVariant &v);
    static bool toBool(const QVariant &v);

private:
    std::unique_ptr<QSettings> settings_;
    QVariantMap registered_;
};
