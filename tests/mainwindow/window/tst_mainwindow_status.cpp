/*
 * Feeds size, selection, cell length and statistics reports into a MainWindow and reads back the
 * texts of its status bar labels. Reports arrive in two ways: straight through the take functions
 * with a null first argument, which tests the wording, or as signals of a pane, view or model,
 * which tests the connections and the filters behind them. makeWindow() supplies the window, and
 * openTable() loads a real table where the model's own counts matter. The last tests leave the
 * labels and cover the console's start request and the analysis toggles.
 */
#include "commands/command.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/preferenceroot.h"
#include "support/testfiles.h"
#include "table/model/rangesize.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <optional>

// How the status bar follows the size, selection and main cell of the active table, and
// which reports it ignores.
class TestMainWindowStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void tableSize_data();
    void tableSize();
    void selectionSize_data();
    void selectionSize();
    void countsTakeTheLanguagesPluralForm_data();
    void countsTakeTheLanguagesPluralForm();
    void selectionOfALoadedTable();
    void reportsFromOtherPanesAreIgnored();
    void reportsWhilePanesSyncAreIgnored();
    void cellLengthSurvivesTheFullRefresh();
    void staleStatisticsAnswerIsDropped();
    void deselectKeepsTheMainCell();
    void consoleStartTriggersADisabledCommand_data();
    void consoleStartTriggersADisabledCommand();
    void analysisTogglesAreRemembered();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Returns null when the file cannot be written or opened, so callers check the result before
    // using it.
    TableModel *openTable(MainWindow &window, const QByteArray &text);
    // openTable() writes its file below this root, so it works only between init() and cleanup().
    std::optional<PreferenceRoot> root;
};

void TestMainWindowStatus::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowStatus::cleanup()
{
    root.reset();
}

std::unique_ptr<MainWindow> TestMainWindowStatus::makeWindow()
{
    auto window = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window. If closing deleted it as well, it would be destroyed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

TableModel *TestMainWindowStatus::openTable(MainWindow &window, const QByteArray &text)
{
    const QString path = root->root() + QStringLiteral("/status.csv");
    // The order matters: opening is tried only once the file has been written.
    if (!writeFile(path, text) || !window.openFiles({ path }))
        return nullptr;
    // The rows may still be loading at this point, so callers wait for the row count they expect
    // before touching cells.
    return window.activeTable()->tableModel();
}

void TestMainWindowStatus::tableSize_data()
{
    QTest::addColumn<int>("format");
    // In order: all rows, all columns, visible rows, visible columns.
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("text");
    QTest::newRow("one of each") << int(DOT_DECIMAL) << QList<int> { 1, 1, 1, 1 }
                                 << "1 row x 1 column";
    QTest::newRow("empty is plural")
        << int(DOT_DECIMAL) << QList<int> { 0, 0, 0, 0 } << "0 rows x 0 columns";
    // A single differing count is enough for the parentheses, which then repeat both: 950 differs
    // from 1000, and the unchanged 5 columns are named again.
    QTest::newRow("hidden rows in parentheses")
        << int(DOT_DECIMAL) << QList<int> { 1000, 5, 950, 5 }
        << "1,000 rows x 5 columns (950 rows x 5 columns)";
    // Every word follows its own count, so the same label says "3 columns" outside the parentheses
    // and "1 column" inside.
    QTest::newRow("one visible column keeps its own word")
        << int(DOT_DECIMAL) << QList<int> { 2, 3, 2, 1 }
        << "2 rows x 3 columns (2 rows x 1 column)";
    // With a decimal comma the thousands are grouped by dots. Visible and total counts are equal,
    // so no parentheses follow.
    QTest::newRow("comma decimal") << int(COMMA_DECIMAL) << QList<int> { 1234567, 2, 1234567, 2 }
                                   << "1.234.567 rows x 2 columns";
}

void TestMainWindowStatus::tableSize()
{
    QFETCH(int, format);
    QFETCH(QList<int>, counts);
    QFETCH(QString, text);
    const auto window = makeWindow();
    // Set before the report, since the counts are formatted while the text is built.
    window->activeTable()->tableModel()->numberFormat = NumberFormatType(format);
    window->takeTableSize(nullptr, counts[0], counts[1], counts[2], counts[3]);
    QCOMPARE(window->tableSizeLabel->text(), text);
    // The label must be exactly as wide as its new text needs, or longer counts would be cut off.
    QCOMPARE(window->tableSizeLabel->width(), window->tableSizeLabel->minimumSizeHint().width());
}

void TestMainWindowStatus::selectionSize_data()
{
    QTest::addColumn<int>("format");
    // In order: single cells, whole rows, whole columns, then the rows and columns of one block.
    // The block row with 3 and 4 in the last two places gives "3 x 4".
    QTest::addColumn<RangeSize>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("block") << int(DOT_DECIMAL) << RangeSize { 0, 0, 0, 3, 4 } << "Selected: 3 x 4";
    QTest::newRow("one cell") << int(DOT_DECIMAL) << RangeSize { 1, 0, 0, 0, 0 }
                              << "Selected: 1 cell";
    QTest::newRow("separate blocks")
        << int(DOT_DECIMAL) << RangeSize { 5, 0, 0, 0, 0 } << "Selected: 5 cells";
    // A cell count above zero decides the text alone, so the 4 whole rows are not mentioned.
    QTest::newRow("cells win over whole rows")
        << int(DOT_DECIMAL) << RangeSize { 2, 4, 0, 0, 0 } << "Selected: 2 cells";
    QTest::newRow("whole rows") << int(DOT_DECIMAL) << RangeSize { 0, 3, 0, 0, 0 }
                                << "Selected: 3 rows";
    QTest::newRow("whole column") << int(DOT_DECIMAL) << RangeSize { 0, 0, 1, 0, 0 }
                                  << "Selected: 1 column";
    QTest::newRow("whole rows and a column")
        << int(DOT_DECIMAL) << RangeSize { 0, 2, 1, 0, 0 } << "Selected: 2 rows, 1 column";
    // An empty selection clears the label and does not report 0 cells.
    QTest::newRow("nothing") << int(DOT_DECIMAL) << RangeSize {} << "";
    // 3 rows by 0 columns is no block, and with all other counts at 0 nothing is left to show.
    QTest::newRow("block needs both sides")
        << int(DOT_DECIMAL) << RangeSize { 0, 0, 0, 3, 0 } << "";
    QTest::newRow("comma decimal")
        << int(COMMA_DECIMAL) << RangeSize { 1234567, 0, 0, 0, 0 } << "Selected: 1.234.567 cells";
}

void TestMainWindowStatus::selectionSize()
{
    QFETCH(int, format);
    QFETCH(RangeSize, size);
    QFETCH(QString, text);
    const auto window = makeWindow();
    window->activeTable()->tableModel()->numberFormat = NumberFormatType(format);
    // Compared only for being different afterwards, so the test does not depend on how the number
    // advances. It has to change for the empty selection too.
    const qulonglong before = window->currentStatsGeneration();
    window->takeSelectionSize(nullptr, size);
    QCOMPARE(window->selectionSizeLabel->text(), text);
    // Every new selection asks for new statistics.
    QVERIFY(window->currentStatsGeneration() != before);
}

void TestMainWindowStatus::countsTakeTheLanguagesPluralForm_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<RangeSize>("selection");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("selected");
    QTest::newRow("one has its own text")
        << QList<int> { 1, 1, 1, 1 } << RangeSize { 1, 0, 0, 0, 0 } << "1 row x 1 column"
        << "Selected: 1 cell";
    // The test catalogue marks its plural forms in the text, so the label shows which form was
    // picked. 2, 3 and 4 take the few form.
    QTest::newRow("two to four") << QList<int> { 2, 3, 2, 3 } << RangeSize { 4, 0, 0, 0, 0 }
                                 << "2 row:few x 3 column:few"
                                 << "Selected: 4 cell:few";
    // 12 and 14 end in 2 and 4 but take the many form, so looking at the last digit alone would be
    // wrong.
    QTest::newRow("five and the teens")
        << QList<int> { 5, 12, 5, 12 } << RangeSize { 0, 14, 0, 0, 0 }
        << "5 row:many x 12 column:many"
        << "Selected: 14 row:many";
    // Past twenty the last digit counts again: 22 and 23 take few, 25 takes many.
    QTest::newRow("the last digit past twenty")
        << QList<int> { 22, 25, 22, 25 } << RangeSize { 0, 0, 23, 0, 0 }
        << "22 row:few x 25 column:many"
        << "Selected: 23 column:few";
    // 0 takes many. So does 21, although it ends in 1: the unmarked text belongs to 1 alone.
    QTest::newRow("none") << QList<int> { 0, 0, 0, 0 } << RangeSize { 0, 2, 21, 0, 0 }
                          << "0 row:many x 0 column:many"
                          << "Selected: 2 row:few, 21 column:many";
}

// The counting texts give a translation the count itself, not a word chosen by English's
// one-or-many.
void TestMainWindowStatus::countsTakeTheLanguagesPluralForm()
{
    QFETCH(QList<int>, counts);
    QFETCH(RangeSize, selection);
    QFETCH(QString, size);
    QFETCH(QString, selected);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/status_plurals_test.qm")));
    // Installed before the window is built, so the catalogue answers for every text the window
    // makes.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // A failing QCOMPARE returns from the function at once, and the guard covers that exit too.
    // The window is declared later and so is destroyed before the catalogue is removed.
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const auto window = makeWindow();
    window->activeTable()->tableModel()->numberFormat = DOT_DECIMAL;
    window->takeTableSize(nullptr, counts[0], counts[1], counts[2], counts[3]);
    QCOMPARE(window->tableSizeLabel->text(), size);
    window->takeSelectionSize(nullptr, selection);
    QCOMPARE(window->selectionSizeLabel->text(), selected);
}

void TestMainWindowStatus::selectionOfALoadedTable()
{
    const auto window = makeWindow();
    TableModel *model = openTable(*window, "a,b,c,d,e\n1,2,3,4,5\n6,7,8,9,0\nx,y,z,w,v\n");
    QVERIFY(model);
    // Loading may go on after the file was opened. All four lines count as data, the first one
    // included.
    QTRY_COMPARE(model->getDataRowCount(), 4);
    // Both ends of the range are included: rows 0 to 2 and columns 0 to 3 make 3 x 4.
    model->setMainRangeAndSelection(Range(0, 0, 1), { Range(0, 0, 2, 3, 1) }, false);
    // The full refresh reads selection and size from the model, so no report has to be sent first.
    window->updateStatusBar();
    QCOMPARE(window->selectionSizeLabel->text(), QStringLiteral("Selected: 3 x 4"));
    QCOMPARE(window->tableSizeLabel->text(), QStringLiteral("4 rows x 5 columns"));
}

void TestMainWindowStatus::reportsFromOtherPanesAreIgnored()
{
    const auto window = makeWindow();
    PaneView *active = window->activePaneView();
    QVERIFY(active);
    // Connected like any pane of the window but not the active one, so only the check for the
    // active pane can hold its reports back. Declared after the window, it is destroyed before it.
    PaneView other(window->commandTable);
    window->connectPane(&other);
    // Known starting texts that differ from every value emitted below, so a report that slips
    // through is visible.
    window->takeSelectionSize(nullptr, RangeSize { 1, 0, 0, 0, 0 });
    window->takeMainCellLength(nullptr, 4);
    window->takeTableSize(nullptr, 1, 1, 1, 1);

    Q_EMIT other.selectionSizeChangedSignal(RangeSize { 5, 0, 0, 0, 0 });
    Q_EMIT other.mainCellLengthChangedSignal(9);
    Q_EMIT other.tableSizeChangedSignal(7, 7, 7, 7);
    QCOMPARE(window->selectionSizeLabel->text(), QStringLiteral("Selected: 1 cell"));
    QCOMPARE(window->mainCellLengthLabel->text(), QStringLiteral("Cell Length: 4"));
    QCOMPARE(window->tableSizeLabel->text(), QStringLiteral("1 row x 1 column"));

    // A table the active pane does not show may not report its size either.
    TableView *stray = window->createTableView(Settings());
    // The view is wired to the window although no pane shows it, so its report has to be turned
    // away on arrival.
    window->connectTableView(stray);
    Q_EMIT stray->tableSizeChangedSignal(8, 8, 8, 8);
    QCOMPARE(window->tableSizeLabel->text(), QStringLiteral("1 row x 1 column"));

    // The same kinds of signal now come from the active pane and must get through. Without this
    // half, the checks above would also pass with nothing connected.
    Q_EMIT active->selectionSizeChangedSignal(RangeSize { 5, 0, 0, 0, 0 });
    Q_EMIT active->mainCellLengthChangedSignal(9);
    Q_EMIT active->tableSizeChangedSignal(2, 3, 2, 3);
    QCOMPARE(window->selectionSizeLabel->text(), QStringLiteral("Selected: 5 cells"));
    QCOMPARE(window->mainCellLengthLabel->text(), QStringLiteral("Cell Length: 9"));
    QCOMPARE(window->tableSizeLabel->text(), QStringLiteral("2 rows x 3 columns"));
    delete stray;
}

void TestMainWindowStatus::reportsWhilePanesSyncAreIgnored()
{
    const auto window = makeWindow();
    PaneView *active = window->activePaneView();
    window->takeSelectionSize(nullptr, RangeSize { 1, 0, 0, 0, 0 });
    window->takeMainCellLength(nullptr, 4);
    // Set by hand to hold the window in the state it has while panes are synchronised. The pane
    // that reports is the active one, so this flag alone must stop it.
    window->syncingPanes = true;
    Q_EMIT active->selectionSizeChangedSignal(RangeSize { 5, 0, 0, 0, 0 });
    Q_EMIT active->mainCellLengthChangedSignal(9);
    Range cell(0, 0, 1);
    cell.value = QStringLiteral("longer text");
    // A changed main cell brings its own length: this text has 11 characters, so the label would
    // read 11 instead of 4 if the report were taken.
    Q_EMIT active->mainCellChangedSignal(cell);
    // Cleared before the comparisons, because a failing one would leave the function with the flag
    // still set.
    window->syncingPanes = false;
    QCOMPARE(window->selectionSizeLabel->text(), QStringLiteral("Selected: 1 cell"));
    QCOMPARE(window->mainCellLengthLabel->text(), QStringLiteral("Cell Length: 4"));
}

void TestMainWindowStatus::cellLengthSurvivesTheFullRefresh()
{
    const auto window = makeWindow();
    Range cell(0, 0, 1);
    // Counted in UTF-16 units: the accented letter is one, the emoji two.
    cell.value = QStringLiteral("h\u00e9llo \U0001F600");
    // Five letters, one space and two units for the emoji: 5 + 1 + 2 = 8.
    Q_EMIT window->activePaneView()->mainCellChangedSignal(cell);
    QCOMPARE(window->mainCellLengthLabel->text(), QStringLiteral("Cell Length: 8"));
    // Emptied so that the old text cannot satisfy the next check. The refresh has to write the
    // length again by itself.
    window->mainCellLengthLabel->clear();
    window->updateStatusBar();
    QCOMPARE(window->mainCellLengthLabel->text(), QStringLiteral("Cell Length: 8"));
}

void TestMainWindowStatus::staleStatisticsAnswerIsDropped()
{
    const auto window = makeWindow();
    TableModel *model = window->activeTable()->tableModel();
    window->takeSelectionSize(nullptr, RangeSize { 1, 0, 0, 0, 0 });
    // Each selection report starts a new generation, and an answer carries the number it was asked
    // under. Here first belongs to the one-cell selection and second to the two-cell one that
    // replaced it.
    const qulonglong first = window->currentStatsGeneration();
    window->takeSelectionSize(nullptr, RangeSize { 2, 0, 0, 0, 0 });
    const qulonglong second = window->currentStatsGeneration();
    // A known text on a hidden label: a dropped answer leaves the text as it is, an accepted one
    // replaces it and shows the label.
    window->statsLabel->setText(QStringLiteral("before"));
    window->statsLabel->hide();
    // This answer arrives after the selection has moved on, so its generation no longer matches
    // the current one.
    Q_EMIT model->updateStatsLabelSignal(QStringLiteral("Sum: 1      Mean: 1"), first);
    QCOMPARE(window->statsLabel->text(), QStringLiteral("before"));
    Q_EMIT model->updateStatsLabelSignal(QStringLiteral("Sum: 2      Mean: 1"), second);
    QCOMPARE(window->statsLabel->text(), QStringLiteral("Sum: 2      Mean: 1"));
    QVERIFY(!window->statsLabel->isHidden());
}

void TestMainWindowStatus::deselectKeepsTheMainCell()
{
    const auto window = makeWindow();
    TableModel *model = openTable(*window, "a,b,c\n1,2,3\n4,5,6\n");
    QVERIFY(model);
    QTRY_COMPARE(model->getDataRowCount(), 3);
    // The main cell sits in the middle of the 3 x 3 selection and not at its corner. Falling back
    // to the selection's first cell would give row 0 and column 0, which the checks below reject.
    model->setMainRangeAndSelection(Range(1, 1, 1), { Range(0, 0, 2, 2, 1) }, false);
    // Added by hand so that the deselection has a bit to clear, whatever the direct call on the
    // model did to the context.
    window->addContext(MULTI_CELL_SELECTION_CONTEXT);
    QVERIFY(window->deselectAllButTheMainCell());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(model->getSelectionSize(), (RangeSize { 1, 0, 0, 0, 0 }));
    QCOMPARE(model->mainCell.startRow, 1);
    QCOMPARE(model->mainCell.startCol, 1);
    QVERIFY(!(window->context & MULTI_CELL_SELECTION_CONTEXT));
}

void TestMainWindowStatus::consoleStartTriggersADisabledCommand_data()
{
    // %1 stands for the command's key.
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("triggered");
    // Spaces around the key are ignored. A disabled QAction does not emit triggered, so a count of
    // 1 means it was enabled for the call.
    QTest::newRow("disabled command, padded key") << " %1 " << false << 1;
    QTest::newRow("enabled command") << "%1" << true << 1;
    QTest::newRow("blank key") << "  " << false << 0;
    // The whole key has to match; one that merely begins with a known key starts nothing.
    QTest::newRow("other key") << "%1_x" << false << 0;
}

void TestMainWindowStatus::consoleStartTriggersADisabledCommand()
{
    QFETCH(QString, request);
    QFETCH(bool, enabled);
    QFETCH(int, triggered);
    const auto window = makeWindow();
    auto *action = new QAction(window.get());
    action->setEnabled(enabled);
    QSignalSpy spy(action, &QAction::triggered);
    Command command;
    command.name = QStringLiteral("Open Terminal");
    command.stableId = QStringLiteral("open_terminal");
    command.action = action;
    // The table holds a copy of the command, but the copy points to the same action, so the spy
    // and the later check see what the window does to it.
    window->commandTable.commands.push_back(command);
    // Only requests with a place marker go through arg(), which would otherwise warn that there is
    // nothing to replace.
    window->onStartConsoleRequested(
        request.contains(QLatin1String("%1")) ? request.arg(command.key()) : request);
    QCOMPARE(spy.count(), triggered);
    // Enabled only for the moment of the trigger.
    QCOMPARE(action->isEnabled(), enabled);
}

void TestMainWindowStatus::analysisTogglesAreRemembered()
{
    const auto window = makeWindow();
    TableView *table = window->activeTable();
    // The signals are emitted on the view, so this also covers its connection to the window. One
    // toggle is sent as false and three as true, and each has to land in its own field.
    Q_EMIT table->thousandsSeparatorsToggledSignal(false);
    Q_EMIT table->pivotTableGrandTotalToggledSignal(true);
    Q_EMIT table->hideColsWithNoDataToggledSignal(true);
    Q_EMIT table->excludeEmptyCellsToggledSignal(true);
    const auto &toggles = window->analysisToggles();
    QVERIFY(!toggles.useThousandsSeparators);
    QVERIFY(toggles.pivotTableGrandTotal);
    QVERIFY(toggles.hideColsWithNoData);
    QVERIFY(toggles.excludeEmptyCells);
}

QTEST_MAIN(TestMainWindowStatus)
#include "tst_mainwindow_status.moc"
