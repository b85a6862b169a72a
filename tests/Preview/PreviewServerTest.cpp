// The preview's loopback server as any local process meets it: raw requests on a socket.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <stdio.h>
#include <thread>
#include <unistd.h>

#include "Remote/LocalFileOpen.h"
#include "Text/TextSnapshot.h"
#include "Tools/PreviewPageBody.h"
#include "Views/Preview/PreviewServer.h"
#include "support/EventLoop.h"
#include "support/WorkspaceFiles.h"

namespace {

struct Reply {
    int status = 0;
    // Names in lower case.
    QMap<QByteArray, QByteArray> fields;
    QByteArray body;
};

// Reads one reply from `socket` (after HEAD, without a body); status 0: none came.
Reply readReply(QTcpSocket &socket, bool head = false)
{
    // A byte at a time: what follows the head is the body's, or the next reply's.
    QByteArray in;
    while (!in.endsWith("\r\n\r\n")) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(10000))
            return {};
        in += socket.read(1);
    }
    Reply reply;
    const QList<QByteArray> lines = in.left(in.indexOf("\r\n\r\n")).split('\n');
    reply.status = lines.front().split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        reply.fields.insert(lines[i].left(colon).toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qint64 length = head ? 0 : reply.fields.value("content-length").toLongLong();
    while (reply.body.size() < length) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(10000))
            break;
        reply.body += socket.read(length - reply.body.size());
    }
    return reply;
}

class PreviewServerTest : public ::testing::Test
{
protected:
    PreviewServerTest()
    {
        root = dir.filePath("project");
        QDir().mkpath(root + "/sub");
        for (int i = 0; i < 200000; ++i)
            media += char(i * 7 % 251);
        TestSupport::writeFile(root, "sub/clip.webm", media);
        TestSupport::writeFile(root, "app.js", "window.x = 1;\n");
        TestSupport::writeFile(root, "font.ttf", "not really a font");
        TestSupport::writeFile(root, "style.css", "h1 { color: red }\n");
        TestSupport::writeFile(dir.path(), "secret.txt", "API_KEY=hunter2\n");
        QFile::link("../secret.txt", root + "/out.txt");
        // Names as bytes: one not UTF-8 (é in Latin-1), and the same name in UTF-8.
        const QByteArray folder = QFile::encodeName(root);
        for (const auto &[name, text] : {std::pair("/caf\xe9.txt", "latin-1"), std::pair("/caf\xc3\xa9.txt", "utf-8")}) {
            QFile file;
            const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            EXPECT_TRUE(fd >= 0 && file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            file.write(text);
        }
        PreviewSchemeHandler site;
        site.setOrigin(server.origin());
        site.setPage(root + "/page.html", QStringLiteral("<p>página</p>"), root);
        server.setSite(site);
    }

    ~PreviewServerTest() override
    {
        // The name that is not UTF-8 has no text that finds it again.
        ::unlink((QFile::encodeName(root) + "/caf\xe9.txt").constData());
    }

    // `request` with %T where the engine's credential goes (a field), %W for a wrong one, %P
    // for the project's path, %H for the host.
    QByteArray request(const QByteArray &text) const { return requestTo(server, root, text); }

    static QByteArray requestTo(const PreviewServer &server, const QString &root, const QByteArray &text)
    {
        QByteArray bytes = text;
        for (const auto &[mark, token] : {std::pair("%T", server.origin().token()), std::pair("%W", QByteArray(32, 'a'))}) {
            // Each request that has the mark gets the field after its request line.
            for (qsizetype at; (at = bytes.indexOf(mark)) >= 0;) {
                bytes.remove(at, 2);
                bytes.insert(bytes.indexOf('\n', at) + 1, QByteArray(previewCredentialField) + ": " + token + "\r\n");
            }
        }
        return bytes.replace("%P", QUrl::toPercentEncoding(root, "/")).replace("%H", server.origin().host());
    }

    std::unique_ptr<QTcpSocket> connectToServer()
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server.origin().port());
        EXPECT_TRUE(socket->waitForConnected(10000));
        return socket;
    }

    Reply send(const QByteArray &text)
    {
        auto socket = connectToServer();
        socket->write(request(text));
        return readReply(*socket);
    }

    QTemporaryDir dir;
    QString root;
    QByteArray media;
    PreviewServer server;
};

}

TEST_F(PreviewServerTest, AnswersOnlyTheTokensRequestsForTheSitesFiles)
{
    ASSERT_TRUE(server.listening()) << server.error().toStdString();
    struct Case {
        const char *name, *request;
        int status;
        const char *body;
    };
    const Case cases[] = {
        {"the page", "GET %T%P/page.html?r=1 HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: document\r\n\r\n", 200, "<p>página</p>"},
        // Without the engine's own word for what it fetches, the strictest: a script.
        {"the page as a script", "GET %T%P/page.html?r=1 HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a file", "GET %T%P/app.js HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: script\r\n\r\n", 200, "window.x = 1;\n"},
        {"another token", "GET %W%P/page.html HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"no token", "GET %P/page.html HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"the token in the path, as addresses once had it", "GET /%K%P/page.html HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a host name rebound to this address", "GET %T%P/page.html HTTP/1.1\r\nHost: evil.example:80\r\n\r\n", 404, ""},
        {"localhost", "GET %T%P/page.html HTTP/1.1\r\nHost: localhost\r\n\r\n", 404, ""},
        {"no host", "GET %T%P/page.html HTTP/1.1\r\n\r\n", 404, ""},
        {"two hosts", "GET %T%P/page.html HTTP/1.1\r\nHost: %H\r\nHost: %H\r\n\r\n", 404, ""},
        {"POST", "POST %T%P/page.html HTTP/1.1\r\nHost: %H\r\nContent-Length: 0\r\n\r\n", 405, ""},
        {"OPTIONS", "OPTIONS %T%P/page.html HTTP/1.1\r\nHost: %H\r\n\r\n", 405, ""},
        {"POST with another token", "POST %W%P/page.html HTTP/1.1\r\nHost: %H\r\nContent-Length: 0\r\n\r\n", 404, ""},
        {"a body", "GET %T%P/page.html HTTP/1.1\r\nHost: %H\r\nContent-Length: 4\r\n\r\nGET ", 400, ""},
        {"a path leaving the folder", "GET %T%P/../secret.txt HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"the same, encoded", "GET %T%P/%2e%2e/secret.txt HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a link leaving it", "GET %T%P/out.txt HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a NUL in the path", "GET %T%P/app.js%00.png HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a folder", "GET %T%P/sub HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a bare LF", "GET %T%P/page.html HTTP/1.1\nHost: %H\r\n\r\n", 400, ""},
        // The path's bytes are the name's, whatever its encoding.
        {"a name that is not UTF-8", "GET %T%P/caf%e9.txt HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: iframe\r\n\r\n", 200, "latin-1"},
        {"the same name in UTF-8", "GET %T%P/caf%C3%A9.txt HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: iframe\r\n\r\n", 200, "utf-8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply = send(QByteArray(c.request).replace("%K", server.origin().token()));
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.body.toStdString(), c.body);
        // Every answer, refusals included, keeps its document apart and unsniffed, and lets no
        // script read it.
        EXPECT_EQ(reply.fields.value("content-security-policy"), "sandbox allow-scripts allow-modals");
        EXPECT_EQ(reply.fields.value("x-content-type-options"), "nosniff");
        EXPECT_EQ(reply.fields.value("cache-control"), "no-store");
        EXPECT_FALSE(reply.fields.contains("access-control-allow-origin"));
    }
    const QByteArray token = server.origin().token();
    for (const QByteArray &wrong : {token.chopped(1), token + "0", token.toUpper(), QByteArray()}) {
        const QByteArray text = "GET " + QUrl::toPercentEncoding(root, "/") + "/page.html HTTP/1.1\r\nHost: "
                                + server.origin().host() + "\r\n" + previewCredentialField + ": " + wrong + "\r\n\r\n";
        auto socket = connectToServer();
        socket->write(text);
        EXPECT_EQ(readReply(*socket).status, 404) << wrong.toStdString().size();
        EXPECT_TRUE(socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(10000))
            << "a request without the credential costs its connection";
    }

    // The engine asks before a font or a module script whether the credential's field may go
    // with it: yes, for any path, and nothing more; a question for what a script reads: no.
    for (const char *destination : {"font", "script", "empty"}) {
        SCOPED_TRACE(destination);
        auto socket = connectToServer();
        socket->write(request("OPTIONS %P/font.ttf HTTP/1.1\r\nHost: %H\r\nOrigin: null\r\nSec-Fetch-Mode: cors\r\n"
                              "Access-Control-Request-Method: GET\r\nAccess-Control-Request-Headers: x-zudezar-preview\r\n"
                              "Sec-Fetch-Dest: ")
                      + destination + "\r\n\r\n");
        const Reply reply = readReply(*socket);
        const bool asked = QByteArray(destination) != "empty";
        EXPECT_EQ(reply.status, asked ? 204 : 404);
        EXPECT_TRUE(reply.body.isEmpty());
        EXPECT_EQ(reply.fields.value("access-control-allow-headers").toStdString(), asked ? previewCredentialField : "");
        EXPECT_TRUE(socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(10000));
    }

    // HEAD: the same head, no body; the connection goes on.
    auto socket = connectToServer();
    socket->write(request("HEAD %T%P/page.html HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: iframe\r\n\r\nGET %T%P/app.js HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: script\r\n\r\n"));
    const Reply head = readReply(*socket, true);
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.fields.value("content-length"), QByteArray::number(QByteArray("<p>página</p>").size()));
    EXPECT_EQ(head.fields.value("content-type"), "text/html;charset=utf-8");
    const Reply next = readReply(*socket);
    EXPECT_EQ(next.status, 200) << "a second request on the same connection";
    EXPECT_EQ(next.body, "window.x = 1;\n");

    // A refused request closes its connection: what follows cannot be trusted to be a request.
    socket->write(request("GET %T%P/page.html HTTP/1.1\nHost: %H\r\n\r\nGET %T%P/page.html HTTP/1.1\r\nHost: %H\r\n\r\n"));
    EXPECT_EQ(readReply(*socket).status, 400);
    EXPECT_TRUE(socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(10000));
}

TEST_F(PreviewServerTest, ServesOneRangeOfAFile)
{
    struct Case {
        const char *range;
        int status;
        qint64 first, last; // the body's bytes of the file; first > last: none
        const char *contentRange;
    };
    const Case cases[] = {
        {"bytes=10-19", 206, 10, 19, "bytes 10-19/200000"},
        {"bytes=65530-131080", 206, 65530, 131080, "bytes 65530-131080/200000"}, // across what is read at once
        {"bytes=199990-", 206, 199990, 199999, "bytes 199990-199999/200000"},
        {"bytes=199990-300000", 206, 199990, 199999, "bytes 199990-199999/200000"},
        {"bytes=-5", 206, 199995, 199999, "bytes 199995-199999/200000"},
        {"bytes=200000-", 416, 1, 0, "bytes */200000"},
        {"bytes=-0", 416, 1, 0, "bytes */200000"},
        {"bytes=0-1,5-6", 200, 0, 199999, ""}, // several: the whole file
        {"bytes=9-3", 200, 0, 199999, ""},
        {"lines=1-2", 200, 0, 199999, ""},
    };
    auto socket = connectToServer();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.range);
        socket->write(request("GET %T%P/sub/clip.webm HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: video\r\nRange: ") + c.range
                      + "\r\n\r\n");
        const Reply reply = readReply(*socket);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.fields.value("content-range").toStdString(), c.contentRange);
        EXPECT_TRUE(reply.body == media.mid(c.first, c.last - c.first + 1)) << reply.body.size();
        EXPECT_EQ(reply.fields.value("accept-ranges"), "bytes");
    }
}

// A large page is written from its body as the engine takes it and let go once sent whole: a
// reply begun before that still ends whole, a HEAD or one range lets nothing go, and a request
// after it gets an empty page and asks for the page anew.
TEST_F(PreviewServerTest, ALargePageIsWrittenAsTakenAndLetGoOnceSentWhole)
{
    // More than the sockets' buffers take at once: the first reply is still under way.
    QString text;
    for (int i = 0; text.size() < 12 * 1024 * 1024; ++i)
        text += QStringLiteral("Línea %1 con \"comillas\" y \U0001F600\n").arg(i);
    auto body = std::make_shared<PreviewPageBody>();
    body->appendBytes("<!doctype html><script>start(");
    body->appendScriptJSON(TextSnapshot(text), TextRange(0, text.size()));
    body->appendBytes(")</script>");
    const QByteArray whole = body->bytes();
    const std::weak_ptr<const PreviewPageBody> held = body;
    std::atomic<int> askedAgain = 0;
    {
        PreviewSchemeHandler site;
        site.setOrigin(server.origin());
        site.setPageBody(root + "/big.md", std::move(body), root, true, [&askedAgain] { ++askedAgain; });
        server.setSite(site);
    }
    const QByteArray get = "GET %T%P/big.md?r=3 HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: document\r\n";

    auto head = connectToServer();
    head->write(request("HEAD %T%P/big.md HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: document\r\n\r\n"));
    Reply reply = readReply(*head, true);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.fields.value("content-length").toLongLong(), whole.size());
    reply = send(get + "Range: bytes=100000-100099\r\n\r\n");
    EXPECT_EQ(reply.status, 206);
    EXPECT_TRUE(reply.body == whole.mid(100000, 100)) << reply.body.size();

    // A reply begun, then another one taken whole meanwhile.
    auto early = connectToServer();
    early->write(request(get + "\r\n"));
    ASSERT_TRUE(early->waitForReadyRead(10000));
    EXPECT_FALSE(held.expired());
    reply = send(get + "\r\n");
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.body == whole) << reply.body.size() << " of " << whole.size();
    reply = readReply(*early);
    EXPECT_TRUE(reply.body == whole) << "begun before it went: " << reply.body.size();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return held.expired(); }, 10000)) << "let go once sent whole";
    EXPECT_EQ(askedAgain, 0);

    reply = send(get + "\r\n");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.fields.value("content-type"), "text/html;charset=utf-8");
    EXPECT_TRUE(reply.body.size() < 100) << reply.body.size();
    EXPECT_EQ(askedAgain, 1) << "asked again after it went";
}

TEST_F(PreviewServerTest, ApprovesCorsOnlyForWhatCannotBeReadBack)
{
    struct Case {
        const char *name, *file, *destination, *mode;
        bool approved;
    };
    const Case cases[] = {
        {"a font", "font.ttf", "font", "cors", true},
        {"a module script", "app.js", "script", "cors", true},
        {"a classic script", "app.js", "script", "no-cors", false},
        {"an image", "sub/clip.webm", "image", "no-cors", false},
        {"an image asked in CORS mode", "sub/clip.webm", "image", "cors", false},
        {"media", "sub/clip.webm", "video", "no-cors", false},
        {"a fetch", "app.js", "empty", "cors", false},
        {"a CSS module", "style.css", "style", "cors", false},
        {"a style sheet", "style.css", "style", "no-cors", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply = send("GET %T%P/" + QByteArray(c.file) + " HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: " + c.destination
                                 + "\r\nSec-Fetch-Mode: " + c.mode + "\r\n\r\n");
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.fields.value("access-control-allow-origin").toStdString(), c.approved ? "*" : "");
    }
}

TEST_F(PreviewServerTest, ConnectionsWithoutTheCredentialNeverKeepTheEnginesOut)
{
    PreviewServer small(2);
    PreviewSchemeHandler site;
    site.setOrigin(small.origin());
    site.setPage(root + "/page.html", QStringLiteral("<p>página</p>"), root);
    small.setSite(site);
    const auto connectTo = [&] {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, small.origin().port());
        EXPECT_TRUE(socket->waitForConnected(10000));
        return socket;
    };
    const auto closed = [](QTcpSocket &socket, int ms) {
        return socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(ms);
    };
    const QByteArray page = requestTo(small, root, "GET %T%P/page.html HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: document\r\n\r\n");
    struct Case {
        const char *name, *holding; // what each of two holders sends
        bool answered;              // a 404 comes, and the connection with it
    };
    const Case cases[] = {
        {"nothing", "", false},
        {"half a head", "GET / HTTP/1.1\r\nHost: %H\r\n", false},
        {"requests without the credential", "GET %P/page.html HTTP/1.1\r\nHost: %H\r\n\r\n", true},
        {"the credential with another host", "GET %T%P/page.html HTTP/1.1\r\nHost: localhost\r\n\r\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<QTcpSocket>> holders;
        for (int i = 0; i < 2; ++i) {
            holders.push_back(connectTo());
            holders.back()->write(requestTo(small, root, c.holding));
            holders.back()->flush();
        }
        if (c.answered) {
            for (auto &holder : holders) {
                EXPECT_EQ(readReply(*holder).status, 404);
                EXPECT_TRUE(closed(*holder, 10000)) << "a request without the credential keeps its connection";
            }
        }
        // The engine's new connection is answered while the two holders try to hold the cap.
        auto engine = connectTo();
        engine->write(page);
        const Reply reply = readReply(*engine);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body.toStdString(), "<p>página</p>");
        // Holders that come back as soon as they can take nothing from the engine's connection.
        for (int i = 0; i < 3; ++i) {
            holders.push_back(connectTo());
            holders.back()->write(requestTo(small, root, c.holding));
            holders.back()->flush();
        }
        engine->write(page);
        EXPECT_EQ(readReply(*engine).status, 200) << "the engine's connection was dropped for a holder's";
    }
    // A connection that sends nothing goes long before the engine's idle ones would.
    auto silent = connectTo();
    EXPECT_TRUE(closed(*silent, PreviewServer::idleTimeoutMs / 2));

    auto socket = connectToServer();
    socket->write(request("GET %T%P/page.html HTTP/1.1\r\nHost: %H\r\nX-Long: ") + QByteArray(20000, 'a'));
    EXPECT_EQ(readReply(*socket).status, 431);
    EXPECT_TRUE(socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(10000));
}

// A file or a folder on the way swapped for a link out, again and again, as the requests come:
// what is served is always a file of the folder, judged by what was opened; also where the
// kernel has no openat2 and the way is walked a component at a time.
TEST_F(PreviewServerTest, ASwappedLinkNeverServesAnotherFile)
{
    const QString outside = dir.filePath("outside");
    QDir().mkpath(outside);
    QDir().mkpath(root + "/race/d");
    const QStringList kinds = {"html", "js", "css", "png"};
    for (const QString &ext : kinds) {
        TestSupport::writeFile(outside, "f." + ext, "SECRET");
        TestSupport::writeFile(root, "race/d/f." + ext, "inside");
        TestSupport::writeFile(root, "race/f." + ext, "inside");
        // An absolute link and a relative one: both ways out.
        ASSERT_TRUE(QFile::link(outside + "/f." + ext, root + "/race/g." + ext));
    }
    ASSERT_TRUE(QFile::link(outside, root + "/race/l"));
    TestSupport::writeFile(root, ".env", "ENVSECRET");
    TestSupport::writeFile(root, "race/s.js", "inside");
    ASSERT_TRUE(QFile::link("../.env", root + "/race/t.js")); // no script, though its name says so
    std::vector<std::pair<QByteArray, QByteArray>> swaps = {{"race/d", "race/l"}, {"race/s.js", "race/t.js"}};
    for (const QString &ext : kinds)
        swaps.emplace_back(("race/f." + ext).toUtf8(), ("race/g." + ext).toUtf8());
    const QByteArray base = QFile::encodeName(root) + '/';
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        while (!stop)
            for (const auto &[a, b] : swaps)
                ::renameat2(AT_FDCWD, (base + a).constData(), AT_FDCWD, (base + b).constData(), RENAME_EXCHANGE);
    });
    struct Case {
        const char *path, *destination;
    };
    const Case cases[] = {
        {"race/d/f.html", "iframe"}, {"race/d/f.js", "script"}, {"race/d/f.css", "style"}, {"race/d/f.png", "image"},
        {"race/f.html", "iframe"},   {"race/f.js", "script"},   {"race/f.css", "style"},   {"race/f.png", "image"},
        {"race/s.js", "script"},
    };
    auto socket = connectToServer();
    for (const bool withoutOpenat2 : {false, true}) {
        SCOPED_TRACE(withoutOpenat2 ? "without openat2" : "with openat2");
        std::optional<LocalFileOpen::OpenAt2MissingForTesting> missing;
        if (withoutOpenat2)
            missing.emplace();
        for (const Case &c : cases) {
            int served = 0;
            for (int i = 0; i < 400; ++i) {
                socket->write(request("GET %T%P/" + QByteArray(c.path) + " HTTP/1.1\r\nHost: %H\r\nSec-Fetch-Dest: "
                                      + c.destination + "\r\n\r\n"));
                const Reply reply = readReply(*socket);
                ASSERT_TRUE(reply.status == 200 || reply.status == 404) << c.path << ": " << reply.status;
                ASSERT_EQ(reply.body.toStdString(), reply.status == 200 ? "inside" : "") << c.path << " on request " << i;
                served += reply.status == 200;
            }
            EXPECT_GT(served, 0) << c.path;
        }
    }
    stop = true;
    swapper.join();
}
