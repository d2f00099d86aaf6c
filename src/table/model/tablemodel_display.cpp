/*
 * Answers what the view asks about cells and header sections: text, fonts, colours, sort marks and
 * filter hints. Positions arrive as visible indexes; they are mapped through tableData wherever
 * values, matches, filters or sort state are kept by raw index, while the selection and main cell
 * are compared in visible ones. While a job holds the document, cells and headers are answered
 * with empty values and the fact is recorded. The setters at the end keep fonts and colours, and
 * those for the headers also signal the view to ask again.
 */
#include "core/utilities_fonts.h"
#include "table/model/headerselectionindex.h"
#include "table/model/sortmarkglyph.h"
#include "table/model/tablemodel.h"

#include <QBrush>
#include <QFontMetrics>

#include <algorithm>
#include <climits>

namespace {

constexpr int maxDisplayLength = 4096;

bool isUnset(const Range &cell)
{
    return cell.startRow == -1 && cell.startCol == -1;
}

bool sitsOn(const Range &cell, int row, int col)
{
    return cell.startRow == row && cell.startCol == col;
}

// Picks the shade by how many of the two axes are odd: none, one or both. The caller passes false
// for an axis whose shading is switched off, so with row shading alone the second shade does not
// appear.
const QColor &byParity(bool rowOdd, bool colOdd, const QColor &base, const QColor &shade1,
                       const QColor &shade2)
{
    if (rowOdd && colOdd)
        return shade2;
    if (rowOdd || colOdd)
        return shade1;
    return base;
}

} // namespace

// Mixes each channel, alpha included, with weight t for b and rounds to the nearest value. At t =
// 0.6, channels 100 and 200 give 160; t outside 0..1 is clamped first.
QColor TableModel::blendColors(const QColor &a, const QColor &b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](int x, int y) { return int(float(x) * (1.0f - t) + float(y) * t + 0.5f); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                  mix(a.alpha(), b.alpha()));
}

QVariant TableModel::getDisplayedCellData(int row, int col) const
{
    return displayedCellData(row, col,
                             findReplaceQuery.previewReplace ? &findReplaceMatchValues : nullptr);
}

// Preview values are keyed by raw row and column, so the visible position is mapped before the
// lookup. A null or empty hash, a cell without an entry and an entry holding an invalid QVariant
// all fall through to the stored value.
QVariant TableModel::displayedCellData(int row, int col,
                                       const QHash<quint64, QVariant> *previewValues) const
{
    if (previewValues && !previewValues->isEmpty()) {
        const int dataRow = tableData.getRawRowIndex(row);
        const int dataCol = tableData.getRawColIndex(col);
        const auto it = previewValues->constFind(RangeLookup::cellKey(dataRow, dataCol));
        if (it != previewValues->constEnd() && it->isValid())
            return *it;
    }
    return tableData.getCellData(row, col);
}

// Shortens only what is painted; the edit role returns the whole value. A text of 5000 characters
// keeps its first 4093, which with the three dots makes exactly 4096.
QString TableModel::toDisplayText(const QVariant &value)
{
    QString text = value.toString();
    if (text.size() > maxDisplayLength) {
        text.truncate(maxDisplayLength - 3);
        text += QStringLiteral("...");
    }
    return text;
}

// Either axis is enough, so cells where header rows and header columns cross count too. Both
// limits count visible lines from the top and left edge.
bool TableModel::isHeaderCell(int row, int col) const
{
    return (highlightHeaderRows && row < visibleHeaderRows)
        || (highlightHeaderCols && col < visibleHeaderCols);
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // A job owns the document now; the view keeps its last picture and is repainted after.
    if (tableData.jobGate().isActive()) {
        tableData.jobGate().notePlaceholderServed();
        return QVariant();
    }
    const int row = index.row();
    const int col = index.column();

    switch (role) {
    case Qt::DisplayRole:
        return QVariant(toDisplayText(getDisplayedCellData(row, col)));
    case Qt::EditRole:
        return getDisplayedCellData(row, col);
    case Qt::FontRole:
        return isHeaderCell(row, col) ? boldTableFont : tableFont;
    case Qt::ForegroundRole: {
        // A match or a previewed replacement wins over the header colour. The raw indexes are
        // tested first because a negative one means there is no data cell to look up.
        const int dataRow = tableData.getRawRowIndex(row);
        const int dataCol = tableData.getRawColIndex(col);
        if (dataRow >= 0 && dataCol >= 0
            && ((!findReplaceMatches.empty() && findReplaceMatchLookup.contains(dataRow, dataCol))
                || (findReplaceQuery.previewReplace
                    && findReplaceMatchValues.contains(RangeLookup::cellKey(dataRow, dataCol)))))
            return highlightedCellTextColor;
        if (isHeaderCell(row, col))
            return headerCellTextColor;
        return QBrush(textColor);
    }
    case Qt::BackgroundRole:
        break;
    default:
        return QVariant();
    }

    // Only the background role gets here. Its colour is built in layers: a base from match,
    // outside region, header or plain cell, then the cross through the main cell, then the tint of
    // the main cell or selection. Each is mixed over the one before, so their order matters.
    const bool header = isHeaderCell(row, col);
    const bool rowOdd = shadeEveryOtherRow && row % 2 == 1;
    const bool colOdd = shadeEveryOtherCol && col % 2 == 1;

    // The cross shows only while the selection is one single cell and no drag has left the main
    // cell: a pending anchor or corner elsewhere turns it off.
    const bool inCross = ((highlightMainSelectedRow && row == mainCell.startRow)
                          || (highlightMainSelectedCol && col == mainCell.startCol))
        && selection.size() == 1 && selection.front().type == RangeType::Cell
        && (isUnset(pendingSelectionAnchor)
            || (sitsOn(pendingSelectionAnchor, mainCell.startRow, mainCell.startCol)
                && (isUnset(pendingSelectionCorner)
                    || sitsOn(pendingSelectionCorner, mainCell.startRow, mainCell.startCol))));
    const bool outside = fadeOutsideDataRegion
        && (row >= tableData.getVisibleRowCount() || col >= tableData.getVisibleColCount());
    const Range here(row, col, 1);
    // An anchor flagged with hasMainCell is painted as a main cell in addition to the current one.
    // Main cells are kept out of isSelected, so they get one tint and not two.
    const bool isMain = here == mainCell
        || (pendingSelectionAnchor.hasMainCell && here == pendingSelectionAnchor);
    const bool isSelected = !isMain && (isCellSelected(row, col) || isInPendingSelection(row, col));

    // Stays invalid until a layer sets it, and the next step relies on that: a cell without a
    // match, or a match whose highlight colour is unset, takes the ordinary colours.
    QColor colour;
    if (!findReplaceMatches.empty()) {
        const int dataRow = tableData.getRawRowIndex(row);
        const int dataCol = tableData.getRawColIndex(col);
        if (findReplaceMatchLookup.contains(dataRow, dataCol))
            colour = byParity(rowOdd, colOdd, highlightedCellColor, highlightedCellShade1Color,
                              highlightedCellShade2Color);
    }
    if (!colour.isValid()) {
        if (outside) {
            if (header)
                colour = outsideDataRegionHeaderCellColor.isValid()
                    ? outsideDataRegionHeaderCellColor
                    : headerCellColor;
            else
                colour
                    = outsideDataRegionCellColor.isValid() ? outsideDataRegionCellColor : cellColor;
        } else if (header) {
            colour = byParity(rowOdd, colOdd, headerCellColor, headerCellShade1Color,
                              headerCellShade2Color);
        } else {
            colour = byParity(rowOdd, colOdd, cellColor, cellShade1Color, cellShade2Color);
        }
    }
    if (inCross) {
        if (!colour.isValid()) {
            colour = mainCellEmanationColor;
        } else {
            // Here the channels are cut off, not rounded, and the result is made opaque: with a =
            // 0.25, channels 200 and 100 give 175.
            const float a = mainCellEmanationAlpha;
            auto mix = [a](int x, int y) { return int(float(x) * (1.0f - a) + float(y) * a); };
            colour = QColor(mix(colour.red(), mainCellEmanationColor.red()),
                            mix(colour.green(), mainCellEmanationColor.green()),
                            mix(colour.blue(), mainCellEmanationColor.blue()), 255);
        }
    }
    if (isMain)
        colour = blendColors(colour, mainCellColor, 0.6f);
    else if (isSelected)
        colour = blendColors(colour, selectedCellColor, 0.6f);
    return colour;
}

int TableModel::displayColToUserCol(int col) const
{
    const int dataCol = tableData.getRawColIndex(col);
    if (dataCol < 0)
        return INT_MIN;
    return addOffset(dataCol, colNumberOffset);
}

// Filter locations are compared by raw index, so a filter stays with its data line when other
// lines are hidden. The first enabled filter on the line wins. The pointer leads into filters and
// must not be kept across a change to that list; null means no enabled filter or no data behind
// the section.
const FilterData *TableModel::getSectionFilter(int section, Qt::Orientation orientation) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    const int d
        = horizontal ? tableData.getRawColIndex(section) : tableData.getRawRowIndex(section);
    if (d < 0)
        return nullptr;
    for (const FilterData &filter : filters) {
        if (!filter.enabled)
            continue;
        if (horizontal && filter.location.type == RangeType::Column
            && filter.location.startCol == d)
            return &filter;
        if (!horizontal && filter.location.type == RangeType::Row && filter.location.startRow == d)
            return &filter;
    }
    return nullptr;
}

bool TableModel::isSectionFiltered(int section, Qt::Orientation orientation) const
{
    return getSectionFilter(section, orientation) != nullptr;
}

// With an anchor alone only that cell is pending. With both ends it is the rectangle between them,
// edges included, whichever way the drag went: anchor (5, 4) and corner (2, 6) cover rows 2..5 and
// columns 4..6.
bool TableModel::isInPendingSelection(int row, int col) const
{
    const Range &anchor = pendingSelectionAnchor;
    const Range &corner = pendingSelectionCorner;
    if (isUnset(anchor))
        return false;
    if (isUnset(corner))
        return sitsOn(anchor, row, col);
    return row >= std::min(anchor.startRow, corner.startRow)
        && row <= std::max(anchor.startRow, corner.startRow)
        && col >= std::min(anchor.startCol, corner.startCol)
        && col <= std::max(anchor.startCol, corner.startCol);
}

bool TableModel::isCellSelectedOrPending(int row, int col) const
{
    return isCellSelected(row, col) || isInPendingSelection(row, col);
}

// Tests the finished selection through headerSelectionIndex first, then the pending one, which is
// not part of selection and is turned into a range of its own. Sections beyond the displayed lines
// are not selected.
bool TableModel::isHeaderSectionSelected(int section, Qt::Orientation orientation) const
{
    if (section < 0)
        return false;
    const bool rowsAxis = orientation == Qt::Vertical;
    // The extent across the tested axis: rows for a column section, columns for a row section.
    const int lastCross = rowsAxis ? displayColCount - 1 : displayRowCount - 1;
    const int lastLine = rowsAxis ? displayRowCount - 1 : displayColCount - 1;
    if (section > lastLine)
        return false;
    const HeaderSelectionIndex::Axis axis
        = rowsAxis ? HeaderSelectionIndex::Rows : HeaderSelectionIndex::Columns;
    if (headerSelectionIndex.touches(selection, axis, section, lastCross))
        return true;
    if (pendingSelectionAnchor.startRow == -1 || pendingSelectionAnchor.startCol == -1)
        return false;
    const Range &anchor = pendingSelectionAnchor;
    const Range &corner = pendingSelectionCorner;
    // An anchor without a corner counts as a single visible cell; with a corner, min and max put
    // the bounds in order.
    Range pending(anchor.startRow, anchor.startCol, 1);
    if (corner.startRow != -1 && corner.startCol != -1)
        pending = Range(std::min(anchor.startRow, corner.startRow),
                        std::min(anchor.startCol, corner.startCol),
                        std::max(anchor.startRow, corner.startRow),
                        std::max(anchor.startCol, corner.startCol), 1);
    IntPairVec reached;
    HeaderSelectionIndex::appendSections(pending, axis, lastCross, reached);
    return std::any_of(reached.begin(), reached.end(), [section](const std::pair<int, int> &span) {
        return section >= span.first && section <= span.second;
    });
}

// The indicator holds a raw index, so the mark follows the data line to whatever section shows it.
// Other sections, sections without data and an order that is neither ascending nor descending give
// no value.
std::optional<SortType> TableModel::sectionSortOrder(int section, Qt::Orientation orientation) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    const SortKey &indicator = horizontal ? colSortIndicator : rowSortIndicator;
    if (indicator.order != SortType::Ascending && indicator.order != SortType::Descending)
        return std::nullopt;
    const int dataIndex
        = horizontal ? tableData.getRawColIndex(section) : tableData.getRawRowIndex(section);
    if (dataIndex < 0 || indicator.index != dataIndex)
        return std::nullopt;
    return indicator.order;
}

int TableModel::rowHeaderNumber(int row) const
{
    const int dataRow = tableData.getRawRowIndex(row);
    return dataRow == -1 ? INT_MIN : addOffset(dataRow, rowNumberOffset);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (tableData.jobGate().isActive()) {
        tableData.jobGate().notePlaceholderServed();
        placeholderSections[orientation == Qt::Horizontal ? 0 : 1].note(section);
        return QVariant();
    }
    const bool horizontal = orientation == Qt::Horizontal;
    switch (role) {
    case Qt::DisplayRole: {
        QString label;
        if (horizontal && columnLetters) {
            // Letters come from the raw index and ignore colNumberOffset, while the numbers below
            // include it. %L1 groups digits by the default locale, for example 1,234.
            label = Utilities::columnNumberToLetters(tableData.getRawColIndex(section));
        } else if (horizontal) {
            label = QStringLiteral("%L1").arg(displayColToUserCol(section));
        } else {
            label = QStringLiteral("%L1").arg(rowHeaderNumber(section));
        }
        const std::optional<SortType> order = sectionSortOrder(section, orientation);
        if (!order)
            return label;
        const char16_t mark = SortMarkGlyph::markFor(*order);
        // Without a font for the mark the decoration draws it instead.
        if (SortMarkGlyph::familyFor(mark, uiFontFamily()).isEmpty())
            return label;
        return QString(label + u' ' + QChar(mark));
    }
    case Qt::DecorationRole: {
        // Runs on the opposite condition to the label above: the triangle is given only when no
        // font family has the mark, so a sorted section shows one or the other. Both tests must
        // use the same base family to stay in step.
        const std::optional<SortType> order = sectionSortOrder(section, orientation);
        if (!order
            || !SortMarkGlyph::familyFor(SortMarkGlyph::markFor(*order), uiFontFamily()).isEmpty())
            return QVariant();
        QFont font(uiFontFamily());
        // QFont accepts only point sizes above zero, hence the lower bound of 1.
        font.setPointSize(std::max(1, headerFontPointSize));
        const QColor colour
            = headerCellTextColor.isValid() ? headerCellTextColor : QColor(Qt::black);
        return SortMarkGlyph::triangle(*order, colour, QFontMetrics(font).ascent());
    }
    case Qt::ToolTipRole: {
        const FilterData *filter = getSectionFilter(section, orientation);
        return filter ? QVariant(filter->pattern) : QVariant();
    }
    case Qt::FontRole: {
        const QString base = uiFontFamily();
        QFont font(base);
        font.setPointSize(std::max(1, headerFontPointSize));
        // The mark's glyph may live in another family than the label's; the label keeps its own.
        if (const std::optional<SortType> order = sectionSortOrder(section, orientation)) {
            const QString markFamily
                = SortMarkGlyph::familyFor(SortMarkGlyph::markFor(*order), base);
            if (!markFamily.isEmpty() && markFamily != base)
                font.setFamilies({ base, markFamily });
        }
        return font;
    }
    case Qt::BackgroundRole: {
        // The first state that applies decides: filtered, then the main cell's line, then
        // selected. A filtered section without a valid highlight colour gets no background at all
        // and does not fall through to the other two.
        if (getSectionFilter(section, orientation)) {
            if (!highlightedSectionColor.isValid())
                return QVariant();
            QColor colour = highlightedSectionColor;
            colour.setAlphaF(0.5f);
            return QBrush(colour);
        }
        if (mainCell.startRow >= 0 && mainCell.startCol >= 0 && mainCellColor.isValid()
            && section == (horizontal ? mainCell.startCol : mainCell.startRow)) {
            QColor colour = mainCellColor;
            colour.setAlphaF(0.3f);
            return colour;
        }
        if (isHeaderSectionSelected(section, orientation)) {
            if (!selectedCellColor.isValid())
                return QVariant();
            QColor colour = selectedCellColor;
            colour.setAlphaF(0.3f);
            return colour;
        }
        return QVariant();
    }
    default:
        return QVariant();
    }
}

bool TableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                               int role)
{
    if (value == headerData(section, orientation, role))
        return false;
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

// The bold twin used for header cells is rebuilt from the new font. A pixel size set earlier is
// not applied again, so the pixel size setter belongs after this one.
void TableModel::setTableFont(const QFont &font)
{
    tableFont = font;
    boldTableFont = font;
    boldTableFont.setWeight(QFont::Bold);
}

// Zero or less is remembered but leaves both fonts as they are, since QFont takes only positive
// pixel sizes.
void TableModel::setTableFontPixelSize(int size)
{
    tableFontPixelSize = size;
    if (size > 0) {
        tableFont.setPixelSize(size);
        boldTableFont.setPixelSize(size);
    }
}

void TableModel::setHeaderFontPointSize(int size)
{
    if (size == headerFontPointSize)
        return;
    headerFontPointSize = size;
    // An empty axis is skipped, because its last section would be -1.
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

// Filtered columns and rows share this colour, so both headers are refreshed.
void TableModel::setHighlightedSectionColor(const QColor &color)
{
    if (color == highlightedSectionColor)
        return;
    highlightedSectionColor = color;
    Q_EMIT refreshHeadersSignal(Axis::Both);
}
