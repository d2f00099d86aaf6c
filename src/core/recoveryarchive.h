#pragma once

#include "core/blockdigest.h"
#include "core/recoveryfiles.h"
#include "core/sha256.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDataStream>
#include <QElapsedTimer>
#include <QIODevice>
#include <QJsonObject>

#include <atomic>
#include <memory>

// Sits between a recovery archive's stream and the real file: every byte that passes in either
// direction feeds one digest, and each transfer first gives the progress callback (at most
// every 100 ms) its chance to cancel. It is unbuffered, so nothing is read ahead (and hashed)
// before the stream asks for it, and the real device's position always marks what the stream
// has consumed, which the archive's bounds checks rely on.
class RecoveryDevice : public QIODevice
{
public:
    // What digest() answers: SHA-256 for an archive's own trailer, or the BlockDigest every
    // source file is checked against, for a data file a snapshot writes beside it.
    enum class Digest { Archive, Source };

    RecoveryDevice(QIODevice *inner, bool writing, RecoveryProgressCallback progress = {},
                   Digest kind = Digest::Archive);
    ~RecoveryDevice() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

    QIODevice *innerDevice() const { return inner; }
    QByteArray digest() const { return sourceHash ? sourceHash->result() : hash.result(); }
    bool isWriting() const { return writing; }

    // Set when the progress callback refused to go on; tests and older callers may set it too.
    bool isCancelled() const { return cancelled.load(std::memory_order_relaxed); }
    void setCancelled(bool value) { cancelled.store(value, std::memory_order_relaxed); }

    bool reportProgress();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void addToDigest(const char *data, qint64 length);

    QIODevice *inner;
    Sha256 hash;
    std::unique_ptr<BlockDigest> sourceHash;
    RecoveryProgressCallback progress;
    QElapsedTimer progressTimer;
    bool writing;
    std::atomic<bool> cancelled { false };
};

// The data stream of a recovery archive: little-endian, stream version 20, over a
// RecoveryDevice. The last 32 bytes of an archive are the SHA-256 of everything before them, so
// "bytes left" stops short of that trailer.
//
// Every failure throws RecoveryError. Counts and lengths read from the archive are checked
// against the bytes really left before anything is sized by them.
class RecoveryArchive : public QDataStream
{
public:
    enum class Mode { Read, Write };

    static constexpr int trailerSize = 32;
    static constexpr qint64 pieceSize = 1048576;
    static constexpr quint64 maximumHeaderSize = 4194304;
    static constexpr qint64 magic = 0x315952564F434552; // "RECOVRY1"
    static constexpr qint32 formatVersion = 1;

    // The device must stay open for the archive's lifetime; reading or writing starts at its
    // current position.
    RecoveryArchive(QIODevice *device, Mode mode, const RecoveryProgressCallback &progress = {});
    ~RecoveryArchive();

    RecoveryArchive(const RecoveryArchive &) = delete;
    RecoveryArchive &operator=(const RecoveryArchive &) = delete;

    bool isBeingWritten() const { return mode == Mode::Write; }

    void setCancelled(bool cancelled) { recoveryDevice.setCancelled(cancelled); }
    bool isCancelled() const { return recoveryDevice.isCancelled(); }

    void checkStatus() const;
    qint64 readCount(quint64 maximum, quint64 elementSize);
    QByteArray readByteArray(quint64 maximumLength);
    void writeByteArray(const char *data, qint64 length);
    void writeByteArray(QByteArrayView bytes) { writeByteArray(bytes.data(), bytes.size()); }

    // Magic, version and the JSON header. A header the reader would refuse as too long is refused
    // here, before anything is written, so no snapshot is ever written that cannot be restored.
    void writeHeader(const QJsonObject &header);
    QJsonObject readHeader();

    // Writes the trailer, or reads and checks it and that nothing follows it.
    void finish();

    // Size of the underlying device − its position − the trailer, never below 0.
    qint64 bytesLeft() const;

    // SHA-256 of every byte read or written so far.
    QByteArray digest() const;
    // The two halves of finish(). The trailer goes straight to the inner device, so it is not
    // itself hashed; writeTrailer returns it.
    QByteArray writeTrailer();
    void verifyTrailer();

private:
    QIODevice *innerDevice;
    RecoveryDevice recoveryDevice;
    Mode mode;
};

// The header of a snapshot file, without progress, body or trailer check.
QJsonObject readSnapshotHeader(const QString &path);
