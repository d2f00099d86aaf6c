#include "mainwindow/mainwindow.h"
#include "support/peopletable.h"
#include "support/windowharness.h"

#include <QtTest>

#include <climits>

using WindowHarness = WindowHarnessOf<MainWindow>;

// The window's readers of one cell, one column and a column list hand the active table and the
// window's letters setting to the launcher's readers, whose own suite reads the texts; a row
// per reader shows both arrive: it reads letters, which the setting is off by default, and
// lands on this table's main cell or visible columns. Visible rows: user rows 1-2 are 0-1, from
// row 4 on n - 2; visible columns Name, O'Neil, "A,B", Price (user numbers 1, 3, 4, 5; 2 is
// hidden).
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
    TableView *table(bool letters);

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

TableView *TestMainWindowLauncherParse::table(bool letters)
{
    return openPeopleTable(harness->window(), *dir, letters);
}

void TestMainWindowLauncherParse::singleCell_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("error");

    QTest::newRow("C takes the main cell's row") << true << "C" << 3 << 2 << "Cell C5"
                                                 << "";
}

void TestMainWindowLauncherParse::singleCell()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    QFETCH(QString, error);
    TableView *view = table(letters);
    QVERIFY(view);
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

    QTest::newRow("letters name the visible column") << true << "c" << 3 << 2 << "Column C"
                                                     << "";
}

void TestMainWindowLauncherParse::singleColumn()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    QFETCH(QString, error);
    TableView *view = table(letters);
    QVERIFY(view);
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
    QTest::newRow("letters: A C E stops at E") << true << "A C E" << Cols {} << ""
                                               << "Column E is not valid.";
}

void TestMainWindowLauncherParse::columnList()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, feedback);
    TableView *view = table(letters);
    QVERIFY(view);
    std::vector<int> cols { 42 };
    QString actualFeedback = QStringLiteral("old");
    QString actualError = QStringLiteral("old");
    const bool ok = harness->window().parseLauncherColumnListInput(text, view, cols, actualFeedback,
                                                                   actualError);
    QCOMPARE(actualError, error);
    QCOMPARE(ok, !cols.empty());
    QTEST(cols, "cols");
    QCOMPARE(actualFeedback, feedback);
}

QTEST_MAIN(TestMainWindowLauncherParse)
#include "tst_mainwindow_launcherparse.moc"
