#include "commands/commandactionproperties.h"
#include "mainwindow/mainwindow.h"
#include "support/contexttranslator.h"
#include "support/preferenceroot.h"
#include "support/twocommandwindow.h"
#include "ui/sidebutton.h"
#include "ui/textfit.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

// The window's language switch: the catalogues it installs and removes, and what it relabels.
// The suite's qt.conf points Qt's translations at a folder of probe catalogues (German: Qt's
// and Qt's base; French: Qt's base only); the program's German catalogue is the test
// catalogue, whose titles read "T:" and the source.
class TestMainWindowRetranslate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void switchingLanguages_data();
    void switchingLanguages();
    void retranslatedTooltipsNameTheUsersShortcut();
    void languageChangeRetranslatesTheCommands();
    void menuBarRetranslatesTheCommandsOutsideEnglish_data();
    void menuBarRetranslatesTheCommandsOutsideEnglish();
    void catalogueRetitlesEveryMenuAndToolTip();

private:
    std::optional<PreferenceRoot> root;
};

namespace {

// Which of the three catalogues answer now.
struct Installed
{
    bool program = false;
    bool qt = false;
    bool qtBase = false;
};

Installed installedCatalogues()
{
    const QString probe = QStringLiteral("probe");
    return { QCoreApplication::translate("MainWindow", "&File") != QLatin1String("&File"),
             QCoreApplication::translate("QtProbe", "probe") != probe,
             QCoreApplication::translate("QtBaseProbe", "probe") != probe };
}

// Counts the language-change events the application object gets: Qt sends one for every
// catalogue installed or removed.
class CatalogueChanges : public QObject
{
public:
    CatalogueChanges() { QCoreApplication::instance()->installEventFilter(this); }
    ~CatalogueChanges() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

void collectMenus(QMenu *menu, QList<QMenu *> &into)
{
    if (!menu)
        return;
    into.append(menu);
    for (QAction *action : menu->actions())
        collectMenus(action->menu(), into);
}

QList<QMenu *> allMenus(QMenuBar *bar)
{
    QList<QMenu *> menus;
    for (QAction *action : bar->actions())
        collectMenus(action->menu(), menus);
    return menus;
}

QString sourceTitle(const QMenu *menu)
{
    return menu->menuAction()->property(CommandActionProperty::originalText).toString();
}

} // namespace

void TestMainWindowRetranslate::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowRetranslate::cleanup()
{
    MainWindow().setLanguage(ENGLISH);
    root.reset();
}

void TestMainWindowRetranslate::switchingLanguages_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QList<int>>("announced");
    QTest::addColumn<QString>("locale");
    // The catalogues that answer after the second switch.
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("qt");
    QTest::addColumn<bool>("qtBase");
    // Whether the second switch installed or removed any catalogue.
    QTest::addColumn<bool>("touched");
    QTest::newRow("to the test language and back")
        << int(GERMAN) << int(ENGLISH) << QList<int> { GERMAN, ENGLISH } << "en_US" << false
        << false << false << true;
    QTest::newRow("to the test language")
        << int(ENGLISH) << int(GERMAN) << QList<int> { GERMAN } << "de_DE" << true << true << true
        << true;
    QTest::newRow("the same language again")
        << int(GERMAN) << int(GERMAN) << QList<int> { GERMAN } << "de_DE" << true << true << true
        << false;
    QTest::newRow("the default choice reads as english")
        << int(GERMAN) << int(CURRENT_LANGUAGE) << QList<int> { GERMAN, ENGLISH } << "en_US"
        << false << false << false << true;
    QTest::newRow("the default choice from english")
        << int(ENGLISH) << int(CURRENT_LANGUAGE) << QList<int>() << "en_US" << false << false
        << false << false;
    QTest::newRow("no entry falls back to english")
        << int(GERMAN) << 42 << QList<int> { GERMAN, ENGLISH } << "en_US" << false << false
        << false << true;
    // French has the program's compiled-in catalogue and only Qt's base catalogue: Qt's
    // missing one stays out, and every German one is gone.
    QTest::newRow("missing catalogues stay out")
        << int(GERMAN) << int(FRENCH) << QList<int> { GERMAN, FRENCH } << "fr_FR" << true
        << false << true << true;
}

void TestMainWindowRetranslate::switchingLanguages()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QList<int>, announced);
    QFETCH(QString, locale);
    QFETCH(bool, program);
    QFETCH(bool, qt);
    QFETCH(bool, qtBase);
    QFETCH(bool, touched);
    const auto window = makeTwoCommandWindow();
    window->setLanguage(ENGLISH);
    QSignalSpy changed(window.get(), &MainWindow::languageChangedSignal);
    window->setLanguage(LanguageType(first));
    CatalogueChanges changes;
    window->setLanguage(LanguageType(second));
    QCOMPARE(changes.count > 0, touched);
    QList<int> seen;
    for (const QList<QVariant> &arguments : std::as_const(changed))
        seen << arguments.front().toInt();
    QCOMPARE(seen, announced);
    QCOMPARE(QLocale().name(), locale);
    const Installed now = installedCatalogues();
    QCOMPARE(now.program, program);
    QCOMPARE(now.qt, qt);
    QCOMPARE(now.qtBase, qtBase);
    // The window relabelled itself from whatever is installed now.
    QMenu *file = window->windowMenuBar()->actions().value(0)->menu();
    QVERIFY(file);
    const QString title = file->menuAction()->text();
    QCOMPARE(title,
             program ? QCoreApplication::translate("MainWindow", "&File") : QStringLiteral("&File"));
    // Only the test's German catalogue marks its titles.
    QCOMPARE(title.startsWith(QLatin1String("T:")), program && second == GERMAN);
    // Dialogs built from now on widen their texts only outside English.
    QCOMPARE(isEnglishUiLanguage(), locale == QLatin1String("en_US"));
}

void TestMainWindowRetranslate::retranslatedTooltipsNameTheUsersShortcut()
{
    const auto window = makeTwoCommandWindow();
    QCOMPARE(window->leftBarButton->toolTip(),
             QStringLiteral("Open or Close the Sidebar (ctrl+b)"));
    window->setCommandShortcut(
        namedCommand(QStringLiteral("Toggle Show Side Bar"), QStringLiteral("ctrl+k, ctrl+b")));
    window->retranslateUi();
    QCOMPARE(window->leftBarButton->toolTip(),
             QStringLiteral("Open or Close the Sidebar (ctrl+k, ctrl+b)"));
    // In the test language the translated text carries the same shortcut.
    window->setLanguage(GERMAN);
    QVERIFY(window->leftBarButton->toolTip().startsWith(QLatin1String("Seitenleiste an oder aus (")));
    QVERIFY(window->leftBarButton->toolTip().contains(QLatin1String("(ctrl+k, ctrl+b)")));
}

void TestMainWindowRetranslate::languageChangeRetranslatesTheCommands()
{
    const auto window = makeTwoCommandWindow();
    ContextTranslator translator("Commands");
    translator.texts = { { QStringLiteral("New File"), QStringLiteral("Neue Datei") } };
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
    const Command *own = window->commandTable.find(QStringLiteral("New File"));
    QVERIFY(own && own->action);
    QCOMPARE(own->action->text(), QStringLiteral("Neue Datei"));
    QCOMPARE(own->translatedName, QStringLiteral("Neue Datei"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendEvent(window.get(), &change);
    QCOMPARE(own->action->text(), QStringLiteral("New File"));
}

void TestMainWindowRetranslate::menuBarRetranslatesTheCommandsOutsideEnglish_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("german") << int(GERMAN) << QStringLiteral("Neue Datei");
    // English texts are the source texts already, so the bar leaves them.
    QTest::newRow("english") << int(ENGLISH) << QStringLiteral("New File");
}

void TestMainWindowRetranslate::menuBarRetranslatesTheCommandsOutsideEnglish()
{
    QFETCH(int, language);
    QFETCH(QString, shown);
    const auto window = makeTwoCommandWindow();
    window->setLanguage(LanguageType(language));
    ContextTranslator translator("Commands");
    translator.texts = { { QStringLiteral("New File"), QStringLiteral("Neue Datei") } };
    // The language-change events this posts wait in the queue, so only the bar retranslates.
    QCoreApplication::installTranslator(&translator);
    window->buildMenuBar();
    const QString text = window->commandTable.action(QStringLiteral("New File"))->text();
    QCoreApplication::removeTranslator(&translator);
    window->setLanguage(ENGLISH);
    QCOMPARE(text, shown);
}

void TestMainWindowRetranslate::catalogueRetitlesEveryMenuAndToolTip()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.setLanguage(ENGLISH);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral("Zelbrix_de"),
                           QCoreApplication::applicationDirPath() + QStringLiteral("/translations")));
    QCoreApplication::installTranslator(&catalogue);
    // The same language again: nothing is installed or announced, yet the window retranslates.
    QSignalSpy changed(&window, &MainWindow::languageChangedSignal);
    CatalogueChanges changes;
    window.setLanguage(ENGLISH);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(changes.count, 0);
    const QStringList named
        = { "&File", "Open &Recent File", "Reload", "Save Options", "File Location Information",
            "&Edit", "&Data", "&Move", "&Insert", "&Delete", "Du&plicate", "&Sort", "&Filter",
            "&Hide/Show", "&Transpose", "&Case", "&Numbers", "Date and Time", "Mu&lti-cell",
            "Strin&g Manipulation", "&Selection", "Fi&nd", "&View", "&Table Size", "&Grid Size",
            "&Headers", "&Tools", "&Go To", "&Preferences", "Contact &Us", "&Help" };
    // Submenus of the menu bar that are not among the named ones follow as well.
    const QStringList extra
        = { "Grid Appearance", "Row and Column Labels", "&Panes", "Theme", "Font" };
    const QList<QMenu *> menus = allMenus(window.windowMenuBar());
    QStringList seen;
    for (QMenu *menu : menus) {
        const QString source = sourceTitle(menu);
        seen << source;
        QCOMPARE(menu->menuAction()->text(), QStringLiteral("T:") + source);
    }
    for (const QString &title : named + extra)
        QVERIFY2(seen.contains(title), qPrintable(title));
    QCOMPARE(seen.size(), named.size() + extra.size());
    QVERIFY(window.leftBarButton->toolTip().startsWith(QLatin1String("Seitenleiste an oder aus (")));
    QCoreApplication::removeTranslator(&catalogue);
    window.setLanguage(ENGLISH);
    for (QMenu *menu : menus)
        QCOMPARE(menu->menuAction()->text(), sourceTitle(menu));
    QVERIFY(window.leftBarButton->toolTip().startsWith(QLatin1String("Open or Close the Sidebar (")));
}

QTEST_MAIN(TestMainWindowRetranslate)
#include "tst_mainwindow_retranslate.moc"
