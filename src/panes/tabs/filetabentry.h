#pragma once

#include <QPointer>
#include <QString>

class TableView;

// One open table as a row of the workbook export's file list.
struct FileTabEntry
{
    // Null once the table is closed.
    QPointer<TableView> tableView;
    // The worksheet name the user may edit.
    QString tabName;
    QString fileName;
};
