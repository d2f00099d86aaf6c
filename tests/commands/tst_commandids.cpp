/*
 * Checks the lookups that identify built-in commands: numeric id to stable id, stable id back to
 * id, and legacy display name to id. Valid ids run from 1 to builtInCommandIdCount() in strictly
 * ascending order of stable id. Id 0 stands for no command and gives an empty stable id, so a name
 * that leads nowhere ends as an empty string. Qt Test feeds each data-driven slot from the slot of
 * the same name ending in _data.
 */
#include "commands/commandstableids.h"
#include "commands/legacycommandnames.h"

#include <QtTest>

class TestCommandIds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stableIdOfId_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("stableId");
        QTest::newRow("0 is no command") << 0 << QString();
        QTest::newRow("negative") << -1 << QString();
        QTest::newRow("1 is the first by code unit") << 1 << "AboutCommand";
        // With N commands the last valid id is N, so N + 1 must give an empty string instead of
        // reading past the table.
        QTest::newRow("one past the last") << builtInCommandIdCount() + 1 << QString();
    }

    void stableIdOfId()
    {
        QFETCH(int, id);
        QFETCH(QString, stableId);
        QCOMPARE(commandStableId(id), stableId);
    }

    // Ids are ranks: capital letters sort before small ones.
    void idsFollowCodeUnitOrder()
    {
        // The names first differ after "FilterSelectedColumn": 'W' (0x57) against 's' (0x73), so
        // this one ranks lower. An order that ignored case would reverse them.
        const int regex = commandIdOfStableId(
            QStringLiteral("FilterSelectedColumnWithRegularExpressionsCommand"));
        const int contents = commandIdOfStableId(
            QStringLiteral("FilterSelectedColumnsWithSelectedCellContentsCommand"));
        // An unknown stable id gives 0, and 0 < contents would pass the order check, so both
        // lookups must first prove to have succeeded.
        QVERIFY(regex > 0);
        QVERIFY(contents > 0);
        QVERIFY(regex < contents);
        QCOMPARE(commandIdOfStableId(QStringLiteral("NoSuchCommand")), 0);
        // Each id is compared with its successor, hence the stop at count - 1. Strict less-than
        // also rules out duplicate stable ids.
        for (int id = 1; id < builtInCommandIdCount(); ++id)
            QVERIFY2(commandStableId(id) < commandStableId(id + 1),
                     qPrintable(commandStableId(id)));
    }

    void legacyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stableId");
        QTest::newRow("older name") << "Edit Selected Cell"
                                    << "EditSelectedCellsCommand";
        QTest::newRow("its current name is no key") << "Edit Selected Cells" << QString();
        QTest::newRow("current name of the pair") << "Unique Values - Selected Column"
                                                  << "UniqueValuesSelectedColumnCommand";
        QTest::newRow("older name of the pair") << "Select Values in Selected Column to Filter"
                                                << "UniqueValuesSelectedColumnCommand";
        QTest::newRow("dropped command") << "List Character Encodings" << QString();
        QTest::newRow("dropped setting command")
            << "Set Minimum File Size for Read-Only Mode Query (MB)" << QString();
        QTest::newRow("command that had no older name") << "Go to Pane 1" << QString();
        QTest::newRow("current name") << "New File"
                                      << "NewFileCommand";
        QTest::newRow("case counts") << "new file" << QString();
        QTest::newRow("blanks count") << " New File" << QString();
        QTest::newRow("main-window name shared with the editor") << "Undo"
                                                                 << "UndoCommand";
        QTest::newRow("name changed for the import command") << "Import from JSON or XML"
                                                             << "ImportCommand";
        QTest::newRow("setting command") << "Set Text Size"
                                         << "SetTableFontSizeCommand";
    }

    void legacyNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, stableId);
        // A missing name and a name stored with id 0 both end as an empty string here;
        // droppedNamesAreKeys() tells the two apart.
        QCOMPARE(commandStableId(legacyCommandNameIds().value(name, 0)), stableId);
    }

    void droppedNamesAreKeys()
    {
        QVERIFY(legacyCommandNameIds().contains(QStringLiteral("List Character Encodings")));
        // The fallback of -1 differs from the stored 0, so a result of 0 must come from the map
        // itself.
        QCOMPARE(legacyCommandNameIds().value(QStringLiteral("List Character Encodings"), -1), 0);
    }

    void noEditorCommandIsNamed()
    {
        for (auto it = legacyCommandNameIds().cbegin(); it != legacyCommandNameIds().cend(); ++it) {
            // A dropped name has id 0 and so an empty stable id, which starts with neither prefix
            // and passes.
            const QString stableId = commandStableId(it.value());
            QVERIFY2(!stableId.startsWith(QLatin1String("AbstractTextEditorWidget"))
                         && !stableId.startsWith(QLatin1String("Sql")),
                     qPrintable(it.key()));
        }
    }
};

QTEST_MAIN(TestCommandIds)
#include "tst_commandids.moc"
