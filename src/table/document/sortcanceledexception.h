#pragma once

#include <exception>

// Ends a running sort from inside its comparator; caught by the sort job itself.
class SortCanceledException : public std::exception
{
public:
    const char *what() const noexcept override { return "Sort operation cancelled by user"; }
};
