/*
 * Tests the settings registry: its sorted record list, its maps by id and by name, its typed reads
 * and writes, and the independence of its copies. Most tests are tables: a slot ending in _data
 * fills rows, and the slot of the same name runs once per row on a newly built Settings, so one
 * row's changes cannot reach the next. Tests that count change reports listen to the process-wide
 * MacroRecorder through a RecordingScope. The thread test sends a registry and a single record
 * from Sender to RegistryEcho on a second thread, and the answers land in two optional members of
 * the test class.
 */
#include "core/threadhandoff.h"
#include "platform/platformcolorscheme.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "settings/settings.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <functional>
#include <stdexcept>

using RegistryCall = std::function<void(Settings &)>;
// QTest::addColumn and QFETCH look up a cell's type as a meta type, so a callable has to be
// declared here before a table can hold it.
Q_DECLARE_METATYPE(RegistryCall)
using CopyMaker = std::function<Settings(const Settings &)>;
Q_DECLARE_METATYPE(CopyMaker)

namespace {

// Gives the position in the name-sorted list, not the id, so two results can be compared to learn
// which record comes first. An absent id gives -1.
int indexOf(const Settings &settings, SettingType id)
{
    for (int i = 0; i < int(settings.settings.size()); ++i) {
        if (settings.settings[i]->id == id)
            return i;
    }
    return -1;
}

struct SettingChange
{
    // Kept as int because the recorder hands its line writer a plain int; tests cast their
    // SettingType before comparing.
    int id;
    QVariant value;
};

// Records what setValue reports while it lives; the recorder is process-wide, and its line
// writer here only notes each report.
struct RecordingScope
{
    RecordingScope()
    {
        MacroRecorder &recorder = MacroRecorder::instance();
        // The writer keeps a pointer to this scope, so it must be removed before the scope dies.
        // It is installed before recording starts, so the first report already has somewhere to
        // go.
        recorder.setSettingLineWriter([this](int id, const QVariant &value) {
            reported.append({ id, value });
            return QString();
        });
        recorder.startRecording();
    }
    // A copy would have its own list while the installed writer went on filling the original's,
    // and two destructors would stop the one shared recorder.
    RecordingScope(const RecordingScope &) = delete;
    RecordingScope &operator=(const RecordingScope &) = delete;
    ~RecordingScope()
    {
        // Undoes the constructor in reverse: recording ends first, then the writer goes, so no
        // report can reach a scope that no longer exists.
        MacroRecorder::instance().stopRecording();
        MacroRecorder::instance().setSettingLineWriter({});
    }
    QList<SettingChange> changes() const { return reported; }

    QList<SettingChange> reported;
};

} // namespace

// Takes a registry on its own thread, changes its copy and sends it back.
class RegistryEcho : public QObject
{
    Q_OBJECT

public:
    // Written on the worker thread. The test reads it only after that thread has finished, which
    // is why it needs no lock.
    Settings kept;

public Q_SLOTS:
    // The argument is this slot's own value. Setting the size to 20 here must leave the sender's
    // registry at 12, and the registry kept and the one sent back must stay apart afterwards as
    // well.
    void onSettings(Settings settings)
    {
        ThreadHandoff::receive();
        settings.setIntValue(TABLE_FONT_SIZE_SETTING, 20);
        kept = settings;
        Q_EMIT settingsBackSignal(settings);
    }

    // Goes through the text parser instead of assigning a bool, so the test also sees that "false"
    // comes back as a real QVariant(false).
    void onSetting(Setting setting)
    {
        ThreadHandoff::receive();
        setting.setValueFromText(QStringLiteral("false"));
        Q_EMIT settingBackSignal(setting);
    }

Q_SIGNALS:
    void settingsBackSignal(Settings settings);
    void settingBackSignal(Setting setting);
};

// Exists so that the test can emit both signals from its own thread; the queued connections then
// carry them to the worker.
class Sender : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void settingsSignal(Settings settings);
    void settingSignal(Setting setting);
};

// QTest runs private slots as test functions. The two public slots below are therefore ordinary
// receivers and are not run as tests themselves.
class TestSettingsRegistry : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // Runs on the test's thread, and only while that thread processes events. Filling the optional
    // is what tells the waiting test that the answer has arrived.
    void onSettingsBack(Settings settings)
    {
        ThreadHandoff::receive();
        backSettings = settings;
    }

    void onSettingBack(Setting setting)
    {
        ThreadHandoff::receive();
        backSetting = setting;
    }

private Q_SLOTS:
    // Runs once before the first test. Pinning the scheme to Light keeps theme results from
    // depending on the desktop the tests run on.
    void initTestCase()
    {
        PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Light);
    }

    void freshRegistryHoldsTheBuiltInsSortedByName()
    {
        const Settings settings;
        QCOMPARE(int(settings.settings.size()), 88);
        QCOMPARE(settings.builtInCount, 88);
        QCOMPARE(int(settings.settingsById.size()), 88);
        QCOMPARE(settings.settings.front()->name, QStringLiteral("Auto-Fit Column Width"));
        // Shows that the order is by code unit and not alphabetical without case: capitals come
        // before small letters, so a name starting "BO" precedes one starting "Be".
        QVERIFY(indexOf(settings, BOM_POLICY_UTF8_SETTING)
                < indexOf(settings, REFRESH_BEHAVIOR_SETTING));
        // The check is "not less than the one before" because neighbours may have equal names;
        // demanding a strict increase would fail on the shared names.
        for (size_t i = 1; i < settings.settings.size(); ++i)
            QVERIFY2(!(settings.settings[i]->name < settings.settings[i - 1]->name),
                     qPrintable(settings.settings[i]->name));
    }

    // Each row names two records that carry the same display name, in the order in which they were
    // added.
    void sharedNamesKeepTheFirstAddedFirst_data()
    {
        QTest::addColumn<SettingType>("first");
        QTest::addColumn<SettingType>("second");
        QTest::newRow("refresh behaviour")
            << REFRESH_BEHAVIOR_SETTING << TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING;
        QTest::newRow("show tab bar") << SHOW_TAB_BAR_SETTING << TEXT_EDITOR_SHOW_TAB_BAR_SETTING;
    }

    void sharedNamesKeepTheFirstAddedFirst()
    {
        QFETCH(SettingType, first);
        QFETCH(SettingType, second);
        const Settings settings;
        // The sort must be stable: of two equal names the earlier added stays directly in front.
        // If both ids were absent the sides would be 0 and -1, so the comparison would still fail.
        QCOMPARE(indexOf(settings, first) + 1, indexOf(settings, second));
    }

    // The map has one slot per name, so of two records with one name the later added wins. "Show
    // Tab Bar" leads to the text editor's record here, although the sorted list puts the other one
    // first.
    void nameMapHoldsTheLaterAdded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SettingType>("id");
        QTest::newRow("Delimiter") << "Delimiter" << DELIMITER_FILE_SAVE_SETTING;
        QTest::newRow("Encoding") << "Encoding" << ENCODING_FILE_SAVE_SETTING;
        QTest::newRow("Parsing Standard")
            << "Parsing Standard" << PARSING_STANDARD_FILE_SAVE_SETTING;
        QTest::newRow("Show Tab Bar") << "Show Tab Bar" << TEXT_EDITOR_SHOW_TAB_BAR_SETTING;
        QTest::newRow("Show Side Bar") << "Show Side Bar" << TEXT_EDITOR_SHOW_SIDE_BAR_SETTING;
        QTest::newRow("Behavior When File Is Changed Externally")
            << "Behavior When File Is Changed Externally" << TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING;
    }

    void nameMapHoldsTheLaterAdded()
    {
        QFETCH(QString, name);
        QFETCH(SettingType, id);
        const Settings settings;
        QCOMPARE(settings.settingsByName.at(name)->id, id);
        // 88 records but only 82 names: six records cannot be found by name and have to be looked
        // up by id.
        QCOMPARE(int(settings.settingsByName.size()), 82);
    }

    // A stable id is the enumerator's own spelling as text, so renaming an enumerator changes it.
    // NO_SETTING and a value outside the enumeration both give a result instead of throwing, and a
    // data type without a name reads "Undefined".
    void stableIdsAndTypeNames()
    {
        QCOMPARE(settingStableId(AUTO_FIT_COLUMN_WIDTH_SETTING),
                 QStringLiteral("AUTO_FIT_COLUMN_WIDTH_SETTING"));
        QCOMPARE(settingStableId(CONSOLE_PANEL_PLACEMENT),
                 QStringLiteral("CONSOLE_PANEL_PLACEMENT"));
        QCOMPARE(settingStableId(WRITE_BOM_POLICY), QStringLiteral("WRITE_BOM_POLICY"));
        QCOMPARE(settingStableId(NO_SETTING), QString());
        QCOMPARE(settingStableId(SettingType(-1)), QString());
        QCOMPARE(settingDataTypeName(BOOL_TYPE), QStringLiteral("true|false"));
        QCOMPARE(settingDataTypeName(NON_NEGATIVE_INT_TYPE), QStringLiteral("integer >= 0"));
        QCOMPARE(settingDataTypeName(UUID_VERSION_TYPE), QStringLiteral("v4|v7"));
        QCOMPARE(settingDataTypeName(SETTING_DATA_TYPE_COUNT), QStringLiteral("Undefined"));
        // Every built-in record carries the stable id of its own id.
        const Settings settings;
        for (const auto &record : settings.settings)
            QCOMPARE(record->stableId, settingStableId(record->id));
    }

    // Two kinds of failure are told apart: an id with no record throws std::out_of_range with the
    // key text, while a record of the wrong data type throws std::runtime_error with the type
    // text. Callers that catch only one kind miss the other.
    void failuresThrowTheirOwnTexts_data()
    {
        QTest::addColumn<RegistryCall>("call");
        QTest::addColumn<bool>("outOfRange");
        QTest::addColumn<QString>("message");
        const QString badKey = QStringLiteral("invalid map<K, T> key");
        const QString badType = QStringLiteral("Invalid type");
        QTest::newRow("boolValue of an integer setting")
            << RegistryCall([](Settings &s) { s.boolValue(TABLE_FONT_SIZE_SETTING); }) << false
            << badType;
        QTest::newRow("intValue of no setting")
            << RegistryCall([](Settings &s) { s.intValue(NO_SETTING); }) << true << badKey;
        QTest::newRow("stringValue of a bool setting")
            << RegistryCall([](Settings &s) { s.stringValue(SHOW_TAB_BAR_SETTING); }) << false
            << badType;
        QTest::newRow("encoding of a line-ending setting")
            << RegistryCall([](Settings &s) { s.encoding(LINE_ENDING_FILE_SAVE_SETTING); }) << false
            << badType;
        QTest::newRow("toggle of a text setting")
            << RegistryCall([](Settings &s) { s.toggleBoolValue(SEARCH_ENGINE_SETTING); }) << false
            << badType;
        QTest::newRow("toggle of no setting")
            << RegistryCall([](Settings &s) { s.toggleBoolValue(NO_SETTING); }) << true << badKey;
        QTest::newRow("valueText of no setting")
            << RegistryCall([](Settings &s) { s.valueText(NO_SETTING); }) << true << badKey;
        // The record exists, but its data type is forced to 40, which has no entry in the
        // converter table. The failed lookup there gives the same exception and text as a missing
        // setting.
        QTest::newRow("defaultValueText of a type without converter")
            << RegistryCall([](Settings &s) {
                   s.settingsById.at(SEARCH_ENGINE_SETTING)->dataType = SettingDataType(40);
                   s.defaultValueText(SEARCH_ENGINE_SETTING);
               })
            << true << badKey;
        // Only the id map loses the entry, while the record stays in the sorted list. The throw
        // shows that language() looks its record up by id.
        QTest::newRow("a fixed-id getter whose record is gone") << RegistryCall([](Settings &s) {
            s.settingsById.erase(LANGUAGE_SETTING);
            s.language();
        }) << true << badKey;
    }

    void failuresThrowTheirOwnTexts()
    {
        QFETCH(RegistryCall, call);
        QFETCH(bool, outOfRange);
        QFETCH(QString, message);
        Settings settings;
        QString caught;
        bool caughtOutOfRange = false;
        // std::out_of_range derives from std::logic_error, not std::runtime_error, so neither
        // handler can take the other's exception. If nothing is thrown, caught stays empty and the
        // message comparison fails; any other exception escapes and fails the test.
        try {
            call(settings);
        } catch (const std::out_of_range &error) {
            caughtOutOfRange = true;
            caught = QString::fromLatin1(error.what());
        } catch (const std::runtime_error &error) {
            caught = QString::fromLatin1(error.what());
        }
        QCOMPARE(caught, message);
        QCOMPARE(caughtOutOfRange, outOfRange);
    }

    // Storing and reporting are separate: a known setting takes the new value in every row, but a
    // report is made only when the value differs under the setting's data type.
    void setValueReportsOnlyChanges_data()
    {
        QTest::addColumn<SettingType>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("the current value again")
            << SHOW_TAB_BAR_SETTING << QVariant(true) << false << QVariant(true);
        QTest::newRow("a new value")
            << SHOW_TAB_BAR_SETTING << QVariant(false) << true << QVariant(false);
        // The size starts as the integer 12. The text "12" counts as equal, so nothing is
        // reported, yet the stored variant changes from an integer to a text.
        QTest::newRow("an equal value of another type is still stored")
            << TABLE_FONT_SIZE_SETTING << QVariant(QStringLiteral("12")) << false
            << QVariant(QStringLiteral("12"));
        // Writing to NO_SETTING is silently ignored, whereas reading it through intValue or
        // valueText throws.
        QTest::newRow("no setting") << NO_SETTING << QVariant(5) << false << QVariant();
    }

    void setValueReportsOnlyChanges()
    {
        QFETCH(SettingType, id);
        QFETCH(QVariant, value);
        QFETCH(bool, reported);
        QFETCH(QVariant, stored);
        Settings settings;
        // Declared after the registry, so nothing done while building the registry is recorded,
        // and recording ends before the registry is destroyed.
        RecordingScope recording;
        settings.setValue(id, value);
        const auto changes = recording.changes();
        QCOMPARE(changes.size(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(changes.front().id, int(id));
            QCOMPARE(changes.front().value, stored);
        }
        // NO_SETTING has no record, and at() would throw for it.
        if (id != NO_SETTING)
            QCOMPARE(settings.settingsById.at(id)->value, stored);
        // A write to an unknown id must not add a record.
        QCOMPARE(int(settings.settings.size()), 88);
    }

    // Two toggles bring the value back to true, but both steps are reported, each with the value
    // after the toggle: false, then true.
    void toggleReportsEachTime()
    {
        Settings settings;
        RecordingScope recording;
        settings.toggleBoolValue(SHOW_TAB_BAR_SETTING);
        QCOMPARE(settings.boolValue(SHOW_TAB_BAR_SETTING), false);
        settings.toggleBoolValue(SHOW_TAB_BAR_SETTING);
        QCOMPARE(settings.boolValue(SHOW_TAB_BAR_SETTING), true);
        const auto changes = recording.changes();
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes[0].value, QVariant(false));
        QCOMPARE(changes[1].value, QVariant(true));
    }

    // Equality depends on the data type. For doubles, 1.0 and 1.0000001 differ by 1e-7 and count
    // as equal, while 1.00001 is 1e-5 away and does not.
    void valuesEqualByDataType_data()
    {
        QTest::addColumn<SettingDataType>("type");
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("doubles within a millionth")
            << DOUBLE_TYPE << QVariant(1.0) << QVariant(1.0000001) << true;
        QTest::newRow("doubles a hundred-thousandth apart")
            << DOUBLE_TYPE << QVariant(1.0) << QVariant(1.00001) << false;
        // Floats near 2 are about 2.4e-7 apart, so 2.0000004f is stored roughly 4.8e-7 above 2.
        // The two values really differ, but by less than a millionth.
        QTest::newRow("floats within a millionth")
            << FLOAT_TYPE << QVariant(2.0f) << QVariant(2.0000004f) << true;
        QTest::newRow("bool and its text")
            << BOOL_TYPE << QVariant(true) << QVariant(QStringLiteral("true")) << true;
        QTest::newRow("texts differing in case") << STRING_TYPE << QVariant(QStringLiteral("a"))
                                                 << QVariant(QStringLiteral("A")) << false;
        QTest::newRow("an enumeration as int and as its own type")
            << LINE_ENDING_TYPE << QVariant(1) << QVariant::fromValue(UNIX) << true;
        QTest::newRow("two enumeration values")
            << ENCODING_TYPE << QVariant::fromValue(UTF8) << QVariant::fromValue(UTF16LE) << false;
        QTest::newRow("an integer and its text")
            << POSITIVE_INT_TYPE << QVariant(12) << QVariant(QStringLiteral("12")) << true;
        QTest::newRow("fonts of one family")
            << FONT_TYPE << QVariant::fromValue(QFont(QStringLiteral("Verdana")))
            << QVariant::fromValue(QFont(QStringLiteral("Verdana"))) << true;
        QTest::newRow("fonts of two families")
            << FONT_TYPE << QVariant::fromValue(QFont(QStringLiteral("Verdana")))
            << QVariant::fromValue(QFont(QStringLiteral("Cascadia Mono"))) << false;
        Theme dracula;
        dracula.setTheme(QStringLiteral("dracula"));
        // Differs from the first theme only in the names used for the system's modes. The row
        // expects equality, so themes are compared by their current name alone, and a change in
        // the mode names does not count as a change.
        Theme draculaFollowing = dracula;
        draculaFollowing.setSystemThemeNames(QStringLiteral("Sepia"), QString());
        Theme sepia;
        sepia.setTheme(QStringLiteral("sepia"));
        QTest::newRow("themes of one name") << THEME_TYPE << QVariant::fromValue(dracula)
                                            << QVariant::fromValue(draculaFollowing) << true;
        QTest::newRow("themes of two names")
            << THEME_TYPE << QVariant::fromValue(dracula) << QVariant::fromValue(sepia) << false;
        // 30 is not a type with a comparison of its own, so both sides are turned into text: the
        // integer 1 becomes "1" and matches.
        QTest::newRow("an unknown type compares texts")
            << SettingDataType(30) << QVariant(1) << QVariant(QStringLiteral("1")) << true;
    }

    void valuesEqualByDataType()
    {
        QFETCH(SettingDataType, type);
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, equal);
        Setting setting;
        setting.dataType = type;
        QCOMPARE(setting.valuesEqual(a, b), equal);
        // Checked both ways round because the operands may hold different variant types, and the
        // result must not depend on which one is converted.
        QCOMPARE(setting.valuesEqual(b, a), equal);
    }

    // Numbers are written with six significant digits and no trailing zeros. 1e6 needs seven
    // digits before the point, so it becomes "1e+06", and 0.00001 becomes "1e-05". Reading such a
    // text back can lose precision: one third returns as 0.333333.
    void valueToTextConverters_data()
    {
        QTest::addColumn<SettingDataType>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one third") << DOUBLE_TYPE << QVariant(1.0 / 3.0) << "0.333333";
        QTest::newRow("one million") << DOUBLE_TYPE << QVariant(1e6) << "1e+06";
        QTest::newRow("a small fraction") << DOUBLE_TYPE << QVariant(0.00001) << "1e-05";
        QTest::newRow("trailing zeros dropped") << DOUBLE_TYPE << QVariant(2.5) << "2.5";
        // As a double, 0.1f is about 0.10000000149; cutting to six digits hides the float's
        // rounding error.
        QTest::newRow("a float") << FLOAT_TYPE << QVariant(0.1f) << "0.1";
        QTest::newRow("refresh behaviour in lower case")
            << REFRESH_BEHAVIOR_TYPE << QVariant::fromValue(ASK) << "ask";
        // A number outside the enumeration gives a text instead of an exception.
        QTest::newRow("an invalid refresh behaviour")
            << REFRESH_BEHAVIOR_TYPE << QVariant(3) << "invalid";
        // The same text stands for 2 in this type and for 0 in the next, so a stored number means
        // nothing without its data type.
        QTest::newRow("BOM policy in setting form") << BOM_POLICY_TYPE << QVariant(2) << "no_write";
        QTest::newRow("write BOM in setting form") << WRITE_BOM_TYPE << QVariant(0) << "no_write";
        QTest::newRow("line ending by name") << LINE_ENDING_TYPE << QVariant(2) << "Unix";
        QTest::newRow("a text that reads as no theme")
            << THEME_TYPE << QVariant(QStringLiteral("dark")) << "";
        QTest::newRow("a font by family")
            << FONT_TYPE << QVariant::fromValue(QFont(QStringLiteral("Cascadia Mono")))
            << "Cascadia Mono";
    }

    void valueToTextConverters()
    {
        QFETCH(SettingDataType, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        const Settings settings;
        // Calls the converter directly, without a record, so a row can pair a data type with a
        // value that no built-in setting holds.
        QCOMPARE(settings.valueToStringConverters->at(type)(value), text);
    }

    void fileTextsOfAFreshRegistry_data()
    {
        QTest::addColumn<SettingType>("id");
        QTest::addColumn<bool>("ofDefault");
        QTest::addColumn<QString>("text");
        QTest::newRow("line ending") << LINE_ENDING_FILE_SAVE_SETTING << false << "Windows";
        QTest::newRow("refresh behaviour") << REFRESH_BEHAVIOR_SETTING << false << "refresh";
        QTest::newRow("BOM policy of new UTF-8 files")
            << BOM_POLICY_UTF8_SETTING << false << "no_write";
        QTest::newRow("default theme") << THEME_SETTING << true << "System";
        QTest::newRow("default light theme") << DEFAULT_LIGHT_THEME_SETTING << true << "";
        QTest::newRow("encoding") << ENCODING_RELOAD_SETTING << false << "UTF-8";
        // The text of the font is its family only; the size lives in a setting of its own.
        QTest::newRow("table font") << TABLE_FONT_SETTING << false << "Verdana";
        QTest::newRow("bool") << SAVE_WITH_TRAILING_DELIMITERS_SETTING << true << "true";
    }

    void fileTextsOfAFreshRegistry()
    {
        QFETCH(SettingType, id);
        QFETCH(bool, ofDefault);
        QFETCH(QString, text);
        const Settings settings;
        // Rows marked ofDefault read the default's text, the others the current value's text. Both
        // use the form checked in the converter table above.
        QCOMPARE(ofDefault ? settings.defaultValueText(id) : settings.valueText(id), text);
    }

    // An enumeration may sit in its variant as its own type or as a plain int, and the typed
    // getters must read both. The line ending is stored here as UNIX itself, the parsing standard
    // as an int.
    void typedGettersReadEitherEnumerationForm()
    {
        Settings settings;
        QCOMPARE(settings.intValue(TABLE_FONT_SIZE_SETTING), 12);
        QCOMPARE(settings.encoding(ENCODING_FILE_SAVE_SETTING), UTF8);
        QCOMPARE(settings.refreshBehavior(REFRESH_BEHAVIOR_SETTING), AUTO_REFRESH);
        QCOMPARE(settings.stringValue(DELIMITER_FILE_SAVE_SETTING), QStringLiteral(","));
        settings.setVariantValue(LINE_ENDING_FILE_SAVE_SETTING, QVariant::fromValue(UNIX));
        QCOMPARE(settings.lineEnding(LINE_ENDING_FILE_SAVE_SETTING), UNIX);
        settings.setVariantValue(PARSING_STANDARD_RELOAD_SETTING, QVariant(int(ALL_QUOTES)));
        QCOMPARE(settings.parsingStandard(PARSING_STANDARD_RELOAD_SETTING), ALL_QUOTES);
        settings.setVariantValue(DATE_ORDERING_SETTING, QVariant::fromValue(YMD));
        QCOMPARE(settings.dateOrdering(), YMD);
        settings.setVariantValue(CONSOLE_PANEL_PLACEMENT, QVariant::fromValue(SEPARATE));
        QCOMPARE(settings.panelPlacement(CONSOLE_PANEL_PLACEMENT), SEPARATE);
        // These getters take no id because each is tied to one fixed setting; the values expected
        // here are the ones a new registry starts with.
        QCOMPARE(settings.language(), ENGLISH);
        QCOMPARE(settings.numberFormat(), DOT_DECIMAL);
        QCOMPARE(settings.uuidType(), V4);
        QCOMPARE(settings.fileHandlingMode(), EDIT);
    }

    void tableFontIsTheFamilyBeforeAndAfterParsing()
    {
        Settings settings;
        QCOMPARE(settings.tableFont().family(), QStringLiteral("Verdana"));
        // Parsing may leave the value in another form than the built-in default has, so the same
        // family is checked before and after it.
        settings.settingsById.at(TABLE_FONT_SETTING)->setValueFromText(QStringLiteral("Verdana"));
        QCOMPARE(settings.tableFont().family(), QStringLiteral("Verdana"));
        QCOMPARE(settings.tableFont().italic(), false);
        // A font turned into text can list further fields after the family, separated by commas.
        // Taking the part before the first comma works for that form and for a bare family name
        // alike.
        QCOMPARE(settings.stringValue(TABLE_FONT_SETTING).section(QLatin1Char(','), 0, 0),
                 QStringLiteral("Verdana"));
    }

    // Covers each way a registry is duplicated in these tests. The moved row matters because the
    // maps refer to records: after the move they must still lead to the records the new owner
    // holds.
    void copiesOwnTheirRecords_data()
    {
        QTest::addColumn<CopyMaker>("makeCopy");
        QTest::newRow("copy constructed")
            << CopyMaker([](const Settings &s) { return Settings(s); });
        QTest::newRow("copy assigned") << CopyMaker([](const Settings &s) {
            Settings copy;
            copy = s;
            return copy;
        });
        QTest::newRow("copied, then moved") << CopyMaker([](const Settings &s) {
            Settings copy(s);
            Settings moved(std::move(copy));
            return moved;
        });
        QTest::newRow("clone") << CopyMaker([](const Settings &s) { return s.clone(); });
    }

    void copiesOwnTheirRecords()
    {
        QFETCH(CopyMaker, makeCopy);
        Settings source;
        // Changed before copying, so a copy that merely built a fresh registry would be caught: it
        // would show true and an unset user flag.
        source.setBoolValue(SHOW_TAB_BAR_SETTING, false);
        source.settingsById.at(SHOW_TAB_BAR_SETTING)->userValueSet = true;
        Settings copy = makeCopy(source);

        QCOMPARE(copy.boolValue(SHOW_TAB_BAR_SETTING), false);
        QCOMPARE(copy.settingsById.at(SHOW_TAB_BAR_SETTING)->userValueSet, true);
        QCOMPARE(int(copy.settings.size()), 88);
        QCOMPARE(copy.builtInCount, 88);

        // Independence is checked in both directions: writing 14 to the copy leaves the source at
        // 12, and writing 9 to the source below leaves the copy at 12.
        copy.setIntValue(TABLE_FONT_SIZE_SETTING, 14);
        QCOMPARE(copy.intValue(TABLE_FONT_SIZE_SETTING), 14);
        QCOMPARE(source.intValue(TABLE_FONT_SIZE_SETTING), 12);

        source.setIntValue(TEXT_EDITOR_FONT_SIZE_SETTING, 9);
        QCOMPARE(copy.intValue(TEXT_EDITOR_FONT_SIZE_SETTING), 12);

        // The maps of the copy point at the copy's own records.
        copy.settingsById.at(NUMBER_OF_HEADER_ROWS_SETTING)->setValueFromText(QStringLiteral("3"));
        // The value was written through the id map and is now read through the getter, the name
        // map and the key lookup. All must see 3, which holds only if they lead to the same
        // record. The source staying at 1 shows that this record is not shared with it.
        QCOMPARE(copy.intValue(NUMBER_OF_HEADER_ROWS_SETTING), 3);
        QCOMPARE(copy.settingsByName.at(QStringLiteral("Number of Header Rows"))->value,
                 QVariant(3));
        QCOMPARE(copy.settingByKey(QStringLiteral("core|NUMBER_OF_HEADER_ROWS_SETTING"))->value,
                 QVariant(3));
        QCOMPARE(source.intValue(NUMBER_OF_HEADER_ROWS_SETTING), 1);
    }

    void copiesStayApartAcrossAQueuedSignal()
    {
        QThread thread;
        RegistryEcho echo;
        // Slots reached through queued connections run on the thread their object lives in, so the
        // echo moves before it is connected and before anything is sent.
        echo.moveToThread(&thread);
        Sender sender;
        ThreadHandoff::connectQueued(&sender, &Sender::settingsSignal, &echo,
                                     &RegistryEcho::onSettings);
        ThreadHandoff::connectQueued(&sender, &Sender::settingSignal, &echo,
                                     &RegistryEcho::onSetting);
        ThreadHandoff::connectQueued(&echo, &RegistryEcho::settingsBackSignal, this,
                                     &TestSettingsRegistry::onSettingsBack);
        ThreadHandoff::connectQueued(&echo, &RegistryEcho::settingBackSignal, this,
                                     &TestSettingsRegistry::onSettingBack);
        thread.start();

        Settings source;
        // Both signals are sent while the source is still unchanged; the second carries one record
        // by value, taken out of the registry.
        Q_EMIT sender.settingsSignal(source);
        Q_EMIT sender.settingSignal(*source.settingsById.at(SHOW_TAB_BAR_SETTING));
        // Keeps processing events while it waits. The answers arrive as queued calls on this
        // thread, so simply blocking would never let them in.
        QTRY_VERIFY(backSettings.has_value() && backSetting.has_value());

        QCOMPARE(backSettings->intValue(TABLE_FONT_SIZE_SETTING), 20);
        QCOMPARE(source.intValue(TABLE_FONT_SIZE_SETTING), 12);
        QCOMPARE(backSetting->value, QVariant(false));
        QCOMPARE(source.boolValue(SHOW_TAB_BAR_SETTING), true);

        // Gives the three registries different sizes, 30 here, 40 in the source and 20 in the
        // echo, so records shared between any two of them would show up in the checks below.
        backSettings->setIntValue(TABLE_FONT_SIZE_SETTING, 30);
        source.setIntValue(TABLE_FONT_SIZE_SETTING, 40);
        thread.quit();
        // Must come before reading echo.kept: once the worker has finished, its writes are visible
        // here and nothing else touches the member.
        QVERIFY(thread.wait());
        QCOMPARE(echo.kept.intValue(TABLE_FONT_SIZE_SETTING), 20);
        QCOMPARE(backSettings->intValue(TABLE_FONT_SIZE_SETTING), 30);
    }

    void settingByKeyIsExact()
    {
        Settings settings;
        Setting *theme = settings.settingByKey(QStringLiteral("core|THEME_SETTING"));
        QVERIFY(theme);
        QCOMPARE(theme->id, THEME_SETTING);
        // Keys match by exact case, and an unknown key gives a null pointer instead of throwing,
        // so callers have to test the result before using it.
        QVERIFY(!settings.settingByKey(QStringLiteral("CORE|THEME_SETTING")));
        QVERIFY(!settings.settingByKey(QString()));
    }

    void themeOfAFreshRegistryFollowsTheSystem()
    {
        const Settings settings;
        const Theme theme = settings.theme();
        // While the system is followed, the current name is "System" and not a real theme's name;
        // the themes to show are found under the light and dark mode names.
        QVERIFY(theme.followsSystem());
        QCOMPARE(theme.currentThemeName(), QStringLiteral("System"));
        QCOMPARE(theme.lightModeThemeName(), QStringLiteral("Light"));
        QCOMPARE(theme.darkModeThemeName(), QStringLiteral("Dark"));
    }

    void setThemeTakesTheDefaultModeThemes()
    {
        Settings settings;
        // Written straight to the record and before recording starts, so the single report
        // expected below can only come from setTheme.
        settings.settingsById.at(DEFAULT_DARK_THEME_SETTING)
            ->setValueFromText(QStringLiteral("dracula"));
        RecordingScope recording;
        Theme sepia;
        sepia.setTheme(QStringLiteral("Sepia"));
        settings.setTheme(sepia);
        QCOMPARE(recording.changes().size(), 1);
        const Theme stored = settings.theme();
        QCOMPARE(stored.currentThemeName(), QStringLiteral("Sepia"));
        // The given theme had no mode names set. setTheme takes them from the default theme
        // settings: dark is the "dracula" entered above, returned in its proper spelling, and
        // light stays "Light".
        QCOMPARE(stored.darkModeThemeName(), QStringLiteral("Dracula"));
        QCOMPARE(stored.lightModeThemeName(), QStringLiteral("Light"));
        QCOMPARE(settings.valueText(THEME_SETTING), QStringLiteral("Sepia"));
    }

private:
    // Empty until the matching back slot has run, so has_value() doubles as the sign of arrival.
    std::optional<Settings> backSettings;
    std::optional<Setting> backSetting;
};

// The generated main sets up the application object that QFont needs. The moc file has to be
// included because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TestSettingsRegistry)
#include "tst_settings_registry.moc"
