#include "app/application.h"
#include "mainwindow/mainwindow.h"
#include "support/preferenceroot.h"
#include "support/shownmainwindow.h"
#include "table/view/tableview.h"
#include "ui/theme.h"
#include "ui/themerestyler.h"

#include <QStandardPaths>
#include <QTimer>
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

// The geometry passes a table had run when a widget of its window first painted, and the paints
// of the window's widgets.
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
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == window) {
            ++paints;
            if (!passes)
                passes = table->geometryPassCount();
        }
        return false;
    }

private:
    const QWidget *window;
    const TableView *table;
};

// A main window on screen, alone or in a frame of its own as the program shows it.
struct ShownWindow
{
    explicit ShownWindow(bool framed)
    {
        if (!framed) {
            bare.emplace(900, 600);
            window = &bare->window;
            return;
        }
        frame = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(frame.get());
        layout->setContentsMargins(0, 0, 0, 0);
        window = new MainWindow;
        window->setWindowFlags(Qt::Widget);
        layout->addWidget(window);
        frame->resize(900, 600);
        frame->show();
    }
    QWidget *top() const { return window->window(); }
    bool exposed() const { return QTest::qWaitForWindowExposed(top()); }

    // The window exposed and put in Light, its table laid out and the restyler's queue waited
    // out, so that what a test sees afterwards comes from its own change. The table stays null
    // when any of it fails.
    void settleInLight()
    {
        QVERIFY(exposed());
        Application::installTheme(named("Light"), { window });
        TableView *active = window->activeTable();
        QVERIFY(active);
        QTRY_VERIFY(!active->hasPendingGeometries() && ThemeRestyler::waitingCount() == 0);
        table = active;
    }

    std::unique_ptr<QWidget> frame;
    std::optional<ShownMainWindow> bare;
    MainWindow *window = nullptr;
    TableView *table = nullptr;
};

void framings()
{
    QTest::addColumn<bool>("framed");
    QTest::newRow("alone") << false;
    QTest::newRow("framed") << true;
}

} // namespace

// A theme change paints the window's new colours in a turn of the loop after the change, lays out
// the shown tables once the window has painted, also when no paint comes, and leaves the hidden
// widgets' turns until then.
class TestAppThemeLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theWindowPaintsAfterTheTimersDueAtTheChange_data() { framings(); }
    void theWindowPaintsAfterTheTimersDueAtTheChange();
    void theTablesLayOutAfterThePaint_data() { framings(); }
    void theTablesLayOutAfterThePaint();
    void aSecondChangeBeforeTheLoopRunsPaintsOnce();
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

void TestAppThemeLayout::theWindowPaintsAfterTheTimersDueAtTheChange()
{
    QFETCH(bool, framed);
    ShownWindow shown(framed);
    shown.settleInLight();
    QVERIFY(shown.table);
    MainWindow &window = *shown.window;
    TableView *table = shown.table;

    const FirstPaint paint(shown.top(), table);
    Application::installTheme(named("Dark"), { &window });
    // A timer, not a posted call: the loop serves the timers due after the change's posted events.
    std::optional<bool> paintedBefore;
    QTimer due;
    due.setSingleShot(true);
    connect(&due, &QTimer::timeout, this, [&] { paintedBefore = paint.passes.has_value(); });
    due.start(0);
    QTRY_VERIFY(paintedBefore && paint.passes);
    QVERIFY(!*paintedBefore);
}

void TestAppThemeLayout::theTablesLayOutAfterThePaint()
{
    QFETCH(bool, framed);
    ShownWindow shown(framed);
    shown.settleInLight();
    QVERIFY(shown.table);
    MainWindow &window = *shown.window;
    TableView *table = shown.table;
    const int before = table->geometryPassCount();

    const FirstPaint paint(shown.top(), table);
    Application::installTheme(named("Dark"), { &window });
    QCOMPARE(table->geometryPassCount(), before);
    QTRY_VERIFY(table->geometryPassCount() > before);
    QVERIFY(paint.passes);
    QCOMPARE(*paint.passes, before);
}

// The second change's window takes the paint the first one asked for; the window paints its
// updates afterwards as before.
void TestAppThemeLayout::aSecondChangeBeforeTheLoopRunsPaintsOnce()
{
    ShownWindow shown(true);
    shown.settleInLight();
    QVERIFY(shown.table);
    MainWindow &window = *shown.window;
    TableView *table = shown.table;
    const int before = table->geometryPassCount();

    const FirstPaint paint(shown.top(), table);
    Application::installTheme(named("Dark"), { &window });
    Application::installTheme(named("Sepia"), { &window });
    QTRY_VERIFY(paint.passes && table->geometryPassCount() > before
                && ThemeRestyler::waitingCount() == 0);
    QCOMPARE(*paint.passes, before);

    const int paints = paint.paints;
    table->viewport()->update();
    QTRY_VERIFY(paint.paints > paints);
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
    ShownWindow shown(false);
    shown.settleInLight();
    QVERIFY(shown.table);
    MainWindow &window = *shown.window;
    TableView *table = shown.table;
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
