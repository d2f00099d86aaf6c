// Save benchmark: a generated table of 10^6 rows x 10 columns with 1 % of its cells edited is
// saved through the in-memory storage, and cell reads are timed on edited and unedited cells.
// The last line is read by scripts:
//   save: <MiB/s> MiB/s, reads <edited>/s edited, <unedited>/s unedited
// Usage: zbrx_bench_storage_save [--rows N] [--keep DIR]

#include "benchsupport.h"
#include "csvgenerator.h"
#include "table/storage/editabledatacontainer.h"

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

using BenchSupport::mib;
using BenchSupport::nextRandom;

constexpr int columns = 10;

bool generate(const QString &path, qint64 rows)
{
    CsvGeneratorOptions options;
    options.seed = 7;
    options.columns = columns;
    options.targetRows = rows;
    return CsvGenerator(options).writeToFile(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qint64 rows = 1000000;
    QString keep;
    if (!BenchSupport::Options("zbrx_bench_storage_save")
             .number("--rows", rows, 1, 100000000)
             .text("--keep", keep, "DIR")
             .read(QCoreApplication::arguments().mid(1)))
        return 2;

    QTemporaryDir temporary;
    const QString folder = keep.isEmpty() ? temporary.path() : keep;
    const QString source = folder + QStringLiteral("/bench_save_source.csv");
    const QString target = folder + QStringLiteral("/bench_save_target.csv");
    if (!generate(source, rows)) {
        std::fprintf(stderr, "generating %s failed\n", qPrintable(source));
        return 1;
    }

    EditableDataContainer container;
    container.setFilePath(source);
    container.setLineEnding(UNIX);
    // The generator may end past the wanted count; the limit keeps exactly that many rows.
    container.rowLimit = int(rows - 1);
    if (!container.loadCSV()) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(container.loadErrorText));
        return 1;
    }
    const int tableRows = container.rowCount();
    const int tableCols = container.colCount();

    quint64 state = 12345;
    const qint64 cells = qint64(tableRows) * tableCols;
    const qint64 edits = cells / 100;
    std::vector<std::pair<int, int>> edited;
    edited.reserve(size_t(edits));
    const CharVec value { 'e', 'd', 'i', 't', 'e', 'd', ',', '"', 'x', '"' };
    for (qint64 i = 0; i < edits; ++i) {
        const int r = int(nextRandom(state) % quint64(tableRows));
        const int c = int(nextRandom(state) % quint64(tableCols));
        container.setCellBytes(r, c, value);
        edited.emplace_back(r, c);
    }
    std::vector<std::pair<int, int>> unedited;
    unedited.reserve(edited.size());
    while (unedited.size() < edited.size()) {
        const int r = int(nextRandom(state) % quint64(tableRows));
        const int c = int(nextRandom(state) % quint64(tableCols));
        if (container.overlay.lookup(container.rawRowIndex(r), container.rawColIndex(c))
            == CellOverlay::noEntry)
            unedited.emplace_back(r, c);
    }

    // Reads: several passes over the same cells, so the figure is not one cold pass.
    auto timeReads = [&](const std::vector<std::pair<int, int>> &which) {
        constexpr int passes = 5;
        quint64 bytes = 0;
        QElapsedTimer timer;
        timer.start();
        for (int pass = 0; pass < passes; ++pass) {
            for (const auto &[r, c] : which)
                bytes += container.cellBytes(r, c).size();
        }
        const double seconds = std::max<qint64>(1, timer.nsecsElapsed()) / 1e9;
        if (bytes == 0)
            std::fprintf(stderr, "(no bytes read)\n");
        return double(which.size()) * passes / seconds;
    };
    const double editedReads = timeReads(edited);
    const double uneditedReads = timeReads(unedited);

    container.setFilePath(target);
    QElapsedTimer timer;
    timer.start();
    if (!container.save(false, false, {}, {})) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(container.errorText));
        return 1;
    }
    const double seconds = std::max<qint64>(1, timer.nsecsElapsed()) / 1e9;
    const qint64 written = QFileInfo(target).size();

    std::printf("table: %d rows x %d columns, %lld cells edited, source %.1f MiB\n", tableRows,
                tableCols, static_cast<long long>(edits), mib(QFileInfo(source).size()));
    std::printf("save: %.3f s for %.1f MiB\n", seconds, mib(written));
    std::printf("cellBytes: %.0f reads/s on edited cells, %.0f reads/s on unedited cells\n",
                editedReads, uneditedReads);
    std::printf("save: %.0f MiB/s, reads %.0f/s edited, %.0f/s unedited\n", mib(written) / seconds,
                editedReads, uneditedReads);
    return 0;
}
