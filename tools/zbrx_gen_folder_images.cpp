// Draws the side bar's folder images: for each colour word given, "Folder Opened - <word>.png"
// and "Folder Closed - <word>.png" in <output folder>/images. A word is six hexadecimal digits
// or a colour name Qt knows ("white").
//
// Usage: zbrx-gen-folder-images <output folder> <word>...

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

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

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <colour word>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/images");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        const QColor colour = colourOf(word);
        if (!colour.isValid()) {
            std::fprintf(stderr, "not a colour: %s\n", argv[i]);
            return 1;
        }
        for (const bool opened : { true, false }) {
            const QString name
                = opened ? QStringLiteral("Folder Opened") : QStringLiteral("Folder Closed");
            const QString path = QStringLiteral("%1/%2 - %3.png").arg(folder, name, word);
            if (!folderImage(colour, opened).save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
