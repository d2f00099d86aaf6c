#include "ui/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace {

// Boxes run on the GUI thread only, so the seam needs no lock.
struct TestSeam
{
    bool enabled = false;
    QList<MsgBox::Answer> answers;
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

    // exec() answers from the test seam when it is on.
    const int result = box.exec();
    const QMessageBox::StandardButton answer
        = result < 0 ? QMessageBox::NoButton : QMessageBox::StandardButton(result);
    checked = box.checkBox() && box.checkBox()->isChecked();
    return answer;
}

void MsgBox::enableTestSeam(const QList<QMessageBox::StandardButton> &answers, Observer observer)
{
    QList<Answer> scriptedAnswers;
    for (QMessageBox::StandardButton button : answers)
        scriptedAnswers.append({ button, QString(), false });
    enableScriptedAnswers(scriptedAnswers, std::move(observer));
}

void MsgBox::enableScriptedAnswers(const QList<Answer> &answers, Observer observer)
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

void MsgBox::setStyledText(const QString &text)
{
    setText(text);
}

void MsgBox::setStyledInformativeText(const QString &text)
{
    setInformativeText(text);
}

QPushButton *MsgBox::addStyledButton(const QString &text, QMessageBox::ButtonRole role)
{
    QPushButton *button = addButton(text, role);
    styleButtons();
    return button;
}

QPushButton *MsgBox::addStyledStandardButton(QMessageBox::StandardButton which)
{
    QPushButton *button = addButton(which);
    styleButtons();
    return button;
}

void MsgBox::styleButtons()
{
    for (QAbstractButton *button : buttons()) {
        const int wanted = button->fontMetrics().horizontalAdvance(button->text()) + 20;
        if (button->minimumWidth() < wanted)
            button->setMinimumWidth(wanted);
    }
}

QAbstractButton *MsgBox::scriptedButton(const Answer &answer) const
{
    if (answer.button != QMessageBox::NoButton)
        return button(answer.button);
    if (!answer.buttonText.isEmpty()) {
        for (QAbstractButton *candidate : buttons()) {
            QString text = candidate->text();
            text.remove(QLatin1Char('&'));
            if (text == answer.buttonText)
                return candidate;
        }
        return nullptr;
    }
    const QMessageBox::StandardButton escape = escapeAnswer();
    if (escape != QMessageBox::NoButton)
        return button(escape);
    return escapeButton();
}

int MsgBox::exec()
{
    TestSeam &seam = testSeam();
    if (!seam.enabled)
        return QMessageBox::exec();
    seam.requests.append(
        { windowTitle(), text(), standardButtons(), standardButton(defaultButton()) });
    if (seam.observer)
        seam.observer(*this);
    const Answer answer = seam.answers.isEmpty() ? Answer() : seam.answers.takeFirst();
    // The observer may have ticked the check box already; an answer can tick it too.
    if (answer.checked && checkBox())
        checkBox()->setChecked(true);
    scripted = true;
    scriptedClick = scriptedButton(answer);
    return scriptedClick ? int(standardButton(scriptedClick)) : -1;
}

QAbstractButton *MsgBox::clickedButton() const
{
    return scripted ? scriptedClick : QMessageBox::clickedButton();
}
