// The packed form of the cell offsets the file-reading storage keeps: every entry it gives is
// the one the unpacked table held, and that storage reads, edits and saves its tables as the
// in-memory one does.
#include "core/threadpool.h"
#include "support/testfiles.h"
#include "table/storage/celloffsettable.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

namespace {

CharVec vecOf(const QByteArray &b)
{
    return CharVec(b.begin(), b.end());
}

// The path must be set before loadCSV, which takes no path of its own. Delimiters and encoding
// keep the container's defaults, so both storages split the file under their own default settings.
bool loadInto(EditableDataContainer &container, const QString &path)
{
    container.setFilePath(path);
    return container.loadCSV();
}

// A file that does not open gives empty bytes, just as an empty file does, so a caller has to
// check that the save succeeded before comparing.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A cell of length bytes, quoted around a delimiter and a line break when asked.
QByteArray cellOf(std::mt19937 &rng, int length, bool quoted)
{
    QByteArray cell;
    for (int i = 0; i < length; ++i)
        cell += char('a' + rng() % 26);
    if (!quoted)
        return cell;
    // The doubled quote stands for one quote inside the field. With length 4 the cell takes 11
    // bytes in the file: 4 letters, the comma, CR, LF, two inner quotes and the two outer ones.
    return "\"" + cell.left(length / 2) + ",\r\n\"\"" + cell.mid(length / 2) + "\"";
}

// Rows of cellsPerRow[r % size] cells, each of lengths[(r + c) % size] bytes, every
// quotedEvery-th one quoted (none for 0), lines ending in lineEnd.
QByteArray rowsOf(int rows, const QList<int> &cellsPerRow, const QList<int> &lengths,
                  int quotedEvery = 0, const QByteArray &lineEnd = "\n")
{
    // The seed is fixed and the generator starts afresh on each call, so both tests get the same
    // bytes on every run.
    std::mt19937 rng(20261231u);
    QByteArray bytes;
    for (int r = 0; r < rows; ++r) {
        const int cells = cellsPerRow[r % cellsPerRow.size()];
        for (int c = 0; c < cells; ++c) {
            // A row of no cells writes just its line end, the same bytes as a row of one empty
            // cell.
            if (c > 0)
                bytes += ',';
            // Adding the row shifts the pattern from line to line: with quotedEvery 3, row 0
            // quotes columns 0, 3 and 6, row 1 columns 2, 5 and 8.
            const bool quoted = quotedEvery > 0 && (r + c) % quotedEvery == 0;
            bytes += cellOf(rng, lengths[(r + c) % lengths.size()], quoted);
        }
        bytes += lineEnd;
    }
    return bytes;
}

} // namespace

// Both tests run over the same tables. The first compares packed offsets with unpacked ones entry
// by entry, the second drives whole storages through load, edit and save.
class TestCellOffsetTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void packedEntriesAreTheUnpacked_data();
    void packedEntriesAreTheUnpacked();
    void streamEditReadsEditsAndSavesAsInMemory_data();
    void streamEditReadsEditsAndSavesAsInMemory();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestCellOffsetTable::init()
{
    // Qt Test calls init before each data row, and replacing the pointer deletes the previous
    // directory with its files, so no row sees another's output.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestCellOffsetTable::packedEntriesAreTheUnpacked_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("short cells over three blocks") << rowsOf(2500, { 10 }, { 0, 3, 14, 1 });
    // The delimiter or line feed after a cell adds one byte, so lengths 253, 254 and 255 take up
    // 254, 255 and 256 bytes of the file.
    QTest::newRow("cells of 254, 255 and 256 bytes")
        << rowsOf(1100, { 3, 5 }, { 253, 254, 255, 2, 300, 1000 });
    QTest::newRow("rows of 63 to 65, 128, 129 and 300 cells")
        << rowsOf(1200, { 63, 64, 65, 128, 129, 300, 1 }, { 1, 7, 260, 0 });
    // Each of the first three rows holds a 70,000-byte cell, and row 1 holds two: 70000 + 2 + 5 +
    // 70000 bytes and three commas make 140,010.
    QTest::newRow("a row longer than 65,535 bytes")
        << rowsOf(3, { 4 }, { 5, 70000, 2 }) + rowsOf(1030, { 200 }, { 400, 0 });
    QTest::newRow("empty cells and empty lines") << rowsOf(1500, { 1, 6, 1, 0 }, { 0, 0, 1 });
    QTest::newRow("ragged rows with quoted line breaks and CRLF")
        << rowsOf(2100, { 2, 9, 1, 70, 4 }, { 3, 12, 0, 280 }, 3, "\r\n");
    // The file begins with the three bytes of the UTF-8 mark and ends inside a quote that is never
    // closed.
    QTest::newRow("a mark and no final line break")
        << "\xEF\xBB\xBF" + rowsOf(1025, { 3 }, { 2, 0 }) + "last,\"cell";
}

void TestCellOffsetTable::packedEntriesAreTheUnpacked()
{
    QFETCH(QByteArray, bytes);
    const QString path = writeFileIn(*dir, QStringLiteral("in.csv"), bytes);
    EditableDataContainer memory;
    QVERIFY(loadInto(memory, path));
    const CellOffsetTable &unpacked = memory.cellOffsets;
    QVERIFY(!unpacked.packed);
    // pack changes the table in place, so it works on a copy and the unpacked table stays as the
    // reference.
    CellOffsetTable table = unpacked;
    const qint64 rows = memory.loadedRowCount;
    QVERIFY(rows > 0);
    table.pack(rows);
    QVERIFY(table.packed);
    // Once packed, holdsRow answers false even for a row that is there; holdsAnyRow is the
    // question that covers both forms.
    QVERIFY(!table.holdsRow(0));
    // One thread packs the blocks in order straight into their places; the bytes must be
    // those the blocks packed side by side and then moved down give.
    CellOffsetTable inOrder = unpacked;
    ThreadPool::setThreadLimit(1);
    inOrder.pack(rows);
    // The limit is reset before the checks below, since a failing QVERIFY returns at once and
    // would leave it at 1 for later tests.
    ThreadPool::setThreadLimit(0);
    QVERIFY(inOrder.packed);
    QVERIFY(inOrder.offsets == table.offsets);
    QVERIFY(inOrder.rowFirsts == table.rowFirsts);
    QVERIFY(inOrder.blockFirsts == table.blockFirsts);
    QVERIFY(table.reservedBytes() < unpacked.reservedBytes());
    for (qint64 r = 0; r < rows; ++r) {
        QVERIFY(unpacked.holdsRow(r) && table.holdsAnyRow(r));
        const qint64 cells = unpacked.rowCells(r);
        QCOMPARE(table.rowCells(r), cells);
        // The loop includes k == cells because a row has one entry more than it has cells: three
        // cells have entries 0 to 3, and cell 2 lies between entries 2 and 3. At that last k
        // cellEntries must refuse, while rowBounds must still answer.
        for (qint64 k = 0; k <= cells; ++k) {
            QCOMPARE(table.entry(r, k), unpacked.entry(r, k));
            quint32 at = 0;
            quint32 next = 0;
            QCOMPARE(table.cellEntries(r, k, at, next), k < cells);
            if (k < cells) {
                QCOMPARE(at, unpacked.entry(r, k));
                QCOMPARE(next, unpacked.entry(r, k + 1));
            }
            // No row has -1 cells, so a call that left the count unset would fail the comparison.
            qint64 counted = -1;
            quint32 first = 0;
            QVERIFY(table.rowBounds(r, k, counted, first, at));
            QCOMPARE(counted, cells);
            QCOMPARE(first, unpacked.entry(r, 0));
            QCOMPARE(at, unpacked.entry(r, k));
        }
    }
}

void TestCellOffsetTable::streamEditReadsEditsAndSavesAsInMemory_data()
{
    packedEntriesAreTheUnpacked_data();
}

// Sequences on both storages: load, read every cell, edit cells (one far past a checkpoint),
// save, and read the saved file back.
void TestCellOffsetTable::streamEditReadsEditsAndSavesAsInMemory()
{
    QFETCH(QByteArray, bytes);
    const QString path = writeFileIn(*dir, QStringLiteral("in.csv"), bytes);
    EditableDataContainer memory;
    QVERIFY(loadInto(memory, path));
    StreamEditDataContainer stream;
    QVERIFY(loadInto(stream, path));
    QVERIFY(stream.cellOffsets.packed);
    // Returns the first difference as text, or an empty string when there is none, so a failed
    // QCOMPARE prints where the storages part. Columns run to the table's width, so reads past the
    // end of a short row must agree too.
    const auto sameCells = [](const AbstractDataContainer &a, const AbstractDataContainer &b) {
        if (a.rowCount() != b.rowCount() || a.colCount() != b.colCount())
            return QStringLiteral("size");
        for (int r = 0; r < a.rowCount(); ++r) {
            if (a.rowLength(r) != b.rowLength(r))
                return QStringLiteral("length of row %1").arg(r);
            for (int c = 0; c < a.colCount(); ++c) {
                if (a.cellBytes(r, c) != b.cellBytes(r, c))
                    return QStringLiteral("cell (%1, %2)").arg(r).arg(c);
            }
        }
        return QString();
    };
    QCOMPARE(sameCells(memory, stream), QString());
    const int rows = memory.rowCount();
    const int cols = memory.colCount();
    // The remainder and the minimum keep the last edit inside small tables: a single row gives row
    // 0, and 10 columns give column 9 instead of 130.
    const QList<std::pair<int, int>> edits { { 0, 0 },
                                             { rows / 2, cols - 1 },
                                             { rows - 1, cols / 2 },
                                             { 1 % rows, std::min(cols - 1, 130) } };
    for (const auto &[row, col] : edits) {
        // The comma and line break oblige the save to quote the value, or it would not read back
        // as one cell.
        const QByteArray value = "edited " + QByteArray(300, 'e') + ",\n" + QByteArray::number(col);
        QVERIFY(memory.setCellBytes(row, col, vecOf(value)));
        QVERIFY(stream.setCellBytes(row, col, vecOf(value)));
    }
    // Compared before saving, so a wrong edit shows up here and not first as a difference between
    // the saved files.
    QCOMPARE(sameCells(memory, stream), QString());
    const QString memoryTarget = dir->filePath(QStringLiteral("memory.csv"));
    const QString streamTarget = dir->filePath(QStringLiteral("stream.csv"));
    QVERIFY2(memory.saveAs(memoryTarget, false, false, {}, {}), qPrintable(memory.errorText));
    QVERIFY2(stream.saveAs(streamTarget, false, false, {}, {}), qPrintable(stream.errorText));
    QCOMPARE(fileBytes(streamTarget), fileBytes(memoryTarget));
    // The reload packs the saved file's offsets in their turn.
    QVERIFY(stream.cellOffsets.packed);
    QCOMPARE(sameCells(memory, stream), QString());
}

QTEST_GUILESS_MAIN(TestCellOffsetTable)
#include "tst_celloffsettable.moc"
