/*
 * Finds one common width by walking the wanted widths from the smallest up, then caps each label
 * at it.
 */
#include "mainwindow/window/statuslabelfit.h"

#include <algorithm>
#include <numeric>

QList<int> StatusLabelFit::shares(const QList<int> &wanted, int available)
{
    const qint64 total = std::accumulate(wanted.begin(), wanted.end(), qint64(0));
    if (total <= available || wanted.isEmpty())
        return wanted;
    QList<int> ascending = wanted;
    std::sort(ascending.begin(), ascending.end());
    // The labels that fit under the common width keep theirs; the rest share what is left.
    qint64 left = std::max(available, 0);
    // Wanted 10, 50, 40 with 70 available: 10 fits under 70 / 3 = 23 and leaves 60; 40 exceeds 60
    // / 2 = 30, so the level is 30 and the result 10, 30, 30.
    int level = 0;
    for (qsizetype i = 0; i < ascending.size(); ++i) {
        const qint64 remaining = ascending.size() - i;
        const qint64 even = left / remaining;
        if (ascending.at(i) > even) {
            level = int(even);
            break;
        }
        left -= ascending.at(i);
    }
    QList<int> result;
    result.reserve(wanted.size());
    for (const int width : wanted)
        result.append(std::min(width, level));
    return result;
}
