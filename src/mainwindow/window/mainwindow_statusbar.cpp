/*
 * Fills the status bar labels from the active table and divides the bar's width among them.
 * updateStatusBar rewrites the labels in one pass; the take methods change one figure when a pane
 * or table reports it, after a check that the report is still current. Label texts go through
 * setStatusText, which keeps the full text as a property on the label, so that fitStatusLabels can
 * cut what is shown and bring it back later. Sum and mean come as a separate answer, matched to
 * its request by statsGeneration. The window title, the macro recording indicator and the data
 * analysis toggles are handled here too.
 */
#include "mainwindow/mainwindow.h"

#include "commands/commanddisplayname.h"
#include "core/filterdata.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_numbers.h"
#include "core/utilities_references.h"
#include "mainwindow/window/statuslabelfit.h"
#include "panes/paneview.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/sidebutton.h"

#include <QLabel>
#include <QScopeGuard>
#include <QStatusBar>

#include <algorithm>
#include <numeric>

namespace {

QString delimiterName(const QString &delimiter)
{
    return Utilities::delimiterToDisplayName(Utilities::delimiterToDisplayString(delimiter));
}

// The text a label would show with room enough; what it shows may be cut to fit.
constexpr char fullTextProperty[] = "fullStatusText";
// The indent a label was built with; a tight bar lends most of it to the texts.
constexpr char statusIndentProperty[] = "statusIndent";
// An upper limit, not a fixed value: with it an indent of 20 becomes 8, while one of 4 stays 4.
constexpr int tightIndent = 8;

// Measured as the label measures its own text, which can be a pixel wider than the advance.
int textWidth(const QLabel *label, const QString &text)
{
    // The single-line flag makes a line break count as a space, and the very wide rectangle leaves
    // even a long text room to be measured whole.
    const int flags = Qt::TextSingleLine | int(label->alignment());
    return QFontMetrics(label->font()).boundingRect(QRect(0, 0, 100000, 1000), flags, text).width();
}

QString fullTextOf(const QLabel *label)
{
    // An empty text stored by setStatusText is still a valid property, so a cleared label gives an
    // empty string here. The label's own text is used only when no full text was ever stored.
    const QVariant full = label->property(fullTextProperty);
    return full.isValid() ? full.toString() : label->text();
}

QString fileModeText(FileHandlingModeType mode)
{
    // Any mode other than the two named reads as "Edit".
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
    // A filter on anything but a row or a column gives an empty text, which filtersStatusText
    // leaves out of its list.
    if (location.type != RangeType::Row && location.type != RangeType::Column)
        return QString();
    const bool row = location.type == RangeType::Row;
    if (letters) {
        // With letters on, the position is the nearest visible one and a row is a bare number:
        // start row 5 reads "5". With letters off, the user range is used and the same number
        // reads "R5".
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
    // Sorting works on a local copy, so the model's own filters keep their order.
    std::vector<FilterData> filters = model.getFilters();
    // Two unstable passes, as the order of equal columns is not promised.
    std::sort(filters.begin(), filters.end(), &FilterData::lessByRow);
    std::sort(filters.begin(), filters.end(), &FilterData::lessByColumn);
    QStringList entries;
    int sqlFilters = 0;
    for (const FilterData &filter : filters) {
        if (!filter.enabled)
            continue;
        // SQL filters are counted instead of located and come last as one entry: one gives "SQL",
        // three give "3 SQL". A list may read "Filters: C2, 3 SQL".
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
    // A null fileModeLabel is taken to mean that the bar has no labels. Past this point the other
    // table labels are handed to setStatusText, which dereferences them, so they have to exist
    // whenever this one does.
    if (!fileModeLabel)
        return;
    // Every label's text first, then one fit: a fit measures every label's text, which after
    // each of the dozen texts set here took a third of a big table's sort's last turn.
    statusFitHeld = true;
    // The guard also runs on the early return for a missing table, so the hold is lifted and the
    // labels are fitted on that path as well.
    const auto fitOnce = qScopeGuard([this] {
        statusFitHeld = false;
        fitStatusLabels();
    });
    updateMacroRecordingIndicator();
    const TableModel *model = active ? active->tableModel() : nullptr;
    if (!model) {
        // With no table these texts become empty, and the fit gives empty labels no room.
        // macroRecordingLabel is not among them, because recording doesn't depend on a table and
        // its text was set just above.
        for (QLabel *label :
             { fileModeLabel, delimiterLabel, encodingLabel, lineEndingLabel, transposedLabel,
               filtersLabel, tableSizeLabel, selectionSizeLabel, mainCellLengthLabel, statsLabel })
            setStatusText(label, QString());
        transposedLabel->hide();
        // Forgets the length, so the next table doesn't start with a figure that belonged to the
        // previous one.
        lastCellLengthValid = false;
        return;
    }
    setStatusText(fileModeLabel, fileModeText(active->fileHandlingMode));
    const QString load = delimiterName(active->delimiter);
    const QString save = delimiterName(active->saveDelimiter);
    // The display names are compared, not the raw delimiters, so a single name is shown whenever
    // the user would read the same word twice.
    setStatusText(delimiterLabel,
                  load == save ? tr("Delimiter: %1").arg(load)
                               : tr("Delimiters (Load, Save): %1, %2").arg(load, save));
    setStatusText(encodingLabel, Utilities::encodingTypeToString(active->encoding, true));
    setStatusText(lineEndingLabel, Utilities::lineEndingTypeToName(active->lineEnding, true, true));
    // The mark needs both a transposed table and the setting that ignores this when saving; a
    // transposed table alone shows nothing.
    if (model->tableData.transposed && settings.boolValue(IGNORE_TRANSPOSE_WHEN_SAVING_SETTING)) {
        setStatusText(transposedLabel, tr("Transposed"));
        transposedLabel->show();
    } else {
        setStatusText(transposedLabel, QString());
        transposedLabel->hide();
    }
    setStatusText(
        filtersLabel,
        filtersStatusText(*model, settings.boolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING)));
    // These figures are read straight from the active table, so the show methods are called
    // without the stale check that the take methods make.
    showTableSize(model->getDataRowCount(), model->getDataColCount(), model->getVisibleRowCount(),
                  model->getVisibleColCount());
    showSelectionSize(model->getSelectionSize());
    // The length is repeated from the last report and not read from the model. Writing it again
    // gives it the current number format.
    if (lastCellLengthValid)
        showMainCellLength(lastCellLength);
    refreshStatsLabel();
}

// Asks for a new sum and mean. The model hands out a fresh generation number, the request carries
// it, and onStatsLabelUpdated accepts only an answer with that same number.
void MainWindow::refreshStatsLabel()
{
    // The stats follow the current table of the active pane, as onStatsLabelUpdated does, and not
    // the "active" table that updateStatusBar reads.
    TableView *current = activePane ? activePane->currentTableView() : nullptr;
    TableModel *model = current ? current->tableModel() : nullptr;
    // A new generation either way, so an answer still on its way is dropped.
    statsGeneration = model ? model->invalidateStatusBarStats() : statsGeneration + 1;
    if (!statsLabel)
        return;
    // Nothing is computed in the read-only context. The generation has already moved on, so an
    // answer to an earlier request can't replace these dashes.
    if (context & READ_ONLY_CONTEXT) {
        setStatusText(statsLabel, tr("Sum: -      Mean: -"));
        return;
    }
    if (!model)
        return;
    // The number of selected cells decides where the work is done. Dots fill the label only for
    // the worker thread, where the answer comes later.
    const bool worker = statsOnWorkerThread(model->numSelectedCells());
    if (worker)
        setStatusText(statsLabel, tr("Sum: ...    Mean: ..."));
    model->updateStatusBarStats(statsGeneration, worker);
}

void MainWindow::onStatsLabelUpdated(const QString &text, qulonglong requestId)
{
    const TableView *current = activePane ? activePane->currentTableView() : nullptr;
    const TableModel *model = current ? current->tableModel() : nullptr;
    // sender() is set only while a signal is being delivered, so a direct call is dropped. Each
    // model hands out its own numbers, so the sender has to match as well as the number. If the
    // selection changes while request 7 is being counted and the generation becomes 8, answer 7 is
    // ignored.
    if (!statsLabel || !model || sender() != model || requestId != statsGeneration)
        return;
    setStatusText(statsLabel, text);
    statsLabel->show();
}

// Tells whether a report comes from somewhere other than what the bar shows. A pane is compared
// with the active pane, and a table view with that pane's current table, but only if checkTable is
// set. A null sender or one of another type counts as current.
bool MainWindow::isStaleStatusReport(const QObject *from, bool checkTable) const
{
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
    // The table's own format goes first; the format in the settings serves when no table is
    // active.
    const TableModel *model = active ? active->tableModel() : nullptr;
    return model ? model->numberFormat : settings.numberFormat();
}

namespace {

// The numbers are written in the table's number format, so each text takes its number as %1
// and its plural form from the count; English has only the two forms the code chooses.
QString rowsText(int count, const QString &number)
{
    return count == 1 ? MainWindow::tr("%1 row").arg(number)
                      : MainWindow::tr("%1 rows", nullptr, count).arg(number);
}

QString columnsText(int count, const QString &number)
{
    return count == 1 ? MainWindow::tr("%1 column").arg(number)
                      : MainWindow::tr("%1 columns", nullptr, count).arg(number);
}

QString cellsText(qint64 count, const QString &number)
{
    // The plural form is chosen by an int, so the 64-bit count goes through pluralCount first. A
    // count of 0 takes the plural: "0 cells".
    return count == 1
        ? MainWindow::tr("%1 cell").arg(number)
        : MainWindow::tr("%1 cells", nullptr, Utilities::pluralCount(count)).arg(number);
}

QString sizeText(const QString &rows, int rowCount, const QString &cols, int colCount)
{
    // Each half picks its own plural form, as in "3 rows x 1 column". The second argument of tr is
    // a note that tells translators what the two halves are.
    return MainWindow::tr("%1 x %2", "rows by columns")
        .arg(rowsText(rowCount, rows), columnsText(colCount, cols));
}

} // namespace

void MainWindow::takeTableSize(const QObject *from, int dataRows, int dataCols, int visibleRows,
                               int visibleCols)
{
    // A size describes one table, so checkTable is on: a table view in the active pane that isn't
    // its current one is turned away too.
    if (!isStaleStatusReport(from, true))
        showTableSize(dataRows, dataCols, visibleRows, visibleCols);
}

void MainWindow::showTableSize(int dataRows, int dataCols, int visibleRows, int visibleCols)
{
    if (!tableSizeLabel)
        return;
    const NumberFormatType format = statusNumberFormat();
    const auto number = [format](int value) { return Utilities::formatInteger(value, format); };
    QString text = sizeText(number(dataRows), dataRows, number(dataCols), dataCols);
    // The visible size is added when it differs in either direction. 100 rows and 5 columns with
    // 40 rows visible read "100 rows x 5 columns (40 rows x 5 columns)".
    if (visibleRows != dataRows || visibleCols != dataCols)
        text += QStringLiteral(" (%1)").arg(
            sizeText(number(visibleRows), visibleRows, number(visibleCols), visibleCols));
    setStatusText(tableSizeLabel, text);
}

void MainWindow::takeSelectionSize(const QObject *from, const RangeSize &size)
{
    // Reports that come while the panes are being synced are dropped, so neither the label nor the
    // stats are redone for them.
    if (syncingPanes || isStaleStatusReport(from, false))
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
    const QString rows = rowsText(size.wholeRowCount, number(size.wholeRowCount));
    const QString cols = columnsText(size.wholeColumnCount, number(size.wholeColumnCount));
    QString text;
    // The first match wins: a cell count, then whole rows alone, whole columns alone, both
    // together, and last a plain block. With only rowCount 2 and columnCount 4 set, the text is
    // "Selected: 2 x 4". If nothing matches it stays empty and clears the label.
    if (size.cellCount > 0)
        text = tr("Selected: %1").arg(cellsText(size.cellCount, number(size.cellCount)));
    else if (size.wholeRowCount > 0 && size.wholeColumnCount == 0)
        text = tr("Selected: %1").arg(rows);
    else if (size.wholeColumnCount > 0 && size.wholeRowCount == 0)
        text = tr("Selected: %1").arg(cols);
    else if (size.wholeRowCount > 0 && size.wholeColumnCount > 0)
        text = tr("Selected: %1, %2").arg(rows, cols);
    else if (size.rowCount > 0 && size.columnCount > 0)
        text = tr("Selected: %1 x %2").arg(number(size.rowCount), number(size.columnCount));
    setStatusText(selectionSizeLabel, text);
}

void MainWindow::takeMainCellLength(const QObject *from, int length)
{
    if (syncingPanes || isStaleStatusReport(from, false))
        return;
    showMainCellLength(length);
}

void MainWindow::showMainCellLength(int length)
{
    // Kept even without a label, so updateStatusBar can show the length again later.
    lastCellLength = length;
    lastCellLengthValid = true;
    if (mainCellLengthLabel)
        setStatusText(
            mainCellLengthLabel,
            tr("Cell Length: %1").arg(Utilities::formatInteger(length, statusNumberFormat())));
}

void MainWindow::onSelectionChanged(TableView *view)
{
    if (syncingPanes)
        return;
    // Read before setActiveTable, which can change the active pane and with it the answer.
    const bool followed
        = activePane && activePane->isColumnLookupActive() && activePane->hostedLauncher();
    // A selection made in another table makes that table the active one. This comes before
    // refreshStatsLabel, which reads the active pane's current table.
    if (view && (!activePane || view != activePane->currentTableView()))
        setActiveTable(view, false);
    if (followed)
        lookupHighlightSelection(view);
    refreshStatsLabel();
}

// Returns false, with the context untouched, if there is no active table.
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
        // Source and id are both compared in the form that comparableCommandWord gives them.
        // Entries without an action are passed over, and the result is false if no command
        // matches.
        if (!command.action || comparableCommandWord(command.source) != u"plugin.scripts"
            || comparableCommandWord(command.stableId) != u"stop_recording_macro")
            continue;
        // A disabled QAction ignores trigger(), so it is enabled first.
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
        setStatusText(macroRecordingLabel, tr("Recording..."));
        // This tooltip says what the label is for, and fitStatusLabels leaves it alone for that
        // reason.
        macroRecordingLabel->setToolTip(tr("Stop macro recording"));
        macroRecordingLabel->show();
    } else {
        setStatusText(macroRecordingLabel, QString());
        macroRecordingLabel->hide();
    }
}

void MainWindow::updateWindowTitle()
{
    const TableModel *model = active ? active->tableModel() : nullptr;
    const QString name = Utilities::applicationName();
    const QString title = model ? QStringLiteral("%1 - %2").arg(model->getFileName(), name) : name;
    setWindowTitle(title);
    if (titleLabel) {
        titleLabel->setText(title);
        titleTextWidth = titleLabel->sizeHint().width() + 5;
        // A longer name needs its room now, not at the next resize.
        fitTitleBar(-1);
    }
    // Sent on every call, even if the title is unchanged or there is no titleLabel.
    Q_EMIT setWindowTitleSignal(title);
}

void MainWindow::setStatusText(QLabel *label, const QString &text)
{
    // Stored before any fit, which reads this property and not the shown text. Every new text must
    // pass through here, or a later fit would put the old one back.
    label->setProperty(fullTextProperty, text);
    label->setText(text);
    if (label == tableSizeLabel)
        label->setFixedWidth(label->minimumSizeHint().width());
    else
        label->adjustSize();
    if (!statusFitHeld)
        fitStatusLabels();
}

// Only a window on screen has the width its labels must share. Tight, the labels first give
// up most of their indents, then the longest texts are cut.
void MainWindow::fitStatusLabels()
{
    // A hidden window returns here and keeps the label sizes from setStatusText until a later fit.
    // Asking for statusBar() only when visible also matters because QMainWindow creates a bar if
    // it has none.
    QStatusBar *bar = isVisible() ? statusBar() : nullptr;
    if (!bar || !fileModeLabel)
        return;
    QList<QLabel *> labels;
    for (QLabel *label : { tableSizeLabel, selectionSizeLabel, mainCellLengthLabel, statsLabel,
                           macroRecordingLabel, transposedLabel, filtersLabel, delimiterLabel,
                           encodingLabel, lineEndingLabel, fileModeLabel }) {
        // isHidden() looks at the label's own hidden state, not at whether its parents are on
        // screen. Labels left out here keep their width and text.
        if (label && !label->isHidden() && !fullTextOf(label).isEmpty())
            labels.append(label);
    }
    // The bar's own layout puts 6 pixels between its items and 2 in front of the first.
    constexpr int itemSpacing = 6;
    const QMargins margins = bar->contentsMargins();
    int buttons = 0;
    for (const QWidget *button :
         std::initializer_list<const QWidget *> { leftBarButton, rightBarButton })
        buttons += button && !button->isHidden() ? button->width() + itemSpacing : 0;
    // With a width of 1000, no margins, two buttons of 30 and five labels, the buttons take 72 and
    // the spacing 36, so 1000 - 72 - 36 - 2 = 890 pixels remain.
    const int available = width() - margins.left() - margins.right() - buttons
        - itemSpacing * int(labels.size() + 1) - 2;

    const auto indentOf = [](const QLabel *label, bool tight) {
        const int own = label->property(statusIndentProperty).toInt();
        return tight ? std::min(own, tightIndent) : own;
    };
    // What a label needs besides its text: its indent, margins and frame.
    const auto aroundText = [&indentOf](const QLabel *label, bool tight) {
        const QMargins own = label->contentsMargins();
        // A negative indent, QLabel's sign for an automatic one, counts as no room. The label's
        // margin lies on both sides and is counted twice.
        return std::max(indentOf(label, tight), 0) + 2 * label->margin() + own.left() + own.right();
    };
    const auto wantedWidths = [&](bool tight) {
        QList<int> wanted;
        for (const QLabel *label : std::as_const(labels))
            wanted.append(textWidth(label, fullTextOf(label)) + aroundText(label, tight));
        return wanted;
    };
    QList<int> wanted = wantedWidths(false);
    // Judged with the full indents. Three labels that want 200 each in 500 pixels make the bar
    // tight; indents cut from 20 to 8 bring the sum from 600 to 564, so texts must still be cut.
    const bool tight = std::accumulate(wanted.begin(), wanted.end(), 0) > available;
    if (tight)
        wanted = wantedWidths(true);
    // One share for each label, in the order of the labels list; the loop below relies on both.
    const QList<int> shares = StatusLabelFit::shares(wanted, available);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QLabel *label = labels.at(i);
        const QString full = fullTextOf(label);
        const bool whole = shares.at(i) >= wanted.at(i);
        QString shown = full;
        if (!whole) {
            // The cut text is measured again: its "..." may take a pixel more than it was given.
            const QFontMetrics metrics(label->font());
            // Room for the text alone: a share of 60 with 14 around the text leaves 46. It can't
            // fall below 0, where the loop below stops as well.
            int room = std::max(shares.at(i) - aroundText(label, tight), 0);
            shown = metrics.elidedText(full, Qt::ElideRight, room);
            while (room > 0 && textWidth(label, shown) + aroundText(label, tight) > shares.at(i))
                shown = metrics.elidedText(full, Qt::ElideRight, --room);
        }
        label->setIndent(indentOf(label, tight));
        // Set directly, since setStatusText would store the cut text as the full one and start
        // another fit.
        label->setText(shown);
        // A cut label offers its full text as a tooltip, and a whole one loses any tooltip left
        // from an earlier cut.
        if (label != macroRecordingLabel)
            label->setToolTip(whole ? QString() : full);
        label->setFixedWidth(shares.at(i));
    }
}
