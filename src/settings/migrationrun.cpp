#include "settings/migrationrun.h"

#include "core/uniquefilepath.h"
#include "core/utilities_folders.h"
#include "settings/configurationmigration.h"
#include "settings/migrationfiles.h"
#include "settings/olderconfiguration.h"
#include "settings/preferencefolders.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

using namespace MigrationFiles;

namespace {

// A journal that cannot be trusted: it does not describe a migration, or the files no longer
// hold the hashes it recorded. Retrying cannot help, unlike a failed read or write.
class UntrustedJournal : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

void trustUnless(bool ok, const QString &path)
{
    if (!ok)
        throw UntrustedJournal(failureText(path).toUtf8().toStdString());
}

struct MigrationText
{
    Q_DECLARE_TR_FUNCTIONS(QObject)
};

QString cleanMigrationFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool migrationPathExists(const QString &path)
{
    return QFileInfo::exists(path);
}

struct Journal
{
    QString path;
    QByteArray bytes;
    QJsonObject object;
    QString stage;
};

QString journalPath(const QString &config)
{
    return config + QLatin1Char('/') + QLatin1String(MigrationNames::migrationJournalFileName);
}

Journal readJournal(const QString &config)
{
    Journal journal;
    journal.path = journalPath(config);
    journal.bytes = readFileBytes(journal.path);
    const QJsonDocument document = QJsonDocument::fromJson(journal.bytes);
    journal.object = document.isObject() ? document.object() : QJsonObject();
    journal.stage = journal.object.value(QStringLiteral("stage")).toString();
    return journal;
}

// A stage folder the program made: inside the configuration folder, not the folder itself, and
// named from the staging template.
bool isOwnStage(const QString &stage, const QString &config)
{
    return !stage.isEmpty() && isInsideFolder(stage, config)
        && cleanMigrationFolder(stage) != cleanMigrationFolder(config)
        && QFileInfo(stage).fileName().startsWith(
            QLatin1String(MigrationNames::stagingFolderPrefix));
}

QString recordText(const QJsonValue &record, const char *key)
{
    return record.toObject().value(QLatin1String(key)).toString();
}

// Whether the write is still to be made; throws when the destination or the staged file no
// longer holds what the journal recorded.
bool writePending(const Journal &journal, const QString &config, const QJsonValue &record)
{
    const QString destination = recordText(record, "destination");
    const QString staged = recordText(record, "staged");
    trustUnless(isInsideFolder(destination, config) && isInsideFolder(staged, journal.stage),
                journal.path);
    const QString after = recordText(record, "after");
    const QString current = MigrationFiles::fileSha256Hex(destination);
    if (current == after)
        return false;
    trustUnless(current == recordText(record, "before")
                    && MigrationFiles::fileSha256Hex(staged) == after,
                destination);
    return true;
}

// Whether the file is still to be deleted; throws when it no longer holds the recorded hash.
bool removalPending(const Journal &journal, const QString &config, const QJsonValue &record)
{
    const QString path = recordText(record, "path");
    trustUnless(isInsideFolder(path, config), journal.path);
    if (!migrationPathExists(path))
        return false;
    trustUnless(MigrationFiles::fileSha256Hex(path) == recordText(record, "hash"), path);
    return true;
}

QJsonArray records(const Journal &journal, const char *key)
{
    return journal.object.value(QLatin1String(key)).toArray();
}

void completeJournal(const Journal &journal, const QString &config)
{
    trustUnless(journal.object.value(QStringLiteral("format")).toInt(0) == 1
                    && isOwnStage(journal.stage, config),
                journal.path);
    // Every record is checked before the first file is touched, so a journal that cannot be
    // trusted is set aside with the files as they were.
    for (const QJsonValue &record : records(journal, "removes"))
        removalPending(journal, config, record);
    for (const QJsonValue &record : records(journal, "writes"))
        writePending(journal, config, record);

    for (const QJsonValue &record : records(journal, "writes")) {
        if (writePending(journal, config, record))
            writeFileAtomically(recordText(record, "destination"),
                                readFileBytes(recordText(record, "staged")));
    }
    for (const QJsonValue &record : records(journal, "removes")) {
        const QString path = recordText(record, "path");
        if (removalPending(journal, config, record))
            requireMigrationStep(QFile::remove(path), path);
    }
    requireMigrationStep(QFile::remove(journal.path), journal.path);
    QDir(journal.stage).removeRecursively();
}

void appendToLog(const QString &config, const QString &line)
{
    const QString log = config + QLatin1Char('/') + QLatin1String(MigrationNames::logFileName);
    const QByteArray before = migrationPathExists(log) ? readFileBytes(log) : QByteArray();
    writeFileAtomically(log, before + line.toUtf8() + '\n');
}

// Moves the journal, and the stage folder when it is one of ours, out of the way, so that the
// start goes on with the files as they stand instead of failing at every start.
void setAsideJournal(const Journal &journal, const QString &config, const QString &reason)
{
    const QString folder = config + QLatin1Char('/')
        + QLatin1String(MigrationNames::backupFolderName) + QStringLiteral("/stale-journal-")
        + MigrationFiles::fileSha256Hex(journal.path);
    requireMigrationStep(QDir().mkpath(folder), folder);
    const QString movedJournal = folder + QLatin1Char('/') + QFileInfo(journal.path).fileName();
    // The folder is named after the journal's hash, so an existing copy holds the same bytes.
    if (migrationPathExists(movedJournal))
        requireMigrationStep(QFile::remove(journal.path), journal.path);
    else
        requireMigrationStep(QFile::rename(journal.path, movedJournal), journal.path);

    const QFileInfo stage(journal.stage);
    if (isOwnStage(journal.stage, config) && stage.isDir() && !stage.isSymLink()) {
        const QString movedStage = folder + QLatin1Char('/') + stage.fileName();
        // A stage that cannot be moved references nothing any more; it only takes room.
        if (!migrationPathExists(movedStage))
            QDir().rename(stage.absoluteFilePath(), movedStage);
    }

    appendToLog(config,
                QStringLiteral("Set aside migration journal %1 in %2: %3")
                    .arg(journal.path, folder, reason));
    MsgBox::showMessage(
        nullptr, MigrationText::tr("Configuration Migration"),
        MigrationText::tr("An unfinished configuration migration no longer matched the "
                          "configuration files. It was set aside in %1, and the files were "
                          "left as they are.\n\n%2")
            .arg(QDir::toNativeSeparators(folder).toHtmlEscaped(), reason.toHtmlEscaped()),
        QMessageBox::Ok, QMessageBox::NoButton);
}

// A preference file that is a FIFO, a device or a folder would fail every start: its read
// waits for ever or is refused. It is moved out of the way, link or node itself, never read, so
// that the start goes on with that file's defaults; the message names it and where it went.
void setAsideIrregularPreferenceFiles(const QString &config)
{
    QStringList names = MigrationNames::preferenceFileNames();
    names << MigrationNames::olderPreferenceFileNames();
    for (const QString &name : std::as_const(names)) {
        const QString path = config + QLatin1Char('/') + name;
        const QFileInfo info(path);
        if (!info.exists() || info.isFile())
            continue;
        const QString folder = config + QLatin1Char('/')
            + QLatin1String(MigrationNames::backupFolderName) + QStringLiteral("/not-regular");
        requireMigrationStep(QDir().mkpath(folder), folder);
        const QString moved
            = uniqueFilePath(folder, info.completeBaseName(), QLatin1Char('.') + info.suffix());
        requireMigrationStep(QDir().rename(path, moved), path);
        const QString reason = MigrationText::tr("%1 is not a regular file.").arg(path);
        appendToLog(config, QStringLiteral("Set aside %1 in %2: %3").arg(path, moved, reason));
        MsgBox::showMessage(
            nullptr, MigrationText::tr("Configuration Migration"),
            MigrationText::tr("%1 It was set aside as %2, and the program starts "
                              "with the defaults of that file.")
                .arg(reason.toHtmlEscaped(), QDir::toNativeSeparators(moved).toHtmlEscaped()),
            QMessageBox::Ok, QMessageBox::NoButton);
    }
}

} // namespace

void applyPendingMigration(const QString &configFolder)
{
    const QString config = cleanMigrationFolder(configFolder);
    if (!migrationPathExists(journalPath(config)))
        return;
    const Journal journal = readJournal(config);
    try {
        completeJournal(journal, config);
    } catch (const UntrustedJournal &problem) {
        setAsideJournal(journal, config, QString::fromUtf8(problem.what()));
    }
}

void runConfigurationMigration(const QString &configFolder, const Settings &settings,
                               const MigrationCommandSource &commands)
{
    requireMigrationStep(QDir().mkpath(configFolder), configFolder);
    setAsideIrregularPreferenceFiles(cleanMigrationFolder(configFolder));
    applyPendingMigration(configFolder);
    ConfigurationMigration run(configFolder);
    if (isV2Configuration(run.configFolder))
        importV2Configuration(run, settings, commands);
    else
        run.upgradeBetaPreferences(settings, commands);
    run.migratePluginPreferenceFiles();
    run.commit();
}

QString migrateConfigurationIfNeeded(bool primaryInstance, const Settings &settings,
                                     const MigrationCommandSource &commands)
{
    const QString config = Utilities::appConfigLocation();
    if (primaryInstance) {
        try {
            runConfigurationMigration(config, settings, commands);
        } catch (const std::exception &error) {
            MsgBox::showMessage(
                nullptr, MigrationText::tr("Configuration Migration"),
                MigrationText::tr("Configuration migration could not finish. Your original "
                                  "files have been preserved.\n\n%1")
                    .arg(QString::fromUtf8(error.what()).toHtmlEscaped()),
                QMessageBox::Ok, QMessageBox::NoButton);
            throw;
        }
    }
    return QDir(config).filePath(QLatin1String(MigrationNames::configIniFileName));
}
