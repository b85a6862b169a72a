#pragma once
// How the program runs ssh for a site: the argument list and the environment shared by the
// SFTP client, SSH terminals and server search, and the user message for an ssh that ended.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "Platform/ChildProcess.h"
#include "Remote/RemoteSite.h"

namespace SSHCommand {

// The ssh program.
inline constexpr const char *program = "/usr/bin/ssh";

// The program started as ssh and options placed before the site's own (tests pass "-F" and a
// config of their own, or put a stand-in in ssh's place).
struct Launcher {
    QString program = QString::fromLatin1(SSHCommand::program);
    QStringList leadingOptions;
};

// Options only, ending with the host: the fixed options, "-p" when the port is not 22, "-l" and
// the user, the login kind's options, then "-s", "--", host, "sftp" with `subsystem`, else "--"
// and the host. The site must have passed RemoteSite::validationError() (callers check):
// "--" also keeps a host from being read as an option.
QStringList arguments(const RemoteSite &site, bool subsystem);

// The prompts of ssh that the site's saved secret answers, as ssh writes them: for a password
// login "<user>@<host>'s password: " and the keyboard-interactive "(<user>@<host>) Password: "
// (the user being ours when the site names none); for a key login the passphrase prompt of the
// site's key (or of ssh's default keys when it names none); none for the agent. A jump host's
// prompts, a host key question or another key's passphrase are none of them.
QList<QByteArray> secretPrompts(const RemoteSite &site);

// Our whole environment with the askpass program forced on ssh, "DISPLAY" kept (or ":0"), the
// site's secret served through an AskpassPipe named in "ZUDEZAR_ASKPASS_PIPE" to the prompts
// secretPrompts() names (no pipe when there is no secret or it is empty), and the other askpass
// variables removed. The secret itself is never in the environment.
ChildEnvironment environment(const RemoteSite &site, const std::optional<QString> &secret);

// The user message for an ssh that ended with `status` after writing `errorOutput`.
QString friendly(const QString &errorOutput, const QString &host, int port, int status);

}
