// The five loaders against a small reference parser that works on decoded text: hand-written
// cases, seeded random tables, block and chunk boundaries, row limit, preview, progress and
// cancel.

#include "csvgenerator.h"
#include "support/sanitizedsizes.h"

#include "core/threadpool.h"
#include "core/utilities_fileparams.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <climits>
#include <optional>

using Table = QList<QStringList>;

namespace {

// A row may end in CR, LF, CR LF or RS under each of the parsing standards, so all three
// characters count as row ends in the reference, in the trimming of an unclosed cell and in the
// failure texts.
constexpr QChar cr(u'\r');
constexpr QChar lf(u'\n');
constexpr QChar rs(u'\x1e');
constexpr QChar quote(u'"');
// 8 * 1024 * 1024 bytes. tokenAcrossChunkBoundary places its tokens by this value; if the
// long-delimiter loader's chunk size changes, this must follow, or the tokens no longer lie on a
// chunk end and the test passes without testing anything.
constexpr qint64 chunkBytes = 8388608;
// 5 * 1024 * 1024 bytes. The preview tests compare the container's buffer size with this exact
// number, and the reference for a preview is parsed from as many bytes.
constexpr qint64 previewBytes = 5242880;

// What referenceParse returns. Rows keep their own lengths: a short row is not padded, and the
// width of the table is worked out later by columnsOf.
struct Reference
{
    Table rows;
    // CR LF sets 1, a lone CR or a lone LF sets 2, RS sets 4. Row ends inside quoted cells set
    // nothing. A text with all kinds, such as a CR b CR LF c RS d, gives 2 + 1 + 4 = 7.
    int lineEndings = 0; // the bits of lineEndingsSeen
    // Set when the text ends while a quoted cell is still open. randomTables reads it to decide
    // whether a closing quote has to be added.
    bool unclosedQuote = false;
};

// Splits decoded text by the loaders' rules. A quote opens a quoted cell only as the first
// character of a cell; inside it everything but a quote is data, and a quote either closes
// the cell or, doubled, stands for one; text after the closing quote stays in the cell. The
// stored cells keep their quotes. CR LF, CR, LF and RS end rows; a row end at the very end
// gives no extra row, a delimiter at the very end gives an empty last cell. An unclosed
// quoted cell runs to the end, without a final row end (and, in the loaders that compare one
// unit at a time, without a final one-unit delimiter either).
Reference referenceParse(QStringView text, const QString &delimiter, bool quoting,
                         bool longDelimiter, int rowLimit = INT_MAX)
{
    // CellStart differs from Unquoted because a quote opens a quoted cell only there. AfterQuote
    // means the last quote may have closed the cell or may be the first half of a doubled one; the
    // next character decides. In "a""b" the second quote leads to AfterQuote, the third back to
    // Quoted, and the last to AfterQuote again.
    enum State { CellStart, Unquoted, Quoted, AfterQuote };
    Reference ref;
    QStringList row;
    QString cell;
    State state = CellStart;
    // True from the first character of a row until its row end. It keeps a final row end from
    // giving an extra row, and it stays true after a final delimiter, so that the code after the
    // loop adds the empty last cell.
    bool rowOpen = false;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // The limit is tested only between rows, so a row once begun is read to its end. It is the
        // index of the last row kept, not a count: with limit 0 the test is 0 > 0 before the first
        // row and 1 > 0 before the second, so one row stays. Leaving here with rowOpen false adds
        // nothing after the loop.
        if (!rowOpen && ref.rows.size() > rowLimit)
            break;
        rowOpen = true;
        const QChar ch = text[i];
        if (state == Quoted) {
            // The quote is appended like any other character, because stored cells keep their
            // quotes. The continue below keeps delimiters and row ends inside quotes away from the
            // checks that follow.
            if (ch == quote)
                state = AfterQuote;
            cell += ch;
            ++i;
            continue;
        }
        // An empty delimiter has to be ruled out first: every text starts with an empty string,
        // and i would then advance by 0 without end. The match is taken at the first position
        // where it fits, so a:::b with the delimiter :: splits into a and :b.
        if (!delimiter.isEmpty() && text.sliced(i).startsWith(delimiter)) {
            row << cell;
            cell.clear();
            state = CellStart;
            i += delimiter.size();
            continue;
        }
        if (ch == cr || ch == lf || ch == rs) {
            row << cell;
            ref.rows << row;
            row.clear();
            cell.clear();
            state = CellStart;
            rowOpen = false;
            // Only a CR directly followed by LF is one row end of two characters. In a CR CR LF b
            // the first CR is followed by another CR and ends the row a on its own, then CR LF
            // ends an empty row: three rows, with line ending bits 2 | 1 = 3.
            if (ch == cr && i + 1 < n && text[i + 1] == lf) {
                ref.lineEndings |= 1;
                i += 2;
            } else {
                // A lone CR and a lone LF share bit 2, so the two cannot be told apart in
                // lineEndings.
                ref.lineEndings |= ch == rs ? 4 : 2;
                ++i;
            }
            continue;
        }
        // A quote right after a quote goes back into the quoted state, which is how a doubled
        // quote stays data. Any other character after the closing quote makes the cell Unquoted
        // for good, so in "ab"c"d,e the quote before d is plain text and the comma splits.
        if (ch == quote && quoting && (state == CellStart || state == AfterQuote))
            state = Quoted;
        else
            state = Unquoted;
        cell += ch;
        ++i;
    }
    // Reached with an open row when the text ends without a row end or right after a delimiter. In
    // the second case cell is empty and becomes the empty last cell.
    if (rowOpen) {
        if (state == Quoted) {
            ref.unclosedQuote = true;
            // The Quoted state is entered only by appending a quote, so cell holds at least that
            // one character and back() has something to return. For a lone quote at the end, last
            // is the quote itself and nothing is cut.
            const QChar last = cell.back();
            // One character goes at most. After an unclosed quote, bc CR LF loses the LF and keeps
            // the CR. A final comma is cut as well, while a final :: stays, since longDelimiter is
            // then true.
            if (last == cr || last == lf || last == rs
                || (!longDelimiter && delimiter.size() == 1 && last == delimiter.front()))
                cell.chop(1);
        }
        row << cell;
        ref.rows << row;
    }
    return ref;
}

// Makes row ends and tabs visible in failure messages, where the raw characters would break the
// line. The brackets show where an empty cell or a cell with outer spaces begins and ends.
QString escaped(const QString &text)
{
    QString out;
    for (const QChar ch : text) {
        if (ch == cr)
            out += QLatin1String("\\r");
        else if (ch == lf)
            out += QLatin1String("\\n");
        else if (ch == rs)
            out += QLatin1String("\\x1e");
        else if (ch == u'\t')
            out += QLatin1String("\\t");
        else
            out += ch;
    }
    // The cut is measured on the escaped text while the number shown is the length of the
    // original: 100 line feeds become 200 characters, are cut to 160 and are reported as 100
    // characters.
    if (out.size() > 160)
        out = out.left(160) + QStringLiteral("... (%1 characters)").arg(text.size());
    return QLatin1Char('[') + out + QLatin1Char(']');
}

// Shows at most the first 48 bytes of a cell, which is 12 units of UTF-32, and adds the full byte
// count only when something was left out.
QString hex(const CharVec &bytes)
{
    const qsizetype shown = qMin<qsizetype>(qsizetype(bytes.size()), 48);
    QString text = QString::fromLatin1(QByteArray(bytes.data(), shown).toHex(' '));
    if (shown < qsizetype(bytes.size()))
        text += QStringLiteral(" ... (%1 bytes)").arg(bytes.size());
    return text;
}

// The width of the widest row, which is what colCount of the container is compared with. A table
// without rows gives 0.
int columnsOf(const Table &table)
{
    qsizetype cols = 0;
    for (const QStringList &row : table)
        cols = qMax(cols, row.size());
    return int(cols);
}

// How a test file is written and how the container is told to read it.
struct FileEncoding
{
    QString name;
    EncodingType written; // the byte order the bytes really have
    EncodingType opened;  // what the container is set to
    // Decides whether encodeFile writes a byte order mark, whether decodeFile drops one, and which
    // value checkAgainstReference expects in the container's hasBom.
    bool bom = false;
};

// Bytes per code unit, used to turn character positions into byte offsets and to tell one-unit
// delimiters from longer ones.
int unitSize(EncodingType encoding)
{
    return Utilities::encodingCodeUnitSize(encoding);
}

// Returns an empty array when the text cannot be encoded, which callers can tell from success only
// if their text is not empty. The mark is put in front after the encoding, so it never takes part
// in the conversion.
QByteArray encodeFile(const QString &text, const FileEncoding &encoding)
{
    std::string bytes;
    if (!CsvGenerator::encodeForFile(text, encoding.written, bytes))
        return {};
    if (encoding.bom)
        bytes.insert(0, CsvGenerator::bomForFile(encoding.written));
    // The length is passed because UTF-16 and UTF-32 bytes contain zeros; built from the pointer
    // alone, the array would end at the first of them.
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The reference reads the file's bytes on its own path, independent of the storage.
QString decodeFile(QByteArray bytes, const FileEncoding &encoding)
{
    // The mark is removed by the length that encodeFile wrote, not by looking for it, so a wrong
    // first character in the file would show up in the reference text.
    if (encoding.bom)
        bytes.remove(0, qsizetype(CsvGenerator::bomForFile(encoding.written).size()));
    std::optional<QStringConverter::Encoding> unicode;
    switch (encoding.written) {
    case UTF8:
        unicode = QStringConverter::Utf8;
        break;
    case UTF16LE:
        unicode = QStringConverter::Utf16LE;
        break;
    case UTF16BE:
        unicode = QStringConverter::Utf16BE;
        break;
    case UTF32LE:
        unicode = QStringConverter::Utf32LE;
        break;
    case UTF32BE:
        unicode = QStringConverter::Utf32BE;
        break;
    default:
        break;
    }
    if (unicode) {
        // By default the decoder swallows a leading byte order mark. The flag turns that off: the
        // mark the test wrote is already gone, and one more at the start would be data that must
        // not vanish unseen.
        QStringDecoder decoder(*unicode, QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    }
    QTextCodec *codec
        = QTextCodec::codecForName(Utilities::encodingTypeToCodecName(encoding.written).toLatin1());
    // Without a codec the text is empty and the reference has no rows, so the comparison with a
    // table that did load fails on the row count.
    return codec ? codec->toUnicode(bytes) : QString();
}

// Compares bytes with bytes, since the loaders are told apart by the encoded length. A comma in
// UTF-16 takes 2 bytes and 2 > 2 is false; :: takes 2 bytes in UTF-8 against a unit of 1, and 8
// against 4 in UTF-32. An empty delimiter gives 0 and counts as not long.
bool usesLongDelimiter(const QString &delimiter, EncodingType encoding)
{
    std::string encoded;
    CsvGenerator::encodeForFile(delimiter, encoding, encoded);
    return qsizetype(encoded.size()) > unitSize(encoding);
}

// Replaces whatever the file held, which emptyAndMissingFiles relies on when it rewrites a file
// already loaded. A short write counts as failure. The file is closed on return, so the bytes are
// flushed before the caller loads them.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// The defaults describe a full load of a comma-separated UTF-8 file in edit mode, so that a test
// sets only what it varies.
struct LoadSetup
{
    QString delimiter = QStringLiteral(",");
    EncodingType encoding = UTF8;
    ParsingStandard standard = RFC_4180;
    // The index of the last row to keep, as in referenceParse: 0 keeps one row.
    int rowLimit = INT_MAX;
    bool preview = false;
};

// Has to run before loadCSV, and loads nothing itself. The handling mode and the preview flag both
// come from setup.preview so that they cannot disagree.
void configure(EditableDataContainer &container, const QString &path, const LoadSetup &setup)
{
    container.fileHandlingMode = setup.preview ? PREVIEW : EDIT;
    container.preview = setup.preview;
    container.rowLimit = setup.rowLimit;
    container.setFilePath(path);
    container.setDelimiters(setup.delimiter, setup.delimiter);
    container.setEncoding(setup.encoding);
    container.setParsingStandard(setup.standard);
}

// The first difference between the container and the expected table, or an empty text.
QString difference(const EditableDataContainer &container, const Table &expected,
                   EncodingType decodeAs)
{
    // The cells both tables share are compared first and the counts last. A loader that splits a
    // row wrongly usually shifts the counts too, and the first wrong cell with its bytes tells
    // more than two numbers.
    QTextCodec *codec = Utilities::codecForEncoding(decodeAs);
    // The smaller of the two sizes bounds the loops, so neither table is read outside its own rows
    // even when the counts differ.
    const int rows = int(qMin<qsizetype>(expected.size(), container.rowCount()));
    const int cols = qMin(columnsOf(expected), container.colCount());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const CharVec bytes = container.rawCellBytes(r, c);
            const QString actual = Utilities::decodeBytes(bytes, decodeAs, codec);
            // value() gives an empty string past the end of a short row, so the container has to
            // read missing cells as empty as well.
            const QString wanted = expected[r].value(c);
            if (actual != wanted)
                return QStringLiteral("cell (%1, %2) is %3 (bytes %4), expected %5")
                    .arg(r)
                    .arg(c)
                    .arg(escaped(actual), hex(bytes), escaped(wanted));
        }
    }
    // One step past the last column, one past the last row and row -1. For an empty table the
    // first of these is cell (0, 0), which must read as empty too.
    if (!container.rawCellBytes(0, container.colCount()).empty()
        || !container.rawCellBytes(container.rowCount(), 0).empty()
        || !container.rawCellBytes(-1, 0).empty())
        return QStringLiteral("a cell outside the table is not empty");
    if (container.rowCount() != expected.size())
        return QStringLiteral("rowCount %1, expected %2")
            .arg(container.rowCount())
            .arg(expected.size());
    if (container.colCount() != columnsOf(expected))
        return QStringLiteral("colCount %1, expected %2")
            .arg(container.colCount())
            .arg(columnsOf(expected));
    return {};
}

// The order matters: tests pass an index into this list, and sequentialLargeFile_data names 0, 2
// and 19 for UTF-8, UTF-16LE and Shift-JIS. The index also enters the random seeds, so a new entry
// belongs at the end.
QList<FileEncoding> allEncodings()
{
    // Where the last two types differ, the container is told less, or something else, than how the
    // bytes were written. The entries opened as UTF16 or UTF32 without a mark are written
    // little-endian and so pin down which order is taken when nothing in the file gives it.
    return {
        { QStringLiteral("UTF-8"), UTF8, UTF8, false },
        { QStringLiteral("UTF-8 BOM"), UTF8, UTF8, true },
        { QStringLiteral("UTF-16LE"), UTF16LE, UTF16LE, false },
        { QStringLiteral("UTF-16LE BOM"), UTF16LE, UTF16LE, true },
        { QStringLiteral("UTF-16BE"), UTF16BE, UTF16BE, false },
        { QStringLiteral("UTF-16BE BOM"), UTF16BE, UTF16BE, true },
        { QStringLiteral("UTF-16FEFF BOM"), UTF16BE, UTF16FEFF, true },
        { QStringLiteral("UTF-16 without BOM"), UTF16LE, UTF16, false },
        { QStringLiteral("UTF-16 LE BOM"), UTF16LE, UTF16, true },
        { QStringLiteral("UTF-16 BE BOM"), UTF16BE, UTF16, true },
        { QStringLiteral("UTF-32LE"), UTF32LE, UTF32LE, false },
        { QStringLiteral("UTF-32LE BOM"), UTF32LE, UTF32LE, true },
        { QStringLiteral("UTF-32BE"), UTF32BE, UTF32BE, false },
        { QStringLiteral("UTF-32BE BOM"), UTF32BE, UTF32BE, true },
        { QStringLiteral("UTF-32FFFE BOM"), UTF32LE, UTF32FFFE, true },
        { QStringLiteral("UTF-32 without BOM"), UTF32LE, UTF32, false },
        { QStringLiteral("UTF-32 LE BOM"), UTF32LE, UTF32, true },
        { QStringLiteral("UTF-32 BE BOM"), UTF32BE, UTF32, true },
        { QStringLiteral("Windows-1252"), WINDOWS_1252, WINDOWS_1252, false },
        { QStringLiteral("Shift-JIS"), SHIFT_JIS, SHIFT_JIS, false },
        { QStringLiteral("ISO-2022-JP"), ISO_2022_JP, ISO_2022_JP, false },
        { QStringLiteral("Big5"), BIG5, BIG5, false },
        { QStringLiteral("GB 18030"), GB18030, GB18030, false },
    };
}

// Non-ASCII text each encoding can hold, picked for bytes that look like special characters:
// UTF-16/32 units with a 0A, 0D, 1E, 22, 2C or 3B byte, Shift-JIS, Big5 and GB 18030 trail
// bytes 5C and 7C, ISO-2022-JP kanji bytes equal to '"', ',', ';', ':', '#' and '|'.
QStringList nonAsciiPieces(EncodingType written)
{
    // The built characters carry special bytes without being special: U+2C2C is two comma bytes in
    // UTF-16, U+0A0D an LF and a CR byte. A loader that compared bytes instead of whole, aligned
    // units would split the cell there.
    if (Utilities::isUnicodeEncoding(written))
        return { QStringLiteral("é"),    QStringLiteral("日本"), QStringLiteral("😀"),
                 QString(QChar(0x2C2C)), QString(QChar(0x0A0D)), QString(QChar(0x0D0A)),
                 QString(QChar(0x1E1E)), QString(QChar(0x222C)), QString(QChar(0x3B22)),
                 QStringLiteral("€") };
    // One byte per character, all above the ASCII range. The curly quotation marks must not be
    // taken for the ASCII quote that opens a cell.
    if (written == WINDOWS_1252)
        return { QStringLiteral("é"), QStringLiteral("€"), QStringLiteral("“ü”"),
                 QStringLiteral("ÿ") };
    // Trail bytes 5C and 7C; GB 18030's four-byte forms carry ASCII digits.
    if (written == BIG5)
        return { QStringLiteral("么"), QStringLiteral("吜"), QStringLiteral("中文") };
    // A four-byte form holds digits as its second and fourth byte, so a loader sees ASCII bytes in
    // the middle of one character.
    if (written == GB18030)
        return { QStringLiteral("乗"), QStringLiteral("亅"), QStringLiteral("中文"),
                 QStringLiteral("😀"), QStringLiteral("€") };
    // Taken for both Shift-JIS and ISO-2022-JP, and for any encoding the branches above do not
    // name. A new encoding needs its own branch unless it can hold these Japanese characters.
    return { QStringLiteral("ソ"),     QStringLiteral("表"), QStringLiteral("ポ"),
             QStringLiteral("日本語"), QStringLiteral("、"), QStringLiteral("。"),
             QStringLiteral("が"),     QStringLiteral("万"), QStringLiteral("〆"),
             QStringLiteral("〇") };
}

// Strings together short pieces without regard for a valid table, so quotes open and close in odd
// places. What the right table is comes from referenceParse alone. The same generator state gives
// the same text, which makes a failing seed repeatable.
QString randomText(QRandomGenerator &random, const QString &delimiter, const QStringList &nonAscii,
                   int pieces)
{
    // Holds the delimiters of other cases on purpose: with a comma as the delimiter, the
    // semicolon, pipe and tab in here must stay data.
    static const QString plain = QStringLiteral("abcxyz019 ,;:|\t#-");
    QString text;
    for (int i = 0; i < pieces; ++i) {
        // The thresholds are running sums over 0 to 99: 40 plain characters, 12 delimiters, 4
        // single delimiter characters, 12 quotes, then row ends, and 15 non-ASCII pieces. Single
        // characters of |#| make near misses. Without a delimiter, picks 40 to 51 add nothing and
        // 52 to 55 fall through to the quote branch.
        const int pick = int(random.bounded(100));
        if (pick < 40)
            text += plain[random.bounded(int(plain.size()))];
        else if (pick < 52)
            text += delimiter;
        else if (pick < 56 && !delimiter.isEmpty())
            text += delimiter[random.bounded(int(delimiter.size()))];
        else if (pick < 68)
            text += quote;
        else if (pick < 72)
            text += cr;
        else if (pick < 78)
            text += lf;
        else if (pick < 82)
            text += QStringLiteral("\r\n");
        else if (pick < 85)
            text += rs;
        else
            text += nonAscii[random.bounded(int(nonAscii.size()))];
    }
    return text;
}

// The name goes into the test row's title, where a tab or an empty text could not be read.
struct Delimiter
{
    QString name;
    QString text;
};

// Covers the three kinds of loader: one unit, none and several units. The position in the list
// also picks the row end in generatedTables_data.
QList<Delimiter> allDelimiters()
{
    return { { QStringLiteral("comma"), QStringLiteral(",") },
             { QStringLiteral("semicolon"), QStringLiteral(";") },
             { QStringLiteral("tab"), QStringLiteral("\t") },
             { QStringLiteral("pipe"), QStringLiteral("|") },
             { QStringLiteral("none"), QString() },
             { QStringLiteral("::"), QStringLiteral("::") },
             { QStringLiteral("|#|"), QStringLiteral("|#|") } };
}

// checkAgainstReference tells only DELIMITER apart, so the other four must all give the same table
// for the same bytes.
const QList<ParsingStandard> allStandards
    = { RFC_4180, DELIMITER, ALL_QUOTES, SPARSE_QUOTES, ASCII_SEPARATED };

// A UTF-16 or UTF-32 file opened without a byte order is read in the order its mark gives.
EncodingType decodeAs(const FileEncoding &encoding)
{
    // Only the two types that leave the order open are replaced by the order really written. The
    // rest decode as opened, including UTF16FEFF and UTF32FFFE, whose names differ from the
    // written type.
    return encoding.opened == UTF16 || encoding.opened == UTF32 ? encoding.written
                                                                : encoding.opened;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase first. A slot with a
// partner ending in _data runs once for each row the partner adds, and QFETCH reads that row's
// columns by name and type, so both must agree.
class TestLoaderReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void corpus_data();
    void corpus();
    void emptyAndMissingFiles();
    void randomTables_data();
    void randomTables();
    void generatedTables_data();
    void generatedTables();
    void generatorStopsAtRowTarget();
    void maskedRows_data();
    void maskedRows();
    void sequentialLargeFile_data();
    void sequentialLargeFile();
    void blockBoundaries_data();
    void blockBoundaries();
    void tokenAcrossChunkBoundary_data();
    void tokenAcrossChunkBoundary();
    void rowLimit_data();
    void rowLimit();
    void preview_data();
    void preview();
    void previewReportsNoProgress_data();
    void previewReportsNoProgress();
    void progressWithHandshake_data();
    void progressWithHandshake();
    void cancelFromAnotherThread_data();
    void cancelFromAnotherThread();

private:
    // Returns the path, or an empty string when the file could not be written.
    QString writeTemp(const QString &name, const QByteArray &bytes);
    QString largeFile(const QString &delimiter, EncodingType encoding);
    bool checkAgainstReference(const QByteArray &bytes, const FileEncoding &encoding,
                               const LoadSetup &setup, const QString &what);

    // The directory and everything in it is removed when the test object goes, so files from
    // largeFile can be shared by several tests during the run.
    QTemporaryDir m_dir;
    // Counts up over the whole run, so that two calls with the same name never write the same
    // file.
    int m_fileNumber = 0;
};

void TestLoaderReference::initTestCase()
{
    // When this fails in initTestCase, Qt Test runs none of the other tests, so they may take the
    // directory as given.
    QVERIFY(m_dir.isValid());
    // Set here because this slot runs before any test creates a container.
    qputenv("ZBRX_RUN_ROOT", m_dir.path().toLocal8Bit());
}

QString TestLoaderReference::writeTemp(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("%1-%2.csv").arg(++m_fileNumber).arg(name));
    return writeFile(path, bytes) ? path : QString();
}

// Loads the bytes and compares every cell, the counts and the line endings with the
// reference; on a difference it fails with the text `what` (which carries the seed).
bool TestLoaderReference::checkAgainstReference(const QByteArray &bytes,
                                                const FileEncoding &encoding,
                                                const LoadSetup &setup, const QString &what)
{
    const QString path = writeTemp(QStringLiteral("ref"), bytes);
    if (path.isEmpty()) {
        // QVERIFY would expand to a plain return, which a function returning bool does not allow.
        // qFail only records the failure, so this function returns false and its callers have to
        // stop by themselves.
        QTest::qFail("could not write the test file", __FILE__, __LINE__);
        return false;
    }
    // Quotes lose their meaning in two cases: under DELIMITER, and when there is no delimiter,
    // whatever the standard. Passing true for the second case would make the reference join lines
    // that the loader keeps apart.
    const bool quoting = setup.standard != DELIMITER && !setup.delimiter.isEmpty();
    const bool longDelimiter = usesLongDelimiter(setup.delimiter, encoding.written);
    // The reference reads the encoded bytes, not the text they were made from, so a character the
    // encoding could not carry unchanged is the same on both sides.
    const Reference ref = referenceParse(decodeFile(bytes, encoding), setup.delimiter, quoting,
                                         longDelimiter, setup.rowLimit);
    // A new container for each call, so nothing from an earlier load can hide a difference.
    EditableDataContainer container;
    configure(container, path, setup);
    if (!container.loadCSV()) {
        QTest::qFail(qPrintable(what + QStringLiteral(": load failed: ") + container.loadErrorText),
                     __FILE__, __LINE__);
        return false;
    }
    QString diff = difference(container, ref.rows, decodeAs(encoding));
    // Looked at only when all cells agree, because wrong cells usually bring wrong line endings
    // with them. Under a row limit both sides count only the rows they kept.
    if (diff.isEmpty() && container.lineEndingsSeen != ref.lineEndings)
        diff = QStringLiteral("lineEndingsSeen %1, expected %2")
                   .arg(container.lineEndingsSeen)
                   .arg(ref.lineEndings);
    // The message shows what the container has; the expected value is the opposite.
    if (diff.isEmpty() && container.hasBom != encoding.bom)
        diff = QStringLiteral("hasBom %1").arg(container.hasBom);
    if (!diff.isEmpty()) {
        QTest::qFail(qPrintable(what + QStringLiteral(": ") + diff), __FILE__, __LINE__);
        return false;
    }
    return true;
}

// The expected tables are written by hand, so they hold even if the reference parser and the
// loaders shared a mistake. The last column is the sum of the line ending bits.
void TestLoaderReference::corpus_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("standard");
    QTest::addColumn<Table>("expected");
    QTest::addColumn<int>("lineEndings");

    const QString comma = QStringLiteral(",");
    const QString colons = QStringLiteral("::");
    QTest::newRow("CR LF between rows")
        << "a,b\r\nc,d" << comma << int(RFC_4180) << Table { { "a", "b" }, { "c", "d" } } << 1;
    QTest::newRow("final LF gives no extra row")
        << "a,b\n"
        << comma << int(RFC_4180) << Table { { "a", "b" } } << 2;
    // The last row comes from the code after the parser's loop, and with no row end in the text no
    // line ending bit is set.
    QTest::newRow("no final line end")
        << "a,b" << comma << int(RFC_4180) << Table { { "a", "b" } } << 0;
    // The second LF meets a closed row, opens a new one and ends it at once, which leaves one
    // empty cell and not a row without cells.
    QTest::newRow("empty line is a row of one empty cell")
        << "a,b\n\n"
        << comma << int(RFC_4180) << Table { { "a", "b" }, { "" } } << 2;
    QTest::newRow("trailing delimiter gives an empty last cell")
        << "a,b," << comma << int(RFC_4180) << Table { { "a", "b", "" } } << 0;
    QTest::newRow("delimiter before LF") << "a,\n"
                                         << comma << int(RFC_4180) << Table { { "a", "" } } << 2;
    QTest::newRow("doubled quotes stay in the cell")
        << "\"a\"\"b\",c" << comma << int(RFC_4180) << Table { { "\"a\"\"b\"", "c" } } << 0;
    QTest::newRow("quote inside an unquoted cell is data")
        << "ab\"cd,e" << comma << int(RFC_4180) << Table { { "ab\"cd", "e" } } << 0;
    // After the closing quote, c makes the cell unquoted, so the comma behind d splits as usual.
    QTest::newRow("text after the closing quote stays in the cell")
        << "\"ab\"cd,e" << comma << int(RFC_4180) << Table { { "\"ab\"cd", "e" } } << 0;
    // The CR LF lies inside quotes and is not counted: only the LF after c sets a bit, hence 2 and
    // not 3.
    QTest::newRow("quoted CR LF is data") << "\"a\r\nb\",c\nd" << comma << int(RFC_4180)
                                          << Table { { "\"a\r\nb\"", "c" }, { "d" } } << 2;
    QTest::newRow("Delimiter Only splits a quoted a,b")
        << "\"a,b\"" << comma << int(DELIMITER) << Table { { "\"a", "b\"" } } << 0;
    // The string literal is split after \x1e because the d that follows is a hexadecimal digit and
    // would otherwise become part of the escape.
    QTest::newRow("lone CR, CR LF and RS end rows")
        << "a\rb\r\nc\x1e"
           "d"
        << comma << int(RFC_4180) << Table { { "a" }, { "b" }, { "c" }, { "d" } } << 7;
    for (const ParsingStandard standard : allStandards)
        QTest::addRow("RS ends a row under %s",
                      qPrintable(Utilities::parsingStandardToString(standard)))
            << "a,b\x1e"
               "c"
            << comma << int(standard) << Table { { "a", "b" }, { "c" } } << 4;
    // The expected rows have 3, 1 and 2 cells. The container is 3 columns wide, and its cells (1,
    // 1), (1, 2) and (2, 2) must read as empty.
    QTest::newRow("short row reads missing cells as empty")
        << "a,b,c\nd\ne,f\n"
        << comma << int(RFC_4180) << Table { { "a", "b", "c" }, { "d" }, { "e", "f" } } << 2;
    QTest::newRow("CR CR LF gives an empty row")
        << "a\r\r\nb" << comma << int(RFC_4180) << Table { { "a" }, { "" }, { "b" } } << 3;
    // The final LF is dropped from the cell and never ends a row, so the line ending bits stay 0
    // although the text has two LFs.
    QTest::newRow("unclosed quote runs to the end without the final LF")
        << "a,\"bc\nd,e\n"
        << comma << int(RFC_4180) << Table { { "a", "\"bc\nd,e" } } << 0;
    // Only the last unit is cut, so CR LF loses its LF and the CR remains as data.
    QTest::newRow("unclosed quote after CR LF keeps the CR")
        << "a,\"bc\r\n"
        << comma << int(RFC_4180) << Table { { "a", "\"bc\r" } } << 0;
    QTest::newRow("unclosed quote loses a final one-unit delimiter")
        << "a,\"b," << comma << int(RFC_4180) << Table { { "a", "\"b" } } << 0;
    // The counterpart of the case before: with a delimiter of more than one unit, the final ::
    // stays in the unclosed cell.
    QTest::newRow("long delimiter: unclosed quote keeps a final delimiter")
        << "a::\"b::" << colons << int(RFC_4180) << Table { { "a", "\"b::" } } << 0;
    QTest::newRow("lone quote at the end")
        << "a,\"" << comma << int(RFC_4180) << Table { { "a", "\"" } } << 0;
    // The :: before the LF gives an empty third cell, and the one inside the quoted cell is data.
    QTest::newRow("two-character delimiter")
        << "a::b::\nc::\"d::e\"::f" << colons << int(RFC_4180)
        << Table { { "a", "b", "" }, { "c", "\"d::e\"", "f" } } << 2;
    QTest::newRow("two-character delimiter takes the first match")
        << "a:::b" << colons << int(RFC_4180) << Table { { "a", ":b" } } << 0;
    QTest::newRow("two-character delimiter, Delimiter Only")
        << "\"a::b\"" << colons << int(DELIMITER) << Table { { "\"a", "b\"" } } << 0;
    // A final row end is cut from an unclosed cell whatever the delimiter's length; only the cut
    // of a final delimiter depends on it.
    QTest::newRow("long delimiter: unclosed quote without the final LF")
        << "a::\"b\nc\n"
        << colons << int(RFC_4180) << Table { { "a", "\"b\nc" } } << 0;
    // Were the quotes obeyed here, the second and third rows would be one.
    QTest::newRow("no delimiter: one cell per row, quotes mean nothing")
        << "a,b\n\"c\nd\"" << QString() << int(RFC_4180)
        << Table { { "a,b" }, { "\"c" }, { "d\"" } } << 2;
    QTest::newRow("no delimiter: trailing empty line")
        << "a\r\n\r\n"
        << QString() << int(RFC_4180) << Table { { "a" }, { "" } } << 1;
    QTest::newRow("non-ASCII cells") << "é,日本\n😀,\"x,ü\"" << comma << int(RFC_4180)
                                     << Table { { "é", "日本" }, { "😀", "\"x,ü\"" } } << 2;
}

// Each hand-written case checks the reference itself against the written-out table, then the
// container against both, in a one-byte, a two-byte and a four-byte encoding.
void TestLoaderReference::corpus()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(int, standard);
    QFETCH(Table, expected);
    QFETCH(int, lineEndings);

    // Units of 1, 2 and 4 bytes. The last one has a byte order mark as well, so positions in the
    // file are shifted by its length.
    const QList<FileEncoding> encodings = {
        { QStringLiteral("UTF-8"), UTF8, UTF8, false },
        { QStringLiteral("UTF-16BE"), UTF16BE, UTF16BE, false },
        { QStringLiteral("UTF-32LE BOM"), UTF32LE, UTF32LE, true },
    };
    for (const FileEncoding &encoding : encodings) {
        const bool quoting = standard != DELIMITER && !delimiter.isEmpty();
        // Parses the text directly, without an encoding round trip, so that a mismatch in the next
        // two checks can only come from the parser or the written-out table.
        const Reference ref = referenceParse(text, delimiter, quoting,
                                             usesLongDelimiter(delimiter, encoding.written));
        QCOMPARE(ref.rows, expected);
        QCOMPARE(ref.lineEndings, lineEndings);

        LoadSetup setup;
        setup.delimiter = delimiter;
        setup.encoding = encoding.opened;
        setup.standard = ParsingStandard(standard);
        // The helper has already recorded the failure; going on would only report the same case
        // again for the next encoding.
        if (!checkAgainstReference(encodeFile(text, encoding), encoding, setup, encoding.name))
            return;
    }
}

void TestLoaderReference::emptyAndMissingFiles()
{
    // The one container is used for all the loads below, as it is the left-over state between
    // loads that is tested.
    EditableDataContainer container;
    const QString path = writeTemp(QStringLiteral("table"), "a,b\nc,d\n");
    configure(container, path, LoadSetup());
    QVERIFY(container.loadCSV());
    QCOMPARE(container.rowCount(), 2);

    // A file truncated to nothing must not reload as the table it held before.
    QVERIFY(writeFile(path, QByteArray()));
    // Created after the first load, so the count covers the load of the emptied file alone: an
    // empty file is a success and must be announced like any other.
    QSignalSpy finished(&container, &EditableDataContainer::loadFinishedSignal);
    QVERIFY(container.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(container.rowCount(), 0);
    QCOMPARE(container.colCount(), 0);

    // A file that holds nothing but the mark has no rows, yet the mark must be noticed.
    QVERIFY(writeFile(path, QByteArray("\xEF\xBB\xBF")));
    QVERIFY(container.loadCSV());
    QCOMPARE(container.rowCount(), 0);
    QVERIFY(container.hasBom);

    // A file that cannot be opened ends with the failure signal and a readable reason, both in the
    // signal and in loadErrorText. A cancelled load differs: its reason is empty.
    QSignalSpy failed(&container, &EditableDataContainer::loadFailedSignal);
    container.setFilePath(m_dir.filePath(QStringLiteral("missing.csv")));
    QVERIFY(!container.loadCSV());
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QVERIFY(!container.loadErrorText.isEmpty());
}

void TestLoaderReference::randomTables_data()
{
    QTest::addColumn<int>("encodingIndex");
    QTest::addColumn<QString>("delimiter");
    // Every encoding with every delimiter. The row carries only the index, and randomTables looks
    // the encoding up in the same list.
    const QList<FileEncoding> encodings = allEncodings();
    for (int e = 0; e < encodings.size(); ++e)
        for (const Delimiter &d : allDelimiters())
            QTest::addRow("%s, delimiter %s", qPrintable(encodings[e].name), qPrintable(d.name))
                << e << d.text;
}

void TestLoaderReference::randomTables()
{
    QFETCH(int, encodingIndex);
    QFETCH(QString, delimiter);
    const FileEncoding encoding = allEncodings().at(encodingIndex);
    const QStringList nonAscii = nonAsciiPieces(encoding.written);
    const bool longDelimiter = usesLongDelimiter(delimiter, encoding.written);

    // The seeds are fixed, so each run tests the same texts. Seed 2 with encoding 3 starts the
    // generator at 2 * 7919 + 3 = 15841; with far fewer than 7919 encodings, no two pairs share a
    // start value.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QRandomGenerator random(seed * 7919 + quint32(encodingIndex));
        QString text = randomText(random, delimiter, nonAscii, int(random.bounded(1, 400)));
        // The unclosed quote at the very end has cases of its own; here every table ends
        // outside quotes so that the rest of the file is compared on every seed.
        if (referenceParse(text, delimiter, true, longDelimiter).unclosedQuote)
            text += QStringLiteral("\"\n");
        // A text that ended inside quotes has had a quote and an LF added, so it ends in a closed
        // cell and a finished row. Under DELIMITER the extra quote is simply one more data
        // character.
        const QByteArray bytes = encodeFile(text, encoding);
        // An empty result means the text could not be encoded, and comparing two empty tables
        // would prove nothing.
        QVERIFY(!bytes.isEmpty());
        for (const ParsingStandard standard : allStandards) {
            LoadSetup setup;
            setup.delimiter = delimiter;
            setup.encoding = encoding.opened;
            setup.standard = standard;
            const QString what = QStringLiteral("seed %1, %2")
                                     .arg(seed)
                                     .arg(Utilities::parsingStandardToString(standard));
            if (!checkAgainstReference(bytes, encoding, setup, what))
                return;
        }
        LoadSetup limited;
        limited.delimiter = delimiter;
        limited.encoding = encoding.opened;
        // Between 0 and 11, which keeps 1 to 12 rows. The standard stays at its default, since the
        // loop above has covered the others without a limit.
        limited.rowLimit = int(random.bounded(12));
        if (!checkAgainstReference(
                bytes, encoding, limited,
                QStringLiteral("seed %1, row limit %2").arg(seed).arg(limited.rowLimit)))
            return;
    }
}

void TestLoaderReference::generatedTables_data()
{
    QTest::addColumn<int>("encodingIndex");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("rowEnd");
    const QList<FileEncoding> encodings = allEncodings();
    const QList<Delimiter> delimiters = allDelimiters();
    for (int e = 0; e < encodings.size(); ++e) {
        for (int d = 0; d < delimiters.size(); ++d) {
            // Spreads the three row ends over the grid instead of tripling the number of rows.
            // Seven delimiters in a row cover all three values for each encoding: encoding 1 with
            // delimiter 1 gives 2, which is RS. The names below must match the order of CsvRowEnd,
            // to which the number is cast.
            const int rowEnd = (e + d) % 3;
            QTest::addRow("%s, delimiter %s, row end %s", qPrintable(encodings[e].name),
                          qPrintable(delimiters[d].name),
                          rowEnd == 0       ? "CR LF"
                              : rowEnd == 1 ? "LF"
                                            : "RS")
                << e << delimiters[d].text << rowEnd;
        }
    }
}

// The generator's own tables: quoted cells with doubled quotes, delimiters and line breaks,
// long cells, and as many rows as the generator says it wrote.
void TestLoaderReference::generatedTables()
{
    QFETCH(int, encodingIndex);
    QFETCH(QString, delimiter);
    QFETCH(int, rowEnd);
    const FileEncoding encoding = allEncodings().at(encodingIndex);

    CsvGeneratorOptions options;
    options.seed = 42 + quint64(encodingIndex);
    options.targetBytes = 96 * 1024;
    // Without a delimiter a row can hold only one cell.
    options.columns = delimiter.isEmpty() ? 1 : 7;
    options.quotedPercent = 30;
    options.lineBreakPercent = 30;
    options.longPercent = 2;
    options.encoding = encoding.written;
    options.bom = encoding.bom;
    options.delimiter = delimiter;
    options.rowEnd = CsvRowEnd(rowEnd);
    CsvGenerator generator(options);
    QVERIFY2(generator.isValid(), qPrintable(generator.errorText()));
    const QByteArray bytes = generator.generateAll();

    LoadSetup setup;
    setup.delimiter = delimiter;
    setup.encoding = encoding.opened;
    QVERIFY(checkAgainstReference(bytes, encoding, setup,
                                  QStringLiteral("generator seed %1").arg(options.seed)));

    // Without a delimiter quoted line breaks split rows, so only delimited tables keep count.
    if (!delimiter.isEmpty()) {
        EditableDataContainer container;
        configure(container, writeTemp(QStringLiteral("gen"), bytes), setup);
        QVERIFY(container.loadCSV());
        // A check that does not depend on the reference: the generator knows how many rows it
        // wrote, and quoted line breaks must not add to that number.
        QCOMPARE(qint64(container.rowCount()), generator.rowsGenerated());
        QCOMPARE(container.colCount(), options.columns);
    }
}

// The benchmarks size their tables in rows; quoted line breaks must not end a row early.
void TestLoaderReference::generatorStopsAtRowTarget()
{
    CsvGeneratorOptions options;
    options.seed = 5;
    options.columns = 3;
    options.quotedPercent = 50;
    options.lineBreakPercent = 50;
    // Sixteen bytes are used up after a few rows, so reaching 1000 shows that the row target
    // decides when both are set.
    options.targetBytes = 16;
    options.targetRows = 1000;
    CsvGenerator generator(options);
    const QByteArray bytes = generator.generateAll();
    QCOMPARE(generator.rowsGenerated(), qint64(1000));

    LoadSetup setup;
    setup.delimiter = QStringLiteral(",");
    EditableDataContainer container;
    configure(container, writeTemp(QStringLiteral("rows"), bytes), setup);
    QVERIFY(container.loadCSV());
    // The loader has to agree with the generator although many quoted cells contain line breaks
    // and the file therefore has more lines than rows.
    QCOMPARE(container.rowCount(), 1000);
}

// The text in rows is repeated many times, so it must end with a row end and outside quotes;
// otherwise each repetition would change the meaning of the next. An unclosed quote belongs in
// tail, which is added once at the end.
void TestLoaderReference::maskedRows_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("rowLimit");
    QTest::addColumn<QString>("tail");

    const QString comma = QStringLiteral(",");
    const int rfc = int(RFC_4180);
    QTest::newRow("plain rows") << "abc,de,f\n" << comma << rfc << INT_MAX << QString();
    QTest::newRow("CR LF rows and empty cells") << "a,,b\r\n,\r\n\r\n"
                                                << comma << rfc << INT_MAX << QString();
    QTest::newRow("lone CR, RS and CR CR LF") << "a,b\rc\x1e"
                                                 "d,e\r\r\n"
                                              << comma << rfc << INT_MAX << QString();
    QTest::newRow("quoted delimiters and doubled quotes") << "\"a,b\",\"c\"\"d\",\"\"\n\"\"\"\",e\n"
                                                          << comma << rfc << INT_MAX << QString();
    QTest::newRow("quoted line breaks") << "\"a\r\nb\",c\n\"x\ny\rz\x1e\"\n"
                                        << comma << rfc << INT_MAX << QString();
    QTest::newRow("ragged rows") << "a\nb,c,d,e,f,g,h\n\ni,j\n"
                                 << comma << rfc << INT_MAX << QString();
    QTest::newRow("quote in mid-cell") << "ab\"c,d\"\ne,f\n"
                                       << comma << rfc << INT_MAX << QString();
    QTest::newRow("text after the closing quote") << "\"ab\"c\"d,e\nf,\"g\"h,\"i\n\"\n"
                                                  << comma << rfc << INT_MAX << QString();
    QTest::newRow("irregular rows among regular ones") << "a,b,c\nd\"e,f\ng,\"h,i\",j\n\"k\"l,m\n"
                                                       << comma << rfc << INT_MAX << QString();
    // The quoted part is 40 times 5 bytes, so the cell covers more than three blocks of 64 bytes,
    // and whole blocks lie inside quotes.
    QTest::newRow("quoted cell over several blocks")
        << "\"" + QStringLiteral("p,q\r\n").repeated(40) + "\",z\nshort\n"
        << comma << rfc << INT_MAX << QString();
    // The long rows have 170 * 5 + 3 = 853 and 260 * 5 + 3 = 1303 bytes before their LF. The short
    // row behind them checks that the walk finds its place again.
    QTest::newRow("rows longer than the masks take") << QStringLiteral("cell,").repeated(170)
            + "mid\n" + QStringLiteral("cell,").repeated(260)
            + "end\nx,y\n" << comma << rfc << INT_MAX << QString();
    QTest::newRow("unclosed quote at the end")
        << "a,\"b\"\nc,d\n"
        << comma << rfc << INT_MAX << QStringLiteral("e,\"f,g\nh\n");
    QTest::newRow("Delimiter Only takes quotes as text")
        << "\"a,b\",c\"d\n\"e\n"
        << comma << int(DELIMITER) << INT_MAX << QString();
    QTest::newRow("no delimiter") << "a,b\n\"c\nd\"\r\n"
                                  << QString() << rfc << INT_MAX << QString();
    QTest::newRow("semicolon") << "a;\"b;c\";d\n"
                               << QStringLiteral(";") << rfc << INT_MAX << QString();
    // Each repetition gives two rows, the padding row and this one. Limit 37 keeps rows 0 to 37,
    // that is 19 repetitions, so the load stops right after a data row with much of the file still
    // ahead.
    QTest::newRow("row limit in the middle of masked rows") << "abc,de,f\n"
                                                            << comma << rfc << 37 << QString();
}

// Files long enough for the sequential walks to take rows from the masks of their 64-byte
// blocks: each case's rows come again and again after a row of growing length, so every
// quote, delimiter and row end falls on every position of a block and on block ends. The
// whole-file load and the stream-edit load in windows of several sizes must both give what
// the reference gives.
void TestLoaderReference::maskedRows()
{
    QFETCH(QString, rows);
    QFETCH(QString, delimiter);
    QFETCH(int, standard);
    QFETCH(int, rowLimit);
    QFETCH(QString, tail);

    QString text;
    // The padding takes the lengths 0 to 66, more than the 64 positions of a block, and 140
    // repetitions go through them twice.
    for (int k = 0; k < 140; ++k)
        text += QString(k % 67, u'p') + QLatin1Char('\n') + rows;
    text += tail;
    const FileEncoding encoding { QStringLiteral("UTF-8"), UTF8, UTF8, false };
    const QByteArray bytes = encodeFile(text, encoding);
    LoadSetup setup;
    setup.delimiter = delimiter;
    setup.standard = ParsingStandard(standard);
    setup.rowLimit = rowLimit;
    QVERIFY(checkAgainstReference(bytes, encoding, setup, QStringLiteral("whole file")));

    const bool quoting = standard != DELIMITER && !delimiter.isEmpty();
    // longDelimiter is false because every delimiter in these cases is a single byte in UTF-8, or
    // none.
    const Reference ref = referenceParse(text, delimiter, quoting, false, rowLimit);
    const QString path = writeTemp(QStringLiteral("masked"), bytes);
    // 200 and 1000 are not multiples of 64, so their windows end inside a block, while 4096 is
    // one. The 200-byte window is also shorter than the longest rows, which then spread over
    // several windows.
    for (const qint64 block : { 200, 1000, 4096 }) {
        StreamEditDataContainer stream;
        stream.rowLimit = rowLimit;
        stream.setFilePath(path);
        stream.setDelimiters(delimiter, delimiter);
        stream.setEncoding(UTF8);
        stream.setParsingStandard(ParsingStandard(standard));
        // Has to be set before loadCSV, as it gives the size of the windows that load reads.
        stream.loadBlockBytes = block;
        QVERIFY2(stream.loadCSV(), qPrintable(stream.loadErrorText));
        const QString diff = difference(stream, ref.rows, UTF8);
        QVERIFY2(diff.isEmpty(),
                 qPrintable(
                     QStringLiteral("stream edit, windows of %1 bytes: %2").arg(block).arg(diff)));
        QCOMPARE(stream.lineEndingsSeen, ref.lineEndings);
    }
}

void TestLoaderReference::sequentialLargeFile_data()
{
    // The numbers are positions in allEncodings and must be adjusted if that list is reordered.
    QTest::addColumn<int>("encodingIndex");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("rowLimit");
    QTest::newRow("UTF-8") << 0 << QStringLiteral(",") << INT_MAX;
    QTest::newRow("UTF-8, row limit") << 0 << QStringLiteral(",") << 20000;
    QTest::newRow("UTF-16LE") << 2 << QStringLiteral(";") << INT_MAX;
    QTest::newRow("Shift-JIS") << 19 << QStringLiteral(",") << INT_MAX;
    QTest::newRow("no delimiter") << 0 << QString() << INT_MAX;
}

// A file large enough for the sequential walk to run while its own thread reads the file
// ahead of it: every cell as the reference reads it, those beyond a row limit kept too.
void TestLoaderReference::sequentialLargeFile()
{
    QFETCH(int, encodingIndex);
    QFETCH(QString, delimiter);
    QFETCH(int, rowLimit);
    const FileEncoding encoding = allEncodings().at(encodingIndex);
    // One thread makes the loader take the sequential walk even for a file of this size. The guard
    // sets the limit back to 0, all threads, on every way out, including the early return of a
    // failed check; otherwise the tests that follow would run on one thread as well.
    ThreadPool::setThreadLimit(1);
    const auto allThreads = qScopeGuard([] { ThreadPool::setThreadLimit(0); });

    CsvGeneratorOptions options;
    options.seed = 1234 + quint64(encodingIndex);
    options.targetBytes = 18 << 20;
    options.columns = delimiter.isEmpty() ? 1 : 9;
    options.quotedPercent = 25;
    options.lineBreakPercent = 10;
    options.encoding = encoding.written;
    options.delimiter = delimiter;
    CsvGenerator generator(options);
    QVERIFY2(generator.isValid(), qPrintable(generator.errorText()));
    const QByteArray bytes = generator.generateAll();
    // The generator is asked for 18 MiB. This makes sure that the file really is above 16 MiB, so
    // that a change in the generator cannot turn the test into one on a small file.
    QVERIFY(bytes.size() > 16 << 20);
    LoadSetup setup;
    setup.delimiter = delimiter;
    setup.encoding = encoding.opened;
    setup.rowLimit = rowLimit;
    QVERIFY(checkAgainstReference(bytes, encoding, setup, encoding.name));
    if (rowLimit != INT_MAX) {
        EditableDataContainer container;
        configure(container, writeTemp(QStringLiteral("limited"), bytes), setup);
        QVERIFY(container.loadCSV());
        QVERIFY(container.partialLoad);
        // The limit cuts the table, not the data: the load is marked partial, but the buffer still
        // holds every byte of the file.
        QCOMPARE(qsizetype(container.buffer.size()), bytes.size());
    }
}

void TestLoaderReference::blockBoundaries_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("encoding");

    // The loader under test follows from the delimiter's length and the encoding's unit size, so
    // each line here stands for one code path.
    const struct
    {
        const char *loader;
        QString delimiter;
        EncodingType encoding;
    } loaders[] = {
        { "one-byte", QStringLiteral(","), UTF8 },
        { "multi-byte", QStringLiteral(","), UTF16LE },
        { "no delimiter", QString(), UTF8 },
        { "no delimiter multi-byte", QString(), UTF32BE },
        { "long delimiter", QStringLiteral("::"), UTF8 },
    };
    // One below, at and one above the multiples of 1024 and 4096, where a block or chunk is just
    // not full, exactly full or just begun.
    for (const auto &loader : loaders)
        for (const int rows : { 1023, 1024, 1025, 2049, 4095, 4096, 4097, 8193 })
            QTest::addRow("%s, %d rows", loader.loader, rows)
                << rows << loader.delimiter << int(loader.encoding);
}

// Rows 1024k start new blocks of offsets, 4096 positions a chunk of the mappings. Row lengths
// vary and a wider row comes late, so earlier rows must read the new columns as missing.
void TestLoaderReference::blockBoundaries()
{
    QFETCH(int, rows);
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    const EncodingType type = EncodingType(encoding);
    const int unit = unitSize(type);

    QString text;
    QList<qint64> rowStarts;
    for (int r = 0; r < rows; ++r) {
        // Characters times unit gives the byte offset because the text is plain ASCII and the file
        // has no mark. Anything else in the cells would make these expected offsets wrong.
        rowStarts << text.size() * unit;
        // Rows have 1 to 4 cells, except the third from the end with 9. The columns it adds appear
        // when nearly all rows are already stored.
        const int cells = delimiter.isEmpty() ? 1 : (r == rows - 3 ? 9 : 1 + r % 4);
        for (int c = 0; c < cells; ++c) {
            if (c > 0)
                text += delimiter;
            // Column numbers stay below 10, so each cell's text is unique and a wrong row or
            // column shows in the message: row 12, column 3 holds 123.
            text += QString::number(r * 10 + c);
        }
        text += r % 3 == 0 ? QStringLiteral("\r\n") : QStringLiteral("\n");
    }
    const FileEncoding fileEncoding { QString(), type, type, false };
    const QByteArray bytes = encodeFile(text, fileEncoding);
    LoadSetup setup;
    setup.delimiter = delimiter;
    setup.encoding = type;
    QVERIFY(checkAgainstReference(bytes, fileEncoding, setup, QStringLiteral("rows %1").arg(rows)));

    EditableDataContainer container;
    configure(container, writeTemp(QStringLiteral("blocks"), bytes), setup);
    QVERIFY(container.loadCSV());
    // The number of started blocks, rounded up: 1023 rows give 2046 / 1024 = 1, 1025 rows give 2,
    // and 8193 rows give 9.
    QCOMPARE(container.blockBases.size(), size_t((rows + 1023) / 1024));
    for (int k = 0; k * 1024 < rows; ++k) {
        QCOMPARE(qint64(container.blockBases[size_t(k)]), rowStarts[k * 1024]);
        // Set to impossible offsets, so a call that returned true without filling them in would be
        // noticed.
        qint64 start = -1;
        qint64 end = -1;
        QVERIFY(container.cellByteRange(k * 1024, 0, start, end));
        // The first cell begins where its row begins, so the stored block base and the range
        // worked out for the cell must name the same byte.
        QCOMPARE(start, rowStarts[k * 1024]);
    }
}

void TestLoaderReference::tokenAcrossChunkBoundary_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("bytesBefore"); // the token's first byte lies this far before 8 MiB

    const struct
    {
        const char *name;
        QString delimiter;
        EncodingType encoding;
    } cases[] = {
        { "'::' in UTF-8", QStringLiteral("::"), UTF8 },
        { "'|#|' in UTF-8", QStringLiteral("|#|"), UTF8 },
        { "'::' in UTF-16LE", QStringLiteral("::"), UTF16LE },
        { "'::' in UTF-32BE", QStringLiteral("::"), UTF32BE },
    };
    for (const auto &c : cases) {
        const int unit = unitSize(c.encoding);
        // The two lists run in parallel: each name describes the token at the same position.
        const QStringList tokens = { c.delimiter, QStringLiteral("\r\n"), QStringLiteral("\"\""),
                                     QStringLiteral("\"") + c.delimiter };
        const QStringList names
            = { QStringLiteral("delimiter"), QStringLiteral("CR LF"),
                QStringLiteral("doubled quote"), QStringLiteral("closing quote and delimiter") };
        for (int t = 0; t < tokens.size(); ++t) {
            const int tokenBytes = int(tokens[t].size()) * unit;
            // Goes from a token that begins exactly at the boundary to one that ends exactly
            // there, in whole units. For :: in UTF-8 that is 0, 1 and 2 bytes before, and only 1
            // cuts it; in UTF-32 it is 0, 4 and 8.
            for (int before = 0; before <= tokenBytes; before += unit)
                QTest::addRow("%s, %s starting %d bytes before 8 MiB", c.name, qPrintable(names[t]),
                              before)
                    << c.delimiter << int(c.encoding) << tokens[t] << before;
        }
    }
}

// The long-delimiter loader reads 8 MiB chunks; a token cut by a chunk's end must still be
// seen whole.
void TestLoaderReference::tokenAcrossChunkBoundary()
{
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    QFETCH(QString, token);
    QFETCH(int, bytesBefore);
    const EncodingType type = EncodingType(encoding);
    const int unit = unitSize(type);
    // Exact, since both numbers are multiples of the unit. With :: in UTF-16LE starting 2 bytes
    // early, the token is character (8388608 - 2) / 2 = 4194303.
    const qsizetype tokenAt = (chunkBytes - bytesBefore) / unit; // in characters

    QString text;
    text.reserve(tokenAt + 1000);
    // Under a sanitizer the rows before the token are fewer and longer: the cost there is per
    // cell, and the token still lies where the chunk ends.
    const QString first
        = SanitizedSizes::pick(QStringLiteral("alpha"), QString(1000, QLatin1Char('a')));
    // Each filler row has a quoted cell with a delimiter inside, so a loader that loses track of
    // the quotes goes wrong long before the token.
    const QString row = first + delimiter + QStringLiteral("\"b") + delimiter
        + QStringLiteral("c\"") + delimiter + QStringLiteral("12345\n");
    // Leaves at least 100 characters free in front of the token, more than the start of the last
    // row needs, so the padding length below cannot become negative.
    while (text.size() + row.size() < tokenAt - 100)
        text += row;
    // The last row before the token: a quoted cell when the token only means something
    // inside quotes, padded so that the token begins exactly at tokenAt.
    const bool insideQuotes = token.startsWith(quote);
    text += QStringLiteral("x") + delimiter;
    if (insideQuotes)
        text += quote;
    // The length is worked out after the cell's start has been added, so the padding fills exactly
    // what is left up to tokenAt.
    text += QString(tokenAt - text.size(), QLatin1Char('p'));
    // Guards the whole set-up: if the token were off by one character, the boundary would no
    // longer cut it and the test would pass for nothing.
    QCOMPARE(text.size(), tokenAt);
    text += token;
    // A doubled quote leaves the cell open, so it needs one more quote to close. The token of
    // quote and delimiter closes the cell itself and needs nothing.
    text += insideQuotes && token == QStringLiteral("\"\"") ? QStringLiteral("q\"") : QString();
    text += QStringLiteral("tail") + delimiter + QStringLiteral("end\n");
    // Rows behind the boundary show that the walk goes on correctly in the next chunk, not only
    // that the cut token was read.
    for (int r = 0; r < 20; ++r)
        text += row;

    const FileEncoding fileEncoding { QString(), type, type, false };
    LoadSetup setup;
    setup.delimiter = delimiter;
    setup.encoding = type;
    QVERIFY(checkAgainstReference(encodeFile(text, fileEncoding), fileEncoding, setup,
                                  QStringLiteral("token at byte %1").arg(tokenAt * unit)));
}

void TestLoaderReference::rowLimit_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("partial");

    const struct
    {
        const char *loader;
        QString delimiter;
        EncodingType encoding;
    } loaders[] = {
        { "one-byte", QStringLiteral(","), UTF8 },
        { "multi-byte", QStringLiteral(";"), UTF16BE },
        { "no delimiter", QString(), WINDOWS_1252 },
        { "no delimiter multi-byte", QString(), UTF16LE },
        { "long delimiter", QStringLiteral("::"), UTF8 },
    };
    // The file has 2000 rows.
    for (const auto &loader : loaders) {
        // The limit is the index of the last row kept. Limit 0 gives one row, 1024 gives 1025, and
        // 1999 is the last of the 2000 rows, so nothing is missing and the load must not call
        // itself partial.
        QTest::addRow("%s, limit 0 keeps one row", loader.loader)
            << loader.delimiter << int(loader.encoding) << 0 << true;
        QTest::addRow("%s, limit 1024", loader.loader)
            << loader.delimiter << int(loader.encoding) << 1024 << true;
        QTest::addRow("%s, limit at the last row keeps the whole file", loader.loader)
            << loader.delimiter << int(loader.encoding) << 1999 << false;
        QTest::addRow("%s, limit beyond the file", loader.loader)
            << loader.delimiter << int(loader.encoding) << 5000 << false;
    }
}

void TestLoaderReference::rowLimit()
{
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    QFETCH(int, limit);
    QFETCH(bool, partial);
    const EncodingType type = EncodingType(encoding);

    QString text;
    // Odd rows carry a line break inside the quoted cell when there is a delimiter, so counting
    // lines instead of rows would stop too early. Without a delimiter quotes mean nothing and the
    // break is left out, which keeps the count at 2000 in every case.
    for (int r = 0; r < 2000; ++r)
        text += QStringLiteral("r%1%2\"q%3\"\n")
                    .arg(r)
                    .arg(delimiter)
                    .arg(r % 2 && !delimiter.isEmpty() ? QLatin1String("\n") : QLatin1String());
    const FileEncoding fileEncoding { QString(), type, type, false };
    const QByteArray bytes = encodeFile(text, fileEncoding);
    LoadSetup setup;
    setup.delimiter = delimiter;
    setup.encoding = type;
    setup.rowLimit = limit;
    QVERIFY(
        checkAgainstReference(bytes, fileEncoding, setup, QStringLiteral("limit %1").arg(limit)));

    EditableDataContainer container;
    configure(container, writeTemp(QStringLiteral("limit"), bytes), setup);
    QSignalSpy finished(&container, &EditableDataContainer::loadFinishedSignal);
    QVERIFY(container.loadCSV());
    QCOMPARE(finished.count(), 1);
    // Parsed without a limit to learn the full number of rows; the expected count is then the
    // smaller of that and limit + 1, added in 64 bits so that a limit of INT_MAX would not
    // overflow.
    const Reference ref
        = referenceParse(text, delimiter, !delimiter.isEmpty(), usesLongDelimiter(delimiter, type));
    QCOMPARE(container.rowCount(), int(qMin<qsizetype>(ref.rows.size(), qint64(limit) + 1)));
    QCOMPARE(container.partialLoad, partial);
}

void TestLoaderReference::preview_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<bool>("partial");

    // Files of 6 MiB go beyond the part a preview reads, the one of 1 MiB does not and must be
    // reported as complete.
    QTest::newRow("one-byte, 6 MiB file") << QStringLiteral(",") << int(UTF8) << 6 << true;
    QTest::newRow("multi-byte, 6 MiB file") << QStringLiteral(",") << int(UTF16LE) << 6 << true;
    QTest::newRow("no delimiter, 6 MiB file") << QString() << int(UTF8) << 6 << true;
    QTest::newRow("long delimiter, 6 MiB file") << QStringLiteral("::") << int(UTF8) << 6 << true;
    QTest::newRow("one-byte, 1 MiB file is whole")
        << QStringLiteral(",") << int(UTF8) << 1 << false;
}

// Preview reads the first 5 MiB: the table is the reference parse of those bytes (the last
// row cut where they end), and the load says it is partial.
void TestLoaderReference::preview()
{
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    QFETCH(int, megabytes);
    QFETCH(bool, partial);
    const EncodingType type = EncodingType(encoding);

    CsvGeneratorOptions options;
    options.seed = 7;
    options.targetBytes = qint64(megabytes) << 20;
    options.columns = delimiter.isEmpty() ? 1 : 6;
    options.encoding = type;
    options.delimiter = delimiter;
    options.quotedPercent = 0; // the cut at 5 MiB should fall into plain cells
    options.nonAscii = false;  // and between characters
    CsvGenerator generator(options);
    QVERIFY2(generator.isValid(), qPrintable(generator.errorText()));
    const QByteArray bytes = generator.generateAll();

    LoadSetup setup;
    setup.delimiter = delimiter;
    setup.encoding = type;
    setup.preview = true;
    const FileEncoding fileEncoding { QString(), type, type, false };
    // For a file shorter than 5 MiB, left() returns all of it, so the same comparison serves the
    // small case. 5 MiB is even, so a UTF-16 unit is not cut in two.
    const QByteArray previewed = bytes.left(previewBytes);
    const Reference ref = referenceParse(decodeFile(previewed, fileEncoding), delimiter,
                                         !delimiter.isEmpty(), usesLongDelimiter(delimiter, type));

    EditableDataContainer container;
    configure(container, writeTemp(QStringLiteral("preview"), bytes), setup);
    QSignalSpy started(&container, &EditableDataContainer::startProgressUpdateSignal);
    QVERIFY(container.loadCSV());
    // Checks how much was read, not only the table: a load that read the whole file and dropped
    // rows later would pass the cell comparison but not this.
    QCOMPARE(qint64(container.buffer.size()), qint64(previewed.size()));
    const QString diff = difference(container, ref.rows, type);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(container.partialLoad, partial);
    QCOMPARE(started.count(), 0);
}

// Writes the file on the first request and hands out the same one afterwards, since the progress,
// preview and cancel tests ask for the same combinations. An empty result means it could not be
// written, which callers must check.
QString TestLoaderReference::largeFile(const QString &delimiter, EncodingType encoding)
{
    // The name holds only the delimiter's length and the encoding. Two different delimiters of one
    // length must therefore not be used with the same encoding, or the second would get a file
    // made with the first.
    const QString path = m_dir.filePath(
        QStringLiteral("large-%1-%2.csv")
            .arg(delimiter.isEmpty() ? QStringLiteral("none") : QString::number(delimiter.size()))
            .arg(int(encoding)));
    if (QFile::exists(path))
        return path;
    CsvGeneratorOptions options;
    options.seed = 99;
    options.targetBytes = 26 << 20; // progress is reported from 24 MiB on
    options.columns = delimiter.isEmpty() ? 1 : 8;
    options.quotedPercent = 20;
    options.lineBreakPercent = 10;
    options.encoding = encoding;
    options.delimiter = delimiter;
    CsvGenerator generator(options);
    QString error;
    return generator.writeToFile(path, &error) ? path : QString();
}

// Also supplies the rows for the preview and the cancel tests, so a row added here runs in all
// three.
void TestLoaderReference::progressWithHandshake_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("threads"); // 0: every thread
    QTest::newRow("one-byte") << QStringLiteral(",") << int(UTF8) << 0;
    QTest::newRow("multi-byte") << QStringLiteral(",") << int(UTF16LE) << 0;
    QTest::newRow("no delimiter") << QString() << int(UTF8) << 0;
    QTest::newRow("long delimiter") << QStringLiteral("::") << int(UTF8) << 0;
    // The sequential walk of a large file, while its own thread reads the file ahead of it.
    QTest::newRow("one-byte, one thread") << QStringLiteral(",") << int(UTF8) << 1;
    QTest::newRow("multi-byte, one thread") << QStringLiteral(",") << int(UTF16LE) << 1;
}

// A threaded load with the lent mutex and wait condition, as the table model runs it: the
// receiver only wakes the condition. Percents rise to 100 and the load finishes once.
void TestLoaderReference::progressWithHandshake()
{
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    QFETCH(int, threads);
    ThreadPool::setThreadLimit(threads);
    const auto allThreads = qScopeGuard([] { ThreadPool::setThreadLimit(0); });
    const QString path = largeFile(delimiter, EncodingType(encoding));
    QVERIFY(!path.isEmpty());

    QMutex mutex;
    QWaitCondition condition;
    // Created without a parent because moveToThread refuses an object that has one. It is deleted
    // by hand at the end, once the load thread has finished.
    auto *container = new EditableDataContainer;
    LoadSetup setup;
    setup.delimiter = delimiter;
    setup.encoding = EncodingType(encoding);
    configure(*container, path, setup);
    container->progressMutex = &mutex;
    container->progressCondition = &condition;

    // Every count is kept on this thread: the receiver lives here, so the load thread's
    // signals reach it queued, as they reach the table model.
    QList<int> percents;
    QList<int> totals;
    int lastMib = -1;
    int starts = 0;
    int finished = 0;
    int failed = 0;
    QObject receiver;
    // The receiver as context makes Qt queue the call to this thread, so the counters need no
    // lock. Waking the condition is this side's part of the hand-shake with the load thread.
    connect(container, &EditableDataContainer::startProgressUpdateSignal, &receiver, [&] {
        ++starts;
        condition.wakeAll();
    });
    connect(container, &EditableDataContainer::loadProgressUpdateSignal, &receiver,
            [&](int current, int total, int mib) {
                percents << current;
                totals << total;
                lastMib = mib;
                condition.wakeAll();
            });
    connect(container, &EditableDataContainer::loadFinishedSignal, &receiver, [&] { ++finished; });
    connect(container, &EditableDataContainer::loadFailedSignal, &receiver,
            [&](const QString &) { ++failed; });

    QThread thread;
    // Done before the thread starts, so that its started signal runs loadCSV over there and not on
    // this thread.
    container->moveToThread(&thread);
    connect(&thread, &QThread::started, container, &EditableDataContainer::loadCSV);
    thread.start();
    // The macro keeps the event loop running while it waits. A blocking wait would hold back the
    // queued signals, and with them the wake-ups the load waits for.
    QTRY_VERIFY_WITH_TIMEOUT(finished + failed > 0, 60000);
    thread.quit();
    // After this the load thread has ended, so the container can be read and deleted from here.
    QVERIFY(thread.wait(60000));

    QStringList shown;
    for (const int p : percents)
        shown << QString::number(p);
    // Kept in a variable because the checks below pass its raw pointer, which must stay valid
    // while the message is built.
    const QByteArray seen = shown.join(QLatin1Char(' ')).toLatin1();
    QCOMPARE(failed, 0);
    QCOMPARE(finished, 1);
    QCOMPARE(starts, 1);
    QVERIFY(!percents.isEmpty());
    // Each percent has to be higher than the one before; a repeated value fails as well.
    for (int i = 1; i < percents.size(); ++i)
        QVERIFY2(percents[i] > percents[i - 1], seen.constData());
    QVERIFY2(percents.first() >= 1, seen.constData());
    // At least one report from the middle, so a loader that only reported its start and its end
    // would not pass.
    QVERIFY2(std::any_of(percents.cbegin(), percents.cend(), [](int p) { return p > 5 && p < 96; }),
             seen.constData());
    QCOMPARE(percents.last(), 100);
    for (const int total : totals)
        QCOMPARE(total, 100);
    // Whole MiB, rounded down: a file of 26.4 MiB must be reported as 26 at the end.
    QCOMPARE(lastMib, int(QFileInfo(path).size() / 1048576));
    QVERIFY(container->rowCount() > 0);
    delete container;
}

void TestLoaderReference::previewReportsNoProgress_data()
{
    progressWithHandshake_data();
}

// A preview of a file large enough for progress reports reads 5 MiB and reports nothing.
void TestLoaderReference::previewReportsNoProgress()
{
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    const QString path = largeFile(delimiter, EncodingType(encoding));
    QVERIFY(!path.isEmpty());

    // Loaded on this thread with no mutex or condition lent. A preview sends no progress, so there
    // is no one it would have to wait for.
    EditableDataContainer container;
    LoadSetup setup;
    setup.delimiter = delimiter;
    setup.encoding = EncodingType(encoding);
    setup.preview = true;
    configure(container, path, setup);
    QSignalSpy started(&container, &EditableDataContainer::startProgressUpdateSignal);
    QSignalSpy progress(&container, &EditableDataContainer::loadProgressUpdateSignal);
    QSignalSpy finished(&container, &EditableDataContainer::loadFinishedSignal);
    QVERIFY(container.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(started.count(), 0);
    QCOMPARE(progress.count(), 0);
    // The buffer stops at the preview size although the file has more than 24 MiB, so the file was
    // not read in full.
    QCOMPARE(qint64(container.buffer.size()), previewBytes);
    QVERIFY(container.partialLoad);
}

void TestLoaderReference::cancelFromAnotherThread_data()
{
    progressWithHandshake_data();
}

// The load thread is held at its first progress report while this thread cancels; the load
// then ends with the failure signal (empty reason) and never with loadFinishedSignal.
void TestLoaderReference::cancelFromAnotherThread()
{
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    QFETCH(int, threads);
    // The row with one thread cancels the sequential walk, the others the load that uses all
    // threads.
    ThreadPool::setThreadLimit(threads);
    const auto allThreads = qScopeGuard([] { ThreadPool::setThreadLimit(0); });
    const QString path = largeFile(delimiter, EncodingType(encoding));
    QVERIFY(!path.isEmpty());

    QMutex mutex;
    QWaitCondition condition;
    auto *container = new EditableDataContainer;
    LoadSetup setup;
    setup.delimiter = delimiter;
    setup.encoding = EncodingType(encoding);
    configure(*container, path, setup);
    // Lent as in the progress test, but nothing in this test wakes the condition: the load has to
    // reach its first report and to end after the cancel without such an answer.
    container->progressMutex = &mutex;
    container->progressCondition = &condition;

    // The two semaphores fix the order: reached says that the load stands still in its report,
    // cancelSet lets it go on once the cancel flag is set. Without them a quick load could finish
    // before the cancel.
    QSemaphore reached;
    QSemaphore cancelSet;
    // Read and written only in the slot below, which runs on the load thread, so it needs no lock.
    bool held = false;
    // Runs on the load thread, inside the hand-shake.
    connect(
        container, &EditableDataContainer::loadProgressUpdateSignal, container,
        [&](int current, int, int) {
            // Holds the load once. cancelSet is released a single time, so a second acquire would
            // block for ever. A report of 96 or more is passed over too, because so late a hold
            // would not test a cancel in the middle of the work.
            if (held || current >= 96)
                return;
            held = true;
            reached.release();
            cancelSet.acquire();
        },
        Qt::DirectConnection);
    int finished = 0;
    QStringList failures;
    QObject receiver;
    connect(container, &EditableDataContainer::loadFinishedSignal, &receiver, [&] { ++finished; });
    connect(container, &EditableDataContainer::loadFailedSignal, &receiver,
            [&](const QString &reason) { failures << reason; });

    QThread thread;
    container->moveToThread(&thread);
    connect(&thread, &QThread::started, container, &EditableDataContainer::loadCSV);
    thread.start();
    // Waits without running the event loop, which works because the slot that releases it is
    // called directly on the load thread.
    QVERIFY(reached.tryAcquire(1, 60000));
    // Set while the load is held in its slot, and before the release, so the flag is in place when
    // the load resumes.
    container->setCancelled(true);
    cancelSet.release();
    QTRY_VERIFY_WITH_TIMEOUT(finished + failures.size() > 0, 60000);
    thread.quit();
    QVERIFY(thread.wait(60000));
    QCoreApplication::processEvents(); // a late queued signal would show here

    QCOMPARE(finished, 0);
    // Exactly one failure, and its reason is empty: that is how a receiver tells a cancelled load
    // from one that went wrong.
    QCOMPARE(failures, QStringList { QString() });
    delete container;
}

// Creates a QCoreApplication without a GUI, whose event loop delivers the queued signals of the
// threaded tests. The generated moc file is included below because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLoaderReference)
#include "tst_loader_reference.moc"
