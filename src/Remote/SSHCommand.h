#pragma once
// How the program runs ssh for a site: the argument list, the askpass side of each ssh child
// (its environment and the socket that answers its helper) shared by the SFTP client, SSH
// terminals and server search, and the user message for an ssh that ended.
//
// The saved secret answers only the prompts ssh will really write for the site's own login, as
// "ssh -G" resolves the site with the user's configuration (its host name, user, host key alias
// and identity files: a "Host" alias with a HostName is answered under that name), and only when
// the askpass ssh itself started asks (AskpassPipe): never a jump host's ssh, a ProxyCommand or
// Match exec program, whatever words they use. Every other prompt is asked of the user.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include "Platform/ChildProcess.h"
#include "Remote/RemoteSite.h"
#include "Settings/AskpassPipe.h"

namespace SSHCommand {

// The ssh program.
inline constexpr const char *program = "/usr/bin/ssh";

// Asks the user what ssh asks that the site's saved secret does not answer (a jump host's
// password, a host key question, a second factor); called on a thread of its own, it may wait
// for the user. None: the user declined. `ended` stops once the ssh that asks has ended: the
// question then closes, answering nothing.
using UserQuestion = std::function<std::optional<QByteArray>(const RemoteSite &site, const AskpassPipe::Question &question,
                                                             std::stop_token ended)>;

// The program started as ssh, options placed before the site's own (tests pass "-F" and a config
// of their own, or put a stand-in in ssh's place), and who asks the user: empty, the program's
// (setUserQuestions()).
struct Launcher {
    QString program = QString::fromLatin1(SSHCommand::program);
    QStringList leadingOptions;
    UserQuestion ask;
};

// Installs how the program asks the user (its dialog), for launchers that name nobody; without
// one, prompts the secret is not for get nothing.
void setUserQuestions(UserQuestion ask);

// How long ssh may take to reach a server and hear its first words, in seconds.
inline constexpr int connectLimitSeconds = 20;

// Options only, ending with the host: the fixed options (ssh's ConnectTimeout being
// `connectLimit` seconds, none for 0), "-p" when the port is not 22, "-l" and the user, the
// login kind's options, then "-s", "--", host, "sftp" with `subsystem`, else "--" and the host.
// The site must have passed RemoteSite::validationError() (callers check): "--" also keeps a
// host from being read as an option.
//
// Through a jump host or a proxy command ssh hears the site's first words only once the jump's
// login is over, so its ConnectTimeout would also count the time the user takes to answer the
// jump's questions: there callers pass none and keep a limit of their own that stands still
// while a question is open (SFTPClient), or leave it to the user (the SSH terminal).
QStringList arguments(const RemoteSite &site, bool subsystem, int connectLimit = connectLimitSeconds);

// What ssh makes of a site: its "ssh -G" output, or the site's own fields. (A jump host or proxy
// it shows needs no word here: who asks tells the site's own login from theirs.)
struct Resolved {
    QString user;
    QString hostname;
    int port = 22;
    QString hostKeyAlias;
    // As ssh shows them: "~" and "%" tokens not yet expanded.
    QStringList identityFiles;
    // A ProxyJump or ProxyCommand carries the connection.
    bool relayed = false;
};
// Reads "ssh -G" output (one "keyword value" a line); none without a host name and a user.
std::optional<Resolved> parseResolved(QByteArrayView output);
// Runs "ssh -G" with the launcher's options and the site's arguments; none when it fails. It runs
// the user's "Match exec" commands, as every ssh does.
std::optional<Resolved> resolve(const RemoteSite &site, const Launcher &launcher);
// The site as ssh would make it without a configuration: its host, its user (else ours), its
// port, ssh's default keys.
Resolved unresolved(const RemoteSite &site);

// The prompts of ssh that the site's saved secret answers, as ssh writes them for `resolved`:
// for a password login "<user>@<host>'s password: " and the keyboard-interactive
// "(<user>@<host>) Password: " (the host being the host key alias when there is one); for a key
// login the passphrase prompt of the site's key, or of the keys ssh tries when it names none; none
// for the agent. A jump host's prompts, a host key question or another key's passphrase are none
// of them (and a jump's prompt in the same words is told apart by who asks, not here).
QList<QByteArray> secretPrompts(const RemoteSite &site, const Resolved &resolved);
QList<QByteArray> secretPrompts(const RemoteSite &site);

// Where the prompts the secret is not for are asked: the launcher's dialog, or the terminal ssh
// runs in (the helper reads /dev/tty).
enum class Asking { dialog, terminal };

// The askpass side of one ssh child.
struct Login {
    // Our whole environment with the askpass program forced on ssh ("prefer" on a terminal),
    // "DISPLAY" kept (or ":0"), the socket named when there is one, and no other askpass
    // variable. The secret itself is never in it.
    ChildEnvironment environment;
    // Serves the helper: attach() it to ssh once started. None when there is nothing to serve
    // (no secret and nobody to ask) or the socket could not be made.
    std::shared_ptr<AskpassPipe> askpass;
    // How many of this ssh's questions wait for the user in a dialog now.
    std::shared_ptr<std::atomic<int>> asking = std::make_shared<std::atomic<int>>(0);
    // Stopped by the caller once ssh has ended: a question still open closes.
    std::stop_source ended = std::stop_source();
};
Login login(const RemoteSite &site, const Launcher &launcher, const std::optional<QString> &secret, Asking asking);

// The user message for an ssh that ended with `status` after writing `errorOutput`; `host` and
// `port` are the site's. A host key that changed is named as ssh named it (a jump host's too),
// with the argument "ssh-keygen -R" takes to forget it.
QString friendly(const QString &errorOutput, const QString &host, int port, int status);

}
