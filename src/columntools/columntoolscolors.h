#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class ColumnToolsHost;

// The colours of the column tools' painted controls: the theme of the window that opened the
// popup when there is one and it sets the colour, else the widget's palette. host is null
// once the window is gone.
QColor columnToolsMutedColor(const ColumnToolsHost *host, const QPalette &palette);
QColor columnToolsTrackColor(const ColumnToolsHost *host, const QPalette &palette);
QColor columnToolsAccentColor(const ColumnToolsHost *host, const QPalette &palette);
// The host's theme colour under a custom-theme key; invalid without a host, for a key the
// theme does not set, or when the window's settings hold no theme.
QColor columnToolsThemeColor(const ColumnToolsHost *host, const QString &key);
// The host theme's editor colour, invalid as above.
QColor columnToolsEditorColor(const ColumnToolsHost *host);
