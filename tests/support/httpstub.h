#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// A small HTTP server on a port the system chooses, serving canned responses by request path.
// Each response is written as raw bytes, optionally followed by a second part a little later,
// and the connection is closed after it, so a test can build any reply: with or without a
// Content-Length, a redirect, an error page, a connection that ends early, or a chunked body
// whose end comes after its last data.
class HttpStub : public QObject
{
public:
    struct Response
    {
        QByteArray raw;
        QByteArray later; // written 100 ms after raw when not empty
        bool close = true;
    };

    HttpStub()
    {
        connect(&server, &QTcpServer::newConnection, this, &HttpStub::onConnection);
        server.listen(QHostAddress::LocalHost, 0);
    }
    HttpStub(const HttpStub &) = delete;
    HttpStub &operator=(const HttpStub &) = delete;

    bool isListening() const { return server.isListening(); }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }
    void serve(const QByteArray &path, const Response &response) { routes.insert(path, response); }
    int requestCount() const { return requests; }

    static Response body(const QByteArray &content, bool withLength = true,
                         const QByteArray &status = "200 OK")
    {
        QByteArray head = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\n";
        if (withLength)
            head += "Content-Length: " + QByteArray::number(content.size()) + "\r\n";
        return { head + "Connection: close\r\n\r\n" + content, {}, true };
    }
    // Announces more than it sends, so only the header is there to judge by.
    static Response announced(qint64 length)
    {
        return { "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length)
                     + "\r\nConnection: close\r\n\r\n",
                 {},
                 false };
    }
    static Response redirect(const QByteArray &location)
    {
        return { "HTTP/1.1 302 Found\r\nLocation: " + location
                     + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                 {},
                 true };
    }
    // Promises ten times the bytes it sends, then hangs up.
    static Response cutShort(const QByteArray &content)
    {
        return { "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(content.size() * 10)
                     + "\r\nConnection: close\r\n\r\n" + content,
                 {},
                 true };
    }
    // The whole body in one chunk at once; the closing chunk follows later.
    static Response lateEnd(const QByteArray &content)
    {
        return { "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                     + QByteArray::number(content.size(), 16) + "\r\n" + content + "\r\n",
                 "0\r\n\r\n", false };
    }

private:
    void onConnection()
    {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRequest(socket); });
        }
    }

    void onRequest(QTcpSocket *socket)
    {
        QByteArray &pending = buffers[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
        pending.clear();
        ++requests;
        const QByteArray path = requestLine.value(1);
        const Response response = routes.value(path, body("not here", true, "404 Not Found"));
        socket->write(response.raw);
        socket->flush();
        QPointer<QTcpSocket> guard(socket);
        const auto finish = [guard, response] {
            if (!guard)
                return;
            if (!response.later.isEmpty()) {
                guard->write(response.later);
                guard->flush();
            }
            if (response.close || !response.later.isEmpty())
                guard->disconnectFromHost();
        };
        if (response.later.isEmpty()) {
            if (response.close)
                finish();
        } else {
            QTimer::singleShot(100, this, finish);
        }
    }

    QTcpServer server;
    QHash<QByteArray, Response> routes;
    QHash<QTcpSocket *, QByteArray> buffers;
    int requests = 0;
};
