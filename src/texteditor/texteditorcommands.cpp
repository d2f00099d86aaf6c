/*
 * Carries out editor commands named by id, on the one cursor of a plain editor or on the cursors
 * of a CodeEditor. textEditorCommand() sends selection commands to functions that only build new
 * cursors, and edits down one of two paths. editAtEachCursor() edits through the cursors
 * themselves, from the bottom up. editWholeText() takes the text as lines, changes them in memory
 * while noting hunks and cursor places, and has writeBack() apply the hunks and rebuild the
 * cursors. Both paths record the cursors for undo before the edit, make it one edit block and end
 * in handBack().
 */
#include "texteditor/texteditorcommands.h"

#include "texteditor/codeeditor.h"

#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

namespace {

const QString indentUnit = QStringLiteral("    ");
// Equals the length of indentUnit, so one outdent takes back one indent.
constexpr int outdentWidth = 4;

// The lines one cursor covers, as block numbers with both ends included.
struct LineSpan
{
    int first = 0;
    int last = 0;
};

// A run of neighbouring covered lines, both ends included: start 3 and end 5 are three lines.
struct LineRange
{
    int start = 0;
    int end = 0;
};

// Line and column of both ends, so the cursors survive the text being replaced as a whole.
struct CursorRecord
{
    int anchorLine = 0;
    int anchorColumn = 0;
    int positionLine = 0;
    int positionColumn = 0;
};

// A plain editor gives a list of one, so the commands need no case of their own for it.
QList<QTextCursor> cursorsOf(const QPlainTextEdit *editor)
{
    if (const auto *codeEditor = qobject_cast<const CodeEditor *>(editor))
        return codeEditor->allCursors();
    return { editor->textCursor() };
}

// An empty list leaves the editor as it is. A plain editor takes only the first cursor, so the
// order of the list matters there.
void handBack(QPlainTextEdit *editor, const QList<QTextCursor> &cursors)
{
    if (cursors.isEmpty())
        return;
    if (auto *codeEditor = qobject_cast<CodeEditor *>(editor))
        codeEditor->setCursors(cursors);
    else
        editor->setTextCursor(cursors.first());
    editor->setFocus(Qt::OtherFocusReason);
}

// Must run before the edit, while the cursors still stand where an undo should put them. Does
// nothing for a plain editor.
void recordCursorsForUndo(QPlainTextEdit *editor)
{
    if (auto *codeEditor = qobject_cast<CodeEditor *>(editor))
        codeEditor->pushCursorUndoState();
}

// A selection that ends at the very start of a line does not take that line with it.
LineSpan lineSpanOf(const QTextCursor &cursor)
{
    const QTextDocument *document = cursor.document();
    if (!cursor.hasSelection()) {
        const int line = cursor.blockNumber();
        return { line, line };
    }
    const int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    const QTextBlock endBlock = document->findBlock(end);
    if (end > start && end == endBlock.position())
        --end;
    return { document->findBlock(start).blockNumber(),
             document->findBlock(qMax(start, end)).blockNumber() };
}

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == QLatin1Char('_');
}

// The empty text needs its own test, since all_of() accepts an empty range. A selection over
// several lines fails, because its line separator is no word character.
bool isWord(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), isWordCharacter);
}

// In "id, width" the "id" at 0 is whole, while the one at 5 follows a "w" and is refused.
bool isWholeOccurrence(const QString &text, qsizetype start, qsizetype length)
{
    if (start > 0 && isWordCharacter(text.at(start - 1)))
        return false;
    const qsizetype after = start + length;
    return after >= text.size() || !isWordCharacter(text.at(after));
}

// The anchor is at start and the position at end, so typing or moving goes on from the end of the
// word.
QTextCursor selecting(QTextDocument *document, int start, int end)
{
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

// The word under the cursor, or, when there is none, the one just left of it.
QTextCursor wordUnderOrBefore(QTextCursor cursor)
{
    cursor.select(QTextCursor::WordUnderCursor);
    if (!cursor.hasSelection()) {
        // At the start of a line this steps to the end of the line above, whose last word may then
        // be taken. The cursor is a copy, so the caller's stays put.
        cursor.movePosition(QTextCursor::Left);
        cursor.select(QTextCursor::WordUnderCursor);
    }
    return cursor;
}

bool selectBeside(QPlainTextEdit *editor, bool above)
{
    if (auto *codeEditor = qobject_cast<CodeEditor *>(editor)) {
        if (above)
            codeEditor->addCursorsAbove();
        else
            codeEditor->addCursorsBelow();
        return true;
    }
    // With a single cursor there is none to add, so the selection grows by a line instead.
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(above ? QTextCursor::Up : QTextCursor::Down, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    editor->setFocus(Qt::OtherFocusReason);
    return true;
}

// Without a selected word, each cursor selects the word at it. With selected words, one more
// occurrence of each distinct word joins the cursors, so repeating the command gathers them step
// by step.
bool selectWord(QPlainTextEdit *editor)
{
    const QList<QTextCursor> cursors = cursorsOf(editor);
    struct WordSelections
    {
        QSet<int> starts;
        int furthestEnd = 0;
    };
    // Grouped by word, so three cursors on the same word add one occurrence per call and not
    // three.
    QMap<QString, WordSelections> words;
    for (const QTextCursor &cursor : cursors) {
        const QString selected = cursor.selectedText();
        if (!isWord(selected))
            continue;
        WordSelections &word = words[selected];
        word.starts.insert(cursor.selectionStart());
        word.furthestEnd = qMax(word.furthestEnd, cursor.selectionEnd());
    }

    if (words.isEmpty()) {
        QList<QTextCursor> selected;
        bool anySelection = false;
        for (const QTextCursor &cursor : cursors) {
            selected.append(wordUnderOrBefore(cursor));
            anySelection = anySelection || selected.last().hasSelection();
        }
        // One cursor that found a word is enough; the others are handed back with it, without a
        // selection.
        if (!anySelection)
            return false;
        handBack(editor, selected);
        return true;
    }

    // The plain text has one character for each document position, line breaks included, so an
    // index into it serves directly as a cursor position.
    const QString text = editor->document()->toPlainText();
    QList<QTextCursor> added;
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        const QString &word = it.key();
        // Finds a whole occurrence that starts in [from, before) and that no cursor has selected
        // yet, or gives -1. The search resumes at at + 1, not behind the match, so an occurrence
        // overlapping a refused one is still tried.
        const auto nextFree = [&](qsizetype from, qsizetype before) -> qsizetype {
            for (qsizetype at = text.indexOf(word, from); at >= 0 && at < before;
                 at = text.indexOf(word, at + 1)) {
                if (isWholeOccurrence(text, at, word.size()) && !it->starts.contains(int(at)))
                    return at;
            }
            return -1;
        };
        // Looks below the furthest selection first, then wraps to the top. With "id" selected at
        // 10 and free at 4 and 30, the first call adds 30 and the second adds 4.
        qsizetype found = nextFree(it->furthestEnd, text.size());
        if (found < 0)
            found = nextFree(0, it->furthestEnd);
        if (found >= 0)
            added.append(selecting(editor->document(), int(found), int(found + word.size())));
    }
    if (!added.isEmpty())
        handBack(editor, cursors + added);
    // True even when each occurrence is already selected: the command applied, and the selections
    // stay as they are.
    return true;
}

// Replaces the cursors with one for each whole occurrence of their words. A cursor without a
// selection stands for the word at it or just left of it; a selection that is no word is passed
// over.
bool selectAllWords(QPlainTextEdit *editor)
{
    // A set, so a word under several cursors is searched once and its occurrences are not selected
    // twice.
    std::set<QString> words;
    for (const QTextCursor &cursor : cursorsOf(editor)) {
        const QString candidate = cursor.hasSelection() ? cursor.selectedText()
                                                        : wordUnderOrBefore(cursor).selectedText();
        if (isWord(candidate))
            words.insert(candidate);
    }
    if (words.empty())
        return false;

    const QString text = editor->document()->toPlainText();
    QList<QTextCursor> found;
    for (const QString &word : words) {
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            if (isWholeOccurrence(text, at, word.size()))
                found.append(selecting(editor->document(), int(at), int(at + word.size())));
        }
    }
    if (found.isEmpty())
        return false;
    // The list is grouped by word in sorted order, not by place in the text, so a plain editor
    // selects the first occurrence of the word that sorts first.
    handBack(editor, found);
    return true;
}

// Goes by the line of each cursor's position: a selection over several lines shrinks to that line.
// The line break stays outside the selection.
bool selectCurrentLine(QPlainTextEdit *editor, QList<QTextCursor> cursors)
{
    for (QTextCursor &cursor : cursors) {
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    handBack(editor, cursors);
    return true;
}

// --- Edits at each cursor -----------------------------------------------------------------

enum class LineEdit {
    // changesText() and applyLineEdit() both switch over these values, so a new one needs a case
    // in each.
    InsertBelow,
    InsertAbove,
    Delete,
    Duplicate,
    JoinBelow,
    DeleteToEnd,
};

// Two cursors on one line must not delete or copy it twice. Cutting to the end is different: each
// cursor has a stretch of its own to remove.
bool editsEachLineOnce(LineEdit edit)
{
    return edit != LineEdit::DeleteToEnd;
}

// Whether the edit changes the text at all: a cursor record pushed for an edit that leaves no
// undo step would be taken for the next unrecorded edit's and put its cursors back wrongly.
bool changesText(const QTextDocument *document, const QList<QTextCursor> &cursors, LineEdit edit)
{
    switch (edit) {
    case LineEdit::InsertBelow:
    case LineEdit::InsertAbove:
    case LineEdit::Duplicate:
        return true;
    case LineEdit::Delete:
        // Only an empty document has nothing to give up; elsewhere even an empty line takes a line
        // break with it.
        return !document->isEmpty();
    case LineEdit::JoinBelow:
        // The last line has nothing below to join, so one cursor above it is needed for a change.
        return std::any_of(cursors.cbegin(), cursors.cend(), [&](const QTextCursor &cursor) {
            return cursor.blockNumber() < document->blockCount() - 1;
        });
    case LineEdit::DeleteToEnd:
        // The edit removes from the anchor to the end of the position's line, so the anchor
        // decides whether anything goes. length() counts the line break, hence the - 1.
        return std::any_of(cursors.cbegin(), cursors.cend(), [](const QTextCursor &cursor) {
            const QTextBlock block = cursor.block();
            return cursor.anchor() != block.position() + block.length() - 1;
        });
    }
    return true;
}

void applyLineEdit(QTextCursor &cursor, LineEdit edit)
{
    switch (edit) {
    case LineEdit::InsertBelow:
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertBlock();
        break;
    case LineEdit::InsertAbove:
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.insertBlock();
        // insertBlock() pushes the old line down and the cursor with it; this goes back up to the
        // new empty line.
        cursor.movePosition(QTextCursor::PreviousBlock);
        break;
    case LineEdit::Delete:
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // The text is gone, now its line break follows. The last line has none after it, so the
        // one before it goes: deleting "b" from "a\nb" leaves "a". A document of one line keeps
        // that line, empty.
        if (!cursor.atEnd())
            cursor.deleteChar();
        else if (!cursor.atStart())
            cursor.deletePreviousChar();
        break;
    case LineEdit::Duplicate: {
        const QString line = cursor.block().text();
        cursor.movePosition(QTextCursor::EndOfBlock);
        // The cursor ends behind the copy, on the new line.
        cursor.insertText(QLatin1Char('\n') + line);
        break;
    }
    case LineEdit::JoinBelow:
        cursor.movePosition(QTextCursor::EndOfBlock);
        // The lines meet without a space between them: "a" above "b" becomes "ab". On the last
        // line the cursor is at the end of the document and nothing happens.
        if (!cursor.atEnd())
            cursor.deleteChar();
        break;
    case LineEdit::DeleteToEnd:
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
    }
}

bool editAtEachCursor(QPlainTextEdit *editor, QList<QTextCursor> cursors, LineEdit edit)
{
    QTextDocument *document = editor->document();
    if (changesText(document, cursors, edit))
        recordCursorsForUndo(editor);
    // Further down first, so no edit shifts a line that is still to be edited.
    std::stable_sort(
        cursors.begin(), cursors.end(),
        [](const QTextCursor &a, const QTextCursor &b) { return a.position() > b.position(); });
    // Taken before the first edit, because an edit can move a cursor to another line. Working
    // upward keeps the numbers of the lines still to come valid.
    std::vector<int> startLines;
    startLines.reserve(cursors.size());
    for (const QTextCursor &cursor : cursors)
        startLines.push_back(cursor.blockNumber());

    // An edit block belongs to the document, not to the cursor that opens it, so this one joins
    // the edits made through the other cursors into a single undo step.
    QTextCursor block(document);
    block.beginEditBlock();
    QSet<int> editedLines;
    for (qsizetype index = 0; index < cursors.size(); ++index) {
        if (editsEachLineOnce(edit)) {
            // The skipped cursor is still handed back below; Qt has moved it along with the edit
            // of its line.
            if (editedLines.contains(startLines[index]))
                continue;
            editedLines.insert(startLines[index]);
        }
        applyLineEdit(cursors[index], edit);
    }
    block.endEditBlock();
    handBack(editor, cursors);
    return true;
}

// --- Edits of the whole text --------------------------------------------------------------

// Lines [first, end) of the text before the command give way to lines.
struct LineHunk
{
    // With first equal to end nothing is taken and lines go in before first; with empty lines the
    // range is only removed.
    int first = 0;
    int end = 0;
    QStringList lines;
};

// The text as lines and what the command made of them. The hunks say the same in terms of
// the lines before the command, so only the lines that change are written back: replacing a
// large text as a whole costs far more than the change, and more still with many cursors.
struct LinesAtCursors
{
    QStringList lines;
    // One for each cursor, in the order of the list, with the true ends of its selection even
    // where lineSpanOf() leaves the last line out.
    std::vector<CursorRecord> records;
    // Ascending, each line once however many cursors touch it.
    std::vector<int> covered;
    // The covered lines joined into runs: 2, 3, 4 and 7 give 2 to 4 and 7 to 7.
    std::vector<LineRange> ranges;
    std::vector<LineHunk> hunks;
};

LinesAtCursors linesAtCursors(const QPlainTextEdit *editor, const QList<QTextCursor> &cursors)
{
    const QTextDocument *document = editor->document();
    LinesAtCursors state;
    state.lines = document->toPlainText().split(QLatin1Char('\n'));
    if (state.lines.isEmpty())
        state.lines.append(QString());

    std::set<int> covered;
    for (const QTextCursor &cursor : cursors) {
        const QTextBlock anchorBlock = document->findBlock(cursor.anchor());
        const QTextBlock positionBlock = document->findBlock(cursor.position());
        state.records.push_back(
            { anchorBlock.blockNumber(), cursor.anchor() - anchorBlock.position(),
              positionBlock.blockNumber(), cursor.position() - positionBlock.position() });
        const LineSpan span = lineSpanOf(cursor);
        for (int line = qMax(span.first, 0); line <= span.last; ++line)
            covered.insert(line);
    }
    state.covered.assign(covered.cbegin(), covered.cend());
    // The lines come in ascending order, so each extends the last run or opens a new one. At least
    // one uncovered line lies between two runs, which moveLines() relies on.
    for (const int line : state.covered) {
        if (!state.ranges.empty() && state.ranges.back().end == line - 1)
            state.ranges.back().end = line;
        else
            state.ranges.push_back({ line, line });
    }
    return state;
}

// Hands both ends of each record to change by reference, so a selection's anchor is adjusted
// together with its position.
template<typename Change> void forEachRecordLine(std::vector<CursorRecord> &records, Change change)
{
    for (CursorRecord &record : records) {
        change(record.anchorLine, record.anchorColumn);
        change(record.positionLine, record.positionColumn);
    }
}

void shiftLinesAfter(std::vector<CursorRecord> &records, int after, int by)
{
    forEachRecordLine(records, [&](int &line, int &) {
        if (line > after)
            line += by;
    });
}

// Adds one empty line per range, not per covered line. Going from the last range to the first
// keeps the indexes of the earlier ones equal to the line numbers before the command, which is
// what the hunks must hold.
void insertEmptyLines(LinesAtCursors &state, bool below)
{
    for (auto range = state.ranges.crbegin(); range != state.ranges.crend(); ++range) {
        const int count = int(state.lines.size());
        if (below && range->end >= 0 && range->end < count) {
            state.lines.insert(range->end + 1, QString());
            state.hunks.push_back({ range->end + 1, range->end + 1, { QString() } });
            shiftLinesAfter(state.records, range->end, 1);
        } else if (!below && range->start >= 0 && range->start <= count) {
            state.lines.insert(range->start, QString());
            state.hunks.push_back({ range->start, range->start, { QString() } });
            // Counted from start - 1, so the covered lines move down with their cursors. Inserting
            // below leaves both where they are.
            shiftLinesAfter(state.records, range->start - 1, 1);
        }
    }
}

void deleteLines(LinesAtCursors &state)
{
    for (auto range = state.ranges.crbegin(); range != state.ranges.crend(); ++range) {
        const int low = qMax(range->start, 0);
        const int high = qMin(range->end, int(state.lines.size()) - 1);
        if (high < low)
            continue;
        const int removed = high - low + 1;
        state.lines.remove(low, removed);
        state.hunks.push_back({ low, high + 1, {} });
        forEachRecordLine(state.records, [&](int &line, int &column) {
            if (line > high) {
                line -= removed;
            } else if (line >= low) {
                line = low;
                column = 0;
            }
        });
    }
    // Even an empty text has one line.
    if (state.lines.isEmpty())
        state.lines.append(QString());
}

// Copies each range as a whole below itself: lines "a" and "b" become a, b, a, b. Cursors in the
// range stay on the upper copy, and those further down move by the number of lines copied.
void duplicateLines(LinesAtCursors &state)
{
    for (auto range = state.ranges.crbegin(); range != state.ranges.crend(); ++range) {
        const int low = qMax(range->start, 0);
        const int high = qMin(range->end, int(state.lines.size()) - 1);
        if (high < low)
            continue;
        const QStringList copies = state.lines.mid(low, high - low + 1);
        for (qsizetype index = 0; index < copies.size(); ++index)
            state.lines.insert(high + 1 + index, copies.at(index));
        state.hunks.push_back({ high + 1, high + 1, copies });
        shiftLinesAfter(state.records, high, int(copies.size()));
    }
}

// The neighbouring line passes to the other side of each range; ranges are never adjacent, so
// each rotation touches lines of its own.
bool moveLines(LinesAtCursors &state, bool up)
{
    const int count = int(state.lines.size());
    bool moved = false;
    // Moving keeps the number of lines, so the ranges can be taken top down without upsetting the
    // numbers of later ones.
    for (const LineRange &range : state.ranges) {
        // A range already at the edge of the text stays, while the others still move.
        if (up ? range.start <= 0 : range.end + 1 >= count)
            continue;
        if (range.start < 0 || range.end >= count)
            continue;
        moved = true;
        const auto begin = state.lines.begin();
        const int first = up ? range.start - 1 : range.start;
        const int end = up ? range.end + 1 : range.end + 2;
        if (up)
            std::rotate(begin + first, begin + range.start, begin + end);
        else
            std::rotate(begin + first, begin + range.end + 1, begin + end);
        state.hunks.push_back({ first, end, state.lines.mid(first, end - first) });
        // A record moved here is not caught again by a later range: going down, it lands at most
        // on the uncovered line before the next one.
        for (CursorRecord &record : state.records) {
            if (record.positionLine >= range.start && record.positionLine <= range.end)
                record.positionLine += up ? -1 : 1;
        }
    }
    // Tells editWholeText() to write nothing, so a move that cannot happen leaves no undo step.
    if (!moved)
        return false;
    // A move drops the selections; each cursor is left without one at its position.
    for (CursorRecord &record : state.records) {
        record.anchorLine = record.positionLine;
        record.anchorColumn = record.positionColumn;
    }
    return true;
}

// The lines that shifted are the lines that changed.
void shiftColumns(LinesAtCursors &state, const QMap<int, int> &shifts)
{
    for (auto shift = shifts.cbegin(); shift != shifts.cend(); ++shift)
        state.hunks.push_back({ shift.key(), shift.key() + 1, { state.lines.at(shift.key()) } });
    if (shifts.isEmpty())
        return;
    // Columns move by the full shift wherever they stand on the line: an outdent by 4 takes column
    // 6 to 2 and column 2 to 0.
    forEachRecordLine(state.records, [&](int &line, int &column) {
        const auto shift = shifts.constFind(line);
        if (shift != shifts.cend())
            column = qMax(0, column + *shift);
    });
}

QString commentPrefixOf(const QPlainTextEdit *editor)
{
    if (const auto *codeEditor = qobject_cast<const CodeEditor *>(editor))
        return codeEditor->commentPrefix();
    return CodeEditor::defaultCommentPrefix();
}

// Each covered line toggles by itself, so in a mixed selection the commented lines lose the prefix
// and the others gain it.
void toggleComments(LinesAtCursors &state, const QString &prefix)
{
    static const QRegularExpression nonSpace(QStringLiteral("\\S"));
    // Compared without its spaces, so with the prefix "# " a line "#x" is recognised as a comment
    // too.
    const QString bare = prefix.trimmed();
    QMap<int, int> shifts;
    for (const int line : state.covered) {
        // The covered lines ascend, so the ones after this would be out of range as well.
        if (line >= state.lines.size())
            break;
        QString &text = state.lines[line];
        const qsizetype first = text.indexOf(nonSpace);
        if (first >= 0 && QStringView(text).mid(first).startsWith(bare)) {
            // Takes at most one space with the marker: "  # x" becomes "  x" with a shift of -2,
            // and further spaces stay as the comment's own indent.
            qsizetype removed = bare.size();
            if (first + removed < text.size() && text.at(first + removed) == QLatin1Char(' '))
                ++removed;
            text.remove(first, removed);
            shifts.insert(line, -int(removed));
        } else {
            // Goes behind the indent, so the code keeps its column; a blank line takes the prefix
            // at its end.
            text.insert(first >= 0 ? first : text.size(), prefix);
            shifts.insert(line, int(prefix.size()));
        }
    }
    shiftColumns(state, shifts);
}

// Blank lines are indented like the others, so each covered line in the text gets a shift and a
// hunk.
void indentLines(LinesAtCursors &state)
{
    QMap<int, int> shifts;
    for (const int line : state.covered) {
        if (line >= state.lines.size())
            break;
        state.lines[line].prepend(indentUnit);
        shifts.insert(line, int(indentUnit.size()));
    }
    shiftColumns(state, shifts);
}

void outdentLines(LinesAtCursors &state)
{
    QMap<int, int> shifts;
    for (const int line : state.covered) {
        if (line >= state.lines.size())
            break;
        QString &text = state.lines[line];
        int removed = 0;
        // One leading tab counts as a full level. Otherwise up to four spaces go, so a line
        // indented by two loses just those.
        if (text.startsWith(QLatin1Char('\t'))) {
            removed = 1;
        } else {
            while (removed < outdentWidth && removed < text.size()
                   && text.at(removed) == QLatin1Char(' '))
                ++removed;
        }
        // A line without indent gets no shift and so no hunk.
        if (removed == 0)
            continue;
        text.remove(0, removed);
        shifts.insert(line, -removed);
    }
    shiftColumns(state, shifts);
}

// Writes one hunk into the document as an insertion, a replacement or a removal. The hunk's
// numbers must still fit the document, so hunks further down have to be written before it.
void replaceLines(QTextCursor &edit, const LineHunk &hunk)
{
    const QTextDocument *document = edit.document();
    const int count = document->blockCount();
    const QString text = hunk.lines.join(QLatin1Char('\n'));
    const auto startOf = [&](int line) { return document->findBlockByNumber(line).position(); };
    const auto endOf = [&](int line) {
        const QTextBlock block = document->findBlockByNumber(line);
        // length() counts the line break, so this is the place just before it.
        return block.position() + block.length() - 1;
    };
    if (hunk.first == hunk.end) {
        // Ahead of an existing line the break follows the new text. Behind the last line it has to
        // come first: "x" inserted at 2 turns "a\nb" into "a\nb\nx".
        if (hunk.first < count) {
            edit.setPosition(startOf(hunk.first));
            edit.insertText(text + QLatin1Char('\n'));
        } else {
            edit.setPosition(endOf(count - 1));
            edit.insertText(QLatin1Char('\n') + text);
        }
        return;
    }
    if (!hunk.lines.isEmpty()) {
        // The selection stops before the last line's break, which then ends the new text.
        edit.setPosition(startOf(hunk.first));
        edit.setPosition(endOf(hunk.end - 1), QTextCursor::KeepAnchor);
        edit.insertText(text);
        return;
    }
    // Lines taken away go with one line break: the one after them, or before the last line.
    if (hunk.end < count) {
        edit.setPosition(startOf(hunk.first));
        edit.setPosition(startOf(hunk.end), QTextCursor::KeepAnchor);
    } else {
        edit.setPosition(hunk.first > 0 ? endOf(hunk.first - 1) : 0);
        edit.setPosition(endOf(count - 1), QTextCursor::KeepAnchor);
    }
    edit.removeSelectedText();
}

void writeBack(QPlainTextEdit *editor, const LinesAtCursors &state)
{
    QTextDocument *document = editor->document();
    const QString text = state.lines.join(QLatin1Char('\n'));
    // Writing an empty text over an empty document leaves no undo step to record cursors for.
    if (!document->isEmpty() || !text.isEmpty())
        recordCursorsForUndo(editor);
    // Every live cursor on the document is moved along with each line written; the editor's
    // own are rebuilt below anyway.
    if (auto *codeEditor = qobject_cast<CodeEditor *>(editor))
        codeEditor->clearExtraCursors();
    QTextCursor edit(document);
    edit.beginEditBlock();
    // Without a hunk, as when no line had an indent to lose, the same text is written over itself.
    // That still makes the undo step the cursors recorded above belong to.
    if (state.hunks.empty()) {
        edit.select(QTextCursor::Document);
        edit.insertText(text);
    }
    // Later hunks first, so the line numbers of the earlier ones still hold.
    std::vector<LineHunk> hunks = state.hunks;
    std::sort(hunks.begin(), hunks.end(),
              [](const LineHunk &a, const LineHunk &b) { return a.first > b.first; });
    for (const LineHunk &hunk : hunks)
        replaceLines(edit, hunk);
    edit.endEditBlock();

    const int lastLine = document->blockCount() - 1;
    const auto placeOf = [&](int line, int column) {
        const QTextBlock block = document->findBlockByNumber(qBound(0, line, lastLine));
        return block.position() + qBound(0, column, block.length() - 1);
    };
    QList<QTextCursor> cursors;
    cursors.reserve(qsizetype(state.records.size()));
    for (const CursorRecord &record : state.records) {
        QTextCursor cursor(document);
        // Anchor first, then position, so a selection made backwards keeps its direction.
        cursor.setPosition(placeOf(record.anchorLine, record.anchorColumn));
        cursor.setPosition(placeOf(record.positionLine, record.positionColumn),
                           QTextCursor::KeepAnchor);
        cursors.append(cursor);
    }
    handBack(editor, cursors);
}

// Edits on the lines that the cursors cover together. Only the two moves can end without writing
// anything.
enum class WholeTextEdit {
    InsertBelow,
    InsertAbove,
    Delete,
    Duplicate,
    MoveUp,
    MoveDown,
    Comment,
    Indent,
    Outdent,
};

bool editWholeText(QPlainTextEdit *editor, QList<QTextCursor> cursors, WholeTextEdit edit)
{
    LinesAtCursors state = linesAtCursors(editor, cursors);
    // The records now stand for the cursors. Dropping these, which is why callers move their list
    // in, spares Qt from shifting each of them with each line written.
    cursors.clear();
    if (edit == WholeTextEdit::MoveUp || edit == WholeTextEdit::MoveDown) {
        if (!moveLines(state, edit == WholeTextEdit::MoveUp))
            return false;
        writeBack(editor, state);
        return true;
    }
    switch (edit) {
    case WholeTextEdit::InsertBelow:
        insertEmptyLines(state, true);
        break;
    case WholeTextEdit::InsertAbove:
        insertEmptyLines(state, false);
        break;
    case WholeTextEdit::Delete:
        deleteLines(state);
        break;
    case WholeTextEdit::Duplicate:
        duplicateLines(state);
        break;
    case WholeTextEdit::Comment:
        toggleComments(state, commentPrefixOf(editor));
        break;
    case WholeTextEdit::Indent:
        indentLines(state);
        break;
    case WholeTextEdit::Outdent:
        outdentLines(state);
        break;
    // Dealt with above; named here so that the switch covers the whole enum.
    case WholeTextEdit::MoveUp:
    case WholeTextEdit::MoveDown:
        break;
    }
    writeBack(editor, state);
    return true;
}

// A selection that ends at the start of the next line does not count as spanning, as lineSpanOf()
// leaves that line out.
bool someCursorSpansLines(const QList<QTextCursor> &cursors)
{
    return std::any_of(cursors.cbegin(), cursors.cend(), [](const QTextCursor &cursor) {
        const LineSpan span = lineSpanOf(cursor);
        return span.first != span.last;
    });
}

// These leave the text alone, so they are let through on a read-only editor.
bool isSelectionCommand(const QString &id)
{
    static const QStringList ids
        = { QStringLiteral("select_current_line"), QStringLiteral("select_up"),
            QStringLiteral("select_down"), QStringLiteral("select_word"),
            QStringLiteral("select_all_words") };
    return ids.contains(id);
}

} // namespace

// False means the command was not carried out: no editor, an unknown id, an edit on a read-only
// editor, no word to select or no line that can move.
bool textEditorCommand(QPlainTextEdit *editor, const QString &id)
{
    if (!editor)
        return false;
    if (!isSelectionCommand(id) && editor->isReadOnly())
        return false;
    if (id == QLatin1String("select_up"))
        return selectBeside(editor, true);
    if (id == QLatin1String("select_down"))
        return selectBeside(editor, false);
    if (id == QLatin1String("select_word"))
        return selectWord(editor);
    if (id == QLatin1String("select_all_words"))
        return selectAllWords(editor);

    QList<QTextCursor> cursors = cursorsOf(editor);
    const bool spansLines = someCursorSpansLines(cursors);
    if (id == QLatin1String("select_current_line"))
        return selectCurrentLine(editor, cursors);

    // Per line when every cursor stays on one line, else as a whole over the lines covered.
    static const QMap<QString, std::pair<LineEdit, WholeTextEdit>> eitherWay = {
        { QStringLiteral("insert_line_below"),
          { LineEdit::InsertBelow, WholeTextEdit::InsertBelow } },
        { QStringLiteral("insert_line_above"),
          { LineEdit::InsertAbove, WholeTextEdit::InsertAbove } },
        { QStringLiteral("delete_line"), { LineEdit::Delete, WholeTextEdit::Delete } },
        { QStringLiteral("duplicate_line"), { LineEdit::Duplicate, WholeTextEdit::Duplicate } },
    };
    // Made through each cursor even when a selection spans several lines.
    static const QMap<QString, LineEdit> perCursor = {
        { QStringLiteral("join_line_below"), LineEdit::JoinBelow },
        { QStringLiteral("delete_to_end_of_line"), LineEdit::DeleteToEnd },
    };
    // Worked out on lines even for a single cursor without a selection.
    static const QMap<QString, WholeTextEdit> wholeText = {
        { QStringLiteral("move_line_up"), WholeTextEdit::MoveUp },
        { QStringLiteral("move_line_down"), WholeTextEdit::MoveDown },
        { QStringLiteral("comment_line"), WholeTextEdit::Comment },
        { QStringLiteral("indent_line"), WholeTextEdit::Indent },
        { QStringLiteral("outdent_line"), WholeTextEdit::Outdent },
    };
    if (const auto either = eitherWay.constFind(id); either != eitherWay.cend()) {
        // One spanning cursor sends the others down the whole-text path too, so lines that several
        // cursors share are edited once.
        return spansLines ? editWholeText(editor, std::move(cursors), either->second)
                          : editAtEachCursor(editor, cursors, either->first);
    }
    if (const auto edit = perCursor.constFind(id); edit != perCursor.cend())
        return editAtEachCursor(editor, cursors, *edit);
    if (const auto edit = wholeText.constFind(id); edit != wholeText.cend())
        return editWholeText(editor, std::move(cursors), *edit);
    return false;
}
