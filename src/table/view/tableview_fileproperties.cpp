// File-property setters: each stores the value in the view and the model and, when asked,
// announces it to the file-properties panel. The save-side setters only push a command whose
// run comes back through the model's signal to the plain setter.

#include "core/utilities_fileparams.h"
#include "core/utilities_folders.h"
#include "table/model/tablemodel.h"
#include "table/undo/setdelimitercommand.h"
#include "table/undo/setencodingcommand.h"
#include "table/undo/setlineendingcommand.h"
#include "table/undo/setparsingstandardcommand.h"
#include "table/undo/setwritebomcommand.h"
#include "table/view/frozentableview.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// The view's copy and the model's, which reads and saves with it.
template<typename T>
void storeParameter(TableModel *model, T &member, T value, bool (TableModel::*setter)(T))
{
    // The view keeps value even when the model's setter returns false, because that result is not
    // looked at here. Without a model, the view's copy is the one place the value is held.
    // setEncoding does not go through this helper, since it has to show what the model really
    // took.
    member = value;
    if (model)
        (model->*setter)(value);
}

// The reload that a switch through Preview or Read-Only makes reads the file anew, without
// the filters and scroll position; both come back once it has ended, and what the new mode
// could not hold is said.
void keepViewStateOverReload(TableView &view, const TableModel &m, FileHandlingModeType mode)
{
    // Everything is copied before the model switches mode, so this function has to run ahead of
    // m->setFileHandlingMode. Once the reload has started, the model and the scroll bars no longer
    // describe the old state.
    const std::vector<FilterData> filters = m.getFilters();
    const bool hadHiddenLines = !m.hiddenRows.empty() || !m.hiddenCols.empty();
    const int vertical = view.verticalScrollBar()->value();
    const int horizontal = view.horizontalScrollBar()->value();
    TableView *target = &view;
    // The handler runs at the next end of a load and then disconnects itself, so a later reload
    // does not restore this state again. Using the view as context drops the handler if the view
    // is destroyed first.
    QObject::connect(
        target, &TableView::loadFinishedSignal, target,
        [target, filters, hadHiddenLines, vertical, horizontal, mode] {
            TableModel *model = target->tableModel();
            // A second mode change before the load ended makes this snapshot stale. The captured
            // mode then differs from the view's and nothing is restored or reported.
            if (!model || target->fileHandlingMode != mode)
                return;
            bool filtersDropped = false;
            if (!filters.empty()) {
                // The file was just read, so the restored filters leave it unmodified.
                const bool clean = target->isUndoStackClean();
                // includeFilters pushes an undo command, which would make a freshly read file look
                // modified. It returns early in Preview, so there the model still holds fewer
                // filters than were saved. With two filters before and none after, 0 < 2 reports
                // them as dropped.
                target->includeFilters(filters);
                filtersDropped = model->getFilters().size() < filters.size();
                // The history is emptied only if it was clean before the filters came back and
                // they alone made it unclean. Edits already on the stack are kept.
                if (clean && !target->isUndoStackClean()) {
                    target->clearUndoStack();
                    target->onSyncedWithFile();
                }
            }
            // The arguments go in as horizontal, then vertical, the reverse of the order in which
            // they were read above.
            target->restoreEditorSessionScrollPosition(horizontal, vertical);
            QStringList dropped;
            if (filtersDropped)
                dropped << TableView::tr("its filters");
            // Nothing in this handler puts hidden rows or columns back, so having had some is
            // reason enough to mention them.
            if (hadHiddenLines)
                dropped << TableView::tr("its hidden rows and columns, which show again");
            if (!dropped.isEmpty())
                Q_EMIT target->statusMessageSignal(
                    TableView::tr("The table was read again in %1 without %2.")
                        .arg(Utilities::fileHandlingModeTypeToString(mode, true),
                             dropped.join(TableView::tr(" and "))));
        },
        Qt::SingleShotConnection);
}

} // namespace

// The status bar is refreshed on every call; announce decides only about the panel's signal.
// Callers that set several values, or that were called by the panel's side, can pass false and
// stay quiet there.
void TableView::announceFileParameter(bool announce)
{
    Q_EMIT updateStatusBarSignal();
    if (announce)
        Q_EMIT filePropertiesChangedSignal();
}

void TableView::setDelimiter(QString both)
{
    setDelimiter(both, both, true);
}

// An empty save delimiter means the same one as for reading: open ";" with save "" gives
// saveDelimiter ";". The model receives this resolved pair and not the raw arguments, so both
// sides hold the same two values.
void TableView::setDelimiter(const QString &open, const QString &save, bool announce)
{
    delimiter = open;
    saveDelimiter = save.isEmpty() ? open : save;
    if (TableModel *m = tableModel())
        m->setDelimiters(delimiter, saveDelimiter);
    announceFileParameter(announce);
}

void TableView::setEncoding(EncodingType value)
{
    setEncoding(value, true);
}

// Returns whether the model accepted the encoding. Without a model the value is stored as it is
// and counts as accepted.
bool TableView::setEncoding(EncodingType value, bool announce)
{
    TableModel *m = tableModel();
    const bool taken = !m || m->setEncoding(value);
    // The model's encoding is the one the file is written in, so the status bar and the file
    // properties must show that one, whatever was asked.
    encoding = m ? m->encoding : value;
    // taken can be false only when there is a model, so m needs no further null check here.
    if (!taken && !m->tableData.encodingError.isEmpty())
        MsgBox::showMessage(this, QString(), m->tableData.encodingError, QMessageBox::Ok);
    // The BOM decision reads the encoding member, so it has to follow the assignment above. It
    // runs unforced, which leaves an explicit choice of the user alone, and unannounced, so that
    // the panel hears of both changes through the one signal below.
    updateWriteBom(false, false);
    announceFileParameter(announce);
    return taken;
}

void TableView::setLineEnding(LineEndingType value)
{
    setLineEnding(value, true);
}

void TableView::setLineEnding(LineEndingType value, bool announce)
{
    storeParameter(tableModel(), lineEnding, value, &TableModel::setLineEnding);
    announceFileParameter(announce);
}

void TableView::setParsingStandard(ParsingStandard value)
{
    setParsingStandard(value, true);
}

void TableView::setParsingStandard(ParsingStandard value, bool announce)
{
    storeParameter(tableModel(), parsingStandard, value, &TableModel::setParsingStandard);
    announceFileParameter(announce);
}

void TableView::setWriteBom(bool value)
{
    setWriteBom(value, true);
}

void TableView::setWriteBom(bool value, bool announce)
{
    storeParameter(tableModel(), writeBom, value, &TableModel::setWriteBom);
    announceFileParameter(announce);
}

// Decides again whether a byte order mark is written and returns true only if that changed the
// setting. Without force, a choice marked as explicit in the model stands.
bool TableView::updateWriteBom(bool announce, bool force)
{
    TableModel *m = tableModel();
    if (!m || (!force && m->writeBomSetExplicitly))
        return false;
    bool decision = false;
    // The test relies on the order of the enum: encodings up to UTF32FFFE can get a mark, while
    // those after it keep decision at false. A new encoding must be placed on the right side of
    // that value.
    if (encoding <= UTF32FFFE) {
        // A file that was already Unicode when loaded follows the policy for existing files, even
        // after a switch to another Unicode encoding. Loaded as UTF-8 with a mark and set to
        // BOM_PRESERVE, it still gets one when changed to UTF-16. A file loaded in another
        // encoding, or a table not loaded from a file, follows the policies for new files.
        if (m->loadedFromFile && m->unicodeEncodingAtLoad)
            decision
                = bomPolicyExisting == BOM_PRESERVE ? m->bomAtLoad : bomPolicyExisting == BOM_WRITE;
        else if (encoding == UTF8)
            decision = bomPolicyNewUtf8 == BOM_WRITE;
        else
            decision = bomPolicyNewUtf16Utf32 == BOM_WRITE;
    }
    // An unchanged decision sends no signal at all, not even the status bar's, which is why
    // setEncoding makes its own announcement afterwards.
    if (decision == writeBom)
        return false;
    writeBom = decision;
    m->setWriteBom(decision);
    announceFileParameter(announce);
    return true;
}

void TableView::setExtension(const QString &value)
{
    extension = value;
    if (TableModel *m = tableModel())
        m->setExtension(value);
}

// Takes over a whole set of parameters at once. The values go in as given: an empty save delimiter
// is not replaced here, the BOM setting is not decided again, and the panel gets no signal. One
// status bar update covers them all.
void TableView::setExtensionData(const ExtensionData &data)
{
    extension = data.extension;
    delimiter = data.delimiter;
    saveDelimiter = data.saveDelimiter;
    lineEnding = data.lineEnding;
    encoding = data.encoding;
    parsingStandard = data.parsingStandard;
    if (TableModel *m = tableModel()) {
        m->setExtension(extension);
        m->setDelimiters(delimiter, saveDelimiter);
        m->setLineEnding(lineEnding);
        m->setEncoding(encoding);
        m->setParsingStandard(parsingStandard);
    }
    Q_EMIT updateStatusBarSignal();
}

void TableView::setSaveWithTrailingDelimiters(bool value)
{
    saveWithTrailingDelimiters = value;
    if (TableModel *m = tableModel())
        m->setSaveWithTrailingDelimiters(value);
}

// Unlike the setters that use announceFileParameter, this one leaves the status bar alone too when
// announce is false.
void TableView::setNumberFormat(NumberFormatType value, bool announce)
{
    numberFormat = value;
    if (TableModel *m = tableModel())
        m->numberFormat = value;
    if (announce) {
        Q_EMIT updateStatusBarSignal();
        Q_EMIT filePropertiesChangedSignal();
    }
}

void TableView::setDateOrdering(DateOrderingType value, bool announce)
{
    dateOrdering = value;
    if (TableModel *m = tableModel())
        m->dateOrdering = value;
    if (announce)
        Q_EMIT filePropertiesChangedSignal();
}

void TableView::setFirstRowIndex(int value, bool announce)
{
    firstRowIndex = value;
    if (TableModel *m = tableModel())
        m->rowNumberOffset = value;
    refreshHeaders(Axis::Row);
    if (announce)
        Q_EMIT filePropertiesChangedSignal();
}

// Two values are kept: the number the user chose and the one in effect. With letters as column
// names, a value of 1 is remembered in userFirstColumnIndex while firstColumnIndex becomes 0. A
// later call with restore set ignores value and brings the 1 back, without looking at the letter
// setting.
void TableView::setFirstColIndex(int value, bool announce, bool restore)
{
    if (restore) {
        firstColumnIndex = userFirstColumnIndex;
    } else {
        userFirstColumnIndex = value;
        firstColumnIndex = representColumnsAsLetters ? 0 : value;
    }
    if (TableModel *m = tableModel())
        m->colNumberOffset = firstColumnIndex;
    refreshHeaders(Axis::Column);
    if (announce)
        Q_EMIT filePropertiesChangedSignal();
}

// Switches between the editing modes, Preview and Read-Only. Questions to the user come first,
// then the view's own state changes, then the model switches, either in place or by reading the
// file again. An in-place switch that the model refuses is rolled back at the end.
void TableView::setFileHandlingMode(FileHandlingModeType mode, bool announce)
{
    TableModel *m = tableModel();
    const QString path = m ? m->filePath() : QString();
    // The preference files always open editable.
    const QDir config(Utilities::appConfigLocation());
    if (!path.isEmpty()
        && (path == config.absoluteFilePath(QStringLiteral("Settings.csv"))
            || path == config.absoluteFilePath(QStringLiteral("Shortcuts.csv"))))
        mode = EDIT;
    // Compared after the preference files were forced to EDIT, so asking for Read-Only on one that
    // is already editable ends here without a question or a signal.
    if (mode == fileHandlingMode)
        return;

    bool discarding = false;
    // This runs before any member changes, so leaving through Cancel or a failed save keeps the
    // view exactly in its old mode.
    if (mode == READ_ONLY && !isUndoStackClean()) {
        MsgBox box(this);
        box.setStyledText(TableView::tr("Do you want to save changes to %1?")
                              .arg((m ? m->getFileName() : path).toHtmlEscaped()));
        // Read-Only reads the file again, so unsaved changes cannot stay in memory.
        box.setStyledInformativeText(
            TableView::tr("Don't Save discards the changes and reloads the file."));
        QPushButton *save = box.addStyledButton(TableView::tr("&Save"), QMessageBox::AcceptRole);
        QPushButton *dontSave
            = box.addStyledButton(TableView::tr("Do&n't Save"), QMessageBox::DestructiveRole);
        box.addStyledButton(TableView::tr("&Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.styleButtons();
        box.exec();
        QAbstractButton *clicked = box.clickedButton();
        if (clicked == save) {
            Q_EMIT saveFileSignal(this);
            // The clean state is read as soon as the signal returns, so the save must have
            // finished by then. If changes are still unsaved, the switch is given up so that the
            // reload cannot lose them.
            if (!isUndoStackClean())
                return;
        } else if (clicked == dontSave) {
            discarding = true;
        } else {
            // Covers Cancel and also a box that was closed without either of the other two
            // buttons.
            return;
        }
    }

    // The old mode, context and precision are read before anything is overwritten; the rollback
    // below needs all three.
    const FileHandlingModeType oldMode = fileHandlingMode;
    const bool oldReadOnly = contextWord() & READ_ONLY_CONTEXT;
    const int oldPrecision = resizeContentsPrecision;
    // Only a switch through Preview or Read-Only reads the file again; Edit and Stream Edit
    // change places in memory and no load end would show the grid again.
    const bool reloads = hasFilePath() && (oldMode > STREAM_EDIT || mode > STREAM_EDIT);
    // Shared by the switch and its rollback, so that the context flag and the resize precision
    // change together.
    const auto showReadOnly = [this](bool readOnly, int precision) {
        if (readOnly)
            Q_EMIT addContextSignal(READ_ONLY_CONTEXT);
        else
            Q_EMIT removeContextSignal(READ_ONLY_CONTEXT);
        setResizePrecision(precision);
    };
    // Has to be set before the model starts to load, since the handler that restores filters and
    // scroll position compares its captured mode with this member.
    fileHandlingMode = mode;
    // For a reload the history goes at once, because its commands belong to the table that is
    // about to be replaced. An in-place switch keeps it until the model has agreed.
    if (reloads)
        clearUndoStack();
    showReadOnly(mode == READ_ONLY, mode == READ_ONLY ? 50 : 500);
    if (reloads) {
        hideWhileBusy();
        loadFailedOrCanceled = false;
        // Set only after Don't Save; in all other reloads it is reset to false.
        reloadPending = discarding;
        if (m)
            keepViewStateOverReload(*this, *m, mode);
    }
    // Only a table with a file that switches in place is rolled back. From EDIT to STREAM_EDIT
    // with a file, reloads is false, so a refusal by the model restores the old mode. A table
    // without a file goes on to the second branch whatever the model returns.
    if (m && !m->setFileHandlingMode(mode) && hasFilePath() && !reloads) {
        // The in-place switch was refused (a load or a large save still runs): the table stays
        // as it was, its history included.
        fileHandlingMode = oldMode;
        showReadOnly(oldReadOnly, oldPrecision);
    } else if (!reloads) {
        clearUndoStack();
    }
    announceFileParameter(announce);
}

// The view applies the count the model holds after the call, not the argument, so that the two
// agree even if the model settled on another number. Columns are fitted again only when header
// rows are highlighted.
void TableView::setNumberOfHeaderRows(int count, bool announce)
{
    TableModel *m = tableModel();
    if (m)
        m->setNumHeaderRows(count);
    applyNumHeaderRows(m ? m->numHeaderRows : count, announce, highlightHeaderRows);
}

void TableView::setNumberOfHeaderColumns(int count, bool announce)
{
    TableModel *m = tableModel();
    if (m)
        m->setNumHeaderCols(count);
    // Bold header rows are what can widen the columns.
    applyNumHeaderColumns(m ? m->numHeaderCols : count, announce, highlightHeaderRows);
}

void TableView::setNumHeaderRows(int count)
{
    setNumberOfHeaderRows(count, false);
}

void TableView::setNumHeaderColumns(int count)
{
    setNumberOfHeaderColumns(count, false);
}

void TableView::applyNumHeaderRows(int count, bool announce, bool autoFit)
{
    applyNumHeaderSections(Axis::Row, count, announce, autoFit);
}

void TableView::applyNumHeaderColumns(int count, bool announce, bool autoFit)
{
    applyNumHeaderSections(Axis::Column, count, announce, autoFit);
}

// Brings the view and its three panes to a new header count for one axis. The model is not touched
// here; callers that change the count set it there first.
void TableView::applyNumHeaderSections(Axis axis, int count, bool announce, bool autoFit)
{
    const bool rows = axis == Axis::Row;
    int &current = rows ? headerRows : headerCols;
    // Must be worked out before current is overwritten through the reference. Going from 0 to 2
    // counts as grown, going from 1 to 2 does not, because that pane was already there and has a
    // scroll position.
    const bool grew = current == 0 && count > 0;
    current = count;
    // All three panes get the count whichever axis changed.
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane }) {
        if (rows)
            pane->setNumHeaderRows(count);
        else
            pane->setNumHeaderColumns(count);
    }
    if (frozenPanesAttached) {
        copyHeaderSizesToPanes(axis);
        setFrozenPos();
    }
    updateFrozenViewsVisibility();
    // A pane that just appeared starts where the grid is scrolled to.
    if (grew && frozenPanesAttached) {
        // The top pane repeats the header rows across the grid, so it follows the horizontal
        // position; the left pane follows the vertical one.
        if (rows)
            topPane->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
        else
            leftPane->verticalScrollBar()->setValue(verticalScrollBar()->value());
    }
    refresh();
    if (autoFit) {
        enforceAutoFitColWidth(true);
        applyRowAutoFitAfterLoad();
    }
    if (announce)
        Q_EMIT filePropertiesChangedSignal();
}

// Stores the flag in the view and the model before looking at the panes, so a change made while
// they are detached is not lost, although nothing is shown for it yet.
void TableView::applyFrozenHeaderFlag(Axis axis, bool on)
{
    TableModel *m = tableModel();
    if (axis == Axis::Row) {
        freezeHeaderRows = on;
        if (m)
            m->freezeHeaderRows = on;
    } else {
        freezeHeaderCols = on;
        if (m)
            m->freezeHeaderColumns = on;
    }
    if (!frozenPanesAttached) {
        // Detached panes stay hidden, whatever is frozen.
        (axis == Axis::Row ? topPane : leftPane)->hide();
        cornerPane->hide();
        return;
    }
    // Sizes are copied only when freezing, since the pane is about to be shown with them.
    // Unfreezing just needs the visibility update.
    if (on)
        copyHeaderSizesToPanes(axis);
    updateFrozenViewsVisibility();
    refresh();
}

void TableView::setFreezeHeaderRows(bool on, bool announce)
{
    applyFrozenHeaderFlag(Axis::Row, on);
    if (announce)
        Q_EMIT filePropertiesChangedSignal();
}

void TableView::setFreezeHeaderColumns(bool on, bool announce)
{
    applyFrozenHeaderFlag(Axis::Column, on);
    if (announce)
        Q_EMIT filePropertiesChangedSignal();
}

void TableView::setFrozenHeaderRows(bool on)
{
    setFreezeHeaderRows(on, false);
}

void TableView::setFrozenHeaderColumns(bool on)
{
    setFreezeHeaderColumns(on, false);
}

// The refit comes after the new state is stored and refreshed, so that widths are worked out for
// the text as it is now drawn.
void TableView::setHighlightHeaderRows(bool on, bool announce)
{
    highlightHeaderRows = on;
    if (TableModel *m = tableModel())
        m->highlightHeaderRows = on;
    refresh();
    // Bold header rows can widen the columns.
    enforceAutoFitColWidth(true);
    if (announce)
        Q_EMIT filePropertiesChangedSignal();
}

void TableView::setHighlightedHeaderRows(bool on)
{
    setHighlightHeaderRows(on, false);
}

void TableView::setHighlightHeaderColumns(bool on, bool announce)
{
    highlightHeaderColumns = on;
    if (TableModel *m = tableModel())
        m->highlightHeaderCols = on;
    refresh();
    // Bold header columns can heighten the rows.
    applyRowAutoFitAfterLoad();
    if (announce)
        Q_EMIT filePropertiesChangedSignal();
}

// A table font size above 0 wins over the size in font: with tableFontSize 14, a 10 pixel font is
// used at 14. At 0 or below the font keeps its own size.
void TableView::setFont(const QFont &font)
{
    QFont sized = font;
    if (tableFontSize > 0)
        sized.setPixelSize(tableFontSize);
    if (TableModel *m = tableModel())
        m->setTableFont(sized);
    for (QAbstractItemDelegate *d :
         { itemDelegate(), topPaneDelegate, leftPaneDelegate, cornerPaneDelegate }) {
        // The cast gives null for a missing delegate or one of another class, and such an entry is
        // skipped.
        if (auto *delegate = qobject_cast<TableDelegate *>(d))
            delegate->setFont(sized);
    }
    // The average width gets a tenth on top and is cut to whole pixels: 7.5 becomes 8.25 and is
    // stored as 8. The bold width is kept apart because bold text takes more room.
    averageCharWidth = int(QFontMetricsF(sized).averageCharWidth() * 1.1);
    QFont bold = sized;
    bold.setWeight(QFont::Bold);
    boldAverageCharWidth = int(QFontMetricsF(bold).averageCharWidth() * 1.1);
    // Without an explicit minimum, a header derives one from its font, which could stop narrow
    // columns from shrinking. Setting 1 in the grid and the panes alike lets their columns take
    // the same widths.
    for (QTableView *view :
         { static_cast<QTableView *>(this), static_cast<QTableView *>(topPane),
           static_cast<QTableView *>(leftPane), static_cast<QTableView *>(cornerPane) })
        view->horizontalHeader()->setMinimumSectionSize(1);
    refresh();
    applyRowAutoFitAfterLoad();
    enforceAutoFitColWidth(true);
}

// A size of 0 or less is remembered but not passed on, which tells setFont to use the font's own
// size from then on.
void TableView::setTableFontSize(int pixels)
{
    tableFontSize = pixels;
    if (pixels > 0) {
        if (TableModel *m = tableModel())
            m->setTableFontPixelSize(pixels);
        if (auto *delegate = qobject_cast<TableDelegate *>(itemDelegate()))
            delegate->setFontPixelSize(pixels);
    }
    refresh();
    applyRowAutoFitAfterLoad();
    enforceAutoFitColWidth(true);
}

void TableView::setDelimiterForFileSave(const QString &value)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new SetDelimiterCommand(m, m->selection, value, false));
}

void TableView::setEncodingForFileSave(EncodingType value)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new SetEncodingCommand(m, m->selection, value, false));
}

void TableView::setLineEndingForFileSave(LineEndingType value)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new SetLineEndingCommand(m, m->selection, value, false));
}

void TableView::setParsingStandardForFileSave(ParsingStandard value)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new SetParsingStandardCommand(m, m->selection, value, false));
}

void TableView::setWriteBomForFileSave(bool value)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new SetWriteBomCommand(m, m->selection, value, false));
}
