#include "ui/themedwindowicon.h"

#include "ui/themedapplicationicon.h"

#include <QWidget>

void applyThemedWindowIcon(QWidget *window, const Theme &theme)
{
    if (window)
        window->setWindowIcon(themedApplicationIcon(theme));
}
