#pragma once

#include "core/charvec.h"
#include "fileops/splitsource.h"

#include <vector>

class TableModel;

// The split's view of a table model. Cells come from the document, not from the item model,
// whose display role answers empty placeholders while a job holds the document; the texts are
// the cells' whole texts.
class SplitModelSource : public SplitSource
{
public:
    explicit SplitModelSource(const TableModel &model);

    int visibleRowCount() const override { return int(rows.size()); }
    int visibleColCount() const override { return int(cols.size()); }
    int headerRowCount() const override;
    int headerColCount() const override;
    void cellTextInto(int row, int col, QString &text) const override;
    QString columnName(int col) const override;
    int rowHeaderNumber(int row) const override;
    int rawColumnIndex(int col) const override;
    int columnNumberOffset() const override;
    QString openDelimiter() const override;
    QString saveDelimiter() const override;
    EncodingType encoding() const override;
    LineEndingType lineEnding() const override;
    ParsingStandard parsingStandard() const override;

private:
    const TableModel &model;
    std::vector<int> rows;
    std::vector<int> cols;
    // Reused from cell to cell.
    mutable CharVec bytes;
};
