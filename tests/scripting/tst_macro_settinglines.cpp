/*
 * Checks the text that a setting change leaves in a recorded macro, an assignment such as
 * "zb.table.delimiter = ';'". Three tests call macroSettingName and macroSettingLine directly: one
 * compares the complete set of names, one covers settings that must yield no line, and one pins
 * the exact line for many kinds of value. The last test takes the whole route instead, from a
 * Settings object through the installed writer to the recorder's list of lines. That route uses
 * the single shared MacroRecorder, so its state is reset after every test.
 */
#include "core/fileparams.h"
#include "core/settingenums.h"
#include "scripting/host/macrosettinglines.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "settings/settings.h"
#include "ui/theme.h"

#include <QFont>
#include <QtTest>

// The assignment lines that setting changes leave in a macro.
class TestMacroSettingLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot after each test function, and after each row of a data-driven one. It
    // also runs when a check has failed, which matters because a failed QVERIFY or QCOMPARE
    // returns from the test at once and would otherwise leave the shared recorder running.
    void cleanup()
    {
        // Called even when nothing is being recorded, as after the tests that never start the
        // recorder.
        MacroRecorder::instance().stopRecording();
        // An empty writer takes the place of the one settingsModelReportsTheLine installs, so it
        // does not carry over into a later test.
        MacroRecorder::instance().setSettingLineWriter({});
    }

    // Compares in both directions: a name missing from the code and a name missing from these
    // lists both fail. Giving a further setting a macro name therefore means adding it here and
    // raising the total at the end.
    void everyNamedSetting()
    {
        // The macro names, not the script names: "column" words are shortened.
        const QStringList table {
            "auto_fit_col_width",
            "auto_fit_row_height",
            "date_ordering",
            "delimiter",
            "encoding",
            "file_handling_mode",
            "first_col_index",
            "first_row_index",
            "freeze_header_cols",
            "freeze_header_rows",
            "highlight_header_cols",
            "highlight_header_rows",
            "line_ending",
            "maximum_col_width_for_auto_fit",
            "maximum_row_height_for_auto_fit",
            "minimum_col_width_for_auto_fit",
            "minimum_row_height_for_auto_fit",
            "number_format",
            "num_header_cols",
            "num_header_rows",
            "parsing_standard",
        };
        // These names get the "zb.settings." prefix below, while the list above gets "zb.table.".
        // Moving an entry between the lists changes the line that is expected for it.
        const QStringList global {
            "auto_suggest_when_editing",
            "case_sensitive_sorting",
            "let_cell_editor_panel_consume_navigation_keystrokes",
            "data_analysis_panel_placement",
            "default_col_width",
            "default_row_height",
            "detect_imported_file_type_upon_opening_file",
            "enable_check_for_updates",
            "text_editor",
            "fade_outside_of_data_region",
            "highlight_main_selected_cells_col",
            "highlight_main_selected_cells_row",
            "ignore_table_transpose_when_saving",
            "language",
            "minimum_number_of_table_cols",
            "minimum_number_of_table_rows",
            "number_of_buffer_cols",
            "number_of_buffer_rows",
            "online_map",
            "behavior_when_file_is_changed_externally",
            "remove_extraneous_rows_cols_on_file_save",
            "represent_cols_as_letters",
            "retain_sort_and_filters_upon_file_refresh",
            "save_after_each_edit",
            "save_with_trailing_delimiters",
            "search_engine",
            "shade_every_other_col",
            "shade_every_other_row",
            "show_cell_editor_panel",
            "show_col_labels",
            "show_console_panel",
            "show_data_analysis_panel",
            "show_row_labels",
            "show_side_bar_folders",
            "show_side_bar_open_files",
            "show_side_bar",
            "show_tab_bar",
            "show_text_editor_panel",
            "show_utilities_panel",
            "snap_to_col_after_scrolling",
            "snap_to_row_after_scrolling",
            "suppress_auto_fit_warnings",
            "font",
            "text_size",
            "text_editor_panel_placement",
            "theme",
            "uuid_type",
        };
        QStringList expected;
        for (const QString &name : table)
            expected << QStringLiteral("zb.table.") + name;
        for (const QString &name : global)
            expected << QStringLiteral("zb.settings.") + name;
        QStringList named;
        // Walks the enumeration by number, with NO_SETTING itself included. Ids without a macro
        // name give an empty result and are skipped.
        for (int id = 0; id <= NO_SETTING; ++id) {
            if (const auto name = macroSettingName(SettingType(id)))
                named << name->object + QLatin1Char('.') + name->name;
        }
        // Names are collected in enumeration order and the lists above have their own order, so
        // both sides are sorted before comparing. Duplicates survive sorting, so two ids that
        // share one name still fail the test.
        expected.sort();
        named.sort();
        QCOMPARE(named, expected);
        // 21 table names plus 47 global names.
        QCOMPARE(named.size(), 68);
    }

    void settingsWithoutName_data()
    {
        // The column types must match the types given to QFETCH, and every row must stream its
        // values in column order.
        QTest::addColumn<SettingType>("setting");
        QTest::addColumn<QVariant>("value");
        // The rows carry plausible values, so an empty line comes from the setting having no name
        // and not from an unusable value.
        QTest::newRow("existing unicode BOM policy")
            << BOM_POLICY_EXISTING_UNICODE_SETTING << QVariant(1);
        QTest::newRow("new UTF-8 BOM policy") << BOM_POLICY_UTF8_SETTING << QVariant(1);
        QTest::newRow("new UTF-16/32 BOM policy") << BOM_POLICY_UTF16_UTF32_SETTING << QVariant(1);
        QTest::newRow("console panel placement") << CONSOLE_PANEL_PLACEMENT << QVariant(1);
        QTest::newRow("show white space") << SHOW_WHITE_SPACE_SETTING << QVariant(true);
        QTest::newRow("sync panes") << SYNC_PANES_SETTING << QVariant(true);
        QTest::newRow("text editor font")
            << TEXT_EDITOR_FONT_SETTING << QVariant(QStringLiteral("Courier"));
        QTest::newRow("text editor font size") << TEXT_EDITOR_FONT_SIZE_SETTING << QVariant(9);
        QTest::newRow("text editor side bar")
            << TEXT_EDITOR_SHOW_SIDE_BAR_SETTING << QVariant(false);
        QTest::newRow("text editor tab bar") << TEXT_EDITOR_SHOW_TAB_BAR_SETTING << QVariant(false);
        // The save delimiter, save encoding and save parsing standard give no line, whereas their
        // reload counterparts do, as the rows of lines_data show.
        QTest::newRow("save delimiter")
            << DELIMITER_FILE_SAVE_SETTING << QVariant(QStringLiteral(";"));
        QTest::newRow("save encoding") << ENCODING_FILE_SAVE_SETTING << QVariant(int(UTF16));
        QTest::newRow("save parsing standard") << PARSING_STANDARD_FILE_SAVE_SETTING << QVariant(2);
        QTest::newRow("write BOM") << WRITE_BOM_POLICY << QVariant(true);
        QTest::newRow("a setting scripts do not name")
            << UNDO_MEMORY_LIMIT_SETTING << QVariant(100);
        QTest::newRow("a plug-in setting") << NO_SETTING << QVariant(true);
    }

    void settingsWithoutName()
    {
        QFETCH(SettingType, setting);
        QFETCH(QVariant, value);
        // Both functions are checked because they have to agree: no name, and hence an empty
        // string as the line.
        QVERIFY(!macroSettingName(setting));
        QCOMPARE(macroSettingLine(setting, value), QString());
    }

    void lines_data()
    {
        QTest::addColumn<SettingType>("setting");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("tab bar off")
            << SHOW_TAB_BAR_SETTING << QVariant(false) << "zb.settings.show_tab_bar = False";
        // Text values are written in single quotes, whereas booleans and integers are written
        // bare.
        QTest::newRow("table delimiter")
            << DELIMITER_RELOAD_SETTING << QVariant(QStringLiteral(";"))
            << "zb.table.delimiter = ';'";
        QTest::newRow("comma decimal")
            << NUMBER_FORMAT_SETTING << QVariant::fromValue(COMMA_DECIMAL)
            << "zb.table.number_format = 'COMMA_DECIMAL'";
        QTest::newRow("table font size")
            << TABLE_FONT_SIZE_SETTING << QVariant(11) << "zb.settings.text_size = 11";
        QTest::newRow("auto detection")
            << ENCODING_RELOAD_SETTING << QVariant::fromValue(AUTO) << "zb.table.encoding = 'AUTO'";
        // An enumeration may arrive as its own type or as a plain integer; both forms must end up
        // as the enumerator's name in quotes.
        QTest::newRow("UTF-8 by its enumerator")
            << ENCODING_RELOAD_SETTING << QVariant(int(UTF8)) << "zb.table.encoding = 'UTF8'";
        QTest::newRow("a byte-order variant keeps its name")
            << ENCODING_RELOAD_SETTING << QVariant::fromValue(UTF16FEFF)
            << "zb.table.encoding = 'UTF16FEFF'";
        // Value 4 is accepted as a line ending but is written under the name UNIX.
        QTest::newRow("record separator reads as LF")
            << LINE_ENDING_FILE_SAVE_SETTING << QVariant::fromValue(LineEndingType(4))
            << "zb.table.line_ending = 'UNIX'";
        QTest::newRow("placement held as an integer")
            << TEXT_EDITOR_PANEL_PLACEMENT << QVariant(1)
            << "zb.settings.text_editor_panel_placement = 'SEPARATE'";
        // An integer that matches no enumerator still gives a valid line through a fallback name:
        // 7 becomes DOCKED here, and 5 becomes V4 in the uuid row below.
        QTest::newRow("placement outside its enumeration")
            << DATA_ANALYSIS_PANEL_PLACEMENT << QVariant(7)
            << "zb.settings.data_analysis_panel_placement = 'DOCKED'";
        QTest::newRow("date ordering") << DATE_ORDERING_SETTING << QVariant::fromValue(DMY)
                                       << "zb.table.date_ordering = 'DMY'";
        // Rows with a bare integer also pin the numbering of the enumeration, so reordering its
        // enumerators would break them.
        QTest::newRow("read-only") << FILE_HANDLING_MODE_SETTING << QVariant(3)
                                   << "zb.table.file_handling_mode = 'READ_ONLY'";
        QTest::newRow("language") << LANGUAGE_SETTING << QVariant::fromValue(BRAZILIAN_PORTUGUESE)
                                  << "zb.settings.language = 'BRAZILIAN_PORTUGUESE'";
        QTest::newRow("parsing standard") << PARSING_STANDARD_RELOAD_SETTING << QVariant(3)
                                          << "zb.table.parsing_standard = 'SPARSE_QUOTES'";
        QTest::newRow("refresh behaviour")
            << REFRESH_BEHAVIOR_SETTING << QVariant::fromValue(IGNORE)
            << "zb.settings.behavior_when_file_is_changed_externally = 'IGNORE'";
        QTest::newRow("uuid v7") << UUID_TYPE_SETTING << QVariant(1)
                                 << "zb.settings.uuid_type = 'V7'";
        QTest::newRow("uuid outside its enumeration")
            << UUID_TYPE_SETTING << QVariant(5) << "zb.settings.uuid_type = 'V4'";
        QTest::newRow("font held as a font")
            << TABLE_FONT_SETTING << QVariant(QFont(QStringLiteral("Arial")))
            << "zb.settings.font = 'Arial'";
        // Of a comma-separated font description just the family is kept, so the size 12 does not
        // reach the line.
        QTest::newRow("font held as its description")
            << TABLE_FONT_SETTING << QVariant(QStringLiteral("Verdana,12,-1,5,400,0,0,0,0,0"))
            << "zb.settings.font = 'Verdana'";
        // The theme is set by the lower-case "light", yet the line is expected to carry "Light".
        Theme light;
        light.setTheme(QStringLiteral("light"));
        QTest::newRow("theme") << THEME_SETTING << QVariant::fromValue(light)
                               << "zb.settings.theme = 'Light'";
        // The setting decides how the value is written, not the type held in the QVariant: an
        // integer 1 becomes True for a switch.
        QTest::newRow("switch by data type") << SHADE_EVERY_OTHER_COLUMN_SETTING << QVariant(1)
                                             << "zb.settings.shade_every_other_col = True";
        // Text "-1" loses its quotes for the same reason, and the sign is kept.
        QTest::newRow("integer held as text")
            << FIRST_COLUMN_INDEX_SETTING << QVariant(QStringLiteral("-1"))
            << "zb.table.first_col_index = -1";
        // A double of 40.0 must come out as 40, without a decimal part.
        QTest::newRow("auto-fit bound by its integer type")
            << MINIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING << QVariant(40.0)
            << "zb.table.minimum_col_width_for_auto_fit = 40";
        // The quote inside the path is escaped with a backslash so that it does not end the Python
        // string early. The doubled backslash here is C++ escaping for a single one in the line.
        QTest::newRow("path with a quote")
            << EXTERNAL_TEXT_EDITOR_SETTING << QVariant(QStringLiteral("/opt/o'neil/edit"))
            << "zb.settings.text_editor = '/opt/o\\'neil/edit'";
        QTest::newRow("domain") << SEARCH_ENGINE_SETTING
                                << QVariant(QStringLiteral("search.example"))
                                << "zb.settings.search_engine = 'search.example'";
    }

    void lines()
    {
        QFETCH(SettingType, setting);
        QFETCH(QVariant, value);
        QFETCH(QString, line);
        QCOMPARE(macroSettingLine(setting, value), line);
    }

    // The settings model reports, the installed writer turns the report into the line.
    void settingsModelReportsTheLine()
    {
        // The writer has to be in place before the settings change, since cleanup leaves the
        // recorder without one.
        installMacroSettingLineWriter();
        MacroRecorder &recorder = MacroRecorder::instance();
        QVERIFY(recorder.startRecording());
        Settings settings;
        settings.setBoolValue(SHOW_TAB_BAR_SETTING, false);
        // Repeating the same value changes nothing, so the expected list holds the tab bar line
        // once.
        settings.setBoolValue(SHOW_TAB_BAR_SETTING, false);
        // This setting has no macro name, so it must add neither a line nor a blank entry.
        settings.setBoolValue(SYNC_PANES_SETTING, true);
        settings.setIntValue(TEXT_EDITOR_PANEL_PLACEMENT, 1);
        QStringList lines;
        // Stopping hands over the recorded lines, in the order in which the settings were changed.
        QVERIFY(recorder.stopRecording(&lines));
        QCOMPARE(lines,
                 QStringList({ "zb.settings.show_tab_bar = False",
                               "zb.settings.text_editor_panel_placement = 'SEPARATE'" }));
    }
};

// QTEST_MAIN creates the application object before the tests run, which the QFont values need. The
// moc file is included below because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestMacroSettingLines)
#include "tst_macro_settinglines.moc"
