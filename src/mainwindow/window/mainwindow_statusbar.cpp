#include "mainwindow/mainwindow.h"

#include "commands/commanddisplayname.h"
#include "core/filterdata.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_numbers.h"
#include "core/utilities_references.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/model/tablemodel.h"
#include "panes/paneview.h"
#include "table/view/tableview.h"

#include <QLabel>

#include <algorithm>

namespace {

QString delimiterName(const QString &delimiter)
{
    return Utilities::delimiterToDisplayName(Utilities::delimiterToDisplayString(delimiter));
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

QString fileModeText(FileHandlingModeType mode)
{
    switch (mode) {
    case STREAM_EDIT:
        return MainWindow::tr("Stream Edit");
    case READ_ONLY:
        return MainWindow::tr("Read-Only");
    default:
        return MainWindow::tr("Edit");
    }
}

QString filterLocationText(const TableModel &model, const Range &location, bool letters)
{
    if (location.type != RangeType::Row && location.type != RangeType::Column)
        return QString();
    const bool row = location.type == RangeType::Row;
    if (letters) {
        const Range visible = model.getVisibleRangeNearest(location, true);
        return row ? QString::number(visible.startRow)
                   : Utilities::columnNumberToLetters(visible.startCol);
    }
    const Range user = model.getUserRangeFromRaw(location);
    return row ? QStringLiteral("R%1").arg(user.startRow)
               : QStringLiteral("C%1").arg(user.startCol);
}

} // namespace

QString MainWindow::filtersStatusText(const TableModel &model, bool columnsAsLetters)
{
    std::vector<FilterData> filters = model.getFilters();
    // Two unstable passes, as the order of equal columns is not promised.
    std::sort(filters.begin(), filters.end(), &FilterData::lessByRow);
    std::sort(filters.begin(), filters.end(), &FilterData::lessByColumn);
    QStringList entries;
    int sqlFilters = 0;
    for (const FilterData &filter : filters) {
        if (!filter.enabled)
            continue;
        if (filter.isSqlFilter()) {
            ++sqlFilters;
            continue;
        }
        const QString text = filterLocationText(model, filter.location, columnsAsLetters);
        if (!text.isEmpty())
            entries.append(text);
    }
    if (sqlFilters == 1)
        entries.append(tr("SQL"));
    else if (sqlFilters > 1)
        entries.append(tr("%1 SQL").arg(sqlFilters));
    return tr("Filters: ") + (entries.isEmpty() ? tr("none") : entries.join(QStringLiteral(", ")));
}

void MainWindow::updateStatusBar()
{
    if (!fileModeLabel)
        return;
    updateMacroRecordingIndicator();
    const TableModel *model = active ? active->tableModel() : nullptr;
    if (!model) {
        for (QLabel *label :
             { fileModeLabel, delimiterLabel, encodingLabel, lineEndingLabel, transposedLabel,
               filtersLabel, tableSizeLabel, selectionSizeLabel, mainCellLengthLabel, statsLabel })
            label->clear();
        transposedLabel->hide();
        lastCellLengthValid = false;
        return;
    }
    setLabelText(fileModeLabel, fileModeText(active->fileHandlingMode));
    const QString load = delimiterName(active->delimiter);
    const QString save = delimiterName(active->saveDelimiter);
    setLabelText(delimiterLabel,
                 load == save ? tr("Delimiter: %1").arg(load)
                              : tr("Delimiters (Load, Save): %1, %2").arg(load, save));
    setLabelText(encodingLabel, Utilities::encodingTypeToString(active->encoding, true));
    setLabelText(lineEndingLabel, Utilities::lineEndingTypeToName(active->lineEnding, true, true));
    if (model->tableData.transposed && settings.boolValue(IGNORE_TRANSPOSE_WHEN_SAVING_SETTING)) {
        setLabelText(transposedLabel, tr("Transposed"));
        transposedLabel->show();
    } else {
        transposedLabel->clear();
        transposedLabel->hide();
    }
    setLabelText(
        filtersLabel,
        filtersStatusText(*model, settings.boolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING)));
    showTableSize(model->getDataRowCount(), model->getDataColCount(), model->getVisibleRowCount(),
                  model->getVisibleColCount());
    showSelectionSize(model->getSelectionSize());
    if (lastCellLengthValid)
        showMainCellLength(lastCellLength);
    refreshStatsLabel();
}

void MainWindow::refreshStatsLabel()
{
    TableView *current = activePane ? activePane->currentTableView() : nullptr;
    TableModel *model = current ? current->tableModel() : nullptr;
    // A new generation either way, so an answer still on its way is dropped.
    statsGeneration = model ? model->invalidateStatusBarStats() : statsGeneration + 1;
    if (!statsLabel)
        return;
    if (context & READ_ONLY_CONTEXT) {
        setLabelText(statsLabel, tr("Sum: -      Mean: -"));
        return;
    }
    if (!model)
        return;
    const bool worker = statsOnWorkerThread(model->numSelectedCells());
    if (worker)
        setLabelText(statsLabel, tr("Sum: ...    Mean: ..."));
    model->updateStatusBarStats(statsGeneration, worker);
}

void MainWindow::onStatsLabelUpdated(const QString &text, qulonglong requestId)
{
    const TableView *current = activePane ? activePane->currentTableView() : nullptr;
    const TableModel *model = current ? current->tableModel() : nullptr;
    if (!statsLabel || !model || sender() != model || requestId != statsGeneration)
        return;
    setLabelText(statsLabel, text);
    statsLabel->show();
}

bool MainWindow::isStaleStatusReport(bool checkTable) const
{
    const QObject *from = sender();
    if (!from)
        return false;
    if (const auto *pane = qobject_cast<const PaneView *>(from))
        return pane != activePane;
    if (const auto *view = qobject_cast<const TableView *>(from); view && checkTable)
        return !activePane || view != activePane->currentTableView();
    return false;
}

NumberFormatType MainWindow::statusNumberFormat() const
{
    const TableModel *model = active ? active->tableModel() : nullptr;
    return model ? model->numberFormat : settings.numberFormat();
}

namespace {

QString sizeText(const QString &rows, int rowCount, const QString &cols, int colCount)
{
    return MainWindow::tr("%L1 %2 x %L3 %4")
        .arg(rows, rowCount == 1 ? MainWindow::tr("row") : MainWindow::tr("rows"), cols,
             colCount == 1 ? MainWindow::tr("column") : MainWindow::tr("columns"));
}

QString countText(int count, const QString &one, const QString &many)
{
    return count < 2 ? one : many;
}

} // namespace

void MainWindow::onTableSizeChanged(int dataRows, int dataCols, int visibleRows, int visibleCols)
{
    if (!isStaleStatusReport(true))
        showTableSize(dataRows, dataCols, visibleRows, visibleCols);
}

void MainWindow::showTableSize(int dataRows, int dataCols, int visibleRows, int visibleCols)
{
    if (!tableSizeLabel)
        return;
    const NumberFormatType format = statusNumberFormat();
    const auto number = [format](int value) { return Utilities::formatInteger(value, format); };
    QString text = sizeText(number(dataRows), dataRows, number(dataCols), dataCols);
    if (visibleRows != dataRows || visibleCols != dataCols)
        text += QStringLiteral(" (%1)").arg(
            sizeText(number(visibleRows), visibleRows, number(visibleCols), visibleCols));
    tableSizeLabel->setText(text);
    tableSizeLabel->setFixedWidth(tableSizeLabel->minimumSizeHint().width());
}

void MainWindow::onSelectionSizeChanged(const RangeSize &size)
{
    if (syncingPanes || isStaleStatusReport(false))
        return;
    showSelectionSize(size);
    refreshStatsLabel();
}

void MainWindow::showSelectionSize(const RangeSize &size)
{
    if (!selectionSizeLabel)
        return;
    const NumberFormatType format = statusNumberFormat();
    const auto number = [format](int value) { return Utilities::formatInteger(value, format); };
    const QString rows = countText(size.wholeRowCount, tr("row"), tr("rows"));
    const QString cols = countText(size.wholeColumnCount, tr("column"), tr("columns"));
    QString text;
    if (size.cellCount > 0)
        text = tr("Selected: %1 %2")
                   .arg(number(size.cellCount), countText(size.cellCount, tr("cell"), tr("cells")));
    else if (size.wholeRowCount > 0 && size.wholeColumnCount == 0)
        text = tr("Selected: %1 %2").arg(number(size.wholeRowCount), rows);
    else if (size.wholeColumnCount > 0 && size.wholeRowCount == 0)
        text = tr("Selected: %1 %2").arg(number(size.wholeColumnCount), cols);
    else if (size.wholeRowCount > 0 && size.wholeColumnCount > 0)
        text = tr("Selected: %1 %2, %3 %4")
                   .arg(number(size.wholeRowCount), rows, number(size.wholeColumnCount), cols);
    else if (size.rowCount > 0 && size.columnCount > 0)
        text = tr("Selected: %1 x %2").arg(number(size.rowCount), number(size.columnCount));
    setLabelText(selectionSizeLabel, text);
}

void MainWindow::onMainCellChanged(const Range &cell)
{
    if (!syncingPanes)
        onMainCellLengthChanged(int(cell.value.toString().size()));
}

void MainWindow::onMainCellLengthChanged(int length)
{
    if (syncingPanes || isStaleStatusReport(false))
        return;
    showMainCellLength(length);
}

void MainWindow::showMainCellLength(int length)
{
    lastCellLength = length;
    lastCellLengthValid = true;
    if (mainCellLengthLabel)
        setLabelText(mainCellLengthLabel,
                     tr("Cell Length: %1").arg(Utilities::formatInteger(length,
                                                                         statusNumberFormat())));
}

void MainWindow::onSelectionChanged(TableView *view)
{
    if (syncingPanes)
        return;
    if (view && (!activePane || view != activePane->currentTableView()))
        setActiveTable(view, false);
    refreshStatsLabel();
}

bool MainWindow::deselectAllButTheMainCell()
{
    if (!active)
        return false;
    active->deselectAllButMainCell();
    removeContext(MULTI_CELL_SELECTION_CONTEXT);
    return true;
}

// Each toggle is only remembered: a data-analysis panel made later starts with it and the
// configuration snapshot carries it.
void MainWindow::onUseThousandsSeparatedToggled(bool on)
{
    dataAnalysisOptions.useThousandsSeparators = on;
}

void MainWindow::onPivotTableGrandTotalToggled(bool on)
{
    dataAnalysisOptions.pivotTableGrandTotal = on;
}

void MainWindow::onHideColsWithNoDataToggled(bool on)
{
    dataAnalysisOptions.hideColsWithNoData = on;
}

void MainWindow::onExcludeEmptyCellsToggled(bool on)
{
    dataAnalysisOptions.excludeEmptyCells = on;
}

bool MainWindow::triggerStopMacroRecordingCommand()
{
    for (const Command &command : commandTable.commands) {
        if (!command.action || comparableCommandWord(command.source) != u"plugin.scripts"
            || comparableCommandWord(command.stableId) != u"stop_recording_macro")
            continue;
        command.action->setEnabled(true);
        command.action->trigger();
        return true;
    }
    return false;
}

void MainWindow::updateMacroRecordingIndicator()
{
    if (!macroRecordingLabel)
        return;
    if (MacroRecorder::instance().isRecording()) {
        setLabelText(macroRecordingLabel, tr("Recording..."));
        macroRecordingLabel->setToolTip(tr("Stop macro recording"));
        macroRecordingLabel->show();
    } else {
        macroRecordingLabel->clear();
        macroRecordingLabel->hide();
    }
}

void MainWindow::updateWindowTitle()
{
    const TableModel *model = active ? active->tableModel() : nullptr;
    const QString name = Utilities::applicationName();
    const QString title
        = model ? QStringLiteral("%1 - %2").arg(model->getFileName(), name) : name;
    setWindowTitle(title);
    if (titleLabel) {
        titleLabel->setText(title);
        titleTextWidth = titleLabel->sizeHint().width() + 5;
    }
    Q_EMIT setWindowTitleSignal(title);
}
