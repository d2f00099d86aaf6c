// Load benchmark: the in-memory storage's load of a file against a plain read of the same file
// in the same run. The last line is read by scripts:
//   load: <MB/s> MB/s, <ratio>x plain read, peak <MB> MB
// MB is 10^6 bytes throughout.

#include "benchsupport.h"
#include "table/storage/editabledatacontainer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace {

using BenchSupport::peakResidentBytes;
using BenchSupport::readWhole;
using BenchSupport::resetPeakResident;

double mb(double bytes)
{
    return bytes / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    QString path;
    QString mode = QStringLiteral("edit");
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--mode") && i + 1 < args.size())
            mode = args[++i].toLower();
        else if (args[i].startsWith(QLatin1String("--mode=")))
            mode = args[i].mid(7).toLower();
        else if (path.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            path = args[i];
        else {
            std::fprintf(stderr, "usage: zbrx_bench_load FILE [--mode edit|stream|readonly]\n");
            return 2;
        }
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "usage: zbrx_bench_load FILE [--mode edit|stream|readonly]\n");
        return 2;
    }
    if (mode == QLatin1String("stream") || mode == QLatin1String("readonly")) {
        std::fprintf(stderr, "mode %s: that storage is not built yet; use --mode edit\n",
                     qPrintable(mode));
        return 2;
    }
    if (mode != QLatin1String("edit")) {
        std::fprintf(stderr, "--mode takes edit, stream or readonly\n");
        return 2;
    }

    const QFileInfo info(path);
    const qint64 size = info.size();
    if (!info.isFile() || size <= 0) {
        std::fprintf(stderr, "%s: not a readable, non-empty file\n", qPrintable(path));
        return 1;
    }

    // Both measurements read from the page cache, so neither pays for the disk.
    if (!readWhole(path, size, nullptr)) {
        std::fprintf(stderr, "%s: read failed\n", qPrintable(path));
        return 1;
    }

    // The plain read holds the whole file, like the load does, but is freed before the load
    // and the peak is reset afterwards, so the peak below is the load's alone. Where the reset
    // is not possible the plain read still cannot raise it: the load holds the same bytes plus
    // its offsets.
    QElapsedTimer timer;
    timer.start();
    {
        std::unique_ptr<char[]> whole(new (std::nothrow) char[size_t(size)]);
        if (!whole || !readWhole(path, size, whole.get())) {
            std::fprintf(stderr, "%s: plain read failed\n", qPrintable(path));
            return 1;
        }
    }
    const qint64 plainNs = qMax<qint64>(1, timer.nsecsElapsed());
    const bool peakReset = resetPeakResident();
    const qint64 residentBefore = peakResidentBytes();

    EditableDataContainer container;
    container.setFilePath(info.absoluteFilePath());
    timer.restart();
    const bool loaded = container.loadCSV();
    const qint64 loadNs = qMax<qint64>(1, timer.nsecsElapsed());
    const qint64 peak = peakResidentBytes();
    if (!loaded) {
        std::fprintf(stderr, "%s: load failed: %s\n", qPrintable(path),
                     qPrintable(container.loadErrorText));
        return 1;
    }

    const qint64 rows = container.rowCount();
    const qint64 cols = container.colCount();
    const qint64 cells = rows * cols;
    const double budget = (size + 4.0 * cells) * 1.02;
    const double plainMBs = mb(size) / (plainNs / 1e9);
    const double loadMBs = mb(size) / (loadNs / 1e9);
    std::printf("file: %s, %.1f MB\n", qPrintable(path), mb(size));
    std::printf("rows: %lld, columns: %lld, cells: %lld\n", static_cast<long long>(rows),
                static_cast<long long>(cols), static_cast<long long>(cells));
    std::printf("plain read: %.3f s, %.0f MB/s\n", plainNs / 1e9, plainMBs);
    std::printf("load (edit): %.3f s, %.0f MB/s\n", loadNs / 1e9, loadMBs);
    std::printf("peak memory: %.1f MB (%s), %.1f MB above the %.1f MB resident before the "
                "load; budget file + 4 bytes per cell + 2%% = %.1f MB; peak / file size %.3f\n",
                mb(peak), peakReset ? "the load's own" : "the whole run's",
                mb(peak - residentBefore), mb(residentBefore), mb(budget), double(peak) / size);
    std::printf("load: %.0f MB/s, %.2fx plain read, peak %.0f MB\n", loadMBs,
                double(loadNs) / plainNs, mb(peak));
    return 0;
}
