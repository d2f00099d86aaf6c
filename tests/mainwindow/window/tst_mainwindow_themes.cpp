/*
 * Checks how files in the themes folder become themes a window can use, and how a window reacts
 * when the desktop changes between light and dark. init() gives each test its own preference root
 * and themes folder and pins the desktop scheme to light; cleanup() undoes this. The window tests
 * write theme files, build a window through makeWindow() and then read the colours from the
 * window's theme and from its settings, which both have to follow a change. Since file changes
 * arrive through the event loop, those checks poll instead of comparing at once.
 */
#include "core/utilities_folders.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformcolorscheme.h"
#include "support/preferenceroot.h"
#include "support/testfiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

// Custom theme files of the "Themes" folder and following the desktop's scheme.
class TestMainWindowThemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void themeFile_data();
    void themeFile();
    void editingTheCurrentThemeFileRethemes();
    void newFileReloadsEveryTheme();
    void unresolvedNameGetsItsThemeOnceLoaded();
    void settingsHandedInKeepTheCustomThemes();
    void systemSchemeSwitch_data();
    void systemSchemeSwitch();

private:
    std::unique_ptr<MainWindow> makeWindow(const QString &themeName);
    // An overload of the test slot with the same name. It stands outside the slots section, so Qt
    // Test doesn't run it.
    QString themeFile(const QString &name) const { return themes + QLatin1Char('/') + name; }
    // Optional so that init() can build a new root for every test and cleanup() can end it before
    // the next.
    std::optional<PreferenceRoot> root;
    QString themes;
};

namespace {

// The one colour the window tests use to tell which theme file is in effect.
QColor background(const Theme &theme)
{
    return theme.color(QStringLiteral("Background1Color"));
}

// A small theme file with three columns, the last left empty. themeText("#102030") gives the row
// "Background1Color,#102030," below the header.
QByteArray themeText(const QByteArray &color)
{
    return "Key,Value,Shade\nBackground1Color," + color + ",\nTextColor,#eeeeee,\n";
}

} // namespace

void TestMainWindowThemes::init()
{
    root.emplace();
    QVERIFY(root->isValid());
    // Asked for only once the preference root is in place, and created below because the tests
    // write into it before any window exists.
    themes = Utilities::themesFolderPath();
    QVERIFY(!themes.isEmpty());
    QVERIFY(QDir().mkpath(themes));
    // Without a fixed scheme the results would depend on the desktop the tests run on. The events
    // are then processed so that nothing pending from this switch reaches the window of the test.
    PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Light);
    QCoreApplication::processEvents();
}

// Qt Test calls this after a failed test too, so the override and the root never leak into the
// next one.
void TestMainWindowThemes::cleanup()
{
    PlatformColorScheme::setTestOverride(std::nullopt);
    QCoreApplication::processEvents();
    root.reset();
}

// The theme set here has only a name and no custom themes, so a name such as "Ocean" can be
// resolved only after the window has read the folder. A file the window should know from the start
// must be written before this call.
std::unique_ptr<MainWindow> TestMainWindowThemes::makeWindow(const QString &themeName)
{
    Settings settings;
    Theme theme;
    theme.setTheme(themeName);
    settings.setTheme(theme);
    auto window = std::make_unique<MainWindow>(settings, CommandTable(), ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window; deleting it on close as well would destroy it twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

void TestMainWindowThemes::themeFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("textColor");
    QTest::newRow("plain") << QByteArray("k,v,s\nTextColor,#111111,\n") << true << "#111111";
    // TextColor comes first as #111111 and later as #222222; the later row wins. The header's own
    // words don't matter, as "k,v,s" is accepted like any other.
    QTest::newRow("repeated key keeps the last row")
        << QByteArray("k,v,s\nTextColor,#111111,\nAccentColor,#333333,\nTextColor,#222222,x\n")
        << true << "#222222";
    QTest::newRow("quoted field") << QByteArray("k,v,s\n\"TextColor\",\"#123456\",\"a,b\"\n")
                                  << true << "#123456";
    // A file without a single colour row gives no theme at all, and neither does one with two
    // columns, even though its row holds a valid colour.
    QTest::newRow("header only") << QByteArray("k,v,s\n") << false << "";
    QTest::newRow("two columns") << QByteArray("k,v\nTextColor,#111111\n") << false << "";
}

void TestMainWindowThemes::themeFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    QFETCH(QString, textColor);
    // Placed outside the themes folder, because the file is handed to the loader directly. The two
    // dots show where the name is cut: "Sea.Breeze.csv" becomes "Sea".
    const QString path = root->root() + QStringLiteral("/Sea.Breeze.csv");
    QVERIFY(writeFile(path, content));
    Theme theme;
    MainWindow::loadCustomThemeFile(path, theme);
    // The name is the file name up to its first dot.
    QCOMPARE(theme.customThemeNames(), loaded ? QStringList({ "Sea" }) : QStringList());
    if (!loaded)
        return;
    // Theme names are matched without regard to case or outer spaces, while currentThemeName()
    // gives the name as it was loaded.
    theme.setTheme(QStringLiteral(" sea "));
    QCOMPARE(theme.currentThemeName(), QStringLiteral("Sea"));
    QCOMPARE(theme.color(QStringLiteral("TextColor")), QColor(textColor));
    // A built-in theme chosen afterwards shows its own colours again.
    theme.setTheme(QStringLiteral("Light"));
    QVERIFY(theme.color(QStringLiteral("TextColor")) != QColor(textColor));
}

void TestMainWindowThemes::editingTheCurrentThemeFileRethemes()
{
    QVERIFY(writeFile(themeFile(QStringLiteral("Ocean.csv")), themeText("#102030")));
    const auto window = makeWindow(QStringLiteral("Ocean"));
    QVERIFY(window->themesFolderWatcher());
    QCOMPARE(window->windowTheme().currentThemeName(), QStringLiteral("Ocean"));
    QCOMPARE(background(window->windowTheme()), QColor("#102030"));
    QVERIFY(writeFile(themeFile(QStringLiteral("Ocean.csv")), themeText("#405060")));
    // The change is noticed by the folder watcher, which reports through the event loop, so the
    // new colour can't be expected right after the write.
    QTRY_COMPARE(background(window->windowTheme()), QColor("#405060"));
    // The window's settings hold a theme of their own, which must not keep the old colour.
    QCOMPARE(background(window->windowSettings().theme()), QColor("#405060"));
}

void TestMainWindowThemes::newFileReloadsEveryTheme()
{
    QVERIFY(writeFile(themeFile(QStringLiteral("Ocean.csv")), themeText("#102030")));
    const auto window = makeWindow(QStringLiteral("Forest"));
    // Not loaded yet: the Dark palette stands in and the asked-for name is kept.
    QCOMPARE(window->windowSettings().theme().storedThemeName(), QStringLiteral("Forest"));
    // The other files end in .csv; this one shows that .txt is read as a theme too.
    QVERIFY(writeFile(themeFile(QStringLiteral("Forest.txt")), themeText("#0a5a0a")));
    // Ocean and Forest make two. Once Forest is loaded, the name kept from the start resolves and
    // the window changes to it without being asked again.
    QTRY_COMPARE(window->windowSettings().theme().customThemeNames().size(), 2);
    QTRY_COMPARE(background(window->windowTheme()), QColor("#0a5a0a"));
    QCOMPARE(window->windowTheme().currentThemeName(), QStringLiteral("Forest"));
    // Both files are watched now.
    QCOMPARE(window->themesFolderWatcher()->files().size(), 2);
}

void TestMainWindowThemes::unresolvedNameGetsItsThemeOnceLoaded()
{
    Theme theme;
    theme.setTheme(QStringLiteral("Ocean"));
    // An unknown name falls back to the Dark palette but is still stored, which is what lets
    // reapplyCurrentTheme() find the theme later.
    QCOMPARE(theme.paletteName(), QStringLiteral("Dark"));
    QCOMPARE(theme.storedThemeName(), QStringLiteral("Ocean"));
    theme.addCustomTheme(QStringLiteral("Ocean"), { { "Background1Color", { "#102030", "" } } });
    // Adding changes nothing applied; re-applying the stored name does.
    QVERIFY(background(theme) != QColor("#102030"));
    theme.reapplyCurrentTheme();
    QCOMPARE(theme.currentThemeName(), QStringLiteral("Ocean"));
    QCOMPARE(background(theme), QColor("#102030"));
    // Adding a name that exists replaces its colours and leaves one entry. Again they show only
    // after the theme is applied anew.
    theme.addCustomTheme(QStringLiteral("Ocean"), { { "Background1Color", { "#203040", "" } } });
    QCOMPARE(theme.customThemeNames(), QStringList({ "Ocean" }));
    theme.reapplyCurrentTheme();
    QCOMPARE(background(theme), QColor("#203040"));
}

void TestMainWindowThemes::settingsHandedInKeepTheCustomThemes()
{
    QVERIFY(writeFile(themeFile(QStringLiteral("Ocean.csv")), themeText("#102030")));
    const auto window = makeWindow(QStringLiteral("Ocean"));
    // Makes sure the window has read the file before it is removed below.
    QCOMPARE(background(window->windowTheme()), QColor("#102030"));
    // As the application hands every window its settings after start-up: they were read from
    // the settings file and carry the theme's name only.
    Settings handedIn;
    Theme named;
    named.setTheme(QStringLiteral("Ocean"));
    handedIn.setTheme(named);
    // Hand-overs come with every plug-in refresh and settings change: they carry over the
    // themes the window has read instead of reading the folder again (the watcher follows
    // the folder), so a file gone before its change is seen still leaves the theme in place.
    QVERIFY(QFile::remove(themeFile(QStringLiteral("Ocean.csv"))));
    // `handedIn` knows the name "Ocean" but none of its colours. Taken over as it is, it would
    // drop the window to the fallback palette.
    window->setSettings(handedIn, true);
    QCOMPARE(window->windowSettings().theme().customThemeNames(), QStringList({ "Ocean" }));
    QCOMPARE(window->windowTheme().currentThemeName(), QStringLiteral("Ocean"));
    QCOMPARE(background(window->windowTheme()), QColor("#102030"));
}

void TestMainWindowThemes::systemSchemeSwitch_data()
{
    QTest::addColumn<QString>("themeName");
    QTest::addColumn<bool>("throughEvent");
    QTest::addColumn<bool>("follows");
    // Only "System" may follow the desktop. Dark and Light are fixed choices and must ignore both
    // ways in which a change can arrive.
    QTest::newRow("System, scheme reported") << "System" << false << true;
    QTest::newRow("System, theme event") << "System" << true << true;
    QTest::newRow("Dark, scheme reported") << "Dark" << false << false;
    QTest::newRow("Dark, theme event") << "Dark" << true << false;
    QTest::newRow("Light, scheme reported") << "Light" << false << false;
}

void TestMainWindowThemes::systemSchemeSwitch()
{
    QFETCH(QString, themeName);
    QFETCH(bool, throughEvent);
    QFETCH(bool, follows);
    const auto window = makeWindow(themeName);
    // Attached after the window is built, so signals from its construction aren't counted.
    QSignalSpy themeSignal(window.get(), &MainWindow::setThemeSignal);
    if (throughEvent) {
        PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Dark);
        // The event says only that something changed and carries no scheme, so the override is set
        // before it is sent.
        QEvent event(QEvent::ThemeChange);
        QCoreApplication::sendEvent(window.get(), &event);
    } else {
        PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Dark);
    }
    if (follows) {
        QTRY_VERIFY(!themeSignal.isEmpty());
        // The switch may be announced more than once; the last signal holds the final theme.
        const Theme sent = themeSignal.last().front().value<Theme>();
        QCOMPARE(sent.currentThemeName(), QStringLiteral("System"));
        QVERIFY(sent.systemIsDark());
        QVERIFY(window->windowSettings().theme().systemIsDark());
    } else {
        // A signal that must not come can't be polled for, so the event loop gets 50 ms in which a
        // wrong one could show up.
        QTest::qWait(50);
        QVERIFY(themeSignal.isEmpty());
        QCOMPARE(window->windowSettings().theme().currentThemeName(), themeName);
    }
}

QTEST_MAIN(TestMainWindowThemes)
#include "tst_mainwindow_themes.moc"
