// The stack of a pane's tables: which page shows, where the focus goes at a switch, and the
// sizes it reports with pages hidden.
#include "panes/tablestacklayout.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A page of a fixed least size, holding a field that can take the focus.
QWidget *newPage(QSize least)
{
    auto *page = new QWidget;
    page->setMinimumSize(least);
    for (const char *name : { "field", "other" }) {
        auto *field = new QLineEdit(page);
        field->setObjectName(QString::fromLatin1(name));
    }
    return page;
}

QLineEdit *fieldOf(QWidget *page, const char *name = "field")
{
    return page->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// A shown, active window whose area holds the stack of the pages.
struct Fixture
{
    QWidget window;
    QWidget *area = new QWidget(&window);
    TableStackLayout *stack = new TableStackLayout(area);
    std::vector<QPointer<QWidget>> pages;

    explicit Fixture(const std::vector<QSize> &leastSizes)
    {
        stack->setContentsMargins(0, 0, 0, 0);
        for (const QSize least : leastSizes) {
            pages.emplace_back(newPage(least));
            stack->addPage(pages.back());
        }
        window.resize(400, 300);
        area->resize(400, 300);
        window.show();
    }
    QWidget *page(int i) const { return pages.at(size_t(i)); }
};

// Notes the size of a widget's last resize and whether it painted since asked.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(QWidget *watched) { watched->installEventFilter(this); }
    QSize resized;
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            resized = static_cast<QResizeEvent *>(event)->size();
        else if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace

class TestTableStackLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void switchShowsOnePage_data();
    void switchShowsOnePage();
    void focusFollowsThePage_data();
    void focusFollowsThePage();
    void pagesFillTheAreaWhenFirstShown_data();
    void pagesFillTheAreaWhenFirstShown();
    void hiddenPagesKeepTheirSizes();
    void takenPageHandsOn();
};

void TestTableStackLayout::switchShowsOnePage_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("changes");
    QTest::newRow("another page") << 2 << 1;
    QTest::newRow("the current page") << 0 << 0;
}

void TestTableStackLayout::switchShowsOnePage()
{
    QFETCH(int, target);
    QFETCH(int, changes);
    Fixture f({ { 10, 10 }, { 10, 10 }, { 10, 10 } });
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(f.stack->currentWidget(), f.page(0));
    QSignalSpy changed(f.stack, &QStackedLayout::currentChanged);
    f.stack->setCurrentPage(f.page(target));
    QCOMPARE(changed.count(), changes);
    QCOMPARE(f.stack->currentWidget(), f.page(target));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.page(i)->isVisible(), i == target);
        QVERIFY(f.page(i)->updatesEnabled());
    }
    // The area paints again once the switch is done.
    QVERIFY(f.area->updatesEnabled());
    // A page the stack does not hold changes nothing.
    QWidget stranger;
    f.stack->setCurrentPage(&stranger);
    QCOMPARE(f.stack->currentWidget(), f.page(target));
}

void TestTableStackLayout::focusFollowsThePage_data()
{
    QTest::addColumn<bool>("onShownPage");
    QTest::addColumn<bool>("pageHadFocus");
    QTest::newRow("focus on the page that goes, new page never focused") << true << false;
    QTest::newRow("focus on the page that goes, new page focused before") << true << true;
    QTest::newRow("focus outside the stack") << false << false;
}

// With the focus on the page that goes, the page that comes in takes it, at the widget that
// had it there before, or else at its first widget that takes the focus; focus elsewhere
// stays where it is.
void TestTableStackLayout::focusFollowsThePage()
{
    QFETCH(bool, onShownPage);
    QFETCH(bool, pageHadFocus);
    Fixture f({ { 10, 10 }, { 10, 10 } });
    auto *outside = new QLineEdit(&f.window);
    outside->move(0, 250);
    outside->show();
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget *first = f.page(0);
    QWidget *second = f.page(1);
    if (pageHadFocus) {
        f.stack->setCurrentPage(second);
        fieldOf(second, "other")->setFocus();
        QTRY_VERIFY(fieldOf(second, "other")->hasFocus());
        f.stack->setCurrentPage(first);
    }
    QWidget *focused = onShownPage ? static_cast<QWidget *>(fieldOf(first)) : outside;
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());

    f.stack->setCurrentPage(second);
    if (!onShownPage)
        QCOMPARE(QApplication::focusWidget(), outside);
    else
        QTRY_COMPARE(QApplication::focusWidget(),
                     fieldOf(second, pageHadFocus ? "other" : "field"));
    QVERIFY(!first->isAncestorOf(QApplication::focusWidget()));
}

void TestTableStackLayout::pagesFillTheAreaWhenFirstShown_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("addedAfterTheShow");
    QTest::newRow("current at the window's first show") << 0 << false;
    QTest::newRow("joined before the show, shown after") << 2 << false;
    QTest::newRow("joined after the show") << 3 << true;
}

// The window's native window is made as the first page joins, before the window is sized and
// shown; every page, whenever it first shows, still fills the area and paints, and the window
// shows at the size it was given.
void TestTableStackLayout::pagesFillTheAreaWhenFirstShown()
{
    QFETCH(int, page);
    QFETCH(bool, addedAfterTheShow);
    QWidget window;
    auto *area = new QWidget(&window);
    auto *row = new QVBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(area);
    auto *stack = new TableStackLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    std::vector<QWidget *> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(newPage({ 10, 10 }));
        stack->addPage(pages.back());
    }
    const QSize asked(420, 310);
    window.resize(asked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), asked);
    QCOMPARE(window.windowHandle()->size(), asked);
    if (addedAfterTheShow) {
        pages.push_back(newPage({ 10, 10 }));
        stack->addPage(pages.back());
    }
    QWidget *shown = pages.at(size_t(page));
    PaintWatcher watcher(shown);
    stack->setCurrentPage(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->geometry(), area->rect());
    QTRY_VERIFY(watcher.painted);
    if (page != 0)
        QCOMPARE(watcher.resized, area->size());
    QCOMPARE(area->size(), asked);
}

// A hidden page counts with the sizes it had while it showed, so the stack's sizes stay as
// they were across switches; a page taken out no longer counts.
void TestTableStackLayout::hiddenPagesKeepTheirSizes()
{
    Fixture f({ { 40, 30 }, { 200, 20 }, { 10, 150 } });
    for (int i = 0; i < 3; ++i)
        f.stack->setCurrentPage(f.page(i));
    const QSize all(200, 150);
    QCOMPARE(f.stack->minimumSize(), all);
    QVERIFY(f.stack->sizeHint().expandedTo(all) == f.stack->sizeHint());
    f.stack->setCurrentPage(f.page(0));
    QCOMPARE(f.stack->minimumSize(), all);
    QCOMPARE(f.area->minimumSizeHint(), all);
    // The shown page is asked afresh.
    f.page(0)->setMinimumSize(300, 30);
    QCOMPARE(f.stack->minimumSize(), QSize(300, 150));

    f.stack->removeWidget(f.page(2));
    QCOMPARE(f.stack->minimumSize(), QSize(300, 30));
    delete f.page(2);
}

// A current page taken out, by its owner or by its own end, hands the stack to a neighbour,
// shown and painting.
void TestTableStackLayout::takenPageHandsOn()
{
    Fixture f({ { 10, 10 }, { 10, 10 }, { 10, 10 } });
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.stack->setCurrentPage(f.page(1));
    f.stack->removeWidget(f.page(1));
    QVERIFY(f.page(1)->isHidden());
    QWidget *next = f.stack->currentWidget();
    QVERIFY(next == f.page(0) || next == f.page(2));
    QVERIFY(next->isVisible());
    QVERIFY(next->updatesEnabled());
    QVERIFY(f.area->updatesEnabled());
    delete f.page(1);

    delete next;
    QCOMPARE(f.stack->count(), 1);
    QWidget *last = f.stack->currentWidget();
    QVERIFY(last && last->isVisible());
    QVERIFY(f.area->updatesEnabled());
}

QTEST_MAIN(TestTableStackLayout)
#include "tst_panes_tablestacklayout.moc"
