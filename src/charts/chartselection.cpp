/*
 * Samples a table column to tell numbers from text and to recognise dates. Both queries walk the
 * column through one shared loop, which reads displayed text below the header rows and stops at
 * the limit or as soon as the visitor returns false.
 */
#include "charts/chartselection.h"

#include "charts/chartseries.h"
#include "table/model/tablemodel.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Calls visit with each trimmed non-empty data cell of the column until it returns false or
// limit cells were visited.
void forEachDataCell(const TableModel &model, int column, int limit,
                     const std::function<bool(const QString &)> &visit)
{
    const int end = model.getVisibleRowCount();
    int read = 0;
    for (int row = model.headerRowBound(); row < end; ++row) {
        // A limit of 0 returns before the first cell, and a negative one never stops the walk.
        if (limit >= 0 && read >= limit)
            return;
        const QString text
            = model.data(model.index(row, column), Qt::DisplayRole).toString().trimmed();
        if (text.isEmpty())
            continue;
        // Blank cells are not counted, so the limit measures usable texts and not rows.
        ++read;
        if (!visit(text))
            return;
    }
}

} // namespace

ColumnScan scanColumnNumbers(const TableModel *model, int column, int limit)
{
    ColumnScan scan;
    if (!model || column < 0)
        return scan;
    forEachDataCell(*model, column, limit, [&](const QString &text) {
        if (std::isfinite(ChartSeries::parseNumber(text, model->numberFormat)))
            scan.hasNumbers = true;
        else
            scan.hasText = true;
        // Both found: the rest of the column cannot change the answer.
        return !(scan.hasNumbers && scan.hasText);
    });
    return scan;
}

int detectColumnDateTimeFormat(const TableModel *model, int column, int limit)
{
    constexpr int sampleLimit = 100;
    if (!model || column < 0)
        return DATETIME_NOT_DETECTED;
    // The limit can only lower the cap: -1 and 500 both give 100, 30 gives 30.
    const int wanted = limit >= 0 && limit < sampleLimit ? limit : sampleLimit;
    std::vector<QString> samples;
    forEachDataCell(*model, column, wanted, [&](const QString &text) {
        samples.push_back(text);
        return true;
    });
    return ChartSeries::detectDateTimeFormat(samples, model->dateOrdering, 0, int(samples.size()))
        .kind;
}
