// Recovery file benchmark: a generated CSV file of 1 GiB is copied as a baseline through the
// locked write protocol and hashed as a baseline is, its bytes are block-digested in memory, and
// header-and-trailer snapshots (the snapshot of a document without a file) are written. The
// progress callback's calls are counted, since every caller forwards them to the GUI thread.
// --threads N limits the pool the digests run on; --sha portable hashes without the
// processor's SHA instructions, to show what they bring.
// Usage: zbrx_bench_recovery_files [--mib N] [--snapshots N] [--threads N]
//        [--sha accelerated|portable] [--keep DIR]

#include "benchsupport.h"
#include "core/blockdigest.h"
#include "core/recoveryarchive.h"
#include "core/recoveryfiles.h"
#include "core/sha256.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "recovery/recoveryfileops.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

struct Progress
{
    int calls = 0;
    RecoveryProgressCallback callback()
    {
        return [this](int) {
            ++calls;
            return true;
        };
    }
};

void report(const char *what, qint64 bytes, qint64 ms, int calls)
{
    const double seconds = std::max<qint64>(ms, 1) / 1000.0;
    std::printf("%s: %.1f MB/s (%lld ms), progress %d calls, %.1f/s\n", what,
                double(bytes) / 1e6 / seconds, static_cast<long long>(ms), calls, calls / seconds);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qint64 mib = 1024;
    int snapshots = 2000;
    int threads = 0;
    QString sha = QStringLiteral("accelerated");
    QString keep;
    const BenchSupport::Options options = BenchSupport::Options("zbrx_bench_recovery_files")
                                              .number("--mib", mib)
                                              .number("--snapshots", snapshots)
                                              .threads(threads)
                                              .text("--sha", sha, "accelerated|portable")
                                              .text("--keep", keep, "DIR");
    if (!options.read(app.arguments().mid(1)))
        return 2;
    if (sha != QLatin1String("accelerated") && sha != QLatin1String("portable")) {
        options.printUsage();
        return 2;
    }
    Sha256::forcePortable(sha == QLatin1String("portable"));
    ThreadPool::setThreadLimit(threads);
    std::printf("threads %d, SHA-256 %s\n", ThreadPool::threadCount(),
                Sha256::accelerated() ? "accelerated" : "portable");
    QTemporaryDir temporary;
    const QString folder = keep.isEmpty() ? temporary.path() : keep;
    const QString source = folder + QLatin1String("/bench.csv");

    if (QFileInfo(source).size() < mib << 20) {
        CsvGeneratorOptions options;
        options.seed = 11;
        options.columns = 12;
        options.targetBytes = mib << 20;
        QString error;
        if (!CsvGenerator(options).writeToFile(source, &error)) {
            std::fprintf(stderr, "generation failed: %s\n", qPrintable(error));
            return 1;
        }
    }
    const qint64 size = QFileInfo(source).size();
    std::printf("file: %lld bytes\n", static_cast<long long>(size));
    // Warm the page cache, so the first measurement does not pay for the generator's writes.
    recoveryFileDigest(source);

    try {
        QElapsedTimer timer;
        Progress copyProgress;
        timer.start();
        copyRecoveryFile(source, source + QLatin1String(".zbrx-recovery-base"),
                         copyProgress.callback());
        report("copyRecoveryFile", size, timer.elapsed(), copyProgress.calls);

        Progress hashProgress;
        timer.restart();
        recoveryFileDigest(source, hashProgress.callback());
        report("recoveryFileDigest", size, timer.elapsed(), hashProgress.calls);

        std::unique_ptr<char[]> bytes(new char[size_t(size)]);
        if (!BenchSupport::readWhole(source, size, bytes.get())) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
            return 1;
        }
        Progress bytesProgress;
        timer.restart();
        BlockDigest::ofBytes(bytes.get(), size, [&bytesProgress](int) { ++bytesProgress.calls; });
        report("BlockDigest::ofBytes", size, timer.elapsed(), bytesProgress.calls);
        bytes.reset();

        QJsonObject header { { QStringLiteral("id"), QStringLiteral("bench") },
                             { QStringLiteral("source_path"), QString() },
                             { QStringLiteral("rows"), 1000000 },
                             { QStringLiteral("cols"), 12 } };
        const QString snapshot = folder + QLatin1String("/unsaved_bench.zbrx-recovery");
        Progress snapshotProgress;
        qint64 written = 0;
        timer.restart();
        for (int i = 0; i < snapshots; ++i) {
            writeRecoveryFileLocked(
                snapshot,
                [&](QIODevice &device) {
                    RecoveryArchive archive(&device, RecoveryArchive::Mode::Write,
                                            snapshotProgress.callback());
                    archive.writeHeader(header);
                    archive.finish();
                    written += device.pos();
                },
                snapshotProgress.callback());
        }
        const qint64 ms = timer.elapsed();
        std::printf("header-and-trailer snapshot: %.3f ms each (%d written, %lld bytes each), "
                    "progress %d calls\n",
                    double(ms) / std::max(snapshots, 1), snapshots,
                    static_cast<long long>(written / std::max(snapshots, 1)),
                    snapshotProgress.calls);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
