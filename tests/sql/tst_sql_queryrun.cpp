#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "panes/tabs/zelbrixtabbar.h"
#include "sql/sqlqueryeditorwidget.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/view/frozentableview.h"
#include "table/view/tableview.h"
#include "texteditor/codeeditor.h"
#include "ui/closebutton.h"
#include "ui/progressdialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using WindowHarness = WindowHarnessOf<MainWindow>;

// Two open tables whose names differ only in case, run from the query editor of the window.
class TestSqlQueryRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultOpensAsNewTable();
    void errorReachesTheEditor();
    void placeholderTableOfAnotherPane();
    void queryWithoutEndIsCancelledFromItsDialog_data();
    void queryWithoutEndIsCancelledFromItsDialog();
    void resultReachesEveryPane_data();
    void resultReachesEveryPane();
};

namespace {

struct TwoTables
{
    WindowHarness harness;
    QTemporaryDir dir;
    TableView *data = nullptr;
    TableView *tsv = nullptr;
    SqlQueryEditorWidget *editor = nullptr;

    bool open()
    {
        if (!harness.ready())
            return false;
        data = openTableBytes(harness.window(), dir, QStringLiteral("Data.csv"),
                              "id,city\n1,Oslo\n2,Bergen\n3,Oslo\n");
        tsv = openTableBytes(harness.window(), dir, QStringLiteral("data.tsv"),
                             "id\tnote\n1\tone\n");
        editor = harness.window().findChild<SqlQueryEditorWidget *>();
        return data && tsv && editor;
    }
};

} // namespace

void TestSqlQueryRun::resultOpensAsNewTable()
{
    TwoTables f;
    QVERIFY(f.open());
    MainWindow &window = f.harness.window();
    window.setActiveTable(f.data);
    const int tablesBefore = int(window.getAllTableViews().size());
    f.editor->codeEditor()->setPlainText(
        QStringLiteral("SELECT city, COUNT(*) AS n FROM csv GROUP BY city ORDER BY city"));
    Q_EMIT f.editor->exportRequested();

    TableView *result = window.activeTable();
    QVERIFY(result && result != f.data && result != f.tsv);
    QCOMPARE(int(window.getAllTableViews().size()), tablesBefore + 1);
    QCOMPARE(window.activePaneView()->currentTableView(), result);
    QVERIFY(!result->hasFilePath());
    QCOMPARE(result->numHeaderRows(), 1);
    QVERIFY(result->freezeHeaderRows);
    QVERIFY(result->highlightHeaderRows);
    QVERIFY(!result->isUndoStackClean());
    // Its tab carries the modified circle.
    PaneView *pane = window.activePaneView();
    auto *close = qobject_cast<CloseButton *>(pane->tabBar()->strip()->tabButton(
        pane->tabBar()->indexOfTableView(result), QTabBar::RightSide));
    QVERIFY(close);
    QVERIFY(!close->isSaved());
    QCOMPARE(result->delimiter, QStringLiteral(","));
    const QStringList expected { "city|n", "Bergen|1", "Oslo|2" };
    QCOMPARE(tableText(result), expected);
    // The result was written without an undo step, into a storage filled on the worker that
    // lives on with the window.
    QCOMPARE(undoCount(result), 0);
    QCOMPARE(result->tableModel()->tableData.container->thread(), window.thread());
    // The open tables are untouched and no connection is left behind.
    QCOMPARE(tableText(f.data).size(), 4);
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());

    // The other file's own name reaches it too.
    f.editor->codeEditor()->setPlainText(QStringLiteral("SELECT note FROM data_2"));
    Q_EMIT f.editor->exportRequested();
    QCOMPARE(tableText(window.activeTable()), (QStringList { "note", "one" }));
}

void TestSqlQueryRun::errorReachesTheEditor()
{
    TwoTables f;
    QVERIFY(f.open());
    MainWindow &window = f.harness.window();
    const int tablesBefore = int(window.getAllTableViews().size());
    TableView *active = window.activeTable();
    f.editor->codeEditor()->setPlainText(QStringLiteral("DELETE FROM csv"));
    Q_EMIT f.editor->exportRequested();
    QCOMPARE(f.editor->statusMessageBar()->text(),
             QStringLiteral("Only read-only SELECT queries can be exported."));
    QCOMPARE(int(window.getAllTableViews().size()), tablesBefore);
    QCOMPARE(window.activeTable(), active);
}

void TestSqlQueryRun::placeholderTableOfAnotherPane()
{
    TwoTables f;
    QVERIFY(f.open());
    MainWindow &window = f.harness.window();
    QVERIFY(window.addNewPane(1));
    TableView *placeholder = window.activeTable();
    QVERIFY(window.isPlaceholderTable(placeholder));
    QCOMPARE(placeholder->tableModel()->getDataColCount(), 0);
    // The untouched table of the other pane has no columns: it is left out, and only a
    // statement that names it fails.
    window.setActiveTable(placeholder);
    int tablesBefore = int(window.getAllTableViews().size());
    f.editor->codeEditor()->setPlainText(QStringLiteral("SELECT * FROM csv"));
    Q_EMIT f.editor->exportRequested();
    QCOMPARE(f.editor->statusMessageBar()->text(),
             QStringLiteral("The table 'untitled' has no columns."));
    QCOMPARE(int(window.getAllTableViews().size()), tablesBefore);
    window.setActiveTable(f.data);
    tablesBefore = int(window.getAllTableViews().size());
    Q_EMIT f.editor->exportRequested();
    QTRY_COMPARE(int(window.getAllTableViews().size()), tablesBefore + 1);
}

void TestSqlQueryRun::queryWithoutEndIsCancelledFromItsDialog_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("rows without end")
        << QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                          "SELECT x FROM c");
    // No row reaches the window before these end.
    QTest::newRow("a count of three tables joined")
        << QStringLiteral("SELECT count(*) FROM numbers a, numbers b, numbers c");
    QTest::newRow("a join sorted")
        << QStringLiteral("SELECT a.n FROM numbers a, numbers b, numbers c ORDER BY a.n - b.n");
}

// The query runs behind the progress dialog while the window goes on answering; its Cancel
// ends the wait soon, with no table and no error, whether rows come out or sqlite is still
// looking for the first one.
void TestSqlQueryRun::queryWithoutEndIsCancelledFromItsDialog()
{
    QFETCH(QString, query);
    TwoTables f;
    QVERIFY(f.open());
    MainWindow &window = f.harness.window();
    QByteArray numbers = "n\n";
    for (int n = 1; n <= 2000; ++n)
        numbers += QByteArray::number(n) + '\n';
    QVERIFY(openTableBytes(window, f.dir, QStringLiteral("numbers.csv"), numbers));
    window.setActiveTable(f.data);
    const int tablesBefore = int(window.getAllTableViews().size());
    f.editor->codeEditor()->setPlainText(query);
    bool dialogSeen = false;
    bool tableShut = false;
    int ticks = 0;
    // Fires inside the wait: the event loop runs while the query does.
    QTimer tick;
    tick.setInterval(10);
    connect(&tick, &QTimer::timeout, &window, [&] {
        if (++ticks != 10)
            return;
        auto *dialog = window.findChild<ProgressDialog *>();
        dialogSeen = dialog && dialog->cancelButton() && dialog->cancelButton()->isEnabled();
        tableShut = f.data->tableModel()->tableData.jobGate().isActive();
        if (dialog)
            dialog->cancelButton()->click();
    });
    tick.start();
    Q_EMIT f.editor->exportRequested();
    tick.stop();
    QVERIFY(dialogSeen);
    QVERIFY(tableShut);
    QVERIFY(!f.data->tableModel()->tableData.jobGate().isActive());
    QCOMPARE(f.editor->statusMessageBar()->text(), QString());
    QCOMPARE(int(window.getAllTableViews().size()), tablesBefore);
    QCOMPARE(window.activeTable(), f.data);
}

void TestSqlQueryRun::resultReachesEveryPane_data()
{
    QTest::addColumn<int>("slice");
    QTest::addColumn<bool>("sliced");
    QTest::newRow("fits one slice") << TableModel::defaultDisplayGrowthSlice << false;
    QTest::newRow("in slices") << 97 << true;
}

// A big result reaches its tab's grid and frozen panes a slice at a time, with the event loop
// turning in between and the new table's gate shut; a small one arrives in one step.
void TestSqlQueryRun::resultReachesEveryPane()
{
    QFETCH(int, slice);
    QFETCH(bool, sliced);
    TwoTables f;
    QVERIFY(f.open());
    MainWindow &window = f.harness.window();
    QByteArray numbers = "n,half\n";
    // More rows than a new table shows before it has any.
    const int rows = 1000;
    for (int n = 1; n <= rows; ++n)
        numbers += QByteArray::number(n) + ',' + QByteArray::number(n / 2) + '\n';
    TableView *source = openTableBytes(window, f.dir, QStringLiteral("numbers.csv"), numbers);
    QVERIFY(source);
    window.setActiveTable(source);
    TableModel::setDisplayGrowthSlice(slice);
    const struct SliceReset
    {
        ~SliceReset() { TableModel::setDisplayGrowthSlice(TableModel::defaultDisplayGrowthSlice); }
    } reset;
    const std::vector<TableView *> before = window.getAllTableViews();
    const auto views = [](TableView *table) {
        return std::vector<QTableView *> { table, table->topFrozenPane(), table->leftFrozenPane(),
                                           table->cornerFrozenPane() };
    };
    const auto inStep = [&](TableView *table) {
        const int rows = table->tableModel()->rowCount();
        for (QTableView *view : views(table)) {
            if (!view || view->model() != table->model() || view->verticalHeader()->count() != rows)
                return false;
        }
        return true;
    };
    // Fires in the turns of the loop between slices, once the result has its tab.
    QList<int> partialRows;
    bool gateShut = true;
    bool panesInStep = true;
    bool shownMeanwhile = true;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, &window, [&] {
        for (TableView *table : window.getAllTableViews()) {
            if (std::find(before.begin(), before.end(), table) != before.end())
                continue;
            partialRows << table->tableModel()->rowCount();
            gateShut = gateShut && table->tableModel()->tableData.jobGate().isActive();
            panesInStep = panesInStep && inStep(table);
            shownMeanwhile = shownMeanwhile && window.activeTable() == table;
        }
    });
    watch.start();
    f.editor->codeEditor()->setPlainText(QStringLiteral("SELECT * FROM csv"));
    Q_EMIT f.editor->exportRequested();
    watch.stop();

    TableView *result = window.activeTable();
    QVERIFY(result && result != source);
    TableModel *model = result->tableModel();
    QCOMPARE(tableText(result), tableText(source));
    QVERIFY(model->rowCount() > rows);
    QVERIFY(inStep(result));
    QVERIFY(!model->tableData.jobGate().isActive());
    QCOMPARE(!partialRows.isEmpty(), sliced);
    QVERIFY(gateShut);
    QVERIFY(panesInStep);
    // The tab is switched to before its rows arrive, while it is small to lay out and paint.
    QVERIFY(shownMeanwhile);
    for (int partial : partialRows)
        QVERIFY(partial < model->rowCount());
}

QTEST_MAIN(TestSqlQueryRun)
#include "tst_sql_queryrun.moc"
