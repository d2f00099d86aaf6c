#include "plugins/pluginmanager.h"

#include "core/languagetable.h"
#include "core/runroot.h"
#include "core/utilities_folders.h"
#include "plugins/pluginfileops.h"
#include "plugins/pluginfolders.h"
#include "plugins/plugininterfaces.h"
#include "plugins/pluginstartuprecord.h"
#include "plugins/plugintranslations.h"
#include "plugins/pluginverification.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>
#include <QMutex>
#include <QPluginLoader>
#include <QSet>
#include <QTranslator>

#include <exception>

namespace {

QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(folder);
}

// Deletes the record file on every return once it has been written; an exception that leaves
// the load skips the deletion on purpose, since the process may be about to end.
class StartupRecordGuard
{
public:
    explicit StartupRecordGuard(QString path)
        : path(std::move(path))
    { }
    ~StartupRecordGuard()
    {
        if (std::uncaught_exceptions() == 0)
            QFile::remove(path);
    }
    StartupRecordGuard(const StartupRecordGuard &) = delete;
    StartupRecordGuard &operator=(const StartupRecordGuard &) = delete;

private:
    QString path;
};

} // namespace

QStringList pluginSubfolders(const QString &pluginsFolder)
{
    // A link is left out: it would load, verify and clean files that lie elsewhere.
    QStringList folders;
    const QFileInfoList entries
        = QDir(pluginsFolder)
              .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &entry : entries)
        folders.append(entry.absoluteFilePath());
    return folders;
}

QString pluginStartupRecordsLocation()
{
    return QDir(Utilities::appConfigLocation()).filePath(QStringLiteral("plugin-startup"));
}

bool pluginsDisabledByCommandLine()
{
    return PluginManager::pluginsDisabledBy(QCoreApplication::arguments().mid(1));
}

int moveLoosePluginLibraries(const QString &pluginsFolder)
{
    // A loose library could never load wherever it went: a plug-in folder needs the expected
    // library name, a manifest and a signature. So it stays put and is only reported, once per
    // process, so that whoever put it there can find out why nothing happened.
    static QMutex reportedLock;
    static QSet<QString> reported;
    const QFileInfoList files = QDir(pluginsFolder).entryInfoList(QDir::Files);
    for (const QFileInfo &file : files) {
        if (!QLibrary::isLibrary(file.fileName()))
            continue;
        const QString path = file.absoluteFilePath();
        const QMutexLocker locker(&reportedLock);
        if (reported.contains(path))
            continue;
        reported.insert(path);
        qWarning("Plugin library outside a plugin folder is ignored: %s", qPrintable(path));
    }
    return 0;
}

PluginManager::PluginManager(QObject *application)
    : QObject(application)
    , application(application)
{
    if (!application)
        return;
    // Taken once, so the folders stay those of this moment for the rest of the process; plug-in
    // libraries, which cannot call the program, read them from here.
    const QString config = Utilities::appConfigLocation();
    const QString data = Utilities::appDataLocation();
    application->setProperty("zbrx_app_config_location", config);
    application->setProperty("zbrx_app_data_location", data);
}

PluginManager::~PluginManager()
{
    unloadAllPlugins();
}

void PluginManager::setLanguage(LanguageType language)
{
    const LanguageType next = language == CURRENT_LANGUAGE ? ENGLISH : language;
    if (next == currentLanguage)
        return;
    currentLanguage = next;
    reloadPluginTranslations();
    retranslatePluginActions();
}

int PluginManager::loadAllPlugins()
{
    if (pluginsDisabledByCommandLine())
        return 0;
    const QString pluginsFolder = Utilities::pluginsLocation();
    QDir().mkpath(pluginsFolder);
    moveLoosePluginLibraries(pluginsFolder);

    // An installation that ended with the process left its unfinished copy behind.
    if (runningInstalls.load() == 0)
        removeStagingDirectories(pluginsFolder);
    for (const QString &folder : pluginSubfolders(pluginsFolder)) {
        if (isPluginPendingRemoval(folder, QFileInfo(folder).fileName()))
            removePath(folder);
    }

    int loaded = 0;
    for (const QString &folder : pluginSubfolders(pluginsFolder)) {
        if (isPluginPendingRemoval(folder, QFileInfo(folder).fileName())
            || isLoadedPluginFolder(folder))
            continue;
        QString error;
        // The manager page finds this failure on its own, so it is not kept here.
        if (!verifyPluginPackageSignature(folder, &error, true))
            continue;
        QJsonObject manifest;
        readPluginJsonObject(QDir(folder).filePath(QStringLiteral("manifest.json")), manifest);
        if (isPythonDependencyPackage(manifest))
            continue;
        if (loadPlugin(folder, &error, true))
            ++loaded;
        else
            folderLoadErrors.insert(cleanFolder(folder), error);
        exportPluginAgentDocs(folder, manifest.value(QLatin1String("plugin_id")).toString());
    }
    return loaded;
}

bool PluginManager::loadPlugin(const QString &folder, QString *error, bool verified)
{
    if (QFileInfo(cleanFolder(folder)).isSymLink())
        return failPluginOperation(
            error,
            PluginManagerText::tr("Symbolic links are not allowed in plugin packages: ") + folder);
    // Installation copies a folder and then loads it; the copy's bytes were never checked, so a
    // load that did not come straight from a check makes its own, first: even reading the
    // library's metadata trusts its bytes, and a changed one would be reported as a stranger.
    if (!verified) {
        QString reason;
        if (!verifyPluginPackageSignature(folder, &reason, true))
            return failPluginOperation(
                error, PluginManagerText::tr("Signature validation failed: ") + reason);
    }
    const QString library = QDir(folder).absoluteFilePath(pluginLibraryRelativePath());
    if (!QFileInfo(library).isFile())
        return failPluginOperation(error,
                                   PluginManagerText::tr("Expected plugin library missing: %1")
                                       .arg(pluginLibraryRelativePath()));
    if (!QLibrary::isLibrary(library))
        return failPluginOperation(
            error,
            PluginManagerText::tr("Expected plugin library is not loadable: %1").arg(library));
    const QString incompatible = checkPluginManifestAndLibrary(folder);
    if (!incompatible.isEmpty())
        return failPluginOperation(error, incompatible);
    if (pluginsDisabledByCommandLine())
        return failPluginOperation(error,
                                   PluginManagerText::tr("Plugins are disabled for this session."));

    const StartupRecord record = startupRecordFor(pluginStartupRecordsLocation(), folder, library);
    if (startupRecordMatches(record))
        return failPluginOperation(
            error,
            PluginManagerText::tr("Skipped after an interrupted plugin startup. "
                                  "Select Retry to try again."));
    if (!writeStartupRecord(record))
        return failPluginOperation(
            error, PluginManagerText::tr("Could not write the plugin startup recovery record."));
    const StartupRecordGuard recordGuard(record.path);

    auto *loader = new QPluginLoader(library);
    loader->setLoadHints(loader->loadHints() | QLibrary::ResolveAllSymbolsHint);
    const auto fail = [&](const QString &text, bool unload) {
        if (unload)
            loader->unload();
        delete loader;
        return failPluginOperation(error, text);
    };

    if (!loader->metaData()
             .value(QLatin1String("IID"))
             .toString()
             .contains(QLatin1String(PluginInterface_iid)))
        return fail(PluginManagerText::tr("Plugin does not implement the %1 plugin interface.")
                        .arg(QStringLiteral("Zelbrix")),
                    false);
    if (!loader->load())
        return fail(loader->errorString(), false);
    QObject *instance = loader->instance();
    if (!instance)
        return fail(PluginManagerText::tr("Failed to create plugin instance."), false);
    auto *plugin = static_cast<PluginInterface *>(instance->qt_metacast(PluginInterface_iid));
    if (!plugin)
        return fail(PluginManagerText::tr("Plugin object could not be converted to the %1 plugin "
                                          "interface.")
                        .arg(QStringLiteral("Zelbrix")),
                    true);

    // A second plug-in of one name would take the first one's place in the maps, leaving the
    // first loaded for good and initialised again by every later pass.
    const QString name = plugin->name();
    if (pluginFolders.contains(name))
        return fail(PluginManagerText::tr("A plugin named \"%1\" is already loaded from %2.")
                        .arg(name, QDir::toNativeSeparators(pluginFolders.value(name))),
                    true);
    const qsizetype translatorsBefore = translators.size();
    installPluginTranslations(folder, name);
    if (!plugin->initialize(application)) {
        while (translators.size() > translatorsBefore) {
            QTranslator *translator = translators.takeLast();
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        return fail(PluginManagerText::tr("Plugin initialization failed."), true);
    }

    plugins.append(plugin);
    loaders.insert(name, loader);
    pluginFolders.insert(name, folder);
    retranslatePluginActions();
    if (application)
        QMetaObject::invokeMethod(application, "refreshPluginUi", Qt::DirectConnection);
    folderLoadErrors.remove(cleanFolder(folder));
    return true;
}

bool PluginManager::retryPlugin(const QString &id, QString &error)
{
    if (pluginsDisabledByCommandLine()) {
        error = PluginManagerText::tr("Plugins are disabled for this session.");
        return false;
    }
    // The page hands over the manifest's id as written, so the comparison follows the id rules
    // rather than the installed form's exact text.
    QString folder;
    for (const QString &candidate : pluginSubfolders(Utilities::pluginsLocation())) {
        if (samePluginId(installedPluginId(candidate), id)) {
            folder = candidate;
            break;
        }
    }
    if (folder.isEmpty()) {
        error = PluginManagerText::tr("Plugin was not found.");
        return false;
    }
    const StartupRecord record
        = startupRecordFor(pluginStartupRecordsLocation(), folder,
                           QDir(folder).absoluteFilePath(pluginLibraryRelativePath()));
    if (QFileInfo::exists(record.path) && !QFile::remove(record.path)) {
        error = PluginManagerText::tr("Could not clear the plugin startup recovery record.");
        return false;
    }
    folderLoadErrors.remove(cleanFolder(folder));
    loadAllPlugins();
    if (isLoadedPluginFolder(folder))
        return true;
    error = folderLoadErrors.value(cleanFolder(folder),
                                   PluginManagerText::tr("Plugin could not be loaded."));
    return false;
}

QList<PluginInterface *> PluginManager::loadedPlugins() const
{
    return plugins;
}

PluginInterface *PluginManager::findLoadedPlugin(const QString &name) const
{
    for (PluginInterface *plugin : plugins) {
        if (plugin->name() == name)
            return plugin;
    }
    return nullptr;
}

bool PluginManager::isLoadedPluginFolder(const QString &folder) const
{
    const QString clean = cleanFolder(folder);
    for (const QString &loadedFrom : pluginFolders) {
        if (cleanFolder(loadedFrom) == clean)
            return true;
    }
    return false;
}

void PluginManager::releasePluginsInFolder(const QString &folder)
{
    const QString clean = cleanFolder(folder);
    QStringList names;
    for (auto it = pluginFolders.cbegin(); it != pluginFolders.cend(); ++it) {
        if (cleanFolder(it.value()) == clean)
            names.append(it.key());
    }
    for (const QString &name : std::as_const(names))
        releasePlugin(name);
}

void PluginManager::releasePlugin(const QString &name)
{
    if (PluginInterface *plugin = findLoadedPlugin(name)) {
        plugin->shutdown();
        plugins.removeOne(plugin);
    }
    if (QPluginLoader *loader = loaders.take(name))
        retiredLoaders.append(loader);
    pluginFolders.remove(name);
}

void PluginManager::unloadAllPlugins()
{
    for (PluginInterface *plugin : std::as_const(plugins))
        plugin->shutdown();
    // Objects a plug-in scheduled for deletion run its code when they die, so they die now,
    // while that code is still loaded; deleting one may schedule another, hence twice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    removePluginTranslators();
    for (QPluginLoader *loader : std::as_const(loaders)) {
        loader->unload();
        delete loader;
    }
    for (QPluginLoader *loader : std::as_const(retiredLoaders)) {
        loader->unload();
        delete loader;
    }
    plugins.clear();
    loaders.clear();
    retiredLoaders.clear();
    pluginFolders.clear();
}

bool PluginManager::installPluginTranslations(const QString &folder, const QString &name)
{
    if (currentLanguage == ENGLISH || folder.trimmed().isEmpty())
        return false;
    const LanguageEntry *entry = findLanguageEntry(currentLanguage);
    if (!entry)
        return false;
    const QStringList bases = translationBaseNames(folder, name);
    const QStringList codes = translationLanguageCodes(*entry);
    for (const QString &translationFolder : translationFolders(folder)) {
        if (!QFileInfo(translationFolder).isDir())
            continue;
        const QDir dir(translationFolder);
        for (const QString &base : bases) {
            for (const QString &code : codes) {
                const QString path = dir.filePath(QStringLiteral("%1_%2.qm").arg(base, code));
                if (!QFileInfo(path).isFile())
                    continue;
                auto *translator = new QTranslator(this);
                if (translator->load(path) && !translator->isEmpty()) {
                    QCoreApplication::installTranslator(translator);
                    translators.append(translator);
                    return true;
                }
                delete translator;
            }
        }
    }
    return false;
}

void PluginManager::reloadPluginTranslations()
{
    removePluginTranslators();
    if (currentLanguage == ENGLISH)
        return;
    for (auto it = pluginFolders.cbegin(); it != pluginFolders.cend(); ++it)
        installPluginTranslations(it.value(), it.key());
}

void PluginManager::removePluginTranslators()
{
    for (QTranslator *translator : std::as_const(translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translators.clear();
}

void PluginManager::retranslatePluginActions()
{
    QSet<QAction *> handled;
    for (PluginInterface *plugin : std::as_const(plugins)) {
        QList<QAction *> actions = plugin->actions();
        if (auto *surface = pluginInterfaceCast<PluginCommandSurfaceInterface>(plugin))
            actions += surface->commandActions();
        for (QAction *action : std::as_const(actions)) {
            if (!action || action->isSeparator() || handled.contains(action))
                continue;
            handled.insert(action);
            const QString original = action->property("originalText").toString();
            if (!original.trimmed().isEmpty())
                action->setText(retranslatedActionText(original));
        }
    }
}

bool PluginManager::pluginsDisabledBy(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--disable-plugins"))
            return true;
    }
    return false;
}
