#pragma once

#include <QString>

// What the filter engine reads of a table: raw indexes throughout, so hidden rows and columns
// count. The column names, the evaluation and the editor's column list read through it, and
// tests hand it a grid of their own.
class SqlFilterTableSource
{
public:
    virtual ~SqlFilterTableSource() = default;

    // Raw rows, hidden and header rows included.
    virtual int rawRowCount() const = 0;
    // Raw columns, hidden ones included.
    virtual int rawColumnCount() const = 0;
    // The raw row just after the last header row; 0 without header rows.
    virtual int headerRowBound() const = 0;
    // The number that column numbering starts from.
    virtual int firstColumnIndex() const = 0;
    // The cell's text into out, reusing its storage; empty outside the table.
    virtual void readRawCell(int rawRow, int rawCol, QString &out) const = 0;

    QString rawCellText(int rawRow, int rawCol) const
    {
        QString text;
        readRawCell(rawRow, rawCol, text);
        return text;
    }
};
