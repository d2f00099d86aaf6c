#include "ui/progressdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>

ProgressDialog::ProgressDialog(const QString &label, const QString &cancelText, int minimum,
                               int maximum, bool cancelDisabled, QWidget *parent,
                               Qt::WindowFlags flags)
    : QProgressDialog(QString(), QString(), minimum, maximum, parent, flags)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | (flags & ~Qt::WindowType_Mask));
    setWindowModality(Qt::ApplicationModal);

    auto *labelWidget = new QLabel(label, this);
    QFont labelFont = labelWidget->font();
    labelFont.setPointSize(11);
    labelWidget->setFont(labelFont);
    labelWidget->setAlignment(Qt::Alignment(
        style()->styleHint(QStyle::SH_ProgressDialog_TextLabelAlignment, nullptr, this)));
    setLabel(labelWidget);

    auto *bar = new QProgressBar(this);
    bar->setTextVisible(false);
    setBar(bar);
    m_bar = bar;
    setRange(minimum, maximum);

    m_cancelButton = new QPushButton(cancelText, this);
    m_cancelButton->setFlat(true);
    m_cancelButton->setEnabled(!cancelDisabled);
    setCancelButton(m_cancelButton);

    // QProgressDialog resets and hides itself on canceled; the operation that owns the dialog
    // decides when it closes.
    disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));

    // Escape cancels through a shortcut of the dialog that ignores the button's state; an
    // operation past the point where it can stop safely disables the button, and Escape must
    // then do nothing either.
    const QList<QShortcut *> shortcuts = findChildren<QShortcut *>(Qt::FindDirectChildrenOnly);
    for (QShortcut *shortcut : shortcuts)
        shortcut->installEventFilter(this);

    setMinimumDuration(1500);
}

bool ProgressDialog::cancelAllowed() const
{
    return m_cancelButton && m_cancelButton->isEnabled();
}

void ProgressDialog::closeEvent(QCloseEvent *event)
{
    // A close from the window system counts as Cancel; closing from code must always work.
    if (event->spontaneous() && !cancelAllowed()) {
        event->ignore();
        return;
    }
    QProgressDialog::closeEvent(event);
}

void ProgressDialog::showEvent(QShowEvent *event)
{
    QProgressDialog::showEvent(event);
    QWidget *anchor = parentWidget() ? parentWidget() : QApplication::activeWindow();
    if (!anchor)
        return;
    if (QWidget *window = anchor->window(); window && window != this)
        anchor = window;
    if (anchor == this)
        return;
    const QPoint centre = anchor->mapToGlobal(anchor->rect().center());
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

bool ProgressDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut && qobject_cast<QShortcut *>(watched) && !cancelAllowed())
        return true;
    return QProgressDialog::eventFilter(watched, event);
}

void ProgressDialog::setValueAndPaint(int value)
{
    // Before it is shown, setValue decides when to show it, and turns no loop.
    if (!isVisible() || !m_bar) {
        setValue(value);
        if (isVisible())
            repaint();
        return;
    }
    m_bar->setValue(value);
    if (value >= maximum() && autoReset())
        reset();
    else
        repaint();
}
