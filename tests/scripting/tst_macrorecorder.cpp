/*
 * Drives the one shared MacroRecorder through starting, suspending and stopping, and checks which
 * lines it keeps. Operation records, ready text and setting changes enter by separate calls and
 * end up in the same list of lines. The recorder outlives each test, so cleanup() has to bring it
 * back to idle before the next one. Expected lines for records are written by
 * macroCodeForOperation, which means the tests fix the choice and order of lines, not their
 * wording.
 */
#include "scripting/macrorecorder/macrooperations.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "settings/settings.h"

#include <QJsonArray>
#include <QtTest>

namespace {

// The row is the only part that varies, so it tells one selection line from another in the
// expected lists.
QJsonObject selectionRecord(int row)
{
    const QJsonObject cell { { QStringLiteral("type"), QStringLiteral("cell") },
                             { QStringLiteral("row"), row },
                             { QStringLiteral("col"), 0 } };
    return { { QStringLiteral("op"), QStringLiteral("set_selection") },
             { QStringLiteral("selection"), QJsonArray { cell } } };
}

QJsonObject editRecord(int row)
{
    return { { QStringLiteral("op"), QStringLiteral("insert_rows") },
             { QStringLiteral("index"), row },
             { QStringLiteral("count"), 1 } };
}

// Three edits with different rows, so that the joined text holds three different statements.
QJsonObject compoundRecord()
{
    return { { QStringLiteral("op"), QStringLiteral("compound") },
             { QStringLiteral("operations"),
               QJsonArray { editRecord(1), editRecord(2), editRecord(3) } } };
}

// The line each kind of step leaves: "sel N" a selection step on row N, "edit N" an edit,
// "compound" three edits in one record, "text" a line with blanks and breaks around it.
QString lineOf(const QString &step)
{
    // "edit 4" splits into the kind "edit" and the row 4. A step without a number gives row 0,
    // which the compound and text steps do not use.
    const QString kind = step.section(QLatin1Char(' '), 0, 0);
    const int row = step.section(QLatin1Char(' '), 1).toInt();
    if (kind == QLatin1String("sel"))
        return macroCodeForOperation(selectionRecord(row));
    if (kind == QLatin1String("edit"))
        return macroCodeForOperation(editRecord(row));
    if (kind == QLatin1String("compound"))
        return macroCodeForOperation(compoundRecord());
    return QStringLiteral("zb.text()");
}

} // namespace

// The class has no members: whatever carries over between slots sits in the recorder.
class TestMacroRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and after each row of a table. Stopping an idle
    // recorder merely fails, so the result is ignored.
    void cleanup()
    {
        MacroRecorder &recorder = MacroRecorder::instance();
        recorder.stopRecording();
        // A writer may hold references to locals of the test that set it, as the one filling
        // "asked" does. It must be gone before the next test changes a setting.
        recorder.setSettingLineWriter({});
        // resume() takes off one level at a time, so a row that ended with two suspensions needs
        // two calls.
        while (recorder.suspensionDepth() > 0)
            recorder.resume();
    }

    void instanceIsOne() { QCOMPARE(&MacroRecorder::instance(), &MacroRecorder::instance()); }

    // Steps: "start", "stop", "suspend", "resume", "blank" (a blank line and a record with a
    // blank op), "blank sel" (a blank line given as a selection step), or a step of lineOf.
    // The lines kept are named by their steps; the messages are those of failed starts and
    // stops, in order.
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("messages");
        const QString already = QStringLiteral("A macro recording is already in progress.");
        const QString idle = QStringLiteral("No macro recording is in progress.");
        QTest::newRow("start, stop with nothing")
            << QStringList { "start", "stop" } << QStringList {} << QStringList {};
        // Stopping keeps the lines for reading; it is the next start that empties them.
        QTest::newRow("start, stop, start clears the lines")
            << QStringList { "start", "edit 1", "stop", "start" } << QStringList {}
            << QStringList {};
        QTest::newRow("lines stay after the stop")
            << QStringList { "start", "edit 1", "stop", "edit 2" } << QStringList { "edit 1" }
            << QStringList {};
        // A selection step replaces the line before it if that was a selection step too, so only
        // the last of a series stays. The edit is then appended after it.
        QTest::newRow("three selection steps then an edit")
            << QStringList { "start", "sel 1", "sel 2", "sel 3", "edit 4" }
            << QStringList { "sel 3", "edit 4" } << QStringList {};
        QTest::newRow("a selection step after an edit is appended")
            << QStringList { "start", "sel 1", "edit 2", "sel 3" }
            << QStringList { "sel 1", "edit 2", "sel 3" } << QStringList {};
        QTest::newRow("a blank text between two selection steps")
            << QStringList { "start", "sel 1", "blank", "sel 2" } << QStringList { "sel 2" }
            << QStringList {};
        // The blank text must not mark the last entry as a selection step. If it did, "sel 2"
        // would overwrite "edit 1".
        QTest::newRow("a blank selection text keeps the edit before it")
            << QStringList { "start", "edit 1", "blank sel", "sel 2" }
            << QStringList { "edit 1", "sel 2" } << QStringList {};
        QTest::newRow("a compound of three is one entry")
            << QStringList { "start", "compound", "sel 1" } << QStringList { "compound", "sel 1" }
            << QStringList {};
        QTest::newRow("lines are trimmed")
            << QStringList { "start", "text" } << QStringList { "text" } << QStringList {};
        // The depth goes 1, 2, then 1 after the first resume, so "edit 1" and "edit 2" are
        // dropped. The second resume brings it to 0 and "edit 3" is kept; the third leaves it at
        // 0.
        QTest::newRow("suspend twice, resume once, a third resume")
            << QStringList { "start",  "suspend", "suspend", "edit 1", "resume",
                             "edit 2", "resume",  "edit 3",  "resume", "edit 4" }
            << QStringList { "edit 3", "edit 4" } << QStringList {};
        // If the depth could fall to -1, the suspend after it would only bring it back to 0, and
        // "edit 1" would be recorded.
        QTest::newRow("a resume without a suspension does not bank one")
            << QStringList { "start", "resume", "suspend", "edit 1" } << QStringList {}
            << QStringList {};
        // A suspension made while idle does not carry into the recording that follows.
        QTest::newRow("start resets the suspensions")
            << QStringList { "suspend", "start", "edit 1" } << QStringList { "edit 1" }
            << QStringList {};
        QTest::newRow("start while recording keeps the recording")
            << QStringList { "start", "edit 1", "start", "edit 2" }
            << QStringList { "edit 1", "edit 2" } << QStringList { already };
        QTest::newRow("stop while idle")
            << QStringList { "stop" } << QStringList {} << QStringList { idle };
        QTest::newRow("stopping twice fails the second time")
            << QStringList { "start", "edit 1", "stop", "stop" } << QStringList { "edit 1" }
            << QStringList { idle };
        QTest::newRow("nothing is taken while idle")
            << QStringList { "edit 1", "sel 2", "text" } << QStringList {} << QStringList {};
    }

    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, messages);
        MacroRecorder &recorder = MacroRecorder::instance();
        // Each row starts from a recording of its own lines, then stops.
        recorder.startRecording();
        // This line shows whether a start clears the list. It must vanish in rows with a start and
        // survive in rows without one.
        recorder.appendLine(QStringLiteral("zb.earlier()"));
        recorder.stopRecording();
        QStringList failures;
        QStringList handedOver;
        for (const QString &step : std::as_const(steps)) {
            // Set afresh for each step, so that a successful start can be seen to leave the
            // message alone.
            QString error = QStringLiteral("untouched");
            if (step == QLatin1String("start")) {
                if (!recorder.startRecording(&error))
                    failures << error;
                else
                    QCOMPARE(error, QStringLiteral("untouched"));
            } else if (step == QLatin1String("stop")) {
                // Handing the lines over does not take them from the recorder: both lists must be
                // equal afterwards.
                if (!recorder.stopRecording(&handedOver, &error))
                    failures << error;
                else
                    QCOMPARE(handedOver, recorder.lines());
            } else if (step == QLatin1String("suspend")) {
                recorder.suspend();
            } else if (step == QLatin1String("resume")) {
                recorder.resume();
            } else if (step == QLatin1String("blank")) {
                // Neither way of giving nothing, blank text or a record whose op is blank, may
                // leave a line.
                recorder.appendLine(QStringLiteral(" \n\t"));
                recorder.recordOperation({ { QStringLiteral("op"), QStringLiteral("  ") } });
            } else if (step == QLatin1String("blank sel")) {
                recorder.appendLine(QStringLiteral("  "), true);
            } else if (step == QLatin1String("text")) {
                recorder.appendLine(QStringLiteral("\n  zb.text()\t \n"));
            } else if (step.startsWith(QLatin1String("sel "))) {
                // mid(4) skips "sel " and mid(5) below skips "edit ", which leaves the row number.
                recorder.recordOperation(selectionRecord(step.mid(4).toInt()));
            } else if (step.startsWith(QLatin1String("edit "))) {
                recorder.recordOperation(editRecord(step.mid(5).toInt()));
            } else {
                recorder.recordOperation(compoundRecord());
            }
        }
        QStringList expected;
        // Without a start in the row, the line from before the row is still there.
        if (!steps.contains(QStringLiteral("start")))
            expected << QStringLiteral("zb.earlier()");
        for (const QString &step : std::as_const(kept))
            expected << lineOf(step);
        QCOMPARE(recorder.lines(), expected);
        QCOMPARE(failures, messages);
        for (const QString &line : recorder.lines())
            QCOMPARE(line, line.trimmed());
    }

    void compoundHoldsItsStatements()
    {
        MacroRecorder &recorder = MacroRecorder::instance();
        recorder.startRecording();
        recorder.recordOperation(compoundRecord());
        QStringList lines;
        QVERIFY(recorder.stopRecording(&lines));
        QCOMPARE(lines.size(), 1);
        // The list has one entry, and its three statements are separated by line breaks inside it.
        // Code that counts steps must not count text lines.
        QCOMPARE(lines.first().split(QLatin1Char('\n')).size(), 3);
    }

    // The pointers for the lines and the message are optional. Each call is made once where it
    // succeeds and once where it fails, since the message is written only on failure.
    void nullPointersAreLeftAlone()
    {
        MacroRecorder &recorder = MacroRecorder::instance();
        QVERIFY(recorder.startRecording(nullptr));
        QVERIFY(!recorder.startRecording(nullptr));
        QVERIFY(recorder.stopRecording(nullptr, nullptr));
        QVERIFY(!recorder.stopRecording(nullptr, nullptr));
    }

    // The writer stands in for the layer that knows the setting names; the settings model
    // reports through the recorder as it does in the application.
    void settingChangesGoThroughTheWriter_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<int>("suspensions");
        QTest::addColumn<int>("resumes");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("recording, a change") << true << 0 << 0 << QVariant(14) << true;
        // A new Settings already holds 12, so setting it again is no change and the writer is not
        // asked.
        QTest::newRow("recording, the same value") << true << 0 << 0 << QVariant(12) << false;
        QTest::newRow("not recording") << false << 0 << 0 << QVariant(14) << false;
        QTest::newRow("suspended") << true << 1 << 0 << QVariant(14) << false;
        // Two suspensions less one resume leave a depth of 1, which still blocks the line.
        QTest::newRow("suspended twice, resumed once") << true << 2 << 1 << QVariant(14) << false;
        QTest::newRow("suspended and resumed") << true << 2 << 2 << QVariant(14) << true;
    }

    void settingChangesGoThroughTheWriter()
    {
        QFETCH(bool, recording);
        QFETCH(int, suspensions);
        QFETCH(int, resumes);
        QFETCH(QVariant, value);
        QFETCH(bool, recorded);
        MacroRecorder &recorder = MacroRecorder::instance();
        // Collects each call of the writer, to show that it is not even asked when nothing is to
        // be recorded.
        QList<QPair<int, QVariant>> asked;
        recorder.setSettingLineWriter([&asked](int id, const QVariant &changed) {
            asked.append({ id, changed });
            return QStringLiteral("zb.settings.size = %1").arg(changed.toInt());
        });
        // Built before the recording starts, so nothing done during its construction can count as
        // a change.
        Settings settings;
        recorder.startRecording();
        // Starting and then stopping, instead of not starting at all, clears the lines of earlier
        // tests. The list can then be expected to be empty.
        if (!recording)
            recorder.stopRecording();
        for (int i = 0; i < suspensions; ++i)
            recorder.suspend();
        for (int i = 0; i < resumes; ++i)
            recorder.resume();
        // The recorder is not called here: the line has to come from the settings object reporting
        // its own change.
        settings.setValue(TABLE_FONT_SIZE_SETTING, value);
        QCOMPARE(recorder.lines(),
                 recorded ? QStringList { QStringLiteral("zb.settings.size = 14") }
                          : QStringList {});
        QCOMPARE(asked.size(), recorded ? 1 : 0);
        if (recorded)
            QCOMPARE(asked.first(), qMakePair(int(TABLE_FONT_SIZE_SETTING), value));
    }

    void settingWithoutLineRecordsNothing()
    {
        MacroRecorder &recorder = MacroRecorder::instance();
        recorder.startRecording();
        // No writer is set at this point, since cleanup() took the last one away. The change must
        // then pass without a line.
        recorder.recordSettingChange(SYNC_PANES_SETTING, true);
        recorder.setSettingLineWriter([](int, const QVariant &) { return QStringLiteral(" "); });
        recorder.recordOperation(selectionRecord(1));
        recorder.recordSettingChange(SYNC_PANES_SETTING, true);
        // The blank line did not separate the two selection steps.
        recorder.recordOperation(selectionRecord(2));
        // The second selection step took the place of the first, so one line remains.
        QCOMPARE(recorder.lines(), QStringList { lineOf(QStringLiteral("sel 2")) });
    }

    void copiesOfSettingsRecordNothing()
    {
        MacroRecorder &recorder = MacroRecorder::instance();
        recorder.setSettingLineWriter(
            [](int id, const QVariant &) { return QStringLiteral("zb.settings.s%1 = 1").arg(id); });
        Settings settings;
        // Changed before the recording starts, so that the copies have a value set by hand to
        // carry over.
        settings.setBoolValue(SHOW_TAB_BAR_SETTING, false);
        recorder.startRecording();
        const Settings clone = settings.clone();
        Settings assigned;
        assigned = settings;
        QCOMPARE(clone.boolValue(SHOW_TAB_BAR_SETTING), false);
        QCOMPARE(assigned.boolValue(SHOW_TAB_BAR_SETTING), false);
        QVERIFY(recorder.lines().isEmpty());
        // Shows that the empty list above is due to the copying: the same object does record a
        // line once its value really changes.
        settings.setBoolValue(SHOW_TAB_BAR_SETTING, true);
        QCOMPARE(recorder.lines().size(), 1);
    }
};

QTEST_MAIN(TestMacroRecorder)
#include "tst_macrorecorder.moc"
