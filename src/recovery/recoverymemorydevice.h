#pragma once

#include "table/storage/recoverystatebytes.h"

#include <QIODevice>

// Takes what is written into memory, in pieces, up to a limit: a write past it fails and
// overflowed() tells that failure from any other.
class RecoveryMemoryDevice : public QIODevice
{
public:
    explicit RecoveryMemoryDevice(qint64 limit);

    bool isSequential() const override { return true; }
    bool overflowed() const { return over; }
    // What was written; the device is empty afterwards.
    RecoveryStateBytes take();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    RecoveryStateBytes bytes;
    QByteArray current;
    qint64 limit;
    bool over = false;
};
