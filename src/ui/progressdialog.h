#pragma once

#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>

// The frameless, application-modal progress dialog of long operations. It appears only when an
// operation outlasts its minimum duration, and a press of Cancel leaves it open so that the
// operation can show that it is stopping and close it itself.
class ProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    // The window type is always Dialog; hints in flags (stay on top, ...) are kept.
    ProgressDialog(const QString &label, const QString &cancelText, int minimum, int maximum,
                   bool cancelDisabled = false, QWidget *parent = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());

    QPushButton *cancelButton() const { return m_cancelButton; }
    // The value, painted at once. Unlike setValue, it never turns the event loop: Qt does that
    // inside setValue once a modal dialog has been shown, and there the operation's end could
    // close and delete the dialog under Qt's own call. The jobs report from a loop that turns
    // anyway.
    void setValueAndPaint(int value);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Centres the dialog over the window of its parent, else of the active window, at every
    // show.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool cancelAllowed() const;

    // QProgressDialog deletes its button when it is replaced or its text set to null.
    QPointer<QPushButton> m_cancelButton;
    QPointer<QProgressBar> m_bar;
};
