#include "preferences/pluginpageicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

#include <functional>

namespace PluginPageIcons {

namespace {

QIcon paintOnCanvas(int side, const QColor &colour, qreal penWidth, Qt::PenJoinStyle join,
                    const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colour.isValid() ? colour : QColor(Qt::black));
        pen.setWidthF(penWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(join);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        draw(painter);
    }
    return QIcon(pixmap);
}

void drawLine(QPainter &painter, qreal x1, qreal y1, qreal x2, qreal y2)
{
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void drawDocument(QPainter &painter)
{
    QPainterPath outline;
    outline.moveTo(5, 2.5);
    outline.lineTo(12.5, 2.5);
    outline.lineTo(16, 6);
    outline.lineTo(16, 17.5);
    outline.lineTo(5, 17.5);
    outline.closeSubpath();
    painter.drawPath(outline);
    drawLine(painter, 12.5, 2.8, 12.5, 6);
    drawLine(painter, 12.5, 6, 15.7, 6);
    drawLine(painter, 7.5, 9, 13.5, 9);
    drawLine(painter, 7.5, 12, 13.5, 12);
    drawLine(painter, 7.5, 15, 11.5, 15);
}

void drawSmallDownload(QPainter &painter)
{
    QPainterPath cloud;
    cloud.moveTo(5, 13.2);
    cloud.cubicTo(3, 13.2, 1.8, 11.9, 1.8, 10.3);
    cloud.cubicTo(1.8, 8.7, 3, 7.5, 4.7, 7.4);
    cloud.cubicTo(5.4, 5.2, 7.3, 3.8, 9.7, 3.8);
    cloud.cubicTo(12.2, 3.8, 14.3, 5.5, 14.8, 7.9);
    cloud.cubicTo(16.7, 8, 18.1, 9.3, 18.1, 11);
    cloud.cubicTo(18.1, 12.3, 17.2, 13.2, 15.8, 13.2);
    painter.drawPath(cloud);
    drawLine(painter, 10, 8.5, 10, 17.5);
    drawLine(painter, 6.8, 14.3, 10, 17.5);
    drawLine(painter, 13.2, 14.3, 10, 17.5);
}

void drawTrashCan(QPainter &painter)
{
    drawLine(painter, 5, 5.5, 15, 5.5);
    drawLine(painter, 8, 3.2, 12, 3.2);
    painter.drawRoundedRect(QRectF(6.2, 6.5, 7.6, 10.5), 0.8, 0.8, Qt::AbsoluteSize);
    drawLine(painter, 8.7, 9, 8.7, 14.5);
    drawLine(painter, 11.3, 9, 11.3, 14.5);
}

} // namespace

QIcon paintActionIcon(int kind, const QColor &colour)
{
    return paintOnCanvas(20, colour, 1.6, Qt::RoundJoin, [kind](QPainter &painter) {
        switch (kind) {
        case DocumentIcon:
            drawDocument(painter);
            break;
        case DownloadIcon:
            drawSmallDownload(painter);
            break;
        case TrashIcon:
            drawTrashCan(painter);
            break;
        default:
            break;
        }
    });
}

QIcon paintDownloadIcon(const QColor &colour)
{
    return paintOnCanvas(24, colour, 1.8, Qt::RoundJoin, [](QPainter &painter) {
        QPainterPath cloud;
        cloud.moveTo(7.2, 18);
        cloud.cubicTo(4.6, 18, 3, 16.3, 3, 14.2);
        cloud.cubicTo(3, 12.1, 4.6, 10.5, 6.7, 10.3);
        cloud.cubicTo(7.7, 7.5, 10.1, 5.8, 13, 5.8);
        cloud.cubicTo(16.1, 5.8, 18.7, 8, 19.2, 11);
        cloud.cubicTo(21.1, 11.3, 22.4, 12.8, 22.4, 14.6);
        cloud.cubicTo(22.4, 16.6, 20.8, 18, 18.8, 18);
        cloud.lineTo(16.2, 18);
        painter.drawPath(cloud);
        drawLine(painter, 12.5, 10.6, 12.5, 19.1);
        drawLine(painter, 9.8, 16.5, 12.5, 19.2);
        drawLine(painter, 15.2, 16.5, 12.5, 19.2);
    });
}

QIcon paintPlusIcon(const QColor &colour)
{
    return paintOnCanvas(24, colour, 2.2, QPen().joinStyle(), [](QPainter &painter) {
        drawLine(painter, 12, 5, 12, 19);
        drawLine(painter, 5, 12, 19, 12);
    });
}

void configureActionButton(QToolButton *button, int kind, const QColor &colour)
{
    button->setProperty(actionIconProperty, kind);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(28, 24);
    refreshActionButtonIcon(button, colour);
}

void refreshActionButtonIcon(QToolButton *button, const QColor &colour)
{
    bool converted = false;
    const int kind = button->property(actionIconProperty).toInt(&converted);
    if (converted)
        button->setIcon(paintActionIcon(kind, colour));
}

} // namespace PluginPageIcons
