/*
 * Computes column widths by laying out sampled cell texts on the thread pool. The calling thread
 * first resolves the raw rows, then blocks of columns are measured in parallel, each block with
 * its own fonts, reader and candidate list. Blocks share the progress counter and the widths
 * vector, in which each column writes only its own entry.
 */
#include "table/view/columnfitmeasure.h"

#include "core/blockprogress.h"
#include "core/threadpool.h"
#include "table/document/tabledata.h"
#include "table/model/rectcellreader.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"
#include "table/view/autofitcandidates.h"

#include <QRect>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// As wide as the style lets an unwrapped line grow.
constexpr qreal unboundedLineWidth = 8388607;

// A font of this thread's own: copies share their private data, whose font engines belong to
// the thread that loaded them.
QFont ownCopy(const QFont &font)
{
    QFont copy(font);
    // Setting kerning to the value it already has may return without detaching, so it is flipped
    // and set back to force private font data.
    copy.setKerning(!font.kerning());
    copy.setKerning(font.kerning());
    return copy;
}

} // namespace

int ColumnFitMeasure::clampToLimits(int size, int minimum, int maximum)
{
    // The maximum is applied last and wins when the limits conflict: size 10 with minimum 50 and
    // maximum 30 gives 30.
    if (minimum >= 0 && size < minimum)
        size = minimum;
    if (maximum >= 0 && size > maximum)
        size = maximum;
    return size;
}

int ColumnFitMeasure::textWidth(const QString &text, const QFont &font)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    qreal widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        QTextLayout layout(line.toString(), font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine textLine = layout.createLine(); textLine.isValid();
             textLine = layout.createLine()) {
            textLine.setLineWidth(unboundedLineWidth);
            widest = std::max(widest, textLine.naturalTextWidth());
        }
        layout.endLayout();
    }
    // Rounded up so that a fractional width still fits: 41.2 becomes 42.
    return int(std::ceil(widest));
}

bool ColumnFitMeasure::measure(const TableData &data, std::vector<int> &widths,
                               const Worker::ProgressCallback &progress) const
{
    // Columns that a stopped job does not reach keep this 0.
    widths.assign(std::size_t(std::max(0, columns)), 0);
    if (columns <= 0)
        return true;
    const int lastSample
        = sampleRows.empty() ? -1 : *std::max_element(sampleRows.begin(), sampleRows.end());
    // The samples need not be sorted. With a highest sample of 7 and 2 header rows, 8 rows are
    // covered, enough to index rawRows by either.
    const int rows = std::max(lastSample + 1, headerRows);
    const RectCellReader cells(data, QRect(0, 0, columns, rows), false);
    std::vector<int> rawRows(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        rawRows[std::size_t(row)] = cells.rawRowAt(std::size_t(row));

    BlockProgress shared(progress, columns, 0.0f, 1.0f);
    const int blocks = ThreadPool::blockCount(std::size_t(columns), 256);
    ThreadPool::runBlocks(blocks, [&](int block) {
        const QFont plain = ownCopy(cellFont);
        const QFont bold = ownCopy(headerFont);
        CellSpanReader reader(data.container);
        BlockProgressBatch batch(shared, 64);
        QString text;
        AutoFitCandidates candidates;
        const auto shownText = [&](int row, int col) {
            cells.read(rawRows[std::size_t(row)], std::size_t(col), reader, text);
            return TableModel::toDisplayText(QVariant(text));
        };
        const auto cellWidth = [&](const QString &shown, int row, int col) {
            const bool header = row < boldRowsBefore || col < boldColsBefore;
            return textWidth(shown, header ? bold : plain) + textExtra;
        };
        // Neighbouring blocks share a bound, so each column falls in exactly one: 10 columns in 3
        // blocks give 0 to 3, 3 to 6 and 6 to 10, ends excluded. The 64-bit product cannot
        // overflow.
        const int from = int(qint64(columns) * block / blocks);
        const int to = int(qint64(columns) * (block + 1) / blocks);
        for (int col = from; col < to; ++col) {
            bool allEmpty = true;
            bool beyondMaximum = false;
            candidates.clear();
            for (const int row : sampleRows) {
                QString shown = shownText(row, col);
                const int length = AutoFitCandidates::longestLineLength(shown);
                // A text estimated as too wide settles the column at the maximum without any
                // layout: 43 characters of average width 7 make 301, above a maximum of 300. The
                // remaining samples are then not read.
                if (maxWidth >= 0 && qint64(length) * averageCharWidth > maxWidth) {
                    beyondMaximum = true;
                    break;
                }
                // Tested before the text is moved into the candidates, after which shown must not
                // be relied on.
                if (!shown.isEmpty())
                    allEmpty = false;
                candidates.offer(row, length, std::move(shown));
            }
            int content = maxWidth;
            if (!beyondMaximum) {
                content = 0;
                for (const AutoFitCandidates::Candidate &c : candidates.list())
                    content = std::max(content, cellWidth(c.text, c.row, col));
                if (content > 0)
                    content += gridExtra;
                // This also holds when there are no sample rows, since allEmpty then stays true. A
                // negative emptyWidth turns it off.
                if (emptyWidth >= 0 && allEmpty)
                    content = emptyWidth;
                if (maxWidth >= 0)
                    content = std::min(content, maxWidth);
            }
            int header = 0;
            // Every header row is laid out, with no preselection by length.
            for (int row = 0; row < headerRows; ++row)
                header = std::max(header, cellWidth(shownText(row, col), row, col));
            if (header > 0)
                header += gridExtra;
            // The margin counts towards the limits: content 290, header 120 and margin 20 make
            // 310, which a maximum of 300 cuts to 300.
            widths[std::size_t(col)]
                = clampToLimits(std::max(content, header) + margin, minWidth, maxWidth);
            if (!batch.add())
                return;
        }
        batch.flush();
    });
    return !shared.isStopped();
}
