#pragma once

#include <QtGlobal>

#include <optional>
#include <random>

// The random source of the view's fills: one generator per fill, seeded from the system's
// non-deterministic source unless a process-wide seed is set, which makes fills repeatable.
class FillRandom
{
public:
    static std::mt19937 makeGenerator();
    static void setSeedOverride(std::optional<quint32> seed);

    // A uniform index in [0, n - 1] without modulo bias; n ≥ 1.
    static quint64 drawIndex(std::mt19937 &generator, quint64 n);
    // A uniform real in [0, 1) from 53 random bits.
    static double drawUnit(std::mt19937 &generator);
};
