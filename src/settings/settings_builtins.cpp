/*
 * Fills a settings registry with its built-in records and gives each record the functions that
 * turn a text into its value and back. addBuiltInSettings walks the constant table builtInRows,
 * turns a row's compact default into a QVariant, adds the record and then picks fromText and
 * toText by the row's data type. The table and the text pairs are compile-time constants, so
 * filling a second registry starts from the same rows. The lambdas built here work on the record
 * passed to them rather than capturing one, so the same function can serve a copied record.
 */
#include "settings/settings.h"

#include "core/utilities_fileparams.h"
#include "core/utilities_settingenums.h"
#include "settings/settingvalues.h"

#include <QCoreApplication>

#include <array>

// The built-in settings and the text functions of each: the table, in the order in which the
// registry adds them, and the families of fromText and toText chosen by data type.

namespace {

using SettingValues::toEnum;

// A bare host name without scheme or path. The search engine and the online map rows both start
// from it, so changing it moves both defaults.
constexpr const char *searchHost = "duckduckgo.com";

// A default in a form that a constexpr table can hold; the QVariant is built from it at run time
// by toVariant. Bool and Int use number, Text and ThemeName use text, and the member a kind does
// not use stays 0 or null.
struct DefaultValue
{
    // Tells apart defaults that share a member: a number of 1 becomes true under Bool and the
    // integer 1 under Int, and a name becomes a string under Text and a theme value under
    // ThemeName.
    enum Kind { Bool, Int, Text, ThemeName };
    Kind kind;
    int number;
    // Points at a string literal, so nobody frees it. It is null for Bool and Int, whose branches
    // in toVariant do not read it.
    const char *text;
};

// Folds the bool into number: true gives Bool, 1 and null, and toVariant gets true back by testing
// for non-zero.
constexpr DefaultValue boolDefault(bool value)
{
    return { DefaultValue::Bool, value ? 1 : 0, nullptr };
}

// Also carries the defaults of enumeration settings, which are kept as plain integers. The number
// must then be a value of the enumeration that belongs to the row's data type, since nothing
// checks it here.
constexpr DefaultValue intDefault(int value)
{
    return { DefaultValue::Int, value, nullptr };
}

// The pointer is kept and not the characters, so the text has to outlive the table; the rows pass
// literals or constants such as searchHost.
constexpr DefaultValue textDefault(const char *text)
{
    return { DefaultValue::Text, 0, text };
}

// The desktop's own handler of the file where there is no Windows editor to name.
#ifdef Q_OS_WIN
constexpr const char *defaultExternalEditor = "C:/Windows/System32/notepad.exe";
#else
constexpr const char *defaultExternalEditor = "xdg-open";
#endif

// For a default that is a theme value from the start. The rows of the default light and dark
// themes use textDefault instead and hold a bare name, so code that reads a theme setting goes
// through SettingValues::toTheme and not straight to the variant's type.
constexpr DefaultValue themeDefault(const char *name)
{
    return { DefaultValue::ThemeName, 0, name };
}

// Gives the default the inner type its kind asks for; without the kind, true and 1 would both
// arrive as the integer 1. For example, boolDefault(true) gives a bool variant, intDefault(24) an
// int variant and textDefault(",") a string variant.
QVariant toVariant(const DefaultValue &value)
{
    switch (value.kind) {
    case DefaultValue::Bool:
        return QVariant(value.number != 0);
    case DefaultValue::Int:
        return QVariant(value.number);
    case DefaultValue::Text:
        return QVariant(QString::fromUtf8(value.text));
    case DefaultValue::ThemeName:
        // The theme is made from its name here, at run time; fromValue wraps it because QVariant
        // has no constructor for a type of the program's own.
        return QVariant::fromValue(SettingValues::themeNamed(QString::fromUtf8(value.text)));
    }
    // Reached only for a kind outside the enumeration. The switch has no default branch, so a
    // compiler that checks enum switches can point out a Kind added without a case.
    return QVariant();
}

// The display texts of a bool setting, true first.
enum BoolTexts : int {
    // Minus one makes the next enumerator 0, so the names from AutoFitTexts on are direct indices
    // into boolTextPairs. This one is no index and belongs to rows that are not BOOL_TYPE.
    NoTexts = -1,
    AutoFitTexts,
    EnabledTexts,
    CaseSensitiveTexts,
    DetectTexts,
    FadedTexts,
    FrozenTexts,
    HighlightedTexts,
    IgnoreTexts,
    LettersTexts,
    RetainedTexts,
    ShadedTexts,
    ShownTexts,
    SnapTexts,
    SuppressTexts,
    SyncTexts,
    WriteTexts,
    // Follows the last name, so it equals the number of pairs, 16, and sizes the array. A new name
    // goes before it, with its pair at the same position in boolTextPairs.
    BoolTextsCount
};

// Holds untranslated source texts; toTextFor looks the translation up when a text is asked for.
struct BoolTextPair
{
    const char *trueText;
    const char *falseText;
};

// Indexed by BoolTexts, so the order must match the enumeration: EnabledTexts is 1 and finds
// "Enabled" and "Disabled". A surplus pair fails to compile, but a missing one still compiles and
// leaves null pointers at the end. QT_TRANSLATE_NOOP marks a text for the translation tools in the
// context "Settings" and yields it unchanged.
constexpr std::array<BoolTextPair, BoolTextsCount> boolTextPairs = { {
    { QT_TRANSLATE_NOOP("Settings", "Auto-Fit"),
      QT_TRANSLATE_NOOP("Settings", "Not Auto-Fit") }, // AutoFitTexts
    { QT_TRANSLATE_NOOP("Settings", "Enabled"),
      QT_TRANSLATE_NOOP("Settings", "Disabled") }, // EnabledTexts
    { QT_TRANSLATE_NOOP("Settings", "Case Sensitive"),
      QT_TRANSLATE_NOOP("Settings", "Case Insensitive") }, // CaseSensitiveTexts
    { QT_TRANSLATE_NOOP("Settings", "Detect"),
      QT_TRANSLATE_NOOP("Settings", "Don't Detect") }, // DetectTexts
    { QT_TRANSLATE_NOOP("Settings", "Faded"),
      QT_TRANSLATE_NOOP("Settings", "Not Faded") }, // FadedTexts
    { QT_TRANSLATE_NOOP("Settings", "Frozen"),
      QT_TRANSLATE_NOOP("Settings", "Not Frozen") }, // FrozenTexts
    { QT_TRANSLATE_NOOP("Settings", "Highlighted"),
      QT_TRANSLATE_NOOP("Settings", "Not Highlighted") }, // HighlightedTexts
    { QT_TRANSLATE_NOOP("Settings", "Ignore"),
      QT_TRANSLATE_NOOP("Settings", "Don't Ignore") }, // IgnoreTexts
    { QT_TRANSLATE_NOOP("Settings", "Letters"),
      QT_TRANSLATE_NOOP("Settings", "Numbers") }, // LettersTexts
    { QT_TRANSLATE_NOOP("Settings", "Retained"),
      QT_TRANSLATE_NOOP("Settings", "Not Retained") }, // RetainedTexts
    { QT_TRANSLATE_NOOP("Settings", "Shaded"),
      QT_TRANSLATE_NOOP("Settings", "Not Shaded") }, // ShadedTexts
    { QT_TRANSLATE_NOOP("Settings", "Shown"),
      QT_TRANSLATE_NOOP("Settings", "Hidden") }, // ShownTexts
    { QT_TRANSLATE_NOOP("Settings", "Snap"),
      QT_TRANSLATE_NOOP("Settings", "Don't Snap") }, // SnapTexts
    { QT_TRANSLATE_NOOP("Settings", "Suppress"),
      QT_TRANSLATE_NOOP("Settings", "Don't Suppress") }, // SuppressTexts
    { QT_TRANSLATE_NOOP("Settings", "Sync"),
      QT_TRANSLATE_NOOP("Settings", "Don't Sync") }, // SyncTexts
    { QT_TRANSLATE_NOOP("Settings", "Write"),
      QT_TRANSLATE_NOOP("Settings", "Don’t Write") }, // WriteTexts
} };

// One line of the table below. The rows are filled by position, so a new field has to take the
// same place in the braces of each row.
struct BuiltInRow
{
    // Tells rows apart where the display name cannot: "Delimiter", "Show Tab Bar" and some other
    // names occur twice under different ids.
    SettingType id;
    // The source text, marked for translation but handed to the registry untranslated.
    const char *name;
    SettingScope scope;
    // Decides how the record's text is parsed and shown, and so what form the default must have:
    // an integer for the number and enumeration types, a name for fonts and themes.
    SettingDataType dataType;
    // False keeps a setting out of the core settings table: applySettingsTable and
    // writeSettingsTable both pass over it, as with "Show Utilities Panel".
    bool listed;
    DefaultValue defaultValue;
    // Read for BOOL_TYPE alone. Such a row must name a pair; rows of the other types carry
    // NoTexts.
    BoolTexts texts;
};

// The length is the numeric value of NO_SETTING, so that enumerator must stay equal to the number
// of rows. A surplus row fails to compile; a missing one leaves a zero-filled row at the end,
// which would be added with an empty name under the id whose value is 0. Defaults of enumeration
// types are enumerator values written as numbers, so renumbering such an enumeration changes what
// these rows mean.
constexpr std::array<BuiltInRow, NO_SETTING> builtInRows = { {
    { DELIMITER_RELOAD_SETTING, QT_TRANSLATE_NOOP("Settings", "Delimiter"), SCOPE_TABLE,
      STRING_TYPE, false, textDefault(","), NoTexts },
    { ENCODING_RELOAD_SETTING, QT_TRANSLATE_NOOP("Settings", "Encoding"), SCOPE_TABLE,
      ENCODING_TYPE, false, intDefault(0), NoTexts },
    { PARSING_STANDARD_RELOAD_SETTING, QT_TRANSLATE_NOOP("Settings", "Parsing Standard"),
      SCOPE_TABLE, PARSING_STANDARD_TYPE, false, intDefault(0), NoTexts },
    { DELIMITER_FILE_SAVE_SETTING, QT_TRANSLATE_NOOP("Settings", "Delimiter"), SCOPE_TABLE,
      STRING_TYPE, false, textDefault(","), NoTexts },
    { LINE_ENDING_FILE_SAVE_SETTING, QT_TRANSLATE_NOOP("Settings", "Line Ending"), SCOPE_TABLE,
      LINE_ENDING_TYPE, false, intDefault(0), NoTexts },
    { ENCODING_FILE_SAVE_SETTING, QT_TRANSLATE_NOOP("Settings", "Encoding"), SCOPE_TABLE,
      ENCODING_TYPE, false, intDefault(0), NoTexts },
    { PARSING_STANDARD_FILE_SAVE_SETTING, QT_TRANSLATE_NOOP("Settings", "Parsing Standard"),
      SCOPE_TABLE, PARSING_STANDARD_TYPE, false, intDefault(0), NoTexts },
    { WRITE_BOM_POLICY, QT_TRANSLATE_NOOP("Settings", "Write BOM"), SCOPE_TABLE, BOOL_TYPE, false,
      boolDefault(false), WriteTexts },
    { SAVE_WITH_TRAILING_DELIMITERS_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Save With Trailing Delimiters"), SCOPE_GLOBAL, BOOL_TYPE, true,
      boolDefault(true), EnabledTexts },
    { IGNORE_TRANSPOSE_WHEN_SAVING_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Ignore Table Transpose When Saving"), SCOPE_GLOBAL, BOOL_TYPE,
      true, boolDefault(false), IgnoreTexts },
    { BOM_POLICY_EXISTING_UNICODE_SETTING,
      QT_TRANSLATE_NOOP("Settings", "BOM Policy for Existing Unicode Files"), SCOPE_GLOBAL,
      BOM_POLICY_TYPE, true, intDefault(0), NoTexts },
    { BOM_POLICY_UTF8_SETTING, QT_TRANSLATE_NOOP("Settings", "BOM Policy for New UTF-8 Files"),
      SCOPE_GLOBAL, WRITE_BOM_TYPE, true, intDefault(2), NoTexts },
    { BOM_POLICY_UTF16_UTF32_SETTING,
      QT_TRANSLATE_NOOP("Settings", "BOM Policy for New UTF-16 and UTF-32 Files"), SCOPE_GLOBAL,
      WRITE_BOM_TYPE, true, intDefault(1), NoTexts },
    { REFRESH_BEHAVIOR_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Behavior When File Is Changed Externally"), SCOPE_GLOBAL,
      REFRESH_BEHAVIOR_TYPE, true, intDefault(0), NoTexts },
    { EXTERNAL_TEXT_EDITOR_SETTING, QT_TRANSLATE_NOOP("Settings", "External Text Editor"),
      SCOPE_GLOBAL, FILE_PATH_TYPE, true, textDefault(defaultExternalEditor), NoTexts },
    { SAVE_AFTER_EACH_EDIT_SETTING, QT_TRANSLATE_NOOP("Settings", "Save After Each Edit"),
      SCOPE_GLOBAL, BOOL_TYPE, true, boolDefault(false), EnabledTexts },
    { REMOVE_EXTRA_ROWS_COLS_FILE_SAVE_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Remove Extraneous Rows/Columns on File Save"), SCOPE_GLOBAL,
      BOOL_TYPE, true, boolDefault(false), EnabledTexts },
    { AUTO_SAVE_RECOVERY_SNAPSHOT_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Auto-Save Recovery Snapshot"), SCOPE_GLOBAL, BOOL_TYPE, true,
      boolDefault(true), EnabledTexts },
    { AUTO_SUGGEST_WHEN_EDITING_SETTING, QT_TRANSLATE_NOOP("Settings", "Auto-Suggest When Editing"),
      SCOPE_GLOBAL, BOOL_TYPE, true, boolDefault(false), EnabledTexts },
    { FILE_HANDLING_MODE_SETTING, QT_TRANSLATE_NOOP("Settings", "File Handling Mode"), SCOPE_TABLE,
      FILE_HANDLING_MODE_TYPE, true, intDefault(0), NoTexts },
    { RETAIN_SORT_AND_FILTERS_UPON_FILE_REFRESH_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Retain Sort and Filters Upon File Refresh"), SCOPE_GLOBAL,
      BOOL_TYPE, true, boolDefault(true), RetainedTexts },
    { CELL_EDITOR_PANEL_CONSUME_NAV_KEYSTROKES_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Let Cell Editor Panel Consume Navigation Keystrokes"),
      SCOPE_GLOBAL, BOOL_TYPE, true, boolDefault(true), EnabledTexts },
    { CASE_SENSITIVE_SORTING_SETTING, QT_TRANSLATE_NOOP("Settings", "Case Sensitive Sorting"),
      SCOPE_GLOBAL, BOOL_TYPE, true, boolDefault(true), CaseSensitiveTexts },
    { NUMBER_FORMAT_SETTING, QT_TRANSLATE_NOOP("Settings", "Number Format"), SCOPE_TABLE,
      NUMBER_FORMAT_TYPE, true, intDefault(0), NoTexts },
    { DATE_ORDERING_SETTING, QT_TRANSLATE_NOOP("Settings", "Date Ordering"), SCOPE_TABLE,
      DATE_ORDERING_TYPE, true, intDefault(0), NoTexts },
    { UUID_TYPE_SETTING, QT_TRANSLATE_NOOP("Settings", "UUID Type"), SCOPE_GLOBAL,
      UUID_VERSION_TYPE, true, intDefault(0), NoTexts },
    { SHOW_TAB_BAR_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Tab Bar"), SCOPE_GLOBAL, BOOL_TYPE,
      true, boolDefault(true), ShownTexts },
    { SHOW_SIDE_BAR_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Side Bar"), SCOPE_GLOBAL,
      BOOL_TYPE, false, boolDefault(true), ShownTexts },
    { SHOW_UTILITIES_PANEL_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Utilities Panel"),
      SCOPE_GLOBAL, BOOL_TYPE, false, boolDefault(false), ShownTexts },
    { SHOW_TEXT_EDITOR_PANEL_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Text Editor Panel"),
      SCOPE_GLOBAL, BOOL_TYPE, false, boolDefault(false), ShownTexts },
    { SHOW_DATA_ANALYSIS_PANEL_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Data Analysis Panel"),
      SCOPE_GLOBAL, BOOL_TYPE, false, boolDefault(false), ShownTexts },
    { SHOW_CONSOLE_PANEL_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Console Panel"), SCOPE_GLOBAL,
      BOOL_TYPE, false, boolDefault(false), ShownTexts },
    { SHOW_CELL_EDITOR_PANEL_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Cell Editor Panel"),
      SCOPE_GLOBAL, BOOL_TYPE, false, boolDefault(false), ShownTexts },
    { SHOW_SIDE_BAR_OPEN_FILES_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Side Bar Open Files"),
      SCOPE_GLOBAL, BOOL_TYPE, false, boolDefault(true), ShownTexts },
    { SHOW_SIDE_BAR_FOLDERS_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Side Bar Folders"),
      SCOPE_GLOBAL, BOOL_TYPE, false, boolDefault(true), ShownTexts },
    { TEXT_EDITOR_PANEL_PLACEMENT, QT_TRANSLATE_NOOP("Settings", "Text Editor Panel Placement"),
      SCOPE_GLOBAL, PANEL_PLACEMENT_TYPE, true, intDefault(0), NoTexts },
    { DATA_ANALYSIS_PANEL_PLACEMENT, QT_TRANSLATE_NOOP("Settings", "Data Analysis Panel Placement"),
      SCOPE_GLOBAL, PANEL_PLACEMENT_TYPE, true, intDefault(0), NoTexts },
    { CONSOLE_PANEL_PLACEMENT, QT_TRANSLATE_NOOP("Settings", "Console Panel Placement"),
      SCOPE_GLOBAL, PANEL_PLACEMENT_TYPE, true, intDefault(0), NoTexts },
    { SNAP_TO_ROW_AFTER_SCROLLING_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Snap to Row After Scrolling"), SCOPE_GLOBAL, BOOL_TYPE, true,
      boolDefault(true), SnapTexts },
    { SNAP_TO_COLUMN_AFTER_SCROLLING_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Snap to Column After Scrolling"), SCOPE_GLOBAL, BOOL_TYPE,
      true, boolDefault(false), SnapTexts },
    { LANGUAGE_SETTING, QT_TRANSLATE_NOOP("Settings", "Language"), SCOPE_GLOBAL, LANGUAGE_TYPE,
      true, intDefault(0), NoTexts },
    { SHOW_WHITE_SPACE_SETTING, QT_TRANSLATE_NOOP("Settings", "Show White Space"), SCOPE_GLOBAL,
      BOOL_TYPE, true, boolDefault(false), ShownTexts },
    { PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Preserve Editor State Between Sessions"), SCOPE_GLOBAL,
      BOOL_TYPE, true, boolDefault(false), SuppressTexts },
    { MINIMUM_NUMBER_OF_TABLE_ROWS_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Minimum Number of Table Rows"), SCOPE_GLOBAL,
      POSITIVE_INT_TYPE, true, intDefault(50), NoTexts },
    { MINIMUM_NUMBER_OF_TABLE_COLUMNS_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Minimum Number of Table Columns"), SCOPE_GLOBAL,
      POSITIVE_INT_TYPE, true, intDefault(50), NoTexts },
    { NUMBER_OF_BUFFER_ROWS_SETTING, QT_TRANSLATE_NOOP("Settings", "Number of Buffer Rows"),
      SCOPE_GLOBAL, NON_NEGATIVE_INT_TYPE, true, intDefault(2), NoTexts },
    { NUMBER_OF_BUFFER_COLUMNS_SETTING, QT_TRANSLATE_NOOP("Settings", "Number of Buffer Columns"),
      SCOPE_GLOBAL, NON_NEGATIVE_INT_TYPE, true, intDefault(2), NoTexts },
    { DEFAULT_ROW_HEIGHT_SETTING, QT_TRANSLATE_NOOP("Settings", "Default Row Height"), SCOPE_GLOBAL,
      POSITIVE_INT_TYPE, true, intDefault(24), NoTexts },
    { DEFAULT_COLUMN_WIDTH_SETTING, QT_TRANSLATE_NOOP("Settings", "Default Column Width"),
      SCOPE_GLOBAL, POSITIVE_INT_TYPE, true, intDefault(80), NoTexts },
    { AUTO_FIT_ROW_HEIGHT_SETTING, QT_TRANSLATE_NOOP("Settings", "Auto-Fit Row Height"),
      SCOPE_TABLE, BOOL_TYPE, true, boolDefault(false), AutoFitTexts },
    { AUTO_FIT_COLUMN_WIDTH_SETTING, QT_TRANSLATE_NOOP("Settings", "Auto-Fit Column Width"),
      SCOPE_TABLE, BOOL_TYPE, true, boolDefault(true), AutoFitTexts },
    { MINIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Minimum Row Height for Auto-Fit"), SCOPE_TABLE,
      POSITIVE_INT_TYPE, true, intDefault(24), NoTexts },
    { MINIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Minimum Column Width for Auto-Fit"), SCOPE_TABLE,
      POSITIVE_INT_TYPE, true, intDefault(24), NoTexts },
    { MAXIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Maximum Row Height for Auto-Fit"), SCOPE_TABLE,
      POSITIVE_INT_TYPE, true, intDefault(240), NoTexts },
    { MAXIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Maximum Column Width for Auto-Fit"), SCOPE_TABLE,
      POSITIVE_INT_TYPE, true, intDefault(800), NoTexts },
    { SHADE_EVERY_OTHER_ROW_SETTING, QT_TRANSLATE_NOOP("Settings", "Shade Every Other Row"),
      SCOPE_GLOBAL, BOOL_TYPE, true, boolDefault(false), ShadedTexts },
    { SHADE_EVERY_OTHER_COLUMN_SETTING, QT_TRANSLATE_NOOP("Settings", "Shade Every Other Column"),
      SCOPE_GLOBAL, BOOL_TYPE, true, boolDefault(false), ShadedTexts },
    { HIGHLIGHT_MAIN_SELECTED_ROW_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Highlight Main Selected Cell's Row"), SCOPE_GLOBAL, BOOL_TYPE,
      true, boolDefault(false), HighlightedTexts },
    { HIGHLIGHT_MAIN_SELECTED_COL_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Highlight Main Selected Cell's Column"), SCOPE_GLOBAL,
      BOOL_TYPE, true, boolDefault(false), HighlightedTexts },
    { FADE_OUTSIDE_OF_DATA_REGION_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Fade Outside of Data Region"), SCOPE_GLOBAL, BOOL_TYPE, true,
      boolDefault(false), FadedTexts },
    { SHOW_COLUMN_LABELS_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Column Labels"), SCOPE_GLOBAL,
      BOOL_TYPE, true, boolDefault(true), ShownTexts },
    { SHOW_ROW_LABELS_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Row Labels"), SCOPE_GLOBAL,
      BOOL_TYPE, true, boolDefault(true), ShownTexts },
    { FIRST_ROW_INDEX_SETTING, QT_TRANSLATE_NOOP("Settings", "First Row Index"), SCOPE_TABLE,
      INT_TYPE, true, intDefault(0), NoTexts },
    { FIRST_COLUMN_INDEX_SETTING, QT_TRANSLATE_NOOP("Settings", "First Column Index"), SCOPE_TABLE,
      INT_TYPE, true, intDefault(0), NoTexts },
    { REPRESENT_COLUMNS_AS_LETTERS_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Represent Columns as Letters"), SCOPE_GLOBAL, BOOL_TYPE, true,
      boolDefault(false), LettersTexts },
    { NUMBER_OF_HEADER_ROWS_SETTING, QT_TRANSLATE_NOOP("Settings", "Number of Header Rows"),
      SCOPE_TABLE, NON_NEGATIVE_INT_TYPE, true, intDefault(1), NoTexts },
    { NUMBER_OF_HEADER_COLUMNS_SETTING, QT_TRANSLATE_NOOP("Settings", "Number of Header Columns"),
      SCOPE_TABLE, NON_NEGATIVE_INT_TYPE, true, intDefault(0), NoTexts },
    { HIGHLIGHT_HEADER_ROWS_SETTING, QT_TRANSLATE_NOOP("Settings", "Highlight Header Rows"),
      SCOPE_TABLE, BOOL_TYPE, true, boolDefault(true), HighlightedTexts },
    { HIGHLIGHT_HEADER_COLUMNS_SETTING, QT_TRANSLATE_NOOP("Settings", "Highlight Header Columns"),
      SCOPE_TABLE, BOOL_TYPE, true, boolDefault(true), HighlightedTexts },
    { FREEZE_HEADER_ROWS_SETTING, QT_TRANSLATE_NOOP("Settings", "Freeze Header Rows"), SCOPE_TABLE,
      BOOL_TYPE, true, boolDefault(true), FrozenTexts },
    { FREEZE_HEADER_COLUMNS_SETTING, QT_TRANSLATE_NOOP("Settings", "Freeze Header Columns"),
      SCOPE_TABLE, BOOL_TYPE, true, boolDefault(true), FrozenTexts },
    { SYNC_PANES_SETTING, QT_TRANSLATE_NOOP("Settings", "Sync Panes"), SCOPE_GLOBAL, BOOL_TYPE,
      true, boolDefault(false), SyncTexts },
    { THEME_SETTING, QT_TRANSLATE_NOOP("Settings", "Theme"), SCOPE_GLOBAL, THEME_TYPE, true,
      themeDefault("system"), NoTexts },
    { DEFAULT_LIGHT_THEME_SETTING, QT_TRANSLATE_NOOP("Settings", "Default Light Theme"),
      SCOPE_GLOBAL, THEME_TYPE, true, textDefault("light"), NoTexts },
    { DEFAULT_DARK_THEME_SETTING, QT_TRANSLATE_NOOP("Settings", "Default Dark Theme"), SCOPE_GLOBAL,
      THEME_TYPE, true, textDefault("dark"), NoTexts },
    { TABLE_FONT_SETTING, QT_TRANSLATE_NOOP("Settings", "Table Font"), SCOPE_GLOBAL, FONT_TYPE,
      true, textDefault("Verdana"), NoTexts },
    { TABLE_FONT_SIZE_SETTING, QT_TRANSLATE_NOOP("Settings", "Table Font Size"), SCOPE_GLOBAL,
      POSITIVE_INT_TYPE, true, intDefault(12), NoTexts },
    { TEXT_EDITOR_FONT_SETTING, QT_TRANSLATE_NOOP("Settings", "Text Editor Font"), SCOPE_GLOBAL,
      FONT_TYPE, true, textDefault("Cascadia Mono"), NoTexts },
    { TEXT_EDITOR_FONT_SIZE_SETTING, QT_TRANSLATE_NOOP("Settings", "Text Editor Font Size"),
      SCOPE_GLOBAL, POSITIVE_INT_TYPE, true, intDefault(12), NoTexts },
    { SEARCH_ENGINE_SETTING, QT_TRANSLATE_NOOP("Settings", "Search Engine"), SCOPE_GLOBAL,
      DOMAIN_TYPE, true, textDefault(searchHost), NoTexts },
    { ONLINE_MAP_SETTING, QT_TRANSLATE_NOOP("Settings", "Online Map"), SCOPE_GLOBAL, DOMAIN_TYPE,
      true, textDefault(searchHost), NoTexts },
    { ENABLE_CHECK_FOR_UPDATES_SETTING, QT_TRANSLATE_NOOP("Settings", "Enable Check for Updates"),
      SCOPE_GLOBAL, BOOL_TYPE, true, boolDefault(true), EnabledTexts },
    { DETECT_IMPORTED_FILE_TYPE_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Detect Imported File Type Upon Opening File"), SCOPE_GLOBAL,
      BOOL_TYPE, true, boolDefault(true), DetectTexts },
    { SUPPRESS_AUTO_FIT_WARNINGS_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Suppress Auto-Fit Warnings"), SCOPE_GLOBAL, BOOL_TYPE, true,
      boolDefault(true), SuppressTexts },
    { TEXT_EDITOR_SHOW_SIDE_BAR_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Side Bar"),
      SCOPE_GLOBAL, BOOL_TYPE, true, boolDefault(true), ShownTexts },
    { TEXT_EDITOR_SHOW_TAB_BAR_SETTING, QT_TRANSLATE_NOOP("Settings", "Show Tab Bar"), SCOPE_GLOBAL,
      BOOL_TYPE, true, boolDefault(true), ShownTexts },
    { TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING,
      QT_TRANSLATE_NOOP("Settings", "Behavior When File Is Changed Externally"), SCOPE_GLOBAL,
      REFRESH_BEHAVIOR_TYPE, true, intDefault(0), NoTexts },
    // 0: a quarter of the physical memory, at least 256 MiB.
    { UNDO_MEMORY_LIMIT_SETTING, QT_TRANSLATE_NOOP("Settings", "Undo History Memory Limit (MiB)"),
      SCOPE_GLOBAL, NON_NEGATIVE_INT_TYPE, true, intDefault(0), NoTexts },
} };

// Makes the parser for an enumeration whose parse function takes a fall-back. The default is read
// from the record at each call, so the function suits records with different defaults. Enum is
// deduced from the function pointer, and the result is stored as an int, the form intDefault
// gives, so toEnum reads defaults and parsed values alike.
template<typename Enum> Setting::FromTextFunction enumFromText(Enum (*parse)(const QString &, Enum))
{
    return [parse](Setting &record, const QString &text) {
        record.value = int(parse(text, toEnum<Enum>(record.defaultValue)));
    };
}

// For the parsers without a fall-back: their "no such value" result is never stored, since no
// file could be opened or saved with it.
template<typename Enum>
Setting::FromTextFunction enumFromText(Enum (*parse)(const QString &), Enum invalid)
{
    // Captures the function pointer and the enumerator by value, so the returned function does not
    // depend on the arguments of this call.
    return [parse, invalid](Setting &record, const QString &text) {
        const Enum parsed = parse(text);
        // When the encoding parser finds no match and returns NO_ENCODING, the record takes its
        // default, which is 0 in both encoding rows. The default variant is copied as it is;
        // another result is stored as an int.
        record.value = parsed == invalid ? record.defaultValue : QVariant(int(parsed));
    };
}

// Counterpart of enumFromText for name functions that take the enumerator and one flag, set to
// true here. Name functions with two flags do not fit this signature and get lambdas of their own
// in toTextFor.
template<typename Enum> Setting::ToTextFunction enumToText(QString (*name)(Enum, bool))
{
    return [name](const Setting &record) { return name(toEnum<Enum>(record.value), true); };
}

// Case-sensitive and untrimmed, unlike the forgiving parser: only the stored words count.
void refreshBehaviorFromText(Setting &record, const QString &text)
{
    // Builds the word of each behavior in turn and stops at the first exact match. A behavior left
    // out of this list could not be read back, since its word would fall through to the default.
    for (FileChangeBehavior behavior : { AUTO_REFRESH, ASK, IGNORE }) {
        if (text == Utilities::fileChangeBehaviorToString(behavior, true, false)) {
            record.value = int(behavior);
            return;
        }
    }
    // A text that matched none of the words ends here, so a misspelt word gives the default and
    // does not keep the record's earlier value.
    record.value = record.defaultValue;
}

// Picks by data type how a text becomes a value. The lambdas overwrite record.value and leave the
// default alone. The types differ in how they treat a text that is empty or unknown: a plain
// string is stored as it is, a host or path goes back to the default when empty, and an
// enumeration does so when the text names none of its values.
Setting::FromTextFunction fromTextFor(SettingDataType type)
{
    using namespace Utilities;
    switch (type) {
    case BOOL_TYPE:
        return [](Setting &record, const QString &text) {
            // The record's own default goes along as the fall-back, so the same unreadable text
            // can give true for one setting and false for another.
            record.value = stringToBool(text, record.defaultValue.toBool());
        };
    case NON_NEGATIVE_INT_TYPE:
    case POSITIVE_INT_TYPE:
    case INT_TYPE:
        // The type's own bound: a font size or a header count below it would only reach
        // its consumers.
        return SettingConverters::dataTypeFromText(SettingConverters::stringToValue());
    case STRING_TYPE:
        // An empty text is stored as empty and not replaced by the default, unlike a host or a
        // path.
        return [](Setting &record, const QString &text) { record.value = text; };
    case DOMAIN_TYPE:
    case FILE_PATH_TYPE:
        return [](Setting &record, const QString &text) {
            // Only a text of length zero brings back the default; a single space is not empty and
            // is stored. Clearing the search engine, for example, gives duckduckgo.com again.
            record.value = text.isEmpty() ? record.defaultValue : QVariant(text);
        };
    case BOM_POLICY_TYPE:
        return enumFromText(&stringToBomPolicyType);
    case WRITE_BOM_TYPE:
        return enumFromText(&stringToWriteBom);
    case PANEL_PLACEMENT_TYPE:
        return enumFromText(&stringToPanelPlacementType);
    case DATE_ORDERING_TYPE:
        return enumFromText(&stringToDateOrderingType);
    case ENCODING_TYPE:
        // The second argument selects the overload that turns a "no such value" result into the
        // default; line endings and parsing standards below go the same way.
        return enumFromText(&stringToEncodingType, NO_ENCODING);
    case FILE_HANDLING_MODE_TYPE:
        return enumFromText(&stringToFileHandlingModeType);
    case LANGUAGE_TYPE:
        return enumFromText(&stringToLanguageType);
    case LINE_ENDING_TYPE:
        return enumFromText(&stringToLineEndingType, NO_LINE_ENDING);
    case NUMBER_FORMAT_TYPE:
        return enumFromText(&stringToNumberFormatType);
    case PARSING_STANDARD_TYPE:
        return enumFromText(&stringToParsingStandard, NO_STANDARD);
    case REFRESH_BEHAVIOR_TYPE:
        return refreshBehaviorFromText;
    case UUID_VERSION_TYPE:
        return enumFromText(&stringToUuidType);
    case FONT_TYPE:
        return [](Setting &record, const QString &text) {
            // An empty text takes the family of the default, such as Verdana for the table font.
            // The table gives that default as a plain string, so it is read through toText.
            const QString family
                = text.isEmpty() ? SettingValues::toText(record.defaultValue) : text;
            // Stores what fontOfFamily makes of the name, while the table's default is a string,
            // so readers of the value must cope with both forms. The font size is a setting of its
            // own and is not touched.
            record.value = QVariant::fromValue(SettingValues::fontOfFamily(family));
        };
    case THEME_TYPE:
        return [](Setting &record, const QString &text) {
            // Starts from a fresh theme, which is either replaced by the default or named by the
            // text; the record's earlier value has no part in the result.
            Theme theme;
            if (text.isEmpty())
                theme = SettingValues::toTheme(record.defaultValue);
            else
                theme.setTheme(text);
            // Stored as a Theme even where the default is a bare name, as with the default light
            // theme, whose default is the string "light".
            record.value = QVariant::fromValue(theme);
        };
    // A data type without a case is treated as plain text: the value becomes a string, whatever
    // type the default has.
    default:
        return [](Setting &record, const QString &text) { record.value = text; };
    }
}

// Picks by data type how a value becomes a display text. The value is read from the record at each
// call, so a later change shows without installing the function again. The settings tables are not
// written through these functions but through the converters, see registryText and
// settingValueToText.
Setting::ToTextFunction toTextFor(SettingDataType type, BoolTexts texts)
{
    using namespace Utilities;
    switch (type) {
    case BOOL_TYPE: {
        // Copies two pointers to literals into the function, so a call needs no further look at
        // the table. The index is not range-checked, and NoTexts, being -1, would read outside the
        // array.
        const BoolTextPair pair = boolTextPairs[texts];
        return [pair](const Setting &record) {
            // Translated at call time, so a translator installed later takes effect at the next
            // call. The context must be the same "Settings" that the pairs were marked with, or no
            // translation is found.
            return QCoreApplication::translate(
                "Settings", record.value.toBool() ? pair.trueText : pair.falseText);
        };
    }
    case NON_NEGATIVE_INT_TYPE:
    case POSITIVE_INT_TYPE:
    case INT_TYPE:
        // Numbers use the converter table for this direction, as fromTextFor uses the opposite
        // one, so a change to a number's conversion belongs there and not here.
        return SettingConverters::dataTypeToText(SettingConverters::valueToString());
    case BOM_POLICY_TYPE:
        return [](const Setting &record) {
            return bomPolicyTypeToString(toEnum<BomPolicyType>(record.value), false, true);
        };
    // Reads the same enumeration as the case above but words it through another function, so the
    // two cases cannot be merged.
    case WRITE_BOM_TYPE:
        return [](const Setting &record) {
            return writeBomToString(toEnum<BomPolicyType>(record.value), false, true);
        };
    case PANEL_PLACEMENT_TYPE:
        return enumToText(&panelPlacementTypeToString);
    case DATE_ORDERING_TYPE:
        return enumToText(&dateOrderingTypeToString);
    case ENCODING_TYPE:
        return enumToText(&encodingTypeToString);
    case FILE_HANDLING_MODE_TYPE:
        return enumToText(&fileHandlingModeTypeToString);
    case LANGUAGE_TYPE:
        return enumToText(&languageTypeToString);
    case LINE_ENDING_TYPE:
        return [](const Setting &record) {
            return lineEndingTypeToName(toEnum<LineEndingType>(record.value), false, true);
        };
    case NUMBER_FORMAT_TYPE:
        return enumToText(&numberFormatTypeToString);
    case PARSING_STANDARD_TYPE:
        return enumToText(&parsingStandardToString);
    case REFRESH_BEHAVIOR_TYPE:
        // This is the display wording, made with the reverse of the flags that give the stored
        // words in refreshBehaviorFromText.
        return [](const Setting &record) {
            return fileChangeBehaviorToString(toEnum<FileChangeBehavior>(record.value), false,
                                              true);
        };
    case UUID_VERSION_TYPE:
        return enumToText(&uuidTypeToString);
    case FONT_TYPE:
        // The value can be the string from the table or the font that fromText stored, and
        // fontFamily is given either.
        return [](const Setting &record) { return SettingValues::fontFamily(record.value); };
    case THEME_TYPE:
        return [](const Setting &record) {
            // Goes through toTheme because the variant may hold a bare name where the default came
            // from textDefault.
            return SettingValues::toTheme(record.value).storedThemeName();
        };
    default:
        // Strings, hosts and file paths have no case of their own and land here too.
        return [](const Setting &record) { return SettingValues::toText(record.value); };
    }
}

} // namespace

// Adds the records in table order. A row needs no code of its own here: a new setting of a known
// data type takes an id and a table row.
void Settings::addBuiltInSettings()
{
    for (const BuiltInRow &row : builtInRows) {
        // Passed twice, as value and as default, so the settings start at their defaults: "Default
        // Row Height" begins at 24 with a default of 24.
        const QVariant value = toVariant(row.defaultValue);
        // The registry owns the record, and the pointer is borrowed just to set the two functions.
        // It is used without a null test, so addSetting has to return a record for each row.
        Setting *setting = addSetting(row.id, QString::fromUtf8(row.name), value, value, row.scope,
                                      row.dataType, row.listed);
        // Set after addSetting, so these replace whatever text functions the record was given
        // there.
        setting->fromText = fromTextFor(row.dataType);
        setting->toText = toTextFor(row.dataType, row.texts);
    }
}
