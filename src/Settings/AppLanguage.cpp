/*
 * Chooses the interface language, installs the translators for it and restarts the program on
 * request. At launch the stored code, or failing that the system's languages, is resolved to a
 * code of the table, and applying it replaces whatever translators were installed before. A
 * restart takes two steps: a request sets a flag and asks the program to quit, and a later call
 * starts a shell that waits for this process to end. All of this shares the unlocked variables
 * below.
 */
#include "Settings/AppLanguage.h"

#include "Platform/ChildProcess.h"
#include "Platform/OwnerCheck.h"
#include "Platform/UserDefaults.h"
#include "Settings/AppPaths.h"
#include "Settings/QtSpanishWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <unistd.h>

namespace AppLanguage {

namespace {
// The stored code as read at launch, before it is resolved; empty means the system's languages
// decided.
QString launchCode_;
QString applied_ = QStringLiteral("es");
bool relaunchPending_ = false;
Launcher launcher_;
std::function<void()> quitRequest_;
std::unique_ptr<QTranslator> ownTranslator;
std::unique_ptr<QTranslator> qtTranslator;
std::unique_ptr<QTranslator> qtWords;

void removeTranslators()
{
    // The words over Qt's catalogue read it: they go first.
    for (auto *t : {&qtWords, &ownTranslator, &qtTranslator})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
}

// Null when the file is refused, missing or cannot be installed; callers then go on without that
// translator.
std::unique_ptr<QTranslator> load(const QString &file, const QString &folder, bool checkOwner)
{
    // Our own texts are read only from a file nobody else may change.
    if (checkOwner && !OwnerCheck::fileRefusal(folder + QLatin1Char('/') + file + QStringLiteral(".qm"), ::geteuid()).isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (folder.isEmpty() || !translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

// The table's code that serves one system language ("pt-BR" → "pt"), or "".
QString served(const QString &systemLanguage)
{
    // Both "pt_BR" and "pt-BR" split into "pt" and "BR".
    const QStringList parts = QString(systemLanguage).replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
    const QString language = parts.value(0).toLower();
    if (language == QLatin1String("zh")) {
        // Simplified Chinese only: by script, or by a region that writes it.
        for (const QString &part : parts.mid(1)) {
            // The first subtag that matches decides, so the script in "zh-Hant-CN" wins over its
            // region.
            const QString p = part.toLower();
            if (p == QLatin1String("hans") || p == QLatin1String("cn") || p == QLatin1String("sg"))
                return QStringLiteral("zh-Hans");
            if (p == QLatin1String("hant"))
                return {};
        }
        // A bare "zh" or "zh-TW" ends here, and the next system language gets its turn.
        return {};
    }
    return isKnown(language) ? language : QString();
}
}

bool isKnown(const QString &code)
{
    // The comparison is exact: "zh-hans" is not "zh-Hans".
    for (const Language &l : all)
        if (code == QLatin1String(l.code))
            return true;
    return false;
}

QString current(const UserDefaults &store)
{
    return store.stringList(QLatin1String(storeKey)).value(0);
}

QString current()
{
    return current(UserDefaults::standard());
}

void setCurrent(const QString &code, UserDefaults &store)
{
    // Without the key, the next launch follows the system's languages again.
    if (code.isEmpty())
        store.remove(QLatin1String(storeKey));
    else
        store.set(QLatin1String(storeKey), QStringList{code});
}

void setCurrent(const QString &code)
{
    setCurrent(code, UserDefaults::standard());
}

QString resolve(const QString &stored, const QStringList &systemLanguages)
{
    // A stored code outside the table gives Spanish without asking the system's languages.
    if (!stored.isEmpty())
        return isKnown(stored) ? stored : QStringLiteral("es");
    // Their order is the preference: "zh-TW" then "pt-BR" gives "pt".
    for (const QString &language : systemLanguages) {
        const QString code = served(language);
        if (!code.isEmpty())
            return code;
    }
    return QStringLiteral("es");
}

QString fileSuffix(const QString &code)
{
    return code == QLatin1String("zh-Hans") ? QStringLiteral("zh_CN") : code;
}

QString qtSuffix(const QString &code)
{
    if (code == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    return fileSuffix(code);
}

QString translationsDir()
{
    return AppPaths::translationsDir();
}

void clear()
{
    removeTranslators();
    applied_ = QStringLiteral("es");
}

QLocale locale()
{
    // Uses the region of Qt's catalogue, so "pt" formats as pt_BR.
    return QLocale(qtSuffix(applied_));
}

// True only when the program's own catalogue was installed, so Spanish, which loads none, answers
// false.
bool apply(const QString &code, const QString &folder)
{
    removeTranslators();
    // Only a code of the table ever becomes part of a file name.
    const QString language = isKnown(code) ? code : QStringLiteral("es");
    applied_ = language;
    if (language != QLatin1String("es"))
        ownTranslator = load(QStringLiteral("zudezar_") + fileSuffix(language), folder, true);
    // Qt's own buttons and menus follow, Spanish included.
    qtTranslator = load(QStringLiteral("qtbase_") + qtSuffix(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath), false);
    // In Spanish, Qt's file dialog speaks the program's words ("archivo", "carpeta").
    if (language == QLatin1String("es")) {
        // Qt asks the translator installed last first, so these words come before Qt's catalogue.
        qtWords = std::make_unique<QtSpanishWords>(qtTranslator.get());
        if (!QCoreApplication::installTranslator(qtWords.get()))
            qtWords.reset();
    }
    return ownTranslator != nullptr;
}

void startUp(const UserDefaults &store, const QStringList &systemLanguages)
{
    launchCode_ = current(store);
    apply(resolve(launchCode_, systemLanguages));
}

QString launchCode()
{
    return launchCode_;
}

void setLaunchCode(const QString &code)
{
    launchCode_ = code;
}

void relaunch()
{
    // Nothing starts here: the flag waits for startPendingRelaunch(), and cancelRelaunch() can
    // still take it back.
    relaunchPending_ = true;
    if (quitRequest_)
        quitRequest_();
}

bool relaunchPending()
{
    return relaunchPending_;
}

void cancelRelaunch()
{
    relaunchPending_ = false;
}

QStringList relaunchArguments(qint64 pid, const QString &program, const QStringList &arguments)
{
    // `kill -0` sends no signal and only tests that the process exists, every 0.2 seconds. The
    // program arrives as `$0` and its arguments as `$@`, so spaces or quotes in them are never
    // parsed as script; `exec` then puts the program in the shell's place.
    const QString script = QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 0.2; done; exec \"$0\" \"$@\"").arg(pid);
    return QStringList{QStringLiteral("-c"), script, program} + arguments;
}

void startPendingRelaunch()
{
    if (!relaunchPending_)
        return;
    // Cleared first, so a second call starts nothing.
    relaunchPending_ = false;
    const QStringList arguments = relaunchArguments(QCoreApplication::applicationPid(),
                                                    QCoreApplication::applicationFilePath(),
                                                    QCoreApplication::arguments().mid(1));
    const QString program = QStringLiteral("/bin/sh");
    // A launcher that was set takes the place of the real process start.
    if (launcher_) {
        launcher_(program, arguments, QDir::currentPath());
        return;
    }
    // Started with the user's environment: the new run sets its own variables again.
    ChildSpec spec;
    spec.program = program;
    spec.arguments = arguments;
    spec.workingDirectory = QDir::currentPath();
    ChildProcess::startDetached(spec);
}

void setLauncher(Launcher launcher)
{
    launcher_ = std::move(launcher);
}

void setQuitRequest(std::function<void()> request)
{
    quitRequest_ = std::move(request);
}

}
