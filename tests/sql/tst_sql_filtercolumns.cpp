// The SQL filter editor's columns list, its insertion at every cursor, the completer over the
// filter words and the prefix label's indent.
#include "support/tabledatafixture.h"

#include "sql/filters/sqlfilterwords.h"
#include "sql/sqlfiltereditorwidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/codeeditor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTextBlock>
#include <QtTest>

#include <climits>
#include <memory>

// Each test gets a new folder and a new editor from init(). A model held by a unique_ptr inside a
// test dies at the end of that test, before cleanup() destroys the editor, so the editor must cope
// with losing its active model.
class TestSqlFilterColumnsList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void columnNames_data();
    void columnNames();
    void doubleClickInsertsAtEveryCursor_data();
    void doubleClickInsertsAtEveryCursor();
    void completionNeedsTwoCharacters_data();
    void completionNeedsTwoCharacters();
    void prefixIndentFollowsTheGutter();
    void activeModelReplacesNamesAndWords();
    void columnsFollowTheTable_data();
    void columnsFollowTheTable();

private:
    std::unique_ptr<TableModel> loadModel(const QByteArray &csv, int headerRows);
    QStringList listed() const;
    QStringList completionWordsOfEditor() const;

    std::unique_ptr<TableDataFixture> files;
    std::unique_ptr<SqlFilterEditorWidget> editor;
};

void TestSqlFilterColumnsList::init()
{
    files = std::make_unique<TableDataFixture>();
    QVERIFY(files->isValid());
    editor = std::make_unique<SqlFilterEditorWidget>(Settings(), nullptr, nullptr);
    QVERIFY(editor->columnListWidget());
}

void TestSqlFilterColumnsList::cleanup()
{
    // The editor goes before the folder that holds the files its models were loaded from.
    editor.reset();
    files.reset();
}

std::unique_ptr<TableModel> TestSqlFilterColumnsList::loadModel(const QByteArray &csv,
                                                                int headerRows)
{
    // Counts over the whole run, so two models loaded in one test, such as people and orders
    // below, never share a file.
    static int counter = 0;
    const QString path = files->write(QStringLiteral("t%1.csv").arg(++counter), csv);
    auto model = std::make_unique<TableModel>(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    // Set after the load, when the rows are there; with 0 the first line of the file is data and
    // the columns get generated names.
    model->setNumHeaderRows(headerRows);
    return model;
}

QStringList TestSqlFilterColumnsList::listed() const
{
    QStringList names;
    QListWidget *list = editor->columnListWidget();
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

QStringList TestSqlFilterColumnsList::completionWordsOfEditor() const
{
    QStringList words;
    // Looked up on every call because a change of the active model replaces the completer, which
    // makes a kept pointer go stale.
    QCompleter *completer = editor->codeEditor()->completer();
    if (!completer)
        return words;
    // This is the whole word list; completionModel() would give just the words matching the
    // current prefix.
    QAbstractItemModel *model = completer->model();
    for (int row = 0; row < model->rowCount(); ++row)
        words << model->index(row, 0).data().toString();
    return words;
}

void TestSqlFilterColumnsList::columnsFollowTheTable_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("shown");
    // The names expected at the end, after the change and, for a hidden editor, after it is shown.
    QTest::addColumn<QStringList>("names");
    QTest::newRow("load finishes") << "load" << true << QStringList({ "id", "amount" });
    QTest::newRow("header cell renamed") << "rename" << true << QStringList({ "id", "total" });
    QTest::newRow("header row count changed")
        << "no header" << true << QStringList({ "Column 1", "Column 2" });
    // A hidden editor leaves the names until it is shown, then takes them.
    QTest::newRow("load finishes while hidden") << "load" << false << QStringList({ "id", "amount" });
    QTest::newRow("header cell renamed while hidden")
        << "rename" << false << QStringList({ "id", "total" });
}

void TestSqlFilterColumnsList::columnsFollowTheTable()
{
    QFETCH(QString, change);
    QFETCH(bool, shown);
    QFETCH(QStringList, names);
    if (shown) {
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    }
    // The same file serves every row: the columns id and amount, and one data row.
    const QString path = files->write(QStringLiteral("follow.csv"), "id,amount\n1,2\n");
    TableView view;
    auto *model = new TableModel(true);
    model->colNumberOffset = 1;
    view.setModel(model);
    const auto load = [&] {
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        view.setNumberOfHeaderRows(1, true);
    };
    // For "load" the still empty model is made active first, so the names can only come from the
    // editor noticing the load. The other changes begin with the names already listed, so the
    // final list shows that the editor noticed the change itself.
    if (change == QLatin1String("load")) {
        editor->setActiveModel(model);
        QVERIFY(listed().isEmpty());
        load();
    } else {
        load();
        editor->setActiveModel(model);
        QCOMPARE(listed(), QStringList({ "id", "amount" }));
        // Row 0 of the model is the header row, so this edit turns the header "amount" into
        // "total".
        if (change == QLatin1String("rename"))
            QVERIFY(model->setData(model->index(0, 1), QStringLiteral("total"), Qt::EditRole));
        else
            view.setNumberOfHeaderRows(0, true);
    }
    // Events are processed first so that any waiting update has had its chance to run. The list
    // must still hold the old names, empty for "load" and id, amount for "rename", which shows
    // that a hidden editor puts the update off.
    if (!shown) {
        QCoreApplication::processEvents();
        QVERIFY(listed() != names);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    }
    // The update may arrive through the event loop, so both checks are repeated until they hold or
    // time out.
    QTRY_COMPARE(listed(), names);
    // The word list holds names in their quoted form: after the header row is dropped the last
    // name, Column 2, is looked up with quotes around it.
    QTRY_VERIFY(completionWordsOfEditor().contains(quoteSqlFilterIdentifier(names.last())));
}

void TestSqlFilterColumnsList::columnNames_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<bool>("hideSecond");
    QTest::addColumn<QStringList>("names");
    // The spaces around First Name are trimmed, and the third header, a lone space, counts as
    // blank and becomes Column 3.
    QTest::newRow("trimmed header, blank cell generated")
        << QByteArray(" First Name ,Total, ,x\n1,2,3,4\n") << 1 << false
        << QStringList({ "First Name", "Total", "Column 3", "x" });
    QTest::newRow("no header row") << QByteArray("a,b,c\n") << 0 << false
                                   << QStringList({ "Column 1", "Column 2", "Column 3" });
    // Hiding a column changes the view of the table, not which names are offered for a condition.
    QTest::newRow("hidden column listed")
        << QByteArray("a,b,c\n1,2,3\n") << 1 << true << QStringList({ "a", "b", "c" });
}

void TestSqlFilterColumnsList::columnNames()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, headerRows);
    QFETCH(bool, hideSecond);
    QFETCH(QStringList, names);
    std::unique_ptr<TableModel> model = loadModel(csv, headerRows);
    // Watches the model from here on, including the hiding of a column, and fails the test if the
    // model breaks the rules of QAbstractItemModel. It is declared after the model and so is
    // destroyed before it.
    QAbstractItemModelTester tester(model.get());
    model->colNumberOffset = 1;
    // Column indexes start at 0, so this hides b.
    if (hideSecond)
        model->hideCols({ 1 });
    QCOMPARE(sqlFilterColumnNames(model.get()), names);
    editor->setActiveModel(model.get());
    QCOMPARE(listed(), names);
    // A double click has to insert the name, so it must not open the item for editing.
    QVERIFY(!(editor->columnListWidget()->item(0)->flags() & Qt::ItemIsEditable));
    QCOMPARE(sqlFilterColumnNames(static_cast<TableModel *>(nullptr)), QStringList());
}

void TestSqlFilterColumnsList::doubleClickInsertsAtEveryCursor_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("name with a space quoted") << 0 << "\"First Name\"";
    QTest::newRow("plain name bare") << 1 << "Total";
}

void TestSqlFilterColumnsList::doubleClickInsertsAtEveryCursor()
{
    QFETCH(int, column);
    QFETCH(QString, inserted);
    std::unique_ptr<TableModel> model = loadModel("First Name,Total\nAda,3\n", 1);
    editor->setActiveModel(model.get());
    CodeEditor *code = editor->codeEditor();
    code->setMultiCursorEnabled(true);
    code->setPlainText(QStringLiteral("a = \nxyz = 1\nb = "));
    QTextDocument *document = code->document();
    QList<QTextCursor> cursors;
    // Places cursors at the ends of the first and third lines; the middle line gets its own below.
    for (const int line : { 0, 2 }) {
        QTextCursor cursor(document->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursors << cursor;
    }
    // The middle cursor selects "xyz", which the name replaces.
    QTextCursor selecting(document->findBlockByNumber(1));
    selecting.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 3);
    QCOMPARE(selecting.selectedText(), QStringLiteral("xyz"));
    // Put between the other two to keep the cursors in document order.
    cursors.insert(1, selecting);
    code->setCursors(cursors);
    QCOMPARE(code->allCursors().size(), 3);

    QListWidget *list = editor->columnListWidget();
    // The signal stands in for a real double click, so the editor need not be shown.
    Q_EMIT list->itemDoubleClicked(list->item(column));
    // arg() fills every %1, so this is the inserted name in all three places.
    QCOMPARE(code->toPlainText(), QStringLiteral("a = %1\n%1 = 1\nb = %1").arg(inserted));
    QList<int> positions;
    for (const QTextCursor &cursor : code->allCursors()) {
        QVERIFY(!cursor.hasSelection());
        positions << cursor.position();
    }
    std::sort(positions.begin(), positions.end());
    const int n = int(inserted.size());
    // With n as the length of the name, the first cursor ends after "a = " and the name, at 4 + n.
    // The line break and the second name bring the next to 5 + 2n. Then " = 1", a line break and
    // "b = " add 9, and the third name gives 14 + 3n. For Total, n is 5 and the positions are 9,
    // 15 and 29.
    QCOMPARE(positions, QList<int>({ 4 + n, 5 + 2 * n, 14 + 3 * n }));

    // A single undo takes back all three insertions and restores "xyz", so they must form one
    // edit.
    code->undo();
    QCOMPARE(code->toPlainText(), QStringLiteral("a = \nxyz = 1\nb = "));
}

void TestSqlFilterColumnsList::completionNeedsTwoCharacters_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("first");
    QTest::newRow("one letter") << "c" << false << "";
    QTest::newRow("two letters") << "ci" << true << "city";
    // The opening quote counts as part of the typed prefix; without it, "fi" would not match a
    // word that begins with a quote.
    QTest::newRow("quoted prefix") << "\"fi" << true << "\"First Name\"";
}

void TestSqlFilterColumnsList::completionNeedsTwoCharacters()
{
    QFETCH(QString, keys);
    QFETCH(bool, visible);
    QFETCH(QString, first);
    std::unique_ptr<TableModel> model = loadModel("First Name,city,age\nAda,Lyon,3\n", 1);
    editor->setActiveModel(model.get());
    editor->resize(640, 400);
    editor->show();
    // Waits for an active window, not merely a visible one, because keyboard focus depends on it.
    QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    CodeEditor *code = editor->codeEditor();
    code->setFocus();
    QTRY_VERIFY(code->hasFocus());
    QCompleter *completer = code->completer();
    QVERIFY(completer);
    QCOMPARE(completer->popup()->objectName(), QStringLiteral("codeEditorAutocompletePopup"));
    QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
    QCOMPARE(completer->filterMode(), Qt::MatchStartsWith);
    // This setting is a promise about the model's order, which sqlFilterCompletionWords() keeps by
    // sorting without regard to case.
    QCOMPARE(completer->modelSorting(), QCompleter::CaseInsensitivelySortedModel);
    QVERIFY(!completer->wrapAround());

    QTest::keyClicks(code, keys);
    if (!visible) {
        QVERIFY(!completer->popup()->isVisible());
        return;
    }
    QTRY_VERIFY(completer->popup()->isVisible());
    // completionModel() is already narrowed to the typed prefix, so its row 0 is the first
    // suggestion in the popup.
    QCOMPARE(completer->completionModel()->index(0, 0).data().toString(), first);
}

void TestSqlFilterColumnsList::prefixIndentFollowsTheGutter()
{
    CodeEditor *code = editor->codeEditor();
    QLabel *label = editor->prefixTextLabel();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("SELECT * FROM csv WHERE"));
    code->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
    const int nine = QFontMetrics(code->font()).horizontalAdvance(QLatin1Char('9'));
    // Nine lines need a single digit in the line numbers, so the indent is one digit's width plus
    // 13. If a digit is 8 pixels wide, that is 21, and 29 with two digits.
    QCOMPARE(prefixIndent(code), nine + 13);
    QCOMPARE(label->contentsMargins().left(), nine + 13);
    QTextCursor end(code->document());
    end.movePosition(QTextCursor::End);
    // Goes through the document and not the editor's own methods: the label has to follow the
    // tenth line without being told.
    end.insertText(QStringLiteral("\n10"));
    QCOMPARE(label->contentsMargins().left(), 2 * nine + 13);
    QCOMPARE(prefixIndent(nullptr), 0);
}

void TestSqlFilterColumnsList::activeModelReplacesNamesAndWords()
{
    std::unique_ptr<TableModel> people = loadModel("name,city\nAda,Lyon\n", 1);
    std::unique_ptr<TableModel> orders = loadModel("Order Total,item\n5,pen\n", 1);
    editor->setActiveModel(people.get());
    // A QPointer turns null when its object is deleted, which lets the test see when the old
    // completer has gone.
    QPointer<QCompleter> old = editor->codeEditor()->completer();
    QVERIFY(completionWordsOfEditor().contains(QStringLiteral("city")));

    editor->setActiveModel(orders.get());
    QCOMPARE(listed(), QStringList({ "Order Total", "item" }));
    const QStringList words = completionWordsOfEditor();
    QVERIFY(words.contains(QStringLiteral("\"Order Total\"")));
    QVERIFY(!words.contains(QStringLiteral("city")));
    // The words come with a new completer; the old one is not refilled.
    QVERIFY(editor->codeEditor()->completer() != old);
    // The old completer goes once control is back in the event loop.
    QTRY_VERIFY(old.isNull());

    editor->setActiveModel(nullptr);
    QCOMPARE(listed(), QStringList());
    // With no model just the keywords and functions remain, the same 26 as in
    // tst_sql_completionwords.cpp.
    QCOMPARE(completionWordsOfEditor().size(), 26);
}

QTEST_MAIN(TestSqlFilterColumnsList)
#include "tst_sql_filtercolumns.moc"
