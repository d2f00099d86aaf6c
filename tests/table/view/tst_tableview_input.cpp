/*
 * Sends key, mouse, input-method, focus and drag events to a table view and compares the
 * selection, main cell, signals and event acceptance with expected values. A typical test builds a
 * ViewFixture, selects ranges in its model with select(), acts on the view, and reads the state
 * back as short texts from rangesText() and mainText(). The cell drag tests call the view's drag
 * steps directly, in the order begin, preview or drop, finish, so no system drag loop runs. What
 * the model does not show is taken from QSignalSpy or from the event's accepted flag.
 */
#include "table/view/frozentableview.h"
#include "table/view/tableviewkeys.h"
#include "support/recordingcommandwindow.h"
#include "viewfixture.h"

#include <QAction>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using KeyList = QList<QPair<int, int>>; // key, modifiers

// QTest::addColumn and QFETCH need the type as a metatype. The alias is needed too: the comma
// inside QPair<int, int> would split the macro's argument in two.
Q_DECLARE_METATYPE(KeyList)

// Keyboard, mouse, input-method, menu and drag input of the grid, driven through its event
// handlers and the drag members that QDrag::exec would call.
class TestTableViewInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void tabRun_data();
    void tabRun();
    void panelTakesNavigationKeys_data();
    void panelTakesNavigationKeys();
    void nonCharacterSpansDoNotType();
    void keyTable_data();
    void keyTable();
    void arrows_data();
    void arrows();

    void mouseSelection_data();
    void mouseSelection();
    void escapeDuringDragKeepsPressSelection_data();
    void escapeDuringDragKeepsPressSelection();
    void dragBelowLastRowSelectsRowCount();
    void cellRangeAtClamps_data();
    void cellRangeAtClamps();

    void contextMenus_data();
    void contextMenus();
    void contextMenuResetsStaleEdit();
    void contextMenuOutsideSelectionSelectsCell();

    void previewMode();
    void focusPermit();
    void sizeHintForRow();
    void preEditText();

    void dropPreviewOffsets_data();
    void dropPreviewOffsets();
    void dropMovesFromSourceMainCell();
    void readOnlyShiftPressSelects();
    void readOnlyRefusesCellDrops();
    void outsideTextIsNeverDropped();
};

namespace {

// The last argument is the index type. cellRangeAt() returns ranges of type 1 as well, so the
// tests and the view count rows and columns the same way.
Range cell(int row, int col)
{
    return Range(row, col, 1);
}

// rangesText() prints a range by its type, so one marked Block gives both corners, as in 1,1:2,2.
Range block(int r1, int c1, int r2, int c2)
{
    Range range(r1, c1, r2, c2, 1);
    range.type = RangeType::Block;
    return range;
}

// Makes the start cell of the first range the main cell, so the order of the ranges matters: {
// block(2, 1, 3, 2), cell(5, 1) } puts it at (2,1). The vector must not be empty, as front() of an
// empty one is undefined. It is taken by value, so marking the main cell leaves the caller's
// ranges as they were.
void select(TableModel &model, RangeVector ranges)
{
    ranges.front().setMainCell(Range(ranges.front().startRow, ranges.front().startCol, 1));
    ranges.front().hasMainCell = true;
    model.setSelection(ranges, true, false);
}

// Sorting makes the result independent of the order in which the model keeps its ranges. The order
// is that of text, not of numbers, and expected strings must follow it: 10,1 comes before 2,1.
QString rangesText(const RangeVector &ranges)
{
    QStringList parts;
    for (const Range &r : ranges) {
        if (r.type == RangeType::None)
            continue;
        parts.append(r.type == RangeType::Cell
                         ? QStringLiteral("%1,%2").arg(r.startRow).arg(r.startCol)
                         : QStringLiteral("%1,%2:%3,%4")
                               .arg(r.startRow)
                               .arg(r.startCol)
                               .arg(r.lastRowIndex())
                               .arg(r.lastColIndex()));
    }
    parts.sort();
    return parts.join(QLatin1Char(' '));
}

QString mainText(const TableModel &model)
{
    return QStringLiteral("%1,%2").arg(model.mainCell.startRow).arg(model.mainCell.startCol);
}

// Sends one key press; true when the view accepted it.
bool pressKey(QWidget &target, int key, Qt::KeyboardModifiers mods, const QString &text = {})
{
    // The event is sent directly and not with QTest::keyClick, because the accepted flag has to be
    // read from the event object afterwards. A QKeyEvent starts out accepted, so false means that
    // a handler ignored it.
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&target, &event);
    return event.isAccepted();
}

} // namespace

// QSignalSpy keeps signal arguments as QVariants, so the range types and the QKeyEvent pointer are
// registered before the first spy is made.
void TestTableViewInput::initTestCase()
{
    registerRangeMetaTypes();
    qRegisterMetaType<QKeyEvent *>();
}

void TestTableViewInput::tabRun_data()
{
    QTest::addColumn<KeyList>("keys");
    QTest::addColumn<QString>("main");
    QTest::addColumn<int>("runColumn");

    const QPair<int, int> tab { Qt::Key_Tab, 0 };
    const QPair<int, int> backtab { Qt::Key_Backtab, int(Qt::ShiftModifier) };
    const QPair<int, int> ret { Qt::Key_Return, 0 };
    // From (2,1) three tabs reach (2,4); Return then goes down to row 3 and back to column 1,
    // where the first tab started. The run is over by then, so its column reads -1.
    QTest::newRow("tab tab tab return: one row down in the first tab's column")
        << KeyList { tab, tab, tab, ret } << "3,1" << -1;
    // Backtab moves to (2,0) without recording a column, so Return goes straight down to (3,0).
    QTest::newRow("shift tab starts no run") << KeyList { backtab, ret } << "3,0" << -1;
    // Two tabs and one back end at (2,2), yet Return still goes to the recorded column 1.
    QTest::newRow("shift tab inside a run keeps it")
        << KeyList { tab, tab, backtab, ret } << "3,1" << -1;
    QTest::newRow("a run stays recorded until return") << KeyList { tab, tab } << "2,3" << 1;
    QTest::newRow("keypad enter ends the run")
        << KeyList { tab, { Qt::Key_Enter, int(Qt::KeypadModifier) } } << "3,1" << -1;
}

void TestTableViewInput::tabRun()
{
    QFETCH(KeyList, keys);
    QFETCH(QString, main);
    QFETCH(int, runColumn);

    ViewFixture f;
    select(*f.model, { cell(2, 1) });
    for (const auto &[key, mods] : keys)
        QTest::keyClick(&f.view, Qt::Key(key), Qt::KeyboardModifiers(mods));
    QCOMPARE(mainText(*f.model), main);
    QCOMPARE(f.view.tabRunColumn(), runColumn);
}

// A key left to the panel must come back unaccepted and must not move the main cell, while an
// accepted one must move it, so one flag serves both checks. When the view takes them, Tab goes
// from (2,1) to (2,2) and Return to (3,1).
void TestTableViewInput::panelTakesNavigationKeys_data()
{
    QTest::addColumn<bool>("consumes");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("tab left to the panel") << true << int(Qt::Key_Tab) << false;
    QTest::newRow("return left to the panel") << true << int(Qt::Key_Return) << false;
    QTest::newRow("enter left to the panel") << true << int(Qt::Key_Enter) << false;
    QTest::newRow("setting off: tab moves") << false << int(Qt::Key_Tab) << true;
    QTest::newRow("setting off: return moves") << false << int(Qt::Key_Return) << true;
}

void TestTableViewInput::panelTakesNavigationKeys()
{
    QFETCH(bool, consumes);
    QFETCH(int, key);
    QFETCH(bool, accepted);

    ViewFixture f;
    select(*f.model, { cell(2, 1) });
    f.view.setCellEditorPanelConsumesNavKeys(consumes);
    f.view.setContext(TABLE_ACTIVE_CONTEXT | CELL_EDITING_CONTEXT | CELL_EDITOR_PANEL_CONTEXT);
    // The context bits alone do not make an edit: the view has its own flag, and
    // contextMenuResetsStaleEdit() shows that the editing bit without it is treated as left over.
    f.view.editing = true;
    QCOMPARE(pressKey(f.view, key, Qt::NoModifier), accepted);
    QCOMPARE(mainText(*f.model) != QLatin1String("2,1"), accepted);
    // The panes share the setting.
    QCOMPARE(f.view.topFrozenPane()->cellEditorPanelConsumesNavKeys(), consumes);
}

void TestTableViewInput::nonCharacterSpansDoNotType()
{
    ViewFixture f;
    QSignalSpy typed(&f.view, qOverload<bool, QKeyEvent *>(&AbstractTableView::startEditingSignal));
    int count = 0;
    const TableViewKeys::KeySpan *spans = TableViewKeys::nonCharacterSpans(count);
    for (int i = 0; i < count; ++i) {
        for (const int key : { spans[i].first, spans[i].last }) {
            // Tab and the arrows have rules of their own, Escape closes nothing here.
            if (key == Qt::Key_Escape || key == Qt::Key_ScrollLock || key == Qt::Key_Shift)
                continue;
            QVERIFY2(!TableViewKeys::isCharacterKey(key), qPrintable(QString::number(key, 16)));
        }
        // Only spans that start above Scroll Lock are also pressed. The lower key codes include
        // Tab and the arrows, which act on the view. None of the pressed keys may start an edit.
        if (spans[i].first > Qt::Key_ScrollLock)
            pressKey(f.view, spans[i].first, Qt::NoModifier);
    }
    QCOMPARE(typed.count(), 0);
    // Paste counts as a character key although its neighbours do not, so the codes on both sides
    // of it are checked too. The code right after Scroll Lock lies in another gap between the
    // spans.
    QVERIFY(TableViewKeys::isCharacterKey(Qt::Key_Paste));
    QVERIFY(TableViewKeys::isCharacterKey(Qt::Key_A));
    QVERIFY(!TableViewKeys::isCharacterKey(Qt::Key_Paste - 1));
    QVERIFY(!TableViewKeys::isCharacterKey(Qt::Key_Paste + 1));
    QVERIFY(TableViewKeys::isCharacterKey(Qt::Key_ScrollLock + 1));
}

void TestTableViewInput::keyTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<bool>("startsEdit");
    QTest::addColumn<bool>("accepted");

    const int none = Qt::NoModifier;
    QTest::newRow("letter") << int(Qt::Key_A) << none << true << true;
    QTest::newRow("shift letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << true << true;
    QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier) << true << true;
    QTest::newRow("paste key is a character key") << int(Qt::Key_Paste) << none << true << true;
    // Not accepted and no edit means that the key is passed on, where a shortcut can get it. F1
    // below is different: it is accepted and dropped.
    QTest::newRow("ctrl letter goes to the shortcuts")
        << int(Qt::Key_A) << int(Qt::ControlModifier) << false << false;
    QTest::newRow("alt letter goes to the shortcuts")
        << int(Qt::Key_A) << int(Qt::AltModifier) << false << false;
    QTest::newRow("ctrl shift letter goes to the shortcuts")
        << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << false << false;
    // Alt passes a letter on but lets a digit start an edit, with or without Ctrl.
    QTest::newRow("alt 5 types") << int(Qt::Key_5) << int(Qt::AltModifier) << true << true;
    QTest::newRow("ctrl alt 5 types")
        << int(Qt::Key_5) << int(Qt::AltModifier | Qt::ControlModifier) << true << true;
    QTest::newRow("F1 does nothing") << int(Qt::Key_F1) << none << false << true;
    QTest::newRow("ctrl F35 does nothing")
        << int(Qt::Key_F35) << int(Qt::ControlModifier) << false << true;
    QTest::newRow("ctrl return goes to the shortcuts")
        << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << false;
    // Plain non-character keys go to the base view, which has no use for these.
    QTest::newRow("dead key is no character") << int(Qt::Key_Dead_Acute) << none << false << false;
    QTest::newRow("unknown key is no character") << int(Qt::Key_unknown) << none << false << false;
}

void TestTableViewInput::keyTable()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(bool, startsEdit);
    QFETCH(bool, accepted);

    ViewFixture f;
    select(*f.model, { cell(2, 2) });
    QSignalSpy typed(&f.view, qOverload<bool, QKeyEvent *>(&AbstractTableView::startEditingSignal));
    QCOMPARE(pressKey(f.view, key, Qt::KeyboardModifiers(mods)), accepted);
    QCOMPARE(typed.count(), startsEdit ? 1 : 0);
    QCOMPARE(mainText(*f.model), QStringLiteral("2,2"));
}

void TestTableViewInput::arrows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("main");
    QTest::addColumn<int>("scrolled");

    // A scrolled value of -1 means that no scroll signal is expected; other values are a Direction
    // as int. The same arrow key moves the main cell without the keypad modifier and only scrolls
    // with it.
    QTest::newRow("down moves") << int(Qt::Key_Down) << false << "3,2" << -1;
    QTest::newRow("left moves") << int(Qt::Key_Left) << false << "2,1" << -1;
    QTest::newRow("keypad down scrolls without moving")
        << int(Qt::Key_Down) << true << "2,2" << int(Direction::Down);
    QTest::newRow("keypad right scrolls without moving")
        << int(Qt::Key_Right) << true << "2,2" << int(Direction::Right);
}

void TestTableViewInput::arrows()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, main);
    QFETCH(int, scrolled);

    ViewFixture f;
    select(*f.model, { cell(2, 2) });
    QSignalSpy scrolls(&f.view, &AbstractTableView::scrollSignal);
    pressKey(f.view, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(mainText(*f.model), main);
    QCOMPARE(scrolls.count(), scrolled == -1 ? 0 : 1);
    if (scrolled != -1) {
        QCOMPARE(int(scrolls.first().at(0).value<Direction>()), scrolled);
        QCOMPARE(scrolls.first().at(1).toBool(), false);
    }
}

void TestTableViewInput::mouseSelection_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("main");

    // Before each gesture: the block (1,1)-(2,2) with its main cell at (1,1).
    QTest::newRow("click") << "click"
                           << "4,3"
                           << "4,3";
    QTest::newRow("ctrl click adds the cell and moves the main cell there") << "ctrl click"
                                                                            << "1,1:2,2 4,3"
                                                                            << "4,3";
    // Taking (2,2) out of the block splits it into the full row above, 1,1:1,2, and the lone cell
    // 2,1. The main cell (1,1) is still selected, so it stays.
    QTest::newRow("alt click takes one cell out") << "alt click"
                                                  << "1,1:1,2 2,1"
                                                  << "1,1";
    QTest::newRow("shift click spans from the main cell") << "shift click"
                                                          << "1,1:4,3"
                                                          << "1,1";
    // The press is at the bottom right and the drag goes up and left, so the main cell (5,3)
    // differs from the range's start cell (3,1). Taking the main cell from the start of the range
    // would fail here.
    QTest::newRow("drag rectangle, main cell at the press") << "drag"
                                                            << "3,1:5,3"
                                                            << "5,3";
    QTest::newRow("ctrl drag adds the rectangle") << "ctrl drag"
                                                  << "1,1:2,2 3,1:5,3"
                                                  << "5,3";
}

void TestTableViewInput::mouseSelection()
{
    QFETCH(QString, gesture);
    QFETCH(QString, selection);
    QFETCH(QString, main);

    ViewFixture f;
    select(*f.model, { block(1, 1, 2, 2) });
    QSignalSpy expanding(&f.view, &AbstractTableView::selectionExpandingSignal);
    const Qt::KeyboardModifiers mods = gesture.startsWith(QLatin1String("ctrl"))
        ? Qt::ControlModifier
        : gesture.startsWith(QLatin1String("alt"))   ? Qt::AltModifier
        : gesture.startsWith(QLatin1String("shift")) ? Qt::ShiftModifier
                                                     : Qt::NoModifier;
    if (gesture.endsWith(QLatin1String("click"))) {
        // Alt click has to land inside the selected block, where there is a cell to take out. The
        // other clicks land outside it, at (4,3).
        const QPoint at
            = gesture == QLatin1String("alt click") ? f.cellCenter(2, 2) : f.cellCenter(4, 3);
        f.press(at, mods);
        f.release(at, mods);
    } else {
        f.press(f.cellCenter(5, 3), mods);
        f.move(f.cellCenter(4, 2), Qt::LeftButton, mods);
        f.move(f.cellCenter(3, 1), Qt::LeftButton, mods);
        f.release(f.cellCenter(3, 1), mods);
        // Checked after the release: two moves to new cells give two signals, so the press and the
        // release add none.
        QCOMPARE(expanding.count(), 2);
    }
    QCOMPARE(rangesText(f.model->selection), selection);
    QCOMPARE(mainText(*f.model), main);
    QVERIFY(!f.model->hasPendingSelectionAnchor());
}

void TestTableViewInput::escapeDuringDragKeepsPressSelection_data()
{
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("selection");

    QTest::newRow("plain press: the pressed cell alone") << false << "5,3";
    // The pressed cell became the main cell, which the model keeps inside the selection.
    QTest::newRow("ctrl press: the earlier selection and the main cell") << true << "1,1:2,2 5,3";
}

void TestTableViewInput::escapeDuringDragKeepsPressSelection()
{
    QFETCH(bool, ctrl);
    QFETCH(QString, selection);

    ViewFixture f;
    select(*f.model, { block(1, 1, 2, 2) });
    const Qt::KeyboardModifiers mods = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    f.press(f.cellCenter(5, 3), mods);
    f.move(f.cellCenter(7, 4), Qt::LeftButton, mods);
    // The pending rectangle runs from (5,3) to (7,4), so (6,4) belongs to it without the pointer
    // having been there.
    QVERIFY(f.model->isCellSelectedOrPending(6, 4));
    QVERIFY(pressKey(f.view, Qt::Key_Escape, Qt::NoModifier));
    QVERIFY(!f.model->hasPendingSelectionAnchor());
    QVERIFY(!f.view.ctrlPress);
    // The button comes up only after Escape. The release must then find nothing pending, or it
    // would bring the dropped rectangle back into the selection.
    f.release(f.cellCenter(7, 4), mods);
    QCOMPARE(rangesText(f.model->selection), selection);
    QVERIFY(!f.model->isCellSelectedOrPending(6, 4));
}

// Rows run from 0 to 5 and the pointer is 15 pixels below row 5. The pending corner becomes 6, one
// past the last row, and is not held at 5, so code that reads the corner must expect an index
// equal to the row count.
void TestTableViewInput::dragBelowLastRowSelectsRowCount()
{
    ViewFixture f(6, 4);
    f.press(f.cellCenter(4, 1));
    const QRect last = f.view.visualRect(f.model->index(5, 1));
    f.move(QPoint(last.center().x(), last.bottom() + 15));
    QCOMPARE(f.model->pendingSelectionCorner.startRow, 6);
    QCOMPARE(f.model->pendingSelectionCorner.startCol, 1);
}

void TestTableViewInput::cellRangeAtClamps_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    // 10 x 5 cells of 30 x 20 pixels; the viewport ends inside the rows, past the columns.
    QTest::newRow("inside") << "inside" << 2 << 1;
    QTest::newRow("above the top: row 0") << "above" << 0 << 1;
    QTest::newRow("left of the left edge: column 0") << "left" << 2 << 0;
    // The row depends on how many rows fit the viewport, so -1 tells the test to work it out.
    QTest::newRow("below the bottom edge: the row there plus one") << "below" << -1 << 1;
    // Five columns of 30 pixels end at x 150, so the point at 160 is past the cells but still
    // inside the viewport. The column found is 5, one more than the last index.
    QTest::newRow("right of the last column: the column count") << "right" << 2 << 5;
    QTest::newRow("past the viewport right edge: the column count") << "beyond right" << 2 << 5;
}

void TestTableViewInput::cellRangeAtClamps()
{
    QFETCH(QString, where);
    QFETCH(int, row);
    QFETCH(int, col);

    ViewFixture f(10, 5, QSize(300, 150));
    const QWidget *vp = f.view.viewport();
    const QPoint inside = f.cellCenter(2, 1);
    QPoint at = inside;
    if (where == QLatin1String("above"))
        at.setY(-5);
    else if (where == QLatin1String("left"))
        at.setX(-5);
    else if (where == QLatin1String("below"))
        at.setY(vp->height() + 5);
    else if (where == QLatin1String("right"))
        at.setX(5 * 30 + 10);
    else if (where == QLatin1String("beyond right"))
        at.setX(vp->width() + 5);
    // rowAt() needs a point inside the viewport, hence height() - 1. The pointer 5 pixels below
    // the edge gets the row after that one, so a drag held there reaches one row further than is
    // visible.
    if (row == -1)
        row = f.view.rowAt(vp->height() - 1) + 1;
    const Range found = f.view.cellRangeAt(at);
    QCOMPARE(found.type, RangeType::Cell);
    QCOMPARE(found.indexType, 1);
    QCOMPARE(found.startRow, row);
    QCOMPARE(found.startCol, col);
    QVERIFY(!found.hasMainCell);
    // The flag follows the model's main cell: the same point gives false before this selection and
    // true after it. For the two points on the right the selected column is 5, one past the grid.
    select(*f.model, { cell(row, col) });
    QVERIFY(f.view.cellRangeAt(at).hasMainCell);
}

void TestTableViewInput::contextMenus_data()
{
    QTest::addColumn<QStringList>("entries");

    // tail, clipboard and structure are common to both menus. What differs is that several cells
    // get the copy of the main cell and the move, while one cell gets append, the single column
    // filter and the hide and show entries.
    const QStringList tail { "Set Headers to Selected Cell",
                             "Set Header Rows to Selected Row",
                             "Set Header Columns to Selected Column",
                             "Remove All Headers",
                             "Remove Header Rows",
                             "Remove Header Columns",
                             "-",
                             "Follow Selected Hyperlink(s)" };
    const QStringList clipboard { "Cut Cell(s)",
                                  "Copy Cell(s)",
                                  "Copy Cell(s) to Markdown",
                                  "Copy Cell(s) to HTML",
                                  "Paste Cell(s)",
                                  "Paste Cell(s) (Special)",
                                  "-" };
    const QStringList structure { "Insert Row(s) Above", "Insert Column(s) to the Left",
                                  "Remove Row(s)", "Remove Column(s)", "-" };
    QTest::newRow("several cells")
        << (QStringList { "Edit Selected Cells", "Clear Cell Contents",
                          "Copy Main Cell Contents to All Selected Cells", "-" }
            + clipboard + QStringList { "Move Cell Contents To ..." } + structure
            + QStringList { "Filter Selected Column(s) with Selected Cell Contents",
                            "Remove All Filters", "-" }
            + tail);
    QTest::newRow("one cell")
        << (QStringList { "Edit Selected Cells", "Append Cell Contents", "Clear Cell Contents",
                          "-" }
            + clipboard + structure
            + QStringList { "Filter Selected Column",
                            "Filter Selected Column(s) with Selected Cell Contents",
                            "Remove All Filters", "-", "Hide Selected Row(s)",
                            "Hide Selected Column(s)", "Show All Hidden Row(s)",
                            "Show All Hidden Column(s)", "-" }
            + tail);
}

void TestTableViewInput::contextMenus()
{
    QFETCH(QStringList, entries);
    const bool several = QTest::currentDataTag() == QLatin1String("several cells");

    ViewFixture f;
    RecordingCommandWindow window;
    f.view.setCommands(commandTableWithActions(window));
    select(*f.model, { several ? block(1, 1, 2, 2) : cell(1, 1) });
    // The menu is a child of the view and is owned here as well. It is declared after the fixture
    // and so is deleted first; a deleted QObject leaves its parent's list of children, so the view
    // does not delete it again.
    std::unique_ptr<QMenu> menu(f.view.buildContextMenu(f.cellCenter(1, 1)));
    QVERIFY(menu);
    QCOMPARE(menu->parent(), &f.view);
    // Separators become - and the & that marks a shortcut letter is dropped, so the lists compare
    // as a user reads them, order included.
    QStringList shown;
    for (const QAction *action : menu->actions())
        shown.append(action->isSeparator() ? QStringLiteral("-")
                                           : QString(action->text()).remove(QLatin1Char('&')));
    QCOMPARE(shown, entries);
    // The menu offers the view's own command actions.
    QCOMPARE(menu->actions().first(),
             f.view.commandTable().action(QStringLiteral("Edit Selected Cells")));
    // Right-clicking inside the selection keeps it.
    QCOMPARE(rangesText(f.model->selection), several ? QStringLiteral("1,1:2,2") : "1,1");
}

// The context claims an edit but the view's editing flag is off, so building the menu asks for the
// editing context to be removed. With the flag on, the same call sends no second signal.
void TestTableViewInput::contextMenuResetsStaleEdit()
{
    ViewFixture f;
    f.view.setContext(TABLE_ACTIVE_CONTEXT | CELL_EDITING_CONTEXT);
    QSignalSpy removed(&f.view, &AbstractTableView::removeContextSignal);
    std::unique_ptr<QMenu> menu(f.view.buildContextMenu(f.cellCenter(0, 0)));
    QVERIFY(menu);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().at(0).value<Context>(), CELL_EDITING_CONTEXT);
    // A real edit is left alone.
    f.view.editing = true;
    f.view.setContext(TABLE_ACTIVE_CONTEXT | CELL_EDITING_CONTEXT | CELL_EDITOR_PANEL_CONTEXT);
    menu.reset(f.view.buildContextMenu(f.cellCenter(0, 0)));
    QCOMPARE(removed.count(), 1);
    QVERIFY(f.view.isEditing());
}

void TestTableViewInput::contextMenuOutsideSelectionSelectsCell()
{
    ViewFixture f;
    select(*f.model, { block(1, 1, 2, 2) });
    std::unique_ptr<QMenu> menu(f.view.buildContextMenu(f.cellCenter(4, 3)));
    QVERIFY(menu);
    QCOMPARE(rangesText(f.model->selection), QStringLiteral("4,3"));
    QCOMPARE(mainText(*f.model), QStringLiteral("4,3"));
    // This point, 2 pixels inside the bottom right corner, must be past the last cell, and the
    // indexAt() check makes sure of it before the menu is asked for. No cell means a null menu,
    // which a caller has to test for.
    const QPoint outside(f.view.viewport()->width() - 2, f.view.viewport()->height() - 2);
    QVERIFY(!f.view.indexAt(outside).isValid());
    QVERIFY(!f.view.buildContextMenu(outside));
}

void TestTableViewInput::previewMode()
{
    ViewFixture f;
    select(*f.model, { block(1, 1, 2, 2) });
    // Kept for the comparison after preview mode ends: the view must give back the triggers it
    // had, not some default set.
    const QAbstractItemView::EditTriggers triggers = f.view.editTriggers();
    f.view.horizontalHeader()->setSectionsClickable(true);
    f.view.setPreviewMode(true);
    QCOMPARE(f.view.property("preview_mode").toBool(), true);
    QCOMPARE(f.view.editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!f.view.horizontalHeader()->sectionsClickable());
    QVERIFY(f.model->selection.empty());
    // The mouse no longer selects.
    f.press(f.cellCenter(4, 3));
    f.release(f.cellCenter(4, 3));
    QVERIFY(f.model->selection.empty());
    QVERIFY(!f.model->hasPendingSelectionAnchor());

    f.view.setPreviewMode(false);
    QCOMPARE(f.view.property("preview_mode").toBool(), false);
    QCOMPARE(f.view.editTriggers(), triggers);
    QVERIFY(f.view.horizontalHeader()->sectionsClickable());
}

// The focus events are sent by hand, so the outcome does not depend on which window the desktop
// makes active. Without a permit a FocusIn with OtherFocusReason is ignored; setFocusPermit(true)
// lets one through and is used up by it. A FocusIn by mouse needs no permit.
void TestTableViewInput::focusPermit()
{
    ViewFixture f;
    QWidget other;
    other.show();
    f.view.clearFocus();
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&f.view, &plain);
    QVERIFY(!plain.isAccepted());

    f.view.setFocusPermit(true);
    QFocusEvent permitted(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&f.view, &permitted);
    QVERIFY(permitted.isAccepted());
    QVERIFY(!f.view.hasFocusPermit());

    QFocusEvent byMouse(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&f.view, &byMouse);
    QVERIFY(byMouse.isAccepted());
}

void TestTableViewInput::sizeHintForRow()
{
    ViewFixture f;
    QFont font = f.view.font();
    font.setPixelSize(12);
    f.view.setFont(font);
    const int spacing = QFontMetrics(font).lineSpacing();
    QCOMPARE(f.view.sizeHintForRow(0), int(spacing * 1.1));
    // Text that wraps into two lines in its column's width doubles the height.
    f.model->setData(f.model->index(1, 2), QStringLiteral("wrapped words here"), Qt::EditRole);
    // The column is just wide enough for the first word, so the text takes two lines or more.
    f.view.setColumnWidth(2, QFontMetrics(font).horizontalAdvance(QStringLiteral("wrapped")) + 4);
    // One pixel less is accepted because of where the rounding may happen: at a line spacing of
    // 15, two lines make 33 when cut once but 32 when each line is cut.
    QVERIFY(f.view.sizeHintForRow(1) >= int(2 * spacing * 1.1) - 1);
    // A font with 15-pixel line spacing gives 16.
    QCOMPARE(int(15 * 1.1), 16);
}

void TestTableViewInput::preEditText()
{
    ViewFixture f;
    select(*f.model, { block(1, 1, 1, 3) });
    // Text still being composed is only kept for preEditText(). The commit that follows starts one
    // edit and empties the kept text.
    QInputMethodEvent compose(QStringLiteral("ka"), {});
    QApplication::sendEvent(&f.view, &compose);
    QCOMPARE(f.view.preEditText(), QStringLiteral("ka"));

    QSignalSpy typed(&f.view, qOverload<bool, QKeyEvent *>(&AbstractTableView::startEditingSignal));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("か"));
    QApplication::sendEvent(&f.view, &commit);
    QCOMPARE(typed.count(), 1);
    QVERIFY(f.view.preEditText().isEmpty());

    // Nothing starts on a Read-Only table.
    f.view.setContext(TABLE_ACTIVE_CONTEXT | READ_ONLY_CONTEXT);
    QInputMethodEvent again;
    again.setCommitString(QStringLiteral("か"));
    QApplication::sendEvent(&f.view, &again);
    QCOMPARE(typed.count(), 1);
}

void TestTableViewInput::dropPreviewOffsets_data()
{
    QTest::addColumn<int>("grabRow");
    QTest::addColumn<int>("grabCol");
    QTest::addColumn<int>("dropRow");
    QTest::addColumn<int>("dropCol");
    QTest::addColumn<QString>("preview");

    // The selection is the block (2,1)-(3,2) plus the cell (5,1); the main cell is (2,1).
    QTest::newRow("grabbed at the main cell") << 2 << 1 << 4 << 3 << "4,3:5,4 7,3";
    // The grabbed cell (3,2) is one row and one column past the main cell (2,1), so a drop at
    // (4,3) puts the main cell at (3,2). Everything moves by that same step: the block to 3,2:4,3
    // and the cell (5,1) to 6,2.
    QTest::newRow("grabbed inside the block") << 3 << 2 << 4 << 3 << "3,2:4,3 6,2";
    QTest::newRow("grabbed at the lone cell") << 5 << 1 << 6 << 1 << "3,1:4,2 6,1";
    // The grab is three rows below the main cell, which would land at row 2 - 3 = -1. The block is
    // left out whole, though its second row would be row 0; the lone cell still shows at 2,1.
    QTest::newRow("ranges pushed above row 0 are left out") << 5 << 1 << 2 << 1 << "2,1";
}

void TestTableViewInput::dropPreviewOffsets()
{
    QFETCH(int, grabRow);
    QFETCH(int, grabCol);
    QFETCH(int, dropRow);
    QFETCH(int, dropCol);
    QFETCH(QString, preview);

    ViewFixture f;
    select(*f.model, { block(2, 1, 3, 2), cell(5, 1) });
    f.view.beginCellDrag(cell(grabRow, grabCol));
    QVERIFY(f.view.isCellDragActive());
    QCOMPARE(f.view.dragGrabOffset().startRow, grabRow - 2);
    QCOMPARE(f.view.dragGrabOffset().startCol, grabCol - 1);
    // The drag carries the cell texts it moves.
    QCOMPARE(f.view.dragSourceSelection().front().valueAt(2, 1).toString(),
             ViewFixture::text(2, 1));
    QVERIFY(f.view.cellDragSource(&f.view) == &f.view);

    f.view.updateDropPreview(&f.view, f.cellCenter(dropRow, dropCol));
    // The preview is kept in the model's findReplaceMatches, and the view and its pane highlight
    // the same ranges. finishCellDrag() has to empty the list, or the highlights would outlive the
    // drag.
    QCOMPARE(rangesText(f.model->findReplaceMatches), preview);
    QCOMPARE(rangesText(f.view.highlightedRanges()), preview);
    QCOMPARE(rangesText(f.view.topFrozenPane()->highlightedRanges()), preview);

    f.view.finishCellDrag();
    QVERIFY(!f.view.isCellDragActive());
    QVERIFY(f.model->findReplaceMatches.empty());
    QVERIFY(f.view.highlightedRanges().empty());
}

void TestTableViewInput::dropMovesFromSourceMainCell()
{
    ViewFixture f;
    select(*f.model, { block(2, 1, 3, 2) });
    f.view.beginCellDrag(cell(3, 2));
    QSignalSpy moves(&f.view, &AbstractTableView::moveCellContentsAbsoluteSignal);
    // The grab is one row and one column past the main cell, so a drop at (6,4) targets (5,3). The
    // signal carries the source ranges, the source main cell, then the target row and column. A
    // drop that goes through also ends the drag.
    QVERIFY(f.view.dropCells(&f.view, f.cellCenter(6, 4)));
    QCOMPARE(moves.count(), 1);
    QCOMPARE(rangesText(moves.first().at(0).value<RangeVector>()), QStringLiteral("2,1:3,2"));
    QCOMPARE(moves.first().at(1).value<Range>().startRow, 2);
    QCOMPARE(moves.first().at(2).toInt(), 5);
    QCOMPARE(moves.first().at(3).toInt(), 3);
    QVERIFY(!f.view.isCellDragActive());
}

void TestTableViewInput::readOnlyShiftPressSelects()
{
    ViewFixture f;
    f.view.setContext(TABLE_ACTIVE_CONTEXT | READ_ONLY_CONTEXT);
    select(*f.model, { block(1, 1, 3, 3) });
    // A Shift press on a selected cell extends the selection as on an unselected one.
    f.press(f.cellCenter(2, 2), Qt::ShiftModifier);
    // The pressed cell lies in the selected block, but with Shift the press sets the pending
    // corner there. The release then shrinks 1,1:3,3 to 1,1:2,2 and keeps the main cell at (1,1).
    QVERIFY(!f.view.isCellDragActive());
    QCOMPARE(f.model->pendingSelectionCorner.startRow, 2);
    QCOMPARE(f.model->pendingSelectionCorner.startCol, 2);
    f.release(f.cellCenter(2, 2), Qt::ShiftModifier);
    QCOMPARE(rangesText(f.model->selection), QStringLiteral("1,1:2,2"));
    QCOMPARE(mainText(*f.model), QStringLiteral("1,1"));
    // No open hand is offered over it either.
    f.move(f.cellCenter(1, 2), Qt::NoButton, Qt::ShiftModifier);
    QVERIFY(!f.view.isCursorOverridden());
}

void TestTableViewInput::readOnlyRefusesCellDrops()
{
    ViewFixture f;
    select(*f.model, { block(1, 1, 2, 2) });
    f.view.beginCellDrag(cell(1, 1));
    QVERIFY(f.view.cellDragSource(&f.view));
    // The drag begins while the table is editable and the context changes under it.
    // cellDragSource() follows the context of the moment, so its answer turns to null although
    // nothing has ended the drag.
    f.view.setContext(TABLE_ACTIVE_CONTEXT | READ_ONLY_CONTEXT);
    QVERIFY(!f.view.cellDragSource(&f.view));
    // A pane asks its owner, which holds the window's word.
    QVERIFY(!f.view.topFrozenPane()->cellDragSource(&f.view));
    f.view.finishCellDrag();
}

void TestTableViewInput::outsideTextIsNeverDropped()
{
    ViewFixture f;
    QSignalSpy moves(&f.view, &AbstractTableView::moveCellContentsAbsoluteSignal);
    // The data is plain text and no cell drag was begun in the view, so the move and the drop must
    // both come back unaccepted, send no move signal and leave the text of cell (1,1) as it was.
    QMimeData data;
    data.setText(QStringLiteral("outside"));
    const QPoint at = f.cellCenter(1, 1);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(f.view.viewport(), &enter);
    QDragMoveEvent moved(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                         Qt::NoModifier);
    QApplication::sendEvent(f.view.viewport(), &moved);
    QVERIFY(!moved.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(f.view.viewport(), &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(moves.count(), 0);
    QCOMPARE(ViewFixture::text(1, 1), f.model->data(f.model->index(1, 1)).toString());
}

QTEST_MAIN(TestTableViewInput)
#include "tst_tableview_input.moc"
