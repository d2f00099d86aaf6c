// The query editor's completion words over the open tables and its popup as keys arrive.

#include "sql/querytables.h"
#include "sql/sqlquerycompletionwords.h"
#include "sql/sqlqueryeditorwidget.h"
#include "sql/sqlqueryexecutor.h"
#include "texteditor/codeeditor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStringListModel>
#include <QtTest>

#include <memory>

// Qt Test calls init before and cleanup after each test, and again for each data row, so typed
// text never carries over from one row of popup to the next.
class TestSqlQueryCompletion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void words();
    void keywordsComeFirst();
    void popup_data();
    void popup();
    void controlSpaceOpensAtOnce();
    void qualifiedColumnsAfterTheTableName();

private:
    QStringList completerWords() const;
    // Declared before editor, so that members destroyed in reverse order also drop the editor
    // first, as cleanup does by hand.
    std::unique_ptr<QueryTables> open;
    std::unique_ptr<SqlQueryEditorWidget> editor;
};

void TestSqlQueryCompletion::init()
{
    open = std::make_unique<QueryTables>();
    QVERIFY(open->isValid());
    TableView *people = open->load(QStringLiteral("people.csv"), "id,Count,Order,city\n1,2,3,4\n");
    QVERIFY(people);
    QVERIFY(open->load(QStringLiteral("orders.csv"), "id,item\n1,2\n"));
    editor = std::make_unique<SqlQueryEditorWidget>(Settings(), std::vector<SqlQueryTable>(),
                                                    nullptr, nullptr, false);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // people is passed as the active table, so the alias csv stands for it and the words csv.id
    // and people.id name the same column.
    editor->setTables(SqlQueryExecutor::collectTables(open->views(), people));
    editor->codeEditor()->setFocus();
}

void TestSqlQueryCompletion::cleanup()
{
    editor.reset();
    open.reset();
}

QStringList TestSqlQueryCompletion::completerWords() const
{
    // The cast gives null when the completer holds another kind of model; the empty list then
    // makes the comparisons fail instead of crashing the test.
    auto *model = qobject_cast<QStringListModel *>(editor->codeEditor()->completer()->model());
    return model ? model->stringList() : QStringList();
}

void TestSqlQueryCompletion::words()
{
    const QStringList words = completerWords();
    QCOMPARE(words, autocompletionWords(editor->queryTables()));
    // Both tables have an id column, yet the bare word is offered once; the qualified words below
    // keep the two apart.
    QCOMPARE(words.count(QStringLiteral("id")), 1);
    QVERIFY(words.contains(QStringLiteral("people.id")));
    QVERIFY(words.contains(QStringLiteral("orders.id")));
    QVERIFY(words.contains(QStringLiteral("csv.id")));
    // "Count" is no SQLite keyword, so it stays bare and the keyword COUNT keeps its place.
    QVERIFY(words.contains(QStringLiteral("COUNT")));
    // contains compares with case here, so COUNT being present does not hide a stray Count.
    QVERIFY(!words.contains(QStringLiteral("Count")));
    QVERIFY(words.contains(QStringLiteral("people.Count")));
    // "Order" is one, so it is offered quoted beside the keyword.
    QVERIFY(words.contains(QStringLiteral("ORDER")));
    QVERIFY(words.contains(QStringLiteral("\"Order\"")));
    QVERIFY(words.contains(QStringLiteral("people.\"Order\"")));
    QVERIFY(words.contains(QStringLiteral("csv")));
    // The order ignores case, so keywords in capitals and column names in small letters stand
    // mixed in one list.
    QStringList sorted = words;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(words, sorted);
    QCOMPARE(editor->codeEditor()->completer()->popup()->objectName(),
             QStringLiteral("codeEditorAutocompletePopup"));
}

void TestSqlQueryCompletion::keywordsComeFirst()
{
    QStringList words;
    QSet<QString> seen;
    // The first word is trimmed to Select and kept as written. SELECT then matches it without
    // regard to case and is dropped, and the blank word adds nothing, so one word remains.
    appendUniqueWord(words, seen, QStringLiteral(" Select "));
    appendUniqueWord(words, seen, QStringLiteral("SELECT"));
    appendUniqueWord(words, seen, QStringLiteral("  "));
    QCOMPARE(words, QStringList { "Select" });
    QCOMPARE(sqlQueryCompletionKeywords().size(), 44);
    // Without tables the list is the 44 keywords alone; not even csv is offered.
    QVERIFY(autocompletionWords({}).size() == 44);
}

void TestSqlQueryCompletion::popup_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("visible");
    // Read only in rows where the popup is expected, so it stays empty in the first one.
    QTest::addColumn<QString>("first");
    QTest::newRow("one letter opens nothing") << "s" << false << "";
    QTest::newRow("two letters of a keyword") << "se" << true << "SELECT";
    QTest::newRow("a column") << "ci" << true << "city";
}

void TestSqlQueryCompletion::popup()
{
    QFETCH(QString, keys);
    QFETCH(bool, visible);
    QFETCH(QString, first);
    // Each letter goes in as its own key press and release, so the popup sees the word grow as it
    // does under a user's hands.
    QTest::keyClicks(editor->codeEditor(), keys);
    QCompleter *completer = editor->codeEditor()->completer();
    QCOMPARE(completer->popup()->isVisible(), visible);
    if (visible)
        QCOMPARE(completer->currentCompletion(), first);
}

void TestSqlQueryCompletion::controlSpaceOpensAtOnce()
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" "));
    // sendEvent delivers the key before it returns, so the popup can be checked at once. The text
    // is still empty here: the shortcut needs no letters first.
    QApplication::sendEvent(editor->codeEditor(), &press);
    QVERIFY(editor->codeEditor()->completer()->popup()->isVisible());
}

void TestSqlQueryCompletion::qualifiedColumnsAfterTheTableName()
{
    QTest::keyClicks(editor->codeEditor(), QStringLiteral("orders."));
    QCompleter *completer = editor->codeEditor()->completer();
    QVERIFY(completer->popup()->isVisible());
    QStringList offered;
    // setCurrentRow returns false past the last completion, which ends the loop: rows 0 and 1 are
    // read and row 2 stops it.
    for (int row = 0; completer->setCurrentRow(row); ++row)
        offered << completer->currentCompletion();
    // The whole list is compared, so people.id or a bare id slipping in after the point would
    // fail.
    QCOMPARE(offered, (QStringList { "orders.id", "orders.item" }));
}

QTEST_MAIN(TestSqlQueryCompletion)
#include "tst_sql_querycompletion.moc"
