/*
 * Speaks just enough HTTP over a plain TCP server to try a client against scripted answers,
 * including ones that never come or never end. Each connection has a buffer of its own, while the
 * request lines and the count of replies are shared by all connections.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// A version service on this machine's loopback address: every request gets the next scripted
// status and body (the last one again once the script runs out) and the connection closes.
class UpdateFixture : public QObject
{
public:
    // Endless sends a reply without a length that never ends; Silent reads the request and
    // never answers.
    enum class Kind { Whole, Endless, Silent };

    struct Reply
    {
        int status = 200;
        QByteArray body;
        Kind kind = Kind::Whole;
    };

    explicit UpdateFixture(QList<Reply> script, QObject *parent = nullptr)
        : QObject(parent)
        , script(std::move(script))
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                serve(socket);
        });
    }

    // Port 0 lets the system pick a free one, so address is useful only after this has returned
    // true.
    bool listen() { return server.listen(QHostAddress(QHostAddress::LocalHost), 0); }
    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    }
    // The request lines received, such as "GET /version?major=3 HTTP/1.1".
    const QList<QByteArray> &requestLines() const { return requests; }

private:
    void serve(QTcpSocket *socket)
    {
        // Collects the request, which may arrive in pieces, until the blank line that ends its
        // headers. The disconnected handler deletes it.
        auto *received = new QByteArray;
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            received->append(socket->readAll());
            if (!received->contains("\r\n\r\n"))
                return;
            requests.append(received->left(received->indexOf("\r\n")));
            // An empty script gives 404. With two replies, requests 0, 1 and 2 get entries 0, 1
            // and 1.
            const Reply reply
                = script.isEmpty() ? Reply { 404, {} } : script.at(qMin(served, script.size() - 1));
            ++served;
            if (reply.kind == Kind::Silent)
                return;
            if (reply.kind == Kind::Endless) {
                sendEndlessly(socket);
                return;
            }
            socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n"
                          + "Content-Type: text/plain\r\nContent-Length: "
                          + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n"
                          + reply.body);
            // Closes only once the pending bytes have been written.
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, [socket, received] {
            delete received;
            socket->deleteLater();
        });
    }

    static void sendEndlessly(QTcpSocket *socket)
    {
        socket->write("HTTP/1.1 200 Scripted\r\nContent-Type: text/plain\r\n"
                      "Connection: close\r\n\r\n");
        const QByteArray chunk(64 * 1024, '3');
        const auto more = [socket, chunk] {
            // Tops the buffer up to about 4 x 64 KiB = 256 KiB and then waits for bytesWritten, so
            // an endless reply does not fill memory. The state check stops it once the client has
            // gone.
            while (socket->state() == QAbstractSocket::ConnectedState
                   && socket->bytesToWrite() < 4 * chunk.size())
                socket->write(chunk);
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    QTcpServer server;
    QList<Reply> script;
    QList<QByteArray> requests;
    qsizetype served = 0;
};
