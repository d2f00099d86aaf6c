/*
 * Checks spreadsheet import at two levels. Serial numbers, durations and escaped text go straight
 * into small conversion functions, and one sheet's XML goes into parseWorksheet in memory, with a
 * string table and a style table shared by the tests. Limits and cancelling that concern a whole
 * workbook go through readWorkbook instead, on a package packed into a temporary directory. Each
 * test slot fetches its row from the data slot of the same name, so column names and types must
 * agree between the two.
 */
#include "io/excelimport.h"
#include "support/xlsxpackage.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ExcelImport;

// Test columns are stored by meta type, so the enum is declared here, at global scope, before
// addColumn and QFETCH use it.
Q_DECLARE_METATYPE(ExcelImport::TemporalKind)

// The cells of one worksheet: where each lands, what text it shows, serial dates in both
// date systems, and the limits that keep a crafted sheet from exhausting memory.
class TestXlsxCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the data slot by name, as the test's name plus _data, and runs the test once
    // per row added there. Renaming just one of a pair would leave QFETCH without its columns.
    void serialValue_data();
    void serialValue();
    void duration_data();
    void duration();
    void cells_data();
    void cells();
    void outsideLimits_data();
    void outsideLimits();
    void cellCap_data();
    void cellCap();
    void readBounds_data();
    void readBounds();
    void readCancel_data();
    void readCancel();
    void escapedText_data();
    void escapedText();
};

namespace {

// Rows as "a|b/c": cells joined by "|", rows by "/".
QString rowsText(const QList<QStringList> &rows)
{
    // Empty cells and rows stay visible as bare separators: "//|1" is two empty rows, then a row
    // with an empty A and 1 in B. A row without cells and a row with one empty cell give the same
    // text.
    QStringList out;
    for (const QStringList &row : rows)
        out.append(row.join(QLatin1Char('|')));
    return out.join(QLatin1Char('/'));
}

// Five entries make 0 to 4 the valid indices; the cell rows use 5 as the first index past the end.
const QStringList strings { u"s0"_qs, u"s1"_qs, u"s2"_qs, u"s3"_qs, u"s4"_qs };
// Style 0 general, 1 date, 2 time, 3 date and time.
const QList<TemporalKind> styles { None, Date, Time, DateTime };

} // namespace

// Lets a whole set of limits travel as one column in readBounds_data.
Q_DECLARE_METATYPE(ExcelImport::ReadLimits)

void TestXlsxCells::serialValue_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<TemporalKind>("kind");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converted");
    // The 1900 system counts 1900-01-01 as day 1, so 0 shows as the day before it.
    QTest::newRow("1900: 0") << 0.0 << Date << false << "1899-12-31" << true;
    QTest::newRow("1900: 1") << 1.0 << Date << false << "1900-01-01" << true;
    QTest::newRow("1900: 59") << 59.0 << Date << false << "1900-02-28" << true;
    // The 1900 date system has a 29 February 1900 that the calendar lacks. Serial 60 must show it
    // as text, since no real date can hold it, and from 61 on each serial is one higher than a
    // true day count.
    QTest::newRow("1900: 60, the day that never was")
        << 60.0 << Date << false << "1900-02-29" << true;
    QTest::newRow("1900: 61") << 61.0 << Date << false << "1900-03-01" << true;
    QTest::newRow("1900: 45292") << 45292.0 << Date << false << "2024-01-01" << true;
    QTest::newRow("1904: 0") << 0.0 << Date << true << "1904-01-01" << true;
    QTest::newRow("1904: 1") << 1.0 << Date << true << "1904-01-02" << true;
    // The same day as 45292 above: the two systems lie 1462 days apart, and 45292 - 1462 = 43830.
    QTest::newRow("1904: 43830") << 43830.0 << Date << true << "2024-01-01" << true;
    QTest::newRow("noon") << 0.5 << Time << false << "12:00:00" << true;
    QTest::newRow("evening") << 0.75 << Time << false << "18:00:00" << true;
    // The value is 0.0864 ms short of a full day, so rounding to milliseconds gives 24:00, which
    // has to wrap to 00:00:00 and not show hour 24.
    QTest::newRow("rounds into the next day") << 0.999999999 << Time << false << "00:00:00" << true;
    // 0.1234567 * 86400 = 10666.65888 seconds, which is 2:57:46 and 659 ms after rounding.
    QTest::newRow("milliseconds") << 0.1234567 << Time << false << "02:57:46.659" << true;
    QTest::newRow("days not shown") << 1.25 << Time << false << "06:00:00" << true;
    QTest::newRow("date and time") << 45292.5 << DateTime << false << "2024-01-01T12:00:00" << true;
    QTest::newRow("date and time with milliseconds")
        << 45292.123456789 << DateTime << false << "2024-01-01T02:57:46.667" << true;
    // Here the rounding must carry into the date as well: 1.9999999999 becomes day 2 at midnight.
    // Splitting off the day before rounding, without a carry, would show 1900-01-01.
    QTest::newRow("carry into the next day")
        << 1.9999999999 << DateTime << false << "1900-01-02T00:00:00" << true;
    // A serial that cannot be shown gives an empty text and a false flag. The caller then keeps
    // what the cell stored, as the -1 cell in cells_data shows.
    QTest::newRow("negative date kept") << -1.0 << Date << false << "" << false;
    // 2^31 is one more than a signed 32-bit day count can hold.
    QTest::newRow("2^31 days kept") << 2147483648.0 << Date << false << "" << false;
}

void TestXlsxCells::serialValue()
{
    QFETCH(double, number);
    QFETCH(TemporalKind, kind);
    QFETCH(bool, date1904);
    QFETCH(QString, text);
    QFETCH(bool, converted);
    // Starts as the opposite of the expected flag, so the comparison fails if the function leaves
    // it unset.
    bool wasConverted = !converted;
    QCOMPARE(serialValueText(number, kind, date1904, &wasConverted), text);
    QCOMPARE(wasConverted, converted);
}

void TestXlsxCells::duration_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text");
    // Hours run on past 24 instead of turning into days: 1.5 * 24 = 36.
    QTest::newRow("a day and a half") << 1.5 << "36:00:00";
    QTest::newRow("negative") << -0.25 << "-6:00:00";
    QTest::newRow("zero") << 0.0 << "0:00:00";
    // 0.0000001 days are 8.64 ms, rounded to 9.
    QTest::newRow("rounded up to a millisecond") << 0.0000001 << "0:00:00.009";
    // The fraction is 999.9936 ms, so rounding has to carry into the seconds and leave no
    // millisecond part.
    QTest::newRow("a second past two days") << 2.000011574 << "48:00:01";
}

void TestXlsxCells::duration()
{
    QFETCH(double, days);
    QFETCH(QString, text);
    QCOMPARE(durationText(days), text);
    bool converted = false;
    // The Duration kind must give the same text through the general function. It also accepts the
    // negative value, which a Date refuses.
    QCOMPARE(serialValueText(days, Duration, false, &converted), text);
    QVERIFY(converted);
}

void TestXlsxCells::cells_data()
{
    QTest::addColumn<QByteArray>("sheetData");
    QTest::addColumn<QString>("rows");
    // An index past the table leaves an empty cell that still takes its column, so s0 lands in B
    // and not in A.
    QTest::newRow("shared string past the table")
        << QByteArray("<row><c t=\"s\"><v>5</v></c><c t=\"s\"><v>0</v></c></row>") << "|s0";
    // The last cell has no value element at all and still reads as FALSE.
    QTest::newRow("booleans") << QByteArray(
        "<row><c t=\"b\"><v>0</v></c><c t=\"b\"><v>1</v></c><c t=\"b\"/></row>")
                              << "FALSE|TRUE|FALSE";
    // The formula itself is not shown, just its stored result. The ISO date passes through
    // unchanged and is not treated as a serial number.
    QTest::newRow("error, date and formula text as stored")
        << QByteArray("<row><c t=\"e\"><v>#DIV/0!</v></c><c t=\"d\"><v>2024-01-01T10:00</v></c>"
                      "<c t=\"str\"><f>A1&amp;B1</f><v>ab</v></c></row>")
        << "#DIV/0!|2024-01-01T10:00|ab";
    // An undated number keeps its stored characters, so 0.10000000000000001 is not shortened to
    // 0.1. Style 9 lies past the style table and counts as undated. With a date style, x is no
    // number and -1 has no date, so both stay as stored.
    QTest::newRow("numbers as stored unless dated")
        << QByteArray("<row><c><v>0.10000000000000001</v></c><c s=\"1\"><v>45292</v></c>"
                      "<c s=\"9\"><v>45292</v></c><c s=\"1\"><v>x</v></c>"
                      "<c s=\"1\"><v>-1</v></c></row>")
        << "0.10000000000000001|2024-01-01|45292|x|-1";
    QTest::newRow("reference wins over the row")
        << QByteArray("<row r=\"7\"><c r=\"B3\"><v>1</v></c></row>") << "//|1";
    // A cell without r takes the column after the previous cell. The jump to D leaves B and C
    // empty and moves the counter on, so e lands in E.
    QTest::newRow("counters follow a reference")
        << QByteArray("<row r=\"2\"><c><v>a</v></c><c r=\"D2\"><v>d</v></c><c><v>e</v></c></row>")
        << "/a|||d|e";
    QTest::newRow("row without r follows the previous")
        << QByteArray("<row r=\"2\"><c><v>a</v></c></row><row><c><v>b</v></c></row>") << "/a/b";
    QTest::newRow("lower-case reference")
        << QByteArray("<row><c r=\"b3\"><v>1</v></c></row>") << "//|1";
    // AA is column 1 * 26 + 1 = 27, so 26 bars stand before the value, and row 10 has nine slashes
    // before it.
    QTest::newRow("two-letter column") << QByteArray("<row><c r=\"AA10\"><v>1</v></c></row>")
                                       << QString(9, u'/') + QString(26, u'|') + u"1"_qs;
    // A lacks a row number, A0 names row zero, 1A is the wrong way round and the last starts with
    // a letter outside A to Z. The literal is split after \xa9 because a hex escape would take the
    // following 1 as another digit.
    QTest::newRow("unusable references use the counters")
        << QByteArray("<row><c r=\"A\"><v>1</v></c><c r=\"A0\"><v>2</v></c><c r=\"1A\"><v>3</v></c>"
                      "<c r=\"\xc3\xa9"
                      "1\"><v>4</v></c></row>")
        << "1|2|3|4";
    QTest::newRow("one far cell") << QByteArray("<row r=\"5\"><c r=\"C5\"><v>x</v></c></row>")
                                  << "////||x";
    QTest::newRow("later cell at the same place wins")
        << QByteArray("<row><c r=\"A1\"><v>1</v></c><c r=\"A1\"><v>2</v></c></row>") << "2";
    // The runs are joined in document order, and the phonetic text is kept along with them.
    QTest::newRow("inline string with rich and phonetic runs")
        << QByteArray("<row><c t=\"inlineStr\"><is><r><t>a</t></r><r><t>b</t></r>"
                      "<rPh><t>p</t></rPh></is></c></row>")
        << "abp";
    QTest::newRow("cell before any row is dropped")
        << QByteArray("<c><v>lost</v></c><row><c><v>kept</v></c></row>") << "kept";
}

void TestXlsxCells::cells()
{
    QFETCH(QByteArray, sheetData);
    QFETCH(QString, rows);
    Sheet sheet;
    sheet.name = u"One"_qs;
    // Rows left from earlier use must be replaced; if parsing appended to them, "stale" would show
    // up in the result.
    sheet.rows = { { u"stale"_qs } };
    QString error;
    QVERIFY2(parseWorksheet(XlsxPackage::worksheetPart(sheetData), &sheet, strings, styles, false,
                            &error),
             qPrintable(error));
    QCOMPARE(rowsText(sheet.rows), rows);
}

void TestXlsxCells::outsideLimits_data()
{
    QTest::addColumn<QByteArray>("sheetData");
    QTest::addColumn<QString>("reference");
    // The last row is 1048576, which is 2^20, and the last column is XFD, the 16384th. Each row
    // here goes past one of them.
    QTest::newRow("row past the last")
        << QByteArray("<row><c r=\"A1048577\"><v>1</v></c></row>") << "A1048577";
    QTest::newRow("two billion rows")
        << QByteArray("<row><c r=\"A2000000000\"><v>1</v></c></row>") << "A2000000000";
    QTest::newRow("column past XFD")
        << QByteArray("<row><c r=\"XFE1\"><v>1</v></c></row>") << "XFE1";
    // Twelve letters in base 26 come to far more than 32 bits hold, so the column must be refused
    // before its number can wrap into the valid range. The message still quotes the letters as
    // written.
    QTest::newRow("letters that would overflow")
        << QByteArray("<row><c r=\"ABCDEFGHIJKL1\"><v>1</v></c></row>") << "ABCDEFGHIJKL1";
    // No column is known yet when the row element is refused, so the message names the row number
    // alone.
    QTest::newRow("row element past the last")
        << QByteArray("<row r=\"1048577\"><c><v>1</v></c></row>") << "1048577";
    // The second cell has no reference of its own; the message names the position that the counter
    // reached.
    QTest::newRow("counter walks past XFD")
        << QByteArray("<row><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>") << "XFE1";
}

void TestXlsxCells::outsideLimits()
{
    QFETCH(QByteArray, sheetData);
    QFETCH(QString, reference);
    Sheet sheet;
    sheet.name = u"One"_qs;
    QString error;
    QVERIFY(!parseWorksheet(XlsxPackage::worksheetPart(sheetData), &sheet, strings, styles, false,
                            &error));
    QCOMPARE(error,
             u"Worksheet 'One' refers to a cell outside the sheet limits (%1)."_qs.arg(reference));
}

void TestXlsxCells::cellCap_data()
{
    QTest::addColumn<QByteArray>("sheetData");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("onePart");
    QTest::addColumn<bool>("fits");
    // 60 rows of 10 cells make 600, below the cap of 1000 set in cellCap, while two separate
    // copies make 1200.
    QByteArray many;
    for (int row = 1; row <= 60; ++row) {
        many += "<row r=\"" + QByteArray::number(row) + "\">";
        for (int column = 0; column < 10; ++column)
            many += "<c><v>1</v></c>";
        many += "</row>";
    }
    QTest::newRow("600 cells in one sheet") << many << 1 << false << true;
    // The cap is the workbook's: two such sheets pass it together.
    QTest::newRow("600 cells in each of two sheets") << many << 2 << false << false;
    // A part is read once however many sheets name it, and its rows are shared.
    QTest::newRow("two sheets naming one part") << many << 2 << true << true;
    QTest::newRow("2000 sheets naming one part") << many << 2000 << true << true;
    // A single stored cell is refused because the rows before it count as well: row 2000 is past a
    // cap of 1000. The XFD row does the same with 16384 columns.
    QTest::newRow("one far row") << QByteArray("<row><c r=\"A2000\"><v>1</v></c></row>") << 1
                                 << false << false;
    QTest::newRow("one row padded to XFD")
        << QByteArray("<row><c r=\"XFD1\"><v>1</v></c></row>") << 1 << false << false;
}

void TestXlsxCells::cellCap()
{
    QFETCH(QByteArray, sheetData);
    QFETCH(int, sheets);
    QFETCH(bool, onePart);
    QFETCH(bool, fits);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    XlsxPackage::Parts parts = XlsxPackage::oneSheet(sheetData);
    // Every sheet entry gets its own name but the same relationship id, so they all lead to the
    // one worksheet part.
    if (onePart) {
        QByteArray entries;
        for (int i = 0; i < sheets; ++i)
            entries += "<sheet name=\"S" + QByteArray::number(i) + "\" r:id=\"rId1\"/>";
        parts[u"xl/workbook.xml"_qs] = XlsxPackage::workbookPart(entries);
    } else if (sheets == 2) {
        parts = XlsxPackage::sheets({ { "One", sheetData }, { "Two", sheetData } });
    }
    const QString path = XlsxPackage::pack(dir, u"big.xlsx"_qs, parts);
    QVERIFY(!path.isEmpty());
    // The lowered cap lets small packages reach it.
    ReadLimits limits;
    limits.maxCells = 1000;
    Workbook workbook;
    QString error;
    QCOMPARE(readWorkbook(path, &workbook, &error, limits), fits);
    // The message names the workbook by its file name without the extension.
    QCOMPARE(error, fits ? QString() : u"Workbook 'big' has too many cells to import."_qs);
    if (fits) {
        QCOMPARE(workbook.sheets.size(), sheets);
        // Sheets that name one part must end up with equal rows, the last as much as the first.
        QCOMPARE(workbook.sheets.constLast().rows, workbook.sheets.constFirst().rows);
    }
}

void TestXlsxCells::readBounds_data()
{
    QTest::addColumn<QByteArray>("sheetData");
    QTest::addColumn<QByteArray>("sharedStrings");
    QTest::addColumn<ReadLimits>("limits");
    QTest::addColumn<QString>("error");

    // Four texts with 3 + 3 + 1 + 1 = 8 characters, so a count of 3 and a character bound of 7 are
    // each passed by one. The last text sits inside a rich run and has to be counted too.
    const QByteArray fourTexts = "<si><t>abc</t></si><si><t>def</t></si><si><t>g</t></si>"
                                 "<si><r><t>h</t></r></si>";
    const QByteArray useThem = "<row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>3</v></c></row>";
    const QString sharedRefused = u"The workbook holds more shared texts than an import reads"_qs;
    ReadLimits none;
    QTest::newRow("shared texts within both bounds") << useThem << fourTexts << none << QString();
    ReadLimits count;
    count.maxSharedStrings = 3;
    QTest::newRow("more shared texts than the count")
        << useThem << fourTexts << count << sharedRefused;
    ReadLimits characters;
    characters.maxSharedStringChars = 7;
    QTest::newRow("shared texts past the characters")
        << useThem << fourTexts << characters << sharedRefused;

    // Spaces deflate to almost nothing: the file stays small while its part does not.
    const QByteArray padded = "<row><c><v>1</v></c></row>" + QByteArray(200'000, ' ');
    // A floor of 0 puts the ratio in force from the first byte; otherwise the floor could let this
    // small part through.
    ReadLimits ratio;
    ratio.maxInflationRatio = 10;
    ratio.inflatedFloor = 0;
    QTest::newRow("a part past the unpacking ratio")
        << padded << QByteArray() << ratio << u"The workbook unpacks to more than"_qs;
    // 1 << 20 is 1048576 bytes, well above the 200,000 or so that this part unpacks to, so the
    // same ratio no longer refuses it.
    ReadLimits floor = ratio;
    floor.inflatedFloor = 1 << 20;
    QTest::newRow("the floor lets a small workbook through")
        << padded << QByteArray() << floor << QString();

    // Twenty texts of 100 letters are 2000 characters, so the letters alone already reach the
    // bound of 2000 bytes.
    QByteArray longTexts;
    for (int i = 1; i <= 20; ++i)
        longTexts += XlsxPackage::textRow(i, { QByteArray(100, 'x') });
    ReadLimits bytes;
    bytes.maxCellBytes = 2000;
    QTest::newRow("cell texts past the bytes")
        << longTexts << QByteArray() << bytes
        << u"Workbook 'bounds' has too many cells to import."_qs;
    // The shared texts have just 8 characters between them and are still expected to pass 100
    // bytes, so the byte count covers more than the letters.
    ReadLimits sharedBytes;
    sharedBytes.maxCellBytes = 100;
    QTest::newRow("shared texts past the bytes")
        << useThem << fourTexts << sharedBytes
        << u"Workbook 'bounds' has too many cells to import."_qs;
}

void TestXlsxCells::readBounds()
{
    QFETCH(QByteArray, sheetData);
    QFETCH(QByteArray, sharedStrings);
    QFETCH(ReadLimits, limits);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    XlsxPackage::Parts parts = XlsxPackage::oneSheet(sheetData);
    if (!sharedStrings.isEmpty())
        parts.insert(u"xl/sharedStrings.xml"_qs,
                     "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                         + sharedStrings + "</sst>");
    const QString path = XlsxPackage::pack(dir, u"bounds.xlsx"_qs, parts);
    QVERIFY(!path.isEmpty());
    Workbook workbook;
    QString message;
    // An empty error column stands for a read that must succeed.
    QCOMPARE(readWorkbook(path, &workbook, &message, limits), error.isEmpty());
    // The refusal columns may hold just the start of a message, so a row need not repeat the
    // wording or figures that follow.
    QVERIFY2(error.isEmpty() ? message.isEmpty() : message.startsWith(error), qPrintable(message));
}

void TestXlsxCells::readCancel_data()
{
    QTest::addColumn<float>("cancelFrom");
    // With 0 the callback refuses the very first report; with 0.1 it lets reports below a tenth
    // pass and refuses the next one.
    QTest::newRow("before the first part") << 0.0f;
    QTest::newRow("inside the worksheet") << 0.1f;
}

void TestXlsxCells::readCancel()
{
    QFETCH(float, cancelFrom);
    QByteArray rows;
    // The sheet is long enough to report progress between its start and its end, which the 0.1 row
    // needs.
    for (int row = 1; row <= 2000; ++row)
        rows += "<row><c><v>1</v></c><c><v>2</v></c><c><v>3</v></c></row>";
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = XlsxPackage::pack(dir, u"cancel.xlsx"_qs, XlsxPackage::oneSheet(rows));
    QList<float> reports;
    const auto progress = [&](float fraction) {
        reports.append(fraction);
        // Returning true lets the read go on and false cancels it.
        return fraction < cancelFrom;
    };
    Workbook workbook;
    // A cancelled read returns false but must clear the message; this is how a caller tells a
    // cancel from a failure.
    QString error = u"stale"_qs;
    QVERIFY(!readWorkbook(path, &workbook, &error, ReadLimits(), progress));
    QCOMPARE(error, QString());
    QVERIFY(!reports.isEmpty());
    QVERIFY(reports.constLast() >= cancelFrom);
    // A last report below 1 shows that the read stopped early and did not run to its end.
    QVERIFY(reports.constLast() < 1.0f);
    // Without a cancel the same read reports its end.
    reports.clear();
    QVERIFY(readWorkbook(path, &workbook, &error, ReadLimits(), [&](float fraction) {
        reports.append(fraction);
        return true;
    }));
    QCOMPARE(reports.constLast(), 1.0f);
    QCOMPARE(workbook.sheets.constFirst().rows.size(), 2000);
}

void TestXlsxCells::escapedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("control character") << u"a_x0001_b"_qs << u"a\u0001b"_qs;
    QTest::newRow("lower-case hex") << u"_x000b_"_qs << u"\u000b"_qs;
    // _x005F_ decodes to an underscore, and the scan goes on behind it, so x0041_ stays plain.
    // Scanning the result again would wrongly turn it into A.
    QTest::newRow("protected literal escape") << u"_x005F_x0041_"_qs << u"_x0041_"_qs;
    // Each escape uses up its own closing underscore, so the second still has its opening one.
    QTest::newRow("two in a row") << u"_x0041__x0042_"_qs << u"AB"_qs;
    QTest::newRow("not hex") << u"_x00G1_"_qs << u"_x00G1_"_qs;
    // A text that ends inside an escape is kept as it is, and looking for the missing digits must
    // not read past its end.
    QTest::newRow("cut short") << u"x_x004"_qs << u"x_x004"_qs;
    QTest::newRow("plain text") << u"snake_x_case"_qs << u"snake_x_case"_qs;
}

void TestXlsxCells::escapedText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(decodeEscapedText(text), expected);
}

// The test class is declared in this source file, so its moc output has to be included here for
// the meta-object to exist.
QTEST_MAIN(TestXlsxCells)
#include "tst_xlsx_cells.moc"
