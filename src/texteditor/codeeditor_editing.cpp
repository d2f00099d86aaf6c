/*
 * Turns key presses into edits and cursor moves, at one cursor or at many. keyPressEvent handles
 * the standard shortcuts, then offers the key to moveAllCursors and applyKeyAtAllCursors while
 * extra cursors exist, and otherwise to applyKeyAtMainCursor. Both editing routes end in
 * applyKeyAt, which adds indentation, bracket pairs and overtyping around the plain edit. Edits at
 * several cursors form one undo step, and the lastEdit fields remember the previous one so that
 * quick typing can join it; resetEditGroup ends such a run.
 */
#include "texteditor/codeeditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>

namespace {

using BracketPair = CodeEditor::BracketPair;

// Quotes count as closing characters too, because their table entry has the same text on both
// sides.
bool isClosingCharacter(QChar character)
{
    for (const BracketPair &pair : CodeEditor::bracketPairTable()) {
        if (pair.closing.size() == 1 && pair.closing.at(0) == character)
            return true;
    }
    return false;
}

// The closing quote for a typed quote; empty for anything that is not a quote.
QString quoteCounterpart(const QString &text)
{
    for (const BracketPair &pair : CodeEditor::bracketPairTable()) {
        if (pair.opening == pair.closing && pair.opening == text)
            return pair.closing;
    }
    return {};
}

bool isReturnKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Qt reports Shift+Tab as Key_Backtab, so both keys have to be tested.
bool isTabKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// The names become part of the keys that editGroupKey builds, so a change from one category to
// another is what splits an undo run. A null character stands for a place where there is nothing
// to remove.
QString characterCategory(QChar character)
{
    if (character.isNull())
        return QStringLiteral("none");
    return character.isSpace() ? QStringLiteral("space") : QStringLiteral("text");
}

// Shift is left out on purpose: a shifted letter is still ordinary typing.
constexpr Qt::KeyboardModifiers commandModifiers
    = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

// The order matters: the first pair whose opening or closing is the typed text decides.
const QList<CodeEditor::BracketPair> &CodeEditor::bracketPairTable()
{
    // Equal opening and closing text is what marks an entry as a quote for the rest of the code.
    // Code that reads at(0) relies on the entries not being empty.
    static const QList<BracketPair> table = {
        { QStringLiteral("("), QStringLiteral(")") },
        { QStringLiteral("{"), QStringLiteral("}") },
        { QStringLiteral("["), QStringLiteral("]") },
        { QStringLiteral("\""), QStringLiteral("\"") },
        { QStringLiteral("'"), QStringLiteral("'") },
    };
    return table;
}

// An invalid timer alone makes continuesEditGroup refuse, so the next edit at several cursors
// starts a new undo step.
void CodeEditor::resetEditGroup()
{
    lastEditKind = NoEdit;
    lastEditCursorCount = 0;
    lastEditTimer.invalidate();
    lastEditKey.clear();
}

// Offset 0 is the character right after the caret and -1 the one before it. The lookup stays
// within the line and gives a null character past either end: in "ab" with the caret at 2, offset
// 0 is null and -1 is "b".
QChar CodeEditor::characterAtCursor(const QTextCursor &cursor, int offset) const
{
    const QString text = cursor.block().text();
    const int index = cursor.positionInBlock() + offset;
    return index >= 0 && index < text.size() ? text.at(index) : QChar();
}

bool CodeEditor::isWordCharacter(QChar character) const
{
    if (character.isNull())
        return false;
    return character.isLetterOrNumber() || character == QLatin1Char('_')
        || extraWordCharacters.contains(character);
}

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    // Keys on the number pad carry an additional modifier. Removing it lets the exact comparisons
    // below treat them like their counterparts on the main keyboard.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->matches(QKeySequence::Undo)) {
        undo();
        event->accept();
        return;
    }
    // Ctrl+Y is accepted as well, for platforms whose standard redo shortcut is a different one.
    if (event->matches(QKeySequence::Redo)
        || (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
        redo();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        resetEditGroup();
        copy();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // In a read-only editor the shortcut is still accepted, so it does not travel on to a
        // parent widget, but nothing is inserted.
        if (!isReadOnly()) {
            resetEditGroup();
            if (QClipboard *clipboard = QGuiApplication::clipboard())
                insertFromMimeData(clipboard->mimeData());
        }
        event->accept();
        return;
    }
    if (multiCursorEnabled && !extraCursors.isEmpty()) {
        if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
            clearExtraCursors();
            event->accept();
            return;
        }
        // Moves are tried before edits, and each method returns false for a key it does not
        // handle. A key refused by both goes on to the main cursor alone.
        if (moveAllCursors(event) || applyKeyAtAllCursors(event))
            return;
    }
    // Grouping by the lastEdit fields is used only for edits at several cursors, so a key handled
    // by the main cursor alone ends any run.
    resetEditGroup();
    applyKeyAtMainCursor(event, true);
}

// Puts the completer in front of the normal key handling. The edit runs on a copy of the widget's
// cursor, so its final position has to be written back at the end.
void CodeEditor::applyKeyAtMainCursor(QKeyEvent *event, bool handleCompletion)
{
    // The aids below edit through text cursors, which a read-only editor would not stop.
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (handleCompletion && currentCompleter) {
        const bool popupKey = key == Qt::Key_Escape || isTabKey(key) || isReturnKey(key);
        if (popupKey && currentCompleter->popup()->isVisible()) {
            // The popup's own key handling runs when the editor leaves the key alone.
            event->ignore();
            updateCompletion(event);
            return;
        }
        // Ctrl+Space asks for completions and returns before anything can be inserted.
        if ((event->modifiers() & Qt::ControlModifier) && key == Qt::Key_Space) {
            updateCompletion(event);
            return;
        }
    }
    QTextCursor cursor = textCursor();
    // The result tells whether completion should follow. It is false for the Tab, brace and
    // unindent shortcuts, which insert or remove only layout.
    const bool completes = applyKeyAt(cursor, event, true);
    if (cursor != textCursor())
        setTextCursor(cursor);
    if (completes && handleCompletion)
        updateCompletion(event);
}

// Applies one key at the given cursor and leaves the cursor where the caret should end up. Special
// cases return early; everything else goes through the plain edit first and is then amended. At
// the main cursor the widget does the plain edit, elsewhere applyPlainKey does.
bool CodeEditor::applyKeyAt(QTextCursor &cursor, QKeyEvent *event, bool atMainCursor)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QString text = event->text();
    // Both widths are kept at 1 or more because they are used as divisors. With characters 8 wide
    // and a tab stop of 32, one indentation is 4 columns.
    const qreal characterWidth = qMax<qreal>(1.0, QFontMetricsF(font()).averageCharWidth());
    const qreal tabStop = qMax<qreal>(1.0, tabStopDistance());
    const int defaultIndent = int(tabStop / characterWidth);
    event->accept();

    if (tabToSpaces && key == Qt::Key_Tab && modifiers == Qt::NoModifier) {
        cursor.insertText(tabReplacement);
        return false;
    }

    const QString line = cursor.block().text();
    // Measures the line's leading whitespace in columns, counting a tab as a full tab stop. With 4
    // columns to a tab, a tab and two spaces make 6.
    int indent = 0;
    for (const QChar character : line) {
        if (character == QLatin1Char(' '))
            ++indent;
        else if (character == QLatin1Char('\t'))
            indent = int(indent + tabStop / characterWidth);
        else
            break;
    }
    // Only whole tabs are counted: 6 columns at 4 to a tab give 1.
    const int tabCount = int(indent * characterWidth / tabStop);
    const QString lineIndent
        = tabToSpaces ? QString(indent, QLatin1Char(' ')) : QString(tabCount, QLatin1Char('\t'));
    // This is the character to the right of the caret, read before the key changes anything. The
    // tests further down depend on that earlier state.
    const QChar before = characterAtCursor(cursor, 0);

    // Enter between "{" and "}" opens an indented line and puts the brace on its own line below.
    // With 4 columns of indent and a step of 4, it inserts a break, 8 spaces, a break and 4
    // spaces, then moves left by 5 to the end of the inner line.
    if (autoIndent && isReturnKey(key) && before == QLatin1Char('}')
        && characterAtCursor(cursor, -1) == QLatin1Char('{')) {
        const QString inner = tabToSpaces ? QString(indent + defaultIndent, QLatin1Char(' '))
                                          : QString(tabCount + 1, QLatin1Char('\t'));
        cursor.insertText(QLatin1Char('\n') + inner + QLatin1Char('\n') + lineIndent);
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, lineIndent.size() + 1);
        return false;
    }

    if (tabToSpaces && key == Qt::Key_Backtab) {
        // One indentation step at most, and only indentation: a leading tab is a whole step,
        // so the text after it is never taken along.
        const int step = qMax(1, int(tabReplacement.size()));
        int width = 0;
        int count = 0;
        while (count < line.size() && width < step
               && (line.at(count) == QLatin1Char(' ') || line.at(count) == QLatin1Char('\t'))) {
            width += line.at(count) == QLatin1Char('\t') ? step : 1;
            ++count;
        }
        if (count > 0) {
            // A second cursor does the removal, so the caller's cursor keeps its place in the text
            // and is merely shifted by the document.
            QTextCursor indentation = cursor;
            indentation.movePosition(QTextCursor::StartOfBlock);
            indentation.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, count);
            indentation.removeSelectedText();
        }
        return false;
    }

    const bool plainKey = !text.isEmpty() && !(modifiers & commandModifiers);
    // Quotes are settled before the plain edit because opening and closing look alike, and only
    // the surroundings tell them apart. A selection is wrapped, an identical quote to the right is
    // stepped over, and a pair is inserted at the end of a line or before a closing character.
    // Before anything else, such as a word, the quote falls through and is inserted alone.
    if (autoPairs && plainKey) {
        const QString closingQuote = quoteCounterpart(text);
        if (!closingQuote.isEmpty()) {
            if (cursor.hasSelection()) {
                cursor.insertText(text + selectedPlainText(cursor) + closingQuote);
                return true;
            }
            if (closingQuote.at(0) == before) {
                cursor.movePosition(QTextCursor::NextCharacter);
                return true;
            }
            if (before.isNull() || isClosingCharacter(before)) {
                cursor.insertText(text + closingQuote);
                cursor.movePosition(QTextCursor::PreviousCharacter);
                return true;
            }
        }
    }

    // What the key inserts decides the aids after it: a key the text handling refuses (a Ctrl
    // chord that carries text, say) must not make the editor pair or overtype anything.
    const int selectedLength = cursor.selectionEnd() - cursor.selectionStart();
    const int charactersBefore = document()->characterCount();
    if (atMainCursor) {
        QPlainTextEdit::keyPressEvent(event);
        // The widget has edited through its own cursor, so the local copy is taken anew.
        cursor = textCursor();
    } else {
        applyPlainKey(cursor, event);
    }
    // True when the document grew by exactly this length once the replaced selection is
    // subtracted. With 100 characters and 3 selected, typing one letter must leave 98. It reads
    // the live count, so it has to be asked before an aid inserts more text.
    const auto inserted = [&](int length) {
        return document()->characterCount() == charactersBefore - selectedLength + length;
    };

    // The indentation was measured before the break, so it is that of the line the caret came
    // from.
    if (autoIndent && isReturnKey(key) && inserted(1))
        cursor.insertText(lineIndent);

    if (autoPairs && !text.isEmpty() && inserted(int(text.size()))
        && characterAtCursor(cursor, -1) == text.back()) {
        for (const BracketPair &pair : CodeEditor::bracketPairTable()) {
            if (pair.opening == text) {
                const QChar now = characterAtCursor(cursor, 0);
                // A bracket is paired only at the end of a line or before a closing character, so
                // typing "(" in front of a word does not put a ")" between them.
                if (now.isNull() || isClosingCharacter(before)) {
                    cursor.insertText(pair.closing);
                    cursor.movePosition(QTextCursor::PreviousCharacter);
                }
                break;
            }
            if (pair.closing == text) {
                // The typed bracket is already in the text, so overtyping removes it again and
                // steps over the existing one. Typing ")" in "()" with the caret in the middle
                // gives "())" for a moment and ends as "()" with the caret behind it.
                if (pair.closing.size() == 1
                    && characterAtCursor(cursor, 0) == pair.closing.at(0)) {
                    cursor.deletePreviousChar();
                    cursor.movePosition(QTextCursor::NextCharacter);
                }
                break;
            }
        }
    }
    return true;
}

void CodeEditor::applyPlainKey(QTextCursor &cursor, const QKeyEvent *event)
{
    // The plain-text editing the widget's own key handling does for the keys that act at
    // every cursor, done on the cursor itself: switching the widget's cursor to each of a
    // thousand cursors would lay out and scroll to every line they are on.
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Shift+Enter breaks the line inside the same block, while Enter alone starts a new block.
    if (isReturnKey(key)) {
        if (modifiers & Qt::ShiftModifier)
            cursor.insertText(QString(QChar::LineSeparator));
        else
            cursor.insertBlock();
        return;
    }
    // Every path in here returns, so the control character that these keys may carry as text is
    // never considered for insertion. Ctrl removes up to the word boundary, unless a selection
    // exists, which is then removed by itself.
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        const bool backwards = key == Qt::Key_Backspace;
        if (modifiers == Qt::ControlModifier) {
            if (!cursor.hasSelection())
                cursor.movePosition(backwards ? QTextCursor::PreviousWord : QTextCursor::NextWord,
                                    QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else if (modifiers == Qt::NoModifier) {
            if (backwards)
                cursor.deletePreviousChar();
            else
                cursor.deleteChar();
        } else if (backwards && modifiers == Qt::ShiftModifier) {
            cursor.deletePreviousChar();
        }
        return;
    }
    if (key == Qt::Key_Backtab)
        return;
    const QString text = event->text();
    if (text.isEmpty())
        return;
    const QChar first = text.at(0);
    // Control characters are refused, apart from the tab. A character outside the basic plane
    // arrives as two units, and is accepted only if both halves are there.
    const bool acceptable = first.category() == QChar::Other_Format || first.isPrint()
        || first.category() == QChar::Other_PrivateUse
        || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
        || first == QLatin1Char('\t');
    if (acceptable)
        cursor.insertText(text);
}

// Moves every cursor by the same operation and returns false if the key is not a move, so that the
// caller can try it as an edit.
bool CodeEditor::moveAllCursors(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool control = modifiers & Qt::ControlModifier;
    QTextCursor::MoveOperation operation = QTextCursor::NoMove;
    int steps = 1;
    // A page is the number of text lines that fit the viewport: 600 pixels at 20 a line give 30
    // steps. The inner and outer minimum of 1 guard against division by zero and a page key that
    // does nothing.
    const int pageStep
        = qMax(1, viewport()->height() / qMax(1, QFontMetrics(font()).lineSpacing()));
    switch (event->key()) {
    case Qt::Key_Home:
        operation = control ? QTextCursor::Start : QTextCursor::StartOfLine;
        break;
    case Qt::Key_End:
        operation = control ? QTextCursor::End : QTextCursor::EndOfLine;
        break;
    case Qt::Key_Left:
        operation = control ? QTextCursor::PreviousWord : QTextCursor::PreviousCharacter;
        break;
    case Qt::Key_Right:
        operation = control ? QTextCursor::NextWord : QTextCursor::NextCharacter;
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        operation = QTextCursor::Up;
        steps = event->key() == Qt::Key_PageUp ? pageStep : 1;
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        operation = QTextCursor::Down;
        steps = event->key() == Qt::Key_PageDown ? pageStep : 1;
        break;
    default:
        return false;
    }
    // Ctrl with a vertical key is not a cursor move here; refusing it leaves the key to the
    // widget.
    if (control && (operation == QTextCursor::Up || operation == QTextCursor::Down))
        return false;
    const QTextCursor::MoveMode mode
        = (modifiers & Qt::ShiftModifier) ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    QList<QTextCursor> cursors = allCursors();
    for (QTextCursor &cursor : cursors)
        cursor.movePosition(operation, mode, steps);
    setCursors(cursors);
    // Moving the cursors ends the typing run, so text typed at the new places becomes its own undo
    // step.
    resetEditGroup();
    ensureCursorVisible();
    event->accept();
    return true;
}

// Runs one key at every cursor inside a single edit block, so one undo takes it back everywhere.
// Returns false, with nothing changed, for a key that is not an edit.
bool CodeEditor::applyKeyAtAllCursors(QKeyEvent *event)
{
    if (isReadOnly())
        return false;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const Qt::KeyboardModifiers bare = modifiers & ~Qt::KeypadModifier;
    const bool plain = !(modifiers & commandModifiers);
    EditKind kind = OtherEdit;
    // Enter and Tab have to be tested before the text check, since they carry text and would
    // otherwise count as typing and be merged.
    if ((isReturnKey(key) || isTabKey(key)) && plain)
        kind = OtherEdit;
    else if (key == Qt::Key_Backspace && bare == Qt::NoModifier)
        kind = Backspace;
    else if (key == Qt::Key_Delete && bare == Qt::NoModifier)
        kind = Delete;
    else if (!event->text().isEmpty() && plain)
        kind = Typing;
    // This also admits deletions with Ctrl or Shift. They keep the kind OtherEdit, so they reach
    // every cursor but never join an earlier step.
    const bool deletion = (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        && !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
    if (!(kind == Typing || ((isReturnKey(key) || isTabKey(key)) && plain) || deletion))
        return false;

    const QList<QTextCursor> cursors = allCursors();
    // The key has to be built before the edits, because for deletions it looks at the characters
    // about to be removed.
    const QString groupKey = editGroupKey(kind, cursors, event);
    const bool joined = continuesEditGroup(kind, cursors, event, groupKey);
    const QList<int> order = endToStartOrder(cursors, key == Qt::Key_Backspace);

    // Edit blocks belong to the document, so opening one on this cursor also covers the changes
    // made through all the others. Joining reopens the previous undo step instead of starting a
    // new one.
    QTextCursor step = cursors.last();
    if (joined)
        step.joinPreviousEditBlock();
    else
        step.beginEditBlock();
    QList<QTextCursor> results = cursors;
    for (const int index : order) {
        QKeyEvent copy(event->type(), key, modifiers, event->text(), event->isAutoRepeat(),
                       event->count());
        QTextCursor cursor = cursors.at(index);
        applyKeyAt(cursor, &copy, false);
        // Results are stored by index because the cursors are visited in a different order from
        // the one they are kept in.
        results[index] = cursor;
    }
    step.endEditBlock();

    if (isMergeableEdit(kind, cursors, event)) {
        // Records that a word follows spaces typed in the same run. Typing "ab cd" quickly gives
        // two undo steps: "ab", and then " cd", since the space starts a new step and the letters
        // after it join that step.
        const bool afterSpaces = lastEditKey == QLatin1String("insert|space")
            || lastEditKey == QLatin1String("insert|space+text");
        lastEditKey = groupKey == QLatin1String("insert|text") && joined && afterSpaces
            ? QStringLiteral("insert|space+text")
            : groupKey;
        lastEditKind = kind;
        lastEditCursorCount = int(cursors.size());
        lastEditTimer.start();
    } else {
        resetEditGroup();
    }
    setCursors(results);
    ensureCursorVisible();
    event->accept();
    return true;
}

bool CodeEditor::isMergeableEdit(EditKind kind, const QList<QTextCursor> &cursors,
                                 const QKeyEvent *event) const
{
    if (kind != Typing && kind != Backspace && kind != Delete)
        return false;
    if (cursors.isEmpty())
        return false;
    // Replacing or deleting a selection stands as its own undo step, even if only one cursor has a
    // selection.
    for (const QTextCursor &cursor : cursors) {
        if (cursor.hasSelection())
            return false;
    }
    if (kind == Typing) {
        const QString text = event->text();
        // The size is counted in UTF-16 units, so an emoji made of two units is not merged.
        return text.size() == 1 && text.at(0) != QLatin1Char('\n')
            && text.at(0) != QLatin1Char('\r');
    }
    return true;
}

QString CodeEditor::editGroupKey(EditKind kind, const QList<QTextCursor> &cursors,
                                 const QKeyEvent *event) const
{
    if (!isMergeableEdit(kind, cursors, event))
        return {};
    if (kind == Typing)
        return QStringLiteral("insert|") + characterCategory(event->text().at(0));
    // A deletion lists the category at each cursor in turn, for example "text" for the first and
    // "space" for the second. The run therefore ends as soon as any one cursor crosses from a word
    // into whitespace or back.
    QStringList parts { QString::number(kind) };
    for (const QTextCursor &cursor : cursors) {
        const int position = cursor.position();
        // Backspace removes the character before the position and Delete the one at it. At the
        // very start of the document Backspace gives -1, which is recorded as "none".
        const int removed = kind == Backspace ? position - 1 : position;
        parts.append(characterCategory(removed >= 0 ? document()->characterAt(removed) : QChar()));
    }
    return parts.join(QLatin1Char('|'));
}

// Decides whether an edit joins the last undo step. It must follow within the keyboard input
// interval, be of the same kind and act on the same number of cursors; the category rules below
// then have the final say.
bool CodeEditor::continuesEditGroup(EditKind kind, const QList<QTextCursor> &cursors,
                                    const QKeyEvent *event, const QString &key) const
{
    if (!isMergeableEdit(kind, cursors, event) || !lastEditTimer.isValid())
        return false;
    if (lastEditTimer.elapsed() > QApplication::keyboardInputInterval())
        return false;
    if (kind != lastEditKind || cursors.size() != lastEditCursorCount)
        return false;
    if (kind != Typing)
        return key == lastEditKey;
    // A space joins only a run of spaces, so a space after a word opens a new step. Text joins
    // earlier text and spaces alike, which keeps a word together with the spaces in front of it.
    if (key == QLatin1String("insert|space"))
        return lastEditKey == QLatin1String("insert|space");
    return lastEditKey == QLatin1String("insert|text")
        || lastEditKey == QLatin1String("insert|space")
        || lastEditKey == QLatin1String("insert|space+text");
}
