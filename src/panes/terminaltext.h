#pragma once

#include "panes/terminaltextkind.h"

#include <QColor>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>

class QMouseEvent;
class QTextDocument;
class QTextEdit;

// Pieces every terminal drawn in a text edit shares: formats of the text kinds, recolouring,
// the line history, the copy helpers and the left-button selection.
namespace TerminalText {

// Foreground of the colour, the kind's number in terminalTextKindProperty.
QTextCharFormat formatForKind(TerminalTextKind kind, const QColor &color);
// Gives every fragment of that kind the colour; other fragments are left alone.
void recolorKind(QTextDocument *document, TerminalTextKind kind, const QColor &color);
// The kind stored at a document position (the character after it); 0 for none.
int kindAt(const QTextDocument *document, int position);

// The whole plain text to the clipboard when it is not empty.
void copyAllOutput(const QTextEdit *edit);
// Paragraph and line separators of a selection's text become line feeds.
QString plainSelectionText(const QString &selectedText);

} // namespace TerminalText

// Entered lines, newest first, at most `limit`; the newest is never stored twice in a row.
class TerminalHistory
{
public:
    static constexpr int limit = 100;

    void add(const QString &line);
    void clear() { entries.clear(); }
    bool isEmpty() const { return entries.isEmpty(); }
    int size() const { return int(entries.size()); }
    const QString &at(int index) const { return entries.at(index); }
    const QStringList &list() const { return entries; }
    // Oldest first, one entry per line.
    QString joinedOldestFirst() const;

private:
    QStringList entries;
};

// A left-button drag selects from the press position; other buttons are the edit's own.
class TerminalMouseSelection
{
public:
    // Each returns whether the event was handled here.
    bool press(QTextEdit *edit, QMouseEvent *event);
    bool move(QTextEdit *edit, QMouseEvent *event);
    // A handled release with nothing selected: the caller puts the cursor back into its input.
    bool release(QTextEdit *edit, QMouseEvent *event);
    void doubleClick() { selecting = false; }

private:
    bool selecting = false;
    QTextCursor selectionAnchor;
};
