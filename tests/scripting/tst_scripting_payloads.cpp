/*
 * Feeds small JSON texts to the readers of script batch payloads and compares the ranges, lists,
 * enum values and reply messages they give with expected ones. Each slot whose name ends in _data
 * fills a table, and the slot of the same name without that ending runs once per row and fetches
 * the columns by name. Ranges and lists are flattened to short strings, so a row can state its
 * expectation as text and a mismatch prints readably. Outputs and messages are often filled with a
 * marker beforehand, which shows whether a reader wrote, cleared or left them. The rows also pin
 * the exact wording of the replies.
 */
#include "scripting/host/scriptinteger.h"
#include "scripting/host/scriptlists.h"
#include "scripting/host/scriptoperations.h"
#include "scripting/host/scriptpayloads.h"
#include "scripting/host/scriptranges.h"
#include "scripting/host/scriptwords.h"
#include "table/model/tablemodel.h"
#include "table/undo/tableundocommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

// Text that does not parse, or whose top level is an array, comes back as an empty object, so a
// mistyped row behaves like "{}".
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The first element of a one-element JSON array, so a row can hold any JSON value.
QJsonValue value(const char *json)
{
    // The brackets are added because a JSON document is parsed from an object or an array: "3"
    // becomes "[3]", and element 0 is the number. An empty text becomes "[]", whose element 0 is
    // an undefined value.
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}

// The text shows whether a range holds the main cell, not where that cell is: the block
// (1,1)-(3,3) gives "block 1,1-3,3*" whether its main cell is (1,1) or (2,2).
QString rangeText(const Range &range)
{
    // Indexed by the numeric value of RangeType, so the words must stay in the order of the
    // enumerators. A type added there needs a word here, or the lookup reads past the end of the
    // array.
    static const char *const kinds[] = { "cell", "row", "column", "block", "none" };
    QString text = QStringLiteral("%1 %2,%3-%4,%5")
                       .arg(QLatin1String(kinds[int(range.type)]))
                       .arg(range.startRow)
                       .arg(range.startCol)
                       .arg(range.endRow)
                       .arg(range.endCol);
    if (range.hasMainCell)
        text += QLatin1Char('*');
    return text;
}

// Each range as "kind row,col-row,col", a star after the one holding the main cell.
QString rangesText(const RangeVector &ranges)
{
    // An empty list joins to an empty string, which is how the rows write "no ranges".
    QStringList parts;
    for (const Range &range : ranges)
        parts << rangeText(range);
    return parts.join(QStringLiteral("; "));
}

// Keeps order and duplicates, so 3, 1, 2, 1 gives "3,1,2,1" and a reader that sorted or merged its
// indexes would be noticed.
QString indexText(const std::vector<int> &indexes)
{
    QStringList parts;
    for (int index : indexes)
        parts << QString::number(index);
    return parts.join(QLatin1Char(','));
}

} // namespace

// The payload readers of script batches, over a model whose selection is the block (1,1)-(3,3)
// with its main cell at (2,2).
class TestScriptingPayloads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test knows init and cleanup by name and calls them around each data row, not once per
    // slot, so a row cannot see what an earlier one did to the model.
    void init();
    void cleanup();
    // Tests are found through the meta-object, so a new one must be declared among these private
    // slots. The link between a table and its test is the name alone: operationWords_data fills
    // the rows of operationWords.
    void operationWords_data();
    void operationWords();
    void payloadIntegers_data();
    void payloadIntegers();
    void rangeObjects_data();
    void rangeObjects();
    void rangeLists_data();
    void rangeLists();
    void rangeListWithoutOutput();
    void mainCellPlacement_data();
    void mainCellPlacement();
    void valuesRanges_data();
    void valuesRanges();
    void valuesRangeWrittenOnlyOnSuccess();
    void indexLists_data();
    void indexLists();
    void intervalLists_data();
    void intervalLists();
    void wordReaders_data();
    void wordReaders();
    void recordFlags_data();
    void recordFlags();
    void sortPayloads_data();
    void sortPayloads();
    void resizePayload();
    void selections_data();
    void selections();
    void failureMessages_data();
    void failureMessages();
    void preparationPass_data();
    void preparationPass();

private:
    // Owned here and lent out as a raw pointer through get(). It exists only between init and
    // cleanup.
    std::unique_ptr<TableModel> model;
};

void TestScriptingPayloads::init()
{
    model = std::make_unique<TableModel>(false);
    Range block(1, 1, 3, 3, 1);
    // The main cell is neither the block's first cell nor in the first range of the multi-range
    // rows that rely on it, so placing it by position can be told from falling back on the first
    // range.
    block.setMainCell(Range(2, 2, 1));
    model->replaceSelection({ block });
    // The same cell is held by the selected range and by the model, so the rows do not depend on
    // which of the two a reader consults.
    model->mainCell = Range(2, 2, 1);
}

void TestScriptingPayloads::cleanup()
{
    // Frees the model when the row ends instead of leaving it until the next init replaces it.
    model.reset();
}

void TestScriptingPayloads::operationWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("supported");
    // These rows come from the list under test, so they prove that the lookup agrees with the
    // list, not that the list holds the right words. The rows after the loop cover the refusals.
    for (const QString &word : scriptOperationWords())
        QTest::newRow(qPrintable(word)) << word << true;
    QTest::newRow("Sort in capitals") << QStringLiteral("Sort") << false;
    QTest::newRow("SET_CELLS") << QStringLiteral("SET_CELLS") << false;
    // The lookup takes the word exactly as given. The batch pass accepts " insert_rows ", as
    // preparationPass shows, so blanks have to be removed before a word is looked up here.
    QTest::newRow("untrimmed word") << QStringLiteral(" sort") << false;
    QTest::newRow("compound") << QStringLiteral("compound") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestScriptingPayloads::operationWords()
{
    QFETCH(QString, word);
    QFETCH(bool, supported);
    // Pins the size of the list. Adding or removing an operation word means changing this number
    // too.
    QCOMPARE(scriptOperationWords().size(), 40);
    QCOMPARE(isSupportedScriptOperation(word), supported);
}

void TestScriptingPayloads::payloadIntegers_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole number") << "3" << true << 3;
    QTest::newRow("negative") << "-7" << true << -7;
    // This row and the next are the two ends of a 32-bit int. The rows for 2147483648 and
    // -2147483649 lie one step past them and must give no value rather than a wrapped or clamped
    // one.
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit an int, so the literal is a long long, is negated in 64 bits and
    // only then narrowed to the smallest int.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("minus zero") << "-0.0" << true << 0;
    // What counts is the value, not the spelling: 4.0 has no fractional part and reads as 4, while
    // 2.5 is refused instead of being rounded.
    QTest::newRow("whole written as fraction") << "4.0" << true << 4;
    // From here on no integer is expected. The 0 in the last column only fills the row, since the
    // test compares with its own fallback when present is false.
    QTest::newRow("fraction") << "2.5" << false << 0;
    QTest::newRow("past the largest") << "2147483648" << false << 0;
    QTest::newRow("three billion") << "3e9" << false << 0;
    QTest::newRow("far beyond") << "1e300" << false << 0;
    QTest::newRow("below the smallest") << "-2147483649" << false << 0;
    // Other JSON types are not converted, even where a conversion would be obvious, as from "3" or
    // true.
    QTest::newRow("string of digits") << "\"3\"" << false << 0;
    QTest::newRow("true") << "true" << false << 0;
    QTest::newRow("null") << "null" << false << 0;
}

void TestScriptingPayloads::payloadIntegers()
{
    QFETCH(QString, json);
    QFETCH(bool, present);
    QFETCH(int, expected);
    const std::optional<int> read = scriptInteger(value(json.toUtf8().constData()));
    QCOMPARE(read.has_value(), present);
    // 99 appears in no row, so getting it back proves that the fallback was used. For "2.5" the
    // first call gives no value and this one 99; for "3" it gives 3. This is also the line that
    // checks the number itself.
    QCOMPARE(scriptInteger(value(json.toUtf8().constData()), 99), present ? expected : 99);
}

void TestScriptingPayloads::rangeObjects_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error");
    const QString invalid = QStringLiteral("Invalid script range.");
    // The odd coordinates are those of a range of type None, the result of every refusal in this
    // table. An empty object has its own message, apart from the one for bad coordinates.
    QTest::newRow("empty object") << "{}"
                                  << "none -1,-1-2147483647,2147483647"
                                  << "Missing range object.";
    QTest::newRow("cell with a negative row") << R"({"row": -1})"
                                              << "none -1,-1-2147483647,2147483647" << invalid;
    // Type words ignore case, and "table" is another word for a block. Stops that are missing take
    // the value of their start, so row 2 and col 1 give 2,1-2,1.
    QTest::newRow("table in capitals") << R"({"type": "TABLE", "row": 2, "col": 1})"
                                       << "block 2,1-2,1"
                                       << "";
    QTest::newRow("row") << R"({"type": "row", "row": 4})"
                         << "row 4,0-4,0"
                         << "";
    // The missing row starts at 0 while row_stop is given, so the column runs from 0,3 to 9,3. The
    // column stop follows its start, 3.
    QTest::newRow("col with a row stop") << R"({"type": "col", "col": 3, "row_stop": 9})"
                                         << "column 0,3-9,3"
                                         << "";
    QTest::newRow("column with blanks") << R"({"type": " Column ", "col": 2})"
                                        << "column 0,2-0,2"
                                        << "";
    // The largest int is kept as the stop and not cut down to the size of a table; the reader is
    // given no model it could measure.
    QTest::newRow("block to the end")
        << R"({"type": "block", "row": 1, "col": 0, "row_stop": 2147483647, "col_stop": 2147483647})"
        << "block 1,0-2147483647,2147483647"
        << "";
    // An unknown or non-string type falls back to a cell here. readSetValuesRange refuses an
    // unknown type instead, so the two readers cannot be exchanged.
    QTest::newRow("unknown type is a cell") << R"({"type": "diagonal", "row": 1, "col": 2})"
                                            << "cell 1,2-1,2"
                                            << "";
    QTest::newRow("type that is no string") << R"({"type": 3, "row": 1})"
                                            << "cell 1,0-1,0"
                                            << "";
    // 2.5 is no integer, so the row is treated as absent and becomes 0 without an error. In the
    // next row "x" is dropped in the same way and the stop becomes the start, 3.
    QTest::newRow("fractional row counts as missing") << R"({"row": 2.5, "col": 1})"
                                                      << "cell 0,1-0,1"
                                                      << "";
    QTest::newRow("stop that is no integer") << R"({"type": "block", "row": 3, "row_stop": "x"})"
                                             << "block 3,0-3,0"
                                             << "";
    // -1 is an integer, so it is not replaced by a default but fails the check on negatives.
    QTest::newRow("block with a negative row") << R"({"type": "block", "row": -1})"
                                               << "none -1,-1-2147483647,2147483647" << invalid;
    // Both coordinates are checked for each kind, even the column of a whole row.
    QTest::newRow("row with a negative column") << R"({"type": "row", "row": 0, "col": -2})"
                                                << "none -1,-1-2147483647,2147483647" << invalid;
    // A stop may equal its start but not lie before it: 2 is below 5, so the range is refused and
    // the ends are not swapped.
    QTest::newRow("row stop below its start") << R"({"row": 5, "row_stop": 2})"
                                              << "none -1,-1-2147483647,2147483647" << invalid;
    QTest::newRow("column stop below its start") << R"({"type": "block", "col": 4, "col_stop": 3})"
                                                 << "none -1,-1-2147483647,2147483647" << invalid;
}

void TestScriptingPayloads::rangeObjects()
{
    QFETCH(QString, json);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    // The marker shows that a successful read leaves the message alone. readScriptRanges differs:
    // it clears an old message.
    QString message = QStringLiteral("unchanged");
    const Range range = readScriptRange(object(json.toUtf8().constData()), &message);
    QCOMPARE(rangeText(range), expected);
    QCOMPARE(message, error.isEmpty() ? QStringLiteral("unchanged") : error);
    // A refused range has type None and is left out of the check on its index type.
    if (range.type != RangeType::None)
        QCOMPARE(range.indexType, 1);
    // The message is optional.
    QCOMPARE(rangeText(readScriptRange(object(json.toUtf8().constData()))), expected);
}

void TestScriptingPayloads::rangeLists_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<QString>("expected");
    // The expected ranges are compared only if the reply is empty, so the empty text in the
    // refused rows says nothing about the list left behind.
    QTest::addColumn<QString>("reply");
    // The star shows that the selection is handed over together with its main cell.
    QTest::newRow("missing key gives the selection")
        << R"({"op": "insert_rows"})" << true << "block 1,1-3,3*"
        << "";
    // Without the fallback a missing key is no error: the list is empty and so is the reply.
    QTest::newRow("missing key without fallback") << R"({"op": "paste"})" << false << ""
                                                  << "";
    // An empty array is an answer of its own. It gives no ranges although the fallback is allowed,
    // because the selection stands in only for a missing key.
    QTest::newRow("empty array is an empty list")
        << R"({"op": "insert_rows", "ranges": []})" << true << ""
        << "";
    QTest::newRow("object in place of the array")
        << R"({"op": "insert_rows", "ranges": {}})" << true << ""
        << R"(Script operation "insert_rows" has an invalid "ranges" payload.)";
    // The word is quoted with its blanks, so the message shows what the script contained and not
    // the trimmed form.
    QTest::newRow("message names the word as written")
        << R"({"op": " insert_rows ", "ranges": 5})" << true << ""
        << R"(Script operation " insert_rows " has an invalid "ranges" payload.)";
    QTest::newRow("empty range object") << R"({"op": "transpose", "ranges": [{}]})" << true << ""
                                        << "Missing range object.";
    QTest::newRow("negative cell")
        << R"({"op": "transpose", "ranges": [{"row": -1}]})" << true << ""
        << "Invalid script range.";
    // Elements that are not objects are passed over, while a bad object refuses the payload, as in
    // the two rows before. The remaining cell (1,0) does not hold the model's main cell (2,2), so
    // the star goes to the first range.
    QTest::newRow("string skipped")
        << R"({"op": "transpose", "ranges": ["a", {"row": 1}]})" << true << "cell 1,0-1,0*"
        << "";
    // (2,2) is not in the cell (0,0) but lies in rows 1 to 3 and columns 1 to 3, so the second
    // range gets the star although it is not the first.
    QTest::newRow("main cell kept in the range holding it")
        << R"({"op": "transpose", "ranges": [{"row": 0}, {"type": "block", "row": 1, "col": 1, "row_stop": 3, "col_stop": 3}]})"
        << true << "cell 0,0-0,0; block 1,1-3,3*"
        << "";
    // Neither row 7 nor the cell (8,0) holds (2,2), so the main cell moves to the start of the
    // first range, (7,3).
    QTest::newRow("main cell outside: first start")
        << R"({"op": "transpose", "ranges": [{"type": "row", "row": 7, "col": 3, "col_stop": 4}, {"row": 8}]})"
        << true << "row 7,3-7,4*; cell 8,0-8,0"
        << "";
}

void TestScriptingPayloads::rangeLists()
{
    QFETCH(QString, json);
    QFETCH(bool, fallback);
    QFETCH(QString, expected);
    QFETCH(QString, reply);
    // The list starts with a range of its own. A reader that appended without clearing would give
    // "cell 9,9-9,9" where an empty list is expected.
    RangeVector ranges { Range(9, 9, 1) };
    // An old message must not outlive a successful read, since an empty reply is what marks
    // success for this reader.
    QString message = QStringLiteral("stale");
    readScriptRanges(model.get(), message, object(json.toUtf8().constData()),
                     QStringLiteral("ranges"), fallback, &ranges);
    QCOMPARE(message, reply);
    if (reply.isEmpty())
        QCOMPARE(rangesText(ranges), expected);
}

void TestScriptingPayloads::rangeListWithoutOutput()
{
    QString reply;
    // With no list to write to, the reader has to answer with a message. The payload is valid, so
    // the null output is the only cause.
    readScriptRanges(model.get(), reply, object(R"({"ranges": []})"), QStringLiteral("ranges"),
                     true, nullptr);
    QCOMPARE(reply, QStringLiteral("Internal script range error."));
}

void TestScriptingPayloads::mainCellPlacement_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<Range>("mainCell");
    QTest::addColumn<QString>("expected");
    // The coordinates decide the kind: the first range spans only row 0 and prints as a row, the
    // second spans rows 2 to 4 and prints as a block.
    const RangeVector two { Range(0, 0, 0, 4, 1), Range(2, 0, 4, 4, 1) };
    // (3,2) is not in row 0, but 3 lies in rows 2 to 4 and 2 in columns 0 to 4, so the block gets
    // the star.
    QTest::newRow("main cell covered by the second")
        << two << Range(3, 2, 1) << "row 0,0-0,4; block 2,0-4,4*";
    // Both ranges hold (1,1). Order decides, not the closer fit, and only one range may carry the
    // main cell.
    QTest::newRow("first range holding it wins")
        << RangeVector { Range(0, 0, 4, 4, 1), Range(1, 1, 1) } << Range(1, 1, 1)
        << "block 0,0-4,4*; cell 1,1-1,1";
    QTest::newRow("not covered: first start")
        << two << Range(8, 8, 1) << "row 0,0-0,4*; block 2,0-4,4";
    // A main cell of type None counts as not covered, so the result is the same as for (8,8) in
    // the row before.
    QTest::newRow("no main cell: first start")
        << two << Range(RangeType::None) << "row 0,0-0,4*; block 2,0-4,4";
    // The fallback looks at the first range only. If that has no type, no range gets a main cell,
    // even though a usable cell follows.
    QTest::newRow("first of type none keeps none")
        << RangeVector { Range(RangeType::None), Range(1, 1, 1) } << Range(7, 7, 1)
        << "none -1,-1-2147483647,2147483647; cell 1,1-1,1";
    QTest::newRow("empty list") << RangeVector() << Range(1, 1, 1) << "";
}

void TestScriptingPayloads::mainCellPlacement()
{
    QFETCH(RangeVector, ranges);
    QFETCH(Range, mainCell);
    QFETCH(QString, expected);
    // A main cell left from before never survives.
    for (Range &range : ranges)
        range.hasMainCell = true;
    // Flags left on the other ranges have to be cleared as well as the new one set; otherwise each
    // range would print a star.
    setScriptMainCell(&ranges, mainCell);
    QCOMPARE(rangesText(ranges), expected);
    // There is no result to compare: a null list passes if the call returns.
    setScriptMainCell(nullptr, mainCell);
}

void TestScriptingPayloads::valuesRanges_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error");
    const QString coordinates = QStringLiteral("Invalid script range coordinates.");
    // As in readScriptRange, a missing stop takes its start: col 0 without col_stop gives 0,0-5,0.
    QTest::newRow("table is a block") << R"({"type": "table", "row": 0, "col": 0, "row_stop": 5})"
                                      << "block 0,0-5,0"
                                      << "";
    QTest::newRow("default type is cell") << R"({"row": 2, "col": 1})"
                                          << "cell 2,1-2,1"
                                          << "";
    QTest::newRow("col is column") << R"({"type": " COL ", "row": 0, "col": 3})"
                                   << "column 0,3-0,3"
                                   << "";
    QTest::newRow("row") << R"({"type": "row", "row": 1, "col": 1, "col_stop": 4})"
                         << "row 1,1-1,4"
                         << "";
    QTest::newRow("column stop below its start") << R"({"row": 3, "col": 3, "col_stop": 1})"
                                                 << "" << coordinates;
    // Row and column must both be present as integers. readScriptRange would take 0 for the
    // missing column here and for the fractional row below.
    QTest::newRow("missing column") << R"({"row": 0})"
                                    << "" << coordinates;
    QTest::newRow("fractional row") << R"({"row": 0.5, "col": 0})"
                                    << "" << coordinates;
    QTest::newRow("unknown type") << R"({"type": "diagonal", "row": 0, "col": 0})"
                                  << ""
                                  << "Invalid script range type.";
    // The empty text is a marker for a range key that does not exist. The test turns it into an
    // undefined value.
    QTest::newRow("missing range") << ""
                                   << ""
                                   << "Missing script range.";
    QTest::newRow("array in place of the object") << "[]"
                                                  << ""
                                                  << "Missing script range.";
}

void TestScriptingPayloads::valuesRanges()
{
    QFETCH(QString, json);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    // Three kinds of input are built here. Looking up a key in an empty object gives the undefined
    // value. An array needs its own branch because object() would turn "[]" into an empty object,
    // which is a different case.
    const QJsonValue range = json.isEmpty()
        ? QJsonObject().value(QLatin1String("range"))
        : (json.startsWith(QLatin1Char('[')) ? QJsonValue(QJsonArray())
                                             : QJsonValue(object(json.toUtf8().constData())));
    ScriptValuesRange out;
    QString message;
    // The return value and the message must agree: true with an empty message, or false with the
    // expected one.
    QCOMPARE(readSetValuesRange(range, &out, &message), error.isEmpty());
    QCOMPARE(message, error);
    if (error.isEmpty())
        QCOMPARE(QStringLiteral("%1 %2,%3-%4,%5")
                     .arg(out.type)
                     .arg(out.startRow)
                     .arg(out.startCol)
                     .arg(out.stopRow)
                     .arg(out.stopCol),
                 expected);
}

void TestScriptingPayloads::valuesRangeWrittenOnlyOnSuccess()
{
    // The column -1 makes the read fail. The type "row" and the stop column 9 would both change if
    // the reader wrote its output before finishing its checks.
    ScriptValuesRange out { QStringLiteral("row"), 4, 4, 4, 9 };
    QVERIFY(!readSetValuesRange(QJsonValue(object(R"({"row": 3, "col": -1})")), &out));
    QCOMPARE(out.type, QStringLiteral("row"));
    QCOMPARE(out.stopCol, 9);
    // The payload is valid this time, so the false comes from the null output alone.
    QVERIFY(!readSetValuesRange(QJsonValue(object(R"({"row": 3, "col": 1})")), nullptr));
}

void TestScriptingPayloads::indexLists_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("expected");
    // Indexes are neither sorted nor stripped of duplicates, so callers get 3,1,2,1 as the script
    // wrote it.
    QTest::newRow("in the order given") << "[3, 1, 2, 1]" << true << "3,1,2,1";
    QTest::newRow("largest index") << "[2147483647]" << true << "2147483647";
    QTest::newRow("empty array") << "[]" << true << "";
    // A value that is no array reads as an empty list and counts as success. Only a bad element
    // inside an array makes the list unreadable.
    QTest::newRow("no array is an empty list") << "\"1,2\"" << true << "";
    // One bad element refuses the whole list; 3 and 2 are not kept on their own.
    QTest::newRow("string and fraction among them") << "[3, \"a\", 1.5, 2]" << false << "";
    QTest::newRow("negative") << "[1, -1]" << false << "";
    QTest::newRow("past the 32-bit range") << "[2147483648]" << false << "";
    QTest::newRow("null element") << "[null]" << false << "";
}

void TestScriptingPayloads::indexLists()
{
    QFETCH(QString, json);
    QFETCH(bool, readable);
    QFETCH(QString, expected);
    const std::optional<std::vector<int>> indexes
        = readScriptIndexList(value(json.toUtf8().constData()));
    QCOMPARE(indexes.has_value(), readable);
    if (readable)
        QCOMPARE(indexText(*indexes), expected);

    // Under a record's key the refusal names the word and the key, and keeps the output.
    const QJsonObject record { { QStringLiteral("op"), QStringLiteral("remove_rows") },
                               { QStringLiteral("rows"), value(json.toUtf8().constData()) } };
    // The 7 must survive a refusal and vanish on success. For "[]" the expected text is empty, so
    // there the old element has to be removed although nothing replaces it.
    std::vector<int> out { 7 };
    QString reply;
    QCOMPARE(readScriptIndexList(record, QStringLiteral("rows"), out, reply), readable);
    QCOMPARE(indexText(out), readable ? expected : QStringLiteral("7"));
    QCOMPARE(reply,
             readable ? QString()
                      : QStringLiteral(
                          R"(Script operation "remove_rows" has an invalid "rows" payload.)"));
}

void TestScriptingPayloads::intervalLists_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected");
    // The stop is not checked against the start, so 5-2 stays as written. The object has no stop
    // and gets 0. The one-element array and the string give no interval and are passed over.
    QTest::newRow("pairs, objects, short arrays and strings")
        << R"([[5, 2], {"start": 7}, [9], "a"])"
        << "5-2 7-0";
    QTest::newRow("further elements ignored") << "[[1, 2, 3]]"
                                              << "1-2";
    // Interval bounds are lenient where index lists are strict: 1.5 becomes 0 here, while the same
    // number makes readScriptIndexList refuse its array.
    QTest::newRow("number that is no integer reads as 0")
        << R"([[1.5, 4], {"start": "x", "stop": 3}])"
        << "0-4 0-3";
    // An object is read as an interval only inside an array. On its own it gives an empty list,
    // with no error.
    QTest::newRow("no array") << R"({"start": 1, "stop": 2})"
                              << "";
}

void TestScriptingPayloads::intervalLists()
{
    QFETCH(QString, json);
    QFETCH(QString, expected);
    QStringList parts;
    for (const auto &[start, stop] : readScriptIntervalList(value(json.toUtf8().constData())))
        parts << QStringLiteral("%1-%2").arg(start).arg(stop);
    QCOMPARE(parts.join(QLatin1Char(' ')), expected);
}

void TestScriptingPayloads::wordReaders_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // The expected numbers are the enumerators' values, so reordering an enum breaks these rows.
    // Words are trimmed and matched without regard to case: " Vertical " gives 0. An unknown word
    // gives a number of its own per reader, such as 3 for an axis or 45 for an encoding.
    // "RECORD_SEPARATOR" gives 5 like the unknown "CRLF", which is why failureMessages can use it
    // as a refused line ending.
    const struct
    {
        const char *reader;
        const char *text;
        int expected;
    } rows[] = {
        { "axis", "rows", 0 },
        { "axis", " Vertical ", 0 },
        { "axis", "cols", 1 },
        { "axis", "COLUMNS", 1 },
        { "axis", "horizontal", 1 },
        { "axis", "both_axes", 2 },
        { "axis", "row", 3 },
        { "axis", "", 3 },
        { "direction", "UP", 0 },
        { "direction", "down", 1 },
        { "direction", " Left", 2 },
        { "direction", "right", 3 },
        { "direction", "north", 4 },
        { "sort order", "ascending", 0 },
        { "sort order", "ASCENDING_SORT", 0 },
        { "sort order", "descending", 1 },
        { "sort order", "descending_sort", 1 },
        { "sort order", "up", 2 },
        { "line ending", "WINDOWS", 0 },
        { "line ending", " unix ", 1 },
        { "line ending", "mac", 2 },
        { "line ending", "LiNuX", 3 },
        { "line ending", "RECORD_SEPARATOR", 5 },
        { "line ending", "CRLF", 5 },
        { "parsing standard", "rfc_4180", 0 },
        { "parsing standard", "Delimiter", 1 },
        { "parsing standard", "ALL_QUOTES", 2 },
        { "parsing standard", "sparse_quotes", 3 },
        { "parsing standard", " ASCII_SEPARATED ", 4 },
        { "parsing standard", "RFC4180", 5 },
        { "encoding", "UTF-8", 0 },
        { "encoding", "utf8", 0 },
        { "encoding", "auto", 44 },
        { "encoding", "(auto)", 44 },
        { "encoding", "klingon", 45 },
        { "encoding", "", 45 },
    };
    // The name joins reader and text, because several texts, such as the empty one, occur under
    // more than one reader.
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.reader, row.text)
            << QString::fromLatin1(row.reader) << QString::fromLatin1(row.text) << row.expected;
}

void TestScriptingPayloads::wordReaders()
{
    QFETCH(QString, reader);
    QFETCH(QString, text);
    QFETCH(int, expected);
    // No row expects -1, so a reader name that matches none of the branches fails the comparison.
    int read = -1;
    if (reader == QLatin1String("axis"))
        read = int(scriptAxisFromText(text));
    else if (reader == QLatin1String("direction"))
        read = int(scriptDirectionFromText(text));
    else if (reader == QLatin1String("sort order"))
        read = int(scriptSortOrderFromText(text));
    else if (reader == QLatin1String("line ending"))
        read = int(scriptLineEndingFromText(text));
    else if (reader == QLatin1String("parsing standard"))
        read = int(scriptParsingStandardFromText(text));
    else if (reader == QLatin1String("encoding"))
        read = int(scriptEncodingFromText(text));
    QCOMPARE(read, expected);
}

void TestScriptingPayloads::recordFlags_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("changeSelection");
    QTest::addColumn<int>("count");
    QTest::newRow("defaults") << "{}" << true << 1;
    QTest::newRow("false and a count")
        << R"({"change_selection": false, "count": 3})" << false << 3;
    // Only a real false turns the selection change off; 0 is a number and counts as true. A count
    // below 1 is raised to 1, so an operation is not repeated zero times.
    QTest::newRow("no bool counts as true")
        << R"({"change_selection": 0, "count": 0})" << true << 1;
    QTest::newRow("null counts as true, negative count")
        << R"({"change_selection": null, "count": -3})" << true << 1;
    // 2.5 is no integer and is treated as if the key were absent, giving the default 1 and not 2.
    QTest::newRow("fractional count is missing") << R"({"count": 2.5})" << true << 1;
}

void TestScriptingPayloads::recordFlags()
{
    QFETCH(QString, json);
    QFETCH(bool, changeSelection);
    QFETCH(int, count);
    const QJsonObject record = object(json.toUtf8().constData());
    QCOMPARE(scriptChangeSelection(record), changeSelection);
    QCOMPARE(scriptRepeatCount(record), count);
}

void TestScriptingPayloads::sortPayloads_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected");
    // The expected text lists source, axis, order and index. Columns and descending both have the
    // value 1 in the word tables, which gives "data 1 1 2". The empty type makes the reader go on
    // to sort_type.
    QTest::newRow("sort_data with sort_type in capitals")
        << R"({"sort_data": {"axis": "columns", "type": "", "sort_type": "DESCENDING", "index": 2}})"
        << "data 1 1 2";
    // Within sort_data a filled type comes first: ascending is 0, although sort_type says
    // descending.
    QTest::newRow("type wins over sort_type")
        << R"({"sort_data": {"axis": "rows", "type": "ascending", "sort_type": "descending", "index": 0}})"
        << "data 0 0 0";
    // Outside sort_data the order comes from sort_type, and "nonsense" under type does no harm.
    // both_axes is 2 and descending_sort is 1. This form has no index, which shows as -1.
    QTest::newRow("top level words")
        << R"({"axis": "both_axes", "sort_type": "descending_sort", "type": "nonsense"})"
        << "top 2 1 -1";
}

void TestScriptingPayloads::sortPayloads()
{
    QFETCH(QString, json);
    QFETCH(QString, expected);
    ScriptSortPayload payload;
    QString reply;
    // Checked before the fields are compared, since a refused payload would leave them without
    // meaning.
    QVERIFY(readScriptSortPayload(object(json.toUtf8().constData()), payload, reply));
    QVERIFY(reply.isEmpty());
    QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                 .arg(QLatin1String(payload.fromSortData ? "data" : "top"))
                 .arg(int(payload.axis))
                 .arg(int(payload.order))
                 .arg(payload.index),
             expected);
}

void TestScriptingPayloads::resizePayload()
{
    ResizeRowsColsState state;
    QString reply;
    // Mixes complete, absent and unreadable keys in one payload: the row lists are of equal
    // length, the column lists are missing, and min_row_height is a string.
    QVERIFY(readScriptResizePayload(
        object(R"({"row_indexes": [1, 2], "row_sizes": [30, 40], "max_col_width": 200,
                   "auto_fit_row_height": true, "min_row_height": "x"})"),
        state, reply));
    QCOMPARE(state.rowIndexes, (std::vector<int> { 1, 2 }));
    QCOMPARE(state.rowSizes, (std::vector<int> { 30, 40 }));
    // Absent column lists are no error; they stay empty.
    QVERIFY(state.colIndexes.empty());
    QVERIFY(state.maxColWidth == 200);
    // Present without an integer: marked with its default.
    QVERIFY(state.minRowHeight == 0);
    // A key that is absent leaves its field unset, unlike min_row_height above, which is present
    // but unreadable.
    QVERIFY(!state.maxRowHeight);
    QVERIFY(state.autoFitRowHeight == true);
    QVERIFY(!state.autoFitColWidth);
}

void TestScriptingPayloads::selections_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reply");
    // (3,1) lies in rows 0 to 4 and columns 0 to 4, so the block takes the star.
    QTest::newRow("main cell placed")
        << R"({"selection": [{"type": "block", "row": 0, "col": 0, "row_stop": 4, "col_stop": 4}], "main_cell": {"row": 3, "col": 1}})"
        << "block 0,0-4,4*"
        << "";
    // The model's main cell (2,2) is used. It is not in the cell (0,0) but is in the block
    // starting at (2,2), so the second range gets the star.
    QTest::newRow("no main cell given: the table's")
        << R"({"selection": [{"row": 0}, {"type": "block", "row": 2, "col": 2, "row_stop": 3, "col_stop": 3}]})"
        << "cell 0,0-0,0; block 2,2-3,3*"
        << "";
    // Neither key is required. The old content of the output is still replaced, by an empty list.
    QTest::newRow("missing selection is empty") << R"({})"
                                                << ""
                                                << "";
    // The kind is what fails here: row 0 is part of the selection, but a main cell has to be a
    // single cell.
    QTest::newRow("row as main cell")
        << R"({"selection": [{"type": "row", "row": 0}], "main_cell": {"type": "row", "row": 0}})"
        << ""
        << "Script selection main cell must identify one cell.";
    QTest::newRow("empty main cell") << R"({"selection": [{"row": 0}], "main_cell": {}})"
                                     << ""
                                     << "Missing range object.";
    QTest::newRow("string as main cell") << R"({"selection": [{"row": 0}], "main_cell": "A1"})"
                                         << ""
                                         << "Script selection has an invalid main cell.";
    // A main cell named by the script must be covered by the selection. It is not moved to the
    // first range, as readScriptRanges does with the model's own main cell.
    QTest::newRow("main cell outside")
        << R"({"selection": [{"row": 0}], "main_cell": {"row": 1, "col": 1}})"
        << ""
        << "Script selection main cell is outside the selection.";
    QTest::newRow("negative main cell")
        << R"({"selection": [{"row": 0}], "main_cell": {"row": -1}})"
        << ""
        << "Invalid script range.";
}

void TestScriptingPayloads::selections()
{
    QFETCH(QString, json);
    QFETCH(QString, expected);
    QFETCH(QString, reply);
    // Stands for the caller's old selection. Each refused row must leave it as it is, so the
    // comparison at the end expects "cell 9,9-9,9" there.
    RangeVector out { Range(9, 9, 1) };
    QString message;
    QCOMPARE(readScriptSelection(model.get(), object(json.toUtf8().constData()), out, message),
             reply.isEmpty());
    QCOMPARE(message, reply);
    QCOMPARE(rangesText(out), reply.isEmpty() ? expected : QStringLiteral("cell 9,9-9,9"));
}

void TestScriptingPayloads::failureMessages_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("message");
    // The first text picks the branch of the test, the second is the payload and the third the
    // exact reply. Except for the batches, which are arrays, each payload is a single record. Two
    // records with "ranges" carry no op, since their messages do not quote it.
    const struct
    {
        const char *reader;
        const char *json;
        const char *message;
    } rows[] = {
        { "batch", R"([{"op": "insert_rows"}, {"op": "Sort"}])",
          "Unsupported script operation: Sort" },
        { "batch", R"([{"op": " open_table ", "filepath": "  "}])",
          "The script open_table operation is missing a filepath." },
        { "batch", R"([{"op": "set_values", "entries": ["a"]}])",
          "The set_values entries array must contain objects." },
        { "ranges", R"({"op": "insert_rows", "ranges": {}})",
          R"(Script operation "insert_rows" has an invalid "ranges" payload.)" },
        { "ranges", R"({"ranges": [{}]})", "Missing range object." },
        { "ranges", R"({"ranges": [{"type": "block", "row": -1}]})", "Invalid script range." },
        { "values range", R"({"range": 3})", "Missing script range." },
        { "values range", R"({"range": {"type": "diagonal", "row": 0, "col": 0}})",
          "Invalid script range type." },
        { "values range", R"({"range": {"row": 3, "col": 3, "col_stop": 1}})",
          "Invalid script range coordinates." },
        { "sort", R"({"sort_data": {"axis": "columns", "type": "descending"}})",
          "Invalid script sort_data payload." },
        { "sort", R"({"sort_data": {"axis": "diagonal", "type": "descending", "index": 1}})",
          "Invalid script sort_data payload." },
        { "sort", R"({"sort_data": {"axis": "rows", "type": "sideways", "index": 1}})",
          "Invalid script sort_data payload." },
        { "sort", R"({"axis": "rows", "type": "ascending"})", "Invalid script sort payload." },
        { "sort", R"({"axis": 0, "sort_type": "ascending"})", "Invalid script sort payload." },
        { "direction", R"({"direction": "north"})", "Invalid script duplicate direction." },
        { "line ending", R"({"line_ending": "RECORD_SEPARATOR"})",
          "Invalid script line ending type." },
        { "line ending", R"({"line_ending": 1})", "Invalid script line ending type." },
        { "encoding", R"({"encoding": "klingon"})", "Invalid script encoding type." },
        { "encoding", R"({"encoding": 0})", "Invalid script encoding type." },
        { "parsing standard", R"({"parsing_standard": "csv"})",
          "Invalid script parsing standard." },
        { "resize", R"({"row_indexes": [1, 2], "row_sizes": [30]})",
          "Invalid script resize operation payload." },
        { "resize", R"({"col_indexes": [1], "col_sizes": []})",
          "Invalid script resize operation payload." },
        { "resize", R"({"op": "resize_rows_cols", "row_indexes": [1.5], "row_sizes": [30]})",
          R"(Script operation "resize_rows_cols" has an invalid "row_indexes" payload.)" },
        { "resize", R"({"op": "resize_rows_cols", "col_indexes": [1], "col_sizes": [-4]})",
          R"(Script operation "resize_rows_cols" has an invalid "col_sizes" payload.)" },
        { "selection", R"({"selection": [{"row": 0}], "main_cell": "A1"})",
          "Script selection has an invalid main cell." },
        { "selection",
          R"({"selection": [{"type": "block", "row": 0}], "main_cell": {"type": "col"}})",
          "Script selection main cell must identify one cell." },
        { "selection", R"({"selection": [{"row": 0}], "main_cell": {"row": 2}})",
          "Script selection main cell is outside the selection." },
        { "command", R"({"command": "missing"})",
          R"(Failed to create the "transpose" script command.)" },
        { "command", R"({"command": "invalid"})",
          R"(The "transpose" script operation is not valid for the current table state.)" },
    };
    // The expected message doubles as the row's name, so rows that end in the same refusal carry
    // the same name.
    for (const auto &row : rows)
        QTest::newRow(row.message) << QString::fromLatin1(row.reader) << QString::fromUtf8(row.json)
                                   << QString::fromUtf8(row.message);
}

void TestScriptingPayloads::failureMessages()
{
    QFETCH(QString, reader);
    QFETCH(QString, json);
    QFETCH(QString, message);
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // Empty for the batch rows, whose document is an array; those read the document directly.
    const QJsonObject record = document.object();
    QString reply;
    if (reader == QLatin1String("batch")) {
        // The pass also takes a callback, which is left empty here. A single bad record refuses
        // the batch, even behind a good one such as the insert_rows before "Sort".
        std::map<int, PreparedCellChanges> prepared;
        QVERIFY(!prepareScriptOperations(document.array(), reply, prepared, {}));
    } else if (reader == QLatin1String("ranges")) {
        RangeVector ranges;
        // The call gives no result to test, so the reply compared at the end is the only sign of
        // failure.
        readScriptRanges(model.get(), reply, record, QStringLiteral("ranges"), true, &ranges);
    } else if (reader == QLatin1String("values range")) {
        ScriptValuesRange range;
        QVERIFY(!readSetValuesRange(record.value(QLatin1String("range")), &range, &reply));
    } else if (reader == QLatin1String("sort")) {
        // Inside sort_data a missing index, an unknown axis and an unknown order are each refused.
        // At the top level a type without sort_type is not enough, although sort_data accepts it.
        ScriptSortPayload payload;
        QVERIFY(!readScriptSortPayload(record, payload, reply));
    } else if (reader == QLatin1String("direction")) {
        Direction direction = Direction::Up;
        QVERIFY(!readScriptDirection(record, direction, reply));
    } else if (reader == QLatin1String("line ending")) {
        LineEndingType lineEnding = UNIX;
        QVERIFY(!readScriptLineEnding(record, lineEnding, reply));
        // The refused word must not reach the output, which keeps the value it was given.
        QCOMPARE(lineEnding, UNIX);
    } else if (reader == QLatin1String("encoding")) {
        EncodingType encoding = UTF8;
        QVERIFY(!readScriptEncoding(record, encoding, reply));
    } else if (reader == QLatin1String("parsing standard")) {
        ParsingStandard standard = RFC_4180;
        QVERIFY(!readScriptParsingStandard(record, standard, reply));
    } else if (reader == QLatin1String("resize")) {
        // Two indexes against one size fail because the lists must be equally long, and the
        // message is a general one. An element that cannot be read, such as 1.5 or -4, is reported
        // with the name of its key.
        ResizeRowsColsState state;
        QVERIFY(!readScriptResizePayload(record, state, reply));
    } else if (reader == QLatin1String("selection")) {
        RangeVector selection;
        QVERIFY(!readScriptSelection(model.get(), record, selection, reply));
    } else if (reader == QLatin1String("command")) {
        // Stays null for the "missing" row, which stands for a command that was not created. The
        // "invalid" row gets a real command marked as not valid, and the two cases have different
        // replies.
        TableUndoCommand *command = nullptr;
        if (record.value(QLatin1String("command")).toString() == QLatin1String("invalid")) {
            command = new TableUndoCommand(model.get());
            command->valid = false;
        }
        // A command that cannot run is refused before any view is asked to take it.
        pushScriptCommand(nullptr, reply, command, QStringLiteral("transpose"));
    }
    // Shared by all branches. Each row expects a text that is not empty, so a reader name that
    // matches no branch fails here.
    QCOMPARE(reply, message);
}

void TestScriptingPayloads::preparationPass_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("error");
    // Elements without a usable word are passed over and do not fail the batch: an empty or blank
    // op, a missing one, one that is a number, and elements that are not objects.
    QTest::newRow("skipped elements only")
        << R"([{"op": ""}, {}, 3, {"op": "   "}, {"op": 7}, "insert_rows"])" << true << "";
    // Blanks around the word are accepted, including a tab, which the JSON parser makes from the
    // \t in the raw string. The test creates no a.csv, so the pass must not depend on the file
    // being there.
    QTest::newRow("words with blanks around them")
        << R"([{"op": " insert_rows "}, {"op": "sort\t"}, {"op": "open_table", "filepath": " a.csv "}])"
        << true << "";
    // The four good records before it do not help: one unsupported word refuses the whole batch,
    // and the reply quotes that word as written.
    QTest::newRow("fifth record with a word in capitals")
        << R"([{"op": "insert_rows"}, {"op": "transpose"}, {"op": "begin_macro"}, {"op": "end_macro"}, {"op": "Sort"}])"
        << false << "Unsupported script operation: Sort";
    QTest::newRow("missing open_table path")
        << R"([{"op": "open_table"}])" << false
        << "The script open_table operation is missing a filepath.";
    QTest::newRow("empty entries prepare nothing")
        << R"([{"op": "set_values", "entries": []}])" << true << "";
}

void TestScriptingPayloads::preparationPass()
{
    QFETCH(QString, json);
    QFETCH(bool, passes);
    QFETCH(QString, error);
    std::map<int, PreparedCellChanges> prepared;
    // A leftover under an index that no batch here reaches. It must be gone after the pass,
    // whether that succeeds or refuses.
    prepared[9] = PreparedCellChanges();
    // Must be replaced by the error, or emptied if the batch passes.
    QString message = QStringLiteral("stale");
    int reports = 0;
    QCOMPARE(prepareScriptOperations(QJsonDocument::fromJson(json.toUtf8()).array(), message,
                                     prepared,
                                     [&reports](float) {
                                         // Returning true lets the pass go on. The count has to
                                         // stay 0, because no batch in the table has a cell to
                                         // prepare and so there is no progress to report.
                                         ++reports;
                                         return true;
                                     }),
             passes);
    QCOMPARE(message, error);
    // Nothing is applied by the pass; what it prepares holds only cell runs, and none of
    // these batches carries a cell.
    for (const auto &[index, changes] : prepared) {
        // The index is given as the failure text, since the loop would otherwise not say which
        // record had prepared cells.
        QVERIFY2(changes.ranges.empty(), qPrintable(QString::number(index)));
        // QCOMPARE wants the same type on both sides, hence the 64-bit zero.
        QCOMPARE(changes.valueCount, qint64(0));
    }
    QVERIFY(!prepared.count(9));
    QCOMPARE(reports, 0);
}

// Generates main, which runs the slots of the class. The moc include after it is needed because a
// class with Q_OBJECT is defined in a .cpp file, and it has to follow the class definition.
QTEST_MAIN(TestScriptingPayloads)
#include "tst_scripting_payloads.moc"
