#include "ui/mainwindowwrapper.h"

#include "core/mainwindowconfig.h"
#include "ui/framedwindowinterface.h"

void MainWindowWrapper::applySavedConfig(const MainWindowConfig &config)
{
    if (!config.windowGeometry.isEmpty())
        restoreGeometry(config.windowGeometry);
    if (window)
        window->applyFramedWindowConfig(config);
}
