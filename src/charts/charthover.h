#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Placement of the hover read-out box. Pure; any thread.
namespace ChartHover {

// The box beside the cursor: right of it, or left of it when it would pass the widget's right
// edge; vertically centred on it, never above the top, and pulled up to end at the bottom.
QRect placeHoverBox(const QPoint &cursor, const QSize &box, const QSize &widget);

} // namespace ChartHover
