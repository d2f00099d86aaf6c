#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

Q_DECLARE_LOGGING_CATEGORY(lcSingleInstance)

// The bytes two processes of the program exchange to settle which one is the primary and to
// hand a command line over. Pure functions, so both ends and the tests share one definition.
namespace SingleInstance {

enum InstanceOption : int {
    UserScope = 1,
    NotifySecondaryStart = 4,
    KeyWithoutVersion = 8,
    KeyWithoutPath = 16,
};

enum ConnectionKind : qint8 {
    AnnounceNewInstance = 1,
    AnnounceSecondary = 2,
    SendMessages = 3,
};

enum SendMode : int {
    ReturnAfterAck = 0,
    WaitForPrimaryClose = 1,
};

// What the key is made of; the caller fills in the process's own values.
struct KeyInputs
{
    QString applicationName;
    QString organizationName;
    QString organizationDomain;
    QStringList keyDataList;
    QString applicationVersion;
    QString executablePath;
    QString userName;
    int options = 0;
};

// 44 characters of Base64 over SHA-256, with '_' for '/'.
QString deriveInstanceKey(const KeyInputs &inputs);

// The shared-memory block. Its byte layout is fixed because every process of the program
// reads the same memory.
constexpr int blockSize = 152;
constexpr int blockChecksumOffset = 144;
constexpr int maxUserNameBytes = 127;

struct InstanceBlock
{
    bool primaryRunning = false;
    quint32 secondaryCount = 0;
    qint64 primaryProcessId = -1;
    QByteArray primaryUserName;
    quint16 checksum = 0;
};

// CRC-16/X-25 of the bytes before the checksum.
quint16 computeBlockChecksum(const char *block);
InstanceBlock readBlock(const char *block);
// Writes every field and a fresh checksum; the padding and the bytes after the name's NUL stay
// as they were.
void writeBlock(char *block, const InstanceBlock &value);

// Frames: an 8-byte big-endian length, then the frame; each one acknowledged with "\n".
constexpr int frameHeaderSize = 8;
constexpr char acknowledgement = '\n';
// Far above any command line, far below what would hurt to buffer.
constexpr qint64 maxMessageLength = 1024 * 1024;
// Connections read at once; later ones wait, their bytes left with the system until then.
constexpr int maxConnections = 16;
// A connection whose bytes stop arriving this long inside its hello or a frame is closed, so
// that stalled peers cannot hold every place while a real start, which gives up after its own
// timeout, waits behind them. Our own sender writes each frame at once.
constexpr int stallTimeoutMs = 3000;

QByteArray frameHeader(qint64 frameLength);
qint64 readFrameLength(const QByteArray &header);

struct Hello
{
    QByteArray key;
    qint8 kind = 0;
    quint32 instanceId = 0;
    // The body decoded completely and its CRC agrees.
    bool valid = false;
};

QByteArray helloFrame(const QString &key, ConnectionKind kind, quint32 instanceId);
qint64 helloLength(const QString &key);
Hello decodeHello(const QByteArray &body);

} // namespace SingleInstance
