#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class MainWindow;
class QWidget;

// What a loaded plug-in may offer besides its actions. The application asks each plug-in
// object with qobject_cast, so a plug-in implements only the interfaces it needs.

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
    QWidget *page = nullptr;
};

class PluginUtilitiesPanelInterface
{
public:
    virtual ~PluginUtilitiesPanelInterface() = default;
    virtual QList<PluginUtilitiesTab> utilitiesPanelTabs(MainWindow *window) = 0;
};

class PluginTextEditorPanelInterface
{
public:
    virtual ~PluginTextEditorPanelInterface() = default;
    virtual QList<PluginTextEditorTab> textEditorPanelTabs(MainWindow *window) = 0;
};

class PluginShortcutPersistenceInterface
{
public:
    virtual ~PluginShortcutPersistenceInterface() = default;
    // True when the plug-in stored the shortcut itself.
    virtual bool persistShortcut(const QString &stableId, const QString &shortcut) = 0;
};

class PluginShortcutDisplaySyncInterface
{
public:
    virtual ~PluginShortcutDisplaySyncInterface() = default;
    virtual void syncShortcutDisplay() = 0;
};

class PluginExternalFileDropInterface
{
public:
    virtual ~PluginExternalFileDropInterface() = default;
    virtual bool acceptsExternalFile(const QString &path) = 0;
    virtual void handleExternalFiles(const QStringList &paths, MainWindow *window) = 0;
};

#define PluginUtilitiesPanelInterface_iid "com.zelbrix.PluginUtilitiesPanelInterface"
#define PluginTextEditorPanelInterface_iid "com.zelbrix.PluginTextEditorPanelInterface"
#define PluginShortcutPersistenceInterface_iid "com.zelbrix.PluginShortcutPersistenceInterface"
#define PluginShortcutDisplaySyncInterface_iid "com.zelbrix.PluginShortcutDisplaySyncInterface"
#define PluginExternalFileDropInterface_iid "com.zelbrix.PluginExternalFileDropInterface"

Q_DECLARE_INTERFACE(PluginUtilitiesPanelInterface, PluginUtilitiesPanelInterface_iid)
Q_DECLARE_INTERFACE(PluginTextEditorPanelInterface, PluginTextEditorPanelInterface_iid)
Q_DECLARE_INTERFACE(PluginShortcutPersistenceInterface, PluginShortcutPersistenceInterface_iid)
Q_DECLARE_INTERFACE(PluginShortcutDisplaySyncInterface, PluginShortcutDisplaySyncInterface_iid)
Q_DECLARE_INTERFACE(PluginExternalFileDropInterface, PluginExternalFileDropInterface_iid)
