// The transfer queue beside OpenSSH's sftp and curl, each against the same local server: a
// 200 MB file and a folder of 5,000 files of 4 KB, up and down, over SFTP (sshd started here
// with the tests' code) and FTP (pyftpdlib), over SFTP the folder once more onto a copy already
// on the server (sftp_replace_5000x4k), and over FTP the 200 MB file once more onto a copy
// already on the server (ftp_replace_200mb: both through a temporary name and a rename). Ours
// goes through the connection manager's transfers, connecting each time as the peers do; the
// best of a few runs of each, taken in turns. The FTP peer is libcurl run as the curl program
// runs a list of transfers (one after the other on one connection, with the program's
// settings) through CurlHandle: the curl program of libcurl 7.88 stands still for a second
// after many passive-mode replies on a busy machine, which made 5,000 files take over an hour.
// Prints, per case, "<case>_ours_s", "<case>_peer_s" and "<case>_ratio" (ours ÷ peer, lower is
// better), for FTP also the processor time the server spent on each side's best run
// ("<case>_server_cpu_ours_s", "_peer_s", "_ratio": the server's share, which waits and load on
// the client side do not change), then "peak_rss_delta_mb": how far the resident memory rose
// above what it was before the first transfer. Arguments, when given, pick the cases whose
// names start with one of them ("ftp_up" runs both FTP uploads of new files).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <vector>
#include <tuple>
#include <poll.h>
#include <unistd.h>

#include "BenchSupport.h"
#include "Platform/ChildProcess.h"
#include "Platform/UserDefaults.h"
#include "Remote/CurlHandle.h"
#include "Remote/FTPClient.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "SFTP/SSHServer.h"
#include "Settings/Preferences.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

using SFTPTesting::SSHServer;

namespace {

const QString ftpPassword = QStringLiteral("s3creta ñ");

void writeRandomFile(const QString &path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QRandomGenerator gen(42);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 left = size; left > 0; left -= chunk.size()) {
        gen.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
        f.write(chunk.constData(), std::min<qint64>(left, chunk.size()));
    }
}

void writeSmallFiles(const QString &folder)
{
    QDir().mkpath(folder);
    QByteArray bytes(4096, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    for (int i = 0; i < 5000; ++i) {
        QFile f(folder + QStringLiteral("/f%1.txt").arg(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(f.fileName()));
    }
}

qint64 statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Runs one transfer call and waits, in the event loop, for every transfer it started. The loop
// sleeps between events: processEvents with a time limit never waits, and its spinning took
// processor time from the single-threaded server on a busy machine; a timer wakes it to look.
void transfer(RemoteManager &manager, const std::function<void()> &start)
{
    const size_t before = manager.transfers().size();
    start();
    const auto started = manager.transfers().size() - before;
    QTimer wake;
    wake.start(50);
    for (size_t i = 0; i < started; ++i) {
        const auto t = manager.transfers()[i];
        while (t->state() == Transfer::State::running)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (t->state() != Transfer::State::done)
            qFatal("transfer of %s failed: %s", qPrintable(t->name), qPrintable(t->failure()));
    }
    manager.clearFinishedTransfers();
    manager.disconnectAll();
}

void check(const ChildResult &r, const char *what)
{
    if (r.status != 0)
        qFatal("%s failed (%d): %s", what, r.status, r.err.constData());
}

// The processor time a process has used so far, in seconds.
double processSeconds(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the command name's closing parenthesis; utime and stime are 14 and 15.
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

// Connections in TIME_WAIT (state 06 in /proc/net/tcp and tcp6), each holding a local port.
int waitingConnections()
{
    int count = 0;
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f(QString::fromLatin1(table));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.simplified().split(' ').value(3) == "06")
                ++count;
    }
    return count;
}

// Every file of an FTP transfer has a data connection of its own, whose port stays taken for a
// minute after it closes: six runs of 5,000 files need more ports than the local range has, and
// transfers stalled or failed once it ran out. Waits, for two minutes at most, until half the
// range is free.
void waitForPorts()
{
    QFile f(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    const QList<QByteArray> range =
        f.open(QIODevice::ReadOnly) ? f.readAll().simplified().split(' ') : QList<QByteArray>();
    const int ports = range.size() == 2 ? range[1].toInt() - range[0].toInt() + 1 : 28232;
    for (int i = 0; i < 120 && waitingConnections() > ports / 2; ++i)
        ::sleep(1);
}

QStringList names;

// `server`, when given, is the process whose processor time each side's best run also reports.
void compare(const char *name, int runs, const std::function<void()> &reset, const std::function<void()> &ours,
             const std::function<void()> &peer, pid_t server = 0)
{
    if (!picked(names, name))
        return;
    double bestOurs = 1e300, bestPeer = 1e300, cpuOurs = 0, cpuPeer = 0;
    for (int i = 0; i < runs; ++i)
        for (auto [side, best, cpu] : {std::tuple{&ours, &bestOurs, &cpuOurs}, std::tuple{&peer, &bestPeer, &cpuPeer}}) {
            reset();
            ::sync();
            const double before = server ? processSeconds(server) : 0;
            const double took = seconds(*side);
            if (took < *best) {
                *best = took;
                *cpu = server ? processSeconds(server) - before : 0;
            }
        }
    std::printf("%s_ours_s %.3f\n%s_peer_s %.3f\n%s_ratio %.2f\n", name, bestOurs, name, bestPeer, name,
                bestOurs / bestPeer);
    if (server)
        std::printf("%s_server_cpu_ours_s %.2f\n%s_server_cpu_peer_s %.2f\n%s_server_cpu_ratio %.2f\n", name, cpuOurs,
                    name, cpuPeer, name, cpuOurs / std::max(cpuPeer, 0.01));
    std::fflush(stdout);
}

struct FTPServer {
    std::unique_ptr<ChildProcess> process;
    int port = 0;
};

FTPServer startFTP(const QString &root, const QString &work)
{
    const QString pem = work + QStringLiteral("/server.pem");
    const QString cert = work + QStringLiteral("/c.pem");
    check(ChildProcess::run({"openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                         "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-keyout", pem, "-out", cert},
                             {}, {}}),
          "openssl");
    QFile in(cert), out(pem);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::Append);
    out.write(in.readAll());
    out.close();
    const QString script = QStringLiteral(ZUDEZAR_SOURCE_RESOURCES "/../tests/data/FTP/ftp-server.py");
    FTPServer server;
    server.process = ChildProcess::start({"/usr/bin/python3", {script, root, pem, work + QStringLiteral("/ftp-log")}, {}, {}});
    if (!server.process)
        qFatal("python3 did not start");
    QByteArray line;
    while (!line.endsWith('\n')) {
        pollfd p{server.process->stdoutFd(), POLLIN, 0};
        char c;
        if (::poll(&p, 1, 30000) <= 0 || ::read(server.process->stdoutFd(), &c, 1) != 1)
            qFatal("the FTP server did not start");
        line += c;
    }
    server.port = QRegularExpression("plain=(\\d+)").match(QString::fromUtf8(line)).captured(1).toInt();
    return server;
}

// curl's transfers of a list, one after the other over one connection: a local file and its URL
// each, and the commands sent after its transfer (curl's -Q "-COMMAND").
struct CurlFile {
    QString local;
    QByteArray url;
    std::vector<QByteArray> after = {};
};

void curl(const std::vector<CurlFile> &files, bool upload)
{
    CurlHandle handle;
    if (!handle.valid())
        qFatal("libcurl did not start");
    CURL *easy = handle.easy();
    const QByteArray login = "ana:" + ftpPassword.toUtf8();
    for (const CurlFile &file : files) {
        if (!upload)
            QDir().mkpath(QFileInfo(file.local).path());
        FILE *f = std::fopen(QFile::encodeName(file.local).constData(), upload ? "rb" : "wb");
        if (!f)
            qFatal("cannot open %s", qPrintable(file.local));
        curl_easy_reset(easy);
        curl_easy_setopt(easy, CURLOPT_URL, file.url.constData());
        curl_easy_setopt(easy, CURLOPT_USERPWD, login.constData());
        // What the program sets for every transfer.
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 102400L);
        curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 1L);
        if (upload) {
            curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(easy, CURLOPT_READDATA, f);
            curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(QFileInfo(file.local).size()));
            curl_easy_setopt(easy, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
        } else {
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, f);
        }
        curl_slist *after = nullptr;
        for (const QByteArray &command : file.after)
            after = curl_slist_append(after, command.constData());
        curl_easy_setopt(easy, CURLOPT_POSTQUOTE, after);
        const CURLcode code = handle.perform();
        curl_easy_setopt(easy, CURLOPT_POSTQUOTE, nullptr);
        curl_slist_free_all(after);
        std::fclose(f);
        if (code != CURLE_OK)
            qFatal("curl failed on %s: %s", file.url.constData(), curl_easy_strerror(code));
    }
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    names = app.arguments().mid(1);
    FTPClient::initializeLibrary();
    SSHServer &ssh = SSHServer::shared();
    QTemporaryDir work(ssh.folder() + QStringLiteral("/transfer-bench-XXXXXX"));
    const QString w = work.path();
    const int runs = 3;

    UserDefaults defaults(w + QStringLiteral("/defaults.conf"));
    Preferences prefs(defaults);
    Workspace workspace(defaults, prefs);
    RemoteSiteStore sites(w + QStringLiteral("/sites.json"));
    RemoteManager manager(sites, workspace);
    manager.setCacheRoot(w + QStringLiteral("/cache"));
    // The FTP login's password; files in the way of an upload replaced, all of a folder at once,
    // as a user who uploads again answers.
    Alerts::setResponder([](const Alerts::Request &request) {
        const int replace = int(request.buttons.indexOf(QStringLiteral("Reemplazar")));
        return replace >= 0 ? Alerts::Response{replace, {}, true} : Alerts::Response{0, ftpPassword};
    });

    // Sources and a server root for each protocol (the FTP server serves its own folder).
    const QString local = w + QStringLiteral("/local");
    QDir().mkpath(local);
    writeRandomFile(local + QStringLiteral("/big.bin"), 200LL * 1000 * 1000);
    writeSmallFiles(local + QStringLiteral("/small"));
    const QString ftpRoot = w + QStringLiteral("/ftproot");
    QDir().mkpath(ftpRoot);
    FTPServer ftp = startFTP(ftpRoot, w);

    RemoteSite sftpSite = ssh.site(ssh.port(), ssh.plainKey());
    sftpSite.name = QStringLiteral("sftp");
    sites.save(sftpSite);
    RemoteSite ftpSite;
    ftpSite.name = QStringLiteral("ftp");
    ftpSite.proto = RemoteProtocol::ftp;
    ftpSite.host = QStringLiteral("127.0.0.1");
    ftpSite.port = ftp.port;
    ftpSite.user = QStringLiteral("ana");
    ftpSite.savePassword = false;
    sites.save(ftpSite);
    manager.setClientFactory([&](const RemoteSite &site, const std::optional<QString> &password) -> RemoteManager::Client {
        if (site.proto == RemoteProtocol::sftp)
            return std::make_shared<SFTPClient>(site, ssh.ssh());
        auto client = std::make_shared<FTPClient>(site);
        client->setPassword(password.value_or(ftpPassword));
        return client;
    });

    // The remote side of SFTP is a folder of this machine; both sides write below `up` and
    // read into `down`, emptied before each run.
    const QString up = w + QStringLiteral("/up"), down = w + QStringLiteral("/down");
    auto reset = [&] {
        for (const QString &folder : {up, down, ftpRoot + QStringLiteral("/up")})
            QDir(folder).removeRecursively();
        QDir().mkpath(up);
        QDir().mkpath(down);
        QDir().mkpath(ftpRoot + QStringLiteral("/up"));
    };
    auto sftpBatch = [&](const QByteArray &commands) {
        const QString batch = w + QStringLiteral("/batch");
        QFile f(batch);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(commands);
        f.close();
        check(ChildProcess::run({QStringLiteral("/usr/bin/sftp"),
                                 {QStringLiteral("-q"), QStringLiteral("-F"), ssh.ssh().leadingOptions[1], QStringLiteral("-i"),
                                  ssh.plainKey(), QStringLiteral("-o"), QStringLiteral("IdentitiesOnly=yes"),
                                  QStringLiteral("-P"), QString::number(ssh.port()), QStringLiteral("-b"), batch,
                                  ssh.user() + QStringLiteral("@127.0.0.1")},
                                 std::nullopt,
                                 {}}),
              "sftp");
    };
    auto entry = [](const QString &name, const QString &path, bool folder, quint64 size) {
        RemoteFileInfo info;
        info.name = name;
        info.path = path;
        info.isDirectory = folder;
        info.size = size;
        return info;
    };
    const QByteArray l = local.toUtf8();

    // Memory from here on.
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    }
    const qint64 baseKb = statusKb("VmRSS:");

    compare("sftp_up_200mb", runs, reset,
            [&] { transfer(manager, [&] { manager.upload({local + QStringLiteral("/big.bin")}, sftpSite, up); }); },
            [&] { sftpBatch("put " + l + "/big.bin " + up.toUtf8() + "/big.bin\n"); });
    compare("sftp_down_200mb", runs, reset,
            [&] {
                transfer(manager, [&] {
                    manager.download({entry("big.bin", local + QStringLiteral("/big.bin"), false, 200000000)}, sftpSite, down);
                });
            },
            [&] { sftpBatch("get " + l + "/big.bin " + down.toUtf8() + "/big.bin\n"); });
    compare("sftp_up_5000x4k", runs, reset,
            [&] { transfer(manager, [&] { manager.upload({local + QStringLiteral("/small")}, sftpSite, up); }); },
            [&] { sftpBatch("put -r " + l + "/small " + up.toUtf8() + "/small\n"); });
    // The same folder once more onto a copy already on the server: each file replaces one, which
    // ours first asks about (its names from the folder's long names, read once for many files;
    // its stamp, as nobody listed the folder the user is asked once for all of them) and sends
    // through a temporary name; OpenSSH's put writes over each in place.
    auto resetReplacingFolder = [&] {
        reset();
        QDir().mkpath(up + QStringLiteral("/small"));
        for (const QString &name : QDir(local + QStringLiteral("/small")).entryList(QDir::Files))
            QFile::copy(local + QStringLiteral("/small/") + name, up + QStringLiteral("/small/") + name);
    };
    compare("sftp_replace_5000x4k", runs, resetReplacingFolder,
            [&] { transfer(manager, [&] { manager.upload({local + QStringLiteral("/small")}, sftpSite, up); }); },
            [&] { sftpBatch("put -r " + l + "/small " + up.toUtf8() + "/small\n"); });
    compare("sftp_down_5000x4k", runs, reset,
            [&] {
                transfer(manager, [&] {
                    manager.download({entry("small", local + QStringLiteral("/small"), true, 0)}, sftpSite, down);
                });
            },
            [&] { sftpBatch("get -r " + l + "/small " + down.toUtf8() + "/small\n"); });

    // FTP: the server's copies are made by the upload runs.
    const QByteArray base = "ftp://127.0.0.1:" + QByteArray::number(ftp.port);
    const pid_t ftpPid = ftp.process->pid();
    QFile::copy(local + QStringLiteral("/big.bin"), ftpRoot + QStringLiteral("/big.bin"));
    QDir().mkpath(ftpRoot + QStringLiteral("/small"));
    for (const QString &name : QDir(local + QStringLiteral("/small")).entryList(QDir::Files))
        QFile::copy(local + QStringLiteral("/small/") + name, ftpRoot + QStringLiteral("/small/") + name);
    const QStringList smallNames = QDir(local + QStringLiteral("/small")).entryList(QDir::Files);

    compare("ftp_up_200mb", runs, reset,
            [&] { transfer(manager, [&] { manager.upload({local + QStringLiteral("/big.bin")}, ftpSite, "/up"); }); },
            [&] { curl({{local + QStringLiteral("/big.bin"), base + "/up/big.bin"}}, true); }, ftpPid);
    // The same upload over a file already there, which stays whole until the new one is: both
    // sides store it under a temporary name and rename it over the old one (curl as with
    // -Q "-RNFR .big.bin.part" -Q "-RNTO big.bin"). The server's rename over a file also starts
    // writing the new file's data out (ext4 does so on a replace), which a write in place does not.
    auto resetReplacing = [&] {
        reset();
        if (!QFile::copy(local + QStringLiteral("/big.bin"), ftpRoot + QStringLiteral("/up/big.bin")))
            qFatal("cannot put the file to replace");
    };
    compare("ftp_replace_200mb", runs, resetReplacing,
            [&] { transfer(manager, [&] { manager.upload({local + QStringLiteral("/big.bin")}, ftpSite, "/up"); }); },
            [&] {
                curl({{local + QStringLiteral("/big.bin"), base + "/up/.big.bin.part",
                       {"RNFR .big.bin.part", "RNTO big.bin"}}},
                     true);
            },
            ftpPid);
    compare("ftp_down_200mb", runs, reset,
            [&] {
                transfer(manager, [&] {
                    manager.download({entry("big.bin", "/big.bin", false, 200000000)}, ftpSite, down);
                });
            },
            [&] { curl({{down + QStringLiteral("/big.bin"), base + "/big.bin"}}, false); }, ftpPid);
    std::vector<CurlFile> putAll, getAll;
    for (const QString &name : smallNames) {
        putAll.push_back({local + QStringLiteral("/small/") + name, base + "/up/small/" + name.toUtf8()});
        getAll.push_back({down + QStringLiteral("/small/") + name, base + "/small/" + name.toUtf8()});
    }
    auto resetWithPorts = [&] {
        waitForPorts();
        reset();
    };
    compare("ftp_up_5000x4k", runs, resetWithPorts,
            [&] { transfer(manager, [&] { manager.upload({local + QStringLiteral("/small")}, ftpSite, "/up"); }); },
            [&] { curl(putAll, true); }, ftpPid);
    compare("ftp_down_5000x4k", runs, resetWithPorts,
            [&] { transfer(manager, [&] { manager.download({entry("small", "/small", true, 0)}, ftpSite, down); }); },
            [&] { curl(getAll, false); }, ftpPid);

    std::printf("peak_rss_delta_mb %.1f\n", double(statusKb("VmHWM:") - baseKb) / 1024.0);
    ftp.process->closeStdin();
    ftp.process->wait();
    return 0;
}
