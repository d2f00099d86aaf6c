/*
 * Loads, saves, renames and deletes saved items, and converts them to and from FilterData. Pattern
 * filters share one JSON store that is read, changed and written back whole, while each SQL filter
 * or query is a .sql file whose path serves as its id. renameItem and deleteItem therefore choose
 * their way by isSavedSqlPath, whereas saveItem goes by the item's type. saveFilterItems applies a
 * caller's edited list and needs the ids the caller once loaded, to tell an item the caller
 * dropped from one added elsewhere in the meantime.
 */
#include "sql/filters/saveditemstore.h"

#include "sql/filters/legacymigration.h"
#include "sql/filters/samefilecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

namespace SavedItemStore {

namespace {

bool hasCode(const SavedItem &item)
{
    // A file of blanks reads back as no item, so saving one would report a save that no list
    // ever shows.
    return !item.code.trimmed().isEmpty();
}

// Gives a free name in the same folder: for "a.sql" and "renaming" it is ".a.sql.renaming-" and
// eight hex digits. As the name does not end in ".sql", readSqlFolder never lists a file left
// under it.
QString unusedNameBeside(const QString &path, QLatin1String purpose)
{
    const QFileInfo info(path);
    for (;;) {
        const QString candidate = info.absoluteDir().filePath(
            QStringLiteral(".%1.%2-%3")
                .arg(info.fileName(), purpose, QUuid::createUuid().toString(QUuid::Id128).left(8)));
        // exists() follows links, so a dangling link looks absent; the second test keeps its name
        // from being chosen.
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

bool renameFile(const QString &from, const QString &to, QString *error)
{
    QFile file(from);
    // QFile::rename fails rather than overwrite an existing target, which is why replacing a file
    // takes the detour in renameReplacing.
    if (file.rename(to))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

// Where letter case is ignored the target already "exists" as the file itself, so the move
// goes through a name of its own.
bool renameCaseOnly(const QString &from, const QString &to, QString *error)
{
    const QString between = unusedNameBeside(from, QLatin1String("renaming"));
    if (!renameFile(from, between, error))
        return false;
    if (renameFile(between, to, error))
        return true;
    // Puts the file back under its old name. error keeps the reason of the failed second step, as
    // this static call reports nothing there.
    QFile::rename(between, from);
    return false;
}

// The replaced file stays under another name until the move is done, so a failed move loses
// neither file.
bool renameReplacing(const QString &from, const QString &to, QString *error)
{
    const QString aside = unusedNameBeside(to, QLatin1String("replaced"));
    if (!renameFile(to, aside, error))
        return false;
    if (!renameFile(from, to, error)) {
        QFile::rename(aside, to);
        return false;
    }
    // The replaced content is given up only here, with the new file already in place.
    QFile::remove(aside);
    return true;
}

// Moves the file within its own folder. newId is written only after a move; in every other case it
// keeps the old id that renameItem put there.
bool renameSqlItem(const QString &id, const QString &newName, QString *error, QString *newId,
                   bool overwrite, bool *alreadyExists)
{
    if (!QFileInfo::exists(id))
        return false;
    const QString name = sanitizeName(newName);
    if (name.isEmpty()) {
        if (error)
            *error = StoreText::tr("The name cannot be empty.");
        return false;
    }
    const QString target = sqlFilePath(QFileInfo(id).absolutePath(), name);
    if (QDir::cleanPath(target) == QDir::cleanPath(id))
        return true;
    bool moved = false;
    // Catches two spellings of one file, such as "orders.sql" and "Orders.sql" where case is
    // ignored. It has to come before the exists() test, which would take the item's own file for a
    // conflict.
    if (SameFileCheck::same(target, id)) {
        moved = renameCaseOnly(id, target, error);
    } else if (QFileInfo::exists(target)) {
        if (!overwrite) {
            if (alreadyExists)
                *alreadyExists = true;
            if (error)
                *error = StoreText::tr("An item named \"%1\" already exists.").arg(name);
            return false;
        }
        moved = renameReplacing(id, target, error);
    } else {
        moved = renameFile(id, target, error);
    }
    if (moved && newId)
        *newId = target;
    return moved;
}

// Narrows the cleanup in saveFilterItems to files directly in the filters folder; ids that do not
// end in ".sql" or lie in another folder are passed over.
bool isSqlFilterFile(const QString &path)
{
    return path.endsWith(QLatin1String(".sql"), Qt::CaseInsensitive)
        && SameFileCheck::same(QFileInfo(path).absolutePath(), sqlFiltersFolder());
}

} // namespace

QList<SavedItem> loadAll()
{
    // Comes first so that the reads below see the stores as the migration leaves them.
    migrateLegacySavedFilters();
    QList<SavedItem> items = readJsonItems();
    items.append(readSqlFolder(sqlFiltersFolder(), SavedItemType::SqlFilter));
    items.append(readSqlFolder(sqlQueriesFolder(), SavedItemType::SqlQuery));
    return items;
}

QList<SavedItem> itemsOfType(SavedItemType type)
{
    QList<SavedItem> items = loadAll();
    items.removeIf([type](const SavedItem &item) { return item.type != type; });
    return items;
}

// Saves one item and updates it in place. A pattern filter gets its id and time stamps before the
// write, so item carries them even when the write fails.
bool saveItem(SavedItem &item, QString *error, bool overwrite, bool *alreadyExists)
{
    if (alreadyExists)
        *alreadyExists = false;
    if (item.type == SavedItemType::SqlFilter || item.type == SavedItemType::SqlQuery)
        return hasCode(item) && saveSqlItem(item, error, overwrite, alreadyExists);
    if (item.type != SavedItemType::PatternFilter)
        return false;
    QList<SavedItem> stored = readJsonItems();
    const QString now = currentTimeStamp();
    if (item.id.isEmpty()) {
        item.id = newPatternFilterId();
        item.createdAt = now;
    }
    item.updatedAt = now;
    if (item.createdAt.isEmpty())
        item.createdAt = now;
    const auto same = std::find_if(stored.begin(), stored.end(),
                                   [&](const SavedItem &s) { return s.id == item.id; });
    // The stored creation time wins over the caller's, so saving again never moves it. An id no
    // longer in the store is appended under that same id.
    if (same != stored.end()) {
        if (!same->createdAt.isEmpty())
            item.createdAt = same->createdAt;
        *same = item;
    } else {
        stored.append(item);
    }
    return writeJsonItems(std::move(stored), error);
}

bool renameItem(const QString &id, const QString &newName, QString *error, QString *newId,
                bool overwrite, bool *alreadyExists)
{
    if (alreadyExists)
        *alreadyExists = false;
    // Preset so that newId is right for pattern filters, whose id outlives a rename; only a moved
    // SQL file changes it.
    if (newId)
        *newId = id;
    if (id.isEmpty())
        return false;
    if (isSavedSqlPath(id))
        return renameSqlItem(id, newName, error, newId, overwrite, alreadyExists);
    QList<SavedItem> stored = readJsonItems();
    const auto same = std::find_if(stored.begin(), stored.end(),
                                   [&](const SavedItem &s) { return s.id == id; });
    if (same == stored.end())
        return false;
    // A pattern filter is found by its id, so the name is stored as given: empty and duplicate
    // names are accepted, and overwrite plays no part.
    same->name = newName;
    same->updatedAt = currentTimeStamp();
    return writeJsonItems(std::move(stored), error);
}

bool deleteItem(const QString &id, QString *error)
{
    if (id.isEmpty())
        return false;
    if (isSavedSqlPath(id)) {
        QFile file(id);
        if (!file.exists())
            return false;
        if (file.remove())
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }
    QList<SavedItem> stored = readJsonItems();
    // Nothing removed means the id was unknown, so the file is not rewritten and error stays
    // untouched.
    if (stored.removeIf([&](const SavedItem &s) { return s.id == id; }) == 0)
        return false;
    return writeJsonItems(std::move(stored), error);
}

// Writes the pattern filters in one go, then each SQL filter, and last deletes the loaded SQL
// files that are no longer listed. A failed step does not stop the later ones: the result turns
// false and error may be replaced by a later message.
bool saveFilterItems(QList<SavedItem> items, const QStringList &loadedIds, QString *error)
{
    QSet<QString> listedIds;
    for (const SavedItem &item : std::as_const(items)) {
        if (item.type == SavedItemType::PatternFilter && !item.id.isEmpty())
            listedIds.insert(item.id);
    }
    const QSet<QString> loaded(loadedIds.cbegin(), loadedIds.cend());
    QList<SavedItem> patterns;
    for (const SavedItem &item : std::as_const(items)) {
        if (item.type == SavedItemType::PatternFilter)
            patterns.append(item);
    }
    // Saved elsewhere since the caller's load: not the caller's to drop.
    for (const SavedItem &stored : readJsonItems()) {
        // With A and B loaded, A and a new C listed, and D saved elsewhere, the store ends up with
        // A, C and D: B is dropped because it was loaded but is not listed.
        if (!loaded.contains(stored.id) && !listedIds.contains(stored.id))
            patterns.append(stored);
    }
    bool result = writeJsonItems(std::move(patterns), error);

    QSet<QString> keptFiles;
    for (const SavedItem &item : std::as_const(items)) {
        // A SQL filter reduced to blanks is neither saved nor marked as kept, so the loop below
        // deletes the file it was loaded from.
        if (item.type != SavedItemType::SqlFilter || !hasCode(item))
            continue;
        SavedItem copy = item;
        if (saveSqlItemUnique(copy, error)) {
            // Uses copy.id, the path really written, which differs from item.id after a new name
            // or an added number.
            keptFiles.insert(SameFileCheck::key(copy.id));
        } else {
            result = false;
            // The save failed, so the old file may be the last copy of this filter and must
            // survive the cleanup.
            if (!item.id.isEmpty())
                keptFiles.insert(SameFileCheck::key(QFileInfo(item.id).absoluteFilePath()));
        }
    }
    for (const QString &id : loadedIds) {
        if (!isSqlFilterFile(id))
            continue;
        const QString path = QFileInfo(id).absoluteFilePath();
        // A file that is already gone counts as deleted, not as a failure.
        if (keptFiles.contains(SameFileCheck::key(path)) || !QFileInfo::exists(path))
            continue;
        QFile file(path);
        if (!file.remove()) {
            result = false;
            if (error)
                *error = file.errorString();
        }
    }
    return result;
}

// A SqlQuery gets only its pattern; kind and location stay as FilterData sets them by default.
FilterData filterFromSavedItem(const SavedItem &item)
{
    FilterData filter;
    filter.pattern = item.code;
    if (item.type == SavedItemType::SqlFilter) {
        filter.kind = FilterData::ExplicitIndex;
        filter.location = FilterData::sqlFilterLocation(0);
    } else if (item.type == SavedItemType::PatternFilter) {
        filter.kind = FilterData::Pattern;
        filter.location = item.range;
        filter.caseSensitive = item.caseSensitive;
        filter.wholeWord = item.wholeWord;
        filter.wholeCell = item.wholeCell;
        filter.partialCell = item.partialCell;
        filter.regex = item.regex;
        filter.compile();
    }
    return filter;
}

// A SQL filter's name comes from its id, which is the file path. The time stamps stay empty for
// saveItem or writeJsonItems to fill in.
SavedItem savedItemFromFilter(const FilterData &filter, const QString &id)
{
    SavedItem item;
    item.id = id;
    item.code = filter.pattern;
    if (filter.isSqlFilter()) {
        item.type = SavedItemType::SqlFilter;
        item.name = itemNameFromId(id);
        return item;
    }
    item.type = SavedItemType::PatternFilter;
    item.range = filter.location;
    item.caseSensitive = filter.caseSensitive;
    item.wholeWord = filter.wholeWord;
    item.wholeCell = filter.wholeCell;
    item.partialCell = filter.partialCell;
    item.regex = filter.regex;
    return item;
}

} // namespace SavedItemStore
