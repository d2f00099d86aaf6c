/*
 * Reads and writes the pattern filters, kept in one JSON file as objects in an "items" array. Each
 * write replaces the whole file, so an edit is a call to readJsonItems, a change to that list and
 * a call to writeJsonItems. readRoot tells a missing file from a broken one, and writeJsonItems
 * asks it again before writing, so that a broken file is moved aside instead of being overwritten.
 * itemFromJson and itemToJson have to agree on the keys.
 */
#include "sql/filters/saveditemstore.h"

#include "core/utilities_folders.h"
#include "core/utilities_writefailure.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUuid>

#include <cerrno>

namespace SavedItemStore {

namespace {

const QLatin1String itemsKey("items");
// Runs parallel to flagMembers: key i belongs to member i. The loops in itemFromJson and
// itemToJson count to 5, so a new flag means changing both arrays and both loops.
const QLatin1String flagKeys[]
    = { QLatin1String("caseSensitive"), QLatin1String("wholeWord"), QLatin1String("wholeCell"),
        QLatin1String("partialCell"), QLatin1String("regex") };

bool SavedItem::*const flagMembers[]
    = { &SavedItem::caseSensitive, &SavedItem::wholeWord, &SavedItem::wholeCell,
        &SavedItem::partialCell, &SavedItem::regex };

// The parsed file, or why there is none.
QJsonObject readRoot(JsonFileState &state)
{
    QByteArray content;
    const RegularFileRead read = readRegularFile(savedItemsFilePath(), maxJsonFileBytes, content);
    // Broken holds until everything has been checked, so each early return reports it except the
    // one for a missing file. A read that fails for another reason thus counts as broken too.
    state = JsonFileState::Broken;
    if (read == RegularFileRead::Missing) {
        state = JsonFileState::Missing;
        return QJsonObject();
    }
    if (read != RegularFileRead::Read)
        return QJsonObject();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return QJsonObject();
    const QJsonObject root = document.object();
    // A hand-edit that left "items" something else than a list still holds the filters.
    if (root.contains(itemsKey) && !root.value(itemsKey).isArray())
        return QJsonObject();
    // An object without "items" also counts as read and simply gives an empty list.
    state = JsonFileState::Read;
    return root;
}

// Keeps a file that cannot be read beside it under a name of its own, so the write that
// follows replaces nothing the user may still want. keptAs gets the new name.
bool keepBrokenFileAside(QString &keptAs, QString *error)
{
    const QString path = savedItemsFilePath();
    // The stamp has no colons, which Windows does not allow in file names.
    const QString stamp
        = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString candidate = path + QLatin1String(".broken-") + stamp;
    // A second broken file within the same second gets "-2" after the stamp, the next one "-3".
    // The link test covers dangling links, which exists() reports as absent.
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = path + QLatin1String(".broken-") + stamp + u'-' + QString::number(n);
    QFile file(path);
    if (!file.rename(candidate)) {
        if (error)
            *error = StoreText::tr("The unreadable file \"%1\" could not be kept aside: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    keptAs = candidate;
    return true;
}

} // namespace

// Gives 32 hex digits without braces or dashes, so the id cannot end in ".sql" like the id of a
// stored SQL file.
QString newPatternFilterId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// Case and outer blanks in the axis do not matter, and an index that is missing or no number reads
// as 0. Any other axis, "promptForLocation" included, gives RangeType::None, which rangeToJson
// writes back as that word.
Range rangeFromJson(const QJsonObject &object)
{
    const QString axis = object.value(QLatin1String("axis")).toString().trimmed().toLower();
    const int index = object.value(QLatin1String("index")).toInt(0);
    if (axis == QLatin1String("row"))
        return Range(index, RangeType::Row, 0);
    if (axis == QLatin1String("column"))
        return Range(index, RangeType::Column, 0);
    return Range(RangeType::None);
}

QJsonObject rangeToJson(const Range &range)
{
    QJsonObject object;
    if (range.type == RangeType::Row) {
        object.insert(QLatin1String("axis"), QLatin1String("row"));
        object.insert(QLatin1String("index"), range.startRow);
    } else if (range.type == RangeType::Column) {
        object.insert(QLatin1String("axis"), QLatin1String("column"));
        object.insert(QLatin1String("index"), range.startCol);
    } else {
        object.insert(QLatin1String("axis"), QLatin1String("promptForLocation"));
    }
    return object;
}

// Missing keys do no harm: strings come out empty and flags false. Whether the item is usable is
// decided in readJsonItems.
SavedItem itemFromJson(const QJsonObject &object)
{
    SavedItem item;
    item.id = object.value(QLatin1String("id")).toString();
    item.type = parseType(object.value(QLatin1String("type")).toString());
    item.name = object.value(QLatin1String("name")).toString();
    const QLatin1String patternKey("pattern");
    // "pattern" wins whenever the key is present, even with an empty text. "code" is read only as
    // a fallback; itemToJson does not write it.
    item.code
        = object.value(object.contains(patternKey) ? patternKey : QLatin1String("code")).toString();
    if (item.type == SavedItemType::PatternFilter) {
        item.range = rangeFromJson(object.value(QLatin1String("range")).toObject());
        for (int i = 0; i < 5; ++i)
            item.*flagMembers[i] = object.value(flagKeys[i]).toBool(false);
    }
    item.createdAt = object.value(QLatin1String("createdAt")).toString();
    item.updatedAt = object.value(QLatin1String("updatedAt")).toString();
    return item;
}

QJsonObject itemToJson(const SavedItem &item)
{
    QJsonObject object;
    object.insert(QLatin1String("id"), item.id);
    // The type is a constant, so this suits pattern filters only; writeJsonItems skips other items
    // before it gets here.
    object.insert(QLatin1String("type"), QLatin1String("pattern_filter"));
    // Read back by itemFromJson; without it a renamed filter would lose its name.
    if (!item.name.isEmpty())
        object.insert(QLatin1String("name"), item.name);
    object.insert(QLatin1String("pattern"), item.code);
    object.insert(QLatin1String("range"), rangeToJson(item.range));
    for (int i = 0; i < 5; ++i)
        object.insert(flagKeys[i], item.*flagMembers[i]);
    object.insert(QLatin1String("createdAt"), item.createdAt);
    object.insert(QLatin1String("updatedAt"), item.updatedAt);
    return object;
}

// A broken file gives an empty list just like a missing one; only state tells them apart.
QList<SavedItem> readJsonItems(JsonFileState *state)
{
    JsonFileState found = JsonFileState::Missing;
    const QJsonObject root = readRoot(found);
    if (state)
        *state = found;
    QList<SavedItem> items;
    const QJsonArray array = root.value(itemsKey).toArray();
    items.reserve(array.size());
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            continue;
        SavedItem item = itemFromJson(value.toObject());
        // Entries without an id or of another type are left out, and so do not return when an edit
        // writes the list back.
        if (!item.id.isEmpty() && item.type == SavedItemType::PatternFilter)
            items.append(std::move(item));
    }
    return items;
}

// Fills in missing ids and time stamps, then replaces the file. After a success error may still
// hold a text, the note about a broken file that was kept, so callers must go by the return value.
bool writeJsonItems(QList<SavedItem> items, QString *error)
{
    const QString folder = Utilities::appConfigLocation();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        if (error)
            *error = StoreText::tr("The application config folder could not be created.");
        return false;
    }
    JsonFileState state = JsonFileState::Missing;
    // Read again for its state alone: an empty list from the caller does not show whether the file
    // was empty, missing or broken.
    readRoot(state);
    QString keptAs;
    // Without the move aside the save would destroy the broken file, so the write is given up
    // instead.
    if (state == JsonFileState::Broken && !keepBrokenFileAside(keptAs, error))
        return false;
    const QString keptNote = keptAs.isEmpty()
        ? QString()
        : StoreText::tr("The unreadable file \"%1\" was kept as \"%2\".")
              .arg(QDir::toNativeSeparators(savedItemsFilePath()),
                   QDir::toNativeSeparators(keptAs));

    const QString now = currentTimeStamp();
    QJsonArray array;
    for (SavedItem &item : items) {
        if (item.type != SavedItemType::PatternFilter)
            continue;
        // readJsonItems drops entries without an id, so an item stored without one would be lost
        // on the next load.
        if (item.id.isEmpty())
            item.id = newPatternFilterId();
        if (item.createdAt.isEmpty())
            item.createdAt = now;
        if (item.updatedAt.isEmpty())
            item.updatedAt = now;
        array.append(itemToJson(item));
    }
    QJsonObject root;
    root.insert(itemsKey, array);
    root.insert(QLatin1String("schemaVersion"), 1);

    // QSaveFile writes to a temporary file and replaces the real one in commit(), so a failure
    // before that leaves the old filters as they were.
    QSaveFile file(savedItemsFilePath());
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = keptNote.isEmpty() ? reason : reason + u'\n' + keptNote;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // Cleared so that writeFailureReason is not handed a value left by some earlier call.
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return fail(Utilities::writeFailureReason(file, errno));
    if (!file.commit())
        return fail(Utilities::writeFailureReason(file, errno));
    if (error && !keptNote.isEmpty())
        *error = keptNote;
    return true;
}

} // namespace SavedItemStore
