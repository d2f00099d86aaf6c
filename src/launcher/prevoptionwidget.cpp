#include "launcher/prevoptionwidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

PrevOptionWidget::PrevOptionWidget(const QString &titleText, const QString &answer,
                                   QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("prev_option_widget"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    title = new QLabel(titleText, this);
    answerText = new QLabel(answer, this);
    column->addWidget(title);
    column->addWidget(answerText);
}

void PrevOptionWidget::adjustHeight(int extra)
{
    const int labels = title->sizeHint().height() + answerText->sizeHint().height();
    setFixedHeight(extra + int(0.85 * labels));
}

void PrevOptionWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT goHereSignal();
    QWidget::mouseReleaseEvent(event);
}
