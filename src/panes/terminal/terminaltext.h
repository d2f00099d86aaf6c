#pragma once

#include "panes/terminal/terminaltextkind.h"

#include <QColor>
#include <QKeySequence>
#include <QSize>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>

#include <array>
#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QTextDocument;
class QTextEdit;

// Pieces every terminal drawn in a text edit shares: formats of the text kinds, recolouring,
// the line history, the copy helpers and the left-button selection.
namespace TerminalText {

// The monospace font of 10 points, plain text only and no undo.
void setUpEdit(QTextEdit *edit);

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
// Pasted or dropped text as one input line: carriage returns go, line feeds become blanks.
QString singleLine(QString text);

// The position after the last character.
int documentEnd(const QTextDocument *document);
void moveCursorToEnd(QTextEdit *edit);
// The text from inputStart to the end.
QString inputText(const QTextEdit *edit, int inputStart);
// Everything from inputStart to the end becomes the text in the format; the cursor follows it.
void replaceInput(QTextEdit *edit, int inputStart, const QString &text,
                  const QTextCharFormat &format);
// Backspace, Delete, Home, End, Left and Right inside the input line that begins at
// inputStart; returns whether the key was one of them.
bool editInputLine(QTextEdit *edit, const QKeyEvent *event, int inputStart);
// A key's text goes in at the cursor, which first moves to the end when it lies before the
// input; a key without text changes nothing.
void insertTypedText(QTextEdit *edit, const QString &text, int inputStart,
                     const QTextCharFormat &format);

// Palette and style changes, after which every kind is given its colour again.
bool changesColors(const QEvent *event);
// Rows and columns of the view's text area in the edit's font, for the child's terminal.
QSize gridSize(const QTextEdit *edit);

// An entry of a terminal's context menu, which runs the action when triggered.
void addMenuEntry(QMenu *menu, const QString &text, bool enabled,
                  const std::function<void()> &action, const QKeySequence &shortcut = {});

// The texts of saving a terminal's output, translated by the terminal that saves.
struct SaveOutputTexts
{
    QString caption;
    QString startFolder;
    QString filter;
    QString failureTitle;
    // %1 is the chosen path.
    QString failureText;
};
// Asks for a file and writes the plain text to it as UTF-8 (aside and renamed, so a failed
// write leaves an older file as it was); a failure is shown in a box. Nothing for an empty
// document or a cancelled dialog.
void saveOutput(QTextEdit *edit, const SaveOutputTexts &texts);

} // namespace TerminalText

// The colours of the text kinds; each starts at the terminals' default.
class TerminalColors
{
public:
    QColor of(TerminalTextKind kind) const;
    // False when the kind already has that colour.
    bool set(TerminalTextKind kind, const QColor &color);

private:
    std::array<QColor, 5> colors { QColor(0, 255, 0), QColor(255, 255, 255), QColor(255, 100, 100),
                                   QColor(100, 200, 255), QColor(180, 180, 180) };
};

// Entered lines, newest first, at most `limit`; the newest is never stored twice in a row.
class TerminalHistory
{
public:
    static constexpr int limit = 100;

    void add(const QString &line);
    // Also ends browsing.
    void clear();
    bool isEmpty() const { return entries.isEmpty(); }
    int size() const { return int(entries.size()); }
    const QString &at(int index) const { return entries.at(index); }
    const QStringList &list() const { return entries; }
    // Oldest first, one entry per line.
    QString joinedOldestFirst() const;

    // Up (step +1) and Down (step -1) through the entries: the text the input line becomes,
    // or nothing when it stays. The first step up keeps the input as it was, and stepping
    // down past the newest entry gives it back.
    std::optional<QString> browse(int step, const QString &input);
    void stopBrowsing();

private:
    QStringList entries;
    int historyIndex = -1;
    QString savedInput;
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
