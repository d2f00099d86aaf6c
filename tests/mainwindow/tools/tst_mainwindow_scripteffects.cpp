/*
 * Applies one script operation at a time, written as a JSON record, to a freshly opened ten by six
 * table and checks what comes back. applyScriptOperationEffect() answers with a string: empty
 * means the operation went through, anything else is the error text. The table-driven test also
 * compares the record of the pushed undo command, while the other tests look at the model, the
 * selection or the files on disk. QtTest runs init() and cleanup() around each data row, so no row
 * sees the edits or undo steps of another.
 */
#include "mainwindow/mainwindow.h"
#include "mainwindow/tools/mainwindow_scripteffects.h"
#include "settings/fileextensions.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/undo/tableundocommand.h"
#include "table/view/tableview.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Each cell's text names its own starting position: grid(2, 2) gives "r0c0,r0c1" and "r1c0,r1c1",
// each line ended by a newline. After rows are removed, the text still tells which ones are left.
QByteArray grid(int rows, int cols)
{
    QByteArray csv;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            csv += (col ? "," : "") + QByteArray("r") + QByteArray::number(row) + "c"
                + QByteArray::number(col);
        csv += '\n';
    }
    return csv;
}

// Text that does not parse, or whose top level is not an object, comes back as an empty object.
// effects() relies on this to reject a mistyped record before applying it.
QJsonObject object(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The keys of expected that record lacks or holds otherwise, as "key: had != wanted".
QStringList recordDifferences(const QJsonObject &record, const QJsonObject &expected)
{
    QStringList differences;
    // Walks expected alone, so extra keys in record are ignored and a test row need name just the
    // keys it cares about. A key missing from record reads as undefined, which differs from any
    // JSON value and is therefore reported.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // QJsonDocument takes an object or array at its top level, so each bare value is wrapped
        // in a one-element array to print it; a wrong count shows as "count: [1] != [2]".
        if (record.value(it.key()) != it.value())
            differences << QStringLiteral("%1: %2 != %3")
                               .arg(it.key(),
                                    QString::fromUtf8(
                                        QJsonDocument(QJsonArray { record.value(it.key()) })
                                            .toJson(QJsonDocument::Compact)),
                                    QString::fromUtf8(QJsonDocument(QJsonArray { it.value() })
                                                          .toJson(QJsonDocument::Compact)));
    }
    return differences;
}

} // namespace

// The effect of each script word on a table of ten rows and six columns.
class TestMainWindowScriptEffects : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void effects_data();
    void effects();
    void removeRowsTakesRawRows();
    void selectionWithoutScrolling();
    void applyFiltersGetsTheWholeRecord();
    void saveActiveTableAs();
    void fileWordFailures();

private:
    MainWindow &window() { return harness->window(); }
    // Optional so that init() can build a new window for each test and cleanup() can destroy it at
    // a chosen moment.
    std::optional<WindowHarnessOf<MainWindow>> harness;
    std::unique_ptr<QTemporaryDir> dir;
    // Never deleted here. It stays null until init() has opened the table, and cleanup() nulls it
    // again once the harness is gone.
    TableView *view = nullptr;
};

void TestMainWindowScriptEffects::init()
{
    harness.emplace();
    dir = std::make_unique<QTemporaryDir>();
    // A failed QVERIFY returns from init() at once, so the lines below can count on a ready
    // window.
    QVERIFY(harness->ready());
    view = openTableBytes(window(), *dir, QStringLiteral("table.csv"), grid(10, 6));
    QVERIFY(view);
    window().setActiveTable(view);
    // Leaves a selection on the table before each test, without an undo step: effects() expects
    // the history to hold nothing but the step of the operation under test.
    view->applyScriptSelection({ Range(1, 1, 1) }, false);
}

void TestMainWindowScriptEffects::cleanup()
{
    // The null check covers an init() that stopped before the table was open. The call has to come
    // before harness.reset(), while the view still exists.
    if (view)
        view->setSynced();
    // The window goes before the temporary directory, because the table it shows was opened from a
    // file in there.
    harness.reset();
    dir.reset();
    view = nullptr;
}

void TestMainWindowScriptEffects::effects_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("reply");
    // The keys the pushed command's operation record must hold; empty when nothing is pushed.
    QTest::addColumn<QString>("expected");
    const QString cellRange = QStringLiteral(R"({"type":"cell","row":2,"col":1})");
    // Puts the common cell range in front of the given members, so "op":"x" becomes
    // {"ranges":[{"type":"cell","row":2,"col":1}],"op":"x"}. The two-argument arg() fills both
    // places in one pass, so a percent sign followed by a digit inside rest would not be replaced.
    const auto withRange = [&cellRange](const QString &rest) {
        return QStringLiteral(R"({"ranges":[%1],%2})").arg(cellRange, rest);
    };

    // A count below 1 is raised to 1, as the row with -5 shows too. Without a "before" member the
    // rows go in before the range.
    QTest::newRow("insert_rows count 0") << withRange(R"("op":"insert_rows","count":0)") << ""
                                         << R"({"count":1,"before":true})";
    QTest::newRow("insert_rows count 1") << withRange(R"("op":"insert_rows","count":1)") << ""
                                         << R"({"count":1})";
    QTest::newRow("insert_rows count -5") << withRange(R"("op":"insert_rows","count":-5)") << ""
                                          << R"({"count":1})";
    QTest::newRow("insert_rows count 3 after")
        << withRange(R"("op":"insert_rows","count":3,"before":false)") << ""
        << R"({"op":"insert_rows","count":3,"before":false})";
    QTest::newRow("insert_cols") << withRange(R"("op":"insert_cols","count":2)") << ""
                                 << R"({"op":"insert_cols","count":2})";
    // An explicit list wins over the ranges: the range names row 2 alone, yet rows 2 and 5 are
    // recorded.
    QTest::newRow("remove_rows listed") << withRange(R"("op":"remove_rows","rows":[2,5])") << ""
                                        << R"({"op":"remove_rows","rows":[2,5]})";
    // The count runs from the start of each range. Both ranges start at row 4, so both give 4 and
    // 5, and the duplicates collapse into one pair.
    QTest::newRow("remove_rows count over two ranges")
        << R"({"op":"remove_rows","count":2,"ranges":[{"type":"cell","row":4,"col":0},{"type":"cell","row":4,"col":3}]})"
        << ""
        << R"({"op":"remove_rows","rows":[4,5]})";
    // Start 4 gives rows 4 and 5, start 5 gives 5 and 6; the union is 4, 5 and 6, one row more
    // than the count.
    QTest::newRow("remove_rows count over starts 4 and 5 removes three rows")
        << R"({"op":"remove_rows","count":2,"ranges":[{"type":"cell","row":4,"col":0},{"type":"cell","row":5,"col":3}]})"
        << ""
        << R"({"op":"remove_rows","rows":[4,5,6]})";
    // An empty list and a zero count are treated as if they were absent, not as a request to
    // remove nothing, so a command is still pushed.
    QTest::newRow("remove_rows empty list and count 0 takes the ranges")
        << withRange(R"("op":"remove_rows","rows":[],"count":0)") << ""
        << R"({"op":"remove_rows"})";
    // One negative entry spoils the whole list; row 1, valid by itself, is not removed either.
    QTest::newRow("remove_rows with a bad list")
        << withRange(R"("op":"remove_rows","rows":[1,-1])")
        << R"(Script operation "remove_rows" has an invalid "rows" payload.)"
        << "";
    QTest::newRow("remove_cols listed") << withRange(R"("op":"remove_cols","cols":[0,3])") << ""
                                        << R"({"op":"remove_cols","cols":[0,3]})";
    // The script says "rows" while the command records "data_rows". With nothing hidden beforehand
    // the numbers are the same in both.
    QTest::newRow("set_hidden_rows") << withRange(R"("op":"set_hidden_rows","rows":[1,3])") << ""
                                     << R"({"op":"set_hidden_rows","data_rows":[1,3]})";
    // Block ends given in reverse are put in ascending order, so [9,3] is recorded as [3,9].
    QTest::newRow("set_hidden_disabled_rows 9 to 3")
        << withRange(R"("op":"set_hidden_disabled_rows","blocks":[[9,3]])") << ""
        << R"({"op":"set_hidden_disabled_rows","user_blocks":[[3,9]]})";
    // An empty "type" yields to "sort_type", here descending, and the axis word "rows" is recorded
    // as "vertical".
    QTest::newRow("sort from sort_data with an empty type")
        << withRange(
               R"("op":"sort","sort_data":{"axis":"rows","type":"","sort_type":"descending","index":2})")
        << ""
        << R"({"op":"sort","sort_data":{"type":"descending","axis":"vertical","index":2}})";
    // With 3 in place of an object, the axis and sort type next to it in the record are used
    // instead of an error being returned.
    QTest::newRow("sort_data not an object falls back")
        << withRange(R"("op":"sort","sort_data":3,"axis":"rows","sort_type":"ascending")") << ""
        << R"({"op":"sort"})";
    // The reply names sort_data, whereas the next row, which has no such object, gets the plain
    // sort message. The text thus tells which of the two forms was refused.
    QTest::newRow("sort_data with a negative index")
        << withRange(R"("op":"sort","sort_data":{"axis":"row","type":"ascending","index":-1})")
        << "Invalid script sort_data payload."
        << "";
    QTest::newRow("sort without a known axis")
        << withRange(R"("op":"sort","axis":"diagonal","sort_type":"ascending")")
        << "Invalid script sort payload."
        << "";
    // A null delimiter counts as not given, which lets the indexes decide where to split.
    QTest::newRow("split at indexes when the delimiter is null")
        << withRange(R"("op":"split_cells_horizontally","delimiter":null,"indexes":[1])") << ""
        << R"({"indexes":[1]})";
    QTest::newRow("split at a delimiter")
        << withRange(R"("op":"split_cells_vertically","delimiter":"c")") << ""
        << R"({"delimiter":"c"})";
    QTest::newRow("duplicate_cell_contents unknown direction")
        << withRange(R"("op":"duplicate_cell_contents","direction":"inwards")")
        << "Invalid script duplicate direction."
        << "";
    // The two-character delimiter is recorded as it came. The line ending, encoding and parsing
    // standard below are checked against known words instead.
    QTest::newRow("set_delimiter unchecked")
        << withRange(R"("op":"set_delimiter","delimiter":";;")") << ""
        << R"({"op":"set_delimiter","delimiter":";;"})";
    QTest::newRow("set_line_ending unknown")
        << withRange(R"("op":"set_line_ending","line_ending":"nl")")
        << "Invalid script line ending type."
        << "";
    QTest::newRow("set_encoding unknown")
        << withRange(R"("op":"set_encoding","encoding":"x")") << "Invalid script encoding type."
        << "";
    QTest::newRow("set_parsing_standard unknown")
        << withRange(R"("op":"set_parsing_standard","parsing_standard":"x")")
        << "Invalid script parsing standard."
        << "";
    QTest::newRow("set_write_bom") << withRange(R"("op":"set_write_bom","write_bom":true)") << ""
                                   << R"({"op":"set_write_bom"})";
    QTest::newRow("move_rows_by") << withRange(R"("op":"move_rows_by","delta":2)") << ""
                                  << R"({"op":"move_rows_by"})";
    QTest::newRow("duplicate_rows") << withRange(R"("op":"duplicate_rows","count":2)") << ""
                                    << R"({"op":"duplicate_rows"})";
    // Both lists are bad, and the reply is the one for a bad range rather than the "copy_ranges"
    // message of the next row. This pins the order: paste ranges are read first.
    QTest::newRow("a bad paste range before a bad copy range")
        << R"({"op":"paste","paste_ranges":[{"type":"row","row":-1}],"copy_ranges":3})"
        << "Invalid script range."
        << "";
    QTest::newRow("copy ranges not an array")
        << R"({"op":"paste","copy_ranges":3})"
        << R"(Script operation "paste" has an invalid "copy_ranges" payload.)"
        << "";
    // Indexes and sizes are matched up by position, so lists of unequal length are refused as a
    // whole. The next row shows that the row lists may be left out altogether.
    QTest::newRow("resize with three rows and two sizes")
        << R"({"op":"resize_rows_cols","row_indexes":[1,2,3],"row_sizes":[40,50]})"
        << "Invalid script resize operation payload."
        << "";
    QTest::newRow("resize") << R"({"op":"resize_rows_cols","col_indexes":[1],"col_sizes":[123]})"
                            << ""
                            << R"({"op":"resize_rows_cols","col_indexes":[1],"col_sizes":[123]})";
    // The main cell is held against the selection in the record itself. The selection that init()
    // left on the table does not stand in for a missing one.
    QTest::newRow("main cell without a selection")
        << R"({"op":"set_selection","main_cell":{"type":"cell","row":1,"col":1}})"
        << "Script selection main cell is outside the selection."
        << "";
    // Row 1 does lie in the selection, but a main cell has to be a range of one cell, so the type
    // decides here.
    QTest::newRow("main cell as a row range")
        << R"({"op":"set_selection","selection":[{"type":"row","row":1}],"main_cell":{"type":"row","row":1}})"
        << "Script selection main cell must identify one cell."
        << "";
    QTest::newRow("main cell not an object") << R"({"op":"set_selection","main_cell":5})"
                                             << "Script selection has an invalid main cell."
                                             << "";
    // Row -3 fails while the range is being read, which gives the general range error instead of
    // the one about lying outside the selection.
    QTest::newRow("main cell with a bad range")
        << R"({"op":"set_selection","selection":[{"type":"row","row":1}],"main_cell":{"type":"cell","row":-3}})"
        << "Invalid script range."
        << "";
    QTest::newRow("unknown word") << R"({"op":"sideways"})"
                                  << "Unsupported script operation: sideways"
                                  << "";
}

void TestMainWindowScriptEffects::effects()
{
    QFETCH(QString, record);
    QFETCH(QString, reply);
    QFETCH(QString, expected);
    const QJsonObject operation = object(record);
    QVERIFY2(!operation.isEmpty(), qPrintable(record));
    // Taken before the operation runs, so that a refused one can be shown to have left the cells
    // alone.
    const QStringList before = tableText(view);
    QCOMPARE(applyScriptOperationEffect(window(), view, operation), reply);
    QUndoStack *history = view->undoHistory();
    // An empty expected column marks an operation that must be refused. Comparing the text as well
    // as the undo count catches an edit that bypassed the undo history.
    if (expected.isEmpty()) {
        QCOMPARE(history->count(), 0);
        QCOMPARE(tableText(view), before);
        return;
    }
    // Exactly one step, so a single undo covers the whole operation.
    QCOMPARE(history->count(), 1);
    // The stack hands out plain QUndoCommand pointers. The cast gives null for a command of
    // another class, and the check then fails the test before toJson() is called.
    const auto *command = dynamic_cast<const TableUndoCommand *>(history->command(0));
    QVERIFY(command);
    const QJsonObject pushed = command->toJson();
    const QStringList differences = recordDifferences(pushed, object(expected));
    QVERIFY2(differences.isEmpty(),
             qPrintable(differences.join(QLatin1String("; ")) + QLatin1String(" in ")
                        + QString::fromUtf8(QJsonDocument(pushed).toJson(QJsonDocument::Compact))));
}

void TestMainWindowScriptEffects::removeRowsTakesRawRows()
{
    TableModel *model = view->tableModel();
    // Hiding the first two data rows makes visible and data row numbers differ by two, so the
    // result shows which numbering the operation used.
    model->setHiddenRows({ 0, 1 }, true);
    // Visible rows 2 and 5 are data rows 4 and 7 with rows 0 and 1 hidden.
    QCOMPARE(applyScriptOperationEffect(
                 window(), view,
                 object(R"({"op":"remove_rows","rows":[2,5],"ranges":[{"type":"row","row":0}]})")),
             QString());
    // The rows are shown again before the text is read, since the expected list includes r0c0 and
    // r1c0.
    model->setHiddenRows({}, true);
    QStringList firstCells;
    for (const QString &row : tableText(view))
        firstCells << row.section(QLatin1Char('|'), 0, 0);
    // Data rows 4 and 7 are gone. Row 0, named by the range, is still there because the list took
    // precedence.
    QCOMPARE(firstCells,
             QStringList({ "r0c0", "r1c0", "r2c0", "r3c0", "r5c0", "r6c0", "r8c0", "r9c0" }));
}

// The main cell at row 2, column 2 is accepted although col_stop is 2, which shows that the stop
// column belongs to the block.
void TestMainWindowScriptEffects::selectionWithoutScrolling()
{
    TableModel *model = view->tableModel();
    QCOMPARE(
        applyScriptOperationEffect(
            window(), view,
            object(
                R"({"op":"set_selection","selection":[{"type":"block","row":1,"col":1,"row_stop":3,"col_stop":2}],"main_cell":{"type":"cell","row":2,"col":2}})")),
        QString());
    QCOMPARE(model->selection.size(), size_t(1));
    QCOMPARE(model->selection.front().startRow, 1);
    QCOMPARE(model->mainCell.startRow, 2);
    QCOMPARE(model->mainCell.startCol, 2);
    // A selection change is not an edit and must leave no undo step.
    QCOMPARE(view->undoHistory()->count(), 0);
}

// The record is passed on with its outer level intact. Were just the nested object handed over, it
// would have no "filters" member and no filter would be set.
void TestMainWindowScriptEffects::applyFiltersGetsTheWholeRecord()
{
    TableModel *model = view->tableModel();
    QCOMPARE(
        applyScriptOperationEffect(
            window(), view,
            object(
                R"({"op":"apply_filters","filters":{"range":{"type":"column","col":2},"filter_str":"r3"}})")),
        QString());
    QCOMPARE(model->getFilters().size(), size_t(1));
    // The text of a refused filter reaches the caller unchanged as the reply of the operation.
    QCOMPARE(applyScriptOperationEffect(
                 window(), view, object(R"({"op":"apply_filters","filters":{"type":"sql"}})")),
             QStringLiteral("Invalid script filter type."));
}

void TestMainWindowScriptEffects::saveActiveTableAs()
{
    // Set before the save, which is expected to turn the comma-separated table into a
    // tab-separated .tsv file.
    window().setFileExtensionOptions(defaultExtensionDataVec());
    const QString path = QDir(dir->path()).filePath(QStringLiteral("copy.tsv"));
    // A path of nothing but spaces is refused, while the spaces around the real path below are
    // trimmed off.
    QVERIFY(!window().pluginSaveActiveTableAs(QStringLiteral("   ")));
    QCOMPARE(applyScriptOperationEffect(
                 window(), view,
                 object(QStringLiteral(R"({"op":"save_table_as","path":"  %1  "})").arg(path))),
             QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().startsWith("r0c0\tr0c1\tr0c2\tr0c3\tr0c4\tr0c5"));
    // Saving under a new name moves the open table to that path; it does not just write a copy
    // beside it.
    QCOMPARE(window().findTableViewByFilePath(path), view);
    QCOMPARE(view->tableModel()->filePath(), path);
}

// Here the records are well formed and the file action itself fails, so each word has to turn that
// failure into its own message.
void TestMainWindowScriptEffects::fileWordFailures()
{
    QCOMPARE(
        applyScriptOperationEffect(window(), view, object(R"({"op":"save_table_as","path":" "})")),
        QStringLiteral("Failed to save the current table to the requested path."));
    QCOMPARE(applyScriptOperationEffect(
                 window(), view,
                 object(QStringLiteral(R"({"op":"open_table","filepath":"%1"})")
                            .arg(QDir(dir->path()).filePath(QStringLiteral("missing.csv"))))),
             QStringLiteral("Failed to open the requested table."));
}

// The include below pulls in moc's output, needed here because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(TestMainWindowScriptEffects)
#include "tst_mainwindow_scripteffects.moc"
