/*
 * Qt Test cases for the bar of table tabs and the strip inside it that draws and lays out the
 * tabs. Most cases build a Fixture, drive the bar through its calls or through mouse, key and drag
 * events sent straight to the widgets, and then compare signals, tab order and the tables behind
 * the tabs with what is expected. Cases about the strip alone use small subclasses that reach its
 * protected functions and set its answers beside those of QTabBar. Spies are attached after the
 * setup, so their counts cover just the step under test. The tables belong to the test and not to
 * the bar, so a case must keep them alive while it works with their tabs.
 */
#include "commands/commandtable.h"
#include "panes/tabs/tabbar.h"
#include "panes/tabs/tabletabmimedata.h"
#include "panes/tabs/zelbrixtabbar.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/closebutton.h"

#include <QAction>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using TableList = std::vector<TableView *>;
// Lets a QVariant hold the vector, so that the tables recorded from closeFilesSignal can be read
// back with value<TableList>().
Q_DECLARE_METATYPE(TableList)

namespace {

// The caller owns the view. The delegate is a child of the view and goes with it. An empty path
// gives an untitled table, which the menu cases rely on.
TableView *newView(const QString &path)
{
    auto *view = new TableView;
    view->setModel(new TableModel(true));
    view->setItemDelegate(new TableDelegate(view));
    view->tableModel()->setFilePath(path);
    return view;
}

// A shown bar with the tables "a.csv", "b.csv" and "c.csv" (or as many as asked), the first
// one current.
struct Fixture
{
    // Members are built in this order and destroyed in the reverse one: the bar is constructed
    // from the command table, so that comes first, and the tables in views are gone before the bar
    // is.
    CommandTable commands;
    TabBar bar { commands };
    std::vector<std::unique_ptr<TableView>> views;

    // Pass an empty list for a bar without tabs. An empty string within the list gives an untitled
    // table at that place.
    explicit Fixture(const QStringList &paths
                     = { QStringLiteral("/data/a.csv"), QStringLiteral("/data/b.csv"),
                         QStringLiteral("/data/c.csv") })
    {
        for (const QString &path : paths) {
            views.emplace_back(newView(path));
            bar.addTableView(views.back().get());
            // A new tab goes in after the current one, so each table is made current before the
            // next is added. If "a.csv" stayed current, adding b and then c would give a, c, b.
            bar.setCurrentTableView(views.back().get());
        }
        // view(0) throws on an empty vector, so a bar without tabs skips this.
        if (!views.empty())
            bar.setCurrentTableView(view(0));
        // A fixed size and a shown bar give the tabs real rectangles, which centreOf() and
        // emptyArea() need.
        bar.resize(600, 28);
        bar.show();
    }

    // Counts in the order the tables were created, not in tab order: after a tab has moved,
    // view(0) is still the first table made. An index out of range throws.
    TableView *view(int i) const { return views.at(size_t(i)).get(); }
    QStringList order() const
    {
        QStringList names;
        for (int i = 0; i < bar.count(); ++i)
            names << bar.tabText(i);
        return names;
    }
    // In the strip's coordinates, since that is what tabRect() answers in.
    QPoint centreOf(int tab) const { return bar.strip()->tabRect(tab).center(); }
    // A point 20 pixels beyond the last tab and level with its middle: with the last tab's right
    // edge at 180, x is 200. It needs at least one tab, as there is no last rectangle otherwise.
    QPoint emptyArea() const
    {
        const QRect last = bar.strip()->tabRect(bar.count() - 1);
        return QPoint(last.right() + 20, last.center().y());
    }
};

// Gives one text for each action, "-" for a separator and " (off)" added for a disabled entry.
// Positions match those in the action list, so a case can look up an entry by its text here and
// trigger the action at the same index.
QStringList describe(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + (action->isEnabled() ? "" : " (off)"));
    return texts;
}

// The button is the one that changed and held are those down after the event: a press passes the
// same button for both, a release passes NoButton as held, and a move passes NoButton with the
// button still held. sendEvent() delivers at once, so the handlers have run when this returns.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// A strip that counts how often a tab's size is asked for, which every layout of the strip
// does for every tab.
class CountingStrip : public ZelbrixTabBar
{
public:
    using ZelbrixTabBar::ZelbrixTabBar;
    // Mutable because tabSizeHint() is const. A case sets it to zero just before the step it wants
    // to measure.
    mutable int sizeQuestions = 0;

protected:
    QSize tabSizeHint(int index) const override
    {
        ++sizeQuestions;
        return ZelbrixTabBar::tabSizeHint(index);
    }
};

// A strip that can also measure a tab as if it had never been measured.
class MeasuringStrip : public ZelbrixTabBar
{
public:
    using ZelbrixTabBar::ZelbrixTabBar;
    // The strip's own answer, which may come from a size it kept earlier. The function is
    // protected in the base, hence this public way in.
    QSize keptSize(int index) const { return ZelbrixTabBar::tabSizeHint(index); }
    // Names QTabBar's function outright, which steps over the strip's override and so over
    // whatever size it has kept.
    QSize freshSize(int index) const { return QTabBar::tabSizeHint(index); }
};

// A strip that shows the look it gives a tab beside the one a plain strip gives.
class LookingStrip : public ZelbrixTabBar
{
public:
    using ZelbrixTabBar::ZelbrixTabBar;
    // Fills the option through the virtual call, so this is the look the strip really paints and
    // lays out with.
    QStyleOptionTab look(int index) const
    {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        return option;
    }
    // The qualified call goes past the strip's override, so the option holds what QTabBar gives
    // for the same tab in the same state. Both looks come from one widget, which leaves no other
    // difference between them.
    QStyleOptionTab plainLook(int index) const
    {
        QStyleOptionTab option;
        QTabBar::initStyleOption(&option, index);
        return option;
    }
};

// Qt Test runs the private slots as cases. A slot ending in _data is no case itself: it fills the
// rows for the slot named before the suffix, which then runs once for each row. The class has no
// fields and no init or cleanup slot, so a case builds all it needs and leaves nothing to the
// next.
class TestTabBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertsAfterTheCurrentTab_data();
    void insertsAfterTheCurrentTab();
    void aSecondAddChangesNothing();
    void keptTabSizesFollowTextAndFont();
    void keptTabSizesEqualFreshOnes_data();
    void keptTabSizesEqualFreshOnes();
    void tabsOutOfSightLookAsInAPlainStrip_data();
    void tabsOutOfSightLookAsInAPlainStrip();
    void tabMadeCurrentInPlace_data();
    void tabMadeCurrentInPlace();
    void aReleasedStripEqualsOneNeverHeld_data();
    void aReleasedStripEqualsOneNeverHeld();
    void theNotedCurrentFollowsItsTabWhileHeld_data();
    void theNotedCurrentFollowsItsTabWhileHeld();
    void tabMenuFollowsTheTable_data();
    void tabMenuFollowsTheTable();
    void closeFileOnAnUntitledTabClosesThatTable();
    void pathCommandsCarryTheClickedFile();
    void emptyAreaMenuKeepsTheContext();
    void closeGroupsOfTabs_data();
    void closeGroupsOfTabs();
    void middleClickClosesOnlyTheSameTab_data();
    void middleClickClosesOnlyTheSameTab();
    void aDragStartsOnlyOutsideTheStrip();
    void aDragEnds_data();
    void aDragEnds();
    void dropTargetLookFollowsThePayload_data();
    void dropTargetLookFollowsThePayload();
    void aPayloadWhoseTableWentEmitsNothing();
    void closeButtonFollowsTheUndoState();
    void closeButtonClosesItsTabOnce();
    void switchingWrapsAround_data();
    void switchingWrapsAround();
    void tabListMenu();
    void tabMovesKeepTheTablesInStep();
    void currentTabPointMapping();
};

void TestTabBar::insertsAfterTheCurrentTab_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected");
    const QStringList three = { QStringLiteral("/data/a.csv"), QStringLiteral("/data/b.csv"),
                                QStringLiteral("/data/c.csv") };
    QTest::newRow("middle tab current")
        << 1 << three << QStringList { "a.csv", "b.csv", "d.csv", "c.csv" };
    QTest::newRow("last tab current")
        << 2 << three << QStringList { "a.csv", "b.csv", "c.csv", "d.csv" };
    // A current of -1 means that no table is made current, as there is none to choose.
    QTest::newRow("empty strip") << -1 << QStringList() << QStringList { "d.csv" };
}

// Adding a table places its tab but does not switch to it: tabsChangedSignal comes once and
// tabBarIndexChangedSignal not at all, even when the new tab is the first in an empty strip.
void TestTabBar::insertsAfterTheCurrentTab()
{
    QFETCH(int, current);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    Fixture f(paths);
    if (current >= 0)
        f.bar.setCurrentTableView(f.view(current));
    QSignalSpy index(&f.bar, &TabBar::tabBarIndexChangedSignal);
    QSignalSpy changed(&f.bar, &TabBar::tabsChangedSignal);
    std::unique_ptr<TableView> d(newView(QStringLiteral("/data/d.csv")));

    f.bar.addTableView(d.get());

    QCOMPARE(f.order(), expected);
    // The place of "d.csv" in the expected order is its tab index, 2 in the first row. This shows
    // that the table, and not just the text, went in there.
    QCOMPARE(f.bar.tableViewAt(int(expected.indexOf("d.csv"))), d.get());
    QCOMPARE(index.count(), 0);
    QCOMPARE(changed.count(), 1);
    // The table goes out of scope before the fixture does, so its tab is taken out while the table
    // is still alive.
    f.bar.removeTableView(d.get());
}

// A table has at most one tab. Adding one that is already there neither makes a second tab nor
// announces a change.
void TestTabBar::aSecondAddChangesNothing()
{
    Fixture f;
    QSignalSpy changed(&f.bar, &TabBar::tabsChangedSignal);
    f.bar.addTableView(f.view(1));
    QCOMPARE(f.bar.count(), 3);
    QCOMPARE(changed.count(), 0);
}

// The strip keeps each tab's measured size; a longer text and a larger font are measured anew.
void TestTabBar::keptTabSizesFollowTextAndFont()
{
    Fixture f;
    // Wide enough for the tabs to stand at their full size. In a narrow strip they could be shrunk
    // to fit, and a longer text would then not show in the width.
    f.bar.resize(3000, 28);
    ZelbrixTabBar *strip = f.bar.strip();
    const int before = strip->tabRect(1).width();
    f.view(1)->tableModel()->setFilePath(QStringLiteral("/data/b with a longer name.csv"));
    // The path goes into the model first, because updateTabText() is handed the table and not the
    // new text.
    f.bar.updateTabText(f.view(1));
    const int longer = strip->tabRect(1).width();
    QVERIFY(longer > before);
    // The tabs take their font from the strip's style sheet.
    const QString sheet = strip->styleSheet();
    // The rule is appended so that the strip's own rules stay in force and the font size is the
    // only difference.
    strip->setStyleSheet(sheet + QStringLiteral(" QTabBar::tab { font-size: 30pt; }"));
    QVERIFY(strip->tabRect(1).width() > longer);
}

// Each row is a change after which a size kept from before could be out of date. The change is a
// function, so one case body serves them all.
void TestTabBar::keptTabSizesEqualFreshOnes_data()
{
    QTest::addColumn<std::function<void(MeasuringStrip &)>>("change");
    QTest::newRow("text renamed") << std::function<void(MeasuringStrip &)>(
        [](MeasuringStrip &s) { s.setTabText(1, QStringLiteral("a much longer name.csv")); });
    QTest::newRow("font enlarged") << std::function<void(MeasuringStrip &)>([](MeasuringStrip &s) {
        QFont font = s.font();
        font.setPointSizeF(font.pointSizeF() * 2);
        s.setFont(font);
    });
    QTest::newRow("style sheet font")
        << std::function<void(MeasuringStrip &)>([](MeasuringStrip &s) {
               s.setStyleSheet(QStringLiteral("QTabBar::tab { font-size: 30pt; }"));
           });
    QTest::newRow("icon size") << std::function<void(MeasuringStrip &)>(
        [](MeasuringStrip &s) { s.setIconSize(s.iconSize() * 3); });
    QTest::newRow("close buttons removed") << std::function<void(MeasuringStrip &)>(
        [](MeasuringStrip &s) { s.setTabsClosable(false); });
    // Removing tab 0 shifts the others down: "b.csv" goes from index 1 to 0, where a size kept by
    // index alone would still be that of "a.csv".
    QTest::newRow("tab removed") << std::function<void(MeasuringStrip &)>(
        [](MeasuringStrip &s) { s.removeTab(0); });
    QTest::newRow("current moved")
        << std::function<void(MeasuringStrip &)>([](MeasuringStrip &s) { s.setCurrentIndex(2); });
    QTest::newRow("elide mode") << std::function<void(MeasuringStrip &)>(
        [](MeasuringStrip &s) { s.setElideMode(Qt::ElideNone); });
}

// Whatever changes, each kept size is what measuring the tab now gives.
void TestTabBar::keptTabSizesEqualFreshOnes()
{
    QFETCH(std::function<void(MeasuringStrip &)>, change);
    MeasuringStrip strip;
    strip.setTabsClosable(true);
    strip.setElideMode(Qt::ElideMiddle);
    for (const char *name : { "a.csv", "b.csv", "a third table.csv" })
        strip.addTab(QString::fromLatin1(name));
    // Room for the tabs at full size, so that no shrinking plays a part.
    strip.resize(3000, 40);
    strip.show();
    // Has each size measured, and so kept, before the change. Without this the loop below would be
    // the first to ask, and a stale size could never turn up.
    for (int i = 0; i < strip.count(); ++i)
        strip.keptSize(i);
    change(strip);
    for (int i = 0; i < strip.count(); ++i)
        QCOMPARE(strip.keptSize(i), strip.freshSize(i));
}

// The strip under test has thirty tabs, 0 to 29, in a window far too narrow for them. The rows
// alter tabs near the start, in the middle and at the end, so that the changes reach tabs in sight
// and out of it.
void TestTabBar::tabsOutOfSightLookAsInAPlainStrip_data()
{
    QTest::addColumn<std::function<void(LookingStrip &)>>("change");
    using Change = std::function<void(LookingStrip &)>;
    QTest::newRow("first tab current") << Change([](LookingStrip &) {});
    QTest::newRow("last tab current") << Change([](LookingStrip &s) { s.setCurrentIndex(29); });
    QTest::newRow("middle tab current") << Change([](LookingStrip &s) { s.setCurrentIndex(15); });
    QTest::newRow("disabled tab") << Change([](LookingStrip &s) { s.setTabEnabled(20, false); });
    QTest::newRow("coloured text") << Change([](LookingStrip &s) {
        // Tab 22 lies out of sight while tab 0 is current, and tab 0 is in sight, so the colour is
        // compared on both sides of the divide.
        s.setTabTextColor(22, Qt::red);
        s.setTabTextColor(0, Qt::blue);
    });
    QTest::newRow("icon") << Change([](LookingStrip &s) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::green);
        s.setTabIcon(24, QIcon(pixmap));
    });
    QTest::newRow("tabs below") << Change(
        [](LookingStrip &s) { s.setShape(QTabBar::RoundedSouth); });
    QTest::newRow("document mode") << Change([](LookingStrip &s) { s.setDocumentMode(true); });
    // Adds a second button beside the close button, on the other side and of another size, so that
    // both button sizes in the look and both button places are compared.
    QTest::newRow("buttons on the left") << Change([](LookingStrip &s) {
        for (int i = 0; i < s.count(); ++i) {
            auto *button = new QWidget(&s);
            button->resize(9, 9);
            s.setTabButton(i, QTabBar::LeftSide, button);
        }
    });
    // With tabs 0 and 29 hidden, the visible row no longer begins and ends at the first and last
    // index. The position fields of the look depend on such ends.
    QTest::newRow("hidden first and last tabs") << Change([](LookingStrip &s) {
        s.setTabVisible(0, false);
        s.setTabVisible(29, false);
    });
    // Puts the current tab itself out of sight, which setCurrentIndex() alone cannot do, since it
    // scrolls to the tab it selects.
    QTest::newRow("scrolled away from the current tab") << Change([](LookingStrip &s) {
        s.setCurrentIndex(1);
        for (QToolButton *arrow : s.findChildren<QToolButton *>()) {
            // The strip scrolls with tool buttons among its children. The one pointing right is
            // clicked until it is disabled at the end of the row, with the tab count as an upper
            // limit.
            if (arrow->arrowType() != Qt::RightArrow)
                continue;
            for (int i = 0; i < s.count() && arrow->isEnabled(); ++i)
                arrow->click();
        }
        // Tab 2 must end more than a whole strip width to the left, so tab 1, the current one, is
        // well out of sight. A failure here leaves only this function, but Qt Test still records
        // it against the case.
        QVERIFY(s.tabRect(2).right() < -s.width());
    });
    QTest::newRow("focused, last current") << Change([](LookingStrip &s) {
        s.setFocusPolicy(Qt::StrongFocus);
        s.setFocus();
        s.setCurrentIndex(29);
    });
}

// A tab out of sight gets its look without its text fitted to its room; all else in the look,
// and so where the tab's buttons go, is what a plain strip gives, and a tab in sight gets the
// plain strip's look whole.
void TestTabBar::tabsOutOfSightLookAsInAPlainStrip()
{
    QFETCH(std::function<void(LookingStrip &)>, change);
    // The strip sits in a plain window without a layout, so it keeps the size given below and
    // nothing stretches it to show more tabs.
    QWidget window;
    auto *strip = new LookingStrip(&window);
    strip->setElideMode(Qt::ElideRight);
    strip->setTabsClosable(true);
    strip->setUsesScrollButtons(true);
    for (int i = 0; i < 30; ++i)
        strip->addTab(QStringLiteral("table number %1.csv").arg(i + 1));
    // Four times the width of the first tab is far too little for thirty tabs. The three strip
    // heights leave room for a change that makes the strip taller.
    window.resize(strip->tabRect(0).width() * 4, strip->sizeHint().height() * 3);
    strip->resize(window.width(), strip->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    change(*strip);
    // A change of shape, icon or buttons can alter the height the strip asks for, so it is fitted
    // anew, and the events still waiting are handled before looks and button places are read.
    strip->resize(strip->width(), strip->sizeHint().height());
    QCoreApplication::processEvents();
    int outOfSight = 0;
    for (int i = 0; i < strip->count(); ++i) {
        // A hidden tab is not laid out, so there is no place or look to compare.
        if (!strip->isTabVisible(i))
            continue;
        const QStyleOptionTab mine = strip->look(i);
        const QStyleOptionTab plain = strip->plainLook(i);
        // A tab that is only partly within the strip counts as in sight and must have its text
        // fitted just as QTabBar does it.
        const bool inSight = strip->tabRect(i).intersects(strip->rect());
        outOfSight += inSight ? 0 : 1;
        if (inSight)
            QCOMPARE(mine.text, plain.text);
        else
            QVERIFY(mine.text == plain.text || mine.text == strip->tabText(i));
        QCOMPARE(mine.rect, plain.rect);
        QCOMPARE(int(mine.state), int(plain.state));
        QCOMPARE(mine.direction, plain.direction);
        QVERIFY(mine.palette == plain.palette);
        QVERIFY(mine.fontMetrics == plain.fontMetrics);
        QCOMPARE(mine.styleObject, plain.styleObject);
        QCOMPARE(mine.shape, plain.shape);
        // QIcon has no comparison of its own. Copies of one icon share a cache key, so equal keys
        // mean the same icon.
        QCOMPARE(mine.icon.cacheKey(), plain.icon.cacheKey());
        QCOMPARE(mine.iconSize, plain.iconSize);
        QCOMPARE(mine.leftButtonSize, plain.leftButtonSize);
        QCOMPARE(mine.rightButtonSize, plain.rightButtonSize);
        QCOMPARE(mine.documentMode, plain.documentMode);
        QCOMPARE(mine.row, plain.row);
        QCOMPARE(mine.position, plain.position);
        QCOMPARE(mine.selectedPosition, plain.selectedPosition);
        QCOMPARE(int(mine.features), int(plain.features));
        QCOMPARE(int(mine.cornerWidgets), int(plain.cornerWidgets));
        QCOMPARE(mine.tabIndex, plain.tabIndex);
        for (const auto side : { QTabBar::LeftSide, QTabBar::RightSide }) {
            const QWidget *button = strip->tabButton(i, side);
            // A side may have no button, as the left one in most rows.
            if (!button)
                continue;
            const QStyle::SubElement element = side == QTabBar::LeftSide
                ? QStyle::SE_TabBarTabLeftButton
                : QStyle::SE_TabBarTabRightButton;
            // The expected place is worked out by the style from the plain look, while the button
            // was placed by the strip itself. If the strip's lighter look threw off the layout,
            // the two would part here.
            QCOMPARE(button->pos(),
                     strip->style()->subElementRect(element, &plain, strip).topLeft());
        }
    }
    // Guards the case itself: if all tabs fitted the window, the comparisons above would say
    // nothing about tabs out of sight.
    QVERIFY(outOfSight > 0);
}

void TestTabBar::tabMadeCurrentInPlace_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("target");
    // Shared out evenly, 400 pixels would leave 5 for each of 80 tabs, so the tabs are shrunk and
    // the strip must scroll a long way to reach tab 70.
    QTest::newRow("tabs shrunk to fit, a far one") << 80 << 400 << 70;
    QTest::newRow("tabs at their own size") << 3 << 1200 << 2;
}

// The tab becomes current where it stands: no tab is measured or sized again, and the strip
// scrolls to show it.
void TestTabBar::tabMadeCurrentInPlace()
{
    QFETCH(int, tabs);
    QFETCH(int, width);
    QFETCH(int, target);
    CountingStrip strip;
    strip.setElideMode(Qt::ElideRight);
    strip.setUsesScrollButtons(true);
    // Tabs must not stretch to fill the strip, so that in the wide row they stand at the size
    // their text needs.
    strip.setExpanding(false);
    for (int i = 0; i < tabs; ++i)
        strip.addTab(QStringLiteral("a table of a rather long name %1.csv").arg(i));
    strip.resize(width, 30);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QList<QSize> sizes;
    // Only the sizes are noted, not the places, because scrolling to the target moves the
    // rectangles.
    for (int i = 0; i < tabs; ++i)
        sizes << strip.tabRect(i).size();
    QSignalSpy changed(&strip, &QTabBar::currentChanged);
    // Layouts during the setup have asked many times already, so the count starts again just
    // before the call under test.
    strip.sizeQuestions = 0;
    strip.setCurrentIndexInPlace(target);
    QCOMPARE(strip.currentIndex(), target);
    QCOMPARE(changed.count(), 1);
    // A full layout would ask at least once for each tab, 80 times in the first row and 3 in the
    // second. One question is allowed, so a look at a single tab does not fail the case.
    QVERIFY(strip.sizeQuestions <= 1);
    for (int i = 0; i < tabs; ++i)
        QCOMPARE(strip.tabRect(i).size(), sizes.at(i));
    QVERIFY(strip.rect().intersects(strip.tabRect(target)));
}

// The holds column says how many times the strip is held, and then released, around the adding of
// the tabs. With shownAtRelease false the bar is hidden before the release and shown again after
// it.
void TestTabBar::aReleasedStripEqualsOneNeverHeld_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("shownAtRelease");
    QTest::addColumn<int>("holds");
    QTest::newRow("a few, shown") << 3 << 1 << true << 1;
    QTest::newRow("many, a middle one current") << 60 << 31 << true << 1;
    QTest::newRow("many, the last current") << 60 << 59 << true << 1;
    QTest::newRow("many, released while the bar is hidden") << 60 << 40 << false << 1;
    QTest::newRow("many, nested holds") << 60 << 59 << true << 2;
}

// Tabs added to a held strip, each made current as it comes, leave at the release the strip
// that adding them to a shown one gives: the same tabs in the same places, each close button
// shown where its tab puts it. Meanwhile the strip is out of sight but keeps its room.
void TestTabBar::aReleasedStripEqualsOneNeverHeld()
{
    QFETCH(int, tabs);
    QFETCH(int, current);
    QFETCH(bool, shownAtRelease);
    QFETCH(int, holds);
    QStringList paths;
    for (int i = 0; i < tabs; ++i)
        paths << QStringLiteral("/data/a table of a long name %1.csv").arg(i);
    // The strip to compare with gets the same tables in the same order, but is never held.
    Fixture expected(paths);
    expected.bar.setCurrentTableView(expected.view(current));
    QVERIFY(QTest::qWaitForWindowExposed(&expected.bar));

    Fixture held(QStringList {});
    QVERIFY(QTest::qWaitForWindowExposed(&held.bar));
    for (int i = 0; i < holds; ++i)
        held.bar.holdStrip();
    for (const QString &path : paths) {
        held.views.emplace_back(newView(path));
        held.bar.addTableView(held.views.back().get());
        held.bar.setCurrentTableView(held.views.back().get());
        // isHidden() tells of the strip's own hidden flag and not of its parent's, so the check
        // means the same when the bar is hidden too.
        QVERIFY(held.bar.strip()->isHidden());
    }
    held.bar.setCurrentTableView(held.view(current));
    QCoreApplication::processEvents();
    // With the strip hidden, the bar must still be as tall as one with a visible strip, so that
    // what lies below it does not jump at the hold or the release.
    QCOMPARE(held.bar.height(), expected.bar.height());
    if (!shownAtRelease)
        held.bar.hide();
    // Holds are counted. With two of them the check at the top of the second round finds the strip
    // still hidden after the first release, and just the last release brings it back.
    for (int i = 0; i < holds; ++i) {
        QVERIFY(held.bar.strip()->isHidden());
        held.bar.releaseStrip();
    }
    if (!shownAtRelease)
        held.bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&held.bar));
    QCoreApplication::processEvents();

    const ZelbrixTabBar *strip = held.bar.strip();
    const ZelbrixTabBar *plain = expected.bar.strip();
    QVERIFY(!strip->isHidden());
    QCOMPARE(strip->count(), plain->count());
    QCOMPARE(strip->currentIndex(), current);
    QCOMPARE(strip->size(), plain->size());
    // Measures from the first tab, so that a different scroll offset in the two strips does not
    // count. With tab 0 at x -300 and another tab at 200, that tab's place is 500.
    const auto place = [](const QTabBar *bar, const QRect &rect) {
        return rect.translated(-bar->tabRect(0).topLeft());
    };
    for (int i = 0; i < tabs; ++i) {
        QCOMPARE(strip->tabText(i), plain->tabText(i));
        // The tooltip carries the whole path, while the tab's text is the file name.
        QCOMPARE(strip->tabToolTip(i), paths.at(i));
        QCOMPARE(place(strip, strip->tabRect(i)), place(plain, plain->tabRect(i)));
        const QWidget *button = strip->tabButton(i, QTabBar::RightSide);
        const QWidget *plainButton = plain->tabButton(i, QTabBar::RightSide);
        // The cast gives null both for a missing button and for a button of another type, so one
        // check covers the two.
        QVERIFY(qobject_cast<const CloseButton *>(button));
        QVERIFY(button->isVisible());
        QCOMPARE(button->size(), plainButton->size());
        // Compares where the button lies within its own tab. Buttons not laid out again at the
        // release would still be at places from before it.
        QCOMPARE(button->pos() - strip->tabRect(i).topLeft(),
                 plainButton->pos() - plain->tabRect(i).topLeft());
    }
    // The release must also scroll: with tab 59 of 60 current, a strip left at its start would not
    // show it.
    QVERIFY(strip->rect().intersects(strip->tabRect(current)));
}

// The rows start from tabs a to e with c, at index 2, made current during the hold. The order
// column is the tab order after the change, and current is the text of the tab the bar must then
// report.
void TestTabBar::theNotedCurrentFollowsItsTabWhileHeld_data()
{
    using Change = std::function<void(Fixture &)>;
    // The new table joins the fixture's vector at the end, so it lives as long as the others and
    // view(0) to view(4) still mean a to e.
    const auto add = [](int at) {
        return Change([at](Fixture &f) {
            f.views.emplace_back(newView(QStringLiteral("/data/x")));
            f.bar.addTableView(f.views.back().get(), at);
        });
    };
    const auto remove
        = [](int i) { return Change([i](Fixture &f) { f.bar.removeTableView(f.view(i)); }); };
    // Moves the tab on the strip itself and not through the bar, so the bar has to learn of the
    // move from the strip.
    const auto move = [](int from, int to) {
        return Change([from, to](Fixture &f) { f.bar.strip()->moveTab(from, to); });
    };
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("current");
    QTest::newRow("a tab added before it")
        << add(0) << QStringList { "x", "a", "b", "c", "d", "e" } << "c";
    QTest::newRow("a tab added after it")
        << add(4) << QStringList { "a", "b", "c", "d", "x", "e" } << "c";
    // With -1 the place is left to the bar, which must go by the noted tab c and not by the
    // strip's own current tab a. Going by a would give a, x, b, c, d, e.
    QTest::newRow("a tab added with no place, so after it")
        << add(-1) << QStringList { "a", "b", "c", "x", "d", "e" } << "c";
    QTest::newRow("a tab before it closed")
        << remove(1) << QStringList { "a", "c", "d", "e" } << "c";
    QTest::newRow("a tab after it closed")
        << remove(3) << QStringList { "a", "b", "c", "e" } << "c";
    // The strip's own current tab is left.
    QTest::newRow("its own tab closed") << remove(2) << QStringList { "a", "b", "d", "e" } << "a";
    QTest::newRow("moved to the end")
        << move(2, 4) << QStringList { "a", "b", "d", "e", "c" } << "c";
    QTest::newRow("moved to the start")
        << move(2, 0) << QStringList { "c", "a", "b", "d", "e" } << "c";
    // Taking a from 0 to 3 shifts the tabs between down by one, so c goes from 2 to 1. An index
    // noted as 2 and left alone would now mean d.
    QTest::newRow("a tab before it moved after it")
        << move(0, 3) << QStringList { "b", "c", "d", "a", "e" } << "c";
    // The opposite shift: e goes in at 1 and pushes c from 2 to 3.
    QTest::newRow("a tab after it moved before it")
        << move(4, 1) << QStringList { "a", "e", "b", "c", "d" } << "c";
    // Both ends of the move lie beyond c, so its index must stay 2.
    QTest::newRow("tabs moved on one side of it")
        << move(3, 4) << QStringList { "a", "b", "c", "e", "d" } << "c";
}

// A tab made current while the strip is held stays the current one as other tabs come, go and
// move meanwhile, and is the one the strip shows current at the release.
void TestTabBar::theNotedCurrentFollowsItsTabWhileHeld()
{
    QFETCH(std::function<void(Fixture &)>, change);
    QFETCH(QStringList, order);
    QFETCH(QString, current);
    Fixture f({ QStringLiteral("/data/a"), QStringLiteral("/data/b"), QStringLiteral("/data/c"),
                QStringLiteral("/data/d"), QStringLiteral("/data/e") });
    QVERIFY(QTest::qWaitForWindowExposed(&f.bar));
    f.bar.holdStrip();
    f.bar.setCurrentTableView(f.view(2));
    // During the hold the strip's own current tab stays at a. The choice of c is noted by the bar
    // and reaches the strip at the release.
    QCOMPARE(f.bar.strip()->currentIndex(), 0);
    change(f);
    QCOMPARE(f.order(), order);
    QVERIFY(f.bar.currentIndex() >= 0);
    // Compared by text and not by index, since the index of c changes from row to row. The bar
    // must report the noted tab even though the strip has not switched to it yet.
    QCOMPARE(f.bar.tabText(f.bar.currentIndex()), current);
    f.bar.releaseStrip();
    // From here on the strip and the bar must agree, and the table found at that index must be the
    // one the text names.
    QCOMPARE(f.bar.strip()->currentIndex(), f.bar.currentIndex());
    QCOMPARE(f.bar.tabText(f.bar.currentIndex()), current);
    QCOMPARE(f.bar.tableViewAt(f.bar.currentIndex())->tableModel()->filePath(),
             QStringLiteral("/data/") + current);
}

// The order and the separators are part of the expectation, as describe() lists all the entries.
void TestTabBar::tabMenuFollowsTheTable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    const QStringList savedMenu = { "Close File",
                                    "Close All Files",
                                    "Close All Other Files",
                                    "Close All Files to the Left",
                                    "Close All Files to the Right",
                                    "-",
                                    "Copy File Path to Clipboard",
                                    "Copy Folder Path to Clipboard",
                                    "Copy File Name to Clipboard",
                                    "-",
                                    "Rename File",
                                    "Duplicate File",
                                    "Move File",
                                    "Delete File",
                                    "-",
                                    "Show (Reveal) File in File System",
                                    "Open External Terminal to File's Directory",
                                    "Open File in Text Editor",
                                    "-",
                                    "Hide Tab Bar" };
    QTest::newRow("saved tab") << QStringLiteral("/data/b.csv") << savedMenu;
    // The same menu, with every entry that needs a file switched off.
    const QStringList needFile = { "Copy File Path to Clipboard",
                                   "Copy Folder Path to Clipboard",
                                   "Copy File Name to Clipboard",
                                   "Rename File",
                                   "Duplicate File",
                                   "Move File",
                                   "Delete File",
                                   "Show (Reveal) File in File System",
                                   "Open External Terminal to File's Directory",
                                   "Open File in Text Editor" };
    QStringList untitled = savedMenu;
    // The reference lets the loop alter the copied list in place. Entries that work without a
    // file, such as the closing ones, stay as they are.
    for (QString &entry : untitled) {
        if (needFile.contains(entry))
            entry += " (off)";
    }
    QTest::newRow("untitled tab") << QString() << untitled;
}

void TestTabBar::tabMenuFollowsTheTable()
{
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    Fixture f({ QStringLiteral("/data/a.csv"), path, QStringLiteral("/data/c.csv") });
    // An untitled tab first, so the entries' state cannot be left over from a menu before.
    describe(f.bar.contextMenuActions(f.centreOf(path.isEmpty() ? 0 : 1)));
    QCOMPARE(describe(f.bar.contextMenuActions(f.centreOf(1))), expected);
    // Asking for the menu also notes the clicked tab and its path as the context, which is an
    // empty path for an untitled table.
    QCOMPARE(f.bar.contextTabIndex(), 1);
    QCOMPARE(f.bar.contextFilePath(), path);
}

// An untitled table has no path to be named by, so "Close File" has to send the table itself. The
// signal that carries a path must stay silent.
void TestTabBar::closeFileOnAnUntitledTabClosesThatTable()
{
    Fixture f({ QStringLiteral("/data/a.csv"), QString(), QStringLiteral("/data/c.csv") });
    QSignalSpy closeFile(&f.bar, &TabBar::closeFileSignal);
    QSignalSpy byPath(&f.bar, &TabBar::closeFileCommandSignal);
    const QList<QAction *> menu = f.bar.contextMenuActions(f.centreOf(1));
    // "Close File" is the first entry of a tab's menu.
    menu.first()->trigger();
    QCOMPARE(closeFile.count(), 1);
    QCOMPARE(closeFile.first().first().value<TableView *>(), f.view(1));
    QCOMPARE(byPath.count(), 0);
}

// The path sent is that of the tab the menu was opened on, tab 2, and not that of the current tab,
// which is tab 0 here.
void TestTabBar::pathCommandsCarryTheClickedFile()
{
    Fixture f;
    QSignalSpy rename(&f.bar, &TabBar::renameFileCommandSignal);
    const QList<QAction *> menu = f.bar.contextMenuActions(f.centreOf(2));
    menu.at(int(describe(menu).indexOf("Rename File")))->trigger();
    QCOMPARE(rename.count(), 1);
    QCOMPARE(rename.first().first().toString(), QStringLiteral("/data/c.csv"));
}

void TestTabBar::emptyAreaMenuKeepsTheContext()
{
    Fixture f;
    f.bar.contextMenuActions(f.centreOf(2));
    // The menu beside the tabs has its own short list and must leave the context from the tab
    // clicked before as it was. The parentheses around the list keep its commas from splitting the
    // macro's arguments.
    QCOMPARE(describe(f.bar.contextMenuActions(f.emptyArea())),
             (QStringList { "New File", "-", "Hide Tab Bar" }));
    QCOMPARE(f.bar.contextTabIndex(), 2);
    QCOMPARE(f.bar.contextFilePath(), QStringLiteral("/data/c.csv"));
}

// The closed column holds tab indexes. They serve as table indexes too, because the fixture's tabs
// still stand in the order they were made.
void TestTabBar::closeGroupsOfTabs_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("others") << 1 << "Close All Other Files" << QList<int> { 0, 2 };
    QTest::newRow("left of the last") << 2 << "Close All Files to the Left" << QList<int> { 0, 1 };
    // Nothing lies to the left of the first tab. The signal is still expected, with an empty list.
    QTest::newRow("left of the first") << 0 << "Close All Files to the Left" << QList<int> {};
    QTest::newRow("right of the first")
        << 0 << "Close All Files to the Right" << QList<int> { 1, 2 };
    QTest::newRow("right of the last") << 2 << "Close All Files to the Right" << QList<int> {};
}

void TestTabBar::closeGroupsOfTabs()
{
    QFETCH(int, tab);
    QFETCH(QString, entry);
    QFETCH(QList<int>, closed);
    Fixture f;
    QSignalSpy closeFiles(&f.bar, &TabBar::closeFilesSignal);
    const QList<QAction *> menu = f.bar.contextMenuActions(f.centreOf(tab));
    menu.at(int(describe(menu).indexOf(entry)))->trigger();
    // One signal carries the whole group, so a receiver gets all the tables together and not one
    // signal for each.
    QCOMPARE(closeFiles.count(), 1);
    TableList expected;
    // Built from left to right, and the vectors are compared element by element, so the order of
    // the tables counts as well.
    for (int i : closed)
        expected.push_back(f.view(i));
    QCOMPARE(closeFiles.first().first().value<TableList>(), expected);
}

// The press is on tab 1 in each row. A closed value of -1 means that no table may be closed,
// because the button was let go over another tab.
void TestTabBar::middleClickClosesOnlyTheSameTab_data()
{
    QTest::addColumn<bool>("onStrip");
    QTest::addColumn<int>("releaseTab");
    QTest::addColumn<int>("closed");
    QTest::newRow("strip, same tab") << true << 1 << 1;
    QTest::newRow("strip, other tab") << true << 2 << -1;
    QTest::newRow("bar, same tab") << false << 1 << 1;
    QTest::newRow("bar, other tab") << false << 0 << -1;
}

void TestTabBar::middleClickClosesOnlyTheSameTab()
{
    QFETCH(bool, onStrip);
    QFETCH(int, releaseTab);
    QFETCH(int, closed);
    Fixture f;
    QSignalSpy closeFile(&f.bar, &TabBar::closeFileSignal);
    // The events go either to the strip or to the bar around it, as a middle click must work the
    // same through both. The cast gives the two branches one type.
    QWidget *target = onStrip ? static_cast<QWidget *>(f.bar.strip()) : &f.bar;
    sendMouse(target, QEvent::MouseButtonPress, f.centreOf(1), Qt::MiddleButton, Qt::MiddleButton);
    sendMouse(target, QEvent::MouseButtonRelease, f.centreOf(releaseTab), Qt::MiddleButton,
              Qt::NoButton);
    QCOMPARE(closeFile.count(), closed < 0 ? 0 : 1);
    if (closed >= 0)
        QCOMPARE(closeFile.first().first().value<TableView *>(), f.view(closed));
}

void TestTabBar::aDragStartsOnlyOutsideTheStrip()
{
    Fixture f;
    QList<TableView *> dragged;
    // Stands in for running the drag, which would otherwise wait in an event loop of its own for a
    // drop. It notes which table the payload carries and answers at once that nobody took it.
    f.bar.setDragExec([&dragged](QDrag *drag) {
        dragged << qobject_cast<TableTabMimeData *>(drag->mimeData())->tableView.data();
        return Qt::IgnoreAction;
    });
    QSignalSpy index(&f.bar, &TabBar::tabBarIndexChangedSignal);
    ZelbrixTabBar *strip = f.bar.strip();
    const QPoint start = f.centreOf(1);
    sendMouse(strip, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Once for the press itself, and once more as the strip makes the tab current.
    QVERIFY(!index.isEmpty());
    for (const QList<QVariant> &emitted : std::as_const(index))
        QCOMPARE(emitted.first().value<TableView *>(), f.view(1));
    // Stays level with the press and so within the strip, where a move may reorder tabs but must
    // not begin a drag of the table.
    const QPoint along(f.centreOf(2).x(), start.y());
    sendMouse(strip, QEvent::MouseMove, along, Qt::NoButton, Qt::LeftButton);
    QVERIFY(dragged.isEmpty());

    // 40 pixels below the strip's lower edge is clearly outside it. The table dragged must be the
    // one pressed on, although the pointer is by now level with another tab's place.
    sendMouse(strip, QEvent::MouseMove, QPoint(along.x(), strip->height() + 40), Qt::NoButton,
              Qt::LeftButton);
    QCOMPARE(dragged, QList<TableView *> { f.view(1) });
    // Disarmed after the drag: a further move starts nothing.
    sendMouse(strip, QEvent::MouseMove, QPoint(along.x(), strip->height() + 60), Qt::NoButton,
              Qt::LeftButton);
    QCOMPARE(dragged.size(), 1);
}

// The two numbers are how often each signal is expected. Escape expects neither: the tab stays
// where it was.
void TestTabBar::aDragEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("draggedOut");
    QTest::addColumn<int>("droppedOnOther");
    QTest::newRow("dropped on another bar") << "drop" << 0 << 1;
    QTest::newRow("released where no bar takes it") << "release" << 1 << 0;
    QTest::newRow("cancelled with Escape") << "escape" << 0 << 0;
}

void TestTabBar::aDragEnds()
{
    QFETCH(QString, how);
    QFETCH(int, draggedOut);
    QFETCH(int, droppedOnOther);
    Fixture f;
    Fixture other({ QStringLiteral("/data/x.csv") });
    QSignalSpy out(&f.bar, &TabBar::tabDraggedOutSignal);
    QSignalSpy dropped(&other.bar, &TabBar::tabDroppedOnTabBarSignal);
    // Plays out each ending while the source bar is still inside its drag, as a real drag would.
    // The payload is the one the bar made, so the other bar sees exactly what a drop would hand
    // it.
    f.bar.setDragExec([&](QDrag *drag) {
        if (how == "drop") {
            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton,
                                  Qt::NoModifier);
            QCoreApplication::sendEvent(&other.bar, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::MoveAction, drag->mimeData(), Qt::NoButton,
                            Qt::NoModifier);
            QCoreApplication::sendEvent(&other.bar, &drop);
            // Reports the move as taken, so the source bar has no reason to treat the tab as
            // dragged out.
            return Qt::MoveAction;
        }
        if (how == "escape") {
            // A cancelled drag and one released where nobody takes it both end in IgnoreAction.
            // The key press reaching the strip during the drag is what tells them apart.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(f.bar.strip(), &escape);
        }
        return Qt::IgnoreAction;
    });
    ZelbrixTabBar *strip = f.bar.strip();
    sendMouse(strip, QEvent::MouseButtonPress, f.centreOf(2), Qt::LeftButton, Qt::LeftButton);
    // 60 pixels above the strip, so a drag starts on leaving by the upper edge too.
    sendMouse(strip, QEvent::MouseMove, QPoint(f.centreOf(2).x(), -60), Qt::NoButton,
              Qt::LeftButton);

    QCOMPARE(out.count(), draggedOut);
    QCOMPARE(dropped.count(), droppedOnOther);
    if (draggedOut)
        QCOMPARE(out.first().first().value<TableView *>(), f.view(2));
    if (droppedOnOther) {
        // The drop signal carries the table, then the bar it came from, then the bar it was
        // dropped on.
        QCOMPARE(dropped.first().at(0).value<TableView *>(), f.view(2));
        QCOMPARE(dropped.first().at(1).value<TabBar *>(), &f.bar);
        QCOMPARE(dropped.first().at(2).value<TabBar *>(), &other.bar);
    }
    // The strip can reorder tabs again.
    QVERIFY(strip->isMovable());
}

void TestTabBar::dropTargetLookFollowsThePayload_data()
{
    QTest::addColumn<bool>("tabPayload");
    QTest::newRow("tab") << true;
    QTest::newRow("file URLs") << false;
}

// The bar shows that it would take a tab through its tabDropTarget property. Entering over the bar
// or over the strip must set it on the bar alike, and only a payload with a tab may do so.
void TestTabBar::dropTargetLookFollowsThePayload()
{
    QFETCH(bool, tabPayload);
    Fixture f;
    // Kept for the last check: changing the look for a drop and back must not leave the strip with
    // another font.
    const QFont font = f.bar.strip()->font();
    std::unique_ptr<QMimeData> payload;
    if (tabPayload) {
        payload = std::make_unique<TableTabMimeData>(f.view(0), &f.bar);
    } else {
        payload = std::make_unique<QMimeData>();
        payload->setUrls({ QUrl::fromLocalFile(QStringLiteral("/data/z.csv")) });
    }
    for (QWidget *target :
         { static_cast<QWidget *>(&f.bar), static_cast<QWidget *>(f.bar.strip()) }) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, payload.get(),
                              Qt::LeftButton, Qt::NoModifier);
        // Starts the event unaccepted, so that an accepted one afterwards is the work of the
        // handler.
        enter.ignore();
        QCoreApplication::sendEvent(target, &enter);
        QCOMPARE(f.bar.property("tabDropTarget").toBool(), tabPayload);
        if (tabPayload) {
            QVERIFY(enter.isAccepted());
            // Both copy and move are offered, and the bar has to settle on move, since a tab
            // changes its place and is not doubled.
            QCOMPARE(enter.dropAction(), Qt::MoveAction);
        }
        // Clears the look before the next round, which would otherwise find the property already
        // set.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(target, &leave);
        QCOMPARE(f.bar.property("tabDropTarget").toBool(), false);
    }
    QCOMPARE(f.bar.strip()->font(), font);
}

// The table is destroyed between the making of the payload and the drop, as when it is closed
// during a drag. The bar must notice this and pass on no table.
void TestTabBar::aPayloadWhoseTableWentEmitsNothing()
{
    Fixture f;
    std::unique_ptr<TableView> gone(newView(QStringLiteral("/data/g.csv")));
    TableTabMimeData payload(gone.get(), nullptr);
    gone.reset();
    QSignalSpy dropped(&f.bar, &TabBar::tabDroppedOnTabBarSignal);
    // Qt hands a drop only to the widget that took the drag's enter.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.bar, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &payload, Qt::NoButton, Qt::NoModifier);
    // Cleared first, so that the check below shows the bar accepted the drop itself. It takes the
    // event but emits nothing and leaves the payload's dropped flag unset.
    drop.ignore();
    QCoreApplication::sendEvent(&f.bar, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(dropped.count(), 0);
    QVERIFY(!payload.dropped);
}

void TestTabBar::closeButtonFollowsTheUndoState()
{
    Fixture f;
    // Looks the button up at each call, because the button on this tab is replaced later in the
    // case and a kept pointer would go stale.
    const auto button = [&f] {
        return qobject_cast<CloseButton *>(f.bar.strip()->tabButton(1, QTabBar::RightSide));
    };
    QVERIFY(button());
    QCOMPARE(button()->size(), QSize(17, 17));
    QCOMPARE(button()->property("fullSizeCloseSymbol").toBool(), true);
    QVERIFY(button()->isSaved());

    f.view(1)->setUnsaved();
    // The flag is ignored: the table's undo state decides.
    f.bar.onSavedStatusChanged(true, f.view(1));
    QVERIFY(!button()->isSaved());
    // The opposite pair: the table is in step with its file while the flag passed says unsaved,
    // and the button must show it as saved.
    f.view(1)->setSynced();
    f.bar.onSavedStatusChanged(false, f.view(1));
    QVERIFY(button()->isSaved());

    // A tab that lost its button gets a new one, connected once.
    f.bar.strip()->setTabButton(1, QTabBar::RightSide, nullptr);
    f.bar.onSavedStatusChanged(true, f.view(1));
    QVERIFY(button());
    // A single click must give a single signal. Two connections on the new button would give two.
    QSignalSpy closeFile(&f.bar, &TabBar::closeFileSignal);
    button()->click();
    QCOMPARE(closeFile.count(), 1);
}

// The button closes the tab it sits on, tab 2, though tab 0 is the current one.
void TestTabBar::closeButtonClosesItsTabOnce()
{
    Fixture f;
    QSignalSpy closeFile(&f.bar, &TabBar::closeFileSignal);
    qobject_cast<CloseButton *>(f.bar.strip()->tabButton(2, QTabBar::RightSide))->click();
    QCOMPARE(closeFile.count(), 1);
    QCOMPARE(closeFile.first().first().value<TableView *>(), f.view(2));
}

void TestTabBar::switchingWrapsAround_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("expected");
    // One step left from 0 among three tabs wraps to the last: (0 - 1 + 3) % 3 = 2.
    QTest::newRow("left of the first") << 3 << 0 << true << 2;
    QTest::newRow("left of the middle") << 3 << 1 << true << 0;
    QTest::newRow("right of the last") << 3 << 2 << false << 0;
    QTest::newRow("right of the first") << 3 << 0 << false << 1;
    // Without tabs the switch must do nothing: the index stays -1 and no signal is sent.
    QTest::newRow("no tabs") << 0 << -1 << true << -1;
}

void TestTabBar::switchingWrapsAround()
{
    QFETCH(int, tabs);
    QFETCH(int, current);
    QFETCH(bool, left);
    QFETCH(int, expected);
    QStringList paths;
    for (int i = 0; i < tabs; ++i)
        paths << QStringLiteral("/data/%1.csv").arg(i);
    Fixture f(paths);
    if (current >= 0)
        f.bar.setCurrentTableView(f.view(current));
    QSignalSpy index(&f.bar, &TabBar::tabBarIndexChangedSignal);
    // Unlike adding a table, switching tells of the new current table, once for each switch.
    left ? f.bar.switchToTabOnTheLeft() : f.bar.switchToTabOnTheRight();
    QCOMPARE(f.bar.currentIndex(), expected);
    QCOMPARE(index.count(), expected < 0 ? 0 : 1);
    if (expected >= 0)
        QCOMPARE(index.first().first().value<TableView *>(), f.view(expected));
}

void TestTabBar::tabListMenu()
{
    Fixture empty(QStringList {});
    // The test takes ownership of the menu. A bar without tabs still gives one entry, disabled, so
    // that the menu is not empty.
    std::unique_ptr<QMenu> none(empty.bar.createTabListMenu());
    QCOMPARE(none->actions().size(), 1);
    QCOMPARE(none->actions().first()->text(), QStringLiteral("No Open Tabs"));
    QVERIFY(!none->actions().first()->isEnabled());

    Fixture f;
    f.bar.setCurrentTableView(f.view(1));
    std::unique_ptr<QMenu> menu(f.bar.createTabListMenu());
    QCOMPARE(menu->actions().size(), 3);
    // The check mark follows the current tab, which is b at index 1. The entries stand in tab
    // order, so an entry's index is its tab's index.
    QVERIFY(menu->actions().at(1)->isChecked());
    QVERIFY(!menu->actions().at(0)->isChecked());
    QCOMPARE(menu->actions().at(2)->toolTip(), QStringLiteral("/data/c.csv"));
    // Choosing an entry switches the bar to that tab.
    menu->actions().at(2)->trigger();
    QCOMPARE(f.bar.currentIndex(), 2);
}

void TestTabBar::tabMovesKeepTheTablesInStep()
{
    Fixture f;
    QSignalSpy changed(&f.bar, &TabBar::tabsChangedSignal);
    // Moves a from 0 to 2, which shifts b and c one place to the left. The bar has to move its
    // tables likewise, or an index would lead to the wrong table. The fixture's own vector keeps
    // its order.
    f.bar.strip()->moveTab(0, 2);
    QCOMPARE(f.order(), (QStringList { "b.csv", "c.csv", "a.csv" }));
    QCOMPARE(f.bar.tableViewAt(2), f.view(0));
    QCOMPARE(f.bar.indexOfTableView(f.view(1)), 0);
    QCOMPARE(changed.count(), 1);
}

void TestTabBar::currentTabPointMapping()
{
    QWidget window;
    CommandTable commands;
    // A child of the window at a known place, so that points in the window can be worked out by
    // hand.
    auto *bar = new TabBar(commands, &window);
    bar->move(30, 40);
    const QPoint offset(5, 6);
    // Without tabs the offset is taken from the bar's own corner.
    QCOMPARE(bar->mapCurrentTabPointTo(&window, offset), QPoint(35, 46));
    // Without a widget to map to, the answer is the null point and the offset is dropped.
    QCOMPARE(bar->mapCurrentTabPointTo(nullptr, offset), QPoint(0, 0));

    std::unique_ptr<TableView> a(newView(QStringLiteral("/data/a.csv")));
    std::unique_ptr<TableView> b(newView(QStringLiteral("/data/b.csv")));
    bar->addTableView(a.get());
    bar->addTableView(b.get());
    bar->setCurrentTableView(b.get());
    window.resize(600, 100);
    window.show();
    // The table made current is b, added after a and so at index 1. The expected corner is that
    // tab's upper left, mapped from the strip to the window, and the offset is then added to it.
    const QPoint corner = bar->strip()->mapTo(&window, bar->strip()->tabRect(1).topLeft());
    QCOMPARE(bar->mapCurrentTabPointTo(&window, offset), corner + offset);
    QCOMPARE(bar->mapCurrentTabPointToGlobal(offset), window.mapToGlobal(corner + offset));
}

// Provides main() with a QApplication, which the widgets need, and runs the cases. The include
// after it brings in the meta-object code that moc makes for this class, needed here because a
// class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestTabBar)
#include "tst_panes_tabbar.moc"
