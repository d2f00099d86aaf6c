#include "ui/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>

namespace {

// Boxes run on the GUI thread only, so the seam needs no lock.
struct TestSeam
{
    bool enabled = false;
    QList<QMessageBox::StandardButton> answers;
    MsgBox::Observer observer;
    QList<MsgBox::Request> requests;
};

TestSeam &testSeam()
{
    static TestSeam seam;
    return seam;
}

// The single button of that role; null when there is none or more than one.
QAbstractButton *onlyButtonOfRole(const QMessageBox &box, QMessageBox::ButtonRole role)
{
    QAbstractButton *found = nullptr;
    for (QAbstractButton *button : box.buttons()) {
        if (box.buttonRole(button) != role)
            continue;
        if (found)
            return nullptr;
        found = button;
    }
    return found;
}

} // namespace

MsgBox::MsgBox(QWidget *parent)
    : QMessageBox(parent)
{ }

QMessageBox::StandardButton MsgBox::showMessage(QWidget *parent, const QString &title,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    bool unused = false;
    return showMessageWithCheckBox(parent, title, text, buttons, defaultButton, {}, QString(),
                                   unused);
}

QMessageBox::StandardButton
MsgBox::showMessageWithCheckBox(QWidget *parent, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton,
                                const QMap<QMessageBox::StandardButton, QString> &buttonTexts,
                                const QString &checkBoxText, bool &checked)
{
    TestSeam &seam = testSeam();
    // Without a widget application no box can be built; the text still reaches the user.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        if (seam.enabled)
            seam.requests.append({ title, text, buttons, defaultButton });
        qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
        return QMessageBox::NoButton;
    }

    MsgBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(buttons);
    for (auto it = buttonTexts.cbegin(); it != buttonTexts.cend(); ++it) {
        if (QAbstractButton *button = box.button(it.key()))
            button->setText(it.value());
    }
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (!checkBoxText.isEmpty())
        box.setCheckBox(new QCheckBox(checkBoxText, &box));

    QMessageBox::StandardButton answer;
    if (seam.enabled) {
        seam.requests.append({ title, text, buttons, defaultButton });
        if (seam.observer)
            seam.observer(box);
        answer = seam.answers.isEmpty() ? box.escapeAnswer() : seam.answers.takeFirst();
    } else {
        answer = QMessageBox::StandardButton(box.exec());
    }
    checked = box.checkBox() && box.checkBox()->isChecked();
    return answer;
}

void MsgBox::enableTestSeam(const QList<QMessageBox::StandardButton> &answers, Observer observer)
{
    TestSeam &seam = testSeam();
    seam.enabled = true;
    seam.answers = answers;
    seam.observer = std::move(observer);
    seam.requests.clear();
}

void MsgBox::disableTestSeam()
{
    testSeam() = TestSeam();
}

QList<MsgBox::Request> MsgBox::takeTestRequests()
{
    QList<Request> requests;
    requests.swap(testSeam().requests);
    return requests;
}

QMessageBox::StandardButton MsgBox::escapeAnswer() const
{
    QAbstractButton *button = escapeButton();
    if (!button)
        button = this->button(QMessageBox::Cancel);
    if (!button && buttons().size() == 1)
        button = buttons().constFirst();
    if (!button)
        button = onlyButtonOfRole(*this, QMessageBox::RejectRole);
    if (!button)
        button = onlyButtonOfRole(*this, QMessageBox::NoRole);
    return button ? standardButton(button) : QMessageBox::NoButton;
}
