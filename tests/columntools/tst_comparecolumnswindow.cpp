#include "columntools/comparecolumnswindow.h"
#include "support/toolwindowfixtures.h"
#include "table/model/tablemodel.h"

#include <QLabel>
#include <QtTest>

// The comparison window's own part: which sources it compares, reading them again, and the
// colours of the theme it is given.
class TestCompareColumnsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comparesOnlyWhenBothSourcesAreSet_data();
    void comparesOnlyWhenBothSourcesAreSet();
    void aRefreshReadsTheTablesAgain();
    void settingsColourTheWindow_data();
    void settingsColourTheWindow();
};

namespace {

CompareColumnsWindow *newWindow(const Settings &settings = Settings())
{
    return new CompareColumnsWindow(settings, QString(), {}, {}, {}, {}, QString());
}

} // namespace

void TestCompareColumnsWindow::comparesOnlyWhenBothSourcesAreSet_data()
{
    QTest::addColumn<int>("columnA");
    QTest::addColumn<int>("columnB");
    QTest::addColumn<bool>("tableB");
    QTest::addColumn<bool>("compared");
    QTest::newRow("both set") << 0 << 0 << true << true;
    QTest::newRow("B without a table") << 0 << 0 << false << false;
    QTest::newRow("A's column outside its table") << 1 << 0 << true << false;
    QTest::newRow("no column chosen for B") << 0 << -1 << true << false;
}

void TestCompareColumnsWindow::comparesOnlyWhenBothSourcesAreSet()
{
    QFETCH(int, columnA);
    QFETCH(int, columnB);
    QFETCH(bool, tableB);
    QFETCH(bool, compared);
    TableModel a(true);
    TableModel b(true);
    fillColumn(a, { "key", "k1", "K2 ", " k3" });
    fillColumn(b, { "key", "k2", "k4" });
    std::unique_ptr<CompareColumnsWindow> window(newWindow());
    CompareColumnsConfig config;
    config.sourceA.tableModel = &a;
    config.sourceA.column = columnA;
    config.sourceB.tableModel = tableB ? &b : nullptr;
    config.sourceB.column = columnB;
    const int before = window->compareCount();
    window->setConfig(config);
    QCOMPARE(window->compareCount(), before + (compared ? 1 : 0));
    QCOMPARE(window->aOnlyValues(), compared ? QStringList({ "k1", "k3" }) : QStringList());
    QCOMPARE(window->bothValues(), compared ? QStringList({ "K2" }) : QStringList());
    QCOMPARE(window->bOnlyValues(), compared ? QStringList({ "k4" }) : QStringList());
}

void TestCompareColumnsWindow::aRefreshReadsTheTablesAgain()
{
    TableModel a(true);
    TableModel b(true);
    fillColumn(a, { "key", "k1", "k2" });
    fillColumn(b, { "key", "k2", "k4" });
    std::unique_ptr<CompareColumnsWindow> window(newWindow());
    CompareColumnsConfig config;
    config.sourceA.tableModel = &a;
    config.sourceA.column = 0;
    config.sourceB.tableModel = &b;
    config.sourceB.column = 0;
    window->setConfig(config);
    QCOMPARE(window->bOnlyValues(), QStringList({ "k4" }));
    b.setData(b.index(2, 0), QStringLiteral("k1"));
    window->refreshSourcesAndCompare();
    QVERIFY(window->aOnlyValues().isEmpty());
    QCOMPARE(window->bothValues(), QStringList({ "k1", "k2" }));
    QVERIFY(window->bOnlyValues().isEmpty());
}

void TestCompareColumnsWindow::settingsColourTheWindow_data()
{
    QTest::addColumn<QString>("themeName");
    QTest::newRow("dark") << QStringLiteral("Dark");
    QTest::newRow("light") << QStringLiteral("Light");
    QTest::newRow("solarized light") << QStringLiteral("Solarized Light");
}

void TestCompareColumnsWindow::settingsColourTheWindow()
{
    QFETCH(QString, themeName);
    // Built with one theme, handed another.
    const QString first = themeName == QLatin1String("Dark") ? QStringLiteral("Light")
                                                             : QStringLiteral("Dark");
    std::unique_ptr<CompareColumnsWindow> window(newWindow(settingsWithTheme(first)));
    Theme built;
    built.setTheme(first);
    QCOMPARE(window->palette().color(QPalette::Window), built.background1Color());

    window->setSettings(settingsWithTheme(themeName));
    Theme theme;
    theme.setTheme(themeName);
    QCOMPARE(window->windowSettings().theme().currentThemeName(), themeName);
    QCOMPARE(window->palette().color(QPalette::Window), theme.background1Color());
    QCOMPARE(window->palette().color(QPalette::WindowText), theme.staticTextColor());
    QCOMPARE(window->palette().color(QPalette::Base), theme.editorColor());
    QCOMPARE(window->palette().color(QPalette::Button), theme.background4Color());
    QCOMPARE(window->palette().color(QPalette::ButtonText), theme.textColor());
    QCOMPARE(window->palette().color(QPalette::Disabled, QPalette::ButtonText),
             theme.disabledTextColor());
    QVERIFY(window->autoFillBackground());
    // The window's texts follow.
    const QLabel *summary = window->findChild<QLabel *>();
    QVERIFY(summary);
    QCOMPARE(summary->palette().color(QPalette::WindowText), theme.staticTextColor());
}

QTEST_MAIN(TestCompareColumnsWindow)
#include "tst_comparecolumnswindow.moc"
