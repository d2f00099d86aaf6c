// Where the session's editors sit and how far their rows and columns grow with the typed text.

#include "table/model/tablemodel.h"
#include "table/view/multicelleditsession.h"
#include "table/view/quickedit.h"
#include "table/view/tableview.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Room beside the text for the cursor and the editor's frame, as single-cell editing keeps.
constexpr int columnTextMargin = 18;
// Added to the height of the lines: three lines with a spacing of 16 need 3 * 16 + 8 = 56 pixels.
constexpr int rowTextMargin = 8;
// The editor's text margins: 3 pixels left and the frame.
constexpr int lineWidthMargin = 11;
// Far outside any viewport, so a parked editor stays alive and keeps its text and cursor without
// being seen.
constexpr int parkedPosition = -10000;

} // namespace

// Puts each editor over its cell in its own pane. Call it after the sizes have changed, since it
// only follows them.
void MultiCellEditSession::positionEditors()
{
    TableModel *m = model();
    if (!m)
        return;
    for (const auto &[key, entry] : editors) {
        QuickEdit *editor = entry.editor;
        if (!editor || !entry.pane || !entry.pane->viewport())
            continue;
        QRect rect = entry.pane->visualRect(m->index(entry.row, entry.col));
        // A cell with no visible rectangle keeps an editor of the cell's size, so its text still
        // wraps at the same width while parked.
        if (!rect.isValid() || rect.isEmpty())
            rect = QRect(parkedPosition, parkedPosition, std::max(1, view->columnWidth(entry.col)),
                         std::max(1, view->rowHeight(entry.row)));
        editor->setGeometry(rect);
        // A column that can still grow makes room for the text by itself. Scrolling to the cursor
        // is needed only when the width is fixed or has reached its limit.
        if (!view->autoFitColumnWidth || atMaxWidth(entry.col))
            editor->ensureCursorVisible();
        editor->raise();
    }
}

// Works in two passes: first the largest size wanted in each row and column is gathered over the
// laid out cells, then each section is set once. Resizing cell by cell would let a short text undo
// the room a longer one needs.
void MultiCellEditSession::fitRowsAndColumns()
{
    std::map<int, int> wantedWidths;
    std::map<int, int> wantedHeights;
    for (quint64 key : laidOutCells) {
        const auto found = editors.find(key);
        if (found == editors.end() || !found->second.editor)
            continue;
        const CellEditorEntry &entry = found->second;
        QuickEdit *editor = entry.editor;
        // Stored only once per section, before this function first resizes it. Later calls would
        // otherwise take a grown size for the start size, and it could never shrink back.
        if (!view->editRowHeights.contains(entry.row))
            view->editRowHeights.insert(entry.row, view->rowHeight(entry.row));
        if (!view->editColWidths.contains(entry.col))
            view->editColWidths.insert(entry.col, view->columnWidth(entry.col));

        const QString text = editor->toPlainText();
        const QFontMetrics metrics(editor->font());
        if (view->autoFitColumnWidth) {
            int advance = 0;
            for (const QString &line : text.split(QLatin1Char('\n')))
                advance = std::max(advance, metrics.horizontalAdvance(line));
            int width = advance + editor->cursorWidth() + columnTextMargin;
            // A negative limit means no limit, here and for the heights below.
            if (view->minColumnWidthForAutoFit >= 0)
                width = std::max(width, view->minColumnWidthForAutoFit);
            if (view->maxColumnWidthForAutoFit >= 0)
                width = std::min(width, view->maxColumnWidthForAutoFit);
            // Applied after the limits, so a column does not fall below its start width. Text
            // needing 119 with a maximum of 110 gives 110 from a start of 80, but 150 from a start
            // of 150.
            width = std::max(width, view->editColWidths.value(entry.col));
            int &wanted = wantedWidths[entry.col];
            wanted = std::max(wanted, width);
        }

        int height = view->editRowHeights.value(entry.row);
        if (view->autoFitRowHeight && !text.isEmpty()) {
            const int wrapped = TableView::wrappedTextHeight(
                text, editor->font(), view->columnWidth(entry.col) - lineWidthMargin);
            // Text that fits on one line leaves the height alone. With a line spacing of 16, a
            // wrapped height of 48 raises a row of 30 to 56.
            if (wrapped > metrics.lineSpacing() && height < wrapped + rowTextMargin)
                height = wrapped + rowTextMargin;
        } else if (!view->autoFitRowHeight && text.contains(QLatin1Char('\n'))) {
            const int lines = int(text.count(QLatin1Char('\n'))) + 1;
            height = std::max(height, lines * metrics.lineSpacing() + rowTextMargin);
        }
        if (view->minRowHeightForAutoFit >= 0)
            height = std::max(height, view->minRowHeightForAutoFit);
        // The maximum comes last here, unlike for widths, so it also overrides the start height:
        // 60 with a maximum of 50 gives 50.
        if (view->maxRowHeightForAutoFit >= 0)
            height = std::min(height, view->maxRowHeightForAutoFit);
        int &wanted = wantedHeights[entry.row];
        wanted = std::max(wanted, height);
    }

    // Sections missing from the wanted sizes go back first. With column fitting off the map is
    // empty, so all grown columns return to their start widths.
    restoreUnneededColumnWidths(wantedWidths);
    for (const auto &[col, width] : wantedWidths) {
        if (view->columnWidth(col) != width)
            view->setColumnWidth(col, width);
        grownColumns.insert(col);
    }
    restoreUnneededRowHeights(wantedHeights);
    for (const auto &[row, height] : wantedHeights) {
        if (view->rowHeight(row) != height)
            view->setRowHeight(row, height);
        grownRows.insert(row);
    }
    // Covers all editors, not just the laid out ones, and runs after the resizing because the
    // wrapping depends on the final column widths.
    for (const auto &entry : editors) {
        if (QuickEdit *editor = entry.second.editor) {
            applyWrapAndMargins(editor, entry.second.col);
            editor->resetVerticalScroll();
        }
    }
}

void MultiCellEditSession::restoreUnneededColumnWidths(const std::map<int, int> &wantedWidths)
{
    restoreGrown(grownColumns, wantedWidths, view->editColWidths,
                 [this](int col, int width) { view->setColumnWidth(col, width); });
}

void MultiCellEditSession::restoreUnneededRowHeights(const std::map<int, int> &wantedHeights)
{
    restoreGrown(grownRows, wantedHeights, view->editRowHeights,
                 [this](int row, int height) { view->setRowHeight(row, height); });
}

// Gives sections that no longer need room their start size and forgets them. With 2 and 5 grown
// and only 5 wanted, 2 is reset and 5 stays. A section without a stored start size is just
// dropped.
void MultiCellEditSession::restoreGrown(std::set<int> &grown, const std::map<int, int> &wanted,
                                        const QMap<int, int> &startSizes,
                                        const std::function<void(int, int)> &setSize)
{
    for (auto it = grown.begin(); it != grown.end();) {
        if (wanted.count(*it)) {
            ++it;
            continue;
        }
        const auto start = startSizes.constFind(*it);
        if (start != startSizes.cend())
            setSize(*it, start.value());
        // erase returns the next element, so this branch must not advance the iterator itself.
        it = grown.erase(it);
    }
}

// Both sets are emptied whatever the flags say. A false flag leaves the present sizes in the view,
// and the session then stops tracking them.
void MultiCellEditSession::restoreSizes(bool restoreColumnWidths, bool restoreRowHeights)
{
    // Without wanted sizes every grown section is unneeded.
    if (restoreColumnWidths)
        restoreUnneededColumnWidths({});
    grownColumns.clear();
    if (restoreRowHeights)
        restoreUnneededRowHeights({});
    grownRows.clear();
}
