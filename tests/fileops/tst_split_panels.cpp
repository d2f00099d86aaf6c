/*
 * Drives the split window through its widgets and checks what the panels show as well as the
 * SplitFileConfig that buildSplitConfig reads from them. Each test makes its own SplitWindowTable
 * and a window over it, so widget state does not pass between tests. Widgets are found by object
 * name or by their text, then clicked, typed into or set, and the linked values, enabled states
 * and validity are read back. Order matters inside a test: a choice that depends on the group
 * column or the mode opens only once that is set, and visibility can be checked only after the
 * window is shown.
 */
#include "fileops/splitwindowfixture.h"

#include "core/filedialoghelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTranslator>

#include "launcher/launcher.h"
#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <algorithm>

// The split window's option panels: start lists, the linked spin boxes, the enabling rules
// and the split request the widgets describe.
class TestSplitPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowStarts_data();
    void rowStarts();
    void columnStarts_data();
    void columnStarts();
    void useSelectedRows();
    void letterLinks();
    void numericSpanPresetsTheInterval();
    void numericColumnDisablesStartingLetter();
    void combineMovesIndexNamesToGroup();
    void leavingGroupsRenumbersNames();
    void pressOnDisabledSpinSelectsItsRadio();
    void bothGroupsRenameTheCountRadios();
    void typedDelimiterUnchecksInherit();
    void configEqualSplit();
    void configGroups();
    void configRangesAndColumns();
    void configSeparators();
    void autoDelimiterIsTheTables();
    void separatorTravelsUntranslated();
    void languageChangeSetsEveryTextAgain();
    void browseReplacesTheFolder();
};

namespace {

// Searches the whole child tree by object name, which stays the same when the texts are
// translated. The result is null when no child has both this name and the type T.
template<typename T> T *named(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

// Counts the buttons whose text equals the given one exactly, hidden ones included. It serves the
// texts that two radios share, where finding one button would not show whether there are two.
int findChildrenCount(const QWidget &window, const QString &text)
{
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        count += button->text() == text;
    return count;
}

// QAbstractButton::click() does nothing on a disabled button, so callers must first bring the
// window into a state where the choice is open.
void click(QAbstractButton *button)
{
    // A failed QVERIFY returns from this helper alone: the null button is not dereferenced, the
    // failure is recorded, and the calling test goes on.
    QVERIFY(button);
    button->click();
}

// Answers one text of the window in German.
class GermanSeparators : public QTranslator
{
public:
    // The base class reports a translator with no loaded file as empty, and Qt sends no language
    // change event when an empty one is installed. The texts here come from code, so it has to say
    // it is not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "SplitFileWindow") == 0 && qstrcmp(source, "(Space)") == 0)
            return QStringLiteral("(Leerzeichen)");
        // A null string tells Qt that this translator has no answer, so the lookup goes on and
        // ends at the English source text.
        return {};
    }
};

// Answers a few texts of the window in German, one of them much longer than its English.
class GermanWindowTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "SplitFileWindow") != 0)
            return {};
        // Filled once, on the first call, and keyed by the English source. "Number of Row
        // Divisions" is not a key, so that text stays English even while this translator is
        // installed, and the language test looks it up that way.
        static const QHash<QByteArray, QString> german {
            { "Rows", QStringLiteral("Zeilen") },
            { "Split", QStringLiteral("Datei jetzt in mehrere Dateien aufteilen") },
            { "Pick...", QStringLiteral("Spalte auswählen...") },
            { "Groups", QStringLiteral("Gruppen") },
            { "Interval", QStringLiteral("Intervall") },
            { "Delimiter:", QStringLiteral("Trennzeichen:") },
            { "(None)", QStringLiteral("(Keine)") },
            { "Example: 20, 31, 47, 70", QStringLiteral("Beispiel: 20, 31, 47, 70") },
            { "(Space)", QStringLiteral("(Leerzeichen)") },
            { "Open Files After Split", QStringLiteral("Dateien danach öffnen") },
            { "Select Column", QStringLiteral("Spalte wählen") },
        };
        // A missing key yields a null QString, which makes Qt fall back to the source text.
        return german.value(QByteArray(source));
    }
};

} // namespace

void TestSplitPanels::rowStarts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<std::vector<int>>("starts");
    // Rows numbered n are data rows n - 1, visible as such below the hidden one.
    QTest::newRow("ranges keep their smaller end")
        << "20, 31 - 25, 47" << true << std::vector<int> { 19, 24, 46 };
    // Starts come back sorted and without repeats: 7, 7, 3 become rows 3 and 7, which are indexes
    // 2 and 6.
    QTest::newRow("duplicates and order") << "7 7 3" << true << std::vector<int> { 2, 6 };
    // Row 55 would be index 54, but hidden row 51 above it takes one off, which gives 53.
    QTest::newRow("past the hidden row") << "55" << true << std::vector<int> { 53 };
    QTest::newRow("empty range start") << "-5" << false << std::vector<int> {};
    QTest::newRow("not a number") << "5a" << false << std::vector<int> {};
    // Row 1 holds the header, so it cannot start a part.
    QTest::newRow("header row") << "1" << false << std::vector<int> {};
    // One unusable entry fails the whole list, although row 2 would be a valid start by itself.
    QTest::newRow("hidden row") << "2, 51" << false << std::vector<int> {};
    // The header, 59 visible data rows and the hidden one end at number 61, so 62 is the first
    // number outside.
    QTest::newRow("past the end") << "62" << false << std::vector<int> {};
    // Text without any entry is invalid; it does not count as a valid empty list.
    QTest::newRow("blank") << "  \n" << false << std::vector<int> {};
    // A number beyond the int range has to be refused rather than wrapped into some row that
    // exists.
    QTest::newRow("huge") << "99999999999999" << false << std::vector<int> {};
}

void TestSplitPanels::rowStarts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(std::vector<int>, starts);
    // The table is declared before the window here and in the other tests, so it is destroyed
    // after the window that works on it.
    SplitWindowTable table;
    auto window = table.window();
    // The leftover 99 shows that a successful parse replaces the contents of the vector instead of
    // adding to them.
    std::vector<int> parsed { 99 };
    QCOMPARE(window->parseRowStarts(text, parsed), valid);
    if (valid)
        QCOMPARE(parsed, starts);
}

void TestSplitPanels::columnStarts_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<std::vector<int>>("starts");
    // Letters are read in either case and count from A as 0. As with rows, a range contributes its
    // smaller end, so C-F gives 2.
    QTest::newRow("letters and a range") << true << "a, C-F" << true << std::vector<int> { 0, 2 };
    // The notation has to match the setting: digits are refused while columns go by letters, and
    // letters are refused while they go by numbers.
    QTest::newRow("digits under letters") << true << "3" << false << std::vector<int> {};
    QTest::newRow("letters under numbers") << false << "A" << false << std::vector<int> {};
    // Column numbers count from 0, unlike row numbers, so 4 and 1 come back unchanged and only
    // sorted.
    QTest::newRow("numbers") << false << "4, 1" << true << std::vector<int> { 1, 4 };
    QTest::newRow("past the last column") << true << "H" << false << std::vector<int> {};
}

void TestSplitPanels::columnStarts()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(std::vector<int>, starts);
    SplitWindowTable table;
    // The letters flag goes to the model and to the settings alike, and both are set before the
    // window is made from them.
    table.model->columnLetters = letters;
    Settings settings;
    settings.setBoolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING, letters);
    auto window = table.window(settings);
    std::vector<int> parsed;
    QCOMPARE(window->parseColumnStarts(text, parsed), valid);
    // Compared for invalid text as well, so a failed parse must leave an empty vector empty.
    QCOMPARE(parsed, starts);
}

// The button writes the first row of each selected range in the numbering the user sees. The
// ranges hold indexes from 0, so rows 2 to 4 and row 8 give "3, 9".
void TestSplitPanels::useSelectedRows()
{
    SplitWindowTable table;
    auto window = table.window();
    auto *edit = named<QPlainTextEdit>(*window, "row_starts_edit");
    // The rows numbered 3 to 5 and 9.
    table.model->setSelection({ Range(2, 0, 4, 0, 1), Range(8, 1, 8, 1, 1) }, true, false);
    click(buttonNamed<QPushButton>(*window, "Use Selected Rows"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("3, 9"));

    // Only the header row is selected now. It cannot start a part, so the field is emptied and the
    // earlier "3, 9" must not remain.
    table.model->setSelection({ Range(0, 0, 0, 2, 1) }, true, false);
    click(buttonNamed<QPushButton>(*window, "Use Selected Rows"));
    QCOMPARE(edit->toPlainText(), QString());
}

// Letters per group and number of divisions are linked by rounding up over the letters available.
// With all 26, 3 divisions give 9 letters each, and 5 letters per group give 6 divisions.
void TestSplitPanels::letterLinks()
{
    SplitWindowTable table;
    auto window = table.window();
    auto *perGroup = named<QSpinBox>(*window, "letters_per_group_spin");
    auto *divisions = named<QSpinBox>(*window, "letter_divisions_spin");
    QCOMPARE(perGroup->value(), 13);
    divisions->setValue(3);
    QCOMPARE(perGroup->value(), 9);
    // Setting one spin box updates the other, and that update must not come back and alter the
    // value just entered.
    QCOMPARE(divisions->value(), 3);
    perGroup->setValue(9);
    QCOMPARE(divisions->value(), 3);
    perGroup->setValue(5);
    QCOMPARE(divisions->value(), 6);

    // "Name" starts with C to K: nine letters.
    window->setGroupColumn(0);
    // Nine letters in two divisions round up from 4.5 to 5, where the full alphabet would give 13.
    divisions->setValue(2);
    QCOMPARE(perGroup->value(), 5);
}

// A numeric group column supplies a span, here 250, through which interval and number of divisions
// are linked. Four divisions give 250 / 4 = 62.5, and an interval of 100 gives 2.5, rounded up to
// 3 divisions.
void TestSplitPanels::numericSpanPresetsTheInterval()
{
    SplitWindowTable table;
    auto window = table.window();
    auto *interval = named<QDoubleSpinBox>(*window, "interval_spin");
    auto *divisions = named<QSpinBox>(*window, "numeric_divisions_spin");
    window->setGroupColumn(1);
    QCOMPARE(window->groupColumnNumericSpan(), 250.0);
    // The preset interval of 10 stands beside 2 divisions although 250 / 10 is 25. The link
    // therefore acts when one of the two is edited, not when the column presets them.
    QCOMPARE(interval->value(), 10.0);
    QCOMPARE(interval->singleStep(), 1.0);
    QCOMPARE(divisions->value(), 2);
    divisions->setValue(4);
    QCOMPARE(interval->value(), 62.5);
    interval->setValue(100);
    QCOMPARE(divisions->value(), 3);
}

void TestSplitPanels::numericColumnDisablesStartingLetter()
{
    SplitWindowTable table;
    auto window = table.window();
    auto *letter = buttonNamed(*window, "Starting Letter");
    auto *number = buttonNamed(*window, "Numerical Value");
    // With no group column chosen there are no letters to group by, so the choice starts closed.
    QVERIFY(!letter->isEnabled());
    window->setGroupColumn(0);
    QVERIFY(letter->isEnabled());
    QVERIFY(!number->isEnabled());
    // Selected while column 0 still allows it, so that the switch to the numeric column below has
    // to deal with a choice that is no longer open.
    click(letter);
    window->setGroupColumn(1);
    QVERIFY(!letter->isEnabled());
    QVERIFY(number->isEnabled());
    // The selection falls back to "Value", so the checked choice is not left on a disabled radio.
    QVERIFY(buttonNamed(*window, "Value")->isChecked());
}

// Combined groups may gather rows from different places, so naming files by row index is closed
// and the name style moves to "By Group". The row-wise order is hidden along with it.
void TestSplitPanels::combineMovesIndexNamesToGroup()
{
    SplitWindowTable table;
    auto window = table.window();
    // isVisible() is false for every child of a window that is not shown, so without this the
    // check that "Row-Wise" is hidden would pass for the wrong reason.
    window->show();
    click(buttonNamed(*window, "Groups"));
    auto *indexes = buttonNamed(*window, "By Row/Column Indexes");
    click(indexes);
    click(buttonNamed(*window, "Combine Entries With the Same Value"));
    QVERIFY(!indexes->isEnabled());
    QVERIFY(buttonNamed(*window, "By Group")->isChecked());
    QVERIFY(!buttonNamed(*window, "Row-Wise")->isVisible());
    // Only the enabling is checked on the way back, not which name style is then selected.
    click(buttonNamed(*window, "Every Time It Changes"));
    QVERIFY(indexes->isEnabled());
}

// "By Group" names need groups. Leaving the Groups mode closes that style, and a selection resting
// on it moves to "Numbered", which shows the row-wise order again.
void TestSplitPanels::leavingGroupsRenumbersNames()
{
    SplitWindowTable table;
    auto window = table.window();
    window->show();
    auto *byGroup = buttonNamed(*window, "By Group");
    QVERIFY(!byGroup->isEnabled());
    click(buttonNamed(*window, "Groups"));
    QVERIFY(byGroup->isEnabled());
    click(byGroup);
    click(buttonNamed(*window, "Ranges"));
    QVERIFY(!byGroup->isEnabled());
    QVERIFY(buttonNamed(*window, "Numbered")->isChecked());
    QVERIFY(buttonNamed(*window, "Row-Wise")->isVisible());
}

// A disabled widget handles no mouse press itself, so the window has to notice the press, select
// the radio that belongs to the field and thereby enable it.
void TestSplitPanels::pressOnDisabledSpinSelectsItsRadio()
{
    SplitWindowTable table;
    auto window = table.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *perFile = named<QSpinBox>(*window, "rows_per_file_spin");
    // 59 visible data rows in two files.
    QCOMPARE(perFile->value(), 30);
    QVERIFY(!perFile->isEnabled());
    QTest::mousePress(perFile, Qt::LeftButton, {}, perFile->rect().center());
    QVERIFY(perFile->isEnabled());
    QVERIFY(buttonNamed(*window, "Rows per File")->isChecked());
    // Exactly one spin box of the pair is open at a time, though the closed one keeps following:
    // 59 rows at 20 per file need 3 files.
    QVERIFY(!named<QSpinBox>(*window, "rows_file_count_spin")->isEnabled());
    perFile->setValue(20);
    QCOMPARE(named<QSpinBox>(*window, "rows_file_count_spin")->value(), 3);

    // The explicit-letters field selects "Starting Letter" only where that choice is open.
    window->setGroupColumn(0);
    auto *letters = named<QPlainTextEdit>(*window, "letter_starts_edit");
    // A QPlainTextEdit receives its mouse events on the viewport, so the press goes there and not
    // to the edit itself.
    QTest::mousePress(letters->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(buttonNamed(*window, "Starting Letter")->isChecked());
}

// While only rows are split, the count radios of both groups read "Number of Files". Once columns
// are split too, the file count is the product of both counts, so each radio names its own kind of
// divisions until the columns group is unchecked.
void TestSplitPanels::bothGroupsRenameTheCountRadios()
{
    SplitWindowTable table;
    auto window = table.window();
    auto *columns = named<QGroupBox>(*window, "split_cols_group");
    QCOMPARE(findChildrenCount(*window, "Number of Files"), 2);
    columns->setChecked(true);
    QVERIFY(buttonNamed(*window, "Number of Row Divisions"));
    QVERIFY(buttonNamed(*window, "Number of Column Divisions"));
    columns->setChecked(false);
    QCOMPARE(findChildrenCount(*window, "Number of Files"), 2);
}

void TestSplitPanels::typedDelimiterUnchecksInherit()
{
    SplitWindowTable table;
    auto window = table.window();
    auto *inherit = buttonNamed<QCheckBox>(*window, "Inherit Original File Parameters");
    QVERIFY(inherit->isChecked());
    // Refilling the combos from code changes them too, but it must not count as an edit by the
    // user and clear the check box.
    window->refreshFileParameterCombos();
    QVERIFY(inherit->isChecked());
    // The name "tab" is accepted as typed text and turned into the character itself.
    named<QComboBox>(*window, "delimiter_combo")->setEditText(QStringLiteral("tab"));
    QVERIFY(!inherit->isChecked());
    QCOMPARE(window->selectedDelimiter(), QStringLiteral("\t"));
}

// Reads the request once with the window untouched and once after changes to the equal split, file
// parameters and names. The second reading shows that each widget reaches its own field.
void TestSplitPanels::configEqualSplit()
{
    SplitWindowTable table;
    auto window = table.window();
    const SplitFileConfig defaults = window->buildSplitConfig(false, false);
    QCOMPARE(defaults.sourceFilePath, table.path);
    QCOMPARE(defaults.sourceExtension, QStringLiteral("csv"));
    QCOMPARE(defaults.outputFolder, table.dir.filePath(QStringLiteral("data split")));
    QVERIFY(defaults.rows.enabled);
    QCOMPARE(defaults.rows.mode, int(SplitEqualSplit));
    QCOMPARE(defaults.rows.equal.by, int(SplitNumberOfFiles));
    QCOMPARE(defaults.rows.equal.numberOfFiles, 2);
    // The linked spin box shows 30 rows per file here, yet the request holds 1000. Only the chosen
    // value of the pair is taken from the widgets.
    QCOMPARE(defaults.rows.equal.itemsPerFile, 1000);
    QVERIFY(!defaults.columns.enabled);
    QVERIFY(defaults.fileParameters.inheritFromSource);
    QCOMPARE(defaults.fileParameters.delimiter, QStringLiteral(","));
    QCOMPARE(defaults.fileParameters.encoding, UTF8);
    QCOMPARE(defaults.fileParameters.lineEnding, WINDOWS);
    QCOMPARE(defaults.fileParameters.parsingStandard, RFC_4180);
    QCOMPARE(defaults.names.style, int(SplitNumbered));
    QCOMPARE(defaults.names.order, int(SplitRowWise));
    QCOMPARE(defaults.names.position, int(SplitSuffix));
    QCOMPARE(defaults.names.separator, QStringLiteral(" - "));
    QVERIFY(defaults.openFilesAfterSplit);
    QCOMPARE(defaults.existingFiles, int(SplitOverwrite));

    click(buttonNamed(*window, "Rows per File"));
    named<QSpinBox>(*window, "rows_per_file_spin")->setValue(7);
    // Changing the line ending or parsing combo turns off inheriting from the source, as a typed
    // delimiter does.
    named<QComboBox>(*window, "line_ending_combo")->setCurrentIndex(1);
    named<QComboBox>(*window, "parsing_combo")->setCurrentIndex(2);
    named<QComboBox>(*window, "separator_combo")->setCurrentIndex(5);
    click(buttonNamed(*window, "Prefix"));
    click(buttonNamed(*window, "Column-Wise"));
    window->findChild<ToggleButton *>()->switchButton->setCheckedWithoutAnimation(false);
    const SplitFileConfig config = window->buildSplitConfig(false, false);
    QCOMPARE(config.rows.equal.by, int(SplitItemsPerFile));
    QCOMPARE(config.rows.equal.itemsPerFile, 7);
    // Still 2, although 59 rows at 7 per file make 9 files: the spin box that is not chosen leaves
    // its field alone.
    QCOMPARE(config.rows.equal.numberOfFiles, 2);
    QVERIFY(!config.fileParameters.inheritFromSource);
    QCOMPARE(config.fileParameters.lineEnding, UNIX);
    QCOMPARE(config.fileParameters.parsingStandard, ParsingStandard(2));
    QCOMPARE(config.names.separator, QStringLiteral("(Enclosed In Parentheses)"));
    QCOMPARE(config.names.position, int(SplitPrefix));
    QCOMPARE(config.names.order, int(SplitColumnWise));
    QVERIFY(!config.openFilesAfterSplit);
    // A true first argument leaves the rows unsplit even though their group box is checked; the
    // second argument does the same for columns.
    QVERIFY(!window->buildSplitConfig(true, false).rows.enabled);
}

// Follows the validity of the Groups mode step by step: no column is invalid, column 0 grouped by
// value is valid, and starting letters need a start list.
void TestSplitPanels::configGroups()
{
    SplitWindowTable table;
    auto window = table.window();
    window->show();
    // The mode comes first because "By Group" is disabled outside it, and a click on a disabled
    // radio would change nothing.
    click(buttonNamed(*window, "Groups"));
    QVERIFY(!window->isGroupsSettingValid());
    window->setGroupColumn(0);
    QVERIFY(window->isGroupsSettingValid());
    click(buttonNamed(*window, "Starting Letter"));
    QVERIFY(!window->isGroupsSettingValid());
    named<QPlainTextEdit>(*window, "letter_starts_edit")->setPlainText(QStringLiteral("  c, f "));
    QVERIFY(window->isGroupsSettingValid());
    click(buttonNamed(*window, "By Group"));
    const SplitFileConfig config = window->buildSplitConfig(false, false);
    QCOMPARE(config.rows.mode, int(SplitGroups));
    QCOMPARE(config.rows.groups.column, 0);
    QCOMPARE(config.rows.groups.groupBy, int(SplitByStartingLetter));
    QCOMPARE(config.rows.groups.letterGrouping, int(SplitLettersExplicit));
    // The list travels as typed, outer spaces included.
    QCOMPARE(config.rows.groups.letterStarts, QStringLiteral("  c, f "));
    // Neither spin box was touched. Choosing column 0, with nine starting letters, set 5 letters
    // per group for the preset 2 divisions.
    QCOMPARE(config.rows.groups.lettersPerGroup, 5);
    QCOMPARE(config.rows.groups.letterDivisions, 2);
    QCOMPARE(config.names.style, int(SplitByGroup));

    // The numeric column has to be set before the click, since "Numerical Value" is disabled for
    // the text column.
    window->setGroupColumn(1);
    click(buttonNamed(*window, "Numerical Value"));
    named<QSpinBox>(*window, "numeric_divisions_spin")->setValue(5);
    // Setting the value does not choose the radio beside it; the press on the spin box does.
    QTest::mousePress(named<QSpinBox>(*window, "numeric_divisions_spin"), Qt::LeftButton);
    const SplitFileConfig numeric = window->buildSplitConfig(false, false);
    QCOMPARE(numeric.rows.groups.groupBy, int(SplitByNumericalValue));
    QCOMPARE(numeric.rows.groups.numericGrouping, int(SplitNumericDivisions));
    QCOMPARE(numeric.rows.groups.numericDivisions, 5);
    // The linked interval travels along: 250 / 5 = 50.
    QCOMPARE(numeric.rows.groups.interval, 50.0);
}

// Range texts reach the request as sorted indexes: rows 20 and 10 become 19 and 9, while column
// numbers 3 and 1 already count from 0.
void TestSplitPanels::configRangesAndColumns()
{
    SplitWindowTable table;
    auto window = table.window();
    click(buttonNamed(*window, "Ranges"));
    named<QPlainTextEdit>(*window, "row_starts_edit")->setPlainText(QStringLiteral("20, 10"));
    named<QGroupBox>(*window, "split_cols_group")->setChecked(true);
    click(named<QAbstractButton>(*window, "cols_mode_ranges_radio"));
    named<QPlainTextEdit>(*window, "column_starts_edit")->setPlainText(QStringLiteral("3 1"));
    SplitFileConfig config = window->buildSplitConfig(false, false);
    QCOMPARE(config.rows.mode, int(SplitRanges));
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(config.rows.rangeStarts, (std::vector<int> { 9, 19 }));
    QVERIFY(config.columns.enabled);
    QCOMPARE(config.columns.mode, int(SplitColumnRanges));
    QCOMPARE(config.columns.rangeStarts, (std::vector<int> { 1, 3 }));

    click(named<QAbstractButton>(*window, "cols_mode_equal_radio"));
    click(buttonNamed(*window, "Columns per File"));
    named<QSpinBox>(*window, "cols_per_file_spin")->setValue(3);
    config = window->buildSplitConfig(false, false);
    QCOMPARE(config.columns.mode, int(SplitColumnEqualSplit));
    QCOMPARE(config.columns.equal.by, int(SplitItemsPerFile));
    QCOMPARE(config.columns.equal.itemsPerFile, 3);
    // The text field still holds "3 1", but starts are passed on only while the ranges mode is
    // chosen.
    QVERIFY(config.columns.rangeStarts.empty());
    QVERIFY(!window->buildSplitConfig(false, true).columns.enabled);
}

// Separators are valid at once in their first kind, which needs no column. A rule needs a column
// and a text, and a regex must also compile.
void TestSplitPanels::configSeparators()
{
    SplitWindowTable table;
    auto window = table.window();
    window->show();
    click(buttonNamed(*window, "Separators"));
    QVERIFY(window->isSeparatorsSettingValid());
    auto *regex = buttonNamed(*window, "Regex");
    QVERIFY(!regex->isVisible());
    click(buttonNamed(*window, "Rule"));
    QVERIFY(regex->isVisible());
    QVERIFY(!window->isSeparatorsSettingValid());
    window->setSeparatorColumn(2);
    auto *field = named<QLineEdit>(*window, "regex_text");
    QVERIFY(!field->isEnabled());
    QTest::mousePress(field, Qt::LeftButton);
    QVERIFY(regex->isChecked());
    QVERIFY(field->isEnabled());
    // The group is never closed, so the pattern does not compile.
    field->setText(QStringLiteral("city(2"));
    QVERIFY(!window->isSeparatorsSettingValid());
    field->setText(QStringLiteral("^city2$"));
    QVERIFY(window->isSeparatorsSettingValid());
    buttonNamed<QCheckBox>(*window, "Case-Sensitive")->setChecked(true);
    const SplitFileConfig config = window->buildSplitConfig(false, false);
    QCOMPARE(config.rows.mode, int(SplitSeparators));
    QCOMPARE(config.rows.separators.column, 2);
    QCOMPARE(config.rows.separators.kind, int(SplitSeparatorByRule));
    QCOMPARE(config.rows.separators.rule, int(SplitRuleRegex));
    QCOMPARE(config.rows.separators.text, QStringLiteral("^city2$"));
    QVERIFY(config.rows.separators.caseSensitive);
}

// "(AUTO)" stands for the delimiter the table was opened with, read from the model at the time of
// the call. If that is empty, a comma is used.
void TestSplitPanels::autoDelimiterIsTheTables()
{
    SplitWindowTable table;
    auto window = table.window();
    auto *combo = named<QComboBox>(*window, "delimiter_combo");
    combo->setEditText(QStringLiteral("(AUTO)"));
    QCOMPARE(window->buildSplitConfig(false, false).fileParameters.delimiter, QStringLiteral(","));
    table.model->openDelimiter = QStringLiteral("|");
    QCOMPARE(window->selectedDelimiter(), QStringLiteral("|"));
    table.model->openDelimiter.clear();
    QCOMPARE(window->selectedDelimiter(), QStringLiteral(","));
    // A typed name is resolved to its character and no longer follows the table.
    combo->setEditText(QStringLiteral("semicolon"));
    QCOMPARE(window->selectedDelimiter(), QStringLiteral(";"));
}

// The combo shows the translated text while the request carries the English source, so the
// receiver can compare it with a fixed string in any language.
void TestSplitPanels::separatorTravelsUntranslated()
{
    GermanSeparators german;
    // Installed before the window is made, so the combo is filled with German texts from the
    // start.
    QCoreApplication::installTranslator(&german);
    SplitWindowTable table;
    auto window = table.window();
    auto *combo = named<QComboBox>(*window, "separator_combo");
    QCOMPARE(combo->itemText(4), QStringLiteral("(Leerzeichen)"));
    combo->setCurrentIndex(4);
    QCOMPARE(window->buildSplitConfig(false, false).names.separator, QStringLiteral("(Space)"));
    QCoreApplication::removeTranslator(&german);
}

// Switches the language of an open window to German and back. Texts, placeholders, the launcher
// prompt and the button width must follow, while values and selections stay.
void TestSplitPanels::languageChangeSetsEveryTextAgain()
{
    SplitWindowTable table;
    auto window = table.window();
    auto *rows = named<QGroupBox>(*window, "split_rows_group");
    auto *columns = named<QGroupBox>(*window, "split_cols_group");
    auto *fileCount = named<QSpinBox>(*window, "rows_file_count_spin");
    auto *separator = named<QComboBox>(*window, "separator_combo");
    columns->setChecked(true);
    fileCount->setValue(5);
    separator->setCurrentIndex(4);
    // Found by object name because its text is about to change. The Split button is looked up
    // before the switch for the same reason and kept as a pointer.
    click(named<QAbstractButton>(*window, "rows_mode_groups_radio"));
    window->openColumnLauncher(1);
    QVERIFY(window->columnLauncher());
    QPushButton *split = buttonNamed<QPushButton>(*window, QStringLiteral("Split"));
    QVERIFY(split);
    // Kept to show that the minimum width is worked out again for the longer German text.
    const int englishSplitWidth = split->minimumWidth();

    GermanWindowTexts german;
    setTextFitLanguage(GERMAN);
    QCoreApplication::installTranslator(&german);
    // Qt posts the language change to the windows, so this waits for the event loop to deliver it;
    // the plain comparisons after it rely on that.
    QTRY_COMPARE(rows->title(), QStringLiteral("Zeilen"));
    QCOMPARE(split->text(), QStringLiteral("Datei jetzt in mehrere Dateien aufteilen"));
    QVERIFY(split->minimumWidth() > englishSplitWidth);
    QVERIFY(buttonNamed(*window, QStringLiteral("Gruppen")));
    QVERIFY(buttonNamed(*window, QStringLiteral("Intervall")));
    QCOMPARE(named<QLineEdit>(*window, "group_column_field")->placeholderText(),
             QStringLiteral("(Keine)"));
    QVERIFY(named<QPlainTextEdit>(*window, "row_starts_edit")
                ->placeholderText()
                .startsWith(QStringLiteral("Beispiel: 20, 31, 47, 70\n")));
    QCOMPARE(named<ToggleButton>(*window, "open_files_toggle")->findChild<QLabel *>()->text(),
             QStringLiteral("Dateien danach öffnen"));
    QCOMPARE(window->columnLauncher()->promptText(), QStringLiteral("Spalte wählen"));
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text() == QStringLiteral("Trennzeichen:");
    }));
    // The choices stay, and the rules that rename texts run after the plain texts are set.
    QVERIFY(rows->isChecked() && columns->isChecked());
    QCOMPARE(fileCount->value(), 5);
    QCOMPARE(separator->currentIndex(), 4);
    QCOMPARE(separator->currentText(), QStringLiteral("(Leerzeichen)"));
    // Not in the German table, so it stays English. Finding it shows that the renaming for two
    // split groups ran again after the texts were set.
    QVERIFY(buttonNamed(*window, QStringLiteral("Number of Row Divisions")));
    QVERIFY(named<QAbstractButton>(*window, "rows_mode_groups_radio")->isChecked());

    QCoreApplication::removeTranslator(&german);
    setTextFitLanguage(ENGLISH);
    // Removing the translator posts another language change, which again has to be waited for.
    QTRY_COMPARE(rows->title(), QStringLiteral("Rows"));
    QCOMPARE(split->text(), QStringLiteral("Split"));
    QCOMPARE(window->columnLauncher()->promptText(), QStringLiteral("Select Column"));
}

void TestSplitPanels::browseReplacesTheFolder()
{
    SplitWindowTable table;
    auto window = table.window();
    auto *folder = named<QLineEdit>(*window, "save_folder_edit");
    const QString start = folder->text();
    // Queues the answers for two dialogs: the first returns no folder, as when the user cancels,
    // and the second returns "out".
    FileDialogHelper::enableTestSeam({ {}, { table.dir.filePath(QStringLiteral("out")) } });
    click(buttonNamed<QPushButton>(*window, "Browse..."));
    // A cancelled dialog leaves the folder as it was.
    QCOMPARE(folder->text(), start);
    click(buttonNamed<QPushButton>(*window, "Browse..."));
    QCOMPARE(folder->text(), table.dir.filePath(QStringLiteral("out")));
    const QList<FileDialogHelper::DialogRequest> requests = FileDialogHelper::takeTestRequests();
    FileDialogHelper::disableTestSeam();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.front().caption, QStringLiteral("Select Folder"));
    // The dialog opens at the folder currently in the field.
    QCOMPARE(requests.front().directory, start);
}

// Creates a QApplication, which the widgets need before any of them is made.
QTEST_MAIN(TestSplitPanels)
#include "tst_split_panels.moc"
