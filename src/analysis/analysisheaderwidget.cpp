/*
 * Turns a click on a label into a selection of the cells beneath it. Spans registered through
 * addSpan merge the label cells, and the same list later tells rangeUnder how far a label reaches
 * and guides scaleColumnWidths. A mouse press records Ctrl first, then the base class changes the
 * selection, which leads into onSelectionChanged to widen it and announce the result.
 */
#include "analysis/analysisheaderwidget.h"

#include "analysis/columncontentwidth.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

AnalysisHeaderWidget::AnalysisHeaderWidget(int headerKind, QWidget *parent)
    : QTableWidget(parent)
    , headerKind(headerKind)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setVerticalStretch(255);
    setSizePolicy(policy);
    horizontalHeader()->setMaximumSectionSize(800);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTableWidget::itemSelectionChanged, this,
            &AnalysisHeaderWidget::onSelectionChanged);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &AnalysisHeaderWidget::onCustomContextMenu);
    copyAction = new QAction(tr("Copy"), this);
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &AnalysisHeaderWidget::onCopy);
}

void AnalysisHeaderWidget::addSpan(int row, int column, int count)
{
    // Kept beside Qt's own span table because rangeUnder and the width scaling read this list.
    spans.append({ row, column, count });
    if (headerKind == RowHeader)
        setSpan(row, column, count, 1);
    else
        setSpan(row, column, 1, count);
}

void AnalysisHeaderWidget::scaleColumnWidths(float factor)
{
    // Applies pending style settings first, so that the option carries the final font.
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    ColumnContentWidth::scaleColumns(*this, option, factor, spans);
}

void AnalysisHeaderWidget::onCopy()
{
    Q_EMIT copySignal();
}

void AnalysisHeaderWidget::onCustomContextMenu(const QPoint &position)
{
    auto *menu = new QMenu(this);
    menu->addAction(copyAction);
    // Blocks until the menu closes. Deleting the menu afterwards leaves copyAction alive, as it
    // belongs to this widget.
    menu->exec(viewport()->mapToGlobal(position));
    delete menu;
}

// With a column header of 3 rows and a span at row 0, column 2, count 3, the label gives rows 1 to
// 2 and columns 2 to 4. On the last row the range starts below the table, so its row count is 0.
QTableWidgetSelectionRange AnalysisHeaderWidget::rangeUnder(int row, int column) const
{
    if (headerKind == ColumnHeader) {
        int first = column;
        int last = column;
        for (const HeaderSpan &span : spans) {
            if (span.row == row && span.column <= column && column < span.column + span.count) {
                first = span.column;
                last = span.column + span.count - 1;
                break;
            }
        }
        return QTableWidgetSelectionRange(row + 1, first, rowCount() - 1, last);
    }
    int first = row;
    int last = row;
    for (const HeaderSpan &span : spans) {
        if (span.column == column && span.row <= row && row < span.row + span.count) {
            first = span.row;
            last = span.row + span.count - 1;
            break;
        }
    }
    return QTableWidgetSelectionRange(first, column + 1, last, columnCount() - 1);
}

void AnalysisHeaderWidget::onSelectionChanged()
{
    // Without the block, setRangeSelected would emit itemSelectionChanged and enter this slot
    // again.
    const bool wasBlocked = blockSignals(true);
    // Re-read at every step: the labels this walk selects have levels of their own below them.
    for (int i = 0; i < selectedItems().size(); ++i) {
        const QTableWidgetItem *item = selectedItems().at(i);
        const QTableWidgetSelectionRange range = rangeUnder(item->row(), item->column());
        if (range.rowCount() > 0 && range.columnCount() > 0)
            setRangeSelected(range, true);
    }
    blockSignals(wasBlocked);
    Q_EMIT selectionChangedSignal(selectedRanges(), !ctrlPressed);
}

void AnalysisHeaderWidget::mousePressEvent(QMouseEvent *event)
{
    // Set before the base handler, whose selection change already reads it. The comparison is
    // exact, so Ctrl+Shift counts as a replacing click.
    ctrlPressed = event->modifiers() == Qt::ControlModifier;
    QTableWidget::mousePressEvent(event);
}

void AnalysisHeaderWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
    ctrlPressed = false;
}

void AnalysisHeaderWidget::wheelEvent(QWheelEvent *event)
{
    // Left unaccepted so that the parent gets the wheel and the strip doesn't scroll by itself.
    event->ignore();
}
