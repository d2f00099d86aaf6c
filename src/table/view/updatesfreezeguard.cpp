#include "table/view/updatesfreezeguard.h"

#include "table/view/paintsnapshot.h"

#include <QWidget>

UpdatesFreezeGuard::UpdatesFreezeGuard(QWidget *frozen, bool withSnapshot)
    : widget(frozen)
{
    if (!frozen || !frozen->updatesEnabled())
        return;
    updatesWereEnabled = true;
    if (withSnapshot && frozen->isVisible() && frozen->parentWidget()) {
        cover = new PaintSnapshot(frozen);
        cover->show();
        cover->raise();
    }
    frozen->setUpdatesEnabled(false);
}

UpdatesFreezeGuard::~UpdatesFreezeGuard()
{
    if (updatesWereEnabled && widget) {
        widget->setUpdatesEnabled(true);
        // Painted while the picture still covers it, so no half-drawn state shows.
        if (cover)
            widget->repaint();
    }
    delete cover.data();
}
