#pragma once

#include <QList>

// Proportions of a pane grid: one weight per column and one per pane of each column. The
// values are the pixel sizes a splitter reports, used only as proportions.
struct PaneSizes
{
    QList<int> columnSizes;
    QList<QList<int>> paneSizes;

    bool operator==(const PaneSizes &other) const = default;
};

// A new entry at index (clamped to the list) with the average of the entries, each counted
// as at least 1, rounded half away from zero: a new pane or column starts with the average
// share of its siblings, and the siblings keep their proportions among themselves. An empty
// list counts as one entry of 1.
QList<int> insertAverageSize(QList<int> values, qsizetype index);
