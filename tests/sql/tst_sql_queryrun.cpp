#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "panes/tabs/zelbrixtabbar.h"
#include "sql/sqlqueryeditorwidget.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/codeeditor.h"
#include "ui/closebutton.h"
#include "ui/progressdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTimer>
#include <QtTest>

using WindowHarness = WindowHarnessOf<MainWindow>;

// Two open tables whose names differ only in case, run from the query editor of the window.
class TestSqlQueryRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultOpensAsNewTable();
    void errorReachesTheEditor();
    void placeholderTableOfAnotherPane();
    void queryWithoutEndIsCancelledFromItsDialog();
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
    // The result was written without an undo step.
    QCOMPARE(undoCount(result), 0);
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

// The query runs behind the progress dialog while the window goes on answering; its Cancel
// ends the wait at once, with no table and no error.
void TestSqlQueryRun::queryWithoutEndIsCancelledFromItsDialog()
{
    TwoTables f;
    QVERIFY(f.open());
    MainWindow &window = f.harness.window();
    window.setActiveTable(f.data);
    const int tablesBefore = int(window.getAllTableViews().size());
    f.editor->codeEditor()->setPlainText(
        QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                       "SELECT x FROM c"));
    bool dialogSeen = false;
    bool tableShut = false;
    // Fires inside the wait: the event loop runs while the query does.
    QTimer::singleShot(50, &window, [&] {
        auto *dialog = window.findChild<ProgressDialog *>();
        dialogSeen = dialog && dialog->cancelButton() && dialog->cancelButton()->isEnabled();
        tableShut = f.data->tableModel()->tableData.jobGate().isActive();
        if (dialog)
            dialog->cancelButton()->click();
    });
    Q_EMIT f.editor->exportRequested();
    QVERIFY(dialogSeen);
    QVERIFY(tableShut);
    QVERIFY(!f.data->tableModel()->tableData.jobGate().isActive());
    QCOMPARE(f.editor->statusMessageBar()->text(), QString());
    QCOMPARE(int(window.getAllTableViews().size()), tablesBefore);
    QCOMPARE(window.activeTable(), f.data);
}

QTEST_MAIN(TestSqlQueryRun)
#include "tst_sql_queryrun.moc"
