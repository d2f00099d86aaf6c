/*
 * Checks how ConfigIni reads, bounds and writes a window's stored configuration. Some tests call
 * ConfigIni::read and ConfigIni::writeFile in their own process, on a file in a temporary folder.
 * Others start the whole application through ApplicationChild::run, which names a scenario
 * function and the folder to run in. The scenario prints lines such as "STATE 2", the shutdown
 * after it stores the configuration, and the test then looks up the printed values and opens the
 * file left on disk. Both kinds rest on one layout, root/config/Zelbrix.ini, which the helpers
 * below share.
 */
#include "app/configini.h"
#include "core/utilities_fileparams.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/panelgeometry.h"
#include "settings/stagedinifile.h"
#include "support/applicationchild.h"
#include "support/filesizelimit.h"
#include "ui/mainwindowwrapper.h"

#include "ui/msgbox.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <limits>
#include <sys/stat.h>

// "Zelbrix.ini": what a window gets from a missing, an older or an odd file, and what the end of
// the program writes back.
class TestAppConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingFileGivesTheDefaults();
    void olderCellEditorKeysAreReadAndWrittenUnderCurrentKeys();
    void olderPageUnitsKey();
    // Qt Test fills the table from the slot ending in _data, then runs the slot of the same name
    // once for each row, so the two names have to change together.
    void longIgnoredVersionIsNotTaken_data();
    void longIgnoredVersionIsNotTaken();
    void importDelimiterWords_data();
    void importDelimiterWords();
    void importEnumNamesAndTheirNoMatchValues_data();
    void importEnumNamesAndTheirNoMatchValues();
    void missingWindowStateOpensUnmaximised();
    void maximisedStateOpensMaximised();
    void writtenFileHoldsEveryKey();
    void cutShortWriteKeepsTheFile_data();
    void cutShortWriteKeepsTheFile();
    void aFifoInPlaceOfTheFileIsRefused();
    void failedWriteKeepsTheFileAndWarns();
    void outOfRangeSizesAreBounded_data();
    void outOfRangeSizesAreBounded();
    void outOfRangeSizesStartAWindow();
    void refusedFileIsLeftAsItIs_data();
    void refusedFileIsLeftAsItIs();
};

namespace {

// The child runs get the "root" folder as their argument and find the file in its "config" folder,
// so this path and those arguments must agree.
QString iniPath(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("root/config/Zelbrix.ini"));
}

// Adds to what is there: QSettings loads an existing file first, so a second call on the same
// folder keeps the keys of the first. olderPageUnitsKey() relies on this.
void writeIni(const QTemporaryDir &dir, const QVariantMap &values)
{
    QDir().mkpath(QFileInfo(iniPath(dir)).path());
    QSettings ini(iniPath(dir), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.setValue(it.key(), it.value());
    ini.sync();
}

// A missing file is no error here: QSettings then simply holds no keys, and read() has to fill in
// every field by itself.
ConfigIni::ReadResult readIni(const QTemporaryDir &dir)
{
    const QSettings ini(iniPath(dir), QSettings::IniFormat);
    return ConfigIni::read(ini);
}

// What the first window took, then the shutdown.
int reportWindow(Application &app)
{
    using ApplicationChild::say;
    MainWindow *window = app.currentWindow();
    const MainWindowConfig config = window->getMainWindowConfig();
    // STATE is the number the application has stored and MAXIMISED what the frame really is, so a
    // test can tell a state that was read from one that was also applied.
    say(QStringLiteral("STATE %1").arg(app.storedWindowStateFlags()));
    say(QStringLiteral("MAXIMISED %1").arg(app.currentFrame()->isMaximized() ? 1 : 0));
    // Two flags in one line, the window's own setting and then the application's: "1 1" means that
    // both have the panel shown.
    say(QStringLiteral("CELLEDITOR %1 %2")
            .arg(window->windowSettings().boolValue(SHOW_CELL_EDITOR_PANEL_SETTING) ? 1 : 0)
            .arg(app.applicationSettings().boolValue(SHOW_CELL_EDITOR_PANEL_SETTING) ? 1 : 0));
    say(QStringLiteral("HEIGHT %1").arg(window->mainWindowConfig().cellEditorPanelShowHeight));
    return 0;
}

// A disk that fills up at the shutdown: every file may grow to a few hundred bytes only, less
// than the whole configuration takes.
int writeOnAFullDisk(Application &app)
{
    // The changed recent file list gives the shutdown a configuration to store that differs from
    // what the file holds.
    MainWindowConfig config = app.currentWindow()->getMainWindowConfig();
    config.recentFilePaths = { QStringLiteral("/data/new.csv") };
    app.updateConfigFile(config);
    // Each box is printed as one line, its title, a bar, then its text. Line breaks become bars
    // because the test looks up a value by its line: a title T with the text "a", break, "b" is
    // printed as "BOX T|a|b".
    MsgBox::enableScriptedAnswers({}, [](MsgBox &box) {
        ApplicationChild::say(
            QStringLiteral("BOX %1|%2").arg(box.windowTitle(), box.text().replace(u'\n', u'|')));
    });
    // Static, so that the limit outlives this function and still holds while the shutdown writes.
    // A plain local would be gone at the return, before the write under test.
    static FileSizeLimit limit(512);
    // The exit code 3 makes the test fail at its exit code check when the limit could not be set,
    // instead of going on with an unlimited disk.
    return limit.isActive() ? 0 : 3;
}

// The start's messages, then a configuration for the end to store.
int changeAfterARefusal(Application &app)
{
    MsgBox::enableScriptedAnswers({}, [](MsgBox &box) {
        ApplicationChild::say(
            QStringLiteral("BOX %1|%2").arg(box.windowTitle(), box.text().replace(u'\n', u'|')));
    });
    // Runs the event loop for a moment, with the callback already in place, so that messages the
    // start has queued are shown and printed.
    QTest::qWait(100);
    // Ends the capture before the shutdown begins, so the BOX line the test looks at belongs to
    // the start.
    MsgBox::disableTestSeam();
    // Without a changed configuration, an untouched file at the end would prove little, as there
    // might have been nothing to store.
    MainWindowConfig config = app.currentWindow()->getMainWindowConfig();
    config.recentFilePaths = { QStringLiteral("/data/new.csv") };
    app.updateConfigFile(config);
    return 0;
}

// The keys are the names that the tests pass to ApplicationChild::run, so a renamed entry must be
// renamed there too.
std::map<QString, ApplicationChild::Scenario> scenarios()
{
    return { { QStringLiteral("window"), reportWindow },
             { QStringLiteral("fullDisk"), writeOnAFullDisk },
             { QStringLiteral("refused"), changeAfterARefusal } };
}

} // namespace

void TestAppConfig::missingFileGivesTheDefaults()
{
    QTemporaryDir dir;
    const ConfigIni::ReadResult read = readIni(dir);
    MainWindowConfig expected;
    // The one field where a default-constructed record differs from what read() gives for a
    // missing file: the folder falls back to the user's home.
    expected.defaultOpenFolderPath = QDir::homePath();
    QCOMPARE(read.config, expected);
    // The three flags record whether the key stood in the file, not whether the field has a value:
    // the folder path is filled with the home path here and its flag is still false.
    QVERIFY(!read.config.hasDefaultOpenFolderPath);
    QVERIFY(!read.config.hasSidebarFolderPaths);
    QVERIFY(!read.config.hasRecentFilePaths);
    QVERIFY(!read.windowState.has_value());
}

void TestAppConfig::olderCellEditorKeysAreReadAndWrittenUnderCurrentKeys()
{
    QTemporaryDir dir;
    writeIni(dir,
             { { QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2") },
               { QStringLiteral("main/show_editor_pane"), true },
               { QStringLiteral("main/editor_pane_show_height"), 140 } });
    // One run covers both directions: the start reads the older keys, and the shutdown writes the
    // current ones that are looked up below.
    const ApplicationChild::Result start
        = ApplicationChild::run(QStringLiteral("window"), dir.filePath(QStringLiteral("root")));
    QCOMPARE(start.exitCode, 0);
    // The window and the application's settings both show the remembered panel.
    QCOMPARE(start.value(QStringLiteral("CELLEDITOR")), QStringLiteral("1 1"));
    QCOMPARE(start.value(QStringLiteral("HEIGHT")), QStringLiteral("140"));
    const QSettings ini(iniPath(dir), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("main/show_cell_editor_panel")).toBool(), true);
    QCOMPARE(ini.value(QStringLiteral("main/cell_editor_panel_show_height")).toInt(), 140);
    // The older keys stay in the file next to the current ones, so writing must add to the file
    // and not clear it first.
    QVERIFY(ini.contains(QStringLiteral("main/show_editor_pane")));
    QVERIFY(ini.contains(QStringLiteral("main/editor_pane_show_height")));

    // Of two older names the newer one wins.
    QTemporaryDir both;
    // Neither key is the current cell_editor_panel_show_height. Both are present with different
    // values, 90 under editor_panel and 140 under editor_pane, so the result shows which one was
    // taken.
    writeIni(both,
             { { QStringLiteral("main/editor_panel_show_height"), 90 },
               { QStringLiteral("main/editor_pane_show_height"), 140 } });
    QCOMPARE(readIni(both).config.cellEditorPanelShowHeight, 90);
}

void TestAppConfig::olderPageUnitsKey()
{
    QTemporaryDir dir;
    writeIni(
        dir,
        { { QStringLiteral("print/page_setup/margin_units"), QStringLiteral("Millimeters") } });
    QCOMPARE(readIni(dir).config.printOptions.pageUnits, QStringLiteral("Millimeters"));
    // Written into the same file, so margin_units with "Millimeters" is still there. Reading
    // "Points" shows that the current key goes before the older one.
    writeIni(dir, { { QStringLiteral("print/page_setup/page_units"), QStringLiteral("Points") } });
    QCOMPARE(readIni(dir).config.printOptions.pageUnits, QStringLiteral("Points"));
}

void TestAppConfig::longIgnoredVersionIsNotTaken_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("taken");
    // The two rows sit on either side of the bound: 63 characters is the longest version kept, 64
    // the first length dropped.
    QTest::newRow("63 characters") << 63 << true;
    QTest::newRow("64 characters") << 64 << false;
}

void TestAppConfig::longIgnoredVersionIsNotTaken()
{
    QFETCH(int, length);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString version(length, u'9');
    writeIni(dir,
             { { QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2") },
               { QStringLiteral("main/update_ignore_version"), version } });
    // The version has to pass through a full start and shutdown, since the test looks at what the
    // program writes back and not at what read() returns.
    QCOMPARE(ApplicationChild::run(QStringLiteral("window"), dir.filePath(QStringLiteral("root")))
                 .exitCode,
             0);
    const QSettings ini(iniPath(dir), QSettings::IniFormat);
    // A version that was not taken reads as an empty string, which toString() gives both for a
    // missing key and for an empty value, so the test accepts either.
    QCOMPARE(ini.value(QStringLiteral("main/update_ignore_version")).toString(),
             taken ? version : QString());
}

void TestAppConfig::importDelimiterWords_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("delimiter");
    // "tab" and "(auto)" are words that read() translates, while other text is taken as it stands,
    // as the semicolon row shows.
    QTest::newRow("tab") << "tab"
                         << "\t";
    QTest::newRow("(auto)") << "(auto)"
                            << "";
    QTest::newRow("semicolon") << ";"
                               << ";";
}

void TestAppConfig::importDelimiterWords()
{
    QFETCH(QString, stored);
    QFETCH(QString, delimiter);
    QTemporaryDir dir;
    writeIni(dir, { { QStringLiteral("import/delimiter"), stored } });
    const MainWindowConfig config = readIni(dir).config;
    // The single stored key feeds two fields, the delimiter for import and the one for saving.
    QCOMPARE(config.importDelimiter, delimiter);
    QCOMPARE(config.importSaveDelimiter, delimiter);
}

void TestAppConfig::importEnumNamesAndTheirNoMatchValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("parsing");
    // Each row writes one key only, so the 0 in the other columns is what a missing key gives. A
    // name that matches nothing gives a different number: "Sideways" yields 5 for the line ending,
    // where no key at all yields 0.
    QTest::newRow("unix line ending") << "import/line_ending"
                                      << "Unix" << int(UNIX) << 0 << 0;
    QTest::newRow("unknown line ending") << "import/line_ending"
                                         << "Sideways" << 5 << 0 << 0;
    QTest::newRow("unknown encoding") << "import/encoding"
                                      << "Klingon-8" << 0 << 45 << 0;
    QTest::newRow("unknown parsing standard") << "import/parsing_standard"
                                              << "Freestyle" << 0 << 0 << 5;
}

void TestAppConfig::importEnumNamesAndTheirNoMatchValues()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, lineEnding);
    QFETCH(int, encoding);
    QFETCH(int, parsing);
    QTemporaryDir dir;
    writeIni(dir, { { key, text } });
    const MainWindowConfig config = readIni(dir).config;
    QCOMPARE(config.importLineEnding, lineEnding);
    QCOMPARE(config.importEncoding, encoding);
    QCOMPARE(config.importParsingStandard, parsing);
}

void TestAppConfig::missingWindowStateOpensUnmaximised()
{
    QTemporaryDir dir;
    writeIni(dir, { { QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2") } });
    QVERIFY(!readIni(dir).windowState.has_value());
    // Absence shows in two ways that must stay in step: the optional is empty, and the record
    // holds -1, which is not a state a window can have. The started application turns it into 0,
    // as STATE shows below.
    QCOMPARE(readIni(dir).config.windowState, -1);
    const ApplicationChild::Result start
        = ApplicationChild::run(QStringLiteral("window"), dir.filePath(QStringLiteral("root")));
    QCOMPARE(start.exitCode, 0);
    QCOMPARE(start.value(QStringLiteral("STATE")), QStringLiteral("0"));
    QCOMPARE(start.value(QStringLiteral("MAXIMISED")), QStringLiteral("0"));
}

void TestAppConfig::maximisedStateOpensMaximised()
{
    QTemporaryDir dir;
    writeIni(dir,
             { { QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2") },
               { QStringLiteral("main/window_state"), 2 } });
    QCOMPARE(readIni(dir).windowState, std::optional<int>(2));
    const ApplicationChild::Result start
        = ApplicationChild::run(QStringLiteral("window"), dir.filePath(QStringLiteral("root")));
    QCOMPARE(start.value(QStringLiteral("STATE")), QStringLiteral("2"));
    QCOMPARE(start.value(QStringLiteral("MAXIMISED")), QStringLiteral("1"));
}

void TestAppConfig::writtenFileHoldsEveryKey()
{
    QTemporaryDir dir;
    MainWindowConfig config;
    config.recentFilePaths = { QStringLiteral("/data/a.csv"), QStringLiteral("/data/b.csv") };
    config.importDelimiter = QStringLiteral("\t");
    config.importSaveDelimiter = QStringLiteral("\t");
    config.importEncoding = int(UTF16LE);
    config.printOptions.copies = 3;
    config.consoleWindowSize = QSize(500, 300);
    // The file starts with an older version number, so that the check below can see writeFile()
    // replace 2.9 with 3.0.2.
    writeIni(dir, { { QStringLiteral("main/preference_file_version"), QStringLiteral("2.9") } });
    // Also shows that the check of the staged file takes every kind of value.
    QString error;
    // The second argument is the version to ignore and ends up under main/update_ignore_version.
    // It is not the version of the preference file.
    QVERIFY2(ConfigIni::writeFile(iniPath(dir), QStringLiteral("3.1.0"), config, &error),
             qPrintable(error));
    const QSettings ini(iniPath(dir), QSettings::IniFormat);
    QStringList keys = ini.allKeys();
    keys.sort();
    QStringList expected = ConfigIni::writtenKeys();
    // Pins the number of keys, so a key added to or taken from writtenKeys() needs this number
    // changed as well.
    QCOMPARE(expected.size(), 63);
    expected.sort();
    // Both lists are sorted because their orders need not match. Equality then rules out missing
    // keys and surplus ones alike.
    QCOMPARE(keys, expected);
    QCOMPARE(ini.value(QStringLiteral("main/preference_file_version")).toString(),
             QStringLiteral("3.0.2"));
    QCOMPARE(ini.value(QStringLiteral("main/update_ignore_version")).toString(),
             QStringLiteral("3.1.0"));
    // The encoding is stored as its name and not as the enum's number, so renumbering the enum
    // leaves stored files readable.
    QCOMPARE(ini.value(QStringLiteral("import/encoding")).toString(),
             Utilities::encodingTypeToString(UTF16LE));
    // Read back, the record is the one written.
    MainWindowConfig expectedBack = config;
    // The flags are false in the record that was written, but the file now holds all three keys,
    // so reading it sets them.
    expectedBack.hasDefaultOpenFolderPath = true;
    expectedBack.hasSidebarFolderPaths = true;
    expectedBack.hasRecentFilePaths = true;
    QCOMPARE(ConfigIni::read(ini).config, expectedBack);
}

void TestAppConfig::cutShortWriteKeepsTheFile_data()
{
    // How much the disk takes: a share of the file that would be written, less some bytes.
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("less");
    // The limit is the full size times the share, less the bytes. With a full size of 1600 bytes,
    // the three rows allow 0, 800 and 1590.
    QTest::newRow("no room at all") << 0.0 << 0;
    QTest::newRow("room for half the file") << 0.5 << 0;
    // Qt's own write then reports success.
    QTest::newRow("room for all but its end") << 1.0 << 10;
}

void TestAppConfig::cutShortWriteKeepsTheFile()
{
    QFETCH(double, share);
    QFETCH(int, less);
    const QVariantMap old { { QStringLiteral("main/preference_file_version"),
                              QStringLiteral("3.0.2") },
                            { QStringLiteral("main/recent_filepath_list"),
                              QStringList { QStringLiteral("/data/kept.csv") } },
                            { QStringLiteral("other/kept"), 1 } };
    MainWindowConfig config;
    config.recentFilePaths = { QStringLiteral("/data/new.csv") };
    QString error;
    // The size of the file that would be written.
    QTemporaryDir roomy;
    // Starts from the same keys as the folder under test, so the size measured here is the one the
    // limited write would have to reach.
    writeIni(roomy, old);
    QVERIFY2(ConfigIni::writeFile(iniPath(roomy), QString(), config, &error), qPrintable(error));
    const qint64 full = QFileInfo(iniPath(roomy)).size();

    QTemporaryDir dir;
    writeIni(dir, old);
    QFile file(iniPath(dir));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Declared outside the block so that the result outlives the limit, which ends with the block
    // and does not touch the checks after it.
    bool written = false;
    {
        // The floor at 0 matters because rlim_t is unsigned: a negative difference would wrap to a
        // huge number and lift the limit altogether.
        FileSizeLimit limit(rlim_t(std::max<qint64>(qint64(full * share) - less, 0)));
        // Lowering the soft limit below the hard one is open to every user, root included.
        QVERIFY(limit.isActive());
        written = ConfigIni::writeFile(iniPath(dir), QString(), config, &error);
    }
    QVERIFY(!written);
    // All rows must end in the same reason, also the last one, where the shortfall is only ten
    // bytes.
    QVERIFY2(error.contains(QStringLiteral("disk may be full")), qPrintable(error));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // The folder must hold this one file, hidden ones counted, so a staged copy left behind by the
    // failed write would show here.
    QCOMPARE(QDir(QFileInfo(iniPath(dir)).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("Zelbrix.ini") });
}

void TestAppConfig::aFifoInPlaceOfTheFileIsRefused()
{
    // Reading the old keys must not wait for a writer that never comes, which at exit would
    // hang the program.
    QTemporaryDir dir;
    const QString path = iniPath(dir);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString error;
    QVERIFY(!ConfigIni::writeFile(path, QString(), MainWindowConfig(), &error));
    QVERIFY2(!error.isEmpty(), "the refusal says why");
    // The path still exists and is still no regular file, so the write neither removed the FIFO
    // nor moved a new file over it.
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    // QDir::System is needed for the FIFO to be listed at all, since QDir::Files alone covers
    // regular files.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList { QStringLiteral("Zelbrix.ini") });
}

void TestAppConfig::failedWriteKeepsTheFileAndWarns()
{
    QTemporaryDir dir;
    writeIni(dir,
             { { QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2") },
               { QStringLiteral("main/recent_filepath_list"),
                 QStringList { QStringLiteral("/data/kept.csv") } } });
    const QString root = dir.filePath(QStringLiteral("root"));
    // A first clean run leaves every preference file in place.
    QCOMPARE(ApplicationChild::run(QStringLiteral("window"), root).exitCode, 0);
    const QDir config(QFileInfo(iniPath(dir)).path());
    // Takes a snapshot of the folder, file name to bytes. It is called before and after the
    // failing run, so every file is compared, not just the two named below.
    const auto contents = [&config] {
        QMap<QString, QByteArray> files;
        for (const QString &name : config.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(config.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                files.insert(name, file.readAll());
        }
        return files;
    };
    const QMap<QString, QByteArray> before = contents();
    // Makes sure that the snapshot holds both files the message is expected to name. Otherwise the
    // comparison could pass without having looked at them.
    QVERIFY(before.contains(QStringLiteral("Zelbrix.ini")));
    QVERIFY(before.contains(QStringLiteral("Settings.csv")));

    const ApplicationChild::Result run = ApplicationChild::run(QStringLiteral("fullDisk"), root);
    // A failed save does not change the exit code. The user learns of it from the message box
    // alone.
    QCOMPARE(run.exitCode, 0);
    // Every file as it was, and nothing of ours left beside them.
    const QMap<QString, QByteArray> after = contents();
    // Equal name lists mean that no file was lost and no staged one was left. The loop below then
    // compares the bytes and names the file that differs.
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    const QString box = run.value(QStringLiteral("BOX"));
    QVERIFY2(box.startsWith(QStringLiteral("Preferences Not Saved|")), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("Zelbrix.ini")), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("Settings.csv")), qPrintable(box));
    // Both files fail to save, yet only one box may appear, so the failures have to be gathered
    // before the user is told.
    QCOMPARE(run.output.filter(QStringLiteral("BOX ")).size(), 1);
}

void TestAppConfig::outOfRangeSizesAreBounded_data()
{
    // What the key holds, and the field read back: "width" and "height" stand for the
    // available area's, "size" for both.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    // The extreme ints also catch arithmetic done before the bounding, where adding to the highest
    // or subtracting from the lowest would overflow.
    const QVariant lowest = std::numeric_limits<int>::min();
    const QVariant highest = std::numeric_limits<int>::max();
    QTest::newRow("side bar at the lowest int") << "main/side_bar_show_width" << lowest << "0";
    QTest::newRow("side bar at the highest int")
        << "main/side_bar_show_width" << highest << "width";
    QTest::newRow("utilities panel at the highest int")
        << "main/utilities_panel_show_width" << highest << "width";
    QTest::newRow("text editor panel below zero")
        << "main/text_editor_panel_show_width" << QVariant(-5) << "0";
    QTest::newRow("console at the highest int")
        << "main/console_panel_show_height" << highest << "height";
    QTest::newRow("cell editor at the lowest int")
        << "main/cell_editor_panel_show_height" << lowest << "0";
    QTest::newRow("data analysis at the highest int")
        << "main/data_analysis_panel_show_height" << highest << "height";
    QTest::newRow("console window of the highest size")
        << "main/console_window_size" << QVariant(QSize(INT_MAX, INT_MAX)) << "size";
    QTest::newRow("a usable size stays") << "main/side_bar_show_width" << QVariant(250) << "250";
}

void TestAppConfig::outOfRangeSizesAreBounded()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    writeIni(dir, { { key, stored } });
    const MainWindowConfig config = readIni(dir).config;
    // Asked for in the same process that calls read(), so the expected bounds follow whatever
    // screen the test runs on and no screen size is written into the table.
    const QRect area = PanelGeometry::availableScreenArea();
    // Maps each key to the field it fills. A new row with another key needs an entry here, or the
    // lookup gives an invalid QVariant and the comparison fails.
    const QHash<QString, QVariant> read {
        { QStringLiteral("main/side_bar_show_width"), config.sideBarShowWidth },
        { QStringLiteral("main/utilities_panel_show_width"), config.utilitiesPanelShowWidth },
        { QStringLiteral("main/text_editor_panel_show_width"), config.textEditorPanelShowWidth },
        { QStringLiteral("main/console_panel_show_height"), config.consolePanelShowHeight },
        { QStringLiteral("main/cell_editor_panel_show_height"), config.cellEditorPanelShowHeight },
        { QStringLiteral("main/data_analysis_panel_show_height"),
          config.dataAnalysisPanelShowHeight },
        { QStringLiteral("main/console_window_size"), config.consoleWindowSize },
    };
    // Turns the table's word into a value: with an available area 800 wide, "width" becomes 800,
    // while "250" is no known word and becomes the number 250.
    const QVariant want = expected == QLatin1String("width") ? QVariant(area.width())
        : expected == QLatin1String("height")                ? QVariant(area.height())
        : expected == QLatin1String("size")                  ? QVariant(area.size())
                                                             : QVariant(expected.toInt());
    QCOMPARE(read.value(key), want);
}

void TestAppConfig::outOfRangeSizesStartAWindow()
{
    QTemporaryDir dir;
    const QVariant lowest = std::numeric_limits<int>::min();
    // Both panels are switched on, so their widths are put to use when the window is laid out and
    // are not merely read.
    writeIni(dir,
             { { QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2") },
               { QStringLiteral("main/show_side_bar"), true },
               { QStringLiteral("main/show_utilities_panel"), true },
               { QStringLiteral("main/side_bar_show_width"), lowest },
               { QStringLiteral("main/utilities_panel_show_width"), lowest },
               { QStringLiteral("main/console_window_size"), QSize(INT_MAX, INT_MAX) } });
    const ApplicationChild::Result start
        = ApplicationChild::run(QStringLiteral("window"), dir.filePath(QStringLiteral("root")));
    // Checked apart from the exit code, so a start that never came to its end is told from one
    // that ended with an error.
    QVERIFY(start.finished);
    QCOMPARE(start.exitCode, 0);
}

void TestAppConfig::refusedFileIsLeftAsItIs_data()
{
    QTest::addColumn<QString>("kind");
    // A part of the message text, looked for inside the box, so these words must follow any change
    // of the message or of the size bound.
    QTest::addColumn<QString>("reason");
    QTest::newRow("past the size bound") << "large"
                                         << "is larger than 4 MiB";
    QTest::newRow("a FIFO") << "fifo"
                            << "is not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "is not a regular file";
}

void TestAppConfig::refusedFileIsLeftAsItIs()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = iniPath(dir);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // The file opens with a valid section and key and goes on with comments, so its size is the
    // only ground for refusing it.
    QByteArray large = "[main]\nside_bar_show_width=300\n";
    // Stops at the first length above the bound, so the file is at most one comment line, 38
    // bytes, too large.
    while (large.size() <= StagedIniFile::maxBytes)
        large += "; a comment line that only takes room\n";
    if (kind == QLatin1String("large")) {
        QFile file(path);
        // The length is compared as well, because a short write could leave a file within the
        // bound, and the refusal would then not be tested.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(large) == large.size());
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(QDir().mkdir(path));
    }
    // The start neither waits on the file nor takes what is past the bound.
    const ApplicationChild::Result run
        = ApplicationChild::run(QStringLiteral("refused"), dir.filePath(QStringLiteral("root")));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const QString box = run.value(QStringLiteral("BOX"));
    // The title stands before the first bar and the reason somewhere after it, in the line printed
    // by changeAfterARefusal().
    QVERIFY2(box.startsWith(QStringLiteral("Configuration|")) && box.contains(reason),
             qPrintable(box));
    // The end wrote nothing in its place.
    const QFileInfo after(path);
    if (kind == QLatin1String("large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == large);
    } else {
        // A FIFO or a folder has no bytes to compare, so it is enough that the path still exists
        // and has not become a regular file.
        QVERIFY(after.exists() && !after.isFile());
    }
    // The name filter leaves out other files the run may have put in this folder and still catches
    // a staged copy whose name begins with Zelbrix.ini. AllEntries is there for the folder case
    // and System for the FIFO.
    QCOMPARE(QDir(after.path())
                 .entryList({ QStringLiteral("Zelbrix.ini*") },
                            QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList { QStringLiteral("Zelbrix.ini") });
}

// Takes the place of QTEST_MAIN and is handed the function that builds the scenario table, from
// which a child run picks its entry by name.
ZBRX_APPLICATION_CHILD_MAIN(TestAppConfig, scenarios)

#include "tst_app_config.moc"
