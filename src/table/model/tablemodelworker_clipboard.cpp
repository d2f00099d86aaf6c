/*
 * Turns the selected cells into clipboard text, CSV and HTML, and turns clipboard cells into the
 * list of changes a paste will make. Both jobs read the table through the model, report progress
 * as they go, stop when reportIfDue answers false, and end by emitting a finished signal with the
 * outcome. Copying walks the bounding box of the selection row by row, with RegionSweep telling
 * selected cells from gaps. Pasting first offers the clipboard to an optional shortcut and
 * otherwise lets placePastedCells work out targets and old values; the table itself is not written
 * here.
 */
#include "table/model/tablemodelworker.h"

#include "core/tablesizelimit.h"
#include "core/utilities_clipboard.h"
#include "table/model/selectionregion.h"
#include "table/model/tablemodel.h"

#include <QDataStream>
#include <QIODevice>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <vector>

namespace {

// Larger bounding boxes are refused rather than filled with empty fields.
constexpr qint64 maxUnselectedBoxCells = 67108864;
constexpr qint64 maxReservedChars = 67108864;

const QLatin1StringView htmlHead("<!DOCTYPE html>\n"
                                 "<html>\n"
                                 "<style>\n"
                                 "table { border: 1px solid black; padding: 0px; "
                                 "border-collapse: collapse; }\n"
                                 "td { border: 1px solid black; padding: 4px; }\n"
                                 "</style>\n"
                                 "<body>\n"
                                 "<table>\n");

// Plain text keeps a cell as it is unless a reader would split it or take it for a quoted field.
void appendPlainTextCell(QString &text, const QString &cell)
{
    // A quote further inside does not count: 5" stays as it is, while "a becomes """a" through the
    // doubling below.
    const bool quote = cell.startsWith(u'"') || cell.contains(u'\t') || cell.contains(u'\r')
        || cell.contains(u'\n');
    if (!quote) {
        text += cell;
        return;
    }
    text += u'"';
    for (const QChar c : cell) {
        if (c == u'"')
            text += u'"';
        text += c;
    }
    text += u'"';
}

void appendHtmlCell(QString &html, const QString &cell)
{
    if (cell.isEmpty()) {
        html += QLatin1StringView("<td></td>");
        return;
    }
    // Escaping has to come before the line breaks are replaced, or the inserted <br> tags would be
    // escaped into visible text.
    QString escaped = cell.toHtmlEscaped();
    // Pairs are folded first so that a\r\nb gives one <br>; replacing lone \r first would make
    // two.
    escaped.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    escaped.replace(u'\r', u'\n');
    escaped.replace(QLatin1StringView("\n"), QLatin1StringView("<br>"));
    // Without pre-wrap, HTML would collapse runs of spaces and tabs inside the cell.
    html += QLatin1StringView("<td style=\"white-space: pre-wrap;\">");
    html += escaped;
    html += QLatin1StringView("</td>\n");
}

// Answers "is this cell in the region" for the cells of a box visited row by row, left to
// right, at a cost that grows with the cells visited and the rectangles met, where
// QRegion::contains scans every rectangle for every cell.
class RegionSweep
{
public:
    explicit RegionSweep(const QRegion &region)
        : pending(region.begin(), region.end())
    {
        // Ordering by top edge lets startRow admit rectangles by moving one index forward, without
        // searching the rest.
        std::sort(pending.begin(), pending.end(),
                  [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    }

    // Rows must come in increasing order.
    void startRow(int row)
    {
        // A rectangle over rows 2 to 4 leaves the active list when row 5 starts.
        const auto ended = std::remove_if(active.begin(), active.end(),
                                          [row](const QRect &rect) { return rect.bottom() < row; });
        bool changed = ended != active.end();
        active.erase(ended, active.end());
        // Rows may be skipped: a rectangle that ended before this row is passed over without
        // becoming active.
        while (next < pending.size() && pending[next].top() <= row) {
            if (pending[next].bottom() >= row)
                active.push_back(pending[next]);
            ++next;
            changed = true;
        }
        // The rectangles do not overlap, so those of one row are disjoint column spans.
        if (changed)
            std::sort(active.begin(), active.end(),
                      [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
        // Columns start again from the left, so the position is reset even when the active list is
        // unchanged.
        span = 0;
    }

    // Columns of one row must come in increasing order.
    bool contains(int col)
    {
        // With active spans 1-2 and 5-6, column 4 moves on to the second span and answers false
        // because 5 > 4; column 5 then answers true. The index does not move back within a row,
        // hence the required column order.
        while (span < active.size() && active[span].right() < col)
            ++span;
        return span < active.size() && active[span].left() <= col;
    }

private:
    std::vector<QRect> pending;
    // Index of the first rectangle in pending that no row has reached yet.
    std::size_t next = 0;
    // Rectangles covering the current row, sorted by left edge.
    std::vector<QRect> active;
    std::size_t span = 0;
};

} // namespace

// Every way out emits the finished signal once. After a cancel the payload may hold partly built
// text, so its contents count only when the signal carries true. An empty selection skips the
// loops and succeeds with empty text.
void TableModelWorker::buildCopyMimeData(CopyMimeDataPayload *payload, bool withHeader,
                                         TableModel *model)
{
    if (!payload || !model) {
        Q_EMIT buildCopyMimeDataFinishedSignal(false);
        return;
    }
    *payload = CopyMimeDataPayload();
    resetProgress();

    const QRegion region = SelectionRegion(model).region;
    const QRect box = region.boundingRect();
    // Cells (0, 0) and (9999, 9999) give a box of 100000000 cells with 2 selected, which is over
    // the limit. The sums are 64-bit because such products can exceed an int.
    qint64 selected = 0;
    for (const QRect &rect : region)
        selected += qint64(rect.width()) * rect.height();
    // Two far-apart cells would otherwise produce billions of empty fields.
    if (qint64(box.width()) * box.height() - selected > maxUnselectedBoxCells) {
        Q_EMIT buildCopyMimeDataFinishedSignal(false);
        return;
    }

    // The box does not include the added header line, so a single cell copied with its header
    // still gets plain text only.
    payload->hasCsv = box.width() > 1 || box.height() > 1;
    payload->hasHtml = payload->hasCsv && selected < 10000;

    const TableData &data = model->tableData;
    const int headerRows = model->visibleHeaderRows;
    // When the selection itself begins inside the header rows, no header line is added.
    const bool addHeader = withHeader && headerRows >= 1 && box.top() >= headerRows;
    // The extra row is only a turn of the loop, not the row to read: with headerRows 2 and
    // box.top() 10 the loop starts at 9, but the header text comes from row 1.
    const int firstRow = addHeader ? box.top() - 1 : box.top();
    // A single rectangle fills its box, so the per-cell region test can be left out.
    const bool severalRects = region.rectCount() > 1;
    RegionSweep sweep(region);
    // Columns with a selected cell, for the header line above the box.
    std::vector<char> columnSelected(std::size_t(std::max(0, box.width())), 0);
    if (addHeader) {
        for (const QRect &rect : region)
            std::fill_n(columnSelected.begin() + (rect.left() - box.left()), rect.width(), 1);
    }

    // Counts the header line too: rows 4 to 6 over two columns with a header give (6 - 3 + 1) * 2
    // = 8.
    const qint64 boxCells = (qint64(box.bottom()) - firstRow + 1) * box.width();
    // One character for each cell of the box and 16 for each selected one, so 8 box cells with 6
    // selected reserve 104. Clamping selected keeps the second term within maxReservedChars. This
    // is only a starting size; longer text still grows the buffers.
    const qint64 reserve
        = std::min(boxCells + 16 * std::min<qint64>(selected, 4194304), maxReservedChars);
    payload->text.reserve(qsizetype(reserve));
    if (payload->hasCsv)
        payload->csv.reserve(qsizetype(reserve));
    if (payload->hasHtml)
        payload->html = htmlHead;

    QString cell;
    // The data list carries the value itself, not its quoted plain-text form.
    QString singleValue;
    qint64 n = 0;
    for (int r = firstRow; r <= box.bottom(); ++r) {
        if (r > firstRow) {
            payload->text += QLatin1StringView("\r\n");
            if (payload->hasCsv)
                payload->csv += "\r\n";
        }
        if (payload->hasHtml)
            payload->html += QLatin1StringView("<tr>");
        // The header line lies above the region, so the sweep begins with the first row of the
        // box.
        if (r >= box.top())
            sweep.startRow(r);
        for (int c = box.left(); c <= box.right(); ++c) {
            if (n % 1024 == 0 && !reportIfDue(n, boxCells)) {
                Q_EMIT buildCopyMimeDataFinishedSignal(false);
                return;
            }
            if (c > box.left()) {
                payload->text += u'\t';
                if (payload->hasCsv)
                    payload->csv += ',';
            }
            // Unselected cells stay empty but still get their separators, which keeps the columns
            // aligned.
            cell.clear();
            if (r < box.top()) {
                if (columnSelected[std::size_t(c - box.left())])
                    cell = data.getCellData(headerRows - 1, c).toString();
            } else if (!severalRects || sweep.contains(c)) {
                cell = data.getCellData(r, c).toString();
            }
            if (selected == 1)
                singleValue = cell;
            appendPlainTextCell(payload->text, cell);
            if (payload->hasHtml)
                appendHtmlCell(payload->html, cell);
            if (payload->hasCsv) {
                // The quoting works on cell itself, so plain text and HTML must have taken their
                // form of it before this.
                Utilities::quoteCsvFieldForCopy(cell);
                payload->csv += cell.toUtf8();
            }
            ++n;
        }
        if (payload->hasHtml)
            payload->html += QLatin1StringView("</tr>\n");
    }
    if (payload->hasHtml)
        payload->html += QLatin1StringView("</table>\n</body>\n</html>\n");

    if (selected == 1 && !withHeader) {
        QDataStream stream(&payload->itemModelData, QIODevice::WriteOnly);
        // This is the layout of Qt's item model data: row, column, then a role map with one entry,
        // whose key 0 is Qt::DisplayRole.
        stream << qint32(0) << qint32(0) << qint32(1) << qint32(0) << QVariant(singleValue);
        payload->hasItemModelData = true;
    }
    payload->completed = true;
    Q_EMIT buildCopyMimeDataFinishedSignal(true);
}

// Fills out with one Range per cell to write. Without a clipboard object, params->clipboardCells
// is used as the caller left it.
void TableModelWorker::preparePasteCells(RangeVector *out, PreparePasteCellsParams *params,
                                         TableModel *model)
{
    if (!out || !params || !model) {
        Q_EMIT preparePasteCellsFinishedSignal(false);
        return;
    }
    out->clear();
    resetProgress();
    if (params->clipboard && params->prepareFromClipboard) {
        // The result has three meanings: 0 falls through to the general path below, a positive
        // count finishes the job, and a negative one ends it as failed with both counts at 0.
        // Blank skipping and afterPrepare belong to the general path only.
        const qint64 cells = params->prepareFromClipboard(
            *params->clipboard, *model,
            [this](qint64 done, qint64 total) { return reportIfDue(done, total); });
        if (cells != 0) {
            params->clipboard.reset();
            params->pastedCount = std::max<qint64>(cells, 0);
            params->preparedCount = params->pastedCount;
            Q_EMIT preparePasteCellsFinishedSignal(cells > 0);
            return;
        }
    }
    if (params->clipboard) {
        TableModel::clipboardTableToRanges(*params->clipboard, &params->clipboardCells);
        // The clipboard's bytes are the largest thing the job holds; they are let go here.
        params->clipboard.reset();
    }
    const bool completed = placePastedCells(*out, *params, *model);
    if (completed) {
        if (params->skipBlankCells) {
            std::erase_if(*out, [](const Range &cell) { return cell.value.toString().isEmpty(); });
        }
        // Taken after blanks are dropped: ten pasted cells with three blank ones leave pastedCount
        // 10 and preparedCount 7.
        params->preparedCount = qint64(out->size());
        if (params->afterPrepare)
            params->afterPrepare(*out, params->clipboardCells);
    } else {
        // Freed here rather than by the waiting GUI thread.
        *out = RangeVector();
        params->clipboardCells = RangeVector();
    }
    Q_EMIT preparePasteCellsFinishedSignal(completed);
}

// Returns false on a cancel or a size refusal; nothing to paste counts as success and leaves out
// empty.
bool TableModelWorker::placePastedCells(RangeVector &out, PreparePasteCellsParams &params,
                                        const TableModel &model)
{
    const TableData &data = model.tableData;

    params.pastedCount = 0;
    if (params.clipboardCells.empty())
        return true;
    // A single copied cell is repeated over the whole target, so a 3 by 4 target range yields 12
    // entries; otherwise the cells keep their layout relative to the anchor.
    const bool fill = rangesAreSingleCell(params.clipboardCells);
    const qint64 total = fill ? model.getRegionCellCount(params.targetRanges)
                              : qint64(params.clipboardCells.size());
    params.pastedCount = total;
    if (total <= 0)
        return true;

    if (fill) {
        const QVariant value = params.clipboardCells.front().value;
        qint64 count = 0;
        for (const Range &range : std::as_const(params.targetRanges)) {
            const QRegion region = model.getRangeRegion(range);
            for (const QRect &rect : region) {
                for (int row = rect.top(); row <= rect.bottom(); ++row) {
                    for (int col = rect.left(); col <= rect.right(); ++col) {
                        if (!reportIfDue(count, total))
                            return false;
                        Range cell(row, col, 1);
                        cell.value = value;
                        cell.previousValue = data.getCellData(row, col);
                        out.push_back(std::move(cell));
                        ++count;
                    }
                }
            }
        }
        return true;
    }

    const int visibleRows = data.getVisibleRowCount();
    const int visibleCols = data.getVisibleColCount();
    // Held in 64 bits so that adding source positions cannot overflow an int.
    const qint64 anchorRow = params.anchor.startRow;
    const qint64 anchorCol = params.anchor.startCol;
    // Largest source offsets, turned into a needed size below: anchor row 5 and a farthest source
    // row of 3 need 5 + 3 + 1 = 9 rows.
    qint64 bottom = 0;
    qint64 right = 0;
    for (const Range &source : std::as_const(params.clipboardCells)) {
        bottom = std::max<qint64>(bottom, source.startRow);
        right = std::max<qint64>(right, source.startCol);
    }
    // Refused whole before a cell is placed: a part of the paste would be a silent loss.
    params.refusal = TableSizeLimit::growthRefusal(anchorRow + bottom + 1, anchorCol + right + 1,
                                                   visibleRows, visibleCols);
    // In this branch a non-empty refusal distinguishes a size refusal from a cancel, which returns
    // false as well.
    if (!params.refusal.isEmpty())
        return false;
    qint64 i = 0;
    for (const Range &source : std::as_const(params.clipboardCells)) {
        if (!reportIfDue(i, total))
            return false;
        ++i;
        // Positions come from outside; a target at or past the largest index cannot be written.
        const qint64 row = qint64(source.startRow) + anchorRow;
        const qint64 col = qint64(source.startCol) + anchorCol;
        // Skipped cells remain in pastedCount but do not reach out.
        if (row < 0 || col < 0 || row >= TableData::maxTableIndex
            || col >= TableData::maxTableIndex)
            continue;
        Range cell = source;
        cell.startRow = int(row);
        cell.startCol = int(col);
        cell.type = RangeType::Cell;
        cell.indexType = 1;
        // The copy brings along the source's lists; dropping them leaves value as the entry's
        // content.
        cell.values.clear();
        cell.blockValues.clear();
        // A target outside the current table has no old value to read: with 10 visible rows, row
        // 12 gets an invalid QVariant.
        cell.previousValue = row < visibleRows && col < visibleCols
            ? data.getCellData(int(row), int(col))
            : QVariant();
        out.push_back(std::move(cell));
    }
    return true;
}
