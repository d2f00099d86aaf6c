#pragma once

#include "fileops/mergefilesconfig.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CellSpanReader;
class TableModel;

// One source as a merge run has read it: its private table and how its columns and keys are
// found. It owns the table, so a run that ends on any path releases every source.
struct MergeLoadedSource
{
    MergeLoadedSource();
    MergeLoadedSource(MergeLoadedSource &&) noexcept;
    MergeLoadedSource &operator=(MergeLoadedSource &&) noexcept;
    ~MergeLoadedSource();

    MergeFilesSource source;
    std::unique_ptr<TableModel> model;
    // Normalised column name to its first column.
    QHash<QString, int> headerIndex;
    QStringList headerNames;
    // Per key column of the configuration: this source's column, or -1.
    std::vector<int> keyColumnIndexes;
    // Key to the model row of the first data row that had it.
    QHash<QString, int> rowByKey;
    // The model's visible size, read once after the load.
    int rowCount = 0;
    int columnCount = 0;

    // A reader of this source's cells for one thread; rows of the output are read on many.
    CellSpanReader cellReader() const;
    // The stored text of a cell, in full, through a reader from cellReader(); empty outside the
    // visible rows and columns.
    QString cellText(CellSpanReader &reader, int row, int column) const;
};
