#pragma once
// The interface language: the table of languages offered, the stored choice (read at the next
// launch), the translators installed at start-up and the restart that applies a new choice.
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class UserDefaults;

namespace AppLanguage {

struct Language
{
    const char *code; // as stored; "zh-Hans" for simplified Chinese
    const char *name; // the language's own name, never translated
};
inline constexpr std::array<Language, 10> all{{{"es", "Español"},
                                                {"en", "English"},
                                                {"pt", "Português"},
                                                {"fr", "Français"},
                                                {"de", "Deutsch"},
                                                {"it", "Italiano"},
                                                {"nl", "Nederlands"},
                                                {"ru", "Русский"},
                                                {"ja", "日本語"},
                                                {"zh-Hans", "简体中文"}}};

// The key of the stored choice, a one-element list of codes.
inline constexpr char storeKey[] = "AppleLanguages";

bool isKnown(const QString &code);

// The first code of the stored list, or "" (no key, an empty list, a value of another type).
QString current(const UserDefaults &store);
QString current();
// A code is stored as a one-element list; "" removes the key. Takes effect at the next launch.
void setCurrent(const QString &code, UserDefaults &store);
void setCurrent(const QString &code);

// The language the interface uses: the stored code when there is one (Spanish unless it is in
// the table), else the first system language the table serves, else Spanish.
QString resolve(const QString &stored, const QStringList &systemLanguages);

// The folder that holds zudezar_<code>.qm.
QString translationsDir();
// The name part of the program's translation file ("zh_CN" for "zh-Hans"), and of Qt's own.
QString fileSuffix(const QString &code);
QString qtSuffix(const QString &code);

// Installs the translators of `code` (only table codes name a file; anything else is Spanish)
// in place of earlier ones; a missing or damaged file leaves its texts in Spanish. Answers
// whether the program's own translation was loaded.
bool apply(const QString &code, const QString &folder = translationsDir());
// Removes the translators installed here (texts read as written).
void clear();
// The conventions of the language the interface speaks (the one last applied; Spanish before
// any and after clear()), for dates and numbers written into its texts: never the C locale
// the environment may set.
QLocale locale();

// At start-up, before any text is built: reads the stored choice, resolves it against the
// system's languages and applies it. Remembers what was stored at launch.
void startUp(const UserDefaults &store, const QStringList &systemLanguages);
// The stored choice read at launch, which the running interface follows.
QString launchCode();
void setLaunchCode(const QString &code);

// Asks the application to quit through its ordinary path; once the quit is committed a waiting
// shell starts this program again with the same arguments after this process has ended. A
// cancelled quit cancels the restart.
void relaunch();
bool relaunchPending();
void cancelRelaunch();
// How relaunch asks for the quit: the running application's ordinary quit, set by its
// delegate; empty, nothing quits.
void setQuitRequest(std::function<void()> request);
// The termination step: starts the waiting shell when a restart is pending (failures ignored).
void startPendingRelaunch();
// The shell's argument vector: only the process id is written into the script; the program
// and its arguments are positional parameters.
QStringList relaunchArguments(qint64 pid, const QString &program, const QStringList &arguments);

// How the shell is started (tests replace it): program, arguments, working folder.
using Launcher = std::function<bool(const QString &, const QStringList &, const QString &)>;
void setLauncher(Launcher launcher); // empty restores ChildProcess::startDetached
}
