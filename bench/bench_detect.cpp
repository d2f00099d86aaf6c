// Encoding detection on the samples of tests/fixtures/encoding/ and its folder words/ (written
// by tools/gen_encoding_samples.py): each sample as it is and repeated to the full 64 KiB that a
// file's open reads. Prints the detected encoding and the median time of one detection, then
// the time of detecting every 64 KiB sample many times over on one thread and on all threads
// (files opened side by side).
//
//   zbrx_bench_detect [sample.csv ...]

#include "core/threadpool.h"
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

// Milliseconds to detect each sample rounds times, spread over the pool's threads.
double allSamplesMs(const std::vector<QByteArray> &samples, int rounds)
{
    const int jobs = int(samples.size()) * rounds;
    QElapsedTimer timer;
    timer.start();
    ThreadPool::runBlocks(jobs, [&](int job) {
        Utilities::detectEncoding(samples[size_t(job) % samples.size()], true);
    });
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty()) {
        for (const char *sub : { "", "/words" }) {
            const QDir folder(QStringLiteral(ZBRX_SOURCE_DIR "/tests/fixtures/encoding")
                              + QLatin1String(sub));
            for (const QString &name : folder.entryList({ QStringLiteral("*.csv") }, QDir::Files))
                paths << folder.filePath(name);
        }
    }
    std::vector<QByteArray> fullSamples;
    std::printf("%-26s %8s %-14s %9s %-14s %9s\n", "sample", "bytes", "found", "ms", "64 KiB found",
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
        if (!full.isEmpty())
            fullSamples.push_back(full);
        std::printf("%-26s %8lld %-14s %9.2f %-14s %9.2f\n", qPrintable(QFileInfo(path).fileName()),
                    qlonglong(sample.size()), qPrintable(Utilities::encodingTypeToCodecName(found)),
                    ms, qPrintable(Utilities::encodingTypeToCodecName(foundFull)), msFull);
    }
    if (fullSamples.empty())
        return 0;
    constexpr int rounds = 8;
    const int threads = ThreadPool::threadCount();
    ThreadPool::setThreadLimit(1);
    allSamplesMs(fullSamples, 1); // builds the codecs and tables once
    const double oneThread = allSamplesMs(fullSamples, rounds);
    ThreadPool::setThreadLimit(0);
    const double allThreads = allSamplesMs(fullSamples, rounds);
    std::printf("%zu detections of 64 KiB: %.1f ms on 1 thread, %.1f ms on %d threads\n",
                fullSamples.size() * rounds, oneThread, allThreads, threads);
    return 0;
}
