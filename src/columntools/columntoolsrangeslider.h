#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class ColumnToolsHost;

// A two-handle slider over positions minimum .. maximum under the histogram. A press moves the
// nearer handle to the pointer, a drag follows it, and the release commits; the positions go
// to rangeChangedHandler. A handle at its end of the track leaves that side open.
class ColumnToolsRangeSlider : public QWidget
{
public:
    ColumnToolsRangeSlider(ColumnToolsHost *host, QWidget *parent);

    int positionToX(int position) const;
    void dragHandleTo(int x, bool commit);

    std::function<void(int low, int high, bool noLowBound, bool noHighBound, bool commit)>
        rangeChangedHandler;
    int minimum = 0;
    int maximum = 1000;
    int lowPosition = 0;
    int highPosition = 1000;
    bool noLowBound = true;
    bool noHighBound = true;
    // 0 none, 1 not decided yet, 2 lower, 3 upper.
    int activeHandle = 0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const ColumnToolsHost *currentHost() const;

    ColumnToolsHost *host = nullptr;
    QPointer<QObject> hostObject;
    int pressX = 0;
    bool dragging = false;
};
