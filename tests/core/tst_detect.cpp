#include "core/gziputils.h"
#include "core/utilities_detection.h"
#include "core/utilities_fileparams.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "support/testfiles.h"

#include <thread>
#include <utility>
#include <vector>

using namespace Utilities;

namespace {

QByteArray encoded(const QString &text, EncodingType type)
{
    QTextCodec *codec = codecForEncoding(type);
    return codec ? codec->fromUnicode(text) : QByteArray();
}

QByteArray utf16le(const QString &text)
{
    QByteArray out;
    for (QChar c : text)
        out += char(c.unicode() & 0xFF), out += char(c.unicode() >> 8);
    return out;
}

QByteArray utf16be(const QString &text)
{
    QByteArray out;
    for (QChar c : text)
        out += char(c.unicode() >> 8), out += char(c.unicode() & 0xFF);
    return out;
}

QByteArray utf32(const QByteArray &ascii, bool littleEndian)
{
    QByteArray out;
    for (char c : ascii)
        out += littleEndian ? QByteArray(1, c) + QByteArray(3, '\0')
                            : QByteArray(3, '\0') + QByteArray(1, c);
    return out;
}

// Windows-1252 text with accented letters, curly quotes and the euro sign, from a fixed seed.
QByteArray windows1252Text(quint32 seed, qsizetype size)
{
    static const char *const words[]
        = { "caf\xe9", "cr\xe8me", "\x93quoted\x94", "\x80 12", "na\xefve",
            // Two literals: an "a" right after the escape would continue it.
            ("fa\xe7"
             "ade"),
            "plain", "r\xe9sum\xe9" };
    QRandomGenerator random(seed);
    QByteArray out;
    while (out.size() < size) {
        out += words[random.bounded(8)];
        out += QByteArray::number(random.bounded(100000));
        out += random.bounded(6) == 0 ? '\n' : ';';
    }
    out.truncate(size);
    return out;
}

bool isContinuation(char b)
{
    return (uchar(b) & 0xC0) == 0x80;
}

int utf8Length(char lead)
{
    const uchar b = uchar(lead);
    return b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
}

// UTF-8 text longer than the sample whose sample boundary falls after bytesBeforeCut bytes of
// a charLength-byte character; empty when no shift of the text gives that.
QByteArray utf8CutAtSample(const QString &unit, int charLength, int bytesBeforeCut)
{
    QByteArray body;
    const QByteArray unitBytes = unit.toUtf8();
    while (body.size() < encodingSampleSize + 4096)
        body += unitBytes;
    for (int shift = 0; shift < 16; ++shift) {
        const QByteArray bytes = QByteArray(shift, 'x') + body;
        qsizetype start = encodingSampleSize;
        while (start > 0 && isContinuation(bytes[start]))
            --start;
        if (utf8Length(bytes[start]) == charLength && encodingSampleSize - start == bytesBeforeCut)
            return bytes;
    }
    return QByteArray();
}

// Points the system's temporary folder at an empty folder for as long as it lives.
class TempFolderRedirect
{
public:
    explicit TempFolderRedirect(const QString &folder)
        : previous(qgetenv("TMPDIR"))
        , hadPrevious(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TempFolderRedirect()
    {
        if (hadPrevious)
            qputenv("TMPDIR", previous);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray previous;
    bool hadPrevious;
};

} // namespace

class TestDetect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, so that the candidate list and the codecs are first built from several threads.
    void concurrentFirstUse();

    void detectEncoding_data();
    void detectEncoding();
    void utf8CutAtSampleEnd_data();
    void utf8CutAtSampleEnd();
    void detectFileEncoding_data();
    void detectFileEncoding();
    void legacySamples_data();
    void legacySamples();
    void wordSamples_data();
    void wordSamples();
    void legacySampleCutInsideCharacter();
    void gzipDetectedFromHead_data();
    void gzipDetectedFromHead();
    void legacyCandidateList();
    void legacyTiesKeepEarlierCandidate();
    void legacyCodecInvalidCountProbe();
    void scoreDecodedText_data();
    void scoreDecodedText();
    void startsWithBytes_data();
    void startsWithBytes();
    void detectDelimiter_data();
    void detectDelimiter();
    void detectDelimiterOfPackedFile_data();
    void detectDelimiterOfPackedFile();
    void detectTextDelimiter_data();
    void detectTextDelimiter();
};

void TestDetect::concurrentFirstUse()
{
    const QByteArray latin = windows1252Text(3, 4000);
    const QByteArray sjis = encoded(QStringLiteral("こんにちは、世界。カタカナ"), SHIFT_JIS);
    QVERIFY(!sjis.isEmpty());
    std::vector<EncodingType> results(16, NO_ENCODING);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back(
            [&, i] { results[i] = Utilities::detectEncoding(i % 2 ? latin : sjis); });
    }
    for (std::thread &t : threads)
        t.join();
    for (size_t i = 0; i < results.size(); ++i)
        QCOMPARE(results[i], i % 2 ? WINDOWS_1252 : SHIFT_JIS);
}

void TestDetect::detectEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<EncodingType>("expected");

    QTest::newRow("empty") << QByteArray() << UTF8;
    QTest::newRow("UTF-8 BOM alone") << QByteArray("\xEF\xBB\xBF") << UTF8;
    QTest::newRow("UTF-16LE BOM alone") << QByteArray("\xFF\xFE") << UTF16LE;
    QTest::newRow("UTF-16BE BOM alone") << QByteArray("\xFE\xFF") << UTF16BE;
    QTest::newRow("UTF-32LE BOM wins over UTF-16LE")
        << QByteArray("\xFF\xFE\x00\x00", 4) + utf32("ab", true) << UTF32LE;
    QTest::newRow("UTF-32BE BOM") << QByteArray("\x00\x00\xFE\xFF", 4) << UTF32BE;
    QTest::newRow("UTF-16LE BOM before UTF-16 text")
        << QByteArray("\xFF\xFE") + utf16le("a;b") << UTF16LE;
    QTest::newRow("pure ASCII") << QByteArray("a,b,c\n1,2,3\n") << UTF8;
    QTest::newRow("ASCII with a lone escape") << QByteArray("a\x1B"
                                                            "b\x1B")
                                              << UTF8;
    QTest::newRow("escape dollar") << QByteArray("abc\x1B$B$3$s\x1B(B") << ISO_2022_JP;
    QTest::newRow("escape parenthesis at the end") << QByteArray("plain\x1B(") << ISO_2022_JP;
    QTest::newRow("UTF-16LE of 15 characters is too short") << utf16le("abcdefghijklmno") << UTF8;
    QTest::newRow("UTF-16LE of 16 characters") << utf16le("abcdefghijklmnop") << UTF16LE;
    QTest::newRow("UTF-16BE of 16 characters") << utf16be("abcdefghijklmnop") << UTF16BE;
    QTest::newRow("UTF-32LE of 8 characters") << utf32("abcdefgh", true) << UTF32LE;
    QTest::newRow("UTF-32LE of 7 characters") << utf32("abcdefg", true) << UTF8;
    QTest::newRow("UTF-32BE of 8 characters") << utf32("abcdefgh", false) << UTF32BE;
    QTest::newRow("UTF-8 accented") << QStringLiteral("café;crème\n").toUtf8() << UTF8;
    QTest::newRow("Latin-1 accents tie and keep Windows-1252")
        << QByteArray("caf\xe9;cr\xe8me;fa\xe7"
                      "ade\n")
        << WINDOWS_1252;
    QTest::newRow("Windows-1252 text") << windows1252Text(31, 2000) << WINDOWS_1252;
    QTest::newRow("Shift-JIS Japanese")
        << encoded(QStringLiteral("名前,こんにちは,カタカナ\n"), SHIFT_JIS) << SHIFT_JIS;
    QTest::newRow("high byte among zero bytes scores below 25")
        << QByteArray("\x81\x00\x00\x00\x00\x00", 6) << UTF8;
}

void TestDetect::detectEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(EncodingType, expected);
    QCOMPARE(Utilities::detectEncoding(bytes), expected);
}

void TestDetect::utf8CutAtSampleEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");

    const QString cyrillic = QStringLiteral("Привет,мир;данные\n");
    const QString cjk = QStringLiteral("東京都,大阪府;数据\n");
    const QString emoji = QStringLiteral("😀😁😂😃,x\n");
    QTest::newRow("Cyrillic cut after the lead byte") << utf8CutAtSample(cyrillic, 2, 1) << true;
    QTest::newRow("CJK cut after one byte") << utf8CutAtSample(cjk, 3, 1) << true;
    QTest::newRow("CJK cut after two bytes") << utf8CutAtSample(cjk, 3, 2) << true;
    QTest::newRow("four-byte character cut after three bytes")
        << utf8CutAtSample(emoji, 4, 3) << true;

    const QByteArray ascii(encodingSampleSize - 1, 'a');
    QTest::newRow("ASCII then a cut two-byte character") << ascii + "\xD0\x90rest" << true;
    QByteArray invalidInside = ascii + "\xD0\x90rest";
    invalidInside[100] = char(0xE9);
    QTest::newRow("invalid byte inside a cut sample") << invalidInside << false;
    QTest::newRow("cut tail that can never complete")
        << QByteArray(encodingSampleSize - 2, 'a') + "\xE0\x80" + "abc" << false;
    QTest::newRow("file ends inside a character at the sample size") << ascii + "\xD0" << false;
}

// The sample boundary falls inside a character most of the time for Cyrillic or CJK text; only
// a file that really ends in half a character, or holds an invalid sequence, is not UTF-8.
void TestDetect::utf8CutAtSampleEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath("cut.csv");
    QVERIFY(writeFile(plain, bytes));
    QCOMPARE(Utilities::detectFileEncoding(plain) == UTF8, utf8);

    const QString packed = dir.filePath("cut.csv.gz");
    QVERIFY(GzipUtils::compressFile(plain, packed));
    QCOMPARE(Utilities::detectFileEncoding(packed) == UTF8, utf8);

    // Without knowing that more follows, the same sample is taken for a legacy code page.
    const QByteArray sample = bytes.first(qMin(bytes.size(), encodingSampleSize));
    QVERIFY(Utilities::detectEncoding(sample, false) != UTF8);
}

void TestDetect::detectFileEncoding_data()
{
    QTest::addColumn<QString>("name");     // empty: the empty path
    QTest::addColumn<QByteArray>("bytes"); // null: the file is not made
    QTest::addColumn<EncodingType>("expected");

    QTest::newRow("empty path") << QString() << QByteArray() << UTF8;
    QTest::newRow("missing file") << "missing.csv" << QByteArray() << UTF8;
    QTest::newRow("empty file") << "empty.csv" << QByteArray("") << UTF8;
    QTest::newRow("UTF-8 BOM only") << "bom.csv" << QByteArray("\xEF\xBB\xBF") << UTF8;
    QTest::newRow("UTF-16LE BOM only") << "bom16.csv" << QByteArray("\xFF\xFE") << UTF16LE;
    QTest::newRow("Windows-1252") << "w.csv" << windows1252Text(5, 3000) << WINDOWS_1252;
    QTest::newRow("UTF-16LE without BOM")
        << "u16.csv" << utf16le(QStringLiteral("name;value\nalpha;1\nbeta;2\n")) << UTF16LE;
    QTest::newRow("escape beyond the sample is not seen")
        << "late.csv" << QByteArray(encodingSampleSize, 'a') + "\x1B$B" << UTF8;
}

void TestDetect::detectFileEncoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(EncodingType, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    if (!bytes.isNull())
        QVERIFY(writeFile(path, bytes));
    QCOMPARE(Utilities::detectFileEncoding(path), expected);
}

void TestDetect::legacySamples_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<EncodingType>("expected");

    // Tables of ordinary words written by tools/gen_encoding_samples.py.
    QTest::newRow("Big5") << "big5.csv" << BIG5;
    QTest::newRow("GB 18030") << "gb18030.csv" << GB18030;
    QTest::newRow("EUC-JP") << "euc-jp.csv" << EUC_JP;
    QTest::newRow("Shift-JIS") << "shift-jis.csv" << SHIFT_JIS;
    QTest::newRow("EUC-KR") << "euc-kr.csv" << EUC_KR;
    QTest::newRow("Windows-1251") << "windows-1251.csv" << WINDOWS_1251;
    QTest::newRow("ISO 8859-5") << "iso-8859-5.csv" << ISO8859_5;
    QTest::newRow("KOI8-R") << "koi8-r.csv" << KOI8_R;
    QTest::newRow("Windows-1252") << "windows-1252.csv" << WINDOWS_1252;
    QTest::newRow("UTF-8") << "utf-8.csv" << UTF8;
}

// An encoding that this machine reads with the same codec counts as found: EUC-KR is served
// by the codec of Windows-949, which comes first in the candidate order.
void TestDetect::legacySamples()
{
    QFETCH(QString, name);
    QFETCH(EncodingType, expected);
    const QString path = fixturePath("/encoding/") + name;
    const QByteArray bytes = readFile(path);
    QVERIFY2(bytes.size() > 6000, qPrintable(path));

    const EncodingType found = Utilities::detectFileEncoding(path);
    QVERIFY2(found == expected || codecForEncoding(found) == codecForEncoding(expected),
             qPrintable(encodingTypeToCodecName(found)));
    // The same from a shorter head: twenty rows are enough.
    const EncodingType fromHead = Utilities::detectEncoding(bytes.first(1000), true);
    QVERIFY2(fromHead == found || codecForEncoding(fromHead) == codecForEncoding(found),
             qPrintable(encodingTypeToCodecName(fromHead)));
}

void TestDetect::wordSamples_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<EncodingType>("expected");

    // Numbered rows of other words than the tables above, written by
    // tools/gen_encoding_samples.py in the shapes that a trial decoding confuses most.
    QTest::newRow("kana-only Shift-JIS") << "kana.shift-jis.csv" << SHIFT_JIS;
    QTest::newRow("kanji-only Shift-JIS") << "kanji.shift-jis.csv" << SHIFT_JIS;
    QTest::newRow("kanji-only Shift-JIS that also reads as Windows-949")
        << "names.shift-jis.csv" << SHIFT_JIS;
    QTest::newRow("mixed Japanese in Shift-JIS") << "japanese.shift-jis.csv" << SHIFT_JIS;
    QTest::newRow("half-width katakana in Shift-JIS") << "halfwidth.shift-jis.csv" << SHIFT_JIS;
    QTest::newRow("kana-only EUC-JP") << "kana.euc-jp.csv" << EUC_JP;
    QTest::newRow("kanji-only EUC-JP") << "kanji.euc-jp.csv" << EUC_JP;
    QTest::newRow("mixed Japanese in EUC-JP") << "japanese.euc-jp.csv" << EUC_JP;
    QTest::newRow("Simplified Chinese in GB 18030") << "simplified.gb18030.csv" << GB18030;
    QTest::newRow("Traditional Chinese in Big5") << "traditional.big5.csv" << BIG5;
    QTest::newRow("Korean in EUC-KR") << "korean.euc-kr.csv" << EUC_KR;
    QTest::newRow("small-letter Russian in KOI8-R") << "russian.koi8-r.csv" << KOI8_R;
    QTest::newRow("small-letter Russian in Windows-1251")
        << "russian.windows-1251.csv" << WINDOWS_1251;
    QTest::newRow("small-letter Russian in ISO 8859-5") << "russian.iso-8859-5.csv" << ISO8859_5;
    QTest::newRow("Greek in Windows-1253") << "greek.windows-1253.csv" << WINDOWS_1253;
    QTest::newRow("Greek in ISO 8859-7") << "greek.iso-8859-7.csv" << ISO8859_7;
    QTest::newRow("Western place names in Windows-1252")
        << "western.windows-1252.csv" << WINDOWS_1252;
    QTest::newRow("Western place names in ISO 8859-1") << "western.iso-8859-1.csv" << ISO8859_1;
    QTest::newRow("Central European names in Windows-1250")
        << "central.windows-1250.csv" << WINDOWS_1250;
    QTest::newRow("Central European names in ISO 8859-2") << "central.iso-8859-2.csv" << ISO8859_2;
}

// A detected code page counts as right when it reads the sample to the same text as the one it
// was written in: Latin-1 without the bytes 0x80..0x9F is Windows-1252 text, which comes first.
// Each sample is tried as the small file it is and repeated to a cut sample of a large file.
void TestDetect::wordSamples()
{
    QFETCH(QString, name);
    QFETCH(EncodingType, expected);
    const QByteArray bytes = readFile(fixturePath("/encoding/words/") + name);
    QVERIFY2(bytes.size() > 500, qPrintable(name));
    QByteArray large;
    while (large.size() < encodingSampleSize)
        large += bytes;
    large.truncate(encodingSampleSize);

    auto decoded = [](const QByteArray &sample, EncodingType type) {
        QString text;
        QTextCodec::ConverterState state;
        return decodeBytesWithState(type, toByteVector(sample), text, state) ? text : QString();
    };
    const QString text = decoded(bytes, expected);
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    for (const auto &[sample, cut] : { std::pair(bytes, false), std::pair(large, true) }) {
        const EncodingType found = Utilities::detectEncoding(sample, cut);
        QVERIFY2(found == expected || decoded(bytes, found) == text,
                 qPrintable(QStringLiteral("%1 of %2 bytes read as %3")
                                .arg(name)
                                .arg(sample.size())
                                .arg(encodingTypeToCodecName(found))));
    }
}

// A file larger than the sample is most often cut inside a double-byte character; the
// character left incomplete must not cost the decoding its double-byte bonus.
void TestDetect::legacySampleCutInsideCharacter()
{
    const QByteArray table = readFile(fixturePath("/encoding/big5.csv"));
    QVERIFY(!table.isEmpty());
    QByteArray bytes;
    while (bytes.size() < encodingSampleSize + 1000)
        bytes += table;
    // Where a Big5 character starts: below 0x80 a byte stands alone, else it leads a pair.
    auto cutsCharacter = [](const QByteArray &data) {
        qsizetype i = 0;
        while (i < encodingSampleSize)
            i += uchar(data[i]) < 0x80 ? 1 : 2;
        return i > encodingSampleSize;
    };
    for (int shift = 0; shift < 100 && !cutsCharacter(bytes); ++shift)
        bytes.prepend('x');
    QVERIFY(cutsCharacter(bytes));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("big.csv");
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(Utilities::detectFileEncoding(path), BIG5);
}

void TestDetect::gzipDetectedFromHead_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("damage"); // "", "tail", "head", "not packed", "missing"
    QTest::addColumn<EncodingType>("expected");

    const QByteArray bom16
        = QByteArray("\xFF\xFE") + utf16le(QStringLiteral("name;value\nalpha;1\n"));
    const QByteArray big1252 = windows1252Text(23, 1500000);
    QTest::newRow("packed UTF-16LE") << bom16 << "" << UTF16LE;
    QTest::newRow("packed Windows-1252") << windows1252Text(29, 5000) << "" << WINDOWS_1252;
    QTest::newRow("valid head, corrupt tail") << big1252 << "tail" << WINDOWS_1252;
    QTest::newRow("corrupt head") << big1252 << "head" << UTF8;
    QTest::newRow("gz name on plain UTF-16LE") << bom16 << "not packed" << UTF16LE;
    QTest::newRow("missing gz file") << bom16 << "missing" << UTF8;
}

void TestDetect::gzipDetectedFromHead()
{
    QFETCH(QByteArray, plain);
    QFETCH(QString, damage);
    QFETCH(EncodingType, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir(root.path()).mkdir("tmp");
    QDir(root.path()).mkdir("files");
    const QString tempFolder = root.filePath("tmp");
    const QString plainPath = root.filePath("files/table.csv");
    const QString packed = root.filePath("files/table.csv.gz");
    QVERIFY(writeFile(plainPath, plain));
    if (damage == "not packed") {
        QVERIFY(writeFile(packed, plain));
    } else if (damage != "missing") {
        QVERIFY(GzipUtils::compressFile(plainPath, packed));
        QByteArray gz = readFile(packed);
        if (damage == "tail") {
            // Far beyond the compressed bytes that the head needs.
            QVERIFY(gz.size() > 200000);
            for (qsizetype i = gz.size() * 4 / 5; i < gz.size() * 4 / 5 + 64; ++i)
                gz[i] = char(0xA5);
        } else if (damage == "head") {
            gz[10] = char(0xFF); // reserved block type
        }
        QVERIFY(writeFile(packed, gz));
        if (!damage.isEmpty())
            QVERIFY(!GzipUtils::decompressFile(packed, root.filePath("files/out.csv")));
    }

    TempFolderRedirect redirect(tempFolder);
    QCOMPARE(QDir::tempPath(), tempFolder);
    QCOMPARE(Utilities::detectFileEncoding(packed), expected);
    QVERIFY(QDir(tempFolder)
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void TestDetect::legacyCandidateList()
{
    const QList<EncodingType> expected {
        WINDOWS_1252, ISO8859_1,    WINDOWS_1250, ISO8859_2,    WINDOWS_1251, KOI8_R,
        KOI8_U,       WINDOWS_1253, ISO8859_7,    WINDOWS_1254, ISO8859_9,    WINDOWS_1255,
        ISO8859_8,    WINDOWS_1256, ISO8859_6,    WINDOWS_1257, WINDOWS_1258, ISO8859_3,
        ISO8859_4,    ISO8859_5,    ISO8859_10,   ISO8859_13,   ISO8859_14,   ISO8859_15,
        ISO8859_16,   SHIFT_JIS,    EUC_JP,       ISO_2022_JP,  BIG5,         BIG5_HKSCS,
        GB18030,      WINDOWS_949,  EUC_KR
    };
    QCOMPARE(legacyEncodingCandidates(), expected);
    QCOMPARE(&legacyEncodingCandidates(), &legacyEncodingCandidates());
}

void TestDetect::legacyTiesKeepEarlierCandidate()
{
    // Plain accented Latin letters decode alike in Windows-1252, ISO 8859-1 and ISO 8859-15.
    const QByteArray bytes("na\xefve;caf\xe9");
    QTextCodec::ConverterState a;
    QTextCodec::ConverterState b;
    QString textA;
    QString textB;
    QVERIFY(decodeBytesWithState(WINDOWS_1252, toByteVector(bytes), textA, a));
    QVERIFY(decodeBytesWithState(ISO8859_1, toByteVector(bytes), textB, b));
    QCOMPARE(Utilities::scoreDecodedText(WINDOWS_1252, bytes, textA, a),
             Utilities::scoreDecodedText(ISO8859_1, bytes, textB, b));
    QCOMPARE(guessLegacyEncoding(bytes), WINDOWS_1252);
    QCOMPARE(guessLegacyEncoding(QByteArray("\x81\x00\x00\x00", 4)), UTF8);
}

// Records how each legacy codec reports bytes it cannot decode: the ICU-backed codecs replace
// them (U+FFFD, or U+001A in single-byte code pages) without counting, so the detection relies
// on decodeBytesWithState counting one invalid sequence per U+FFFD.
void TestDetect::legacyCodecInvalidCountProbe()
{
    const QByteArray bytes("a\x80\x81\x8d\xa0\xfe\xff\xff"
                           "z");
    for (EncodingType type : legacyEncodingCandidates()) {
        QTextCodec *codec = codecForEncoding(type);
        if (!codec) {
            qInfo("%-14s no codec", qPrintable(encodingTypeToCodecName(type)));
            continue;
        }
        QTextCodec::ConverterState raw;
        const QString rawText = codec->toUnicode(bytes.constData(), int(bytes.size()), &raw);
        QString text;
        QTextCodec::ConverterState counted;
        QVERIFY(decodeBytesWithState(type, toByteVector(bytes), text, counted));
        const qsizetype replacements = text.count(QChar::ReplacementCharacter);
        qInfo("%-14s codec invalid %lld, remaining %lld, U+FFFD %lld, U+001A %lld; counted "
              "invalid %lld",
              qPrintable(encodingTypeToCodecName(type)), qlonglong(raw.invalidChars),
              qlonglong(raw.remainingChars), qlonglong(rawText.count(QChar::ReplacementCharacter)),
              qlonglong(rawText.count(QChar(0x1A))), qlonglong(counted.invalidChars));
        QVERIFY2(counted.invalidChars >= replacements, qPrintable(codec->name()));
    }
    // Bytes these multi-byte codecs reject are counted. (Big5 and Windows-949, which also
    // answers to EUC-KR, map such bytes to private-use characters instead, as Windows does.)
    for (EncodingType type : { SHIFT_JIS, EUC_JP, ISO_2022_JP, BIG5_HKSCS, GB18030 }) {
        QString text;
        QTextCodec::ConverterState state;
        QVERIFY(decodeBytesWithState(type,
                                     toByteVector(QByteArray("a\xff\xff"
                                                             "b")),
                                     text, state));
        QVERIFY2(state.invalidChars > 0, qPrintable(encodingTypeToCodecName(type)));
    }
}

void TestDetect::scoreDecodedText_data()
{
    QTest::addColumn<EncodingType>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("invalid");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<double>("score");

    QTest::newRow("empty text") << WINDOWS_1252 << QByteArray() << QString() << 0 << 0 << -1000.0;
    // W 2, S 1, L 2 of 3.
    QTest::newRow("shares of words and symbols")
        << WINDOWS_1252 << QByteArray("ab,") << QStringLiteral("ab,") << 0 << 0
        << 125.0 * 2 / 3 + 15.0 / 3 + 8.0 * 2 / 3;
    // Euro: S and P; A grave: W, L and X.
    QTest::newRow("Windows punctuation and Latin letters count plainly")
        << WINDOWS_1252 << QByteArray("\x80\xc0") << QStringLiteral("€À") << 0 << 0
        << 125.0 / 2 + 15.0 / 2 + 8.0 / 2 + 8 + 3;
    // W 1, L 1 of 4; R, Z and C each once; one invalid and two remaining from the state.
    QTest::newRow("penalties") << WINDOWS_1252 << QByteArray("xxxx")
                               << QStringLiteral(u"\uFFFD\u0000\u0001a") << 1 << 2
                               << 125.0 / 4 + 8.0 / 4 - 80 - 80 - 60 - 50 - 20;
    QTest::newRow("C1 control and tab") << WINDOWS_1252 << QByteArray("xx")
                                        << QStringLiteral(u"\u0085\t") << 0 << 0 << 125.0 / 2 - 20;
    // One word of kana and ideographs, as Japanese writes: its three letters score 3 each.
    const double japaneseWord = 3 * 3;
    // Each of the three characters is of the first level of JIS X 0208.
    const double firstLevel = 18 * 3;
    // Bad bytes 80, FD and 81 at the end (82 A0 is a pair, B1 a half-width katakana); H and K
    // once each.
    QTest::newRow("Shift-JIS bad bytes, kana and first-level characters")
        << SHIFT_JIS << QByteArray("\x82\xa0\xb1\x80\xfd\x81") << QStringLiteral("あア漢") << 0 << 0
        << 125.0 + 8.0 + firstLevel - 120 + 10 + 10 + japaneseWord;
    QTest::newRow("no first-level bonus after an invalid sequence")
        << SHIFT_JIS << QByteArray("\x82\xa0\xb1\x80\xfd\x81") << QStringLiteral("あア漢") << 1 << 0
        << 125.0 + 8.0 - 80 - 120 + 10 + 10 + japaneseWord;
    QTest::newRow("EUC-JP kana bonus") << EUC_JP << QByteArray("xx") << QStringLiteral("あア漢")
                                       << 0 << 0 << 125.0 + 8.0 + 8 + 8 + japaneseWord + firstLevel;
    QTest::newRow("ISO 2022-JP kana bonus")
        << ISO_2022_JP << QByteArray("xx") << QStringLiteral("あア漢") << 0 << 0
        << 125.0 + 8.0 + 8 + 8 + japaneseWord + firstLevel;
    // GB 2312 holds the kana but not the traditional form of the ideograph.
    QTest::newRow("no kana bonus elsewhere, and a rare character counts against")
        << GB18030 << QByteArray("xx") << QStringLiteral("あア漢") << 0 << 0
        << 125.0 + 8.0 + japaneseWord + 18 * 2 - 6;
    // The comma of Chinese stands between words; both words and the comma are of GB 2312's
    // first level.
    QTest::newRow("an ideographic comma between words is no symbol inside a word")
        << GB18030 << QByteArray("xx") << QStringLiteral("中国、日本") << 0 << 0
        << 125.0 * 4 / 5 + 15.0 / 5 + 8.0 * 4 / 5 + 3 * 4 + 18 * 5;
    // "ｱ" is one of the kana before "ﾀ"; "ﾔﾏﾀﾞ" is what KOI8-R's small letters also read as.
    QTest::newRow("half-width katakana with a vowel")
        << SHIFT_JIS << QByteArray("\xb1\xd4\xcf") << QStringLiteral("ｱﾔﾏ") << 0 << 0
        << 125.0 + 8.0 + 3 * 3;
    QTest::newRow("half-width katakana from ta on only")
        << SHIFT_JIS << QByteArray("\xd4\xcf\xc0\xde") << QStringLiteral("ﾔﾏﾀﾞ") << 0 << 0
        << 125.0 + 8.0 + 1 * 4;
    // The double-byte bonus needs a decoding without replacements; the word before the
    // replacement still counts.
    QTest::newRow("no double-byte bonus with a replacement")
        << BIG5 << QByteArray("xx") << QStringLiteral(u"漢字\uFFFD") << 1 << 0
        << 125.0 * 2 / 3 + 8.0 * 2 / 3 + 3 * 2 - 80 - 60;
    // A private-use character is what Big5 gives for a pair it does not assign.
    QTest::newRow("a private-use character counts against")
        << BIG5 << QByteArray("xx") << QStringLiteral(u"\uE000漢") << 0 << 0
        << 125.0 / 2 + 8.0 / 2 + 3 + 18 - 20;
    QTest::newRow("Hangul word") << WINDOWS_949 << QByteArray("xx") << QStringLiteral("한국") << 0
                                 << 0 << 125.0 + 8.0 + 10 * 2 + 18 * 2;
    // Of the two, only the syllable is among the characters of everyday Korean.
    QTest::newRow("Hangul and ideographs in one word count against")
        << EUC_KR << QByteArray("xx") << QStringLiteral("한國") << 0 << 0
        << 125.0 + 8.0 - 10 * 2 + 18 - 6;
    QTest::newRow("Cyrillic word scores like accented Latin letters")
        << WINDOWS_1251 << QByteArray("xxx") << QStringLiteral("мир") << 0 << 0
        << 125.0 + 8.0 + 3 * 3;
    QTest::newRow("Latin and Cyrillic in one word count against")
        << WINDOWS_1251 << QByteArray("xxxx") << QStringLiteral("cafй") << 0 << 0
        << 125.0 + 8.0 - 10;
    QTest::newRow("small then capital letter counts against")
        << KOI8_R << QByteArray("xxxxxx") << QStringLiteral("пРИВЕТ") << 0 << 0
        << 125.0 + 8.0 - 10 * 6;
    QTest::newRow("capitals only and a capital first are words")
        << KOI8_R << QByteArray("xxxxxxxxx") << QStringLiteral("ООО Мир") << 0 << 0
        << 125.0 + 8.0 * 6 / 7 + 3 * 6;
    // Cyrillic bytes read as Windows-1252: "ï" is French or Dutch, "ð" Icelandic.
    QTest::newRow("accented letters of two languages in one word count against")
        << WINDOWS_1252 << QByteArray("xxxxxx") << QStringLiteral("Ïðèâåò") << 0 << 0
        << 125.0 + 8.0 - 10 * 6;
    QTest::newRow("a long word of accented Latin letters only scores nothing")
        << WINDOWS_1252 << QByteArray("xxxx") << QStringLiteral("àéèù") << 0 << 0 << 125.0 + 8.0;
    // Half-width katakana read as Windows-1251: "Ю" is no Serbian letter, "ј" no Russian one.
    QTest::newRow("letters of two Cyrillic alphabets in one word count against")
        << WINDOWS_1251 << QByteArray("xxx") << QStringLiteral("МЮј") << 0 << 0
        << 125.0 + 8.0 - 10 * 3;
    // Small Russian letters of KOI8-R read as Windows-1256.
    QTest::newRow("taa marbuta inside a word counts against")
        << WINDOWS_1256 << QByteArray("xxx") << QStringLiteral("بةت") << 0 << 0
        << 125.0 + 8.0 - 10 * 3;
    QTest::newRow("taa marbuta ends a word")
        << WINDOWS_1256 << QByteArray("xxx") << QStringLiteral("بتة") << 0 << 0
        << 125.0 + 8.0 + 3 * 3;
    // ISO 8859-2's "ł" read as Windows-1252.
    QTest::newRow("a symbol between letters counts against")
        << WINDOWS_1252 << QByteArray("xxxxxxx") << QStringLiteral("Wroc³aw") << 0 << 0
        << 125.0 + 8.0 * 6 / 7 - 10;
    // "ž" is a letter of Windows-1257 as much as a mark of Windows-1252's punctuation row.
    QTest::newRow("a letter of the Windows punctuation set scores as a letter only")
        << WINDOWS_1257 << QByteArray("x") << QStringLiteral("ž") << 0 << 0 << 125.0 + 8.0 + 3;
    QTest::newRow("a short one scores")
        << WINDOWS_1252 << QByteArray("xx") << QStringLiteral("où à") << 0 << 0
        << 125.0 + 8.0 * 3 / 4 + 3 * 2;
}

void TestDetect::scoreDecodedText()
{
    QFETCH(EncodingType, type);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, invalid);
    QFETCH(int, remaining);
    QFETCH(double, score);
    QTextCodec::ConverterState state;
    state.invalidChars = invalid;
    state.remainingChars = remaining;
    QVERIFY2(qAbs(Utilities::scoreDecodedText(type, bytes, text, state) - score) < 1e-9,
             qPrintable(QString::number(Utilities::scoreDecodedText(type, bytes, text, state))));
}

void TestDetect::startsWithBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("sequence");
    QTest::addColumn<bool>("starts");
    QTest::newRow("prefix") << QByteArray("\xEF\xBB\xBFx") << QByteArray("\xEF\xBB\xBF") << true;
    QTest::newRow("equal") << QByteArray("\xFF\xFE") << QByteArray("\xFF\xFE") << true;
    QTest::newRow("shorter than the sequence")
        << QByteArray("\xFF\xFE") << QByteArray("\xFF\xFE\x00\x00", 4) << false;
    QTest::newRow("different") << QByteArray("\xFE\xFF") << QByteArray("\xFF\xFE") << false;
    QTest::newRow("empty sequence") << QByteArray("a") << QByteArray() << true;
}

void TestDetect::startsWithBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, sequence);
    QFETCH(bool, starts);
    QCOMPARE(Utilities::startsWithBytes(bytes, sequence), starts);
}

void TestDetect::detectDelimiter_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::addColumn<bool>("emptyPath");
    QTest::addColumn<QString>("delimiter");

    QTest::newRow("empty path") << QByteArray() << true << ",";
    QTest::newRow("missing file") << QByteArray() << false << ",";
    QTest::newRow("empty file") << QByteArray("") << false << ",";
    QTest::newRow("no candidate") << QByteArray("abc def\nghi\n") << false << ",";
    QTest::newRow("3 commas tie 3 tabs") << QByteArray("a,b,c,d\ta\tb\tc") << false << ",";
    QTest::newRow("4 semicolons beat 3 tabs") << QByteArray("a;b;c;d;e\ta\tb\tc") << false << ";";
    QTest::newRow("pipe") << QByteArray("a|b|c\n1|2|3,4\n") << false << "|";
    QTest::newRow("caret") << QByteArray("a^b^c") << false << "^";
    QTest::newRow("unit separator") << QByteArray("a\x1F"
                                                  "b\x1F"
                                                  "c")
                                    << false << "\x1F";
    QTest::newRow("quoting ignored") << QByteArray("\"a;b;c\",d\n") << false << ";";
    QTest::newRow("last sampled byte counts")
        << QByteArray(delimiterSampleSize - 1, 'a') + ";" << false << ";";
    QTest::newRow("bytes beyond the sample ignored")
        << QByteArray("a,b\n") + QByteArray(delimiterSampleSize - 4, 'a') + QByteArray(50, '\t')
        << false << ",";
}

void TestDetect::detectDelimiter()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, emptyPath);
    QFETCH(QString, delimiter);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = emptyPath ? QString() : dir.filePath("t.csv");
    if (!bytes.isNull())
        QVERIFY(writeFile(path, bytes));
    QCOMPARE(Utilities::detectDelimiter(path), delimiter);
}

void TestDetect::detectDelimiterOfPackedFile_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("delimiter");
    QTest::newRow("semicolons") << QByteArray("name;city;price\nalpha;Bonn;1\nbeta;Graz;2\n")
                                << ";";
    QTest::newRow("tabs") << QByteArray("name\tcity\nalpha\tBonn\n") << "\t";
    // The bytes past the sample are unpacked from further on in the stream.
    QTest::newRow("only the unpacked sample counts")
        << QByteArray("a|b\n") + QByteArray(delimiterSampleSize, 'x') + QByteArray(500, ',') << "|";
}

void TestDetect::detectDelimiterOfPackedFile()
{
    QFETCH(QByteArray, plain);
    QFETCH(QString, delimiter);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plainPath = dir.filePath("table.csv");
    const QString packed = dir.filePath("table.csv.gz");
    QVERIFY(writeFile(plainPath, plain));
    QVERIFY(GzipUtils::compressFile(plainPath, packed));
    // The packed bytes begin with the gzip signature 1F 8B, and 1F is a candidate.
    QCOMPARE(Utilities::detectDelimiter(packed), delimiter);
}

void TestDetect::detectTextDelimiter_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("delimiter");

    QTest::newRow("two of three lines hold one semicolon")
        << QByteArray("a;b\nc;d\ne") << QChar(';');
    QTest::newRow("comma first, semicolon only ties") << QByteArray("a,b;c\nd;e,f") << QChar(',');
    QTest::newRow("empty") << QByteArray() << QChar('\t');
    QTest::newRow("blank lines only") << QByteArray("\n  \n\t\n") << QChar('\t');
    QTest::newRow("tabs") << QByteArray("a\tb\nc\td\n") << QChar('\t');
    QTest::newRow("trailing blank lines dropped")
        << QByteArray("a|b|c\nd|e|f\n\n  \n\n") << QChar('|');
    QTest::newRow("CR LF lines") << QByteArray("a,b\r\nc,d\r\n") << QChar(',');
    QTest::newRow("less than half agree") << QByteArray("a;b\nc\nd\ne;f;g") << QChar('\t');
    QTest::newRow("larger agreeing set wins later")
        << QByteArray("a,b;c\nd,e,f;g\nh;i") << QChar(';');
    QTest::newRow("no delimiter at all") << QByteArray("abc\ndef\n") << QChar('\t');
}

void TestDetect::detectTextDelimiter()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, delimiter);
    QCOMPARE(Utilities::detectTextDelimiter(bytes), delimiter);
}

QTEST_GUILESS_MAIN(TestDetect)

#include "tst_detect.moc"
