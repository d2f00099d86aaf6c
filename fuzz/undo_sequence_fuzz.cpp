// Fuzz target: any byte string as a sequence of undoable commands. The first byte picks the
// set of commands, the second the storage and whether the table is saved on the way; every
// later byte is one choice of a step. Undo all, redo all and undo all again must give the
// tables the check expects; anything else is reported and aborts.

#include "undo_sequence.h"
#include "widgets_application.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// The steps a sequence of that many choices runs: a step takes up to four.
constexpr std::size_t choicesPerStep = 3;
constexpr int mostSteps = 40;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzApplication::widgets("undo_sequence_fuzz");
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    if (size < 3)
        return 0;
    const std::vector<UndoSequence::Mix> mixes = UndoSequence::mixes();
    UndoSequence::Options options;
    options.kinds = mixes[data[0] % mixes.size()].kinds;
    options.mode = (data[1] & 1) ? STREAM_EDIT : EDIT;
    options.saveAt = (data[1] & 2) ? int((data[1] >> 2) % 8) : -1;
    options.steps = int(std::min<std::size_t>(mostSteps, (size - 2) / choicesPerStep + 1));
    auto next = std::make_shared<std::size_t>(2);
    const UndoSequence::Choose choose = [data, size, next](quint32 bound) -> quint32 {
        const quint32 value = *next < size ? data[(*next)++] : 0;
        return value % bound;
    };
    const UndoSequence::Outcome outcome = UndoSequence::run(dir.path(), options, choose);
    if (!outcome.failure.isEmpty()) {
        std::fprintf(stderr, "undo sequence: %s\nsteps:\n  %s\n", qPrintable(outcome.failure),
                     qPrintable(outcome.steps.join(QStringLiteral("\n  "))));
        std::abort();
    }
    return 0;
}
