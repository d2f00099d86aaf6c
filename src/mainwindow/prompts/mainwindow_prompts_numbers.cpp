/*
 * Asks for numeric settings and sizes in launcher prompts and applies the answers. A prompt method
 * hands presentNumberPrompt a receiver, which gets the raw text back and passes it to a shared
 * helper. Whole numbers go through receiveWholeNumber, which explains a refusal and asks again.
 * Default sizes and auto-fit limits go through receiveSize, which explains a refusal but does not
 * ask again, and sizes for the selection go through receiveSelectionSize, which refuses without a
 * message. Accepted values are written to the settings and then propagated or announced, or are
 * handed to the active table.
 */
#include "mainwindow/mainwindow.h"

#include "core/tablesizelimit.h"
#include "launcher/launcher.h"
#include "panes/paneview.h"
#include "table/view/tableview.h"

#include <QPointer>
#include <QTimer>

#include <climits>
#include <cmath>

namespace {

// The resize records keep no section larger than this, so a bigger size could not be undone
// to what was asked.
constexpr int largestSectionSize = 65535;
// More decimals than this only pads every selected number with zeros.
constexpr int largestDecimalCount = 100;

} // namespace

// Returns true as soon as the launcher is presented, so the result says nothing about the answer.
// The receiver runs later with the unparsed text and has to do its own checking.
bool MainWindow::presentNumberPrompt(const QString &question, const QString &description,
                                     bool (MainWindow::*receiver)(QString))
{
    auto *launcher = newPromptLauncher(question, description);
    // Connected before the launcher is presented, so that no answer can arrive while nobody
    // listens.
    connect(launcher, &Launcher::launcherResponseSignal, this, receiver);
    presentLauncher(launcher);
    return true;
}

// Does nothing when no pane is active, so the receivers can call it without checking first.
void MainWindow::clearActivePaneBreadcrumbs()
{
    if (PaneView *pane = activePaneView())
        pane->clearPrevOptionList();
}

// Emits settingUpdatedSignal from the event loop rather than from inside the caller, so listeners
// run after the current call has finished. An id that is not registered, or has a null entry, is
// passed over silently.
void MainWindow::announceSettingChange(SettingType id)
{
    const auto found = settings.settingsById.find(id);
    if (found == settings.settingsById.end() || !found->second)
        return;
    // The copy is taken now: a later change before the timer runs must not travel with it.
    const Setting copy = *found->second;
    // The window is the timer's context object, so the pending call is dropped if the window is
    // destroyed before the event loop gets to it.
    QTimer::singleShot(0, this, [this, copy] { Q_EMIT settingUpdatedSignal(copy); });
}

// Parses a base-10 integer, checks it against the inclusive bounds of the rule and calls apply
// before returning. The clearFirst flag decides whether the breadcrumbs go before the check or
// only after the answer is accepted.
bool MainWindow::receiveWholeNumber(const QString &answer, const WholeNumberRule &rule,
                                    bool (MainWindow::*ask)(), bool clearFirst,
                                    const std::function<void(int)> &apply)
{
    if (clearFirst)
        clearActivePaneBreadcrumbs();
    bool ok = false;
    const int value = answer.toInt(&ok, 10);
    // A failed parse and a value out of range are treated alike. With a rule of 0 to 100, "100"
    // passes, while "101", "2.5" and an empty answer are refused; a number too large for an int
    // already fails in toInt.
    if (!ok || value < rule.minimum || value > rule.maximum) {
        // Bounds that span the whole int range would only clutter the message, so they are left
        // out of it.
        const QString message = rule.minimum == INT_MIN && rule.maximum == INT_MAX
            ? tr("Must be a whole number.")
            : tr("Must be a whole number from %1 to %2.").arg(rule.minimum).arg(rule.maximum);
        // The message box runs its own event loop, so the window may be gone by the time the
        // question would be asked again. The weak pointer turns that case into a no-op.
        QPointer<MainWindow> self(this);
        rejectLauncherAnswer(message, [self, ask] {
            if (self)
                (self.data()->*ask)();
        });
        // A refused answer still counts as handled, because the prompt is presented again. As a
        // callback was passed, rejectLauncherAnswer does not mark a running script command as
        // failed either.
        return true;
    }
    // Only an accepted answer gets this far, so after a refusal the breadcrumbs are still there
    // for the repeated prompt.
    if (!clearFirst)
        clearActivePaneBreadcrumbs();
    apply(value);
    return true;
}

// Accepts fractions and drops them: "12.9" becomes 12 and "0.9" is refused, because the range is
// checked before the conversion. The result is true once apply has run, even if apply found no
// table to change.
bool MainWindow::receiveSize(const QString &answer, const QString &message,
                             const std::function<void(TableView *view, int size)> &apply)
{
    clearActivePaneBreadcrumbs();
    bool ok = false;
    const float number = answer.toFloat(&ok);
    // Written so that NaN fails too; truncation toward zero comes after the range is known.
    if (!ok || !(number >= 1.0f && number < float(largestSectionSize + 1))) {
        // The empty callback means the prompt is not shown again; if a script command is running,
        // it is marked as failed instead.
        rejectLauncherAnswer(message, {});
        return false;
    }
    // The view is null when no table is active, so an apply function has to check it before use.
    apply(activeTable(), int(number));
    return true;
}

// Unlike receiveSize, this rounds to the nearest whole number and refuses without a message,
// leaving only the false result to tell of it. Both directions share the checks, and rows selects
// which setter of the view is called.
bool MainWindow::receiveSelectionSize(const QString &answer, bool rows)
{
    clearActivePaneBreadcrumbs();
    bool ok = false;
    const float number = answer.toFloat(&ok);
    // The lower bound is tested before rounding, so "0.6" is refused rather than rounded up to 1.
    // The negated form makes NaN fail as well.
    if (!ok || !(number >= 1.0f))
        return false;
    const double whole = std::round(double(number));
    TableView *view = activeTable();
    // The upper bound is tested after rounding: "65535.4" becomes 65535 and passes, while
    // "65535.5" becomes 65536 and is refused. Comparing as double keeps a huge value from
    // overflowing the int conversion that follows.
    if (whole > largestSectionSize || !view)
        return false;
    if (rows)
        view->setSelectedRowHeights(int(whole), tr("Set Selected Row Height(s)"));
    else
        view->setSelectedColumnWidths(int(whole), tr("Set Selected Column Width(s)"));
    return true;
}

// Changes the preference through one setter, which is either called directly or handed to the
// table along with the undo text. The range check and the refusal message come from receiveSize.
bool MainWindow::receiveDefaultSize(const QString &answer, bool rows)
{
    const SettingType id = rows ? DEFAULT_ROW_HEIGHT_SETTING : DEFAULT_COLUMN_WIDTH_SETTING;
    // The undo step may outlive the window when its table moves to another one.
    QPointer<MainWindow> self(this);
    const TableView::DefaultSizeSetter setter = [self, id](int size) {
        if (!self)
            return;
        // The registry keeps these sizes as whole numbers; its file text is the decimal one.
        self->settings.setIntValue(id, size);
        // Comes after the write, so that what is propagated already includes the new size.
        self->propagateSettings(false, false);
    };
    return receiveSize(
        answer,
        rows ? tr("Invalid row height. Enter a value from 1 to %1.").arg(largestSectionSize)
             : tr("Invalid column width. Enter a value from 1 to %1.").arg(largestSectionSize),
        [rows, setter](TableView *view, int size) {
            // Without a table only the preference changes, and there is nothing to undo.
            if (!view)
                setter(size);
            else if (rows)
                view->setDefaultRowHeightWithUndo(size, setter, tr("Set Default Row Height"));
            else
                view->setDefaultColumnWidthWithUndo(size, setter, tr("Set Default Column Width"));
        });
}

// The common path for settings that only need a range: breadcrumbs are cleared first, and an
// accepted value is stored and propagated. A refusal leaves the setting untouched and calls ask
// again.
bool MainWindow::receiveSettingNumber(const QString &answer, SettingType id,
                                      const WholeNumberRule &rule, bool (MainWindow::*ask)())
{
    // Capturing this directly is enough here, because receiveWholeNumber calls the function before
    // it returns and does not keep it.
    return receiveWholeNumber(answer, rule, ask, true, [this, id](int value) {
        settings.setIntValue(id, value);
        propagateSettings(false, false);
    });
}

bool MainWindow::onSetMinNumTableColsPrompt()
{
    return presentNumberPrompt(tr("Minimum Number of Table Columns:"), QString(),
                               &MainWindow::onSetMinNumTableColsPromptReceived);
}

// At least one column is required, and the upper bound is the table size limit, so a minimum above
// what a table may hold is refused.
bool MainWindow::onSetMinNumTableColsPromptReceived(QString answer)
{
    return receiveSettingNumber(answer, MINIMUM_NUMBER_OF_TABLE_COLUMNS_SETTING,
                                { 1, TableSizeLimit::maxColumns },
                                &MainWindow::onSetMinNumTableColsPrompt);
}

bool MainWindow::onSetMinNumTableRowsPrompt()
{
    return presentNumberPrompt(tr("Minimum Number of Table Rows:"), QString(),
                               &MainWindow::onSetMinNumTableRowsPromptReceived);
}

// The row counterpart of the column minimum, with the same lower bound of 1 but the row limit as
// its upper bound.
bool MainWindow::onSetMinNumTableRowsPromptReceived(QString answer)
{
    return receiveSettingNumber(answer, MINIMUM_NUMBER_OF_TABLE_ROWS_SETTING,
                                { 1, TableSizeLimit::maxRows },
                                &MainWindow::onSetMinNumTableRowsPrompt);
}

bool MainWindow::onSetNumBufferColsPrompt()
{
    return presentNumberPrompt(tr("Number of Buffer Columns:"), QString(),
                               &MainWindow::onSetNumBufferColsPromptReceived);
}

// Zero is accepted here, unlike for the minimum column count, so the buffer can be turned off.
bool MainWindow::onSetNumBufferColsPromptReceived(QString answer)
{
    return receiveSettingNumber(answer, NUMBER_OF_BUFFER_COLUMNS_SETTING,
                                { 0, TableSizeLimit::maxBufferColumns },
                                &MainWindow::onSetNumBufferColsPrompt);
}

bool MainWindow::onSetNumBufferRowsPrompt()
{
    return presentNumberPrompt(tr("Number of Buffer Rows:"), QString(),
                               &MainWindow::onSetNumBufferRowsPromptReceived);
}

// Zero is accepted for rows too; the upper bound is the separate limit for buffer rows.
bool MainWindow::onSetNumBufferRowsPromptReceived(QString answer)
{
    return receiveSettingNumber(answer, NUMBER_OF_BUFFER_ROWS_SETTING,
                                { 0, TableSizeLimit::maxBufferRows },
                                &MainWindow::onSetNumBufferRowsPrompt);
}

bool MainWindow::onSetTableFontSizePrompt()
{
    return presentNumberPrompt(tr("Table Font Size (Whole Number):"), QString(),
                               &MainWindow::onSetTableFontSizePromptReceived);
}

bool MainWindow::onSetTableFontSizePromptReceived(QString answer)
{
    // A refused size is asked again under the breadcrumbs that led to it.
    return receiveWholeNumber(answer, { 1, INT_MAX },
                              &MainWindow::onSetTableFontSizePrompt, false, [this](int value) {
                                  // Stored first, as propagateSettings takes no value and can only
                                  // pass on what the settings hold.
                                  settings.setIntValue(TABLE_FONT_SIZE_SETTING, value);
                                  propagateSettings(false, false);
                              });
}

bool MainWindow::onSetTextEditorFontSizePrompt()
{
    return presentNumberPrompt(tr("Text Editor Font Size (Whole Number):"), QString(),
                               &MainWindow::onSetTextEditorFontSizePromptReceived);
}

// Works like the table font size, keeping the breadcrumbs on a refusal, but the change is sent out
// by signal instead of through propagateSettings.
bool MainWindow::onSetTextEditorFontSizePromptReceived(QString answer)
{
    return receiveWholeNumber(answer, { 1, INT_MAX },
                              &MainWindow::onSetTextEditorFontSizePrompt, false, [this](int value) {
                                  settings.setIntValue(TEXT_EDITOR_FONT_SIZE_SETTING, value);
                                  // Has to follow the write, because announceSettingChange copies
                                  // the setting as it stands at the call.
                                  announceSettingChange(TEXT_EDITOR_FONT_SIZE_SETTING);
                              });
}

bool MainWindow::onSetNumDecimals()
{
    return presentNumberPrompt(tr("Number of Decimals:"), QString(),
                               &MainWindow::onSetNumDecimalsReceived);
}

bool MainWindow::onSetNumDecimalsReceived(QString answer)
{
    // The table is looked up when the answer arrives, not when the prompt was opened. Without one,
    // a valid answer is accepted and has no effect.
    return receiveWholeNumber(answer, { 0, largestDecimalCount }, &MainWindow::onSetNumDecimals, true, [this](int value) {
        if (TableView *view = activeTable())
            view->setNumDecimals(value);
    });
}

bool MainWindow::onSetNumberOfHeaderColsPrompt()
{
    return presentNumberPrompt(tr("Number of Header Columns:"), QString(),
                               &MainWindow::onSetNumberOfHeaderColsPromptReceived);
}

// Zero is a valid answer and stands for no header columns. Without an active table the accepted
// number is dropped.
bool MainWindow::onSetNumberOfHeaderColsPromptReceived(QString answer)
{
    return receiveWholeNumber(answer, { 0, TableSizeLimit::maxColumns },
                              &MainWindow::onSetNumberOfHeaderColsPrompt, true, [this](int value) {
                                  if (TableView *view = activeTable())
                                      view->setNumberOfHeaderColumns(value, true);
                              });
}

bool MainWindow::onSetNumberOfHeaderRowsPrompt()
{
    return presentNumberPrompt(tr("Number of Header Rows:"), QString(),
                               &MainWindow::onSetNumberOfHeaderRowsPromptReceived);
}

// Follows the same rules as the header columns, with the row limit as its upper bound.
bool MainWindow::onSetNumberOfHeaderRowsPromptReceived(QString answer)
{
    return receiveWholeNumber(answer, { 0, TableSizeLimit::maxRows },
                              &MainWindow::onSetNumberOfHeaderRowsPrompt, true, [this](int value) {
                                  if (TableView *view = activeTable())
                                      view->setNumberOfHeaderRows(value, true);
                              });
}

bool MainWindow::onSetFirstColIndexPrompt()
{
    return presentNumberPrompt(tr("First Column Index:"), tr("It can be positive, negative, or 0."),
                               &MainWindow::onSetFirstColIndexPromptReceived);
}

// The rule spans all of int, so only text that is no int is refused: "-3" passes, while
// "3000000000" does not fit and brings up the message without bounds.
bool MainWindow::onSetFirstColIndexPromptReceived(QString answer)
{
    return receiveWholeNumber(answer, { INT_MIN, INT_MAX },
                              &MainWindow::onSetFirstColIndexPrompt, true, [this](int value) {
                                  if (TableView *view = activeTable())
                                      view->setFirstColIndex(value, true, false);
                              });
}

bool MainWindow::onSetFirstRowIndexPrompt()
{
    return presentNumberPrompt(tr("First Row Index:"), tr("It can be positive, negative, or 0."),
                               &MainWindow::onSetFirstRowIndexPromptReceived);
}

// Negative numbers and zero pass here as well, and the number goes to the table, not to the
// settings.
bool MainWindow::onSetFirstRowIndexPromptReceived(QString answer)
{
    return receiveWholeNumber(answer, { INT_MIN, INT_MAX },
                              &MainWindow::onSetFirstRowIndexPrompt, true, [this](int value) {
                                  if (TableView *view = activeTable())
                                      view->setFirstRowIndex(value, true);
                              });
}

bool MainWindow::onSetDefaultColumnWidthPrompt()
{
    return presentNumberPrompt(tr("Set Default Column Width:"), QString(),
                               &MainWindow::onSetDefaultColumnWidthPromptReceived);
}

bool MainWindow::onSetDefaultColumnWidthPromptReceived(QString answer)
{
    return receiveDefaultSize(answer, false);
}

bool MainWindow::onSetDefaultRowHeightPrompt()
{
    return presentNumberPrompt(tr("Set Default Row Height:"), QString(),
                               &MainWindow::onSetDefaultRowHeightPromptReceived);
}

bool MainWindow::onSetDefaultRowHeightPromptReceived(QString answer)
{
    return receiveDefaultSize(answer, true);
}

// Shared by the four auto-fit limits, which differ only in message, table method and undo text.
// These limits belong to the table, so without an active one a valid answer changes nothing and
// still returns true.
bool MainWindow::receiveAutoFitLimit(const QString &answer, const QString &message,
                                     void (TableView::*operation)(int, const QString &),
                                     const QString &undoText)
{
    // The undo text is captured by value along with the method pointer, so the function holds
    // nothing that refers back to the arguments.
    return receiveSize(answer, message, [operation, undoText](TableView *view, int size) {
        if (view)
            (view->*operation)(size, undoText);
    });
}

bool MainWindow::onSetMaxColWidthPrompt()
{
    return presentNumberPrompt(tr("Set Maximum Column Width:"), QString(),
                               &MainWindow::onSetMaxColWidthPromptReceived);
}

bool MainWindow::onSetMaxColWidthPromptReceived(QString answer)
{
    return receiveAutoFitLimit(answer,
                               tr("Invalid maximum column width. Enter a value from 1 to %1.")
                                   .arg(largestSectionSize),
                               &TableView::setMaximumColumnWidthForAutoFitWithUndo,
                               tr("Set Maximum Column Width for Auto-Fit"));
}

bool MainWindow::onSetMaxRowHeightPrompt()
{
    return presentNumberPrompt(tr("Set Maximum Row Height:"), QString(),
                               &MainWindow::onSetMaxRowHeightPromptReceived);
}

bool MainWindow::onSetMaxRowHeightPromptReceived(QString answer)
{
    return receiveAutoFitLimit(answer,
                               tr("Invalid maximum row height. Enter a value from 1 to %1.")
                                   .arg(largestSectionSize),
                               &TableView::setMaximumRowHeightForAutoFitWithUndo,
                               tr("Set Maximum Row Height for Auto-Fit"));
}

bool MainWindow::onSetMinColWidthPrompt()
{
    return presentNumberPrompt(tr("Set Minimum Column Width:"), QString(),
                               &MainWindow::onSetMinColWidthPromptReceived);
}

bool MainWindow::onSetMinColWidthPromptReceived(QString answer)
{
    return receiveAutoFitLimit(answer,
                               tr("Invalid minimum column width. Enter a value from 1 to %1.")
                                   .arg(largestSectionSize),
                               &TableView::setMinimumColumnWidthForAutoFitWithUndo,
                               tr("Set Minimum Column Width for Auto-Fit"));
}

bool MainWindow::onSetMinRowHeightPrompt()
{
    return presentNumberPrompt(tr("Set Minimum Row Height:"), QString(),
                               &MainWindow::onSetMinRowHeightPromptReceived);
}

bool MainWindow::onSetMinRowHeightPromptReceived(QString answer)
{
    return receiveAutoFitLimit(answer,
                               tr("Invalid minimum row height. Enter a value from 1 to %1.")
                                   .arg(largestSectionSize),
                               &TableView::setMinimumRowHeightForAutoFitWithUndo,
                               tr("Set Minimum Row Height for Auto-Fit"));
}

bool MainWindow::onSetSelectedColWidthsPrompt()
{
    return presentNumberPrompt(tr("Set Selected Column Widths:"), QString(),
                               &MainWindow::onSetSelectedColWidthsPromptReceived);
}

// A bad width leaves the selection as it was and shows no message; see receiveSelectionSize for
// the rounding.
bool MainWindow::onSetSelectedColWidthsPromptReceived(QString answer)
{
    return receiveSelectionSize(answer, false);
}

bool MainWindow::onSetSelectedRowHeightsPrompt()
{
    return presentNumberPrompt(tr("Set Selected Row Heights:"), QString(),
                               &MainWindow::onSetSelectedRowHeightsPromptReceived);
}

bool MainWindow::onSetSelectedRowHeightsPromptReceived(QString answer)
{
    return receiveSelectionSize(answer, true);
}
