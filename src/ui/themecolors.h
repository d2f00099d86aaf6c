#pragma once

#include <QColor>
#include <QString>

class Theme;

// A theme's colour by its custom-theme key ("StaticTextColor", "Background3Color",
// "SelectedTextColor", "Background1Color"); an invalid colour for any other key.
QColor themeColor(const Theme &theme, const QString &key);
