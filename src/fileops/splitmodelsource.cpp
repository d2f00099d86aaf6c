/*
 * Answers the split's questions about a table in visible indexes by mapping them to the document's
 * raw ones. The mapping is taken once, at construction, so an instance keeps the rows and columns
 * shown at that moment, while header counts, delimiters and the like are read from the model at
 * each call.
 */
#include "fileops/splitmodelsource.h"

#include "table/model/tablemodel.h"

#include <algorithm>

SplitModelSource::SplitModelSource(const TableModel &model)
    : model(model)
{
    model.tableData.getVisibleRawIndexes(rows, cols);
}

int SplitModelSource::headerRowCount() const
{
    // The header rows that are shown: a hidden header row is not repeated in the files.
    return std::max(model.visibleHeaderRows, 0);
}

int SplitModelSource::headerColCount() const
{
    return std::max(model.visibleHeaderCols, 0);
}

void SplitModelSource::cellTextInto(int row, int col, QString &text) const
{
    if (row < 0 || col < 0 || row >= visibleRowCount() || col >= visibleColCount()) {
        text.clear();
        return;
    }
    // With raw rows 0, 2 and 5 visible, row 1 here reads raw row 2. The shared bytes buffer is
    // rewritten by each call although the method is const, so one instance must not be read from
    // two threads at once.
    model.tableData.readRawCellText(rows[std::size_t(row)], cols[std::size_t(col)], bytes, text);
}

QString SplitModelSource::columnName(int col) const
{
    QString name;
    if (model.visibleHeaderRows > 0)
        model.getColumnNameInto(name, col);
    return name;
}

int SplitModelSource::rowHeaderNumber(int row) const
{
    return model.rowHeaderNumber(row);
}

int SplitModelSource::rawColumnIndex(int col) const
{
    // Columns outside the visible range give -1 instead of reading past the vector.
    return col >= 0 && col < visibleColCount() ? cols[std::size_t(col)] : -1;
}

int SplitModelSource::columnNumberOffset() const
{
    return model.colNumberOffset;
}

QString SplitModelSource::openDelimiter() const
{
    return model.openDelimiter;
}

QString SplitModelSource::saveDelimiter() const
{
    return model.saveDelimiter;
}

EncodingType SplitModelSource::encoding() const
{
    return model.encoding;
}

LineEndingType SplitModelSource::lineEnding() const
{
    return model.lineEnding;
}

ParsingStandard SplitModelSource::parsingStandard() const
{
    return model.parsingStandard;
}
