/*
 * Checks the editors of the settings page, both alone through SettingEditors::createEditor and
 * inside a SettingsManagerWidget. Most tests put one demo setting into a page, find its row by
 * key, change the editor as a user would and compare the published signal with the page's own
 * settings. Two shared steps carry this: changeEditor makes one change to whichever editor it is
 * given, and emitted unpacks the setting from a recorded signal. Further tests cover the theme,
 * language and font lists, the file dialog, and settings replaced while an editor is alive.
 */
#include "core/filedialoghelper.h"
#include "preferences/settingeditors.h"
#include "preferences/settingsmanagerwidget.h"
#include "settings/settings.h"
#include "settings/settingvalues.h"
#include "settingspagefixture.h"
#include "ui/theme.h"
#include "ui/togglebutton.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace SettingsPageFixture;

// The editors of the Settings page: which editor each kind of setting gets, which value it
// shows, what a change writes and publishes, and how it is brought back in line without a
// signal.
class TestSettingsEditors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row, so the many rows of editorForEachType all
    // start with an empty run root.
    void init();
    void cleanup();
    void editorForEachType_data();
    void editorForEachType();
    void fixedItemValues_data();
    void fixedItemValues();
    void themeItems();
    void languageItems_data();
    void languageItems();
    void typingPublishesEachKeystroke_data();
    void typingPublishesEachKeystroke();
    void browseButton_data();
    void browseButton();
    void changeOfAKeyNoLongerPresentIsDropped();
    void fontRefreshShowsAnInstalledFamily();

private:
    // Holds the directory for the length of one test or row; cleanup resets it, which deletes the
    // directory.
    std::unique_ptr<QTemporaryDir> runRoot;
};

namespace {

// One change as the user makes it: the switch flipped, the next item, one step, one more
// character.
void changeEditor(QWidget *editor)
{
    // The order of the branches matters: editable combo boxes and spin boxes contain a line edit
    // of their own, so they have to be recognised before the findChild branch, which would
    // otherwise write into that inner field.
    if (auto *toggle = qobject_cast<ToggleButton *>(editor)) {
        toggle->switchButton->click();
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // Editable boxes get one more character. The others move to the next item and wrap at the
        // end: with 3 items, index 2 goes to (2 + 1) % 3 = 0.
        if (combo->isEditable())
            combo->setEditText(combo->currentText() + QLatin1Char('x'));
        else
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->stepBy(1);
    } else if (auto *line = editor->findChild<QLineEdit *>()) {
        // Reaches composite editors such as the file path one, a plain QWidget around a line edit.
        // findChild does not look at the widget itself, so a bare QLineEdit needs the branch after
        // this one.
        line->setText(line->text() + QLatin1Char('x'));
    } else if (auto *field = qobject_cast<QLineEdit *>(editor)) {
        field->setText(field->text() + QLatin1Char('x'));
    }
}

// Wraps the theme as a variant of the Theme type, not of its name, which is the type the theme row
// expects to be written.
QVariant themeValue(const QString &name)
{
    return QVariant::fromValue(SettingValues::themeNamed(name));
}

// A signal spy keeps a list of arguments for each emission; the setting is the first argument. An
// index past the last emission is not allowed, so callers check the count first.
Setting emitted(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<Setting>();
}

} // namespace

void TestSettingsEditors::init()
{
    runRoot = std::make_unique<QTemporaryDir>();
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
}

// Turning the dialog seam off here also covers a browse test that fails halfway.
void TestSettingsEditors::cleanup()
{
    FileDialogHelper::disableTestSeam();
    runRoot.reset();
}

// Each row gives a default, a valid value and an invalid one, with the text the editor shows for
// the valid value, for no value and for the invalid one. writtenType is the meta type that a
// published change must have, which often differs from what the editor handles.
void TestSettingsEditors::editorForEachType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("setValue");
    QTest::addColumn<QString>("shownSet");
    QTest::addColumn<QString>("shownUnset");
    QTest::addColumn<QVariant>("invalidValue");
    QTest::addColumn<QString>("shownInvalid");
    QTest::addColumn<int>("writtenType");

    const int boolType = QMetaType::Bool;
    const int intType = QMetaType::Int;
    const int textType = QMetaType::QString;
    // The two BOM settings publish the policy enum itself, so their expected type is its own meta
    // type id and not int.
    const int bomType = qMetaTypeId<BomPolicyType>();
    // Taken from the machine running the test, as no font family can be assumed to be installed.
    const QStringList families = QFontDatabase::families();
    const QString firstFamily = families.value(0);
    // Falls back to the first family when there is only one, so the row still has a usable
    // default.
    const QString otherFamily = families.value(1, firstFamily);

    // An empty string is not a boolean, so the switch shows the default, off.
    QTest::newRow("true|false") << int(BOOL_TYPE) << "ToggleButton" << QVariant(false)
                                << QVariant(true) << "on"
                                << "off" << QVariant(QString()) << "off" << boolType;
    // No item stands for 7, so the box returns to the item of the default, 1.
    QTest::newRow("mdy|dmy|ymd") << int(DATE_ORDERING_TYPE) << "QComboBox" << QVariant(1)
                                 << QVariant(2) << "Year Month Day"
                                 << "Day Month Year" << QVariant(7) << "Day Month Year" << intType;
    QTest::newRow("domain") << int(DOMAIN_TYPE) << "QComboBox" << QVariant("duckduckgo.com")
                            << QVariant("example.org") << "example.org"
                            << "duckduckgo.com" << QVariant(QString()) << "duckduckgo.com"
                            << textType;
    // Numbers typed as text are not checked: the invalid value is shown as it is and not replaced
    // by the default. The float row behaves the same way.
    QTest::newRow("double") << int(DOUBLE_TYPE) << "QLineEdit" << QVariant("0.5")
                            << QVariant("1.25") << "1.25"
                            << "0.5" << QVariant("not a number") << "not a number" << textType;
    QTest::newRow("encoding") << int(ENCODING_TYPE) << "QLineEdit" << QVariant("UTF-8")
                              << QVariant("UTF-16") << "UTF-16"
                              << "UTF-8" << QVariant(QString()) << "UTF-8" << textType;
    QTest::newRow("preserve|write|no_write")
        << int(BOM_POLICY_TYPE) << "QComboBox" << QVariant(0) << QVariant::fromValue(BOM_NO_WRITE)
        << "Never write"
        << "Preserve BOM state" << QVariant(9) << "Preserve BOM state" << bomType;
    // PREVIEW is a value of the mode without an item in the box, so it shows the default like an
    // unknown number would.
    QTest::newRow("file handling mode: preview has no item")
        << int(FILE_HANDLING_MODE_TYPE) << "QComboBox" << QVariant(1) << QVariant(3)
        << "Read-Only Mode"
        << "Stream Edit Mode" << QVariant(int(PREVIEW)) << "Stream Edit Mode" << intType;
    QTest::newRow("filepath") << int(FILE_PATH_TYPE) << "QWidget" << QVariant("xdg-open")
                              << QVariant("/usr/bin/vi") << "/usr/bin/vi"
                              << "xdg-open" << QVariant(QString()) << "xdg-open" << textType;
    QTest::newRow("float") << int(FLOAT_TYPE) << "QLineEdit" << QVariant("1.5") << QVariant("2")
                           << "2"
                           << "1.5" << QVariant("x") << "x" << textType;
    // The stored text may be a whole font description; only the family before the first comma is
    // shown. A family that is not installed gives way to the default.
    QTest::newRow("font") << int(FONT_TYPE) << "QComboBox" << QVariant(otherFamily)
                          << QVariant(firstFamily + QStringLiteral(",12,-1,5,400,0,0,0,0,0"))
                          << firstFamily << otherFamily << QVariant("No Such Font Family")
                          << otherFamily << textType;
    // -5 is a number, so it is limited to the lower bound 0 and the default 2 is not used. The box
    // edits a number, but text is written.
    QTest::newRow("integer >= 0") << int(NON_NEGATIVE_INT_TYPE) << "QSpinBox" << QVariant(2)
                                  << QVariant("7") << "7"
                                  << "2" << QVariant("-5") << "0" << textType;
    // The same limiting with a bound of 1: 0 becomes 1, not the default 24.
    QTest::newRow("integer >= 1: 0 shows as 1")
        << int(POSITIVE_INT_TYPE) << "QSpinBox" << QVariant(24) << QVariant("30") << "30"
        << "24" << QVariant("0") << "1" << textType;
    // Text that is no number gives 0, which is also the default in this row.
    QTest::newRow("integer") << int(INT_TYPE) << "QSpinBox" << QVariant(0) << QVariant("-3") << "-3"
                             << "0" << QVariant("three") << "0" << textType;
    QTest::newRow("ip address") << int(IP_ADDRESS_TYPE) << "QLineEdit" << QVariant("127.0.0.1")
                                << QVariant("10.0.0.2") << "10.0.0.2"
                                << "127.0.0.1" << QVariant(QString()) << "127.0.0.1" << textType;
    QTest::newRow("language") << int(LANGUAGE_TYPE) << "QComboBox" << QVariant(int(ENGLISH))
                              << QVariant(int(GERMAN)) << "German (Deutsch)"
                              << "English" << QVariant(99) << "English" << intType;
    // MAC has no item in this box, so the default is shown.
    QTest::newRow("line ending") << int(LINE_ENDING_TYPE) << "QComboBox" << QVariant(0)
                                 << QVariant(4) << "Record Separator"
                                 << "Windows (CRLF)" << QVariant(int(MAC)) << "Windows (CRLF)"
                                 << intType;
    // Uses the same policy type as the BOM row above but offers fewer choices: 0 has an item there
    // and none here, so here it falls back to the default.
    QTest::newRow("write|no_write")
        << int(WRITE_BOM_TYPE) << "QComboBox" << QVariant(2) << QVariant(1) << "Write BOM"
        << "Do not write BOM" << QVariant(0) << "Do not write BOM" << bomType;
    QTest::newRow("dot|decimal") << int(NUMBER_FORMAT_TYPE) << "QComboBox" << QVariant(0)
                                 << QVariant(1) << "Comma Decimal (1.234,56)"
                                 << "Dot Decimal (1,234.56)" << QVariant("comma")
                                 << "Dot Decimal (1,234.56)" << intType;
    QTest::newRow("docked|separate")
        << int(PANEL_PLACEMENT_TYPE) << "QComboBox" << QVariant(0) << QVariant(1) << "Separate"
        << "Docked" << QVariant(int(UNDEFINED)) << "Docked" << intType;
    QTest::newRow("parsing") << int(PARSING_STANDARD_TYPE) << "QLineEdit" << QVariant("RFC 4180")
                             << QVariant("All Quotes") << "All Quotes"
                             << "RFC 4180" << QVariant(QString()) << "RFC 4180" << textType;
    QTest::newRow("refresh|ignore|ask")
        << int(REFRESH_BEHAVIOR_TYPE) << "QComboBox" << QVariant(0) << QVariant(2)
        << "Ignore it (do nothing)."
        << "Refresh automatically." << QVariant(int(FILE_CHANGE_INVALID))
        << "Refresh automatically." << intType;
    QTest::newRow("string") << int(STRING_TYPE) << "QLineEdit" << QVariant("def") << QVariant("abc")
                            << "abc"
                            << "def" << QVariant(QString()) << "def" << textType;
    // A name that matches no theme falls back to the default theme.
    QTest::newRow("theme") << int(THEME_TYPE) << "QComboBox" << themeValue("Dark")
                           << themeValue("Light") << "Light"
                           << "Dark" << QVariant("No Such Theme") << "Dark" << qMetaTypeId<Theme>();
    QTest::newRow("v4|v7") << int(UUID_VERSION_TYPE) << "QComboBox" << QVariant(0) << QVariant(1)
                           << "Time-ordered (v7)"
                           << "Random (v4)" << QVariant(4) << "Random (v4)" << intType;
}

// Works in two halves: first the bare editor's class and text for three values, then one change
// made inside a page, followed through the signal and into the page's settings.
void TestSettingsEditors::editorForEachType()
{
    QFETCH(int, type);
    QFETCH(QString, editorClass);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, setValue);
    QFETCH(QString, shownSet);
    QFETCH(QString, shownUnset);
    QFETCH(QVariant, invalidValue);
    QFETCH(QString, shownInvalid);
    QFETCH(int, writtenType);
    const SettingDataType dataType = SettingDataType(type);
    const Settings pageSettings;

    // The editor's class and the value it shows.
    const auto shownFor = [&](const QVariant &value) {
        // The editor has no parent here, so the unique_ptr must delete it; a new one is built for
        // each value.
        const std::unique_ptr<QWidget> editor(SettingEditors::createEditor(
            demoSetting(QStringLiteral("Demo"), dataType, value, defaultValue), pageSettings));
        return QStringList { QString::fromLatin1(editor->metaObject()->className()),
                             shownValue(editor.get()) };
    };
    QCOMPARE(shownFor(setValue), (QStringList { editorClass, shownSet }));
    // An invalid QVariant means that the setting has no value of its own, so the default is shown.
    QCOMPARE(shownFor(QVariant()), (QStringList { editorClass, shownUnset }));
    QCOMPARE(shownFor(invalidValue), (QStringList { editorClass, shownInvalid }));

    SettingsManagerWidget page(withPluginSettings(
        { demoSetting(QStringLiteral("Demo"), dataType, setValue, defaultValue) }));
    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    const int row = rowOfKey(page, SettingsManagerWidget::GlobalSection, demoKey("Demo"));
    QVERIFY(row >= 0);
    QWidget *editor = page.editorWidget(SettingsManagerWidget::GlobalSection, row);
    // Building the page and fetching the editor must not publish anything; the count of 1 below
    // then belongs to the change alone.
    QCOMPARE(spy.count(), 0);
    changeEditor(editor);
    QCOMPARE(spy.count(), 1);
    const Setting published = emitted(spy, 0);
    // Guards the type as well as the value, since a reader of the setting may depend on the stored
    // type.
    QCOMPARE(published.value.metaType().id(), writtenType);
    QVERIFY(published.userValueSet);
    // Spin boxes write their number as text: starting from 7, one step must publish the text 8.
    if (auto *spin = qobject_cast<QSpinBox *>(editor))
        QCOMPARE(published.value.toString(), QString::number(spin->value()));
    // The change has to reach the page's own settings too, marked as set by the user, and not just
    // the signal.
    const Setting *stored = page.pageSettings().settingByKey(demoKey("Demo"));
    QVERIFY(stored && stored->userValueSet);
    QVERIFY(stored->valuesEqual(stored->value, published.value));
}

// Ties item texts to the values they store, so reordering or renaming an item cannot quietly
// change what is written.
void TestSettingsEditors::fixedItemValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("Record Separator stores 4")
        << int(LINE_ENDING_TYPE) << "Record Separator" << QVariant(4);
    QTest::newRow("Read-Only Mode stores 3")
        << int(FILE_HANDLING_MODE_TYPE) << "Read-Only Mode" << QVariant(3);
    QTest::newRow("Never write stores the policy")
        << int(BOM_POLICY_TYPE) << "Never write" << QVariant::fromValue(BOM_NO_WRITE);
    QTest::newRow("Do not write BOM stores the policy")
        << int(WRITE_BOM_TYPE) << "Do not write BOM" << QVariant::fromValue(BOM_NO_WRITE);
    QTest::newRow("asking is 1") << int(REFRESH_BEHAVIOR_TYPE) << "Ask me what to do."
                                 << QVariant(1);
    QTest::newRow("year first is 2") << int(DATE_ORDERING_TYPE) << "Year Month Day" << QVariant(2);
}

void TestSettingsEditors::fixedItemValues()
{
    QFETCH(int, type);
    QFETCH(QString, item);
    QFETCH(QVariant, stored);
    // Neither a value nor a default is given, so the box starts on whatever it shows for an unset
    // setting.
    SettingsManagerWidget page(withPluginSettings(
        { demoSetting(QStringLiteral("Demo"), SettingDataType(type), QVariant(), QVariant()) }));
    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    auto *combo = qobject_cast<QComboBox *>(
        page.editorWidget(SettingsManagerWidget::GlobalSection,
                          rowOfKey(page, SettingsManagerWidget::GlobalSection, demoKey("Demo"))));
    QVERIFY(combo);
    const int index = combo->findText(item);
    QVERIFY(index >= 0);
    // Choosing the current item again emits no change signal, so the wanted item must be a
    // different one for the count below to mean anything.
    QVERIFY(index != combo->currentIndex());
    combo->setCurrentIndex(index);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(emitted(spy, 0).value, stored);
    // Variants holding different numeric types can compare equal, so the type is compared
    // separately; a plain int in place of the policy enum would otherwise slip through.
    QCOMPARE(emitted(spy, 0).value.metaType(), stored.metaType());
}

void TestSettingsEditors::themeItems()
{
    // The braces matter: with round brackets this line would declare a function taking a function
    // and would not create a page.
    SettingsManagerWidget page { Settings() };
    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    // Finds the row by setting id on each call, so the test does not depend on the order of the
    // rows.
    const auto editorOf = [&page](SettingType id) {
        return page.editorWidget(SettingsManagerWidget::GlobalSection,
                                 rowOfStableId(page, SettingsManagerWidget::GlobalSection, id));
    };
    QVERIFY(comboTexts(editorOf(THEME_SETTING)).contains(QStringLiteral("System")));
    QVERIFY(comboTexts(editorOf(THEME_SETTING)).contains(QStringLiteral("Dark")));
    // System is a choice for the theme itself, but neither of the two default themes offers it.
    for (SettingType id : { DEFAULT_DARK_THEME_SETTING, DEFAULT_LIGHT_THEME_SETTING }) {
        QVERIFY(!comboTexts(editorOf(id)).contains(QStringLiteral("System")));
        QVERIFY(comboTexts(editorOf(id)).contains(QStringLiteral("Dark")));
    }
    QCOMPARE(shownValue(editorOf(DEFAULT_DARK_THEME_SETTING)), QStringLiteral("Dark"));
    QCOMPARE(shownValue(editorOf(THEME_SETTING)), QStringLiteral("System"));

    auto *dark = qobject_cast<QComboBox *>(editorOf(DEFAULT_DARK_THEME_SETTING));
    // Selects by text, as the position of Light in the list is not fixed by this test. The box
    // starts on Dark, so this is a real change.
    dark->setCurrentIndex(dark->findText(QStringLiteral("Light")));
    QCOMPARE(spy.count(), 1);
    const Setting published = emitted(spy, 0);
    QCOMPARE(published.id, DEFAULT_DARK_THEME_SETTING);
    // The published value is turned back into a theme before its name is compared, because it is a
    // theme and not a text.
    QCOMPARE(SettingValues::toTheme(published.value).storedThemeName(), QStringLiteral("Light"));
}

// An item shows the language in the interface language, with its own name in brackets when the two
// differ.
void TestSettingsEditors::languageItems_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("englishItem");
    QTest::addColumn<QString>("germanItem");

    QTest::newRow("English interface: the others with their own names") << int(ENGLISH) << "English"
                                                                        << "German (Deutsch)";
    QTest::newRow("German interface: German alone, English equals its own name")
        << int(GERMAN) << "English"
        << "German";
}

void TestSettingsEditors::languageItems()
{
    QFETCH(int, current);
    QFETCH(QString, englishItem);
    QFETCH(QString, germanItem);
    Settings settings;
    // Set before the page is built, so the item texts are made for this interface language.
    settings.setIntValue(LANGUAGE_SETTING, current);
    SettingsManagerWidget page(settings);
    auto *combo = qobject_cast<QComboBox *>(page.editorWidget(
        SettingsManagerWidget::GlobalSection,
        rowOfStableId(page, SettingsManagerWidget::GlobalSection, LANGUAGE_SETTING)));
    QVERIFY(combo);
    // Looked up by the stored language value, because the texts change with the interface
    // language.
    QCOMPARE(combo->itemText(combo->findData(int(ENGLISH))), englishItem);
    QCOMPARE(combo->itemText(combo->findData(int(GERMAN))), germanItem);
    QCOMPARE(combo->currentData().toInt(), current);
    // The number of languages offered is the same in both rows.
    QCOMPARE(combo->count(), 16);
}

void TestSettingsEditors::typingPublishesEachKeystroke_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");

    QTest::newRow("string") << int(STRING_TYPE) << "abc";
    // Nothing holds back an unfinished number: 1.x publishes three times, as 1, then 1. and then
    // 1.x.
    QTest::newRow("a double that is no number is stored as typed") << int(DOUBLE_TYPE) << "1.x";
}

void TestSettingsEditors::typingPublishesEachKeystroke()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    // Both the value and the default are empty text, so the field starts empty and holds exactly
    // what is typed.
    SettingsManagerWidget page(withPluginSettings(
        { demoSetting(QStringLiteral("Demo"), SettingDataType(type), QString(), QString()) }));
    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    auto *line = qobject_cast<QLineEdit *>(
        page.editorWidget(SettingsManagerWidget::GlobalSection,
                          rowOfKey(page, SettingsManagerWidget::GlobalSection, demoKey("Demo"))));
    QVERIFY(line);
    QTest::keyClicks(line, typed);
    QCOMPARE(spy.count(), int(typed.size()));
    // Emission i carries the first i + 1 characters: abc gives a, ab and abc.
    for (int i = 0; i < spy.count(); ++i)
        QCOMPARE(emitted(spy, i).value.toString(), typed.left(i + 1));
    QCOMPARE(page.pageSettings().settingByKey(demoKey("Demo"))->value.toString(), typed);
}

// Each inner list is the reply to one file dialog. With no reply scripted, the dialog counts as
// cancelled.
void TestSettingsEditors::browseButton_data()
{
    QTest::addColumn<QList<QStringList>>("answers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("published");

    QTest::newRow("cancelled: unchanged, nothing published")
        << QList<QStringList>() << "xdg-open" << 0;
    QTest::newRow("picked: the path, published once")
        << QList<QStringList> { { QStringLiteral("/opt/editor/bin/ed") } } << "/opt/editor/bin/ed"
        << 1;
}

void TestSettingsEditors::browseButton()
{
    QFETCH(QList<QStringList>, answers);
    QFETCH(QString, shown);
    QFETCH(int, published);
    Settings settings;
    settings.setStringValue(EXTERNAL_TEXT_EDITOR_SETTING, QStringLiteral("xdg-open"));
    SettingsManagerWidget page(settings);
    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    QWidget *editor = page.editorWidget(
        SettingsManagerWidget::GlobalSection,
        rowOfStableId(page, SettingsManagerWidget::GlobalSection, EXTERNAL_TEXT_EDITOR_SETTING));
    auto *browse = editor->findChild<QPushButton *>();
    QVERIFY(browse);
    QCOMPARE(browse->text(), QStringLiteral("..."));
    // Has to be on before the click, so that the request is answered by the seam and no real
    // dialog opens.
    FileDialogHelper::enableTestSeam(answers);
    browse->click();
    // One dialog is requested in both rows, so a cancelled row with no signal still proves that
    // the button worked.
    QCOMPARE(FileDialogHelper::takeTestRequests().size(), 1);
    QCOMPARE(shownValue(editor), shown);
    QCOMPARE(spy.count(), published);
    // The cancelled row has no emission, and reading index 0 of an empty spy would be out of
    // range.
    if (published)
        QCOMPARE(emitted(spy, 0).value.toString(), shown);
}

// Keeps a pointer to one editor while its setting is removed and put back, to see what happens to
// typing in between.
void TestSettingsEditors::changeOfAKeyNoLongerPresentIsDropped()
{
    const Settings withDemo = withPluginSettings(
        { demoSetting(QStringLiteral("Demo"), STRING_TYPE, QString(), QString()) });
    SettingsManagerWidget page(withDemo);
    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    auto *line = qobject_cast<QLineEdit *>(
        page.editorWidget(SettingsManagerWidget::GlobalSection,
                          rowOfKey(page, SettingsManagerWidget::GlobalSection, demoKey("Demo"))));
    QVERIFY(line);

    // The demo key is gone from the page's settings after this, but the editor stays alive and
    // still takes keys.
    page.replaceSettings(Settings());
    QTest::keyClicks(line, QStringLiteral("a"));
    QCOMPARE(spy.count(), 0);
    // The late change must not bring the key back as a new setting.
    QVERIFY(!page.pageSettings().settingByKey(demoKey("Demo")));

    page.replaceSettings(withDemo);
    QTest::keyClicks(line, QStringLiteral("b"));
    QCOMPARE(spy.count(), 1);
    // The a typed in between was not published but stayed in the field, so the first signal after
    // the key returns carries ab.
    QCOMPARE(emitted(spy, 0).value.toString(), QStringLiteral("ab"));
    // The copy that was handed in stays as it was.
    QCOMPARE(withDemo.settingByKey(demoKey("Demo"))->value.toString(), QString());
}

void TestSettingsEditors::fontRefreshShowsAnInstalledFamily()
{
    const QStringList families = QFontDatabase::families();
    // The test needs one family as the value and a different one as the default, or the switches
    // between them could not be seen.
    QVERIFY(families.size() >= 2);
    Setting font = demoSetting(QStringLiteral("Font"), FONT_TYPE, families.at(0), families.at(1));
    font.userValueSet = true;
    SettingsManagerWidget page(withPluginSettings({ font }));
    const int row = rowOfKey(page, SettingsManagerWidget::GlobalSection, demoKey("Font"));
    QWidget *editor = page.editorWidget(SettingsManagerWidget::GlobalSection, row);
    QCOMPARE(shownValue(editor), families.at(0));

    QSignalSpy spy(&page, &SettingsManagerWidget::settingUpdatedSignal);
    // Going back to the default counts as a change: the existing editor shows the default family
    // and one signal is published.
    page.defaultButton(SettingsManagerWidget::GlobalSection, row)->click();
    QCOMPARE(shownValue(editor), families.at(1));
    QCOMPARE(spy.count(), 1);

    // Moves off the default again, so that the fallback to it after setSettings is visible and not
    // left over from the button.
    qobject_cast<QComboBox *>(editor)->setCurrentIndex(0);
    QCOMPARE(shownValue(editor), families.at(0));
    font.value = QStringLiteral("No Such Font Family");
    page.setSettings(withPluginSettings({ font }));
    // setSettings refreshes the editor in place; the same widget has to remain, now showing the
    // default because the stored family is not installed.
    QCOMPARE(page.editorWidget(SettingsManagerWidget::GlobalSection, row), editor);
    QCOMPARE(shownValue(editor), families.at(1));

    // The built-in table font defaults to a family this machine may lack: the box still shows
    // one that is installed.
    SettingsManagerWidget builtIn { Settings() };
    const int tableFont
        = rowOfStableId(builtIn, SettingsManagerWidget::GlobalSection, TABLE_FONT_SETTING);
    // Puts the row on its built-in default, whatever family that names, before the shown one is
    // looked up in the installed list.
    builtIn.defaultButton(SettingsManagerWidget::GlobalSection, tableFont)->click();
    QVERIFY(families.contains(
        shownValue(builtIn.editorWidget(SettingsManagerWidget::GlobalSection, tableFont))));
}

// Widgets and the font database need an application object, which this macro creates before it
// runs the tests.
QTEST_MAIN(TestSettingsEditors)
#include "tst_settings_editors.moc"
