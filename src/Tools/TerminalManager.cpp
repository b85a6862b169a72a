/*
 * Keeps the open terminal sessions, local shells and ssh logins alike, and decides the program,
 * arguments and environment each starts with. newLocal and newSSH build a session and a command,
 * start launches the child, and add puts the session in the list, makes it active and shows the
 * panel. Sessions report title changes and their end through signals, and an ended one stays
 * listed until close removes it. Delayed work holds a QPointer, since a session or the manager may
 * be gone by the time it runs.
 */
#include "Tools/TerminalManager.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPointer>

#include <clocale>
#include <locale.h>
#include <pwd.h>
#include <unistd.h>

#include "Editor/EditorDocument.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSite.h"
#include "Settings/Preferences.h"
#include "Syntax/EditorTheme.h"
#include "Tools/RunServices.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

namespace {

const QString endedSuffix = QStringLiteral(" (terminada)");

bool spanishLocaleExists()
{
    // Loading the locale is the test: newlocale fails when it is not installed. The program's own
    // locale is not changed.
    locale_t probe = ::newlocale(LC_ALL_MASK, "es_ES.UTF-8", locale_t(nullptr));
    if (!probe)
        return false;
    ::freelocale(probe);
    return true;
}

QString accountShell()
{
    // getpwuid returns storage that a later call may overwrite, so the shell's path is copied at
    // once. The result is empty for a user without an account entry.
    const passwd *account = ::getpwuid(::getuid());
    return account && account->pw_shell ? QString::fromLocal8Bit(account->pw_shell) : QString();
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    // A relative path would depend on the current folder, so it is refused. Folders can carry the
    // execute bit too, hence the test for a file.
    return info.isAbsolute() && info.isFile() && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

// The last component of a folder's path, as its title ("/" for the root).
QString folderTitle(const QString &folder)
{
    // cleanPath drops a trailing slash, which would otherwise leave an empty name: /srv/web/ gives
    // "web".
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    return name.isEmpty() ? QDir::cleanPath(folder) : name;
}

QStringList entries(const ChildEnvironment &environment)
{
    QStringList list;
    for (const QByteArray &entry : environment.entries())
        list.append(QString::fromLocal8Bit(entry));
    return list;
}

}

// ---- Sessions.

TerminalSession::TerminalSession(const QString &title, bool isSSH, Preferences &preferences,
                                 const TerminalScreen::Factory &makeScreen)
    : id(QUuid::createUuid()), isSSH(isSSH), preferences_(preferences), title_(title)
{
    TerminalScreen::Events events;
    events.titleChanged = [this](const QString &newTitle) {
        // An ssh session keeps the site's name.
        if (newTitle.isEmpty() || this->isSSH)
            return;
        setTitle(newTitle);
    };
    events.ended = [this] { childEnded(); };
    screen_ = makeScreen(std::move(events));
    applyTheme();
}

TerminalSession::~TerminalSession()
{
    // Done here rather than left to member destruction, because the screen's events call back into
    // this object and need its other members.
    screen_.reset(); // hangs up a child that still runs
}

void TerminalSession::setTitle(const QString &title)
{
    if (title_ == title)
        return;
    title_ = title;
    Q_EMIT titleChanged();
}

void TerminalSession::childEnded()
{
    // After terminate running_ is already false, so a late end from the screen does not announce
    // the change twice.
    if (running_) {
        running_ = false;
        Q_EMIT runningChanged();
    }
    // Calls setTitle directly, past the check in the titleChanged event, so an ssh session gets
    // the suffix as well.
    setTitle(title_ + endedSuffix);
    Q_EMIT ended();
}

void TerminalSession::terminate()
{
    // Ctrl+D, the end of input: a shell waiting at an empty prompt can leave by itself before the
    // hang-up that follows.
    if (running_)
        screen_->send(QByteArray(1, '\x04'));
    screen_->hangUp();
    if (running_) {
        running_ = false;
        Q_EMIT runningChanged();
    }
}

void TerminalSession::applyTheme()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Qt takes only point sizes above zero, so a zero or negative preference becomes 1.
    font.setPointSizeF(std::max(1.0, preferences_.terminalFontSize()));
    screen_->setTerminalFont(font);
    const EditorTheme &theme = preferences_.theme();
    screen_->setColors(theme.foreground, theme.background, theme.caret);
    screen_->setOptionAsMeta(false);
}

// ---- The manager.

TerminalManager &TerminalManager::shared()
{
    static TerminalManager *manager = new TerminalManager(Workspace::shared(), Preferences::shared());
    return *manager;
}

TerminalManager::TerminalManager(Workspace &workspace, Preferences &preferences, QObject *parent)
    : QObject(parent), workspace_(workspace), preferences_(preferences)
{
    after = [](int ms, std::function<void()> work) { MainQueue::after(ms, std::move(work)); };
    // A password typed this session (not saved) serves the terminal as it serves the connection.
    sitePassword = [](const RemoteSite &site) { return RemoteManager::shared().loginPassword(site); };
    QPointer<TerminalManager> self(this);
    preferencesToken_ = NotificationCenter::shared().observe(Notifications::preferencesChanged, [self](const Notification &) {
        // Queued to the main thread, where the sessions are used. The manager may be destroyed
        // before its turn comes, so self is tested inside the queued work.
        MainQueue::async([self] {
            if (!self)
                return;
            for (const auto &session : self->sessions_)
                session->applyTheme();
        });
    });
}

TerminalManager::~TerminalManager() = default;

void TerminalManager::install(WindowServices &window, RunServices &run)
{
    window.hasTerminalSession = [this] { return !sessions_.empty(); };
    window.newLocalTerminal = [this] { newLocal(); };
    window.newLocalTerminalIn = [this](const std::optional<QString> &folder) { newLocal(folder); };
    run.runInTerminal = [this](const QString &line, const QString &folder, const QString &title,
                               std::function<void()> ended) {
        // Written with this-> because the parameter run hides the method of the same name.
        TerminalSession *session = this->run(line, folder, title);
        if (!session)
            return false;
        // The session is also the connection's context, so the callback goes away with it, and it
        // runs once at most.
        if (ended)
            connect(session, &TerminalSession::ended, session, [ended] { ended(); }, Qt::SingleShotConnection);
        return true;
    };
}

void TerminalManager::setActiveID(const std::optional<QUuid> &id)
{
    if (activeID_ == id)
        return;
    activeID_ = id;
    Q_EMIT activeIDChanged();
}

TerminalSession *TerminalManager::session(const QUuid &id) const
{
    for (const auto &session : sessions_)
        if (session->id == id)
            return session.get();
    return nullptr;
}

TerminalSession *TerminalManager::active() const
{
    // Falls back to the newest session when no id is set or the id no longer matches one; null
    // only when the list is empty.
    if (activeID_)
        if (TerminalSession *found = session(*activeID_))
            return found;
    return sessions_.empty() ? nullptr : sessions_.back().get();
}

// Tries the SHELL variable, then the account's shell, then /bin/sh. A candidate that is set but
// cannot be executed is passed over, so a stale SHELL does not prevent a terminal from opening.
QString TerminalManager::shellPath(const std::optional<QByteArray> &shellVariable, const QString &accountShell,
                                   const std::function<bool(const QString &)> &isExecutable)
{
    if (shellVariable && !shellVariable->isEmpty()) {
        const QString shell = QFile::decodeName(*shellVariable);
        if (isExecutable(shell))
            return shell;
    }
    if (!accountShell.isEmpty() && isExecutable(accountShell))
        return accountShell;
    return QStringLiteral("/bin/sh");
}

QStringList TerminalManager::baseEnvironment(ChildEnvironment environment, bool spanishLocaleExists)
{
    // TERM describes the emulator the child talks to, so it replaces whatever this program
    // inherited. LANG is the user's choice and is filled in only when missing.
    environment.set("TERM", "xterm-256color");
    environment.set("COLORTERM", "truecolor");
    if (!environment.contains("LANG"))
        environment.set("LANG", spanishLocaleExists ? "es_ES.UTF-8" : "C.UTF-8");
    environment.set("TERM_PROGRAM", "ZudeZAR");
    return entries(environment);
}

TerminalManager::Command TerminalManager::localCommand(const QString &folder) const
{
    const ChildEnvironment ours = environment();
    // By convention a dash before the program's name marks a login shell: /bin/bash runs with
    // "-bash" as argument zero, besides the -l option.
    const QString shell = shellPath(ours.value("SHELL"), accountShell(), isExecutableFile);
    return Command{shell, {QStringLiteral("-l")}, baseEnvironment(ours, spanishLocaleExists()),
                   QLatin1Char('-') + QFileInfo(shell).fileName(), folder, nullptr};
}

// The parts are joined with a semicolon, so a folder that cannot be entered still gives a shell,
// in the login folder and without an error shown. exec puts the login shell in place of the one
// that ran this line, so leaving it ends the connection.
QString TerminalManager::remoteStartCommand(const QString &folder)
{
    QString quoted = folder;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QStringLiteral("cd '") + quoted + QStringLiteral("' 2>/dev/null; exec \"$SHELL\" -l");
}

TerminalManager::Command TerminalManager::sshCommand(const RemoteSite &site, const std::optional<QString> &path,
                                                     const std::optional<QString> &password) const
{
    // No connect limit of ours, as in a terminal of the user's own: through a jump host it would
    // count the time the user takes to answer the jump here; the terminal shows the wait, and
    // closing it ends ssh.
    QStringList arguments = ssh.leadingOptions + SSHCommand::arguments(site, false, 0);
    // ssh gives a remote command no terminal by default, and the interactive shell started below
    // needs one.
    arguments.prepend(QStringLiteral("-t"));
    std::optional<QString> folder = path;
    // A path given by the caller wins over the site's own folder. With neither, no command is sent
    // and the server opens its usual login shell.
    if (!folder && !site.remotePath.isEmpty())
        folder = site.remotePath;
    if (folder)
        arguments.append(remoteStartCommand(*folder));

    // An empty password counts as none; handing it to askpass would only answer the prompt with
    // nothing.
    const bool secret = password && !password->isEmpty();
    // Without a password ssh asks everything here itself, as in a terminal of the user's own.
    SSHCommand::Login login = secret ? SSHCommand::login(site, ssh, password, SSHCommand::Asking::terminal)
                                     : SSHCommand::Login{ChildEnvironment::inherited(), nullptr};
    ChildEnvironment &env = login.environment;
    env.set("TERM", "xterm-256color");
    if (!secret) {
        // This program may itself have inherited askpass settings. They are removed so ssh does
        // not call a helper instead of asking in the terminal.
        env.unsetPrefixed("ZUDEZAR_ASKPASS_");
        env.unset("SSH_ASKPASS");
        env.unset("SSH_ASKPASS_REQUIRE");
        if (!env.value("DISPLAY"))
            env.set("DISPLAY", ":0");
    }
    // With one, askpass answers the site's own prompt with it; the helper asks every other on
    // this terminal (a jump host's password, a host key question), reading /dev/tty.
    return Command{ssh.program, arguments, entries(env), QStringLiteral("ssh"), {}, std::move(login.askpass)};
}

QString TerminalManager::defaultFolder() const
{
    // The folder of the active document comes first, then the first project folder, then the home
    // folder. A document without a file falls through to the next choice.
    if (const auto document = workspace_.activeDocument())
        if (const std::optional<QString> path = document->fileURL())
            return QFileInfo(*path).absolutePath();
    if (!workspace_.projectFolders().isEmpty())
        return workspace_.projectFolders().first();
    return QDir::homePath();
}

TerminalSession *TerminalManager::start(std::unique_ptr<TerminalSession> session, const Command &command)
{
    session->screen().startProcess(command.program, command.arguments, command.environment, command.argumentZero,
                                   command.folder);
    // Attached after the start, because the process id askpass is tied to does not exist before
    // it.
    if (command.askpass)
        command.askpass->attach(session->screen().processId());
    return add(std::move(session));
}

TerminalSession *TerminalManager::newLocal(const std::optional<QString> &folder)
{
    const QString where = folder ? *folder : defaultFolder();
    return start(std::make_unique<TerminalSession>(folderTitle(where), false, preferences_, makeScreen),
                 localCommand(where));
}

TerminalSession *TerminalManager::newSSH(const RemoteSite &site, const std::optional<QString> &path)
{
    std::optional<QString> password;
    // Only sites that log in with a password are looked up; with keys, password stays empty and
    // ssh asks for whatever it needs.
    if (site.auth == RemoteAuth::password && sitePassword)
        password = sitePassword(site);
    return start(std::make_unique<TerminalSession>(QStringLiteral("SSH · ") + site.name, true, preferences_, makeScreen),
                 sshCommand(site, path, password));
}

TerminalSession *TerminalManager::run(const QString &command, const QString &folder, const QString &title)
{
    TerminalSession *session = newLocal(folder);
    // Replaces the folder's name that newLocal gave. A title the shell sets later still replaces
    // this one, as the session is not ssh.
    session->setTitle(title);
    QPointer<TerminalSession> target(session);
    // The line is typed as if by the user, so it waits for the shell to come up. If the session is
    // closed before the delay ends, target is null and nothing is sent.
    after(commandDelayMs, [target, command] {
        if (target)
            target->screen().send(command.toUtf8() + '\n');
    });
    return session;
}

// Takes ownership. The session is in the list before any signal goes out, so a listener that looks
// up the new active id finds it. The raw pointer is taken first because the move empties the
// unique_ptr.
TerminalSession *TerminalManager::add(std::unique_ptr<TerminalSession> session)
{
    TerminalSession *added = session.get();
    sessions_.push_back(std::move(session));
    Q_EMIT sessionsChanged();
    setActiveID(added->id);
    workspace_.setBottomPanel(BottomPanel::terminal);
    QPointer<TerminalSession> shown(added);
    after(focusDelayMs, [shown] {
        if (shown)
            shown->screen().focusIfShown();
    });
    return added;
}

void TerminalManager::close(TerminalSession &session)
{
    session.terminate();
    // Copied so that the comparisons below do not depend on the session passed in.
    const QUuid id = session.id;
    auto it = std::find_if(sessions_.begin(), sessions_.end(), [&](const auto &s) { return s->id == id; });
    if (it == sessions_.end())
        return;
    // Moved out before the erase, which would otherwise destroy the session while its own code may
    // still be on the call stack.
    std::unique_ptr<TerminalSession> closing = std::move(*it);
    sessions_.erase(it);
    // Closing a session in the background leaves the active one alone; closing the active one
    // selects the newest that remains, or none.
    if (activeID_ == id)
        setActiveID(sessions_.empty() ? std::nullopt : std::optional<QUuid>(sessions_.back()->id));
    Q_EMIT sessionsChanged();
    // Deleted on a later turn: the close may come from a signal of the session's own view.
    closing.release()->deleteLater();
}

void TerminalManager::terminateAll()
{
    // Unlike close, this leaves the sessions in the list and only ends their children.
    for (const auto &session : sessions_)
        session->terminate();
}
