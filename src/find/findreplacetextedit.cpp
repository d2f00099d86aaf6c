/*
 * Splits Return into two meanings for a text field that may hold several lines: with Shift alone
 * it inserts a line break, and without modifiers it emits returnPressedSignal and leaves the text
 * alone. Every other key goes on to QPlainTextEdit.
 */
#include "find/findreplacetextedit.h"

#include <QKeyEvent>

FindReplaceTextEdit::FindReplaceTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void FindReplaceTextEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The keypad flag only says which Return key it was.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        // An exact comparison: Ctrl+Shift+Return matches neither branch and reaches the base
        // class.
        if (modifiers == Qt::ShiftModifier) {
            insertPlainText(QStringLiteral("\n"));
            event->accept();
            return;
        }
        if (!(modifiers
              & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            Q_EMIT returnPressedSignal();
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}
