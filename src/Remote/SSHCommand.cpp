/*
 * Builds what an ssh child needs for a site and puts its failures into words. arguments() gives
 * the option list used both for a connection and for the "ssh -G" run in resolve(), whose output
 * parseResolved() reads. login() prepares the environment and the askpass socket: it starts with
 * prompts guessed from unresolved() and hands over a callback that swaps in those of resolve()
 * later. secretPrompts() turns either view into the exact prompt bytes that the saved secret may
 * answer. The function installed by setUserQuestions() is shared state behind a mutex. friendly()
 * works alone, on ssh's error text.
 */
#include "Remote/SSHCommand.h"

#include "Platform/Localization.h"
#include "Settings/AppPaths.h"

#include <QDir>
#include <QScopeGuard>

#include <algorithm>
#include <mutex>

#include <pwd.h>
#include <unistd.h>

namespace SSHCommand {

namespace {

std::mutex questionsMutex;
// Callers hold questionsMutex while they touch the returned reference, as setUserQuestions() and
// login() do; the function itself takes no lock.
UserQuestion &programQuestions()
{
    static UserQuestion ask;
    return ask;
}

// ssh -G's output: a few kilobytes; anything past this is not its.
constexpr qsizetype maxResolvedOutput = 1024 * 1024;
constexpr int resolveTimeLimitMs = 20000;

// Only the user's own home is expanded: "~/keys/a" becomes the home path plus "/keys/a", while
// "~ana/a" comes back unchanged.
QString expandHome(const QString &path)
{
    if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// arguments() passes this path with "-i" and secretPrompts() puts it in the expected prompt. Both
// must use the same form, or the prompt ssh writes would not match.
QString keyFile(const RemoteSite &site)
{
    return expandHome(site.keyPath);
}

QByteArray passphrasePrompt(const QString &key)
{
    // ssh names at most 100 bytes of the file.
    return "Enter passphrase for key '" + QFile::encodeName(key).left(100) + "': ";
}

// Empty when the user id has no account entry.
QString ownAccount()
{
    const passwd *pw = ::getpwuid(::getuid());
    return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// An identity file as ssh loads it: "~" and the tokens it expands in IdentityFile.
QString expandIdentity(const QString &file, const Resolved &resolved)
{
    const QString path = expandHome(file);
    QString out;
    // One pass over the path: for a user "ana", "%d/.ssh/%r_key" gives the home path plus
    // "/.ssh/ana_key". Text put in for a token is not scanned again, so a "%" inside a user name
    // stays as it is.
    for (qsizetype i = 0; i < path.size(); ++i) {
        // A "%" at the very end has no letter after it and is copied, which also keeps the ++i
        // below within the string.
        if (path[i] != u'%' || i + 1 == path.size()) {
            out += path[i];
            continue;
        }
        switch (path[++i].unicode()) {
        case '%':
            out += u'%';
            break;
        case 'd':
            out += QDir::homePath();
            break;
        case 'u':
            out += ownAccount();
            break;
        case 'r':
            out += resolved.user;
            break;
        case 'h':
            out += resolved.hostname;
            break;
        case 'p':
            out += QString::number(resolved.port);
            break;
        // An unknown token is written back whole, "%" and letter.
        default:
            out += u'%';
            out += path[i];
            break;
        }
    }
    return out;
}

// A word for a shell: as it is when it holds nothing a shell reads, else in single quotes.
QString shellWord(const QString &word)
{
    // An empty word is not plain: it must become '' or the shell would drop the argument. Brackets
    // are not in the list either, so "[example]:2200" comes out in quotes and the shell does not
    // read it as a pattern.
    const bool plain = !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
        return c.isLetterOrNumber() || QStringLiteral("._-:@/+,=").contains(c);
    });
    if (plain)
        return word;
    QString quoted = word;
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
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
        // A missing `after` gives -1 and fails this test too, as does an empty middle; the search
        // then goes on with the next line.
        if (end > start + before.size())
            return line.mid(start + before.size(), end - start - before.size()).trimmed();
    }
    return std::nullopt;
}

}

void setUserQuestions(UserQuestion ask)
{
    // login() copies the function out under the same lock, so a new one serves later logins and an
    // ssh already started keeps the one it had.
    std::lock_guard lock(questionsMutex);
    programQuestions() = std::move(ask);
}

QStringList arguments(const RemoteSite &site, bool subsystem, int connectLimit)
{
    // With 30 seconds between probes and 4 allowed to go unanswered, ssh gives up on a silent
    // server after about two minutes.
    QStringList args = {QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=accept-new"),
                        QStringLiteral("-o"), QStringLiteral("ServerAliveInterval=30"),
                        QStringLiteral("-o"), QStringLiteral("ServerAliveCountMax=4")};
    if (connectLimit > 0)
        args << QStringLiteral("-o") << QStringLiteral("ConnectTimeout=%1").arg(connectLimit);
    args << QStringLiteral("-o") << QStringLiteral("LogLevel=ERROR");
    if (site.port != 22)
        args << QStringLiteral("-p") << QString::number(site.port);
    if (!site.user.isEmpty())
        args << QStringLiteral("-l") << site.user;
    switch (site.auth) {
    case RemoteAuth::password:
        args << QStringLiteral("-o") << QStringLiteral("PreferredAuthentications=password,keyboard-interactive,publickey");
        break;
    case RemoteAuth::key:
        // IdentitiesOnly keeps ssh from offering the agent's other keys. Without a key path ssh
        // picks its own identity files, and secretPrompts() expects a prompt for any of those.
        if (!site.keyPath.isEmpty())
            args << QStringLiteral("-i") << keyFile(site) << QStringLiteral("-o") << QStringLiteral("IdentitiesOnly=yes");
        break;
    case RemoteAuth::agent:
        break;
    }
    if (subsystem)
        args << QStringLiteral("-s");
    // ssh takes the subsystem's name where a remote command would stand, so "sftp" has to follow
    // the host while "-s" goes before the "--".
    args << QStringLiteral("--") << site.host;
    if (subsystem)
        args << QStringLiteral("sftp");
    return args;
}

std::optional<Resolved> parseResolved(QByteArrayView output)
{
    // Refused whole rather than cut, since a cut could drop a line such as the host key alias and
    // give wrong prompts.
    if (output.size() > maxResolvedOutput)
        return std::nullopt;
    Resolved resolved;
    bool port = false;
    // Each round takes one line off the front; a last line without a line feed is read as well.
    for (QByteArrayView rest = output; !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        const qsizetype space = line.indexOf(' ');
        // Skips lines with no space and lines that begin with one, which have no keyword or no
        // value.
        if (space <= 0)
            continue;
        const QByteArrayView key = line.first(space);
        // Everything after the first space is the value, so a file name with spaces stays whole.
        const QString value = QString::fromUtf8(line.sliced(space + 1));
        if (key == "user")
            resolved.user = value;
        else if (key == "hostname")
            resolved.hostname = value;
        else if (key == "port") {
            bool ok = false;
            const int number = value.toInt(&ok);
            // A port that cannot be read voids the whole result, so callers never get the default
            // 22 in its place.
            if (!ok || number <= 0 || number > 65535)
                return std::nullopt;
            resolved.port = number;
            port = true;
        } else if (key == "hostkeyalias")
            resolved.hostKeyAlias = value;
        else if (key == "identityfile")
            resolved.identityFiles << value;
        else if ((key == "proxyjump" || key == "proxycommand") && value.compare(QStringLiteral("none"), Qt::CaseInsensitive) != 0)
            resolved.relayed = true;
    }
    if (resolved.user.isEmpty() || resolved.hostname.isEmpty() || !port)
        return std::nullopt;
    // "none" turns the alias off.
    if (resolved.hostKeyAlias.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0)
        resolved.hostKeyAlias.clear();
    return resolved;
}

std::optional<Resolved> resolve(const RemoteSite &site, const Launcher &launcher)
{
    // The site's own options go along, so its user and port count over the configuration as they
    // do in the real connection. "-G" has to come before them because arguments() ends with the
    // host.
    ChildEnvironment env = ChildEnvironment::inherited();
    // Nothing that "ssh -G" runs (a Match exec) may ask anything.
    env.unsetPrefixed("ZUDEZAR_ASKPASS_");
    env.unset("SSH_ASKPASS");
    env.set("SSH_ASKPASS_REQUIRE", "never");
    ChildSpec spec{launcher.program, launcher.leadingOptions + QStringList{QStringLiteral("-G")} + arguments(site, false),
                   std::move(env), {}};
    spec.timeLimitMs = resolveTimeLimitMs;
    const ChildResult result = ChildProcess::run(spec);
    if (result.status != 0)
        return std::nullopt;
    return parseResolved(result.out);
}

Resolved unresolved(const RemoteSite &site)
{
    Resolved resolved;
    resolved.user = site.user.isEmpty() ? ownAccount() : site.user;
    resolved.hostname = site.host;
    resolved.port = site.port;
    // The names keep their "~" as in ssh's own output, so expandIdentity() treats both sources
    // alike.
    for (const char *name : {"id_rsa", "id_ecdsa", "id_ecdsa_sk", "id_ed25519", "id_ed25519_sk", "id_xmss", "id_dsa"})
        resolved.identityFiles << QStringLiteral("~/.ssh/") + QLatin1String(name);
    return resolved;
}

QList<QByteArray> secretPrompts(const RemoteSite &site, const Resolved &resolved)
{
    switch (site.auth) {
    case RemoteAuth::password: {
        // ssh names the host by its key's alias when there is one.
        const QString host = resolved.hostKeyAlias.isEmpty() ? resolved.hostname : resolved.hostKeyAlias;
        const QByteArray account = resolved.user.toUtf8() + '@' + host.toUtf8();
        // The first form is plain password login, the other two are keyboard-interactive with
        // either capital. For user "ana" on "example" they are "ana@example's password: ",
        // "(ana@example) Password: " and "(ana@example) password: ".
        return {account + "'s password: ", '(' + account + ") Password: ", '(' + account + ") password: "};
    }
    case RemoteAuth::key: {
        if (!site.keyPath.isEmpty())
            return {passphrasePrompt(keyFile(site))};
        QList<QByteArray> prompts;
        for (const QString &file : resolved.identityFiles) {
            const QByteArray prompt = passphrasePrompt(expandIdentity(file, resolved));
            // Two entries can end in the same prompt, for instance "~/.ssh/id_rsa" and
            // "%d/.ssh/id_rsa", or long paths that share their first 100 bytes.
            if (!prompts.contains(prompt))
                prompts << prompt;
        }
        return prompts;
    }
    case RemoteAuth::agent:
        break;
    }
    return {};
}

QList<QByteArray> secretPrompts(const RemoteSite &site)
{
    return secretPrompts(site, unresolved(site));
}

Login login(const RemoteSite &site, const Launcher &launcher, const std::optional<QString> &secret, Asking asking)
{
    ChildEnvironment env = ChildEnvironment::inherited();
    env.set("SSH_ASKPASS", QFile::encodeName(AppPaths::askpass()));
    env.set("SSH_ASKPASS_REQUIRE", asking == Asking::terminal ? "prefer" : "force");
    // Some ssh versions start an askpass program only when DISPLAY is set, whatever its value.
    if (!env.value("DISPLAY"))
        env.set("DISPLAY", ":0");
    // Drops askpass variables inherited from our own environment, so the helper cannot reach
    // another login's socket. It must come before the socket's variable is set below.
    env.unsetPrefixed("ZUDEZAR_ASKPASS_");

    AskpassPipe::Prompts prompts;
    // An agent login has no prompt of its own for the secret, so the secret is not even handed to
    // the pipe.
    if (secret && !secret->isEmpty() && site.auth != RemoteAuth::agent) {
        prompts.secret = secret->toUtf8();
        // Until ssh's own view of the site is known (it is read when the first prompt comes, so
        // a login that asks nothing never runs "ssh -G"), the site's own fields.
        prompts.exact = secretPrompts(site);
        // Runs after login() has returned, hence the copies of the site and launcher. When
        // resolve() fails it gives none rather than an empty list.
        prompts.resolve = [site, launcher]() -> std::optional<QList<QByteArray>> {
            if (const std::optional<Resolved> resolved = resolve(site, launcher))
                return secretPrompts(site, *resolved);
            return std::nullopt;
        };
    }
    Login login;
    // A copy of the shared pointer, so the counter outlives the Login if a question is still open
    // when the caller lets go of it.
    const auto open = login.asking;
    AskpassPipe::Rules rules;
    rules.asker = AskpassPipe::Asker::ssh;
    if (asking == Asking::terminal) {
        rules.others = AskpassPipe::Others::onTerminal;
    } else {
        UserQuestion ask = launcher.ask;
        if (!ask) {
            // The lock covers only the copy. The question itself runs without it and may wait for
            // the user as long as it likes.
            std::lock_guard lock(questionsMutex);
            ask = programQuestions();
        }
        if (ask) {
            rules.others = AskpassPipe::Others::askUser;
            rules.askUser = [ask, site, open, ended = login.ended.get_token()](const AskpassPipe::Question &question) {
                ++*open;
                // Lowers the count however the question ends, an exception included; a count left
                // up would look like a question still open.
                const auto answered = qScopeGuard([&] { --*open; });
                return ask(site, question, ended);
            };
        }
    }
    // With no secret and nobody to ask there is nothing to answer, so no socket is made.
    if (!prompts.secret.isEmpty() || rules.others != AskpassPipe::Others::refuse)
        login.askpass = AskpassPipe::serve(std::move(prompts), std::move(rules));
    if (login.askpass)
        env.set(AskpassPipe::socketVariable, login.askpass->path());
    login.environment = std::move(env);
    return login;
}

QString friendly(const QString &errorOutput, const QString &host, int port, int status)
{
    const QString text = errorOutput.trimmed();
    // Needles are matched against the lower-case copy and must be lower case themselves. Names
    // shown to the user are cut from `text`, which keeps their case.
    const QString lower = text.toLower();
    auto has = [&](const char *needle) { return lower.contains(QLatin1String(needle)); };
    // A host key comes first: a jump host's refusal ends the site's ssh with other words after it.
    if (has("host key verification failed") || has("remote host identification has changed")
        || has("you have requested strict checking")) {
        // ssh names the host whose key it refused ("[host]:port" off port 22, or the key's alias),
        // which is also the name known_hosts files it under.
        std::optional<QString> changed = between(text, QLatin1String("Host key for "), QLatin1String(" has changed"));
        // The warning can come without the line that names the host. The name is then built as
        // known_hosts writes it: "example" on port 22, "[example]:2200" on port 2200.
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
    // The last line is usually ssh's reason for ending. With a single line lastIndexOf() gives -1,
    // so the cut starts at 0 and keeps it all.
    if (!text.isEmpty())
        return text.mid(text.lastIndexOf(u'\n') + 1);
    return L("Se cerró la conexión SFTP con %1 (código %2).").arg(host).arg(status);
}

}
