#include "recovery/recoverymemorydevice.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

// Pieces of this size keep the copies few without a reallocation of everything written.
constexpr qsizetype pieceBytes = qsizetype(16) << 20;

} // namespace

RecoveryMemoryDevice::RecoveryMemoryDevice(qint64 limit)
    : limit(limit)
{
    open(WriteOnly | Unbuffered);
}

RecoveryStateBytes RecoveryMemoryDevice::take()
{
    if (!current.isEmpty())
        bytes.append(std::move(current));
    current = QByteArray();
    RecoveryStateBytes taken = std::move(bytes);
    bytes = RecoveryStateBytes();
    return taken;
}

qint64 RecoveryMemoryDevice::readData(char *, qint64)
{
    return -1;
}

qint64 RecoveryMemoryDevice::writeData(const char *data, qint64 size)
{
    if (bytes.size + current.size() + size > limit) {
        over = true;
        setErrorString(QCoreApplication::translate("Recovery", "Not enough memory."));
        return -1;
    }
    for (qint64 done = 0; done < size;) {
        if (current.capacity() == current.size()) {
            if (!current.isEmpty())
                bytes.append(std::move(current));
            current = QByteArray();
            current.reserve(pieceBytes);
        }
        const qint64 room = current.capacity() - current.size();
        const qint64 part = std::min(size - done, room);
        current.append(data + done, qsizetype(part));
        done += part;
    }
    return size;
}
