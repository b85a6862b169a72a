#pragma once
// A git server over HTTPS on 127.0.0.1 standing in for GitHub (tests/data/Git/git-https.py: git
// http-backend behind TLS with a certificate made for the run): anyone reads, a push needs
// "ana" and token(); every credential a client sends is noted. One per test program, started on
// first use, ended with the program.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <memory>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

#include "Platform/ChildProcess.h"
#include "support/ServerLine.h"

namespace GitTesting {

class GitHttps
{
public:
    static GitHttps &shared()
    {
        static GitHttps server;
        return server;
    }
    ~GitHttps()
    {
        // The server ends when its standard input closes.
        process_->closeStdin();
        process_->wait();
    }

    static QByteArray user() { return "ana"; }
    static QByteArray token() { return "ghp_token-de-prueba"; }
    // "https://127.0.0.1:<port>", the address credentials are given for.
    QByteArray origin() const { return "https://127.0.0.1:" + QByteArray::number(port_); }
    // A new empty bare repository served at origin() + "/<name>.git"; its folder.
    QString bareRepository(const QString &name) const
    {
        const QString path = folder_.filePath(QStringLiteral("root/") + name + QStringLiteral(".git"));
        const ChildResult made = ChildProcess::run(
            {QStringLiteral("git"), {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare"), QStringLiteral("-b"),
                                     QStringLiteral("main"), path}, std::nullopt, {}});
        if (made.status != 0)
            throw std::runtime_error("git init: " + made.err.toStdString());
        return path;
    }
    // "user:password" of every request that carried a credential, in order.
    QList<QByteArray> credentialsSent() const
    {
        QFile f(log());
        QList<QByteArray> sent = f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>{QByteArray()};
        sent.removeLast();
        return sent;
    }
    void forgetCredentials() const { QFile::remove(log()); }

private:
    GitHttps()
    {
        QDir().mkpath(folder_.filePath(QStringLiteral("root")));
        const QString key = folder_.filePath(QStringLiteral("key.pem"));
        const QString cert = folder_.filePath(QStringLiteral("cert.pem"));
        const ChildResult made = ChildProcess::run(
            {QStringLiteral("openssl"),
             {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
              "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert},
             {}, {}});
        if (made.status != 0)
            throw std::runtime_error("openssl: " + made.err.toStdString());
        QFile both(folder_.filePath(QStringLiteral("server.pem"))), keyFile(key), certFile(cert);
        if (!both.open(QIODevice::WriteOnly) || !keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
            throw std::runtime_error("certificate files");
        both.write(certFile.readAll() + keyFile.readAll());
        both.close();
        QString error;
        process_ = ChildProcess::start({QStringLiteral("/usr/bin/python3"),
                                        {QStringLiteral(ZUDEZAR_TEST_DATA "/Git/git-https.py"), folder_.filePath(QStringLiteral("root")),
                                         both.fileName(), log(), QString::fromUtf8(user()), QString::fromUtf8(token())},
                                        {}, {}},
                                       &error);
        if (!process_)
            throw std::runtime_error("python3: " + error.toStdString());
        const QByteArray line =
            TestSupport::serverLine(*process_, 60000, "the git server did not start", "the git server ended");
        port_ = line.trimmed().toInt();
    }
    QString log() const { return folder_.filePath(QStringLiteral("credentials.log")); }

    QTemporaryDir folder_;
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

}
