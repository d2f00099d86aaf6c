#include "ui/mainwindowwrapper.h"

#include "core/mainwindowconfig.h"
#include "platform/framehost.h"
#include "ui/framedwindowinterface.h"
#include "ui/framegeometry.h"

void MainWindowWrapper::applySavedConfig(const MainWindowConfig &config)
{
    if (const std::optional<QRect> saved = FrameGeometry::savedGeometryRect(config.windowGeometry))
        host->restorePlacement(*saved);
    else if (const QRect area = host->workArea(); area.isValid())
        host->restorePlacement(FrameGeometry::defaultGeometry(area, host->dpi()));
    if (window)
        window->applyFramedWindowConfig(config);
}
