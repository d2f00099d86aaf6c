#include "ui/popupwindowcenteringfilter.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace {

const char *const centredProperty = "zelbrixPopupCentred";

} // namespace

PopupWindowCenteringFilter::PopupWindowCenteringFilter(QObject *parent)
    : QObject(parent)
{ }

bool PopupWindowCenteringFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!qobject_cast<QDialog *>(widget) || !widget->isWindow()
        || widget->property(centredProperty).toBool())
        return false;
    widget->setProperty(centredProperty, true);
    // A window someone moved already keeps its place.
    if (widget->testAttribute(Qt::WA_Moved))
        return false;
    QWidget *owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return false;
    const QRect area = owner->frameGeometry();
    widget->move(area.center() - QPoint(widget->width() / 2, widget->height() / 2));
    return false;
}
