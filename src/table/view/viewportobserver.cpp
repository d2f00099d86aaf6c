#include "table/view/viewportobserver.h"

#include <QEvent>

ViewportObserver::ViewportObserver(QObject *parent, std::function<void()> callback)
    : QObject(parent)
    , timer(new QTimer(this))
    , callback(std::move(callback))
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this] {
        if (this->callback)
            this->callback();
    });
}

void ViewportObserver::schedule()
{
    timer->start(0);
}

bool ViewportObserver::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::LayoutRequest:
        schedule();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
