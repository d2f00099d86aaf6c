/*
 * Checks how a plug-in's id becomes a readable name and which source texts count as plug-ins, with
 * each _data slot feeding the slot of the same name once per row.
 */
#include "commands/commanddisplayname.h"

#include <QtTest>

class TestCommandsDisplayName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pluginNames_data();
    void pluginNames();
    void pluginSources_data();
    void pluginSources();
};

void TestCommandsDisplayName::pluginNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("id with separators") << "plugin.csv_tools-pro" << "Csv Tools Pro";
    // Covers trimming, a prefix in another letter case and the dot as a separator in one go.
    QTest::newRow("capitals and blanks") << "  Plugin.My.Tool " << "My Tool";
    QTest::newRow("no prefix") << "foo_bar" << "Foo Bar";
    // When nothing follows the prefix, the prefix word itself becomes the name instead of an empty
    // text.
    QTest::newRow("prefix alone") << "plugin." << "Plugin";
    QTest::newRow("blanks") << "   " << "";
    // Two separators in a row must not leave a double blank.
    QTest::newRow("doubled separators") << "plugin.a__b" << "A B";
}

void TestCommandsDisplayName::pluginNames()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(pluginDisplayName(text), name);
}

void TestCommandsDisplayName::pluginSources_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("plugin");
    QTest::newRow("plug-in") << "plugin.foo" << true;
    QTest::newRow("capitals, blanks") << " PLUGIN.Foo" << true;
    QTest::newRow("core") << "core" << false;
    QTest::newRow("word inside") << "myplugin.foo" << false;
}

void TestCommandsDisplayName::pluginSources()
{
    QFETCH(QString, source);
    QFETCH(bool, plugin);
    QCOMPARE(isPluginSource(source), plugin);
}

QTEST_GUILESS_MAIN(TestCommandsDisplayName)
#include "tst_commands_displayname.moc"
