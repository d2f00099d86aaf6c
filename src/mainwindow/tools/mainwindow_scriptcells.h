#pragma once

#include "scripting/host/preparedcellchanges.h"

#include <QJsonArray>
#include <QString>

#include <functional>
#include <vector>

class TableView;

// One cell a plug-in writes, its text as plug-in values spell it.
struct PluginCellWrite
{
    int row;
    int col;
    QString text;
};

// The phases of a plug-in's cell writes before the push. report gets the share done (of the
// 0.4 the two take) and answers false to stop, which both then return.
// Collect: the readable writes of elements, in payload order.
bool collectCellWrites(const QJsonArray &elements, std::vector<PluginCellWrite> &writes,
                       const std::function<bool(float)> &report);
// Merge: the last write of each cell, as ranges column by column, a run down a column inside
// the rows x cols grid as one range, empty writes outside it dropped; distinct counts the
// cells written to, dropped ones too. Releases writes.
bool mergeCellWrites(std::vector<PluginCellWrite> &writes, int rows, int cols, RangeVector &ranges,
                     qint64 &distinct, const std::function<bool(float)> &report);

// Writes one prepared run of a script batch as one set-cells step of the view's table, behind
// the progress dialog from 1000 values on; the reply text, empty on success. A run without
// values writes nothing.
QString applyPreparedCellValues(TableView *view, PreparedCellChanges changes);
