// Row structure benchmark of the table document: a generated table (5,000,000 rows by default,
// 4 columns) loaded in Edit mode with 1,000 hidden rows gets 1,000 one-row blocks inserted,
// then 1,000 blocks of three rows removed with the records the remove-rows command builds
// (kind 3 for the inserted row, which holds a cell, kind 2 for an edited file row, kind 1 for an
// untouched one) and restored. Each step's wall time is printed; the last line is read by
// scripts:
//   structure: rows <n>, insert <s> s, records <s> s, remove <s> s, restore <s> s
// Usage: zbrx_bench_structure [--rows N] [--blocks B] [--hidden H]

#include "benchsupport.h"
#include "csvgenerator.h"
#include "table/storage/editabledatacontainer.h"
#include "table/document/tabledata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The edits below write to columns 0 and 1, so at least two are needed.
constexpr int columns = 4;

bool writeRows(const QString &path, qint64 rows, QString &error)
{
    CsvGeneratorOptions options;
    options.seed = 7;
    options.columns = columns;
    options.targetRows = rows;
    options.quotedPercent = 10;
    options.lineBreakPercent = 0;
    return CsvGenerator(options).writeToFile(path, &error);
}

// Reading does not stop or restart the timer, so each step has to call restart() itself or it
// would also count the steps before it.
double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qint64 rows = 5000000;
    int blocks = 1000;
    int hiddenCount = 1000;
    const BenchSupport::Options options
        = BenchSupport::Options("zbrx_bench_structure")
              .number("--rows", rows, 16, 100000000)
              .number("--blocks", blocks)
              .number("--hidden", hiddenCount, 0)
              .note("8 blocks <= rows, hidden <= rows / 2");
    if (!options.read(QCoreApplication::arguments().mid(1)))
        return 2;
    // At least 8 rows per block make the stride 8 or more, so the three rows taken from one block
    // cannot reach the next. The product is 64-bit because the block count alone may be a large
    // int.
    if (qint64(blocks) * 8 > rows || hiddenCount > rows / 2) {
        options.printUsage();
        return 2;
    }

    // Declared before the table data, so the data is destroyed first and the folder with its file
    // afterwards.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(folder.errorString()));
        return 1;
    }
    const QString path = folder.filePath(QStringLiteral("bench_structure.csv"));
    QString error;
    QElapsedTimer timer;
    timer.start();
    if (!writeRows(path, rows, error)) {
        std::fprintf(stderr, "generating %s failed: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    const qint64 fileBytes = QFileInfo(path).size();
    std::printf("generated %lld rows x %d columns, %.1f MiB, in %.2f s\n",
                static_cast<long long>(rows), columns, BenchSupport::mib(double(fileBytes)),
                seconds(timer));

    TableData data;
    timer.restart();
    data.load(path, false, false, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180, INT_MAX,
              false, EDIT);
    // The count must match exactly, because every position below and the later row checks are
    // computed from rows, not from the loaded table.
    if (data.loadResult != TableData::LoadResult::Ok || data.getDataRowCount() != rows) {
        std::fprintf(stderr, "load failed: %s (%d rows)\n", qPrintable(data.loadError),
                     data.getDataRowCount());
        return 1;
    }
    std::printf("load (Edit mode): %.3f s\n", seconds(timer));

    // Hidden rows halfway between the blocks, so that no removal takes one.
    const qint64 stride = rows / blocks;
    // With the defaults the stride is 5000, so the hidden rows are 2500, 7500 and so on up to
    // 4997500. The modulo wraps positions past the end: 16 rows, 1 block and 8 hidden rows give 8,
    // 10, 12, 14, 0, 2, 4, 6.
    std::vector<int> hidden;
    for (int j = 0; j < hiddenCount; ++j)
        hidden.push_back(int((qint64(j) * rows / std::max(hiddenCount, 1) + stride / 2) % rows));
    timer.restart();
    data.hideRows(hidden);
    std::printf("hide %zu rows: %.3f s\n", data.hiddenRows.size(), seconds(timer));

    // Each pair is a position and a row count, with positions counted before any insertion. Block
    // 2 is asked for at 10000 by default and ends up at 10002, after the two rows inserted above
    // it.
    IntPairVec inserts;
    for (int i = 0; i < blocks; ++i)
        inserts.emplace_back(int(qint64(i) * stride), 1);
    timer.restart();
    if (!data.insertRowsByBlocks(inserts, false)) {
        std::fprintf(stderr, "insert failed\n");
        return 1;
    }
    const double insertSeconds = seconds(timer);
    std::printf("insert %d row blocks: %.3f s (%d rows now)\n", blocks, insertSeconds,
                data.getDataRowCount());
    // A copy taken after the insertion, since the final check compares with the table as it stood
    // just before the removal.
    const std::vector<int> hiddenAfterInsert = data.hiddenRows;

    // Block i's new row is at i * stride + i; the file rows after it are edited and untouched.
    IntPairVec removals;
    timer.restart();
    for (int i = 0; i < blocks; ++i) {
        // For block 2 by default this is 10002: the inserted row, followed by the edited file row
        // 10003 and the untouched 10004. The removal pair is first and last row, both included,
        // unlike the position and count of an insertion.
        const int at = int(qint64(i) * stride + i);
        data.setRawCellData(at, 0, QStringLiteral("new %1").arg(i));
        data.setRawCellData(at + 1, 1, QStringLiteral("edited %1").arg(i));
        removals.emplace_back(at, at + 2);
    }
    std::printf("%d cell edits: %.3f s\n", 2 * blocks, seconds(timer));

    const EditableDataContainer *storage = data.editableContainer();
    // One record per removed row, in row order. They must be built while the rows are still in the
    // table, and the same records and removals then serve both the removal and the restore.
    std::vector<RemovedRowData> records;
    records.reserve(std::size_t(blocks) * 3);
    int kinds[4] = { 0, 0, 0, 0 };
    timer.restart();
    for (const auto &[first, last] : removals) {
        for (int row = first; row <= last; ++row) {
            RemovedRowData record;
            record.rawRow = row;
            // Fills the storage row and both cell lists of the record; the choice of kind below
            // reads those lists, so this has to come first.
            storage->captureRemovedRowCells(row, record.storageRow, record.editedCells,
                                            record.addedCells);
            // Tested first because an inserted row holds a cell too and would otherwise be counted
            // as kind 2. With the defaults each kind gets 1000 records.
            if (!storage->isLoadedRow(row))
                record.kind = 3;
            else if (record.editedCells.empty() && record.addedCells.empty())
                record.kind = 1;
            else
                record.kind = 2;
            ++kinds[record.kind];
            records.push_back(std::move(record));
        }
    }
    const double recordSeconds = seconds(timer);
    std::printf("build %zu records (kind 1: %d, kind 2: %d, kind 3: %d): %.3f s\n", records.size(),
                kinds[1], kinds[2], kinds[3], recordSeconds);

    timer.restart();
    if (!data.removeRowsByBlocks(records, removals, false)) {
        std::fprintf(stderr, "remove failed\n");
        return 1;
    }
    const double removeSeconds = seconds(timer);
    std::printf("remove %d blocks: %.3f s (%d rows now)\n", blocks, removeSeconds,
                data.getDataRowCount());
    // One row was added and three were removed per block: 5000000 + 1000 - 3000 = 4998000 by
    // default.
    if (data.getDataRowCount() != rows + blocks - 3 * blocks) {
        std::fprintf(stderr, "wrong row count after the removal\n");
        return 1;
    }

    timer.restart();
    if (!data.restoreRemovedRowsByBlocks(records, removals, false)) {
        std::fprintf(stderr, "restore failed\n");
        return 1;
    }
    const double restoreSeconds = seconds(timer);
    std::printf("restore %d blocks: %.3f s (%d rows now)\n", blocks, restoreSeconds,
                data.getDataRowCount());
    // Block 7 is the sample, or the last block when there are fewer than 8. By default its
    // inserted row is 7 * 5000 + 7 = 35007 and its edited row 35008, which must hold "new 7" and
    // "edited 7" again.
    const int probe = std::min(7, blocks - 1);
    const int probeRow = int(qint64(probe) * stride + probe);
    const bool same = data.getDataRowCount() == rows + blocks
        && data.hiddenRows == hiddenAfterInsert
        && data.getRawCellData(probeRow, 0).toString() == QStringLiteral("new %1").arg(probe)
        && data.getRawCellData(probeRow + 1, 1).toString()
            == QStringLiteral("edited %1").arg(probe);
    if (!same) {
        std::fprintf(stderr, "the restored table differs from the table before the removal\n");
        return 1;
    }
    // The mark is not reset anywhere in this program, so it covers the generator and the load as
    // well as the structure steps.
    std::printf("peak memory: %.1f MiB\n",
                BenchSupport::mib(double(BenchSupport::peakResidentBytes())));
    std::printf("structure: rows %lld, insert %.3f s, records %.3f s, remove %.3f s, restore "
                "%.3f s\n",
                static_cast<long long>(rows), insertSeconds, recordSeconds, removeSeconds,
                restoreSeconds);
    return 0;
}
