#include "core/exactsum.h"

#include <cmath>
#include <limits>

void ExactSum::add(const ExactSum &other)
{
    // Both sides with their carries moved up add chunk by chunk by less than one addition
    // would.
    propagateCarries();
    ExactSum settled = other;
    settled.propagateCarries();
    for (std::size_t i = 0; i < chunks.size(); ++i)
        chunks[i] += settled.chunks[i];
    pendingAdds = 1;
    sawNan = sawNan || other.sawNan;
    sawPlusInfinity = sawPlusInfinity || other.sawPlusInfinity;
    sawMinusInfinity = sawMinusInfinity || other.sawMinusInfinity;
}

void ExactSum::propagateCarries()
{
    for (std::size_t i = 0; i + 1 < chunks.size(); ++i) {
        // An arithmetic shift: the carry of a negative chunk is negative, and the chunk keeps
        // its low bits as a value of 0 .. 2^32 - 1.
        const std::int64_t carry = chunks[i] >> chunkBits;
        chunks[i] = std::int64_t(std::uint64_t(chunks[i]) & chunkMask);
        chunks[i + 1] += carry;
    }
    pendingAdds = 0;
}

double ExactSum::value() const
{
    if (sawNan || (sawPlusInfinity && sawMinusInfinity))
        return std::numeric_limits<double>::quiet_NaN();
    if (sawPlusInfinity)
        return std::numeric_limits<double>::infinity();
    if (sawMinusInfinity)
        return -std::numeric_limits<double>::infinity();

    // The magnitude, its sign set aside: a negative sum's chunks negated and settled again.
    ExactSum magnitude = *this;
    magnitude.propagateCarries();
    std::array<std::int64_t, chunkCount> &c = magnitude.chunks;
    const bool negative = c.back() < 0;
    if (negative) {
        for (std::int64_t &chunk : c)
            chunk = -chunk;
        magnitude.propagateCarries();
    }
    int top = chunkCount - 1;
    while (top >= 0 && c[std::size_t(top)] == 0)
        --top;
    if (top < 0)
        return 0.0;
    const auto signedResult = [negative](double v) { return negative ? -v : v; };
    // The last chunk starts far above the largest double.
    if (top == chunkCount - 1)
        return signedResult(std::numeric_limits<double>::infinity());

    const auto chunkAt = [&](int i) { return i >= 0 ? std::uint64_t(c[std::size_t(i)]) : 0; };
    // The position of the highest set bit, in units of 2^-1074.
    const int highest
        = top * chunkBits + (chunkBits - 1 - std::countl_zero(std::uint32_t(chunkAt(top))));
    // Up to 53 bits the sum is a multiple of 2^-1074 that a double holds exactly.
    if (highest < 53)
        return signedResult(std::ldexp(double((chunkAt(1) << chunkBits) | chunkAt(0)), -1074));

    // The top 64 bits, with whether any bit below them is set, round to 53.
    const std::uint64_t upper = (chunkAt(top) << chunkBits) | chunkAt(top - 1);
    const std::uint64_t lower = chunkAt(top - 2);
    const int lead = std::countl_zero(upper);
    std::uint64_t leading = upper;
    std::uint64_t rest = lower;
    if (lead > 0) {
        leading = (upper << lead) | (lower >> (chunkBits - lead));
        rest = lower & ((std::uint64_t(1) << (chunkBits - lead)) - 1);
    }
    bool sticky = rest != 0;
    for (int i = top - 3; i >= 0 && !sticky; --i)
        sticky = c[std::size_t(i)] != 0;
    std::uint64_t mantissa = leading >> 11;
    const std::uint64_t dropped = leading & 0x7FF;
    constexpr std::uint64_t half = 0x400;
    if (dropped > half || (dropped == half && (sticky || (mantissa & 1))))
        ++mantissa;
    // A result at or past 2^1024 comes back as an infinity.
    return signedResult(std::ldexp(double(mantissa), highest - 52 - 1074));
}
