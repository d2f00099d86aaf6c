/*
 * Turns a fuzz target into an ordinary command line program. The arguments either select the seed
 * writer or name corpus files, and each file's bytes go through the mutation loop, which hands
 * every variant to the target by way of a callback. Nothing is random, so the same corpus gives
 * the same inputs in the same order. The target's return value is ignored: a bad input shows
 * itself by ending the process.
 */
#include "replay_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace FuzzReplay {

// An empty seed gives one run. A seed of 8 bytes gives 99: itself, 64 bit flips, 8 truncations, 6
// wide values at offset 0 and 4 narrow values at each of offsets 0 to 4.
qint64 replayWithMutations(const QByteArray &seed, const Input &run)
{
    qint64 runs = 0;
    const auto once = [&](const QByteArray &input) {
        ++runs;
        run(input);
    };
    once(seed);
    const qsizetype size = seed.size();
    // Beyond the first 2 KiB every seventh byte is enough to reach every field kind.
    const auto step = [](qsizetype i) { return i < 2048 ? 1 : 7; };
    for (qsizetype i = 0; i < size; i += step(i)) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray flipped = seed;
            flipped[i] = char(flipped[i] ^ (1 << bit));
            once(flipped);
        }
    }
    // Lengths start at 0, the empty input, and stop short of size, since the whole seed has
    // already run.
    for (qsizetype length = 0; length < size; length += step(length))
        once(seed.left(length));

    const quint64 wide[] = { 0x7FFFFFFFFFFFFFFFull, 0x8000000000000000ull, 0xFFFFFFFFull,
                             0x7FFFFFFFull,         0x100000000ull,        1ull << 40 };
    const quint32 narrow[] = { 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x00100001u };
    for (qsizetype i = 0; i < size; i += step(i)) {
        for (const quint64 value : wide) {
            if (i + 8 > size)
                break;
            QByteArray mutated = seed;
            // The lowest byte goes first: 1ull << 40 becomes five zero bytes, 01 and two more zero
            // bytes. The bounds check above keeps the input at the seed's length.
            for (int b = 0; b < 8; ++b)
                mutated[i + b] = char((value >> (8 * b)) & 0xFF);
            once(mutated);
        }
        for (const quint32 value : narrow) {
            if (i + 4 > size)
                break;
            QByteArray mutated = seed;
            for (int b = 0; b < 4; ++b)
                mutated[i + b] = char((value >> (8 * b)) & 0xFF);
            once(mutated);
        }
    }
    return runs;
}

int replayCorpus(const QStringList &arguments, const Input &run, const char *label)
{
    int seeds = 0;
    qint64 runs = 0;
    for (const QString &argument : arguments) {
        QStringList files;
        if (QFileInfo(argument).isDir()) {
            const QDir dir(argument);
            // Subfolders are not entered, and sorting by name keeps the replay order steady.
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
                files << dir.filePath(name);
        } else {
            files << argument;
        }
        for (const QString &path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            runs += replayWithMutations(file.readAll(), run);
            ++seeds;
        }
    }
    // An empty folder is an error, so a run that tested nothing cannot pass as a success.
    if (seeds == 0) {
        std::fprintf(stderr, "no corpus files found\n");
        return 1;
    }
    std::printf("%d seeds, %lld %s\n", seeds, static_cast<long long>(runs), label);
    return 0;
}

int writeSeedFiles(const QString &folder, const Seeds &seeds)
{
    if (!QDir().mkpath(folder))
        return 1;
    for (const auto &[name, bytes] : seeds) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    std::printf("%d seeds written\n", int(seeds.size()));
    return 0;
}

int main(int argc, char **argv, Target target, const SeedWriter &writeSeeds, const char *label)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    // The option needs exactly one folder after it; otherwise "--write-seeds" is taken as a corpus
    // path like any other argument.
    if (arguments.size() == 2 && arguments.front() == QLatin1String("--write-seeds"))
        return writeSeeds(arguments.back());
    if (arguments.isEmpty()) {
        const QByteArray program = QFileInfo(app.arguments().value(0)).fileName().toLocal8Bit();
        std::fprintf(stderr,
                     "usage: %s <corpus folder or file>...\n"
                     "       %s --write-seeds <folder>\n",
                     program.constData(), program.constData());
        return 2;
    }
    return replayCorpus(
        arguments,
        [target](const QByteArray &input) {
            target(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
        },
        label);
}

} // namespace FuzzReplay
