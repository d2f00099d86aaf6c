// Replay driver of the recovery body fuzz target for builds without libFuzzer (see
// replay_driver.h).
//
//   recovery_body_replay <corpus folder or file>...
//   recovery_body_replay --write-seeds <folder>   writes the seed corpus from edited tables

#include "recovery_body_fuzz.h"
#include "replay_driver.h"

#include "core/recoveryarchive.h"
#include "table/storage/editabledatacontainer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

// The terminating zero is left out, so "" gives an empty vector, which the edits below use to
// empty a cell.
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
              // The three rows lie far apart, 2099 being the last of the baseline, and the second
              // text holds a quote character.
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
              // Each index refers to the table as the calls before it left it, so reordering these
              // lines gives a different body.
              c.insertRows(5, 2);
              c.removeRows(1030, 3);
              c.moveRow(0, 40);
              c.insertCols(1, 1);
              c.moveCol(0, 2);
              c.setCellBytes(5, 1, bytesOf("in"));
          } },
        { "added-areas",
          [](EditableDataContainer &c) {
              // The baseline ends at row 2099 and column 2, so these cells lie below it, to its
              // right, and beyond both edges.
              c.setCellBytes(2101, 1, bytesOf("row"));
              c.setCellBytes(2, 4, bytesOf("col"));
              c.setCellBytes(2102, 3, bytesOf("corner"));
              // Empties the corner cell just written, so the body comes from a table where an
              // added cell was set and then cleared.
              c.setCellBytes(2102, 3, CharVec());
              c.setCellBytes(2103, 4, bytesOf("x"));
          } },
        { "mixed",
          [](EditableDataContainer &c) {
              // The fixed seed makes the program repeat the same edits on each run.
              std::mt19937 random(5);
              for (int i = 0; i < 40; ++i) {
                  // Rows reach 2109 and columns 4, so an edit can also fall outside the 2100 x 3
                  // baseline.
                  const int r = int(random() % 2110);
                  const int col = int(random() % 5);
                  // Edits 0, 3, 6 and so on write an empty text; moves follow edits 0, 9, 18, 27
                  // and 36.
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
        // A fresh container takes over the baseline for each seed, so the edits of one never carry
        // into the next.
        c.adoptState(recoveryFuzzBaseline(), EDIT);
        edit(c);
        QBuffer device;
        device.open(QIODevice::WriteOnly);
        {
            // The inner scope destroys the archive before the buffer is read. The fuzz target
            // appends the trailer bytes itself, so none are added here.
            RecoveryArchive archive(&device, RecoveryArchive::Mode::Write);
            c.writeRecoveryState(archive);
        }
        QFile file(QDir(folder).filePath(QStringLiteral("seed-%1.bin").arg(QLatin1String(name))));
        // A failed write stops the loop with 1 and leaves the seeds already written in the folder.
        if (!file.open(QIODevice::WriteOnly) || file.write(device.data()) != device.size())
            return 1;
        std::printf("%s: %lld bytes\n", name, static_cast<long long>(device.size()));
    }
    return 0;
}

} // namespace

// The label ends the replay's summary line, as in "6 seeds, <runs> bodies read" for the corpus
// written above.
int main(int argc, char **argv)
{
    return FuzzReplay::main(argc, argv, LLVMFuzzerTestOneInput, writeSeeds, "bodies read");
}
