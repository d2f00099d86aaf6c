#pragma once

// A label of a header strip that covers several cells of the level below it: rows for a row
// strip, columns for a column strip.
struct HeaderSpan
{
    int row = 0;
    int column = 0;
    int count = 0;
};
