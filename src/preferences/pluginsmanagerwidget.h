#pragma once

#include "plugins/plugininfo.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QTreeWidget;

// The Plugins page of the Preferences window: the installed plug-ins, one row each, with a
// Retry button on a row whose load failed.
class PluginsManagerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PluginsManagerWidget(QWidget *parent = nullptr);

    void setPlugins(const QList<PluginInfo> &rows);
    const QList<PluginInfo> &plugins() const { return pluginRows; }
    QTreeWidget *pluginTable() const { return table; }
    // Emits the install request for a list that is not empty.
    void requestPluginInstall(const QStringList &paths);

Q_SIGNALS:
    void pluginInstallRequestedSignal(QStringList paths);
    void pluginUninstallRequestedSignal(QString id);
    void pluginRetryRequestedSignal(QString id);

private:
    QList<PluginInfo> pluginRows;
    QTreeWidget *table = nullptr;
};
