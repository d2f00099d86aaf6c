#pragma once

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QWidget>

// The widget painted alone on a transparent image: only what its own paintEvent draws.
inline QImage paintAlone(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The mouse enters the widget's centre, without a real pointer.
inline void sendEnter(QWidget *widget)
{
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &enter);
}
