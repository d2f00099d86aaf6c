#pragma once

#include "scripting/host/preparedcellchanges.h"
#include "scripting/host/scriptprogress.h"

#include <QJsonObject>
#include <QString>

// The cells of a "set_cells" record added to its run; the error text, empty on success.
QString prepareSetCells(const QJsonObject &record, PreparedCellChanges &changes,
                        const ScriptProgress &progress);
// One "set_values" entry (the record itself or an element of its "entries") added to its run.
QString prepareSetValues(const QJsonObject &entry, PreparedCellChanges &changes,
                         const ScriptProgress &progress);
