/*
 * Offers completions for the word in front of the main cursor in the popup of a QCompleter.
 * updateCompletion takes a key event, cuts out the prefix that completionPrefixStart finds, gives
 * it to the completer and shows or hides the popup. Choosing an entry fires the completer's
 * activated signal, and insertCompletion puts the entry in place of the prefix, found by the same
 * rule. The extra word characters shape that rule: a double quote among them makes a quoted name
 * count as one word.
 */
#include "texteditor/codeeditor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// Typing one of these ends the word being completed, unless it is itself a word character.
const QString endOfWordCharacters = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");

} // namespace

void CodeEditor::setCompleter(QCompleter *completer)
{
    // Without this, a choice made in the replaced completer would still be inserted here, and
    // setting the same completer twice would insert each choice twice.
    if (currentCompleter)
        disconnect(currentCompleter, nullptr, this, nullptr);
    currentCompleter = completer;
    if (!completer)
        return;
    completer->setWidget(this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->popup()->setObjectName(QStringLiteral("codeEditorAutocompletePopup"));
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this,
            &CodeEditor::insertCompletion);
}

QCompleter *CodeEditor::completer() const
{
    return currentCompleter;
}

void CodeEditor::setExtraWordCharacters(const QString &characters)
{
    extraWordCharacters = characters;
}

void CodeEditor::setMinimumCompletionPrefixLength(int length)
{
    // With at least 1 required, typing cannot open the popup on an empty prefix; the shortcut
    // still can.
    minimumCompletionPrefixLength = qMax(1, length);
}

// Returns a document position, not a column; it equals the cursor's own position when there is no
// prefix.
int CodeEditor::completionPrefixStart() const
{
    const QTextCursor cursor = textCursor();
    const QString text = cursor.block().text();
    const int position = cursor.positionInBlock();
    const int blockStart = cursor.block().position();
    if (extraWordCharacters.contains(QLatin1Char('"'))) {
        // A quoted name is one word; a line break inside the block starts the line anew.
        const int lineStart = text.lastIndexOf(QChar::LineSeparator, position - 1) + 1;
        // The scan keeps the start of the quote still open at the cursor. In a."b c the prefix
        // starts at column 2, and in "a""b the doubled quote is skipped, so the name stays open
        // from column 0.
        int quoteStart = -1;
        for (int index = lineStart; index < position; ++index) {
            if (text.at(index) != QLatin1Char('"'))
                continue;
            if (quoteStart < 0)
                quoteStart = index;
            else if (index + 1 < position && text.at(index + 1) == QLatin1Char('"'))
                ++index;
            else
                quoteStart = -1;
        }
        if (quoteStart >= 0)
            return blockStart + quoteStart;
    }
    int start = position;
    while (start > 0 && isWordCharacter(text.at(start - 1)))
        --start;
    return blockStart + start;
}

void CodeEditor::updateCompletion(const QKeyEvent *event)
{
    if (!currentCompleter)
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shortcut = (modifiers & Qt::ControlModifier) && event->key() == Qt::Key_Space;
    const QString text = event->text();
    // The shortcut opens the popup whatever text the platform gives the chord.
    if (!shortcut && (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) && text.isEmpty())
        return;
    if (event->key() == Qt::Key_Delete)
        return;
    const int position = textCursor().position();
    const int start = completionPrefixStart();
    QString prefix;
    // With nothing before the cursor the prefix stays empty, which makes the shortcut list every
    // entry.
    if (start < position) {
        QTextCursor span = textCursor();
        span.setPosition(start);
        span.setPosition(position, QTextCursor::KeepAnchor);
        prefix = selectedPlainText(span);
    }
    QAbstractItemView *popup = currentCompleter->popup();
    if (!shortcut) {
        const QChar last = text.isEmpty() ? QChar() : text.back();
        if (text.isEmpty() || prefix.size() < minimumCompletionPrefixLength
            || (endOfWordCharacters.contains(last) && !isWordCharacter(last))) {
            popup->hide();
            return;
        }
    }
    // An unchanged prefix leaves the completer alone, so the row already chosen in the popup stays
    // current.
    if (prefix != currentCompleter->completionPrefix()) {
        currentCompleter->setCompletionPrefix(prefix);
        popup->setCurrentIndex(currentCompleter->completionModel()->index(0, 0));
    }
    QRect area = cursorRect();
    // The popup takes its width from this rectangle, and the cursor's own is far too narrow for
    // the entries.
    area.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width());
    currentCompleter->complete(area);
}

void CodeEditor::insertCompletion(const QString &completion)
{
    resetEditGroup();
    // A completer shared by several editors signals all of them; the one it is attached to does
    // the insert.
    if (!currentCompleter || currentCompleter->widget() != this)
        return;
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    cursor.setPosition(completionPrefixStart());
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    // Inserting over the selected prefix replaces it, so sel completed with SELECT gives SELECT
    // and not selSELECT.
    cursor.insertText(completion);
    setTextCursor(cursor);
}
