/*
 * Answers the SplitSource interface from a grid of strings held in memory, so code that splits a
 * table can be driven without loading one. Sizes, texts and names are read from the public fields
 * at each call, so a test may change a field after construction; delimiters, encoding, line ending
 * and parsing standard are fixed.
 */
#pragma once

#include "fileops/splitsource.h"

#include <QList>
#include <QStringList>

// A split source over literal cells: rows of texts, the first headerRows of them header rows.
class LiteralSplitSource : public SplitSource
{
public:
    LiteralSplitSource(QList<QStringList> cells, int headerRows = 0, int headerCols = 0)
        : cells(std::move(cells))
        , headerRows(headerRows)
        , headerCols(headerCols)
    { }

    // One column whose first headerRows cells are header rows.
    static LiteralSplitSource column(const QStringList &values, int headerRows = 0)
    {
        QList<QStringList> rows;
        for (const QString &value : values)
            rows.append({ value });
        return LiteralSplitSource(rows, headerRows);
    }

    int visibleRowCount() const override { return int(cells.size()); }
    // The first row alone sets the width; cells beyond it in a longer row are not counted.
    int visibleColCount() const override { return cells.isEmpty() ? 0 : int(cells.first().size()); }
    int headerRowCount() const override { return headerRows; }
    int headerColCount() const override { return headerCols; }
    void cellTextInto(int row, int col, QString &text) const override
    {
        // QList::value gives an empty text for an index out of range, so uneven rows are allowed.
        text = cells.value(row).value(col);
    }
    QString columnName(int col) const override
    {
        // The last header row names the columns: with headerRows 2 that is row index 1.
        return headerRows > 0 ? cells.value(headerRows - 1).value(col) : QString();
    }
    int rowHeaderNumber(int row) const override { return row + rowOffset; }
    int rawColumnIndex(int col) const override { return col; }
    int columnNumberOffset() const override { return columnOffset; }
    QString openDelimiter() const override { return QStringLiteral(","); }
    QString saveDelimiter() const override { return QStringLiteral(","); }
    EncodingType encoding() const override { return UTF8; }
    LineEndingType lineEnding() const override { return UNIX; }
    ParsingStandard parsingStandard() const override { return RFC_4180; }

    QList<QStringList> cells;
    int headerRows = 0;
    int headerCols = 0;
    int rowOffset = 1;
    int columnOffset = 0;
};
