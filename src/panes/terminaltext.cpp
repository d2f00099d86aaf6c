#include "panes/terminaltext.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace TerminalText {

QTextCharFormat formatForKind(TerminalTextKind kind, const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    format.setProperty(terminalTextKindProperty, int(kind));
    return format;
}

void recolorKind(QTextDocument *document, TerminalTextKind kind, const QColor &color)
{
    const QTextCharFormat format = formatForKind(kind, color);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()
                || fragment.charFormat().property(terminalTextKindProperty).toInt() != int(kind))
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    }
    cursor.endEditBlock();
}

int kindAt(const QTextDocument *document, int position)
{
    const QTextBlock block = document->findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position))
            return fragment.charFormat().property(terminalTextKindProperty).toInt();
    }
    return 0;
}

void copyAllOutput(const QTextEdit *edit)
{
    const QString text = edit->toPlainText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

QString plainSelectionText(const QString &selectedText)
{
    QString text = selectedText;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace TerminalText

void TerminalHistory::add(const QString &line)
{
    if (line.isEmpty() || (!entries.isEmpty() && entries.first() == line))
        return;
    entries.prepend(line);
    while (entries.size() > limit)
        entries.removeLast();
}

QString TerminalHistory::joinedOldestFirst() const
{
    QStringList oldestFirst = entries;
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    return oldestFirst.join(QLatin1Char('\n'));
}

bool TerminalMouseSelection::press(QTextEdit *edit, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    QTextCursor cursor = edit->cursorForPosition(event->position().toPoint());
    edit->setTextCursor(cursor);
    selectionAnchor = cursor;
    selecting = true;
    return true;
}

bool TerminalMouseSelection::move(QTextEdit *edit, QMouseEvent *event)
{
    if (!selecting || !(event->buttons() & Qt::LeftButton))
        return false;
    QTextCursor cursor = selectionAnchor;
    cursor.setPosition(edit->cursorForPosition(event->position().toPoint()).position(),
                       QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    return true;
}

bool TerminalMouseSelection::release(QTextEdit *edit, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    selecting = false;
    return !edit->textCursor().hasSelection();
}
