/*
 * Builds main windows from chosen or built-in commands and compares the resulting menus, title bar
 * and colours with what is expected. Most tests go through makeWindow(), whose commands use their
 * name as menu text, so an entry can be recognised by its name; two use the full command table,
 * and the last two put the window into a frame. Menus are found by their position in the bar and
 * recognised by the untranslated title kept in a property, which stays put when the visible title
 * changes. Each test row gets its own preference root.
 */
#include "core/utilities_colors.h"
#include "mainwindow/mainwindow.h"
#include "support/contexttranslator.h"
#include "support/emptycommandtable.h"
#include "support/fixtures.h"
#include "support/framedmainwindow.h"
#include "support/preferenceroot.h"
#include "ui/titlebarbutton.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QMultiHash>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include <memory>
#include <optional>

// The menu bar the window builds from its commands, the recent-files submenu, the title bar
// that holds the bar, the menus' retranslation and the title-bar colours of the theme.
class TestMainWindowMenuBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void elevenMenusInOrder();
    void commandsArePlacedWithoutEmptyGroups();
    void windowOnlyActionsSitOnTheWindow();
    void recentFilesMenu_data();
    void recentFilesMenu();
    void menuBarSitsInTheTitleBar();
    void languageChangeRetitlesTheMenus();
    void themeSetsTheTitleBarColours();
    void builtInCommandsFillEveryMenu();
    void everyCommandStandsInTheMenuOfItsCategory();
    void walkEqualsTheListing();
    void translateMenuTitle_data();
    void translateMenuTitle();
    void titleBarHoldsItsWidgetsInOrder();
    void maximisedFrameChecksTheButton();
    void pressOnASpacerReachesTheFrame();

private:
    std::unique_ptr<MainWindow> makeWindow(const QStringList &names);
    std::optional<PreferenceRoot> root;
};

namespace {

// Flattens one menu level into strings, with "-" for a separator, so a whole menu can be compared
// in one step. Submenus appear by title and are not entered.
QStringList titles(const QMenu *menu)
{
    QStringList result;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions)
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// The index is the position in the bar: 0 is File, 1 Edit, 2 Data and 10 Help. It must be in
// range, since at() doesn't check it for the caller.
QMenu *topMenu(const MainWindow &window, int index)
{
    return window.windowMenuBar()->actions().at(index)->menu();
}

} // namespace

void TestMainWindowMenuBar::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowMenuBar::cleanup()
{
    root.reset();
}

// The window gets only the named commands, in the order given. The text equals the name, so
// titles() returns command names for plain entries.
std::unique_ptr<MainWindow> TestMainWindowMenuBar::makeWindow(const QStringList &names)
{
    CommandTable commands = emptyCommandTable();
    for (const QString &name : names) {
        Command command;
        command.name = name;
        command.menuText = name;
        commands.commands.push_back(command);
    }
    auto window = std::make_unique<MainWindow>(Settings(), commands, ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window; deletion on close as well would free it twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

void TestMainWindowMenuBar::elevenMenusInOrder()
{
    const auto window = makeWindow({});
    QStringList sources;
    const QList<QAction *> bar = window->windowMenuBar()->actions();
    for (const QAction *action : bar) {
        QVERIFY(action->menu());
        // The entry in the bar and the menu behind it must carry the same title.
        QCOMPARE(action->text(), action->menu()->title());
        // The property holds the source text that later translations start from.
        sources << action->property("originalText").toString();
    }
    // All eleven menus exist even though this window has no commands.
    QCOMPARE(sources,
             (QStringList { "&File", "&Edit", "&Data", "&Selection", "Fi&nd", "&View", "&Tools",
                            "&Go To", "&Preferences", "Contact &Us", "&Help" }));
    // Without commands the recent-files submenu is all the File menu holds.
    QCOMPARE(titles(topMenu(*window, 0)), QStringList { "Open &Recent File" });
    QCOMPARE(window->recentFilesMenu()->menuAction()->property("originalText").toString(),
             QStringLiteral("Open &Recent File"));
}

// The names are passed in mixed order, yet the menu follows its own layout. Groups without a
// command leave no trace: separators stand only between filled groups, never doubled or at an end,
// and a submenu appears only when it has an entry.
void TestMainWindowMenuBar::commandsArePlacedWithoutEmptyGroups()
{
    const auto window = makeWindow({ "Exit", "Save File", "New File", "Undo", "Reload File",
                                     "Copy File Path to Clipboard", "Check for Updates" });
    QCOMPARE(titles(topMenu(*window, 0)),
             (QStringList { "New File", "Open &Recent File", "-", "Save File", "-", "Reload",
                            "File Location Information", "-", "Exit" }));
    // Position 5 counts the separators: New File 0, recent files 1, separator 2, Save File 3,
    // separator 4, Reload 5.
    const QMenu *reload = topMenu(*window, 0)->actions().at(5)->menu();
    QVERIFY(reload);
    QCOMPARE(titles(reload), QStringList { "Reload File" });
    QCOMPARE(titles(topMenu(*window, 1)), QStringList { "Undo" });
    QCOMPARE(titles(topMenu(*window, 10)), QStringList { "Check for Updates" });
    // The window's own action is what the menu shows.
    QCOMPARE(topMenu(*window, 1)->actions().at(0),
             window->commandTable.action(QStringLiteral("Undo")));
}

// These commands appear in no menu, so their actions must be added to the window itself; without
// that, their shortcuts would have no widget to work through.
void TestMainWindowMenuBar::windowOnlyActionsSitOnTheWindow()
{
    const auto window = makeWindow({ "Switch to Tab 3", "Rename Folder" });
    QAction *tab = window->commandTable.action(QStringLiteral("Switch to Tab 3"));
    QAction *folder = window->commandTable.action(QStringLiteral("Rename Folder"));
    QVERIFY(window->actions().contains(tab));
    QVERIFY(window->actions().contains(folder));
    // One associated object, the window found above, means that no menu holds the action as well.
    QVERIFY(tab->associatedObjects().size() == 1);
}

// An empty list still gives one entry, the placeholder, and a long one is cut at 25.
void TestMainWindowMenuBar::recentFilesMenu_data()
{
    QTest::addColumn<int>("paths");
    QTest::addColumn<int>("entries");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("a few") << 3 << 3;
    QTest::newRow("more than the menu shows") << 30 << 25;
}

void TestMainWindowMenuBar::recentFilesMenu()
{
    QFETCH(int, paths);
    QFETCH(int, entries);
    const auto window = makeWindow({});
    // The list is filled directly, behind the window's back, so the menu has to be rebuilt by hand
    // below. The files are never written here; the menu lists paths without needing them on disk.
    for (int i = 0; i < paths; ++i)
        window->recentFiles << root->root() + QStringLiteral("/file%1.csv").arg(i);
    window->rebuildRecentFilesMenu();
    const QList<QAction *> actions = window->recentFilesMenu()->actions();
    QCOMPARE(actions.size(), entries);
    if (paths == 0) {
        QCOMPARE(actions.front()->text(), QStringLiteral("(none)"));
        // The placeholder carries no path, which tells it apart from a real entry.
        QVERIFY(!actions.front()->data().isValid());
        // The checks below read the first path and would fail on an empty list.
        return;
    }
    QCOMPARE(actions.front()->text(), window->recentFiles.front());
    // The cut drops the tail: of 30 paths, the last one shown is at index 24, file24.csv.
    QCOMPARE(actions.back()->data().toString(), window->recentFiles.at(entries - 1));
}

void TestMainWindowMenuBar::menuBarSitsInTheTitleBar()
{
    const auto window = makeWindow({ "New File" });
    QMenuBar *bar = window->windowMenuBar();
    QVERIFY(bar);
    // The bar lives in a container inside the title bar, and the container is as wide as the
    // reported area.
    QCOMPARE(bar->parentWidget(), window->menuBarContainer);
    QVERIFY(window->titleBar->isAncestorOf(bar));
    // The area is the bar's preferred width plus 10, so it has to be worked out again whenever
    // titles or font change.
    QCOMPARE(window->menuBarAreaWidth(), bar->sizeHint().width() + 10);
    QCOMPARE(window->menuBarContainer->width(), window->menuBarAreaWidth());
    QCOMPARE(bar->font().pointSize(), 10);
    // The window's own menu-bar slot stays empty: asking again would make a second bar.
    QVERIFY(window->menuWidget() != bar);
}

void TestMainWindowMenuBar::languageChangeRetitlesTheMenus()
{
    const auto window = makeWindow({ "New File", "Reload File" });
    ContextTranslator translator;
    // One key has its mnemonic and the others don't, which exercises both ways of looking up a
    // title. The entry for New File is a trap: it must not be used, as that text belongs to a
    // command.
    translator.texts = { { QStringLiteral("&File"), QStringLiteral("&Datei") },
                         { QStringLiteral("Edit"), QStringLiteral("Bearbeiten") },
                         { QStringLiteral("New File"), QStringLiteral("wrong") },
                         { QStringLiteral("Open Recent File"), QStringLiteral("Zuletzt") },
                         { QStringLiteral("Reload"), QStringLiteral("Neu laden") } };
    QCoreApplication::installTranslator(&translator);
    // The same language again installs nothing but still retranslates the window.
    QSignalSpy changed(window.get(), &MainWindow::languageChangedSignal);
    // Asking for the current language is the trigger; the signal count of zero shows that no
    // switch was reported, while the titles below still change.
    window->setLanguage(MainWindow::currentLanguage());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(topMenu(*window, 0)->title(), QStringLiteral("&Datei"));
    QCOMPARE(topMenu(*window, 1)->title(), QStringLiteral("Bearbeiten"));
    QCOMPARE(window->recentFilesMenu()->title(), QStringLiteral("Zuletzt"));
    // Entries here are New File, recent files, a separator and then Reload, hence 3.
    const QMenu *reload = topMenu(*window, 0)->actions().value(3)->menu();
    QVERIFY(reload);
    QCOMPARE(reload->title(), QStringLiteral("Neu laden"));
    // A command's text is the command table's to translate.
    QCOMPARE(topMenu(*window, 0)->actions().at(0)->text(), QStringLiteral("New File"));
    // The new titles have other widths, so the area must already have been measured again.
    const int widthTranslated = window->menuBarAreaWidth();
    QCOMPARE(widthTranslated, window->windowMenuBar()->sizeHint().width() + 10);
    // A second pass must change nothing. It starts from the stored source text, not from the title
    // now on show.
    window->retranslateMenus();
    QCOMPARE(topMenu(*window, 0)->title(), QStringLiteral("&Datei"));
    // With the translator gone, the titles fall back to their source text, which works only
    // because that text was kept.
    QCoreApplication::removeTranslator(&translator);
    window->retranslateMenus();
    QCOMPARE(topMenu(*window, 0)->title(), QStringLiteral("&File"));
    QCOMPARE(topMenu(*window, 1)->title(), QStringLiteral("&Edit"));
    // The pointer was taken before the retranslation and still shows the current title: menus are
    // retitled in place, not rebuilt.
    QCOMPARE(reload->title(), QStringLiteral("Reload"));
}

void TestMainWindowMenuBar::themeSetsTheTitleBarColours()
{
    const auto window = makeWindow({});
    QSignalSpy colour(window.get(), &MainWindow::titleBarColorChangedSignal);
    // Setting the theme the window already has still applies it and sends the signal once; there
    // is no shortcut for an unchanged theme.
    window->setTheme(window->windowTheme());
    QCOMPARE(colour.count(), 1);
    const Theme &theme = window->windowTheme();
    const QColor background = theme.color(QStringLiteral("Background1Color"));
    const QColor text = theme.color(QStringLiteral("StaticTextColor"));
    QCOMPARE(window->titleBarColor(), background);
    // The colour can be read by property name too, and both ways must give the same value.
    QCOMPARE(window->property("titleBarColor").value<QColor>(), background);
    QCOMPARE(window->activeTitleTextColor(), text);
    // The inactive colour isn't a theme entry of its own but is derived from the active one.
    QCOMPARE(window->inactiveTitleTextColor(),
             Utilities::shadeColor(window->activeTitleTextColor(), 180, 150));
    // The style rules select on this property, so it must be set for the active colour below to
    // apply.
    QVERIFY(window->windowMenuBar()->property("windowActive").toBool());
    // The title bar holds the chrome's rules, so a theme change restyles only what is in it.
    QVERIFY(window->titleBarWidget()->styleSheet().contains(
        QStringLiteral("QMenuBar[windowActive=true]::item {color: %1;}").arg(text.name())));
    // The window's own sheet is the fixed one, without anything from the theme.
    QCOMPARE(window->styleSheet(), MainWindow::windowStyleSheet());
    // The tables take the theme's colours from the application's sheet; a rule of the window's
    // own would cover them.
    QVERIFY(!window->titleBarWidget()->styleSheet().contains(QStringLiteral("TableView")));
    QVERIFY(!window->styleSheet().contains(QStringLiteral("TableView")));
}

void TestMainWindowMenuBar::builtInCommandsFillEveryMenu()
{
    MainWindow window { Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig() };
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Every command that the menu layout names must exist in the built-in table.
    QCOMPARE(window.missingMenuCommands(), QStringList());

    const QMenu *data = topMenu(window, 2);
    QStringList submenus;
    QStringList direct;
    // Splits one level of the Data menu in two lists: submenus by their source title, commands by
    // their untranslated name. Separators go into neither.
    for (const QAction *action : data->actions()) {
        if (action->menu())
            submenus << action->menu()->menuAction()->property("originalText").toString();
        else if (!action->isSeparator())
            direct << action->property("originalName").toString();
    }
    QCOMPARE(submenus,
             (QStringList { "&Move", "&Insert", "&Delete", "Du&plicate", "&Sort", "&Filter",
                            "&Hide/Show", "&Transpose", "&Case", "&Numbers", "Date and Time",
                            "Mu&lti-cell", "Strin&g Manipulation" }));
    // Count, first and last entry pin the plain commands without listing all nine.
    QCOMPARE(direct.size(), 9);
    QCOMPARE(direct.front(), QStringLiteral("Prepend Cell Contents"));
    QCOMPARE(direct.back(), QStringLiteral("New SQL Query"));

    // The rows in no menu act through the window itself.
    const QList<QAction *> own = window.actions();
    QVERIFY(own.contains(
        window.commandTable.member(QStringLiteral("SwitchToTab10Command")).action.data()));
    QVERIFY(own.contains(
        window.commandTable.member(QStringLiteral("RenameFolderCommand")).action.data()));
}

namespace {

// Each command action of the bar with the titles (without "&") of the menus that hold it.
void collectMenuPaths(const QMenu *menu, const QString &path,
                      QMultiHash<const QAction *, QString> &paths)
{
    // Walks depth first and extends the path at each submenu: Reload inside File gives
    // "File/Reload". A submenu's own action is not recorded, only the entries that run something.
    // The hash may hold several paths for one action, so a command placed twice shows up twice.
    for (const QAction *action : menu->actions()) {
        if (const QMenu *sub = action->menu()) {
            const QString title
                = sub->menuAction()->property("originalText").toString().remove(QLatin1Char('&'));
            collectMenuPaths(sub, path + QLatin1Char('/') + title, paths);
        } else if (!action->isSeparator()) {
            paths.insert(action, path);
        }
    }
}

} // namespace

// Compares each command's category with the place where its action really stands. The walk over
// the bar comes first and fills the lookup, then the command table is checked against it.
void TestMainWindowMenuBar::everyCommandStandsInTheMenuOfItsCategory()
{
    MainWindow window { Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig() };
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QMultiHash<const QAction *, QString> paths;
    for (const QAction *top : window.windowMenuBar()->actions()) {
        // The source title is used with its mnemonic marker removed, because categories are
        // written without one.
        const QString title = top->property("originalText").toString().remove(QLatin1Char('&'));
        collectMenuPaths(top->menu(), title, paths);
    }
    // Errors are collected and reported together at the end, so one run names all misplaced
    // commands instead of stopping at the first.
    QStringList misplaced;
    int placed = 0;
    for (const Command &command : window.commandTable.members()) {
        const QStringList at = paths.values(command.action.data());
        // These rows must stand in no menu as a plain entry: a category of "-" means none, and
        // Open Recent File is a submenu, which the walk doesn't record.
        if (command.category == QLatin1String("-")
            || command.name == QLatin1String("Open Recent File")) {
            if (!at.isEmpty())
                misplaced << command.name + QStringLiteral(" in ") + at.join(u", ");
            continue;
        }
        ++placed;
        // The whole list is compared, so a command fails when it is missing (no path), in the
        // wrong menu, or in two menus at once.
        if (at != QStringList { command.category })
            misplaced << command.name + QStringLiteral(" in ") + at.join(u", ");
    }
    // 404 rows less the 16 skipped above leave 388. A command added to the table or moved out of
    // the menus changes this number.
    QCOMPARE(placed, 404 - 16);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
}

namespace {

// One line per entry, two blanks deeper per submenu: "> " and the untranslated title for a
// menu, "-" for a separator, else the entry's text.
void walkMenu(const QMenu *menu, int depth, QStringList &lines)
{
    // Depth 1 gives two blanks, depth 2 four; the caller writes the top-level titles itself,
    // without indent.
    const QString indent(2 * depth, QLatin1Char(' '));
    for (const QAction *action : menu->actions()) {
        if (const QMenu *sub = action->menu()) {
            lines << indent + QStringLiteral("> ") + action->property("originalText").toString();
            walkMenu(sub, depth + 1, lines);
        } else {
            lines << indent + (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
    }
}

} // namespace

// The listing serves twice: its plain lines supply the commands for the window, and the whole text
// is the tree expected from them. A name that the layout doesn't place would therefore be missing
// from the walk.
void TestMainWindowMenuBar::walkEqualsTheListing()
{
    QFile listing(fixturePath("/mainwindow/menubar.txt"));
    QVERIFY(listing.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected = QString::fromUtf8(listing.readAll()).split(QLatin1Char('\n'));
    // A newline at the end of the file leaves empty strings after the split, which would count as
    // extra entries.
    while (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    QStringList names;
    for (const QString &line : std::as_const(expected)) {
        const QString entry = line.trimmed();
        // Menu titles, separators and the placeholder of the recent-files menu are built by the
        // window and are not commands.
        if (!entry.startsWith(QLatin1String("> ")) && entry != QLatin1String("-")
            && entry != QLatin1String("(none)"))
            names << entry;
    }
    const auto window = makeWindow(names);
    QCOMPARE(window->missingMenuCommands().size(),
             qsizetype(15)); // the window-only rows are not in the listing
    QStringList walked;
    for (const QAction *top : window->windowMenuBar()->actions()) {
        walked << QStringLiteral("> ") + top->property("originalText").toString();
        walkMenu(top->menu(), 1, walked);
    }
    // Compares line by line up to the shorter length, so a failure shows the first entry that
    // differs. The size check after the loop then catches a missing or surplus tail.
    for (qsizetype i = 0; i < std::min(walked.size(), expected.size()); ++i)
        QCOMPARE(walked.at(i), expected.at(i));
    QCOMPARE(walked.size(), expected.size());
}

// Each row's translator knows a single text. A title is found as written or with its first marker
// removed, and otherwise comes back unchanged, marker included.
void TestMainWindowMenuBar::translateMenuTitle_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("known");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("result");
    QTest::newRow("title without its mnemonic") << "&File" << "File" << "Datei" << "Datei";
    QTest::newRow("title with its mnemonic") << "&File" << "&File" << "&Datei" << "&Datei";
    QTest::newRow("no translation") << "Fi&nd" << "File" << "Datei" << "Fi&nd";
    QTest::newRow("only the first marker goes") << "A&B&C" << "AB&C" << "x" << "x";
    // Removing just the first marker from A&B&C gives AB&C. ABC would need both gone, so the
    // translation isn't found and the source is returned.
    QTest::newRow("every marker gone is another text") << "A&B&C" << "ABC" << "x" << "A&B&C";
    QTest::newRow("empty") << "" << "" << "x" << "";
}

void TestMainWindowMenuBar::translateMenuTitle()
{
    QFETCH(QString, source);
    QFETCH(QString, known);
    QFETCH(QString, translation);
    QFETCH(QString, result);
    ContextTranslator translator;
    translator.texts = { { known, translation } };
    QCoreApplication::installTranslator(&translator);
    // A static call, so no window is needed; the result depends only on the translators installed
    // at that moment.
    const QString translated = MainWindow::translateMenuTitle(source);
    // Taken out before the comparison, because a failed QCOMPARE returns from the function at
    // once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, result);
}

void TestMainWindowMenuBar::titleBarHoldsItsWidgetsInOrder()
{
    const auto window = makeWindow({ "New File" });
    QToolBar *bar = window->titleBarWidget();
    QCOMPARE(bar->height(), 33);
    QVERIFY(!bar->isMovable());
    QVERIFY(!bar->isFloatable());
    // The toolbar holds a single row widget, found by object name, and the row's layout holds
    // everything else.
    QWidget *row = bar->findChild<QWidget *>(QStringLiteral("title_bar_row"));
    QVERIFY(row);
    auto *layout = qobject_cast<QHBoxLayout *>(row->layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(row->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The spacers are listed from left to right; the checks below and the press test rely on those
    // positions.
    const QList<QWidget *> &spacers = window->titleBarSpacers();
    QCOMPARE(spacers.size(), 4);
    const QList<QWidget *> expected { spacers[0],
                                      window->titleIconLabel,
                                      spacers[1],
                                      window->menuBarContainer,
                                      spacers[2],
                                      window->titleLabel,
                                      spacers[3],
                                      window->minimizeButton,
                                      window->maximizeButton,
                                      window->closeButton };
    // The count is checked first, so the loop neither misses a surplus item nor reads past the
    // expected list.
    QCOMPARE(layout->count(), expected.size());
    for (int i = 0; i < layout->count(); ++i)
        QCOMPARE(layout->itemAt(i)->widget(), expected.at(i));
    // Item 6 is the last spacer. It takes the spare width and so pushes the three buttons, items 7
    // to 9, to the right edge.
    QCOMPARE(layout->stretch(6), 1);
    for (int i = 7; i < 10; ++i)
        QCOMPARE(layout->itemAt(i)->alignment(), Qt::AlignTop);
    const QList<int> widths { 10, 15, 20 };
    for (int i = 0; i < 3; ++i) {
        // Equal minimum and maximum widths make the first three spacers fixed, at 10, 15 and 20.
        QCOMPARE(spacers[i]->minimumWidth(), widths[i]);
        QCOMPARE(spacers[i]->maximumWidth(), widths[i]);
    }
    QCOMPARE(spacers[3]->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // Spacers and title let mouse presses through to what lies beneath, so a press on them isn't
    // swallowed by a plain widget.
    for (QWidget *spacer : spacers)
        QVERIFY(spacer->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(window->titleLabel->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(window->titleLabel->font(), window->windowMenuBar()->font());
    QCOMPARE(window->titleIconLabel->pixmap().size(), QSize(16, 16));
    QCOMPARE(window->menuBarContainer->size(), QSize(window->menuBarAreaWidth(), 32));
    // The button's checked state stands for a maximised frame, so it must be checkable and start
    // unchecked.
    QVERIFY(window->maximizeButton->isCheckable());
    QVERIFY(!window->maximizeButton->isChecked());
    // Each button speaks for the frame through the window's own signal.
    QSignalSpy minimise(window.get(), &MainWindow::minimizeButtonClickedSignal);
    QSignalSpy maximise(window.get(), &MainWindow::maximizeButtonClickedSignal);
    QSignalSpy close(window.get(), &MainWindow::closeButtonClickedSignal);
    // The window isn't framed here, so the signals are all that a click can be judged by; each
    // button must send its own exactly once.
    window->minimizeButton->click();
    window->maximizeButton->click();
    window->closeButton->click();
    QCOMPARE(minimise.count(), 1);
    QCOMPARE(maximise.count(), 1);
    QCOMPARE(close.count(), 1);
}

// Follows the state both ways: maximising the frame checks the button, and the button's click
// restores the frame and unchecks it.
void TestMainWindowMenuBar::maximisedFrameChecksTheButton()
{
    FramedMainWindow framed;
    MainWindowWrapper &frame = framed.frame;
    MainWindow *inner = framed.inner;
    QVERIFY(inner);
    frame.showWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The window system may apply the new state later, so frame and button are both awaited rather
    // than read once.
    QTRY_VERIFY(frame.isMaximized());
    QTRY_VERIFY(inner->maximizeButton->isChecked());
    // The button's click restores the frame, and the button follows.
    inner->maximizeButton->click();
    QTRY_VERIFY(!frame.isMaximized());
    QTRY_VERIFY(!inner->maximizeButton->isChecked());
    // The title the window announces is the frame's.
    inner->updateWindowTitle();
    QCOMPARE(frame.windowTitle(), QStringLiteral("untitled - Zelbrix"));
}

void TestMainWindowMenuBar::pressOnASpacerReachesTheFrame()
{
    FramedMainWindow framed;
    MainWindowWrapper &frame = framed.frame;
    MainWindow *inner = framed.inner;
    // Wide enough to leave the stretching spacer some room; the width check below depends on it.
    frame.resize(1000, 600);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy pressed(&frame, &MainWindowWrapper::captionPressedSignal);
    // value() gives null when there is no fourth spacer, and the next line turns that into a
    // failed test instead of a crash.
    QWidget *expanding = inner->titleBarSpacers().value(3);
    QVERIFY(expanding && expanding->width() > 0);
    // The press goes to the frame's native window, so the spacer's centre has to be expressed in
    // frame coordinates.
    const QPoint onSpacer = expanding->mapTo(&frame, expanding->rect().center());
    // Sent to the window handle and not to the spacer, so Qt itself looks for the widget under the
    // pointer and honours its transparency for the mouse. An event sent straight to the spacer
    // would skip that step.
    QTest::mousePress(frame.windowHandle(), Qt::LeftButton, {}, onSpacer);
    QTest::mouseRelease(frame.windowHandle(), Qt::LeftButton, {}, onSpacer);
    QCOMPARE(pressed.count(), 1);
    // The caption buttons keep their own presses.
    const QPoint onButton
        = inner->minimizeButton->mapTo(&frame, inner->minimizeButton->rect().center());
    QTest::mousePress(frame.windowHandle(), Qt::LeftButton, {}, onButton);
    QTest::mouseRelease(frame.windowHandle(), Qt::LeftButton, {}, onButton);
    // The count stays at 1: the press on the minimise button was not passed on as a press on the
    // caption.
    QCOMPARE(pressed.count(), 1);
}

QTEST_MAIN(TestMainWindowMenuBar)
#include "tst_mainwindow_menubar.moc"
