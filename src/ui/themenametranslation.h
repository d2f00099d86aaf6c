#pragma once

#include <QString>

// A theme's name in the interface language, from the "Theme" translations; a name without one
// (a custom theme's) reads as it is.
QString translateThemeName(const QString &name);
