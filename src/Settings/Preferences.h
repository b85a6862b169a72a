#pragma once
// The shared settings object. Each setting is stored under its own name the moment it is
// assigned and announced with "ZudeZARPreferencesChanged"; assigning neither validates nor
// clamps: bounds belong to the places that write. A number read from the settings file that
// the settings window would not offer (out of its range, or not finite) reads as the default.
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class UserDefaults;
class EditorTheme;

enum class AppearanceMode { system, light, dark };

namespace AppearanceModes {
QString rawValue(AppearanceMode m);
std::optional<AppearanceMode> fromRawValue(const QString &raw);
QString label(AppearanceMode m);
inline constexpr AppearanceMode allCases[] = {AppearanceMode::system, AppearanceMode::light, AppearanceMode::dark};
}

// The settings in declaration order: X(type, name, default). The name is also the key.
#define ZUDEZAR_PREFERENCES(X)                              \
    X(QString, fontName, QStringLiteral("SF Mono"))         \
    X(double, fontSize, 13.0)                               \
    X(double, lineSpacing, 1.2)                             \
    X(AppearanceMode, appearance, AppearanceMode::system)   \
    X(QString, lightTheme, QStringLiteral("zudezar-light")) \
    X(QString, darkTheme, QStringLiteral("zudezar-dark"))   \
    X(int, tabWidth, 4)                                     \
    X(bool, insertSpaces, true)                             \
    X(bool, detectIndentation, true)                        \
    X(bool, wordWrap, false)                                \
    X(bool, showLineNumbers, true)                          \
    X(bool, showInvisibles, false)                          \
    X(bool, showIndentGuides, true)                         \
    X(bool, highlightCurrentLine, true)                     \
    X(bool, showMinimap, true)                              \
    X(bool, showFolding, true)                              \
    X(int, columnGuide, 0)                                  \
    X(bool, autoCloseBrackets, true)                        \
    X(bool, autoCloseTags, true)                            \
    X(bool, autoIndent, true)                               \
    X(bool, highlightOccurrences, true)                     \
    X(bool, autocomplete, true)                             \
    X(bool, emmet, true)                                    \
    X(bool, scrollPastEnd, true)                            \
    X(bool, trimTrailingOnSave, false)                      \
    X(bool, finalNewlineOnSave, false)                      \
    X(QString, defaultEncoding, QStringLiteral("utf-8"))    \
    X(QString, fallbackEncoding, QStringLiteral("windows-1252")) \
    X(QString, defaultLineEnding, QStringLiteral("lf"))     \
    X(bool, restoreSession, true)                           \
    X(bool, backupUnsaved, true)                            \
    X(bool, autoSave, false)                                \
    X(bool, checkRemoteConflicts, true)                     \
    X(bool, reloadChangedFiles, true)                       \
    X(bool, showHiddenFiles, false)                         \
    X(bool, gitGutter, true)                                \
    X(QString, phpPath, QString())                          \
    X(double, terminalFontSize, 12.0)

class Preferences : public QObject
{
    Q_OBJECT
public:
    static Preferences &shared();
    static const QString changed; // "ZudeZARPreferencesChanged"

    // A settings object over any store (the shared one uses the standard store).
    explicit Preferences(UserDefaults &store, QObject *parent = nullptr);

#define ZZ_PREF_ACCESSORS(type, name, def)                 \
    type name() const { return name##_; }                  \
    void set_##name(const type &value);
    ZUDEZAR_PREFERENCES(ZZ_PREF_ACCESSORS)
#undef ZZ_PREF_ACCESSORS

    // The keys and defaults, in declaration order.
    static QStringList keys();
    static QVariant defaultValue(const QString &key);

    // The identifier of the theme in force for the effective appearance.
    QString themeID() const;
    // The theme in force; defined with the theme table.
    const EditorTheme &theme() const;
    QFont editorFont() const;
    QString indentUnit() const;
    static const QStringList &monospaceFonts();
    // The list computation, for any set of installed families.
    static QStringList monospaceFonts(const QStringList &installed, const std::function<bool(const QString &)> &isFixedPitch);

    UserDefaults &store() const { return store_; }

Q_SIGNALS:
    // Emitted with the key after each write, before the notification is posted.
    void settingChanged(const QString &key);

private:
    void writeAndAnnounce(const QString &key, const QVariant &stored);

    UserDefaults &store_;
    bool loading_ = true;
#define ZZ_PREF_FIELD(type, name, def) type name##_ = def;
    ZUDEZAR_PREFERENCES(ZZ_PREF_FIELD)
#undef ZZ_PREF_FIELD
};
