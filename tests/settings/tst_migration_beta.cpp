/*
 * Runs the configuration migration on prepared folders and checks what it leaves on disk. A
 * MigrationRoot holds a temporary tree, optionally filled from a named fixture; the tests start
 * the migration on its config folder, then compare listings, log lines and file contents. Several
 * tests start it a second time and require an unchanged listing, since a finished migration must
 * find nothing to do. Other tests load the converted files through the ordinary loaders or drive
 * ConfigurationMigration directly to fix its staging rules. Message boxes are captured throughout,
 * and cleanup() fails a test that leaves one unexamined.
 */
#include "commands/commandtablemigration.h"
#include "commands/shortcutsfile.h"
#include "platform/platformcolorscheme.h"
#include "settings/configurationmigration.h"
#include "settings/migrationrun.h"
#include "settings/settings.h"
#include "settings/settingsfile.h"
#include "support/expectedlisting.h"
#include "support/migrationfixture.h"
#include "ui/msgbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtTest>

#include <stdexcept>

#include <sys/stat.h>

class TestMigrationBeta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests and pins the colour scheme to light, so that results do not
    // depend on the desktop they run on.
    void initTestCase()
    {
        PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Light);
    }
    // Runs before every test row. No answers are queued, and boxes are recorded instead of shown.
    void init() { MsgBox::enableTestSeam({}); }
    void cleanup()
    {
        // A test that expects a box has to take the request itself, as
        // irregularPreferenceFileIsSetAside does. Whatever is still recorded here counts as an
        // unexpected box.
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
        MsgBox::disableTestSeam();
    }

    // The column names the fixture folder and also the expected outcome. The one empty name means
    // a root without a fixture, whose expectation is called "new-folder".
    void edgeCases_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("a new folder is created and stays empty") << QString();
        QTest::newRow("current files with stable ids stay as they are") << "current";
        QTest::newRow("older settings file alone is converted and removed")
            << "beta-settings-older";
        QTest::newRow("settings file without stable ids is rewritten in place")
            << "beta-settings-current";
        QTest::newRow("both shortcut files: the current one wins") << "beta-shortcuts-both";
        QTest::newRow("shortcut file named by command keys is converted")
            << "beta-shortcuts-current";
        QTest::newRow("older file extensions are taken over byte for byte") << "beta-extensions";
        QTest::newRow("plug-in files move to their current names") << "beta-plugins";
    }

    // Each case ends in its expected files and log, and a second start changes no file.
    void edgeCases()
    {
        QFETCH(QString, fixture);
        const MigrationRoot root(fixture);
        QVERIFY(root.isValid());
        const CommandTable table = migrationCommandTable();

        // The config folder is not created by the test, so in the first case the migration itself
        // has to make it, which the next check confirms.
        runConfigurationMigration(root.config(), Settings(), CommandTableMigrationSource(table));
        QVERIFY(QFileInfo(root.config()).isDir());
        const QStringList outcome
            = outcomeLines(MigrationRoot::listing(root.config()), root.logLines());
        const QString name = fixture.isEmpty() ? QStringLiteral("new-folder") : fixture;
        QCOMPARE(outcome, expectedOutcome(name, outcome));

        // This listing covers the whole root, not just the config folder, so the second start may
        // not leave anything beside it either.
        const QStringList settled = root.listing();
        runConfigurationMigration(root.config(), Settings(), CommandTableMigrationSource(table));
        QCOMPARE(root.listing(), settled);
    }

    // Four ways in which a table cannot be understood: no content, binary bytes, the wrong
    // encoding, and rows without a header.
    void unreadableTableIsSkipped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("table");
        QTest::newRow("empty current table") << QStringLiteral("Settings.csv") << QByteArray();
        // The length is passed explicitly because the first byte is zero, and a plain C string
        // would end there and give an empty table.
        QTest::newRow("binary older table")
            << QStringLiteral("Settings (User).csv") << QByteArray("\x00\x9f\xff\x01\x02", 5);
        const QString utf16 = QStringLiteral("Setting,User Value\nFont,Arial\n");
        // Copies the string's memory as it is: two bytes per character in the machine's byte
        // order, without a byte order mark. The 30 characters become 60 bytes, and every second
        // one is zero.
        QTest::newRow("UTF-16 current table")
            << QStringLiteral("Settings.csv")
            << QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
        QTest::newRow("current table without a header")
            << QStringLiteral("Settings.csv") << QByteArray("Font,Arial\n");
    }

    // The table is backed up, logged and taken out of the way; the start goes on, and the next
    // one finds nothing left to do.
    void unreadableTableIsSkipped()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, table);
        const MigrationRoot root;
        // A root without a fixture has to get its config folder here before the table can be
        // written into it.
        QVERIFY(QDir().mkpath(root.config()));
        QVERIFY(writeFile(root.file(name), table));
        const CommandTable commands = migrationCommandTable();
        QString thrown;
        // An exception is turned into text so that a failing comparison prints its message. The
        // empty string stands for a start that went through.
        try {
            runConfigurationMigration(root.config(), Settings(),
                                      CommandTableMigrationSource(commands));
        } catch (const std::exception &error) {
            thrown = QString::fromUtf8(error.what());
        }
        QCOMPARE(thrown, QString());
        const QStringList log = root.logLines();
        // The filter matches part of a line, so this demands exactly one such entry for the table,
        // neither none nor a repeat.
        QCOMPARE(log.filter(QStringLiteral("Not converted: <config>/") + name).size(), 1);
        QVERIFY(!QFileInfo::exists(root.file(name)));
        // The backup folder carries the SHA-256 of the table's bytes. The empty table has a hash
        // as well, so it is backed up like the others.
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(table, QCryptographicHash::Sha256).toHex());
        QCOMPARE(readFile(root.file(QStringLiteral(".migration-backups/") + hash + '/' + name)),
                 table);

        // Taken after the first start, so it includes the log and the backup. A second attempt at
        // the same table would change it.
        const QStringList settled = root.listing();
        runConfigurationMigration(root.config(), Settings(), CommandTableMigrationSource(commands));
        QCOMPARE(root.listing(), settled);
    }

    // The kinds are plain words that the test below turns into a real FIFO, a symbolic link to a
    // device, or a folder under the name of a preference file.
    void irregularPreferenceFileIsSetAside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("settings file is a FIFO") << QStringLiteral("Settings.csv") << "fifo";
        QTest::newRow("shortcuts file links to a device")
            << QStringLiteral("Shortcuts.csv") << "device link";
        QTest::newRow("older settings file is a folder")
            << QStringLiteral("Settings (User).csv") << "folder";
    }

    // Such a file would stop every start: it is moved aside unread and named, the start goes
    // on, and the next one finds nothing left to do.
    void irregularPreferenceFileIsSetAside()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        const MigrationRoot root;
        QVERIFY(QDir().mkpath(root.config()));
        const QString path = root.file(name);
        // Opening a FIFO that has no writer blocks, and /dev/zero never reaches an end, so a
        // migration that tried to read either one would hang here instead of failing. encodeName
        // gives the path in the byte form the C call needs.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("device link"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QVERIFY(QDir().mkpath(path));
        const CommandTable commands = migrationCommandTable();
        QString thrown;
        try {
            runConfigurationMigration(root.config(), Settings(),
                                      CommandTableMigrationSource(commands));
        } catch (const std::exception &error) {
            thrown = QString::fromUtf8(error.what());
        }
        QCOMPARE(thrown, QString());
        // exists() follows links and is false for a broken one, so the link itself is asked about
        // too. The next check accepts either form for the same reason.
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        const QString aside = root.file(QStringLiteral(".migration-backups/not-regular/") + name);
        QVERIFY(QFileInfo::exists(aside) || QFileInfo(aside).isSymLink());
        // Taking the requests also empties the record. A box shown by the second start further
        // down would therefore be found by cleanup().
        const QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.front().text.contains(name + QStringLiteral(" is not a regular file.")),
                 qPrintable(shown.front().text));
        QCOMPARE(root.logLines().filter(QStringLiteral("Set aside <config>/") + name).size(), 1);

        const QStringList settled = root.listing();
        runConfigurationMigration(root.config(), Settings(), CommandTableMigrationSource(commands));
        QCOMPARE(root.listing(), settled);
    }

    void settledFolderGetsNothing()
    {
        // The fixture already has current files with stable ids, so there is nothing to convert.
        const MigrationRoot root(QStringLiteral("current"));
        QVERIFY(root.isValid());
        const QStringList before = root.listing();
        runConfigurationMigration(root.config(), Settings(),
                                  CommandTableMigrationSource(migrationCommandTable()));
        // No journal, no log, no backup and no staging folder left.
        QCOMPARE(root.listing(), before);
    }

    // The converted tables are read by the ordinary loaders.
    void convertedFilesLoad()
    {
        const MigrationRoot root(QStringLiteral("beta-settings-older"));
        QVERIFY(root.isValid());
        // The temporary command table lives until the call returns, which covers the whole
        // migration.
        runConfigurationMigration(root.config(), Settings(),
                                  CommandTableMigrationSource(migrationCommandTable()));
        // Filled only after the migration, from the file it wrote. The loader gets no path, so
        // root must still exist at this point.
        Settings settings;
        loadSettingsFile(settings);
        QCOMPARE(settings.boolValue(SHOW_TAB_BAR_SETTING), false);
        QCOMPARE(settings.boolValue(TEXT_EDITOR_SHOW_TAB_BAR_SETTING), true);
        QCOMPARE(settings.intValue(DEFAULT_COLUMN_WIDTH_SETTING), 120);
    }

    void shortcutsByKeyLoad()
    {
        const MigrationRoot root(QStringLiteral("beta-shortcuts-current"));
        QVERIFY(root.isValid());
        // Not const, unlike in the other tests, because loadShortcutsFile stores the loaded
        // shortcuts in this same table.
        CommandTable table = migrationCommandTable();
        runConfigurationMigration(root.config(), Settings(), CommandTableMigrationSource(table));
        loadShortcutsFile(table);
        // Captures the table by reference and searches by stable id. An unknown id gives
        // "<missing>", so it cannot be mistaken for a command that exists but has no shortcut,
        // which the last check expects of UndoCommand.
        const auto shortcutOf = [&table](const char *stableId) {
            for (const Command &command : table.commands) {
                if (command.stableId == QLatin1String(stableId))
                    return command.shortcut;
            }
            return QStringLiteral("<missing>");
        };
        QCOMPARE(shortcutOf("NewFileCommand"), QStringLiteral("ctrl+alt+n"));
        // Two undo commands exist. The shortcut has to reach the text editor's one by its key and
        // must not spill over to the general one.
        QCOMPARE(shortcutOf("AbstractTextEditorWidgetUndoCommand"), QStringLiteral("ctrl+alt+z"));
        QCOMPARE(shortcutOf("UndoCommand"), QString());
    }

    // A dangling link where the plug-in's current file belongs is never written through.
    void pluginTargetLinkIsNotFollowed()
    {
        const MigrationRoot root(QStringLiteral("empty"));
        QVERIFY(root.isValid());
        const QString folder = root.file(QStringLiteral("plugins/linked"));
        QVERIFY(QDir().mkpath(folder));
        // The older name gives the migration something to move to "Shortcuts.csv", the very place
        // the link occupies.
        QVERIFY(writeFile(folder + QStringLiteral("/Shortcuts (User).csv"), "Stable ID\nrun\n"));
        const QString outside = root.root() + QStringLiteral("/outside.csv");
        // The target comes first and the link second. Nothing exists at the target, so a write
        // that followed the link would create the file there, outside the config folder.
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/Shortcuts.csv")));

        runConfigurationMigration(root.config(), Settings(),
                                  CommandTableMigrationSource(migrationCommandTable()));
        QVERIFY(!QFileInfo::exists(outside));
        // The link stays as it was, while the older file still leaves its place.
        QVERIFY(QFileInfo(folder + QStringLiteral("/Shortcuts.csv")).isSymLink());
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Shortcuts (User).csv")));
    }

    void stagingOneDestinationTwice()
    {
        const MigrationRoot root(QStringLiteral("empty"));
        QVERIFY(root.isValid());
        const QString destination = root.file(QStringLiteral("notes.txt"));
        {
            // The inner block ends the run's lifetime before the folder is examined, so the checks
            // see what remains after its destructor.
            ConfigurationMigration run(root.config());
            run.stageWrite(destination, "first");
            // The second call for the same destination adds nothing: one write stays planned, and
            // its content is "first".
            run.stageWrite(destination, "second");
            QCOMPARE(run.writes.size(), 1);
            run.commit();
        }
        QCOMPARE(readFile(destination), QByteArray("first"));
        // A listing entry is the relative path, a space and the SHA-256 of the content. One entry
        // means that no journal, log or stage is left after the commit.
        QCOMPARE(MigrationRoot::listing(root.config()),
                 QStringList {
                     QStringLiteral("notes.txt ")
                     + QString::fromLatin1(
                         QCryptographicHash::hash("first", QCryptographicHash::Sha256).toHex()) });
    }

    // A file the run writes is never also removed.
    void stagedDestinationIsNeverRemoved()
    {
        const MigrationRoot root(QStringLiteral("empty"));
        QVERIFY(root.isValid());
        const QString destination = root.file(QStringLiteral("notes.txt"));
        QVERIFY(writeFile(destination, "old"));
        {
            ConfigurationMigration run(root.config());
            run.stageWrite(destination, "new");
            // The destination is already staged, so the request to remove it is dropped. If it
            // were kept, the commit could delete the file it had just written.
            run.recordRemoval(destination);
            QVERIFY(run.removes.isEmpty());
            run.commit();
        }
        QCOMPARE(readFile(destination), QByteArray("new"));
    }

    void secondaryInstanceOnlyGetsThePath()
    {
        const MigrationRoot root(QStringLiteral("beta-settings-older"));
        QVERIFY(root.isValid());
        const QStringList before = root.listing();
        // With false as its first argument the call migrates nothing, although this fixture holds
        // an older settings file, and still returns the path of the ini file.
        QCOMPARE(migrateConfigurationIfNeeded(false, Settings(), migrationCommandTable()),
                 root.file(QStringLiteral("Zelbrix.ini")));
        QCOMPARE(root.listing(), before);
    }
};

QTEST_MAIN(TestMigrationBeta)
#include "tst_migration_beta.moc"
