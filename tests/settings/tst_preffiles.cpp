/*
 * Checks how settings travel to and from their CSV files, how plug-in owner names become folders,
 * and how queued writes are merged, reported and recognised. Each test that touches the disk
 * builds its own PreferenceRoot before it asks for a path, and the file is the link between the
 * Settings object that writes and the one that rereads. Written files are mostly inspected as raw
 * text or bytes, so a fault in the writer cannot be hidden by a matching fault in the loader.
 * Tests with many cases take their rows from the function of the same name ending in _data.
 */
#include "core/runroot.h"
#include "core/utilities_folders.h"
#include "platform/platformcolorscheme.h"
#include "settings/preferencefilewriter.h"
#include "settings/preferencefolders.h"
#include "settings/preferencetable.h"
#include "settings/settings.h"
#include "settings/settingsfile.h"
#include "support/pluginsetting.h"
#include "support/preferenceroot.h"
#include "support/unprivilegedrun.h"

#include <QFont>
#include <QCryptographicHash>
#include <QDir>
#include <QtTest>

#include <unistd.h>

namespace {

const SettingType widthId = DEFAULT_COLUMN_WIDTH_SETTING; // a listed positive integer, default 80

// Fills the %1 in the test tables and looks up the written row, so the id text itself is not
// repeated in any test.
QString widthKey()
{
    return settingStableId(widthId);
}

// Only listed settings have rows in a plug-in's file.
Setting listedSetting(const QString &source, const QString &name, SettingDataType type,
                      const QVariant &defaultValue)
{
    Setting setting = pluginSetting(source, name, type, defaultValue);
    setting.listed = true;
    return setting;
}

// Hands out the live record so that a test can set or read a plug-in value without going through a
// file. Name and source must both match exactly, case included. The record stays owned by the
// settings, and the result is null when nothing matches; the tests dereference it unchecked, so
// setExternalSettings has to run first.
Setting *pluginRecord(Settings &settings, const QString &name,
                      const QString &source = QStringLiteral("plugin.tool"))
{
    // Records from builtInCount onwards are the external ones, so a built-in setting of the same
    // name cannot be returned.
    for (size_t i = size_t(settings.builtInCount); i < settings.settings.size(); ++i) {
        const Setting *record = settings.settings[i].get();
        if (record->name == name && record->source == source)
            return settings.settings[i].get();
    }
    return nullptr;
}

// The data rows of a written "Settings.csv" by stable id: the other five cells, joined by "|".
QHash<QString, QString> rowsOf(const QString &path)
{
    // The split is at the first comma only, and the rest of the line is kept as it stands, commas
    // included: a width row gives "Default Column Width,Global,integer >= 1,80,120". Quoting is
    // not interpreted, so this suits only rows whose cells hold no commas or line breaks. The
    // header lands in the hash too, under "Stable ID", and of two rows with one id the later
    // stays.
    QHash<QString, QString> rows;
    const QList<QByteArray> lines = readFile(path).split('\n');
    for (const QByteArray &line : lines) {
        // Trimming takes off the carriage return that split('\n') leaves at the end of each line.
        const QString text = QString::fromUtf8(line).trimmed();
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        // Skips blank lines, lines without a comma and lines whose first cell is empty.
        if (comma > 0)
            rows.insert(text.left(comma), text.mid(comma + 1));
    }
    return rows;
}

// The user value is the last column, so it is whatever follows the last comma. A missing row gives
// the same empty text as an empty cell; a test that must tell them apart has to compare the whole
// row.
QString userValueCell(const QString &path, const QString &key)
{
    return rowsOf(path).value(key).section(QLatin1Char(','), -1);
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration, and calls a slot
// ending in _data first to collect the rows for its partner.
class TestPrefFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests and pins the colour scheme, so the results do not depend on the
    // desktop they run on.
    void initTestCase()
    {
        PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Light);
    }

    void userValuesAreRead_data()
    {
        // %1 stands for the width's stable id. The outcomes fall into three groups: 33 with true
        // means nothing was applied, 80 is the default, and any other number came from the file.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wantValue");
        QTest::addColumn<bool>("wantUserSet");
        // The registry holds 33 with userValueSet true before each read.
        QTest::newRow("header in row 3 with only the two columns")
            << QStringLiteral("note\n\nStable ID,User Value\n%1,5\n") << 5 << true;
        // A hundred filler lines push the header to row 101. The outcome is that of a file without
        // a header: the registry keeps its 33 instead of falling back to 80.
        QTest::newRow("header only in row 101 is not found") << QString(
            QStringLiteral("x\n").repeated(100) + QStringLiteral("Stable ID,User Value\n%1,5\n"))
                                                             << 33 << true;
        // Once a header is found, a blank cell is a statement of its own: it resets the value to
        // 80 and clears userValueSet.
        QTest::newRow("user cell of spaces means the default")
            << QStringLiteral("Stable ID,User Value\n%1,   \n") << 80 << false;
        QTest::newRow("missing row means the default")
            << QStringLiteral("Stable ID,User Value\nOTHER_SETTING,5\n") << 80 << false;
        QTest::newRow("lower of two rows wins")
            << QStringLiteral("Stable ID,User Value\n%1,5\n%1,7\n") << 7 << true;
        QTest::newRow("header in other case is no header")
            << QStringLiteral("stable id,user value\n%1,5\n") << 33 << true;
        // The cell is filled but holds no integer, so the value becomes 80 while userValueSet
        // stays true, unlike the blank cell above.
        QTest::newRow("unusable value takes the default")
            << QStringLiteral("Stable ID,User Value\n%1,zero\n") << 80 << true;
        // The null text tells the test to create no file at all.
        QTest::newRow("missing file changes nothing") << QString() << 33 << true;
    }

    void userValuesAreRead()
    {
        QFETCH(QString, text);
        QFETCH(int, wantValue);
        QFETCH(bool, wantUserSet);
        PreferenceRoot root;
        QVERIFY(root.isValid());
        if (!text.isEmpty())
            QVERIFY(writePreferenceText(Utilities::settingsFilePath(), text.arg(widthKey())));
        Settings settings;
        // 33 is neither the default nor a value in any row, and the flag starts as true, so an
        // untouched registry can be told from one that was reset to 80 and false.
        settings.setIntValue(widthId, 33);
        settings.settingsById.at(widthId)->userValueSet = true;

        loadSettingsFile(settings);

        QCOMPARE(settings.intValue(widthId), wantValue);
        QCOMPARE(settings.settingsById.at(widthId)->userValueSet, wantUserSet);
    }

    void userValueCellIsEmptyOnlyForAnUnsetDefault_data()
    {
        // The cell is filled when the value differs from the default or when the flag is set. So
        // 80 with the flag gives "80", which keeps the user's choice of the default apart from no
        // choice, and 120 is written even without the flag.
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<QString>("wantCell");
        QTest::newRow("default, not set by the user") << 80 << false << QString();
        QTest::newRow("default chosen by the user") << 80 << true << QStringLiteral("80");
        QTest::newRow("changed value") << 120 << false << QStringLiteral("120");
    }

    void userValueCellIsEmptyOnlyForAnUnsetDefault()
    {
        QFETCH(int, value);
        QFETCH(bool, userSet);
        QFETCH(QString, wantCell);
        PreferenceRoot root;
        Settings settings;
        settings.setIntValue(widthId, value);
        settings.settingsById.at(widthId)->userValueSet = userSet;
        QVERIFY(writeSettingsFile(settings));
        QCOMPARE(userValueCell(Utilities::settingsFilePath(), widthKey()), wantCell);
        // Comparing the whole row also proves that it exists, which the check of the cell alone
        // cannot do when the wanted cell is empty.
        QCOMPARE(rowsOf(Utilities::settingsFilePath()).value(widthKey()),
                 QStringLiteral("Default Column Width,Global,integer >= 1,80,") + wantCell);
    }

    void unlistedSettingsAreNotWritten()
    {
        PreferenceRoot root;
        QVERIFY(writeSettingsFile(Settings()));
        const QHash<QString, QString> rows = rowsOf(Utilities::settingsFilePath());
        // The listed setting shows that the table was really filled, so the absence of the
        // unlisted one below means something.
        QVERIFY(rows.contains(QStringLiteral("SHOW_TAB_BAR_SETTING")));
        QVERIFY(!rows.contains(QStringLiteral("SHOW_SIDE_BAR_SETTING")));
        QVERIFY(readFile(Utilities::settingsFilePath())
                    .startsWith("Stable ID,Setting,Scope,Type,Default Value,User Value\r\n"));
    }

    // What has to be stable is the text, not the number in memory: 0.1 + 0.2 is slightly more than
    // 0.3, is written as "0.3", is read back as 0.3 and is written as "0.3" again.
    void writeReadWriteIsByteIdentical()
    {
        PreferenceRoot root;
        Settings settings;
        settings.setIntValue(widthId, 120);
        settings.setFontValue(TABLE_FONT_SETTING, QFont(QStringLiteral("Courier")));
        // Outer spaces, a comma and double quotes in one value make the CSV quoting work in both
        // directions.
        settings.setStringValue(SEARCH_ENGINE_SETTING, QStringLiteral(" spaced, \"quoted\" "));
        settings.setExternalSettings({ listedSetting(QStringLiteral("plugin.tool"),
                                                     QStringLiteral("Ratio"), DOUBLE_TYPE, 0.5) });
        pluginRecord(settings, QStringLiteral("Ratio"))->value = 0.1 + 0.2;
        QVERIFY(writeSettingsFile(settings));
        QVERIFY(settings.writePluginSettingsFile(QStringLiteral("plugin.tool")));
        const QString pluginPath = pluginPreferenceFolder(QStringLiteral("plugin.tool"))
            + QStringLiteral("/Settings.csv");
        // The bytes are taken now because the second write goes to the same paths.
        const QByteArray first = readFile(Utilities::settingsFilePath());
        const QByteArray firstPlugin = readFile(pluginPath);

        Settings reread;
        // The plug-in setting has to be registered before its file is loaded, since loading fills
        // existing records.
        reread.setExternalSettings({ listedSetting(QStringLiteral("plugin.tool"),
                                                   QStringLiteral("Ratio"), DOUBLE_TYPE, 0.5) });
        loadSettingsFile(reread);
        reread.loadPluginSettingsFile(QStringLiteral("plugin.tool"));
        QCOMPARE(reread.intValue(widthId), 120);
        QCOMPARE(reread.stringValue(SEARCH_ENGINE_SETTING), QStringLiteral(" spaced, \"quoted\" "));
        QVERIFY(writeSettingsFile(reread));
        QVERIFY(reread.writePluginSettingsFile(QStringLiteral("plugin.tool")));

        QCOMPARE(readFile(Utilities::settingsFilePath()), first);
        QCOMPARE(readFile(pluginPath), firstPlugin);
        QVERIFY(firstPlugin.contains("Ratio,Ratio,Command,double,0.5,0.3\r\n"));
    }

    // A newer build's rows survive an older build's rewrite, after the known ones, and the file
    // as it was goes into the backups first.
    void upgradeKeepsUnknownRowsAndDropsStaleColumns_data()
    {
        QTest::addColumn<QString>("table");
        // The user value stands before the id, so the columns have to be found by their header and
        // not by position. The column "Old" is unknown and must be gone after the rewrite.
        QTest::newRow("short layout with a stale column")
            << QStringLiteral("User Value,Stable ID,Old\n130,%1,x\n1,NEWER.ROW,y\n");
        // Here the unknown row comes first in the file, so the rewrite must move it behind the
        // known rows and not just leave it in place.
        QTest::newRow("whole layout of a newer build")
            << QStringLiteral("Stable ID,Setting,Scope,Type,Default Value,User Value\n"
                              "NEWER.ROW,Newer Row,Application,int,4,1\n"
                              "%1,Width,Application,int,80,130\n");
    }

    void upgradeKeepsUnknownRowsAndDropsStaleColumns()
    {
        QFETCH(QString, table);
        PreferenceRoot root;
        const QString path = Utilities::settingsFilePath();
        QVERIFY(writePreferenceText(path, table.arg(widthKey())));
        // Taken before the upgrade, because these bytes are both what the backup must contain and
        // what its folder is named after.
        const QByteArray old = readFile(path);
        Settings settings;
        QVERIFY(upgradeSettingsFile(settings));
        QCOMPARE(settings.intValue(widthId), 130);
        QCOMPARE(userValueCell(path, widthKey()), QStringLiteral("130"));
        QCOMPARE(userValueCell(path, QStringLiteral("NEWER.ROW")), QStringLiteral("1"));
        const QByteArray rewritten = readFile(path);
        QVERIFY(!rewritten.contains("Old"));
        // The leading line break ties the match to the start of a row. indexOf gives -1 for a
        // missing row, but the checks of the two cells above have already shown that both rows are
        // there.
        const QByteArray knownLine = QByteArray("\n") + widthKey().toUtf8() + ',';
        QVERIFY2(rewritten.indexOf("\nNEWER.ROW,") > rewritten.indexOf(knownLine), rewritten.right(300).constData());
        // The backup lies in a folder named by the SHA-256 of the old content in hex, so different
        // contents go to different folders.
        const QString backup
            = QDir(Utilities::appConfigLocation())
                  .absoluteFilePath(QStringLiteral(".migration-backups/")
                                    + QString::fromLatin1(
                                        QCryptographicHash::hash(old, QCryptographicHash::Sha256)
                                            .toHex())
                                    + QStringLiteral("/Settings.csv"));
        QCOMPARE(readFile(backup), old);

        // This build reads its own rows back; the newer row rides along unchanged.
        Settings reread;
        loadSettingsFile(reread);
        QCOMPARE(reread.intValue(widthId), 130);
        QVERIFY(upgradeSettingsFile(reread));
        QCOMPARE(userValueCell(path, QStringLiteral("NEWER.ROW")), QStringLiteral("1"));
    }

    void pluginValueTexts_data()
    {
        // The type travels as an int and is cast back to SettingDataType when the test compares.
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("want");
        QTest::newRow("double keeps six significant digits")
            << int(DOUBLE_TYPE) << QVariant(0.1 + 0.2) << QStringLiteral("0.3");
        QTest::newRow("small double in scientific notation")
            << int(DOUBLE_TYPE) << QVariant(0.00001234) << QStringLiteral("1.234e-05");
        // The size 13 leaves no trace in the text, so only the family survives a write.
        QTest::newRow("font is its family")
            << int(FONT_TYPE) << QVariant::fromValue(QFont(QStringLiteral("Courier"), 13))
            << QStringLiteral("Courier");
        QTest::newRow("bool") << int(BOOL_TYPE) << QVariant(true) << QStringLiteral("true");
        QTest::newRow("line ending in display form")
            << int(LINE_ENDING_TYPE) << QVariant(int(UNIX)) << QStringLiteral("Unix");
        QTest::newRow("refresh behaviour in lower case")
            << int(REFRESH_BEHAVIOR_TYPE) << QVariant(int(FileChangeBehavior(1)))
            << QStringLiteral("ask");
        QTest::newRow("uuid version as plain text")
            << int(UUID_VERSION_TYPE) << QVariant(1) << QStringLiteral("1");
        QTest::newRow("string unchanged")
            << int(STRING_TYPE) << QVariant(QStringLiteral(" a b ")) << QStringLiteral(" a b ");
    }

    void pluginValueTexts()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QString, want);
        QCOMPARE(settingValueToText(SettingDataType(type), value), want);
    }

    void pluginUserValueCell_data()
    {
        // The test sets only the record's value and leaves userValueSet alone, so these rows show
        // how the value is compared with the default.
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("wantRow");
        // "FAST" against the default "Fast" counts as unchanged, so the user's spelling is not
        // written to the file.
        QTest::newRow("equal ignoring case stays empty")
            << int(STRING_TYPE) << QVariant(QStringLiteral("Fast"))
            << QVariant(QStringLiteral("FAST")) << "Mode,Mode,Command,string,Fast,";
        QTest::newRow("different value is written")
            << int(STRING_TYPE) << QVariant(QStringLiteral("Fast"))
            << QVariant(QStringLiteral("Slow")) << "Mode,Mode,Command,string,Fast,Slow";
        // 0.5000001 shortened to six significant digits is 0.5, the text of the default, so the
        // cell stays empty.
        QTest::newRow("equal in six digits stays empty")
            << int(DOUBLE_TYPE) << QVariant(0.5) << QVariant(0.5000001)
            << "Mode,Mode,Command,double,0.5,";
    }

    void pluginUserValueCell()
    {
        QFETCH(int, type);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, value);
        QFETCH(QString, wantRow);
        PreferenceRoot root;
        Settings settings;
        settings.setExternalSettings(
            { listedSetting(QStringLiteral("plugin.tool"), QStringLiteral("Mode"),
                            SettingDataType(type), defaultValue) });
        pluginRecord(settings, QStringLiteral("Mode"))->value = value;
        QVERIFY(settings.writePluginSettingsFile(QStringLiteral("plugin.tool")));
        const QByteArray bytes = readFile(pluginPreferenceFilePath(QStringLiteral("plugin.tool"),
                                                                   QStringLiteral("Settings.csv")));
        // The line breaks on both sides make this a match of a whole row. Without the one at the
        // end, a wanted row ending in "Fast," would also be found in "Fast,Slow".
        QVERIFY2(bytes.contains(QByteArray("\r\n" + wantRow.toUtf8() + "\r\n")), bytes.constData());
    }

    // Without a "Stable ID" column the rows are matched by the "Setting" column. Two owners share
    // the name "Greeting" here to show that a load stays with the owner it was asked for.
    void pluginFileIsMatchedByNameWithoutStableIds()
    {
        PreferenceRoot root;
        Settings settings;
        settings.setExternalSettings(
            { listedSetting(QStringLiteral("plugin.tool"), QStringLiteral("Greeting"), STRING_TYPE,
                            QStringLiteral("hi")),
              listedSetting(QStringLiteral("plugin.other"), QStringLiteral("Greeting"), STRING_TYPE,
                            QStringLiteral("hi")) });
        // Both records get values that are neither the default nor in the file, so a reset or a
        // read of either one would show.
        pluginRecord(settings, QStringLiteral("Greeting"))->value = QStringLiteral("stale");
        pluginRecord(settings, QStringLiteral("Greeting"), QStringLiteral("plugin.other"))->value
            = QStringLiteral("other");
        QVERIFY(writePreferenceText(pluginPreferenceFolder(QStringLiteral("plugin.tool"))
                                        + QStringLiteral("/Settings.csv"),
                                    QStringLiteral("Setting,User Value\nGreeting, hello \n")));
        // The owner is matched after trimming and without regard to case, while the value itself
        // keeps its outer spaces.
        settings.loadPluginSettingsFile(QStringLiteral(" Plugin.Tool "));
        QCOMPARE(pluginRecord(settings, QStringLiteral("Greeting"))->value.toString(),
                 QStringLiteral(" hello "));
        // Another owner's setting of the same name is neither reset nor read.
        QCOMPARE(pluginRecord(settings, QStringLiteral("Greeting"), QStringLiteral("plugin.other"))
                     ->value.toString(),
                 QStringLiteral("other"));
    }

    // A sync reads the user's values from an existing file before it rewrites the file from the
    // registered settings. Writing first would replace the 9 with the default 3.
    void syncCreatesTheFileAndKeepsUserValues()
    {
        PreferenceRoot root;
        Settings settings;
        settings.setExternalSettings(
            { listedSetting(QStringLiteral("plugin.tool"), QStringLiteral("Count"), INT_TYPE, 3) });
        QVERIFY(settings.syncPluginSettingsFile(QStringLiteral("plugin.tool")));
        const QString path = pluginPreferenceFolder(QStringLiteral("plugin.tool"))
            + QStringLiteral("/Settings.csv");
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(
            writePreferenceText(path, QStringLiteral("Stable ID,User Value\nCount,9\nGone,1\n")));
        // The second registration adds "New" and still does not know "Gone", so a single sync has
        // to keep one row, add one and drop one.
        settings.setExternalSettings(
            { listedSetting(QStringLiteral("plugin.tool"), QStringLiteral("Count"), INT_TYPE, 3),
              listedSetting(QStringLiteral("plugin.tool"), QStringLiteral("New"), INT_TYPE, 4) });
        QVERIFY(settings.syncPluginSettingsFile(QStringLiteral("plugin.tool")));
        QCOMPARE(pluginRecord(settings, QStringLiteral("Count"))->value.toInt(), 9);
        const QByteArray bytes = readFile(path);
        QVERIFY(bytes.contains("Count,Count,Command,integer,3,9\r\n"));
        QVERIFY(bytes.contains("New,New,Command,integer,4,\r\n"));
        // Unlike upgradeSettingsFile, which carries unknown rows along, the sync of a plug-in's
        // file drops them.
        QVERIFY(!bytes.contains("Gone"));
    }

    void pluginFolderOfOwner_data()
    {
        // An accepted owner is trimmed, put in lower case and freed of its "plugin." prefix; an
        // owner that could lead to another folder gives no folder at all.
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("want"); // relative to the configuration folder; empty: none
        QTest::newRow("plugin prefix dropped") << "plugin.MyTool"
                                               << "plugins/mytool";
        QTest::newRow("trimmed") << "  plugin.tool-2_x "
                                 << "plugins/tool-2_x";
        QTest::newRow("owner without prefix") << "helper"
                                              << "plugins/helper";
        // Nothing would be left after the prefix, so it is kept as the name.
        QTest::newRow("bare prefix stays") << "plugin."
                                           << "plugins/plugin.";
        QTest::newRow("parent step") << "../x"
                                     << "";
        QTest::newRow("slash") << "a/b"
                               << "";
        QTest::newRow("backslash") << "plugin.a\\b"
                                   << "";
        QTest::newRow("drive prefix") << "c:"
                                      << "";
        QTest::newRow("dot dot") << ".."
                                 << "";
        // The rest after the prefix is ".", which would name the plugins folder itself. The name
        // therefore has to be judged after the prefix is removed, not before.
        QTest::newRow("prefix and dot") << "plugin.."
                                        << "";
        QTest::newRow("empty") << "   "
                               << "";
    }

    void pluginFolderOfOwner()
    {
        QFETCH(QString, owner);
        QFETCH(QString, want);
        PreferenceRoot root;
        const QString folder = pluginPreferenceFolder(owner);
        QCOMPARE(folder.isEmpty() ? QString() : QDir(root.config()).relativeFilePath(folder), want);
    }

    void normalizedIds_data()
    {
        // The prefix is recognised in any case and after trimming, so " Plugin.Tool " and "Tool"
        // end up as the same id.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("want");
        QTest::newRow("prefix") << " Plugin.Tool "
                                << "tool";
        QTest::newRow("prefix alone") << "plugin."
                                      << "plugin.";
        QTest::newRow("no prefix") << "Tool"
                                   << "tool";
    }

    void normalizedIds()
    {
        QFETCH(QString, text);
        QFETCH(QString, want);
        QCOMPARE(normalizedPluginId(text), want);
    }

    void unsafeOwnersChangeNothing_data()
    {
        // Each owner here must be refused by loading, writing, syncing and moving alike.
        QTest::addColumn<QString>("owner");
        QTest::newRow("parent step") << "../x";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("drive prefix") << "c:";
        QTest::newRow("dot dot") << "..";
        // Removing the prefix turns this into "../x", which a check of the raw text for a leading
        // parent step would miss.
        QTest::newRow("prefixed parent step") << "plugin.../x";
    }

    void unsafeOwnersChangeNothing()
    {
        QFETCH(QString, owner);
        PreferenceRoot root;
        // Targets the owner texts would reach if they were taken as folder names.
        QVERIFY(writeFile(root.root() + QStringLiteral("/x"), "outside"));
        QVERIFY(QDir().mkpath(root.config() + QStringLiteral("/x")));
        QVERIFY(writeFile(root.config() + QStringLiteral("/x/Settings.csv"),
                          "Stable ID,User Value\r\n"));
        QVERIFY(QDir().mkpath(root.config() + QStringLiteral("/plugins/a/b")));
        QVERIFY(writeFile(root.config() + QStringLiteral("/plugins/a/b/Settings.csv"), "keep"));
        QVERIFY(writeFile(root.config() + QStringLiteral("/plugins/keep.txt"), "keep"));
        // Taken after all targets exist and before the first call on the owner, so any difference
        // at the end comes from the calls under test.
        const QStringList before = root.listing();

        Settings settings;
        settings.setExternalSettings(
            { listedSetting(owner, QStringLiteral("Name"), STRING_TYPE, QStringLiteral("a")) });
        // Loading returns nothing to check, so only the final comparison of the listing covers it.
        settings.loadPluginSettingsFile(owner);
        QString error;
        QVERIFY(!settings.writePluginSettingsFile(owner, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!settings.syncPluginSettingsFile(owner));
        // The prefix is put in front of the owner, so "../x" arrives as "plugin.../x".
        QVERIFY(!moveLegacyPluginPreferenceFolder(QStringLiteral("plugin.") + owner));

        QCOMPARE(root.listing(), before);
    }

    void mergeStaysInsideThePluginsFolder_data()
    {
        // Source and target must both lie strictly below the plugins folder, and every row breaks
        // this for one of them. Nothing may be moved, not even in part.
        QTest::addColumn<QString>("source"); // relative to the configuration folder
        QTest::addColumn<QString>("target");
        QTest::newRow("source outside") << "elsewhere"
                                        << "plugins/tool";
        QTest::newRow("target outside") << "plugins/tool"
                                        << "../escaped";
        // The target lies inside the source, so this move would put the folder into itself.
        QTest::newRow("source is the plugins folder") << "plugins"
                                                      << "plugins/tool";
        // As text the path lies inside the plugins folder; only following the link shows that it
        // leads to "elsewhere".
        QTest::newRow("source through a link to outside") << "plugins/link"
                                                          << "plugins/tool";
    }

    void mergeStaysInsideThePluginsFolder()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        PreferenceRoot root;
        QVERIFY(QDir().mkpath(root.config() + QStringLiteral("/elsewhere")));
        QVERIFY(writeFile(root.config() + QStringLiteral("/elsewhere/a.txt"), "a"));
        QVERIFY(QDir().mkpath(root.config() + QStringLiteral("/plugins/tool")));
        QVERIFY(writeFile(root.config() + QStringLiteral("/plugins/tool/b.txt"), "b"));
        QVERIFY(QFile::link(root.config() + QStringLiteral("/elsewhere"),
                            root.config() + QStringLiteral("/plugins/link")));
        const QStringList before = root.listing();

        QVERIFY(!moveDirectoryMerging(root.configFile(source), root.configFile(target)));
        QCOMPARE(root.listing(), before);
    }

    void insideFolder_data()
    {
        // The folder counts as inside itself. These paths need not exist on the disk.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inside");
        QTest::newRow("child") << "/a/b/c"
                               << "/a/b" << true;
        QTest::newRow("folder itself") << "/a/b"
                                       << "/a/b" << true;
        QTest::newRow("parent") << "/a"
                                << "/a/b" << false;
        // "/a/bc" begins with the text "/a/b", so a plain comparison of prefixes would give the
        // wrong answer; the match has to end at a separator.
        QTest::newRow("sibling with common prefix") << "/a/bc"
                                                    << "/a/b" << false;
        // Cleaned up, this is "/a/c", which is outside although the raw text begins with the
        // folder.
        QTest::newRow("climbs out") << "/a/b/../c"
                                    << "/a/b" << false;
        // "..x" is an ordinary name. Only a whole step ".." climbs, so looking for two leading
        // dots is not enough.
        QTest::newRow("name starting with dots") << "/a/b/..x"
                                                 << "/a/b" << true;
    }

    void insideFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, inside);
        QCOMPARE(isInsideFolder(path, folder), inside);
    }

    void failedWriteKeepsTheOldFile()
    {
        // Root may write to a folder whatever its permission bits say, so as root the write below
        // would succeed. This has to come before anything is created.
        ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
        PreferenceRoot root;
        QVERIFY(writeSettingsFile(Settings()));
        const QByteArray old = readFile(Utilities::settingsFilePath());
        // Hidden entries are included so that a temporary left behind by the failed write would
        // show up.
        const QStringList entries = QDir(root.config()).entryList(QDir::AllEntries | QDir::Hidden);
        // Without write permission on the folder no entry can be created or renamed in it, while
        // the existing file can still be read for the comparison.
        QFile::setPermissions(root.config(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

        Settings changed;
        changed.setIntValue(widthId, 200);
        QString error;
        QVERIFY(!writeSettingsFile(changed, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(Utilities::settingsFilePath()), old);
        QCOMPARE(QDir(root.config()).entryList(QDir::AllEntries | QDir::Hidden), entries);

        PreferenceFileWriter writer;
        QSignalSpy failures(&writer, &PreferenceFileWriter::preferenceWriteFailedSignal);
        // Captures a copy of the settings, so the same write can be requested several times and
        // run later.
        const auto write
            = [changed](QString *reason) { return writeSettingsFile(changed, reason); };
        writer.requestWrite(Utilities::settingsFilePath(), write);
        QVERIFY(!writer.flush());
        // The second failure for the same path raises no second signal, which is why the count
        // below is 1 after two failed flushes.
        writer.requestWrite(Utilities::settingsFilePath(), write);
        QVERIFY(!writer.flush());
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(0).toString(), Utilities::settingsFilePath());
        QCOMPARE(readFile(Utilities::settingsFilePath()), old);

        // With the folder writable again, the same request succeeds and clears the failed state of
        // the path.
        QFile::setPermissions(root.config(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        writer.requestWrite(Utilities::settingsFilePath(), write);
        QVERIFY(writer.flush());
        QVERIFY(!writer.hasFailed(Utilities::settingsFilePath()));
        QCOMPARE(userValueCell(Utilities::settingsFilePath(), widthKey()), QStringLiteral("200"));
    }

    void failureIsReportedOnceUntilWrittenAgain()
    {
        PreferenceRoot root;
        const QString path = root.configFile(QStringLiteral("a.csv"));
        bool fail = true;
        PreferenceFileWriter writer;
        QSignalSpy failures(&writer, &PreferenceFileWriter::preferenceWriteFailedSignal);
        // fail is captured by reference, so the test switches the outcome of later writes by
        // changing the variable; the path is captured by value.
        const auto write = [&fail, path](QString *reason) {
            if (fail) {
                *reason = QStringLiteral("disk full");
                return false;
            }
            return writeFileAtomically(path, "a", reason);
        };
        for (int attempt = 0; attempt < 2; ++attempt) {
            writer.requestWrite(path, write);
            QVERIFY(!writer.flush());
        }
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(1).toString(), QStringLiteral("disk full"));
        QVERIFY(writer.hasFailed(path));

        // One successful write ends the failed state, so the next failure counts as new and brings
        // the signals from 1 to 2.
        fail = false;
        writer.requestWrite(path, write);
        QVERIFY(writer.flush());
        QVERIFY(!writer.hasFailed(path));

        fail = true;
        writer.requestWrite(path, write);
        QVERIFY(!writer.flush());
        QCOMPARE(failures.count(), 2);
    }

    void changesWithinTheDelayGiveOneWrite()
    {
        PreferenceRoot root;
        PreferenceFileWriter writer;
        writer.setDelay(200);
        QSignalSpy written(&writer, &PreferenceFileWriter::preferenceFileWrittenSignal);
        Settings settings;
        int writes = 0;
        for (int width : { 100, 110, 120 }) {
            settings.setIntValue(widthId, width);
            // Each request holds its own copy of the settings as they were at that width. A later
            // request for the same path replaces the earlier one, so only the copy with 120 is
            // written.
            writer.requestWrite(Utilities::settingsFilePath(), [settings, &writes](QString *error) {
                ++writes;
                return writeSettingsFile(settings, error);
            });
        }
        // The event loop has not run since the requests, so the timer cannot have fired; a file
        // here would mean that requestWrite writes at once.
        QVERIFY(!QFileInfo::exists(Utilities::settingsFilePath()));
        // Runs the event loop until the signal arrives. The counter below then shows that the two
        // replaced requests were dropped and not run as well.
        QTRY_COMPARE(written.count(), 1);
        QCOMPARE(writes, 1);
        QCOMPARE(userValueCell(Utilities::settingsFilePath(), widthKey()), QStringLiteral("120"));
        QVERIFY(!writer.hasPendingWrites());
    }

    void flushWritesEverythingPendingAtOnce()
    {
        PreferenceRoot root;
        PreferenceFileWriter writer;
        // One hour in milliseconds: the timer cannot fire during the test, so both files can come
        // only from the flush.
        writer.setDelay(60 * 60 * 1000);
        const QString a = root.configFile(QStringLiteral("a.csv"));
        const QString b = root.configFile(QStringLiteral("b.csv"));
        writer.requestWrite(a, [a](QString *error) { return writeFileAtomically(a, "a", error); });
        writer.requestWrite(b, [b](QString *error) { return writeFileAtomically(b, "b", error); });
        // Requests for different paths do not replace each other and are listed in the order they
        // were made.
        QCOMPARE(writer.pendingPaths(), QStringList({ a, b }));
        QVERIFY(writer.flush());
        QCOMPARE(readFile(a), QByteArray("a"));
        QCOMPARE(readFile(b), QByteArray("b"));
    }

    void ownWritesAreRecognised()
    {
        PreferenceRoot root;
        PreferenceFileWriter writer;
        writer.requestWrite(Utilities::settingsFilePath(),
                            [](QString *error) { return writeSettingsFile(Settings(), error); });
        QVERIFY(writer.flush());
        // The writer remembers the hash of what it wrote, which is how its own change can be told
        // from someone else's.
        QCOMPARE(writer.writtenHash(Utilities::settingsFilePath()),
                 fileSha256(Utilities::settingsFilePath()));
        QVERIFY(writer.isOwnWrite(Utilities::settingsFilePath()));
        // Changes the file without the writer. The path is the same, but the content no longer has
        // the remembered hash, so it stops counting as an own write.
        QVERIFY(writeFile(Utilities::settingsFilePath(), "Stable ID,User Value\r\n"));
        QVERIFY(!writer.isOwnWrite(Utilities::settingsFilePath()));
    }
};

// The generated main creates the application object before the tests run; the fonts and the timer
// of the writer need it. The moc file is included below because the class with Q_OBJECT is
// declared in a source file.
QTEST_MAIN(TestPrefFiles)
#include "tst_preffiles.moc"
