/*
 * Computes the permutation that sorts a table's lines by the cells of one key line. The key cells
 * are read in logical order, decoded to text and turned into date values or text keys, then a
 * stable sort orders the line indexes behind the headers. That order is inverted into target
 * positions and announced through getSortIndexesFinishedSignal. A non-null indexes vector is
 * cleared first and filled only on success, so it is empty whenever the signal says false.
 */
#include "table/tabledataworker.h"

#include "core/utilities_dates.h"
#include "core/utilities_datetime.h"
#include "core/utilities_ordering.h"
#include "table/abstractdatacontainer.h"
#include "table/readonlydatacontainer.h"
#include "table/sortcanceledexception.h"
#include "table/tabledata.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The cells of the key line in logical order. A read-only store hands whole lines over in
// file order, so the key's own index and the order of its cells go through the order lists.
void readKeyLine(const TableData *data, int index, bool keyIsColumn, std::vector<CharVec> &cells)
{
    cells.clear();
    const std::vector<int> allCells;
    // data->container must not be null, which getSortIndexes checks: the cast would yield null and
    // the branch below would then dereference the container.
    const auto *readOnly = dynamic_cast<const ReadOnlyDataContainer *>(data->container);
    if (!readOnly) {
        if (keyIsColumn)
            data->container->colData(cells, index, false, 2, allCells);
        else
            data->container->rowData(cells, index, false, 2, allCells);
        return;
    }
    const std::vector<qint32> &keyOrder = keyIsColumn ? readOnly->colOrder : readOnly->rowOrder;
    const bool keyOrderActive = keyIsColumn ? readOnly->colOrderActive : readOnly->rowOrderActive;
    const std::vector<qint32> &cellOrder = keyIsColumn ? readOnly->rowOrder : readOnly->colOrder;
    const bool cellOrderActive = keyIsColumn ? readOnly->rowOrderActive : readOnly->colOrderActive;
    int fileIndex = index;
    if (keyOrderActive && index >= 0 && std::size_t(index) < keyOrder.size())
        fileIndex = keyOrder[std::size_t(index)];
    std::vector<CharVec> fileCells;
    if (keyIsColumn)
        readOnly->colData(fileCells, fileIndex, true, 2, allCells);
    else
        readOnly->rowData(fileCells, fileIndex, true, 2, allCells);
    if (!cellOrderActive) {
        cells = std::move(fileCells);
        return;
    }
    // File cells {a, b, c} with cellOrder {2, 0, 1} become {c, a, b}. Positions past the list, and
    // entries outside the line, fall back to their own index. Cells are copied rather than moved
    // because two positions may then name the same source.
    cells.resize(fileCells.size());
    for (std::size_t i = 0; i < fileCells.size(); ++i) {
        std::size_t from = i;
        if (i < cellOrder.size() && cellOrder[i] >= 0
            && std::size_t(cellOrder[i]) < fileCells.size())
            from = std::size_t(cellOrder[i]);
        cells[i] = fileCells[from];
    }
}

} // namespace

void TableDataWorker::getSortIndexes(std::vector<int> *indexes, int line, Axis axis, SortType order,
                                     int headerCount, DateOrderingType dateOrdering,
                                     const TableData *data)
{
    startProgressTimer();
    if (!indexes) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }
    indexes->clear();
    if (!data || !data->container) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }
    // Sorting rows takes a column as key and sorting columns takes a row; a transposed table swaps
    // the two, so sorting its rows reads a container row.
    const bool keyIsColumn = (axis == Axis::Row) != data->transposed;
    std::vector<CharVec> cells;
    // The editable store answers a line past its end with empty cells; such a line has none.
    const int lineCount = keyIsColumn ? data->container->colCount() : data->container->rowCount();
    if (line >= 0 && line < lineCount)
        readKeyLine(data, line, keyIsColumn, cells);
    if (cells.empty()) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }
    const int n = int(cells.size());
    // Header counts outside [0, cells] would make the permutation write out of range.
    const int h = std::clamp(headerCount, 0, n);
    const bool descending = order == SortType::Descending;

    std::vector<QString> texts(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Folding happens before date detection and key building, so both see the same text.
        // Without case sensitivity "B" and "b" become equal, and the stable sort keeps their
        // order.
        texts[std::size_t(i)] = data->decodeBytes(cells[std::size_t(i)]);
        if (!data->caseSensitiveSorting)
            texts[std::size_t(i)] = texts[std::size_t(i)].toLower();
    }
    cells.clear();
    cells.shrink_to_fit();

    // Date keys only when every filled key cell reads as a date and the first format does not
    // already sort as text.
    std::vector<QString> formats(static_cast<std::size_t>(n));
    QString firstFormat;
    bool allDates = true;
    for (int i = h; i < n; ++i) {
        const QString &text = texts[std::size_t(i)];
        // Blank cells do not rule out dates. If all are blank, firstFormat stays empty and text
        // keys are used.
        if (text.trimmed().isEmpty())
            continue;
        QString format = Utilities::detectDateFormat(text, dateOrdering);
        if (format.isEmpty()) {
            allDates = false;
            break;
        }
        if (firstFormat.isEmpty())
            firstFormat = format;
        formats[std::size_t(i)] = std::move(format);
    }
    // The first format alone decides whether text order would do, but each cell is parsed later
    // with the format detected for itself.
    const bool dateKeys
        = allDates && !firstFormat.isEmpty() && !Utilities::isDateFormatTextSortable(firstFormat);

    std::vector<qint64> dateValues;
    std::vector<char> emptyDates;
    std::vector<Utilities::ValueSortKey> textKeys;
    if (dateKeys) {
        // A filled cell that fails to parse keeps this maximum, so it sorts behind the real dates
        // when ascending and ahead of them when descending.
        dateValues.assign(std::size_t(n), std::numeric_limits<qint64>::max());
        emptyDates.assign(std::size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            const QString &text = texts[std::size_t(i)];
            if (text.trimmed().isEmpty()) {
                emptyDates[std::size_t(i)] = 1;
                continue;
            }
            // The detection loop started at h, so header cells have no stored format.
            const QString format = i >= h ? formats[std::size_t(i)]
                                          : Utilities::detectDateFormat(text, dateOrdering);
            if (format.isEmpty())
                continue;
            const QDateTime value = Utilities::parseDateTimeWithFormat(text, format);
            if (value.isValid())
                dateValues[std::size_t(i)] = value.toMSecsSinceEpoch();
        }
    } else {
        textKeys.reserve(std::size_t(n));
        for (const QString &text : texts)
            textKeys.push_back(Utilities::valueSortKey(text));
    }
    formats.clear();

    std::vector<int> sorted;
    sorted.reserve(std::size_t(n));
    for (int i = h; i < n; ++i)
        sorted.push_back(i);
    const double m = double(n - h);
    // For 1024 lines this gives about 14336 comparisons. The test for m > 1 keeps log2 away from
    // 0, and the floor of 1 keeps the progress division defined.
    const quint64 estimate
        = std::max<quint64>(1, m > 1 ? quint64(1.4 * m * std::log2(m)) : quint64(1));
    quint64 comparisons = 0;

    const auto countComparison = [&] {
        ++comparisons;
        // The mask lets one comparison in 65536 look at progress, which keeps the comparator
        // cheap. The sort may exceed the estimate, hence the cap at 1.
        if ((comparisons & 0xFFFF) == 0 && isProgressDue()) {
            const float fraction = float(std::min(1.0, double(comparisons) / double(estimate)));
            // std::stable_sort cannot be stopped from its comparator by a return value, so an
            // exception unwinds it; the half-sorted list is discarded.
            if (!updateProgress(fraction))
                throw SortCanceledException();
        }
    };
    try {
        if (dateKeys) {
            std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
                countComparison();
                const bool emptyA = emptyDates[std::size_t(a)];
                const bool emptyB = emptyDates[std::size_t(b)];
                // Blanks go last in both directions. Two blanks compare as equal, as a strict weak
                // ordering needs.
                if (emptyA || emptyB)
                    return !emptyA && emptyB;
                const qint64 ka = dateValues[std::size_t(a)];
                const qint64 kb = dateValues[std::size_t(b)];
                // Descending swaps the operands instead of reversing the finished list, so equal
                // dates keep their original order.
                return descending ? kb < ka : ka < kb;
            });
        } else {
            std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
                countComparison();
                return Utilities::valueSortKeyLessThan(textKeys[std::size_t(a)],
                                                       textKeys[std::size_t(b)], descending);
            });
        }
    } catch (const SortCanceledException &) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }
    // Catches a cancel that the sparse checks inside the sort did not see, above all in short
    // sorts.
    if (isCanceled()) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }

    // Entry i of the permutation is the new position of the line now at i.
    indexes->assign(std::size_t(n), 0);
    for (int i = 0; i < h; ++i)
        (*indexes)[std::size_t(i)] = i;
    for (int k = 0; k < int(sorted.size()); ++k)
        (*indexes)[std::size_t(sorted[std::size_t(k)])] = h + k;
    Q_EMIT getSortIndexesFinishedSignal(true);
}
