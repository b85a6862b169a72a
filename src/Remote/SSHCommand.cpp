#include "Remote/SSHCommand.h"

#include "Platform/Localization.h"
#include "Settings/AppPaths.h"
#include "Settings/AskpassPipe.h"

#include <QDir>

namespace SSHCommand {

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
        if (!site.keyPath.isEmpty()) {
            QString key = site.keyPath;
            if (key == QStringLiteral("~") || key.startsWith(QStringLiteral("~/")))
                key = QDir::homePath() + key.mid(1);
            args << QStringLiteral("-i") << key << QStringLiteral("-o") << QStringLiteral("IdentitiesOnly=yes");
        }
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

ChildEnvironment environment(const std::optional<QString> &password)
{
    ChildEnvironment env = ChildEnvironment::inherited();
    env.set("SSH_ASKPASS", QFile::encodeName(AppPaths::askpass()));
    env.set("SSH_ASKPASS_REQUIRE", "force");
    if (!env.value("DISPLAY"))
        env.set("DISPLAY", ":0");
    // Values meant for git's prompts would make the helper answer only those.
    env.unset("ZUDEZAR_ASKPASS_USER");
    env.unset("ZUDEZAR_ASKPASS_URL");
    // ssh lives as long as its session: the password reaches the helper through a pipe, never
    // ssh's environment.
    env.unset(AskpassPipe::secretVariable);
    env.unset(AskpassPipe::pipeVariable);
    if (password && !password->isEmpty())
        env.set(AskpassPipe::secretVariable, password->toUtf8());
    AskpassPipe::handOver(env);
    return env;
}

QString friendly(const QString &errorOutput, const QString &host, int port, int status)
{
    const QString text = errorOutput.trimmed();
    const QString lower = text.toLower();
    auto has = [&](const char *needle) { return lower.contains(QLatin1String(needle)); };
    if (has("permission denied"))
        return L("Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.").arg(host);
    if (has("could not resolve hostname") || has("nodename nor servname"))
        return L("No se encuentra el servidor %1. Revisá el nombre.").arg(host);
    if (has("connection refused"))
        return L("%1 rechazó la conexión: el puerto no está abierto.").arg(host);
    if (has("timed out"))
        return L("Tiempo de espera agotado al conectar con %1.").arg(host);
    if (has("host key verification failed") || has("remote host identification has changed")) {
        // known_hosts files a host on another port as "[host]:port".
        const QString entry =
            port == 22 ? host : QStringLiteral("'[") + host + QStringLiteral("]:") + QString::number(port) + u'\'';
        return L("La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio "
                 "legítimo, quitá la línea vieja con: ssh-keygen -R %2")
            .arg(host, entry);
    }
    if (has("subsystem request failed"))
        return L("El servidor no tiene habilitado SFTP.");
    if (has("no route to host") || has("network is unreachable"))
        return L("No hay ruta hasta %1. Revisá la red o la VPN.").arg(host);
    if (!text.isEmpty())
        return text.mid(text.lastIndexOf(u'\n') + 1);
    return L("Se cerró la conexión SFTP con %1 (código %2).").arg(host).arg(status);
}

}
