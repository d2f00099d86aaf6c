/*
 * Feeds XML text to Conversion::convertXmlToTable and compares the CSV file it writes, byte for
 * byte, with the expected lines. Most tests go through the convert() helper, which writes to
 * out.csv in a temporary folder made anew for each run; a refused or canceled conversion must
 * return false and leave no such file. Expected messages are compared in full, including row,
 * column and line numbers. The path helpers of Conversion are also checked directly.
 */
#include "conversionfixture.h"
#include "core/extensiondata.h"
#include "core/jsonitemtree.h"
#include "io/conversion.h"
#include "io/nontablefile.h"
#include "support/testfiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lets TableLimits travel through QVariant, which addColumn and QFETCH rely on; it has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(Conversion::TableLimits)

// An XML document becomes a delimited table: records by depth, columns by indexed element
// paths and attributes, the ancestor row, and the failures that must not pass as success.
class TestXmlToTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before every data row as well, so an out.csv from an earlier row
        // cannot satisfy or spoil a check on the target. The previous folder is removed when the
        // pointer is replaced.
        tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir->isValid());
    }
    void table_data();
    void table();
    void noColumns();
    void parseFailure_data();
    void parseFailure();
    void tooLarge();
    void cancel_data();
    void cancel();
    void unwritableTarget();
    void unrepresentableCellRefused_data();
    void unrepresentableCellRefused();
    void elementPaths();
    void bounds_data();
    void bounds();

private:
    bool convert(const QString &xml, bool preserve, QString *error,
                 const Conversion::ProgressCallback &progress = {},
                 const Conversion::TableLimits &limits = {});
    QString target() const { return tempDir->filePath(QStringLiteral("out.csv")); }

    std::unique_ptr<QTemporaryDir> tempDir;
};

namespace {

// The records are uneven on purpose: the second has no tag, so its row needs empty cells. The line
// breaks and indentation between the elements must not turn into text columns.
const QString people = u"<root>\n  <item id=\"1\"><name>Ann</name><tag>x</tag><tag>y</tag></item>\n"
                       u"  <item id=\"2\"><name>Bob</name></item>\n</root>\n"_qs;

} // namespace

// Limits are set on the Conversion before the call. Without an argument they are the defaults of
// TableLimits, and the empty progress callback means that nothing can cancel.
bool TestXmlToTable::convert(const QString &xml, bool preserve, QString *error,
                             const Conversion::ProgressCallback &progress,
                             const Conversion::TableLimits &limits)
{
    NonTableFile source;
    source.type = 8;
    source.contents = xml;
    Conversion conversion;
    conversion.setTableLimits(limits);
    return conversion.convertXmlToTable(source, target(), csvParameters(), preserve, progress,
                                        error);
}

void TestXmlToTable::table_data()
{
    // Column names are paths that start at the record element. An attribute ends in an underscore,
    // and each element below the record is followed by its index among siblings of the same name,
    // counted from 0.
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QByteArray>("expected");

    // Ann's two tags become tag/0 and tag/1. Bob has neither, so his line ends in two empty cells.
    QTest::newRow("record attributes and repeated children")
        << people << false
        << csv({ "item/id_,item/name/0,item/tag/0,item/tag/1", "1,Ann,x,y", "2,Bob,," });
    // With preserve on, the path above the records becomes a column of its own in front, here
    // root/, and it is empty in the record rows.
    QTest::newRow("record-path column")
        << people << true
        << csv({ "root/,item/id_,item/name/0,item/tag/0,item/tag/1", ",1,Ann,x,y", ",2,Bob,," });
    // The attribute of the root belongs to no record, so it gets a row of its own before the
    // books: 2 under catalog/version_ and nothing in the other columns.
    QTest::newRow("ancestor row") << u"<catalog version=\"2\"><book><title>T1</title></book>"
                                     u"<book><title>T2</title></book></catalog>"_qs
                                  << true
                                  << csv({ "catalog/version_,catalog/,book/title/0", "2,,", ",,T1",
                                           ",,T2" });
    QTest::newRow("attribute and text of one child")
        << u"<r><i><a t=\"x\">1</a></i><i><a>2</a></i></r>"_qs << false
        << csv({ "i/a/0/t_,i/a/0", "x,1", ",2" });
    // Text directly inside the record goes to a column named after the record, without an index.
    QTest::newRow("text-only items")
        << u"<root><item>a</item><item>b</item></root>"_qs << false << csv({ "item", "a", "b" });
    QTest::newRow("text-only items with the record path")
        << u"<root><item>a</item><item>b</item></root>"_qs << true
        << csv({ "root/,item", ",a", ",b" });
    // Each level carries its own index, and counting starts again in every parent: c is tag/0 of
    // the second item, not tag/2.
    QTest::newRow("occurrences along the path")
        << u"<list><item><addr type=\"home\"><tag>a</tag><tag>b</tag></addr></item>"
           u"<item><addr><tag>c</tag></addr></item></list>"_qs
        << false
        << csv({ "item/addr/0/type_,item/addr/0/tag/0,item/addr/0/tag/1", "home,a,b", ",c," });
    // The columns are the union over all records, and each row fills only those of its own
    // element.
    QTest::newRow("records with different names")
        << u"<root><a><x>1</x></a><b><y>2</y></b></root>"_qs << false
        << csv({ "a/x/0,b/y/0", "1,", ",2" });
    // The text around the child is joined, so "Hello " and "!" give "Hello !", while the child's
    // own text goes to its own column.
    QTest::newRow("mixed content joined") << u"<root><p>Hello <b>bold</b>!</p><p>x</p></root>"_qs
                                          << false << csv({ "p/b/0,p", "bold,Hello !", ",x" });
    // The numeric reference 100 is the letter d, so the second value reads c & d.
    QTest::newRow("CDATA and references are text")
        << u"<root><v><![CDATA[a<b]]></v><v>c &amp; &#100;</v></root>"_qs << false
        << csv({ "v", "a<b", "c & d" });
    // The element with only spaces adds no column, but the empty v is still a record and gives an
    // empty line.
    QTest::newRow("white space makes no column")
        << u"<root><v><w>  </w><u>1</u></v><v/></root>"_qs << false << csv({ "v/u/0", "1", "" });
}

void TestXmlToTable::table()
{
    QFETCH(QString, xml);
    QFETCH(bool, preserve);
    QFETCH(QByteArray, expected);
    QString error = QStringLiteral("stale");
    QVERIFY(convert(xml, preserve, &error));
    QCOMPARE(error, QString());
    // The bytes are compared, so separators and line ends count as well.
    QCOMPARE(readFile(target()), expected);
}

void TestXmlToTable::noColumns()
{
    // Well-formed but without data: the table file is still written, and empty.
    QString error;
    QVERIFY(convert(u"<root><a/><a/></root>"_qs, false, &error));
    QCOMPARE(error, QString());
    QVERIFY(QFileInfo::exists(target()));
    QCOMPARE(readFile(target()), QByteArray());
}

void TestXmlToTable::parseFailure_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("error");
    // Column 9 is the position after the closing tag: two spaces, three characters of <a> and four
    // of </b>.
    QTest::newRow("mismatched tag")
        << u"<root>\n  <a></b>\n</root>"_qs
        << u"Could not parse the XML source: Opening and ending tag mismatch. (line 2, column 9)."_qs;
    QTest::newRow("empty text")
        << QString()
        << u"Could not parse the XML source: Premature end of document. (line 1, column 0)."_qs;
    QTest::newRow("declaration only")
        << u"<?xml version=\"1.0\"?>\n"_qs
        << u"Could not parse the XML source: Premature end of document. (line 2, column 0)."_qs;
}

void TestXmlToTable::parseFailure()
{
    QFETCH(QString, xml);
    QFETCH(QString, error);
    QString message;
    QVERIFY(!convert(xml, true, &message));
    QCOMPARE(message, error);
    QVERIFY(!QFileInfo::exists(target()));
}

void TestXmlToTable::tooLarge()
{
    Conversion::TableLimits limits;
    // No element has more than two attributes, so the limit on a single tag is not what refuses
    // this. The first record gives two columns for n and two for m, four in all against a limit of
    // 3, and the empty i is the second row.
    limits.maxColumns = 3;
    QString error;
    QVERIFY(!convert(u"<r><i><n a=\"1\" b=\"2\"><m c=\"3\" d=\"4\"/></n></i><i/></r>"_qs, false,
                     &error, {}, limits));
    QCOMPARE(error, u"The source would make a table too large to import (2 rows, 4 columns)."_qs);
    QVERIFY(!QFileInfo::exists(target()));
}

void TestXmlToTable::cancel_data()
{
    QTest::addColumn<float>("cancelFrom");
    // The value is the first fraction refused. With 0.0 the very first offer fails; the later
    // values let the steps before them finish.
    QTest::newRow("first checkpoint") << 0.0f;
    QTest::newRow("after the census") << 0.08f;
    QTest::newRow("before saving") << 0.85f;
}

void TestXmlToTable::cancel()
{
    QFETCH(float, cancelFrom);
    QString error = QStringLiteral("stale");
    const auto progress = [cancelFrom](float fraction) { return fraction < cancelFrom; };
    QVERIFY(!convert(people, false, &error, progress));
    // A cancel is reported by the false result alone, and the stale message is cleared.
    QCOMPARE(error, QString());
    QVERIFY(!QFileInfo::exists(target()));
}

void TestXmlToTable::unwritableTarget()
{
    // A regular file takes the place of the target's folder, so the table can be built but not
    // saved.
    const QString blocker = writeFileIn(*tempDir, QStringLiteral("blocker"), "x");
    QVERIFY(!blocker.isEmpty());
    NonTableFile source;
    source.contents = people;
    QString error;
    Conversion conversion;
    QVERIFY(!conversion.convertXmlToTable(source, blocker + u"/out.csv"_qs, csvParameters(), false,
                                          {}, &error));
    QCOMPARE(error, QString());
}

void TestXmlToTable::unrepresentableCellRefused_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("cell");
    // Row numbers in the message count the header line, so the second record is row 3. The é of
    // the first record exists in ISO 8859-1 and passes; the euro sign does not.
    QTest::newRow("a value") << u"<r><i><a>caf\u00e9</a></i><i><a>\u20ac 5</a></i></r>"_qs
                             << u"row 3, column A"_qs;
    // Here the element's name holds the character, so the header itself, row 1, cannot be written.
    QTest::newRow("a column name") << u"<r><i><a>1</a><b\u03b2>2</b\u03b2></i></r>"_qs
                                   << u"row 1, column B"_qs;
}

// The table left such a cell empty and said nothing, so the file read back without the text.
void TestXmlToTable::unrepresentableCellRefused()
{
    QFETCH(QString, xml);
    QFETCH(QString, cell);
    ExtensionData parameters = csvParameters();
    // Only the encoding differs from the parameters used by the other tests.
    parameters.encoding = ISO8859_1;
    NonTableFile source;
    source.type = 8;
    source.contents = xml;
    QString error;
    QVERIFY(!Conversion().convertXmlToTable(source, target(), parameters, false, {}, &error));
    QCOMPARE(error,
             u"The cell in "_qs + cell
                 + u" holds characters that the encoding ISO 8859-1 cannot represent."_qs);
    QVERIFY(!QFileInfo::exists(target()));
}

void TestXmlToTable::elementPaths()
{
    const QStringList names { u"root"_qs, u"item"_qs, u"addr"_qs, u"tag"_qs };
    const std::vector<int> indexes { 0, 3, 0, 1 };
    // The last position is included, and -1 stands for no element at all.
    QCOMPARE(Conversion::joinElementPath(names, 1), u"root/item"_qs);
    QCOMPARE(Conversion::joinElementPath(names, -1), QString());
    // Both ends of the range are included, and an index is taken from the same position as its
    // name, so the 3 that belongs to item does not appear. A range whose start lies after its end
    // is empty.
    QCOMPARE(Conversion::indexedElementPath(names, indexes, 2, 3), u"addr/0/tag/1"_qs);
    QCOMPARE(Conversion::indexedElementPath(names, indexes, 3, 2), QString());
}

void TestXmlToTable::bounds_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<Conversion::TableLimits>("limits");
    // An empty error means that the conversion has to succeed.
    QTest::addColumn<QString>("error");

    const auto nested = [](int depth) -> QString {
        return u"<a>"_qs.repeated(depth) + u"x"_qs + u"</a>"_qs.repeated(depth);
    };
    // Gives a single tag with names that are all different, as XML demands: number 7 is
    // a00007="00007". The padding goes in front, so long names share their beginning and differ
    // only at the end, which makes comparing them slow.
    const auto attributes = [](int count, int nameLength = 0) -> QString {
        const QString padding(nameLength, u'p');
        QString element = u"<r"_qs;
        for (int i = 0; i < count; ++i)
            element += QStringLiteral(" %2a%1=\"%1\"").arg(i, 5, 10, QChar(u'0')).arg(padding);
        return element + u"/>"_qs;
    };
    // The message spells out 1000, so a change of maxNestingDepth needs the text changed too.
    const int depth = JsonItemTree::maxNestingDepth;
    const QString tooDeep
        = u"The XML source is nested deeper than 1000 levels, the most an import reads."_qs;
    QTest::newRow("nesting at the bound")
        << nested(depth) << Conversion::TableLimits() << QString();
    QTest::newRow("one level past the bound")
        << nested(depth + 1) << Conversion::TableLimits() << tooDeep;
    QTest::newRow("far past the bound")
        << nested(50 * depth) << Conversion::TableLimits() << tooDeep;
    // maxColumns also bounds the attributes of a single element: ten pass and eleven are refused.
    Conversion::TableLimits ten;
    ten.maxColumns = 10;
    QTest::newRow("attributes at the column limit") << attributes(10) << ten << QString();
    QTest::newRow("one attribute past the column limit")
        << u"<root>\n"_qs + attributes(11) + u"</root>"_qs << ten
        << u"An element of the XML source has 11 attributes, more than the 10 columns an import "
           "makes (line 2)."_qs;
    // Refused before the reader, which compares each attribute with all before it.
    QTest::newRow("past the default column limit")
        << attributes(100'001) << Conversion::TableLimits()
        << u"An element of the XML source has 100001 attributes, more than the 100000 columns "
           "an import makes (line 1)."_qs;
    // Far below the column limit, the reader's comparisons of names bound a tag by count and
    // by its count times its length.
    QTest::newRow("attributes at the element bound")
        << attributes(5'000) << Conversion::TableLimits() << QString();
    // The document is nothing but this tag, so its size is the length in the message: 5,001 × 15
    // characters plus 4, or 75,019.
    const QString pastCount = attributes(5'001);
    QTest::newRow("one attribute past the element bound")
        << pastCount << Conversion::TableLimits()
        << QStringLiteral("An element of the XML source has 5001 attributes in %1 characters, "
                          "more than the 5000 an import reads in a tag that long (line 1).")
               .arg(pastCount.size());
    // Each attribute now takes 135 characters, so the tag has 4,500 × 135 + 4 = 607,504.
    // 2,500,000,000 divided by that leaves 4,115 attributes, and 4,500 is too many although it is
    // below 5,000.
    const QString longNames = attributes(4'500, 120);
    QTest::newRow("long names past the comparison budget")
        << longNames << Conversion::TableLimits()
        << QStringLiteral("An element of the XML source has 4500 attributes in %1 characters, "
                          "more than the %2 an import reads in a tag that long (line 1).")
               .arg(longNames.size())
               .arg(2'500'000'000 / longNames.size());
    // Only a and b are attributes. Counting every equals sign would give six, past the limit of 3,
    // and the > inside the quotes must not end the tag.
    Conversion::TableLimits three;
    three.maxColumns = 3;
    QTest::newRow("equals signs in values and text are no attributes")
        << u"<r a=\"x=y=z\" b='=>'>c=d</r>"_qs << three << QString();
}

void TestXmlToTable::bounds()
{
    QFETCH(QString, xml);
    QFETCH(Conversion::TableLimits, limits);
    QFETCH(QString, error);
    QString message;
    // Result, message and file have to agree: success comes with no message and a file, refusal
    // with the message and no file.
    QCOMPARE(convert(xml, false, &message, {}, limits), error.isEmpty());
    QCOMPARE(message, error);
    QCOMPARE(QFileInfo::exists(target()), error.isEmpty());
}

QTEST_MAIN(TestXmlToTable)
#include "tst_xml_to_table.moc"
