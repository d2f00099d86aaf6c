/*
 * Checks how JSON cell payloads from scripts become prepared ranges: first the text of single
 * values, then single set_cells and set_values records, then whole batches. Most results are
 * compared as one string made by rangesText, which shows kind, corners and texts together. The two
 * functions for single records return an error text that is empty on success.
 * prepareScriptOperations returns a bool, fills the error separately and stores its results in a
 * map under the index of the record that opens each run. All three take a progress callback, which
 * may be empty.
 */
#include "platform/platformmemory.h"
#include "scripting/host/scriptcellvalues.h"
#include "scripting/host/scriptoperations.h"
#include "table/model/tablemodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

// The brackets make a bare number, string or null parse, since a JSON document holds an array or
// object at its top level.
QJsonValue value(const QByteArray &json)
{
    return QJsonDocument::fromJson("[" + json + "]").array().at(0);
}

// An empty text still gets its separator, so a gap stays visible: the block row 3 and nothing is
// shown as "3|".
QString texts(const std::vector<QVariant> &values)
{
    QStringList parts;
    for (const QVariant &text : values)
        parts << text.toString();
    return parts.join(QLatin1Char('|'));
}

// Each range as "kind row,col-row,col [texts]", block rows split by '/'.
QString rangesText(const RangeVector &ranges)
{
    // Indexed by the number of the RangeType, so the names must stay in the order of its
    // enumerators.
    static const char *const kinds[] = { "cell", "row", "column", "block", "none" };
    QStringList parts;
    for (const Range &range : ranges) {
        QString values;
        // The texts sit in a different member for each kind: value for a cell, blockValues row by
        // row for a block, and values for the others.
        if (range.type == RangeType::Cell) {
            values = range.value.toString();
        } else if (range.type == RangeType::Block) {
            QStringList rows;
            for (const std::vector<QVariant> &row : range.blockValues)
                rows << texts(row);
            values = rows.join(QLatin1Char('/'));
        } else {
            values = texts(range.values);
        }
        // The texts go in by the last arg() call, so a percent sign with a digit inside a cell
        // text cannot be taken for a placeholder. Three cells down the first column give "column
        // 0,0-2,0 [a|b|c]".
        parts << QStringLiteral("%1 %2,%3-%4,%5 [%6]")
                     .arg(QLatin1String(kinds[int(range.type)]))
                     .arg(range.startRow)
                     .arg(range.startCol)
                     .arg(range.endRow)
                     .arg(range.endCol)
                     .arg(values);
    }
    return parts.join(QStringLiteral("; "));
}

// The cells are spliced in as raw JSON and need not be an array, which lets a row pass an object
// to reach the error for a wrong payload.
QJsonObject cellsRecord(const QByteArray &cells)
{
    return QJsonDocument::fromJson(R"({"op": "set_cells", "cells": )" + cells + "}").object();
}

} // namespace

// How script cell payloads become the ranges of one set-cells step.
class TestScriptingCellValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void valueTexts_data();
    void valueTexts();
    void setCells_data();
    void setCells();
    void setValues_data();
    void setValues();
    void progressBeforeEvery256th();
    void cancelledProgress_data();
    void cancelledProgress();
    void runsOfTheBatch();
    void farCellIsRefused_data();
    void farCellIsRefused();
};

// The memory override is static and would reach into later tests if farCellIsRefused left it set.
// Resetting it here also covers a test that ended early on a failed check.
void TestScriptingCellValues::cleanup()
{
    PlatformMemory::setTestOverrideMiB(-1);
}

// The two expected columns differ only for true, false and null: scripts give lower-case words and
// an empty text, plugins give True, False and None.
void TestScriptingCellValues::valueTexts_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("plugin");
    QTest::newRow("string") << QByteArray(R"(" a ")") << " a "
                            << " a ";
    QTest::newRow("whole number") << QByteArray("3") << "3"
                                  << "3";
    QTest::newRow("fraction") << QByteArray("2.5") << "2.5"
                              << "2.5";
    // Numbers are cut to 15 significant digits, so the sixteenth digit here is rounded away and
    // the end 3456 becomes 346.
    QTest::newRow("fifteen digits") << QByteArray("0.1234567890123456") << "0.123456789012346"
                                    << "0.123456789012346";
    // 10^15 has 16 digits, one more than the precision, and switches to the exponent form.
    // 999999999999999 has 15 and is still written in full.
    QTest::newRow("exponent from 15 digits") << QByteArray("1000000000000000") << "1e+15"
                                             << "1e+15";
    QTest::newRow("below 1e-4") << QByteArray("0.00001") << "1e-05"
                                << "1e-05";
    QTest::newRow("largest whole number of 15 digits")
        << QByteArray("999999999999999") << "999999999999999"
        << "999999999999999";
    QTest::newRow("negative whole number") << QByteArray("-42") << "-42"
                                           << "-42";
    QTest::newRow("whole number with a fraction part") << QByteArray("5.0") << "5"
                                                       << "5";
    QTest::newRow("zero") << QByteArray("0.0") << "0"
                          << "0";
    // The value is 2^53 + 1, which a double cannot hold exactly. With 15 digits kept the
    // difference does not show in the text.
    QTest::newRow("whole number past 2^53")
        << QByteArray("9007199254740993") << "9.00719925474099e+15"
        << "9.00719925474099e+15";
    QTest::newRow("true") << QByteArray("true") << "true"
                          << "True";
    QTest::newRow("false") << QByteArray("false") << "false"
                           << "False";
    QTest::newRow("null") << QByteArray("null") << ""
                          << "None";
    // Arrays and objects become compact JSON without blanks, with object keys in sorted order.
    QTest::newRow("array") << QByteArray(R"([1, "a"])") << R"([1,"a"])"
                           << R"([1,"a"])";
    QTest::newRow("object") << QByteArray(R"({"b": 1, "a": [2]})") << R"({"a":[2],"b":1})"
                            << R"({"a":[2],"b":1})";
}

void TestScriptingCellValues::valueTexts()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, script);
    QFETCH(QString, plugin);
    QCOMPARE(scriptValueToCellText(value(json)), script);
    QCOMPARE(pluginValueToCellText(value(json)), plugin);
    // An undefined value gives an empty text in both forms. For plugins this differs from null,
    // which gives None.
    QCOMPARE(scriptValueToCellText(QJsonValue(QJsonValue::Undefined)), QString());
    QCOMPARE(pluginValueToCellText(QJsonValue(QJsonValue::Undefined)), QString());
}

void TestScriptingCellValues::setCells_data()
{
    QTest::addColumn<QByteArray>("cells");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error");
    const QString coordinates
        = QStringLiteral("Each set_cells entry must contain valid row and col values.");
    // The cell at row 1, column 0 could also pair with its neighbour at column 1, but it goes into
    // the longer run down the column. Each cell ends up in one range only.
    QTest::newRow("down a column, one cell beside")
        << QByteArray(R"([{"row": 0, "col": 0, "value": "a"}, {"row": 1, "col": 0, "value": "b"},
                          {"row": 2, "col": 0, "value": "c"}, {"row": 1, "col": 1, "value": "d"}])")
        << "column 0,0-2,0 [a|b|c]; cell 1,1-1,1 [d]"
        << "";
    QTest::newRow("along a row in any order")
        << QByteArray(R"([{"row": 5, "col": 4, "value": "c"}, {"row": 5, "col": 2, "value": "a"},
                          {"row": 5, "col": 3, "value": "b"}])")
        << "row 5,2-5,4 [a|b|c]"
        << "";
    // The ranges come out by column and then by row here, not in input order, so row 4 of column 0
    // precedes row 2 of column 2. Values are turned into text as for scripts: null becomes empty.
    QTest::newRow("scattered cells stay single")
        << QByteArray(R"([{"row": 0, "col": 0, "value": 1}, {"row": 2, "col": 2, "value": true},
                          {"row": 4, "col": 0, "value": null}])")
        << "cell 0,0-0,0 [1]; cell 4,0-4,0 []; cell 2,2-2,2 [true]"
        << "";
    // A full block of two rows and three columns is given as two row ranges of three cells each,
    // not as one block range.
    QTest::newRow("rows of a block in any order")
        << QByteArray(R"([{"row": 1, "col": 2, "value": "f"}, {"row": 0, "col": 1, "value": "b"},
                          {"row": 1, "col": 0, "value": "d"}, {"row": 0, "col": 2, "value": "c"},
                          {"row": 0, "col": 0, "value": "a"}, {"row": 1, "col": 1, "value": "e"}])")
        << "row 0,0-0,2 [a|b|c]; row 1,0-1,2 [d|e|f]"
        << "";
    // Row 2 of column 0 is missing, which ends the run after row 1 and leaves row 3 as a single
    // cell. That cell is not joined with its neighbour at column 1, which belongs to the run 3 to
    // 4.
    QTest::newRow("runs down two columns with a gap")
        << QByteArray(R"([{"row": 4, "col": 1, "value": 5}, {"row": 0, "col": 0, "value": 1},
                          {"row": 1, "col": 0, "value": 2}, {"row": 3, "col": 1, "value": 4},
                          {"row": 3, "col": 0, "value": 3}, {"row": 9, "col": 1, "value": 6}])")
        << "column 0,0-1,0 [1|2]; cell 3,0-3,0 [3]; column 3,1-4,1 [4|5]; cell 9,1-9,1 [6]"
        << "";
    QTest::newRow("missing value is empty")
        << QByteArray(R"([{"row": 3, "col": 1}])") << "cell 3,1-3,1 []"
        << "";
    QTest::newRow("empty array") << QByteArray("[]") << ""
                                 << "";
    // The repeated cell is found although another entry lies between the two and their values
    // differ. The whole payload is refused; the later value does not win.
    QTest::newRow("duplicate cell")
        << QByteArray(
               R"([{"row": 5, "col": 2, "value": 1}, {"row": 5, "col": 3}, {"row": 5, "col": 2}])")
        << ""
        << "The set_cells payload cannot contain duplicate coordinates.";
    QTest::newRow("duplicate cell inside a run")
        << QByteArray(R"([{"row": 0, "col": 0}, {"row": 0, "col": 1}, {"row": 0, "col": 2},
                          {"row": 0, "col": 1}])")
        << ""
        << "The set_cells payload cannot contain duplicate coordinates.";
    // The largest int is already refused as a row index: a table reaching it would have 2147483648
    // rows, which an int cannot count.
    QTest::newRow("last row") << QByteArray(R"([{"row": 2147483647, "col": 0}])") << ""
                              << coordinates;
    QTest::newRow("negative column")
        << QByteArray(R"([{"row": 1, "col": -1}])") << "" << coordinates;
    QTest::newRow("missing row") << QByteArray(R"([{"col": 1}])") << "" << coordinates;
    // A fraction is an error and is not rounded to a row.
    QTest::newRow("fractional row")
        << QByteArray(R"([{"row": 1.5, "col": 1}])") << "" << coordinates;
    // One wrong element refuses the whole payload, even though the entry before it is valid.
    QTest::newRow("number element") << QByteArray(R"([{"row": 1, "col": 1}, 3])") << ""
                                    << "The set_cells array must contain objects.";
    QTest::newRow("object in place of the array") << QByteArray(R"({"row": 1, "col": 1})") << ""
                                                  << "The set_cells payload must be an array.";
}

void TestScriptingCellValues::setCells()
{
    QFETCH(QByteArray, cells);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    PreparedCellChanges changes;
    // Starts above zero to show that the call adds to the count and does not overwrite it: four
    // cells must give 6. Records merged into one run rely on this.
    changes.valueCount = 2;
    // The empty callback means that no progress is reported and nothing can cancel.
    QCOMPARE(prepareSetCells(cellsRecord(cells), changes, {}), error);
    if (!error.isEmpty())
        return;
    QCOMPARE(rangesText(changes.ranges), expected);
    QCOMPARE(changes.valueCount, 2 + qint64(value(cells).toArray().size()));
    for (const Range &range : changes.ranges)
        QCOMPARE(range.indexType, 1);
}

void TestScriptingCellValues::setValues_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("error");
    // A flat list runs down from the start cell: three values from row 1 fill rows 1 to 3. In a
    // nested list each inner list is one row.
    QTest::newRow("flat list down a column")
        << QByteArray(R"({"range": {"type": "cell", "row": 1, "col": 1}, "values": [1, 2, 3]})")
        << "column 1,1-3,1 [1|2|3]" << qint64(3) << "";
    QTest::newRow("one list along a row")
        << QByteArray(R"({"range": {"row": 1, "col": 1}, "values": [[1, 2, 3]]})")
        << "row 1,1-1,3 [1|2|3]" << qint64(3) << "";
    // The widest row sets the width, 2 here, and the shorter one is filled up with an empty text.
    // The filler counts too, so three given values make a count of 4.
    QTest::newRow("short row leaves its last cell empty")
        << QByteArray(R"({"range": {"row": 1, "col": 1}, "values": [[1, 2], [3]]})")
        << "block 1,1-2,2 [1|2/3|]" << qint64(4) << "";
    QTest::newRow("single value") << QByteArray(R"({"range": {"row": 1, "col": 1}, "values": 7})")
                                  << "cell 1,1-1,1 [7]" << qint64(1) << "";
    // The second list is dropped without an error, and the count covers only the two values used.
    QTest::newRow("row type takes only the first list") << QByteArray(
        R"({"range": {"type": "row", "row": 1, "col": 1}, "values": [[1, 2], [3, 4]]})")
                                                        << "row 1,1-1,2 [1|2]" << qint64(2) << "";
    // The type turns the direction: the same flat list that would run down from a cell runs along
    // the row here.
    QTest::newRow("row type with a flat list")
        << QByteArray(R"({"range": {"type": "row", "row": 1, "col": 1}, "values": [1, 2, 3]})")
        << "row 1,1-1,3 [1|2|3]" << qint64(3) << "";
    // The opposite turn: a single inner list, which otherwise lies along a row, runs down the
    // column.
    QTest::newRow("column type with one list")
        << QByteArray(R"({"range": {"type": "column", "row": 1, "col": 1}, "values": [[1, 2, 3]]})")
        << "column 1,1-3,1 [1|2|3]" << qint64(3) << "";
    // The size follows from the values alone. One value gives a single cell although the range is
    // called a block and reaches to 9,9.
    QTest::newRow("stops are not used") << QByteArray(
        R"({"range": {"type": "block", "row": 0, "col": 0, "row_stop": 9, "col_stop": 9}, "values": [["a"]]})")
                                        << "cell 0,0-0,0 [a]" << qint64(1) << "";
    // Two values from row 2147483646 would end on row 2147483647, the index that set_cells refuses
    // as well.
    QTest::newRow("past the last row") << QByteArray(
        R"({"range": {"type": "column", "row": 2147483646, "col": 0}, "values": [1, 2]})")
                                       << "" << qint64(0) << "Invalid script range coordinates.";
    QTest::newRow("missing range")
        << QByteArray(R"({"values": [1]})") << "" << qint64(0) << "Missing script range.";
}

void TestScriptingCellValues::setValues()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, expected);
    QFETCH(qint64, count);
    QFETCH(QString, error);
    PreparedCellChanges changes;
    QCOMPARE(prepareSetValues(QJsonDocument::fromJson(entry).object(), changes, {}), error);
    // Compared after an error too: a refused record must leave no ranges and a count of 0.
    QCOMPARE(rangesText(changes.ranges), expected);
    QCOMPARE(changes.valueCount, count);
}

// With 600 cells each of two passes reports before cells 0, 256 and 512. The reading pass fills
// the first half of the scale and the merging pass the second, so six reports are expected, the
// second being 0.5 * 256 / 600, about 0.213. No report of 1 comes at the end.
void TestScriptingCellValues::progressBeforeEvery256th()
{
    QJsonArray cells;
    for (int row = 0; row < 600; ++row)
        cells.append(QJsonObject { { "row", row }, { "col", 0 }, { "value", row } });
    QList<float> reported;
    PreparedCellChanges changes;
    QCOMPARE(prepareSetCells(QJsonObject { { "cells", cells } }, changes,
                             [&reported](float fraction) {
                                 reported << fraction;
                                 return true;
                             }),
             QString());
    const QList<float> expected { 0.0f, 0.5f * 256 / 600,        0.5f * 512 / 600,
                                  0.5f, 0.5f + 0.5f * 256 / 600, 0.5f + 0.5f * 512 / 600 };
    QCOMPARE(reported.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(reported.at(i) - expected.at(i)) < 1e-6f, qPrintable(QString::number(i)));
    // The first 18 characters reach up to the opening bracket, which proves one run of 600 rows
    // without spelling out its texts.
    QCOMPARE(rangesText(changes.ranges).left(18), QStringLiteral("column 0,0-599,0 ["));
}

void TestScriptingCellValues::cancelledProgress_data()
{
    QTest::addColumn<QByteArray>("record");
    // The number of times the callback agrees before it refuses. The payloads are so small that a
    // pass reports only once, so 0 cancels in the first pass and 1 in the second.
    QTest::addColumn<int>("answersBeforeCancel");
    QTest::newRow("set_cells while reading")
        << QByteArray(R"({"op": "set_cells", "cells": [{"row": 0, "col": 0}]})") << 0;
    QTest::newRow("set_cells while merging")
        << QByteArray(R"({"op": "set_cells", "cells": [{"row": 0, "col": 0}]})") << 1;
    QTest::newRow("set_values while measuring")
        << QByteArray(R"({"op": "set_values", "range": {"row": 0, "col": 0}, "values": [1, 2]})")
        << 0;
    QTest::newRow("set_values while filling")
        << QByteArray(R"({"op": "set_values", "range": {"row": 0, "col": 0}, "values": [1, 2]})")
        << 1;
}

void TestScriptingCellValues::cancelledProgress()
{
    QFETCH(QByteArray, record);
    QFETCH(int, answersBeforeCancel);
    int answers = 0;
    // The counter is compared before it goes up. With a limit of 1 the first call sees 0 and goes
    // on, and the second sees 1 and cancels.
    const ScriptProgress progress
        = [&answers, answersBeforeCancel](float) { return answers++ < answersBeforeCancel; };
    const QJsonObject object = QJsonDocument::fromJson(record).object();
    PreparedCellChanges changes;
    const QString reply = object.value("op") == QLatin1String("set_cells")
        ? prepareSetCells(object, changes, progress)
        : prepareSetValues(object, changes, progress);
    QCOMPARE(reply, QStringLiteral("Cell changes canceled."));
    // Even a cancel in the second pass must leave no ranges behind, so a caller never finds half a
    // record.
    QVERIFY(changes.ranges.empty());
}

// Neighbouring cell records share one entry. The record with the empty op at index 1 does not end
// the run, so records 0 and 2 are merged under key 0. The insert_rows record at index 3 does end
// it, since it moves cells, and the last record gets key 4.
void TestScriptingCellValues::runsOfTheBatch()
{
    const QJsonArray batch = QJsonDocument::fromJson(R"([
        {"op": "set_cells", "cells": [{"row": 0, "col": 0, "value": "a"}]},
        {"op": ""},
        {"op": "set_values", "entries": [{"range": {"row": 0, "col": 0}, "values": "b"},
                                          {"range": {"row": 1, "col": 1}, "values": [1, 2]}]},
        {"op": "insert_rows"},
        {"op": "set_cells", "cells": [{"row": 3, "col": 3, "value": "c"}]}
    ])")
                                 .array();
    std::map<int, PreparedCellChanges> prepared;
    QString error;
    QList<float> reported;
    QVERIFY(prepareScriptOperations(batch, error, prepared, [&reported](float fraction) {
        reported << fraction;
        return true;
    }));
    QCOMPARE(error, QString());
    QCOMPARE(prepared.size(), std::size_t(2));
    // Overlapping cells of merged records are kept: the later text is the one written.
    QCOMPARE(rangesText(prepared.at(0).ranges),
             QStringLiteral("cell 0,0-0,0 [a]; cell 0,0-0,0 [b]; column 1,1-2,1 [1|2]"));
    // Counts a, b, 1 and 2: the overwritten cell counts both times.
    QCOMPARE(prepared.at(0).valueCount, qint64(4));
    QCOMPARE(rangesText(prepared.at(4).ranges), QStringLiteral("cell 3,3-3,3 [c]"));
    // Each record reports within its own share of the batch, an entry within its record's.
    QVERIFY(!reported.isEmpty());
    // Five records take a fifth of the scale each. Record 2 starts at 2/5, and the second of its
    // two entries half a share later, at 2.5/5. Record 4 starts at 4/5.
    QCOMPARE(reported.first(), 0.0f);
    QVERIFY(reported.contains(2.0f / 5));
    QVERIFY(reported.contains((2.0f + 0.5f) / 5));
    QVERIFY(reported.contains(4.0f / 5));
    for (float fraction : reported)
        QVERIFY(fraction >= 0.0f && fraction <= 1.0f);
}

void TestScriptingCellValues::farCellIsRefused_data()
{
    QTest::addColumn<QByteArray>("batch");
    QTest::addColumn<bool>("refused");
    // The coordinates themselves are valid, as they lie below the largest int. What is refused is
    // the size the table would have to grow to for a single value.
    QTest::newRow("set_cells two billion rows down") << QByteArray(
        R"([{"op": "set_cells", "cells": [{"row": 2000000000, "col": 0, "value": "x"}]}])")
                                                     << true;
    QTest::newRow("set_values far to the right") << QByteArray(
        R"([{"op": "set_values", "range": {"row": 0, "col": 2000000000}, "values": 1}])")
                                                 << true;
    // Writing past the end is allowed in itself; only the memory needed for it decides.
    QTest::newRow("a few rows beyond the end")
        << QByteArray(R"([{"op": "set_cells", "cells": [{"row": 10, "col": 6, "value": "x"}]}])")
        << false;
}

void TestScriptingCellValues::farCellIsRefused()
{
    QFETCH(QByteArray, batch);
    QFETCH(bool, refused);
    // A fixed amount of memory makes the outcome the same on a small and a large machine.
    PlatformMemory::setTestOverrideMiB(4096);
    TableModel model(false);
    QVERIFY(model.rowCount() >= 0);
    std::map<int, PreparedCellChanges> prepared;
    QString error;
    // The model is passed in so that the target cells can be measured against a real table. The
    // other batch test leaves it out and is not concerned with memory.
    QCOMPARE(prepareScriptOperations(QJsonDocument::fromJson(batch).array(), error, prepared, {},
                                     &model),
             !refused);
    if (refused) {
        // Only the start of the message is compared, so the wording after it is free to change.
        QVERIFY2(error.startsWith(QLatin1String("There is not enough memory for this operation")),
                 qPrintable(error));
        // A refused batch leaves nothing prepared, so no part of it can be applied by mistake.
        QVERIFY(prepared.empty());
    } else {
        QCOMPARE(error, QString());
        QCOMPARE(prepared.size(), std::size_t(1));
    }
}

QTEST_MAIN(TestScriptingCellValues)
#include "tst_scripting_cellvalues.moc"
