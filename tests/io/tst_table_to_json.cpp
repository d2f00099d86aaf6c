/*
 * Exports small CSV tables through Conversion::tableToJson and compares the written file with the
 * expected document. Expected texts are mostly kept as compact JSON and pass through indented(),
 * which lays them out as the export does; layout() ties that helper to literal bytes, so the other
 * comparisons can rest on it. The tests share a temporary folder that init() replaces, and mostly
 * write to the path from target(). The failure tests look at the return value, errorString() and
 * what is left on disk, and two tests also run an import to check the way back.
 */
#include "conversionfixture.h"
#include "core/extensiondata.h"
#include "io/conversion.h"
#include "io/nontablefile.h"
#include "support/filesizelimit.h"
#include "tableexportfixture.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The layout the export writes (4 spaces per level, " : " between key and value, a line
// break after each bracket, member and element), laid over a compact JSON text, so that the
// expected documents below read as what they hold.
QByteArray indented(const QByteArray &compact)
{
    // Walks the text once; depth counts the open brackets and lineStart says whether the next
    // token still needs its indentation. The input must be compact and well formed: a space
    // outside a string would be copied as it is, and an unclosed string would run past the end.
    QByteArray out;
    int depth = 0;
    bool lineStart = true;
    char previous = 0;
    auto indent = [&](int level) { out += QByteArray(4 * level, ' '); };
    for (qsizetype i = 0; i < compact.size(); ++i) {
        const char c = compact.at(i);
        if (c == '}' || c == ']') {
            // An opening bracket has already written its line break, so an empty container adds
            // none: [] becomes an opening bracket, one line break and the closing bracket.
            if (previous != '{' && previous != '[')
                out += '\n';
            indent(--depth);
            out += c;
            lineStart = false;
        } else if (c == ',') {
            out += ",\n";
            lineStart = true;
        } else if (c == ':') {
            out += " : ";
        } else {
            if (lineStart)
                indent(depth);
            lineStart = false;
            if (c == '{' || c == '[') {
                out += c;
                out += '\n';
                ++depth;
                lineStart = true;
            } else if (c == '"') {
                const qsizetype start = i++;
                // Strings are copied whole, so that brackets, commas and colons inside them do not
                // count as structure. A backslash takes the character after it along, so an
                // escaped quote does not end the string.
                while (compact.at(i) != '"')
                    i += compact.at(i) == '\\' ? 2 : 1;
                out += compact.mid(start, i - start + 1);
            } else {
                out += c;
            }
        }
        previous = c;
    }
    return out;
}

} // namespace

// A table becomes a JSON document: members by the header paths, arrays by numbered levels,
// the record-path column of structure-preserving imports, value kinds, and every way the
// export can fail.
class TestTableToJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test calls this before each test function and each data row, so no row sees the file
        // of an earlier one. Replacing the pointer deletes the previous folder.
        tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir->isValid());
    }
    void layout();
    void document_data();
    void document();
    void renamedColumnsNoted();
    void hiddenColumnsStayOut();
    void cellsDecodedWithTableEncoding();
    void writeFailure_data();
    void writeFailure();
    void shortWriteFails();
    void cancelWritesNothing();
    void deepHeaderRefused();
    void progressEndsAtOne();
    void structureRoundTrip();

private:
    QString target() const { return tempDir->filePath(QStringLiteral("out.json")); }
    std::unique_ptr<QTemporaryDir> tempDir;
};

void TestTableToJson::layout()
{
    auto model = tableFromCsv(*tempDir, "name,age\nAnn,30\nBob,\n");
    Conversion conversion;
    QVERIFY(conversion.tableToJson(model.get(), target(), UNIX, nullptr));
    QCOMPARE(readFile(target()),
             QByteArray("[\n    {\n        \"name\" : \"Ann\",\n        \"age\" : 30\n    },\n"
                        "    {\n        \"name\" : \"Bob\"\n    }\n]"));
    // The comparison above spells out the bytes by hand. This one holds indented() to the same
    // file, so that a mistake in the helper shows here and not as a puzzling failure in
    // document().
    QCOMPARE(indented(R"([{"name":"Ann","age":30},{"name":"Bob"}])"), readFile(target()));
}

void TestTableToJson::document_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("plain rows") << QByteArray("name,age\nAnn,30\nBob,\n")
                                << QByteArray(R"([{"name":"Ann","age":30},{"name":"Bob"}])");
    // Numbered last levels are array positions, so tags/0 and tags/1 become the two elements of
    // tags, while a/x and a/y share one object.
    QTest::newRow("nested members and array")
        << QByteArray("a/x,a/y,tags/0,tags/1\n1,2,p,q\n")
        << QByteArray(R"([{"a":{"x":1,"y":2},"tags":["p","q"]}])");
    // A first header ending in a slash names the member that holds the records, and its cells are
    // the record keys. Keys 0 and 1 count up from zero, so data is an array.
    QTest::newRow("record-path column") << QByteArray("data/,a,b\n0,1,2\n1,3,4\n")
                                        << QByteArray(R"({"data":[{"a":1,"b":2},{"a":3,"b":4}]})");
    QTest::newRow("single element collapses")
        << QByteArray("name/0\nAnn\n") << QByteArray(R"([{"name":"Ann"}])");
    QTest::newRow("header only") << QByteArray("name,age\n") << QByteArray("[]");
    QTest::newRow("all-empty row leaves no gap")
        << QByteArray("a,b\n1,2\n,\n3,4\n") << QByteArray(R"([{"a":1,"b":2},{"a":3,"b":4}])");
    QTest::newRow("lone slash is no record path")
        << QByteArray("/,a\nx,1\n") << QByteArray(R"([{"a":1}])");
    QTest::newRow("doubled and trailing slash")
        << QByteArray("a//b,c/,d\n1,2,3\n") << QByteArray(R"([{"a":[],"c":[],"d":3}])");
    QTest::newRow("empty header takes the column letter")
        << QByteArray(",a\nx,1\n") << QByteArray(R"([{"A":"x","a":1}])");
    // One member cannot hold both 1 and an object, so the value of a moves into the object as
    // _value.
    QTest::newRow("a column beside its own path below")
        << QByteArray("a,a/b\n1,2\n") << QByteArray(R"([{"a":{"_value":1,"b":2}}])");
    // With a/_value in the table already, the moved value gets one more underscore and the real
    // _value column keeps its name.
    QTest::newRow("the shadowed column's new name is taken")
        << QByteArray("a,a/b,a/_value\n1,2,3\n")
        << QByteArray(R"([{"a":{"__value":1,"b":2,"_value":3}}])");
    QTest::newRow("a record's column beside its own path below")
        << QByteArray("data/,a,a/b\nk,1,2\n")
        << QByteArray(R"({"data":{"k":{"a":{"_value":1,"b":2}}}})");
    // An empty key continues from the last number: after 5 come 6 and 7. The run does not start at
    // 0, so data is an object and not an array.
    QTest::newRow("numeric record keys set the counter")
        << QByteArray("data/,a\n5,x\n,y\n,z\n")
        << QByteArray(R"({"data":{"5":{"a":"x"},"6":{"a":"y"},"7":{"a":"z"}}})");
    QTest::newRow("empty record keys count from 0")
        << QByteArray("data/,a\n,x\n,y\n") << QByteArray(R"({"data":[{"a":"x"},{"a":"y"}]})");
    QTest::newRow("word record keys make an object")
        << QByteArray("data/,v\nmeta,1\nitems,2\n")
        << QByteArray(R"({"data":{"meta":{"v":1},"items":{"v":2}}})");
    // The trailing underscore marks an attribute, which JSON writes as a member without the
    // underscore, beside data. It is written once, with the 7 of the first row; the 9 of the
    // second is not used.
    QTest::newRow("attribute before the record path")
        << QByteArray("id_,data/,a\n7,,x\n9,,y\n")
        << QByteArray(R"({"id":7,"data":[{"a":"x"},{"a":"y"}]})");
    // Numbers in JSON form and lower-case true and false go out unquoted, and a number keeps its
    // spelling, as 1.50 shows. JSON allows no leading plus, no bare point and no leading zero, so
    // +5, .5, 5. and 007 become strings.
    QTest::newRow("value kinds")
        << QByteArray("v\n30\n1.50\n-2\n1e5\nTRUE\ntrue\nfalse\nnull\n+5\n.5\n5.\n007\nnan\n")
        << QByteArray(R"([{"v":30},{"v":1.50},{"v":-2},{"v":1e5},{"v":"TRUE"},{"v":true},)"
                      R"({"v":false},{"v":"null"},{"v":"+5"},{"v":".5"},{"v":"5."},{"v":"007"},)"
                      R"({"v":"nan"}])");
    QTest::newRow("escapes") << QByteArray("v\n\"a\"\"b\\c\ttab\x01\"\nfuß é\n")
                             << QByteArray(R"([{"v":"a\"b\\c\ttab\u0001"},{"v":"fuß é"}])");
    QTest::newRow("repeated member name merges")
        << QByteArray("a/x,b,a/y\n1,2,3\n") << QByteArray(R"([{"a":{"x":1,"y":3},"b":2}])");
    // The two meta rows are joined although items stands between them, at the place of the first:
    // v comes from the first row and w from the third.
    QTest::newRow("repeated word record keys merge")
        << QByteArray("data/,v,w\nmeta,1,\nitems,2,\nmeta,,3\n")
        << QByteArray(R"({"data":{"meta":{"v":1,"w":3},"items":{"v":2}}})");
    QTest::newRow("doubled header takes the first value")
        << QByteArray("a,a\n1,2\n") << QByteArray(R"([{"a":1}])");
    QTest::newRow("doubled header skips an empty first value")
        << QByteArray("a,a\n,2\n") << QByteArray(R"([{"a":2}])");
}

void TestTableToJson::document()
{
    QFETCH(QByteArray, csv);
    QFETCH(QByteArray, json);
    auto model = tableFromCsv(*tempDir, csv);
    Conversion conversion;
    QVERIFY(conversion.tableToJson(model.get(), target(), UNIX, nullptr));
    QCOMPARE(QString::fromUtf8(readFile(target())), QString::fromUtf8(indented(json)));
    QVERIFY(conversion.tableToJson(model.get(), target(), WINDOWS, nullptr));
    QCOMPARE(readFile(target()), withCrLf(indented(json)));
    QVERIFY(conversion.errorString().isEmpty());
}

void TestTableToJson::renamedColumnsNoted()
{
    auto model = tableFromCsv(*tempDir, "a,,a/b\n1,2,3\n");
    Conversion conversion;
    QVERIFY(conversion.tableToJson(model.get(), target(), UNIX, nullptr));
    // Two columns are renamed: a gives way to a/b and becomes a/_value, and the empty second
    // header takes its letter, B. The note names both, and its single line break means two lines.
    QCOMPARE(readFile(target()), indented(R"([{"a":{"_value":1,"b":3},"B":2}])"));
    const QString note = conversion.exportNote();
    QVERIFY2(note.contains(u"'a/_value'"), qPrintable(note));
    QVERIFY2(note.contains(u"'B'"), qPrintable(note));
    QCOMPARE(note.count(u'\n'), 1);
    QVERIFY(conversion.tableToXml(model.get(), target(), UNIX, nullptr));
    QCOMPARE(conversion.exportNote(), note);

    // A "null" cell is read back as its text, not as an empty cell.
    auto words = tableFromCsv(*tempDir, "v\nnull\n");
    QVERIFY(conversion.tableToJson(words.get(), target(), UNIX, nullptr));
    // The same Conversion has just exported a table with renamed columns, so an empty note here
    // shows that an export does not keep the note of the one before.
    QVERIFY(conversion.exportNote().isEmpty());
    NonTableFile source;
    source.type = 4;
    source.contents = QString::fromUtf8(readFile(target()));
    const QString table = tempDir->filePath(QStringLiteral("back.csv"));
    QString error;
    QVERIFY(Conversion().convertJsonToTable(source, table, csvParameters(), false, {}, &error));
    QCOMPARE(readFile(table), csv({ QStringLiteral("v"), QStringLiteral("null") }));
}

void TestTableToJson::hiddenColumnsStayOut()
{
    auto model = tableFromCsv(*tempDir, "a,secret,b\n1,x,2\n");
    model->tableData.hideCols({ 1 });
    Conversion conversion;
    QVERIFY(conversion.tableToJson(model.get(), target(), UNIX, nullptr));
    QCOMPARE(readFile(target()), indented(R"([{"a":1,"b":2}])"));
}

void TestTableToJson::cellsDecodedWithTableEncoding()
{
    auto model = std::make_unique<TableModel>(true);
    // The byte e9 is é in ISO 8859-1 but not valid UTF-8 here, so the expected output only comes
    // about if the cell is decoded with the encoding of the table.
    model->loadFile(writeFileIn(*tempDir, QStringLiteral("latin1.csv"), "name\ncaf\xe9\n"), false,
                    EDIT, QStringLiteral(","), QStringLiteral(","), ISO8859_1, RFC_4180, INT_MAX);
    Conversion conversion;
    QVERIFY(conversion.tableToJson(model.get(), target(), UNIX, nullptr));
    QCOMPARE(readFile(target()), indented(R"([{"name":"café"}])"));
}

void TestTableToJson::writeFailure_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << QStringLiteral("missing/out.json");
    // On Linux this device can be opened but refuses writes for lack of space, so the error shows
    // up only when data is written.
    QTest::newRow("full device") << QStringLiteral("/dev/full");
    QTest::newRow("folder") << QStringLiteral(".");
}

void TestTableToJson::writeFailure()
{
    QFETCH(QString, path);
    if (!path.startsWith(QLatin1Char('/')))
        path = tempDir->filePath(path);
    auto model = tableFromCsv(*tempDir, "a\n1\n");
    Conversion conversion;
    QVERIFY(!conversion.tableToJson(model.get(), path, UNIX, nullptr));
    QCOMPARE(conversion.errorString(), QStringLiteral("Could not write '%1'.").arg(path));
}

void TestTableToJson::shortWriteFails()
{
    auto model = tableFromCsv(*tempDir, "a\n" + QByteArray("12345678\n").repeated(200));
    const QByteArray earlier("[]");
    writeFileIn(*tempDir, QStringLiteral("out.json"), earlier);
    Conversion conversion;
    {
        // The limit lives in its own block, so that it starts after the table and the earlier file
        // are written and is gone before the checks. The 200 numbers of eight digits need at least
        // 1600 bytes, so the write breaks off part way.
        const FileSizeLimit limit(100);
        QVERIFY(limit.isActive());
        QVERIFY(!conversion.tableToJson(model.get(), target(), UNIX, nullptr));
    }
    QCOMPARE(conversion.errorString(), QStringLiteral("Could not write '%1'.").arg(target()));
    // The earlier file stays whole, and nothing of the failed write is left beside it.
    QCOMPARE(readFile(target()), earlier);
    QCOMPARE(QDir(tempDir->path())
                 .entryList({ QStringLiteral("*out.json*") }, QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("out.json") });
}

void TestTableToJson::cancelWritesNothing()
{
    auto model = tableFromCsv(*tempDir, "a\n1\n");
    const auto worker = cancelledWorker();
    Conversion conversion;
    QVERIFY(!conversion.tableToJson(model.get(), target(), UNIX, worker.get()));
    QVERIFY(!QFileInfo::exists(target()));
    // Cancelling returns false like a failure; the empty error text is what tells the two apart.
    QVERIFY(conversion.errorString().isEmpty());
    QVERIFY(!conversion.tableToJson(nullptr, target(), UNIX, nullptr));
    QVERIFY(!QFileInfo::exists(target()));
}

void TestTableToJson::deepHeaderRefused()
{
    // This header has one level more than allowed: with a limit of 3 it would read a/a/a/b, which
    // is four levels. The table further down has one a fewer, sits exactly on the limit and must
    // pass in both formats.
    const QByteArray header = QByteArray("a/").repeated(int(Conversion::maxHeaderLevels)) + "b";
    auto model = tableFromCsv(*tempDir, "x," + header + "\n1,2\n");
    Conversion conversion;
    QVERIFY(!conversion.tableToJson(model.get(), target(), UNIX, nullptr));
    QVERIFY(conversion.errorString().contains(u"a/a/a/"));
    QVERIFY(!conversion.tableToXml(model.get(), target(), UNIX, nullptr));
    QVERIFY(conversion.errorString().contains(u"a/a/a/"));
    QVERIFY(!QFileInfo::exists(target()));

    auto deepest = tableFromCsv(
        *tempDir, QByteArray("a/").repeated(int(Conversion::maxHeaderLevels) - 1) + "b\n1\n");
    QVERIFY(conversion.tableToJson(deepest.get(), target(), UNIX, nullptr));
    QVERIFY(conversion.tableToXml(deepest.get(), target(), UNIX, nullptr));
}

void TestTableToJson::progressEndsAtOne()
{
    auto model = tableFromCsv(*tempDir, "a,b\n1,2\n3,4\n");
    Worker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy spy(&worker, &Worker::updateProgressSignal);
    Conversion conversion;
    QVERIFY(conversion.tableToJson(model.get(), target(), UNIX, &worker));
    // Reports may repeat a value but not fall back, and the last one must be 1.
    QVERIFY(spy.size() >= 2);
    float previous = 0;
    for (const QList<QVariant> &report : spy) {
        QVERIFY(report.at(0).toFloat() >= previous);
        previous = report.at(0).toFloat();
    }
    QCOMPARE(previous, 1.0f);
}

void TestTableToJson::structureRoundTrip()
{
    // The import turns the data array into a record-path column, and the export has to rebuild the
    // array from it. The escaped quote and the é pass through CSV on the way.
    const QByteArray json = indented(R"({"data":[{"a":1,"b":"x\"y"},{"a":3,"b":"é"}]})");
    NonTableFile source;
    source.type = 4;
    source.contents = QString::fromUtf8(json);
    const QString table = tempDir->filePath(QStringLiteral("imported.csv"));
    QString error;
    QVERIFY(Conversion().convertJsonToTable(source, table, csvParameters(), true, {}, &error));
    auto model = tableFromCsv(*tempDir, readFile(table));
    Conversion conversion;
    QVERIFY(conversion.tableToJson(model.get(), target(), UNIX, nullptr));
    QCOMPARE(QString::fromUtf8(readFile(target())), QString::fromUtf8(json));
}

QTEST_GUILESS_MAIN(TestTableToJson)
#include "tst_table_to_json.moc"
