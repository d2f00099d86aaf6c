/*
 * Runs the tab that counts the distinct tuples of chosen table columns, sorts and copies them and
 * turns selected values into filters. A refresh empties the grid, sends a request to a worker on
 * another thread and waits; the answer reaches showResults, which fills resultModel, sizes the
 * columns and ends the wait. Sorting takes a like route through sortByColumn and onSortFinished.
 * Both answers emit endComputeValuesLoopSignal even when cancelled, since the wait ends on it.
 * columns, columnTitles and columnCount describe the last request and fix the grid's layout: value
 * columns, then Count, Percent and Histogram.
 */
#include "analysis/uniquevalueswidget.h"

#include "analysis/analysistableview.h"
#include "analysis/copytexts.h"
#include "analysis/uniquevalueswidgetworker.h"
#include "core/threadhandoff.h"
#include "core/utilities_filters.h"
#include "core/utilities_numbers.h"
#include "core/utilities_ordering.h"
#include "table/document/waitedjob.h"
#include "table/model/tablemodel.h"
#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>

namespace {

// Each arrow is a single UTF-16 unit that onSortFinished sets behind a blank. retranslateUi finds
// it by the blank in the second last place, so a longer marker would be lost on a language change.
constexpr char16_t ascendingArrow = u'\u2BC5';
constexpr char16_t descendingArrow = u'\u2BC6';

// Without a screen the answer is Qt's largest widget size, so the cap in fitResultView no longer
// limits the rows in practice.
int firstScreenAvailableHeight()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? QWIDGETSIZE_MAX : screens.front()->availableGeometry().height();
}

// Whether the plain pattern form would match other cells than this value's own: it reads an
// option prefix with the blanks behind it and trims each alternative, so outer blanks and the
// empty value are lost; and a value that itself reads as an option prefix ("/c x") is escaped
// with the leading "\/" that only the start of a whole pattern understands.
bool needsExactForm(const QString &value)
{
    // The test for an empty value has to come first, because front() and back() may not be called
    // on an empty string.
    return value.isEmpty() || value.front().isSpace() || value.back().isSpace()
        || FilterData::optionPrefixLength(value) > 0;
}

// The pattern that keeps (or, with keep false, hides) the rows whose cell is one of values. A
// selection holding a value the plain form cannot express is written as an anchored
// expression of the literal texts instead.
QString valueFilterPattern(const QStringList &values, bool keep)
{
    if (std::none_of(values.begin(), values.end(), needsExactForm)) {
        QStringList escaped;
        for (const QString &value : values)
            escaped.append(keep ? Utilities::escapeFilterPattern(value)
                                : QStringLiteral("!") + Utilities::escapeFilterPattern(value));
        // Kept values are alternatives, while a hidden row must differ from every value: a and b
        // give "/c a|b" to keep and "/c !a&!b" to hide.
        return QStringLiteral("/c %1").arg(escaped.join(keep ? u'|' : u'&'));
    }
    QStringList literals;
    for (const QString &value : values)
        literals.append(QRegularExpression::escape(value));
    // The group makes the end anchor hold for each alternative, and \z, unlike $, does not match
    // before a final line break. An empty value and a give "(?:|a)\z".
    const QString any = QStringLiteral("(?:%1)\\z").arg(literals.join(u'|'));
    // Hiding puts the same anchored group into a negative lookahead at the start, so a cell passes
    // only if its whole text is none of the values.
    return keep ? QStringLiteral("/cr \\A%1").arg(any) : QStringLiteral("/cr \\A(?!%1)").arg(any);
}

} // namespace

UniqueValuesWidget::UniqueValuesWidget(TableModel *model, const Settings &settings, QWidget *parent)
    : AnalysisTab(parent)
    , model(model)
    , settings(settings)
    , availableScreenHeight(firstScreenAvailableHeight)
{
    setupUi();
}

// The order of the steps matters: buttons and boxes exist before retranslateUi gives them texts,
// the boxes are fitted once those texts are set, and the worker is connected before it starts. The
// view stays hidden until a first result is shown.
void UniqueValuesWidget::setupUi()
{
    resultView = new AnalysisTableView(false, false, this);
    resultModel = new UniqueValuesTableModel(resultView);
    resultView->setModel(resultModel);
    resultView->setFocusPolicy(Qt::NoFocus);
    resultView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resultView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    resultView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setVerticalStretch(255);
    resultView->setSizePolicy(policy);
    // One row and four columns stand in until a refresh: one value column and the three fixed
    // ones.
    resultModel->setRowCount(1);
    resultModel->setColumnCount(4);

    auto *tableHolder = new QWidget(this);
    auto *holderLayout = new QHBoxLayout(tableHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    auto *columnLayout = new QVBoxLayout;
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(resultView);
    columnLayout->addStretch();
    holderLayout->addLayout(columnLayout);
    holderLayout->addStretch();

    setResultFonts(resultView, resultModel);

    createButtons();

    QVBoxLayout *copyLayout = nullptr;
    QVBoxLayout *refreshLayout = nullptr;
    QVBoxLayout *filterLayout = nullptr;
    copyGroupBox = createGroupBox(copyLayout);
    copyLayout->addWidget(wholeTableButton);
    copyLayout->addWidget(selectedValuesButton);
    refreshGroupBox = createGroupBox(refreshLayout);
    refreshLayout->addWidget(sameColumnButton);
    refreshLayout->addWidget(selectedColumnButton);
    filterGroupBox = createGroupBox(filterLayout);
    filterLayout->addWidget(filterInButton);
    filterLayout->addWidget(filterOutButton);
    filterLayout->addWidget(removeFilterButton);
    optionsGroupBox = createOptionsBox({ &thousandsSeparatorsButton, &excludeEmptyCellsButton });
    setTabLayout({ copyGroupBox, refreshGroupBox, filterGroupBox, optionsGroupBox }, 850,
                 tableHolder);

    retranslateUi();
    fitGroupBoxWidthToButtons(copyGroupBox, copyLayout, { wholeTableButton, selectedValuesButton });
    fitGroupBoxWidthToButtons(refreshGroupBox, refreshLayout,
                              { sameColumnButton, selectedColumnButton });
    fitGroupBoxWidthToButtons(filterGroupBox, filterLayout,
                              { filterInButton, filterOutButton, removeFilterButton });

    // Queued connections can carry only registered argument types, so this precedes the
    // connections below.
    UniqueValuesWidgetWorker::registerMetaTypes();
    // The worker gets the cancel flag and mutex that jobs holds; a queued call could not stop it,
    // as its event queue waits while a job runs.
    worker = new UniqueValuesWidgetWorker(jobs.cancelFlag(), jobs.cancelMutex());
    ThreadHandoff::connectQueued(this, &UniqueValuesWidget::computeUniqueValuesSignal, worker,
                                 &UniqueValuesWidgetWorker::computeUniqueValues);
    // The result crosses to this thread as one shared block, made on the worker's thread: a
    // queued signal would copy a million tuples here and free its own copy here as well.
    connect(
        worker, &UniqueValuesWidgetWorker::finishedSignal, worker,
        [this](bool completed, const std::vector<UniqueValueResult> &found, int largest) {
            // The block stays null for a cancelled run; showResults then fills nothing but still
            // ends the wait. The tuples are copied because found is only a reference lent for the
            // length of this direct call.
            UniqueValuesTableModel::Results shared;
            if (completed)
                shared = std::make_shared<const std::vector<UniqueValueResult>>(found);
            ThreadHandoff::post(this, [this, completed, shared, largest] {
                showResults(completed, shared, largest);
            });
        },
        Qt::DirectConnection);
    ThreadHandoff::connectQueued(this, &UniqueValuesWidget::sortUniqueValuesSignal, worker,
                                 &UniqueValuesWidgetWorker::sortRows);
    ThreadHandoff::connectQueued(worker, &UniqueValuesWidgetWorker::sortFinishedSignal, this,
                                 &UniqueValuesWidget::onSortFinished);
    startWorker(worker);

    connect(resultView->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &UniqueValuesWidget::onHorizontalSectionDoubleClicked);
    connect(thousandsSeparatorsButton, &ToggleButton::toggledSignal, this,
            &UniqueValuesWidget::thousandsSeparatorsToggledSignal);
    // The tab's own flip takes effect here too; the frame's call blocks the signal instead.
    connect(thousandsSeparatorsButton, &ToggleButton::toggledSignal, this,
            [this] { formatCountCells(); });
    connect(excludeEmptyCellsButton, &ToggleButton::toggledSignal, this,
            &UniqueValuesWidget::excludeEmptyCellsToggledSignal);

    updateSettings(settings);
    resultView->installEventFilter(this);
    resultView->hide();
}

void UniqueValuesWidget::createButtons()
{
    const auto make = [this](void (UniqueValuesWidget::*slot)()) { return createButton(slot); };
    wholeTableButton = make(&UniqueValuesWidget::onCopyAllButtonClicked);
    selectedValuesButton = make(&UniqueValuesWidget::onCopySelectedButtonClicked);
    sameColumnButton = make(&UniqueValuesWidget::onRefreshSameColsButtonClicked);
    selectedColumnButton = make(&UniqueValuesWidget::onRefreshSelColsButtonClicked);
    filterInButton = make(&UniqueValuesWidget::onFilterInSelValsButtonClicked);
    filterOutButton = make(&UniqueValuesWidget::onFilterOutSelValsButtonClicked);
    removeFilterButton = make(&UniqueValuesWidget::onRemoveFilterButtonClicked);
}

// The order must match TextForm::cellText and the bar's place in the model. Two value columns give
// five labels, with Count at index 2, Percent at 3 and Histogram at 4.
QStringList UniqueValuesWidget::headerLabels() const
{
    QStringList labels(columnTitles.begin(), columnTitles.end());
    labels << tr("Count") << tr("Percent") << tr("Histogram");
    return labels;
}

// Called at setup and again at each language change. Only the three fixed headers are rewritten;
// the value columns keep the titles taken from the table.
void UniqueValuesWidget::retranslateUi()
{
    copyGroupBox->setTitle(tr("Copy to Clipboard"));
    refreshGroupBox->setTitle(tr("Refresh Data"));
    filterGroupBox->setTitle(tr("Filter"));
    optionsGroupBox->setTitle(tr("Options"));
    thousandsSeparatorsButton->setText(tr("Use Thousands Separators"));
    excludeEmptyCellsButton->setText(tr("Exclude Empty Cells"));
    wholeTableButton->setText(tr("Whole Table"));
    selectedValuesButton->setText(tr("Selected Values"));
    sameColumnButton->setText(tr("Same Column"));
    selectedColumnButton->setText(tr("Selected Column"));
    filterInButton->setText(tr("Selected Values In"));
    filterOutButton->setText(tr("Selected Values Out"));
    removeFilterButton->setText(tr("Remove Filter"));

    fitButtonWidthsToText({ wholeTableButton, selectedValuesButton, sameColumnButton,
                            selectedColumnButton, filterInButton, filterOutButton,
                            removeFilterButton });
    for (QGroupBox *box :
         { static_cast<QGroupBox *>(copyGroupBox), static_cast<QGroupBox *>(refreshGroupBox),
           static_cast<QGroupBox *>(filterGroupBox), static_cast<QGroupBox *>(optionsGroupBox) }) {
        // The old maximum is lifted first, or a longer translation would stay limited to the
        // earlier width.
        box->setMaximumWidth(QWIDGETSIZE_MAX);
        box->setMinimumWidth(box->minimumSizeHint().width());
    }

    // The sorted fixed column keeps its arrow.
    const int fixed[] = { columnCount, columnCount + 1, columnCount + 2 };
    const QString names[] = { tr("Count"), tr("Percent"), tr("Histogram") };
    for (int i = 0; i < 3; ++i) {
        if (fixed[i] >= resultModel->columnCount())
            continue;
        QString label = names[i];
        const QString current
            = resultModel->headerData(fixed[i], Qt::Horizontal, Qt::DisplayRole).toString();
        // The text is tested as well as sortColumn, since the label of that column may be plain.
        // For "Count" with an arrow, the last two characters, blank and arrow, move to the new
        // name; the size test keeps the index from going below zero.
        if (fixed[i] == sortColumn && current.size() > 1 && current[current.size() - 2] == u' ')
            label += current.right(2);
        resultModel->setHeaderData(fixed[i], Qt::Horizontal, label);
    }
}

void UniqueValuesWidget::refreshSelectedColumns()
{
    if (!model)
        return;
    std::vector<int> selected = model->getSelectedCols(1, false);
    // std::unique drops only equal neighbours, hence the sort before it: {4, 2, 4} becomes {2, 4}.
    // The tuples' values therefore follow the columns' ascending order, not the order of
    // selection.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    // With no column selected, the main cell's column is taken. If there is none either, the empty
    // list goes on and refreshColumns shows an empty result.
    if (selected.empty() && model->mainCell.startCol >= 0)
        selected.push_back(model->mainCell.startCol);
    refreshColumns(selected);
}

// Starts a count for the requested columns and returns after the wait. The old result goes before
// the new one is computed, so a cancelled refresh leaves the grid without rows rather than with
// the earlier ones.
void UniqueValuesWidget::refreshColumns(std::vector<int> requested)
{
    ++refreshes;
    // Freeing a million tuples takes longer than a stop the user may feel: the tab's thread
    // lets go of them, before its next job.
    if (resultModel->results())
        ThreadHandoff::post(worker, [old = resultModel->results()] {});
    // The posted call and the model each hold a reference, and whichever lets go later may be the
    // one to free the tuples. Should that be the model, its own release sends a large result to
    // the pool.
    resultModel->clear();
    columns = requested;
    columnTitles.clear();
    // columnCount must be set before the calls below: updateValueFilterButtons and the column
    // sizes and header labels depend on it.
    columnCount = int(requested.size());
    updateValueFilterButtons();
    std::vector<int> raw;
    if (model) {
        // The worker gets raw indexes, while columns keeps the requested ones, so that a later
        // refresh or filter maps them anew.
        raw = model->getRawCols(requested);
        const QStringList titles = model->getColumnNames(requested);
        columnTitles.assign(titles.begin(), titles.end());
    }
    // A title row can be missing; the values are still counted under empty titles.
    columnTitles.resize(requested.size());

    const QStringList labels = headerLabels();
    resultModel->setColumnCount(int(labels.size()));
    resultModel->setColumnSelectable(columnCount + 2, false);
    resultModel->setHeaderLabels(Qt::Horizontal, labels);
    if (!model)
        return;
    // Nothing to count: the empty result the worker would answer, shown without a wait.
    if (requested.empty()) {
        // This emits endComputeValuesLoopSignal too, although no wait has been started.
        onComputeValuesFinished(true, {}, 0);
        return;
    }

    UniqueValuesParams params;
    // This is a pointer into the model, not a copy: the worker reads the live table, which has to
    // exist and stay unchanged until the job is over.
    params.tableData = &model->tableData;
    params.columnTitles = columnTitles;
    params.columns = raw;
    params.headerRowCount = model->numHeaderRows;
    params.excludeEmptyCells = excludeEmptyCellsButton->isChecked();
    waitForResult(params);
}

// The lambda holds params by reference, so it has to run before this call returns. The queued
// signal then takes its own copy along to the worker.
void UniqueValuesWidget::waitForResult(const UniqueValuesParams &params)
{
    AnalysisTab::waitForResult(tr("Computing unique values..."), tr("Cancel"),
                               &UniqueValuesWidget::endComputeValuesLoopSignal,
                               [this, &params] { Q_EMIT computeUniqueValuesSignal(params); });
}

// Takes the tuples by value and moves them into a shared block, so a caller handing over a
// temporary pays for no copy.
void UniqueValuesWidget::onComputeValuesFinished(bool completed,
                                                 std::vector<UniqueValueResult> newResults,
                                                 int newMaxCount)
{
    showResults(completed,
                std::make_shared<const std::vector<UniqueValueResult>>(std::move(newResults)),
                newMaxCount);
}

// The dialog is closed and the wait ended on every path. The view is filled only for a completed
// run, as a cancelled one arrives with a null block.
void UniqueValuesWidget::showResults(bool completed, UniqueValuesTableModel::Results newResults,
                                     int newMaxCount)
{
    closeProgressDialog();
    if (completed && newResults) {
        resultModel->showResults(std::move(newResults), columnCount, newMaxCount, countForm());
        resultView->show();
        QHeaderView *header = resultView->horizontalHeader();
        // QTableView makes sizeHintForColumn protected while QAbstractItemView has it public, so
        // the call goes through a pointer to the base.
        const QAbstractItemView *view = resultView;
        // The header is in Fixed mode, so widths come only from here: content plus 50, at least
        // 80. A hint of 120 gives 170, a hint of 20 gives 80.
        for (int column = 0; column < columnCount; ++column)
            header->resizeSection(column, std::max(view->sizeHintForColumn(column) + 50, 80));
        header->resizeSection(columnCount, std::max(view->sizeHintForColumn(columnCount) + 30, 70));
        header->resizeSection(columnCount + 1,
                              std::max(view->sizeHintForColumn(columnCount + 1) + 30, 80));
        // The bar has no text to measure and gets a set width.
        header->resizeSection(columnCount + 2, 250);
        // This has to follow the resizing, because the view's width is computed from the sections'
        // positions and sizes.
        formatCountCells();
        resultView->show();
    }
    Q_EMIT endComputeValuesLoopSignal();
}

QChar UniqueValuesWidget::decimalChar() const
{
    // Here and in groupChar the same test picks opposite signs, so the two never coincide: 1,234.5
    // with DOT_DECIMAL, 1.234,5 otherwise.
    return settings.numberFormat() == DOT_DECIMAL ? u'.' : u',';
}

QChar UniqueValuesWidget::groupChar() const
{
    return settings.numberFormat() == DOT_DECIMAL ? u',' : u'.';
}

UniqueValuesTableModel::CountForm UniqueValuesWidget::countForm() const
{
    return { thousandsSeparatorsButton->isChecked(), decimalChar(), groupChar() };
}

void UniqueValuesWidget::formatCountCells()
{
    // A grid with no column behind the value columns has no counts to write, and the view keeps
    // its size.
    if (resultModel->columnCount() <= columnCount)
        return;
    if (resultModel->results())
        resultModel->setCountForm(countForm());
    fitResultView();
    fitResultView();
}

// The last row's position plus its size is the height of all rows together. A header of 24, a
// frame of 1 and three rows of 20 give 24 + 2 + 1 + 60 = 87; without rows it is 24 + 2 + 1 + 2 =
// 29.
int UniqueValuesWidget::resultContentHeight() const
{
    const QHeaderView *vertical = resultView->verticalHeader();
    const int rows = resultModel->rowCount();
    // The frame is drawn inside the view's height too; without it the last row scrolls.
    int height = resultView->horizontalHeader()->height() + 2 * resultView->frameWidth() + 1;
    if (rows > 0)
        height += vertical->sectionPosition(rows - 1) + vertical->sectionSize(rows - 1);
    else
        height += 2;
    return height;
}

void UniqueValuesWidget::fitResultView()
{
    // The height limit is set before the width, since fitResultWidth compares the content with
    // maximumHeight to decide on the scroll bar. A screen height of 1000 caps the view at 950.
    const int cap = int(0.95 * double(availableScreenHeight()));
    resultView->setMaximumHeight(std::min(cap, resultContentHeight()));
    fitResultWidth();
}

// A view shorter than its rows, capped to the screen or squeezed by the panel, shows its
// vertical scroll bar, which must not cover the last column: there is no horizontal one.
void UniqueValuesWidget::fitResultWidth()
{
    const QHeaderView *horizontal = resultView->horizontalHeader();
    const int columnTotal = resultModel->columnCount();
    int width = resultView->verticalHeader()->width() + 2 * resultView->frameWidth() + 10;
    if (columnTotal > 0)
        width += horizontal->sectionPosition(columnTotal - 1)
            + horizontal->sectionSize(columnTotal - 1);
    const int contentHeight = resultContentHeight();
    // The actual height counts only for a visible view; a hidden one may not have been laid out
    // yet, and its height says nothing about scrolling.
    if (contentHeight > resultView->maximumHeight()
        || (resultView->isVisible() && contentHeight > resultView->height()))
        width += resultView->verticalScrollBar()->sizeHint().width();
    // This may resize the view and so bring eventFilter back here. The width depends on heights,
    // not on the present width, so the second pass finds the same value and the chain ends.
    resultView->setFixedWidth(width);
}

bool UniqueValuesWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The panel's layout gives the view its height only after the result is shown.
    if (watched == resultView && event->type() == QEvent::Resize)
        fitResultWidth();
    return AnalysisTab::eventFilter(watched, event);
}

void UniqueValuesWidget::setAvailableScreenHeightSource(std::function<int()> source)
{
    // An empty function brings back the first screen's height, so the member can be called without
    // a test.
    availableScreenHeight = source ? std::move(source) : firstScreenAvailableHeight;
}

// Asks the worker for a new row order; the tuples themselves stay where they are. The requested
// column and direction are kept apart from the current ones until onSortFinished knows that the
// sort completed.
void UniqueValuesWidget::sortByColumn(int column)
{
    const UniqueValuesTableModel::Results &results = resultModel->results();
    if (!results || results->empty() || column < 0 || column > columnCount + 2)
        return;
    requestedSortColumn = column;
    // A column sorts ascending first, and descending only when it is the sorted column and
    // ascending now; a third request turns it back.
    requestedDescending = column == sortColumn && sortDescending == 0;

    UniqueValuesSortParams params;
    // Only the pointer is copied, so a sort of a million tuples sends none of them between the
    // threads.
    params.results = results;
    params.order = resultModel->order();
    // The Histogram column falls through to Percent. With two value columns, 0 and 1 sort by
    // Value, 2 by Count, 3 and 4 by Percent.
    params.key = column < columnCount ? UniqueValuesSortParams::Value
        : column == columnCount       ? UniqueValuesSortParams::Count
                                      : UniqueValuesSortParams::Percent;
    // Set for the other keys as well, where it is no index into a tuple; it has meaning only with
    // Value.
    params.valueColumn = column;
    params.descending = requestedDescending;
    params.caseSensitive = settings.boolValue(CASE_SENSITIVE_SORTING_SETTING);
    AnalysisTab::waitForResult(tr("Sorting unique values..."), tr("Cancel"),
                               &UniqueValuesWidget::endComputeValuesLoopSignal,
                               [this, &params] { Q_EMIT sortUniqueValuesSignal(params); });
}

// A cancelled sort leaves the rows, the arrows and the next direction as they were.
void UniqueValuesWidget::onSortFinished(bool completed, std::vector<int> order)
{
    closeProgressDialog();
    if (completed && requestedSortColumn >= 0) {
        sortColumn = requestedSortColumn;
        sortDescending = requestedDescending ? 1 : 0;
        // Fresh labels remove the arrow from the column sorted before. The largest index
        // sortByColumn admits, columnCount + 2, is the last label here.
        QStringList labels = headerLabels();
        // Both places are filled in one call, so a title that itself contains "%2" is left as it
        // is.
        labels[sortColumn] = tr("%1 %2").arg(
            labels[sortColumn], QChar(requestedDescending ? descendingArrow : ascendingArrow));
        resultModel->setHeaderLabels(Qt::Horizontal, labels);
        resultModel->setOrder(std::move(order));
        formatCountCells();
    }
    // Cleared after a cancelled sort too, so that an answer without a request of its own cannot
    // move the arrow.
    requestedSortColumn = -1;
    Q_EMIT endComputeValuesLoopSignal();
}

void UniqueValuesWidget::updateValueFilterButtons()
{
    // A filter holds one column's values; one per column would also pass the combinations of
    // selected values that no selected row shows.
    const bool oneColumn = columnCount <= 1;
    for (QPushButton *button : { filterInButton, filterOutButton }) {
        if (!button)
            continue;
        button->setEnabled(oneColumn);
        button->setToolTip(oneColumn ? QString()
                                     : tr("Filtering by the selected values needs a result of "
                                          "one column."));
    }
}

void UniqueValuesWidget::sendValueFilters(bool keep)
{
    const QList<int> rows = resultView->selectedRows();
    // The guard repeats the rule of the buttons, as columnCount may be checked here without a
    // click. Past it there is one column at most, so at most one filter is sent.
    if (rows.isEmpty() || columns.empty() || !model || columnCount > 1)
        return;
    const std::vector<int> raw = model->getRawCols(columns);
    for (int i = 0; i < columnCount && std::size_t(i) < raw.size(); ++i) {
        QStringList values;
        for (const int row : rows) {
            if (row < 0 || row >= resultModel->rowCount())
                continue;
            // resultAt goes through the sort order, so a selected row gives the value it shows,
            // not the tuple stored at that index.
            const std::vector<QString> &tuple = resultModel->resultAt(row).values;
            if (std::size_t(i) < tuple.size())
                values.append(tuple[std::size_t(i)]);
        }
        // Without a value there is nothing to match, and an empty list must not become a pattern.
        if (values.isEmpty())
            continue;
        FilterData filter;
        filter.kind = FilterData::Pattern;
        filter.location = Range(raw[std::size_t(i)], RangeType::Column, 0);
        filter.pattern = valueFilterPattern(values, keep);
        filter.enabled = true;
        // Compiled last, once kind and pattern are set, and before the filter is sent.
        filter.compile();
        Q_EMIT includeFilterInListSignal(filter);
    }
}

void UniqueValuesWidget::setExcludeEmptyCells(bool on, bool refresh)
{
    {
        // Both the button and the tab are silenced, so a state set from outside is not reported
        // back as if the user had flipped the switch.
        const QSignalBlocker blocker(excludeEmptyCellsButton);
        const QSignalBlocker blockPanel(this);
        excludeEmptyCellsButton->switchButton->setCheckedWithoutAnimation(on);
    }
    // This stands outside the block on purpose: the blockers are gone by now. With the tab's
    // signals still blocked, the request would not reach the worker and the signal that ends the
    // wait would not be sent.
    if (refresh)
        refreshColumns(std::vector<int>(columns));
}

void UniqueValuesWidget::setUseThousandsSeparators(bool on, bool reformat)
{
    {
        const QSignalBlocker blocker(thousandsSeparatorsButton);
        const QSignalBlocker blockPanel(this);
        thousandsSeparatorsButton->switchButton->setCheckedWithoutAnimation(on);
    }
    // The blocked button signal also skips the connected call of formatCountCells, so the counts
    // keep their old form unless reformat asks for it here.
    if (reformat)
        formatCountCells();
}

void UniqueValuesWidget::updateSettings(const Settings &newSettings)
{
    // setupUi passes the member itself; the address test then skips the assignment and only the
    // font is applied.
    if (&newSettings != &settings)
        settings = newSettings;
    QFont font = settings.tableFont();
    // The grid follows the table's font family and style, but its size is 8 points whatever the
    // table uses.
    font.setPointSize(8);
    resultView->setFont(font);
}

void UniqueValuesWidget::setPercentBackgroundColor(const QColor &color)
{
    if (color == backgroundColor)
        return;
    backgroundColor = color;
    update();
}

void UniqueValuesWidget::setPercentChunkColor(const QColor &color)
{
    if (color == chunkColor)
        return;
    chunkColor = color;
    update();
}

const std::vector<UniqueValueResult> &UniqueValuesWidget::shownResults() const
{
    // The static vector gives the returned reference something to refer to while no result is
    // shown. A reference to a real result lasts only as long as someone holds the block, so it
    // should not be kept across a refresh.
    static const std::vector<UniqueValueResult> none;
    return resultModel->results() ? *resultModel->results() : none;
}

TableModel *UniqueValuesWidget::tableModel() const
{
    return model;
}

void UniqueValuesWidget::copySelection()
{
    resultView->onCopy();
}

void UniqueValuesWidget::selectAll()
{
    resultView->onSelectAll();
}

void UniqueValuesWidget::onCopyAllButtonClicked()
{
    const UniqueValuesTableModel::TextSnapshot snapshot = resultModel->textSnapshot();
    if (!snapshot.results) {
        resultView->copyAll(false);
        return;
    }
    // A million tuples take seconds to write; the worker writes them from a snapshot of the
    // shown result, which no change of the model touches.
    CopyTexts texts;
    // Atomic, because the cancel callback sets it while the job reads it. The job uses stop, texts
    // and snapshot by reference, so it has to be over before this function returns.
    std::atomic_bool stop { false };
    const bool written = WaitedJob::run(
        this, tr("Copying..."), {}, [&] { snapshot.write(texts, stop); },
        [&] { stop.store(true); });
    // write's own answer is dropped in the lambda, so stop is read again: after a cancel, texts
    // may hold just the first rows and must not reach the clipboard.
    if (written && !stop.load())
        texts.publish();
}

void UniqueValuesWidget::onCopySelectedButtonClicked()
{
    resultView->copySelection();
}

void UniqueValuesWidget::onRefreshSameColsButtonClicked()
{
    // Passes the requested columns, not raw ones; refreshColumns looks up their raw indexes and
    // titles again, so the count follows the table as it is now.
    refreshColumns(std::vector<int>(columns));
}

void UniqueValuesWidget::onRefreshSelColsButtonClicked()
{
    refreshSelectedColumns();
}

void UniqueValuesWidget::onFilterInSelValsButtonClicked()
{
    sendValueFilters(true);
}

void UniqueValuesWidget::onFilterOutSelValsButtonClicked()
{
    sendValueFilters(false);
}

void UniqueValuesWidget::onRemoveFilterButtonClicked()
{
    // One signal goes out per column of the last request, also for several columns, where the two
    // value filter buttons are disabled.
    for (const int column : columns)
        Q_EMIT removeFilterSignal(Range(column, RangeType::Column, 1));
}

void UniqueValuesWidget::onHorizontalSectionDoubleClicked(int section)
{
    sortByColumn(section);
}

void UniqueValuesWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void UniqueValuesWidget::closeEvent(QCloseEvent *event)
{
    // Sent on closing rather than from the destructor, so directly connected receivers still find
    // a whole tab.
    Q_EMIT destroyedSignal();
    event->accept();
}
