// The rows of many blocks of a save, gathered once: every line reads its row's bytes from the
// gather, wherever the rows lie and however long they are, on one thread and on several; a
// line with no row, a second line of one row and a line outside the stretch read nothing from
// it; a failed read leaves nothing gathered, and a stretch over the budget gathers
// the lines from its first that fit.

#include "table/storage/saverowgather.h"

#include "core/threadpool.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

namespace {

// A source of rows with gaps between them, each byte its position mixed, that counts its reads
// and can be told to fail the read that covers a position.
struct Source
{
    QByteArray bytes;
    std::vector<SaveRowGather::Range> rows;
    std::atomic<int> reads { 0 };
    qint64 failAt = -1;

    Source(std::mt19937 &random, int rowCount, qint64 shortest, qint64 longest, qint64 closest,
           qint64 farthest, qint64 hugeRow)
    {
        qint64 at = 0;
        for (int r = 0; r < rowCount; ++r) {
            const qint64 length = r == rowCount / 2 && hugeRow > 0
                ? hugeRow
                : shortest + qint64(random() % quint64(longest - shortest + 1));
            rows.push_back({ at, at + length });
            at += length + closest + qint64(random() % quint64(farthest - closest + 1));
        }
        bytes.resize(at);
        for (qint64 i = 0; i < at; ++i)
            bytes[i] = char((i * 131) ^ (i >> 9));
    }
    SaveRowGather::RowOf rowOf() const
    {
        return [this](int raw, SaveRowGather::Range &range) {
            range = rows[std::size_t(raw)];
            return true;
        };
    }
    SaveRowGather::Fill fill()
    {
        return [this](qint64 position, const SaveRowGather::Piece *pieces, int count) {
            reads.fetch_add(1);
            for (int at = 0; at < count; ++at) {
                const qint64 length = pieces[at].length;
                if (position < 0 || position + length > bytes.size()
                    || (failAt >= position && failAt < position + length))
                    return false;
                if (pieces[at].data)
                    std::memcpy(pieces[at].data, bytes.constData() + position, std::size_t(length));
                position += length;
            }
            return true;
        };
    }
    QByteArray row(int raw) const
    {
        const SaveRowGather::Range &range = rows[std::size_t(raw)];
        return bytes.mid(range.start, range.end - range.start);
    }
};

// The lines of a sorted save: every row once in a random order, with a few lines of no row and
// one line that shows the row of another.
std::vector<int> sortedLines(std::mt19937 &random, int rowCount)
{
    std::vector<int> lines(static_cast<std::size_t>(rowCount));
    std::iota(lines.begin(), lines.end(), 0);
    std::shuffle(lines.begin(), lines.end(), random);
    lines.insert(lines.begin() + lines.size() / 3, -1);
    lines.insert(lines.begin() + lines.size() / 2, lines.front());
    lines.push_back(-1);
    return lines;
}

QByteArray spanOf(const SaveRowGather &gather, int line, qint64 position, qint64 length)
{
    const char *bytes = gather.span(line, position, length);
    return bytes ? QByteArray(bytes, length) : QByteArray("<none>");
}

} // namespace

class TestSaveRowGather : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
    }
    void linesReadTheirRows_data();
    void linesReadTheirRows();
    void failedReadGathersNothing();
    void stretchOverTheBudgetGathersTheLinesThatFit();
};

void TestSaveRowGather::linesReadTheirRows_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<qint64>("shortest");
    QTest::addColumn<qint64>("longest");
    QTest::addColumn<qint64>("closest");
    QTest::addColumn<qint64>("farthest");
    QTest::addColumn<qint64>("hugeRow");
    QTest::addColumn<int>("threads");
    const int threadCounts[] = { 1, 4 };
    for (const int threads : threadCounts) {
        const QByteArray on = threads == 1 ? "one thread" : "four threads";
        QTest::addRow("rows close together, %s", on.constData())
            << 3000 << qint64(1) << qint64(60) << qint64(1) << qint64(2) << qint64(0) << threads;
        QTest::addRow("rows far apart, %s", on.constData())
            << 300 << qint64(1) << qint64(60) << qint64(5000) << qint64(30000) << qint64(0)
            << threads;
        QTest::addRow("rows of very different lengths and gaps, %s", on.constData())
            << 1500 << qint64(1) << qint64(9000) << qint64(1) << qint64(9000) << qint64(0)
            << threads;
        QTest::addRow("a row longer than the read buffer, %s", on.constData())
            << 200 << qint64(1) << qint64(300) << qint64(1) << qint64(3) << qint64(9000000)
            << threads;
    }
}

void TestSaveRowGather::linesReadTheirRows()
{
    QFETCH(int, rowCount);
    QFETCH(qint64, shortest);
    QFETCH(qint64, longest);
    QFETCH(qint64, closest);
    QFETCH(qint64, farthest);
    QFETCH(qint64, hugeRow);
    QFETCH(int, threads);
    const quint32 seed = 9301u + quint32(rowCount) + quint32(farthest);
    std::mt19937 random(seed);
    Source source(random, rowCount, shortest, longest, closest, farthest, hugeRow);
    const std::vector<int> lines = sortedLines(random, rowCount);
    ThreadPool::setThreadLimit(threads);
    ThreadPool::setSmallestBlock(threads == 1 ? 0 : 7);
    SaveRowGather gather;
    const int first = 40;
    gather.gather(first, lines, rowCount, 3, qint64(1) << 30, source.rowOf(), source.fill());
    const int end = first + int(lines.size());
    QVERIFY(gather.gathered(first, end));
    QCOMPARE(gather.generation(), quint64(3));
    // Rows a page or less apart come with reads of many rows each.
    if (farthest <= 2)
        QVERIFY2(source.reads.load() < rowCount / 20, qPrintable(QString::number(source.reads)));
    const QByteArray where = "seed " + QByteArray::number(seed) + ", line ";
    const auto check = [&](int from, const std::vector<int> &shown) {
        std::vector<bool> taken(std::size_t(rowCount), false);
        for (int at = 0; at < int(shown.size()); ++at) {
            const int line = from + at;
            const int raw = shown[std::size_t(at)];
            if (raw < 0) {
                QCOMPARE(spanOf(gather, line, source.rows[0].start, 1), QByteArray("<none>"));
                continue;
            }
            const SaveRowGather::Range range = source.rows[std::size_t(raw)];
            const qint64 length = range.end - range.start;
            if (taken[std::size_t(raw)]) {
                // The second line of a row reads it as before.
                QCOMPARE(spanOf(gather, line, range.start, length), QByteArray("<none>"));
                continue;
            }
            taken[std::size_t(raw)] = true;
            const QByteArray shownAt = where + QByteArray::number(line);
            QVERIFY2(spanOf(gather, line, range.start, length) == source.row(raw),
                     shownAt.constData());
            // A cell inside the row, and nothing past its end or before its start.
            const qint64 inside = length / 2;
            QVERIFY2(spanOf(gather, line, range.start + inside, length - inside)
                         == source.row(raw).mid(inside),
                     shownAt.constData());
            QCOMPARE(spanOf(gather, line, range.start, length + 1), QByteArray("<none>"));
            QCOMPARE(spanOf(gather, line, range.start - 1, 1), QByteArray("<none>"));
        }
    };
    check(first, lines);
    if (QTest::currentTestFailed())
        return;
    // Lines outside the stretch read nothing from it.
    const SaveRowGather::Range firstRow = source.rows.front();
    QCOMPARE(spanOf(gather, first - 1, firstRow.start, 1), QByteArray("<none>"));
    QCOMPARE(spanOf(gather, end, firstRow.start, 1), QByteArray("<none>"));

    // A second stretch of the same rows in another order replaces the first.
    const std::vector<int> again(lines.rbegin(), lines.rend());
    gather.gather(end, again, rowCount, 4, qint64(1) << 30, source.rowOf(), source.fill());
    QVERIFY(!gather.covers(first, end));
    QVERIFY(gather.gathered(end, end + int(again.size())));
    check(end, again);
}

void TestSaveRowGather::failedReadGathersNothing()
{
    std::mt19937 random(9302);
    for (const int threads : { 1, 4 }) {
        ThreadPool::setThreadLimit(threads);
        Source source(random, 500, 1, 200, 1, 6000, 0);
        source.failAt = source.rows[321].start + 1;
        SaveRowGather gather;
        gather.gather(0, sortedLines(random, 500), 500, 1, qint64(1) << 30, source.rowOf(),
                      source.fill());
        QVERIFY(gather.covers(0, 500));
        QVERIFY(!gather.gathered(0, 500));
        for (int line = 0; line < 500; ++line)
            QVERIFY(!gather.span(line, source.rows[0].start, 1));
    }
}

void TestSaveRowGather::stretchOverTheBudgetGathersTheLinesThatFit()
{
    std::mt19937 random(9303);
    Source source(random, 400, 10, 100, 1, 2, 0);
    qint64 total = 0;
    for (const SaveRowGather::Range &range : source.rows)
        total += range.end - range.start;
    // The last line shows the first row, the one nearest the start of the file.
    std::vector<int> lines(400);
    std::iota(lines.rbegin(), lines.rend(), 0);
    SaveRowGather gather;
    gather.gather(0, lines, 400, 1, total - 1, source.rowOf(), source.fill());
    QVERIFY(gather.gathered(0, 399));
    QVERIFY(!gather.covers(0, 400));
    QVERIFY(!gather.covers(399, 400));
    QVERIFY(!gather.span(399, source.rows[0].start, 1));
    for (const int line : { 0, 200, 398 }) {
        const int raw = lines[std::size_t(line)];
        const SaveRowGather::Range range = source.rows[std::size_t(raw)];
        QCOMPARE(spanOf(gather, line, range.start, range.end - range.start), source.row(raw));
    }
    // Not even the first line fits: nothing is gathered.
    const qint64 firstRow = source.rows[399].end - source.rows[399].start;
    const int readsBefore = source.reads.load();
    gather.gather(0, lines, 400, 2, firstRow - 1, source.rowOf(), source.fill());
    QVERIFY(!gather.gathered(0, 1));
    QCOMPARE(source.reads.load(), readsBefore);
    gather.gather(0, lines, 400, 3, total, source.rowOf(), source.fill());
    QVERIFY(gather.gathered(0, 400));
    QCOMPARE(spanOf(gather, 399, source.rows[0].start, 1), source.row(0).left(1));
}

QTEST_GUILESS_MAIN(TestSaveRowGather)
#include "tst_saverowgather.moc"
