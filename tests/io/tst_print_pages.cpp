/*
 * Prints table views through a TablePrinter and checks the pages from several sides. One test
 * writes a real PDF and reads it back with pdfinfo and pdftotext, some paint on a raster image and
 * count pixels of an exact colour, and others paint on a device that records texts with their
 * origins. The band lists, the print hook and the page counter are compared with these results.
 * The printer computes its bands while printing, so the tests read the band lists after
 * printTable.
 */
#include "io/tableprinter.h"
#include "printfixture.h"

#include <QHash>
#include <QImage>
#include <QPageRanges>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTextItem>
#include <QtTest>

#include <memory>
#include <tuple>
#include <vector>

using PageList = QList<int>;

namespace {

// Records the texts painted on it, for checking what reaches the painter.
class TextRecorder : public QPaintDevice
{
public:
    // The engine receives a pointer to the recorder while the recorder is still being built. That
    // works because the engine's constructor just stores the pointer, and nothing is painted
    // before construction ends.
    explicit TextRecorder(QSize size)
        : size(size)
        , engine(this)
    { }
    QPaintEngine *paintEngine() const override { return &engine; }
    QStringList texts;
    QList<QPointF> origins; // of texts, one each

protected:
    // Fixed at 96 dpi with a pixel ratio of 1, so that origins and font sizes on this device do
    // not depend on the screen the test runs on.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // This metric wants the ratio multiplied by Qt's fixed-point scale. For a ratio of 1
            // that is the scale itself.
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder *device)
            : device(device)
        { }
        // QPainter gives up on the device if the engine's begin fails, so this must return true
        // although there is nothing to set up.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // Clip, pen and transform changes are dropped. A text handed to the engine is recorded
        // even where a clip would hide it, so clipping has to be tested on an image instead.
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        // Both lists grow together, which keeps an index found in texts valid in origins. The
        // point is the text's baseline origin, not the top left corner of its cell.
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            device->texts << item.text();
            device->origins << p;
        }
        Type type() const override { return User; }

    private:
        TextRecorder *device;
    };
    QSize size;
    // Mutable because paintEngine() is const but has to hand out a non-const pointer to this
    // member.
    mutable Engine engine;
};

// The r<r>c<c> cell texts found in a page's text.
QSet<QString> cellTokens(const QString &pageText)
{
    static const QRegularExpression token(QStringLiteral("r\\d+c\\d+"));
    // A set drops order and repeats, so the order in which the text was extracted does not matter.
    // Neighbouring cells that run together are still told apart: "r0c0r0c1" gives r0c0 and r0c1.
    QSet<QString> found;
    for (const QRegularExpressionMatch &m : token.globalMatch(pageText))
        found.insert(m.captured());
    return found;
}


// An image the size of the printer's page in device pixels, with fractions cut off. The fill is
// needed because a new QImage holds undefined pixels, and the tests compare against pure white.
QImage blankPage(const TablePrinter &printer)
{
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    QImage image(int(page.width()), int(page.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Counts exact matches, alpha byte included, so blended edge pixels do not count. The image must
// have 32 bits per pixel for the cast to hold. RGB32 keeps alpha at 255, which is also what qRgb()
// returns.
int pixelsOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += line[x] == colour ? 1 : 0;
    }
    return count;
}

// Row and column labels are not among these options. A test that needs them sets them itself.
void setAllOptions(TablePrinter &printer)
{
    printer.showTitle = true;
    printer.showPageNumbers = true;
    printer.showRowHeaders = true;
    printer.showColumnHeaders = true;
    printer.showRowGridlines = true;
    printer.showColumnGridlines = true;
}

} // namespace

// A table view printed as pages: the bands each page shows, the order and numbers of the pages
// for every print range, what a page with nothing to print does, and what is painted on it.
class TestPrintPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for each row of the slot with the same name and the suffix _data,
    // and does not run the _data slots as tests of their own.
    void pdfPages_data();
    void pdfPages();
    void nothingToPrint_data();
    void nothingToPrint();
    void bandBackgrounds_data();
    void bandBackgrounds();
    void titleAndPageNumber_data();
    void titleAndPageNumber();
    void overflowingTextClipped();
    void wrapAboveTwoLines_data();
    void wrapAboveTwoLines();
    void oversizedRowCutAndTopAligned();
    void lastBandCentredOnItsPage();

private:
    // Three data rows and two data columns, each larger than half the printable area, so the
    // table makes three row bands and two column bands.
    static std::unique_ptr<PrintFixture> threeByTwoBands()
    {
        // Row 0 and column 0 serve as headers, which leaves three data rows and two data columns.
        // The page must be set on the probe before viewPixels() is asked for sizes, since those
        // are fractions of that page.
        auto fixture = std::make_unique<PrintFixture>(4, 3);
        TablePrinter probe(&fixture->view);
        PrintFixture::setPage(probe);
        fixture->resizeRow(0, 20);
        fixture->resizeColumn(0, 60);
        // Two rows of 0.6 would need 1.2 times the printable height, so no two of them can share a
        // band. The same holds for the columns below.
        for (int r = 1; r <= 3; ++r)
            fixture->resizeRow(r, PrintFixture::viewPixels(probe, 0.6, Qt::Vertical));
        for (int c = 1; c <= 2; ++c)
            fixture->resizeColumn(c, PrintFixture::viewPixels(probe, 0.6, Qt::Horizontal));
        return fixture;
    }
};

// Three row bands and two column bands give six pages. The three lists run in parallel: entry k of
// each describes the page printed in place k.
void TestPrintPages::pdfPages_data()
{
    QTest::addColumn<bool>("rowWise");
    QTest::addColumn<int>("fromPage"); // 0: all pages
    QTest::addColumn<int>("toPage");
    QTest::addColumn<bool>("reverse");
    // Page numbers in print order, and the zero-based row and column band of each.
    QTest::addColumn<PageList>("pages");
    QTest::addColumn<PageList>("rowBands");
    QTest::addColumn<PageList>("columnBands");

    // Row-wise, page n shows row band (n - 1) / 2 and column band (n - 1) % 2. Page 4 therefore
    // has row band 1 and column band 1.
    QTest::newRow("row-wise") << true << 0 << 0 << false << PageList { 1, 2, 3, 4, 5, 6 }
                              << PageList { 0, 0, 1, 1, 2, 2 } << PageList { 0, 1, 0, 1, 0, 1 };
    // Column-wise, page n shows row band (n - 1) % 3 and column band (n - 1) / 3. Page 4 is now
    // row band 0 and column band 1.
    QTest::newRow("column-wise") << false << 0 << 0 << false << PageList { 1, 2, 3, 4, 5, 6 }
                                 << PageList { 0, 1, 2, 0, 1, 2 } << PageList { 0, 0, 0, 1, 1, 1 };
    QTest::newRow("pages 2 to 3") << true << 2 << 3 << false << PageList { 2, 3 }
                                  << PageList { 0, 1 } << PageList { 1, 0 };
    // Reversing changes the order within the range but not the numbers: page 3 comes first and is
    // still called page 3.
    QTest::newRow("pages 2 to 3 reversed")
        << true << 2 << 3 << true << PageList { 3, 2 } << PageList { 1, 0 } << PageList { 0, 1 };
    QTest::newRow("column-wise reversed")
        << false << 0 << 0 << true << PageList { 6, 5, 4, 3, 2, 1 } << PageList { 2, 1, 0, 2, 1, 0 }
        << PageList { 1, 1, 1, 0, 0, 0 };
}

// Checks the page order twice: through the hook while printing, then through the text of the
// finished PDF, which shows that the bands reported are also the bands painted.
void TestPrintPages::pdfPages()
{
    QFETCH(bool, rowWise);
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    QFETCH(bool, reverse);
    QFETCH(PageList, pages);
    QFETCH(PageList, rowBands);
    QFETCH(PageList, columnBands);

    const auto fixture = threeByTwoBands();
    QVERIFY(fixture->exposed);
    const QString pdf = fixture->dir.filePath(QStringLiteral("out.pdf"));
    CountingPrinter printer(&fixture->view);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrintFixture::setPage(printer);
    setAllOptions(printer);
    printer.rowWise = rowWise;
    printer.reversePageOrder = reverse;
    // Without a range the printer keeps its default, which prints all pages.
    if (fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        QPageRanges ranges;
        ranges.addRange(fromPage, toPage);
        printer.setPageRanges(ranges);
    }
    PageList painted, paintedRows, paintedColumns;
    printer.pagePaintedHook = [&](int rowBand, int columnBand, qint64 page) {
        painted << int(page);
        paintedRows << rowBand;
        paintedColumns << columnBand;
    };

    QPainter painter;
    QVERIFY(painter.begin(&printer));
    printer.printTable(painter);
    // Ending the painter completes the PDF, so this must come before the file is read.
    QVERIFY(painter.end());

    QCOMPARE(printer.rowBandList().size(), size_t(3));
    QCOMPARE(printer.columnBandList().size(), size_t(2));
    QCOMPARE(painted, pages);
    QCOMPARE(paintedRows, rowBands);
    QCOMPARE(paintedColumns, columnBands);
    // QPainter::begin already opens the first page, so six pages take five calls of newPage.
    QCOMPARE(printer.newPages, int(pages.size()) - 1);

    QVERIFY(readFile(pdf).startsWith("%PDF"));
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), { pdf });
    // With MultilineOption, ^ and $ match at line ends, so the count must be the whole value: an
    // expected 6 does not accept 60.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+%1$").arg(pages.size()),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    // The tools count pages by their place in the file, k + 1, while the printed number is
    // pages[k]. For "pages 2 to 3 reversed" the file's first page reads "3 / 6". The total stays 6
    // because it counts the whole table, not the range.
    for (int k = 0; k < pages.size(); ++k) {
        const QString page = QString::number(k + 1);
        const QString text = popplerOutput(
            QStringLiteral("pdftotext"),
            { QStringLiteral("-f"), page, QStringLiteral("-l"), page, pdf, QStringLiteral("-") });
        QVERIFY2(text.contains(QStringLiteral("table.csv")), qPrintable(text));
        // The PDF places the words of "n / 6" apart without space glyphs, so the extracted
        // text may lose the spaces.
        const QRegularExpression pageNumber(
            QStringLiteral("(^|\\s)%1\\s*/\\s*6(\\s|$)").arg(pages[k]));
        QVERIFY2(text.contains(pageNumber), qPrintable(text));
        // Each band holds one data row (column); the header row and column repeat.
        const int row = rowBands[k] + 1;
        const int col = columnBands[k] + 1;
        // For row band 1 and column band 1 this is r0c0, r0c2, r2c0 and r2c2. The comparison is
        // for equality, so a cell from a neighbouring band fails the test just as a missing one
        // does.
        const QSet<QString> expected { PrintFixture::text(0, 0), PrintFixture::text(0, col),
                                       PrintFixture::text(row, 0), PrintFixture::text(row, col) };
        QCOMPARE(cellTokens(text), expected);
    }
}

// Two ways to end up without data rows: a table that is all header, and a table of four rows where
// printing is limited to a selection that the test has cleared.
void TestPrintPages::nothingToPrint_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("selectedRowsOnly");
    QTest::newRow("only the header row") << 1 << false;
    QTest::newRow("empty selection") << 4 << true;
}

void TestPrintPages::nothingToPrint()
{
    QFETCH(int, rows);
    QFETCH(bool, selectedRowsOnly);
    PrintFixture fixture(rows, 3);
    fixture.view.clearSelection();
    CountingPrinter printer(&fixture.view);
    PrintFixture::setPage(printer);
    setAllOptions(printer);
    // The labels join the other options, so that whatever could be painted without data rows is
    // switched on.
    printer.showRowLabels = true;
    printer.showColumnLabels = true;
    printer.selectedRowsOnly = selectedRowsOnly;
    int hooked = 0;
    printer.pagePaintedHook = [&](int, int, qint64) { ++hooked; };

    TextRecorder recorder(QSize(800, 1100));
    QImage image = blankPage(printer);
    // The copy shares its pixels until painting starts on image, which then detaches and leaves
    // this one white.
    const QImage blank = image;
    {
        // The block ends both painters before the results are read. The hook and page counters add
        // up over the two runs, so zero holds for the image as well as for the recorder.
        QPainter painter(&image);
        printer.printTable(painter);
        QPainter recording(&recorder);
        printer.printTable(recording);
    }
    QVERIFY(printer.rowBandList().empty());
    QCOMPARE(hooked, 0);
    QCOMPARE(printer.newPages, 0);
    QCOMPARE(recorder.texts, QStringList());
    QVERIFY(image == blank);
}

// Each option is switched on alone, so each must produce the grey background by itself, and
// without any of them there must be no grey at all.
void TestPrintPages::bandBackgrounds_data()
{
    QTest::addColumn<bool>("rowHeaders");
    QTest::addColumn<bool>("columnHeaders");
    QTest::addColumn<bool>("rowLabels");
    QTest::addColumn<bool>("columnLabels");
    QTest::addColumn<bool>("filled");
    QTest::newRow("no label or header options") << false << false << false << false << false;
    QTest::newRow("header rows") << true << false << false << false << true;
    QTest::newRow("header columns") << false << true << false << false << true;
    QTest::newRow("row labels") << false << false << true << false << true;
    QTest::newRow("column labels") << false << false << false << true << true;
}

void TestPrintPages::bandBackgrounds()
{
    QFETCH(bool, rowHeaders);
    QFETCH(bool, columnHeaders);
    QFETCH(bool, rowLabels);
    QFETCH(bool, columnLabels);
    QFETCH(bool, filled);
    // Empty cells: no glyph edge can pass for a band's grey.
    PrintFixture fixture(6, 4, PrintFixture::EmptyCells);
    QVERIFY(fixture.exposed);
    TablePrinter printer(&fixture.view);
    PrintFixture::setPage(printer);
    printer.showRowGridlines = true;
    printer.showColumnGridlines = true;
    printer.showRowHeaders = rowHeaders;
    printer.showColumnHeaders = columnHeaders;
    printer.showRowLabels = rowLabels;
    printer.showColumnLabels = columnLabels;

    QImage image = blankPage(printer);
    {
        QPainter painter(&image);
        printer.printTable(painter);
    }
    // One band means one page of rows. Further pages would be painted over the same image.
    QCOMPARE(printer.rowBandList().size(), size_t(1));
    QCOMPARE(pixelsOf(image, QColor(Qt::lightGray).rgb()) > 0, filled);
    // The black gridlines prove that the table was painted. Without this check, the case that
    // expects no grey would also pass on an empty page.
    QVERIFY(pixelsOf(image, qRgb(0, 0, 0)) > 0);
}

void TestPrintPages::titleAndPageNumber_data()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("pageNumbers");
    QTest::newRow("both") << true << true;
    QTest::newRow("title only") << true << false;
    QTest::newRow("page numbers only") << false << true;
    QTest::newRow("neither") << false << false;
}

// The range picks a single page, so the recorder's texts from the first run all belong to page 4.
void TestPrintPages::titleAndPageNumber()
{
    QFETCH(bool, title);
    QFETCH(bool, pageNumbers);
    const auto fixture = threeByTwoBands();
    TablePrinter printer(&fixture->view);
    PrintFixture::setPage(printer);
    printer.showTitle = title;
    printer.showPageNumbers = pageNumbers;
    printer.showRowHeaders = true;
    printer.showColumnHeaders = true;
    printer.setPrintRange(QPrinter::PageRange);
    QPageRanges ranges;
    ranges.addPage(4);
    printer.setPageRanges(ranges);

    TextRecorder recorder(QSize(800, 1100));
    {
        QPainter painter(&recorder);
        printer.printTable(painter);
    }
    QCOMPARE(printer.titleText(), QStringLiteral("table.csv"));
    QCOMPARE(recorder.texts.contains(QStringLiteral("table.csv")), title);
    QCOMPARE(recorder.texts.contains(QStringLiteral("4 / 6")), pageNumbers);
    // Page 4 is the second row band's second column band.
    QVERIFY(recorder.texts.contains(PrintFixture::text(2, 2)));
    // r1c2 lies in the first row band and would mean that page 2 had been printed.
    QVERIFY(!recorder.texts.contains(PrintFixture::text(1, 2)));

    // The page-number band stays reserved without page numbers.
    const int available = printer.availablePrintHeight();
    // The second run adds its texts to the same recorder, so the checks on texts have to stay
    // above it.
    printer.showPageNumbers = !pageNumbers;
    {
        QPainter painter(&recorder);
        printer.printTable(painter);
    }
    QCOMPARE(printer.availablePrintHeight(), available);
}

// Looks at pixels because clipping cannot be seen in recorded texts. The second column is 10
// pixels wide, too narrow for its text.
void TestPrintPages::overflowingTextClipped()
{
    PrintFixture fixture(3, 2);
    fixture.resizeColumn(0, 40);
    fixture.resizeColumn(1, 10);
    TablePrinter printer(&fixture.view);
    PrintFixture::setPage(printer);
    printer.showRowGridlines = true;
    printer.showColumnGridlines = true;
    QImage image = blankPage(printer);
    {
        QPainter painter(&image);
        printer.printTable(painter);
    }
    QCOMPARE(printer.columnBandList().size(), size_t(1));
    // The closing line of the last, too narrow column; "r0c1" would run on past it.
    const int closingLine = 1 + printer.columnBandList().front().extent;
    // Starts two pixels past the closing line so that the line itself is left out. With an extent
    // of 50 the line is at 51 and this part begins at 53.
    const QImage beyond
        = image.copy(closingLine + 2, 0, image.width() - closingLine - 2, image.height());
    QCOMPARE(pixelsOf(beyond, qRgb(255, 255, 255)), beyond.width() * beyond.height());
    const QImage inside = image.copy(0, 0, closingLine, image.height());
    // Some pixels inside the table must differ from white, or the check on the part beyond it
    // would prove nothing.
    QVERIFY(pixelsOf(inside, qRgb(255, 255, 255)) < inside.width() * inside.height());
}

// The limit is int(1.8 * lineHeight). For a line height of 16 that is 28 pixels, where the text
// must stay on one line, and at 29 pixels it must wrap.
void TestPrintPages::wrapAboveTwoLines_data()
{
    QTest::addColumn<int>("extraPixels");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("1.8 lines stay one line") << 0 << false;
    QTest::newRow("taller rows wrap") << 1 << true;
}

void TestPrintPages::wrapAboveTwoLines()
{
    QFETCH(int, extraPixels);
    QFETCH(bool, wrapped);
    const QString words = QStringLiteral("alpha beta gamma delta");
    PrintFixture fixture(2, 1);
    fixture.model->setData(fixture.model->index(1, 0), words);
    QCOMPARE(fixture.model->data(fixture.model->index(1, 0)).toString(), words);
    // The line height is taken from the model's font at the view's size. It has to agree with the
    // printer's own measure, or the two row heights no longer lie on either side of the limit.
    QFont font = fixture.model->tableFont;
    font.setPixelSize(fixture.view.tableFontSize);
    const int lineHeight = QFontMetrics(font).size(Qt::TextSingleLine, "ABCgjpqy").height();
    TablePrinter printer(&fixture.view);
    QVERIFY2(printer.logicalDpiX() == 96, "the row heights below assume unscaled printing");
    PrintFixture::setPage(printer);
    fixture.resizeRow(1, int(1.8 * lineHeight) + extraPixels);
    // The column must be narrower than the whole text, otherwise a wrapped text would still fit on
    // one line and be recorded unbroken.
    fixture.resizeColumn(0, 60);

    TextRecorder recorder(QSize(800, 1100));
    {
        QPainter painter(&recorder);
        printer.printTable(painter);
    }
    QCOMPARE(recorder.texts.contains(words), !wrapped);
    // Wrapped, the first line is a shorter text of its own.
    const QStringList firstLines
        = recorder.texts.filter(QRegularExpression(QStringLiteral("^alpha")));
    QCOMPARE(firstLines.size(), 1);
    QCOMPARE(firstLines.front().size() < words.size(), wrapped);
}

// A row of 1.5 times the printable height is cut to the page instead of being continued: there is
// one row band, flagged oversized, with the available height as its extent.
void TestPrintPages::oversizedRowCutAndTopAligned()
{
    PrintFixture fixture(2, 2);
    TablePrinter printer(&fixture.view);
    PrintFixture::setPage(printer);
    printer.showRowHeaders = true;
    printer.showColumnHeaders = true;
    fixture.resizeRow(0, 20);
    fixture.resizeRow(1, PrintFixture::viewPixels(printer, 1.5, Qt::Vertical));

    TextRecorder recorder(QSize(800, 1100));
    {
        QPainter painter(&recorder);
        printer.printTable(painter);
    }
    QCOMPARE(printer.rowBandList().size(), size_t(1));
    const PrintBand band = printer.rowBandList().front();
    QVERIFY(band.oversized);
    QCOMPARE(band.extent, printer.availablePrintHeight());
    const int cell = recorder.texts.indexOf(PrintFixture::text(1, 1));
    const int headerCell = recorder.texts.indexOf(PrintFixture::text(1, 0));
    // indexOf returns -1 for a missing text, so this has to hold before the indexes are used on
    // origins.
    QVERIFY(cell >= 0 && headerCell >= 0);
    const double headerRowsBottom
        = recorder.origins[recorder.texts.indexOf(PrintFixture::text(0, 1))].y();
    // The data cell sits at the top of its band; the header column beside it is centred on
    // the row's full height, below the middle of the page.
    QVERIFY(recorder.origins[cell].y() < headerRowsBottom + 60);
    // Half of a row 1.5 pages high is about 0.75 of the page, well past 0.6. Centring on the
    // visible part would put the text near 0.5.
    QVERIFY(recorder.origins[headerCell].y() > printer.availablePrintHeight() * 0.6);
}

void TestPrintPages::lastBandCentredOnItsPage()
{
    // The first row fills most of a page; the other two make a short band of their own.
    PrintFixture fixture(3, 2);
    TablePrinter printer(&fixture.view);
    PrintFixture::setPage(printer);
    printer.showTitle = true;
    printer.showPageNumbers = true;
    // 0.8 and 0.25 together exceed one page height, so the second row starts a new band, and the
    // 40 pixel row joins it there.
    fixture.resizeRow(0, PrintFixture::viewPixels(printer, 0.8, Qt::Vertical));
    fixture.resizeRow(1, PrintFixture::viewPixels(printer, 0.25, Qt::Vertical));
    fixture.resizeRow(2, 40);
    fixture.resizeColumn(0, 50);
    fixture.resizeColumn(1, 50);
    printer.setPrintRange(QPrinter::PageRange);
    QPageRanges ranges;
    ranges.addPage(2);
    printer.setPageRanges(ranges);

    // Prints page 2 with centring on or off and maps each text to its origin. Both runs use the
    // same printer, so the centring flags are the one difference between them.
    const auto origins = [&](bool centred) {
        printer.centerVertically = centred;
        printer.centerHorizontally = centred;
        TextRecorder recorder(QSize(800, 1100));
        {
            QPainter painter(&recorder);
            printer.printTable(painter);
        }
        QHash<QString, QPointF> at;
        for (int i = 0; i < recorder.texts.size(); ++i)
            at.insert(recorder.texts[i], recorder.origins[i]);
        return at;
    };
    const QHash<QString, QPointF> plain = origins(false);
    const QHash<QString, QPointF> centred = origins(true);
    QCOMPARE(printer.rowBandList().size(), size_t(2));
    const PrintBand last = printer.rowBandList().back();
    const PrintBand columns = printer.columnBandList().front();
    // Looking up a missing key in a const QHash gives a default point, which would turn the
    // difference below into a meaningless number.
    QVERIFY(plain.contains(PrintFixture::text(2, 1)));
    const QPointF moved = centred[PrintFixture::text(2, 1)] - plain[PrintFixture::text(2, 1)];
    // Centring moves the band by half the height it leaves free. With 1000 available and an extent
    // of 290, the shift is 355.
    QCOMPARE(int(moved.y()), (printer.availablePrintHeight() - last.extent) / 2);
    QCOMPARE(int(moved.x()), (printer.availablePrintWidth() - columns.extent) / 2);
    // The title and page number belong to the page, not to the band, so centring must not move
    // them.
    QCOMPARE(centred[QStringLiteral("table.csv")], plain[QStringLiteral("table.csv")]);
    QCOMPARE(centred[QStringLiteral("2 / 2")], plain[QStringLiteral("2 / 2")]);
}

// The test class is declared in this source file, so its moc output has to be included here for
// the class to link.
QTEST_MAIN(TestPrintPages)
#include "tst_print_pages.moc"
