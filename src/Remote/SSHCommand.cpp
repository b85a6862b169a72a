#include "Remote/SSHCommand.h"

#include "Platform/Localization.h"
#include "Settings/AppPaths.h"
#include "Settings/AskpassPipe.h"

#include <QDir>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

namespace SSHCommand {

namespace {

QString keyFile(const RemoteSite &site)
{
    QString key = site.keyPath;
    if (key == QStringLiteral("~") || key.startsWith(QStringLiteral("~/")))
        key = QDir::homePath() + key.mid(1);
    return key;
}

QByteArray passphrasePrompt(const QString &key)
{
    // ssh names at most 100 bytes of the file.
    return "Enter passphrase for key '" + QFile::encodeName(key).left(100) + "': ";
}

QString ownAccount()
{
    const passwd *pw = ::getpwuid(::getuid());
    return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// A word for a shell: as it is when it holds nothing a shell reads, else in single quotes.
QString shellWord(const QString &word)
{
    const bool plain = !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
        return c.isLetterOrNumber() || QStringLiteral("._-:@/+,=").contains(c);
    });
    if (plain)
        return word;
    QString quoted = word;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// The text between `before` and `after` on one line of `text`.
std::optional<QString> between(const QString &text, QLatin1String before, QLatin1String after)
{
    for (const QString &line : text.split(u'\n')) {
        const qsizetype start = line.indexOf(before);
        if (start < 0)
            continue;
        const qsizetype end = line.indexOf(after, start + before.size());
        if (end > start + before.size())
            return line.mid(start + before.size(), end - start - before.size()).trimmed();
    }
    return std::nullopt;
}

}

QStringList arguments(const RemoteSite &site, bool subsystem)
{
    QStringList args = {QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=accept-new"),
                        QStringLiteral("-o"), QStringLiteral("ServerAliveInterval=30"),
                        QStringLiteral("-o"), QStringLiteral("ServerAliveCountMax=4"),
                        QStringLiteral("-o"), QStringLiteral("ConnectTimeout=20"),
                        QStringLiteral("-o"), QStringLiteral("LogLevel=ERROR")};
    if (site.port != 22)
        args << QStringLiteral("-p") << QString::number(site.port);
    if (!site.user.isEmpty())
        args << QStringLiteral("-l") << site.user;
    switch (site.auth) {
    case RemoteAuth::password:
        args << QStringLiteral("-o") << QStringLiteral("PreferredAuthentications=password,keyboard-interactive,publickey");
        break;
    case RemoteAuth::key:
        if (!site.keyPath.isEmpty())
            args << QStringLiteral("-i") << keyFile(site) << QStringLiteral("-o") << QStringLiteral("IdentitiesOnly=yes");
        break;
    case RemoteAuth::agent:
        break;
    }
    if (subsystem)
        args << QStringLiteral("-s");
    args << QStringLiteral("--") << site.host;
    if (subsystem)
        args << QStringLiteral("sftp");
    return args;
}

QList<QByteArray> secretPrompts(const RemoteSite &site)
{
    switch (site.auth) {
    case RemoteAuth::password: {
        const QByteArray account = (site.user.isEmpty() ? ownAccount() : site.user).toUtf8() + '@' + site.host.toUtf8();
        return {account + "'s password: ", '(' + account + ") Password: ", '(' + account + ") password: "};
    }
    case RemoteAuth::key: {
        if (!site.keyPath.isEmpty())
            return {passphrasePrompt(keyFile(site))};
        QList<QByteArray> prompts;
        for (const char *name : {"id_rsa", "id_ecdsa", "id_ecdsa_sk", "id_ed25519", "id_ed25519_sk", "id_xmss", "id_dsa"})
            prompts << passphrasePrompt(QDir::homePath() + QStringLiteral("/.ssh/") + QLatin1String(name));
        return prompts;
    }
    case RemoteAuth::agent:
        break;
    }
    return {};
}

ChildEnvironment environment(const RemoteSite &site, const std::optional<QString> &secret)
{
    ChildEnvironment env = ChildEnvironment::inherited();
    env.set("SSH_ASKPASS", QFile::encodeName(AppPaths::askpass()));
    env.set("SSH_ASKPASS_REQUIRE", "force");
    if (!env.value("DISPLAY"))
        env.set("DISPLAY", ":0");
    for (const char *name : {AskpassPipe::secretVariable, AskpassPipe::userVariable, AskpassPipe::addressVariable,
                             AskpassPipe::pipeVariable})
        env.unset(name);
    // ssh lives as long as its session: the secret reaches the helper through a pipe, never
    // ssh's environment, and only for the site's own prompts.
    AskpassPipe::Prompts prompts;
    prompts.exact = secretPrompts(site);
    if (secret && !secret->isEmpty() && !prompts.exact.isEmpty()) {
        prompts.secret = secret->toUtf8();
        if (const std::shared_ptr<AskpassPipe> pipe = AskpassPipe::serve(std::move(prompts)))
            env.set(AskpassPipe::pipeVariable, pipe->path());
    }
    return env;
}

QString friendly(const QString &errorOutput, const QString &host, int port, int status)
{
    const QString text = errorOutput.trimmed();
    const QString lower = text.toLower();
    auto has = [&](const char *needle) { return lower.contains(QLatin1String(needle)); };
    // A host key comes first: a jump host's refusal ends the site's ssh with other words after it.
    if (has("host key verification failed") || has("remote host identification has changed")
        || has("you have requested strict checking")) {
        // ssh names the host whose key it refused ("[host]:port" off port 22, or the key's alias),
        // which is also the name known_hosts files it under.
        std::optional<QString> changed = between(text, QLatin1String("Host key for "), QLatin1String(" has changed"));
        if (!changed && has("remote host identification has changed"))
            changed = port == 22 ? host : u'[' + host + QStringLiteral("]:") + QString::number(port);
        if (changed)
            return L("La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio "
                     "legítimo, quitá la línea vieja con: ssh-keygen -R %2")
                .arg(*changed, shellWord(*changed));
        if (const std::optional<QString> unknown =
                between(text, QLatin1String("host key is known for "), QLatin1String(" and you have requested")))
            return L("La huella del servidor %1 no está en ~/.ssh/known_hosts y la configuración de ssh pide conocerla "
                     "de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.")
                .arg(*unknown);
        return L("No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. Conectá "
                 "una vez con ssh en una terminal para revisarla y aceptarla.");
    }
    if (has("permission denied"))
        return L("Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.").arg(host);
    if (has("could not resolve hostname") || has("nodename nor servname"))
        return L("No se encuentra el servidor %1. Revisá el nombre.").arg(host);
    if (has("connection refused"))
        return L("%1 rechazó la conexión: el puerto no está abierto.").arg(host);
    if (has("timed out"))
        return L("Tiempo de espera agotado al conectar con %1.").arg(host);
    if (has("subsystem request failed"))
        return L("El servidor no tiene habilitado SFTP.");
    if (has("no route to host") || has("network is unreachable"))
        return L("No hay ruta hasta %1. Revisá la red o la VPN.").arg(host);
    if (!text.isEmpty())
        return text.mid(text.lastIndexOf(u'\n') + 1);
    return L("Se cerró la conexión SFTP con %1 (código %2).").arg(host).arg(status);
}

}
