/*
 * Turns the values that processes share into bytes and back: the instance key, the shared-memory
 * block and the socket frames. Nothing here takes a lock, so callers hold the memory lock while
 * they read or write the block. A sender writes a frameHeader and then the frame; the other end
 * checks the length and passes a hello to decodeHello. Offsets, field order and stream version
 * must agree in every process, or checksums and lengths stop matching.
 */
#include "app/singleinstanceprotocol.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

Q_LOGGING_CATEGORY(lcSingleInstance, "zelbrix.singleinstance", QtInfoMsg)

namespace SingleInstance {

namespace {

constexpr int primaryRunningOffset = 0;
constexpr int secondaryCountOffset = 4;
constexpr int processIdOffset = 8;
constexpr int userNameOffset = 16;

// The stream format of Qt 5.6, which both ends speak.
constexpr int streamVersion = QDataStream::Qt_5_6;

quint16 crc(QByteArrayView bytes)
{
    return qChecksum(bytes, Qt::ChecksumIso3309);
}

} // namespace

QString deriveInstanceKey(const KeyInputs &inputs)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("SingleApplication"));
    hash.addData(inputs.applicationName.toUtf8());
    hash.addData(inputs.organizationName.toUtf8());
    hash.addData(inputs.organizationDomain.toUtf8());
    if (!inputs.keyDataList.isEmpty())
        hash.addData(inputs.keyDataList.join(QString()).toUtf8());
    if (!(inputs.options & KeyWithoutVersion))
        hash.addData(inputs.applicationVersion.toUtf8());
    if (!(inputs.options & KeyWithoutPath))
        hash.addData(inputs.executablePath.toLower().toUtf8());
    if (inputs.options & UserScope)
        hash.addData(inputs.userName.toUtf8());
    // The 32 hash bytes become 44 characters. The key goes on to name the socket, where a slash
    // could be taken for a folder separator.
    QByteArray key = hash.result().toBase64();
    key.replace('/', '_');
    return QString::fromLatin1(key);
}

// Covers bytes 0 to 143, including the padding and whatever follows the name's NUL, so any change
// there needs a new checksum too.
quint16 computeBlockChecksum(const char *block)
{
    return crc(QByteArrayView(block, blockChecksumOffset));
}

InstanceBlock readBlock(const char *block)
{
    InstanceBlock value;
    value.primaryRunning = block[primaryRunningOffset] != 0;
    value.secondaryCount = qFromLittleEndian<quint32>(block + secondaryCountOffset);
    value.primaryProcessId = qFromLittleEndian<qint64>(block + processIdOffset);
    const char *name = block + userNameOffset;
    // The limit keeps the scan inside the field when a block that is not yet valid has no NUL.
    value.primaryUserName = QByteArray(name, qstrnlen(name, maxUserNameBytes));
    value.checksum = qFromLittleEndian<quint16>(block + blockChecksumOffset);
    return value;
}

void writeBlock(char *block, const InstanceBlock &value)
{
    block[primaryRunningOffset] = value.primaryRunning ? 1 : 0;
    qToLittleEndian<quint32>(value.secondaryCount, block + secondaryCountOffset);
    qToLittleEndian<qint64>(value.primaryProcessId, block + processIdOffset);
    // A name of 127 bytes fills 16 to 142 and its NUL lands on 143, just before the checksum at
    // 144.
    const qsizetype nameBytes = qMin<qsizetype>(value.primaryUserName.size(), maxUserNameBytes);
    std::memcpy(block + userNameOffset, value.primaryUserName.constData(), size_t(nameBytes));
    block[userNameOffset + nameBytes] = '\0';
    qToLittleEndian<quint16>(computeBlockChecksum(block), block + blockChecksumOffset);
}

QByteArray frameHeader(qint64 frameLength)
{
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << frameLength;
    return header;
}

qint64 readFrameLength(const QByteArray &header)
{
    QDataStream stream(header);
    stream.setVersion(streamVersion);
    qint64 length = -1;
    stream >> length;
    return stream.status() == QDataStream::Ok ? length : -1;
}

QByteArray helloFrame(const QString &key, ConnectionKind kind, quint32 instanceId)
{
    QByteArray frame;
    QDataStream stream(&frame, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << key.toLatin1() << qint8(kind) << instanceId;
    // The stream writes straight into frame, so the CRC covers the key, kind and id already there.
    stream << crc(frame);
    return frame;
}

// A 44-character key gives 4 + 44 + 1 + 4 + 2 = 55 bytes.
qint64 helloLength(const QString &key)
{
    // length of the key, the key, the kind, the id and the CRC
    return 4 + key.toLatin1().size() + 1 + 4 + 2;
}

Hello decodeHello(const QByteArray &body)
{
    Hello hello;
    QDataStream stream(body);
    stream.setVersion(streamVersion);
    quint16 checksum = 0;
    stream >> hello.key >> hello.kind >> hello.instanceId >> checksum;
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || body.size() < 2)
        return hello;
    hello.valid = checksum == crc(QByteArrayView(body).first(body.size() - 2));
    return hello;
}

} // namespace SingleInstance
