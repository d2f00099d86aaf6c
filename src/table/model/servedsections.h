#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The header sections of one orientation that were served placeholders while the job gate was
// shut, kept as a few separate runs. A header asks for the sections it paints and, to size
// itself, for some at the far end of a table of millions of rows; one run from the first to the
// last would make the repaint afterwards walk every row in between.
class ServedSections
{
public:
    static constexpr std::size_t maxRuns = 8;

    void note(int section);
    // The runs in ascending order, joined where they touch and cut to the sections below
    // count; the record is empty afterwards.
    std::vector<std::pair<int, int>> take(int count);

private:
    std::vector<std::pair<int, int>> runs;
};
