#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class ColumnToolsHost;

// The histogram of a numeric column as a smooth curve through its bins, with the selected range
// shaded. A press moves the nearer bound to the pointer and a drag follows it; the range goes
// to rangeChangedHandler, committed at the end of a gesture. The page sets the data and range
// members directly.
class ColumnToolsHistogramWidget : public QWidget
{
public:
    ColumnToolsHistogramWidget(ColumnToolsHost *host, QWidget *parent);

    void rebuildBins();
    QRectF plotArea() const;
    double xForValue(double value, const QRectF &area) const;
    double yForCount(double count, const QRectF &area) const;
    double curveYAt(double value, const QRectF &area) const;
    void dragBoundTo(double x, bool commit);
    // The axis labels' font for a painter's font.
    static QFont labelFont(const QFont &font);
    // The values of the ticks drawn on the axis: five when their labels keep 4 px apart, else
    // three.
    std::vector<double> tickValues(const QRectF &area, const QFontMetricsF &metrics) const;

    std::function<void(double low, double high, bool noLowBound, bool noHighBound, bool commit)>
        rangeChangedHandler;
    QTimer clickTimer;
    std::vector<double> values;
    std::vector<double> binCenters;
    std::vector<int> binCounts;
    int maxBinCount = 0;
    double dataMin = 0;
    double dataMax = 0;
    double viewMin = 0;
    double viewMax = 1.0;
    double rangeLow = 0;
    double rangeHigh = 1.0;
    bool noLowBound = true;
    bool noHighBound = true;
    // 0 none, 1 not decided yet, 2 lower, 3 upper.
    int activeBound = 0;
    bool pendingClick = false;
    bool computing = false;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const ColumnToolsHost *currentHost() const;
    double clampToView(double value) const;
    void commitPendingClick();

    ColumnToolsHost *host = nullptr;
    QPointer<QObject> hostObject;
    bool pressed = false;
    bool moved = false;
    double pressX = 0;
    double pendingLow = 0;
    double pendingHigh = 0;
    bool pendingNoLow = true;
    bool pendingNoHigh = true;
};
