/*
 * These tests run the plug-in manager against real packages in a temporary run root. Before each
 * test, init() creates that root and trusts a new signing key. The test then writes signed fixture
 * packages, creates a manager on a new host and calls loadAllPlugins(). After that it either fills
 * a QMenu through populatePluginsMenu() or reads the rows from pluginInfoList(). Packages and
 * startup records must be on disk before the load, because the results are compared right after
 * it. The last test needs no manager and calls appendPluginNote() on a bare row.
 */
#include "core/utilities_folders.h"
#include "fixtureplugin.h"
#include "loaderhost.h"
#include "plugins/pluginfolders.h"
#include "plugins/plugininterfaces.h"
#include "plugins/pluginmanager.h"
#include "plugins/pluginmenu.h"
#include "plugins/pluginstartuprecord.h"
#include "plugins/pluginverification.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// The plug-ins menu of a window and the rows of the plug-in manager page.
class TestPluginMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void menuIsRebuiltFromScratch();
    void menuWithNothingLoadedLosesItsEntries();
    void destroyedMenuIsForgotten();
    void secondPluginOfOneNameGetsNoSubmenu();
    void rowOfALoadedPlugin();
    void rowOfAFolderWithoutManifest();
    void rowOfAnInterruptedPlugin();
    void rowOfAPythonPluginWithoutRuntime();
    void rowWithPluginsDisabled();
    void pythonRow_data();
    void pythonRow();
    void notes_data();
    void notes();

private:
    QString pluginFolder(const QString &name) const;
    void install(const QString &id, const QString &library, const QJsonObject &manifest = {});
    PluginManager *newManager();

    // Optional so that init() can build a new directory for each test and cleanup() can remove it
    // at a chosen moment, after the host.
    std::optional<QTemporaryDir> dir;
    // Filled by newManager() and left empty by tests that create no manager, such as notes();
    // resetting an empty optional does nothing.
    std::optional<LoaderHost> host;
    // The private half signs packages in install(), while the public half is what init() registers
    // as trusted. Both must come from the same pair or verification of the fixtures fails.
    SigningKeyPair key;
};

namespace {

// Takes the manifest by value, so the two inserts don't reach the caller's object. They overwrite
// entries of the same name, so a test can't choose another id or version here. An empty manifest
// still yields a file with both entries, which is where the version "1.0" in rowOfALoadedPlugin()
// comes from.
QByteArray manifestBytes(const QString &id, QJsonObject manifest)
{
    manifest.insert(QStringLiteral("plugin_id"), id);
    manifest.insert(QStringLiteral("version"), QStringLiteral("1.0"));
    return QJsonDocument(manifest).toJson();
}

// Reduces a menu to what the tests compare: how many separators it has, the titles of its
// submenus, and the texts of its remaining actions in menu order.
struct MenuShape
{
    int separators = 0;
    QStringList titles;
    QStringList plainActions;
};

MenuShape shapeOf(const QMenu &menu)
{
    MenuShape shape;
    // Separators are sorted out first and submenus second, so that only ordinary actions reach the
    // last branch. A submenu is represented in its parent by an action too, and would otherwise be
    // counted as a plain one.
    for (QAction *action : menu.actions()) {
        if (action->isSeparator())
            ++shape.separators;
        else if (QMenu *submenu = QMenu::menuInAction(action))
            shape.titles.append(submenu->title());
        else
            shape.plainActions.append(action->text());
    }
    // Sorted so that a comparison doesn't depend on the order in which the plug-ins were loaded or
    // added.
    shape.titles.sort();
    return shape;
}

// Matches the id exactly, including case. Without a match it returns a default-constructed row, so
// the caller's check of the description fails with a readable difference instead of an index
// error.
PluginInfo rowOf(const QList<PluginInfo> &rows, const QString &id)
{
    for (const PluginInfo &row : rows) {
        if (row.id == id)
            return row;
    }
    return {};
}

// Searched for with count(), so that a test notices both a missing note and one added twice.
const QString verificationNote
    = QStringLiteral("Disabled: plugin signature or file hash validation failed.");

} // namespace

void TestPluginMenu::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    // Has to be set before a test asks for the plug-ins folder or the Python runtime folder, so
    // that both are looked up with the temporary root in place.
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
    key = SigningKeyPair::generate();
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
}

// Runs after failed tests as well. The host goes first, while the environment, the trusted keys
// and the files it worked with are still there. The directory goes last, because destroying a
// QTemporaryDir deletes its contents.
void TestPluginMenu::cleanup()
{
    host.reset();
    restoreTrustedPluginSigningKeys();
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

// Only builds the path. The folder exists once install() or the test itself has created it.
QString TestPluginMenu::pluginFolder(const QString &name) const
{
    return Utilities::pluginsLocation() + u'/' + name;
}

// The folder is named after the id, so pluginFolder(id) finds the package again. The manifest is
// handed to the package writer as an additional file rather than written afterwards, so it is
// present when the package is signed.
void TestPluginMenu::install(const QString &id, const QString &library,
                             const QJsonObject &manifest)
{
    QString error;
    QVERIFY2(writeFixturePlugin(key, pluginFolder(id), id, library,
                                { { QStringLiteral("manifest.json"), manifestBytes(id, manifest) } },
                                &error),
             qPrintable(error));
}

// emplace() destroys an earlier host before building the new one, so a second call within a test
// ends the use of the first manager. Callers keep the returned pointer only for the length of the
// test and don't delete it.
PluginManager *TestPluginMenu::newManager()
{
    host.emplace();
    return new PluginManager(&*host);
}

void TestPluginMenu::menuIsRebuiltFromScratch()
{
    // The blanks around the title are there to show that the manager trims it: the submenu is
    // expected as "Good Title".
    install(QStringLiteral("plugin.good"), QStringLiteral(ZBRX_FIXTURE_GOOD),
            { { QStringLiteral("display_name"), QStringLiteral(" Good Title ") } });
    // A built-in id takes the program's title over the manifest's.
    install(QStringLiteral("plugin.formulas"), QStringLiteral(ZBRX_FIXTURE_FORMULAS),
            { { QStringLiteral("display_name"), QStringLiteral("Manifest Title") } });
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 2);
    QMenu menu;
    menu.addAction(QStringLiteral("Keep"));

    // Filling twice must give the same menu as filling once. If the second call only appended, the
    // shape would have two separators and four titles instead of one and two.
    manager->populatePluginsMenu(&menu);
    manager->populatePluginsMenu(&menu);
    const MenuShape shape = shapeOf(menu);
    QCOMPARE(shape.separators, 1);
    QCOMPARE(shape.titles, QStringList({ QStringLiteral("Formulas"), QStringLiteral("Good Title") }));
    // This action was added by the test and not by the manager, so a rebuild must leave it in
    // place.
    QCOMPARE(shape.plainActions, QStringList({ QStringLiteral("Keep") }));
    QVERIFY(menu.property("zbrx_plugin_menu_tracking").toBool());

    // The submenu must hold the plug-in's own QAction objects, since comparing the lists compares
    // pointers. The lookup goes by the plug-in's name, "Good Fixture", although the title comes
    // from the manifest. The title check above ensures that the loop meets this submenu.
    for (QAction *action : menu.actions()) {
        QMenu *submenu = QMenu::menuInAction(action);
        if (submenu && submenu->title() == QLatin1String("Good Title"))
            QCOMPARE(submenu->actions(),
                     manager->findLoadedPlugin(QStringLiteral("Good Fixture"))->actions());
    }
}

void TestPluginMenu::menuWithNothingLoadedLosesItsEntries()
{
    install(QStringLiteral("plugin.good"), QStringLiteral(ZBRX_FIXTURE_GOOD));
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 1);
    QMenu menu;
    menu.addAction(QStringLiteral("Keep"));
    manager->populatePluginsMenu(&menu);
    // Proves that there were entries to lose; otherwise the checks after unloading would also pass
    // for a menu that was never filled.
    QCOMPARE(shapeOf(menu).titles, QStringList({ QStringLiteral("Good Fixture") }));

    manager->unloadAllPlugins();
    manager->populatePluginsMenu(&menu);
    const MenuShape shape = shapeOf(menu);
    // The separator must go together with the submenus, or it would be left at the end of the menu
    // with nothing to divide.
    QCOMPARE(shape.separators, 0);
    QVERIFY(shape.titles.isEmpty());
    QCOMPARE(shape.plainActions, QStringList({ QStringLiteral("Keep") }));
}

void TestPluginMenu::destroyedMenuIsForgotten()
{
    install(QStringLiteral("plugin.good"), QStringLiteral(ZBRX_FIXTURE_GOOD));
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 1);
    // Created on the heap so that it can be destroyed before the next menu exists.
    auto *gone = new QMenu;
    manager->populatePluginsMenu(gone);
    delete gone;
    // A menu made afterwards may reuse the address; it must not inherit the old entries, whose
    // deletion would touch freed objects.
    QMenu menu;
    manager->populatePluginsMenu(&menu);
    QCOMPARE(shapeOf(menu).titles, QStringList({ QStringLiteral("Good Fixture") }));
    QCOMPARE(shapeOf(menu).separators, 1);
}

// Two packages with different ids share one library and therefore one plug-in name. Which of them
// loads first isn't fixed, so the test asks the manager for the winner and derives the loser from
// it.
void TestPluginMenu::secondPluginOfOneNameGetsNoSubmenu()
{
    install(QStringLiteral("plugin.first"), QStringLiteral(ZBRX_FIXTURE_GOOD));
    install(QStringLiteral("plugin.second"), QStringLiteral(ZBRX_FIXTURE_GOOD));
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 1);
    // Another pass and the retry below give the refused package two more chances. Neither may add
    // a submenu or initialize the library again.
    manager->loadAllPlugins();
    const bool firstWon = manager->isLoadedPluginFolder(pluginFolder(QStringLiteral("plugin.first")));
    QString error;
    QVERIFY(!manager->retryPlugin(firstWon ? QStringLiteral("plugin.second")
                                           : QStringLiteral("plugin.first"),
                                  error));
    QMenu menu;
    manager->populatePluginsMenu(&menu);
    QCOMPARE(shapeOf(menu).titles, QStringList({ QStringLiteral("Good Fixture") }));
    // The fixture counts its initializations in this host property, so 1 means that the refused
    // package never got that far.
    QCOMPARE(host->property("zbrxFixtureInitializations").toInt(), 1);

    const PluginInfo loser = rowOf(manager->pluginInfoList(),
                                   firstWon ? QStringLiteral("plugin.second")
                                            : QStringLiteral("plugin.first"));
    // Only the beginning is compared, because the message ends with the winner's folder, which
    // differs from run to run.
    QVERIFY2(loser.description.startsWith(QStringLiteral("Disabled: A plugin named \"Good "
                                                         "Fixture\" is already loaded from ")),
             qPrintable(loser.description));
}

void TestPluginMenu::rowOfALoadedPlugin()
{
    install(QStringLiteral("plugin.good"), QStringLiteral(ZBRX_FIXTURE_GOOD),
            { { QStringLiteral("documentation_url"), QStringLiteral("https://example.org/doc") } });
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 1);
    const QList<PluginInfo> rows = manager->pluginInfoList();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].id, QStringLiteral("plugin.good"));
    // No title in the manifest: the loaded plug-in's name.
    QCOMPARE(rows[0].displayName, QStringLiteral("Good Fixture"));
    // Neither the manifest nor the load contributed any text: a plug-in that loaded gets no
    // "Disabled" note.
    QCOMPARE(rows[0].description, QString());
    QCOMPARE(rows[0].documentationUrl, QStringLiteral("https://example.org/doc"));
    QCOMPARE(rows[0].version, QStringLiteral("1.0"));
    QVERIFY(!rows[0].retryAvailable);
}

// A folder that is no valid package still gets a row, so the user can see why it does nothing.
// Lacking a manifest, both the id and the title fall back to the folder's name.
void TestPluginMenu::rowOfAFolderWithoutManifest()
{
    const QString folder = pluginFolder(QStringLiteral("Plain Folder"));
    QVERIFY(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(QStringLiteral("readme.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    PluginManager *manager = newManager();
    manager->loadAllPlugins();

    const QList<PluginInfo> rows = manager->pluginInfoList();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].id, QStringLiteral("Plain Folder"));
    QCOMPARE(rows[0].displayName, QStringLiteral("Plain Folder"));
    QCOMPARE(rows[0].description.count(verificationNote), 1);
    QVERIFY(!rows[0].retryAvailable);
}

void TestPluginMenu::rowOfAnInterruptedPlugin()
{
    install(QStringLiteral("plugin.good"), QStringLiteral(ZBRX_FIXTURE_GOOD));
    const QString folder = pluginFolder(QStringLiteral("plugin.good"));
    // A startup record already present when the manager starts makes it treat the previous start
    // as interrupted. The record is made for this folder and the absolute path of its library, so
    // it has to be written after install() and before the load, which then skips the package and
    // returns 0.
    QVERIFY(writeStartupRecord(
        startupRecordFor(pluginStartupRecordsLocation(), folder,
                         QDir(folder).absoluteFilePath(pluginLibraryRelativePath()))));
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 0);

    const QList<PluginInfo> rows = manager->pluginInfoList();
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].retryAvailable);
    QCOMPARE(rows[0].description,
             QStringLiteral("Disabled: Skipped after an interrupted plugin startup. Select Retry "
                            "to try again."));
}

void TestPluginMenu::rowOfAPythonPluginWithoutRuntime()
{
    // The capability is written with blanks and a capital letter to show that it is recognized
    // regardless of both. No runtime is created in the temporary root, so the warning follows the
    // manifest's description as a paragraph of its own.
    install(QStringLiteral("plugin.snake"), QStringLiteral(ZBRX_FIXTURE_GOOD),
            { { QStringLiteral("description"), QStringLiteral("Runs scripts.") },
              { QStringLiteral("capabilities"), QJsonArray { QStringLiteral(" Python ") } } });
    PluginManager *manager = newManager();
    manager->loadAllPlugins();
    const PluginInfo row = rowOf(manager->pluginInfoList(), QStringLiteral("plugin.snake"));
    QCOMPARE(row.description,
             QStringLiteral("Runs scripts.\n\nWarning: This plugin cannot run until the Python "
                            "Dependency package is installed."));
}

void TestPluginMenu::rowWithPluginsDisabled()
{
    install(QStringLiteral("plugin.good"), QStringLiteral(ZBRX_FIXTURE_GOOD));
    const QString folder = pluginFolder(QStringLiteral("plugin.good"));
    QVERIFY(writeStartupRecord(
        startupRecordFor(pluginStartupRecordsLocation(), folder,
                         QDir(folder).absoluteFilePath(pluginLibraryRelativePath()))));
    // The key pair was generated in this process, so it is saved for the child to read; the child
    // needs it for the package signed here.
    const QString keyFile = dir->filePath(QStringLiteral("signing.key"));
    QVERIFY(key.save(keyFile));

    // The switch is read from the process arguments, so the rows come from a process of its own.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZBRX_RUN_ROOT"), dir->path());
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(ZBRX_LOADER_CHILD),
                { QStringLiteral("rows"), keyFile, QStringLiteral("--disable-plugins") });
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    // An interrupted start is not offered for retry while plug-ins are off.
    QVERIFY2(output.contains(QStringLiteral("ROW plugin.good|no retry|Disabled: Plugins are "
                                            "disabled for this session.\n")),
             qPrintable(output));
}

// An empty id means that no dependency package is installed and the manager has to supply the row
// itself. In the other cases a folder already provides one. The expected number stays 1
// throughout, so the supplied row must not appear beside the folder's.
void TestPluginMenu::pythonRow_data()
{
    QTest::addColumn<QString>("dependencyFolderId");
    QTest::addColumn<int>("pythonRows");
    QTest::newRow("runtime alone") << QString() << 1;
    QTest::newRow("listed as plugin.python-dependency")
        << QStringLiteral("plugin.python-dependency") << 1;
    QTest::newRow("listed as python-dependency") << QStringLiteral("python-dependency") << 1;
}

void TestPluginMenu::pythonRow()
{
    QFETCH(QString, dependencyFolderId);
    QFETCH(int, pythonRows);
    const QDir python(pythonRuntimeLocation());
    // These three folders and a version file holding an empty JSON object are enough for the
    // runtime to count as installed.
    for (const char *sub : { "runtime", "worker", "api" })
        QVERIFY(python.mkpath(QLatin1String(sub)));
    QFile version(python.filePath(QStringLiteral("VERSION.json")));
    QVERIFY(version.open(QIODevice::WriteOnly));
    version.write("{}");
    version.close();
    if (!dependencyFolderId.isEmpty())
        install(dependencyFolderId, QStringLiteral(ZBRX_FIXTURE_GOOD));
    PluginManager *manager = newManager();
    manager->loadAllPlugins();

    const QList<PluginInfo> rows = manager->pluginInfoList();
    int found = 0;
    // Compared through samePluginId() instead of ==, so that a second row under another spelling
    // which it treats as equal would raise the count to 2.
    for (const PluginInfo &row : rows)
        found += samePluginId(row.id, QStringLiteral("plugin.python-dependency")) ? 1 : 0;
    QCOMPARE(found, pythonRows);
    // Only a row supplied by the manager has these fixed texts, and it is the only row when no
    // package is installed.
    if (dependencyFolderId.isEmpty()) {
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].id, QStringLiteral("plugin.python-dependency"));
        QCOMPARE(rows[0].displayName, QStringLiteral("Python Dependency"));
        QCOMPARE(rows[0].description,
                 QStringLiteral("Installed shared embedded Python runtime and Python support "
                                "files used by Python-based plugins."));
        QVERIFY(!rows[0].retryAvailable);
    }
}

// Notes are separated by an empty line, so "Text" and "A" become "Text\n\nA". A note that is
// already there isn't repeated, but the comparison respects case: "a" doesn't stand in for "A". A
// note of blanks only leaves the description unchanged.
void TestPluginMenu::notes_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first note") << QString() << QStringLiteral("A") << QStringLiteral("A");
    QTest::newRow("after a description")
        << QStringLiteral("Text") << QStringLiteral("A") << QStringLiteral("Text\n\nA");
    QTest::newRow("already there")
        << QStringLiteral("Text\n\nA") << QStringLiteral("A") << QStringLiteral("Text\n\nA");
    QTest::newRow("other case is another note")
        << QStringLiteral("a") << QStringLiteral("A") << QStringLiteral("a\n\nA");
    QTest::newRow("blank note") << QStringLiteral("Text") << QStringLiteral("  ")
                                << QStringLiteral("Text");
}

void TestPluginMenu::notes()
{
    QFETCH(QString, description);
    QFETCH(QString, note);
    QFETCH(QString, expected);
    PluginInfo row;
    row.description = description;
    appendPluginNote(row, note);
    QCOMPARE(row.description, expected);
}

// Supplies main() with the application object that QMenu needs. The .moc include must stay below,
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestPluginMenu)
#include "tst_plugin_menu.moc"
