#include "commands/command.h"
#include "preferences/shortcutrows.h"
#include "support/contexttranslator.h"

#include <QtTest>

// The rows of the shortcuts page and their order in the full list.
class TestShortcutRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderFollowsTheTranslatedTitles();
    void identicalTitlesTie_data();
    void identicalTitlesTie();
    void rowsDescribeTheirCommands();
};

namespace {

Command command(const QString &name, const QString &source = QStringLiteral("core"),
                const QString &stableId = QString())
{
    Command command;
    command.name = name;
    command.source = source;
    command.stableId = stableId.isEmpty() ? name : stableId;
    return command;
}

} // namespace

void TestShortcutRows::orderFollowsTheTranslatedTitles()
{
    ContextTranslator translator("Commands");
    translator.texts.insert(QStringLiteral("Zoom"), QStringLiteral("Ansicht"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const std::vector<int> order
        = commandRowOrder({ command(QStringLiteral("Open")), command(QStringLiteral("Zoom")),
                            command(QStringLiteral("Close")) });
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(order, std::vector<int>({ 1, 2, 0 }));
}

void TestShortcutRows::identicalTitlesTie_data()
{
    QTest::addColumn<Command>("first");
    QTest::addColumn<Command>("second");
    QTest::newRow("English name") << command(QStringLiteral("Alpha"))
                                  << command(QStringLiteral("Beta"));
    QTest::newRow("stable id within a source")
        << command(QStringLiteral("Run"), QStringLiteral("plugin.a"), QStringLiteral("a"))
        << command(QStringLiteral("Run"), QStringLiteral("plugin.a"), QStringLiteral("b"));
    QTest::newRow("source before stable id")
        << command(QStringLiteral("Run"), QStringLiteral("plugin.a"), QStringLiteral("z"))
        << command(QStringLiteral("Run"), QStringLiteral("plugin.b"), QStringLiteral("a"));
}

void TestShortcutRows::identicalTitlesTie()
{
    QFETCH(Command, first);
    QFETCH(Command, second);
    ContextTranslator translator("Commands");
    translator.texts.insert(QStringLiteral("Alpha"), QStringLiteral("Same"));
    translator.texts.insert(QStringLiteral("Beta"), QStringLiteral("Same"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const std::vector<Command> commands { second, first };
    const bool forward = commandRowLess(commands, 1, 0);
    const bool backward = commandRowLess(commands, 0, 1);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(forward);
    QVERIFY(!backward);
}

void TestShortcutRows::rowsDescribeTheirCommands()
{
    Command plugin = command(QStringLiteral("Run"), QStringLiteral("plugin.csv_tools"));
    plugin.shortcut = QStringLiteral(" ctrl+r ");
    Command editor = command(QStringLiteral("Undo"));
    editor.scope = QStringLiteral("abstract_text_editor_widget");
    editor.shortcut = QStringLiteral("(none)");
    const std::vector<ShortcutRow> rows = shortcutRowsFor({ plugin, editor });
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(rows[0].name, QStringLiteral("Run"));
    QCOMPARE(rows[0].ownerLabel, QStringLiteral("Csv Tools plugin"));
    QCOMPARE(rows[0].shortcut, QStringLiteral("ctrl+r"));
    QCOMPARE(rows[1].ownerLabel, QStringLiteral("Text editor"));
    QCOMPARE(rows[1].shortcut, QString());
    QVERIFY(rows[1].matchedPositions.isEmpty() && !rows[1].inConflict);
}

QTEST_MAIN(TestShortcutRows)

#include "tst_shortcutrows.moc"
