#pragma once

#include <QStringList>

class BlockProgress;

// Sorts texts into the order of QString::compare with Qt::CaseInsensitive over the pool, equal
// texts in the order they came in, so any thread count gives the one-thread result. Each text
// is folded once into bytes that order as the texts do: comparing those bytes replaces folding
// both texts again at every comparison.
class FoldedTextSort
{
public:
    // The work sort reports to its progress for count texts.
    static qint64 progressUnits(qsizetype count) { return 4 * qint64(count); }
    // False when the progress stopped it; texts are then as they were.
    static bool sort(QStringList &texts, BlockProgress &progress);
};
