// "ssh -G" output, made from the user's ssh configuration: read into the host, user, port and
// keys ssh will use, from which the prompts the site's secret answers are made.
#include "fuzz/FuzzTarget.h"

#include "Remote/SSHCommand.h"

ZUDEZAR_FUZZ_TARGET(ssh_resolved)
{
    const QByteArrayView output(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<SSHCommand::Resolved> resolved = SSHCommand::parseResolved(output);
    if (!resolved)
        return 0;
    Fuzz::check(!resolved->user.isEmpty() && !resolved->hostname.isEmpty(), "a resolved site names its host and user");
    Fuzz::check(resolved->port > 0 && resolved->port <= 65535, "a resolved port is a port");
    RemoteSite site;
    site.host = QStringLiteral("example.org");
    for (const RemoteAuth auth : {RemoteAuth::password, RemoteAuth::key, RemoteAuth::agent}) {
        site.auth = auth;
        const QList<QByteArray> prompts = SSHCommand::secretPrompts(site, *resolved);
        if (auth == RemoteAuth::agent)
            Fuzz::check(prompts.isEmpty(), "the agent's login has no prompt for a secret");
        for (const QByteArray &prompt : prompts)
            Fuzz::check(prompt.endsWith(": "), "a prompt for the secret is one ssh writes");
    }
    return 0;
}
