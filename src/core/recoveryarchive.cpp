#include "core/recoveryarchive.h"

#include "core/recoveryerror.h"

#include <QCryptographicHash>
#include <QIODevice>

#include <algorithm>

// Passes reads and writes straight through to the real device and hashes exactly the bytes that
// went through. It is unbuffered, so nothing is read ahead (and hashed) before the stream asks
// for it, and the real device's position always marks what the stream has consumed.
class RecoveryArchive::HashingDevice : public QIODevice
{
public:
    explicit HashingDevice(QIODevice *target)
        : m_target(target)
    {
        const OpenMode mode = target ? target->openMode() & ReadWrite : NotOpen;
        if (mode != NotOpen)
            open(mode | Unbuffered);
    }

    QIODevice *target() const { return m_target; }
    QByteArray digest() const { return m_hash.result(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return QIODevice::bytesAvailable() + (m_target ? m_target->bytesAvailable() : 0);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 got = m_target->read(data, maxSize);
        if (got > 0)
            m_hash.addData(QByteArrayView(data, got));
        return got;
    }

    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 written = m_target->write(data, size);
        if (written > 0)
            m_hash.addData(QByteArrayView(data, written));
        return written;
    }

private:
    QIODevice *m_target;
    QCryptographicHash m_hash { QCryptographicHash::Sha256 };
};

RecoveryArchive::RecoveryArchive(QIODevice *device, Mode mode)
    : m_hashingDevice(std::make_unique<HashingDevice>(device))
    , m_mode(mode)
{
    setDevice(m_hashingDevice.get());
    setByteOrder(QDataStream::LittleEndian);
    setVersion(QDataStream::Qt_6_0);
}

RecoveryArchive::~RecoveryArchive()
{
    setDevice(nullptr);
}

void RecoveryArchive::checkStatus() const
{
    if (isCancelled())
        throw RecoveryError::canceled();
    if (status() != QDataStream::Ok)
        throw isBeingWritten() ? RecoveryError::writeIncomplete() : RecoveryError::damaged();
}

qint64 RecoveryArchive::bytesLeft() const
{
    const QIODevice *target = m_hashingDevice->target();
    if (!target)
        return 0;
    return std::max<qint64>(target->size() - target->pos() - trailerSize, 0);
}

qint64 RecoveryArchive::readCount(quint64 maximum, quint64 elementSize)
{
    qint64 count = 0;
    *this >> count;
    checkStatus();
    // A negative count is rejected even under a maximum of 2^63 or more.
    if (count < 0 || quint64(count) > maximum)
        throw RecoveryError::damaged();
    if (elementSize != 0 && quint64(count) > quint64(bytesLeft()) / elementSize)
        throw RecoveryError::damaged();
    return count;
}

QByteArray RecoveryArchive::readByteArray(quint64 maximumLength)
{
    qint64 length = 0;
    *this >> length;
    checkStatus();
    if (length < 0 || quint64(length) > maximumLength || length > bytesLeft())
        throw RecoveryError::damaged();

    // Grown piece by piece, so a device that claims more than it delivers costs one piece at most.
    QByteArray bytes;
    qint64 done = 0;
    while (done < length) {
        const int piece = int(std::min(length - done, pieceSize));
        bytes.resize(done + piece);
        if (readRawData(bytes.data() + done, piece) != piece)
            setStatus(QDataStream::ReadPastEnd);
        checkStatus();
        done += piece;
    }
    return bytes;
}

void RecoveryArchive::writeByteArray(const char *data, qint64 length)
{
    if (length < 0)
        setStatus(QDataStream::WriteFailed);
    else
        *this << length;
    checkStatus();
    qint64 done = 0;
    while (done < length) {
        const int piece = int(std::min(length - done, pieceSize));
        if (writeRawData(data + done, piece) != piece)
            setStatus(QDataStream::WriteFailed);
        checkStatus();
        done += piece;
    }
}

QByteArray RecoveryArchive::digest() const
{
    return m_hashingDevice->digest();
}

QByteArray RecoveryArchive::writeTrailer()
{
    const QByteArray trailer = digest();
    if (writeRawData(trailer.constData(), trailerSize) != trailerSize)
        setStatus(QDataStream::WriteFailed);
    checkStatus();
    return trailer;
}

void RecoveryArchive::verifyTrailer()
{
    checkStatus();
    const QByteArray expected = digest();
    QByteArray trailer(trailerSize, Qt::Uninitialized);
    if (readRawData(trailer.data(), trailerSize) != trailerSize)
        setStatus(QDataStream::ReadPastEnd);
    checkStatus();
    const QIODevice *target = m_hashingDevice->target();
    if (trailer != expected || !target || !target->atEnd())
        throw RecoveryError::damaged();
}
