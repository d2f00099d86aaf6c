/*
 * Builds one block of a pivot result: a title, a strip of row labels, a strip of column labels and
 * a body of numbers, placed as one fixed-size widget. build() comes first: it sorts the header
 * columns to find and label the groups, then looks up each cell's statistics by its key texts and
 * stores raw numbers. formatNumbers() turns these into text and ends in updateLayout(), so a new
 * number format needs no rebuild. Long steps call reportProgress(), which also tells them when to
 * stop. Afterwards the strips' selections are mirrored in the body, from which copying starts.
 */
#include "analysis/pivottable.h"

#include "analysis/analysisheaderwidget.h"
#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/cellnumberreader.h"
#include "core/utilities_clipboard.h"
#include "core/utilities_fonts.h"
#include "core/utilities_numbers.h"
#include "table/model/tablemodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// In PivotTableDataType order.
const std::array<const char *, 6> measureNames = {
    QT_TRANSLATE_NOOP("PivotTable", "Sum"),      QT_TRANSLATE_NOOP("PivotTable", "Mean"),
    QT_TRANSLATE_NOOP("PivotTable", "Median"),   QT_TRANSLATE_NOOP("PivotTable", "Count"),
    QT_TRANSLATE_NOOP("PivotTable", "Variance"), QT_TRANSLATE_NOOP("PivotTable", "Std Dev"),
};

constexpr float stripScale = 1.2f;

// The column numbers 0 to count - 1; a negative count gives an empty list.
std::vector<int> firstColumns(int count)
{
    std::vector<int> columns(std::size_t(std::max(0, count)));
    std::iota(columns.begin(), columns.end(), 0);
    return columns;
}

// The display texts of one key row. Without a model the list is empty, so a side without headers
// adds nothing to a lookup key.
QStringList rowTexts(TableModel *model, int row, int count)
{
    QStringList texts;
    if (!model)
        return texts;
    for (int column = 0; column < count; ++column)
        texts.append(model->data(model->index(row, column)).toString());
    return texts;
}

// The edge rows (with the end index) of model over the columns; empty when the sort was
// cancelled. A model without data rows reports a start at the end index, a run of no rows,
// which would become an empty label and body row: only starts before the end are kept.
std::vector<int> edgesOf(TableModel &model, const std::vector<int> &columns)
{
    std::vector<int> edges = model.getEdgeIndexesOfSortedColumns(columns, true);
    // Edges 2, 5, 9 stand for two groups, rows 2 to 4 and 5 to 8. Edges 2, 2 shrink to the single
    // end index 2, which callers count as no group; a list that is empty from the start still
    // means cancelled.
    if (edges.size() > 1)
        edges.erase(std::remove(edges.begin(), edges.end() - 1, edges.back()), edges.end() - 1);
    return edges;
}

std::vector<int> edgesOf(TableModel &model, int count)
{
    return edgesOf(model, firstColumns(count));
}

} // namespace

PivotTable::PivotTable(QWidget *parent)
    : QWidget(parent)
{ }

// Only stores what it is given; the widgets exist once build() has run. A dataColumnIndex outside
// the names gives an empty column name.
PivotTable::PivotTable(const PivotTableConfig &configuration, PivotTableDataType measure,
                       const QStringList &dataColumnNames, int dataColumnIndex,
                       bool useThousandsSeparators, TableModel *headerSetModel,
                       const PivotTableStatsMap &statsMap, const PivotTableTotals &totals,
                       QWidget *parent)
    : QWidget(parent)
    , configuration(configuration)
    , measure(measure)
    , dataColumnNames(dataColumnNames)
    , dataColumnIndex(dataColumnIndex)
    , dataColumnName(dataColumnNames.value(dataColumnIndex))
    , headerSetModel(headerSetModel)
    , statsMap(statsMap)
    , totals(totals)
    , useThousandsSeparators(useThousandsSeparators)
{ }

PivotTable::~PivotTable() = default;

// None lies just past the last name and gives an empty text. The names are translated at each
// call, so a language change takes effect on the next one.
QString PivotTable::measureName(PivotTableDataType type) const
{
    const auto index = std::size_t(type);
    return index < measureNames.size() ? tr(measureNames[index]) : QString();
}

QString PivotTable::titleText() const
{
    switch (configuration.displayType()) {
    case PivotTableDisplayType::LeftOneMeasure:
    case PivotTableDisplayType::TopOneMeasure:
        return measureName(measure);
    case PivotTableDisplayType::LeftManyMeasures:
    case PivotTableDisplayType::TopManyMeasures:
        return dataColumnName;
    case PivotTableDisplayType::LeftAndTop:
        // Both arguments are filled in by one call, so a percent sign followed by a digit in the
        // column's name is not taken for a placeholder.
        return QStringLiteral("%1 - %2").arg(dataColumnName, measureName(measure));
    default:
        return QString();
    }
}

// Creates the child widgets, sizes the grids from the number of groups, labels the left strip and
// leaves the top strip and the body to fillTopHeaderAndBody(). False means cancelled or nothing to
// show, and the block is then only partly filled. The flag and its mutex are kept for the models
// and for isCanceled().
bool PivotTable::build(std::shared_ptr<bool> flag, std::shared_ptr<QMutex> mutex)
{
    cancelFlag = std::move(flag);
    cancelMutex = std::move(mutex);
    const PivotTableDisplayType type = configuration.displayType();
    const int leftCount = int(configuration.leftHeaderCols.size());
    const int topCount = int(configuration.topHeaderCols.size());
    const int dataCount = int(configuration.dataCols.size());
    const int measureCount = int(configuration.selectedMeasures().size());
    // The total row closes the left keys and the total column closes the top keys, so each needs
    // headers on its own side.
    const bool grandRow = configuration.showGrandTotal && leftCount > 0;
    const bool grandCol = configuration.showGrandTotal && topCount > 0;

    title = new QLabel(titleText(), this);
    title->setFont(QFont(uiFontFamily(), int(10.0f / Utilities::screenScaleFactor())));

    body = new AnalysisTableModel(this);
    view = new AnalysisTableView(false, true, this);
    view->setModel(body);
    AnalysisTableView::disableContextMenu(view);
    view->setFocusPolicy(Qt::NoFocus);
    // No scroll bars, because updateLayout() fixes the size of the view to that of its whole
    // content.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setVerticalStretch(255);
    view->setSizePolicy(policy);
    leftStrip = new AnalysisHeaderWidget(AnalysisHeaderWidget::RowHeader, this);
    topStrip = new AnalysisHeaderWidget(AnalysisHeaderWidget::ColumnHeader, this);
    AnalysisTableView::disableContextMenu(leftStrip);
    AnalysisTableView::disableContextMenu(topStrip);

    setContextMenuPolicy(Qt::CustomContextMenu);
    copySelectedAction = new QAction(tr("Copy Selected Cells"), this);
    copyTableAction = new QAction(tr("Copy Entire Table"), this);
    selectAllAction = new QAction(tr("Select All"), this);
    addAction(copySelectedAction);
    addAction(copyTableAction);
    addAction(selectAllAction);
    connect(this, &QWidget::customContextMenuRequested, this, &PivotTable::onCustomContextMenu);
    connect(copySelectedAction, &QAction::triggered, this, &PivotTable::onCopy);
    connect(copyTableAction, &QAction::triggered, this, &PivotTable::onCopyTable);
    connect(selectAllAction, &QAction::triggered, this, &PivotTable::onSelectAll);
    connect(view, &AnalysisTableView::clearHeaderSelectionSignal, this,
            &PivotTable::onClearHeaderSelection);
    connect(leftStrip, &AnalysisHeaderWidget::selectionChangedSignal, this,
            &PivotTable::onLeftHeaderSelectionChanged);
    connect(topStrip, &AnalysisHeaderWidget::selectionChangedSignal, this,
            &PivotTable::onTopHeaderSelectionChanged);
    connect(leftStrip, &AnalysisHeaderWidget::copySignal, this, &PivotTable::onCopy);
    connect(topStrip, &AnalysisHeaderWidget::copySignal, this, &PivotTable::onCopy);

    // Decided before the null check below: this layout reads only the grand totals and needs no
    // header model.
    if (type == PivotTableDisplayType::NoHeaders)
        return buildNoHeaderTable();
    if (type == PivotTableDisplayType::NoMeasures || !headerSetModel)
        return false;

    const bool leftHeaders = type == PivotTableDisplayType::LeftOneMeasure
        || type == PivotTableDisplayType::LeftManyMeasures
        || type == PivotTableDisplayType::LeftAndTop;
    const bool topHeaders = type == PivotTableDisplayType::TopOneMeasure
        || type == PivotTableDisplayType::TopManyMeasures
        || type == PivotTableDisplayType::LeftAndTop;
    // A side without header columns still gets one row or column, for the names of the data
    // columns or measures.
    const int topRows = topHeaders ? topCount : 1;
    const int leftCols = leftHeaders ? leftCount : 1;

    // Passed on so that the sorts behind edgesOf() can be stopped as well.
    headerSetModel->setCancelFlag(cancelFlag, cancelMutex);
    // These counts hold for the side without headers, where each data column or each measure gets
    // a line; a side with headers replaces its count with its number of groups.
    int bodyRows = type == PivotTableDisplayType::TopOneMeasure ? dataCount : measureCount;
    if (leftHeaders) {
        const std::vector<int> left(configuration.leftHeaderModelCols.begin(),
                                    configuration.leftHeaderModelCols.end());
        const std::vector<int> edges = edgesOf(*headerSetModel, left);
        if (edges.empty())
            return false;
        // The list ends with the end index, so it is one longer than the number of groups: 4 edges
        // make 3 body rows.
        bodyRows = int(edges.size()) - 1;
    }
    int bodyCols = type == PivotTableDisplayType::LeftOneMeasure ? dataCount : measureCount;
    if (topHeaders) {
        const std::vector<int> top(configuration.topHeaderModelCols.begin(),
                                   configuration.topHeaderModelCols.end());
        const std::vector<int> edges = edgesOf(*headerSetModel, top);
        if (edges.empty())
            return false;
        bodyCols = int(edges.size()) - 1;
    }
    // The extra row and column for the grand totals come last, at the indexes bodyRows and
    // bodyCols.
    body->setRowCount(bodyRows + int(grandRow));
    body->setColumnCount(bodyCols + int(grandCol));
    leftStrip->setRowCount(bodyRows + int(grandRow));
    leftStrip->setColumnCount(leftCols);
    leftStrip->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    topStrip->setRowCount(topRows);
    topStrip->setColumnCount(bodyCols + int(grandCol));

    std::unique_ptr<TableModel> leftKeys;
    if (leftHeaders) {
        leftKeys = keyModel(0, leftCount);
        if (!leftKeys)
            return false;
        // What follows counts on one row for each distinct left key, in sorted order, so that body
        // row g is key row g after the header rows.
        leftKeys->collapseSortedGroups(firstColumns(leftCount));
        // A cancelled collapse may have stopped halfway, so its rows must not be used.
        if (isCanceled())
            return false;
    }

    if (type == PivotTableDisplayType::TopOneMeasure) {
        for (int i = 0; i < dataCount; ++i)
            setStripText(leftStrip, i, 0, dataColumnNames.value(i), false);
        leftStrip->scaleColumnWidths(stripScale);
    } else if (type == PivotTableDisplayType::TopManyMeasures) {
        for (int i = 0; i < measureCount; ++i)
            setStripText(leftStrip, i, 0, measureName(configuration.measureAt(i)), false);
        leftStrip->scaleColumnWidths(stripScale);
    } else {
        // The layouts left over here all have left headers, so leftKeys is set.
        const int headerRows = leftKeys->headerRowBound();
        progressTimer.start();
        for (int level = 0; level < leftCount; ++level) {
            // Labels take the first 0.15 of the progress and spans the next: with 3 levels this
            // pass reports 0, 0.05 and 0.1.
            if (reportProgress(float(level) * 0.15f / float(std::max(1, leftCount))))
                return false;
            // Runs are taken over this level and all levels before it, so an inner label is
            // written again when an outer one changes. For the keys A x, A y, B y, level 0 starts
            // runs at A and B, while level 1 starts three.
            const std::vector<int> edges = edgesOf(*leftKeys, level + 1);
            if (edges.empty())
                return false;
            for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
                const int s = edges[i];
                // Edges are model rows and the strip has no header rows, so their number is taken
                // off.
                setStripText(leftStrip, s - headerRows, level,
                             leftKeys->data(leftKeys->index(s, level)).toString(), false);
            }
        }
        leftStrip->scaleColumnWidths(stripScale);
        for (int level = 0; level < leftCount; ++level) {
            if (reportProgress(0.15f + float(level) * 0.15f / float(std::max(1, leftCount))))
                return false;
            const std::vector<int> edges = edgesOf(*leftKeys, level + 1);
            if (edges.empty())
                return false;
            for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
                // A run of a single row needs no span.
                if (edges[i + 1] - edges[i] > 1)
                    leftStrip->addSpan(edges[i] - headerRows, level, edges[i + 1] - edges[i]);
            }
        }
        if (grandRow) {
            setStripText(leftStrip, bodyRows, 0, tr("Grand Total"), false);
            // Fitted again: a first column narrower than its label would cut it short.
            leftStrip->scaleColumnWidths(stripScale);
        }
    }

    if (reportProgress(0.3f))
        return false;
    if (!fillTopHeaderAndBody(leftKeys.get(), bodyRows, bodyCols, type, grandRow, grandCol))
        return false;
    // The first call writes the texts and puts the parts into the frame and its layout; the second
    // measures them again in their final place.
    formatNumbers(true);
    formatNumbers(false);
    return true;
}

// Copies count columns from position first on: first 2 and count 3 take columns 2, 3 and 4. This
// works because the header model holds the left columns first and the top columns right after
// them. The caller owns the result, which may be null, and the copy gets the cancel flag so that
// its own sorts can be stopped.
std::unique_ptr<TableModel> PivotTable::keyModel(int first, int count) const
{
    std::vector<int> columns = firstColumns(count);
    for (int &column : columns)
        column += first;
    std::unique_ptr<TableModel> subset(headerSetModel->getModelWithColModelSubset(columns));
    if (subset)
        subset->setCancelFlag(cancelFlag, cancelMutex);
    return subset;
}

void PivotTable::setStripText(AnalysisHeaderWidget *strip, int row, int column, const QString &text,
                              bool centred)
{
    // Checked before the item is created, since the strip becomes the owner only of an item that
    // it places.
    if (row < 0 || column < 0 || row >= strip->rowCount() || column >= strip->columnCount())
        return;
    auto *item = new QTableWidgetItem(text);
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    strip->setItem(row, column, item);
}

// Labels the top strip, then fills the body row by row and adds the totals. leftKeyModel is null
// in layouts without left headers. Returns false as soon as a step is cancelled; the progress runs
// from 0.3 to 0.5 for the labels and on to 1 for the body.
bool PivotTable::fillTopHeaderAndBody(TableModel *leftKeyModel, int bodyRows, int bodyCols,
                                      PivotTableDisplayType type, bool grandRow, bool grandCol)
{
    const int leftCount = int(configuration.leftHeaderCols.size());
    const int topCount = int(configuration.topHeaderCols.size());
    const int dataCount = int(configuration.dataCols.size());
    const int measureCount = int(configuration.selectedMeasures().size());
    headerSetModel->setCancelFlag(cancelFlag, cancelMutex);

    std::unique_ptr<TableModel> topKeys;
    int topHeaderRows = 0;
    if (topCount > 0) {
        topKeys = keyModel(leftCount, topCount);
        if (!topKeys)
            return false;
        // Connected for the collapse alone; the sorts that follow on this model would otherwise
        // mix their own progress with the fractions reported here.
        const QMetaObject::Connection forward
            = connect(topKeys.get(), &TableModel::updateProgressSignal, this,
                      &PivotTable::updateProgressSignal, Qt::UniqueConnection);
        topKeys->collapseSortedGroups(firstColumns(topCount));
        disconnect(forward);
        if (isCanceled())
            return false;
        topHeaderRows = topKeys->headerRowBound();
    }

    if (topCount > 0) {
        for (int level = 0; level < topCount; ++level) {
            if (reportProgress(0.3f + 0.2f * float(level) / float(std::max(1, topCount))))
                return false;
            // As in the left strip but turned round: the level is the strip's row, and each run of
            // equal keys spreads over columns.
            const std::vector<int> edges = edgesOf(*topKeys, level + 1);
            if (edges.empty())
                return false;
            for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
                const int s = edges[i];
                setStripText(topStrip, level, s - topHeaderRows,
                             topKeys->data(topKeys->index(s, level)).toString(), true);
                if (edges[i + 1] - s > 1)
                    topStrip->addSpan(level, s - topHeaderRows, edges[i + 1] - s);
            }
        }
    } else if (type == PivotTableDisplayType::LeftOneMeasure) {
        for (int j = 0; j < dataCount; ++j) {
            if (reportProgress(0.3f + 0.2f * float(j) / float(std::max(1, dataCount))))
                return false;
            setStripText(topStrip, 0, j, dataColumnNames.value(j), false);
        }
    } else if (type == PivotTableDisplayType::LeftManyMeasures) {
        for (int i = 0; i < measureCount; ++i) {
            if (reportProgress(0.3f + 0.2f * float(i) / float(std::max(1, measureCount))))
                return false;
            setStripText(topStrip, 0, i, measureName(configuration.measureAt(i)), false);
        }
    }
    // The label sits in the lowest level, next to the body, whereas the left strip has its label
    // in the first column; retranslateUi() looks for both in these places.
    if (grandCol)
        setStripText(topStrip, topStrip->rowCount() - 1, bodyCols, tr("Grand Total"), true);
    if (reportProgress(0.5f))
        return false;

    // Which data column and measure cell (r, c) shows.
    const auto cellOf = [&](int r, int c) -> std::pair<int, PivotTableDataType> {
        // The side without headers picks the data column or the measure. With mean and count shown
        // in LeftManyMeasures, column 1 is the count of the chosen data column whatever the row.
        // With headers on both sides, both values are fixed for the block.
        switch (type) {
        case PivotTableDisplayType::LeftOneMeasure:
            return { c, measure };
        case PivotTableDisplayType::LeftManyMeasures:
            return { dataColumnIndex, configuration.measureAt(c) };
        case PivotTableDisplayType::TopOneMeasure:
            return { r, measure };
        case PivotTableDisplayType::TopManyMeasures:
            return { dataColumnIndex, configuration.measureAt(r) };
        default:
            return { dataColumnIndex, measure };
        }
    };
    const int leftHeaderRows = leftKeyModel ? leftKeyModel->headerRowBound() : 0;
    const auto topKeyOf
        = [&](int c) { return rowTexts(topKeys.get(), topHeaderRows + c, topCount); };

    for (int g = 0; g < bodyRows; ++g) {
        // The body takes the second half of the progress: row 50 of 100 reports 0.75.
        if (reportProgress(0.5f + 0.5f * float(g) / float(std::max(1, bodyRows))))
            return false;
        const QStringList leftKey = rowTexts(leftKeyModel, leftHeaderRows + g, leftCount);
        for (int c = 0; c < bodyCols; ++c) {
            // The key is the left texts followed by the top texts, as in A, x, 2020. A combination
            // that has no entry leaves its cell empty and does not show a zero.
            const auto entry = statsMap.find(leftKey + topKeyOf(c));
            if (entry == statsMap.end())
                continue;
            const auto [dataIndex, cellMeasure] = cellOf(g, c);
            setCellFrom(g, c, entry->second, dataIndex, cellMeasure);
        }
        if (!grandCol)
            continue;
        // With headers on both sides each row has a total of its own, found by its left key alone.
        if (type == PivotTableDisplayType::LeftAndTop) {
            const auto total = totals.leftTotals.find(leftKey);
            if (total != totals.leftTotals.end())
                setCellFrom(g, bodyCols, total->second, dataColumnIndex, measure);
        } else {
            // Only top headers here, so the row decides the data column and measure, and column 0
            // is a mere placeholder.
            const auto [dataIndex, cellMeasure] = cellOf(g, 0);
            setCellFrom(g, bodyCols, totals.grandTotals, dataIndex, cellMeasure);
        }
    }
    if (grandRow) {
        for (int c = 0; c < bodyCols; ++c) {
            if (type == PivotTableDisplayType::LeftAndTop) {
                const auto total = totals.topTotals.find(topKeyOf(c));
                if (total != totals.topTotals.end())
                    setCellFrom(bodyRows, c, total->second, dataColumnIndex, measure);
            } else {
                // Only left headers here: the column decides, and row 0 is the placeholder.
                const auto [dataIndex, cellMeasure] = cellOf(0, c);
                setCellFrom(bodyRows, c, totals.grandTotals, dataIndex, cellMeasure);
            }
        }
        // Both totals together occur only with headers on both sides, so the corner shows the
        // block's own data column and measure over all groups.
        if (grandCol)
            setCellFrom(bodyRows, bodyCols, totals.grandTotals, dataColumnIndex, measure);
    }
    return !reportProgress(1.0f);
}

// One row for each data column and one column for each selected measure, all from the grand
// totals: 2 data columns with sum and mean make a 2 by 2 body. It sorts nothing and does not ask
// for cancellation.
bool PivotTable::buildNoHeaderTable()
{
    const int dataCount = int(configuration.dataCols.size());
    const std::vector<PivotTableDataType> measures = configuration.selectedMeasures();
    const int measureCount = int(measures.size());
    body->setRowCount(dataCount);
    body->setColumnCount(measureCount);
    leftStrip->setRowCount(dataCount);
    leftStrip->setColumnCount(1);
    leftStrip->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    topStrip->setRowCount(1);
    topStrip->setColumnCount(measureCount);
    for (int i = 0; i < dataCount; ++i)
        setStripText(leftStrip, i, 0, dataColumnNames.value(i), false);
    leftStrip->scaleColumnWidths(stripScale);
    for (int i = 0; i < measureCount; ++i)
        setStripText(topStrip, 0, i, measureName(measures[std::size_t(i)]), true);
    // Data columns beyond the totals supplied keep their label but get no numbers.
    for (int i = 0; i < dataCount && std::size_t(i) < totals.grandTotals.size(); ++i) {
        for (int l = 0; l < measureCount; ++l)
            setCellValue(i, l, totals.grandTotals[std::size_t(i)], measures[std::size_t(l)]);
    }
    formatNumbers(true);
    formatNumbers(false);
    return true;
}

// An index outside the statistics leaves the cell empty, which covers a missing data column and a
// list of totals that is empty.
void PivotTable::setCellFrom(int row, int column, const std::vector<StatParams> &stats,
                             int dataIndex, PivotTableDataType type)
{
    if (dataIndex >= 0 && std::size_t(dataIndex) < stats.size())
        setCellValue(row, column, stats[std::size_t(dataIndex)], type);
}

void PivotTable::setCellValue(int row, int column, const StatParams &stats, PivotTableDataType type)
{
    const QVariant value = stats.value(type);
    if (!value.isValid())
        return;
    const QModelIndex index = body->index(row, column);
    // The raw number is kept in its own role and the text is made later, so formatNumbers() can
    // run again without the statistics.
    body->setData(index, value, AnalysisTableModel::NumberRole);
    // Marks counts, which are shown as whole numbers; the other measures go through the double
    // format.
    body->setData(index, type == PivotTableDataType::Count, AnalysisTableModel::IntegerFlagRole);
}

// Rewrites every cell's text from its stored number in the current number format, then fits the
// layout, as the new texts may be wider or narrower. firstLayout is only passed on to
// updateLayout().
void PivotTable::formatNumbers(bool firstLayout)
{
    if (!body)
        return;
    char decimal = '.';
    char group = ',';
    CellNumberReader::numberCharacters(settings.numberFormat(), decimal, group);
    for (int row = 0; row < body->rowCount(); ++row) {
        for (int column = 0; column < body->columnCount(); ++column) {
            const QModelIndex index = body->index(row, column);
            const QVariant value = body->data(index, AnalysisTableModel::NumberRole);
            const QVariant integer = body->data(index, AnalysisTableModel::IntegerFlagRole);
            // Cells that setCellValue() never reached have neither role and stay blank.
            if (!value.isValid() || !integer.isValid())
                continue;
            const QString text = integer.toBool()
                ? Utilities::intToLocaleString(value.toInt(), useThousandsSeparators,
                                               QChar(decimal), QChar(group))
                : Utilities::doubleToLocaleString(value.toDouble(), useThousandsSeparators,
                                                  QChar(decimal), QChar(group));
            body->setData(index, text, Qt::EditRole);
        }
    }
    // Announced once after the loop, before the widths are measured.
    body->notifyAllDataChanged();
    updateLayout(firstLayout);
}

void PivotTable::setSettings(const Settings &newSettings)
{
    // The tab hands its settings to every block after each build; texts and widths only
    // change with the number format, and measuring them again is most of a build's time.
    const bool reformat = newSettings.numberFormat() != settings.numberFormat();
    // Replaced after the comparison, which needs the old format, and before formatNumbers(), which
    // reads the new one.
    settings = newSettings;
    // Before build() there is no title and nothing to format; the settings wait for build() to use
    // them.
    if (title && reformat)
        formatNumbers(false);
}

// Fits the three grids to their contents, lines them up and fixes every size. Needs the texts in
// place, and has to run again after they change. The frame and the layout are made once, on the
// first layout; later calls only resize and move.
void PivotTable::updateLayout(bool firstLayout)
{
    if (!view)
        return;
    if (firstLayout) {
        view->verticalHeader()->setDefaultSectionSize(10);
        leftStrip->verticalHeader()->setDefaultSectionSize(10);
        topStrip->verticalHeader()->setDefaultSectionSize(10);
    }
    view->scaleColumnWidths(stripScale);
    topStrip->scaleColumnWidths(stripScale);
    // A label must stand exactly over its column, so both take the larger width: 80 in the body
    // and 95 in the strip make 95 in both. The rows below follow the same rule.
    for (int c = 0; c < std::min(body->columnCount(), topStrip->columnCount()); ++c) {
        const int width = std::max(view->columnWidth(c), topStrip->columnWidth(c));
        view->setColumnWidth(c, width);
        topStrip->setColumnWidth(c, width);
    }
    for (int r = 0; r < std::min(body->rowCount(), leftStrip->rowCount()); ++r) {
        const int height = std::max(view->rowHeight(r), leftStrip->rowHeight(r));
        view->setRowHeight(r, height);
        leftStrip->setRowHeight(r, height);
    }

    // The far edge of section index of a header: its position plus its size.
    const auto edge = [](const QHeaderView *header, int index) {
        // An empty grid asks for index -1 and gets 0, so its size is still a valid 1. A section at
        // 120 that is 40 wide ends at 160.
        return index < 0 || index >= header->count()
            ? 0
            : header->sectionPosition(index) + header->sectionSize(index);
    };
    const int lastRow = body->rowCount() - 1;
    const int lastCol = body->columnCount() - 1;
    view->setFixedSize(edge(view->horizontalHeader(), lastCol) + 1,
                       edge(view->verticalHeader(), lastRow) + 1);
    leftStrip->setFixedSize(edge(leftStrip->horizontalHeader(), leftStrip->columnCount() - 1) + 1,
                            edge(leftStrip->verticalHeader(), lastRow) + 1);
    topStrip->setFixedSize(edge(topStrip->horizontalHeader(), lastCol) + 1,
                           edge(topStrip->verticalHeader(), topStrip->rowCount() - 1) + 1);
    // One less than the strip's size, so that body and strip overlap by one pixel and share a
    // border: a strip whose last section ends at 160 is 161 wide and the body starts at 160.
    const int leftWidth = leftStrip->width() - 1;
    const int topHeight = topStrip->height() - 1;

    if (firstLayout && !frame) {
        frame = new QWidget(this);
        // Changing the parent hides a widget that is visible, so this belongs to the first layout
        // and is not repeated.
        leftStrip->setParent(frame);
        topStrip->setParent(frame);
        view->setParent(frame);
    }
    if (!frame)
        return;
    leftStrip->move(0, topHeight);
    topStrip->move(leftWidth, 0);
    view->move(leftWidth, topHeight);
    frame->setFixedSize(view->x() + view->width() + 1, view->y() + view->height() + 1);
    // The layout owns the order of title and frame; inside the frame the three parts are placed by
    // hand.
    if (firstLayout && !layout()) {
        auto *blockLayout = new QVBoxLayout(this);
        blockLayout->setContentsMargins(0, 0, 0, 0);
        blockLayout->addWidget(title, 0, Qt::AlignHCenter);
        blockLayout->addWidget(frame, 0, Qt::AlignHCenter);
    }
    setFixedSize(frame->width(), frame->height() + 30);
}

// Returns true when the caller has to stop, not when progress was sent. Reports less than 100 ms
// apart are dropped, the final 1 included, but the flag is read at every call. With a timer that
// was never started the first report goes out at once.
bool PivotTable::reportProgress(float fraction)
{
    if (isCanceled())
        return true;
    if (progressTimer.isValid() && progressTimer.elapsed() < 100)
        return false;
    progressTimer.start();
    Q_EMIT updateProgressSignal(fraction);
    // Lets the interface handle a click on cancel during the build, which is why the flag is read
    // again below. Other handlers may run here too, in the middle of a half-filled block.
    QCoreApplication::processEvents();
    return isCanceled();
}

bool PivotTable::isCanceled() const
{
    // Without a flag or its mutex the build cannot be cancelled.
    if (!cancelFlag || !cancelMutex)
        return false;
    QMutexLocker locker(cancelMutex.get());
    return *cancelFlag;
}

// Also serves the copy signals of both strips: what is selected in a strip is mirrored in the
// view, so the view's selection is the one to copy.
void PivotTable::onCopy()
{
    if (view)
        view->onCopy();
}

void PivotTable::onSelectAll()
{
    if (view)
        view->onSelectAll();
}

void PivotTable::onCopyTable()
{
    copyEntireTable();
}

void PivotTable::onCustomContextMenu(const QPoint &position)
{
    // exec() runs its own event loop, in which this block may be deleted together with its child
    // menu. The guarded pointer is null then, and deleting null does nothing.
    QPointer<QMenu> menu = new QMenu(this);
    menu->addAction(copySelectedAction);
    menu->addAction(copyTableAction);
    menu->addAction(selectAllAction);
    menu->exec(mapToGlobal(position));
    delete menu;
}

void PivotTable::onClearHeaderSelection()
{
    // Signals held back: a cleared strip would otherwise clear the body the click selects in.
    for (AnalysisHeaderWidget *strip : { leftStrip, topStrip }) {
        const QSignalBlocker blocker(strip);
        strip->clearSelection();
    }
}

// Selects the full body rows beside the chosen labels. A new selection first clears the other
// strip and the body; otherwise the ranges are added to what is there.
void PivotTable::onLeftHeaderSelectionChanged(const QList<QTableWidgetSelectionRange> &ranges,
                                              bool isNew)
{
    if (isNew) {
        // Held back so that clearing the top strip does not come back through
        // onTopHeaderSelectionChanged() and disturb the selection being made.
        const QSignalBlocker blocker(topStrip);
        topStrip->clearSelection();
        view->clearSelection();
    }
    const int lastCol = body->columnCount() - 1;
    for (const QTableWidgetSelectionRange &range : ranges) {
        if (lastCol < 0)
            break;
        // Labels in rows 2 to 4 beside 6 columns select the cells from (2, 0) to (4, 5), a grand
        // total column included.
        view->selectionModel()->select(
            QItemSelection(body->index(range.topRow(), 0), body->index(range.bottomRow(), lastCol)),
            QItemSelectionModel::Select);
    }
}

// The counterpart for columns: each range of labels selects its columns from the first body row to
// the last, a grand total row included.
void PivotTable::onTopHeaderSelectionChanged(const QList<QTableWidgetSelectionRange> &ranges,
                                             bool isNew)
{
    if (isNew) {
        const QSignalBlocker blocker(leftStrip);
        leftStrip->clearSelection();
        view->clearSelection();
    }
    const int lastRow = body->rowCount() - 1;
    for (const QTableWidgetSelectionRange &range : ranges) {
        if (lastRow < 0)
            break;
        view->selectionModel()->select(QItemSelection(body->index(0, range.leftColumn()),
                                                      body->index(lastRow, range.rightColumn())),
                                       QItemSelectionModel::Select);
    }
}

void PivotTable::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+C goes on to the base class. Accepting the
    // event keeps it from reaching the parent.
    if (event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier) {
        onCopy();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The names of the left or the top header columns, the top ones starting right after the left. An
// empty list means that there are no such columns or that all their names are blank, so callers
// test only for that; a partly blank list is returned whole, to keep its positions.
QStringList PivotTable::getHeaderNames(bool left, bool escape) const
{
    QStringList names;
    if (!headerSetModel)
        return names;
    const int leftCount = int(configuration.leftHeaderCols.size());
    const int first = left ? 0 : leftCount;
    const int count = left ? leftCount : int(configuration.topHeaderCols.size());
    // Row 0 is the first header row, which the subset copy keeps as it is; the sorts behind
    // the strips move only the rows below the header rows.
    bool allBlank = true;
    for (int column = first; column < first + count; ++column) {
        const QString name = headerSetModel->data(headerSetModel->index(0, column)).toString();
        allBlank = allBlank && name.trimmed().isEmpty();
        names.append(escape ? Utilities::escapeCsvField(name, u',') : name);
    }
    return allBlank ? QStringList() : names;
}

// Writes the title line, the top strip's rows and the body rows to both texts at once. With k
// label columns and n body columns each line has n + k - 1 separators, so all lines have the same
// number of fields.
void PivotTable::copyEntireTable()
{
    if (!body)
        return;
    const QStringList leftNames = getHeaderNames(true, true);
    const QStringList topNames = getHeaderNames(false, true);
    const int n = body->columnCount();
    const int k = leftStrip->columnCount();
    const int h = topStrip->rowCount();
    const int rows = body->rowCount();
    QString csv;
    QString plain;
    const auto add = [&](const QString &field) {
        csv += field;
        plain += field;
    };
    const auto separate = [&] {
        csv += u',';
        plain += u'\t';
    };
    const auto endLine = [&] {
        csv += QStringLiteral("\r\n");
        plain += QStringLiteral("\r\n");
    };
    const auto stripField = [](const AnalysisHeaderWidget *strip, int row, int column) {
        const QTableWidgetItem *item = strip->item(row, column);
        return item ? Utilities::escapeCsvField(item->text(), u',') : QString();
    };

    // The title holds a data column's name, which may hold a delimiter, a quote or a line
    // break: escaped like every other field, so readers keep the copy's columns in place.
    add(Utilities::escapeCsvField(title->text(), u','));
    // The title is the first field and the rest stay empty: 2 label columns and 3 body columns
    // make 4 separators.
    for (int i = 0; i < n + k - 1; ++i)
        separate();
    endLine();

    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < k; ++j) {
            // The corner names the header columns. Each top name stands in the last label column
            // beside its own level, and the lowest line holds the left names, the last of them
            // joined with the last top name. Left Region, City and top Year, Month give an empty
            // field and Year, then Region and City\Month.
            if (i < h - 1) {
                if (j == k - 1)
                    add(topNames.value(i));
            } else if (j < k - 1) {
                add(leftNames.value(j));
            } else if (!leftNames.isEmpty() && !topNames.isEmpty()) {
                add(QStringLiteral("%1\\%2").arg(leftNames.back(), topNames.back()));
            } else if (!leftNames.isEmpty()) {
                add(leftNames.back());
            } else if (!topNames.isEmpty()) {
                add(topNames.back());
            }
            // Follows every label field, as body fields come next; among these the separator goes
            // before each but the first, so no line ends in one.
            separate();
        }
        for (int j = 0; j < n; ++j) {
            if (j > 0)
                separate();
            add(stripField(topStrip, i, j));
        }
        endLine();
    }

    for (int r = 0; r < rows; ++r) {
        for (int j = 0; j < k; ++j) {
            add(stripField(leftStrip, r, j));
            separate();
        }
        for (int j = 0; j < n; ++j) {
            if (j > 0)
                separate();
            const QString text = body->data(body->index(r, j)).toString();
            add(text.isEmpty() ? text : Utilities::escapeCsvField(text, u','));
        }
        endLine();
    }

    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("text/csv"), csv.toUtf8());
    mime->setText(plain);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
}

void PivotTable::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // build() creates the title first and the other widgets and actions right after it, with no
    // way out in between, so a title means that they all exist.
    if (event->type() == QEvent::LanguageChange && title)
        retranslateUi();
}

// Replaces the translated texts in place and keeps numbers and data column names. It has to find
// each text where the build put it, so a change of position there needs the same change here.
void PivotTable::retranslateUi()
{
    const PivotTableDisplayType type = configuration.displayType();
    // The layouts with several measures have a data column's name as title, which is not
    // translated.
    if (type == PivotTableDisplayType::LeftOneMeasure
        || type == PivotTableDisplayType::TopOneMeasure
        || type == PivotTableDisplayType::LeftAndTop)
        title->setText(titleText());
    const int measureCount = int(configuration.selectedMeasures().size());
    for (int i = 0; i < measureCount; ++i) {
        QTableWidgetItem *item = nullptr;
        // Measure names are in the top strip when the measures are columns and in the left strip
        // when they are rows; the other layouts name their measure in the title alone.
        if (type == PivotTableDisplayType::LeftManyMeasures
            || type == PivotTableDisplayType::NoHeaders)
            item = topStrip->item(0, i);
        else if (type == PivotTableDisplayType::TopManyMeasures)
            item = leftStrip->item(i, 0);
        if (item)
            item->setText(measureName(configuration.measureAt(i)));
    }
    if (configuration.showGrandTotal) {
        // Tested as in build(): without left headers the last row holds a measure or a data
        // column, and its label must not be overwritten. The same goes for the top.
        QTableWidgetItem *leftItem = !configuration.leftHeaderCols.empty()
            ? leftStrip->item(leftStrip->rowCount() - 1, 0)
            : nullptr;
        QTableWidgetItem *topItem = !configuration.topHeaderCols.empty()
            ? topStrip->item(topStrip->rowCount() - 1, topStrip->columnCount() - 1)
            : nullptr;
        for (QTableWidgetItem *item : { leftItem, topItem }) {
            if (item)
                item->setText(tr("Grand Total"));
        }
    }
    copySelectedAction->setText(tr("Copy Selected Cells"));
    copyTableAction->setText(tr("Copy Entire Table"));
    selectAllAction->setText(tr("Select All"));
    // Translated texts have other widths, while the numbers keep theirs, so fitting the layout is
    // enough.
    updateLayout(false);
}
