/*
 * Checks the JSON that undo commands write as their record: ranges, cell values, sort keys,
 * filters, index lists and the names of enum values. Each data row gets a fresh model of 10 rows
 * and 6 columns from init(), and cleanup() drops it again. The test builds a command on that
 * model, calls one of its conversion methods and compares the result with expected JSON parsed
 * from text. Since parsed objects are compared, not strings, key order in the expected text does
 * not matter, while the order of array entries does. No command is pushed on an undo stack here.
 */
#include "table/undo/tableundocommand.h"
#include "undofixture.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that does not parse gives an empty object and no error, so a typo in an expected record
// shows up as a comparison with {}.
QJsonObject parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The type is assigned after construction, so the result is a block even when both corners name
// the same cell, as in blockRange(5, 2, 5, 2). Stops are inclusive, and INT_MAX as a stop leaves
// that side open.
Range blockRange(int startRow, int startCol, int endRow, int endCol, int indexType = 1)
{
    Range range(startRow, startCol, endRow, endCol, indexType);
    range.type = RangeType::Block;
    return range;
}

// A command that records what the test gives it.
class RecordedCommand : public TableUndoCommand
{
public:
    // Giving a parent makes this a child of that command, and QUndoCommand deletes its children,
    // so tests create it with new and do not delete it. In the initialiser, std::move(record)
    // takes the parameter, which hides the member of the same name.
    RecordedCommand(TableModel *model, QJsonObject record, QUndoCommand *parent)
        : TableUndoCommand(model, false, parent)
        , record(std::move(record))
    { }
    QJsonObject toJson() const override { return record; }

private:
    QJsonObject record;
};

} // namespace

class TestUndoRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rangeRecord_data();
    void rangeRecord();
    void cellsRecord_data();
    void cellsRecord();
    void envelope();
    void bareCommandRecordsItsChildren();
    void lineEndingNames_data();
    void lineEndingNames();
    void parsingStandardNames_data();
    void parsingStandardNames();
    void allEncodingNames();
    void sortDataRecord_data();
    void sortDataRecord();
    void filterRecord();
    void indexLists();
    void directionNames();

private:
    // The model is loaded from a file that the fixture wrote, so it is declared second and
    // destroyed first. cleanup() resets the two in that same order.
    std::unique_ptr<UndoFixture> fixture;
    std::unique_ptr<TableModel> model;
};

void TestUndoRecords::init()
{
    fixture = std::make_unique<UndoFixture>();
    model = std::make_unique<TableModel>(true);
    // 10 displayed rows and 6 displayed columns.
    UndoFixture::load(*model,
                      fixture->write(QStringLiteral("ten.csv"), UndoFixture::gridCsv(10, 6)));
    // Expected records rely on these sizes: a block open at the bottom stops at row 9, and an open
    // row part runs to column 5. If a check fails here, Qt Test does not run the test body for
    // that row.
    QCOMPARE(model->rowCount(), 10);
    QCOMPARE(model->columnCount(), 6);
}

void TestUndoRecords::cleanup()
{
    model.reset();
    fixture.reset();
}

// Qt Test calls a data function before init(), when the model pointer is still null. Rows can
// therefore only describe hidden rows, and rangeRecord() applies them to the model later.
void TestUndoRecords::rangeRecord_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<std::vector<int>>("hiddenRows");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("a whole column has no stops")
        << Range(0, 3, INT_MAX, RangeType::Column, 1) << std::vector<int> {}
        << QByteArray(R"({"type":"column","row":0,"col":3})");
    QTest::newRow("a whole row has no stops")
        << Range(4, 0, INT_MAX, RangeType::Row, 1) << std::vector<int> {}
        << QByteArray(R"({"type":"row","row":4,"col":0})");
    // The open end is replaced by a real row: with 10 displayed rows, INT_MAX becomes 9. Whole
    // columns and whole rows, by contrast, simply leave their open stop out.
    QTest::newRow("a block open at the bottom stops at the last displayed row")
        << blockRange(2, 1, INT_MAX, 3) << std::vector<int> {}
        << QByteArray(R"({"type":"block","row":2,"col":1,"row_stop":9,"col_stop":3})");
    QTest::newRow("a single-cell block has no stops")
        << blockRange(5, 2, 5, 2) << std::vector<int> {}
        << QByteArray(R"({"type":"block","row":5,"col":2})");
    QTest::newRow("a column part writes only its row stop")
        << Range(1, 2, 4, RangeType::Column, 1) << std::vector<int> {}
        << QByteArray(R"({"type":"column","row":1,"col":2,"row_stop":4})");
    // Records hold displayed positions, and raw row 3 has none while rows 2 and 3 are hidden. It
    // is written as displayed row 1, the visible row above; the visible row below, raw row 4,
    // would have been displayed row 2.
    QTest::newRow("a raw range on a hidden row takes the nearest visible row")
        << Range(3, 1, 0) << std::vector<int> { 2, 3 }
        << QByteArray(R"({"type":"cell","row":1,"col":1})");
    // This constructor takes no position, so the start cell is filled in by hand. The record still
    // needs a type name, and None falls back to "cell".
    Range none(RangeType::None, 1);
    none.startRow = 2;
    none.startCol = 3;
    QTest::newRow("a None range is written as a cell")
        << none << std::vector<int> {} << QByteArray(R"({"type":"cell","row":2,"col":3})");
}

void TestUndoRecords::rangeRecord()
{
    QFETCH(Range, range);
    QFETCH(std::vector<int>, hiddenRows);
    QFETCH(QByteArray, expected);
    if (!hiddenRows.empty())
        model->setHiddenRows(hiddenRows, true);
    TableUndoCommand command(model.get(), false);
    QCOMPARE(command.rangeToJson(range), parsed(expected));
}

void TestUndoRecords::cellsRecord_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<QByteArray>("expected");

    // The part starts at column 2 and is open to the right, so it covers columns 2 to 5. Its two
    // values fill columns 2 and 3; columns 4 and 5 take the range's single value, which was never
    // set and is written as empty text.
    Range rowPart(4, 2, INT_MAX, RangeType::Row, 1);
    rowPart.values = { QStringLiteral("p"), QStringLiteral("q") };
    QTest::newRow("a row list runs on with the unset single value")
        << RangeVector { rowPart }
        << QByteArray(R"({"op":"set_cells","change_selection":false,"cells":[)"
                      R"({"row":4,"col":2,"value":"p"},{"row":4,"col":3,"value":"q"},)"
                      R"({"row":4,"col":4,"value":""},{"row":4,"col":5,"value":""}]})");

    // The four ranges check that a value keeps its JSON type: 42 and 2.5 stay numbers and true
    // stays a boolean. A null QVariant becomes "", not a JSON null.
    Range number(1, 1, 1);
    number.value = 42;
    Range empty(2, 0, 1);
    empty.value = QVariant();
    Range flag(3, 0, 1);
    flag.value = true;
    Range real(3, 1, 1);
    real.value = 2.5;
    QTest::newRow("integers are numbers, null is empty text")
        << RangeVector { number, empty, flag, real }
        << QByteArray(R"({"op":"set_cells","change_selection":false,"cells":[)"
                      R"({"row":1,"col":1,"value":42},{"row":2,"col":0,"value":""},)"
                      R"({"row":3,"col":0,"value":true},{"row":3,"col":1,"value":2.5}]})");

    // The open column covers rows 7, 8 and 9. An excluded row still uses up its place in the list:
    // "y" belongs to row 8 and is dropped, not moved to row 9, which lies past the list and takes
    // the single value "z".
    Range column(7, 5, INT_MAX, RangeType::Column, 1);
    column.values = { QStringLiteral("x"), QStringLiteral("y") };
    column.excludedRows = { 8 };
    column.value = QStringLiteral("z");
    QTest::newRow("a column list skips its excluded rows")
        << RangeVector { column }
        << QByteArray(R"({"op":"set_cells","change_selection":false,"cells":[)"
                      R"({"row":7,"col":5,"value":"x"},{"row":9,"col":5,"value":"z"}]})");

    // The grid holds one value for a block of two by two cells, so only cell (0, 4) gets "g". The
    // other three cells, beside and below the grid, get "f".
    Range block = blockRange(0, 4, 1, 5);
    block.blockValues = { { QStringLiteral("g") } };
    block.value = QStringLiteral("f");
    QTest::newRow("a block fills past its grid with the single value")
        << RangeVector { block }
        << QByteArray(R"({"op":"set_cells","change_selection":false,"cells":[)"
                      R"({"row":0,"col":4,"value":"g"},{"row":0,"col":5,"value":"f"},)"
                      R"({"row":1,"col":4,"value":"f"},{"row":1,"col":5,"value":"f"}]})");

    // With no cell to write, the whole record is an empty object, without even "op". A compound
    // record leaves such empty records out, as bareCommandRecordsItsChildren() shows.
    QTest::newRow("nothing to write records nothing")
        << RangeVector { Range(RangeType::None) } << QByteArray("{}");
}

void TestUndoRecords::cellsRecord()
{
    QFETCH(RangeVector, ranges);
    QFETCH(QByteArray, expected);
    TableUndoCommand command(model.get(), false);
    QCOMPARE(command.cellsRecord(ranges), parsed(expected));
}

void TestUndoRecords::envelope()
{
    // The last argument is what ends up in "change_selection"; the other tests that check this key
    // pass false.
    TableUndoCommand command(model.get(), RangeVector { Range(1, 2, 1) }, true);
    QCOMPARE(command.makeRecord(QStringLiteral("set_delimiter"), command.ranges),
             parsed(R"({"op":"set_delimiter","change_selection":true,)"
                    R"("ranges":[{"type":"cell","row":1,"col":2}]})"));
}

// A plain command has no record of its own: without children it gives {}, and with children a
// "compound" whose operations follow the order in which the children were created. The child with
// the empty record leaves no entry, so three children give two operations.
void TestUndoRecords::bareCommandRecordsItsChildren()
{
    TableUndoCommand bare(model.get());
    QCOMPARE(bare.toJson(), QJsonObject());
    new RecordedCommand(model.get(), parsed(R"({"op":"first"})"), &bare);
    new RecordedCommand(model.get(), QJsonObject(), &bare);
    new RecordedCommand(model.get(), parsed(R"({"op":"second"})"), &bare);
    QCOMPARE(bare.toJson(),
             parsed(R"({"op":"compound","operations":[{"op":"first"},{"op":"second"}]})"));
}

void TestUndoRecords::lineEndingNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows") << 0 << "WINDOWS";
    QTest::newRow("unix") << 1 << "UNIX";
    QTest::newRow("mac") << 2 << "MAC";
    QTest::newRow("linux") << 3 << "LINUX";
    QTest::newRow("record separator keeps its own name") << 4 << "RECORD_SEPARATOR";
    QTest::newRow("no line ending") << 5 << "UNIX";
    QTest::newRow("negative") << -1 << "UNIX";
}

// The column holds plain ints so that the rows can also pass values outside the enum. Both 5 and
// -1 must give "UNIX", the same name as value 1.
void TestUndoRecords::lineEndingNames()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    QCOMPARE(TableUndoCommand::lineEndingName(LineEndingType(value)), name);
}

void TestUndoRecords::parsingStandardNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("rfc") << 0 << "RFC_4180";
    QTest::newRow("delimiter") << 1 << "DELIMITER";
    QTest::newRow("all quotes") << 2 << "ALL_QUOTES";
    QTest::newRow("sparse quotes") << 3 << "SPARSE_QUOTES";
    QTest::newRow("ascii separated") << 4 << "ASCII_SEPARATED";
    QTest::newRow("out of range") << 9 << "RFC_4180";
}

void TestUndoRecords::parsingStandardNames()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    QCOMPARE(TableUndoCommand::parsingStandardName(ParsingStandard(value)), name);
}

void TestUndoRecords::allEncodingNames()
{
    // The position in this list is the enum value, so the order is part of the check. Note that
    // UTF16BE comes before UTF16LE, but UTF32LE before UTF32BE.
    QStringList expected { "UTF8",  "UTF16",   "UTF16BE", "UTF16LE",   "UTF16FEFF", "UTF16FFFE",
                           "UTF32", "UTF32LE", "UTF32BE", "UTF32FEFF", "UTF32FFFE" };
    for (int i = 1; i <= 9; ++i)
        expected << QStringLiteral("ISO8859_%1").arg(i);
    // There is no entry for 11 or 12: ISO8859_10 sits at value 20 and ISO8859_13 follows directly
    // at 21.
    expected << "ISO8859_10"
             << "ISO8859_13"
             << "ISO8859_14"
             << "ISO8859_15"
             << "ISO8859_16";
    for (int i = 1250; i <= 1258; ++i)
        expected << QStringLiteral("WINDOWS_%1").arg(i);
    expected << "WINDOWS_949"
             << "EUC_KR"
             << "EUC_JP"
             << "ISO_2022_JP"
             << "SHIFT_JIS"
             << "BIG5_HKSCS"
             << "BIG5"
             << "GB18030"
             << "KOI8_U"
             << "KOI8_R"
             << "AUTO";
    QCOMPARE(expected.size(), 45);
    for (int value = 0; value < expected.size(); ++value)
        QCOMPARE(TableUndoCommand::encodingName(EncodingType(value)), expected[value]);
    // 45 is the first value past the list, whose last entry, AUTO, is 44. An unknown encoding
    // gives an empty name, unlike line endings and parsing standards, which fall back to a real
    // one.
    QCOMPARE(TableUndoCommand::encodingName(EncodingType(45)), QString());
}

void TestUndoRecords::sortDataRecord_data()
{
    QTest::addColumn<SortKey>("key");
    QTest::addColumn<QByteArray>("expected");
    // sortDataRecord() hides column 3, so this key has no displayed index and takes that of the
    // visible column before it, 2.
    QTest::newRow("rows by a hidden column")
        << SortKey { SortType::Descending, Axis::Row, 3 }
        << QByteArray(R"({"axis":"vertical","type":"descending","index":2})");
    // Here the index names a row, so the hidden column must not shift it. Treated as a column, 4
    // would have become 3.
    QTest::newRow("columns by a row")
        << SortKey { SortType::Ascending, Axis::Column, 4 }
        << QByteArray(R"({"axis":"horizontal","type":"ascending","index":4})");
    QTest::newRow("an unset indicator")
        << SortKey {} << QByteArray(R"({"axis":"both_axes","type":"ascending","index":-1})");
}

void TestUndoRecords::sortDataRecord()
{
    QFETCH(SortKey, key);
    QFETCH(QByteArray, expected);
    model->setHiddenCols({ 3 }, true);
    TableUndoCommand command(model.get(), false);
    QCOMPARE(command.sortDataToJson(key), parsed(expected));
}

// The first filter leaves its kind unset and is recorded as "phrase"; the second sets kind and
// enabled by hand. Fields left alone show the defaults: enabled is true, the match options are
// false.
void TestUndoRecords::filterRecord()
{
    FilterData filter;
    filter.location = Range(0, 2, INT_MAX, RangeType::Column, 1);
    filter.pattern = QStringLiteral("x*");
    filter.wholeCell = true;
    FilterData sql;
    sql.kind = FilterData::ExplicitIndex;
    sql.location = Range(0, 1, 1);
    sql.pattern = QStringLiteral("a > 1");
    sql.enabled = false;
    TableUndoCommand command(model.get(), false);
    QCOMPARE(command.filtersToJson({ filter, sql }),
             QJsonDocument::fromJson(
                 R"([{"type":"phrase","range":{"type":"column","row":0,"col":2},)"
                 R"("filter_str":"x*","case_sensitive":false,"whole_word":false,)"
                 R"("whole_cell":true,"partial_cell":false,"regex":false,"enabled":true},)"
                 R"({"type":"explicit_index","range":{"type":"cell","row":0,"col":1},)"
                 R"("filter_str":"a > 1","case_sensitive":false,"whole_word":false,)"
                 R"("whole_cell":false,"partial_cell":false,"regex":false,"enabled":false}])")
                 .array());
}

void TestUndoRecords::indexLists()
{
    // The list is written in the order given, without sorting. A pair becomes an inner array of
    // two numbers, even when both are equal as in 5, 5.
    QCOMPARE(TableUndoCommand::intsToJson({ 3, 1, 2 }), QJsonArray({ 3, 1, 2 }));
    QCOMPARE(TableUndoCommand::intPairsToJson({ { 0, 2 }, { 5, 5 } }),
             QJsonArray({ QJsonArray { 0, 2 }, QJsonArray { 5, 5 } }));
}

void TestUndoRecords::directionNames()
{
    QCOMPARE(TableUndoCommand::directionName(0), QStringLiteral("up"));
    QCOMPARE(TableUndoCommand::directionName(1), QStringLiteral("down"));
    QCOMPARE(TableUndoCommand::directionName(2), QStringLiteral("left"));
    QCOMPARE(TableUndoCommand::directionName(3), QStringLiteral("right"));
    QCOMPARE(TableUndoCommand::directionName(7), QStringLiteral("undefined"));
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it; without that include the test does not link.
QTEST_MAIN(TestUndoRecords)
#include "tst_undo_records.moc"
