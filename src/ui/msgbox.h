#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <functional>

class Theme;

// The program's modal message box: no icon, flat buttons of one height, "<b>" in the theme's
// highlight colour, centred over the window the user works in at every show. Every box of the
// program goes through exec, so one test seam answers them all: while it is on, no box runs a
// modal loop.
//
// Texts are rich text whenever Qt detects markup, so a caller that puts a file name, a typed
// answer or any other text the program did not write into a message escapes it with
// QString::toHtmlEscaped first; only the program's own "<b>", "<br>" and "<p>" stay markup.
class MsgBox : public QMessageBox
{
    Q_OBJECT
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)
    Q_PROPERTY(QColor titleBarColor READ titleBarColor WRITE setTitleBarColor)

public:
    explicit MsgBox(QWidget *parent = nullptr);

    // A box built step by step: texts, buttons, styleButtons, then exec() and clickedButton().
    // Every "<b>" (exactly so; "<B>" and "</b>" are left) opens the highlight colour once one is
    // set.
    void setStyledText(const QString &text);
    // A text with an escaped value is markup even where Qt would guess plain text: its line
    // breaks become "<br>". Any other text is returned as it is.
    static QString asRichTextWhenEscaped(const QString &text);
    // One 14 pixel paragraph; "<tab>" becomes four non-breaking spaces.
    void setStyledInformativeText(const QString &text);
    QPushButton *addStyledButton(const QString &text, QMessageBox::ButtonRole role);
    QPushButton *addStyledStandardButton(QMessageBox::StandardButton button);
    // A push button becomes flat, loses its icon and gets the kit's font and a fixed size at
    // least 100 wide and 25 high; other buttons keep their look.
    static void styleButton(QAbstractButton *button);
    // Styles every button, then widens them to their translated texts.
    void styleButtons();

    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    // An invalid colour gives a black highlight: only a box never given one keeps plain bold.
    void setHighlightedTextColor(const QColor &color);
    QColor titleBarColor() const { return m_titleBarColor; }
    void setTitleBarColor(const QColor &color);
    // The highlight and caption colours of the theme.
    void applyTheme(const Theme &theme);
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
        // Both texts as the box holds them, after the highlight and paragraph rewriting.
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString informativeText = QString();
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

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window a box made for the widget centres over; null when none qualifies.
    static QWidget *findAnchorWindow(QWidget *widget);
    QString highlighted(QString text) const;
    void syncCaptionColor();
    // The button a scripted answer names, or what Escape would press.
    QAbstractButton *scriptedButton(const Answer &answer) const;

    QString highlightStartTag;
    QPointer<QWidget> anchorWindow;
    QColor m_highlightedTextColor;
    QColor m_titleBarColor;
    QAbstractButton *scriptedClick = nullptr;
    bool scripted = false;
};
