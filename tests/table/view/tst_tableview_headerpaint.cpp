/*
 * Checks the header's additions at two levels: the HeaderGeometry functions with bare numbers and
 * strings, and a real header inside a ViewFixture or shown beside a plain QHeaderView. Gap markers
 * get both. Fixed rows pin neighbour pairs and pixel positions, while seeded random rounds go from
 * randomGapCase through HeaderGeometry::markedGapIndexes and are judged by earnsMarker, a slow but
 * obvious second definition. The tests build their own fixtures and widgets, but the application
 * style sheet is shared by the whole process, so the test that sets it also clears it. Pixel
 * expectations in the fixture tests rest on columns 30 pixels wide.
 */
#include "support/recordingcommandwindow.h"
#include "viewfixture.h"

#include "table/view/headergeometry.h"
#include "table/view/headerview.h"

#include <QImage>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QtTest>

#include <algorithm>
#include <set>
#include <utility>

using MarkerList = QList<QPair<int, int>>;

// The hidden lists and painted sections a round of the marker walk's comparison draws.
enum class HiddenShape {
    // Stale entries, disabled blocks and dropped document entries may all occur together here.
    Mixed,
    FirstHidden,
    LastHidden,
    EveryHidden,
    NoneHidden,
    // Only the user's list is shuffled; the document list stays ascending.
    UserListOutOfOrder,
    // Shuffles the painted sections behind the leading bound, so a gap's upper bound can be
    // smaller than its lower one.
    SectionsOutOfOrder
};
// Makes the enum known to Qt's meta-type system, through which QtTest stores the values of a data
// column.
Q_DECLARE_METATYPE(HiddenShape)

// What the header draws over the standard sections and where: gap markers, the column-tools
// button, style-sheet colours and sections repainted with the model's brush.
class TestTableViewHeaderPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gapMarkers_data();
    void gapMarkers();
    void markedGapIndexesMatchAPlainWalk_data();
    void markedGapIndexesMatchAPlainWalk();
    void gapMarkerIsPainted();
    void noMarkersWhileAJobRuns();
    void toolsButtonGeometry_data();
    void toolsButtonGeometry();
    void toolsButtonNeedsItsCommandAndWidth();
    void styleSheetColor_data();
    void styleSheetColor();
    void toolsButtonColorFallsBackToThePalette();
    void sectionsWithABrush();
};

namespace {

// Drops the rectangles, so that a comparison covers just the neighbours and their order;
// gapMarkers() checks the first rectangle separately.
MarkerList markerPairs(const std::vector<HeaderGapMarker> &markers)
{
    MarkerList pairs;
    for (const HeaderGapMarker &marker : markers)
        pairs << qMakePair(marker.before, marker.after);
    return pairs;
}

// One round's input to HeaderGeometry::markedGapIndexes.
struct GapCase
{
    // The front entry is the shown section before the painted run, or -1 if there is none; the
    // painted sections follow. Each adjacent pair encloses one gap, both ends excluded.
    std::vector<int> bounds;
    std::vector<int> user;
    std::vector<int> document;
    // Both ends of an interval belong to it.
    HiddenDisabledBlocks::Intervals disabled;
};

// Builds the two hidden lists first, then derives the shown sections from the document list alone
// and cuts a painted run out of them. All draws come from the caller's generator, so adding,
// removing or reordering a draw changes this round and every later one of the same seed.
GapCase randomGapCase(QRandomGenerator &random, HiddenShape shape)
{
    const int count = random.bounded(1, 41);
    // Sections past the data, as the grid shows below and beside it, are never hidden.
    const int past = shape == HiddenShape::EveryHidden ? random.bounded(1, 4) : random.bounded(4);
    // True for the four shapes that promise something about the first, the last or all sections.
    // They get no stale entries, disabled blocks or dropped document entries, since a disabled
    // block over section 0, for example, would take away the marker that FirstHidden is there to
    // produce.
    const bool edge = shape != HiddenShape::Mixed && shape != HiddenShape::UserListOutOfOrder
        && shape != HiddenShape::SectionsOutOfOrder;
    // Sparse, even and dense hiding, so that rounds range from many short gaps to few long ones.
    const double density = std::vector<double> { 0.1, 0.5, 0.9 }[random.bounded(3)];
    // A set keeps the indexes ascending and free of duplicates, whatever order the steps below
    // insert them in.
    std::set<int> user;
    for (int index = 0; index < count; ++index) {
        if (shape == HiddenShape::EveryHidden || random.generateDouble() < density)
            user.insert(index);
    }
    if (shape == HiddenShape::NoneHidden)
        user.clear();
    if (shape == HiddenShape::FirstHidden)
        user.insert(0);
    if (shape == HiddenShape::LastHidden)
        user.insert(count - 1);
    // A user's list may name a line past the table, which the document never hides.
    if (!edge && random.bounded(4) == 0)
        user.insert(count + random.bounded(3));

    GapCase c;
    IntPairVec blocks;
    if (!edge) {
        // Up to three blocks of one to four indexes. They may overlap each other and run past the
        // data: with count 5, first 4 and an extra 3, the block is 4-7.
        for (int n = random.bounded(4); n > 0; --n) {
            const int first = random.bounded(count);
            blocks.emplace_back(first, first + random.bounded(4));
        }
    }
    c.disabled = HiddenDisabledBlocks::mergedDataBlocks(blocks, 0);
    // Starts as the user's list without indexes past the data or inside a disabled block. With
    // count 10, user 4, 5, 12 and the interval 5-6, only 4 is left.
    std::set<int> document;
    for (int index : user) {
        if (index < count && !HiddenDisabledBlocks::contains(c.disabled, index))
            document.insert(index);
    }
    // Filtered-out lines; and now and then a document list that no longer follows the user's.
    for (int index = 0; index < count; ++index) {
        if (shape != HiddenShape::EveryHidden && random.bounded(5) == 0)
            document.insert(index);
    }
    // The dropped index then counts as shown below, so the user's list can name a section that the
    // header paints.
    if (!edge && !document.empty() && random.bounded(4) == 0)
        document.erase(std::next(document.begin(), random.bounded(int(document.size()))));
    if (shape == HiddenShape::LastHidden)
        document.insert(count - 1);
    if (shape == HiddenShape::FirstHidden)
        document.insert(0);
    // Copied only now that both sets are complete; a later change to a set has to be copied again,
    // as the last step does.
    c.user.assign(user.begin(), user.end());
    c.document.assign(document.begin(), document.end());
    if (shape == HiddenShape::UserListOutOfOrder)
        std::shuffle(c.user.begin(), c.user.end(), random);

    // Hidden means hidden by the document here; the user's list has no say in which sections are
    // shown.
    std::vector<int> shown;
    for (int index = 0; index < count + past; ++index) {
        if (!document.count(index))
            shown.push_back(index);
    }
    // With nothing shown, this lone bound is the whole list. It encloses no gap, so no marker is
    // expected.
    c.bounds.push_back(-1);
    if (shown.empty())
        return c;
    // A painted run of shown sections; the edges paint from the first or up to the last one.
    int from = random.bounded(int(shown.size()));
    // Drawn from the start index upwards and then raised by one, so the run holds at least one
    // section and never ends past the list.
    int to = random.bounded(from, int(shown.size())) + 1;
    // Leaves the front bound at -1, so the first gap begins at section 0. With every one of 5 data
    // sections hidden, the bounds begin -1, 5 and the expected mark is 0.
    if (shape == HiddenShape::FirstHidden || shape == HiddenShape::EveryHidden)
        from = 0;
    // If sections past the data exist, one of them closes the gap holding the last data section.
    // If not, the bounds end before that gap and it earns no marker.
    if (shape == HiddenShape::LastHidden)
        to = int(shown.size());
    // Keeps the gap before the first painted section in play. With 0, 3, 7, 8 shown and a run from
    // position 1 up to but not including 3, the bounds are 0, 3, 7, and the hidden 1 and 2 still
    // count.
    if (from > 0)
        c.bounds.front() = shown[std::size_t(from) - 1];
    c.bounds.insert(c.bounds.end(), shown.begin() + from, shown.begin() + to);
    // The front bound stays in place, as it describes what precedes the run and is not painted
    // itself.
    if (shape == HiddenShape::SectionsOutOfOrder)
        std::shuffle(c.bounds.begin() + 1, c.bounds.end(), random);
    // Both lists naming a line the header still shows, as before the view catches up.
    const int shownBound = c.bounds[std::size_t(random.bounded(int(c.bounds.size())))];
    // A bound of -1 stands for no section and must not enter the lists. The chosen section stays
    // in the bounds, so with ascending bounds it lies on the edge of a gap and must not earn that
    // gap a marker.
    if (!edge && shownBound >= 0 && random.bounded(3) == 0) {
        user.insert(shownBound);
        document.insert(shownBound);
        c.user.assign(user.begin(), user.end());
        c.document.assign(document.begin(), document.end());
        // The assignment above took the sorted set again, which undid the earlier shuffle.
        if (shape == HiddenShape::UserListOutOfOrder)
            std::shuffle(c.user.begin(), c.user.end(), random);
    }
    return c;
}

// The plain definition: an index earns a marker when both lists hold it and no disabled
// interval covers it.
bool earnsMarker(const GapCase &c, int index)
{
    return std::find(c.user.begin(), c.user.end(), index) != c.user.end()
        && std::find(c.document.begin(), c.document.end(), index) != c.document.end()
        && std::none_of(c.disabled.begin(), c.disabled.end(), [index](const auto &block) {
               return block.first <= index && index <= block.second;
           });
}

// Gives a failing round in full, for example "bounds -1,3,7 user 4,5 document 4,5,6 disabled 5-6",
// so that it can be rebuilt by hand.
QString describeGapCase(const GapCase &c)
{
    const auto list = [](const std::vector<int> &values) {
        QStringList texts;
        for (int value : values)
            texts << QString::number(value);
        return texts.join(QLatin1Char(','));
    };
    QStringList blocks;
    for (const auto &[first, last] : c.disabled)
        blocks << QStringLiteral("%1-%2").arg(first).arg(last);
    return QStringLiteral("bounds %1 user %2 document %3 disabled %4")
        .arg(list(c.bounds), list(c.user), list(c.document), blocks.join(QLatin1Char(',')));
}

HeaderView *header(ViewFixture &f, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? f.view.horizontalHeaderView()
                                         : f.view.verticalHeaderView();
}

} // namespace

void TestTableViewHeaderPaint::gapMarkers_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<std::vector<int>>("userHidden");
    QTest::addColumn<std::vector<int>>("documentOnly");
    QTest::addColumn<bool>("disableUserHidden");
    // A section to hide through the header itself, bypassing the model; -1 hides none.
    QTest::addColumn<int>("headerHides");
    // Pairs of header sections, not data columns. Once the model hides data columns the sections
    // behind them move up, hence 3 and 4 around hidden data columns 4 to 6.
    QTest::addColumn<MarkerList>("expected");
    // The near edge of the first marker along the header, or -1 to skip the geometry checks. A
    // three-pixel marker starts one pixel before the boundary: 4 * 30 - 1 = 119 covers 119 to 121.
    // At the very start of the header it begins at 0 instead.
    QTest::addColumn<int>("firstMarkerAt");

    const Qt::Orientation h = Qt::Horizontal, v = Qt::Vertical;
    // Data columns 4 to 6 hidden: visible column 4 shows data column 7.
    QTest::newRow("hidden 4 to 6 between 3 and 7")
        << h << std::vector<int> { 4, 5, 6 } << std::vector<int> {} << false << -1
        << MarkerList { { 3, 4 } } << 4 * 30 - 1;
    // Data columns 2 and 5 leave 0, 1, 3, 4, 6 and so on, so the gaps fall before sections 2 and
    // 4, and the first marker starts at 59.
    QTest::newRow("a list out of order over two gaps")
        << h << std::vector<int> { 5, 2 } << std::vector<int> {} << false << -1
        << MarkerList { { 1, 2 }, { 3, 4 } } << 2 * 30 - 1;
    QTest::newRow("a gap of filtered-out sections around a hidden one")
        << h << std::vector<int> { 5 } << std::vector<int> { 4, 6 } << false << -1
        << MarkerList { { 3, 4 } } << 4 * 30 - 1;
    QTest::newRow("hidden by the document only, as a filter does")
        << h << std::vector<int> {} << std::vector<int> { 4, 5, 6 } << false << -1 << MarkerList {}
        << -1;
    QTest::newRow("inside a block whose hiding is disabled")
        << h << std::vector<int> { 4, 5, 6 } << std::vector<int> {} << true << -1 << MarkerList {}
        << -1;
    QTest::newRow("the first data rows hidden")
        << v << std::vector<int> { 0, 1 } << std::vector<int> {} << false << -1
        << MarkerList { { -1, 0 } } << 0;
    // The grid keeps one empty row below the data, after the gap.
    QTest::newRow("every data row hidden")
        << v << std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } << std::vector<int> {}
        << false << -1 << MarkerList { { -1, 0 } } << 0;
    // No section follows the gap to hold its marker.
    QTest::newRow("the last data row hidden") << v << std::vector<int> { 11 } << std::vector<int> {}
                                              << false << -1 << MarkerList {} << -1;
    QTest::newRow("neighbours without hidden sections")
        << h << std::vector<int> {} << std::vector<int> {} << false << -1 << MarkerList {} << -1;
    // The header's own hiding does not renumber sections, so the neighbours are 1 and 3 and not 1
    // and 2.
    QTest::newRow("a section the header hides itself")
        << h << std::vector<int> {} << std::vector<int> {} << false << 2 << MarkerList { { 1, 3 } }
        << 2 * 30 - 1;
}

void TestTableViewHeaderPaint::gapMarkers()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(std::vector<int>, userHidden);
    QFETCH(std::vector<int>, documentOnly);
    QFETCH(bool, disableUserHidden);
    QFETCH(int, headerHides);
    QFETCH(MarkerList, expected);
    QFETCH(int, firstMarkerAt);

    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    const bool columns = orientation == Qt::Horizontal;
    if (!userHidden.empty()) {
        if (columns)
            f.model->setHiddenCols(userHidden, true);
        else
            f.model->setHiddenRows(userHidden, true);
    }
    if (!documentOnly.empty())
        f.model->hideCols(documentOnly);
    if (disableUserHidden) {
        // The blocks hold user numbers; the document keeps hiding what it hid.
        const int offset = f.model->colNumberOffset;
        // One block from the first to the last listed column, so a row that sets this flag needs a
        // non-empty, ascending list.
        f.model->setHiddenDisabledCols(
            { { userHidden.front() + offset, userHidden.back() + offset } }, false);
    }
    HeaderView *h = header(f, orientation);
    if (headerHides >= 0)
        h->hideSection(headerHides);

    const std::vector<HeaderGapMarker> markers = h->gapMarkers(h->viewport()->rect());
    QCOMPARE(markerPairs(markers), expected);
    if (firstMarkerAt >= 0) {
        const QRect rect = markers.front().rect;
        QCOMPARE(columns ? rect.left() : rect.top(), firstMarkerAt);
        QCOMPARE(columns ? rect.width() : rect.height(), 3);
        QCOMPARE(columns ? rect.height() : rect.width(),
                 columns ? h->viewport()->height() : h->viewport()->width());
        // -1 is a valid answer for "no section before", so the start value has to be a different
        // one.
        int before = -2, after = -2;
        QVERIFY(h->gapMarkerAt(rect.center(), before, after));
        QCOMPARE(qMakePair(before, after), expected.front());
    }
}

void TestTableViewHeaderPaint::markedGapIndexesMatchAPlainWalk_data()
{
    QTest::addColumn<HiddenShape>("shape");
    QTest::addColumn<quint32>("seed");

    // Fixed seeds make each row draw the same rounds on every run.
    QTest::newRow("mixed lists, disabled blocks and stale entries") << HiddenShape::Mixed << 11u;
    QTest::newRow("the first section hidden") << HiddenShape::FirstHidden << 12u;
    QTest::newRow("the last data section hidden") << HiddenShape::LastHidden << 13u;
    QTest::newRow("every data section hidden") << HiddenShape::EveryHidden << 14u;
    QTest::newRow("nothing user-hidden") << HiddenShape::NoneHidden << 15u;
    QTest::newRow("a user list out of order") << HiddenShape::UserListOutOfOrder << 16u;
    QTest::newRow("sections moved out of data order") << HiddenShape::SectionsOutOfOrder << 17u;
}

void TestTableViewHeaderPaint::markedGapIndexesMatchAPlainWalk()
{
    QFETCH(HiddenShape, shape);
    QFETCH(quint32, seed);

    // One generator serves all rounds, so repeating round 200 means drawing the rounds before it
    // too.
    QRandomGenerator random(seed);
    for (int round = 0; round < 400; ++round) {
        const GapCase c = randomGapCase(random, shape);
        const std::vector<int> marked
            = HeaderGeometry::markedGapIndexes(c.bounds, c.user, c.document, c.disabled);
        const QString where
            = QStringLiteral("seed %1 round %2: %3").arg(seed).arg(round).arg(describeGapCase(c));
        // Finds the first neighbours that are not strictly ascending, so both 5, 4 and a repeated
        // 4, 4 fail.
        QVERIFY2(std::adjacent_find(marked.begin(), marked.end(), std::greater_equal<int>())
                     == marked.end(),
                 qPrintable(where));
        for (int index : marked)
            QVERIFY2(earnsMarker(c, index), qPrintable(where));
        // Judged from the data and not from the shape, so a shuffle that happens to end in order
        // still gets the exact comparison at the end. Otherwise only the presence of a marked
        // index in each gap is required, not which one.
        const bool ascending = std::is_sorted(c.user.begin(), c.user.end())
            && std::adjacent_find(c.bounds.begin(), c.bounds.end(), std::greater_equal<int>())
                == c.bounds.end();
        std::vector<int> smallestPerGap;
        for (std::size_t gap = 1; gap < c.bounds.size(); ++gap) {
            const int after = c.bounds[gap - 1];
            const int before = c.bounds[gap];
            int smallest = -1;
            // Stops at the first index that earns a marker. Bounds out of order, such as 7 then 3,
            // give no pass at all, and the search for a marked index between them finds none
            // either, so both sides agree on an empty gap.
            for (int index = after + 1; index < before && smallest < 0; ++index) {
                if (earnsMarker(c, index))
                    smallest = index;
            }
            const bool holds = std::any_of(marked.begin(), marked.end(), [&](int index) {
                return after < index && index < before;
            });
            QVERIFY2(holds == (smallest >= 0),
                     qPrintable(where + QStringLiteral(" gap %1").arg(gap)));
            if (smallest >= 0)
                smallestPerGap.push_back(smallest);
        }
        // In order, the gaps name their first marked index, as a walk along the list finds it.
        if (ascending)
            QVERIFY2(marked == smallestPerGap, qPrintable(where));
    }
}

void TestTableViewHeaderPaint::gapMarkerIsPainted()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    const QColor marker(250, 0, 250);
    f.view.setHighlightedSectionColor(marker);
    f.model->setHiddenCols({ 4, 5, 6 }, true);
    HeaderView *h = f.view.horizontalHeaderView();
    const QImage image = h->viewport()->grab().toImage();
    const int y = h->viewport()->height() / 2;
    // Pixel 120 is the middle of the marker at 119 to 121. The boundary at 90 has no hidden
    // columns behind it and must keep its usual look.
    QCOMPARE(image.pixelColor(4 * 30, y), marker);
    QVERIFY(image.pixelColor(3 * 30, y) != marker);
}

void TestTableViewHeaderPaint::noMarkersWhileAJobRuns()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    f.model->setHiddenCols({ 4, 5, 6 }, true);
    HeaderView *h = f.view.horizontalHeaderView();
    {
        // Holds the gate only for the inner block. The same call afterwards finds the marker
        // again, so it was withheld and not lost.
        JobGate::Scope shut(f.model->tableData.jobGate());
        QVERIFY(h->gapMarkers(h->viewport()->rect()).empty());
    }
    QCOMPARE(h->gapMarkers(h->viewport()->rect()).size(), std::size_t(1));
}

void TestTableViewHeaderPaint::toolsButtonGeometry_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QRect>("button");
    // The area that reacts to the mouse: one pixel wider than the button on the left and two on
    // the right, and one pixel short of the header's top and bottom.
    QTest::addColumn<QRect>("hot");

    QTest::newRow("19 pixels: no button") << 19 << QRect() << QRect();
    // Left edge 17 pixels before the end: 3 pixels remain after the 14-pixel square.
    QTest::newRow("20 pixels") << 20 << QRect(103, 3, 14, 14) << QRect(102, 1, 17, 18);
    QTest::newRow("wide section") << 80 << QRect(163, 3, 14, 14) << QRect(162, 1, 17, 18);
}

void TestTableViewHeaderPaint::toolsButtonGeometry()
{
    QFETCH(int, size);
    QFETCH(QRect, button);
    QFETCH(QRect, hot);

    // The section starts at 100 in a header 20 pixels high. For size 20 the left edge is 120 - 17
    // = 103, and the top is (20 - 14) / 2 = 3.
    const QRect rect = HeaderGeometry::toolsButtonRect(100, size, 20);
    QCOMPARE(rect, button);
    QCOMPARE(HeaderGeometry::toolsButtonHotRect(rect, 100 + size, 20), hot);
    if (!rect.isEmpty())
        QCOMPARE(100 + size - 1 - rect.right(), 3);
}

void TestTableViewHeaderPaint::toolsButtonNeedsItsCommandAndWidth()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    HeaderView *h = f.view.horizontalHeaderView();
    // Without commands there is no button, however wide the column is.
    QVERIFY(h->toolsButtonRect(1).isEmpty());
    RecordingCommandWindow window;
    f.view.setCommands(commandTableWithActions(window));
    QVERIFY(!h->toolsButtonRect(1).isEmpty());
    QVERIFY(f.view.verticalHeaderView()->toolsButtonRect(1).isEmpty());
    f.view.setColumnWidth(1, 19);
    QVERIFY(h->toolsButtonRect(1).isEmpty());
    // Asking for hover on a section too narrow for a button must leave no hover section behind.
    h->setToolsButtonHover(1, true);
    QCOMPARE(h->toolsHoverSection(), -1);
    QVERIFY(!h->isToolsButtonHot());
    f.view.setColumnWidth(1, 20);
    const QRect button = h->toolsButtonRect(1);
    // Column 0 takes 30 pixels, so column 1 ends at pixel 49 and the button three pixels before
    // it, at 46.
    QCOMPARE(button.right(), 30 + 20 - 1 - 3);
    h->setToolsButtonHover(1, true);
    QCOMPARE(h->toolsHoverSection(), 1);
    QVERIFY(h->isToolsButtonHot());
}

void TestTableViewHeaderPaint::styleSheetColor_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QColor>("expected");

    const QString hover = QStringLiteral("QPushButton:hover");
    QTest::newRow("a plain rule") << "QPushButton:hover { background-color: #112233; }" << hover
                                  << QColor(0x112233);
    // The search also matches inside a longer property name, so the selection colour, which comes
    // first, is the result.
    QTest::newRow("the property pattern is not anchored")
        << "QPushButton:hover { selection-background-color: #aa0000; background-color: #00bb00; }"
        << hover << QColor(0xaa0000);
    QTest::newRow("a colour followed by !important")
        << "QPushButton:hover { background-color: #123456 !important; }" << hover
        << QColor(0x123456);
    // Neither cut to six digits nor read as another format: the result is an invalid colour.
    QTest::newRow("seven hex digits")
        << "QPushButton:hover { background-color: #1234567; }" << hover << QColor();
    QTest::newRow("a longer selector does not match")
        << "QPushButton:hover:pressed { background-color: #010203; }" << hover << QColor();
    QTest::newRow("a selector list matches")
        << "QToolButton, QPushButton:hover { background-color: #040506; }" << hover
        << QColor(0x040506);
    QTest::newRow("a named colour")
        << "x {} QPushButton:hover{background-color:red}" << hover << QColor(Qt::red);
    // The search ends at the first rule for the selector even though it lacks the property; the
    // second rule is not consulted.
    QTest::newRow("the first rule counts")
        << "QPushButton:hover { color: #111111; } QPushButton:hover { background-color: #222222; }"
        << hover << QColor();
    QTest::newRow("no such rule") << "QCheckBox { background-color: #222222; }" << hover
                                  << QColor();
    QTest::newRow("empty sheet") << QString() << hover << QColor();
}

void TestTableViewHeaderPaint::styleSheetColor()
{
    QFETCH(QString, sheet);
    QFETCH(QString, selector);
    QFETCH(QColor, expected);

    QCOMPARE(HeaderGeometry::styleSheetColor(sheet, selector, QStringLiteral("background-color")),
             expected);
}

void TestTableViewHeaderPaint::toolsButtonColorFallsBackToThePalette()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    QWidget widget;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Highlight, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    widget.setPalette(palette);

    // Starts without a sheet, so both states must come from the palette: Highlight when hot,
    // Button otherwise.
    app->setStyleSheet(QString());
    QCOMPARE(HeaderGeometry::toolsButtonColor(&widget, true), QColor(1, 2, 3));
    QCOMPARE(HeaderGeometry::toolsButtonColor(&widget, false), QColor(4, 5, 6));

    // The hot state reads the :hover rule and accepts the "background" shorthand. The :flat rule's
    // seven-digit colour is invalid, so the other state still falls back to the palette.
    app->setStyleSheet(QStringLiteral("QPushButton:hover { background: #0a0b0c; }\n"
                                      "QPushButton:flat { background-color: #1234567; }"));
    QCOMPARE(HeaderGeometry::toolsButtonColor(&widget, true), QColor(0x0a0b0c));
    QCOMPARE(HeaderGeometry::toolsButtonColor(&widget, false), QColor(4, 5, 6));

    // Now only :flat has a rule, which shows that one state's colour is not borrowed for the
    // other.
    app->setStyleSheet(QStringLiteral("QPushButton:flat { background: #0d0e0f; }"));
    QCOMPARE(HeaderGeometry::toolsButtonColor(&widget, false), QColor(0x0d0e0f));
    QCOMPARE(HeaderGeometry::toolsButtonColor(&widget, true), QColor(1, 2, 3));
    // Later tests paint widgets in the same process and must not inherit this sheet.
    app->setStyleSheet(QString());
}

void TestTableViewHeaderPaint::sectionsWithABrush()
{
    // Declared before the headers, so it outlives both of them.
    QStandardItemModel model(3, 4);
    const QColor fill(10, 200, 30);
    model.setHeaderData(1, Qt::Horizontal, QBrush(fill), Qt::BackgroundRole);
    model.setHeaderData(2, Qt::Horizontal, QBrush(Qt::NoBrush), Qt::BackgroundRole);
    model.setHeaderData(3, Qt::Horizontal, fill, Qt::BackgroundRole);

    HeaderView ours(Qt::Horizontal);
    QHeaderView plain(Qt::Horizontal);
    // Both headers get the same model and sizes, so a pixel of one can be compared with the same
    // pixel of the other. Four sections of 40 pixels fill the width of 160.
    for (QHeaderView *h : { static_cast<QHeaderView *>(&ours), &plain }) {
        h->setModel(&model);
        h->setDefaultSectionSize(40);
        h->resize(160, 24);
        h->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&ours));
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    const QImage mine = ours.viewport()->grab().toImage();
    const QImage standard = plain.viewport()->grab().toImage();
    // Close to the bottom edge, below the label text, but still above the frame's last pixel.
    const int y = ours.viewport()->height() - 3;

    // Inside the inner rectangle, away from the label: the brush, given as a brush or a colour.
    QCOMPARE(mine.pixelColor(40 + 3, y), fill);
    // Section 3 starts at 120 and carries a plain QColor instead of a QBrush.
    QCOMPARE(mine.pixelColor(120 + 3, y), fill);
    // The inner rectangle leaves the section's right and bottom pixel to the frame.
    QCOMPARE(mine.pixelColor(40 + 39, y), standard.pixelColor(40 + 39, y));
    // No brush: the standard paint alone.
    for (int x = 80; x < 120; x += 3)
        QCOMPARE(mine.pixelColor(x, y), standard.pixelColor(x, y));
}

QTEST_MAIN(TestTableViewHeaderPaint)
#include "tst_tableview_headerpaint.moc"
