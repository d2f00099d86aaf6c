#pragma once

#include "table/view/paintsnapshot.h"

#include <QPointer>

class QWidget;

// Keeps a widget from painting for its lifetime, optionally covering it with a picture of
// itself from the start, so that many changes cost no repaint and the user sees the old
// picture until the new one is complete. Holds only weak references.
class UpdatesFreezeGuard
{
public:
    UpdatesFreezeGuard(QWidget *widget, bool withSnapshot);
    ~UpdatesFreezeGuard();
    UpdatesFreezeGuard(const UpdatesFreezeGuard &) = delete;
    UpdatesFreezeGuard &operator=(const UpdatesFreezeGuard &) = delete;

    PaintSnapshot *snapshot() const { return cover; }

private:
    QPointer<QWidget> widget;
    QPointer<PaintSnapshot> cover;
    bool updatesWereEnabled = false;
};
