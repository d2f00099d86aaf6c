/*
 * Sizes the rows and columns of the edited cells while text is being typed and settles them when
 * the edit ends. The sizes from before the edit are recorded first and serve as a floor, so a cell
 * grows with its text and shrinks back no further than it was. Each text change passes through
 * fitEditedCellsToText, which widens columns before it measures wrapped heights. At the end the
 * records are either restored as they were or used as the list of rows and columns to fit anew,
 * and then emptied.
 */
#include "core/context.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace {

constexpr int columnTextMargin = 18;
constexpr int rowTextMargin = 8;

bool excluded(const std::vector<int> &list, int index)
{
    return std::find(list.begin(), list.end(), index) != list.end();
}

// INT_MAX stands for an open end. In a table of 10 rows, INT_MAX and 12 both give 9, while 4 stays
// 4. A count of 0 gives -1, and loops up to it do not run.
int lastIndex(int end, int count)
{
    return end == INT_MAX ? count - 1 : std::min(end, count - 1);
}

} // namespace

// The editor's own font may differ from the table's, and measuring must use the one the text is
// drawn in. With only the panel's mirror open, `cellEditor` is null and the table font applies.
QFont TableView::editFont() const
{
    if (cellEditor)
        return cellEditor->font();
    return tableFont();
}

void TableView::recordEditedSizes()
{
    editRowHeights.clear();
    editColWidths.clear();
    // A whole row or column gives no index of the other axis: nothing of it is recorded.
    std::vector<int> rows;
    // Needs editRanges to be filled already; the values recorded are the sizes in force at this
    // moment.
    rowIndexesInRanges(editRanges, rows, -1);
    for (int row : rows) {
        if (row >= 0)
            editRowHeights.insert(row, rowHeight(row));
    }
    std::vector<int> cols;
    columnIndexesInRanges(editRanges, cols);
    for (int col : cols) {
        if (col >= 0)
            editColWidths.insert(col, columnWidth(col));
    }
}

// Text 90 wide with a cursor of 1 asks for 90 + 1 + 18 = 109. A maximum of 100 cuts that to 100,
// but a recorded width of 140 is applied last and wins, so editing never makes a column narrower
// than it was. A column of width 0 is left alone.
int TableView::fitEditedColumnWidth(int col, int textWidth)
{
    const int current = columnWidth(col);
    if (current <= 0)
        return current;
    const auto *editor = qobject_cast<const QPlainTextEdit *>(cellEditor.data());
    const int cursorWidth = editor ? editor->cursorWidth() : 1;
    int width = textWidth + cursorWidth + columnTextMargin;
    if (minColumnWidthForAutoFit >= 0 && width < minColumnWidthForAutoFit)
        width = minColumnWidthForAutoFit;
    if (maxColumnWidthForAutoFit >= 0 && width > maxColumnWidthForAutoFit)
        width = maxColumnWidthForAutoFit;
    const auto recorded = editColWidths.constFind(col);
    if (recorded != editColWidths.cend())
        width = std::max(width, recorded.value());
    if (width != current)
        setColumnWidth(col, width);
    return width;
}

// Counts the lines the text takes when wrapped at `lineWidth`, times the line spacing. Empty lines
// count as well, so "a" followed by a line break is two lines high.
int TableView::wrappedTextHeight(const QString &text, const QFont &font, int lineWidth)
{
    if (text.isEmpty())
        return 0;
    const int spacing = QFontMetrics(font).lineSpacing();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int height = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty()) {
            height += spacing;
            continue;
        }
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine textLine = layout.createLine(); textLine.isValid();
             textLine = layout.createLine()) {
            // createLine() goes on from where the previous line ended, so each line needs its
            // width before the next is created. A width of at least 1 lets the loop advance.
            textLine.setLineWidth(std::max(lineWidth, 1));
            ++lines;
        }
        layout.endLayout();
        height += lines * spacing;
    }
    return height;
}

// Returns the height the text needs, or 0 if it asks for no more than a single line;
// applyEditedRowHeight turns 0 into the recorded height.
int TableView::editedRowHeightForText(const QString &text, int firstCol, int endCol,
                                      const std::vector<int> &excludedCols)
{
    if (text.isEmpty() || firstCol > endCol)
        return 0;
    const QFont font = editFont();
    const QFontMetrics metrics(font);
    int height = 0;
    if (!autoFitRowHeight) {
        // Without row fitting, only explicit line breaks add height. Two breaks at a line spacing
        // of 15 make 3 * 15 + 8 = 53.
        const qsizetype breaks = text.count(QLatin1Char('\n'));
        if (breaks == 0)
            return 0;
        height = int(breaks + 1) * metrics.lineSpacing() + rowTextMargin;
    } else {
        // The in-cell editor's margins: 3 pixels left, and 15 more on the right once its column
        // has stopped growing.
        const bool inCellEditor = cellEditor && !(context & CELL_EDITOR_PANEL_CONTEXT);
        // The same text goes into every column of the range and wraps differently in each, so the
        // tallest result decides.
        int tallest = 0;
        for (int col = firstCol; col <= endCol; ++col) {
            if (excluded(excludedCols, col))
                continue;
            const int width = columnWidth(col);
            // For a column 200 wide this leaves 184; under the in-cell editor it is 189 while the
            // column can grow and 174 once it cannot.
            int lineWidth = width - 16;
            if (inCellEditor && col == editMainCell.startCol) {
                const bool canGrow
                    = maxColumnWidthForAutoFit < 0 || width < maxColumnWidthForAutoFit;
                lineWidth = canGrow ? width - 11 : width - 26;
            }
            const int wrapped = wrappedTextHeight(text, font, std::max(lineWidth, 1));
            if (wrapped > metrics.lineSpacing())
                tallest = std::max(tallest, wrapped);
        }
        if (tallest == 0)
            return 0;
        height = tallest + rowTextMargin;
    }
    if (minRowHeightForAutoFit >= 0 && height < minRowHeightForAutoFit)
        height = minRowHeightForAutoFit;
    // Applied after the minimum, so the maximum wins if the two conflict.
    if (maxRowHeightForAutoFit >= 0 && height > maxRowHeightForAutoFit)
        height = maxRowHeightForAutoFit;
    return height;
}

// The recorded height is the floor: with 20 recorded, a height of 53 grows the row to 53, and 0
// later brings it back to 20. A row without a record, as when a whole column is edited, uses its
// current height and so only grows.
void TableView::applyEditedRowHeight(int row, int height)
{
    const int current = rowHeight(row);
    const int base = editRowHeights.value(row, current);
    const int wanted = std::max(height, base);
    if (wanted == current)
        return;
    setRowHeight(row, wanted);
    if (maxRowHeightForAutoFit >= 0 && rowHeight(row) > maxRowHeightForAutoFit)
        setRowHeight(row, maxRowHeightForAutoFit);
}

void TableView::fitEditedCellsToText(const QString &text, bool growColumns)
{
    const TableModel *m = tableModel();
    if (!m)
        return;
    const QFontMetrics metrics(editFont());
    int textWidth = 0;
    // The longest single line sets the column width, since a line break starts again at the left.
    for (const QString &line : text.split(QLatin1Char('\n')))
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const bool grow = growColumns && autoFitColumnWidth;

    for (const Range &range : editRanges) {
        const int firstCol = range.startCol;
        const int firstRow = range.startRow;
        const bool spansCols = range.type == RangeType::Row || range.type == RangeType::Block;
        const bool spansRows = range.type == RangeType::Column || range.type == RangeType::Block;
        if (range.type == RangeType::None || firstCol < 0 || firstRow < 0)
            continue;
        const int lastCol = spansCols ? lastIndex(range.endCol, m->columnCount()) : firstCol;
        const int lastRow = spansRows ? lastIndex(range.endRow, m->rowCount()) : firstRow;
        // Columns go first, because the heights below depend on how the text wraps in the new
        // widths.
        if (grow) {
            for (int col = firstCol; col <= lastCol; ++col) {
                if (!excluded(range.excludedCols, col))
                    fitEditedColumnWidth(col, textWidth);
            }
        }
        const int height = editedRowHeightForText(text, firstCol, lastCol, range.excludedCols);
        for (int row = firstRow; row <= lastRow; ++row) {
            if (!excluded(range.excludedRows, row))
                applyEditedRowHeight(row, height);
        }
    }
}

// Ends the sizing of an edit. With `refit`, an axis that fits itself is computed anew from its
// cells; otherwise the recorded sizes return. Only recorded rows and columns are touched.
void TableView::putBackEditedSizes(bool refit)
{
    const TableModel *m = tableModel();
    if (m) {
        for (auto it = editColWidths.cbegin(); it != editColWidths.cend(); ++it) {
            const int col = it.key();
            // The table may have lost rows or columns since the sizes were recorded.
            if (col < 0 || col >= m->columnCount())
                continue;
            const int width = refit && autoFitColumnWidth
                ? computeAutoFitColumnWidth(col, 50, editMainCell.startRow)
                : it.value();
            horizontalHeader()->resizeSection(col, width);
        }
        for (auto it = editRowHeights.cbegin(); it != editRowHeights.cend(); ++it) {
            const int row = it.key();
            if (row < 0 || row >= m->rowCount())
                continue;
            const int height
                = refit && autoFitRowHeight ? computeAutoFitRowHeight(row) : it.value();
            if (height != rowHeight(row))
                verticalHeader()->resizeSection(row, height);
        }
    }
    // Emptied even without a model, so the next edit starts with no old records.
    editColWidths.clear();
    editRowHeights.clear();
}

void TableView::restoreEditedSizes()
{
    putBackEditedSizes(false);
}

void TableView::refitEditedSizes()
{
    putBackEditedSizes(true);
}
