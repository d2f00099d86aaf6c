/*
 * Checks normalizeShortcutHost against a table of spellings: normalize_data fills one row per
 * spelling, and QtTest runs normalize once for each row. The rows fix how a written host becomes a
 * lower-case name joined by underscores, and which inputs end at main_window.
 */
#include "commands/shortcuthost.h"

#include <QtTest>

class TestShortcutHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalize_data();
    void normalize();
};

void TestShortcutHost::normalize_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("expected");

    const QString mainWindow = QStringLiteral("main_window");
    QTest::newRow("class name") << "MainWindow" << mainWindow;
    QTest::newRow("small first letter") << "mainWindow" << mainWindow;
    // No small letter precedes a capital here, so splitting at capitals alone would give
    // mainwindow; the joined form has to map to main_window as well.
    QTest::newRow("all capitals") << "MAINWINDOW" << mainWindow;
    QTest::newRow("words with a blank") << "Main Window" << mainWindow;
    QTest::newRow("words with a dash") << "main-window" << mainWindow;
    QTest::newRow("already canonical") << "main_window" << mainWindow;
    // Nothing is left after trimming in this row and the next, and the result is main_window, not
    // an empty name.
    QTest::newRow("empty") << "" << mainWindow;
    QTest::newRow("blanks only") << "   " << mainWindow;
    QTest::newRow("text editor base")
        << "AbstractTextEditorWidget" << QStringLiteral("abstract_text_editor_widget");
    QTest::newRow("query editor") << "SqlQueryEditorWidget"
                                  << "sql_query_editor_widget";
    QTest::newRow("filter editor, surrounded by blanks") << "  SqlFilterEditorWidget "
                                                         << "sql_filter_editor_widget";
    // A trailing Dialog becomes window, so this row and the next end at the same host.
    QTest::newRow("formula dialog") << "FormulaEditorDialog"
                                    << "formula_editor_window";
    QTest::newRow("formula window") << "formula_editor_window"
                                    << "formula_editor_window";
    // An underscore goes before a capital that follows a small letter or a digit; in HTMLView the
    // V follows an L, so none is added.
    QTest::newRow("run of capitals stays one word") << "HTMLView"
                                                    << "htmlview";
    QTest::newRow("capital after a digit") << "Table2View"
                                           << "table2_view";
    QTest::newRow("existing underscore kept") << "My_Host"
                                              << "my_host";
    QTest::newRow("tab inside is not a blank") << "a\tb"
                                               << "a\tb";
    QTest::newRow("capital after a non-ascii small letter")
        << QStringLiteral("\u00e9Host") << QStringLiteral("\u00e9_host");
}

void TestShortcutHost::normalize()
{
    QFETCH(QString, host);
    QFETCH(QString, expected);
    QCOMPARE(normalizeShortcutHost(host), expected);
}

QTEST_APPLESS_MAIN(TestShortcutHost)
#include "tst_shortcuthost.moc"
