#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Installed on the application while a recovery task runs: the user's input reaches only the
// task's progress dialog and any modal box opened meanwhile, so nothing can change the tables
// that the task is reading or writing.
class RecoveryInputBlocker : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryInputBlocker(QWidget *allowed, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> allowed;
};
