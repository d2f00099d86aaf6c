#pragma once

#include <exception>

// Thrown from inside the sort's comparisons to stop it at once; the unique values worker
// catches it itself, so it never crosses a slot.
class UniqueValuesSortCanceledException : public std::exception
{
public:
    const char *what() const noexcept override
    {
        return "Unique values sort operation cancelled by user";
    }
};
