/*
 * Checks what a multi-cell edit does while it is open: which cells get an editor and where, how
 * keys, clicks, clipboard, input method and menus reach the cells, and what ends the session. A
 * test usually opens the session with edit(), acts on the main editor, another cell's editor or
 * the grid, and reads the result with editorText(), or with at() after the commit. Typing goes to
 * all selected cells, while a click moves the cursor of one cell, so the same key may land at
 * different places. Editors and focus may follow a change only through the event loop, hence the
 * QTRY_ macros and processEvents() calls.
 */
#include "headerfreeze.h"
#include "multicellfixture.h"
#include "table/view/frozentableview.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

using namespace MultiCell;
using CellTexts::at;

namespace {

// Texts of three different lengths, one of them empty, show that each cell keeps its own text and
// cursor. The h in row 3 lies below the edited cells and must stay.
QByteArray threeCellsCsv()
{
    // Column 1 holds x, yz and an empty text in rows 0 to 2.
    return "a,x,b\nc,yz,d\ne,,f\ng,h,i\n";
}

// Sends the press and the release directly to the given widget, so both are handled before this
// returns, whatever lies over that point on screen. The point is in the widget's own coordinates.
void clickViewport(QWidget *viewport, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(viewport->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, mods);
    QApplication::sendEvent(viewport, &press);
    // On a release the left button is the one that changed but is no longer held, hence NoButton
    // as the second value.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(viewport->mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, mods);
    QApplication::sendEvent(viewport, &release);
}

// A click at the end of the given character of a non-main cell's editor.
QPoint pointAfter(QuickEdit *editor, int position)
{
    // Moves only a copy of the cursor, so that measuring leaves the editor's own cursor where it
    // is.
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    // Just right of the boundary, inside the next character.
    const QRect rect = editor->cursorRect(cursor);
    return QPoint(rect.center().x() + 1, rect.center().y());
}

} // namespace

// The tests share one QApplication and with it the clipboard, the focus and the cursor flash time,
// so a test that relies on a clipboard text or a flash time sets it first.
class TestTableViewMultiCell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startIsRefusedWhenTheMainCellLiesOutsideTheSelection()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        Range block(1, 1, 2, 2, 1);
        block.type = RangeType::Block;
        f.model->setSelection(RangeVector { block }, true, false);
        // Set directly after the selection, to get a main cell at row 5, column 4 while the block
        // covers rows and columns 1 to 2.
        f.model->mainCell = Range(5, 4, 1);
        // The refusal must be complete: no session, no editing state and no editor left behind.
        f.view.startMultiCellEdit(nullptr, false);
        QVERIFY(!f.view.multiCellSession());
        QVERIFY(!f.view.isEditing());
        QVERIFY(!f.view.cellEditorWidget());
    }

    void editorsExistOnlyForVisibleSelectedCellsAndTheMainCell()
    {
        ViewFixture f(200, 5, QSize(300, 200));
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 0, 1, 199, 2);
        QVERIFY(session);
        // Reckons with rows of 20 pixels and one more for a row cut off at the edge. A viewport
        // 180 high gives 10 rows, so at most 20 editors for the 400 selected cells.
        const int visibleRows = f.view.viewport()->height() / 20 + 1;
        QVERIFY(int(session->cellEditors().size()) <= 2 * visibleRows);
        QVERIFY(editorOf(session, 0, 1));
        QVERIFY(editorOf(session, 1, 2));
        // Row 150 is selected but off screen, and column 0 is on screen but not selected; neither
        // gets an editor.
        QVERIFY(!editorOf(session, 150, 1));
        QVERIFY(!editorOf(session, 0, 0));
        QCOMPARE(session->mainEditor(), editorOf(session, 0, 1));
        QCOMPARE(QApplication::focusWidget(), session->mainEditor());
        QCOMPARE(editorText(session, 1, 2), ViewFixture::text(1, 2));

        // Scrolled away, the main cell keeps its editor and the focus, out of sight.
        f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum());
        const int last = f.view.rowAt(f.view.viewport()->height() - 1);
        QVERIFY(last > 150);
        QTRY_VERIFY(editorOf(session, last, 1));
        // An ordinary cell gives up its editor when it leaves the screen; the main cell below does
        // not.
        QVERIFY(!editorOf(session, 1, 2));
        QuickEdit *main = session->mainEditor();
        QVERIFY(main);
        QVERIFY(!main->geometry().intersects(f.view.viewport()->rect()));
        QCOMPARE(QApplication::focusWidget(), main);
    }

    void editorsOfFrozenHeaderCellsSitInTheirPanes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("pane");
        // One frozen row and one frozen column split the table into four panes: row 0 belongs to
        // the upper two, column 0 to the left two.
        QTest::newRow("header row and column: the corner pane") << 0 << 0 << "corner";
        QTest::newRow("header row only: the top pane") << 0 << 2 << "top";
        QTest::newRow("header column only: the left pane") << 2 << 0 << "left";
        QTest::newRow("body: the grid") << 2 << 2 << "grid";
    }

    void editorsOfFrozenHeaderCellsSitInTheirPanes()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, pane);
        ViewFixture f;
        QVERIFY(f.exposed);
        freezeHeaders(f.model, f.view, 1, 1);
        QApplication::processEvents();
        // The block's first cell is the main cell, so the main editor shows which pane serves
        // (row, col). The block's other cells may lie in other panes.
        MultiCellEditSession *session = edit(f, row, col, row + 1, col + 1);
        QVERIFY(session);
        QuickEdit *main = session->mainEditor();
        QVERIFY(main);
        AbstractTableView *expected = &f.view;
        if (pane == "corner")
            expected = f.view.cornerFrozenPane();
        else if (pane == "top")
            expected = f.view.topFrozenPane();
        else if (pane == "left")
            expected = f.view.leftFrozenPane();
        // An editor is a child of the viewport that shows its cell, so its parent tells the pane.
        QCOMPARE(main->parentWidget(), expected->viewport());
    }

    void editorsFollowAResizeAndParkWhenTheirColumnHides()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        // With column fit off, only the resize below changes a column's width.
        f.view.autoFitColumnWidth = false;
        MultiCellEditSession *session = edit(f, 1, 1, 2, 2);
        QVERIFY(session);
        QuickEdit *right = editorOf(session, 2, 2);
        QVERIFY(right);
        f.view.setColumnWidth(1, f.view.columnWidth(1) + 40);
        // Making column 1 wider by 40 moves column 2 to the right, and the editor has to follow
        // its cell. The move may come with a later event, so the check waits for it.
        QTRY_COMPARE(right->geometry(), f.view.visualRect(f.model->index(2, 2)));

        // The main cell's editor stays, out of sight, when its column goes.
        f.view.setColumnHidden(1, true);
        QApplication::processEvents();
        QuickEdit *main = session->mainEditor();
        QVERIFY(main);
        // A hidden widget cannot keep the focus in Qt, so the main editor is moved far off instead
        // and keeps a size of at least one pixel each way.
        QCOMPARE(main->geometry().topLeft(), QPoint(-10000, -10000));
        QVERIFY(main->width() >= 1);
        QVERIFY(main->height() >= 1);
        // This cell is in the hidden column too but is not the main cell, so its editor goes.
        QVERIFY(!editorOf(session, 2, 1));
        QCOMPARE(QApplication::focusWidget(), main);
    }

    void typedKeysReachEveryCellWithItsOwnText()
    {
        ViewFixture f(threeCellsCsv(), QSize(400, 300));
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 0, 1, 2, 1);
        QVERIFY(session);
        // After ab and one Backspace, each text has gained an a at its own end: x becomes xa, yz
        // becomes yza, and the empty text becomes a.
        type(session, QStringLiteral("ab"));
        key(session, Qt::Key_Backspace);
        QCOMPARE(editorText(session, 0, 1), QStringLiteral("xa"));
        QCOMPARE(editorText(session, 1, 1), QStringLiteral("yza"));
        QCOMPARE(editorText(session, 2, 1), QStringLiteral("a"));
        f.view.stopEditing(true);
        QVERIFY(!f.view.multiCellSession());
        // Reads column 1 from row 0, four cells, and so takes in the unselected h as well.
        QCOMPARE(CellTexts::column(f, 1, 0, 4), (QStringList { "xa", "yza", "a", "h" }));
        QCOMPARE(CellTexts::undoCount(f), 1);
    }

    void aClickPlacesTheCursorOfThatCellOnly()
    {
        ViewFixture f("abc\nabc\nabc\n", QSize(400, 300));
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 0, 0, 2, 0);
        QVERIFY(session);
        // A copy from before the click, to show that clicking in an editor leaves the table's
        // selection alone.
        const RangeVector selection = f.model->selection;
        QuickEdit *second = editorOf(session, 1, 0);
        QVERIFY(second);
        // Puts the second cell's cursor after its a. The other cells still have theirs at the end,
        // so the x typed next gives axbc in one and abcx in the others.
        clickViewport(second->viewport(), pointAfter(second, 1));
        type(session, QStringLiteral("x"));
        QCOMPARE(editorText(session, 0, 0), QStringLiteral("abcx"));
        QCOMPARE(editorText(session, 1, 0), QStringLiteral("axbc"));
        QCOMPARE(editorText(session, 2, 0), QStringLiteral("abcx"));
        QCOMPARE(f.model->selection.size(), selection.size());
        QCOMPARE(f.model->selection.front().endRow, selection.front().endRow);
        // The click may take the focus for a moment, but it has to return to the main editor,
        // where the keys go.
        QTRY_COMPARE(QApplication::focusWidget(), session->mainEditor());
    }

    void shiftClickExtendsThatCellsSelection()
    {
        ViewFixture f("abcd\nabcd\n", QSize(400, 300));
        QVERIFY(f.exposed);
        f.view.setColumnWidth(0, 120);
        MultiCellEditSession *session = edit(f, 0, 0, 1, 0);
        QVERIFY(session);
        QuickEdit *second = editorOf(session, 1, 0);
        clickViewport(second->viewport(), pointAfter(second, 1), Qt::ShiftModifier);
        // The anchor stays at the text's end, where the cursor stood, and only the position
        // follows the click. The click aims just past boundary 1, and a position of up to 2 is
        // accepted.
        QCOMPARE(second->textCursor().anchor(), 4);
        QVERIFY(second->textCursor().position() <= 2);
        type(session, QStringLiteral("z"));
        QCOMPARE(editorText(session, 0, 0), QStringLiteral("abcdz"));
        QVERIFY(editorText(session, 1, 0).endsWith(QStringLiteral("z")));
        // The z replaces the selected part: from 1 to 4 it gives az, from 2 to 4 abz. Both are
        // shorter than the 5 characters that a click without a selection would leave.
        QVERIFY(editorText(session, 1, 0).size() < 5);
    }

    void clipboardKeys()
    {
        ViewFixture f("one,x\ntwo,x\n", QSize(400, 300));
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 0, 0, 1, 0);
        QVERIFY(session);
        // A known text to start with, so that the check after Ctrl+C cannot pass on something the
        // clipboard held earlier.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // Shift+Home selects each cell's own text; Ctrl+C copies only the main cell's.
        key(session, Qt::Key_Home, Qt::ShiftModifier);
        key(session, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one"));
        // The cut empties every selected cell but puts only the main cell's text on the clipboard:
        // "one", not "two".
        key(session, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one"));
        QCOMPARE(editorText(session, 0, 0), QString());
        QCOMPARE(editorText(session, 1, 0), QString());
        // Replaces the text left by the cut, so that the paste is seen to take what the clipboard
        // holds now.
        QApplication::clipboard()->setText(QStringLiteral("pq"));
        key(session, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editorText(session, 0, 0), QStringLiteral("pq"));
        QCOMPARE(editorText(session, 1, 0), QStringLiteral("pq"));
    }

    void keysThatEndOrContinueTheSession_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QString>("committed");
        // The row of the main cell after the key. The edit starts at row 1, so 2 means moved down
        // and 1 means stayed; -1 leaves the row unchecked.
        QTest::addColumn<int>("mainRow");
        QTest::newRow("return commits and moves down")
            << int(Qt::Key_Return) << 0 << true << "r1c1q" << 2;
        QTest::newRow("shift+return breaks the line in every cell")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << "r1c1q\n"
            << 1;
        QTest::newRow("escape commits and keeps the text")
            << int(Qt::Key_Escape) << 0 << true << "r1c1q" << 1;
        QTest::newRow("shift+page down commits and pages")
            << int(Qt::Key_PageDown) << int(Qt::ShiftModifier) << true << "r1c1q" << -1;
        // The same key as in the row above: with Shift it ends the session, with Ctrl it stays
        // inside the editors.
        QTest::newRow("ctrl+page down is an editing key")
            << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << false << "r1c1q" << 1;
    }

    void keysThatEndOrContinueTheSession()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, ends);
        QFETCH(QString, committed);
        QFETCH(int, mainRow);
        ViewFixture f(40, 5);
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 1);
        QVERIFY(session);
        type(session, QStringLiteral("q"));
        // The fetched value hides the helper function of the same name, so the helper is called
        // through its namespace.
        MultiCell::key(session, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(!f.view.multiCellSession(), ends);
        // If the key left the session open, the text is first checked in the editor and then
        // committed, so the cell checks below serve both kinds of key.
        if (!ends) {
            QCOMPARE(editorText(session, 1, 1), committed);
            f.view.stopEditing(true);
        }
        QCOMPARE(at(f, 1, 1), committed);
        // Works on a copy, because replace() changes the string in place: r1c1q becomes r2c1q for
        // the second row.
        QCOMPARE(at(f, 2, 1), QString(committed).replace("r1", "r2"));
        // Paging itself is the command table's, which this bare view has not got.
        if (mainRow >= 0)
            QCOMPARE(f.model->mainCell.startRow, mainRow);
    }

    void aPressOutsideTheSelectionCommitsAndSelects()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 2);
        QVERIFY(session);
        type(session, QStringLiteral("k"));
        // Cell (5, 3) lies outside the block, so this one click has two effects: it commits the
        // typed k and makes the clicked cell the main cell.
        clickViewport(f.view.viewport(), f.cellCenter(5, 3));
        QVERIFY(!f.view.multiCellSession());
        QCOMPARE(at(f, 2, 2), QStringLiteral("r2c2k"));
        QCOMPARE(f.model->mainCell.startRow, 5);
        QCOMPARE(f.model->mainCell.startCol, 3);
    }

    void thePressInsideTheSelectionKeepsTheSession()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 2);
        QVERIFY(session);
        // A press on the grid's cell (not on its editor) places that cell's cursor.
        QuickEdit *other = editorOf(session, 2, 2);
        // The grid itself is to handle this press, so the editor over the cell is made transparent
        // to the mouse.
        other->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Four pixels from the cell's left edge is in front of the first character, so k gives
        // kr2c2 there, while the main cell's cursor stays at its end.
        clickViewport(f.view.viewport(),
                      f.view.visualRect(f.model->index(2, 2)).topLeft() + QPoint(4, 10));
        QCOMPARE(f.view.multiCellSession(), session);
        type(session, QStringLiteral("k"));
        QCOMPARE(editorText(session, 2, 2), QStringLiteral("kr2c2"));
        QCOMPARE(editorText(session, 1, 1), QStringLiteral("r1c1k"));
    }

    void theWheelOverAnEditorScrollsTheTable()
    {
        // More rows than fit on the screen, so that the scroll bar has somewhere to go.
        ViewFixture f(200, 5);
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 0, 0, 3, 0);
        QVERIFY(session);
        QuickEdit *other = editorOf(session, 2, 0);
        const int before = f.view.verticalScrollBar()->value();
        const QPointF at(5, 5);
        // An angle of -120 is one notch of a usual wheel, turned to scroll down. It is sent to the
        // editor's viewport, from where it has to reach the table.
        QWheelEvent wheel(at, other->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(other->viewport(), &wheel);
        QVERIFY(f.view.verticalScrollBar()->value() > before);
    }

    void anInputMethodCompositionShowsInEveryCell()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 1);
        QVERIFY(session);
        // Preedit text is shown but is not yet part of the document. The event goes to the main
        // editor only, and the session has to pass it on to the other cell.
        QInputMethodEvent preedit(QStringLiteral("ni"), {});
        QApplication::sendEvent(session->mainEditor(), &preedit);
        QuickEdit *other = editorOf(session, 2, 1);
        QVERIFY(other->isComposing());
        QVERIFY(session->mainEditor()->isComposing());
        // An empty preedit together with a commit string ends the composition and inserts the text
        // for good.
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(QStringLiteral("\u4f60"));
        QApplication::sendEvent(session->mainEditor(), &commit);
        QCOMPARE(editorText(session, 1, 1), QStringLiteral("r1c1\u4f60"));
        QCOMPARE(editorText(session, 2, 1), QStringLiteral("r2c1\u4f60"));
    }

    void cellsScrolledIntoViewShowEveryEdit()
    {
        ViewFixture f(200, 5, QSize(300, 200));
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 0, 0, 199, 0);
        QVERIFY(session);
        // All cells first get ab at the end. The click then moves only row 1's cursor behind its
        // r, so the c gives rc1c0ab there and r0c0abc in row 0.
        type(session, QStringLiteral("ab"));
        QuickEdit *second = editorOf(session, 1, 0);
        clickViewport(second->viewport(), pointAfter(second, 1));
        type(session, QStringLiteral("c"));
        const QString secondText = editorText(session, 1, 0);
        QCOMPARE(secondText, QStringLiteral("rc1c0ab"));
        f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum());
        const int last = f.view.rowAt(f.view.viewport()->height() - 1);
        QVERIFY(last > 150);
        QTRY_VERIFY(editorOf(session, last, 0));
        // This row had no editor while the keys were typed, yet its new editor must show every
        // edit: row 199 reads r199c0abc.
        QCOMPARE(editorText(session, last, 0), QStringLiteral("r%1c0abc").arg(last));
        // Row 1 has been off screen in between, and its own cursor position must not have been
        // forgotten.
        f.view.verticalScrollBar()->setValue(0);
        QTRY_VERIFY(editorOf(session, 1, 0));
        QCOMPARE(editorText(session, 1, 0), secondText);
    }

    void theMenusPasteAndUndoActOnEveryCell()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 1);
        QVERIFY(session);
        QMenu *menu = session->createEditorContextMenu(session->mainEditor());
        QApplication::clipboard()->setText(QStringLiteral("zz"));
        // The action is looked up by object name, so the wording of its label does not matter.
        QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        // trigger() does nothing on a disabled action, so the action is enabled by hand before it
        // is used.
        paste->setEnabled(true);
        paste->trigger();
        QCOMPARE(editorText(session, 1, 1), QStringLiteral("r1c1zz"));
        QCOMPARE(editorText(session, 2, 1), QStringLiteral("r2c1zz"));
        delete menu;
        // The caller owns the menu and has deleted the first one, so a new one is made for the
        // undo.
        menu = session->createEditorContextMenu(session->mainEditor());
        QAction *undo = menu->findChild<QAction *>(QStringLiteral("edit-undo"));
        QVERIFY(undo);
        undo->setEnabled(true);
        undo->trigger();
        // One undo takes back the whole paste, in the main cell and in the other.
        QCOMPARE(editorText(session, 1, 1), QStringLiteral("r1c1"));
        QCOMPARE(editorText(session, 2, 1), QStringLiteral("r2c1"));
        delete menu;
        // Unlike NoContextMenu, this policy does not hand the request on to the parent widget.
        QCOMPARE(editorOf(session, 2, 1)->contextMenuPolicy(), Qt::PreventContextMenu);
    }

    void editorColourFormula_data()
    {
        QTest::addColumn<QColor>("cell");
        QTest::addColumn<QColor>("selected");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("white under blue")
            << QColor(255, 255, 255) << QColor(0, 0, 255) << QColor(128, 128, 255);
        // The expected values agree with a cell colour that is 60 percent selection colour, worked
        // back and then averaged with that colour: (162 - 0.6 * 200) / 0.4 = 105, and (105 + 200)
        // / 2 = 152.5, rounded to 153.
        QTest::newRow("a blend worked back")
            << QColor(162, 162, 162) << QColor(200, 200, 200) << QColor(153, 153, 153);
        // Worked back, 10 - 120 is negative and is held at 0, and the average with 200 is 100.
        QTest::newRow("below zero is limited")
            << QColor(10, 10, 10) << QColor(200, 200, 200) << QColor(100, 100, 100);
        QTest::newRow("7.5 and a little rounds up")
            << QColor(3, 0, 0) << QColor(0, 0, 0) << QColor(4, 0, 0);
        // 250 / 0.4 = 625 is held at 255, and half of that, 127.5, rounds to 128.
        QTest::newRow("above 255 is limited")
            << QColor(250, 0, 0) << QColor(0, 0, 0) << QColor(128, 0, 0);
    }

    void editorColourFormula()
    {
        QFETCH(QColor, cell);
        QFETCH(QColor, selected);
        QFETCH(QColor, expected);
        QCOMPARE(MultiCellEditSession::blendedEditorBackground(cell, selected), expected);
    }

    void aScrollBarClickKeepsTheFocus()
    {
        ViewFixture f(200, 5);
        QVERIFY(f.exposed);
        // Taken before the session opens, because the bar takes no focus while the session lasts
        // and must get its old policy back at the end.
        const Qt::FocusPolicy before = f.view.verticalScrollBar()->focusPolicy();
        MultiCellEditSession *session = edit(f, 0, 0, 3, 0);
        QVERIFY(session);
        QTRY_COMPARE(QApplication::focusWidget(), session->mainEditor());
        QScrollBar *bar = f.view.verticalScrollBar();
        QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
        // Dragging the handle: the click may pass the focus on to the view, the release gives
        // it back to the main editor.
        QStyleOptionSlider option;
        // Where the handle lies is up to the style, so the option is filled with the bar's present
        // range, value and steps for the style to work from. The bar's own initStyleOption() is
        // protected and cannot be called here.
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                          QStyle::SC_ScrollBarSlider, bar);
        // The press must hit the handle for the move to drag it; beside the handle it would be a
        // click on the groove.
        QTest::mousePress(bar, Qt::LeftButton, {}, handle.center());
        QTest::mouseMove(bar, handle.center() + QPoint(0, 20));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, handle.center() + QPoint(0, 20));
        QTRY_COMPARE(QApplication::focusWidget(), session->mainEditor());
        QVERIFY(f.view.multiCellSession());
        f.view.stopEditing(true);
        QCOMPARE(bar->focusPolicy(), before);
    }

    void focusElsewhereCommitsButThePopupDoesNot()
    {
        QWidget window;
        auto *other = new QLineEdit(&window);
        // Shown before the view, so that its appearing cannot take the focus from the open
        // session.
        window.show();
        ViewFixture f;
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 1);
        QVERIFY(session);
        type(session, QStringLiteral("w"));
        // Focus inside the view's own panes keeps the session.
        f.view.topFrozenPane()->setFocusPolicy(Qt::StrongFocus);
        // Sent by hand in place of a real loss of focus. What counts is where the focus is at that
        // moment, and here it is still inside the view.
        Q_EMIT session->mainEditor()->editingFinishedSignal();
        // The answer to the signal may come with a later event, so pending events are run before
        // the session is checked.
        QApplication::processEvents();
        QCOMPARE(f.view.multiCellSession(), session);
        // Nor does the completion popup of the main editor.
        QCompleter completer(QStringList { QStringLiteral("r1c1wide") });
        session->mainEditor()->setCompleter(&completer);
        completer.complete();
        QTRY_VERIFY(completer.popup()->isVisible());
        // The popup normally hands its focus on to the editor; here it keeps it.
        completer.popup()->setFocusProxy(nullptr);
        completer.popup()->activateWindow();
        completer.popup()->setFocus(Qt::PopupFocusReason);
        QTRY_VERIFY(QApplication::focusWidget() == completer.popup()
                    || completer.popup()->isAncestorOf(QApplication::focusWidget()));
        Q_EMIT session->mainEditor()->editingFinishedSignal();
        QApplication::processEvents();
        QCOMPARE(f.view.multiCellSession(), session);
        completer.popup()->hide();
        // With the popup closed and the completer taken off, what follows is a plain change of
        // focus to another window.
        session->mainEditor()->setCompleter(nullptr);
        window.activateWindow();
        other->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!f.view.multiCellSession());
        QCOMPARE(at(f, 2, 1), QStringLiteral("r2c1w"));
    }

    void autoSuggestServesTheMainEditorAndEmptiesEveryCell()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        // Set before the edit starts, because the main editor is expected to have its completer as
        // soon as the session is open.
        f.view.autoSuggestWhenEditing = true;
        MultiCellEditSession *session = edit(f, 1, 1, 2, 1);
        QVERIFY(session);
        QVERIFY(session->mainEditor()->completer());
        QVERIFY(!editorOf(session, 2, 1)->completer());
        // Showing the suggestions empties the main editor, and the session does the same in the
        // other cell. The commit below therefore writes empty texts over r1c1 and r2c1.
        f.view.showAutoSuggest();
        QCOMPARE(f.view.multiCellSession(), session);
        QCOMPARE(editorText(session, 1, 1), QString());
        QCOMPARE(editorText(session, 2, 1), QString());
        f.view.stopEditing(true);
        QCOMPARE(at(f, 1, 1), QString());
        QCOMPARE(at(f, 2, 1), QString());
    }

    void thePanelHearsOfTheMainCellOnlyWhileShown()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        followContext(f.view);
        QSignalSpy cells(&f.view, &TableView::mainCellChangedSignal);
        QSignalSpy cursors(&f.view, &TableView::mainCellEditCursorChangedSignal);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 1);
        QVERIFY(session);
        type(session, QStringLiteral("p"));
        // Drops whatever was sent up to here, so the next check finds only signals that were still
        // waiting in the event loop.
        cells.clear();
        QApplication::processEvents();
        QCOMPARE(cells.count(), 0);
        // Adds the panel's flag and keeps the rest of the context word. The panel is told of the
        // typed text at once, without another key.
        f.view.setContext(f.view.contextWord() | CELL_EDITOR_PANEL_CONTEXT);
        QCOMPARE(cells.count(), 1);
        QCOMPARE(cells.last().at(0).value<Range>().value.toString(), QStringLiteral("r1c1p"));
        QVERIFY(cursors.count() >= 1);
        // The cursor stands behind the five characters of r1c1p.
        QCOMPARE(cursors.last().at(0).toInt(), 5);
        type(session, QStringLiteral("q"));
        QCOMPARE(cells.last().at(0).value<Range>().value.toString(), QStringLiteral("r1c1pq"));
    }

    void theBlinkFollowsTheFlashTime()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        // The flash time belongs to the whole application, so it is kept here and put back at the
        // end.
        const int flash = QApplication::cursorFlashTime();
        // Zero means a cursor that does not blink: the timer must stand still and the painted
        // cursor must stay visible.
        QApplication::setCursorFlashTime(0);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 1);
        QVERIFY(session);
        auto *timer = session->findChild<QTimer *>(QStringLiteral("cellEditCursorBlinkTimer"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        QVERIFY(editorOf(session, 2, 1)->isPaintedCursorVisible());
        f.view.stopEditing(true);
        QApplication::setCursorFlashTime(1000);
        // The timer is a child of the session, so it has to be looked up again in the new one.
        session = edit(f, 1, 1, 2, 1);
        timer = session->findChild<QTimer *>(QStringLiteral("cellEditCursorBlinkTimer"));
        QVERIFY(timer->isActive());
        // The flash time covers a whole cycle of on and off, so the timer runs at half of it: 1000
        // gives 500.
        QCOMPARE(timer->interval(), 500);
        QApplication::setCursorFlashTime(flash);
    }
};

QTEST_MAIN(TestTableViewMultiCell)
#include "tst_tableview_multicell.moc"
