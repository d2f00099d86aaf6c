#pragma once

#include "sql/filters/saveditem.h"

#include "core/filterdata.h"
#include "core/regularfileread.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The saved pattern filters, SQL filters and SQL queries on disk. Nothing is kept in memory:
// every operation reads what it needs and has written its change before it returns. Failures
// return false and leave the message of the last one in error when it is given.
namespace SavedItemStore {

SavedItemType parseType(QStringView text);
bool isFilterType(SavedItemType type);

QString savedItemsFilePath();
QString sqlFiltersFolder();
QString sqlQueriesFolder();
QString sqlFilePath(const QString &folder, const QString &name);
// Whether path is a ".sql" file (any letter case) inside one of the two SQL folders.
bool isSavedSqlPath(const QString &path);

bool isUntitledBaseName(QStringView baseName);
QString itemNameFromId(const QString &id);
// The file-name-safe form of a name; may be empty.
QString sanitizeName(const QString &name);
QString abbreviate(const QString &text, int maximumLength);

// Legacy migration first, then the pattern filters, the SQL filters and the SQL queries.
QList<SavedItem> loadAll();
QList<SavedItem> itemsOfType(SavedItemType type);

// On success the item holds its stored id (and a pattern filter its time stamps, a SQL item
// the name its file gives). alreadyExists tells that the name belongs to another item.
bool saveItem(SavedItem &item, QString *error = nullptr, bool overwrite = false,
              bool *alreadyExists = nullptr);
bool renameItem(const QString &id, const QString &newName, QString *error = nullptr,
                QString *newId = nullptr, bool overwrite = false, bool *alreadyExists = nullptr);
bool deleteItem(const QString &id, QString *error = nullptr);
// Replaces the saved filters the caller loaded (loadedIds) by items. Filters saved since by
// someone else, whose ids the caller never saw, are kept, so two windows never delete each
// other's filters.
bool saveFilterItems(QList<SavedItem> items, const QStringList &loadedIds,
                     QString *error = nullptr);

FilterData filterFromSavedItem(const SavedItem &item);
SavedItem savedItemFromFilter(const FilterData &filter, const QString &id);

// The steps the operations above are made of.

enum class JsonFileState { Missing, Read, Broken };
// A broken "Saved Items.json" (unreadable, not JSON, no object) reads as empty, and state
// tells it from a missing one.
QList<SavedItem> readJsonItems(JsonFileState *state = nullptr);
// Writes the pattern filters of items as the whole file. A broken file is first kept aside as
// "Saved Items.json.broken-<UTC stamp>", and error says so even when the write succeeds.
bool writeJsonItems(QList<SavedItem> items, QString *error = nullptr);
QList<SavedItem> readSqlFolder(const QString &folder, SavedItemType type);
bool writeTextFile(const QString &path, const QString &text, QString *error);
bool saveSqlItem(SavedItem &item, QString *error, bool overwrite, bool *alreadyExists);
bool saveSqlItemUnique(SavedItem &item, QString *error);
QString untitledName(const SavedItem &item);
SavedItem itemFromJson(const QJsonObject &object);
QJsonObject itemToJson(const SavedItem &item);
Range rangeFromJson(const QJsonObject &object);
QJsonObject rangeToJson(const Range &range);
QString currentTimeStamp();
// 32 lower-case hexadecimal digits.
QString newPatternFilterId();
// The store's messages share one translation context.
struct StoreText
{
    Q_DECLARE_TR_FUNCTIONS(QObject)
};

// The largest "Saved Items.json" and ".sql" file read.
inline constexpr qint64 maxJsonFileBytes = 64 * 1024 * 1024;
inline constexpr qint64 maxSqlFileBytes = 16 * 1024 * 1024;

} // namespace SavedItemStore
