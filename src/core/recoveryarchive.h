#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDataStream>

#include <atomic>
#include <memory>

class QIODevice;

// The data stream of a recovery archive: little-endian, stream version 20, and every byte that
// passes in either direction is fed to a SHA-256 hash. The last 32 bytes of an archive are the
// SHA-256 of everything before them, so "bytes left" stops short of that trailer.
//
// Every failure throws RecoveryError. Counts and lengths read from the archive are checked
// against the bytes really left before anything is sized by them.
class RecoveryArchive : public QDataStream
{
public:
    enum class Mode { Read, Write };

    static constexpr int trailerSize = 32;
    static constexpr qint64 pieceSize = 1048576;

    // The device must stay open for the archive's lifetime; reading or writing starts at its
    // current position.
    RecoveryArchive(QIODevice *device, Mode mode);
    ~RecoveryArchive();

    RecoveryArchive(const RecoveryArchive &) = delete;
    RecoveryArchive &operator=(const RecoveryArchive &) = delete;

    bool isBeingWritten() const { return m_mode == Mode::Write; }

    // Set by the task's progress callback; any thread may set it.
    void setCancelled(bool cancelled) { m_cancelled.store(cancelled, std::memory_order_relaxed); }
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    void checkStatus() const;
    qint64 readCount(quint64 maximum, quint64 elementSize);
    QByteArray readByteArray(quint64 maximumLength);
    void writeByteArray(const char *data, qint64 length);
    void writeByteArray(QByteArrayView bytes) { writeByteArray(bytes.data(), bytes.size()); }

    // Size of the underlying device − its position − the trailer, never below 0.
    qint64 bytesLeft() const;

    // SHA-256 of every byte read or written so far.
    QByteArray digest() const;
    // Writes the digest of everything so far as the trailer and returns it.
    QByteArray writeTrailer();
    // Reads the trailer, which must end the device and match the digest of what came before.
    void verifyTrailer();

private:
    class HashingDevice;

    std::unique_ptr<HashingDevice> m_hashingDevice;
    Mode m_mode;
    std::atomic<bool> m_cancelled { false };
};
