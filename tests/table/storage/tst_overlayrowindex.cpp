// The overlay's entries sorted by row for a save: every row's entries must be those the
// overlay's own lookup gives, whatever the form of their blocks, the order of the rows asked
// and the pieces the index was built in.

#include "core/threadpool.h"
#include "table/storage/overlayrowindex.h"

#include <QTest>

#include <random>

class TestOverlayRowIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesMatchLookups_data();
    void entriesMatchLookups();
};

void TestOverlayRowIndex::entriesMatchLookups_data()
{
    // Cells per thousand of the area, the rows asked for at once, the columns used and the
    // limits the index takes.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("perThousand");
    QTest::addColumn<int>("askedRows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rowLimit");
    QTest::addColumn<int>("colLimit");
    QTest::newRow("thin blocks") << 3000 << 4 << 900 << 12 << 3000 << 12;
    QTest::newRow("thin blocks filled far") << 3000 << 100 << 20 << 12 << 3000 << 12;
    QTest::newRow("dense blocks") << 3000 << 400 << 300 << 12 << 3000 << 12;
    QTest::newRow("columns past the limit left out") << 3000 << 100 << 600 << 12 << 3000 << 7;
    QTest::newRow("rows past the limit left out") << 3000 << 100 << 600 << 12 << 2100 << 12;
    QTest::newRow("two column blocks") << 3000 << 3 << 400 << 1500 << 3000 << 1500;
    // Bands without an edit between edited ones, and rows limited inside a band.
    QTest::newRow("many bands") << 40000 << 2 << 3000 << 5 << 39500 << 5;
}

void TestOverlayRowIndex::entriesMatchLookups()
{
    QFETCH(int, rows);
    QFETCH(int, perThousand);
    QFETCH(int, askedRows);
    QFETCH(int, cols);
    QFETCH(int, rowLimit);
    QFETCH(int, colLimit);
    const quint32 seed = 93000u + quint32(perThousand * 7 + askedRows + cols + colLimit + rowLimit);
    std::mt19937 random(seed);
    CellOverlay overlay;
    // Cells set one by one, so each block takes the form its own growth gives it; some are
    // set again and some taken out.
    quint32 next = 0;
    const qint64 cells = qint64(rows) * cols * perThousand / 1000;
    for (qint64 i = 0; i < cells; ++i) {
        const int row = int(random() % rows);
        const int col = int(random() % unsigned(cols));
        overlay.set(row, col, random() % 8 == 0 ? CellOverlay::noEntry : next++);
    }
    // Values of lengths of their own, but for the last index, which has none.
    std::vector<CharVec> values;
    for (quint32 i = 0; i + 1 < next; ++i)
        values.emplace_back(std::size_t(1 + i % 5), char('a' + i % 26));
    // The index built on one thread, and on several in pieces of a band or two.
    ThreadPool::setThreadLimit(1);
    const OverlayRowIndex index(overlay, values, rowLimit, colLimit);
    ThreadPool::setThreadLimit(4);
    ThreadPool::setSmallestBlock(1);
    const OverlayRowIndex pieces(overlay, values, rowLimit, colLimit);
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
    // Some rows twice, some without a loaded row, in an order of their own as after a sort.
    std::vector<int> asked;
    for (int i = 0; i < askedRows; ++i)
        asked.push_back(random() % 16 == 0 ? -1 : int(random() % rows));
    asked.push_back(asked.front());
    std::vector<OverlayRowIndex::RowEntry> got;
    index.entriesOfRows(asked, got);
    std::vector<OverlayRowIndex::RowEntry> gotFromPieces;
    pieces.entriesOfRows(asked, gotFromPieces);
    std::vector<OverlayRowIndex::RowEntry> expected;
    for (std::size_t slot = 0; slot < asked.size(); ++slot) {
        for (int col = 0; col < colLimit && asked[slot] >= 0 && asked[slot] < rowLimit; ++col) {
            const quint32 entry = overlay.lookup(asked[slot], col);
            if (entry == CellOverlay::noEntry)
                continue;
            const CharVec *value = entry < values.size() ? &values[entry] : nullptr;
            expected.push_back({ int(slot), col, entry, value ? value->data() : nullptr,
                                 value ? qint64(value->size()) : 0 });
        }
    }
    QVERIFY2(!expected.empty(), "the case asks for no edited cell");
    for (const std::vector<OverlayRowIndex::RowEntry> *entries : { &got, &gotFromPieces }) {
        QCOMPARE(entries->size(), expected.size());
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const OverlayRowIndex::RowEntry &entry = (*entries)[i];
            const QByteArray where = "seed " + QByteArray::number(seed) + ", entry "
                + QByteArray::number(qulonglong(i)) + (entries == &got ? "" : " of the pieces");
            QVERIFY2(entry.slot == expected[i].slot && entry.col == expected[i].col
                         && entry.index == expected[i].index && entry.data == expected[i].data
                         && entry.size == expected[i].size,
                     where.constData());
        }
    }
}

QTEST_GUILESS_MAIN(TestOverlayRowIndex)
#include "tst_overlayrowindex.moc"
