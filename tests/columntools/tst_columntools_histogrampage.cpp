/*
 * Drives the popup's histogram page through its real controls and checks that boxes, slider,
 * histogram and the table's filter agree. A test builds CSV text, loads it into a table, opens the
 * popup on the value column and then changes a bound by check box, typing or mouse. The chosen
 * range shows at once in the widgets, while the filter reaches the model directly, after the apply
 * timer, or on mouse release, depending on the control. Waits therefore follow that order:
 * histogram pending, timer active, filter applying. Two tests hand the page a made-up result
 * instead of waiting for the real one.
 */
#include "columntools/columntoolsdoublespinbox.h"
#include "columntools/columntoolsfilters.h"
#include "columntools/columntoolshistogramwidget.h"
#include "columntools/columntoolsrangeslider.h"
#include "columntools/columntoolswidget.h"
#include "columntools/loadedtable.h"
#include "core/significantdigits.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// "id,value" rows, one value a row.
QByteArray column(const QStringList &cells)
{
    // Cells are joined without quoting, so a cell with a comma or line break would shift the
    // columns.
    QByteArray csv = "id,value\n";
    for (int i = 0; i < cells.size(); ++i)
        csv += QByteArray::number(i) + ',' + cells[i].toUtf8() + '\n';
    return csv;
}

// The first 100,000 numbers lie in 0 .. 99, the later ones reach 5000: a sample of the
// column sees only the first.
QByteArray longColumnWideAtTheEnd()
{
    QByteArray csv = "id,value\n";
    const int rows = 200000;
    // The longest row, such as "102920,5000" with its line end, takes 12 bytes, so 14 a row covers
    // the whole text without regrowing.
    csv.reserve(rows * 14);
    for (int i = 0; i < rows; ++i) {
        // Row 100000 holds 100 + 100000 % 4901 = 2080, and 5000 first appears at row 102920, where
        // the remainder is 4900.
        const int v = i < 100000 ? i % 100 : 100 + (i % 4901);
        csv += QByteArray::number(i) + ',' + QByteArray::number(v) + '\n';
    }
    return csv;
}

// Reads the bounds back from the model's filter, which shows what was really applied rather than
// what the page displays. With no filter, or more than one, the result is a default-constructed
// range.
ColumnToolsFilters::NumericRange columnRange(const TableModel *model)
{
    ColumnToolsFilters::NumericRange range;
    if (model->filters.size() == 1)
        ColumnToolsFilters::rangeFromFilter(model->filters.front(), range);
    return range;
}

// Types a number into a bound box as a user does, ending with Enter.
void typeInto(ColumnToolsDoubleSpinBox *box, const QString &text)
{
    // Keys must go to the line edit inside the spin box. Selecting all first makes the first key
    // replace the old number, and Return ends the edit, because with keyboard tracking off the box
    // reports no value while digits are being typed.
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Owns a loaded table and the popup opened on it. The destructor deletes the popup before the
// table member goes away, since the popup was given the table's view. The QPointer turns null if
// the popup is deleted earlier, which makes the second delete harmless.
struct ShownPopup
{
    LoadedTable table;
    QPointer<ColumnToolsWidget> popup;

    explicit ShownPopup(const QByteArray &csv)
        : table(csv)
    {
        popup = new ColumnToolsWidget(nullptr, table.view.get(), 1, false, nullptr);
        popup->showPopup();
        popup->showPage(1);
    }
    ~ShownPopup() { delete popup; }
    ColumnToolsWidget &operator*() const { return *popup; }
    ColumnToolsWidget *operator->() const { return popup; }
};

} // namespace

class TestColumnToolsHistogramPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageIsBuilt()
    {
        ShownPopup p(column({ "1.23456", "2", "5", "9" }));
        QWidget *surface = p->findChild<QWidget *>(QStringLiteral("columnToolsHistogramSurface"));
        QVERIFY(surface);
        QVERIFY(surface->styleSheet().contains(QStringLiteral("border-radius: 8px;")));
        QVERIFY(p->histogramView());
        // Nothing is waited for here, so a histogram with its 28 bins must already be present when
        // the popup has just been shown.
        QCOMPARE(p->histogramView()->binCenters.size(), std::size_t(28));
        QCOMPARE(p->histogramSlider()->height(), 16);
        for (ColumnToolsDoubleSpinBox *box : { p->lowBoundBox(), p->highBoundBox() }) {
            QCOMPARE(box->decimals(), 6);
            QCOMPARE(box->width(), 82);
            QVERIFY(!box->keyboardTracking());
            QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
            // An open bound has no number to edit, so its box stays disabled for as long as its
            // check box is ticked.
            QVERIFY(!box->isEnabled());
        }
        QCOMPARE(p->lowBoundOpenBox()->text(), QStringLiteral("-∞"));
        QCOMPARE(p->highBoundOpenBox()->text(), QStringLiteral("+∞"));
        QVERIFY(p->lowBoundOpenBox()->isChecked());
        QVERIFY(p->highBoundOpenBox()->isChecked());
    }

    void uncheckingABoundKeepsTheEndNumber_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("lowBound");
        QTest::addColumn<double>("bound");
        QTest::addColumn<QString>("text");
        // Four significant digits are kept and the rounding goes outward: 1.23456 becomes 1.234 as
        // a low bound, while the nearest value, 1.235, would hide the row it came from.
        QTest::newRow("smallest rounded down")
            << QStringList { "1.23456", "2", "5", "9" } << true << 1.234 << "1.234";
        // Down means towards minus infinity, not towards zero: -297.04 gives -297.1, as -297 would
        // lie above the smallest number.
        QTest::newRow("negative smallest rounded down")
            << QStringList { "-297.04", "2", "5", "9" } << true << -297.1 << "-297.1";
        QTest::newRow("largest rounded up")
            << QStringList { "1", "2", "5", "12345.6" } << false << 12350.0 << "12350";
        // Rounding this number up to four digits would pass the largest double and give infinity,
        // so the exact number is kept and shown with all its digits.
        QTest::newRow("largest double stays finite")
            << QStringList { "1.7976931348623157e308", "0", "5" } << false
            << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    }
    void uncheckingABoundKeepsTheEndNumber()
    {
        // Setting a bound without moving it chooses no bound: no row may be hidden.
        QFETCH(QStringList, cells);
        QFETCH(bool, lowBound);
        QFETCH(double, bound);
        QFETCH(QString, text);
        ShownPopup p(column(cells));
        // The expected bound comes from the ends of the column, so a running computation has to
        // finish first.
        QTRY_VERIFY(!p->isHistogramPending());
        (lowBound ? p->lowBoundOpenBox() : p->highBoundOpenBox())->setChecked(false);
        QCOMPARE(lowBound ? p->selectedLow() : p->selectedHigh(), bound);
        QVERIFY(!(lowBound ? p->lowBoundOpen() : p->highBoundOpen()));
        ColumnToolsDoubleSpinBox *box = lowBound ? p->lowBoundBox() : p->highBoundBox();
        QVERIFY(box->isEnabled());
        QCOMPARE(box->text(), text);
        // Applied at once, not after the boxes' delay.
        QVERIFY(!p->rangeApplyTimer()->isActive());
        QCOMPARE(p.table.model->filters.size(), std::size_t(1));
        // The filter text is built from the same digits as the box, for example ">= 1.234".
        // Parsing it back below must give the identical double, otherwise the box and the filter
        // would disagree.
        QCOMPARE(p.table.model->filters.front().pattern,
                 (lowBound ? QStringLiteral(">= ") : QStringLiteral("<= ")) + text);
        const ColumnToolsFilters::NumericRange range = columnRange(p.table.model);
        QCOMPARE(lowBound ? range.low : range.high, bound);
        QTRY_VERIFY(!p->isApplyingFilter());
        QVERIFY(p.table.model->filteredOutRows().empty());
    }

    // Takes a bound of 6 back to open. The number jumps to the end of the view, and slider and
    // histogram both have to learn that the bound is gone.
    void checkingHighBoundMovesItToViewEnd()
    {
        ShownPopup p(column({ "1", "2", "5", "9" }));
        p->highBoundOpenBox()->setChecked(false);
        QTRY_VERIFY(!p->isApplyingFilter());
        p->highBoundBox()->setValue(6);
        QCOMPARE(p->selectedHigh(), 6.0);
        QVERIFY(p->histogramSlider()->highPosition < 1000);
        p->highBoundOpenBox()->setChecked(true);
        QCOMPARE(p->selectedHigh(), p->viewMaximum());
        QVERIFY(!p->highBoundBox()->isEnabled());
        QCOMPARE(p->histogramSlider()->highPosition, 1000);
        QVERIFY(p->histogramSlider()->noHighBound);
        QVERIFY(p->histogramView()->noHighBound);
    }

    // The bound being edited wins: with high at 4, typing 7 as low pushes high up to 7, so low
    // never ends above high.
    void lowAboveHighRaisesHigh()
    {
        ShownPopup p(column({ "1", "2", "5", "9" }));
        p->lowBoundOpenBox()->setChecked(false);
        p->highBoundOpenBox()->setChecked(false);
        p->highBoundBox()->setValue(4);
        typeInto(p->lowBoundBox(), QStringLiteral("7"));
        QCOMPARE(p->selectedLow(), 7.0);
        QCOMPARE(p->selectedHigh(), 7.0);
        QCOMPARE(p->highBoundBox()->value(), 7.0);
    }

    void typedDigitsAreRounded_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        // A low bound rounds down, so the number typed stays inside the range.
        QTest::newRow("five digits") << "2.71828" << 2.718 << "2.718";
        // Rounding to nearest would give 3.142, so this row tells the two ways of rounding apart,
        // which 2.71828 cannot.
        QTest::newRow("rounded down, not to nearest") << "3.14159" << 3.141 << "3.141";
        QTest::newRow("four digits kept") << "4.5" << 4.5 << "4.5";
    }

    void typedDigitsAreRounded()
    {
        QFETCH(QString, typed);
        ShownPopup p(column({ "1", "2", "5", "9" }));
        p->lowBoundOpenBox()->setChecked(false);
        QTRY_VERIFY(!p->isApplyingFilter());
        typeInto(p->lowBoundBox(), typed);
        // Selection and box text are already rounded before the filter is applied.
        QTEST(p->selectedLow(), "stored");
        QTEST(p->lowBoundBox()->text(), "shown");
        // A box change waits 150 ms after the last change.
        QVERIFY(p->rangeApplyTimer()->isActive());
        // The timer has to be waited for first: while it runs no filter is being applied yet, so
        // the second wait alone could pass too early.
        QTRY_VERIFY(!p->rangeApplyTimer()->isActive());
        QTRY_VERIFY(!p->isApplyingFilter());
        QTEST(columnRange(p.table.model).low, "stored");
    }

    void sliderDraggedToLeftEndOpensBound()
    {
        ShownPopup p(column({ "1", "2", "5", "9" }));
        p->lowBoundOpenBox()->setChecked(false);
        p->lowBoundBox()->setValue(5);
        QTRY_VERIFY(!p->rangeApplyTimer()->isActive());
        QTRY_VERIFY(!p->isApplyingFilter());
        QVERIFY(!p->lowBoundOpen());
        ColumnToolsRangeSlider *slider = p->histogramSlider();
        const QPoint handle(slider->positionToX(slider->lowPosition), slider->height() / 2);
        QTest::mousePress(slider, Qt::LeftButton, {}, handle);
        // x 0 lies left of the track, so the handle is held at position 0, and a bound at that end
        // counts as open.
        QTest::mouseMove(slider, QPoint(0, handle.y()));
        // Moves show the range, only the release applies it.
        QVERIFY(p->lowBoundOpen());
        QVERIFY(p->lowBoundOpenBox()->isChecked());
        QCOMPARE(p.table.model->filters.size(), std::size_t(1));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(0, handle.y()));
        QVERIFY(!p->lowBoundBox()->isEnabled());
        // The high bound was open from the start, so opening the low one leaves nothing to filter
        // by and the filter is removed, not kept with an empty range.
        QTRY_VERIFY(p.table.model->filters.empty());
    }

    void histogramDragAppliesOnRelease()
    {
        ShownPopup p(column({ "1", "2", "5", "9" }));
        ColumnToolsHistogramWidget *histogram = p->histogramView();
        const QRectF area = histogram->plotArea();
        // Three pixels inside the left end is far nearer to the low bound than to the high one, so
        // the press takes hold of the low bound.
        const QPoint from(int(area.left()) + 3, int(area.center().y()));
        const QPoint to(int(histogram->xForValue(4, area)), from.y());
        QTest::mousePress(histogram, Qt::LeftButton, {}, from);
        QTest::mouseMove(histogram, to);
        QVERIFY(!p->lowBoundOpen());
        QVERIFY(p.table.model->filters.empty());
        QCOMPARE(p->lowBoundBox()->value(), p->selectedLow());
        QTest::mouseRelease(histogram, Qt::LeftButton, {}, to);
        QTRY_VERIFY(!p->isApplyingFilter());
        QCOMPARE(p.table.model->filters.size(), std::size_t(1));
        QCOMPARE(columnRange(p.table.model).low, p->selectedLow());
        // A pixel seldom falls on a round number, so the dragged value is rounded too. Rounding it
        // a second time must change nothing.
        QCOMPARE(p->selectedLow(), roundToSignificantDigits(p->selectedLow()));
    }

    void sliderPositionsAndValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        QTest::newRow("below the view") << -1000.0 << 0;
        QTest::newRow("above the view") << 1000.0 << 1000;
    }

    // Positions run from 0 to 1000. Values outside the view are held at the ends, and position
    // 2000 is treated like 1000.
    void sliderPositionsAndValues()
    {
        ShownPopup p(column({ "1", "2", "5", "9" }));
        QFETCH(double, value);
        QTEST(p->valueToSliderPosition(value), "position");
        QCOMPARE(p->sliderPositionToValue(0), p->viewMinimum());
        QCOMPARE(p->sliderPositionToValue(2000), p->sliderPositionToValue(1000));
    }

    void computingStateThenFullColumnView()
    {
        ShownPopup p(longColumnWideAtTheEnd());
        QVERIFY(p->isHistogramPending());
        ColumnToolsHistogramWidget *histogram = p->histogramView();
        QVERIFY(histogram->computing);
        QVERIFY(!p->histogramSlider()->isVisible());
        QVERIFY(!p->lowBoundOpenBox()->isEnabled());
        QVERIFY(!p->highBoundOpenBox()->isEnabled());
        QVERIFY(!p->lowBoundBox()->isEnabled());
        const QRectF area = histogram->plotArea();
        const QPoint inside(int(area.center().x()), int(area.center().y()));
        // A click while the full column is still being computed must leave both bounds open and no
        // click waiting.
        QTest::mousePress(histogram, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(histogram, Qt::LeftButton, {}, inside);
        QVERIFY(p->lowBoundOpen());
        QVERIFY(p->highBoundOpen());
        QVERIFY(!histogram->pendingClick);
        const double sampledMax = p->viewMaximum();
        // The sample sees just 0 .. 99, so its view ends far below the column's real maximum of
        // 5000.
        QVERIFY(sampledMax < 200);

        QTRY_VERIFY_WITH_TIMEOUT(!p->isHistogramPending(), 20000);
        QVERIFY(!histogram->computing);
        QCOMPARE(histogram->binCenters.size(), std::size_t(28));
        QVERIFY(p->histogramSlider()->isVisible());
        QVERIFY(p->lowBoundOpenBox()->isEnabled());
        // The view reaches a little past the data, yet the bound set below starts at the largest
        // number, 5000, not at the view's end.
        QVERIFY(p->viewMaximum() > 5000);
        QCOMPARE(histogram->viewMax, p->viewMaximum());

        // The bound boxes follow the full column's view, not the sample's.
        p->highBoundOpenBox()->setChecked(false);
        QCOMPARE(p->selectedHigh(), 5000.0);
        QCOMPARE(p->highBoundBox()->value(), 5000.0);
        QCOMPARE(p->highBoundBox()->text(), QStringLiteral("5000"));
        typeInto(p->highBoundBox(), QStringLiteral("3000"));
        QCOMPARE(p->selectedHigh(), 3000.0);
        QCOMPARE(p->highBoundBox()->text(), QStringLiteral("3000"));
        QTRY_VERIFY_WITH_TIMEOUT(!p->rangeApplyTimer()->isActive() && !p->isApplyingFilter(),
                                 20000);
        QCOMPARE(columnRange(p.table.model).high, 3000.0);
        QVERIFY(p->highBoundBox()->singleStep() > 1);
    }

    void noFullColumnResultLeavesPageDisabled()
    {
        ShownPopup p(longColumnWideAtTheEnd());
        QTRY_VERIFY(p->histogramRunning());
        ColumnToolsHistogramResult cancelled;
        // The request has to be running before its id is read, so that the made-up result answers
        // the current request.
        cancelled.requestId = p->currentHistogramRequestId();
        cancelled.isNumeric = true;
        // The checks follow without returning to the event loop, so no queued event can change the
        // page in between.
        p->onHistogramComputed(false, cancelled);
        QVERIFY(!p->histogramView()->computing);
        QVERIFY(p->histogramView()->binCenters.empty());
        QVERIFY(!p->histogramSlider()->isVisible());
        QVERIFY(!p->histogramSlider()->isEnabled());
        // The list type is spelled out because the boxes and check boxes are different pointer
        // types, from which no common type would be deduced.
        for (QWidget *control : std::initializer_list<QWidget *> {
                 p->lowBoundBox(), p->highBoundBox(), p->lowBoundOpenBox(), p->highBoundOpenBox() })
            QVERIFY(!control->isEnabled());
    }

    void emptyViewMapsEverythingToItsStart()
    {
        ShownPopup p(longColumnWideAtTheEnd());
        QTRY_VERIFY(p->histogramRunning());
        ColumnToolsHistogramResult flat;
        flat.requestId = p->currentHistogramRequestId();
        flat.isNumeric = true;
        // A view of zero width would make the conversion divide by zero. Values 7 and -3 must both
        // map to position 0, and positions 600 and 1000 both back to 5.
        flat.dataMin = flat.dataMax = flat.viewMin = flat.viewMax = 5;
        p->onHistogramComputed(true, flat);
        QCOMPARE(p->viewMaximum(), p->viewMinimum());
        QCOMPARE(p->valueToSliderPosition(7), 0);
        QCOMPARE(p->valueToSliderPosition(-3), 0);
        QCOMPARE(p->sliderPositionToValue(600), 5.0);
        QCOMPARE(p->sliderPositionToValue(1000), 5.0);
    }
};

QTEST_MAIN(TestColumnToolsHistogramPage)
#include "tst_columntools_histogrampage.moc"
