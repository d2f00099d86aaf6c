#include "app/configini.h"
#include "core/utilities_fileparams.h"
#include "mainwindow/mainwindow.h"
#include "support/applicationchild.h"
#include "ui/mainwindowwrapper.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// "Zelbrix.ini": what a window gets from a missing, an older or an odd file, and what the end of
// the program writes back.
class TestAppConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingFileGivesTheDefaults();
    void olderCellEditorKeysAreReadAndWrittenUnderCurrentKeys();
    void olderPageUnitsKey();
    void longIgnoredVersionIsNotTaken_data();
    void longIgnoredVersionIsNotTaken();
    void importDelimiterWords_data();
    void importDelimiterWords();
    void importEnumNamesAndTheirNoMatchValues_data();
    void importEnumNamesAndTheirNoMatchValues();
    void missingWindowStateOpensUnmaximised();
    void maximisedStateOpensMaximised();
    void writtenFileHoldsEveryKey();
};

namespace {

QString iniPath(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("root/config/Zelbrix.ini"));
}

void writeIni(const QTemporaryDir &dir, const QVariantMap &values)
{
    QDir().mkpath(QFileInfo(iniPath(dir)).path());
    QSettings ini(iniPath(dir), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.setValue(it.key(), it.value());
    ini.sync();
}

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
    say(QStringLiteral("STATE %1").arg(app.storedWindowStateFlags()));
    say(QStringLiteral("MAXIMISED %1").arg(app.currentFrame()->isMaximized() ? 1 : 0));
    say(QStringLiteral("CELLEDITOR %1 %2")
            .arg(window->windowSettings().boolValue(SHOW_CELL_EDITOR_PANEL_SETTING) ? 1 : 0)
            .arg(app.applicationSettings().boolValue(SHOW_CELL_EDITOR_PANEL_SETTING) ? 1 : 0));
    say(QStringLiteral("HEIGHT %1").arg(window->mainWindowConfig().cellEditorPanelShowHeight));
    return 0;
}

std::map<QString, ApplicationChild::Scenario> scenarios()
{
    return { { QStringLiteral("window"), reportWindow } };
}

} // namespace

void TestAppConfig::missingFileGivesTheDefaults()
{
    QTemporaryDir dir;
    const ConfigIni::ReadResult read = readIni(dir);
    MainWindowConfig expected;
    expected.defaultOpenFolderPath = QDir::homePath();
    QCOMPARE(read.config, expected);
    QVERIFY(!read.config.hasDefaultOpenFolderPath);
    QVERIFY(!read.config.hasSidebarFolderPaths);
    QVERIFY(!read.config.hasRecentFilePaths);
    QVERIFY(!read.windowState.has_value());
}

void TestAppConfig::olderCellEditorKeysAreReadAndWrittenUnderCurrentKeys()
{
    QTemporaryDir dir;
    writeIni(dir, { { QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2") },
                    { QStringLiteral("main/show_editor_pane"), true },
                    { QStringLiteral("main/editor_pane_show_height"), 140 } });
    const ApplicationChild::Result start
        = ApplicationChild::run(QStringLiteral("window"), dir.filePath(QStringLiteral("root")));
    QCOMPARE(start.exitCode, 0);
    // The window and the application's settings both show the remembered panel.
    QCOMPARE(start.value(QStringLiteral("CELLEDITOR")), QStringLiteral("1 1"));
    QCOMPARE(start.value(QStringLiteral("HEIGHT")), QStringLiteral("140"));
    const QSettings ini(iniPath(dir), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("main/show_cell_editor_panel")).toBool(), true);
    QCOMPARE(ini.value(QStringLiteral("main/cell_editor_panel_show_height")).toInt(), 140);
    QVERIFY(ini.contains(QStringLiteral("main/show_editor_pane")));
    QVERIFY(ini.contains(QStringLiteral("main/editor_pane_show_height")));

    // Of two older names the newer one wins.
    QTemporaryDir both;
    writeIni(both, { { QStringLiteral("main/editor_panel_show_height"), 90 },
                     { QStringLiteral("main/editor_pane_show_height"), 140 } });
    QCOMPARE(readIni(both).config.cellEditorPanelShowHeight, 90);
}

void TestAppConfig::olderPageUnitsKey()
{
    QTemporaryDir dir;
    writeIni(dir, { { QStringLiteral("print/page_setup/margin_units"), QStringLiteral("Millimeters") } });
    QCOMPARE(readIni(dir).config.printOptions.pageUnits, QStringLiteral("Millimeters"));
    writeIni(dir, { { QStringLiteral("print/page_setup/page_units"), QStringLiteral("Points") } });
    QCOMPARE(readIni(dir).config.printOptions.pageUnits, QStringLiteral("Points"));
}

void TestAppConfig::longIgnoredVersionIsNotTaken_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("taken");
    QTest::newRow("63 characters") << 63 << true;
    QTest::newRow("64 characters") << 64 << false;
}

void TestAppConfig::longIgnoredVersionIsNotTaken()
{
    QFETCH(int, length);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString version(length, u'9');
    writeIni(dir, { { QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2") },
                    { QStringLiteral("main/update_ignore_version"), version } });
    QCOMPARE(ApplicationChild::run(QStringLiteral("window"), dir.filePath(QStringLiteral("root")))
                 .exitCode,
             0);
    const QSettings ini(iniPath(dir), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("main/update_ignore_version")).toString(),
             taken ? version : QString());
}

void TestAppConfig::importDelimiterWords_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("delimiter");
    QTest::newRow("tab") << "tab" << "\t";
    QTest::newRow("(auto)") << "(auto)" << "";
    QTest::newRow("semicolon") << ";" << ";";
}

void TestAppConfig::importDelimiterWords()
{
    QFETCH(QString, stored);
    QFETCH(QString, delimiter);
    QTemporaryDir dir;
    writeIni(dir, { { QStringLiteral("import/delimiter"), stored } });
    const MainWindowConfig config = readIni(dir).config;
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
    QTest::newRow("unix line ending") << "import/line_ending" << "Unix" << int(UNIX) << 0 << 0;
    QTest::newRow("unknown line ending") << "import/line_ending" << "Sideways" << 5 << 0 << 0;
    QTest::newRow("unknown encoding") << "import/encoding" << "Klingon-8" << 0 << 45 << 0;
    QTest::newRow("unknown parsing standard")
        << "import/parsing_standard" << "Freestyle" << 0 << 0 << 5;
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
    writeIni(dir, { { QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2") },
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
    {
        QSettings ini(iniPath(dir), QSettings::IniFormat);
        ini.setValue(QStringLiteral("main/preference_file_version"), QStringLiteral("2.9"));
        ConfigIni::write(ini, QStringLiteral("3.1.0"), config);
        ini.sync();
    }
    const QSettings ini(iniPath(dir), QSettings::IniFormat);
    QStringList keys = ini.allKeys();
    keys.sort();
    QStringList expected = ConfigIni::writtenKeys();
    QCOMPARE(expected.size(), 63);
    expected.sort();
    QCOMPARE(keys, expected);
    QCOMPARE(ini.value(QStringLiteral("main/preference_file_version")).toString(),
             QStringLiteral("3.0.2"));
    QCOMPARE(ini.value(QStringLiteral("main/update_ignore_version")).toString(),
             QStringLiteral("3.1.0"));
    QCOMPARE(ini.value(QStringLiteral("import/encoding")).toString(),
             Utilities::encodingTypeToString(UTF16LE));
    // Read back, the record is the one written.
    MainWindowConfig expectedBack = config;
    expectedBack.hasDefaultOpenFolderPath = true;
    expectedBack.hasSidebarFolderPaths = true;
    expectedBack.hasRecentFilePaths = true;
    QCOMPARE(ConfigIni::read(ini).config, expectedBack);
}

ZBRX_APPLICATION_CHILD_MAIN(TestAppConfig, scenarios)

#include "tst_app_config.moc"
