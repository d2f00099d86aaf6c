#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// The file operations of the configuration migration. Unlike the preference-file helpers they
// throw: every failure is a std::runtime_error "Could not migrate configuration file: <path>"
// (translated in "QObject"), caught once where the migration starts.
namespace MigrationFiles {

// The failure text that names path.
QString failureText(const QString &path);

// Throws the failure that names path unless ok holds.
void requireMigrationStep(bool ok, const QString &path);

// A preference table the converter cannot read (empty, binary, another encoding, no header).
// Unlike the other failures it stops only that table: the run archives it with the rest,
// logs it as not converted and goes on.
class UnreadableTable : public std::runtime_error
{
public:
    explicit UnreadableTable(const QString &path);
};

// Throws UnreadableTable for path unless ok holds.
void requireReadableTable(bool ok, const QString &path);

// The log line of a table left unconverted; archive names where its copy is kept.
QString notConvertedLine(const QString &path, const QString &archive);

// Creates the missing parent folders and replaces the file only once every byte is written.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

QByteArray readFileBytes(const QString &path);

// The lower-case hexadecimal SHA-256 of the file; empty for a file that does not exist.
QString fileSha256Hex(const QString &path);

// Whether the file, read as a preference file, has a cell "Stable ID" in its first 100 rows and
// columns; false for a missing file.
bool hasStableIdColumn(const QString &path);

} // namespace MigrationFiles
