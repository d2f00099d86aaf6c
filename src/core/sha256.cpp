/*
 * Computes SHA-256 along one of two paths, the processor's SHA instructions or Qt's portable hash.
 * A hash object picks its path in the constructor and keeps it, so addData, result and reset first
 * test whether fallback is set. On the fast path addData hands whole blocks to compress straight
 * from the caller's buffer and holds the remainder in pending, and result pads a copy of the
 * state. hashPair needs no object and runs the same round code on two messages at once.
 */
#include "core/sha256.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define ZBRX_SHA_X86 1
#endif

namespace {

// Read through accelerated(), so a change leaves hashes already made on their path. Relaxed order
// is enough, since the flag guards no other data.
std::atomic<bool> portableForced { false };

#if defined(ZBRX_SHA_X86)

// Aligned to 16 bytes because the rounds load four constants at a time with _mm_load_si128, which
// faults on an unaligned address.
alignas(16) const uint32_t roundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// Asks for SSSE3 and SSE4.1 besides SHA, since compressLanes also uses their byte shuffle, align
// and blend instructions.
bool cpuHasSha()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    const bool ssse3 = c & (1u << 9);
    const bool sse41 = c & (1u << 19);
    // The second query overwrites c, so the bits of the first are copied out before it. A
    // processor without leaf 7 makes the query fail, which counts as no support.
    if (!ssse3 || !sse41 || !__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    return b & (1u << 29);
}

// Sixteen groups of four rounds; w[l][g % 4] holds the message words of group g of lane l, the
// later ones derived from the earlier with the schedule instructions. The lanes are independent
// messages of as many blocks each, their rounds issued in turn, so that the processor runs one
// lane's rounds while the other's wait for their result.
template<int Lanes>
__attribute__((target("sha,sse4.1,ssse3"))) inline void
compressLanes(uint32_t *const *states, const unsigned char *const *starts, qint64 blocks)
{
    // SHA-256 reads its message words big-endian while x86 loads them little-endian, so this mask
    // reverses the bytes within each 32-bit word: bytes 01 02 03 04 become 0x01020304.
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i state0[Lanes];
    __m128i state1[Lanes];
    const unsigned char *data[Lanes];
#pragma GCC unroll 2
    for (int l = 0; l < Lanes; ++l) {
        // The round instructions take the eight state words packed as ABEF and CDGH, not in the
        // stored order a to h. They are repacked once here and put back after the last block.
        __m128i tmp = _mm_loadu_si128(reinterpret_cast<const __m128i *>(states[l]));
        state1[l] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(states[l] + 4));
        tmp = _mm_shuffle_epi32(tmp, 0xB1);                // CDAB
        state1[l] = _mm_shuffle_epi32(state1[l], 0x1B);    // EFGH
        state0[l] = _mm_alignr_epi8(tmp, state1[l], 8);    // ABEF
        state1[l] = _mm_blend_epi16(state1[l], tmp, 0xF0); // CDGH
        data[l] = starts[l];
    }

    for (; blocks > 0; --blocks) {
        __m128i abefSaved[Lanes];
        __m128i cdghSaved[Lanes];
        __m128i w[Lanes][4];
#pragma GCC unroll 2
        for (int l = 0; l < Lanes; ++l) {
            // A block's result is the output of its rounds added to the state it began with, so
            // that state is kept through all sixteen groups.
            abefSaved[l] = state0[l];
            cdghSaved[l] = state1[l];
        }
#pragma GCC unroll 16
        for (int g = 0; g < 16; ++g) {
            const __m128i constants
                = _mm_load_si128(reinterpret_cast<const __m128i *>(roundConstants + 4 * g));
#pragma GCC unroll 2
            for (int l = 0; l < Lanes; ++l) {
                // Groups 0 to 3 take the 64 bytes of the block itself; from group 4 on, the entry
                // was finished by the group before.
                if (g < 4)
                    w[l][g] = _mm_shuffle_epi8(
                        _mm_loadu_si128(reinterpret_cast<const __m128i *>(data[l] + 16 * g)),
                        byteSwap);
                __m128i msg = _mm_add_epi32(w[l][g % 4], constants);
                state1[l] = _mm_sha256rnds2_epu32(state1[l], state0[l], msg);
                // Finishes the words of group g + 1 by adding the words seven places back, which
                // straddle two entries, and applying the last schedule step. At g = 3 this
                // completes w[l][0] for group 4; after g = 14 no group is left to feed.
                if (g >= 3 && g <= 14) {
                    __m128i &next = w[l][(g + 1) % 4];
                    next = _mm_add_epi32(next, _mm_alignr_epi8(w[l][g % 4], w[l][(g + 3) % 4], 4));
                    next = _mm_sha256msg2_epu32(next, w[l][g % 4]);
                }
                // The round instruction does two rounds from the low half of msg, so the upper two
                // words move down for the second pair.
                msg = _mm_shuffle_epi32(msg, 0x0E);
                state0[l] = _mm_sha256rnds2_epu32(state0[l], state1[l], msg);
                // Begins the words of group g + 3 in the entry of group g - 1. It must follow the
                // step above, which still reads that entry's old words.
                if (g >= 1 && g <= 12)
                    w[l][(g + 3) % 4] = _mm_sha256msg1_epu32(w[l][(g + 3) % 4], w[l][g % 4]);
            }
        }
#pragma GCC unroll 2
        for (int l = 0; l < Lanes; ++l) {
            state0[l] = _mm_add_epi32(state0[l], abefSaved[l]);
            state1[l] = _mm_add_epi32(state1[l], cdghSaved[l]);
            data[l] += 64;
        }
    }

#pragma GCC unroll 2
    for (int l = 0; l < Lanes; ++l) {
        const __m128i tmp = _mm_shuffle_epi32(state0[l], 0x1B); // FEBA
        state1[l] = _mm_shuffle_epi32(state1[l], 0xB1);         // DCHG
        state0[l] = _mm_blend_epi16(tmp, state1[l], 0xF0);      // DCBA
        state1[l] = _mm_alignr_epi8(state1[l], tmp, 8);         // ABEF
        _mm_storeu_si128(reinterpret_cast<__m128i *>(states[l]), state0[l]);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(states[l] + 4), state1[l]);
    }
}

#endif

constexpr uint32_t initialState[8] = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };

// The last one or two blocks of a message of total bytes: the rest bytes that did not fill a
// block, the end marker and the length in bits. Returns how many blocks it filled.
qint64 padTail(unsigned char (&tail)[128], const unsigned char *rest, qint64 restBytes,
               quint64 total)
{
    const quint64 bits = total * 8;
    std::memset(tail, 0, sizeof tail);
    // Skipped for no bytes, as memcpy must not be given a null pointer even for a zero size.
    if (restBytes > 0)
        std::memcpy(tail, rest, size_t(restBytes));
    tail[restBytes] = 0x80;
    // The marker and the eight length bytes need nine free bytes: 55 rest bytes still fit one
    // block, 56 take a second. restBytes must be below 64.
    const qint64 tailBlocks = restBytes < 56 ? 1 : 2;
    // The length goes in big-endian, lowest byte last: a message of 3 bytes has 24 bits, so byte
    // 63 becomes 0x18 and bytes 56 to 62 stay zero.
    for (int i = 0; i < 8; ++i)
        tail[tailBlocks * 64 - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    return tailBlocks;
}

void storeDigest(const uint32_t (&state)[8], char *digest)
{
    // Each word goes out highest byte first, whatever the processor's own order: 0x6a09e667 gives
    // 6a 09 e6 67.
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 4; ++k)
            digest[4 * i + k] = char(state[i] >> (24 - 8 * k));
}

void portableDigest(const char *data, qint64 length, char *digest)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(data, std::max<qint64>(length, 0)));
    const QByteArray result = hash.result();
    std::memcpy(digest, result.constData(), 32);
}

} // namespace

bool Sha256::accelerated()
{
#if defined(ZBRX_SHA_X86)
    // The processor is asked once, on the first call; the flag is read on every call, so forcing
    // can be switched on and off.
    static const bool has = cpuHasSha();
    return has && !portableForced.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

void Sha256::forcePortable(bool portable)
{
    portableForced.store(portable, std::memory_order_relaxed);
}

Sha256::Sha256()
{
    if (!accelerated())
        fallback = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    reset();
}

void Sha256::reset()
{
    if (fallback) {
        fallback->reset();
        return;
    }
    // pending is not cleared, because only its first pendingBytes bytes are ever read.
    std::memcpy(state, initialState, sizeof state);
    pendingBytes = 0;
    total = 0;
}

// Where accelerated() is false the constructor sets fallback, and the callers return through it
// before they get here.
void Sha256::compress(uint32_t *state, const unsigned char *blocks, qint64 count)
{
#if defined(ZBRX_SHA_X86)
    uint32_t *const states[1] = { state };
    const unsigned char *const starts[1] = { blocks };
    compressLanes<1>(states, starts, count);
#else
    Q_UNUSED(blocks);
    Q_UNUSED(count);
#endif
}

void Sha256::addData(const char *data, qint64 length)
{
    if (length <= 0)
        return;
    if (fallback) {
        fallback->addData(QByteArrayView(data, length));
        return;
    }
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    total += quint64(length);
    if (pendingBytes > 0) {
        // With 60 bytes pending and 10 arriving, 4 complete the block and the other 6 go on to the
        // code below.
        const qint64 take = std::min<qint64>(64 - pendingBytes, length);
        std::memcpy(pending + pendingBytes, p, size_t(take));
        pendingBytes += take;
        p += take;
        length -= take;
        // Without this return the code below would set pendingBytes to 0 and lose the bytes just
        // stored.
        if (pendingBytes < 64)
            return;
        compress(state, pending, 1);
        pendingBytes = 0;
    }
    // Whole blocks are read in place, at any alignment: 200 bytes give 3 blocks and leave 8.
    if (length >= 64) {
        compress(state, p, length / 64);
        p += length / 64 * 64;
        length %= 64;
    }
    // pending is empty by now, so the 0 to 63 bytes left start at its front. A full block never
    // stays pending, as padTail requires.
    std::memcpy(pending, p, size_t(length));
    pendingBytes = length;
}

QByteArray Sha256::result() const
{
    if (fallback)
        return fallback->result();
    unsigned char tail[128];
    const qint64 tailBlocks = padTail(tail, pending, pendingBytes, total);
    // The padding is compressed into a copy, so state stays as it was and more data may be added
    // after a result is read.
    uint32_t final[8];
    std::memcpy(final, state, sizeof final);
    compress(final, tail, tailBlocks);
    QByteArray digest(32, Qt::Uninitialized);
    storeDigest(final, digest.data());
    return digest;
}

void Sha256::hashPair(const char *first, const char *second, qint64 length, char *firstDigest,
                      char *secondDigest)
{
    length = std::max<qint64>(length, 0);
#if defined(ZBRX_SHA_X86)
    if (accelerated()) {
        uint32_t stateFirst[8];
        uint32_t stateSecond[8];
        std::memcpy(stateFirst, initialState, sizeof stateFirst);
        std::memcpy(stateSecond, initialState, sizeof stateSecond);
        uint32_t *const states[2] = { stateFirst, stateSecond };
        const qint64 whole = length / 64;
        const unsigned char *const starts[2] = { reinterpret_cast<const unsigned char *>(first),
                                                 reinterpret_cast<const unsigned char *>(second) };
        // Below 64 bytes whole is 0 and both states come back unchanged, leaving all the work to
        // the tails.
        compressLanes<2>(states, starts, whole);
        // Runs of one length end in tails of as many blocks.
        unsigned char tailFirst[128];
        unsigned char tailSecond[128];
        const qint64 tailBlocks
            = padTail(tailFirst, starts[0] + whole * 64, length % 64, quint64(length));
        padTail(tailSecond, starts[1] + whole * 64, length % 64, quint64(length));
        const unsigned char *const tails[2] = { tailFirst, tailSecond };
        compressLanes<2>(states, tails, tailBlocks);
        storeDigest(stateFirst, firstDigest);
        storeDigest(stateSecond, secondDigest);
        return;
    }
#endif
    portableDigest(first, length, firstDigest);
    portableDigest(second, length, secondDigest);
}
