// Paint benchmark of the table model: the display and background roles of a 60 x 20 viewport,
// the part of a table a view repaints, over a generated 1,000,000-row table with 10,000 hidden
// rows and a selection of 1,000 ranges. The last line is read by scripts:
//   model_paint: <cells>/s display, <cells>/s background
// Usage: zbrx_bench_model_paint [--rows N]

#include "benchsupport.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <random>

namespace {

// Must stay at least viewportCols, since measure asks for columns 0 to viewportCols - 1 of the
// generated table.
constexpr int columns = 20;
constexpr int viewportRows = 60;
constexpr int viewportCols = 20;
constexpr int passes = 400;

// Neighbouring rows are 31 apart and a row has only 20 columns, so no two cells share a text: row
// 2, column 3 holds v65. The local QFile closes on return, which flushes its buffer before
// loadFile reads the path. A short write gives false.
bool writeTable(const QString &path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray line;
    for (int r = 0; r < rows; ++r) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            if (c)
                line += ',';
            line += 'v';
            line += QByteArray::number(r * 31 + c);
        }
        line += '\n';
        if (file.write(line) != line.size())
            return false;
    }
    return true;
}

// Cells per second of one role over `passes` viewports spread through the table.
double measure(const TableModel &model, int role, int rows)
{
    // The fixed seed gives both roles the same viewports when they are measured with the same row
    // count, so their figures can be compared.
    std::mt19937 random(7);
    // Both bounds are inclusive: the highest start is rows - 61, so the last row read is rows - 2,
    // still inside the table.
    std::uniform_int_distribution<int> top(0, rows - viewportRows - 1);
    qint64 sink = 0;
    QElapsedTimer timer;
    timer.start();
    for (int pass = 0; pass < passes; ++pass) {
        const int firstRow = top(random);
        for (int r = firstRow; r < firstRow + viewportRows; ++r) {
            for (int c = 0; c < viewportCols; ++c)
                sink += model.data(model.index(r, c), role).isValid() ? 1 : 0;
        }
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The count cannot be negative, so nothing is printed; the test only gives the results of
    // data() a use.
    if (sink < 0)
        std::puts("");
    return double(passes) * viewportRows * viewportCols / seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int rows = 1000000;
    if (!BenchSupport::Options("zbrx_bench_model_paint")
             .number("--rows", rows, 1000)
             .read(QApplication::arguments().mid(1)))
        return 2;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paint.csv"));
    if (!dir.isValid() || !writeTable(path, rows)) {
        std::fprintf(stderr, "could not write the table\n");
        return 1;
    }

    TableModel model(true);
    model.cellColor = QColor(255, 255, 255);
    model.cellShade1Color = QColor(240, 240, 250);
    model.cellShade2Color = QColor(230, 230, 245);
    model.selectedCellColor = QColor(80, 140, 255);
    model.mainCellColor = QColor(255, 200, 0);
    model.shadeEveryOtherRow = true;
    model.shadeEveryOtherCol = true;
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);

    // With 1,000,000 rows the step is 100, so rows 50, 150 and so on up to 999,950 are hidden,
    // 10,000 in ascending order.
    for (int r = 50; r < rows && model.tableData.hiddenRows.size() < 10000; r += rows / 10000)
        model.tableData.hiddenRows.push_back(r);

    RangeVector ranges = model.selection;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> anyRow(0, rows - 20000 - 1);
    std::uniform_int_distribution<int> anyCol(0, columns - 1);
    for (int i = 0; i < 1000; ++i) {
        // Starting rows stop 20,000 short of the end, so a block's r + 10 stays within the table.
        const int r = anyRow(random);
        const int c = anyCol(random);
        // Out of 1,000 ranges, 250 are blocks, 250 whole rows and 500 single cells. The right edge
        // is clamped to the last column: a block from column 18 ends at 19, not 21.
        if (i % 4 == 0)
            ranges.push_back(Range(r, c, r + 10, std::min(columns - 1, c + 3), 1));
        else if (i % 4 == 1)
            ranges.push_back(Range(r, RangeType::Row, 1));
        else
            ranges.push_back(Range(r, c, 1));
    }
    model.replaceSelection(std::move(ranges));
    model.mainCell = Range(5, 5, 1);

    const double display = measure(model, Qt::DisplayRole, model.getVisibleRowCount());
    const double background = measure(model, Qt::BackgroundRole, model.getVisibleRowCount());
    std::printf("model_paint: %.0f/s display, %.0f/s background\n", display, background);
    return 0;
}
