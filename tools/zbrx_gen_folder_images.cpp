// Draws the images that come in one file per theme colour: for each colour word given,
// "<name> - <word>.png" in <output folder>/images. Without --image the names are the side bar's
// "Folder Opened" and "Folder Closed"; each --image NAME draws that image instead ("Run", the
// run button of the widget kit; "Case Sensitive", "Regex", "Whole Word", "Whole Cell", "In Selected
// Cells", "Highlight Matches" and "Preview Replace", the option buttons of the find bar; "Go First",
// "Go Previous", "Go Next", "Go Last", the print preview's page buttons; "Check Box" and "Search",
// the style sheet's check mark and search magnifier; "Refresh", "Filter Selected Column", "Hide
// Selected Rows", "Hide Selected Columns", "Edit", "Duplicate" and "Remove", the filter
// manager's buttons). A word is six
// hexadecimal digits or a colour name Qt knows
// ("white").
//
// Usage: zbrx-gen-folder-images [--image NAME]... <output folder> <word>...

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <cstdio>
#include <utility>

namespace {

constexpr int side = 32;

QColor colourOf(const QString &word)
{
    const QColor named(word);
    return named.isValid() ? named : QColor(QLatin1Char('#') + word);
}

QImage folderImage(const QColor &colour, bool opened)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = colour;
    fill.setAlpha(60);
    painter.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The back of the folder with its tab.
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(3, 26);
    back.lineTo(29, 26);
    back.lineTo(29, 11);
    back.lineTo(15, 11);
    back.lineTo(12, 7);
    back.lineTo(4, 7);
    back.closeSubpath();
    painter.setBrush(opened ? Qt::NoBrush : fill);
    painter.drawPath(back);

    if (opened) {
        // The front leaf tilts forward.
        QPainterPath front;
        front.moveTo(3, 26);
        front.lineTo(8, 15);
        front.lineTo(31, 15);
        front.lineTo(27, 26);
        front.closeSubpath();
        painter.setBrush(fill);
        painter.drawPath(front);
    }
    painter.end();
    return image;
}

// A play triangle with rounded corners, filled, pointing right.
QImage runImage(const QColor &colour)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    QPainterPath triangle;
    triangle.moveTo(9, 6);
    triangle.lineTo(26, 16);
    triangle.lineTo(9, 26);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    painter.end();
    return image;
}

// The find bar's option images: 46 by 36, twice the largest size the bar shows them at.
constexpr int optionWidth = 46;
constexpr int optionHeight = 36;

QImage drawOption(const QColor &colour, void (*draw)(QPainter &, const QColor &))
{
    QImage image(optionWidth, optionHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    draw(painter, colour);
    painter.end();
    return image;
}

// Chevrons pointing left or right, one for a step and two for a jump, with a bar at the end
// a jump goes to.
QImage pageStepImage(const QColor &colour, bool forward, bool jump)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (!forward) {
        painter.translate(side, 0);
        painter.scale(-1, 1);
    }
    const qreal tip = 20;
    const qreal back = tip - 8;
    painter.drawPolyline(QPolygonF({ QPointF(back, 8), QPointF(tip, 16), QPointF(back, 24) }));
    if (jump) {
        painter.drawPolyline(
            QPolygonF({ QPointF(back - 7, 8), QPointF(tip - 7, 16), QPointF(back - 7, 24) }));
        painter.drawLine(QPointF(25, 8), QPointF(25, 24));
    }
    painter.end();
    return image;
}

QColor translucent(QColor colour)
{
    colour.setAlpha(90);
    return colour;
}

// A capital and a small a.
void drawCaseSensitive(QPainter &painter, const QColor &)
{
    painter.drawPolyline(QPolygonF({ QPointF(3, 31), QPointF(11.5, 5), QPointF(20, 31) }));
    painter.drawLine(QPointF(6.5, 21), QPointF(16.5, 21));
    painter.drawEllipse(QPointF(31, 24.5), 6.5, 6.5);
    painter.drawLine(QPointF(37.5, 15), QPointF(37.5, 31));
}

// A dot and an asterisk: any run of characters.
void drawRegex(QPainter &painter, const QColor &colour)
{
    painter.save();
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(9, 28), 3.5, 3.5);
    painter.restore();
    painter.drawLine(QPointF(30, 4), QPointF(30, 22));
    painter.drawLine(QPointF(22.2, 8.5), QPointF(37.8, 17.5));
    painter.drawLine(QPointF(22.2, 17.5), QPointF(37.8, 8.5));
}

// "ab" standing on a bracket that closes at both ends of the word.
void drawWholeWord(QPainter &painter, const QColor &)
{
    painter.drawPolyline(
        QPolygonF({ QPointF(3, 22), QPointF(3, 32), QPointF(43, 32), QPointF(43, 22) }));
    painter.drawEllipse(QPointF(14, 20), 5, 5);
    painter.drawLine(QPointF(19, 14), QPointF(19, 25));
    painter.drawLine(QPointF(26, 6), QPointF(26, 25));
    painter.drawEllipse(QPointF(31, 20), 5, 5);
}

// A cell filled from edge to edge.
void drawWholeCell(QPainter &painter, const QColor &colour)
{
    painter.drawRoundedRect(QRectF(3, 5, 40, 26), 3, 3);
    painter.fillRect(QRectF(9, 12, 28, 12), translucent(colour));
    painter.drawLine(QPointF(9, 18), QPointF(37, 18));
}

// A grid whose marked block of cells is filled and outlined.
void drawInSelectedCells(QPainter &painter, const QColor &colour)
{
    const QRectF grid(3, 4, 40, 28);
    painter.save();
    painter.setPen(QPen(colour, 1.5));
    for (int i = 1; i < 4; ++i)
        painter.drawLine(QPointF(grid.left() + i * 10, grid.top()),
                         QPointF(grid.left() + i * 10, grid.bottom()));
    painter.drawLine(QPointF(grid.left(), grid.center().y()),
                     QPointF(grid.right(), grid.center().y()));
    painter.drawRect(grid);
    painter.restore();
    const QRectF block(grid.left() + 10, grid.top(), 20, grid.height());
    painter.fillRect(block, translucent(colour));
    painter.drawRect(block);
}

// Three lines of text, the middle one marked.
void drawHighlightMatches(QPainter &painter, const QColor &colour)
{
    painter.fillRect(QRectF(2, 12, 42, 12), translucent(colour));
    painter.drawLine(QPointF(5, 6), QPointF(41, 6));
    painter.drawLine(QPointF(9, 18), QPointF(37, 18));
    painter.drawLine(QPointF(5, 30), QPointF(33, 30));
}

// An eye: the replacements shown before they are made.
void drawPreviewReplace(QPainter &painter, const QColor &colour)
{
    QPainterPath eye;
    eye.moveTo(3, 18);
    eye.quadTo(23, -2, 43, 18);
    eye.quadTo(23, 38, 3, 18);
    eye.closeSubpath();
    painter.drawPath(eye);
    painter.save();
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(23, 18), 5, 5);
    painter.restore();
}

// The check mark of checked check boxes and group boxes, drawn on the 15 by 15 indicator.
QImage checkBoxImage(const QColor &colour)
{
    constexpr int side = 15;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({ QPointF(3.5, 7.5), QPointF(6.5, 10.5), QPointF(11.5, 4) }));
    painter.end();
    return image;
}

// The magnifier at the front of search fields.
QImage searchImage(const QColor &colour)
{
    constexpr int side = 16;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    painter.end();
    return image;
}

// The filter manager's glyphs: square images in outline, 2.5 pixel strokes.
QImage drawGlyph(const QColor &colour, void (*draw)(QPainter &, const QColor &))
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    draw(painter, colour);
    painter.end();
    return image;
}

// Three quarters of a circle ending in an arrow head.
void drawRefresh(QPainter &painter, const QColor &colour)
{
    painter.drawArc(QRectF(6, 6, 20, 20), 90 * 16, 270 * 16);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({ QPointF(16, 1), QPointF(23, 6), QPointF(16, 11) }));
    painter.restore();
}

// A funnel over a column.
void drawFilterColumn(QPainter &painter, const QColor &)
{
    painter.drawPolygon(
        QPolygonF({ QPointF(4, 5), QPointF(22, 5), QPointF(15, 14), QPointF(11, 14) }));
    painter.drawLine(QPointF(13, 14), QPointF(13, 22));
    painter.drawRect(QRectF(25, 4, 4, 24));
}

// Lines of a grid with the middle ones struck out; rows when across, columns when down.
void drawHideRows(QPainter &painter, const QColor &)
{
    painter.drawLine(QPointF(4, 6), QPointF(28, 6));
    painter.drawLine(QPointF(4, 26), QPointF(28, 26));
    painter.save();
    painter.setPen(QPen(painter.pen().color(), 2.0, Qt::DotLine, Qt::RoundCap));
    painter.drawLine(QPointF(4, 13), QPointF(28, 13));
    painter.drawLine(QPointF(4, 19), QPointF(28, 19));
    painter.restore();
}

void drawHideColumns(QPainter &painter, const QColor &)
{
    painter.drawLine(QPointF(6, 4), QPointF(6, 28));
    painter.drawLine(QPointF(26, 4), QPointF(26, 28));
    painter.save();
    painter.setPen(QPen(painter.pen().color(), 2.0, Qt::DotLine, Qt::RoundCap));
    painter.drawLine(QPointF(13, 4), QPointF(13, 28));
    painter.drawLine(QPointF(19, 4), QPointF(19, 28));
    painter.restore();
}

// A pencil.
void drawEdit(QPainter &painter, const QColor &)
{
    painter.drawPolygon(QPolygonF({ QPointF(5, 27), QPointF(7, 20), QPointF(22, 5),
                                    QPointF(27, 10), QPointF(12, 25) }));
    painter.drawLine(QPointF(18, 9), QPointF(23, 14));
}

// Two sheets, one over the other.
void drawDuplicate(QPainter &painter, const QColor &)
{
    painter.drawRoundedRect(QRectF(4, 4, 16, 18), 2, 2);
    painter.drawRoundedRect(QRectF(12, 10, 16, 18), 2, 2);
}

// A bin.
void drawRemove(QPainter &painter, const QColor &)
{
    painter.drawLine(QPointF(5, 8), QPointF(27, 8));
    painter.drawLine(QPointF(12, 8), QPointF(13, 4));
    painter.drawLine(QPointF(13, 4), QPointF(19, 4));
    painter.drawLine(QPointF(19, 4), QPointF(20, 8));
    painter.drawPolyline(
        QPolygonF({ QPointF(8, 8), QPointF(10, 28), QPointF(22, 28), QPointF(24, 8) }));
    painter.drawLine(QPointF(14, 13), QPointF(14, 23));
    painter.drawLine(QPointF(18, 13), QPointF(18, 23));
}

QImage imageOf(const QString &name, const QColor &colour)
{
    static const std::pair<const char *, void (*)(QPainter &, const QColor &)> glyphs[] = {
        { "Refresh", drawRefresh },
        { "Filter Selected Column", drawFilterColumn },
        { "Hide Selected Rows", drawHideRows },
        { "Hide Selected Columns", drawHideColumns },
        { "Edit", drawEdit },
        { "Duplicate", drawDuplicate },
        { "Remove", drawRemove },
    };
    for (const auto &[glyphName, draw] : glyphs) {
        if (name == QLatin1String(glyphName))
            return drawGlyph(colour, draw);
    }
    static const std::pair<const char *, void (*)(QPainter &, const QColor &)> options[] = {
        { "Case Sensitive", drawCaseSensitive },
        { "Regex", drawRegex },
        { "Whole Word", drawWholeWord },
        { "Whole Cell", drawWholeCell },
        { "In Selected Cells", drawInSelectedCells },
        { "Highlight Matches", drawHighlightMatches },
        { "Preview Replace", drawPreviewReplace },
    };
    for (const auto &[optionName, draw] : options) {
        if (name == QLatin1String(optionName))
            return drawOption(colour, draw);
    }
    if (name == QLatin1String("Go First"))
        return pageStepImage(colour, false, true);
    if (name == QLatin1String("Go Previous"))
        return pageStepImage(colour, false, false);
    if (name == QLatin1String("Go Next"))
        return pageStepImage(colour, true, false);
    if (name == QLatin1String("Go Last"))
        return pageStepImage(colour, true, true);
    if (name == QLatin1String("Folder Opened"))
        return folderImage(colour, true);
    if (name == QLatin1String("Folder Closed"))
        return folderImage(colour, false);
    if (name == QLatin1String("Run"))
        return runImage(colour);
    if (name == QLatin1String("Check Box"))
        return checkBoxImage(colour);
    if (name == QLatin1String("Search"))
        return searchImage(colour);
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QStringList names;
    int first = 1;
    while (first + 1 < argc && qstrcmp(argv[first], "--image") == 0) {
        const QString name = QString::fromLocal8Bit(argv[first + 1]);
        if (imageOf(name, Qt::black).isNull()) {
            std::fprintf(stderr, "no image named %s\n", argv[first + 1]);
            return 2;
        }
        names.append(name);
        first += 2;
    }
    if (names.isEmpty())
        names = { QStringLiteral("Folder Opened"), QStringLiteral("Folder Closed") };
    if (argc - first < 2) {
        std::fprintf(stderr, "usage: %s [--image NAME]... <output folder> <colour word>...\n",
                     argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[first]) + QStringLiteral("/images");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    for (int i = first + 1; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        const QColor colour = colourOf(word);
        if (!colour.isValid()) {
            std::fprintf(stderr, "not a colour: %s\n", argv[i]);
            return 1;
        }
        for (const QString &name : std::as_const(names)) {
            const QString path = QStringLiteral("%1/%2 - %3.png").arg(folder, name, word);
            if (!imageOf(name, colour).save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
