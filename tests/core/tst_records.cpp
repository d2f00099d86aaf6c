/*
 * Checks the plain data records of the program: their defaults, their copies and moves, the
 * settings keys listed for them and their registration with Qt's meta type system. Helper
 * functions build records filled with other values than the defaults, and the copy, move, reset
 * and variant tests compare against such a record, built anew where it is needed. The key tests
 * look up expected members in the lists returned by settingsKeys(), and one further test examines
 * those lists as a whole. The test class has no fields, so the tests pass nothing to each other
 * through it.
 */
#include "charts/chartconfiguration.h"
#include "core/extensiondata.h"
#include "core/mainwindowconfig.h"
#include "core/optiondata.h"
#include "core/printoptions.h"

#include <QTest>

#include <map>

// Qt Test runs the private slots as tests and pairs them by name: mainWindowConfigKeys_data()
// supplies the rows for mainWindowConfigKeys(), which then runs once per row. Renaming one of a
// pair means renaming the other. A helper declared among these slots would be run as a test too;
// the helpers below are free functions in unnamed namespaces.
class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainWindowConfigDefaults();
    void printOptionsDefaults();
    void mainWindowConfigKeys_data();
    void mainWindowConfigKeys();
    void printOptionsKeys_data();
    void printOptionsKeys();
    void eachKeyHasOneWriter();
    void copiesCopyEveryMember();
    void moveTakesTextsAndListsKeepsScalars_data();
    void moveTakesTextsAndListsKeepsScalars();
    void optionDataDefaults();
    void optionDataMoves_data();
    void optionDataMoves();
    void extensionDataDefaults();
    void chartConfigurationDefaults();
    void chartConfigurationResetRestoresDefaults();
    void chartConfigurationCopyAndMove();
    void metaTypesAreRegistered_data();
    void metaTypesAreRegistered();
    void recordsTravelThroughVariants();
};

namespace {

// Every member away from its default.
MainWindowConfig changedConfig()
{
    // A member added to MainWindowConfig needs a line here with a value unlike its default. Left
    // at the default, a copy or move that forgets the member would still compare equal and the
    // tests would pass.
    MainWindowConfig c;
    // The escape \x02 ends at the g, which is no hex digit, so the array holds two control bytes
    // and the eight letters of the word, 10 bytes in all. A first letter from a to f would be
    // drawn into the escape.
    c.windowGeometry = QByteArrayLiteral("\x01\x02geometry");
    c.windowState = 3;
    c.showSideBar = false;
    c.showSideBarOpenFiles = false;
    c.showSideBarFolders = false;
    c.showUtilitiesPanel = true;
    c.showCellEditorPanel = true;
    c.showConsolePanel = true;
    c.showTextEditorPanel = true;
    c.showDataAnalysisPanel = true;
    // The six panel sizes get six different numbers, so a copy that mixes up two of them yields a
    // record that compares unequal.
    c.sideBarShowWidth = 1;
    c.utilitiesPanelShowWidth = 2;
    c.cellEditorPanelShowHeight = 3;
    c.consolePanelShowHeight = 4;
    c.textEditorPanelShowWidth = 5;
    c.dataAnalysisPanelShowHeight = 6;
    c.consoleWindowSize = QSize(1, 2);
    c.textEditorWindowSize = QSize(3, 4);
    c.dataAnalysisWindowSize = QSize(5, 6);
    c.defaultOpenFolderPath = QStringLiteral("/data");
    c.sidebarFolderPaths = QStringList { QStringLiteral("/a"), QStringLiteral("/b") };
    c.recentFilePaths = QStringList { QStringLiteral("/a/x.csv") };
    // These flags are members of their own; filling the path and the lists above does not set
    // them.
    c.hasDefaultOpenFolderPath = true;
    c.hasSidebarFolderPaths = true;
    c.hasRecentFilePaths = true;
    c.useThousandsSeparator = false;
    c.pivotTableGrandTotal = true;
    c.hideColsWithNoData = true;
    c.excludeEmptyCells = true;
    c.importExtension = QStringLiteral("tsv");
    c.importDelimiter = QStringLiteral("\t");
    c.importSaveDelimiter = QStringLiteral(";");
    c.importLineEnding = 1;
    c.importEncoding = 3;
    c.importParsingStandard = 2;
    c.importSaveLocalInOriginatingDir = false;
    c.importOpenFilesAfterImport = false;
    c.importPreserveStructure = false;

    // Must be a reference: the assignments below have to land in c. With a copy, the returned
    // record would carry default print options.
    PrintOptions &p = c.printOptions;
    p.pageSize = QStringLiteral("A4");
    p.customWidth = 21;
    p.customHeight = 29.7;
    p.isPortrait = false;
    p.marginLeft = 1;
    p.marginRight = 2;
    p.marginTop = 3;
    p.marginBottom = 4;
    p.pageUnits = QStringLiteral("Millimeters");
    p.printerName = QStringLiteral("Office");
    p.copies = 2;
    p.collate = true;
    p.reverse = true;
    p.duplexMode = QStringLiteral("LongSide");
    p.outputFile = QStringLiteral("/tmp/out.pdf");
    p.showTitle = false;
    p.showPageNumbers = false;
    p.showRowHeaders = false;
    p.showColumnHeaders = false;
    p.showRowLabels = true;
    p.showColumnLabels = true;
    p.rowWise = false;
    p.selectedRowsOnly = true;
    p.selectedColumnsOnly = true;
    p.showRowGridlines = false;
    p.showColumnGridlines = false;
    p.centerVertically = true;
    p.centerHorizontally = true;
    return c;
}

// What a moved-from record holds: the scalars of the original, no texts and no lists.
MainWindowConfig movedFromOf(MainWindowConfig c)
{
    // The record came in by value, so the caller's own stays whole. clear() leaves null texts, and
    // Qt compares null and empty as equal, so it does not matter which of the two a move leaves
    // behind.
    c.windowGeometry.clear();
    c.defaultOpenFolderPath.clear();
    c.sidebarFolderPaths.clear();
    c.recentFilePaths.clear();
    // The import texts end up empty, not at their defaults: a moved-from importDelimiter is "" and
    // not ",". The scalars likewise stay at the changed values, for instance windowState at 3 and
    // not at -1.
    c.importExtension.clear();
    c.importDelimiter.clear();
    c.importSaveDelimiter.clear();
    // The list holds pointers because a braced list of QString values would hold copies, and
    // clear() would then leave the record itself untouched.
    for (QString *text :
         { &c.printOptions.pageSize, &c.printOptions.pageUnits, &c.printOptions.printerName,
           &c.printOptions.duplexMode, &c.printOptions.outputFile })
        text->clear();
    return c;
}

// Plays the part of changedConfig() for charts, under the same rule: a new member needs a value
// here that differs from the one checked in chartConfigurationDefaults().
ChartConfiguration changedChart()
{
    ChartConfiguration c;
    c.chartType = BarChart;
    c.title = QStringLiteral("Sales");
    c.showLegend = true;
    // Iterates by reference so that the writes reach the array. Each range moves from the default
    // 0 to 100 to the span -5 to 5, with ticks and grid off and userSet on.
    for (ChartAxisRange &range : c.axisRanges) {
        range.min = -5;
        range.max = 5;
        range.defaultMin = -1;
        range.defaultMax = 1;
        range.title = QStringLiteral("axis");
        range.showTicks = false;
        range.showGrid = false;
        range.userSet = true;
    }
    c.xIsDateTime = true;
    c.xDateTimeKind = 3;
    c.xDateTimeFormat = QStringLiteral("yyyy");
    c.xDateTimeOrigin = 86400000;
    c.xDateTimeUnit = 60000;
    c.fitRangesToData.fill(false);
    c.xColumn = 4;
    c.yColumns = { 1, 2 };
    c.histogramColumns = { 3 };
    c.hiddenYSeries = { 0 };
    c.hiddenHistogramSeries = { 0 };
    c.lineDataPointsAllowed = false;
    c.scatterShowLine = true;
    c.scatterShowEquation = true;
    c.scatterShowR = true;
    c.lineShowDataPoints = false;
    c.lineShowDataPointsChoice = false;
    c.lineShowLine = true;
    c.lineShowEquation = true;
    c.lineShowR = true;
    c.barStacked = true;
    c.binsByCount = false;
    c.binWidth = 2.5;
    c.binCount = 4;
    // Differs from the default of 10 and also from binCount, which is 4, so the reset test can
    // tell which of the three numbers a count ended up with.
    c.defaultBinCount = 6;
    c.cumulative = true;
    c.pieShowLabels = false;
    c.pieShowValue = true;
    c.pieShowPercentage = true;
    c.pieSortBySize = true;
    return c;
}

// Linear search for the exact member name; gives the first match, or null when there is none. The
// result points into keys and must not outlive that list, which is why callers pass what
// settingsKeys() returns by reference and not a temporary list.
const ConfigKey *findKey(const QList<ConfigKey> &keys, const QString &member)
{
    for (const ConfigKey &entry : keys) {
        if (entry.member == member)
            return &entry;
    }
    return nullptr;
}

} // namespace

void TestRecords::mainWindowConfigDefaults()
{
    // Declared without braces or arguments, so the values below have to come from the record's own
    // constructor or member initializers. A scalar member with neither would be indeterminate
    // here, not zero.
    const MainWindowConfig c;
    QVERIFY(c.windowGeometry.isEmpty());
    QCOMPARE(c.windowState, -1);
    QVERIFY(c.showSideBar);
    QVERIFY(c.showSideBarOpenFiles);
    QVERIFY(c.showSideBarFolders);
    QVERIFY(!c.showUtilitiesPanel);
    QVERIFY(!c.showCellEditorPanel);
    QVERIFY(!c.showConsolePanel);
    QVERIFY(!c.showTextEditorPanel);
    QVERIFY(!c.showDataAnalysisPanel);
    // Gathered into one list so that a single comparison covers them. The position tells the
    // member: a difference at index 4 means textEditorPanelShowWidth, expected to be 630.
    const QList<int> panelSizes { c.sideBarShowWidth,          c.utilitiesPanelShowWidth,
                                  c.cellEditorPanelShowHeight, c.consolePanelShowHeight,
                                  c.textEditorPanelShowWidth,  c.dataAnalysisPanelShowHeight };
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    QCOMPARE(panelSizes, (QList<int> { 250, 450, 80, 250, 630, 0 }));
    QCOMPARE(c.consoleWindowSize, QSize(960, 420));
    QCOMPARE(c.textEditorWindowSize, QSize(1060, 760));
    QCOMPARE(c.dataAnalysisWindowSize, QSize(800, 600));
    QVERIFY(c.defaultOpenFolderPath.isEmpty());
    QVERIFY(c.sidebarFolderPaths.isEmpty());
    QVERIFY(c.recentFilePaths.isEmpty());
    QVERIFY(!c.hasDefaultOpenFolderPath);
    QVERIFY(!c.hasSidebarFolderPaths);
    QVERIFY(!c.hasRecentFilePaths);
    QVERIFY(c.useThousandsSeparator);
    QVERIFY(!c.pivotTableGrandTotal);
    QVERIFY(!c.hideColsWithNoData);
    QVERIFY(!c.excludeEmptyCells);
    QVERIFY(c.importExtension.isEmpty());
    QCOMPARE(c.importDelimiter, QStringLiteral(","));
    QCOMPARE(c.importSaveDelimiter, QStringLiteral(","));
    QCOMPARE(c.importLineEnding, 0);
    QCOMPARE(c.importEncoding, 0);
    QCOMPARE(c.importParsingStandard, 0);
    QVERIFY(c.importSaveLocalInOriginatingDir);
    QVERIFY(c.importOpenFilesAfterImport);
    QVERIFY(c.importPreserveStructure);
    // Only shows that the nested record starts as a default PrintOptions. If a print default
    // changes, both sides change with it, and printOptionsDefaults() is the test that notices.
    QCOMPARE(c.printOptions, PrintOptions());
}

void TestRecords::printOptionsDefaults()
{
    const PrintOptions p;
    QCOMPARE(p.pageSize, QStringLiteral("Letter"));
    // QCOMPARE allows doubles a tiny relative difference, so this does not demand identical bits.
    QCOMPARE(p.customWidth, 8.5);
    QCOMPARE(p.customHeight, 11.0);
    QVERIFY(p.isPortrait);
    QCOMPARE((QList<double> { p.marginLeft, p.marginRight, p.marginTop, p.marginBottom }),
             (QList<double> { 0.5, 0.5, 0.5, 0.5 }));
    QCOMPARE(p.pageUnits, QStringLiteral("Inches"));
    QVERIFY(p.printerName.isEmpty());
    QCOMPARE(p.copies, 1);
    QVERIFY(!p.collate);
    QVERIFY(!p.reverse);
    QCOMPARE(p.duplexMode, QStringLiteral("Off"));
    QVERIFY(p.outputFile.isEmpty());
    QVERIFY(p.showTitle);
    QVERIFY(p.showPageNumbers);
    QVERIFY(p.showRowHeaders);
    QVERIFY(p.showColumnHeaders);
    QVERIFY(!p.showRowLabels);
    QVERIFY(!p.showColumnLabels);
    QVERIFY(p.rowWise);
    QVERIFY(!p.selectedRowsOnly);
    QVERIFY(!p.selectedColumnsOnly);
    QVERIFY(p.showRowGridlines);
    QVERIFY(p.showColumnGridlines);
    QVERIFY(!p.centerVertically);
    QVERIFY(!p.centerHorizontally);
}

void TestRecords::mainWindowConfigKeys_data()
{
    // The columns must exist before the first row is added, and each row has to stream its values
    // in this order and with these types. That is why the enum is cast to int below.
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("use");
    QTest::addColumn<QStringList>("fallbackKeys");

    // A key may appear in two rows as long as one of them writes it. "import/delimiter" is
    // ReadOnly for importDelimiter and Stored for importSaveDelimiter, and each Presence row
    // repeats the key of the path or list whose has... flag it describes.
    const struct
    {
        const char *member;
        const char *key;
        ConfigKey::Use use;
    } rows[] = {
        { "windowGeometry", "main/window_geometry", ConfigKey::Stored },
        { "windowState", "main/window_state", ConfigKey::Stored },
        { "showSideBar", "main/show_side_bar", ConfigKey::Stored },
        { "showSideBarOpenFiles", "main/show_side_bar_open_files", ConfigKey::Stored },
        { "showSideBarFolders", "main/show_side_bar_folders", ConfigKey::Stored },
        { "showUtilitiesPanel", "main/show_utilities_panel", ConfigKey::Stored },
        { "showConsolePanel", "main/show_console_panel", ConfigKey::Stored },
        { "showTextEditorPanel", "main/show_text_editor_panel", ConfigKey::Stored },
        { "showDataAnalysisPanel", "main/show_data_analysis_panel", ConfigKey::Stored },
        { "sideBarShowWidth", "main/side_bar_show_width", ConfigKey::Stored },
        { "utilitiesPanelShowWidth", "main/utilities_panel_show_width", ConfigKey::Stored },
        { "consolePanelShowHeight", "main/console_panel_show_height", ConfigKey::Stored },
        { "textEditorPanelShowWidth", "main/text_editor_panel_show_width", ConfigKey::Stored },
        { "dataAnalysisPanelShowHeight", "main/data_analysis_panel_show_height",
          ConfigKey::Stored },
        { "consoleWindowSize", "main/console_window_size", ConfigKey::Stored },
        { "textEditorWindowSize", "main/text_editor_window_size", ConfigKey::Stored },
        { "dataAnalysisWindowSize", "main/data_analysis_window_size", ConfigKey::Stored },
        { "defaultOpenFolderPath", "main/default_open_folderpath", ConfigKey::Stored },
        { "sidebarFolderPaths", "main/sidebar_folderpath_list", ConfigKey::Stored },
        { "recentFilePaths", "main/recent_filepath_list", ConfigKey::Stored },
        { "hasDefaultOpenFolderPath", "main/default_open_folderpath", ConfigKey::Presence },
        { "hasSidebarFolderPaths", "main/sidebar_folderpath_list", ConfigKey::Presence },
        { "hasRecentFilePaths", "main/recent_filepath_list", ConfigKey::Presence },
        { "useThousandsSeparator", "analysis/use_thousands_separator", ConfigKey::Stored },
        { "pivotTableGrandTotal", "analysis/pivot_table_grand_total", ConfigKey::Stored },
        { "hideColsWithNoData", "analysis/hide_cols_with_no_data", ConfigKey::Stored },
        { "excludeEmptyCells", "analysis/exclude_empty_cells", ConfigKey::Stored },
        { "importExtension", "import/extension", ConfigKey::Stored },
        { "importDelimiter", "import/delimiter", ConfigKey::ReadOnly },
        { "importSaveDelimiter", "import/delimiter", ConfigKey::Stored },
        { "importLineEnding", "import/line_ending", ConfigKey::StoredByName },
        { "importEncoding", "import/encoding", ConfigKey::StoredByName },
        { "importParsingStandard", "import/parsing_standard", ConfigKey::StoredByName },
        { "importSaveLocalInOriginatingDir", "import/save_local_in_originating_dir",
          ConfigKey::Stored },
        { "importOpenFilesAfterImport", "import/open_files_after_import", ConfigKey::Stored },
        { "importPreserveStructure", "import/preserve_structure", ConfigKey::Stored },
    };
    // Qt Test turns a streamed const char * into a QString, which matches the columns for member
    // and key. The table has no field for older names, so its rows expect an empty fallback list;
    // members with such names get rows of their own.
    for (const auto &row : rows)
        QTest::newRow(row.member) << row.member << row.key << int(row.use) << QStringList();
    // Two older names each, the newer of them tried first.
    QTest::newRow("showCellEditorPanel")
        << "showCellEditorPanel"
        << "main/show_cell_editor_panel" << int(ConfigKey::Stored)
        << QStringList { "main/show_editor_panel", "main/show_editor_pane" };
    // The fallback list is compared in order, so swapping the two older names in settingsKeys()
    // fails this row even though both are still there.
    QTest::newRow("cellEditorPanelShowHeight")
        << "cellEditorPanelShowHeight"
        << "main/cell_editor_panel_show_height" << int(ConfigKey::Stored)
        << QStringList { "main/editor_panel_show_height", "main/editor_pane_show_height" };
}

namespace {

// Converts the Latin-1 keys into a QStringList, keeping their order, so they can be compared with
// the fetched column directly. An entry without older names gives an empty list.
QStringList fallbackTexts(const ConfigKey &entry)
{
    QStringList texts;
    for (const QLatin1String &key : entry.fallbackKeys)
        texts.append(QString(key));
    return texts;
}

} // namespace

void TestRecords::mainWindowConfigKeys()
{
    QFETCH(QString, member);
    QFETCH(QString, key);
    QFETCH(int, use);
    QFETCH(QStringList, fallbackKeys);
    // The lookup goes from the row to the settings list. A new entry in settingsKeys() is
    // therefore checked here only once it has a row in mainWindowConfigKeys_data().
    const ConfigKey *entry = findKey(MainWindowConfig::settingsKeys(), member);
    // On failure QVERIFY returns from the slot, so a null entry is reported for this row and not
    // dereferenced below.
    QVERIFY(entry);
    QCOMPARE(QString(entry->key), key);
    QCOMPARE(int(entry->use), use);
    QCOMPARE(fallbackTexts(*entry), fallbackKeys);
}

void TestRecords::printOptionsKeys_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("use");
    QTest::addColumn<QStringList>("fallbackKeys");

    // Unlike the table for the main window, this one has no column for the use, because its rows
    // are all Stored. The member with an older key and the one that is not stored are added
    // separately after the loop.
    const struct
    {
        const char *member;
        const char *key;
    } rows[] = {
        { "pageSize", "print/page_setup/page_size" },
        { "customWidth", "print/page_setup/custom_width" },
        { "customHeight", "print/page_setup/custom_height" },
        { "isPortrait", "print/page_setup/is_portrait" },
        { "marginLeft", "print/page_setup/margin_left" },
        { "marginRight", "print/page_setup/margin_right" },
        { "marginTop", "print/page_setup/margin_top" },
        { "marginBottom", "print/page_setup/margin_bottom" },
        { "printerName", "print/printer_settings/printer_name" },
        { "copies", "print/printer_settings/copies" },
        { "collate", "print/printer_settings/collate" },
        { "reverse", "print/printer_settings/reverse" },
        { "duplexMode", "print/printer_settings/duplex_mode" },
        { "showTitle", "print/csv_options/show_title" },
        { "showPageNumbers", "print/csv_options/show_page_numbers" },
        { "showRowHeaders", "print/csv_options/show_row_headers" },
        { "showColumnHeaders", "print/csv_options/show_column_headers" },
        { "showRowLabels", "print/csv_options/show_row_labels" },
        { "showColumnLabels", "print/csv_options/show_column_labels" },
        { "rowWise", "print/csv_options/row_wise" },
        { "selectedRowsOnly", "print/csv_options/selected_rows_only" },
        { "selectedColumnsOnly", "print/csv_options/selected_columns_only" },
        { "showRowGridlines", "print/csv_options/show_row_gridlines" },
        { "showColumnGridlines", "print/csv_options/show_column_gridlines" },
        { "centerVertically", "print/csv_options/center_vertically" },
        { "centerHorizontally", "print/csv_options/center_horizontally" },
    };
    for (const auto &row : rows)
        QTest::newRow(row.member) << row.member << row.key << int(ConfigKey::Stored)
                                  << QStringList();
    // The row name is only a label in the test output; the lookup uses the member column, so the
    // label can be a sentence.
    QTest::newRow("pageUnits reads the older margin key")
        << "pageUnits"
        << "print/page_setup/page_units" << int(ConfigKey::Stored)
        << QStringList { "print/page_setup/margin_units" };
    // The null QString equals the empty key of the entry, since Qt does not tell null from empty
    // in comparisons. eachKeyHasOneWriter() ties the two facts together: NotStored goes with an
    // empty key.
    QTest::newRow("outputFile is not stored")
        << "outputFile" << QString() << int(ConfigKey::NotStored) << QStringList();
}

void TestRecords::printOptionsKeys()
{
    QFETCH(QString, member);
    QFETCH(QString, key);
    QFETCH(int, use);
    QFETCH(QStringList, fallbackKeys);
    // Print members are listed by PrintOptions itself. They cannot be listed under
    // MainWindowConfig as well, because eachKeyHasOneWriter() rejects a member name found in both
    // lists.
    const ConfigKey *entry = findKey(PrintOptions::settingsKeys(), member);
    QVERIFY(entry);
    QCOMPARE(QString(entry->key), key);
    QCOMPARE(int(entry->use), use);
    QCOMPARE(fallbackTexts(*entry), fallbackKeys);
}

// A key written by two members would make the stored value depend on the order of writes.
void TestRecords::eachKeyHasOneWriter()
{
    // Shared by both lists, so a key written once by MainWindowConfig and once by PrintOptions
    // counts 2 and fails.
    std::map<QString, int> writers;
    QStringList members;
    for (const QList<ConfigKey> *keys :
         { &MainWindowConfig::settingsKeys(), &PrintOptions::settingsKeys() }) {
        for (const ConfigKey &entry : *keys) {
            // Member names must be unique over both lists. Within one list a second entry would
            // also stay hidden from findKey(), which stops at the first.
            QVERIFY2(!members.contains(QString(entry.member)), entry.member.data());
            members.append(QString(entry.member));
            // Comparing the two truth values checks both directions: an entry that is not stored
            // has no key, and an entry of any other use must have one.
            QCOMPARE(entry.key.isEmpty(), entry.use == ConfigKey::NotStored);
            // ReadOnly and Presence entries add nothing. For "import/delimiter" importDelimiter
            // counts 0 and importSaveDelimiter counts 1, which gives the required single writer.
            if (entry.use == ConfigKey::Stored || entry.use == ConfigKey::StoredByName)
                ++writers[QString(entry.key)];
        }
    }
    // Needs a second pass, as the writer of a key may be listed after the entry that only reads
    // it. A key with no writer fails too: the map lookup then creates a count of 0, which is not
    // 1.
    for (const QList<ConfigKey> *keys :
         { &MainWindowConfig::settingsKeys(), &PrintOptions::settingsKeys() }) {
        for (const ConfigKey &entry : *keys) {
            if (!entry.key.isEmpty())
                QVERIFY2(writers[QString(entry.key)] == 1, entry.key.data());
        }
    }
}

void TestRecords::copiesCopyEveryMember()
{
    const MainWindowConfig original = changedConfig();
    // Guards the comparisons below: if the changed record equalled a default one, an assignment
    // that copied nothing would still pass.
    QVERIFY(original != MainWindowConfig());

    const MainWindowConfig constructed(original);
    QCOMPARE(constructed, original);
    MainWindowConfig assigned;
    assigned = original;
    QCOMPARE(assigned, original);

    // A copy is independent: changing it leaves the original alone.
    assigned.recentFilePaths.append(QStringLiteral("/z"));
    assigned.printOptions.pageSize = QStringLiteral("A5");
    // Compares with a newly built record, because constructed and assigned came from original and
    // could not show that original itself had changed. The list and the text altered above cover
    // both a member of the record and one of the nested print options.
    QCOMPARE(original, changedConfig());
}

void TestRecords::moveTakesTextsAndListsKeepsScalars_data()
{
    QTest::addColumn<bool>("assign");
    QTest::newRow("move construction") << false;
    QTest::newRow("move assignment onto a record with lists of its own") << true;
}

void TestRecords::moveTakesTextsAndListsKeepsScalars()
{
    QFETCH(bool, assign);
    MainWindowConfig source = changedConfig();
    MainWindowConfig target;
    // The target is given old contents first. A move that merely swapped the two records would
    // leave "/old" and "old printer" in source, and the comparison with movedFromOf() at the end
    // would fail.
    if (assign) {
        target.recentFilePaths = QStringList { QStringLiteral("/old") };
        target.defaultOpenFolderPath = QStringLiteral("/old");
        target.printOptions.printerName = QStringLiteral("old printer");
        target = std::move(source);
    } else {
        MainWindowConfig constructed(std::move(source));
        // constructed lives only inside this branch, so its contents are copied to target, which
        // both branches share for the checks below.
        target = constructed;
    }
    QCOMPARE(target, changedConfig());
    // Reading source after the move is intended: its state is part of what the record promises.
    // For example, recentFilePaths must be empty while copies must still be 2.
    QCOMPARE(source, movedFromOf(changedConfig()));
}

void TestRecords::optionDataDefaults()
{
    const OptionData option;
    for (const QString &text :
         { option.text, option.valueText, option.shortcut, option.detail, option.response })
        QVERIFY(text.isEmpty());
    QVERIFY(!option.data.isValid());

    // The three arguments fill text, detail and response, in that order. valueText, shortcut and
    // data are left as in a default option, which the last checks confirm.
    const OptionData file(QStringLiteral("x.csv"), QStringLiteral("/data/x.csv"),
                          QStringLiteral("open|/data/x.csv"));
    QCOMPARE(file.text, QStringLiteral("x.csv"));
    QCOMPARE(file.detail, QStringLiteral("/data/x.csv"));
    QCOMPARE(file.response, QStringLiteral("open|/data/x.csv"));
    QVERIFY(file.valueText.isEmpty());
    QVERIFY(file.shortcut.isEmpty());
    QVERIFY(!file.data.isValid());
}

void TestRecords::optionDataMoves_data()
{
    QTest::addColumn<bool>("assign");
    QTest::newRow("move construction") << false;
    QTest::newRow("move assignment onto a filled option") << true;
}

void TestRecords::optionDataMoves()
{
    QFETCH(bool, assign);
    // The constructor sets three of the texts; the other two and data are filled by hand so that
    // each member has something to move.
    OptionData source(QStringLiteral("Copy"), QStringLiteral("Edit"),
                      QStringLiteral("main_window|copy"));
    source.valueText = QStringLiteral("on");
    source.shortcut = QStringLiteral("Ctrl+C");
    source.data = 42;

    // Old values in the target show that assignment replaces them and that they do not turn up in
    // source, whose texts and data must be empty afterwards.
    OptionData target(QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old"));
    target.data = QStringLiteral("old");
    if (assign) {
        target = std::move(source);
    } else {
        OptionData constructed(std::move(source));
        target = constructed;
    }

    QCOMPARE(target.text, QStringLiteral("Copy"));
    QCOMPARE(target.valueText, QStringLiteral("on"));
    QCOMPARE(target.shortcut, QStringLiteral("Ctrl+C"));
    QCOMPARE(target.detail, QStringLiteral("Edit"));
    QCOMPARE(target.response, QStringLiteral("main_window|copy"));
    QCOMPARE(target.data, QVariant(42));
    for (const QString &text :
         { source.text, source.valueText, source.shortcut, source.detail, source.response })
        QVERIFY(text.isEmpty());
    QVERIFY(!source.data.isValid());

    // Copied from target, because source has been emptied by now.
    const OptionData copy(target);
    QCOMPARE(copy.text, target.text);
    QCOMPARE(copy.data, target.data);
}

void TestRecords::extensionDataDefaults()
{
    // These are the same values that mainWindowConfigDefaults() expects for the import members: no
    // extension, a comma for both delimiters and 0 for the rest. A default changed in one record
    // needs a look at the other.
    const ExtensionData data;
    QVERIFY(data.extension.isEmpty());
    QCOMPARE(data.delimiter, QStringLiteral(","));
    QCOMPARE(data.saveDelimiter, QStringLiteral(","));
    QCOMPARE(int(data.lineEnding), 0);
    QCOMPARE(int(data.encoding), 0);
    QCOMPARE(int(data.parsingStandard), 0);
}

void TestRecords::chartConfigurationDefaults()
{
    const ChartConfiguration c;
    QCOMPARE(c.chartType, ScatterChart);
    QVERIFY(c.title.isEmpty());
    QVERIFY(!c.showLegend);
    // The loop below refers to ranges by index, so the number and order of the ranges are part of
    // this check. Moving or inserting a range means adjusting the indexes in it.
    QCOMPARE(int(c.axisRanges.size()), 11);
    for (int i = 0; i < int(c.axisRanges.size()); ++i) {
        const ChartAxisRange &range = c.axisRanges[size_t(i)];
        // The tolerance for doubles is relative, so against an expected 0.0 only zero itself
        // passes.
        QCOMPARE(range.min, 0.0);
        QCOMPARE(range.max, 100.0);
        QCOMPARE(range.defaultMin, 0.0);
        QCOMPARE(range.defaultMax, 100.0);
        QVERIFY(range.title.isEmpty());
        // The histogram, bar and pie X axes and the pie Y axis start bare.
        const bool bare = i == 2 || i == 3 || i == 4 || i == 10;
        // At index 2 bare is true, so ticks and grid must be off; at index 0 it is false and both
        // must be on.
        QCOMPARE(range.showTicks, !bare);
        QCOMPARE(range.showGrid, !bare);
        QVERIFY(!range.userSet);
    }
    QVERIFY(!c.xIsDateTime);
    QCOMPARE(c.xDateTimeKind, 7);
    QVERIFY(c.xDateTimeFormat.isEmpty());
    QCOMPARE(c.xDateTimeOrigin, 0);
    QCOMPARE(c.xDateTimeUnit, 1000.0);
    for (bool fit : c.fitRangesToData)
        QVERIFY(fit);
    QCOMPARE(c.xColumn, -1);
    QVERIFY(c.yColumns.empty());
    QVERIFY(c.histogramColumns.empty());
    QVERIFY(c.hiddenYSeries.empty());
    QVERIFY(c.hiddenHistogramSeries.empty());
    QVERIFY(c.lineDataPointsAllowed);
    QVERIFY(!c.scatterShowLine);
    QVERIFY(!c.scatterShowEquation);
    QVERIFY(!c.scatterShowR);
    QVERIFY(c.lineShowDataPoints);
    QVERIFY(c.lineShowDataPointsChoice);
    QVERIFY(!c.lineShowLine);
    QVERIFY(!c.lineShowEquation);
    QVERIFY(!c.lineShowR);
    QVERIFY(!c.barStacked);
    QVERIFY(c.binsByCount);
    QCOMPARE(c.binWidth, 1.0);
    QCOMPARE(c.binCount, 10);
    QCOMPARE(c.defaultBinCount, 10);
    QVERIFY(!c.cumulative);
    QVERIFY(c.pieShowLabels);
    QVERIFY(!c.pieShowValue);
    QVERIFY(!c.pieShowPercentage);
    QVERIFY(!c.pieSortBySize);
}

void TestRecords::chartConfigurationResetRestoresDefaults()
{
    ChartConfiguration c = changedChart();
    // Makes sure there is something to restore; on a default record a reset that did nothing would
    // pass.
    QVERIFY(c != ChartConfiguration());
    c.reset();
    // The bin count of the "Default" button is the user's and survives a reset.
    QCOMPARE(c.defaultBinCount, changedChart().defaultBinCount);
    // The expected record is a default one with just the kept count put in. After the reset
    // binCount is therefore 10 again, neither the 4 it had nor the 6 in defaultBinCount.
    ChartConfiguration expected;
    expected.defaultBinCount = changedChart().defaultBinCount;
    QCOMPARE(c, expected);
}

void TestRecords::chartConfigurationCopyAndMove()
{
    const ChartConfiguration original = changedChart();
    ChartConfiguration copy(original);
    QCOMPARE(copy, original);
    ChartConfiguration assigned;
    assigned = original;
    QCOMPARE(assigned, original);

    // Moves out of copy and leaves original intact as the yardstick for the result.
    ChartConfiguration moved(std::move(copy));
    QCOMPARE(moved, original);
    // As with the other records, the lists leave the source and the scalars stay: xColumn is still
    // 4 and binWidth still 2.5.
    QVERIFY(copy.yColumns.empty());
    QVERIFY(copy.histogramColumns.empty());
    QCOMPARE(copy.xColumn, original.xColumn);
    QCOMPARE(copy.binWidth, original.binWidth);
}

void TestRecords::metaTypesAreRegistered_data()
{
    // The name is the text that QMetaType::fromName() is given, so it has to be spelled as the
    // type is registered, including the std:: and the template argument of the option list.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("MainWindowConfig")
        << QByteArray("MainWindowConfig") << qMetaTypeId<MainWindowConfig>();
    QTest::newRow("option list") << QByteArray("std::vector<OptionData>")
                                 << qMetaTypeId<std::vector<OptionData>>();
    QTest::newRow("ChartConfiguration")
        << QByteArray("ChartConfiguration") << qMetaTypeId<ChartConfiguration>();
    QTest::newRow("ChartType") << QByteArray("ChartType") << qMetaTypeId<ChartType>();
}

// Registration happens when the program starts; the functions only hand back the ids.
void TestRecords::metaTypesAreRegistered()
{
    QFETCH(QByteArray, name);
    QFETCH(int, id);
    const QMetaType type = QMetaType::fromName(name);
    // An unknown name gives an invalid type, which is caught here before its id is compared.
    QVERIFY(type.isValid());
    QCOMPARE(type.id(), id);
    QCOMPARE(registerMainWindowConfigMetaType(), qMetaTypeId<MainWindowConfig>());
    QCOMPARE(registerOptionDataMetaTypes(), qMetaTypeId<std::vector<OptionData>>());
    QCOMPARE(registerChartConfigurationMetaType(), qMetaTypeId<ChartConfiguration>());
    QCOMPARE(registerChartTypeMetaType(), qMetaTypeId<ChartType>());
    // Pins the enum to four bytes, so a smaller or larger underlying type shows up here.
    QCOMPARE(QMetaType::fromName("ChartType").sizeOf(), 4);
}

// Queued signals copy their arguments through the meta type; the copies must be whole.
void TestRecords::recordsTravelThroughVariants()
{
    const MainWindowConfig config = changedConfig();
    const QMetaType configType = QMetaType::fromName("MainWindowConfig");
    // create() allocates a new record and copy-constructs it from config. The caller owns the
    // result, which is a bare void pointer, and has to hand it back to destroy() of the same meta
    // type, which runs the destructor and frees the memory.
    void *copy = configType.create(&config);
    QVERIFY(copy);
    QCOMPARE(*static_cast<MainWindowConfig *>(copy), config);
    configType.destroy(copy);

    std::vector<OptionData> options { OptionData(QStringLiteral("a"), QStringLiteral("b"),
                                                 QStringLiteral("c")) };
    // Puts a variant inside an option inside a vector that itself goes into a variant, so the
    // checks below also cover the nested value.
    options.front().data = QStringLiteral("payload");
    const QVariant variant = QVariant::fromValue(options);
    QCOMPARE(variant.metaType(), QMetaType::fromName("std::vector<OptionData>"));
    // value() returns the vector by value when the stored type matches; on a type it cannot
    // convert it would give an empty one, which the size check would reveal.
    const auto back = variant.value<std::vector<OptionData>>();
    QCOMPARE(back.size(), size_t(1));
    QCOMPARE(back.front().response, QStringLiteral("c"));
    QCOMPARE(back.front().data, QVariant(QStringLiteral("payload")));

    const QVariant chart = QVariant::fromValue(changedChart());
    QCOMPARE(chart.value<ChartConfiguration>(), changedChart());
}

// Generates main(), which creates the application object and runs the slots of the class. The moc
// output is included after it because a class with Q_OBJECT defined in a source file needs its
// generated code compiled where the class is visible.
QTEST_MAIN(TestRecords)
#include "tst_records.moc"
