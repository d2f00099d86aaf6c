#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Collects everything that can change what a view shows (resizes, showing, hiding, layout
// requests, scrolling, new cell interfaces) into one call on the next pass of the event loop.
class ViewportObserver : public QObject
{
    Q_OBJECT

public:
    ViewportObserver(QObject *parent, std::function<void()> callback);

    void schedule();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *timer = nullptr;
    std::function<void()> callback;
};
