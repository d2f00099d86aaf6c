#include "core/threadpool.h"
#include "support/containerfixture.h"
#include "table/storage/cellspanreader.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/rowbytesearch.h"
#include "table/storage/streameditdatacontainer.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>
#include <string>
#include <string_view>

// The candidate rows of a byte search come from one search over each storage block's bytes;
// they must be the rows a search of each row's own bytes gives, and no row left out may hold
// a cell that contains the string.
class TestRowByteSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameRowsAsRowByRow_data();
    void sameRowsAsRowByRow();
    void streamEditPassesOverOnlyRowsThatCannotMatch_data();
    void streamEditPassesOverOnlyRowsThatCannotMatch();
    void readOnlyOverManyReadsOfTheFile_data();
    void readOnlyOverManyReadsOfTheFile();
    void findBytesIsTheFirstHit();
};

namespace {

// Rows over several storage blocks, of cells built from pieces the needles meet in part, in
// whole, in both cases, across cell and row ends, next to quotes and bytes beyond ASCII.
QByteArray generatedCsv(quint32 seed, int rows, const QByteArray &rowEnd)
{
    static const char *const pieces[]
        = { "qz", "QZ", "Qz", "q", "z", "Z", "a", "\xC3\xA9", "12", "", " ", "zq", "q\xC3\xA9z" };
    // Only inside quotes: a doubled quote, a delimiter and line breaks.
    static const char *const inQuotes[] = { "\"\"", ",", "\nq", "\r\nq" };
    QRandomGenerator random(seed);
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        const int cols = 1 + int(random.bounded(4));
        for (int c = 0; c < cols; ++c) {
            if (c > 0)
                csv += ',';
            const bool quoted = random.bounded(5) == 0;
            if (quoted)
                csv += '"';
            const int count = int(random.bounded(4));
            for (int k = 0; k < count; ++k) {
                csv += pieces[random.bounded(int(std::size(pieces)))];
                if (quoted && random.bounded(6) == 0)
                    csv += inQuotes[random.bounded(int(std::size(inQuotes)))];
            }
            if (quoted)
                csv += '"';
        }
        csv += rowEnd;
    }
    return csv;
}

bool rowHolds(const EditableDataContainer &m, std::size_t r, std::string_view needle,
              bool ignoreCase)
{
    qint64 begin = 0;
    qint64 end = 0;
    m.cellOffsets.rowSpan(qint64(r), begin, end);
    const quint32 start = m.cellOffsets.offsets[std::size_t(begin)];
    const quint32 rowEnd = m.cellOffsets.offsets[std::size_t(end) - 1];
    const qint64 base = m.blockBases[r / std::size_t(EditableDataContainer::blockRows)];
    const std::string_view bytes(m.buffer.data() + base + start, std::size_t(rowEnd - start));
    return RowByteSearch::mayHold(bytes, needle, ignoreCase);
}

} // namespace

void TestRowByteSearch::sameRowsAsRowByRow_data()
{
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QByteArray>("rowEnd");
    QTest::addColumn<bool>("edited");

    const QByteArray lf("\n");
    const QByteArray crlf("\r\n");
    QTest::newRow("two letters, case kept") << QByteArray("qz") << false << lf << false;
    QTest::newRow("two letters, case ignored") << QByteArray("qz") << true << lf << false;
    QTest::newRow("one letter, case ignored, CR LF") << QByteArray("z") << true << crlf << false;
    QTest::newRow("digit first, case ignored") << QByteArray("2q") << true << lf << false;
    QTest::newRow("across a cell end") << QByteArray("z,q") << false << lf << false;
    QTest::newRow("across a row end") << QByteArray("z\nq") << false << lf << false;
    QTest::newRow("across a row end, case ignored")
        << QByteArray("z\r\nq") << true << crlf << false;
    QTest::newRow("bytes beyond ASCII") << QByteArray("\xC3\xA9z") << false << lf << false;
    QTest::newRow("longer than most rows") << QByteArray("qzqzqzqzqz") << true << lf << false;
    QTest::newRow("edited cells count") << QByteArray("qz") << true << lf << true;
}

void TestRowByteSearch::sameRowsAsRowByRow()
{
    QFETCH(QByteArray, needle);
    QFETCH(bool, ignoreCase);
    QFETCH(QByteArray, rowEnd);
    QFETCH(bool, edited);

    constexpr quint32 seed = 20261227;
    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    EditableDataContainer m;
    m.setDelimiters(QStringLiteral(","), QStringLiteral(","));
    const QByteArray csv = generatedCsv(seed, 3 * EditableDataContainer::blockRows + 77, rowEnd);
    QVERIFY(fixture.load(m, csv));
    QVERIFY(m.loadedRowCount > 2 * EditableDataContainer::blockRows);
    if (edited) {
        for (int r = 5; r < m.loadedRowCount; r += 397)
            QVERIFY(m.setCellBytes(r, 0, CharVec { 'x' }));
    }

    const std::string_view text(needle.constData(), std::size_t(needle.size()));
    // Blocks of a few storage blocks each, so that several threads share the rows.
    ThreadPool::setThreadLimit(4);
    ThreadPool::setSmallestBlock(1);
    const RowByteSearch::Candidates candidates = RowByteSearch::candidateRows(&m, text, ignoreCase);
    // Read-Only looks through the same rows' bytes, read from its file a block at a time.
    ReadOnlyDataContainer readOnly;
    readOnly.setFilePath(fixture.writeCsv(csv));
    QVERIFY(readOnly.loadCSV());
    QCOMPARE(readOnly.rowCount(), m.loadedRowCount);
    const RowByteSearch::Candidates fileCandidates
        = RowByteSearch::candidateRows(&readOnly, text, ignoreCase);
    const bool canceledIsEmpty
        = RowByteSearch::candidateRows(&readOnly, text, ignoreCase, [] { return true; }).isEmpty();
    // Stream Edit looks through the same rows' bytes, read from its source, with the same edits.
    StreamEditDataContainer stream;
    stream.setDelimiters(QStringLiteral(","), QStringLiteral(","));
    QVERIFY(fixture.load(stream, csv));
    if (edited) {
        for (int r = 5; r < stream.loadedRowCount; r += 397)
            QVERIFY(stream.setCellBytes(r, 0, CharVec { 'x' }));
    }
    const RowByteSearch::Candidates streamCandidates
        = RowByteSearch::candidateRows(&stream, text, ignoreCase);
    const bool streamCanceledIsEmpty
        = RowByteSearch::candidateRows(&stream, text, ignoreCase, [] { return true; }).isEmpty();
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
    QVERIFY(!candidates.isEmpty());
    QVERIFY(!fileCandidates.isEmpty());
    QVERIFY(!streamCandidates.isEmpty());
    QVERIFY(canceledIsEmpty);
    QVERIFY(streamCanceledIsEmpty);
    for (int r = 0; r < m.loadedRowCount; ++r) {
        const bool overlaid = edited && r >= 5 && (r - 5) % 397 == 0;
        QVERIFY2(overlaid || fileCandidates.holds(r) == candidates.holds(r),
                 qPrintable(QStringLiteral("Read-Only row %1, seed %2").arg(r).arg(seed)));
        QVERIFY2(streamCandidates.holds(r) == candidates.holds(r),
                 qPrintable(QStringLiteral("Stream Edit row %1, seed %2").arg(r).arg(seed)));
    }

    CellSpanReader reader(&m);
    int held = 0;
    for (int r = 0; r < m.loadedRowCount; ++r) {
        const bool overlaid = edited && r >= 5 && (r - 5) % 397 == 0;
        const bool expected = overlaid || rowHolds(m, std::size_t(r), text, ignoreCase);
        QVERIFY2(candidates.holds(r) == expected,
                 qPrintable(QStringLiteral("row %1, seed %2").arg(r).arg(seed)));
        held += expected ? 1 : 0;
        if (candidates.holds(r))
            continue;
        for (int c = 0; c < m.colCount(); ++c)
            QVERIFY2(!RowByteSearch::mayHold(reader.cell(r, c), text, ignoreCase),
                     qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
    }
    // The table gives the search both rows to find and rows to pass over.
    QVERIFY(held > 0);
    QVERIFY(held < m.loadedRowCount);
}

using StorageChange = std::function<void(EditableDataContainer &)>;
Q_DECLARE_METATYPE(StorageChange)

void TestRowByteSearch::streamEditPassesOverOnlyRowsThatCannotMatch_data()
{
    QTest::addColumn<StorageChange>("change");
    QTest::addColumn<int>("changedRow");

    // Row 1500 of the fixture holds "qz" in its loaded bytes, no other row of its block does.
    QTest::newRow("an edited cell that now matches") << StorageChange([](EditableDataContainer &m) {
        QVERIFY(m.setCellBytes(700, 1, CharVec { 'a', 'q', 'z' }));
    }) << 700;
    QTest::newRow("an edited cell that no longer matches") << StorageChange(
        [](EditableDataContainer &m) { QVERIFY(m.setCellBytes(1500, 2, CharVec { 'x' })); })
                                                           << 1500;
    QTest::newRow("inserted rows") << StorageChange([](EditableDataContainer &m) {
        QVERIFY(m.insertRows(900, 2));
        QVERIFY(m.setCellBytes(901, 0, CharVec { 'q', 'z' }));
    }) << 901;
    QTest::newRow("deleted rows") << StorageChange([](EditableDataContainer &m) {
        QVERIFY(m.removeRows(10, 300));
        QVERIFY(m.setCellBytes(400, 1, CharVec { 'q', 'z', '!' }));
    }) << 400;
    QTest::newRow("an inserted column") << StorageChange([](EditableDataContainer &m) {
        QVERIFY(m.insertCols(1, 1));
        QVERIFY(m.setCellBytes(1200, 1, CharVec { 'q', 'z' }));
    }) << 1200;
}

// Stream Edit reads its loaded rows from its source for the search; the rows it passes over
// must hold no cell, as the table now reads, that contains the string, whatever edits lie
// over them, and it must pass over the rows the in-memory storage passes over.
void TestRowByteSearch::streamEditPassesOverOnlyRowsThatCannotMatch()
{
    QFETCH(StorageChange, change);
    QFETCH(int, changedRow);

    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    QByteArray csv;
    for (int r = 0; r < 3 * EditableDataContainer::blockRows + 5; ++r)
        csv += "r" + QByteArray::number(r) + ",\"a " + QByteArray::number(r % 7) + "\","
            + (r == 1500 ? "xqzx" : "z q") + "\n";
    EditableDataContainer memory;
    StreamEditDataContainer stream;
    for (EditableDataContainer *m : { &memory, static_cast<EditableDataContainer *>(&stream) }) {
        m->setDelimiters(QStringLiteral(","), QStringLiteral(","));
        QVERIFY(fixture.load(*m, csv));
        change(*m);
        if (QTest::currentTestFailed())
            return;
    }
    ThreadPool::setThreadLimit(4);
    ThreadPool::setSmallestBlock(1);
    const RowByteSearch::Candidates expected = RowByteSearch::candidateRows(&memory, "qz", false);
    const RowByteSearch::Candidates candidates = RowByteSearch::candidateRows(&stream, "qz", false);
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
    QVERIFY(!candidates.isEmpty());

    CellSpanReader reader(&stream);
    QCOMPARE(reader.storageRowCount(), memory.rawRowCount);
    for (int raw = 0; raw < memory.rawRowCount; ++raw)
        QVERIFY2(candidates.holds(raw) == expected.holds(raw),
                 qPrintable(QStringLiteral("storage row %1").arg(raw)));
    int held = 0;
    for (int row = 0; row < stream.rowCount(); ++row) {
        bool holds = false;
        for (int col = 0; col < stream.colCount(); ++col)
            holds = holds || RowByteSearch::mayHold(reader.cell(row, col), "qz", false);
        const bool candidate = candidates.holds(reader.storageRow(row));
        QVERIFY2(candidate || !holds, qPrintable(QStringLiteral("row %1 passed over").arg(row)));
        QVERIFY2(row != changedRow || candidate,
                 qPrintable(QStringLiteral("changed row %1 passed over").arg(row)));
        held += holds ? 1 : 0;
    }
    QVERIFY(held < stream.rowCount() / 2);
}

void TestRowByteSearch::readOnlyOverManyReadsOfTheFile_data()
{
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<int>("threads");

    // Every cell begins with q and ends with z, so that a stretch of the file read for the
    // search, which ends where a cell begins, cuts a "z,q" wherever it ends inside a row.
    QTest::newRow("across a cell end, one thread") << QByteArray("z,q") << false << 1;
    QTest::newRow("across a cell end, several threads") << QByteArray("z,q") << false << 4;
    QTest::newRow("in cells, case ignored, one thread") << QByteArray("qz") << true << 1;
    QTest::newRow("in cells, several threads") << QByteArray("zq") << false << 4;
}

// Read-Only searches its file a stretch of about a MiB at a time and tells the row of each hit
// by a walk from the checkpoint before it: over a file of several such stretches, with quoted
// line breaks, CR LF ends and a last row without one, it must give the rows the in-memory
// storage gives.
void TestRowByteSearch::readOnlyOverManyReadsOfTheFile()
{
    QFETCH(QByteArray, needle);
    QFETCH(bool, ignoreCase);
    QFETCH(int, threads);

    constexpr quint32 seed = 20270101;
    QRandomGenerator random(seed);
    static const char *const middles[]
        = { "a", "qz", "QZ", "zq", "\"\"", "\n", "\r\n", "\xC3\xA9" };
    QByteArray csv;
    while (csv.size() < 3 * 1048576 + 1000) {
        const int cols = 1 + int(random.bounded(3));
        for (int c = 0; c < cols; ++c) {
            if (c > 0)
                csv += ',';
            QByteArray middle;
            for (int k = int(random.bounded(3)); k > 0; --k)
                middle += middles[random.bounded(int(std::size(middles)))];
            const bool quoted = middle.contains('"') || middle.contains('\n');
            const QByteArray quote = quoted ? QByteArray("\"") : QByteArray();
            csv += quote + 'q' + middle + 'z' + quote;
        }
        csv += random.bounded(2) == 0 ? "\n" : "\r\n";
    }
    const QByteArray lastRow("q,zq");
    csv += lastRow;

    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    EditableDataContainer m;
    m.setDelimiters(QStringLiteral(","), QStringLiteral(","));
    QVERIFY(fixture.load(m, csv));
    ReadOnlyDataContainer readOnly;
    readOnly.setFilePath(fixture.writeCsv(csv));
    QVERIFY(readOnly.loadCSV());
    QCOMPARE(readOnly.rowCount(), m.loadedRowCount);

    const std::string_view text(needle.constData(), std::size_t(needle.size()));
    ThreadPool::setThreadLimit(threads);
    ThreadPool::setSmallestBlock(threads > 1 ? 1 : 0);
    const RowByteSearch::Candidates expected = RowByteSearch::candidateRows(&m, text, ignoreCase);
    const RowByteSearch::Candidates candidates
        = RowByteSearch::candidateRows(&readOnly, text, ignoreCase);
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
    QVERIFY(!expected.isEmpty());
    QVERIFY(!candidates.isEmpty());
    // The in-memory storage takes a last row without a line break for a candidate whatever it
    // holds; Read-Only tells it by its bytes.
    const int last = m.loadedRowCount - 1;
    QCOMPARE(candidates.holds(last),
             RowByteSearch::mayHold(std::string_view(lastRow.constData(), 4), text, ignoreCase));
    int held = 0;
    for (int r = 0; r < last; ++r) {
        QVERIFY2(
            candidates.holds(r) == expected.holds(r),
            qPrintable(
                QStringLiteral("row %1 of %2, seed %3").arg(r).arg(m.loadedRowCount).arg(seed)));
        held += expected.holds(r) ? 1 : 0;
    }
    QVERIFY(held > 0);
    QVERIFY(held < m.loadedRowCount);
}

// The byte finder against std::string_view::find from every start, on texts of a few bytes
// (so that hits, near misses and overlapping hits fall at every place of a sixteen-byte step
// and at the very end), needles of one to five bytes and bytes beyond ASCII.
void TestRowByteSearch::findBytesIsTheFirstHit()
{
    static const char alphabet[] = { 'q', 'z', 'a', '\xC3', '\xA9', '\0' };
    constexpr quint32 seed = 1221;
    QRandomGenerator random(seed);
    const auto draw = [&](int length) {
        std::string text;
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(int(std::size(alphabet)))];
        return text;
    };
    for (int round = 0; round < 4000; ++round) {
        const std::string text = draw(int(random.bounded(70)));
        const std::string needle = draw(1 + int(random.bounded(5)));
        const std::string_view bytes(text);
        for (std::size_t from = 0; from <= text.size() + 1; ++from) {
            const std::size_t expected = bytes.find(needle, from);
            const std::size_t got = RowByteSearch::findBytes(bytes, needle, from);
            QVERIFY2(got == expected,
                     qPrintable(QStringLiteral("round %1 of seed %2, from %3: %4 against %5")
                                    .arg(round)
                                    .arg(seed)
                                    .arg(from)
                                    .arg(qint64(got))
                                    .arg(qint64(expected))));
        }
    }
}

QTEST_GUILESS_MAIN(TestRowByteSearch)
#include "tst_rowbytesearch.moc"
