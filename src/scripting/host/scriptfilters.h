#pragma once

#include "core/filterdata.h"
#include "core/range.h"

#include <QJsonValue>
#include <QString>

#include <vector>

class TableModel;

// The filter kind of a script's "type" word, trimmed and in any letter case: FilterData::Pattern
// for blanks and the phrase words, FilterData::ExplicitIndex for the explicit-index words, -1
// for anything else.
int scriptFilterTypeFromText(const QString &text);

// The target ranges of a filter operation: an array gives its range objects (other elements
// skipped) with the model's main cell placed among them; any other value gives a copy of the
// model's selection. False with the range reader's message.
bool readScriptFilterRanges(const QJsonValue &value, const TableModel *model, RangeVector &ranges,
                            QString &error);

// The filters of a "filters" or "old_filters" value: an object is a list of one, an array is
// read element by element skipping non-objects, anything else is an empty list. Each filter is
// located in data coordinates and compiled. False with the message of the first bad filter.
bool readScriptFilters(const QJsonValue &value, const TableModel *model,
                       std::vector<FilterData> &filters, QString &error);

// Merges the added filters into the list one after the other by location: the first filter of
// the same place takes the added one's fields (with no index list), further ones of that place
// are removed, and a filter of a new place is appended.
void mergeScriptFilters(std::vector<FilterData> &merged, const std::vector<FilterData> &added);
