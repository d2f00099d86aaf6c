#pragma once

#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QString>

#include <functional>

// The program's modal message box. Every box of the program goes through showMessage, so one
// test seam answers them all: while it is on, no box runs a modal loop.
class MsgBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit MsgBox(QWidget *parent = nullptr);

    // Shows a modal box with the title, the text and the buttons; defaultButton NoButton gives
    // none. Returns the button that closed it.
    static QMessageBox::StandardButton
    showMessage(QWidget *parent, const QString &title, const QString &text,
                QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    struct Request
    {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    // Sees each box, fully built, before its answer is taken (a test inspects it, a demo takes
    // its picture).
    using Observer = std::function<void(MsgBox &box)>;

    // While the seam is on, each box is built, shown to the observer, recorded and answered
    // with the next scripted button; with none left, with what Escape would give.
    static void enableTestSeam(const QList<QMessageBox::StandardButton> &answers,
                               Observer observer = {});
    static void disableTestSeam();
    static QList<Request> takeTestRequests();

    // The button Escape presses in this box, as QMessageBox chooses it: the explicit escape
    // button, else Cancel, else the only button, else the only reject or plain button;
    // NoButton when Escape would do nothing.
    QMessageBox::StandardButton escapeAnswer() const;

    // A box with a check box under its text: showMessage's box whose standard buttons may carry
    // other texts (their roles stay). checked gets the check box's state when the box closes;
    // under the test seam the observer may tick it before the scripted answer is taken.
    static QMessageBox::StandardButton
    showMessageWithCheckBox(QWidget *parent, const QString &title, const QString &text,
                            QMessageBox::StandardButtons buttons,
                            QMessageBox::StandardButton defaultButton,
                            const QMap<QMessageBox::StandardButton, QString> &buttonTexts,
                            const QString &checkBoxText, bool &checked);
};
