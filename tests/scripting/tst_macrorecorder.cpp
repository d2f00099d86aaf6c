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
};

QTEST_MAIN(TestMacroRecorder)
#include "tst_macrorecorder.moc"
