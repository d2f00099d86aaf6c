#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// The exact sum of doubles, rounded once to the nearest double (ties to even) when it is read.
// Every finite addend is held to its last bit in one fixed-point number wide enough for any
// double, so the result depends neither on the order of the additions nor on how the values
// were split into partial sums merged afterwards: a job may read its cells in whatever order
// the storage keeps them, on any number of threads, and still give the same last digit.
// Infinities and NaN follow the rules of a plain floating-point sum: a NaN or infinities of
// both signs give NaN, infinities of one sign that infinity; a finite sum beyond the largest
// double rounds to an infinity. An exact zero is +0.
class ExactSum
{
public:
    void add(double x)
    {
        if (pendingAdds >= carryInterval)
            propagateCarries();
        addFinite(x);
    }
    void add(const ExactSum &other);
    double value() const;

private:
    // Units of 2^-1074, the smallest subnormal, in chunks of 32 bits held in 64: a double
    // touches at most three chunks, each by less than 2^33, so carries need moving up only
    // after carryInterval additions. 66 chunks reach past the largest double's top bit; the
    // last one is signed and takes what carries out.
    static constexpr int chunkBits = 32;
    static constexpr int chunkCount = 67;
    static constexpr std::int32_t carryInterval = 1 << 28;
    static constexpr std::uint64_t chunkMask = 0xFFFFFFFFu;

    // Adds x to the chunks, or notes it when it is no finite number.
    void addFinite(double x)
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
        const int biased = int((bits >> 52) & 0x7FF);
        std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
        if (biased == 0x7FF) {
            if (mantissa != 0)
                sawNan = true;
            else if (bits >> 63)
                sawMinusInfinity = true;
            else
                sawPlusInfinity = true;
            return;
        }
        // A subnormal's mantissa counts units of 2^-1074 as it stands; a normal one has its
        // hidden bit, and biased exponent e puts its lowest bit at 2^(e - 1075).
        int position = 0;
        if (biased != 0) {
            mantissa |= std::uint64_t(1) << 52;
            position = biased - 1;
        }
        const int index = position / chunkBits;
        const int shift = position % chunkBits;
        const std::uint64_t low = (mantissa & chunkMask) << shift;
        const std::uint64_t high = (mantissa >> chunkBits) << shift;
        const auto first = std::int64_t(low & chunkMask);
        const auto second = std::int64_t((low >> chunkBits) + (high & chunkMask));
        const auto third = std::int64_t(high >> chunkBits);
        if (bits >> 63) {
            chunks[std::size_t(index)] -= first;
            chunks[std::size_t(index) + 1] -= second;
            chunks[std::size_t(index) + 2] -= third;
        } else {
            chunks[std::size_t(index)] += first;
            chunks[std::size_t(index) + 1] += second;
            chunks[std::size_t(index) + 2] += third;
        }
        ++pendingAdds;
    }
    // Leaves every chunk but the last in 0 .. 2^32 - 1, the same number.
    void propagateCarries();

    std::array<std::int64_t, chunkCount> chunks {};
    std::int32_t pendingAdds = 0;
    bool sawNan = false;
    bool sawPlusInfinity = false;
    bool sawMinusInfinity = false;
};
