#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Icons from image files or resources, optionally tinted with a theme colour. Every image is
// added for the modes Normal, Active and Selected; Qt derives the Disabled look. GUI thread only.
namespace Utilities {

// The file itself when it loads, else the alternative name (or the path) tinted with the
// colour; an empty icon when neither works.
QIcon makeIcon(const QString &path, const QColor &tint, const QString &alternativeName = {});
// Off and On states from their own images, falling back to the tint source (the name, else
// the Off image) tinted per state. An invalid Off tint leaves a missing Off image empty.
QIcon makeCheckableIcon(const QString &offImage, const QString &onImage, const QColor &onTint,
                        const QString &tintSourceName, const QColor &offTint);
// Every pixel of the image in the colour, its transparency kept: the one recolouring routine of
// the icons that follow the theme.
QPixmap tintedPixmap(const QPixmap &source, const QColor &color);
void addIconFile(QIcon &icon, const QString &path, QIcon::State state);
void addTintedIcon(QIcon &icon, const QString &path, const QColor &color, QIcon::State state);
bool isLoadableImage(const QString &path);
// ":icons/x.png" becomes ":/icons/x.png"; every other path is returned as it is.
QString normalizeResourcePath(const QString &path);

} // namespace Utilities
