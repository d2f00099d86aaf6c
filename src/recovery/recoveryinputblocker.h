#pragma once

#include "ui/heldinput.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QEvent;

// Installed on the application while a recovery task runs: the user's input reaches only the
// task's progress dialog and any modal box opened meanwhile, so nothing can change the tables
// that the task is reading or writing. What the user typed or clicked meanwhile is held, not
// thrown away, and reaches its receivers in the order it came once the task is over.
class RecoveryInputBlocker : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryInputBlocker(QWidget *allowed, QObject *parent = nullptr);
    ~RecoveryInputBlocker() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The task is over. Input keeps being held until the current event is done, so that the
    // task's caller finishes with the state the task saw; then the held input is delivered in
    // order, the filter leaves the application and the blocker deletes itself.
    void release();

private:
    void deliverHeld();

    QPointer<QWidget> allowed;
    HeldInput held;
};
