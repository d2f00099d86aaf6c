/*
 * Checks how setExternalSettings adds plug-in records behind the built-in ones, and what clones
 * and copies of a Settings do with them. A given record is normalised, receives a key, and is put
 * both in the settings list and in the settingsByName map; it gets no usable id, so tests reach it
 * through settingByKey or its position. A further call replaces the plug-in records of the call
 * before it. Test functions build their own Settings, but the macro recorder is one shared object,
 * so the test that uses it has to put it back.
 */
#include "platform/platformcolorscheme.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "settings/settings.h"
#include "support/pluginsetting.h"

#include <QtTest>

#include <memory>

namespace {

// Relies on the order of the list: the first builtInCount entries are built in and the rest come
// from plug-ins. With no plug-in records both numbers are 88 and the result is empty. The pointers
// do not own anything, so the Settings must outlive the returned list.
QList<const Setting *> pluginPart(const Settings &settings)
{
    QList<const Setting *> records;
    for (size_t i = size_t(settings.builtInCount); i < settings.settings.size(); ++i)
        records << settings.settings[i].get();
    return records;
}

// Joins each key with the name of the record it leads to. Comparing only the keys would miss a key
// that now leads to a record with another name.
QStringList keysOf(const Settings &settings)
{
    QStringList keys;
    for (const auto &[key, record] : settings.settingsByName)
        keys << key + QLatin1Char('=') + record->name;
    return keys;
}

} // namespace

// Expected counts build on 88 built-in records: one plug-in record makes 89, two make 90. Adding a
// built-in setting means updating these numbers.
class TestSettingsPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Light);
    }

    // Adds one record first, so that the empty list has something to remove. Without that step the
    // test would also pass if an empty list were simply ignored.
    void emptyListLeavesTheBuiltIns()
    {
        Settings settings;
        settings.setExternalSettings(
            { pluginSetting(QStringLiteral("plugin.a"), QStringLiteral("A")) });
        QCOMPARE(int(settings.settings.size()), 89);
        settings.setExternalSettings({});
        QCOMPARE(int(settings.settings.size()), 88);
        QCOMPARE(settings.builtInCount, 88);
        // There are 88 records and ids but only 82 names, so some built-ins share a name and the
        // map holds one record for each. Such settings have to be looked up by id to be sure of
        // getting the right one.
        QCOMPARE(int(settings.settingsByName.size()), 82);
        QCOMPARE(int(settings.settingsById.size()), 88);
        // Fixes which record a shared name leads to; a change in the order of registration could
        // alter it without changing any of the counts.
        QCOMPARE(settings.settingsByName.at(QStringLiteral("Show Tab Bar"))->id,
                 TEXT_EDITOR_SHOW_TAB_BAR_SETTING);
    }

    // The first five columns are what a plug-in hands in, the five after them are what must be
    // stored, and the last is the key under which the record is found.
    void recordsAreNormalised_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stableId");
        QTest::addColumn<QString>("alternateId");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("wantSource");
        QTest::addColumn<QString>("wantName");
        QTest::addColumn<QString>("wantStableId");
        QTest::addColumn<QString>("wantAlternateId");
        QTest::addColumn<QString>("wantCategory");
        QTest::addColumn<QString>("wantKey");
        // The source is trimmed and lower-cased. Because it starts with the plug-in prefix, it
        // becomes part of the key, so the name may equal that of a built-in setting without being
        // numbered.
        QTest::newRow("plug-in source, built-in name") << " Plugin.Tools "
                                                       << "Delimiter"
                                                       << ""
                                                       << ""
                                                       << ""
                                                       << "plugin.tools"
                                                       << "Delimiter"
                                                       << "Delimiter"
                                                       << "Delimiter"
                                                       << ""
                                                       << "plugin.tools|Delimiter";
        // The source becomes plain "plugin", which does not give a prefixed key. The bare name
        // then competes with the built-in "Delimiter" and turns into "Delimiter (2)". The ids are
        // taken from the name before it is numbered, so they stay "Delimiter".
        QTest::newRow("empty source takes a numbered name") << ""
                                                            << "Delimiter"
                                                            << ""
                                                            << ""
                                                            << " Files/Save "
                                                            << "plugin"
                                                            << "Delimiter (2)"
                                                            << "Delimiter"
                                                            << "Delimiter"
                                                            << "Files/Save"
                                                            << "Delimiter (2)";
        // A name of nothing but spaces counts as missing and is replaced by a fixed one, so the
        // key still has a readable part after the bar.
        QTest::newRow("blank name") << "plugin.x"
                                    << "   "
                                    << ""
                                    << ""
                                    << ""
                                    << "plugin.x"
                                    << "External Setting"
                                    << ""
                                    << ""
                                    << ""
                                    << "plugin.x|External Setting";
        // Spaces around a name are kept and are part of the key, so a lookup for "plugin.y|Width"
        // would not find this record. The two ids are trimmed.
        QTest::newRow("ids trimmed, name kept untrimmed") << "PLUGIN.Y"
                                                          << " Width "
                                                          << " width.id "
                                                          << " alt "
                                                          << ""
                                                          << "plugin.y"
                                                          << " Width "
                                                          << "width.id"
                                                          << "alt"
                                                          << ""
                                                          << "plugin.y| Width ";
        // "Tools" lacks the plug-in prefix, so the key is the name alone, and as no other record
        // has that name it gets no number. The missing alternate id is filled from the stable id
        // "u".
        QTest::newRow("source without the plug-in prefix, free name") << "Tools"
                                                                      << "Unique Name"
                                                                      << "u"
                                                                      << ""
                                                                      << ""
                                                                      << "tools"
                                                                      << "Unique Name"
                                                                      << "u"
                                                                      << "u"
                                                                      << ""
                                                                      << "Unique Name";
    }

    void recordsAreNormalised()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, stableId);
        QFETCH(QString, alternateId);
        QFETCH(QString, category);
        Setting input = pluginSetting(source, name);
        // Hands in the id of a built-in setting on purpose. If it were kept, the plug-in record
        // could take the place of the table font in settingsById.
        input.id = TABLE_FONT_SETTING;
        input.stableId = stableId;
        input.alternateId = alternateId;
        input.category = category;
        Settings settings;
        settings.setExternalSettings({ input });

        QCOMPARE(int(settings.settings.size()), 89);
        // Plug-in records follow the built-in ones, so with a single record handed in the last
        // entry is the one to look at.
        const Setting &stored = *settings.settings.back();
        // QTEST fetches the named column itself, which is why the wanted values are not fetched
        // above as the inputs are.
        QTEST(stored.source, "wantSource");
        QTEST(stored.name, "wantName");
        QTEST(stored.stableId, "wantStableId");
        QTEST(stored.alternateId, "wantAlternateId");
        QTEST(stored.category, "wantCategory");
        // The borrowed id has been cleared. The checks on settingsById below show the other half:
        // the table font still belongs to "core" and the map still has 88 entries.
        QCOMPARE(stored.id, NO_SETTING);
        QVERIFY(stored.external);
        QFETCH(QString, wantKey);
        // Compares addresses, not contents: the map and the list must share one record, or a value
        // set through one would not be seen through the other.
        QCOMPARE(settings.settingsByName.at(wantKey).get(), &stored);
        // Whatever the row adds, the plain name must still lead to the built-in setting. This is
        // what the numbering and the prefixed keys protect.
        QCOMPARE(settings.settingsByName.at(QStringLiteral("Delimiter"))->id,
                 DELIMITER_FILE_SAVE_SETTING);
        QCOMPARE(settings.settingsById.at(TABLE_FONT_SETTING)->source, QStringLiteral("core"));
        QCOMPARE(int(settings.settingsById.size()), 88);
    }

    // Two records without a source both want a name that is already taken. Numbers start at 2
    // because the built-in setting counts as the first, and the second record has to see the name
    // given to the first, so it gets 3.
    void clashingNamesAreNumbered()
    {
        Settings settings;
        settings.setExternalSettings({ pluginSetting(QString(), QStringLiteral("Delimiter")),
                                       pluginSetting(QString(), QStringLiteral("Delimiter")) });
        const auto records = pluginPart(settings);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0]->name, QStringLiteral("Delimiter (2)"));
        QCOMPARE(records[1]->name, QStringLiteral("Delimiter (3)"));
        QVERIFY(settings.settingsByName.count(QStringLiteral("Delimiter (3)")));
    }

    // Names are not numbered under a prefixed key. Both records stay in the list, 88 + 2 = 90, but
    // the key can lead to only one of them, and the later one wins.
    void sameKeyReplacesTheEntryAndKeepsBothRecords()
    {
        Settings settings;
        settings.setExternalSettings(
            { pluginSetting(QStringLiteral("plugin.a"), QStringLiteral("X")),
              pluginSetting(QStringLiteral("plugin.a"), QStringLiteral("X")) });
        QCOMPARE(int(settings.settings.size()), 90);
        QCOMPARE(settings.settingsByName.at(QStringLiteral("plugin.a|X")).get(),
                 settings.settings.back().get());
    }

    // Source is compared first, then category, then order: plugin.a comes before plugin.b, X
    // before Y, and within X the orders -1, 1, 2 give M, Z, A2. Z stands before A2 although its
    // name sorts later, so order outweighs name.
    void recordsAreOrderedBySourceCategoryOrderName()
    {
        auto make = [](const char *source, const char *category, int order, const char *name) {
            Setting setting = pluginSetting(QString::fromLatin1(source), QString::fromLatin1(name));
            setting.category = QString::fromLatin1(category);
            setting.order = order;
            return setting;
        };
        Settings settings;
        settings.setExternalSettings({ make("plugin.b", "", 0, "B"), make("plugin.a", "Y", 0, "A1"),
                                       make("plugin.a", "X", 2, "A2"),
                                       make("plugin.a", "X", 1, "Z"),
                                       make("plugin.a", "X", -1, "M") });
        QStringList names;
        for (const Setting *record : pluginPart(settings))
            names << record->name;
        QCOMPARE(names, QStringList({ "M", "Z", "A2", "A1", "B" }));
    }

    // These records name only a data type and a default, and the converters are chosen from the
    // type. Several results differ from those of built-in settings of the same kind, so the two
    // sets of expectations cannot be merged.
    void dataTypeFunctions_data()
    {
        QTest::addColumn<SettingDataType>("type");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("displayText");
        QTest::newRow("integer >= 0 refuses a negative")
            << NON_NEGATIVE_INT_TYPE << QVariant(4) << "-1" << QVariant(4) << "4";
        QTest::newRow("integer >= 0 takes zero")
            << NON_NEGATIVE_INT_TYPE << QVariant(4) << "0" << QVariant(0) << "0";
        QTest::newRow("integer >= 1 refuses zero")
            << POSITIVE_INT_TYPE << QVariant(3) << "0" << QVariant(3) << "3";
        QTest::newRow("integer takes a negative")
            << INT_TYPE << QVariant(3) << "-8" << QVariant(-8) << "-8";
        QTest::newRow("double") << DOUBLE_TYPE << QVariant(1.0) << "0.5" << QVariant(0.5) << "0.5";
        // The default 1.0 is shown as "1", without a decimal part.
        QTest::newRow("double refuses a word")
            << DOUBLE_TYPE << QVariant(1.0) << "half" << QVariant(1.0) << "1";
        // The leading space makes the text something other than "true", and the result is false
        // even though the default is true. Built-in booleans trim the text and fall back to their
        // default instead.
        QTest::newRow("bool is not trimmed")
            << BOOL_TYPE << QVariant(true) << " true" << QVariant(false) << "false";
        QTest::newRow("bool ignores case")
            << BOOL_TYPE << QVariant(false) << "TRUE" << QVariant(true) << "true";
        // Case is ignored here, while the built-in refresh setting refuses "Ask". The stored
        // variant holds the enumeration type and not a plain int, which the type check in the test
        // tells apart.
        QTest::newRow("refresh behaviour")
            << REFRESH_BEHAVIOR_TYPE << QVariant(0) << "Ask" << QVariant::fromValue(ASK) << "ask";
        QTest::newRow("encoding") << ENCODING_TYPE << QVariant(0) << "big5"
                                  << QVariant::fromValue(BIG5) << "Big5 (Chinese)";
        // The default is 1, yet an unknown word gives BOM_NO_WRITE: this type has a fixed fallback
        // and does not look at the default of the record.
        QTest::newRow("write BOM falls back to no_write")
            << WRITE_BOM_TYPE << QVariant(1) << "perhaps" << QVariant::fromValue(BOM_NO_WRITE)
            << "no_write";
        // Also a fixed fallback: the result is UNDEFINED and not the default 0, so a placement
        // that was not understood can be recognised afterwards.
        QTest::newRow("panel placement falls back to undefined")
            << PANEL_PLACEMENT_TYPE << QVariant(0) << "floating" << QVariant::fromValue(UNDEFINED)
            << "Undefined";
        QTest::newRow("text") << DOMAIN_TYPE << QVariant() << " example.org "
                              << QVariant(QStringLiteral(" example.org ")) << " example.org ";
        // With no converter for the type, the text replaces the value as it is, and the stored
        // type changes from the int of the default to a string.
        QTest::newRow("a type without converters stores the text")
            << SettingDataType(24) << QVariant(1) << "anything"
            << QVariant(QStringLiteral("anything")) << "anything";
    }

    void dataTypeFunctions()
    {
        QFETCH(SettingDataType, type);
        QFETCH(QVariant, defaultValue);
        QFETCH(QString, text);
        QFETCH(QVariant, stored);
        QFETCH(QString, displayText);
        Settings settings;
        settings.setExternalSettings(
            { pluginSetting(QStringLiteral("plugin.t"), QStringLiteral("T"), type, defaultValue) });
        Setting *record = settings.settingByKey(QStringLiteral("plugin.t|T"));
        // settingByKey returns a pointer, and QVERIFY leaves the test function when it is null, so
        // the lines after it can use the record.
        QVERIFY(record);
        record->setValueFromText(text);
        QCOMPARE(record->value, stored);
        QCOMPARE(record->value.metaType(), stored.metaType());
        QCOMPARE(record->valueToText(), displayText);
    }

    // A known name is brought to its proper spelling and an unknown one is kept. Setting the
    // unknown name second also shows that the theme recognised before does not linger in the text.
    void themeTypeKeepsACustomName()
    {
        Settings settings;
        settings.setExternalSettings(
            { pluginSetting(QStringLiteral("plugin.t"), QStringLiteral("T"), THEME_TYPE) });
        Setting *record = settings.settingByKey(QStringLiteral("plugin.t|T"));
        record->setValueFromText(QStringLiteral("dracula"));
        QCOMPARE(record->valueToText(), QStringLiteral("Dracula"));
        record->setValueFromText(QStringLiteral("Midnight Garden"));
        QCOMPARE(record->valueToText(), QStringLiteral("Midnight Garden"));
    }

    // Converters chosen by data type must only fill gaps. If they replaced the function the record
    // brought along, "abc" would be stored unchanged instead of as "ABC".
    void functionsARecordBringsStay()
    {
        Setting input = pluginSetting(QStringLiteral("plugin.own"), QStringLiteral("Own"));
        input.fromText
            = [](Setting &record, const QString &text) { record.value = text.toUpper(); };
        Settings settings;
        settings.setExternalSettings({ input });
        Setting *record = settings.settingByKey(QStringLiteral("plugin.own|Own"));
        record->setValueFromText(QStringLiteral("abc"));
        QCOMPARE(record->value, QVariant(QStringLiteral("ABC")));
        QCOMPARE(record->valueToText(), QStringLiteral("ABC"));
    }

    // Plug-in records carry NO_SETTING as their id, so a setter called with that id must neither
    // change one of them nor leave a line in a recorded macro.
    void pluginSettingsAreReachedOnlyThroughTheirRecord()
    {
        Settings settings;
        settings.setExternalSettings({ pluginSetting(
            QStringLiteral("plugin.p"), QStringLiteral("P"), BOOL_TYPE, QVariant(false)) });
        int reports = 0;
        // The writer counts its calls through a reference to a local variable. The recorder
        // outlives this function, so the writer has to be removed before the variable goes out of
        // scope.
        MacroRecorder::instance().setSettingLineWriter([&reports](int, const QVariant &) {
            ++reports;
            return QStringLiteral("zb.settings.x = 1");
        });
        MacroRecorder::instance().startRecording();
        // The record starts as false, so writing true would be visible in the check below if the
        // id led to it.
        settings.setBoolValue(NO_SETTING, true);
        MacroRecorder::instance().stopRecording();
        // Clears the writer before the first check, because a failing check returns from the
        // function at once and would skip any clean-up placed after it.
        MacroRecorder::instance().setSettingLineWriter({});
        QCOMPARE(reports, 0);
        QVERIFY(MacroRecorder::instance().lines().isEmpty());
        QCOMPARE(settings.settingByKey(QStringLiteral("plugin.p|P"))->value, QVariant(false));
        QVERIFY(!settings.settingsById.count(NO_SETTING));
    }

    // Two of the three records compete for the bare name "Encoding", so numbering is involved. The
    // second call has to release the names of the first; otherwise the same list would be given
    // higher numbers each time it is applied.
    void callingTwiceEqualsCallingOnce()
    {
        const QList<Setting> list { pluginSetting(QString(), QStringLiteral("Encoding")),
                                    pluginSetting(QStringLiteral("plugin.q"), QStringLiteral("Q")),
                                    pluginSetting(QStringLiteral("b"),
                                                  QStringLiteral("Encoding")) };
        Settings once;
        once.setExternalSettings(list);
        Settings twice;
        twice.setExternalSettings(list);
        twice.setExternalSettings(list);
        QCOMPARE(keysOf(twice), keysOf(once));
        QCOMPARE(twice.settings.size(), once.settings.size());
        // The keys compared above come from the map. This loop also compares the list position by
        // position, so a changed order or a leftover record is found too.
        for (size_t i = 0; i < once.settings.size(); ++i)
            QCOMPARE(twice.settings[i]->key(), once.settings[i]->key());
    }

    // A clone starts with the current state, here the value 7 and the user flag, and shares no
    // record with its source. Changes are tried in both directions, since a shared record would
    // show in either.
    void cloneCarriesPluginSettingsOfItsOwn()
    {
        Settings source;
        source.setExternalSettings({ pluginSetting(QStringLiteral("plugin.c"), QStringLiteral("C"),
                                                   NON_NEGATIVE_INT_TYPE, QVariant(5)) });
        source.settingByKey(QStringLiteral("plugin.c|C"))->setValueFromText(QStringLiteral("7"));
        source.settingByKey(QStringLiteral("plugin.c|C"))->userValueSet = true;

        Settings clone = source.clone();
        Setting *cloned = clone.settingByKey(QStringLiteral("plugin.c|C"));
        QVERIFY(cloned);
        QCOMPARE(cloned->value, QVariant(7));
        QVERIFY(cloned->userValueSet);

        cloned->setValueFromText(QStringLiteral("9"));
        QCOMPARE(cloned->value, QVariant(9));
        QCOMPARE(source.settingByKey(QStringLiteral("plugin.c|C"))->value, QVariant(7));
        // Reads the value through the clone's name map. If that map still pointed to the records
        // of the source, it would give 7 here and not 9.
        QCOMPARE(clone.settingsByName.at(QStringLiteral("plugin.c|C"))->value, QVariant(9));

        source.settingByKey(QStringLiteral("plugin.c|C"))->setValueFromText(QStringLiteral("1"));
        QCOMPARE(cloned->value, QVariant(9));
    }

    // Covers both ways to duplicate a Settings, clone() and the copy constructor. The source is
    // held by a unique_ptr so that it can be destroyed while the duplicates are still in use.
    void cloneOutlivesItsSource()
    {
        auto source = std::make_unique<Settings>();
        source->setExternalSettings({ pluginSetting(QStringLiteral("plugin.d"), QStringLiteral("D"),
                                                    DOUBLE_TYPE, QVariant(2.0)) });
        Settings clone = source->clone();
        Settings copy = *source;
        // From here on, anything in a duplicate that still refers to the source would be left
        // dangling, including what its converters may have captured.
        source.reset();

        // Goes over pointers because an initializer list of Settings would copy the objects again
        // and test those copies instead.
        for (Settings *settings : { &clone, &copy }) {
            Setting *record = settings->settingByKey(QStringLiteral("plugin.d|D"));
            QVERIFY(record);
            // Parsing after the source is gone shows that the converters came along. 0.25 has an
            // exact binary form, so the comparison is not affected by rounding.
            record->setValueFromText(QStringLiteral("0.25"));
            QCOMPARE(record->value, QVariant(0.25));
            QCOMPARE(record->valueToText(), QStringLiteral("0.25"));
            // Does the same with a built-in record, writing through the id map and reading through
            // intValue, so both must end at the same record of the duplicate.
            settings->settingsById.at(TABLE_FONT_SIZE_SETTING)
                ->setValueFromText(QStringLiteral("16"));
            QCOMPARE(settings->intValue(TABLE_FONT_SIZE_SETTING), 16);
        }
    }
};

QTEST_MAIN(TestSettingsPlugin)
#include "tst_settings_plugin.moc"
