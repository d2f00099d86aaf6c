/*
 * Runs SqlEditorTabList with plain strings as records and checks that the records, the current
 * index and a QTabBar agree after appending, removing, moving and switching. fourTabs() builds the
 * starting state a, b, c, d; a test then makes its change and compares the list with the bar's
 * titles or with a reference list. The list gets the bar as a pointer, so the tests that use a bar
 * declare it first and it outlives the list. The list also works without a bar, which the move
 * test relies on.
 */
#include "sql/sqleditortablist.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

// The SQL editors' open tabs: which record is shown after a close or a drag, and the bar kept in
// step without its signals counting as the user's.
class TestSqlEditorTabList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void removingPicksTheNextTab_data();
    void removingPicksTheNextTab();
    void movingKeepsTheCurrentRecord_data();
    void movingKeepsTheCurrentRecord();
    void theBarFollowsQuietly();
    void switchingGoesRoundTheEnds();
};

namespace {

// Four records named by their first places, the bar titled the same.
SqlEditorTabList<QString> fourTabs(QTabBar *bar, int current)
{
    SqlEditorTabList<QString> tabs;
    tabs.setTabBar(bar);
    for (const char *name : { "a", "b", "c", "d" }) {
        // The index returned by append() is where the new tab sits on the bar, so the title goes
        // to the matching tab.
        const int index = tabs.append(QString::fromLatin1(name));
        if (bar)
            bar->setTabText(index, QString::fromLatin1(name));
    }
    // A current of -1 is allowed and means that no record is current.
    tabs.setCurrent(current);
    return tabs;
}

QStringList barTexts(const QTabBar &bar)
{
    QStringList texts;
    for (int i = 0; i < bar.count(); ++i)
        texts << bar.tabText(i);
    return texts;
}

} // namespace

void TestSqlEditorTabList::removingPicksTheNextTab_data()
{
    // current and removed are indexes before the removal, next is an index in the shortened list.
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("next");
    // With b current and removed, c slides into index 1, so the index stays while the record
    // changes.
    QTest::newRow("the current one in the middle: its right neighbour") << 1 << 1 << 1;
    QTest::newRow("the current last one: its left neighbour") << 3 << 3 << 2;
    // With c current at 2 and a removed, c itself stays current and is now at 1.
    QTest::newRow("one left of the current: the current moves left") << 2 << 0 << 1;
    QTest::newRow("one right of the current: the current stays") << 1 << 3 << 1;
    QTest::newRow("none current: the first") << -1 << 2 << 0;
}

void TestSqlEditorTabList::removingPicksTheNextTab()
{
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, next);
    QTabBar bar;
    SqlEditorTabList<QString> tabs = fourTabs(&bar, current);
    // Copied before the removal, because a reference into the list would not survive it.
    const QString gone = tabs[std::size_t(removed)];
    QCOMPARE(tabs.remove(removed), next);
    // Nothing is current until the editor shows the next one.
    QCOMPARE(tabs.current(), -1);
    QCOMPARE(tabs.size(), 3);
    QVERIFY(!QStringList(tabs.begin(), tabs.end()).contains(gone));
    // The titles show that the bar lost the same tab as the list, not just one tab.
    QCOMPARE(barTexts(bar), QStringList(tabs.begin(), tabs.end()));
}

void TestSqlEditorTabList::movingKeepsTheCurrentRecord_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("the current one dragged right") << 1 << 1 << 3;
    // a, b, c, d becomes b, c, d, a, so the current c goes from 2 to 1.
    QTest::newRow("one from the left dragged past the current") << 2 << 0 << 3;
    // a, b, c, d becomes d, a, b, c, so the current b goes from 1 to 2.
    QTest::newRow("one from the right dragged past the current") << 1 << 3 << 0;
    QTest::newRow("a move beside the current") << 0 << 2 << 3;
}

void TestSqlEditorTabList::movingKeepsTheCurrentRecord()
{
    QFETCH(int, current);
    QFETCH(int, from);
    QFETCH(int, to);
    SqlEditorTabList<QString> tabs = fourTabs(nullptr, current);
    const QString shown = tabs[std::size_t(current)];
    QStringList expected(tabs.begin(), tabs.end());
    // QList::move() takes the final position as its second argument, and the tab list has to read
    // its arguments in the same way.
    expected.move(from, to);
    tabs.move(from, to);
    QCOMPARE(QStringList(tabs.begin(), tabs.end()), expected);
    QCOMPARE(tabs[std::size_t(tabs.current())], shown);
}

void TestSqlEditorTabList::theBarFollowsQuietly()
{
    QTabBar bar;
    SqlEditorTabList<QString> tabs;
    tabs.setTabBar(&bar);
    // Collects, for each currentChanged, whether the list was marked as updating the bar at that
    // moment.
    QList<bool> updatingWhenTold;
    connect(&bar, &QTabBar::currentChanged, this,
            [&] { updatingWhenTold << tabs.isUpdatingBar(); });
    // QTabBar makes its first tab current by itself and emits currentChanged, so even an append
    // needs the mark.
    QCOMPARE(tabs.append(QStringLiteral("a")), 0);
    QCOMPARE(tabs.append(QStringLiteral("b")), 1);
    tabs.showOnBar(1);
    QCOMPARE(bar.currentIndex(), 1);
    tabs.remove(1);
    QCOMPARE(bar.count(), 1);
    // Without this check the next one would pass on an empty list, with no signal seen at all.
    QVERIFY(!updatingWhenTold.isEmpty());
    QVERIFY(!updatingWhenTold.contains(false));
    QVERIFY(!tabs.isUpdatingBar());
}

void TestSqlEditorTabList::switchingGoesRoundTheEnds()
{
    QTabBar bar;
    SqlEditorTabList<QString> tabs = fourTabs(&bar, 0);
    QSignalSpy changes(&bar, &QTabBar::currentChanged);
    // One step left of index 0 among four tabs lands on 3, and one step right from there returns
    // to 0.
    QVERIFY(tabs.switchBy(-1));
    QCOMPARE(bar.currentIndex(), 3);
    QVERIFY(tabs.switchBy(1));
    QCOMPARE(bar.currentIndex(), 0);
    // The editor hears these, as it would a click.
    QCOMPARE(changes.size(), 2);
    // Removing from the end keeps the remaining indexes valid.
    tabs.remove(3);
    tabs.remove(2);
    tabs.remove(1);
    // With a single tab, or with no bar, there is nothing to switch to and the call reports false.
    QVERIFY(!tabs.switchBy(1));
    SqlEditorTabList<QString> withoutBar;
    QVERIFY(!withoutBar.switchBy(1));
}

QTEST_MAIN(TestSqlEditorTabList)
#include "tst_sql_editortablist.moc"
