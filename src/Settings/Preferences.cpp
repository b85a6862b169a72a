#include "Settings/Preferences.h"
#include "Settings/SettingRanges.h"

#include "Platform/Appearance.h"
#include "Platform/Localization.h"
#include "Platform/NotificationCenter.h"
#include "Platform/RawValue.h"
#include "Platform/UserDefaults.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

const QString Preferences::changed = QStringLiteral("ZudeZARPreferencesChanged");

namespace AppearanceModes {
QString rawValue(AppearanceMode m)
{
    switch (m) {
    case AppearanceMode::light: return QStringLiteral("light");
    case AppearanceMode::dark: return QStringLiteral("dark");
    case AppearanceMode::system: break;
    }
    return QStringLiteral("system");
}

std::optional<AppearanceMode> fromRawValue(const QString &raw)
{
    return caseForRawValue(allCases, raw, rawValue);
}

QString label(AppearanceMode m)
{
    switch (m) {
    case AppearanceMode::light: return L("Claro");
    case AppearanceMode::dark: return L("Oscuro");
    case AppearanceMode::system: break;
    }
    return L("Según el sistema");
}
}

namespace {
// Conversions between a setting's type and what the store holds.
QVariant toStored(const QString &v) { return v; }
QVariant toStored(double v) { return v; }
QVariant toStored(int v) { return v; }
QVariant toStored(bool v) { return v; }
QVariant toStored(AppearanceMode v) { return AppearanceModes::rawValue(v); }

void readInto(const UserDefaults &d, const QString &key, QString &out, const QString &fallback)
{
    out = d.string(key).value_or(fallback);
}
// Not finite, or outside what the settings window offers, is no value to take: the file may hold
// anything (a typo, a file from elsewhere), and a tab width of two thousand million would have
// Tab build a string as long.
bool offered(const QString &key, double value)
{
    for (const SettingRange &r : SettingRanges::all)
        if (key == r.key)
            return value >= r.low && value <= r.high; // false for nan
    return std::isfinite(value);
}

void readInto(const UserDefaults &d, const QString &key, double &out, double fallback)
{
    const double stored = d.doubleValue(key);
    out = offered(key, stored) ? stored : fallback;
}
void readInto(const UserDefaults &d, const QString &key, int &out, int fallback)
{
    const qint64 stored = d.integer(key);
    out = offered(key, double(stored)) ? int(stored) : fallback;
}
void readInto(const UserDefaults &d, const QString &key, bool &out, bool) { out = d.boolValue(key); }
void readInto(const UserDefaults &d, const QString &key, AppearanceMode &out, AppearanceMode)
{
    out = AppearanceModes::fromRawValue(d.string(key).value_or(QString())).value_or(AppearanceMode::system);
}

struct Entry {
    QString key;
    QVariant def;
};

const std::vector<Entry> &table()
{
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> e;
#define ZZ_PREF_ENTRY(type, name, def) e.push_back({QStringLiteral(#name), toStored(type(def))});
        ZUDEZAR_PREFERENCES(ZZ_PREF_ENTRY)
#undef ZZ_PREF_ENTRY
        return e;
    }();
    return entries;
}
}

Preferences &Preferences::shared()
{
    static Preferences *prefs = new Preferences(UserDefaults::standard());
    return *prefs;
}

Preferences::Preferences(UserDefaults &store, QObject *parent) : QObject(parent), store_(store)
{
    QVariantMap defaults;
    for (const Entry &e : table())
        defaults.insert(e.key, e.def);
    store_.registerDefaults(defaults);
#define ZZ_PREF_READ(type, name, def) readInto(store_, QStringLiteral(#name), name##_, type(def));
    ZUDEZAR_PREFERENCES(ZZ_PREF_READ)
#undef ZZ_PREF_READ
    loading_ = false;
}

#define ZZ_PREF_SETTER(type, name, def)                                  \
    void Preferences::set_##name(const type &value)                      \
    {                                                                    \
        name##_ = value;                                                 \
        writeAndAnnounce(QStringLiteral(#name), toStored(value));        \
    }
ZUDEZAR_PREFERENCES(ZZ_PREF_SETTER)
#undef ZZ_PREF_SETTER

void Preferences::writeAndAnnounce(const QString &key, const QVariant &stored)
{
    if (loading_)
        return;
    store_.set(key, stored);
    Q_EMIT settingChanged(key);
    NotificationCenter::shared().post(changed);
}

QStringList Preferences::keys()
{
    QStringList out;
    for (const Entry &e : table())
        out << e.key;
    return out;
}

QVariant Preferences::defaultValue(const QString &key)
{
    for (const Entry &e : table())
        if (e.key == key)
            return e.def;
    return {};
}

QString Preferences::themeID() const
{
    switch (appearance_) {
    case AppearanceMode::light: return lightTheme_;
    case AppearanceMode::dark: return darkTheme_;
    case AppearanceMode::system: break;
    }
    return Appearance::effectiveIsDark() ? darkTheme_ : lightTheme_;
}

QFont Preferences::editorFont() const
{
    if (QFontDatabase::hasFamily(fontName_)) {
        QFont f(fontName_);
        f.setPointSizeF(fontSize_);
        return f;
    }
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(fontSize_);
    f.setWeight(QFont::Normal);
    return f;
}

QString Preferences::indentUnit() const
{
    if (!insertSpaces_)
        return QStringLiteral("\t");
    return QString(tabWidth_ < 2 ? 1 : tabWidth_, QLatin1Char(' '));
}

QStringList Preferences::monospaceFonts(const QStringList &installed, const std::function<bool(const QString &)> &isFixedPitch)
{
    static const char *preferred[] = {"SF Mono", "Menlo", "Monaco", "Courier New", "JetBrains Mono", "Fira Code",
                                      "Source Code Pro", "Cascadia Code", "IBM Plex Mono", "Hack", "Consolas",
                                      "Inconsolata", "Roboto Mono", "Ubuntu Mono"};
    QStringList result;
    for (const char *name : preferred)
        if (installed.contains(QLatin1String(name)))
            result << QLatin1String(name);
    QStringList sorted = installed;
    sorted.sort();
    for (const QString &family : sorted)
        if (!result.contains(family) && isFixedPitch(family))
            result << family;
    if (!result.contains(QLatin1String("SF Mono")))
        result.prepend(QStringLiteral("SF Mono"));
    return result;
}

const QStringList &Preferences::monospaceFonts()
{
    static const QStringList list = monospaceFonts(QFontDatabase::families(), [](const QString &family) {
        return QFontDatabase::isFixedPitch(family);
    });
    return list;
}
