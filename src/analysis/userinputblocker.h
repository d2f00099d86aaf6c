#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// While it lives, the user's input goes nowhere but into the allowed widget (a progress
// dialog, say): a job that reads the table without a lock must not see it edited, sorted or
// closed, also before a delayed dialog shows itself.
class UserInputBlocker : public QObject
{
    Q_OBJECT

public:
    explicit UserInputBlocker(QObject *parent = nullptr);
    ~UserInputBlocker() override;

    void setAllowedWidget(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> allowed;
};
