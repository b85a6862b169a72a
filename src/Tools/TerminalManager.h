#pragma once
// The integrated terminals: local login shells and ssh sessions to sites, each a TerminalSession
// with its own terminal view (made through makeScreen), listed in the order they were opened,
// one of them active. Main thread only.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/ChildProcess.h"
#include "Platform/NotificationCenter.h"
#include "Remote/SSHCommand.h"
#include "Tools/TerminalScreen.h"

class Preferences;
struct RemoteSite;
class TerminalView;
class Workspace;
struct RunServices;
struct WindowServices;

class TerminalSession : public QObject
{
    Q_OBJECT
public:
    TerminalSession(const QString &title, bool isSSH, Preferences &preferences,
                    const TerminalScreen::Factory &makeScreen);
    ~TerminalSession() override;

    const QUuid id;
    const bool isSSH;
    QString title() const { return title_; }
    void setTitle(const QString &title);
    bool running() const { return running_; }
    TerminalView *view() const { return screen_->view(); }
    TerminalScreen &screen() const { return *screen_; }

    // Ends the child: end of input, then the terminal is hung up (SIGHUP, SIGKILL 2 s later),
    // so a child that ignores end of input does not live on.
    void terminate();
    void applyTheme();

Q_SIGNALS:
    void titleChanged();
    void runningChanged();
    // The child ended by itself.
    void ended();

private:
    void childEnded();

    Preferences &preferences_;
    QString title_;
    bool running_ = true;
    std::unique_ptr<TerminalScreen> screen_;
};

class TerminalManager : public QObject
{
    Q_OBJECT
public:
    // What a terminal runs.
    struct Command {
        QString program;
        QStringList arguments;
        QStringList environment;
        QString argumentZero;
        QString folder;
        // An SSH session's askpass, told the child once it has started.
        std::shared_ptr<AskpassPipe> askpass;
    };

    static TerminalManager &shared();
    TerminalManager(Workspace &workspace, Preferences &preferences, QObject *parent = nullptr);
    ~TerminalManager() override;

    // Fills the window's terminal hooks and the run command's.
    void install(WindowServices &window, RunServices &run);

    const std::vector<std::unique_ptr<TerminalSession>> &sessions() const { return sessions_; }
    std::optional<QUuid> activeID() const { return activeID_; }
    void setActiveID(const std::optional<QUuid> &id);
    // The session shown: the active one, else the last; none without sessions.
    TerminalSession *active() const;
    TerminalSession *session(const QUuid &id) const;

    // A login shell in `folder`; without one: the active document's folder, the first project
    // folder, the home folder.
    TerminalSession *newLocal(const std::optional<QString> &folder = std::nullopt);
    // ssh to an SFTP site; `path` (also an empty one) is the remote folder to start in, else
    // the site's own folder.
    TerminalSession *newSSH(const RemoteSite &site, const std::optional<QString> &path = std::nullopt);
    // A local terminal in `folder` titled `title` into which `command` is typed once the shell
    // had time to start.
    TerminalSession *run(const QString &command, const QString &folder, const QString &title);
    void close(TerminalSession &session);
    // At quit: every session is terminated.
    void terminateAll();

    // ---- What the sessions run (static for tests).
    // The shell: $SHELL, else the account's shell, else /bin/sh; only an executable counts.
    static QString shellPath(const std::optional<QByteArray> &shellVariable, const QString &accountShell,
                             const std::function<bool(const QString &)> &isExecutable);
    // The local terminals' environment: ours with TERM, COLORTERM, TERM_PROGRAM set and LANG
    // kept, else es_ES.UTF-8 when that locale exists, else C.UTF-8.
    static QStringList baseEnvironment(ChildEnvironment environment, bool spanishLocaleExists);
    Command localCommand(const QString &folder) const;
    Command sshCommand(const RemoteSite &site, const std::optional<QString> &path,
                       const std::optional<QString> &password) const;
    // The remote command that starts a login shell in `folder`.
    static QString remoteStartCommand(const QString &folder);

    // ---- Seams.
    // Makes each session's terminal; the views fill it in before the first session starts.
    TerminalScreen::Factory makeScreen;
    // The ssh program and options placed before the site's (tests).
    SSHCommand::Launcher ssh;
    // A password login's password: the keyring's, else one the user typed this session.
    std::function<std::optional<QString>(const RemoteSite &site)> sitePassword;
    // The environment children start from (tests replace it).
    std::function<ChildEnvironment()> environment = [] { return ChildEnvironment::inherited(); };
    // Runs `work` after `ms` on the main queue (tests step it).
    std::function<void(int ms, std::function<void()> work)> after;

    static constexpr int focusDelayMs = 150;
    static constexpr int commandDelayMs = 400;

Q_SIGNALS:
    void sessionsChanged();
    void activeIDChanged();

private:
    TerminalSession *add(std::unique_ptr<TerminalSession> session);
    TerminalSession *start(std::unique_ptr<TerminalSession> session, const Command &command);
    QString defaultFolder() const;

    Workspace &workspace_;
    Preferences &preferences_;
    std::vector<std::unique_ptr<TerminalSession>> sessions_;
    std::optional<QUuid> activeID_;
    NotificationCenter::Token preferencesToken_;
};
