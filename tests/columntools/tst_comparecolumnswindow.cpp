/*
 * Drives a real compare window with small tables held in memory. attach() gives a side its table
 * and column, and once both sides have them the window starts a comparison whose result arrives
 * later through the event loop. The tests therefore wait until isComparing() is false before they
 * read lists, titles or status, or deliberately act before that to catch a run halfway. What the
 * window wants done to tables or files leaves it as signals, which the tests record or a
 * CompareBridge receives.
 */
#include "columntools/comparebridge.h"
#include "support/testfiles.h"
#include "support/toolwindowfixtures.h"
#include "ui/togglebutton.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QtTest>

// The comparison window: when it compares, what it shows, how it drops stale and cancelled
// comparisons, which actions it allows meanwhile, files dropped on it, Ctrl+P and its colours.
class TestCompareColumnsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comparesWhenBothSidesAreReady_data();
    void comparesWhenBothSidesAreReady();
    void countsFollowTheNumberFormat_data();
    void countsFollowTheNumberFormat();
    void twoQuickTogglesShowOnlyTheLastResult();
    void aCancelKeepsTheListsAndStopsTheActions();
    void aSideThatGoesAwayEmptiesTheResults_data();
    void aSideThatGoesAwayEmptiesTheResults();
    void actionButtonsSendTheirLists();
    void droppedFilesBecomeSources_data();
    void droppedFilesBecomeSources();
    void ctrlPOpensTheLaunchers();
    void closingDuringAComparisonReturns();
    void settingsColourTheWindow_data();
    void settingsColourTheWindow();
};

namespace {

// Makes a table of one column whose first cell is the header: { "key", "k1" } has two rows but one
// value to compare.
std::unique_ptr<TableModel> table(const QStringList &cells)
{
    auto model = std::make_unique<TableModel>(true);
    fillColumn(*model, cells);
    return model;
}

// The first column as table() makes it, and a second one beside it.
std::unique_ptr<TableModel> twoColumns(const QStringList &first, const QStringList &second)
{
    auto model = table(first);
    model->insertColumns(1, 1);
    // Stops at the shorter list, so surplus cells of the second column are dropped and no row is
    // added.
    for (int row = 0; row < second.size() && row < first.size(); ++row)
        model->setData(model->index(row, 1), second.at(row));
    return model;
}

// The table comes first, because the column is chosen among those of the source. The window gets a
// plain pointer; the test keeps the table and decides when it is destroyed.
void attach(CompareColumnsWindow &window, bool sideA, TableModel *model, int column = 0)
{
    window.picker(sideA)->setSourceModel(model);
    chooseColumn(window, sideA, column);
}

// Group 0 is the values of A alone, 1 those in both, 2 those of B alone; shown() uses the same
// numbers.
QStringList titles(const CompareColumnsWindow &window)
{
    return { window.resultGroup(0)->title(), window.resultGroup(1)->title(),
             window.resultGroup(2)->title() };
}

QStringList shown(const CompareColumnsWindow &window, int group)
{
    QStringList values;
    const QAbstractItemModel *list = window.resultTable(group)->model();
    for (int row = 0; row < list->rowCount(); ++row)
        values.append(list->index(row, 0).data().toString());
    return values;
}

bool actionsEnabled(const CompareColumnsWindow &window)
{
    return std::all_of(window.actionButtons().cbegin(), window.actionButtons().cend(),
                       [](const QPushButton *button) { return button->isEnabled(); });
}

// Not the opposite of actionsEnabled(): if some buttons are on and some off, both return false, so
// a single button in the wrong state fails either check.
bool actionsDisabled(const CompareColumnsWindow &window)
{
    return std::none_of(window.actionButtons().cbegin(), window.actionButtons().cend(),
                        [](const QPushButton *button) { return button->isEnabled(); });
}

void toggle(ToggleButton *option)
{
    option->switchButton->setChecked(!option->isChecked());
}

} // namespace

void TestCompareColumnsWindow::comparesWhenBothSidesAreReady_data()
{
    QTest::addColumn<bool>("sameTable");
    QTest::addColumn<QStringList>("aOnly");
    QTest::addColumn<QStringList>("both");
    QTest::addColumn<QStringList>("bOnly");
    // By default case and outer blanks do not count: "K2 " in A matches "k2" in B. The shared
    // value is shown as A writes it, without the blank.
    QTest::newRow("two tables") << false << QStringList { "k1", "k3" } << QStringList { "K2" }
                                << QStringList { "k4" };
    QTest::newRow("same table and column")
        << true << QStringList() << QStringList { "k1", "K2", "k3" } << QStringList();
}

void TestCompareColumnsWindow::comparesWhenBothSidesAreReady()
{
    QFETCH(bool, sameTable);
    QFETCH(QStringList, aOnly);
    QFETCH(QStringList, both);
    QFETCH(QStringList, bOnly);
    auto a = table({ "key", "k1", "K2 ", " k3" });
    auto b = table({ "key", "k2", "k4" });
    auto window = newCompareWindow();
    attach(*window, true, a.get());
    // One side alone must not start a comparison.
    QCOMPARE(window->startedComparisons(), 0);
    attach(*window, false, sameTable ? a.get() : b.get());
    QTRY_VERIFY(!window->isComparing());
    QCOMPARE(window->startedComparisons(), 1);
    QCOMPARE(shown(*window, 0), aOnly);
    QCOMPARE(shown(*window, 1), both);
    QCOMPARE(shown(*window, 2), bOnly);
    QCOMPARE(window->shownResult().inBoth, both);
    // The total is the sum of the three lists: 2 + 1 + 1 = 4 for two tables, 0 + 3 + 0 = 3 for the
    // same one.
    QCOMPARE(window->statusLabel()->text(),
             QStringLiteral("Comparison complete. %1 unique values found.")
                 .arg(aOnly.size() + both.size() + bOnly.size()));
    QCOMPARE(window->lastRunConfig().sourceA.tableModel.data(), a.get());
    // The stored config still names the table but no longer holds the values read from it, so it
    // does not keep a copy of a whole column.
    QVERIFY(window->lastRunConfig().sourceA.values.isEmpty());
    QVERIFY(actionsEnabled(*window));
    // The source table changed: the window reads it again.
    b->setData(b->index(2, 0), QStringLiteral("k1"));
    window->refreshSourcesAndCompare();
    QTRY_VERIFY(!window->isComparing());
    // Row 2 of b was "k4", the one value A did not have, so B's own list is now empty. In the row
    // with the same table b is no source, and there is nothing to check.
    if (!sameTable)
        QCOMPARE(shown(*window, 2), QStringList());
}

void TestCompareColumnsWindow::countsFollowTheNumberFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("title");
    QTest::newRow("dot decimal") << int(DOT_DECIMAL) << QStringLiteral("A Only (1,234)");
    QTest::newRow("comma decimal") << int(COMMA_DECIMAL) << QStringLiteral("A Only (1.234)");
}

void TestCompareColumnsWindow::countsFollowTheNumberFormat()
{
    QFETCH(int, format);
    QFETCH(QString, title);
    QStringList cells { "key" };
    // At least 1000 values are needed for a group separator to appear in the title.
    for (int i = 0; i < 1234; ++i)
        cells.append(QStringLiteral("v%1").arg(i));
    auto a = table(cells);
    auto b = table({ "key", "other" });
    Settings settings;
    // Stored before the window is made, which receives these settings when it is built.
    settings.setValue(NUMBER_FORMAT_SETTING, format);
    auto window = newCompareWindow(settings);
    attach(*window, true, a.get());
    attach(*window, false, b.get());
    QTRY_VERIFY(!window->isComparing());
    QCOMPARE(titles(*window),
             QStringList({ title, QStringLiteral("In Both A and B (0)"), "B Only (1)" }));
    // The status counts the 1234 values of A and the one of B, with the same separator as the
    // titles.
    QVERIFY(window->statusLabel()->text().contains(format == DOT_DECIMAL ? "1,235" : "1.235"));
}

void TestCompareColumnsWindow::twoQuickTogglesShowOnlyTheLastResult()
{
    auto a = table({ "key", "Apple", "pear" });
    auto b = table({ "key", "APPLE" });
    auto window = newCompareWindow();
    attach(*window, true, a.get());
    attach(*window, false, b.get());
    QTRY_VERIFY(!window->isComparing());
    const int before = window->startedComparisons();
    // The signal carries the config of each run that starts, the cancelled one included, so it
    // shows in which order the two settings were used.
    QSignalSpy finished(window.get(), &CompareColumnsWindow::runComparisonSignal);
    toggle(window->caseSensitiveSwitch());
    toggle(window->caseSensitiveSwitch());
    // The first is cancelled; the second waits and is the only other one run.
    QVERIFY(window->isComparing());
    QTRY_VERIFY(!window->isComparing());
    QCOMPARE(window->startedComparisons(), before + 2);
    QCOMPARE(finished.size(), 2);
    QVERIFY(finished.at(0).at(0).value<CompareColumnsConfig>().caseSensitive);
    QVERIFY(!finished.at(1).at(0).value<CompareColumnsConfig>().caseSensitive);
    QVERIFY(!window->lastRunConfig().caseSensitive);
    // Tells the two runs apart: "Apple" and "APPLE" match when case is ignored, while the
    // cancelled run would have left this list empty.
    QCOMPARE(shown(*window, 1), QStringList({ "Apple" }));
    QVERIFY(window->statusLabel()->text().startsWith("Comparison complete."));
    QVERIFY(actionsEnabled(*window));
}

void TestCompareColumnsWindow::aCancelKeepsTheListsAndStopsTheActions()
{
    auto a = table({ "key", "k1", "k2" });
    // Column 0 shares "k2" with a, column 1 shares nothing, so the lists show which column they
    // come from.
    auto b = twoColumns({ "key", "k2", "k3" }, { "other", "x", "y" });
    auto window = newCompareWindow();
    attach(*window, true, a.get());
    attach(*window, false, b.get());
    QTRY_VERIFY(!window->isComparing());
    const QStringList before = titles(*window);
    // Another column of B, cancelled before it reports back.
    chooseColumn(*window, false, 1);
    QVERIFY(window->isComparing());
    // The config is replaced when a run starts, not when its result is shown. From here on it
    // names column 1 while the lists are still those of column 0.
    QCOMPARE(window->lastRunConfig().sourceB.column, 1);
    QVERIFY(actionsDisabled(*window));
    // Called before the event loop can deliver a result, so the run ends as cancelled however fast
    // the worker is.
    window->onCompareProgressCanceled();
    QTRY_VERIFY(!window->isComparing());
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Comparison canceled."));
    QCOMPARE(titles(*window), before);
    QCOMPARE(shown(*window, 0), QStringList({ "k1" }));
    // The lists are of b, lastRunConfig names other: no action may pair them.
    QVERIFY(actionsDisabled(*window));
    QSignalSpy removes(window.get(), &CompareColumnsWindow::removeRowsRequestedSignal);
    // A disabled button ignores the click, so no request leaves the window.
    QTest::mouseClick(window->actionButtons().first(), Qt::LeftButton);
    QCOMPARE(removes.size(), 0);
    // The next shown result brings them back, with its own sources.
    window->refreshSourcesAndCompare();
    QTRY_VERIFY(!window->isComparing());
    QVERIFY(actionsEnabled(*window));
    // Column 1 holds "x" and "y", so now both values of a are missing from B.
    QCOMPARE(shown(*window, 0), QStringList({ "k1", "k2" }));
    QCOMPARE(window->lastRunConfig().sourceB.column, 1);
}

void TestCompareColumnsWindow::aSideThatGoesAwayEmptiesTheResults_data()
{
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("side cleared") << false;
    QTest::newRow("table destroyed") << true;
}

void TestCompareColumnsWindow::aSideThatGoesAwayEmptiesTheResults()
{
    QFETCH(bool, destroyed);
    auto a = table({ "key", "k1", "k2" });
    auto b = table({ "key", "k2", "k3" });
    auto window = newCompareWindow();
    attach(*window, true, a.get());
    attach(*window, false, b.get());
    QTRY_VERIFY(!window->isComparing());
    // A comparison running when the side goes.
    window->refreshSourcesAndCompare();
    QVERIFY(window->isComparing());
    // Destroys the table in the middle of a run, so the window has to notice by itself that its
    // source is gone. The other branch clears the side through the picker.
    if (destroyed)
        b.reset();
    else
        window->picker(false)->clearSource();
    // Read without waiting: the lists are emptied in the same call that removes the side, not when
    // the cancelled run ends.
    QCOMPARE(titles(*window), QStringList({ "A Only (0)", "In Both A and B (0)", "B Only (0)" }));
    for (int group = 0; group < 3; ++group)
        QCOMPARE(window->resultTable(group)->model()->rowCount(), 0);
    QVERIFY(window->shownResult().aOnly.isEmpty());
    QVERIFY(actionsDisabled(*window));
    // The cancelled run still has to finish. Waiting for it gives a late result the chance to
    // appear, which the next checks rule out.
    QTRY_VERIFY(!window->isComparing());
    // The cancelled comparison's lists never come back.
    QCOMPARE(window->resultTable(0)->model()->rowCount(), 0);
    QVERIFY(actionsDisabled(*window));
}

void TestCompareColumnsWindow::actionButtonsSendTheirLists()
{
    auto a = table({ "key", "a1", "both" });
    auto b = table({ "key", "both", "b1" });
    auto window = newCompareWindow();
    attach(*window, true, a.get());
    attach(*window, false, b.get());
    QTRY_VERIFY(!window->isComparing());
    QStringList sent;
    // Returns a slot that writes the given name, the side and the values as one text, such as
    // "remove A a1". It fits the remove and select signals, which have the same parameters.
    const auto record = [&sent](const QString &name) {
        return [&sent, name](bool side, const QStringList &values) {
            sent.append(name + (side ? " A " : " B ") + values.join('|'));
        };
    };
    connect(window.get(), &CompareColumnsWindow::removeRowsRequestedSignal, this, record("remove"));
    connect(window.get(), &CompareColumnsWindow::selectCellsRequestedSignal, this, record("select"));
    connect(window.get(), &CompareColumnsWindow::addValuesRequestedSignal, this,
            [&sent](bool toA, const QStringList &values, bool merge, bool missing) {
                // The two numbers are the merge and missing flags: "add B a1 1 0" adds a1 to B
                // with merge on and missing off.
                sent.append(QStringLiteral("add %1 %2 %3 %4")
                                .arg(toA ? "A" : "B", values.join('|'))
                                .arg(merge)
                                .arg(missing));
            });
    connect(window.get(), &CompareColumnsWindow::mergeColumnsRequestedSignal, this,
            [&sent](bool aToB, const QStringList &values, bool missing) {
                sent.append(QStringLiteral("merge %1 %2 %3")
                                .arg(aToB ? "AtoB" : "BtoA", values.join('|'))
                                .arg(missing));
            });
    // The In Both group's switch on.
    const auto switches = window->findChildren<ToggleButton *>();
    for (ToggleButton *option : switches) {
        // The switch is found by its tooltip, so this text must equal the one in the window
        // exactly.
        if (option->toolTip() == QLatin1String("Add columns that don't exist in the target file"))
            toggle(option);
    }
    // Waits out any run that the switch may have started, since the buttons are disabled during a
    // comparison.
    QTRY_VERIFY(!window->isComparing());
    for (QPushButton *button : window->actionButtons())
        QTest::mouseClick(button, Qt::LeftButton);
    // Four requests for A's own values, six for the shared ones, four for B's own, in button
    // order. Values are added to the side that lacks them, so a1 goes to B and b1 to A. The switch
    // turned on above shows as the last 1 of the two merges, while the adds keep 0.
    QCOMPARE(sent, QStringList({ "remove A a1", "select A a1", "add B a1 0 0", "add B a1 1 0",
                                 "remove A both", "remove B both", "select A both",
                                 "select B both", "merge AtoB both 1", "merge BtoA both 1",
                                 "remove B b1", "select B b1", "add A b1 0 0",
                                 "add A b1 1 0" }));
}

void TestCompareColumnsWindow::droppedFilesBecomeSources_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("rightHalf");
    QTest::addColumn<bool>("bFilled");
    QTest::addColumn<QString>("expectedA");
    QTest::addColumn<QString>("expectedB");
    QTest::newRow("right half to B") << QStringList { "one.csv" } << true << false << QString()
                                     << "one.csv";
    QTest::newRow("left half to A") << QStringList { "one.csv" } << false << false << "one.csv"
                                    << QString();
    // The half counts while both sides are empty. Here B is taken, so a drop on the right half
    // still goes to A and does not replace B's file.
    QTest::newRow("the empty side wherever dropped")
        << QStringList { "one.csv" } << true << true << "one.csv" << "filled.csv";
    // With several files the first goes to A and the second to B, whatever the half; the third is
    // left out.
    QTest::newRow("three files") << QStringList { "one.csv", "two.csv", "three.csv" } << false
                                 << false << "one.csv" << "two.csv";
    // Unusable entries are removed before the files are counted, so one file remains and the right
    // half sends it to B.
    QTest::newRow("folder and missing file ignored")
        << QStringList { "folder", "missing.csv", "two.csv" } << true << false << QString()
        << "two.csv";
}

void TestCompareColumnsWindow::droppedFilesBecomeSources()
{
    QFETCH(QStringList, names);
    QFETCH(bool, rightHalf);
    QFETCH(bool, bFilled);
    QFETCH(QString, expectedA);
    QFETCH(QString, expectedB);
    QTemporaryDir dir;
    // All four files exist in every row, so "missing.csv" is the one name without a file behind
    // it.
    for (const char *name : { "one.csv", "two.csv", "three.csv", "filled.csv" })
        writeFileIn(dir, QLatin1String(name), "key\nv\n");
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    auto window = newCompareWindow();
    // The requests stay unanswered: the pickers keep the paths they were given.
    CompareBridge bridge(window.get());
    bridge.answerAtOnce = false;
    if (bFilled)
        window->picker(false)->setSourceFile(dir.filePath("filled.csv"));
    QList<QUrl> urls;
    for (const QString &name : names)
        urls.append(QUrl::fromLocalFile(dir.filePath(name)));
    QMimeData mime;
    mime.setUrls(urls);
    // A quarter or three quarters of the width, well inside one half.
    const QPointF at(rightHalf ? window->width() * 0.75 : window->width() * 0.25, 100);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QVERIFY(drop.isAccepted());
    const auto name = [](const ColumnPickerWidget *side) {
        return side->sourceFilePath().isEmpty() ? QString()
                                                : QFileInfo(side->sourceFilePath()).fileName();
    };
    QCOMPARE(name(window->picker(true)), expectedA);
    QCOMPARE(name(window->picker(false)), expectedB);

    // Nothing usable: the drag is refused.
    QMimeData none;
    none.setUrls({ QUrl::fromLocalFile(dir.filePath("folder")) });
    // A drag of nothing but a folder must be refused on entering, before any drop, so that the
    // user sees it cannot be dropped.
    QDragEnterEvent refused(at.toPoint(), Qt::CopyAction, &none, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &refused);
    QVERIFY(!refused.isAccepted());
}

void TestCompareColumnsWindow::ctrlPOpensTheLaunchers()
{
    QTemporaryDir dir;
    const QString pathA = writeFileIn(dir, "a.csv", "key\nv\n");
    const QString pathB = writeFileIn(dir, "b.csv", "key\nv\n");
    auto window = newCompareWindow();
    CompareBridge bridge(window.get());
    bridge.answerAtOnce = false;
    window->show();
    window->activateWindow();
    // Shortcuts work in the active window, so the key press has to wait until the window system
    // has activated this one.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const auto press = [&window] {
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        const bool a = window->picker(true)->openLauncher();
        const bool b = window->picker(false)->openLauncher();
        // An empty string means that both launchers are open or neither is, so each check also
        // proves that the other side's launcher is closed.
        return a == b ? QString() : a ? QStringLiteral("A") : QStringLiteral("B");
    };
    // Both sides are empty, so A comes first. With A filled the key goes to B, the side still
    // empty; with both filled it starts at A and then alternates.
    QCOMPARE(press(), QStringLiteral("A"));
    window->picker(true)->setSourceFile(pathA);
    QCOMPARE(press(), QStringLiteral("B"));
    window->picker(false)->setSourceFile(pathB);
    QCOMPARE(press(), QStringLiteral("A"));
    QCOMPARE(press(), QStringLiteral("B"));
    QCOMPARE(press(), QStringLiteral("A"));
    window->picker(false)->dismissLauncher();
    window->picker(true)->dismissLauncher();
}

void TestCompareColumnsWindow::closingDuringAComparisonReturns()
{
    QStringList cells { "key" };
    for (int i = 0; i < 50; ++i)
        cells.append(QString::number(i));
    auto a = table(cells);
    auto window = newCompareWindow();
    attach(*window, true, a.get());
    attach(*window, false, a.get());
    // The run began in the second attach() and the event loop has not run since, so the window is
    // destroyed while it still waits for the result.
    QVERIFY(window->isComparing());
    // The destructor cancels, then joins the worker thread.
    window.reset();
    // The table belongs to the test and outlives the window: the header and 50 values are still
    // there.
    QVERIFY(a->rowCount() == 51);
}

void TestCompareColumnsWindow::settingsColourTheWindow_data()
{
    QTest::addColumn<QString>("themeName");
    QTest::newRow("dark") << QStringLiteral("Dark");
    QTest::newRow("light") << QStringLiteral("Light");
    QTest::newRow("solarized light") << QStringLiteral("Solarized Light");
}

void TestCompareColumnsWindow::settingsColourTheWindow()
{
    QFETCH(QString, themeName);
    // Built with one theme, handed another.
    const QString first = themeName == QLatin1String("Dark") ? QStringLiteral("Light")
                                                             : QStringLiteral("Dark");
    auto window = newCompareWindow(settingsWithTheme(first));
    Theme built;
    built.setTheme(first);
    // Shows that the first theme was really in use, so the colours checked later must come from
    // setSettings and not from the constructor.
    QCOMPARE(window->palette().color(QPalette::Window), built.background1Color());

    window->setSettings(settingsWithTheme(themeName));
    Theme theme;
    theme.setTheme(themeName);
    QCOMPARE(window->windowSettings().theme().currentThemeName(), themeName);
    QCOMPARE(window->palette().color(QPalette::Window), theme.background1Color());
    QCOMPARE(window->palette().color(QPalette::WindowText), theme.staticTextColor());
    QCOMPARE(window->palette().color(QPalette::Base), theme.editorColor());
    QCOMPARE(window->palette().color(QPalette::Button), theme.background4Color());
    QCOMPARE(window->palette().color(QPalette::ButtonText), theme.textColor());
    // Disabled buttons have a colour group of their own, which setting the active colours alone
    // would leave unchanged.
    QCOMPARE(window->palette().color(QPalette::Disabled, QPalette::ButtonText),
             theme.disabledTextColor());
    // Without this flag a widget placed inside another does not paint its palette's window colour,
    // and the parent would show through.
    QVERIFY(window->autoFillBackground());
    // The window's texts follow.
    QCOMPARE(window->statusLabel()->palette().color(QPalette::WindowText),
             theme.staticTextColor());
}

QTEST_MAIN(TestCompareColumnsWindow)
#include "tst_comparecolumnswindow.moc"
