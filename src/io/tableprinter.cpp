/*
 * Prints a table by cutting its rows and columns into bands and painting one page for each pair of
 * a row band and a column band. layOut() measures the view's headers in printer pixels and stores
 * the bands, sizes and positions that the rest reads. beginPages() lays out and sets the starting
 * page, then each paintNextPage() call paints one page of the chosen range until it returns false;
 * printTable() runs the two to the end. Changes to the options or the page setup reach the bands
 * only at the next layOut().
 */
#include "io/tableprinter.h"

#include "core/utilities_fonts.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPageRanges>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

const QString sampleText = QStringLiteral("ABCgjpqy");
// The selection's rows and columns in the indexes the view shows.
constexpr int visibleIndexes = 1;
constexpr int originX = 1;
constexpr int originY = 1;

// A band without a list of indices stands for the run from first up to, but not including, end: 5
// and 8 give 5, 6, 7. A band that already has a list keeps it.
void fillIndices(PrintBand &band)
{
    if (!band.indices.empty())
        return;
    band.indices.reserve(size_t(std::max(0, band.end - band.first)));
    for (int i = band.first; i < band.end; ++i)
        band.indices.push_back(i);
}

} // namespace

TablePrinter::TablePrinter(TableView *view)
    : QPrinter(QPrinter::ScreenResolution)
    , tableView(view)
{
    if (view) {
        model = view->tableModel();
        horizontalHeader = view->horizontalHeader();
        verticalHeader = view->verticalHeader();
    }
    if (model) {
        headerRowCount = model->numHeaderRows;
        headerColumnCount = model->numHeaderCols;
        title = model->getFileName();
    }
    // Sizes on the view count as 96 dpi pixels, so a printer at 120 dpi gets a scale of 1.25.
    scale = float(logicalDpiX()) / 96.0f;

    titleFont = QFont(uiFontFamily(), 12);
    titleFont.setWeight(QFont::Normal);
    titleFont.setItalic(false);
    titleLineHeight
        = int(1.1 * QFontMetrics(titleFont).size(Qt::TextSingleLine, sampleText).height());

    // The view's table font is kept on its model; the view answers with its own font only
    // while it has none.
    cellFont = model ? model->tableFont : (view ? view->font() : QFont());
    const int pixelSize = view ? std::max(1, view->tableFontSize) : 12;
    cellFont.setPixelSize(pixelSize);
    cellLineHeight = QFontMetrics(cellFont).size(Qt::TextSingleLine, sampleText).height();
    // A size of 12 at scale 1.25 becomes 15. The lower bound of 1 is there because a font does not
    // accept a pixel size of zero.
    cellFont.setPixelSize(std::max(1, int(float(pixelSize) * scale)));

    bandBrush = QBrush(Qt::lightGray, Qt::SolidPattern);
    // The transparent pen lets drawRect() fill the shaded areas without drawing an outline around
    // them.
    bandPen = QPen(QColor(Qt::transparent));
    linePen = QPen(QBrush(Qt::black), qreal(scale), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

TablePrinter::~TablePrinter() = default;

// Entry i is the size of section i, so the result can be indexed by row or column number. A hidden
// section counts as 0.
std::vector<int> TablePrinter::scaledSizes(const QHeaderView *header, int count) const
{
    std::vector<int> sizes(size_t(std::max(0, count)), 0);
    for (int i = 0; i < count; ++i)
        sizes[size_t(i)] = scaled(header->sectionSize(i));
    return sizes;
}

int TablePrinter::scaledSpan(const QHeaderView *header, int count) const
{
    // The span ends at the far edge of the last header section: with sections of 50 and 60 that is
    // 50 + 60 = 110, scaled once. Taking the smaller count keeps the lookup inside the header when
    // it has fewer sections than the model has header rows or columns.
    const int last = std::min(count, header->count()) - 1;
    if (last < 0)
        return 0;
    return scaled(header->sectionPosition(last) + header->sectionSize(last));
}

void TablePrinter::layOut()
{
    // Cleared before the checks, so a printer without a view or model ends up with no bands
    // instead of those of an earlier layout.
    rowBands.clear();
    columnBands.clear();
    rowBandCount = 0;
    columnBandCount = 0;
    if (!tableView || !model || !horizontalHeader || !verticalHeader)
        return;

    const QRectF page = pageRect(QPrinter::DevicePixel);
    pageWidth = int(page.width());
    pageHeight = int(page.height());

    // A part that is switched off gets size 0, so the sums and positions below need no further
    // checks.
    rowLabelWidth = showRowLabels ? scaled(verticalHeader->width()) : 0;
    headerColumnsWidth = showColumnHeaders ? scaledSpan(horizontalHeader, headerColumnCount) : 0;
    columnLabelHeight = showColumnLabels ? scaled(horizontalHeader->height()) : 0;
    headerRowsHeight = showRowHeaders ? scaledSpan(verticalHeader, headerRowCount) : 0;
    titleHeight = showTitle ? titleLineHeight : 0;
    gridAllowance = int(2 * scale);
    // The page-number band is kept free with or without page numbers, so switching them
    // never moves a band boundary.
    availableWidth = pageWidth - (showColumnGridlines ? gridAllowance : 0) - headerColumnsWidth
        - rowLabelWidth;
    availableHeight = pageHeight - titleLineHeight - headerRowsHeight - columnLabelHeight
        - titleHeight - (showRowGridlines ? gridAllowance : 0);

    // Positions build up from the page's corner: row labels, header columns, then data from left
    // to right; title, column labels, header rows, then data from top to bottom.
    xRowLabels = originX;
    xHeaderColumns = originX + rowLabelWidth;
    xData = originX + rowLabelWidth + headerColumnsWidth;
    yColumnLabels = originY + titleHeight;
    yHeaderRows = yColumnLabels + columnLabelHeight;
    yData = yHeaderRows + headerRowsHeight;

    // Left without a value when there is no restriction to the selection, which is different from
    // a selection that holds no rows.
    std::optional<std::vector<int>> rows;
    if (selectedRowsOnly)
        rows = model->getSelectedRows(visibleIndexes, false);
    rowBands = PrintLayout::bands(scaledSizes(verticalHeader, model->getVisibleRowCount()),
                                  availableHeight, showRowHeaders ? headerRowCount : 0, rows);
    std::optional<std::vector<int>> columns;
    if (selectedColumnsOnly)
        columns = model->getSelectedCols(visibleIndexes, false);
    columnBands
        = PrintLayout::bands(scaledSizes(horizontalHeader, model->getVisibleColCount()),
                             availableWidth, showColumnHeaders ? headerColumnCount : 0, columns);
    rowBandCount = int(rowBands.size());
    columnBandCount = int(columnBands.size());
}

bool TablePrinter::pageKept(qint64 page) const
{
    if (printRange() == QPrinter::AllPages)
        return true;
    // Pages count from 0 here but from 1 in the printer's ranges. The comparison comes before the
    // cast, so a page number too large for int is refused instead of wrapping round.
    return page + 1 <= INT_MAX && pageRanges().contains(int(page + 1));
}

qint64 TablePrinter::keptPageCount()
{
    // Lays out afresh so the count follows the current options; this replaces the stored bands.
    layOut();
    return keptPagesOfLayout();
}

qint64 TablePrinter::keptPagesOfLayout() const
{
    const qint64 total = pageTotal();
    if (printRange() == QPrinter::AllPages)
        return total;
    // Adds up whole ranges instead of testing page by page, which stays quick for huge tables.
    // Ranges 2-4 and 9-12 on 10 pages give 3 + 2 = 5, and a range that starts past the last page
    // adds nothing.
    const QPageRanges ranges = pageRanges();
    qint64 kept = 0;
    for (const QPageRanges::Range &range : ranges.toRangeList()) {
        const qint64 first = std::max<qint64>(range.from, 1);
        const qint64 last = std::min<qint64>(range.to, total);
        if (last >= first)
            kept += last - first + 1;
    }
    return kept;
}

QString TablePrinter::noPageKeptText() const
{
    // Quotes the total of the latest layout, so a layout has to come before it.
    return tr("The page range selects no page of the %1 pages.").arg(pageTotal());
}

qint64 TablePrinter::printTable(QPainter &painter)
{
    beginPages(painter);
    while (paintNextPage(painter)) { }
    return painted;
}

void TablePrinter::beginPages(QPainter &painter)
{
    painter.setBrush(bandBrush);
    layOut();
    // Must follow layOut(), which decides how many pages there are. With no pages the start is -1
    // in reverse order and 0 otherwise, and both end the loop in paintNextPage() at once.
    nextPage = reversePageOrder ? pageTotal() - 1 : 0;
    painted = 0;
}

bool TablePrinter::paintNextPage(QPainter &painter)
{
    // Walks the kept pages in print order without listing them: a long table has many.
    const qint64 total = pageTotal();
    const qint64 step = reversePageOrder ? -1 : 1;
    for (; nextPage >= 0 && nextPage < total; nextPage += step) {
        // A negative limit means no limit. Only painted pages count towards it, not those skipped
        // by the page range.
        if (pageLimit >= 0 && painted >= pageLimit)
            return false;
        const qint64 p = nextPage;
        if (!pageKept(p))
            continue;
        // The printer starts with a page already open, so a break is needed only between painted
        // pages; one before the first would put out a blank sheet.
        if (painted > 0)
            newPage();
        // Row-wise order runs across the column bands first, the other order down the row bands.
        // With 3 row bands and 2 column bands, page 4 (from 0) is row band 2, column band 0 when
        // row-wise, and row band 1, column band 1 otherwise. The loop condition rules out a
        // division by zero, as there is no page without bands.
        const int rowBand = int(rowWise ? p / columnBandCount : p % rowBandCount);
        const int columnBand = int(rowWise ? p % columnBandCount : p / rowBandCount);
        // Called before the page's content is drawn, with the page number counted from 1.
        if (pagePaintedHook)
            pagePaintedHook(rowBand, columnBand, p + 1);
        paintPage(painter, rowBands[size_t(rowBand)], columnBands[size_t(columnBand)], p + 1);
        ++painted;
        // The return skips the loop's own step, so without this line the next call would paint the
        // same page again.
        nextPage += step;
        return true;
    }
    return false;
}

QString TablePrinter::cellText(int row, int column) const
{
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

QString TablePrinter::labelText(int section, Qt::Orientation orientation) const
{
    return model->headerData(section, orientation, Qt::DisplayRole).toString();
}

void TablePrinter::drawCellText(QPainter &painter, int x, int y, int w, int h, int flags,
                                const QString &text) const
{
    // A cell too small to leave room inside its padding is left blank.
    const QRect inner(x + cellPadding, y + cellPadding, w - 2 * cellPadding, h - 2 * cellPadding);
    if (text.isEmpty() || inner.width() <= 0 || inner.height() <= 0)
        return;
    // Without Qt::TextDontClip the painter clips a text that overflows its rectangle itself,
    // and only then, which spares a clip change for every cell whose text fits.
    painter.drawText(inner, flags, text);
}

// Takes the bands by value, so the index lists filled in here go away with the page and the stored
// bands stay small. Shading is drawn first, because text and grid lines have to lie on top of it.
void TablePrinter::paintPage(QPainter &painter, PrintBand rowBand, PrintBand columnBand,
                             qint64 pageNumber)
{
    fillIndices(rowBand);
    fillIndices(columnBand);
    // Centring shifts labels, headers and data together by half the spare room: 1000 available and
    // a band of 600 move everything by 200. The title and the page number do not shift.
    const int dx = centerHorizontally ? (availableWidth - columnBand.extent) / 2 : 0;
    const int dy = centerVertically ? (availableHeight - rowBand.extent) / 2 : 0;
    const int xLabels = xRowLabels + dx;
    const int xHeaders = xHeaderColumns + dx;
    const int xCells = xData + dx;
    const int yLabels = yColumnLabels + dy;
    const int yHeaders = yHeaderRows + dy;
    const int yCells = yData + dy;
    const int tableWidth = rowLabelWidth + headerColumnsWidth + columnBand.extent;
    const int tableHeight = columnLabelHeight + headerRowsHeight + rowBand.extent;
    const auto horizontalLine
        = [&](int y) { painter.drawLine(xLabels, y, xLabels + tableWidth, y); };
    const auto verticalLine
        = [&](int x) { painter.drawLine(x, yLabels, x, yLabels + tableHeight); };
    const auto width = [&](int column) { return scaled(horizontalHeader->sectionSize(column)); };
    const auto height = [&](int row) { return scaled(verticalHeader->sectionSize(row)); };
    const auto left = [&](int column) { return scaled(horizontalHeader->sectionPosition(column)); };
    const auto top = [&](int row) { return scaled(verticalHeader->sectionPosition(row)); };
    constexpr int leftCentred = Qt::AlignLeft | Qt::AlignVCenter;

    painter.setPen(bandPen);
    painter.setBrush(bandBrush);
    if (showColumnLabels || showRowHeaders)
        painter.drawRect(xLabels, yLabels, tableWidth, columnLabelHeight + headerRowsHeight);
    if (showRowLabels || showColumnHeaders)
        painter.drawRect(xLabels, yCells, rowLabelWidth + headerColumnsWidth, rowBand.extent);
    painter.setPen(linePen);

    if (showTitle) {
        painter.setFont(titleFont);
        painter.drawText(QRect(originX, originY, pageWidth, titleHeight),
                         Qt::AlignHCenter | Qt::AlignTop, title);
    }
    painter.setFont(cellFont);

    if (showColumnLabels) {
        if (showRowGridlines)
            horizontalLine(yLabels);
        int x = xCells;
        for (const int c : columnBand.indices) {
            // The label of a column wider than the band is centred in the band's width, not in the
            // column's full width.
            const int w = std::min(columnBand.extent, width(c));
            drawCellText(painter, x, yLabels, w, columnLabelHeight, Qt::AlignCenter,
                         labelText(c, Qt::Horizontal));
            x += w;
        }
    }

    if (showRowLabels) {
        if (showColumnGridlines)
            verticalLine(xLabels);
        int y = yCells;
        for (const int r : rowBand.indices) {
            const int h = std::min(rowBand.extent, height(r));
            drawCellText(painter, xLabels, y, rowLabelWidth, h, leftCentred,
                         labelText(r, Qt::Vertical));
            y += h;
        }
    }

    // The repeated header rows and columns keep their full size beside an oversized band:
    // only the data cells are cut at the available size.
    if (showRowHeaders) {
        if (showRowGridlines) {
            horizontalLine(yHeaders);
            for (int i = 0; i < headerRowCount; ++i)
                horizontalLine(
                    int(float(verticalHeader->sectionPosition(i)) * scale + float(yHeaders)));
        }
        int x = xCells;
        for (const int c : columnBand.indices) {
            const int w = width(c);
            for (int i = 0; i < headerRowCount; ++i)
                drawCellText(painter, x, yHeaders + top(i), w, height(i), leftCentred,
                             cellText(i, c));
            x += w;
        }
    }

    if (showColumnHeaders) {
        if (showColumnGridlines) {
            verticalLine(xHeaders);
            for (int j = 0; j < headerColumnCount; ++j)
                verticalLine(xHeaders + left(j));
        }
        int y = yCells;
        for (const int r : rowBand.indices) {
            const int h = height(r);
            for (int j = 0; j < headerColumnCount; ++j)
                drawCellText(painter, xHeaders + left(j), y, width(j), h, leftCentred,
                             cellText(r, j));
            y += h;
        }
    }

    if (showRowHeaders && showColumnHeaders && headerRowCount > 0) {
        // The two blocks above pair header rows with the band's columns and header columns with
        // the band's rows. The corner cells, where both are headers, are drawn here and repeat on
        // every page.
        for (int i = 0; i < headerRowCount; ++i) {
            for (int j = 0; j < headerColumnCount; ++j)
                drawCellText(painter, xHeaders + left(j), yHeaders + top(i), width(j), height(i),
                             leftCentred, cellText(i, j));
        }
    }

    // The row label loop above covers only the band's rows, so the repeated header rows get their
    // labels here.
    if (showRowLabels && showRowHeaders && headerRowCount > 0) {
        int y = yHeaders;
        for (int i = 0; i < headerRowCount; ++i) {
            if (showRowGridlines)
                horizontalLine(y);
            const int h = std::min(rowBand.extent, height(i));
            drawCellText(painter, xLabels, y, rowLabelWidth, h, leftCentred,
                         labelText(i, Qt::Vertical));
            y += h;
        }
    }

    if (showColumnLabels && showColumnHeaders && headerColumnCount > 0) {
        int x = xHeaders;
        for (int j = 0; j < headerColumnCount; ++j) {
            if (showColumnGridlines)
                verticalLine(x);
            const int w = std::min(columnBand.extent, width(j));
            drawCellText(painter, x, yLabels, w, columnLabelHeight, Qt::AlignCenter,
                         labelText(j, Qt::Horizontal));
            x += w;
        }
    }

    // Text in an oversized row starts at the top, so its beginning stays visible when the row is
    // cut to the page.
    const int vertical = rowBand.oversized ? Qt::AlignTop : Qt::AlignVCenter;
    int y = yCells;
    for (const int r : rowBand.indices) {
        if (showRowGridlines)
            horizontalLine(y);
        const int rh = std::min(availableHeight, height(r));
        // Text wraps only in rows with room for about two lines: at a line height of 15 the limit
        // is 27, so a row of 20 stays on one line and a row of 30 wraps.
        const int flags = Qt::AlignLeft | vertical
            | (double(rh) > 1.8 * double(cellLineHeight) ? Qt::TextWordWrap : 0);
        int x = xCells;
        for (const int c : columnBand.indices) {
            if (showColumnGridlines)
                verticalLine(x);
            const int cw = std::min(availableWidth, width(c));
            drawCellText(painter, x, y, cw, rh, flags, cellText(r, c));
            x += cw;
        }
        y += rh;
    }

    // The loops draw the top and left edges of cells, so the last row and the last column still
    // need their closing lines.
    if (showRowGridlines)
        horizontalLine(yCells + rowBand.extent);
    if (showColumnGridlines)
        verticalLine(xCells + columnBand.extent);

    if (showPageNumbers) {
        painter.setFont(titleFont);
        // Sits in the strip that layOut() keeps free at the bottom. The total counts the whole
        // table, not just the chosen range, so page 7 of 12 reads "7 / 12" even when printed
        // alone. Widening to 64 bits before multiplying matters: 50000 by 50000 bands would
        // overflow an int.
        painter.drawText(QRect(originX, pageHeight - titleLineHeight, pageWidth, titleLineHeight),
                         Qt::AlignCenter,
                         tr("%1 / %2").arg(pageNumber).arg(qint64(rowBandCount) * columnBandCount));
    }
}
