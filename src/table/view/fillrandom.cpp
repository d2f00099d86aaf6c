#include "table/view/fillrandom.h"

#include <atomic>

namespace {

// Set only by tests before a fill starts; fills on the worker read it once when seeded.
std::atomic<bool> seedOverridden { false };
std::atomic<quint32> seedValue { 0 };

quint64 draw64(std::mt19937 &generator)
{
    const quint64 high = generator();
    return (high << 32) | quint64(generator());
}

} // namespace

std::mt19937 FillRandom::makeGenerator()
{
    if (seedOverridden.load())
        return std::mt19937(seedValue.load());
    std::random_device device;
    return std::mt19937(device());
}

void FillRandom::setSeedOverride(std::optional<quint32> seed)
{
    seedValue.store(seed.value_or(0));
    seedOverridden.store(seed.has_value());
}

quint64 FillRandom::drawIndex(std::mt19937 &generator, quint64 n)
{
    if (n <= 1)
        return 0;
    if (n <= (quint64(1) << 32)) {
        // Rejection below the largest multiple of n that 32 bits hold.
        const quint64 range = quint64(1) << 32;
        const quint64 limit = range - range % n;
        quint64 value = 0;
        do {
            value = generator();
        } while (value >= limit);
        return value % n;
    }
    const quint64 limit = ~quint64(0) - (~quint64(0) % n + 1) % n;
    quint64 value = 0;
    do {
        value = draw64(generator);
    } while (value > limit);
    return value % n;
}

double FillRandom::drawUnit(std::mt19937 &generator)
{
    return double(draw64(generator) >> 11) * 0x1.0p-53;
}
