#include "conversionfixture.h"
#include "core/extensiondata.h"
#include "core/jsonitemtree.h"
#include "io/conversion.h"
#include "io/nontablefile.h"
#include "platform/platformmemory.h"
#include "support/testfiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(Conversion::TableLimits)

// A JSON document becomes a delimited table: the level of records, the columns by relative
// path, the cells, the progress and every way the conversion can fail.
class TestJsonToTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir->isValid());
    }
    void sourceRecord();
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

private:
    bool convert(const QString &json, bool preserve, QString *error,
                 const Conversion::ProgressCallback &progress = {},
                 const Conversion::TableLimits &limits = {});
    QString target() const { return tempDir->filePath(QStringLiteral("out.csv")); }

    std::unique_ptr<QTemporaryDir> tempDir;
};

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
    QTest::newRow("members of the top object are the records")
        << u"{meta: {v: 1}, data: [{a: 1}, {a: 2}]}"_qs << false
        << csv({ "v,0/a,1/a", "1,,", ",1,2" });
    QTest::newRow("one flat object in an array")
        << u"[{id: 1, name: \"x\"}]"_qs << false << csv({ "id,name", "1,x" });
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

    QString chain = u"1"_qs;
    for (int i = 0; i < 40; ++i)
        chain = u"{a: "_qs + chain + u"}"_qs;
    Conversion::TableLimits names;
    names.maxNameChars = 50;
    QTest::newRow("deep chain passes the name characters")
        << u"["_qs + chain + u", "_qs + chain + u"]"_qs << names
        << u"The source would make a table too large to import (2 rows, 1 columns)."_qs;

    QString keys = u"["_qs;
    for (int i = 0; i < 20; ++i)
        keys += QStringLiteral("%1{k%2: 1}").arg(i ? u", "_qs : QString()).arg(i);
    keys += u"]"_qs;
    Conversion::TableLimits columns;
    columns.maxColumns = 10;
    QTest::newRow("every record a new key")
        << keys << columns
        << u"The source would make a table too large to import (12 rows, 11 columns)."_qs;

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
    for (int i = 0; i < 20000; ++i)
        json += QStringLiteral("%1{a: %2}").arg(i ? u", "_qs : QString()).arg(i);
    json += u"]"_qs;
    QString error;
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

QTEST_MAIN(TestJsonToTable)
#include "tst_json_to_table.moc"
