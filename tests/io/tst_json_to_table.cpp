/*
 * Runs Conversion::convertJsonToTable on JSON texts and checks the file it writes, the error text
 * and the progress reports. Some tests compare the file with a table spelled out in the test data.
 * Others compare it with a second route to the same table: convertThroughItemTree builds it from a
 * parsed JsonItemTree, and convertThroughTable fills a ConvertedTable from a JsonTableReader and
 * saves it whole. init() gives every run an empty folder, so a test can also check that a refused
 * conversion left no file. The memory tests set an override in PlatformMemory that outlasts the
 * call, so they clear it before anything can end the test.
 */
#include "conversionfixture.h"
#include "core/extensiondata.h"
#include "core/jsonitemtree.h"
#include "io/columnregistry.h"
#include "io/conversion.h"
#include "io/convertedtable.h"
#include "io/jsontablereader.h"
#include "io/nontablefile.h"
#include "platform/platformmemory.h"
#include "support/testfiles.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

// Lets a TableLimits value travel as a column of test data, which tooLarge_data needs.
Q_DECLARE_METATYPE(Conversion::TableLimits)

// A JSON document becomes a delimited table: the level of records, the columns by relative
// path, the cells, the progress and every way the conversion can fail.
class TestJsonToTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the output of the one before it. Replacing the pointer destroys the previous QTemporaryDir,
    // which removes its folder.
    void init()
    {
        tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir->isValid());
    }
    void sourceRecord();
    // Qt Test pairs the slots by name: table_data fills the rows and table then runs once for each
    // of them. Renaming one without the other breaks the pair.
    void table_data();
    void table();
    void parseFailure_data();
    void parseFailure();
    void cancel_data();
    void cancel();
    void unwritableTarget();
    void progressRises();
    void tooLarge_data();
    void tooLarge();
    void nesting_data();
    void nesting();
    void memoryRefusal();
    void memoryCountedByColumns();
    void matchesItemTree_data();
    void matchesItemTree();
    void matchesItemTreeOnGeneratedDocuments();
    void matchesTablePath_data();
    void matchesTablePath();
    void unrepresentableCellRefused();

private:
    // Converts json both ways with and without record paths and compares the files.
    void compareWithItemTree(const QString &json);
    // Returns false both when the conversion fails and when progress stops it. The error text
    // tells the two apart: it is empty after a stop and holds a message after a failure. With the
    // default arguments nothing watches the progress and the normal table limits apply.
    bool convert(const QString &json, bool preserve, QString *error,
                 const Conversion::ProgressCallback &progress = {},
                 const Conversion::TableLimits &limits = {});
    // Worked out anew on each call, because the folder changes with every init().
    QString target() const { return tempDir->filePath(QStringLiteral("out.csv")); }

    std::unique_ptr<QTemporaryDir> tempDir;
};

namespace {

// The table the import made from the whole item tree before it read the text in passes: the
// reference the reader is held to. Returns false where the tree refused the document.
QString treeCellText(const JsonItem &item)
{
    // Null, objects and arrays fall to the default and give an empty text, the same as an empty
    // string does. The callers write no cell for an empty text, so these kinds leave no trace in
    // the table, not even a column.
    switch (item.kind()) {
    case JsonString:
        return unescapeJsonString(item.value().toString(), LoneSurrogateEscape::KeepAsWritten);
    case JsonNumber:
        return item.value().toString();
    case JsonBool:
        return item.value().toBool() ? u"true"_qs : u"false"_qs;
    default:
        return QString();
    }
}

// Walks the items twice. The first walk counts the records and collects the column names, because
// the table must be allocated at its full size before a cell is set. The second walk writes the
// cells. Both rely on an item coming after its ancestors, so that the last item met at the record
// depth is the record of the deeper ones that follow.
bool convertThroughItemTree(const QString &json, const QString &target, bool preserve)
{
    JsonItemTree tree(json);
    if (!tree.parse() || tree.itemCount() == 0)
        return false;
    const QList<JsonItem *> &items = tree.items();
    int largest = 0;
    for (const JsonItem *item : items)
        largest = std::max(largest, item->depth());
    // One counter for each depth from 0 to the largest, hence the extra element.
    std::vector<qint64> depthCounts(size_t(largest) + 1, 0);
    for (const JsonItem *item : items)
        ++depthCounts[size_t(item->depth())];
    const JsonItem *first = tree.itemAt(0);
    // Stands when no depth holds two items: in {a: {b: 1}} each level has one item, so the
    // deepest, b, becomes the only record.
    int recordDepth = largest;
    // A single flat object in an array is one record. By the general rule below, [{id: 1, name:
    // "x"}] has counts 1, 1 and 2, so depth 2 would be chosen and the two members would become two
    // rows. The limit of 2 on the depth keeps this to objects without nested values: [{id: 1,
    // info: {x: 2}}] reaches depth 3 and follows the general rule.
    if (first->kind() == JsonArray && first->childCount() == 1
        && first->child(0)->kind() == JsonObject && largest <= 2) {
        recordDepth = 1;
    } else {
        // The shallowest depth with more than one item holds the records. In {data: [{a: 1}, {a:
        // 2}]} the counts are 1, 1, 2, 2, so the two objects at depth 2 are the records.
        for (int depth = 0; depth <= largest; ++depth) {
            if (depthCounts[size_t(depth)] > 1) {
                recordDepth = depth;
                break;
            }
        }
    }
    // The first item one level above the records, from which record paths are measured. It stays
    // null when the record depth is 0, as for a scalar document or an empty array, since nothing
    // lies above the root.
    const JsonItem *container = nullptr;
    for (const JsonItem *item : items) {
        if (item->depth() == recordDepth - 1) {
            container = item;
            break;
        }
    }
    const QString value = u"value"_qs;
    // With record paths kept, column 0 holds the path and the named columns start at 1. The
    // registry is told this offset, so what indexOf returns below is used as a table column
    // without adding it again.
    const int firstColumn = preserve ? 1 : 0;
    ColumnRegistry columns(Conversion::TableLimits(), firstColumn);
    qint64 records = 0;
    const JsonItem *record = nullptr;
    for (const JsonItem *item : items) {
        if (item->depth() < recordDepth)
            continue;
        if (item->depth() == recordDepth) {
            ++records;
            record = item;
            // A record that is itself a scalar has no path below itself, so its text goes under
            // the fixed name "value". A member whose key is "value" ends up in the same column.
            if (!treeCellText(*item).isEmpty())
                columns.add(value);
        } else if (!treeCellText(*item).isEmpty()) {
            columns.add(item->path(record));
        }
    }
    ConvertedTable table(csvParameters());
    if (!table.allocate(int(records + 1), columns.columnCount()))
        return false;
    // The corner cell names the container and ends in a slash: "data/" for records inside a data
    // member, a lone "/" when the container is the root.
    if (preserve)
        table.setCell(0, 0, (container ? container->path() : QString()) + u'/');
    for (qsizetype i = 0; i < columns.names().size(); ++i)
        table.setCell(0, firstColumn + int(i), columns.names()[i]);
    // Row 0 is the header, so the first record moves this to 1. The tests for empty text must stay
    // the same as in the first walk, or indexOf would be asked for a name that was not added.
    int row = 0;
    for (const JsonItem *item : items) {
        if (item->depth() < recordDepth)
            continue;
        const QString text = treeCellText(*item);
        if (item->depth() == recordDepth) {
            ++row;
            record = item;
            if (preserve)
                table.setCell(row, 0, item->path(container));
            if (!text.isEmpty())
                table.setCell(row, columns.indexOf(value), text);
        } else if (!text.isEmpty()) {
            // When two items of a record share a path the later one overwrites the earlier, but
            // only if it has text: {a: 3, a: 4} gives 4, while {a: 3, a: null} keeps 3.
            table.setCell(row, columns.indexOf(item->path(record)), text);
        }
    }
    table.finishLayout();
    return table.save(target);
}

// The table the import filled and saved whole before it wrote each row as it was read: the
// reference every file parameter's bytes are held to.
bool convertThroughTable(const QString &json, const QString &target,
                         const ExtensionData &parameters, bool preserve)
{
    // The reader is taken through its steps in order: measure, discover, then fill. The records
    // and columns found by the first two size the table that the third one writes into.
    JsonTableReader reader(json, Conversion::TableLimits(), preserve);
    if (reader.measure({}, 0, 1) != JsonTableReader::Result::Read
        || reader.discover({}, 0, 1) != JsonTableReader::Result::Read)
        return false;
    const ColumnRegistry &columns = reader.columns();
    ConvertedTable table(parameters);
    if (!table.allocate(int(reader.records() + 1), columns.columnCount()))
        return false;
    if (preserve)
        table.setCell(0, 0, reader.containerPath() + u'/');
    for (qsizetype i = 0; i < columns.names().size(); ++i)
        table.setCell(0, (preserve ? 1 : 0) + int(i), columns.names()[i]);
    // The row and column handed over already count the header row and the path column, so they go
    // to setCell unchanged.
    if (reader.fill(
            [&table](int row, int column, const QString &text) {
                table.setCell(row, column, text);
                return true;
            },
            {}, 0, 1)
        != JsonTableReader::Result::Read)
        return false;
    table.finishLayout();
    return table.save(target);
}

// A document of nested objects and arrays with every kind of scalar, keys repeated now and
// then, written with the leniencies the reader accepts.
QString generatedDocument(QRandomGenerator &random, int depth)
{
    // The keys are few and drawn independently, so an object often repeats one. They also include
    // a key that needs decoding, one with a slash that looks like a nested path, and "value",
    // which meets the column of scalar records.
    static const QStringList keys
        = { u"a"_qs, u"b"_qs, u"\"c d\""_qs, u"\"\\u00e9\""_qs, u"value"_qs, u"\"x/y\""_qs };
    // Besides plain values the list has a plus sign, a surrogate pair, half a pair, a line break
    // and a comma that needs quoting, and two entries that write no cell: null and the empty
    // string.
    static const QStringList scalars = { u"1"_qs,
                                         u"-2.5e3"_qs,
                                         u"+7"_qs,
                                         u"true"_qs,
                                         u"false"_qs,
                                         u"null"_qs,
                                         u"\"\""_qs,
                                         u"\"t\\\"q\""_qs,
                                         u"\"\\ud83d\\ude00\""_qs,
                                         u"\"\\ud800\""_qs,
                                         u"\"line\\nbreak\""_qs,
                                         u"\"a,b\""_qs };
    // Picks 0 and 1 give a scalar, 2 an object, 3 an array and 4 either by a coin toss. Below
    // depth 3 only 0 and 1 can come up, which ends the recursion: containers stand at depths 0 to
    // 3 and depth 4 is always a scalar.
    const int pick = random.bounded(depth > 3 ? 2 : 5);
    if (pick < 2)
        return scalars[random.bounded(int(scalars.size()))];
    const int count = random.bounded(4);
    const bool object = pick == 2 || (pick == 4 && random.bounded(2) == 0);
    QString text = object ? u"{"_qs : u"["_qs;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += random.bounded(4) == 0 ? u" /* c */ ,"_qs : u", "_qs;
        if (object)
            text += keys[random.bounded(int(keys.size()))] + u": "_qs;
        text += generatedDocument(random, depth + 1);
    }
    // A trailing comma is added only after at least one element, so an empty container never
    // becomes "[,]".
    if (count && random.bounded(5) == 0)
        text += u","_qs;
    return text + (object ? u"}"_qs : u"]"_qs);
}

} // namespace

bool TestJsonToTable::convert(const QString &json, bool preserve, QString *error,
                              const Conversion::ProgressCallback &progress,
                              const Conversion::TableLimits &limits)
{
    NonTableFile source;
    source.type = 4;
    source.contents = json;
    Conversion conversion;
    conversion.setTableLimits(limits);
    return conversion.convertJsonToTable(source, target(), csvParameters(), preserve, progress,
                                         error);
}

void TestJsonToTable::sourceRecord()
{
    // Queued signals find the record by its registered name.
    NonTableFile::registerMetaType();
    const QMetaType type = QMetaType::fromName("NonTableFile");
    QVERIFY(type.isValid());
    NonTableFile record;
    // The values differ from the defaults checked at the end, 0 and 3, so a field lost on the way
    // through QVariant would show.
    record.type = 8;
    record.sourceKind = 2;
    record.source = u"https://example.org/a.xml"_qs;
    record.contents = u"<a/>"_qs;
    const QVariant passed = QVariant::fromValue(record);
    QCOMPARE(passed.metaType(), type);
    const NonTableFile back = passed.value<NonTableFile>();
    QCOMPARE(back.type, 8);
    QCOMPARE(back.sourceKind, 2);
    QCOMPARE(back.source, record.source);
    QCOMPARE(back.contents, record.contents);
    const NonTableFile fresh;
    QCOMPARE(fresh.type, 0);
    QCOMPARE(fresh.sourceKind, 3);
}

void TestJsonToTable::table_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QByteArray>("expected");

    const QString people = u"[{name: \"Ann\", age: 30}, {name: \"Bob\", tags: [\"x\", \"y\"]}]"_qs;
    QTest::newRow("records with a nested array")
        << people << false << csv({ "name,age,tags/0,tags/1", "Ann,30,,", "Bob,,x,y" });
    QTest::newRow("record paths kept")
        << people << true << csv({ "/,name,age,tags/0,tags/1", "0,Ann,30,,", "1,Bob,,x,y" });
    QTest::newRow("records inside a member") << u"{data: [{a: 1, b: 2}, {a: 3, b: 4}]}"_qs << true
                                             << csv({ "data/,a,b", "0,1,2", "1,3,4" });
    // The top object has two members, so depth 1 is already the record level and the array is a
    // single record. Its elements spread over columns named by index, 0/a and 1/a, instead of
    // becoming rows.
    QTest::newRow("members of the top object are the records")
        << u"{meta: {v: 1}, data: [{a: 1}, {a: 2}]}"_qs << false
        << csv({ "v,0/a,1/a", "1,,", ",1,2" });
    QTest::newRow("one flat object in an array")
        << u"[{id: 1, name: \"x\"}]"_qs << false << csv({ "id,name", "1,x" });
    // The object in the array is not flat, so its two members are the records: id is a scalar and
    // fills "value", info is an object and fills x.
    QTest::newRow("a scalar record keeps its value beside an object record")
        << u"[{id: 1, info: {x: 2}}]"_qs << false << csv({ "value,x", "1,", ",2" });
    QTest::newRow("array of scalars")
        << u"[1, 2, 3]"_qs << false << csv({ "value", "1", "2", "3" });
    QTest::newRow("array of scalars with record paths")
        << u"[1, 2, 3]"_qs << true << csv({ "/,value", "0,1", "1,2", "2,3" });
    QTest::newRow("object of scalars") << u"{a: 1, b: 2}"_qs << false << csv({ "value", "1", "2" });
    QTest::newRow("chain of single members")
        << u"{a: {b: 1}}"_qs << true << csv({ "a/,value", "b,1" });
    QTest::newRow("null, empty, objects and arrays write nothing")
        << u"[{a: null, b: \"\", c: 1}, {a: {}, b: [], c: 2}]"_qs << false
        << csv({ "c", "1", "2" });
    QTest::newRow("numbers as written, booleans as words")
        << u"[{n: 1.50, e: 1e3, t: true}, {n: 2, f: false}]"_qs << false
        << csv({ "n,e,t,f", "1.50,1e3,true,", "2,,,false" });
    QTest::newRow("escapes decoded in values and keys")
        << u"[{\"k\\u00e9y\": \"a\\\"b\"}, {\"k\\u00e9y\": \"\\u00e9\\\\n\"}]"_qs << false
        << csv({ u"k\u00e9y"_qs, u"\"a\"\"b\""_qs, u"\u00e9\\n"_qs });
    QTest::newRow("a lone surrogate escape stays as written")
        << u"[{s: \"x\\ud800y\"}, {s: \"\\udc00\"}]"_qs << false
        << csv({ "s", "x\\ud800y", "\\udc00" });
    // The member "a/b" and the member b inside a have the same path text. Both go to one column,
    // and in the first record the nested 2 comes later and replaces the 1.
    QTest::newRow("a key with a slash shares the nested column")
        << u"[{\"a/b\": 1, a: {b: 2}}, {\"a/b\": 3}]"_qs << false << csv({ "a/b", "2", "3" });
    QTest::newRow("first-met order, later value wins")
        << u"[{a: 1}, {b: 2, a: 3, a: 4}]"_qs << false << csv({ "a,b", "1,", "4,2" });
}

void TestJsonToTable::table()
{
    QFETCH(QString, json);
    QFETCH(bool, preserve);
    QFETCH(QByteArray, expected);
    // Starts with text in it to show that a successful conversion clears the message.
    QString error = QStringLiteral("stale");
    QVERIFY(convert(json, preserve, &error));
    QCOMPARE(error, QString());
    QCOMPARE(readFile(target()), expected);
}

void TestJsonToTable::parseFailure_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("empty text") << QString();
    QTest::newRow("white space") << u"   "_qs;
    QTest::newRow("unclosed array") << u"[1, 2"_qs;
}

void TestJsonToTable::parseFailure()
{
    QFETCH(QString, json);
    QString error;
    QVERIFY(!convert(json, false, &error));
    QCOMPARE(error, u"Could not parse the JSON source."_qs);
    QVERIFY(!QFileInfo::exists(target()));
}

void TestJsonToTable::cancel_data()
{
    // The value is the fraction from which the callback starts to refuse. At 0.0 even the first
    // report is refused, while 0.85 lets the work run until late, when there may be output to
    // clear away.
    QTest::addColumn<float>("cancelFrom");
    QTest::newRow("first checkpoint") << 0.0f;
    QTest::newRow("record depth chosen") << 0.2f;
    QTest::newRow("cells written") << 0.85f;
}

void TestJsonToTable::cancel()
{
    QFETCH(float, cancelFrom);
    QString error = QStringLiteral("stale");
    const auto progress = [cancelFrom](float fraction) { return fraction < cancelFrom; };
    QVERIFY(!convert(u"[{a: 1}, {a: 2}]"_qs, false, &error, progress));
    // A conversion stopped by its callback returns false but leaves no message, so a caller can
    // stay silent instead of showing an error.
    QCOMPARE(error, QString());
    QVERIFY(!QFileInfo::exists(target()));
}

void TestJsonToTable::unwritableTarget()
{
    // A regular file where a folder should be refuses the save for every user.
    const QString blocker = writeFileIn(*tempDir, QStringLiteral("blocker"), "x");
    QVERIFY(!blocker.isEmpty());
    NonTableFile source;
    source.contents = u"[{a: 1}, {a: 2}]"_qs;
    QString error;
    Conversion conversion;
    QVERIFY(!conversion.convertJsonToTable(source, blocker + u"/out.csv"_qs, csvParameters(), false,
                                           {}, &error));
    QCOMPARE(error, u"Could not save the imported file."_qs);
}

void TestJsonToTable::progressRises()
{
    QString json = u"["_qs;
    for (int i = 0; i < 2000; ++i)
        json
            += QStringLiteral("%1{id: %2, tags: [%2, \"t\"]}").arg(i ? u", "_qs : QString()).arg(i);
    json += u"]"_qs;
    QList<float> reports;
    const auto progress = [&reports](float fraction) {
        reports.append(fraction);
        return true;
    };
    QString error;
    QVERIFY(convert(json, false, &error, progress));
    QVERIFY(!reports.isEmpty());
    // The reports must span the whole range, 0 to 1, and may repeat a value but never fall back.
    QCOMPARE(reports.first(), 0.0f);
    QCOMPARE(reports.last(), 1.0f);
    for (qsizetype i = 1; i < reports.size(); ++i)
        QVERIFY2(reports[i] >= reports[i - 1], qPrintable(QString::number(i)));
}

void TestJsonToTable::tooLarge_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<Conversion::TableLimits>("limits");
    QTest::addColumn<QString>("error");

    // Forty nested objects make one column whose path is forty times "a" joined by 39 slashes, 79
    // characters against a limit of 50. The single column passes every other limit, so only the
    // length of the names can refuse it.
    QString chain = u"1"_qs;
    for (int i = 0; i < 40; ++i)
        chain = u"{a: "_qs + chain + u"}"_qs;
    Conversion::TableLimits names;
    names.maxNameChars = 50;
    QTest::newRow("deep chain passes the name characters")
        << u"["_qs + chain + u", "_qs + chain + u"]"_qs << names
        << u"The source would make a table too large to import (2 rows, 1 columns)."_qs;

    // Each record brings a key of its own, k0 to k19. The eleventh record adds column 11 against a
    // limit of 10, and with the header that makes the 12 rows in the message: the counts are those
    // at the moment of refusal, not those of the whole source.
    QString keys = u"["_qs;
    for (int i = 0; i < 20; ++i)
        keys += QStringLiteral("%1{k%2: 1}").arg(i ? u", "_qs : QString()).arg(i);
    keys += u"]"_qs;
    Conversion::TableLimits columns;
    columns.maxColumns = 10;
    QTest::newRow("every record a new key")
        << keys << columns
        << u"The source would make a table too large to import (12 rows, 11 columns)."_qs;

    // With five columns, 20 rows are exactly the 100 cells allowed and row 21 makes 105. The
    // header counts as a row, so the refusal comes at the twentieth of the 50 records.
    QString grid = u"["_qs;
    for (int i = 0; i < 50; ++i)
        grid += QStringLiteral("%1{a: 1, b: 2, c: 3, d: 4, e: 5}").arg(i ? u", "_qs : QString());
    grid += u"]"_qs;
    Conversion::TableLimits cells;
    cells.maxCells = 100;
    QTest::newRow("wide and long grid")
        << grid << cells
        << u"The source would make a table too large to import (21 rows, 5 columns)."_qs;
}

void TestJsonToTable::tooLarge()
{
    QFETCH(QString, json);
    QFETCH(Conversion::TableLimits, limits);
    QFETCH(QString, error);
    QString message;
    QVERIFY(!convert(json, false, &message, {}, limits));
    QCOMPARE(message, error);
    QVERIFY(!QFileInfo::exists(target()));
}

void TestJsonToTable::nesting_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("read");

    const auto arrays = [](int depth) -> QString {
        return QString(depth, u'[') + u"1"_qs + QString(depth, u']');
    };
    const auto objects = [](int depth) -> QString {
        QString text = u"1"_qs;
        for (int i = 0; i < depth; ++i)
            text = u"{k: "_qs + text + u"}"_qs;
        return text;
    };
    // The rows follow the constant, while the message checked in nesting() spells out 1000, so a
    // change of the bound has to be matched there.
    const int bound = JsonItemTree::maxNestingDepth;
    QTest::newRow("arrays at the bound") << arrays(bound) << true;
    QTest::newRow("arrays one past the bound") << arrays(bound + 1) << false;
    QTest::newRow("objects at the bound") << objects(bound) << true;
    QTest::newRow("objects one past the bound") << objects(bound + 1) << false;
    // Twenty times the bound cost gigabytes while every ancestor kept its whole path.
    QTest::newRow("arrays far past the bound") << arrays(20 * bound) << false;
}

void TestJsonToTable::nesting()
{
    QFETCH(QString, json);
    QFETCH(bool, read);
    QString error;
    QCOMPARE(convert(json, false, &error), read);
    if (read) {
        // No level of these chains has two items, so the innermost 1 is the only record and its
        // column is "value", for arrays and objects alike.
        QCOMPARE(readFile(target()), csv({ "value", "1" }));
    } else {
        QCOMPARE(
            error,
            u"The JSON source is nested deeper than 1000 levels, the most an import reads."_qs);
        QVERIFY(!QFileInfo::exists(target()));
    }
}

void TestJsonToTable::memoryRefusal()
{
    QString json = u"["_qs;
    for (int i = 0; i < 150000; ++i)
        json += QStringLiteral("%1{a: %2}").arg(i ? u", "_qs : QString()).arg(i);
    json += u"]"_qs;
    QString error;
    // The override is cleared straight after the conversion and before the checks: QVERIFY returns
    // from the function when it fails, and the small limit would then stay in force for the tests
    // that follow.
    PlatformMemory::setTestOverrideMiB(1);
    const bool converted = convert(json, false, &error);
    PlatformMemory::clearTestOverride();
    QVERIFY(!converted);
    QVERIFY2(error.startsWith(u"Importing this JSON source would take about "_qs),
             qPrintable(error));
    QVERIFY(error.endsWith(u"of memory, more than the 1.0 MB available."_qs));
    QVERIFY(!QFileInfo::exists(target()));
    // With the memory there, the same source is read.
    QVERIFY(convert(json, false, &error));
}

void TestJsonToTable::memoryCountedByColumns()
{
    // Rows go to the file as they are read: two characters a cell need no memory per cell...
    QString values = u"["_qs;
    for (int i = 0; i < 100000; ++i)
        values += i ? u",1"_qs : u"1"_qs;
    values += u"]"_qs;
    QString error;
    // Both conversions below run under this one limit. The message gives it as 2.1 MB because 2
    // MiB is 2,097,152 bytes, counted in millions.
    PlatformMemory::setTestOverrideMiB(2);
    const bool valuesConverted = convert(values, false, &error);
    // The first conversion succeeded and left its file, which would make the later check that no
    // file exists fail.
    QFile::remove(target());
    // ...but every column found is held, its name and its place in the row: the length alone
    // would let this one through.
    QString members = u"[{"_qs;
    // One flat object in an array is one record, so the 20,000 members become columns and not
    // rows. The text is about 169,000 characters, shorter than the 200,001 of the values above
    // that must pass, so only the number of columns can cause the refusal.
    for (int i = 0; i < 20000; ++i)
        members += QStringLiteral("%1k%2:1").arg(i ? u","_qs : QString()).arg(i);
    members += u"}]"_qs;
    const bool membersConverted = convert(members, false, &error);
    PlatformMemory::clearTestOverride();
    QVERIFY(valuesConverted);
    QVERIFY(!membersConverted);
    QVERIFY2(error.endsWith(u"of memory, more than the 2.1 MB available."_qs), qPrintable(error));
    QVERIFY(!QFileInfo::exists(target()));
    QVERIFY(convert(members, false, &error));
}

void TestJsonToTable::compareWithItemTree(const QString &json)
{
    // Both files are removed at the start of each round, so neither side can be compared with what
    // the round before it wrote. The two ways must agree on refusing a document as well as on its
    // table.
    for (const bool preserve : { false, true }) {
        const QString reference = tempDir->filePath(u"reference.csv"_qs);
        QFile::remove(reference);
        QFile::remove(target());
        const bool referenceRead = convertThroughItemTree(json, reference, preserve);
        QString error;
        const bool read = convert(json, preserve, &error);
        QVERIFY2(read == referenceRead, qPrintable(json + u"\n"_qs + error));
        if (read)
            QVERIFY2(readFile(target()) == readFile(reference),
                     qPrintable(json + u"\n"_qs + QString::fromUtf8(readFile(target())) + u"\n"_qs
                                + QString::fromUtf8(readFile(reference))));
        else
            QCOMPARE(error, u"Could not parse the JSON source."_qs);
    }
}

void TestJsonToTable::matchesItemTree_data()
{
    // A row holds just the document. The item tree decides whether it can be read and what the
    // table is, so malformed texts stand beside good ones with no expected result.
    QTest::addColumn<QString>("json");
    QTest::newRow("nested objects")
        << u"[{a: {b: {c: 1}, d: 2}}, {a: {b: {c: 3}}, e: {f: \"x\"}}]"_qs;
    QTest::newRow("arrays of arrays") << u"[[1, [2, 3]], [[4], 5, []], [6]]"_qs;
    QTest::newRow("mixed records") << u"[1, {a: 2}, [3, 4], \"s\", null, {a: {b: 5}}, true]"_qs;
    QTest::newRow("unicode escapes")
        << u"[{\"k\\u00e9\": \"\\u20ac\\ud83d\\ude00\"}, {\"k\\u00e9\": \"x\\ud800\", "
           "\"\\udc00\": \"\\u0041\\/\\b\\f\\t\"}]"_qs;
    QTest::newRow("numbers as written")
        << u"[0, -1.5e-3, 1E+9, +5, .5, 12345678901234567890, 1x]"_qs;
    QTest::newRow("null, true and false") << u"[{a: null, b: true}, {a: false, b: null}]"_qs;
    QTest::newRow("empty arrays and objects") << u"[{}, [], {a: {}, b: []}, [[], {}]]"_qs;
    QTest::newRow("duplicate keys") << u"[{a: 1, a: 2, b: 3}, {b: 4, a: 5, b: 6}]"_qs;
    QTest::newRow("records inside a member")
        << u"{meta: {v: 1}, data: {rows: [{a: 1}, {a: 2, b: [3]}]}}"_qs;
    QTest::newRow("records under a chain") << u"{x: {y: [{a: 1}, {a: 2}]}}"_qs;
    QTest::newRow("one flat object in an array") << u"[{a: 1, b: \"two\"}]"_qs;
    QTest::newRow("one deep object in an array") << u"[{a: {b: 1}}]"_qs;
    QTest::newRow("a scalar document") << u"\"only\""_qs;
    QTest::newRow("an empty array") << u"[]"_qs;
    QTest::newRow("a chain of single members") << u"{a: {b: {c: [7]}}}"_qs;
    QTest::newRow("comments, unquoted keys and trailing commas")
        << u"// head\n[ /* one */ {a: 1, $b_2: 2,}, // after\n {a: 3},\n]\n/* end */"_qs;
    QTest::newRow("cells that need quotes")
        << u"[{\"a,b\": \"x\\\"y\", c: \"line\\nbreak\"}, {c: \" lead\"}]"_qs;
    // Once the C++ escapes are resolved the JSON strings are "\\", "\\\"" and "\q", the last being
    // no escape that JSON defines.
    QTest::newRow("strings keeping backslashes")
        << u"[{a: \"\\\\\"}, {a: \"\\\\\\\"\"}, {a: \"\\q\"}]"_qs;
    QTest::newRow("an unclosed string") << u"[{a: \"x}]"_qs;
    QTest::newRow("an unclosed comment") << u"[1] /* open"_qs;
    QTest::newRow("text after the document") << u"[1] 2"_qs;
    QTest::newRow("a missing colon") << u"{a 1}"_qs;
    QTest::newRow("a misspelt literal") << u"[tru]"_qs;
    QTest::newRow("two commas") << u"[1,,2]"_qs;
    QTest::newRow("a closing bracket of the other kind") << u"[{a: 1]]"_qs;
}

void TestJsonToTable::matchesItemTree()
{
    QFETCH(QString, json);
    compareWithItemTree(json);
}

void TestJsonToTable::matchesItemTreeOnGeneratedDocuments()
{
    // A fixed seed makes each run test the same documents. They all draw from one generator, so
    // document 17 depends on the 17 before it, and a change to the draws in generatedDocument
    // changes the whole series.
    const quint32 seed = 194;
    QRandomGenerator random(seed);
    for (int i = 0; i < 300; ++i) {
        const QString json = generatedDocument(random, 0);
        compareWithItemTree(json);
        // A failed check inside compareWithItemTree returns only from that helper. Without this
        // test the loop would go on, and the seed and number that identify the document would not
        // be reported.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("seed %1, document %2").arg(seed).arg(i)));
    }
}

void TestJsonToTable::matchesTablePath_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<ExtensionData>("parameters");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QString>("fileName");

    // Every cell a writer treats apart: quotes, delimiters of each kind, line breaks, a leading
    // quote, spaces, an empty record, a late column and text beyond ASCII.
    const QString mixed = uR"([{"a,b": "x\"y", c: "line\nbreak", d: "\"lead", e: " sp "},
        {c: "semi;colon\ttab|pipe", f: "caf\u00e9"}, {}, {a: "cr\rlf", "g h": 1.5e3}])"_qs;
    const QString japanese = uR"([{"\u540d\u524d": "\u6771\u4eac", n: 1},
        {"\u540d\u524d": "\u30ab\u30ca,\"q\"", n: 2}])"_qs;
    // The key opens with U+FEFF, the character that serves as a byte order mark at the start of a
    // file. The rows using it keep no record paths, because the path column would otherwise put
    // "/" first and move the key away from the start.
    const QString markFirst = uR"([{"\ufeffid": 1}, {"\ufeffid": 2}])"_qs;
    const auto with = [](EncodingType encoding, const QString &delimiter, LineEndingType ending,
                         ParsingStandard standard) {
        ExtensionData parameters = csvParameters();
        parameters.encoding = encoding;
        // The delimiter for reading and the one for saving are set alike, so a row has a single
        // delimiter whichever of the two is consulted.
        parameters.delimiter = delimiter;
        parameters.saveDelimiter = delimiter;
        parameters.lineEnding = ending;
        parameters.parsingStandard = standard;
        return parameters;
    };
    const QString csvName = u"out.csv"_qs;
    QTest::newRow("UTF-8, comma, CR LF, RFC 4180")
        << mixed << with(UTF8, u","_qs, WINDOWS, RFC_4180) << false << csvName;
    QTest::newRow("record paths kept")
        << mixed << with(UTF8, u","_qs, UNIX, RFC_4180) << true << csvName;
    QTest::newRow("semicolon, CR, all quotes")
        << mixed << with(UTF8, u";"_qs, MAC, ALL_QUOTES) << false << csvName;
    QTest::newRow("tab, record separator, sparse quotes")
        << mixed << with(UTF8, u"\t"_qs, RECORD_SEPARATOR, SPARSE_QUOTES) << true << csvName;
    QTest::newRow("pipe, delimiter only")
        << mixed << with(UTF8, u"|"_qs, UNIX, DELIMITER) << false << csvName;
    QTest::newRow("ASCII separated values")
        << mixed << with(UTF8, u"\x1f"_qs, RECORD_SEPARATOR, ASCII_SEPARATED) << false << csvName;
    QTest::newRow("a delimiter of two characters")
        << mixed << with(UTF8, u"||"_qs, WINDOWS, RFC_4180) << true << csvName;
    QTest::newRow("UTF-16") << mixed << with(UTF16, u","_qs, WINDOWS, RFC_4180) << false << csvName;
    QTest::newRow("UTF-16 big-endian")
        << japanese << with(UTF16BE, u";"_qs, UNIX, ALL_QUOTES) << true << csvName;
    QTest::newRow("UTF-32 little-endian")
        << mixed << with(UTF32LE, u","_qs, UNIX, SPARSE_QUOTES) << false << csvName;
    // The text of a row has to fit its encoding, because a cell that does not fit fails the
    // conversion. The é in the mixed document exists in Latin-1 and Windows-1252, while the
    // Japanese encodings get the Japanese document.
    QTest::newRow("Latin-1") << mixed << with(ISO8859_1, u","_qs, WINDOWS, RFC_4180) << false
                             << csvName;
    QTest::newRow("Windows-1252") << mixed << with(WINDOWS_1252, u";"_qs, UNIX, RFC_4180) << true
                                  << csvName;
    QTest::newRow("Shift JIS") << japanese << with(SHIFT_JIS, u","_qs, UNIX, RFC_4180) << false
                               << csvName;
    QTest::newRow("ISO-2022-JP") << japanese << with(ISO_2022_JP, u","_qs, WINDOWS, RFC_4180)
                                 << true << csvName;
    QTest::newRow("a first cell opening with U+FEFF")
        << markFirst << with(UTF8, u","_qs, UNIX, RFC_4180) << false << csvName;
    QTest::newRow("U+FEFF first in UTF-16")
        << markFirst << with(UTF16LE, u","_qs, UNIX, RFC_4180) << false << csvName;
    QTest::newRow("an empty array")
        << u"[]"_qs << with(UTF8, u","_qs, WINDOWS, RFC_4180) << false << csvName;
    QTest::newRow("a packed target")
        << mixed << with(UTF8, u","_qs, WINDOWS, RFC_4180) << true << u"out.csv.gz"_qs;
}

void TestJsonToTable::matchesTablePath()
{
    QFETCH(QString, json);
    QFETCH(ExtensionData, parameters);
    QFETCH(bool, preserve);
    QFETCH(QString, fileName);
    // The prefix leaves the end of the name alone: out.csv.gz becomes reference-out.csv.gz, so
    // both files are saved under the same extension.
    const QString reference = tempDir->filePath(u"reference-"_qs + fileName);
    QVERIFY(convertThroughTable(json, reference, parameters, preserve));
    const QString streamed = tempDir->filePath(fileName);
    NonTableFile source;
    source.type = 4;
    source.contents = json;
    QString error;
    QVERIFY2(Conversion().convertJsonToTable(source, streamed, parameters, preserve, {}, &error),
             qPrintable(error));
    const QByteArray expected = readFile(reference);
    // Two empty results would compare equal and prove nothing.
    QVERIFY(!expected.isEmpty());
    // Compared as spaced hex so that a mismatch in bytes that do not print, such as line endings
    // or a byte order mark, can be read in the failure message.
    QCOMPARE(readFile(streamed).toHex(' '), expected.toHex(' '));
}

void TestJsonToTable::unrepresentableCellRefused()
{
    // The table left such a cell empty and said nothing: the file read back without the text.
    ExtensionData parameters = csvParameters();
    // Latin-1 has é but no euro sign, so the first record passes and the second is refused. The
    // message counts the header as row 1, which puts the second record in row 3, and names the
    // first column A.
    parameters.encoding = ISO8859_1;
    NonTableFile source;
    source.type = 4;
    source.contents = u"[{a: \"caf\u00e9\"}, {a: \"\u20ac 5\", b: 1}]"_qs;
    QString error;
    QVERIFY(!Conversion().convertJsonToTable(source, target(), parameters, false, {}, &error));
    QCOMPARE(error,
             u"The cell in row 3, column A holds characters that the encoding ISO 8859-1 cannot "
             "represent."_qs);
    QVERIFY(!QFileInfo::exists(target()));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// is included after it.
QTEST_MAIN(TestJsonToTable)
#include "tst_json_to_table.moc"
