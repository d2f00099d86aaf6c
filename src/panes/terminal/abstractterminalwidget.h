#pragma once

#include "panes/terminal/terminaltext.h"
#include "panes/terminal/terminaltextkind.h"

#include <QColor>
#include <QTextEdit>

class QMenu;
class QTimer;
class TerminalProcess;

// What the shell terminal and the Python terminal share: a text edit whose last line is the
// input after a prompt, the kinds of text and their colours, the line history, the left-button
// selection, the keys both handle alike, and the pseudo-terminal of the child program, which
// hears of every new size of the view so that a running program can lay out its lines again.
class AbstractTerminalWidget : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor promptColor READ promptColor WRITE setPromptColor
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor outputColor READ outputColor WRITE setOutputColor
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor commandColor READ commandColor WRITE setCommandColor
                   DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit AbstractTerminalWidget(QWidget *parent = nullptr);
    ~AbstractTerminalWidget() override;

    virtual void clearTerminal() = 0;
    // The menu a context request shows, owned by the caller.
    virtual QMenu *createContextMenu() = 0;

    QColor promptColor() const { return colors.of(TerminalTextKind::Prompt); }
    QColor outputColor() const { return colors.of(TerminalTextKind::Output); }
    QColor errorColor() const { return colors.of(TerminalTextKind::Error); }
    QColor commandColor() const { return colors.of(TerminalTextKind::Command); }
    void setPromptColor(const QColor &color);
    void setOutputColor(const QColor &color);
    void setErrorColor(const QColor &color);
    void setCommandColor(const QColor &color);

    const QStringList &history() const { return commandHistory.list(); }

public Q_SLOTS:
    void scrollToBottom();
    void copyAllOutput();
    void clearCommandHistory();
    void copyCommandHistory();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Copy (or interrupt), Paste, Select All and Ctrl+L first; then the edit's read-only
    // handling while no input is taken, else inputKeyPressEvent.
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Pasted or dropped text joins the input line as one line, while input is taken.
    void insertFromMimeData(const QMimeData *source) override;
    void resizeEvent(QResizeEvent *event) override;

    // False while the terminal takes no input (closed, or without a program to talk to).
    virtual bool acceptsInput() const = 0;
    // Copy or Ctrl+C with nothing selected: whether the key was used up.
    virtual bool interruptFromKeyboard() = 0;
    // Return or Enter on the input line.
    virtual void submitLine() = 0;
    // By default the clipboard's text goes to insertFromMimeData.
    virtual void pasteClipboard();
    // The keys after the shared ones while input is taken; by default editLineKey.
    virtual void inputKeyPressEvent(QKeyEvent *event);
    // Return, Up and Down, the editing keys of the input line, and typed text.
    void editLineKey(QKeyEvent *event);

    void appendText(const QString &text, TerminalTextKind kind);
    void restartScrollTimer();
    QColor kindColor(TerminalTextKind kind) const { return colors.of(kind); }
    void setKindColor(TerminalTextKind kind, const QColor &color);
    QTextCharFormat formatForKind(TerminalTextKind kind) const;
    void ensureCursorInInput();
    QString currentInput() const;
    void replaceInput(const QString &text);
    void browseHistory(int step);
    int documentEnd() const;
    // The view's rows and columns, for the next start and for a program that runs now.
    void passWindowSize();

    TerminalProcess *process = nullptr;
    // Also the browsing position and the input as it was when browsing began.
    TerminalHistory commandHistory;
    // Where editable input begins.
    int inputStart = 0;

private:
    void recolorKind(TerminalTextKind kind);

    QTimer *scrollTimer = nullptr;
    TerminalColors colors;
    TerminalMouseSelection mouse;
};
