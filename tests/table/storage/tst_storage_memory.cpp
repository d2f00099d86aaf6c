// Memory in proportion to the file: what the loaders reserve for tables of few rows and many
// columns, the guard against files whose index would not fit, a row of millions of cells read
// back and saved, a reset after running out of memory, the stream-edit reload, the read
// windows a split load gives back, the file buffer's bytes across the size from which it maps
// its pages, and the texts that name what is too large.

#include "core/threadpool.h"
#include "core/utilities_fileparams.h"
#include "platform/platformmemory.h"
#include "table/storage/csvloadrun.h"
#include "table/storage/csvparallelscan.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/loadmemorycheck.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include "support/storagekinds.h"
#include "support/testfiles.h"
#include "support/threadlimit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <new>

namespace {

// rows rows of cols cells each, cell (r, c) holding "r.c".
QByteArray grid(int rows, int cols, const QByteArray &delimiter)
{
    QByteArray out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c > 0)
                out += delimiter;
            out += QByteArray::number(r) + '.' + QByteArray::number(c);
        }
        out += '\n';
    }
    return out;
}

QByteArray row(int cells)
{
    QByteArray out;
    for (int c = 0; c < cells; ++c)
        out += c + 1 < cells ? "x," : "x";
    return out + '\n';
}

QByteArray cell(const AbstractDataContainer &c, int r, int col)
{
    const CharVec bytes = c.cellBytes(r, col);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The guard's figures are fixed for a test and given back after it.
struct MemoryOverride
{
    explicit MemoryOverride(int mib) { PlatformMemory::setTestOverrideMiB(mib); }
    ~MemoryOverride() { PlatformMemory::clearTestOverride(); }
};

struct ProbeOverride
{
    explicit ProbeOverride(std::function<void(const EditableDataContainer &)> probe)
    {
        EditableDataContainer::setMemoryProbeForTesting(std::move(probe));
    }
    ~ProbeOverride() { EditableDataContainer::setMemoryProbeForTesting({}); }
};

struct ChunkOverride
{
    explicit ChunkOverride(qint64 bytes) { CsvParallelScan::setChunkBytesForTesting(bytes); }
    ~ChunkOverride() { CsvParallelScan::setChunkBytesForTesting(0); }
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestStorageMemory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reservationFollowsCells_data();
    void reservationFollowsCells();
    void raggedIndexRefused_data();
    void raggedIndexRefused();
    void wideRowReadsBackAndSaves_data();
    void wideRowReadsBackAndSaves();
    void readOnlyMeasuresFillerAsEdit_data();
    void readOnlyMeasuresFillerAsEdit();
    void outOfMemoryLoadGivesMemoryBack_data();
    void outOfMemoryLoadGivesMemoryBack();
    void streamEditReloadHoldsOneIndex();
    void splitLoadGivesItsWindowsBack_data();
    void splitLoadGivesItsWindowsBack();
    void fileBufferKeepsBytesAcrossMappedSizes_data();
    void fileBufferKeepsBytesAcrossMappedSizes();
    void spanTexts_data();
    void spanTexts();
    void approximateSize_data();
    void approximateSize();

private:
    QTemporaryDir dir;
};

void TestStorageMemory::reservationFollowsCells_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    const struct
    {
        const char *name;
        Kind kind;
    } kinds[] = { { "edit", Kind::Edit },
                  { "long delimiter", Kind::LongDelimiter },
                  { "stream edit", Kind::StreamEdit } };
    for (const auto &k : kinds) {
        QTest::addRow("%s, one row", k.name) << k.kind << 1 << 20000;
        QTest::addRow("%s, three rows", k.name) << k.kind << 3 << 5000;
        QTest::addRow("%s, past the estimate", k.name) << k.kind << 150 << 300;
    }
}

// The offsets hold little more than their entries, however few rows there are.
void TestStorageMemory::reservationFollowsCells()
{
    QFETCH(Kind, kind);
    QFETCH(int, rows);
    QFETCH(int, cols);
    const QString path = writeFileIn(dir, QStringLiteral("wide.csv"),
                                     grid(rows, cols, delimiterOf(kind).toLatin1()));
    QVERIFY(!path.isEmpty());
    auto owner = makeContainer(kind);
    auto &c = static_cast<EditableDataContainer &>(*owner);
    configure(c, path, kind);
    // What the load reserved before its end gives back any excess.
    qint64 built = -1;
    {
        const ProbeOverride probe([&](const EditableDataContainer &loading) {
            if (&loading == &c && loading.loadedRowCount == 0
                && !loading.cellOffsets.offsets.empty())
                built = loading.reservedIndexBytes();
        });
        QVERIFY2(c.loadCSV(), qPrintable(c.loadErrorText));
    }
    QCOMPARE(c.rowCount(), rows);
    QCOMPARE(c.colCount(), cols);
    QCOMPARE(cell(c, rows - 1, cols - 1),
             QByteArray::number(rows - 1) + '.' + QByteArray::number(cols - 1));

    const CellOffsetTable &index = c.cellOffsets;
    // Stream Edit packs its offsets once loaded: a row's entries are then its bytes.
    QCOMPARE(index.packed, kind == Kind::StreamEdit);
    if (!index.packed)
        QCOMPARE(index.offsets.size(), size_t(rows) * size_t(cols + 1));
    for (int r = 0; r < rows; ++r)
        QCOMPARE(index.rowCells(r), qint64(cols));
    QCOMPARE(index.rowFirsts.size(), size_t(rows) + 1);
    for (const auto *v : { &index.offsets, &index.rowFirsts })
        QVERIFY2(
            v->capacity() <= v->size() + v->size() / 2 + 16,
            qPrintable(
                QStringLiteral("capacity %1 for %2 entries").arg(v->capacity()).arg(v->size())));
    const qint64 bound = qint64(c.buffer.capacity()) + 1024
        + CellOffsetTable::bytesFor(rows, qint64(rows) * cols) * 3 / 2;
    QVERIFY(c.reservedIndexBytes() <= bound);
    QVERIFY2(built > 0 && built <= bound, qPrintable(QString::number(built)));
}

void TestStorageMemory::raggedIndexRefused_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("cols");

    QByteArray shortRows;
    for (int r = 0; r < 1000; ++r)
        shortRows += "x\n";
    // Short rows beside a wide one cost their own cells only: 1001 × 2000 cells as a full
    // table would need 8 MB, these 3000 cells take a few kB.
    const QByteArray wideLast = shortRows + row(2000);
    const QByteArray wideFirst = row(2000) + shortRows;
    // 600000 cells of 2 bytes: their offsets alone need more than the 1 MiB left.
    const QByteArray tooWide = shortRows + row(600000);
    const QString tooMany = QStringLiteral("The file cannot be loaded: the positions of its "
                                           "601000 cells need about 2.4 MB of memory");
    const struct
    {
        const char *name;
        Kind kind;
        bool split;
    } kinds[] = { { "edit", Kind::Edit, false },
                  { "edit, split scan", Kind::Edit, true },
                  { "long delimiter", Kind::LongDelimiter, false },
                  { "stream edit", Kind::StreamEdit, false },
                  { "stream edit, split scan", Kind::StreamEdit, true } };
    for (const auto &k : kinds) {
        auto bytesOf = [&](const QByteArray &b) {
            return k.kind == Kind::LongDelimiter ? QByteArray(b).replace(',', "::") : b;
        };
        QTest::addRow("%s, wide last row", k.name)
            << k.kind << k.split << bytesOf(wideLast) << QString() << 2000;
        QTest::addRow("%s, wide first row", k.name)
            << k.kind << k.split << bytesOf(wideFirst) << QString() << 2000;
        QTest::addRow("%s, more cells than memory", k.name)
            << k.kind << k.split << bytesOf(tooWide) << tooMany << 600000;
    }
    const QString checkpoints = QStringLiteral(
        "The file cannot be loaded: row 1001 has 2000 cells, and a table of 1001 × 2000 cells "
        "needs about 1.3 MB of memory.");
    QTest::newRow("read-only") << Kind::ReadOnly << false << wideLast << checkpoints << 2000;
    QTest::newRow("read-only, split scan")
        << Kind::ReadOnly << true << wideLast << checkpoints << 2000;
}

// With 1 MiB available, an index larger than that is refused before it is built, with the
// reason; a ragged file whose cells fit loads, however wide its widest row. With memory
// enough every file loads.
void TestStorageMemory::raggedIndexRefused()
{
    QFETCH(Kind, kind);
    QFETCH(bool, split);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, cols);
    const AtLeastThreads threads(split ? 2 : 1);
    const QString path = writeFileIn(dir, QStringLiteral("ragged.csv"), bytes);
    QVERIFY(!path.isEmpty());
    const ChunkOverride chunks(split ? 512 : 0);
    const int rows = 1001;
    {
        const MemoryOverride memory(1);
        auto c = makeContainer(kind);
        configure(*c, path, kind);
        QSignalSpy failed(c.get(), &AbstractDataContainer::loadFailedSignal);
        if (message.isEmpty()) {
            QVERIFY2(c->loadCSV(), qPrintable(c->loadErrorText));
            QCOMPARE(c->rowCount(), rows);
            QCOMPARE(c->colCount(), cols);
            QCOMPARE(failed.count(), 0);
        } else {
            QVERIFY(!c->loadCSV());
            QVERIFY2(c->loadErrorText.startsWith(message), qPrintable(c->loadErrorText));
            QCOMPARE(failed.count(), 1);
            QCOMPARE(c->rowCount(), 0);
        }
    }
    const MemoryOverride memory(1 << 20);
    auto c = makeContainer(kind);
    configure(*c, path, kind);
    QVERIFY2(c->loadCSV(), qPrintable(c->loadErrorText));
    QCOMPARE(c->rowCount(), rows);
    QCOMPARE(c->colCount(), cols);
}

void TestStorageMemory::wideRowReadsBackAndSaves_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("split");
    QTest::newRow("edit") << Kind::Edit << false;
    QTest::newRow("edit, split scan") << Kind::Edit << true;
    QTest::newRow("long delimiter") << Kind::LongDelimiter << false;
    QTest::newRow("stream edit") << Kind::StreamEdit << false;
    QTest::newRow("stream edit, split scan") << Kind::StreamEdit << true;
}

// One row of two million cells between two short rows: every cell reads back as written,
// the short rows read empty beyond their own cells, the index takes a few bytes per cell,
// and a save writes the file's bytes again.
void TestStorageMemory::wideRowReadsBackAndSaves()
{
    QFETCH(Kind, kind);
    QFETCH(bool, split);
    const AtLeastThreads threads(split ? 4 : 1);
    const ChunkOverride chunks(split ? 262144 : 0);
    const QByteArray d = delimiterOf(kind).toLatin1();
    // Empty, short, quoted and numbered cells in turn; the last cell is not empty.
    constexpr qint64 cells = 2000002;
    std::vector<QByteArray> expected;
    expected.reserve(size_t(cells));
    QByteArray bytes = "a" + d + "b\n";
    bytes.reserve(qsizetype(cells) * 4);
    for (qint64 k = 0; k < cells; ++k) {
        if (k > 0)
            bytes += d;
        switch (k % 5) {
        case 0:
            expected.emplace_back();
            break;
        case 1:
            expected.emplace_back("x");
            break;
        case 2:
            expected.push_back("q" + d + "r");
            bytes += '"' + expected.back() + '"';
            continue;
        default:
            expected.push_back(QByteArray::number(k));
            break;
        }
        bytes += expected.back();
    }
    bytes += "\nz\n";
    const QString path = writeFileIn(dir, QStringLiteral("widerow.csv"), bytes);
    QVERIFY(!path.isEmpty());
    auto owner = makeContainer(kind);
    auto &c = static_cast<EditableDataContainer &>(*owner);
    configure(c, path, kind);
    c.setLineEnding(UNIX);
    QVERIFY2(c.loadCSV(), qPrintable(c.loadErrorText));
    QCOMPARE(c.rowCount(), 3);
    QCOMPARE(c.colCount(), int(cells));
    for (qint64 k = 0; k < cells; ++k) {
        const QByteArray read = cell(c, 1, int(k));
        if (read != expected[size_t(k)])
            QFAIL(qPrintable(
                QStringLiteral("cell %1 reads '%2', not '%3'")
                    .arg(k)
                    .arg(QString::fromLatin1(read), QString::fromLatin1(expected[size_t(k)]))));
    }
    QCOMPARE(cell(c, 0, 1), QByteArray("b"));
    QCOMPARE(cell(c, 2, 0), QByteArray("z"));
    for (const int col : { 2, 3, int(cells) - 1 }) {
        QVERIFY(!c.isCellNonEmpty(0, col));
        QVERIFY(!c.isCellNonEmpty(2, col - 1));
    }
    QCOMPARE(c.rowLength(0), 2);
    QCOMPARE(c.rowLength(1), int(cells));
    // Four bytes a cell and the usual headroom; nothing kept per column.
    QVERIFY2(c.cellOffsets.reservedBytes() <= 6 * cells,
             qPrintable(QString::number(c.cellOffsets.reservedBytes())));
    QVERIFY(c.baseCellCounts.empty() && c.addedRowsBaseCellByteSums.empty());

    // Short rows are written with their own cells only, as in the file.
    c.setSaveWithTrailingDelimiters(false);
    const QString out = dir.filePath(QStringLiteral("widerow-saved.csv"));
    QVERIFY2(c.saveAs(out, false, false, {}, {}), qPrintable(c.errorText));
    const QByteArray saved = readFile(out);
    qsizetype at = 0;
    while (at < saved.size() && at < bytes.size() && saved[at] == bytes[at])
        ++at;
    QVERIFY2(
        saved == bytes,
        qPrintable(QStringLiteral("%1 bytes saved for %2, first differing at %3: '%4'")
                       .arg(saved.size())
                       .arg(bytes.size())
                       .arg(at)
                       .arg(QString::fromLatin1(saved.mid(std::max<qsizetype>(0, at - 20), 40)))));
}

void TestStorageMemory::readOnlyMeasuresFillerAsEdit_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QByteArray shortRows;
    for (int r = 0; r < 1000; ++r)
        shortRows += "x\n";
    // 1001 × 2000 cells: checkpoints of about 1.3 MB fit in 4 MiB, an edit index of 8.0 MB
    // does not. Nearly all of them are filler of a file of 6 kB.
    const QString refusal = QStringLiteral(
        "The file cannot be loaded: row 1001 has 2000 cells, and a table of 1001 × 2000 cells "
        "needs about 8.0 MB of memory.");
    QTest::newRow("ragged") << false << shortRows + row(2000) << refusal;
    QTest::newRow("ragged, split scan") << true << shortRows + row(2000) << refusal;
    // As many cells in a full table: the file holds each of them, so its checkpoints are all
    // it needs.
    QTest::newRow("full table of as many cells") << false << grid(1001, 2000, ",") << QString();
}

// Read-Only keeps a checkpoint per 25 cells, so a file of short rows and one long one would
// take checkpoints for cells that are not in the file: such a table gets the refusal Edit and
// Stream Edit give it, with the size they would need.
void TestStorageMemory::readOnlyMeasuresFillerAsEdit()
{
    QFETCH(bool, split);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const AtLeastThreads threads(split ? 2 : 1);
    const QString path = writeFileIn(dir, QStringLiteral("filler.csv"), bytes);
    QVERIFY(!path.isEmpty());
    const ChunkOverride chunks(split ? 512 : 0);
    const MemoryOverride memory(4);
    ReadOnlyDataContainer c;
    configure(c, path, Kind::ReadOnly);
    if (message.isEmpty()) {
        QVERIFY2(c.loadCSV(), qPrintable(c.loadErrorText));
        QCOMPARE(c.rowCount(), 1001);
        QCOMPARE(cell(c, 1000, 1999), QByteArray("1000.1999"));
        return;
    }
    QVERIFY(!c.loadCSV());
    QVERIFY2(c.loadErrorText.startsWith(message), qPrintable(c.loadErrorText));
    QCOMPARE(c.rowCount(), 0);
}

void TestStorageMemory::outOfMemoryLoadGivesMemoryBack_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("edit") << Kind::Edit;
    QTest::newRow("long delimiter") << Kind::LongDelimiter;
    QTest::newRow("stream edit") << Kind::StreamEdit;
}

// Memory runs out once the table is built and stays short while the container holds any of
// it: the failed load still gives all of it back, and the next load succeeds.
void TestStorageMemory::outOfMemoryLoadGivesMemoryBack()
{
    QFETCH(Kind, kind);
    const QByteArray bytes = grid(300, 20, delimiterOf(kind).toLatin1());
    const QString path = writeFileIn(dir, QStringLiteral("oom.csv"), bytes);
    QVERIFY(!path.isEmpty());
    auto owner = makeContainer(kind);
    auto &c = static_cast<EditableDataContainer &>(*owner);
    configure(c, path, kind);
    {
        const ProbeOverride probe([](const EditableDataContainer &held) {
            if (held.reservedIndexBytes() > 0)
                throw std::bad_alloc();
        });
        QSignalSpy failed(&c, &AbstractDataContainer::loadFailedSignal);
        QVERIFY(!c.loadCSV());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(c.loadErrorText, QStringLiteral("There is not enough memory to load this file."));
        QCOMPARE(c.reservedIndexBytes(), qint64(0));
        QCOMPARE(c.rowCount(), 0);
        QCOMPARE(c.colCount(), 0);
        // The reset finished: the parameters of the failed load are recorded.
        QCOMPARE(c.loadParameters.value(QStringLiteral("filePath")).toString(), path);
    }
    QVERIFY2(c.loadCSV(), qPrintable(c.loadErrorText));
    QCOMPARE(c.rowCount(), 300);
    QCOMPARE(c.colCount(), 20);
    QCOMPARE(cell(c, 299, 19), QByteArray("299.19"));
}

// The save's reload lets the old index go before it builds the new one.
void TestStorageMemory::streamEditReloadHoldsOneIndex()
{
    const QString path = writeFileIn(dir, QStringLiteral("reload.csv"), grid(3000, 8, ","));
    QVERIFY(!path.isEmpty());
    StreamEditDataContainer c;
    configure(c, path, Kind::StreamEdit);
    QVERIFY2(c.loadCSV(), qPrintable(c.loadErrorText));
    const qint64 loaded = c.reservedIndexBytes();
    // Packed, at least a byte a cell.
    QVERIFY(loaded > 3000 * 8);
    QVERIFY(c.setCellBytes(5, 2, CharVec { 'n', 'e', 'w' }));

    qint64 heldWhileReloading = -1;
    {
        const ProbeOverride probe([&](const EditableDataContainer &loading) {
            if (&loading != &c)
                heldWhileReloading = std::max(heldWhileReloading, c.reservedIndexBytes());
        });
        QVERIFY2(c.save(false, false, {}, {}), qPrintable(c.errorText));
    }
    QCOMPARE(heldWhileReloading, qint64(0));
    QCOMPARE(c.rowCount(), 3000);
    QCOMPARE(cell(c, 5, 2), QByteArray("new"));
    QCOMPARE(cell(c, 2999, 7), QByteArray("2999.7"));
    QVERIFY(c.reservedIndexBytes() <= loaded);
}

void TestStorageMemory::splitLoadGivesItsWindowsBack_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("Stream Edit") << Kind::StreamEdit;
    QTest::newRow("Read-Only") << Kind::ReadOnly;
}

// The windows the jobs read into are kept only while a split load runs: with a load of its
// own running beside (held here), the finished load leaves its windows for it; alone, none
// stay resident after the load.
void TestStorageMemory::splitLoadGivesItsWindowsBack()
{
    QFETCH(Kind, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray bytes;
    for (int row = 0; row < 3000; ++row)
        bytes += "alpha,\"be,ta\",gamma," + QByteArray::number(row) + '\n';
    const QString path = writeFileIn(dir, QStringLiteral("split.csv"), bytes);
    ThreadPool::setThreadLimit(4);
    CsvParallelScan::setChunkBytesForTesting(4096);
    auto load = [&] {
        const std::unique_ptr<AbstractDataContainer> c = makeContainer(kind);
        configure(*c, path, kind);
        return c->loadCSV() && c->rowCount() == 3000;
    };
    {
        const CsvParallelScan::WindowsInUse beside;
        QVERIFY(load());
        QVERIFY(CsvParallelScan::keptWindowCount() > 0);
    }
    QCOMPARE(CsvParallelScan::keptWindowCount(), 0);
    QVERIFY(load());
    QCOMPARE(CsvParallelScan::keptWindowCount(), 0);
    CsvParallelScan::setChunkBytesForTesting(0);
    ThreadPool::setThreadLimit(0);
}

void TestStorageMemory::fileBufferKeepsBytesAcrossMappedSizes_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    const qint64 mapped = qint64(FileBufferPages::mappedFromBytes);
    QTest::newRow("heap to heap") << qint64(1000) << qint64(5000);
    QTest::newRow("heap to mapped") << mapped - 1 << mapped;
    QTest::newRow("mapped to larger") << mapped << 3 * mapped + 17;
    QTest::newRow("mapped to heap") << mapped + 1 << qint64(300);
}

// Each block goes back the way it came whatever size the buffer passed through: a block
// freed the other way corrupts the heap or leaves a mapping behind.
void TestStorageMemory::fileBufferKeepsBytesAcrossMappedSizes()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    FileBuffer buffer(static_cast<size_t>(from));
    for (qint64 i = 0; i < from; ++i)
        buffer[size_t(i)] = char(i * 31 + 7);
    buffer.resize(size_t(to));
    buffer.shrink_to_fit();
    const qint64 kept = std::min(from, to);
    for (qint64 i = 0; i < kept; ++i) {
        if (buffer[size_t(i)] != char(i * 31 + 7))
            QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
    }
    FileBuffer copy = buffer;
    QVERIFY(copy == buffer);
    FileBuffer().swap(buffer);
    QCOMPARE(buffer.capacity(), size_t(0));
}

void TestStorageMemory::spanTexts_data()
{
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("rowStart");
    QTest::addColumn<qint64>("rowEnd");
    QTest::addColumn<qint64>("blockBase");
    QTest::addColumn<QString>("text");
    const qint64 gib4 = qint64(1) << 32;
    QTest::newRow("one row of a file without line breaks")
        << qint64(0) << qint64(0) << qint64(6400000000) + 1 << qint64(0)
        << QStringLiteral("Row 1 is 6.4 GB long; a row of more than 4 GiB cannot be loaded.");
    QTest::newRow("a long row inside a block")
        << qint64(1500) << qint64(1000000) << qint64(1000000) + gib4 + 1 << qint64(0)
        << QStringLiteral("Row 1501 is 4.3 GB long; a row of more than 4 GiB cannot be loaded.");
    QTest::newRow("rows of a block together")
        << qint64(1100) << gib4 - 10 << gib4 + 100 << qint64(1000)
        << QStringLiteral("Rows 1025 to 1101 are 4.3 GB long together; 1024 rows in a row of "
                          "more than 4 GiB cannot be loaded.");
}

void TestStorageMemory::spanTexts()
{
    QFETCH(qint64, row);
    QFETCH(qint64, rowStart);
    QFETCH(qint64, rowEnd);
    QFETCH(qint64, blockBase);
    QFETCH(QString, text);
    QCOMPARE(CsvLoadRun::spanTooLongText(row, rowStart, rowEnd, blockBase, 1), text);
}

void TestStorageMemory::approximateSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("bytes") << qint64(999) << QStringLiteral("999 bytes");
    QTest::newRow("one kB") << qint64(1000) << QStringLiteral("1.0 kB");
    QTest::newRow("tenths") << qint64(6400000000) << QStringLiteral("6.4 GB");
    QTest::newRow("whole") << qint64(80004000000) << QStringLiteral("80 GB");
    QTest::newRow("rounds up to ten") << qint64(9960000000) << QStringLiteral("10 GB");
    QTest::newRow("rounds up to the next unit") << qint64(999600000) << QStringLiteral("1.0 GB");
}

void TestStorageMemory::approximateSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(LoadMemoryCheck::approximateSize(bytes), text);
}

QTEST_GUILESS_MAIN(TestStorageMemory)
#include "tst_storage_memory.moc"
