/*
 * Fills and runs the table of hidden row and column blocks. The model's hidden indexes become user
 * numbers, are sorted and merged into runs, and each run becomes one table row whose location item
 * carries the block's Range and enabled flag. Those item data are the state that the check box,
 * edit, remove and selection handlers read back, so the items must be set before the cell widgets
 * are built. Cell widgets are added later and only for rows near the viewport. Selecting a block
 * highlights the first visible row or column after it in the view.
 */
#include "find/filtermanagerwidget.h"

#include "core/utilities_references.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <tuple>
#include <climits>

namespace {

// Both ends are inclusive, so run 3-5 overlaps 5-8 but not 6-8. One shared index is enough: with
// 3-4 disabled, a merged run 3-6 is shown as disabled as a whole.
bool overlapsAny(const std::pair<int, int> &run, const IntPairVec &pairs)
{
    return std::any_of(pairs.cbegin(), pairs.cend(), [&run](const std::pair<int, int> &pair) {
        return pair.second >= run.first && run.second >= pair.first;
    });
}

} // namespace

// Returns the data index of the first visible row or column after a block, or -1 if none follows.
// lastUser is a user number, while sortedHidden and the result are data indexes. With offset 1,
// count 10, hidden {3, 4, 6} and lastUser 4, last is 3, index 4 is hidden and the result is 5. The
// list must be ascending and free of duplicates, or the walk stops early.
int FilterManagerWidget::markerAfterBlock(const std::vector<int> &sortedHidden, int lastUser,
                                          int offset, int count)
{
    // The subtraction is done in 64 bits and clamped because lastUser minus offset can leave the
    // int range. INT_MIN is taken as data index 0.
    const int last = lastUser == INT_MIN ? 0 : int(std::clamp<qint64>(qint64(lastUser) - offset,
                                                                        INT_MIN, INT_MAX));
    if (last < 0 || last >= count)
        return -1;
    int candidate = last + 1;
    auto it = std::lower_bound(sortedHidden.cbegin(), sortedHidden.cend(), candidate);
    while (it != sortedHidden.cend() && *it == candidate) {
        ++candidate;
        ++it;
    }
    return candidate < count ? candidate : -1;
}

Range FilterManagerWidget::hiddenRangeAt(int row) const
{
    const QTableWidgetItem *item = hiddenTable->item(row, 1);
    return item ? item->data(Qt::UserRole + 1).value<Range>() : Range(RangeType::None);
}

void FilterManagerWidget::populateHiddenTable()
{
    if (!boundModel)
        return;
    hiddenTable->setRowCount(0);
    // Runs are built from user numbers, the same numbering in which the disabled blocks are kept,
    // so the two can be compared directly. Sorting comes first because the runs are formed from
    // neighbouring indexes.
    std::vector<int> rows = model()->dataRowsToUser(model()->hiddenRows);
    std::vector<int> cols = model()->dataColsToUser(model()->hiddenCols);
    std::sort(rows.begin(), rows.end());
    std::sort(cols.begin(), cols.end());
    const IntPairVec disabledRows = model()->hiddenDisabledRowBlocks;
    const IntPairVec disabledCols = model()->hiddenDisabledColBlocks;
    const std::vector<std::pair<int, int>> rowRuns = Utilities::indexRuns(rows);
    const std::vector<std::pair<int, int>> colRuns = Utilities::indexRuns(cols);
    // One resize, not one insertion per block: each insertion moves every row after it.
    hiddenTable->setRowCount(int(rowRuns.size() + colRuns.size()));
    int row = 0;
    for (const std::pair<int, int> &run : rowRuns)
        setHiddenRangeRow(row++, run.first, run.second, true, !overlapsAny(run, disabledRows));
    for (const std::pair<int, int> &run : colRuns)
        setHiddenRangeRow(row++, run.first, run.second, false, !overlapsAny(run, disabledCols));
    // The items are in place now, which the check boxes need for their initial state. The hover
    // reset comes last because it can hide only buttons that already exist.
    ensureHiddenRowWidgets();
    updateIcons();
    resetHoverState(hiddenTable, 2);
}

// Only the block's own axis gets both ends; the other axis gets just a start of 0. The type is
// what later tells row blocks from column blocks. A single index reads "Row 5", a longer run "Rows
// 3-7".
void FilterManagerWidget::setHiddenRangeRow(int row, int first, int last, bool rows,
                                            bool enabled)
{
    Range block(rows ? RangeType::Row : RangeType::Column, 2);
    QString text;
    if (rows) {
        block.startRow = first;
        block.endRow = last;
        block.startCol = 0;
        text = first == last ? tr("Row %1").arg(first) : tr("Rows %1-%2").arg(first).arg(last);
    } else {
        block.startCol = first;
        block.endCol = last;
        block.startRow = 0;
        if (columnLetters()) {
            const QString a = Utilities::columnNumberToLetters(first);
            text = first == last ? tr("Column %1").arg(a)
                                 : tr("Columns %1-%2")
                                       .arg(a, Utilities::columnNumberToLetters(last));
        } else {
            text = first == last ? tr("Column %1").arg(first)
                                 : tr("Columns %1-%2").arg(first).arg(last);
        }
    }
    auto *location = new QTableWidgetItem(text);
    location->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    location->setData(Qt::UserRole + 1, QVariant::fromValue(block));
    location->setData(Qt::UserRole + 2, enabled);
    hiddenTable->setItem(row, 1, location);
}

// A row without an item counts as enabled, so it is not collected into the disabled list.
bool FilterManagerWidget::hiddenRangeEnabledAt(int row) const
{
    const QTableWidgetItem *item = hiddenTable->item(row, 1);
    return !item || item->data(Qt::UserRole + 2).toBool();
}

void FilterManagerWidget::ensureHiddenRowWidgets()
{
    const int count = hiddenTable->rowCount();
    if (count == 0)
        return;
    // Tens of thousands of blocks cannot each carry widgets (every widget posts events that
    // the application compares with all pending ones), so only the rows on screen get them,
    // and a first screenful before the table has been laid out.
    constexpr int unlaidRows = 64;
    // Before layout this covers rows 0 to 63, or 0 to 9 when there are only 10 blocks.
    int first = 0;
    int last = std::min(count, unlaidRows) - 1;
    if (hiddenTable->isVisible() && hiddenTable->viewport()->height() > 0) {
        first = std::max(hiddenTable->rowAt(0), 0);
        const int bottom = hiddenTable->rowAt(hiddenTable->viewport()->height() - 1);
        // A negative bottom means the rows end above the viewport's lower edge, so the last row is
        // the limit. Otherwise one extra row is prepared: with rows 100 to 119 on screen, the loop
        // runs to 120.
        last = bottom < 0 ? count - 1 : std::min(bottom + 1, count - 1);
    }
    const QIcon edit = makeThemedIcon(QStringLiteral("Edit"), m_buttonColor);
    const QIcon remove = makeThemedIcon(QStringLiteral("Remove"), m_buttonColor);
    for (int row = first; row <= last; ++row) {
        // Makes repeated calls on scroll, resize and show cheap, and keeps existing widgets with
        // their state.
        if (!hiddenTable->cellWidget(row, 0))
            addHiddenRowWidgets(row, edit, remove);
    }
}

void FilterManagerWidget::addHiddenRowWidgets(int row, const QIcon &edit, const QIcon &remove)
{
    auto *checkCell = new QWidget;
    checkCell->setProperty("transparentBackground", true);
    auto *checkLayout = new QHBoxLayout(checkCell);
    checkLayout->setContentsMargins(0, 0, 0, 0);
    checkLayout->setAlignment(Qt::AlignCenter);
    auto *check = new QCheckBox(checkCell);
    // Set before the signal is connected, so that showing the stored state does not count as a
    // user's change.
    check->setChecked(hiddenRangeEnabledAt(row));
    checkLayout->addWidget(check);
    connect(check, &QCheckBox::stateChanged, this,
            &FilterManagerWidget::onHiddenCheckBoxStateChanged);
    hiddenTable->setCellWidget(row, 0, checkCell);

    auto *actions = new QWidget;
    actions->setProperty("transparentBackground", true);
    auto *actionLayout = new QHBoxLayout(actions);
    actionLayout->setSpacing(2);
    actionLayout->setContentsMargins(2, 0, 2, 0);
    // updateIcons assigns icons by position, so this order must match its list for the hidden
    // table. The buttons are direct children of the cell widget, which senderRow relies on.
    const std::tuple<QString, QIcon, void (FilterManagerWidget::*)()> buttons[] = {
        { tr("Edit"), edit, &FilterManagerWidget::onEditHiddenButtonClicked },
        { tr("Remove"), remove, &FilterManagerWidget::onRemoveHiddenButtonClicked },
    };
    for (const auto &[tip, icon, slot] : buttons) {
        auto *button = new QToolButton(actions);
        button->setToolTip(tip);
        button->setIcon(icon);
        button->setIconSize(QSize(17, 17));
        button->setFixedSize(25, 20);
        button->setAutoRaise(true);
        button->setProperty("table", QStringLiteral("hidden"));
        actionLayout->addWidget(button);
        connect(button, &QToolButton::clicked, this, slot);
    }
    actionLayout->addSpacing(25);
    hiddenTable->setCellWidget(row, 2, actions);
}

void FilterManagerWidget::onHiddenCheckBoxStateChanged(int state)
{
    if (!qobject_cast<QCheckBox *>(sender()) || !boundModel || !boundView)
        return;
    const int changed = senderRow(hiddenTable, 0);
    if (changed < 0)
        return;
    // The flag is stored before the loop below, which reads the new state of this row along with
    // the others.
    if (QTableWidgetItem *item = hiddenTable->item(changed, 1))
        item->setData(Qt::UserRole + 2, state == Qt::Checked);
    const bool rows = hiddenRangeAt(changed).type == RangeType::Row;
    // The view gets the complete disabled list for one axis, not just the change. With row blocks
    // 3-5 off and 9-9 on, the list is {(3, 5)}, and column blocks are left out.
    IntPairVec disabled;
    for (int row = 0; row < hiddenTable->rowCount(); ++row) {
        const Range block = hiddenRangeAt(row);
        if ((block.type == RangeType::Row) != rows || hiddenRangeEnabledAt(row))
            continue;
        disabled.emplace_back(rows ? block.startRow : block.startCol,
                              rows ? block.endRow : block.endCol);
    }
    // The view's notices flow (its undo and modified state must follow); only the rebuild
    // they start leaves this table alone, so the check box stays under the pointer.
    keepHiddenTable = true;
    if (rows)
        boundView->setHiddenRowsDisabled(std::move(disabled));
    else
        boundView->setHiddenColsDisabled(std::move(disabled));
    // The flag covers only notices delivered before the setter returns; onFiltersChanged reads it.
    keepHiddenTable = false;
    if (boundView)
        boundView->viewport()->update();
}

void FilterManagerWidget::onEditHiddenButtonClicked()
{
    const int row = senderRow(hiddenTable, 2);
    if (row >= 0)
        Q_EMIT changeHiddenRangeSignal(hiddenRangeAt(row));
}

void FilterManagerWidget::onRemoveHiddenButtonClicked()
{
    const int row = senderRow(hiddenTable, 2);
    if (row >= 0 && boundView)
        boundView->removeRangeFromHidden(hiddenRangeAt(row));
}

void FilterManagerWidget::onHiddenTableRowSelectionChanged()
{
    if (!boundView || !boundModel) {
        lastClickedHiddenRow = -1;
        return;
    }
    const QList<QTableWidgetItem *> selected = hiddenTable->selectedItems();
    if (selected.isEmpty()) {
        boundView->clearHighlightedRows();
        boundView->clearHighlightedColumns();
        lastClickedHiddenRow = -1;
        return;
    }
    const Range block = hiddenRangeAt(selected.first()->row());
    const bool rows = block.type == RangeType::Row;
    // Works on a copy, so sorting for markerAfterBlock leaves the model's own order alone.
    std::vector<int> hidden = rows ? model()->hiddenRows : model()->hiddenCols;
    if (!std::is_sorted(hidden.cbegin(), hidden.cend()))
        std::sort(hidden.begin(), hidden.end());
    const int offset = rows ? model()->rowNumberOffset : model()->firstColumnIndex();
    const int count = rows ? model()->getDataRowCount() : model()->getDataColCount();
    const int marker = markerAfterBlock(hidden, rows ? block.endRow : block.endCol, offset, count);
    std::vector<int> markers;
    // Back from data index to user number. With no visible neighbour the list stays empty, which
    // replaces an earlier highlight with nothing.
    if (marker >= 0)
        markers.push_back(marker + offset);
    if (rows) {
        boundView->clearHighlightedColumns();
        boundView->setHighlightedRows(std::move(markers));
    } else {
        boundView->clearHighlightedRows();
        boundView->setHighlightedColumns(std::move(markers));
    }
}

void FilterManagerWidget::onHiddenTableItemClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    // A second click on the same current row takes the selection back. The first click only
    // records the row here; the highlight itself comes from the selection handler.
    if (item->row() == lastClickedHiddenRow && item->row() == hiddenTable->currentRow()) {
        hiddenTable->clearSelection();
        if (boundView) {
            boundView->clearHighlightedRows();
            boundView->clearHighlightedColumns();
        }
        lastClickedHiddenRow = -1;
    } else {
        lastClickedHiddenRow = item->row();
    }
}
