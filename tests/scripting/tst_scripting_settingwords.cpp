/*
 * Checks the table that maps script setting names to settings, and both directions of value
 * conversion: stored value to the JSON a script gets, and JSON from a script to the value a set
 * would store. Most tests are data driven, with a _data slot filling rows that the slot of the
 * same name then runs through one at a time. Two helpers switch on the setting's data type to
 * reach the matching writer or parser, so that one row format serves the different enums. The
 * value and font tests put a value into a fresh Settings object and read it back through the
 * script-facing functions.
 */
#include "core/utilities_fileparams.h"
#include "core/utilities_settingenums.h"
#include "scripting/host/scriptreply.h"
#include "scripting/host/scriptsettingparsers.h"
#include "scripting/host/scriptsettings.h"
#include "scripting/macrorecorder/settingwords.h"
#include "settings/settings.h"

#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QtTest>

#include <climits>
#include <optional>
#include <stdexcept>

// Makes std::optional<int> usable as a test data column, since addColumn and QFETCH go through
// Qt's meta-type system. The optional columns use it to keep "no value" apart from 0.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The first element of a one-element JSON array, so a row can hold any JSON value; an empty
// text stands for a missing value.
QJsonValue json(const QByteArray &text)
{
    // Handled apart because a missing argument is Undefined, which QJsonValue keeps distinct from
    // null; the text null takes the path below and gives a real JSON null.
    if (text.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    // The brackets are needed because a JSON document holds an array or object at its top, so a
    // bare 12 or true is wrapped first: 12 becomes [12], and element 0 is the number 12. Text that
    // does not parse gives an empty array, whose element 0 is Undefined, so a mistyped row behaves
    // like a missing value.
    return QJsonDocument::fromJson("[" + text + "]").array().at(0);
}

// Takes the word itself, where json takes JSON source: text("MDY") equals json("\"MDY\"").
QJsonValue text(const QString &word)
{
    return QJsonValue(word);
}

// The rows as the names and their settings are documented, in their order.
struct ExpectedRow
{
    // Also serves as the Qt Test row tag in tableRows_data, so a failure is reported under the
    // script name.
    const char *name;
    // SCOPE_GLOBAL or SCOPE_TABLE. It is part of the lookup key: a name is found under its own
    // scope and not under the other.
    int scope;
    // The id under which Settings stores the value; the lower bound of a number is looked up by
    // this id as well, not by the kind.
    SettingType setting;
    // Chooses the conversion. Several settings can share a kind and still differ in their lower
    // bound.
    SettingDataType kind;
};

// The order matters, because tableRows compares this array with scriptSettingTable() index by
// index. Rows 0 to 56 are global and rows 57 to 81 belong to a table. A new setting goes in at the
// same position in both lists, and the literal counts in tableShape must move with it.
const ExpectedRow expectedRows[] = {
    { "save_with_trailing_delimiters", SCOPE_GLOBAL, SAVE_WITH_TRAILING_DELIMITERS_SETTING,
      BOOL_TYPE },
    { "ignore_table_transpose_when_saving", SCOPE_GLOBAL, IGNORE_TRANSPOSE_WHEN_SAVING_SETTING,
      BOOL_TYPE },
    { "bom_policy_for_existing_unicode_files", SCOPE_GLOBAL, BOM_POLICY_EXISTING_UNICODE_SETTING,
      BOM_POLICY_TYPE },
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
    { "fade_outside_of_data_region", SCOPE_GLOBAL, FADE_OUTSIDE_OF_DATA_REGION_SETTING, BOOL_TYPE },
    { "snap_to_row_after_scrolling", SCOPE_GLOBAL, SNAP_TO_ROW_AFTER_SCROLLING_SETTING, BOOL_TYPE },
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
    { "suppress_auto_fit_warnings", SCOPE_GLOBAL, SUPPRESS_AUTO_FIT_WARNINGS_SETTING, BOOL_TYPE },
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
    { "minimum_column_width_for_auto_fit", SCOPE_TABLE, MINIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING,
      FLOAT_TYPE },
    { "maximum_row_height_for_auto_fit", SCOPE_TABLE, MAXIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING,
      FLOAT_TYPE },
    { "maximum_column_width_for_auto_fit", SCOPE_TABLE, MAXIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING,
      FLOAT_TYPE },
    { "highlight_header_rows", SCOPE_TABLE, HIGHLIGHT_HEADER_ROWS_SETTING, BOOL_TYPE },
    { "highlight_header_columns", SCOPE_TABLE, HIGHLIGHT_HEADER_COLUMNS_SETTING, BOOL_TYPE },
    { "freeze_header_rows", SCOPE_TABLE, FREEZE_HEADER_ROWS_SETTING, BOOL_TYPE },
    { "freeze_header_columns", SCOPE_TABLE, FREEZE_HEADER_COLUMNS_SETTING, BOOL_TYPE },
};

// What a set of an entry of the kind makes of the value, as an int; -1 for a refusal.
int parsedWord(SettingDataType kind, const QJsonValue &value)
{
    // Used by the date ordering, line ending and UUID cases, whose converters take a string; the
    // other cases hand the JSON value itself to their parser.
    const QString word = scriptArgumentText(value);
    switch (kind) {
    // The sentinel is passed in as the fallback result, so an unrecognised word comes back as that
    // sentinel and can be told apart from a real ordering such as MDY.
    case DATE_ORDERING_TYPE: {
        const DateOrderingType ordering
            = Utilities::stringToDateOrderingType(word, unknownDateOrdering);
        return ordering == unknownDateOrdering ? -1 : ordering;
    }
    // Both kinds share one parser, and the flag is true just for BOM_POLICY_TYPE, where PRESERVE
    // is a legal choice. For WRITE_BOM_TYPE the same word is refused. An empty optional is the
    // refusal here, turned into -1.
    case BOM_POLICY_TYPE:
    case WRITE_BOM_TYPE:
        return parseBomPolicyWord(value, kind == BOM_POLICY_TYPE).value_or(BomPolicyType(-1));
    case ENCODING_TYPE: {
        const EncodingType encoding = parseEncodingWord(value);
        // Two results count as a refusal: a word that names no encoding, and automatic detection,
        // which is a known encoding value but not one a script may set.
        return encoding == AUTO || encoding == NO_ENCODING ? -1 : encoding;
    }
    case FILE_HANDLING_MODE_TYPE: {
        const FileHandlingModeType mode = parseFileHandlingModeWord(value);
        return mode == NO_FILE_HANDLING_MODE ? -1 : mode;
    }
    case LANGUAGE_TYPE: {
        const LanguageType language = parseLanguageWord(value);
        // CURRENT_LANGUAGE has a written word, "UNDEFINED", yet reading that word back must end
        // here as a refusal.
        return language == CURRENT_LANGUAGE ? -1 : language;
    }
    case LINE_ENDING_TYPE: {
        // This converter takes no fallback argument and reports an unknown word as NO_LINE_ENDING.
        // It also folds words together: "MAC" and "LINUX" both come back as UNIX.
        const LineEndingType ending = Utilities::stringToLineEndingType(word);
        return ending == NO_LINE_ENDING ? -1 : ending;
    }
    case NUMBER_FORMAT_TYPE: {
        const NumberFormatType format = parseNumberFormatWord(value);
        return format == unknownNumberFormat ? -1 : format;
    }
    case PANEL_PLACEMENT_TYPE: {
        const PanelPlacementType placement = parsePanelPlacementWord(value);
        // As with languages, the undefined placement can be written out as a word but not set from
        // one.
        return placement == UNDEFINED ? -1 : placement;
    }
    case PARSING_STANDARD_TYPE: {
        const ParsingStandard standard = parseParsingStandardWord(value);
        return standard == NO_STANDARD ? -1 : standard;
    }
    case REFRESH_BEHAVIOR_TYPE: {
        const FileChangeBehavior behavior = parseRefreshBehaviorWord(value);
        return behavior == FILE_CHANGE_INVALID ? -1 : behavior;
    }
    case UUID_VERSION_TYPE: {
        const UuidType type = Utilities::stringToUuidType(word, unknownUuidType);
        return type == unknownUuidType ? -1 : type;
    }
    default:
        // Differs from -1 on purpose of the comparison: a row with a kind that has no case here
        // fails instead of passing as a refused word.
        return -2;
    }
}

// The counterpart of parsedWord: gives the word a script reads for a stored value. The int is cast
// to the enum without a range check, so that rows can pass values such as 9 and test which word
// the writers fall back to.
QString writtenWord(SettingDataType kind, int value)
{
    switch (kind) {
    case DATE_ORDERING_TYPE:
        return dateOrderingWord(DateOrderingType(value));
    case BOM_POLICY_TYPE:
        return bomPolicyWord(BomPolicyType(value));
    // The two byte-order-mark kinds need separate writers because they differ on BOM_PRESERVE:
    // bomPolicyWord gives "PRESERVE", while writeBomPolicyWord gives "NO_WRITE".
    case WRITE_BOM_TYPE:
        return writeBomPolicyWord(BomPolicyType(value));
    case ENCODING_TYPE:
        return encodingWord(EncodingType(value));
    case FILE_HANDLING_MODE_TYPE:
        return fileHandlingModeWord(FileHandlingModeType(value));
    case LANGUAGE_TYPE:
        return languageWord(LanguageType(value));
    case LINE_ENDING_TYPE:
        return lineEndingWord(LineEndingType(value));
    case NUMBER_FORMAT_TYPE:
        return numberFormatWord(NumberFormatType(value));
    case PANEL_PLACEMENT_TYPE:
        return panelPlacementWord(PanelPlacementType(value));
    case PARSING_STANDARD_TYPE:
        return parsingStandardWord(ParsingStandard(value));
    case REFRESH_BEHAVIOR_TYPE:
        return refreshBehaviorWord(FileChangeBehavior(value));
    case UUID_VERSION_TYPE:
        return uuidTypeWord(UuidType(value));
    default:
        return QString();
    }
}

// The name must exist in that scope; Q_ASSERT stops on a wrong name in builds where assertions are
// enabled. The reference points into the table itself, which is built once, so it stays valid
// after the call.
const ScriptSettingEntry &entryNamed(const char *name, int scope)
{
    const ScriptSettingEntry *entry = findScriptSetting(QLatin1String(name), scope);
    Q_ASSERT(entry);
    return *entry;
}

} // namespace

// The script-setting table, the words of the enumerated settings and the readers of set values.
class TestScriptingSettingWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these private slots through the meta-object and runs them in this order. A
    // slot ending in _data is not a test: it runs before its namesake and supplies the rows. The
    // slots without such a partner run once.
    void tableShape();
    void tableRows_data();
    void tableRows();
    void findIsExactAndScoped_data();
    void findIsExactAndScoped();
    void wordsReadBack_data();
    void wordsReadBack();
    void parsers_data();
    void parsers();
    void bomPreserveOnlyWhereAllowed();
    void switches_data();
    void switches();
    void numbers_data();
    void numbers();
    void minimumFollowsDataType_data();
    void minimumFollowsDataType();
    void values_data();
    void values();
    void fontFamily_data();
    void fontFamily();
    void lookupFailuresThrow();
};

// Pins the size of the table, the uniqueness of its names and the split between scopes. A failed
// QCOMPARE leaves the function, so the loop runs only on a table of the expected size.
void TestScriptingSettingWords::tableShape()
{
    const std::vector<ScriptSettingEntry> &table = scriptSettingTable();
    QCOMPARE(table.size(), std::size(expectedRows));
    // The literal catches a row dropped from both the table and expectedRows, which the comparison
    // of the two sizes would let through.
    QCOMPARE(table.size(), std::size_t(82));
    QSet<QString> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        names.insert(QLatin1String(table[i].name));
        // The 57 global rows come first, at indexes 0 to 56; the 25 table rows follow, at 57 to
        // 81. The casts give QCOMPARE two ints.
        QCOMPARE(table[i].scope, i < 57 ? int(SCOPE_GLOBAL) : int(SCOPE_TABLE));
    }
    // A set drops duplicates, so 82 entries mean that no name occurs twice, not even once in each
    // scope.
    QCOMPARE(names.size(), 82);
    // Built once: every call hands out the same rows.
    QCOMPARE(&scriptSettingTable(), &table);
}

// Passes the index rather than the row, since ExpectedRow is not a type Qt can carry in a test
// data column. The index then addresses both lists.
void TestScriptingSettingWords::tableRows_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < std::size(expectedRows); ++i)
        QTest::newRow(expectedRows[i].name) << int(i);
}

void TestScriptingSettingWords::tableRows()
{
    QFETCH(int, index);
    const ExpectedRow &expected = expectedRows[index];
    // at() throws if the table is shorter than expectedRows, where operator[] would read past its
    // end.
    const ScriptSettingEntry &entry = scriptSettingTable().at(std::size_t(index));
    // Wrapping both sides in QLatin1String compares the characters; bare const char pointers could
    // differ for equal text.
    QCOMPARE(QLatin1String(entry.name), QLatin1String(expected.name));
    QCOMPARE(entry.scope, expected.scope);
    QCOMPARE(entry.setting, expected.setting);
    QCOMPARE(entry.kind, expected.kind);
    // Compares addresses: the lookup must hand out the element inside the table, not a copy or
    // another row with equal content.
    QCOMPARE(findScriptSetting(QLatin1String(expected.name), expected.scope), &entry);
}

// Covers hits and misses of the lookup. The literals streamed into the name column are stored by
// Qt Test as QString, which matches the column type.
void TestScriptingSettingWords::findIsExactAndScoped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scope");
    QTest::addColumn<bool>("found");
    QTest::newRow("global name") << "show_tab_bar" << int(SCOPE_GLOBAL) << true;
    // The same name as the row before, so the scope alone decides the miss.
    QTest::newRow("global name in table scope") << "show_tab_bar" << int(SCOPE_TABLE) << false;
    QTest::newRow("table name") << "delimiter" << int(SCOPE_TABLE) << true;
    QTest::newRow("table name in global scope") << "delimiter" << int(SCOPE_GLOBAL) << false;
    // The table has "theme", so this miss shows that case counts in names, although the parsers
    // for setting words accept either case.
    QTest::newRow("other capitals") << "Theme" << int(SCOPE_GLOBAL) << false;
    // The lookup does no trimming of its own: with the leading blank, "theme" is not found.
    QTest::newRow("blanks are the caller's to trim") << " theme" << int(SCOPE_GLOBAL) << false;
    QTest::newRow("empty") << "" << int(SCOPE_GLOBAL) << false;
    // The table spells this name "auto_fit_column_width"; the shorter form must not work as an
    // alias.
    QTest::newRow("macro spelling") << "auto_fit_col_width" << int(SCOPE_TABLE) << false;
}

void TestScriptingSettingWords::findIsExactAndScoped()
{
    QFETCH(QString, name);
    QFETCH(int, scope);
    QFETCH(bool, found);
    QCOMPARE(findScriptSetting(name, scope) != nullptr, found);
}

// Each row runs value to word and then word to value. The two ends need not agree: readBack
// differs from value where several values share a word, where a writer falls back, or where the
// word cannot be set.
void TestScriptingSettingWords::wordsReadBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("word");
    // What the set of the same entry stores for the word; -1 where it is refused.
    QTest::addColumn<int>("readBack");
    const auto row
        = [](const char *what, SettingDataType kind, int value, const char *word, int readBack) {
              QTest::newRow(what) << int(kind) << value << QString::fromLatin1(word) << readBack;
          };
    row("date mdy", DATE_ORDERING_TYPE, MDY, "MDY", MDY);
    row("date dmy", DATE_ORDERING_TYPE, DMY, "DMY", DMY);
    row("date ymd", DATE_ORDERING_TYPE, YMD, "YMD", YMD);
    // 9 is none of the three orderings, so the writer falls back to "MDY", and that word then
    // reads back as MDY rather than 9.
    row("date other", DATE_ORDERING_TYPE, 9, "MDY", MDY);
    row("bom preserve", BOM_POLICY_TYPE, BOM_PRESERVE, "PRESERVE", BOM_PRESERVE);
    row("bom write", BOM_POLICY_TYPE, BOM_WRITE, "WRITE", BOM_WRITE);
    row("bom no write", BOM_POLICY_TYPE, BOM_NO_WRITE, "NO_WRITE", BOM_NO_WRITE);
    row("bom other", BOM_POLICY_TYPE, 9, "PRESERVE", BOM_PRESERVE);
    row("new file bom write", WRITE_BOM_TYPE, BOM_WRITE, "WRITE", BOM_WRITE);
    row("new file bom no write", WRITE_BOM_TYPE, BOM_NO_WRITE, "NO_WRITE", BOM_NO_WRITE);
    // Preserving makes no sense for the word set of this kind, so a stored BOM_PRESERVE is shown
    // as "NO_WRITE". Under BOM_POLICY_TYPE the same value is shown as "PRESERVE".
    row("new file bom preserve", WRITE_BOM_TYPE, BOM_PRESERVE, "NO_WRITE", BOM_NO_WRITE);
    row("mode edit", FILE_HANDLING_MODE_TYPE, EDIT, "EDIT", EDIT);
    row("mode stream edit", FILE_HANDLING_MODE_TYPE, STREAM_EDIT, "STREAM_EDIT", STREAM_EDIT);
    row("mode preview", FILE_HANDLING_MODE_TYPE, PREVIEW, "PREVIEW", PREVIEW);
    row("mode read only", FILE_HANDLING_MODE_TYPE, READ_ONLY, "READ_ONLY", READ_ONLY);
    row("mode other", FILE_HANDLING_MODE_TYPE, NO_FILE_HANDLING_MODE, "EDIT", EDIT);
    row("line ending windows", LINE_ENDING_TYPE, WINDOWS, "WINDOWS", WINDOWS);
    row("line ending unix", LINE_ENDING_TYPE, UNIX, "UNIX", UNIX);
    // MAC keeps its own word when read, but setting that word stores UNIX. So a script that reads
    // the setting and writes it straight back changes the stored value from MAC to UNIX.
    row("line ending mac sets lf", LINE_ENDING_TYPE, MAC, "MAC", UNIX);
    row("line ending linux sets lf", LINE_ENDING_TYPE, LINUX, "LINUX", UNIX);
    // The record separator has no word of its own and is shown as "UNIX", so writing the word back
    // loses it too.
    row("record separator reads unix", LINE_ENDING_TYPE, RECORD_SEPARATOR, "UNIX", UNIX);
    row("number format dot", NUMBER_FORMAT_TYPE, DOT_DECIMAL, "DOT_DECIMAL", DOT_DECIMAL);
    row("number format comma", NUMBER_FORMAT_TYPE, COMMA_DECIMAL, "COMMA_DECIMAL", COMMA_DECIMAL);
    row("number format other", NUMBER_FORMAT_TYPE, 7, "DOT_DECIMAL", DOT_DECIMAL);
    row("placement docked", PANEL_PLACEMENT_TYPE, DOCKED, "DOCKED", DOCKED);
    row("placement separate", PANEL_PLACEMENT_TYPE, SEPARATE, "SEPARATE", SEPARATE);
    // Unlike a fallback, the undefined placement is shown as it is, and its word is then refused.
    // The out-of-range 7 in the next row is shown as "DOCKED".
    row("placement undefined is refused", PANEL_PLACEMENT_TYPE, UNDEFINED, "UNDEFINED", -1);
    row("placement other", PANEL_PLACEMENT_TYPE, 7, "DOCKED", DOCKED);
    row("standard rfc", PARSING_STANDARD_TYPE, RFC_4180, "RFC_4180", RFC_4180);
    row("standard delimiter", PARSING_STANDARD_TYPE, DELIMITER, "DELIMITER", DELIMITER);
    row("standard all quotes", PARSING_STANDARD_TYPE, ALL_QUOTES, "ALL_QUOTES", ALL_QUOTES);
    row("standard sparse quotes", PARSING_STANDARD_TYPE, SPARSE_QUOTES, "SPARSE_QUOTES",
        SPARSE_QUOTES);
    row("standard ascii", PARSING_STANDARD_TYPE, ASCII_SEPARATED, "ASCII_SEPARATED",
        ASCII_SEPARATED);
    row("standard other", PARSING_STANDARD_TYPE, NO_STANDARD, "RFC_4180", RFC_4180);
    row("refresh auto", REFRESH_BEHAVIOR_TYPE, AUTO_REFRESH, "AUTO_REFRESH", AUTO_REFRESH);
    row("refresh ask", REFRESH_BEHAVIOR_TYPE, ASK, "ASK", ASK);
    row("refresh ignore", REFRESH_BEHAVIOR_TYPE, IGNORE, "IGNORE", IGNORE);
    row("refresh other", REFRESH_BEHAVIOR_TYPE, FILE_CHANGE_INVALID, "AUTO_REFRESH", AUTO_REFRESH);
    row("uuid v4", UUID_VERSION_TYPE, V4, "V4", V4);
    row("uuid v7", UUID_VERSION_TYPE, V7, "V7", V7);
    row("uuid other", UUID_VERSION_TYPE, 5, "V4", V4);

    // The position in the array is the LanguageType value, so the order must follow the enum:
    // entry 1, "GERMAN", is checked against language 1.
    const char *const languages[] = {
        "ENGLISH",
        "GERMAN",
        "SPANISH",
        "FRENCH",
        "ITALIAN",
        "JAPANESE",
        "KOREAN",
        "PORTUGUESE",
        "BRAZILIAN_PORTUGUESE",
        "SIMPLIFIED_CHINESE",
        "POLISH",
        "DUTCH",
        "RUSSIAN",
        "UKRAINIAN",
        "ROMANIAN",
        "TRADITIONAL_CHINESE",
    };
    // The bound 16 equals the length of the array. The text from qPrintable lives until the end of
    // the whole row call, which is long enough because newRow copies the tag.
    for (int language = 0; language < 16; ++language)
        row(qPrintable(QStringLiteral("language %1").arg(QLatin1String(languages[language]))),
            LANGUAGE_TYPE, language, languages[language], language);
    row("language undefined is refused", LANGUAGE_TYPE, CURRENT_LANGUAGE, "UNDEFINED", -1);

    // Indexed by EncodingType value from UTF8 up to the one before AUTO, 44 entries in all.
    // "UTF_16" and "UTF_32" appear three times each, for the plain form and its two
    // byte-order-mark variants. An encoding added before AUTO needs its word at the same position,
    // or the loop below reads wrong words or runs past the end.
    const char *const encodings[] = {
        "UTF_8",        "UTF_16",       "UTF_16BE",     "UTF_16LE",     "UTF_16",
        "UTF_16",       "UTF_32",       "UTF_32LE",     "UTF_32BE",     "UTF_32",
        "UTF_32",       "ISO_8859_1",   "ISO_8859_2",   "ISO_8859_3",   "ISO_8859_4",
        "ISO_8859_5",   "ISO_8859_6",   "ISO_8859_7",   "ISO_8859_8",   "ISO_8859_9",
        "ISO_8859_10",  "ISO_8859_13",  "ISO_8859_14",  "ISO_8859_15",  "ISO_8859_16",
        "WINDOWS_1250", "WINDOWS_1251", "WINDOWS_1252", "WINDOWS_1253", "WINDOWS_1254",
        "WINDOWS_1255", "WINDOWS_1256", "WINDOWS_1257", "WINDOWS_1258", "WINDOWS_949",
        "EUC_KR",       "EUC_JP",       "ISO_2022_JP",  "SHIFT_JIS",    "BIG5_HKSCS",
        "BIG5",         "GB_18030",     "KOI8_U",       "KOI8_R",
    };
    for (int encoding = UTF8; encoding < AUTO; ++encoding) {
        // A byte-order-mark variant reads as its plain form and sets that.
        int readBack = encoding;
        // For example, UTF16FFFE is shown as "UTF_16", and setting "UTF_16" stores UTF16, so the
        // expected read-back is UTF16 and not the variant. For the other encodings it is the value
        // itself.
        if (encoding == UTF16FEFF || encoding == UTF16FFFE)
            readBack = UTF16;
        else if (encoding == UTF32FEFF || encoding == UTF32FFFE)
            readBack = UTF32;
        row(qPrintable(QStringLiteral("encoding %1").arg(encoding)), ENCODING_TYPE, encoding,
            encodings[encoding], readBack);
    }
    row("encoding auto is refused", ENCODING_TYPE, AUTO, "(AUTO)", -1);
    // The parser refuses the empty word as well, so this value can be neither shown nor set by
    // name.
    row("no encoding has no word", ENCODING_TYPE, NO_ENCODING, "", -1);
}

// The parse starts from the expected word, not from the writer's result; the first comparison has
// already shown them equal. For the MAC row, MAC must give "MAC", and "MAC" must parse to UNIX.
void TestScriptingSettingWords::wordsReadBack()
{
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QString, word);
    QFETCH(int, readBack);
    QCOMPARE(writtenWord(SettingDataType(kind), value), word);
    QCOMPARE(parsedWord(SettingDataType(kind), text(word)), readBack);
}

// Spellings beyond the ones the writers produce. The value column holds JSON source, so a text
// carries its own quotes inside the raw string, while true, 8 and the empty entry stand for a
// boolean, a number and a missing value.
void TestScriptingSettingWords::parsers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("parsed");
    const auto row = [](const char *what, SettingDataType kind, const char *value, int parsed) {
        QTest::newRow(what) << int(kind) << QByteArray(value) << parsed;
    };
    row("bom lower case", WRITE_BOM_TYPE, R"("no_write")", BOM_NO_WRITE);
    row("bom hyphen", WRITE_BOM_TYPE, R"("No-Write")", BOM_NO_WRITE);
    // Blanks around the word are dropped, and the inner one counts as an underscore, like the
    // hyphen in the row above: " no write " reads as NO_WRITE.
    row("bom blank", WRITE_BOM_TYPE, R"(" no write ")", BOM_NO_WRITE);
    // Loose spelling has limits: a blank may replace an underscore, but the extra word "BOM" makes
    // the text unknown.
    row("bom display name", WRITE_BOM_TYPE, R"("Write BOM")", -1);
    row("bom not a text", WRITE_BOM_TYPE, "true", -1);
    row("encoding lower case", ENCODING_TYPE, R"("utf-8")", UTF8);
    // The raw string needs the delimiter j because the text contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early.
    row("encoding display name", ENCODING_TYPE, R"j("ISO 8859-15 (Latin-9)")j", ISO8859_15);
    // A variant can be set by its own name, although it is shown afterwards as plain "UTF_16".
    row("encoding bom variant name", ENCODING_TYPE, R"(" utf16fffe ")", UTF16FFFE);
    row("encoding auto", ENCODING_TYPE, R"("auto")", -1);
    row("encoding bracketed auto", ENCODING_TYPE, R"j("(auto)")j", -1);
    row("encoding unknown", ENCODING_TYPE, R"("klingon")", -1);
    // A number is refused even though encodings are ints underneath; a script must name the
    // encoding.
    row("encoding number", ENCODING_TYPE, "8", -1);
    row("mode lower case", FILE_HANDLING_MODE_TYPE, R"(" read_only ")", READ_ONLY);
    row("mode display word", FILE_HANDLING_MODE_TYPE, R"("read-only")", READ_ONLY);
    row("mode stream", FILE_HANDLING_MODE_TYPE, R"("stream")", STREAM_EDIT);
    row("mode unknown", FILE_HANDLING_MODE_TYPE, R"("look")", -1);
    row("language code", LANGUAGE_TYPE, R"("de")", GERMAN);
    row("language code with hyphen", LANGUAGE_TYPE, R"("pt-br")", BRAZILIAN_PORTUGUESE);
    row("language english name", LANGUAGE_TYPE, R"("Traditional Chinese")", TRADITIONAL_CHINESE);
    row("language word in lower case", LANGUAGE_TYPE, R"("simplified_chinese")",
        SIMPLIFIED_CHINESE);
    row("language unknown", LANGUAGE_TYPE, R"("klingon")", -1);
    row("number format word", NUMBER_FORMAT_TYPE, R"("comma")", COMMA_DECIMAL);
    row("number format unknown", NUMBER_FORMAT_TYPE, R"("hex")", -1);
    row("placement long word", PANEL_PLACEMENT_TYPE, R"("separate_placement")", SEPARATE);
    row("placement phrase", PANEL_PLACEMENT_TYPE, R"("Separate Window")", SEPARATE);
    row("placement dock", PANEL_PLACEMENT_TYPE, R"("dock")", DOCKED);
    // The empty entry becomes an Undefined value in json(), and a missing argument must be refused
    // rather than fall back to a default placement.
    row("placement missing", PANEL_PLACEMENT_TYPE, "", -1);
    row("standard hyphen and blank", PARSING_STANDARD_TYPE, R"("all-quotes")", ALL_QUOTES);
    row("standard blank", PARSING_STANDARD_TYPE, R"("sparse quotes")", SPARSE_QUOTES);
    row("standard joined", PARSING_STANDARD_TYPE, R"("rfc4180")", RFC_4180);
    row("standard unknown", PARSING_STANDARD_TYPE, R"("tsv")", -1);
    row("refresh lower case", REFRESH_BEHAVIOR_TYPE, R"(" ignore ")", IGNORE);
    // "refresh" is accepted for AUTO_REFRESH, while the similar "reload" in the next row is not.
    row("refresh setting word", REFRESH_BEHAVIOR_TYPE, R"("refresh")", AUTO_REFRESH);
    row("refresh unknown", REFRESH_BEHAVIOR_TYPE, R"("reload")", -1);
}

void TestScriptingSettingWords::parsers()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, value);
    QFETCH(int, parsed);
    QCOMPARE(parsedWord(SettingDataType(kind), json(value)), parsed);
}

// Calls the parser directly with both settings of the flag. The capitals differ between the two
// calls, but case does not matter to the parser; the flag makes the difference.
void TestScriptingSettingWords::bomPreserveOnlyWhereAllowed()
{
    using Policy = std::optional<BomPolicyType>;
    QCOMPARE(parseBomPolicyWord(text(QStringLiteral("preserve")), true), Policy(BOM_PRESERVE));
    QCOMPARE(parseBomPolicyWord(text(QStringLiteral("PRESERVE")), false), Policy());
}

// The column is optional<int> rather than optional<bool> because that is the type registered at
// the top: 1 is on, 0 is off, and empty means refused. Only JSON booleans are taken; a quoted
// "true" or the number 1 does not count as a switch.
void TestScriptingSettingWords::switches_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<std::optional<int>>("on");
    QTest::newRow("true") << QByteArray("true") << std::optional<int>(1);
    QTest::newRow("false") << QByteArray("false") << std::optional<int>(0);
    QTest::newRow("true in quotes") << QByteArray(R"("true")") << std::optional<int>();
    QTest::newRow("one") << QByteArray("1") << std::optional<int>();
    QTest::newRow("null") << QByteArray("null") << std::optional<int>();
    QTest::newRow("missing") << QByteArray() << std::optional<int>();
}

void TestScriptingSettingWords::switches()
{
    QFETCH(QByteArray, value);
    QFETCH(std::optional<int>, on);
    const std::optional<bool> read = scriptSettingBool(json(value));
    // Compared before either optional is read. When this passes and a value is expected, both hold
    // one, so the dereference below is valid. Without this check, a refused false could pass
    // unnoticed.
    QCOMPARE(read.has_value(), on.has_value());
    if (on)
        QCOMPARE(int(*read), *on);
}

// The kind decides how fractions are treated, and the minimum is given separately, empty for no
// lower bound. An empty number means the value is refused.
void TestScriptingSettingWords::numbers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<std::optional<int>>("minimum");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<std::optional<int>>("number");
    const std::optional<int> none;
    const auto row = [](const char *what, SettingDataType kind, std::optional<int> minimum,
                        const char *value, std::optional<int> number) {
        QTest::newRow(what) << int(kind) << minimum << QByteArray(value) << number;
    };
    row("whole", POSITIVE_INT_TYPE, 1, "12", 12);
    row("text of a number", POSITIVE_INT_TYPE, 1, R"("12")", none);
    // For whole-number kinds a fraction is refused, not rounded; the same fraction under
    // FLOAT_TYPE would be cut off.
    row("fraction", POSITIVE_INT_TYPE, 1, "12.5", none);
    row("zero below one", POSITIVE_INT_TYPE, 1, "0", none);
    row("one at the bound", POSITIVE_INT_TYPE, 1, "1", 1);
    row("zero at the bound", NON_NEGATIVE_INT_TYPE, 0, "0", 0);
    row("minus one below zero", INT_TYPE, 0, "-1", none);
    row("negative unbounded", INT_TYPE, none, "-5", -5);
    // 3e9 is a whole number but exceeds INT_MAX, 2147483647, so it must be refused and not
    // wrapped.
    row("past the range", INT_TYPE, none, "3e9", none);
    row("largest", INT_TYPE, none, "2147483647", INT_MAX);
    row("missing", INT_TYPE, none, "", none);
    // A real kind still yields an int, with the fraction cut off toward zero: 300.9 becomes 300,
    // not 301.
    row("real truncated", FLOAT_TYPE, 1, "300.9", 300);
    row("real whole", FLOAT_TYPE, 1, "24", 24);
    // The bound applies to the truncated number: 0.9 becomes 0, which is below 1.
    row("real truncated below one", FLOAT_TYPE, 1, "0.9", none);
    row("real negative", FLOAT_TYPE, 1, "-0.5", none);
    row("real past the range", FLOAT_TYPE, 1, "1e12", none);
    row("real just past the range", FLOAT_TYPE, 1, "2147483648", none);
    // Pairs with the row above to fix the upper edge. 2147483647.5 is larger than INT_MAX, but
    // truncates to exactly INT_MAX and is accepted, while 2147483648 is one too many. A plain
    // "greater than INT_MAX" test before truncation would wrongly refuse this one.
    row("real largest", FLOAT_TYPE, 1, "2147483647.5", INT_MAX);
    row("real in a text", FLOAT_TYPE, 1, R"("300")", none);
    row("real null", FLOAT_TYPE, 1, "null", none);
}

void TestScriptingSettingWords::numbers()
{
    QFETCH(int, kind);
    QFETCH(std::optional<int>, minimum);
    QFETCH(QByteArray, value);
    QFETCH(std::optional<int>, number);
    // Comparing whole optionals keeps an accepted 0 apart from a refusal, which is empty.
    QCOMPARE(scriptSettingInteger(json(value), SettingDataType(kind), minimum), number);
}

// The bound hangs on the individual setting: default_row_height, number_of_buffer_rows and
// first_row_index are all INT_TYPE, yet their minimums are 1, 0 and none.
void TestScriptingSettingWords::minimumFollowsDataType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scope");
    QTest::addColumn<std::optional<int>>("minimum");
    const std::optional<int> none;
    const auto row = [](const char *name, int scope, std::optional<int> minimum) {
        QTest::newRow(name) << QString::fromLatin1(name) << scope << minimum;
    };
    row("text_size", SCOPE_GLOBAL, 1);
    row("text_font_size", SCOPE_GLOBAL, 1);
    row("default_row_height", SCOPE_GLOBAL, 1);
    row("default_column_width", SCOPE_GLOBAL, 1);
    row("minimum_number_of_table_rows", SCOPE_GLOBAL, 1);
    row("minimum_number_of_table_columns", SCOPE_GLOBAL, 1);
    // A buffer or header count of 0 is a legal choice, whereas sizes and minimum table dimensions
    // start at 1.
    row("number_of_buffer_rows", SCOPE_GLOBAL, 0);
    row("number_of_buffer_columns", SCOPE_GLOBAL, 0);
    row("num_header_rows", SCOPE_TABLE, 0);
    row("num_header_cols", SCOPE_TABLE, 0);
    // No minimum means that negative indexes are accepted, which differs from a minimum of 0.
    row("first_row_index", SCOPE_TABLE, none);
    row("first_col_index", SCOPE_TABLE, none);
    row("minimum_row_height_for_auto_fit", SCOPE_TABLE, 1);
    row("maximum_column_width_for_auto_fit", SCOPE_TABLE, 1);
    // A setting that is not a number has no bound either, so the empty result does not by itself
    // mean "an unbounded number".
    row("show_tab_bar", SCOPE_GLOBAL, none);
}

void TestScriptingSettingWords::minimumFollowsDataType()
{
    QFETCH(QString, name);
    QFETCH(int, scope);
    QFETCH(std::optional<int>, minimum);
    const ScriptSettingEntry *entry = findScriptSetting(name, scope);
    // Stops the row on an unknown name, since the next line dereferences the pointer.
    QVERIFY(entry);
    QCOMPARE(scriptSettingMinimum(entry->setting), minimum);
}

// What a script gets for a stored value. The reply column is JSON source, so a word carries its
// quotes and a number does not.
void TestScriptingSettingWords::values_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QByteArray>("reply");
    const auto row = [](const char *what, const char *name, int scope, const QVariant &stored,
                        const char *reply) {
        QTest::newRow(what) << QString::fromLatin1(name) << scope << stored << QByteArray(reply);
    };
    row("bool", "show_tab_bar", SCOPE_GLOBAL, false, "false");
    row("integer", "text_size", SCOPE_GLOBAL, 14, "14");
    // A FLOAT_TYPE setting that holds the int 300 replies with the plain number 300.
    row("real of an integer setting", "maximum_row_height_for_auto_fit", SCOPE_TABLE, 300, "300");
    row("text", "delimiter", SCOPE_TABLE, QStringLiteral(";"), R"(";")");
    row("path text", "text_editor", SCOPE_GLOBAL, QStringLiteral("/usr/bin/vi"),
        R"("/usr/bin/vi")");
    // Enum settings may be stored as a bare int; the int 2 must come out as the word "NO_WRITE",
    // not as the number.
    row("bom policy held as an int", "bom_policy_for_existing_unicode_files", SCOPE_GLOBAL, 2,
        R"("NO_WRITE")");
    // An int outside the enum replies with the fallback word, so a script still receives a valid
    // word.
    row("bom policy outside the three", "bom_policy_for_existing_unicode_files", SCOPE_GLOBAL, 7,
        R"("PRESERVE")");
    // Here the variant holds the enum type itself instead of an int, and the reply must be the
    // same kind of word.
    row("bom policy held as its enum", "bom_policy_for_new_utf8_files", SCOPE_GLOBAL,
        QVariant::fromValue(BOM_WRITE), R"("WRITE")");
    row("encoding bom variant", "save_encoding", SCOPE_TABLE, int(UTF32FFFE), R"("UTF_32")");
    // Reading shows automatic detection as "(AUTO)", although a set refuses that word.
    row("encoding auto", "encoding", SCOPE_TABLE, int(AUTO), R"j("(AUTO)")j");
    row("language", "language", SCOPE_GLOBAL, int(BRAZILIAN_PORTUGUESE),
        R"("BRAZILIAN_PORTUGUESE")");
    row("line ending record separator", "line_ending", SCOPE_TABLE, int(RECORD_SEPARATOR),
        R"("UNIX")");
    row("placement", "console_panel_placement", SCOPE_GLOBAL, int(SEPARATE), R"("SEPARATE")");
    row("date ordering", "date_ordering", SCOPE_TABLE, int(YMD), R"("YMD")");
    row("file handling mode", "file_handling_mode", SCOPE_TABLE, int(PREVIEW), R"("PREVIEW")");
    row("number format", "number_format", SCOPE_TABLE, int(COMMA_DECIMAL), R"("COMMA_DECIMAL")");
    row("parsing standard", "save_parsing_standard", SCOPE_TABLE, int(ASCII_SEPARATED),
        R"("ASCII_SEPARATED")");
    row("refresh behaviour", "behavior_when_file_is_changed_externally", SCOPE_GLOBAL, int(IGNORE),
        R"("IGNORE")");
    row("uuid type", "uuid_type", SCOPE_GLOBAL, int(V7), R"("V7")");
    // The stored text is a font description with comma-separated fields; the reply keeps just the
    // family in the first one, without the size 12.
    row("font family of a description", "font", SCOPE_GLOBAL,
        QStringLiteral("Noto Sans,12,-1,5,400,0,0,0,0,0"), R"("Noto Sans")");
}

void TestScriptingSettingWords::values()
{
    QFETCH(QString, name);
    QFETCH(int, scope);
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, reply);
    const ScriptSettingEntry *entry = findScriptSetting(name, scope);
    QVERIFY(entry);
    // A new object for each row, so a value stored by one row cannot affect the next.
    Settings settings;
    settings.setVariantValue(entry->setting, stored);
    // Comparing as JSON values checks the type as well as the content: the number 14 and the text
    // "14" are different.
    QCOMPARE(scriptSettingValue(settings, *entry), json(reply));
}

// The three forms in which a font setting may be held: a QFont, a bare family name and a
// comma-separated description. Each must yield the family alone.
void TestScriptingSettingWords::fontFamily_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("family");
    QTest::newRow("a font") << QVariant::fromValue(QFont(QStringLiteral("Noto Serif"), 9))
                            << "Noto Serif";
    QTest::newRow("a family") << QVariant(QStringLiteral("Noto Mono")) << "Noto Mono";
    QTest::newRow("a description")
        << QVariant(QStringLiteral("Noto Sans,11,-1,5,400,0,0,0,0,0")) << "Noto Sans";
}

void TestScriptingSettingWords::fontFamily()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, family);
    Settings settings;
    settings.setVariantValue(TABLE_FONT_SETTING, stored);
    QCOMPARE(fontSettingFamily(settings, TABLE_FONT_SETTING), family);

    // A blank or "0" stands for no choice: the default's family.
    const Settings defaults;
    // Taken from an untouched Settings object instead of a literal, so the test holds whatever the
    // default font is.
    const QString defaultFamily = fontSettingFamily(defaults, TABLE_FONT_SETTING);
    // Without this check, the loop below would pass even if both sides came out empty.
    QVERIFY(!defaultFamily.isEmpty());
    // Works on the object that still holds the row's font, so a reader that kept the old value
    // would show up unless that family is also the default.
    for (const QString &unset : { QStringLiteral("0"), QString() }) {
        settings.setVariantValue(TABLE_FONT_SETTING, unset);
        QCOMPARE(fontSettingFamily(settings, TABLE_FONT_SETTING), defaultFamily);
    }
}

// Errors while reading a setting must reach the caller as exceptions with fixed texts. Two cases
// are covered: the setting is absent from the map, and its stored data type does not fit the table
// entry.
void TestScriptingSettingWords::lookupFailuresThrow()
{
    Settings settings;
    settings.settingsById.erase(THEME_SETTING);
    settings.settingsById.erase(TABLE_FONT_SETTING);
    // Returns the text of the exception, or an empty string if nothing was thrown, so that a
    // missing throw fails the comparison instead of going unnoticed. The capture by reference lets
    // later changes to settings take effect in the next call.
    const auto messageOf = [&settings](const char *name) {
        try {
            scriptSettingValue(settings, entryNamed(name, SCOPE_GLOBAL));
        } catch (const std::exception &error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    QCOMPARE(messageOf("theme"), QStringLiteral("invalid map<K, T> key"));
    // The font replies with a family rather than its stored text, and its absence must be reported
    // in the same way as for the theme.
    QCOMPARE(messageOf("font"), QStringLiteral("invalid map<K, T> key"));
    // The table still lists this setting as REFRESH_BEHAVIOR_TYPE, so after this change the stored
    // type and the table disagree, and the read must throw instead of converting the value.
    settings.settingsById.at(REFRESH_BEHAVIOR_SETTING)->dataType = BOOL_TYPE;
    QCOMPARE(messageOf("behavior_when_file_is_changed_externally"), QStringLiteral("Invalid type"));
}

// Generates main() with the application object and runs the slots. The .moc file included below is
// needed because a class with Q_OBJECT is declared in this source file rather than in a header.
QTEST_MAIN(TestScriptingSettingWords)
#include "tst_scripting_settingwords.moc"
