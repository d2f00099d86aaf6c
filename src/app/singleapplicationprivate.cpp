#include "app/singleapplicationprivate.h"

#include "app/singleapplication.h"
#include "app/singleinstancereceiver.h"
#include "platform/platformlocalsocket.h"
#include "platform/platformprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>

using namespace SingleInstance;

namespace {

constexpr int inconsistentBlockLimitMs = 5000;

int remaining(int timeoutMs, const QElapsedTimer &timer)
{
    return int(qMax<qint64>(0, timeoutMs - timer.elapsed()));
}

} // namespace

SingleApplicationPrivate::SingleApplicationPrivate(SingleApplication *owner)
    : owner(owner)
{ }

SingleApplicationPrivate::~SingleApplicationPrivate()
{
    if (socket) {
        socket->close();
        delete socket;
        socket = nullptr;
    }
    if (!memory)
        return;
    const bool serialised = holdStartLock();
    memory->lock();
    if (server) {
        stopListenerThread();
        if (memory->data()) {
            InstanceBlock value = readBlock(block());
            value.primaryRunning = false;
            value.primaryProcessId = -1;
            value.primaryUserName.clear();
            writeBlock(block(), value);
        }
    }
    memory->unlock();
    // The last holder's delete removes the block's semaphore and its key file; a start attaching
    // meanwhile found the file gone between making and reading its key and failed to start.
    delete memory;
    memory = nullptr;
    if (serialised)
        releaseStartLock();
}

void SingleApplicationPrivate::addKeyData(const QString &data)
{
    keyDataList.append(data);
}

void SingleApplicationPrivate::deriveInstanceKey()
{
    KeyInputs inputs;
    inputs.applicationName = QCoreApplication::applicationName();
    inputs.organizationName = QCoreApplication::organizationName();
    inputs.organizationDomain = QCoreApplication::organizationDomain();
    inputs.keyDataList = keyDataList;
    inputs.applicationVersion = QCoreApplication::applicationVersion();
    inputs.executablePath = QCoreApplication::applicationFilePath();
    inputs.userName = PlatformProcess::currentUserName();
    inputs.options = options;
    instanceKey = SingleInstance::deriveInstanceKey(inputs);
    socketName = PlatformLocalSocket::serverName(instanceKey);
}

char *SingleApplicationPrivate::block() const
{
    return static_cast<char *>(memory->data());
}

bool SingleApplicationPrivate::holdStartLock()
{
    // QSharedMemory::create resets the block's semaphore to free even when the block exists and
    // another process holds it, so two starts at once could both pass the memory lock and both
    // become primary. A lock file, whose holder's death frees it, serialises them instead. It
    // lies beside the socket (a bare socket name lives in the temporary folder): in the user's
    // own runtime folder where there is one, as a file in a shared folder that another user
    // made and holds would stall every start.
    if (!startLock) {
        startLock = std::make_unique<QLockFile>(
            QDir(QDir::tempPath()).filePath(socketName + QStringLiteral(".start.lock")));
        startLock->setStaleLockTime(0);
    }
    return startLock->lock();
}

void SingleApplicationPrivate::releaseStartLock()
{
    if (startLock)
        startLock->unlock();
}

void SingleApplicationPrivate::startUp(bool allowSecondary, int timeoutMs)
{
    deriveInstanceKey();
    randomPause();
    if (!holdStartLock())
        fail("SingleApplication: Unable to lock the start-up lock file.", false);

    memory = new QSharedMemory(instanceKey);
    if (memory->create(blockSize, QSharedMemory::ReadWrite)) {
        if (!memory->lock())
            fail("SingleApplication: Unable to lock memory block after create.", false);
        resetBlock();
    } else if (memory->error() == QSharedMemory::AlreadyExists) {
        if (!memory->attach(QSharedMemory::ReadWrite))
            fail("SingleApplication: Unable to attach to shared memory block.", false);
        if (!memory->lock())
            fail("SingleApplication: Unable to lock memory block after attach.", false);
    } else {
        fail("SingleApplication: Unable to create block.", false);
    }

    QElapsedTimer timer;
    timer.start();
    while (readBlock(block()).checksum != computeBlockChecksum(block())) {
        if (timer.elapsed() > inconsistentBlockLimitMs) {
            qWarning("SingleApplication: Shared memory block has been in an inconsistent state "
                     "from more than 5s. Assuming primary instance failure.");
            resetBlock();
            continue;
        }
        memory->unlock();
        randomPause();
        if (!memory->lock())
            fail("SingleApplication: Unable to lock memory after random wait.", false);
    }

    const InstanceBlock current = readBlock(block());
    if (!current.primaryRunning) {
        becomePrimary();
    } else if (primaryIsGone(current.primaryProcessId, timeoutMs)) {
        // A killed primary leaves its block behind; without this no start would open anything.
        qCWarning(lcSingleInstance).noquote()
            << QStringLiteral("SingleApplication: the primary instance (process %1) no longer "
                              "answers; this instance takes over.")
                   .arg(current.primaryProcessId);
        resetBlock();
        becomePrimary();
    } else if (!allowSecondary) {
        memory->unlock();
        releaseStartLock();
        openConnection(timeoutMs, AnnounceNewInstance);
        delete owner->d;
        owner->d = nullptr;
        std::exit(0);
    } else {
        becomeSecondary();
        if (options & NotifySecondaryStart)
            openConnection(timeoutMs, AnnounceSecondary);
    }
    memory->unlock();
    releaseStartLock();
}

bool SingleApplicationPrivate::primaryIsGone(qint64 processId, int timeoutMs) const
{
    if (!PlatformProcess::isProcessAlive(processId))
        return true;
    // A live primary listens before it releases the lock, so a refused connection means the
    // process id now belongs to another program.
    QLocalSocket probe;
    probe.connectToServer(socketName);
    if (probe.waitForConnected(timeoutMs)) {
        probe.abort();
        return false;
    }
    const QLocalSocket::LocalSocketError error = probe.error();
    return error == QLocalSocket::ServerNotFoundError
        || error == QLocalSocket::ConnectionRefusedError;
}

void SingleApplicationPrivate::resetBlock()
{
    InstanceBlock value = readBlock(block());
    value.primaryRunning = false;
    value.secondaryCount = 0;
    value.primaryProcessId = -1;
    value.primaryUserName.clear();
    writeBlock(block(), value);
}

void SingleApplicationPrivate::becomePrimary()
{
    // A primary terminated from here on must still free its block, or the next start would find
    // it busy; a signal before the event loop runs waits for it.
    PlatformProcess::installQuitOnTerminationSignals();
    InstanceBlock value = readBlock(block());
    value.primaryRunning = true;
    value.primaryProcessId = QCoreApplication::applicationPid();
    value.primaryUserName = PlatformProcess::currentUserName().toUtf8().left(maxUserNameBytes);
    writeBlock(block(), value);
    ownInstanceId = 0;

    server = new QLocalServer();
    server->setSocketOptions((options & UserScope) ? QLocalServer::UserAccessOption
                                                   : QLocalServer::WorldAccessOption);
    if (!listen()) {
        qCritical().noquote() << QStringLiteral("SingleApplication: Unable to listen on %1: %2")
                                     .arg(socketName, server->errorString());
        delete server;
        server = nullptr;
        resetBlock();
        fail("SingleApplication: Unable to start the local server.", true);
    }
    qCDebug(lcSingleInstance).noquote() << "primary instance listening on" << socketName;
    startListenerThread();
}

void SingleApplicationPrivate::startListenerThread()
{
    // A start waits for an acknowledgement of each step of its exchange, and opening the files
    // of earlier hand-offs holds the GUI thread: starts arriving together gave up on files that
    // then opened. Messages still reach the application on its own thread, in order.
    receiver = new SingleInstanceReceiver(instanceKey, options);
    connect(receiver, &SingleInstanceReceiver::receivedMessageSignal, owner,
            &SingleApplication::receivedMessageSignal, Qt::QueuedConnection);
    connect(receiver, &SingleInstanceReceiver::instanceStartedSignal, owner,
            &SingleApplication::instanceStartedSignal, Qt::QueuedConnection);
    QLocalServer *listening = server;
    SingleInstanceReceiver *taking = receiver;
    connect(server, &QLocalServer::newConnection, receiver, [listening, taking] {
        while (QLocalSocket *accepted = listening->nextPendingConnection())
            taking->addConnection(accepted);
    });
    listenerThread = std::make_unique<QThread>();
    listenerThread->setObjectName(QStringLiteral("SingleInstanceListener"));
    server->moveToThread(listenerThread.get());
    receiver->moveToThread(listenerThread.get());
    listenerThread->start();
}

void SingleApplicationPrivate::stopListenerThread()
{
    // Sockets and their notifiers must end on the thread that owns them.
    QLocalServer *listening = server;
    SingleInstanceReceiver *taking = receiver;
    QMetaObject::invokeMethod(
        receiver,
        [listening, taking] {
            listening->close();
            delete listening;
            delete taking;
        },
        Qt::BlockingQueuedConnection);
    server = nullptr;
    receiver = nullptr;
    listenerThread->quit();
    listenerThread->wait();
    listenerThread.reset();
}

bool SingleApplicationPrivate::listen()
{
    // A primary without a server would hold the role while every later start fails, so a
    // leftover socket file gets one more chance before the start ends.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QLocalServer::removeServer(socketName);
        if (server->listen(socketName))
            return true;
    }
    return false;
}

void SingleApplicationPrivate::becomeSecondary()
{
    InstanceBlock value = readBlock(block());
    ++value.secondaryCount;
    writeBlock(block(), value);
    ownInstanceId = value.secondaryCount;
}

void SingleApplicationPrivate::randomPause()
{
    const quint64 r = QRandomGenerator::global()->generate();
    QThread::msleep(8 + ((r * 10) >> 32));
}

bool SingleApplicationPrivate::openConnection(int timeoutMs, ConnectionKind kind)
{
    QElapsedTimer timer;
    timer.start();
    if (!socket)
        socket = new QLocalSocket();
    if (socket->state() == QLocalSocket::ConnectedState)
        return true;
    while (true) {
        randomPause();
        if (socket->state() != QLocalSocket::ConnectingState)
            socket->connectToServer(socketName, QIODevice::ReadWrite);
        if (socket->state() == QLocalSocket::ConnectingState)
            socket->waitForConnected(remaining(timeoutMs, timer));
        if (socket->state() == QLocalSocket::ConnectedState)
            break;
        if (timer.elapsed() >= timeoutMs)
            return false;
    }

    const QByteArray hello = helloFrame(instanceKey, kind, ownInstanceId);
    const int budget = remaining(timeoutMs, timer);
    QElapsedTimer helloTimer;
    helloTimer.start();
    return writeAcknowledgedFrame(remaining(budget, helloTimer), frameHeader(hello.size()))
        && writeAcknowledgedFrame(remaining(budget, helloTimer), hello);
}

bool SingleApplicationPrivate::writeAcknowledgedFrame(int timeoutMs, const QByteArray &frame)
{
    QElapsedTimer timer;
    timer.start();
    socket->write(frame);
    socket->flush();
    const bool acknowledged = socket->waitForReadyRead(remaining(timeoutMs, timer));
    if (acknowledged)
        socket->read(1);
    return acknowledged;
}

bool SingleApplicationPrivate::writeAcknowledgedMessage(int timeoutMs, const QByteArray &payload,
                                                        int sendMode)
{
    QElapsedTimer timer;
    timer.start();
    if (!writeAcknowledgedFrame(remaining(timeoutMs, timer), frameHeader(payload.size())))
        return false;
    const bool delivered = writeAcknowledgedFrame(remaining(timeoutMs, timer), payload);
    if (sendMode == WaitForPrimaryClose) {
        while (socket->state() == QLocalSocket::ConnectedState)
            socket->waitForDisconnected(-1);
    }
    return delivered;
}

bool SingleApplicationPrivate::sendMessage(const QByteArray &payload, int timeoutMs, int sendMode)
{
    if (payload.size() > maxMessageLength)
        return false;
    bool delivered = openConnection(timeoutMs, SendMessages)
        && writeAcknowledgedMessage(timeoutMs, payload, sendMode);
    // A half-finished exchange would leave the next try out of step with the primary.
    if (!delivered)
        dropConnection();
    return delivered;
}

void SingleApplicationPrivate::dropConnection()
{
    if (!socket)
        return;
    socket->abort();
    delete socket;
    socket = nullptr;
}

void SingleApplicationPrivate::fail(const char *message, bool locked)
{
    qCritical("%s", message);
    if (locked)
        memory->unlock();
    releaseStartLock();
    owner->abortStartup();
}
