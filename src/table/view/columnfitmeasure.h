#pragma once

#include "core/worker.h"

#include <QFont>

#include <vector>

class TableData;

// The widths a whole-table fit gives the columns, measured on the pool. A cell measures as the
// grid's delegate measures it: the widest line of its shown text laid out in its font, plus what
// the style adds around a text. Each column weighs its longest sampled texts only, and its
// header rows apart, as a fit of one column on the GUI thread does.
class ColumnFitMeasure
{
public:
    // Visible rows whose texts count, header rows excluded.
    std::vector<int> sampleRows;
    int headerRows = 0;
    int columns = 0;
    QFont cellFont;
    QFont headerFont;
    // Cells of the rows (columns) before these are shown in headerFont; -1 for none.
    int boldRowsBefore = 0;
    int boldColsBefore = 0;
    // The style's width around a text, and the one pixel a shown grid adds.
    int textExtra = 0;
    int gridExtra = 0;
    int emptyWidth = -1;
    int minWidth = -1;
    int maxWidth = -1;
    int averageCharWidth = 0;
    int margin = 0;

    // widths gets one entry a column; false when progress stopped the job.
    bool measure(const TableData &data, std::vector<int> &widths,
                 const Worker::ProgressCallback &progress) const;

    // The width of the widest line of text laid out in font, as the style lays out a cell.
    static int textWidth(const QString &text, const QFont &font);
    // size within the limits; a negative limit is none.
    static int clampToLimits(int size, int minimum, int maximum);
};
