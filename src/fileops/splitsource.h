#pragma once

#include "core/fileparams.h"

#include <QString>

// What the split reads of its source table, in visible indexes. The planners and the writer
// see the table only through this, so their tests can hand them literal cells.
class SplitSource
{
public:
    virtual ~SplitSource() = default;

    virtual int visibleRowCount() const = 0;
    virtual int visibleColCount() const = 0;
    // Header rows and columns among the visible ones.
    virtual int headerRowCount() const = 0;
    virtual int headerColCount() const = 0;
    // The whole text of a visible cell, written into the caller's buffer.
    virtual void cellTextInto(int row, int col, QString &text) const = 0;
    // The name a header row gives the visible column; empty without header rows.
    virtual QString columnName(int col) const = 0;
    // The number the row header shows for a visible row.
    virtual int rowHeaderNumber(int row) const = 0;
    virtual int rawColumnIndex(int col) const = 0;
    virtual int columnNumberOffset() const = 0;

    virtual QString openDelimiter() const = 0;
    virtual QString saveDelimiter() const = 0;
    virtual EncodingType encoding() const = 0;
    virtual LineEndingType lineEnding() const = 0;
    virtual ParsingStandard parsingStandard() const = 0;
};
