#pragma once

#include "app/singleinstanceprotocol.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLockFile;
class QLocalSocket;
class QSharedMemory;
class QThread;
class SingleApplication;
class SingleInstanceReceiver;

// The key, the shared block, the choice of role, and the sender's side of the protocol.
class SingleApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SingleApplicationPrivate(SingleApplication *owner);
    ~SingleApplicationPrivate() override;

    // Settles the role; returns only when this process goes on.
    void startUp(bool allowSecondary, int timeoutMs);

    bool sendMessage(const QByteArray &payload, int timeoutMs, int sendMode);

    SingleApplication *owner;
    QSharedMemory *memory = nullptr;
    QLocalSocket *socket = nullptr;
    QLocalServer *server = nullptr;
    quint32 ownInstanceId = 0;
    QString instanceKey;
    // Where the primary listens; settled with the key, so that every step of this start
    // names the same place.
    QString socketName;
    int options = 0;
    SingleInstanceReceiver *receiver = nullptr;
    // The server and the receiver live here, so that every acknowledgement of a start's
    // exchange is given at once, whatever the GUI thread is doing.
    std::unique_ptr<QThread> listenerThread;
    QStringList keyDataList;
    std::unique_ptr<QLockFile> startLock;

    void addKeyData(const QString &data);
    void deriveInstanceKey();
    char *block() const;
    bool holdStartLock();
    void releaseStartLock();
    void resetBlock();
    void becomePrimary();
    void becomeSecondary();
    bool primaryIsGone(qint64 processId, int timeoutMs) const;
    bool listen();
    void startListenerThread();
    void stopListenerThread();
    static void randomPause();
    bool openConnection(int timeoutMs, SingleInstance::ConnectionKind kind);
    bool writeAcknowledgedMessage(int timeoutMs, const QByteArray &payload, int sendMode);
    bool writeAcknowledgedFrame(int timeoutMs, const QByteArray &frame);
    void dropConnection();
    [[noreturn]] void fail(const char *message, bool locked);
};
