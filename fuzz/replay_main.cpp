// Replay driver of the recovery body fuzz target for builds without libFuzzer: runs every file
// of the given folders (or the given files) and deterministic mutations of each: every bit
// flipped, every truncation, and huge counts and lengths written at every offset.
//
//   recovery_body_replay <corpus folder or file>...
//   recovery_body_replay --write-seeds <folder>   writes the seed corpus from edited tables

#include "recovery_body_fuzz.h"

#include "core/recoveryarchive.h"
#include "table/storage/editabledatacontainer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

qint64 runs = 0;

void run(const QByteArray &body)
{
    ++runs;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(body.constData()),
                           size_t(body.size()));
}

void replayWithMutations(const QByteArray &seed)
{
    run(seed);
    const qsizetype size = seed.size();
    // Beyond the first 2 KiB every seventh byte is enough to reach every field kind.
    const auto step = [](qsizetype i) { return i < 2048 ? 1 : 7; };
    for (qsizetype i = 0; i < size; i += step(i)) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray flipped = seed;
            flipped[i] = char(flipped[i] ^ (1 << bit));
            run(flipped);
        }
    }
    for (qsizetype length = 0; length < size; length += step(length))
        run(seed.left(length));

    const quint64 wide[] = { 0x7FFFFFFFFFFFFFFFull, 0x8000000000000000ull, 0xFFFFFFFFull,
                             0x7FFFFFFFull,         0x100000000ull,        1ull << 40 };
    const quint32 narrow[] = { 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x00100001u };
    for (qsizetype i = 0; i < size; i += step(i)) {
        for (const quint64 value : wide) {
            if (i + 8 > size)
                break;
            QByteArray mutated = seed;
            for (int b = 0; b < 8; ++b)
                mutated[i + b] = char((value >> (8 * b)) & 0xFF);
            run(mutated);
        }
        for (const quint32 value : narrow) {
            if (i + 4 > size)
                break;
            QByteArray mutated = seed;
            for (int b = 0; b < 4; ++b)
                mutated[i + b] = char((value >> (8 * b)) & 0xFF);
            run(mutated);
        }
    }
}

CharVec bytesOf(const char *text)
{
    return CharVec(text, text + std::strlen(text));
}

using Edit = std::function<void(EditableDataContainer &)>;

// Edited tables over the baseline whose bodies start the corpus: each reaches other records.
std::vector<std::pair<const char *, Edit>> seedEdits()
{
    return {
        { "unedited", [](EditableDataContainer &) {} },
        { "sparse-cells",
          [](EditableDataContainer &c) {
              c.setCellBytes(3, 1, bytesOf("a"));
              c.setCellBytes(1500, 2, bytesOf("b\"q"));
              c.setCellBytes(2099, 0, bytesOf("end"));
          } },
        { "dense-block",
          [](EditableDataContainer &c) {
              for (int r = 0; r < 12; ++r) {
                  c.setCellBytes(r, 0, bytesOf("d"));
                  c.setCellBytes(r, 1, bytesOf("e"));
              }
          } },
        { "structure",
          [](EditableDataContainer &c) {
              c.insertRows(5, 2);
              c.removeRows(1030, 3);
              c.moveRow(0, 40);
              c.insertCols(1, 1);
              c.moveCol(0, 2);
              c.setCellBytes(5, 1, bytesOf("in"));
          } },
        { "added-areas",
          [](EditableDataContainer &c) {
              c.setCellBytes(2101, 1, bytesOf("row"));
              c.setCellBytes(2, 4, bytesOf("col"));
              c.setCellBytes(2102, 3, bytesOf("corner"));
              c.setCellBytes(2102, 3, CharVec());
              c.setCellBytes(2103, 4, bytesOf("x"));
          } },
        { "mixed",
          [](EditableDataContainer &c) {
              std::mt19937 random(5);
              for (int i = 0; i < 40; ++i) {
                  const int r = int(random() % 2110);
                  const int col = int(random() % 5);
                  c.setCellBytes(r, col, bytesOf(i % 3 ? "m" : ""));
                  if (i % 9 == 0)
                      c.moveRow(int(random() % 64), int(random() % 64));
              }
          } },
    };
}

int writeSeeds(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return 1;
    for (const auto &[name, edit] : seedEdits()) {
        EditableDataContainer c;
        c.adoptState(recoveryFuzzBaseline(), EDIT);
        edit(c);
        QBuffer device;
        device.open(QIODevice::WriteOnly);
        {
            RecoveryArchive archive(&device, RecoveryArchive::Mode::Write);
            c.writeRecoveryState(archive);
        }
        QFile file(QDir(folder).filePath(QStringLiteral("seed-%1.bin").arg(QLatin1String(name))));
        if (!file.open(QIODevice::WriteOnly) || file.write(device.data()) != device.size())
            return 1;
        std::printf("%s: %lld bytes\n", name, static_cast<long long>(device.size()));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 2 && arguments.front() == QLatin1String("--write-seeds"))
        return writeSeeds(arguments.back());
    if (arguments.isEmpty()) {
        std::fprintf(stderr,
                     "usage: recovery_body_replay <corpus folder or file>...\n"
                     "       recovery_body_replay --write-seeds <folder>\n");
        return 2;
    }

    int seeds = 0;
    for (const QString &argument : arguments) {
        QStringList files;
        if (QFileInfo(argument).isDir()) {
            const QDir dir(argument);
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
            replayWithMutations(file.readAll());
            ++seeds;
        }
    }
    if (seeds == 0) {
        std::fprintf(stderr, "no corpus files found\n");
        return 1;
    }
    std::printf("%d seeds, %lld bodies read\n", seeds, static_cast<long long>(runs));
    return 0;
}
