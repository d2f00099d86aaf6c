// The plug-in cell-write routines on a generated table (fixed seed) of 100,000 rows x 10
// columns: the capture of 1,000,000 old values as Row, Column and Block requests on the model's
// worker, the size decision over a script payload of 1,000,000 rows (which stops at its first
// row), and writing back the lines of a 100,000-line text editor at one and at 1,000 cursors.
// The capture and the editor work on one thread each, so the thread count changes nothing.
// Usage: zbrx_bench_plugin_cellwrites [--rows N] [--threads N] (100000 rows by default)

#include "benchsupport.h"
#include "mainwindow/prompts/mainwindow_pluginwrites.h"
#include "mainwindow/slots/mainwindow_editorlines.h"
#include "table/model/tablemodel.h"
#include "texteditor/codeeditor.h"
#include "undobenchtable.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <functional>

namespace {

using BenchSupport::mib;

constexpr int columns = 10;

qint64 runPeak = 0;

void step(const char *name, const std::function<void()> &work)
{
    BenchSupport::timedStep(name, work, runPeak);
}

Range requestOf(RangeType type, int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = type;
    return range;
}

// Captures the requests through the model's task runner; reports whether every old value came
// back and matches the table at a few places.
bool capture(TableModel &model, RangeVector &requests, qint64 cells, const char *name)
{
    bool completed = false;
    step(name, [&] {
        completed = model.runTask(
            [&](const Worker::ProgressCallback &report) {
                return captureOldCellValues(requests, 0.0f, cells, &model, report);
            },
            true);
    });
    if (!completed)
        return false;
    const Range &last = requests.back();
    const int lastRow = model.getVisibleRowCount() - 1;
    const QVariant expected = model.tableData.getCellData(lastRow, columns - 1);
    switch (last.type) {
    case RangeType::Row:
        return last.previousValues.size() == std::size_t(columns)
            && last.previousValues.back() == expected;
    case RangeType::Column:
        return last.previousValues.size() == std::size_t(lastRow + 1)
            && last.previousValues.back() == expected;
    case RangeType::Block:
        return last.previousBlockValues.size() == std::size_t(lastRow + 1)
            && last.previousBlockValues.back().back() == expected;
    default:
        return false;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = 100000;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 10000000,
                                               "zbrx_bench_plugin_cellwrites", rows))
        return 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.csv"));
    if (!dir.isValid() || !UndoBenchTable::write(path, rows, columns))
        return 1;

    TableModel model(true);
    step("load", [&] {
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    });
    const int tableRows = model.getVisibleRowCount();
    const qint64 cells = qint64(tableRows) * columns;
    std::printf("table: %d rows x %d columns, %lld cells\n", tableRows, model.getVisibleColCount(),
                qlonglong(cells));

    bool right = true;
    {
        RangeVector requests;
        requests.reserve(std::size_t(tableRows));
        for (int row = 0; row < tableRows; ++row)
            requests.push_back(requestOf(RangeType::Row, row, 0, row, columns - 1));
        right = capture(model, requests, cells, "capture as one Row request per row") && right;
    }
    {
        RangeVector requests;
        for (int col = 0; col < columns; ++col)
            requests.push_back(requestOf(RangeType::Column, 0, col, tableRows - 1, col));
        right
            = capture(model, requests, cells, "capture as one Column request per column") && right;
    }
    {
        RangeVector requests { requestOf(RangeType::Block, 0, 0, tableRows - 1, columns - 1) };
        right = capture(model, requests, cells, "capture as one Block request") && right;
    }

    QJsonArray operations;
    step("script payload of 1,000,000 rows: build", [&] {
        QJsonArray values;
        for (int row = 0; row < 1000000; ++row)
            values.append(QJsonArray { row });
        operations.append(QJsonObject { { QStringLiteral("op"), QStringLiteral("set_values") },
                                        { QStringLiteral("values"), values } });
    });
    bool large = false;
    step("scriptEditsAreLarge over it", [&] { large = scriptEditsAreLarge(operations); });
    right = large && right;

    QStringList lines;
    lines.reserve(100000);
    for (int line = 0; line < 100000; ++line)
        lines << QStringLiteral("line %1 of the generated text, long enough to count").arg(line);
    CodeEditor editor;
    editor.setMultiCursorEnabled(true);
    editor.setPlainText(lines.join(QLatin1Char('\n')));
    for (const int cursorCount : { 1, 1000 }) {
        QList<CursorSpec> specs;
        for (int index = 0; index < cursorCount; ++index) {
            const int line = index * (100000 / cursorCount);
            specs.append({ line, 5, line, 9 });
        }
        lines.first() = QStringLiteral("changed %1").arg(cursorCount);
        const QByteArray name = QByteArray("applyEditedLines, 100,000 lines, ")
            + QByteArray::number(cursorCount) + (cursorCount == 1 ? " cursor" : " cursors");
        step(name.constData(), [&] { applyEditedLines(&editor, lines, specs); });
        right = right && editor.document()->blockCount() == 100000
            && editor.allCursors().size() == cursorCount
            && editor.document()->firstBlock().text() == lines.first();
    }

    std::printf("peak of the run: %.1f MiB%s\n", mib(double(runPeak)),
                right ? "" : "   [WRONG RESULT]");
    return right ? 0 : 1;
}
