#pragma once

#include "core/range.h"

#include <QMetaType>
#include <QString>

enum class SavedItemType : int { Invalid = 0, PatternFilter = 1, SqlFilter = 2, SqlQuery = 3 };

// One saved pattern filter, SQL filter or SQL query as the store hands it out. The id is what
// callers keep: a generated identifier for a pattern filter, the absolute path of its file for
// a SQL item, empty for an item not saved yet.
struct SavedItem
{
    QString id;
    SavedItemType type = SavedItemType::Invalid;
    QString name; // empty: the item has no name of its own
    QString code; // the pattern, the condition after the WHERE, or the query
    Range range { RangeType::None };
    bool caseSensitive = false;
    bool wholeWord = false;
    bool wholeCell = false;
    bool partialCell = false;
    bool regex = false;
    QString createdAt; // UTC, ISO 8601 with "Z" and whole seconds; empty when not set
    QString updatedAt;
};

Q_DECLARE_METATYPE(SavedItem)
