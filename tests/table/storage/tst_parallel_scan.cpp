// The split parse of the loaders against their sequential walk: every encoding family,
// standard and delimiter kind, on random inputs whose chunk boundaries a tiny test chunk size
// drops onto every awkward byte, plus the fixed cases that once differed.

#include "core/threadpool.h"
#include "core/utilities_fileparams.h"
#include "table/storage/csvloadrun.h"
#include "table/storage/csvparallelscan.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include "support/cellindex.h"
#include "support/testfiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// How the random cells of one family are written as bytes.
enum class Family { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be, ShiftJis, Iso2022Jp };

// The storages whose loads split: Edit holds the bytes, Stream Edit and Read-Only read them
// per job.
enum class Storage { Edit, Stream, ReadOnly };

struct Setup
{
    Family family = Family::Utf8;
    int encoding = UTF8;
    QString delimiter = QStringLiteral(",");
    int standard = RFC_4180;
    QByteArray bom;
};
} // namespace

Q_DECLARE_METATYPE(Setup)

namespace {

struct Snapshot
{
    bool ok = false;
    QString error;
    int rows = 0;
    int cols = 0;
    // For Read-Only, its checkpoints as row, column and offset in bases.
    CellIndex index;
    int lineEndings = 0;
    bool partial = false;
    bool bom = false;
    // The source digest a load stores (a stream-edit load hashes what it reads).
    QByteArray digest;

    bool operator==(const Snapshot &) const = default;
};

QString describe(const Snapshot &s)
{
    QString text = QStringLiteral("ok %1 rows %2 cols %3 lines %4 partial %5 bom %6 error '%7'")
                       .arg(s.ok)
                       .arg(s.rows)
                       .arg(s.cols)
                       .arg(s.lineEndings)
                       .arg(s.partial)
                       .arg(s.bom)
                       .arg(s.error);
    text += QStringLiteral(" digest ") + QString::fromLatin1(s.digest.toHex());
    text += QStringLiteral(" bases");
    for (qint64 b : s.index.bases)
        text += QLatin1Char(' ') + QString::number(b);
    text += QStringLiteral(" | block firsts");
    for (qint64 b : s.index.blockFirsts)
        text += QLatin1Char(' ') + QString::number(b);
    text += QStringLiteral(" | row firsts");
    for (size_t r = 0; r < std::min<size_t>(s.index.rowFirsts.size(), 40); ++r)
        text += QLatin1Char(' ') + QString::number(s.index.rowFirsts[r]);
    text += QStringLiteral(" | offsets");
    for (size_t k = 0; k < std::min<size_t>(s.index.offsets.size(), 200); ++k)
        text += QLatin1Char(' ') + QString::number(s.index.offsets[k]);
    return text;
}

QByteArray encodeUnicode(Family family, const QString &text)
{
    switch (family) {
    case Family::Utf16Le:
        return QStringEncoder(QStringConverter::Utf16LE).encode(text);
    case Family::Utf16Be:
        return QStringEncoder(QStringConverter::Utf16BE).encode(text);
    case Family::Utf32Le:
        return QStringEncoder(QStringConverter::Utf32LE).encode(text);
    case Family::Utf32Be:
        return QStringEncoder(QStringConverter::Utf32BE).encode(text);
    default:
        return text.toUtf8();
    }
}

// Random text in the family's own bytes: short and long cells, quoted cells with row ends,
// delimiters and doubled quotes inside, quotes in mid-cell, blank rows, every row end, and
// the characters whose bytes look like specials (trail bytes, shifted ISO-2022-JP pairs).
QByteArray randomInput(const Setup &setup, QRandomGenerator &rng, qsizetype size)
{
    const bool unicode = setup.family != Family::ShiftJis && setup.family != Family::Iso2022Jp;
    QByteArray out = setup.bom;
    auto text = [&](const QString &piece) {
        out += unicode ? encodeUnicode(setup.family, piece) : piece.toLatin1();
    };
    auto ordinary = [&] {
        const int pick = int(rng.bounded(10));
        if (pick < 5) {
            text(QString(QChar(u'a' + char16_t(rng.bounded(26)))));
        } else if (unicode) {
            static const QString wide[]
                = { QStringLiteral("\u00e9"), QStringLiteral("\u65e5"),
                    QStringLiteral("\U0001F600"), QStringLiteral("\u2028") };
            text(wide[rng.bounded(4)]);
        } else if (setup.family == Family::ShiftJis) {
            static const uchar trails[] = { 0x40, 0x5C, 0x7C, 0x7E, 0x80, 0x9F, 0xFC, 0x2C };
            out += char(rng.bounded(2) ? 0x81 + rng.bounded(0x1F) : 0xE0 + rng.bounded(0x1D));
            out += char(trails[rng.bounded(8)]);
        } else {
            // A run in the two-byte set, whose pairs may hold '"', ',' and '|'; sometimes
            // left open so that only a line break ends it.
            out += "\x1b$B";
            const int pairs = 1 + int(rng.bounded(3));
            for (int i = 0; i < pairs; ++i) {
                static const char bytes[] = "\"\x2c|!~0Aa";
                out += bytes[rng.bounded(8)];
                out += bytes[rng.bounded(8)];
            }
            if (rng.bounded(4) == 0)
                out += '\x1e';
            if (rng.bounded(3) != 0)
                out += "\x1b(B";
        }
    };
    auto special = [&] {
        switch (rng.bounded(9)) {
        case 0:
        case 1:
            if (!setup.delimiter.isEmpty())
                text(setup.delimiter);
            break;
        case 2:
            text(QStringLiteral("\""));
            break;
        case 3:
            text(QStringLiteral("\"\""));
            break;
        case 4:
            text(QStringLiteral("\r"));
            break;
        case 5:
        case 6:
            text(QStringLiteral("\n"));
            break;
        case 7:
            text(QStringLiteral("\r\n"));
            break;
        default:
            text(QStringLiteral("\x1e"));
            break;
        }
    };
    while (out.size() < size) {
        const int pick = int(rng.bounded(12));
        if (pick < 6)
            ordinary();
        else if (pick < 9)
            special();
        else if (pick < 11) {
            // A whole quoted cell, perhaps with a row end or a delimiter inside.
            text(QStringLiteral("\""));
            for (int i = int(rng.bounded(6)); i > 0; --i)
                rng.bounded(3) ? ordinary() : special();
            text(QStringLiteral("\""));
        } else if (!setup.delimiter.isEmpty()) {
            text(setup.delimiter);
        }
    }
    if (unicode && rng.bounded(8) == 0)
        out.chop(1); // a cut-off code unit
    return out;
}

} // namespace

class TestParallelScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void matchesSequentialWalk_data();
    void matchesSequentialWalk();
    void fixedCases_data();
    void fixedCases();
    void cancelStopsTheSplitLoad_data();
    void cancelStopsTheSplitLoad();
    void writersLayoutIsCheckedByTheWalk_data();
    void writersLayoutIsCheckedByTheWalk();
    void readAheadBesideAWalk_data();
    void readAheadBesideAWalk();
    void windowKeepsTheFileOffsets_data();
    void windowKeepsTheFileOffsets();
    void splitReadsLandAtTheFileOffsets_data();
    void splitReadsLandAtTheFileOffsets();

private:
    Snapshot load(Storage storage, const Setup &setup, const QString &path, int rowLimit,
                  int threads, qint64 chunk);
    void compare(const Setup &setup, const QByteArray &bytes, int rowLimit, qint64 chunk,
                 const QString &what);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestParallelScan::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestParallelScan::cleanup()
{
    ThreadPool::setThreadLimit(0);
    CsvParallelScan::setChunkBytesForTesting(0);
    CsvScan::wideWalksAllowed = true;
}

Snapshot TestParallelScan::load(Storage storage, const Setup &setup, const QString &path,
                                int rowLimit, int threads, qint64 chunk)
{
    ThreadPool::setThreadLimit(threads);
    CsvParallelScan::setChunkBytesForTesting(chunk);
    Snapshot s;
    if (storage == Storage::ReadOnly) {
        // The index: every checkpoint as row, column and offset.
        ReadOnlyDataContainer index;
        index.setFilePath(path);
        index.setDelimiters(setup.delimiter, setup.delimiter);
        index.setEncoding(EncodingType(setup.encoding));
        index.setParsingStandard(ParsingStandard(setup.standard));
        s.ok = index.loadCSV();
        s.error = index.loadErrorText;
        s.rows = index.rowCount();
        s.cols = index.colCount();
        for (const ReadOnlyDataContainer::CellCheckpoint &c : index.checkpointList())
            s.index.bases.insert(s.index.bases.end(), { c.row, c.col, c.offset });
        s.lineEndings = index.lineEndingsSeen;
        s.partial = index.partialLoad;
        s.bom = index.hasBom;
        s.digest = index.sourceDigest();
        return s;
    }
    std::unique_ptr<EditableDataContainer> owned = storage == Storage::Edit
        ? std::make_unique<EditableDataContainer>()
        : std::make_unique<StreamEditDataContainer>();
    EditableDataContainer &container = *owned;
    container.setFilePath(path);
    container.setDelimiters(setup.delimiter, setup.delimiter);
    container.setEncoding(EncodingType(setup.encoding));
    container.setParsingStandard(ParsingStandard(setup.standard));
    container.rowLimit = rowLimit;
    s.ok = container.loadCSV();
    s.error = container.loadErrorText;
    s.rows = container.loadedRowCount;
    s.cols = container.loadedColCount;
    s.index = CellIndex(container);
    s.lineEndings = container.lineEndingsSeen;
    s.partial = container.partialLoad;
    s.bom = container.hasBom;
    s.digest = container.loadedSourceDigest();
    return s;
}

void TestParallelScan::compare(const Setup &setup, const QByteArray &bytes, int rowLimit,
                               qint64 chunk, const QString &what)
{
    // One file for all six loads: on a busy shared disk each file written costs more than the
    // loads of it.
    const QString path = writeFileIn(*m_dir, QStringLiteral("input.csv"), bytes);
    for (const Storage storage : { Storage::Edit, Storage::Stream, Storage::ReadOnly }) {
        // The sequential walk on the baseline processor's step, the split one on the widest
        // the processor has: each is the other's reference.
        CsvScan::wideWalksAllowed = false;
        const Snapshot sequential = load(storage, setup, path, rowLimit, 1, 0);
        CsvScan::wideWalksAllowed = true;
        const Snapshot split = load(storage, setup, path, rowLimit, 4, chunk);
        if (sequential == split)
            continue;
        QFAIL(qPrintable(QStringLiteral("%1, %8, chunk %2, row limit %3, input %4\nsequential: "
                                        "%5\nsplit: %6")
                             .arg(what)
                             .arg(chunk)
                             .arg(rowLimit)
                             .arg(QString::fromLatin1(bytes.left(400).toHex(' ')),
                                  describe(sequential), describe(split),
                                  storage == Storage::Edit         ? QStringLiteral("Edit")
                                      : storage == Storage::Stream ? QStringLiteral("Stream Edit")
                                                                   : QStringLiteral("Read-Only"))));
    }
}

void TestParallelScan::matchesSequentialWalk_data()
{
    QTest::addColumn<Setup>("setup");
    const QString comma = QStringLiteral(",");
    auto add = [](const char *name, Family family, int encoding, const QString &delimiter,
                  int standard, QByteArray bom = {}) {
        QTest::newRow(name) << Setup { family, encoding, delimiter, standard, bom };
    };
    add("UTF-8, comma", Family::Utf8, UTF8, comma, RFC_4180);
    add("UTF-8 with mark, tab", Family::Utf8, UTF8, QStringLiteral("\t"), SPARSE_QUOTES,
        "\xEF\xBB\xBF");
    add("UTF-8, Delimiter Only", Family::Utf8, UTF8, comma, DELIMITER);
    add("UTF-8, no delimiter", Family::Utf8, UTF8, QString(), RFC_4180);
    add("UTF-8, two-character delimiter", Family::Utf8, UTF8, QStringLiteral("::"), RFC_4180);
    add("UTF-8, ASCII separated", Family::Utf8, UTF8, QStringLiteral("\x1f"), ASCII_SEPARATED);
    add("Latin-1, semicolon", Family::Utf8, ISO8859_1, QStringLiteral(";"), ALL_QUOTES);
    add("Shift-JIS, pipe in trail bytes", Family::ShiftJis, SHIFT_JIS, QStringLiteral("|"),
        RFC_4180);
    add("Shift-JIS, no delimiter", Family::ShiftJis, SHIFT_JIS, QString(), RFC_4180);
    add("ISO-2022-JP, comma in shifted pairs", Family::Iso2022Jp, ISO_2022_JP, comma, RFC_4180);
    add("UTF-16 with LE mark", Family::Utf16Le, UTF16, comma, RFC_4180, "\xFF\xFE");
    add("UTF-16 with BE mark", Family::Utf16Be, UTF16, comma, RFC_4180, "\xFE\xFF");
    add("UTF-16LE, no mark", Family::Utf16Le, UTF16LE, comma, RFC_4180);
    add("UTF-16BE, no delimiter", Family::Utf16Be, UTF16BE, QString(), RFC_4180);
    add("UTF-32 with LE mark", Family::Utf32Le, UTF32, comma, RFC_4180,
        QByteArray("\xFF\xFE\x00\x00", 4));
    add("UTF-32BE, no mark", Family::Utf32Be, UTF32BE, QStringLiteral(";"), DELIMITER);
}

void TestParallelScan::matchesSequentialWalk()
{
    QFETCH(Setup, setup);
    {
        EditableDataContainer probe;
        if (!probe.setEncoding(EncodingType(setup.encoding)) || !probe.encodingUsable())
            QSKIP("No codec for this encoding on this system.");
    }
    const quint32 firstSeed = 1000 + quint32(QTest::currentDataTag()[0]) * 7919u;
    for (quint32 seed = firstSeed; seed < firstSeed + 60; ++seed) {
        QRandomGenerator rng(seed);
        // Now and then enough rows for several blocks of 1024.
        const qsizetype size
            = rng.bounded(10) == 0 ? 20000 + rng.bounded(30000) : qsizetype(rng.bounded(1500));
        const QByteArray bytes = randomInput(setup, rng, size);
        static const qint64 chunks[] = { 1, 2, 3, 4, 5, 7, 8, 13, 31, 64, 97, 256, 1000 };
        const qint64 chunk = chunks[rng.bounded(13)];
        const int rowLimit = rng.bounded(5) == 0 ? int(rng.bounded(40)) : INT_MAX;
        compare(setup, bytes, rowLimit, chunk, QStringLiteral("seed %1").arg(seed));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestParallelScan::fixedCases_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("rowLimit");
    QTest::addColumn<qint64>("chunk");
    const QString comma = QStringLiteral(",");
    QTest::newRow("CR ends one chunk, LF begins the next")
        << QByteArray("ab\r\ncd\r\nef") << comma << int(UTF8) << INT_MAX << qint64(3);
    QTest::newRow("quoted row end right after a boundary")
        << QByteArray("a,\"b\nc\"\nd,e\n") << comma << int(UTF8) << INT_MAX << qint64(4);
    QTest::newRow("quoted cell over many chunks")
        << QByteArray("x,\"1\n2\n3\n4\n5\n6\n7\n8\",y\nz\n") << comma << int(UTF8) << INT_MAX
        << qint64(2);
    QTest::newRow("closing quote that looks like an opening one")
        << QByteArray("\"a\n\",\"b\nc\",d\ne\n") << comma << int(UTF8) << INT_MAX << qint64(3);
    QTest::newRow("unclosed quote to the end")
        << QByteArray("a\nb,\"c\nd\ne\n") << comma << int(UTF8) << INT_MAX << qint64(2);
    QTest::newRow("row limit inside the second chunk")
        << QByteArray("a\nb\nc\nd,e,f,g\nh\n") << comma << int(UTF8) << 2 << qint64(4);
    QTest::newRow("longest row after the row limit")
        << QByteArray("a\nb\nc\nd,e,f,g\n") << comma << int(UTF8) << 1 << qint64(2);
    QTest::newRow("RS inside a shifted ISO-2022-JP run")
        << QByteArray("a,\x1b$B!\x1e!\"\x1b(B,b\nc\n") << comma << int(ISO_2022_JP) << INT_MAX
        << qint64(3);
    QTest::newRow("UTF-16 boundary between CR and LF")
        << QByteArray("a\0\r\0\n\0b\0\r\0", 10) << comma << int(UTF16LE) << INT_MAX << qint64(4);
    // Rows counted 64 bytes at a time from the quotes' parity must fall back to the grammar
    // where the parity is not the grammar's: text after a closing quote makes later quotes of
    // the cell text, and so does a quote in mid-cell; each at every place in a block.
    QByteArray irregular;
    for (int i = 0; i < 400; ++i) {
        irregular += QByteArray(i % 64, 'p') + ",\"q\"\"r\",s\r\n";
        irregular += i % 2 ? "\"ab\"c\"d,e\nf,g\"h\n" : "t\"u,\"v\"w\"x,y\r";
    }
    QTest::newRow("quotes the parity misreads, at every place in a block")
        << irregular << comma << int(UTF8) << INT_MAX << qint64(4096);
    // Rows of one to a dozen blocks of 64 bytes, whose cells are taken from the masks of
    // every block they span (up to the most a row may span, then by the grammar).
    QByteArray wide;
    for (int i = 0; i < 300; ++i) {
        for (int j = 0; j < i % 45; ++j) {
            const QByteArray text((i * 7 + j * 3) % 23, char('a' + j % 26));
            wide += j % 5 == 3 ? "\"" + text + ",\r\n\"\"" + text + "\"" : text;
            wide += ',';
        }
        wide += i % 3 ? "end\n" : "end\r\n";
    }
    QTest::newRow("rows over many blocks") << wide << comma << int(UTF8) << INT_MAX << qint64(8192);
    QByteArray blocks;
    for (int i = 0; i < 3000; ++i)
        blocks += (i % 7 == 0 ? "\"q\nq\",r\n" : "s,t,u\n");
    QTest::newRow("rows of several blocks, chunks cutting blocks")
        << blocks << comma << int(UTF8) << INT_MAX << qint64(1001);
    // A chunk that begins inside a quoted cell of more lines than a walk keeps row starts of:
    // the walk from its guess shares no row start with the true walk and is walked again.
    QByteArray longQuote("a,b\n\"");
    for (int i = 0; i < 400; ++i)
        longQuote += "line " + QByteArray::number(i) + "\r\n";
    longQuote += "\",c\r\n";
    for (int i = 0; i < 2500; ++i)
        longQuote += i % 3 ? "d,e\r\n" : "f\r\n";
    QTest::newRow("chunk starts in a quoted cell of hundreds of lines")
        << longQuote << comma << int(UTF8) << INT_MAX << qint64(1500);
    // Cells whose lengths take one, two and four bytes in a packed row, the last row without
    // a line end, chunks ending in each of them.
    QByteArray widths;
    for (int i = 0; i < 40; ++i) {
        widths += "a," + QByteArray(i % 2 ? 300 : 3, 'w') + ",b\r\n";
        if (i % 13 == 7)
            widths += "c," + QByteArray(70000, 'x') + "\r\n";
    }
    widths += "last,row";
    QTest::newRow("cell lengths of every packed width")
        << widths << comma << int(UTF8) << INT_MAX << qint64(4099);
    // Rows short enough to be taken from the masks whose longest cell is the last, or the
    // first, at lengths on both sides of one byte's reach: the width of a packed row must
    // come from its cells and from the end of its last one.
    QByteArray lastWidest;
    for (int i = 0; i < 600; ++i) {
        const QByteArray longCell(250 + i % 12, char('a' + i % 26));
        if (i % 3 == 2)
            lastWidest += longCell + ",b,c\n";
        else
            lastWidest += "a,b," + longCell + (i % 2 ? "\n" : "\r\n");
    }
    QTest::newRow("longest cell last or first in rows of a few blocks")
        << lastWidest << comma << int(UTF8) << INT_MAX << qint64(4099);
    QByteArray narrow;
    for (int i = 0; i < 3000; ++i) {
        narrow += "a," + QByteArray(i % 5 == 0 ? 300 : 3, 'w') + ",b\n";
        // Now and then a row of more cells than one run between checkpoints.
        if (i % 500 == 250)
            narrow += QByteArray(150, ',') + "\n";
    }
    narrow += "no,line,end";
    QTest::newRow("two-byte cells and wide rows over several blocks, no final line end")
        << narrow << comma << int(UTF8) << INT_MAX << qint64(8191);
    // The read-only digest is taken from the first pass's reads in pieces of 1 MiB: several
    // pieces, chunks that end inside them, a last piece shorter than the others.
    QByteArray pieces;
    for (int i = 0; pieces.size() < 3 * 1048576 + 5000; ++i)
        pieces += (i % 5 == 0 ? "\"quoted\nrow end\",x,y\n" : "plain,cells,here\n");
    QTest::newRow("digest pieces over several chunks")
        << pieces << comma << int(UTF8) << INT_MAX << qint64(700001);
    // Rows of 64 bytes and chunks of a page: every chunk ends on a page boundary where a row
    // begins, so each walk stops, and its window drops, exactly on one.
    QByteArray paged;
    for (int i = 0; paged.size() < 96 * 4096; ++i)
        paged += QByteArray::number(100000 + i) + ',' + QByteArray(56, char('a' + i % 26)) + '\n';
    QTest::newRow("rows and chunks on page boundaries")
        << paged << comma << int(UTF8) << INT_MAX << qint64(4096);
    // A row of more than two digest pieces that crosses several chunks' ends: the walks read
    // past their stops a little at a time, keeping the pieces they have not yet held whole.
    QByteArray longRow;
    while (longRow.size() < 700000)
        longRow += "short,row\n";
    longRow += "long," + QByteArray(2 * 1048576 + 300000, 'L') + "\r\n";
    while (longRow.size() < 3 * 1048576 + 777)
        longRow += "after,it\n";
    QTest::newRow("a row of digest pieces over chunk ends")
        << longRow << comma << int(UTF8) << INT_MAX << qint64(700001);
}

void TestParallelScan::fixedCases()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    QFETCH(int, rowLimit);
    QFETCH(qint64, chunk);
    Setup setup;
    setup.encoding = encoding;
    setup.delimiter = delimiter;
    compare(setup, input, rowLimit, chunk, QString::fromLatin1(QTest::currentDataTag()));
}

// A cancel while the chunks are walked stops the load as the sequential walk stops it: false,
// and no finished signal.
void TestParallelScan::cancelStopsTheSplitLoad_data()
{
    QTest::addColumn<bool>("stream");
    // The read reports up to 5 %; the first report past it comes from the split parse. The
    // stream-edit load reports steps of 8 MiB walked instead, the first of them from its parse.
    QTest::addColumn<int>("firstParseReport");
    QTest::newRow("Edit") << false << 6;
    QTest::newRow("Stream Edit, parsed in one pass") << true << 1;
}

void TestParallelScan::cancelStopsTheSplitLoad()
{
    QFETCH(bool, stream);
    QFETCH(int, firstParseReport);
    ThreadPool::setThreadLimit(4);
    const QByteArray row("alpha,\"beta,\nquoted\",gamma,12345\n");
    QByteArray bytes;
    bytes.reserve(EditableDataContainer::progressMinimumBytes + row.size());
    while (bytes.size() < EditableDataContainer::progressMinimumBytes + 4096)
        bytes += row;
    std::unique_ptr<EditableDataContainer> owned = stream
        ? std::make_unique<StreamEditDataContainer>()
        : std::make_unique<EditableDataContainer>();
    EditableDataContainer &container = *owned;
    container.setFilePath(writeFileIn(*m_dir, QStringLiteral("cancel.csv"), bytes));
    QSignalSpy finished(&container, &EditableDataContainer::loadFinishedSignal);
    int parsePercents = 0;
    connect(&container, &EditableDataContainer::loadProgressUpdateSignal, this,
            [&](int current, int, int) {
                if (current >= firstParseReport) {
                    ++parsePercents;
                    container.setCancelled(true);
                }
            });
    QVERIFY(!container.loadCSV());
    QVERIFY(parsePercents >= 1);
    QCOMPARE(finished.count(), 0);
}

namespace {

// The split parse of bytes in memory, with the rows a writer says lie at starts (counts per
// share in rows and cells) or, without starts, counted.
Snapshot parseWithLayout(const QByteArray &bytes, const QList<qint64> &starts,
                         const QList<qint64> &rows, const QList<qint64> &cells)
{
    EditableDataContainer c;
    c.setDelimiters(QStringLiteral(","), QStringLiteral(","));
    c.setParsingStandard(RFC_4180);
    c.blockBases = { 0 };
    WrittenLineLayout layout;
    for (qsizetype k = 0; k < starts.size(); ++k)
        layout.blocks.push_back({ starts[k], rows[k], cells[k], 1 });
    CsvParallelScan::Input in;
    in.data = bytes.constData();
    in.start = 0;
    in.end = bytes.size();
    in.specials = CsvScan::specialsOf(c, true);
    in.writtenLayout = starts.isEmpty() ? nullptr : &layout;
    int lastPercent = 0;
    const CsvParallelScan::Result result = CsvParallelScan::parse(c, in, lastPercent);
    Snapshot s;
    s.ok = result.outcome == CsvLoadRun::Outcome::Running;
    s.error = result.error;
    s.rows = result.rows;
    s.cols = result.columns;
    s.index = CellIndex(c);
    s.lineEndings = result.lineBits;
    return s;
}

} // namespace

void TestParallelScan::writersLayoutIsCheckedByTheWalk_data()
{
    // Rows at 0, 4, 12, 14 and 15: two cells, a quoted line break, one cell, an empty line,
    // two cells.
    const QByteArray input("a,b\n\"c\nd\",e\nf\n\ng,h\n");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<qint64>>("starts");
    QTest::addColumn<QList<qint64>>("rows");
    QTest::addColumn<QList<qint64>>("cells");
    QTest::addColumn<bool>("taken");
    using L = QList<qint64>;
    QTest::newRow("the file's rows") << input << L { 0, 12 } << L { 2, 3 } << L { 4, 4 } << true;
    QTest::newRow("one share") << input << L { 0 } << L { 5 } << L { 8 } << true;
    QTest::newRow("a share from inside a quoted cell")
        << input << L { 0, 7 } << L { 2, 3 } << L { 4, 4 } << false;
    // Every share's rows and cells are those its walk finds, but the second begins past the
    // empty line: only where the first walk stopped tells.
    QTest::newRow("counts that hold around a wrong start")
        << input << L { 0, 15 } << L { 3, 1 } << L { 5, 2 } << false;
    QTest::newRow("too few cells") << input << L { 0, 12 } << L { 2, 3 } << L { 3, 4 } << false;
    QTest::newRow("too many rows") << input << L { 0, 12 } << L { 3, 2 } << L { 5, 3 } << false;
    QTest::newRow("the last share short of the end")
        << input << L { 0, 12 } << L { 2, 2 } << L { 4, 2 } << false;
    QTest::newRow("the first share past the start")
        << input << L { 4, 12 } << L { 1, 3 } << L { 2, 4 } << false;
}

// A writer's word on where its rows lie spares the first pass, but never changes the result:
// the index is the counted one, and taken from the layout only where the walk agrees.
void TestParallelScan::writersLayoutIsCheckedByTheWalk()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<qint64>, starts);
    QFETCH(QList<qint64>, rows);
    QFETCH(QList<qint64>, cells);
    QFETCH(bool, taken);
    ThreadPool::setThreadLimit(4);
    const Snapshot counted = parseWithLayout(input, {}, {}, {});
    QVERIFY(counted.ok);
    QCOMPARE(counted.rows, 5);
    const int before = CsvParallelScan::layoutsTaken();
    const Snapshot given = parseWithLayout(input, starts, rows, cells);
    QCOMPARE(CsvParallelScan::layoutsTaken() - before, taken ? 1 : 0);
    QVERIFY2(given == counted,
             qPrintable(describe(given) + QStringLiteral("\nagainst\n") + describe(counted)));
}

void TestParallelScan::readAheadBesideAWalk_data()
{
    QTest::addColumn<int>("fileBytes");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("walkFirst"); // the walk takes the last piece before the reader runs
    QTest::newRow("whole pieces") << 65536 << 65536 << false;
    QTest::newRow("a short last piece") << 10000 << 10000 << false;
    QTest::newRow("the walk took the last piece") << 10000 << 10000 << true;
    QTest::newRow("the file is shorter than asked") << 10000 << 12288 << false;
    QTest::newRow("the walk's read of the end failed") << 10000 << 12288 << true;
}

// A thread that reads ahead while a walk asks for pieces out of order: every byte ends up
// read once into its place, and a read that came short, the reader's own or the walk's, makes
// the reader stop with false while the pieces before it stay usable.
void TestParallelScan::readAheadBesideAWalk()
{
    QFETCH(int, fileBytes);
    QFETCH(int, asked);
    QFETCH(bool, walkFirst);
    constexpr qint64 piece = 4096;
    QRandomGenerator random(4711);
    QByteArray bytes(fileBytes, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(random.bounded(256));
    const QString path = m_dir->filePath(QStringLiteral("pieces.bin"));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), qint64(fileBytes));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::vector<char> data(size_t(asked), '\0');
    CsvParallelScan::PieceReader reader(file.handle(), data.data(), asked, piece);
    const qint64 lastPiece = (asked - 1) / piece * piece;
    const bool whole = fileBytes == asked;
    if (walkFirst)
        QCOMPARE(reader.ensure(lastPiece, asked), whole);
    bool aheadRead = false;
    std::thread ahead([&] {
        bool ok = true;
        for (qint64 at = 0; ok && at < asked; at += piece)
            ok = reader.readAhead(at, at + piece);
        aheadRead = ok;
    });
    // The walk from the end backwards, three pieces at a time, so that it meets the reader.
    for (qint64 to = asked; to > 0; to -= 3 * piece) {
        const qint64 from = std::max<qint64>(0, to - 3 * piece);
        QCOMPARE(reader.ensure(from, std::min<qint64>(to, lastPiece)), true);
    }
    ahead.join();
    QCOMPARE(aheadRead, whole);
    QCOMPARE(reader.complete(), whole);
    QCOMPARE(reader.readInOrder(), whole ? qint64(asked) : qint64(fileBytes));
    QCOMPARE(QByteArray(data.data(), int(std::min(lastPiece, qint64(fileBytes)))),
             bytes.left(int(std::min(lastPiece, qint64(fileBytes)))));
    if (whole)
        QCOMPARE(QByteArray(data.data(), asked), bytes);
}

namespace {

constexpr qint64 page = CsvParallelScan::Window::pageBytes;

// Whether the bytes at out sit at the offset within a page that position has in the file.
bool atFileOffset(qint64 position, const char *out)
{
    return ((reinterpret_cast<std::uintptr_t>(out) - std::uintptr_t(position)) & (page - 1)) == 0;
}

// Bytes that differ from those a page or a few bytes away.
QByteArray patterned(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131) ^ (i >> 9) ^ (i >> 17));
    return bytes;
}

} // namespace

void TestParallelScan::windowKeepsTheFileOffsets_data()
{
    // Each read goes up to reads[i]; then the window keeps from drops[i] on, after which its
    // first byte is origins[i].
    QTest::addColumn<qint64>("from");
    QTest::addColumn<QList<qint64>>("reads");
    QTest::addColumn<QList<qint64>>("drops");
    QTest::addColumn<QList<qint64>>("origins");
    QTest::addColumn<bool>("reusedRoom");
    using L = QList<qint64>;
    QTest::newRow("a window that keeps less than a page")
        << qint64(0) << L { 10000, 12000 } << L { 9000, 11999 } << L { 8192, 8192 } << false;
    QTest::newRow("a drop exactly on a page boundary")
        << qint64(0) << L { 8292, 20000 } << L { 8192, 16384 } << L { 8192, 16384 } << false;
    QTest::newRow("a drop of all that was read")
        << qint64(0) << L { 12288, 13000 } << L { 12288, 12999 } << L { 12288, 12288 } << false;
    QTest::newRow("a drop past what was read keeps the last page")
        << qint64(0) << L { 10000 } << L { 50000 } << L { 8192 } << false;
    QTest::newRow("from inside a page")
        << qint64(5000) << L { 6000, 9000 } << L { 5500, 8200 } << L { 5000, 8192 } << false;
    QTest::newRow("a read to the file's end")
        << qint64(200704) << L { 204800, 210011 } << L { 204799, 210011 } << L { 200704, 208896 }
        << false;
    QTest::newRow("room that grows with bytes kept")
        << qint64(0) << L { 12293, 200000, 210011 } << L { 12288, 150000, 0 }
        << L { 12288, 147456, 147456 } << false;
    QTest::newRow("room a window of the same scan left")
        << qint64(3) << L { 4000, 70000 } << L { 100, 65536 } << L { 3, 65536 } << true;
}

// The window of a read walk: its bytes are the file's, each at the offset within a page that
// it has in the file, however it was read, dropped and grown, and each read lands there too.
void TestParallelScan::windowKeepsTheFileOffsets()
{
    QFETCH(qint64, from);
    QFETCH(QList<qint64>, reads);
    QFETCH(QList<qint64>, drops);
    QFETCH(QList<qint64>, origins);
    QFETCH(bool, reusedRoom);
    const QByteArray bytes = patterned(210011);
    int misplaced = 0;
    CsvParallelScan::Input in;
    in.end = bytes.size();
    in.read = [&](qint64 position, char *out, qint64 length) {
        if (!atFileOffset(position, out))
            ++misplaced;
        if (position < 0 || length < 0 || position + length > bytes.size())
            return false;
        std::memcpy(out, bytes.constData() + position, size_t(length));
        return true;
    };
    const CsvParallelScan::WindowsInUse scan;
    if (reusedRoom) {
        CsvParallelScan::Window earlier;
        earlier.restart(4095);
        QVERIFY(earlier.readUpTo(in, 150001));
    }
    CsvParallelScan::Window window;
    window.restart(from);
    QCOMPARE(window.origin(), from);
    for (qsizetype i = 0; i < reads.size(); ++i) {
        QVERIFY(window.readUpTo(in, reads[i]));
        QCOMPARE(window.end(), reads[i]);
        window.dropBefore(drops[i]);
        QCOMPARE(window.origin(), origins[i]);
        QCOMPARE(window.end(), reads[i]);
        QVERIFY(atFileOffset(window.origin(), window.at(window.origin())));
        QCOMPARE(QByteArray(window.at(window.origin()), int(window.end() - window.origin())),
                 bytes.mid(window.origin(), window.end() - window.origin()));
    }
    QCOMPARE(misplaced, 0);
}

void TestParallelScan::splitReadsLandAtTheFileOffsets_data()
{
    QTest::addColumn<qint64>("pieceBytes"); // 0: none handed on
    QTest::addColumn<qint64>("start");      // the first byte after a byte-order mark
    QTest::addColumn<qint64>("chunk");
    QTest::newRow("plain reads") << qint64(0) << qint64(0) << qint64(65536);
    QTest::newRow("plain reads after a mark") << qint64(0) << qint64(3) << qint64(65536);
    QTest::newRow("plain reads, chunks of less than a page")
        << qint64(0) << qint64(0) << qint64(1000);
    QTest::newRow("pieces handed on") << qint64(4096) << qint64(0) << qint64(65536);
    QTest::newRow("pieces, chunks off their grid") << qint64(4096) << qint64(3) << qint64(65536);
    QTest::newRow("pieces, chunks of about a piece") << qint64(4096) << qint64(0) << qint64(5000);
}

// The first pass of a split parse that reads its input: every read lands at the offset its
// position has in a page, whatever the rows' lengths, and reads past a chunk's end are short
// ones; the pieces of each read go to readPiece in one call, two at least where the chunk has
// them, and every piece of the input goes there whole. Its counts are those of the same
// bytes in memory.
void TestParallelScan::splitReadsLandAtTheFileOffsets()
{
    QFETCH(qint64, pieceBytes);
    QFETCH(qint64, start);
    QFETCH(qint64, chunk);
    QByteArray bytes("\xEF\xBB\xBF", int(start));
    for (int i = 0; bytes.size() < 300000; ++i)
        bytes += QByteArray(i % 37, char('a' + i % 26)) + ',' + QByteArray::number(i) + '\n';
    // A row of several pieces, over which walks read on past their stops.
    const qsizetype longRow = 5 * 4096 + 123;
    bytes += "long," + QByteArray(longRow, 'L') + '\n';
    for (int i = 0; bytes.size() < 600001; ++i)
        bytes += QByteArray::number(i) + ",x,\"y\"\r\n";

    ThreadPool::setThreadLimit(4);
    CsvParallelScan::setChunkBytesForTesting(chunk);
    EditableDataContainer c;
    c.setDelimiters(QStringLiteral(","), QStringLiteral(","));
    c.setParsingStandard(RFC_4180);
    CsvParallelScan::Input in;
    in.start = start;
    in.end = bytes.size();
    in.specials = CsvScan::specialsOf(c, true);

    CsvParallelScan::Input held = in;
    held.data = bytes.constData();
    const std::atomic_bool cancelled { false };
    std::atomic<qint64> walked { 0 };
    CsvParallelScan::Counts expected;
    CsvParallelScan::Result failure;
    QVERIFY(CsvParallelScan::count(held, cancelled, walked, {}, expected, failure));

    std::atomic_int misplaced { 0 };
    std::atomic_int outside { 0 };
    std::atomic<qint64> read { 0 };
    in.read = [&](qint64 position, char *out, qint64 length) {
        if (!atFileOffset(position, out))
            misplaced.fetch_add(1);
        if (position < 0 || length <= 0 || position + length > bytes.size()) {
            outside.fetch_add(1);
            return false;
        }
        std::memcpy(out, bytes.constData() + position, size_t(length));
        read.fetch_add(length);
        return true;
    };
    std::mutex lock;
    QList<std::pair<qint64, qint64>> handed;
    int wrongBytes = 0;
    if (pieceBytes > 0) {
        in.pieceBytes = pieceBytes;
        in.readPiece = [&](qint64 position, const char *from, qint64 length) {
            std::lock_guard<std::mutex> guard(lock);
            handed.append({ position, length });
            if (position < 0 || position + length > bytes.size()
                || std::memcmp(from, bytes.constData() + position, size_t(length)) != 0)
                ++wrongBytes;
        };
    }
    CsvParallelScan::Counts counts;
    walked.store(0);
    QVERIFY(CsvParallelScan::count(in, cancelled, walked, {}, counts, failure));
    QCOMPARE(misplaced.load(), 0);
    QCOMPARE(outside.load(), 0);
    QCOMPARE(counts.rows, expected.rows);
    QCOMPARE(counts.cells, expected.cells);
    QCOMPARE(counts.maxCells, expected.maxCells);
    QCOMPARE(counts.widestRow, expected.widestRow);
    QCOMPARE(counts.lineBits, expected.lineBits);
    QCOMPARE(counts.shares.size(), expected.shares.size());
    for (size_t k = 0; k < counts.shares.size(); ++k)
        QCOMPARE(counts.shares[k].rowStart, expected.shares[k].rowStart);
    // A read of a whole step past each chunk's end, or of 64 KiB for each guessed row start,
    // reads several times this.
    const qint64 length = in.end - in.start;
    const qint64 chunks = (length + chunk - 1) / chunk;
    QVERIFY2(read.load() <= length + chunks * 9 * page + 4 * longRow,
             qPrintable(QStringLiteral("%1 bytes read for %2").arg(read.load()).arg(length)));

    if (pieceBytes == 0)
        return;
    QCOMPARE(wrongBytes, 0);
    const qint64 pieces = (in.end + pieceBytes - 1) / pieceBytes;
    std::vector<bool> seen(size_t(pieces), false);
    bool pairs = false;
    for (const auto &[position, length] : handed) {
        QCOMPARE(position % pieceBytes, qint64(0));
        QVERIFY(length % pieceBytes == 0 || position + length == in.end);
        pairs |= length >= 2 * pieceBytes;
        for (qint64 at = position; at < position + length; at += pieceBytes)
            seen[size_t(at / pieceBytes)] = true;
    }
    QVERIFY(std::find(seen.begin(), seen.end(), false) == seen.end());
    QVERIFY(pairs);
    // One call a read: a call for each piece makes several for every chunk of many pieces.
    QVERIFY2(handed.size() <= chunks * 3 + longRow / pieceBytes + 2,
             qPrintable(QStringLiteral("%1 calls").arg(handed.size())));
}

QTEST_GUILESS_MAIN(TestParallelScan)
#include "tst_parallel_scan.moc"
