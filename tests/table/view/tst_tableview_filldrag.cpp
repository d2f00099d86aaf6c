/*
 * Plays fill drags from an anchor cell and compares the text of the cells they cover. The view
 * writes cells while the drag is still running, so many tests read the result without a release. A
 * press starts the drag, moves set its extent, and keys switch the covered cells between copies
 * and a series. The release ends the drag, reports the changed cells in one signal and makes one
 * undo step, so the undo tests must go through it.
 */
#include "celltextsfixture.h"
#include "core/context.h"
#include "table/view/frozentableview.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace CellTexts;

// The middle-button fill drag: presses, moves, step keys and the release, scripted.
class TestTableViewFillDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepFromTyped_data();
    void stepFromTyped();
    void series_data();
    void series();
    void copiesWithoutKeys();
    void draggingBackRestores();
    void diagonalFillsNothing();
    void axisStaysOnceChosen();
    void escapeReturnsToCopies();
    void doublePressToggles();
    void stepSurvivesRelease();
    void dateUnit();
    void uuidsStayWhileDragging();
    void releaseEmitsOnce();
    void releaseUndoesInOneStep_data();
    void releaseUndoesInOneStep();
    void undoGivesBackTheSizeAfterGrowth_data();
    void undoGivesBackTheSizeAfterGrowth();
    void isoDatesSeriesUnderEveryOrdering_data();
    void isoDatesSeriesUnderEveryOrdering();
    void onlyChangedCellsAreWritten();
    void readOnlyTableIgnoresTheDrag();
    void paneIgnoresMiddlePresses();
};

namespace {

// A fixture whose column 0 starts with the anchor text.
struct Drag
{
    // Only cell (0, 0) is overwritten. The others keep ViewFixture::text(row, col), which the
    // tests use to recognise an untouched or restored cell.
    explicit Drag(const QString &anchor, int rows = 10, int cols = 5)
        : f(rows, cols)
    {
        put(f, 0, 0, { anchor });
    }

    void press(int row, int col)
    {
        f.press(f.cellCenter(row, col), Qt::NoModifier, Qt::MiddleButton);
    }
    void moveTo(int row, int col) { f.move(f.cellCenter(row, col), Qt::MiddleButton); }
    void release(int row, int col)
    {
        f.release(f.cellCenter(row, col), Qt::NoModifier, Qt::MiddleButton);
    }
    // Presses without releasing, so several calls in a row act as keys held together. The handler
    // is called directly and needs no focus.
    void key(int key, const QString &text, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        f.view.keyPressEvent(&press);
    }
    void keyUp(int key, const QString &text)
    {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(&f.view, &release);
    }
    // A full press and release, after which the next key counts as a new press and not as one more
    // held key.
    void tap(int key, const QString &text)
    {
        // The parameter hides the method of the same name, hence the explicit this.
        this->key(key, text);
        keyUp(key, text);
    }
    // The cells under the anchor in column 0, from row 1 to row count.
    QStringList below(int count) const { return column(f, 0, 1, count); }

    ViewFixture f;
};

} // namespace

void TestTableViewFillDrag::stepFromTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("step");
    QTest::newRow("plus") << "+" << 1;
    QTest::newRow("equals") << "=" << 1;
    QTest::newRow("minus") << "-" << -1;
    QTest::newRow("digit") << "3" << 3;
    // A lone zero counts as ten, so this key can't produce a step that changes nothing.
    QTest::newRow("zero is ten") << "0" << 10;
    QTest::newRow("letter") << "x" << 0;
    // A sign followed by one digit gives a signed step.
    QTest::newRow("minus two") << "-2" << -2;
    QTest::newRow("plus zero") << "+0" << 10;
    // Two characters that aren't a sign and a digit give 0, whereas three characters leave the
    // current step alone.
    QTest::newRow("two digits") << "12" << 0;
    QTest::newRow("three keys keep the step") << "-12" << 7;
}

void TestTableViewFillDrag::stepFromTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, step);
    // The current step passed in is 7, a value no other row expects, so a result of 7 can only
    // mean that the step was kept.
    QCOMPARE(AbstractTableView::fillStepFromTyped(typed, 7), step);
}

void TestTableViewFillDrag::series_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("filled");

    QTest::newRow("plus") << "Item 7" << QStringList { "+" }
                          << QStringList { "Item 8", "Item 9", "Item 10" };
    // The two held keys combine to a step of -2: 7 becomes 5, then 3, then 1.
    QTest::newRow("minus held, two typed")
        << "Item 7" << QStringList { "-", "2" } << QStringList { "Item 5", "Item 3", "Item 1" };
    // The digits keep their width, so 007 runs through 009 to 010.
    QTest::newRow("leading zeros")
        << "007" << QStringList { "+" } << QStringList { "008", "009", "010" };
    // A hyphen at the start is the number's sign, so one more than -5 is -4.
    QTest::newRow("negative number")
        << "-5" << QStringList { "+" } << QStringList { "-4", "-3", "-2" };
    // After a letter the hyphen is plain text and the number is 12, so the series rises to 13 and
    // not to -11.
    QTest::newRow("hyphen after a letter")
        << "A-12" << QStringList { "+" } << QStringList { "A-13", "A-14", "A-15" };
    QTest::newRow("zero is ten") << "1" << QStringList { "0" } << QStringList { "11", "21", "31" };
}

void TestTableViewFillDrag::series()
{
    QFETCH(QString, anchor);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, filled);
    Drag d(anchor);
    d.press(0, 0);
    d.moveTo(3, 0);
    for (const QString &k : keys)
        d.key(k == "+" ? Qt::Key_Plus : (k == "-" ? Qt::Key_Minus : Qt::Key_0 + k.toInt()), k);
    QCOMPARE(d.below(3), filled);
    // Row 4 lies just past the end of the drag and must keep its own text.
    QCOMPARE(at(d.f, 4, 0), ViewFixture::text(4, 0));
}

// Drags along the row instead of down the column. The four texts compared include the anchor,
// which the fill must leave as it is.
void TestTableViewFillDrag::copiesWithoutKeys()
{
    Drag d(QStringLiteral("Item 7"));
    d.press(0, 0);
    d.moveTo(0, 3);
    QCOMPARE(row(d.f, 0, 0, 4), QStringList({ "Item 7", "Item 7", "Item 7", "Item 7" }));
}

// Shrinking a drag gives the cells it leaves their old text back. Going from row 4 to row 2
// restores rows 3 and 4, and returning to the anchor restores the rest and leaves no filled cells.
void TestTableViewFillDrag::draggingBackRestores()
{
    Drag d(QStringLiteral("Item 7"));
    d.press(0, 0);
    d.moveTo(4, 0);
    d.moveTo(2, 0);
    QCOMPARE(column(d.f, 0, 1, 4),
             QStringList({ "Item 7", "Item 7", ViewFixture::text(3, 0), ViewFixture::text(4, 0) }));
    d.moveTo(0, 0);
    QCOMPARE(d.below(2), QStringList({ ViewFixture::text(1, 0), ViewFixture::text(2, 0) }));
    QVERIFY(d.f.view.fillDragCells().empty());
}

// Two rows down and two columns right favours neither direction, so nothing is filled. The axis
// reads 3 here, against 0 for a drag down the column.
void TestTableViewFillDrag::diagonalFillsNothing()
{
    Drag d(QStringLiteral("x"));
    d.press(0, 0);
    d.moveTo(2, 2);
    QVERIFY(d.f.view.fillDragCells().empty());
    QCOMPARE(d.f.view.fillDragAxis(), 3);
}

void TestTableViewFillDrag::axisStaysOnceChosen()
{
    Drag d(QStringLiteral("x"));
    d.press(0, 0);
    d.moveTo(2, 0);
    // The pointer is now farther right than down, yet the fill stays in column 0 because the first
    // move had settled the direction.
    d.moveTo(2, 3);
    QCOMPARE(d.f.view.fillDragAxis(), 0);
    QCOMPARE(at(d.f, 0, 3), ViewFixture::text(0, 3));
    QCOMPARE(d.below(2), QStringList({ "x", "x" }));
}

// Escape drops the series but not the drag: the cells turn back into copies, and a later move goes
// on filling with copies.
void TestTableViewFillDrag::escapeReturnsToCopies()
{
    Drag d(QStringLiteral("Item 7"));
    d.press(0, 0);
    d.moveTo(2, 0);
    d.key(Qt::Key_Plus, "+");
    QCOMPARE(d.below(2), QStringList({ "Item 8", "Item 9" }));
    d.key(Qt::Key_Escape, QString());
    QCOMPARE(d.below(2), QStringList({ "Item 7", "Item 7" }));
    QVERIFY(d.f.view.fillDragRunning());
    d.moveTo(3, 0);
    QCOMPARE(d.below(3), QStringList({ "Item 7", "Item 7", "Item 7" }));
}

// Tapping the same key again switches the series off, and a third tap switches it on. The key
// release between taps matters, because keys held together are read as one typed step.
void TestTableViewFillDrag::doublePressToggles()
{
    Drag d(QStringLiteral("Item 7"));
    d.press(0, 0);
    d.moveTo(2, 0);
    d.tap(Qt::Key_Plus, "+");
    QCOMPARE(d.below(2), QStringList({ "Item 8", "Item 9" }));
    d.tap(Qt::Key_Plus, "+");
    QCOMPARE(d.below(2), QStringList({ "Item 7", "Item 7" }));
    d.tap(Qt::Key_Plus, "+");
    QCOMPARE(d.below(2), QStringList({ "Item 8", "Item 9" }));
}

// The release meant here is that of the key, not of the mouse button. The step of 3 is typed with
// one cell covered and must still apply to those added later: 10, 13, 16.
void TestTableViewFillDrag::stepSurvivesRelease()
{
    Drag d(QStringLiteral("Item 7"));
    d.press(0, 0);
    d.moveTo(1, 0);
    d.tap(Qt::Key_3, "3");
    d.moveTo(3, 0);
    QCOMPARE(d.below(3), QStringList({ "Item 10", "Item 13", "Item 16" }));
}

void TestTableViewFillDrag::dateUnit()
{
    Drag d(QStringLiteral("2024-01-31"));
    d.f.model->dateOrdering = YMD;
    d.press(0, 0);
    d.moveTo(2, 0);
    // Shift+M steps by months. The second date is 31 March and not 29 March, which shows that each
    // date is counted from the anchor and not from the shortened February date before it.
    d.key(Qt::Key_M, "M", Qt::ShiftModifier);
    // A unit key without a digit gives a step of 1.
    QCOMPARE(d.f.view.fillDragStep(), 1);
    QCOMPARE(d.below(2), QStringList({ "2024-02-29", "2024-03-31" }));
    // Changing the unit during the drag recomputes the filled cells from the same anchor, now one
    // and two days after 31 January.
    d.key(Qt::Key_D, "d");
    QCOMPARE(d.below(2), QStringList({ "2024-02-01", "2024-02-02" }));
}

// A UUID has no next value, so the series fills in differing ones. Each must stay the same when
// the drag is extended, or the cells would change under the user with every move.
void TestTableViewFillDrag::uuidsStayWhileDragging()
{
    Drag d(QStringLiteral("{9F0E7A52-6C1B-4D7E-8A3F-2B5C9D1E4F60}"));
    d.press(0, 0);
    d.moveTo(2, 0);
    d.key(Qt::Key_Plus, "+");
    const QStringList first = d.below(2);
    QVERIFY(first.at(0) != first.at(1));
    for (const QString &text : first) {
        // 36 characters of UUID plus the two braces: the anchor's braces and upper case carry
        // over.
        QCOMPARE(text.size(), 38);
        QCOMPARE(text, text.toUpper());
    }
    d.moveTo(3, 0);
    QCOMPARE(d.below(2), first);
    QVERIFY(at(d.f, 3, 0).startsWith(u'{'));
}

void TestTableViewFillDrag::releaseEmitsOnce()
{
    Drag d(QStringLiteral("Item 7"));
    // Attached before the press, so a signal sent during the drag would be counted as well and
    // break the expected total of one.
    QSignalSpy changed(&d.f.view, &AbstractTableView::dataChangedSignal);
    d.press(0, 0);
    d.moveTo(5, 0);
    d.key(Qt::Key_Plus, "+");
    d.release(5, 0);
    QCOMPARE(changed.size(), 1);
    // The first argument of the only emission. It lists rows 1 to 5 without the anchor, so the
    // last entry is row 5, with 7 + 5 = 12.
    const RangeVector cells = changed.front().front().value<RangeVector>();
    QCOMPARE(cells.size(), std::size_t(5));
    QCOMPARE(cells.back().value.toString(), QStringLiteral("Item 12"));
    // The previous value is the text from before the drag, not a copy that stood there before the
    // plus key was pressed.
    QCOMPARE(cells.back().previousValue.toString(), ViewFixture::text(5, 0));
    QVERIFY(!d.f.view.fillDragRunning());
    // The step is cleared along with the drag, so the next one starts as a plain copy.
    QCOMPARE(d.f.view.fillDragStep(), 0);
}

void TestTableViewFillDrag::releaseUndoesInOneStep_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("lastFilled");
    QTest::newRow("number series") << "Item 7"
                                   << "+"
                                   << "Item 12";
    QTest::newRow("copies") << "Item 7"
                            << ""
                            << "Item 7";
    // Five days after 31 January is 5 February.
    QTest::newRow("date series") << "2024-01-31"
                                 << "d"
                                 << "2024-02-05";
    QTest::newRow("long text copies") << QString(5000, u'w') << "" << QString(5000, u'w');
}

void TestTableViewFillDrag::releaseUndoesInOneStep()
{
    QFETCH(QString, anchor);
    QFETCH(QString, keys);
    QFETCH(QString, lastFilled);
    Drag d(anchor);
    // Cells longer than what the grid shows must come back whole.
    const QString longOriginal = QString(5000, u'o');
    put(d.f, 3, 0, { longOriginal });
    // Text of unusual length and an empty cell both lie in the path of the fill, so undo has to
    // restore each exactly.
    put(d.f, 4, 0, { QString() });
    // Holds rows 1 to 6, one more than the drag fills, so the last entry also shows that row 6 is
    // never touched.
    QStringList before = d.below(6);
    // Taken after the setup writes, so the difference counts the drag alone.
    const int steps = undoCount(d.f);
    d.press(0, 0);
    d.moveTo(5, 0);
    for (const QChar key : keys)
        d.key(key == u'+' ? Qt::Key_Plus : Qt::Key_D, QString(key));
    d.release(5, 0);
    QCOMPARE(at(d.f, 5, 0), lastFilled);
    // One step for the whole drag, although the cells were written several times while it ran.
    QCOMPARE(undoCount(d.f), steps + 1);
    d.f.view.undo();
    QCOMPARE(d.below(6), before);
    QCOMPARE(at(d.f, 0, 0), anchor);
    d.f.view.redo();
    QCOMPARE(at(d.f, 5, 0), lastFilled);
    // Index 5 of the saved texts is row 6, the first one below the fill.
    QCOMPARE(at(d.f, 6, 0), before.at(5));
}

void TestTableViewFillDrag::undoGivesBackTheSizeAfterGrowth_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // The table has three columns, so its last is 2 and column 4 lies two beyond it. The other
    // case passes the last row, 3, in the same way.
    QTest::newRow("two columns past the last") << 0 << 4;
    QTest::newRow("two rows past the last") << 5 << 0;
}

// A fill that runs past the data enlarges the table. Undo must take back the added rows or columns
// as well as the texts, and redo must add them again.
void TestTableViewFillDrag::undoGivesBackTheSizeAfterGrowth()
{
    QFETCH(int, row);
    QFETCH(int, col);
    Drag d(QStringLiteral("Item 7"), 4, 3);
    TableModel *m = d.f.model;
    // Empty lines shown past the data, as the settings give them, for the drag to run into.
    m->numBufferRows = 3;
    m->numBufferCols = 3;
    // Applies the new buffer counts, so that the target cell exists for the pointer to reach.
    d.f.view.enforceTableSize();
    const int rows = m->getDataRowCount();
    const int cols = m->getDataColCount();
    const QString before = d.f.dir.filePath(QStringLiteral("before.csv"));
    // The saved file records the exact state before the drag, for comparison after the undo.
    QVERIFY(m->save(before, true, false));
    d.press(0, 0);
    d.moveTo(row, col);
    d.key(Qt::Key_Plus, "+");
    d.release(row, col);
    const QString last = at(d.f, row, col);
    // Either row or col is 0, so their sum is the distance from the anchor: 7 + 4 = 11 for the
    // columns and 7 + 5 = 12 for the rows.
    QCOMPARE(last, QStringLiteral("Item %1").arg(7 + row + col));
    // Grows just far enough to hold the target: row 5 needs 6 rows, while a drag along row 0
    // leaves the row count alone.
    QCOMPARE(m->getDataRowCount(), std::max(rows, row + 1));
    QCOMPARE(m->getDataColCount(), std::max(cols, col + 1));

    d.f.view.undo();
    QCOMPARE(m->getDataRowCount(), rows);
    QCOMPARE(m->getDataColCount(), cols);
    const QString undone = d.f.dir.filePath(QStringLiteral("undone.csv"));
    QVERIFY(m->save(undone, true, false));
    // Compares the file contents because leftover empty cells or changed separators could slip
    // past the two size checks.
    QCOMPARE(readFile(undone), readFile(before));

    d.f.view.redo();
    QCOMPARE(at(d.f, row, col), last);
    QCOMPARE(m->getDataRowCount(), std::max(rows, row + 1));
    QCOMPARE(m->getDataColCount(), std::max(cols, col + 1));
}

void TestTableViewFillDrag::isoDatesSeriesUnderEveryOrdering_data()
{
    QTest::addColumn<int>("ordering");
    QTest::newRow("month first") << int(MDY);
    QTest::newRow("day first") << int(DMY);
    QTest::newRow("year first") << int(YMD);
}

// A date written year first is read that way under each ordering, so the month series and its
// shortened February come out the same.
void TestTableViewFillDrag::isoDatesSeriesUnderEveryOrdering()
{
    QFETCH(int, ordering);
    Drag d(QStringLiteral("2024-01-31"));
    d.f.model->dateOrdering = DateOrderingType(ordering);
    d.press(0, 0);
    d.moveTo(2, 0);
    d.key(Qt::Key_M, "M", Qt::ShiftModifier);
    QCOMPARE(d.below(2), QStringList({ "2024-02-29", "2024-03-31" }));
}

void TestTableViewFillDrag::onlyChangedCellsAreWritten()
{
    Drag d(QStringLiteral("x"), 30);
    d.press(0, 0);
    d.moveTo(10, 0);
    // Created after the first move, so it counts only the writes of the second one. Each written
    // cell gives one signal.
    QSignalSpy writes(d.f.model, &QAbstractItemModel::dataChanged);
    d.moveTo(12, 0);
    // Two new cells; the ten already holding their copy are left alone.
    QCOMPARE(writes.size(), 2);
}

void TestTableViewFillDrag::readOnlyTableIgnoresTheDrag()
{
    Drag d(QStringLiteral("Item 7"));
    // Adds the read-only bit and keeps the rest of the context word.
    d.f.view.setContext(d.f.view.contextWord() | READ_ONLY_CONTEXT);
    QSignalSpy changed(&d.f.view, &AbstractTableView::dataChangedSignal);
    d.press(0, 0);
    // The press is already refused, so the move and release that follow have no drag to act on and
    // must neither write nor signal.
    QVERIFY(!d.f.view.fillDragRunning());
    d.moveTo(3, 0);
    d.release(3, 0);
    QCOMPARE(
        d.below(3),
        QStringList({ ViewFixture::text(1, 0), ViewFixture::text(2, 0), ViewFixture::text(3, 0) }));
    QCOMPARE(changed.size(), 0);
}

// A middle press on the frozen pane must start no drag in the pane, nor be passed on to start one
// in the main view.
void TestTableViewFillDrag::paneIgnoresMiddlePresses()
{
    Drag d(QStringLiteral("Item 7"));
    FrozenTableView *pane = d.f.view.topFrozenPane();
    QVERIFY(pane);
    QWidget *target = pane->viewport();
    // Hides the at() helper within this test, which reads no cell text.
    const QPoint at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(target->mapToGlobal(at)),
                      Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QVERIFY(!pane->fillDragRunning());
    QVERIFY(!d.f.view.fillDragRunning());
}

QTEST_MAIN(TestTableViewFillDrag)
#include "tst_tableview_filldrag.moc"
