/*
 * Checks the welcome surface of a pane from its plain helper functions up to its live behaviour.
 * The first cases compare key cap texts, CSS colours and logo widths as values; the later ones
 * build a PaneView from a table of five commands and inspect it through object names, dynamic
 * properties and the text of its style sheet. Buttons, their names and their signals are matched
 * by position, so the command table, the expected names and the list of signals have to keep one
 * order. Cases that ask about visibility or focus show the window before they look.
 */
#include "commands/command.h"
#include "commands/commandtable.h"
#include "panes/paneview.h"
#include "panes/welcomesurfacestyle.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/theme.h"
#include "ui/themedlogo.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Leaves every other field of the command at its default. Without a fallback the default shortcut
// is a null string, so a command with neither shortcut shows no key caps.
Command command(const QString &stableId, const QString &shortcut, const QString &fallback = {})
{
    Command made;
    made.stableId = stableId;
    made.shortcut = shortcut;
    made.defaultShortcut = fallback;
    return made;
}

// The window's five welcome commands, the first with a two-chord shortcut.
CommandTable welcomeCommands()
{
    CommandTable table;
    // The cases read the buttons by index in this order: button 0 shows the two chords, button 1
    // has an empty shortcut and so shows its default Ctrl+O, and button 2 has neither and shows no
    // caps.
    table.commands = {
        command(QStringLiteral("NewFileCommand"), QStringLiteral("Ctrl+K, Ctrl+S")),
        command(QStringLiteral("OpenFileCommand"), QString(), QStringLiteral("Ctrl+O")),
        command(QStringLiteral("OpenFolderCommand"), QString()),
        command(QStringLiteral("CommandLauncherCommand"), QStringLiteral("Ctrl+Shift+P")),
        command(QStringLiteral("DocumentationCommand"), QStringLiteral("F1")),
    };
    return table;
}

// Keeps the labels flagged as a key cap or as the separator between chords, in the order
// findChildren() returns them. A label without either property is passed over, as an unset
// property reads as false.
QStringList capsOf(QPushButton *button)
{
    QStringList caps;
    for (QLabel *label : button->findChildren<QLabel *>()) {
        if (label->property("welcomeKeycap").toBool()
            || label->property("welcomeKeycapSeparator").toBool())
            caps.append(label->text());
    }
    return caps;
}

// Searches below the surface only, at any depth, so a button elsewhere in the pane cannot shift
// the indexes the cases rely on.
QList<QPushButton *> buttonsOf(const PaneView &pane)
{
    return pane.welcomeSurfaceWidget()->findChildren<QPushButton *>();
}

// Entry i belongs to button i. The signals are held as strings so that a loop can make a spy for
// each; a misspelt name still compiles and shows only at run time, as a spy that counts nothing.
const char *const welcomeSignals[] = {
    SIGNAL(welcomeNewFileCommandSignal()),
    SIGNAL(welcomeOpenFileCommandSignal()),
    SIGNAL(welcomeOpenFolderCommandSignal()),
    SIGNAL(welcomeCommandLauncherCommandSignal()),
    SIGNAL(welcomeDocumentationCommandSignal()),
};

} // namespace

// Holds no members: each case builds its own pane or theme, so nothing carries over from one slot
// to the next.
class TestWelcomeSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A chord gives one cap for each key, and the word "then" stands between chords, so two chords
    // of two keys make five texts. The user's shortcut goes before the default, which counts only
    // when the first is empty.
    void keycaps_data()
    {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QStringList>("caps");
        QTest::newRow("two chords") << "Ctrl+K, Ctrl+S" << "" << QStringList { "Ctrl", "K", "then", "Ctrl", "S" };
        QTest::newRow("the default stands in") << "" << "Ctrl+O" << QStringList { "Ctrl", "O" };
        QTest::newRow("the user's wins") << "Alt+F4" << "Ctrl+O" << QStringList { "Alt", "F4" };
        // The bar separates alternative shortcuts, and only the one before it is shown: F5 stays
        // and Ctrl+R is dropped.
        QTest::newRow("alternatives: the first") << "F5|Ctrl+R" << "" << QStringList { "F5" };
        QTest::newRow("no shortcut") << "" << "" << QStringList {};
        // Three spaces are not an empty string, yet they name no key; the result has to be an
        // empty list, not a blank cap.
        QTest::newRow("no key sequence") << "   " << "" << QStringList {};
    }

    void keycaps()
    {
        QFETCH(QString, shortcut);
        QFETCH(QString, fallback);
        QFETCH(QStringList, caps);
        // The id is the same in every row, because the expected caps depend on the two shortcuts
        // alone.
        QCOMPARE(welcomeKeycapTexts(command(QStringLiteral("X"), shortcut, fallback)), caps);
    }

    // The alpha value picks one of three forms: 0 gives the word "transparent" whatever the other
    // channels hold, 255 gives the short hexadecimal form, and a value between them gives rgba()
    // with the alpha as a whole number from 0 to 255.
    void cssColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("css");
        QTest::newRow("alpha 0") << QColor(10, 20, 30, 0) << "transparent";
        QTest::newRow("alpha 34") << QColor(10, 20, 30, 34) << "rgba(10, 20, 30, 34)";
        // QColor takes an alpha of 255 when none is given; 10, 20 and 30 are 0a, 14 and 1e in
        // hexadecimal.
        QTest::newRow("alpha 255") << QColor(10, 20, 30) << "#0a141e";
    }

    void cssColor()
    {
        QFETCH(QColor, color);
        QFETCH(QString, css);
        // The leading colons reach the free function; inside the class the bare name would find
        // this slot, which takes no arguments.
        QCOMPARE(::cssColor(color), css);
    }

    // The width follows the surface between a smallest and a largest value, 130 and 240 for the
    // full surface, 90 and 150 for the compact one.
    void logoWidth_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("surface");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::newRow("300 px") << false << 300 << 1.0 << 228;
        QTest::newRow("180 px: the smallest wins") << false << 180 << 1.0 << 130;
        QTest::newRow("wide") << false << 1000 << 1.0 << 240;
        // A width of 0 means there is no layout to go by yet, so the largest width applies and not
        // the smallest.
        QTest::newRow("not laid out yet") << false << 0 << 1.0 << 240;
        QTest::newRow("compact") << true << 1000 << 1.0 << 150;
        QTest::newRow("compact and narrow") << true << 100 << 1.0 << 90;
        // The scale divides the width: 240 / 1.25 = 192. In the next row 240 / 2 = 120 would fall
        // below the smallest width, so 130 stands.
        QTest::newRow("scaled 1.25") << false << 1000 << 1.25 << 192;
        QTest::newRow("scaled 2: the smallest") << false << 1000 << 2.0 << 130;
    }

    void logoWidth()
    {
        QFETCH(bool, compact);
        QFETCH(int, surface);
        QFETCH(double, scale);
        QFETCH(int, width);
        QCOMPARE(welcomeLogoWidth(compact, surface, scale), width);
    }

    // The style sheet finds its widgets by object name and by dynamic property, so renaming one of
    // them would drop its styling without any compile error. This case pins those names, the
    // accessible names and the order of the buttons.
    void theSurfaceIsBuiltForTheStyleSheet()
    {
        PaneView pane(welcomeCommands());
        QWidget *surface = pane.welcomeSurfaceWidget();
        QCOMPARE(surface->objectName(), QStringLiteral("welcomeSurface"));
        // A new pane starts with the surface explicitly hidden; it appears only when asked for.
        QVERIFY(surface->isHidden());
        QVERIFY(pane.findChild<QWidget *>(QStringLiteral("welcomeContent")));
        QVERIFY(pane.findChild<QLabel *>(QStringLiteral("welcomeLogo")));
        const QList<QPushButton *> buttons = buttonsOf(pane);
        QCOMPARE(buttons.size(), 5);
        QStringList names;
        for (QPushButton *button : buttons) {
            names.append(button->accessibleName());
            QVERIFY(button->property("welcomeCommandButton").toBool());
        }
        QCOMPARE(names, QStringList({ "New File", "Open File", "Open Folder", "Command Launcher",
                                      "Documentation" }));
        QCOMPARE(capsOf(buttons.at(0)), QStringList({ "Ctrl", "K", "then", "Ctrl", "S" }));
        QCOMPARE(capsOf(buttons.at(1)), QStringList({ "Ctrl", "O" }));
        QCOMPARE(capsOf(buttons.at(2)), QStringList());
        // Takes all labels of the first button and counts those flagged as separators: two chords
        // have one gap between them, so exactly one is expected.
        const auto separators = buttons.at(0)->findChildren<QLabel *>();
        int flagged = 0;
        for (QLabel *label : separators)
            flagged += label->property("welcomeKeycapSeparator").toBool() ? 1 : 0;
        QCOMPARE(flagged, 1);
    }

    // Each row holds the text expected inside the key cap rule. Only the row with the markers %1
    // to %4 is completed in the test, as its colours are worked out from the theme at run time.
    void keycapsFollowTheTheme_data()
    {
        QTest::addColumn<QString>("themeName");
        QTest::addColumn<QString>("keycapRule");
        QTest::newRow("Dracula: flat")
            << "Dracula" << "background-color: transparent;border: 1px solid transparent;";
        QTest::newRow("Solarized Light: flat")
            << "Solarized Light" << "background-color: transparent;border: 1px solid transparent;";
        // The text takes the accent colour, and the key caps' border the text colour.
        QTest::newRow("Nightfall Blue: the text colour")
            << "Nightfall Blue" << "background-color: rgba(%1, %2, %3, 34);border: 1px solid %4;";
        // With the cell colour #202020 that the test sets, each channel of the fill is 8 higher
        // (#28) and each channel of the border 24 higher (#38).
        QTest::newRow("Dark: derived from the background")
            << "Dark" << "background-color: #282828;border: 1px solid #383838;";
    }

    // Fixed colours are laid over the named theme, so the expected text depends on the theme's
    // name and on these three values.
    void keycapsFollowTheTheme()
    {
        QFETCH(QString, themeName);
        QFETCH(QString, keycapRule);
        Theme theme;
        theme.setTheme(themeName);
        theme.setColor(QStringLiteral("CellColor"), QColor(QStringLiteral("#202020")));
        theme.setColor(QStringLiteral("AccentColor"), QColor(QStringLiteral("#3366ff")));
        theme.setColor(QStringLiteral("TextColor"), QColor(QStringLiteral("#e0e0e0")));
        if (keycapRule.contains(QLatin1String("%1"))) {
            // An accent theme's welcome text takes the logo's colour.
            const QColor text = themeLogoColor(theme, QColor(QStringLiteral("#202020")));
            // Each arg() call fills the lowest marker still left, so red, green, blue and the
            // colour's name must come in this order.
            keycapRule = keycapRule.arg(text.red()).arg(text.green()).arg(text.blue())
                             .arg(text.name());
        }
        PaneView pane(welcomeCommands());
        pane.setTheme(theme);
        const QString sheet = pane.welcomeSurfaceWidget()->styleSheet();
        QVERIFY2(sheet.contains(QStringLiteral("QLabel[welcomeKeycap=\"true\"] {color: "))
                     && sheet.contains(keycapRule),
                 qPrintable(sheet));
        // The surface's own rule has to open the sheet and carry the cell colour.
        QVERIFY(sheet.startsWith(QStringLiteral("QWidget#welcomeSurface {background-color: #202020;}")));
    }

    // A surface the user cannot see takes a theme when it is shown, before its first paint.
    void aSurfaceShownAfterAChangeHasTheNewStyle_data()
    {
        QTest::addColumn<bool>("behindAnotherPane");
        QTest::newRow("the surface hidden in a shown pane") << false;
        QTest::newRow("a shown surface in a pane behind another") << true;
    }

    // Covers both ways a surface can be out of sight: hidden itself inside a visible pane, or
    // asked for inside a pane that the stack keeps behind another.
    void aSurfaceShownAfterAChangeHasTheNewStyle()
    {
        QFETCH(bool, behindAnotherPane);
        QWidget window;
        auto *stack = new QStackedWidget(&window);
        auto *front = new QWidget;
        auto *pane = new PaneView(welcomeCommands());
        stack->addWidget(front);
        stack->addWidget(pane);
        stack->setCurrentWidget(behindAnotherPane ? front : static_cast<QWidget *>(pane));
        stack->resize(600, 500);
        window.resize(600, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The surface is now wanted but still not visible, since isVisible() also needs every
        // parent up to the window to be visible.
        if (behindAnotherPane)
            pane->setWelcomeSurfaceVisible(true);
        QVERIFY(!pane->welcomeSurfaceWidget()->isVisible());

        const QString before = pane->welcomeSurfaceWidget()->styleSheet();
        // Two themes arrive while the surface is out of sight. Only the last one, with #405060,
        // may appear later; a pane that kept the first would fail the check at the end.
        for (const char *cell : { "#102030", "#405060" }) {
            Theme theme;
            theme.setTheme(QStringLiteral("Dark"));
            theme.setColor(QStringLiteral("CellColor"), QColor(QLatin1String(cell)));
            pane->setTheme(theme);
        }
        // The work waits for the show.
        QCOMPARE(pane->welcomeSurfaceWidget()->styleSheet(), before);

        if (behindAnotherPane)
            stack->setCurrentWidget(pane);
        else
            pane->setWelcomeSurfaceVisible(true);
        // The test runs no event loop between the show and these checks, so the new sheet must be
        // in place by the time the showing call returns.
        QVERIFY(pane->welcomeSurfaceWidget()->isVisible());
        const QString sheet = pane->welcomeSurfaceWidget()->styleSheet();
        QVERIFY2(sheet.startsWith(
                     QStringLiteral("QWidget#welcomeSurface {background-color: #405060;}")),
                 qPrintable(sheet));
        QCOMPARE(pane->welcomeSurfaceWidget()->geometry(), pane->contentWidget()->rect());
    }

    // The pane is shown first because isVisible() stays false below a hidden window. Hiding and
    // bringing back the commands must leave the surface filling the content area.
    void compactSurfaceHidesTheCommands()
    {
        PaneView pane(welcomeCommands());
        pane.resize(600, 500);
        pane.show();
        pane.setWelcomeSurfaceVisible(true);
        QWidget *commands = pane.findChild<QWidget *>(QStringLiteral("welcomeCommands"));
        QVERIFY(commands->isVisible());
        pane.setWelcomeCommandsHidden(true);
        QVERIFY(commands->isHidden());
        pane.setWelcomeCommandsHidden(false);
        QVERIFY(commands->isVisible());
        QCOMPARE(pane.welcomeSurfaceWidget()->geometry(), pane.contentWidget()->rect());
    }

    void aClickOnTheSurfaceActivatesThePane()
    {
        PaneView pane(welcomeCommands());
        pane.resize(600, 500);
        pane.show();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus check below needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(&pane));
        QSignalSpy visibility(&pane, &PaneView::welcomeSurfaceVisibilityChangedSignal);
        pane.setWelcomeSurfaceVisible(true);
        QVERIFY(pane.isWelcomeSurfaceVisible());
        QCOMPARE(visibility.count(), 1);
        // Made after the surface is shown, so it counts the clicks alone.
        QSignalSpy activated(&pane, &PaneView::paneActivatedSignal);
        QTest::mouseClick(pane.welcomeSurfaceWidget(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(QApplication::focusWidget(), pane.welcomeSurfaceWidget());
        // Only the left button activates the pane: the count stays at 1 after a right click on the
        // same point.
        QTest::mouseClick(pane.welcomeSurfaceWidget(), Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(activated.count(), 1);
    }

    // The window shows the surface; the pane only takes it away once it has a table.
    void aTableHidesTheSurface()
    {
        PaneView pane(welcomeCommands());
        pane.resize(600, 500);
        pane.show();
        pane.setWelcomeSurfaceVisible(true);
        TableView view;
        view.setModel(new TableModel(true));
        QVERIFY(pane.addTableView(&view));
        QVERIFY(!pane.isWelcomeSurfaceVisible());
        // The pane is empty again once its only table is gone, yet the surface must stay hidden
        // until it is asked for.
        QVERIFY(pane.removeTableView(&view));
        view.setParent(nullptr);
        QVERIFY(!pane.isWelcomeSurfaceVisible());
    }

    void aButtonEmitsOnlyItsSignal_data()
    {
        QTest::addColumn<int>("clicked");
        const char *names[] = { "New File", "Open File", "Open Folder", "Command Launcher",
                                "Documentation" };
        // The row's number serves as the index of both the button and its signal.
        for (int i = 0; i < 5; ++i)
            QTest::newRow(names[i]) << i;
    }

    void aButtonEmitsOnlyItsSignal()
    {
        QFETCH(int, clicked);
        PaneView pane(welcomeCommands());
        pane.resize(600, 500);
        pane.show();
        pane.setWelcomeSurfaceVisible(true);
        QSignalSpy activated(&pane, &PaneView::paneActivatedSignal);
        // A QSignalSpy can be neither copied nor moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char *signal : welcomeSignals)
            spies.push_back(std::make_unique<QSignalSpy>(&pane, signal));
        QPushButton *button = buttonsOf(pane).at(clicked);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
        // All five spies are read, so a button wired to a second signal fails as surely as one
        // wired to the wrong signal.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(spies.at(i)->count(), i == clicked ? 1 : 0);
        // A click on a button runs its command and must not count as a click on the surface behind
        // it.
        QCOMPARE(activated.count(), 0);
    }
};

QTEST_MAIN(TestWelcomeSurface)
#include "tst_panes_welcome.moc"
