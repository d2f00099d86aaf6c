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

std::atomic<bool> portableForced { false };

#if defined(ZBRX_SHA_X86)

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

bool cpuHasSha()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    const bool ssse3 = c & (1u << 9);
    const bool sse41 = c & (1u << 19);
    if (!ssse3 || !sse41 || !__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    return b & (1u << 29);
}

// Sixteen groups of four rounds; w[g % 4] holds the message words of group g, the later ones
// derived from the earlier with the schedule instructions.
__attribute__((target("sha,sse4.1,ssse3"))) void
compressSha(uint32_t *state, const unsigned char *data, qint64 blocks)
{
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i tmp = _mm_loadu_si128(reinterpret_cast<const __m128i *>(state));
    __m128i state1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(state + 4));
    tmp = _mm_shuffle_epi32(tmp, 0xB1);               // CDAB
    state1 = _mm_shuffle_epi32(state1, 0x1B);         // EFGH
    __m128i state0 = _mm_alignr_epi8(tmp, state1, 8); // ABEF
    state1 = _mm_blend_epi16(state1, tmp, 0xF0);      // CDGH

    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abefSaved = state0;
        const __m128i cdghSaved = state1;
        __m128i w[4];
#pragma GCC unroll 16
        for (int g = 0; g < 16; ++g) {
            if (g < 4)
                w[g] = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + 16 * g)), byteSwap);
            __m128i msg = _mm_add_epi32(
                w[g % 4],
                _mm_load_si128(reinterpret_cast<const __m128i *>(roundConstants + 4 * g)));
            state1 = _mm_sha256rnds2_epu32(state1, state0, msg);
            if (g >= 3 && g <= 14) {
                __m128i &next = w[(g + 1) % 4];
                next = _mm_add_epi32(next, _mm_alignr_epi8(w[g % 4], w[(g + 3) % 4], 4));
                next = _mm_sha256msg2_epu32(next, w[g % 4]);
            }
            msg = _mm_shuffle_epi32(msg, 0x0E);
            state0 = _mm_sha256rnds2_epu32(state0, state1, msg);
            if (g >= 1 && g <= 12)
                w[(g + 3) % 4] = _mm_sha256msg1_epu32(w[(g + 3) % 4], w[g % 4]);
        }
        state0 = _mm_add_epi32(state0, abefSaved);
        state1 = _mm_add_epi32(state1, cdghSaved);
    }

    tmp = _mm_shuffle_epi32(state0, 0x1B);       // FEBA
    state1 = _mm_shuffle_epi32(state1, 0xB1);    // DCHG
    state0 = _mm_blend_epi16(tmp, state1, 0xF0); // DCBA
    state1 = _mm_alignr_epi8(state1, tmp, 8);    // ABEF
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state), state0);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state + 4), state1);
}

#endif

} // namespace

bool Sha256::accelerated()
{
#if defined(ZBRX_SHA_X86)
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
    static constexpr uint32_t initial[8] = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
    std::memcpy(state, initial, sizeof state);
    pendingBytes = 0;
    total = 0;
}

void Sha256::compress(uint32_t *state, const unsigned char *blocks, qint64 count)
{
#if defined(ZBRX_SHA_X86)
    compressSha(state, blocks, count);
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
        const qint64 take = std::min<qint64>(64 - pendingBytes, length);
        std::memcpy(pending + pendingBytes, p, size_t(take));
        pendingBytes += take;
        p += take;
        length -= take;
        if (pendingBytes < 64)
            return;
        compress(state, pending, 1);
        pendingBytes = 0;
    }
    if (length >= 64) {
        compress(state, p, length / 64);
        p += length / 64 * 64;
        length %= 64;
    }
    std::memcpy(pending, p, size_t(length));
    pendingBytes = length;
}

QByteArray Sha256::result() const
{
    if (fallback)
        return fallback->result();
    const quint64 bits = total * 8;
    unsigned char tail[128] = {};
    std::memcpy(tail, pending, size_t(pendingBytes));
    tail[pendingBytes] = 0x80;
    const qint64 tailBlocks = pendingBytes < 56 ? 1 : 2;
    for (int i = 0; i < 8; ++i)
        tail[tailBlocks * 64 - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    uint32_t final[8];
    std::memcpy(final, state, sizeof final);
    compress(final, tail, tailBlocks);
    QByteArray digest(32, Qt::Uninitialized);
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 4; ++k)
            digest[4 * i + k] = char(final[i] >> (24 - 8 * k));
    return digest;
}
