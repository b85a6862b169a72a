#pragma once
// The user defaults store over QSettings (an INI file in the XDG config folder).
// Registered defaults live in memory only and answer for keys that were never written.
// Values are read from memory; a change is written to the file on the settings queue, never on
// the caller's thread (a sync of the file can wait on the disk for as long as other writes keep
// it busy). Changes reach the file in the order made; a store made on a file, sync() and the
// store's end wait for the writes made so far. A write the disk refuses (full, read-only) is told
// through ProblemReports and tried again on its own with every value until it lands
// (WriteRetry), which is told too; meanwhile the values stay in memory.
// The typed readers convert like the store the program was designed around: a text reader
// that gives nothing when there is no text, numbers and flags that read as 0 / false when
// the stored value cannot be converted.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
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
    // Waits until every change made so far is in the file.
    void sync();
    QString filePath() const;

    // The conversions, exposed for the readers of other stores.
    static std::optional<QString> toText(const QVariant &v);
    static double toDouble(const QVariant &v);
    static qint64 toInteger(const QVariant &v);
    static bool toBool(const QVariant &v);

private:
    struct Writer;
    void recheck();
    void write(std::function<void(QSettings &)> change);
    // Writes every value anew: a write that failed, tried again (WriteRetry).
    void rewrite();
    // What tries a failed write again, as long as the store lives.
    std::function<void()> tryAgain();
    // Settles a write on the settings queue: told and tried again when it failed (`error`), told
    // when it landed after failing.
    static void settle(Writer &writer, const QString &path, int error, const std::function<void()> &again);

    QVariantMap values_;             // what the file holds, with this run's changes
    QVariantMap registered_;
    QString path_;                   // empty: the values stay in memory
    std::shared_ptr<Writer> writer_; // used on the settings queue only; null with no file
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // what the tries again look at
};
