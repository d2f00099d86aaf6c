#include "ui/theme.h"
#include "ui/themerestyler.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

Theme named(const char *name)
{
    Theme theme;
    theme.setTheme(QString::fromLatin1(name));
    return theme;
}

// A window with a tab in front and one behind, each holding a label and an input nested a few
// levels down, as the panes hold their tables.
struct TabbedWindow
{
    TabbedWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        tabs = new QTabWidget(&window);
        layout->addWidget(tabs);
        for (int i = 0; i < 2; ++i) {
            QWidget *page = new QWidget;
            QWidget *inner = page;
            for (int depth = 0; depth < 6; ++depth) {
                auto *nested = new QWidget(inner);
                (new QVBoxLayout(inner))->addWidget(nested);
                inner = nested;
            }
            auto *innerLayout = new QVBoxLayout(inner);
            labels[i] = new QLabel(QStringLiteral("label"), inner);
            inputs[i] = new QLineEdit(inner);
            innerLayout->addWidget(labels[i]);
            innerLayout->addWidget(inputs[i]);
            tabs->addTab(page, QStringLiteral("tab %1").arg(i));
        }
        window.resize(400, 300);
        window.show();
    }
    QWidget window;
    QTabWidget *tabs = nullptr;
    QLabel *labels[2] {};
    QLineEdit *inputs[2] {};
};

// The colours the sheet gives the two widgets, read from their palettes.
void verifyThemed(const QLabel *label, const QLineEdit *input, const Theme &theme)
{
    QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText),
             theme.staticTextColor());
    QCOMPARE(input->palette().color(QPalette::Active, QPalette::Base), theme.editorColor());
    QCOMPARE(input->palette().color(QPalette::Active, QPalette::Text), theme.textColor());
}

// The row's two themes and a tabbed window in the first: the change to it waited out, then both
// tabs shown once, so that each holds the first theme and the second is behind again.
struct ThemedTabs
{
    Theme before;
    Theme after;
    TabbedWindow shown;
};

std::unique_ptr<ThemedTabs> themedTabs()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    auto tabs = std::make_unique<ThemedTabs>();
    tabs->before = named(from.toLatin1().constData());
    tabs->after = named(to.toLatin1().constData());
    ThemeRestyler::setApplicationStyleSheet(tabs->before.styleSheet());
    if (!QTest::qWaitFor([] { return ThemeRestyler::waitingCount() == 0; }))
        return nullptr;
    tabs->shown.tabs->setCurrentIndex(1);
    tabs->shown.tabs->setCurrentIndex(0);
    return tabs;
}

// Counts the style changes each widget of the application receives.
class StyleChanges : public QObject
{
public:
    StyleChanges() { qApp->installEventFilter(this); }
    ~StyleChanges() override { qApp->removeEventFilter(this); }
    QHash<QObject *, int> counts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType())
            ++counts[watched];
        return false;
    }
};

} // namespace

// A new application sheet reaches every widget once: the shown ones at the change, the hidden
// ones in later turns of the loop or as they are shown, and the ones made afterwards through
// Qt's own polish.
class TestThemeRestyler : public QObject
{
    Q_OBJECT

private:
    static void changes();

private Q_SLOTS:
    void init();
    void cleanup();
    void shownWidgetsTakeTheThemeAtTheChange_data() { changes(); }
    void shownWidgetsTakeTheThemeAtTheChange();
    void aHiddenTabShownBeforeItsTurnTakesTheTheme_data() { changes(); }
    void aHiddenTabShownBeforeItsTurnTakesTheTheme();
    void hiddenWidgetsTakeTheThemeInLaterTurns_data() { changes(); }
    void hiddenWidgetsTakeTheThemeInLaterTurns();
    void aWidgetMadeAfterTheChangeTakesTheTheme_data() { changes(); }
    void aWidgetMadeAfterTheChangeTakesTheTheme();
    void aSecondChangeBeforeTheFirstEndsInTheSecond_data() { changes(); }
    void aSecondChangeBeforeTheFirstEndsInTheSecond();
    void everyWidgetIsRestyledOnce_data() { changes(); }
    void everyWidgetIsRestyledOnce();
    void aHoldKeepsTheHiddenWidgetsForItsEnd_data() { changes(); }
    void aHoldKeepsTheHiddenWidgetsForItsEnd();
};

void TestThemeRestyler::init()
{
    ThemeRestyler::setApplicationStyleSheet(named("Light").styleSheet());
    QTRY_COMPARE(ThemeRestyler::waitingCount(), 0);
}

void TestThemeRestyler::cleanup()
{
    ThemeRestyler::setApplicationStyleSheet(QString());
    QCOMPARE(ThemeRestyler::waitingCount(), 0);
}

// Each pair of themes, both ways where the colours of one are the other's opposite.
void TestThemeRestyler::changes()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("light to dark") << QStringLiteral("Light") << QStringLiteral("Dark");
    QTest::newRow("dark to light") << QStringLiteral("Dark") << QStringLiteral("Light");
    QTest::newRow("dark to sepia") << QStringLiteral("Dark") << QStringLiteral("Sepia");
}

void TestThemeRestyler::shownWidgetsTakeTheThemeAtTheChange()
{
    const std::unique_ptr<ThemedTabs> tabs = themedTabs();
    QVERIFY(tabs);
    const TabbedWindow &shown = tabs->shown;
    verifyThemed(shown.labels[0], shown.inputs[0], tabs->before);

    ThemeRestyler::setApplicationStyleSheet(tabs->after.styleSheet());
    // No turn of the loop has run yet.
    verifyThemed(shown.labels[0], shown.inputs[0], tabs->after);
    QVERIFY(ThemeRestyler::waitingCount() > 0);
}

void TestThemeRestyler::aHiddenTabShownBeforeItsTurnTakesTheTheme()
{
    const std::unique_ptr<ThemedTabs> tabs = themedTabs();
    QVERIFY(tabs);
    TabbedWindow &shown = tabs->shown;
    // Polished once, with the first theme, before it went behind.
    QVERIFY(!shown.labels[1]->isVisible());

    const Theme &after = tabs->after;
    ThemeRestyler::setApplicationStyleSheet(after.styleSheet());
    QVERIFY(ThemeRestyler::waitingCount() > 0);
    shown.tabs->setCurrentIndex(1);
    QVERIFY(shown.labels[1]->isVisible());
    verifyThemed(shown.labels[1], shown.inputs[1], after);
}

void TestThemeRestyler::hiddenWidgetsTakeTheThemeInLaterTurns()
{
    const std::unique_ptr<ThemedTabs> tabs = themedTabs();
    QVERIFY(tabs);
    const TabbedWindow &shown = tabs->shown;
    // A window closed after it was shown: its widgets stay polished and hidden.
    TabbedWindow closed;
    closed.window.hide();

    const Theme &after = tabs->after;
    ThemeRestyler::setApplicationStyleSheet(after.styleSheet());
    QTRY_COMPARE(ThemeRestyler::waitingCount(), 0);
    QVERIFY(!shown.labels[1]->isVisible());
    verifyThemed(shown.labels[1], shown.inputs[1], after);
    for (int i = 0; i < 2; ++i)
        verifyThemed(closed.labels[i], closed.inputs[i], after);
}

void TestThemeRestyler::aWidgetMadeAfterTheChangeTakesTheTheme()
{
    const std::unique_ptr<ThemedTabs> tabs = themedTabs();
    QVERIFY(tabs);
    const Theme &after = tabs->after;
    ThemeRestyler::setApplicationStyleSheet(after.styleSheet());

    // Made while hidden widgets still wait, and again once they all took the sheet.
    TabbedWindow early;
    verifyThemed(early.labels[0], early.inputs[0], after);
    QTRY_COMPARE(ThemeRestyler::waitingCount(), 0);
    TabbedWindow late;
    late.tabs->setCurrentIndex(1);
    for (int i = 0; i < 2; ++i)
        verifyThemed(late.labels[i], late.inputs[i], after);
}

void TestThemeRestyler::aSecondChangeBeforeTheFirstEndsInTheSecond()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    TabbedWindow shown;
    shown.tabs->setCurrentIndex(1);
    shown.tabs->setCurrentIndex(0);
    TabbedWindow closed;
    closed.window.hide();
    const Theme first = named(to.toLatin1().constData());
    const Theme second = named(from.toLatin1().constData());
    ThemeRestyler::setApplicationStyleSheet(first.styleSheet());
    QVERIFY(ThemeRestyler::waitingCount() > 0);
    ThemeRestyler::setApplicationStyleSheet(second.styleSheet());
    QTRY_COMPARE(ThemeRestyler::waitingCount(), 0);
    verifyThemed(shown.labels[0], shown.inputs[0], second);
    verifyThemed(shown.labels[1], shown.inputs[1], second);
    verifyThemed(closed.labels[0], closed.inputs[0], second);
    shown.tabs->setCurrentIndex(1);
    verifyThemed(shown.labels[1], shown.inputs[1], second);
}

// Qt's own repolish of an application sheet sends a nested widget one style change for each
// styled ancestor; the change here sends each one.
void TestThemeRestyler::everyWidgetIsRestyledOnce()
{
    const std::unique_ptr<ThemedTabs> tabs = themedTabs();
    QVERIFY(tabs);
    TabbedWindow &shown = tabs->shown;

    const std::unique_ptr<StyleChanges> changes = std::make_unique<StyleChanges>();
    ThemeRestyler::setApplicationStyleSheet(tabs->after.styleSheet());
    QTRY_COMPARE(ThemeRestyler::waitingCount(), 0);
    const QList<QWidget *> watched { shown.labels[0], shown.inputs[0], shown.labels[1],
                                     shown.inputs[1], shown.tabs,      &shown.window };
    for (QWidget *widget : watched)
        QCOMPARE(changes->counts.value(widget), 1);
}

// Held, the hidden widgets wait while the loop turns, a shown one still takes the sheet as it is
// shown, and the others take it in the turns after the hold.
void TestThemeRestyler::aHoldKeepsTheHiddenWidgetsForItsEnd()
{
    const std::unique_ptr<ThemedTabs> tabs = themedTabs();
    QVERIFY(tabs);
    TabbedWindow &shown = tabs->shown;
    TabbedWindow closed;
    closed.window.hide();

    std::optional<ThemeRestyler::Hold> hold(std::in_place);
    ThemeRestyler::setApplicationStyleSheet(tabs->after.styleSheet());
    const int waiting = ThemeRestyler::waitingCount();
    QVERIFY(waiting > 0);
    QTest::qWait(20);
    QCOMPARE(ThemeRestyler::waitingCount(), waiting);
    verifyThemed(closed.labels[0], closed.inputs[0], tabs->before);

    shown.tabs->setCurrentIndex(1);
    verifyThemed(shown.labels[1], shown.inputs[1], tabs->after);
    QVERIFY(ThemeRestyler::waitingCount() < waiting);

    hold.reset();
    QTRY_COMPARE(ThemeRestyler::waitingCount(), 0);
    for (int i = 0; i < 2; ++i)
        verifyThemed(closed.labels[i], closed.inputs[i], tabs->after);
}

QTEST_MAIN(TestThemeRestyler)
#include "tst_themerestyler.moc"
