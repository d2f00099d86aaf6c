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

private:
    QString pluginFolder(const QString &name) const;
    void install(const QString &folder, const QString &id, const QString &library);

    std::optional<QTemporaryDir> dir;
    SigningKeyPair key;
};

void TestPluginRegistration::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
    key = SigningKeyPair::generate();
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
}

void TestPluginRegistration::cleanup()
{
    restoreTrustedPluginSigningKeys();
    qunsetenv("ZBRX_FIXTURE_MARKER");
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

QString TestPluginRegistration::pluginFolder(const QString &name) const
{
    return Utilities::pluginsLocation() + u'/' + name;
}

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
    QCOMPARE(manager->loadErrors().size(), 1);
    QCOMPARE(manager->loadErrors().value(QDir::cleanPath(pluginFolder(loserId))), expected);

    QCOMPARE(manager->loadAllPlugins(), 0);
    QString error;
    QVERIFY(!manager->retryPlugin(loserId, error));
    QCOMPARE(error, expected);
    QCOMPARE(manager->loadedPlugins().size(), 1);
    QCOMPARE(host.property("zbrxFixtureInitializations").toInt(), 1);
    QVERIFY(manager->isLoadedPluginFolder(winner));
}

void TestPluginRegistration::linkedFolderLoadsNothing()
{
    const QString target = dir->filePath(QStringLiteral("elsewhere/plugin.marker"));
    install(target, QStringLiteral("plugin.marker"), QStringLiteral(ZBRX_FIXTURE_MARKER));
    QVERIFY(QDir(target).mkpath(QStringLiteral("python")));
    const QString bytecode = QDir(target).filePath(QStringLiteral("python/x.pyc"));
    QFile cache(bytecode);
    QVERIFY(cache.open(QIODevice::WriteOnly));
    cache.close();
    const QString marker = dir->filePath(QStringLiteral("constructor-ran"));
    qputenv("ZBRX_FIXTURE_MARKER", marker.toUtf8());
    QVERIFY(QDir().mkpath(Utilities::pluginsLocation()));
    const QString link = pluginFolder(QStringLiteral("plugin.marker"));
    QVERIFY(QFile::link(target, link));

    LoaderHost host;
    auto *manager = new PluginManager(&host);
    QCOMPARE(manager->loadAllPlugins(), 0);
    QVERIFY(manager->loadErrors().isEmpty());
    QString error;
    QVERIFY(!manager->retryPlugin(QStringLiteral("plugin.marker"), error));

    const QString refused = QStringLiteral("Symbolic links are not allowed in plugin packages: ")
        + link;
    QVERIFY(!manager->loadPlugin(link, &error));
    QCOMPARE(error, refused);
    error.clear();
    QVERIFY(!verifyPluginPackageSignature(link, &error, true));
    QCOMPARE(error, refused);

    QVERIFY(manager->loadedPlugins().isEmpty());
    QVERIFY(!QFileInfo::exists(marker));
    QVERIFY(QFileInfo::exists(bytecode));

    // The same package where it lies loads, and its library code runs as soon as it does.
    QVERIFY2(manager->loadPlugin(target, &error), qPrintable(error));
    QVERIFY(QFileInfo::exists(marker));
}

QTEST_MAIN(TestPluginRegistration)
#include "tst_plugin_registration.moc"
