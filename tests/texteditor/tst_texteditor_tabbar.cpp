// The SQL editors' tab strip: its parts and the menu of all tabs.

#include "texteditor/texteditortabbarwidget.h"
#include "ui/addbutton.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// Runs the tab-list menu, hands the open menu to inspect, and closes it with the action it
// returns (none: the menu is dismissed). False when no menu opened.
bool runMenu(TextEditorTabBarWidget &strip, const std::function<QAction *(QMenu *)> &inspect)
{
    bool opened = false;
    // The zero timer is queued before the menu is requested, so it can fire from an event loop the
    // open menu runs, or at the latest from the processEvents call below. That also keeps the
    // captured locals alive: the callback is meant to run before this function returns.
    QTimer::singleShot(0, &strip, [&] {
        // With no popup open the cast yields null, so inspect is never called and the result stays
        // false.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        QAction *chosen = inspect(menu);
        if (chosen) {
            // Return triggers whichever action is active, so the chosen one has to be made active
            // first.
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    strip.showTabListMenu();
    QCoreApplication::processEvents();
    return opened;
}

} // namespace

// Qt Test runs each private slot as a separate test, except arrowColour_data, which supplies the
// rows for arrowColour. Every test builds its own widgets, so they share no state.
class TestTextEditorTabBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void partsAndNames();
    void withoutTabBar();
    void menuListsTabs();
    void menuChoiceSelectsTab();
    void emptyBarShowsNoMenu();
    void arrowColour_data();
    void arrowColour();
};

void TestTextEditorTabBar::partsAndNames()
{
    QWidget owner;
    auto *bar = new QTabBar(&owner);
    // The strip takes the bar over as its child. Being a stack object with a parent, it must be
    // declared after owner, so that it is destroyed first and owner never tries to delete it.
    TextEditorTabBarWidget strip(bar, &owner);
    QCOMPARE(strip.objectName(), QStringLiteral("text_editor_tab_bar_widget"));
    QCOMPARE(bar->parentWidget(), &strip);
    QCOMPARE(strip.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(bar->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(strip.addButton()->objectName(), QStringLiteral("tab_bar_add_button"));
    QCOMPARE(strip.addButton()->size(), QSize(20, 26));
    QCOMPARE(strip.addButton()->focusPolicy(), Qt::NoFocus);
    QToolButton *list = strip.tabListButton();
    QCOMPARE(list->objectName(), QStringLiteral("tab_bar_tab_list_button"));
    QCOMPARE(list->size(), QSize(20, 26));
    QVERIFY(list->autoRaise());
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    auto *layout = qobject_cast<QHBoxLayout *>(strip.layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget(), bar);
    QCOMPARE(layout->stretch(0), 1);
    QCOMPARE(layout->itemAt(2)->widget(), list);

    strip.setAddButtonToolTip(QStringLiteral("New Filter"));
    strip.setTabListButtonToolTip(QStringLiteral("Show All Filters"));
    QCOMPARE(strip.addButton()->toolTip(), QStringLiteral("New Filter"));
    QCOMPARE(list->toolTip(), QStringLiteral("Show All Filters"));
}

void TestTextEditorTabBar::withoutTabBar()
{
    TextEditorTabBarWidget strip(nullptr);
    // Without a bar the layout holds two items instead of the three checked above.
    QCOMPARE(strip.layout()->count(), 2);
    QVERIFY(!runMenu(strip, [](QMenu *) { return nullptr; }));
}

void TestTextEditorTabBar::menuListsTabs()
{
    QWidget owner;
    auto *bar = new QTabBar(&owner);
    bar->addTab(QStringLiteral("a"));
    // A title of nothing but spaces falls back to its one-based position: index 1 is listed as
    // "Tab 2". Other titles are trimmed, so "  c  " becomes "c".
    bar->addTab(QStringLiteral("   "));
    bar->addTab(QStringLiteral("  c  "));
    // The first tab added becomes current by itself, so picking the last one shows that the check
    // mark follows the current index.
    bar->setCurrentIndex(2);
    TextEditorTabBarWidget strip(bar, &owner);
    owner.show();
    QStringList texts;
    QList<bool> checked;
    QVERIFY(runMenu(strip, [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            texts << action->text();
            checked << action->isChecked();
        }
        return nullptr;
    }));
    QCOMPARE(texts, QStringList({ "a", "Tab 2", "c" }));
    QCOMPARE(checked, QList<bool>({ false, false, true }));
    // Dismissing the menu must leave the selection alone.
    QCOMPARE(bar->currentIndex(), 2);
}

void TestTextEditorTabBar::menuChoiceSelectsTab()
{
    QWidget owner;
    auto *bar = new QTabBar(&owner);
    bar->addTab(QStringLiteral("a"));
    bar->addTab(QStringLiteral("b"));
    TextEditorTabBarWidget strip(bar, &owner);
    owner.show();
    // The bar starts at index 0, so ending at 1 can only come from the menu choice.
    QVERIFY(runMenu(strip, [](QMenu *menu) { return menu->actions().at(1); }));
    QCOMPARE(bar->currentIndex(), 1);
}

void TestTextEditorTabBar::emptyBarShowsNoMenu()
{
    QWidget owner;
    auto *bar = new QTabBar(&owner);
    TextEditorTabBarWidget strip(bar, &owner);
    owner.show();
    QVERIFY(!runMenu(strip, [](QMenu *) { return nullptr; }));
    // The button's click is what runs the menu.
    bool opened = false;
    QTimer::singleShot(0, &strip, [&] { opened = QApplication::activePopupWidget() != nullptr; });
    strip.tabListButton()->click();
    // Lets the queued check run while the local flag it writes to is still in scope.
    QCoreApplication::processEvents();
    QVERIFY(!opened);
}

void TestTextEditorTabBar::arrowColour_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("expected");
    const QColor text(200, 100, 50);
    QColor normal = text;
    normal.setAlpha(185);
    // A factor of 120 divides the brightness by 1.2, giving roughly (167, 83, 42); the alpha stays
    // that of the normal arrow.
    QColor pressed = text.darker(120);
    pressed.setAlpha(185);
    QColor disabled = text;
    disabled.setAlpha(100);
    QTest::newRow("enabled") << true << false << normal;
    QTest::newRow("pressed is darker") << true << true << pressed;
    QTest::newRow("disabled is fainter") << false << false << disabled;
    // Disabled wins over pressed: the colour is not darkened and the alpha is 100.
    QTest::newRow("disabled and pressed stays faint") << false << true << disabled;
}

void TestTextEditorTabBar::arrowColour()
{
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(QColor, expected);
    QPalette palette;
    // Setting the colour without a group fills all groups, so the disabled rows can differ only
    // through what tabListArrowColor does with its flags.
    palette.setColor(QPalette::ButtonText, QColor(200, 100, 50));
    palette.setCurrentColorGroup(QPalette::Active);
    QCOMPARE(tabListArrowColor(palette, enabled, pressed), expected);
}

// The macro supplies a main function with the application object that widgets need.
QTEST_MAIN(TestTextEditorTabBar)
#include "tst_texteditor_tabbar.moc"
