/*
 * Represents one choice as a styled widget that reports clicks and selection with the answer
 * stored by setOption. Its text reaches the label in steps: setOptionLabel marks the label ready,
 * and updateOptionLabel writes the text, trying again on a timer while no label has been set.
 * Changes of colour or selection go through repolish so that the style sheet is applied anew.
 */
#include "launcher/optionwidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

namespace {

constexpr int labelNotReady = 0;
constexpr int labelReady = 1;
constexpr int labelFilled = 2;
constexpr int labelRetryMs = 20;

// Layouts that show each choice as a widget create it by type.
[[maybe_unused]] const int optionWidgetMetaType = OptionWidget::registerMetaType();

} // namespace

OptionWidget::OptionWidget()
    : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

int OptionWidget::registerMetaType()
{
    return qRegisterMetaType<OptionWidget *>("OptionWidget*");
}

void OptionWidget::repolish()
{
    // Style sheet rules that select on a property are not evaluated again when the property
    // changes, so the style has to be taken off and put back.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void OptionWidget::setBackgroundColor(const QColor &color)
{
    if (color == background)
        return;
    // Stored before repolish, because a style sheet can set this property while polishing; the
    // same colour then returns at the check above.
    background = color;
    Q_EMIT backgroundColorChangedSignal();
    repolish();
}

void OptionWidget::setIsSelected(bool value)
{
    if (value == selected)
        return;
    // Sent before selected changes, so a slot that calls isSelected still gets false;
    // selectedChangedSignal comes after the change. Deselecting sends only the latter.
    if (value)
        Q_EMIT selectedSignal(response);
    selected = value;
    Q_EMIT selectedChangedSignal();
    repolish();
    if (linked)
        linked->update();
}

void OptionWidget::setOption(const QString &text, const QString &answer)
{
    optionText = text;
    response = answer;
}

void OptionWidget::setOptionLabel(QLabel *newLabel)
{
    label = newLabel;
    if (label && state == labelNotReady)
        state = labelReady;
}

void OptionWidget::updateOptionLabel()
{
    if (state == labelNotReady) {
        // The timer is bound to this widget, so a pending retry is dropped if the widget is
        // destroyed first.
        QTimer::singleShot(labelRetryMs, this, &OptionWidget::updateOptionLabel);
        return;
    }
    if (label)
        label->setText(optionText);
    state = labelFilled;
}

void OptionWidget::mousePressEvent(QMouseEvent *event)
{
    // The base handler, which would ignore the event and let it go on to the parent, is not
    // called, so presses of other buttons end here too.
    if (event->button() == Qt::LeftButton)
        Q_EMIT clickedSignal(response);
}

void OptionWidget::paintEvent(QPaintEvent *)
{
    // Style sheet backgrounds and borders reach a plain QWidget subclass only this way.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
