/*
 * Shows a number in its shortest text and selects the whole of it after a focus or click. Events
 * on the inner line edit arrive through eventFilter and those on the box itself through the
 * overridden handlers; both end in scheduleSelectAll.
 */
#include "columntools/columntoolsdoublespinbox.h"

#include "core/significantdigits.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

ColumnToolsDoubleSpinBox::ColumnToolsDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    // The line edit is a separate child widget that receives its own mouse and focus events, which
    // the box's handlers would miss.
    lineEdit()->installEventFilter(this);
    lineEdit()->setTextMargins(4, 0, 4, 0);
}

QString ColumnToolsDoubleSpinBox::textFromValue(double value) const
{
    // The base class would pad to the set decimals, showing 0.5 as 0.500000 at six.
    return shortestNumberText(value);
}

void ColumnToolsDoubleSpinBox::scheduleSelectAll()
{
    // The line edit places the cursor after this press or focus; selecting on the next turn
    // keeps the whole number selected.
    const QPointer<QLineEdit> edit = lineEdit();
    QTimer::singleShot(0, this, [edit] {
        if (edit)
            edit->selectAll();
    });
}

bool ColumnToolsDoubleSpinBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit()) {
        const QEvent::Type type = event->type();
        // The type is tested first because the cast is valid only for mouse events.
        const bool leftButton
            = (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        if (type == QEvent::FocusIn || leftButton)
            scheduleSelectAll();
    }
    return QDoubleSpinBox::eventFilter(watched, event);
}

void ColumnToolsDoubleSpinBox::focusInEvent(QFocusEvent *event)
{
    QDoubleSpinBox::focusInEvent(event);
    scheduleSelectAll();
}

void ColumnToolsDoubleSpinBox::mousePressEvent(QMouseEvent *event)
{
    QDoubleSpinBox::mousePressEvent(event);
    scheduleSelectAll();
}

void ColumnToolsDoubleSpinBox::mouseReleaseEvent(QMouseEvent *event)
{
    QDoubleSpinBox::mouseReleaseEvent(event);
    scheduleSelectAll();
}
