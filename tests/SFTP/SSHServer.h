#pragma once
// A real OpenSSH server on 127.0.0.1 for the SFTP tests, started once per test program with
// temporary host and user keys and its own configuration: one port with full access, one where
// every change is refused (internal-sftp -R). Clients reach it through ssh with a config of
// their own ("-F"), whose known_hosts file lives beside the server's files. The benchmark
// starts its server with this code too.
#include <QString>
#include <QTemporaryDir>

#include <QList>

#include <memory>
#include <optional>
#include <vector>

#include <sys/types.h>

#include "Platform/ChildProcess.h"
#include "Remote/RemoteSite.h"
#include "Remote/SFTPClient.h"

namespace SFTPTesting {

class SSHServer
{
public:
    // The running server; the first call starts it. Failures throw std::runtime_error.
    static SSHServer &shared();
    ~SSHServer();

    int port() const { return port_; }
    int readOnlyPort() const { return readOnlyPort_; }
    QString folder() const { return dir_.path(); }
    QString user() const { return user_; }
    QString plainKey() const { return dir_.filePath(QStringLiteral("id_plain")); }
    // A user key that opens only with passphrase().
    QString lockedKey() const { return dir_.filePath(QStringLiteral("id_locked")); }
    static QString passphrase() { return QStringLiteral("frase secreta ñ"); }

    // A key-login site of this user on one of the ports.
    RemoteSite site(int port, const QString &key = {}) const;
    // ssh with the tests' client config.
    SFTPClient::SSH ssh() const { return ssh(config_); }
    static SFTPClient::SSH ssh(const QString &config);
    // A client config whose known_hosts file is `knownHosts`.
    QString writeClientConfig(const QString &name, const QString &knownHosts) const;
    // The host's public key line ("ssh-ed25519 AAAA...").
    QByteArray hostKey() const;
    // Generates a key pair at `path` (no passphrase).
    static void makeKey(const QString &path, const QString &passphrase = {});

    // A second server, started on first use, that has no SFTP subsystem.
    int portWithoutSftp();

    // Stops (SIGSTOP) the processes of every connection the server has now, as a server that no
    // longer answers; connections made later are served. Answers them, for resume().
    std::vector<pid_t> stopSessions() const;
    static void resume(const std::vector<pid_t> &stopped);
    // Stops the listening sshd: new connections wait unanswered in its queue, and once resumed
    // it serves them. Answers it, for resume().
    std::vector<pid_t> stopListening() const;

    // Two servers, started on first use, that take a password login for this user (and its
    // keys): `site` and `jump`, each with its own password, each noting every password it is
    // sent. Only the tests have them (not the benchmarks).
    enum class Password { site, jump };
    int passwordPort(Password server);
    static QString passwordOf(Password server);
    // The passwords the server was sent since it started or forgetPasswordsSent().
    QList<QByteArray> passwordsSent(Password server) const;
    void forgetPasswordsSent();

    // A TCP port on 127.0.0.1 that nothing listens on now.
    static int freePort();

private:
    SSHServer();
    // None when one of the ports was taken meanwhile (the sshd started is ended); the callers
    // try again with other ports, up to portAttempts times.
    std::unique_ptr<ChildProcess> startServer(const QString &name, const QStringList &ports, bool sftp,
                                              const QString &extra, const std::optional<ChildEnvironment> &env = {});
    static constexpr int portAttempts = 8;

    QTemporaryDir dir_;
    QString user_;
    QString config_;
    int port_ = 0;
    int readOnlyPort_ = 0;
    int bareport_ = 0;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> bare_;
    int passwordPorts_[2] = {0, 0};
    std::unique_ptr<ChildProcess> passwordServers_[2];
};

}
