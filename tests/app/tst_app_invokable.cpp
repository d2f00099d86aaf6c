/*
 * Checks methods of the application object that are called by name through
 * QMetaObject::invokeMethod. A test slot asks the fixture to run one scenario by its name; the
 * scenario function works on a live Application and reports with say() as a key followed by
 * values. The slot then compares the exit code and those values as strings. The scenario names,
 * the reported keys and the environment variables are the contract between both halves and must
 * change together.
 */
#include "mainwindow/mainwindow.h"
#include "support/applicationchild.h"
#include "support/applicationrunroot.h"
#include "ui/mainwindowwrapper.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The methods plug-ins reach by name through the application's meta-object.
class TestAppInvokable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionsComeFromTheActiveWindow();
    void noVisibleWindowGivesNothing();
    void commandExcludedFromEditorsIsNeitherListedNorRun();
    void shortcutForHost_data();
    void shortcutForHost();
    void textEditorSettingOfTheCurrentWindow();
};

namespace {

using ApplicationChild::say;

// Tested against a window's contextWord() and against a command's excludedContext, which use the
// same bit positions.
constexpr qint32 textEditorBit = 0x80000;

// The direct connection makes the call synchronous, which a return value needs. The list stays
// empty if the call cannot be made.
QVariantList optionMaps(Application &app)
{
    QVariantList maps;
    QMetaObject::invokeMethod(&app, "editorLauncherCommandOptionMaps", Qt::DirectConnection,
                              Q_RETURN_ARG(QVariantList, maps));
    return maps;
}

// Returns what the method reports, or false if the call cannot be made, so a true result proves
// that the name and signature match.
bool trigger(Application &app, const QString &response)
{
    bool done = false;
    QMetaObject::invokeMethod(&app, "triggerEditorLauncherCommandOption", Qt::DirectConnection,
                              Q_RETURN_ARG(bool, done), Q_ARG(QString, response));
    return done;
}

// Makes the current window and the active window two different ones, then records which of them
// the options were built for. The return value becomes the exit code the test compares with 0.
int activeWindow(Application &app)
{
    // Fetched before the second window is created, since the current window and frame are looked
    // up anew after that.
    MainWindow *first = app.currentWindow();
    app.currentFrame()->showWindow(false);
    MainWindow *second = app.createMainWindow(QStringList(), true, nullptr);
    MainWindowWrapper *secondFrame = app.currentFrame();
    // The first is the current window, the second the active one.
    Q_EMIT first->mainWindowFocusChangedSignal();
    secondFrame->activateWindow();
    // Activation goes through the window system and arrives later, so it is awaited; 3 tells this
    // failure apart from a wrong report.
    if (!QTest::qWaitFor([second] { return second->isActiveWindow(); }))
        return 3;
    const QVariantList maps = optionMaps(app);
    say(QStringLiteral("CURRENT %1").arg(app.currentWindow() == first ? 1 : 0));
    say(QStringLiteral("BITS %1 %2").arg((second->contextWord() & textEditorBit) ? 1 : 0).arg((first->contextWord() & textEditorBit) ? 1 : 0));
    // Reduced to 0 or 1 so that the test does not depend on how many commands exist.
    say(QStringLiteral("COUNT %1").arg(maps.isEmpty() ? 0 : 1));
    // value(0) of an empty list gives an empty map, so the lines below still report something the
    // test can reject.
    const QVariantMap firstMap = maps.value(0).toMap();
    // QVariantMap keeps its keys sorted, which is why the test expects them in alphabetical order.
    say(QStringLiteral("KEYS %1").arg(QStringList(firstMap.keys()).join(u',')));
    say(QStringLiteral("RESPONSE %1").arg(firstMap.value(QStringLiteral("response")).toString().startsWith(QLatin1String("main_window|core|")) ? 1 : 0));
    return 0;
}

// Hides the frame before asking, so both the listing and the triggering have no visible window to
// work on.
int hidden(Application &app)
{
    app.currentFrame()->hide();
    say(QStringLiteral("MAPS %1").arg(optionMaps(app).size()));
    say(QStringLiteral("TRIGGERED %1").arg(trigger(app, QStringLiteral("main_window|core|AboutCommand")) ? 1 : 0));
    return 0;
}

// Compares a command barred from text editors with a permitted one, both in the listing and when
// triggered by response.
int excluded(Application &app)
{
    app.currentFrame()->showWindow(false);
    MainWindow *window = app.currentWindow();
    const QVariantList maps = optionMaps(app);
    QStringList responses;
    for (const QVariant &map : maps)
        responses.append(map.toMap().value(QStringLiteral("response")).toString());
    // A command no text editor may run, and one it may.
    const Command *barred = nullptr;
    const Command *allowed = nullptr;
    // The first match of each kind is kept. Commands of another scope, outside the launcher or
    // without an action are passed over, as they could not serve for the comparison.
    for (const Command &command : window->windowCommands().commands) {
        if (command.scope != QLatin1String("main_window") || !command.inLauncher || !command.action)
            continue;
        if (!barred && (command.excludedContext & textEditorBit))
            barred = &command;
        // Narrowed to one enabled command known by its identifier, because it is really triggered
        // below.
        if (!allowed && command.action->isEnabled() && command.requiredContext == -1
            && !(command.excludedContext & textEditorBit) && command.stableId == QLatin1String("AboutCommand"))
            allowed = &command;
    }
    // A response is the scope, a bar and the launcher key, the same form the option maps carry.
    const QString barredResponse = QStringLiteral("main_window|") + commandLauncherKey(*barred);
    say(QStringLiteral("LISTED %1").arg(responses.contains(barredResponse) ? 1 : 0));
    say(QStringLiteral("BARRED %1").arg(trigger(app, barredResponse) ? 1 : 0));
    // Lacks the leading "main_window|" of the other responses and must be refused.
    say(QStringLiteral("UNKNOWN %1").arg(trigger(app, QStringLiteral("core|NewFileCommand")) ? 1 : 0));
    // If no such command was found, no ALLOWED line is written and the test's comparison with "1
    // 1" fails.
    if (allowed) {
        int fired = 0;
        QObject::connect(allowed->action, &QAction::triggered, &app, [&fired] { ++fired; });
        const QString response = QStringLiteral("main_window|") + commandLauncherKey(*allowed);
        // The trigger runs before fired is read, so the second number is how often the action
        // fired, or -1 if the trigger was refused. "1 1" means listed and fired exactly once.
        say(QStringLiteral("ALLOWED %1 %2").arg(responses.contains(response) ? 1 : 0).arg(trigger(app, response) ? fired : -1));
    }
    return 0;
}

// A scenario receives only the Application, so the arguments of the test row come in through the
// environment.
int shortcuts(Application &app)
{
    QStringList result;
    QMetaObject::invokeMethod(&app, "commandShortcutForHost", Qt::DirectConnection,
                              Q_RETURN_ARG(QStringList, result),
                              Q_ARG(QString, qEnvironmentVariable("ZBRX_TEST_OWNER")),
                              Q_ARG(QString, qEnvironmentVariable("ZBRX_TEST_HOST")),
                              Q_ARG(QString, qEnvironmentVariable("ZBRX_TEST_NAME")));
    // Looks the shortcut up in the command table, so the test need not know the key sequence.
    const Command *expected = app.applicationCommands().findByBuiltInName(qEnvironmentVariable("ZBRX_TEST_NAME"));
    say(QStringLiteral("SIZE %1").arg(result.size()));
    // An empty result compares as an empty string, so the rows that expect 0 rely on the command
    // having a shortcut.
    say(QStringLiteral("SAME %1").arg(expected && result.value(0) == expected->shortcut ? 1 : 0));
    return 0;
}

int editorSetting(Application &app)
{
    app.currentWindow()->setSetting(EXTERNAL_TEXT_EDITOR_SETTING, QStringLiteral("myeditor \"%1\""));
    QString value;
    QMetaObject::invokeMethod(&app, "pluginTextEditorSetting", Qt::DirectConnection,
                              Q_RETURN_ARG(QString, value));
    // arg() does not look for markers in the text it inserts, so the "%1" inside the setting
    // survives. Another arg() on the result would replace it.
    say(QStringLiteral("EDITOR %1").arg(value));
    return 0;
}

// The keys are the names the test slots pass to run(); a new scenario needs an entry here.
std::map<QString, ApplicationChild::Scenario> scenarios()
{
    return { { QStringLiteral("active"), activeWindow }, { QStringLiteral("hidden"), hidden },
             { QStringLiteral("excluded"), excluded },   { QStringLiteral("shortcuts"), shortcuts },
             { QStringLiteral("editor"), editorSetting } };
}

using Fixture = ApplicationRunRoot;

} // namespace

void TestAppInvokable::optionsComeFromTheActiveWindow()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("active"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("CURRENT")), QStringLiteral("1"));
    // The active second window was asked; it keeps the text-editor bit.
    QCOMPARE(run.value(QStringLiteral("BITS")), QStringLiteral("1 0"));
    QCOMPARE(run.value(QStringLiteral("COUNT")), QStringLiteral("1"));
    // Sorted, not in the order in which the application fills the map.
    QCOMPARE(run.value(QStringLiteral("KEYS")),
             QStringLiteral("current_state,description,keystroke,option,response"));
    QCOMPARE(run.value(QStringLiteral("RESPONSE")), QStringLiteral("1"));
}

// Needs both answers: nothing listed, and a trigger by a known response refused as well.
void TestAppInvokable::noVisibleWindowGivesNothing()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("hidden"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("MAPS")), QStringLiteral("0"));
    QCOMPARE(run.value(QStringLiteral("TRIGGERED")), QStringLiteral("0"));
}

void TestAppInvokable::commandExcludedFromEditorsIsNeitherListedNorRun()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("excluded"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("LISTED")), QStringLiteral("0"));
    QCOMPARE(run.value(QStringLiteral("BARRED")), QStringLiteral("0"));
    QCOMPARE(run.value(QStringLiteral("UNKNOWN")), QStringLiteral("0"));
    QCOMPARE(run.value(QStringLiteral("ALLOWED")), QStringLiteral("1 1"));
}

// The expected numbers are strings because the reported values are compared as text.
void TestAppInvokable::shortcutForHost_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("same");
    // Blanks alone count as no owner and still find the command.
    QTest::newRow("blank owner, window host") << "  " << "MainWindow" << "1" << "1";
    // Surrounding blanks and capitals in the owner make no difference, and an empty host is
    // accepted.
    QTest::newRow("core owner, empty host") << " Core " << "" << "1" << "1";
    QTest::newRow("owner without the command") << "plugin.foo" << "MainWindow" << "0" << "0";
    QTest::newRow("host without the command") << "" << "SqlFilterEditorWidget" << "0" << "0";
}

void TestAppInvokable::shortcutForHost()
{
    QFETCH(QString, owner);
    QFETCH(QString, host);
    QFETCH(QString, size);
    QFETCH(QString, same);
    Fixture fixture;
    // The command name is the same for all rows; only owner and host vary.
    const ApplicationChild::Result run = fixture.run(
        QStringLiteral("shortcuts"), { { QStringLiteral("ZBRX_TEST_OWNER"), owner },
                                       { QStringLiteral("ZBRX_TEST_HOST"), host },
                                       { QStringLiteral("ZBRX_TEST_NAME"), QStringLiteral("New File") } });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("SIZE")), size);
    QCOMPARE(run.value(QStringLiteral("SAME")), same);
}

void TestAppInvokable::textEditorSettingOfTheCurrentWindow()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("editor"));
    QCOMPARE(run.exitCode, 0);
    // The quotes and the placeholder must come back untouched.
    QCOMPARE(run.value(QStringLiteral("EDITOR")), QStringLiteral("myeditor \"%1\""));
}

// The generated main gets both the test class and the scenario table.
ZBRX_APPLICATION_CHILD_MAIN(TestAppInvokable, scenarios)

#include "tst_app_invokable.moc"
