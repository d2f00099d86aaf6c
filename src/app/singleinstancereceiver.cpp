/*
 * Takes messages from later starts over local sockets and turns them into signals. A connection is
 * refused, started or queued on arrival; its bytes then drive processAvailable through hello
 * header, hello, message header and message, the last two repeating. Each accepted step is
 * answered with one byte, which the sender awaits. A socket's destruction frees its place for the
 * next in the queue. Nothing is locked, so all of this must run on the receiver's own thread.
 */
#include "app/singleinstancereceiver.h"

#include "app/singleinstanceprotocol.h"
#include "platform/platformlocalsocket.h"

#include <QLocalSocket>

using namespace SingleInstance;

SingleInstanceReceiver::SingleInstanceReceiver(const QString &instanceKey, int options,
                                               QObject *parent)
    : QObject(parent)
    , instanceKey(instanceKey)
    , options(options)
{
    // One check a second against a limit of 3000 ms, so a stalled connection goes after roughly
    // three to four seconds.
    stallCheck.setInterval(stallTimeoutMs / 3);
    connect(&stallCheck, &QTimer::timeout, this, &SingleInstanceReceiver::closeStalledConnections);
}

void SingleInstanceReceiver::addConnection(QLocalSocket *socket)
{
    if (!socket)
        return;
    // The server made the socket as its own child; the new parent keeps it alive when the server
    // is deleted first.
    socket->setParent(this);
    if (!PlatformLocalSocket::peerIsCurrentUser(socket->socketDescriptor())) {
        qCWarning(lcSingleInstance) << "SingleApplication: refused a connection of another user.";
        socket->abort();
        socket->deleteLater();
        return;
    }
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // The socket is already partly destroyed, so only its address is used. After reject its entry
    // is gone, and removing a missing one does nothing.
    connect(socket, &QObject::destroyed, this, [this, socket] {
        waiting.removeOne(socket);
        connectionStates.remove(socket);
        startWaitingConnections();
        // Asked after the queue has had its turn, as a connection started from it still needs the
        // timer.
        if (connectionStates.isEmpty())
            stallCheck.stop();
    });
    if (connectionStates.size() >= maxConnections) {
        // The smallest buffer Qt allows: the rest stays in the system's socket buffer.
        socket->setReadBufferSize(1);
        waiting.append(socket);
        return;
    }
    startConnection(socket);
}

void SingleInstanceReceiver::startConnection(QLocalSocket *socket)
{
    // One whole frame and the next header at most; a sender waits for each acknowledgement.
    socket->setReadBufferSize(frameHeaderSize + maxMessageLength + frameHeaderSize);
    // The clock starts with the connection, so a peer that never sends a byte runs out of time as
    // well.
    connectionStates.insert(socket, ConnectionState())->sinceProgress.start();
    if (!stallCheck.isActive())
        stallCheck.start();
    connect(socket, &QLocalSocket::aboutToClose, this, [this, socket] {
        if (socket->bytesAvailable() > 0)
            processAvailable(socket);
    });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        const auto found = connectionStates.find(socket);
        if (found != connectionStates.end())
            found->sinceProgress.start();
        processAvailable(socket);
    });
    // Bytes that came with the connection do not announce themselves again.
    if (socket->bytesAvailable() > 0)
        processAvailable(socket);
}

void SingleInstanceReceiver::startWaitingConnections()
{
    while (connectionStates.size() < maxConnections && !waiting.isEmpty())
        startConnection(waiting.takeFirst());
}

// Loops because one readyRead can cover several steps, and bytes already buffered bring no further
// signal. The look-up on each turn ends the work for a socket that reject has dropped.
void SingleInstanceReceiver::processAvailable(QLocalSocket *socket)
{
    bool progressed = true;
    while (progressed) {
        auto found = connectionStates.find(socket);
        if (found == connectionStates.end() || !socket->isOpen())
            return;
        ConnectionState &state = *found;
        switch (state.stage) {
        case AwaitHelloHeader:
            progressed = readFrameHeader(socket, state, AwaitHelloBody);
            break;
        case AwaitHelloBody:
            progressed = readHelloBody(socket, state);
            break;
        case AwaitMessageHeader:
            progressed = readFrameHeader(socket, state, AwaitMessageBody);
            break;
        case AwaitMessageBody:
            progressed = readMessageBody(socket, state);
            break;
        default:
            progressed = false;
            break;
        }
    }
}

// False means that bytes are still missing or that the connection was rejected; both end the
// caller's loop. With a 44-character key a hello must announce exactly 55 bytes, a message 0 to
// 1048576. An unreadable header gives -1, which fits neither.
bool SingleInstanceReceiver::readFrameHeader(QLocalSocket *socket, ConnectionState &state,
                                             Stage next)
{
    if (socket->bytesAvailable() < frameHeaderSize)
        return false;
    const qint64 length = readFrameLength(socket->read(frameHeaderSize));
    // The length sizes what is buffered next, so only what the protocol can send is taken.
    const bool fits = next == AwaitHelloBody ? length == helloLength(instanceKey)
                                             : length >= 0 && length <= maxMessageLength;
    if (!fits) {
        reject(socket);
        return false;
    }
    state.frameLength = quint64(length);
    state.stage = next;
    acknowledge(socket);
    return true;
}

bool SingleInstanceReceiver::hasCompleteFrame(QLocalSocket *socket,
                                              const ConnectionState &state) const
{
    return connectionStates.contains(socket)
        && quint64(socket->bytesAvailable()) >= state.frameLength;
}

bool SingleInstanceReceiver::readHelloBody(QLocalSocket *socket, ConnectionState &state)
{
    if (!hasCompleteFrame(socket, state))
        return false;
    const Hello hello = decodeHello(socket->read(qint64(state.frameLength)));
    if (!hello.valid || hello.key != instanceKey.toLatin1()) {
        reject(socket);
        return false;
    }
    state.instanceId = hello.instanceId;
    state.stage = AwaitMessageHeader;
    acknowledge(socket);
    // A connection opened to send messages is acknowledged without this signal.
    if (hello.kind == AnnounceNewInstance
        || (hello.kind == AnnounceSecondary && (options & NotifySecondaryStart)))
        Q_EMIT instanceStartedSignal();
    return true;
}

bool SingleInstanceReceiver::readMessageBody(QLocalSocket *socket, ConnectionState &state)
{
    if (!hasCompleteFrame(socket, state))
        return false;
    const QByteArray message = socket->read(qint64(state.frameLength));
    const quint32 instanceId = state.instanceId;
    state.stage = AwaitMessageHeader;
    // The sender is released before the message is handled, so the acknowledgement confirms
    // receipt only.
    acknowledge(socket);
    Q_EMIT receivedMessageSignal(instanceId, message);
    return true;
}

void SingleInstanceReceiver::acknowledge(QLocalSocket *socket)
{
    socket->write(&acknowledgement, 1);
    socket->flush();
}

void SingleInstanceReceiver::reject(QLocalSocket *socket)
{
    // The entry goes first, so that signals raised by abort find nothing to process. Callers must
    // not touch their state reference afterwards; deleteLater keeps the socket itself valid until
    // they have returned.
    connectionStates.remove(socket);
    socket->abort();
    socket->deleteLater();
}

void SingleInstanceReceiver::closeStalledConnections()
{
    // Gathered first, because reject removes entries from the map being walked.
    QList<QLocalSocket *> stalled;
    for (auto it = connectionStates.cbegin(); it != connectionStates.cend(); ++it) {
        if (!it->sinceProgress.hasExpired(stallTimeoutMs))
            continue;
        // A sender between frames may keep its connection for a later message; it only gives
        // up its place when another waits for one.
        const bool betweenFrames
            = it->stage == AwaitMessageHeader && it.key()->bytesAvailable() == 0;
        if (!betweenFrames || !waiting.isEmpty())
            stalled.append(it.key());
    }
    for (QLocalSocket *socket : std::as_const(stalled)) {
        qCWarning(lcSingleInstance) << "SingleApplication: closed a connection that stalled.";
        reject(socket);
    }
}
