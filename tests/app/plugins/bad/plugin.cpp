#include <QObject>
#include <QtPlugin>

// Carries the metadata the check reads; its instance is never created.
class TestPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelbrix.PluginInterface" FILE "metadata.json")
};

#include "plugin.moc"
