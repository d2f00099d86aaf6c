// Draws the stand-in product logos: an emblem on the left (a table whose cells run from dark to
// light, so the themed recolouring has shades to keep) and the lettering on the right, on a
// transparent ground, in white and in light grey.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int logoWidth = 520;
constexpr int logoHeight = 130;

QImage drawLogo(const QColor &ink)
{
    QImage image(logoWidth, logoHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The emblem fits in the height times 1.18, which the recolouring treats as its part.
    const int cell = 34;
    const int gap = 6;
    const int left = 12;
    const int top = (logoHeight - 3 * cell - 2 * gap) / 2;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int level = 70 + (row * 3 + column) * 23;
            QColor shade = ink;
            shade.setRgb(ink.red() * level / 255, ink.green() * level / 255,
                         ink.blue() * level / 255);
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawRoundedRect(left + column * (cell + gap), top + row * (cell + gap), cell,
                                    cell, 6, 6);
        }
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(78);
    font.setBold(true);
    QPainterPath lettering;
    lettering.addText(0, 0, font, QStringLiteral("Zelbrix"));
    const QRectF bounds = lettering.boundingRect();
    const qreal x = 168 - bounds.left();
    const qreal y = (logoHeight - bounds.height()) / 2 - bounds.top();
    painter.translate(x, y);
    painter.fillPath(lettering, ink);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zbrx_gen_logo <output folder>\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    // The white name lacks the blank before the hyphen; the program loads it under that name.
    const bool white = drawLogo(Qt::white).save(folder.filePath("Zelbrix Logo- White.png"));
    const bool grey = drawLogo(QColor(0xcc, 0xcc, 0xcc))
                          .save(folder.filePath("Zelbrix Logo - cccccc.png"));
    return white && grey ? 0 : 1;
}
