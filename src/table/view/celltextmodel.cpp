/*
 * Applies recorded edits to a plain string, with a cursor and an anchor but no widget. Both
 * positions count UTF-16 units and stay between 0 and the text's length, and the range between
 * them is what insertText replaces. applyKey turns a key into a cursor move or a replacement, and
 * its text changes all end in replaceRange. The simple flag selects a fast path wherever one unit
 * is known to be one character.
 */
#include "table/view/celltextmodel.h"

#include "table/view/celleditoperation.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace {

// Meta counts as Ctrl here just as in CellEditLog::isModelKey; if the two differed, an admitted
// key could act differently in the replay.
bool withCtrl(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::MetaModifier);
}

} // namespace

bool CellTextModel::isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

CellTextModel::CellTextModel(const QString &startText)
{
    setText(startText);
}

// Within ASCII each unit is a character of its own, except that a carriage return and a line feed
// form one grapheme; excluding the carriage return makes stepping by one unit correct.
bool CellTextModel::isSimpleText(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() <= 127 && c.unicode() != 13; });
}

void CellTextModel::setText(const QString &text)
{
    content = text;
    simple = isSimpleText(content);
    cursor = anchorPos = int(content.size());
}

void CellTextModel::setCursor(int position, int anchor)
{
    anchorPos = limited(anchor);
    cursor = limited(position);
}

void CellTextModel::insertText(const QString &text)
{
    // The anchor can lie on either side: anchor 7 and cursor 3 replace 4 units from 3. When they
    // are equal, this is a pure insertion.
    const int start = std::min(anchorPos, cursor);
    replaceRange(start, std::max(anchorPos, cursor) - start, text);
}

void CellTextModel::replaceRange(int start, int length, const QString &replacement)
{
    // Limiting start first keeps the upper bound for length from going negative. In a text of 5
    // units, start 3 and length 9 become 3 and 2.
    start = limited(start);
    length = std::clamp(length, 0, int(content.size()) - start);
    content.replace(start, length, replacement);
    // Only ever turns the flag off: after the last non-ASCII character is deleted, the slower path
    // stays in use until setText, with the same results.
    simple = simple && isSimpleText(replacement);
    cursor = anchorPos = start + int(replacement.size());
}

void CellTextModel::moveTo(int position, bool keepAnchor)
{
    cursor = limited(position);
    if (!keepAnchor)
        anchorPos = cursor;
}

int CellTextModel::limited(int position) const
{
    return std::clamp(position, 0, int(content.size()));
}

int CellTextModel::nextCharPosition(int position) const
{
    const int length = int(content.size());
    if (simple)
        return std::min(position + 1, length);
    // Steps over whole graphemes, so an e followed by a combining accent is passed in one move.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, content);
    finder.setPosition(limited(position));
    const qsizetype next = finder.toNextBoundary();
    return next < 0 ? length : int(next);
}

int CellTextModel::previousCharPosition(int position) const
{
    if (simple)
        return std::max(position - 1, 0);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, content);
    finder.setPosition(limited(position));
    const qsizetype previous = finder.toPreviousBoundary();
    return previous < 0 ? 0 : int(previous);
}

int CellTextModel::previousCodePointPosition(int position) const
{
    position = limited(position);
    if (position == 0)
        return 0;
    // A surrogate pair is one code point in two units and must not be split.
    const bool pair = !simple && position >= 2 && content.at(position - 1).isLowSurrogate()
        && content.at(position - 2).isHighSurrogate();
    return position - (pair ? 2 : 1);
}

QString CellTextModel::currentLine(int &lineStart) const
{
    // The search starts before the cursor, so a feed right at the cursor still ends the current
    // line. In "ab\ncd", cursor 2 gives start 0 and cursor 4 gives 3. Cursor 0 is handled apart
    // because a search from -1 would begin at the end of the text.
    lineStart = cursor > 0 ? int(content.lastIndexOf(QLatin1Char('\n'), cursor - 1)) + 1 : 0;
    return content.mid(lineStart, lineEnd() - lineStart);
}

int CellTextModel::lineEnd() const
{
    const qsizetype feed = content.indexOf(QLatin1Char('\n'), cursor);
    return feed < 0 ? int(content.size()) : int(feed);
}

bool CellTextModel::currentLineIsRightToLeft() const
{
    if (simple)
        return false;
    int lineStart = 0;
    return currentLine(lineStart).isRightToLeft();
}

int CellTextModel::wordMoveTarget(bool towardsRight) const
{
    int lineStart = 0;
    const QString line = currentLine(lineStart);
    // Directions are visual: moving right goes backwards through a right-to-left line, and moving
    // left goes backwards through a left-to-right one.
    const bool backwards = towardsRight == line.isRightToLeft();
    const int inLine = cursor - lineStart;
    // At a line's edge the move crosses just the line feed, and at the text's edge it stays in
    // place.
    if (backwards && inLine == 0)
        return std::max(cursor - 1, 0);
    if (!backwards && inLine == int(line.size()))
        return std::min(cursor + 1, int(content.size()));
    QTextLayout layout(line);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const int step = backwards ? layout.previousCursorPosition(inLine, QTextLayout::SkipWords)
                               : layout.nextCursorPosition(inLine, QTextLayout::SkipWords);
    // The layout knows only this line, so its position is shifted back into the whole text.
    return lineStart + step;
}

void CellTextModel::applyKey(const CellEditOperation &operation)
{
    const bool shift = operation.modifiers & Qt::ShiftModifier;
    const bool ctrl = withCtrl(operation.modifiers);
    const bool alt = operation.modifiers & Qt::AltModifier;
    // Tested before the key itself, which could otherwise be taken for a plain arrow and move by
    // one character.
    if (operation.wordMove == CellEditOperation::WordLeft
        || operation.wordMove == CellEditOperation::WordRight) {
        moveTo(wordMoveTarget(operation.wordMove == CellEditOperation::WordRight), shift);
        return;
    }
    const int key = operation.key;
    if (key == Qt::Key_A && ctrl && !alt) {
        anchorPos = 0;
        cursor = int(content.size());
        return;
    }
    if (isModifierKey(key))
        return;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without Shift the key ends the edit in an editor and never changes the text.
        if (shift)
            insertText(QStringLiteral("\n"));
        return;
    case Qt::Key_Backspace:
        if (hasSelection())
            insertText(QString());
        else if (cursor > 0) {
            // Backspace removes one code point where Delete removes a grapheme: behind an e with a
            // combining accent it takes only the accent, while Delete in front takes both.
            const int from = previousCodePointPosition(cursor);
            replaceRange(from, cursor - from, QString());
        }
        return;
    case Qt::Key_Delete:
        if (hasSelection()) {
            insertText(QString());
        } else if (cursor < int(content.size())) {
            const int at = cursor;
            replaceRange(at, nextCharPosition(at) - at, QString());
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool backwards = (key == Qt::Key_Right) == currentLineIsRightToLeft();
        int target = 0;
        // Without Shift, an arrow collapses a selection to its edge instead of stepping: with
        // anchor 2 and cursor 6 in left-to-right text, Left goes to 2 and Right to 6.
        if (shift || !hasSelection())
            target = backwards ? previousCharPosition(cursor) : nextCharPosition(cursor);
        else
            target = backwards ? std::min(anchorPos, cursor) : std::max(anchorPos, cursor);
        moveTo(target, shift);
        return;
    }
    case Qt::Key_Home: {
        int lineStart = 0;
        // Called only for the line start it writes back; with Ctrl that stays 0, the start of the
        // text.
        if (!ctrl)
            currentLine(lineStart);
        moveTo(lineStart, shift);
        return;
    }
    case Qt::Key_End:
        moveTo(ctrl ? int(content.size()) : lineEnd(), shift);
        return;
    default:
        break;
    }
    // Keys not handled above type their text over the selection; those without text change
    // nothing.
    if (!operation.text.isEmpty())
        insertText(operation.text);
}
