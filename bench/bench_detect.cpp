// Encoding detection on the samples of tests/fixtures/encoding/ (written by
// tools/gen_encoding_samples.py): each sample as it is and repeated to the full 64 KiB that a
// file's open reads. Prints the detected encoding and the median time of one detection.
//
//   zbrx_bench_detect [sample.csv ...]

#include "core/utilities_detection.h"
#include "core/utilities_fileparams.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double medianMs(const QByteArray &sample, EncodingType &found)
{
    constexpr int rounds = 7;
    constexpr int perRound = 10;
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < perRound; ++i)
            found = Utilities::detectEncoding(sample, true);
        times.push_back(double(timer.nsecsElapsed()) / 1e6 / perRound);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty()) {
        const QDir folder(QStringLiteral(ZBRX_SOURCE_DIR "/tests/fixtures/encoding"));
        for (const QString &name : folder.entryList({ QStringLiteral("*.csv") }, QDir::Files))
            paths << folder.filePath(name);
    }
    std::printf("%-18s %8s %-14s %9s %-14s %9s\n", "sample", "bytes", "found", "ms", "64 KiB found",
                "ms");
    for (const QString &path : std::as_const(paths)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray sample = file.read(Utilities::encodingSampleSize);
        QByteArray full;
        while (!sample.isEmpty() && full.size() < Utilities::encodingSampleSize)
            full += sample;
        full.truncate(Utilities::encodingSampleSize);
        EncodingType found = UTF8;
        EncodingType foundFull = UTF8;
        const double ms = medianMs(sample, found);
        const double msFull = medianMs(full, foundFull);
        std::printf("%-18s %8lld %-14s %9.2f %-14s %9.2f\n", qPrintable(QFileInfo(path).fileName()),
                    qlonglong(sample.size()), qPrintable(Utilities::encodingTypeToCodecName(found)),
                    ms, qPrintable(Utilities::encodingTypeToCodecName(foundFull)), msFull);
    }
    return 0;
}
