/*
 * Turns a list of ranges into one string, each range formatted by its type and the pieces joined
 * by spaces in list order, so two lists can be compared as text.
 */
#pragma once

#include "core/range.h"

#include <QString>
#include <QStringList>

#include <climits>
#include <vector>

// One readable line per range list, so a failing comparison shows the whole list:
// C(row,col), R(row,first-last), K(first-last,col), B(row,col-lastRow,lastCol); "max" for an
// open end and "*" for the main-cell mark.
inline QString rangeEndText(int value)
{
    return value == INT_MAX ? QStringLiteral("max") : QString::number(value);
}

// An empty list gives an empty string, and the same ranges in another order give a different one.
inline QString describeRanges(const std::vector<Range> &ranges)
{
    QStringList parts;
    for (const Range &r : ranges) {
        QString text;
        switch (r.type) {
        case RangeType::Cell:
            text = QStringLiteral("C(%1,%2)").arg(r.startRow).arg(r.startCol);
            break;
        // Columns 0 to INT_MAX of row 2 read "R(2,0-max)"; endRow does not show.
        case RangeType::Row:
            text = QStringLiteral("R(%1,%2-%3)")
                       .arg(r.startRow)
                       .arg(r.startCol)
                       .arg(rangeEndText(r.endCol));
            break;
        case RangeType::Column:
            text = QStringLiteral("K(%1-%2,%3)")
                       .arg(r.startRow)
                       .arg(rangeEndText(r.endRow))
                       .arg(r.startCol);
            break;
        // Start row 1, start column 2, an open last row and last column 4 read "B(1,2-max,4)".
        case RangeType::Block:
            text = QStringLiteral("B(%1,%2-%3,%4)")
                       .arg(r.startRow)
                       .arg(r.startCol)
                       .arg(rangeEndText(r.endRow))
                       .arg(rangeEndText(r.endCol));
            break;
        default:
            text = QStringLiteral("None");
        }
        // Appended after the switch, so the mark can follow every type, "None" included.
        if (r.hasMainCell)
            text += QLatin1Char('*');
        parts << text;
    }
    return parts.join(QLatin1Char(' '));
}
