#pragma once

#include "core/extensiondata.h"

#include <QString>

class TableModel;

// "File Extensions.csv": the default file parameters of each file extension. The writers report
// whether the file was saved; on failure the old file stays and error (when given) says why.

ExtensionDataVec defaultExtensionDataVec();

// What the writer keeps: a valid entry, or one that is valid but for having no delimiter.
bool isWritableExtensionData(const ExtensionData &entry);

// Replaces the list with the table's rows plus the csv and tsv fallbacks; a table without a
// header leaves the list alone.
void applyFileExtensionsTable(ExtensionDataVec &list, const TableModel &model);
void writeFileExtensionsTable(TableModel &model, const ExtensionDataVec &list);

void loadFileExtensionsFile(ExtensionDataVec &list);
bool writeFileExtensionsFile(const ExtensionDataVec &list, QString *error = nullptr);
bool writeDefaultFileExtensionsFile(QString *error = nullptr);

// Brings the file into the current layout. The user's rows stay: a missing column takes its
// default, the old file is backed up before any rewrite, and only a file without a header is
// replaced by the built-in list. False (and why) when a backup or a write failed.
bool upgradeFileExtensionsFile(ExtensionDataVec &list, QString *error = nullptr);
