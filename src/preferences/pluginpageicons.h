#pragma once

#include <QColor>
#include <QIcon>

class QToolButton;

// The icons of the Plugins page, painted in one colour so that they follow the theme's text
// colour; an invalid colour paints black.
namespace PluginPageIcons {

// The kinds an action button carries in its "pluginActionIcon" property.
enum ActionIconKind { DocumentIcon = 0, DownloadIcon = 1, TrashIcon = 2 };

inline constexpr char actionIconProperty[] = "pluginActionIcon";

// 20 x 20; an unknown kind gives an empty canvas.
QIcon paintActionIcon(int kind, const QColor &colour);
// The 24 x 24 icon of the "Download Plugins..." button.
QIcon paintDownloadIcon(const QColor &colour);
// The 24 x 24 plus of the "Install from File..." button.
QIcon paintPlusIcon(const QColor &colour);

void configureActionButton(QToolButton *button, int kind, const QColor &colour);
// A button without a kind it can read keeps the icon it has.
void refreshActionButtonIcon(QToolButton *button, const QColor &colour);

} // namespace PluginPageIcons
