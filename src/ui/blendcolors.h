#pragma once

#include <QColor>

// top laid over base at opacity times top's own alpha; when either is invalid the other one
// comes back unchanged.
QColor blendColors(const QColor &base, const QColor &top, double opacity);
