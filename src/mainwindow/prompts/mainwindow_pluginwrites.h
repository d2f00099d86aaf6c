#pragma once

#include "core/range.h"
#include "core/worker.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class TableModel;
class TableView;

// From this many cells on, a plug-in's or script's cell writes take the cancellable path
// behind the progress dialog.
constexpr qint64 largeCellEditThreshold = 1000;

// Adds the cells of one set_values payload (rows times its longest row, at least one) to the
// total; true when the total reaches the threshold. Once the threshold is certain it stops
// counting and leaves the total as it was.
bool countValuesPayloadCells(qint64 &total, const QJsonObject &payload);

// Whether the script's operations write largeCellEditThreshold cells or more.
bool scriptEditsAreLarge(const QJsonArray &operations);

// Reads the old value of every requested cell (visible indexes) into the requests' second
// value sets, reporting progressStart + (1 - progressStart) * (cells read + 1) / totalCells
// before every 256th cell; false, before reading on, as soon as the callback answers false.
// Ends reach no further than the table, as the undo command's own capture reads them.
bool captureOldCellValues(RangeVector &requests, float progressStart, qint64 totalCells,
                          const TableModel *model, const Worker::ProgressCallback &callback);

// Writes the requests as one undoable step of the view's table; empty on success, else the
// message for the plug-in. Large writes read the old values on the model's worker first, in
// the cell operation the caller has opened.
QString pushPluginCellWrites(TableView *view, RangeVector requests, const QString &undoText,
                             qint64 totalCells, bool large, float progressStart);
