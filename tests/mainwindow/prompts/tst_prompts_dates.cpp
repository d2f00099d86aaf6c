/*
 * Drives the prompt chains for converting date formats, stamping the current date and time, and
 * converting decimal notation. A typical test opens dates.csv in a fresh window, selects cells,
 * opens a step through a window slot and feeds answers to whichever launcher is presented. It then
 * checks the cells, the undo position and the breadcrumbs left in the pane. The steps share state
 * in window fields such as promptDateTime and dateConvertFromType, so tests set those before
 * opening the step that reads them.
 */
#include "core/utilities_datetime.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLabel>
#include <QUndoStack>
#include <QtTest>

namespace {

// dates.csv: a title row, then ISO date-times in column A, "Apr 10, 2020" dates in B, words in
// C and numbers in both notations in D.
TableView *openDates(MainWindow &window, const QTemporaryDir &dir)
{
    return openFixtureTable(window, dir, "/prompts/dates.csv");
}

// Rows first to last of one column, in visible indexes, the top cell the main one.
void selectColumnCells(TableView *view, int col, int first, int last)
{
    view->tableModel()->setMainRangeAndSelection(Range(first, col, 1),
                                                 { Range(first, col, last, col, 1) }, false);
}

// Both ends are inclusive: rows 1 to 3 give three strings, in row order.
QStringList columnText(const TableView *view, int col, int first, int last)
{
    const TableModel *model = view->tableModel();
    QStringList cells;
    for (int row = first; row <= last; ++row)
        cells << model->data(model->index(row, col)).toString();
    return cells;
}

// The launcher's order is kept, so tests can check which option comes first and compare whole
// lists.
QStringList responses(const Launcher *launcher)
{
    QStringList list;
    for (const OptionData &option : launcher->optionData())
        list << option.response;
    return list;
}

// An option that is not offered and one without a detail both give an empty string. Tests that
// must tell them apart also look at responses().
QString detailOf(const Launcher *launcher, const QString &response)
{
    for (const OptionData &option : launcher->optionData()) {
        if (option.response == response)
            return option.detail;
    }
    return {};
}

// The absolute index depends on what opening the table pushed, so tests compare it with an earlier
// reading.
int undoIndex(const TableView *view)
{
    return view->undoHistory()->index();
}

// Single-digit month, day, hour, minute and second make padded and unpadded output differ: "MM"
// gives 03 where "d" gives 5. UTC keeps the expected stamps independent of the machine's time
// zone.
const QDateTime moment(QDate(2024, 3, 5), QTime(6, 7, 8, 9), Qt::UTC);

} // namespace

class TestPromptsDates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sourceStepOffersWhatWasDetected_data();
    void sourceStepOffersWhatWasDetected();
    void sourceAnswerNamingNothingIsCustom();
    void customStepsShowTheTypedFormat_data();
    void customStepsShowTheTypedFormat();
    void typedSourceFormatBecomesTheBreadcrumb();
    void conversionsChangeCellsInOneStep_data();
    void conversionsChangeCellsInOneStep();
    void stampTypesRenderOneMoment();
    void stampsFillEverySelectedCell_data();
    void stampsFillEverySelectedCell();
    void answersNamingNoFormatChangeNothing_data();
    void answersNamingNoFormatChangeNothing();
    void numberFormatsConvertOppositeWays_data();
    void numberFormatsConvertOppositeWays();
    void commandSlotsOpenTheirChains_data();
    void commandSlotsOpenTheirChains();
};

void TestPromptsDates::sourceStepOffersWhatWasDetected_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("firstOption");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("breadcrumb");
    QTest::addColumn<QString>("nextPrompt");
    QTest::newRow("ISO date-times") << 0 << "Auto-Detected Format"
                                    << "ISO 8601 Format - Example: 2020-04-10T08:57:02"
                                    << "ISO 8601 Format"
                                    << "Select Format to Convert To:";
    QTest::newRow("spelled dates detect their format")
        << 1 << "Auto-Detected Format"
        << "Custom Format: MMM d, yyyy - Example: Apr 10, 2020"
        << "MMM d, yyyy"
        << "Select Format to Convert To:";
    // Column C holds words, so the auto-detected option must be absent. Its expected detail is
    // then the empty string that detailOf() returns for a missing option.
    QTest::newRow("no date: Enter chooses a custom format")
        << 2 << "Custom Format" << QString() << "Custom Format"
        << "Enter Current Date Format:";
}

void TestPromptsDates::sourceStepOffersWhatWasDetected()
{
    QFETCH(int, col);
    QFETCH(QString, firstOption);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openDates));
    // The names are aliases for the fixture's own members, so they stay valid as long as fixture
    // does.
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // Row 0 is the title row, so detection has to work with a title as the main cell above the
    // three data cells.
    selectColumnCells(view, col, 0, 3);
    window.onConvertDateTimeFormatFrom();
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Select Format to Convert From:"));
    const QStringList offered = responses(launcher);
    QCOMPARE(offered.value(0), firstOption);
    // The option must be present exactly when it is expected to come first, so it cannot turn up
    // further down the list for the word column.
    QCOMPARE(offered.contains(QStringLiteral("Auto-Detected Format")),
             firstOption == QLatin1String("Auto-Detected Format"));
    QTEST(detailOf(launcher, QStringLiteral("Auto-Detected Format")), "detail");
    // The empty answer accepts the first option, which is why the breadcrumb and the next prompt
    // depend on what was detected.
    QVERIFY(harness.answer(QString()));
    QTEST(harness.presented()->promptText(), "nextPrompt");
    QFETCH(QString, breadcrumb);
    // The breadcrumb names the format that was found, such as "MMM d, yyyy", and not the
    // "Auto-Detected Format" option that was accepted.
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList({ QStringLiteral("Select Format to Convert From: ") + breadcrumb }));
}

void TestPromptsDates::sourceAnswerNamingNothingIsCustom()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openDates));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    selectColumnCells(view, 0, 1, 3);
    window.onConvertDateTimeFormatFrom();
    // Typed text that hides every option.
    QVERIFY(harness.answer(QStringLiteral("qqqq")));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Enter Current Date Format:"));
    QCOMPARE(window.dateConvertFromType, DATETIME_CUSTOM);
    // The receiver is called directly with an empty answer. It has to report success and leave the
    // custom source step presented, as the unmatched text did.
    QVERIFY(window.onConvertDateTimeFormatFromReceived(QString()));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Enter Current Date Format:"));
}

void TestPromptsDates::customStepsShowTheTypedFormat_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("guideLine");
    // The two conversion steps prefix their preview with "Example: ", while the stamp step shows
    // the bare text that would be placed. The guide lines differ as well: the target step lists
    // fractional seconds where the other two list milliseconds.
    QTest::newRow("custom source") << "onCustomDateTimeFormatFrom"
                                   << "Enter Current Date Format:"
                                   << "Example: 2024"
                                   << "Milliseconds:";
    QTest::newRow("custom target") << "onCustomDateTimeFormatTo"
                                   << "Enter New Date Format:"
                                   << "Example: 2024"
                                   << "Fractional Seconds:";
    QTest::newRow("custom stamp shows the stamp itself") << "onCustomPlaceCurrentDateTimeStamp"
                                                         << "Enter Date/Time Format:"
                                                         << "2024"
                                                         << "Milliseconds:";
}

void TestPromptsDates::customStepsShowTheTypedFormat()
{
    QFETCH(QString, step);
    QFETCH(QString, guideLine);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openDates(window, dir));
    // Fixing the moment before the step opens makes "yyyy" preview as 2024 whatever the current
    // year is.
    window.promptDateTime = moment;
    QVERIFY(harness.invoke(step.toLatin1().constData()));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QTEST(launcher->promptText(), "prompt");
    QVERIFY(launcher->feedbackLabel()->text().isEmpty());
    const QString guide = launcher->descriptionLabel()->text();
    QVERIFY2(guide.contains(guideLine), qPrintable(guide));
    // The count is case-sensitive. "Fractional Seconds:" contains "Seconds:", so that guide has
    // two matches, while "Milliseconds:" has a lowercase s and leaves one.
    QCOMPARE(guide.count(QStringLiteral("Seconds:")), 1 + int(guideLine.contains(u"Seconds")));
    QVERIFY(guide.contains(QStringLiteral("2024-03-05 6:07:08.009 AM")));
    // This sentence belongs to the conversion steps, where the moment is just an example. For a
    // stamp it is the value to be placed.
    QCOMPARE(guide.contains(QStringLiteral("Example date/time is now")),
             step != QLatin1String("onCustomPlaceCurrentDateTimeStamp"));
    // The keys go to the editor without Return, so the feedback changes while the step stays open.
    QTest::keyClicks(launcher->promptEditor(), QStringLiteral("yyyy"));
    QTEST(launcher->feedbackLabel()->text(), "feedback");
}

void TestPromptsDates::typedSourceFormatBecomesTheBreadcrumb()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openDates));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    selectColumnCells(view, 2, 1, 3);
    window.onConvertDateTimeFormatFrom();
    QVERIFY(harness.answer(QStringLiteral("Custom Format")));
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList({ QStringLiteral("Select Format to Convert From: Custom Format") }));
    // The typed format replaces the text of the existing breadcrumb instead of adding a second
    // one, so the chain still shows one source step.
    QVERIFY(harness.answer(QStringLiteral("MMM d, yyyy")));
    QCOMPARE(window.dateConvertFromFormat, QStringLiteral("MMM d, yyyy"));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Select Format to Convert To:"));
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList({ QStringLiteral("Select Format to Convert From: MMM d, yyyy") }));
    const QList<PrevOptionWidget *> crumbs = window.activePaneView()->prevOptionList();
    QCOMPARE(crumbs.size(), 1);
    // Expanding the breadcrumb must lead back to the source step. The check after it polls, so the
    // step may also reopen from the event loop.
    Q_EMIT crumbs.first()->expandThisSignal();
    QTRY_COMPARE(harness.presented()->promptText(),
                 QStringLiteral("Select Format to Convert From:"));
}

void TestPromptsDates::conversionsChangeCellsInOneStep_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("converted");
    QTest::newRow("ISO to date only")
        << 0 << QStringList({ "Auto-Detected Format", "ISO 8601 Format (date only)" })
        << QStringList({ "2020-04-10", "2021-12-31", "2019-01-05" });
    // 1586509022 is 2020-04-10T08:57:02 in UTC, the example the source step gives for this column.
    // A local offset in the conversion would shift the number.
    QTest::newRow("ISO to Unix seconds")
        << 0 << QStringList({ "ISO 8601 Format", "Unix Epoch Time (seconds)" })
        << QStringList({ "1586509022", "1640995199", "1546669800" });
    QTest::newRow("detected spelled dates to ISO date only")
        << 1 << QStringList({ "Auto-Detected Format", "ISO 8601 Format (date only)" })
        << QStringList({ "2020-04-10", "2021-12-31", "2019-01-05" });
    // A custom format takes two answers on each side, the option and then the pattern, so this
    // chain has four steps.
    QTest::newRow("custom to custom")
        << 1 << QStringList({ "Custom Format", "MMM d, yyyy", "Custom Format", "yyyy/MM/dd" })
        << QStringList({ "2020/04/10", "2021/12/31", "2019/01/05" });
}

void TestPromptsDates::conversionsChangeCellsInOneStep()
{
    QFETCH(int, col);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, converted);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openDates));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    const QStringList before = columnText(view, col, 1, 3);
    const int steps = undoIndex(view);
    selectColumnCells(view, col, 1, 3);
    window.onConvertDateTimeFormatFrom();
    // Each answer goes to the launcher that the previous one opened, so the list must follow the
    // order of the chain.
    for (const QString &answer : answers)
        QVERIFY(harness.answer(answer));
    QTRY_COMPARE(columnText(view, col, 1, 3), converted);
    // Three cells change but the index moves by one, so the single undo below has to restore them
    // all.
    QCOMPARE(undoIndex(view), steps + 1);
    // Finishing the chain must clear its breadcrumbs.
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    view->undoHistory()->undo();
    QCOMPARE(columnText(view, col, 1, 3), before);
}

void TestPromptsDates::stampTypesRenderOneMoment()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openDates(window, dir));
    // A breadcrumb of another dialogue does not survive the stamp's first step.
    window.addLauncherPrevOption(new PrevOptionWidget(QStringLiteral("Q:"), QStringLiteral("A")));
    QCOMPARE(harness.breadcrumbTexts().size(), 1);
    window.promptDateTime = moment;
    window.onPlaceCurrentDateTimeStamp();
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    QCOMPARE(launcher->promptText(), QStringLiteral("Select Current Date/Time Format:"));
    // Strips the nine characters of "Example: " from the detail. An option that is not offered
    // gives an empty string, which would read as 0 in the number checks below.
    const auto example = [launcher](const char *response) {
        return detailOf(launcher, QString::fromLatin1(response)).mid(int(qstrlen("Example: ")));
    };
    QCOMPARE(example("Custom Format"), QStringLiteral("MM. d, yyyy h:m ap -> 03. 5, 2024 6:7 am"));
    const qint64 seconds = example("Unix Epoch Time (seconds)").toLongLong();
    const qint64 milliseconds = example("Unix Epoch Time (milliseconds)").toLongLong();
    QCOMPARE(seconds, moment.toSecsSinceEpoch());
    // Integer division drops the 9 milliseconds: 1709618828009 / 1000 is 1709618828. Equality
    // shows that both examples come from the same moment.
    QCOMPARE(seconds, milliseconds / 1000);
    // The first ten characters of the ISO form are its date, 2024-03-05.
    QCOMPARE(example("ISO 8601 Format (date only)"), example("ISO 8601 Format").left(10));
    QVERIFY(!example("Excel Format").isEmpty());
}

void TestPromptsDates::stampsFillEverySelectedCell_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("stamp");
    // The ISO stamp drops the 9 milliseconds and ends in Z for UTC, while the next row keeps them
    // as the final 009.
    QTest::newRow("ISO") << QStringList({ "ISO 8601 Format" }) << "2024-03-05T06:07:08Z";
    QTest::newRow("milliseconds") << QStringList({ "Unix Epoch Time (milliseconds)" })
                                  << "1709618828009";
    // The double quotes must keep "at" as literal text and not appear in the cell. The unpadded H
    // gives 6.
    QTest::newRow("custom") << QStringList({ "Custom Format", "yyyy \"at\" H" }) << "2024 at 6";
    // An empty pattern is a valid answer that places empty text. The selected cells hold words
    // beforehand, so the check shows that they were really overwritten.
    QTest::newRow("empty custom format") << QStringList({ "Custom Format", "" }) << "";
}

void TestPromptsDates::stampsFillEverySelectedCell()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, stamp);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openDates));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    selectColumnCells(view, 2, 1, 3);
    // The stamp is rendered from this field, which lets the cells be compared with constants
    // instead of the running clock.
    window.promptDateTime = moment;
    window.onPlaceCurrentDateTimeStamp();
    for (const QString &answer : answers)
        QVERIFY(harness.answer(answer));
    QTRY_COMPARE(columnText(view, 2, 1, 3), QStringList({ stamp, stamp, stamp }));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

void TestPromptsDates::answersNamingNoFormatChangeNothing_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("answer");
    QTest::newRow("target, scripted") << "onConvertDateTimeFormatTo"
                                      << "Nonsense";
    // The answer "qqqq" is a marker that the test types into the launcher. The other answers go
    // straight to the receiving method.
    QTest::newRow("target, Return with every option filtered out") << "onConvertDateTimeFormatTo"
                                                                   << "qqqq";
    QTest::newRow("stamp, scripted") << "onPlaceCurrentDateTimeStamp"
                                     << "Nonsense";
    QTest::newRow("stamp, empty") << "onPlaceCurrentDateTimeStamp"
                                  << "";
    QTest::newRow("number, before any conversion") << "onConvertNumberFormatTo"
                                                   << "Nonsense";
}

void TestPromptsDates::answersNamingNoFormatChangeNothing()
{
    QFETCH(QString, opener);
    QFETCH(QString, answer);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openDates));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // Columns A to D are selected, so a wrongly started date conversion, stamp or number
    // conversion would show up in one of the two columns compared below.
    view->tableModel()->setMainRangeAndSelection(Range(1, 0, 1), { Range(1, 0, 3, 3, 1) }, false);
    const QStringList before = columnText(view, 0, 1, 3) + columnText(view, 3, 1, 3);
    const int steps = undoIndex(view);
    // An earlier conversion's target must not be reused for an answer naming nothing.
    window.dateConvertFromType = DATETIME_ISO8601;
    window.dateConvertToType = DATETIME_UNIX_SECONDS;
    // This unrelated breadcrumb has to be gone at the end, even though the answer led to no
    // conversion.
    window.addLauncherPrevOption(new PrevOptionWidget(QStringLiteral("Q:"), QStringLiteral("A")));
    QVERIFY(QMetaObject::invokeMethod(&window, opener.toLatin1().constData()));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    bool result = true;
    // Typed input gives no return value to inspect, so the spy confirms that one response was sent
    // and result is set to false by hand. The cell and undo checks below then carry this case.
    if (answer == QLatin1String("qqqq")) {
        QSignalSpy answered(launcher, &Launcher::launcherResponseSignal);
        QVERIFY(harness.answer(answer));
        QCOMPARE(answered.size(), 1);
        result = false;
    } else if (opener == QLatin1String("onConvertDateTimeFormatTo")) {
        result = window.onConvertDateTimeFormatToReceived(answer);
    } else if (opener == QLatin1String("onPlaceCurrentDateTimeStamp")) {
        result = window.onPlaceCurrentDateTimeStampReceived(answer);
    } else {
        result = window.onConvertNumberFormatToReceived(answer);
        // 2 is neither of the values 0 and 1 that the two named formats set, so an unknown answer
        // selects neither notation.
        QCOMPARE(window.numberConvertToFormat, 2);
    }
    QVERIFY(!result);
    QCOMPARE(columnText(view, 0, 1, 3) + columnText(view, 3, 1, 3), before);
    // An unchanged index also rules out a step that rewrote the cells with the same text.
    QCOMPARE(undoIndex(view), steps);
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

void TestPromptsDates::numberFormatsConvertOppositeWays_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The answer names the target and the source is taken to be the other notation. "Dot Decimal"
    // therefore sets from 1 and to 0, and "Comma Decimal" sets the reverse.
    QTest::newRow("Dot Decimal reads commas") << 1 << "Dot Decimal"
                                              << "42137.24" << 1 << 0;
    QTest::newRow("Comma Decimal reads dots") << 2 << "Comma Decimal"
                                              << "42137,24" << 0 << 1;
}

void TestPromptsDates::numberFormatsConvertOppositeWays()
{
    QFETCH(int, row);
    QFETCH(QString, answer);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openDates));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // One cell is selected at a time, because rows 1 and 2 hold opposite notations and one answer
    // suits just one of them.
    selectColumnCells(view, 3, row, row);
    window.onConvertNumberFormatTo();
    QCOMPARE(harness.presented()->descriptionLabel()->text(),
             QStringLiteral("(Assumes numbers are currently in the opposite format.)"));
    QVERIFY(harness.answer(answer));
    QFETCH(QString, converted);
    QTRY_COMPARE(columnText(view, 3, row, row).value(0), converted);
    // The fields are read after the cell has changed, so they show the pair of formats this
    // conversion used.
    QTEST(window.numberConvertFromFormat, "from");
    QTEST(window.numberConvertToFormat, "to");
}

void TestPromptsDates::commandSlotsOpenTheirChains_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("options");
    // These five targets close both date lists in the same order. The lists differ in what comes
    // before them: the conversion also offers auto-detection, the stamp just a custom format.
    const QStringList fixed { "ISO 8601 Format", "ISO 8601 Format (date only)",
                              "Unix Epoch Time (seconds)", "Unix Epoch Time (milliseconds)",
                              "Excel Format" };
    QTest::newRow("convert date") << "commandConvertDateTimeFormat"
                                  << "Select Format to Convert From:"
                                  << QStringList({ "Auto-Detected Format", "Custom Format" })
            + fixed;
    QTest::newRow("date stamp") << "commandFillSelectedCellsWithCurrentDateTimeStampNow"
                                << "Select Current Date/Time Format:"
                                << QStringList({ "Custom Format" }) + fixed;
    QTest::newRow("number format")
        << "commandConvertNumberFormat"
        << "Select Format to Convert To:" << QStringList({ "Dot Decimal", "Comma Decimal" });
}

void TestPromptsDates::commandSlotsOpenTheirChains()
{
    QFETCH(QString, slot);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openDates));
    auto &[harness, dir, view] = fixture;
    // Column A holds ISO date-times, which is what makes the auto-detected option part of the
    // expected conversion list.
    selectColumnCells(view, 0, 1, 3);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QTEST(launcher->promptText(), "prompt");
    // The whole list is compared, so an added, missing or reordered option fails the test.
    QTEST(responses(launcher), "options");
}

QTEST_MAIN(TestPromptsDates)
#include "tst_prompts_dates.moc"
