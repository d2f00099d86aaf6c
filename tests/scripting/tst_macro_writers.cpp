/*
 * Checks the functions that write JSON values, ranges and keyword arguments as Python source text.
 * Each test runs over a table of rows and compares the written text with an expected string. Apart
 * from rangesKeyword, the tests then hand the expected text to one shared MacroPythonCheck, and
 * the last slot runs all that was collected. For ranges, an empty expected text mostly stands for
 * input that cannot be written, and such rows add nothing to the checker.
 */
#include "macropythoncheck.h"
#include "scripting/macrorecorder/macrowriters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

namespace {

// The text is wrapped in brackets because a JSON document has an array or object at its top level,
// so a bare 3 or null would not parse alone. Malformed text yields an empty array, and at(0) then
// gives an undefined value instead of failing.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

class TestMacroWriters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stringLiteral_data();
    void stringLiteral();
    void literal_data();
    void literal();
    void call_data();
    void call();
    void rangeObject_data();
    void rangeObject();
    void rangeList_data();
    void rangeList();
    void indexRange_data();
    void indexRange();
    void keywords_data();
    void keywords();
    void rangesKeyword_data();
    void rangesKeyword();
    // Qt Test runs the slots in the order of their declaration, so this one has to stay last. A
    // slot declared after it would add lines that are never run.
    void pythonReadsTheLines();

private:
    // A member, so that it outlives the single slots and gathers their lines. When only some test
    // functions are selected on the command line, it holds just the lines of those.
    MacroPythonCheck python;
};

// The expected texts are mostly raw strings, so each backslash in them is one character of the
// Python source. Tab, line feed and carriage return get their short escapes; other control
// characters become \x with two lower-case digits, as 31 becomes \x1f.
void TestMacroWriters::stringLiteral_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << "''";
    QTest::newRow("backslash, quote, tab, NUL and DEL")
        << QStringLiteral("a\\b'c\td") + QChar(0) + QChar(127) << R"('a\\b\'c\td\x00\x7f')";
    QTest::newRow("line feed, carriage return, other controls")
        << QStringLiteral("1\n2\r3") + QChar(1) + QChar(31) << R"('1\n2\r3\x01\x1f')";
    // The literal is put in single quotes, so a double quote needs no backslash. Characters beyond
    // ASCII pass unchanged, including the emoji, which takes two UTF-16 units.
    QTest::newRow("double quote and non-ASCII stay")
        << QStringLiteral("\"é€😀") << QStringLiteral("'\"é€😀'");
}

void TestMacroWriters::stringLiteral()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(pythonStringLiteral(text), expected);
    // QCOMPARE leaves the function when it fails, so only texts that the writer really produced
    // reach the checker.
    python.addLiteral(expected, text);
}

void TestMacroWriters::literal_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("true") << QJsonValue(true) << "True";
    QTest::newRow("false") << QJsonValue(false) << "False";
    QTest::newRow("7") << QJsonValue(7) << "7";
    QTest::newRow("7.0") << QJsonValue(7.0) << "7";
    // A whole number is written without a fraction or exponent while it lies within the 64-bit
    // range, so 7.0 gives 7, and negative zero loses its sign.
    QTest::newRow("-0.0") << QJsonValue(-0.0) << "0";
    QTest::newRow("7.25") << QJsonValue(7.25) << "7.25";
    QTest::newRow("0.1") << QJsonValue(0.1) << "0.1";
    // Fractions keep 15 significant digits, so one third ends after fifteen threes.
    QTest::newRow("one third") << QJsonValue(1.0 / 3.0) << "0.333333333333333";
    QTest::newRow("1e20") << QJsonValue(1e20) << "1e+20";
    QTest::newRow("1e19") << QJsonValue(1e19) << "1e+19";
    QTest::newRow("1e300") << QJsonValue(1e300) << "1e+300";
    // Both bounds of the integer form are exclusive: 2^63 and -2^63 are written with an exponent.
    // The next double towards zero, 2^63 - 1024, is still written with all its digits.
    QTest::newRow("2^63") << QJsonValue(std::ldexp(1.0, 63)) << "9.22337203685478e+18";
    QTest::newRow("-2^63") << QJsonValue(-std::ldexp(1.0, 63)) << "-9.22337203685478e+18";
    QTest::newRow("largest double below 2^63")
        << QJsonValue(std::nextafter(std::ldexp(1.0, 63), 0.0)) << "9223372036854774784";
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "None";
    QTest::newRow("string") << QJsonValue(QStringLiteral("it's")) << R"('it\'s')";
    QTest::newRow("empty list") << json("[]") << "[]";
    QTest::newRow("empty dict") << json("{}") << "{}";
    QTest::newRow("nested list") << json(R"([1, [2.5, "x"], {"k": null}])")
                                 << "[1, [2.5, 'x'], {'k': None}]";
    // The keys come out sorted whatever their order in the input: B is code 66 and a is 97, so the
    // capital comes first.
    QTest::newRow("dict keys by code unit")
        << json(R"({"b": 1, "B": 2, "a": [true, null]})") << "{'B': 2, 'a': [True, None], 'b': 1}";
    QTest::newRow("dict with escaped key") << json(R"({"it's\n": "é"})") << R"({'it\'s\n': 'é'})";
}

void TestMacroWriters::literal()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, expected);
    QCOMPARE(pythonLiteral(value), expected);
    // The list and dict writers must agree with the general one, so a row holding an array or
    // object is checked through both.
    if (value.isArray())
        QCOMPARE(pythonListLiteral(value.toArray()), expected);
    if (value.isObject())
        QCOMPARE(pythonDictLiteral(value.toObject()), expected);
    python.addLiteral(expected, value);
}

void TestMacroWriters::call_data()
{
    QTest::addColumn<QStringList>("positional");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no arguments") << QStringList() << QStringList() << "zb.f()";
    // Arguments arrive as finished Python text. The quotes around 'a' belong to the input, and
    // pythonCall adds none of its own.
    QTest::newRow("positional then keywords, unquoted")
        << QStringList { "1", "'a'" } << QStringList { "count", "3", "before", "False" }
        << "zb.f(1, 'a', count=3, before=False)";
    QTest::newRow("keywords only")
        << QStringList() << QStringList { "x", "zb.Range(1, 2)" } << "zb.f(x=zb.Range(1, 2))";
}

void TestMacroWriters::call()
{
    QFETCH(QStringList, positional);
    QFETCH(QStringList, keywords);
    QFETCH(QString, expected);
    MacroKeywordList list;
    // The column is a flat list of name, value, name, value. Here count, 3, before, False makes
    // two pairs, and the bound at + 1 would pass over a last name without a value.
    for (qsizetype at = 0; at + 1 < keywords.size(); at += 2)
        list.append({ keywords.at(at), keywords.at(at + 1) });
    QCOMPARE(pythonCall(QStringLiteral("zb.f"), positional, list), expected);
    python.addLine(expected);
}

void TestMacroWriters::rangeObject_data()
{
    QTest::addColumn<QJsonValue>("range");
    // One text for each range that the object stands for; an empty list means that it cannot be
    // written.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no type is a cell")
        << json(R"({"row": 5, "col": 2})") << QStringList { "zb.Range(5, 2)" };
    QTest::newRow("cell with equal stops")
        << json(R"({"type": "cell", "row": 1, "col": 2, "row_stop": 1, "col_stop": 2})")
        << QStringList { "zb.Range(1, 2)" };
    QTest::newRow("cell with differing stops")
        << json(R"({"type": "cell", "row": 1, "col": 2, "row_stop": 3})") << QStringList();
    QTest::newRow("cell with a null stop counts the stop as present and equal")
        << json(R"({"type": "cell", "row": 0, "col": 2, "col_stop": null})")
        << QStringList { "zb.Range(0, 2)" };
    // The stop is inclusive and a whole-row text names a single row, so rows 2 to 4 need three
    // texts. With the stop before the start there is no row left and the list is empty.
    QTest::newRow("whole rows 2 to 4")
        << json(R"({"type": "row", "row": 2, "row_stop": 4})")
        << QStringList { "zb.Range(2, zb.RangeType.ROW)", "zb.Range(3, zb.RangeType.ROW)",
                         "zb.Range(4, zb.RangeType.ROW)" };
    QTest::newRow("whole rows with the stop before the start")
        << json(R"({"type": "row", "row": 4, "row_stop": 2})") << QStringList();
    // The four numbers are start row, start column, stop row and stop column. A row part repeats
    // its row, 6, while a column part repeats its column.
    QTest::newRow("row part 1 to 3")
        << json(R"({"type": "row", "row": 6, "col": 1, "col_stop": 3})")
        << QStringList { "zb.Range(6, 1, 6, 3)" };
    QTest::newRow("row part without a column stop")
        << json(R"({"type": "row", "row": 6, "col": 1})") << QStringList { "zb.Range(6, 1)" };
    QTest::newRow("whole column") << json(R"({"type": "column", "col": 3})")
                                  << QStringList { "zb.Range(3, zb.RangeType.COLUMN)" };
    QTest::newRow("column part") << json(R"({"type": "column", "row": 1, "col": 3, "row_stop": 4})")
                                 << QStringList { "zb.Range(1, 3, 4, 3)" };
    QTest::newRow("whole table") << json(R"({"type": "block"})")
                                 << QStringList { "zb.Range(zb.RangeType.BLOCK)" };
    // The stops are written as given even when they lie before the start, unlike those of whole
    // rows.
    QTest::newRow("block with both stops, not compared")
        << json(R"({"type": "block", "row": 5, "col": 4, "row_stop": 1, "col_stop": 2})")
        << QStringList { "zb.Range(5, 4, 1, 2)" };
    // A block needs both stops or no position at all. With only one stop it is refused and does
    // not fall back to the whole table.
    QTest::newRow("block with only a row stop")
        << json(R"({"type": "block", "row": 1, "col": 1, "row_stop": 3})") << QStringList();
    QTest::newRow("other type") << json(R"({"type": "sheet"})") << QStringList();
    QTest::newRow("non-integral row reads as 0")
        << json(R"({"row": 2.5, "col": 1})") << QStringList { "zb.Range(0, 1)" };
}

void TestMacroWriters::rangeObject()
{
    QFETCH(QJsonValue, range);
    QFETCH(QStringList, expected);
    QCOMPARE(macroRangesForRangeObject(range.toObject()), expected);
    for (const QString &text : std::as_const(expected))
        python.addLine(text);
}

void TestMacroWriters::rangeList_data()
{
    QTest::addColumn<QJsonValue>("ranges");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << json("[]") << QString();
    QTest::newRow("one text alone") << json(R"([{"row": 1, "col": 1}])") << "zb.Range(1, 1)";
    // What decides on the RangeList wrapper is the number of texts, not of objects: one object
    // covering three rows needs it, one cell does not.
    QTest::newRow("one object giving three texts")
        << json(R"([{"type": "row", "row": 2, "row_stop": 4}])")
        << "zb.RangeList([zb.Range(2, zb.RangeType.ROW), zb.Range(3, zb.RangeType.ROW), "
           "zb.Range(4, zb.RangeType.ROW)])";
    QTest::newRow("two objects") << json(R"([{"row": 0, "col": 1}, {"type": "row", "row": 4}])")
                                 << "zb.RangeList([zb.Range(0, 1), zb.Range(4, zb.RangeType.ROW)])";
    // Leaving out just the unwritable element would give a line that acts on fewer cells than the
    // record names.
    QTest::newRow("an unwritable element empties the whole")
        << json(R"([{"row": 0, "col": 1}, {"type": "cell", "row": 0, "col_stop": 3}])")
        << QString();
    QTest::newRow("an element that is no object empties the whole")
        << json(R"([{"row": 0, "col": 1}, 3])") << QString();
}

void TestMacroWriters::rangeList()
{
    QFETCH(QJsonValue, ranges);
    QFETCH(QString, expected);
    QCOMPARE(macroRangeListText(ranges.toArray()), expected);
    // The record form has to find the array under "ranges" and give the same text; the op is of no
    // account.
    QCOMPARE(macroRangesOfOperation(QJsonObject { { "op", "x" }, { "ranges", ranges } }), expected);
    if (!expected.isEmpty())
        python.addLine(expected);
}

void TestMacroWriters::indexRange_data()
{
    QTest::addColumn<QJsonValue>("indexes");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one row") << json("[4]") << true << "zb.Range(4, zb.RangeType.ROW)";
    QTest::newRow("two columns") << json("[4, 7.0]") << false
                                 << "zb.RangeList([zb.Range(4, zb.RangeType.COLUMN), "
                                    "zb.Range(7, zb.RangeType.COLUMN)])";
    // No indexes is a valid list here and gives RangeList([]), unlike the empty array in
    // rangeList. An empty text therefore means only that an index was not a number.
    QTest::newRow("empty") << json("[]") << true << "zb.RangeList([])";
    QTest::newRow("a string empties the whole") << json(R"([4, "5"])") << true << QString();
}

void TestMacroWriters::indexRange()
{
    QFETCH(QJsonValue, indexes);
    QFETCH(bool, rows);
    QFETCH(QString, expected);
    QCOMPARE(macroIndexRangeText(indexes.toArray(), rows), expected);
    if (!expected.isEmpty())
        python.addLine(expected);
}

void TestMacroWriters::keywords_data()
{
    QTest::addColumn<QJsonValue>("record");
    QTest::addColumn<QString>("expected");
    // The flag "on" defaults to true and "count" to 1.
    QTest::newRow("defaults write nothing") << json(R"({"on": true, "count": 1})") << "zb.f()";
    QTest::newRow("missing keys write nothing") << json("{}") << "zb.f()";
    QTest::newRow("differing values")
        << json(R"({"on": false, "count": -3})") << "zb.f(on=False, count=-3)";
    // 0 is a number and not a bool, and 2.5 is not whole, so each falls back to its default and,
    // being equal to it, is left out.
    QTest::newRow("other kinds read as the defaults")
        << json(R"({"on": 0, "count": 2.5})") << "zb.f()";
    QTest::newRow("null reads as the defaults")
        << json(R"({"on": null, "count": null})") << "zb.f()";
}

void TestMacroWriters::keywords()
{
    QFETCH(QJsonValue, record);
    QFETCH(QString, expected);
    MacroKeywordList list;
    addMacroBoolKeyword(list, record.toObject(), QStringLiteral("on"), true);
    addMacroIntKeyword(list, record.toObject(), QStringLiteral("count"), 1);
    // A blank name or a blank value must add nothing. These two calls run for each row, so a pair
    // let through would show up in all the expected calls.
    addMacroKeyword(list, QStringLiteral(" "), QStringLiteral("1"));
    addMacroKeyword(list, QStringLiteral("blank"), QStringLiteral("  "));
    QCOMPARE(pythonCall(QStringLiteral("zb.f"), {}, list), expected);
    python.addLine(expected);
}

// The two flags answer different questions. Ranges that cannot be written are not writable yet
// non-empty, while a record without ranges is writable because nothing needs writing. A caller
// needs both to tell a missing range from a lost one.
void TestMacroWriters::rangesKeyword_data()
{
    QTest::addColumn<QJsonValue>("record");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("nonEmpty");
    QTest::addColumn<QString>("expected");
    QTest::newRow("written ranges") << json(R"({"ranges": [{"row": 1, "col": 2}]})") << true << true
                                    << "zb.f(ranges=zb.Range(1, 2))";
    QTest::newRow("unwritable ranges")
        << json(R"({"ranges": [{"type": "sheet"}]})") << false << true << "zb.f()";
    QTest::newRow("no ranges") << json("{}") << true << false << "zb.f()";
    QTest::newRow("empty ranges") << json(R"({"ranges": []})") << true << false << "zb.f()";
    QTest::newRow("ranges of another kind")
        << json(R"({"ranges": 3})") << true << false << "zb.f()";
}

void TestMacroWriters::rangesKeyword()
{
    QFETCH(QJsonValue, record);
    QFETCH(bool, writable);
    QFETCH(bool, nonEmpty);
    QFETCH(QString, expected);
    MacroKeywordList list;
    QCOMPARE(addMacroRangesKeyword(list, record.toObject()), writable);
    QCOMPARE(hasNonEmptyRanges(record.toObject()), nonEmpty);
    QCOMPARE(pythonCall(QStringLiteral("zb.f"), {}, list), expected);
}

void TestMacroWriters::pythonReadsTheLines()
{
    // An empty string means success; otherwise the text becomes the failure message of the test.
    const QString failure = python.run();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The guiless main creates only a QCoreApplication, so no display is needed. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMacroWriters)
#include "tst_macro_writers.moc"
