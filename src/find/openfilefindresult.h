#pragma once

#include "table/document/tabledatarecords.h"
#include "table/view/tableview.h"

#include <QPointer>
#include <QString>

#include <vector>

// The matches one open table gave to a find in every open file. The table is guarded: a table
// closed since the search leaves it null, and its results then lead nowhere.
struct OpenFileFindResult
{
    QPointer<TableView> table;
    QString fileName;
    QString filePath;
    FindResultVector matches;
};

using OpenFileFindResults = std::vector<OpenFileFindResult>;
