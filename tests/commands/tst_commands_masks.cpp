/*
 * Tests the required and excluded masks of the commands against context words. One test takes a
 * stretch of neighbouring rows and a word and compares the enabled rows with a written list; the
 * other two sweep a large set of words for commands that share a key. initTestCase fills the
 * shared state first: the words, the rows with the fixture's own masks, and their order. Much is
 * checked twice, on the built table and on the masks as written, so the two deliberate differences
 * between them stay visible.
 */
#include "commands/commandtable.h"
#include "commands/shortcutparsing.h"
#include "support/fixtures.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <vector>

// Whether a case names the rows it enables or the rows of its stretch it leaves disabled.
enum class Listed { EnabledOnly, AllEnabledBut };
// Lets a test data column carry the enum, since Qt Test stores column values by meta type.
Q_DECLARE_METATYPE(Listed)

// Each stretch of neighbouring menus enables exactly the rows its masks promise in the states a
// window goes through. Commands that share a key must never be enabled together in a context
// word the window can hold, or Qt fires neither of them.
class TestCommandsMasks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void stretchesCoverTheDeclarationOrder();
    void enabledRowsOfEachStretch_data();
    void enabledRowsOfEachStretch();
    void sharedKeysNeverClash_data();
    void sharedKeysNeverClash();
    void keysSharedWithEditorsYieldToTheEditor();

private:
    // Every word over the named bits that the context rules allow.
    std::vector<Context> words;
    // The rows with their masks as written before two cells were decided otherwise.
    std::vector<Command> written;
    // The stable ids of the declared rows, in declaration order.
    QStringList declared;
};

namespace {

// Seventeen bits, so the sweep starts from 2^17 = 131072 combinations. A mask that uses a bit
// missing from this list would not be exercised: a command requiring it could not be enabled in a
// swept word, and its clashes would go unseen.
constexpr Context namedBits[]
    = { 0x1,   0x2,   0x4,    0x8,    0x10,    0x20,    0x80,    0x100,   0x200,
        0x400, 0x800, 0x4000, 0x8000, 0x10000, 0x20000, 0x80000, 0x200000 };

// Restates the dependencies between bits apart from addContextFlags, so the words do not rest on
// the code that maintains them. For example 0x5 passes, 0xd fails because 0x8 stands beside 0x4,
// and 0x400 fails without 0x200. 0x1 by itself passes too.
bool consistent(Context w)
{
    const auto has = [w](Context bit) { return (w & bit) != 0; };
    // With the focus in a text editor the word may hold neither 0x1 nor 0x4.
    // keysSharedWithEditorsYieldToTheEditor depends on this: without it, main-window rows that
    // need one of those bits would seem enabled beside the editor.
    if (has(0x80000) && (has(0x1) || has(0x4)))
        return false;
    if (has(0x4) && (!has(0x1) || has(0x8)))
        return false;
    if ((has(0x400) || has(0x800)) && !has(0x200))
        return false;
    if ((has(0x4000) || has(0x8000)) && !has(0x10000))
        return false;
    return true;
}

// "always" becomes -1, the value for no requirement, and "0x24" becomes 36. Parsing as unsigned
// before the cast leaves room for a mask that uses the highest bit.
qint32 maskOf(const QString &text)
{
    return text == QLatin1String("always") ? -1 : qint32(text.toUInt(nullptr, 16));
}

// The rows as the fixture states them, with their masks as written there.
std::vector<Command> fixtureCommands()
{
    QFile file(fixturePath("/commands/builtin-commands.tsv"));
    std::vector<Command> out;
    // An unreadable file gives an empty list instead of a failure at this point; the count of 442
    // in the tests that use the list catches it.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QStringList lines
        = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeFirst();
    for (const QString &line : std::as_const(lines)) {
        // Cells are taken by position, not by header name, so the order of the columns in the file
        // matters here.
        const QStringList cells = line.split(QLatin1Char('\t'));
        // Only the fields the mask tests read are filled in; the others keep their defaults, so
        // these rows cannot stand in for a built table elsewhere.
        Command c;
        c.name = cells[1];
        c.requiredContext = maskOf(cells[6]);
        c.excludedContext = maskOf(cells[7]);
        c.shortcut = cells[8];
        c.scope = cells[10];
        c.stableId = cells[12];
        out.push_back(c);
    }
    return out;
}

// Rows by each key sequence their shortcuts bind.
QMap<QString, std::vector<const Command *>> byKey(const std::vector<Command> &commands,
                                                  bool mainWindowOnly)
{
    // The groups hold pointers into commands, so the vector passed in must outlive the result and
    // must not be resized meanwhile.
    QMap<QString, std::vector<const Command *>> groups;
    for (const Command &c : commands) {
        if (mainWindowOnly && c.scope != QLatin1String("main_window"))
            continue;
        // A shortcut with two alternatives puts its command into two groups. The text of the
        // parsed sequence is the key, so different spellings of one key meet in the same group.
        for (const QKeySequence &key : parseShortcutString(c.shortcut))
            groups[key.toString()].push_back(&c);
    }
    return groups;
}

// The declaration order runs menu by menu; each stretch is named by its first and last row.
struct Stretch
{
    // The name is what the data rows refer to. first and last are stable ids, and both ends belong
    // to the stretch.
    const char *name;
    const char *first;
    const char *last;
};

// Listed in declaration order and without gaps, which stretchesCoverTheDeclarationOrder checks. A
// command declared at the edge of a stretch needs a new first or last here.
constexpr Stretch stretches[] = {
    { "file", "NewFileCommand", "ExitCommand" },
    { "edit", "UndoCommand", "DuplicateColumnsMultipleTimesCommand" },
    { "sort and filter", "SortSelectedColumnAscendingCommand", "RefreshFiltersCommand" },
    { "data", "HideSelectedRowsCommand", "NewSqlQueryCommand" },
    { "selection", "SelectRangeCommand", "SelectAllMatchesCommand" },
    { "find and view", "FindReplaceInAllOpenFilesCommand", "GoToPane10Command" },
    { "tools and go to", "CommandLauncherCommand", "WebSearchForSelectedPlacesInMapCommand" },
    { "preferences and help", "PreferencesCommand", "SwitchToTab10Command" },
    { "file and view settings", "ReloadFileWithDelimiterCommand",
      "TogglePreserveEditorStateBetweenSessionsCommand" },
    { "table and look settings", "SetMinimumNumberOfTableRowsCommand",
      "ToggleSuppressAutoFitWarningsCommand" },
    { "editors", "AbstractTextEditorWidgetUndoCommand", "SqlQueryEditorWidgetGoToQueryCommand" },
};

// The rows of the named stretch; empty when the name or its ends are unknown.
QStringList stretchRows(const QStringList &declared, const QString &name)
{
    for (const Stretch &s : stretches) {
        if (name != QLatin1String(s.name))
            continue;
        const qsizetype first = declared.indexOf(QLatin1String(s.first));
        const qsizetype last = declared.indexOf(QLatin1String(s.last));
        // indexOf gives -1 for an unknown id. With first at 0 or more, last < first also catches
        // an unknown last, as well as two ends in the wrong order.
        if (first < 0 || last < first)
            return {};
        // The + 1 keeps the last row in: ends at 3 and 5 make three rows.
        return declared.mid(first, last - first + 1);
    }
    return {};
}

// The word a window holds after the given bits were added to an empty one.
Context held(Context bits)
{
    // Goes through addContextFlags so that dependent bits come along. CELL_EDITING_CONTEXT alone,
    // for instance, also yields the table it needs, as the rows expected for a cell edited show.
    Context word = 0;
    return addContextFlags(word, bits);
}

Context without(Context word, Context bits)
{
    // The word is passed by value, so the caller's own copy stays unchanged.
    return removeContextFlags(word, bits);
}

// The rows of the "edit" stretch that stay enabled while a cell is edited in place;
// "StopEditingCommand" is added where the list is used, as it is the one row that a writable table
// without an edit leaves disabled.
const QStringList editRowsWhileEditing { "UndoCommand",
                                         "RedoCommand",
                                         "MoveRowsUpCommand",
                                         "MoveRowsDownCommand",
                                         "MoveColumnsLeftCommand",
                                         "MoveColumnsRightCommand",
                                         "MoveCellContentsToCommand",
                                         "MoveRowsJustAboveRowCommand",
                                         "MoveColumnsToTheLeftOfColumnCommand",
                                         "RemoveRowsCommand",
                                         "RemoveColumnsCommand",
                                         "DuplicateCellContentsToCommand",
                                         "DuplicateSelectedCellContentsUpCommand",
                                         "DuplicateSelectedCellContentsDownCommand",
                                         "DuplicateSelectedCellContentsLeftCommand",
                                         "DuplicateSelectedCellContentsRightCommand",
                                         "DuplicateRowsCommand",
                                         "DuplicateColumnsCommand",
                                         "DuplicateRowsMultipleTimesCommand",
                                         "DuplicateColumnsMultipleTimesCommand" };

// Expected both while a cell is edited and for the table bit alone, so these rows need a table but
// not one that is ready for table commands.
const QStringList dataRowsWhileEditing { "UpperCaseCommand",
                                         "LowerCaseCommand",
                                         "TitleCaseCommand",
                                         "UpperCamelCaseCommand",
                                         "LowerCamelCaseCommand",
                                         "UpperSnakeCaseCommand",
                                         "LowerSnakeCaseCommand",
                                         "ConvertToAcronymCommand",
                                         "ConvertNumberFormatCommand",
                                         "ConvertDateTimeFormatCommand",
                                         "FillSelectedCellsWithCurrentDateTimeStampNowCommand",
                                         "AddOrUpdateIdColumnCommand",
                                         "ParseSelectedCellContentsAsTableCommand",
                                         "NewSqlQueryCommand" };

// These stay enabled in a read-only table, unlike nearly all the rest of the "data" stretch.
const QStringList hideShowRows { "HideSelectedRowsCommand",
                                 "HideSelectedColumnsCommand",
                                 "HideAllButSelectedRowsCommand",
                                 "HideAllButSelectedColumnsCommand",
                                 "HideEmptyRowsCommand",
                                 "HideEmptyColumnsCommand",
                                 "ShowAllHiddenRowsCommand",
                                 "ShowAllHiddenColumnsCommand",
                                 "ShowHiddenRowsInSelectionCommand",
                                 "ShowHiddenColumnsInSelectionCommand",
                                 "ShowEmptyRowsCommand",
                                 "ShowEmptyColumnsCommand" };

// Kept apart from the moves below because editing a cell separates them: extending the selection
// by a step is disabled then, while moving it is not. With the table bit alone both are enabled.
const QStringList singleStepSelections { "SelectUpCommand", "SelectDownCommand",
                                         "SelectLeftCommand", "SelectRightCommand" };
const QStringList singleStepMoves { "MoveSelectionUpCommand", "MoveSelectionDownCommand",
                                    "MoveSelectionLeftCommand", "MoveSelectionRightCommand" };

// Disabled with the table bit alone and enabled once the table can be navigated, so this list pins
// down the difference between those two states for the tools.
const QStringList toolsOnTables { "StatisticsSelectedColumnsCommand",
                                  "StatisticsAllColumnsCommand",
                                  "StatisticsSelectedCellsCommand",
                                  "StatisticsSelectedCellsByColumnsCommand",
                                  "ColumnAnalysisSelectedColumnsCommand",
                                  "ColumnAnalysisAllColumnsCommand",
                                  "UniqueValuesSelectedColumnCommand",
                                  "PivotTableSelectedColumnsCommand",
                                  "ChartSelectedColumnsCommand",
                                  "ScatterChartSelectedColumnsCommand",
                                  "LineChartSelectedColumnsCommand",
                                  "HistogramChartSelectedColumnsCommand",
                                  "BarChartSelectedColumnsCommand",
                                  "PieChartSelectedColumnsCommand",
                                  "ColumnLookupCommand",
                                  "CompareAndReconcileColumnsCommand" };

// Disabled both with nothing open and with a text editor focused.
const QStringList tabSwitches { "SwitchToTab1Command", "SwitchToTab2Command", "SwitchToTab3Command",
                                "SwitchToTab4Command", "SwitchToTab5Command", "SwitchToTab6Command",
                                "SwitchToTab7Command", "SwitchToTab8Command", "SwitchToTab9Command",
                                "SwitchToTab10Command" };

// Enabled with nothing open and still enabled with a text editor focused; the side bar and session
// rows share only the first of these.
const QStringList panelsAndLanguage { "SetExternalTextEditorCommand",
                                      "ToggleShowUtilitiesPanelCommand",
                                      "ToggleShowTextEditorPanelCommand",
                                      "ToggleShowDataAnalysisPanelCommand",
                                      "ToggleShowConsolePanelCommand",
                                      "SetTextEditorPanelPlacementCommand",
                                      "SetDataAnalysisPanelPlacementCommand",
                                      "SetConsolePanelPlacementCommand",
                                      "SetLanguageCommand" };

// A list of its own because these are the only rows of alwaysLookRows that survive focus in a text
// editor.
const QStringList themeRows { "SetThemeCommand", "SetDefaultLightThemeCommand",
                              "SetDefaultDarkThemeCommand" };

// Built from themeRows, which therefore has to be defined above it: constants at namespace level
// are initialised in the order they stand in the file.
const QStringList alwaysLookRows = themeRows
    + QStringList { "SetTableFontCommand",
                    "SetTableFontSizeCommand",
                    "SetSearchEngineCommand",
                    "SetOnlineMapCommand",
                    "ToggleEnableCheckForUpdatesCommand",
                    "ToggleDetectImportedFileTypeUponOpeningFileCommand",
                    "ToggleSuppressAutoFitWarningsCommand" };

// The read-only bit takes these four away, while the grid and label rows below stay.
const QStringList tableSizeRows { "SetMinimumNumberOfTableRowsCommand",
                                  "SetMinimumNumberOfTableColumnsCommand",
                                  "SetNumberOfBufferRowsCommand",
                                  "SetNumberOfBufferColumnsCommand" };

const QStringList gridAndLabelRows { "ToggleShadeEveryOtherRowCommand",
                                     "ToggleShadeEveryOtherColumnCommand",
                                     "ToggleHighlightMainSelectedCellsRowCommand",
                                     "ToggleHighlightMainSelectedCellsColumnCommand",
                                     "ToggleFadeOutsideOfDataRegionCommand",
                                     "ToggleShowColumnLabelsCommand",
                                     "ToggleShowRowLabelsCommand",
                                     "ToggleSyncPanesCommand" };

} // namespace

// Builds the words once for both sweeps. Each number from 0 to 131071 stands for one subset of
// namedBits: 5 has bits 0 and 2 set and picks 0x1 | 0x4 = 0x5, which is kept; 12 picks 0x4 | 0x8 =
// 0xc, which consistent refuses.
void TestCommandsMasks::initTestCase()
{
    const int count = int(std::size(namedBits));
    for (int bits = 0; bits < (1 << count); ++bits) {
        Context w = 0;
        for (int i = 0; i < count; ++i) {
            if (bits & (1 << i))
                w |= namedBits[i];
        }
        if (consistent(w))
            words.push_back(w);
    }
    QVERIFY(!words.empty());
    written = fixtureCommands();
    for (const Command &c : written)
        declared << c.stableId;
    // Also shows that the fixture could be read, as fixtureCommands returns an empty list
    // otherwise.
    QCOMPARE(declared.size(), 442);
}

void TestCommandsMasks::stretchesCoverTheDeclarationOrder()
{
    qsizetype next = 0;
    for (const Stretch &s : stretches) {
        // next is the position right after the previous stretch. A gap or an overlap makes the
        // first row of the following stretch differ from it, and the final comparison shows that
        // the last stretch reaches the end.
        QCOMPARE(declared.indexOf(QLatin1String(s.first)), next);
        const QStringList rows = stretchRows(declared, QLatin1String(s.name));
        QVERIFY2(!rows.isEmpty(), s.name);
        next += rows.size();
    }
    QCOMPARE(next, declared.size());
}

// Each row names a stretch, a word, and either the rows it enables or those it leaves disabled,
// whichever list is shorter to read. The states of a stretch are chosen so that neighbouring cases
// differ in few bits, which shows what a single bit turns on or off.
void TestCommandsMasks::enabledRowsOfEachStretch_data()
{
    QTest::addColumn<QString>("stretch");
    QTest::addColumn<Context>("word");
    QTest::addColumn<Listed>("listed");
    QTest::addColumn<QStringList>("rows");
    // The rows whose state the two decided cells turn round against the masks as written.
    QTest::addColumn<QStringList>("decided");
    // decided defaults to empty, meaning that the built masks and the masks as written agree on
    // this case.
    const auto add = [](const char *name, const char *stretch, Context word, Listed listed,
                        const QStringList &rows, const QStringList &decided = {}) {
        QTest::newRow(name) << QString::fromLatin1(stretch) << word << listed << rows << decided;
    };
    constexpr Listed only = Listed::EnabledOnly;
    constexpr Listed allBut = Listed::AllEnabledBut;
    // No add or remove leaves TABLE_ACTIVE_CONTEXT with neither TABLE_NAVIGATION_CONTEXT nor
    // CELL_EDITING_CONTEXT; the words that hold it so are written out, to pin down the masks
    // between a table being there and taking table commands.
    const Context tableAlone = TABLE_ACTIVE_CONTEXT;
    // The words below come from held, so they are states that adding bits can produce, unlike
    // tableAlone.
    const Context editing = held(CELL_EDITING_CONTEXT);
    const Context navigating = held(TABLE_ACTIVE_CONTEXT);
    const Context readOnly = held(TABLE_ACTIVE_CONTEXT | READ_ONLY_CONTEXT);
    const Context editorFocus = held(TEXT_EDITOR_FOCUS_CONTEXT);

    add("file: nothing open", "file", 0, only,
        { "NewFileCommand", "NewWindowCommand", "OpenFileCommand", "OpenFolderCommand",
          "OpenRecentFileCommand", "ImportCommand", "MergeFilesCommand",
          "OpenRecoveryWindowCommand", "ExitCommand" });

    // With "only", an empty list says that no row of the stretch is enabled; with "all but", it
    // says that all of them are.
    add("edit: nothing open", "edit", 0, only, {});
    add("edit: read-only table", "edit", readOnly, only,
        { "UndoCommand", "RedoCommand", "CopyCellsCommand", "CopyCellsWithHeaderCommand",
          "CopyCellsToMarkdownCommand", "CopyCellsToHtmlCommand" });
    // This case and the next one mirror each other: "StopEditingCommand" is the single row
    // disabled without an edit, and it joins the enabled ones during an edit.
    add("edit: writable table", "edit", navigating, allBut, { "StopEditingCommand" });
    add("edit: cell edited", "edit", editing, only,
        editRowsWhileEditing + QStringList { "StopEditingCommand" });
    // Deliberately apart from the find bar: alt+Enter is also the key of "Find All Matches".
    add("edit: find bar open", "edit", held(FIND_MODE_CONTEXT), allBut,
        { "StopEditingCommand", "InsertCellsMoveRestOfRowRightCommand" },
        { "InsertCellsMoveRestOfRowRightCommand" });

    // These four sorts need more than one selected cell, and the four filter rows need filters.
    // The cases below switch on one of the two conditions at a time, in a read-only table, which
    // shows that sorting and filtering do not need a writable one.
    const QStringList cellBlockSorts { "SortSelectedCellsHorizontallyAscendingCommand",
                                       "SortSelectedCellsHorizontallyDescendingCommand",
                                       "SortSelectedCellsVerticallyAscendingCommand",
                                       "SortSelectedCellsVerticallyDescendingCommand" };
    const QStringList rowsOnFilters { "ViewEditFiltersCommand", "RemoveIndividualFiltersCommand",
                                      "RemoveAllFiltersCommand", "RefreshFiltersCommand" };
    add("sort and filter: nothing open", "sort and filter", 0, only, {});
    add("sort and filter: read-only, one cell, no filters", "sort and filter",
        held(TABLE_NAVIGATION_CONTEXT | READ_ONLY_CONTEXT), allBut, cellBlockSorts + rowsOnFilters);
    add("sort and filter: read-only, cells selected", "sort and filter",
        held(TABLE_NAVIGATION_CONTEXT | READ_ONLY_CONTEXT | MULTI_CELL_SELECTION_CONTEXT), allBut,
        rowsOnFilters);
    add("sort and filter: read-only, filtered", "sort and filter",
        held(TABLE_NAVIGATION_CONTEXT | READ_ONLY_CONTEXT | FILTERS_CONTEXT), allBut,
        cellBlockSorts);
    // Both the selection and the filters are there, yet nothing is enabled, because an edit in
    // progress takes away the navigation bit.
    add("sort and filter: cell edited in filtered selection", "sort and filter",
        held(CELL_EDITING_CONTEXT | MULTI_CELL_SELECTION_CONTEXT | FILTERS_CONTEXT), only, {});

    add("data: nothing open", "data", 0, only, {});
    // The two rows named here need several selected cells; the next case adds the selection bit,
    // and then nothing is left disabled.
    add("data: writable table, one cell", "data", navigating, allBut,
        { "TransposeSelectedCellsCommand", "CopyMainCellContentsToAllSelectedCellsCommand" });
    add("data: writable table, cells selected", "data",
        held(TABLE_ACTIVE_CONTEXT | MULTI_CELL_SELECTION_CONTEXT), allBut, {});
    add("data: read-only table", "data", readOnly, only,
        hideShowRows + QStringList { "TransposeTableCommand", "NewSqlQueryCommand" });
    add("data: table bit alone", "data", tableAlone, only, dataRowsWhileEditing);
    add("data: cell edited", "data", editing, only, dataRowsWhileEditing);
    // Deliberately no transposing of a selection unless the table takes table commands: the
    // selection bit outlives in-place editing, text-editor focus and a hidden table.
    add("data: selection of a table hidden for saving", "data",
        without(held(MULTI_CELL_SELECTION_CONTEXT), TABLE_ACTIVE_CONTEXT), only, {},
        { "TransposeSelectedCellsCommand" });
    add("data: cell edited in a selection", "data",
        held(CELL_EDITING_CONTEXT | MULTI_CELL_SELECTION_CONTEXT), only, dataRowsWhileEditing,
        { "TransposeSelectedCellsCommand" });
    add("data: text editor focused over a selection", "data",
        held(TEXT_EDITOR_FOCUS_CONTEXT | MULTI_CELL_SELECTION_CONTEXT), only, {},
        { "TransposeSelectedCellsCommand" });

    add("selection: nothing open", "selection", 0, only, {});
    add("selection: table bit alone", "selection", tableAlone, only,
        singleStepSelections + singleStepMoves);
    // Compared with the case above, only the selection steps drop out, so the editing bit must be
    // excluded by them and not by the moves.
    add("selection: cell edited", "selection", editing, only, singleStepMoves);
    add("selection: writable table", "selection", navigating, allBut, {});
    // Of this stretch only the four rows that select duplicates are lost in a read-only table.
    add("selection: read-only table", "selection", readOnly, allBut,
        { "SelectDuplicateRowsCommand", "SelectDuplicateColumnsCommand",
          "SelectDuplicateRowsBasedOnSelectedColumnsOnlyCommand",
          "SelectDuplicateColumnsBasedOnSelectedRowsOnlyCommand" });

    // Used for the read-only case alone. With the table bit alone "ReplacePromptCommand" stays
    // enabled, so that case has to list its rows one by one.
    const QStringList replaceRows { "ReplacePromptCommand", "ReplaceNextMatchCommand",
                                    "ReplacePreviousMatchCommand", "ReplaceAllMatchesCommand" };
    add("find and view: nothing open", "find and view", 0, only,
        { "ShowFilePropertiesCommand", "ShowFilterManagerCommand" });
    add("find and view: table bit alone", "find and view", tableAlone, allBut,
        { "FindNextMatchCommand", "FindPrevMatchCommand", "ReplaceNextMatchCommand",
          "ReplacePreviousMatchCommand", "FindAllMatchesCommand", "ReplaceAllMatchesCommand",
          "SetHeaderRowsToSelectedRowCommand", "SetHeaderColumnsToSelectedColumnCommand",
          "SetHeadersToSelectedCellCommand", "RemoveHeaderRowsCommand",
          "RemoveHeaderColumnsCommand", "RemoveAllHeadersCommand",
          "ToggleFreezeHeaderRowsAndColumnsCommand" });
    // This case and the two after it open the bar step by step: both "all matches" rows are
    // disabled at first, finding enables the find row, and replacing enables the other.
    add("find and view: find bar closed", "find and view", navigating, allBut,
        { "FindAllMatchesCommand", "ReplaceAllMatchesCommand" });
    add("find and view: finding", "find and view", held(FIND_MODE_CONTEXT), allBut,
        { "ReplaceAllMatchesCommand" });
    add("find and view: replacing", "find and view", held(FIND_MODE_CONTEXT | REPLACE_MODE_CONTEXT),
        allBut, {});
    add("find and view: replacing in a read-only table", "find and view",
        held(FIND_MODE_CONTEXT | REPLACE_MODE_CONTEXT | READ_ONLY_CONTEXT), allBut, replaceRows);

    add("tools and go to: nothing open", "tools and go to", 0, only,
        { "CommandLauncherCommand", "OpenFileAnalysisWindowCommand", "GoToFileCommand",
          "FollowSelectedHyperlinksCommand" });
    // Of the four rows enabled with nothing open, three are lost when a text editor has the focus.
    add("tools and go to: text editor focused", "tools and go to", editorFocus, only,
        { "OpenFileAnalysisWindowCommand" });
    add("tools and go to: table bit alone", "tools and go to", tableAlone, allBut, toolsOnTables);
    add("tools and go to: table", "tools and go to", navigating, allBut, {});

    add("preferences and help: nothing open", "preferences and help", 0, allBut,
        tabSwitches + QStringList { "CloseAllFilesExceptCurrentCommand" });
    add("preferences and help: table", "preferences and help", held(TABLE_NAVIGATION_CONTEXT),
        allBut, {});
    // Differs from the empty word by one more disabled row, "RenameFolderCommand".
    add("preferences and help: text editor focused", "preferences and help", editorFocus, allBut,
        tabSwitches + QStringList { "CloseAllFilesExceptCurrentCommand", "RenameFolderCommand" });

    const QStringList sideBarAndSession { "ToggleShowSideBarCommand",
                                          "ToggleShowSideBarOpenFilesCommand",
                                          "ToggleShowSideBarFoldersCommand",
                                          "TogglePreserveEditorStateBetweenSessionsCommand" };
    // Disabled for a table that was never saved and enabled for one from a file, as reloading
    // needs a file to read again.
    const QStringList reloadRows { "ReloadFileWithDelimiterCommand",
                                   "ReloadFileWithEncodingCommand",
                                   "ReloadFileWithParsingStandardCommand" };
    add("file and view settings: nothing open", "file and view settings", 0, only,
        panelsAndLanguage + sideBarAndSession);
    add("file and view settings: text editor focused", "file and view settings", editorFocus, only,
        panelsAndLanguage);
    add("file and view settings: read-only table never saved", "file and view settings", readOnly,
        allBut,
        reloadRows
            + QStringList { "SetDelimiterForFileSaveCommand", "SetEncodingForFileSaveCommand" });
    add("file and view settings: table from a file", "file and view settings",
        held(FILE_ON_DISK_CONTEXT), allBut, {});

    add("table and look settings: nothing open", "table and look settings", 0, only,
        alwaysLookRows);
    add("table and look settings: text editor focused", "table and look settings", editorFocus,
        only,
        themeRows + QStringList { "SetTextEditorFontCommand", "SetTextEditorFontSizeCommand" });
    add("table and look settings: table bit alone", "table and look settings", tableAlone, only,
        alwaysLookRows + tableSizeRows + gridAndLabelRows);
    // The bits are joined directly and not through held, which would bring the navigation bit
    // along and so lose the state being tested.
    add("table and look settings: table bit alone, read-only", "table and look settings",
        tableAlone | READ_ONLY_CONTEXT, only, alwaysLookRows + gridAndLabelRows);
    add("table and look settings: cell edited", "table and look settings", editing, only,
        alwaysLookRows + tableSizeRows + gridAndLabelRows);

    add("editors: nothing open", "editors", 0, only, {});
    add("editors: table", "editors", navigating, only, {});
    // The editors' own rows are all enabled here and none of them in the two cases before, so the
    // focus bit alone decides.
    add("editors: text editor focused", "editors", editorFocus, allBut, {});
}

// Turns the listed rows into the full set expected to be enabled and holds it against both sources
// of masks. The built table must match the list as it stands; the masks as written must match it
// after the decided rows are turned round.
void TestCommandsMasks::enabledRowsOfEachStretch()
{
    QFETCH(QString, stretch);
    QFETCH(Context, word);
    QFETCH(Listed, listed);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, decided);
    const QStringList inStretch = stretchRows(declared, stretch);
    QVERIFY(!inStretch.isEmpty());
    // Without this check a misspelt id under "all but" would go unnoticed, or point to the wrong
    // row when the comparison fails.
    for (const QString &id : std::as_const(rows))
        QVERIFY2(inStretch.contains(id), qPrintable(id));

    QSet<QString> expected;
    for (const QString &id : inStretch) {
        // Serves both meanings of the list. Under EnabledOnly the right side is true and the
        // listed rows go in; under AllEnabledBut it is false and the unlisted rows go in.
        if (rows.contains(id) == (listed == Listed::EnabledOnly))
            expected.insert(id);
    }
    const QSet<QString> turned(decided.cbegin(), decided.cend());
    // Flips each decided row: one that is expected drops out, and one that is not comes in. With
    // the find bar open, "InsertCellsMoveRestOfRowRightCommand" is disabled in the built table, so
    // it is added to what the written masks enable.
    const QSet<QString> expectedAsWritten = (expected - turned) + (turned - expected);

    const CommandTable table;
    // Returns an empty text on success and a message otherwise, so the caller does the verifying
    // and a failure shows which of the two sources went wrong.
    const auto check
        = [&](const std::vector<Command> &commands, const QSet<QString> &want, const char *which) {
              QSet<QString> enabled;
              qsizetype found = 0;
              for (const Command &c : commands) {
                  if (!inStretch.contains(c.stableId))
                      continue;
                  // Counts the rows that were found at all. Without this count, a row missing from
                  // the table would look the same as one rightly disabled.
                  ++found;
                  if (c.isEnabledIn(word))
                      enabled.insert(c.stableId);
              }
              const QSet<QString> extra = enabled - want;
              const QSet<QString> missing = want - enabled;
              return found == inStretch.size() && extra.isEmpty() && missing.isEmpty()
                  ? QString()
                  : QStringLiteral("%1: word 0x%2 over %3 of %4 rows also enables %5; leaves "
                                   "disabled %6")
                        .arg(QLatin1String(which))
                        .arg(word, 0, 16)
                        .arg(found)
                        .arg(inStretch.size())
                        .arg(QStringList(extra.cbegin(), extra.cend()).join(u", "),
                             QStringList(missing.cbegin(), missing.cend()).join(u", "));
          };
    const QString built = check(table.commands, expected, "built table");
    QVERIFY2(built.isEmpty(), qPrintable(built));
    const QString asWritten = check(written, expectedAsWritten, "masks as written");
    QVERIFY2(asWritten.isEmpty(), qPrintable(asWritten));
}

void TestCommandsMasks::sharedKeysNeverClash_data()
{
    QTest::addColumn<std::vector<Command>>("commands");
    QTest::addColumn<QStringList>("clashes");
    const CommandTable table;
    // No clash at all is allowed in the built table. The second case expects exactly one, which
    // also proves that the sweep is able to find a clash.
    QTest::newRow("built table") << table.commands << QStringList();
    // The masks as written: alt+Enter is also the return twin of "Find All Matches".
    QTest::newRow("masks as written")
        << fixtureCommands()
        << QStringList { "InsertCellsMoveRestOfRowRightCommand+FindAllMatchesCommand" };
}

// Takes each pair of main-window rows that share a key and searches the words for one that enables
// both. Editor rows are left out here and have a test of their own.
void TestCommandsMasks::sharedKeysNeverClash()
{
    QFETCH(std::vector<Command>, commands);
    QFETCH(QStringList, clashes);
    QCOMPARE(commands.size(), std::size_t(442));
    QSet<QString> found;
    const auto groups = byKey(commands, true);
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const auto &group = it.value();
        for (std::size_t i = 0; i < group.size(); ++i) {
            // Starting at i + 1 looks at each pair once and keeps a command from being compared
            // with its own entry.
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                for (Context w : words) {
                    if (group[i]->isEnabledIn(w) && group[j]->isEnabledIn(w)) {
                        QStringList pair { group[i]->stableId, group[j]->stableId };
                        pair.sort();
                        // Sorting and then reversing puts the later name first whatever the order
                        // within the group, so a pair has a single spelling: "InsertCells…" comes
                        // before "FindAllMatches…", as the expected text has it.
                        std::reverse(pair.begin(), pair.end());
                        found.insert(pair.join(QLatin1Char('+')));
                        // One word is enough to prove a clash, so the rest of the sweep is skipped
                        // for this pair.
                        break;
                    }
                }
            }
        }
    }
    // Comparing sets fails on a new clash as well as on an expected one that has disappeared.
    QCOMPARE(found, QSet<QString>(clashes.cbegin(), clashes.cend()));
}

// For each key that an editor row binds, no main-window row on the same key may be enabled while a
// text editor has the focus; otherwise both would answer to it and Qt would fire neither.
void TestCommandsMasks::keysSharedWithEditorsYieldToTheEditor()
{
    const CommandTable table;
    // Passing false keeps the editor rows in the groups, since sharing between them and main rows
    // is the subject here.
    const auto groups = byKey(table.commands, false);
    QSet<const Command *> editorRows;
    QStringList enabled;
    for (const auto &group : groups) {
        bool editor = false;
        for (const Command *c : group)
            editor = editor || c->scope != QLatin1String("main_window");
        // Keys bound by main-window rows alone belong to sharedKeysNeverClash.
        if (!editor)
            continue;
        for (const Command *c : group) {
            if (c->scope != QLatin1String("main_window")) {
                // A set, because a command with two key sequences turns up in two groups but must
                // be counted once below.
                editorRows.insert(c);
                continue;
            }
            for (Context w : words) {
                // Only words with the focus bit matter; without it, the main row is free to answer
                // to the key.
                if ((w & TEXT_EDITOR_FOCUS_CONTEXT) && c->isEnabledIn(w)) {
                    enabled << c->stableId;
                    break;
                }
            }
        }
    }
    // Only the editors' own rows are left out of the sharing: the rest belong to no main row.
    int sharing = 0;
    // Counts the editor rows that share at least one key with a main row. This guards the check on
    // enabled: if the keys stopped matching, that list would be empty without anything having been
    // tested.
    for (const Command *c : std::as_const(editorRows)) {
        for (const QKeySequence &key : parseShortcutString(c->shortcut)) {
            const auto &group = groups.value(key.toString());
            if (std::any_of(group.cbegin(), group.cend(), [](const Command *other) {
                    return other->scope == QLatin1String("main_window");
                })) {
                ++sharing;
                // Leaves after the first shared key, so that a row with two such keys adds one to
                // the count and not two.
                break;
            }
        }
    }
    QCOMPARE(sharing, 31);
    QVERIFY2(enabled.isEmpty(), qPrintable(enabled.join(u", ")));
}

QTEST_MAIN(TestCommandsMasks)
#include "tst_commands_masks.moc"
