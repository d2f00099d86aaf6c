/*
 * Checks what the migration does with a journal left in the config folder by an earlier start. One
 * test builds journals by hand, each spoiled in one way, and expects them to be set aside with a
 * log line and a message box, without any planned write being applied. The other two let the
 * migration write its own journal, stop it by an exception or an unwritable file, and then start
 * again to see the work completed. The hook and the message box capture are shared by the whole
 * process, so cleanup() resets them after each test.
 */
#include "commands/commandtablemigration.h"
#include "platform/platformcolorscheme.h"
#include "settings/configurationmigration.h"
#include "settings/migrationfiles.h"
#include "settings/migrationrun.h"
#include "settings/settings.h"
#include "support/migrationfixture.h"
#include "support/unwritablefile.h"
#include "ui/msgbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <stdexcept>

namespace {

// Gives lower-case hex. It serves for the hashes inside the journal records and for the name of
// the folder a journal is set aside in.
QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

const QString journalName = QStringLiteral(".config-migration.json");

// What a journal entry is made to point at.
enum class Fault {
    // All records are valid here; just the format number is 2 instead of 1.
    Format2,
    // The folder name has the right prefix but lies beside the config folder rather than in it.
    StageOutside,
    // The reverse case: inside the config folder, but under a name without the prefix.
    StageWithoutPrefix,
    InvalidJson,
    // A removal whose hash matches the file, so its location is all that can be objected to.
    RecordOutside,
    // The recorded "before" hash does not match what "Settings.csv" holds now, as after a change
    // made since the plan.
    DestinationEdited,
};

struct HandJournal
{
    // The exact journal text, needed later for its hash and for comparing the copy that was set
    // aside.
    QByteArray bytes;
    // Where the staged files really lie, known here even when the journal is too broken to say so.
    QString stage;
    // The path the failure names.
    QString named;
};

// A journal over a settled folder that would rewrite "Settings.csv", spoiled by one fault.
HandJournal handJournal(const MigrationRoot &root, Fault fault)
{
    // Builds the stage folder with two staged files and the journal that refers to them. Apart
    // from the chosen fault each record matches the disk, so a rejection can be traced to that
    // fault alone.
    HandJournal made;
    const QString journal = root.file(journalName);
    // The failure is reported against the journal itself, except for an edited destination, which
    // replaces this value below.
    made.named = journal;
    made.stage = root.file(QStringLiteral(".config-migration-abc123"));
    if (fault == Fault::StageOutside)
        made.stage = root.root() + QStringLiteral("/elsewhere/.config-migration-abc123");
    if (fault == Fault::StageWithoutPrefix)
        made.stage = root.file(QStringLiteral("staging-abc123"));
    const QByteArray content
        = "Stable ID,Setting,User Value\r\nDEFAULT_COLUMN_WIDTH_SETTING,x,90\r\n";
    QDir().mkpath(made.stage);
    writeFile(made.stage + QStringLiteral("/0"), content);
    writeFile(root.root() + QStringLiteral("/outside.txt"), "outside");

    const QString destination = root.file(QStringLiteral("Settings.csv"));
    QJsonObject write;
    write.insert(QStringLiteral("destination"), destination);
    // The explicit QString matters when string concatenation yields a builder object, which a JSON
    // value cannot be made from.
    write.insert(QStringLiteral("staged"), QString(made.stage + QStringLiteral("/0")));
    write.insert(QStringLiteral("before"), sha256Hex(readFile(destination)));
    write.insert(QStringLiteral("after"), sha256Hex(content));
    if (fault == Fault::DestinationEdited) {
        // Inserting an existing key replaces its value, so the correct hash from above is
        // overwritten.
        write.insert(QStringLiteral("before"), sha256Hex("what the file held when planned"));
        made.named = destination;
    }
    QJsonArray removes;
    // "outside.txt" exists in every case with just this content. If the record were obeyed the
    // file would vanish, and the later comparison of untouched files would show it.
    if (fault == Fault::RecordOutside) {
        const QString outside = root.root() + QStringLiteral("/outside.txt");
        removes.append(QJsonObject { { QStringLiteral("path"), outside },
                                     { QStringLiteral("hash"), sha256Hex("outside") } });
    }
    // A write that could be applied comes first: nothing is written before every record is
    // known to hold.
    QJsonObject notes;
    notes.insert(QStringLiteral("destination"), root.file(QStringLiteral("notes.txt")));
    notes.insert(QStringLiteral("staged"), QString(made.stage + QStringLiteral("/1")));
    // The file does not exist yet, and that is recorded as an empty string, not as the hash of
    // empty content.
    notes.insert(QStringLiteral("before"), QString());
    notes.insert(QStringLiteral("after"), sha256Hex("notes"));
    writeFile(made.stage + QStringLiteral("/1"), "notes");
    QJsonObject object;
    object.insert(QStringLiteral("format"), fault == Fault::Format2 ? 2 : 1);
    object.insert(QStringLiteral("stage"), made.stage);
    // "notes" comes first in the array although its staged file is number 1. Without a check of
    // all records beforehand it would be written before the fault in the second record was met.
    object.insert(QStringLiteral("writes"), QJsonArray { notes, write });
    object.insert(QStringLiteral("removes"), removes);
    // The text breaks off before the value of "stage", so neither the stage nor any record can be
    // read from it.
    made.bytes = fault == Fault::InvalidJson ? QByteArray("{\"format\": 1, \"stage\": ")
                                             : QJsonDocument(object).toJson();
    writeFile(journal, made.bytes);
    return made;
}

// Everything but what the setting aside may touch: the journal, its stage, the backups and the log.
QStringList untouchedPart(const MigrationRoot &root, const QString &stage, bool stageMoves)
{
    QStringList kept;
    const QString configPrefix = QStringLiteral("config/");
    // Listing entries are relative to the root, so the stage path is made relative too, for
    // example "config/.config-migration-abc123".
    const QString stagePrefix = QDir(root.root()).relativeFilePath(stage);
    for (const QString &entry : root.listing()) {
        // The journal's name does not cover the stage, since one goes on with ".json" and the
        // other with "-abc123". The stage is left out only if it is expected to move; otherwise
        // its files must be found unchanged.
        if (entry.startsWith(configPrefix + QStringLiteral(".migration-backups/"))
            || entry.startsWith(configPrefix + QStringLiteral("config-migration.log"))
            || entry.startsWith(configPrefix + journalName)
            || (stageMoves && entry.startsWith(stagePrefix)))
            continue;
        kept << entry;
    }
    return kept;
}

} // namespace

class TestMigrationJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Light);
    }
    void cleanup()
    {
        // A test that fails early may leave the throwing hook in place, and every later migration
        // that writes a journal would then stop as well.
        ConfigurationMigration::afterJournalWrittenHook() = nullptr;
        MsgBox::disableTestSeam();
    }

    // The second column says whether the stage is moved along with the journal. That is expected
    // only when the journal names a stage inside the config folder with the right prefix.
    void untrustedJournalIsSetAside_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("stageMoves");
        QTest::newRow("format 2") << int(Fault::Format2) << true;
        QTest::newRow("stage outside the folder") << int(Fault::StageOutside) << false;
        QTest::newRow("stage without the prefix") << int(Fault::StageWithoutPrefix) << false;
        // The stage cannot be read from the journal, so it stays where it is.
        QTest::newRow("invalid JSON") << int(Fault::InvalidJson) << false;
        QTest::newRow("record outside the folder") << int(Fault::RecordOutside) << true;
        QTest::newRow("destination edited by hand") << int(Fault::DestinationEdited) << true;
    }

    void untrustedJournalIsSetAside()
    {
        QFETCH(int, fault);
        QFETCH(bool, stageMoves);
        const MigrationRoot root(QStringLiteral("current"));
        QVERIFY(root.isValid());
        const HandJournal journal = handJournal(root, Fault(fault));
        // Taken after the journal and its stage are made, so that they are part of the starting
        // state.
        const QStringList before = untouchedPart(root, journal.stage, stageMoves);
        // The folder name depends on the journal's bytes alone, so it is known before the
        // migration runs.
        const QString folder = root.file(QStringLiteral(".migration-backups/stale-journal-"))
            + sha256Hex(journal.bytes);

        // One Ok is queued for the single box that is expected. Only the step that deals with a
        // leftover journal is called here, not a whole start.
        MsgBox::enableTestSeam({ QMessageBox::Ok });
        applyPendingMigration(root.config());

        QVERIFY(!QFileInfo::exists(root.file(journalName)));
        QCOMPARE(readFile(folder + QLatin1Char('/') + journalName), journal.bytes);
        // The stage is in exactly one place: either still at its old path or, with its file "0",
        // inside the folder of the set-aside journal.
        QCOMPARE(QFileInfo::exists(journal.stage), !stageMoves);
        QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/.config-migration-abc123/0")),
                 stageMoves);
        // This write was valid by itself, so its absence shows that nothing was applied before the
        // fault was found.
        QVERIFY(!QFileInfo::exists(root.file(QStringLiteral("notes.txt"))));
        const QString reason = MigrationFiles::failureText(journal.named);
        // Compares the whole log, so this one line must be its entire content. The reason names
        // the destination for an edited file and the journal otherwise.
        QCOMPARE(QString::fromUtf8(readFile(root.file(QStringLiteral("config-migration.log")))),
                 QStringLiteral("Set aside migration journal %1 in %2: %3\n")
                     .arg(root.file(journalName), folder, reason));
        const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Configuration Migration"));
        QCOMPARE(boxes.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(boxes.at(0).defaultButton, QMessageBox::NoButton);
        QVERIFY2(boxes.at(0).text.contains(folder), qPrintable(boxes.at(0).text));
        QCOMPARE(untouchedPart(root, journal.stage, stageMoves), before);

        // The next start has nothing left to complete and nothing to plan.
        const QStringList settled = root.listing();
        // Starts a new record without answers, so the check at the end sees only boxes of this
        // second start.
        MsgBox::enableTestSeam({});
        runConfigurationMigration(root.config(), Settings(),
                                  CommandTableMigrationSource(migrationCommandTable()));
        QCOMPARE(root.listing(), settled);
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
    }

    // A start killed after the journal was written, with one write already done.
    void interruptedCommitIsCompleted()
    {
        const MigrationRoot root(QStringLiteral("beta-settings-older"));
        QVERIFY(root.isValid());
        const CommandTable table = migrationCommandTable();
        // Throws once the journal is on disk, which leaves the folder as a process killed at that
        // moment would.
        ConfigurationMigration::afterJournalWrittenHook()
            = [] { throw std::runtime_error("killed"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 runConfigurationMigration(root.config(), Settings(),
                                                           CommandTableMigrationSource(table)));
        // Cleared before the next start, which has to run through to the end.
        ConfigurationMigration::afterJournalWrittenHook() = nullptr;

        const QJsonObject journal
            = QJsonDocument::fromJson(readFile(root.file(journalName))).object();
        const QJsonObject first
            = journal.value(QStringLiteral("writes")).toArray().at(0).toObject();
        const QString stage = journal.value(QStringLiteral("stage")).toString();
        QVERIFY(QFileInfo(stage).isDir());
        // Does one of the planned writes by hand. QFile::copy refuses to overwrite, so its success
        // also shows that the destination had not been written yet. The next start therefore meets
        // one write that is done already and must accept it.
        QVERIFY(QFile::copy(first.value(QStringLiteral("staged")).toString(),
                            first.value(QStringLiteral("destination")).toString()));

        MsgBox::enableTestSeam({});
        runConfigurationMigration(root.config(), Settings(), CommandTableMigrationSource(table));
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
        QVERIFY(!QFileInfo::exists(root.file(journalName)));
        QVERIFY(!QFileInfo::exists(stage));
        QVERIFY(!QFileInfo::exists(root.file(QStringLiteral("Settings (User).csv"))));
        QVERIFY(MigrationFiles::hasStableIdColumn(root.file(QStringLiteral("Settings.csv"))));
        // The upgrade is logged once in total, although two starts were needed to finish it.
        QCOMPARE(root.logLines().filter(QStringLiteral("Upgraded beta preferences")).size(), 1);

        const QStringList settled = root.listing();
        runConfigurationMigration(root.config(), Settings(), CommandTableMigrationSource(table));
        QCOMPARE(root.listing(), settled);
    }

    // A write that fails keeps the journal, and the start after the cause is gone completes it.
    void unwritableDestinationFailsTheStart()
    {
        const MigrationRoot root(QStringLiteral("beta-settings-current"));
        QVERIFY(root.isValid());
        const QString destination = root.file(QStringLiteral("Settings.csv"));
        const QByteArray original = readFile(destination);
        // Made after the original content has been read, and kept in a variable because the block
        // is lifted later in the test.
        UnwritableFile unwritable(destination);
        // Permission bits do not stop a privileged user such as root. The write would succeed
        // there and the test could not show a failure.
        if (!unwritable.blocksWrites())
            QSKIP("File permissions do not block writes for this user.");

        MsgBox::enableTestSeam({ QMessageBox::Ok });
        QString thrown;
        // The failure has to arrive twice: as a message box for the user and as an exception for
        // the caller, both carrying the same reason.
        try {
            migrateConfigurationIfNeeded(true, Settings(), migrationCommandTable());
        } catch (const std::runtime_error &error) {
            thrown = QString::fromUtf8(error.what());
        }
        const QString reason
            = QStringLiteral("Could not migrate configuration file: ") + destination;
        QCOMPARE(thrown, reason);
        const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Configuration Migration"));
        QCOMPARE(boxes.at(0).text,
                 QStringLiteral("Configuration migration could not finish. Your original files "
                                "have been preserved.\n\n")
                     + reason);
        QCOMPARE(boxes.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(boxes.at(0).defaultButton, QMessageBox::NoButton);
        // The journal must outlast the failure, because the next start completes the work from it.
        // The destination still has its original bytes, so the recorded plan continues to fit.
        QVERIFY(QFileInfo::exists(root.file(journalName)));
        QCOMPARE(readFile(destination), original);

        // Has to come before the second start, which would otherwise fail on the same file again.
        unwritable.restore();
        QCOMPARE(migrateConfigurationIfNeeded(true, Settings(), migrationCommandTable()),
                 root.file(QStringLiteral("Zelbrix.ini")));
        // The earlier box was taken above, so an empty record means that the completing start
        // showed none.
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
        QVERIFY(!QFileInfo::exists(root.file(journalName)));
        QVERIFY(MigrationFiles::hasStableIdColumn(destination));
    }
};

// Supplies main(), and the .moc include brings in the meta-object code for the test class defined
// above.
QTEST_MAIN(TestMigrationJournal)
#include "tst_migration_journal.moc"
