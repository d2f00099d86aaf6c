#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

// The frameless main window's geometry rules, free of any window system so that the frame
// host of each platform and the tests share them. Rectangles named "native" are in screen
// pixels with exclusive right and bottom edges, as window systems report them.
namespace FrameGeometry {

// The answers of a hit test, with the values the Windows window manager expects.
enum HitCode : int {
    Client = 1,
    Caption = 2,
    LeftEdge = 10,
    RightEdge = 11,
    TopEdge = 12,
    TopLeftCorner = 13,
    TopRightCorner = 14,
    BottomEdge = 15,
    BottomLeftCorner = 16,
    BottomRightCorner = 17,
};

// Which resize band, caption or client area a screen point of the window lies on. The left,
// top and bottom bands are 6 logical pixels wide; the right band is the last 3 logical pixels,
// the strip the layout's right margin leaves free. A maximised window has no bands.
// isCaption says whether the point is on the empty part of the title bar.
int hitTest(const QRect &nativeRect, qreal devicePixelRatio, QPoint point, bool maximised,
            bool isCaption);

// The window edges a resize band's code stands for; none for the caption and the client area.
Qt::Edges edgesFor(int hitCode);

// In the title bar and on none of its controls (icon, menus, caption buttons).
bool isCaptionPoint(QPoint point, const QRect &titleBar, const QList<QRect> &controls);

// A first-run window: 95 % of the work area's width and 92 % of its height, but no larger than
// 1728 x 1536 at 96 DPI, centred in the work area.
QRect defaultGeometry(const QRect &workArea, int dpi);

// The rectangle of bytes QWidget::saveGeometry wrote (versions 1 to 3): the normal rectangle
// when it is valid, else the client one; nothing for anything else.
std::optional<QRect> savedGeometryRect(const QByteArray &geometry);

// A point in a native window's client coordinates as the widget's logical coordinates; halves
// round away from zero.
QPoint mapToLogical(QPoint clientPoint, qreal devicePixelRatio);

} // namespace FrameGeometry
