#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// Icons painted or recoloured at run time so that they follow the theme. An invalid colour
// draws in black.

// A 17 x 17 disk.
QIcon makeSaveIcon(const QColor &color);
// 24 x 24: an arrow into a box (a detached panel goes back into the main window).
QIcon makeDockIcon(const QColor &color);
// 24 x 24: an arrow out of the box (the panel moves into a window of its own).
QIcon makeUndockIcon(const QColor &color);
// The run image drawn for the colour when the resources hold one, else the black one
// recoloured.
QIcon makeRunIcon(const QColor &color);
// The image at the path in the colour, its transparency kept. Kept for the whole process per
// path and colour, so a theme coming back to a colour costs nothing; an image that does not
// load gives an empty icon and is tried again next time. GUI thread only.
QIcon tintedIcon(const QString &path, const QColor &color);
