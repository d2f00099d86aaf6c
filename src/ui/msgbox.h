#pragma once

#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <functional>

// The program's modal message box. Every box of the program goes through showMessage, so one
// test seam answers them all: while it is on, no box runs a modal loop.
class MsgBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit MsgBox(QWidget *parent = nullptr);

    // A box built step by step: texts, buttons, then exec() and clickedButton().
    void setStyledText(const QString &text);
    void setStyledInformativeText(const QString &text);
    QPushButton *addStyledButton(const QString &text, QMessageBox::ButtonRole role);
    QPushButton *addStyledStandardButton(QMessageBox::StandardButton button);
    // Gives every button room for its text.
    void styleButtons();
    // Under the test seam the next scripted answer closes the box without a modal loop.
    int exec() override;
    QAbstractButton *clickedButton() const;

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
    // A scripted answer: the standard button, or else the button whose text (without its
    // mnemonic ampersand) is buttonText; and the state the box's check box is left in.
    struct Answer
    {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString buttonText;
        bool checked = false;
    };
    // Sees each box, fully built, before its answer is taken (a test inspects it, a demo takes
    // its picture).
    using Observer = std::function<void(MsgBox &box)>;

    // While the seam is on, each box is built, shown to the observer, recorded and answered
    // with the next scripted button; with none left, with what Escape would give.
    static void enableTestSeam(const QList<QMessageBox::StandardButton> &answers,
                               Observer observer = {});
    static void enableScriptedAnswers(const QList<Answer> &answers, Observer observer = {});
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

private:
    // The button a scripted answer names, or what Escape would press.
    QAbstractButton *scriptedButton(const Answer &answer) const;

    QAbstractButton *scriptedClick = nullptr;
    bool scripted = false;
};
