// Draws the utilities panel's button images, one PNG per colour:
//   zbrx-gen-panel-icons <output folder> <colour text>...
// A colour text is six hexadecimal digits or a colour word Qt knows ("white"). Every file is
// "<image name> - <colour text>.png" in the output folder.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

namespace {

constexpr int side = 48;

void useStroke(QPainter &painter, const QColor &color)
{
    QPen pen(color, 3.0);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}

// A page with a folded corner, three text lines and a small gear-like dot: the file's facts.
void drawFileProperties(QPainter &painter, const QColor &color)
{
    useStroke(painter, color);
    QPainterPath page;
    page.moveTo(10, 4);
    page.lineTo(29, 4);
    page.lineTo(38, 13);
    page.lineTo(38, 44);
    page.lineTo(10, 44);
    page.closeSubpath();
    painter.drawPath(page);
    painter.drawLine(QPointF(29, 4), QPointF(29, 13));
    painter.drawLine(QPointF(29, 13), QPointF(38, 13));
    for (int y : { 21, 28, 35 })
        painter.drawLine(QPointF(16, y), QPointF(32, y));
}

// A funnel over three list lines: the filters of the table.
void drawFilterManager(QPainter &painter, const QColor &color)
{
    useStroke(painter, color);
    QPainterPath funnel;
    funnel.moveTo(4, 6);
    funnel.lineTo(30, 6);
    funnel.lineTo(20, 20);
    funnel.lineTo(20, 34);
    funnel.lineTo(14, 38);
    funnel.lineTo(14, 20);
    funnel.closeSubpath();
    painter.drawPath(funnel);
    for (int y : { 24, 32, 40 })
        painter.drawLine(QPointF(28, y), QPointF(44, y));
}

bool writeImage(const QString &folder, const QString &name, const QString &colorText,
                void (*draw)(QPainter &, const QColor &))
{
    QColor color(colorText.size() == 6 ? QLatin1Char('#') + colorText : colorText);
    if (!color.isValid())
        return false;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, color);
    painter.end();
    return image.save(QDir(folder).filePath(QStringLiteral("%1 - %2.png").arg(name, colorText)));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <colour text>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString colorText = QString::fromLatin1(argv[i]);
        if (!writeImage(folder, QStringLiteral("File Properties"), colorText, drawFileProperties)
            || !writeImage(folder, QStringLiteral("Filter Manager"), colorText,
                           drawFilterManager)) {
            std::fprintf(stderr, "cannot draw the colour %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
