#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>

class Theme;

// The program icon tinted to the theme's selection colour (else its accent, else its static
// text colour); the plain icon when the theme gives none of them.
QIcon themedApplicationIcon(const Theme &theme);

// The pixmap recoloured to the tint's hue: each pixel's luminance, curved, picks a lightness
// between a dark and a light end derived from the tint; saturation is at least 125; alpha stays
// and fully transparent pixels are untouched. A null pixmap or an invalid tint gives it back.
QPixmap tintPixmap(const QPixmap &pixmap, const QColor &tint);

// The sizes a tinted copy of the icon is made at: the icon's own, else 16, 24, 32, 48 and 256
// square; each once, empty ones left out.
QList<QSize> themedIconSizes(const QIcon &icon);
