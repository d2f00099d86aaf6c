/*
 * Recognises a version 2 configuration folder, archives it and stages its content in the current
 * layout. importV2Configuration drives this: it backs up the listed files, converts the tables
 * from the archived copies, stages the results together with a new INI file, and records the old
 * tables for removal. convertPreferenceTable does the row-by-row work and also accepts tables that
 * already use current display names. Both work through the ConfigurationMigration object they are
 * given, which carries the staging folder and the log lines. Failures are thrown, and only an
 * unreadable table is caught here.
 */
#include "settings/olderconfiguration.h"

#include "settings/configurationmigration.h"
#include "settings/migrationcommandsource.h"
#include "settings/migrationfiles.h"
#include "settings/preferencetable.h"
#include "settings/settings.h"
#include "settings/stagedinifile.h"
#include "table/model/tablemodel.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QUuid>

#include <array>
#include <utility>

namespace Files = MigrationFiles;

namespace {

const QString versionKey = QStringLiteral("main/preference_file_version");
const QString showTabBarKey = QStringLiteral("main/show_tab_bar");
// Written into the INI file at the end of an import. isV2Configuration then finds a version that
// is neither "2" nor starts with "2.", so the next start does not import again.
const QString importedVersion = QStringLiteral("3.0.2");
// A single row with this name marks a settings table as version 2 when the INI file states no
// version.
const QString onlyInVersion2 = QStringLiteral("Minimum File Size for Read-Only Mode Query (MB)");
const QString olderStableIdHeader = QStringLiteral("Stable ID");
const QString showTabBarId = QStringLiteral("SHOW_TAB_BAR_SETTING");
const QString readOnlyName = QStringLiteral("Read-Only");
// A version 2 name of the same command as "Unique Values - Selected Column"; it never wins.
const QString yieldingName = QStringLiteral("Select Values in Selected Column to Filter");

// Old key, new key: the old key stays in the file for an older release that reads it.
constexpr std::array<std::pair<const char *, const char *>, 3> movedIniKeys = { {
    { "main/show_file_metadata", "main/show_utilities_panel" },
    { "main/show_editor_pane", "main/show_cell_editor_panel" },
    { "main/editor_pane_show_height", "main/cell_editor_panel_show_height" },
} };

bool olderPathExists(const QString &path)
{
    return QFileInfo::exists(path);
}

QString inFolder(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name;
}

// The INI value, invalid when the file or the key is missing; never creates the file.
QVariant iniValue(const QString &path, const QString &key)
{
    if (!olderPathExists(path))
        return QVariant();
    // Read through a copy: a FIFO or a huge file in its place must not hold the start.
    StagedIniFile ini(path);
    // A missing key gives an invalid QVariant, which callers tell apart from a stored "false" with
    // isValid().
    return ini.settings().value(key);
}

// Every listed built-in setting per display name, in the registry's order.
QHash<QString, QStringList> settingsByDisplayName(const Settings &settings)
{
    // Settings may share a display name, so a name maps to a list of ids. convertPreferenceTable
    // hands them out one by one as the name turns up in successive rows, which makes the order of
    // this loop part of the result.
    QHash<QString, QStringList> byName;
    for (const Settings::SettingPtr &record : settings.settings) {
        if (record && record->listed && !record->external)
            byName[record->name] << record->stableId;
    }
    return byName;
}

// Non-external command keys to stable ids; of several with one key the last in table order.
QHash<QString, QString> commandsByKey(const MigrationCommandSource &commands)
{
    QHash<QString, QString> byKey;
    for (const MigrationCommandSource::Row &row : commands.commandRows()) {
        if (!row.external)
            byKey.insert(row.key, row.stableId);
    }
    return byKey;
}

QString booleanText(const QVariant &value)
{
    return iniBoolean(value) ? QStringLiteral("true") : QStringLiteral("false");
}

// Saves the model into the staging folder and reads the file back.
QByteArray stagedTableBytes(ConfigurationMigration &run, TableModel &model, const QString &name)
{
    // The bytes are read back at once, so several tables can pass through the same staging name in
    // turn, as each converted table does with "converted.csv".
    const QString path = inFolder(run.stagingPath(), name);
    Files::requireMigrationStep(savePreferenceTable(model, path, nullptr), path);
    return Files::readFileBytes(path);
}

} // namespace

// An invalid value converts to empty text and so counts as false, like "0" and "false" in any
// letter case. Any other text is true, for example "1" or "yes".
bool iniBoolean(const QVariant &value)
{
    const QString text = value.toString();
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// The lookup is by exact, case-sensitive name. Some names lead to a setting with another meaning
// of its values: "Read-Only" goes to the file handling mode, so convertPreferenceTable also
// rewrites its true or false. The map is built on the first call and lives until the program ends,
// so the reference and iterators into it stay valid.
const QHash<QString, SettingType> &legacySettingNameIds()
{
    static const QHash<QString, SettingType> ids = {
        { QStringLiteral("Save With Trailing Delimiters"), SAVE_WITH_TRAILING_DELIMITERS_SETTING },
        { QStringLiteral("Behavior When File Is Changed Externally"), REFRESH_BEHAVIOR_SETTING },
        { QStringLiteral("Text Editor"), EXTERNAL_TEXT_EDITOR_SETTING },
        { QStringLiteral("Save After Each Edit"), SAVE_AFTER_EACH_EDIT_SETTING },
        { QStringLiteral("Remove Extraneous Rows/Columns on File Save"),
          REMOVE_EXTRA_ROWS_COLS_FILE_SAVE_SETTING },
        { QStringLiteral("Read-Only"), FILE_HANDLING_MODE_SETTING },
        { QStringLiteral("Minimum File Size for Read-Only Mode Query (MB)"), NO_SETTING },
        { QStringLiteral("Retain Sort and Filters Upon File Refresh"),
          RETAIN_SORT_AND_FILTERS_UPON_FILE_REFRESH_SETTING },
        { QStringLiteral("Let Editor Pane Consume Navigation Keystrokes"),
          CELL_EDITOR_PANEL_CONSUME_NAV_KEYSTROKES_SETTING },
        { QStringLiteral("Case Sensitive Sorting"), CASE_SENSITIVE_SORTING_SETTING },
        { QStringLiteral("Show Tab Bar"), SHOW_TAB_BAR_SETTING },
        { QStringLiteral("Show Row Labels"), SHOW_ROW_LABELS_SETTING },
        { QStringLiteral("Show Column Labels"), SHOW_COLUMN_LABELS_SETTING },
        { QStringLiteral("First Row Index"), FIRST_ROW_INDEX_SETTING },
        { QStringLiteral("First Column Index"), FIRST_COLUMN_INDEX_SETTING },
        { QStringLiteral("Represent Columns as Letters"), REPRESENT_COLUMNS_AS_LETTERS_SETTING },
        { QStringLiteral("Font"), TABLE_FONT_SETTING },
        { QStringLiteral("Text Size"), TABLE_FONT_SIZE_SETTING },
        { QStringLiteral("Theme"), THEME_SETTING },
        { QStringLiteral("Shade Every Other Row"), SHADE_EVERY_OTHER_ROW_SETTING },
        { QStringLiteral("Shade Every Other Column"), SHADE_EVERY_OTHER_COLUMN_SETTING },
        { QStringLiteral("Highlight Main Selected Cell's Row"),
          HIGHLIGHT_MAIN_SELECTED_ROW_SETTING },
        { QStringLiteral("Highlight Main Selected Cell's Column"),
          HIGHLIGHT_MAIN_SELECTED_COL_SETTING },
        { QStringLiteral("Snap to Row After Scrolling"), SNAP_TO_ROW_AFTER_SCROLLING_SETTING },
        { QStringLiteral("Snap to Column After Scrolling"),
          SNAP_TO_COLUMN_AFTER_SCROLLING_SETTING },
        { QStringLiteral("Suppress Auto-Fit Warnings"), SUPPRESS_AUTO_FIT_WARNINGS_SETTING },
        { QStringLiteral("Minimum Number of Table Rows"), MINIMUM_NUMBER_OF_TABLE_ROWS_SETTING },
        { QStringLiteral("Minimum Number of Table Columns"),
          MINIMUM_NUMBER_OF_TABLE_COLUMNS_SETTING },
        { QStringLiteral("Number of Buffer Rows"), NUMBER_OF_BUFFER_ROWS_SETTING },
        { QStringLiteral("Number of Buffer Columns"), NUMBER_OF_BUFFER_COLUMNS_SETTING },
        { QStringLiteral("Default Row Height"), DEFAULT_ROW_HEIGHT_SETTING },
        { QStringLiteral("Default Column Width"), DEFAULT_COLUMN_WIDTH_SETTING },
        { QStringLiteral("Maximum Row Height for Auto-Fit"),
          MAXIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING },
        { QStringLiteral("Maximum Column Width for Auto-Fit"),
          MAXIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING },
        { QStringLiteral("Auto-Fit Row Height"), AUTO_FIT_ROW_HEIGHT_SETTING },
        { QStringLiteral("Auto-Fit Column Width"), AUTO_FIT_COLUMN_WIDTH_SETTING },
        { QStringLiteral("Number of Header Rows"), NUMBER_OF_HEADER_ROWS_SETTING },
        { QStringLiteral("Number of Header Columns"), NUMBER_OF_HEADER_COLUMNS_SETTING },
        { QStringLiteral("Highlight Header Rows"), HIGHLIGHT_HEADER_ROWS_SETTING },
        { QStringLiteral("Highlight Header Columns"), HIGHLIGHT_HEADER_COLUMNS_SETTING },
        { QStringLiteral("Freeze Header Rows"), FREEZE_HEADER_ROWS_SETTING },
        { QStringLiteral("Freeze Header Columns"), FREEZE_HEADER_COLUMNS_SETTING },
        { QStringLiteral("Search Engine"), SEARCH_ENGINE_SETTING },
        { QStringLiteral("Online Map"), ONLINE_MAP_SETTING },
        { QStringLiteral("Enable Check for Updates"), ENABLE_CHECK_FOR_UPDATES_SETTING },
        { QStringLiteral("Detect Imported File Type Upon Opening File"),
          DETECT_IMPORTED_FILE_TYPE_SETTING },
        { QStringLiteral("UUID Type"), UUID_TYPE_SETTING },
    };
    return ids;
}

// A version in the INI file decides alone; the settings table is searched only when there is none.
bool isV2Configuration(const QString &folder)
{
    const QString version
        = iniValue(inFolder(folder, QLatin1String(MigrationNames::configIniFileName)), versionKey)
              .toString();
    // The dot keeps longer numbers apart: "2" and "2.1" match, while "20.1" and "3.0.2" do not.
    if (!version.isEmpty())
        return version == QLatin1String("2") || version.startsWith(QLatin1String("2."));

    // Entry 0 of the older names is the settings table.
    const QString older = inFolder(folder, MigrationNames::olderPreferenceFileNames().at(0));
    if (!olderPathExists(older))
        return false;
    TableModel model(false);
    loadPreferenceTable(model, older);
    std::vector<int> columns;
    const int headerRow = findPreferenceHeader(model, { QStringLiteral("Setting") }, -1, columns);
    if (headerRow < 0)
        return false;
    for (int row = headerRow + 1; row < model.rowCount(); ++row) {
        if (preferenceCellText(model, row, columns[0]) == onlyInVersion2)
            return true;
    }
    return false;
}

// The paths are relative to the folder, so the same string finds a file both in the configuration
// folder and in the archive.
QStringList listV2ArchiveFiles(const QString &folder)
{
    QStringList files;
    QStringList names = MigrationNames::olderPreferenceFileNames();
    names << QLatin1String(MigrationNames::configIniFileName);
    for (const QString &name : std::as_const(names)) {
        if (olderPathExists(inFolder(folder, name)))
            files << name;
    }
    QStringList themes;
    QDirIterator it(inFolder(folder, QStringLiteral("Themes")), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        themes << QDir(folder).relativeFilePath(it.next());
    // The directory iterator promises no order; sorting makes the list, and with it the order of
    // the backups, the same on every run.
    themes.sort();
    return files + themes;
}

void importV2Configuration(ConfigurationMigration &run, const Settings &settings,
                           const MigrationCommandSource &commands)
{
    const QString config = run.configFolder;
    const QStringList files = listV2ArchiveFiles(config);
    // The "v2" folder is reused while its copies are equal to the present files or missing, as
    // when an earlier import was interrupted. One differing copy sends the whole set to a fresh
    // "v2/import-<uuid>" folder, so no earlier archive is overwritten and the files of one import
    // stay together.
    QString archive = inFolder(config, QStringLiteral("v2"));
    for (const QString &file : files) {
        const QString copy = inFolder(archive, file);
        if (olderPathExists(copy)
            && Files::fileSha256Hex(copy) != Files::fileSha256Hex(inFolder(config, file))) {
            archive = inFolder(archive,
                               QStringLiteral("import-")
                                   + QUuid::createUuid().toString(QUuid::WithoutBraces));
            break;
        }
    }
    // The backups come first because everything below reads from the archive, not from the
    // configuration folder.
    for (const QString &file : files)
        run.backupFile(inFolder(config, file), inFolder(archive, file));
    run.logLines << QStringLiteral("Archived v2 configuration from %1 in %2.").arg(config, archive);

    const QString archivedIni = inFolder(archive, QLatin1String(MigrationNames::configIniFileName));
    // This value moves from the INI file into the settings table. It is used in the conversion of
    // that table or, failing that, in the small table made further down; when the key is absent
    // neither adds anything.
    const QVariant showTabBar = iniValue(archivedIni, showTabBarKey);

    const QStringList currentNames = MigrationNames::preferenceFileNames();
    const QStringList olderNames = MigrationNames::olderPreferenceFileNames();
    // The two name lists run in parallel: entry i of the older names becomes entry i of the
    // current ones. A current file that exists or is already staged wins over the older one, which
    // then survives only in the archive.
    for (int i = 0; i < int(currentNames.size()); ++i) {
        const QString current = inFolder(config, currentNames.at(i));
        if (!olderPathExists(inFolder(config, olderNames.at(i))) || run.isStaged(current)
            || olderPathExists(current))
            continue;
        const QString archived = inFolder(archive, olderNames.at(i));
        QByteArray content;
        try {
            // Index 0 is converted as the settings table, index 2 is taken over byte for byte, and
            // any other index is converted as a command table.
            content = i == 2 ? Files::readFileBytes(archived)
                             : convertPreferenceTable(run, archived, i == 0, true, settings,
                                                      commands, showTabBar);
        } catch (const Files::UnreadableTable &) {
            // One unreadable table must not stop every start: its defaults apply instead.
            run.logLines << Files::notConvertedLine(inFolder(config, olderNames.at(i)), archived);
            continue;
        }
        run.stageWrite(current, content);
    }

    const QString settingsFile = inFolder(config, currentNames.at(0));
    // Reached with no settings table at all, or with one that could not be read. The tab bar
    // choice would otherwise be lost, so a table of one header row and one data row carries it,
    // for example SHOW_TAB_BAR_SETTING with "false".
    if (!run.isStaged(settingsFile) && !olderPathExists(settingsFile) && showTabBar.isValid()) {
        TableModel model(false);
        setPreferenceRow(model, 0, { olderStableIdHeader, QStringLiteral("User Value") });
        setPreferenceRow(model, 1, { showTabBarId, booleanText(showTabBar) });
        run.stageWrite(settingsFile, stagedTableBytes(run, model, QStringLiteral("tab-bar.csv")));
    }

    const QString stagedIni
        = inFolder(run.stagingPath(), QLatin1String(MigrationNames::configIniFileName));
    {
        // The block ends the life of this QSettings object before the file is read back as plain
        // bytes below.
        QSettings ini(stagedIni, QSettings::IniFormat);
        if (olderPathExists(archivedIni)) {
            const QSettings older(archivedIni, QSettings::IniFormat);
            for (const QString &key : older.allKeys())
                ini.setValue(key, older.value(key));
        }
        for (const auto &[oldKey, newKey] : movedIniKeys) {
            // A value already stored under the new key is kept; the old key only fills a gap.
            if (!ini.contains(QLatin1String(newKey)) && ini.contains(QLatin1String(oldKey)))
                ini.setValue(QLatin1String(newKey), ini.value(QLatin1String(oldKey)));
        }
        // Must follow the copying loop, which would otherwise put the old version number back.
        ini.setValue(versionKey, importedVersion);
        // Forces the write now, so that status() reports a failed one. Left to the destructor, the
        // error would come after the check.
        ini.sync();
        Files::requireMigrationStep(ini.status() == QSettings::NoError, stagedIni);
    }
    run.stageWrite(inFolder(config, QLatin1String(MigrationNames::configIniFileName)),
                   Files::readFileBytes(stagedIni));

    for (const QString &file : files) {
        // The INI file and the themes are in the list too but are not removed: the first is
        // replaced by the staged write, and the themes stay where they are. A table that could not
        // be converted is removed as well, since its copy is in the archive.
        if (olderNames.contains(file))
            run.recordRemoval(inFolder(config, file));
    }
}

// Returns the table with a "Stable ID" column added. settingsTable chooses the headers to look
// for, olderNames how a name is turned into an id. The first pass gives ids to the rows and
// settles which row keeps an id that several claim; the second clears ids from rows without a
// value where another row has one. Losing rows stay in the table with an empty id. Throws
// UnreadableTable when the headers are not found.
QByteArray convertPreferenceTable(ConfigurationMigration &run, const QString &path,
                                  bool settingsTable, bool olderNames, const Settings &settings,
                                  const MigrationCommandSource &commands,
                                  const QVariant &showTabBar)
{
    TableModel model(false);
    loadPreferenceTable(model, path);
    const QStringList headers = settingsTable
        ? QStringList { QStringLiteral("Setting"), QStringLiteral("User Value") }
        : QStringList { QStringLiteral("Command"), QStringLiteral("User Shortcut") };
    std::vector<int> columns;
    const int headerRow = findPreferenceHeader(model, headers, -1, columns);
    Files::requireReadableTable(headerRow >= 0, path);
    const int nameCol = columns[0];
    const int valueCol = columns[1];
    // Right of every column the model shows, so no column of the user's is overwritten.
    const int idCol = model.columnCount();
    setPreferenceCell(model, headerRow, idCol, olderStableIdHeader);

    // Both lookups stay empty for version 2 names, which are resolved through legacySettingNameIds
    // or the command source instead.
    const QHash<QString, QStringList> candidates = settingsTable && !olderNames
        ? settingsByDisplayName(settings)
        : QHash<QString, QStringList>();
    const QHash<QString, QString> keys
        = !settingsTable && !olderNames ? commandsByKey(commands) : QHash<QString, QString>();
    const auto cell = [&model](int row, int col) { return preferenceCellText(model, row, col); };

    // holders maps an id to the row that currently owns it with a non-blank value; occurrences
    // counts how often a name has come up so far.
    QHash<QString, int> holders;
    QHash<QString, int> occurrences;
    int showTabBarRow = -1;
    bool showTabBarValueSeen = false;
    for (int row = headerRow + 1; row < model.rowCount(); ++row) {
        const QString name = cell(row, nameCol);
        QString value = cell(row, valueCol);
        QString id;
        if (olderNames && settingsTable) {
            const auto found = legacySettingNameIds().constFind(name);
            if (found != legacySettingNameIds().constEnd())
                id = settingStableId(found.value());
        } else if (olderNames) {
            id = commands.commandStableId(commands.legacyCommandNameId(name));
        } else if (settingsTable) {
            const QStringList named = candidates.value(name);
            // With two settings of one name and ids A and B, the first such row gets A, the second
            // B, and a third gets no id and is logged as unmapped. Rows with a blank value count
            // too, or the later ones would shift.
            const int k = occurrences[name]++;
            if (k < named.size())
                id = named.at(k);
            if (named.size() >= 2)
                run.logLines << QStringLiteral("Ambiguous beta setting '%1': assigned row %2 to "
                                               "%3 in the original writer's order.")
                                    .arg(name, QString::number(row + 1), id);
        } else {
            id = keys.value(name);
        }

        // The row itself stays in the converted table, only without an id. Rows with an empty name
        // are passed over without a log line.
        if (id.isEmpty()) {
            if (!name.isEmpty())
                run.logLines << QStringLiteral("Unmapped entry '%1' retained in the original "
                                               "archive (%2).")
                                    .arg(name, path);
            continue;
        }
        setPreferenceCell(model, row, idCol, id);
        if (id == showTabBarId)
            showTabBarRow = row;

        // Has to run before the blank check below: an unknown word is cleared here and must then
        // count as no value. Case and outer spaces do not matter, so " TRUE " becomes "Read-Only
        // Mode".
        if (olderNames && settingsTable && name == readOnlyName && !value.trimmed().isEmpty()) {
            const QString word = value.trimmed().toLower();
            if (word == QLatin1String("true")) {
                value = QStringLiteral("Read-Only Mode");
            } else if (word == QLatin1String("false")) {
                value = QStringLiteral("Edit Mode");
            } else {
                run.logLines << QStringLiteral(
                    "Invalid Read-Only value retained in archive; using the v3 default.");
                value.clear();
            }
            setPreferenceCell(model, row, valueCol, value);
        }
        // A row without a value keeps its id for now but does not compete for it; the second pass
        // decides.
        if (value.trimmed().isEmpty())
            continue;
        if (id == showTabBarId)
            showTabBarValueSeen = true;

        const auto holder = holders.constFind(id);
        if (holder != holders.constEnd()) {
            // The later row normally wins: if rows 3 and 7 both map to one id, row 3 loses it and
            // row 7 becomes the holder. If row 7 bears the yielding name, it loses its own id and
            // row 3 stays. A yielding row that comes first is displaced in the ordinary way.
            const int displaced = name == yieldingName ? row : holder.value();
            run.logLines << QStringLiteral("Displaced override '%1' = '%2'; retained in archive. "
                                           "Destination %3 wins.")
                                .arg(cell(displaced, nameCol), cell(displaced, valueCol), id);
            setPreferenceCell(model, displaced, idCol, QString());
            // Skips the insert below, which would make the losing row the holder.
            if (displaced == row)
                continue;
        }
        holders.insert(id, row);
    }

    // A row that kept its id without a value must not shadow the row that holds one.
    for (int row = headerRow + 1; row < model.rowCount(); ++row) {
        const QString id = cell(row, idCol);
        // An id without a holder has no value in any row, so the rows that carry it keep it.
        const auto holder = holders.constFind(id);
        if (!id.isEmpty() && holder != holders.constEnd() && holder.value() != row)
            setPreferenceCell(model, row, idCol, QString());
    }

    // A value in the table takes precedence over the one from the INI file. Otherwise the INI
    // value goes into the existing tab bar row, whose value is blank, or into a new row below the
    // last one; the id and name are written as well because a new row has neither.
    if (olderNames && settingsTable && !showTabBarValueSeen && showTabBar.isValid()) {
        const int target = showTabBarRow >= 0 ? showTabBarRow : model.rowCount();
        setPreferenceCell(model, target, idCol, showTabBarId);
        setPreferenceCell(model, target, nameCol, QStringLiteral("Show Tab Bar"));
        setPreferenceCell(model, target, valueCol, booleanText(showTabBar));
    }
    return stagedTableBytes(run, model, QStringLiteral("converted.csv"));
}
