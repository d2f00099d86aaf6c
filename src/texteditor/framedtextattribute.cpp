/*
 * Draws a rounded outline sized by the text in the object's format, using the rectangle Qt passes
 * only for its position.
 */
#include "texteditor/framedtextattribute.h"

#include "texteditor/syntaxstyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextCharFormat>

FramedTextAttribute::FramedTextAttribute(QObject *parent)
    : QObject(parent)
{ }

QSizeF FramedTextAttribute::intrinsicSize(QTextDocument *, int, const QTextFormat &)
{
    return QSizeF(0, 0);
}

void FramedTextAttribute::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                     const QTextFormat &format)
{
    if (!painter)
        return;
    const QString text = format.property(1).toString();
    const QFontMetricsF metrics(format.toCharFormat().font());
    QRectF frame(rect.topLeft(), metrics.boundingRect(text).size());
    // Lifts the frame so that its bottom lies 4 below the given top: a frame 18 high moves by -14.
    frame.translate(0, -frame.height() + 4);
    // The pen and the antialiasing set below must not carry over to whatever is painted next.
    painter->save();
    const QColor colour = syntaxStyle
        ? syntaxStyle->getFormat(QStringLiteral("Occurrences")).background().color()
        : QColor();
    painter->setPen(colour);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawRoundedRect(frame, 4, 4, Qt::AbsoluteSize);
    painter->restore();
}
