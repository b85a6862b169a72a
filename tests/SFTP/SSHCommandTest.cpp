// The ssh argument list and environment every ssh child of the program gets, and the messages
// made from an ssh that ended.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <pwd.h>
#include <unistd.h>

#include "Remote/SSHCommand.h"
#include "Settings/AppPaths.h"

namespace {

// Compares what SSHCommand produces for a site with literal expectations: arguments, the prompts
// that may be answered, the child's environment and the text shown when ssh ends. Most tests are
// tables whose rows go through one call. The environment test is different: it changes this
// process's own variables, runs a shell in the place of ssh and starts the real askpass helper, so
// its steps depend on their order. The options listed here open each expected argument list, and
// since lists are compared whole, their order counts too.
const QStringList fixed = {"-o", "StrictHostKeyChecking=accept-new", "-o", "ServerAliveInterval=30",
                           "-o", "ServerAliveCountMax=4", "-o", "ConnectTimeout=20", "-o", "LogLevel=ERROR"};

// The host is fixed, so expected arguments and prompts can spell out example.org. Without a key
// argument the path stays empty, which stands for a site that names no key of its own.
RemoteSite site(int port, const char *user, RemoteAuth auth, const QString &key = {})
{
    RemoteSite s;
    s.host = QStringLiteral("example.org");
    s.port = port;
    s.user = QString::fromLatin1(user);
    s.auth = auth;
    s.keyPath = key;
    return s;
}

TEST(SSHCommand, ArgumentsAreOptionsEndingWithTheHostBehindADoubleDash)
{
    // A key path that starts with "~/" is expected with the home directory already in its place.
    const QString home = QDir::homePath();
    // Expected for password logins only: the methods that ask for a password come before
    // publickey.
    const QStringList password = {"-o", "PreferredAuthentications=password,keyboard-interactive,publickey"};
    // Port 22 and an empty user add no option, which leaves both to ssh's configuration. The
    // double dash keeps a host name from being read as an option, so "-s" has to come before it
    // and "sftp" after the host. A named key brings IdentitiesOnly with it, and a path with a
    // blank stays one argument without quotes.
    const struct {
        RemoteSite site;
        bool subsystem;
        QStringList after; // what follows the fixed options
    } cases[] = {
        {site(22, "ana", RemoteAuth::password), true,
         QStringList{"-l", "ana"} + password + QStringList{"-s", "--", "example.org", "sftp"}},
        {site(2222, "", RemoteAuth::password), true,
         QStringList{"-p", "2222"} + password + QStringList{"-s", "--", "example.org", "sftp"}},
        {site(22, "", RemoteAuth::key), true, {"-s", "--", "example.org", "sftp"}},
        {site(22, "", RemoteAuth::key, QStringLiteral("~/.ssh/id_ed25519")), true,
         {"-i", home + "/.ssh/id_ed25519", "-o", "IdentitiesOnly=yes", "-s", "--", "example.org", "sftp"}},
        {site(22, "", RemoteAuth::key, QStringLiteral("/keys/my key")), false,
         {"-i", "/keys/my key", "-o", "IdentitiesOnly=yes", "--", "example.org"}},
        {site(22, "ana", RemoteAuth::agent), false, {"-l", "ana", "--", "example.org"}},
    };
    for (const auto &c : cases) {
        const QStringList args = SSHCommand::arguments(c.site, c.subsystem);
        EXPECT_EQ(args, fixed + c.after) << args.join(u' ').toStdString();
    }
    // Another connect limit, or none (a limit of the caller's own, or the user's).
    QStringList shorter = fixed;
    // Another limit takes the place of the default one, so the position in the list does not
    // change.
    shorter.replace(shorter.indexOf("ConnectTimeout=20"), "ConnectTimeout=3");
    EXPECT_EQ(SSHCommand::arguments(cases[0].site, true, 3), shorter + cases[0].after);
    QStringList none = fixed;
    // The option is a pair, "-o" and its value. The value is at index 7, so removing two entries
    // from index 6 drops both; a leftover "-o" would swallow the next argument.
    none.remove(none.indexOf("ConnectTimeout=20") - 1, 2);
    EXPECT_EQ(SSHCommand::arguments(cases[0].site, true, 0), none + cases[0].after);
}

// The prompts ssh writes for the site's own login, and no other.
TEST(SSHCommand, TheSecretIsForTheSitesOwnPromptsOnly)
{
    const QString home = QDir::homePath();
    // Without a user ssh logs in under the local account's name, so the expected prompts need it.
    // getpwuid gives null when the account has no entry, and the name is then empty.
    const passwd *pw = ::getpwuid(::getuid());
    const QByteArray me = pw ? QByteArray(pw->pw_name) : QByteArray();
    // The path is 126 characters, six of "/keys/" and 120 of k. The prompt shows the first 100, so
    // the expected text ends after 94 of them.
    const QString longKey = "/keys/" + QString(120, u'k');
    // The lists are compared whole, so a prompt too many fails as well as one missing. A password
    // can be asked for in ssh's own form or, with the login in parentheses, by the server's
    // keyboard-interactive method. The port is in none of them, and an agent login has no prompt
    // that the secret may answer.
    const struct {
        const char *what;
        RemoteSite site;
        QList<QByteArray> prompts;
    } cases[] = {
        {"a password login", site(2222, "ana", RemoteAuth::password),
         {"ana@example.org's password: ", "(ana@example.org) Password: ", "(ana@example.org) password: "}},
        {"a password login without a user", site(22, "", RemoteAuth::password),
         {me + "@example.org's password: ", "(" + me + "@example.org) Password: ", "(" + me + "@example.org) password: "}},
        {"the site's key", site(22, "ana", RemoteAuth::key, "~/.ssh/sitio"),
         {"Enter passphrase for key '" + QFile::encodeName(home) + "/.ssh/sitio': "}},
        {"a key path ssh cuts", site(22, "ana", RemoteAuth::key, longKey),
         {"Enter passphrase for key '" + QFile::encodeName(longKey).left(100) + "': "}},
        {"the agent", site(22, "ana", RemoteAuth::agent), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SSHCommand::secretPrompts(c.site), c.prompts) << c.what;
    // With no key named, the prompts cover the default key files. Only two are looked up, so the
    // list may hold others.
    const QList<QByteArray> defaults = SSHCommand::secretPrompts(site(22, "ana", RemoteAuth::key));
    EXPECT_TRUE(defaults.contains("Enter passphrase for key '" + QFile::encodeName(home) + "/.ssh/id_ed25519': "));
    EXPECT_TRUE(defaults.contains("Enter passphrase for key '" + QFile::encodeName(home) + "/.ssh/id_rsa': "));
}

// What ssh makes of the site with the user's configuration decides the words of its prompts: a
// "Host" alias is answered under its HostName, a config's User and HostKeyAlias count, and the
// keys ssh tries are named as ssh loads them.
TEST(SSHCommand, SshsOwnViewOfTheSiteMakesItsPrompts)
{
    const QByteArray home = QFile::encodeName(QDir::homePath());
    const passwd *pw = ::getpwuid(::getuid());
    const QByteArray me = pw ? QByteArray(pw->pw_name) : QByteArray();
    // An output that cannot be parsed gives an empty Resolved here instead of an exception; the
    // rules for refusing one are tested by the second table.
    const auto parsed = [](const char *output) { return SSHCommand::parseResolved(QByteArray(output)).value_or(SSHCommand::Resolved{}); };
    const struct {
        const char *what;
        RemoteSite site;
        const char *output; // ssh -G's
        QList<QByteArray> prompts;
    } cases[] = {
        {"an alias with a HostName", site(22, "", RemoteAuth::password), "user ana\nhostname 10.0.0.5\nport 22\n",
         {"ana@10.0.0.5's password: ", "(ana@10.0.0.5) Password: ", "(ana@10.0.0.5) password: "}},
        {"a host key alias", site(22, "ana", RemoteAuth::password), "hostname 10.0.0.5\nuser ana\nport 2222\nhostkeyalias web\n",
         {"ana@web's password: ", "(ana@web) Password: ", "(ana@web) password: "}},
        {"the keys the configuration names", site(22, "", RemoteAuth::key),
         "user ana\nhostname h.example\nport 22\nidentityfile ~/.ssh/web\nidentityfile %d/.ssh/%r@%h-%p\nidentityfile /k/%%x%u\n"
         "identityfile ~/.ssh/web\n",
         {"Enter passphrase for key '" + home + "/.ssh/web': ", "Enter passphrase for key '" + home + "/.ssh/ana@h.example-22': ",
          "Enter passphrase for key '/k/%x" + me + "': "}},
        {"the site's own key, whatever the configuration names", site(22, "", RemoteAuth::key, "/keys/sitio"),
         "user ana\nhostname h\nport 22\nidentityfile ~/.ssh/web\n", {"Enter passphrase for key '/keys/sitio': "}},
        {"the agent", site(22, "", RemoteAuth::agent), "user ana\nhostname h\nport 22\n", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SSHCommand::secretPrompts(c.site, parsed(c.output)), c.prompts) << c.what;

    // User, hostname and port must all be there, in any order, and a port of 70000 is refused
    // because ports end at 65535. Blank lines and a word without a value are passed over. The
    // value "none" means unset: it leaves the alias empty and does not make the connection
    // relayed.
    const struct {
        const char *output;
        bool read;
        QString hostname, user, alias;
        int port;
        // True when a proxyjump or a proxycommand other than "none" stands between this machine
        // and the host.
        bool relayed = false;
    } outputs[] = {
        {"user ana\nhostname web\nport 22\nproxyjump salto\nhostkeyalias none\n", true, "web", "ana", "", 22, true},
        {"hostname web\nport 22\n", false, "", "", "", 0},
        {"user ana\nport 22\n", false, "", "", "", 0},
        {"user ana\nhostname web\n", false, "", "", "", 0},
        {"user ana\nhostname web\nport 70000\n", false, "", "", "", 0},
        {"user ana\nhostname web\nport 2222\nhostkeyalias sitio\nsinvalor\n\n", true, "web", "ana", "sitio", 2222},
        {"user ana\nhostname web\nport 22\nproxycommand nc %h %p\n", true, "web", "ana", "", 22, true},
        {"user ana\nhostname web\nport 22\nproxycommand none\nproxyjump none\n", true, "web", "ana", "", 22, false},
    };
    for (const auto &o : outputs) {
        SCOPED_TRACE(o.output);
        const std::optional<SSHCommand::Resolved> r = SSHCommand::parseResolved(QByteArray(o.output));
        // This has to be an ASSERT: the fields below may be read only when there is a value, and a
        // row that disagrees ends the test here.
        ASSERT_EQ(r.has_value(), o.read);
        if (!r)
            continue;
        EXPECT_EQ(r->hostname, o.hostname);
        EXPECT_EQ(r->user, o.user);
        EXPECT_EQ(r->hostKeyAlias, o.alias);
        EXPECT_EQ(r->port, o.port);
        EXPECT_EQ(r->relayed, o.relayed);
    }
}

TEST(SSHCommand, EnvironmentCarriesOnlyThisSecretToTheAskpassHelper)
{
    // These four are planted as if the program had itself been started with askpass variables. The
    // login must drop or replace them, or the helper would act on somebody else's values.
    qputenv("ZUDEZAR_ASKPASS_SECRET", "inherited");
    qputenv("ZUDEZAR_ASKPASS_USER", "git-user");
    qputenv("ZUDEZAR_ASKPASS_URL", "https://example.org/repo.git");
    qputenv("ZUDEZAR_ASKPASS_SOCKET", "/elsewhere");
    qputenv("LANG", "es_AR.UTF-8");
    // With no display inherited, the login has to supply one, which is checked below as ":0".
    qunsetenv("DISPLAY");

    const RemoteSite account = site(22, "ana", RemoteAuth::password);
    // The empty launcher has nobody to ask, so the given secret alone is the reason to serve an
    // askpass.
    const SSHCommand::Login with = SSHCommand::login(account, {}, QStringLiteral("cláve"), SSHCommand::Asking::dialog);
    const ChildEnvironment &env = with.environment;
    // The password is served through a socket, never in ssh's environment.
    EXPECT_FALSE(env.contains("ZUDEZAR_ASKPASS_SECRET"));
    // Looks through every entry and not just the known names, so the password cannot slip in under
    // another variable.
    for (const QByteArray &entry : env.entries())
        EXPECT_FALSE(entry.contains("cláve")) << entry.constData();
    // An ASSERT, because the pipe is dereferenced from here on.
    ASSERT_TRUE(with.askpass);
    EXPECT_EQ(env.value("ZUDEZAR_ASKPASS_SOCKET"), with.askpass->path());
    // Nobody but the askpass the site's ssh starts gets it: not even its own prompt from a
    // process that is not that ssh's.
    QString error;
    // The shell stands in for ssh. Its cat waits for input, so the process stays alive with a
    // known pid until its stdin is closed.
    auto ssh = ChildProcess::start({QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat >/dev/null")}, env, {}}, &error);
    ASSERT_TRUE(ssh) << error.toStdString();
    // Ties the secret to this pid. It has to happen before the helper runs, so that the refusals
    // below come from a pipe that knows its ssh.
    with.askpass->attach(ssh->pid());
    // Runs the real helper with the login's environment and the prompt as its argument, and
    // returns what it prints. It is started by the test and not by the shell, so it is not a child
    // of the attached process.
    const auto helper = [&](const QString &prompt) {
        QProcess p;
        p.setProcessEnvironment(env.processEnvironment());
        p.start(AppPaths::askpass(), {prompt});
        EXPECT_TRUE(p.waitForFinished(5000));
        return p.readAllStandardOutput();
    };
    // The first prompt belongs to another login. The second is the site's own, word for word, and
    // is refused because of the process that asks.
    EXPECT_EQ(helper("jump@example.org's password: "), QByteArray());
    EXPECT_EQ(helper("ana@example.org's password: "), QByteArray());
    // The end of input lets cat finish, so this must come before the wait, which would otherwise
    // not return.
    ssh->closeStdin();
    EXPECT_EQ(ssh->wait(), 0);
    EXPECT_EQ(env.value("SSH_ASKPASS"), QFile::encodeName(AppPaths::askpass()));
    EXPECT_EQ(env.value("SSH_ASKPASS_REQUIRE"), QByteArray("force"));
    EXPECT_EQ(env.value("DISPLAY"), QByteArray(":0"));
    EXPECT_EQ(env.value("LANG"), QByteArray("es_AR.UTF-8")) << "terminals keep the user's locale";
    EXPECT_FALSE(env.contains("ZUDEZAR_ASKPASS_USER"));
    EXPECT_FALSE(env.contains("ZUDEZAR_ASKPASS_URL"));
    EXPECT_TRUE(QFileInfo(AppPaths::askpass()).isExecutable());
    // For a login in a terminal ssh is told to prefer the helper, where a dialog login forces it.
    EXPECT_EQ(SSHCommand::login(account, {}, QStringLiteral("x"), SSHCommand::Asking::terminal).environment.value("SSH_ASKPASS_REQUIRE"),
              QByteArray("prefer"));

    // Now a display is set, and the login must keep it instead of putting ":0" in its place.
    qputenv("DISPLAY", ":7");
    // Without a secret and with nobody to ask there is nothing to serve.
    for (const std::optional<QString> &none : {std::optional<QString>(), std::optional<QString>(QString())}) {
        const SSHCommand::Login without = SSHCommand::login(account, {}, none, SSHCommand::Asking::dialog);
        EXPECT_FALSE(without.askpass);
        EXPECT_FALSE(without.environment.contains("ZUDEZAR_ASKPASS_SECRET"));
        EXPECT_FALSE(without.environment.contains("ZUDEZAR_ASKPASS_SOCKET"));
        EXPECT_EQ(without.environment.value("DISPLAY"), QByteArray(":7"));
    }
    // With somebody to ask, every login is served (a jump host may ask), the agent's too.
    SSHCommand::Launcher asking;
    // The callback gives no answer, yet having one is enough for an agent login without a secret
    // to get its askpass.
    asking.ask = [](const RemoteSite &, const AskpassPipe::Question &, std::stop_token) { return std::optional<QByteArray>(); };
    EXPECT_TRUE(SSHCommand::login(site(22, "ana", RemoteAuth::agent), asking, std::nullopt, SSHCommand::Asking::dialog).askpass);
    // Tests that run later in the same process would otherwise inherit these variables.
    for (const char *name : {"ZUDEZAR_ASKPASS_SECRET", "ZUDEZAR_ASKPASS_USER", "ZUDEZAR_ASKPASS_URL", "ZUDEZAR_ASKPASS_SOCKET", "DISPLAY"})
        qunsetenv(name);
}

TEST(SSHCommand, EndedSshBecomesAMessageForTheUser)
{
    // The rows also fix which sign wins when an output holds several: "Permission denied" beats a
    // timeout, and a host key message beats the closed connection reported after it. With no known
    // sign the last line that is not blank is shown, trimmed, so "Second Thing" and not "first
    // thing". Only an output with nothing but blanks falls back to the exit code.
    const struct {
        const char *output;
        // The port matters when ssh does not name the host whose key changed: with 2222 the site
        // is written "[h]:2222", the form used in known_hosts. When ssh does name one, as in the
        // row with [salto.example]:2200, that name is used and this port is not.
        int port;
        // The suggested command is meant to be pasted into a shell. A plain name stays bare,
        // brackets are quoted because a shell would take them for a pattern, and the quote in
        // "it's" is closed, escaped and opened again, giving 'it'\''s'.
        QString message;
    } cases[] = {
        {"user@h: Permission denied (publickey,password).", 22,
         QStringLiteral("Acceso denegado en h. Revisá el usuario, la contraseña o la clave.")},
        {"Permission denied ... Connection timed out", 22,
         QStringLiteral("Acceso denegado en h. Revisá el usuario, la contraseña o la clave.")},
        {"ssh: Could not resolve hostname h: Name or service not known", 22,
         QStringLiteral("No se encuentra el servidor h. Revisá el nombre.")},
        {"ssh: Could not resolve hostname h: nodename nor servname provided, or not known", 22,
         QStringLiteral("No se encuentra el servidor h. Revisá el nombre.")},
        {"ssh: connect to host h port 22: Connection refused", 22,
         QStringLiteral("h rechazó la conexión: el puerto no está abierto.")},
        {"ssh: connect to host h port 22: Connection timed out", 22,
         QStringLiteral("Tiempo de espera agotado al conectar con h.")},
        // The host whose key changed is named as ssh names it: the site, or a jump host on the way.
        {"WARNING: REMOTE HOST IDENTIFICATION HAS CHANGED!\nHost key for h has changed and you have requested strict "
         "checking.\nHost key verification failed.",
         22,
         QStringLiteral("La huella del servidor h cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un "
                        "cambio legítimo, quitá la línea vieja con: ssh-keygen -R h")},
        {"WARNING: REMOTE HOST IDENTIFICATION HAS CHANGED!\nHost key for [salto.example]:2200 has changed and you have "
         "requested strict checking.\nHost key verification failed.\nkex_exchange_identification: Connection closed by "
         "remote host",
         2222,
         QStringLiteral("La huella del servidor [salto.example]:2200 cambió respecto de la guardada en ~/.ssh/known_hosts. "
                        "Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R '[salto.example]:2200'")},
        {"Host key for it's has changed and you have requested strict checking.", 22,
         QStringLiteral("La huella del servidor it's cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un "
                        "cambio legítimo, quitá la línea vieja con: ssh-keygen -R 'it'\\''s'")},
        // ssh said only that the key changed: the site's.
        {"WARNING: REMOTE HOST IDENTIFICATION HAS CHANGED!", 2222,
         QStringLiteral("La huella del servidor [h]:2222 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un "
                        "cambio legítimo, quitá la línea vieja con: ssh-keygen -R '[h]:2222'")},
        // A key never seen is no changed key.
        {"No ED25519 host key is known for [salto]:2200 and you have requested strict checking.\nHost key verification "
         "failed.",
         22,
         QStringLiteral("La huella del servidor [salto]:2200 no está en ~/.ssh/known_hosts y la configuración de ssh pide "
                        "conocerla de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.")},
        {"Host key verification failed.\nkex_exchange_identification: Connection closed by remote host", 22,
         QStringLiteral("No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. "
                        "Conectá una vez con ssh en una terminal para revisarla y aceptarla.")},
        {"subsystem request failed on channel 0", 22, QStringLiteral("El servidor no tiene habilitado SFTP.")},
        {"ssh: connect to host h port 22: No route to host", 22,
         QStringLiteral("No hay ruta hasta h. Revisá la red o la VPN.")},
        {"connect: Network is unreachable", 22, QStringLiteral("No hay ruta hasta h. Revisá la red o la VPN.")},
        {"\n  first thing\nSecond Thing  \n", 22, QStringLiteral("Second Thing")},
        {" \n", 22, QStringLiteral("Se cerró la conexión SFTP con h (código 255).")},
    };
    // Each row is given the host h and exit code 255; the code appears only in the message for
    // blank output.
    for (const auto &c : cases)
        EXPECT_EQ(SSHCommand::friendly(QString::fromUtf8(c.output), QStringLiteral("h"), c.port, 255), c.message)
            << c.output;
}

}
