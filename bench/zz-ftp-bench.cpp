// FTP client beside the curl program on the same local pyftpdlib server, a 200 MB text file
// down and up three ways: as remote documents move it (down into the local copy and decoded
// into the document's text; up encoded from the text a slice at a time, teed into the copy),
// through read/write of the whole file (ours reads or writes the same local file around the
// transfer), and streamed between the connection and a local file as the transfer queue does.
// Ratios are ours ÷ curl, measured in turns in the same run, best of each. The document's
// download includes the sync of the local copy (curl syncs nothing), whose share is printed
// apart. Then the listing parsers on 50,000 generated lines beside cutting that text into lines.
// With the argument "parse" only the parsers run (no server, no transfers).
//
//   ftp-document-get-200MB OURS_S CURL_S RATIO   (then ftp-document-copy-sync-s S)
//   ftp-document-put-200MB OURS_S CURL_S RATIO
//   ftp-get-200MB OURS_S CURL_S RATIO
//   ftp-put-200MB OURS_S CURL_S RATIO
//   ftp-stream-get-200MB OURS_S CURL_S RATIO
//   ftp-stream-put-200MB OURS_S CURL_S RATIO
//   ftp-parse-list-50k MS
//   ftp-parse-mlsd-50k MS
//   ftp-parse-list-50k-again MS
//   ftp-split-50k MS
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <thread>
#include <unistd.h>

#include "BenchSupport.h"
#include "Editor/EditorDocument.h"
#include "Platform/ChildProcess.h"
#include "Platform/ListingOrder.h"
#include "Remote/FTPClient.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteDocumentTransfer.h"

namespace {

const QString password = QStringLiteral("s3creta ñ");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int curl(const QStringList &arguments, int port)
{
    // The login goes in on standard input, not on the command line.
    const QByteArray config = "user = \"ana:" + password.toUtf8() + "\"\n";
    QStringList all = {"-s", "-S", "-K", "-"};
    all << arguments;
    all.replaceInStrings(QStringLiteral("PORT"), QString::number(port));
    return ChildProcess::run({QStringLiteral("curl"), all, {}, {}}, config).status;
}

QString mixedName(int i)
{
    static const char *const stems[] = {"index", "README", "módulo", "Foto de vacaciones", "data", "x", "año_2024"};
    static const char *const extensions[] = {".php", ".md", ".js", ".jpeg", "", ".tar.gz", ".css"};
    return QString::fromUtf8(stems[i % 7]) + QString::number(i * 7919 % 100000) + QString::fromUtf8(extensions[i % 5]);
}

QString listText(int lines)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QString text;
    for (int i = 0; i < lines; ++i) {
        const bool dir = i % 9 == 0;
        const QString when = i % 2 ? QStringLiteral("%1:%2").arg(i % 24, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'))
                                   : QString::number(2000 + i % 25);
        text += QStringLiteral("%1 1 www-data www-data %2 %3 %4 %5 %6\r\n")
                    .arg(dir ? "drwxr-xr-x" : "-rw-r--r--")
                    .arg(dir ? 4096 : i * 37)
                    .arg(QLatin1String(months[i % 12]))
                    .arg(1 + i % 28, 2)
                    .arg(when, 5)
                    .arg(mixedName(i));
    }
    return text;
}

QString mlsdText(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        const bool dir = i % 9 == 0;
        text += QStringLiteral("type=%1;size=%2;modify=20%3%4%5101530;UNIX.mode=0%6; %7\r\n")
                    .arg(dir ? "dir" : "file")
                    .arg(i * 37)
                    .arg(10 + i % 15)
                    .arg(1 + i % 12, 2, 10, QChar(u'0'))
                    .arg(1 + i % 28, 2, 10, QChar(u'0'))
                    .arg(dir ? 755 : 644)
                    .arg(mixedName(i));
    }
    return text;
}

// The listing parsers, each with its filter and order, beside cutting the text into lines. The
// names' sort keys are forgotten before each run, so it is a first listing of the folder; the
// same listing again (its keys cached) is printed apart.
void parseFigures()
{
    const QString list = listText(50000);
    const QString mlsd = mlsdText(50000);
    const auto firstListing = [](const std::function<void()> &parse) {
        double best = 1e300;
        for (int i = 0; i < 5; ++i) {
            ListingOrder::clearCache();
            best = std::min(best, seconds(parse));
        }
        return best * 1000.0;
    };
    const auto parseList = [&] {
        auto entries = FTPClient::parseLIST(list, "/srv");
        FTPClient::filterAndSort(entries);
    };
    const auto parseMlsd = [&] {
        auto entries = FTPClient::parseMLSD(mlsd, "/srv");
        FTPClient::filterAndSort(entries);
    };
    std::printf("ftp-parse-list-50k %.1f\n", firstListing(parseList));
    std::printf("ftp-parse-mlsd-50k %.1f\n", firstListing(parseMlsd));
    std::printf("ftp-parse-list-50k-again %.1f\n", bestMs(parseList, 5));
    std::printf("ftp-split-50k %.1f\n", bestMs([&] { volatile auto n = list.split(u'\n', Qt::SkipEmptyParts).size(); (void)n; }, 5));
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "parse") == 0) {
        parseFigures();
        return 0;
    }
    FTPClient::initializeLibrary();
    QTemporaryDir folder;
    const QString root = folder.filePath("root");
    QDir().mkpath(root);
    const QString pem = folder.filePath("server.pem");
    ChildProcess::run({"openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                   "-days", "1", "-subj", "/CN=127.0.0.1", "-keyout", pem, "-out", folder.filePath("c.pem")},
                       {}, {}});
    writeFile(pem, readFile(folder.filePath("c.pem")) + readFile(pem));
    const QString script = QStringLiteral(ZUDEZAR_SOURCE_RESOURCES "/../tests/data/FTP/ftp-server.py");
    auto server = ChildProcess::start({"/usr/bin/python3", {script, root, pem, folder.filePath("log")}, {}, {}});
    if (!server) {
        std::fprintf(stderr, "python3 did not start\n");
        return 1;
    }
    QByteArray line;
    while (!line.endsWith('\n')) {
        pollfd p{server->stdoutFd(), POLLIN, 0};
        char c;
        if (::poll(&p, 1, 30000) <= 0 || ::read(server->stdoutFd(), &c, 1) != 1) {
            std::fprintf(stderr, "the FTP server did not start\n");
            return 1;
        }
        line += c;
    }
    const int port = QRegularExpression("plain=(\\d+)").match(QString::fromUtf8(line)).captured(1).toInt();

    RemoteSite site;
    site.proto = RemoteProtocol::ftp;
    site.host = "127.0.0.1";
    site.port = port;
    site.user = "ana";
    site.savePassword = false;
    FTPClient client(site);
    client.setPassword(password);

    writeFile(root + "/big", scriptLines(200 * 1024 * 1024));
    const QString local = folder.filePath("local");
    const QString cache = folder.filePath("cache");
    const int runs = 4;

    const auto offMain = [](auto f) { std::thread(f).join(); };
    // Ours and curl in turns, best of each: the machine's other work only ever slows a run.
    const auto pair = [&](const char *name, const std::function<void()> &ours, const QStringList &curlArguments) {
        double oursBest = 1e300, curlBest = 1e300;
        for (int i = 0; i < runs; ++i) {
            oursBest = std::min(oursBest, seconds([&] { offMain(ours); }));
            curlBest = std::min(curlBest, seconds([&] { curl(curlArguments, port); }));
        }
        std::printf("%s %.3f %.3f %.2f\n", name, oursBest, curlBest, oursBest / curlBest);
        std::fflush(stdout);
    };
    const QStringList curlGet = {"-o", local, "ftp://127.0.0.1:PORT/%2Fbig"};
    const QStringList curlPut = {"-T", local, "ftp://127.0.0.1:PORT/%2Fup-curl"};
    const QUuid siteID = QUuid::createUuid();

    EditorDocument::TextToSave text;
    double sync = 1e300;
    pair("ftp-document-get-200MB", [&] {
        RemoteCache::Writer copy(siteID, "/big", cache);
        auto fetched = RemoteDocumentTransfer::fetch(client, "/big", copy, std::nullopt, std::nullopt, {});
        text = {TextSnapshot(fetched.decoded.text), fetched.decoded.encoding, fetched.decoded.lineEnding, {}};
        const auto start = std::chrono::steady_clock::now();
        copy.commit(fetched.stamp);
        const auto synced = std::chrono::steady_clock::now() - start;
        sync = std::min(sync, std::chrono::duration<double>(synced).count());
    }, curlGet);
    std::printf("ftp-document-copy-sync-s %.3f\n", sync);
    pair("ftp-document-put-200MB", [&] {
        RemoteCache::Writer copy(siteID, "/up-ours", cache);
        const quint64 sent = RemoteDocumentTransfer::send(client, "/up-ours", text, copy);
        copy.commit(EditorDocument::RemoteStamp{sent, std::nullopt});
    }, curlPut);
    text = {};

    pair("ftp-get-200MB", [&] { writeFile(local, client.read("/big")); }, curlGet);
    pair("ftp-put-200MB", [&] { client.write(readFile(local), "/up-ours"); }, curlPut);

    pair("ftp-stream-get-200MB", [&] {
        QFile out(local);
        if (!out.open(QIODevice::WriteOnly))
            return;
        client.download("/big", [&](const char *data, qsizetype n) { out.write(data, n); });
    }, curlGet);
    pair("ftp-stream-put-200MB", [&] {
        QFile in(local);
        if (!in.open(QIODevice::ReadOnly))
            return;
        RemoteFileSystem::Source source = [&](qsizetype max) { return in.read(std::min<qsizetype>(max, 1 << 20)); };
        source.rewind = [&] { return in.seek(0); };
        client.upload("/up-ours", source);
    }, curlPut);
    client.close();
    parseFigures();

    server->closeStdin();
    server->wait();
    return 0;
}
