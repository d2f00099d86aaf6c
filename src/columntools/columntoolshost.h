#pragma once

#include <QString>

class Settings;

// What the column tools popup asks of the window that opened it: the six commands its action
// buttons hand the column to, each for the table with that file path (the active table when
// the path is empty); false when the command found no table. The popup's library sits below
// the main window, so it reaches the window only through this interface.
class ColumnToolsHost
{
public:
    virtual ~ColumnToolsHost() = default;

    virtual bool statisticsSelectedColumns(const QString &path) = 0;
    virtual bool columnAnalysisSelectedColumns(const QString &path) = 0;
    virtual bool uniqueValuesSelectedColumn(const QString &path) = 0;
    virtual bool histogramChartSelectedColumns(const QString &path) = 0;
    virtual bool filterSelectedColumn(const QString &path) = 0;
    virtual bool newSqlFilter(const QString &path) = 0;
    // The window's own copy of the settings, whose theme colours the popup's painted controls.
    virtual const Settings &windowSettings() const = 0;
};
