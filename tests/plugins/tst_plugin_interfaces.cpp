#include "plugins/plugininterfaces.h"

#include <QAction>
#include <QPluginLoader>
#include <QtTest>

// The interfaces plug-ins are built against: where their operations sit, and how the extra
// interfaces of a plug-in object are found by id.
class TestPluginInterfaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operationsKeepTheirPlaces();
    void extraInterfacesByIdentifier_data();
    void extraInterfacesByIdentifier();
    void objectWithoutMetaObjectOffersNothing();
};

namespace {

// A plug-in as one built against the interface's first revision: the same operations in the
// same order, with the two placeholders as operations of its own. Called through
// PluginInterface, each operation must reach the one at the same place.
class EarlierRevisionPlugin
{
public:
    virtual ~EarlierRevisionPlugin() = default;
    virtual bool initialize(QObject *)
    {
        calls << QStringLiteral("initialize");
        return true;
    }
    virtual QString name() const { return QStringLiteral("earlier"); }
    virtual void third() { calls << QStringLiteral("third"); }
    virtual void fourth() { calls << QStringLiteral("fourth"); }
    virtual void shutdown() { calls << QStringLiteral("shutdown"); }
    virtual QList<QAction *> actions() const { return {}; }

    QStringList calls;
};

class SurfacePlugin : public QObject, public PluginInterface, public PluginCommandSurfaceInterface
{
    Q_OBJECT
    Q_INTERFACES(PluginInterface PluginCommandSurfaceInterface)

public:
    bool initialize(QObject *) override { return true; }
    QString name() const override { return QStringLiteral("surface"); }
    void shutdown() override { }
    QList<QAction *> actions() const override { return {}; }
    QList<QAction *> commandActions() const override { return {}; }
};

class PlainPlugin : public QObject, public PluginInterface
{
    Q_OBJECT
    Q_INTERFACES(PluginInterface)

public:
    bool initialize(QObject *) override { return true; }
    QString name() const override { return QStringLiteral("plain"); }
    void shutdown() override { }
    QList<QAction *> actions() const override { return {}; }
};

class NotAnObjectPlugin : public PluginInterface, public PluginCommandSurfaceInterface
{
public:
    bool initialize(QObject *) override { return true; }
    QString name() const override { return QStringLiteral("bare"); }
    void shutdown() override { }
    QList<QAction *> actions() const override { return {}; }
    QList<QAction *> commandActions() const override { return {}; }
};

} // namespace

void TestPluginInterfaces::operationsKeepTheirPlaces()
{
    EarlierRevisionPlugin earlier;
    // Deliberately through the other class's table, as a program calls a plug-in built apart.
    auto *plugin = reinterpret_cast<PluginInterface *>(&earlier);
    QVERIFY(plugin->initialize(nullptr));
    QCOMPARE(plugin->name(), QStringLiteral("earlier"));
    plugin->shutdown();
    QCOMPARE(earlier.calls,
             QStringList({ QStringLiteral("initialize"), QStringLiteral("shutdown") }));
}

void TestPluginInterfaces::extraInterfacesByIdentifier_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("commandSurface");
    QTest::newRow("plug-in without a command surface")
        << QStringLiteral(ZBRX_FIXTURE_GOOD) << false;
    QTest::newRow("plug-in with a command surface")
        << QStringLiteral(ZBRX_FIXTURE_SHAREDACTION) << true;
    QTest::newRow("object in this program, with") << QStringLiteral("surface") << true;
    QTest::newRow("object in this program, without") << QStringLiteral("plain") << false;
}

void TestPluginInterfaces::extraInterfacesByIdentifier()
{
    QFETCH(QString, library);
    QFETCH(bool, commandSurface);
    SurfacePlugin surface;
    PlainPlugin plain;
    QPluginLoader loader;
    PluginInterface *plugin = nullptr;
    if (library == QLatin1String("surface")) {
        plugin = &surface;
    } else if (library == QLatin1String("plain")) {
        plugin = &plain;
    } else {
        loader.setFileName(library);
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));
        plugin = qobject_cast<PluginInterface *>(loader.instance());
    }
    QVERIFY(plugin);
    QCOMPARE(pluginInterfaceCast<PluginCommandSurfaceInterface>(plugin) != nullptr, commandSurface);
    QVERIFY(!pluginInterfaceCast<PluginSettingsInterface>(plugin));
    QVERIFY(!pluginInterfaceCast<PluginExternalFileDropInterface>(plugin));
    QCOMPARE(pluginInterfaceCast<PluginInterface>(plugin), plugin);
    if (loader.isLoaded())
        loader.unload();
}

void TestPluginInterfaces::objectWithoutMetaObjectOffersNothing()
{
    NotAnObjectPlugin bare;
    QVERIFY(!pluginInterfaceCast<PluginCommandSurfaceInterface>(&bare));
}

QTEST_MAIN(TestPluginInterfaces)
#include "tst_plugin_interfaces.moc"
