#pragma once

#include <QList>
#include <QString>

// The chart tab over a table file: the columns are selected and the chart of the given kind
// (5 lets the data decide) is requested as the main window's chart command does. Writes the
// picture to path once the chart is drawn; 0 on success.
int showTabPage(const QString &file, int kind, const QList<int> &columns, const QString &path);
