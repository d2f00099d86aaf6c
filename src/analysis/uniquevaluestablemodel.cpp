/*
 * Serves a grid of distinct value tuples from a shared, read-only result, making a cell's text
 * only when a view or a copy asks for it. showResults installs a result, setOrder lays a row
 * permutation over it and clear drops it; while none is held, rowCount, data and flags fall back
 * to the stored cells of AnalysisTableModel. Shown and copied cells both take their text from
 * TextForm::cellText, so they agree. Nothing here changes the result block, which lets a snapshot
 * be written on another thread while the model moves on.
 */
#include "analysis/uniquevaluestablemodel.h"

#include "analysis/copytexts.h"

#include "core/backgroundrelease.h"
#include "core/utilities_numbers.h"

#include <algorithm>
#include <utility>

namespace {

// A result of a million tuples took a fifth of a second to free, in the end of a closed table
// or at the next refresh; one this large is freed on the pool.
constexpr std::size_t backgroundReleaseResults = 10000;

void letGo(UniqueValuesTableModel::Results &results)
{
    // Only this holder's reference goes; a snapshot or a sort sharing the block keeps it alive.
    // The exchange empties the pointer, so the reset below matters only for a small result.
    if (results && results->size() >= backgroundReleaseResults)
        BackgroundRelease::release(std::exchange(results, nullptr));
    results.reset();
}

} // namespace

UniqueValuesTableModel::UniqueValuesTableModel(QObject *parent)
    : AnalysisTableModel(parent)
{ }

UniqueValuesTableModel::~UniqueValuesTableModel()
{
    letGo(shownResults);
}

void UniqueValuesTableModel::showResults(Results shown, int valueColumns, int maxCount,
                                         const CountForm &numberForm)
{
    // The stored rows go first, so no view sees them and the result's rows at once.
    setRowCount(0);
    beginResetModel();
    letGo(shownResults);
    shownResults = std::move(shown);
    rowOrder.clear();
    valueColumnCount = std::max(valueColumns, 0);
    largestCount = maxCount;
    countForm = numberForm;
    percentForm = numberForm;
    generalPercent = false;
    endResetModel();
}

void UniqueValuesTableModel::clear()
{
    if (shownResults) {
        beginResetModel();
        letGo(shownResults);
        rowOrder.clear();
        endResetModel();
    }
    AnalysisTableModel::clear();
}

void UniqueValuesTableModel::setOrder(std::vector<int> order)
{
    // An order of another length belongs to some other result and could send resultAt past the
    // end. Only the length is checked; the caller answers for the entries being a permutation.
    if (!shownResults || order.size() != shownResults->size())
        return;
    rowOrder = std::move(order);
    generalPercent = true;
    notifyColumnsChanged(0, columnCount() - 1);
}

void UniqueValuesTableModel::setCountForm(const CountForm &numberForm)
{
    countForm = numberForm;
    notifyColumnsChanged(valueColumnCount, valueColumnCount);
}

void UniqueValuesTableModel::notifyColumnsChanged(int first, int last)
{
    const int rows = rowCount();
    // A column the grid lacks ends with first above last and sends nothing: with 2 columns, a
    // change of column 2 clips last to 1.
    last = std::min(last, columnCount() - 1);
    if (rows > 0 && first >= 0 && first <= last)
        Q_EMIT dataChanged(index(0, first), index(rows - 1, last), {});
}

const UniqueValueResult &UniqueValuesTableModel::resultAt(int row) const
{
    const auto position = std::size_t(row);
    // With rowOrder {2, 0, 1}, shown row 0 reads tuple 2.
    return (*shownResults)[rowOrder.empty() ? position : std::size_t(rowOrder[position])];
}

int UniqueValuesTableModel::rowCount(const QModelIndex &parent) const
{
    if (!shownResults)
        return AnalysisTableModel::rowCount(parent);
    return parent.isValid() ? 0 : int(shownResults->size());
}

bool UniqueValuesTableModel::showsResultCell(const QModelIndex &index) const
{
    return shownResults && index.isValid() && index.model() == this && index.row() < rowCount()
        && index.column() < columnCount();
}

QString UniqueValuesTableModel::TextForm::cellText(const UniqueValueResult &result,
                                                   int column) const
{
    // With two value columns, 0 and 1 are texts, 2 is the count, 3 the percent, and 4, the bar,
    // has no text. A tuple shorter than the value columns gives empty cells.
    if (column < valueColumns) {
        const auto value = std::size_t(column);
        return value < result.values.size() ? result.values[value] : QString();
    }
    if (column == valueColumns)
        return Utilities::intToLocaleString(result.count, count.thousands, count.decimal,
                                            count.group);
    if (column == valueColumns + 1) {
        if (generalPercent)
            return QString::number(result.percent, 'g', 6);
        return Utilities::doubleToLocaleString(result.percent, false, percent.decimal,
                                               percent.group);
    }
    return QString();
}

bool UniqueValuesTableModel::TextSnapshot::write(CopyTexts &out, const std::atomic_bool &stop) const
{
    const std::size_t rows = results ? results->size() : 0;
    for (std::size_t row = 0; row < rows; ++row) {
        // The flag is polled at rows 0, 4096, 8192 and so on, so a stop set after the last poll
        // still returns true; a caller has to look at stop itself.
        if (row % 4096 == 0 && stop.load())
            return false;
        const UniqueValueResult &result = (*results)[order.empty() ? row : std::size_t(order[row])];
        for (int column = 0; column < columns; ++column) {
            // An empty cell writes no field but keeps its separator, so the cells after it stay in
            // their columns.
            const QString text = form.cellText(result, column);
            if (!text.isEmpty())
                out.field(text);
            if (column + 1 < columns)
                out.separators(1);
        }
        if (row + 1 < rows)
            out.lineBreak();
    }
    return true;
}

UniqueValuesTableModel::TextSnapshot UniqueValuesTableModel::textSnapshot() const
{
    TextSnapshot snapshot;
    if (!shownResults)
        return snapshot;
    snapshot.results = shownResults;
    snapshot.order = rowOrder;
    snapshot.columns = columnCount();
    snapshot.form = textForm();
    return snapshot;
}

UniqueValuesTableModel::TextForm UniqueValuesTableModel::textForm() const
{
    return { valueColumnCount, countForm, percentForm, generalPercent };
}

QVariant UniqueValuesTableModel::data(const QModelIndex &index, int role) const
{
    if (!shownResults)
        return AnalysisTableModel::data(index, role);
    if (!showsResultCell(index))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return textForm().cellText(resultAt(index.row()), index.column());
    case Qt::FontRole:
        return font;
    case PercentRole:
        // A tuple counted 3 times beside a largest count of 12 gives 0.25; a largest count of 0
        // gives 0 instead of a division by zero.
        if (index.column() != valueColumnCount + 2)
            return {};
        // In float, as the bar has always been scaled.
        return double(largestCount > 0 ? float(resultAt(index.row()).count) / float(largestCount)
                                       : 0.0f);
    case IntegerFlagRole:
        return false;
    default:
        return {};
    }
}

Qt::ItemFlags UniqueValuesTableModel::flags(const QModelIndex &index) const
{
    if (!shownResults)
        return AnalysisTableModel::flags(index);
    return showsResultCell(index) ? columnFlags(index.column()) : Qt::NoItemFlags;
}
