/*
 * Operates the option controls of a merge window and checks the configuration it returns from
 * mergeConfig(). Widgets are looked up by visible text, title or tooltip, so the wording of the
 * interface is part of what these tests depend on. The option groups stay disabled until a key
 * column is checked; tests that click inside them therefore start with keyedSources or check a key
 * themselves, while others set the state directly. The later tests follow the preferred file as
 * sources are moved, removed or share a name.
 */
#include "fileops/mergewindowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QtTest>

// The merge options: what each control writes into the window's configuration, when the
// groups are enabled and which controls show.
class TestMergeOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshWindowHoldsTheDefaults();
    void keyColumnsEnableTheGroups();
    void fileLabelStyle_data();
    void fileLabelStyle();
    void numericCalculation_data();
    void numericCalculation();
    void modeShowsTheNumericControls();
    void numbersBoxDisablesTheCalculations();
    void separatorsAsTyped();
    void pickOneWithoutSources();
    void preferredFileFollowsTheList();
    void sameNamedFilesAreTwoChoices();
};

namespace {

// Returns the first widget of type T whose text matches exactly, or null. The type matters as much
// as the text, since a radio button is not found when asking for a push button. Hidden and
// disabled widgets are found too.
template <typename T>
T *named(const MergeFilesWindow &window, const QString &text)
{
    for (T *widget : window.findChildren<T *>()) {
        if (widget->text() == text)
            return widget;
    }
    return nullptr;
}

// Combo boxes have no caption of their own, so the start of the tooltip identifies them. Null when
// none matches.
QComboBox *comboWithTip(const MergeFilesWindow &window, const QString &start)
{
    for (QComboBox *box : window.findChildren<QComboBox *>()) {
        if (box->toolTip().startsWith(start))
            return box;
    }
    return nullptr;
}

// Group boxes have a title() and no text(), so named() cannot serve here.
QGroupBox *group(const MergeFilesWindow &window, const QString &title)
{
    for (QGroupBox *box : window.findChildren<QGroupBox *>()) {
        if (box->title() == title)
            return box;
    }
    return nullptr;
}

const QStringList optionGroups = { "Record Selection", "Row Order", "Column Conflicts" };

// Two sources sharing ID, with ID checked, so that the option groups take clicks.
void keyedSources(MergeWindowFixture &fixture)
{
    fixture.window->addSources({ fixture.write(QStringLiteral("a.csv"), "ID,V\n1,2\n"),
                                 fixture.write(QStringLiteral("b.csv"), "ID,V\n1,3\n") });
    fixture.checkKey(QStringLiteral("ID"));
}

} // namespace

void TestMergeOptions::freshWindowHoldsTheDefaults()
{
    MergeWindowFixture fixture;
    const MergeFilesConfig config = fixture.window->mergeConfig();
    // A default-constructed configuration is the reference. Changing a default in the struct
    // therefore needs the same change in the control's initial state, and the other way round.
    const MergeFilesConfig defaults;
    QCOMPARE(config.recordSelection, defaults.recordSelection);
    QCOMPARE(config.rowOrder, defaults.rowOrder);
    QCOMPARE(config.columnConflictMode, defaults.columnConflictMode);
    QCOMPARE(config.fileLabelStyle, defaults.fileLabelStyle);
    QCOMPARE(config.fileLabelSeparator, defaults.fileLabelSeparator);
    QCOMPARE(config.combineSeparator, defaults.combineSeparator);
    QCOMPARE(config.pickOneRule, defaults.pickOneRule);
    QCOMPARE(config.preferredFile, defaults.preferredFile);
    QCOMPARE(config.treatNumbersDifferently, defaults.treatNumbersDifferently);
    QCOMPARE(config.numericCalculation, defaults.numericCalculation);
    for (const QString &title : optionGroups) {
        // Checked for null first, so that a renamed group fails with its title instead of crashing
        // on the next line.
        QVERIFY2(group(*fixture.window, title), qPrintable(title));
        QVERIFY2(!group(*fixture.window, title)->isEnabled(), qPrintable(title));
    }
}

void TestMergeOptions::keyColumnsEnableTheGroups()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    keyedSources(fixture);
    QCOMPARE(window.mergeConfig().keyColumns, QStringList({ "ID" }));
    for (const QString &title : optionGroups)
        QVERIFY2(group(window, title)->isEnabled(), qPrintable(title));
    named<QRadioButton>(window, QStringLiteral("Intersection"))->setChecked(true);
    named<QRadioButton>(window, QStringLiteral("Descending Order"))->setChecked(true);

    // Without a key the groups are disabled again, but the choices made in them must stay:
    // Intersection is still reported as 1 and Descending Order as 2.
    named<QPushButton>(window, QStringLiteral("Clear All"))->click();
    for (const QString &title : optionGroups)
        QVERIFY2(!group(window, title)->isEnabled(), qPrintable(title));
    QVERIFY(named<QRadioButton>(window, QStringLiteral("Intersection"))->isChecked());
    QCOMPARE(window.mergeConfig().recordSelection, 1);
    QCOMPARE(window.mergeConfig().rowOrder, 2);
}

void TestMergeOptions::fileLabelStyle_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("style");

    // The style combines two choices: Postfix adds 2 and Number adds 1, so Postfix with Number is
    // 3 and Prefix with File Name is 0.
    QTest::newRow("postfix number") << "Postfix" << "Number" << 3;
    QTest::newRow("postfix file name") << "Postfix" << "File Name" << 2;
    QTest::newRow("prefix number") << "Prefix" << "Number" << 1;
    QTest::newRow("prefix file name") << "Prefix" << "File Name" << 0;
}

void TestMergeOptions::fileLabelStyle()
{
    QFETCH(QString, position);
    QFETCH(QString, label);
    QFETCH(int, style);

    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    // click() does nothing on a disabled button, so a key has to be checked before the clicks
    // below.
    keyedSources(fixture);
    // The opposite first, so that each choice is a change.
    named<QPushButton>(window, QStringLiteral("Postfix"))->click();
    named<QPushButton>(window, QStringLiteral("Number"))->click();
    named<QPushButton>(window, QStringLiteral("Prefix"))->click();
    named<QPushButton>(window, QStringLiteral("File Name"))->click();
    named<QPushButton>(window, position)->click();
    named<QPushButton>(window, label)->click();
    QCOMPARE(window.mergeConfig().fileLabelStyle, style);
}

void TestMergeOptions::numericCalculation_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("id");

    // The ids are written out to tie each caption to its stored number. Reordering the buttons
    // must not change them.
    QTest::newRow("Range") << "Range" << 2;
    QTest::newRow("Median") << "Median" << 5;
    QTest::newRow("Min") << "Min" << 3;
    QTest::newRow("Mean") << "Mean" << 1;
}

void TestMergeOptions::numericCalculation()
{
    QFETCH(QString, button);
    QFETCH(int, id);

    MergeWindowFixture fixture;
    // setChecked() works on a disabled button as well, so no sources or key are needed here.
    named<QRadioButton>(*fixture.window, button)->setChecked(true);
    QCOMPARE(fixture.window->mergeConfig().numericCalculation, id);
}

void TestMergeOptions::modeShowsTheNumericControls()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    keyedSources(fixture);
    QRadioButton *median = named<QRadioButton>(window, QStringLiteral("Median"));
    QCheckBox *numbers = named<QCheckBox>(window, QStringLiteral("Special Handling for Numbers"));
    // The window is never shown, so isVisible() would be false for all its widgets. isVisibleTo()
    // tells whether the control would appear if the window did.
    QVERIFY(!median->isVisibleTo(&window));
    QVERIFY(!numbers->isVisibleTo(&window));
    for (const QString &mode : { QStringLiteral("Combine"), QStringLiteral("Pick One") }) {
        named<QPushButton>(window, mode)->click();
        QVERIFY2(median->isVisibleTo(&window), qPrintable(mode));
        QVERIFY2(numbers->isVisibleTo(&window), qPrintable(mode));
    }
    // The loop ended on Pick One, which is mode 2.
    QCOMPARE(window.mergeConfig().columnConflictMode, 2);
    median->setChecked(true);
    // Mode 0 hides the numeric controls without resetting them: Median stays checked and its id 5
    // is still reported.
    named<QPushButton>(window, QStringLiteral("Include All Columns"))->click();
    QCOMPARE(window.mergeConfig().columnConflictMode, 0);
    QVERIFY(!median->isVisibleTo(&window));
    QVERIFY(median->isChecked());
    QCOMPARE(window.mergeConfig().numericCalculation, 5);
}

void TestMergeOptions::numbersBoxDisablesTheCalculations()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    keyedSources(fixture);
    named<QPushButton>(window, QStringLiteral("Combine"))->click();
    named<QCheckBox>(window, QStringLiteral("Special Handling for Numbers"))->setChecked(false);
    QVERIFY(!window.mergeConfig().treatNumbersDifferently);
    // With the box off, the six calculations are disabled one by one, although their group stays
    // enabled through the key.
    for (const QString text : { "Sum", "Mean", "Median", "Min", "Max", "Range" })
        QVERIFY2(!named<QRadioButton>(window, text)->isEnabled(), qPrintable(text));
}

void TestMergeOptions::separatorsAsTyped()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    QComboBox *label = comboWithTip(window, QStringLiteral("Text inserted between"));
    QComboBox *combine = comboWithTip(window, QStringLiteral("Text used to join"));
    QVERIFY(label && combine);
    // An empty separator is a valid choice and must not fall back to the default. The spaces
    // around the dash below must also come through untrimmed.
    label->setCurrentText(QString());
    combine->setCurrentText(QStringLiteral(" - "));
    QCOMPARE(window.mergeConfig().fileLabelSeparator, QString());
    QCOMPARE(window.mergeConfig().combineSeparator, QStringLiteral(" - "));
}

void TestMergeOptions::pickOneWithoutSources()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    // With no key the group is disabled and a click would be ignored, so the state is set
    // directly.
    named<QPushButton>(window, QStringLiteral("Pick One"))->setChecked(true);
    QCOMPARE(window.mergeConfig().columnConflictMode, 2);
    QComboBox *preferred = comboWithTip(window, QStringLiteral("Preferred source file"));
    QVERIFY(preferred);
    QVERIFY(!preferred->isEnabled());
    // Rule 0 takes the preferred file, but with no sources there is nothing to name, so the path
    // is empty and the combo box is disabled.
    QCOMPARE(window.mergeConfig().pickOneRule, 0);
    QCOMPARE(window.mergeConfig().preferredFile, QString());
}

void TestMergeOptions::preferredFileFollowsTheList()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    const QString a = fixture.write(QStringLiteral("a.csv"));
    const QString b = fixture.write(QStringLiteral("b.csv"));
    const QString c = fixture.write(QStringLiteral("c.csv"));
    window.addSources({ a, b, c });
    fixture.checkKey(QStringLiteral("ID"));
    named<QPushButton>(window, QStringLiteral("Pick One"))->click();
    QComboBox *preferred = comboWithTip(window, QStringLiteral("Preferred source file"));
    QVERIFY(preferred->isEnabled());
    // The first source is preferred until another is picked.
    QCOMPARE(window.mergeConfig().preferredFile, a);
    preferred->setCurrentIndex(1);
    QCOMPARE(window.mergeConfig().preferredFile, b);

    // The order goes from a, b, c to b, a, c. The choice must follow the path of b to index 0 and
    // not stay on index 1, which is now a.
    window.onSourceRowMoved(1, 0);
    QCOMPARE(preferred->currentData().toString(), b);
    QCOMPARE(window.mergeConfig().preferredFile, b);

    // Index 0 is b after the move, so this removes the preferred file itself. Of the remaining a
    // and c, the first one takes over.
    window.removeSource(0);
    QCOMPARE(preferred->count(), 2);
    QCOMPARE(window.mergeConfig().preferredFile, a);

    // Rule 1 needs no preferred file, so the path is reported as empty although the combo box
    // still has entries.
    named<QRadioButton>(window, QStringLiteral("First non-empty"))->setChecked(true);
    QCOMPARE(window.mergeConfig().pickOneRule, 1);
    QCOMPARE(window.mergeConfig().preferredFile, QString());
    QVERIFY(!preferred->isEnabled());
}

void TestMergeOptions::sameNamedFilesAreTwoChoices()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    QDir root(fixture.dir.path());
    // The two folders must exist before files are written into them.
    QVERIFY(root.mkpath(QStringLiteral("x")) && root.mkpath(QStringLiteral("y")));
    const QString first = fixture.write(QStringLiteral("x/data.csv"));
    const QString second = fixture.write(QStringLiteral("y/data.csv"));
    window.addSources({ first, second });
    QComboBox *preferred = comboWithTip(window, QStringLiteral("Preferred source file"));
    QCOMPARE(preferred->count(), 2);
    // Both entries show the same bare file name. The full path in the item data is what keeps them
    // apart, so a choice has to be read from the data and not from the text.
    QCOMPARE(preferred->itemText(0), QStringLiteral("data.csv"));
    QCOMPARE(preferred->itemText(1), QStringLiteral("data.csv"));
    QCOMPARE(preferred->itemData(0).toString(), first);
    QCOMPARE(preferred->itemData(1).toString(), second);
}

QTEST_MAIN(TestMergeOptions)
#include "tst_merge_options.moc"
