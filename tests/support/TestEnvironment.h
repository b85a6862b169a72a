#pragma once
// Test helpers shared by every test program.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>

#include "Workspace/Alerts.h"

namespace TestSupport {

// Points HOME and the XDG folders at `home` (XDG_RUNTIME_DIR with mode 0700).
void setUpPrivateHome(const QString &home);

// A name as a message quotes it (LiteralText::isolatedLine): what a test expects in a dialog's
// or a toast's text where the program puts a file's, a folder's or a site's name.
QString named(const QString &name);

// Every dialog fails the running test unless a ScriptedAlerts is in scope.
void installFailingAlertResponder();
void removeAlertResponder();

// Every page or file handed to the desktop fails the running test unless a RecordedUrls is in
// scope: no test opens a browser.
void installFailingUrlOpener();

// Records the addresses handed to the desktop instead of opening them.
class RecordedUrls
{
public:
    RecordedUrls();
    ~RecordedUrls(); // restores the failing opener
    const QList<QUrl> &urls() const { return urls_; }

private:
    QList<QUrl> urls_;
};

// While in scope, the keyring is reached at a D-Bus name nobody owns, as on a desktop where no
// Secret Service runs.
class WithoutKeyring
{
public:
    WithoutKeyring();
    ~WithoutKeyring();
    WithoutKeyring(const WithoutKeyring &) = delete;
    WithoutKeyring &operator=(const WithoutKeyring &) = delete;
};

// Answers dialogs from a script, in order, and records what was asked.
// Running out of answers fails the test and answers the last (cancelling) button.
class ScriptedAlerts
{
public:
    ScriptedAlerts();
    ~ScriptedAlerts(); // restores the failing responder
    ScriptedAlerts &answer(int button, const QString &field = {});
    const std::deque<Alerts::Request> &asked() const { return asked_; }
    int remaining() const { return int(answers_.size()); }

private:
    std::deque<Alerts::Response> answers_;
    std::deque<Alerts::Request> asked_;
};

}
