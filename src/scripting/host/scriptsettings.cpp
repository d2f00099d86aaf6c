/*
 * Connects the setting names used by scripts with the records in a Settings object. A name and
 * scope are looked up in a constant table, and the entry found there tells scriptSettingValue
 * which setting to read and, by its kind, which getter and word function turn it into JSON. Kinds
 * without a suitable getter are read from the record itself through the small helpers at the top,
 * which keep a missing id (an exception) apart from an id with an empty record (an empty value).
 * The lower bounds of integer settings come from a separate default Settings object and not from
 * the table.
 */
#include "scripting/host/scriptsettings.h"

#include "core/settingenums.h"
#include "scripting/macrorecorder/settingwords.h"
#include "settings/settings.h"
#include "settings/settingvalues.h"

#include <QFont>

#include <stdexcept>

namespace {

// Null for an id held without a record. A missing id fails with the text of the settings' own
// getters, so that a script sees one reply for both.
const Setting *settingRecord(const Settings &settings, SettingType setting)
{
    const auto found = settings.settingsById.find(setting);
    if (found == settings.settingsById.end())
        throw std::out_of_range("invalid map<K, T> key");
    // The map keeps ownership; the pointer is good only as long as the settings object keeps this
    // record.
    return found->second.get();
}

QVariant storedValue(const Settings &settings, SettingType setting)
{
    const Setting *record = settingRecord(settings, setting);
    // An invalid QVariant stands for the empty record, so callers need no null test of their own,
    // but they can't tell it from a record that holds an invalid value.
    return record ? record->value : QVariant();
}

int storedInt(const Settings &settings, SettingType setting)
{
    // A missing id still throws from here, because the lookup runs before the conversion.
    return SettingValues::toInt(storedValue(settings, setting));
}

} // namespace

const std::vector<ScriptSettingEntry> &scriptSettingTable()
{
    // A function-local static is built once, on the first call, and its initialization is
    // thread-safe. The entries hold plain pointers to string literals, which live as long as the
    // program, so copying an entry is cheap and leaves no dangling name. A new row needs a name
    // not yet used in its scope, since the lookup stops at the first match, and a kind that
    // scriptSettingValue handles, or the script reads null.
    static const std::vector<ScriptSettingEntry> table {
        { "save_with_trailing_delimiters", SCOPE_GLOBAL, SAVE_WITH_TRAILING_DELIMITERS_SETTING,
          BOOL_TYPE },
        { "ignore_table_transpose_when_saving", SCOPE_GLOBAL, IGNORE_TRANSPOSE_WHEN_SAVING_SETTING,
          BOOL_TYPE },
        { "bom_policy_for_existing_unicode_files", SCOPE_GLOBAL,
          BOM_POLICY_EXISTING_UNICODE_SETTING, BOM_POLICY_TYPE },
        { "bom_policy_for_new_utf8_files", SCOPE_GLOBAL, BOM_POLICY_UTF8_SETTING, WRITE_BOM_TYPE },
        { "bom_policy_for_new_utf16_utf32_files", SCOPE_GLOBAL, BOM_POLICY_UTF16_UTF32_SETTING,
          WRITE_BOM_TYPE },
        { "behavior_when_file_is_changed_externally", SCOPE_GLOBAL, REFRESH_BEHAVIOR_SETTING,
          REFRESH_BEHAVIOR_TYPE },
        { "text_editor", SCOPE_GLOBAL, EXTERNAL_TEXT_EDITOR_SETTING, FILE_PATH_TYPE },
        { "save_after_each_edit", SCOPE_GLOBAL, SAVE_AFTER_EACH_EDIT_SETTING, BOOL_TYPE },
        { "remove_extraneous_rows_columns_on_file_save", SCOPE_GLOBAL,
          REMOVE_EXTRA_ROWS_COLS_FILE_SAVE_SETTING, BOOL_TYPE },
        { "auto_suggest_when_editing", SCOPE_GLOBAL, AUTO_SUGGEST_WHEN_EDITING_SETTING, BOOL_TYPE },
        { "retain_sort_and_filters_upon_file_refresh", SCOPE_GLOBAL,
          RETAIN_SORT_AND_FILTERS_UPON_FILE_REFRESH_SETTING, BOOL_TYPE },
        { "let_cell_editor_panel_consume_navigation_keystrokes", SCOPE_GLOBAL,
          CELL_EDITOR_PANEL_CONSUME_NAV_KEYSTROKES_SETTING, BOOL_TYPE },
        { "case_sensitive_sorting", SCOPE_GLOBAL, CASE_SENSITIVE_SORTING_SETTING, BOOL_TYPE },
        { "uuid_type", SCOPE_GLOBAL, UUID_TYPE_SETTING, UUID_VERSION_TYPE },
        { "show_tab_bar", SCOPE_GLOBAL, SHOW_TAB_BAR_SETTING, BOOL_TYPE },
        { "show_side_bar", SCOPE_GLOBAL, SHOW_SIDE_BAR_SETTING, BOOL_TYPE },
        { "show_text_editor_panel", SCOPE_GLOBAL, SHOW_TEXT_EDITOR_PANEL_SETTING, BOOL_TYPE },
        { "show_utilities_panel", SCOPE_GLOBAL, SHOW_UTILITIES_PANEL_SETTING, BOOL_TYPE },
        { "show_data_analysis_panel", SCOPE_GLOBAL, SHOW_DATA_ANALYSIS_PANEL_SETTING, BOOL_TYPE },
        { "show_console_panel", SCOPE_GLOBAL, SHOW_CONSOLE_PANEL_SETTING, BOOL_TYPE },
        { "show_cell_editor_panel", SCOPE_GLOBAL, SHOW_CELL_EDITOR_PANEL_SETTING, BOOL_TYPE },
        { "show_side_bar_open_files", SCOPE_GLOBAL, SHOW_SIDE_BAR_OPEN_FILES_SETTING, BOOL_TYPE },
        { "show_side_bar_folders", SCOPE_GLOBAL, SHOW_SIDE_BAR_FOLDERS_SETTING, BOOL_TYPE },
        { "show_row_labels", SCOPE_GLOBAL, SHOW_ROW_LABELS_SETTING, BOOL_TYPE },
        { "show_column_labels", SCOPE_GLOBAL, SHOW_COLUMN_LABELS_SETTING, BOOL_TYPE },
        { "text_editor_panel_placement", SCOPE_GLOBAL, TEXT_EDITOR_PANEL_PLACEMENT,
          PANEL_PLACEMENT_TYPE },
        { "data_analysis_panel_placement", SCOPE_GLOBAL, DATA_ANALYSIS_PANEL_PLACEMENT,
          PANEL_PLACEMENT_TYPE },
        { "console_panel_placement", SCOPE_GLOBAL, CONSOLE_PANEL_PLACEMENT, PANEL_PLACEMENT_TYPE },
        { "represent_columns_as_letters", SCOPE_GLOBAL, REPRESENT_COLUMNS_AS_LETTERS_SETTING,
          BOOL_TYPE },
        { "font", SCOPE_GLOBAL, TABLE_FONT_SETTING, FONT_TYPE },
        { "text_size", SCOPE_GLOBAL, TABLE_FONT_SIZE_SETTING, POSITIVE_INT_TYPE },
        { "text_font", SCOPE_GLOBAL, TEXT_EDITOR_FONT_SETTING, FONT_TYPE },
        { "text_font_size", SCOPE_GLOBAL, TEXT_EDITOR_FONT_SIZE_SETTING, POSITIVE_INT_TYPE },
        { "text_editor_show_side_bar", SCOPE_GLOBAL, TEXT_EDITOR_SHOW_SIDE_BAR_SETTING, BOOL_TYPE },
        { "text_editor_show_tab_bar", SCOPE_GLOBAL, TEXT_EDITOR_SHOW_TAB_BAR_SETTING, BOOL_TYPE },
        { "theme", SCOPE_GLOBAL, THEME_SETTING, THEME_TYPE },
        { "shade_every_other_row", SCOPE_GLOBAL, SHADE_EVERY_OTHER_ROW_SETTING, BOOL_TYPE },
        { "shade_every_other_column", SCOPE_GLOBAL, SHADE_EVERY_OTHER_COLUMN_SETTING, BOOL_TYPE },
        { "highlight_main_selected_cells_row", SCOPE_GLOBAL, HIGHLIGHT_MAIN_SELECTED_ROW_SETTING,
          BOOL_TYPE },
        { "highlight_main_selected_cells_column", SCOPE_GLOBAL, HIGHLIGHT_MAIN_SELECTED_COL_SETTING,
          BOOL_TYPE },
        { "fade_outside_of_data_region", SCOPE_GLOBAL, FADE_OUTSIDE_OF_DATA_REGION_SETTING,
          BOOL_TYPE },
        { "snap_to_row_after_scrolling", SCOPE_GLOBAL, SNAP_TO_ROW_AFTER_SCROLLING_SETTING,
          BOOL_TYPE },
        { "snap_to_column_after_scrolling", SCOPE_GLOBAL, SNAP_TO_COLUMN_AFTER_SCROLLING_SETTING,
          BOOL_TYPE },
        { "show_white_space", SCOPE_GLOBAL, SHOW_WHITE_SPACE_SETTING, BOOL_TYPE },
        { "sync_panes", SCOPE_GLOBAL, SYNC_PANES_SETTING, BOOL_TYPE },
        { "language", SCOPE_GLOBAL, LANGUAGE_SETTING, LANGUAGE_TYPE },
        { "minimum_number_of_table_rows", SCOPE_GLOBAL, MINIMUM_NUMBER_OF_TABLE_ROWS_SETTING,
          INT_TYPE },
        { "minimum_number_of_table_columns", SCOPE_GLOBAL, MINIMUM_NUMBER_OF_TABLE_COLUMNS_SETTING,
          INT_TYPE },
        { "number_of_buffer_rows", SCOPE_GLOBAL, NUMBER_OF_BUFFER_ROWS_SETTING, INT_TYPE },
        { "number_of_buffer_columns", SCOPE_GLOBAL, NUMBER_OF_BUFFER_COLUMNS_SETTING, INT_TYPE },
        { "default_row_height", SCOPE_GLOBAL, DEFAULT_ROW_HEIGHT_SETTING, INT_TYPE },
        { "default_column_width", SCOPE_GLOBAL, DEFAULT_COLUMN_WIDTH_SETTING, INT_TYPE },
        { "search_engine", SCOPE_GLOBAL, SEARCH_ENGINE_SETTING, DOMAIN_TYPE },
        { "online_map", SCOPE_GLOBAL, ONLINE_MAP_SETTING, DOMAIN_TYPE },
        { "enable_check_for_updates", SCOPE_GLOBAL, ENABLE_CHECK_FOR_UPDATES_SETTING, BOOL_TYPE },
        { "detect_imported_file_type_upon_opening_file", SCOPE_GLOBAL,
          DETECT_IMPORTED_FILE_TYPE_SETTING, BOOL_TYPE },
        { "suppress_auto_fit_warnings", SCOPE_GLOBAL, SUPPRESS_AUTO_FIT_WARNINGS_SETTING,
          BOOL_TYPE },
        { "delimiter", SCOPE_TABLE, DELIMITER_RELOAD_SETTING, STRING_TYPE },
        { "save_delimiter", SCOPE_TABLE, DELIMITER_FILE_SAVE_SETTING, STRING_TYPE },
        { "encoding", SCOPE_TABLE, ENCODING_RELOAD_SETTING, ENCODING_TYPE },
        { "save_encoding", SCOPE_TABLE, ENCODING_FILE_SAVE_SETTING, ENCODING_TYPE },
        { "parsing_standard", SCOPE_TABLE, PARSING_STANDARD_RELOAD_SETTING, PARSING_STANDARD_TYPE },
        { "save_parsing_standard", SCOPE_TABLE, PARSING_STANDARD_FILE_SAVE_SETTING,
          PARSING_STANDARD_TYPE },
        { "line_ending", SCOPE_TABLE, LINE_ENDING_FILE_SAVE_SETTING, LINE_ENDING_TYPE },
        { "write_bom", SCOPE_TABLE, WRITE_BOM_POLICY, BOOL_TYPE },
        { "first_row_index", SCOPE_TABLE, FIRST_ROW_INDEX_SETTING, INT_TYPE },
        { "first_col_index", SCOPE_TABLE, FIRST_COLUMN_INDEX_SETTING, INT_TYPE },
        { "num_header_rows", SCOPE_TABLE, NUMBER_OF_HEADER_ROWS_SETTING, NON_NEGATIVE_INT_TYPE },
        { "num_header_cols", SCOPE_TABLE, NUMBER_OF_HEADER_COLUMNS_SETTING, NON_NEGATIVE_INT_TYPE },
        { "number_format", SCOPE_TABLE, NUMBER_FORMAT_SETTING, NUMBER_FORMAT_TYPE },
        { "date_ordering", SCOPE_TABLE, DATE_ORDERING_SETTING, DATE_ORDERING_TYPE },
        { "file_handling_mode", SCOPE_TABLE, FILE_HANDLING_MODE_SETTING, FILE_HANDLING_MODE_TYPE },
        { "auto_fit_row_height", SCOPE_TABLE, AUTO_FIT_ROW_HEIGHT_SETTING, BOOL_TYPE },
        { "auto_fit_column_width", SCOPE_TABLE, AUTO_FIT_COLUMN_WIDTH_SETTING, BOOL_TYPE },
        { "minimum_row_height_for_auto_fit", SCOPE_TABLE, MINIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING,
          FLOAT_TYPE },
        { "minimum_column_width_for_auto_fit", SCOPE_TABLE,
          MINIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING, FLOAT_TYPE },
        { "maximum_row_height_for_auto_fit", SCOPE_TABLE, MAXIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING,
          FLOAT_TYPE },
        { "maximum_column_width_for_auto_fit", SCOPE_TABLE,
          MAXIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING, FLOAT_TYPE },
        { "highlight_header_rows", SCOPE_TABLE, HIGHLIGHT_HEADER_ROWS_SETTING, BOOL_TYPE },
        { "highlight_header_columns", SCOPE_TABLE, HIGHLIGHT_HEADER_COLUMNS_SETTING, BOOL_TYPE },
        { "freeze_header_rows", SCOPE_TABLE, FREEZE_HEADER_ROWS_SETTING, BOOL_TYPE },
        { "freeze_header_columns", SCOPE_TABLE, FREEZE_HEADER_COLUMNS_SETTING, BOOL_TYPE },
    };
    return table;
}

const ScriptSettingEntry *findScriptSetting(const QString &name, int scope)
{
    for (const ScriptSettingEntry &entry : scriptSettingTable()) {
        // Both parts must match: "delimiter" is found with SCOPE_TABLE and gives null with
        // SCOPE_GLOBAL. The name is compared with its letter case, so "Delimiter" is not found.
        // The returned address stays valid because the table is static and never resized.
        if (entry.scope == scope && name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

QJsonValue scriptSettingValue(const Settings &settings, const ScriptSettingEntry &entry)
{
    const SettingType id = entry.setting;
    // The choice follows the kind in the table and not the data type in the record. Changing a
    // row's kind therefore changes which getter runs and what JSON type the script sees.
    switch (entry.kind) {
    case BOOL_TYPE:
        return settings.boolValue(id);
    // The getter takes no id, so entry.setting plays no part in this case. The same holds for the
    // file handling mode, language, number format, theme and UUID cases; a second row of one of
    // these kinds would read the same value as the first.
    case DATE_ORDERING_TYPE:
        return dateOrderingWord(settings.dateOrdering());
    // These three kinds differ in meaning but travel alike, as the plain stored text.
    case DOMAIN_TYPE:
    case FILE_PATH_TYPE:
    case STRING_TYPE:
        return settings.stringValue(id);
    case ENCODING_TYPE:
        return encodingWord(settings.encoding(id));
    // The two policy kinds are both read as the stored integer and cast to BomPolicyType; they
    // differ in the function that picks the word. A row with the wrong one of the two kinds would
    // still compile.
    case BOM_POLICY_TYPE:
        return bomPolicyWord(BomPolicyType(storedInt(settings, id)));
    case WRITE_BOM_TYPE:
        return writeBomPolicyWord(BomPolicyType(storedInt(settings, id)));
    case FILE_HANDLING_MODE_TYPE:
        return fileHandlingModeWord(settings.fileHandlingMode());
    // The value goes out as a double without rounding. With an empty record the invalid QVariant
    // converts to 0.0.
    case FLOAT_TYPE:
        return storedValue(settings, id).toDouble();
    // Only the family is reported; the size has a name of its own, as with "font" and "text_size".
    case FONT_TYPE:
        return fontSettingFamily(settings, id);
    // The three integer kinds are read alike, since their bounds matter when a value is set and
    // not when it is read.
    case NON_NEGATIVE_INT_TYPE:
    case POSITIVE_INT_TYPE:
    case INT_TYPE:
        return settings.intValue(id);
    case LANGUAGE_TYPE:
        return languageWord(settings.language());
    case LINE_ENDING_TYPE:
        return lineEndingWord(settings.lineEnding(id));
    case NUMBER_FORMAT_TYPE:
        return numberFormatWord(settings.numberFormat());
    case PANEL_PLACEMENT_TYPE:
        return panelPlacementWord(settings.panelPlacement(id));
    case PARSING_STANDARD_TYPE:
        return parsingStandardWord(settings.parsingStandard(id));
    case REFRESH_BEHAVIOR_TYPE:
        return refreshBehaviorWord(settings.refreshBehavior(id));
    case THEME_TYPE:
        return settings.theme().currentThemeName();
    case UUID_VERSION_TYPE:
        return uuidTypeWord(settings.uuidType());
    // A kind without a case gives JSON null instead of an error, so a forgotten case shows up only
    // in what the script receives.
    default:
        return QJsonValue();
    }
}

QString fontSettingFamily(const Settings &settings, SettingType setting)
{
    const Setting *record = settingRecord(settings, setting);
    // An id held without a record has no default value to fall back on either, so the function
    // must leave before the record is used.
    if (!record)
        return QString();
    // The value can be held as a QFont or as something with a text form. The QFont is handled
    // first, since its family can be asked for directly and needs no text to be taken apart.
    if (record->value.metaType() == QMetaType::fromType<QFont>())
        return record->value.value<QFont>().family();
    // "0" counts as unset just like blank text. It is compared untrimmed, so " 0 " is taken as a
    // family name, whereas a text of blanks only is unset.
    const QString text = SettingValues::toText(record->value);
    const bool unset = text.trimmed().isEmpty() || text == QLatin1String("0");
    // The choice is between two whole values, and the family is cut from the chosen one: a stored
    // "Arial,10" gives "Arial", while a stored "0" gives the family of the record's default.
    return SettingValues::fontFamily(unset ? record->defaultValue : record->value);
}

QStringList themeNameList(const Settings &settings)
{
    return settings.theme().themeNames();
}

std::optional<int> scriptSettingMinimum(SettingType setting)
{
    // The built-in data types never change; one registry of defaults tells them.
    static const Settings defaults;
    // The bound is looked up in the defaults and not in the settings the script is changing, so
    // the caller needs no Settings object. An unknown id gives no minimum here, where
    // settingRecord would throw.
    const auto found = defaults.settingsById.find(setting);
    // The second test covers an id held without a record, which must not be dereferenced below.
    if (found == defaults.settingsById.end() || !found->second)
        return std::nullopt;
    // This is the record's own data type, not the kind in the script table. A name that travels as
    // INT_TYPE can therefore still have a lower bound, and the table alone does not show it.
    switch (found->second->dataType) {
    case NON_NEGATIVE_INT_TYPE:
        return 0;
    case POSITIVE_INT_TYPE:
        return 1;
    default:
        return std::nullopt;
    }
}
