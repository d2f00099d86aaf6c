#include "sql/filters/legacymigration.h"

#include "sql/filters/saveditemstore.h"

#include "core/utilities_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace {

const QLatin1String legacyGroups[]
    = { QLatin1String("filters"), QLatin1String("FilterManagerWidget") };
const QLatin1String arrayName("SavedFilters");

// The INI is read whole by the settings class, so its size is bounded here.
constexpr qint64 maxIniBytes = 64 * 1024 * 1024;

bool isPromptAxis(const QString &axis)
{
    static const QSet<QString> words
        = { QStringLiteral("promptforlocation"),   QStringLiteral("prompt_for_location"),
            QStringLiteral("prompt for location"), QStringLiteral("selectedcolumn"),
            QStringLiteral("selected_column"),     QStringLiteral("selected column") };
    return words.contains(axis);
}

// The array's entry numbers that are really in the file: its "size" key alone could make a
// loop of two billion steps.
QList<int> entryNumbers(QSettings &ini, int size)
{
    QList<int> numbers;
    ini.beginGroup(arrayName);
    const QStringList groups = ini.childGroups();
    ini.endGroup();
    for (const QString &group : groups) {
        bool ok = false;
        const int n = group.toInt(&ok);
        if (ok && n >= 1 && n <= size)
            numbers.append(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool readEntry(QSettings &ini, SavedItem &item)
{
    const QString type = ini.value(QStringLiteral("type"), QStringLiteral("phrase"))
                             .toString()
                             .trimmed()
                             .toLower();
    const QString axis = ini.value(QStringLiteral("axis")).toString().trimmed().toLower();
    const QString pattern = ini.value(QStringLiteral("pattern")).toString();
    if (type == QLatin1String("sql") || axis == QLatin1String("sql")) {
        // A blank condition is no item, and saving one would fail the whole migration.
        if (pattern.trimmed().isEmpty())
            return false;
        item.type = SavedItemType::SqlFilter;
        item.code = pattern;
        return true;
    }
    if (isPromptAxis(axis)) {
        item.range = Range(RangeType::None);
    } else if (axis == QLatin1String("row") || axis == QLatin1String("column")) {
        bool ok = false;
        const int index = ini.value(QStringLiteral("index")).toInt(&ok);
        if (!ok)
            return false;
        item.range
            = Range(index, axis == QLatin1String("row") ? RangeType::Row : RangeType::Column, 0);
    } else {
        return false;
    }
    item.type = SavedItemType::PatternFilter;
    item.code = pattern;
    item.caseSensitive = ini.value(QStringLiteral("caseSensitive"), false).toBool();
    item.wholeWord = ini.value(QStringLiteral("wholeWord"), false).toBool();
    item.wholeCell = ini.value(QStringLiteral("wholeCell"), false).toBool();
    item.partialCell = ini.value(QStringLiteral("partialCell"), false).toBool();
    item.regex = ini.value(QStringLiteral("regex"), false).toBool();
    return true;
}

bool isDuplicate(const SavedItem &a, const SavedItem &b)
{
    if (a.type != b.type || a.code != b.code)
        return false;
    if (a.type != SavedItemType::PatternFilter)
        return true;
    return a.range == b.range && a.caseSensitive == b.caseSensitive && a.wholeWord == b.wholeWord
        && a.wholeCell == b.wholeCell && a.partialCell == b.partialCell && a.regex == b.regex;
}

bool containsDuplicate(const QList<SavedItem> &items, const SavedItem &item)
{
    return std::any_of(items.cbegin(), items.cend(),
                       [&](const SavedItem &other) { return isDuplicate(other, item); });
}

// Saves the items that are not stored yet; true when every write succeeded.
bool storeLegacyItems(const QList<SavedItem> &legacy)
{
    QList<SavedItem> patterns = SavedItemStore::readJsonItems();
    QList<SavedItem> sqlFilters = SavedItemStore::readSqlFolder(SavedItemStore::sqlFiltersFolder(),
                                                                SavedItemType::SqlFilter);
    bool appended = false;
    bool allWritten = true;
    for (const SavedItem &item : legacy) {
        QList<SavedItem> &known = item.type == SavedItemType::SqlFilter ? sqlFilters : patterns;
        if (containsDuplicate(known, item))
            continue;
        if (item.type == SavedItemType::SqlFilter) {
            SavedItem saved = item;
            if (SavedItemStore::saveSqlItem(saved, nullptr, false, nullptr))
                known.append(saved);
            else
                allWritten = false;
        } else {
            known.append(item);
            appended = true;
        }
    }
    if (appended && !SavedItemStore::writeJsonItems(patterns, nullptr))
        allWritten = false;
    return allWritten;
}

// Folders already migrated by this process.
bool firstRunFor(const QString &folder)
{
    static QMutex mutex;
    static QSet<QString> done;
    QMutexLocker locker(&mutex);
    if (done.contains(folder))
        return false;
    done.insert(folder);
    return true;
}

} // namespace

QList<SavedItem> readLegacySavedFilterGroup(QSettings &ini, const QString &group)
{
    QList<SavedItem> items;
    ini.beginGroup(group);
    const int size = ini.beginReadArray(arrayName);
    ini.endArray();
    for (const int n : entryNumbers(ini, size)) {
        ini.beginGroup(QStringLiteral("%1/%2").arg(arrayName).arg(n));
        SavedItem item;
        if (readEntry(ini, item))
            items.append(item);
        ini.endGroup();
    }
    ini.endGroup();
    return items;
}

void migrateLegacySavedFilters()
{
    const QString folder = Utilities::appConfigLocation();
    if (folder.isEmpty() || !firstRunFor(QDir::cleanPath(folder)))
        return;
    const QFileInfo info(QDir(folder).filePath(QStringLiteral("Zelbrix.ini")));
    // A FIFO or a device in its place would block the reader.
    if (!info.isFile() || info.size() > maxIniBytes)
        return;
    QSettings ini(info.filePath(), QSettings::IniFormat);
    const QStringList groups = ini.childGroups();
    bool found = false;
    QList<SavedItem> legacy;
    for (const QLatin1String group : legacyGroups) {
        if (!groups.contains(group))
            continue;
        found = true;
        legacy.append(readLegacySavedFilterGroup(ini, group));
    }
    if (!found)
        return;
    // The groups are the only copy until the store holds every item.
    if (!legacy.isEmpty() && !storeLegacyItems(legacy))
        return;
    for (const QLatin1String group : legacyGroups)
        ini.remove(group);
    ini.sync();
}
