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
// whose end comes after its last data. A streamed body is made as the client takes it, so a reply
// of many megabytes costs no memory and shows how much the client read before it hung up.
class HttpStub : public QObject
{
public:
    struct Response
    {
        QByteArray raw;
        QByteArray later; // written 100 ms after raw when not empty
        bool close = true;
        qint64 streamBytes = 0; // filler written after raw, as the client reads it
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
    // The request line and headers of the latest request for the path.
    QByteArray requestHead(const QByteArray &path) const { return heads.value(path); }
    // The filler bytes handed to the connection, and whether the stream has ended (all sent,
    // or the client went away).
    qint64 streamedBytes() const { return streamed; }
    bool streamEnded() const { return streamDone; }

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
    // The header and part of the body, then nothing more: the connection stays open.
    static Response stalled(const QByteArray &part, qint64 length)
    {
        return { "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length)
                     + "\r\nConnection: close\r\n\r\n" + part,
                 {},
                 false };
    }
    // A body of length filler bytes, with its length announced or not.
    static Response streamedBody(qint64 length, bool withLength = true)
    {
        QByteArray head = "HTTP/1.1 200 OK\r\n";
        if (withLength)
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        return { head + "Connection: close\r\n\r\n", {}, true, length };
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
        ++requests;
        const QByteArray path = requestLine.value(1);
        heads.insert(path, pending.left(pending.indexOf("\r\n\r\n")));
        pending.clear();
        const Response response = routes.value(path, body("not here", true, "404 Not Found"));
        socket->write(response.raw);
        if (response.streamBytes > 0) {
            stream(socket, response.streamBytes);
            return;
        }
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

    // Keeps at most a few pieces queued, so what was handed over is close to what was read.
    void stream(QTcpSocket *socket, qint64 length)
    {
        streamed = 0;
        streamDone = false;
        const qint64 piece = 64 * 1024;
        const QByteArray filler(piece, 'x');
        const auto more = [this, socket, length, piece, filler] {
            if (streamDone)
                return;
            while (socket->bytesToWrite() < 4 * piece && streamed < length) {
                const qint64 size = qMin(piece, length - streamed);
                socket->write(filler.constData(), size);
                streamed += size;
            }
            if (streamed >= length) {
                streamDone = true;
                socket->disconnectFromHost();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, this, more);
        connect(socket, &QTcpSocket::disconnected, this, [this] { streamDone = true; });
        connect(socket, &QTcpSocket::errorOccurred, this, [this] { streamDone = true; });
        more();
    }

    QTcpServer server;
    QHash<QByteArray, Response> routes;
    QHash<QByteArray, QByteArray> heads;
    qint64 streamed = 0;
    bool streamDone = false;
    QHash<QTcpSocket *, QByteArray> buffers;
    int requests = 0;
};
