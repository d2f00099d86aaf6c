/*
 * Sets a window's icon from the theme; a null window or null icon changes nothing.
 */
#include "ui/themedwindowicon.h"

#include "ui/themedapplicationicon.h"

#include <QWidget>

void applyThemedWindowIcon(QWidget *window, const Theme &theme)
{
    if (!window)
        return;
    const QIcon icon = themedApplicationIcon(theme);
    if (!icon.isNull())
        window->setWindowIcon(icon);
}
