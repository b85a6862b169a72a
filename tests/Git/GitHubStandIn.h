/*
 * Answers HTTP requests on the loopback address with whatever the current test's handler returns.
 * Bytes gather in a buffer per connection until serve finds a whole request, which it records,
 * answers and follows by closing the connection. All of it runs from the event loop, so a test
 * must keep the loop turning while it waits. The server outlives each test, so reset() has to
 * clear the handler and the requests between them.
 */
#pragma once
// A loopback HTTP server that stands in for the GitHub API: it records each request (method,
// target, headers in the order sent, body) and answers from the test's handler. One per test
// program, on a free port, serving on the main thread's event loop.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace GitTesting {

struct HttpRequest {
    QByteArray method;
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name wins, in any letter case; an absent one gives an empty value.
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &[key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};

struct HttpResponse {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers = {{"Content-Type", "application/json"}};
};

class GitHubStandIn : public QObject
{
public:
    static GitHubStandIn &shared()
    {
        // Never deleted, so no socket is torn down after the Qt application object has gone.
        static GitHubStandIn *server = new GitHubStandIn;
        return *server;
    }

    quint16 port() const { return server_.serverPort(); }
    QByteArray origin() const { return "http://127.0.0.1:" + QByteArray::number(port()); }

    // With none set, requests get a 404. The request is already in `requests` when the handler
    // runs.
    std::function<HttpResponse(const HttpRequest &)> handler;
    QList<HttpRequest> requests;

    void reset()
    {
        handler = nullptr;
        requests.clear();
    }

private:
    GitHubStandIn()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections.
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                // A request may arrive in pieces, so the buffer lives as long as the socket's
                // connection to this lambda.
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    serve(socket, *buffer);
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void serve(QTcpSocket *socket, QByteArray &buffer)
    {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        // Headers still incomplete: the bytes stay, and the next read parses from the start again.
        if (end < 0)
            return;
        HttpRequest request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray key = line.left(colon).trimmed(), value = line.mid(colon + 1).trimmed();
            request.headers.append({key, value});
            if (key.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n". With `end` at 100 and a length of 20, the request
        // is whole at 124 bytes.
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        // Keeps a later read from serving the same request twice.
        buffer.clear();
        requests.append(request);
        const HttpResponse response = handler ? handler(request) : HttpResponse{404, R"({"message":"Not Found"})"};
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
        for (const auto &[key, value] : response.headers)
            out += key + ": " + value + "\r\n";
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
        out += response.body;
        socket->write(out);
        // Closes only after the pending bytes are written.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
};

}
