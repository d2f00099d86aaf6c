/*
 * Answers where a point falls on a window's frame and where the window itself goes, with free
 * functions that keep no state. A caller settles the caption question with isCaptionPoint, passes
 * that answer to hitTest along with the native rectangle, and turns a resize code into edges with
 * edgesFor. Scaled values are rounded by roundAway.
 */
#include "ui/framegeometry.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace FrameGeometry {

namespace {

int roundAway(qreal value)
{
    return int(std::lround(value));
}

} // namespace

int hitTest(const QRect &nativeRect, qreal devicePixelRatio, QPoint point, bool maximised,
            bool isCaption)
{
    const int left = nativeRect.x();
    const int top = nativeRect.y();
    // QRect::right() is x + width - 1, so the exclusive edge is built from the width.
    const int right = nativeRect.x() + nativeRect.width();
    const int bottom = nativeRect.y() + nativeRect.height();
    if (nativeRect.isEmpty() || devicePixelRatio <= 0 || point.x() < left || point.x() >= right
        || point.y() < top || point.y() >= bottom)
        return Client;
    if (!maximised) {
        const int border = roundAway(6 * devicePixelRatio);
        // The right band is measured in rounded logical units, unlike the others. At ratio 1.5 a
        // 1200 pixel window is 800 wide, and offset 1195 gives 796.67, rounded to 797, the first
        // column of the band.
        const int logicalWidth = roundAway((right - left) / devicePixelRatio);
        const int logicalX = roundAway((point.x() - left) / devicePixelRatio);
        const bool onLeft = point.x() < left + border;
        const bool onRight = logicalX >= logicalWidth - 3;
        // Top is tested before bottom and left before right, which decides the overlaps in a tiny
        // window.
        if (point.y() < top + border)
            return onLeft ? TopLeftCorner : onRight ? TopRightCorner : TopEdge;
        if (point.y() >= bottom - border)
            return onLeft ? BottomLeftCorner : onRight ? BottomRightCorner : BottomEdge;
        if (onLeft)
            return LeftEdge;
        if (onRight)
            return RightEdge;
    }
    return isCaption ? Caption : Client;
}

Qt::Edges edgesFor(int hitCode)
{
    switch (hitCode) {
    case LeftEdge:
        return Qt::LeftEdge;
    case RightEdge:
        return Qt::RightEdge;
    case TopEdge:
        return Qt::TopEdge;
    case TopLeftCorner:
        return Qt::TopEdge | Qt::LeftEdge;
    case TopRightCorner:
        return Qt::TopEdge | Qt::RightEdge;
    case BottomEdge:
        return Qt::BottomEdge;
    case BottomLeftCorner:
        return Qt::BottomEdge | Qt::LeftEdge;
    case BottomRightCorner:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

bool isCaptionPoint(QPoint point, const QRect &titleBar, const QList<QRect> &controls)
{
    if (!titleBar.contains(point))
        return false;
    for (const QRect &control : controls) {
        if (control.contains(point))
            return false;
    }
    return true;
}

QRect defaultGeometry(const QRect &workArea, int dpi)
{
    // For a 1920 x 1040 area at 96 DPI the cap gives 1728 and the share gives 957, placed 96 from
    // the left and 41 from the top.
    const int width = roundAway(std::min(workArea.width() * 0.95, 1728.0 * dpi / 96.0));
    const int height = roundAway(std::min(workArea.height() * 0.92, 1536.0 * dpi / 96.0));
    return QRect(workArea.left() + (workArea.width() - width) / 2,
                 workArea.top() + (workArea.height() - height) / 2, width, height);
}

std::optional<QRect> savedGeometryRect(const QByteArray &geometry)
{
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 1 || major > 3)
        return std::nullopt;
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    // The fields are read by position, so even unused ones must be read in this order.
    stream >> frame >> normal >> screen >> maximized >> fullScreen;
    qint32 screenWidth = 0;
    if (major > 1)
        stream >> screenWidth;
    QRect client;
    if (major > 2)
        stream >> client;
    // A failed read leaves the status set, so one check covers all the reads above.
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    // Before version 3, client stays a default, invalid rectangle.
    const QRect taken = normal.isValid() ? normal : client;
    if (!taken.isValid())
        return std::nullopt;
    return taken;
}

QPoint mapToLogical(QPoint clientPoint, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 0)
        return QPoint();
    return QPoint(roundAway(clientPoint.x() / devicePixelRatio),
                  roundAway(clientPoint.y() / devicePixelRatio));
}

} // namespace FrameGeometry
