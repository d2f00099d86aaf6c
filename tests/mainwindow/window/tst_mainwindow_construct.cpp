/*
 * Constructs MainWindow objects against a temporary preference root and compares their state with
 * fixed expectations, reading the window's members directly. The root is made anew before each
 * test and dropped after it, so whatever a window should find there has to be written before that
 * window is constructed. Some tests stop at the constructed state, while others go on to open a
 * file, change the context word, probe title bar coordinates or send drag events. Slots ending in
 * _data supply the rows for the slot of the same name.
 */
#include "support/emptycommandtable.h"
#include "mainwindow/mainwindow.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/sidebutton.h"
#include "ui/titlebarbutton.h"

#include <QAction>
#include <QDir>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

#include <optional>

// What a new window is built of: its widget tree, status bar, first pane with its placeholder
// table, watchers and the commands its settings hide.
class TestMainWindowConstruct : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row as well, so rows do not share a
    // preference root.
    void init();
    void cleanup();
    void widgetTree();
    void hiddenPanelHandles();
    void statusBarOrderAndVisibility();
    void firstPaneHoldsOnePlaceholder();
    void openedFileReplacesThePlaceholder();
    void unmodifiedNewTable_data();
    void unmodifiedNewTable();
    void themesWatcherOnlyWithThemesFolder();
    void releaseWatchersEmptiesTheWatchers();
    void checkForUpdatesFollowsItsSetting_data();
    void checkForUpdatesFollowsItsSetting();
    void sideButtonTooltips_data();
    void sideButtonTooltips();
    void clearActiveTableDropsTheTableBits();
    void titleBarHitTests_data();
    void titleBarHitTests();
    void dragAcceptsOnlyLocalFiles_data();
    void dragAcceptsOnlyLocalFiles();

private:
    // Optional, because the test object lives through the whole run while the root is replaced for
    // each test.
    std::optional<PreferenceRoot> root;
};

namespace {

// Fills in just the name and the shortcut; a test that needs an action attaches it afterwards.
Command command(const QString &name, const QString &shortcut = QString())
{
    Command result;
    result.name = name;
    result.shortcut = shortcut;
    return result;
}

// Returns the widgets in layout order by walking nested layouts depth first. Items that are
// neither a layout nor a widget, such as spacers, are left out, so the result can be compared with
// a plain list of widgets.
QList<QWidget *> statusWidgets(QStatusBar *bar)
{
    // The bar lays its widgets out in one box, the normal ones first.
    QList<QWidget *> widgets;
    QLayout *box = bar->findChild<QLayout *>();
    // A std::function, because the lambda has to call itself by name.
    std::function<void(QLayout *)> walk = [&](QLayout *layout) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->layout())
                walk(item->layout());
            else if (item->widget())
                widgets.append(item->widget());
        }
    };
    walk(box);
    return widgets;
}

} // namespace

void TestMainWindowConstruct::init()
{
    root.emplace();
    // A failed check in init makes Qt Test skip the test function, so no window is built on an
    // unusable root.
    QVERIFY(root->isValid());
}

void TestMainWindowConstruct::cleanup()
{
    // The windows are locals of the test functions and are already destroyed when the root goes.
    root.reset();
}

// Follows the nesting from the outside in: the vertical splitter holds the analysis area above the
// console, the analysis splitter holds the horizontal splitter and the data analysis stack, and
// the horizontal splitter holds the side bar, panes, text editor and utilities. The parts on the
// way down to the panes must not be collapsible, or dragging a handle could shrink the tables to
// nothing.
void TestMainWindowConstruct::widgetTree()
{
    MainWindow window;
    QWidget *central = window.centralWidget();
    QCOMPARE(window.mainVerticalSplitter->parentWidget(), central);
    QCOMPARE(window.mainVerticalSplitter->objectName(), QStringLiteral("main_vertical_splitter"));
    QCOMPARE(window.mainVerticalSplitter->count(), 2);
    QCOMPARE(window.mainVerticalSplitter->widget(0), window.analysisArea);
    QCOMPARE(window.mainVerticalSplitter->widget(1), window.consolePanel);
    QVERIFY(!window.mainVerticalSplitter->isCollapsible(0));
    QCOMPARE(window.analysisSplitter->parentWidget(), window.analysisArea);
    QCOMPARE(window.analysisSplitter->objectName(), QStringLiteral("analysis_splitter"));
    QCOMPARE(window.analysisSplitter->widget(0), window.horizontalSplitter);
    QCOMPARE(window.analysisSplitter->widget(1), window.dataAnalysisStack);
    QVERIFY(!window.analysisSplitter->isCollapsible(0));
    QCOMPARE(window.horizontalSplitter->handleWidth(), 5);
    QCOMPARE(window.horizontalSplitter->count(), 4);
    QCOMPARE(window.horizontalSplitter->widget(0), window.sideBar);
    QCOMPARE(window.horizontalSplitter->widget(1), window.paneContainer.data());
    QCOMPARE(window.horizontalSplitter->widget(2), window.textEditorPanel);
    QCOMPARE(window.horizontalSplitter->widget(3), window.utilitiesPanel.data());
    QVERIFY(!window.horizontalSplitter->isCollapsible(1));
    QCOMPARE(window.utilitiesPanel->maximumHeight(), 10000);
    QCOMPARE(window.dataAnalysisStack->minimumHeight(), 300);
    QCOMPARE(window.minimumWidth(), 200);
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(window.acceptDrops());
    // The constructor turns delete-on-close on, which suits a window on the heap. This one is on
    // the stack, so the attribute has to go once it has been checked.
    window.setAttribute(Qt::WA_DeleteOnClose, false);

    // With the window as parent the animations are destroyed along with it, so none can outlive
    // the widgets it works on.
    const QList<QVariantAnimation *> animations
        = { window.tabBarAnimation,          window.consolePanelAnimation,
            window.sideBarAnimation,         window.utilitiesPanelAnimation,
            window.textEditorPanelAnimation, window.dataAnalysisPanelAnimation };
    for (QVariantAnimation *animation : animations) {
        QVERIFY(animation);
        QCOMPARE(animation->parent(), &window);
        QCOMPARE(animation->duration(), 125);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::Linear);
    }
    QCOMPARE(window.preferenceFilePaths.size(), 3);
    // The position in the list is part of what is checked. Only the end of each path is compared,
    // because the folder in front of it depends on the run.
    QVERIFY(window.preferenceFilePaths.at(0).endsWith(QStringLiteral("/Settings.csv")));
    QVERIFY(window.preferenceFilePaths.at(1).endsWith(QStringLiteral("/Shortcuts.csv")));
    QVERIFY(window.preferenceFilePaths.at(2).endsWith(QStringLiteral("/File Extensions.csv")));
}

void TestMainWindowConstruct::hiddenPanelHandles()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(window.mainVerticalSplitter->handleWidth(), 0);
    // A QSplitter keeps its handle 0 hidden, so handle 1, between the first two widgets, is the
    // one to measure. Width and size hint are checked separately because a style sheet can affect
    // the hint.
    QCOMPARE(window.mainVerticalSplitter->handle(1)->sizeHint().height(), 0);
    QCOMPARE(window.analysisSplitter->handleWidth(), 0);
    QCOMPARE(window.analysisSplitter->handle(1)->sizeHint().height(), 0);
    QVERIFY(window.consolePanel->isHidden());
    QVERIFY(window.dataAnalysisStack->isHidden());

    // The helper is static and works on whichever splitter it is given, so the handle can be shown
    // here without opening the console panel. Both measures go from 0 to 5.
    MainWindow::setSplitterHandleVisible(window.mainVerticalSplitter, true);
    QCOMPARE(window.mainVerticalSplitter->handleWidth(), 5);
    QCOMPARE(window.mainVerticalSplitter->handle(1)->sizeHint().height(), 5);

    // Without a name there is no selector to write: the width alone hides the handle.
    QSplitter unnamed(Qt::Vertical);
    MainWindow::setSplitterHandleVisible(&unnamed, false);
    QCOMPARE(unnamed.handleWidth(), 0);
    QCOMPARE(unnamed.styleSheet(), QString());
}

void TestMainWindowConstruct::statusBarOrderAndVisibility()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QStatusBar *bar = window.statusBar();
    QCOMPARE(bar->contentsMargins(), QMargins(10, 1, 10, 1));
    QVERIFY(!bar->isSizeGripEnabled());
    const QList<QWidget *> expected = {
        window.leftBarButton,       window.tableSizeLabel,  window.selectionSizeLabel,
        window.mainCellLengthLabel, window.statsLabel,      window.macroRecordingLabel,
        window.transposedLabel,     window.filtersLabel,    window.delimiterLabel,
        window.encodingLabel,       window.lineEndingLabel, window.fileModeLabel,
        window.rightBarButton,
    };
    // Compares the whole list, so a widget that is missing, added or out of order fails here.
    QCOMPARE(statusWidgets(bar), expected);
    const QList<QLabel *> hidden = { window.transposedLabel, window.macroRecordingLabel };
    for (QWidget *widget : expected) {
        auto *label = qobject_cast<QLabel *>(widget);
        // For a widget that is not a QLabel the cast gives null, which is not in the hidden list,
        // so that widget must be showing. The label checks below are then skipped for it.
        QCOMPARE(widget->isHidden(), hidden.contains(label));
        if (!label)
            continue;
        QCOMPARE(label->font().pointSize(), 10);
        // An indent of -1 is QLabel's own default, which the table size label keeps; the other
        // labels are set apart by 30 pixels.
        QCOMPARE(label->indent(), label == window.tableSizeLabel ? -1 : 30);
    }
    // The mask drops the vertical bits. AlignRight | AlignVCenter is 0x82, for example, and leaves
    // 0x2, which is AlignRight.
    QCOMPARE(window.fileModeLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(window.statsLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(window.macroRecordingLabel->toolTip(), QStringLiteral("Stop macro recording"));
    QCOMPARE(window.leftBarButton->side(), 0);
    QCOMPARE(window.rightBarButton->side(), 1);
    QCOMPARE(window.leftBarButton->size(), QSize(17, 13));
    QCOMPARE(window.rightBarButton->iconSize(), QSize(16, 12));
}

void TestMainWindowConstruct::firstPaneHoldsOnePlaceholder()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(window.paneContainer->paneCount(), 1);
    QCOMPARE(window.paneViews().size(), 1);
    PaneView *pane = window.activePaneView();
    QCOMPARE(window.paneContainer->panes().value(0), pane);
    QCOMPARE(pane->tableViewCount(), 1);
    TableView *placeholder = pane->currentTableView();
    QCOMPARE(window.activeTable(), placeholder);
    // Membership in this set is part of what makes a table replaceable, so it has to hold exactly
    // the table that is active.
    QCOMPARE(window.placeholderTables, QSet<TableView *>({ placeholder }));
    // The placeholder gets its tab only when it is first changed.
    QCOMPARE(pane->tabBar()->count(), 0);
    QVERIFY(!placeholder->hasFilePath());
    // Compares the whole word, so any further bit set during construction fails the test.
    QCOMPARE(window.contextWord(), TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT);
}

void TestMainWindowConstruct::openedFileReplacesThePlaceholder()
{
    const QString path = root->root() + QStringLiteral("/a.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x,y\n1,2\n");
    // Closed before the window opens the path, so that the buffered text has reached the disk.
    file.close();
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Taken before the file is opened, since afterwards the active table is a different one. The
    // QPointer becomes null when the old view is deleted.
    QPointer<TableView> placeholder = window.activeTable();
    QVERIFY(window.openFiles({ path }));
    PaneView *pane = window.activePaneView();
    QCOMPARE(pane->tableViewCount(), 1);
    QCOMPARE(window.activeTable(), pane->tableViewForFilePath(path));
    QVERIFY(window.placeholderTables.isEmpty());
    // The pane has already let go of the placeholder at this point, but its deletion may wait for
    // the event loop, so it is polled.
    QTRY_VERIFY(!placeholder);
}

// A table counts as unmodified and new while it is a registered placeholder without a file path or
// unsaved changes. The rows after the first each take a different way out of that state.
void TestMainWindowConstruct::unmodifiedNewTable_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("expected");
    QTest::newRow("untouched placeholder") << QString() << true;
    QTest::newRow("with a file path") << QStringLiteral("path") << false;
    QTest::newRow("with unsaved changes") << QStringLiteral("edit") << false;
    QTest::newRow("promoted") << QStringLiteral("promote") << false;
    QTest::newRow("not a placeholder") << QStringLiteral("other") << false;
}

void TestMainWindowConstruct::unmodifiedNewTable()
{
    QFETCH(QString, change);
    QFETCH(bool, expected);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *view = window.activeTable();
    QVERIFY(view);
    if (change == QLatin1String("path")) {
        view->tableModel()->setFilePath(root->root() + QStringLiteral("/named.csv"));
    } else if (change == QLatin1String("edit")) {
        view->setUnsaved();
        QVERIFY(!view->isUndoStackClean());
    } else if (change == QLatin1String("promote")) {
        // Taking the table out of the set is enough: the view itself is unchanged, yet it no
        // longer counts.
        window.placeholderTables.remove(view);
    } else if (change == QLatin1String("other")) {
        // This table is as fresh as a placeholder but was not registered as one. No pane holds it,
        // so the window is made its parent and deletes it.
        view = window.createTableView(window.settings);
        view->setParent(&window);
    }
    QCOMPARE(window.isUnmodifiedNewTable(view), expected);
    // Null is a valid argument and gives false.
    QVERIFY(!window.isUnmodifiedNewTable(nullptr));
}

void TestMainWindowConstruct::themesWatcherOnlyWithThemesFolder()
{
    {
        // Without a Themes folder there is no themes watcher at all, so callers have to allow for
        // null, while the general watcher exists either way. The scope ends this window before the
        // folder is created.
        MainWindow window;
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(!window.themesFolderWatcher());
        QVERIFY(window.fileSystemWatcher());
        QCOMPARE(window.fileSystemWatcher()->parent(), &window);
    }
    const QString themes = root->configFile(QStringLiteral("Themes"));
    // The folder has to exist before the second window is constructed, as that is when its watcher
    // is set up.
    QVERIFY(QDir().mkpath(themes));
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.themesFolderWatcher());
    QCOMPARE(window.themesFolderWatcher()->directories(),
             QStringList({ QDir(themes).absolutePath() }));
}

void TestMainWindowConstruct::releaseWatchersEmptiesTheWatchers()
{
    // Without this folder themesFolderWatcher() would be null and the last check would dereference
    // it.
    QVERIFY(QDir().mkpath(root->configFile(QStringLiteral("Themes"))));
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const QString watched = root->root() + QStringLiteral("/watched.csv");
    QFile file(watched);
    // QFileSystemWatcher does not add a path that does not exist, so the file is created first.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    window.fileSystemWatcher()->addPath(watched);
    // Files and directories are kept in separate lists by the watcher. One of each is added so
    // that neither check below passes on a list that was empty from the start.
    window.fileSystemWatcher()->addPath(root->root());
    window.releaseWatchers();
    QVERIFY(window.fileSystemWatcher()->files().isEmpty());
    QVERIFY(window.fileSystemWatcher()->directories().isEmpty());
    QVERIFY(window.themesFolderWatcher()->directories().isEmpty());
}

void TestMainWindowConstruct::checkForUpdatesFollowsItsSetting_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("updates on") << true;
    QTest::newRow("updates off") << false;
}

void TestMainWindowConstruct::checkForUpdatesFollowsItsSetting()
{
    QFETCH(bool, enabled);
    Settings settings;
    // The setting goes in through the constructor, so it must be in place before the window is
    // built.
    settings.setValue(ENABLE_CHECK_FOR_UPDATES_SETTING, enabled);
    CommandTable commands = emptyCommandTable();
    commands.commands.push_back(command(QStringLiteral("Check for Updates")));
    // Declared before the window and therefore destroyed after it, because the command table
    // points to this action.
    QAction action(QStringLiteral("Check for Updates"));
    commands.commands.back().action = &action;
    MainWindow window(settings, commands, ExtensionDataVec(), MainWindowConfig());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const Command *own = window.commandTable.find(QStringLiteral("Check for Updates"));
    QVERIFY(own);
    // The launcher entry and the menu action have to agree: with updates off both are gone from
    // this window, while the action passed in stays visible.
    QCOMPARE(own->inLauncher, enabled);
    // The window shows its own action; the application's stays as it was.
    QVERIFY(own->action && own->action != &action);
    QCOMPARE(own->action->isVisible(), enabled);
    QVERIFY(action.isVisible());
}

void TestMainWindowConstruct::sideButtonTooltips_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("with shortcuts")
        << QStringLiteral("Ctrl+B") << QStringLiteral("Open or Close the Sidebar (Ctrl+B)")
        << QStringLiteral("Open or Close File Properties (Ctrl+B)");
    // Without a shortcut the parentheses stay in the text, empty.
    QTest::newRow("without shortcuts")
        << QString() << QStringLiteral("Open or Close the Sidebar ()")
        << QStringLiteral("Open or Close File Properties ()");
}

void TestMainWindowConstruct::sideButtonTooltips()
{
    QFETCH(QString, shortcut);
    QFETCH(QString, left);
    QFETCH(QString, right);
    CommandTable commands = emptyCommandTable();
    // The tooltips look their shortcuts up by command name: the side bar command belongs to the
    // left button and the utilities panel command to the right one.
    commands.commands.push_back(command(QStringLiteral("Toggle Show Side Bar"), shortcut));
    commands.commands.push_back(command(QStringLiteral("Toggle Show Utilities Panel"), shortcut));
    MainWindow window(Settings(), commands, ExtensionDataVec(), MainWindowConfig());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    auto *leftButton = window.findChild<SideButton *>(QStringLiteral("left_bar_button"));
    auto *rightButton = window.findChild<SideButton *>(QStringLiteral("right_bar_button"));
    QVERIFY(leftButton && rightButton);
    QCOMPARE(leftButton->toolTip(), left);
    QCOMPARE(rightButton->toolTip(), right);
}

void TestMainWindowConstruct::clearActiveTableDropsTheTableBits()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Adds one bit that must outlive the table and two that must not. The comparison below takes
    // the whole word, so the bits that came with the placeholder have to be gone as well.
    window.addContext(FOLDER_OPEN_CONTEXT | LAUNCHER_OPEN_CONTEXT | READ_ONLY_CONTEXT);
    window.clearActiveTable(window.activePaneView());
    QVERIFY(!window.activeTable());
    QCOMPARE(window.contextWord(), FOLDER_OPEN_CONTEXT);
    // The utilities panel must let go of its view too, or it would go on showing a table that is
    // no longer active.
    QVERIFY(!window.utilitiesPanel->view());
}

// Each row holds an object name, which serves both to find the button and to choose the hit test
// that should answer for it.
void TestMainWindowConstruct::titleBarHitTests_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("minimise") << QStringLiteral("minimize_button");
    QTest::newRow("maximise") << QStringLiteral("maximize_button");
    QTest::newRow("close") << QStringLiteral("close_button");
}

void TestMainWindowConstruct::titleBarHitTests()
{
    QFETCH(QString, button);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(900, 600);
    window.show();
    // Button positions are settled once the window has been laid out and shown, so the rectangle
    // is taken after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *target = window.findChild<TitleBarButton *>(button);
    QVERIFY(target);
    // The hit tests take window coordinates, while the button's own position is relative to its
    // parent, hence mapTo.
    const QRect rect(target->mapTo(&window, QPoint(0, 0)), target->size());
    auto hit = [&](int x, int y) {
        const bool minimise = window.isOnMinimizeButton(x, y);
        const bool maximise = window.isOnMaximizeButton(x, y);
        const bool close = window.isOnCloseButton(x, y);
        if (button == QLatin1String("minimize_button"))
            return minimise;
        return button == QLatin1String("maximize_button") ? maximise : close;
    };
    // QRect::right() is left + width - 1, the last pixel inside. With left 800 and width 40, x =
    // 839 is a hit and x = 840 is a miss; the left edge behaves alike, with 800 inside and 799
    // outside.
    QVERIFY(hit(rect.left(), rect.center().y()));
    QVERIFY(hit(rect.right(), rect.bottom()));
    // The area reaches above the button, so a point ten pixels over its top still counts, whereas
    // the first pixel below its bottom does not.
    QVERIFY(hit(rect.center().x(), rect.top() - 10));
    QVERIFY(!hit(rect.left() + rect.width(), rect.center().y()));
    QVERIFY(!hit(rect.left() - 1, rect.center().y()));
    QVERIFY(!hit(rect.center().x(), rect.top() + rect.height()));
    // Set by hand, so that the call has a hover state to clear without any mouse events.
    target->hovered = true;
    window.clearTitleBarButtonHover();
    QVERIFY(!target->hovered);
}

void TestMainWindowConstruct::dragAcceptsOnlyLocalFiles_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("local file") << QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/tmp/a.csv")) }
                                << true;
    // One local file among the addresses is enough for the drag to be accepted, wherever it stands
    // in the list.
    QTest::newRow("web address and local file")
        << QList<QUrl> { QUrl(QStringLiteral("https://example.org/a.csv")),
                         QUrl::fromLocalFile(QStringLiteral("/tmp/a.csv")) }
        << true;
    QTest::newRow("web address only")
        << QList<QUrl> { QUrl(QStringLiteral("https://example.org/a.csv")) } << false;
    QTest::newRow("no addresses") << QList<QUrl>() << false;
}

void TestMainWindowConstruct::dragAcceptsOnlyLocalFiles()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QMimeData data;
    // With no addresses the data carries plain text, so the handler meets a drag that has no URL
    // format at all.
    if (urls.isEmpty())
        data.setText(QStringLiteral("text"));
    else
        data.setUrls(urls);
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that an accepted event can be due to the window's handler alone.
    enter.setAccepted(false);
    // sendEvent returns after the event has been handled, so the result can be read at once and
    // the event may live on the stack.
    QCoreApplication::sendEvent(&window, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Move events are answered separately from the enter event, so both have to reach the same
    // decision for the same data.
    QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    QCoreApplication::sendEvent(&window, &move);
    QCOMPARE(move.isAccepted(), accepted);
}

// The moc include below is needed because the Q_OBJECT class is declared in a source file rather
// than a header.
QTEST_MAIN(TestMainWindowConstruct)
#include "tst_mainwindow_construct.moc"
