// Replay driver of the storage round-trip fuzz target for builds without libFuzzer (see
// replay_driver.h).
//
//   storage_roundtrip_replay <corpus folder or file>...
//   storage_roundtrip_replay --write-seeds <folder>   writes seeds from random tables

#include "replay_driver.h"
#include "storage_roundtrip.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <random>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// One small table in each encoding family, with and without a delimiter.
int writeSeeds(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return 1;
    std::mt19937 random(21);
    int written = 0;
    for (const int encoding : StorageRoundTrip::encodings()) {
        for (const QString &delimiter : { QStringLiteral(","), QString() }) {
            const StorageRoundTrip::Table table
                = StorageRoundTrip::randomTable(random, encoding, delimiter);
            const QByteArray seed = StorageRoundTrip::toBytes(table.file);
            QFile file(QDir(folder).filePath(QStringLiteral("seed-%1-%2.bin")
                                                 .arg(encoding)
                                                 .arg(delimiter.isEmpty() ? "none" : "comma")));
            if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size())
                return 1;
            ++written;
        }
    }
    std::printf("%d seeds written\n", written);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    return FuzzReplay::main(argc, argv, LLVMFuzzerTestOneInput, writeSeeds, "files round-tripped");
}
