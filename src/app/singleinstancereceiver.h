#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QLocalSocket;

// The primary's side of the hand-off protocol on accepted connections: hello, then messages,
// each frame announced by a header and acknowledged. Works on any connected socket, so it does
// not need a server of its own.
class SingleInstanceReceiver : public QObject
{
    Q_OBJECT

public:
    SingleInstanceReceiver(const QString &instanceKey, int options, QObject *parent = nullptr);

    // Takes over a connected socket (it is deleted once the peer disconnects). A peer of another
    // user is closed before a byte is read. Past maxConnections the socket waits, reading
    // nothing, until an earlier one ends. A connection that stalls for stallTimeoutMs inside
    // its hello or a frame is closed; so is one idle between frames while others wait.
    void addConnection(QLocalSocket *socket);
    int activeConnectionCount() const { return int(connectionStates.size()); }
    int waitingConnectionCount() const { return int(waiting.size()); }

Q_SIGNALS:
    void instanceStartedSignal();
    void receivedMessageSignal(quint32 instanceId, const QByteArray &message);

private:
    enum Stage : quint8 {
        AwaitHelloHeader = 0,
        AwaitHelloBody = 1,
        AwaitMessageHeader = 2,
        AwaitMessageBody = 3,
    };

    struct ConnectionState
    {
        quint64 frameLength = 0;
        quint32 instanceId = 0;
        quint8 stage = AwaitHelloHeader;
        QElapsedTimer sinceProgress;
    };

    // Handles every frame the socket holds completely; a sender that did not wait for an
    // acknowledgement still gets each frame read once.
    void processAvailable(QLocalSocket *socket);
    void startConnection(QLocalSocket *socket);
    void startWaitingConnections();
    bool readFrameHeader(QLocalSocket *socket, ConnectionState &state, Stage next);
    bool readHelloBody(QLocalSocket *socket, ConnectionState &state);
    bool readMessageBody(QLocalSocket *socket, ConnectionState &state);
    bool hasCompleteFrame(QLocalSocket *socket, const ConnectionState &state) const;
    void acknowledge(QLocalSocket *socket);
    void reject(QLocalSocket *socket);
    void closeStalledConnections();

    QString instanceKey;
    int options;
    QHash<QLocalSocket *, ConnectionState> connectionStates;
    QList<QLocalSocket *> waiting;
    QTimer stallCheck;
};
