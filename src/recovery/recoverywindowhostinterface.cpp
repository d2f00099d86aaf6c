/*
 * Climbs a widget's parent chain to the nearest one that also implements the host interface.
 */
#include "recovery/recoverywindowhostinterface.h"

#include <QWidget>

RecoveryWindowHostInterface *RecoveryWindowHostInterface::of(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *host = dynamic_cast<RecoveryWindowHostInterface *>(w))
            return host;
    }
    return nullptr;
}
