#include "mainwindow/mainwindow.h"
#include "support/peopletable.h"
#include "support/windowharness.h"

#include <QtTest>

#include <climits>

using WindowHarness = WindowHarnessOf<MainWindow>;

// The window's readers of one cell, one column and a column list, over the active table with
// the window's letters setting. Visible rows: user rows 1-2 are 0-1, from row 4 on n - 2;
// visible columns Name, O'Neil, "A,B", Price (user numbers 1, 3, 4, 5; 2 is hidden).
class TestMainWindowLauncherParse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void singleCell_data();
    void singleCell();
    void singleColumn_data();
    void singleColumn();
    void columnList_data();
    void columnList();

private:
    TableView *table(bool letters, bool none);

    std::unique_ptr<WindowHarness> harness;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestMainWindowLauncherParse::init()
{
    harness = std::make_unique<WindowHarness>(700, 500);
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(harness->ready());
}

void TestMainWindowLauncherParse::cleanup()
{
    harness.reset();
    dir.reset();
}

TableView *TestMainWindowLauncherParse::table(bool letters, bool none)
{
    TableView *view = openPeopleTable(harness->window(), *dir, letters);
    return none ? nullptr : view;
}

void TestMainWindowLauncherParse::singleCell_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty") << true << "   " << -1 << -1 << ""
                           << "Enter a cell.";
    QTest::newRow("no table") << true << "A1" << -1 << -1 << ""
                              << "No table is active.";
    QTest::newRow("r7 takes the main cell's column") << true << "r7" << 5 << 1 << "Cell B7"
                                                     << "";
    QTest::newRow("C takes the main cell's row") << true << "C" << 3 << 2 << "Cell C5"
                                                 << "";
    QTest::newRow("m") << true << "m" << 3 << 1 << "Cell B5"
                       << "";
    QTest::newRow("quoted name and row") << true << "'O''Neil'8" << 6 << 1 << "Cell B8"
                                         << "";
    QTest::newRow("hidden row") << true << "A3" << -1 << -1 << ""
                                << "Row 3 is not valid.";
    QTest::newRow("infinity") << true << "cinf" << -1 << -1 << ""
                              << "Enter one cell, not an infinity range.";
    QTest::newRow("hyphen fails without a message") << true << "A1-B2" << -1 << -1 << ""
                                                    << "";
    QTest::newRow("numbers: 5 3 is row 5, column 3")
        << false << "5 3" << 3 << 1 << "Row 5, Column 3"
        << "";
    QTest::newRow("numbers: r4 c5") << false << "r4 c5" << 2 << 3 << "Row 4, Column 5"
                                    << "";
    QTest::newRow("numbers: hidden column") << false << "r4 c2" << -1 << -1 << ""
                                            << "Column 2 is not valid.";
    QTest::newRow("numbers: 5 2 names the hidden column") << false << "5 2" << -1 << -1 << ""
                                                          << "";
    QTest::newRow("numbers: letters are no cell")
        << false << "B4" << -1 << -1 << ""
        << "Could not parse \"B4\" as a cell, row, or column.";
}

void TestMainWindowLauncherParse::singleCell()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    QFETCH(QString, error);
    TableView *view = table(letters, error == QLatin1String("No table is active."));
    int row = 99;
    int col = 99;
    QString feedback = QStringLiteral("old");
    QString actualError = QStringLiteral("old");
    const bool ok = harness->window().parseLauncherSingleCellInput(text, view, row, col, feedback,
                                                                   actualError);
    QCOMPARE(actualError, error);
    QCOMPARE(ok, row >= 0);
    QTEST(row, "row");
    QTEST(col, "col");
    QTEST(feedback, "feedback");
}

void TestMainWindowLauncherParse::singleColumn_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("colUser");
    QTest::addColumn<int>("colVisible");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty") << true << "" << INT_MIN << -1 << ""
                           << "Enter a column.";
    QTest::newRow("no table") << true << "A" << INT_MIN << -1 << ""
                              << "No table is active.";
    QTest::newRow("range") << true << "A-C" << INT_MIN << -1 << ""
                           << "Enter one column, not a range.";
    QTest::newRow("comma inside a quoted name") << false << "'A,B'" << 4 << 2 << "Column 4"
                                                << "";
    QTest::newRow("letters name the visible column") << true << "c" << 3 << 2 << "Column C"
                                                     << "";
    QTest::newRow("letters beyond the visible count") << true << "E" << INT_MIN << -1 << ""
                                                      << "Column E is not valid.";
    QTest::newRow("letters: not letters") << true << "a1" << INT_MIN << -1 << ""
                                          << "Enter a column letter or a quoted column name.";
    QTest::newRow("quoted name in another case") << true << "\"PRICE\"" << 4 << 3 << "Column D"
                                                 << "";
    QTest::newRow("two quoted names") << true << "'Name' 'Price'" << INT_MIN << -1 << ""
                                      << "Use one quoted column name.";
    QTest::newRow("unknown name") << true << "'Age'" << INT_MIN << -1 << ""
                                  << "Column name \"Age\" was not found.";
    QTest::newRow("numbers: number") << false << "5" << 5 << 3 << "Column 5"
                                     << "";
    QTest::newRow("numbers: hidden column") << false << "c2" << INT_MIN << -1 << ""
                                            << "Column 2 is not valid.";
    QTest::newRow("numbers: word") << false << "abc" << INT_MIN << -1 << ""
                                   << "Enter a column number or a quoted column name.";
}

void TestMainWindowLauncherParse::singleColumn()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    QFETCH(QString, error);
    TableView *view = table(letters, error == QLatin1String("No table is active."));
    int colUser = 99;
    int colVisible = 99;
    QString feedback = QStringLiteral("old");
    QString actualError = QStringLiteral("old");
    const bool ok = harness->window().parseLauncherSingleColumnInput(
        text, view, colUser, colVisible, feedback, actualError);
    QCOMPARE(actualError, error);
    QCOMPARE(ok, error.isEmpty());
    QTEST(colUser, "colUser");
    QTEST(colVisible, "colVisible");
    QTEST(feedback, "feedback");
}

void TestMainWindowLauncherParse::columnList_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("cols");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("error");

    using Cols = std::vector<int>;
    QTest::newRow("empty") << false << " " << Cols {} << ""
                           << "Enter one or more columns.";
    QTest::newRow("no table") << false << "1" << Cols {} << ""
                              << "No table is active.";
    QTest::newRow("starts with a comma") << false << ",1" << Cols {} << ""
                                         << "There is an empty column between commas.";
    QTest::newRow("ends with a comma") << true << "A," << Cols {} << ""
                                       << "There is an empty column between commas.";
    QTest::newRow("span takes the hidden column between its ends")
        << false << "1-4" << Cols { 1, 2, 3, 4 } << "Columns 1-4"
        << "";
    QTest::newRow("reversed span") << false << "5-3" << Cols { 3, 4, 5 } << "Columns 3-5"
                                   << "";
    QTest::newRow("A- fails without a message") << true << "A-" << Cols {} << ""
                                                << "";
    QTest::newRow("blank-separated columns in typed order")
        << false << "c5 c1 c3" << Cols { 5, 1, 3 } << "Columns 1, 3, 5"
        << "";
    // The hidden column's own "name" is not looked at, so "name" is the visible "Name".
    QTest::newRow("two quoted names")
        << false << "'Price' \"name\"" << Cols { 5, 1 } << "Columns 1, 5"
        << "";
    QTest::newRow("unknown quoted name") << false << "'Age'" << Cols {} << ""
                                         << "Column name \"Age\" was not found.";
    QTest::newRow("quoted names with a comma inside")
        << false << "'A,B', 'O''Neil', 'A,B'" << Cols { 4, 3, 4 } << "Columns 3-4"
        << "";
    QTest::newRow("letters: bare number is a user column") << true << "4" << Cols { 4 } << ""
                                                           << "";
    QTest::newRow("letters: hidden column by number") << true << "1" << Cols {} << ""
                                                      << "Column 1 is not valid.";
    QTest::newRow("letters: A C E stops at E") << true << "A C E" << Cols {} << ""
                                               << "Column E is not valid.";
}

void TestMainWindowLauncherParse::columnList()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, feedback);
    TableView *view = table(letters, error == QLatin1String("No table is active."));
    std::vector<int> cols { 42 };
    QString actualFeedback = QStringLiteral("old");
    QString actualError = QStringLiteral("old");
    const bool ok = harness->window().parseLauncherColumnListInput(text, view, cols, actualFeedback,
                                                                   actualError);
    QCOMPARE(actualError, error);
    QCOMPARE(ok, !cols.empty());
    QTEST(cols, "cols");
    // In letters mode the list text spells user numbers as letters, so only numbers are
    // compared here.
    if (!letters)
        QCOMPARE(actualFeedback, feedback);
}

QTEST_MAIN(TestMainWindowLauncherParse)
#include "tst_mainwindow_launcherparse.moc"
