/*
 * Measures column widths and row heights, finds duplicate rows or columns and the rows where
 * sorted columns change, tells numbers from texts in a column, reads a column's texts and copies a
 * subset of columns into another model. Each job first checks its pointers, answering false when a
 * required one is null, then resets the progress, works through the table and emits its finished
 * signal exactly once. Results go into the caller's containers or the worker's public fields, so
 * they are complete only when that signal carries true. The jobs work on the model's own table
 * through a reference, not on a copy, so the table must stay alive and unchanged until the answer.
 */
#include "table/model/tablemodelworker.h"

#include "core/blockprogress.h"
#include "core/parallelsort.h"
#include "core/threadpool.h"
#include "core/utilities_numbers.h"
#include "core/utilities_references.h"
#include "table/document/columncellwalk.h"
#include "table/model/duplicatecolumngroups.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"
#include "table/storage/indexselection.h"

#include <QFontMetrics>
#include <QRect>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace {

constexpr int headSampleRows = 81;
constexpr int tailSampleRows = 20;
// Limits the costly text layouts to five a column; the other samples are only compared by length.
constexpr int maxWidthCandidates = 5;
constexpr int columnWidthMargin = 12;
constexpr int rowHeightMargin = 8;
// Wide enough that an ordinary line is not wrapped, so its natural width is that of the whole
// line.
constexpr qreal layoutLineWidth = 65535;

// A report at a fraction of the whole job, when one is due; false once the job is cancelled.
bool reportFractionIfDue(Worker &worker, double fraction)
{
    // While no report is due the worker is not asked at all and the answer is true, so a cancel
    // shows only at the next due report.
    return !worker.isProgressDue() || worker.updateProgress(float(fraction));
}

// Length in UTF-16 code units of the longest line; lines end at line feeds.
int longestLineLength(QStringView text)
{
    int longest = 0;
    qsizetype start = 0;
    // "ab\ncde" gives 2, then 3, and answers 3. A text ending in a line feed has an empty last
    // line, and an empty text answers 0.
    while (true) {
        const qsizetype end = text.indexOf(u'\n', start);
        const qsizetype stop = end < 0 ? text.size() : end;
        longest = std::max(longest, int(stop - start));
        if (end < 0)
            return longest;
        start = end + 1;
    }
}

// Width of the widest line of text laid out in font, each line on its own.
int widestLineWidth(const QString &text, const QFont &font, const QTextOption &option)
{
    int widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        QTextLayout layout(line.toString(), font);
        layout.setTextOption(option);
        layout.beginLayout();
        // Only one layout line is created for each line of text, so anything wrapped past
        // layoutLineWidth would not be measured.
        QTextLine textLine = layout.createLine();
        if (textLine.isValid()) {
            textLine.setLineWidth(layoutLineWidth);
            // Rounded up, as a width cut to whole pixels could be too narrow for the text.
            widest = std::max(widest, int(std::ceil(textLine.naturalTextWidth())));
        }
        layout.endLayout();
    }
    return widest;
}

// The longest texts of one column's samples, longest first, each text once.
class WidthCandidates
{
public:
    struct Candidate
    {
        int row;
        int length;
        QString text;
    };

    void offer(int row, int length, const QString &text)
    {
        // Texts that are empty or hold only line feeds have nothing to lay out.
        if (length <= 0)
            return;
        // A full list takes only texts longer than its shortest. This also keeps a text that was
        // pushed out from coming back, since those left are at least as long.
        if (int(list.size()) >= maxWidthCandidates && length <= list.back().length)
            return;
        for (const Candidate &candidate : list) {
            if (candidate.text == text)
                return;
        }
        // After the equally long ones, so that of two equal lengths the earlier sample stays.
        const auto at = std::upper_bound(
            list.begin(), list.end(), length,
            [](int value, const Candidate &candidate) { return value > candidate.length; });
        // With lengths 9, 7, 7, 5, 4 a new text of length 7 goes in before the 5. The list then
        // holds six for a moment, and the 4 drops off the end.
        list.insert(at, Candidate { row, length, text });
        if (int(list.size()) > maxWidthCandidates)
            list.pop_back();
    }
    void clear() { list.clear(); }
    const std::vector<Candidate> &candidates() const { return list; }

private:
    std::vector<Candidate> list;
};

int clampSize(int size, int minimum, int maximum)
{
    // A negative limit means no limit. The maximum is applied last and so wins over a larger
    // minimum: size 5 with limits 10 and 8 gives 8, a pair of limits that std::clamp does not
    // allow.
    if (minimum >= 0)
        size = std::max(size, minimum);
    if (maximum >= 0)
        size = std::min(size, maximum);
    return size;
}

} // namespace

// For 1000 rows from row 0 with 4 middle samples this gives rows 0 to 80, then 980 to 999, then
// 81, 305, 530 and 755. The results are positions among the rows counted by rowCount, and they are
// not in ascending order.
std::vector<int> TableModelWorker::autoFitSampleRows(int rowCount, int firstRow, int middleSamples)
{
    std::vector<int> rows;
    const int first = std::max(0, firstRow);
    if (first >= rowCount)
        return rows;
    // Summed in 64 bits, as firstRow plus the head size could overflow an int.
    const qint64 headEnd = std::min<qint64>(qint64(first) + headSampleRows, rowCount);
    for (qint64 row = first; row < headEnd; ++row)
        rows.push_back(int(row));
    // The tail starts no earlier than the end of the head, so short tables repeat no row: with 90
    // rows from row 0 the head ends at 81 and the tail is 81 to 89 rather than 70 to 89.
    for (qint64 row = std::max<qint64>(qint64(rowCount) - tailSampleRows, headEnd); row < rowCount;
         ++row)
        rows.push_back(int(row));
    const qint64 middleStart = qint64(first) + headSampleRows;
    const qint64 middleEnd = qint64(rowCount) - tailSampleRows;
    if (middleStart >= middleEnd)
        return rows;
    // More samples than rows between head and tail would only repeat rows, and the rows they
    // reach are all of those rows either way; with at most one sample a row, none repeats.
    const qint64 span = middleEnd - middleStart;
    // At least one middle row is taken, even when middleSamples is zero or negative.
    const qint64 samples = std::min<qint64>(std::max(1, middleSamples), span);
    for (qint64 k = 0; k < samples; ++k)
        rows.push_back(int(middleStart + (k * span) / samples));
    return rows;
}

// Works in two passes for each column: the sampled cells are first compared by line length, which
// is cheap, and then only the few longest texts are laid out in the font. The longest text in
// characters need not be the widest in pixels, which is why several are measured. The result is an
// estimate, as rows outside the sample are not looked at.
void TableModelWorker::computeAutoFitColumnWidths(std::vector<int> *out,
                                                  AutoFitColumnWidthParams *params,
                                                  TableModel *model)
{
    if (!out || !params || !model) {
        Q_EMIT computeAutoFitColumnWidthsFinishedSignal(false);
        return;
    }
    resetProgress();
    const TableData &data = model->tableData;
    std::vector<int> visibleRows;
    std::vector<int> visibleCols;
    data.getVisibleRawIndexes(visibleRows, visibleCols);
    const int rowCount = int(visibleRows.size());
    const int colCount = int(visibleCols.size());
    // Entries are in visible column order. After a cancel the columns not yet reached still hold
    // emptyWidth.
    out->assign(std::size_t(colCount), params->emptyWidth);
    params->measuredRows.resize(std::size_t(colCount));

    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const std::vector<int> samples
        = autoFitSampleRows(rowCount, params->firstRow, params->middleSamples);
    const qint64 maxWidth = params->maxWidth;
    CharVec bytes;
    QString text;
    WidthCandidates candidates;
    for (int col = 0; col < colCount; ++col) {
        // The job covers only the part of the progress bar from progressStart over progressSpan,
        // so the caller can place other work around it.
        if (!reportFractionIfDue(*this,
                                 params->progressStart
                                     + double(col) * params->progressSpan
                                         / std::max(1, colCount))) {
            Q_EMIT computeAutoFitColumnWidthsFinishedSignal(false);
            return;
        }
        const int dataCol = visibleCols[std::size_t(col)];
        int width = 0;
        bool allEmpty = true;
        candidates.clear();
        for (const int row : samples) {
            data.readRawCellText(visibleRows[std::size_t(row)], dataCol, bytes, text);
            const int length = longestLineLength(text);
            // A text that is too long by the character estimate settles the column without any
            // layout: with charWidth 7 and maxWidth 300, 43 characters come to 301. The candidates
            // are dropped, so no row is recorded as measured, and the final clamp brings width
            // plus margin back to maxWidth. A negative maxWidth turns this shortcut off.
            if (maxWidth >= 0 && qint64(length) * params->charWidth > maxWidth) {
                width = params->maxWidth;
                allEmpty = false;
                candidates.clear();
                break;
            }
            // Tested on the text rather than its length: a cell of line feeds alone has length 0
            // but still keeps the column from counting as empty.
            if (!text.isEmpty())
                allEmpty = false;
            candidates.offer(row, length, text);
        }
        std::vector<int> &measured = params->measuredRows[std::size_t(col)];
        for (const WidthCandidates::Candidate &candidate : candidates.candidates()) {
            // Records visible row positions, not raw row indexes, with the longest text first.
            measured.push_back(candidate.row);
            width = std::max(
                width, widestLineWidth(candidate.text, params->font, option) + params->textMargin);
        }
        // A column also counts as empty when there are no rows to sample. A negative emptyWidth
        // gives such a column no width of its own, leaving it to the header, margin and limits.
        if (params->emptyWidth >= 0 && allEmpty)
            width = params->emptyWidth;
        // The list of header widths may be shorter than the columns; those beyond its end count as
        // having no header width.
        const int header = std::size_t(col) < params->headerWidths.size()
            ? params->headerWidths[std::size_t(col)]
            : 0;
        (*out)[std::size_t(col)] = clampSize(std::max(width, header) + columnWidthMargin,
                                             params->minWidth, params->maxWidth);
    }
    Q_EMIT computeAutoFitColumnWidthsFinishedSignal(true);
}

// Unlike the width job this takes no samples: it measures every non-empty cell of every visible
// row, as a single wrapped cell can decide the height of its row.
void TableModelWorker::computeAutoFitRowHeights(std::vector<int> *out,
                                                AutoFitRowHeightParams *params, TableModel *model)
{
    if (!out || !params || !model) {
        Q_EMIT computeAutoFitRowHeightsFinishedSignal(false);
        return;
    }
    resetProgress();
    const TableData &data = model->tableData;
    std::vector<int> visibleRows;
    std::vector<int> visibleCols;
    data.getVisibleRawIndexes(visibleRows, visibleCols);
    const int rowCount = int(visibleRows.size());
    const int colCount = int(visibleCols.size());
    // Rows without text keep this value as it is, with neither margin nor limits applied.
    out->assign(std::size_t(rowCount), params->emptyHeight);
    const QFontMetrics metrics(params->font);
    const int lineHeight = metrics.height();

    CharVec bytes;
    QString text;
    for (int row = 0; row < rowCount; ++row) {
        if (!reportFractionIfDue(*this,
                                 double(row) * params->progressSpan / std::max(1, rowCount))) {
            Q_EMIT computeAutoFitRowHeightsFinishedSignal(false);
            return;
        }
        bool anyText = false;
        int height = lineHeight;
        for (int col = 0; col < colCount; ++col) {
            data.readRawCellText(visibleRows[std::size_t(row)], visibleCols[std::size_t(col)],
                                 bytes, text);
            if (text.isEmpty())
                continue;
            anyText = true;
            // Text wraps inside the column less its margin: a width of 100 leaves 92. The floor of
            // 1 keeps the wrap width positive for very narrow columns and for those without an
            // entry in colWidths.
            const int wrapWidth = std::size_t(col) < params->colWidths.size()
                ? std::max(params->colWidths[std::size_t(col)] - rowHeightMargin, 1)
                : 1;
            // The zero height of the rectangle is no limit; the bounding rectangle grows down with
            // the wrapped lines. The tallest cell decides, and a row is never below one line
            // height.
            height = std::max(
                height,
                metrics
                    .boundingRect(QRect(0, 0, wrapWidth, 0), Qt::TextWordWrap | Qt::AlignLeft, text)
                    .height());
        }
        if (anyText)
            (*out)[std::size_t(row)]
                = clampSize(height + rowHeightMargin, params->minHeight, params->maxHeight);
    }
    Q_EMIT computeAutoFitRowHeightsFinishedSignal(true);
}

// Rows are compared by building one key for each row and sorting the keys. Columns are compared by
// splitting groups of equal columns row by row, which can end early. In both cases mask and list
// choose what takes part in the comparison, and a null list counts as an empty one.
void TableModelWorker::getDuplicateRowsOrColumns(std::vector<int> *out, bool rows, int mask,
                                                 std::vector<int> *list, TableModel *model)
{
    if (out)
        out->clear();
    if (!out || !model || !isIndexMaskType(mask)) {
        Q_EMIT getDuplicateRowsOrColumnsFinishedSignal(false);
        return;
    }
    resetProgress();
    const TableData &data = model->tableData;
    static const std::vector<int> none;
    const std::vector<int> &listed = list ? *list : none;
    const IndexMaskType maskType = IndexMaskType(mask);
    // A cancelled job must not leave a partial list, so every cancelled exit goes through here.
    const auto cancelled = [&] {
        out->clear();
        Q_EMIT getDuplicateRowsOrColumnsFinishedSignal(false);
    };

    if (rows) {
        const int n = data.getVisibleRowCount();
        if (n <= 0) {
            Q_EMIT getDuplicateRowsOrColumnsFinishedSignal(true);
            return;
        }
        if (!updateProgress(0.0f))
            return cancelled();
        std::vector<QByteArray> keys(static_cast<std::size_t>(n));
        // Reading the keys is the first 65 % of the job.
        BlockProgress progress(this, qint64(double(n) / 0.65));
        const int blocks = ThreadPool::blockCount(std::size_t(n), 4096);
        ThreadPool::runBlocks(blocks, [&](int block) {
            // Neighbouring blocks share their bounds, so no row is missed or read twice: 10 rows
            // in 3 blocks give 0 to 3, 3 to 6 and 6 to 10, the end excluded. The product is taken
            // in 64 bits, as it can exceed an int.
            const int from = int(qint64(n) * block / blocks);
            const int to = int(qint64(n) * (block + 1) / blocks);
            int reported = from;
            for (int row = from; row < to; ++row) {
                // Progress goes out in batches of 1024 rows to keep the threads from contending
                // over it. The first call advances by 0 and so serves only to notice a stop before
                // any work.
                if ((row - from) % 1024 == 0) {
                    if (!progress.advance(row - reported))
                        return;
                    reported = row;
                }
                const int dataRow = data.getRawRowIndex(row);
                // Each block writes only the keys of its own rows, so the shared vector needs no
                // lock. A row without a raw index keeps an empty key.
                if (dataRow >= 0)
                    data.getRowOrColText(keys[std::size_t(row)], dataRow, maskType, listed, false);
            }
            progress.advance(to - reported);
        });
        // A stopped block just returns, leaving keys unread, so the stop has to be checked before
        // the keys are compared.
        if (progress.isStopped() || !updateProgress(0.65f))
            return cancelled();
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        // The sort must be stable: among equal keys the rows stay in visible order, so the first
        // of a group is its topmost row, the one not reported as a duplicate.
        ParallelSort::stableSort(order, 0, [&keys](int a, int b) {
            return keys[std::size_t(a)] < keys[std::size_t(b)];
        });
        // The sort is given no progress object, so a cancel during it takes effect here.
        if (!updateProgress(0.78f) || !updateProgress(0.9f))
            return cancelled();
        for (std::size_t j = 1; j < order.size(); ++j) {
            if (!reportFractionIfDue(*this, 0.9 + 0.1 * double(j) / n))
                return cancelled();
            // Equal keys are now neighbours, and all but the first of each run are reported. Keys
            // b, a, b, a sort to rows 1, 3, 0, 2 and give 3, 2: the output follows the key order,
            // not the row order.
            if (keys[std::size_t(order[j])] == keys[std::size_t(order[j - 1])])
                out->push_back(order[j]);
        }
        if (!updateProgress(1.0f))
            return cancelled();
        Q_EMIT getDuplicateRowsOrColumnsFinishedSignal(true);
        return;
    }

    const int n = data.getVisibleColCount();
    if (n <= 0) {
        Q_EMIT getDuplicateRowsOrColumnsFinishedSignal(true);
        return;
    }
    std::vector<int> dataCols(static_cast<std::size_t>(n));
    for (int col = 0; col < n; ++col)
        dataCols[std::size_t(col)] = data.getRawColIndex(col);
    DuplicateColumnGroups groups(data, std::move(dataCols));

    // The rows compared: the listed ones in list order (mode 0), all but the excluded ones
    // (mode 1, the list sorted and unique), or all of them (mode 2).
    const int dataRowCount = data.getDataRowCount();
    std::vector<int> rowList;
    int mode = 2;
    qint64 compared = dataRowCount;
    if (maskType == IndexMaskType::OnlyListed) {
        rowList = listed;
        mode = 0;
        compared = qint64(rowList.size());
    } else if (maskType != IndexMaskType::All) {
        std::vector<int> excluded;
        if (maskType == IndexMaskType::AllButListed)
            excluded = listed;
        else
            data.getHiddenRows(excluded);
        // The selection below needs the excluded rows sorted and unique, while listed rows keep
        // their own order and repeats.
        Utilities::sortUnique(rowList, excluded);
        mode = 1;
        // Excluded indexes outside the table take nothing away from the count. With 100 rows and
        // 3, 3, 120 excluded, the list becomes 3, 120, one of them lies inside, and 99 rows are
        // compared. The count only scales the progress.
        const auto inside = std::count_if(rowList.begin(), rowList.end(),
                                          [&](int row) { return row >= 0 && row < dataRowCount; });
        compared = std::max<qint64>(0, dataRowCount - qint64(inside));
    }

    if (!updateProgress(0.0f))
        return cancelled();
    qint64 k = 0;
    bool wasCancelled = false;
    IndexSelection::forEachChosen(0, dataRowCount, mode, rowList, [&](int dataRow) {
        // With nothing to compare the fraction is 1, which avoids a division by zero.
        if (!reportFractionIfDue(*this, compared < 1 ? 1.0 : double(k) / double(compared))) {
            wasCancelled = true;
            return false;
        }
        ++k;
        groups.refine(dataRow);
        // Once no group of equal columns is left, further rows cannot make a duplicate, so the
        // walk ends.
        return !groups.isEmpty();
    });
    // The walk can end early because of a cancel or because the answer is known; only the flag
    // tells the two apart.
    if (wasCancelled)
        return cancelled();
    groups.appendDuplicates(*out);
    if (!updateProgress(1.0f))
        return cancelled();
    Q_EMIT getDuplicateRowsOrColumnsFinishedSignal(true);
}

// The edges of all columns are merged into one sorted list without repeats: with first row 1 and
// changes at 4, 7 in one column and 4, 9 in another, the result is 1, 4, 7, 9.
void TableModelWorker::getEdgeIndexesOfSortedColumns(std::vector<int> columns, bool includeEndIndex,
                                                     TableModel *model)
{
    edgeIndexes.clear();
    if (!model) {
        Q_EMIT getEdgeIndexesOfSortedColumnsFinishedSignal(false);
        return;
    }
    resetProgress();
    const TableData &data = model->tableData;
    const int rowCount = data.getVisibleRowCount();
    // Header rows are left out; the clamp keeps the start inside the table when there are fewer
    // rows than header rows.
    const int first = std::clamp(model->visibleHeaderRows, 0, rowCount);
    const qint64 total = std::max<qint64>(1, qint64(columns.size()) * (rowCount - first));

    std::vector<int> edges;
    std::vector<int> changes;
    qint64 done = 0;
    for (const int col : columns) {
        // The first data row starts a block in every column, though no change is found there. With
        // no columns given there is no such edge.
        edges.push_back(first);
        const ColumnCellWalk walk(data, col, first);
        // Each column's progress starts where the previous one ended, so the bar runs once over
        // all columns.
        BlockProgress progress(this, total, done);
        if (!walk.changedRows(changes, progress)) {
            edgeIndexes.clear();
            Q_EMIT getEdgeIndexesOfSortedColumnsFinishedSignal(false);
            return;
        }
        edges.insert(edges.end(), changes.begin(), changes.end());
        done += qint64(walk.size());
    }
    Utilities::sortUnique(edgeIndexes, edges);
    if (includeEndIndex)
        edgeIndexes.push_back(data.getDataRowCount());
    Q_EMIT getEdgeIndexesOfSortedColumnsFinishedSignal(true);
}

// The entries of columns are visible column positions in source, and the place of an entry in the
// list is its column in target. Rows and columns hidden in source are not copied.
void TableModelWorker::getModelWithColModelSubset(TableModel *target, TableData *source,
                                                  std::vector<int> *columns, int rowCount,
                                                  int columnCount)
{
    if (!target || !source || !columns) {
        Q_EMIT getModelWithColSubsetFinishedSignal(false);
        return;
    }
    resetProgress();
    std::vector<int> visibleRows;
    std::vector<int> visibleCols;
    source->getVisibleRawIndexes(visibleRows, visibleCols);
    // Counts from the request, kept inside what both ends really hold.
    const int rows = std::clamp(rowCount, 0, int(visibleRows.size()));
    const int cols = std::clamp(columnCount, 0, int(columns->size()));
    TableData &targetData = target->tableData;
    bool completed = true;
    {
        // One modification for the whole copy: each cell's own would post a notice to the
        // copy's thread, millions of them for a large table. It ends before the answer goes
        // out, as the caller may delete the copy as soon as it has the answer.
        const StatusBarStatsInvalidationGuard modification(&targetData);
        // The same encoding on both sides: a cell's bytes go over as they are rather than
        // decoded and encoded again.
        const bool sameBytes = targetData.encoding == source->encoding && targetData.container
            && !targetData.transposed;
        CellSpanReader reader(source->container);
        CharVec bytes;
        QString text;
        for (int row = 0; row < rows && completed; ++row) {
            // A cancel leaves the loop instead of answering here, so that the modification guard
            // ends before the signal goes out. The target keeps the rows copied so far.
            if (!reportIfDue(row, rows)) {
                completed = false;
                break;
            }
            for (int j = 0; j < cols; ++j) {
                const int col = (*columns)[std::size_t(j)];
                // An entry outside the source leaves its target column unwritten and does not
                // shift the later ones: columns 2, 9, 0 of a source with 5 fill target columns 0
                // and 2 only.
                if (col < 0 || col >= int(visibleCols.size()))
                    continue;
                if (sameBytes) {
                    const std::string_view cell = source->readRawCellSpan(
                        visibleRows[std::size_t(row)], visibleCols[std::size_t(col)], reader);
                    // Empty cells are not written, so the target must start out empty for the copy
                    // to match.
                    if (!cell.empty())
                        targetData.container->setCellBytes(targetData.getRawRowIndex(row, true),
                                                           targetData.getRawColIndex(j, true),
                                                           CharVec(cell.begin(), cell.end()));
                    continue;
                }
                source->readRawCellText(visibleRows[std::size_t(row)],
                                        visibleCols[std::size_t(col)], bytes, text);
                if (!text.isEmpty())
                    targetData.setCellData(row, j, text);
            }
        }
    }
    Q_EMIT getModelWithColSubsetFinishedSignal(completed);
}

namespace {

// What a walk over a column's data cells found: a number, a text that is none.
struct ColumnKinds
{
    // The flags are atomic so that threads can mark them at the same time. During a walk they only
    // change from false to true, so the order of the marks does not matter.
    std::atomic_bool numbers { false };
    std::atomic_bool texts { false };
};

// Reads the trimmed non-empty data cells of a visible column and marks in found whether each is
// a number. The walk stops once done(found) holds. False when the job was cancelled first.
template<typename ParseBytes, typename ParseText, typename Done>
bool walkColumnKinds(Worker &worker, const TableModel &model, int column, ColumnKinds &found,
                     ParseBytes parseBytes, ParseText parseText, Done done)
{
    // The two parsers read the same cell in two forms, and each answers NaN for a text that is no
    // number. Empty and blank cells mark neither flag.
    const TableData &data = model.tableData;
    const int first = std::max(0, model.visibleHeaderRows);
    const ColumnCellWalk walk(data, column, first);
    const bool ascii = data.asciiTransparent();
    BlockProgress progress(&worker, data.getVisibleRowCount(), first);
    const bool completed
        = walk.run(progress, [&](std::size_t, std::string_view bytes, QString &text) {
              double value = 0;
              // Where the encoding allows it, pure ASCII cells are parsed straight from their
              // bytes, which saves decoding them to a QString.
              if (ascii && Utilities::isAscii(bytes)) {
                  const QLatin1String trimmed
                      = QLatin1String(bytes.data(), qsizetype(bytes.size())).trimmed();
                  if (trimmed.isEmpty())
                      return true;
                  value = parseBytes(bytes, trimmed);
              } else {
                  data.decodeBytesInto(bytes, text);
                  const QStringView trimmed = QStringView(text).trimmed();
                  if (trimmed.isEmpty())
                      return true;
                  value = parseText(trimmed);
              }
              (std::isnan(value) ? found.texts : found.numbers).store(true);
              if (!done(found))
                  return true;
              // Returning false ends this walk, and stopping the shared progress lets any other
              // blocks end too.
              progress.stop();
              return false;
          });
    // The walk also reports false when it was stopped because the answer was found, so done is
    // asked again to tell this from a cancel. An answer found before a cancel still counts as
    // completed.
    return completed || done(found);
}

} // namespace

void TableModelWorker::isColumnAllNumbers(int column, TableModel *model)
{
    allNumbers = false;
    if (!model) {
        Q_EMIT isColumnAllNumbersFinishedSignal(false);
        return;
    }
    resetProgress();
    // One text that is no number is enough for the answer.
    ColumnKinds found;
    const bool completed = walkColumnKinds(
        *this, *model, column, found,
        [](std::string_view bytes, QLatin1String) {
            return Utilities::parseNumberAscii(bytes, true);
        },
        [](QStringView text) { return Utilities::parseNumber(text, true); },
        [](const ColumnKinds &kinds) { return kinds.texts.load(); });
    // A column with only empty cells is not all numbers, as at least one number is required. A
    // cancelled walk leaves false as well.
    allNumbers = completed && found.numbers.load() && !found.texts.load();
    Q_EMIT isColumnAllNumbersFinishedSignal(completed);
}

void TableModelWorker::findColumnNumberKinds(int column, int numberFormat, TableModel *model)
{
    columnHasNumbers = false;
    columnHasTexts = false;
    if (!model) {
        Q_EMIT findColumnNumberKindsFinishedSignal(false);
        return;
    }
    resetProgress();
    // The chart's reading of a number: the decimal character of the table's number format.
    const bool dotDecimal = numberFormat == DOT_DECIMAL;
    const char decimal = dotDecimal ? '.' : ',';
    const char thousands = dotDecimal ? ',' : '.';
    ColumnKinds found;
    const bool completed = walkColumnKinds(
        *this, *model, column, found,
        [&](std::string_view, QLatin1String trimmed) {
            return Utilities::parseNumberChars(
                std::string_view(trimmed.data(), std::size_t(trimmed.size())), true, decimal,
                thousands);
        },
        [&](QStringView text) {
            return Utilities::parseNumberChars(text, true, char16_t(decimal), char16_t(thousands));
        },
        [](const ColumnKinds &kinds) { return kinds.numbers.load() && kinds.texts.load(); });
    // Set after a cancel too, when they cover only the cells seen so far; they are conclusive only
    // if the signal carries true.
    columnHasNumbers = found.numbers.load();
    columnHasTexts = found.texts.load();
    Q_EMIT findColumnNumberKindsFinishedSignal(completed);
}

void TableModelWorker::readColumnTexts(int column, int firstRow, QStringList *out,
                                       TableModel *model)
{
    if (!model || !out) {
        Q_EMIT readColumnTextsFinishedSignal(false);
        return;
    }
    resetProgress();
    const ColumnCellWalk walk(model->tableData, column, firstRow);
    BlockProgress progress(this, qint64(walk.size()));
    // The texts are written straight into the caller's list, which must stay alive until this
    // signal; its argument is the result of the read.
    Q_EMIT readColumnTextsFinishedSignal(walk.readTexts(*out, progress));
}
