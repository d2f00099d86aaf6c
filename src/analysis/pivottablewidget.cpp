/*
 * Runs a pivot tab: the configuration comes from the controls, the statistics are computed on a
 * worker thread, and the result is shown as a grid of blocks in a scroll area. A refresh passes
 * from startRefresh() by a queued signal to the worker, returns through
 * onComputePivotTableDataFinished(), and ends in showTables(), which builds, places and reveals
 * the blocks. When only measures or options change, the computing step is skipped and the kept
 * statistics are drawn again. A cancel flag under a mutex is shared with the worker and the table
 * model. A change that arrives during a run doesn't start a second one: it cancels the run and
 * leaves a restart pending, which the timer picks up from the event loop. Building blocks lets
 * events run, so the tab may be destroyed in the middle of its own methods, and they check for
 * that.
 */
#include "analysis/pivottablewidget.h"

#include "analysis/pivottable.h"
#include "analysis/pivottablecontrolswidget.h"
#include "analysis/pivottablewidgetworker.h"
#include "core/threadhandoff.h"
#include "core/utilities_fonts.h"
#include "core/utilities_numbers.h"
#include "table/model/tablemodel.h"
#include "ui/progressdialog.h"
#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int blockGap = 20;
constexpr int leftMargin = 10;

} // namespace

// The worker and the model get the same flag and mutex as shared pointers, so both stay valid for
// a job that outlasts the tab.
PivotTableWidget::PivotTableWidget(TableModel *model, const Settings &settings, QWidget *parent)
    : QWidget(parent)
    , model(model)
    , cancelMutex(std::make_shared<QMutex>())
    , cancelFlag(std::make_shared<bool>(false))
    , settings(settings)
{
    setAttribute(Qt::WA_StyledBackground);
    // Queued signals copy their arguments between threads, which Qt can do only for registered
    // types, so this comes before the connections below.
    PivotRecords::registerMetaTypes();
    qRegisterMetaType<TableModel *>("TableModel*");

    controls = new PivotTableControlsWidget(model, this);
    // The English form has a fixed size. In other languages the form may grow with its texts but
    // keeps at least the same width: a size hint of 1300 gives a minimum of 1300, a hint of 900
    // gives 1120.
    if (isEnglishUiLanguage()) {
        controls->setFixedSize(1120, 125);
    } else {
        controls->setMinimumWidth(std::max(1120, controls->sizeHint().width()));
        controls->setFixedHeight(125);
        controls->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The container keeps the size that gridGeometry() works out, and the scroll bars appear when
    // it exceeds the viewport.
    scrollArea->setWidgetResizable(false);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(controls);
    layout->addWidget(scrollArea, 1);

    refreshTimer.setSingleShot(true);
    if (model)
        model->setCancelFlag(cancelFlag, cancelMutex);

    // Neither the thread nor the worker has a parent. The thread must be able to outlive the tab
    // (see releaseRunningWorker()), and Qt refuses to move an object with a parent to another
    // thread.
    thread = new QThread;
    worker = new PivotTableWidgetWorker(cancelFlag, cancelMutex);
    worker->moveToThread(thread);
    // The worker is deleted when its thread finishes. This connection doesn't involve the tab, so
    // it still works after the tab has let go of a running thread.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, &PivotTableWidget::onProgressUpdateComplete,
            Qt::QueuedConnection);
    ThreadHandoff::connectQueued(this, &PivotTableWidget::computePivotTableDataSignal, worker,
                                 &PivotTableWidgetWorker::computePivotTableData);
    // With this widget as the receiver the lambda runs in the widget's thread, so the results are
    // taken over and the blocks are built there, not in the worker.
    ThreadHandoff::connectQueued(worker, &PivotTableWidgetWorker::finishedSignal, this,
                                 [this](bool completed, TableModel *relevant, TableModel *headerSet,
                                        const PivotTableStatsMap &map,
                                        const PivotTableTotals &newTotals,
                                        const PivotTableConfig &newConfig) {
                                     ThreadHandoff::receive();
                                     onComputePivotTableDataFinished(completed, relevant, headerSet,
                                                                     map, newTotals, newConfig);
                                 });
    ThreadHandoff::connectQueued(worker, &Worker::updateProgressSignal, this, [this](float p) {
        ThreadHandoff::receive();
        updateProgress(p);
    });
    ThreadHandoff::publishAtEnd(*thread);
    thread->start(QThread::InheritPriority);

    updateSettings(settings);
    connect(controls, &PivotTableControlsWidget::configChangedSignal, this,
            &PivotTableWidget::onControlsChanged);
    connect(controls, &PivotTableControlsWidget::itemEnabledChangedSignal, this,
            &PivotTableWidget::onControlsChanged);
    connect(controls, &PivotTableControlsWidget::itemDeletedSignal, this,
            &PivotTableWidget::onControlsChanged);
    connect(controls, &PivotTableControlsWidget::colsChangedSignal, this,
            &PivotTableWidget::onControlsChanged);
    connect(controls, &PivotTableControlsWidget::addSelectedColsSignal, this,
            &PivotTableWidget::onAddButtonClicked);
    connect(controls, &PivotTableControlsWidget::refreshSignal, this,
            &PivotTableWidget::onRefreshButtonClicked);
    connect(controls, &PivotTableControlsWidget::clearSignal, this,
            &PivotTableWidget::onClearButtonClicked);
    connect(controls, &PivotTableControlsWidget::thousandsSeparatorsToggledSignal, this,
            &PivotTableWidget::thousandsSeparatorsToggledSignal);
    connect(controls, &PivotTableControlsWidget::grandTotalToggledSignal, this,
            &PivotTableWidget::grandTotalToggledSignal);
    connect(&refreshTimer, &QTimer::timeout, this, &PivotTableWidget::refreshBasedOnControls);
    updateMessage(false);
}

// Three cases: while blocks are being built, what they read is handed to the running
// buildTables(); while the worker computes, the thread is released to finish by itself; otherwise
// the thread is stopped and deleted here.
PivotTableWidget::~PivotTableWidget()
{
    closeProgressDialog();
    refreshTimer.stop();
    // The flag the model's jobs read as well as the worker: whatever runs for this tab stops
    // at its next check.
    setSharedFlag(true);
    // The other owner of leftovers is a local variable of the buildTables() call further down the
    // stack, so the models and the container live until that call returns.
    if (building && leftovers) {
        leftovers->subsetModel = std::move(subsetModel);
        leftovers->headerSetModel = std::move(headerSetModel);
        if (container) {
            // The container has to leave the scroll area and lose its parent, or it would be
            // destroyed with this widget while a block in it is still building.
            if (scrollArea->widget() == container)
                scrollArea->takeWidget();
            container->setParent(nullptr);
            leftovers->container.reset(container);
        }
    }
    if (computing) {
        releaseRunningWorker();
        return;
    }
    // A QThread must not be destroyed while it runs, so the delete comes after wait().
    thread->quit();
    thread->wait();
    ThreadHandoff::receive();
    delete thread;
    // The table keeps this flag for its own jobs: nothing of this tab runs any more, so no
    // later job of the table may start out cancelled.
    if (!building)
        setSharedFlag(false);
}

// Lets the thread end without the tab. Only connections to this widget are cut. The final signal
// is then received by the thread object itself, which frees the two result models no one will take
// over and quits; finishing deletes first the need for the worker, then the thread object.
void PivotTableWidget::releaseRunningWorker()
{
    // Waiting here could wait for ever: the worker may itself be waiting for a model job
    // that needs this thread's event loop, or for a job whose local loop is below this
    // destructor on the stack.
    disconnect(worker, nullptr, this, nullptr);
    disconnect(thread, nullptr, this, nullptr);
    QThread *orphan = thread;
    // The receiver is the QThread object, which lives in the thread that created it and not in the
    // one it runs, so the models are deleted on the tab's side.
    ThreadHandoff::connectQueued(worker, &PivotTableWidgetWorker::finishedSignal, orphan,
                                 [orphan](bool, TableModel *relevant, TableModel *headerSet,
                                          const PivotTableStatsMap &, const PivotTableTotals &,
                                          const PivotTableConfig &) {
                                     ThreadHandoff::receive();
                                     delete relevant;
                                     delete headerSet;
                                     orphan->quit();
                                 });
    connect(orphan, &QThread::finished, orphan, &QObject::deleteLater);
}

TableModel *PivotTableWidget::tableModel() const
{
    return model;
}

ToggleButton *PivotTableWidget::thousandsSeparatorsToggle() const
{
    return controls->thousandsSeparatorsSwitch();
}

ToggleButton *PivotTableWidget::grandTotalToggle() const
{
    return controls->grandTotalSwitch();
}

// Passing the member itself is allowed: it skips the assignment and just hands the settings on to
// the controls and the blocks.
void PivotTableWidget::updateSettings(const Settings &newSettings)
{
    if (&newSettings != &settings)
        settings = newSettings;
    controls->setSettings(settings);
    for (const std::vector<PivotTable *> &row : grid) {
        for (PivotTable *block : row)
            block->setSettings(settings);
    }
}

bool PivotTableWidget::isSharedFlagSet() const
{
    QMutexLocker locker(cancelMutex.get());
    return *cancelFlag;
}

// The worker thread and the model's jobs read the flag too, so it is touched only under the mutex.
void PivotTableWidget::setSharedFlag(bool on)
{
    QMutexLocker locker(cancelMutex.get());
    *cancelFlag = on;
}

// Only asks for a stop. The running work ends at its next check of the flag, and the finishing
// code then cleans up. The member cancelled stays set until resetCancel(), even after showTables()
// has lowered the shared flag.
void PivotTableWidget::cancelComputation()
{
    cancelled = true;
    setSharedFlag(true);
    progressPlan = ProgressPlan();
}

// The run in progress sees the cancel and ends. Its finishing code finds restartPending and starts
// the timer with 0, so the new refresh begins from the event loop and not inside the old run.
void PivotTableWidget::requestRestart()
{
    restartPending = true;
    cancelComputation();
}

// Prepares a new run. The timer must start after closeProgressDialog(), which invalidates it; in
// the other order updateProgress() would never open a dialog.
void PivotTableWidget::resetCancel()
{
    cancelled = false;
    setSharedFlag(false);
    closeProgressDialog();
    dialogTimer.start();
}

void PivotTableWidget::onControlsChanged()
{
    if (isBusy()) {
        requestRestart();
        return;
    }
    // Each change restarts the countdown, so a burst of changes leads to one refresh: three
    // changes 100 ms apart refresh once, 250 ms after the last.
    refreshTimer.start(250);
}

// Reads the controls and picks the cheapest refresh that will do. If the three column lists are as
// before and a result is kept, the blocks are only drawn again; otherwise everything is computed
// anew.
void PivotTableWidget::refreshBasedOnControls()
{
    refreshTimer.stop();
    if (isBusy()) {
        requestRestart();
        return;
    }
    PivotTableConfig next = controls->getConfig();
    // The order within a list counts as well: left columns 2, 5 against 5, 2 are a different
    // configuration and are recomputed.
    const bool sameColumns = subsetModel && next.leftHeaderCols == config.leftHeaderCols
        && next.topHeaderCols == config.topHeaderCols && next.dataCols == config.dataCols;
    // A pending restart means the previous run was cut short, so its data isn't relied on even
    // when the columns match.
    const bool recompute = restartPending || !sameColumns;
    restartPending = false;
    config = std::move(next);
    if (recompute) {
        clearResults(false);
        startRefresh(true);
    } else {
        updateMessage(false);
        startRefresh(false);
    }
}

void PivotTableWidget::onRefreshButtonClicked()
{
    if (isBusy()) {
        requestRestart();
        return;
    }
    clearResults(false);
    startRefresh(true);
}

void PivotTableWidget::onClearButtonClicked()
{
    if (isBusy()) {
        requestRestart();
        return;
    }
    clearResults(true);
}

void PivotTableWidget::onComputeButtonClicked()
{
    startRefresh(true);
}

// Adds the table's selected columns to the lists, in ascending order. A column already in one of
// the three lists is skipped, and if nothing remains the configuration and the result stay
// untouched.
void PivotTableWidget::onAddButtonClicked()
{
    if (!model)
        return;
    PivotTableConfig next = controls->getConfig();
    std::vector<int> selected = model->getSelectedCols(1, false);
    std::sort(selected.begin(), selected.end());
    const auto present = [&next](int column) {
        for (const std::vector<std::int32_t> *list :
             { &next.leftHeaderCols, &next.topHeaderCols, &next.dataCols }) {
            if (std::find(list->begin(), list->end(), column) != list->end())
                return true;
        }
        return false;
    };
    bool added = false;
    for (const int column : selected) {
        if (present(column))
            continue;
        added = true;
        // The flags must equal NumericValue exactly: a column that also carries another value type
        // goes to the left list, not to the data.
        if (model->getColumnValueTypeFlags(column) == int(Utilities::NumericValue))
            next.dataCols.push_back(column);
        else
            next.leftHeaderCols.push_back(column);
    }
    if (!added)
        return;
    next.fillModelCols();
    next.showGrandTotal = controls->isGrandTotalChecked();
    // The controls are updated first because refreshBasedOnControls() reads the configuration back
    // from them. If a run is in progress, the restart finds the added columns there too.
    controls->setConfig(next);
    refreshBasedOnControls();
}

// Builds a configuration from the selection alone, replacing the present one: columns holding only
// numbers become data, the others left headers, the top list stays empty, and the sum is the
// measure.
void PivotTableWidget::pivotSelectedColumns()
{
    ++refreshes;
    if (!model)
        return;
    resetCancel();
    const QMetaObject::Connection forward = connect(model, &TableModel::updateProgressSignal, this,
                                                    &PivotTableWidget::updateProgress);
    progressPlan = ProgressPlan();
    // Checking the columns is a step of its own, up to 15; startRefresh() then appends 80 for the
    // computation.
    progressPlan.stepBoundaries = { 15 };
    progressPlan.nextProgressStep();

    std::vector<int> selected = model->getSelectedCols(1, false);
    std::sort(selected.begin(), selected.end());
    std::vector<std::int32_t> text;
    std::vector<std::int32_t> numbers;
    const QPointer<PivotTableWidget> self(this);
    const QPointer<TableModel> source(model);
    for (std::size_t i = 0; i < selected.size(); ++i) {
        progressPlan.setProgressSubStep(int(i), int(selected.size()));
        const bool allNumbers = model->isColumnAllNumbers(selected[i]);
        // The model's job lets events run: the tab, or its table, may be gone.
        if (!self)
            return;
        if (!source || cancelled || isSharedFlagSet()) {
            disconnect(forward);
            // Ends like a failed computation, with no models to free, so that the dialog, the plan
            // and the message are handled in one place.
            onComputePivotTableDataFinished(false, nullptr, nullptr, {}, {}, config);
            return;
        }
        (allNumbers ? numbers : text).push_back(selected[i]);
    }
    config.clear();
    config.leftHeaderCols = std::move(text);
    config.dataCols = std::move(numbers);
    config.showSum = true;
    config.showGrandTotal = controls->isGrandTotalChecked();
    config.fillModelCols();
    controls->setConfig(config);
    disconnect(forward);
    startRefresh(true);
}

// With computeFirst the worker is asked for new statistics and this returns at once; without it
// the blocks are built here from the kept models and totals.
void PivotTableWidget::startRefresh(bool computeFirst)
{
    if (isBusy()) {
        requestRestart();
        return;
    }
    if (overlay) {
        overlay->hide();
        label->clear();
        compute->hide();
    }
    if (!container)
        container = new QWidget;
    // Shrinks the previous result out of sight until layoutTables() gives the new container its
    // size.
    container->setFixedSize(1, 1);
    if (scrollArea->widget() != container) {
        if (QWidget *old = scrollArea->takeWidget())
            old->deleteLater();
        scrollArea->setWidget(container);
    }
    if (!computeFirst) {
        resetCancel();
        progressPlan.nextProgressStep();
        ++renders;
        showTables();
        return;
    }
    refreshTimer.stop();
    resetCancel();
    // Set before the signal goes out, so that a change arriving before the worker has begun is
    // already treated as a restart.
    computing = true;
    // With no plan yet the computation is the first step, ending at 80. After
    // pivotSelectedColumns() the boundaries become 15, 80. A list that already ends in 80 isn't
    // extended again.
    if (progressPlan.stepBoundaries.empty()) {
        progressPlan.stepBoundaries = { 80 };
        progressPlan.stepIndex = -1;
    } else if (progressPlan.stepBoundaries.back() != 80) {
        progressPlan.stepBoundaries.push_back(80);
    }
    progressPlan.nextProgressStep();
    Q_EMIT computePivotTableDataSignal(model, config);
}

// Takes ownership of both models on every path: they are kept in the members on success and
// deleted otherwise.
void PivotTableWidget::onComputePivotTableDataFinished(bool completed, TableModel *relevantModel,
                                                       TableModel *newHeaderSetModel,
                                                       PivotTableStatsMap map,
                                                       PivotTableTotals newTotals,
                                                       PivotTableConfig newConfig)
{
    computing = false;
    // The worker may have completed just before a cancel arrived, so its own word isn't enough and
    // both flags are checked as well.
    const bool good = completed && !cancelled && !isSharedFlagSet();
    if (!good || restartPending) {
        delete relevantModel;
        delete newHeaderSetModel;
        closeProgressDialog();
        progressPlan = ProgressPlan();
        if (restartPending)
            refreshTimer.start(0);
        else
            updateMessage(true);
        return;
    }
    subsetModel.reset(relevantModel);
    headerSetModel.reset(newHeaderSetModel);
    statsMap = std::move(map);
    totals = std::move(newTotals);
    config = std::move(newConfig);
    progressPlan.nextProgressStep();
    showTables();
}

void PivotTableWidget::onProgressUpdateComplete()
{
    progressPlan = ProgressPlan();
}

// The blocks are children of the container and go with it, so the grid's pointers are dropped in
// the same step.
void PivotTableWidget::discardContainer()
{
    if (container) {
        if (scrollArea->widget() == container)
            scrollArea->takeWidget();
        container->deleteLater();
        container = nullptr;
    }
    grid.clear();
    gridRows = gridColumns = 0;
}

// Builds the blocks, then either lays them out or throws them away if the run was cancelled.
// building stays true throughout, so that the destructor knows a build is on the stack.
void PivotTableWidget::showTables()
{
    building = true;
    refreshTimer.stop();
    const QPointer<PivotTableWidget> self(this);
    buildTables();
    // The tab was destroyed during the build: no member may be touched from here on.
    if (!self)
        return;
    if (cancelled || isSharedFlagSet()) {
        discardContainer();
        closeProgressDialog();
        progressPlan = ProgressPlan();
        // The model reads this flag too, and its later jobs shouldn't begin as cancelled.
        setSharedFlag(false);
        building = false;
        if (restartPending)
            refreshTimer.start(0);
        else
            updateMessage(true);
        return;
    }
    layoutTables();
    updateMessage(false);
    progressPlan = ProgressPlan();
    closeProgressDialog();
    setSharedFlag(false);
    if (container) {
        container->hide();
        container->show();
    }
    scrollArea->viewport()->repaint();
    building = false;
    if (restartPending)
        refreshTimer.start(0);
}

// Drops the models, the statistics and the blocks. With resetConfig the configuration is emptied
// too, except for the grand total option, which is taken from its switch.
void PivotTableWidget::clearResults(bool resetConfig)
{
    if (resetConfig) {
        config.clear();
        config.showGrandTotal = controls->isGrandTotalChecked();
    }
    subsetModel.reset();
    headerSetModel.reset();
    if (QWidget *old = scrollArea->takeWidget())
        old->deleteLater();
    container = nullptr;
    statsMap.clear();
    totals = PivotTableTotals();
    grid.clear();
    gridRows = gridColumns = 0;
    updateMessage(false);
}

// Creates and builds one block per grid cell. It may return early with empty cells in the grid;
// the cancel flags are then set, and showTables() discards the container.
void PivotTableWidget::buildTables()
{
    const std::vector<PivotTableDataType> measures = config.selectedMeasures();
    if (!subsetModel)
        return;
    const std::vector<int> dataPositions(config.dataModelCols.begin(), config.dataModelCols.end());
    const QStringList dataNames = subsetModel->getColumnNames(dataPositions);
    const int dataCount = int(dataPositions.size());
    const int measureCount = int(measures.size());
    if (dataCount == 0 || measureCount == 0) {
        discardContainer();
        return;
    }
    int rows = 1;
    int columns = 1;
    // With both left and top headers there is a row per data column and a column per measure: 2
    // data columns and 3 measures give 6 blocks. With several measures on one side there is a row
    // per data column, and the remaining layouts use a single block.
    switch (config.displayType()) {
    case PivotTableDisplayType::LeftManyMeasures:
    case PivotTableDisplayType::TopManyMeasures:
        rows = dataCount;
        break;
    case PivotTableDisplayType::LeftAndTop:
        rows = dataCount;
        columns = measureCount;
        break;
    case PivotTableDisplayType::NoMeasures:
        discardContainer();
        return;
    default:
        break;
    }

    discardContainer();
    container = new QWidget;
    grid.assign(std::size_t(rows), std::vector<PivotTable *>(std::size_t(columns), nullptr));
    gridRows = rows;
    gridColumns = columns;
    const bool separators = controls->isThousandsSeparatorsChecked();
    const int parts = std::max(1, rows * columns);
    // Shared with the destructor: a tab destroyed while a block builds hands over what the
    // block still reads.
    leftovers = std::make_shared<BuildLeftovers>();
    const std::shared_ptr<BuildLeftovers> handedOver = leftovers;
    const QPointer<PivotTableWidget> self(this);
    for (buildRow = 0; buildRow < rows; ++buildRow) {
        for (buildColumn = 0; buildColumn < columns; ++buildColumn) {
            if (cancelled || isSharedFlagSet())
                return;
            // Counts the cells row by row: in a grid of 2 rows and 3 columns, row 1, column 2 is
            // part 5 of 6.
            progressPlan.setProgressSubStep(buildRow * columns + buildColumn, parts);
            const PivotTableDataType measure
                = config.displayType() == PivotTableDisplayType::LeftAndTop
                ? measures[std::size_t(buildColumn)]
                : measures.front();
            const int dataIndex = config.displayType() == PivotTableDisplayType::LeftOneMeasure
                    || config.displayType() == PivotTableDisplayType::TopOneMeasure
                    || config.displayType() == PivotTableDisplayType::NoHeaders
                ? 0
                : buildRow;
            auto *block = new PivotTable(config, measure, dataNames, dataIndex, separators,
                                         headerSetModel.get(), statsMap, totals, container);
            grid[std::size_t(buildRow)][std::size_t(buildColumn)] = block;
            const QMetaObject::Connection forward = connect(
                block, &PivotTable::updateProgressSignal, this, &PivotTableWidget::updateProgress);
            const bool built = block->build(cancelFlag, cancelMutex);
            // The block let events run: a click may have closed the table or its panel.
            if (!self)
                return;
            disconnect(forward);
            // A build that fails without a cancel is turned into one, so that showTables() has a
            // single condition to check.
            if (!built || cancelled || isSharedFlagSet()) {
                cancelComputation();
                return;
            }
            // A full fraction never opens the dialog, it only moves one that is already showing.
            // Painting it may let events run, hence the second check of self.
            updateProgress(1.0f);
            if (!self)
                return;
        }
    }
    leftovers.reset();
}

// Each row is as high as its highest block and each column as wide as its widest. Widths 100 and
// 50 put the blocks at x = 10 and 130 and give a total of 190, which leaves 10 on either side.
QSize PivotTableWidget::gridGeometry(const std::vector<std::vector<QSize>> &sizes,
                                     std::vector<std::vector<QPoint>> *positions)
{
    const std::size_t rows = sizes.size();
    const std::size_t columns = rows ? sizes.front().size() : 0;
    std::vector<int> heights(rows, 0);
    std::vector<int> widths(columns, 0);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns && c < sizes[r].size(); ++c) {
            heights[r] = std::max(heights[r], sizes[r][c].height());
            widths[c] = std::max(widths[c], sizes[r][c].width());
        }
    }
    int width = 0;
    for (const int w : widths)
        width += w + blockGap;
    // Starts one gap below zero because gaps lie only between rows: heights 40 and 60 give 120.
    // Without rows the sum is -20, which the return raises to 0.
    int height = -blockGap;
    for (const int h : heights)
        height += h + blockGap;
    if (positions) {
        positions->assign(rows, std::vector<QPoint>(columns));
        int y = 0;
        for (std::size_t r = 0; r < rows; ++r) {
            int x = leftMargin;
            for (std::size_t c = 0; c < columns; ++c) {
                (*positions)[r][c] = QPoint(x, y);
                x += widths[c] + blockGap;
            }
            y += heights[r] + blockGap;
        }
    }
    return QSize(width, std::max(0, height));
}

namespace {

// An empty cell yields QSize(), whose sides are -1, so it adds nothing to the maxima in
// gridGeometry(), which start at 0.
std::vector<std::vector<QSize>> blockSizes(const std::vector<std::vector<PivotTable *>> &grid)
{
    std::vector<std::vector<QSize>> sizes;
    for (const std::vector<PivotTable *> &row : grid) {
        std::vector<QSize> line;
        for (const PivotTable *block : row)
            line.push_back(block ? block->size() : QSize());
        sizes.push_back(std::move(line));
    }
    return sizes;
}

} // namespace

void PivotTableWidget::layoutTables()
{
    if (grid.empty() || !container)
        return;
    std::vector<std::vector<QPoint>> positions;
    container->setFixedSize(gridGeometry(blockSizes(grid), &positions));
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            if (grid[r][c])
                grid[r][c]->move(positions[r][c]);
        }
    }
    // The blocks are new and haven't received the settings yet.
    updateSettings(Settings(settings));
    if (scrollArea->widget() != container) {
        // setWidget() would delete the previous widget at once; taking it out first lets its
        // deletion wait for the event loop.
        if (QWidget *old = scrollArea->takeWidget())
            old->deleteLater();
        scrollArea->setWidget(container);
    }
}

void PivotTableWidget::resizeContainer()
{
    if (!grid.empty() && container)
        container->setFixedSize(gridGeometry(blockSizes(grid)));
}

// Blocks are changed in place, without new statistics. During a run this asks for a restart
// instead, since blocks already built took the earlier choice.
void PivotTableWidget::setUseThousandsSeparators(bool on, bool reformat)
{
    controls->setUseThousandsSeparators(on);
    if (isBusy()) {
        requestRestart();
        return;
    }
    for (const std::vector<PivotTable *> &row : grid) {
        for (PivotTable *block : row) {
            block->setUseThousandsSeparators(on);
            if (reformat)
                block->formatNumbers(false);
        }
    }
    if (reformat)
        ++renders;
    layoutTables();
    resizeContainer();
}

void PivotTableWidget::setGrandTotal(bool on, bool redisplay)
{
    controls->setGrandTotal(on);
    if (isBusy()) {
        requestRestart();
        return;
    }
    // The statistics don't depend on a new run here: the option is stored and, if wanted, the
    // blocks are built again from the kept data.
    config.showGrandTotal = on;
    if (redisplay) {
        updateMessage(false);
        startRefresh(false);
    }
}

// Maps a step's fraction from 0 to 1 onto that step's span of the bar: halfway through a span from
// 15 to 80 gives 47.5, shown as 48.
void PivotTableWidget::updateProgress(float fraction)
{
    if (!dialog) {
        // Short runs show no dialog: it opens only after a second, and not for a step that is
        // practically done. An invalid timer means that no run is being timed.
        if (!dialogTimer.isValid() || dialogTimer.elapsed() < 1000 || fraction >= 0.999f)
            return;
        showProgressDialog();
    }
    const double low = progressPlan.spanStart;
    const double high = progressPlan.spanEnd;
    dialog->setValueAndPaint(int(std::lround(low + (high - low) * double(fraction))));
}

void PivotTableWidget::showProgressDialog()
{
    dialog = new ProgressDialog(tr("Computing pivot table..."), tr("Cancel"), 0, 100, false, this);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setValue(0);
    dialog->show();
    dialog->raise();
    connect(dialog, &ProgressDialog::canceled, this, &PivotTableWidget::onProgressUpdateCanceled,
            Qt::UniqueConnection);
}

// The work stops only at its next check, so the dialog stays open with its button disabled until
// the finishing code closes it.
void PivotTableWidget::onProgressUpdateCanceled()
{
    cancelComputation();
    if (dialog) {
        dialog->setCancelButtonText(tr("Cancelling..."));
        if (dialog->cancelButton())
            dialog->cancelButton()->setEnabled(false);
    }
}

void PivotTableWidget::closeProgressDialog()
{
    dialogTimer.invalidate();
    if (dialog) {
        // Disconnected first, so that closing the dialog from code can't be taken for the user's
        // cancel.
        disconnect(dialog, &ProgressDialog::canceled, this,
                   &PivotTableWidget::onProgressUpdateCanceled);
        dialog->close();
        delete dialog;
    }
}

// The overlay is a child of the scroll area but in no layout, so updateMessage() and resizeEvent()
// have to keep its size in step.
void PivotTableWidget::buildMessageOverlay()
{
    overlay = new QWidget(scrollArea);
    label = new QLabel(overlay);
    QFont labelFont = label->font();
    labelFont.setPointSize(14);
    label->setFont(labelFont);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextFormat(Qt::RichText);
    compute = new QPushButton(tr("Compute"), overlay);
    compute->setFlat(true);
    compute->setFixedSize(130, 30);
    QFont buttonFont = compute->font();
    // The size is divided by the screen's scale factor, 12 at 1.5 giving 8, and kept at 1 or more
    // because Qt rejects a point size of 0.
    buttonFont.setPointSize(std::max(1, int(12.0f / Utilities::screenScaleFactor())));
    compute->setFont(buttonFont);
    fitButtonWidthToText(compute);
    compute->setFocusPolicy(Qt::ClickFocus);
    compute->hide();
    connect(compute, &QPushButton::clicked, this, &PivotTableWidget::onComputeButtonClicked);
    auto *layout = new QVBoxLayout(overlay);
    layout->setSpacing(20);
    layout->addStretch();
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addWidget(compute, 0, Qt::AlignHCenter);
    layout->addStretch();
}

// Shows the notice with the Compute button after a halt, a hint on what the configuration lacks,
// or nothing when it has both data columns and measures. If both are missing, the two hints are
// joined in one text.
void PivotTableWidget::updateMessage(bool halted)
{
    // Remembered so that changeEvent() can compose the same message again in a new language.
    messageHalted = halted;
    if (!overlay)
        buildMessageOverlay();
    overlay->resize(scrollArea->size());
    if (halted) {
        label->setText(tr("Pivot table computation was halted."));
        compute->show();
        overlay->show();
        overlay->raise();
        progressPlan = ProgressPlan();
        return;
    }
    compute->hide();
    const bool hasData = !config.dataCols.empty();
    const bool hasMeasures = !config.selectedMeasures().empty();
    if (hasData && hasMeasures) {
        overlay->hide();
        return;
    }
    QString text;
    if (!hasData)
        text = tr("Populate the Data list to see tables.")
            + tr("<br>Use the <b>%1</b> button.").arg(tr("Add Selected Columns"));
    if (!hasMeasures) {
        if (text.isEmpty())
            text = tr("Select at least one of the measures.");
        else
            text += tr("<br>Also, select at least one of the measures.");
    }
    label->setText(text);
    overlay->show();
    overlay->raise();
}

void PivotTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && overlay) {
        compute->setText(tr("Compute"));
        fitButtonWidthToText(compute);
        updateMessage(messageHalted);
    }
    QWidget::changeEvent(event);
}

void PivotTableWidget::resizeEvent(QResizeEvent *event)
{
    if (overlay)
        overlay->resize(scrollArea->size());
    event->accept();
}

// destroyedSignal is sent when the tab is closed, while the object still exists, not from the
// destructor.
void PivotTableWidget::closeEvent(QCloseEvent *event)
{
    Q_EMIT destroyedSignal();
    event->accept();
}

ProgressDialog *PivotTableWidget::progressDialog() const
{
    return dialog;
}
