/*
 * Runs the commands that change settings and checks where each answer ends up. Commands that open
 * a prompt are checked through the list of prompts SlotWindow records; those that offer choices
 * are answered through the presented launcher, and the external editor through a scripted file
 * dialog. The tests then read the window's own settings, the table's settings or the live panel.
 * Several also watch signals, to tell a change that is announced from one that stays within the
 * window. Tests that start with an open cell edit check whether the command ends it or leaves it
 * open.
 */
#include "panes/panels/consolepanelwidget.h"
#include "slotwindow.h"

#include <QSignalSpy>
#include <QtTest>

// The Set commands: the prompts they open (or not, without a table), their one-step choices,
// the external editor's file dialog, the header counts taken from the main cell and the two
// status-bar fields that forward to them.
class TestSlotsSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void promptRowsNeedATableWhereTheyActOnOne_data();
    void promptRowsNeedATableWhereTheyActOnOne();
    void choiceAnswersWriteTheWindowsSetting_data();
    void choiceAnswersWriteTheWindowsSetting();
    void separateConsolePlacementMovesThePanel();
    void externalEditorFromTheFileDialog_data();
    void externalEditorFromTheFileDialog();
    void headerCountsFromTheMainCell_data();
    void headerCountsFromTheMainCell();
    void statusBarFieldsEndTheEditAndOpenTheirPrompts_data();
    void statusBarFieldsEndTheEditAndOpenTheirPrompts();
};

namespace {

// Large enough for the main cell to sit at (2, 3), the cell holding 9, away from both the first
// row and the first column.
const QByteArray grid = "a,b,c,d,e\n1,2,3,4,5\n6,7,8,9,10\n11,12,13,14,15\n";

// True only if the slot was found and itself returned true. The direct connection runs it before
// invokeMethod returns, which is what fills result in time to be read.
bool invokeForwarding(SlotWindow &window, const char *slot)
{
    bool result = false;
    return QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection,
                                     Q_RETURN_ARG(bool, result))
        && result;
}

} // namespace

void TestSlotsSettings::promptRowsNeedATableWhereTheyActOnOne_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("needsTable");
    // The slot name doubles as the row name, so a failing row names its command.
    const auto row = [](const char *slot, const char *prompt, bool needsTable) {
        QTest::newRow(slot) << QByteArray(slot) << QString::fromLatin1(prompt) << needsTable;
    };
    row("commandSetDateOrdering", "onSetDateOrderingPrompt", true);
    row("commandSetNumberFormat", "onSetNumberFormatPrompt", true);
    row("commandSetFileHandlingMode", "onSetFileHandlingModePrompt", true);
    row("commandSetLineEndingForFileSave", "onSetLineEndingForFileSavePrompt", true);
    row("commandSetDelimiterForFileSave", "onSetDelimiterForFileSavePrompt", true);
    row("commandSetFirstRowIndex", "onSetFirstRowIndexPrompt", true);
    row("commandSetMaximumColumnWidthForAutoFit", "onSetMaxColWidthPrompt", true);
    row("commandSetNumberOfDecimals", "onSetNumDecimals", true);
    row("commandSetNumberOfHeaderRows", "onSetNumberOfHeaderRowsPrompt", true);
    // This row and the next act without a table, so their prompts open even in an empty pane.
    row("commandSetNumberOfBufferRows", "onSetNumBufferRowsPrompt", false);
    row("commandSetTableFontSize", "onSetTableFontSizePrompt", false);
}

// Runs each command twice: first with no table in the pane, where one that needs a table must
// return false and open nothing, then with a.csv open, where each command opens its one prompt.
void TestSlotsSettings::promptRowsNeedATableWhereTheyActOnOne()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, prompt);
    QFETCH(bool, needsTable);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    PaneView *pane = window.activePaneView();
    // Even the placeholder counts as a table, so it is removed to leave the pane truly empty.
    if (TableView *placeholder = pane->currentTableView())
        pane->removeTableView(placeholder);
    QVERIFY(!pane->currentTableView());

    QCOMPARE(harness.invoke(slot.constData()), !needsTable);
    // A command that needs no table has already opened its prompt at this point.
    QCOMPARE(window.promptNames(), needsTable ? QStringList() : QStringList { prompt });
    if (needsTable)
        QVERIFY(!harness.invoke(slot.constData(), QStringLiteral("/nowhere/missing.csv")));
    QVERIFY(!harness.presented());

    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("a.csv"), grid);
    QVERIFY(view);
    // Drops the prompt that a command without need of a table recorded in the first half;
    // otherwise its name would be listed twice below.
    window.opened.clear();
    QVERIFY(harness.invoke(slot.constData()));
    QCOMPARE(window.promptNames(), QStringList { prompt });
    // The list is known to hold one entry after the comparison above, so front() is valid. The
    // entry keeps the table that was active when the prompt opened.
    if (needsTable)
        QCOMPARE(window.opened.front().activeTable, view);
}

void TestSlotsSettings::choiceAnswersWriteTheWindowsSetting_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("responses");
    // The setting's enum value travels as an int and is cast back to SettingType in the test.
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("answer");
    // True sends the text through harness.answer, as if typed into the launcher; false emits the
    // launcher's response signal with it directly.
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QVariant>("expected");
    // Each setting starts away from the value a parser's default would give, so that an answer
    // naming no choice shows whether it changed anything.
    QTest::addColumn<QVariant>("start");
    const QString existing = QStringLiteral("BOM Policy for Existing Unicode Files:");
    const QString utf8 = QStringLiteral("BOM Policy for New UTF-8 Files:");
    const QString utf16 = QStringLiteral("BOM Policy for New UTF-16 and UTF-32 Files:");
    const QStringList policies { QStringLiteral("preserve"), QStringLiteral("write"),
                                 QStringLiteral("no_write") };
    const QStringList writeBom { QStringLiteral("write"), QStringLiteral("no_write") };
    const QStringList placements { QStringLiteral("Docked"), QStringLiteral("Separate") };
    // An invalid QVariant in the expected column means that the setting has to keep its starting
    // value.
    const QVariant unchanged;
    // Keeps the policy's own type inside the QVariant. A plain int would fail the type comparison
    // in the test.
    const auto bom = [](BomPolicyType policy) { return QVariant::fromValue(policy); };
    QTest::newRow("existing files: a script's \"always write bom\" reads as write")
        << QByteArray("commandSetBomPolicyForExistingUnicodeFiles") << existing << policies
        << int(BOM_POLICY_EXISTING_UNICODE_SETTING) << QStringLiteral("always write bom") << false
        << bom(BOM_WRITE) << bom(BOM_PRESERVE);
    QTest::newRow("existing files: never write")
        << QByteArray("commandSetBomPolicyForExistingUnicodeFiles") << existing << policies
        << int(BOM_POLICY_EXISTING_UNICODE_SETTING) << QStringLiteral("no_write") << false
        << bom(BOM_NO_WRITE) << bom(BOM_WRITE);
    QTest::newRow("existing files: Return on a filter that hides every choice")
        << QByteArray("commandSetBomPolicyForExistingUnicodeFiles") << existing << policies
        << int(BOM_POLICY_EXISTING_UNICODE_SETTING) << QStringLiteral("qqqqzz") << true << unchanged
        << bom(BOM_WRITE);
    // Starts from BOM_NO_WRITE so that the answer has a change to make; starting from BOM_WRITE,
    // an ignored answer would pass as well.
    QTest::newRow("new UTF-8 files: write")
        << QByteArray("commandSetBomPolicyForNewUtf8Files") << utf8 << writeBom
        << int(BOM_POLICY_UTF8_SETTING) << QStringLiteral("write") << false << bom(BOM_WRITE)
        << bom(BOM_NO_WRITE);
    QTest::newRow("new UTF-8 files: an unknown word")
        << QByteArray("commandSetBomPolicyForNewUtf8Files") << utf8 << writeBom
        << int(BOM_POLICY_UTF8_SETTING) << QStringLiteral("sometimes") << false << unchanged
        << bom(BOM_WRITE);
    QTest::newRow("new UTF-16 and UTF-32 files: do not write")
        << QByteArray("commandSetBomPolicyForNewUtf16AndUtf32Files") << utf16 << writeBom
        << int(BOM_POLICY_UTF16_UTF32_SETTING) << QStringLiteral("no_write") << false
        << bom(BOM_NO_WRITE) << bom(BOM_WRITE);
    QTest::newRow("new UTF-16 and UTF-32 files: an empty answer")
        << QByteArray("commandSetBomPolicyForNewUtf16AndUtf32Files") << utf16 << writeBom
        << int(BOM_POLICY_UTF16_UTF32_SETTING) << QString() << false << unchanged << bom(BOM_WRITE);
    // The panel rows start at 1, the value stored for Separate, so falling back to Docked on an
    // unknown word would be seen as a change.
    QTest::newRow("data analysis panel: an unknown word")
        << QByteArray("commandSetDataAnalysisPanelPlacement")
        << QStringLiteral("Data Analysis Panel Placement:") << placements
        << int(DATA_ANALYSIS_PANEL_PLACEMENT) << QStringLiteral("floating") << false << unchanged
        << QVariant(1);
    QTest::newRow("text editor panel: an empty answer")
        << QByteArray("commandSetTextEditorPanelPlacement")
        << QStringLiteral("Text Editor Panel Placement:") << placements
        << int(TEXT_EDITOR_PANEL_PLACEMENT) << QString() << false << unchanged << QVariant(1);
}

// An answer the parser reads is stored in the window's own copy (BOM policies as the policy
// type); one that names no choice changes nothing. Nothing is announced to the application.
void TestSlotsSettings::choiceAnswersWriteTheWindowsSetting()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, question);
    QFETCH(QStringList, responses);
    QFETCH(int, setting);
    QFETCH(QString, answer);
    QFETCH(bool, typed);
    QFETCH(QVariant, expected);
    QFETCH(QVariant, start);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    const auto id = SettingType(setting);
    window.settings.setValue(id, start);
    // Read back after the start value is stored and kept as a copy, so the unchanged rows compare
    // two values read the same way.
    const QVariant before = window.windowSettings().settingsById.at(id)->value;
    // Created after the start value is written, so it counts only what the answer causes.
    QSignalSpy shared(&window, &MainWindow::settingUpdatedSignal);

    QVERIFY(harness.invoke(slot.constData()));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), question);
    // The responses are collected in the order offered, so a reordered list of choices fails too.
    QStringList offered;
    for (const OptionData &option : launcher->optionData())
        offered << option.response;
    QCOMPARE(offered, responses);
    // The signal can carry text that no choice offers, such as "floating", which is how a script's
    // answer or an empty one gets past the list.
    if (typed)
        QVERIFY(harness.answer(answer));
    else
        Q_EMIT launcher->launcherResponseSignal(answer);

    const QVariant after = window.windowSettings().settingsById.at(id)->value;
    if (!expected.isValid()) {
        QCOMPARE(after, before);
    } else {
        // QVariant can treat numbers of different types as equal, so the stored type is compared
        // on its own before the value.
        QCOMPARE(after.metaType(), expected.metaType());
        QCOMPARE(after, expected);
    }
    QCOMPARE(shared.count(), 0);
}

// Follows one answer through three places: the raw setting becomes 1, panelPlacement() reads that
// as SEPARATE, and the console panel that is already open moves at once. The application is still
// told nothing.
void TestSlotsSettings::separateConsolePlacementMovesThePanel()
{
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    window.setConfig(window.getMainWindowConfig());
    window.showConsolePanel(true, false);
    // The panel has to start docked, or the later check for SEPARATE would prove no move.
    QCOMPARE(window.consolePanel->panelPlacement(), DOCKED);
    QSignalSpy shared(&window, &MainWindow::settingUpdatedSignal);

    QVERIFY(harness.invoke("commandSetConsolePanelPlacement"));
    QVERIFY(harness.presented());
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Console Panel Placement:"));
    Q_EMIT harness.presented()->launcherResponseSignal(QStringLiteral("Separate"));
    QCOMPARE(window.windowSettings().settingsById.at(CONSOLE_PANEL_PLACEMENT)->value, QVariant(1));
    QCOMPARE(window.windowSettings().panelPlacement(CONSOLE_PANEL_PLACEMENT), SEPARATE);
    QCOMPARE(window.consolePanel->panelPlacement(), SEPARATE);
    QCOMPARE(shared.count(), 0);
    // Docks the panel again while the window still exists, so the test does not end with it
    // separate.
    window.setConsolePanelPlacement(DOCKED, true, false);
}

void TestSlotsSettings::externalEditorFromTheFileDialog_data()
{
    QTest::addColumn<QStringList>("dialogAnswer");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("a program chosen") << QStringList { QStringLiteral("/usr/bin/editor") } << true;
    // An empty list stands for a cancelled dialog.
    QTest::newRow("the dialog cancelled") << QStringList() << false;
}

void TestSlotsSettings::externalEditorFromTheFileDialog()
{
    QFETCH(QStringList, dialogAnswer);
    QFETCH(bool, chosen);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    // An old value is stored first so that the cancelled row can show it was kept and not cleared.
    window.setSetting(EXTERNAL_TEXT_EDITOR_SETTING, QStringLiteral("/opt/old/editor"));
    FileDialogHelper::enableTestSeam({ dialogAnswer });

    QCOMPARE(harness.invoke("commandSetExternalTextEditor"), chosen);
    const QList<FileDialogHelper::DialogRequest> asked = FileDialogHelper::takeTestRequests();
    // The dialog must open exactly once in both rows. The size is checked first because front()
    // needs an entry.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().caption, QStringLiteral("Select a text editor."));
    // dialogAnswer.front() is evaluated only when a program was chosen; in the cancelled row the
    // list is empty.
    QCOMPARE(window.windowSettings().stringValue(EXTERNAL_TEXT_EDITOR_SETTING),
             chosen ? dialogAnswer.front() : QStringLiteral("/opt/old/editor"));
}

void TestSlotsSettings::headerCountsFromTheMainCell_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<int>("headerCols");
    // Rows and columns count from 0 and the header counts are sizes, so the cell at (2, 3) gives 3
    // header rows and 4 header columns. In the rows that set just one kind, the other stays at the
    // 0 the test starts from.
    QTest::newRow("cell at (2, 3)")
        << QByteArray("commandSetHeadersToSelectedCell") << 2 << 3 << 3 << 4;
    QTest::newRow("cell at (0, 0): one of each")
        << QByteArray("commandSetHeadersToSelectedCell") << 0 << 0 << 1 << 1;
    QTest::newRow("rows only") << QByteArray("commandSetHeaderRowsToSelectedRow") << 2 << 3 << 3
                               << 0;
    QTest::newRow("columns only") << QByteArray("commandSetHeaderColumnsToSelectedColumn") << 2 << 3
                                  << 0 << 4;
}

// Taken from the main cell without asking, announced, and without ending an edit in progress.
void TestSlotsSettings::headerCountsFromTheMainCell()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, headerRows);
    QFETCH(int, headerCols);
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("a.csv"), grid));
    // The names refer to the members of fixture and are not copies, so fixture has to outlive
    // their use.
    auto &[harness, dir, view] = fixture;
    // Both counts start at 0, so a command that touches just one of them leaves a known value in
    // the other.
    view->setNumberOfHeaderRows(0, false);
    view->setNumberOfHeaderColumns(0, false);
    // Typing puts the main cell at (row, col), which is where the command reads its counts, and
    // leaves an edit open for the later isEditing() check.
    QVERIFY(typeIntoCell(view, row, col, QStringLiteral("typed")));
    // Watches only from here on, so resetting the counts above is not taken for the command's
    // announcement.
    QSignalSpy announced(view, &TableView::filePropertiesChangedSignal);

    QVERIFY(harness.invoke(slot.constData(), view->tableModel()->filePath()));
    const Settings tableSettings = view->getSettings();
    QCOMPARE(tableSettings.intValue(NUMBER_OF_HEADER_ROWS_SETTING), headerRows);
    QCOMPARE(tableSettings.intValue(NUMBER_OF_HEADER_COLUMNS_SETTING), headerCols);
    QVERIFY(announced.count() >= 1);
    QVERIFY(view->isEditing());
    QVERIFY(harness.window().opened.empty());
}

void TestSlotsSettings::statusBarFieldsEndTheEditAndOpenTheirPrompts_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("storage mode") << QByteArray("onFileModeOptionsPrompt")
                                  << QStringLiteral("onSetFileHandlingModePrompt");
    QTest::newRow("line ending") << QByteArray("onLineEndingOptionsPrompt")
                                 << QStringLiteral("onSetLineEndingForFileSavePrompt");
}

// Unlike the header commands, these fields end the edit first. The typed text must be in the table
// as one undo step, and the prompt must open for the same table.
void TestSlotsSettings::statusBarFieldsEndTheEditAndOpenTheirPrompts()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, prompt);
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("a.csv"), grid));
    auto &[harness, dir, view] = fixture;
    SlotWindow &window = harness.window();
    QVERIFY(typeIntoCell(view, 1, 1, QStringLiteral("typed")));

    QVERIFY(invokeForwarding(window, slot.constData()));
    QVERIFY(!view->isEditing());
    QCOMPARE(undoCount(view), 1);
    // Row 1 reads 1|typed|3|4|5 once the edit is committed, and the section between the first and
    // second bar is column 1.
    QCOMPARE(tableText(view).at(1).section(QLatin1Char('|'), 1, 1), QStringLiteral("typed"));
    QCOMPARE(window.promptNames(), QStringList { prompt });
    QCOMPARE(window.opened.front().activeTable, view);
}

QTEST_MAIN(TestSlotsSettings)
#include "tst_slots_settings.moc"
