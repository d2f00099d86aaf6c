#pragma once

#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class MigrationCommandSource;
class Settings;

// The names the migration works with inside the configuration folder.
namespace MigrationNames {
// Position 0 the settings file, 1 the shortcuts file, 2 the file-extensions file.
QStringList preferenceFileNames();
QStringList olderPreferenceFileNames();
inline constexpr char configIniFileName[] = "Zelbrix.ini";
inline constexpr char migrationJournalFileName[] = ".config-migration.json";
inline constexpr char stagingFolderPrefix[] = ".config-migration-";
inline constexpr char backupFolderName[] = ".migration-backups";
inline constexpr char logFileName[] = "config-migration.log";
inline constexpr char pluginsFolderName[] = "plugins";
} // namespace MigrationNames

// One run of the configuration migration: it plans every change (backups made directly, new
// contents staged, removals recorded) and commits them together through a journal, so an
// interrupted run is completed at the next start. Nothing planned, nothing written: a folder
// already in the current layout gets no journal, no log line and no backup.
class ConfigurationMigration
{
public:
    // Creates the staging folder inside configFolder; throws when it cannot.
    explicit ConfigurationMigration(const QString &configFolder);

    // Plans writing content to destination; the first content staged for a destination wins.
    void stageWrite(const QString &destination, const QByteArray &content);
    // Plans deleting path, unless the run writes it.
    void recordRemoval(const QString &path);
    // Copies source to target, or checks that an existing target holds the same bytes, and
    // records the copy's hash for source. Written directly and never deleted.
    void backupFile(const QString &source, const QString &target);
    // ".migration-backups/<hash>/<name>" in the configuration folder.
    QString backupPath(const QString &file) const;

    // Brings the older and beta preference files of the configuration folder to the current
    // format.
    void upgradeBetaPreferences(const Settings &settings, const MigrationCommandSource &commands);
    // Gives the preference files in plug-in folders their current names.
    void migratePluginPreferenceFiles();
    // Writes the journal and applies it; does nothing when nothing was planned.
    void commit();

    QString filePath(const QString &name) const;
    QString stagingPath() const;
    bool isStaged(const QString &destination) const;

    QString configFolder;
    QTemporaryDir stagingFolder;
    QJsonArray writes;
    QJsonArray removes;
    QSet<QString> stagedDestinations;
    QHash<QString, QString> recordedHashes;
    QStringList logLines;

    // Runs right after the journal is written and before it is applied; a test throws from it
    // to leave the folder as a killed start would.
    static std::function<void()> &afterJournalWrittenHook();
};
