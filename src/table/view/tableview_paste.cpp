/*
 * Turns clipboard content, or the text of selected cells, into table cells and hands undo commands
 * the values to write. A plain paste takes one shared snapshot of the clipboard and a special
 * paste reads it by a named format; both are checked against memory before any cell is made. Both
 * end in pastePrepared, directly or through pasteBlock, where targets and values are prepared and
 * a PasteCommand is pushed, under a progress display when the paste is large. Parsing selected
 * cells takes its own path: runs of adjacent rows are read as text and written back inside one
 * undo group.
 */
#include "core/utilities_clipboard.h"
#include "core/utilities_detection.h"
#include "table/model/tablemodel.h"
#include "table/undo/insertcolscommand.h"
#include "table/undo/pastecommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/celloperationmemory.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// From this many bytes on, the clipboard is read as cells on the worker behind the progress
// display: reading a few hundred thousand cells at once would stop the window.
constexpr qsizetype parseOnWorkerBytes = 256 * 1024;

// The byte the delimited parser splits at. A character beyond ASCII has no byte of its own
// in UTF-8: splitting at one of its bytes would cut other characters apart.
std::optional<char> delimiterByte(const QString &delimiter)
{
    // An empty delimiter stands for a tab, which leaves nullopt to mean a character that cannot be
    // split at.
    if (delimiter.isEmpty())
        return '\t';
    // Just the first character counts: "::" splits at each single ':'.
    const char16_t first = delimiter.at(0).unicode();
    if (first > 0x7F)
        return std::nullopt;
    return char(first);
}

// The raw formats are a fallback for data that hasText() does not report. When the last one is
// absent too, the result is an empty array.
QByteArray clipboardText(const QMimeData *data)
{
    if (data->hasText())
        return data->text().toUtf8();
    if (data->hasFormat(QStringLiteral("text/plain")))
        return data->data(QStringLiteral("text/plain"));
    return data->data(QStringLiteral("text/plain;charset=utf-8"));
}

// Tabs are chopped along with the breaks, so "a\tb\t\n" becomes "a\tb" and loses its empty last
// cell. That is why pasteCellsSpecial does not call this for the Delimiter format.
void chopTrailingBreaks(QByteArray &bytes)
{
    while (!bytes.isEmpty()
           && (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == '\t'))
        bytes.chop(1);
}

// One cell per line in column 0, so that nothing inside a line splits it.
void straightTextToRanges(const QByteArray &bytes, RangeVector &out)
{
    out.clear();
    // A blank line in the middle keeps its row: "a\n\nb" gives rows 0, 1 and 2, the middle one
    // empty.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype row = 0; row < lines.size(); ++row) {
        QByteArray line = lines.at(row);
        // A "\r\n" break leaves its '\r' at the end of the line, where it would become part of the
        // cell's value.
        while (line.endsWith('\r'))
            line.chop(1);
        Range cell(int(row), 0, 0);
        cell.value = line;
        out.push_back(std::move(cell));
    }
}

// Parses text by one of the named formats; false when the format cannot be read at all.
bool parseTableText(const QByteArray &text, const QString &format, const QString &delimiter,
                    RangeVector &out)
{
    // Cleared before the format is looked at, so a false return leaves no cells of an earlier
    // parse behind.
    out.clear();
    if (format == QLatin1StringView("Markdown")) {
        Utilities::markdownTableToRanges(text, out);
    } else if (format == QLatin1StringView("HTML")) {
        Utilities::htmlTableToRanges(text, out);
    } else if (format == QLatin1StringView("Delimiter")) {
        const std::optional<char> byte = delimiterByte(delimiter);
        if (!byte)
            return false;
        Utilities::delimitedTextToRanges(text, out, *byte, true);
    } else if (Utilities::looksLikeMarkdownTable(text)) {
        // Any other format name lands here and the format is detected: Markdown first, then HTML,
        // and text that is neither is split at a detected delimiter.
        Utilities::markdownTableToRanges(text, out);
    } else if (Utilities::containsHtmlTable(text)) {
        Utilities::htmlTableToRanges(text, out);
    } else {
        // Unlike a delimiter the caller named, a detected one without a byte of its own does not
        // fail the parse; a comma takes its place.
        const std::optional<char> byte
            = delimiterByte(QString(Utilities::detectTextDelimiter(text)));
        Utilities::delimitedTextToRanges(text, out, byte.value_or(','), true);
    }
    return true;
}

// The most cells any of the readers can make of bytes: a cell ends at a delimiter, a line
// break or a tag, so counting them costs one pass and no allocation.
qint64 cellBound(QByteArrayView bytes, char delimiter)
{
    // Each matching byte adds one, and the last cell needs no end, hence the extra one on return.
    // With a tab, "a\tb\nc" has two ends and gives 3. A "\r\n" counts twice, which an upper bound
    // can bear.
    qint64 ends = 0;
    for (const char c : bytes)
        ends += c == delimiter || c == '\n' || c == '\r' || c == '<';
    return bytes.isEmpty() ? 0 : ends + 1;
}

// Adds up all the forms the clipboard holds, even if one of them alone is read later, so the sum
// errs on the high side. Passing '<' as the HTML delimiter counts nothing twice, because a byte
// adds at most one.
qint64 cellBound(const ClipboardTable &clipboard)
{
    // A record of the item data holds at least its row, its column and its count of roles.
    constexpr qint64 smallestRecordBytes = 12;
    return clipboard.itemModelData.size() / smallestRecordBytes
        + cellBound(clipboard.text, clipboard.delimiter) + cellBound(clipboard.html, '<');
}

// Columns count from 0, so cells in columns 0 and 2 give a width of 3. An empty block still gives
// 1, the source column itself.
int blockWidth(const RangeVector &block)
{
    int width = 1;
    for (const Range &cell : block)
        width = std::max(width, cell.startCol + 1);
    return width;
}

} // namespace

void TableView::pasteCells(bool skipBlankCells)
{
    TableModel *m = tableModel();
    if (!m || m->progressDialog)
        return;
    // Qt allows clipboard access on the GUI thread alone, so the content is captured here and
    // later parsing works on this constant snapshot, wherever it runs.
    auto clipboard = std::make_shared<const ClipboardTable>(
        TableModel::readClipboardTable(QGuiApplication::clipboard()->mimeData()));
    if (!pasteFitsMemory(cellBound(*clipboard),
                         clipboard->text.size() + clipboard->itemModelData.size()
                             + clipboard->html.size()))
        return;
    // The sizes of all three forms count together; a total of exactly 262144 bytes already goes to
    // the worker.
    if (clipboard->text.size() + clipboard->itemModelData.size() + clipboard->html.size()
        >= parseOnWorkerBytes) {
        PreparePasteCellsParams params;
        params.clipboard = std::move(clipboard);
        // The number of cells is not known yet, so the paste is started as large and pastePrepared
        // decides again after the parse.
        pastePrepared(params, skipBlankCells, true);
        return;
    }
    RangeVector block;
    TableModel::clipboardTableToRanges(*clipboard, &block);
    pasteBlock(std::move(block), skipBlankCells);
}

void TableView::pasteCellsSpecial(const QString &format, const QString &delimiter)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    QByteArray text = clipboardText(data);
    const bool delimited = format == QLatin1StringView("Delimiter");
    if (!delimited)
        chopTrailingBreaks(text);
    // HTML is taken from the clipboard's own HTML data when there is any; otherwise the plain text
    // is parsed as HTML source.
    const bool htmlFlavour = format == QLatin1StringView("HTML") && data->hasHtml();
    const QByteArray html = htmlFlavour ? data->data(QStringLiteral("text/html")) : QByteArray();
    const QByteArray &read = htmlFlavour ? html : text;
    // The tab used for a delimiter without a byte serves this estimate alone; parseTableText still
    // refuses such a delimiter below.
    if (!pasteFitsMemory(cellBound(read, delimiterByte(delimiter).value_or('\t')), read.size()))
        return;
    // A format that matches no branch leaves the block empty, and pasteBlock does nothing with an
    // empty block.
    RangeVector block;
    if (format == QLatin1StringView("Straight Text")) {
        straightTextToRanges(text, block);
    } else if (htmlFlavour) {
        Utilities::htmlTableToRanges(html, block);
    } else if (delimited || format == QLatin1StringView("Markdown")
               || format == QLatin1StringView("HTML")) {
        if (!parseTableText(text, format, delimiter, block))
            return;
    }
    pasteBlock(std::move(block), false);
}

// An empty refusal means the paste fits. Otherwise the user is told here, so callers just return
// on false and show nothing themselves.
bool TableView::pasteFitsMemory(qint64 cells, qint64 textBytes)
{
    if (!tableModel())
        return false;
    const QString refusal = CellOperationMemory::pasteRefusal(*tableModel(), cells, textBytes);
    if (refusal.isEmpty())
        return true;
    MsgBox::showMessage(this, QApplication::applicationName(), refusal, QMessageBox::Ok);
    return false;
}

void TableView::pasteBlock(RangeVector block, bool skipBlankCells)
{
    TableModel *m = tableModel();
    if (!m || block.empty() || m->progressDialog)
        return;
    // A single copied cell is measured by the selection it may fill: one cell pasted over 10000
    // selected ones counts as 10000, not 1.
    const qint64 count
        = rangesAreSingleCell(block) ? m->getRegionCellCount(m->selection) : qint64(block.size());
    PreparePasteCellsParams params;
    params.clipboardCells = std::move(block);
    pastePrepared(params, skipBlankCells, count >= PasteCommand::largeCellCount);
}

void TableView::pastePrepared(PreparePasteCellsParams &params, bool skipBlankCells, bool large)
{
    TableModel *m = tableModel();
    if (large) {
        // Each auto-fit that is switched on adds a step to the plan, so it has one, two or three
        // entries.
        const int fits = int(m->autoFitRowHeight) + int(m->autoFitColWidth);
        std::vector<int> plan { 35 };
        if (fits == 2)
            plan = { 20, 70, 85 };
        else if (fits == 1)
            plan = { 25, 75 };
        m->initCellOperation(tr("Pasting..."), plan, false, true);
        m->progressPlan.nextProgressStep();
    }
    params.targetRanges = m->selection;
    params.anchor = m->mainCell;
    params.skipBlankCells = skipBlankCells;
    PasteCommand::Values values;
    // This callback and the one below write to the local values by reference, so they may run only
    // while preparePasteCells is at work. The caller's params still hold them after this method
    // returns and must not be prepared again.
    params.afterPrepare = [&values](RangeVector &prepared, RangeVector &cells) {
        values = PasteCommand::compactValues(std::move(cells), std::move(prepared));
    };
    // Blank cells are skipped one by one, so only a paste of every cell goes straight.
    if (!skipBlankCells) {
        params.prepareFromClipboard = [&values, anchor = m->mainCell](
                                          const ClipboardTable &clipboard, const TableModel &model,
                                          const std::function<bool(qint64, qint64)> &due) {
            return PasteCommand::valuesFromText(clipboard, anchor, model, due, values);
        };
    }
    RangeVector targets;
    // A paste that prepared no cells ends like a failed one, so no empty step reaches the undo
    // history. The progress display is closed before the message box opens, and without a refusal
    // text the end is silent.
    if (!m->preparePasteCells(&targets, params, large) || params.preparedCount == 0) {
        if (large)
            m->closeCellOperation();
        if (!params.refusal.isEmpty())
            MsgBox::showMessage(this, QApplication::applicationName(), params.refusal,
                                QMessageBox::Ok);
        return;
    }
    // A clipboard read on the worker may turn out to hold a small paste, which then runs as
    // one.
    const bool largeCommand = params.pastedCount >= PasteCommand::largeCellCount
        || params.preparedCount >= PasteCommand::largeCellCount;
    // Past this point nothing in this method closes the display, so it may stay open for a large
    // command alone.
    if (large && !largeCommand)
        m->closeCellOperation();
    auto *command = new PasteCommand(m, m->selection, std::move(values), true);
    // Set before the push, so that the flag is in place for whatever the push runs.
    command->setLarge(largeCommand);
    pushUndoCommand(command);
}

void TableView::parseSelectedCellContentsAsTable(const QString &format, const QString &delimiter,
                                                 bool insertColumns)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    // Checked up front because the result of parseTableText is ignored below: an unreadable
    // delimiter would leave empty blocks, and the selected cells would be overwritten with blanks.
    if (format == QLatin1StringView("Delimiter") && !delimiterByte(delimiter))
        return;
    std::vector<RangeVector> columns;
    RangeVector selection = m->selection;
    m->getCellsColumnWise(columns, selection, true, false);
    // The loop below calls front() on each column, which needs at least one cell.
    std::erase_if(columns, [](const RangeVector &column) { return column.empty(); });
    if (columns.empty())
        return;

    // Neighbouring rows of one column, and the block their joined text parses to, whose rows count
    // from 0 at the first of those cells.
    struct Run
    {
        RangeVector cells;
        RangeVector block;
    };
    // One selected column with the width its widest run needs. The offset is how far columns
    // inserted for earlier sources push it to the right.
    struct SourceColumn
    {
        int col = 0;
        int width = 1;
        int offset = 0;
        std::vector<Run> runs;
    };
    std::vector<SourceColumn> sources;
    int offset = 0;
    for (const RangeVector &column : columns) {
        SourceColumn source;
        source.col = column.front().startCol;
        for (const Range &cell : column) {
            // A gap in the rows starts a new run: rows 2, 3 and 7 give the runs 2 to 3 and 7, so
            // cells that do not touch are not parsed as one table.
            if (source.runs.empty()
                || cell.startRow != source.runs.back().cells.back().startRow + 1)
                source.runs.push_back(Run());
            source.runs.back().cells.push_back(cell);
        }
        for (Run &run : source.runs) {
            // Joining the cells lets a table spread over several of them, such as Markdown with
            // one line per cell, be read as a whole.
            QByteArray joined;
            for (std::size_t j = 0; j < run.cells.size(); ++j) {
                if (j > 0)
                    joined += '\n';
                joined += run.cells[j].value.toString().toUtf8();
            }
            parseTableText(joined, format, delimiter, run.block);
            source.width = std::max(source.width, blockWidth(run.block));
        }
        // Without inserted columns nothing moves, and the extra parsed columns overwrite the
        // neighbours on the right.
        source.offset = insertColumns ? offset : 0;
        // Of the width, one column exists already. Sources in columns 3 and 5 with widths 3 and 2
        // get offsets 0 and 2, so the second is written from column 7 on.
        offset += source.width - 1;
        sources.push_back(std::move(source));
    }

    beginUndoGroup(tr("Parse Selected Cell Contents as Table"));
    if (insertColumns) {
        // Must run in the order in which the offsets were added up, since each position counts on
        // the earlier insertions being done.
        for (const SourceColumn &source : sources) {
            if (source.width > 1) {
                pushUndoCommand(new InsertColsCommand(
                    m, RangeVector { Range(source.col + source.offset, RangeType::Column, 1) },
                    source.width - 1, false, false));
            }
        }
    }
    RangeVector cells;
    for (const SourceColumn &source : sources) {
        for (const Run &run : source.runs) {
            // Parsed rows beyond the run's cells are dropped: the table gains no rows.
            const std::size_t height = run.cells.size();
            // Starts out as empty strings, so a place the parse does not reach is written as
            // blank, the source cell included.
            std::vector<QString> grid(height * std::size_t(source.width));
            for (const Range &parsed : run.block) {
                // Stored row by row: with a width of 3, row 1 and column 2 land at index 5. Cells
                // outside the grid would write past its end.
                if (parsed.startRow >= 0 && std::size_t(parsed.startRow) < height
                    && parsed.startCol >= 0 && parsed.startCol < source.width)
                    grid[std::size_t(parsed.startRow) * std::size_t(source.width)
                         + std::size_t(parsed.startCol)]
                        = parsed.value.toString();
            }
            for (std::size_t j = 0; j < height; ++j) {
                for (int k = 0; k < source.width; ++k) {
                    Range cell(run.cells[j].startRow, source.col + source.offset + k, 1);
                    cell.value = grid[j * std::size_t(source.width) + std::size_t(k)];
                    cells.push_back(std::move(cell));
                }
            }
        }
    }
    if (!cells.empty())
        pushUndoCommand(new SetModelDataCommand(m, std::move(cells), false, true));
    // Reached on each path after beginUndoGroup, so the group is closed even when there was
    // nothing to write.
    endUndoGroup(false);
}
