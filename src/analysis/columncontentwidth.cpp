/*
 * Finds the width each column needs without asking the delegate for every row. One pass over the
 * visible rows estimates each text from cached character advances and keeps a short list of the
 * widest, sorted from wide to narrow; a second pass asks the delegate for the size hint of those
 * rows alone. Labels that span sections are ranked and measured with the width of their neighbours
 * taken off.
 */
#include "analysis/columncontentwidth.h"

#include <QAbstractItemDelegate>
#include <QFontMetricsF>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// Past the first few the exact measure would only confirm the estimate.
constexpr std::size_t measuredTexts = 5;

// The advance of a text's longest line in one font, from the advances of its characters.
// Latin-1 text, which covers numbers and most labels, is summed from a table filled once per
// character, which leaves kerning out; any other text is shaped as a whole.
class TextWidthEstimate
{
public:
    // Has to run before of(), since metrics is empty until then. A different font drops the cached
    // advances, while an equal one keeps them, so a column in one font fills the table once.
    void setFont(const QFont &newFont)
    {
        if (metrics && newFont == font)
            return;
        font = newFont;
        metrics.emplace(font);
        advances.fill(-1.0);
    }

    qreal of(const QString &text)
    {
        qreal widest = 0;
        qsizetype start = 0;
        const qsizetype size = text.size();
        // The loop runs one step past the last character so that the final line, which has no
        // break after it, is measured too: "ab\ncde" gives the lines at 0 to 1 and 3 to 5.
        for (qsizetype i = 0; i <= size; ++i) {
            if (i < size && text[i] != u'\n' && text[i] != QChar::LineSeparator)
                continue;
            widest = std::max(widest, line(QStringView(text).mid(start, i - start)));
            start = i + 1;
        }
        return widest;
    }

private:
    qreal line(QStringView text)
    {
        qreal sum = 0;
        for (const QChar c : text) {
            // One character above 255 discards the sum so far and has the whole line shaped; the
            // text's other lines can still use the table.
            if (c.unicode() >= advances.size())
                return metrics->horizontalAdvance(text.toString());
            qreal &advance = advances[c.unicode()];
            // A negative entry means not measured yet; 0 could not serve, as a character may have
            // no advance.
            if (advance < 0)
                advance = metrics->horizontalAdvance(c);
            sum += advance;
        }
        return sum;
    }

    QFont font;
    std::optional<QFontMetricsF> metrics;
    std::array<qreal, 256> advances {};
};

struct Candidate
{
    int row = 0;
    qreal estimate = 0;
    int allowance = 0;
    QString text;
};

// What the view takes off a spanning label's width: the sections after its first, and, as the
// view counts them, the one after the span too.
int spanAllowance(const QTableView &view, int row, int column)
{
    int allowance = 0;
    const int width = view.columnSpan(row, column);
    // Counts from 1 up to and including the span: a label over 3 columns from column 2 adds the
    // widths of columns 3, 4 and 5.
    for (int i = 1; i <= width; ++i)
        allowance += view.columnWidth(column + i);
    return allowance;
}

} // namespace

int ColumnContentWidth::measure(const QTableView &view, const QStyleOptionViewItem &option,
                                int column, const QList<HeaderSpan> &spans)
{
    const QAbstractItemModel *model = view.model();
    if (!model)
        return -1;
    const QModelIndex root = view.rootIndex();
    const int rows = model->rowCount(root);
    std::vector<int> allowances;
    for (const HeaderSpan &span : spans) {
        if (span.column != column || span.row < 0 || span.row >= rows)
            continue;
        // Stays empty for a column without spans; the first span found sizes it, and later calls
        // change nothing.
        allowances.resize(std::size_t(rows), 0);
        allowances[std::size_t(span.row)] = spanAllowance(view, span.row, column);
    }

    TextWidthEstimate estimate;
    std::vector<Candidate> widest;
    for (int row = 0; row < rows; ++row) {
        if (view.isRowHidden(row))
            continue;
        const QModelIndex index = model->index(row, column, root);
        const QVariant cellFont = index.data(Qt::FontRole);
        // Attributes the cell's font leaves unset come from the view's font.
        estimate.setFont(cellFont.isValid() ? cellFont.value<QFont>().resolve(option.font)
                                            : option.font);
        QString text = index.data(Qt::DisplayRole).toString();
        const int allowance = allowances.empty() ? 0 : allowances[std::size_t(row)];
        const qreal score = estimate.of(text) - qreal(allowance);
        // The list is sorted, so its last entry is the one to beat; a tie loses and costs no text
        // comparison.
        if (widest.size() == measuredTexts && score <= widest.back().estimate)
            continue;
        // A repeated text with the same allowance takes no second place, or one frequent label
        // could fill the list.
        const bool known = std::any_of(widest.begin(), widest.end(), [&](const Candidate &c) {
            return c.allowance == allowance && c.text == text;
        });
        if (known)
            continue;
        const auto place = std::find_if(widest.begin(), widest.end(),
                                        [score](const Candidate &c) { return c.estimate < score; });
        widest.insert(place, Candidate { row, score, allowance, std::move(text) });
        if (widest.size() > measuredTexts)
            widest.pop_back();
    }

    int width = 0;
    for (const Candidate &c : widest) {
        const QModelIndex index = model->index(c.row, column, root);
        if (const QAbstractItemDelegate *delegate = view.itemDelegateForIndex(index))
            width = std::max(width, delegate->sizeHint(option, index).width() - c.allowance);
    }
    return view.showGrid() ? width + 1 : width;
}

void ColumnContentWidth::scaleColumns(QTableView &view, const QStyleOptionViewItem &option,
                                      float factor, const QList<HeaderSpan> &spans)
{
    if (!view.model())
        return;
    const int columns = view.model()->columnCount(view.rootIndex());
    // Left to right, so a spanning label's allowance reads the later columns' widths from before
    // this pass. The product is cut to whole pixels: 101 times 1.2 gives 121.
    for (int column = 0; column < columns; ++column)
        view.setColumnWidth(column, int(float(measure(view, option, column, spans)) * factor));
}
