#include "preferences/pluginsmanagerwidget.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

PluginsManagerWidget::PluginsManagerWidget(QWidget *parent) : QWidget(parent)
{
    table = new QTreeWidget(this);
    table->setRootIsDecorated(false);
    table->setHeaderLabels({ tr("Plugin"), tr("Description"), tr("Version"), QString() });
    table->header()->setStretchLastSection(false);
    table->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
}

void PluginsManagerWidget::setPlugins(const QList<PluginInfo> &rows)
{
    pluginRows = rows;
    table->clear();
    for (const PluginInfo &row : rows) {
        auto *item = new QTreeWidgetItem(table, { row.displayName, row.description, row.version });
        if (!row.retryAvailable)
            continue;
        auto *retry = new QPushButton(tr("Retry"));
        retry->setToolTip(tr("Retry loading this plugin"));
        const QString id = row.id;
        connect(retry, &QPushButton::clicked, this,
                [this, id] { Q_EMIT pluginRetryRequestedSignal(id); });
        table->setItemWidget(item, 3, retry);
    }
}

void PluginsManagerWidget::requestPluginInstall(const QStringList &paths)
{
    if (!paths.isEmpty())
        Q_EMIT pluginInstallRequestedSignal(paths);
}
