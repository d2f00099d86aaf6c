/*
 * Shows one question and its answer as two stacked labels and turns a mouse press into a signal.
 * One helper builds both labels, and the answer's fixed height is taken from its text, so
 * setOptionText has to measure again after changing it. adjustHeight works separately and fixes
 * the height of the whole widget.
 */
#include "launcher/prevoptionwidget.h"

#include "core/utilities_fonts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

QLabel *plainLabel(const QString &text, int points, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // The answer quotes what the user typed or chose (a column name, a file name): shown as
    // written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont font(uiFontFamily());
    font.setPointSize(points);
    label->setFont(font);
    return label;
}

} // namespace

PrevOptionWidget::PrevOptionWidget(const QString &titleText, const QString &optionText,
                                   QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("prev_option_widget"));
    // close() deletes the widget, so a pointer kept elsewhere must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(4);
    title = plainLabel(titleText, 13, this);
    title->setFixedHeight(20);
    answerText = plainLabel(optionText, 10, this);
    answerText->setFixedHeight(answerText->sizeHint().height());
    column->addWidget(title);
    column->addWidget(answerText);
    column->addStretch();
}

QString PrevOptionWidget::titleText() const
{
    return title->text();
}

QString PrevOptionWidget::optionText() const
{
    return answerText->text();
}

void PrevOptionWidget::setOptionText(const QString &text)
{
    answerText->setText(text);
    answerText->setFixedHeight(answerText->sizeHint().height());
    updateGeometry();
    update();
}

void PrevOptionWidget::adjustHeight(int extra)
{
    const int labels = title->sizeHint().height() + answerText->sizeHint().height();
    // Size hints ignore the fixed heights set on the labels. Hints of 24 and 17 with an extra of
    // 10 give 10 + int(34.85) = 44.
    setFixedHeight(extra + int(0.85 * labels));
}

void PrevOptionWidget::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT goHereSignal();
    event->accept();
}

// A QWidget subclass has to draw PE_Widget itself for a style sheet's background and border to
// appear.
void PrevOptionWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
