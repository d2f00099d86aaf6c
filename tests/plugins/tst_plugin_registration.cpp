/*
 * Signed fixture packages are loaded in a temporary run root, and the tests check what the manager
 * refuses and what it makes of the commands, settings and file drops it accepts. The registration
 * fixtures take their actions, settings and drop suffix from properties on the host object. A test
 * therefore describes its case as variant maps, loadOne() puts them on the host before loading,
 * and the manager's normalized result is compared with the expected values. The two tests about
 * refused loads build a host of their own instead, and the built-in texts are checked without any
 * manager.
 */
#include "core/utilities_folders.h"
#include "fixtureplugin.h"
#include "loaderhost.h"
#include "plugins/pluginfolders.h"
#include "plugins/plugininterfaces.h"
#include "plugins/pluginmanager.h"
#include "plugins/pluginregistration.h"
#include "plugins/pluginverification.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// What the manager draws from loaded plug-ins, and the loads it must refuse so that nothing is
// drawn twice or from outside the plug-ins folder.
class TestPluginRegistration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void secondPluginOfOneNameIsRefused();
    void linkedFolderLoadsNothing();
    void commandFields_data();
    void commandFields();
    void commandRecord();
    void commandsComeFromTheCommandSurface();
    void formulasRequireATable_data();
    void formulasRequireATable();
    void settingsAreNormalized();
    void dropGoesToTheFirstTaker();
    void builtInTexts_data();
    void builtInTexts();

private:
    QString pluginFolder(const QString &name) const;
    void install(const QString &folder, const QString &id, const QString &library);
    // Loads the plug-in of that library as the only one, its host described by the properties.
    PluginManager *loadOne(const QString &id, const QString &library,
                           const QVariantMap &hostProperties);

    // Filled by loadOne() and reset in cleanup(). It stays empty in tests that declare a local
    // host, whose name hides this one.
    std::optional<LoaderHost> host;

    std::optional<QTemporaryDir> dir;
    SigningKeyPair key;
};

// Every test starts with an empty run root and a key pair of its own, so packages and trust from
// one test can't affect the next.
void TestPluginRegistration::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
    key = SigningKeyPair::generate();
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
}

// The host is dropped while its files and settings still exist, and the directory is deleted last.
// The marker variable is set by linkedFolderLoadsNothing() alone, but is removed here so that it
// also disappears when that test stops early.
void TestPluginRegistration::cleanup()
{
    host.reset();
    restoreTrustedPluginSigningKeys();
    qunsetenv("ZBRX_FIXTURE_MARKER");
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

QString TestPluginRegistration::pluginFolder(const QString &name) const
{
    return Utilities::pluginsLocation() + u'/' + name;
}

// Takes the whole folder path apart from the id, because linkedFolderLoadsNothing() has to place a
// package outside the plug-ins folder. No additional files are passed, so these packages get no
// manifest from the test.
void TestPluginRegistration::install(const QString &folder, const QString &id,
                                     const QString &library)
{
    QString error;
    QVERIFY2(writeFixturePlugin(key, folder, id, library, {}, &error), qPrintable(error));
}

void TestPluginRegistration::secondPluginOfOneNameIsRefused()
{
    install(pluginFolder(QStringLiteral("plugin.first")), QStringLiteral("plugin.first"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    install(pluginFolder(QStringLiteral("plugin.second")), QStringLiteral("plugin.second"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    // A local host, so the property it collects starts out unset and the manager works with
    // nothing left from loadOne().
    LoaderHost host;
    auto *manager = new PluginManager(&host);

    QCOMPARE(manager->loadAllPlugins(), 1);
    QCOMPARE(manager->loadedPlugins().size(), 1);
    QCOMPARE(host.property("zbrxFixtureInitializations").toInt(), 1);
    // The listing order is the file system's, so either folder may be the one that won.
    const bool firstWon = manager->isLoadedPluginFolder(pluginFolder(QStringLiteral("plugin.first")));
    const QString winner = pluginFolder(firstWon ? QStringLiteral("plugin.first")
                                                 : QStringLiteral("plugin.second"));
    const QString loserId = firstWon ? QStringLiteral("plugin.second")
                                     : QStringLiteral("plugin.first");
    const QString expected = QStringLiteral("A plugin named \"Good Fixture\" is already loaded "
                                            "from %1.")
                                 .arg(QDir::toNativeSeparators(winner));
    // The refusal is recorded under the cleaned path of the refused folder, while the message
    // names the folder that won, written with the platform's separators.
    QCOMPARE(manager->loadErrors().size(), 1);
    QCOMPARE(manager->loadErrors().value(QDir::cleanPath(pluginFolder(loserId))), expected);

    // The result counts plug-ins newly loaded by this call: 1 the first time, 0 now, although one
    // plug-in remains loaded.
    QCOMPARE(manager->loadAllPlugins(), 0);
    QString error;
    // A retry must run into the same refusal with the same words. The counter below stays at 1, so
    // the library wasn't initialized again on the way to the message.
    QVERIFY(!manager->retryPlugin(loserId, error));
    QCOMPARE(error, expected);
    QCOMPARE(manager->loadedPlugins().size(), 1);
    QCOMPARE(host.property("zbrxFixtureInitializations").toInt(), 1);
    QVERIFY(manager->isLoadedPluginFolder(winner));
}

// The real package lies outside the plug-ins folder, which contains only a symbolic link to it.
// Each way of loading is tried on the link, and none may run its code or change its files.
void TestPluginRegistration::linkedFolderLoadsNothing()
{
    const QString target = dir->filePath(QStringLiteral("elsewhere/plugin.marker"));
    install(target, QStringLiteral("plugin.marker"), QStringLiteral(ZBRX_FIXTURE_MARKER));
    QVERIFY(QDir(target).mkpath(QStringLiteral("python")));
    // Put into the target as a witness: it must still exist after all refusals, which shows that
    // nothing was deleted through the link.
    const QString bytecode = QDir(target).filePath(QStringLiteral("python/x.pyc"));
    QFile cache(bytecode);
    QVERIFY(cache.open(QIODevice::WriteOnly));
    cache.close();
    // The fixture learns this path from the environment and creates the file when its code runs,
    // so the file's existence tells whether the library was loaded.
    const QString marker = dir->filePath(QStringLiteral("constructor-ran"));
    qputenv("ZBRX_FIXTURE_MARKER", marker.toUtf8());
    // QFile::link() doesn't create missing parent folders, and nothing has been installed in the
    // plug-ins folder so far.
    QVERIFY(QDir().mkpath(Utilities::pluginsLocation()));
    const QString link = pluginFolder(QStringLiteral("plugin.marker"));
    QVERIFY(QFile::link(target, link));

    LoaderHost host;
    auto *manager = new PluginManager(&host);
    QCOMPARE(manager->loadAllPlugins(), 0);
    // A scan passes over the link silently, without recording an error. Only the direct calls
    // below report the reason.
    QVERIFY(manager->loadErrors().isEmpty());
    QString error;
    QVERIFY(!manager->retryPlugin(QStringLiteral("plugin.marker"), error));

    const QString refused = QStringLiteral("Symbolic links are not allowed in plugin packages: ")
        + link;
    QVERIFY(!manager->loadPlugin(link, &error));
    QCOMPARE(error, refused);
    // Cleared so that the next comparison can't succeed with the text left by loadPlugin().
    error.clear();
    QVERIFY(!verifyPluginPackageSignature(link, &error, true));
    QCOMPARE(error, refused);

    QVERIFY(manager->loadedPlugins().isEmpty());
    // Checked before the package is loaded from its real place, because that load creates the
    // marker.
    QVERIFY(!QFileInfo::exists(marker));
    QVERIFY(QFileInfo::exists(bytecode));

    // The same package where it lies loads, and its library code runs as soon as it does.
    QVERIFY2(manager->loadPlugin(target, &error), qPrintable(error));
    // Confirms that the fixture really does write the marker; otherwise its absence after the
    // refusals would prove nothing.
    QVERIFY(QFileInfo::exists(marker));
}

// The properties are on the host before the manager exists, so the fixture finds them at whatever
// point of loading it looks. loadAllPlugins() takes in the whole plug-ins folder, so a package
// installed before this call is loaded as well; dropGoesToTheFirstTaker() depends on that.
PluginManager *TestPluginRegistration::loadOne(const QString &id, const QString &library,
                                               const QVariantMap &hostProperties)
{
    install(pluginFolder(id), id, library);
    host.emplace();
    for (auto it = hostProperties.cbegin(); it != hostProperties.cend(); ++it)
        host->setProperty(it.key().toUtf8().constData(), it.value());
    auto *manager = new PluginManager(&*host);
    manager->loadAllPlugins();
    return manager;
}

namespace {

// Lets a data row choose the member to compare by its name. An unknown name gives an invalid
// QVariant, which matches none of the expected values, so a misspelt field fails its row. A new
// field must be added here before the table can use it.
QVariant commandField(const Command &command, const QString &field)
{
    if (field == QLatin1String("name"))
        return command.name;
    if (field == QLatin1String("category"))
        return command.category;
    if (field == QLatin1String("scope"))
        return command.scope;
    if (field == QLatin1String("inLauncher"))
        return command.inLauncher;
    if (field == QLatin1String("requiredContext"))
        return command.requiredContext;
    if (field == QLatin1String("excludedContext"))
        return command.excludedContext;
    if (field == QLatin1String("shortcut"))
        return command.shortcut;
    if (field == QLatin1String("defaultShortcut"))
        return command.defaultShortcut;
    if (field == QLatin1String("menuText"))
        return command.menuText;
    if (field == QLatin1String("shortcutContext"))
        return command.shortcutContext;
    if (field == QLatin1String("source"))
        return command.source;
    if (field == QLatin1String("stableId"))
        return command.stableId;
    return {};
}

// Describes one action for the fixture. Inserting the given map replaces defaults of the same name
// and keeps the others: passing only a blank "_objectName" still leaves the text "&Run Task" and
// the shortcut "Ctrl+R".
QVariantMap runAction(const QVariantMap &properties = {})
{
    QVariantMap action { { QStringLiteral("_text"), QStringLiteral("&Run Task") },
                         { QStringLiteral("_shortcut"), QStringLiteral("Ctrl+R") },
                         { QStringLiteral("_objectName"), QStringLiteral("runObject") } };
    action.insert(properties);
    return action;
}

// Wraps the list under the host property from which the registration fixtures take their actions.
QVariantMap actionsOnHost(const QVariantList &actions)
{
    return { { QStringLiteral("zbrxFixtureActions"), actions } };
}

} // namespace

// Each row loads a single action and looks at one field of the resulting command. The rows of a
// field usually cover the property being absent, blank and given, because absent and blank don't
// have the same effect everywhere.
void TestPluginRegistration::commandFields_data()
{
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");
    const auto row = [](const char *name, const QVariantMap &properties, const char *field,
                        const QVariant &expected) {
        QTest::newRow(name) << properties << QString::fromLatin1(field) << expected;
    };
    // Not empty but made of spaces, so a check for an empty string without trimming wouldn't catch
    // it.
    const QString blank = QStringLiteral("  ");

    // The name comes from "originalName", then "originalText", then the action's own text. The
    // mnemonic sign is removed, so "&Run Task" gives "Run Task".
    row("name from the action text", {}, "name", QStringLiteral("Run Task"));
    row("name given", { { "originalName", QStringLiteral(" Given ") } }, "name",
        QStringLiteral("Given"));
    row("name blank, from the original text",
        { { "originalName", blank }, { "originalText", QStringLiteral("&Original") } }, "name",
        QStringLiteral("Original"));
    // Unlike the name, the menu text is taken over as it is, with mnemonic and outer blanks. Only
    // a text that is blank altogether gives way to the action's text.
    row("menu text keeps a leading mnemonic", { { "originalText", QStringLiteral("&Original") } },
        "menuText", QStringLiteral("&Original"));
    row("menu text untrimmed", { { "originalText", QStringLiteral(" Spaced ") } }, "menuText",
        QStringLiteral(" Spaced "));
    row("menu text of a blank original text", { { "originalText", blank } }, "menuText",
        QStringLiteral("&Run Task"));

    // "originalCategory" wins over "zbrx_category", even when both are given. If neither holds any
    // text, the category is put together for the plug-in under "Plugins/".
    row("category absent", {}, "category", QStringLiteral("Plugins/Registration Fixture"));
    row("original category", { { "originalCategory", QStringLiteral(" Tools ") },
                               { "zbrx_category", QStringLiteral("Extra") } },
        "category", QStringLiteral("Tools"));
    row("original category blank",
        { { "originalCategory", blank }, { "zbrx_category", QStringLiteral(" Extra ") } },
        "category", QStringLiteral("Extra"));
    row("both categories blank", { { "originalCategory", blank }, { "zbrx_category", blank } },
        "category", QStringLiteral("Plugins/Registration Fixture"));

    // The class name of the widget is turned into lower-case words joined by underscores. Absent
    // and blank both mean the main window.
    row("scope absent", {}, "scope", QStringLiteral("main_window"));
    row("scope of an editor", { { "zbrx_execution_host", QStringLiteral("SqlFilterEditorWidget") } },
        "scope", QStringLiteral("sql_filter_editor_widget"));
    row("scope blank", { { "zbrx_execution_host", blank } }, "scope",
        QStringLiteral("main_window"));

    // Commands appear in the launcher unless they decline. For a text editor the host decides
    // instead: even an explicit true ends up as false.
    row("launcher absent", {}, "inLauncher", true);
    row("launcher refused", { { "zbrx_include_in_launcher", false } }, "inLauncher", false);
    row("launcher asked on a text editor",
        { { "zbrx_include_in_launcher", true },
          { "zbrx_execution_host", QStringLiteral("TextEditorWidget") } },
        "inLauncher", false);

    // The two defaults differ: -1 for the required context and 0 for the excluded one. Given
    // numbers are passed on unchanged.
    row("required context absent", {}, "requiredContext", -1);
    row("required context", { { "zbrx_context_pos", 6 } }, "requiredContext", 6);
    row("excluded context absent", {}, "excludedContext", 0);
    row("excluded context", { { "zbrx_context_neg", 4 } }, "excludedContext", 4);

    // Here blank and absent differ. Without "zbrx_shortcut" the action's own shortcut is used, but
    // a blank value means that the command has none. Shortcuts are trimmed and put in lower case.
    row("shortcut of the action", {}, "shortcut", QStringLiteral("ctrl+r"));
    row("shortcut blank", { { "zbrx_shortcut", blank } }, "shortcut", QString());
    row("shortcut given", { { "zbrx_shortcut", QStringLiteral(" Ctrl+Shift+K ") } }, "shortcut",
        QStringLiteral("ctrl+shift+k"));
    // The default follows the shortcut already worked out, not the action: "ctrl+r" when nothing
    // is given, but empty after a blank "zbrx_shortcut".
    row("default shortcut absent", {}, "defaultShortcut", QStringLiteral("ctrl+r"));
    row("default shortcut after a blank shortcut", { { "zbrx_shortcut", blank } },
        "defaultShortcut", QString());
    row("default shortcut given", { { "zbrx_default_shortcut", QStringLiteral(" Alt+X ") } },
        "defaultShortcut", QStringLiteral("alt+x"));

    // Blank counts as absent again and gives "global"; a given value is trimmed and put in lower
    // case.
    row("shortcut scope absent", {}, "shortcutContext", QStringLiteral("global"));
    row("shortcut scope blank", { { "zbrx_shortcut_scope", blank } }, "shortcutContext",
        QStringLiteral("global"));
    row("shortcut scope given", { { "zbrx_shortcut_scope", QStringLiteral(" Text_Editor ") } },
        "shortcutContext", QStringLiteral("text_editor"));

    // Without an owner, the command belongs to the id of the package that brought it. A given
    // owner is trimmed and put in lower case, as ids are.
    row("owner absent", {}, "source", QStringLiteral("plugin.registration"));
    row("owner blank", { { "zbrx_owner", blank } }, "source",
        QStringLiteral("plugin.registration"));
    row("owner given", { { "zbrx_owner", QStringLiteral(" Plugin.Other ") } }, "source",
        QStringLiteral("plugin.other"));

    // The stable id keeps its case, unlike the owner. It is looked for in "zbrx_stable_id", then
    // in the action's object name, and at last in the command's name.
    row("stable id from the object name", {}, "stableId", QStringLiteral("runObject"));
    row("stable id given", { { "zbrx_stable_id", QStringLiteral(" run.id ") } }, "stableId",
        QStringLiteral("run.id"));
    row("stable id blank, no object name", { { "zbrx_stable_id", blank }, { "_objectName", blank } },
        "stableId", QStringLiteral("Run Task"));
}

void TestPluginRegistration::commandFields()
{
    QFETCH(QVariantMap, properties);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    // The package must use this id, since the owner rows expect it as the source when none is
    // given.
    PluginManager *manager = loadOne(QStringLiteral("plugin.registration"),
                                     QStringLiteral(ZBRX_FIXTURE_REGISTRATION),
                                     actionsOnHost({ runAction(properties) }));
    const QVector<Command> commands = manager->registerPluginCommands();
    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commandField(commands.first(), field), expected);
}

// Covers the fields that the table leaves out, using an action with default properties. The values
// mark the command as external, without a setting, translations or a shortcut chosen by the user.
void TestPluginRegistration::commandRecord()
{
    PluginManager *manager = loadOne(QStringLiteral("plugin.registration"),
                                     QStringLiteral(ZBRX_FIXTURE_REGISTRATION),
                                     actionsOnHost({ runAction() }));
    const QVector<Command> commands = manager->registerPluginCommands();
    QCOMPARE(commands.size(), 1);
    const Command &command = commands.first();
    QCOMPARE(command.kind, 0);
    QCOMPARE(command.settingId, NO_SETTING);
    QVERIFY(command.external);
    QCOMPARE(command.id, 0);
    QVERIFY(!command.userShortcutSet);
    QVERIFY(command.translatedName.isEmpty());
    QVERIFY(command.translatedCategory.isEmpty());
    QVERIFY(command.action);
    // The command must lead back to the fixture's action; the object name given in runAction()
    // identifies it.
    QCOMPARE(command.action->objectName(), QStringLiteral("runObject"));
}

void TestPluginRegistration::commandsComeFromTheCommandSurface()
{
    // Written out instead of using runAction(), whose object name and shortcut would come along.
    // Once the mnemonic sign is removed, no name is left.
    const QVariantMap ampersandOnly { { QStringLiteral("_text"), QStringLiteral("&") },
                                      { QStringLiteral("originalText"), QStringLiteral("&") } };
    PluginManager *manager = loadOne(
        QStringLiteral("plugin.registration"), QStringLiteral(ZBRX_FIXTURE_REGISTRATION),
        actionsOnHost({ runAction({ { QStringLiteral("originalName"), QStringLiteral("One") } }),
                        ampersandOnly,
                        runAction({ { QStringLiteral("originalName"), QStringLiteral("Two") } }) }));
    // Three actions go in and two names come out: the nameless one is dropped, and the others keep
    // their order.
    QStringList names;
    for (const Command &command : manager->registerPluginCommands())
        names.append(command.name);
    // "Menu Only" is among the plain actions alone.
    QCOMPARE(names, QStringList({ QStringLiteral("One"), QStringLiteral("Two") }));
}

// For this plug-in an absent required context becomes 1, where commandFields_data() expects -1 for
// another. A given -1 must stay -1, so the code has to tell a missing property from one that holds
// the usual default.
void TestPluginRegistration::formulasRequireATable_data()
{
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<int>("expected");
    QTest::newRow("absent") << QVariantMap() << 1;
    QTest::newRow("given") << QVariantMap({ { QStringLiteral("zbrx_context_pos"), -1 } }) << -1;
}

void TestPluginRegistration::formulasRequireATable()
{
    QFETCH(QVariantMap, properties);
    QFETCH(int, expected);
    PluginManager *manager = loadOne(QStringLiteral("plugin.formulas"),
                                     QStringLiteral(ZBRX_FIXTURE_FORMULAS),
                                     actionsOnHost({ runAction(properties) }));
    const QVector<Command> commands = manager->registerPluginCommands();
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.first().requiredContext, expected);
}

void TestPluginRegistration::settingsAreNormalized()
{
    // The first map names no text at all and has an unusable data type and scope, so it shows
    // every fallback. The second has blanks around its texts and a scope of 3. The third has a
    // valid scope and a stable id, but no alternate id.
    const QVariantList settings {
        QVariantMap { { QStringLiteral("dataType"), int(SETTING_DATA_TYPE_COUNT) },
                      { QStringLiteral("scope"), 0 } },
        QVariantMap { { QStringLiteral("name"), QStringLiteral(" Width ") },
                      { QStringLiteral("source"), QStringLiteral(" Plugin.Other ") },
                      { QStringLiteral("alternateId"), QStringLiteral(" width.key ") },
                      { QStringLiteral("category"), QStringLiteral(" Layout ") },
                      { QStringLiteral("dataType"), int(POSITIVE_INT_TYPE) },
                      { QStringLiteral("scope"), 3 } },
        QVariantMap { { QStringLiteral("name"), QStringLiteral("Per table") },
                      { QStringLiteral("stableId"), QStringLiteral(" table.id ") },
                      { QStringLiteral("scope"), 2 } },
    };
    PluginManager *manager
        = loadOne(QStringLiteral("plugin.registration"), QStringLiteral(ZBRX_FIXTURE_REGISTRATION),
                  { { QStringLiteral("zbrxFixtureSettings"), settings } });
    const QList<Setting> result = manager->pluginSettings();
    QCOMPARE(result.size(), 3);
    // These two values are set for each setting regardless of its map, as none of the maps
    // mentions them.
    for (const Setting &setting : result) {
        QCOMPARE(setting.id, NO_SETTING);
        QVERIFY(setting.external);
    }

    // The fallbacks build on each other: the missing name becomes "External Setting", the stable
    // id takes the name, and the alternate id takes the stable id. Scope 0 becomes 1, and the
    // unusable data type becomes a string.
    QCOMPARE(result[0].source, QStringLiteral("plugin.registration"));
    QCOMPARE(result[0].name, QStringLiteral("External Setting"));
    QCOMPARE(result[0].stableId, QStringLiteral("External Setting"));
    QCOMPARE(result[0].alternateId, QStringLiteral("External Setting"));
    QCOMPARE(result[0].category, QStringLiteral("Plugins/Registration Fixture"));
    QCOMPARE(result[0].scope, 1);
    QCOMPARE(result[0].dataType, STRING_TYPE);

    // The source is trimmed and put in lower case, while the other texts are only trimmed. The
    // stable id comes from the name "Width" and not from the alternate id "width.key". Scope 3 is
    // out of range like 0 and becomes 1.
    QCOMPARE(result[1].source, QStringLiteral("plugin.other"));
    QCOMPARE(result[1].name, QStringLiteral("Width"));
    QCOMPARE(result[1].stableId, QStringLiteral("Width"));
    QCOMPARE(result[1].alternateId, QStringLiteral("width.key"));
    QCOMPARE(result[1].category, QStringLiteral("Layout"));
    QCOMPARE(result[1].scope, 1);
    QCOMPARE(result[1].dataType, POSITIVE_INT_TYPE);

    // With a stable id given, the alternate id follows it rather than the name "Per table". Scope
    // 2 is accepted as it stands.
    QCOMPARE(result[2].stableId, QStringLiteral("table.id"));
    QCOMPARE(result[2].alternateId, QStringLiteral("table.id"));
    QCOMPARE(result[2].scope, 2);
}

void TestPluginRegistration::dropGoesToTheFirstTaker()
{
    // Installed before loadOne(), whose load then picks up both packages.
    install(pluginFolder(QStringLiteral("plugin.second")), QStringLiteral("plugin.second"),
            QStringLiteral(ZBRX_FIXTURE_SECONDREGISTRATION));
    PluginManager *manager = loadOne(QStringLiteral("plugin.registration"),
                                     QStringLiteral(ZBRX_FIXTURE_REGISTRATION),
                                     { { QStringLiteral("zbrxFixtureDropSuffix"), ".zz" } });
    QCOMPARE(manager->loadedPlugins().size(), 2);
    // The load order isn't fixed, so the expected taker is read from the manager instead of being
    // named here.
    const QString first = manager->loadedPlugins().first()->name();

    // Paths that nobody takes are returned, here "/b.csv". The repeated "/a.zz" is delivered twice
    // and not merged. The host's record has both deliveries under the first plug-in's name, so the
    // second plug-in was not offered a file that was already taken.
    const QStringList left = manager->handleExternalFileDrops(
        { QStringLiteral("/a.zz"), QStringLiteral("/b.csv"), QStringLiteral("/a.zz") }, nullptr);
    QCOMPARE(left, QStringList({ QStringLiteral("/b.csv") }));
    QCOMPARE(host->property("zbrxFixtureDropped").toStringList(),
             QStringList({ first + QStringLiteral(":/a.zz"), first + QStringLiteral(":/a.zz") }));
}

// Ids are matched without regard to outer blanks and case, as the row with " Plugin.Formulas "
// shows. An id that isn't built in returns the caller's fallback for both texts.
void TestPluginRegistration::builtInTexts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("example") << QStringLiteral("example") << QStringLiteral("Example")
                             << QStringLiteral("An example plugin demonstrating the Zelbrix "
                                               "plugin system.");
    QTest::newRow("formulas, spaced and in capitals")
        << QStringLiteral(" Plugin.Formulas ") << QStringLiteral("Formulas")
        << QStringLiteral("Adds Python-based formulas to Zelbrix so users can compute values "
                          "directly in cells.");
    QTest::newRow("scripts") << QStringLiteral("plugin.scripts") << QStringLiteral("Scripts")
                             << QStringLiteral("Adds Python-based scripts to Zelbrix with "
                                               "launcher queries and undo-command access.");
    QTest::newRow("terminal commands")
        << QStringLiteral("plugin.terminal_commands") << QStringLiteral("Terminal Commands")
        << QStringLiteral("Adds reusable terminal commands to Zelbrix so shell workflows can be "
                          "launched from the current table context.");
    QTest::newRow("unknown") << QStringLiteral("plugin.other") << QStringLiteral("fallback")
                             << QStringLiteral("fallback");
}

void TestPluginRegistration::builtInTexts()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // Both functions get the same fallback, so the expected name and description of the unknown id
    // are equal.
    QCOMPARE(builtInPluginDisplayName(id, QStringLiteral("fallback")), name);
    QCOMPARE(builtInPluginDescription(id, QStringLiteral("fallback")), description);
}

// Supplies main() with an application object for the actions and the host. The .moc include below
// belongs to the Q_OBJECT class declared in this source file.
QTEST_MAIN(TestPluginRegistration)
#include "tst_plugin_registration.moc"
