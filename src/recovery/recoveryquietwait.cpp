#include "recovery/recoveryquietwait.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

RecoveryQuietWait::RecoveryQuietWait(std::function<bool()> busy, std::function<void()> then,
                                     QObject *parent)
    : QObject(parent)
    , busy(std::move(busy))
    , then(std::move(then))
{
    sinceInput.start();
    QCoreApplication::instance()->installEventFilter(this);
    connect(&timer, &QTimer::timeout, this, &RecoveryQuietWait::poll);
    timer.start(pollMs);
    QTimer::singleShot(0, this, &RecoveryQuietWait::poll);
}

bool RecoveryQuietWait::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        sinceInput.restart();
        break;
    default:
        break;
    }
    return false;
}

void RecoveryQuietWait::poll()
{
    if (!timer.isActive() || sinceInput.elapsed() < quietMs || (busy && busy()))
        return;
    timer.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    // The function may open a modal box; this object goes once it has returned.
    deleteLater();
    if (then)
        then();
}
