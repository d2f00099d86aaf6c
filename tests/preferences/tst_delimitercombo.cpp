/*
 * Fills an editable combo box from Utilities::delimiterOptionKeys and hands setDelimiterComboValue
 * one spelling of a delimiter per row, then compares the returned flag, the shown text and, for a
 * value without an item, the index.
 */
#include "core/utilities_fileparams.h"
#include "preferences/delimitercombo.h"

#include <QComboBox>
#include <QtTest>

class TestDelimiterCombo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullComboBox();
    void select_data();
    void select();
};

void TestDelimiterCombo::nullComboBox()
{
    // A missing combo box must give false, the same answer as a value without an item.
    QVERIFY(!setDelimiterComboValue(nullptr, QStringLiteral(",")));
}

void TestDelimiterCombo::select_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text"); // the selector's text afterwards

    QTest::newRow("comma") << "," << true << "Comma (,)";
    QTest::newRow("tab character") << "\t" << true << "Tab";
    QTest::newRow("tab word in capitals") << "TAB" << true << "Tab";
    QTest::newRow("escaped tab") << "\\t" << true << "Tab";
    QTest::newRow("space character") << " " << true << "Space";
    QTest::newRow("unit separator character") << QString(QChar(0x1F)) << true << "Unit Separator";
    QTest::newRow("none word") << "none" << true << "(none)";
    QTest::newRow("display name") << "Semicolon (;)" << true << "Semicolon (;)";
    QTest::newRow("two colons") << "::" << false << "::";
    // The list is built with delimiterOptionKeys(false) and holds no "(auto)" item, so the word is
    // treated like "::" and only shown as text.
    QTest::newRow("detection without an item") << "(auto)" << false << "(auto)";
}

void TestDelimiterCombo::select()
{
    QFETCH(QString, delimiter);
    QFETCH(bool, found);
    QFETCH(QString, text);
    QComboBox combo;
    combo.setEditable(true);
    for (const QString &key : Utilities::delimiterOptionKeys(false))
        combo.addItem(Utilities::delimiterToDisplayName(key), key);
    // A start at item 3 lets the not-found rows prove that the index was left alone.
    combo.setCurrentIndex(3);
    QCOMPARE(setDelimiterComboValue(&combo, delimiter), found);
    QCOMPARE(combo.currentText(), text);
    if (!found)
        QCOMPARE(combo.currentIndex(), 3); // the typed text replaced the edit field only
}

QTEST_MAIN(TestDelimiterCombo)
#include "tst_delimitercombo.moc"
