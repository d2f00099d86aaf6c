#pragma once

#include <cstddef>

// How much of one stage of a structural command the table holds: items [appliedFrom, size)
// are applied. A removal walks from the last item and a restore from the first, so whatever
// point a stopped run reaches, the applied items stay a tail and one index tells them.
struct StructureStage
{
    std::size_t size = 0;
    std::size_t appliedFrom = 0;

    // n items, none of them applied yet.
    void reset(std::size_t n)
    {
        size = n;
        appliedFrom = n;
    }
    bool noneApplied() const { return appliedFrom >= size; }
    bool allApplied() const { return appliedFrom == 0; }
};
