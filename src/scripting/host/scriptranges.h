#pragma once

#include "core/range.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class TableModel;

// The "range" of a "set_values" write: the type word ("cell", "row", "column" or "block") and
// its visible start and stop, each stop at or past its start.
struct ScriptValuesRange
{
    QString type;
    int startRow = 0;
    int startCol = 0;
    int stopRow = 0;
    int stopCol = 0;
};

// One script range object as a visible-index Range. A missing object, a negative start of any
// kind or a stop before its start gives a Range of type None and the message in error.
Range readScriptRange(const QJsonObject &object, QString *error = nullptr);

// The values range; out is written only on success. False without a message when out is null.
bool readSetValuesRange(const QJsonValue &value, ScriptValuesRange *out, QString *error = nullptr);

// Leaves one main cell in the list: the wanted cell in the first range that holds it, otherwise
// the first range's start cell.
void setScriptMainCell(RangeVector *ranges, const Range &mainCell);

// The ranges under the record's key. A missing key gives the model's selection (with its main
// cell) when selectionFallback is set, else an empty list; an array gives its range objects
// with the model's main cell placed among them. reply is empty on success.
void readScriptRanges(const TableModel *model, QString &reply, const QJsonObject &record,
                      const QString &key, bool selectionFallback, RangeVector *out);

// "Script operation "op" has an invalid "key" payload.", op as the record spells it.
QString scriptInvalidPayloadMessage(const QJsonObject &record, const QString &key);
