/*
 * Leaves a title that fits to QLabel's own painting and draws an elided copy itself when it does
 * not.
 */
#include "mainwindow/window/titlelabel.h"

#include <QPainter>
#include <QStyle>

TitleLabel::TitleLabel(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("title_label"));
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString TitleLabel::shownText() const
{
    const int room = contentsRect().width();
    const QFontMetrics metrics(font());
    return metrics.horizontalAdvance(text()) <= room
        ? text()
        : metrics.elidedText(text(), Qt::ElideRight, room);
}

void TitleLabel::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // Only the painting uses the shortened text: a setText here would change text() and the size
    // hint, and ask for another paint.
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
