#include "app/application.h"
#include "mainwindow/mainwindow.h"
#include "support/preferenceroot.h"
#include "support/shownmainwindow.h"
#include "table/view/tableview.h"
#include "ui/theme.h"
#include "ui/themerestyler.h"

#include <QStandardPaths>
#include <QtTest>

#include <optional>

namespace {

Theme named(const char *name)
{
    Theme theme;
    theme.setTheme(QString::fromLatin1(name));
    return theme;
}

// The geometry passes a table had run when a widget of its window first painted.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, const TableView *table)
        : window(window)
        , table(table)
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    std::optional<int> passes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!passes && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == window)
            passes = table->geometryPassCount();
        return false;
    }

private:
    const QWidget *window;
    const TableView *table;
};

} // namespace

// A theme change lays out the shown tables once the window has painted its new colours, and also
// when no paint comes.
class TestAppThemeLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theTablesLayOutAfterThePaint();
    void theTablesLayOutWhenTheWindowDoesNotPaint_data();
    void theTablesLayOutWhenTheWindowDoesNotPaint();

private:
    std::optional<PreferenceRoot> root;
};

void TestAppThemeLayout::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestAppThemeLayout::init()
{
    root.emplace();
    QVERIFY(root->isValid());
    // The first sheet goes through a new application style; the changes after it are the ones
    // the program's own change makes.
    Application::installTheme(named("Light"), {});
}

void TestAppThemeLayout::cleanup()
{
    qApp->setStyleSheet(QString());
    root.reset();
}

void TestAppThemeLayout::theTablesLayOutAfterThePaint()
{
    ShownMainWindow shown(900, 600);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    Application::installTheme(named("Light"), { &window });
    TableView *table = window.activeTable();
    QVERIFY(table);
    QTRY_VERIFY(!table->hasPendingGeometries() && ThemeRestyler::waitingCount() == 0);
    const int before = table->geometryPassCount();

    const FirstPaint paint(&window, table);
    Application::installTheme(named("Dark"), { &window });
    QCOMPARE(table->geometryPassCount(), before);
    QTRY_VERIFY(table->geometryPassCount() > before);
    QVERIFY(paint.passes);
    QCOMPARE(*paint.passes, before);
}

void TestAppThemeLayout::theTablesLayOutWhenTheWindowDoesNotPaint_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("hidden") << true;
    QTest::newRow("shown without updates") << false;
}

void TestAppThemeLayout::theTablesLayOutWhenTheWindowDoesNotPaint()
{
    QFETCH(bool, hidden);
    ShownMainWindow shown(900, 600);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    Application::installTheme(named("Light"), { &window });
    TableView *table = window.activeTable();
    QVERIFY(table);
    QTRY_VERIFY(!table->hasPendingGeometries() && ThemeRestyler::waitingCount() == 0);
    if (hidden)
        window.hide();
    else
        window.setUpdatesEnabled(false);
    const int before = table->geometryPassCount();

    const FirstPaint paint(&window, table);
    Application::installTheme(named("Dark"), { &window });
    QTRY_VERIFY(table->geometryPassCount() > before);
    QVERIFY(!paint.passes);
    QVERIFY(!table->hasPendingGeometries());
}

QTEST_MAIN(TestAppThemeLayout)
#include "tst_app_themelayout.moc"
