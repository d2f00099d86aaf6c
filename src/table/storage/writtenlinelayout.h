#pragma once

#include <QtGlobal>

#include <vector>

// Where a save put the lines of the file it wrote, block by block: a storage that loads that
// very file again takes its rows from here instead of counting them in a pass of its own.
struct WrittenLineLayout
{
    struct Block
    {
        // Where the block's first line begins in the file.
        qint64 start = 0;
        qint64 lines = 0;
        // Its cells as a reader finds them, and the most on one line.
        qint64 cells = 0;
        qint64 maxCells = 0;
    };
    std::vector<Block> blocks;
    // False once a block's cells were not known: the layout then tells nothing.
    bool complete = true;
};
