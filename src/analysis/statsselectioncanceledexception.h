#pragma once

#include <exception>

// Thrown from inside the selection's comparisons to stop it at once; the statistics worker
// catches it itself, so it never crosses a slot.
class StatsSelectionCanceledException : public std::exception
{
public:
    const char *what() const noexcept override
    {
        return "Stats selection operation cancelled by user";
    }
};
