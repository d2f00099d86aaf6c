/*
 * Compares one column from each of two tables on a worker thread and offers actions on the three
 * resulting lists. Changes of source or option reach requestComparison, which numbers the
 * requests; one comparison runs at a time, and a newer request cancels it and waits for
 * onCompareWorkerFinished to start it. startComparison reads the column texts on the GUI thread
 * and signals them to the worker. The action buttons edit nothing themselves: they emit values of
 * storedResult with a side flag, and stay disabled from a request until its result is shown.
 */
#include "columntools/comparecolumnswindow.h"

#include "columntools/columnpickerwidget.h"
#include "columntools/comparecolumnsworker.h"
#include "columntools/compareresultlistmodel.h"
#include "core/threadhandoff.h"
#include "core/utilities_numbers.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/progressdialog.h"
#include "ui/stylemarks.h"
#include "ui/togglebutton.h"
#include "ui/toolwindowtheme.h"

#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The combined size of both files, 24 MiB, from which a progress dialog is shown. Two files of 12
// MiB reach it, and a file chosen on both sides counts twice.
constexpr qint64 progressDialogBytes = 24 * 1024 * 1024;

// Index into resultLists, resultTables and resultGroups, which makeResultGroup fills at the same
// position.
enum ResultGroup { AOnlyGroup = 0, BothGroup = 1, BOnlyGroup = 2 };

} // namespace

// The theme is read from the settings member because the parameter has been moved from by then;
// members are initialized in declaration order, so settings has to be declared before theme.
CompareColumnsWindow::CompareColumnsWindow(Settings windowSettings, const QString &defaultFolder,
                                           const ExtensionDataVec &extensions,
                                           const QStringList &openTablePaths,
                                           const QStringList &recentFiles,
                                           const QStringList &sideBarFiles,
                                           const QString &activeTablePath, QWidget *parent)
    : QWidget(parent), settings(std::move(windowSettings)), theme(settings.theme())
{
    setWindowTitle(tr("Compare and Reconcile Columns - %1").arg(QStringLiteral("Zelbrix")));
    setWindowFlags(windowFlags() | Qt::Window);
    // Closing destroys the window even while a comparison runs, so the destructor has to stop the
    // worker, and code that turns the event loop has to check that the window still exists.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);

    watcher = new QFileSystemWatcher(this);
    connect(watcher, &QFileSystemWatcher::fileChanged, this,
            &CompareColumnsWindow::onWatchedFileChanged);

    // Passes the member itself, which setTheme detects by address and does not copy onto itself.
    setTheme(theme);
    buildLayout(defaultFolder, extensions, openTablePaths, recentFiles, sideBarFiles,
                activeTablePath);
    // Repeated after buildLayout because the pickers and the other child widgets exist only now;
    // this passes them the settings and applies the theme again.
    setSettings(settings);
    resize(1200, 900);

    auto *shortcut = new QShortcut(QKeySequence(tr("Ctrl+P")), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &CompareColumnsWindow::openLauncherForShortcut);

    // Queued signals store their arguments by registered type, so the types are registered before
    // a request can be sent.
    CompareColumnsWorker::registerMetaTypes();
    qRegisterMetaType<TableModel *>("TableModel*");

    // Shared with the worker, which gets both pointers. The flag is a plain bool, so later writes
    // to it in this class are made with the mutex held.
    cancelFlag = std::make_shared<bool>(false);
    cancelMutex = std::make_shared<QMutex>();
    // Created without a parent, because a QObject that has one cannot be moved to another thread.
    // The destructor therefore deletes it by hand.
    worker = new CompareColumnsWorker(cancelFlag, cancelMutex);
    worker->moveToThread(&workerThread);
    ThreadHandoff::connectQueued(this, &CompareColumnsWindow::runComparisonSignal, worker,
                                 &CompareColumnsWorker::executeComparison);
    ThreadHandoff::connectQueued(worker, &CompareColumnsWorker::updateProgressSignal, this,
                                 &CompareColumnsWindow::onCompareProgress);
    ThreadHandoff::connectQueued(worker, &CompareColumnsWorker::finishedSignal, this,
                                 &CompareColumnsWindow::onCompareWorkerFinished);
    ThreadHandoff::publishAtEnd(workerThread);
    workerThread.start(QThread::InheritPriority);
}

// The order matters: raise the cancel flag, close the dialogs, cut the pickers' signals, end the
// thread, then delete the worker. The flag comes first because the wait for the thread has no time
// limit.
CompareColumnsWindow::~CompareColumnsWindow()
{
    {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = true;
    }
    stopTrackingModelLoad();
    closeLoadProgress();
    closeCompareProgress();
    // The pickers' signals would reach a window half gone.
    pickerA->disconnect(this);
    pickerB->disconnect(this);
    // Takes effect once the worker is back in its event loop, so the wait that follows lasts until
    // a comparison in progress has returned.
    workerThread.quit();
    workerThread.wait();
    ThreadHandoff::receive();
    // Deleted here rather than on its own thread as that ends, so its end is ordered before
    // the window's.
    delete worker;
    worker = nullptr;
}

bool CompareColumnsWindow::event(QEvent *event)
{
    // Queued calls from the worker arrive as events, so this step comes before QWidget::event,
    // which goes on to call the slot.
    ThreadHandoff::receive(event);
    return QWidget::event(event);
}

// Builds the window from top to bottom: sources, options, results, bottom row. Runs once, from the
// constructor. The two calls at its end use the result groups and action buttons, so they have to
// stay behind the code that creates those.
void CompareColumnsWindow::buildLayout(const QString &defaultFolder,
                                       const ExtensionDataVec &extensions,
                                       const QStringList &openTablePaths,
                                       const QStringList &recentFiles,
                                       const QStringList &sideBarFiles,
                                       const QString &activeTablePath)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(scroll, 1);
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(8, 8, 8, 8);
    contentLayout->setSpacing(10);
    scroll->setWidget(content);

    auto *sources = new QHBoxLayout;
    sources->setContentsMargins(0, 0, 0, 0);
    sources->setSpacing(12);
    for (bool sideA : { true, false }) {
        auto *group = new QGroupBox(sideA ? tr("Column A") : tr("Column B"));
        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->setContentsMargins(8, 8, 4, 8);
        auto *side = new ColumnPickerWidget(sideA ? tr("A") : tr("B"), settings, defaultFolder,
                                            extensions, openTablePaths, recentFiles,
                                            sideBarFiles, activeTablePath);
        groupLayout->addWidget(side);
        (sideA ? pickerA : pickerB) = side;
        connect(side, &ColumnPickerWidget::sourceChangedSignal, this,
                &CompareColumnsWindow::onSourceChanged);
        // The signal carries a path but not the side it came from, so the lambda adds the side.
        // The reload connection below does the same.
        connect(side, &ColumnPickerWidget::requestFileOpenSignal, this,
                [this, sideA](const QString &path) { onOpenFileRequested(sideA, path); });
        connect(side, &ColumnPickerWidget::requestFileReloadSignal, this,
                [this, sideA](const QString &path, const QString &delimiter,
                              EncodingType encoding, ParsingStandard standard) {
                    onReloadFileRequested(sideA, path, delimiter, encoding, standard);
                });
        sources->addWidget(group, 1);
    }
    contentLayout->addLayout(sources);

    auto *options = new QGroupBox(tr("Comparison Options"));
    auto *optionsLayout = new QHBoxLayout(options);
    optionsLayout->setContentsMargins(12, 8, 12, 8);
    optionsLayout->setSpacing(10);
    caseSwitch = new ToggleButton(tr("Case sensitive"));
    // The starting states match the defaults of CompareColumnsConfig: case ignored, whitespace
    // trimmed.
    caseSwitch->switchButton->setCheckedWithoutAnimation(false);
    trimSwitch = new ToggleButton(tr("Trim whitespace"));
    trimSwitch->switchButton->setCheckedWithoutAnimation(true);
    for (ToggleButton *option : { caseSwitch, trimSwitch }) {
        optionsLayout->addWidget(option);
        // Connected after the starting states are set, so setting them cannot reach
        // onOptionsChanged, which would clear result lists that are not built yet.
        connect(option, &ToggleButton::toggledSignal, this,
                &CompareColumnsWindow::onOptionsChanged);
    }
    optionsLayout->addStretch();
    contentLayout->addWidget(options);

    // Makes a switch that starts off and has no connection: its state is read when a merge button
    // is clicked, so toggling it does not start a new comparison.
    const auto addMissingSwitch = [](const QString &tip) {
        auto *toggle = new ToggleButton(tr("Add missing columns"));
        toggle->switchButton->setCheckedWithoutAnimation(false);
        toggle->setToolTip(tip);
        return toggle;
    };
    const auto mergeRow = [](QPushButton *button, ToggleButton *toggle) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(button, 1);
        row->addWidget(toggle);
        return row;
    };

    auto *aOnly = new QVBoxLayout;
    aOnly->addWidget(makeActionButton(tr("Remove Rows"),
                                      &CompareColumnsWindow::onRemoveRowsAOnlyClicked));
    aOnly->addWidget(makeActionButton(tr("Select Cells"),
                                      &CompareColumnsWindow::onSelectCellsAOnlyClicked));
    aOnly->addWidget(
        makeActionButton(tr("Add Cells to B"), &CompareColumnsWindow::onAddCellsToBClicked));
    addMissingAOnly = addMissingSwitch(tr("Add columns from A that don't exist in B"));
    aOnly->addLayout(mergeRow(makeActionButton(tr("Merge Columns to B"),
                                               &CompareColumnsWindow::onMergeColumnsToBClicked),
                              addMissingAOnly));

    auto *both = new QVBoxLayout;
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    grid->addWidget(makeActionButton(tr("Remove Rows in A"),
                                     &CompareColumnsWindow::onRemoveRowsInABothClicked),
                    0, 0);
    grid->addWidget(makeActionButton(tr("Remove Rows in B"),
                                     &CompareColumnsWindow::onRemoveRowsInBBothClicked),
                    0, 1);
    grid->addWidget(makeActionButton(tr("Select Cells in A"),
                                     &CompareColumnsWindow::onSelectCellsInABothClicked),
                    1, 0);
    grid->addWidget(makeActionButton(tr("Select Cells in B"),
                                     &CompareColumnsWindow::onSelectCellsInBBothClicked),
                    1, 1);
    grid->addWidget(makeActionButton(tr("Merge A Columns to B"),
                                     &CompareColumnsWindow::onMergeAToBBothClicked),
                    2, 0);
    grid->addWidget(makeActionButton(tr("Merge B Columns to A"),
                                     &CompareColumnsWindow::onMergeBToABothClicked),
                    2, 1);
    both->addLayout(grid);
    // One switch serves both merge directions of this group, while the two outer groups have a
    // switch each.
    addMissingBoth = addMissingSwitch(tr("Add columns that don't exist in the target file"));
    both->addWidget(addMissingBoth, 0, Qt::AlignLeft);

    auto *bOnly = new QVBoxLayout;
    bOnly->addWidget(makeActionButton(tr("Remove Rows"),
                                      &CompareColumnsWindow::onRemoveRowsBOnlyClicked));
    bOnly->addWidget(makeActionButton(tr("Select Cells"),
                                      &CompareColumnsWindow::onSelectCellsBOnlyClicked));
    bOnly->addWidget(
        makeActionButton(tr("Add Cells to A"), &CompareColumnsWindow::onAddCellsToAClicked));
    addMissingBOnly = addMissingSwitch(tr("Add columns from B that don't exist in A"));
    bOnly->addLayout(mergeRow(makeActionButton(tr("Merge Columns to A"),
                                               &CompareColumnsWindow::onMergeColumnsToAClicked),
                              addMissingBOnly));

    auto *results = new QHBoxLayout;
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(10);
    results->addWidget(makeResultGroup(AOnlyGroup, aOnly), 1);
    results->addWidget(makeResultGroup(BothGroup, both), 1);
    results->addWidget(makeResultGroup(BOnlyGroup, bOnly), 1);
    auto *resultsWidget = new QWidget;
    resultsWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    resultsWidget->setLayout(results);
    contentLayout->addWidget(resultsWidget, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 0);
    bottom->setSpacing(8);
    status = new QLabel;
    status->setMinimumHeight(24);
    bottom->addWidget(status);
    bottom->addStretch();
    undoLastButton = new QPushButton(tr("Undo Last Change"));
    undoAllButton = new QPushButton(tr("Undo All Changes"));
    auto *closeButton = new QPushButton(tr("Close"));
    for (QPushButton *button : { undoLastButton, undoAllButton, closeButton }) {
        button->setFlat(true);
        button->setMinimumSize(button == closeButton ? QSize(100, 30) : QSize(140, 30));
        bottom->addWidget(button);
    }
    // No undo history is kept here. The buttons forward their clicks as signals and are enabled
    // from outside through setUndoLastChangeEnabled and setUndoAllChangesEnabled.
    undoLastButton->setEnabled(false);
    undoAllButton->setEnabled(false);
    connect(undoLastButton, &QPushButton::clicked, this,
            &CompareColumnsWindow::undoLastChangeRequestedSignal);
    connect(undoAllButton, &QPushButton::clicked, this,
            &CompareColumnsWindow::undoAllChangesRequestedSignal);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    layout->addLayout(bottom);

    // Gives the groups, created without titles, their zero counts; the actions then stay off until
    // a first result is shown.
    clearResults();
    setActionsEnabled(false);
}

// Takes a ResultGroup value as the index. The box gets no title here, because clearResults and
// showResult write it together with the count.
QGroupBox *CompareColumnsWindow::makeResultGroup(int group, QLayout *controls)
{
    auto *box = new QGroupBox;
    auto *boxLayout = new QVBoxLayout(box);
    resultLists[group] = new CompareResultListModel(this);
    QTableView *table = makeCompactListView(resultLists[group]);
    boxLayout->addWidget(table, 1);
    boxLayout->addLayout(controls);
    resultTables[group] = table;
    resultGroups[group] = box;
    return box;
}

// Adds the button to actions, the list that setActionsEnabled goes through. A button for a result
// list has to be made here, or it would stay clickable while the lists are out of date; the undo
// and close buttons are left out on purpose of their own state.
QPushButton *CompareColumnsWindow::makeActionButton(const QString &text,
                                                    void (CompareColumnsWindow::*slot)())
{
    auto *button = new QPushButton(text);
    button->setFlat(true);
    connect(button, &QPushButton::clicked, this, slot);
    actions.append(button);
    return button;
}

// Accepts the settings member itself, as the constructor passes it, and then skips the copy. The
// pickers are tested for null, so a call before buildLayout would only set the theme.
void CompareColumnsWindow::setSettings(const Settings &newSettings)
{
    if (&newSettings != &settings)
        settings = newSettings;
    setTheme(settings.theme());
    for (ColumnPickerWidget *side : { pickerA, pickerB }) {
        if (side)
            side->setSettings(settings);
    }
}

void CompareColumnsWindow::setTheme(const Theme &newTheme)
{
    if (&newTheme != &theme)
        theme = newTheme;
    applyToolWindowTheme(this, theme);
}

// A path alone is not enough: the side needs an attached table and a chosen column. Column 0
// counts as chosen, a negative one does not.
bool CompareColumnsWindow::isSideReady(bool sideA) const
{
    const ColumnPickerWidget *side = picker(sideA);
    return side && side->attachedModel() && side->selectedColumn() >= 0;
}

// Returns false with a hint in the status line, leaving config untouched, unless both sides are
// ready. The column texts and tableChosen are not filled in here; readSourceColumns does that just
// before the run.
bool CompareColumnsWindow::buildConfig(CompareColumnsConfig &config)
{
    if (!bothSidesReady()) {
        status->setText(tr("Please select a file and column for both A and B."));
        return false;
    }
    config = CompareColumnsConfig();
    for (bool sideA : { true, false }) {
        const ColumnPickerWidget *side = picker(sideA);
        CompareColumnSource &source = config.source(sideA);
        const ExtensionData params = side->currentFileParams();
        source.filePath = side->sourceFilePath();
        source.delimiter = params.delimiter;
        source.encoding = params.encoding;
        source.parsingStandard = params.parsingStandard;
        // Without a header rows box one header row is assumed, the same as the default of
        // CompareColumnSource.
        source.headerRows = side->headerRowsBox() ? side->headerRowsBox()->value() : 1;
        source.column = side->selectedColumn();
        source.tableModel = side->attachedModel();
        source.tableData = source.tableModel ? &source.tableModel->tableData : nullptr;
    }
    config.caseSensitive = caseSwitch->isChecked();
    config.trimWhitespace = trimSwitch->isChecked();
    return true;
}

// Both pickers are refreshed before the readiness test, so the test and the new request see the
// refreshed state.
void CompareColumnsWindow::refreshSourcesAndCompare()
{
    pickerA->refresh();
    pickerB->refresh();
    if (bothSidesReady())
        requestComparison();
    else
        invalidate();
}

// Keeps only the newest request. With 3 running, two quick changes make requests 4 and 5: the
// second overwrites pendingConfig and latestCompareId becomes 5. When 3 ends, 5 starts, and 4 is
// never run.
void CompareColumnsWindow::requestComparison()
{
    CompareColumnsConfig config;
    if (!buildConfig(config))
        return;
    // The lists on display no longer match the sources from here on.
    setActionsEnabled(false);
    pendingConfig = std::move(config);
    latestCompareId = nextCompareId++;
    comparePending = true;
    // A negative id means that nothing is running, so the request need not wait.
    if (runningCompareId < 0) {
        startComparison(std::move(pendingConfig), latestCompareId);
        return;
    }
    // The waiting request is started by onCompareWorkerFinished once the cancelled run has
    // reported back.
    cancelRunningComparison();
}

// Only asks for the end. runningCompareId stays set until onCompareWorkerFinished gets the run's
// report, so no second run can start in between.
void CompareColumnsWindow::cancelRunningComparison()
{
    if (runningCompareId < 0)
        return;
    {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = true;
        // Remembered besides the flag because the worker may already have finished, with its
        // result still queued; onCompareWorkerFinished uses the id to drop that result too.
        canceledCompareId = runningCompareId;
    }
    // Set only while readSourceColumns reads a column. The worker has not been given the request
    // at that point, so the read itself has to be stopped.
    if (readingModel)
        readingModel->cancelColumnTextsRead();
    // The dialog stays open, with its button disabled against a second click, until the run
    // reports its end.
    if (compareProgress) {
        compareProgress->setCancelButtonText(tr("Cancelling..."));
        if (QPushButton *button = compareProgress->cancelButton())
            button->setEnabled(false);
    }
}

// Call only when nothing is running. Reads both columns here, then hands the request to the
// worker; a failed or cancelled read ends through the same handler as a worker run.
void CompareColumnsWindow::startComparison(CompareColumnsConfig config, int id)
{
    {
        // The flag may still be set from the run before, which would cancel this one as well.
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = false;
        canceledCompareId = -1;
    }
    // Set before the columns are read, since reading turns the event loop: a request arriving then
    // has to find a run in progress and wait.
    runningCompareId = id;
    // Also cleared before the read, so that a request arriving during it is not wiped out.
    comparePending = false;
    pendingConfig = CompareColumnsConfig();
    qint64 bytes = 0;
    bool sized = false;
    for (bool sideA : { true, false }) {
        const qint64 size = sourceFileSize(config.source(sideA));
        // A side without a file gives -1 and adds nothing. Files of 20 and 5 MiB add up to 25 MiB
        // and bring up the dialog; a 20 MiB file beside a table without a file does not.
        if (size >= 0) {
            sized = true;
            bytes += size;
        }
    }
    if (sized && bytes >= progressDialogBytes)
        showCompareProgress();
    status->setText(tr("Comparing columns..."));
    // A request that waited names its tables by guarded pointer; the raw one follows it.
    for (bool sideA : { true, false }) {
        CompareColumnSource &source = config.source(sideA);
        source.tableData = source.tableModel ? &source.tableModel->tableData : nullptr;
    }
    // The worker gets the columns' texts, never the live tables.
    const QPointer<CompareColumnsWindow> alive(this);
    const bool read = readSourceColumns(config, id);
    // The window can be destroyed while the read turns the event loop, so no member may be touched
    // before this test.
    if (!alive)
        return;
    if (!read) {
        // Ends as a cancelled comparison does, once this call has unwound, so that a request
        // that came during the read starts then.
        QTimer::singleShot(0, this, [this, id] {
            CompareColumnsResult canceled;
            canceled.canceled = true;
            // If a newer request is waiting, this starts it; if this id is still the latest, it
            // reports the cancellation.
            onCompareWorkerFinished(id, std::move(canceled));
        });
        return;
    }
    ++started;
    Q_EMIT runComparisonSignal(config, id);
    // The queued call holds its own copy of the request. Clearing the texts here keeps lastRun as
    // a description of the sources, without holding on to whole columns.
    config.sourceA.values.clear();
    config.sourceB.values.clear();
    lastRun = std::move(config);
}

// Fills in the texts of both sides, A first. Returns false if the window was destroyed, a read
// gave no texts or this id was cancelled; config may then be half filled. A side without a table
// or column is skipped and keeps an empty list.
bool CompareColumnsWindow::readSourceColumns(CompareColumnsConfig &config, int id)
{
    const QPointer<CompareColumnsWindow> alive(this);
    for (bool sideA : { true, false }) {
        CompareColumnSource &source = config.source(sideA);
        source.values.clear();
        source.tableChosen = source.hasTable();
        TableModel *model = source.tableModel;
        if (!model || source.column < 0)
            continue;
        // Each read is its table's own job, so this thread keeps turning its loop, input held,
        // while the column is decoded; the reading share of the progress is 0.4 a side.
        readingModel = model;
        // Side A covers 0 to 0.4 and side B 0.4 to 0.8. Halfway through B the bar gets 0.4 + 0.4 *
        // 0.5 = 0.6, shown as 60.
        const float from = sideA ? 0.0f : 0.4f;
        const QMetaObject::Connection relay
            = connect(model, &TableModel::updateProgressSignal, this,
                      [this, from](float fraction) { onCompareProgress(from + 0.4f * fraction); });
        std::optional<QStringList> texts = model->readColumnTexts(source.column, source.headerRows);
        // Comes before the clean-up below, which already uses the window's members.
        if (!alive)
            return false;
        disconnect(relay);
        readingModel = nullptr;
        // The id is tested as well, for a cancel that came when the texts were already complete.
        if (!texts || canceledCompareId == id)
            return false;
        source.values = std::move(*texts);
    }
    return true;
}

void CompareColumnsWindow::showCompareProgress()
{
    if (compareProgress)
        return;
    compareProgress = new ProgressDialog(tr("Comparing columns..."), tr("Cancel"), 0, 100, false,
                                         this);
    // By default a QProgressDialog resets and hides itself on reaching its maximum. This one stays
    // until closeCompareProgress removes it.
    compareProgress->setAutoClose(false);
    compareProgress->setAutoReset(false);
    compareProgress->setValue(0);
    connect(compareProgress, &QProgressDialog::canceled, this,
            &CompareColumnsWindow::onCompareProgressCanceled, Qt::UniqueConnection);
}

void CompareColumnsWindow::closeCompareProgress()
{
    if (!compareProgress)
        return;
    // QProgressDialog emits canceled when it is closed, so the connection is cut first; otherwise
    // closing it from code would count as a click on Cancel.
    compareProgress->disconnect(this);
    compareProgress->close();
    delete compareProgress;
}

// Does nothing for small inputs, which have no dialog. A fraction of 0.456 is rounded to 46, and
// the clamp keeps values outside 0 to 1 within the dialog's range.
void CompareColumnsWindow::onCompareProgress(float fraction)
{
    if (!compareProgress)
        return;
    compareProgress->setValueAndPaint(std::clamp(int(std::lround(fraction * 100.0)), 0, 100));
}

void CompareColumnsWindow::onCompareProgressCanceled()
{
    cancelRunningComparison();
}

// The single end point of a run, whether the worker finished it or the read was broken off. It
// frees the running slot first, then either shows the result, reports a cancel or starts the
// waiting request.
void CompareColumnsWindow::onCompareWorkerFinished(int requestId, CompareColumnsResult result)
{
    // A report for a run that is no longer the current one must not free the slot or close the
    // dialog.
    if (requestId != runningCompareId)
        return;
    const bool cancelRequested = requestId == canceledCompareId;
    if (cancelRequested)
        canceledCompareId = -1;
    runningCompareId = -1;
    closeCompareProgress();
    // No newer request exists, so this result matches the current sources and options.
    if (requestId >= latestCompareId) {
        // Both tests are needed: the worker may have stopped early, or finished in full just
        // before the cancel was asked for.
        if (!result.canceled && !cancelRequested) {
            storedResult = std::move(result);
            showResult(storedResult);
        } else {
            // The earlier lists stay on display, but the actions remain disabled since
            // requestComparison turned them off.
            status->setText(tr("Comparison canceled."));
        }
        return;
    }
    // The result is out of date and dropped. After invalidate nothing is pending, so no run
    // follows.
    if (comparePending)
        startComparison(std::move(pendingConfig), latestCompareId);
}

QString CompareColumnsWindow::countText(qsizetype count) const
{
    const bool comma = settings.numberFormat() == COMMA_DECIMAL;
    // With COMMA_DECIMAL the comma is passed as the first separator and the point as the second;
    // other formats swap them.
    return Utilities::intToLocaleString(int(count), true, comma ? QLatin1Char(',') : QLatin1Char('.'),
                                        comma ? QLatin1Char('.') : QLatin1Char(','));
}

void CompareColumnsWindow::showResult(const CompareColumnsResult &result)
{
    if (!result.message.isEmpty()) {
        // The caller passes storedResult itself, which clearResults empties, so the message is
        // used before that call. The actions stay disabled on this path.
        status->setText(tr("Error: %1").arg(result.message));
        clearResults();
        return;
    }
    resultLists[AOnlyGroup]->setValues(result.aOnly);
    resultLists[BothGroup]->setValues(result.inBoth);
    resultLists[BOnlyGroup]->setValues(result.bOnly);
    resultGroups[AOnlyGroup]->setTitle(tr("A Only (%1)").arg(countText(result.aOnly.size())));
    resultGroups[BothGroup]->setTitle(
        tr("In Both A and B (%1)").arg(countText(result.inBoth.size())));
    resultGroups[BOnlyGroup]->setTitle(tr("B Only (%1)").arg(countText(result.bOnly.size())));
    // A value found on both sides counts once: 3 only in A, 5 in both and 2 only in B give 10.
    status->setText(tr("Comparison complete. %1 unique values found.")
                        .arg(countText(result.aOnly.size() + result.inBoth.size()
                                       + result.bOnly.size())));
    // The lists on display and lastRunConfig now name the same sources.
    setActionsEnabled(true);
}

// Empties storedResult along with the lists on display, so the stored values the actions emit do
// not outlive the ones shown.
void CompareColumnsWindow::clearResults()
{
    storedResult.aOnly.clear();
    storedResult.inBoth.clear();
    storedResult.bOnly.clear();
    storedResult.message.clear();
    for (CompareResultListModel *list : resultLists)
        list->setValues({});
    resultGroups[AOnlyGroup]->setTitle(tr("A Only (0)"));
    resultGroups[BothGroup]->setTitle(tr("In Both A and B (0)"));
    resultGroups[BOnlyGroup]->setTitle(tr("B Only (0)"));
}

// Used when a side is not ready. Taking a new id without making a request outdates a run in
// progress: with 7 running, latestCompareId becomes 8, so the report of 7 is dropped, and as
// nothing is pending no run follows.
void CompareColumnsWindow::invalidate()
{
    clearResults();
    setActionsEnabled(false);
    comparePending = false;
    pendingConfig = CompareColumnsConfig();
    latestCompareId = nextCompareId++;
    cancelRunningComparison();
}

void CompareColumnsWindow::setActionsEnabled(bool enabled)
{
    for (QPushButton *button : std::as_const(actions))
        button->setEnabled(enabled);
}

void CompareColumnsWindow::onSourceChanged()
{
    // Done before the readiness test, so the watched files follow the sources even when no
    // comparison can start.
    renewWatchedFiles();
    if (bothSidesReady())
        requestComparison();
    else
        invalidate();
}

// Both options change the keys the texts are compared by, so the old lists cannot be adjusted and
// a full comparison is requested.
void CompareColumnsWindow::onOptionsChanged()
{
    if (bothSidesReady())
        requestComparison();
    else
        invalidate();
}

void CompareColumnsWindow::setUndoLastChangeEnabled(bool enabled)
{
    undoLastButton->setEnabled(enabled);
}

void CompareColumnsWindow::setUndoAllChangesEnabled(bool enabled)
{
    undoAllButton->setEnabled(enabled);
}

// The flag is true for side A. The values are in the first form found: when case is ignored, "abc"
// can stand for a cell holding "ABC", which a literal match would miss.
void CompareColumnsWindow::onRemoveRowsAOnlyClicked()
{
    Q_EMIT removeRowsRequestedSignal(true, storedResult.aOnly);
}

void CompareColumnsWindow::onSelectCellsAOnlyClicked()
{
    Q_EMIT selectCellsRequestedSignal(true, storedResult.aOnly);
}

// For this signal the flag names the side that receives the values, here B, which lacks them. The
// last two arguments turn off merging columns and adding missing ones.
void CompareColumnsWindow::onAddCellsToBClicked()
{
    Q_EMIT addValuesRequestedSignal(false, storedResult.aOnly, false, false);
}

void CompareColumnsWindow::onMergeColumnsToBClicked()
{
    // Same target and values as for adding cells, but with merging on; the group's switch decides
    // whether missing columns are added.
    Q_EMIT addValuesRequestedSignal(false, storedResult.aOnly, true, addMissingAOnly->isChecked());
}

void CompareColumnsWindow::onRemoveRowsInABothClicked()
{
    Q_EMIT removeRowsRequestedSignal(true, storedResult.inBoth);
}

void CompareColumnsWindow::onRemoveRowsInBBothClicked()
{
    Q_EMIT removeRowsRequestedSignal(false, storedResult.inBoth);
}

void CompareColumnsWindow::onSelectCellsInABothClicked()
{
    Q_EMIT selectCellsRequestedSignal(true, storedResult.inBoth);
}

void CompareColumnsWindow::onSelectCellsInBBothClicked()
{
    Q_EMIT selectCellsRequestedSignal(false, storedResult.inBoth);
}

void CompareColumnsWindow::onMergeAToBBothClicked()
{
    // Here the flag names the side the columns come from, the reverse of addValuesRequestedSignal:
    // true merges A into B.
    Q_EMIT mergeColumnsRequestedSignal(true, storedResult.inBoth, addMissingBoth->isChecked());
}

void CompareColumnsWindow::onMergeBToABothClicked()
{
    Q_EMIT mergeColumnsRequestedSignal(false, storedResult.inBoth, addMissingBoth->isChecked());
}

void CompareColumnsWindow::onRemoveRowsBOnlyClicked()
{
    Q_EMIT removeRowsRequestedSignal(false, storedResult.bOnly);
}

void CompareColumnsWindow::onSelectCellsBOnlyClicked()
{
    Q_EMIT selectCellsRequestedSignal(false, storedResult.bOnly);
}

void CompareColumnsWindow::onAddCellsToAClicked()
{
    // True makes A the receiving side, for values found only in B.
    Q_EMIT addValuesRequestedSignal(true, storedResult.bOnly, false, false);
}

void CompareColumnsWindow::onMergeColumnsToAClicked()
{
    Q_EMIT addValuesRequestedSignal(true, storedResult.bOnly, true, addMissingBOnly->isChecked());
}

// Picks the side whose file launcher opens: an empty A first, then an empty B, and with both
// filled the two in turn. Filling an empty side sets launcherToA, so after that the shortcut gives
// A, B, A and so on.
void CompareColumnsWindow::openLauncherForShortcut()
{
    // A table without a file path also counts as filled, so its side is not taken for an empty
    // one.
    const auto filled = [](const ColumnPickerWidget *side) {
        return !side->sourceFilePath().isEmpty() || side->attachedModel();
    };
    bool toA = true;
    if (!filled(pickerA)) {
        launcherToA = true;
    } else if (!filled(pickerB)) {
        toA = false;
        launcherToA = true;
    } else {
        toA = launcherToA;
        launcherToA = !launcherToA;
    }
    // The other side's launcher is dismissed first, so that the two are not open together.
    picker(!toA)->dismissLauncher();
    picker(toA)->openFileLauncher();
}
