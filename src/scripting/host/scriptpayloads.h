#pragma once

#include "core/direction.h"
#include "core/fileparams.h"
#include "core/range.h"
#include "core/sortkeytypes.h"
#include "table/undo/resizerowscolsstate.h"

#include <QJsonObject>
#include <QString>

class TableModel;

// The payload readers of single script operations. Each returns false with the operation's
// message in reply and leaves its output as it was.

// "change_selection": true unless it is present as false.
bool scriptChangeSelection(const QJsonObject &record);
// "count" of an insertion or duplication: at least 1.
int scriptRepeatCount(const QJsonObject &record);

// A sort key from "sort_data" (axis, order from "type" or else "sort_type", visible index) or,
// without that object, the record's own "axis" and "sort_type" with no index.
struct ScriptSortPayload
{
    bool fromSortData = false;
    Axis axis = Axis::Row;
    SortType order = SortType::Ascending;
    int index = -1;
};
bool readScriptSortPayload(const QJsonObject &record, ScriptSortPayload &out, QString &reply);

bool readScriptDirection(const QJsonObject &record, Direction &out, QString &reply);
bool readScriptLineEnding(const QJsonObject &record, LineEndingType &out, QString &reply);
bool readScriptEncoding(const QJsonObject &record, EncodingType &out, QString &reply);
bool readScriptParsingStandard(const QJsonObject &record, ParsingStandard &out, QString &reply);

// The index and size lists, each with its partner of the same length, and the limits and
// auto-fit switches that the record names.
bool readScriptResizePayload(const QJsonObject &record, ResizeRowsColsState &out, QString &reply);

// "selection" (no fallback) with "main_cell", when given, as its main cell.
bool readScriptSelection(const TableModel *model, const QJsonObject &record, RangeVector &out,
                         QString &reply);
