#pragma once

#include "sql/filters/saveditem.h"

#include <QList>
#include <QString>

class QSettings;

// Moves the saved filters that older versions kept as "SavedFilters" arrays in "Zelbrix.ini"
// into the saved items store. Runs once per process and configuration folder; the two groups
// leave the INI only after every item of theirs has been written.
void migrateLegacySavedFilters();

// The items of the "SavedFilters" array of one group; entries that make no item are skipped.
QList<SavedItem> readLegacySavedFilterGroup(QSettings &ini, const QString &group);
