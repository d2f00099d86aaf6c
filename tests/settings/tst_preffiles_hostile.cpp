// Preference files that are not what the program wrote: a FIFO, a device or a folder in their
// place is neither waited on nor replaced, a link leads the write to the file it names, a
// UTF-16 or UTF-32 file keeps its user values, and what a killed save left beside them goes.

#include "commands/commandtable.h"
#include "commands/shortcutsfile.h"
#include "core/utilities_folders.h"
#include "settings/fileextensions.h"
#include "settings/preferencetable.h"
#include "settings/settings.h"
#include "settings/settingsfile.h"
#include "table/model/tablemodel.h"

#include "support/preferenceroot.h"
#include "support/specialfiles.h"
#include "support/testfiles.h"

#include <QStringEncoder>
#include <QtTest>

namespace {

const SettingType widthId = DEFAULT_COLUMN_WIDTH_SETTING; // a listed positive integer, default 80

enum class PreferenceFile { Settings, Shortcuts, FileExtensions };

QString pathOf(PreferenceFile file)
{
    switch (file) {
    case PreferenceFile::Shortcuts:
        return Utilities::shortcutsFilePath();
    case PreferenceFile::FileExtensions:
        return Utilities::fileExtensionsFilePath();
    case PreferenceFile::Settings:
        break;
    }
    return Utilities::settingsFilePath();
}

// What the start does with the file: reads it into the program's records.
void load(PreferenceFile file)
{
    switch (file) {
    case PreferenceFile::Settings: {
        Settings settings;
        loadSettingsFile(settings);
        return;
    }
    case PreferenceFile::Shortcuts: {
        CommandTable table;
        loadShortcutsFile(table);
        return;
    }
    case PreferenceFile::FileExtensions: {
        ExtensionDataVec list = defaultExtensionDataVec();
        loadFileExtensionsFile(list);
        return;
    }
    }
}

bool write(PreferenceFile file, QString *error)
{
    switch (file) {
    case PreferenceFile::Shortcuts:
        return writeShortcutsFile(CommandTable(), error);
    case PreferenceFile::FileExtensions:
        return writeFileExtensionsFile(defaultExtensionDataVec(), error);
    case PreferenceFile::Settings:
        break;
    }
    return writeSettingsFile(Settings(), error);
}

void fileAndNodeRows(bool withDevice)
{
    QTest::addColumn<PreferenceFile>("file");
    QTest::addColumn<SpecialFile>("node");
    const std::pair<const char *, PreferenceFile> files[]
        = { { "settings", PreferenceFile::Settings },
            { "shortcuts", PreferenceFile::Shortcuts },
            { "file extensions", PreferenceFile::FileExtensions } };
    const auto nodes = specialFileKinds(withDevice);
    for (const auto &[fileName, file] : files) {
        for (const auto &[nodeName, node] : nodes)
            QTest::addRow("%s, %s", fileName, nodeName) << file << node;
    }
}

} // namespace

Q_DECLARE_METATYPE(PreferenceFile)

class TestPrefFilesHostile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void specialFileIsNotWaitedOn_data() { fileAndNodeRows(true); }
    void specialFileIsNotWaitedOn();
    void specialFileIsNotReplaced_data() { fileAndNodeRows(false); }
    void specialFileIsNotReplaced();
    void writeThroughALinkKeepsTheLink();
    void wideUnicodeFileKeepsUserValues_data();
    void wideUnicodeFileKeepsUserValues();
    void staleTemporariesAreRemoved();
    void unpairedSurrogateKeepsTheValue();
};

// The start reads every preference file: one of them a FIFO or a device once stopped it.
void TestPrefFilesHostile::specialFileIsNotWaitedOn()
{
    QFETCH(PreferenceFile, file);
    QFETCH(SpecialFile, node);
    PreferenceRoot root;
    QVERIFY(root.isValid());
    const QString path = pathOf(file);
    std::unique_ptr<QLocalServer> server;
    QVERIFY(makeSpecialFile(node, path, server));
    const FifoWatch watch(path);

    load(file);
    QVERIFY(fileSha256(path).isEmpty());
    QString error;
    QVERIFY(!backupPreferenceFile(path, &error));
    QVERIFY(!watch.released());
    QCOMPARE(error, QStringLiteral("\"%1\" is not a regular file.").arg(path));
}

// The write that follows a failed read once put a regular file of defaults in the node's
// place (as root, in the place of a device node).
void TestPrefFilesHostile::specialFileIsNotReplaced()
{
    QFETCH(PreferenceFile, file);
    QFETCH(SpecialFile, node);
    PreferenceRoot root;
    QVERIFY(root.isValid());
    const QString path = pathOf(file);
    std::unique_ptr<QLocalServer> server;
    QVERIFY(makeSpecialFile(node, path, server));
    const QString target = specialFileNode(node, path);
    const mode_t before = nodeKind(target);
    const QStringList listing = root.listing();
    const FifoWatch watch(target);

    QString error;
    QVERIFY(!write(file, &error));
    QVERIFY(!watch.released());
    QCOMPARE(error, QStringLiteral("\"%1\" is not a regular file.").arg(target));
    QCOMPARE(nodeKind(target), before);
    QCOMPARE(root.listing(), listing);
}

void TestPrefFilesHostile::writeThroughALinkKeepsTheLink()
{
    PreferenceRoot root;
    QVERIFY(root.isValid());
    const QString kept = root.root() + QStringLiteral("/kept/Settings.csv");
    QVERIFY(QDir().mkpath(QFileInfo(kept).absolutePath()));
    QVERIFY(writeFile(kept, "Stable ID,User Value\r\n"));
    QVERIFY(QFile::link(kept, Utilities::settingsFilePath()));

    Settings settings;
    settings.setIntValue(widthId, 120);
    QString error;
    QVERIFY2(writeSettingsFile(settings, &error), qPrintable(error));
    QCOMPARE(nodeKind(Utilities::settingsFilePath()), mode_t(S_IFLNK));
    QCOMPARE(QFileInfo(Utilities::settingsFilePath()).symLinkTarget(), kept);

    Settings reread;
    loadSettingsFile(reread);
    QCOMPARE(reread.intValue(widthId), 120);
}

void TestPrefFilesHostile::wideUnicodeFileKeepsUserValues_data()
{
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-16 little-endian") << int(QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 big-endian") << int(QStringConverter::Utf16BE);
    QTest::newRow("UTF-32 little-endian") << int(QStringConverter::Utf32LE);
    QTest::newRow("UTF-32 big-endian") << int(QStringConverter::Utf32BE);
}

// Saved from another editor with its mark, the file once read as if it had no header: every
// user value fell back to its default and the next write made that permanent.
void TestPrefFilesHostile::wideUnicodeFileKeepsUserValues()
{
    QFETCH(int, encoding);
    PreferenceRoot root;
    QVERIFY(root.isValid());
    const QString text
        = QStringLiteral("Stable ID,User Value\r\n%1,150\r\n").arg(settingStableId(widthId));
    QStringEncoder encoder(QStringConverter::Encoding(encoding), QStringConverter::Flag::WriteBom);
    QVERIFY(writeFile(Utilities::settingsFilePath(), encoder.encode(text)));

    Settings settings;
    loadSettingsFile(settings);
    QCOMPARE(settings.intValue(widthId), 150);
    QVERIFY(settings.settingsById.at(widthId)->userValueSet);

    QVERIFY(writeSettingsFile(settings));
    Settings reread;
    loadSettingsFile(reread);
    QCOMPARE(reread.intValue(widthId), 150);
}

// kill -9 between the atomic save's naming of its temporary and its rename leaves the
// temporary: the next start removes those of the program's own files, and nothing else.
void TestPrefFilesHostile::staleTemporariesAreRemoved()
{
    PreferenceRoot root;
    QVERIFY(root.isValid());
    const QString plugin = root.configFile(QStringLiteral("plugins/tool"));
    QVERIFY(QDir().mkpath(plugin));
    const QStringList stale { root.configFile(QStringLiteral("Settings.csv.aB3dE9")),
                              root.configFile(QStringLiteral("Shortcuts.csv.Q1w2E3")),
                              root.configFile(QStringLiteral("File Extensions.csv.zzzzzz")),
                              plugin + QStringLiteral("/Settings.csv.x0X0x0") };
    const QStringList kept { root.configFile(QStringLiteral("Settings.csv")),
                             root.configFile(QStringLiteral("Settings.csv.bak")),
                             root.configFile(QStringLiteral("Settings.csv.aB3dE")),
                             root.configFile(QStringLiteral("Settings.csv.aB3dE9x")),
                             root.configFile(QStringLiteral("Other.csv.aB3dE9")),
                             plugin + QStringLiteral("/Notes.csv.aB3dE9") };
    for (const QString &path : stale + kept)
        QVERIFY(writeFile(path, "x"));
    // A link of the pattern is not a temporary of the save: neither it nor its target goes.
    const QString outside = root.root() + QStringLiteral("/outside.csv");
    QVERIFY(writeFile(outside, "x"));
    const QString link = root.configFile(QStringLiteral("Settings.csv.L1nk00"));
    QVERIFY(QFile::link(outside, link));

    QCOMPARE(removeStalePreferenceTemporaries(), int(stale.size()));
    for (const QString &path : stale)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(nodeKind(link), mode_t(S_IFLNK));
    QVERIFY(QFileInfo::exists(outside));
}

// A UTF-16 file can hold a half of a pair that UTF-8 cannot: the value is written as UTF-8 writes
// it, not refused by the table and lost with the rest of the file reported as saved.
void TestPrefFilesHostile::unpairedSurrogateKeepsTheValue()
{
    PreferenceRoot root;
    QVERIFY(root.isValid());
    const QString value = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    TableModel model(false);
    setPreferenceRow(model, 0, { QStringLiteral("Stable ID"), QStringLiteral("User Value") });
    setPreferenceRow(model, 1, { QStringLiteral("grid.font"), value });
    const QString path = Utilities::settingsFilePath();
    QString error;
    QVERIFY2(savePreferenceTable(model, path, &error), qPrintable(error));
    TableModel reread(false);
    loadPreferenceTable(reread, path);
    QCOMPARE(preferenceCellText(reread, 1, 0), QStringLiteral("grid.font"));
    QCOMPARE(preferenceCellText(reread, 1, 1), QString::fromUtf8(value.toUtf8()));
}

QTEST_MAIN(TestPrefFilesHostile)
#include "tst_preffiles_hostile.moc"
