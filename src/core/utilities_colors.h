#pragma once

#include "core/settingenums.h"

#include <QColor>
#include <QList>
#include <QString>

// Colour words, chart palettes and light/dark choices. GUI thread only.
namespace Utilities {

// A theme colour entry: a colour word (first match of a fixed list wins, then each "light"
// and "dark" shades it), else a hex text or an SVG colour name. Invalid when nothing matches.
QColor colorFromName(const QString &text);

// count colours for a chart's series; empty for count <= 0.
QList<QColor> generatePlotColors(const QColor &base, int count, PlotColorMode mode,
                                 const QColor &second);
QList<QColor> lightnessPlotColors(const QColor &base, int count);
QList<QColor> rangePlotColors(const QColor &first, int count, const QColor &second);

// Blends in HSL, turning the hue the shorter way round the circle.
QColor blendColorsHsl(const QColor &a, const QColor &b, float t);
float normalizeHue(float hue);

// A faint colour between a text colour and its background (an invalid text colour counts as
// mid grey): their average, or the text colour alone when there is no background.
QColor selectionHighlightColor(const QColor &first, const QColor &second);

QColor shadeColor(const QColor &color, int lighterFactor, int darkerFactor);
// "Black" or "White": the icon set that reads on a text of this colour.
QString blackOrWhiteName(const QColor &color);

} // namespace Utilities
