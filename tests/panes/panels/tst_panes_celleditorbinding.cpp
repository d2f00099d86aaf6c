/*
 * Tests how a pane keeps its cell editor panel in step with the main cell of a real table: loading
 * the cell's text, carrying an edit, placing the caret, and opening, resizing and hiding the
 * panel. The fixture writes a small CSV file, loads it and shows the pane. A test then waits until
 * the view is no longer busy, moves the main cell and looks at the panel. A move only queues the
 * load of the new cell, so tests choose between moveTo(), which also delivers it, and a bare
 * moveSelection(), which leaves it waiting.
 */
#include "core/context.h"
#include "panes/panels/celleditorpanel.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QVariantAnimation>
#include <QtTest>

#include <memory>

namespace {

// One row of cells, the first holding the given text: a row of many characters in lines of
// "row NNNNN\n", quoted so that the table keeps the line breaks.
QString longText(int length)
{
    // Each line is 10 characters, so the loop can overshoot by up to 9, within the 16 reserved.
    // For a length of 65,537 it appends 6,554 lines, 65,540 characters, and the last 3 are cut
    // off. A length of 10 gives the single line "row 00000\n".
    QString text;
    text.reserve(length + 16);
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("row %1\n").arg(i, 5, 10, QLatin1Char('0'));
    text.truncate(length);
    return text;
}

// A shown pane with one real table loaded from a file whose row 1 holds a long cell and a
// short one. The pane does not own its view; the fixture takes it back.
struct Fixture
{
    QTemporaryDir dir;
    PaneView pane;
    std::unique_ptr<TableView> view = std::make_unique<TableView>();
    QString longCell;
    // Whether the window came up on the screen in time. The tests that rely on the splitter's
    // sizes check it first, because those sizes mean nothing before the pane has its real height.
    bool exposed = false;

    explicit Fixture(int length)
        : longCell(longText(length))
    {
        view->setModel(new TableModel(true));
        view->setItemDelegate(new TableDelegate(view.get()));
        QFile file(dir.filePath(QStringLiteral("cells.csv")));
        if (file.open(QIODevice::WriteOnly)) {
            // The quote that opens the long cell ends this string and the one that closes it
            // starts the last string, so the line breaks written between them belong to the cell
            // and do not start new rows.
            file.write("head,other\n\"");
            file.write(longCell.toUtf8());
            file.write("\",b\n");
        }
        file.close();
        pane.addTableView(view.get());
        view->loadFile(file.fileName(), false);
        pane.resize(500, 400);
        pane.show();
        // The panel opens once the splitter has its real height, as in a shown window.
        exposed = QTest::qWaitForWindowExposed(&pane);
        pane.showCellEditorPanel(true);
    }
    ~Fixture()
    {
        // Members are destroyed in reverse order, so the view goes before the pane. It is taken
        // out and left without a parent first, so that the unique_ptr is its only owner when it is
        // deleted.
        pane.removeTableView(view.get());
        view->setParent(nullptr);
    }

    CellEditorPanel *panel() const { return pane.cellEditorPanel(); }
    QTimer *chunkTimer() const
    {
        // The timer is found by its object name, so this string must stay equal to the name the
        // pane gives it.
        return pane.findChild<QTimer *>(QStringLiteral("cellEditorPanelChunkTimer"));
    }
    // The main cell moves, and the load it queues runs; the chunk timer does not tick.
    void moveTo(int row, int col)
    {
        view->moveSelection(row, col);
        QCoreApplication::sendPostedEvents();
    }
    bool undoRedo() const { return panel()->document()->isUndoRedoEnabled(); }
};

} // namespace

class TestCellEditorBinding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aCellTextLoadsInChunks_data()
    {
        // afterTicks holds the length of the panel's text after each tick; an empty list means
        // that the whole text is there without one.
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("afterTicks");
        QTest::newRow("65,536 at once") << 65536 << QList<int> {};
        // One character over the limit switches to loading in pieces. The first piece needs no
        // tick, so five pieces take four ticks; the totals grow by 16,384 until the last tick adds
        // the one character left.
        QTest::newRow("65,537 in five") << 65537 << QList<int> { 32768, 49152, 65536, 65537 };
    }

    void aCellTextLoadsInChunks()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, afterTicks);
        Fixture f(length);
        // The file may still be loading when the fixture is ready, and the main cell can move to
        // row 1 only once that row exists.
        QTRY_VERIFY(!f.view->isBusy());
        f.moveTo(1, 0);
        if (afterTicks.isEmpty()) {
            QCOMPARE(f.panel()->toPlainText(), f.longCell);
            QVERIFY(!f.chunkTimer()->isActive());
            return;
        }
        QCOMPARE(f.panel()->toPlainText().size(), PaneView::cellTextChunkSize);
        QVERIFY(f.chunkTimer()->isActive());
        // Undo is off while pieces are being added, as each insertion would otherwise become a
        // step the user could undo. It must be on again once the load ends.
        QVERIFY(!f.undoRedo());
        for (int expected : afterTicks) {
            QVERIFY(f.pane.isChunkedCellEditorPanelLoadActive());
            // The test calls the tick itself instead of waiting for the timer. No events are
            // processed inside this loop, so exactly one piece is added per call.
            f.pane.onCellEditorPanelChunkTimeout();
            QCOMPARE(f.panel()->toPlainText().size(), expected);
        }
        QVERIFY(!f.pane.isChunkedCellEditorPanelLoadActive());
        QVERIFY(!f.chunkTimer()->isActive());
        QVERIFY(f.undoRedo());
        QCOMPARE(f.panel()->toPlainText(), f.longCell);
    }

    void leavingTheCellStopsItsLoad()
    {
        Fixture f(100000);
        QTRY_VERIFY(!f.view->isBusy());
        f.moveTo(1, 0);
        QVERIFY(f.chunkTimer()->isActive());
        // The bare move leaves the load of the new cell queued, which shows the state between the
        // two loads: timer stopped, undo back on, old partial text still in the panel.
        f.view->moveSelection(1, 1);
        QVERIFY(!f.chunkTimer()->isActive());
        QVERIFY(f.undoRedo());
        // A tick queued for the old load changes nothing: the partial text waits for the next.
        f.pane.onCellEditorPanelChunkTimeout();
        QCOMPARE(f.panel()->toPlainText().size(), PaneView::cellTextChunkSize);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f.panel()->toPlainText(), QStringLiteral("b"));
    }

    void theUsersScrollingStaysDuringALoad()
    {
        Fixture f(100000);
        QTRY_VERIFY(!f.view->isBusy());
        f.moveTo(1, 0);
        QScrollBar *bar = f.panel()->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        // The first piece alone must overflow the panel, or the page step below would have nowhere
        // to go and the test would compare 0 with 0.
        QVERIFY(bar->maximum() > 40);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // The value is read back rather than fixed, since the size of a page step depends on the
        // font and the panel's height.
        const int scrolled = bar->value();
        QVERIFY(scrolled > 0);
        while (f.pane.isChunkedCellEditorPanelLoadActive())
            f.pane.onCellEditorPanelChunkTimeout();
        QCOMPARE(bar->value(), scrolled);
    }

    // Editing can move into the panel before the queued load of the new cell has run; it must
    // go on with that cell's text, which the queued load then leaves alone.
    void anEditBeforeTheLoadGoesOnWithTheNewCell()
    {
        Fixture f(10);
        QTRY_VERIFY(!f.view->isBusy());
        f.moveTo(1, 0);
        QCOMPARE(f.panel()->toPlainText(), f.longCell);
        f.view->moveSelection(1, 1);
        // Posted events have not been delivered since the move, so the panel still holds the long
        // cell. Starting the edit has to bring in "b" itself and put the caret behind it, at
        // position 1.
        f.pane.onStartOffCellEdit(false, true);
        QCOMPARE(f.panel()->toPlainText(), QStringLiteral("b"));
        QCOMPARE(f.panel()->textCursor().position(), 1);
        QTest::keyClicks(f.panel(), QStringLiteral("c"));
        // The queued load runs only now, after the typing. If it wrote the cell's text again, the
        // "c" would be lost and the panel would be back to "b".
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f.panel()->toPlainText(), QStringLiteral("bc"));
    }

    // The panel carries an edit typed in the grid; the keys that end a cell's edit end it.
    void returnAndTabEndAnEditTypedInTheGrid_data()
    {
        QTest::addColumn<bool>("clickPanel");
        QTest::addColumn<int>("endKey");
        QTest::addColumn<QString>("cell");
        // The column is x and the row is y: from cell (0, 1), Return leads to (0, 2) and Tab to
        // (1, 1). In the rows clicked into the panel the key becomes part of the text and the main
        // cell stays.
        QTest::addColumn<QPoint>("mainCell");
        QTest::newRow("typed in the grid, Return")
            << false << int(Qt::Key_Return) << QStringLiteral("X") << QPoint(0, 2);
        QTest::newRow("typed in the grid, Tab")
            << false << int(Qt::Key_Tab) << QStringLiteral("X") << QPoint(1, 1);
        QTest::newRow("clicked into the panel, Return")
            << true << int(Qt::Key_Return) << QStringLiteral("X\n") << QPoint(0, 1);
        QTest::newRow("clicked into the panel, Tab")
            << true << int(Qt::Key_Tab) << QStringLiteral("X\t") << QPoint(0, 1);
    }

    void returnAndTabEndAnEditTypedInTheGrid()
    {
        QFETCH(bool, clickPanel);
        QFETCH(int, endKey);
        QFETCH(QString, cell);
        QFETCH(QPoint, mainCell);
        Fixture f(10);
        QTRY_VERIFY(!f.view->isBusy());
        f.pane.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.pane));
        f.view->setContext(f.view->contextWord() | CELL_EDITOR_PANEL_CONTEXT);
        // Room below the last row for Return to move into.
        f.view->tableModel()->setNumBufferRows(2);
        // This starting value is the same for all four rows; what Return and Tab do further down
        // depends on how the edit began.
        QVERIFY(f.panel()->consumesNavigationKeystrokes());
        f.moveTo(1, 0);
        f.view->setFocusPermit(true);
        f.view->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), f.view.get());
        if (clickPanel) {
            QTest::mouseClick(f.panel()->viewport(), Qt::LeftButton);
            QTRY_VERIFY(f.view->isEditing());
            // Selecting everything lets the typed X replace the old text, so that both ways into
            // the edit lead to the same text before the end key.
            f.panel()->selectAll();
        }
        QWidget *typedInto = clickPanel ? static_cast<QWidget *>(f.panel()) : f.view.get();
        QTest::keyClicks(typedInto, QStringLiteral("X"));
        QVERIFY(f.view->isEditing());
        // The X was typed into the view in two of the rows, yet the panel must have the focus
        // afterwards, because the next key is meant for it.
        QCOMPARE(QApplication::focusWidget(), f.panel());
        QTest::keyClick(f.panel(), Qt::Key(endKey));
        QCoreApplication::sendPostedEvents();
        if (!clickPanel)
            QVERIFY(!f.view->isEditing());
        // In the rows clicked into the panel the key has only added a character, so the edit is
        // ended here before the cell is read. In the other rows it has ended already.
        f.view->stopEditing(true);
        QCOMPARE(f.view->tableModel()->index(1, 0).data(Qt::EditRole).toString(), cell);
        const Range main = f.view->getMainCell();
        QCOMPARE(QPoint(main.startCol, main.startRow), mainCell);
    }

    void aPendingCaretIsClampedToTheText()
    {
        Fixture f(10);
        QTRY_VERIFY(!f.view->isBusy());
        f.moveTo(1, 1);
        QCOMPARE(f.panel()->toPlainText(), QStringLiteral("b"));
        // The text "b" allows positions 0 and 1 only, so a position of 50 becomes 1 and an anchor
        // of -3 becomes 0, which selects the whole text.
        f.pane.onMainCellEditCursorChanged(50, -3);
        QCOMPARE(f.panel()->textCursor().position(), 1);
        QCOMPARE(f.panel()->textCursor().anchor(), 0);
    }

    void draggingThePanel_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("openHeight");
        // Dragging the panel shut must not store 0 as its open height: the 80 from before stays,
        // ready for the next opening. A drag that leaves it open stores the new height.
        QTest::newRow("to nothing") << 0 << false << 80;
        QTest::newRow("taller") << 150 << true << 150;
    }

    void draggingThePanel()
    {
        QFETCH(int, height);
        QFETCH(bool, open);
        QFETCH(int, openHeight);
        Fixture f(10);
        QTRY_VERIFY(!f.view->isBusy());
        QVERIFY(f.exposed);
        QVERIFY(f.pane.contextWord() & CELL_EDITOR_PANEL_CONTEXT);
        QSignalSpy removed(&f.pane, &PaneView::removeContextSignal);
        QSplitter *splitter = f.pane.splitter();
        // The handle takes its own share of the height. Without it the two sizes below add up to
        // just what the splitter can give out, so it has no reason to rescale them.
        const int total = splitter->height() - splitter->handleWidth();
        splitter->setSizes({ total - height, height });
        // setSizes() only puts the splitter where a drag would leave it; the release on the handle
        // stands for the end of the drag. Handle 1 lies between the two widgets, while a
        // splitter's handle 0 is always hidden.
        QTest::mouseRelease(splitter->handle(1), Qt::LeftButton);
        QCOMPARE(bool(f.pane.contextWord() & CELL_EDITOR_PANEL_CONTEXT), open);
        QCOMPARE(bool(f.view->contextWord() & CELL_EDITOR_PANEL_CONTEXT), open);
        QCOMPARE(removed.count(), open ? 0 : 1);
        QCOMPARE(f.pane.cellEditorPanelOpenHeightValue(), openHeight);
    }

    void anAnimatedHideKeepsThePanelUntilItIsClosed()
    {
        Fixture f(10);
        QTRY_VERIFY(!f.view->isBusy());
        QVERIFY(f.exposed);
        CellEditorPanel *panel = f.panel();
        QCOMPARE(f.pane.splitter()->sizes().value(1), 80);
        f.pane.showCellEditorPanel(false, true);
        // The context bit goes as soon as hiding starts, while the panel itself stays visible
        // until the animation has stopped. Code that asks whether the panel is open must therefore
        // not go by its visibility.
        QVERIFY(!(f.pane.contextWord() & CELL_EDITOR_PANEL_CONTEXT));
        auto *animation = f.pane.findChild<QVariantAnimation *>();
        QVERIFY(animation);
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        QVERIFY(panel->isVisible());
        // QTRY_COMPARE runs the event loop while it waits, and the animation needs that to
        // advance.
        QTRY_COMPARE(animation->state(), QAbstractAnimation::Stopped);
        QVERIFY(panel->isHidden());
        QCOMPARE(f.pane.splitter()->sizes().value(1), 0);

        // Shown again, it opens to the height it had, give or take the splitter's rounding.
        f.pane.showCellEditorPanel(true, false);
        QVERIFY(panel->isVisible());
        QVERIFY(qAbs(f.pane.splitter()->sizes().value(1) - 80) <= 1);
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its moc output included in that same file,
// below the class.
QTEST_MAIN(TestCellEditorBinding)
#include "tst_panes_celleditorbinding.moc"
