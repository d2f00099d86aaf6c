// Replay driver of the command-sequence fuzz target for builds without libFuzzer (see
// replay_driver.h).
//
//   undo_sequence_replay <corpus folder or file>...
//   undo_sequence_replay --write-seeds <folder>   writes one seed for each set of commands

#include "replay_driver.h"
#include "undo_sequence.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <random>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

int writeSeeds(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return 1;
    std::mt19937 random(74);
    const int sets = int(UndoSequence::mixes().size());
    for (int set = 0; set < sets; ++set) {
        QByteArray seed;
        seed.append(char(set));
        seed.append(char(set % 2 ? 1 : 2));
        for (int i = 0; i < 16; ++i)
            seed.append(char(random() % 256));
        QFile file(QDir(folder).filePath(QStringLiteral("seed-%1.bin").arg(set)));
        if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size())
            return 1;
    }
    std::printf("%d seeds written\n", sets);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    return FuzzReplay::main(argc, argv, LLVMFuzzerTestOneInput, writeSeeds,
                            "command sequences undone");
}
