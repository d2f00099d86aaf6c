/*
 * Builds small xlsx packages in a temporary folder and reads them back through
 * validateWorkbookFile and readWorkbook, and calls classifyFormatCode and parseCellStyleKinds
 * directly for the date formats. Many rows start from XlsxPackage::oneSheet and replace, add or
 * remove a part, so a result can be traced to that change. init provides a fresh folder, into
 * which a test writes its package before reading it. Several tests preset the message with a stale
 * text to show that success clears it.
 */
#include "core/ziputils.h"
#include "io/excelimport.h"
#include "support/testfiles.h"
#include "support/xlsxpackage.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Parts = XlsxPackage::Parts;
using namespace ExcelImport;

// Lets QVariant carry the kind, and lists of it, through the data columns of formatCode and
// styleKinds.
Q_DECLARE_METATYPE(ExcelImport::TemporalKind)

// The workbook package: which files are workbooks, how the sheets are found and named, the
// date system, the shared strings and styles, and every message of a failed read.
class TestXlsxReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before each data row as well, and assigning the pointer deletes the
        // previous folder with its files.
        tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir->isValid());
    }
    void supportedExtension_data();
    void supportedExtension();
    void validation_data();
    void validation();
    void notAnArchive();
    void sheets_data();
    void sheets();
    void readFailure_data();
    void readFailure();
    void partialAfterFailure();
    void noDestination();
    void formatCode_data();
    void formatCode();
    void styleKinds_data();
    void styleKinds();

private:
    std::unique_ptr<QTemporaryDir> tempDir;
};

namespace {

// An inline string needs neither a shared strings part nor a style, so the package can do without
// both.
const QByteArray oneCell = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>x</t></is></c></row>";

Parts threeSheets(const QByteArray &thirdSheet)
{
    Parts parts = XlsxPackage::oneSheet(oneCell);
    // The second sheet has no name and is hidden, to show the fallback name Sheet 2 and that the
    // state is kept.
    parts[u"xl/workbook.xml"_qs] = XlsxPackage::workbookPart(
        "<sheet name=\"One\" r:id=\"rId1\"/><sheet r:id=\"rId2\" state=\"hidden\"/>"
        "<sheet name=\"Three\" r:id=\"rId3\"/>");
    // One target for each spelling the reader has to resolve: relative to the xl folder, absolute
    // with a leading slash, and with a backslash.
    parts[u"xl/_rels/workbook.xml.rels"_qs] = XlsxPackage::relationshipsPart(
        "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Target=\"/xl/worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId3\" Target=\"worksheets\\sheet3.xml\"/>");
    parts[u"xl/worksheets/sheet2.xml"_qs] = XlsxPackage::worksheetPart(oneCell);
    // The caller supplies the third part: sheets_data passes a good one, partialAfterFailure a
    // broken one.
    parts[u"xl/worksheets/sheet3.xml"_qs] = thirdSheet;
    return parts;
}

// Rows as "a|b/c": cells joined by "|", rows by "/".
QString rowsText(const QList<QStringList> &rows)
{
    // Empty cells stay visible as bars without text: |45292||z is four cells, the first and third
    // empty.
    QStringList out;
    for (const QStringList &row : rows)
        out.append(row.join(QLatin1Char('|')));
    return out.join(QLatin1Char('/'));
}

} // namespace

void TestXlsxReader::supportedExtension_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("supported");
    QTest::newRow("xlsx") << "xlsx" << true;
    QTest::newRow("capitals") << "XLSX" << true;
    QTest::newRow("xlsm") << "xlsm" << true;
    QTest::newRow("xltx") << "xltx" << true;
    QTest::newRow("xltm") << "xLtM" << true;
    // xlsb holds binary parts and xls is no zip package, so neither can be read as XML.
    QTest::newRow("xlsb") << "xlsb" << false;
    QTest::newRow("xls") << "xls" << false;
    QTest::newRow("none") << "" << false;
}

void TestXlsxReader::supportedExtension()
{
    QFETCH(QString, suffix);
    QFETCH(bool, supported);
    QCOMPARE(isSupportedExtension(suffix), supported);
}

void TestXlsxReader::validation_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QString>("error"); // %1 is the path

    const Parts book = XlsxPackage::oneSheet(oneCell);
    QTest::newRow("workbook") << "a.xlsx" << book << false << QString();
    QTest::newRow("capital suffix") << "a.XLSX" << book << false << QString();
    QTest::newRow("xls suffix") << "a.xls" << book << false
                                << "'%1' is not a supported OpenXML Excel file.";
    QTest::newRow("no suffix") << "a" << book << false
                               << "'%1' is not a supported OpenXML Excel file.";
    Parts noTypes = book;
    noTypes.remove(u"[Content_Types].xml"_qs);
    QTest::newRow("no content types")
        << "a.xlsx" << noTypes << false
        << "'%1' is not a valid OpenXML Excel workbook. Missing '[Content_Types].xml'.";
    Parts noRels = book;
    noRels.remove(u"xl/_rels/workbook.xml.rels"_qs);
    QTest::newRow("no relationships")
        << "a.xlsm" << noRels << false
        << "'%1' is not a valid OpenXML Excel workbook. Missing 'xl/_rels/workbook.xml.rels'.";
    // Entry names are matched by case, unlike the file suffix. Both xl parts are in capitals, and
    // the message names the workbook, so that part is looked up before the relationships.
    const Parts capitals { { u"[Content_Types].xml"_qs, "<Types/>" },
                           { u"XL/Workbook.xml"_qs, book[u"xl/workbook.xml"_qs] },
                           { u"XL/_rels/workbook.xml.rels"_qs, "<Relationships/>" } };
    QTest::newRow("entries in capitals")
        << "a.xlsx" << capitals << true
        << "'%1' is not a valid OpenXML Excel workbook. Missing 'xl/workbook.xml'.";
    // Backslashes and a leading ./ are evened out before the required names are looked up, so this
    // package passes.
    const Parts spelled { { u"./[Content_Types].xml"_qs, "<Types/>" },
                          { u"xl\\workbook.xml"_qs, book[u"xl/workbook.xml"_qs] },
                          { u"./xl\\_rels/workbook.xml.rels"_qs, "<Relationships/>" } };
    QTest::newRow("backslash and ./ names") << "a.xlsx" << spelled << true << QString();
    QTest::newRow("empty archive")
        << "a.xlsx" << Parts {} << true
        << "'%1' is not a valid OpenXML Excel workbook. Missing '[Content_Types].xml'.";
}

void TestXlsxReader::validation()
{
    QFETCH(QString, fileName);
    QFETCH(Parts, parts);
    QFETCH(bool, raw);
    QFETCH(QString, error);
    const QString path = raw ? XlsxPackage::packRaw(*tempDir, fileName, parts)
                             : XlsxPackage::pack(*tempDir, fileName, parts);
    QVERIFY(!path.isEmpty());
    // A success has to clear this text, a failure to replace it.
    QString message = u"stale"_qs;
    QCOMPARE(validateWorkbookFile(path, &message), error.isEmpty());
    QCOMPARE(message, error.isEmpty() ? QString() : error.arg(path));
}

void TestXlsxReader::notAnArchive()
{
    // The suffix is a supported one, so the file gets past that check and fails when opened as an
    // archive.
    const QString text = writeFileIn(*tempDir, u"plain.xlsx"_qs, "a,b\n1,2\n");
    QString zipError;
    // The archive code's own message is fetched first, since validateWorkbookFile and readWorkbook
    // must pass it on unchanged.
    QVERIFY(ZipUtils::listEntries(text, &zipError).isEmpty());
    QVERIFY(!zipError.isEmpty());
    QString error;
    QVERIFY(!validateWorkbookFile(text, &error));
    QCOMPARE(error, zipError);
    Workbook workbook;
    QVERIFY(!readWorkbook(text, &workbook, &error));
    QCOMPARE(error, zipError);

    const QString missing = tempDir->filePath(u"missing.xlsx"_qs);
    QVERIFY(!validateWorkbookFile(missing, &error));
    QCOMPARE(error, u"Excel file '%1' does not exist."_qs.arg(missing));
    QVERIFY(!validateWorkbookFile(tempDir->path(), &error));
    QCOMPARE(error, u"Excel file '%1' does not exist."_qs.arg(tempDir->path()));
}

void TestXlsxReader::sheets_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("entryPaths");
    QTest::addColumn<QString>("firstRows");

    const QByteArray sheet = "<sheet name=\"One\" r:id=\"rId1\"/>";
    const QStringList one { u"One"_qs };
    const QStringList sheet1 { u"xl/worksheets/sheet1.xml"_qs };
    const Parts book = XlsxPackage::oneSheet(oneCell);
    // XML booleans may be written as 1 or true, and capitals are accepted too. The cells hold no
    // date, so the flag on the workbook is what shows the result.
    for (const char *value : { "1", "true", "TRUE", "0", "false" }) {
        Parts parts = book;
        parts[u"xl/workbook.xml"_qs] = XlsxPackage::workbookPart(
            sheet, QByteArray("<workbookPr date1904=\"") + value + "\"/>");
        const bool on = QByteArray(value).toLower() == "1" || QByteArray(value).toLower() == "true";
        QTest::addRow("date1904=%s", value) << parts << false << on << one << sheet1 << "x";
    }
    QTest::newRow("no workbookPr") << book << false << false << one << sheet1 << "x";

    const QByteArray third = XlsxPackage::worksheetPart(oneCell);
    // All three target spellings lead to plain entry paths, and the hidden sheet is read like the
    // others.
    QTest::newRow("three sheets, the second unnamed")
        << threeSheets(third) << false << false
        << QStringList { u"One"_qs, u"Sheet 2"_qs, u"Three"_qs }
        << QStringList { u"xl/worksheets/sheet1.xml"_qs, u"xl/worksheets/sheet2.xml"_qs,
                         u"xl/worksheets/sheet3.xml"_qs }
        << "x";

    // A prefix is free to choose in XML; the namespace it is bound to identifies the id, so
    // looking for the literal r:id would fail here.
    Parts prefixed = book;
    prefixed[u"xl/workbook.xml"_qs]
        = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
          "xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
          "<sheets><sheet name=\"One\" rel:id=\"rId1\"/></sheets></workbook>";
    QTest::newRow("another prefix for the relationship id")
        << prefixed << false << false << one << sheet1 << "x";
    Parts plainId = book;
    plainId[u"xl/workbook.xml"_qs] = XlsxPackage::workbookPart("<sheet name=\"One\" id=\"rId1\"/>");
    QTest::newRow("only an unprefixed id") << plainId << false << false << one << sheet1 << "x";

    // Taking the first target would give worksheets/old.xml and so a different entry path.
    Parts duplicate = book;
    duplicate[u"xl/_rels/workbook.xml.rels"_qs] = XlsxPackage::relationshipsPart(
        "<Relationship Id=\"rId1\" Target=\"worksheets/old.xml\"/>"
        "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>");
    QTest::newRow("duplicate relationship ids, the later wins")
        << duplicate << false << false << one << sheet1 << "x";

    // Paths are expected in their plain form although the entries are stored otherwise, so the
    // reader must still find the stored entry from it.
    const Parts spelled {
        { u"./[Content_Types].xml"_qs, book[u"[Content_Types].xml"_qs] },
        { u"xl\\workbook.xml"_qs, book[u"xl/workbook.xml"_qs] },
        { u"./xl/_rels\\workbook.xml.rels"_qs, book[u"xl/_rels/workbook.xml.rels"_qs] },
        { u"./xl\\worksheets/sheet1.xml"_qs, book[u"xl/worksheets/sheet1.xml"_qs] }
    };
    QTest::newRow("entries stored with backslashes and ./")
        << spelled << true << false << one << sheet1 << "x";

    // Without shared strings the index in A1 yields an empty cell, and without styles B1 stays the
    // plain number 45292. The loose text in C1 is ignored as it is outside a v element; D1 carries
    // its own text.
    Parts cells = book;
    cells[u"xl/worksheets/sheet1.xml"_qs] = XlsxPackage::worksheetPart(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>45292</v></c>"
        "<c r=\"C1\">tail</c><c r=\"D1\" t=\"inlineStr\"><is><t>z</t></is></c></row>");
    QTest::newRow("without shared strings and styles")
        << cells << false << false << one << sheet1 << "|45292||z";
    // The two runs, the second with its leading space preserved, are joined to "Ab c", while the
    // phonetic text PH is left out.
    Parts rich = cells;
    rich[u"xl/sharedStrings.xml"_qs]
        = "<sst "
          "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><r><t>Ab</t>"
          "</r><r><t xml:space=\"preserve\"> c</t></r><rPh><t>PH</t></rPh></si></sst>";
    // Style indexes count from 0, so s="1" in B1 picks the second xf, format 14, and 45292 becomes
    // 2024-01-01.
    rich[u"xl/styles.xml"_qs]
        = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
          "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
    QTest::newRow("rich shared string, date style")
        << rich << false << false << one << sheet1 << "Ab c|2024-01-01||z";
}

void TestXlsxReader::sheets()
{
    QFETCH(Parts, parts);
    QFETCH(bool, raw);
    QFETCH(bool, date1904);
    QFETCH(QStringList, names);
    QFETCH(QStringList, entryPaths);
    QFETCH(QString, firstRows);
    // The dot inside the name shows that just the last suffix is dropped: a.b.xlsx gives the
    // workbook name a.b.
    const QString path = raw ? XlsxPackage::packRaw(*tempDir, u"a.b.xlsx"_qs, parts)
                             : XlsxPackage::pack(*tempDir, u"a.b.xlsx"_qs, parts);
    QVERIFY(!path.isEmpty());
    Workbook workbook;
    QString error = u"stale"_qs;
    QVERIFY2(readWorkbook(path, &workbook, &error), qPrintable(error));
    QCOMPARE(error, QString());
    QCOMPARE(workbook.filePath, path);
    QCOMPARE(workbook.name, u"a.b"_qs);
    QCOMPARE(workbook.date1904, date1904);
    QStringList readNames;
    QStringList readPaths;
    for (const Sheet &sheet : std::as_const(workbook.sheets)) {
        readNames.append(sheet.name);
        readPaths.append(sheet.entryPath);
    }
    QCOMPARE(readNames, names);
    QCOMPARE(readPaths, entryPaths);
    QCOMPARE(rowsText(workbook.sheets.first().rows), firstRows);
}

void TestXlsxReader::readFailure_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QString>("error"); // the message, or its fixed start before Qt's own text
    // False where the message ends in the XML parser's text, which may differ between Qt versions.
    QTest::addColumn<bool>("exact");

    const Parts book = XlsxPackage::oneSheet(oneCell);
    // Copies the good package and replaces or adds one part; book itself stays unchanged for the
    // next row.
    const auto with = [&book](const QString &part, const QByteArray &bytes) {
        Parts parts = book;
        parts[part] = bytes;
        return parts;
    };
    QTest::newRow("workbook part not well-formed")
        << with(u"xl/workbook.xml"_qs, "<workbook><sheets>")
        << "Failed to parse workbook metadata: " << false;
    QTest::newRow("no sheet") << with(u"xl/workbook.xml"_qs, XlsxPackage::workbookPart({}))
                              << "The workbook does not contain any worksheets." << true;
    QTest::newRow("relationships not well-formed")
        << with(u"xl/_rels/workbook.xml.rels"_qs, "<Relationships><Relationship")
        << "Failed to parse workbook relationships: " << false;
    // This XML is well-formed; the error arises because t holds an element where text alone is
    // expected. The part is optional, yet a broken one fails the read.
    QTest::newRow("shared strings not well-formed")
        << with(u"xl/sharedStrings.xml"_qs, "<sst><si><t>a<b/></t></si></sst>")
        << "Failed to parse shared strings: " << false;
    QTest::newRow("styles not well-formed")
        << with(u"xl/styles.xml"_qs, "<styleSheet><cellXfs></styleSheet>")
        << "Failed to parse workbook styles: " << false;
    QTest::newRow("sheet without relationship")
        << with(u"xl/_rels/workbook.xml.rels"_qs,
                XlsxPackage::relationshipsPart("<Relationship Id=\"rId9\" Target=\"x.xml\"/>"))
        << "Worksheet 'One' is missing its workbook relationship." << true;
    QTest::newRow("no relationships at all")
        << with(u"xl/_rels/workbook.xml.rels"_qs, XlsxPackage::relationshipsPart({}))
        << "Worksheet 'One' is missing its workbook relationship." << true;
    QTest::newRow("worksheet not well-formed")
        << with(u"xl/worksheets/sheet1.xml"_qs, "<worksheet><sheetData><row>")
        << "Failed to parse worksheet 'One': " << false;
    // The relationship still names the part, so the failure comes from reading the entry, and the
    // message gives its path in the archive.
    Parts noSheetPart = book;
    noSheetPart.remove(u"xl/worksheets/sheet1.xml"_qs);
    QTest::newRow("worksheet part missing")
        << noSheetPart << "Archive entry 'xl/worksheets/sheet1.xml' was not found." << true;
}

void TestXlsxReader::readFailure()
{
    QFETCH(Parts, parts);
    QFETCH(QString, error);
    QFETCH(bool, exact);
    const QString path = XlsxPackage::pack(*tempDir, u"a.xlsx"_qs, parts);
    QVERIFY(!path.isEmpty());
    Workbook workbook;
    QString message;
    QVERIFY(!readWorkbook(path, &workbook, &message));
    if (exact) {
        QCOMPARE(message, error);
    } else {
        QVERIFY2(message.startsWith(error), qPrintable(message));
        QVERIFY2(message.size() > error.size(), qPrintable(message));
    }
}

void TestXlsxReader::partialAfterFailure()
{
    // The third sheet breaks after two good ones, which must stay in the workbook although the
    // call reports failure.
    const QString path = XlsxPackage::pack(*tempDir, u"a.xlsx"_qs,
                                           threeSheets("<worksheet><sheetData><row></worksheet>"));
    QVERIFY(!path.isEmpty());
    Workbook workbook;
    QString error;
    QVERIFY(!readWorkbook(path, &workbook, &error));
    QVERIFY2(error.startsWith(u"Failed to parse worksheet 'Three': "_qs), qPrintable(error));
    QCOMPARE(workbook.sheets.size(), 2);
    QCOMPARE(workbook.sheets[1].name, u"Sheet 2"_qs);
    QCOMPARE(workbook.sheets[1].state, u"hidden"_qs);
}

void TestXlsxReader::noDestination()
{
    QString error;
    // No such file is in the new folder, yet the message is about the destination: that is checked
    // before the path.
    QVERIFY(!readWorkbook(tempDir->filePath(u"a.xlsx"_qs), nullptr, &error));
    QCOMPARE(error, u"No workbook destination was provided."_qs);
}

void TestXlsxReader::formatCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<TemporalKind>("kind");
    QTest::newRow("iso date") << "yyyy-mm-dd" << Date;
    // Sections are split by semicolons and the first decides; [h] in the second would otherwise
    // make it a duration.
    QTest::newRow("second section ignored") << "dd/mm/yyyy;[h] @" << Date;
    // The letter m means months or minutes depending on its neighbours: next to h or s, as here
    // and in the next row, it is minutes.
    QTest::newRow("12-hour time") << "h:mm AM/PM" << Time;
    QTest::newRow("minutes and seconds") << "mm:ss" << Time;
    QTest::newRow("date and time") << "m/d/yy h:mm" << DateTime;
    // Brackets around h or m count elapsed time beyond a day or an hour, which makes it a duration
    // rather than a time of day.
    QTest::newRow("elapsed hours") << "[h]:mm:ss" << Duration;
    QTest::newRow("elapsed minutes") << "[mm]:ss" << Duration;
    QTest::newRow("month name alone") << "mmm" << None;
    QTest::newRow("decimal") << "0.00" << None;
    QTest::newRow("general") << "General" << None;
    // The d in Red belongs to a colour name in brackets and must not be taken for a day.
    QTest::newRow("colours") << "[Red]0.00;[Blue]-0.00" << None;
    // Quoted text is literal, so the d and y in days do not count; the same goes for the letters
    // after backslashes below.
    QTest::newRow("quoted word") << "#,##0 \"days\"" << None;
    QTest::newRow("locale tag") << "[$-409]mmmm yyyy" << Date;
    QTest::newRow("escaped letters") << "0\\d\\y" << None;
    QTest::newRow("empty") << "" << None;
}

void TestXlsxReader::formatCode()
{
    QFETCH(QString, code);
    QFETCH(TemporalKind, kind);
    QCOMPARE(classifyFormatCode(code), kind);
}

void TestXlsxReader::styleKinds_data()
{
    QTest::addColumn<QByteArray>("styles");
    QTest::addColumn<QList<TemporalKind>>("kinds");
    const QByteArray open
        = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // Kinds come in the order of the xf elements, the position being the style index a cell refers
    // to.
    QTest::newRow("built-in ids") << open
            + "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"46\"/>"
              "<xf numFmtId=\"22\"/><xf numFmtId=\"20\"/></cellXfs></styleSheet>"
                                  << QList<TemporalKind> { None, Date, Duration, DateTime, Time };
    // The file's own definition of id 14 overrides the built-in date, and id 164, defined nowhere,
    // counts as no date.
    QTest::newRow("built-in id redefined, custom id undefined")
        << open
            + "<numFmts><numFmt numFmtId=\"14\" formatCode=\"0.00\"/></numFmts>"
              "<cellXfs><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>"
        << QList<TemporalKind> { None, None };
    QTest::newRow("custom date, xf without id") << open
            + "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd\"/></numFmts>"
              "<cellXfs><xf/><xf numFmtId=\"164\"/></cellXfs></styleSheet>"
                                                << QList<TemporalKind> { None, Date };
    // Cells index into cellXfs alone. Counting the xf under cellStyleXfs too would give Date,
    // None, Date and shift the styles by one.
    QTest::newRow("cell style xfs do not shift") << open
            + "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
              "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>"
                                                 << QList<TemporalKind> { None, Date };
    // The list is not empty even without cellXfs: one None entry stands for style 0.
    QTest::newRow("no cellXfs") << open + "</styleSheet>" << QList<TemporalKind> { None };
    QTest::newRow("no part") << QByteArray() << QList<TemporalKind> { None };
}

void TestXlsxReader::styleKinds()
{
    QFETCH(QByteArray, styles);
    QFETCH(QList<TemporalKind>, kinds);
    QString error = u"stale"_qs;
    QCOMPARE(parseCellStyleKinds(styles, &error), kinds);
    QCOMPARE(error, QString());
}

QTEST_MAIN(TestXlsxReader)
#include "tst_xlsx_reader.moc"
