/*
 * Turns table cells into clipboard formats and clipboard content back into cell ranges. Copying
 * fills one payload, on the worker or on a temporary one, and wraps it in a QMimeData. Pasting has
 * two stages: readClipboardTable takes the bytes out of the QMimeData, and clipboardTableToRanges
 * parses them without needing that object any more. Qt's item list takes precedence over text and
 * HTML. Whatever the source, the smallest row and column of the result are 0.
 */
#include "table/model/tablemodel.h"

#include "core/utilities_clipboard.h"
#include "table/model/tablemodelworker.h"

#include <QDataStream>
#include <QMap>
#include <QMimeData>

#include <algorithm>
#include <climits>

namespace {

// Qt's own type for copied or dragged model items: a QDataStream of row, column and role map for
// each item.
const QString itemModelDataFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// Rewrites the coordinates as their ranks among the distinct values, so a foreign list with
// far-apart cells pastes as a compact block in the same relative order.
void compactCoordinates(RangeVector &cells)
{
    // Rows 5, 900, 900 and 40 have the distinct values 5, 40 and 900, so they become 0, 2, 2 and
    // 1. Equal rows stay equal, and rows and columns are ranked independently.
    std::vector<int> rows;
    std::vector<int> cols;
    rows.reserve(cells.size());
    cols.reserve(cells.size());
    for (const Range &cell : std::as_const(cells)) {
        rows.push_back(cell.startRow);
        cols.push_back(cell.startCol);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::sort(cols.begin(), cols.end());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    for (Range &cell : cells) {
        // Each coordinate is in its sorted list, so lower_bound finds the exact value and its
        // position is the rank.
        cell.startRow
            = int(std::lower_bound(rows.begin(), rows.end(), cell.startRow) - rows.begin());
        cell.startCol
            = int(std::lower_bound(cols.begin(), cols.end(), cell.startCol) - cols.begin());
    }
}

void readItemModelData(const QByteArray &bytes, RangeVector &out)
{
    QDataStream stream(bytes);
    while (!stream.atEnd()) {
        qint32 row = 0;
        qint32 col = 0;
        QMap<int, QVariant> roles;
        stream >> row >> col >> roles;
        // Damaged or truncated data ends the loop, and the items read before it are kept.
        if (stream.status() != QDataStream::Ok)
            break;
        Range cell(RangeType::Cell, 3);
        cell.startRow = row;
        cell.startCol = col;
        // INT_MAX means no end is set; rawToVisible leaves such an end alone.
        cell.endRow = INT_MAX;
        cell.endCol = INT_MAX;
        // Role 0 is Qt::DisplayRole; an item without it gives an invalid QVariant.
        cell.value = roles.value(0);
        out.push_back(std::move(cell));
    }
    compactCoordinates(out);
}

} // namespace

QMimeData *TableModel::buildCopyMimeData(bool withHeader, bool async)
{
    // The payload lives on this stack and is filled through a pointer, so on both paths the job
    // must be done with it before this method goes on. The result is null after a cancel or an
    // incomplete job; otherwise the caller owns it.
    CopyMimeDataPayload payload;
    if (async) {
        runWorkerJob(&TableModel::endBuildCopyMimeDataLoopSignal,
                     [&] { Q_EMIT buildCopyMimeDataSignal(&payload, withHeader, this); });
        if (isCellOperationCanceled())
            return nullptr;
    } else {
        runOnTemporaryWorker(
            [&](TableModelWorker &temporary) {
                temporary.buildCopyMimeData(&payload, withHeader, this);
            },
            false);
    }
    if (!payload.completed)
        return nullptr;
    auto *data = new QMimeData;
    if (payload.hasCsv)
        data->setData(QStringLiteral("text/csv"), payload.csv);
    data->setText(payload.text);
    if (payload.hasItemModelData)
        data->setData(itemModelDataFormat, payload.itemModelData);
    if (payload.hasHtml)
        data->setHtml(payload.html);
    return data;
}

ClipboardTable TableModel::readClipboardTable(const QMimeData *data)
{
    ClipboardTable table;
    if (!data)
        return table;
    // Returns early so that no text or HTML is requested when the item list is there.
    if (data->hasFormat(itemModelDataFormat)) {
        table.hasItemModelData = true;
        table.itemModelData = data->data(itemModelDataFormat);
        return table;
    }
    QByteArray &bytes = table.text;
    // Assumed here and taken back in the last branch, where no known text format was found.
    table.hasText = true;
    if (data->hasFormat(QStringLiteral("text/csv"))) {
        bytes = data->data(QStringLiteral("text/csv"));
        // Some data announces CSV but delivers no bytes; the plain text then stands in, still
        // split at commas.
        if (bytes.isEmpty() && data->hasText())
            bytes = data->text().toUtf8();
        table.delimiter = ',';
    } else if (data->hasFormat(QStringLiteral("Csv"))
               || data->hasFormat(QStringLiteral("application/x-qt-windows-mime;value=\"Csv\""))) {
        // Unlike the branch above, this one leaves the delimiter at its default.
        bytes = data->hasText() ? data->text().toUtf8() : data->data(QStringLiteral("text/plain"));
    } else if (data->hasFormat(QStringLiteral("text/plain"))
               || data->hasFormat(QStringLiteral("text/plain;charset=utf-8")) || data->hasText()) {
        if (data->hasText()) {
            bytes = data->text().toUtf8();
        } else {
            bytes = data->data(QStringLiteral("text/plain"));
            if (bytes.isEmpty())
                bytes = data->data(QStringLiteral("text/plain;charset=utf-8"));
        }
    } else {
        table.hasText = false;
    }
    table.hasHtmlFormat = data->hasFormat(QStringLiteral("text/html"));
    // The text yields no cell when it is empty up to its first zero byte; only then is the
    // HTML read, as it may be slow to get from another program.
    if (table.hasHtmlFormat && (!table.hasText || bytes.isEmpty() || bytes.front() == '\0'))
        table.html = data->data(QStringLiteral("text/html"));
    return table;
}

void TableModel::convertMimeDataToRanges(const QMimeData *data, RangeVector *out)
{
    if (!out)
        return;
    out->clear();
    if (!data)
        return;
    clipboardTableToRanges(readClipboardTable(data), out);
}

void TableModel::clipboardTableToRanges(const ClipboardTable &table, RangeVector *out)
{
    if (!out)
        return;
    out->clear();
    if (table.hasItemModelData) {
        readItemModelData(table.itemModelData, *out);
    } else {
        const QByteArray &bytes = table.text;
        // When the source also offers HTML, its text is read as delimited text even if it contains
        // markup; the HTML serves only if that yields no cell.
        const bool htmlFormat = table.hasHtmlFormat;
        // An HTML table pasted as plain text would otherwise arrive as one cell of markup.
        if (table.hasText && !htmlFormat && Utilities::containsHtmlTable(bytes))
            Utilities::htmlTableToRanges(bytes, *out);
        else if (table.hasText)
            Utilities::delimitedTextToRanges(bytes, *out, table.delimiter, true);

        if (out->empty()) {
            if (htmlFormat) {
                if (Utilities::containsHtmlTable(table.html))
                    Utilities::htmlTableToRanges(table.html, *out);
            } else if (Utilities::containsHtmlTable(bytes)) {
                Utilities::htmlTableToRanges(bytes, *out);
            }
        }
    }

    if (out->empty())
        return;
    // Moves the block to the origin: cells at row 3, column 2 and row 5, column 4 end up at 0, 0
    // and 2, 2. The empty case has returned above, so both minimums come from real cells.
    int minRow = INT_MAX;
    int minCol = INT_MAX;
    for (const Range &cell : std::as_const(*out)) {
        minRow = std::min(minRow, cell.startRow);
        minCol = std::min(minCol, cell.startCol);
    }
    for (Range &cell : *out) {
        cell.startRow -= minRow;
        cell.startCol -= minCol;
    }
}
