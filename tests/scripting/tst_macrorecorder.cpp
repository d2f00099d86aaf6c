#include "scripting/macrorecorder/macrorecorder.h"
#include "settings/settings.h"

#include <QtTest>

class TestMacroRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        MacroRecorder &recorder = MacroRecorder::instance();
        recorder.stopRecording();
        while (recorder.suspensionDepth() > 0)
            recorder.resume();
    }

    void instanceIsOne() { QCOMPARE(&MacroRecorder::instance(), &MacroRecorder::instance()); }

    void setValueIsRecorded_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<int>("suspensions");
        QTest::addColumn<int>("resumes");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("recording, a change") << true << 0 << 0 << QVariant(14) << true;
        QTest::newRow("recording, the same value") << true << 0 << 0 << QVariant(12) << false;
        QTest::newRow("not recording") << false << 0 << 0 << QVariant(14) << false;
        QTest::newRow("suspended") << true << 1 << 0 << QVariant(14) << false;
        QTest::newRow("suspended twice, resumed once") << true << 2 << 1 << QVariant(14) << false;
        QTest::newRow("suspended and resumed") << true << 2 << 2 << QVariant(14) << true;
        QTest::newRow("resumed more often than suspended")
            << true << 1 << 3 << QVariant(14) << true;
    }

    void setValueIsRecorded()
    {
        QFETCH(bool, recording);
        QFETCH(int, suspensions);
        QFETCH(int, resumes);
        QFETCH(QVariant, value);
        QFETCH(bool, recorded);
        MacroRecorder &recorder = MacroRecorder::instance();
        Settings settings;
        recorder.startRecording();
        if (!recording)
            recorder.stopRecording();
        for (int i = 0; i < suspensions; ++i)
            recorder.suspend();
        for (int i = 0; i < resumes; ++i)
            recorder.resume();
        settings.setValue(TABLE_FONT_SIZE_SETTING, value);
        const auto changes = recorder.settingChanges();
        QCOMPARE(changes.size(), recorded ? 1 : 0);
        if (recorded) {
            QCOMPARE(changes.front().id, int(TABLE_FONT_SIZE_SETTING));
            QCOMPARE(changes.front().value, value);
        }
    }

    void resumeNeverGoesBelowZero()
    {
        MacroRecorder &recorder = MacroRecorder::instance();
        recorder.resume();
        recorder.resume();
        QCOMPARE(recorder.suspensionDepth(), 0);
        recorder.suspend();
        QCOMPARE(recorder.suspensionDepth(), 1);
        recorder.startRecording();
        recorder.recordSettingChange(SHOW_TAB_BAR_SETTING, false);
        QVERIFY(recorder.settingChanges().isEmpty());
        recorder.resume();
        recorder.recordSettingChange(SHOW_TAB_BAR_SETTING, false);
        QCOMPARE(recorder.settingChanges().size(), 1);
    }

    void startingAgainDropsTheEarlierRecording()
    {
        MacroRecorder &recorder = MacroRecorder::instance();
        recorder.startRecording();
        recorder.recordSettingChange(SYNC_PANES_SETTING, true);
        recorder.stopRecording();
        QVERIFY(!recorder.isRecording());
        QCOMPARE(recorder.settingChanges().size(), 1);
        recorder.startRecording();
        QVERIFY(recorder.isRecording());
        QVERIFY(recorder.settingChanges().isEmpty());
    }

    // Each step is "<kind> <tag>": "sel" a selection step, "edit" a table edit, "hidden" an
    // edit made while suspended, "blank" a record with a blank "op", "setting" a setting
    // change. The records kept are named by their tags.
    void operationsAreKeptInOrder_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("edits in order")
            << QStringList { "edit a", "edit b", "edit c" } << QStringList { "a", "b", "c" };
        QTest::newRow("a run of selections keeps its last")
            << QStringList { "sel a", "sel b", "sel c" } << QStringList { "c" };
        QTest::newRow("an edit between selections keeps both")
            << QStringList { "sel a", "edit b", "sel c" } << QStringList { "a", "b", "c" };
        QTest::newRow("an edit after a selection stays")
            << QStringList { "edit a", "sel b", "sel c", "edit d" }
            << QStringList { "a", "c", "d" };
        QTest::newRow("a setting change between selections keeps both")
            << QStringList { "sel a", "setting x", "sel b" } << QStringList { "a", "b" };
        QTest::newRow("a blank op is not kept and separates nothing")
            << QStringList { "sel a", "blank b", "sel c" } << QStringList { "c" };
        QTest::newRow("a suspended edit is not kept")
            << QStringList { "edit a", "hidden b", "edit c" } << QStringList { "a", "c" };
    }

    void operationsAreKeptInOrder()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, kept);
        MacroRecorder &recorder = MacroRecorder::instance();
        recorder.startRecording();
        for (const QString &step : steps) {
            const QString kind = step.section(QLatin1Char(' '), 0, 0);
            const QString tag = step.section(QLatin1Char(' '), 1);
            const auto record = [&tag](const char *op) {
                return QJsonObject { { QStringLiteral("op"), QString::fromLatin1(op) },
                                     { QStringLiteral("tag"), tag } };
            };
            if (kind == QLatin1String("sel")) {
                recorder.recordOperation(record("set_selection"));
            } else if (kind == QLatin1String("edit")) {
                recorder.recordOperation(record("set_cells"));
            } else if (kind == QLatin1String("hidden")) {
                recorder.suspend();
                recorder.recordOperation(record("set_cells"));
                recorder.resume();
            } else if (kind == QLatin1String("blank")) {
                recorder.recordOperation(record(" "));
            } else {
                recorder.recordSettingChange(SHOW_TAB_BAR_SETTING, false);
            }
        }
        QStringList tags;
        for (const QJsonObject &operation : recorder.operations())
            tags.append(operation.value(QStringLiteral("tag")).toString());
        QCOMPARE(tags, kept);
    }

    void operationsNeedARecording()
    {
        MacroRecorder &recorder = MacroRecorder::instance();
        const QJsonObject edit { { QStringLiteral("op"), QStringLiteral("set_cells") } };
        recorder.startRecording();
        recorder.recordOperation(edit);
        recorder.stopRecording();
        recorder.recordOperation(edit);
        QCOMPARE(recorder.operations().size(), 1);
        recorder.startRecording();
        QVERIFY(recorder.operations().isEmpty());
    }
};

QTEST_MAIN(TestMacroRecorder)
#include "tst_macrorecorder.moc"
