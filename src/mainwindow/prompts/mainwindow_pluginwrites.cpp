/*
 * Turns a batch of cell writes into one undo step and lists the selected cells as "row,column"
 * texts. The counting functions decide whether a script's edits reach largeCellEditThreshold,
 * while pushPluginCellWrites takes its large flag from the caller. A large write has its old
 * values read and packed on the model's worker before the SetModelDataCommand is built; a small
 * one goes straight to the command. The same request objects pass through capture, packing and
 * command, so those steps cannot be reordered.
 */
#include "mainwindow/prompts/mainwindow_pluginwrites.h"

#include "core/threadpool.h"
#include "mainwindow/mainwindow.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <climits>

namespace {

// The capture consults its callback at reads 0, 256, 512 and so on, so a cancel takes effect after
// at most 256 further cells without paying for a call per cell.
constexpr int captureReportEvery = 256;

QString cellChangesCanceledText()
{
    return QCoreApplication::translate("MainWindow", "Cell changes canceled.");
}

// The cells of a request that the capture reads: its own ends, lowered to the table's last row
// and column, so an open end stops there too. Nothing lies above or left of the table.
struct CaptureSpan
{
    qint64 firstRow = 0;
    qint64 lastRow = -1;
    qint64 firstCol = 0;
    qint64 lastCol = -1;

    // The floor of zero covers a start beyond the clipped end: first 120 and last 99 give -20,
    // counted as 0. Without it, a negative row count and a negative column count would multiply
    // into a positive cell total.
    qint64 rows() const { return std::max<qint64>(lastRow - firstRow + 1, 0); }
    qint64 cols() const { return std::max<qint64>(lastCol - firstCol + 1, 0); }
    qint64 cells() const { return rows() * cols(); }
};

// A Cell request returns before the sign check and the clipping, so it spans exactly one cell
// whatever its position. The other types start at the request's own start and stretch along their
// open directions. With 100 rows, a Column request from row 10 to INT_MAX reads rows 10 to 99,
// which is 90 cells. Negative starts and unknown types give an empty span.
CaptureSpan captureSpanOf(const Range &request, qint64 rowLimit, qint64 colLimit)
{
    CaptureSpan span { request.startRow, request.startRow, request.startCol, request.startCol };
    if (request.type == RangeType::Cell)
        return span;
    if (request.startRow < 0 || request.startCol < 0)
        return { 0, -1, 0, -1 };
    const auto clipped = [](int end, qint64 limit) {
        return std::min<qint64>(end == INT_MAX ? limit - 1 : qint64(end), limit - 1);
    };
    switch (request.type) {
    case RangeType::Row:
        span.lastCol = clipped(request.endCol, colLimit);
        break;
    case RangeType::Column:
        span.lastRow = clipped(request.endRow, rowLimit);
        break;
    case RangeType::Block:
        span.lastRow = clipped(request.endRow, rowLimit);
        span.lastCol = clipped(request.endCol, colLimit);
        break;
    default:
        return { 0, -1, 0, -1 };
    }
    return span;
}

QString formulaCellText(std::int64_t row, std::int64_t col)
{
    // A signed 64-bit number takes at most 20 characters, so 23 for the row, one for the comma and
    // the remaining 24 for the column suffice. No terminator is written; the length comes from the
    // end pointer.
    char text[48];
    char *end = std::to_chars(text, text + 23, row).ptr;
    *end++ = ',';
    end = std::to_chars(end, text + sizeof text, col).ptr;
    return QString::fromLatin1(text, end - text);
}

} // namespace

// Ten rows whose longest has 3 entries add 30, since short rows count at full width. A row that is
// not an array counts as one cell wide, and a payload without values still adds 1.
bool countValuesPayloadCells(qint64 &total, const QJsonObject &payload)
{
    const QJsonArray rows = payload.value(QLatin1String("values")).toArray();
    const qint64 rowCount = rows.size();
    qint64 width = 1;
    for (const QJsonValue &row : rows) {
        width = std::max<qint64>(width, std::max<qint64>(row.toArray().size(), 1));
        if (rowCount * width + total >= largeCellEditThreshold)
            return true;
    }
    total += std::max<qint64>(rowCount, 1) * width;
    return total >= largeCellEditThreshold;
}

// Operations other than set_cells and set_values add nothing, nor does an element that is not an
// object. When entries is an array, the operation's own values are not counted.
bool scriptEditsAreLarge(const QJsonArray &operations)
{
    qint64 total = 0;
    for (const QJsonValue &value : operations) {
        const QJsonObject operation = value.toObject();
        const QString name = operation.value(QLatin1String("op")).toString().trimmed();
        if (name == QLatin1String("set_cells")) {
            total += operation.value(QLatin1String("cells")).toArray().size();
        } else if (name == QLatin1String("set_values")) {
            const QJsonValue entries = operation.value(QLatin1String("entries"));
            if (entries.isArray()) {
                for (const QJsonValue &entry : entries.toArray()) {
                    // A true answer may come with total left unchanged, so it has to be returned
                    // here; testing total afterwards could miss it.
                    if (countValuesPayloadCells(total, entry.toObject()))
                        return true;
                }
            } else if (countValuesPayloadCells(total, operation)) {
                return true;
            }
        }
        if (total >= largeCellEditThreshold)
            return true;
    }
    return false;
}

// Fills the requests in place. Without a model it succeeds only when there is nothing to read.
// With progressStart 0.5 and a total of 1000, the callback gets 0.5005 before the first cell and
// 0.6285 before the 257th.
bool captureOldCellValues(RangeVector &requests, float progressStart, qint64 totalCells,
                          const TableModel *model, const Worker::ProgressCallback &callback)
{
    if (!model)
        return requests.empty();
    const qint64 rowLimit = model->rowCount();
    const qint64 colLimit = model->columnCount();
    std::vector<CaptureSpan> spans;
    spans.reserve(requests.size());
    qint64 requested = 0;
    for (const Range &request : requests) {
        spans.push_back(captureSpanOf(request, rowLimit, colLimit));
        requested += spans.back().cells();
    }
    // A total below what is read would carry the fraction past 1, and none would divide by 0.
    const float total = float(std::max(totalCells, std::max<qint64>(requested, 1)));
    const TableData &data = model->tableData;

    qint64 read = 0;
    for (std::size_t index = 0; index < requests.size(); ++index) {
        Range &request = requests[index];
        const CaptureSpan &span = spans[index];
        const bool block = request.type == RangeType::Block;
        // Values are appended below, so leftovers from an earlier capture would shift the new ones
        // out of line with their cells.
        request.previousValues.clear();
        request.previousBlockValues.clear();
        if (block)
            request.previousBlockValues.reserve(std::size_t(span.rows()));
        else if (request.type != RangeType::Cell)
            request.previousValues.reserve(std::size_t(span.cells()));
        for (qint64 row = span.firstRow; row <= span.lastRow; ++row) {
            std::vector<QVariant> *line = nullptr;
            if (block) {
                // The pointer is taken anew for each row, because it refers to an element of a
                // vector that grows with the next row.
                line = &request.previousBlockValues.emplace_back();
                line->reserve(std::size_t(span.cols()));
            }
            for (qint64 col = span.firstCol; col <= span.lastCol; ++col) {
                if (read % captureReportEvery == 0) {
                    const float fraction
                        = (1.0f - progressStart) * float(read + 1) / total + progressStart;
                    // An empty callback means no reports and no way to cancel. On a cancel the
                    // requests stay partly filled, so the caller has to drop them.
                    if (callback && !callback(fraction))
                        return false;
                }
                ++read;
                QVariant value = data.getCellData(int(row), int(col));
                if (block)
                    line->push_back(std::move(value));
                else if (request.type == RangeType::Cell)
                    request.previousValue = std::move(value);
                else
                    request.previousValues.push_back(std::move(value));
            }
        }
    }
    return true;
}

QString pushPluginCellWrites(TableView *view, RangeVector requests, const QString &undoText,
                             qint64 totalCells, bool large, float progressStart)
{
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return cellChangesCanceledText();
    RangeValueStore packed;
    if (large) {
        // The values are packed on the worker as well: for a million cells the packing would
        // stop the window for a third of a second.
        const bool captured = model->runTask(
            [&](const Worker::ProgressCallback &report) {
                // Requests and packed are borrowed by reference from the calling function, so the
                // task must have ended before runTask returns. Packing follows only a complete
                // capture.
                if (!captureOldCellValues(requests, progressStart, totalCells, model, report))
                    return false;
                SetModelDataCommand::packValues(requests, packed);
                return true;
            },
            true);
        if (!captured)
            return cellChangesCanceledText();
    }
    // The requests are moved away here, which is why packing comes earlier. The last argument is
    // false for a large write, whose old values have already been read; a small write hands over
    // an empty packed store below.
    auto *command = new SetModelDataCommand(model, std::move(requests), false, !large);
    command->adoptPackedValues(std::move(packed));
    const QString text = undoText.trimmed();
    if (!text.isEmpty())
        command->setText(text);
    if (large)
        command->progressLabel
            = QCoreApplication::translate("MainWindow", "Applying cell values...");
    // The raw pointer is given up with this call and not touched again, whichever way it answers.
    if (!view->pushUndoCommand(command))
        return cellChangesCanceledText();
    return QString();
}

QStringList MainWindow::formulaSelectionCells()
{
    const TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return {};
    RowBandCells cells = model->getCellBandsRowWise(model->selection);
    const Range &main = model->mainCell;
    // With nothing selected, the main cell stands in as a one-cell band; if it has a negative
    // position too, the list comes out empty.
    if (cells.count() == 0 && main.startRow >= 0 && main.startCol >= 0)
        cells = RowBandCells({ { main.startRow, main.startRow, main.startCol, main.startCol } });
    const std::int64_t count = cells.count();
    QStringList list(static_cast<qsizetype>(count));
    // The pointer is taken once, before the blocks start, so no thread goes through the list
    // object itself. The list must not be resized or copied until runBlocks returns.
    QString *texts = list.data();
    // A whole column of a big table is millions of small strings, so they are made on every
    // thread, each block filling its own stretch of the list.
    const int blocks = ThreadPool::blockCount(std::size_t(count), std::size_t(1) << 14);
    ThreadPool::runBlocks(blocks, [&](int block) {
        // Spreads the remainder over the first blocks: 10 cells in 4 blocks start at 0, 3, 6 and 8
        // and end at 10. Neighbouring blocks share a boundary, so no index is written twice or
        // left out.
        const auto start = [&](std::int64_t b) {
            return b * (count / blocks) + std::min<std::int64_t>(b, count % blocks);
        };
        cells.visit(start(block), start(block + 1),
                    [texts](std::int64_t index, std::int64_t row, std::int64_t col) {
                        texts[index] = formulaCellText(row, col);
                    });
    });
    return list;
}
