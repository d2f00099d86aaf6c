/*
 * Fills the status bar and the window title from the active table. updateStatusBar() rewrites the
 * labels in one go and ends by asking for the selection statistics, whose answer comes back later
 * through onStatsLabelUpdated(). statsGeneration ties the two together: each refresh takes a new
 * number, and an answer with another number is dropped. The macro indicator follows the recorder,
 * and the command that stops a recording is looked up by name in the command table.
 */
#include "mainwindow/mainwindow.h"

#include "core/filterdata.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fileparams.h"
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

// The label is resized by hand after each change, so that its width fits the new text.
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

// Names the row or column a filter sits on, as "5" or "C" with letters and as "R5" or "C3"
// without. Other range types give an empty string, which the caller leaves out. The letter form
// counts in visible positions, the other in user positions.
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

// Lists the enabled filters by place, while SQL filters are only counted and come last. One filter
// on user column 3 and two SQL filters give "Filters: C3, 2 SQL" without letters; if nothing is
// left to list, the text is "Filters: none".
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

// fileModeLabel stands for the whole set of labels: while it is null, the call does nothing, so it
// may come before the status bar is built.
void MainWindow::updateStatusBar()
{
    if (!fileModeLabel)
        return;
    updateMacroRecordingIndicator();
    const TableModel *model = active ? active->tableModel() : nullptr;
    // With no table the old texts must go, or they would describe a table that is no longer
    // active.
    if (!model) {
        for (QLabel *label :
             { fileModeLabel, delimiterLabel, encodingLabel, lineEndingLabel, transposedLabel,
               filtersLabel, tableSizeLabel, selectionSizeLabel, mainCellLengthLabel, statsLabel })
            label->clear();
        transposedLabel->hide();
        return;
    }
    setLabelText(fileModeLabel, fileModeText(active->fileHandlingMode));
    const QString load = delimiterName(active->delimiter);
    const QString save = delimiterName(active->saveDelimiter);
    // Both delimiters are compared by display name, so one entry is enough when they read the
    // same.
    setLabelText(delimiterLabel,
                 load == save ? tr("Delimiter: %1").arg(load)
                              : tr("Delimiters (Load, Save): %1, %2").arg(load, save));
    setLabelText(encodingLabel, Utilities::encodingTypeToString(active->encoding, true));
    setLabelText(lineEndingLabel, Utilities::lineEndingTypeToName(active->lineEnding, true, true));
    // The note appears only when the table is transposed and saving is set to ignore that; either
    // condition alone hides it.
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
    // The size labels go through the same handlers that deal with size changes, which keeps their
    // wording in one place.
    onTableSizeChanged(model->getDataRowCount(), model->getDataColCount(),
                       model->getVisibleRowCount(), model->getVisibleColCount());
    onSelectionSizeChanged(model->getSelectionSize());
    refreshStatsLabel();
}

// Starts a new round of statistics for the current table of the active pane. The generation
// changes before any early return, so an older answer cannot overwrite the dashes shown for
// read-only either.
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
    // The placeholder is set before the request, so it cannot replace the answer, and it is left
    // out when the work is not done on a worker thread.
    if (worker)
        setLabelText(statsLabel, tr("Sum: ...    Mean: ..."));
    model->updateStatusBarStats(statsGeneration, worker);
}

// Accepts an answer only if it comes from the active table's model and carries the latest request
// number. If request 7 is followed by 8, the text for 7 is dropped even when it arrives last.
// sender() is set only during a signal delivery, so a direct call has no effect.
void MainWindow::onStatsLabelUpdated(const QString &text, qulonglong requestId)
{
    const TableModel *model = active ? active->tableModel() : nullptr;
    if (!statsLabel || !model || sender() != model || requestId != statsGeneration)
        return;
    setLabelText(statsLabel, text);
}

namespace {

// Makes spellings comparable: " Stop-Recording Macro" becomes "stop_recording_macro".
QString normalisedCommandWord(const QString &text)
{
    QString word = text.trimmed().toLower();
    word.replace(QLatin1Char('-'), QLatin1Char('_'));
    word.replace(QLatin1Char(' '), QLatin1Char('_'));
    return word;
}

} // namespace

// Triggers the first matching command that has an action. The result tells whether one was found,
// not whether the recording ended.
bool MainWindow::triggerStopMacroRecordingCommand()
{
    for (const Command &command : commandTable.commands) {
        if (!command.action || normalisedCommandWord(command.source) != u"plugin.scripts"
            || normalisedCommandWord(command.stableId) != u"stop_recording_macro")
            continue;
        // QAction::trigger() does nothing on a disabled action, and the current context may have
        // disabled this one.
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

// The title is "file - application", or just the application name without a table. The title bar's
// own label gets the same text, and listeners are told by signal.
void MainWindow::updateWindowTitle()
{
    const TableModel *model = active ? active->tableModel() : nullptr;
    const QString name = Utilities::applicationName();
    const QString title
        = model ? QStringLiteral("%1 - %2").arg(model->getFileName(), name) : name;
    setWindowTitle(title);
    if (titleLabel) {
        titleLabel->setText(title);
        // Measured after setText(), since the size hint depends on the text; 5 pixels are added as
        // slack.
        titleTextWidth = titleLabel->sizeHint().width() + 5;
    }
    Q_EMIT setWindowTitleSignal(title);
}
