#include "texteditor/codeeditor.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

CodeEditor::CodeEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFixedPitch(true);
    font.setPointSize(10);
    setFont(font);

    connect(document(), &QTextDocument::blockCountChanged, this,
            &CodeEditor::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::updateExtraSelection);
    connect(this, &QPlainTextEdit::selectionChanged, this, &CodeEditor::onSelectionChanged);
    // The records describe steps of this document's stack; once a side of the stack is gone
    // they describe nothing. The editor's own undo and redo pass through an empty side on the
    // way and keep theirs.
    connect(document(), &QTextDocument::undoAvailable, this, [this](bool available) {
        if (!available && !inUndoRedo)
            undoCursorRecords.clear();
    });
    connect(document(), &QTextDocument::redoAvailable, this, [this](bool available) {
        if (!available && !inUndoRedo)
            redoCursorRecords.clear();
    });
}

CodeEditor::~CodeEditor() = default;

void CodeEditor::setCommentPrefix(const QString &prefix)
{
    lineCommentPrefix = prefix.trimmed().isEmpty() ? defaultCommentPrefix() : prefix;
}

void CodeEditor::updateLineNumberAreaWidth(int) { }

void CodeEditor::updateLineNumberArea(const QRect &) { }

void CodeEditor::updateExtraSelection() { }

void CodeEditor::updateStyle()
{
    updateExtraSelection();
}

void CodeEditor::onSelectionChanged()
{
    updateExtraSelection();
}

bool CodeEditor::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
        // The editor's own undo, redo and clipboard restore every cursor, so a window shortcut
        // bound to the same keys must not take them first.
        if (keyEvent->matches(QKeySequence::Undo) || keyEvent->matches(QKeySequence::Redo)
            || keyEvent->matches(QKeySequence::Copy) || keyEvent->matches(QKeySequence::Cut)
            || keyEvent->matches(QKeySequence::Paste)
            || (keyEvent->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
            keyEvent->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void CodeEditor::focusOutEvent(QFocusEvent *event)
{
    resetEditGroup();
    QPlainTextEdit::focusOutEvent(event);
}

void CodeEditor::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    // The platform draws the main caret; the extra ones are the editor's.
    if (extraCursors.isEmpty() || !hasFocus() || isReadOnly())
        return;
    QPainter painter(viewport());
    const QColor colour
        = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    const int width = qMax(1, caretWidth);
    const QRect visible = viewport()->rect();
    for (const QTextCursor &cursor : extraCursors) {
        const QRect caret = cursorRect(cursor);
        if (visible.intersects(caret.adjusted(-width, 0, width, 0)))
            painter.fillRect(QRect(caret.left(), caret.top(), width, caret.height()), colour);
    }
}
