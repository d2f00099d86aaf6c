/*
 * Tests the conversions between file parameters (encoding, line ending, parsing standard, handling
 * mode, BOM policy, delimiter) and their texts, and the decoding of bytes by encoding. Most
 * families have a round-trip test from value to text and back, plus rows of loosely written input.
 * Parsers report unknown text in two ways: some return a NO_ value, others return the fallback
 * passed in. Later tests check when an ExtensionData record is valid and that encodings resolve to
 * working codecs. The tests share no state of their own, so they can run singly.
 */
#include "core/extensiondata.h"
#include "core/utilities_fileparams.h"

#include <QtTest>

using namespace Utilities;

class TestFileParams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodingEnumNameRoundTrip();
    void encodingDisplayNameRoundTrip();
    void encodingParser_data();
    void encodingParser();
    void encodingCodecNames_data();
    void encodingCodecNames();
    void encodingOfferedList();
    void encodingOutOfRange();
    void encodingCodeUnitsAndByteOrder_data();
    void encodingCodeUnitsAndByteOrder();

    void lineEndingRoundTrip();
    void lineEndingParser_data();
    void lineEndingParser();
    void lineEndingNames();

    void parsingStandardRoundTrip();
    void parsingStandardParser_data();
    void parsingStandardParser();

    void fileHandlingModeRoundTrip();
    void fileHandlingModeParser_data();
    void fileHandlingModeParser();

    void bomPolicyRoundTrip();
    void bomPolicyParser_data();
    void bomPolicyParser();
    void writeBomRoundTrip();
    void writeBomParser_data();
    void writeBomParser();

    void delimiterParse_data();
    void delimiterParse();
    void delimiterAutoKeepsOutput();
    void delimiterDisplayAndFileText_data();
    void delimiterDisplayAndFileText();
    void delimiterFileTextRoundTrip_data();
    void delimiterFileTextRoundTrip();
    void delimiterDisplayName_data();
    void delimiterDisplayName();
    void delimiterNormalize_data();
    void delimiterNormalize();
    void delimiterValidity_data();
    void delimiterValidity();
    void delimiterOptionKeys();

    void extensionDataValidity_data();
    void extensionDataValidity();

    void everyEncodingHasCodec_data();
    void everyEncodingHasCodec();
    void codecForEncodingIsCachedAndRefusesNonEncodings();
    void decodeBytes_data();
    void decodeBytes();
    void decodeBytesUsesPassedCodec();
    void decodeBytesWithStateCountsInvalid_data();
    void decodeBytesWithStateCountsInvalid();
    void decodeBytesWithStateResetsState();
};

// Counts from UTF8 to AUTO by number, so a new encoding between them joins the round trips
// unasked. NO_ENCODING has to stay outside that range, because its enum name is empty and would
// fail the first check of encodingEnumNameRoundTrip().
static QList<EncodingType> allEncodings()
{
    QList<EncodingType> list;
    for (int v = UTF8; v <= AUTO; ++v)
        list << EncodingType(v);
    return list;
}

// Enum names map one to one, so both directions must give back what went in, including for the
// BOM-named members that share a display name.
void TestFileParams::encodingEnumNameRoundTrip()
{
    for (EncodingType type : allEncodings()) {
        const QString name = encodingTypeToEnumName(type);
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(type)));
        QCOMPARE(stringToEncodingType(name), type);
        QCOMPARE(encodingTypeToEnumName(stringToEncodingType(name)), name);
    }
}

// Text to text holds for all types, while type to type does not: UTF16FEFF shows as "UTF-16",
// which parses to UTF16, which again shows as "UTF-16".
void TestFileParams::encodingDisplayNameRoundTrip()
{
    for (EncodingType type : allEncodings()) {
        const QString name = encodingTypeToString(type);
        const EncodingType parsed = stringToEncodingType(name);
        QCOMPARE(encodingTypeToString(parsed), name);
        // The BOM-named members share the plain display name and parse to the plain member.
        if (type == UTF16FEFF || type == UTF16FFFE)
            QCOMPARE(parsed, UTF16);
        else if (type == UTF32FEFF || type == UTF32FFFE)
            QCOMPARE(parsed, UTF32);
        else
            QCOMPARE(parsed, type);
        // Settings store the untranslated form; with no catalogue loaded both are equal.
        QCOMPARE(stringToEncodingType(encodingTypeToString(type, true)), parsed);
    }
}

void TestFileParams::encodingParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<EncodingType>("expected");
    // This row and the next two differ in case and separator alone, so the parser has to ignore
    // both.
    QTest::newRow("utf-16 le with space") << "utf-16 le" << UTF16LE;
    QTest::newRow("UTF_16LE underscore") << "UTF_16LE" << UTF16LE;
    QTest::newRow("Utf16LE mixed case") << "Utf16LE" << UTF16LE;
    QTest::newRow("UTF-16 is plain, not BOM-named") << "UTF-16" << UTF16;
    QTest::newRow("UTF-32 is plain") << "UTF-32" << UTF32;
    QTest::newRow("utf16 fffe") << "utf16 fffe" << UTF16FFFE;
    QTest::newRow("UTF-32BE") << "UTF-32BE" << UTF32BE;
    QTest::newRow("iso-8859-1") << "iso-8859-1" << ISO8859_1;
    // "8859-1" is also the start of "8859-10" and "8859-16", so accepting the shorter number first
    // would return ISO8859_1 for all three.
    QTest::newRow("ISO 8859-10 not 1") << "ISO 8859-10" << ISO8859_10;
    QTest::newRow("ISO 8859-16") << "ISO 8859-16" << ISO8859_16;
    // A charset name is found inside longer text, as in a header value.
    QTest::newRow("iso8859-15 in text") << "charset=iso8859-15" << ISO8859_15;
    QTest::newRow("Auto") << "Auto" << AUTO;
    QTest::newRow("(AUTO)") << "(AUTO)" << AUTO;
    QTest::newRow("padded (auto)") << "  (auto) " << AUTO;
    // Unlike charset names, auto has to be the whole text once blanks and parentheses are allowed
    // for; a word that merely starts with it does not count.
    QTest::newRow("automatic is no encoding") << "automatic" << NO_ENCODING;
    QTest::newRow("latin1") << "latin1" << NO_ENCODING;
    QTest::newRow("ascii") << "ascii" << NO_ENCODING;
    QTest::newRow("empty") << "" << NO_ENCODING;
    QTest::newRow("blank") << "   " << NO_ENCODING;
    QTest::newRow("windows-1258") << "windows-1258" << WINDOWS_1258;
    QTest::newRow("Windows-949") << "Windows-949" << WINDOWS_949;
    // CP949 is what encodingTypeToCodecName() returns for WINDOWS_949, but codec names are output
    // here and the parser does not take them all back.
    QTest::newRow("CP949 codec name is not a word") << "CP949" << NO_ENCODING;
    QTest::newRow("euc-kr") << "euc-kr" << EUC_KR;
    QTest::newRow("EUC_JP") << "EUC_JP" << EUC_JP;
    QTest::newRow("ISO-2022-JP") << "ISO-2022-JP" << ISO_2022_JP;
    QTest::newRow("Shift_JIS") << "Shift_JIS" << SHIFT_JIS;
    // The text also contains "big5", so the longer name has to be tried first.
    QTest::newRow("Big5-HKSCS before Big5") << "big5-hkscs" << BIG5_HKSCS;
    QTest::newRow("Big5") << "BIG5" << BIG5;
    QTest::newRow("GB 18030") << "GB 18030" << GB18030;
    QTest::newRow("KOI8-U") << "koi8-u" << KOI8_U;
    QTest::newRow("KOI8-R") << "KOI8-R" << KOI8_R;
    QTest::newRow("display name case folded") << "iso 8859-5 (latin/cyrillic)" << ISO8859_5;
}

void TestFileParams::encodingParser()
{
    QFETCH(QString, text);
    QFETCH(EncodingType, expected);
    QCOMPARE(stringToEncodingType(text), expected);
    // The validity check must agree with the parser on every row; AUTO counts as valid text
    // although it names no charset.
    QCOMPARE(isValidEncodingText(text), expected != NO_ENCODING);
}

void TestFileParams::encodingCodecNames_data()
{
    QTest::addColumn<EncodingType>("type");
    QTest::addColumn<QString>("codecName");
    QTest::newRow("UTF8") << UTF8 << "UTF-8";
    QTest::newRow("AUTO decodes as UTF-8") << AUTO << "UTF-8";
    // FE FF is the byte order mark as big-endian data stores it, and FF FE the same mark in
    // little-endian data; the member names give the bytes in file order.
    QTest::newRow("UTF16FEFF is big-endian") << UTF16FEFF << "UTF-16BE";
    QTest::newRow("UTF16FFFE is little-endian") << UTF16FFFE << "UTF-16LE";
    QTest::newRow("UTF32FEFF") << UTF32FEFF << "UTF-32BE";
    QTest::newRow("UTF32FFFE") << UTF32FFFE << "UTF-32LE";
    QTest::newRow("WINDOWS_949") << WINDOWS_949 << "CP949";
    QTest::newRow("EUC_KR keeps underscore") << EUC_KR << "EUC_KR";
    QTest::newRow("ISO_2022_JP") << ISO_2022_JP << "ISO 2022-JP";
    QTest::newRow("GB18030") << GB18030 << "GB 18030";
    QTest::newRow("ISO8859_16") << ISO8859_16 << "ISO 8859-16";
    // The name lookup has no failure result and falls back to UTF-8. Code that must refuse a
    // non-encoding has to use codecForEncoding(), which returns null for the same input.
    QTest::newRow("no encoding") << NO_ENCODING << "UTF-8";
    QTest::newRow("negative") << EncodingType(-1) << "UTF-8";
}

void TestFileParams::encodingCodecNames()
{
    QFETCH(EncodingType, type);
    QFETCH(QString, codecName);
    QCOMPARE(encodingTypeToCodecName(type), codecName);
}

void TestFileParams::encodingOfferedList()
{
    const QList<EncodingType> &offered = offeredEncodingTypes();
    QCOMPARE(offered.size(), 40);
    // Compares addresses, not contents: both calls must return the same list object, so a caller
    // can hold the reference without a copy.
    QCOMPARE(&offered, &offeredEncodingTypes());
    // Together the two slices pin the first eight and last eight of the 40 entries, at indexes 0
    // to 7 and 32 to 39.
    QCOMPARE(offered.mid(0, 8),
             (QList<EncodingType> { UTF8, UTF16, UTF16BE, UTF16LE, UTF32, UTF32LE, UTF32BE,
                                    ISO8859_1 }));
    QCOMPARE(offered.mid(32),
             (QList<EncodingType> { EUC_JP, ISO_2022_JP, SHIFT_JIS, BIG5, BIG5_HKSCS, GB18030,
                                    KOI8_U, KOI8_R }));
    // The BOM-named members would show up as second "UTF-16" and "UTF-32" entries. AUTO is left
    // out because the name functions add it on request.
    for (EncodingType hidden : { UTF16FEFF, UTF16FFFE, UTF32FEFF, UTF32FFFE, AUTO })
        QVERIFY(!offered.contains(hidden));

    const QStringList names = translatedEncodingNames(false);
    QCOMPARE(names.size(), 40);
    QCOMPARE(names.at(1), QStringLiteral("UTF-16"));
    // Names follow the order of the offered types: index 32 is EUC_JP, so index 35 is BIG5. A list
    // row can therefore be turned back into its type by index.
    QCOMPARE(names.at(35), QStringLiteral("Big5 (Chinese)"));
    // Starts with one entry to prove that the function appends and does not replace: 1 + "(auto)"
    // + 40 names = 42.
    QStringList withAuto { QStringLiteral("first") };
    appendTranslatedEncodingNames(withAuto, true);
    QCOMPARE(withAuto.size(), 42);
    QCOMPARE(withAuto.at(1), QStringLiteral("(auto)"));
    QCOMPARE(withAuto.mid(2), names);
}

void TestFileParams::encodingOutOfRange()
{
    // Covers the named non-encoding, a value below the range and one above it; each must give
    // empty text and not read past a table.
    for (EncodingType type : { NO_ENCODING, EncodingType(-1), EncodingType(99) }) {
        QCOMPARE(encodingTypeToString(type), QString());
        QCOMPARE(encodingTypeToEnumName(type), QString());
    }
    QCOMPARE(encodingTypeToString(AUTO), QStringLiteral("(auto)"));
}

// unitSize is the number of bytes in a code unit. In byteOrder, 0 is little-endian, 1 is
// big-endian and 2 means that the type fixes no order.
void TestFileParams::encodingCodeUnitsAndByteOrder_data()
{
    QTest::addColumn<EncodingType>("type");
    QTest::addColumn<int>("unitSize");
    QTest::addColumn<int>("byteOrder");
    QTest::addColumn<bool>("unicode");
    QTest::newRow("UTF8") << UTF8 << 1 << 2 << true;
    // Plain UTF-16 leaves the order open, hence 2, while the BE, LE and BOM-named members fix it.
    QTest::newRow("UTF16") << UTF16 << 2 << 2 << true;
    QTest::newRow("UTF16BE") << UTF16BE << 2 << 1 << true;
    QTest::newRow("UTF16LE") << UTF16LE << 2 << 0 << true;
    QTest::newRow("UTF16FEFF") << UTF16FEFF << 2 << 1 << true;
    QTest::newRow("UTF16FFFE") << UTF16FFFE << 2 << 0 << true;
    QTest::newRow("UTF32") << UTF32 << 4 << 2 << true;
    QTest::newRow("UTF32LE") << UTF32LE << 4 << 0 << true;
    QTest::newRow("UTF32BE") << UTF32BE << 4 << 1 << true;
    QTest::newRow("UTF32FEFF") << UTF32FEFF << 4 << 1 << true;
    QTest::newRow("UTF32FFFE") << UTF32FFFE << 4 << 0 << true;
    QTest::newRow("ISO8859_1") << ISO8859_1 << 1 << 2 << false;
    // A code unit is not a character: Shift-JIS uses two bytes for many characters but is still
    // read byte by byte.
    QTest::newRow("SHIFT_JIS") << SHIFT_JIS << 1 << 2 << false;
    QTest::newRow("AUTO is not Unicode") << AUTO << 1 << 2 << false;
    QTest::newRow("negative") << EncodingType(-1) << 1 << 2 << false;
}

void TestFileParams::encodingCodeUnitsAndByteOrder()
{
    QFETCH(EncodingType, type);
    QFETCH(int, unitSize);
    QFETCH(int, byteOrder);
    QFETCH(bool, unicode);
    QCOMPARE(encodingCodeUnitSize(type), unitSize);
    QCOMPARE(encodingByteOrder(type), byteOrder);
    QCOMPARE(isUnicodeEncoding(type), unicode);
    // True for UTF8 alone. AUTO is decoded as UTF-8 but answers false here, so this test cannot
    // stand in for "decodes as UTF-8".
    QCOMPARE(isUtf8Encoding(type), type == UTF8);
}

// MAC and LINUX share their texts with UNIX, so parsing cannot bring them back: MAC gives
// "Mac/Linux (LF)", which parses to UNIX.
void TestFileParams::lineEndingRoundTrip()
{
    for (int v = WINDOWS; v <= RECORD_SEPARATOR; ++v) {
        const auto type = LineEndingType(v);
        const LineEndingType expected
            = (type == MAC || type == LINUX) ? UNIX : type; // shown like Unix, never returned
        QCOMPARE(stringToLineEndingType(lineEndingTypeToDisplayString(type)), expected);
        QCOMPARE(stringToLineEndingType(lineEndingTypeToName(type)), expected);
        QCOMPARE(lineEndingTypeToDisplayString(expected), lineEndingTypeToDisplayString(type));
    }
}

void TestFileParams::lineEndingParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LineEndingType>("expected");
    QTest::newRow("CRLF") << "CRLF" << WINDOWS;
    QTest::newRow("CR LF spaced") << "cr lf" << WINDOWS;
    QTest::newRow("LF") << "LF" << UNIX;
    QTest::newRow("Mac/Linux (LF) never 2 or 3") << "Mac/Linux (LF)" << UNIX;
    QTest::newRow("mac") << "mac" << UNIX;
    QTest::newRow("linux") << "LINUX" << UNIX;
    QTest::newRow("record sep") << "record sep" << RECORD_SEPARATOR;
    QTest::newRow("Windows (CRLF)") << "Windows (CRLF)" << WINDOWS;
    QTest::newRow("Record Separator") << "Record Separator" << RECORD_SEPARATOR;
    QTest::newRow("empty") << "" << NO_LINE_ENDING;
    QTest::newRow("blank") << "   " << NO_LINE_ENDING;
    // Although "cr lf" with a space is accepted, a CR without its LF is not taken as a partial
    // match.
    QTest::newRow("CR alone names nothing") << "CR" << NO_LINE_ENDING;
}

void TestFileParams::lineEndingParser()
{
    QFETCH(QString, text);
    QFETCH(LineEndingType, expected);
    QCOMPARE(stringToLineEndingType(text), expected);
    QCOMPARE(isValidLineEndingText(text), expected != NO_LINE_ENDING);
}

void TestFileParams::lineEndingNames()
{
    // With true the function returns the short form. It cannot be reversed for this type, since
    // "LF" parses to UNIX, which is why the round trip uses the long name.
    QCOMPARE(lineEndingTypeToName(RECORD_SEPARATOR, true), QStringLiteral("LF"));
    QCOMPARE(lineEndingTypeToName(RECORD_SEPARATOR), QStringLiteral("Record Separator"));
    QCOMPARE(lineEndingTypeToName(WINDOWS, true), QStringLiteral("CRLF"));
    QCOMPARE(lineEndingTypeToName(MAC), QStringLiteral("Unix"));
    QCOMPARE(lineEndingTypeToName(NO_LINE_ENDING), QString());
    QCOMPARE(lineEndingTypeToDisplayString(NO_LINE_ENDING), QString());
    QCOMPARE(lineEndingTypeToDisplayString(LineEndingType(-1)), QString());
    QCOMPARE(offeredLineEndingTypes(), (QList<LineEndingType> { WINDOWS, UNIX, RECORD_SEPARATOR }));
    // The platform entry comes first and shifts the rest by one: index 1 here is index 0 of
    // offeredLineEndingTypes().
    QCOMPARE(
        lineEndingDisplayNames(true),
        (QStringList { "(platform)", "Windows (CR LF)", "Mac/Linux (LF)", "Record Separator" }));
    QCOMPARE(lineEndingDisplayNames(false).size(), 3);
}

void TestFileParams::parsingStandardRoundTrip()
{
    QCOMPARE(offeredParsingStandards(),
             (QList<ParsingStandard> { RFC_4180, DELIMITER, ALL_QUOTES, SPARSE_QUOTES,
                                       ASCII_SEPARATED }));
    for (ParsingStandard standard : offeredParsingStandards()) {
        const QString name = parsingStandardToString(standard);
        QCOMPARE(stringToParsingStandard(name), standard);
        QCOMPARE(parsingStandardToString(stringToParsingStandard(name)), name);
    }
    // The names stand in the same order as offeredParsingStandards(), so one index serves both
    // lists.
    QCOMPARE(parsingStandardNames(),
             (QStringList { "RFC 4180", "Delimiter Only", "All Quotes", "Sparse Quotes",
                            "ASCII Separated Values" }));
    // Unlike encodings and line endings, which give an empty string, an unknown standard gives
    // visible text; testing for an empty name would miss it.
    QCOMPARE(parsingStandardToString(NO_STANDARD), QStringLiteral("Invalid standard"));
    QCOMPARE(parsingStandardToString(ParsingStandard(-3)), QStringLiteral("Invalid standard"));
}

void TestFileParams::parsingStandardParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ParsingStandard>("expected");
    QTest::newRow("rfc-4180") << "rfc-4180" << RFC_4180;
    QTest::newRow("delimiter only") << "delimiter only" << DELIMITER;
    QTest::newRow("all quotes") << "ALL QUOTES" << ALL_QUOTES;
    QTest::newRow("sparse-quotes") << "sparse-quotes" << SPARSE_QUOTES;
    QTest::newRow("ASCII separated values") << "ASCII separated values" << ASCII_SEPARATED;
    // The word occurs in both "All Quotes" and "Sparse Quotes", so by itself it selects neither.
    QTest::newRow("quotes alone") << "quotes" << NO_STANDARD;
    QTest::newRow("empty") << "" << NO_STANDARD;
}

void TestFileParams::parsingStandardParser()
{
    QFETCH(QString, text);
    QFETCH(ParsingStandard, expected);
    QCOMPARE(stringToParsingStandard(text), expected);
    QCOMPARE(isValidParsingStandardText(text), expected != NO_STANDARD);
}

void TestFileParams::fileHandlingModeRoundTrip()
{
    for (int v = EDIT; v <= READ_ONLY; ++v) {
        const auto mode = FileHandlingModeType(v);
        const QString name = fileHandlingModeTypeToString(mode);
        // The fallback differs from every mode, so a match cannot come from it.
        const auto other = FileHandlingModeType((v + 1) % 4);
        QCOMPARE(stringToFileHandlingModeType(name, other), mode);
    }
    // Four is the first number past the modes that the loop above walks through, and it gets a
    // text instead of an empty string.
    QCOMPARE(fileHandlingModeTypeToString(FileHandlingModeType(4)), QStringLiteral("Invalid"));
    QCOMPARE(fileHandlingModeTypeToString(READ_ONLY), QStringLiteral("Read-Only Mode"));
}

void TestFileParams::fileHandlingModeParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<FileHandlingModeType>("fallback");
    QTest::addColumn<FileHandlingModeType>("expected");
    // "Stream Edit" contains "Edit", so the stream test has to come first. The fallback differs
    // from the expected mode wherever a match is meant, so a parser that recognised nothing would
    // fail those rows.
    QTest::newRow("Stream Edit is stream") << "Stream Edit" << EDIT << STREAM_EDIT;
    QTest::newRow("Edit Mode") << "Edit Mode" << PREVIEW << EDIT;
    QTest::newRow("preview") << " PREVIEW " << EDIT << PREVIEW;
    QTest::newRow("read-only") << "read-only" << EDIT << READ_ONLY;
    // The hyphen is required here, although the encoding and standard parsers let separators vary.
    QTest::newRow("read only without hyphen falls back") << "read only" << PREVIEW << PREVIEW;
    QTest::newRow("empty falls back") << "" << STREAM_EDIT << STREAM_EDIT;
}

void TestFileParams::fileHandlingModeParser()
{
    QFETCH(QString, text);
    QFETCH(FileHandlingModeType, fallback);
    QFETCH(FileHandlingModeType, expected);
    QCOMPARE(stringToFileHandlingModeType(text, fallback), expected);
}

// The first flag selects the stored key, such as "no_write", and false selects the sentence shown
// to users; both must parse back. The fallback is the next policy modulo 3, so a failed parse
// cannot look like a match.
void TestFileParams::bomPolicyRoundTrip()
{
    for (int v = BOM_PRESERVE; v <= BOM_NO_WRITE; ++v) {
        const auto policy = BomPolicyType(v);
        const auto other = BomPolicyType((v + 1) % 3);
        QCOMPARE(stringToBomPolicyType(bomPolicyTypeToString(policy, true), other), policy);
        QCOMPARE(stringToBomPolicyType(bomPolicyTypeToString(policy, false), other), policy);
    }
    QCOMPARE(bomPolicyTypeToString(BOM_PRESERVE, true), QStringLiteral("preserve"));
    QCOMPARE(bomPolicyTypeToString(BOM_NO_WRITE, true, true), QStringLiteral("no_write"));
    QCOMPARE(bomPolicyTypeToString(BOM_WRITE, false), QStringLiteral("Always write BOM"));
    // A number outside the enum is treated as preserve in both forms, so an unknown value never
    // asks for a BOM to be added or dropped.
    QCOMPARE(bomPolicyTypeToString(BomPolicyType(7), true), QStringLiteral("preserve"));
    QCOMPARE(bomPolicyTypeToString(BomPolicyType(7), false),
             QStringLiteral("Preserve existing BOM state"));
    QCOMPARE(stringToBomPolicyType(QStringLiteral("Preserve existing BOM state"), BOM_WRITE),
             BOM_PRESERVE);
}

void TestFileParams::bomPolicyParser_data()
{
    QTest::addColumn<QString>("text");
    // Held as int because the enum has no member for "whatever the caller passed in".
    QTest::addColumn<int>("expected"); // -1: the fallback
    QTest::newRow("Preserve BOM State case folded") << " Preserve BOM State" << int(BOM_PRESERVE);
    QTest::newRow("always include bom") << "Always include BOM" << int(BOM_WRITE);
    QTest::newRow("always write") << "always write" << int(BOM_WRITE);
    QTest::newRow("never write") << "never write" << int(BOM_NO_WRITE);
    QTest::newRow("never include bom") << "NEVER INCLUDE BOM" << int(BOM_NO_WRITE);
    QTest::newRow("never alone") << "never" << -1;
    // The text lacks the word always or never and so names no policy. stringToWriteBom() does
    // accept it, because there the question is a plain yes or no.
    QTest::newRow("write bom is no policy word") << "write bom" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestFileParams::bomPolicyParser()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    // None of the three policies has this value, so getting it back proves that the text was not
    // recognised.
    const auto fallback = BomPolicyType(9);
    QCOMPARE(int(stringToBomPolicyType(text, fallback)), expected == -1 ? int(fallback) : expected);
}

// This is the yes-or-no view of the policy. BOM_PRESERVE is left out of the loop because it is
// written as "no_write" and would come back as BOM_NO_WRITE.
void TestFileParams::writeBomRoundTrip()
{
    for (BomPolicyType policy : { BOM_WRITE, BOM_NO_WRITE }) {
        const auto other = BomPolicyType(7);
        QCOMPARE(stringToWriteBom(writeBomToString(policy, true), other), policy);
        QCOMPARE(stringToWriteBom(writeBomToString(policy, false), other), policy);
    }
    QCOMPARE(writeBomToString(BOM_PRESERVE, true), QStringLiteral("no_write"));
    QCOMPARE(writeBomToString(BOM_PRESERVE, false), QStringLiteral("Do not write BOM"));
    QCOMPARE(writeBomToString(BOM_WRITE, false), QStringLiteral("Write BOM"));
}

void TestFileParams::writeBomParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // -1: the fallback
    QTest::newRow("never write") << "never write" << int(BOM_NO_WRITE);
    // The text contains "write BOM" in full, so the negative forms have to be recognised before
    // the positive ones.
    QTest::newRow("don't write bom") << "Don't write BOM" << int(BOM_NO_WRITE);
    QTest::newRow("exclude bom") << "exclude bom" << int(BOM_NO_WRITE);
    QTest::newRow("include bom") << " include bom " << int(BOM_WRITE);
    QTest::newRow("write bom") << "Write BOM" << int(BOM_WRITE);
    // writeBomToString() turns BOM_PRESERVE into "no_write", but the parser does not do the same
    // with the word: it returns the fallback.
    QTest::newRow("preserve is no write-BOM word") << "preserve" << -1;
    QTest::newRow("never alone") << "never" << -1;
}

void TestFileParams::writeBomParser()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const auto fallback = BomPolicyType(9);
    QCOMPARE(int(stringToWriteBom(text, fallback)), expected == -1 ? int(fallback) : expected);
}

void TestFileParams::delimiterParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    // Blanks around the text are normally trimmed, but a single space or tab is itself a delimiter
    // and has to be recognised before trimming. Two spaces are trimmed to nothing, which means no
    // delimiter.
    QTest::newRow("lone space stays") << " "
                                      << " ";
    QTest::newRow("two spaces trim to none") << "  "
                                             << "";
    QTest::newRow("lone tab stays") << "\t"
                                    << "\t";
    QTest::newRow("TAB") << "TAB"
                         << "\t";
    // The C++ literal is a backslash and a T. Escapes and words are read without regard to case.
    QTest::newRow("backslash capital T") << "\\T"
                                         << "\t";
    QTest::newRow("backslash s") << "\\s"
                                 << " ";
    QTest::newRow("space word padded") << "  Space "
                                       << " ";
    QTest::newRow("semi-colon") << "semi-colon"
                                << ";";
    QTest::newRow("semi colon") << "Semi Colon"
                                << ";";
    QTest::newRow("semi") << "semi"
                          << ";";
    QTest::newRow("backslash semicolon") << "\\;"
                                         << ";";
    QTest::newRow("unit separator") << "Unit Separator" << QString(QChar(0x1F));
    // "None" is a successful parse whose result is an empty string, so emptiness does not signal
    // an error.
    QTest::newRow("none") << "none"
                          << "";
    QTest::newRow("(none)") << "(NONE)"
                            << "";
    QTest::newRow("comma") << ","
                           << ",";
    // Text that matches no known word is trimmed and used as it stands, with its case kept, and
    // may be several characters long.
    QTest::newRow("long delimiter keeps case") << " ::Ab "
                                               << "::Ab";
}

void TestFileParams::delimiterParse()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    // The old content shows that the parser really writes the result, above all in the rows that
    // expect an empty string.
    QString out = QStringLiteral("old");
    QVERIFY(parseDelimiterText(text, out));
    QCOMPARE(out, delimiter);
    QCOMPARE(delimiterFromText(text), delimiter);
}

// For "(auto)" the parser reports success but leaves the output alone, so the caller's earlier
// delimiter survives. delimiterFromText() has no earlier value and returns an empty string, the
// same as for "none"; use parseDelimiterText() where the two must be told apart.
void TestFileParams::delimiterAutoKeepsOutput()
{
    QString out = QStringLiteral(";");
    QVERIFY(parseDelimiterText(QStringLiteral(" (Auto) "), out));
    QCOMPARE(out, QStringLiteral(";"));
    QCOMPARE(delimiterFromText(QStringLiteral("(auto)")), QString());
}

void TestFileParams::delimiterDisplayAndFileText_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("fileText");
    QTest::newRow("none") << ""
                          << "(none)"
                          << "";
    // Space and tab become escapes in stored text and words on display, as the bare characters
    // would be hard to see in either place.
    QTest::newRow("space") << " "
                           << "space"
                           << "\\s";
    QTest::newRow("tab") << "\t"
                         << "tab"
                         << "\\t";
    // The display form is a word, but the stored form is the raw character 0x1F, with no escape.
    QTest::newRow("unit separator")
        << QString(QChar(0x1F)) << "Unit Separator" << QString(QChar(0x1F));
    // Passes through both functions unchanged, yet parsing it gives an empty delimiter. It
    // therefore does not survive a round trip and does not appear in the round-trip rows.
    QTest::newRow("two spaces untouched") << "  "
                                          << "  "
                                          << "  ";
    QTest::newRow("comma") << ","
                           << ","
                           << ",";
}

void TestFileParams::delimiterDisplayAndFileText()
{
    QFETCH(QString, delimiter);
    QFETCH(QString, display);
    QFETCH(QString, fileText);
    QCOMPARE(delimiterToDisplayString(delimiter), display);
    QString out;
    // The overload with an output argument must succeed and agree with the returning one,
    // including for the empty delimiter.
    QVERIFY(delimiterToDisplayString(delimiter, out));
    QCOMPARE(out, display);
    QCOMPARE(delimiterToFileText(delimiter), fileText);
}

void TestFileParams::delimiterFileTextRoundTrip_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::newRow("comma") << ",";
    QTest::newRow("tab") << "\t";
    QTest::newRow("space") << " ";
    QTest::newRow("semicolon") << ";";
    QTest::newRow("pipe") << "|";
    QTest::newRow("unit separator") << QString(QChar(0x1F));
    QTest::newRow("none") << "";
    QTest::newRow("long") << "||";
}

void TestFileParams::delimiterFileTextRoundTrip()
{
    // What the extension file stores, and what a user sees and retypes, read back unchanged.
    QFETCH(QString, delimiter);
    // A tab goes out as backslash-t in the first line and as "tab" in the second, and both read
    // back as the tab character.
    QCOMPARE(delimiterFromText(delimiterToFileText(delimiter)), delimiter);
    QCOMPARE(delimiterFromText(delimiterToDisplayString(delimiter)), delimiter);
}

// This function starts from an option key, while delimiterToDisplayString() starts from the real
// delimiter characters. It looks the key up and returns the label, or returns the text untouched
// if there is no such key.
void TestFileParams::delimiterDisplayName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("none word gets the label") << "none"
                                              << "(none)";
    QTest::newRow("(none)") << "(none)"
                            << "(none)";
    QTest::newRow("(auto)") << "(auto)"
                            << "(auto)";
    QTest::newRow("comma") << ","
                           << "Comma (,)";
    QTest::newRow("padded pipe") << " | "
                                 << "Pipe (|)";
    QTest::newRow("tab key") << "tab"
                             << "Tab";
    // Keys are case-sensitive, so "Tab" is not found; the unchanged input just happens to equal
    // the label.
    QTest::newRow("Tab is no key, comes back") << "Tab"
                                               << "Tab";
    QTest::newRow("space key") << "space"
                               << "Space";
    // Trimming applies to the lookup alone: " | " finds the pipe, but unmatched text returns with
    // its blanks.
    QTest::newRow("unknown comes back untrimmed") << " :: "
                                                  << " :: ";
}

void TestFileParams::delimiterDisplayName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(delimiterToDisplayName(text), name);
}

// Brings typed words, escapes, raw characters and list labels to one option key. The labels matter
// because a user can pick "Comma (,)" from a list and the result must be ",".
void TestFileParams::delimiterNormalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("Space") << "Space"
                           << "space";
    // Same exception as in parsing: one space becomes the word "space", while the three spaces
    // further down are trimmed to an empty string.
    QTest::newRow("lone space") << " "
                                << "space";
    QTest::newRow("backslash s") << "\\S"
                                 << "space";
    QTest::newRow("tab character") << "\t"
                                   << "tab";
    QTest::newRow("TAB") << "TAB"
                         << "tab";
    QTest::newRow("unit separator char") << QString(QChar(0x1F)) << "Unit Separator";
    QTest::newRow("unit separator word") << "UNIT SEPARATOR"
                                         << "Unit Separator";
    QTest::newRow("NONE") << "NONE"
                          << "(none)";
    QTest::newRow("(Auto)") << "(Auto)"
                            << "(auto)";
    QTest::newRow("Comma label") << "Comma (,)"
                                 << ",";
    QTest::newRow("Pipe label") << "Pipe (|)"
                                << "|";
    QTest::newRow("Semicolon label") << "Semicolon (;)"
                                     << ";";
    // Spelled-out semicolon words are the parser's business: parseDelimiterText() reads "semi" as
    // ";", but normalizing leaves this word alone.
    QTest::newRow("semicolon word unchanged") << "semicolon"
                                              << "semicolon";
    QTest::newRow("blank") << "   "
                           << "";
    QTest::newRow("other kept") << " ~ "
                                << "~";
}

void TestFileParams::delimiterNormalize()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(normalizeDelimiterText(text), key);
}

void TestFileParams::delimiterValidity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("lone space") << " " << true;
    QTest::newRow("two spaces") << "  " << false;
    QTest::newRow("empty") << "" << false;
    // Both characters are blanks, so the pair is trimmed to nothing, although each of them alone
    // would be a delimiter.
    QTest::newRow("tab and space") << "\t " << false;
    // Having no delimiter must be stated: the keyword is valid, while an empty field, which parses
    // to the same empty delimiter, is not.
    QTest::newRow("(none) keyword") << "(none)" << true;
    QTest::newRow("comma") << "," << true;
    QTest::newRow("long") << "abc" << true;
}

void TestFileParams::delimiterValidity()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidDelimiterText(text), valid);
}

void TestFileParams::delimiterOptionKeys()
{
    const QStringList keys { ",", "tab", ";", "|", "space", "Unit Separator", "(none)" };
    // The qualifier is needed because inside this class the slot of the same name hides the
    // function that the using-directive brings in. The decodeBytes() calls carry it for the same
    // reason.
    QCOMPARE(Utilities::delimiterOptionKeys(false), keys);
    QCOMPARE(Utilities::delimiterOptionKeys(true), QStringList { "(auto)" } + keys);
    const QList<DelimiterOption> &options = delimiterOptions();
    // As with the encoding list, both calls must return one and the same object.
    QCOMPARE(&options, &delimiterOptions());
    QCOMPARE(options.size(), 7);
    QCOMPARE(QString::fromLatin1(options.at(2).label), QStringLiteral("Semicolon (;)"));
    // Normalizing a key must change nothing, or a stored key would stop matching its option after
    // one more pass.
    for (const DelimiterOption &option : options)
        QCOMPARE(normalizeDelimiterText(option.key), option.key);
}

void TestFileParams::extensionDataValidity_data()
{
    QTest::addColumn<ExtensionData>("data");
    QTest::addColumn<bool>("valid");
    // A valid record that the rows below copy and then change in one field, so a failing row
    // points to that field.
    const ExtensionData good {
        QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(";"), WINDOWS, UTF8, RFC_4180
    };
    QTest::newRow("good") << good << true;
    ExtensionData d = good;
    d.extension.clear();
    QTest::newRow("no extension") << d << false;
    // Restores the good record before the next change; without it the cleared extension would make
    // the following rows invalid too.
    d = good;
    d.delimiter = QStringLiteral("  ");
    QTest::newRow("blank delimiter") << d << false;
    d = good;
    d.saveDelimiter.clear();
    QTest::newRow("empty save delimiter") << d << false;
    d = good;
    // A single space is a delimiter, while the two spaces above are not, in line with
    // isValidDelimiterText().
    d.delimiter = QStringLiteral(" ");
    QTest::newRow("space delimiter") << d << true;
    d = good;
    d.lineEnding = NO_LINE_ENDING;
    QTest::newRow("no line ending") << d << false;
    d = good;
    d.encoding = NO_ENCODING;
    QTest::newRow("no encoding") << d << false;
    d = good;
    // AUTO is acceptable in a stored record, as it asks for detection or the UTF-8 default;
    // NO_ENCODING in the row above is not.
    d.encoding = AUTO;
    QTest::newRow("auto encoding") << d << true;
    d = good;
    d.parsingStandard = NO_STANDARD;
    QTest::newRow("no standard") << d << false;
    d = good;
    // A number outside the enum has to be refused as well, so comparing with NO_ENCODING alone
    // would not be enough.
    d.encoding = EncodingType(77);
    QTest::newRow("encoding out of range") << d << false;
    d = good;
    d.lineEnding = LineEndingType(-1);
    QTest::newRow("line ending negative") << d << false;
    d = good;
    d.parsingStandard = ParsingStandard(12);
    QTest::newRow("standard out of range") << d << false;
}

void TestFileParams::extensionDataValidity()
{
    QFETCH(ExtensionData, data);
    QFETCH(bool, valid);
    QCOMPARE(data.isValid(), valid);
}

void TestFileParams::everyEncodingHasCodec_data()
{
    QTest::addColumn<EncodingType>("type");
    // Ends at KOI8_R, so AUTO is not among the rows; the caching test below checks its codec.
    for (int v = UTF8; v <= KOI8_R; ++v)
        QTest::newRow(qPrintable(encodingTypeToEnumName(EncodingType(v)))) << EncodingType(v);
}

void TestFileParams::everyEncodingHasCodec()
{
    QFETCH(EncodingType, type);
    QTextCodec *codec = codecForEncoding(type);
    QVERIFY2(codec, qPrintable(encodingTypeToCodecName(type)));

    // The codec really is the named one: round-trip a text every one of these charsets holds,
    // and for the fixed-order Unicode members check the byte order of what comes out.
    const QString sample = QStringLiteral("A1,\"z\"");
    // IgnoreHeader keeps the encoder from writing a byte order mark, which would break the size
    // check: six characters must give 6, 12 or 24 bytes for unit sizes 1, 2 and 4.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray encoded = codec->fromUnicode(sample.constData(), sample.size(), &state);
    QCOMPARE(encoded.size(), sample.size() * encodingCodeUnitSize(type));
    // "A" is 0x41 with zero bytes around it. Little-endian puts 0x41 first, big-endian puts it
    // last in the unit, at index 1 for two bytes and 3 for four. Types without a fixed order skip
    // both checks.
    if (encodingByteOrder(type) == 0)
        QCOMPARE(encoded.at(0), 'A');
    else if (encodingByteOrder(type) == 1)
        QCOMPARE(encoded.at(encodingCodeUnitSize(type) - 1), 'A');
    QString decoded;
    QTextCodec::ConverterState decodeState;
    // For plain UTF-16 and UTF-32 the bytes carry no mark, so this passes only if encoder and
    // decoder assume the same order.
    QVERIFY(decodeBytesWithState(type, toByteVector(encoded), decoded, decodeState));
    QCOMPARE(decoded, sample);
    QCOMPARE(decodeState.invalidChars, qsizetype(0));
}

void TestFileParams::codecForEncodingIsCachedAndRefusesNonEncodings()
{
    // Compares pointers, so a second request must return the same codec object.
    QCOMPARE(codecForEncoding(SHIFT_JIS), codecForEncoding(SHIFT_JIS));
    QVERIFY(codecForEncoding(AUTO)); // decodes as UTF-8
    // 106 is the registered MIB number of UTF-8.
    QCOMPARE(codecForEncoding(AUTO)->mibEnum(), 106);
    QCOMPARE(codecForEncoding(NO_ENCODING), nullptr);
    QCOMPARE(codecForEncoding(EncodingType(-1)), nullptr);
    QCOMPARE(codecForEncoding(EncodingType(1000)), nullptr);

    CharVec bytes { 'a' };
    QString out = QStringLiteral("kept");
    QTextCodec::ConverterState state;
    // A refused type returns false and leaves the output as it was, so a caller that ignores the
    // result would keep old text.
    QVERIFY(!decodeBytesWithState(NO_ENCODING, bytes, out, state));
    QCOMPARE(out, QStringLiteral("kept"));
    // No silent UTF-8 for something that is not an encoding.
    QCOMPARE(Utilities::decodeBytes(bytes, NO_ENCODING), QString());
}

void TestFileParams::decodeBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<EncodingType>("type");
    QTest::addColumn<QString>("text");
    const QString eAcute = QString(QChar(0xE9));
    QTest::newRow("empty") << QByteArray() << SHIFT_JIS << QString();
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << UTF8 << (QStringLiteral("caf") + eAcute);
    QTest::newRow("AUTO as UTF-8")
        << QByteArray("caf\xc3\xa9") << AUTO << (QStringLiteral("caf") + eAcute);
    // Latin-1 maps a byte straight to the code point of the same number, so 0x80 becomes U+0080;
    // in the next row Windows-1252 turns the same byte into the euro sign.
    QTest::newRow("Latin-1 one char per byte")
        << QByteArray("caf\xe9\x80") << ISO8859_1 << (QStringLiteral("caf") + eAcute + QChar(0x80));
    // The digit 1 is written as \x31 because a plain 1 after \x80 would be read as part of the hex
    // escape.
    QTest::newRow("Windows-1252 euro")
        << QByteArray("\x80\x31") << WINDOWS_1252 << (QString(QChar(0x20AC)) + QLatin1Char('1'));
    // The second character ends in byte 0x41, which alone would be "A", so the decoder has to
    // consume the bytes in pairs.
    QTest::newRow("Shift-JIS kana")
        << QByteArray("\x82\xa0\x83\x41") << SHIFT_JIS << (QString(QChar(0x3042)) + QChar(0x30A2));
    QTest::newRow("KOI8-R") << QByteArray("\xf0\xd2\xc9") << KOI8_R
                            << QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8");
    // ESC $ B switches to two-byte characters, $" is then one kana, and ESC ( B switches back
    // before the x. The escape sequences leave nothing in the text.
    QTest::newRow("ISO-2022-JP shift sequences") << QByteArray("\x1b$B$\"\x1b(Bx") << ISO_2022_JP
                                                 << (QString(QChar(0x3042)) + QLatin1Char('x'));
    // The length is given because the data contains zero bytes; without it QByteArray would stop
    // at the first one.
    QTest::newRow("UTF-16LE") << QByteArray("a\0b\0", 4) << UTF16LE << QStringLiteral("ab");
    QTest::newRow("UTF-32BE") << QByteArray("\0\0\0a", 4) << UTF32BE << QStringLiteral("a");
}

void TestFileParams::decodeBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(EncodingType, type);
    QFETCH(QString, text);
    QCOMPARE(Utilities::decodeBytes(toByteVector(bytes), type), text);
}

void TestFileParams::decodeBytesUsesPassedCodec()
{
    // One byte is enough to tell the codecs apart: 0xE1 is U+0410 in KOI8-R and U+00E1 in both
    // Windows-1252 and Latin-1.
    const CharVec bytes = toByteVector(QByteArray("\xe1"));
    // A resolved codec wins over the type's own for legacy types ...
    QCOMPARE(Utilities::decodeBytes(bytes, WINDOWS_1252, codecForEncoding(KOI8_R)),
             QString(QChar(0x0410)));
    // ... while UTF-8 and Latin-1 always take their direct paths.
    QCOMPARE(Utilities::decodeBytes(bytes, ISO8859_1, codecForEncoding(KOI8_R)),
             QString(QChar(0xE1)));
    // A zero byte is ordinary data and must not end the copy, or UTF-16 and UTF-32 input would be
    // cut short.
    QCOMPARE(toByteVector(QByteArray("a\0b", 3)), (CharVec { 'a', '\0', 'b' }));
}

void TestFileParams::decodeBytesWithStateCountsInvalid_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<EncodingType>("type");
    QTest::addColumn<bool>("invalid");
    QTest::newRow("UTF-8 valid") << QByteArray("caf\xc3\xa9") << UTF8 << false;
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    QTest::newRow("UTF-8 stray byte") << QByteArray("a\xff"
                                                    "b")
                                      << UTF8 << true;
    QTest::newRow("Shift-JIS valid") << QByteArray("\x82\xa0") << SHIFT_JIS << false;
    QTest::newRow("Shift-JIS bad lead byte") << QByteArray("a\xa0\xff"
                                                           "b")
                                             << SHIFT_JIS << true;
    // ISO 8859-3 leaves 0xA5 unassigned, so even a single-byte charset can meet invalid input.
    QTest::newRow("ISO 8859-3 unassigned byte") << QByteArray("\xa5") << ISO8859_3 << true;
    QTest::newRow("EUC-JP valid") << QByteArray("\xa4\xa2") << EUC_JP << false;
    // The middle unit is DC00, the second half of a surrogate pair with no first half before it.
    QTest::newRow("UTF-16LE lone low surrogate") << QByteArray("a\0\x00\xdc"
                                                               "b\0",
                                                               6)
                                                 << UTF16LE << true;
    // The units are D83D and DE00, which form the single character U+1F600.
    QTest::newRow("UTF-16LE pair") << QByteArray("\x3d\xd8\x00\xde", 4) << UTF16LE << false;
    // A pair cut off by the end of the data is unfinished, not wrong, so it is not counted. A
    // caller that needs whole characters cannot rely on invalidChars alone.
    QTest::newRow("UTF-16LE cut pair at end") << QByteArray("a\0\x3d\xd8", 4) << UTF16LE << false;
}

void TestFileParams::decodeBytesWithStateCountsInvalid()
{
    QFETCH(QByteArray, bytes);
    QFETCH(EncodingType, type);
    QFETCH(bool, invalid);
    QString out;
    QTextCodec::ConverterState state;
    QVERIFY(decodeBytesWithState(type, toByteVector(bytes), out, state));
    // Checks whether anything was invalid but not how many, so the count itself is not pinned down
    // here.
    QCOMPARE(state.invalidChars > 0, invalid);
}

void TestFileParams::decodeBytesWithStateResetsState()
{
    QTextCodec::ConverterState state;
    // The stale count must be gone after the call, so invalidChars describes the latest decode
    // alone; a caller working through several blocks has to add up the counts itself.
    state.invalidChars = 5;
    QString out;
    QVERIFY(decodeBytesWithState(WINDOWS_1252, toByteVector(QByteArray("ok")), out, state));
    QCOMPARE(out, QStringLiteral("ok"));
    QCOMPARE(state.invalidChars, qsizetype(0));
}

QTEST_GUILESS_MAIN(TestFileParams)

#include "tst_fileparams.moc"
