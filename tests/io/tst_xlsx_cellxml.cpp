/*
 * Checks how table text is turned into worksheet cells on export. cellXml is compared as a
 * complete cell element, which covers the choice between boolean, date, number and text together
 * with the markup. The steps behind such a cell are then tested alone: recognising a date, turning
 * it into a serial number, writing a number and escaping text. Results are compared as exact
 * strings, so a change in digits or attribute order fails a test even where a spreadsheet would
 * read the same value.
 */
#include "io/excelexport.h"

#include <QtTest>

using namespace ExcelExport;

// What kind of cell each table text becomes in a worksheet, and how its text is written.
class TestXlsxCellXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cell_data();
    void cell();
    void serial_data();
    void serial();
    void dateRecognition_data();
    void dateRecognition();
    void numberForms_data();
    void numberForms();
    void escaping_data();
    void escaping();
};

namespace {

// Takes text that is already escaped, so a row states the exact characters it expects. Both values
// go through one arg() call, which does not search the inserted text for further place markers.
QString inlineCell(const QString &escaped, bool preserve = false)
{
    return QStringLiteral("<c r=\"B7\" t=\"inlineStr\"><is><t%1>%2</t></is></c>")
        .arg(preserve ? QStringLiteral(" xml:space=\"preserve\"") : QString(), escaped);
}

QString numberCell(const QString &value)
{
    // A plain number has neither a type nor a style attribute.
    return QStringLiteral("<c r=\"B7\"><v>%1</v></c>").arg(value);
}

QString dateCell(int style, const QString &value)
{
    // The rows below use style 1 for a date, 2 for a date with time and 3 for a time alone. The
    // style list in the import test has the last two the other way round.
    return QStringLiteral("<c r=\"B7\" s=\"%1\"><v>%2</v></c>").arg(style).arg(value);
}

QString boolCell(bool value)
{
    return QStringLiteral("<c r=\"B7\" t=\"b\"><v>%1</v></c>").arg(value ? 1 : 0);
}

// Bit flags, so DatesEither is DatesOff and DatesOn combined.
enum Dates { DatesOff = 1, DatesOn = 2, DatesEither = 3 };

// Adds the case for each date setting it holds under.
void addCell(const char *name, const QString &text, int dates, NumberFormatType format,
             const QString &expected)
{
    for (const bool detect : { false, true }) {
        // For DatesOn the pass with detection off tests 2 & 1 = 0 and adds nothing; DatesEither
        // adds a row in both passes.
        if (!(dates & (detect ? DatesOn : DatesOff)))
            continue;
        // The format and the date setting go into the row name, so a case that is added several
        // times can still be told apart in the output.
        QTest::addRow("%s, %s, dates %s", name, format == COMMA_DECIMAL ? "comma" : "dot",
                      detect ? "on" : "off")
            << text << detect << format << expected;
    }
}

} // namespace

void TestXlsxCellXml::cell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("detectDates");
    QTest::addColumn<NumberFormatType>("numberFormat");
    QTest::addColumn<QString>("expected");

    // These cases must come out alike under both number formats. Those that depend on the decimal
    // sign follow after the loop.
    for (const NumberFormatType format : { DOT_DECIMAL, COMMA_DECIMAL }) {
        addCell("ISO date", u"2024-03-15"_qs, DatesOn, format, dateCell(1, u"45366"_qs));
        addCell("ISO date as text", u"2024-03-15"_qs, DatesOff, format,
                inlineCell(u"2024-03-15"_qs));
        // 13:45:30 is 49530 seconds, and 49530 / 86400 = 0.57326..., added to day 45366.
        addCell("ISO date-time", u"2024-03-15T13:45:30"_qs, DatesOn, format,
                dateCell(2, u"45366.57326388889"_qs));
        addCell("time of day", u"13:45"_qs, DatesOn, format, dateCell(3, u"0.5729166666666666"_qs));
        // Date detection must not claim a bare integer, even one that would be a plausible serial
        // number.
        addCell("serial-like integer", u"45366"_qs, DatesEither, format, numberCell(u"45366"_qs));
        addCell("TRUE", u"TRUE"_qs, DatesEither, format, boolCell(true));
        addCell("true", u"true"_qs, DatesEither, format, boolCell(true));
        addCell("False", u"False"_qs, DatesEither, format, boolCell(false));
        // Surrounding space makes the cell text, unlike in parseDateTimeCell, which trims first.
        // The preserve attribute keeps an XML reader from dropping the space.
        addCell("space before TRUE", u" TRUE"_qs, DatesEither, format,
                inlineCell(u" TRUE"_qs, true));
        addCell("space after a number", u"5 "_qs, DatesEither, format, inlineCell(u"5 "_qs, true));
        addCell("no-break space before a number", u"\u00a05"_qs, DatesEither, format,
                inlineCell(u"\u00a05"_qs, true));
        // A number is written from its value and not from its characters, so the sign disappears
        // and 1e5 below becomes 100000.
        addCell("plus sign", u"+5"_qs, DatesEither, format, numberCell(u"5"_qs));
        addCell("negative", u"-42"_qs, DatesEither, format, numberCell(u"-42"_qs));
        addCell("exponent", u"1e5"_qs, DatesEither, format, numberCell(u"100000"_qs));
        // As a number this would become 7 and lose its zeros, which matter in codes and
        // identifiers.
        addCell("leading zeros", u"007"_qs, DatesEither, format, inlineCell(u"007"_qs));
        addCell("zero", u"0"_qs, DatesEither, format, numberCell(u"0"_qs));
        // The value is beyond the range of a double and would become infinity, which a number cell
        // cannot hold.
        addCell("huge exponent is text", u"1e999"_qs, DatesEither, format, inlineCell(u"1e999"_qs));
        addCell("digits of another script are text", u"\u0661\u0662"_qs, DatesEither, format,
                inlineCell(u"\u0661\u0662"_qs));
        addCell("line break", u"a\nb"_qs, DatesEither, format, inlineCell(u"a\nb"_qs, true));
        addCell("tab inside", u"a\tb"_qs, DatesEither, format, inlineCell(u"a\tb"_qs, true));
        addCell("carriage return inside", u"a\rb"_qs, DatesEither, format,
                inlineCell(u"a\rb"_qs, true));
        addCell("ampersand and less-than", u"R&D <x>"_qs, DatesEither, format,
                inlineCell(u"R&amp;D &lt;x&gt;"_qs));
        // Quotes need escaping just inside attribute values, and this text stands between tags.
        addCell("quotes stay in cells", u"say \"hi\" 'x'"_qs, DatesEither, format,
                inlineCell(u"say \"hi\" 'x'"_qs));
        addCell("control character", u"a\u0001b"_qs, DatesEither, format,
                inlineCell(u"a_x0001_b"_qs));
        addCell("plain text", u"hello"_qs, DatesEither, format, inlineCell(u"hello"_qs));
        addCell("date before 1900 stays text", u"1850-06-01"_qs, DatesOn, format,
                inlineCell(u"1850-06-01"_qs));
        // The day would have serial number 0, but dates start at serial 1 here, so it stays text.
        addCell("last day before 1900 stays text", u"1899-12-31"_qs, DatesOn, format,
                inlineCell(u"1899-12-31"_qs));
        addCell("first day of 1900", u"1900-01-01"_qs, DatesOn, format, dateCell(1, u"1"_qs));
        // A double holds 15 decimal digits reliably, so a longer number could come back changed.
        // The sign is not counted, so the card number below also has 16.
        addCell("16 digits stay text", u"1234567890123456"_qs, DatesEither, format,
                inlineCell(u"1234567890123456"_qs));
        addCell("card number stays text", u"-4111111111111111"_qs, DatesEither, format,
                inlineCell(u"-4111111111111111"_qs));
        addCell("15 digits are a number", u"123456789012345"_qs, DatesEither, format,
                numberCell(u"123456789012345"_qs));
        // It has 19 digits but just three significant ones, so the value survives as 1.23e+18.
        addCell("trailing zeros are not significant", u"1230000000000000000"_qs, DatesEither,
                format, numberCell(u"1.23e+18"_qs));
    }

    addCell("thousands and decimals", u"1,234.50"_qs, DatesEither, DOT_DECIMAL,
            numberCell(u"1234.5"_qs));
    addCell("thousands only", u"12,345"_qs, DatesEither, DOT_DECIMAL, numberCell(u"12345"_qs));
    // One digit after the comma is no group of three, so this cannot be a thousands separator, and
    // guessing a decimal comma would change the meaning.
    addCell("decimal comma is text", u"1,5"_qs, DatesEither, DOT_DECIMAL, inlineCell(u"1,5"_qs));
    addCell("negative exponent", u"1.5E-3"_qs, DatesEither, DOT_DECIMAL, numberCell(u"0.0015"_qs));
    addCell("leading zero with decimals", u"00.5"_qs, DatesEither, DOT_DECIMAL,
            inlineCell(u"00.5"_qs));
    addCell("zero point five", u"0.5"_qs, DatesEither, DOT_DECIMAL, numberCell(u"0.5"_qs));
    addCell("16 digits with decimals stay text", u"0.1234567890123456"_qs, DatesEither, DOT_DECIMAL,
            inlineCell(u"0.1234567890123456"_qs));
    // Separators are left out of the digit count: 16 digits remain, one too many.
    addCell("16 digits with thousands stay text", u"1,234,567,890,123,456"_qs, DatesEither,
            DOT_DECIMAL, inlineCell(u"1,234,567,890,123,456"_qs));
    // Counting starts at the first digit that is not zero, which leaves exactly 15.
    addCell("leading zeros after the point are not significant", u"0.000123456789012345"_qs,
            DatesEither, DOT_DECIMAL, numberCell(u"0.000123456789012345"_qs));
    addCell("thousands form skips the leading-zero rule", u"0,123"_qs, DatesEither, DOT_DECIMAL,
            numberCell(u"123"_qs));
    addCell("misplaced thousands separator", u"1,23"_qs, DatesEither, DOT_DECIMAL,
            inlineCell(u"1,23"_qs));

    addCell("thousands and decimals", u"1.234,50"_qs, DatesEither, COMMA_DECIMAL,
            numberCell(u"1234.5"_qs));
    // The same text is 12345 under the dot format above; the chosen format alone decides.
    addCell("decimal comma", u"12,345"_qs, DatesEither, COMMA_DECIMAL, numberCell(u"12.345"_qs));
    addCell("short decimal comma", u"1,5"_qs, DatesEither, COMMA_DECIMAL, numberCell(u"1.5"_qs));
    // Added with date detection off, so this row says nothing about how such a text is treated
    // when dates are looked for.
    addCell("decimal point is text", u"1.5"_qs, DatesOff, COMMA_DECIMAL, inlineCell(u"1.5"_qs));
    addCell("negative exponent", u"1,5E-3"_qs, DatesEither, COMMA_DECIMAL,
            numberCell(u"0.0015"_qs));
    addCell("leading zero with decimals", u"00,5"_qs, DatesEither, COMMA_DECIMAL,
            inlineCell(u"00,5"_qs));
    addCell("thousands form skips the leading-zero rule", u"0.123"_qs, DatesOff, COMMA_DECIMAL,
            numberCell(u"123"_qs));
}

void TestXlsxCellXml::cell()
{
    QFETCH(QString, text);
    QFETCH(bool, detectDates);
    QFETCH(NumberFormatType, numberFormat);
    QFETCH(QString, expected);
    // B7 must match the reference built into the helpers above. The date order is fixed to year
    // first here; the other orders are covered by dateRecognition.
    QCOMPARE(cellXml(u"B7"_qs, text, detectDates, numberFormat, YMD), expected);
}

void TestXlsxCellXml::serial_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("msecsOfDay");
    QTest::addColumn<QString>("expected");
    // A time of -1 means that there is no time of day, and an invalid QDate means that there is no
    // date.
    QTest::newRow("1900-01-01") << QDate(1900, 1, 1) << -1 << u"1"_qs;
    QTest::newRow("1900-02-28") << QDate(1900, 2, 28) << -1 << u"59"_qs;
    // Serial 60 belongs to 29 February 1900, which spreadsheets count although it never existed,
    // so the number jumps from 59 to 61.
    QTest::newRow("1900-03-01 skips 60") << QDate(1900, 3, 1) << -1 << u"61"_qs;
    QTest::newRow("2024-03-15") << QDate(2024, 3, 15) << -1 << u"45366"_qs;
    QTest::newRow("2024-03-15 13:45:30")
        << QDate(2024, 3, 15) << (13 * 3600 + 45 * 60 + 30) * 1000 << u"45366.57326388889"_qs;
    QTest::newRow("13:45 alone") << QDate() << (13 * 3600 + 45 * 60) * 1000
                                 << u"0.5729166666666666"_qs;
    // Midnight is a real time with value 0, which is why a missing time needs -1.
    QTest::newRow("midnight alone") << QDate() << 0 << u"0"_qs;
    // serialNumber itself still gives 0 for this day; cellXml is where the date stays text.
    QTest::newRow("1899-12-31") << QDate(1899, 12, 31) << -1 << u"0"_qs;
}

void TestXlsxCellXml::serial()
{
    QFETCH(QDate, date);
    QFETCH(int, msecsOfDay);
    QFETCH(QString, expected);
    // Comparing through numberText checks each digit, where QCOMPARE on doubles would accept a
    // small difference.
    QCOMPARE(numberText(serialNumber({ date, msecsOfDay })), expected);
}

void TestXlsxCellXml::dateRecognition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DateOrderingType>("ordering");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("msecsOfDay");
    // 49500 seconds, or 49,500,000 ms, for 13:45.
    const int oneFortyFive = (13 * 3600 + 45 * 60) * 1000;
    QTest::newRow("ISO date") << u"2024-03-15"_qs << YMD << QDate(2024, 3, 15) << -1;
    QTest::newRow("trimmed first") << u"  2024-03-15 "_qs << YMD << QDate(2024, 3, 15) << -1;
    QTest::newRow("day first") << u"15/03/2024"_qs << DMY << QDate(2024, 3, 15) << -1;
    QTest::newRow("month first") << u"03/15/2024"_qs << MDY << QDate(2024, 3, 15) << -1;
    QTest::newRow("time alone") << u"13:45"_qs << YMD << QDate() << oneFortyFive;
    QTest::newRow("ISO date-time with milliseconds")
        << u"2024-03-15T13:45:00.250"_qs << YMD << QDate(2024, 3, 15) << oneFortyFive + 250;
    // The offset is not applied: the clock time stays 13:45 and is not moved to 11:45 UTC.
    QTest::newRow("own offset kept as written")
        << u"2024-03-15T13:45:00+02:00"_qs << YMD << QDate(2024, 3, 15) << oneFortyFive;
    // A text that is not recognised gives an invalid date together with a time of -1, as in the
    // rows that follow.
    QTest::newRow("too short") << u"1:2"_qs << YMD << QDate() << -1;
    QTest::newRow("no digit") << u"March"_qs << YMD << QDate() << -1;
    QTest::newRow("no such day") << u"2024-02-30"_qs << YMD << QDate() << -1;
    QTest::newRow("plain number") << u"12345"_qs << YMD << QDate() << -1;
    QTest::newRow("words with a digit") << u"room 12"_qs << YMD << QDate() << -1;
}

void TestXlsxCellXml::dateRecognition()
{
    QFETCH(QString, text);
    QFETCH(DateOrderingType, ordering);
    QFETCH(QDate, date);
    QFETCH(int, msecsOfDay);
    const CellDateTime found = parseDateTimeCell(text, ordering);
    // Two invalid dates compare equal, so this check serves recognised and refused texts alike.
    QCOMPARE(found.date, date);
    QCOMPARE(found.msecsOfDay, msecsOfDay);
}

void TestXlsxCellXml::numberForms_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Exponents have a sign and at least two digits, so 1.5e-7 is written with e-07.
    QTest::newRow("large uses an exponent") << 1e20 << u"1e+20"_qs;
    QTest::newRow("small uses an exponent") << 1.5e-7 << u"1.5e-07"_qs;
    // The literal has 17 digits, but 16 already read back as the same double, so no more are
    // written.
    QTest::newRow("shortest form that reads back") << 45366.573263888889 << u"45366.57326388889"_qs;
    QTest::newRow("binary noise kept, as it reads back") << 0.1 + 0.2 << u"0.30000000000000004"_qs;
    QTest::newRow("16 digits kept") << 1234567890123456.0 << u"1234567890123456"_qs;
    QTest::newRow("smallest plain form") << 0.000123456789012345 << u"0.000123456789012345"_qs;
    QTest::newRow("largest plain form") << 123456789012345.0 << u"123456789012345"_qs;
    // Size alone does not decide: 1e15 gets an exponent, while 1234567890123456, which is larger
    // but needs 16 digits, stays plain.
    QTest::newRow("exponent from 1e15") << 1e15 << u"1e+15"_qs;
    QTest::newRow("plain down to 1e-4") << 0.0001 << u"0.0001"_qs;
    QTest::newRow("negative") << -2.5 << u"-2.5"_qs;
}

void TestXlsxCellXml::numberForms()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numberText(value), expected);
}

void TestXlsxCellXml::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("quotes");
    QTest::addColumn<QString>("expected");
    // The flag separates text between tags, where quotes may stay, from attribute values, where
    // they would end the value.
    QTest::newRow("specials without quotes")
        << u"a&b<c>\"d'"_qs << false << u"a&amp;b&lt;c&gt;\"d'"_qs;
    QTest::newRow("specials with quotes")
        << u"a&b<c>\"d'"_qs << true << u"a&amp;b&lt;c&gt;&quot;d&apos;"_qs;
    // Text that looks like an entity is still plain text. Its ampersand is escaped again, so a
    // reader gets back the same five characters.
    QTest::newRow("entity text escaped once") << u"&amp;"_qs << false << u"&amp;amp;"_qs;
    // XML 1.0 cannot carry this character even as a reference, so it is written as _x, four hex
    // digits and an underscore.
    QTest::newRow("U+0001") << u"a\u0001b"_qs << false << u"a_x0001_b"_qs;
    QTest::newRow("U+000B") << u"\u000b"_qs << false << u"_x000B_"_qs;
    QTest::newRow("U+001F") << u"\u001f"_qs << true << u"_x001F_"_qs;
    QTest::newRow("U+FFFE and U+FFFF") << u"\ufffe\uffff"_qs << false << u"_xFFFE__xFFFF_"_qs;
    QTest::newRow("tab, LF and CR allowed") << u"\t\n\r"_qs << false << u"\t\n\r"_qs;
    // Text that already looks like an escape gets its first underscore escaped, or a reader would
    // turn it into A. decodeEscapedText in the import test undoes exactly this form.
    QTest::newRow("literal escape protected") << u"_x0041_"_qs << false << u"_x005F_x0041_"_qs;
    QTest::newRow("lower-case hex protected too") << u"_x00e9_"_qs << false << u"_x005F_x00e9_"_qs;
    // Without four digits and a closing underscore a reader would not decode it, so it needs no
    // protection.
    QTest::newRow("not an escape: three digits") << u"_x041_"_qs << false << u"_x041_"_qs;
    QTest::newRow("not an escape: no closing underscore") << u"_x0041"_qs << false << u"_x0041"_qs;
    QTest::newRow("paired surrogates kept")
        << QString::fromUtf8("\xF0\x9F\x98\x80") << false << QString::fromUtf8("\xF0\x9F\x98\x80");
    // Half of a surrogate pair is no character and cannot be encoded, so it is escaped by its code
    // unit; a complete pair passes unchanged.
    QTest::newRow("lone high surrogate")
        << QString(QChar(0xD83D)) + u"x"_qs << false << u"_xD83D_x"_qs;
    QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) << false << u"_xDE00_"_qs;
}

void TestXlsxCellXml::escaping()
{
    QFETCH(QString, text);
    QFETCH(bool, quotes);
    QFETCH(QString, expected);
    QCOMPARE(escapeXml(text, quotes), expected);
}

// Nothing here needs a window system, so a core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestXlsxCellXml)
#include "tst_xlsx_cellxml.moc"
