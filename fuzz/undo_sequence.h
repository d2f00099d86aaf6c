#pragma once

#include "core/fileparams.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A sequence of undoable commands on a small table with awkward cells, then every check an
// undo history owes the user: undo all gives back the table as loaded (or as last saved, in
// Stream Edit, which starts its history afresh at a save), saved it gives back the same bytes,
// and redo all followed by undo all again gives the same tables. The randomised undo test and
// the command-sequence fuzz target run this same check.
namespace UndoSequence {

// The commands a step can run.
enum class StepKind : int {
    EditCell,
    InsertRows,
    InsertCols,
    RemoveRows,
    RemoveCols,
    MoveRowRelative,
    MoveColRelative,
    MoveRowAbsolute,
    MoveColAbsolute,
    DuplicateRow,
    DuplicateCol,
    Sort,
    Transpose,
    MoveCells,
    Split,
    Join,
    RemoveTrailingEmpties,
    HideRow,
    Filter,
    // A run of cells along a row or a column that reaches past the table's edge.
    EditRun,
    // Drawn only by the sets that name it; every kind stops before it.
    RemoveFilteredHidden,
};

// Every kind.
std::vector<StepKind> allKinds();

// A named set of kinds that sequences draw from.
struct Mix
{
    const char *name;
    std::vector<StepKind> kinds;
};

// The sets the randomised test and the fuzz target run: their sequences all hold. Other
// combinations (row and column removals with transposition, and kinds across the sets) still
// lose or add cells and are not among them yet.
std::vector<Mix> mixes();

struct Options
{
    std::vector<StepKind> kinds = allKinds();
    FileHandlingModeType mode = EDIT;
    // The step before which the table is saved to its own file; none when negative.
    int saveAt = -1;
    int steps = 40;
};

// A choice below bound (bound is at least 1).
using Choose = std::function<quint32(quint32 bound)>;

struct Outcome
{
    // Empty when every check held.
    QString failure;
    // What each step did, in order.
    QStringList steps;
};

// The 30 x 6 table the sequences start from: quoted delimiters, doubled quotes, quoted line
// breaks and empty cells.
QByteArray fixtureCsv();

// Runs the sequence on a copy of the fixture written into folder.
Outcome run(const QString &folder, const Options &options, const Choose &choose);

} // namespace UndoSequence
