/*
 * Exercises uninstalling through a PluginManager by checking what stays on disk and what the next
 * manager loads. Tests sign and install a fixture, build a manager on a new host and call
 * uninstallPlugin(); a second manager in the same test stands for the next program start. init()
 * points ZBRX_RUN_ROOT at a temporary directory and trusts a key made for that test, so it must
 * run before install(), and cleanup() undoes both.
 */
#include "core/utilities_folders.h"
#include "fixtureplugin.h"
#include "loaderhost.h"
#include "plugins/pluginfolders.h"
#include "plugins/plugininterfaces.h"
#include "plugins/pluginmanager.h"
#include "plugins/pluginverification.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// Removing an installed plug-in or the shared Python runtime, and the start that finishes it.
class TestPluginRemoval : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void roundTrip();
    void undeletableFolderIsFlagged();
    void idIsMatchedExactly_data();
    void idIsMatchedExactly();
    void pythonRuntime_data();
    void pythonRuntime();

private:
    QString pluginFolder() const;
    void install();
    PluginManager *newManager();

    // Optional so that each test gets its own directory: emplace() in init() creates it and
    // reset() in cleanup() deletes it with its contents.
    std::optional<QTemporaryDir> dir;
    // Replaced by each newManager() call, which destroys the previous host, so a manager pointer
    // from an earlier call must not be used afterwards.
    std::optional<LoaderHost> host;
    SigningKeyPair key;
};

namespace {

const QString goodId = QStringLiteral("plugin.good");

// Creates an empty file, parent folders first because QFile::open() does not make them. A failing
// QVERIFY leaves only this helper, so the calling test still runs on.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

void TestPluginRemoval::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
    key = SigningKeyPair::generate();
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
}

void TestPluginRemoval::cleanup()
{
    // The hook is global, and a test that fails midway never reaches its own reset, so it is
    // cleared here for the next test.
    setRemovePathFailureForTests({});
    // The host is destroyed while the run root and its files still exist, which is why the
    // directory goes last.
    host.reset();
    restoreTrustedPluginSigningKeys();
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

QString TestPluginRemoval::pluginFolder() const
{
    return QDir(Utilities::pluginsLocation()).absoluteFilePath(goodId);
}

void TestPluginRemoval::install()
{
    QString error;
    QVERIFY2(writeFixturePlugin(key, pluginFolder(), goodId, QStringLiteral(ZBRX_FIXTURE_GOOD), {},
                                &error),
             qPrintable(error));
}

PluginManager *TestPluginRemoval::newManager()
{
    host.emplace();
    return new PluginManager(&*host);
}

void TestPluginRemoval::roundTrip()
{
    install();
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 1);
    const QString config = pluginConfigLocation(goodId);
    touch(QDir(config).filePath(QStringLiteral("Settings.csv")));

    QString error;
    QVERIFY2(manager->uninstallPlugin(goodId, error), qPrintable(error));
    QVERIFY(manager->loadedPlugins().isEmpty());
    QVERIFY(!manager->isLoadedPluginFolder(pluginFolder()));
    QVERIFY(QFileInfo::exists(uninstallMarkerPath(goodId)));
    // The marker is found under the full id and under the id without its "plugin." prefix.
    QVERIFY(QFileInfo::exists(uninstallMarkerPath(QStringLiteral("good"))));
    QVERIFY(!QFileInfo::exists(pluginFolder()));
    QVERIFY(!QFileInfo::exists(config));

    // A copy that comes back by other means is deleted at the next start, never loaded.
    install();
    manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 0);
    QVERIFY(manager->loadedPlugins().isEmpty());
    QVERIFY(!QFileInfo::exists(pluginFolder()));
    // The marker outlives the start that acted on it, so it still covers the id afterwards.
    QVERIFY(QFileInfo::exists(uninstallMarkerPath(goodId)));
}

void TestPluginRemoval::undeletableFolderIsFlagged()
{
    install();
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 1);
    const QString folder = pluginFolder();
    // Makes removal fail for exactly this folder. The lambda holds its own copy of the path, so it
    // does not depend on the local variable.
    setRemovePathFailureForTests([folder](const QString &path) { return path == folder; });

    QString error;
    // A folder that cannot be deleted still counts as a successful uninstall: the plug-in is
    // unloaded and a flag file inside the folder leaves the deletion to the next start.
    QVERIFY2(manager->uninstallPlugin(goodId, error), qPrintable(error));
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral(".pending-uninstall"))));
    QVERIFY(manager->loadedPlugins().isEmpty());

    setRemovePathFailureForTests({});
    manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 0);
    QVERIFY(!QFileInfo::exists(folder));
}

void TestPluginRemoval::idIsMatchedExactly_data()
{
    QTest::addColumn<bool>("load");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("removed");
    QTest::newRow("loaded, manifest id") << true << goodId << true;
    // The display name is accepted while the plug-in is loaded; the rows without loading try ids
    // only.
    QTest::newRow("loaded, plug-in name") << true << QStringLiteral("Good Fixture") << true;
    QTest::newRow("loaded, other case") << true << QStringLiteral("Plugin.Good") << false;
    QTest::newRow("installed, manifest id") << false << goodId << true;
    QTest::newRow("installed, other case") << false << QStringLiteral("PLUGIN.GOOD") << false;
    QTest::newRow("installed, spaced") << false << QStringLiteral(" plugin.good") << false;
}

void TestPluginRemoval::idIsMatchedExactly()
{
    QFETCH(bool, load);
    QFETCH(QString, id);
    QFETCH(bool, removed);
    install();
    PluginManager *manager = newManager();
    // Without loading, the manager has no loaded plug-in to match, so uninstallPlugin() has to
    // find the id among the installed folders.
    if (load)
        QCOMPARE(manager->loadAllPlugins(), 1);

    QString error;
    QCOMPARE(manager->uninstallPlugin(id, error), removed);
    QCOMPARE(QFileInfo::exists(pluginFolder()), !removed);
    if (!removed) {
        // The id is repeated untouched: " plugin.good" gives two blanks after the colon.
        QCOMPARE(error, QStringLiteral("Plugin not found: ") + id);
        QCOMPARE(manager->loadedPlugins().size(), load ? 1 : 0);
        QVERIFY(!QFileInfo::exists(uninstallMarkerLocation()));
    }
}

void TestPluginRemoval::pythonRuntime_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("present");
    // Unlike plug-in ids, the runtime's names match with surrounding blanks and in other letter
    // case.
    QTest::newRow("python in capitals, spaced") << QStringLiteral("Python ") << true;
    QTest::newRow("dependency id") << QStringLiteral("plugin.python-dependency") << true;
    QTest::newRow("short dependency id") << QStringLiteral("PYTHON-DEPENDENCY") << true;
    QTest::newRow("missing") << QStringLiteral("Python ") << false;
}

void TestPluginRemoval::pythonRuntime()
{
    QFETCH(QString, id);
    QFETCH(bool, present);
    install();
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 1);
    if (present)
        touch(QDir(pythonRuntimeLocation()).filePath(QStringLiteral("runtime/lib.py")));

    QString error;
    QCOMPARE(manager->uninstallPlugin(id, error), present);
    if (!present)
        QCOMPARE(error, QStringLiteral("Plugin not found: ") + id);
    // Holds in every row: the folder is deleted when present and not created by a failed request.
    QVERIFY(!QFileInfo::exists(pythonRuntimeLocation()));
    // Nothing else is touched.
    QVERIFY(!QFileInfo::exists(uninstallMarkerLocation()));
    QVERIFY(QFileInfo::exists(pluginFolder()));
    QCOMPARE(manager->loadedPlugins().size(), 1);
}

QTEST_MAIN(TestPluginRemoval)
#include "tst_plugin_removal.moc"
