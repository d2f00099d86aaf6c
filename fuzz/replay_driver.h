#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

// The replay half of every fuzz target, for builds without libFuzzer: each file of the given
// folders (or each given file) is run, then deterministic mutations of it: every bit flipped,
// every truncation, and huge counts and lengths written at every offset.
namespace FuzzReplay {

using Input = std::function<void(const QByteArray &)>;

// Runs the seed and its mutations; the number of inputs run.
qint64 replayWithMutations(const QByteArray &seed, const Input &run);

// Replays every corpus file named by the arguments; prints the seeds and the inputs run (label
// names them) and returns the exit code (1 when a file cannot be read or none was found).
int replayCorpus(const QStringList &arguments, const Input &run, const char *label);

using Target = int (*)(const uint8_t *data, size_t size);
using SeedWriter = std::function<int(const QString &folder)>;

// A seed corpus: file names and their bytes.
using Seeds = QList<std::pair<QString, QByteArray>>;

// Writes each seed into the folder (made when missing); prints how many and returns the exit code.
int writeSeedFiles(const QString &folder, const Seeds &seeds);

// The whole driver: "<program> <corpus folder or file>..." replays them through the target,
// "<program> --write-seeds <folder>" writes the seed corpus.
int main(int argc, char **argv, Target target, const SeedWriter &writeSeeds, const char *label);

} // namespace FuzzReplay
