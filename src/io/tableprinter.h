#pragma once

#include "io/printlayout.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QPen>
#include <QPointer>
#include <QPrinter>
#include <QString>

#include <functional>
#include <vector>

class QHeaderView;
class QPainter;
class TableModel;
class TableView;

// Prints one table view: cuts its rows and columns into bands that fit the printable area and
// paints one page per pair of bands with the title, labels, repeated header rows and columns,
// cells, gridlines and page number. The same object is the paint device of the preview and of
// the real print or PDF output. GUI thread only; the layout is rebuilt on every print.
class TablePrinter : public QPrinter
{
    Q_DECLARE_TR_FUNCTIONS(TablePrinter)

public:
    explicit TablePrinter(TableView *view);
    ~TablePrinter() override;

    TablePrinter(const TablePrinter &) = delete;
    TablePrinter &operator=(const TablePrinter &) = delete;

    // Lays the table out against the current page layout and paints every page the print
    // range keeps, starting a new page between two of them. The painter is active on this
    // printer, or is the preview's painter for it.
    // Answers how many pages were painted.
    qint64 printTable(QPainter &painter);
    // printTable() a page at a time, so that a long print can yield between pages: beginPages()
    // lays out, and each paintNextPage() paints the next kept page, false once none is left.
    void beginPages(QPainter &painter);
    bool paintNextPage(QPainter &painter);
    qint64 pagesPainted() const { return painted; }
    // Lays the table out as printTable() would and counts the pages the print range keeps, so
    // that a range past the last page is told before anything is written or printed.
    qint64 keptPageCount();
    // The pages of the last layout the print range keeps.
    qint64 keptPagesOfLayout() const;
    // All pages of the last layout, kept by the range or not.
    qint64 pageTotal() const { return qint64(rowBandCount) * columnBandCount; }
    // What takes the place of the pages when the print range keeps none of them.
    QString noPageKeptText() const;

    // Written directly by the print options form and the print dialog.
    bool showTitle = false;
    bool showPageNumbers = false;
    bool showRowHeaders = false;
    bool showColumnHeaders = false;
    bool showRowLabels = false;
    bool showColumnLabels = false;
    bool rowWise = true;
    bool selectedRowsOnly = false;
    bool selectedColumnsOnly = false;
    bool showRowGridlines = false;
    bool showColumnGridlines = false;
    bool centerHorizontally = false;
    bool centerVertically = false;
    bool reversePageOrder = false;
    // Above -1, printTable() stops after that many pages: the preview of a long table builds
    // its first pages only.
    qint64 pageLimit = -1;

    // Sees every page as it is painted: the zero-based row and column band and the page
    // number. Lets the page order be checked without reading the output back.
    std::function<void(int rowBand, int columnBand, qint64 pageNumber)> pagePaintedHook;

    // The bands of the last layout.
    const std::vector<PrintBand> &rowBandList() const { return rowBands; }
    const std::vector<PrintBand> &columnBandList() const { return columnBands; }
    int availablePrintHeight() const { return availableHeight; }
    int availablePrintWidth() const { return availableWidth; }
    QString titleText() const { return title; }

private:
    void layOut();
    bool pageKept(qint64 page) const;
    std::vector<int> scaledSizes(const QHeaderView *header, int count) const;
    // Position + size of the last of the first `count` sections, scaled; 0 without sections.
    int scaledSpan(const QHeaderView *header, int count) const;
    int scaled(int size) const { return int(float(size) * scale); }
    void paintPage(QPainter &painter, PrintBand rowBand, PrintBand columnBand, qint64 pageNumber);
    void drawCellText(QPainter &painter, int x, int y, int w, int h, int flags,
                      const QString &text) const;
    QString cellText(int row, int column) const;
    QString labelText(int section, Qt::Orientation orientation) const;

    // The dialog that owns this printer is modal over the view, but a view closed meanwhile
    // must leave a repaint with nothing to print rather than with dangling pointers.
    QPointer<TableView> tableView;
    QPointer<TableModel> model;
    QPointer<QHeaderView> horizontalHeader;
    QPointer<QHeaderView> verticalHeader;
    int headerRowCount = 0;
    int headerColumnCount = 0;
    QString title;
    QBrush bandBrush;
    QPen bandPen;
    QPen linePen;
    QFont titleFont;
    QFont cellFont;
    int rowBandCount = 0;
    int columnBandCount = 0;
    // Where beginPages() and paintNextPage() stand.
    qint64 nextPage = 0;
    qint64 painted = 0;
    std::vector<PrintBand> rowBands;
    std::vector<PrintBand> columnBands;
    int titleLineHeight = 0;
    int cellLineHeight = 0;
    int cellPadding = 2;
    float scale = 1.0f;

    int pageWidth = 0;
    int pageHeight = 0;
    int rowLabelWidth = 0;
    int headerColumnsWidth = 0;
    int columnLabelHeight = 0;
    int headerRowsHeight = 0;
    int titleHeight = 0;
    int gridAllowance = 0;
    int availableWidth = 0;
    int availableHeight = 0;
    int xRowLabels = 0;
    int xHeaderColumns = 0;
    int xData = 0;
    int yColumnLabels = 0;
    int yHeaderRows = 0;
    int yData = 0;
};
