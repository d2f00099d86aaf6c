/*
 * Puts a Qt application in front of the single-instance machinery. The constructor settles the
 * role before it returns, and the other methods read or use what that left in d. Holding a
 * listening server is what marks the primary, and only a secondary can send.
 */
#include "app/singleapplication.h"

#include "app/singleapplicationprivate.h"

#include <QSharedMemory>

#include <cstdlib>

SingleApplication::SingleApplication(int &argc, char **argv, bool allowSecondary, int options,
                                     int timeoutMs, const QString &keyData)
    : QApplication(argc, argv)
    , d(new SingleApplicationPrivate(this))
{
    // Options and key data go into the instance key, so both must be set before startUp derives
    // it.
    d->options = options;
    if (!keyData.isEmpty())
        d->addKeyData(keyData);
    d->startUp(allowSecondary, timeoutMs);
}

SingleApplication::~SingleApplication()
{
    delete d;
}

bool SingleApplication::isPrimary() const
{
    return d->server != nullptr;
}

bool SingleApplication::isSecondary() const
{
    return d->server == nullptr;
}

quint32 SingleApplication::instanceId() const
{
    return d->ownInstanceId;
}

bool SingleApplication::sendMessage(const QByteArray &message, const QString &prefix, int timeoutMs,
                                    int sendMode)
{
    if (isPrimary())
        return false;
    QByteArray payload;
    if (!prefix.isEmpty())
        payload = prefix.toUtf8() + '<';
    payload += message;
    return d->sendMessage(payload, timeoutMs, sendMode);
}

void SingleApplication::abortStartup()
{
    const QSharedMemory *memory = d->memory;
    const int kind = memory ? int(memory->error()) : int(QSharedMemory::UnknownError);
    qCritical("SingleApplication: %d %s", kind,
              qPrintable(memory ? memory->errorString() : QString()));
    // std::exit does not unwind the stack, so the destructor's work on d is done here by hand.
    delete d;
    d = nullptr;
    std::exit(1);
}
