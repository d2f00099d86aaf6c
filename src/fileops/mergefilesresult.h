#pragma once

#include <QString>

class TableModel;

// What a finished merge hands over: a table in memory, or the file the rows spilled to.
struct MergeFilesResult
{
    // Owned by whoever takes the result.
    TableModel *model = nullptr;
    // Empty for a result held in memory.
    QString outputFilePath;
    QString errorText;
    bool finished = false;
    bool canceled = false;
};
