#pragma once

#include "table/view/tableview.h"

#include <QApplication>
#include <QMouseEvent>

// A mouse event at the centre of a shown cell, sent to the view's viewport with the global
// position a real pointer would report; scripted drags in the example and benchmark programs
// use it.
inline void sendCellMouse(TableView &view, QEvent::Type type, int row, int col,
                          Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget *target = view.viewport();
    const QPoint at = view.visualRect(view.model()->index(row, col)).center();
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
