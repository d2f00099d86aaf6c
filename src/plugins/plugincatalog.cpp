/*
 * Turns a JSON plugin catalog into entries for one platform, judges each against the running
 * application and the installed version, and works out what to download. parsePluginCatalog
 * normalises the document, parsePluginCatalogObject filters it by platform, and
 * parsePluginCatalogEntry merges a package with its plugin, the package's values coming first.
 * PluginCatalogSelection then refers to entries by their index in the list given to setCatalog, so
 * that call must come before any selection. Each change of the checked entries rebuilds the
 * effective set with the requirements that are not installed, and downloadOrder lists that set
 * with requirements first.
 */
#include "plugins/plugincatalog.h"

#include "core/productaddresses.h"
#include "core/utilities_appinfo.h"
#include "plugins/plugincompatibility.h"
#include "plugins/pluginfolders.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Gives the free functions here a tr() whose translation context is DownloadPluginsWindow; another
// name would lose the existing translations.
struct CatalogText
{
    Q_DECLARE_TR_FUNCTIONS(DownloadPluginsWindow)
};

// The order is the precedence: within one object, "plugin_id" wins over "id".
const QStringList &idKeys()
{
    static const QStringList keys { QStringLiteral("plugin_id"), QStringLiteral("id") };
    return keys;
}

// A JSON number that is a whole number within the range of the type.
template<typename Integer> bool integralNumber(const QJsonValue &value, Integer &out)
{
    if (!value.isDouble())
        return false;
    const double number = std::trunc(value.toDouble());
    // The upper bound is exclusive because the qint64 maximum has no exact double and rounds up to
    // 2^63, which would overflow in the conversion below.
    if (!std::isfinite(number) || number < double(std::numeric_limits<Integer>::min())
        || number >= double(std::numeric_limits<Integer>::max()))
        return false;
    out = Integer(number);
    return true;
}

// The package's value wins over the plugin's. A value that is no number, or has a fraction, is
// passed over: 2.5 in the package and 3 in the plugin give 3. With no usable value the result is
// -1, which isCatalogEntryCompatible takes as no ABI stated.
qint32 catalogPluginAbi(const QJsonObject &package, const QJsonObject &plugin)
{
    for (const QJsonObject *object : { &package, &plugin }) {
        const QJsonValue value = object->value(QLatin1String("plugin_abi"));
        const double number = value.toDouble();
        if (!value.isDouble() || !std::isfinite(number) || number != std::trunc(number))
            continue;
        // A whole number past the 32-bit range is still an ABI, and not the one accepted.
        return qint32(std::clamp(number, double(std::numeric_limits<qint32>::min()),
                                 double(std::numeric_limits<qint32>::max())));
    }
    return -1;
}

void appendUnique(QStringList &list, const QStringList &items)
{
    for (const QString &item : items) {
        if (!list.contains(item))
            list << item;
    }
}

// Recognises the placeholder that installedVersionFor returns for a plugin without a version; it
// must not reach a version comparison.
bool isInstalledLiteral(const QString &version)
{
    return version == QLatin1String("installed");
}

} // namespace

// The system names are fixed at compile time, the architecture names come from the CPU at run
// time. The parsers take the platform as an argument, so a catalog can be read for another one
// too.
CatalogPlatform CatalogPlatform::running()
{
    return { acceptedOsNames(), acceptedArchitectureNames() };
}

QString pluginCatalogFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("catalog-windows.json");
#else
    return QStringLiteral("catalog-linux.json");
#endif
}

QUrl defaultPluginCatalogBase()
{
    return QUrl(QString::fromLatin1(ProductAddresses::productSite) + QLatin1Char('/'));
}

QUrl pluginCatalogUrl(const QUrl &base)
{
    QString text = base.toString();
    // With the slash added, a base path of "/app" and one of "/app/" both lead to
    // "/app/release-plugins/" and the file name.
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    return QUrl(text + QStringLiteral("release-plugins/%1").arg(pluginCatalogFileName()),
                QUrl::TolerantMode);
}

QStringList acceptedOsNames()
{
#ifdef Q_OS_WIN
    return { QStringLiteral("windows"), QStringLiteral("win"), QStringLiteral("win32") };
#else
    return { QStringLiteral("linux") };
#endif
}

// Returns every spelling of the same architecture, in lower case: "AArch64" gives "arm64" and
// "aarch64". An unlisted name stands for itself. An empty name gives an empty list, which then
// matches only packages that name no architecture or use a wildcard.
QStringList acceptedArchitectureNames(const QString &cpuArchitecture)
{
    const QString name = cpuArchitecture.trimmed().toLower();
    static const QList<QStringList> families {
        { QStringLiteral("x86_64"), QStringLiteral("x64"), QStringLiteral("amd64") },
        { QStringLiteral("arm64"), QStringLiteral("aarch64") },
        { QStringLiteral("x86"), QStringLiteral("i386"), QStringLiteral("i686") },
    };
    if (name.isEmpty())
        return {};
    for (const QStringList &family : families) {
        if (family.contains(name))
            return family;
    }
    return { name };
}

QStringList acceptedArchitectureNames()
{
    return acceptedArchitectureNames(QSysInfo::currentCpuArchitecture());
}

// Combines each system name with each architecture name, once with a hyphen and once with an
// underscore. "linux" with the three x86_64 spellings gives six ids, among them "linux-x64" and
// "linux_amd64".
QStringList acceptedPlatformIds(const CatalogPlatform &platform)
{
    QStringList ids;
    for (const QString &os : platform.osNames) {
        for (const QString &architecture : platform.architectureNames) {
            ids << os + QLatin1Char('-') + architecture;
            ids << os + QLatin1Char('_') + architecture;
        }
    }
    return ids;
}

// An empty list means no restriction. The comparison is case-sensitive, so both lists must be in
// lower case, as jsonStringList and the accepted names are.
bool platformListMatches(const QStringList &list, const QStringList &accepted)
{
    if (list.isEmpty())
        return true;
    return std::any_of(list.begin(), list.end(), [&accepted](const QString &item) {
        return item == QLatin1String("all") || item == QLatin1String("any")
            || item == QLatin1String("*") || accepted.contains(item);
    });
}

// All four keys must agree, and an absent key agrees. An object with "os" set to "linux" and
// "arch" to "arm64" is therefore refused on an x86_64 Linux machine although its system fits.
bool catalogPlatformMatches(const QJsonObject &object, const CatalogPlatform &platform)
{
    const auto list
        = [&object](const char *key) { return jsonStringList(object.value(QLatin1String(key))); };
    return platformListMatches(list("platform"), platform.osNames)
        && platformListMatches(list("os"), platform.osNames)
        && platformListMatches(list("arch"), platform.architectureNames)
        && platformListMatches(list("platform_id"), acceptedPlatformIds(platform));
}

// A string is split at commas, semicolons and white space, so "Linux; x64" gives "linux" and
// "x64". Array elements are kept whole, and those that are not strings are dropped. Any other type
// gives an empty list.
QStringList jsonStringList(const QJsonValue &value)
{
    QStringList items;
    if (value.isString()) {
        static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
        items = value.toString().split(separators, Qt::SkipEmptyParts);
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray()) {
            if (element.isString())
                items << element.toString();
        }
    }
    for (QString &item : items)
        item = item.trimmed().toLower();
    return items;
}

// The object order outranks the key order: a package's "name" wins over the plugin's
// "display_name" even though "display_name" is the earlier key. Blank strings and values of other
// types are passed over, so they do not hide a later one.
QString firstCatalogString(const QJsonObject &package, const QJsonObject &plugin,
                           const QStringList &keys)
{
    for (const QJsonObject *object : { &package, &plugin }) {
        for (const QString &key : keys) {
            const QJsonValue value = object->value(key);
            if (value.isString() && !value.toString().trimmed().isEmpty())
                return value.toString().trimmed();
        }
    }
    return QString();
}

// Searches in the same order as firstCatalogString and also takes decimal text, so "1024" and 1024
// give the same result. Returns -1 when no key holds a usable number.
qint64 firstCatalogInteger(const QJsonObject &package, const QJsonObject &plugin,
                           const QStringList &keys)
{
    for (const QJsonObject *object : { &package, &plugin }) {
        for (const QString &key : keys) {
            const QJsonValue value = object->value(key);
            qint64 number = 0;
            if (integralNumber(value, number))
                return number;
            bool ok = false;
            number = value.toString().trimmed().toLongLong(&ok, 10);
            if (value.isString() && ok)
                return number;
        }
    }
    return -1;
}

QStringList catalogStringList(const QJsonObject &package, const QJsonObject &plugin,
                              const QString &key)
{
    // The package's list replaces the plugin's instead of adding to it, so an empty array in the
    // package clears the list. Only a missing value or another type falls back to the plugin.
    const QJsonValue own = package.value(key);
    if (own.isArray() || own.isString())
        return jsonStringList(own);
    return jsonStringList(plugin.value(key));
}

// Collects ids from both keys and from the "custom" objects, keeping the first of each duplicate.
// The top-level lists follow the package-or-plugin rule of catalogStringList, while the "custom"
// lists of both objects are merged. The resulting order is the one in which downloadOrder visits
// the requirements.
QStringList catalogRequirements(const QJsonObject &package, const QJsonObject &plugin)
{
    const QString required = QStringLiteral("requires");
    const QString dependencies = QStringLiteral("dependencies");
    QStringList requirements;
    appendUnique(requirements, catalogStringList(package, plugin, required));
    appendUnique(requirements, catalogStringList(package, plugin, dependencies));
    for (const QJsonObject *object : { &package, &plugin }) {
        const QJsonObject custom = object->value(QLatin1String("custom")).toObject();
        appendUnique(requirements, jsonStringList(custom.value(required)));
        appendUnique(requirements, jsonStringList(custom.value(dependencies)));
    }
    return requirements;
}

// With an empty package every value comes from the plugin itself, which is how a plugin without
// packages is read. Missing texts stay empty and missing numbers become -1; nothing is rejected
// here, the callers judge the entry.
PluginCatalogEntry parsePluginCatalogEntry(const QJsonObject &plugin, const QJsonObject &package,
                                           const QUrl &base)
{
    const auto text = [&](std::initializer_list<const char *> keys) {
        QStringList names;
        for (const char *key : keys)
            names << QString::fromLatin1(key);
        return firstCatalogString(package, plugin, names);
    };
    PluginCatalogEntry entry;
    entry.id = firstCatalogString(package, plugin, idKeys());
    entry.displayName = text({ "display_name", "name" });
    entry.description = text({ "description" });
    entry.documentationUrl = text({ "documentation_url", "docs_url" });
    entry.version = text({ "version" });
    entry.minAppVersion = text({ "min_app_version", "minimum_app_version" });
    entry.pluginAbi = catalogPluginAbi(package, plugin);
    const QString url = text({ "download_url", "url" });
    // An absolute address stays as it is, a relative one is resolved against the base. Resolving
    // drops whatever follows the last slash of the base path: "a.zip" becomes "/files/a.zip" under
    // "/files/" but "/a.zip" under "/files".
    if (!url.isEmpty())
        entry.downloadUrl = base.resolved(QUrl(url, QUrl::TolerantMode)).toString();
    entry.sha256 = text({ "sha256", "sha256_hex" });
    entry.sizeBytes = firstCatalogInteger(
        package, plugin, { QStringLiteral("size_bytes"), QStringLiteral("download_size_bytes") });
    entry.capabilities = catalogStringList(package, plugin, QStringLiteral("capabilities"));
    entry.requirements = catalogRequirements(package, plugin);
    return entry;
}

QList<PluginCatalogEntry> parsePluginCatalogObject(const QJsonObject &root, const QUrl &base,
                                                   QString *error, const CatalogPlatform &platform)
{
    // toArray() gives an empty array for a missing value or another type, so "items" is tried in
    // those cases as well as for an empty "plugins".
    QJsonArray plugins = root.value(QLatin1String("plugins")).toArray();
    if (plugins.isEmpty())
        plugins = root.value(QLatin1String("items")).toArray();
    if (plugins.isEmpty()) {
        if (error)
            *error = CatalogText::tr("The plugin catalog does not contain any plugins.");
        return {};
    }
    QList<PluginCatalogEntry> entries;
    QSet<QString> seenUrls;
    const auto take = [&](PluginCatalogEntry entry) {
        if (entry.id.isEmpty())
            return;
        // Entries with the same address, ignoring case, are listed once and the first wins.
        // Entries without an address skip this test, so each stays in the list and can show its
        // "Missing download URL" status.
        if (!entry.downloadUrl.isEmpty()) {
            const QString key = entry.downloadUrl.toLower();
            if (seenUrls.contains(key))
                return;
            seenUrls.insert(key);
        }
        entries << std::move(entry);
    };
    for (const QJsonValue &element : std::as_const(plugins)) {
        if (!element.isObject())
            continue;
        const QJsonObject plugin = element.toObject();
        QJsonArray packages = plugin.value(QLatin1String("packages")).toArray();
        if (packages.isEmpty())
            packages = plugin.value(QLatin1String("platforms")).toArray();
        // A plugin without packages is its own package, and its own platform keys decide. With
        // packages, each one is tested by its own keys, and one plugin may yield several entries.
        if (packages.isEmpty()) {
            if (catalogPlatformMatches(plugin, platform))
                take(parsePluginCatalogEntry(plugin, QJsonObject(), base));
            continue;
        }
        for (const QJsonValue &package : std::as_const(packages)) {
            if (package.isObject() && catalogPlatformMatches(package.toObject(), platform))
                take(parsePluginCatalogEntry(plugin, package.toObject(), base));
        }
    }
    // The list can be empty without an error when the catalog has plugins but none for this
    // platform.
    return entries;
}

QList<PluginCatalogEntry> parsePluginCatalog(const QByteArray &body, const QUrl &base,
                                             QString *error, const CatalogPlatform &platform)
{
    // Cleared first, so after the call a non-empty text means failure, even if the caller passes a
    // string already in use.
    if (error)
        error->clear();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error
                = CatalogText::tr("Invalid plugin catalog JSON: %1").arg(parseError.errorString());
        return {};
    }
    if (document.isObject())
        return parsePluginCatalogObject(document.object(), base, error, platform);
    if (document.isArray()) {
        // A bare array is wrapped as "plugins", so both forms take the same path.
        const QJsonObject root { { QStringLiteral("plugins"), document.array() } };
        return parsePluginCatalogObject(root, base, error, platform);
    }
    if (error)
        *error = CatalogText::tr("Invalid plugin catalog format.");
    return {};
}

// Records the highest version under every alias of an id, so a lookup works whichever alias the
// installed plugin uses. Entries without a version are skipped. Only the platform filters the
// entries here; ABI and minimum application version are not looked at.
QHash<QString, QString> latestCatalogVersions(const QByteArray &body, const QUrl &base,
                                              QString *error, const CatalogPlatform &platform)
{
    QHash<QString, QString> latest;
    for (const PluginCatalogEntry &entry : parsePluginCatalog(body, base, error, platform)) {
        if (entry.version.isEmpty())
            continue;
        for (const QString &alias : pluginIdAliases(entry.id)) {
            const QString known = latest.value(alias);
            if (!known.isEmpty() && compareVersionStrings(known, entry.version) >= 0)
                continue;
            latest.insert(alias, entry.version);
        }
    }
    return latest;
}

// An ABI of -1 means none was stated and passes. The minimum version is wrapped in a JSON object
// because the check takes one; an empty result from it means no objection.
bool isCatalogEntryCompatible(const PluginCatalogEntry &entry)
{
    if (entry.pluginAbi >= 0 && entry.pluginAbi != pluginAbiRevision)
        return false;
    const QJsonObject minimum { { QStringLiteral("min_app_version"), entry.minAppVersion } };
    return checkPluginMinimumAppVersion(minimum, Utilities::applicationVersion()).isEmpty();
}

bool isCatalogEntrySelectable(const PluginCatalogEntry &entry)
{
    return isCatalogEntryCompatible(entry) && !entry.downloadUrl.trimmed().isEmpty()
        && !entry.sha256.trimmed().isEmpty();
}

// Tests in the same order as isCatalogEntrySelectable, so every entry that cannot be selected gets
// a reason before the installed version is considered. With an installed version but none in the
// entry there is nothing to compare, and the result is the update text.
QString catalogEntryStatus(const PluginCatalogEntry &entry, const QString &installedVersion)
{
    if (!isCatalogEntryCompatible(entry)) {
        if (entry.pluginAbi >= 0 && entry.pluginAbi != pluginAbiRevision)
            return CatalogText::tr("Incompatible plugin ABI");
        return CatalogText::tr("Requires %1 %2")
            .arg(Utilities::applicationName(), entry.minAppVersion);
    }
    if (entry.downloadUrl.trimmed().isEmpty())
        return CatalogText::tr("Missing download URL");
    if (entry.sha256.trimmed().isEmpty())
        return CatalogText::tr("Missing SHA-256");
    if (installedVersion.isEmpty())
        return CatalogText::tr("Available");
    if (isInstalledLiteral(installedVersion))
        return CatalogText::tr("Already installed");
    if (!entry.version.isEmpty()) {
        const int order = compareVersionStrings(installedVersion, entry.version);
        if (order == 0)
            return CatalogText::tr("Already installed");
        if (order > 0)
            return CatalogText::tr("Installed version %1 is newer").arg(installedVersion);
    }
    return CatalogText::tr("Update from %1").arg(installedVersion);
}

QString catalogEntryDescription(const PluginCatalogEntry &entry, const QString &installedVersion)
{
    // The placeholder "installed" is ruled out before the comparison because it is no version. The
    // note is added only when the two versions compare equal.
    if (installedVersion.isEmpty() || isInstalledLiteral(installedVersion)
        || entry.version.isEmpty() || compareVersionStrings(installedVersion, entry.version) != 0)
        return entry.description;
    const QString note
        = CatalogText::tr("Version %1 is already installed. You can download and install it again.")
              .arg(installedVersion);
    return entry.description.isEmpty() ? note : entry.description + QStringLiteral("\n\n") + note;
}

// Both sets hold indexes into the previous list, so they are emptied along with it. Only
// selectable entries become providers, which keeps one without an address or hash from being
// pulled in as a requirement.
void PluginCatalogSelection::setCatalog(const QList<PluginCatalogEntry> &catalog)
{
    entries = catalog;
    checkedSet.clear();
    effectiveSet.clear();
    selectableEntries.assign(std::size_t(entries.size()), false);
    providerByAlias.clear();
    for (int i = 0; i < entries.size(); ++i) {
        if (!isCatalogEntrySelectable(entries[i]))
            continue;
        selectableEntries[std::size_t(i)] = true;
        for (const QString &alias : pluginIdAliases(entries[i].id)) {
            const auto known = providerByAlias.constFind(alias);
            // The strict comparison keeps the earlier entry when versions are equal;
            // findCatalogIndex follows the same rule. Because constFind() is used, looking up an
            // alias does not insert it.
            if (known == providerByAlias.cend()
                || compareVersionStrings(entries[i].version, entries[*known].version) > 0)
                providerByAlias.insert(alias, i);
        }
    }
}

// An empty result means not installed. An installed plugin without a version gives "installed"
// instead, so callers can test for presence with isEmpty(). The first plugin with a matching id
// decides.
QString PluginCatalogSelection::installedVersionFor(const QString &id) const
{
    for (const PluginInfo &plugin : installedPlugins) {
        if (!samePluginId(plugin.id, id))
            continue;
        const QString version = plugin.version.trimmed();
        return version.isEmpty() ? QStringLiteral("installed") : version;
    }
    return QString();
}

int PluginCatalogSelection::findCatalogIndex(const QString &id) const
{
    // The highest version among the entries of every alias, the earlier one on a tie, as a walk
    // over the whole catalog would find it; requirements look this up for every entry.
    int found = -1;
    // The aliases may lead to different providers. If one gives index 4 and another index 2 with
    // equal versions, the result is 2; if the entry at 4 has the higher version, it is 4. The
    // result is -1 when no alias has a provider.
    for (const QString &alias : pluginIdAliases(id)) {
        const int candidate = providerByAlias.value(alias, -1);
        if (candidate < 0 || candidate == found)
            continue;
        if (found < 0) {
            found = candidate;
            continue;
        }
        const int order = compareVersionStrings(entries[candidate].version, entries[found].version);
        if (order > 0 || (order == 0 && candidate < found))
            found = candidate;
    }
    return found;
}

void PluginCatalogSelection::addRequiredDependencies(int index)
{
    // A catalog may chain many entries; a list of pending ones keeps the stack flat.
    QList<int> pending { index };
    while (!pending.isEmpty()) {
        const int current = pending.takeLast();
        if (current < 0 || current >= entries.size())
            continue;
        for (const QString &requirement : entries[current].requirements) {
            // Any installed version satisfies a requirement, and the requirements of the installed
            // plugin are not followed.
            if (!installedVersionFor(requirement).isEmpty())
                continue;
            const int provider = findCatalogIndex(requirement);
            // Skipping providers already in the set also ends cycles, since each one is queued at
            // most once per rebuild. A checked entry found here loses nothing, because
            // syncSelection makes a separate call for it.
            if (provider < 0 || effectiveSet.contains(provider))
                continue;
            // Entered in the set before its own requirements are read, so an entry that leads back
            // to it does not queue it again.
            effectiveSet.insert(provider);
            pending << provider;
        }
    }
}

// Must run after every change to checkedSet. Indexes that are out of range or not selectable are
// removed first, since the later steps use the rest to access entries.
void PluginCatalogSelection::syncSelection()
{
    for (auto it = checkedSet.begin(); it != checkedSet.end();) {
        if (*it < 0 || *it >= entries.size() || !selectableEntries[std::size_t(*it)])
            it = checkedSet.erase(it);
        else
            ++it;
    }
    // Rebuilt from the checked entries each time, so requirements disappear with the entry that
    // needed them. If entry 0 requires entry 1, checking 0 gives {0, 1}; unchecking it gives an
    // empty set, unless 1 is checked itself.
    effectiveSet = checkedSet;
    for (const int index : std::as_const(checkedSet))
        addRequiredDependencies(index);
}

// Any index may be passed: one that cannot be selected is taken out again by syncSelection.
void PluginCatalogSelection::setChecked(int index, bool checked)
{
    if (checked)
        checkedSet.insert(index);
    else
        checkedSet.remove(index);
    syncSelection();
}

void PluginCatalogSelection::setCheckedSet(const QSet<int> &indexes)
{
    checkedSet = indexes;
    syncSelection();
}

// Returns each entry of the effective set once. If 0 requires 3 and 3 requires 1, the set {0, 1,
// 3} gives 1, 3, 0.
QList<int> PluginCatalogSelection::downloadOrder() const
{
    QList<int> sorted(effectiveSet.begin(), effectiveSet.end());
    // QSet has no defined iteration order; sorting makes the result the same on each call and
    // keeps unrelated entries in catalog order.
    std::sort(sorted.begin(), sorted.end());
    QSet<int> visited;
    QList<int> order;
    for (const int index : std::as_const(sorted))
        visitForOrder(index, visited, order);
    return order;
}

void PluginCatalogSelection::visitForOrder(int index, QSet<int> &visited, QList<int> &order) const
{
    if (visited.contains(index))
        return;
    visited.insert(index);
    // Depth-first, requirements before the entry, on a list of its own rather than the stack.
    struct Frame
    {
        int index;
        // Index of the requirement to look at next, so the walk resumes there once the frames
        // above are done.
        qsizetype next;
    };
    QList<Frame> frames { { index, 0 } };
    while (!frames.isEmpty()) {
        Frame &frame = frames.last();
        // Refers into entries, not into frames, so it stays valid when the list of frames grows.
        const QStringList &requirements = entries[frame.index].requirements;
        if (frame.next >= requirements.size()) {
            // Reached only after all requirements were handled, which is what places them before
            // the entry.
            order << frame.index;
            frames.removeLast();
            continue;
        }
        // The position must advance before a frame is appended below: append() may move the list's
        // storage and leave the reference to the current frame dangling.
        const QString &requirement = requirements[frame.next++];
        if (!installedVersionFor(requirement).isEmpty())
            continue;
        const int provider = findCatalogIndex(requirement);
        // Only providers in the effective set are followed, so the order never adds a download.
        if (provider < 0 || !effectiveSet.contains(provider) || visited.contains(provider))
            continue;
        // Marked when its frame is added, not when it is finished, so a cycle ends. If 0 and 1
        // require each other, starting at 0 gives 1, 0.
        visited.insert(provider);
        frames.append({ provider, 0 });
    }
}
