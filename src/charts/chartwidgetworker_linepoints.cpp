#include "charts/chartrows.h"
#include "charts/chartseries.h"
#include "charts/chartwidgetworker.h"

#include <cmath>

using namespace ChartRows;
using namespace ChartSeries;

namespace {

// Whole row numbers from min to max that a table of rows data rows has. The bounds are
// clamped in double before they become integers, so a view zoomed out past the int range
// still holds every row.
qint64 rowsInView(double min, double max, int rows)
{
    if (rows < 1)
        return 0;
    const double first = std::max(std::ceil(min), 0.0);
    const double last = std::min(std::floor(max), double(rows - 1));
    return first > last ? 0 : qint64(last) - qint64(first) + 1;
}

} // namespace

bool ChartWidgetWorker::countLinePointsInView(const ChartTableSource &source,
                                              const ChartConfiguration &config, qint64 &count)
{
    count = 0;
    if (config.yColumns.empty())
        return true;
    const ChartAxisRange &view = config.axisRanges[std::size_t(LineChart)];
    const int h = source.headerRowCount();
    const int rows = std::max(source.visibleRowCount() - h, 0);
    if (config.xColumn < 0) {
        count = rowsInView(view.min, view.max, rows);
        return true;
    }
    const ColumnTexts texts = source.columnDisplayTexts(config.xColumn);
    const NumberFormatType format = source.numberFormat();
    const DateTimeFormatType kind = DateTimeFormatType(config.xDateTimeKind);
    const QString empty;
    std::vector<qint64> partial(std::size_t(rowBlockCount(rows)), 0);
    // A flag left set by a cancelled chart computation stops this only at a due report, as
    // the tab does not clear it before asking.
    const bool finished
        = forEachRowInBlocks(*this, rows, CancelCheck::DueReports, [&](int block, int j) {
              const std::size_t row = std::size_t(h + j);
              double x = qQNaN();
              if (config.xIsDateTime) {
                  qint64 ms = 0;
                  if (parseDateTimeMs(row < texts.size() ? texts[row] : empty, kind,
                                      config.xDateTimeFormat, ms))
                      x = xValueFromMs(config, ms);
              } else {
                  x = parseNumber(cellText(texts, int(row)), format);
              }
              if (x >= view.min && x <= view.max)
                  ++partial[std::size_t(block)];
          });
    if (!finished)
        return false;
    for (const qint64 part : partial)
        count += part;
    return true;
}
