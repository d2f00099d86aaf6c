#pragma once

#include "settings/setting.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class MainWindow;
class QAction;
class QWidget;

// The interfaces a plug-in library implements. Plug-ins are compiled apart from the program, so
// the order of the virtual operations in each class is fixed: new operations only ever go at
// the end, and none is removed. The root object of a plug-in is a QObject that implements
// PluginInterface; the others are found through its meta-object by their ids
// (pluginInterfaceCast), so a plug-in implements only those it needs.

class PluginInterface
{
public:
    virtual ~PluginInterface() = default;
    // The host is the application object; false makes the load fail.
    virtual bool initialize(QObject *host) = 0;
    // The key the manager keeps the plug-in under, and the fallback for its id.
    virtual QString name() const = 0;
    // Never called: they hold the places of operations earlier plug-ins were built with, so
    // that shutdown and actions stay where those plug-ins expect them.
    virtual void reservedOperation3() { }
    virtual void reservedOperation4() { }
    // Called once before the plug-in is released or its library unloaded.
    virtual void shutdown() = 0;
    virtual QList<QAction *> actions() const = 0;
};

class PluginCommandSurfaceInterface
{
public:
    virtual ~PluginCommandSurfaceInterface() = default;
    virtual QList<QAction *> commandActions() const = 0;
};

class PluginSettingsInterface
{
public:
    virtual ~PluginSettingsInterface() = default;
    virtual QVector<Setting> settings() const = 0;
};

class PluginExternalFileDropInterface
{
public:
    virtual ~PluginExternalFileDropInterface() = default;
    virtual bool canHandleExternalFile(const QString &path) = 0;
    virtual void handleExternalFiles(const QStringList &paths, MainWindow *window) = 0;
};

struct PluginUtilitiesTab
{
    QString tabId;
    QString tooltip;
    QString iconBaseName;
    // Handed over: the window takes it, or it is deleted when the window refuses it.
    QWidget *page = nullptr;
};

struct PluginTextEditorTab
{
    QString tabId;
    QString title;
    // A widget; handed over like a utilities page.
    QObject *page = nullptr;
};

class PluginUtilitiesPanelInterface
{
public:
    virtual ~PluginUtilitiesPanelInterface() = default;
    virtual QVector<PluginUtilitiesTab> utilitiesTabs(MainWindow *window) = 0;
};

class PluginTextEditorPanelInterface
{
public:
    virtual ~PluginTextEditorPanelInterface() = default;
    virtual QVector<PluginTextEditorTab> textEditorTabs(MainWindow *window) = 0;
};

class PluginShortcutDisplaySyncInterface
{
public:
    virtual ~PluginShortcutDisplaySyncInterface() = default;
    virtual void syncShortcutDisplay() = 0;
};

class PluginShortcutPersistenceInterface
{
public:
    virtual ~PluginShortcutPersistenceInterface() = default;
    // True when the plug-in stored the shortcut itself.
    virtual bool persistShortcut(const QString &stableId, const QString &shortcut) = 0;
};

#define PluginInterface_iid "com.zelbrix.PluginInterface"
#define PluginCommandSurfaceInterface_iid "com.zelbrix.PluginCommandSurfaceInterface"
#define PluginSettingsInterface_iid "com.zelbrix.PluginSettingsInterface"
#define PluginExternalFileDropInterface_iid "com.zelbrix.PluginExternalFileDropInterface"
#define PluginUtilitiesPanelInterface_iid "com.zelbrix.PluginUtilitiesPanelInterface"
#define PluginTextEditorPanelInterface_iid "com.zelbrix.PluginTextEditorPanelInterface"
#define PluginShortcutDisplaySyncInterface_iid "com.zelbrix.PluginShortcutDisplaySyncInterface"
#define PluginShortcutPersistenceInterface_iid "com.zelbrix.PluginShortcutPersistenceInterface"

Q_DECLARE_INTERFACE(PluginInterface, PluginInterface_iid)
Q_DECLARE_INTERFACE(PluginCommandSurfaceInterface, PluginCommandSurfaceInterface_iid)
Q_DECLARE_INTERFACE(PluginSettingsInterface, PluginSettingsInterface_iid)
Q_DECLARE_INTERFACE(PluginExternalFileDropInterface, PluginExternalFileDropInterface_iid)
Q_DECLARE_INTERFACE(PluginUtilitiesPanelInterface, PluginUtilitiesPanelInterface_iid)
Q_DECLARE_INTERFACE(PluginTextEditorPanelInterface, PluginTextEditorPanelInterface_iid)
Q_DECLARE_INTERFACE(PluginShortcutDisplaySyncInterface, PluginShortcutDisplaySyncInterface_iid)
Q_DECLARE_INTERFACE(PluginShortcutPersistenceInterface, PluginShortcutPersistenceInterface_iid)

// Another interface of a loaded plug-in, asked of its object by id; null when the object is not
// a QObject or does not answer the id.
template<typename Interface> Interface *pluginInterfaceCast(PluginInterface *plugin)
{
    auto *object = dynamic_cast<QObject *>(plugin);
    if (!object)
        return nullptr;
    return static_cast<Interface *>(object->qt_metacast(qobject_interface_iid<Interface *>()));
}
