#include "plugins/pluginmenu.h"

#include "core/utilities_folders.h"
#include "plugins/pluginfolders.h"
#include "plugins/plugininterfaces.h"
#include "plugins/pluginmanager.h"
#include "plugins/pluginregistration.h"
#include "plugins/pluginstartuprecord.h"
#include "plugins/pluginverification.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QMenu>

#include <algorithm>

namespace {

const char menuTrackingProperty[] = "zbrx_plugin_menu_tracking";

QJsonObject readManifest(const QString &folder)
{
    QJsonObject manifest;
    if (!folder.isEmpty())
        readPluginJsonObject(QDir(folder).filePath(QStringLiteral("manifest.json")), manifest);
    return manifest;
}

QString manifestText(const QJsonObject &manifest, const char *key)
{
    return manifest.value(QLatin1String(key)).toString();
}

// The manifest's texts as written; whatever it leaves empty stays for the caller's fallbacks.
PluginInfo rowFromManifest(const QJsonObject &manifest)
{
    PluginInfo row;
    row.id = manifestText(manifest, "plugin_id");
    row.displayName = manifestText(manifest, "display_name");
    row.description = manifestText(manifest, "description");
    row.documentationUrl = manifestText(manifest, "documentation_url");
    row.version = manifestText(manifest, "version");
    return row;
}

} // namespace

QString translatedManifestText(const QString &id, const QString &key, const QString &text)
{
    if (text.isEmpty())
        return text;
    QStringList contexts;
    const QString plainId = id.trimmed().toLower();
    if (!plainId.isEmpty()) {
        contexts.append(QStringLiteral("PluginManifest.%1").arg(plainId));
        contexts.append(QStringLiteral("PluginManifest/%1").arg(plainId));
    }
    contexts.append(QStringLiteral("PluginManifest"));
    const QByteArray source = text.toUtf8();
    const QByteArray disambiguation = key.toUtf8();
    for (const QString &context : std::as_const(contexts)) {
        const QString translated = QCoreApplication::translate(
            context.toUtf8().constData(), source.constData(), disambiguation.constData());
        if (translated != text)
            return translated;
    }
    return text;
}

void appendPluginNote(PluginInfo &row, const QString &note)
{
    if (note.trimmed().isEmpty())
        return;
    if (row.description.isEmpty())
        row.description = note;
    else if (!row.description.contains(note))
        row.description += QStringLiteral("\n\n") + note;
}

void PluginManager::populatePluginsMenu(QMenu *menu)
{
    if (!menu)
        return;
    if (!menu->property(menuTrackingProperty).toBool()) {
        // Only the key is used once the menu is gone.
        connect(menu, &QObject::destroyed, this, [this, menu] { menuEntries.remove(menu); });
        menu->setProperty(menuTrackingProperty, true);
    }
    for (QAction *entry : menuEntries.take(menu)) {
        menu->removeAction(entry);
        if (QMenu *submenu = QMenu::menuInAction(entry))
            delete submenu;
        else
            delete entry;
    }
    const QList<PluginInterface *> loaded = loadedPlugins();
    if (loaded.isEmpty())
        return;

    QList<QAction *> entries { menu->addSeparator() };
    for (PluginInterface *plugin : loaded) {
        QString id = plugin->name();
        QString title = id;
        const QJsonObject manifest = readManifest(pluginFolders.value(plugin->name()));
        const QString manifestId = manifestText(manifest, "plugin_id").trimmed();
        if (!manifestId.isEmpty())
            id = manifestId;
        const QString manifestTitle = manifestText(manifest, "display_name").trimmed();
        if (!manifestTitle.isEmpty())
            title = manifestTitle;
        title = translatedManifestText(id, QStringLiteral("display_name"),
                                       builtInPluginDisplayName(id, title));
        auto *submenu = new QMenu(title, menu);
        submenu->addActions(plugin->actions());
        entries.append(menu->addMenu(submenu));
    }
    menuEntries.insert(menu, entries);
}

QList<PluginInfo> PluginManager::pluginInfoList() const
{
    const bool pythonInstalled = isPythonRuntimeInstalled();
    const bool disabled = pluginsDisabledByCommandLine();
    QList<PluginInfo> rows;
    for (const QString &folder : pluginSubfolders(Utilities::pluginsLocation())) {
        const QString folderName = QFileInfo(folder).fileName();
        if (isPluginPendingRemoval(folder, folderName))
            continue;
        const QJsonObject manifest = readManifest(folder);
        PluginInfo row = rowFromManifest(manifest);
        const bool dependencyPackage = isPythonDependencyPackage(manifest);
        const bool needsPython
            = manifestHasCapability(manifest, QStringLiteral("python")) && !dependencyPackage;
        if (row.id.isEmpty())
            row.id = folderName;
        if (row.displayName.isEmpty()) {
            const QString clean = QDir::cleanPath(folder);
            for (auto it = pluginFolders.cbegin(); it != pluginFolders.cend(); ++it) {
                if (QDir::cleanPath(it.value()) != clean)
                    continue;
                if (const PluginInterface *plugin = findLoadedPlugin(it.key()))
                    row.displayName = plugin->name();
                break;
            }
        }
        if (row.displayName.isEmpty())
            row.displayName = row.id;
        row.displayName = translatedManifestText(row.id, QStringLiteral("display_name"),
                                                 builtInPluginDisplayName(row.id, row.displayName));
        row.description = translatedManifestText(row.id, QStringLiteral("description"),
                                                 builtInPluginDescription(row.id, row.description));

        if (needsPython && !pythonInstalled)
            appendPluginNote(row,
                             PluginManagerText::tr("Warning: This plugin cannot run until the "
                                                   "Python Dependency package is installed."));
        QString reason;
        if (!verifyPluginPackageSignature(folder, &reason, true))
            appendPluginNote(row,
                             PluginManagerText::tr("Disabled: plugin signature or file hash "
                                                   "validation failed."));
        if (!dependencyPackage && !isLoadedPluginFolder(folder)) {
            const StartupRecord record
                = startupRecordFor(pluginStartupRecordsLocation(), folder,
                                   QDir(folder).absoluteFilePath(pluginLibraryRelativePath()));
            row.retryAvailable = startupRecordMatches(record) && !disabled;
            QString state = folderLoadErrors.value(QDir::cleanPath(folder));
            if (state.isEmpty())
                state = checkPluginManifestAndLibrary(folder);
            if (row.retryAvailable)
                state = PluginManagerText::tr("Skipped after an interrupted plugin startup. Select "
                                              "Retry to try again.");
            if (disabled)
                state = PluginManagerText::tr("Plugins are disabled for this session.");
            if (!state.isEmpty())
                appendPluginNote(row, PluginManagerText::tr("Disabled: %1").arg(state));
        }
        rows.append(row);
    }

    const QString pythonId = QStringLiteral("plugin.python-dependency");
    const bool pythonListed = std::any_of(rows.cbegin(), rows.cend(), [&](const PluginInfo &row) {
        return samePluginId(row.id, pythonId);
    });
    if (pythonInstalled && !pythonListed) {
        QJsonObject manifest;
        PluginInfo row;
        if (readPluginJsonObject(pythonRuntimeManifestPath(), manifest)
            && isPythonDependencyPackage(manifest))
            row = rowFromManifest(manifest);
        if (row.id.isEmpty())
            row.id = pythonId;
        if (row.displayName.isEmpty())
            row.displayName = PluginManagerText::tr("Python Dependency");
        if (row.description.isEmpty())
            row.description = PluginManagerText::tr("Installed shared embedded Python runtime and "
                                                    "Python support files used by Python-based "
                                                    "plugins.");
        rows.append(row);
    }
    return rows;
}
