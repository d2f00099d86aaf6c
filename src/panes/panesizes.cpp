/*
 * Works out the share a new pane or column gets.
 */
#include "panes/panesizes.h"

#include <algorithm>
#include <cmath>

QList<int> insertAverageSize(QList<int> values, qsizetype index)
{
    if (values.isEmpty())
        values.append(1);
    qint64 sum = 0;
    for (int value : std::as_const(values))
        sum += std::max(value, 1);
    // For 100 and 201, 150.5 becomes 151.
    const int average = std::max(1, int(std::lround(double(sum) / double(values.size()))));
    values.insert(std::clamp<qsizetype>(index, 0, values.size()), average);
    return values;
}
