#include "SSHServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <map>
#include <random>
#include <stdexcept>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SFTPTesting {

namespace {

void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    f.write(text);
}

// A missing file reads as empty, which startServer() relies on while sshd has not yet created its
// log, and passwordsSent() before any login.
QByteArray readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(quint16(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

} // namespace

// Binding a port is the probe, but closing the socket gives it up again: the number returned is
// likely free, not reserved, so callers must be ready to retry.
int SSHServer::freePort()
{
    // Below the kernel's range for outgoing connections, from which any connect() may take a
    // port between our probe and sshd's bind (the FTP tests open thousands of data connections).
    static std::mt19937 random{std::random_device{}()};
    // Both ends are included. Linux's outgoing range starts at 32768 by default, just above the
    // upper one.
    std::uniform_int_distribution<int> below(20000, 32000);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(quint16(below(random)));
        const bool free = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
        ::close(fd);
        if (free)
            return ntohs(addr.sin_port);
    }
    throw std::runtime_error("no free port below the outgoing range");
}

void SSHServer::makeKey(const QString &path, const QString &passphrase)
{
    // ssh-keygen asks before overwriting an existing key, so an old pair has to go first.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".pub"));
    const ChildResult r = ChildProcess::run({QStringLiteral("ssh-keygen"),
                                             {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                              QStringLiteral("-N"), passphrase, QStringLiteral("-C"),
                                              QStringLiteral("zudezar-test"), QStringLiteral("-f"), path},
                                             std::nullopt,
                                             {}});
    if (r.status != 0)
        throw std::runtime_error("ssh-keygen failed: " + r.err.toStdString());
}

// Built on the first call and shared by the whole program until it exits. If the constructor
// throws, the next call tries again.
SSHServer &SSHServer::shared()
{
    static SSHServer server;
    return server;
}

SSHServer::SSHServer()
{
    const passwd *pw = ::getpwuid(::getuid());
    // The logins use the account running the tests, because an sshd without root rights cannot
    // switch to another user.
    user_ = QString::fromLocal8Bit(pw ? pw->pw_name : "root");
    // As root, sshd wants its privilege-separation folder.
    if (::getuid() == 0)
        ::mkdir("/run/sshd", 0755);
    makeKey(dir_.filePath(QStringLiteral("host_ed25519")));
    makeKey(plainKey());
    makeKey(lockedKey(), passphrase());
    // Both public keys are accepted, so a test chooses between a plain and a locked login just by
    // the private key it gives to site().
    writeText(dir_.filePath(QStringLiteral("authorized_keys")),
              readText(plainKey() + QStringLiteral(".pub")) + readText(lockedKey() + QStringLiteral(".pub")));
    config_ = writeClientConfig(QStringLiteral("ssh_config"), dir_.filePath(QStringLiteral("known_hosts")));
    for (int attempt = 0; !server_ && attempt < portAttempts; ++attempt) {
        port_ = freePort();
        readOnlyPort_ = freePort();
        // One sshd listens on both ports; the Match block forces read-only SFTP on sessions that
        // came in through the second. The block reaches to the end of the file, which is why
        // startServer() writes `extra` last.
        const QString readOnly = QStringLiteral("Match LocalPort %1\n    ForceCommand internal-sftp -R\n").arg(readOnlyPort_);
        server_ = startServer(QStringLiteral("sshd"), {QString::number(port_), QString::number(readOnlyPort_)}, true,
                              readOnly);
    }
    if (!server_)
        throw std::runtime_error("sshd found no free port");
}

// Servers never asked for are null and are skipped. Waiting here keeps the members, the folder
// among them, alive until each sshd has ended.
SSHServer::~SSHServer()
{
    for (auto *server : {&server_, &bare_, &passwordServers_[0], &passwordServers_[1]}) {
        if (*server) {
            (*server)->signal(SIGTERM);
            (*server)->wait();
        }
    }
}

// Returns the server once every port accepts connections, or null if a port was taken. Any other
// failure throws, which ends the caller's retries too. Passing `env` also turns password logins
// on.
std::unique_ptr<ChildProcess> SSHServer::startServer(const QString &name, const QStringList &ports, bool sftp,
                                                     const QString &extra, const std::optional<ChildEnvironment> &env)
{
    QByteArray config;
    for (const QString &port : ports)
        config += "ListenAddress 127.0.0.1:" + port.toLatin1() + '\n';
    config += "HostKey " + dir_.filePath(QStringLiteral("host_ed25519")).toUtf8() + '\n';
    // sshd keeps the first value it reads for a keyword.
    config += "PidFile none\nUsePAM no\nStrictModes no\nPermitRootLogin yes\n";
    config += env ? "PasswordAuthentication yes\n" : "PasswordAuthentication no\n";
    config += "KbdInteractiveAuthentication no\nPubkeyAuthentication yes\nLogLevel ERROR\n";
    config += "AuthorizedKeysFile " + dir_.filePath(QStringLiteral("authorized_keys")).toUtf8() + '\n';
    if (sftp)
        config += "Subsystem sftp internal-sftp\n";
    config += extra.toUtf8();
    const QString file = dir_.filePath(name + QStringLiteral("_config"));
    writeText(file, config);
    const QString log = dir_.filePath(name + QStringLiteral(".log"));
    // A retry uses the same name, and the earlier attempt's "Address already in use" would make it
    // look like another clash.
    QFile::remove(log);
    // Another program may take a port between freePort() and sshd's bind; sshd then says so in
    // its log, and a port that answers may be that program's.
    const auto portTaken = [&] { return readText(log).contains("Address already in use"); };
    QString error;
    // sshd insists on an absolute path because it executes itself again. With -D it stays in the
    // foreground, so the child's pid is the listener's, from which stopSessions() starts its walk.
    auto child = ChildProcess::start({QStringLiteral("/usr/sbin/sshd"),
                                      {QStringLiteral("-D"), QStringLiteral("-f"), file, QStringLiteral("-E"), log},
                                      env,
                                      {}},
                                     &error);
    if (!child)
        throw std::runtime_error("sshd did not start: " + error.toStdString());
    child->closeStdin();
    QElapsedTimer timer;
    timer.start();
    for (const QString &port : ports) {
        while (!accepts(port.toInt())) {
            if (portTaken())
                return nullptr; // the child is ended with it
            // Checked after portTaken(), so that an sshd that ended over a clash leads to a retry
            // and not to an exception. The 30 seconds cover all ports together.
            if (child->tryWait() || timer.elapsed() > 30000)
                throw std::runtime_error("sshd is not listening: " + readText(log).toStdString());
            QThread::msleep(10);
        }
    }
    if (portTaken())
        return nullptr;
    return child;
}

// Later calls find `bare_` set, skip the loop and return the same port.
int SSHServer::portWithoutSftp()
{
    for (int attempt = 0; !bare_ && attempt < portAttempts; ++attempt) {
        bareport_ = freePort();
        bare_ = startServer(QStringLiteral("sshd_bare"), {QString::number(bareport_)}, false, {});
    }
    if (!bare_)
        throw std::runtime_error("sshd found no free port");
    return bareport_;
}

std::vector<pid_t> SSHServer::stopSessions() const
{
    // Every process below the listening sshd: one privileged and one session process (which
    // serves SFTP) a connection.
    std::map<pid_t, pid_t> parents;
    // The process table is read once, so only sessions that already exist at the call are stopped.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        const QByteArray stat = readText(QStringLiteral("/proc/%1/stat").arg(pid));
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const qsizetype close = stat.lastIndexOf(')');
        // Skips ") ": from "412 (sshd) S 400 1" remains "S 400 1", whose second field, 400, is the
        // parent. A process that ended after the listing reads as empty, `close` is -1, and the
        // check below drops it.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (close > 0 && fields.size() > 1)
            parents[pid] = pid_t(fields[1].toInt());
    }
    std::vector<pid_t> stopped;
    // Walks down the tree from the listener, which is itself not stopped and goes on accepting.
    // With listener 400, its child 412 and that one's child 415, the result is 412, 415.
    std::vector<pid_t> below{pid_t(server_->pid())};
    while (!below.empty()) {
        const pid_t parent = below.back();
        below.pop_back();
        for (const auto &[pid, ppid] : parents) {
            if (ppid != parent)
                continue;
            ::kill(pid, SIGSTOP);
            stopped.push_back(pid);
            below.push_back(pid);
        }
    }
    return stopped;
}

// Only the listener stops: open sessions go on, and the kernel still completes new TCP connections
// from the backlog, though no sshd greets them. A stopped process acts on SIGTERM only once
// continued, so call resume() before the destructor runs.
std::vector<pid_t> SSHServer::stopListening() const
{
    ::kill(pid_t(server_->pid()), SIGSTOP);
    return {pid_t(server_->pid())};
}

// Takes the list from stopSessions() or stopListening(). For a process that has gone meanwhile
// kill() just fails, and the result is ignored.
void SSHServer::resume(const std::vector<pid_t> &stopped)
{
    for (const pid_t pid : stopped)
        ::kill(pid, SIGCONT);
}

QString SSHServer::passwordOf(Password server)
{
    // The two differ so that the logs show which password reached which server. The "ñ" takes two
    // bytes in UTF-8, so a wrong conversion on the way would show.
    return server == Password::site ? QStringLiteral("clave del sitio ñ") : QStringLiteral("clave del salto");
}

int SSHServer::passwordPort(Password server)
{
#ifdef ZUDEZAR_TEST_SSHD_PASSWORD
    // The value indexes both arrays, so the enumeration has to stay within 0 and 1.
    const int i = int(server);
    const QString name = server == Password::site ? QStringLiteral("sshd_site") : QStringLiteral("sshd_jump");
    for (int attempt = 0; !passwordServers_[i] && attempt < portAttempts; ++attempt) {
        passwordPorts_[i] = freePort();
        ChildEnvironment env = ChildEnvironment::inherited();
        env.set("LD_PRELOAD", ZUDEZAR_TEST_SSHD_PASSWORD);
        env.set("ZUDEZAR_TEST_SSHD_PASSWORD", passwordOf(server).toUtf8());
        // passwordsSent() and forgetPasswordsSent() build this file name again; change it in all
        // three places.
        env.set("ZUDEZAR_TEST_SSHD_LOG", QFile::encodeName(dir_.filePath(name + QStringLiteral(".passwords"))));
        passwordServers_[i] = startServer(name, {QString::number(passwordPorts_[i])}, true, {}, env);
    }
    if (!passwordServers_[i])
        throw std::runtime_error("sshd found no free port");
    return passwordPorts_[i];
#else
    (void)server;
    throw std::runtime_error("no sshd that takes a password in this program");
#endif
}

QList<QByteArray> SSHServer::passwordsSent(Password server) const
{
    const QString name = server == Password::site ? QStringLiteral("sshd_site") : QStringLiteral("sshd_jump");
    // "a\nb\n" splits into "a", "b" and an empty piece. A missing or empty file gives a single
    // empty piece, so there is always one to remove and the result is then an empty list.
    QList<QByteArray> sent = readText(dir_.filePath(name + QStringLiteral(".passwords"))).split('\n');
    sent.removeLast(); // what follows the last line feed
    return sent;
}

void SSHServer::forgetPasswordsSent()
{
    for (const char *name : {"sshd_site", "sshd_jump"})
        QFile::remove(dir_.filePath(QLatin1String(name) + QStringLiteral(".passwords")));
}

QString SSHServer::writeClientConfig(const QString &name, const QString &knownHosts) const
{
    const QString path = dir_.filePath(name);
    // ssh keeps the first value it finds for a keyword, so Host blocks that a test appends cannot
    // override these. They keep the user's own known hosts and agent out of the tests, and ssh
    // from adding keys to the file.
    writeText(path, "Host *\n"
                    "    UserKnownHostsFile "
                        + knownHosts.toUtf8()
                        + "\n"
                          "    GlobalKnownHostsFile /dev/null\n"
                          "    UpdateHostKeys no\n"
                          "    ControlMaster no\n"
                          "    AddKeysToAgent no\n"
                          "    IdentityAgent none\n");
    return path;
}

QByteArray SSHServer::hostKey() const
{
    // The .pub file holds type, key and comment; the first two are what a known_hosts line needs
    // after the address.
    const QList<QByteArray> parts =
        readText(dir_.filePath(QStringLiteral("host_ed25519.pub"))).trimmed().split(' ');
    return parts.size() >= 2 ? parts[0] + ' ' + parts[1] : QByteArray();
}

RemoteSite SSHServer::site(int port, const QString &key) const
{
    RemoteSite s;
    s.name = QStringLiteral("prueba");
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.user = user_;
    s.auth = RemoteAuth::key;
    // Without a key given, the one that has no passphrase is used.
    s.keyPath = key.isEmpty() ? plainKey() : key;
    return s;
}

SFTPClient::SSH SSHServer::ssh(const QString &config)
{
    SFTPClient::SSH s;
    // With -F ssh reads this file in place of the user's configuration and ignores the system-wide
    // one.
    s.leadingOptions = {QStringLiteral("-F"), config};
    return s;
}

}
