/*
 * Fills cells with generated values, keeps an ID column and copies values over from another table
 * by key. The random, UUID and series fills each build a function that turns a cell's old text
 * into its new one and hand it to transformCells, together with the largest number of cells to
 * fill. The ID and lookup methods instead work out the finished cells themselves and push them as
 * undo commands. updateIdColumn depends on findIdColumn, which looks for the heading in the same
 * row where addIdColumn writes it.
 */
#include "core/utilities_fills.h"
#include "core/utilities_transforms.h"
#include "table/model/tablemodel.h"
#include "table/undo/cellcommandfactories.h"
#include "table/undo/columnlookupcommand.h"
#include "table/undo/insertcolscommand.h"
#include "table/undo/insertrowscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/fillrandom.h"
#include "table/view/tableview.h"

#include <QRegularExpression>

#include <limits>

void TableView::setFillSeedOverride(std::optional<quint32> seed)
{
    FillRandom::setSeedOverride(seed);
}

// Picks from one pool made of every integer in the ranges, both ends included, and every single
// value. Ranges 1 to 3 and 10 to 11 with the value 50 give a pool of 3 + 2 + 1 = 6. The count is
// kept in 64 bits because the full int range alone has more members than an int can count.
void TableView::placeRandomValuesInt(const std::vector<std::pair<int, int>> &ranges,
                                     const std::vector<int> &values, RangeVector cells)
{
    qint64 pool = qint64(values.size());
    for (const auto &range : ranges)
        pool += qint64(range.second) - range.first + 1;
    if (pool <= 0)
        return;
    // The function owns copies of the ranges and values, so it does not depend on the caller's
    // vectors. It is mutable because each draw advances the generator stored in it.
    auto transform
        = [generator = FillRandom::makeGenerator(), ranges, values, pool](const QString &) mutable {
              // The drawn index is walked through the ranges, less the size of each one passed. In
              // the pool of six above, 4 skips the first range, leaves 1 and gives 11; 5 skips
              // both, leaves 0 and gives the single value 50.
              quint64 k = FillRandom::drawIndex(generator, quint64(pool));
              for (const auto &range : ranges) {
                  const quint64 size = quint64(qint64(range.second) - range.first + 1);
                  if (k < size)
                      return QString::number(qint64(range.first) + qint64(k));
                  k -= size;
              }
              return k < values.size() ? QString::number(values[k]) : QString();
          };
    transformCells(tr("Filling cells with random integers..."), transform, std::move(cells), true,
                   false, std::numeric_limits<qint64>::max());
}

// Ranges take precedence here: single values are used only when there are no ranges, whereas the
// integer fill mixes both. With neither, nothing is filled.
void TableView::placeRandomValuesDouble(const std::vector<std::pair<double, double>> &ranges,
                                        const std::vector<double> &values, RangeVector cells)
{
    std::function<QString(const QString &)> transform;
    if (!ranges.empty()) {
        double total = 0;
        for (const auto &range : ranges)
            total += range.second - range.first;
        transform
            = [generator = FillRandom::makeGenerator(), ranges, total](const QString &) mutable {
                  // The draw is spread over the summed widths, so a wider range is hit more often.
                  // For 0 to 1 and 5 to 8 the total is 4; a draw of 0.625 gives 2.5, the first
                  // range takes off 1, and 5 + 1.5 gives 6.5.
                  double c = FillRandom::drawUnit(generator) * total;
                  for (const auto &range : ranges) {
                      const double width = range.second - range.first;
                      // The small margin absorbs rounding left by the subtractions. Should c still
                      // pass the last range, the end of that range is used.
                      if (c <= width + 0.00001)
                          return Utilities::significantFixedText(range.first + c, 5);
                      c -= width;
                  }
                  return Utilities::significantFixedText(ranges.back().second, 5);
              };
    } else if (!values.empty()) {
        transform = [generator = FillRandom::makeGenerator(), values](const QString &) mutable {
            return Utilities::shortestNumberText(
                values[FillRandom::drawIndex(generator, values.size())]);
        };
    } else {
        return;
    }
    transformCells(tr("Filling cells with random decimals..."), std::move(transform),
                   std::move(cells), true, false, std::numeric_limits<qint64>::max());
}

void TableView::fillCellsWithUuids(bool braces, bool upper, UuidType type, RangeVector cells)
{
    transformCells(
        tr("Filling cells with UUIDs..."),
        [braces, upper, type](const QString &) {
            return Utilities::generateUuidText(braces, upper, type);
        },
        std::move(cells), true, false, std::numeric_limits<qint64>::max());
}

// A list fills at most as many cells as it has items, so three items over ten cells fill three.
// Other kinds of series have no such limit. An empty list changes nothing.
void TableView::fillSelectedCellsWithSeries(const QString &spec, bool prepend, bool append)
{
    const Utilities::SeriesSpec series = Utilities::parseSeries(spec);
    qint64 maxCells = std::numeric_limits<qint64>::max();
    if (series.kind == Utilities::SeriesSpec::List) {
        if (series.items.isEmpty())
            return;
        maxCells = series.items.size();
    }
    // Read from the cell's count, not counted up call by call, so that the cells can be
    // filled on several threads at once.
    const CountedCellTransform transform
        = [series, prepend, append](const QString &text, qint64 k) -> QString {
        const QString value = series.valueAt(k);
        // prepend wins if both flags are set. For the text "x" and the value 7, it gives "7x", and
        // append gives "x7".
        if (prepend)
            return value + text;
        if (append)
            return text + value;
        return value;
    };
    transformCells(tr("Filling cells with series..."), transform, {}, true, true, maxCells);
}

void TableView::addIdColumn(int firstId)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    // Copied before the inserts and given to both commands as the selection before and after, so
    // that the new column does not become the selection.
    const RangeVector selection = m->selection;
    beginUndoGroup(tr("Add ID Column"));
    auto *insertCols
        = new InsertColsCommand(m, RangeVector { Range(0, RangeType::Column, 1) }, 1, true, true);
    insertCols->setSelections(selection, selection);
    pushUndoCommand(insertCols);
    // The heading goes into the last header row: three header rows give index 2. With none, row 0
    // takes the heading and the numbers start in row 1.
    const int lastHeaderRow = std::max(m->numHeaderRows, 1) - 1;
    const int rows = m->getVisibleRowCount();
    // A table shorter than its header is extended first. With one row and three header rows, 2 + 1
    // - 1 = 2 rows are inserted, so the heading has a cell to go into.
    if (rows < lastHeaderRow + 1) {
        auto *insertRows = new InsertRowsCommand(m, RangeVector { Range(0, RangeType::Row, 1) },
                                                 lastHeaderRow + 1 - rows, true, true);
        insertRows->setSelections(selection, selection);
        pushUndoCommand(insertRows);
    }
    RangeVector cells;
    Range header(lastHeaderRow, 0, 1);
    header.value = QStringLiteral("ID");
    cells.push_back(header);
    // Counted in 64 bits, so a first ID close to the int limit can go on rising past it.
    qint64 id = firstId;
    for (int row = lastHeaderRow + 1; row < m->getVisibleRowCount(); ++row) {
        Range cell(row, 0, 1);
        cell.value = QString::number(id++);
        cells.push_back(std::move(cell));
    }
    pushUndoCommand(new SetModelDataCommand(m, std::move(cells), false, true));
    endUndoGroup(false);
}

// Returns the first column whose heading is "id" in any case, or -1. The whole text has to match,
// so "ID" is found and "user id" is not.
int TableView::findIdColumn() const
{
    const TableModel *m = tableModel();
    if (!m)
        return -1;
    static const QRegularExpression idPattern(QStringLiteral("^id$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const int headerRow = std::max(m->numHeaderRows, 1) - 1;
    if (headerRow >= m->getVisibleRowCount())
        return -1;
    for (int col = 0; col < m->getVisibleColCount(); ++col) {
        if (idPattern.match(m->index(headerRow, col).data(Qt::EditRole).toString()).hasMatch())
            return col;
    }
    return -1;
}

void TableView::updateIdColumn()
{
    TableModel *m = tableModel();
    const int col = findIdColumn();
    if (!m || col < 0)
        return;
    RangeVector cells;
    // Starting at -1 makes the first new ID 0 when the column has no usable number. Text and
    // negative numbers are left out: a column of 3, empty, "x", 7, empty gets 8 and 9 in its gaps.
    qint64 maxId = -1;
    for (int row = headerRows; row < m->getVisibleRowCount(); ++row) {
        const QString text = m->index(row, col).data(Qt::EditRole).toString();
        if (text.isEmpty()) {
            cells.push_back(Range(row, col, 1));
            continue;
        }
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        if (ok && value >= 0)
            maxId = std::max(maxId, value);
    }
    if (cells.empty())
        return;
    // Numbered in a second pass, because the highest ID is known only after the last row was read.
    // Existing IDs stay as they are.
    for (Range &cell : cells)
        cell.value = QString::number(++maxId);
    pushUndoCommand(new SetModelDataCommand(m, std::move(cells), false, true));
}

void TableView::lookUpColumnValues(const TableModel *source, int sourceKeyCol,
                                   const std::vector<int> &sourceValueCols, int keyCol,
                                   int outputCol, bool appendMissingKeys, const QString &)
{
    TableModel *m = tableModel();
    if (!m || !source)
        return;
    const QMap<QString, QStringList> map
        = TableModel::getKeyValuesMap(source, sourceKeyCol, sourceValueCols, -1);
    RangeVector cells;
    m->getColumnLookupCells(cells, map, keyCol, outputCol, -1);
    // A lookup that yields no cells leaves no step in the undo history.
    if (cells.empty())
        return;
    // The command inserts the columns the values go into when asked, instead of writing over
    // the columns already there.
    pushUndoCommand(
        new ColumnLookupCommand(m, std::move(cells), m->selection, appendMissingKeys, true));
}
