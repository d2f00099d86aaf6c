/*
 * Plays one list of key strokes through two implementations, the replay of a CellEditLog on plain
 * text and a live QuickEdit, and requires the same text from both. A Stroke becomes a fresh
 * QKeyEvent for either side; logOf turns the events into logged operations, while feed hands them
 * to the editor. Both sides start with the cursor at the end of the start text. Before a replay is
 * compared, canUseTextModel has to accept the log, and acceptedKeys pins down which keys it
 * accepts. Data functions supply fixed cases first, and seeded random logs then look for
 * differences that the fixed cases miss.
 */
#include "table/document/rangelookup.h"
#include "table/view/celleditlog.h"
#include "table/view/celltextmodel.h"
#include "table/view/quickedit.h"

#include <QKeyEvent>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// One key press held as a plain value, so that data rows can store it and the log and the editor
// can each get an event built from the same fields.
struct Stroke
{
    // Zero stands for a press without a key code, as typed() gives for characters other than ASCII
    // letters.
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    // The characters the press produces. Empty for plain navigation keys, a control character for
    // keys such as Backspace.
    QString text;
};

// Builds a stroke for a named key. Backspace, Delete and Return carry the control character a real
// key event has as its text; other keys get empty text. Key_Enter is among those, so a row that
// needs its "\r" builds the Stroke itself.
Stroke press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QString text;
    if (key == Qt::Key_Backspace)
        text = QStringLiteral("\x08");
    else if (key == Qt::Key_Delete)
        text = QStringLiteral("\x7f");
    else if (key == Qt::Key_Return)
        text = QStringLiteral("\r");
    return { key, modifiers, text };
}

// Builds a stroke that types text, without modifiers. The text must not be empty, since its first
// character is read.
Stroke typed(const QString &text)
{
    const QChar first = text.at(0);
    const int key = first.unicode() < 128 && first.isLetter() ? int(first.toUpper().unicode()) : 0;
    return { key, Qt::NoModifier, text };
}

// The event is returned as a temporary and so is built directly in the caller's variable; no
// QKeyEvent is copied.
QKeyEvent keyEvent(const Stroke &stroke)
{
    return QKeyEvent(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
}

// Records the strokes as a log in the order given. The times must follow the same pattern as in
// feed(), so that a stroke has the same time in the log and in the editor.
CellEditLog logOf(const QList<Stroke> &strokes)
{
    CellEditLog log;
    qint64 time = 1000;
    for (const Stroke &stroke : strokes) {
        const QKeyEvent event = keyEvent(stroke);
        // The time is raised before it is passed on: the first stroke gets 1050, the second 1100.
        log.append(CellEditOperation::fromKeyEvent(event, time += 50));
    }
    return log;
}

// Names the strokes for a failure message. Text that starts with a printable character is shown as
// it is; an empty text or one starting below 32 is shown as its key sequence, so Ctrl+Left reads
// "Ctrl+Left" and typed("x") reads "x". Testing for empty text first keeps at(0) off an empty
// string.
QString describe(const QList<Stroke> &strokes)
{
    QStringList keys;
    for (const Stroke &stroke : strokes)
        keys.append(stroke.text.isEmpty() || stroke.text.at(0).unicode() < 32
                        ? QKeySequence(stroke.key | stroke.modifiers).toString()
                        : stroke.text);
    return keys.join(QLatin1Char(' '));
}

// Builds a cursor operation for one cell. position is the moving end and anchor the fixed one;
// equal values mean that nothing is selected, and position may be the smaller of the two.
CellEditOperation setCursor(quint64 cellKey, int position, int anchor)
{
    CellEditOperation operation;
    operation.type = CellEditOperationType::SetCursor;
    operation.cellKey = cellKey;
    operation.position = position;
    operation.anchor = anchor;
    return operation;
}

// Two UTF-16 units, a letter and its accent, that form a single cluster on screen.
const QString combiningE = QStringLiteral("e\u0301");
// Nine units: four letters, a space, four letters. The expected texts of the right-to-left rows
// count on these positions.
const QString hebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd");
// Four units: "a", a surrogate pair and "b". The cursor may stand at 0, 1, 3 and 4, but not at 2,
// inside the pair.
const QString emoji = QStringLiteral("a\U0001F600b");

} // namespace

// QTest::addColumn and QFETCH carry their values through Qt's meta-type system, so the types used
// in columns are declared to it. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Stroke)
Q_DECLARE_METATYPE(QList<Stroke>)
Q_DECLARE_METATYPE(CellEditOperation)
Q_DECLARE_METATYPE(QList<CellEditOperation>)

// The text model stands in for a cell editor when a multi-cell edit commits cells that never had
// an editor; any difference from the editor changes the committed text of those cells.
class TestCellText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a function ending in _data first and then calls the function of the same name
    // once per row.
    void keysGiveText_data();
    void keysGiveText();
    void cursorAfterKeys_data();
    void cursorAfterKeys();
    void otherOperations_data();
    void otherOperations();
    void acceptedKeys_data();
    void acceptedKeys();
    void wrappedHomeIsLeftToEditors();
    void generatedLogsMatchEditor_data();
    void generatedLogsMatchEditor();

private:
    // Both helpers are static: a replay depends on its arguments alone and leaves nothing behind
    // for the next row.
    static QString editorReplay(const QString &startText, const QList<Stroke> &strokes);
    static QString feed(QuickEdit &editor, const QString &startText, const QList<Stroke> &strokes);
};

// Replays the strokes on a given editor and returns its text. The caller chooses size and wrapping
// beforehand, which is how the wrapped test can reuse this.
QString TestCellText::feed(QuickEdit &editor, const QString &startText,
                           const QList<Stroke> &strokes)
{
    editor.setPlainText(startText);
    // The log replay starts at the end of the text, so the editor is put there too; otherwise "ab"
    // followed by "c" would not give "abc" on both sides. The position counts UTF-16 units.
    editor.setCursorPosition(int(startText.size()));
    qint64 time = 1000;
    for (const Stroke &stroke : strokes) {
        QKeyEvent event = keyEvent(stroke);
        // The event is handed over by a direct call with its own time, so the replay needs neither
        // keyboard focus nor the event loop.
        editor.handleKeyAt(&event, time += 50);
    }
    return editor.toPlainText();
}

// Replays on a new editor that is never shown. Without wrapping, Home and End work on the lines of
// the text, which is the condition canUseTextModel(false) stands for.
QString TestCellText::editorReplay(const QString &startText, const QList<Stroke> &strokes)
{
    QuickEdit editor;
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor.resize(400, 100);
    return feed(editor, startText, strokes);
}

// Rows of start text, strokes and expected text. Cursor positions count UTF-16 units and begin at
// the length of the start text.
void TestCellText::keysGiveText_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<Stroke>>("strokes");
    QTest::addColumn<QString>("expected");

    const Stroke left = press(Qt::Key_Left);
    const Stroke right = press(Qt::Key_Right);
    const Stroke backspace = press(Qt::Key_Backspace);
    const Stroke del = press(Qt::Key_Delete);
    QTest::newRow("typing at the end") << "ab" << QList { typed("c"), typed("d") } << "abcd";
    // The cursor goes from 3 to 1, Backspace removes "a" and moves it to 0, and "X" goes in there.
    QTest::newRow("left twice, backspace, X")
        << "abc" << QList { left, left, backspace, typed("X") } << "Xbc";
    QTest::newRow("backspace removes a combining mark without its letter")
        << QString("x" + combiningE) << QList { backspace } << "xe";
    QTest::newRow("backspace in ASCII removes one unit") << "xe" << QList { backspace } << "x";
    // Delete differs from Backspace here: from position 0 it takes the letter and its accent
    // together, two units.
    QTest::newRow("delete removes a whole cluster")
        << QString(combiningE + "z") << QList { press(Qt::Key_Home), del } << "z";
    // Left goes from 4 to 3, then Backspace removes units 1 and 2 in one go. Removing a single
    // unit would leave half a pair, which is no valid character.
    QTest::newRow("backspace removes a surrogate pair")
        << emoji << QList { left, backspace } << "ab";
    // The second Left goes from 3 to 1, past both halves of the pair, so "X" lands right after
    // "a".
    QTest::newRow("left over a surrogate pair")
        << emoji << QList { left, left, typed("X") } << QString("aX\U0001F600b");
    QTest::newRow("backspace at the start does nothing")
        << "ab" << QList { press(Qt::Key_Home), backspace } << "ab";
    QTest::newRow("delete at the end does nothing") << "ab" << QList { del } << "ab";
    QTest::newRow("select all and type")
        << "abc" << QList { press(Qt::Key_A, Qt::ControlModifier), typed("z") } << "z";
    // The anchor stays at 4 while the cursor moves to 2, so a single Backspace removes "cd"
    // instead of one character.
    QTest::newRow("shift+left selects, backspace deletes the selection")
        << "abcd"
        << QList { press(Qt::Key_Left, Qt::ShiftModifier), press(Qt::Key_Left, Qt::ShiftModifier),
                   backspace }
        << "ab";
    QTest::newRow("typing replaces the selection")
        << "abcd" << QList { press(Qt::Key_Home, Qt::ShiftModifier), typed("q") } << "q";
    // The event's text is "\r", but the cell has to receive "\n".
    QTest::newRow("shift+return inserts a line feed")
        << "ab" << QList { left, press(Qt::Key_Return, Qt::ShiftModifier) } << "a\nb";
    QTest::newRow("modifier keys change nothing")
        << "ab" << QList { press(Qt::Key_Shift, Qt::ShiftModifier), press(Qt::Key_Control) }
        << "ab";
    // From 5, Home goes to 3, the place after the line feed, and not to the start of the whole
    // text.
    QTest::newRow("home in the second line")
        << "ab\ncd" << QList { press(Qt::Key_Home), typed("X") } << "ab\nXcd";
    QTest::newRow("ctrl+home goes to the start")
        << "ab\ncd" << QList { press(Qt::Key_Home, Qt::ControlModifier), typed("X") } << "Xab\ncd";
    QTest::newRow("end stops at the line feed")
        << "ab\ncd"
        << QList { press(Qt::Key_Home, Qt::ControlModifier), press(Qt::Key_End), typed("X") }
        << "abX\ncd";
    // Home goes to 3 and the word move only steps over the line feed to 2; it does not go on to
    // the start of "ab".
    QTest::newRow("word left at a line start lands at the previous line's end")
        << "ab\ncd"
        << QList { press(Qt::Key_Home), press(Qt::Key_Left, Qt::ControlModifier), typed("X") }
        << "abX\ncd";
    // The mirror case: End stops at 2, and the word move goes to 3, before "cd", without skipping
    // that word.
    QTest::newRow("word right at a line end lands at the next line's start")
        << "ab\ncd"
        << QList { press(Qt::Key_Home, Qt::ControlModifier), press(Qt::Key_End),
                   press(Qt::Key_Right, Qt::ControlModifier), typed("X") }
        << "ab\nXcd";
    // From 7 the word move goes to 4, the start of "two".
    QTest::newRow("word left skips a word")
        << "one two" << QList { press(Qt::Key_Left, Qt::ControlModifier), typed("X") }
        << "one Xtwo";
    QTest::newRow("shift+word left selects a word")
        << "one two"
        << QList { press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier), backspace }
        << "one ";
    // In a right-to-left line Left moves towards the end of the text and Right towards its start.
    QTest::newRow("right-to-left: right moves towards the start")
        << hebrew << QList { right, typed("X") } << QString(hebrew.left(8) + "X" + hebrew.mid(8));
    // Home puts the cursor at 0, where a right-to-left line has its right edge. Left then advances
    // to 1, so "X" follows the first letter.
    QTest::newRow("right-to-left: left moves towards the end")
        << hebrew << QList { press(Qt::Key_Home), left, typed("X") }
        << QString(hebrew.left(1) + "X" + hebrew.mid(1));
}

// Checks the replay and the editor against the same fixed text rather than against each other, so
// a failure tells which of the two departs from it.
void TestCellText::keysGiveText()
{
    QFETCH(QString, start);
    QFETCH(QList<Stroke>, strokes);
    QFETCH(QString, expected);

    const CellEditLog log = logOf(strokes);
    QVERIFY(log.canUseTextModel(false));
    // The strokes are recorded without a cell, so the cell key passed here is simply 0.
    QCOMPARE(log.replayOnText(start, 0), expected);
    QCOMPARE(editorReplay(start, strokes), expected);
}

// These rows check what the text cannot show: where the cursor ends up and which end of a
// selection stays put.
void TestCellText::cursorAfterKeys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<Stroke>>("strokes");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("anchor");

    QTest::newRow("starts at the end") << "abc" << QList<Stroke> {} << 3 << 3;
    // Left goes to 3 and two Shift+Left select 1 to 3. Right then collapses to 3; it neither steps
    // on from the cursor at 1 to 2 nor goes past the selection to 4.
    QTest::newRow("right collapses a selection to its right end")
        << "abcd"
        << QList { press(Qt::Key_Left), press(Qt::Key_Left, Qt::ShiftModifier),
                   press(Qt::Key_Left, Qt::ShiftModifier), press(Qt::Key_Right) }
        << 3 << 3;
    // The selection runs from 2 to 4 with the cursor at 2. Left stays at 2 instead of moving on to
    // 1.
    QTest::newRow("left collapses a selection to its left end")
        << "abcd"
        << QList { press(Qt::Key_Left, Qt::ShiftModifier), press(Qt::Key_Left, Qt::ShiftModifier),
                   press(Qt::Key_Left) }
        << 2 << 2;
    QTest::newRow("shift+right extends a selection")
        << "abcd" << QList { press(Qt::Key_Home), press(Qt::Key_Right, Qt::ShiftModifier) } << 1
        << 0;
    // Selecting everything leaves the cursor at the end and the anchor at 0. The order matters to
    // a Shift move that follows.
    QTest::newRow("select all") << "abc" << QList { press(Qt::Key_A, Qt::ControlModifier) } << 3
                                << 0;
    QTest::newRow("home in the second line lands after the line feed")
        << "ab\ncd" << QList { press(Qt::Key_Home) } << 3 << 3;
    // The selection runs backwards: the cursor is at 0 while the anchor keeps the old place, 5.
    QTest::newRow("shift+ctrl+home selects everything before")
        << "ab\ncd" << QList { press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier) } << 0
        << 5;
    QTest::newRow("right in the last place stays")
        << "ab" << QList { press(Qt::Key_Right) } << 2 << 2;
    QTest::newRow("right steps over a combining mark")
        << QString(combiningE + "z") << QList { press(Qt::Key_Home), press(Qt::Key_Right) } << 2
        << 2;
}

// Applies the strokes directly to a CellTextModel, because the log replay returns just the text
// and not the cursor.
void TestCellText::cursorAfterKeys()
{
    QFETCH(QString, start);
    QFETCH(QList<Stroke>, strokes);
    QFETCH(int, position);
    QFETCH(int, anchor);

    CellTextModel model(start);
    for (const Stroke &stroke : strokes) {
        const QKeyEvent event = keyEvent(stroke);
        model.applyKey(CellEditOperation::fromKeyEvent(event, 0));
    }
    QCOMPARE(model.position(), position);
    QCOMPARE(model.anchor(), anchor);
}

// Rows for operations that do not come from key events. The cell they are replayed for is row 2,
// column 3, and the test body has to use the same pair, or the cursor operations would count as
// another cell's.
void TestCellText::otherOperations_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<CellEditOperation>>("operations");
    QTest::addColumn<QString>("expected");

    const quint64 thisCell = RangeLookup::cellKey(2, 3);
    CellEditOperation insert;
    insert.type = CellEditOperationType::InsertText;
    insert.text = QStringLiteral("XY");
    CellEditOperation remove;
    remove.type = CellEditOperationType::RemoveSelectedText;
    CellEditOperation replace;
    replace.type = CellEditOperationType::SetText;
    replace.text = QStringLiteral("new");
    CellEditOperation commit;
    commit.type = CellEditOperationType::InputMethod;
    commit.commitText = QStringLiteral("\u4e2d");
    // Copied after the commit text has been set, so it commits the same character. The start
    // counts from the cursor: in "abc" with the cursor at 3, -2 and length 1 mean the "b" at
    // position 1.
    CellEditOperation replacement = commit;
    replacement.replacementStart = -2;
    replacement.replacementLength = 1;
    // Text still being composed, with nothing committed; it must not reach the cell.
    CellEditOperation preeditOnly;
    preeditOnly.type = CellEditOperationType::InputMethod;
    preeditOnly.preeditText = QStringLiteral("zh");
    // From 3, this range begins far before the text. Limited to the text it covers all of "abc",
    // so only the committed character remains.
    CellEditOperation outOfRange = commit;
    outOfRange.replacementStart = -100;
    outOfRange.replacementLength = 100;

    QTest::newRow("insert text at the cursor")
        << "ab" << QList { setCursor(thisCell, 1, 1), insert } << "aXYb";
    // Here the cursor lies after the anchor, while the row that removes "ab" has it before. Both
    // directions must select the same way.
    QTest::newRow("insert text over a selection")
        << "abcd" << QList { setCursor(thisCell, 3, 1), insert } << "aXYd";
    QTest::newRow("remove the selected text")
        << "abcd" << QList { setCursor(thisCell, 0, 2), remove } << "cd";
    // The key has row and column exchanged, so this also fails if the two are mixed up. The
    // ignored operation leaves the cursor at the end, where "XY" goes in.
    QTest::newRow("a cursor for another cell changes nothing here")
        << "ab" << QList { setCursor(RangeLookup::cellKey(3, 2), 0, 0), insert } << "abXY";
    // 50 becomes 2 and -4 becomes 0, which selects the whole text, and the removal empties it.
    QTest::newRow("a cursor past the end is limited")
        << "ab" << QList { setCursor(thisCell, 50, -4), remove } << "";
    QTest::newRow("set text replaces and puts the cursor at the end")
        << "ab" << QList { replace, insert } << "newXY";
    QTest::newRow("an input method commit inserts") << "ab" << QList { commit } << "ab\u4e2d";
    // The character takes the place of "b" and the cursor stands right after it, which the
    // following insert makes visible.
    QTest::newRow("an input method replacement replaces before the cursor")
        << "abc" << QList { replacement, insert } << "a\u4e2dXYc";
    QTest::newRow("a pre-edit leaves no trace") << "ab" << QList { preeditOnly } << "ab";
    QTest::newRow("a replacement outside the text is limited")
        << "abc" << QList { outOfRange, insert } << "\u4e2dXY";
}

void TestCellText::otherOperations()
{
    QFETCH(QString, start);
    QFETCH(QList<CellEditOperation>, operations);
    QFETCH(QString, expected);

    CellEditLog log;
    for (const CellEditOperation &operation : operations)
        log.append(operation);
    QVERIFY(log.canUseTextModel(false));
    QCOMPARE(log.replayOnText(start, RangeLookup::cellKey(2, 3)), expected);
}

// Rows state whether a log ending in the stroke may be replayed on text, given whether the editors
// wrap their lines.
void TestCellText::acceptedKeys_data()
{
    QTest::addColumn<Stroke>("stroke");
    QTest::addColumn<bool>("editorsWrap");
    QTest::addColumn<bool>("accepted");

    const auto ctrl = Qt::ControlModifier;
    const auto alt = Qt::AltModifier;
    const auto shift = Qt::ShiftModifier;
    QTest::newRow("a letter") << typed("x") << false << true;
    QTest::newRow("an accented letter") << typed("\u00e9") << false << true;
    QTest::newRow("ctrl+a") << press(Qt::Key_A, ctrl) << false << true;
    QTest::newRow("meta+a") << press(Qt::Key_A, Qt::MetaModifier) << false << true;
    // Ctrl+Alt without text is a shortcut and is refused. With a character, as in the next row, it
    // is how some platforms deliver AltGr, and it counts as typing.
    QTest::newRow("ctrl+alt+a") << press(Qt::Key_A, ctrl | alt) << false << false;
    QTest::newRow("ctrl+alt chord with a character")
        << Stroke { Qt::Key_E, ctrl | alt, "\u20ac" } << false << true;
    QTest::newRow("ctrl+z") << Stroke { Qt::Key_Z, ctrl, "\x1a" } << false << false;
    // Ctrl alone is refused even if the event carries a printable character, unlike Ctrl+Alt.
    QTest::newRow("ctrl+letter with text") << Stroke { Qt::Key_B, ctrl, "b" } << false << false;
    QTest::newRow("shift") << press(Qt::Key_Shift, shift) << false << true;
    QTest::newRow("alt gr") << press(Qt::Key_AltGr) << false << true;
    QTest::newRow("caps lock") << press(Qt::Key_CapsLock) << false << true;
    QTest::newRow("shift+return") << press(Qt::Key_Return, shift) << false << true;
    QTest::newRow("shift+enter") << Stroke { Qt::Key_Enter, shift, "\r" } << false << true;
    // Only the Shift form of Return is accepted, the one that puts a line feed into the cell.
    QTest::newRow("return") << press(Qt::Key_Return) << false << false;
    QTest::newRow("backspace") << press(Qt::Key_Backspace) << false << true;
    QTest::newRow("shift+backspace") << press(Qt::Key_Backspace, shift) << false << true;
    QTest::newRow("ctrl+backspace") << press(Qt::Key_Backspace, ctrl) << false << false;
    QTest::newRow("alt+delete") << press(Qt::Key_Delete, alt) << false << false;
    QTest::newRow("shift+left") << press(Qt::Key_Left, shift) << false << true;
    QTest::newRow("ctrl+left is a word move") << press(Qt::Key_Left, ctrl) << false << true;
    QTest::newRow("alt+right") << press(Qt::Key_Right, alt) << false << false;
    QTest::newRow("ctrl+shift+end") << press(Qt::Key_End, ctrl | shift) << false << true;
    QTest::newRow("alt+home") << press(Qt::Key_Home, alt) << false << false;
    QTest::newRow("up") << press(Qt::Key_Up) << false << false;
    QTest::newRow("down") << press(Qt::Key_Down) << false << false;
    QTest::newRow("page down") << press(Qt::Key_PageDown) << false << false;
    QTest::newRow("tab") << Stroke { Qt::Key_Tab, Qt::NoModifier, "\t" } << false << false;
    // U+0085 is a control character above the ASCII range, so a test for codes below 32 alone
    // would take it for typed text.
    QTest::newRow("a key with a C1 control")
        << Stroke { 0, Qt::NoModifier, "\u0085" } << false << false;
    // With wrapping, Home and End depend on where the lines break on screen. Ctrl+Home goes to the
    // start of the text and Left moves by one place, so those rows stay accepted.
    QTest::newRow("home while the editors wrap") << press(Qt::Key_Home) << true << false;
    QTest::newRow("shift+end while the editors wrap") << press(Qt::Key_End, shift) << true << false;
    QTest::newRow("ctrl+home while the editors wrap") << press(Qt::Key_Home, ctrl) << true << true;
    QTest::newRow("left while the editors wrap") << press(Qt::Key_Left) << true << true;
    QTest::newRow("a key without text") << press(Qt::Key_F2) << false << false;
}

// Starts from a log that is already accepted and appends the stroke, so a refusal can come from
// that stroke alone. One refused key is enough to rule out the whole log.
void TestCellText::acceptedKeys()
{
    QFETCH(Stroke, stroke);
    QFETCH(bool, editorsWrap);
    QFETCH(bool, accepted);

    CellEditLog log = logOf({ typed("a") });
    QVERIFY(log.canUseTextModel(false));
    const QKeyEvent event = keyEvent(stroke);
    log.append(CellEditOperation::fromKeyEvent(event, 0));
    QCOMPARE(log.canUseTextModel(editorsWrap), accepted);
}

// Why the model is refused for Home and End while the editors wrap: the editor goes to the start of
// the wrapped line, the model to the start of the text's line.
void TestCellText::wrappedHomeIsLeftToEditors()
{
    const QString start = QStringLiteral("alpha beta gamma delta epsilon zeta");
    const QList<Stroke> strokes { press(Qt::Key_Home), typed("X") };
    // Wrapping is not switched off here, unlike in editorReplay, and a width of 60 is too narrow
    // for the text to fit on one line.
    QuickEdit editor;
    editor.resize(60, 200);
    editor.show();
    // Line breaks follow from the real width of the view, so the window has to be up before keys
    // are sent.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const CellEditLog log = logOf(strokes);
    // The model puts "X" before "alpha", the editor at the start of its last wrapped line. Only
    // the difference is checked, since the place of the break depends on the font.
    QCOMPARE_NE(log.replayOnText(start, 0), feed(editor, start, strokes));
    QVERIFY(!log.canUseTextModel(true));
}

// Start texts that differ in how the cursor steps: by unit, by cluster, over pairs, against the
// reading direction and across a line feed. The empty one makes moves and deletions begin at both
// ends at once.
void TestCellText::generatedLogsMatchEditor_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("ASCII") << "one two, three";
    QTest::newRow("combining marks") << QString("caf" + combiningE + " n\u0303o " + combiningE);
    QTest::newRow("surrogate pairs") << QString(emoji + " " + emoji);
    QTest::newRow("right-to-left") << hebrew;
    QTest::newRow("two lines") << "ab cd\nef gh";
    QTest::newRow("empty") << "";
}

// Compares the two implementations on 200 random stroke lists per start text. No expected text is
// written down; the editor's result is the reference.
void TestCellText::generatedLogsMatchEditor()
{
    QFETCH(QString, start);

    const auto ctrl = Qt::ControlModifier;
    const auto shift = Qt::ShiftModifier;
    // A stroke belongs here only if acceptedKeys takes it while the editors do not wrap; otherwise
    // the check on the log fails. The accent typed alone joins the letter before it, and the
    // Hebrew letter mixes directions in one line.
    const QList<Stroke> vocabulary { typed("x"),
                                     typed(" "),
                                     typed("\u00e9"),
                                     typed("\u05d0"),
                                     typed("\u0301"),
                                     press(Qt::Key_Backspace),
                                     press(Qt::Key_Delete),
                                     press(Qt::Key_Left),
                                     press(Qt::Key_Right),
                                     press(Qt::Key_Left, shift),
                                     press(Qt::Key_Right, shift),
                                     press(Qt::Key_Home),
                                     press(Qt::Key_End),
                                     press(Qt::Key_Home, shift),
                                     press(Qt::Key_End, ctrl | shift),
                                     press(Qt::Key_Home, ctrl),
                                     press(Qt::Key_Left, ctrl),
                                     press(Qt::Key_Right, ctrl),
                                     press(Qt::Key_Right, ctrl | shift),
                                     press(Qt::Key_A, ctrl),
                                     press(Qt::Key_Return, shift),
                                     press(Qt::Key_Shift, shift) };
    // A fixed seed makes a run repeatable, so the seed and round in the warning are enough to
    // produce the same strokes again.
    const quint32 seed = 20261227;
    QRandomGenerator random(seed);
    for (int round = 0; round < 200; ++round) {
        QList<Stroke> strokes;
        // The upper bound is exclusive, so a list has 1 to 11 strokes.
        const int length = random.bounded(1, 12);
        for (int i = 0; i < length; ++i)
            strokes.append(vocabulary.at(random.bounded(int(vocabulary.size()))));
        const CellEditLog log = logOf(strokes);
        QVERIFY(log.canUseTextModel(false));
        const QString expected = editorReplay(start, strokes);
        const QString actual = log.replayOnText(start, 0);
        // QCOMPARE leaves the function when it fails, so the strokes have to be printed before it.
        if (actual != expected)
            qWarning("seed %u, round %d, keys %s", seed, round, qPrintable(describe(strokes)));
        QCOMPARE(actual, expected);
    }
}

// Creates the QApplication that the editors, being widgets, need. The moc include follows because
// a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestCellText)
#include "tst_tableview_textmodel.moc"
