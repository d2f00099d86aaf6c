#pragma once

#include "scripting/host/preparedcellchanges.h"
#include "scripting/host/scriptprogress.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class TableModel;

// The cell text of a JSON value written by a script batch: strings as they are, numbers with up
// to 15 significant digits, "true"/"false", null and missing values empty, arrays and objects
// as compact JSON.
QString scriptValueToCellText(const QJsonValue &value);
// The same for a plug-in's cell writes, which spell booleans "True"/"False" and null "None".
QString pluginValueToCellText(const QJsonValue &value);

// The cells of a "set_cells" record added to its run: neighbouring cells become one Row or
// Column range along the longer direction of the payload. The error text, empty on success.
QString prepareSetCells(const QJsonObject &record, PreparedCellChanges &changes,
                        const ScriptProgress &progress);
// One "set_values" entry (the record itself or an element of its "entries") added to its run
// as one range.
QString prepareSetValues(const QJsonObject &entry, PreparedCellChanges &changes,
                         const ScriptProgress &progress);

// Empty when the table can grow to reach every cell of the ranges with the memory free now;
// otherwise the refusal naming how many cells the growth adds.
QString cellChangesGrowthRefusal(const TableModel &model, const RangeVector &ranges);
