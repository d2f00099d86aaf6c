/*
 * Checks the built-in settings as a fresh Settings object holds them: their flags and defaults,
 * how a text becomes a stored value, and how that value becomes text again for display and for the
 * file. The conversion tests are data-driven: Qt Test calls the function ending in _data first,
 * then runs the test of the same name once per row. Test functions construct their own Settings,
 * so a value set in one row cannot reach the next. The state they share is the colour scheme
 * override, which initTestCase sets first because the last theme test needs a light desktop.
 */
#include "platform/platformcolorscheme.h"
#include "settings/settings.h"

#include <QtTest>

#include <set>

namespace {

// Gives writable access to a record by its id. The map's at() throws std::out_of_range for an
// unregistered id, so a wrong id ends the test instead of quietly adding an empty entry as
// operator[] would. Use the reference only while the given Settings lives.
Setting &record(Settings &settings, SettingType id)
{
    return *settings.settingsById.at(id);
}

} // namespace

// Private slots are what Qt Test runs, in the order they are declared. A slot whose name ends in
// _data is not run as a test but fills the table for its namesake, so the two names must change
// together.
class TestSettingsBuiltin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Without a fixed scheme the palette picked for the System theme would follow the desktop
        // of the machine, and the expected "Sepia" in darkDefaultThemeFeedsResolution would hold
        // on light desktops only.
        PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Light);
    }

    // Compares every built-in record with two id tables kept here by hand. A new built-in that is
    // unlisted or has scope 2 must be added to the matching set, or this test fails for it.
    void tableShapeOfTheBuiltIns()
    {
        const Settings settings;
        // The first eight ids also appear in perTable, while the second eight do not. Being
        // unlisted and having scope 2 are therefore separate properties: id 16 has both, id 60 is
        // only unlisted, and id 0 only has scope 2.
        const std::set<int> unlisted { 16, 17, 20, 21, 35, 48, 49, 87,
                                       60, 62, 63, 65, 66, 67, 69, 70 };
        const std::set<int> perTable { 0,  1,  11, 16, 17, 20, 21, 24, 25, 26, 27, 28, 29,
                                       30, 35, 36, 37, 38, 41, 42, 45, 46, 48, 49, 87 };
        for (const auto &setting : settings.settings) {
            // Passes when exactly one side is true: id 16 is in the set, so its listed flag must
            // be false, and id 0 is not, so its flag must be true. The stable id is the failure
            // message because the loop would otherwise not tell which record broke.
            QVERIFY2(setting->listed != bool(unlisted.count(setting->id)),
                     qPrintable(setting->stableId));
            QCOMPARE(setting->scope, perTable.count(setting->id) ? 2 : 1);
            // Nothing has been parsed yet, so a difference here means a record starts with a value
            // other than its own default.
            QCOMPARE(setting->value, setting->defaultValue);
            QCOMPARE(setting->source, QStringLiteral("core"));
            // The external flag separates plug-in records from built-in ones, and userValueSet
            // must stay false until a value is really set, so both are off in a new registry.
            QVERIFY(!setting->external && !setting->userValueSet);
            QVERIFY(setting->category.isEmpty() && setting->order == 0);
            // Both converters have to be present on each built-in, because the tests below go from
            // text to value and back for many different data types.
            QVERIFY(setting->fromText && setting->toText);
        }
    }

    void fromTextStoresByDataType_data()
    {
        QTest::addColumn<SettingType>("id");
        QTest::addColumn<QString>("text");
        // The expected value is a QVariant so that a row fixes the stored type as well as the
        // content: QVariant(true) and QVariant(1) are different expectations.
        QTest::addColumn<QVariant>("stored");

        // true|false: trimmed, case-insensitive, else the default.
        QTest::newRow("bool: padded upper case")
            << SAVE_AFTER_EACH_EDIT_SETTING << " TRUE " << QVariant(true);
        QTest::newRow("bool: yes keeps the default")
            << SAVE_AFTER_EACH_EDIT_SETTING << "yes" << QVariant(false);
        // The default is true here and false in the row above. Together they show that unknown
        // text leads to the record's own default and not to a fixed false.
        QTest::newRow("bool: garbage keeps a true default")
            << SHOW_TAB_BAR_SETTING << "x" << QVariant(true);

        // integer >= 1
        QTest::newRow("integer >= 1: a number") << TABLE_FONT_SIZE_SETTING << "14" << QVariant(14);
        QTest::newRow("integer >= 1: not a number")
            << TABLE_FONT_SIZE_SETTING << "abc" << QVariant(12);
        // Zero parses as a number but lies below the lower bound of 1, so the result is the
        // default 12 and not a value clamped to 1.
        QTest::newRow("integer >= 1: zero") << TABLE_FONT_SIZE_SETTING << "0" << QVariant(12);
        QTest::newRow("integer >= 1: negative") << TABLE_FONT_SIZE_SETTING << "-3" << QVariant(12);
        // One is the smallest value the bound lets through, which catches a comparison written as
        // > 1.
        QTest::newRow("integer >= 1: one") << DEFAULT_ROW_HEIGHT_SETTING << "1" << QVariant(1);

        // integer >= 0
        QTest::newRow("integer >= 0: zero") << NUMBER_OF_HEADER_ROWS_SETTING << "0" << QVariant(0);
        // The default of this setting is 1, so this row and the zero row above have different
        // results: a stored 0 cannot be mistaken for the fallback.
        QTest::newRow("integer >= 0: not a number")
            << NUMBER_OF_HEADER_ROWS_SETTING << "x" << QVariant(1);
        QTest::newRow("integer >= 0: negative")
            << NUMBER_OF_HEADER_ROWS_SETTING << "-3" << QVariant(1);

        // integer
        QTest::newRow("integer: negative") << FIRST_ROW_INDEX_SETTING << "-3" << QVariant(-3);
        // A fraction is refused as a whole. Truncating "1.5" would store 1 and rounding would
        // store 2, while the expected value is 0.
        QTest::newRow("integer: not a number")
            << FIRST_COLUMN_INDEX_SETTING << "1.5" << QVariant(0);

        // texts
        QTest::newRow("delimiter: empty stays empty")
            << DELIMITER_RELOAD_SETTING << "" << QVariant(QString());
        // Spaces may belong to a delimiter, so the text is stored with all three characters.
        // Trimming it, as is done for booleans, would turn " ; " into ";" and change how a file is
        // written.
        QTest::newRow("delimiter: taken as it is")
            << DELIMITER_FILE_SAVE_SETTING << " ; " << QVariant(QStringLiteral(" ; "));
        // Off Windows the default is the desktop's handler of the file.
        QTest::newRow("external editor: empty restores the default")
            << EXTERNAL_TEXT_EDITOR_SETTING << "" << QVariant(QStringLiteral("xdg-open"));
        QTest::newRow("external editor: a path") << EXTERNAL_TEXT_EDITOR_SETTING << "/usr/bin/vi"
                                                 << QVariant(QStringLiteral("/usr/bin/vi"));
        QTest::newRow("search engine: empty restores the default")
            << SEARCH_ENGINE_SETTING << "" << QVariant(QStringLiteral("duckduckgo.com"));
        QTest::newRow("online map: empty restores the default")
            << ONLINE_MAP_SETTING << "" << QVariant(QStringLiteral("duckduckgo.com"));

        // enumerations
        QTest::newRow("refresh: exact word") << REFRESH_BEHAVIOR_SETTING << "ask" << QVariant(1);
        // This built-in accepts only the lower-case word, so "Ask" gives 0 and not 1. The display
        // text of the value is also "Ask", which means the display form cannot be fed back into
        // this setting.
        QTest::newRow("refresh: capitalised keeps the default")
            << REFRESH_BEHAVIOR_SETTING << "Ask" << QVariant(0);
        // The trailing space alone makes the word unknown: "ignore" gives 2 in the next row,
        // "ignore " gives 0.
        QTest::newRow("refresh: padded keeps the default")
            << TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING << "ignore " << QVariant(0);
        QTest::newRow("refresh: ignore")
            << TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING << "ignore" << QVariant(2);
        QTest::newRow("BOM policy: write")
            << BOM_POLICY_EXISTING_UNICODE_SETTING << "write" << QVariant(1);
        QTest::newRow("BOM policy: unknown keeps the default")
            << BOM_POLICY_EXISTING_UNICODE_SETTING << "sometimes" << QVariant(0);
        // The UTF-8 setting starts as "Do not write BOM", so reaching 1 proves that the display
        // wording was understood and is not just the default showing through.
        QTest::newRow("write BOM: display text")
            << BOM_POLICY_UTF8_SETTING << "Write BOM" << QVariant(1);
        // The default of the UTF-16 and UTF-32 setting is to write a BOM, hence 1 for an unknown
        // word. A fallback to a fixed "do not write" would fail here.
        QTest::newRow("write BOM: unknown keeps the default")
            << BOM_POLICY_UTF16_UTF32_SETTING << "maybe" << QVariant(1);
        QTest::newRow("panel placement")
            << DATA_ANALYSIS_PANEL_PLACEMENT << "separate window" << QVariant(1);
        QTest::newRow("date ordering") << DATE_ORDERING_SETTING << "Year Month Day" << QVariant(2);
        // "dym" is a near miss of the accepted short form "dmy", so a parser that only looks at
        // which letters occur would be caught.
        QTest::newRow("date ordering: unknown keeps the default")
            << DATE_ORDERING_SETTING << "dym" << QVariant(0);
        // Lower-case text is enough to find an encoding; the refresh settings above are stricter
        // about case.
        QTest::newRow("encoding") << ENCODING_FILE_SAVE_SETTING << "utf-16le" << QVariant(3);
        QTest::newRow("encoding: unknown keeps the default")
            << ENCODING_RELOAD_SETTING << "klingon" << QVariant(0);
        QTest::newRow("file handling mode")
            << FILE_HANDLING_MODE_SETTING << "Read-Only Mode" << QVariant(3);
        // Languages are found by their code here, and the stored value is the number of the
        // enumeration entry, so reordering that enumeration changes what this row expects.
        QTest::newRow("language") << LANGUAGE_SETTING << "pt-br" << QVariant(8);
        QTest::newRow("line ending") << LINE_ENDING_FILE_SAVE_SETTING << "Unix" << QVariant(1);
        // "LF" is an accepted word for a line ending, as textsAfterFromText shows, but "cr" is not
        // and ends at the default 0.
        QTest::newRow("line ending: unknown keeps the default")
            << LINE_ENDING_FILE_SAVE_SETTING << "cr" << QVariant(0);
        QTest::newRow("number format") << NUMBER_FORMAT_SETTING << "Comma Decimal" << QVariant(1);
        QTest::newRow("parsing standard")
            << PARSING_STANDARD_RELOAD_SETTING << "Sparse Quotes" << QVariant(3);
        QTest::newRow("parsing standard: unknown keeps the default")
            << PARSING_STANDARD_FILE_SAVE_SETTING << "json" << QVariant(0);
        QTest::newRow("UUID type") << UUID_TYPE_SETTING << "Time-ordered (v7)" << QVariant(1);
    }

    void fromTextStoresByDataType()
    {
        QFETCH(SettingType, id);
        QFETCH(QString, text);
        QFETCH(QVariant, stored);
        Settings settings;
        record(settings, id).setValueFromText(text);
        const QVariant value = record(settings, id).value;
        QCOMPARE(value, stored);
        // QVariants of different numeric types can compare equal, for example a bool true and an
        // int 1. The type is compared separately so that a converter storing the wrong one is
        // noticed.
        QCOMPARE(value.metaType(), stored.metaType());
    }

    // Rows come from the registry itself instead of a written list, so a bounded integer setting
    // added later is tested without touching this file.
    void boundedIntegerSettingsRefuseNegatives_data()
    {
        QTest::addColumn<SettingType>("id");
        const Settings settings;
        for (const auto &setting : settings.settings) {
            // The plain integer type is left out because it accepts negatives: "-3" is stored as
            // -3 for the first row index.
            if (setting->dataType == POSITIVE_INT_TYPE
                || setting->dataType == NON_NEGATIVE_INT_TYPE)
                QTest::newRow(qPrintable(setting->stableId)) << setting->id;
        }
    }

    void boundedIntegerSettingsRefuseNegatives()
    {
        QFETCH(SettingType, id);
        Settings settings;
        Setting &setting = record(settings, id);
        setting.setValueFromText(QStringLiteral("-1"));
        // -1 lies below both bounds, 0 and 1, so one expectation serves both data types.
        QCOMPARE(setting.value, setting.defaultValue);
        // 7 is valid for both bounds. Setting it on the same record shows that a refused text does
        // not block a later good one.
        setting.setValueFromText(QStringLiteral("7"));
        QCOMPARE(setting.value, QVariant(7));
    }

    // Lists the display text of untouched defaults. Changing a default or a display wording in the
    // registry means changing the row here as well.
    void toTextOfAFreshRegistry_data()
    {
        QTest::addColumn<SettingType>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("shown") << SHOW_TAB_BAR_SETTING << "Shown";
        // Boolean settings have their own word pairs instead of "true" and "false", so the display
        // text depends on the record and not only on its data type.
        QTest::newRow("hidden") << SHOW_CONSOLE_PANEL_SETTING << "Hidden";
        QTest::newRow("auto-fit") << AUTO_FIT_COLUMN_WIDTH_SETTING << "Auto-Fit";
        QTest::newRow("case sensitive") << CASE_SENSITIVE_SORTING_SETTING << "Case Sensitive";
        QTest::newRow("don't sync") << SYNC_PANES_SETTING << "Don't Sync";
        QTest::newRow("letters or numbers") << REPRESENT_COLUMNS_AS_LETTERS_SETTING << "Numbers";
        QTest::newRow("suppress") << SUPPRESS_AUTO_FIT_WARNINGS_SETTING << "Suppress";
        // This text holds the typographic apostrophe, while "Don't Sync" above holds the plain
        // one. The comparison is exact, so exchanging either character breaks its row.
        QTest::newRow("typographic apostrophe")
            << WRITE_BOM_POLICY << QString::fromUtf8("Don’t Write");
        QTest::newRow("integer") << TABLE_FONT_SIZE_SETTING << "12";
        QTest::newRow("delimiter") << DELIMITER_RELOAD_SETTING << ",";
        QTest::newRow("BOM policy") << BOM_POLICY_EXISTING_UNICODE_SETTING << "Preserve BOM state";
        // This setting and the UTF-8 one in the next row use the same two wordings but start with
        // opposite defaults.
        QTest::newRow("write BOM") << BOM_POLICY_UTF16_UTF32_SETTING << "Write BOM";
        QTest::newRow("do not write BOM") << BOM_POLICY_UTF8_SETTING << "Do not write BOM";
        QTest::newRow("panel placement") << TEXT_EDITOR_PANEL_PLACEMENT << "Docked";
        QTest::newRow("date ordering") << DATE_ORDERING_SETTING << "Month Day Year";
        QTest::newRow("encoding") << ENCODING_FILE_SAVE_SETTING << "UTF-8";
        QTest::newRow("file handling mode") << FILE_HANDLING_MODE_SETTING << "Edit Mode";
        QTest::newRow("language") << LANGUAGE_SETTING << "English";
        QTest::newRow("line ending") << LINE_ENDING_FILE_SAVE_SETTING << "Windows";
        QTest::newRow("number format") << NUMBER_FORMAT_SETTING << "Dot Decimal";
        QTest::newRow("parsing standard") << PARSING_STANDARD_RELOAD_SETTING << "RFC 4180";
        QTest::newRow("refresh behaviour") << REFRESH_BEHAVIOR_SETTING << "Refresh";
        QTest::newRow("UUID type") << UUID_TYPE_SETTING << "Random (v4)";
        QTest::newRow("table font") << TABLE_FONT_SETTING << "Verdana";
        QTest::newRow("text editor font") << TEXT_EDITOR_FONT_SETTING << "Cascadia Mono";
        QTest::newRow("theme") << THEME_SETTING << "System";
        QTest::newRow("default dark theme") << DEFAULT_DARK_THEME_SETTING << "";
        QTest::newRow("default light theme") << DEFAULT_LIGHT_THEME_SETTING << "";
        QTest::newRow("search engine") << SEARCH_ENGINE_SETTING << "duckduckgo.com";
#ifdef Q_OS_WIN
        // The default editor depends on the platform, so the expected text is chosen at compile
        // time.
        QTest::newRow("external editor")
            << EXTERNAL_TEXT_EDITOR_SETTING << "C:/Windows/System32/notepad.exe";
#else
        QTest::newRow("external editor, the desktop's handler")
            << EXTERNAL_TEXT_EDITOR_SETTING << "xdg-open";
#endif
    }

    void toTextOfAFreshRegistry()
    {
        QFETCH(SettingType, id);
        QFETCH(QString, text);
        Settings settings;
        QCOMPARE(record(settings, id).valueToText(), text);
    }

    // A value has up to two text forms. The display form is for people, the file form is what gets
    // written and read again; the last column is the file form of the default, which must not move
    // when the value does.
    void textsAfterFromText_data()
    {
        QTest::addColumn<SettingType>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("displayText");
        QTest::addColumn<QString>("fileText");
        QTest::addColumn<QString>("defaultFileText");
        // All three results differ for a boolean: the value false is shown as "Hidden" and written
        // as "false", while the default is written as "true".
        QTest::newRow("bool") << SHOW_ROW_LABELS_SETTING << "false"
                              << "Hidden"
                              << "false"
                              << "true";
        QTest::newRow("refresh behaviour") << REFRESH_BEHAVIOR_SETTING << "ask"
                                           << "Ask"
                                           << "ask"
                                           << "refresh";
        // "always write" is a third accepted spelling beside "Write BOM" and "write", and it comes
        // out as the usual wording of each form.
        QTest::newRow("write BOM") << BOM_POLICY_UTF8_SETTING << "always write"
                                   << "Write BOM"
                                   << "write"
                                   << "no_write";
        QTest::newRow("BOM policy") << BOM_POLICY_EXISTING_UNICODE_SETTING << "never write"
                                    << "Never write BOM"
                                    << "no_write"
                                    << "preserve";
        QTest::newRow("encoding") << ENCODING_RELOAD_SETTING << "windows-1252"
                                  << "Windows-1252 (Western European, ANSI)"
                                  << "Windows-1252 (Western European, ANSI)"
                                  << "UTF-8";
        QTest::newRow("line ending") << LINE_ENDING_FILE_SAVE_SETTING << "LF"
                                     << "Unix"
                                     << "Unix"
                                     << "Windows";
        QTest::newRow("panel placement") << CONSOLE_PANEL_PLACEMENT << "separate"
                                         << "Separate"
                                         << "Separate"
                                         << "Docked";
        QTest::newRow("date ordering") << DATE_ORDERING_SETTING << "dmy"
                                       << "Day Month Year"
                                       << "Day Month Year"
                                       << "Month Day Year";
        QTest::newRow("language") << LANGUAGE_SETTING << "uk"
                                  << "Ukrainian"
                                  << "Ukrainian"
                                  << "English";
        QTest::newRow("integer") << MINIMUM_NUMBER_OF_TABLE_ROWS_SETTING << "70"
                                 << "70"
                                 << "70"
                                 << "50";
        QTest::newRow("table font before and after parsing") << TABLE_FONT_SETTING << "Verdana"
                                                             << "Verdana"
                                                             << "Verdana"
                                                             << "Verdana";
        QTest::newRow("empty font text restores the family") << TEXT_EDITOR_FONT_SETTING << ""
                                                             << "Cascadia Mono"
                                                             << "Cascadia Mono"
                                                             << "Cascadia Mono";
        QTest::newRow("built-in theme") << DEFAULT_DARK_THEME_SETTING << "dracula"
                                        << "Dracula"
                                        << "Dracula"
                                        << "";
        // A theme name that is not built in is kept, not replaced by the default "System". Only
        // the outer spaces go; the one inside the name stays.
        QTest::newRow("custom theme name survives") << THEME_SETTING << "  Ocean Breeze "
                                                    << "Ocean Breeze"
                                                    << "Ocean Breeze"
                                                    << "System";
        QTest::newRow("custom default light theme") << DEFAULT_LIGHT_THEME_SETTING << "Paper"
                                                    << "Paper"
                                                    << "Paper"
                                                    << "";
        // A built-in theme is matched without regard to case and then written with its proper
        // spelling, so "DARK" becomes "Dark".
        QTest::newRow("the dark theme by name") << THEME_SETTING << "DARK"
                                                << "Dark"
                                                << "Dark"
                                                << "System";
        QTest::newRow("empty theme text takes the default") << THEME_SETTING << ""
                                                            << "System"
                                                            << "System"
                                                            << "System";
        QTest::newRow("empty dark theme text takes the plain default")
            << DEFAULT_DARK_THEME_SETTING << ""
            << ""
            << ""
            << "";
    }

    void textsAfterFromText()
    {
        QFETCH(SettingType, id);
        QFETCH(QString, text);
        QFETCH(QString, displayText);
        QFETCH(QString, fileText);
        QFETCH(QString, defaultFileText);
        Settings settings;
        record(settings, id).setValueFromText(text);
        QCOMPARE(record(settings, id).valueToText(), displayText);
        QCOMPARE(settings.valueText(id), fileText);
        // Read after the value was changed, so a default that follows the current value would show
        // up here: for the integer row the value is "70" and the default must still be "50".
        QCOMPARE(settings.defaultValueText(id), defaultFileText);
        // What was written reads back as the same value.
        Settings reread;
        // A second, fresh Settings starts from the defaults, so only the written text can produce
        // the match. With "ask" the path is 1, then "ask" in the file, then 1 again.
        record(reread, id).setValueFromText(fileText);
        QVERIFY(
            record(reread, id).valuesEqual(record(reread, id).value, record(settings, id).value));
    }

    // An unknown theme name has two sides: colours come from the built-in Dark theme, while the
    // stored name stays as the user gave it, so saving the settings does not lose it.
    void customThemeFallsBackToDarkButKeepsItsName()
    {
        Settings settings;
        record(settings, THEME_SETTING).setValueFromText(QStringLiteral("Ocean Breeze"));
        const Theme theme = settings.theme();
        QCOMPARE(theme.currentThemeName(), QStringLiteral("Dark"));
        QCOMPARE(theme.paletteName(), QStringLiteral("Dark"));
        // The default theme is System, so this tells a fallback to Dark apart from a fallback to
        // the default, which would follow the desktop.
        QVERIFY(!theme.followsSystem());
        QCOMPARE(theme.storedThemeName(), QStringLiteral("Ocean Breeze"));
    }

    // Sets only the themes for dark and light mode and leaves the main theme at System, the case
    // in which those two decide the palette.
    void darkDefaultThemeFeedsResolution()
    {
        Settings settings;
        record(settings, DEFAULT_DARK_THEME_SETTING).setValueFromText(QStringLiteral("dracula"));
        record(settings, DEFAULT_LIGHT_THEME_SETTING).setValueFromText(QStringLiteral("sepia"));
        const Theme theme = settings.theme();
        QCOMPARE(theme.darkModeThemeName(), QStringLiteral("Dracula"));
        QCOMPARE(theme.lightModeThemeName(), QStringLiteral("Sepia"));
        QCOMPARE(theme.paletteName(), QStringLiteral("Sepia")); // the desktop is light here
        // Resolving the palette must not replace the chosen theme: the choice stays "System" even
        // though the colours come from "Sepia".
        QCOMPARE(theme.currentThemeName(), QStringLiteral("System"));
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the generated moc
// code is included after it.
QTEST_MAIN(TestSettingsBuiltin)
#include "tst_settings_builtin.moc"
