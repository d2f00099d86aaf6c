/*
 * Plans changes to the preference files and carries them out together. The two planning methods
 * copy each old file to a backup at once, stage new contents in a temporary folder and note what
 * to remove; the preference files themselves stay untouched until commit. commit writes the
 * collected writes and removes into a journal and has applyPendingMigration act on it. A file has
 * to be backed up before it is staged over or recorded for removal, because those steps take its
 * hash from recordedHashes.
 */
#include "settings/configurationmigration.h"

#include "settings/migrationfiles.h"
#include "settings/migrationrun.h"
#include "settings/olderconfiguration.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace MigrationFiles;

namespace MigrationNames {

// Paired by position with olderPreferenceFileNames, so both lists need the same length and order.
QStringList preferenceFileNames()
{
    return { QStringLiteral("Settings.csv"), QStringLiteral("Shortcuts.csv"),
             QStringLiteral("File Extensions.csv") };
}

QStringList olderPreferenceFileNames()
{
    return { QStringLiteral("Settings (User).csv"), QStringLiteral("Shortcuts (User).csv"),
             QStringLiteral("File Extensions (User).csv") };
}

} // namespace MigrationNames

namespace {

// One absolute, cleaned form for the folder matters because planned paths are compared as plain
// text in stagedDestinations and recordedHashes.
QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

} // namespace

// stagingFolder is built from configFolder, so configFolder has to stay declared before it in the
// class. QTemporaryDir replaces the XXXXXX with letters that make the name unique.
ConfigurationMigration::ConfigurationMigration(const QString &folder)
    : configFolder(cleanFolder(folder))
    , stagingFolder(configFolder + QLatin1Char('/')
                    + QLatin1String(MigrationNames::stagingFolderPrefix) + QLatin1String("XXXXXX"))
{
    requireMigrationStep(stagingFolder.isValid(), configFolder);
}

QString ConfigurationMigration::filePath(const QString &name) const
{
    return configFolder + QLatin1Char('/') + name;
}

QString ConfigurationMigration::stagingPath() const
{
    return QDir::cleanPath(stagingFolder.path());
}

bool ConfigurationMigration::isStaged(const QString &destination) const
{
    return stagedDestinations.contains(destination);
}

void ConfigurationMigration::stageWrite(const QString &destination, const QByteArray &content)
{
    if (isStaged(destination))
        return;
    stagedDestinations.insert(destination);
    // Staged files are named 0, 1, 2 and so on. writes grows by one with each staged file, so its
    // size is the next free name.
    const QString staged = stagingPath() + QLatin1Char('/') + QString::number(writes.size());
    writeFileAtomically(staged, content);
    QJsonObject record;
    record.insert(QStringLiteral("destination"), destination);
    record.insert(QStringLiteral("staged"), staged);
    // After a backup the hash of the backed-up bytes is used instead of a fresh one, so the
    // journal names the contents that were saved even if the file has changed since.
    record.insert(QStringLiteral("before"),
                  recordedHashes.contains(destination) ? recordedHashes.value(destination)
                                                       : fileSha256Hex(destination));
    // Hashed from the staged file as it lies on disk, not from content in memory.
    record.insert(QStringLiteral("after"), fileSha256Hex(staged));
    writes.append(record);
}

void ConfigurationMigration::recordRemoval(const QString &path)
{
    // Sees only the writes staged so far: a path that is both written and removed has to be staged
    // first, or its removal stays in the plan.
    if (isStaged(path))
        return;
    QJsonObject record;
    record.insert(QStringLiteral("path"), path);
    record.insert(QStringLiteral("hash"),
                  recordedHashes.contains(path) ? recordedHashes.value(path) : fileSha256Hex(path));
    removes.append(record);
}

void ConfigurationMigration::backupFile(const QString &source, const QString &target)
{
    if (exists(target)) {
        // An existing backup is not overwritten. It has to match the source byte for byte,
        // otherwise the step fails.
        requireMigrationStep(fileSha256Hex(target) == fileSha256Hex(source), target);
    } else {
        const QByteArray bytes = readFileBytes(source);
        writeFileAtomically(target, bytes);
    }
    // Taken from the copy, so the journal's hash and the backup describe the same bytes.
    recordedHashes.insert(source, fileSha256Hex(target));
}

// The content's hash names the folder: a repeated run over an unchanged file finds its earlier
// backup, and files of the same name with different contents do not collide. It has to be called
// while the file still holds the contents to be saved.
QString ConfigurationMigration::backupPath(const QString &file) const
{
    return configFolder + QLatin1Char('/') + QLatin1String(MigrationNames::backupFolderName)
        + QLatin1Char('/') + fileSha256Hex(file) + QLatin1Char('/') + QFileInfo(file).fileName();
}

void ConfigurationMigration::upgradeBetaPreferences(const Settings &settings,
                                                    const MigrationCommandSource &commands)
{
    const QStringList currentNames = MigrationNames::preferenceFileNames();
    const QStringList olderNames = MigrationNames::olderPreferenceFileNames();
    for (int i = 0; i < int(currentNames.size()); ++i) {
        const QString current = filePath(currentNames.at(i));
        const QString older = filePath(olderNames.at(i));
        const bool currentExists = exists(current);
        // With both files present the older one is only archived and removed; the current one then
        // goes on as the source and may still need an upgrade itself.
        if (currentExists && exists(older)) {
            backupFile(older, backupPath(older));
            recordRemoval(older);
            logLines << QStringLiteral(
                            "Existing %1 takes precedence over %2; archived the older file.")
                            .arg(current, older);
        }
        const QString source = currentExists ? current : older;
        if (!exists(source))
            continue;
        const bool extensions = i == 2;
        // Nothing to do for a file already under its current name, provided it has the stable id
        // column. The extensions file is not checked for that column; its name alone decides.
        if (source == current && (extensions || hasStableIdColumn(current)))
            continue;

        const QString backup = backupPath(source);
        backupFile(source, backup);
        QByteArray content;
        try {
            // Read from the backup rather than the source, so that the staged contents derive from
            // the bytes whose hash was recorded. For example, "Shortcuts (User).csv" without the
            // id column is converted from its backup and staged as "Shortcuts.csv"; with the
            // column it is copied unchanged.
            content = extensions || hasStableIdColumn(source)
                ? readFileBytes(backup)
                : convertPreferenceTable(*this, backup, i == 0, false, settings, commands,
                                         QVariant());
        } catch (const UnreadableTable &) {
            // Left in place it would fail every later start again; the backup keeps it.
            recordRemoval(source);
            logLines << notConvertedLine(source, backup);
            continue;
        }
        stageWrite(current, content);
        // A source under the current name is replaced by the staged write and needs no removal.
        if (source == older)
            recordRemoval(older);
        logLines << QStringLiteral("Upgraded beta preferences: %1; original saved in %2.")
                        .arg(source, backup);
    }
}

void ConfigurationMigration::migratePluginPreferenceFiles()
{
    const QStringList currentNames = MigrationNames::preferenceFileNames();
    const QStringList olderNames = MigrationNames::olderPreferenceFileNames();
    QStringList found;
    // Name filters ignore case unless QDir::CaseSensitive is set, so "settings (user).csv" is
    // found too; the search below has to ignore case for the same reason.
    QDirIterator it(filePath(QLatin1String(MigrationNames::pluginsFolderName)), olderNames,
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir::cleanPath(it.next());
    // The walk's order is the file system's; sorting makes every run plan the same way.
    found.sort();

    for (const QString &file : std::as_const(found)) {
        const QFileInfo info(file);
        const auto position
            = std::find_if(olderNames.begin(), olderNames.end(), [&](const QString &n) {
                  return n.compare(info.fileName(), Qt::CaseInsensitive) == 0;
              });
        if (position == olderNames.end())
            continue;
        const QString target
            = info.path() + QLatin1Char('/') + currentNames.at(int(position - olderNames.begin()));
        const QString backup = backupPath(file);
        backupFile(file, backup);
        // A link in the target's place counts as a file: writing through it could put the
        // plug-in's file anywhere.
        if (!isStaged(target) && !exists(target) && !QFileInfo(target).isSymLink())
            stageWrite(target, readFileBytes(backup));
        // Removed even if nothing was staged: a file already under the current name wins, and the
        // older contents live on in the backup. The same holds for a second file in the folder
        // whose name differs only in case.
        recordRemoval(file);
    }
}

void ConfigurationMigration::commit()
{
    if (writes.isEmpty() && removes.isEmpty())
        return;
    if (!logLines.isEmpty()) {
        const QString log = filePath(QLatin1String(MigrationNames::logFileName));
        // A staged write replaces the whole file, so the earlier log has to be read and put in
        // front of the new lines.
        const QByteArray before = exists(log) ? readFileBytes(log) : QByteArray();
        stageWrite(log, before + logLines.join(QLatin1Char('\n')).toUtf8() + '\n');
    }

    // Built after the log is staged, because the journal takes a copy of writes; anything staged
    // later would be missing from it.
    QJsonObject journal;
    journal.insert(QStringLiteral("format"), 1);
    journal.insert(QStringLiteral("stage"), stagingPath());
    journal.insert(QStringLiteral("writes"), writes);
    journal.insert(QStringLiteral("removes"), removes);
    writeFileAtomically(filePath(QLatin1String(MigrationNames::migrationJournalFileName)),
                        QJsonDocument(journal).toJson(QJsonDocument::Indented));
    // Until the journal is written, a failure lets the temporary folder delete itself. From here
    // on the journal refers to the staged files, so they have to outlive this object, even if
    // applying fails.
    stagingFolder.setAutoRemove(false);

    if (afterJournalWrittenHook())
        afterJournalWrittenHook()();
    applyPendingMigration(configFolder);
}

// Returns a reference so that a caller can assign the hook. It is shared by all runs in the
// process and stays set until it is assigned again.
std::function<void()> &ConfigurationMigration::afterJournalWrittenHook()
{
    static std::function<void()> hook;
    return hook;
}
