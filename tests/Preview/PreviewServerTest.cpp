// The preview's loopback server as any local process meets it: raw requests on a socket.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

#include "Views/Preview/PreviewServer.h"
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
        PreviewSchemeHandler site;
        site.setOrigin(server.origin());
        site.setPage(root + "/page.html", QStringLiteral("<p>página</p>"), root);
        server.setSite(site);
    }

    // `request` with %T for the token's segment, %P for the project's path, %H for the host.
    QByteArray request(const QByteArray &text) const
    {
        QByteArray bytes = text;
        const QByteArray base = server.origin().url(QString()).path(QUrl::FullyEncoded).toLatin1();
        return bytes.replace("%T", base).replace("%P", QUrl::toPercentEncoding(root, "/")).replace("%H", server.origin().host());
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
        {"another token", "GET /00112233445566778899aabbccddeeff%P/page.html HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"no token", "GET %P/page.html HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a host name rebound to this address", "GET %T%P/page.html HTTP/1.1\r\nHost: evil.example:80\r\n\r\n", 404, ""},
        {"localhost", "GET %T%P/page.html HTTP/1.1\r\nHost: localhost\r\n\r\n", 404, ""},
        {"no host", "GET %T%P/page.html HTTP/1.1\r\n\r\n", 404, ""},
        {"two hosts", "GET %T%P/page.html HTTP/1.1\r\nHost: %H\r\nHost: %H\r\n\r\n", 404, ""},
        {"POST", "POST %T%P/page.html HTTP/1.1\r\nHost: %H\r\nContent-Length: 0\r\n\r\n", 405, ""},
        {"OPTIONS", "OPTIONS %T%P/page.html HTTP/1.1\r\nHost: %H\r\n\r\n", 405, ""},
        {"POST with another token", "POST /x%P/page.html HTTP/1.1\r\nHost: %H\r\nContent-Length: 0\r\n\r\n", 404, ""},
        {"a body", "GET %T%P/page.html HTTP/1.1\r\nHost: %H\r\nContent-Length: 4\r\n\r\nGET ", 400, ""},
        {"a path leaving the folder", "GET %T%P/../secret.txt HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"the same, encoded", "GET %T%P/%2e%2e/secret.txt HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a link leaving it", "GET %T%P/out.txt HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a NUL in the path", "GET %T%P/app.js%00.png HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a folder", "GET %T%P/sub HTTP/1.1\r\nHost: %H\r\n\r\n", 404, ""},
        {"a bare LF", "GET %T%P/page.html HTTP/1.1\nHost: %H\r\n\r\n", 400, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply = send(c.request);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.body.toStdString(), c.body);
        // Every answer, refusals included, keeps its document apart and unsniffed, and lets no
        // script read it.
        EXPECT_EQ(reply.fields.value("content-security-policy"), "sandbox allow-scripts allow-modals");
        EXPECT_EQ(reply.fields.value("x-content-type-options"), "nosniff");
        EXPECT_EQ(reply.fields.value("cache-control"), "no-store");
        EXPECT_FALSE(reply.fields.contains("access-control-allow-origin"));
    }
    const QByteArray token = server.origin().url(QString()).path().toLatin1().mid(1);
    for (const QByteArray &wrong : {token.chopped(1), token + "0", QByteArray()}) {
        const QByteArray text = "GET /" + wrong + QUrl::toPercentEncoding(root, "/") + "/page.html HTTP/1.1\r\nHost: "
                                + server.origin().host() + "\r\n\r\n";
        auto socket = connectToServer();
        socket->write(text);
        EXPECT_EQ(readReply(*socket).status, 404) << wrong.toStdString().size();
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

TEST_F(PreviewServerTest, RefusesConnectionsBeyondItsCapAndHeadsBeyondTheirs)
{
    PreviewServer small(2);
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < 3; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QHostAddress::LocalHost, small.origin().port());
        ASSERT_TRUE(sockets.back()->waitForConnected(10000));
    }
    EXPECT_TRUE(sockets[2]->waitForDisconnected(10000)) << "a third connection is closed at once";
    const QByteArray page = "GET " + small.origin().url("/page.html").path(QUrl::FullyEncoded).toLatin1()
                            + " HTTP/1.1\r\nHost: " + small.origin().host() + "\r\n\r\n";
    sockets[0]->write(page);
    EXPECT_EQ(readReply(*sockets[0]).status, 404) << "the first two are answered (no site: not found)";

    auto socket = connectToServer();
    socket->write(request("GET %T%P/page.html HTTP/1.1\r\nHost: %H\r\nX-Long: ") + QByteArray(20000, 'a'));
    EXPECT_EQ(readReply(*socket).status, 431);
    EXPECT_TRUE(socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(10000));
}
