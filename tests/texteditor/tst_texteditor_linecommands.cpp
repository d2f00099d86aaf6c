// The line and selection commands at one and at several cursors: the text and every cursor
// they leave, what they answer, how many undo steps they add and that one undo gives back the
// text and the cursors as they were.
//
// Cursors are written "line:column" for a caret and "line:column-line:column" for a selection
// (anchor first), 0-based, in the order of the editor's cursor list, separated by spaces.
#include "texteditor/codeeditor.h"
#include "texteditor/texteditorcommands.h"

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QtTest>

namespace {

int placeOf(const QTextDocument *document, const QString &lineColumn)
{
    const QStringList parts = lineColumn.split(QLatin1Char(':'));
    const QTextBlock block = document->findBlockByNumber(parts.at(0).toInt());
    return block.position() + parts.at(1).toInt();
}

// The reverse of placeOf: it finds the line that holds the position and subtracts that line's
// start, so 9 becomes "2:1" again. The position just before a line break still belongs to the line
// it ends, which is why a caret after "one" reads "0:3" and not "1:0".
QString lineColumnOf(const QTextDocument *document, int position)
{
    const QTextBlock block = document->findBlock(position);
    return QStringLiteral("%1:%2").arg(block.blockNumber()).arg(position - block.position());
}

// The places are looked up in the editor's current document, so the text has to be set first. The
// cursors are handed over in the order written, and an empty string gives an empty list.
void setCursorsText(CodeEditor &editor, const QString &cursors)
{
    QList<QTextCursor> list;
    for (const QString &place : cursors.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList ends = place.split(QLatin1Char('-'));
        QTextCursor cursor(editor.document());
        // A caret has no dash, so first and last are the same place and the second setPosition
        // lands on the anchor, selecting nothing. For "1:1-2:0" the anchor stays at 1:1 while the
        // position goes to 2:0, which keeps the direction of the selection.
        cursor.setPosition(placeOf(editor.document(), ends.first()));
        cursor.setPosition(placeOf(editor.document(), ends.last()), QTextCursor::KeepAnchor);
        list.append(cursor);
    }
    editor.setCursors(list);
}

// Because this writes the notation that setCursorsText reads, one string comparison checks the
// number of cursors, their order and the direction of each selection. A cursor whose anchor equals
// its position is written as a caret.
QString cursorsText(const CodeEditor &editor)
{
    QStringList parts;
    for (const QTextCursor &cursor : editor.allCursors()) {
        const QString position = lineColumnOf(editor.document(), cursor.position());
        parts.append(cursor.hasSelection() ? lineColumnOf(editor.document(), cursor.anchor())
                             + QLatin1Char('-') + position
                                           : position);
    }
    return parts.join(QLatin1Char(' '));
}

// An editor holding the text and the cursors, with an empty undo history.
void prepare(CodeEditor &editor, const QString &text, const QString &cursors)
{
    editor.setMultiCursorEnabled(true);
    // setPlainText clears the undo history and puts the cursor back to the start, so it has to
    // come before the cursors are set. Their lines and columns also refer to this new text.
    editor.setPlainText(text);
    setCursorsText(editor, cursors);
}

// The commands that can change the text, from which the random test draws. The select_ commands
// are left out, as their rows expect no undo step and would add nothing to undo.
const QStringList editingIds = {
    QStringLiteral("delete_line"),       QStringLiteral("duplicate_line"),
    QStringLiteral("move_line_up"),      QStringLiteral("move_line_down"),
    QStringLiteral("insert_line_below"), QStringLiteral("insert_line_above"),
    QStringLiteral("join_line_below"),   QStringLiteral("delete_to_end_of_line"),
    QStringLiteral("comment_line"),      QStringLiteral("indent_line"),
    QStringLiteral("outdent_line"),
};

} // namespace

// Most cases are rows of one table that command() runs through the same steps. The other tests
// cover what a row can't express: the comment prefix, a null editor, an editor of the plain Qt
// class, and long random sequences of commands.
class TestTextEditorLineCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the functions by name: it calls the one ending in _data first and then runs
    // its namesake once for each row, so renaming one means renaming both.
    void command_data();
    void command();
    void commentPrefixToggles_data();
    void commentPrefixToggles();
    void blankCommentPrefixKeepsTheDefault();
    void nullEditor();
    void plainTextEdit();
    void randomCommandsUndoneInFull();
};

// Each row streams its values in the order in which the columns are added here, and the types have
// to match. Plain string literals are accepted for the QString columns.
void TestTextEditorLineCommands::command_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cursors");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedCursors");
    // What textEditorCommand returns. It doesn't tell whether the text changed: some rows expect
    // true with no undo step, such as a join on the last line.
    QTest::addColumn<bool>("expectedResult");
    // Counted in undos as a user would make them, so a command that edits at three cursors still
    // expects 1.
    QTest::addColumn<int>("undoSteps");

    // The lines start at positions 0, 4, 8 and 14 and are 3, 3, 5 and 4 characters long, which
    // gives the largest column each line can have in the rows below.
    const QString four = QStringLiteral("one\ntwo\nthree\nfour");
    const QString sevenLines = QStringLiteral("l0\nl1\nl2\nl3\nl4\nl5\nl6");
    const QString words = QStringLiteral("foo bar\nbaz qux\nfoo x");

    // delete_line
    QTest::newRow("delete_line three cursors delete three lines")
        << "delete_line" << four << "0:1 1:1 2:1" << false << "four"
        << "0:0" << true << 1;
    QTest::newRow("delete_line two cursors on one line delete it once")
        << "delete_line" << four << "1:1 1:3" << false << "one\nthree\nfour"
        << "1:0" << true << 1;
    // The last line has no break after it, so the one before it goes too. Without that an empty
    // line would stay behind. The caret ends after "one", at 0:3.
    QTest::newRow("delete_line last line takes the break before it") << "delete_line"
                                                                     << "one\ntwo"
                                                                     << "1:2" << false << "one"
                                                                     << "0:3" << true << 1;
    QTest::newRow("delete_line only line empties it") << "delete_line"
                                                      << "one"
                                                      << "0:2" << false << ""
                                                      << "0:0" << true << 1;
    // Nothing can be removed, yet the command answers true, and it must not leave an empty undo
    // step behind.
    QTest::newRow("delete_line empty document stays empty") << "delete_line"
                                                            << ""
                                                            << "0:0" << false << ""
                                                            << "0:0" << true << 0;
    // The position decides here: it stands at 2:0, so "three" goes and "two", where the anchor is,
    // stays. indent_line treats such a selection the other way round and leaves the line of the
    // position alone.
    QTest::newRow("delete_line selection down to column 0 deletes the line of its position")
        << "delete_line" << four << "1:1-2:0" << false << "one\ntwo\nfour"
        << "2:0" << true << 1;
    QTest::newRow("delete_line selection over two lines deletes both")
        << "delete_line" << four << "0:1-1:2" << false << "three\nfour"
        << "0:0" << true << 1;
    // The caret ends at the start of the last line left, 1:0, and not at that line's end as it
    // does when a single caret deletes the last line.
    QTest::newRow("delete_line selection over the last two lines")
        << "delete_line" << four << "2:1-3:2" << false << "one\ntwo"
        << "1:0" << true << 1;
    QTest::newRow("delete_line selection over every line")
        << "delete_line" << four << "0:0-3:4" << false << ""
        << "0:0" << true << 1;
    QTest::newRow("delete_line read-only")
        << "delete_line" << four << "1:1" << true << four << "1:1" << false << 0;

    // duplicate_line
    QTest::newRow("duplicate_line three cursors")
        << "duplicate_line" << four << "0:1 1:1 2:1" << false
        << "one\none\ntwo\ntwo\nthree\nthree\nfour"
        << "5:5 3:3 1:3" << true << 1;
    // A caret that makes a copy goes to the end of that copy, here 2:3, while the other stays on
    // the original at 1:1. The resulting list runs from the bottom of the text upwards, as it does
    // in the row before with 5:5 3:3 1:3.
    QTest::newRow("duplicate_line two cursors on one line copy it once")
        << "duplicate_line" << four << "1:1 1:3" << false << "one\ntwo\ntwo\nthree\nfour"
        << "2:3 1:1" << true << 1;
    // Even an empty line is a line to copy: the text becomes a single break and the caret goes to
    // the second line.
    QTest::newRow("duplicate_line empty document gives two empty lines") << "duplicate_line"
                                                                         << ""
                                                                         << "0:0" << false << "\n"
                                                                         << "1:0" << true << 1;
    // Unlike a caret, a selection doesn't move to the copy: it stays on the original lines with
    // both ends unchanged. The two lines are copied as one block, giving one, two, one, two and
    // not one, one, two, two.
    QTest::newRow("duplicate_line selection over two lines copies both below")
        << "duplicate_line" << four << "0:1-1:2" << false << "one\ntwo\none\ntwo\nthree\nfour"
        << "0:1-1:2" << true << 1;
    // No break follows "four", so one has to be put between it and the copied block. The text
    // still ends without a break.
    QTest::newRow("duplicate_line selection over the last two lines")
        << "duplicate_line" << four << "2:1-3:2" << false << "one\ntwo\nthree\nfour\nthree\nfour"
        << "2:1-3:2" << true << 1;
    QTest::newRow("duplicate_line read-only")
        << "duplicate_line" << four << "1:1" << true << four << "1:1" << false << 0;

    // move_line_up
    QTest::newRow("move_line_up three cursors")
        << "move_line_up" << four << "1:1 2:1 3:1" << false << "two\nthree\nfour\none"
        << "0:1 1:1 2:1" << true << 1;
    // The line moves by one place although two carets ask for it. Both carets go with it and keep
    // their columns.
    QTest::newRow("move_line_up two cursors on one line")
        << "move_line_up" << four << "2:1 2:3" << false << "one\nthree\ntwo\nfour"
        << "1:1 1:3" << true << 1;
    // With no line above, the command answers false and leaves no undo step, which sets it apart
    // from commands that answer true when they have nothing to change.
    QTest::newRow("move_line_up at the top cannot move")
        << "move_line_up" << four << "0:1" << false << four << "0:1" << false << 0;
    // The name counts lines from 1, so these are l3, l4 and l5. They move as a block and l2 ends
    // up below them. The selection is given up: only its position is kept, one line higher, so 5:1
    // becomes 4:1.
    QTest::newRow("move_line_up selection of lines 4 to 6 leaves a caret one line higher")
        << "move_line_up" << sevenLines << "3:0-5:1" << false << "l0\nl1\nl3\nl4\nl5\nl2\nl6"
        << "4:1" << true << 1;
    QTest::newRow("move_line_up read-only")
        << "move_line_up" << four << "1:1" << true << four << "1:1" << false << 0;

    // move_line_down
    QTest::newRow("move_line_down three cursors")
        << "move_line_down" << four << "0:1 1:1 2:1" << false << "four\none\ntwo\nthree"
        << "1:1 2:1 3:1" << true << 1;
    QTest::newRow("move_line_down two cursors on one line")
        << "move_line_down" << four << "1:1 1:3" << false << "one\nthree\ntwo\nfour"
        << "2:1 2:3" << true << 1;
    QTest::newRow("move_line_down two ranges one line apart")
        << "move_line_down" << four << "0:0 2:0" << false << "two\none\nfour\nthree"
        << "1:0 3:0" << true << 1;
    QTest::newRow("move_line_down at the bottom cannot move")
        << "move_line_down" << four << "3:2" << false << four << "3:2" << false << 0;
    QTest::newRow("move_line_down read-only")
        << "move_line_down" << four << "1:1" << true << four << "1:1" << false << 0;

    // insert_line_below
    QTest::newRow("insert_line_below three cursors")
        << "insert_line_below" << four << "0:1 1:1 2:1" << false << "one\n\ntwo\n\nthree\n\nfour"
        << "5:0 3:0 1:0" << true << 1;
    // One caret goes to the new empty line at 2:0 and the other keeps its place at 1:1. The cursor
    // lowest in the text again comes first in the list.
    QTest::newRow("insert_line_below two cursors on one line add one line")
        << "insert_line_below" << four << "1:1 1:3" << false << "one\ntwo\n\nthree\nfour"
        << "2:0 1:1" << true << 1;
    // The selection gets one new line, below its last line and not below each of its lines. The
    // selection itself stays as it was, since the text it covers hasn't moved.
    QTest::newRow("insert_line_below selection over two lines")
        << "insert_line_below" << four << "0:1-1:2" << false << "one\ntwo\n\nthree\nfour"
        << "0:1-1:2" << true << 1;
    // After the last line the new line shows only as a break at the end of the text.
    QTest::newRow("insert_line_below selection over the last two lines")
        << "insert_line_below" << four << "2:1-3:2" << false << "one\ntwo\nthree\nfour\n"
        << "2:1-3:2" << true << 1;
    QTest::newRow("insert_line_below read-only")
        << "insert_line_below" << four << "1:1" << true << four << "1:1" << false << 0;

    // insert_line_above
    QTest::newRow("insert_line_above three cursors")
        << "insert_line_above" << four << "0:1 1:1 2:1" << false << "\none\n\ntwo\n\nthree\nfour"
        << "4:0 2:0 0:0" << true << 1;
    // The new line pushes "two" down, so the caret that stays in the text goes from 1:1 to 2:1,
    // while the other takes the new line at 1:0.
    QTest::newRow("insert_line_above two cursors on one line add one line")
        << "insert_line_above" << four << "1:1 1:3" << false << "one\n\ntwo\nthree\nfour"
        << "1:0 2:1" << true << 1;
    // Both ends go down by one line and keep their columns, so the same characters stay selected:
    // 1:1-2:2 becomes 2:1-3:2.
    QTest::newRow("insert_line_above selection over two lines moves it down")
        << "insert_line_above" << four << "1:1-2:2" << false << "one\n\ntwo\nthree\nfour"
        << "2:1-3:2" << true << 1;
    QTest::newRow("insert_line_above selection from the first line")
        << "insert_line_above" << four << "0:1-1:1" << false << "\none\ntwo\nthree\nfour"
        << "1:1-2:1" << true << 1;
    QTest::newRow("insert_line_above read-only")
        << "insert_line_above" << four << "1:1" << true << four << "1:1" << false << 0;

    // join_line_below
    QTest::newRow("join_line_below three cursors make four lines one")
        << "join_line_below" << four << "0:1 1:1 2:1" << false << "onetwothreefour"
        << "0:11 0:6 0:3" << true << 1;
    // Lines are joined without a space between them. The caret that joins goes to the seam, after
    // the three characters of "two", and the other stays at 1:1. In the row before, the seams lie
    // at 3, 3 + 3 = 6 and 6 + 5 = 11.
    QTest::newRow("join_line_below two cursors on one line join once")
        << "join_line_below" << four << "1:1 1:3" << false << "one\ntwothree\nfour"
        << "1:3 1:1" << true << 1;
    // There is nothing to join, but the caret still goes to the end of its line, from 3:1 to 3:4.
    // That makes this a row whose cursors change without an undo step.
    QTest::newRow("join_line_below last line changes nothing")
        << "join_line_below" << four << "3:1" << false << four << "3:4" << true << 0;
    QTest::newRow("join_line_below read-only")
        << "join_line_below" << four << "1:1" << true << four << "1:1" << false << 0;

    // delete_to_end_of_line
    QTest::newRow("delete_to_end_of_line three cursors")
        << "delete_to_end_of_line" << four << "0:1 1:1 2:1" << false << "o\nt\nt\nfour"
        << "2:1 1:1 0:1" << true << 1;
    // The caret at 1:3 has nothing after it to delete. Once the text after 1:1 is gone, both
    // carets stand at 1:1 and are left as one.
    QTest::newRow("delete_to_end_of_line two cursors on one line")
        << "delete_to_end_of_line" << four << "1:1 1:3" << false << "one\nt\nthree\nfour"
        << "1:1" << true << 1;
    QTest::newRow("delete_to_end_of_line from the anchor to the end of the position's line")
        << "delete_to_end_of_line" << four << "0:1-1:1" << false << "o\nthree\nfour"
        << "0:1" << true << 1;
    // The line break isn't taken, so at the end of a line there is nothing to delete, and the next
    // line is not pulled up.
    QTest::newRow("delete_to_end_of_line at the end of the line changes nothing")
        << "delete_to_end_of_line" << four << "1:3" << false << four << "1:3" << true << 0;
    QTest::newRow("delete_to_end_of_line read-only")
        << "delete_to_end_of_line" << four << "1:1" << true << four << "1:1" << false << 0;

    // comment_line
    QTest::newRow("comment_line three cursors toggle each line on its own")
        << "comment_line"
        << "a\n    b\n#c"
        << "0:1 1:1 2:1" << false << "# a\n    # b\nc"
        << "0:3 1:3 2:0" << true << 1;
    // The prefix goes in after the indentation, at column 4, yet both carets shift by its two
    // characters although they stand before it: 0 becomes 2 and 2 becomes 4.
    QTest::newRow("comment_line two cursors on one indented line")
        << "comment_line"
        << "    x"
        << "0:0 0:2" << false << "    # x"
        << "0:2 0:4" << true << 1;
    QTest::newRow("comment_line removes the prefix and one space") << "comment_line"
                                                                   << "    # x"
                                                                   << "0:7" << false << "    x"
                                                                   << "0:5" << true << 1;
    // Two characters are removed, which would put the caret at 1 - 2 = -1, so the column is held
    // at 0.
    QTest::newRow("comment_line shifted columns stop at 0") << "comment_line"
                                                            << "# x"
                                                            << "0:1" << false << "x"
                                                            << "0:0" << true << 1;
    QTest::newRow("comment_line empty document") << "comment_line"
                                                 << ""
                                                 << "0:0" << false << "# "
                                                 << "0:2" << true << 1;
    // A line of nothing but spaces counts as indentation throughout, so the prefix goes at its end
    // and the caret moves from 3 to 5.
    QTest::newRow("comment_line line of three spaces") << "comment_line"
                                                       << "   "
                                                       << "0:3" << false << "   # "
                                                       << "0:5" << true << 1;
    QTest::newRow("comment_line read-only") << "comment_line"
                                            << "x"
                                            << "0:1" << true << "x"
                                            << "0:1" << false << 0;

    // indent_line
    QTest::newRow("indent_line three cursors")
        << "indent_line" << four << "0:1 1:1 2:1" << false << "    one\n    two\n    three\nfour"
        << "0:5 1:5 2:5" << true << 1;
    QTest::newRow("indent_line two cursors on one line")
        << "indent_line" << four << "1:1 1:3" << false << "one\n    two\nthree\nfour"
        << "1:5 1:7" << true << 1;
    QTest::newRow("indent_line selection from line 3 to the start of line 5 indents two")
        << "indent_line" << sevenLines << "2:0-4:0" << false << "l0\nl1\n    l2\n    l3\nl4\nl5\nl6"
        << "2:4-4:0" << true << 1;
    // The middle line gets its four spaces as well, so indenting a block leaves trailing blanks on
    // lines that were empty.
    QTest::newRow("indent_line empty lines too") << "indent_line"
                                                 << "a\n\nb"
                                                 << "0:0-2:1" << false << "    a\n    \n    b"
                                                 << "0:4-2:5" << true << 1;
    QTest::newRow("indent_line read-only")
        << "indent_line" << four << "1:1" << true << four << "1:1" << false << 0;

    // outdent_line
    QTest::newRow("outdent_line three cursors: tab, four of six spaces, nothing")
        << "outdent_line"
        << "\t  a\n      b\nc"
        << "0:1 1:1 2:1" << false << "  a\n  b\nc"
        << "0:0 1:0 2:1" << true << 1;
    // One step takes at most four of the six spaces. The columns go down by four as well and stop
    // at 0, so 2 becomes 0 and 6 becomes 2.
    QTest::newRow("outdent_line two cursors on one line") << "outdent_line"
                                                          << "      x"
                                                          << "0:2 0:6" << false << "  x"
                                                          << "0:0 0:2" << true << 1;
    // The text is the same afterwards, but one undo step is expected all the same. A change that
    // skips lines with nothing to remove would alter this count.
    QTest::newRow("outdent_line nothing to remove is still written back") << "outdent_line"
                                                                          << "x"
                                                                          << "0:1" << false << "x"
                                                                          << "0:1" << true << 1;
    QTest::newRow("outdent_line empty document") << "outdent_line"
                                                 << ""
                                                 << "0:0" << false << ""
                                                 << "0:0" << true << 0;
    QTest::newRow("outdent_line read-only") << "outdent_line"
                                            << "    x"
                                            << "0:5" << true << "    x"
                                            << "0:5" << false << 0;

    // select_current_line
    QTest::newRow("select_current_line three cursors")
        << "select_current_line" << four << "0:1 1:1 2:1" << false << four
        << "0:0-0:3 1:0-1:3 2:0-2:5" << true << 0;
    // Both carets would select the same range, so one cursor is left. The selection stops before
    // the line break, at 1:3 and not at 2:0.
    QTest::newRow("select_current_line two cursors on one line become one")
        << "select_current_line" << four << "1:1 1:3" << false << four << "1:0-1:3" << true << 0;
    // Selecting changes no text, so read-only doesn't stop it. The same holds for the other
    // select_ commands below.
    QTest::newRow("select_current_line read-only")
        << "select_current_line" << four << "1:1" << true << four << "1:0-1:3" << true << 0;

    // select_up and select_down
    QTest::newRow("select_up three cursors")
        << "select_up" << four << "1:1 2:1 3:1" << false << four << "1:1 2:1 3:1 0:1" << true << 0;
    // A caret is added one line higher for each existing one, and the new ones come after the old
    // ones in the list. In the row before, 1:1 and 2:1 are already taken, so three carets gain
    // only 0:1.
    QTest::newRow("select_up two cursors on one line")
        << "select_up" << four << "1:1 1:3" << false << four << "1:1 1:3 0:1 0:3" << true << 0;
    QTest::newRow("select_up read-only")
        << "select_up" << four << "1:1" << true << four << "1:1 0:1" << true << 0;
    QTest::newRow("select_down three cursors") << "select_down" << four << "0:1 1:1 2:1" << false
                                               << four << "0:1 1:1 2:1 3:1" << true << 0;
    QTest::newRow("select_down two cursors on one line")
        << "select_down" << four << "1:1 1:3" << false << four << "1:1 1:3 2:1 2:3" << true << 0;
    QTest::newRow("select_down read-only")
        << "select_down" << four << "1:1" << true << four << "1:1 2:1" << true << 0;

    // select_word
    QTest::newRow("select_word three carets select their words")
        << "select_word" << words << "0:1 1:1 2:1" << false << words << "0:0-0:3 1:0-1:3 2:0-2:3"
        << true << 0;
    // A caret inside a word selects that word and adds no cursor. Only a cursor that already has a
    // selection looks for the next occurrence, as in the next row.
    QTest::newRow("select_word two carets on one line")
        << "select_word" << words << "0:1 0:5" << false << words << "0:0-0:3 0:4-0:7" << true << 0;
    QTest::newRow("select_word adds the next occurrence")
        << "select_word" << words << "0:0-0:3" << false << words << "0:0-0:3 2:0-2:3" << true << 0;
    // The search goes on from the top once it reaches the end. The cursor it finds is still
    // appended, so the list isn't in text order here.
    QTest::newRow("select_word wraps to the start")
        << "select_word" << words << "2:0-2:3" << false << words << "2:0-2:3 0:0-0:3" << true << 0;
    // The answer is true even though no cursor is added, while the row for an empty document
    // expects false because there is no word at all.
    QTest::newRow("select_word every occurrence selected adds nothing")
        << "select_word" << words << "0:0-0:3 2:0-2:3" << false << words << "0:0-0:3 2:0-2:3"
        << true << 0;
    // The underscore counts as part of a word, so the "foo" in "foo_bar" is passed over and the
    // next match is at column 12.
    QTest::newRow("select_word skips the word inside a longer identifier")
        << "select_word"
        << "foo foo_bar foo"
        << "0:0-0:3" << false << "foo foo_bar foo"
        << "0:0-0:3 0:12-0:15" << true << 0;
    QTest::newRow("select_word nothing to select") << "select_word"
                                                   << ""
                                                   << "0:0" << false << ""
                                                   << "0:0" << false << 0;
    QTest::newRow("select_word read-only")
        << "select_word" << words << "0:0-0:3" << true << words << "0:0-0:3 2:0-2:3" << true << 0;

    // select_all_words
    QTest::newRow("select_all_words free-standing occurrences only")
        << "select_all_words"
        << "foo foo_bar\nfoo"
        << "0:1" << false << "foo foo_bar\nfoo"
        << "0:0-0:3 1:0-1:3" << true << 0;
    // The matches are grouped by word in the order of the cursors, and within a group they run
    // down the text: first the three "ab", then the two "cd". The third cursor is on "ab" again
    // and adds nothing.
    QTest::newRow("select_all_words three cursors, two words")
        << "select_all_words"
        << "ab cd\ncd ab\nab"
        << "0:1 1:1 2:1" << false << "ab cd\ncd ab\nab"
        << "0:0-0:2 1:3-1:5 2:0-2:2 0:3-0:5 1:0-1:2" << true << 0;
    QTest::newRow("select_all_words two cursors on one line")
        << "select_all_words"
        << "ab cd ab"
        << "0:1 0:4" << false << "ab cd ab"
        << "0:0-0:2 0:6-0:8 0:3-0:5" << true << 0;
    QTest::newRow("select_all_words no word") << "select_all_words"
                                              << ""
                                              << "0:0" << false << ""
                                              << "0:0" << false << 0;
    QTest::newRow("select_all_words read-only") << "select_all_words"
                                                << "ab cd ab"
                                                << "0:1" << true << "ab cd ab"
                                                << "0:0-0:2 0:6-0:8" << true << 0;

    // ids are compared as given
    QTest::newRow("unknown id") << "delete_lines" << four << "1:1" << false << four << "1:1"
                                << false << 0;
    // Case matters in command ids, and so do blanks, as the next row shows. Such an id is refused
    // like an unknown one and leaves text and cursors alone.
    QTest::newRow("upper-case id")
        << "Delete_Line" << four << "1:1" << false << four << "1:1" << false << 0;
    QTest::newRow("id with a space")
        << " delete_line" << four << "1:1" << false << four << "1:1" << false << 0;
}

void TestTextEditorLineCommands::command()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QString, cursors);
    QFETCH(bool, readOnly);
    QFETCH(QString, expectedText);
    QFETCH(QString, expectedCursors);
    QFETCH(bool, expectedResult);
    QFETCH(int, undoSteps);

    CodeEditor editor;
    prepare(editor, text, cursors);
    editor.setReadOnly(readOnly);
    // Makes sure the editor holds the cursors exactly as the row wrote them, so that a difference
    // further down comes from the command.
    QCOMPARE(cursorsText(editor), cursors);
    // Taken after the text and cursors are set, so that the undo loop below counts the command's
    // own edits.
    const int stepsBefore = editor.document()->availableUndoSteps();

    QCOMPARE(textEditorCommand(&editor, id), expectedResult);
    QCOMPARE(editor.toPlainText(), expectedText);
    QCOMPARE(cursorsText(editor), expectedCursors);

    // The document counts the edits inside one edit block one by one; what the user sees is the
    // number of undos that bring it back.
    int undos = 0;
    // The second condition lets the loop run at most once more than expected. With undoSteps 1 it
    // ends after two undos, so one step too many is reported as 2, and an undo that has no effect
    // can't keep it running for ever.
    while (editor.document()->availableUndoSteps() > stepsBefore && undos <= undoSteps) {
        editor.undo();
        ++undos;
    }
    QCOMPARE(undos, undoSteps);
    // Rows without an undo step are left out because their cursors may rightly differ from the
    // start, as after every successful select_ command.
    if (undoSteps > 0) {
        QCOMPARE(editor.toPlainText(), text);
        QCOMPARE(cursorsText(editor), cursors);
    }
}

// The test puts the caret at 0:5, so cursorsAfter is 5 plus the length of the prefix: 7 for "# "
// and 8 for "-- ". A tab counts as one column, which is why the tab row also gives 8.
void TestTextEditorLineCommands::commentPrefixToggles_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("commented");
    QTest::addColumn<QString>("cursorsAfter");

    QTest::newRow("hash on an indented line") << "# "
                                              << "    x = 1"
                                              << "    # x = 1"
                                              << "0:7";
    QTest::newRow("dashes on an indented line") << "-- "
                                                << "    a = 1"
                                                << "    -- a = 1"
                                                << "0:8";
    QTest::newRow("dashes on a tab-indented line") << "-- "
                                                   << "\tb > 2"
                                                   << "\t-- b > 2"
                                                   << "0:8";
}

void TestTextEditorLineCommands::commentPrefixToggles()
{
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    QFETCH(QString, commented);
    QFETCH(QString, cursorsAfter);

    CodeEditor editor;
    editor.setCommentPrefix(prefix);
    prepare(editor, text, QStringLiteral("0:5"));
    QVERIFY(textEditorCommand(&editor, QStringLiteral("comment_line")));
    QCOMPARE(editor.toPlainText(), commented);
    QCOMPARE(cursorsText(editor), cursorsAfter);
    // The second call finds the prefix behind the indentation and takes it off again, so text and
    // caret must be back where they started.
    QVERIFY(textEditorCommand(&editor, QStringLiteral("comment_line")));
    QCOMPARE(editor.toPlainText(), text);
    QCOMPARE(cursorsText(editor), QStringLiteral("0:5"));

    // The bare form without the space comes off alone and leaves the text after it.
    const QString bare = prefix.trimmed();
    // The same editor is filled again and keeps the prefix set above. For "-- " the line is "--y",
    // which has to count as commented although the space is missing.
    prepare(editor, bare + QStringLiteral("y"), QStringLiteral("0:0"));
    QVERIFY(textEditorCommand(&editor, QStringLiteral("comment_line")));
    QCOMPARE(editor.toPlainText(), QStringLiteral("y"));
}

void TestTextEditorLineCommands::blankCommentPrefixKeepsTheDefault()
{
    CodeEditor editor;
    QCOMPARE(editor.commentPrefix(), QStringLiteral("# "));
    editor.setCommentPrefix(QStringLiteral("-- "));
    // A prefix of blanks only would mark nothing. It doesn't keep the "-- " set just before it
    // either: the editor goes back to "# ", and the command below uses that.
    editor.setCommentPrefix(QStringLiteral("  "));
    QCOMPARE(editor.commentPrefix(), QStringLiteral("# "));
    prepare(editor, QStringLiteral("    x"), QStringLiteral("0:5"));
    QVERIFY(textEditorCommand(&editor, QStringLiteral("comment_line")));
    QCOMPARE(editor.toPlainText(), QStringLiteral("    # x"));
}

// One editing and one selecting command are tried, as both kinds have to answer false without an
// editor.
void TestTextEditorLineCommands::nullEditor()
{
    QVERIFY(!textEditorCommand(nullptr, QStringLiteral("delete_line")));
    QVERIFY(!textEditorCommand(nullptr, QStringLiteral("select_up")));
}

void TestTextEditorLineCommands::plainTextEdit()
{
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("one\ntwo\nthree"));
    QTextCursor cursor(editor.document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::Right);
    editor.setTextCursor(cursor);

    QVERIFY(textEditorCommand(&editor, QStringLiteral("select_down")));
    QCOMPARE(editor.textCursor().anchor(), 5);
    QCOMPARE(editor.textCursor().position(), 9);

    // The selection now covers two lines, so both are moved as a whole.
    QVERIFY(textEditorCommand(&editor, QStringLiteral("move_line_up")));
    QCOMPARE(editor.toPlainText(), QStringLiteral("two\nthree\none"));
    QVERIFY(!editor.textCursor().hasSelection());
    // The position was in column 1 of "three". That line now starts at 4, so the caret is at 5.
    QCOMPARE(editor.textCursor().position(), 5);

    // No prefix was set on this editor, so the command uses "# ".
    QVERIFY(textEditorCommand(&editor, QStringLiteral("comment_line")));
    QCOMPARE(editor.toPlainText(), QStringLiteral("two\n# three\none"));
}

// Any sequence of editing commands at any cursors comes back to the starting text when every
// step is undone, and to the text it reached when every step is redone.
void TestTextEditorLineCommands::randomCommandsUndoneInFull()
{
    // The seed is fixed, so each run goes through the same commands and a failing round can be
    // repeated. The failure messages name both.
    const quint32 seed = 117;
    QRandomGenerator random(seed);
    // The mix covers what the commands tell apart: plain and empty lines, blanks only, spaces and
    // a tab as indentation, and comment prefixes with and without a space, in both styles used
    // below.
    const QStringList lineTexts = { QStringLiteral("alpha"),
                                    QStringLiteral("# beta"),
                                    QStringLiteral("    gamma"),
                                    QStringLiteral("\tdelta"),
                                    QStringLiteral("#x"),
                                    QStringLiteral("   "),
                                    QString(),
                                    QStringLiteral("  -- e f") };
    for (int round = 0; round < 60; ++round) {
        QStringList lines;
        // bounded(8) gives 0 to 7, so a text has one to eight lines. A round that draws only the
        // empty text once starts from an empty document.
        const int lineCount = 1 + random.bounded(8);
        for (int line = 0; line < lineCount; ++line)
            lines.append(lineTexts.at(random.bounded(lineTexts.size())));
        const QString start = lines.join(QLatin1Char('\n'));

        CodeEditor editor;
        if (random.bounded(2) == 1)
            editor.setCommentPrefix(QStringLiteral("-- "));
        prepare(editor, start, QStringLiteral("0:0"));
        for (int step = 0; step < 25; ++step) {
            // characterCount includes the break that ends the last line, so an empty document
            // gives 1 - 1 = 0. The length is read again for each step because the command before
            // may have changed it.
            const int length = editor.document()->characterCount() - 1;
            QList<QTextCursor> cursors;
            const int cursorCount = 1 + random.bounded(4);
            for (int index = 0; index < cursorCount; ++index) {
                QTextCursor cursor(editor.document());
                // bounded excludes its limit, so length + 1 lets the cursor stand at the very end.
                // For an empty document it leaves just 0.
                cursor.setPosition(random.bounded(length + 1));
                // About one cursor in three gets a second place, which may lie before or after the
                // first or be the same. Cursors may also overlap one another, and nothing here
                // sorts or merges them.
                if (random.bounded(3) == 0)
                    cursor.setPosition(random.bounded(length + 1), QTextCursor::KeepAnchor);
                cursors.append(cursor);
            }
            editor.setCursors(cursors);
            const QString id = editingIds.at(random.bounded(editingIds.size()));
            // The answer is ignored, since a command may rightly refuse, such as moving the first
            // line up.
            textEditorCommand(&editor, id);
        }
        // Has to be read before the undo loop, as it is what the redo loop must arrive at.
        const QString end = editor.toPlainText();
        // prepare left the history empty, so undoing until nothing is left must end at the
        // starting text.
        while (editor.document()->isUndoAvailable())
            editor.undo();
        QVERIFY2(editor.toPlainText() == start,
                 qPrintable(QStringLiteral("seed %1 round %2").arg(seed).arg(round)));
        while (editor.document()->isRedoAvailable())
            editor.redo();
        QVERIFY2(editor.toPlainText() == end,
                 qPrintable(QStringLiteral("seed %1 round %2, redone").arg(seed).arg(round)));
    }
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTextEditorLineCommands)
#include "tst_texteditor_linecommands.moc"
