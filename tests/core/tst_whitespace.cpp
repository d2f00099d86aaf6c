/*
 * Tests the functions behind white space markers, from their colour and the line break and height
 * helpers up to markers in text layouts, item view cells and a live QPlainTextEdit. The drawing
 * tests mostly share one path: paint onto a canvas, let inkRuns reduce the image to runs of inked
 * columns, get the expected places from markerSpan, and let compareRuns match the two, where an
 * empty text means success. Expected positions are measured with the test font, so they follow the
 * system font of the platform. The editor tests also need a shown widget and processed events
 * before they paint.
 */
#include "core/utilities_whitespace.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <cmath>

// The markers are drawn alone onto a transparent image; where their ink lands is compared
// with positions measured here with the same font metrics, one pixel and a half either way
// for antialiasing and glyph placement.

namespace {

constexpr qreal kTolerance = 1.5;
// Alpha out of 255. Columns that a marker's soft edge barely touches stay below it, so they
// neither widen a run nor join two markers into one.
constexpr int kMinAlpha = 24;

// The space marker is a disc sized from the font metrics, while the other two are characters of
// the font, U+2192 for a tab and U+21B5 for a line end. That is why markerSpan works them out in
// different ways.
enum class Marker { Space, Tab, LineEnd };

// An expected place in fractional pixels, with right just past the ink.
struct Span
{
    qreal left;
    qreal right;
};

// Whole inked columns as found in an image. Because last is inclusive, a comparison with a Span
// must add one: a single inked column 10 has first and last 10 and stands for the span from 10 to
// 11.
struct Run
{
    int first;
    int last; // inclusive
};

// The size is set in pixels, so it does not change with the screen's resolution. Each call with
// the same size builds an equal font, which lets paintCell draw with one while the test measures
// with another.
QFont testFont(int pixelSize = 24)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    return font;
}

QImage canvas(QSize size)
{
    // A new QImage holds undefined pixels, so it must be filled before any of them is taken for
    // ink.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool inked(const QImage &image, int x, int y)
{
    // QImage::pixel needs a position inside the image; callers clip their areas first or loop
    // within the image's size.
    return qAlpha(image.pixel(x, y)) >= kMinAlpha;
}

// Runs of columns holding ink within the rows [top, bottom).
QList<Run> inkRuns(const QImage &image, int top, int bottom)
{
    QList<Run> runs;
    // Bands worked out from a cell or a cursor may reach past the image, so they are cut to it
    // here. An empty band simply gives no runs.
    top = std::max(top, 0);
    bottom = std::min(bottom, image.height());
    bool open = false;
    // The flag open tells whether the previous column had ink. Ink in columns 3, 4 and 7 gives the
    // runs 3 to 4 and 7 to 7: column 4 extends the run, and the blank column 5 closes it.
    for (int x = 0; x < image.width(); ++x) {
        bool any = false;
        for (int y = top; y < bottom && !any; ++y)
            any = inked(image, x, y);
        if (any && !open)
            runs.append({ x, x });
        else if (any)
            runs.last().last = x;
        open = any;
    }
    return runs;
}

QList<Run> inkRuns(const QImage &image)
{
    return inkRuns(image, 0, image.height());
}

bool isBlank(const QImage &image)
{
    return inkRuns(image).isEmpty();
}

// Alpha-weighted centre of the ink in a region.
QPointF inkCentre(const QImage &image, const QRect &region)
{
    qreal sx = 0, sy = 0, sw = 0;
    const QRect area = region.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            // Half a pixel is added because a pixel's middle lies there: one inked pixel in column
            // 10 has its centre at 10.5.
            sx += (x + 0.5) * a;
            sy += (y + 0.5) * a;
            sw += a;
        }
    }
    // Without ink the weights add up to zero, so a point outside the image is returned instead of
    // dividing by it.
    return sw > 0 ? QPointF(sx / sw, sy / sw) : QPointF(-1, -1);
}

// Ink columns of a marker character drawn at x 0, relative to its drawing origin.
Span glyphInk(QChar c, const QFont &font)
{
    // The origin at 100, 200 leaves room for ink on either side of it, even left of the origin.
    // Ink in columns 102 to 119 is returned as 2 to 20, ready to be added to any other origin.
    QImage image = canvas(QSize(400, 400));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(100, 200), QString(c));
    painter.end();
    const QList<Run> runs = inkRuns(image);
    // A glyph without ink gives an empty span at the origin; first and last must not be called on
    // an empty list.
    if (runs.isEmpty())
        return { 0, 0 };
    return { qreal(runs.first().first - 100), qreal(runs.last().last + 1 - 100) };
}

// Ink runs of a character drawn by the test itself at an origin, to hold a marker's ink to
// the pixel where the origin is whole.
QList<Run> referenceRuns(QChar c, const QPointF &origin, const QFont &font, QSize size)
{
    QImage image = canvas(size);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::red);
    painter.drawText(origin, QString(c));
    painter.end();
    return inkRuns(image);
}

bool sameRuns(const QList<Run> &a, const QList<Run> &b)
{
    // This form of std::equal takes both ends of both lists, so a missing or extra run counts as a
    // difference too.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Run &x, const Run &y) {
        return x.first == y.first && x.last == y.last;
    });
}

// Where a marker's ink is expected for a character whose box runs from x to next.
Span markerSpan(Marker kind, qreal x, qreal next, const QFont &font)
{
    const QFontMetricsF fm(font);
    // The box is taken as at least one space wide. Callers may therefore pass the same value for x
    // and next, as the radius and narrow tab tests do, and still get a usable width.
    const qreal d = std::max(fm.horizontalAdvance(QLatin1Char(' ')), next - x);
    switch (kind) {
    case Marker::Space: {
        const qreal centre = x + d * 0.5;
        // The radius is 14 percent of the smaller of x-height and box width, but at least one
        // pixel. An x-height of 12 with a box of 7 gives 0.98 and so 1; 52 with 28 gives 3.92.
        const qreal radius = std::max(std::min(fm.xHeight(), d) * 0.14, 1.0);
        return { centre - radius, centre + radius };
    }
    case Marker::Tab: {
        const qreal a = fm.horizontalAdvance(QChar(0x2192));
        // The arrow is centred in its box, but its origin stays at least one pixel inside. With x
        // 20, a box of 120 and an arrow of 24, the origin is 68. In a box of 7 the centring term
        // is -8.5, so the origin is 21.
        const qreal origin = x + std::max((d - a) * 0.5, 1.0);
        const Span ink = glyphInk(QChar(0x2192), font);
        return { origin + ink.left, origin + ink.right };
    }
    case Marker::LineEnd: {
        // The line end does not depend on the box at all: it is drawn one pixel right of x, and
        // next is ignored.
        const Span ink = glyphInk(QChar(0x21B5), font);
        return { x + 1 + ink.left, x + 1 + ink.right };
    }
    }
    return {};
}

QString spanText(const Span &s)
{
    return QStringLiteral("[%1, %2)").arg(s.left, 0, 'f', 1).arg(s.right, 0, 'f', 1);
}

// Empty when the ink in rows [top, bottom) is exactly the expected markers, left to right.
QString compareRuns(const QImage &image, int top, int bottom, QList<Span> expected)
{
    // Runs come from the image left to right and are paired by index, but callers list markers in
    // text order. In right-to-left text a later character stands further left, so the spans must
    // be sorted first.
    std::sort(expected.begin(), expected.end(),
              [](const Span &a, const Span &b) { return a.left < b.left; });
    const QList<Run> runs = inkRuns(image, top, bottom);
    QString found;
    for (const Run &r : runs)
        found += QStringLiteral(" [%1, %2)").arg(r.first).arg(r.last + 1);
    QString wanted;
    for (const Span &s : expected)
        wanted += QLatin1Char(' ') + spanText(s);
    const QString where = QStringLiteral("rows %1..%2: expected%3, found%4")
                              .arg(top)
                              .arg(bottom)
                              .arg(wanted, found);
    // Two markers that touch form one run and fail here, as does a marker too faint to count as
    // ink.
    if (runs.size() != expected.size())
        return where;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // Both edges must fit. A run of columns 10 to 12 covers 10 to 13, so against a span from
        // 9.2 to 13.9 it is off by 0.8 and 0.9 and passes.
        if (std::abs(runs[i].first - expected[i].left) > kTolerance
            || std::abs(runs[i].last + 1 - expected[i].right) > kTolerance)
            return where;
    }
    return {};
}

QStyleOptionViewItem cellOption(const QFont &font, Qt::Alignment alignment, bool wrap)
{
    QStyleOptionViewItem option;
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    option.displayAlignment = alignment;
    // The direction is fixed so that left and right alignment mean the same whatever the
    // application's layout direction is.
    option.direction = Qt::LeftToRight;
    if (wrap)
        option.features |= QStyleOptionViewItem::WrapText;
    return option;
}

// The item view insets cell text by the focus frame margin and one pixel.
int cellInset()
{
    return QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, nullptr) + 1;
}

QImage paintCell(const QString &text, const QRect &rect, Qt::Alignment alignment, bool wrap,
                 const QColor &color = Qt::red, const QFont &font = testFont())
{
    // The image reaches 39 columns and rows past the cell, so a marker drawn outside it leaves ink
    // that the tests can find instead of being cut off by the image.
    QImage image = canvas(QSize(rect.right() + 40, rect.bottom() + 40));
    QPainter painter(&image);
    Utilities::paintCellWhitespaceMarkers(&painter, cellOption(font, alignment, wrap), rect, text,
                                          color);
    return image;
}

// One marker expected in a cell or an editor. The prefix is measured to find where the marked
// character starts, so it must hold all that precedes it on that line, spaces included. In the
// editor tests line is a block number.
struct LineMarker
{
    int line;
    Marker kind;
    QString prefix; // the line's text before the marked character
};

} // namespace

// The macro must stand outside the unnamed namespace and after the complete struct; without it the
// list could not be declared as a data column here.
Q_DECLARE_METATYPE(QList<LineMarker>)

class TestWhitespace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markerColor_data();
    void markerColor();
    void normalizeLineBreaks_data();
    void normalizeLineBreaks();
    void textBlockHeight();

    void drawSpaceMarkerRadius_data();
    void drawSpaceMarkerRadius();
    void drawSpaceMarkerRestoresPainter();
    void drawTabMarkerPlacement_data();
    void drawTabMarkerPlacement();
    void drawLineEndMarkerOffset();
    void layoutWithoutLines();
    void layoutVisibleRange_data();
    void layoutVisibleRange();

    void cellDrawsNothing_data();
    void cellDrawsNothing();
    void singleSpaceDot_data();
    void singleSpaceDot();
    void unwrappedCell_data();
    void unwrappedCell();
    void wrappedCell_data();
    void wrappedCell();
    void markersStayInsideTheCell_data();
    void markersStayInsideTheCell();
    void markersUseTheColour();

    void editorBlocks_data();
    void editorBlocks();
    void editorWrappedBlock();
    void editorScrolledSideways();
    void editorScrolledDown();
};

void TestWhitespace::markerColor_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("expected");
    // A missing text colour counts as the grey 128. Without a background the channels stay as they
    // are, with alpha 160; with one they are averaged and alpha is 190.
    QTest::newRow("invalid text, no background")
        << QColor() << QColor() << QColor(128, 128, 128, 160);
    QTest::newRow("white on black")
        << QColor(Qt::white) << QColor(Qt::black) << QColor(127, 127, 127, 190);
    QTest::newRow("text alone keeps its channels")
        << QColor(200, 10, 30) << QColor() << QColor(200, 10, 30, 160);
    // Whole-number halves: 31, 61 and 93 become 15, 30 and 46.
    QTest::newRow("odd sums round down")
        << QColor(10, 21, 31) << QColor(21, 40, 62) << QColor(15, 30, 46, 190);
    // The grey stands in before the mixing: 128 and 255 add up to 383, and half of that is 191.
    QTest::newRow("invalid text on white")
        << QColor() << QColor(Qt::white) << QColor(191, 191, 191, 190);
}

void TestWhitespace::markerColor()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(QColor, expected);
    const QColor result = Utilities::whitespaceMarkerColor(text, background);
    // Comparing the rgba values looks only at the 8-bit channels and leaves out how each QColor
    // stores them.
    QCOMPARE(result.rgba(), expected.rgba());
}

void TestWhitespace::normalizeLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("LF stays") << QStringLiteral("a\nb") << QStringLiteral("a\nb");
    QTest::newRow("CR LF is one break") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
    // The first CR stands alone and the second pairs with the LF, so three characters make two
    // breaks. In the next row the LF comes first, so nothing pairs.
    QTest::newRow("CR before CR LF") << QStringLiteral("a\r\r\nb") << QStringLiteral("a\n\nb");
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QStringLiteral("a\n\nb");
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("a\u2028b\u2029c") << QStringLiteral("a\nb\nc");
    QTest::newRow("tabs and spaces untouched") << QStringLiteral(" \t ") << QStringLiteral(" \t ");
}

void TestWhitespace::normalizeLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::normalizeLineBreaks(text), expected);
}

void TestWhitespace::textBlockHeight()
{
    const QFont font = testFont();
    const QFontMetricsF fm(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Empty text still takes the height of one line, so an empty cell does not collapse.
    QCOMPARE(Utilities::textBlockHeight(QString(), font, option, 200, fm), fm.lineSpacing());
    const qreal one = Utilities::textBlockHeight(QStringLiteral("a"), font, option, 200, fm);
    QVERIFY(one >= fm.lineSpacing());
    QVERIFY(one < 2 * fm.lineSpacing());

    // Three words that each fill a line of this width.
    const qreal narrow = fm.horizontalAdvance(QStringLiteral("aaaa ")) + 1;
    // The width leaves room for one word with its blank and one pixel to spare, but not for two
    // words.
    const qreal three
        = Utilities::textBlockHeight(QStringLiteral("aaaa bbbb cccc"), font, option, narrow, fm);
    // The lower bound shows that the text took three lines, the upper one that it did not take a
    // fourth.
    QVERIFY2(three >= 3 * fm.height() && three < 4 * fm.height(),
             qPrintable(QString::number(three)));

    // A word longer than the width is broken anywhere rather than overflowing.
    const qreal broken
        = Utilities::textBlockHeight(QStringLiteral("aaaaaaaaaaaa"), font, option,
                                     fm.horizontalAdvance(QStringLiteral("aaaa")) + 1, fm);
    // Twelve letters at about four to a line need at least three lines. Without breaks inside the
    // word it would stay one line high.
    QVERIFY2(broken >= 3 * fm.height(), qPrintable(QString::number(broken)));

    // A width of nothing still ends.
    QVERIFY(Utilities::textBlockHeight(QStringLiteral("ab"), font, option, 0, fm) >= one);
}

void TestWhitespace::drawSpaceMarkerRadius_data()
{
    QTest::addColumn<int>("pixelSize");
    // The x-height is below the font size of 5, so 14 percent of it is at most 0.7 and the lower
    // limit of one pixel takes over.
    QTest::newRow("tiny font keeps a radius of one") << 5;
    QTest::newRow("ordinary font") << 24;
    QTest::newRow("large font") << 100;
}

void TestWhitespace::drawSpaceMarkerRadius()
{
    QFETCH(int, pixelSize);
    const QFont font = testFont(pixelSize);
    const QFontMetricsF fm(font);
    QImage image = canvas(QSize(300, 300));
    QPainter painter(&image);
    painter.setPen(Qt::red);
    const qreal baseline = 200;
    // Left and right are equal, so the dot is centred in a box one space wide. The painter has not
    // been given the font: the size can come only from the metrics passed in.
    Utilities::drawSpaceMarker(&painter, 50, 50, baseline, fm);
    painter.end();

    const Span span = markerSpan(Marker::Space, 50, 50, font);
    const QString error = compareRuns(image, 0, image.height(), { span });
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The run check sees columns only, so the height is checked apart: the dot's middle belongs
    // half an x-height above the baseline.
    const QPointF centre = inkCentre(image, image.rect());
    QVERIFY2(std::abs(centre.y() - (baseline - fm.xHeight() * 0.5)) <= 1.0,
             qPrintable(QString::number(centre.y())));

    // Antialiased coverage adds up to the disc's area.
    const qreal d = fm.horizontalAdvance(QLatin1Char(' '));
    const qreal radius = std::max(std::min(fm.xHeight(), d) * 0.14, 1.0);
    qreal area = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            area += qAlpha(image.pixel(x, y)) / 255.0;
    }
    const qreal expectedArea = M_PI * radius * radius;
    // A radius of 1 has an area of 3.14, and 15 percent either way allows 2.67 to 3.61. A square
    // of the same width would have 4 and fail, although its columns are the same.
    QVERIFY2(std::abs(area - expectedArea) <= 0.15 * expectedArea,
             qPrintable(QStringLiteral("area %1, expected %2").arg(area).arg(expectedArea)));
}

void TestWhitespace::drawSpaceMarkerRestoresPainter()
{
    const QFont font = testFont();
    QImage image = canvas(QSize(100, 100));
    QPainter painter(&image);
    // Pen and brush are far from a painter's defaults, so a function that resets them instead of
    // restoring them is caught as well.
    const QPen pen(QColor(10, 20, 30), 3, Qt::DashLine);
    const QBrush brush(QColor(1, 2, 3), Qt::Dense4Pattern);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Utilities::drawSpaceMarker(&painter, 10, 20, 50, QFontMetricsF(font));
    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush(), brush);
    QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
}

void TestWhitespace::drawTabMarkerPlacement_data()
{
    QTest::addColumn<qreal>("left");
    QTest::addColumn<qreal>("right");
    QTest::addColumn<qreal>("origin"); // where the arrow must be drawn when that is whole
    // A centred arrow starts where its own width puts it, usually between two pixels, so -1 asks
    // for the tolerant check alone.
    QTest::newRow("wide tab centres the arrow") << 20.0 << 140.0 << -1.0;
    // Left and right are both 20, and the box of one space is narrower than the arrow, so the
    // lower limit of one pixel gives the whole origin 21.
    QTest::newRow("tab narrower than the arrow starts one pixel in") << 20.0 << 20.0 << 21.0;
    QTest::newRow("fractional edges") << 20.4 << 97.7 << -1.0;
}

void TestWhitespace::drawTabMarkerPlacement()
{
    QFETCH(qreal, left);
    QFETCH(qreal, right);
    QFETCH(qreal, origin);
    const QFont font = testFont();
    QImage image = canvas(QSize(200, 100));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::red);
    Utilities::drawTabMarker(&painter, left, right, 60, QFontMetricsF(font));
    painter.end();
    const QString error
        = compareRuns(image, 0, image.height(), { markerSpan(Marker::Tab, left, right, font) });
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A whole origin lets the test draw the same arrow itself and ask for equal runs, which is
    // stricter than the tolerance above.
    if (origin >= 0) {
        QVERIFY(sameRuns(inkRuns(image),
                         referenceRuns(QChar(0x2192), QPointF(origin, 60), font, image.size())));
    }
}

void TestWhitespace::drawLineEndMarkerOffset()
{
    const QFont font = testFont();
    QImage image = canvas(QSize(200, 100));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::red);
    // This call gets neither metrics nor a right edge, so the glyph takes its size from the font
    // set on the painter before.
    Utilities::drawLineEndMarker(&painter, 30, 60);
    painter.end();
    // One pixel right of the given x.
    QVERIFY(sameRuns(inkRuns(image),
                     referenceRuns(QChar(0x21B5), QPointF(31, 60), font, image.size())));
    // The glyph drawn one pixel further left must differ. This shows that the check above is fine
    // enough to notice such a shift.
    QVERIFY(!sameRuns(inkRuns(image),
                      referenceRuns(QChar(0x21B5), QPointF(30, 60), font, image.size())));
}

void TestWhitespace::layoutWithoutLines()
{
    const QFont font = testFont();
    const QFontMetricsF fm(font);
    QImage image = canvas(QSize(200, 100));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::red);

    // Neither a missing layout nor a missing painter may draw or crash, even though the last
    // argument asks for a line end.
    Utilities::paintLayoutWhitespaceMarkers(&painter, nullptr, QStringLiteral("a b"),
                                            QPointF(30, 10), image.rect(), fm, true);
    Utilities::paintLayoutWhitespaceMarkers(nullptr, nullptr, QStringLiteral("a b"),
                                            QPointF(30, 10), image.rect(), fm, true);
    QVERIFY(isBlank(image));

    // A layout that was never laid out has no lines: only the line end, at the origin.
    QTextLayout layout(QStringLiteral("a b"), font);
    Utilities::paintLayoutWhitespaceMarkers(&painter, &layout, layout.text(), QPointF(30, 10),
                                            image.rect(), fm, true);
    painter.end();
    const QString error
        = compareRuns(image, 0, image.height(), { markerSpan(Marker::LineEnd, 30, 30, font) });
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // On the baseline one ascent below the origin, in both directions to the pixel.
    QImage reference = canvas(image.size());
    QPainter referencePainter(&reference);
    referencePainter.setFont(font);
    referencePainter.setPen(Qt::red);
    referencePainter.drawText(QPointF(31, 10 + fm.ascent()), QString(QChar(0x21B5)));
    referencePainter.end();
    // Comparing whole images also covers rows and colour, which the column runs leave out. Both
    // canvases have the same size and format, as the comparison needs.
    QVERIFY(image == reference);
}

void TestWhitespace::layoutVisibleRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction");
    // The text is repeated until its line is much wider than the window, so there are spaces
    // inside it and far off on both sides.
    const QString latin = QStringLiteral("ab cd ef gh ij kl mn op qr st uv wx yz ").repeated(6);
    const QString hebrew = QStringLiteral("\u05d0\u05d1 \u05d2\u05d3 \u05d4\u05d5 ").repeated(20);
    QTest::newRow("left to right") << latin << int(Qt::LayoutDirectionAuto);
    QTest::newRow("right to left") << hebrew << int(Qt::LayoutDirectionAuto);
    QTest::newRow("right to left words in a left to right line")
        << QStringLiteral("ab \u05d0\u05d1 \u05d2\u05d3 cd ").repeated(12)
        << int(Qt::LayoutDirectionAuto);
    // The same letters as in the first row, but with the paragraph direction forced instead of
    // taken from the text.
    QTest::newRow("latin text in a right to left paragraph") << latin << int(Qt::RightToLeft);
}

void TestWhitespace::layoutVisibleRange()
{
    // One long line seen through a window in its middle: every space within one maximum
    // character width of the window is marked where the layout places it, no other.
    QFETCH(QString, text);
    QFETCH(int, direction);
    const QFont font = testFont();
    const QFontMetricsF fm(font);
    QTextLayout layout(text, font);
    QTextOption option;
    // Without wrapping, the single createLine call below takes the whole text, and cursorToX can
    // be asked about each position in it.
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LayoutDirection(direction));
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(3000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    // A point in the layout is drawn 700 pixels further left, so the window from 200 to 400 shows
    // the layout's stretch from 900 to 1100. The image is wider than the window, so marks drawn
    // too far outside it show up.
    const QPointF origin(-700, 20);
    const QRectF clip(200, 0, 200, 80);
    QImage image = canvas(QSize(600, 80));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::red);
    Utilities::paintLayoutWhitespaceMarkers(&painter, &layout, text, origin, clip, fm, false);
    painter.end();

    QList<Span> expected;
    for (int j = 0; j < text.size(); ++j) {
        if (text.at(j) != QLatin1Char(' '))
            continue;
        const qreal x = origin.x() + line.cursorToX(j);
        // The margin of one maximum character width means that some expected dots lie outside the
        // clip rectangle: the clip selects which spaces are marked and does not cut the ink.
        if (x < clip.left() - fm.maxWidth() || x > clip.right() + fm.maxWidth())
            continue;
        expected.append(markerSpan(Marker::Space, x, origin.x() + line.cursorToX(j + 1), font));
    }
    // With no spaces expected, a function that draws nothing would pass, so the window must really
    // hold several.
    QVERIFY(expected.size() >= 5);
    const QString error = compareRuns(image, 0, image.height(), expected);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestWhitespace::cellDrawsNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("wrap");
    const QRect rect(10, 10, 300, 40);
    // Each case runs for both ways of painting a cell, and the mode in the row's name keeps the
    // names apart.
    for (const bool wrap : { false, true }) {
        const char *mode = wrap ? "wrapped" : "unwrapped";
        QTest::addRow("%s: no white space", mode)
            << QStringLiteral("abc") << rect << QColor(Qt::red) << wrap;
        QTest::addRow("%s: empty text", mode) << QString() << rect << QColor(Qt::red) << wrap;
        QTest::addRow("%s: invalid colour", mode)
            << QStringLiteral("a b") << rect << QColor() << wrap;
        QTest::addRow("%s: empty rectangle", mode)
            << QStringLiteral("a b") << QRect(10, 10, 0, 40) << QColor(Qt::red) << wrap;
        // Both insets together use up the whole width, so no room is left for text although the
        // rectangle itself is not empty.
        QTest::addRow("%s: rectangle no wider than the inset", mode)
            << QStringLiteral("a b") << QRect(10, 10, 2 * cellInset(), 40) << QColor(Qt::red)
            << wrap;
    }
}

void TestWhitespace::cellDrawsNothing()
{
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    QFETCH(QColor, color);
    QFETCH(bool, wrap);
    const QImage image = paintCell(text, rect, Qt::AlignLeft | Qt::AlignVCenter, wrap, color);
    QVERIFY(isBlank(image));
    // A missing painter is not an error either.
    Utilities::paintCellWhitespaceMarkers(nullptr, cellOption(testFont(), Qt::AlignLeft, wrap),
                                          QRect(10, 10, 300, 40), QStringLiteral("a b"), Qt::red);
}

void TestWhitespace::singleSpaceDot_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("top left") << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("centred vertically") << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("bottom right") << int(Qt::AlignRight | Qt::AlignBottom);
}

void TestWhitespace::singleSpaceDot()
{
    QFETCH(int, alignment);
    const Qt::Alignment align(alignment);
    const QFont font = testFont();
    const QFontMetricsF fm(font);
    const QRect rect(10, 10, 300, 60);
    const QImage image = paintCell(QStringLiteral(" "), rect, align, false);

    const qreal left = rect.left() + cellInset();
    // The inset is taken from both sides, but only across; the vertical placement below uses the
    // full height of the cell.
    const qreal width = rect.width() - 2 * cellInset();
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    // The lone space is the whole text, so when right aligned its box ends at the inner right edge
    // and starts one space width before it.
    const qreal x = (align & Qt::AlignRight) ? left + width - space : left;
    // With AlignTop neither branch below applies. For a cell 60 high and a font 28 high, centring
    // adds 16 and bottom alignment 32 to the cell's top.
    qreal top = rect.top();
    if (align & Qt::AlignVCenter)
        top += (rect.height() - fm.height()) * 0.5;
    else if (align & Qt::AlignBottom)
        top += rect.height() - fm.height();
    const qreal baseline = top + fm.ascent();

    const QString error
        = compareRuns(image, 0, image.height(), { markerSpan(Marker::Space, x, x + space, font) });
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QPointF centre = inkCentre(image, image.rect());
    QVERIFY2(std::abs(centre.y() - (baseline - fm.xHeight() * 0.5)) <= 1.0,
             qPrintable(QStringLiteral("dot at y %1, baseline %2").arg(centre.y()).arg(baseline)));
}

void TestWhitespace::unwrappedCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("measured"); // the text as measured: line breaks as spaces
    QTest::addColumn<int>("alignment");
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
    QTest::newRow("space between letters") << "a b"
                                           << "a b" << left;
    QTest::newRow("two spaces give two dots") << "a  b"
                                              << "a  b" << left;
    QTest::newRow("tab") << "ab\tc"
                         << "ab\tc" << left;
    // The line break takes up the width of a space in an unwrapped cell, so "cd e" is placed as if
    // the text were "ab cd e".
    QTest::newRow("LF marked where it stands, later text measured after a space")
        << "ab\ncd e"
        << "ab cd e" << left;
    // The raw text is one character longer than the measured one; only after its breaks are
    // normalised do the two match index by index.
    QTest::newRow("CR LF is one line end") << "ab\r\ncd e"
                                           << "ab cd e" << left;
    QTest::newRow("separators are line ends") << "a\u2028b\u2029c"
                                              << "a b c" << left;
    QTest::newRow("right aligned from the right edge back") << "a b c"
                                                            << "a b c" << right;
    // The spaces at the end count towards the text's width, so they fill the right edge and push
    // "ab" to the left.
    QTest::newRow("right aligned with trailing spaces") << "ab  "
                                                        << "ab  " << right;
    QTest::newRow("right aligned LF") << "xy\nz w"
                                      << "xy z w" << right;
    QTest::newRow("centred") << "ab cd"
                             << "ab cd" << centre;
    // Four hundred characters do not fit a cell of 300 pixels. Left aligned, the text runs out at
    // the right; right aligned, it starts far left of the cell, so x0 in the test is left of the
    // inset.
    const QString longText = QStringLiteral("abc\tdefgh ").repeated(40);
    QTest::newRow("longer than the cell, left aligned") << longText << longText << left;
    QTest::newRow("longer than the cell, right aligned") << longText << longText << right;
}

void TestWhitespace::unwrappedCell()
{
    QFETCH(QString, text);
    QFETCH(QString, measured);
    QFETCH(int, alignment);
    const QFont font = testFont();
    const QFontMetricsF fm(font);
    const QRect rect(10, 10, 300, 40);
    const QImage image = paintCell(text, rect, Qt::Alignment(alignment), false);

    const qreal left = rect.left() + cellInset();
    const qreal width = rect.width() - 2 * cellInset();
    const qreal total = fm.horizontalAdvance(measured);
    qreal x0 = left;
    if (alignment & Qt::AlignHCenter)
        x0 += (width - total) * 0.5;
    else if (alignment & Qt::AlignRight)
        x0 += width - total;

    // A line end in the original text is where the measured text has a space that the
    // original has not.
    const QString normalized = Utilities::normalizeLineBreaks(text);
    // The loop reads both texts at the same index, so their lengths must agree before it starts.
    QCOMPARE(normalized.size(), measured.size());
    QList<Span> expected;
    for (qsizetype i = 0; i < measured.size(); ++i) {
        const QChar c = normalized.at(i);
        // The whole text before the character is measured at once, because single advances need
        // not add up to the same width where letters are kerned.
        const qreal x = x0 + fm.horizontalAdvance(measured.left(i));
        const qreal next = x0 + fm.horizontalAdvance(measured.left(i + 1));
        if (c == QLatin1Char(' '))
            expected.append(markerSpan(Marker::Space, x, next, font));
        else if (c == QLatin1Char('\t'))
            expected.append(markerSpan(Marker::Tab, x, next, font));
        else if (c == QLatin1Char('\n'))
            expected.append(markerSpan(Marker::LineEnd, x, next, font));
    }
    // Markers are cut off at the inset text's edges.
    QList<Span> visible;
    // The span is copied so that it can be cut without changing the list. One that lies wholly
    // outside ends up with right before left and is dropped, as is a remainder less than a pixel
    // wide.
    for (Span span : std::as_const(expected)) {
        span.left = std::max(span.left, left);
        span.right = std::min(span.right, left + width);
        if (span.right - span.left >= 1)
            visible.append(span);
    }
    const QString error = compareRuns(image, 0, image.height(), visible);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestWhitespace::wrappedCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("wrapAt");    // a text that just fits the cell's width, or empty
    QTest::addColumn<QStringList>("lines"); // shown lines without trailing white space
    QTest::addColumn<QList<LineMarker>>("markers");
    const int topLeft = Qt::AlignLeft | Qt::AlignTop;
    using M = Marker;

    QTest::newRow("CR LF: one line end after a, none after b")
        << "a\r\nb" << topLeft << QString() << QStringList { "a", "b" }
        << QList<LineMarker> { { 0, M::LineEnd, "a" } };
    // The empty line has no character to follow, so its prefix is empty and its marker starts
    // where the line itself starts.
    QTest::newRow("empty line gets its line end at the left edge")
        << "a\n\nb" << topLeft << QString() << QStringList { "a", "", "b" }
        << QList<LineMarker> { { 0, M::LineEnd, "a" }, { 1, M::LineEnd, "" } };
    QTest::newRow("spaces on each line")
        << "a b\ncd e" << topLeft << QString() << QStringList { "a b", "cd e" }
        << QList<LineMarker> { { 0, M::Space, "a" },
                               { 0, M::LineEnd, "a b" },
                               { 1, M::Space, "cd" } };
    // The shown line is "b" without its blank, yet the blank is marked: its prefix "b" puts the
    // dot just after the letter.
    QTest::newRow("last line ends in a space")
        << "a\rb " << topLeft << QString() << QStringList { "a", "b" }
        << QList<LineMarker> { { 0, M::LineEnd, "a" }, { 1, M::Space, "b" } };
    QTest::newRow("separators") << "a\u2029b\u2028c" << topLeft << QString()
                                << QStringList { "a", "b", "c" }
                                << QList<LineMarker> { { 0, M::LineEnd, "a" },
                                                       { 1, M::LineEnd, "b" } };
    QTest::newRow("right aligned") << "a b\ncd e" << int(Qt::AlignRight | Qt::AlignTop) << QString()
                                   << QStringList { "a b", "cd e" }
                                   << QList<LineMarker> { { 0, M::Space, "a" },
                                                          { 0, M::LineEnd, "a b" },
                                                          { 1, M::Space, "cd" } };
    QTest::newRow("vertically centred CR LF")
        << "a b\r\nc" << int(Qt::AlignLeft | Qt::AlignVCenter) << QString()
        << QStringList { "a b", "c" }
        << QList<LineMarker> { { 0, M::Space, "a" }, { 0, M::LineEnd, "a b" } };
    QTest::newRow("bottom aligned")
        << "a\nb c" << int(Qt::AlignLeft | Qt::AlignBottom) << QString()
        << QStringList { "a", "b c" }
        << QList<LineMarker> { { 0, M::LineEnd, "a" }, { 1, M::Space, "b" } };
    // The cell fits "aa b" but not "aa bb", so the line breaks after the space. That space keeps
    // its dot at the end of the first line, and no line end is drawn because the text has no break
    // there.
    QTest::newRow("word wrapped: the space stays on the first line")
        << "aa bb" << topLeft << "aa b" << QStringList { "aa", "bb" }
        << QList<LineMarker> { { 0, M::Space, "aa" } };
    QTest::newRow("line end after a wrapped line")
        << "aa bb\nc" << topLeft << "aa b" << QStringList { "aa", "bb", "c" }
        << QList<LineMarker> { { 0, M::Space, "aa" }, { 1, M::LineEnd, "bb" } };
}

void TestWhitespace::wrappedCell()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QString, wrapAt);
    QFETCH(QStringList, lines);
    QFETCH(QList<LineMarker>, markers);
    const QFont font = testFont();
    const QFontMetricsF fm(font);
    const int inset = cellInset();
    // Rounding up and adding a pixel makes sure the given text fits. Rows without one get 300
    // pixels, enough for their short lines to stay unwrapped.
    const int width = wrapAt.isEmpty() ? 300 : int(std::ceil(fm.horizontalAdvance(wrapAt))) + 1;
    const QRect rect(10, 10, width + 2 * inset, 160);
    const QImage image = paintCell(text, rect, Qt::Alignment(alignment), true);

    // Each shown line is one line high; a line break starts a line at least one line
    // spacing below the last.
    const qreal lineHeight = std::max(std::ceil(fm.height()), fm.lineSpacing());
    const qreal total = lines.size() * lineHeight;
    qreal top = rect.top();
    if (alignment & Qt::AlignVCenter)
        top += (rect.height() - total) * 0.5;
    else if (alignment & Qt::AlignBottom)
        top += rect.height() - total;
    const qreal left = rect.left() + inset;

    for (int line = 0; line < lines.size(); ++line) {
        const QString &shown = lines.at(line);
        // Right alignment goes by the line without its white space at the end, unlike an unwrapped
        // cell, where such spaces take part in the width.
        const qreal offset
            = (alignment & Qt::AlignRight) ? width - fm.horizontalAdvance(shown) : 0.0;
        QList<Span> expected;
        // Stays at -1 when the line has no space marker, which turns off the height check below.
        qreal dotRow = -1;
        for (const LineMarker &m : markers) {
            if (m.line != line)
                continue;
            // An empty line is given no offset, so its line end is expected at the left edge.
            const qreal x = left + (shown.isEmpty() ? 0 : offset) + fm.horizontalAdvance(m.prefix);
            const qreal next = x + fm.horizontalAdvance(QLatin1Char(' '));
            // A marker past the text's end is cut off at the cell's edge.
            Span span = markerSpan(m.kind, x, next, font);
            // The limit is the cell's own edge and not the inset one. QRect::right is the last
            // column inside, so one is added to get the edge behind it.
            span.right = std::min<qreal>(span.right, rect.right() + 1);
            if (span.right > span.left)
                expected.append(span);
            if (m.kind == Marker::Space)
                dotRow = top + line * lineHeight + fm.ascent() - fm.xHeight() * 0.5;
        }
        // The bottom of one band is the top of the next, so no row between the first and the last
        // line goes unchecked.
        const int bandTop = int(top + line * lineHeight);
        const int bandBottom = int(top + (line + 1) * lineHeight);
        const QString error = compareRuns(image, bandTop, bandBottom, expected);
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("line %1: ").arg(line) + error));
        // The centre takes in all ink in the band, so it gives the dot's height only when the dot
        // is the sole marker there.
        if (dotRow >= 0 && expected.size() == 1) {
            const QPointF centre
                = inkCentre(image, QRect(0, bandTop, image.width(), bandBottom - bandTop));
            QVERIFY2(
                std::abs(centre.y() - dotRow) <= kTolerance,
                qPrintable(QStringLiteral("dot at y %1, expected %2").arg(centre.y()).arg(dotRow)));
        }
    }
    // Nothing above the first line or below the last.
    QVERIFY(inkRuns(image, 0, int(top) - 1).isEmpty());
    // One row of slack on each side covers a text block that starts or ends between two pixels.
    QVERIFY(inkRuns(image, int(top + total) + 1, image.height()).isEmpty());
}

void TestWhitespace::markersStayInsideTheCell_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::newRow("unwrapped: inside the inset text") << false;
    QTest::newRow("wrapped: inside the text rectangle") << true;
}

void TestWhitespace::markersStayInsideTheCell()
{
    QFETCH(bool, wrap);
    const QRect rect(40, 10, 80, 40);
    // Sixty spaces, a tab and a line break need far more than 80 pixels, so unclipped markers
    // would run out of the cell or wrap below it.
    const QString text
        = QStringLiteral("a") + QString(60, QLatin1Char(' ')) + QStringLiteral("\t\nb");
    const QImage image = paintCell(text, rect, Qt::AlignLeft | Qt::AlignTop, wrap);
    const QList<Run> runs = inkRuns(image);
    QVERIFY(!runs.isEmpty());
    // An unwrapped cell keeps its markers within the inset, while a wrapped one may use the cell's
    // full width.
    const int inset = wrap ? 0 : cellInset();
    QVERIFY2(runs.first().first >= rect.left() + inset,
             qPrintable(QString::number(runs.first().first)));
    QVERIFY2(runs.last().last <= rect.right() - inset,
             qPrintable(QString::number(runs.last().last)));
    // The runs tell only about columns, so the rows above and below the cell are searched for ink
    // on their own.
    for (int y = 0; y < image.height(); ++y) {
        if (y >= rect.top() && y <= rect.bottom())
            continue;
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(!inked(image, x, y), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
}

namespace {

// Every fully covered pixel has the colour; returns the strongest alpha found. A pixel of
// another colour, or too few covered pixels, leave a message in error.
int checkMarkerPixels(const QImage &image, const QColor &color, int fullAlpha, QString &error)
{
    int strongest = 0;
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The canvas stores colours multiplied by their alpha: red 200 at alpha 190 is kept as
            // 149. Dividing it out again brings back about 200, and the allowance of 3 below takes
            // up the rounding.
            const QRgb pixel = qUnpremultiply(image.pixel(x, y));
            strongest = std::max(strongest, qAlpha(pixel));
            // Pixels at a marker's edge are only partly covered; their low alpha makes the colour
            // won back too coarse to compare.
            if (qAlpha(pixel) < fullAlpha)
                continue;
            ++covered;
            if (std::abs(qRed(pixel) - color.red()) > 3
                || std::abs(qGreen(pixel) - color.green()) > 3
                || std::abs(qBlue(pixel) - color.blue()) > 3) {
                error = QStringLiteral("pixel %1,%2 is %3")
                            .arg(x)
                            .arg(y)
                            .arg(QColor::fromRgba(pixel).name(QColor::HexArgb));
                return strongest;
            }
        }
    }
    // With hardly any covered pixel the colour check would have passed without looking at much, so
    // that counts as an error too.
    if (covered < 4)
        error = QStringLiteral("only %1 covered pixels").arg(covered);
    return strongest;
}

} // namespace

void TestWhitespace::markersUseTheColour()
{
    // A large font so that the dot and the arrows have fully covered pixels; only those are
    // compared, since partly covered pixels are blended.
    const QFont font = testFont(64);
    const QColor marker
        = Utilities::whitespaceMarkerColor(QColor(240, 60, 120), QColor(160, 20, 60));
    // The halves of 240 and 160, 60 and 20, and 120 and 60 are 200, 40 and 90; the alpha is 190
    // because a background is given.
    QCOMPARE(marker, QColor(200, 40, 90, 190));
    for (const bool wrap : { false, true }) {
        const QImage image = paintCell(QStringLiteral("a \tb\nc"), QRect(10, 10, 600, 200),
                                       Qt::AlignLeft | Qt::AlignTop, wrap, marker, font);
        // One run each for the space, the tab and the line end. Fewer would mean that markers
        // touch or that one is missing.
        QCOMPARE(inkRuns(image).size(), 3);
        QString error;
        // The limit of 186 lies just under the marker's alpha of 190, so rounding does not shut
        // out fully covered pixels.
        const int strongest = checkMarkerPixels(image, marker, 186, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A marker painted twice in the same place would be denser, about 238 for 190 over 190, so
        // this also shows that each is drawn once.
        QVERIFY2(std::abs(strongest - 190) <= 1, qPrintable(QString::number(strongest)));
    }
}

namespace {

// A shown text edit with known settings, and the measurements the editor tests need from it.
// Without a frame or wrapping, a block is a single line whose text starts at the document margin,
// less any scrolling.
struct Editor
{
    QPlainTextEdit edit;
    QFont font = testFont();

    explicit Editor(const QString &text, QSize size = QSize(400, 300))
    {
        edit.setFont(font);
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.setFrameShape(QFrame::NoFrame);
        edit.resize(size);
        edit.setPlainText(text);
        edit.show();
        // Showing and sizing the widget queues events; they are handled here so that the layout
        // and the scroll bar ranges are settled before a test reads them.
        QCoreApplication::processEvents();
    }

    QImage markers(const QColor &color = Qt::red)
    {
        // The image has the size of the viewport, so its pixels and the rectangles from cursorRect
        // share one coordinate system.
        QImage image = canvas(edit.viewport()->size());
        QPainter painter(&image);
        Utilities::paintWhitespaceMarkers(&edit, &painter, color);
        return image;
    }

    QRect blockRect(int blockNumber) const
    {
        // This is the cursor's rectangle at the start of the block, so for a wrapped block it
        // covers the first line only.
        return edit.cursorRect(QTextCursor(edit.document()->findBlockByNumber(blockNumber)));
    }

    // The x of a block's text start in viewport coordinates.
    qreal textLeft() const
    {
        // With a margin of 4 and the view scrolled by 150, the text starts at -146, left of the
        // view.
        return edit.document()->documentMargin() - edit.horizontalScrollBar()->value();
    }
};

} // namespace

void TestWhitespace::editorBlocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<LineMarker>>("markers"); // line = block number
    using M = Marker;
    QTest::newRow("line end after every block but the last")
        << "a b\ncd e"
        << QList<LineMarker> { { 0, M::Space, "a" },
                               { 0, M::LineEnd, "a b" },
                               { 1, M::Space, "cd" } };
    // The break makes a second, empty block. The line end belongs to the first block, and the last
    // one has nothing to mark.
    QTest::newRow("empty last block draws nothing")
        << "a b\n"
        << QList<LineMarker> { { 0, M::Space, "a" }, { 0, M::LineEnd, "a b" } };
    QTest::newRow("empty middle block: line end at the text start")
        << "ab\n\nc" << QList<LineMarker> { { 0, M::LineEnd, "ab" }, { 1, M::LineEnd, "" } };
    QTest::newRow("last block of spaces")
        << "x\n  "
        << QList<LineMarker> { { 0, M::LineEnd, "x" }, { 1, M::Space, "" }, { 1, M::Space, " " } };
}

void TestWhitespace::editorBlocks()
{
    QFETCH(QString, text);
    QFETCH(QList<LineMarker>, markers);
    Editor editor(text);
    const QFontMetricsF fm(editor.font);
    const QImage image = editor.markers();
    const int blocks = editor.edit.document()->blockCount();
    int checked = 0;
    for (int block = 0; block < blocks; ++block) {
        const QRect band = editor.blockRect(block);
        QList<Span> expected;
        for (const LineMarker &m : markers) {
            if (m.line != block)
                continue;
            const qreal x = editor.textLeft() + fm.horizontalAdvance(m.prefix);
            expected.append(
                markerSpan(m.kind, x, x + fm.horizontalAdvance(QLatin1Char(' ')), editor.font));
            ++checked;
        }
        // QRect::bottom is the last row inside, and compareRuns wants the row behind it.
        const QString error = compareRuns(image, band.top(), band.bottom() + 1, expected);
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("block %1: ").arg(block) + error));
    }
    // A marker in the table whose block does not exist would never be compared; the count brings
    // that to light.
    QCOMPARE(checked, markers.size());
}

void TestWhitespace::editorWrappedBlock()
{
    // "aaaa " fills the first line, "bbbb " the second; the line end follows "cccc".
    const QFontMetricsF probe(testFont());
    // The width has room for one word, its blank and one letter more, but not for two words, so
    // each word gets its own line.
    const int width = int(probe.horizontalAdvance(QStringLiteral("aaaa b"))) + 8;
    Editor editor(QStringLiteral("aaaa bbbb cccc\nz"), QSize(width, 200));
    // A vertical scroll bar would take width from the viewport and could move the line breaks.
    editor.edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor.edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The editor was built without wrapping, so the new mode has to take effect before the layout
    // is read.
    QCoreApplication::processEvents();
    const QTextBlock block = editor.edit.document()->firstBlock();
    // The positions below rest on exactly three lines; with a font that wraps otherwise the test
    // stops here with a clear cause.
    QCOMPARE(block.layout()->lineCount(), 3);

    const QFontMetricsF fm(editor.font);
    const QImage image = editor.markers();
    const qreal left = editor.textLeft();
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    const QStringList lines { "aaaa", "bbbb", "cccc" };
    for (int i = 0; i < lines.size(); ++i) {
        QTextCursor cursor(block);
        // Each word and its blank take five characters, so the lines start at 0, 5 and 10, and the
        // cursor there gives the rows of that line.
        cursor.setPosition(block.position() + 5 * i);
        const QRect band = editor.edit.cursorRect(cursor);
        const qreal x = left + fm.horizontalAdvance(lines.at(i));
        const Span span = i < 2 ? markerSpan(Marker::Space, x, x + space, editor.font)
                                : markerSpan(Marker::LineEnd, x, x + space, editor.font);
        const QString error = compareRuns(image, band.top(), band.bottom() + 1, { span });
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("line %1: ").arg(i) + error));
    }
}

void TestWhitespace::editorScrolledSideways()
{
    const QString longLine = QString(300, QLatin1Char('x'));
    // Far more text after the space than the view shows: only the dot is on screen.
    Editor editor(longLine + QStringLiteral(" y") + longLine + QStringLiteral("\nz"),
                  QSize(300, 200));
    QScrollBar *bar = editor.edit.horizontalScrollBar();
    // A range of zero would mean that the text fits the view, and nothing could be scrolled.
    QVERIFY(bar->maximum() > 0);
    const QFontMetricsF fm(editor.font);
    // The end of the long line in the middle of the view.
    bar->setValue(int(editor.edit.document()->documentMargin() + fm.horizontalAdvance(longLine))
                  - 150);
    // Shows that the bar took a far position and did not stop near the start, so the text left of
    // the view really is long.
    QVERIFY(bar->value() > 1000);
    QCoreApplication::processEvents();
    const QImage image = editor.markers();
    const QRect band = editor.blockRect(0);
    // The scroll position is already taken off in textLeft, so the end of the long line comes out
    // at about 150, the middle of a view 300 wide.
    const qreal x = editor.textLeft() + fm.horizontalAdvance(longLine);
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    const QList<Span> expected { markerSpan(Marker::Space, x, x + space, editor.font) };
    const QString error = compareRuns(image, band.top(), band.bottom() + 1, expected);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestWhitespace::editorScrolledDown()
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QStringLiteral("a b"));
    Editor editor(lines.join(QLatin1Char('\n')), QSize(300, 200));
    // The vertical bar of a QPlainTextEdit counts lines and not pixels, so this moves 120 lines
    // down.
    editor.edit.verticalScrollBar()->setValue(120);
    QCoreApplication::processEvents();
    const QFontMetricsF fm(editor.font);
    const QImage image = editor.markers();
    const qreal x = editor.textLeft() + fm.horizontalAdvance(QLatin1Char('a'));
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    // All blocks hold the same text, so one pair of spans serves each of them. The x given as the
    // line end's right edge has no effect, since markerSpan does not use it for that kind.
    const QList<Span> expected {
        markerSpan(Marker::Space, x, x + space, editor.font),
        markerSpan(Marker::LineEnd, editor.textLeft() + fm.horizontalAdvance("a b"), x, editor.font)
    };
    const QTextBlock first = editor.edit.cursorForPosition(QPoint(0, 0)).block();
    // Makes sure that the view has moved, so the markers are checked for blocks well away from the
    // start of the document.
    QVERIFY(first.blockNumber() >= 100);
    const int viewportHeight = editor.edit.viewport()->height();
    int checked = 0;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const QRect band = editor.edit.cursorRect(QTextCursor(block));
        if (band.top() >= viewportHeight)
            break;
        // A line cut off by the top or bottom of the view may have lost part of its markers, so
        // only lines shown whole are compared.
        if (band.top() < 0 || band.bottom() >= viewportHeight)
            continue;
        const QString error = compareRuns(image, band.top(), band.bottom() + 1, expected);
        QVERIFY2(error.isEmpty(),
                 qPrintable(QStringLiteral("block %1: ").arg(block.blockNumber()) + error));
        // The area ends one pixel after the space, which keeps the line end glyph further right
        // out of the dot's centre.
        const QPointF dot
            = inkCentre(image, QRect(0, band.top(), int(x + space + 1), band.height()));
        QVERIFY(std::abs(dot.y() - (band.top() + fm.ascent() - fm.xHeight() * 0.5)) <= kTolerance);
        ++checked;
    }
    // If each block had been skipped the loop would have proved nothing, so at least four must
    // have been compared.
    QVERIFY2(checked >= 4, qPrintable(QString::number(checked)));
}

QTEST_MAIN(TestWhitespace)
#include "tst_whitespace.moc"
