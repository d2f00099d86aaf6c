/*
 * Opens the prompts that change settings, and handles short choices and header counts directly.
 * Table settings go through openTablePrompt, which needs a table, while window-wide ones call
 * their prompt without a path. The one-step choices share a launcher: it shows a list, and a
 * receiver later turns the answer string into an enum value, stores it in the settings and then
 * propagates them. An answer that matches no choice is dropped before anything is stored.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_desktop.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_settingenums.h"
#include "launcher/launcher.h"
#include "panes/paneview.h"
#include "table/view/tableview.h"

// --- commands that open a prompt ---

// The table only decides whether the prompt opens; the prompt then acts on the active table,
// which the frame makes the target.
bool MainWindow::openTablePrompt(const QString &filepath, bool (MainWindow::*prompt)())
{
    // The member pointer is captured by value, so the body does not depend on this function's
    // parameter.
    return runTableCommand(filepath, SlotEdit::Leave,
                           [this, prompt](TableView *view) { return openPromptFor(view, prompt); });
}

// This and the table commands after it differ only in the prompt they name. That must be a
// MainWindow member that takes no arguments and returns bool.
bool MainWindow::commandSetDateOrdering(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetDateOrderingPrompt);
}

bool MainWindow::commandSetDelimiterForFileSave(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetDelimiterForFileSavePrompt);
}

bool MainWindow::commandSetEncodingForFileSave(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetEncodingForFileSavePrompt);
}

bool MainWindow::commandSetFileHandlingMode(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetFileHandlingModePrompt);
}

bool MainWindow::commandSetFirstColumnIndex(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetFirstColIndexPrompt);
}

bool MainWindow::commandSetFirstRowIndex(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetFirstRowIndexPrompt);
}

bool MainWindow::commandSetLineEndingForFileSave(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetLineEndingForFileSavePrompt);
}

bool MainWindow::commandSetMaximumColumnWidthForAutoFit(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetMaxColWidthPrompt);
}

bool MainWindow::commandSetMaximumRowHeightForAutoFit(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetMaxRowHeightPrompt);
}

bool MainWindow::commandSetMinimumColumnWidthForAutoFit(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetMinColWidthPrompt);
}

bool MainWindow::commandSetMinimumRowHeightForAutoFit(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetMinRowHeightPrompt);
}

bool MainWindow::commandSetNumberFormat(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetNumberFormatPrompt);
}

bool MainWindow::commandSetNumberOfDecimals(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetNumDecimals);
}

bool MainWindow::commandSetNumberOfHeaderColumns(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetNumberOfHeaderColsPrompt);
}

bool MainWindow::commandSetNumberOfHeaderRows(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetNumberOfHeaderRowsPrompt);
}

bool MainWindow::commandSetParsingStandardForFileSave(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetParsingStandardForFileSavePrompt);
}

bool MainWindow::commandSetSelectedColumnWidths(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetSelectedColWidthsPrompt);
}

bool MainWindow::commandSetSelectedRowHeights(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onSetSelectedRowHeightsPrompt);
}

// From here on the commands take no path and do not go through runTableCommand, so they ask for no
// table.
bool MainWindow::commandSetBehaviorWhenFileIsChangedExternally()
{
    return onSetBehaviorWhenFileIsChangedExternally();
}

bool MainWindow::commandSetDefaultColumnWidth()
{
    return onSetDefaultColumnWidthPrompt();
}

bool MainWindow::commandSetDefaultRowHeight()
{
    return onSetDefaultRowHeightPrompt();
}

bool MainWindow::commandSetLanguage()
{
    return onSetLanguagePrompt();
}

bool MainWindow::commandSetMinimumNumberOfTableColumns()
{
    return onSetMinNumTableColsPrompt();
}

bool MainWindow::commandSetMinimumNumberOfTableRows()
{
    return onSetMinNumTableRowsPrompt();
}

bool MainWindow::commandSetNumberOfBufferColumns()
{
    return onSetNumBufferColsPrompt();
}

bool MainWindow::commandSetNumberOfBufferRows()
{
    return onSetNumBufferRowsPrompt();
}

bool MainWindow::commandSetOnlineMap()
{
    return onSetOnlineMapPrompt();
}

bool MainWindow::commandSetSearchEngine()
{
    return onSetSearchEnginePrompt();
}

bool MainWindow::commandSetTableFont()
{
    return onSetTableFontPrompt();
}

bool MainWindow::commandSetTableFontSize()
{
    return onSetTableFontSizePrompt();
}

bool MainWindow::commandSetTextEditorFont()
{
    return onSetTextEditorFontPrompt();
}

bool MainWindow::commandSetTextEditorFontSize()
{
    return onSetTextEditorFontSizePrompt();
}

bool MainWindow::commandSetTheme()
{
    return onSetThemePrompt();
}

bool MainWindow::commandSetUuidType()
{
    return onSetUuidTypePrompt();
}

// Both default themes share one prompt; the setting passed in decides which of them the choice is
// for.
bool MainWindow::commandSetDefaultLightTheme()
{
    return onSetDefaultThemePrompt(DEFAULT_LIGHT_THEME_SETTING);
}

bool MainWindow::commandSetDefaultDarkTheme()
{
    return onSetDefaultThemePrompt(DEFAULT_DARK_THEME_SETTING);
}

// --- one-step choices ---

bool MainWindow::presentChoiceLauncher(const QString &question,
                                       const std::vector<std::pair<QString, QString>> &choices,
                                       const ChoiceReceiver &receive)
{
    // Converts the plain pairs to the launcher's option type. The first string is the text shown,
    // the second the response sent back when it is chosen.
    std::vector<OptionData> options;
    options.reserve(choices.size());
    for (const auto &[text, response] : choices)
        options.emplace_back(text, QString(), response);
    // The moved vector is of OptionData, so this calls the overload below and not this function
    // again.
    return presentChoiceLauncher(question, std::move(options), receive);
}

bool MainWindow::presentChoiceLauncher(const QString &question, std::vector<OptionData> options,
                                       const ChoiceReceiver &receive)
{
    auto *launcher = newPromptLauncher(question, QString(), std::move(options));
    // The window is the connection's context object, so Qt drops the connection if the window is
    // destroyed first. The receiver is captured by value, because the answer arrives after the
    // caller's own copy may be gone.
    connect(launcher, &Launcher::launcherResponseSignal, this,
            [this, receive](const QString &answer) {
                // The breadcrumbs are cleared before the receiver runs, and for an unrecognised
                // answer too.
                clearActivePaneBreadcrumbs();
                receive(answer);
            });
    // Shown only after the signal is connected, so that no answer can come before there is
    // something to receive it.
    presentLauncher(launcher);
    // True means the list was put up. The choice itself comes later through the receiver, so
    // callers cannot take it as a sign that a setting changed.
    return true;
}

namespace {

// A parser's fall-back for the choice slots: a value no setting holds, so an answer that names
// no choice (an empty one among them) is told apart from one that does.
constexpr auto unrecognisedBomPolicy = BomPolicyType(-1);

} // namespace

bool MainWindow::commandSetBomPolicyForExistingUnicodeFiles()
{
    return presentChoiceLauncher(
        tr("BOM Policy for Existing Unicode Files:"),
        { { tr("Preserve existing BOM state"), QStringLiteral("preserve") },
          { tr("Always write BOM"), QStringLiteral("write") },
          { tr("Never write BOM"), QStringLiteral("no_write") } },
        [this](const QString &answer) {
            // The responses above are fixed keys, separate from the translated texts, so the
            // parsing does not depend on the language. Changing a key here means changing what the
            // parser accepts.
            const BomPolicyType policy
                = Utilities::stringToBomPolicyType(answer, unrecognisedBomPolicy);
            if (policy == unrecognisedBomPolicy)
                return;
            settings.setVariantValue(BOM_POLICY_EXISTING_UNICODE_SETTING,
                                     QVariant::fromValue(policy));
            // Comes after the value is stored, since propagating first would spread the old
            // policy.
            propagateSettings(false, false);
        });
}

namespace {

// Shared by the two commands for new files, which have no existing state to preserve and so offer
// two choices instead of three. Being a free function, it names MainWindow::tr to stay in the
// class's translation context.
std::vector<std::pair<QString, QString>> writeBomChoices()
{
    return { { MainWindow::tr("Write BOM"), QStringLiteral("write") },
             { MainWindow::tr("Do not write BOM"), QStringLiteral("no_write") } };
}

std::vector<std::pair<QString, QString>> placementChoices()
{
    // The responses are made from the enum values by the converter whose counterpart
    // placementReceiver uses, so no placement strings are written out here.
    return { { MainWindow::tr("Docked"), Utilities::panelPlacementTypeToString(DOCKED) },
             { MainWindow::tr("Separate"), Utilities::panelPlacementTypeToString(SEPARATE) } };
}

} // namespace

bool MainWindow::commandSetBomPolicyForNewUtf8Files()
{
    return presentChoiceLauncher(
        tr("BOM Policy for New UTF-8 Files:"), writeBomChoices(), [this](const QString &answer) {
            // Uses the write-or-not parser that goes with writeBomChoices, not the three-way one
            // used for existing files.
            const BomPolicyType policy = Utilities::stringToWriteBom(answer, unrecognisedBomPolicy);
            if (policy == unrecognisedBomPolicy)
                return;
            settings.setVariantValue(BOM_POLICY_UTF8_SETTING, QVariant::fromValue(policy));
            propagateSettings(false, false);
        });
}

bool MainWindow::commandSetBomPolicyForNewUtf16AndUtf32Files()
{
    return presentChoiceLauncher(
        tr("BOM Policy for New UTF-16 and UTF-32 Files:"), writeBomChoices(),
        [this](const QString &answer) {
            const BomPolicyType policy = Utilities::stringToWriteBom(answer, unrecognisedBomPolicy);
            if (policy == unrecognisedBomPolicy)
                return;
            // One setting covers both encodings, so a choice made here cannot differ between
            // UTF-16 and UTF-32.
            settings.setVariantValue(BOM_POLICY_UTF16_UTF32_SETTING, QVariant::fromValue(policy));
            propagateSettings(false, false);
        });
}

namespace {

// Placement choices write the window's own setting; applying the settings moves the panel.
std::function<void(const QString &)> placementReceiver(MainWindow *window, Settings &settings,
                                                       SettingType id)
{
    // The settings are captured by reference and the window by pointer, so both must still exist
    // when the answer comes. The callers pass the window's own settings, and the window is also
    // the connection's context, so the receiver does not run after they are gone.
    return [window, &settings, id](const QString &answer) {
        // UNDEFINED is no choice, so it also stands for an answer that names none.
        const PanelPlacementType placement
            = Utilities::stringToPanelPlacementType(answer, UNDEFINED);
        if (placement == UNDEFINED)
            return;
        // Stored as an integer, unlike the BOM policies, which are stored as variants of their
        // enum type.
        settings.setIntValue(id, int(placement));
        window->propagateSettings(false, false);
    };
}

} // namespace

// The three placement commands differ only in the title and the setting id; the choices and the
// receiver are common to them.
bool MainWindow::commandSetConsolePanelPlacement()
{
    return presentChoiceLauncher(tr("Console Panel Placement:"), placementChoices(),
                                 placementReceiver(this, settings, CONSOLE_PANEL_PLACEMENT));
}

bool MainWindow::commandSetDataAnalysisPanelPlacement()
{
    return presentChoiceLauncher(tr("Data Analysis Panel Placement:"), placementChoices(),
                                 placementReceiver(this, settings, DATA_ANALYSIS_PANEL_PLACEMENT));
}

bool MainWindow::commandSetTextEditorPanelPlacement()
{
    return presentChoiceLauncher(tr("Text Editor Panel Placement:"), placementChoices(),
                                 placementReceiver(this, settings, TEXT_EDITOR_PANEL_PLACEMENT));
}

// --- the external editor ---

bool MainWindow::commandSetExternalTextEditor()
{
    // Set through the call below. It tells a choice from a dismissed selection, which the returned
    // path alone is not relied on to do.
    bool chosen = false;
    const QString path = Utilities::selectExternalTextEditor(chosen);
    // Without a choice the stored editor stays as it was and nothing is propagated.
    if (!chosen)
        return false;
    settings.setStringValue(EXTERNAL_TEXT_EDITOR_SETTING, path);
    propagateSettings(false, false);
    return true;
}

// --- header counts from the main cell ---

// The main cell's row and every row above it become header rows; likewise for columns.
bool MainWindow::setHeadersFromMainCell(const QString &filepath, bool rows, bool columns)
{
    return runTableCommand(filepath, SlotEdit::Leave, [rows, columns](TableView *view) {
        // Read once before either count is set, so both counts come from the same cell even if
        // setting the rows shifts the selection.
        const Range main = view->getMainCell();
        // Rows are counted from 0, so the count is the index plus one. With the main cell in row
        // 2, rows 0, 1 and 2 become headers, a count of 3; in row 0 the count is 1, so this never
        // sets it to zero.
        if (rows)
            view->setNumberOfHeaderRows(main.startRow + 1, true);
        if (columns)
            view->setNumberOfHeaderColumns(main.startCol + 1, true);
        return true;
    });
}

bool MainWindow::commandSetHeaderRowsToSelectedRow(const QString &filepath)
{
    return setHeadersFromMainCell(filepath, true, false);
}

bool MainWindow::commandSetHeaderColumnsToSelectedColumn(const QString &filepath)
{
    return setHeadersFromMainCell(filepath, false, true);
}

// Sets both counts in one go: a main cell at row 1, column 0 gives two header rows and one header
// column.
bool MainWindow::commandSetHeadersToSelectedCell(const QString &filepath)
{
    return setHeadersFromMainCell(filepath, true, true);
}

// --- the status bar's storage-mode and line-ending fields ---

bool MainWindow::onFileModeOptionsPrompt()
{
    // An edit in the active table is ended before the prompt opens. There may be no active table,
    // hence the test.
    if (active)
        active->stopEditing(true);
    // Reuses the command with an empty path. Its result is not passed on, so this slot reports
    // true even if no prompt came up.
    commandSetFileHandlingMode(QString());
    return true;
}

bool MainWindow::onLineEndingOptionsPrompt()
{
    // Follows the same order as the storage-mode field: end the edit, then open the prompt, then
    // report true whatever the command returned.
    if (active)
        active->stopEditing(true);
    commandSetLineEndingForFileSave(QString());
    return true;
}
