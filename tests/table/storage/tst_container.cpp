// The operations every storage class shares: special characters and text in the file's
// encoding, byte-order marks, the line-ending record, byte searches and error texts.

#include "core/utilities_fileparams.h"
#include "support/heldtext.h"
#include "table/storage/editabledatacontainer.h"

#include <QDir>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QWaitCondition>

namespace {

// Renders bytes as lower-case hex pairs with a blank between them, so 0x0d 0x00 becomes "0d 00"
// and no bytes give an empty array. The expected values in the encoding tables are written in this
// form, which keeps a failed comparison readable.
QByteArray hex(const CharVec &bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size())).toHex(' ');
}

// Copies by iterator range rather than as a C string, so zero bytes inside UTF-16 and UTF-32 data
// survive.
CharVec bytesOf(const QByteArray &bytes)
{
    return CharVec(bytes.begin(), bytes.end());
}

} // namespace

// Qt Test fills a table from each slot ending in _data and runs the slot of the same name once for
// every row. Containers are local to the test that uses them, so nothing set in one row can leak
// into the next.
class TestContainer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void specialChars_data();
    void specialChars();
    void delimiterBytes_data();
    void delimiterBytes();
    void bigEndianMarkDecidesUtf16Order();
    void encodeText_data();
    void encodeText();
    void everyEncodingHasACodecHere();
    void encodingWithoutCodec();
    void bomBytes_data();
    void bomBytes();
    void skipBom_data();
    void skipBom();
    void stripFilePathFromError_data();
    void stripFilePathFromError();
    void findBytes_data();
    void findBytes();
    void replaceAllBytes_data();
    void replaceAllBytes();
    void lineEndingRecord_data();
    void lineEndingRecord();
    void lineEndingsFound_data();
    void lineEndingsFound();
    void progressHandshake();
};

void TestContainer::defaults()
{
    EditableDataContainer c;
    QCOMPARE(c.fileHandlingMode, 4);
    QVERIFY(!c.cancelled);
    QVERIFY(!c.preview);
    QCOMPARE(c.rowLimit, INT_MAX);
    // The delimiter is kept in three forms that have to agree: the text, the single byte, and the
    // encoded bytes checked below. The single byte can only stand for it when one byte is enough.
    QCOMPARE(c.delimiterOpen, QStringLiteral(","));
    QCOMPARE(c.delimiterOpenByte, ',');
    QCOMPARE(c.delimiterSaveByte, ',');
    QCOMPARE(c.lineEnding, int(WINDOWS));
    QCOMPARE(c.encoding, int(UTF8));
    QCOMPARE(c.codeUnitSize, 1);
    QCOMPARE(hex(c.encodedDelimiterOpen), QByteArray("2c"));
    QCOMPARE(hex(c.encodedCR), QByteArray("0d"));
    QCOMPARE(hex(c.encodedLF), QByteArray("0a"));
    QCOMPARE(hex(c.encodedRS), QByteArray("1e"));
    QCOMPARE(hex(c.encodedQuote), QByteArray("22"));
    QCOMPARE(hex(c.encodedDoubledQuote), QByteArray("22 22"));
    QVERIFY(c.saveWithTrailingDelimiters);
    QVERIFY(!c.hasBom);
    QCOMPARE(c.lineEndingsSeen, 0);
    QCOMPARE(c.delimiterLength, 1);
    QCOMPARE(c.rowCount(), 0);
    QVERIFY(c.loadErrorText.isEmpty());
    QVERIFY(!c.partialLoad);
}

// The expected bytes are hex text as produced by hex(), not raw bytes. A carriage return, a quote
// and a record separator are listed; the line feed and the comma are derived from these columns in
// the test itself.
void TestContainer::specialChars_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QByteArray>("cr");
    QTest::addColumn<QByteArray>("quote");
    QTest::addColumn<QByteArray>("rs");
    QTest::newRow("UTF-8") << int(UTF8) << 1 << QByteArray("0d") << QByteArray("22")
                           << QByteArray("1e");
    // Without a mark there is nothing to tell the byte order, and the special characters come out
    // low byte first. UTF-32 behaves the same way below.
    QTest::newRow("UTF-16 without a mark is little-endian")
        << int(UTF16) << 2 << QByteArray("0d 00") << QByteArray("22 00") << QByteArray("1e 00");
    QTest::newRow("UTF-16BE") << int(UTF16BE) << 2 << QByteArray("00 0d") << QByteArray("00 22")
                              << QByteArray("00 1e");
    QTest::newRow("UTF-16LE") << int(UTF16LE) << 2 << QByteArray("0d 00") << QByteArray("22 00")
                              << QByteArray("1e 00");
    // FEFF means the high byte comes first, as in UTF-16BE, and FFFE the low byte, as in UTF-16LE.
    // The UTF-32 pair follows the same rule with four bytes.
    QTest::newRow("UTF-16FEFF") << int(UTF16FEFF) << 2 << QByteArray("00 0d") << QByteArray("00 22")
                                << QByteArray("00 1e");
    QTest::newRow("UTF-16FFFE") << int(UTF16FFFE) << 2 << QByteArray("0d 00") << QByteArray("22 00")
                                << QByteArray("1e 00");
    QTest::newRow("UTF-32") << int(UTF32) << 4 << QByteArray("0d 00 00 00")
                            << QByteArray("22 00 00 00") << QByteArray("1e 00 00 00");
    QTest::newRow("UTF-32BE") << int(UTF32BE) << 4 << QByteArray("00 00 00 0d")
                              << QByteArray("00 00 00 22") << QByteArray("00 00 00 1e");
    QTest::newRow("UTF-32FEFF") << int(UTF32FEFF) << 4 << QByteArray("00 00 00 0d")
                                << QByteArray("00 00 00 22") << QByteArray("00 00 00 1e");
    QTest::newRow("UTF-32FFFE") << int(UTF32FFFE) << 4 << QByteArray("0d 00 00 00")
                                << QByteArray("22 00 00 00") << QByteArray("1e 00 00 00");
    QTest::newRow("Shift-JIS") << int(SHIFT_JIS) << 1 << QByteArray("0d") << QByteArray("22")
                               << QByteArray("1e");
    QTest::newRow("auto reads as UTF-8")
        << int(AUTO) << 1 << QByteArray("0d") << QByteArray("22") << QByteArray("1e");
}

void TestContainer::specialChars()
{
    QFETCH(int, encoding);
    QFETCH(int, unit);
    QFETCH(QByteArray, cr);
    QFETCH(QByteArray, quote);
    QFETCH(QByteArray, rs);
    EditableDataContainer c;
    QVERIFY(c.setEncoding(EncodingType(encoding)));
    QCOMPARE(c.codeUnitSize, unit);
    QCOMPARE(hex(c.encodedCR), cr);
    QCOMPARE(hex(c.encodedQuote), quote);
    QCOMPARE(hex(c.encodedRS), rs);
    // Only the length of the line feed is compared here; its bytes are checked for UTF-8 in
    // defaults() and for big-endian UTF-32 in the byte-order test.
    QCOMPARE(c.encodedLF.size(), size_t(unit));
    // The doubled quote is two whole encoded quotes, not a doubled byte: in UTF-16LE it is 22 00
    // 22 00.
    QCOMPARE(hex(c.encodedDoubledQuote), quote + ' ' + quote);
    // QByteArray::replace() changes quote in place, so this has to remain the last use of it.
    // Swapping 22 for 2c turns "22 00" into "2c 00", the default comma in the same encoding, which
    // shows that setEncoding() re-encodes the delimiter too.
    QCOMPARE(hex(c.encodedDelimiterOpen), quote.replace("22", "2c"));
}

// A zero in the last column means that the delimiter cannot be matched as one byte. That happens
// for more than one character, for a wider code unit, for a multi-byte character and for no
// delimiter at all.
void TestContainer::delimiterBytes_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<char>("byte");
    QTest::newRow("two characters in UTF-8 have no single byte")
        << QStringLiteral("ab") << int(UTF8) << QByteArray("61 62") << char(0);
    QTest::newRow("tab in UTF-16LE is two bytes")
        << QStringLiteral("\t") << int(UTF16LE) << QByteArray("09 00") << char(0);
    QTest::newRow("semicolon in Windows-1252")
        << QStringLiteral(";") << int(WINDOWS_1252) << QByteArray("3b") << ';';
    // The code unit of Shift-JIS is one byte, yet this character takes two, so a code unit of 1
    // alone does not prove that the delimiter fits in a byte. The second byte, 41, is also the
    // letter A.
    QTest::newRow("ideographic comma in Shift-JIS is two bytes")
        << QStringLiteral("、") << int(SHIFT_JIS) << QByteArray("81 41") << char(0);
    QTest::newRow("no delimiter") << QString() << int(UTF8) << QByteArray() << char(0);
}

void TestContainer::delimiterBytes()
{
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(char, byte);
    EditableDataContainer c;
    QVERIFY(c.setEncoding(EncodingType(encoding)));
    // The first argument is the delimiter for reading, the second the one for saving. They are
    // encoded independently, so a reading delimiter without a single byte must not affect the
    // saving one.
    c.setDelimiters(delimiter, QStringLiteral(";"));
    QCOMPARE(hex(c.encodedDelimiterOpen), bytes);
    QCOMPARE(c.delimiterOpenByte, byte);
    // A semicolon is one byte in the single-byte-unit encodings of the table, so here only the
    // unit size decides. With UTF-16LE it is 3b 00 and the byte has to be zero.
    QCOMPARE(c.delimiterSaveByte, c.codeUnitSize == 1 ? ';' : '\0');
}

// UTF16 and UTF32 take their order from the mark: the special characters and encoded text
// follow it, so cells of a big-endian file are found and written big-endian.
void TestContainer::bigEndianMarkDecidesUtf16Order()
{
    EditableDataContainer c;
    QVERIFY(c.setEncoding(UTF16));
    // The explicit length is needed because the literal contains a zero byte; without it the array
    // would end after FE FF and lose the encoded A.
    const CharVec file = bytesOf(QByteArray("\xFE\xFF\x00\x41", 4));
    QCOMPARE(c.skipBom(file, true), 2);
    QVERIFY(c.hasBom);
    QCOMPARE(hex(c.bomBytes), QByteArray("fe ff"));
    // Finding a mark does not turn UTF16 into UTF16BE. The encoding stays as chosen, and the byte
    // order is known only through the remembered mark.
    QCOMPARE(c.encoding, int(UTF16));
    // setEncoding() built the special characters low byte first, before any mark was known.
    // Rebuilding them after skipBom() applies the mark's order, so the quote is now 00 22 instead
    // of 22 00.
    c.rebuildEncodedSpecialChars();
    QCOMPARE(hex(c.encodedQuote), QByteArray("00 22"));
    QCOMPARE(hex(heldText(c, QStringLiteral("A"))), QByteArray("00 41"));

    QVERIFY(c.setEncoding(UTF32));
    // Drops the FE FF remembered above, so that the result of the second half rests on the UTF-32
    // mark alone.
    c.setBom(false, {});
    QCOMPARE(c.skipBom(bytesOf(QByteArray("\0\0\xFE\xFF", 4)), true), 4);
    c.rebuildEncodedSpecialChars();
    QCOMPARE(hex(c.encodedLF), QByteArray("00 00 00 0a"));
}

void TestContainer::encodeText_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << int(UTF8) << QString() << QByteArray();
    QTest::newRow("UTF-8") << int(UTF8) << QStringLiteral("é€") << QByteArray("c3 a9 e2 82 ac");
    QTest::newRow("UTF-16BE") << int(UTF16BE) << QStringLiteral("é") << QByteArray("00 e9");
    // The character is U+1F600, above the 16-bit range. UTF-16 splits it into D83D and DE00, and
    // each half is written low byte first: 3d d8, then 00 de.
    QTest::newRow("UTF-16LE surrogate pair")
        << int(UTF16LE) << QStringLiteral("😀") << QByteArray("3d d8 00 de");
    // UTF-32 needs no surrogates: the pair held by the QString has to be joined to 0001F600 before
    // it is written as one unit.
    QTest::newRow("UTF-32BE") << int(UTF32BE) << QStringLiteral("😀") << QByteArray("00 01 f6 00");
    QTest::newRow("UTF-32LE") << int(UTF32LE) << QStringLiteral("a") << QByteArray("61 00 00 00");
    QTest::newRow("Latin-1") << int(ISO8859_1) << QStringLiteral("é") << QByteArray("e9");
    // Windows-1252 has the euro sign at 80, a position where Latin-1 holds a control character, so
    // the two encodings cannot share one conversion.
    QTest::newRow("Windows-1252 euro")
        << int(WINDOWS_1252) << QStringLiteral("€") << QByteArray("80");
    // The second byte, 7c, is the vertical bar in ASCII. Text in this encoding can therefore
    // contain bytes that look like a delimiter.
    QTest::newRow("Shift-JIS") << int(SHIFT_JIS) << QStringLiteral("ポ") << QByteArray("83 7c");
    // 1b 24 42 switches to the two-byte set, 50 2c is the character, and 1b 28 42 switches back to
    // ASCII. The return matters because whatever follows the cell would otherwise be read in the
    // two-byte set. The second byte is also the code of a comma.
    QTest::newRow("ISO-2022-JP shifts and returns")
        << int(ISO_2022_JP) << QStringLiteral("亂") << QByteArray("1b 24 42 50 2c 1b 28 42");
    // ASCII is the state in which the encoding starts, so plain text gets no escape sequence in
    // front or behind.
    QTest::newRow("ISO-2022-JP ASCII stays unshifted")
        << int(ISO_2022_JP) << QStringLiteral("a,") << QByteArray("61 2c");
    QTest::newRow("KOI8-R") << int(KOI8_R) << QStringLiteral("Ж") << QByteArray("f6");
}

void TestContainer::encodeText()
{
    QFETCH(int, encoding);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    EditableDataContainer c;
    QVERIFY(c.setEncoding(EncodingType(encoding)));
    QCOMPARE(hex(heldText(c, text)), bytes);
}

// Every encoding that a file can be set to resolves to a codec on this machine (the Unicode
// forms and Latin-1 need none).
void TestContainer::everyEncodingHasACodecHere()
{
    // Walks the enumeration by number, so it covers exactly the values from UTF8 to AUTO. An
    // encoding added outside that range would not be tested here.
    for (int e = UTF8; e <= AUTO; ++e) {
        EditableDataContainer c;
        QVERIFY2(c.setEncoding(EncodingType(e)),
                 qPrintable(Utilities::encodingTypeToEnumName(EncodingType(e))));
        QVERIFY(c.encodingUsable());
        // The comparison relies on the order of the enumeration: the encodings up to ISO8859_1 are
        // converted without a codec, and those after it need one. AUTO lies at the far end and has
        // to be excluded by name.
        if (e > ISO8859_1 && e != AUTO)
            QVERIFY2(c.textCodec(), qPrintable(Utilities::encodingTypeToEnumName(EncodingType(e))));
    }
}

// Without a codec nothing is encoded: no UTF-8 bytes slip into a legacy file.
void TestContainer::encodingWithoutCodec()
{
    EditableDataContainer c;
    QVERIFY(!c.setEncoding(NO_ENCODING));
    QVERIFY(!c.encodingUsable());
    // Starts at zero, so the 1 expected below can only come from the call: the one character that
    // could not be encoded is counted instead of vanishing silently.
    qsizetype unheld = 0;
    QVERIFY(c.encodeText(QStringLiteral("é"), unheld).empty());
    QCOMPARE(unheld, 1);
    // Even the comma gets no bytes, although it is plain ASCII: without a codec its form in the
    // file is unknown.
    QVERIFY(c.encodedDelimiterOpen.empty());
    // A failed choice does not stick. The same container becomes usable again with the next valid
    // encoding, and its delimiter bytes come back.
    QVERIFY(c.setEncoding(UTF8));
    QCOMPARE(hex(c.encodedDelimiterOpen), QByteArray("2c"));
}

// UTF16 and UTF32 leave the byte order open, so no single mark belongs to them and the list is
// empty. Encodings with a fixed order have exactly one.
void TestContainer::bomBytes_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bom");
    QTest::newRow("UTF-8") << int(UTF8) << QByteArray("ef bb bf");
    QTest::newRow("UTF-16 has none of its own") << int(UTF16) << QByteArray();
    QTest::newRow("UTF-16BE") << int(UTF16BE) << QByteArray("fe ff");
    QTest::newRow("UTF-16FEFF") << int(UTF16FEFF) << QByteArray("fe ff");
    QTest::newRow("UTF-16LE") << int(UTF16LE) << QByteArray("ff fe");
    QTest::newRow("UTF-16FFFE") << int(UTF16FFFE) << QByteArray("ff fe");
    QTest::newRow("UTF-32 has none of its own") << int(UTF32) << QByteArray();
    QTest::newRow("UTF-32BE") << int(UTF32BE) << QByteArray("00 00 fe ff");
    QTest::newRow("UTF-32FEFF") << int(UTF32FEFF) << QByteArray("00 00 fe ff");
    // This mark begins with the whole UTF-16LE mark, ff fe. The bytes alone are therefore
    // ambiguous, and a match has to be made for a given encoding.
    QTest::newRow("UTF-32LE") << int(UTF32LE) << QByteArray("ff fe 00 00");
    QTest::newRow("UTF-32FFFE") << int(UTF32FFFE) << QByteArray("ff fe 00 00");
    QTest::newRow("Windows-1252") << int(WINDOWS_1252) << QByteArray();
}

void TestContainer::bomBytes()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, bom);
    const CharVec mark = AbstractDataContainer::encodingBomBytes(EncodingType(encoding));
    QCOMPARE(hex(mark), bom);
    // For an encoding without a mark the file is just "x", and the match has to be 0. Otherwise
    // the extra byte shows that only the mark is counted: ef bb bf 78 gives 3, not 4.
    const QByteArray file = QByteArray::fromHex(bom) + "x";
    QCOMPARE(AbstractDataContainer::matchBom(file.constData(), file.size(), EncodingType(encoding)),
             int(mark.size()));
    // Too short to hold the whole mark: no match.
    if (!mark.empty())
        QCOMPARE(AbstractDataContainer::matchBom(file.constData(), qint64(mark.size()) - 1,
                                                 EncodingType(encoding)),
                 0);
}

// The number skipped and the bytes remembered are separate columns because a mark can be skipped
// without being kept.
void TestContainer::skipBom_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QByteArray>("remembered");
    // UTF16 has no mark of its own, but skipping accepts either order for it and remembers which
    // one was found.
    QTest::newRow("UTF-16 big-endian mark")
        << int(UTF16) << QByteArray("fe ff 00 41") << true << 2 << QByteArray("fe ff");
    QTest::newRow("UTF-16 little-endian mark")
        << int(UTF16) << QByteArray("ff fe 41 00") << true << 2 << QByteArray("ff fe");
    QTest::newRow("UTF-16 without mark")
        << int(UTF16) << QByteArray("41 00") << true << 0 << QByteArray();
    QTest::newRow("UTF-32 little-endian mark")
        << int(UTF32) << QByteArray("ff fe 00 00 41 00 00 00") << true << 4
        << QByteArray("ff fe 00 00");
    QTest::newRow("UTF-8 mark") << int(UTF8) << QByteArray("ef bb bf 61") << true << 3
                                << QByteArray("ef bb bf");
    // The mark must still be stepped over, or its three bytes would end up in the first cell; only
    // hasBom and bomBytes remain untouched.
    QTest::newRow("UTF-8 mark not remembered")
        << int(UTF8) << QByteArray("ef bb bf 61") << false << 3 << QByteArray();
    // An encoding with a fixed order accepts only its own mark. The opposite one is left in place
    // as data, and the chosen encoding is not changed.
    QTest::newRow("UTF-16LE file with a big-endian mark")
        << int(UTF16LE) << QByteArray("fe ff 00") << true << 0 << QByteArray();
    QTest::newRow("Windows-1252 never has one")
        << int(WINDOWS_1252) << QByteArray("ef bb bf") << true << 0 << QByteArray();
}

void TestContainer::skipBom()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, file);
    QFETCH(bool, remember);
    QFETCH(int, skipped);
    QFETCH(QByteArray, remembered);
    EditableDataContainer c;
    QVERIFY(c.setEncoding(EncodingType(encoding)));
    QCOMPARE(c.skipBom(bytesOf(QByteArray::fromHex(file)), remember), skipped);
    // hasBom says that a mark was remembered, not that one was skipped: the row with remember off
    // skips 3 bytes and still expects false.
    QCOMPARE(c.hasBom, !remembered.isEmpty());
    QCOMPARE(hex(c.bomBytes), remembered);
    QCOMPARE(c.encoding, encoding);
}

void TestContainer::stripFilePathFromError_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");
    const QString path = QStringLiteral("/tmp/data/table.csv");
    const QString fallback = QStringLiteral("The file could not be written completely.");
    QTest::newRow("unknown error gives the fallback")
        << path << QStringLiteral("Unknown error") << fallback << fallback;
    QTest::newRow("empty detail gives the fallback") << path << QString() << fallback << fallback;
    QTest::newRow("blank before the full stop")
        << path << QStringLiteral("Disk full .") << fallback << QStringLiteral("Disk full.");
    QTest::newRow("two exclamation marks become one full stop")
        << path << QStringLiteral("Disk full!!") << fallback << QStringLiteral("Disk full.");
    // The quotes go together with the path, and the blank left in front of the colon is closed up.
    // The missing full stop is added at the end.
    QTest::newRow("quoted path before a colon")
        << path << QStringLiteral("Cannot open \"/tmp/data/table.csv\": Permission denied")
        << fallback << QStringLiteral("Cannot open: Permission denied.");
    QTest::newRow("single-quoted path")
        << path << QStringLiteral("Error writing '/tmp/data/table.csv' , retry") << fallback
        << QStringLiteral("Error writing, retry.");
    QTest::newRow("bare path") << path << QStringLiteral("/tmp/data/table.csv is locked")
                               << fallback << QStringLiteral("is locked.");
    // Once the quoted path is removed nothing is left to show, so the fallback is used. It is
    // tidied in the same way as a detail text: outer blanks go and the exclamation mark becomes a
    // full stop.
    QTest::newRow("only the path left gives the fallback")
        << path << QStringLiteral("\"/tmp/data/table.csv\"") << QStringLiteral("  Write failed!  ")
        << QStringLiteral("Write failed.");
    // An empty string is found at every position of a text, so a missing path must not be treated
    // as something to cut out.
    QTest::newRow("empty path removes nothing")
        << QString() << QStringLiteral("No space left on device") << fallback
        << QStringLiteral("No space left on device.");
    // A line break followed by a tab counts as one run and becomes one blank. Before the semicolon
    // the blank disappears, and after it one is kept.
    QTest::newRow("white space runs collapse") << path << QStringLiteral("Disk\n\tfull ;  stop")
                                               << fallback << QStringLiteral("Disk full; stop.");
}

void TestContainer::stripFilePathFromError()
{
    QFETCH(QString, path);
    QFETCH(QString, detail);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    EditableDataContainer c;
    // The path to remove is taken from the container, not passed in, so it has to be set before
    // the call.
    c.setFilePath(path);
    QCOMPARE(c.stripFilePathFromError(detail, fallback), expected);
}

void TestContainer::findBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("found");
    // An empty pattern counts as not found. Reporting position 0 would let a caller that searches
    // on from each match stand still.
    QTest::newRow("empty pattern") << QByteArray("abc") << QByteArray() << qint64(0) << qint64(-1);
    QTest::newRow("at the start") << QByteArray("abcabc") << QByteArray("abc") << qint64(0)
                                  << qint64(0);
    // The result is counted from the beginning of the data, not from the start position: 3 here,
    // not 2.
    QTest::newRow("after the start")
        << QByteArray("abcabc") << QByteArray("abc") << qint64(1) << qint64(3);
    QTest::newRow("missing") << QByteArray("abc") << QByteArray("abd") << qint64(0) << qint64(-1);
    QTest::newRow("start past the end")
        << QByteArray("abc") << QByteArray("c") << qint64(4) << qint64(-1);
    QTest::newRow("negative start")
        << QByteArray("abc") << QByteArray("a") << qint64(-1) << qint64(-1);
    // Both arrays need explicit lengths because of the zero bytes. The first zero is followed by
    // another zero, so the match begins at the second one, position 2.
    QTest::newRow("with zero bytes")
        << QByteArray("a\0\0b", 4) << QByteArray("\0b", 2) << qint64(0) << qint64(2);
}

void TestContainer::findBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, pattern);
    QFETCH(qint64, start);
    QFETCH(qint64, found);
    QCOMPARE(AbstractDataContainer::findBytes(bytesOf(bytes), bytesOf(pattern), start), found);
}

void TestContainer::replaceAllBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QByteArray>("expected");
    // What was inserted is not searched again: three quotes become six. Rescanning the replacement
    // would find new quotes without end.
    QTest::newRow("doubling quotes") << QByteArray("\"\"\"") << QByteArray("\"")
                                     << QByteArray("\"\"") << QByteArray("\"\"\"\"\"\"");
    // The search goes on behind each match, so the matches lie at 0 and 2 and the one possible at
    // 1 is passed over.
    QTest::newRow("matches never overlap")
        << QByteArray("aaaa") << QByteArray("aa") << QByteArray("b") << QByteArray("bb");
    QTest::newRow("nothing found")
        << QByteArray("abc") << QByteArray("x") << QByteArray("y") << QByteArray("abc");
    QTest::newRow("removal") << QByteArray("a--b--") << QByteArray("--") << QByteArray()
                             << QByteArray("ab");
    QTest::newRow("empty pattern changes nothing")
        << QByteArray("abc") << QByteArray() << QByteArray("x") << QByteArray("abc");
}

void TestContainer::replaceAllBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArray, replacement);
    QFETCH(QByteArray, expected);
    CharVec data = bytesOf(bytes);
    AbstractDataContainer::replaceAllBytes(data, bytesOf(pattern), bytesOf(replacement));
    QCOMPARE(QByteArray(data.data(), qsizetype(data.size())), expected);
    // The variant that takes a single byte must give the same result as the general one. It can
    // only be compared for rows whose replacement is one byte long, so doubling and removal are
    // left out.
    if (replacement.size() == 1) {
        CharVec again = bytesOf(bytes);
        AbstractDataContainer::replaceAllWithByte(again, bytesOf(pattern), replacement[0]);
        QCOMPARE(again, data);
    }
    QVERIFY(AbstractDataContainer::bytesEqual(data, bytesOf(expected)));
}

// The bits form a mask: 1 for CR LF, 2 for a CR or LF standing alone, 4 for the record separator.
// The next unit is given as well because a CR cannot be classified without it.
void TestContainer::lineEndingRecord_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QByteArray>("next");
    QTest::addColumn<int>("bits");
    QTest::newRow("CR LF") << int(UTF8) << QByteArray("\r") << QByteArray("\n") << 1;
    QTest::newRow("lone CR") << int(UTF8) << QByteArray("\r") << QByteArray("x") << 2;
    QTest::newRow("LF") << int(UTF8) << QByteArray("\n") << QByteArray("\n") << 2;
    QTest::newRow("RS") << int(UTF8) << QByteArray("\x1e") << QByteArray("") << 4;
    QTest::newRow("other byte") << int(UTF8) << QByteArray("a") << QByteArray("\n") << 0;
    QTest::newRow("UTF-16LE CR LF")
        << int(UTF16LE) << QByteArray("\r\0", 2) << QByteArray("\n\0", 2) << 1;
    QTest::newRow("UTF-16LE CR at the end")
        << int(UTF16LE) << QByteArray("\r\0", 2) << QByteArray() << 2;
    // Read as one UTF-16LE unit, 0d 00 would be a carriage return, but 0d 0a is the character
    // U+0A0D. Looking at single bytes would record a line ending in the middle of text.
    QTest::newRow("UTF-16LE 0D 0A is one character")
        << int(UTF16LE) << QByteArray("\r\n", 2) << QByteArray() << 0;
}

void TestContainer::lineEndingRecord()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, unit);
    QFETCH(QByteArray, next);
    QFETCH(int, bits);
    EditableDataContainer c;
    QVERIFY(c.setEncoding(EncodingType(encoding)));
    // The two functions mark the end of the data differently: a zero byte for single-byte units, a
    // null pointer for wider ones. A CR before either counts as standing alone.
    if (c.codeUnitSize == 1)
        c.recordLineEnding(unit[0], next.isEmpty() ? '\0' : next[0]);
    else
        c.recordLineEndingMultiByte(unit.constData(), next.isEmpty() ? nullptr : next.constData());
    QCOMPARE(c.lineEndingsSeen, bits);
}

void TestContainer::lineEndingsFound_data()
{
    QTest::addColumn<int>("seen");
    QTest::addColumn<QList<LineEndingType>>("found");
    QTest::newRow("none") << 0 << QList<LineEndingType>();
    // 7 is 1 + 2 + 4, so every bit is set. The list has a fixed order, independent of the order in
    // which the endings occurred in a file.
    QTest::newRow("all three") << 7 << QList<LineEndingType> { WINDOWS, UNIX, RECORD_SEPARATOR };
    QTest::newRow("LF and RS") << 6 << QList<LineEndingType> { UNIX, RECORD_SEPARATOR };
}

void TestContainer::lineEndingsFound()
{
    QFETCH(int, seen);
    QFETCH(QList<LineEndingType>, found);
    EditableDataContainer c;
    // The mask is set directly, so this half tests only its translation into types and not the
    // recording.
    c.lineEndingsSeen = seen;
    QCOMPARE(c.lineEndingsFound(), found);

    EditableDataContainer byType;
    // MAC shares bit 2 with UNIX, the separator adds 4, and NO_LINE_ENDING adds nothing, which
    // makes 6. Since they share a bit, a file with lone CRs is later reported as UNIX.
    byType.recordLineEndingType(MAC);
    byType.recordLineEndingType(RECORD_SEPARATOR);
    byType.recordLineEndingType(NO_LINE_ENDING);
    QCOMPARE(byType.lineEndingsSeen, 6);
}

// Without a lent mutex a report is just emitted; with one it is emitted under the mutex and
// the wait ends after at most a millisecond even when nobody answers.
void TestContainer::progressHandshake()
{
    EditableDataContainer c;
    QSignalSpy progress(&c, &EditableDataContainer::loadProgressUpdateSignal);
    c.emitLoadProgress(3, 100, 7);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first(), (QList<QVariant> { 3, 100, 7 }));

    QMutex mutex;
    QWaitCondition condition;
    c.progressMutex = &mutex;
    c.progressCondition = &condition;
    bool heldDuringEmit = false;
    connect(&c, &EditableDataContainer::saveProgressUpdateSignal, &c, [&] {
        // The container and the receiver live in the same thread, so this runs inside the emit.
        // QMutex is not recursive, so tryLock() fails even for the thread that already holds it,
        // and failure is the proof wanted here.
        heldDuringEmit = !mutex.tryLock();
        // If the lock was free after all, it was just taken by this test and has to be given back,
        // or the later checks would see the test's own lock.
        if (!heldDuringEmit)
            mutex.unlock();
    });
    // Nobody wakes the condition, so the call returning at all shows that the wait is limited.
    c.emitSaveProgress(50, 100, 1);
    QVERIFY(heldDuringEmit);
    // The mutex must be free again after the report. It is unlocked at once because a QMutex must
    // not be destroyed while locked.
    QVERIFY(mutex.tryLock());
    mutex.unlock();
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestContainer)
#include "tst_container.moc"
