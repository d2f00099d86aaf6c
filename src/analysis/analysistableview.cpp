/*
 * Shows an analysis result read-only and turns its cells into clipboard text. Both copy methods
 * walk the model's display texts and hand fields, separators and line breaks to a CopyTexts, which
 * publish finishes. The bar colours live in the delegate, so the colour properties just pass
 * through to it. The context menu and the view's own action list share two actions, whose texts
 * are renewed on a language change.
 */
#include "analysis/analysistableview.h"

#include "analysis/analysisheaderwidget.h"
#include "analysis/columncontentwidth.h"
#include "analysis/copytexts.h"
#include "analysis/percentbardelegate.h"
#include "core/utilities_clipboard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

AnalysisTableView::AnalysisTableView(QWidget *parent)
    : AnalysisTableView(true, false, parent)
{ }

AnalysisTableView::AnalysisTableView(bool resizeColumnsToContents, bool passWheelToParent,
                                     QWidget *parent)
    : QTableView(parent)
    , fitColumnsToContents(resizeColumnsToContents)
    , passWheelToParent(passWheelToParent)
{
    setUp();
}

void AnalysisTableView::setUp()
{
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Caps what fitting to contents can give, so one very long text can't push the other columns
    // out of reach.
    horizontalHeader()->setMaximumSectionSize(800);
    if (fitColumnsToContents)
        horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &AnalysisTableView::onCustomContextMenu);

    copyAction = new QAction(this);
    selectAllAction = new QAction(this);
    retranslateActions();
    // Adding the actions to the view as well as to the menu is what would let a shortcut set on
    // them work without the menu open.
    addAction(copyAction);
    addAction(selectAllAction);
    connect(copyAction, &QAction::triggered, this, &AnalysisTableView::onCopy);
    connect(selectAllAction, &QAction::triggered, this, &AnalysisTableView::onSelectAll);

    // setItemDelegate takes no ownership; the parent given here deletes the delegate.
    delegate = new PercentBarDelegate(this);
    setItemDelegate(delegate);
}

void AnalysisTableView::retranslateActions()
{
    copyAction->setText(tr("Copy"));
    selectAllAction->setText(tr("Select All"));
}

QColor AnalysisTableView::percentBarColor() const
{
    return delegate->barColor;
}

void AnalysisTableView::setPercentBarColor(const QColor &color)
{
    // An unchanged colour emits nothing, so setting the same value again doesn't set off the
    // notify signal.
    if (color == delegate->barColor)
        return;
    delegate->barColor = color;
    Q_EMIT percentBarColorChangedSignal();
}

QColor AnalysisTableView::percentBackgroundColor() const
{
    return delegate->backgroundColor;
}

void AnalysisTableView::setPercentBackgroundColor(const QColor &color)
{
    if (color == delegate->backgroundColor)
        return;
    delegate->backgroundColor = color;
    Q_EMIT percentBackgroundColorChangedSignal();
}

void AnalysisTableView::copySelection()
{
    if (!selectionModel())
        return;
    // These indexes come in no promised order, hence the sorting below before any text is written.
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    if (indexes.isEmpty())
        return;

    QList<std::pair<int, int>> cells;
    cells.reserve(indexes.size());
    int minRow = indexes.first().row();
    int minColumn = indexes.first().column();
    int maxColumn = minColumn;
    for (const QModelIndex &index : indexes) {
        cells.append({ index.row(), index.column() });
        minRow = std::min(minRow, index.row());
        minColumn = std::min(minColumn, index.column());
        maxColumn = std::max(maxColumn, index.column());
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto &a, const auto &b) { return a.second < b.second; });
    // Sorting by column first and then stably by row gives reading order. An unstable second sort
    // could mix up the columns within a row.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    CopyTexts texts;
    // Starting at the top left corner of the bounding rectangle gives the first cell its leading
    // separators when it isn't in the leftmost column.
    int previousRow = minRow;
    int previousColumn = minColumn;
    for (const auto &[row, column] : cells) {
        if (row == previousRow) {
            texts.separators(column - previousColumn);
        } else {
            // Pads the finished row to the right edge, then writes wholly unselected rows as
            // separators only. With (1,1), (1,3) and (3,2) selected, columns run from 1 to 3: row
            // 1 has two separators between its fields, row 2 is two bare separators, and row 3 has
            // one before its field and one after.
            texts.separators(maxColumn - previousColumn);
            texts.lineBreak();
            for (int skipped = previousRow + 1; skipped < row; ++skipped) {
                texts.separators(maxColumn - minColumn);
                texts.lineBreak();
            }
            texts.separators(column - minColumn);
        }
        texts.field(model()->index(row, column).data(Qt::DisplayRole).toString());
        previousRow = row;
        previousColumn = column;
    }
    // The last row has no successor to pad it, so it is filled up here.
    texts.separators(maxColumn - previousColumn);
    texts.publish();
}

void AnalysisTableView::copyAll(bool includeRowLabels)
{
    CopyTexts texts;
    // Without a model both counts are zero and the loops write nothing.
    const int rows = model() ? model()->rowCount() : 0;
    const int columns = model() ? model()->columnCount() : 0;
    for (int row = 0; row < rows; ++row) {
        if (includeRowLabels) {
            texts.field(model()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString());
            texts.separators(1);
        }
        for (int column = 0; column < columns; ++column) {
            const QString text = model()->index(row, column).data(Qt::DisplayRole).toString();
            // An empty cell writes no field, but its separator still follows, so later columns
            // keep their place.
            if (!text.isEmpty())
                texts.field(text);
            if (column + 1 < columns)
                texts.separators(1);
        }
        // Breaks go between rows only, so the text doesn't end in an empty line.
        if (row + 1 < rows)
            texts.lineBreak();
    }
    texts.publish();
}

QList<int> AnalysisTableView::selectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        if (rows.isEmpty() || rows.last() != index.row())
            rows.append(index.row());
    }
    return rows;
}

void AnalysisTableView::scaleColumnWidths(float factor)
{
    // Applies the style sheet first, so the option below carries the final font for measuring.
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    ColumnContentWidth::scaleColumns(*this, option, factor);
}

void AnalysisTableView::disableContextMenu(QWidget *widget)
{
    if (!widget)
        return;
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    // The policy alone stops the menu. Disconnecting as well keeps the built-in menu from opening
    // beside the owner's if the owner turns the custom policy back on.
    if (auto *view = qobject_cast<AnalysisTableView *>(widget))
        disconnect(view, &QWidget::customContextMenuRequested, view,
                   &AnalysisTableView::onCustomContextMenu);
    else if (auto *strip = qobject_cast<AnalysisHeaderWidget *>(widget))
        disconnect(strip, &QWidget::customContextMenuRequested, strip,
                   &AnalysisHeaderWidget::onCustomContextMenu);
}

void AnalysisTableView::onCopy()
{
    copySelection();
}

void AnalysisTableView::onSelectAll()
{
    selectAll();
}

void AnalysisTableView::onCustomContextMenu(const QPoint &position)
{
    auto *menu = new QMenu(this);
    menu->addAction(copyAction);
    menu->addAction(selectAllAction);
    // The position is relative to the viewport, not to the view with its headers. exec returns
    // once the menu closes; deleting the menu leaves the actions, which belong to the view.
    menu->exec(viewport()->mapToGlobal(position));
    delete menu;
}

void AnalysisTableView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateActions();
    QTableView::changeEvent(event);
}

void AnalysisTableView::mousePressEvent(QMouseEvent *event)
{
    // An exact comparison: only Ctrl by itself keeps the header selection, while Ctrl with Shift
    // clears it.
    if (event->modifiers() != Qt::ControlModifier)
        Q_EMIT clearHeaderSelectionSignal();
    QTableView::mousePressEvent(event);
}

void AnalysisTableView::wheelEvent(QWheelEvent *event)
{
    if (passWheelToParent) {
        // An ignored wheel event goes on to the parent widget, so a surrounding scroll area moves
        // instead of this table.
        event->ignore();
        return;
    }
    QTableView::wheelEvent(event);
}

void AnalysisTableView::fitSizeToContents()
{
    // Comes first, as the sums below read the resulting section sizes.
    resizeColumnsToContents();
    const int columns = model() ? model()->columnCount() : 0;
    const int rows = model() ? model()->rowCount() : 0;
    QHeaderView *horizontal = horizontalHeader();
    QHeaderView *vertical = verticalHeader();
    // Row header, room for a scroll bar and one spare pixel, then the right edge of the last
    // column: 30 + 15 + 1 + 200 gives 246.
    int width = vertical->width() + verticalScrollBar()->sizeHint().width() + 1;
    if (columns > 0)
        width += horizontal->sectionPosition(columns - 1) + horizontal->sectionSize(columns - 1);
    int height = horizontal->height() + 10;
    if (rows > 0)
        height += vertical->sectionPosition(rows - 1) + vertical->sectionSize(rows - 1);
    // The limits are set before resize, which clamps to them; a narrower maximum left from an
    // earlier call would cut the new width. The height may still grow beyond the computed value,
    // the width may not.
    setMinimumWidth(vertical->width());
    setMaximumWidth(width);
    setMinimumHeight(rowHeight(0) + horizontal->height() + 2);
    setMaximumHeight(QWIDGETSIZE_MAX);
    resize(width, height);
}
