#include "plugins/plugininterfaces.h"

#include <QAction>
#include <QPluginLoader>
#include <QtTest>

#include <cstddef>
#include <cstring>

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

// The operations of the interface's first revision, in its order, with the two placeholders as
// operations of their own: a plug-in built against it calls through these places.
class EarlierRevisionPlugin
{
public:
    virtual ~EarlierRevisionPlugin() = default;
    virtual bool initialize(QObject *) { return true; }
    virtual QString name() const { return QStringLiteral("earlier"); }
    virtual void third() { }
    virtual void fourth() { }
    virtual void shutdown() { }
    virtual QList<QAction *> actions() const { return {}; }
};

// The place of a virtual operation in its class's table. Under the Itanium C++ ABI (GCC and
// Clang on Linux) a pointer to a virtual member function holds one plus the operation's byte
// offset in the table; calling through a foreign table to find out would be undefined.
template<typename Operation> std::ptrdiff_t tablePlace(Operation operation)
{
    struct
    {
        std::ptrdiff_t pointer;
        std::ptrdiff_t adjustment;
    } raw;
    static_assert(sizeof(operation) == sizeof(raw));
    std::memcpy(&raw, &operation, sizeof(raw));
    return (raw.pointer - 1) / std::ptrdiff_t(sizeof(void *));
}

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
    QCOMPARE(tablePlace(&PluginInterface::initialize),
             tablePlace(&EarlierRevisionPlugin::initialize));
    QCOMPARE(tablePlace(&PluginInterface::name), tablePlace(&EarlierRevisionPlugin::name));
    QCOMPARE(tablePlace(&PluginInterface::reservedOperation3),
             tablePlace(&EarlierRevisionPlugin::third));
    QCOMPARE(tablePlace(&PluginInterface::reservedOperation4),
             tablePlace(&EarlierRevisionPlugin::fourth));
    QCOMPARE(tablePlace(&PluginInterface::shutdown), tablePlace(&EarlierRevisionPlugin::shutdown));
    QCOMPARE(tablePlace(&PluginInterface::actions), tablePlace(&EarlierRevisionPlugin::actions));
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
