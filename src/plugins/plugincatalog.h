#pragma once

#include "plugins/plugininfo.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

// One downloadable package of one plug-in, as the catalog lists it. Strings are trimmed; the
// lists hold trimmed lower-case strings.
struct PluginCatalogEntry
{
    QString id;
    QString displayName;
    QString description;
    QString documentationUrl;
    QString version;
    QString minAppVersion;
    qint32 pluginAbi = -1;
    // Absolute, resolved against the catalog's own address.
    QString downloadUrl;
    QString sha256;
    qint64 sizeBytes = -1;
    QStringList capabilities;
    QStringList requirements;
};

// The names a catalog may use for the running system: the operating system's names in the
// order they are tried, and the family of the processor's architecture names.
struct CatalogPlatform
{
    QStringList osNames;
    QStringList architectureNames;

    static CatalogPlatform running();
};

// The catalog document meant for this operating system.
QString pluginCatalogFileName();
// The catalog server's https address, below which "release-plugins/" lies.
QUrl defaultPluginCatalogBase();
QUrl pluginCatalogUrl(const QUrl &base = defaultPluginCatalogBase());

QStringList acceptedOsNames();
// The family of a processor architecture name ("x86_64", "x64" and "amd64" are one).
QStringList acceptedArchitectureNames(const QString &cpuArchitecture);
QStringList acceptedArchitectureNames();
QStringList acceptedPlatformIds(const CatalogPlatform &platform);
bool platformListMatches(const QStringList &list, const QStringList &accepted);
bool catalogPlatformMatches(const QJsonObject &object, const CatalogPlatform &platform);

QStringList jsonStringList(const QJsonValue &value);
QString firstCatalogString(const QJsonObject &package, const QJsonObject &plugin,
                           const QStringList &keys);
qint64 firstCatalogInteger(const QJsonObject &package, const QJsonObject &plugin,
                           const QStringList &keys);
QStringList catalogStringList(const QJsonObject &package, const QJsonObject &plugin,
                              const QString &key);
QStringList catalogRequirements(const QJsonObject &package, const QJsonObject &plugin);
PluginCatalogEntry parsePluginCatalogEntry(const QJsonObject &plugin, const QJsonObject &package,
                                           const QUrl &base);
QList<PluginCatalogEntry> parsePluginCatalogObject(const QJsonObject &root, const QUrl &base,
                                                   QString *error,
                                                   const CatalogPlatform &platform);
// The entries for the platform, in document order. A document that cannot be read gives no
// entries and its reason in error; one that lists nothing for this platform is no error.
QList<PluginCatalogEntry>
parsePluginCatalog(const QByteArray &body, const QUrl &base, QString *error = nullptr,
                   const CatalogPlatform &platform = CatalogPlatform::running());

// The newest version the catalog knows under every alias of every id, whatever its
// compatibility; use it only when error stays empty.
QHash<QString, QString>
latestCatalogVersions(const QByteArray &body, const QUrl &base, QString *error = nullptr,
                      const CatalogPlatform &platform = CatalogPlatform::running());

bool isCatalogEntryCompatible(const PluginCatalogEntry &entry);
bool isCatalogEntrySelectable(const PluginCatalogEntry &entry);

// What the Status column says of an entry, given what installedVersionFor answers for it.
QString catalogEntryStatus(const PluginCatalogEntry &entry, const QString &installedVersion);
// The description with the note that this very version is installed already.
QString catalogEntryDescription(const PluginCatalogEntry &entry, const QString &installedVersion);

// The catalog, the installed plug-ins and what the user ticked, with everything that follows
// from them: which entry stands for an id, what the ticks require and in which order the
// packages are fetched.
class PluginCatalogSelection
{
public:
    void setInstalled(const QList<PluginInfo> &installed) { installedPlugins = installed; }
    // Empties both selection sets.
    void setCatalog(const QList<PluginCatalogEntry> &entries);

    const QList<PluginCatalogEntry> &catalog() const { return entries; }
    const QSet<int> &checked() const { return checkedSet; }
    const QSet<int> &effective() const { return effectiveSet; }

    // The installed version, "installed" for one without a version, empty when not installed.
    QString installedVersionFor(const QString &id) const;
    // The selectable entry with the highest version for the id (the earlier on a tie), or -1.
    int findCatalogIndex(const QString &id) const;
    void addRequiredDependencies(int index);
    void syncSelection();
    void setChecked(int index, bool checked);
    void setCheckedSet(const QSet<int> &indexes);
    // Requirements first, each entry once.
    QList<int> downloadOrder() const;

private:
    void visitForOrder(int index, QSet<int> &visited, QList<int> &order) const;

    QList<PluginInfo> installedPlugins;
    QList<PluginCatalogEntry> entries;
    std::vector<bool> selectableEntries;
    // For every alias, the selectable entry findCatalogIndex answers for it alone.
    QHash<QString, int> providerByAlias;
    QSet<int> checkedSet;
    QSet<int> effectiveSet;
};
