#pragma once

#include <QMetaType>
#include <QString>

class TableModel;

// What a finished merge hands over: a table in memory, or the file the rows spilled to.
struct MergeFilesResult
{
    // Owned by whoever takes the result.
    TableModel *model = nullptr;
    // Empty for a result held in memory. The receiver owns and removes the file.
    QString outputFilePath;
    QString errorText;
    // Set once the merge produced its table or file.
    bool finished = false;
    bool canceled = false;
    // Previews only: a source was cut at the preview's row limit.
    bool truncated = false;
    // Rows whose key an earlier row of the same file already had; the first row wins.
    qint64 ignoredDuplicateRows = 0;
};

Q_DECLARE_METATYPE(MergeFilesResult)
