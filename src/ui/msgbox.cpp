#include "ui/msgbox.h"

#include <QRegularExpression>

#include "core/utilities_fonts.h"
#include "core/utilities_fuzzy.h"
#include "ui/textfit.h"
#include "ui/theme.h"
#include "ui/windowtitlebarcolorsync.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>

#include <algorithm>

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
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    setOption(QMessageBox::Option::DontUseNativeDialog);
#endif
    setIcon(QMessageBox::NoIcon);
    anchorWindow = findAnchorWindow(parent);
}

QWidget *MsgBox::findAnchorWindow(QWidget *widget)
{
    // A visible window, or the widget itself when it is one.
    const auto shownWindowOf = [](QWidget *w) -> QWidget * {
        if (!w)
            return nullptr;
        QWidget *window = w->window();
        if (window && window->isVisible())
            return window;
        if (w->isWindow() && w->isVisible())
            return w;
        return nullptr;
    };
    if (widget) {
        QWidget *window = widget->window();
        if (window && window->isVisible())
            return window;
        if ((widget->isWindow() && widget->isVisible()) || !window)
            return widget;
        return window;
    }
    if (QWidget *anchor = shownWindowOf(QApplication::activeWindow()))
        return anchor;
    if (QWidget *anchor = shownWindowOf(QApplication::focusWidget()))
        return anchor;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *candidate : widgets) {
        if (candidate->isVisible() && candidate->inherits("MainWindow"))
            return candidate;
    }
    return nullptr;
}

QString MsgBox::highlighted(QString text) const
{
    if (!highlightStartTag.isEmpty())
        text.replace(QStringLiteral("<b>"), highlightStartTag, Qt::CaseSensitive);
    return text;
}

void MsgBox::setHighlightedTextColor(const QColor &color)
{
    m_highlightedTextColor = color;
    highlightStartTag = Utilities::highlightStartTag(color.name());
}

void MsgBox::setTitleBarColor(const QColor &color)
{
    m_titleBarColor = color;
    if (isVisible())
        syncCaptionColor();
}

void MsgBox::applyTheme(const Theme &theme)
{
    setHighlightedTextColor(theme.fuzzySearchHighlightedTextColor());
    setTitleBarColor(theme.background1Color());
}

void MsgBox::syncCaptionColor()
{
    if (m_titleBarColor.isValid())
        syncWindowTitleBarColor(this);
}

bool MsgBox::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        syncCaptionColor();
    return QMessageBox::event(event);
}

void MsgBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    styleButtons();
    if (!anchorWindow || !anchorWindow->isVisible())
        anchorWindow = findAnchorWindow(parentWidget());
    if (!anchorWindow || anchorWindow == this)
        return;
    const QPoint centre = anchorWindow->mapToGlobal(anchorWindow->rect().center());
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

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
            seam.requests.append({ title, text, buttons, defaultButton, QString() });
        qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
        return QMessageBox::NoButton;
    }

    MsgBox box(parent);
    box.setWindowTitle(title);
    // A fresh box has no highlight colour yet; the text still passes the one rewrite every
    // styled text passes.
    box.setText(box.highlighted(asRichTextWhenEscaped(text)));
    box.setStandardButtons(buttons);
    for (auto it = buttonTexts.cbegin(); it != buttonTexts.cend(); ++it) {
        if (QAbstractButton *button = box.button(it.key()))
            button->setText(it.value());
    }
    box.styleButtons();
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (!checkBoxText.isEmpty())
        box.setCheckBox(new QCheckBox(checkBoxText, &box));
    box.styleButtons();

    // exec() answers from the test seam when it is on. A box closed without a standard button
    // (its window closed, or a scripted answer naming none) answers NoButton.
    box.exec();
    checked = box.checkBox() && box.checkBox()->isChecked();
    return box.standardButton(box.clickedButton());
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
    setText(highlighted(asRichTextWhenEscaped(text)));
}

QString MsgBox::asRichTextWhenEscaped(const QString &text)
{
    // Qt's guess takes a text for markup by its tags or by "&lt;" on the first line; one whose
    // only escaped value holds "&" (or whose "<" is on a later line) would show its "&amp;".
    static const QRegularExpression entity(QStringLiteral("&(amp|lt|gt|quot|#39);"));
    if (Qt::mightBeRichText(text) || !text.contains(entity))
        return text;
    QString rich = text;
    return rich.replace(QLatin1Char('\n'), QStringLiteral("<br>")).prepend(QStringLiteral("<p>"));
}

void MsgBox::setStyledInformativeText(const QString &text)
{
    // A plain text becomes one paragraph, where its line breaks would vanish and a name holding
    // "&" or "<" would be read as markup: it keeps both as written.
    QString styled = Qt::mightBeRichText(text)
        ? text
        : text.toHtmlEscaped()
              .replace(QLatin1Char('\n'), QStringLiteral("<br>"))
              .replace(QStringLiteral("&lt;tab&gt;"), QStringLiteral("<tab>"));
    if (!styled.startsWith(QStringLiteral("<p")))
        styled.prepend(QStringLiteral("<p>"));
    if (!styled.endsWith(QStringLiteral("</p>")))
        styled.append(QStringLiteral("</p>"));
    // A paragraph with its own style keeps it, behind the size.
    styled.replace(QStringLiteral("<p style=\""), QStringLiteral("<p style=\"font-size: 14px;"));
    styled.replace(QStringLiteral("<p>"), QStringLiteral("<p style=\"font-size: 14px;\">"));
    styled = highlighted(styled);
    styled.replace(QStringLiteral("<tab>"), QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));
    setInformativeText(styled);
}

QPushButton *MsgBox::addStyledButton(const QString &text, QMessageBox::ButtonRole role)
{
    QPushButton *button = addButton(text, role);
    styleButton(button);
    return button;
}

QPushButton *MsgBox::addStyledStandardButton(QMessageBox::StandardButton which)
{
    QPushButton *button = addButton(which);
    styleButton(button);
    return button;
}

void MsgBox::styleButton(QAbstractButton *button)
{
    auto *push = qobject_cast<QPushButton *>(button);
    if (!push)
        return;
    push->setFlat(true);
    // Truncated, so 9 points become 7 at a scale of 1.25 and 6 at 1.5.
    const int points = int(9.0f / Utilities::screenScaleFactor());
    push->setFont(QFont(uiFontFamily(), points, -1, false));
    push->setIcon(QIcon());
    // The hint is read after the font and icon changed, so it measures the new look.
    push->setFixedSize(std::max(100, push->sizeHint().width()), 25);
}

void MsgBox::styleButtons()
{
    QList<QPushButton *> pushButtons;
    for (QAbstractButton *button : buttons()) {
        styleButton(button);
        if (auto *push = qobject_cast<QPushButton *>(button))
            pushButtons.append(push);
    }
    fitButtonListWidthsToText(pushButtons, CURRENT_LANGUAGE);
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
    seam.requests.append({ windowTitle(), text(), standardButtons(),
                           standardButton(defaultButton()), informativeText() });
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
