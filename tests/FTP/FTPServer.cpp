/*
 * Runs one Python process that hosts the FTP servers and gives tests what they need to use it:
 * ports, ready-made sites, scratch folders and a view of the command log. A single shared Servers
 * object holds the temporary folder, the process and the port table, and whichever function needs
 * it first builds it. Its constructor makes a certificate, starts the script and reads the ports
 * from the line the script prints; port() and site() then look servers up by name. CommandLog
 * reads the log file whose path was handed to the script.
 */
#include "FTPServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "Platform/ChildProcess.h"
#include "support/ServerLine.h"

namespace FTPTesting {

namespace {

struct Servers {
    // Declared before the process, so it is destroyed after it.
    QTemporaryDir folder;
    std::unique_ptr<ChildProcess> process;
    QMap<QString, int> ports;

    QString root() const { return folder.filePath(QStringLiteral("root")); }
    QString log() const { return folder.filePath(QStringLiteral("commands.log")); }

    Servers()
    {
        QDir().mkpath(root());
        const QString key = folder.filePath(QStringLiteral("key.pem"));
        const QString cert = folder.filePath(QStringLiteral("cert.pem"));
        // -nodes leaves the key without a passphrase, so it can be loaded with nobody there to
        // type one.
        const ChildResult made = ChildProcess::run(
            {QStringLiteral("openssl"),
             {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
              "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert},
             {}, {}});
        if (made.status != 0)
            throw std::runtime_error("openssl: " + made.err.toStdString());
        const QString both = folder.filePath(QStringLiteral("server.pem"));
        QFile out(both);
        QFile keyFile(key), certFile(cert);
        if (!out.open(QIODevice::WriteOnly) || !keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
            throw std::runtime_error("certificate files");
        out.write(certFile.readAll() + keyFile.readAll());
        // Closing flushes the buffered bytes, so the file is complete before the script starts and
        // is given its path.
        out.close();
        QString error;
        process = ChildProcess::start({QStringLiteral("/usr/bin/python3"),
                                       {QStringLiteral(ZUDEZAR_TEST_DATA "/FTP/ftp-server.py"), root(), both, log()},
                                       {}, {}},
                                      &error);
        if (!process)
            throw std::runtime_error("python3: " + error.toStdString());
        const QByteArray line = TestSupport::serverLine(*process, 30000, "the FTP servers did not start",
                                                        "the FTP servers ended: is python3-pyftpdlib installed?");
        // A line such as "plain=2121 nomlsd=2122" gives ports["plain"] = 2121 and ports["nomlsd"]
        // = 2122; text between the pairs is skipped.
        const QRegularExpression pair(QStringLiteral("(\\w+)=(\\d+)"));
        for (const auto &m : pair.globalMatch(QString::fromUtf8(line)))
            ports[m.captured(1)] = m.captured(2).toInt();
    }
    ~Servers()
    {
        // The servers end when their standard input closes.
        process->closeStdin();
        // Waiting here keeps the folder in place until the process has ended, since members are
        // destroyed after this body.
        process->wait();
    }
};

Servers &servers()
{
    // Built on the first call, even with several threads calling at once; if the constructor
    // throws, the next call tries again.
    static Servers instance;
    return instance;
}

// These names must match the keys the script prints, or port() finds nothing and answers 0.
const char *serverName(Server server)
{
    switch (server) {
    case Server::plain:
        return "plain";
    case Server::noMLSD:
        return "nomlsd";
    case Server::explicitTLS:
        return "explicit";
    case Server::implicitTLS:
        return "implicit";
    case Server::tls13:
        return "tls13";
    case Server::limited:
        return "limited";
    case Server::noDotFiles:
        return "nodot";
    case Server::noDotFilesNoStat:
        return "nodotnostat";
    case Server::noDotFilesStatRefused:
        return "nodotstatrefused";
    case Server::noRename:
        return "norename";
    case Server::noChmod:
        return "nochmod";
    case Server::fullDisk:
        return "full";
    case Server::cutting:
        return "cutting";
    case Server::shortening:
        return "shortening";
    case Server::shorteningTLS:
        return "tlsshortening";
    case Server::hostile:
        return "hostile";
    case Server::clockBehind:
        return "behind";
    case Server::clockAhead:
        return "ahead";
    case Server::hiddenIds:
        return "hideids";
    case Server::noDelete:
        return "stuck";
    case Server::stalls:
        return "stalls";
    }
    return "";
}

}

QString servedRoot()
{
    return servers().root();
}

int port(Server server)
{
    return servers().ports.value(QString::fromLatin1(serverName(server)));
}

RemoteSite site(Server server, const QString &user)
{
    RemoteSite s;
    s.name = QStringLiteral("prueba");
    // A server that speaks TLS has to be listed here, since the rest get plain FTP.
    s.proto = server == Server::explicitTLS || server == Server::tls13 || server == Server::shorteningTLS
                  ? RemoteProtocol::ftps
              : server == Server::implicitTLS ? RemoteProtocol::ftpsImplicit
                                              : RemoteProtocol::ftp;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port(server);
    s.user = user;
    s.ignoreCertificate = true;
    // Tests hand the password over; the keyring is tested on its own.
    s.savePassword = false;
    return s;
}

QString scratchFolder()
{
    // The random name keeps tests that share the served root out of each other's files.
    const QString name = QStringLiteral("t-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(servedRoot() + u'/' + name);
    return u'/' + name;
}

// Remembers the log's present size as a byte offset, so commands() skips what was logged before.
CommandLog::CommandLog() : start_(QFileInfo(servers().log()).size()) {}

// Reads again from the same offset on each call, so a later call repeats the earlier lines and
// adds the new ones, from all servers and clients.
QStringList CommandLog::commands() const
{
    QFile file(servers().log());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(start_))
        return {};
    QStringList out = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (QString &line : out)
        line = line.trimmed();
    return out;
}

QStringList CommandLog::commands(const QString &server, const QStringList &verbs) const
{
    QStringList out;
    for (const QString &line : commands()) {
        const QStringList parts = line.split(u' ');
        // For server "nomlsd", the line "nomlsd LIST -a" matches the verb "LIST" and is kept as
        // "LIST -a": mid(7) drops the name and its space.
        if (parts.size() >= 2 && parts[0] == server && verbs.contains(parts[1]))
            out << line.mid(server.size() + 1);
    }
    return out;
}

}
