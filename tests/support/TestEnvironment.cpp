/*
 * Keeps a test program away from the user's home, keyring, dialogs and browser by replacing
 * process-wide settings and handlers. An unexpected dialog or page fails the running test. A
 * scoped object swaps in its own handler, and its destructor installs the failing one whatever
 * stood there before, so when two of the same kind overlap, the end of either leaves the failing
 * handler in place.
 */
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Platform/Keychain.h"
#include "Platform/LiteralText.h"
#include "Platform/UrlOpener.h"

namespace TestSupport {

WithoutKeyring::WithoutKeyring()
{
    Keychain::setBusName(QStringLiteral("org.freedesktop.secrets.ninguno"));
}

WithoutKeyring::~WithoutKeyring()
{
    Keychain::setBusName(QString());
}

void setUpPrivateHome(const QString &home)
{
    const struct { const char *name; const char *sub; } vars[] = {
        {"HOME", ""}, {"XDG_CONFIG_HOME", "/.config"}, {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CACHE_HOME", "/.cache"}, {"XDG_STATE_HOME", "/.local/state"}, {"XDG_RUNTIME_DIR", "/runtime"}};
    for (const auto &v : vars) {
        const QString path = home + QLatin1String(v.sub);
        QDir().mkpath(path);
        // Reaches this process and the children it starts later: with a home of /tmp/h,
        // XDG_CACHE_HOME becomes /tmp/h/.cache.
        qputenv(v.name, QFile::encodeName(path));
    }
    // mkpath leaves the mode to the umask, while XDG_RUNTIME_DIR has to be open to its owner
    // alone.
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString named(const QString &name)
{
    return LiteralText::isolatedLine(name);
}

void installFailingAlertResponder()
{
    Alerts::setResponder([](const Alerts::Request &r) {
        ADD_FAILURE() << "unexpected dialog: " << r.title.toStdString() << " / " << r.message.toStdString();
        // ADD_FAILURE does not stop the test, so the code that asked still needs an answer: of
        // three buttons, index 2.
        return Alerts::Response{int(r.buttons.size()) - 1, {}};
    });
}

void removeAlertResponder()
{
    Alerts::setResponder(nullptr);
}

ScriptedAlerts::ScriptedAlerts()
{
    Alerts::setResponder([this](const Alerts::Request &r) {
        // Recorded before the script is looked at, so asked() also holds a dialog that found no
        // answer.
        asked_.push_back(r);
        if (answers_.empty()) {
            ADD_FAILURE() << "dialog without a scripted answer: " << r.title.toStdString();
            return Alerts::Response{int(r.buttons.size()) - 1, {}};
        }
        Alerts::Response a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

ScriptedAlerts::~ScriptedAlerts()
{
    installFailingAlertResponder();
}

ScriptedAlerts &ScriptedAlerts::answer(int button, const QString &field)
{
    answers_.push_back({button, field});
    return *this;
}

void installFailingUrlOpener()
{
    UrlOpener::setOpener([](const QUrl &url) {
        ADD_FAILURE() << "unexpected page opened: " << url.toString().toStdString();
        return false;
    });
}

RecordedUrls::RecordedUrls()
{
    UrlOpener::setOpener([this](const QUrl &url) {
        urls_.append(url);
        return true;
    });
}

RecordedUrls::~RecordedUrls()
{
    installFailingUrlOpener();
}

}
