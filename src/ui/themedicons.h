#pragma once

#include <QString>

// Images that come in one file per colour: ":/images/<name> - <six hex digits>.png".

// The image of a base name in one colour text. A name with "%1" has it replaced by the colour
// text; a name beginning with ":" or "/", or naming a .png or .svg file, is a path of its own
// and comes back unchanged; an empty name gives an empty path.
QString themedIconPath(const QString &baseName, const QString &colorText);
// For a colour without an image of its own: the first variant of the name, in file-name order,
// that loads as an image; empty when there is none or the name is a path of its own.
QString findIconColorVariant(const QString &baseName);
