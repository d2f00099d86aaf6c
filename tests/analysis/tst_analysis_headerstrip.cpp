/*
 * Sends mouse, wheel and menu events to the header strip and reads back its selection and signals.
 * Several cases run once for a row strip and once for a column strip from the same data.
 * makeStrip() supplies the spanned layout, click() aims at a cell, and the resulting ranges are
 * flattened to sets of cells, so neither the order nor the split of ranges matters. Tests that
 * click or open a menu first wait until the window is exposed. initTestCase() has to succeed
 * before them, as it sets the run directory and registers the list type the spies record.
 */
#include "analysis/analysisheaderwidget.h"
#include "analysis/analysistableview.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using Cells = QList<QPair<int, int>>;
using CellSet = QSet<QPair<int, int>>;

Q_DECLARE_METATYPE(QList<QTableWidgetSelectionRange>)

namespace {

// A strip of three levels across five places: the top label at place 2 spans three places of
// the level below, so it sits over places 2 to 4 of levels 1 and 2. Rows are levels for a
// column strip and columns are levels for a row strip.
std::unique_ptr<AnalysisHeaderWidget> makeStrip(int kind)
{
    auto strip = std::make_unique<AnalysisHeaderWidget>(kind);
    const int levels = 3;
    const int places = 5;
    // The size is set before the items, because an item placed outside the current rows and
    // columns would not become part of the table.
    strip->setRowCount(kind == AnalysisHeaderWidget::ColumnHeader ? levels : places);
    strip->setColumnCount(kind == AnalysisHeaderWidget::ColumnHeader ? places : levels);
    for (int row = 0; row < strip->rowCount(); ++row) {
        for (int column = 0; column < strip->columnCount(); ++column)
            strip->setItem(row, column,
                           new QTableWidgetItem(QStringLiteral("%1/%2").arg(row).arg(column)));
    }
    // The count runs along the places, so the same label starts at row 0, column 2 in a column
    // strip and at row 2, column 0 in a row strip.
    if (kind == AnalysisHeaderWidget::ColumnHeader)
        strip->addSpan(0, 2, 3);
    else
        strip->addSpan(2, 0, 3);
    // Clicks are aimed at cell centres, so the widget needs a size that keeps those points inside
    // the viewport.
    strip->resize(600, 300);
    return strip;
}

// Flattens the ranges to single cells. One range over rows 0 to 2 and columns 2 to 4 gives the
// same nine entries as three ranges of one column each, and overlapping ranges count a cell once.
CellSet selectedCells(const AnalysisHeaderWidget &strip)
{
    CellSet cells;
    for (const QTableWidgetSelectionRange &range : strip.selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
                cells.insert({ row, column });
        }
    }
    return cells;
}

// Cells given as (level, place), laid out for the strip's kind.
CellSet cellsOf(int kind, const Cells &levelPlaces)
{
    CellSet cells;
    // The pair (0, 2) stays row 0, column 2 for a column strip and becomes row 2, column 0 for a
    // row strip.
    for (const auto &[level, place] : levelPlaces)
        cells.insert(kind == AnalysisHeaderWidget::ColumnHeader ? qMakePair(level, place)
                                                                : qMakePair(place, level));
    return cells;
}

// For a spanned label visualRect() covers the whole span, so the centre of the label at place 2
// lies over place 3 and still hits that label. The click goes to the viewport, which is where an
// item view receives its mouse events.
void click(AnalysisHeaderWidget &strip, int row, int column, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = strip.visualRect(strip.model()->index(row, column)).center();
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, modifiers, at);
}

} // namespace

class TestAnalysisHeaderStrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // An ordinary test despite its name: the hooks Qt Test runs around each test are called init
    // and cleanup.
    void setUp_data();
    void setUp();
    void clickSelectsEverythingUnder_data();
    void clickSelectsEverythingUnder();
    void ctrlClickAddsToTheSelection();
    void addSpan_data();
    void addSpan();
    void wheelIsLeftToTheParent();
    void contextMenu_data();
    void contextMenu();
    void copyAsksTheOwner();

private:
    // A member, so the directory exists until the test object is destroyed after the last test,
    // and is then removed.
    QTemporaryDir runRoot;
};

void TestAnalysisHeaderStrip::initTestCase()
{
    // A failure here makes Qt Test skip the remaining tests, so none of them runs without a usable
    // directory.
    QVERIFY(runRoot.isValid());
    qputenv("ZBRX_RUN_ROOT", runRoot.path().toUtf8());
    // QSignalSpy can record the ranges argument only if its type is known to the meta-object
    // system.
    qRegisterMetaType<QList<QTableWidgetSelectionRange>>();
}

void TestAnalysisHeaderStrip::setUp_data()
{
    QTest::addColumn<int>("kind");
    // The enumerator is cast to int because Qt Test checks each value against the type its column
    // was declared with.
    QTest::newRow("row strip") << int(AnalysisHeaderWidget::RowHeader);
    QTest::newRow("column strip") << int(AnalysisHeaderWidget::ColumnHeader);
}

void TestAnalysisHeaderStrip::setUp()
{
    QFETCH(int, kind);
    AnalysisHeaderWidget strip(kind);
    // The strip is never shown here, so isVisible() would be false for the headers anyway;
    // isHidden() tells that they were hidden explicitly.
    QVERIFY(strip.horizontalHeader()->isHidden());
    QVERIFY(strip.verticalHeader()->isHidden());
    QCOMPARE(strip.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(strip.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(strip.focusPolicy(), Qt::NoFocus);
    // 255 is the largest stretch factor QSizePolicy accepts.
    QCOMPARE(strip.sizePolicy().verticalStretch(), 255);
    QCOMPARE(strip.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(strip.contextMenuPolicy(), Qt::CustomContextMenu);
}

void TestAnalysisHeaderStrip::clickSelectsEverythingUnder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("modifiers");
    // Expected cells are (level, place) pairs, so one list serves both kinds; cellsOf() turns them
    // into rows and columns.
    QTest::addColumn<Cells>("expected");
    QTest::addColumn<bool>("replace");

    // The label's own cell covers the places it spans, so those are selected with it.
    const Cells underSpan { { 0, 2 }, { 0, 3 }, { 0, 4 }, { 1, 2 }, { 1, 3 },
                            { 1, 4 }, { 2, 2 }, { 2, 3 }, { 2, 4 } };
    // Five rows for each kind, ten in total. The prefix keeps their names distinct.
    for (const int kind : { int(AnalysisHeaderWidget::ColumnHeader),
                            int(AnalysisHeaderWidget::RowHeader) }) {
        const QByteArray name = kind == AnalysisHeaderWidget::ColumnHeader ? "column strip: "
                                                                           : "row strip: ";
        QTest::addRow("%sspanning label selects both levels under it", name.constData())
            << kind << 0 << 2 << int(Qt::NoModifier) << underSpan << true;
        QTest::addRow("%swith ctrl the owner adds to its selection", name.constData())
            << kind << 0 << 2 << int(Qt::ControlModifier) << underSpan << false;
        QTest::addRow("%slabel without a span selects its own place", name.constData())
            << kind << 0 << 1 << int(Qt::NoModifier) << Cells { { 0, 1 }, { 1, 1 }, { 2, 1 } }
            << true;
        // The selection extends downwards only: place 3 lies under the spanning label, yet that
        // label stays unselected.
        QTest::addRow("%smiddle level selects the level below", name.constData())
            << kind << 1 << 3 << int(Qt::NoModifier) << Cells { { 1, 3 }, { 2, 3 } } << true;
        QTest::addRow("%sdeepest level selects only itself", name.constData())
            << kind << 2 << 4 << int(Qt::NoModifier) << Cells { { 2, 4 } } << true;
    }
}

void TestAnalysisHeaderStrip::clickSelectsEverythingUnder()
{
    QFETCH(int, kind);
    QFETCH(int, level);
    QFETCH(int, place);
    QFETCH(int, modifiers);
    QFETCH(Cells, expected);
    QFETCH(bool, replace);
    auto strip = makeStrip(kind);
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    // The spies start after the window is shown, so they count just what the click causes.
    QSignalSpy changed(strip.get(), &AnalysisHeaderWidget::selectionChangedSignal);
    QSignalSpy itemChanges(strip.get(), &QTableWidget::itemSelectionChanged);

    const bool columnStrip = kind == AnalysisHeaderWidget::ColumnHeader;
    click(*strip, columnStrip ? level : place, columnStrip ? place : level,
          Qt::KeyboardModifiers(modifiers));
    // Checked first because last() needs a non-empty list.
    QVERIFY(!changed.isEmpty());
    const auto last = changed.last();
    QCOMPARE(last.at(1).toBool(), replace);
    // What the signal carried is collected apart from what the strip has selected, as the owner
    // sees only the former. Both must match the expected cells.
    CellSet signalled;
    for (const auto &range : last.at(0).value<QList<QTableWidgetSelectionRange>>()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
                signalled.insert({ row, column });
        }
    }
    const CellSet want = cellsOf(kind, expected);
    QCOMPARE(selectedCells(*strip), want);
    QCOMPARE(signalled, want);
    // The extension itself is silent: one change per user action.
    QCOMPARE(itemChanges.count(), changed.count());
}

void TestAnalysisHeaderStrip::ctrlClickAddsToTheSelection()
{
    auto strip = makeStrip(AnalysisHeaderWidget::ColumnHeader);
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    QSignalSpy changed(strip.get(), &AnalysisHeaderWidget::selectionChangedSignal);
    // The first click takes place 0 on all three levels, the second adds place 3 on levels 1 and
    // 2, which makes the five cells expected below.
    click(*strip, 0, 0, Qt::NoModifier);
    click(*strip, 1, 3, Qt::ControlModifier);
    QCOMPARE(changed.last().at(1).toBool(), false);
    QCOMPARE(selectedCells(*strip),
             CellSet({ { 0, 0 }, { 1, 0 }, { 2, 0 }, { 1, 3 }, { 2, 3 } }));
    // The release ends the Ctrl state: a plain click replaces again.
    click(*strip, 2, 1, Qt::NoModifier);
    QCOMPARE(changed.last().at(1).toBool(), true);
    QCOMPARE(selectedCells(*strip), CellSet({ { 2, 1 } }));
}

void TestAnalysisHeaderStrip::addSpan_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rowSpan");
    QTest::addColumn<int>("columnSpan");
    QTest::newRow("row strip spans rows") << int(AnalysisHeaderWidget::RowHeader) << 4 << 1;
    QTest::newRow("column strip spans columns")
        << int(AnalysisHeaderWidget::ColumnHeader) << 1 << 4;
}

void TestAnalysisHeaderStrip::addSpan()
{
    QFETCH(int, kind);
    QFETCH(int, rowSpan);
    QFETCH(int, columnSpan);
    AnalysisHeaderWidget strip(kind);
    // Six by six leaves room for a span of four from row 1 or from column 0, so the same call fits
    // both kinds.
    strip.setRowCount(6);
    strip.setColumnCount(6);
    strip.addSpan(1, 0, 4);
    QCOMPARE(strip.rowSpan(1, 0), rowSpan);
    QCOMPARE(strip.columnSpan(1, 0), columnSpan);
    QCOMPARE(strip.headerSpans().size(), 1);
    // The recorded span keeps the arguments of the call and is the same for both kinds; just the
    // table's own row and column spans differ.
    QCOMPARE(strip.headerSpans().first().row, 1);
    QCOMPARE(strip.headerSpans().first().column, 0);
    QCOMPARE(strip.headerSpans().first().count, 4);
}

void TestAnalysisHeaderStrip::wheelIsLeftToTheParent()
{
    auto strip = makeStrip(AnalysisHeaderWidget::ColumnHeader);
    const QPointF at(10, 10);
    // An event starts out accepted, so it ends unaccepted only if the strip ignores it. The strip
    // has no parent here that could take it instead.
    QWheelEvent event(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(strip->viewport(), &event);
    QVERIFY(!event.isAccepted());
}

void TestAnalysisHeaderStrip::contextMenu_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::newRow("own menu") << false;
    QTest::newRow("switched off by the owner") << true;
}

void TestAnalysisHeaderStrip::contextMenu()
{
    QFETCH(bool, disabled);
    auto strip = makeStrip(AnalysisHeaderWidget::RowHeader);
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    if (disabled)
        AnalysisTableView::disableContextMenu(strip.get());
    QCOMPARE(strip->contextMenuPolicy(), disabled ? Qt::NoContextMenu : Qt::CustomContextMenu);

    // Whatever menu opens is read and closed from inside its own loop.
    QStringList shown;
    // The timer repeats because the popup may not be up at the first tick; until then the cast
    // yields null and the tick does nothing.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions())
                shown.append(action->text());
            // Closing the menu ends its loop, which lets the emit below return.
            menu->close();
        }
    });
    closer.start(10);
    // The signal is emitted directly rather than through a right click, so it reaches any
    // connected handler whatever the policy is. An empty list in the disabled case therefore shows
    // that no menu opens even on a request.
    Q_EMIT strip->customContextMenuRequested(QPoint(5, 5));
    closer.stop();
    QCOMPARE(shown, disabled ? QStringList() : QStringList({ "Copy" }));
}

void TestAnalysisHeaderStrip::copyAsksTheOwner()
{
    AnalysisHeaderWidget strip(AnalysisHeaderWidget::ColumnHeader);
    QSignalSpy copy(&strip, &AnalysisHeaderWidget::copySignal);
    QCOMPARE(strip.actions().size(), 1);
    // Triggering the action directly needs neither a shown window nor keyboard focus, which the
    // strip does not take.
    strip.actions().first()->trigger();
    QCOMPARE(copy.count(), 1);
}

// Creates the QApplication that the widgets need before it runs the tests.
QTEST_MAIN(TestAnalysisHeaderStrip)
#include "tst_analysis_headerstrip.moc"
