// One swatch row per built-in palette, each on its own background with its name in its own text
// colour:
//   kit-gallery --page palettes --screenshot OUT.png
#include "gallerypage.h"

#include "ui/theme.h"
#include "ui/themenametranslation.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The caption is drawn through QLatin1String, so it has to stay plain Latin-1 text.
struct Swatch
{
    Theme::Role role;
    const char *caption;
};

// The order here is the order of the columns from left to right. The count is taken from the
// array, so a new entry widens the image by one swatch without other changes.
const Swatch swatches[] = {
    { Theme::Background1Color, "Background" },
    { Theme::Background3Color, "Bars" },
    { Theme::TextColor, "Text" },
    { Theme::AccentColor, "Accent" },
    { Theme::HeaderColor, "Header" },
    { Theme::HeaderCellColor, "Header cell" },
    { Theme::CellColor, "Cell" },
    { Theme::SelectedItemColor, "Selection" },
    { Theme::MainCellColor, "Main cell" },
    { Theme::HighlightedCellColor, "Highlight" },
};

// The theme passed in is not used, because each row loads its own palette by name.
GalleryShot palettesPage(const Theme &)
{
    // Leaves out the first built-in name; with one name or none the list is empty and only the
    // captions are drawn.
    const QStringList names = Theme::builtInThemeNames().mid(1);
    QFont font;
    font.setPointSize(10);
    const QFontMetrics metrics(font);
    const int nameWidth = 150;
    const int swatchWidth = 74;
    const int rowHeight = 30;
    const int top = metrics.height() + 12;
    const int count = int(std::size(swatches));

    GalleryShot shot;
    // Ten swatches give 150 + 10 * 74 + 20 = 910 px; the 20 are a margin of 10 on each side.
    shot.image = QImage(nameWidth + count * swatchWidth + 20,
                        top + int(names.size()) * rowHeight + 10, QImage::Format_ARGB32);
    shot.image.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&shot.image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The captions start at nameWidth + 10, the same x at which the swatch cells of each band
    // start, so the two loops must keep the same offsets.
    for (int i = 0; i < count; ++i)
        painter.drawText(QRect(nameWidth + 10 + i * swatchWidth, 4, swatchWidth, top - 6),
                         Qt::AlignCenter, QLatin1String(swatches[i].caption));
    QStringList accents;
    for (qsizetype row = 0; row < names.size(); ++row) {
        Theme theme;
        theme.setTheme(names[row]);
        // A band is 26 px high in a row of 30, which leaves a strip of 4 px of the grey fill
        // between palettes.
        const QRect band(10, top + int(row) * rowHeight, nameWidth + count * swatchWidth,
                         rowHeight - 4);
        painter.fillRect(band, theme.background1Color());
        // Needed on every row, since the swatch loop below leaves the pen in the gridline colour.
        painter.setPen(theme.textColor());
        painter.drawText(band.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         translateThemeName(names[row]));
        for (int i = 0; i < count; ++i) {
            // Inset by 4 px on each side: 66 px wide and 18 px high, so the palette's own
            // background shows around the colour.
            const QRect swatch(band.left() + nameWidth + i * swatchWidth + 4, band.top() + 4,
                               swatchWidth - 8, band.height() - 8);
            painter.fillRect(swatch, theme.role(swatches[i].role));
            painter.setPen(theme.effectiveGridlineColor());
            // With a one-pixel pen drawRect() covers one pixel more than the rectangle's width and
            // height, so it is shrunk by one to keep the outline on the filled area.
            painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        }
        accents.append(theme.accentColor().name());
    }
    // Finishes painting on the image before the shot is handed back.
    painter.end();
    shot.description = QStringLiteral("%1 palettes, one row each; accents %2")
                           .arg(names.size())
                           .arg(accents.join(QStringLiteral(", ")));
    return shot;
}

const GalleryPage page(QStringLiteral("palettes"), &palettesPage);

} // namespace
