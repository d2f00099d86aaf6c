#pragma once

#include <QByteArray>
#include <QCryptographicHash>

#include <cstdint>
#include <memory>

// SHA-256 as QCryptographicHash gives it, on the processor's SHA instructions where it has
// them: Qt 6.4 hashes in portable code at about a tenth of their speed, which made the hash
// of a stream-edit load take longer than the whole parse. Without them it is Qt's hash.
class Sha256
{
public:
    Sha256();

    void addData(const char *data, qint64 length);
    void addData(QByteArrayView bytes) { addData(bytes.data(), bytes.size()); }
    // The 32-byte digest of everything added since construction or the last reset.
    QByteArray result() const;
    void reset();

    // Whether hashes made from now on run the fast path: the processor has the instructions
    // and the portable path was not asked for.
    static bool accelerated();
    // Test seam: hashes made from now on use Qt's portable hash even where the processor has
    // the instructions, so both paths can be checked against each other on one machine.
    static void forcePortable(bool portable);

    // The digests (32 bytes each) of two byte runs of one length, each the one a hash fed that
    // run alone gives. The instructions of one round wait several cycles for their result, so
    // the rounds of the two runs are interleaved: each runs in the other's wait.
    static void hashPair(const char *first, const char *second, qint64 length, char *firstDigest,
                         char *secondDigest);

private:
    static void compress(uint32_t *state, const unsigned char *blocks, qint64 count);

    std::unique_ptr<QCryptographicHash> fallback;
    uint32_t state[8];
    unsigned char pending[64];
    qint64 pendingBytes = 0;
    quint64 total = 0;
};
