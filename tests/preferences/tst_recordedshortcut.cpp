/*
 * Runs two text functions over tables of input and expected output: normalizeRecordedShortcut,
 * which reduces a recording to its valid part, and cleanShortcutText, which prepares a stored text
 * for display.
 */
#include "preferences/recordedshortcut.h"

#include <QtTest>

// What the shortcuts page keeps of a recorded shortcut, and how a row shows a stored one.
class TestRecordedShortcut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalize_data();
    void normalize();
    void clean_data();
    void clean();
};

// In these texts + joins keys, a comma separates strokes and | separates alternatives. An empty
// kept column means that nothing valid was left.
void TestRecordedShortcut::normalize_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("kept");
    QTest::newRow("blanks around separators") << "ctrl + k , ctrl + c"
                                              << "ctrl+k, ctrl+c";
    // Alternatives are judged one by one: F5 is valid without a modifier, a lone A is not.
    QTest::newRow("a lone letter drops its alternative") << "F5|A"
                                                         << "F5";
    QTest::newRow("a lone modifier") << "Ctrl"
                                     << "";
    QTest::newRow("modifiers alone") << "Shift+Ctrl"
                                     << "";
    QTest::newRow("two keys without a modifier") << "a+b"
                                                 << "";
    QTest::newRow("valid part of a mixed recording") << "ctrl+k|x"
                                                     << "ctrl+k";
    // The stroke x has no modifier, so ctrl+k goes with it and only alt+f4 stays.
    QTest::newRow("a bad stroke drops the whole alternative") << "ctrl+k, x|alt+f4"
                                                              << "alt+f4";
    QTest::newRow("a blank stroke drops the alternative") << "ctrl+k, ,ctrl+c"
                                                          << "";
    // The empty alternative between the two bars disappears, and the rest is joined again with
    // blanks around the bar.
    QTest::newRow("letter case kept, alternatives rejoined") << " Ctrl+S ||  Esc "
                                                             << "Ctrl+S | Esc";
    QTest::newRow("nothing") << "  "
                             << "";
}

void TestRecordedShortcut::normalize()
{
    QFETCH(QString, recorded);
    QFETCH(QString, kept);
    QCOMPARE(normalizeRecordedShortcut(recorded), kept);
}

void TestRecordedShortcut::clean_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // The marker is recognised despite the blanks around it.
    QTest::newRow("none") << " (none) "
                          << "";
    QTest::newRow("trimmed") << " ctrl+s "
                             << "ctrl+s";
}

void TestRecordedShortcut::clean()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(cleanShortcutText(stored), shown);
}

// No application object is created, as both functions work on plain strings.
QTEST_APPLESS_MAIN(TestRecordedShortcut)

#include "tst_recordedshortcut.moc"
