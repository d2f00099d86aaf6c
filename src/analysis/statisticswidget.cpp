/*
 * Shows a table of twelve statistics for chosen columns or selected cells, with one result column
 * for each. A refresh button leads to refreshColumns or refreshCells, which size and label the
 * result table, fill a StatisticsParams and send it to the worker by signal. The finished slot
 * then stores a Statistic in each cell, hides columns without data if asked, and writes the cell
 * texts. Because the numbers stay in the cells, the thousands toggle, the hide toggle and a
 * language change work from them without a new computation. The column count is set before the
 * request, so results must come back for that same layout.
 */
#include "analysis/statisticswidget.h"

#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/analysisworkerthread.h"
#include "analysis/cellnumberreader.h"
#include "analysis/statisticswidgetworker.h"
#include "core/rowbandcells.h"
#include "core/utilities_numbers.h"
#include "table/model/tablemodel.h"
#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// In StatisticType order; also the row labels from row 1 down.
const std::array<const char *, 12> templateNames = {
    QT_TRANSLATE_NOOP("StatisticsWidget", "Number Of Data Points"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "Sum"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "Mean"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "Variance"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "Standard Deviation"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "Median"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "Min"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "Max"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "20th Percentile"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "40th Percentile"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "60th Percentile"),
    QT_TRANSLATE_NOOP("StatisticsWidget", "80th Percentile"),
};

// Row 0 is the column title and rows 1 to 12 are the statistics, so a statistic of type t sits in
// row t + 1. A new type needs a new name in templateNames and one more row here.
constexpr int resultRows = 13;

// The type indexes the name array directly with no range check, so it must lie between 0 and 11.
QString translatedName(int type)
{
    return StatisticsWidget::tr(templateNames[std::size_t(type)], "StatisticsWidget");
}

} // namespace

// One template is made per type, in type order, because fillResultColumn later finds a template by
// using the type as its index. The names stored here are the untranslated ones; each cell gets its
// translated name when it is filled.
StatisticsWidget::StatisticsWidget(TableModel *model, const Settings &settings, QWidget *parent)
    : AnalysisTab(parent), model(model), settings(settings)
{
    for (int type = 0; type < int(templateNames.size()); ++type) {
        Statistic statistic;
        statistic.type = type;
        statistic.name = QString::fromLatin1(templateNames[std::size_t(type)]);
        statisticTemplates.push_back(statistic);
    }
    setupUi();
}

// The order matters: the buttons must exist before they go into the layouts, and the texts must be
// set before the group boxes are fitted to their buttons. Connecting the worker comes near the
// end, once the result table it will fill is in place.
void StatisticsWidget::setupUi()
{
    QWidget *tableHolder = createResultTable(resultRows, rowLabels(), resultModel, resultView);

    createButtons();

    QVBoxLayout *copyLayout = nullptr;
    copyGroupBox = createGroupBox(copyLayout);
    copyLayout->addWidget(wholeTableButton);
    copyLayout->addWidget(selectedValuesButton);

    QGridLayout *refreshLayout = nullptr;
    refreshGroupBox = createGroupBox(refreshLayout);
    refreshLayout->addWidget(sameColumnsButton, 0, 0);
    refreshLayout->addWidget(selectedColumnsButton, 1, 0);
    refreshLayout->addWidget(allColumnsButton, 2, 0);
    refreshLayout->addWidget(selectedCellsButton, 0, 1);
    refreshLayout->addWidget(selectionByColumnsButton, 1, 1);

    optionsGroupBox = createOptionsBox({ &thousandsSeparatorsButton, &hideColumnsWithNoDataButton },
                                       Qt::AlignLeft);
    // The tab's own signal is connected first, so on a click listeners outside hear of the change
    // before the lambda below rewrites the cells.
    connect(thousandsSeparatorsButton, &ToggleButton::toggledSignal, this,
            &StatisticsWidget::thousandsSeparatorsToggledSignal);
    connect(hideColumnsWithNoDataButton, &ToggleButton::toggledSignal, this,
            &StatisticsWidget::hideColsWithNoDataToggledSignal);
    // The tab's own flips take effect here too; the frame's calls block the signal instead.
    connect(thousandsSeparatorsButton, &ToggleButton::toggledSignal, this,
            [this] { formatResultCells(); });
    connect(hideColumnsWithNoDataButton, &ToggleButton::toggledSignal, this,
            [this] { applyHideColumnsWithNoData(); });

    setTabLayout({ copyGroupBox, refreshGroupBox, optionsGroupBox }, 800, tableHolder);

    // Titles and button texts are first set here, and the width fitting below measures the buttons
    // with those texts.
    retranslateUi();
    fitGroupBoxWidthToButtons(copyGroupBox, copyLayout,
                              { wholeTableButton, selectedValuesButton });
    fitGroupBoxWidthToButtons(refreshGroupBox, refreshLayout,
                              { sameColumnsButton, selectedColumnsButton, allColumnsButton,
                                selectedCellsButton, selectionByColumnsButton });

    // Registered before the worker is hooked up, since a queued signal can carry only argument
    // types that Qt's meta-type system knows.
    StatisticsWidgetWorker::registerMetaTypes();
    qRegisterMetaType<Statistic>("Statistic");

    connect(jobs.thread(), &QThread::finished, this, &StatisticsWidget::onProgressUpdateComplete);
    worker = startJobWorker<StatisticsWidgetWorker, StatisticsWidget>(
        &StatisticsWidget::computeStatisticsSignal, &StatisticsWidgetWorker::computeStatistics,
        &StatisticsWidgetWorker::finishedSignal, &StatisticsWidget::onComputeStatisticsFinished);

    // There is nothing to show yet; the first completed result makes the view visible.
    resultView->hide();
}

void StatisticsWidget::createButtons()
{
    createColumnButtons<StatisticsWidget>(wholeTableButton, selectedValuesButton,
                                          sameColumnsButton, selectedColumnsButton,
                                          allColumnsButton);
    const auto make = [this](void (StatisticsWidget::*slot)()) { return createButton(slot); };
    selectedCellsButton = make(&StatisticsWidget::onRefreshSelectedCellsButtonClicked);
    selectionByColumnsButton = make(&StatisticsWidget::onRefreshSelectedCellsByColsButtonClicked);
}

// Gives 13 labels, one per result row. Median, for example, is type 5 and lands at index 6, the
// row where fillResultColumn puts it.
QStringList StatisticsWidget::rowLabels() const
{
    QStringList labels { tr("Column Title") };
    for (int type = 0; type < int(templateNames.size()); ++type)
        labels.append(translatedName(type));
    return labels;
}

// Runs once during setup and again on each language change. Widths are fitted only after all
// button texts are set. Results already on show keep their numbers; only the names inside them are
// looked up again by type.
void StatisticsWidget::retranslateUi()
{
    copyGroupBox->setTitle(tr("Copy to Clipboard"));
    refreshGroupBox->setTitle(tr("Refresh Data"));
    optionsGroupBox->setTitle(tr("Options"));
    thousandsSeparatorsButton->setText(tr("Use Thousands Separators"));
    hideColumnsWithNoDataButton->setText(tr("Hide Columns with No Data"));
    wholeTableButton->setText(tr("Whole Table"));
    selectedValuesButton->setText(tr("Selected Values"));
    sameColumnsButton->setText(tr("Same Columns"));
    selectedColumnsButton->setText(tr("Selected Columns"));
    allColumnsButton->setText(tr("All Columns"));
    selectedCellsButton->setText(tr("Selected Cells"));
    selectionByColumnsButton->setText(tr("Selection by Columns"));

    fitButtonWidthsToText({ wholeTableButton, selectedValuesButton, sameColumnsButton,
                            selectedColumnsButton, allColumnsButton, selectedCellsButton,
                            selectionByColumnsButton });
    fitBarToTexts({ copyGroupBox, refreshGroupBox, optionsGroupBox });

    resultModel->setHeaderLabels(Qt::Vertical, rowLabels());
    // Row 0 holds column titles, which come from the table and are not translated.
    for (int row = 1; row < resultModel->rowCount(); ++row) {
        for (int column = 0; column < resultModel->columnCount(); ++column) {
            const QModelIndex index = resultModel->index(row, column);
            const QVariant value = resultModel->data(index, AnalysisTableModel::ValueRole);
            // A column whose result has not arrived may have no Statistic in its cells, so such
            // cells are passed over.
            if (!value.canConvert<Statistic>())
                continue;
            Statistic statistic = value.value<Statistic>();
            statistic.name = translatedName(statistic.type);
            resultModel->setData(index, QVariant::fromValue(statistic),
                                 AnalysisTableModel::ValueRole);
        }
    }
    // Scope 2 heads its single column with a word instead of a column number, so this header
    // depends on the language too.
    if (scope == 2 && resultModel->columnCount() == 1)
        resultModel->setHeaderData(0, Qt::Horizontal, tr("Selection"), Qt::EditRole);
    fitResultView();
}

// The scope picks the source: 0 is the selected columns, 1 all visible columns, 2 the selected
// cells as one result, 3 the selected cells split by column. It is remembered because the header
// text and the hiding of columns treat scope 2 differently later on.
void StatisticsWidget::refreshStatistics(int newScope)
{
    scope = newScope;
    if (!model)
        return;
    switch (newScope) {
    case 0:
        refreshColumns(model->getSelectedCols(1, false));
        break;
    case 1: {
        std::vector<int> columns;
        for (int column = 0; column < model->getVisibleColCount(); ++column)
            columns.push_back(column);
        refreshColumns(columns);
        break;
    }
    case 2:
    case 3:
        // refreshCells works from this stored selection, for the cells as well as for the column
        // titles, so it has to be set first.
        lastSelection = model->selection;
        refreshCells(newScope == 3);
        break;
    default:
        break;
    }
}

// Resizes the result table to one column per entry, so entry i of the list belongs to result
// column i. The labels are the numbers as passed: columns 0 and 3 give the headers "0" and "3".
void StatisticsWidget::setColumnLabels(const std::vector<int> &columns)
{
    QStringList labels;
    for (const int column : columns)
        labels.append(QString::number(column));
    resultModel->setColumnCount(int(labels.size()));
    resultModel->setHeaderLabels(Qt::Horizontal, labels);
}

// Falls back to the dot-decimal format when there is no model, so that results already in the
// table can still be formatted.
void StatisticsWidget::numberCharacters(char &decimal, char &group) const
{
    CellNumberReader::numberCharacters(model ? model->numberFormat : DOT_DECIMAL, decimal, group);
}

// An empty list means the current column selection, which is also what Same Columns gets before
// any column request was made. If nothing is selected either, the result table is left with zero
// columns and no request goes out.
void StatisticsWidget::refreshColumns(std::vector<int> columns)
{
    if (!model)
        return;
    if (columns.empty())
        columns = model->getSelectedCols(1, false);
    lastColumns = columns;
    setColumnLabels(columns);
    // A table without a column-name row still has columns to describe; they go untitled.
    if (columns.empty()) {
        lastColumns.clear();
        return;
    }
    StatisticsParams params;
    params.tableData = &model->tableData;
    params.columnTitles = model->getColumnNames(columns);
    numberCharacters(params.decimalPoint, params.groupSeparator);
    // Labels, titles and lastColumns keep the positions as shown, while the worker is given raw
    // columns. Titles and raw columns come from the same list, so entry i of both means the same
    // column.
    params.columns = model->getRawCols(columns);
    params.headerRowCount = model->numHeaderRows;
    // Set before the request goes out, because the finished slot reads it to show or hide row 0.
    showTitleRow = true;
    waitForResult(params);
}

// Works on lastSelection, not on the live selection. By columns, the result table gets one column
// for each column the selection touches; otherwise it gets a single column. params.columns stays
// empty, since a request with cells does not read it.
void StatisticsWidget::refreshCells(bool byColumns)
{
    if (!model)
        return;
    StatisticsParams params;
    params.tableData = &model->tableData;
    numberCharacters(params.decimalPoint, params.groupSeparator);
    // Shared ownership keeps the bands alive for as long as any copy of the params exists, and
    // const stops the holders from changing them.
    params.cells = std::make_shared<const RowBandCells>(model->getCellBandsRowWise(lastSelection));
    params.cellsByColumn = byColumns;
    if (byColumns) {
        const std::vector<int> columns = model->getColsInRanges(lastSelection, 1);
        setColumnLabels(columns);
        params.columnTitles = model->getColumnNames(columns);
        showTitleRow = true;
    } else {
        resultModel->setColumnCount(1);
        resultModel->setHeaderData(0, Qt::Horizontal, tr("Selection"), Qt::EditRole);
        // One empty title keeps the list at one entry per result column; the title row itself is
        // hidden for this kind of request.
        params.columnTitles = { QString() };
        showTitleRow = false;
    }
    waitForResult(params);
}

// The lambda holds params by reference, so it is valid only while this call lasts and must not be
// kept for later.
void StatisticsWidget::waitForResult(const StatisticsParams &params)
{
    AnalysisTab::waitForResult(tr("Computing statistics..."), tr("Cancel"),
                               &StatisticsWidget::endComputeStatisticsLoopSignal,
                               [this, &params] { Q_EMIT computeStatisticsSignal(params); });
}

// The order of steps matters on success: the cells must hold their Statistic before hiding, which
// reads noData, and before formatting, which turns the numbers into text. A request that did not
// complete writes no cells.
void StatisticsWidget::onComputeStatisticsFinished(bool completed,
                                                   std::vector<ColumnStatistics> results)
{
    if (completed && model) {
        for (const ColumnStatistics &result : results)
            fillResultColumn(result);
        applyHideColumnsWithNoData();
        resultView->setRowHidden(0, !showTitleRow);
        formatResultCells();
        fitResultView();
        fitResultView();
        resultView->show();
        closeProgressDialog();
        jobs.setCanceled(false);
    } else {
        closeProgressDialog();
    }
    // Sent on both branches, because waitForResult was given this signal as the end of its wait.
    Q_EMIT endComputeStatisticsLoopSignal();
}

// The templates are scratch space shared by all columns. For a column without data they are not
// refreshed and still hold the numbers of an earlier column, so whoever reads a cell must check
// noData before its value.
void StatisticsWidget::fillResultColumn(const ColumnStatistics &result)
{
    const int column = result.column;
    // A result for a column the table does not have is dropped.
    if (column < 0 || column >= resultModel->columnCount())
        return;
    resultModel->setData(resultModel->index(0, column), result.title, Qt::EditRole);
    if (result.hasData) {
        statisticTemplates[Statistic::NumberOfDataPoints].count = result.count;
        statisticTemplates[Statistic::NumberOfDataPoints].valueKind = Statistic::IntegerValue;
        // Must follow the order of StatisticType from Sum on. Sum is type 1, hence the index type
        // - 1: Median, type 5, reads values[4], and Percentile80, type 11, reads values[10].
        const double values[] = { result.sum,          result.mean,         result.variance,
                                  result.standardDeviation, result.median, result.min,
                                  result.max,          result.percentile20, result.percentile40,
                                  result.percentile60, result.percentile80 };
        for (int type = Statistic::Sum; type <= Statistic::Percentile80; ++type) {
            statisticTemplates[std::size_t(type)].value = values[type - 1];
            statisticTemplates[std::size_t(type)].valueKind = Statistic::RealValue;
        }
    }
    for (const Statistic &statisticTemplate : statisticTemplates) {
        Statistic cell = statisticTemplate;
        cell.noData = !result.hasData;
        cell.name = translatedName(cell.type);
        const QModelIndex index = resultModel->index(cell.type + 1, column);
        // Only the placeholders are written as text here; cells with numbers get theirs from
        // formatResultCells.
        if (cell.noData)
            resultModel->setData(index,
                                 cell.type == Statistic::NumberOfDataPoints
                                     ? QStringLiteral("0")
                                     : QStringLiteral("-"),
                                 Qt::EditRole);
        resultModel->setData(index, QVariant::fromValue(cell), AnalysisTableModel::ValueRole);
    }
}

// Rewrites each text from the Statistic kept in its cell, using the current toggle and number
// format, so it can be repeated at will without asking the worker. Title cells hold no Statistic
// and are left alone.
void StatisticsWidget::formatResultCells()
{
    const bool thousands = thousandsSeparatorsButton->isChecked();
    char decimal = '.';
    char group = ',';
    numberCharacters(decimal, group);
    for (int row = 0; row < resultModel->rowCount(); ++row) {
        for (int column = 0; column < resultModel->columnCount(); ++column) {
            const QModelIndex index = resultModel->index(row, column);
            const QVariant value = resultModel->data(index, AnalysisTableModel::ValueRole);
            if (!value.canConvert<Statistic>())
                continue;
            const Statistic statistic = value.value<Statistic>();
            QString text;
            // Tested first, because the value and count of a cell without data may be left over
            // from another column.
            if (statistic.noData)
                text = statistic.type == Statistic::NumberOfDataPoints ? QStringLiteral("0")
                                                                        : QStringLiteral("-");
            else if (statistic.valueKind == Statistic::IntegerValue)
                text = Utilities::intToLocaleString(statistic.count, thousands, QChar(decimal),
                                                    QChar(group));
            else
                text = Utilities::doubleToLocaleString(statistic.value, thousands,
                                                       QChar(decimal), QChar(group));
            resultModel->setData(index, text, Qt::EditRole);
        }
    }
    resultModel->notifyAllDataChanged();
    fitResultView();
    fitResultView();
}

// Reads row 1 to judge a column, since all statistics of a column carry the same noData. Each
// column with a result is set explicitly to hidden or shown, so switching the option off brings
// hidden columns back.
void StatisticsWidget::applyHideColumnsWithNoData()
{
    if (resultModel->rowCount() == 0)
        return;
    // Column 0 may still be hidden from an earlier request, and the loop below skips it if it
    // holds no Statistic. It is shown first and hidden again only if its result has no data and
    // the option is on.
    if (scope == 2 && resultModel->columnCount() > 0)
        resultView->setColumnHidden(0, false);
    const bool hide = hideColumnsWithNoDataButton->isChecked();
    for (int column = 0; column < resultModel->columnCount(); ++column) {
        const QVariant value
            = resultModel->data(resultModel->index(1, column), AnalysisTableModel::ValueRole);
        if (!value.canConvert<Statistic>())
            continue;
        resultView->setColumnHidden(column, hide && value.value<Statistic>().noData);
    }
    fitResultView();
    fitResultView();
}

void StatisticsWidget::fitResultView()
{
    resultView->fitSizeToContents();
}

// Sets the option from outside without a toggled signal, so the change is not reported back to the
// caller. As the blocked signal also skips the tab's own lambda, the hiding is applied by hand
// afterwards. The second argument is ignored: the change takes effect at once either way.
void StatisticsWidget::setHideColsWithNoData(bool hide, bool)
{
    {
        const QSignalBlocker blocker(hideColumnsWithNoDataButton);
        const QSignalBlocker blockPanel(this);
        hideColumnsWithNoDataButton->switchButton->setCheckedWithoutAnimation(hide);
    }
    applyHideColumnsWithNoData();
}

// Works like setHideColsWithNoData: signals are blocked only inside the inner braces, then the
// texts are rewritten directly, whatever the second argument says.
void StatisticsWidget::setUseThousandsSeparators(bool use, bool)
{
    {
        const QSignalBlocker blocker(thousandsSeparatorsButton);
        const QSignalBlocker blockPanel(this);
        thousandsSeparatorsButton->switchButton->setCheckedWithoutAnimation(use);
    }
    formatResultCells();
}

TableModel *StatisticsWidget::tableModel() const
{
    return model;
}

// Only stores the settings; nothing on show is redrawn.
void StatisticsWidget::updateSettings(const Settings &newSettings)
{
    settings = newSettings;
}

void StatisticsWidget::copySelection()
{
    resultView->onCopy();
}

void StatisticsWidget::selectAll()
{
    resultView->onSelectAll();
}

void StatisticsWidget::onCopyAllButtonClicked()
{
    resultView->copyAll(true);
}

void StatisticsWidget::onCopySelectedButtonClicked()
{
    resultView->copySelection();
}

// Computes the remembered column positions again on the table's present contents. The copy keeps
// the argument separate from lastColumns, which refreshColumns assigns.
void StatisticsWidget::onRefreshSameColsButtonClicked()
{
    refreshColumns(std::vector<int>(lastColumns));
}

void StatisticsWidget::onRefreshSelColsButtonClicked()
{
    refreshStatistics(0);
}

void StatisticsWidget::onRefreshAllColsButtonClicked()
{
    refreshStatistics(1);
}

void StatisticsWidget::onRefreshSelectedCellsButtonClicked()
{
    refreshStatistics(2);
}

void StatisticsWidget::onRefreshSelectedCellsByColsButtonClicked()
{
    refreshStatistics(3);
}

// Connected to the worker thread's finished signal but has nothing to do then; results arrive
// through onComputeStatisticsFinished.
void StatisticsWidget::onProgressUpdateComplete() { }

void StatisticsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The signal goes out on closing, while the tab still exists, so a receiver can still use it.
void StatisticsWidget::closeEvent(QCloseEvent *event)
{
    Q_EMIT destroyedSignal();
    event->accept();
}
