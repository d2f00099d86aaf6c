#pragma once

#include "table/document/tabledatarecords.h"
#include "table/view/tableview.h"

#include <QPointer>
#include <QString>

#include <vector>

// The matches one table gave to a find-all. The table is guarded: a table closed since the
// search leaves it null. A single-table search leaves it null from the start, and its matches
// then belong to the active table.
struct OpenFileFindResult
{
    QPointer<TableView> table;
    // Shown in the table's header line of the results list; its tooltip is the path.
    QString fileName;
    QString filePath;
    FoundCells matches;
};

// The results list's input record, one per searched table.
using FileFindResults = OpenFileFindResult;
using OpenFileFindResults = std::vector<OpenFileFindResult>;
