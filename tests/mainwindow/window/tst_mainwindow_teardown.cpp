/*
 * Checks that menu texts are translated again from the untranslated text kept on the actions, and
 * that the actions a window makes for its commands go away with that window and no others do. The
 * menu cases install a translator, build a QMenu by hand and pass it to the static
 * MainWindow::retranslateMenu(). The table cases lead from a plain copy, which shares its source's
 * actions, through createMainWindowActions(), which replaces them, to whole windows that are
 * deleted while QPointers show which actions survive.
 */
#include "mainwindow/mainwindow.h"
#include "support/contexttranslator.h"
#include "support/emptycommandtable.h"
#include "support/preferenceroot.h"
#include "support/recordingcommandwindow.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

// Menu retranslation from the stored untranslated texts, and the command table copies.
class TestMainWindowTeardown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void retranslateMenu_data();
    void retranslateMenu();
    void retranslatingTwiceEqualsOnce();
    void copySharesItsSourcesActions();
    void windowActionsReplaceTheSharedOnes();
    void closingDeletesOnlyTheWindowsActions_data();
    void closingDeletesOnlyTheWindowsActions();
    void closingEmptiesTheBuiltInTable();
};

// The translator in the test knows "&Open" with its mnemonic but "Close" only without one, so
// "&Close" has to be found by a second lookup and comes back as "Schließen" with no mnemonic.
// "&Quit" is in neither form and keeps its text.
void TestMainWindowTeardown::retranslateMenu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with mnemonic") << QStringLiteral("&Open") << QStringLiteral("&Öffnen");
    QTest::newRow("only without mnemonic")
        << QStringLiteral("&Close") << QStringLiteral("Schließen");
    QTest::newRow("no translation") << QStringLiteral("&Quit") << QStringLiteral("&Quit");
}

void TestMainWindowTeardown::retranslateMenu()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    ContextTranslator translator;
    translator.texts = { { QStringLiteral("&Open"), QStringLiteral("&Öffnen") },
                         { QStringLiteral("Close"), QStringLiteral("Schließen") },
                         { QStringLiteral("&File"), QStringLiteral("&Datei") },
                         { QStringLiteral("&Recent"), QStringLiteral("&Zuletzt") } };
    // A failing QCOMPARE returns before the removeTranslator() at the end; the QTranslator
    // destructor then takes the translator out of the application.
    QCoreApplication::installTranslator(&translator);
    QMenu menu(QStringLiteral("&File"));
    QAction *action = menu.addAction(text);
    menu.addSeparator();
    QAction *command = menu.addAction(QStringLiteral("&Open"));
    // The "originalName" property marks the action of a command. Its text must stay "&Open"
    // although the translator has an entry for it, because retranslateMenu() leaves such actions
    // alone.
    command->setProperty("originalName", QStringLiteral("Open"));
    QMenu *sub = menu.addMenu(QStringLiteral("&Recent"));
    // The same text one level down shows that the call also goes through sub-menus.
    QAction *inner = sub->addAction(text);
    MainWindow::retranslateMenu(&menu);
    QCOMPARE(menu.title(), QStringLiteral("&Datei"));
    QCOMPARE(action->text(), expected);
    QCOMPARE(command->text(), QStringLiteral("&Open"));
    QCOMPARE(sub->title(), QStringLiteral("&Zuletzt"));
    QCOMPARE(inner->text(), expected);
    // The untranslated text is stored on the action, since the next pass can't recover it from the
    // translated one.
    QCOMPARE(action->property("originalText").toString(), text);
    QCoreApplication::removeTranslator(&translator);
}

void TestMainWindowTeardown::retranslatingTwiceEqualsOnce()
{
    ContextTranslator translator;
    // The second entry is a trap: a pass that translated the shown text would go from "&Edit" to
    // "&Bearbeiten" and then to "wrong".
    translator.texts = { { QStringLiteral("&Edit"), QStringLiteral("&Bearbeiten") },
                         { QStringLiteral("&Bearbeiten"), QStringLiteral("wrong") },
                         { QStringLiteral("Edit Title"), QStringLiteral("Titel") } };
    QCoreApplication::installTranslator(&translator);
    QMenu menu(QStringLiteral("Edit Title"));
    QAction *action = menu.addAction(QStringLiteral("&Edit"));
    MainWindow::retranslateMenu(&menu);
    // A menu's untranslated title is kept on its menuAction(), the same way as for an ordinary
    // action.
    QCOMPARE(menu.menuAction()->property("originalText").toString(), QStringLiteral("Edit Title"));
    MainWindow::retranslateMenu(&menu);
    QCOMPARE(menu.title(), QStringLiteral("Titel"));
    QCOMPARE(action->text(), QStringLiteral("&Bearbeiten"));
    QCoreApplication::removeTranslator(&translator);
    // With no translator installed, a further pass has to bring back the stored source texts.
    MainWindow::retranslateMenu(&menu);
    QCOMPARE(menu.title(), QStringLiteral("Edit Title"));
    QCOMPARE(action->text(), QStringLiteral("&Edit"));
}

void TestMainWindowTeardown::copySharesItsSourcesActions()
{
    RecordingCommandWindow owner;
    const CommandTable source = commandTableWithActions(owner);
    QVERIFY(!source.commands.empty());
    const CommandTable copy(source);
    QCOMPARE(copy.commands.size(), source.commands.size());
    for (size_t i = 0; i < source.commands.size(); ++i) {
        QCOMPARE(copy.commands[i].name, source.commands[i].name);
        // The pointers are compared, not the texts: copying a table makes no new actions, and both
        // tables keep the same order.
        QCOMPARE(copy.commands[i].action.data(), source.commands[i].action.data());
    }
}

void TestMainWindowTeardown::windowActionsReplaceTheSharedOnes()
{
    RecordingCommandWindow owner;
    const CommandTable source = commandTableWithActions(owner);
    CommandTable copy(source);
    RecordingCommandWindow window;
    // Puts new actions, owned by the window, into this table only. The source must keep the ones
    // it had, or one window would take over the actions of another table.
    copy.createMainWindowActions(&window);
    for (size_t i = 0; i < source.commands.size(); ++i) {
        if (!source.commands[i].action)
            continue; // an editor command: no window action in either
        QVERIFY(copy.commands[i].action);
        QVERIFY(copy.commands[i].action != source.commands[i].action);
        QCOMPARE(copy.commands[i].action->parent(), &window);
        QVERIFY(source.commands[i].action);
        // The first command serves as the reference for the source's owner, so it must itself have
        // an action.
        QCOMPARE(source.commands[i].action->parent(), source.commands[0].action->parent());
    }
}

void TestMainWindowTeardown::closingDeletesOnlyTheWindowsActions_data()
{
    QTest::addColumn<bool>("overTurns");
    QTest::newRow("deleted at once") << false;
    QTest::newRow("ended over turns, then deleted") << true;
}

// Both rows end with the same checks after the delete. The second one first ends the tables while
// the window still exists, so the delete then has to cope with tables that are already ended.
void TestMainWindowTeardown::closingDeletesOnlyTheWindowsActions()
{
    QFETCH(bool, overTurns);
    PreferenceRoot root;
    QVERIFY(root.isValid());
    CommandTable commands = emptyCommandTable();
    Command builtIn;
    builtIn.name = QStringLiteral("Toggle Show Side Bar");
    builtIn.stableId = QStringLiteral("ToggleShowSideBarCommand");
    commands.commands.push_back(builtIn);
    QObject plugin;
    // Owned by `plugin` and not by the window, so it has to outlive the window. The QPointer turns
    // null if anything deletes it.
    QPointer<QAction> pluginAction = new QAction(QStringLiteral("Run Script"), &plugin);
    Command external;
    external.name = QStringLiteral("Run Script");
    external.source = QStringLiteral("plugin.scripts");
    external.external = true;
    external.action = pluginAction;
    commands.commands.push_back(external);

    auto *window = new MainWindow(Settings(), commands, ExtensionDataVec(), MainWindowConfig());
    const QPointer<QAction> own = window->commandTable.action(builtIn.key());
    const QPointer<QAction> proxy = window->commandTable.action(external.key());
    QVERIFY(own);
    QVERIFY(proxy);
    // The window doesn't take in the plug-in's action itself but makes a proxy that passes the
    // trigger on. That is why the window can delete its own action freely.
    QVERIFY(proxy != pluginAction);
    QVERIFY(proxy->property("zbrx_external_proxy_action").toBool());
    QSignalSpy pluginTriggered(pluginAction.data(), &QAction::triggered);
    proxy->trigger();
    QCOMPARE(pluginTriggered.count(), 1);

    if (overTurns) {
        // The earlier value is handed back and restored after the wait, because the setting is
        // static and would carry over to later tests.
        const int turnMs = LoopTurns::setTurnMs(0);
        window->endTablesInTurns();
        QTRY_VERIFY(window->tablesEnded());
        LoopTurns::setTurnMs(turnMs);
        QVERIFY(!own);
        QVERIFY(!proxy);
        QVERIFY(pluginAction);
        // The plug-in's action still works; the window it served is out of its way.
        pluginAction->trigger();
        // One trigger came through the proxy and one directly, which makes two.
        QCOMPARE(pluginTriggered.count(), 2);
    }
    delete window;
    QVERIFY(!own);
    QVERIFY(!proxy);
    QVERIFY(pluginAction);
}

void TestMainWindowTeardown::closingEmptiesTheBuiltInTable()
{
    PreferenceRoot root;
    QVERIFY(root.isValid());
    const CommandTable application;
    auto *window = new MainWindow(Settings(), application, ExtensionDataVec(), MainWindowConfig());
    std::vector<QPointer<QAction>> actions;
    for (const Command &member : window->commandTable.members())
        actions.emplace_back(member.action.data());
    // Also guards actions.front() below, as a failed comparison leaves the test.
    QCOMPARE(actions.size(), std::size_t(404));
    // Whatever asks the window's table while its actions go finds nothing.
    bool askedAndFound = false;
    // destroyed is emitted while `delete window` is still running, so the lambda asks the table in
    // the middle of the teardown.
    QObject::connect(actions.front().data(), &QObject::destroyed, [window, &askedAndFound] {
        askedAndFound = window->commandTable.contains(QStringLiteral("New File"));
    });
    delete window;
    QVERIFY(!askedAndFound);
    for (const QPointer<QAction> &action : actions)
        QVERIFY(action.isNull());
    // The application's table never held the window's actions.
    QCOMPARE(application.commands.size(), std::size_t(442));
    QVERIFY(!application.member(QStringLiteral("NewFileCommand")).action);
}

QTEST_MAIN(TestMainWindowTeardown)
#include "tst_mainwindow_teardown.moc"
