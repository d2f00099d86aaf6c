/*
 * Checks how shortcut text is parsed and how shortcuts travel between command records and CSV
 * files, for the core commands and for plug-ins. The file tests write a small CSV under a
 * PreferenceRoot, load it into a table built from the command helper, then look at the records and
 * often at the file written back. Core and plug-in files share the "(none)" and empty-cell
 * conventions but differ on when a shortcut equal to the default is kept. The remaining tests
 * cover moving a plug-in's old folder, refusing an owner name that leads out of its folder, and
 * joining queued writes.
 */
#include "support/emptycommandtable.h"
#include "commands/commandtable.h"
#include "commands/shortcutparsing.h"
#include "commands/shortcutsfile.h"
#include "core/utilities_folders.h"
#include "settings/preferencefilewriter.h"
#include "settings/preferencefolders.h"
#include "support/preferenceroot.h"

#include <QAction>
#include <QtTest>

namespace {

// Shortcut and default start out equal, so a record counts as unchanged until a test alters one of
// them. Any source other than "core" also marks the command as external.
Command command(const QString &stableId, const QString &name, const QString &shortcut,
                const QString &source = QStringLiteral("core"))
{
    Command c;
    c.stableId = stableId;
    c.name = name;
    c.shortcut = c.defaultShortcut = shortcut;
    c.source = source;
    c.external = source != QLatin1String("core");
    return c;
}

// Joins the sequences with bars in Qt's portable form, so the expected texts do not depend on the
// platform or its language. An empty list gives an empty string.
QString texts(const QList<QKeySequence> &sequences)
{
    QStringList list;
    for (const QKeySequence &sequence : sequences)
        list << sequence.toString(QKeySequence::PortableText);
    return list.join(QLatin1Char('|'));
}

// The "User Shortcut" cell of a stable id in a written file.
QString userCell(const QString &path, const QString &stableId)
{
    const QList<QByteArray> lines = readFile(path).split('\n');
    for (const QByteArray &line : lines) {
        // Trimming also drops the carriage return that splitting at the newline leaves behind.
        const QString text = QString::fromUtf8(line).trimmed();
        // The comma is part of the match, so one stable id cannot match a longer one that begins
        // with it.
        if (text.startsWith(stableId + QLatin1Char(',')))
            return text.section(QLatin1Char(','), 3);
    }
    // Differs from an empty cell, which is a valid result meaning that the default applies.
    return QStringLiteral("<no row>");
}

} // namespace

// The test slots are written inside the class, each _data slot just before the test that it feeds.
class TestShortcutFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("want");
        QTest::newRow("one key") << "Ctrl+N"
                                 << "Ctrl+N";
        // Parts are split at the bar and trimmed. Qt has separate codes for the main Return key
        // and the keypad's Enter, so a shortcut on one gets the other added right behind it, or it
        // would answer only one of the two keys.
        QTest::newRow("enter gets its return twin") << " ctrl+x | enter "
                                                    << "Ctrl+X|Enter|Return";
        // The twin keeps the modifiers, so Ctrl+Return brings in Ctrl+Enter and not a bare Enter.
        QTest::newRow("return gets its enter twin") << "ctrl+return"
                                                    << "Ctrl+Return|Ctrl+Enter";
        // Both twins are already there, so the result has two entries and not four.
        QTest::newRow("twin already listed") << "enter|return"
                                             << "Enter|Return";
        // Splitting "F2||" gives F2 and two empty parts, which must not turn into empty key
        // sequences.
        QTest::newRow("empty parts dropped") << "F2||"
                                             << "F2";
        QTest::newRow("nothing usable") << "ctrl+nosuchkey"
                                        << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(QString, want);
        const QList<QKeySequence> sequences = parseShortcutString(text);
        QCOMPARE(texts(sequences), want);
        // An empty list and a list with one empty sequence both join to empty text, so the size is
        // checked separately. "Ctrl+X|Enter|Return" has two bars and so needs three sequences.
        QCOMPARE(sequences.size(), want.isEmpty() ? 0 : int(want.count(QLatin1Char('|'))) + 1);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("want");
        // A plug-in command is keyed by its source, and its scope plays no part.
        QTest::newRow("plug-in command") << "plugin.tool"
                                         << "table"
                                         << "plugin.tool|Run";
        // The scope is trimmed and lower-cased before it becomes the prefix, so " Table " and
        // "table" give the same key.
        QTest::newRow("scoped core command") << "core"
                                             << " Table "
                                             << "table|Run";
        // The main window's scope counts as no scope, so such a command is keyed by its bare name,
        // as in the row after this one.
        QTest::newRow("main window scope") << "core"
                                           << "main_window"
                                           << "Run";
        QTest::newRow("no scope") << "core"
                                  << ""
                                  << "Run";
        // The helper marks this command as external, yet the key has no source in it: the key goes
        // by the exact "plugin." beginning of the source and not by that flag.
        QTest::newRow("prefix is case-sensitive") << "Plugin.tool"
                                                  << ""
                                                  << "Run";
    }

    void keys()
    {
        QFETCH(QString, source);
        QFETCH(QString, scope);
        QFETCH(QString, want);
        Command c = command(QStringLiteral("RunCommand"), QStringLiteral("Run"), QString(), source);
        c.scope = scope;
        QCOMPARE(c.key(), want);
    }

    void coreFileIsRead_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("wantShortcut");
        QTest::addColumn<bool>("wantUserSet");
        QTest::addColumn<QString>("wantActionKeys");
        QTest::addColumn<QString>("wantCellAfterWrite");
        // What the load warns of, as a pattern; empty: no warning.
        QTest::addColumn<QString>("warning");
        // "(none)" and an empty cell are different states. This one is a user's choice to have no
        // key, so the flag is set and the marker is written back; the empty cell below clears the
        // flag and leaves the default in force.
        QTest::newRow("(none) means no shortcut") << "(none)"
                                                  << "" << true << ""
                                                  << "(none)"
                                                  << "";
        QTest::newRow("empty cell means the default") << ""
                                                      << "Ctrl+D" << false << "Ctrl+D"
                                                      << ""
                                                      << "";
        // The CSV quotes keep the outer spaces in the cell, and loading trims them. The spaces
        // around the bar stay in the stored text, and the Return twin appears just in the action's
        // keys, so neither parsing nor twinning changes what is written back.
        QTest::newRow("alternatives trimmed, enter twinned")
            << "\" ctrl+x | enter \""
            << "ctrl+x | enter" << true << "Ctrl+X|Enter|Return"
            << "ctrl+x | enter"
            << "";
        // When no alternative can be used, the cell is treated like an empty one apart from the
        // warning, and the next write leaves it empty.
        QTest::newRow("unusable text keeps the default")
            << "ctrl+nosuchkey"
            << "Ctrl+D" << false << "Ctrl+D"
            << ""
            << R"(Shortcuts\.csv: the shortcut of DoCommand leaves out "ctrl\+nosuchkey": it names no key$)";
        QTest::newRow("modifiers alone keep the default")
            << "ctrl+shift"
            << "Ctrl+D" << false << "Ctrl+D"
            << ""
            << R"(DoCommand leaves out "ctrl\+shift": a stroke of modifiers alone cannot be pressed$)";
        // The quotes are needed because a comma also separates CSV columns. Inside the shortcut it
        // separates strokes: this text has five, and QKeySequence holds four.
        QTest::newRow("a chord past four strokes keeps the default")
            << "\"a,b,c,d,e\""
            << "Ctrl+D" << false << "Ctrl+D"
            << ""
            << R"(DoCommand leaves out "a,b,c,d,e": a key sequence holds at most 4 strokes$)";
        // The record and the file keep the whole text, including the part that was left out; the
        // action gets F7 alone.
        QTest::newRow("the usable alternative stays, the other is named")
            << "ctrl+shift|f7"
            << "ctrl+shift|f7" << true << "F7"
            << "ctrl+shift|f7"
            << R"(DoCommand leaves out "ctrl\+shift": a stroke)";
        // The shortcut equals the default, so the flag is all that tells this choice from an
        // untouched command and keeps Ctrl+D in the written cell.
        QTest::newRow("default chosen explicitly stays in the file") << "Ctrl+D"
                                                                     << "Ctrl+D" << true << "Ctrl+D"
                                                                     << "Ctrl+D"
                                                                     << "";
    }

    void coreFileIsRead()
    {
        QFETCH(QString, cell);
        QFETCH(QString, wantShortcut);
        QFETCH(bool, wantUserSet);
        QFETCH(QString, wantActionKeys);
        QFETCH(QString, wantCellAfterWrite);
        QFETCH(QString, warning);
        PreferenceRoot root;
        // Both calls must come before the load. The first makes the test fail if such a warning
        // appears; the second makes it fail if the expected warning does not.
        if (warning.isEmpty())
            QTest::failOnWarning(QRegularExpression(QStringLiteral("leaves out")));
        else
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(
            writePreferenceText(Utilities::shortcutsFilePath(),
                                QStringLiteral("Stable ID,Command,Default Shortcut,User Shortcut\n"
                                               "DoCommand,Do,Ctrl+D,%1\n")
                                    .arg(cell)));
        QAction action;
        CommandTable table = emptyCommandTable();
        table.commands.push_back(
            command(QStringLiteral("DoCommand"), QStringLiteral("Do"), QStringLiteral("Ctrl+D")));
        // The record starts with a stale shortcut and a set flag, so a load that skipped either
        // field would show up in every row that expects something else.
        table.commands[0].shortcut = QStringLiteral("Ctrl+Q");
        table.commands[0].userShortcutSet = true;
        // The test owns this action and declares it before the table, so it outlives the record
        // that points at it.
        table.commands[0].action = &action;

        loadShortcutsFile(table);

        QCOMPARE(table.commands[0].shortcut, wantShortcut);
        QCOMPARE(table.commands[0].userShortcutSet, wantUserSet);
        // Loading must pass the new keys on to the existing action as well as store the text in
        // the record.
        QCOMPARE(texts(action.shortcuts()), wantActionKeys);
        QVERIFY(writeShortcutsFile(table));
        QCOMPARE(userCell(Utilities::shortcutsFilePath(), QStringLiteral("DoCommand")),
                 wantCellAfterWrite);
    }

    void fileWithoutHeaderResetsCoreShortcuts()
    {
        PreferenceRoot root;
        // The first line has no "User Shortcut" column, so the Ctrl+Q in its row is not taken. The
        // Ctrl+Q already in the record goes too: the shortcut returns to Ctrl+D and the flag is
        // cleared.
        QVERIFY(writePreferenceText(Utilities::shortcutsFilePath(),
                                    QStringLiteral("Stable ID,Shortcut\nDoCommand,Ctrl+Q\n")));
        CommandTable table = emptyCommandTable();
        table.commands.push_back(
            command(QStringLiteral("DoCommand"), QStringLiteral("Do"), QStringLiteral("Ctrl+D")));
        table.commands[0].shortcut = QStringLiteral("Ctrl+Q");
        table.commands[0].userShortcutSet = true;
        loadShortcutsFile(table);
        QCOMPARE(table.commands[0].shortcut, QStringLiteral("Ctrl+D"));
        QVERIFY(!table.commands[0].userShortcutSet);
    }

    void writtenLayoutAndRoundTrip()
    {
        PreferenceRoot root;
        CommandTable table = emptyCommandTable();
        // This command has no default and no change, so its default cell reads "(none)" and its
        // user cell stays empty.
        table.commands.push_back(
            command(QStringLiteral("AboutCommand"), QStringLiteral("About"), QString()));
        table.commands.push_back(command(QStringLiteral("CopyCommand"), QStringLiteral("Copy"),
                                         QStringLiteral("Ctrl+C")));
        table.commands.push_back(command(QStringLiteral("CutCommand"), QStringLiteral("Cut"),
                                         QStringLiteral("Ctrl+X|Shift+Del")));
        // A plug-in's command must not appear in the core file, so the expected text below has no
        // row for it.
        table.commands.push_back(command(QStringLiteral("RunCommand"), QStringLiteral("Run"),
                                         QStringLiteral("F5"), QStringLiteral("plugin.tool")));
        // Cleared where the default is Ctrl+C, which has to be written as "(none)"; an empty cell
        // would bring Ctrl+C back on the next load.
        table.commands[1].shortcut.clear();
        table.commands[2].shortcut = QStringLiteral("Ctrl+K|Enter");
        QVERIFY(writeShortcutsFile(table));
        const QByteArray first = readFile(Utilities::shortcutsFilePath());
        // The comparison is byte for byte, so it also fixes the CRLF line ends, the row order and
        // the final line break. The Enter twin is not written, as the file holds the text of the
        // record.
        QCOMPARE(first,
                 QByteArray("Stable ID,Command,Default Shortcut,User Shortcut\r\n"
                            "AboutCommand,About,(none),\r\n"
                            "CopyCommand,Copy,Ctrl+C,(none)\r\n"
                            "CutCommand,Cut,Ctrl+X|Shift+Del,Ctrl+K|Enter\r\n"));

        CommandTable reread = table;
        // Puts the defaults back in the copy, so the values checked below can only have come from
        // the file.
        for (Command &c : reread.commands)
            c.shortcut = c.defaultShortcut;
        QVERIFY(upgradeShortcutsFile(reread));
        QCOMPARE(reread.commands[1].shortcut, QString());
        QCOMPARE(reread.commands[2].shortcut, QStringLiteral("Ctrl+K|Enter"));
        // Upgrading a file that already has the current layout leaves its bytes unchanged.
        QCOMPARE(readFile(Utilities::shortcutsFilePath()), first);
    }

    void pluginFileRules_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("wantShortcut");
        QTest::addColumn<QString>("wantCellAfterWrite");
        QTest::addColumn<bool>("warned");
        QTest::newRow("(none)") << "(none)"
                                << ""
                                << "(none)" << false;
        // The quotes make the cell hold two spaces, which count as empty after trimming, so F5
        // applies and no warning is given.
        QTest::newRow("spaces mean the default") << "\"  \""
                                                 << "F5"
                                                 << "" << false;
        QTest::newRow("changed shortcut") << "F6"
                                          << "F6"
                                          << "F6" << false;
        // Unlike the core file, a plug-in's file leaves the cell empty when the shortcut equals
        // the default, even with the user flag set.
        QTest::newRow("default is not repeated") << "F5"
                                                 << "F5"
                                                 << "" << false;
        // Text without a usable key falls back to the default here too, and the next write drops
        // it.
        QTest::newRow("unusable text") << "nosuchkey+"
                                       << "F5"
                                       << "" << true;
        QTest::newRow("modifiers alone") << "ctrl+alt"
                                         << "F5"
                                         << "" << true;
    }

    void pluginFileRules()
    {
        QFETCH(QString, cell);
        QFETCH(QString, wantShortcut);
        QFETCH(QString, wantCellAfterWrite);
        PreferenceRoot root;
        const QString path = pluginShortcutsFilePath(QStringLiteral("plugin.tool"));
        QFETCH(bool, warned);
        if (warned)
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(QStringLiteral("Shortcuts\\.csv: the shortcut of "
                                                  "RunCommand leaves out")));
        // This file has just two columns. The check at the end reads the user cell after the third
        // comma, so writing has to replace this layout with the full one.
        QVERIFY(writePreferenceText(
            path, QStringLiteral("Stable ID,User Shortcut\nRunCommand,%1\n").arg(cell)));
        CommandTable table = emptyCommandTable();
        table.commands.push_back(command(QStringLiteral("RunCommand"), QStringLiteral("Run"),
                                         QStringLiteral("F5"), QStringLiteral("plugin.tool")));
        // Set before loading to show that a plug-in's file leaves the flag alone; an empty cell in
        // the core file would clear it.
        table.commands[0].userShortcutSet = true;
        table.loadPluginShortcutsFile(QStringLiteral("plugin.tool"));
        QCOMPARE(table.commands[0].shortcut, wantShortcut);
        QVERIFY(table.commands[0].userShortcutSet);
        QVERIFY(table.writePluginShortcutsFile(QStringLiteral("plugin.tool")));
        QCOMPARE(userCell(path, QStringLiteral("RunCommand")), wantCellAfterWrite);
    }

    void pluginFileMatchedByCommandName()
    {
        PreferenceRoot root;
        // Without a "Stable ID" column the row has to be matched by the command name.
        QVERIFY(writePreferenceText(pluginShortcutsFilePath(QStringLiteral("plugin.tool")),
                                    QStringLiteral("Command,User Shortcut\nRun,F9\n")));
        CommandTable table = emptyCommandTable();
        table.commands.push_back(command(QStringLiteral("RunCommand"), QStringLiteral("Run"),
                                         QStringLiteral("F5"), QStringLiteral("plugin.tool")));
        // Same stable id and name but another plug-in, so the source alone keeps F9 away from this
        // record.
        table.commands.push_back(command(QStringLiteral("RunCommand"), QStringLiteral("Run"),
                                         QStringLiteral("F5"), QStringLiteral("plugin.other")));
        table.syncPluginShortcutsFile(QStringLiteral("plugin.tool"));
        QCOMPARE(table.commands[0].shortcut, QStringLiteral("F9"));
        QCOMPARE(table.commands[1].shortcut, QStringLiteral("F5"));
        // The row is now found by its stable id, which the file did not contain before, so syncing
        // both read the old layout and wrote the new one.
        QCOMPARE(userCell(pluginShortcutsFilePath(QStringLiteral("plugin.tool")),
                          QStringLiteral("RunCommand")),
                 QStringLiteral("F9"));
    }

    void legacyFolderIsMergedNewFilesWinning()
    {
        PreferenceRoot root;
        // The old folder carries the full owner name; the current one drops the "plugin." prefix.
        const QString legacy = root.configFile(QStringLiteral("plugins/plugin.mytool"));
        const QString current = root.configFile(QStringLiteral("plugins/mytool"));
        QVERIFY(writePreferenceText(legacy + QStringLiteral("/Shortcuts.csv"),
                                    QStringLiteral("Stable ID,User Shortcut\nRunCommand,F7\n")));
        // The current folder has no sub folder, so this file must arrive there along with its
        // directory.
        QVERIFY(writePreferenceText(legacy + QStringLiteral("/sub/notes.txt"),
                                    QStringLiteral("old sub")));
        // Present in both folders with different contents. The copy in the current folder is kept,
        // and the old one disappears with its folder.
        QVERIFY(writePreferenceText(legacy + QStringLiteral("/shared.txt"), QStringLiteral("old")));
        QVERIFY(
            writePreferenceText(current + QStringLiteral("/shared.txt"), QStringLiteral("new")));

        CommandTable table = emptyCommandTable();
        table.commands.push_back(command(QStringLiteral("RunCommand"), QStringLiteral("Run"),
                                         QStringLiteral("F5"), QStringLiteral("plugin.mytool")));
        // The owner is passed in mixed case, yet it reaches the lower-case folder and the record
        // whose source is "plugin.mytool". The folders must be merged before the file is read, or
        // F7 would not be found.
        table.loadPluginShortcutsFile(QStringLiteral("Plugin.MyTool"));

        QVERIFY(!QFileInfo::exists(legacy));
        QCOMPARE(readFile(current + QStringLiteral("/shared.txt")), QByteArray("new"));
        QCOMPARE(readFile(current + QStringLiteral("/sub/notes.txt")), QByteArray("old sub"));
        QVERIFY(QFileInfo::exists(current + QStringLiteral("/Shortcuts.csv")));
        QCOMPARE(table.commands[0].shortcut, QStringLiteral("F7"));
    }

    void caseDifferingLegacyFolderIsNotFound()
    {
        // Folder names are case-sensitive here: only the lower-cased owner's folder is looked at.
        PreferenceRoot root;
        const QString legacy = root.configFile(QStringLiteral("plugins/plugin.MyTool"));
        QVERIFY(writePreferenceText(legacy + QStringLiteral("/Shortcuts.csv"),
                                    QStringLiteral("Stable ID,User Shortcut\nRunCommand,F7\n")));
        CommandTable table = emptyCommandTable();
        table.commands.push_back(command(QStringLiteral("RunCommand"), QStringLiteral("Run"),
                                         QStringLiteral("F5"), QStringLiteral("plugin.mytool")));
        table.loadPluginShortcutsFile(QStringLiteral("plugin.mytool"));
        // The folder that was not matched stays as it was, and the command keeps its default F5
        // instead of the F7 stored there.
        QVERIFY(QFileInfo::exists(legacy + QStringLiteral("/Shortcuts.csv")));
        QCOMPARE(table.commands[0].shortcut, QStringLiteral("F5"));
    }

    void unsafeOwnerWritesNothing()
    {
        PreferenceRoot root;
        // Taken before any call, so a file or folder left behind by one of the three calls would
        // change the second listing.
        const QStringList before = root.listing();
        CommandTable table = emptyCommandTable();
        table.commands.push_back(command(QStringLiteral("RunCommand"), QStringLiteral("Run"),
                                         QStringLiteral("F5"), QStringLiteral("../x")));
        // Loading returns nothing to check, so its effect shows just in the listing; writing and
        // syncing also have to report failure. With "../x" as a folder name the path would climb
        // out of the plug-ins' folder.
        table.loadPluginShortcutsFile(QStringLiteral("../x"));
        QVERIFY(!table.writePluginShortcutsFile(QStringLiteral("../x")));
        QVERIFY(!table.syncPluginShortcutsFile(QStringLiteral("../x")));
        QCOMPARE(root.listing(), before);
    }

    void shortcutWritesQueueThroughTheWriter()
    {
        PreferenceRoot root;
        CommandTable table = emptyCommandTable();
        table.commands.push_back(
            command(QStringLiteral("DoCommand"), QStringLiteral("Do"), QStringLiteral("Ctrl+D")));
        PreferenceFileWriter writer;
        // The delay leaves room for a second request to arrive before the first is carried out.
        // Both are made in the loop below without returning to the event loop.
        writer.setDelay(50);
        // Connected before the first request, so no write can go uncounted.
        QSignalSpy written(&writer, &PreferenceFileWriter::preferenceFileWrittenSignal);
        for (const QString &shortcut : { QStringLiteral("Ctrl+1"), QStringLiteral("Ctrl+2") }) {
            table.commands[0].shortcut = shortcut;
            // The table is captured by value, so each request holds the shortcut as it was when
            // made: the first would write Ctrl+1, the second Ctrl+2. By the time a request runs,
            // the loop may have changed the table again.
            writer.requestWrite(Utilities::shortcutsFilePath(), [table](QString *error) {
                return writeShortcutsFile(table, error);
            });
        }
        // Runs the event loop until a write is reported. Both requests name the same path, so they
        // end in one write, and the cell checked next shows that the later request won.
        QTRY_COMPARE(written.count(), 1);
        QCOMPARE(userCell(Utilities::shortcutsFilePath(), QStringLiteral("DoCommand")),
                 QStringLiteral("Ctrl+2"));
    }
};

QTEST_MAIN(TestShortcutFiles)
#include "tst_shortcutfiles.moc"
