/*
 * Drives a console panel through its public calls and checks the outcome in its tabs, label,
 * buttons, signals and the dynamic properties on the console widgets. A list of available consoles
 * fills the panel with placeholder tabs. A real console then replaces the placeholder of the same
 * title, and closing it brings the placeholder back as long as its entry is still listed. Tabs
 * whose title matches no entry live beside these and disappear when closed. The console widgets
 * stay the property of the test after closing, so several tests delete them by hand.
 */
#include "panes/panels/consolepanelwidget.h"
#include "panes/shownpanel.h"
#include "ui/closebutton.h"
#include "ui/statictabwidget.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The id is what the start signal carries; the title is what setConsole() and indexOfConsole()
// look a console up by.
const AvailableConsole formulas { QStringLiteral("open_formulas_console"),
                                  QStringLiteral("Formulas") };
const AvailableConsole scripts { QStringLiteral("open_scripts_console"),
                                 QStringLiteral("Scripts") };

using ShownConsolePanel = ShownPanel<ConsolePanelWidget>;

// Finds the button by object name anywhere below the page. A null page or a page without the
// button gives nullptr, which callers can check before clicking.
QPushButton *startButtonOf(QWidget *page)
{
    return page ? page->findChild<QPushButton *>(QStringLiteral("console_panel_start_button"))
                : nullptr;
}

// Translates the two plug-in console titles, as a language's catalogue would.
class TitleTranslator : public QTranslator
{
public:
    // The base class reports a translator without loaded data as empty, and installTranslator()
    // then returns false and announces no language change. Nothing is loaded here, so this
    // override is what makes the installation count.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        if (QByteArray(context) == "PluginManager" && QByteArray(source) == "Formulas")
            return QStringLiteral("Formeln");
        if (QByteArray(context) == "ConsolePanelWidget" && QByteArray(source) == "Start console")
            return QStringLiteral("Konsole starten");
        // A null string tells Qt that there is no translation, so it falls back to the source
        // text. All but the two texts above therefore stay in English.
        return {};
    }
};

} // namespace

// Each slot builds its own panel, so no tab or entry carries over. Slots that check isVisible()
// use ShownConsolePanel, because a widget counts as visible only when its ancestors are shown too.
class TestPanesConsolePanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptyPanelShowsTheLabelAndTheButtons()
    {
        ShownConsolePanel shown;
        ConsolePanelWidget &panel = shown.panel;
        QVERIFY(panel.emptyLabel()->isVisible());
        QCOMPARE(panel.emptyLabel()->text(), QStringLiteral("No consoles"));
        QVERIFY(!panel.tabWidget()->isVisible());
        QVERIFY(panel.placementButton()->isVisible());
        QVERIFY(panel.closeButton()->isVisible());
        QVERIFY(panel.topBorderLine()->isVisible());
        // Docked, the placement button sits left of the close button at the top right.
        const QRect close = panel.closeButton()->geometry();
        QCOMPARE(close.top(), 4);
        // QRect::right() is the last column inside the button, so a distance of 5 leaves four free
        // pixels: with right() at 100 the close button starts at 105, and 101 to 104 stay empty.
        QCOMPARE(panel.placementButton()->geometry().right() + 5, close.left());
        QVERIFY(close.right() < panel.width() - 4);
    }

    // Tabs follow the order of the list, so index 1 is the second entry. Clicking its start button
    // only asks for the console: the panel emits the entry's id, and whoever listens has to supply
    // the widget.
    void availableConsolesGetPlaceholders()
    {
        ShownConsolePanel shown;
        ConsolePanelWidget &panel = shown.panel;
        QSignalSpy starts(&panel, &ConsolePanelWidget::startConsoleRequestedSignal);
        panel.setAvailableConsoles({ formulas, scripts });
        QCOMPARE(panel.consoleCount(), 2);
        QVERIFY(panel.isPlaceholderTab(0));
        QVERIFY(panel.isPlaceholderTab(1));
        QCOMPARE(panel.tabWidget()->tabText(1), QStringLiteral("Scripts"));
        QVERIFY(panel.tabWidget()->isVisible());
        QVERIFY(!panel.emptyLabel()->isVisible());
        QPushButton *start = startButtonOf(panel.consoleWidget(1));
        QVERIFY(start);
        QCOMPARE(start->text(), QStringLiteral("Start console"));
        start->click();
        // A failed QCOMPARE leaves the test function, so the count check also keeps at(0) below
        // from reading an empty list.
        QCOMPARE(starts.count(), 1);
        QCOMPARE(starts.at(0).at(0).toString(), scripts.id);
    }

    void aConsoleTakesItsPlaceholdersPlace()
    {
        ShownConsolePanel shown;
        ConsolePanelWidget &panel = shown.panel;
        panel.setAvailableConsoles({ formulas, scripts });
        // The tab about to be replaced is made current, because swapping a current page is where
        // the selection could jump to a neighbour. The index is checked again after both the swap
        // and the closing.
        panel.setCurrentIndex(1);
        auto *console = new QWidget;
        QCOMPARE(panel.setConsole(console, QStringLiteral("Scripts")), 1);
        QCOMPARE(panel.consoleWidget(1), console);
        QCOMPARE(panel.tabWidget()->currentIndex(), 1);
        QVERIFY(!panel.isPlaceholderTab(1));
        QCOMPARE(console->property("consoleId").toString(), scripts.id);
        // Over a running console the call leaves everything as it is.
        std::unique_ptr<QWidget> second(new QWidget);
        // The returned index is that of the console already running, not -1, so the return value
        // alone does not tell whether the new widget was taken. The missing parent below does.
        QCOMPARE(panel.setConsole(second.get(), QStringLiteral("Scripts")), 1);
        QCOMPARE(panel.consoleWidget(1), console);
        QCOMPARE(second->parentWidget(), nullptr);
        // Closing it brings the placeholder back in its place; the console is the caller's.
        panel.closeConsole(1);
        QVERIFY(panel.isPlaceholderTab(1));
        QCOMPARE(panel.consoleCount(), 2);
        QCOMPARE(panel.tabWidget()->currentIndex(), 1);
        QVERIFY(!panel.emptyLabel()->isVisible());
        delete console;
    }

    void anUnrelatedConsoleIsRemovedWhenClosed()
    {
        ShownConsolePanel shown;
        ConsolePanelWidget &panel = shown.panel;
        // Declared after the panel and so destroyed before it. If a check fails while the tab is
        // still open, the widget leaves its parent on destruction and is not deleted twice.
        std::unique_ptr<QWidget> terminal(new QWidget);
        QCOMPARE(panel.addConsoleTab(terminal.get(), QStringLiteral("Terminal")), 0);
        // A null widget is refused with -1 and adds no tab; the count of 1 after the out-of-range
        // close confirms both calls changed nothing.
        QCOMPARE(panel.addConsoleTab(nullptr, QStringLiteral("Terminal")), -1);
        QVERIFY(!panel.emptyLabel()->isVisible());
        panel.closeConsole(5);
        QCOMPARE(panel.consoleCount(), 1);
        panel.closeConsole(0);
        QCOMPARE(panel.consoleCount(), 0);
        QVERIFY(panel.emptyLabel()->isVisible());
        QVERIFY(!panel.tabWidget()->isVisible());
    }

    void anEmptyListKeepsOnlyUnrelatedConsoles()
    {
        ShownConsolePanel shown;
        ConsolePanelWidget &panel = shown.panel;
        panel.setAvailableConsoles({ formulas, scripts });
        auto *terminal = new QWidget;
        panel.addConsoleTab(terminal, QStringLiteral("Terminal"));
        // QPointer turns null once the widget is destroyed. The check at the end retries while
        // events run, so the panel may delete its placeholders later rather than inside the call.
        QPointer<QWidget> placeholder = panel.consoleWidget(0);
        panel.setAvailableConsoles({});
        QCOMPARE(panel.consoleCount(), 1);
        QCOMPARE(panel.consoleWidget(0), terminal);
        QTRY_VERIFY(!placeholder);
    }

    void aStartedConsoleWhoseEntryVanishedStays()
    {
        ShownConsolePanel shown;
        ConsolePanelWidget &panel = shown.panel;
        panel.setAvailableConsoles({ formulas, scripts });
        auto *running = new QWidget;
        QCOMPARE(panel.setConsole(running, QStringLiteral("Formulas")), 0);
        QPointer<QWidget> guard(running);
        panel.setAvailableConsoles({ scripts });
        // Delivers pending deleteLater() requests right away. Without this, a console wrongly
        // scheduled for deletion would still be alive at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QCOMPARE(panel.indexOfConsole(QStringLiteral("Formulas")), 0);
        QCOMPARE(panel.consoleWidget(0), running);
        // Without its entry the console loses both marks that tie it to the list, yet it is still
        // found by title at index 0. The second tab is the placeholder for Scripts.
        QVERIFY(!running->property("consoleId").isValid());
        QVERIFY(!running->property("consolePlaceholder").isValid());
        QCOMPARE(panel.consoleCount(), 2);
        // Now it closes like any console of no available entry: its tab goes.
        panel.closeConsole(0);
        QCOMPARE(panel.consoleCount(), 1);
        QVERIFY(panel.isPlaceholderTab(0));
        QVERIFY(guard);
        delete running;
    }

    // The second entry repeats the first one's id or title with blanks around it, or has a title
    // of blanks only. Each row expects it to be dropped, so ids and titles have to be compared
    // without surrounding blanks.
    void repeatedEntriesKeepTheFirst_data()
    {
        QTest::addColumn<QString>("secondId");
        QTest::addColumn<QString>("secondTitle");
        QTest::newRow("same id") << " open_formulas_console " << "Other";
        QTest::newRow("same title") << "open_other_console" << " Formulas ";
        QTest::newRow("empty title") << "open_other_console" << "  ";
    }

    void repeatedEntriesKeepTheFirst()
    {
        QFETCH(QString, secondId);
        QFETCH(QString, secondTitle);
        ConsolePanelWidget panel;
        panel.setAvailableConsoles({ formulas, { secondId, secondTitle } });
        QCOMPARE(panel.availableConsoles().size(), 1);
        QCOMPARE(panel.availableConsoles().front().id, formulas.id);
        QCOMPARE(panel.consoleCount(), 1);
    }

    // The tab exists before the list arrives. The entry adopts it by title and writes its id on
    // the widget, so no second tab appears for the same console.
    void aTabWithTheTitleRepresentsTheConsole()
    {
        ConsolePanelWidget panel;
        auto *console = new QWidget;
        panel.addConsoleTab(console, QStringLiteral("Formulas"));
        panel.setAvailableConsoles({ formulas });
        QCOMPARE(panel.consoleCount(), 1);
        QCOMPARE(console->property("consoleId").toString(), formulas.id);
    }

    // The placement travels as a plain number so that 2, which is neither DOCKED nor SEPARATE, can
    // be passed as well. The widths leave too little room to place the buttons from the right
    // edge, and the left limit of 4 has to take over.
    void theButtonsNeverLieLeftOfFour_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<int>("width");
        QTest::newRow("docked, narrow") << 0 << 30;
        QTest::newRow("own window, narrow") << 1 << 10;
        QTest::newRow("undefined as docked") << 2 << 30;
    }

    void theButtonsNeverLieLeftOfFour()
    {
        QFETCH(int, placement);
        QFETCH(int, width);
        ShownConsolePanel shown;
        ConsolePanelWidget &panel = shown.panel;
        panel.setPanelPlacement(PanelPlacementType(placement));
        panel.resize(width, 200);
        // Lets pending resize and layout events reach the panel before the position is read.
        QCoreApplication::processEvents();
        QCOMPARE(panel.placementButton()->x(), 4);
        QCOMPARE(panel.panelPlacement(), placement == 1 ? SEPARATE : DOCKED);
    }

    void aSeparatePanelHidesItsCloseButtonAndLine()
    {
        ShownConsolePanel shown;
        ConsolePanelWidget &panel = shown.panel;
        QCOMPARE(panel.placementButton()->toolTip(), QStringLiteral("Open Console Panel in a Window"));
        // The spy starts before the placement is set, so a count of 1 after the click also shows
        // that setPanelPlacement() itself emits no request.
        QSignalSpy moves(&panel, &ConsolePanelWidget::panelPlacementChangeRequested);
        panel.setPanelPlacement(SEPARATE);
        QVERIFY(!panel.closeButton()->isVisible());
        QVERIFY(!panel.topBorderLine()->isVisible());
        QCOMPARE(panel.placementButton()->toolTip(),
                 QStringLiteral("Move Console Panel back into MainWindow"));
        // Only the placement button's width counts at the right edge.
        QCOMPARE(panel.placementButton()->geometry().right(), panel.width() - 1 - 4 - 1);
        panel.placementButton()->click();
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(0).value<PanelPlacementType>(), DOCKED);
    }

    void translatedTitlesKeepTheirConsole()
    {
        ConsolePanelWidget panel;
        panel.setAvailableConsoles({ formulas });
        TitleTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCoreApplication::processEvents();
        QTRY_COMPARE(panel.tabWidget()->tabText(0), QStringLiteral("Formeln"));
        QCOMPARE(startButtonOf(panel.consoleWidget(0))->text(), QStringLiteral("Konsole starten"));
        // The page keeps the untranslated title in a property while the tab shows the translated
        // one. Lookups by "Formulas" depend on it: matching against the tab text would fail once
        // it reads "Formeln".
        QCOMPARE(panel.consoleWidget(0)->property("consoleTitle").toString(),
                 QStringLiteral("Formulas"));
        QCOMPARE(panel.indexOfConsole(QStringLiteral("Formulas")), 0);
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestPanesConsolePanel)
#include "tst_panes_consolepanel.moc"
