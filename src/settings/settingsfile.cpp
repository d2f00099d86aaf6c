/*
 * Reads and writes settings as tables with one row per setting: one table for the core settings
 * and one for each plug-in owner. Loading puts the records back to their defaults and then applies
 * the non-blank user texts found under their keys; writing leaves the user column blank where a
 * value merely repeats the default. The upgrade loads, backs up and rewrites the core table and
 * carries over rows whose ids it does not know.
 */
#include "settings/settingsfile.h"

#include "core/utilities_folders.h"
#include "core/utilities_settingenums.h"
#include "settings/preferencefolders.h"
#include "settings/preferenceowner.h"
#include "settings/preferencetable.h"
#include "settings/settings.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Readers look the header texts up in the file, so renaming one cuts off the files already written
// with it.
const QString stableIdHeader = QStringLiteral("Stable ID");
const QString settingHeader = QStringLiteral("Setting");
const QString userValueHeader = QStringLiteral("User Value");

// The row writers list their cells in this order, and unknownSettingRows expects the stable id to
// come first.
QStringList settingsHeader()
{
    return { stableIdHeader,
             settingHeader,
             QStringLiteral("Scope"),
             QStringLiteral("Type"),
             QStringLiteral("Default Value"),
             userValueHeader };
}

// The registry's own text of a value, as Settings::valueText gives it for a built-in setting;
// also serves a record of the core without a built-in id.
QString registryText(const Settings &settings, const Setting &record, const QVariant &value)
{
    if (settings.valueToStringConverters) {
        const auto found = settings.valueToStringConverters->find(record.dataType);
        if (found != settings.valueToStringConverters->end())
            return found->second(value);
    }
    return value.toString();
}

const QString pluginFileName = QStringLiteral("Settings.csv");

} // namespace

void Settings::applySettingsTable(const TableModel &model)
{
    QHash<QString, QString> map;
    // Returning before the reset below keeps the current values when the table has no usable
    // header.
    if (!preferenceKeyValueMap(model, stableIdHeader, userValueHeader, map))
        return;
    for (const SettingPtr &record : settings) {
        if (!record || !record->listed || !record->isCore())
            continue;
        // Comes first so that a setting whose row is missing or blank ends at its default; the
        // hash gives an empty text for an absent id.
        record->value = record->defaultValue;
        const QString text = map.value(record->stableId);
        record->userValueSet = !text.trimmed().isEmpty();
        // The converter gets the text as the user wrote it; it decides what spaces mean.
        if (record->userValueSet)
            record->setValueFromText(text);
    }
}

void writeSettingsTable(TableModel &model, const Settings &settings)
{
    setPreferenceRow(model, 0, settingsHeader());
    int row = 1;
    for (const Settings::SettingPtr &record : settings.settings) {
        if (!record || !record->listed || !record->isCore())
            continue;
        const QString defaultText = registryText(settings, *record, record->defaultValue);
        QString userText = registryText(settings, *record, record->value);
        // A text the user gave survives even when it equals the default. With a default row height
        // of 24, an entered 24 stays in the file, while an untouched 24 is written as blank.
        if (!record->userValueSet && userText == defaultText)
            userText.clear();
        setPreferenceRow(model, row++,
                         { record->stableId, record->name,
                           Utilities::settingScopeToString(record->scope),
                           settingDataTypeName(record->dataType), defaultText, userText });
    }
}

void loadSettingsFile(Settings &settings)
{
    TableModel model(false);
    loadPreferenceTable(model, Utilities::settingsFilePath());
    settings.applySettingsTable(model);
}

bool writeSettingsFile(const Settings &settings, QString *error)
{
    TableModel model(false);
    writeSettingsTable(model, settings);
    return savePreferenceTable(model, Utilities::settingsFilePath(), error);
}

namespace {

// The rows of the loaded table whose stable id no core setting of this build has: a newer
// build wrote them, and it reads them again after this one has run. Each comes back with its
// texts under the current header, stale columns left out.
std::vector<QStringList> unknownSettingRows(const TableModel &loaded, const Settings &settings)
{
    std::vector<QStringList> rows;
    const QStringList header = settingsHeader();
    std::vector<int> columns;
    const int headerRow = findPreferenceHeader(loaded, header, 2, columns);
    if (headerRow < 0 || columns.empty() || columns[0] < 0)
        return rows;
    QSet<QString> known;
    for (const Settings::SettingPtr &record : settings.settings) {
        if (record && record->listed && record->isCore())
            known.insert(record->stableId);
    }
    for (int row = headerRow + 1; row < loaded.getDataRowCount(); ++row) {
        const QString id = preferenceCellText(loaded, row, columns[0]);
        if (id.trimmed().isEmpty() || known.contains(id))
            continue;
        QStringList texts;
        // Cells are collected in the order of the current header, not the file's. A column the
        // file lacks gives an empty text, so the later cells do not shift.
        for (const int col : columns)
            texts.append(col >= 0 ? preferenceCellText(loaded, row, col) : QString());
        rows.push_back(texts);
    }
    return rows;
}

} // namespace

// A failed backup ends the upgrade before the file is rewritten, though the registry has taken the
// loaded values by then. Without an existing file the backup is skipped and a new file is written.
bool upgradeSettingsFile(Settings &settings, QString *error)
{
    const QString path = Utilities::settingsFilePath();
    TableModel loaded(false);
    loadPreferenceTable(loaded, path);
    settings.applySettingsTable(loaded);
    // The rewrite changes the file's layout: the backups keep it as the other build left it.
    if (QFileInfo::exists(path) && !backupPreferenceFile(path, error))
        return false;
    TableModel model(false);
    writeSettingsTable(model, settings);
    // With rows 0 to 2 filled the count is 3, which is the next free row for the unknown ones.
    int row = model.getDataRowCount();
    for (const QStringList &texts : unknownSettingRows(loaded, settings))
        setPreferenceRow(model, row++, texts);
    return savePreferenceTable(model, path, error);
}

// The four types named here skip the converters, so an integer 2 is written as "2".
QString settingValueToText(SettingDataType type, const QVariant &value)
{
    switch (type) {
    case BOM_POLICY_TYPE:
    case WRITE_BOM_TYPE:
    case FILE_HANDLING_MODE_TYPE:
    case UUID_VERSION_TYPE:
        return value.toString();
    default:
        break;
    }
    const auto converters = SettingConverters::valueToString();
    const auto found = converters->find(type);
    return found != converters->end() ? found->second(value) : value.toString();
}

void Settings::loadPluginSettingsFile(const QString &owner)
{
    const QString o = preferenceOwner(owner);
    const QString path = pluginPreferenceFilePath(o, pluginFileName);
    if (path.isEmpty())
        return;
    // Runs before the existence test because the move may bring the file into place.
    moveLegacyPluginPreferenceFolder(o);
    // Also done when the file is absent or its header unusable, so the owner's settings then stand
    // at their defaults and not at earlier values.
    for (const SettingPtr &record : settings) {
        if (record && record->isFromPlugin(o))
            record->value = record->defaultValue;
    }
    if (!QFileInfo::exists(path))
        return;
    TableModel model(false);
    loadPreferenceTable(model, path);
    QHash<QString, QString> map;
    // A table without stable ids is read by display name instead, and the flag picks the matching
    // key in the loop below.
    bool byFileKey = preferenceKeyValueMap(model, stableIdHeader, userValueHeader, map);
    if (!byFileKey && !preferenceKeyValueMap(model, settingHeader, userValueHeader, map))
        return;
    for (const SettingPtr &record : settings) {
        if (!record || !record->isFromPlugin(o))
            continue;
        const QString text = map.value(byFileKey ? record->fileKey() : record->name);
        if (text.trimmed().isEmpty())
            continue;
        if (record->fromText)
            record->fromText(*record, text);
        else
            record->value = text;
    }
}

bool Settings::writePluginSettingsFile(const QString &owner, QString *error) const
{
    const QString o = preferenceOwner(owner);
    const QString path = preparePluginPreferenceFile(o, pluginFileName, error);
    // An empty path means there is nowhere to write; the reason is left to the call that got the
    // error pointer.
    if (path.isEmpty())
        return false;
    TableModel model(false);
    setPreferenceRow(model, 0, settingsHeader());
    int row = 1;
    for (const SettingPtr &record : settings) {
        if (!record || !record->listed || !record->isFromPlugin(o))
            continue;
        const QString defaultText = settingValueToText(record->dataType, record->defaultValue);
        QString userText = settingValueToText(record->dataType, record->value);
        // Case is ignored, so "True" against "true" leaves the cell blank. Unlike in the core
        // table, a user text that repeats the default is not kept.
        if (userText.compare(defaultText, Qt::CaseInsensitive) == 0)
            userText.clear();
        setPreferenceRow(model, row++,
                         { record->fileKey(), record->name,
                           Utilities::settingScopeToString(record->scope),
                           settingDataTypeName(record->dataType), defaultText, userText });
    }
    return savePreferenceTable(model, path, error);
}

// Both callbacks pass the normalised owner through preferenceOwner again, so that function must
// return its own result unchanged. They hold o by reference and must not run after this call
// returns.
bool Settings::syncPluginSettingsFile(const QString &owner, QString *error)
{
    const QString o = preferenceOwner(owner);
    return syncPluginPreferenceFile(
        o, pluginFileName, [this, &o] { loadPluginSettingsFile(o); },
        [this, &o](QString *reason) { return writePluginSettingsFile(o, reason); }, error);
}
