#pragma once

#include "charts/chartwidget.h"
#include "table/model/tablemodel.h"

#include <QList>
#include <QString>

// A table file with the chart tab over it, the columns selected and the chart of the kind
// (5 lets the data decide) requested as the main window's chart command does.
class TabShot
{
public:
    TabShot();
    // False, with a message on stderr, when the file holds no data or nothing was drawn.
    bool open(const QString &file, int kind, const QList<int> &columns);
    ChartWidget &chartTab() { return tab; }

private:
    TableModel model;
    ChartWidget tab;
};

// The tab's picture; 0 on success.
int showTabPage(const QString &file, int kind, const QList<int> &columns, const QString &path);
// The save window of the tab's chart on the format's page; 0 on success.
int showExportPage(const QString &file, int kind, const QList<int> &columns, const QString &format,
                   const QString &path);
