#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

struct Command;
class Theme;

// The labels of a command's shortcut as key caps: the keys of each chord, "then" between
// chords. The default shortcut stands in for an empty one; no shortcut gives no key caps.
QStringList welcomeKeycapTexts(const Command &command);

// A colour as a style sheet writes it: "transparent", #rrggbb when opaque, else rgba().
QString cssColor(const QColor &color);

// The three themes whose key caps are flat: no background and no border.
bool usesFlatWelcomeKeycaps(const QString &themeName);

// The colours of the welcome surface, all derived from its background and text colours.
struct WelcomeSurfaceColors
{
    QColor background;
    QColor hover;
    QColor pressed;
    QColor text;
    QColor keycapBackground;
    QColor keycapBorder;
};

// background is the theme's cell colour (invalid: the fall-back the caller gives), text the
// colour the welcome texts take.
WelcomeSurfaceColors welcomeSurfaceColors(const Theme &theme, const QColor &background,
                                          const QColor &text);
QString welcomeSurfaceStyleSheet(const WelcomeSurfaceColors &colors);

// The logo's width on a surface of that width: the compact surface's logo is smaller, a wide
// screen scale makes it smaller too, and it never grows beyond the room left by the margins.
int welcomeLogoWidth(bool compact, int surfaceWidth, double scaleFactor);
