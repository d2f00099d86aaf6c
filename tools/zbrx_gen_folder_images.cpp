// Draws the images that come in one file per theme colour: for each colour word given,
// "<name> - <word>.png" in <output folder>/images. Without --image the names are the side bar's
// "Folder Opened" and "Folder Closed"; each --image NAME draws that image instead ("Run", the
// run button of the widget kit; "Go First", "Go Previous", "Go Next", "Go Last", the print
// preview's page buttons). A word is six hexadecimal digits or a colour name Qt knows
// ("white").
//
// Usage: zbrx-gen-folder-images [--image NAME]... <output folder> <word>...

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cstdio>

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

QImage imageOf(const QString &name, const QColor &colour)
{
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
