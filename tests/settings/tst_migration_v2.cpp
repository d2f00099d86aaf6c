/*
 * Checks how a version 2 or beta configuration is recognised, converted and archived when the
 * program starts. Two routes lead into the migration: convert() feeds one CSV text to
 * convertPreferenceTable() and hands back its bytes and log, while runMigration() plays a whole
 * start on a MigrationRoot folder, whose files and log are read back afterwards. Converted tables
 * are compared by stable id through settingRows() and shortcutRows(), so the order of columns and
 * rows does not matter there. Tests that need files build their own MigrationRoot from the "empty"
 * or "v2" fixture, so no files pass from one data row to the next.
 */
#include "commands/commandtablemigration.h"
#include "commands/shortcutsfile.h"
#include "platform/platformcolorscheme.h"
#include "settings/configurationmigration.h"
#include "settings/migrationfiles.h"
#include "settings/migrationrun.h"
#include "settings/olderconfiguration.h"
#include "settings/preferencetable.h"
#include "settings/settings.h"
#include "settings/settingsfile.h"
#include "support/expectedlisting.h"
#include "support/migrationfixture.h"
#include "table/model/tablemodel.h"
#include "ui/msgbox.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <stdexcept>

namespace {

// The converted table's rows by stable id: name and value joined by "=".
QHash<QString, QString> convertedRows(const QByteArray &bytes, const QString &nameHeader,
                                      const QString &valueHeader)
{
    // The loader takes a path, not bytes, so the table goes through a temporary file. The folder
    // is deleted on return, by which time every cell needed has been copied into the hash.
    QTemporaryDir dir;
    const QString path = writeFileIn(dir, QStringLiteral("t.csv"), bytes);
    TableModel model(false);
    loadPreferenceTable(model, path);
    std::vector<int> columns;
    // Fills columns with the positions of the three names in the order they are asked for: 0 is
    // the id, 1 the name, 2 the value. The code below relies on that order.
    const int header = findPreferenceHeader(
        model, { QStringLiteral("Stable ID"), nameHeader, valueHeader }, -1, columns);
    QHash<QString, QString> rows;
    // Without a header the result is empty, so a later value(id) gives an empty string and the
    // comparison in the test fails there instead of indexing into columns.
    if (header < 0)
        return rows;
    for (int row = header + 1; row < model.rowCount(); ++row) {
        // Rows without a stable id are left out, so an unmapped entry cannot be seen through this
        // hash; the tests for those look at the log.
        const QString id = preferenceCellText(model, row, columns[0]);
        // insert() replaces an earlier row with the same id, which hides duplicates.
        // duplicateRows() therefore counts the id in the raw bytes as well.
        if (!id.isEmpty())
            rows.insert(id,
                        preferenceCellText(model, row, columns[1]) + QLatin1Char('=')
                            + preferenceCellText(model, row, columns[2]));
    }
    return rows;
}

// What one convert() call leaves behind: the converted CSV, the log lines in the order written,
// and the input path, which tests need because it appears inside some log lines.
struct Conversion
{
    QByteArray bytes;
    QStringList log;
    QString path;
};

// Converts one table text through a run of the migration in root.
Conversion convert(const MigrationRoot &root, const QString &text, bool settingsTable,
                   bool olderNames, const QVariant &showTabBar = QVariant())
{
    // Preconditions: root must outlive the call, since the table is written into its folder. An
    // invalid showTabBar, the default, stands for no INI value to merge; olderNames is true for
    // version 2 tables and false for beta ones in the tests below.
    Conversion result;
    result.path = root.root() + QStringLiteral("/table.csv");
    writeFile(result.path, text.toUtf8());
    ConfigurationMigration run(root.config());
    const CommandTable table = migrationCommandTable();
    result.bytes = convertPreferenceTable(run, result.path, settingsTable, olderNames, Settings(),
                                          CommandTableMigrationSource(table), showTabBar);
    // The log is copied out here because run is destroyed on return.
    result.log = run.logLines;
    return result;
}

// The headers must match those of the converted settings table; asking for them on a shortcuts
// table would find no header and give an empty hash.
QHash<QString, QString> settingRows(const Conversion &conversion)
{
    return convertedRows(conversion.bytes, QStringLiteral("Setting"), QStringLiteral("User Value"));
}

// Counterpart of settingRows() for a conversion made with settingsTable false.
QHash<QString, QString> shortcutRows(const Conversion &conversion)
{
    return convertedRows(conversion.bytes, QStringLiteral("Command"),
                         QStringLiteral("User Shortcut"));
}

// Starts from default Settings and the test's command table. It can be called repeatedly on one
// root, which is how importsTheFixture() imitates a second start.
void runMigration(const MigrationRoot &root)
{
    runConfigurationMigration(root.config(), Settings(),
                              CommandTableMigrationSource(migrationCommandTable()));
}

// A setting name that marks a version 2 table when the INI gives no version. It has no successor,
// so its conversion ends in an "Unmapped entry" log line.
const QString version2Row = QStringLiteral("Minimum File Size for Read-Only Mode Query (MB)");

} // namespace

// Qt Test runs a slot once for each row that its _data slot adds, with init() and cleanup() around
// every row. The row's columns are fetched by name, so the names and types in both slots have to
// agree.
class TestMigrationV2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fixes the colour scheme before the first test, so that results do not depend on the
        // desktop the tests run on.
        PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Light);
    }
    // Starts each row with no prepared answers, so that requests for message boxes are recorded
    // for cleanup() to inspect.
    void init() { MsgBox::enableTestSeam({}); }
    void cleanup()
    {
        // The migration is expected to run without asking the user anything. The requests must be
        // taken before the seam is switched off in the next step.
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
        MsgBox::disableTestSeam();
    }

    // The rows spell out the precedence: a version in the INI decides alone, and the settings
    // table is consulted when the version is missing or empty.
    void recognisesVersion2_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("version2");
        // The table with the old row is paired with versions 3.0.2 and 20, where it must be
        // ignored; the one without it is paired with 2 and 2.5.1, where the version has to
        // suffice.
        const QString withRow
            = QStringLiteral("Setting,User Value\n") + version2Row + QStringLiteral(",5\n");
        const QString withoutRow = QStringLiteral("Setting,User Value\nFont,Arial\n");
        QTest::newRow("3.0.2 decides although the old row is there")
            << "[main]\npreference_file_version=3.0.2\n"
            << withRow << false;
        QTest::newRow("2") << "[main]\npreference_file_version=2\n" << withoutRow << true;
        QTest::newRow("2.5.1") << "[main]\npreference_file_version=2.5.1\n" << withoutRow << true;
        // Guards against a bare prefix test: "20" begins with "2" but its major number is 20.
        QTest::newRow("20 decides without the table") << "[main]\npreference_file_version=20\n"
                                                      << withRow << false;
        // A null QString means that the file is not written at all, which differs from an empty
        // file.
        QTest::newRow("no INI, the old row") << QString() << withRow << true;
        QTest::newRow("empty version, the old row") << "[main]\npreference_file_version=\n"
                                                    << withRow << true;
        QTest::newRow("no INI, no old row") << QString() << withoutRow << false;
        QTest::newRow("no INI, no settings file") << QString() << QString() << false;
        // The old name counts as a setting beneath a recognised header; the same text in a table
        // without one proves nothing.
        QTest::newRow("no header") << QString() << version2Row + QStringLiteral(",5\n") << false;
    }

    void recognisesVersion2()
    {
        QFETCH(QString, ini);
        QFETCH(QString, settings);
        QFETCH(bool, version2);
        const MigrationRoot root(QStringLiteral("empty"));
        QVERIFY(root.isValid());
        // isNull() and not isEmpty(): an empty, non-null text would still create the file.
        if (!ini.isNull())
            QVERIFY(writeFile(root.file(QStringLiteral("Zelbrix.ini")), ini.toUtf8()));
        if (!settings.isNull())
            QVERIFY(writeFile(root.file(QStringLiteral("Settings (User).csv")), settings.toUtf8()));
        QCOMPARE(isV2Configuration(root.config()), version2);
    }

    // The whole fixture: its expected files and log, then a second start that changes nothing.
    void importsTheFixture()
    {
        // The order matters: the first outcome is captured and compared before the second run,
        // which could otherwise add to the files or the log.
        const MigrationRoot root(QStringLiteral("v2"));
        QVERIFY(root.isValid());
        runMigration(root);
        const QStringList outcome
            = outcomeLines(MigrationRoot::listing(root.config()), root.logLines());
        QCOMPARE(outcome, expectedOutcome(QStringLiteral("v2"), outcome));
        // The import has to leave a configuration that no longer counts as version 2, or each
        // start would import it again.
        QVERIFY(!isV2Configuration(root.config()));

        // Takes the listing after the first import as the baseline; a second archive folder or a
        // rewritten file would make the next comparison fail.
        const QStringList settled = root.listing();
        runMigration(root);
        QCOMPARE(root.listing(), settled);
    }

    // The imported files reach the program through its ordinary loaders.
    void importedFilesLoad()
    {
        const MigrationRoot root(QStringLiteral("v2"));
        QVERIFY(root.isValid());
        runMigration(root);

        // Starts from default Settings, so the values below show what the loader took from the
        // converted table.
        Settings settings;
        loadSettingsFile(settings);
        QCOMPARE(settings.fileHandlingMode(), READ_ONLY);
        QCOMPARE(settings.intValue(DEFAULT_COLUMN_WIDTH_SETTING), 120);
        QCOMPARE(settings.intValue(TABLE_FONT_SIZE_SETTING), 12);
        QCOMPARE(settings.boolValue(SHOW_TAB_BAR_SETTING), false);

        CommandTable table = migrationCommandTable();
        loadShortcutsFile(table);
        QHash<QString, QString> shortcuts;
        // Keyed by stable id because display names may differ between versions, while the ids are
        // what the converted table carries.
        for (const Command &command : table.commands)
            shortcuts.insert(command.stableId, command.shortcut);
        QCOMPARE(shortcuts.value(QStringLiteral("UniqueValuesSelectedColumnCommand")),
                 QStringLiteral("ctrl+alt+u"));
        QCOMPARE(shortcuts.value(QStringLiteral("EditSelectedCellsCommand")),
                 QStringLiteral("ctrl+e"));

        // Opened after the migration has finished, so it reads the file as the import left it.
        // QSettings addresses a key in the [main] section as "main/key".
        const QSettings ini(root.file(QStringLiteral("Zelbrix.ini")), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("main/preference_file_version")).toString(),
                 QStringLiteral("3.0.2"));
        // In iniKeysMove() a version 2 show_file_metadata supplies show_utilities_panel. Here both
        // keys are expected to read true after the import.
        QCOMPARE(ini.value(QStringLiteral("main/show_utilities_panel")).toString(),
                 QStringLiteral("true"));
        QCOMPARE(ini.value(QStringLiteral("main/show_file_metadata")).toString(),
                 QStringLiteral("true"));
        // Present already: keeps its own value against the old key's false.
        QCOMPARE(ini.value(QStringLiteral("main/show_cell_editor_panel")).toString(),
                 QStringLiteral("true"));
        QCOMPARE(ini.value(QStringLiteral("main/window_width")).toString(), QStringLiteral("900"));
    }

    // An empty byte array leaves the prepared archive identical to the configuration; other bytes
    // replace its settings file and so create a conflict.
    void archiveFolder_data()
    {
        QTest::addColumn<QByteArray>("archivedSettings");
        QTest::addColumn<bool>("newFolder");
        QTest::newRow("same files are reused") << QByteArray() << false;
        QTest::newRow("a different file makes a new import folder")
            << QByteArray("Setting,User Value\nFont,Arial\n") << true;
    }

    void archiveFolder()
    {
        QFETCH(QByteArray, archivedSettings);
        QFETCH(bool, newFolder);
        const MigrationRoot root(QStringLiteral("v2"));
        QVERIFY(root.isValid());
        // Fills v2 before the import, as if the same configuration had been archived already. In
        // the first row nothing differs, so the log has to name plain <config>/v2.
        QVERIFY(MigrationRoot::copyFolder(MigrationRoot::fixtureFolder(QStringLiteral("v2")),
                                          root.file(QStringLiteral("v2"))));
        if (!archivedSettings.isEmpty())
            QVERIFY(
                writeFile(root.file(QStringLiteral("v2/Settings (User).csv")), archivedSettings));
        // Taken after the optional overwrite, so that the differing settings file belongs to what
        // must be preserved.
        const QStringList archivedBefore = MigrationRoot::listing(root.file(QStringLiteral("v2")));

        runMigration(root);
        const QStringList archived = root.logLines().filter(QStringLiteral("Archived v2"));
        QCOMPARE(archived.size(), 1);
        // Group 1 takes part when a subfolder was made, such as "/import-" followed by 36 hex
        // digits and dashes, the length of a UUID without braces. The anchors reject any extra
        // text in the line.
        const QRegularExpression line(QStringLiteral(
            "^Archived v2 configuration from <config> in <config>/v2(/import-[0-9a-f-]{36})?\\.$"));
        const QRegularExpressionMatch match = line.match(archived.at(0));
        QVERIFY2(match.hasMatch(), qPrintable(archived.at(0)));
        QCOMPARE(match.hasCaptured(1), newFolder);
        if (newFolder) {
            // The captured text brings its own leading slash, so "v2" plus the capture is already
            // a relative path.
            const QString folder = root.file(QStringLiteral("v2") + match.captured(1));
            // The new folder must hold the settings from the configuration, not the differing copy
            // from the old archive.
            QCOMPARE(readFile(folder + QStringLiteral("/Settings (User).csv")),
                     readFile(MigrationRoot::fixtureFolder(QStringLiteral("v2"))
                              + QStringLiteral("/Settings (User).csv")));
            // A file two folders deep shows that the archive is copied with its subfolders.
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Themes/extra/Night.json")));
        }
        // What the archive held stays as it was.
        const QStringList archivedAfter = MigrationRoot::listing(root.file(QStringLiteral("v2")));
        // Checks for containment, not equality, because a new import folder legitimately adds
        // entries below v2.
        for (const QString &entry : archivedBefore)
            QVERIFY2(archivedAfter.contains(entry), qPrintable(entry));
    }

    // The old boolean becomes a named mode: blanks and case are ignored, so " TRUE " gives
    // "Read-Only Mode". Text that is not a boolean, such as "yes", gives an empty value and a log
    // line.
    void readOnlyValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("converted");
        QTest::addColumn<bool>("logged");
        QTest::newRow("TRUE with blanks") << " TRUE "
                                          << "Read-Only Mode" << false;
        QTest::newRow("false") << "false"
                               << "Edit Mode" << false;
        QTest::newRow("yes is no boolean") << "yes" << QString() << true;
    }

    void readOnlyValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, converted);
        QFETCH(bool, logged);
        const MigrationRoot root(QStringLiteral("empty"));
        QVERIFY(root.isValid());
        // The quotes in the CSV keep the blanks around TRUE as part of the cell, so the conversion
        // has to trim them itself.
        const Conversion result = convert(
            root, QStringLiteral("Setting,User Value\nRead-Only,\"%1\"\n").arg(value), true, true);
        // The row survives even with an invalid value: for "yes" the expected text is "Read-Only="
        // with nothing after it.
        QCOMPARE(settingRows(result).value(QStringLiteral("FILE_HANDLING_MODE_SETTING")),
                 QStringLiteral("Read-Only=") + converted);
        // Compared with a flag in both directions, so the warning must also be absent for valid
        // values.
        QCOMPARE(result.log.contains(QStringLiteral(
                     "Invalid Read-Only value retained in archive; using the v3 default.")),
                 logged);
    }

    // Each row is converted with an INI value of "false". It fills a missing or empty setting, but
    // an explicit true in the table takes precedence.
    void showTabBarRow_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no row: one is added after the last") << "Setting,User Value\nFont,Arial\n"
                                                             << "Show Tab Bar=false";
        QTest::newRow("a row without value is filled in")
            << "Setting,User Value\nShow Tab Bar,\nFont,Arial\n"
            << "Show Tab Bar=false";
        QTest::newRow("a row with a value keeps it") << "Setting,User Value\nShow Tab Bar,true\n"
                                                     << "Show Tab Bar=true";
    }

    void showTabBarRow()
    {
        QFETCH(QString, table);
        QFETCH(QString, expected);
        const MigrationRoot root(QStringLiteral("empty"));
        QVERIFY(root.isValid());
        const Conversion result
            = convert(root, table, true, true, QVariant(QStringLiteral("false")));
        const QHash<QString, QString> rows = settingRows(result);
        QCOMPARE(rows.value(QStringLiteral("SHOW_TAB_BAR_SETTING")), expected);
        // Makes sure that adding or filling the tab bar row leaves its neighbour alone. The third
        // table has no Font row, so the lookup yields an empty string.
        QCOMPARE(rows.value(QStringLiteral("TABLE_FONT_SETTING")),
                 table.contains(QLatin1String("Font")) ? QStringLiteral("Font=Arial") : QString());
    }

    // Without a settings table the INI value alone makes "Settings.csv".
    void showTabBarFileWithoutSettingsTable()
    {
        const MigrationRoot root(QStringLiteral("empty"));
        QVERIFY(root.isValid());
        // The 0 in the INI has to arrive in the table as the word false.
        QVERIFY(writeFile(root.file(QStringLiteral("Zelbrix.ini")),
                          "[main]\npreference_file_version=2\nshow_tab_bar=0\n"));
        runMigration(root);
        TableModel model(false);
        loadPreferenceTable(model, root.file(QStringLiteral("Settings.csv")));
        // The count of 2 includes the header, which is row 0; the one setting is row 1.
        QCOMPARE(model.getDataRowCount(), 2);
        QCOMPARE(preferenceCellText(model, 0, 0), QStringLiteral("Stable ID"));
        QCOMPARE(preferenceCellText(model, 0, 1), QStringLiteral("User Value"));
        QCOMPARE(preferenceCellText(model, 1, 0), QStringLiteral("SHOW_TAB_BAR_SETTING"));
        QCOMPARE(preferenceCellText(model, 1, 1), QStringLiteral("false"));
    }

    // Two rows that map to one stable id must become one. Between equal names the later row wins,
    // a current command name beats an older one in either order, and an empty value never
    // displaces a filled one.
    void duplicateRows_data()
    {
        QTest::addColumn<bool>("settingsTable");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QString>("displacedLog");
        QTest::newRow("the later setting row wins")
            << true << "Setting,User Value\nFont,Arial\nFont,Courier\n"
            << "TABLE_FONT_SETTING"
            << "Font=Courier"
            << "Displaced override 'Font' = 'Arial'; retained in archive. Destination "
               "TABLE_FONT_SETTING wins.";
        const QString unique = QStringLiteral("Unique Values - Selected Column");
        const QString select = QStringLiteral("Select Values in Selected Column to Filter");
        // The same text serves both orders below, since the older name with ctrl+alt+v loses each
        // time.
        const QString log = QStringLiteral("Displaced override '%1' = 'ctrl+alt+v'; retained in "
                                           "archive. Destination "
                                           "UniqueValuesSelectedColumnCommand wins.")
                                .arg(select);
        QTest::newRow("current name first")
            << false
            << QStringLiteral("Command,User Shortcut\n%1,ctrl+alt+u\n%2,ctrl+alt+v\n")
                   .arg(unique, select)
            << "UniqueValuesSelectedColumnCommand" << unique + QStringLiteral("=ctrl+alt+u") << log;
        // Swapping %1 and %2 in the text swaps the rows, while arg() still assigns the names by
        // number. Each name keeps its shortcut.
        QTest::newRow("older name first")
            << false
            << QStringLiteral("Command,User Shortcut\n%2,ctrl+alt+v\n%1,ctrl+alt+u\n")
                   .arg(unique, select)
            << "UniqueValuesSelectedColumnCommand" << unique + QStringLiteral("=ctrl+alt+u") << log;
        // No log line is expected, as an empty row holds no override that could be lost.
        QTest::newRow("a row without value gives way to the one with")
            << true << "Setting,User Value\nFont,Arial\nFont,\n"
            << "TABLE_FONT_SETTING"
            << "Font=Arial" << QString();
    }

    void duplicateRows()
    {
        QFETCH(bool, settingsTable);
        QFETCH(QString, table);
        QFETCH(QString, id);
        QFETCH(QString, winner);
        QFETCH(QString, displacedLog);
        const MigrationRoot root(QStringLiteral("empty"));
        QVERIFY(root.isValid());
        const Conversion result = convert(root, table, settingsTable, true);
        // The comma ties the match to the start of a cell. Without it an id would also match the
        // tail of a longer one, as SHOW_TAB_BAR_SETTING does in TEXT_EDITOR_SHOW_TAB_BAR_SETTING.
        const QByteArray idCell = "," + id.toUtf8();
        QVERIFY2(result.bytes.count(idCell) == 1, result.bytes.constData());
        QCOMPARE((settingsTable ? settingRows(result) : shortcutRows(result)).value(id), winner);
        // An empty displacedLog becomes an empty list; a list holding one empty string would have
        // size 1 and never match.
        QCOMPARE(result.log.filter(QStringLiteral("Displaced")),
                 displacedLog.isEmpty() ? QStringList() : QStringList { displacedLog });
    }

    void unmappedAndAmbiguousNames_data()
    {
        QTest::addColumn<bool>("settingsTable");
        QTest::addColumn<bool>("olderNames");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("log");
        // The second row, ",3", has a value but no name. It is skipped without a log line of its
        // own.
        QTest::newRow("version 2 row only version 2 had")
            << true << true << QStringLiteral("Setting,User Value\n%1,5\n,3\n").arg(version2Row)
            << QStringList { QStringLiteral("Unmapped entry '%1' retained in the original archive "
                                            "(<path>).")
                                 .arg(version2Row) };
        QTest::newRow("version 2 command without successor")
            << false << true
            << "Command,User Shortcut\nList Character Encodings,ctrl+l\nGo to Pane 1,x\n"
            << QStringList { "Unmapped entry 'List Character Encodings' retained in the original "
                             "archive (<path>).",
                             "Unmapped entry 'Go to Pane 1' retained in the original archive "
                             "(<path>)." };
        // Two settings shared this beta name, so rows are assigned by position. Row numbers count
        // the header as 1, making the data rows 2 to 4. The third finds no setting left: its id is
        // blank, hence the two spaces in "to  in", and it is then logged as unmapped.
        QTest::newRow("beta name of two settings, three rows")
            << true << false
            << "Setting,User Value\nShow Tab Bar,false\nShow Tab Bar,true\nShow Tab Bar,false\n"
            << QStringList { "Ambiguous beta setting 'Show Tab Bar': assigned row 2 to "
                             "SHOW_TAB_BAR_SETTING in the original writer's order.",
                             "Ambiguous beta setting 'Show Tab Bar': assigned row 3 to "
                             "TEXT_EDITOR_SHOW_TAB_BAR_SETTING in the original writer's order.",
                             "Ambiguous beta setting 'Show Tab Bar': assigned row 4 to  in the "
                             "original writer's order.",
                             "Unmapped entry 'Show Tab Bar' retained in the original archive "
                             "(<path>)." };
        QTest::newRow("beta command key of a plug-in name only")
            << false << false << "Command,User Shortcut\nplugin.tool|Open File,f4\n"
            << QStringList { "Unmapped entry 'plugin.tool|Open File' retained in the original "
                             "archive (<path>)." };
    }

    void unmappedAndAmbiguousNames()
    {
        QFETCH(bool, settingsTable);
        QFETCH(bool, olderNames);
        QFETCH(QString, table);
        QFETCH(QStringList, log);
        const MigrationRoot root(QStringLiteral("empty"));
        QVERIFY(root.isValid());
        const Conversion result = convert(root, table, settingsTable, olderNames);
        QStringList actual = result.log;
        // The path lies in the test's own folder and differs between runs, so it is replaced by
        // the placeholder used in the expected lines.
        actual.replaceInStrings(result.path, QStringLiteral("<path>"));
        // Compares the entire log, so an additional line or a different order fails as well.
        QCOMPARE(actual, log);
    }

    void unreadableTableLeavesTheStartGoing_data()
    {
        // The rows need explicit QByteArray values: Qt Test stores a bare string literal as a
        // QString, which would not fit this column.
        QTest::addColumn<QByteArray>("table");
        QTest::newRow("empty file") << QByteArray();
        // One hundred filler lines put the header in row 101, just past the range that is
        // searched.
        QTest::newRow("header below row 100")
            << QByteArray("x\n").repeated(100) + "Setting,User Value\n";
        // One hundred commas put "Setting" in column 101, the same limit for columns.
        QTest::newRow("header right of column 100")
            << QByteArray(",").repeated(100) + "Setting,User Value\n";
        // The length is given because the data contains zero bytes; without it the array would end
        // at the first one and repeat the empty file case.
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe\x89PNG\r\n\x1a\n\x00\x00", 14);
        // Each UTF-16 unit takes two bytes, hence size() * 2. The bytes are copied in the host's
        // order with no mark in front.
        const QString utf16 = QStringLiteral("Setting,User Value\nFont,Arial\n");
        // With its byte-order mark a UTF-16 table is read like any other preference file.
        QTest::newRow("UTF-16 without its mark")
            << QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
    }

    // The settings table of an older configuration cannot be read: it is archived and logged,
    // the other tables are imported and the start goes on.
    void unreadableTableLeavesTheStartGoing()
    {
        QFETCH(QByteArray, table);
        const MigrationRoot root(QStringLiteral("v2"));
        QVERIFY(root.isValid());
        const QString settingsTable = root.file(QStringLiteral("Settings (User).csv"));
        QVERIFY(writeFile(settingsTable, table));
        // An exception is caught and its message compared, so a failure shows the reason instead
        // of ending the test without it.
        QString thrown;
        try {
            runMigration(root);
        } catch (const std::exception &error) {
            thrown = QString::fromUtf8(error.what());
        }
        QCOMPARE(thrown, QString());
        const QStringList log = root.logLines();
        QVERIFY2(log.filter(QStringLiteral("Not converted: <config>/Settings (User).csv"))
                         .size()
                     == 1,
                 qPrintable(log.join(QLatin1Char('\n'))));
        // The archive has to keep the unreadable table byte for byte, as that is where its content
        // remains once the file has left the configuration folder.
        QCOMPARE(readFile(root.file(QStringLiteral("v2/Settings (User).csv"))), table);
        QVERIFY(!QFileInfo::exists(settingsTable));
        // The shortcuts come from a separate table, so their file shows that the import went on
        // after the failed one.
        QVERIFY(QFileInfo::exists(root.file(QStringLiteral("Shortcuts.csv"))));
        // Even a partly converted configuration must count as imported, or the next start would
        // run into the same table again.
        QVERIFY(!isV2Configuration(root.config()));
    }

    // An old key's value moves to its new name unless the new key is already there:
    // show_file_metadata=true against show_utilities_panel=false leaves false.
    void iniKeysMove_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("newKey");
        QTest::addColumn<QString>("value");
        QTest::newRow("missing new key takes the old value")
            << "[main]\npreference_file_version=2\nshow_file_metadata=true\n"
            << "main/show_utilities_panel"
            << "true";
        QTest::newRow("present new key keeps its value")
            << "[main]\npreference_file_version=2\nshow_file_metadata=true\nshow_utilities_panel="
               "false\n"
            << "main/show_utilities_panel"
            << "false";
        QTest::newRow("editor pane height")
            << "[main]\npreference_file_version=2\neditor_pane_show_height=240\n"
            << "main/cell_editor_panel_show_height"
            << "240";
    }

    void iniKeysMove()
    {
        QFETCH(QString, ini);
        QFETCH(QString, newKey);
        QFETCH(QString, value);
        const MigrationRoot root(QStringLiteral("empty"));
        QVERIFY(root.isValid());
        QVERIFY(writeFile(root.file(QStringLiteral("Zelbrix.ini")), ini.toUtf8()));
        runMigration(root);
        const QSettings imported(root.file(QStringLiteral("Zelbrix.ini")), QSettings::IniFormat);
        QCOMPARE(imported.value(newKey).toString(), value);
        QCOMPARE(imported.value(QStringLiteral("main/preference_file_version")).toString(),
                 QStringLiteral("3.0.2"));
        // The archived INI must still say 2. This shows that the copy was made from the original
        // and not from the file with the new version in it.
        const QSettings archived(root.file(QStringLiteral("v2/Zelbrix.ini")), QSettings::IniFormat);
        QCOMPARE(archived.value(QStringLiteral("main/preference_file_version")).toString(),
                 QStringLiteral("2"));
    }

    // Covers the reading of INI text as a boolean: empty text, "0" and "FALSE" are false, while
    // other text counts as true, even "no". That is looser than the Read-Only cell, where "yes" is
    // rejected.
    void iniBooleans_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << QVariant(QString()) << false;
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << false;
        QTest::newRow("FALSE") << QVariant(QStringLiteral("FALSE")) << false;
        QTest::newRow("no") << QVariant(QStringLiteral("no")) << true;
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << true;
    }

    void iniBooleans()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        QCOMPARE(iniBoolean(value), expected);
    }
};

// Supplies main() with an application object and runs the slots. The moc file has to be included
// after it because the Q_OBJECT class is declared in this .cpp; without it the class's meta-object
// would be undefined at link time.
QTEST_MAIN(TestMigrationV2)
#include "tst_migration_v2.moc"
