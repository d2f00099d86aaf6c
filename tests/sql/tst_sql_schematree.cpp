// The query editor's tree of the open tables: the alias entry, the texts a double-click puts
// into the query (quoted where SQLite would read them otherwise), the menu of a closed table
// and the expansion kept across refreshes.

#include "sql/querytables.h"
#include "sql/sqlqueryeditorwidget.h"
#include "sql/sqlqueryexecutor.h"
#include "sql/sqlqueryschematree.h"
#include "sql/sqlquerytreeitem.h"
#include "support/fixtures.h"
#include "texteditor/codeeditor.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Reads the first column of the direct children only, in tree order, which lets a whole list of
// columns be compared at once.
QStringList childTexts(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

QString insertTextOf(const QTreeWidgetItem *item)
{
    // The cast gives null for a null item or one of another type, and the empty result then fails
    // the comparison instead of crashing the test.
    const auto *schemaItem = dynamic_cast<const SqlQueryTreeItem *>(item);
    return schemaItem ? schemaItem->insertText : QString();
}

} // namespace

// Every test starts with two open tables, people active and orders beside it. The tree then has
// three top-level entries, and the tests address them by position: 0 is the alias csv, 1 is people
// and 2 is orders.
class TestSqlSchemaTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aliasComesFirstWithTheSameColumns();
    void insertTexts_data();
    void insertTexts();
    void quoteIdentifierIfNeeded_data();
    void quoteIdentifierIfNeeded();
    void doubleClickInsertsAtEveryCursor();
    void closedTableHasNoColumnsAndNoFileActions();
    void expansionIsKept();
    void columnsShowTheirTypes();

private:
    void refresh();
    std::unique_ptr<QueryTables> open;
    std::unique_ptr<SqlQueryEditorWidget> editor;
    // Plain pointers to views obtained from the open tables. They are usable only while those
    // exist, and init() sets both anew for each test.
    TableView *people = nullptr;
    TableView *orders = nullptr;
};

void TestSqlSchemaTree::init()
{
    open = std::make_unique<QueryTables>();
    QVERIFY(open->isValid());
    // The headers are chosen for the quoting cases: a blank, a leading digit, two words with a
    // meaning in SQL, and a name containing a double quote, which CSV writes as "a""b". The
    // customer column also occurs in the orders file.
    people = open->load(QStringLiteral("people.csv"),
                        "id,customer,first name,2nd,null,\"a\"\"b\",current_date\n1,2,3,4,5,6,7\n");
    QFile fixture(fixturePath("/app/orders.csv"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // The insert tests count on this file's first three columns being order, customer and item.
    orders = open->load(QStringLiteral("orders.csv"), fixture.readAll());
    QVERIFY(people && orders);
    editor = std::make_unique<SqlQueryEditorWidget>(Settings(), std::vector<SqlQueryTable>(),
                                                    nullptr, nullptr, false);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    refresh();
}

// One column per case: 1 and 20 make INTEGER, 2.5 with 3 makes REAL, and 007 with 12 stays TEXT,
// since as a number 007 would lose its zeros. The note column holds x and an empty value and is
// TEXT.
void TestSqlSchemaTree::columnsShowTheirTypes()
{
    TableView *typed
        = open->load(QStringLiteral("typed.csv"), "n,price,code,note\n1,2.5,007,x\n20,3,12,\n");
    QVERIFY(typed);
    // Passing the new table as the active one puts its columns under the alias, at position 0.
    editor->setTables(SqlQueryExecutor::collectTables(open->views(), typed));
    QTreeWidget *tree = editor->schemaTreeWidget();
    QCOMPARE(childTexts(tree->topLevelItem(0)),
             QStringList({ "n (INTEGER)", "price (REAL)", "code (TEXT)", "note (TEXT)" }));
    // The inserted name is the column's, without its type.
    QVERIFY(insertTextOf(tree->topLevelItem(0)->child(1)).endsWith(QStringLiteral("price")));
}

void TestSqlSchemaTree::cleanup()
{
    // The editor was given tables collected from the open views, so it is destroyed before them.
    editor.reset();
    open.reset();
}

void TestSqlSchemaTree::refresh()
{
    // The second argument names the active table, which is the one the alias csv stands for.
    editor->setTables(SqlQueryExecutor::collectTables(open->views(), people));
}

void TestSqlSchemaTree::aliasComesFirstWithTheSameColumns()
{
    QTreeWidget *tree = editor->schemaTreeWidget();
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("csv (people.csv)"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("people (people.csv)"));
    QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("orders (orders.csv)"));
    QCOMPARE(childTexts(tree->topLevelItem(0)), childTexts(tree->topLevelItem(1)));
    // Each column shows the type a query declares it with.
    QCOMPARE(childTexts(tree->topLevelItem(0)).first(), QStringLiteral("id (INTEGER)"));
    // people.csv was loaded first, so the front view is the one behind the alias, whose tooltip is
    // its file path.
    QCOMPARE(tree->topLevelItem(0)->toolTip(0), open->views().front()->tableModel()->filePath());
    QCOMPARE(tree->iconSize(), QSize(16, 16));
    QVERIFY(!tree->topLevelItem(0)->icon(0).isNull());
}

// A column of -1 means the table entry itself. The name customer occurs in both files and is
// therefore prefixed with its table, while id occurs only in people and stays bare; that it is
// listed under both the alias and people does not make it ambiguous.
void TestSqlSchemaTree::insertTexts_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("table of the alias") << 0 << -1 << "csv";
    QTest::newRow("column only in the active table") << 0 << 0 << "id";
    QTest::newRow("column of two tables under the alias") << 0 << 1 << "csv.customer";
    QTest::newRow("column of two tables under its table") << 2 << 1 << "orders.customer";
    QTest::newRow("name with a blank") << 1 << 2 << "\"first name\"";
    QTest::newRow("leading digit") << 1 << 3 << "\"2nd\"";
    QTest::newRow("a column named null") << 1 << 4 << "\"null\"";
    QTest::newRow("double quote doubled") << 1 << 5 << "\"a\"\"b\"";
    QTest::newRow("a column named current_date") << 1 << 6 << "\"current_date\"";
    QTest::newRow("the orders column order") << 2 << 0 << "\"order\"";
    QTest::newRow("a column that is no keyword") << 2 << 2 << "item";
}

void TestSqlSchemaTree::insertTexts()
{
    QFETCH(int, table);
    QFETCH(int, column);
    QFETCH(QString, inserted);
    const QTreeWidgetItem *item = editor->schemaTreeWidget()->topLevelItem(table);
    if (column >= 0)
        item = item->child(column);
    QCOMPARE(insertTextOf(item), inserted);
}

// Keywords are matched without regard to case, but the quoted name keeps its spelling. Unquoted,
// CURRENT_TIME would be read as the current time and not as a column. A function name such as
// count is valid as a plain column name, so it stays unquoted.
void TestSqlSchemaTree::quoteIdentifierIfNeeded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "city"
                           << "city";
    QTest::newRow("underscore first") << "_x1"
                                      << "_x1";
    QTest::newRow("letters of other scripts")
        << QStringLiteral("Straße") << QStringLiteral("Straße");
    QTest::newRow("empty") << ""
                           << "\"\"";
    QTest::newRow("keyword in any case") << "Select"
                                         << "\"Select\"";
    QTest::newRow("group") << "group"
                           << "\"group\"";
    QTest::newRow("current_time") << "CURRENT_TIME"
                                  << "\"CURRENT_TIME\"";
    QTest::newRow("function names are no keywords") << "count"
                                                    << "count";
}

void TestSqlSchemaTree::quoteIdentifierIfNeeded()
{
    QFETCH(QString, name);
    QFETCH(QString, quoted);
    QCOMPARE(SqlQuerySchemaTree::quoteIdentifierIfNeeded(name), quoted);
}

void TestSqlSchemaTree::doubleClickInsertsAtEveryCursor()
{
    editor->codeEditor()->setPlainText(QStringLiteral("SELECT  FROM t"));
    QTextCursor cursor = editor->codeEditor()->textCursor();
    // Position 7 lies between the two blanks after SELECT, so the inserted name gets one blank on
    // either side.
    cursor.setPosition(7);
    editor->codeEditor()->setTextCursor(cursor);
    QTreeWidget *tree = editor->schemaTreeWidget();
    QTreeWidgetItem *table = tree->topLevelItem(2);
    QVERIFY(table->isExpanded());
    // The signal is emitted directly, so the tree's own mouse handling does not run. That is why
    // the expand-on-double-click property is checked separately below.
    Q_EMIT tree->itemDoubleClicked(table->child(0), 0);
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT \"order\" FROM t"));
    // A double-click on a table inserts its name and leaves it expanded.
    QVERIFY(!tree->expandsOnDoubleClick());
    Q_EMIT tree->itemDoubleClicked(table, 0);
    QVERIFY(table->isExpanded());
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT \"order\"orders FROM t"));
    // One undo takes back "orders" but leaves "order" in its quotes, so each double-click is an
    // undo step of its own.
    editor->codeEditor()->document()->undo();
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT \"order\" FROM t"));
}

void TestSqlSchemaTree::closedTableHasNoColumnsAndNoFileActions()
{
    // Collected while the views are still open and handed over after they are gone. The entries
    // must still be listed by name, but without columns, as there is no table left to read them
    // from.
    const std::vector<SqlQueryTable> tables
        = SqlQueryExecutor::collectTables(open->views(), people);
    open.reset();
    editor->setTables(tables);
    QTreeWidget *tree = editor->schemaTreeWidget();
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(tree->topLevelItem(2)->childCount(), 0);

    QStringList enabled;
    // Scheduled before the menu is requested, because the request returns only after the menu has
    // closed. The callback notes each action's text and state, then closes the menu.
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The enabled flag is formatted as a number, so an entry reads "Open file=0" when it is
        // disabled.
        for (QAction *action : menu->actions())
            enabled << QStringLiteral("%1=%2").arg(action->text()).arg(action->isEnabled());
        menu->close();
    });
    // The item rectangle is in viewport coordinates, the same ones the context menu signal of a
    // scroll area carries.
    const QRect rect = tree->visualItemRect(tree->topLevelItem(2));
    Q_EMIT tree->customContextMenuRequested(rect.center());
    QCOMPARE(enabled, (QStringList { "Insert into query=1", "Open file=0", "Close file=0" }));
}

void TestSqlSchemaTree::expansionIsKept()
{
    QTreeWidget *tree = editor->schemaTreeWidget();
    // Only people is collapsed, so the refresh has to match the state to each table instead of
    // applying one state to the whole tree.
    tree->topLevelItem(1)->setExpanded(false);
    refresh();
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    QVERIFY(!tree->topLevelItem(1)->isExpanded());
    QVERIFY(tree->topLevelItem(2)->isExpanded());
    // With every table collapsed, a refresh brings them all back expanded.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setExpanded(false);
    refresh();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        QVERIFY(tree->topLevelItem(i)->isExpanded());
}

QTEST_MAIN(TestSqlSchemaTree)
#include "tst_sql_schematree.moc"
