#include "table/view/paintsnapshot.h"

#include <QEvent>
#include <QPainter>

PaintSnapshot::PaintSnapshot(QWidget *covered)
    : QWidget(covered->parentWidget())
    , target(covered)
    , picture(covered->grab())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(covered->geometry());
    covered->installEventFilter(this);
}

PaintSnapshot::~PaintSnapshot()
{
    if (target)
        target->removeEventFilter(this);
}

bool PaintSnapshot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == target && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        setGeometry(target->geometry());
    return false;
}

void PaintSnapshot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.drawPixmap(0, 0, picture);
}
