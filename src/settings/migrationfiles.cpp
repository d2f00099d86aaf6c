/*
 * Wraps file operations so that a failure throws instead of coming back as a result, which lets
 * the migration run its steps one after another and stop at the first that fails. Writing, reading
 * and hashing hand their outcome to requireMigrationStep, which names the path in the message.
 * requireReadableTable throws the subclass UnreadableTable, so a caller can catch that case alone
 * and let other failures pass through.
 */
#include "settings/migrationfiles.h"

#include "core/filedigest.h"
#include "platform/platformregularfile.h"
#include "settings/preferencetable.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace MigrationFiles {

QString failureText(const QString &path)
{
    return QCoreApplication::translate("QObject", "Could not migrate configuration file: %1")
        .arg(path);
}

void requireMigrationStep(bool ok, const QString &path)
{
    if (!ok)
        throw std::runtime_error(failureText(path).toUtf8().toStdString());
}

UnreadableTable::UnreadableTable(const QString &path)
    : std::runtime_error(failureText(path).toUtf8().toStdString())
{
}

void requireReadableTable(bool ok, const QString &path)
{
    if (!ok)
        throw UnreadableTable(path);
}

QString notConvertedLine(const QString &path, const QString &archive)
{
    return QStringLiteral("Not converted: %1 has no readable header in its first 100 rows; "
                          "skipped, original saved in %2.")
        .arg(path, archive);
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    requireMigrationStep(QDir().mkpath(QFileInfo(path).absolutePath()), path);
    requireMigrationStep(::writeFileAtomically(path, bytes, nullptr), path);
}

QByteArray readFileBytes(const QString &path)
{
    QFile file;
    requireMigrationStep(PlatformRegularFile::openForReading(file, path, {}, nullptr)
                             == PlatformRegularFile::Opened::Open,
                         path);
    QByteArray bytes = file.readAll();
    // readAll has no failure result of its own: after an error it returns what it got, perhaps
    // nothing. The error state tells a truncated read from a file that is really empty.
    requireMigrationStep(file.error() == QFileDevice::NoError, path);
    return bytes;
}

QString fileSha256Hex(const QString &path)
{
    // A missing file has an empty hash, so callers can compare "absent" like any other state; an
    // existing file of zero bytes still yields 64 digits.
    if (!QFileInfo::exists(path))
        return QString();
    QByteArray digest;
    requireMigrationStep(fileSha256Digest(path, digest), path);
    return QString::fromLatin1(digest.toHex());
}

bool hasStableIdColumn(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    TableModel model(false);
    loadPreferenceTable(model, path);
    std::vector<int> columns;
    return findPreferenceHeader(model, { QStringLiteral("Stable ID") }, -1, columns) >= 0;
}

} // namespace MigrationFiles
