#include "ui/blendcolors.h"

#include <algorithm>

QColor blendColors(const QColor &base, const QColor &top, double opacity)
{
    if (!base.isValid())
        return top;
    if (!top.isValid())
        return base;
    const double w = std::clamp(top.alphaF() * opacity, 0.0, 1.0);
    const auto mix = [w](double a, double b) { return a * (1.0 - w) + b * w; };
    QColor result;
    result.setRgbF(float(mix(base.redF(), top.redF())), float(mix(base.greenF(), top.greenF())),
                   float(mix(base.blueF(), top.blueF())),
                   float(mix(base.alphaF(), top.alphaF())));
    return result;
}
