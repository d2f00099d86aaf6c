#pragma once

#include "core/filterdata.h"
#include "table/document/filterevaluation.h"
#include "table/storage/cellspanreader.h"

#include <QRegularExpression>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class ParsedNumberColumn;
class TableData;

// Tests cells of a table document against filters. Each cell is read as a view of its stored
// bytes, so that a filter walk over millions of cells makes no QVariant and copies no cell; a
// single number comparison is decided on the bytes of a cell that is a plain decimal, and
// only other cells are decoded, into a text kept from cell to cell. One reader per thread.
class FilterCellReader
{
public:
    explicit FilterCellReader(const TableData &data);

    // Whether filter accepts the cell at raw indexes of the displayed orientation; a cell
    // outside the table reads as empty. storeRow as TableData::readRawCellSpan takes it.
    bool accepts(const FilterData &filter, int rawRow, int rawCol, int storeRow = -1);
    // Sets bit (s - from) of rejected, 64 to a word, for every storage row s in from .. to - 1
    // whose cell of raw column rawCol the filter refuses (see
    // CellSpanReader::cellAtStorageRow), in a document that is not transposed: what accepts
    // answers for every row stored there. The other bits stay as they are.
    // A filter that reads its cells as numbers (see readsNumbers) takes the numbers of held
    // where they are kept, and records those it reads into record; both null otherwise.
    void markRejectedStored(const FilterData &filter, int from, int to, int rawCol,
                            quint64 *rejected, const ParsedNumberColumn *held = nullptr,
                            ParsedNumberColumn *record = nullptr);
    // Whether filter is a single number comparison that reads each plain decimal cell as
    // its number, where parsed numbers kept of a column stand for the cells (see
    // ParsedNumberColumn).
    bool readsNumbers(const FilterData &filter);
    // The reader's view of the storage, for walks in storage order.
    const CellSpanReader &cells() const { return spans; }

private:
    // The number comparison of the filter last seen, when it is a single one.
    struct NumberTest
    {
        const FilterData *filter = nullptr;
        const FilterTerm *term = nullptr;
        double lower = 0;
        double upper = 0;
        FilterEvaluation::NumberVerdict verdict;
    };
    void prepare(const FilterData &filter);
    bool acceptsBytes(const FilterData &filter, std::string_view bytes);

    const TableData &data;
    CellSpanReader spans;
    NumberTest numberTest;
    // The filter's expression compiled for this reader alone, so that no two threads match
    // with one compiled pattern.
    QRegularExpression expression;
    // The text after "^" when the expression is that and a plain ASCII literal, which matches
    // exactly the cells whose bytes begin with it; empty otherwise.
    std::string anchoredLiteral;
    bool bytesReadAsText = false;
    QString text;
    // The verdicts of a stretch of rows answered from held numbers, before the rows read as
    // bytes settle theirs.
    std::vector<quint64> heldRejected;
};
