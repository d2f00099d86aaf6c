/*
 * Sorts events by type into hovered and not hovered, then brings a splitter handle's attributes,
 * cursor and hover property in line with that, comparing each before it is set so that repeated
 * events cause no new polish.
 */
#include "app/splitterhandlecursorfilter.h"

#include <QEvent>
#include <QSplitterHandle>
#include <QStyle>

SplitterHandleCursorFilter::SplitterHandleCursorFilter(QObject *parent)
    : QObject(parent)
{ }

bool SplitterHandleCursorFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the program passes here: the type decides before any cast.
    bool hovered = false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        hovered = true;
        break;
    case QEvent::Leave:
    // Show and Polish are handled so that a handle has its attributes and cursor before the
    // pointer first reaches it.
    case QEvent::Show:
    case QEvent::Polish:
    case QEvent::HoverLeave:
        break;
    default:
        return false;
    }
    auto *handle = qobject_cast<QSplitterHandle *>(watched);
    if (!handle)
        return false;
    // Mouse moves come in streams: what is already in place is not set again.
    for (const Qt::WidgetAttribute attribute :
         { Qt::WA_StyledBackground, Qt::WA_Hover, Qt::WA_MouseTracking }) {
        if (!handle->testAttribute(attribute))
            handle->setAttribute(attribute);
    }
    const Qt::CursorShape shape
        = handle->orientation() == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor;
    if (!handle->testAttribute(Qt::WA_SetCursor) || handle->cursor().shape() != shape)
        handle->setCursor(shape);
    if (handle->property(hoveredProperty).toBool() != hovered) {
        handle->setProperty(hoveredProperty, hovered);
        // A style sheet rule that selects on a property is matched again only when the widget is
        // polished anew.
        handle->style()->unpolish(handle);
        handle->style()->polish(handle);
        handle->update();
    }
    return false;
}
