#pragma once

#include "scripting/host/preparedcellchanges.h"

#include <QString>

class TableView;

// Writes one prepared run of a script batch as one set-cells step of the view's table, behind
// the progress dialog from 1000 values on; the reply text, empty on success. A run without
// values writes nothing.
QString applyPreparedCellValues(TableView *view, PreparedCellChanges changes);
