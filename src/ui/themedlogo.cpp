/*
 * Recolours the product logo so that it stands out against a background. logoPixmapForTheme loads
 * the image, themeLogoColor chooses the colour and recolorPixmap applies it. Brightness is
 * compared as integer luminance from 0 to 255; an invalid background has zero components and so
 * counts as black.
 */
#include "ui/themedlogo.h"

#include "ui/theme.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace {

const QColor &darkLogoColor()
{
    static const QColor color(QStringLiteral("#2F343A"));
    return color;
}

const QColor &lightLogoColor()
{
    static const QColor color(QStringLiteral("#D7DBE2"));
    return color;
}

constexpr int minimumLuminanceDifference = 95;

// The two greys have luminance 51 and 218, so the one chosen is at least 77 away from the
// background.
QColor fixedLogoColor(const QColor &background)
{
    return themeLuminance(background) > 127 ? darkLogoColor() : lightLogoColor();
}

} // namespace

int themeLuminance(const QColor &color)
{
    return (299 * color.red() + 587 * color.green() + 114 * color.blue()) / 1000;
}

QColor logoColorForTheme(const QColor &preferred, const QColor &background)
{
    if (!preferred.isValid())
        return fixedLogoColor(background);
    // A grey of 128 stays on white, 127 apart, but on a background of 64 it is 64 apart and gives
    // way to the light grey. A difference of exactly 95 is kept.
    if (std::abs(themeLuminance(preferred) - themeLuminance(background))
        < minimumLuminanceDifference)
        return fixedLogoColor(background);
    return preferred;
}

bool isDarkNamedTheme(const Theme &theme)
{
    const QString &name = theme.currentThemeName();
    return name == QLatin1String("Nightfall Blue") || name == QLatin1String("Kind of Blue")
        || name == QLatin1String("Velvet Purple") || name == QLatin1String("Cyberpunk");
}

QColor themeLogoColor(const Theme &theme, const QColor &background)
{
    // The indicator colour is taken as it is, without the brightness comparison that the other
    // colours go through.
    if (isDarkNamedTheme(theme) && theme.indicatorColor().isValid())
        return theme.indicatorColor();
    const QColor preferred =
        theme.staticTextColor().isValid() ? theme.staticTextColor() : theme.textColor();
    return logoColorForTheme(preferred, background);
}

QPixmap recolorPixmap(const QPixmap &source, const QColor &target, const QColor &background)
{
    if (source.isNull() || !target.isValid())
        return source;
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return source;
    // A height of 64 gives 75, cut from 75.52; a narrower image is all emblem.
    const int emblemWidth = std::min(image.width(), int(image.height() * 1.18));
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
    int alpha = 0;
    target.getHsl(&hue, &saturation, &lightness, &alpha);
    const bool darkBackground = themeLuminance(background) < 128;
    const int down = darkBackground ? 42 : 36;
    const int up = darkBackground ? 26 : 22;
    const int lo = std::clamp(lightness - down, 0, 255);
    const int hi = std::clamp(lightness + up, 0, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) == 0)
                continue;
            QColor shade = target;
            if (x < emblemWidth) {
                const int luminance = themeLuminance(QColor(pixel));
                // Luminance 8 and below maps to lo, 158 and above to hi. With a target lightness
                // of 200 on a dark background lo is 158 and hi 226, so luminance 83 gives t 127
                // and lightness 158 + 33 = 191.
                const int t = std::clamp(((luminance - 8) * 255) / 150, 0, 255);
                shade = QColor::fromHsl(hue, saturation, lo + ((hi - lo) * t) / 255, alpha);
            }
            // The pixel's own alpha keeps the smooth edges; the target's alpha has no effect.
            line[x] = qRgba(shade.red(), shade.green(), shade.blue(), qAlpha(pixel));
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap logoPixmapForTheme(const Theme &theme, const QColor &background)
{
    QPixmap logo(QStringLiteral(":/images/Zelbrix Logo- White.png"));
    if (logo.isNull())
        logo = QPixmap(QStringLiteral(":/images/Zelbrix Logo - cccccc.png"));
    return recolorPixmap(logo, themeLogoColor(theme, background), background);
}
