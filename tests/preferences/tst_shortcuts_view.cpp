/*
 * Shows a real page window and checks which rows carry live editor widgets as hover, keyboard
 * focus, a capture or a search changes; further tests cover font sizes, button geometry and
 * painted pixels. Tests that use the page or view members must call makePage() first, because it
 * fills both. Hover is fed either as mouse events or straight through setHoveredRow(), where -1
 * stands for no row. Results that come through the event loop are polled, the others are checked
 * at once.
 */
#include "preferences/shortcutsmanagerwidget.h"
#include "preferences/shortcutstabledelegate.h"
#include "preferences/shortcutstablemodel.h"
#include "preferences/shortcutstableview.h"
#include "shortcutspagefixture.h"
#include "ui/addbutton.h"
#include "ui/searchedit.h"
#include "ui/shortcutcapturedialog.h"
#include "ui/shortcutrecorderwidget.h"

#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ShortcutsPageFixture;

// The table of the shortcuts page: editors only on the hovered row and on rows in use, and
// the painted cells.
class TestShortcutsView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void hoverMovesTheEditors();
    void captureKeepsTheEditors();
    void focusKeepsTheEditors();
    void unchangedSearchKeepsEditors();
    void changedSearchReopensUnderTheCursor();
    void smallerFont_data();
    void smallerFont();
    void defaultButtonRect_data();
    void defaultButtonRect();
    void conflictRowsAreTinted();

private:
    void makePage(const CommandTable &table = commandTable());
    bool editorsOpen(int row) const;
    QPoint rowCentre(int row) const;

    std::unique_ptr<QTemporaryDir> runRoot;
    std::unique_ptr<ShortcutsManagerWidget> page;
    // Belongs to page, so it may be used from makePage() until cleanup() resets the page.
    ShortcutsTableView *view = nullptr;
};

void TestShortcutsView::init()
{
    runRoot = std::make_unique<QTemporaryDir>();
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
}

void TestShortcutsView::cleanup()
{
    ShortcutCaptureDialog::disableTestSeam();
    // The page is a member and outlives the test body, so it is destroyed here, before its
    // directory goes.
    page.reset();
    runRoot.reset();
}

// Shows the window at a fixed size and waits until it is active, since the focus checks depend on
// that.
void TestShortcutsView::makePage(const CommandTable &table)
{
    page = std::make_unique<ShortcutsManagerWidget>(Settings(), table);
    view = page->tableView();
    page->resize(900, 700);
    page->show();
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
}

// True when three things agree: a recorder in the shortcut cell, a button in the default cell, and
// the view's own set of open rows. A row with just one of them counts as not open, so proof that a
// widget is gone needs indexWidget() itself.
bool TestShortcutsView::editorsOpen(int row) const
{
    const QAbstractItemModel *model = view->model();
    const bool recorder = qobject_cast<ShortcutRecorderWidget *>(
        view->indexWidget(model->index(row, ShortcutsTableModel::ShortcutColumn)));
    const bool button = qobject_cast<QPushButton *>(
        view->indexWidget(model->index(row, ShortcutsTableModel::DefaultColumn)));
    return recorder && button && view->openRows().count(row);
}

// In viewport coordinates, close to the left edge. A row at 38 that is 38 high gives (10, 57).
QPoint TestShortcutsView::rowCentre(int row) const
{
    return QPoint(10, view->rowViewportPosition(row) + view->rowHeight(row) / 2);
}

void TestShortcutsView::hoverMovesTheEditors()
{
    makePage();
    QTest::mouseMove(view->viewport(), rowCentre(3));
    QTRY_VERIFY(editorsOpen(3));
    QTest::mouseMove(view->viewport(), rowCentre(4));
    // Mouse moves can pass through the event loop, hence the polling. Once row 4 is open, row 3
    // must already be closed, so that is checked without waiting.
    QTRY_VERIFY(editorsOpen(4));
    QVERIFY(!editorsOpen(3));
    QCOMPARE(view->openRows(), std::set<int>({ 4 }));
    // Handled before sendEvent() returns, so the editors must be gone on the next line, without a
    // real pointer leaving the window.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    QVERIFY(view->openRows().empty());
    QVERIFY(!view->indexWidget(view->model()->index(4, ShortcutsTableModel::ShortcutColumn)));
}

// Closing the row during a capture would take away the recorder that is waiting for the result.
void TestShortcutsView::captureKeepsTheEditors()
{
    makePage();
    view->setHoveredRow(3);
    auto *recorder = qobject_cast<ShortcutRecorderWidget *>(
        view->indexWidget(view->model()->index(3, ShortcutsTableModel::ShortcutColumn)));
    QVERIFY(recorder);
    // Starts as false and is checked after the click, so the test also fails if the callback is
    // not run.
    bool keptWhileCapturing = false;
    ShortcutCaptureDialog::TestAnswer answer;
    answer.cancel = true;
    // Runs while the capture is open: the hover goes to another row and then off the table, and
    // row 3 must survive both.
    answer.whileOpen = [&](ShortcutCaptureDialog &) {
        view->setHoveredRow(4);
        view->setHoveredRow(-1);
        keptWhileCapturing = editorsOpen(3);
    };
    ShortcutCaptureDialog::enableTestSeam({ answer });
    recorder->findChild<AddButton *>()->click();
    QVERIFY(keptWhileCapturing);
    // Moves the focus out of row 3, because focus inside a row holds its editors as well.
    page->setFocus();
    view->setHoveredRow(4);
    QVERIFY(!editorsOpen(3));
    QVERIFY(editorsOpen(4));
}

void TestShortcutsView::focusKeepsTheEditors()
{
    makePage();
    view->setHoveredRow(2);
    QWidget *button
        = view->indexWidget(view->model()->index(2, ShortcutsTableModel::DefaultColumn));
    QVERIFY(button);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    // No row is hovered now, so the focused button alone keeps row 2 open.
    view->setHoveredRow(-1);
    QVERIFY(editorsOpen(2));
    page->searchField()->setFocus();
    QTRY_VERIFY(page->searchField()->hasFocus());
    // With the focus in the search field nothing holds the row any more, and reporting no hovered
    // row again has to leave none open.
    view->setHoveredRow(-1);
    QVERIFY(view->openRows().empty());
}

void TestShortcutsView::unchangedSearchKeepsEditors()
{
    makePage();
    view->setHoveredRow(1);
    QPointer<QWidget> recorder
        = view->indexWidget(view->model()->index(1, ShortcutsTableModel::ShortcutColumn));
    QVERIFY(recorder);
    // Blanks change the text but not the result, so the rows must stay as they are. The QPointer
    // would be null if the recorder had been rebuilt.
    page->searchField()->setText(QStringLiteral("   "));
    QCoreApplication::processEvents();
    QVERIFY(recorder);
    QVERIFY(editorsOpen(1));
}

void TestShortcutsView::changedSearchReopensUnderTheCursor()
{
    makePage();
    QCursor::setPos(view->viewport()->mapToGlobal(rowCentre(0)));
    // The offscreen platform the suites run on moves its cursor where it is told.
    QCOMPARE(view->viewport()->mapFromGlobal(QCursor::pos()), rowCentre(0));
    // No mouse event is sent in this test: the view has to work from the cursor position, here and
    // again after the search has put another command under it.
    view->refreshHoveredRow();
    QVERIFY(editorsOpen(0));
    QPointer<QWidget> before
        = view->indexWidget(view->model()->index(0, ShortcutsTableModel::ShortcutColumn));
    page->searchField()->setText(QStringLiteral("editor"));
    // Right after the change the old editor is either deleted or no longer counted as open. Its
    // deletion may wait for the event loop, so that is polled for at the end.
    QVERIFY(!before || view->openRows().empty());
    QTRY_VERIFY(editorsOpen(0));
    QCOMPARE(page->tableModel()->commandAt(0), int(Undo));
    QTRY_VERIFY(!before);
}

// One less in the font's own unit: 10 points become 9 and 14 pixels become 13. One point stays,
// since QFont takes no size of 0.
void TestShortcutsView::smallerFont_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QFont>("expected");
    QFont points;
    points.setPointSize(10);
    QFont pointsLess = points;
    pointsLess.setPointSize(9);
    QFont onePoint;
    onePoint.setPointSize(1);
    QFont pixels;
    pixels.setPixelSize(14);
    QFont pixelsLess = pixels;
    pixelsLess.setPixelSize(13);
    QTest::newRow("points") << points << pointsLess;
    QTest::newRow("never under one point") << onePoint << onePoint;
    QTest::newRow("pixels") << pixels << pixelsLess;
}

void TestShortcutsView::smallerFont()
{
    QFETCH(QFont, font);
    QFETCH(QFont, expected);
    const QFont smaller = ShortcutsTableDelegate::smallerFont(font);
    // A font sized in pixels reports -1 as its point size, and the other way round, so comparing
    // both numbers also proves that the unit was kept.
    QCOMPARE(smaller.pointSizeF(), expected.pointSizeF());
    QCOMPARE(smaller.pixelSize(), expected.pixelSize());
}

void TestShortcutsView::defaultButtonRect_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("expected");
    // A button 25 high is centred in the cell's 38 with whole numbers: 13 / 2 gives 6, so its top
    // is 38 + 6 = 44. A cell of 20 has no room for that and is filled as it is.
    QTest::newRow("a row's cell") << QRect(100, 38, 75, 38) << QRect(100, 44, 75, 25);
    QTest::newRow("a cell lower than a button") << QRect(0, 0, 75, 20) << QRect(0, 0, 75, 20);
}

void TestShortcutsView::defaultButtonRect()
{
    QFETCH(QRect, cell);
    QFETCH(QRect, expected);
    QCOMPARE(ShortcutsTableDelegate::defaultButtonRect(cell), expected);
}

void TestShortcutsView::conflictRowsAreTinted()
{
    CommandTable table = commandTable();
    table.commands[FindText].shortcut = QStringLiteral("ctrl+o");
    makePage(table);
    // The image is read at viewport coordinates below, which fits a device pixel ratio of 1.
    const QImage image = view->viewport()->grab().toImage();
    const QColor tint = page->conflictColor();
    const int conflictRow = page->tableModel()->rowOfCommand(FindText);
    const int plainRow = page->tableModel()->rowOfCommand(Undo);
    // Probes x = 10 - 8 = 2, near the left edge of the row. rgb() reports full opacity, so alpha
    // plays no part in the comparison.
    QCOMPARE(image.pixelColor(rowCentre(conflictRow) - QPoint(8, 0)).rgb(), tint.rgb());
    QVERIFY(image.pixelColor(rowCentre(plainRow) - QPoint(8, 0)).rgb() != tint.rgb());
    // The tint has to reach across the row, so the Default column is probed as well.
    const int defaultLeft = view->columnViewportPosition(ShortcutsTableModel::DefaultColumn);
    QCOMPARE(image.pixelColor(defaultLeft + 1, rowCentre(conflictRow).y() - 10).rgb(), tint.rgb());
}

QTEST_MAIN(TestShortcutsView)
#include "tst_shortcuts_view.moc"
