#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class TableModel;

// What every preference file shares: how it is read into and written from a table model, how
// its header is found, and the atomic copies and hashes that guard rewrites.

// Reads a file as the preference readers do: synchronously, Edit mode, ",", UTF-8, RFC 4180,
// no row limit. A missing or unreadable file leaves an empty table.
void loadPreferenceTable(TableModel &model, const QString &path);

// Saves the table atomically; on failure the old file stays, and error (when given) says why.
bool savePreferenceTable(TableModel &model, const QString &path, QString *error);

// Stores a text in a cell; a cell beyond the table grows it.
void setPreferenceCell(TableModel &model, int row, int col, const QString &text);

// The whole text of a cell (the display role may shorten long texts); empty beyond the table.
QString preferenceCellText(const TableModel &model, int row, int col);

// Writes the texts into one row from column 0 on.
void setPreferenceRow(TableModel &model, int row, const QStringList &texts);

// The header search of the preference readers: exact texts within the first 100 rows and
// columns. Returns the header row, -1 when none has minMatches of the names (-1: all).
int findPreferenceHeader(const TableModel &model, const QStringList &names, int minMatches,
                         std::vector<int> &columns);

// The key/value map of the rows below a header of exactly the two names; false when there is no
// such header.
bool preferenceKeyValueMap(const TableModel &model, const QString &keyName,
                           const QString &valueName, QHash<QString, QString> &map);

// Lower-case hexadecimal SHA-256 of the file's bytes; empty when it cannot be read.
QString fileSha256Hex(const QString &path);
QByteArray fileSha256(const QString &path);

// Replaces the file with the bytes through a temporary file; the old file stays on failure.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

// Removes what an atomic save of a preference file left behind when the program was killed
// between naming its temporary and renaming it: "<file name>.XXXXXX" beside the core files and
// beside each plug-in's files. Only regular files of exactly that pattern go; returns how many.
int removeStalePreferenceTemporaries();

// Copies the file to ".migration-backups/<its SHA-256>/<its name>" in the configuration folder
// unless that copy exists already; false (and why) when no such copy can be made.
bool backupPreferenceFile(const QString &path, QString *error);
