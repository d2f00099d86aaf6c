/*
 * Exports CSV tables through Conversion::tableToXml and compares the whole document with the
 * expected text, then parses it with QXmlStreamReader, so that an expected text that is itself
 * malformed is caught as well. The data rows fix how headers turn into elements, attributes and
 * names. The failure tests check that a broken or cancelled export reports false and leaves no
 * partial file, and structureRoundTrip() imports XML into a table and expects the export to give
 * the same text back. The tests work in a temporary folder that init() replaces before each row.
 */
#include "conversionfixture.h"
#include "core/extensiondata.h"
#include "io/conversion.h"
#include "io/nontablefile.h"
#include "support/filesizelimit.h"
#include "tableexportfixture.h"

#include <QFileInfo>
#include <QXmlStreamReader>
#include <QtTest>

#include <optional>

namespace {

QByteArray xmlDocument(const char *body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + body;
}

// Empty when the bytes are a well-formed document, else the reader's complaint.
QString wellFormedProblem(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    bool element = false;
    // atEnd() is also true after an error, so a broken document ends the loop and is reported
    // below.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            element = true;
    }
    if (reader.hasError())
        return reader.errorString();
    return element ? QString() : QStringLiteral("no document element");
}

} // namespace

// A table becomes an XML document: "root" and "record" elements of plain tables, the element
// structure of structure-preserving imports, names made safe for XML, attributes attached to
// their elements, and every way the export can fail.
class TestTableToXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir->isValid());
    }
    void document_data();
    void document();
    void writeFailure_data();
    void writeFailure();
    void cancelWritesNothing();
    void structureRoundTrip_data();
    void structureRoundTrip();

private:
    QString target() const { return tempDir->filePath(QStringLiteral("out.xml")); }
    std::unique_ptr<QTemporaryDir> tempDir;
};

void TestTableToXml::document_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QByteArray>("xml");

    QTest::newRow("plain rows") << QByteArray("name,age\nAnn,30\nBob,\n") << xmlDocument(R"(<root>
    <record>
        <name>Ann</name>
        <age>30</age>
    </record>
    <record>
        <name>Bob</name>
    </record>
</root>
)");
    // The trailing underscore makes type_ an attribute, and the path before it says of which
    // element: addr, not the record.
    QTest::newRow("attribute of a nested element")
        << QByteArray("addr/type_,addr/city\nhome,Oslo\n") << xmlDocument(R"(<root>
    <record>
        <addr type="home">
            <city>Oslo</city>
        </addr>
    </record>
</root>
)");
    // The first row fills only version_, which belongs to the container, so it gives the document
    // element its attribute and makes no record.
    QTest::newRow("container with ancestor attributes")
        << QByteArray("catalog/version_,catalog/,book/title/0\n2,,\n,,T1\n,,T2\n")
        << xmlDocument(R"(<catalog version="2">
    <book>
        <title>T1</title>
    </book>
    <book>
        <title>T2</title>
    </book>
</catalog>
)");
    // An XML name cannot hold a space or an ampersand, which become hyphens, and cannot start with
    // a hyphen or a digit: -x becomes _x and 2024 becomes _2024. The letter é is allowed and
    // stays.
    QTest::newRow("names sanitised")
        << QByteArray("first name,a&b,-x,2024,é\n1,2,3,4,5\n") << xmlDocument(R"(<root>
    <record>
        <first-name>1</first-name>
        <a-b>2</a-b>
        <_x>3</_x>
        <_2024>4</_2024>
        <é>5</é>
    </record>
</root>
)");
    // Keys come from cells and become element names, so they need the same care as headers: in the
    // first key three characters turn into hyphens. The numeric key 7 names no element, and its v
    // stands directly under items.
    QTest::newRow("record keys sanitised")
        << QByteArray("items/,v\nx><evil/,1\n2x,2\n7,3\na&b,4\n") << xmlDocument(R"(<items>
    <x--evil->
        <v>1</v>
    </x--evil->
    <_2x>
        <v>2</v>
    </_2x>
    <v>3</v>
    <a-b>
        <v>4</v>
    </a-b>
</items>
)");
    QTest::newRow("record path without a name")
        << QByteArray("-/,v\na,1\nb,2\n") << xmlDocument(R"(<_>
    <a>
        <v>1</v>
    </a>
    <b>
        <v>2</v>
    </b>
</_>
)");
    // The slashes leave no name, so the document element falls back to root, but the cells still
    // count as record keys.
    QTest::newRow("record path of slashes only")
        << QByteArray("//,v\na,1\nb,2\n") << xmlDocument(R"(<root>
    <a>
        <v>1</v>
    </a>
    <b>
        <v>2</v>
    </b>
</root>
)");
    QTest::newRow("header only") << QByteArray("a,b\n") << xmlDocument("<root/>\n");
    QTest::newRow("container without records") << QByteArray("catalog/version_,catalog/\n2,\n")
                                               << xmlDocument("<catalog version=\"2\"/>\n");
    QTest::newRow("empty row makes no record")
        << QByteArray("a,b\n1,\n,\n,2\n") << xmlDocument(R"(<root>
    <record>
        <a>1</a>
    </record>
    <record>
        <b>2</b>
    </record>
</root>
)");
    QTest::newRow("record attributes")
        << QByteArray("id_,name\n1,Ann\n2,Bob\n") << xmlDocument(R"(<root>
    <record id="1">
        <name>Ann</name>
    </record>
    <record id="2">
        <name>Bob</name>
    </record>
</root>
)");
    // k_ stands after v in the table but belongs in the start tag, so the attributes must be known
    // before the first child is written.
    QTest::newRow("escapes") << QByteArray("v,k_\n\"a<b&c>\",\"x\"\"y'\"\n")
                             << xmlDocument(R"(<root>
    <record k="x&quot;y&apos;">
        <v>a&lt;b&amp;c&gt;</v>
    </record>
</root>
)");
    // Equal headers side by side give one element with the first value, so 2 is left out; the last
    // a is cut off from them by b and gets an element of its own.
    QTest::newRow("adjacent equal paths")
        << QByteArray("a,a,b,a\n1,2,3,4\n") << xmlDocument(R"(<root>
    <record>
        <a>1</a>
        <b>3</b>
        <a>4</a>
    </record>
</root>
)");
    QTest::newRow("a column beside its own path below")
        << QByteArray("a,a/b\n1,2\n") << xmlDocument(R"(<root>
    <record>
        <a>
            <_value>1</_value>
            <b>2</b>
        </a>
    </record>
</root>
)");
    QTest::newRow("column without a header") << QByteArray(",a\nx,1\n") << xmlDocument(R"(<root>
    <record>
        <A>x</A>
        <a>1</a>
    </record>
</root>
)");
    QTest::newRow("column without a header before a record path")
        << QByteArray(",items/,v\n,,\nx,k,1\n") << xmlDocument(R"(<items>
    <k>
        <A>x</A>
        <v>1</v>
    </k>
</items>
)");
    // Without its underscore the first header has no name and is left out. XML forbids the same
    // attribute twice on one element, so the second id_ gives way to the first.
    QTest::newRow("unnamed and repeated attributes")
        << QByteArray("_,id_,id_,v\nx,1,2,3\n") << xmlDocument(R"(<root>
    <record id="1">
        <v>3</v>
    </record>
</root>
)");
}

void TestTableToXml::document()
{
    QFETCH(QByteArray, csv);
    QFETCH(QByteArray, xml);
    auto model = tableFromCsv(*tempDir, csv);
    Conversion conversion;
    QVERIFY(conversion.tableToXml(model.get(), target(), UNIX, nullptr));
    const QByteArray written = readFile(target());
    QCOMPARE(QString::fromUtf8(written), QString::fromUtf8(xml));
    QCOMPARE(wellFormedProblem(written), QString());
    QVERIFY(conversion.tableToXml(model.get(), target(), WINDOWS, nullptr));
    QCOMPARE(readFile(target()), withCrLf(xml));
}

void TestTableToXml::writeFailure_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("csv");
    // Above 0, every file the process writes is capped at that many bytes, as a disk that
    // fills up part way through the document.
    QTest::addColumn<int>("sizeLimit");
    QTest::newRow("missing folder")
        << QStringLiteral("missing/out.xml") << QByteArray("a\n1\n") << 0;
    QTest::newRow("full device") << QStringLiteral("/dev/full") << QByteArray("a\n1\n") << 0;
    QTest::newRow("folder") << QStringLiteral(".") << QByteArray("a\n1\n") << 0;
    QTest::newRow("short write") << QStringLiteral("out.xml")
                                 << "a\n" + QByteArray("12345678\n").repeated(200) << 100;
}

void TestTableToXml::writeFailure()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, csv);
    QFETCH(int, sizeLimit);
    if (!path.startsWith(QLatin1Char('/')))
        path = tempDir->filePath(path);
    auto model = tableFromCsv(*tempDir, csv);
    // A file from an earlier export stays whole when the new one cannot be completed.
    const QByteArray earlier("<root/>");
    // False for /dev/full and the folder, which exist already. Together with the check for the
    // parent folder this leaves just the short write row to get an earlier file, and it is written
    // before the limit applies.
    const bool regularTarget = !QFileInfo::exists(path);
    if (regularTarget && QFileInfo(path).absoluteDir().exists())
        writeFileIn(*tempDir, QFileInfo(path).fileName(), earlier);
    Conversion conversion;
    std::optional<FileSizeLimit> limit;
    if (sizeLimit > 0) {
        limit.emplace(rlim_t(sizeLimit));
        QVERIFY(limit->isActive());
    }
    QVERIFY(!conversion.tableToXml(model.get(), path, UNIX, nullptr));
    // Lifted before the checks, because the limit holds for every file the process writes, a test
    // log included.
    limit.reset();
    QCOMPARE(conversion.errorString(), QStringLiteral("Could not write '%1'.").arg(path));
    if (QFileInfo(path).isFile())
        QCOMPARE(readFile(path), earlier);
    const QStringList left = QDir(tempDir->path()).entryList(QDir::Files | QDir::Hidden);
    // The filter finds names that contain out.xml, hidden ones too, so a temporary file left under
    // such a name would be counted. One is expected in the short write row, the earlier file
    // itself, and none in the others.
    QCOMPARE(left.filter(QStringLiteral("out.xml")).size(), QFileInfo(path).isFile() ? 1 : 0);
}

void TestTableToXml::cancelWritesNothing()
{
    auto model = tableFromCsv(*tempDir, "a\n1\n");
    const auto worker = cancelledWorker();
    Conversion conversion;
    QVERIFY(!conversion.tableToXml(model.get(), target(), UNIX, worker.get()));
    QVERIFY(!QFileInfo::exists(target()));
}

void TestTableToXml::structureRoundTrip_data()
{
    QTest::addColumn<QByteArray>("xml");
    // The items differ in their children: only the first has tag and only the second has addr. The
    // table therefore has empty cells, which must not come back as empty elements.
    QTest::newRow("items with ids") << xmlDocument(R"(<root>
    <item id="1">
        <name>Ann</name>
        <tag>x</tag>
    </item>
    <item id="2">
        <name>Bob</name>
        <addr type="home">
            <city>Oslo</city>
        </addr>
    </item>
</root>
)");
    QTest::newRow("catalog") << xmlDocument(R"(<catalog version="2">
    <book>
        <title>T1</title>
    </book>
    <book>
        <title>T2</title>
    </book>
</catalog>
)");
}

void TestTableToXml::structureRoundTrip()
{
    QFETCH(QByteArray, xml);
    NonTableFile source;
    source.type = 8;
    source.contents = QString::fromUtf8(xml);
    const QString table = tempDir->filePath(QStringLiteral("imported.csv"));
    QString error;
    QVERIFY(Conversion().convertXmlToTable(source, table, csvParameters(), true, {}, &error));
    auto model = tableFromCsv(*tempDir, readFile(table));
    Conversion conversion;
    QVERIFY(conversion.tableToXml(model.get(), target(), UNIX, nullptr));
    QCOMPARE(QString::fromUtf8(readFile(target())), QString::fromUtf8(xml));
}

QTEST_GUILESS_MAIN(TestTableToXml)
#include "tst_table_to_xml.moc"
