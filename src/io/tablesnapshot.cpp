/*
 * Copies a table's visible-to-raw index maps once, then serves decoded cell text through them
 * while the bytes themselves stay in the table. The constructor has to fill the counts and maps
 * before it reads the headers, because cellText() checks against the counts and looks positions up
 * in the maps.
 */
#include "io/tablesnapshot.h"
#include "core/celltext.h"

#include "table/model/tablemodel.h"

#include <QTextCodec>

#include <algorithm>

TableSnapshot::TableSnapshot(TableModel *model)
    : model(model)
{
    if (!model)
        return;
    tableData = &model->tableData;
    codec = tableData->codec;
    rowCount = std::max(0, model->getVisibleRowCount());
    columnCount = std::max(0, model->getVisibleColCount());
    rawRows.reserve(size_t(rowCount));
    for (int row = 0; row < rowCount; ++row)
        rawRows.push_back(tableData->getRawRowIndex(row));
    rawColumns.reserve(size_t(columnCount));
    for (int column = 0; column < columnCount; ++column)
        rawColumns.push_back(tableData->getRawColIndex(column));
    headers.reserve(columnCount);
    for (int column = 0; column < columnCount; ++column)
        headers.append(cellText(0, column));
}

QString TableSnapshot::cellText(int row, int column) const
{
    // Without a model tableData stays null and both counts stay 0, so every position ends here.
    if (!tableData || row < 0 || row >= rowCount || column < 0 || column >= columnCount)
        return QString();
    const CharVec bytes
        = tableData->getRawCellBytes(rawRows[size_t(row)], rawColumns[size_t(column)]);
    if (!codec)
        return Utilities::cellTextFromUtf8(bytes.data(), qsizetype(bytes.size()));
    return Utilities::cellTextFromCodec(codec, bytes.data(), qsizetype(bytes.size()));
}
