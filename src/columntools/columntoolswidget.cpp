/*
 * Runs the life of a popup for one table column, from reading its numbers and distinct values to
 * keeping or undoing its filters and sorts on closing. The constructor scans a shorter column
 * whole; a long one gets a provisional range from a sample, and a worker thread later hands the
 * full result to onHistogramComputed. Request ids let a late result be told from the current one,
 * and stopHistogramWorker ends the thread before the table storage it reads goes away. Every way
 * out leads to closeEvent, which refuses while a filter or sort runs and otherwise uses the
 * cancelled flag to choose between pushing the held commands and reverting them.
 */
#include "columntools/columntoolswidget.h"

#include "columntools/columntoolshistogramworker.h"
#include "columntools/columntoolshost.h"
#include "columntools/columntoolsvaluelist.h"
#include "columntools/numericcolumnscan.h"
#include "core/threadhandoff.h"
#include "core/utilities_ordering.h"
#include "core/utilities_references.h"
#include "table/document/filterevaluation.h"
#include "table/document/tabledata.h"
#include "table/model/tablemodel.h"
#include "table/undo/applyfilterscommand.h"
#include "table/undo/sortcommand.h"
#include "table/view/headerview.h"
#include "table/view/tableview.h"
#include "ui/searchedit.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A column at least this long is read whole only by the background histogram.
constexpr int sampledRowCount = 200000;
// Passed to scanNumericColumn as its row limit for a column that counts as sampled; shorter
// columns are scanned with no limit.
constexpr int sampleRowLimit = 100000;

} // namespace

// The order of steps matters. The numbers are read before buildLayout because the histogram page
// copies the data and view ranges while it is made. The value list can be filled only once its
// widget exists, and sized only once it is filled. The page height comes last, since it follows
// from the list's fixed height.
ColumnToolsWidget::ColumnToolsWidget(ColumnToolsHost *host, TableView *view, int column,
                                     bool quickFilterMode, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , host(host)
    , hostObject(dynamic_cast<QObject *>(host))
    , tableView(view)
    , column(column)
    , quickFilterMode(quickFilterMode ? 1 : 0)
{
    setObjectName(QStringLiteral("columnToolsWidget"));
    setFocusPolicy(Qt::StrongFocus);
    ColumnToolsHistogramWorker::registerMetaTypes();
    applyTimer = new QTimer(this);
    applyTimer->setSingleShot(true);
    connect(applyTimer, &QTimer::timeout, this, &ColumnToolsWidget::applyRangeFilter);

    if (view) {
        // The worker reads the table's storage from its thread; it must have stopped before
        // the view deletes its model, which happens before the view's destroyed() is sent.
        connect(view, &TableView::tableViewDestroyedSignal, this,
                &ColumnToolsWidget::stopHistogramWorker, Qt::DirectConnection);
        connect(view, &QObject::destroyed, this, &ColumnToolsWidget::stopHistogramWorker,
                Qt::DirectConnection);
    }
    if (TableModel *m = model()) {
        connect(m, &QObject::destroyed, this, &ColumnToolsWidget::stopHistogramWorker,
                Qt::DirectConnection);
        // The view and header are addressed with column, the scans and the worker with dataColumn.
        // If this comes out negative, the column is treated as not numeric and no histogram is
        // requested.
        dataColumn = m->tableData.getRawColIndex(column);
        // Taken before the popup applies anything, so these hold the state the table had when it
        // opened.
        initialFilters = m->getFilters();
        initialFilteredRows = m->filteredOutRows();
        initialFilteredCols = m->filteredOutCols();
    }
    if (model() && dataColumn >= 0)
        readColumnNumbers();
    else
        resetNumericState();

    buildLayout();
    populateValueList();
    sizeValueList();
    if (pages && pages->widget(0))
        pages->setFixedHeight(pages->widget(0)->sizeHint().height());
    // Started from the event loop, after construction is complete. A sample without numbers has
    // already cleared sampled through resetNumericState, so such a column makes no request.
    if (sampled)
        QTimer::singleShot(0, this, &ColumnToolsWidget::startHistogramRequest);
}

ColumnToolsWidget::~ColumnToolsWidget()
{
    // The thread must have ended before the members it reports to are gone.
    stopHistogramWorker();
    // The popup owns the commands it still holds at this point.
    delete filterCommand;
    filterCommand = nullptr;
    delete sortCommand;
    sortCommand = nullptr;
    if (undoGroupOpen)
        finishUndoGroup(false);
}

TableView *ColumnToolsWidget::table() const
{
    return tableView;
}

TableModel *ColumnToolsWidget::model() const
{
    // Null once the view is gone, because tableView is a guarded pointer; callers check the result
    // before each use.
    return tableView ? tableView->tableModel() : nullptr;
}

// Needs a model and a dataColumn of at least 0, which the constructor checks. Leaves the numeric
// fields either filled from the scan or reset, never half set.
void ColumnToolsWidget::readColumnNumbers()
{
    const TableModel *m = model();
    // Header rows do not count towards the limit: 200,003 rows with a header bound of 3 give
    // 200,000 and are sampled, while one row fewer is scanned whole.
    const int rows = std::max(m->getDataRowCount() - m->headerRowBound(), 0);
    sampled = rows >= sampledRowCount;
    NumericColumnScan scan = sampled ? scanNumericColumn(m, dataColumn, sampleRowLimit, false)
                                     : scanNumericColumn(m, dataColumn, std::nullopt, true);
    if (!scan.hasNumbers) {
        resetNumericState();
        return;
    }
    isNumeric = true;
    numericValues = std::move(scan.values);
    dataMin = scan.minValue;
    dataMax = scan.maxValue;
    histogramPending = sampled;
    std::tie(viewMin, viewMax) = ColumnToolsHistogramWorker::padRange(dataMin, dataMax);
    // The whole data range with both ends open stands for no restriction. restoreRangeFromFilter
    // has to run after these lines, or they would overwrite what it sets.
    rangeLow = dataMin;
    rangeHigh = dataMax;
    noLowBound = true;
    noHighBound = true;
    restoreRangeFromFilter();
}

// Also clears sampled and histogramPending, so no worker is started and no result is awaited. The
// placeholder view of 0 to 1 is not empty, which keeps the slider conversions out of their branch
// for a view without width.
void ColumnToolsWidget::resetNumericState()
{
    isNumeric = false;
    histogramPending = false;
    sampled = false;
    numericValues.clear();
    noLowBound = true;
    noHighBound = true;
    dataMin = 0;
    dataMax = 0;
    viewMin = 0;
    viewMax = 1.0;
    rangeLow = 0;
    rangeHigh = 1.0;
}

void ColumnToolsWidget::populateValueList()
{
    if (!tableView || !model() || column < 0 || !valueList)
        return;
    // Also sets valuesPartial, which decides whether the note about missing values is shown.
    values = tableView->getColumnValues(column, true, &valuesPartial);
    if (partialValuesNote)
        partialValuesNote->setVisible(valuesPartial);
    std::sort(values.begin(), values.end(), [](const QString &a, const QString &b) {
        return Utilities::valueLessThan(a, b, false);
    });
    const FilterData filter = tableView->getFilterForLocation(Range(column, RangeType::Column, 1));
    const bool active = filter.enabled && filter.location.isValid();
    // The blocker silences the list's Qt signals; the flag marks the same span for code that is
    // reached in another way, such as the list's callbacks.
    const QSignalBlocker quiet(valueList);
    suppressValueListChanges = true;
    valueList->clear();
    for (const QString &value : std::as_const(values)) {
        // Made whole before it joins the list: each change to a listed item is a change the
        // view takes in, three per item over thousands of values.
        auto *item = new QListWidgetItem(value.isEmpty() ? tr("(empty)") : value);
        // The raw value is kept beside the text because an empty value is shown as a placeholder.
        // Code that needs the value must read this role, or an empty cell and one holding the
        // placeholder text would look the same.
        item->setData(Qt::UserRole, value);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // With no active filter every value starts checked. With a filter that accepts only "a",
        // "a" starts checked and "b" unchecked.
        item->setCheckState(!active || FilterEvaluation::filterAcceptsText(filter, value)
                                ? Qt::Checked
                                : Qt::Unchecked);
        valueList->addItem(item);
    }
    suppressValueListChanges = false;
    for (QPushButton *button : { selectAllButton, deselectAllButton, invertButton }) {
        if (button)
            button->setEnabled(valueList->count() > 0);
    }
}

// Gives the list a fixed height based on its tallest measured row, so it must run after
// populateValueList.
void ColumnToolsWidget::sizeValueList()
{
    if (!valueList)
        return;
    int rowHeight = valueList->fontMetrics().lineSpacing() + 10;
    const int count = valueList->count();
    // Every one-line value in plain ASCII is as high as the first; a value with line breaks,
    // or with characters another font may draw taller, is measured.
    const auto mayBeTaller = [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(),
                           [](QChar c) { return c.unicode() >= 0x80 || c == QLatin1Char('\n'); });
    };
    for (int row = 0; row < count; ++row) {
        // Measuring is limited to the rows that can differ, since a list may hold thousands of
        // values.
        if (row == 0 || mayBeTaller(valueList->item(row)->text()))
            rowHeight = std::max(rowHeight, valueList->sizeHintForRow(row));
    }
    const int rowsAtMost = quickFilterMode ? 11 : 9;
    // An empty list still gets the height of one row. With 30 values in quick filter mode, rows 20
    // pixels high and a frame of 1, the height is 11 * 20 + 2 + 6 = 228.
    const int rowsShown = std::clamp(count, 1, rowsAtMost);
    valueList->setFixedHeight(rowsShown * rowHeight + 2 * valueList->frameWidth() + 6);
    valueList->setVerticalScrollBarPolicy(count <= rowsAtMost ? Qt::ScrollBarAlwaysOff
                                                              : Qt::ScrollBarAsNeeded);
}

// The number shown is the storage index moved by the model's first column index: index 2 with a
// first index of 1 and the header "Price" gives "Column 3: Price". A header of spaces alone counts
// as empty.
QString ColumnToolsWidget::columnTitle() const
{
    const TableModel *m = model();
    if (!m || column < 0)
        return tr("Column");
    const QString label = m->columnLetters
        ? Utilities::columnNumberToLetters(dataColumn)
        : QStringLiteral("%L1").arg(dataColumn + m->firstColumnIndex());
    const QString header = m->getColumnName(column).trimmed();
    return header.isEmpty() ? tr("Column %1").arg(label) : tr("Column %1: %2").arg(label, header);
}

// Does nothing for a column that is not numeric.
void ColumnToolsWidget::showPage(int page)
{
    if (!isNumeric || !pages)
        return;
    pages->setCurrentIndex(page);
    // Both pages take the height of the values page, so the popup does not change size when the
    // user switches.
    if (QWidget *first = pages->widget(0))
        pages->setFixedHeight(first->sizeHint().height());
    // The checked one first: an exclusive group keeps its checked button from unchecking.
    QAbstractButton *on = page == 0 ? valuesListButton : histogramButton;
    QAbstractButton *off = page == 0 ? histogramButton : valuesListButton;
    for (QAbstractButton *button : { on, off }) {
        const bool checked = button == on;
        if (button && button->isChecked() != checked) {
            const QSignalBlocker quiet(button);
            button->setChecked(checked);
        }
    }
    if (page == 1 || !searchEdit) {
        setFocus(Qt::PopupFocusReason);
        return;
    }
    focusSearchEdit();
    // Asks for the focus once more when control is back in the event loop, after events already
    // under way have been handled.
    if (quickFilterMode)
        QTimer::singleShot(0, this, &ColumnToolsWidget::focusSearchEdit);
}

void ColumnToolsWidget::focusSearchEdit()
{
    if (searchEdit && searchEdit->isVisibleTo(this))
        searchEdit->setFocus(Qt::PopupFocusReason);
}

QPoint ColumnToolsWidget::popupPosition() const
{
    QSize size = sizeHint();
    size.setWidth(std::max(size.width(), 270));
    QPoint point = tableView ? tableView->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    HeaderView *header = tableView ? tableView->horizontalHeaderView() : nullptr;
    if (header && header->viewport() && column >= 0) {
        const int x = header->sectionViewportPosition(column);
        const int w = header->sectionSize(column);
        const int roomRight = std::max(header->viewport()->width() - (x + w), 0);
        // The popup goes left of the column only if it does not fit on the right and the left has
        // more room. In a viewport 1000 wide, with a column at 700 that is 100 wide and a popup of
        // 270, the right has 200, so the popup starts at 700 - 270 - 6 = 424.
        const bool left = roomRight < size.width() && roomRight < std::max(x, 0);
        const QPoint local(left ? x - size.width() - 6 : x + w + 6,
                           header->viewport()->height() + 6);
        point = header->viewport()->mapToGlobal(local);
    }
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return point;
    const QRect available = screen->availableGeometry();
    // The last coordinate is inclusive, hence the + 1. A popup 300 wide asked for at 1800 on a
    // screen from 0 to 1919 is moved to 1620. One that is as large as the screen or larger starts
    // at the first edge.
    const auto keepInside = [](int at, int extent, int first, int last) {
        if (extent < last - first + 1)
            return std::max(std::min(at, last - extent + 1), first);
        return first;
    };
    return { keepInside(point.x(), size.width(), available.left(), available.right()),
             keepInside(point.y(), size.height(), available.top(), available.bottom()) };
}

void ColumnToolsWidget::showPopup()
{
    if (tableView) {
        // Scrolling and the events it causes must be done before popupPosition reads the header
        // section's place. User input is held back so that no click or key acts on the table in
        // between.
        tableView->scrollToCol(column, true, true);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    adjustSize();
    move(popupPosition());
    show();
    raise();
    activateWindow();
    if (searchEdit && searchEdit->isVisibleTo(this)) {
        searchEdit->setFocus(Qt::PopupFocusReason);
        if (quickFilterMode)
            QTimer::singleShot(0, this, &ColumnToolsWidget::focusSearchEdit);
    } else {
        setFocus(Qt::PopupFocusReason);
    }
}

void ColumnToolsWidget::runMainWindowCommand(bool (ColumnToolsHost::*slot)(const QString &))
{
    if (!hostObject || !tableView)
        return;
    // Closing can apply a waiting filter, so the host and the view are checked again afterwards
    // through these local guards.
    const QPointer<QObject> guardedHost = hostObject;
    const QPointer<TableView> guardedView = tableView;
    if (column >= 0) {
        // The column is selected while the popup is still open; the command itself is given only
        // the file path.
        tableView->selectCol(column);
        tableView->scrollToCol(column, true, true);
    }
    closeAsOk();
    if (guardedHost && guardedView) {
        const TableModel *m = guardedView->tableModel();
        (host->*slot)(m ? m->filePath() : QString());
    }
}

// Keeps the changes. closeEvent would refuse while a command runs, so the wish to close is only
// recorded then.
void ColumnToolsWidget::closeAsOk()
{
    cancelled = false;
    if (applyingFilter || sorting)
        closeRequested = true;
    else
        close();
}

void ColumnToolsWidget::onCancel()
{
    // Set before close(), because closeEvent reads it to choose reverting over pushing. The timer
    // and the waiting filters are dropped first, so that nothing new starts after the cancel.
    cancelled = true;
    applyTimer->stop();
    pendingApply = false;
    pendingFilters.clear();
    if (!applyingFilter && !sorting) {
        close();
        return;
    }
    closeRequested = true;
    cancelRunningFilter(true);
}

void ColumnToolsWidget::keyPressEvent(QKeyEvent *event)
{
    // Escape counts as OK here, not as a cancel: what was applied stays.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        closeAsOk();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ColumnToolsWidget::mousePressEvent(QMouseEvent *event)
{
    // The press that closes the popup must not open it again on the column's tools button.
    if (!rect().contains(event->position().toPoint()))
        HeaderView::recordColumnToolsDismissClick(event->globalPosition().toPoint(), column);
    QWidget::mousePressEvent(event);
}

void ColumnToolsWidget::closeEvent(QCloseEvent *event)
{
    // The popup must outlive a running command, so the event is refused. A cancelled popup also
    // asks the running filter to stop.
    if (applyingFilter || sorting) {
        if (cancelled) {
            closeRequested = true;
            cancelRunningFilter(true);
        }
        event->ignore();
        return;
    }
    // A result already queued for this popup now carries an outdated id, and onHistogramComputed
    // drops it. Clearing sampled below likewise stops a start still waiting in the event loop.
    ++histogramRequestId;
    histogramPending = false;
    sampled = false;
    stopHistogramWorker();
    if (cancelled) {
        applyTimer->stop();
        pendingApply = false;
        pendingFilters.clear();
        revertPendingCommands();
    } else {
        // Hidden first, so that the popup does not stay on the screen while the last filter is
        // applied.
        hide();
        // A range change made just before closing is applied, not lost.
        if (applyTimer->isActive()) {
            applyTimer->stop();
            applyRangeFilter();
        } else if (pendingApply && !applyingFilter) {
            // Moved out and cleared before the call, so that applyFilters begins with nothing
            // pending.
            std::vector<FilterData> filters = std::move(pendingFilters);
            pendingFilters.clear();
            pendingApply = false;
            applyFilters(std::move(filters));
        }
        if (filterCommand || sortCommand) {
            // A filter and a sort made in one popup go into a single undo group.
            if (!undoGroupOpen && tableView && tableView->undoHistory()) {
                tableView->beginUndoGroup(tr("Column Tools"));
                undoGroupOpen = true;
            }
            // With both held, the filter is pushed first unless lastCommand is 1, which puts it
            // last. The other branch also serves when only one is held, so one of the push methods
            // is then called with its pointer null.
            if (filterCommand && sortCommand && lastCommand != 1) {
                pushFilterCommand();
                pushSortCommand();
            } else {
                pushSortCommand();
                pushFilterCommand();
            }
            lastCommand = 0;
        }
    }
    finishUndoGroup(cancelled);
    QWidget::closeEvent(event);
    // Deletion waits for the event loop because callers are still inside this object:
    // runMainWindowCommand reads host after close() returns.
    deleteLater();
}

void ColumnToolsWidget::startHistogramRequest()
{
    // histogramThread doubles as the running mark, so a second request cannot start a second
    // thread.
    if (!sampled || histogramThread || !tableView || !model() || dataColumn < 0)
        return;
    // Each request gets its own flag and mutex, shared with the worker, so cancelling one run
    // cannot touch a later one and neither side can free them under the other.
    histogramCancel = std::make_shared<bool>(false);
    histogramMutex = std::make_shared<QMutex>();
    auto *thread = new QThread;
    auto *worker = new ColumnToolsHistogramWorker(histogramCancel, histogramMutex);
    worker->moveToThread(thread);
    histogramThread = thread;
    histogramWorker = worker;
    const int id = ++histogramRequestId;

    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Runs in the popup's thread. The comparisons keep a late finish from clearing the pointers of
    // a newer run.
    connect(thread, &QThread::finished, this, [this, thread, worker] {
        if (histogramThread == thread)
            histogramThread = nullptr;
        if (histogramWorker == worker)
            histogramWorker = nullptr;
    });
    // Direct, so that the thread ends even while this thread waits for it.
    connect(worker, &ColumnToolsHistogramWorker::histogramComputed, thread, &QThread::quit,
            Qt::DirectConnection);
    ThreadHandoff::connectQueued(worker, &ColumnToolsHistogramWorker::histogramComputed, this,
                                 &ColumnToolsWidget::onHistogramComputed);
    thread->start(QThread::InheritPriority);

    // The range and id are copied, so the worker reads no field of the popup from its thread. The
    // model is still shared by pointer, which is why stopHistogramWorker must come before its end.
    ColumnToolsHistogramRequest request;
    request.model = model();
    request.dataColumn = dataColumn;
    request.requestId = id;
    request.rangeLow = rangeLow;
    request.rangeHigh = rangeHigh;
    request.noLowBound = noLowBound;
    request.noHighBound = noHighBound;
    ThreadHandoff::post(worker, [worker, request] { worker->computeHistogram(request); });
}

// Takes over from the sampled state. histogramPending is cleared before either page method runs,
// since syncRangeControls would otherwise leave the controls disabled.
void ColumnToolsWidget::onHistogramComputed(bool completed, ColumnToolsHistogramResult result)
{
    if (result.requestId != histogramRequestId)
        return;
    histogramPending = false;
    sampled = false;
    if (completed && result.isNumeric) {
        isNumeric = true;
        numericValues.clear();
        dataMin = result.dataMin;
        dataMax = result.dataMax;
        viewMin = result.viewMin;
        viewMax = result.viewMax;
        // Replaces the sample's range. The slider and the bound controls are disabled while the
        // result is pending, so no choice made with them is lost.
        rangeLow = dataMin;
        rangeHigh = dataMax;
        noLowBound = true;
        noHighBound = true;
        restoreRangeFromFilter();
        // The move comes after the last read of the result's fields.
        histogramResult = std::move(result);
        showFullColumnHistogram();
        return;
    }
    // A run that did not complete but reports a numeric column keeps the range found by the
    // sample.
    if (!result.isNumeric)
        resetNumericState();
    showNoFullColumnHistogram();
}

// Blocks until the thread has ended, which is what lets the table be deleted right after it. It
// can be called repeatedly: later calls find no thread and only set the flag again.
void ColumnToolsWidget::stopHistogramWorker()
{
    if (histogramCancel && histogramMutex) {
        // The flag is a plain bool read from another thread, so it is written only under the
        // mutex. The lock ends with this block, before the wait, as the worker may need the mutex
        // to see the flag.
        const QMutexLocker lock(histogramMutex.get());
        *histogramCancel = true;
    }
    if (histogramThread) {
        histogramThread->quit();
        histogramThread->wait();
        histogramThread = nullptr;
        histogramWorker = nullptr;
    }
}
