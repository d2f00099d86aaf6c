/*
 * Checks the JSON that the window returns about its active table: coordinate systems, counts, file
 * state and selection. The data-driven tests open a small CSV, change the table or window, make
 * the host call and compare the parsed reply with expected keys. For each axis the metadata takes
 * one of two forms, three plain offsets or arrays listing the shown rows or columns, and most
 * cases decide which form appears. The selection test compares merged rectangles with a separate
 * list of cells, and the last tests cover the saved state and the cleaning of column labels.
 */
#include "mainwindow/mainwindow.h"
#include "mainwindow/tools/mainwindow_scriptmetadata.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/sortmarkglyph.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/sortcommand.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Five rows (the first a header row) of three columns.
const QByteArray people = "id,name,city\n1,Ann,Oslo\n2,Bo,Rome\n3,Cy,Lima\n4,Di,Kyiv\n";
// Two filled rows and columns, then two empty rows and two empty columns.
const QByteArray trailingEmpty = "a,b,,\nc,d,,\n,,,\n,,,\n";

// What a case does to the opened table (or the window) before the host calls.
using Arrange = std::function<void(MainWindow &, TableView *)>;

// These four lists are used as the keys that must be absent. An axis sent as arrays has no offset
// keys and the reverse, so a case expecting row arrays names the row offsets here. The column
// labels belong to the array form only.
const QStringList rowArrays { "display_rows", "user_rows", "physical_rows" };
const QStringList rowOffsets { "display_row_offset", "user_row_offset", "physical_row_offset" };
const QStringList colArrays { "display_cols", "user_cols", "physical_cols", "display_col_labels" };
const QStringList colOffsets { "display_col_offset", "user_col_offset", "physical_col_offset" };

// Text that is not a JSON object yields an empty object, so a malformed reply shows up as missing
// keys.
QJsonObject objectOf(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QJsonArray numbers(std::initializer_list<int> values)
{
    QJsonArray array;
    for (const int value : values)
        array.append(value);
    return array;
}

QJsonArray labels(std::initializer_list<const char *> texts)
{
    QJsonArray array;
    for (const char *text : texts)
        array.append(QString::fromUtf8(text));
    return array;
}

// The three arrays of one axis, display and user the same numbers.
QJsonObject axisArrays(const char *axis, const QJsonArray &user, const QJsonArray &physical)
{
    // Made a QString first so that the pieces below concatenate: "row" becomes "display_rows",
    // "user_rows" and "physical_rows".
    const QString name = QLatin1String(axis);
    return QJsonObject { { "display_" + name + "s", user },
                         { "user_" + name + "s", user },
                         { "physical_" + name + "s", physical } };
}

// Display and user offsets follow the table's first index, while the physical offset stays 0. With
// a first row index of 1, the data row at physical position 0 is shown as row 1.
QJsonObject axisOffsets(const char *axis, int first)
{
    const QString name = QLatin1String(axis);
    return QJsonObject { { "display_" + name + "_offset", first },
                         { "user_" + name + "_offset", first },
                         { "physical_" + name + "_offset", 0 } };
}

// Joins the parts into one expected object. When a key occurs twice, the later part wins, so
// specific values belong after general ones.
QJsonObject merged(std::initializer_list<QJsonObject> parts)
{
    QJsonObject all;
    for (const QJsonObject &part : parts) {
        for (auto it = part.begin(); it != part.end(); ++it)
            all.insert(it.key(), it.value());
    }
    return all;
}

// The stop values are inclusive: a single cell at row 1, column 2 has row_stop 1 and col_stop 2.
QJsonObject rangeObject(const char *type, int row, int col, int rowStop, int colStop)
{
    return QJsonObject { { "type", type },
                         { "row", row },
                         { "col", col },
                         { "row_stop", rowStop },
                         { "col_stop", colStop } };
}

// The form used by the selection call, which has no type word; its stops are inclusive too.
QJsonObject rectangle(int row, int col, int rowStop, int colStop)
{
    return QJsonObject {
        { "row", row }, { "col", col }, { "row_stop", rowStop }, { "col_stop", colStop }
    };
}

// Sets the type after construction, so a test can state the bounds and the type independently,
// including an open end of INT_MAX.
Range ofType(RangeType type, int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = type;
    return range;
}

// The key orders rows by the values found in the given column; the columns stay where they are.
void sortRowsBy(TableView *view, int col, SortType order)
{
    view->pushUndoCommand(new SortCommand(view->tableModel(), SortKey { order, Axis::Row, col }));
}

// One key with its value as JSON text, so that a failing comparison names both.
QString keyText(const QJsonObject &object, const QString &key)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject { { key, object.value(key) } }).toJson(QJsonDocument::Compact));
}

// Goes through the view's undo history and not straight to the model, because the saved state
// reported to a plug-in is expected to change with it.
bool editCell(TableView *view, int row, int col, const QString &text)
{
    Range cell(row, col, 1);
    cell.value = text;
    return view->pushUndoCommand(
        new SetModelDataCommand(view->tableModel(), RangeVector { cell }, false, true));
}

} // namespace

// Lets the function type travel through a test data column. It has to stand at global scope and
// before the first use of the type in addColumn() or QFETCH.
Q_DECLARE_METATYPE(Arrange)

// The read-only host calls that tell a plug-in where it stands: the table's coordinate
// systems, file and saved state, and the selection as rectangles and as single cells. Each
// table is opened without the grid's minimum size and buffer, so the model shows the data alone.
class TestMainWindowScriptMetadata : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each data row gets its own window and directory, so hidden rows, sorts and filters set by
    // one case cannot leak into the next.
    void init();
    void cleanup();
    void metadata_data();
    void metadata();
    void selection_data();
    void selection();
    void fileKeysAndSavedStateFollowEditAndSave();
    void columnLabel_data();
    void columnLabel();

private:
    MainWindow &window() { return harness->window(); }
    TableView *open(const QByteArray &csv);
    std::optional<WindowHarness> harness;
    std::unique_ptr<QTemporaryDir> dir;
};

// Unlike a fixture with ready tables, this one opens nothing: each test calls open() with the
// content it needs.
void TestMainWindowScriptMetadata::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    harness.emplace();
    QVERIFY(harness->ready());
}

void TestMainWindowScriptMetadata::cleanup()
{
    // Empty when init() stopped before building the window.
    if (harness) {
        // Sorting and editing leave tables unsaved. All views are marked as synced, including a
        // table that a case added itself, so that closing the window raises no question.
        for (TableView *view : window().getAllTableViews())
            view->setSynced();
    }
    harness.reset();
    dir.reset();
    // The family set by the sorted-column case is not tied to the window, so it would outlive it.
    // Restoring it here works even when that case fails halfway.
    SortMarkGlyph::setFamilyForTest(std::nullopt);
}

// Writes the content to table.csv, opens it, strips the padding and makes it active. Returns null
// when the file cannot be opened, which the callers check before going on.
TableView *TestMainWindowScriptMetadata::open(const QByteArray &csv)
{
    TableView *view = openTableBytes(window(), *dir, QStringLiteral("table.csv"), csv);
    if (!view)
        return nullptr;
    // Without these four calls the grid would add empty rows and columns, and counts such as 5 and
    // 3 would not match the data.
    view->setMinNumRows(0);
    view->setMinNumCols(0);
    view->setNumBufferRows(0);
    view->setNumBufferCols(0);
    // Both first indexes are pinned to 0 so that the expected numbers do not depend on a default;
    // cases that need another value set it afterwards.
    view->setFirstRowIndex(0, false);
    view->setFirstColIndex(0, false);
    window().setActiveTable(view);
    return view;
}

// The cases go from a plain table to hidden, sorted and filtered ones, then to labels, selection
// and file keys. Expected objects may list just the keys a case is about.
void TestMainWindowScriptMetadata::metadata_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<Arrange>("arrange");
    // Every key listed must be in the reply with this value; an empty object: the reply is "{}".
    QTest::addColumn<QJsonObject>("expected");
    // Keys that must not occur in the reply, which is how a case shows that only one form was sent
    // for an axis.
    QTest::addColumn<QStringList>("absent");

    const auto none = [](MainWindow &, TableView *) {};
    // The full counts of the untouched table: five rows, the header among them, and three columns.
    // Model, physical and data counts differ only once something is hidden or empty.
    const QJsonObject counts { { "model_row_count", 5 },    { "model_col_count", 3 },
                               { "physical_row_count", 5 }, { "physical_col_count", 3 },
                               { "data_row_count", 5 },     { "data_col_count", 3 },
                               { "header_rows", 1 },        { "header_cols", 0 } };

    QTest::newRow("no table") << people << Arrange([](MainWindow &window, TableView *) {
        window.clearActiveTable(window.activePaneView());
    }) << QJsonObject() << QStringList();
    QTest::newRow("plain table: six offset keys, no arrays, no labels")
        << people << Arrange(none)
        << merged({ counts,
                    axisOffsets("row", 0),
                    axisOffsets("col", 0),
                    { { "represent_columns_as_letters", false } } })
        << rowArrays + colArrays;
    // Hiding physical row 3 of five leaves 0, 1, 2 and 4. A single offset cannot express that gap,
    // so the row axis switches to arrays. The physical count stays 5 while the model and data
    // counts drop to 4.
    QTest::newRow("one hidden row: row arrays only, column offsets kept")
        << people << Arrange([](MainWindow &, TableView *view) {
               view->tableModel()->setHiddenRows({ 3 }, true);
           })
        << merged({ axisArrays("row", numbers({ 0, 1, 2, 4 }), numbers({ 0, 1, 2, 4 })),
                    axisOffsets("col", 0),
                    { { "model_row_count", 4 },
                      { "physical_row_count", 5 },
                      { "data_row_count", 4 } } })
        << rowOffsets + colArrays;
    // Columns 1 and 2 are marked but remain visible, so the arrays run 0 to 2 without a gap. The
    // array form depends on the marking, not on whether a column is really missing.
    QTest::newRow("a hidden-disabled column block: column arrays, every column shown")
        << people << Arrange([](MainWindow &, TableView *view) {
               view->tableModel()->setHiddenDisabledCols({ { 1, 2 } }, true);
           })
        << merged({ axisArrays("col", numbers({ 0, 1, 2 }), numbers({ 0, 1, 2 })),
                    axisOffsets("row", 0),
                    { { "model_col_count", 3 } } })
        << colOffsets + rowArrays;
    // The physical numbers come back in ascending order in spite of the descending sort: the
    // arrays do not map rows to their places before the sort.
    QTest::newRow("rows sorted with nothing hidden: row arrays")
        << people
        << Arrange([](MainWindow &, TableView *view) { sortRowsBy(view, 1, SortType::Descending); })
        << merged({ axisArrays("row", numbers({ 0, 1, 2, 3, 4 }), numbers({ 0, 1, 2, 3, 4 })),
                    axisOffsets("col", 0) })
        << rowOffsets + colArrays;
    // The filter on column 2 keeps the header row and the row with Oslo, rows 0 and 1. The column
    // axis is sent as arrays with labels as well, although no column is hidden.
    QTest::newRow("one filter: both axes as arrays")
        << people << Arrange([](MainWindow &window, TableView *) {
               QCOMPARE(window.pluginApplyFilters(
                            R"({"filters": {"range": {"type": "column", "col": 2},
                                            "filter_str": "Oslo"}})"),
                        QString());
           })
        << merged({ axisArrays("row", numbers({ 0, 1 }), numbers({ 0, 1 })),
                    axisArrays("col", numbers({ 0, 1, 2 }), numbers({ 0, 1, 2 })),
                    { { "display_col_labels", labels({ "0", "1", "2" }) },
                      { "model_row_count", 2 } } })
        << rowOffsets + colOffsets;
    // A shifted first index alone keeps the offset form, with 1 for display and user rows and 0
    // for physical rows.
    QTest::newRow("first row index 1, nothing hidden: offsets 1")
        << people
        << Arrange([](MainWindow &, TableView *view) { view->setFirstRowIndex(1, false); })
        << merged({ axisOffsets("row", 1), axisOffsets("col", 0) }) << rowArrays + colArrays;
    // Hiding takes the physical position 2, which leaves 0, 1, 3 and 4. Adding the first index of
    // 1 gives the user rows 1, 2, 4 and 5.
    QTest::newRow("first row index 1 with data row 2 hidden")
        << people << Arrange([](MainWindow &, TableView *view) {
               view->setFirstRowIndex(1, false);
               view->tableModel()->setHiddenRows({ 2 }, true);
           })
        << axisArrays("row", numbers({ 1, 2, 4, 5 }), numbers({ 0, 1, 3, 4 })) << rowOffsets;
    // The shown columns are physical 1 and 2. Their user numbers are one higher, and the labels
    // are those numbers as text. The physical count still includes the hidden column.
    QTest::newRow("first column index 1 with column 0 hidden: labels from 2")
        << people << Arrange([](MainWindow &, TableView *view) {
               view->setFirstColIndex(1, false);
               view->tableModel()->setHiddenCols({ 0 }, true);
           })
        << merged({ axisArrays("col", numbers({ 2, 3 }), numbers({ 1, 2 })),
                    { { "display_col_labels", labels({ "2", "3" }) },
                      { "model_col_count", 2 },
                      { "physical_col_count", 3 },
                      { "data_col_count", 2 } },
                    axisOffsets("row", 0) })
        << colOffsets + rowArrays;
    // The first index of 5 has no effect once columns are shown as letters. With column 0 hidden,
    // user columns 1 and 2 equal the physical ones and are labelled B and C, not 6 and 7.
    QTest::newRow("columns as letters: user columns from 0 whatever the first index")
        << people << Arrange([](MainWindow &, TableView *view) {
               view->setFirstColIndex(5, false);
               view->tableModel()->columnLetters = true;
               view->tableModel()->setHiddenCols({ 0 }, true);
           })
        << merged({ axisArrays("col", numbers({ 1, 2 }), numbers({ 1, 2 })),
                    { { "display_col_labels", labels({ "B", "C" }) },
                      { "represent_columns_as_letters", true } } })
        << colOffsets;
    // Of two header rows the first is hidden, so one is reported. A plug-in can then apply the
    // number to the rows it actually sees.
    QTest::newRow("hidden header row: the shown header rows only")
        << people << Arrange([](MainWindow &, TableView *view) {
               view->setNumberOfHeaderRows(2, false);
               view->tableModel()->setHiddenRows({ 0 }, true);
           })
        << QJsonObject { { "header_rows", 1 }, { "model_row_count", 4 } } << rowOffsets;
    // The model is four by four, but the last two rows and columns hold nothing, so the data
    // counts are 2. Nothing is hidden, so offsets are still used.
    QTest::newRow("trailing empty rows and columns: data counts stop before them")
        << trailingEmpty << Arrange(none)
        << QJsonObject { { "model_row_count", 4 },    { "model_col_count", 4 },
                         { "physical_row_count", 4 }, { "physical_col_count", 4 },
                         { "data_row_count", 2 },     { "data_col_count", 2 } }
        << rowArrays + colArrays;
    // With row 0 and column 3 hidden, three rows and three columns remain. Only the row "c,d" has
    // content, giving a data row count of 1, and the content ends after two columns.
    QTest::newRow("trailing empty rows below a hidden row: counted in model rows")
        << trailingEmpty << Arrange([](MainWindow &, TableView *view) {
               view->tableModel()->setHiddenRows({ 0 }, true);
               view->tableModel()->setHiddenCols({ 3 }, true);
           })
        << merged({ axisArrays("row", numbers({ 1, 2, 3 }), numbers({ 1, 2, 3 })),
                    axisArrays("col", numbers({ 0, 1, 2 }), numbers({ 0, 1, 2 })),
                    { { "model_row_count", 3 },
                      { "model_col_count", 3 },
                      { "data_row_count", 1 },
                      { "data_col_count", 2 } } })
        << QStringList();
    QTest::newRow("a sorted column's label without its space and arrow")
        << people << Arrange([](MainWindow &, TableView *view) {
               SortMarkGlyph::setFamilyForTest(QStringLiteral("Some Symbol Family"));
               sortRowsBy(view, 1, SortType::Ascending);
               // Sorting rows switches only the row axis to arrays. A hidden column is needed to
               // get column arrays, and with them the labels.
               view->tableModel()->setHiddenCols({ 2 }, true);
               // Confirms that the header really carries the mark; otherwise the expected label
               // "1" would prove nothing.
               const QString header
                   = view->tableModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString();
               QCOMPARE(header, QStringLiteral("1 \u2BC5"));
           })
        << QJsonObject { { "display_col_labels", labels({ "0", "1" }) } } << colOffsets;
    // The ranges are reported as stored. The open end of a whole row or column stays INT_MAX and
    // is not clipped to the table, unlike in the rectangles of the selection call.
    QTest::newRow("selection ranges with their type words; no main cell")
        << people << Arrange([](MainWindow &, TableView *view) {
               TableModel *model = view->tableModel();
               model->replaceSelection({ Range(1, 2, 1), ofType(RangeType::Row, 3, 0, 3, INT_MAX),
                                         ofType(RangeType::Column, 0, 1, INT_MAX, 1),
                                         ofType(RangeType::Block, 1, 0, 2, 1) });
               // With a main cell of type None the key is left out altogether, not sent with
               // placeholder numbers.
               model->mainCell = Range(RangeType::None);
           })
        << QJsonObject { { "selection_ranges",
                           QJsonArray { rangeObject("cell", 1, 2, 1, 2),
                                        rangeObject("row", 3, 0, 3, INT_MAX),
                                        rangeObject("column", 0, 1, INT_MAX, 1),
                                        rangeObject("block", 1, 0, 2, 1) } } }
        << QStringList { "main_cell" };
    QTest::newRow("a main cell in model positions")
        << people << Arrange([](MainWindow &, TableView *view) {
               view->tableModel()->mainCell = Range(3, 2, 1);
           })
        << QJsonObject { { "main_cell", numbers({ 3, 2 }) } } << QStringList();
    // The new table replaces the opened one as the active table, and the reply must describe it.
    // It has no edits, so it counts as saved even though it has no file.
    QTest::newRow("an unsaved new table: no file, empty file keys")
        << people << Arrange([](MainWindow &window, TableView *) {
               TableView *fresh = window.addNewTableToPane(window.activePaneView(), true);
               QVERIFY(fresh);
               window.setActiveTable(fresh);
               QCOMPARE(window.activeTable(), fresh);
           })
        << QJsonObject { { "has_file", false }, { "filename", "" },  { "filepath", "" },
                         { "folderpath", "" },  { "extension", "" }, { "is_saved", true } }
        << QStringList();
}

// Runs the arrangement on a freshly opened table, asks for the metadata and checks the listed keys
// one by one. Keys that a case does not list are not examined.
void TestMainWindowScriptMetadata::metadata()
{
    QFETCH(QByteArray, csv);
    QFETCH(Arrange, arrange);
    QFETCH(QJsonObject, expected);
    QFETCH(QStringList, absent);
    TableView *view = open(csv);
    QVERIFY(view);
    arrange(window(), view);
    // A failed QCOMPARE inside an arrangement returns from that lambda only, so the failure has to
    // be noticed here before going on with a half-prepared table.
    if (QTest::currentTestFailed())
        return;

    const QString reply = window().pluginTableIndexMetadata();
    // An empty expected object stands for the reply without an active table, which is compared as
    // exact text.
    if (expected.isEmpty()) {
        QCOMPARE(reply, QStringLiteral("{}"));
        return;
    }
    const QJsonObject object = objectOf(reply);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // Checked first, because a missing key would otherwise show up only as a null value in the
        // comparison.
        QVERIFY2(object.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(keyText(object, it.key()), keyText(expected, it.key()));
    }
    for (const QString &key : absent)
        QVERIFY2(!object.contains(key), qPrintable(key));
}

// Each row gives a selection and main cell, the object expected from formulaSelectionInfo() and
// the "row,col" texts expected from formulaSelectionCells().
void TestMainWindowScriptMetadata::selection_data()
{
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<Range>("mainCell");
    QTest::addColumn<QJsonObject>("info");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("no table") << false << RangeVector() << Range() << QJsonObject()
                              << QStringList();
    // The two blocks of four cells share cell 1,1, so the count is 7 and not 8. They are cut into
    // row bands without overlap: columns 0 to 1 in row 0, 0 to 2 in row 1 and 1 to 2 in row 2,
    // which is 2 + 3 + 2 cells.
    QTest::newRow("two overlapping ranges: separate rectangles, each cell counted once")
        << true
        << RangeVector { ofType(RangeType::Block, 0, 0, 1, 1),
                         ofType(RangeType::Block, 1, 1, 2, 2) }
        << Range(0, 0, 1)
        << QJsonObject { { "ranges",
                           QJsonArray { rectangle(0, 0, 0, 1), rectangle(1, 0, 1, 2),
                                        rectangle(2, 1, 2, 2) } },
                         { "count", 7 },
                         { "main_cell", numbers({ 0, 0 }) } }
        << QStringList { "0,0", "0,1", "1,0", "1,1", "1,2", "2,1", "2,2" };
    // Column 1 without rows 1 and 3 leaves rows 0, 2 and 4, hence three rectangles and a count of
    // 3. The cell list still has all five rows, so the two calls differ on purpose in this case.
    Range excluded = ofType(RangeType::Column, 0, 1, INT_MAX, 1);
    excluded.excludedRows = { 1, 3 };
    // The cell list expands the ranges as they are stored, exclusions aside.
    QTest::newRow("a column range with excluded rows cut out")
        << true << RangeVector { excluded } << Range(0, 1, 1)
        << QJsonObject { { "ranges",
                           QJsonArray { rectangle(0, 1, 0, 1), rectangle(2, 1, 2, 1),
                                        rectangle(4, 1, 4, 1) } },
                         { "count", 3 },
                         { "main_cell", numbers({ 0, 1 }) } }
        << QStringList { "0,1", "1,1", "2,1", "3,1", "4,1" };
    // The range has no row limit of its own and ends at the last row, 4. The main cell is put at
    // the bottom to show that it need not be the start of the range.
    QTest::newRow("a whole column, clipped to the table")
        << true << RangeVector { Range(2, RangeType::Column, 1) } << Range(4, 2, 1)
        << QJsonObject { { "ranges", QJsonArray { rectangle(0, 2, 4, 2) } },
                         { "count", 5 },
                         { "main_cell", numbers({ 4, 2 }) } }
        << QStringList { "0,2", "1,2", "2,2", "3,2", "4,2" };
    // With nothing selected, the main cell stands in as a selection of one cell in both replies.
    QTest::newRow("an empty selection: the main cell alone")
        << true << RangeVector() << Range(2, 1, 1)
        << QJsonObject { { "ranges", QJsonArray { rectangle(2, 1, 2, 1) } },
                         { "count", 1 },
                         { "main_cell", numbers({ 2, 1 }) } }
        << QStringList { "2,1" };
    // The main_cell key is present even here, as -1 and -1, whereas the metadata call omits it. A
    // caller has to check for negative numbers.
    QTest::newRow("an empty selection without a main cell: its start all the same")
        << true << RangeVector() << Range(RangeType::None)
        << QJsonObject { { "ranges", QJsonArray() },
                         { "count", 0 },
                         { "main_cell", numbers({ -1, -1 }) } }
        << QStringList();
    QTest::newRow("a cell selected twice, listed once")
        << true << RangeVector { Range(3, 0, 1), Range(3, 0, 1) } << Range(3, 0, 1)
        << QJsonObject { { "ranges", QJsonArray { rectangle(3, 0, 3, 0) } },
                         { "count", 1 },
                         { "main_cell", numbers({ 3, 0 }) } }
        << QStringList { "3,0" };
}

// Sets the selection directly on the model, makes both host calls and compares the complete
// object, so an unexpected extra key fails as well.
void TestMainWindowScriptMetadata::selection()
{
    QFETCH(bool, withTable);
    QFETCH(RangeVector, selection);
    QFETCH(Range, mainCell);
    QFETCH(QJsonObject, info);
    QFETCH(QStringList, cells);
    TableView *view = open(people);
    QVERIFY(view);
    if (!withTable) {
        window().clearActiveTable(window().activePaneView());
    } else {
        // Stored as given, not normalised, so that overlaps and repeats reach the replies.
        view->tableModel()->replaceSelection(selection);
        view->tableModel()->mainCell = mainCell;
    }
    // Copied before the calls to prove at the end that they only read the selection and do not
    // normalise it in place.
    const RangeVector before = view->tableModel()->selection;

    const QString reply = window().formulaSelectionInfo();
    if (info.isEmpty())
        QCOMPARE(reply, QStringLiteral("{}"));
    else
        QCOMPARE(objectOf(reply), info);
    QCOMPARE(window().formulaSelectionCells(), cells);
    QCOMPARE(view->tableModel()->selection, before);
}

// Follows one file through open, edit, save and edit again. The saved flag should go true, false,
// true, false, which shows that it is derived at each call and not remembered from an earlier
// reply.
void TestMainWindowScriptMetadata::fileKeysAndSavedStateFollowEditAndSave()
{
    TableView *view = open(people);
    QVERIFY(view);
    const QString path = QDir(dir->path()).filePath(QStringLiteral("table.csv"));
    // Asks the window anew each time it is called, so each check sees the current state.
    const auto metadata = [this] { return objectOf(window().pluginTableIndexMetadata()); };

    QJsonObject reply = metadata();
    QCOMPARE(reply.value("has_file"), QJsonValue(true));
    QCOMPARE(reply.value("filepath").toString(), path);
    QCOMPARE(reply.value("filename").toString(), QStringLiteral("table.csv"));
    QCOMPARE(reply.value("folderpath").toString(), QFileInfo(dir->path()).absoluteFilePath());
    QCOMPARE(reply.value("extension").toString(), QStringLiteral("csv"));
    QCOMPARE(reply.value("is_saved"), QJsonValue(true));

    QVERIFY(editCell(view, 1, 1, QStringLiteral("Eve")));
    QCOMPARE(metadata().value("is_saved"), QJsonValue(false));
    QVERIFY(window().saveFile(view));
    // Polls for a while instead of comparing once, because the saved state may settle only after
    // saveFile() has returned.
    QTRY_COMPARE(metadata().value("is_saved"), QJsonValue(true));
    QVERIFY(editCell(view, 2, 1, QStringLiteral("Flo")));
    QCOMPARE(metadata().value("is_saved"), QJsonValue(false));
}

void TestMainWindowScriptMetadata::columnLabel_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("label");

    QTest::newRow("plain text, trimmed") << " id "
                                         << "id";
    QTest::newRow("ascending mark") << QStringLiteral("3 \u2BC5") << "3";
    QTest::newRow("descending mark, spaces around") << QStringLiteral("  C \u2BC6 ") << "C";
    QTest::newRow("upwards arrow") << QStringLiteral("name \u2191") << "name";
    QTest::newRow("downwards arrow, space before it kept out")
        << QStringLiteral("a b  \u2193") << "a b";
    QTest::newRow("an arrow alone stays") << QStringLiteral("\u2BC5") << QStringLiteral("\u2BC5");
    QTest::newRow("an arrow without a space before it stays")
        << QStringLiteral("x\u2191") << QStringLiteral("x\u2191");
    QTest::newRow("another character after the space stays") << "x >"
                                                             << "x >";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMainWindowScriptMetadata::columnLabel()
{
    QFETCH(QString, header);
    // QTEST compares the result with the value of the "label" column in the current row, so that
    // column needs no QFETCH.
    QTEST(scriptColumnLabel(header), "label");
}

QTEST_MAIN(TestMainWindowScriptMetadata)
#include "tst_mainwindow_scriptmetadata.moc"
