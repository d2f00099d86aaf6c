#pragma once

#include <QColor>
#include <QFont>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPointer>

class QCompleter;
class QKeyEvent;
class QuickEdit;

// Groups typed keys into the editor's undo steps the way a word processor does: a word and the
// spaces after it are one step, the next word starts another. The time stamp comes from the
// caller, so that several editors fed one key group alike.
struct TypingUndoGrouping
{
    // 4 paste, cut or a line break; 2 Backspace; 3 Delete; 1 typed text; 0 anything else.
    static int classifyEditKey(const QKeyEvent *event);
    // Applies the key to the editor inside the undo step it joins or opens.
    void runKey(QuickEdit *editor, QKeyEvent *event, qint64 timeMs);

    int lastClass = 0;
    qint64 lastTime = 0;
    int lastRevision = -1;
    int lastPosition = -1;
    bool lastEndedAtBoundary = false;
    bool inKey = false;
};

// The plain-text cell editor: the in-place editor, the read-only mirror of the cell editor
// panel over the main cell, and each per-cell editor of a multi-cell edit.
class QuickEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit QuickEdit(QWidget *parent = nullptr);

    void setColors(const QColor &background, const QColor &text, const QColor &border);
    void setEditorFont(const QFont &font);
    void setTextSilently(const QString &text);
    void setCursorPosition(int position);
    int cursorPosition() const;
    void setCursorPoint(const QPoint &point);
    void applyPendingCursorPoint();
    void setHorizontalScrollLocked(bool locked);
    bool isHorizontalScrollLocked() const { return horizontalScrollLocked; }
    void setRightMargin(int margin);
    void setShowWhitespace(bool show, const QColor &color);
    void setPaintedCursor(bool on);
    bool hasPaintedCursor() const { return paintedCursor; }
    void setPaintedCursorVisible(bool visible);
    bool isPaintedCursorVisible() const { return paintedCursorVisible; }
    void resetVerticalScroll();
    void setCompleter(QCompleter *completer);
    QCompleter *completer() const;
    void updateCompletionPopup();
    void handleKeyAt(QKeyEvent *event, qint64 timeMs);
    void insertText(const QString &text);
    void setSelectAllOnFocus(bool on) { selectAllOnFocus = on; }
    bool willSelectAllOnFocus() const { return selectAllOnFocus; }
    bool isComposing() const { return composing; }
    QColor textColor() const { return textColour; }
    TypingUndoGrouping &typingGrouping() { return grouping; }

    // The key's effect without the grouping: Ctrl+Y, IME, line ends, Up and Down first.
    void processKey(QKeyEvent *event);

public Q_SLOTS:
    void applyCompletion(const QString &text);

Q_SIGNALS:
    void unicodeTypingSignal(bool typing);
    void textEditedSignal(const QString &text);
    void editingFinishedSignal();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void updateStyleSheet();

    QColor backgroundColour;
    QColor textColour;
    QColor borderColour;
    QFont editorFont;
    bool selectAllOnFocus = false;
    bool keyInProgress = false;
    bool horizontalScrollLocked = false;
    int rightMargin = 0;
    bool showWhitespace = false;
    bool paintedCursor = false;
    bool paintedCursorVisible = true;
    int savedCursorWidth = 1;
    QColor whitespaceColour;
    bool composing = false;
    QPointer<QCompleter> attachedCompleter;
    bool cursorPointPending = false;
    QPoint pendingCursorPoint;
    TypingUndoGrouping grouping;
};
