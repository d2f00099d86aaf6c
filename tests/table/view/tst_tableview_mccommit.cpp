/*
 * Runs multi-cell edits in a real view and checks what the table holds after the edit is
 * committed, cancelled or discarded. A test fills a ViewFixture, opens a session with edit() or
 * startEditing(), sends it keys through type() and key(), ends it, and then reads back cells, undo
 * count and section sizes. Where the right text depends on undo grouping or line wrapping, the
 * test reads editorText() first and compares the committed cells with it. That reading has to come
 * before the commit, because the view has no session afterwards.
 */
#include "multicellfixture.h"
#include "table/view/paintsnapshot.h"
#include "ui/progressdialog.h"

#include <QChildEvent>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QUndoStack>

#include <chrono>

using namespace MultiCell;
using CellTexts::at;
using CellTexts::undoCount;

namespace {

// Repeats one CSV line, so a comma in the text makes more columns: "a,b" with 2 rows gives
// "a,b\na,b\n". Zero rows give an empty array.
QByteArray rowsOf(const QString &text, int rows)
{
    QByteArray csv;
    for (int r = 0; r < rows; ++r)
        csv += text.toUtf8() + "\n";
    return csv;
}

// Every progress check is due at once, so that each report reaches the model.
void makeEveryProgressCheckDue(TableModel *model)
{
    // The closure holds the counter by shared pointer, so it outlives this function and copies of
    // the closure share one time. The calls return 1 s, 2 s, 3 s and so on, without any real
    // waiting.
    auto now = std::make_shared<std::chrono::nanoseconds>(0);
    model->setJobProgressClock([now] { return *now += std::chrono::seconds(1); });
}

// Counts the still pictures laid over the view while it commits.
class SnapshotCounter : public QObject
{
public:
    // Watches the widget without becoming its child, so the counter can live on the stack. Qt
    // drops an event filter when the filter object is destroyed.
    explicit SnapshotCounter(QWidget *parent) { parent->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // ChildPolished arrives when the child is fully built. At ChildAdded its constructor may
        // still be running, and the cast to PaintSnapshot could fail.
        if (event->type() == QEvent::ChildPolished
            && qobject_cast<PaintSnapshot *>(static_cast<QChildEvent *>(event)->child()))
            ++count;
        // Returning false lets the event go on to the window, so counting does not change what
        // happens.
        return false;
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the test it
// is named after, which then runs once per row.
class TestTableViewMultiCellCommit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void largeCommitsRunBehindProgressAndASnapshot_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("operations");
        QTest::addColumn<int>("snapshots");
        // The two rows lie on either side of the switch: 999 cells must open no progress and show
        // no picture, 1000 cells must do each exactly once.
        QTest::newRow("999 cells: neither") << 999 << 0 << 0;
        QTest::newRow("1000 cells: both") << 1000 << 1 << 1;
    }

    void largeCommitsRunBehindProgressAndASnapshot()
    {
        QFETCH(int, rows);
        QFETCH(int, operations);
        QFETCH(int, snapshots);
        QWidget window;
        // More rows than the larger commit needs, so that the row just below the edited block
        // exists and can be checked as untouched.
        ViewFixture f(rowsOf(QStringLiteral("v"), 1200), QSize(300, 200));
        QVERIFY(f.exposed);
        // Puts the view in a window of the test's own, because an event filter hears only of the
        // direct children of the widget it is installed on.
        f.view.setParent(&window);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SnapshotCounter snapshotsSeen(&window);
        makeEveryProgressCheckDue(f.model);
        QStringList labels;
        // Reads the label during the commit, since the dialog is gone once stopEditing() returns,
        // as checked further down.
        QObject::connect(f.model, &TableModel::updateProgressSignal, f.model, [&] {
            if (f.model->progressDialog)
                labels << f.model->progressDialog->labelText();
        });
        QSignalSpy opened(&f.view, &TableView::closeLauncherAggresivelySignal);
        // The numbers are top, left, bottom and right, both ends included: 999 rows end at row
        // 998.
        MultiCellEditSession *session = edit(f, 0, 0, rows - 1, 0);
        QVERIFY(session);
        type(session, QStringLiteral("w"));
        f.view.stopEditing(true);
        QCOMPARE(opened.count(), operations);
        QCOMPARE(snapshotsSeen.count, snapshots);
        // The short commit has no label to look at. For the long one QVERIFY leaves the test on an
        // empty list, so front() is not reached without an element.
        if (operations) {
            QVERIFY(!labels.isEmpty());
            QCOMPARE(labels.front(), QStringLiteral("Applying cell edits..."));
        }
        QVERIFY(!f.model->progressDialog);
        QCOMPARE(at(f, rows - 1, 0), QStringLiteral("vw"));
        QCOMPARE(at(f, rows, 0), QStringLiteral("v"));
        // However many cells were written, the commit is one undo step, so the single undo() below
        // brings back the first and the last cell alike.
        QCOMPARE(undoCount(f), 1);
        f.view.undo();
        QCOMPARE(at(f, 0, 0), QStringLiteral("v"));
        QCOMPARE(at(f, rows - 1, 0), QStringLiteral("v"));
        // A QWidget deletes its children, but the view belongs to the fixture, so it is taken out
        // of the window again.
        f.view.setParent(nullptr);
    }

    void cancellingWhileBuildingPushesNothingAndRestoresSizes_data()
    {
        QTest::addColumn<bool>("scratch");
        // Plain typing leaves canUseTextModel() true. The second row adds a Ctrl+Z, which turns it
        // false, so both ways of building the texts meet a cancel.
        QTest::newRow("text model on the worker") << false;
        QTest::newRow("scratch editor on this thread") << true;
    }

    void cancellingWhileBuildingPushesNothingAndRestoresSizes()
    {
        QFETCH(bool, scratch);
        // 1100 cells are above the 1000 from which a commit shows progress, so there is a report
        // to cancel from.
        ViewFixture f(rowsOf(QStringLiteral("v"), 1100), QSize(300, 200));
        QVERIFY(f.exposed);
        f.view.autoFitColumnWidth = true;
        // Taken before the session opens, because typing widens the column while column fit is on,
        // and the cancel has to take that back.
        const int width = f.view.columnWidth(0);
        makeEveryProgressCheckDue(f.model);
        MultiCellEditSession *session = edit(f, 0, 0, 1099, 0);
        QVERIFY(session);
        type(session, QStringLiteral("longer text here"));
        // Ctrl+Z keeps the replay on this thread, where the cancel is seen at the next report.
        if (scratch)
            key(session, Qt::Key_Z, Qt::ControlModifier);
        type(session, QStringLiteral("more text"));
        // Makes sure that the data row takes the path it is named for.
        QCOMPARE(session->canUseTextModel(), !scratch);
        // Without real growth here, the later comparison with the old width would prove nothing.
        QVERIFY(f.view.columnWidth(0) > width);
        // The cancel is asked for from inside a progress report, while stopEditing() below is
        // still at work. The clock set above makes the first check report already.
        QObject::connect(f.model, &TableModel::updateProgressSignal, f.model,
                         [&f] { f.model->requestCellOperationCancel(false, false); });
        // The session ends even though its commit is cancelled; the texts typed so far are dropped
        // with it.
        f.view.stopEditing(true);
        QVERIFY(!f.view.multiCellSession());
        QCOMPARE(undoCount(f), 0);
        QCOMPARE(at(f, 0, 0), QStringLiteral("v"));
        QCOMPARE(at(f, 1099, 0), QStringLiteral("v"));
        QCOMPARE(f.view.columnWidth(0), width);
        QVERIFY(!f.model->progressDialog);
    }

    void aWholeRowOrColumnWritesOnlyTheTablesCells_data()
    {
        QTest::addColumn<Range>("selected");
        // QRect takes x, y, width and height, so the column comes first: QRect(1, 0, 1, 10) is
        // column 1, rows 0 to 9.
        QTest::addColumn<QRect>("written");
        // The fixture's table is 10 rows by 5 columns; the grid draws empty ones past them.
        QTest::newRow("whole column, header included")
            << Range(1, RangeType::Column, 1) << QRect(1, 0, 1, 10);
        // Starts at row 1 and runs to INT_MAX. Cut to the table's 10 rows, that leaves rows 1 to
        // 9, hence the height of 9.
        QTest::newRow("whole column, header excluded")
            << Range(1, 1, INT_MAX, RangeType::Column, 1) << QRect(1, 1, 1, 9);
        QTest::newRow("whole row") << Range(2, RangeType::Row, 1) << QRect(0, 2, 5, 1);
        QTest::newRow("two whole columns") << Range(0, 3, INT_MAX, 4, 1) << QRect(3, 0, 2, 10);
    }

    void aWholeRowOrColumnWritesOnlyTheTablesCells()
    {
        QFETCH(Range, selected);
        QFETCH(QRect, written);
        ViewFixture f;
        QVERIFY(f.exposed);
        // Buffer rows and columns make the model larger than its data, as the next two checks
        // confirm. A commit that took the grid's size for the table's would then show in the data
        // counts below.
        f.model->setNumBufferRows(5);
        f.model->setNumBufferCols(3);
        QVERIFY(f.model->rowCount() > 10);
        QVERIFY(f.model->columnCount() > 5);
        CellTexts::select(f, RangeVector { selected });
        // edit() takes the corners of a block, so for whole rows and columns the selection is set
        // first and editing is started on the view itself.
        f.view.startEditing(false, true);
        MultiCellEditSession *session = f.view.multiCellSession();
        QVERIFY(session);
        type(session, QStringLiteral("q"));
        key(session, Qt::Key_Return);
        QVERIFY(!f.view.multiCellSession());
        QCOMPARE(f.model->getDataRowCount(), 10);
        QCOMPARE(f.model->getDataColCount(), 5);
        // Goes over the whole table, so that both a missed cell and one written by mistake fail.
        // With QRect(1, 1, 1, 9), cell (0, 1) stays r0c1 and cell (1, 1) becomes r1c1q.
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 5; ++c)
                QCOMPARE(at(f, r, c),
                         ViewFixture::text(r, c) + (written.contains(c, r) ? "q" : ""));
        }
        QCOMPARE(undoCount(f), 1);
        f.view.undo();
        QCOMPARE(at(f, written.top(), written.left()),
                 ViewFixture::text(written.top(), written.left()));
        QCOMPARE(f.model->getDataRowCount(), 10);
    }

    // Edits that cancel each other out must count as no change: no undo entry, and the column back
    // at its width from before the session.
    void typingAndDeletingAgainPushesNothing()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        f.view.autoFitColumnWidth = true;
        const int width = f.view.columnWidth(1);
        MultiCellEditSession *session = edit(f, 1, 1, 3, 1);
        QVERIFY(session);
        // The start texts have their own width already.
        const int started = f.view.columnWidth(1);
        type(session, QStringLiteral("abcdefghij"));
        QVERIFY(f.view.columnWidth(1) > started);
        // One Backspace for each typed character. One more would eat into the start text and make
        // a real change.
        for (int i = 0; i < 10; ++i)
            key(session, Qt::Key_Backspace);
        QCOMPARE(f.view.columnWidth(1), started);
        f.view.stopEditing(true);
        QCOMPARE(undoCount(f), 0);
        QCOMPARE(at(f, 2, 1), ViewFixture::text(2, 1));
        QCOMPARE(f.view.columnWidth(1), width);
    }

    // With column fit on, a commit would keep the grown width; discarding must give it back along
    // with the texts.
    void stopEditingWithoutCommandDiscards()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        f.view.autoFitColumnWidth = true;
        const int width = f.view.columnWidth(1);
        MultiCellEditSession *session = edit(f, 1, 1, 3, 1);
        QVERIFY(session);
        type(session, QStringLiteral("abcdefghij"));
        f.view.stopEditing(false);
        QVERIFY(!f.view.multiCellSession());
        QVERIFY(!f.view.isEditing());
        QCOMPARE(undoCount(f), 0);
        QCOMPARE(at(f, 1, 1), ViewFixture::text(1, 1));
        QCOMPARE(f.view.columnWidth(1), width);
    }

    // Escape commits like Return does; it is stopEditing(false) that throws an edit away.
    void escapeCommitsAndUndoRestoresEveryCell()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 0, 0, 4, 3);
        QVERIFY(session);
        type(session, QStringLiteral("e"));
        key(session, Qt::Key_Escape);
        QVERIFY(!f.view.multiCellSession());
        // Both ends are included, as in edit(): 5 rows by 4 columns, 20 cells, which a single
        // undo() must restore.
        for (int r = 0; r <= 4; ++r) {
            for (int c = 0; c <= 3; ++c)
                QCOMPARE(at(f, r, c), ViewFixture::text(r, c) + "e");
        }
        f.view.undo();
        for (int r = 0; r <= 4; ++r) {
            for (int c = 0; c <= 3; ++c)
                QCOMPARE(at(f, r, c), ViewFixture::text(r, c));
        }
    }

    // How much a Ctrl+Z removes depends on how the editor groups typed characters. The expected
    // texts are therefore read from the editors instead of being spelled out.
    void aLogWithUndoReplaysInAnEditorAndMatchesTheCells()
    {
        ViewFixture f("one\ntwo\nthree\n", QSize(400, 300));
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 0, 0, 2, 0);
        QVERIFY(session);
        type(session, QStringLiteral("ab cd"));
        key(session, Qt::Key_Z, Qt::ControlModifier);
        type(session, QStringLiteral("x"));
        QVERIFY(!session->canUseTextModel());
        QStringList shown;
        for (int r = 0; r <= 2; ++r)
            shown << editorText(session, r, 0);
        // This is what the first cell would show if Ctrl+Z had done nothing, so the check proves
        // that the undo took part.
        QVERIFY(shown.front() != QStringLiteral("oneab cdx"));
        f.view.stopEditing(true);
        QCOMPARE(CellTexts::column(f, 0, 0, 3), shown);
    }

    // Cells with equal text and equal cursor may share one computed result; a cell whose cursor
    // was moved has to be kept out of that.
    void aClickedCellDiffersWhileEqualStartsShareTheirResult()
    {
        ViewFixture f(rowsOf(QStringLiteral("abc"), 300), QSize(300, 200));
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 0, 0, 299, 0);
        QVERIFY(session);
        QuickEdit *second = editorOf(session, 1, 0);
        // textCursor() returns a copy, so the move counts only after setTextCursor(). Position 1
        // lies between a and b, which gives axbc where the others get abcx.
        QTextCursor cursor = second->textCursor();
        cursor.setPosition(1);
        second->setTextCursor(cursor);
        type(session, QStringLiteral("x"));
        QVERIFY(session->canUseTextModel());
        f.view.stopEditing(true);
        QCOMPARE(at(f, 0, 0), QStringLiteral("abcx"));
        QCOMPARE(at(f, 1, 0), QStringLiteral("axbc"));
        QCOMPARE(at(f, 2, 0), QStringLiteral("abcx"));
        // Far from the screen, never with an editor: the cached result.
        QCOMPARE(at(f, 299, 0), QStringLiteral("abcx"));
    }

    void offScreenCellsMatchVisibleOnes()
    {
        ViewFixture f(300, 2, QSize(300, 200));
        QVERIFY(f.exposed);
        MultiCellEditSession *session = edit(f, 0, 1, 299, 1);
        QVERIFY(session);
        // From the end of r3c1, Left goes in front of the 1, Backspace removes the c, and k lands
        // there: r3k1. Row 250 has a longer text and no editor on screen, and must come out the
        // same way.
        key(session, Qt::Key_Left);
        key(session, Qt::Key_Backspace);
        type(session, QStringLiteral("k"));
        const QString shown = editorText(session, 3, 1);
        QCOMPARE(shown, QStringLiteral("r3k1"));
        f.view.stopEditing(true);
        QCOMPARE(at(f, 3, 1), shown);
        QCOMPARE(at(f, 250, 1), QStringLiteral("r250k1"));
    }

    void aWrappedCellCommitsWhatItShowedAfterHome_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("homes");
        QTest::newRow("narrow column, Home") << 70 << 1;
        QTest::newRow("wider column, Home") << 110 << 1;
        // The 2 does not mean two presses of Home: it makes the test go on with Left and End after
        // the one Home.
        QTest::newRow("narrow column, End after Home") << 70 << 2;
    }

    // Home and End stop at the ends of a line as wrapped on screen, so the result depends on font
    // and column width, not on the text alone.
    void aWrappedCellCommitsWhatItShowedAfterHome()
    {
        QFETCH(int, width);
        QFETCH(int, homes);
        const QString text = QStringLiteral("alpha beta gamma delta epsilon");
        ViewFixture f(rowsOf(text + "," + text, 4), QSize(400, 300));
        QVERIFY(f.exposed);
        f.view.autoFitRowHeight = true;
        // With column fit on, typing could widen the columns and change where the lines break.
        f.view.autoFitColumnWidth = false;
        f.view.setColumnWidth(0, width);
        // The two cells of a row hold equal texts at different widths, so a result found for one
        // column need not hold for the other.
        f.view.setColumnWidth(1, width + 37);
        Range block(0, 0, 3, 1, 1);
        block.type = RangeType::Block;
        CellTexts::select(f, RangeVector { block });
        f.view.startEditing(false, true);
        MultiCellEditSession *session = f.view.multiCellSession();
        QVERIFY(session);
        key(session, Qt::Key_Home);
        if (homes > 1) {
            // Home has put the cursor at the start of the last wrapped line. Left steps back over
            // the break into the line above, and End goes to that line's end.
            key(session, Qt::Key_Left);
            key(session, Qt::Key_End);
        }
        type(session, QStringLiteral("X"));
        QVERIFY(!session->canUseTextModel());
        QStringList shown;
        // Stored row by row, two cells each, so shown.at(2) below is row 1, column 0.
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 2; ++c)
                shown << editorText(session, r, c);
        }
        // The wrapped line's start or end, not the text's.
        QVERIFY(!shown.at(2).startsWith(QStringLiteral("X")));
        QVERIFY(!shown.at(2).endsWith(QStringLiteral("X")));
        f.view.stopEditing(true);
        QStringList committed;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 2; ++c)
                committed << at(f, r, c);
        }
        QCOMPARE(committed, shown);
    }

    // A header row's cells are bold and wrap sooner than the body's at the same width.
    void aBoldHeaderCellCommitsWhatItShowedAfterHome()
    {
        const QString text = QStringLiteral("mmmmmmmmmmmm mmmmmmmmmmmm");
        ViewFixture f(rowsOf(text, 3), QSize(500, 300));
        QVERIFY(f.exposed);
        // The widths below are measured with the view's font, so the table has to use the same
        // one.
        f.model->setTableFont(f.view.font());
        f.model->setNumHeaderRows(1);
        f.view.autoFitRowHeight = true;
        f.view.autoFitColumnWidth = false;
        QFont bold = f.view.font();
        bold.setBold(true);
        const int normal = QFontMetrics(f.view.font()).horizontalAdvance(text);
        const int wide = QFontMetrics(bold).horizontalAdvance(text);
        // The gap leaves room for a column width between the two. With 200 and 220 pixels the
        // column becomes 4 + 210 = 214, and its line of 210 holds the normal text but not the bold
        // one.
        QVERIFY2(wide > normal + 4, qPrintable(QStringLiteral("%1 %2").arg(normal).arg(wide)));
        // The text fits on one line of a body cell, not of a header cell (an editor's line is 4
        // pixels narrower than its column: the grid line and the left margin).
        f.view.setColumnWidth(0, 4 + (normal + wide) / 2);
        MultiCellEditSession *session = edit(f, 0, 0, 2, 0);
        QVERIFY(session);
        QVERIFY(editorOf(session, 0, 0)->font().bold());
        QVERIFY(!editorOf(session, 1, 0)->font().bold());
        key(session, Qt::Key_Home);
        type(session, QStringLiteral("X"));
        const QStringList shown { editorText(session, 0, 0), editorText(session, 1, 0),
                                  editorText(session, 2, 0) };
        // In the header cell the second word has its own line, and Home stops in front of it. In a
        // body cell the text is one line, so Home goes to its very start.
        QCOMPARE(shown.at(0), QStringLiteral("mmmmmmmmmmmm Xmmmmmmmmmmmm"));
        QCOMPARE(shown.at(1), QStringLiteral("Xmmmmmmmmmmmm mmmmmmmmmmmm"));
        f.view.stopEditing(true);
        QCOMPARE(CellTexts::column(f, 0, 0, 3), shown);
    }

    void columnsStayWithColumnFitOffAndRowsGrowForLineFeeds()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        f.view.autoFitColumnWidth = false;
        f.view.autoFitRowHeight = false;
        f.view.minRowHeightForAutoFit = -1;
        const int width = f.view.columnWidth(1);
        const int height = f.view.rowHeight(1);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 1);
        QVERIFY(session);
        type(session, QStringLiteral("a long long text"));
        QCOMPARE(f.view.columnWidth(1), width);
        key(session, Qt::Key_Return, Qt::ShiftModifier);
        type(session, QStringLiteral("b"));
        const int spacing = QFontMetrics(session->mainEditor()->font()).lineSpacing();
        // Two lines of text and 8 pixels, but no less than the row had: a spacing of 15 and a
        // height of 30 give max(30, 38) = 38.
        QCOMPARE(f.view.rowHeight(1), std::max(height, 2 * spacing + 8));
        QCOMPARE(f.view.rowHeight(2), f.view.rowHeight(1));
        f.view.stopEditing(false);
        QCOMPARE(f.view.rowHeight(1), height);
    }

    // Columns and rows are treated differently: a column wider than its text stays at 200, while a
    // row of 90 is brought down to the maximum of 40 until the session ends.
    void aColumnNeverNarrowsAndATallRowShowsAtTheMaximum()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        f.view.autoFitColumnWidth = true;
        f.view.maxRowHeightForAutoFit = 40;
        f.view.setColumnWidth(1, 200);
        f.view.setRowHeight(2, 90);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 1);
        QVERIFY(session);
        type(session, QStringLiteral("a"));
        QCOMPARE(f.view.columnWidth(1), 200);
        QCOMPARE(f.view.rowHeight(2), 40);
        f.view.stopEditing(false);
        QCOMPARE(f.view.rowHeight(2), 90);
    }

    void grownSizesStayOnlyWithTheMatchingAutoFit_data()
    {
        QTest::addColumn<bool>("columnFit");
        QTest::newRow("column fit on keeps the width") << true;
        QTest::newRow("column fit off restores it") << false;
    }

    void grownSizesStayOnlyWithTheMatchingAutoFit()
    {
        QFETCH(bool, columnFit);
        ViewFixture f;
        QVERIFY(f.exposed);
        f.view.autoFitColumnWidth = true;
        const int width = f.view.columnWidth(1);
        MultiCellEditSession *session = edit(f, 1, 1, 2, 1);
        QVERIFY(session);
        type(session, QStringLiteral("abcdefghijkl"));
        const int grown = f.view.columnWidth(1);
        QVERIFY(grown > width);
        // Changed between typing and commit, so the column has grown in both data rows and only
        // the setting at commit time decides whether the width stays.
        f.view.autoFitColumnWidth = columnFit;
        f.view.stopEditing(true);
        QCOMPARE(f.view.columnWidth(1), columnFit ? grown : width);
    }
};

QTEST_MAIN(TestTableViewMultiCellCommit)
#include "tst_tableview_mccommit.moc"
