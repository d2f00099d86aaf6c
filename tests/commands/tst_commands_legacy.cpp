/*
 * Compares the map from older command names to command ids with a tab-separated fixture, then
 * looks up single names to pin down the edge cases. Ids are turned into stable ids or back on the
 * way, so the expectations stay readable and do not depend on the numbers. An id of 0 stands for a
 * name without a command.
 */
#include "commands/commandstableids.h"
#include "commands/legacycommandnames.h"
#include "support/fixtures.h"

#include <QFile>
#include <QSet>
#include <QtTest>

// The names an older configuration's shortcut file used, and the commands they mean now.
class TestCommandsLegacy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equalsTheFixture();
    void lookups_data();
    void lookups();
};

void TestCommandsLegacy::equalsTheFixture()
{
    QFile file(fixturePath("/commands/legacy-names.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines
        = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeFirst();
    QHash<QString, int> expected;
    for (const QString &line : std::as_const(lines)) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), 2);
        expected.insert(cells[0], commandIdOfStableId(cells[1]));
        // An empty second cell and id 0 must go together. A misspelt stable id in the fixture
        // would otherwise pass as a name that has no successor.
        QCOMPARE(cells[1].isEmpty(), expected.value(cells[0]) == 0);
    }
    const QHash<QString, int> &ids = legacyCommandNameIds();
    QCOMPARE(ids.size(), 327);
    QCOMPARE(ids, expected);
    QSet<int> values;
    int zeros = 0;
    for (int id : ids) {
        if (id == 0)
            ++zeros;
        else
            values.insert(id);
    }
    // 327 names less 2 zeros leave 325 names for 324 distinct ids, so exactly one command is
    // reached by two names; lookups_data has that pair under "Unique Values - Selected Column".
    QCOMPARE(values.size(), 324);
    QCOMPARE(zeros, 2);
}

void TestCommandsLegacy::lookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stableId");
    QTest::newRow("older name") << "Edit Selected Cell"
                                << "EditSelectedCellsCommand";
    // An empty stable id is the expected result for a name without a command, whether the name is
    // missing from the map or is in it with 0.
    QTest::newRow("its current name is no key") << "Edit Selected Cells" << QString();
    QTest::newRow("current name kept") << "Unique Values - Selected Column"
                                       << "UniqueValuesSelectedColumnCommand";
    QTest::newRow("second key of that command") << "Select Values in Selected Column to Filter"
                                                << "UniqueValuesSelectedColumnCommand";
    QTest::newRow("no successor") << "List Character Encodings" << QString();
    QTest::newRow("never a key") << "Go to Pane 1" << QString();
    QTest::newRow("current name") << "New File"
                                  << "NewFileCommand";
    QTest::newRow("other letter case") << "new file" << QString();
    QTest::newRow("blank in front") << " New File" << QString();
    QTest::newRow("editor-only name") << "Move Line Up" << QString();
    QTest::newRow("editor name that a main row shares") << "Undo"
                                                        << "UndoCommand";
}

void TestCommandsLegacy::lookups()
{
    QFETCH(QString, name);
    QFETCH(QString, stableId);
    // The default of 0 makes an unknown name take the same path as a known one without successor.
    QCOMPARE(commandStableId(legacyCommandNameIds().value(name, 0)), stableId);
}

QTEST_MAIN(TestCommandsLegacy)
#include "tst_commands_legacy.moc"
