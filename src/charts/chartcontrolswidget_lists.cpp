/*
 * Fills, reads and edits the three column lists (X, Y and histogram data) of the chart controls.
 * Each row that addColumnRow builds has a check box, a name item that also carries the table
 * column number, and a delete button. loadColumnLists turns the stored configuration into rows,
 * and readColumnLists turns the rows back into columns plus the positions of those switched off. A
 * drop passes through dropColumnRow, which checks it, to moveColumnRow, which re-creates the row
 * in its new place. User edits end in configChangedSignal with a freshly read configuration, while
 * the loading flag keeps programmatic changes quiet.
 */
#include "charts/chartcontrolswidget.h"

#include "table/model/tablemodel.h"
#include "ui/columnlisttablewidget.h"
#include "ui/deletebutton.h"
#include "ui/enablecheckbox.h"
#include "ui/overlaywidget.h"

#include <QDropEvent>
#include <QMimeData>

#include <algorithm>

namespace {

// Cell 0 of a row holds the check box and cell 2 the delete button.
constexpr int nameColumn = 1;

// Gives -1 for a row without a name item, the same value that stands for "no X column" in the
// configuration.
int columnOfRow(const ColumnListTableWidget *list, int row)
{
    const QTableWidgetItem *item = list->item(row, nameColumn);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

// A row whose first cell holds no check box counts as switched off.
bool rowEnabled(const ColumnListTableWidget *list, int row)
{
    const auto *box = qobject_cast<const QCheckBox *>(list->cellWidget(row, 0));
    return box && box->isChecked();
}

// The series of a list and the positions of those switched off.
void readSeries(const ColumnListTableWidget *list, std::vector<int> &columns,
                std::vector<int> &hidden)
{
    columns.clear();
    hidden.clear();
    for (int row = 0; row < list->rowCount(); ++row) {
        // Skipped rows must not count, because hidden refers to positions in columns and not to
        // table rows.
        if (!list->item(row, nameColumn))
            continue;
        columns.push_back(columnOfRow(list, row));
        // The column has just been appended, so its position is size - 1. Four rows set on, off,
        // on, off give hidden = {1, 3}.
        if (!rowEnabled(list, row))
            hidden.push_back(int(columns.size()) - 1);
    }
}

bool contains(const std::vector<int> &values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// Inserts a complete row, with row clamped to the list's current length. The X list has room for
// one row, so an occupant is first moved to the end of the Y list with its name, column and check
// state.
void ChartControlsWidget::addColumnRow(ColumnListTableWidget *list, int row, const QString &name,
                                       int column, bool enabled)
{
    if (!list)
        return;
    if (list == ui.xList && list->rowCount() >= 1) {
        // This calls back into addColumnRow with the Y list as target, so the recursion stops
        // after one level. The X list is then empty and 0 is its one valid position.
        moveColumnRow(ui.xList, 0, ui.yList, -1);
        row = 0;
    }
    row = std::clamp(row, 0, list->rowCount());
    list->insertRow(row);
    auto *box = new EnableCheckBox;
    box->setFixedSize(15, 15);
    box->setChecked(enabled);
    list->setCellWidget(row, 0, box);
    auto *item = new QTableWidgetItem(name);
    // columnOfRow reads this number back; the visible name plays no part in identifying the
    // column.
    item->setData(Qt::UserRole, column);
    list->setItem(row, nameColumn, item);
    auto *deleteButton = new DeleteButton;
    list->setCellWidget(row, 2, deleteButton);
    // Connected only now, so that putting the row in place reports nothing.
    connect(box, &QCheckBox::stateChanged, this, [this]() {
        if (!loading)
            Q_EMIT configChangedSignal(readConfiguration(true), true);
    });
    // The button is captured instead of the row number, since a row's number changes when rows
    // above it are added or removed.
    connect(deleteButton, &QAbstractButton::clicked, this,
            [this, list, deleteButton]() { removeRowOf(list, deleteButton); });
}

// Finds the row by comparing button pointers and stops right after the removal, as the remaining
// rows have then been renumbered.
void ChartControlsWidget::removeRowOf(ColumnListTableWidget *list, const QWidget *deleteButton)
{
    if (loading)
        return;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->cellWidget(row, 2) == deleteButton) {
            list->removeRow(row);
            list->clearSelection();
            Q_EMIT configChangedSignal(readConfiguration(true), true);
            return;
        }
    }
}

// Moves a row by creating a copy and removing the original. targetRow is an insertion position
// counted before the move, and a negative one means the end. A negative sourceRow becomes the row
// count, where there is no item, so nothing moves.
void ChartControlsWidget::moveColumnRow(ColumnListTableWidget *source, int sourceRow,
                                        ColumnListTableWidget *target, int targetRow)
{
    if (!source || !target)
        return;
    if (sourceRow < 0)
        sourceRow = source->rowCount();
    if (targetRow < 0)
        targetRow = target->rowCount();
    sourceRow = std::min(sourceRow, source->rowCount());
    targetRow = std::min(targetRow, target->rowCount());
    if (source == target && sourceRow == targetRow)
        return;
    // The X list holds one row: below it is still its own place. Adding there first would push
    // the row itself into the Y list and then remove its copy.
    if (source == target && source == ui.xList)
        return;
    const QTableWidgetItem *item = source->item(sourceRow, nameColumn);
    if (!item)
        return;
    // Everything needed is copied out here, because removing the row deletes its item and check
    // box.
    const QString name = item->text();
    const int column = columnOfRow(source, sourceRow);
    const bool enabled = rowEnabled(source, sourceRow);
    // Moving down within one list, the copy goes in first so that targetRow still fits the old
    // numbering. With A B C, moving 0 to 2 gives A B A C and then B A C. Removing first would give
    // B C A.
    if (source == target && sourceRow < targetRow) {
        addColumnRow(target, targetRow, name, column, enabled);
        source->removeRow(sourceRow);
    } else {
        // Moving up, an insertion first would push the original down by one, and removeRow would
        // then hit the wrong row.
        source->removeRow(sourceRow);
        addColumnRow(target, targetRow, name, column, enabled);
    }
    // Stored before the signal goes out, as readConfiguration starts from a copy of config.
    config = readConfiguration(true);
    Q_EMIT configChangedSignal(config, true);
}

// Empties the lists without emitting from this widget. The earlier blocking state is put back, so
// a caller that had already blocked signals stays blocked.
void ChartControlsWidget::clearColumnLists()
{
    const bool wasBlocked = blockSignals(true);
    for (ColumnListTableWidget *list : { ui.xList, ui.yList, ui.dataList })
        list->setRowCount(0);
    blockSignals(wasBlocked);
    yUserSet = false;
}

void ChartControlsWidget::loadColumnLists()
{
    // The X list has to be empty before it is filled, or addColumnRow would move its old row into
    // the Y list.
    for (ColumnListTableWidget *list : { ui.xList, ui.yList, ui.dataList })
        list->setRowCount(0);
    if (config.xColumn >= 0)
        addColumnRow(ui.xList, 0, model ? model->getColumnName(config.xColumn) : QString(),
                     config.xColumn, true);
    const auto fill = [this](ColumnListTableWidget *list, const std::vector<int> &columns,
                             const std::vector<int> &hidden) {
        // Without a model the rows still appear with their column numbers, but with empty names;
        // names.value(i) gives an empty string past the end.
        const QStringList names = model ? model->getColumnNames(columns) : QStringList();
        for (int i = 0; i < int(columns.size()); ++i)
            addColumnRow(list, i, names.value(i), columns[size_t(i)], !contains(hidden, i));
    };
    fill(ui.yList, config.yColumns, config.hiddenYSeries);
    fill(ui.dataList, config.histogramColumns, config.hiddenHistogramSeries);
}

// Expects read to be a copy of config that already has the newly chosen chart type, so that
// comparing the two types shows whether the kind is being switched.
void ChartControlsWidget::readColumnLists(ChartConfiguration &read) const
{
    read.xColumn = ui.xList->rowCount() > 0 ? columnOfRow(ui.xList, 0) : -1;
    readSeries(ui.yList, read.yColumns, read.hiddenYSeries);
    // For other kinds the histogram series stay as they were copied from config.
    if (read.chartType != HistogramChart)
        return;
    if (config.chartType == HistogramChart) {
        readSeries(ui.dataList, read.histogramColumns, read.hiddenHistogramSeries);
        return;
    }
    // Switching to a histogram: its series are the X and Y columns, switched off as they were.
    read.histogramColumns.clear();
    read.hiddenHistogramSeries.clear();
    if (read.xColumn >= 0)
        read.histogramColumns.push_back(read.xColumn);
    // A column that is both X and Y becomes one series. X = 2 with Y = {5, 2, 7} gives {2, 5, 7}.
    for (const int column : read.yColumns)
        if (!contains(read.histogramColumns, column))
            read.histogramColumns.push_back(column);
    // Hidden positions refer to the Y list and must be translated through the column number. In
    // that example, hidden Y positions {1, 2} are columns 2 and 7, which become histogram
    // positions {0, 2}.
    for (const int position : read.hiddenYSeries) {
        if (position < 0 || position >= int(read.yColumns.size()))
            continue;
        // The search succeeds because every Y column was put into the histogram list above.
        const auto found = std::find(read.histogramColumns.begin(), read.histogramColumns.end(),
                                     read.yColumns[size_t(position)]);
        const int at = int(found - read.histogramColumns.begin());
        // Two hidden Y rows with the same column lead to the same position, which is recorded
        // once.
        if (!contains(read.hiddenHistogramSeries, at))
            read.hiddenHistogramSeries.push_back(at);
    }
}

// Returns null for a null object or one that is not among the three lists; dropColumnRow uses this
// to refuse foreign drags.
ColumnListTableWidget *ChartControlsWidget::ownList(const QObject *object) const
{
    for (ColumnListTableWidget *list : { ui.xList, ui.yList, ui.dataList })
        if (object && object == list)
            return list;
    return nullptr;
}

void ChartControlsWidget::hideOverlay()
{
    overlay->setDragging(false);
    overlay->hide();
}

void ChartControlsWidget::onDragStarted(const QString &name)
{
    overlay->setDraggedText(name);
    overlay->setDragging(true);
    overlay->show();
    overlay->raise();
}

void ChartControlsWidget::onDragMoved(QPoint mousePos, QPoint lineStart, int lineWidth,
                                      bool drawLine)
{
    overlay->onDragMoved(mousePos, lineStart, lineWidth, drawLine);
}

void ChartControlsWidget::onItemDropped(QDropEvent *event)
{
    // sender() is the list that emitted the signal, so this slot has to be reached through a
    // signal connection. dropColumnRow takes both ends as arguments and does not depend on that.
    dropColumnRow(event, event ? event->source() : nullptr, sender());
}

void ChartControlsWidget::onDragEnded()
{
    hideOverlay();
}

void ChartControlsWidget::dropColumnRow(QDropEvent *event, const QObject *source,
                                        const QObject *target)
{
    // Done before any check, so that a refused drop also takes the overlay away.
    hideOverlay();
    if (!event)
        return;
    ColumnListTableWidget *sourceList = ownList(source);
    ColumnListTableWidget *targetList = ownList(target);
    const QMimeData *data = event->mimeData();
    if (!sourceList || !targetList || !data || !data->hasFormat(ColumnListTableWidget::mimeType)) {
        event->ignore();
        return;
    }
    bool ok = false;
    // The payload is the source row written as decimal text. It is checked against the current row
    // count before use.
    const int sourceRow
        = QString::fromLatin1(data->data(ColumnListTableWidget::mimeType)).toInt(&ok);
    if (!ok || sourceRow < 0 || sourceRow >= sourceList->rowCount()) {
        event->ignore();
        return;
    }
    // rowAt gives -1 below the last row, which means append. A drop on a row inserts in front of
    // that row.
    int targetRow = targetList->rowAt(qRound(event->position().y()));
    if (targetRow < 0)
        targetRow = targetList->rowCount();
    moveColumnRow(sourceList, sourceRow, targetList, targetRow);
    event->acceptProposedAction();
}
