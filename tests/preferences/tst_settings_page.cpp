/*
 * Drives a SettingsManagerWidget as a user would, typing into its search field and clicking its
 * buttons, then reads the result back from the tables, labels, change signals and the page's own
 * settings. Pages are built inside the tests, so no page state carries over; the run directory and
 * the scripted message box answers are shared by the process and are handled by init and cleanup.
 * Rows are addressed by their index in sectionSettings, which runs parallel to the table rows. A
 * search hides rows without removing them, so an index found before a search still holds after it.
 */
#include "preferences/settingrows.h"
#include "preferences/settingsmanagerwidget.h"
#include "settings/settings.h"
#include "settingspagefixture.h"
#include "support/contexttranslator.h"
#include "ui/labelwithpillwidget.h"
#include "ui/msgbox.h"
#include "ui/pilllabel.h"
#include "ui/searchedit.h"
#include "ui/togglebutton.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace SettingsPageFixture;
using Section = SettingsManagerWidget::Section;

// The Settings page over the built-in registry and a few plug-in settings: its two sections,
// the search, the Default and Restore Default Settings buttons, and new settings from the
// application.
class TestSettingsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void displayNameContexts_data();
    void displayNameContexts();
    void builtInSections();
    void duplicateNamesAreToldApart();
    void searchWithoutMatchCollapsesTheSections();
    void searchOfTheOwnerHighlightsThePill();
    void searchBoldsTheMatchedLetters_data();
    void searchBoldsTheMatchedLetters();
    void clearingTheSearchShowsEveryRow();
    void styleSheetColoursTheTags();
    void pluginSettingAmongDefaultTableRows();
    void defaultButtonPublishesTheDefault();
    void restoreAllAsksFirst_data();
    void restoreAllAsksFirst();
    void namesAreShownAsText();
    void setSettingsWithTheSameRowsKeepsThem();
    void setSettingsWithNewRowsRebuildsInPlace();
    void filePropertiesButton();

private:
    // Owned here so that the directory lives exactly as long as one test; destroying the object
    // deletes the directory from disk.
    std::unique_ptr<QTemporaryDir> runRoot;
};

namespace {

// Keeps the order and the duplicates of the records, because callers use the position of a name as
// a table row and count repeated names.
QStringList names(const std::vector<Settings::SettingPtr> &records)
{
    QStringList result;
    for (const Settings::SettingPtr &record : records)
        result.append(record->name);
    return result;
}

// Depends on table row n showing record n of the same section. Hidden rows are skipped, so a
// position in the result is not a table row once a search is active.
QStringList shownNames(const SettingsManagerWidget &page, Section section)
{
    QStringList result;
    const QTableWidget *table = page.sectionTable(section);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->isRowHidden(row))
            result.append(page.sectionSettings(section)[std::size_t(row)]->name);
    }
    return result;
}

// Returns the rich text source, not what the user reads, so expected values have to include the
// span and bold tags.
QString labelText(const SettingsManagerWidget &page, Section section, int row)
{
    return page.nameLabel(section, row)->textLabel->text();
}

QString pillText(const SettingsManagerWidget &page, Section section, int row)
{
    // isHidden is asked instead of isVisible because most pages here are never shown, and a child
    // of an unshown window is not visible even when nothing has hidden it. A hidden pill gives an
    // empty string whatever text it still holds.
    const LabelWithPillWidget *label = page.nameLabel(section, row);
    return label->pillLabel->isHidden() ? QString() : label->pillLabel->text();
}

// The index counts emissions since the spy was created, and the inner at(0) is the first argument
// of the signal. QSignalSpy does not tolerate an index past the end, so callers compare the count
// first.
Setting emitted(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<Setting>();
}

MsgBox::Answer click(const QString &buttonText)
{
    MsgBox::Answer answer;
    answer.buttonText = buttonText;
    return answer;
}

// A user value, as if the user had chosen it in an earlier session.
void setUserBool(Settings &settings, SettingType id, bool value)
{
    settings.setBoolValue(id, value);
    // The flag is raised along with the value so that tests can watch both go back: a restored
    // setting is published with its default value and with this flag cleared.
    settings.settingsById.at(id)->userValueSet = true;
}

// Two names stand here twice on purpose, since two different settings share each of them. The
// comparison is between lists, not sets, so dropping one of the twins would make it fail.
const QStringList partGlobalNames = {
    "Auto-Save Recovery Snapshot",
    "Auto-Suggest When Editing",
    "Behavior When File Is Changed Externally",
    "Behavior When File Is Changed Externally",
    "BOM Policy for Existing Unicode Files",
    "BOM Policy for New UTF-16 and UTF-32 Files",
    "BOM Policy for New UTF-8 Files",
    "Case Sensitive Sorting",
    "Console Panel Placement",
    "Data Analysis Panel Placement",
    "Default Column Width",
    "Default Dark Theme",
    "Default Light Theme",
    "Default Row Height",
    "Detect Imported File Type Upon Opening File",
    "Enable Check for Updates",
    "External Text Editor",
    "Fade Outside of Data Region",
    "Highlight Main Selected Cell's Column",
    "Highlight Main Selected Cell's Row",
    "Ignore Table Transpose When Saving",
    "Language",
    "Let Cell Editor Panel Consume Navigation Keystrokes",
    "Minimum Number of Table Columns",
    "Minimum Number of Table Rows",
    "Number of Buffer Columns",
    "Number of Buffer Rows",
    "Online Map",
    "Preserve Editor State Between Sessions",
    "Remove Extraneous Rows/Columns on File Save",
    "Represent Columns as Letters",
    "Retain Sort and Filters Upon File Refresh",
    "Save After Each Edit",
    "Save With Trailing Delimiters",
    "Search Engine",
    "Shade Every Other Column",
    "Shade Every Other Row",
    "Show Column Labels",
    "Show Row Labels",
    "Show Side Bar",
    "Show Tab Bar",
    "Show Tab Bar",
    "Show White Space",
    "Snap to Column After Scrolling",
    "Snap to Row After Scrolling",
    "Suppress Auto-Fit Warnings",
    "Sync Panes",
    "Table Font",
    "Table Font Size",
    "Text Editor Font",
    "Text Editor Font Size",
    "Text Editor Panel Placement",
    "Theme",
    "UUID Type",
};

// Must stay in case-insensitive order, because builtInSections compares it unsorted with a sorted
// list. Its size is also the base for the row count expected after a rebuild.
const QStringList partDefaultTableNames = {
    "Auto-Fit Column Width",
    "Auto-Fit Row Height",
    "Date Ordering",
    "File Handling Mode",
    "First Column Index",
    "First Row Index",
    "Freeze Header Columns",
    "Freeze Header Rows",
    "Highlight Header Columns",
    "Highlight Header Rows",
    "Maximum Column Width for Auto-Fit",
    "Maximum Row Height for Auto-Fit",
    "Minimum Column Width for Auto-Fit",
    "Minimum Row Height for Auto-Fit",
    "Number Format",
    "Number of Header Columns",
    "Number of Header Rows",
};

// Sorts its own copy, taken by value. Ignoring case puts "Behavior When..." before "BOM
// Policy...", while a plain comparison would put the capital O first. std::sort gives no order
// among equal elements, which does not matter for twins that are identical strings.
QStringList sortedCaseless(QStringList list)
{
    std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return list;
}

} // namespace

// Qt Test calls this before each test function and again before each data row, so every run starts
// with a new, empty directory whose path is in the environment before the test body builds any
// settings.
void TestSettingsPage::init()
{
    runRoot = std::make_unique<QTemporaryDir>();
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
}

void TestSettingsPage::cleanup()
{
    // Qt Test runs cleanup even when a check has failed and left the test early, so scripted
    // answers cannot leak into the next test.
    MsgBox::disableTestSeam();
    runRoot.reset();
}

// Each row pairs a setting's source with the one context that has a translation. The shared
// plug-in appears with two contexts because both must be tried for it, while the rows marked false
// make sure that a source does not pick up the translation of a context that is not its own.
void TestSettingsPage::displayNameContexts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("context");
    QTest::addColumn<bool>("translated");

    QTest::newRow("core, Settings") << "core"
                                    << "Settings" << true;
    QTest::newRow("core, the global context") << "core"
                                              << "QObject" << true;
    QTest::newRow("core, no plug-in context") << "core"
                                              << "ScriptsPlugin" << false;
    QTest::newRow("scripts plug-in") << "plugin.scripts"
                                     << "ScriptsPlugin" << true;
    QTest::newRow("shared plug-in, formulas") << "plugin.shared"
                                              << "FormulasPlugin" << true;
    QTest::newRow("shared plug-in, scripts") << "plugin.shared"
                                             << "ScriptsPlugin" << true;
    QTest::newRow("scripts plug-in, not the formulas context") << "plugin.scripts"
                                                               << "FormulasPlugin" << false;
    QTest::newRow("terminal commands plug-in") << "plugin.terminal_commands"
                                               << "TerminalCommandsPlugin" << true;
}

void TestSettingsPage::displayNameContexts()
{
    QFETCH(QString, source);
    QFETCH(QString, context);
    QFETCH(bool, translated);
    // Kept in a named variable declared before the translator, so that the bytes behind constData
    // outlive it. A temporary would be gone at the end of the statement.
    const QByteArray contextName = context.toLatin1();
    ContextTranslator translator(contextName.constData());
    translator.texts.insert(QStringLiteral("Row Limit"), QStringLiteral("Zeilengrenze"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    Setting setting = pluginSetting(source, QStringLiteral("Row Limit"));
    const QString shown = settingDisplayName(setting);
    // The translator is removed before the comparison because a failing QCOMPARE returns at once
    // and would skip any line after it.
    QCoreApplication::removeTranslator(&translator);
    // Without a matching context the source text comes through unchanged: "core" with only a
    // ScriptsPlugin translation still gives "Row Limit".
    QCOMPARE(shown, translated ? QStringLiteral("Zeilengrenze") : QStringLiteral("Row Limit"));
}

void TestSettingsPage::builtInSections()
{
    // The braces matter: with parentheses around Settings() this line would declare a function
    // instead of creating a page.
    SettingsManagerWidget page { Settings() };
    // The undo memory limit was added to the registry after the page's list was drawn up.
    QStringList global = partGlobalNames;
    global.append(QStringLiteral("Undo History Memory Limit (MiB)"));
    // Sorting both sides limits this check to which names are present and how often. The order the
    // page really uses is checked by the loop below.
    QCOMPARE(sortedCaseless(names(page.sectionSettings(SettingsManagerWidget::GlobalSection))),
             sortedCaseless(global));
    QCOMPARE(
        sortedCaseless(names(page.sectionSettings(SettingsManagerWidget::DefaultTableSection))),
        partDefaultTableNames);
    for (Section section :
         { SettingsManagerWidget::GlobalSection, SettingsManagerWidget::DefaultTableSection }) {
        const auto &records = page.sectionSettings(section);
        QCOMPARE(page.sectionTable(section)->rowCount(), int(records.size()));
        QCOMPARE(page.sectionKeys(section), settingKeys(records));
        // Compares neighbours only, which is enough to prove the whole order. The test is "not
        // less than the one before", so two records that rank as equal are accepted.
        for (std::size_t i = 1; i < records.size(); ++i)
            QVERIFY2(!settingDisplayLess(*records[i], *records[i - 1]),
                     qPrintable(records[i]->name));
    }
    QVERIFY(!names(page.sectionSettings(SettingsManagerWidget::GlobalSection))
                 .contains(QStringLiteral("Delimiter")));
}

// Settings that share a name must stand next to each other, the one without a pill first and the
// text editor's second. "Show Side Bar" is listed once and still carries its pill, so the pill
// does not depend on there being a twin.
void TestSettingsPage::duplicateNamesAreToldApart()
{
    SettingsManagerWidget page { Settings() };
    const Section global = SettingsManagerWidget::GlobalSection;
    const QStringList listed = names(page.sectionSettings(global));
    QCOMPARE(listed.count(QStringLiteral("Show Side Bar")), 1);
    QCOMPARE(pillText(page, global, int(listed.indexOf(QStringLiteral("Show Side Bar")))),
             QStringLiteral("Text editor"));
    for (const QString &name : { QStringLiteral("Show Tab Bar"),
                                 QStringLiteral("Behavior When File Is Changed Externally") }) {
        const int first = int(listed.indexOf(name));
        // Checked before the next row is read: with two entries counted, first + 1 is a valid
        // index, whereas QStringList::at asserts on one past the end.
        QCOMPARE(listed.count(name), 2);
        QCOMPARE(listed.at(first + 1), name);
        QCOMPARE(pillText(page, global, first), QString());
        QCOMPARE(pillText(page, global, first + 1), QStringLiteral("Text editor"));
        QCOMPARE(page.nameLabel(global, first + 1)->toolTip(),
                 name + QStringLiteral(" (Text editor)"));
    }
}

void TestSettingsPage::searchWithoutMatchCollapsesTheSections()
{
    SettingsManagerWidget page { Settings() };
    // Taken before the search as the height the unfiltered content asks for, to compare with the
    // collapsed height.
    const int fullHeight = page.contentWidget()->sizeHint().height();
    page.searchField()->setText(QStringLiteral("qqqq"));
    for (Section section :
         { SettingsManagerWidget::GlobalSection, SettingsManagerWidget::DefaultTableSection }) {
        QCOMPARE(shownNames(page, section), QStringList());
        QCOMPARE(page.sectionTable(section)->height(), 0);
    }
    QVERIFY(page.contentWidget()->height() < fullHeight);
    // Both tables shrink to zero, but the content around them must keep some height of its own.
    QVERIFY(page.contentWidget()->height() > 0);
}

// The words match the owner in the pill and not the name. Of the two "Show Tab Bar" rows only the
// text editor's stays, its name has no bold part, and the selected flag marks the pill as the
// place of the match.
void TestSettingsPage::searchOfTheOwnerHighlightsThePill()
{
    SettingsManagerWidget page { Settings() };
    const Section global = SettingsManagerWidget::GlobalSection;
    page.searchField()->setText(QStringLiteral("text editor"));
    const QStringList shown = shownNames(page, global);
    QCOMPARE(shown.count(QStringLiteral("Show Tab Bar")), 1);
    const int plain = rowOfStableId(page, global, SHOW_TAB_BAR_SETTING);
    const int editor = rowOfStableId(page, global, TEXT_EDITOR_SHOW_TAB_BAR_SETTING);
    QVERIFY(page.sectionTable(global)->isRowHidden(plain));
    QVERIFY(!page.sectionTable(global)->isRowHidden(editor));
    QCOMPARE(labelText(page, global, editor), QStringLiteral("<span>Show Tab Bar</span>"));
    QVERIFY(page.nameLabel(global, editor)->selected);
    QCOMPARE(shownNames(page, SettingsManagerWidget::DefaultTableSection), QStringList());
}

void TestSettingsPage::searchBoldsTheMatchedLetters_data()
{
    QTest::addColumn<QString>("search");
    // The setting id travels as an int, which needs no meta-type registration, and is cast back to
    // SettingType in the test.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("label");

    QTest::newRow("one word") << "theme" << int(THEME_SETTING) << "<span><b>Theme</b></span>";
    QTest::newRow("a word inside the name")
        << "font" << int(TABLE_FONT_SETTING) << "<span>Table <b>Font</b></span>";
    // Each word is matched separately, so the space between them stays outside the bold tags.
    QTest::newRow("two words, each matched") << "row height" << int(DEFAULT_ROW_HEIGHT_SETTING)
                                             << "<span>Default <b>Row</b> <b>Height</b></span>";
}

void TestSettingsPage::searchBoldsTheMatchedLetters()
{
    QFETCH(QString, search);
    QFETCH(int, id);
    QFETCH(QString, label);
    SettingsManagerWidget page { Settings() };
    page.searchField()->setText(search);
    const int row = rowOfStableId(page, SettingsManagerWidget::GlobalSection, SettingType(id));
    QVERIFY(!page.sectionTable(SettingsManagerWidget::GlobalSection)->isRowHidden(row));
    QCOMPARE(labelText(page, SettingsManagerWidget::GlobalSection, row), label);
    // The match lies in the name, so the pill must not be highlighted as well.
    QVERIFY(!page.nameLabel(SettingsManagerWidget::GlobalSection, row)->selected);
}

void TestSettingsPage::clearingTheSearchShowsEveryRow()
{
    SettingsManagerWidget page { Settings() };
    // Measured before the search so that the last check can show the table growing back to exactly
    // this height.
    const int fullHeight = page.sectionTable(SettingsManagerWidget::GlobalSection)->height();
    page.searchField()->setText(QStringLiteral("font"));
    QVERIFY(page.sectionTable(SettingsManagerWidget::GlobalSection)->height() < fullHeight);
    page.searchField()->clear();
    for (Section section :
         { SettingsManagerWidget::GlobalSection, SettingsManagerWidget::DefaultTableSection }) {
        QCOMPARE(shownNames(page, section), names(page.sectionSettings(section)));
        for (int row = 0; row < page.sectionTable(section)->rowCount(); ++row) {
            // The label holds rich text, so the expected name is escaped too. A plain span without
            // bold tags shows that no trace of the search is left.
            QCOMPARE(
                labelText(page, section, row),
                QStringLiteral("<span>%1</span>")
                    .arg(page.sectionSettings(section)[std::size_t(row)]->name.toHtmlEscaped()));
            QVERIFY(!page.nameLabel(section, row)->selected);
        }
    }
    QCOMPARE(page.sectionTable(SettingsManagerWidget::GlobalSection)->height(), fullHeight);
}

void TestSettingsPage::styleSheetColoursTheTags()
{
    SettingsManagerWidget page { Settings() };
    const Section global = SettingsManagerWidget::GlobalSection;
    const int theme = rowOfStableId(page, global, THEME_SETTING);
    // The search comes first because the highlight colour only appears on a matched part; without
    // one there would be no bold tag to look at.
    page.searchField()->setText(QStringLiteral("theme"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(labelText(page, global, theme), QStringLiteral("<span><b>Theme</b></span>"));

    page.setStyleSheet(QStringLiteral("SettingsManagerWidget { qproperty-textColor: #112233; "
                                      "qproperty-highlightedTextColor: #445566; }"));
    page.hide();
    page.show();
    // Style sheet properties reach the widget when its style is applied, which may take a pass
    // through the event loop, so this check retries until it holds or times out. The checks after
    // it do not wait and rely on it having passed.
    QTRY_COMPARE(page.textColor(), QColor(QStringLiteral("#112233")));
    QCOMPARE(page.highlightedTextColor(), QColor(QStringLiteral("#445566")));
    // Once the colours are set, the label that was already built must be written again: the text
    // colour goes on the span and the highlight colour on the bold part inside it.
    QCOMPARE(labelText(page, global, theme),
             QStringLiteral("<span style=\"color:#112233;\"><b style=\"color:#445566;\">Theme"
                            "</b></span>"));
    QCOMPARE(page.nameLabel(global, theme)->pillColor, QColor(QStringLiteral("#112233")));
    QCOMPARE(page.nameLabel(global, theme)->selectedPillColor, QColor(QStringLiteral("#445566")));
}

// A plug-in setting with table scope is sorted in among the built-in rows: "Delimiter Guess" falls
// between "Date Ordering" and "File Handling Mode". The second setting has an empty source.
void TestSettingsPage::pluginSettingAmongDefaultTableRows()
{
    SettingsManagerWidget page(withPluginSettings(
        { demoSetting(QStringLiteral("Delimiter Guess"), BOOL_TYPE, true, true, SCOPE_TABLE),
          pluginSetting(QString(), QStringLiteral("Unowned Extra"), BOOL_TYPE, true) }));
    const Section table = SettingsManagerWidget::DefaultTableSection;
    const QStringList listed = names(page.sectionSettings(table));
    QCOMPARE(listed.indexOf(QStringLiteral("Delimiter Guess")),
             listed.indexOf(QStringLiteral("Date Ordering")) + 1);
    QCOMPARE(pillText(page, table, int(listed.indexOf(QStringLiteral("Delimiter Guess")))),
             QStringLiteral("Demo plugin"));
    // Not listed, so neither section shows it.
    QVERIFY(!listed.contains(QStringLiteral("Unowned Extra")));
    QVERIFY(!names(page.sectionSettings(SettingsManagerWidget::GlobalSection))
                 .contains(QStringLiteral("Unowned Extra")));

    // The plug-in's name finds it, and the pill shows what matched.
    page.searchField()->setText(QStringLiteral("demo"));
    // The list was read before the search, yet its index is still the right row because filtering
    // only hides rows.
    const int row = int(listed.indexOf(QStringLiteral("Delimiter Guess")));
    QVERIFY(!page.sectionTable(table)->isRowHidden(row));
    QVERIFY(page.nameLabel(table, row)->selected);
}

void TestSettingsPage::defaultButtonPublishesTheDefault()
{
    Settings original;
    setUserBool(original, SHOW_WHITE_SPACE_SETTING, true);
    SettingsManagerWidget page(original);
    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    const Section global = SettingsManagerWidget::GlobalSection;
    const int row = rowOfStableId(page, global, SHOW_WHITE_SPACE_SETTING);
    auto *toggle = qobject_cast<ToggleButton *>(page.editorWidget(global, row));
    // qobject_cast gives null for an editor of another class, so the pointer is checked before it
    // is used.
    QVERIFY(toggle && toggle->isChecked());

    page.defaultButton(global, row)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(emitted(spy, 0).id, SHOW_WHITE_SPACE_SETTING);
    QCOMPARE(emitted(spy, 0).value, QVariant(false));
    // Going back to the default must also clear the user flag, not just the value.
    QVERIFY(!emitted(spy, 0).userValueSet);
    QVERIFY(!toggle->isChecked());
    // The page works on its own copy, so the object it was built from keeps the user's value until
    // the application acts on the signal.
    QVERIFY(original.boolValue(SHOW_WHITE_SPACE_SETTING));
    QVERIFY(original.settingsById.at(SHOW_WHITE_SPACE_SETTING)->userValueSet);

    // Already the default: nothing to tell.
    page.defaultButton(global, row)->click();
    QCOMPARE(spy.count(), 1);

    // The user turns it on again, then back to the default; the original never hears of it
    // but through the signal.
    toggle->switchButton->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(emitted(spy, 1).value, QVariant(true));
    QVERIFY(emitted(spy, 1).userValueSet);
    page.defaultButton(global, row)->click();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(emitted(spy, 2).value, QVariant(false));
    QVERIFY(!page.pageSettings().boolValue(SHOW_WHITE_SPACE_SETTING));
    QVERIFY(original.boolValue(SHOW_WHITE_SPACE_SETTING));
}

void TestSettingsPage::restoreAllAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("restored");

    QTest::newRow("cancel changes nothing") << "Cancel" << false;
    QTest::newRow("restore publishes each changed setting") << "Restore" << true;
}

// The two settings are changed in opposite directions, white space from false to true and frozen
// header rows from true to false. After a restore one toggle must be off and the other on, so code
// that set everything to the same value would fail.
void TestSettingsPage::restoreAllAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, restored);
    Settings original;
    setUserBool(original, SHOW_WHITE_SPACE_SETTING, true);
    setUserBool(original, FREEZE_HEADER_ROWS_SETTING, false);
    SettingsManagerWidget page(original);
    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    const auto toggleOf = [&page](Section section, SettingType id) {
        return qobject_cast<ToggleButton *>(
            page.editorWidget(section, rowOfStableId(page, section, id)));
    };
    // The answer has to be queued before the click, since the question is asked and answered
    // before click returns.
    MsgBox::enableScriptedAnswers({ click(answer) });
    page.restoreButton()->click();
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests.first().text.contains(
        QStringLiteral("Restore the default values of all settings?")));

    // Of all the settings on the page only the two that differ from their defaults are published;
    // a cancelled question publishes none.
    QCOMPARE(spy.count(), restored ? 2 : 0);
    QCOMPARE(toggleOf(SettingsManagerWidget::GlobalSection, SHOW_WHITE_SPACE_SETTING)->isChecked(),
             !restored);
    QCOMPARE(toggleOf(SettingsManagerWidget::DefaultTableSection, FREEZE_HEADER_ROWS_SETTING)
                 ->isChecked(),
             restored);
    QCOMPARE(page.pageSettings().boolValue(SHOW_WHITE_SPACE_SETTING), !restored);
    if (restored) {
        // The global section is restored before the default table section, and the signals come in
        // that order.
        QCOMPARE(emitted(spy, 0).id, SHOW_WHITE_SPACE_SETTING);
        QCOMPARE(emitted(spy, 1).id, FREEZE_HEADER_ROWS_SETTING);
        QCOMPARE(emitted(spy, 1).value, QVariant(true));
        QVERIFY(!emitted(spy, 1).userValueSet);
    }
    QVERIFY(original.boolValue(SHOW_WHITE_SPACE_SETTING));
    QVERIFY(!original.boolValue(FREEZE_HEADER_ROWS_SETTING));
}

// A plug-in chooses its own names, and the labels and tooltips take rich text. A name that looks
// like markup must therefore be escaped and appear letter by letter.
void TestSettingsPage::namesAreShownAsText()
{
    const QString name = QStringLiteral("<b>x</b>");
    SettingsManagerWidget page(withPluginSettings({ demoSetting(name, BOOL_TYPE, true, true) }));
    const Section global = SettingsManagerWidget::GlobalSection;
    const int row = rowOfKey(page, global, demoKey(name));
    QVERIFY(row >= 0);
    QCOMPARE(labelText(page, global, row), QStringLiteral("<span>&lt;b&gt;x&lt;/b&gt;</span>"));
    QVERIFY(!page.nameLabel(global, row)->toolTip().contains(name));

    page.searchField()->setText(QStringLiteral("x"));
    QVERIFY(!page.sectionTable(global)->isRowHidden(row));
    // Only the bold tag added for the match is real markup; the brackets that belong to the name
    // stay escaped around it.
    QCOMPARE(labelText(page, global, row),
             QStringLiteral("<span>&lt;b&gt;<b>x</b>&lt;/b&gt;</span>"));
}

void TestSettingsPage::setSettingsWithTheSameRowsKeepsThem()
{
    SettingsManagerWidget page { Settings() };
    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    const Section global = SettingsManagerWidget::GlobalSection;
    const int row = rowOfStableId(page, global, SHOW_WHITE_SPACE_SETTING);
    QTableWidget *table = page.sectionTable(global);
    auto *toggle = qobject_cast<ToggleButton *>(page.editorWidget(global, row));
    // No built-in setting matches this word, so the page is fully filtered when the new settings
    // arrive.
    page.searchField()->setText(QStringLiteral("zyzzyva"));

    Settings changed;
    // Only a value differs from the page's settings, so the rows are the same and the existing
    // widgets can stay.
    changed.setBoolValue(SHOW_WHITE_SPACE_SETTING, true);
    page.setSettings(changed);
    // These compare pointers: the table and the editor must be the same objects, not equal
    // replacements.
    QCOMPARE(page.sectionTable(global), table);
    QCOMPARE(page.editorWidget(global, row), toggle);
    QVERIFY(toggle->isChecked());
    // Values that come from the application update the editors silently; a signal here would send
    // the application's own change back to it.
    QCOMPARE(spy.count(), 0);
    // The search ran again over the kept rows.
    QCOMPARE(shownNames(page, global), QStringList());

    // Later changes go to the new copy.
    toggle->switchButton->click();
    QCOMPARE(spy.count(), 1);
    // The toggle went from true to false, so the page's copy now says false while the object
    // passed in still says true.
    QVERIFY(!page.pageSettings().boolValue(SHOW_WHITE_SPACE_SETTING));
    QVERIFY(changed.boolValue(SHOW_WHITE_SPACE_SETTING));
}

// A plug-in setting that was not there before changes the set of rows, so the table is replaced.
// The new one must take the old one's place in the layout, and the search text must be applied to
// it.
void TestSettingsPage::setSettingsWithNewRowsRebuildsInPlace()
{
    SettingsManagerWidget page { Settings() };
    const Section table = SettingsManagerWidget::DefaultTableSection;
    QTableWidget *before = page.sectionTable(table);
    auto *layout
        = qobject_cast<QVBoxLayout *>(before->parentWidget()->layout()->itemAt(0)->layout());
    QVERIFY(layout);
    // Noted while the old table is still in the layout, because it cannot be looked up there once
    // it has been replaced.
    const int position = layout->indexOf(before);
    page.searchField()->setText(QStringLiteral("zyzzyva"));

    page.setSettings(withPluginSettings(
        { demoSetting(QStringLiteral("Zyzzyva Mode"), BOOL_TYPE, true, true, SCOPE_TABLE) }));
    QTableWidget *after = page.sectionTable(table);
    // From here on the old table serves only as an address to compare with; it may already be
    // deleted and must not be used.
    QVERIFY(after != before);
    QCOMPARE(layout->indexOf(after), position);
    // The 17 built-in rows and the new one make 18, counting those hidden by the search.
    QCOMPARE(after->rowCount(), int(partDefaultTableNames.size()) + 1);
    QCOMPARE(shownNames(page, table), QStringList { QStringLiteral("Zyzzyva Mode") });
    QCOMPARE(shownNames(page, SettingsManagerWidget::GlobalSection), QStringList());
    QCOMPARE(page.sectionTable(SettingsManagerWidget::GlobalSection)->height(), 0);

    // Created after the rebuild, so the count covers only the click below, which shows that the
    // editors of the new table are connected to the page's signal.
    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    const int row = rowOfKey(page, table, demoKey("Zyzzyva Mode"));
    qobject_cast<ToggleButton *>(page.editorWidget(table, row))->switchButton->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(emitted(spy, 0).key(), demoKey("Zyzzyva Mode"));
}

void TestSettingsPage::filePropertiesButton()
{
    SettingsManagerWidget page { Settings() };
    QSignalSpy spy(&page, &SettingsManagerWidget::openFilePropertiesSignal);
    page.filePropertiesButton()->click();
    QCOMPARE(spy.count(), 1);
}

// The class with Q_OBJECT is defined in a source file instead of a header, so the generated moc
// code has to be included after it.
QTEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
