/*
 * Reads and writes a recovery snapshot as a little-endian QDataStream: magic and version, a
 * length-prefixed JSON header, whatever the caller streams next, then a digest of all of it. The
 * archive streams through RecoveryDevice, which passes bytes on to the real device, hashes them
 * and reports progress on the way. Failures collect in the stream status or the cancel flag until
 * checkStatus turns them into a RecoveryError. The header comes first and finish() last, because
 * the trailer is compared with the digest of the bytes passed so far.
 */
#include "core/recoveryarchive.h"

#include "core/recoveryerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

namespace {

constexpr qint64 progressIntervalMs = 100;

} // namespace

RecoveryDevice::RecoveryDevice(QIODevice *inner, bool writing, RecoveryProgressCallback progress,
                               Digest kind)
    : inner(inner)
    , progress(std::move(progress))
    , writing(writing)
{
    // When sourceHash is set, addToDigest feeds it instead of hash, so one digest at most sees the
    // data.
    if (kind == Digest::Source)
        sourceHash = std::make_unique<BlockDigest>();
    progressTimer.start();
    // Unbuffered keeps QIODevice from reading ahead. Otherwise the digest would take in bytes the
    // stream has not consumed, and the inner position would already be past the start of the
    // trailer.
    open((writing ? WriteOnly : ReadOnly) | Unbuffered);
}

RecoveryDevice::~RecoveryDevice() = default;

qint64 RecoveryDevice::bytesAvailable() const
{
    return QIODevice::bytesAvailable() + (inner ? inner->bytesAvailable() : 0);
}

// Returns false only when the callback asks to stop; calls that come too soon after the last
// report count as consent.
bool RecoveryDevice::reportProgress()
{
    if (!progress || progressTimer.elapsed() < progressIntervalMs)
        return true;
    progressTimer.restart();
    int percent = -1;
    const qint64 size = inner ? inner->size() : 0;
    // Writing, or a device of unknown size, reports -1. Reading is capped at 99: position 50 of
    // 200 gives 25, position 200 gives 99.
    if (!writing && size >= 1)
        percent = int(std::min<qint64>(inner->pos() * 100 / size, 99));
    const bool goOn = progress(percent);
    setCancelled(!goOn);
    return goOn;
}

void RecoveryDevice::addToDigest(const char *data, qint64 length)
{
    if (sourceHash)
        sourceHash->addData(data, length);
    else
        hash.addData(QByteArrayView(data, length));
}

qint64 RecoveryDevice::readData(char *data, qint64 maxSize)
{
    if (!inner || !reportProgress())
        return -1;
    // The inner device may deliver less than asked, so only the bytes it returned are hashed.
    const qint64 got = inner->read(data, maxSize);
    if (got > 0)
        addToDigest(data, got);
    return got;
}

qint64 RecoveryDevice::writeData(const char *data, qint64 size)
{
    if (!inner || !reportProgress())
        return -1;
    const qint64 written = inner->write(data, size);
    if (written > 0)
        addToDigest(data, written);
    return written;
}

RecoveryArchive::RecoveryArchive(QIODevice *device, Mode mode,
                                 const RecoveryProgressCallback &progress)
    : innerDevice(device)
    , recoveryDevice(device, mode == Mode::Write, progress)
    , mode(mode)
{
    setDevice(&recoveryDevice);
    setByteOrder(QDataStream::LittleEndian);
    setVersion(QDataStream::Qt_6_0);
}

RecoveryArchive::~RecoveryArchive()
{
    // The device is a member and is destroyed before the QDataStream base, so the stream lets go
    // of it first.
    setDevice(nullptr);
}

void RecoveryArchive::checkStatus() const
{
    // Cancellation is tested first: it makes reads and writes return -1, which also spoils the
    // stream status and would pass for damage.
    if (isCancelled())
        throw RecoveryError::canceled();
    if (status() != QDataStream::Ok)
        throw isBeingWritten() ? RecoveryError::writeIncomplete() : RecoveryError::damaged();
}

qint64 RecoveryArchive::bytesLeft() const
{
    if (!innerDevice)
        return 0;
    // The trailer is not payload, so counts and lengths checked against this cannot reach into it.
    return std::max<qint64>(innerDevice->size() - innerDevice->pos() - trailerSize, 0);
}

qint64 RecoveryArchive::readCount(quint64 maximum, quint64 elementSize)
{
    qint64 count = 0;
    *this >> count;
    checkStatus();
    // A negative count is rejected even under a maximum of 2^63 or more.
    if (count < 0 || quint64(count) > maximum)
        throw RecoveryError::damaged();
    // Dividing avoids the overflow that count * elementSize could cause. With 100 bytes left and
    // 8-byte elements, 12 pass and 13 are refused. An elementSize of 0 skips this check.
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
    // A negative length goes through the status, so checkStatus throws before any byte is written.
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

void RecoveryArchive::writeHeader(const QJsonObject &header)
{
    const QByteArray text = QJsonDocument(header).toJson(QJsonDocument::Compact);
    // Tested before the magic goes out, so an oversized header writes nothing; readHeader applies
    // the same limit.
    if (quint64(text.size()) > maximumHeaderSize)
        throw RecoveryError(
            QCoreApplication::translate("Recovery", "The recovery snapshot header is too large."));
    *this << magic << formatVersion;
    checkStatus();
    writeByteArray(text);
}

QJsonObject RecoveryArchive::readHeader()
{
    qint64 fileMagic = 0;
    qint32 version = 0;
    *this >> fileMagic >> version;
    checkStatus();
    if (fileMagic != magic || version != formatVersion)
        throw RecoveryError::damaged();
    const QByteArray text = readByteArray(maximumHeaderSize);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw RecoveryError::damaged();
    return document.object();
}

void RecoveryArchive::finish()
{
    if (isBeingWritten())
        writeTrailer();
    else
        verifyTrailer();
}

QByteArray RecoveryArchive::digest() const
{
    return recoveryDevice.digest();
}

QByteArray RecoveryArchive::writeTrailer()
{
    checkStatus();
    const QByteArray trailer = digest();
    // Written straight to the inner device, since going through recoveryDevice would add the
    // trailer to the digest.
    if (!innerDevice || innerDevice->write(trailer) != trailerSize)
        throw RecoveryError(innerDevice ? innerDevice->errorString() : QString());
    return trailer;
}

void RecoveryArchive::verifyTrailer()
{
    checkStatus();
    const QByteArray expected = digest();
    const QByteArray trailer = innerDevice ? innerDevice->read(trailerSize) : QByteArray();
    // Bytes after the trailer count as damage too, even when the digest matches.
    if (trailer != expected || !innerDevice->atEnd())
        throw RecoveryError::damaged();
}

// Stops after the header and never calls finish(), so the digest is not checked and damage further
// on goes unnoticed here.
QJsonObject readSnapshotHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RecoveryError(recoveryFileError(path, file.errorString()));
    RecoveryArchive archive(&file, RecoveryArchive::Mode::Read);
    return archive.readHeader();
}
