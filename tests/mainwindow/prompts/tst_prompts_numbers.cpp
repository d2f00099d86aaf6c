/*
 * Invokes window slots by name through a WindowHarness, feeds them text answers and checks the
 * resulting settings, table properties, sizes, undo steps and message boxes. Each test builds its
 * own harness, and those that need a table load the same small CSV into it. Tests either show a
 * prompt and answer it, then wait with a QTRY check for the result, or call the receiving slot
 * directly with the answer and compare at once. Message boxes are recorded as requests, and taking
 * them empties the record, so a test has to read them once and at the right point.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLabel>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

// The 1.5 is the only fractional number here. The decimals rows of tableNumbers read that cell, at
// model row 1 and column 0, because the header line is model row 0.
const QByteArray fourRows = "a,b,c\n1.5,2,3\n4,5,6\n7,8,9\n";

// The message of the one box shown since the last call; empty when none was.
QString shownMessage()
{
    // Two or more boxes also give the empty string. The callers look for a message that is not
    // empty, so a box shown twice fails them just as a missing one does.
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    return requests.size() == 1 ? requests.front().text : QString();
}

} // namespace

// The numeric preference prompts driven through a shown window: what each accepts, what it
// does with a refused answer and what it changes.
class TestPromptsNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its data by name: settingNumbers runs once for each row made in
    // settingNumbers_data. Renaming one without the other leaves the test without its rows.
    void settingNumbers_data();
    void settingNumbers();
    void tableNumbers_data();
    void tableNumbers();
    void breadcrumbsOnRefusal_data();
    void breadcrumbsOnRefusal();
    void defaultWidthIsOneUndoStepWithItsSetting();
    void defaultWidthRefusedIsNotAskedAgain_data();
    void defaultWidthRefusedIsNotAskedAgain();
    void defaultWidthWithoutTableWritesTheSettingOnly();
    void selectedWidths_data();
    void selectedWidths();
    void autoFitLimitsAreUndoSteps();
    void textEditorSizeIsAnnouncedAfterTheSlot();
};

// Each row names the slot, the text typed and the setting to look at. A message that is not empty
// marks a refused answer, and such rows carry -1 in the written column.
void TestPromptsNumbers::settingNumbers_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    // The setting id travels as an int, and settingNumbers casts it back to SettingType.
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("message");

    const QString bufferRows = QStringLiteral("Must be a whole number from 0 to 100000.");
    QTest::newRow("buffer rows 0 is written")
        << QByteArray("onSetNumBufferRowsPrompt") << "Number of Buffer Rows:"
        << "0" << int(NUMBER_OF_BUFFER_ROWS_SETTING) << 0 << QString();
    QTest::newRow("buffer rows -1 is asked again")
        << QByteArray("onSetNumBufferRowsPrompt") << "Number of Buffer Rows:"
        << "-1" << int(NUMBER_OF_BUFFER_ROWS_SETTING) << -1 << bufferRows;
    // A fraction is refused here and not cut or rounded, unlike in the width and height prompts
    // further down, where 80.7 gives 80 and 99.5 gives 100.
    QTest::newRow("buffer rows 2.5 is asked again")
        << QByteArray("onSetNumBufferRowsPrompt") << "Number of Buffer Rows:"
        << "2.5" << int(NUMBER_OF_BUFFER_ROWS_SETTING) << -1 << bufferRows;
    QTest::newRow("buffer rows 100000 is the largest")
        << QByteArray("onSetNumBufferRowsPrompt") << "Number of Buffer Rows:"
        << "100000" << int(NUMBER_OF_BUFFER_ROWS_SETTING) << 100000 << QString();
    // 100000000 still fits in an int, so this row reaches the upper bound itself and not a failed
    // conversion.
    QTest::newRow("buffer rows a hundred million is asked again")
        << QByteArray("onSetNumBufferRowsPrompt") << "Number of Buffer Rows:"
        << "100000000" << int(NUMBER_OF_BUFFER_ROWS_SETTING) << -1 << bufferRows;
    QTest::newRow("buffer columns 7")
        << QByteArray("onSetNumBufferColsPrompt") << "Number of Buffer Columns:"
        << "7" << int(NUMBER_OF_BUFFER_COLUMNS_SETTING) << 7 << QString();
    QTest::newRow("buffer columns past the bound")
        << QByteArray("onSetNumBufferColsPrompt") << "Number of Buffer Columns:"
        << "1001" << int(NUMBER_OF_BUFFER_COLUMNS_SETTING) << -1
        << QStringLiteral("Must be a whole number from 0 to 1000.");
    // The minimum table sizes start at 1, while the buffer counts accept 0.
    QTest::newRow("minimum rows 0 is refused")
        << QByteArray("onSetMinNumTableRowsPrompt") << "Minimum Number of Table Rows:"
        << "0" << int(MINIMUM_NUMBER_OF_TABLE_ROWS_SETTING) << -1
        << QStringLiteral("Must be a whole number from 1 to 10000000.");
    QTest::newRow("minimum rows a hundred million is refused")
        << QByteArray("onSetMinNumTableRowsPrompt") << "Minimum Number of Table Rows:"
        << "100000000" << int(MINIMUM_NUMBER_OF_TABLE_ROWS_SETTING) << -1
        << QStringLiteral("Must be a whole number from 1 to 10000000.");
    QTest::newRow("minimum columns 3")
        << QByteArray("onSetMinNumTableColsPrompt") << "Minimum Number of Table Columns:"
        << "3" << int(MINIMUM_NUMBER_OF_TABLE_COLUMNS_SETTING) << 3 << QString();
    QTest::newRow("an empty answer is no number")
        << QByteArray("onSetMinNumTableColsPrompt") << "Minimum Number of Table Columns:"
        << "" << int(MINIMUM_NUMBER_OF_TABLE_COLUMNS_SETTING) << -1
        << QStringLiteral("Must be a whole number from 1 to 100000.");
    // 2147483647 is the largest 32-bit signed int. Together with the next row it pins the exact
    // edge: this value is stored, and one that no longer fits is refused with the full range in
    // the message.
    QTest::newRow("table font size has no bound but the int")
        << QByteArray("onSetTableFontSizePrompt") << "Table Font Size (Whole Number):"
        << "2147483647" << int(TABLE_FONT_SIZE_SETTING) << 2147483647 << QString();
    QTest::newRow("table font size past the int names the range")
        << QByteArray("onSetTableFontSizePrompt") << "Table Font Size (Whole Number):"
        << "99999999999" << int(TABLE_FONT_SIZE_SETTING) << -1
        << QStringLiteral("Must be a whole number from 1 to 2147483647.");
}

// written -1: the setting keeps its value and the same question is asked again.
void TestPromptsNumbers::settingNumbers()
{
    QFETCH(QByteArray, prompt);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(int, setting);
    QFETCH(int, written);
    QFETCH(QString, message);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    const SettingType id = SettingType(setting);
    // Read before the prompt opens, so that a refused answer can be compared with the value from
    // before it.
    const int before = window.windowSettings().intValue(id);
    QVERIFY(harness.invoke(prompt.constData()));
    // The QPointer turns null once this launcher is destroyed. Waiting for that after the answer
    // means that a launcher found later is a new one and not the first one still on screen.
    QPointer<Launcher> first = harness.presented();
    QVERIFY(first);
    QCOMPARE(first->promptText(), question);
    QVERIFY(harness.answer(answer));
    QTRY_VERIFY(!first);
    QCOMPARE(window.windowSettings().intValue(id), written < 0 ? before : written);
    if (message.isEmpty()) {
        // An accepted answer must end quietly, with no box and no further question.
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
        QCOMPARE(harness.presented(), nullptr);
        return;
    }
    QVERIFY(shownMessage().contains(message));
    // The second question may arrive only after the event loop has run, hence the waiting check
    // before the launcher is used.
    QTRY_VERIFY(harness.presented());
    QCOMPARE(harness.presented()->promptText(), question);
    // The refused text is not carried over into the new prompt.
    QVERIFY(harness.presented()->promptEditor()->text().isEmpty());
}

// The value column holds what the read helper in tableNumbers must return afterwards. For refused
// rows that is the unchanged state: 0 for the indexes and header counts, and -1 for decimals,
// which stands for a cell that still reads 1.5.
void TestPromptsNumbers::tableNumbers_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");

    // The full stop right after "number" matters: a message that goes on to name a range, such as
    // "Must be a whole number from 0 to 100.", does not contain this text.
    const QString indexMessage = QStringLiteral("Must be a whole number.");
    QTest::newRow("first row index -3") << QByteArray("onSetFirstRowIndexPrompt") << "-3"
                                        << "firstRowIndex" << -3 << QString();
    QTest::newRow("first row index abc asks again with the description")
        << QByteArray("onSetFirstRowIndexPrompt") << "abc"
        << "firstRowIndex" << 0 << indexMessage;
    QTest::newRow("first column index 5") << QByteArray("onSetFirstColIndexPrompt") << "5"
                                          << "firstColumnIndex" << 5 << QString();
    // The text decides, not the value: 1.0 is refused although it equals a whole number.
    QTest::newRow("first column index 1.0 is no whole number")
        << QByteArray("onSetFirstColIndexPrompt") << "1.0"
        << "firstColumnIndex" << 0 << indexMessage;
    QTest::newRow("header rows 2") << QByteArray("onSetNumberOfHeaderRowsPrompt") << "2"
                                   << "headerRows" << 2 << QString();
    QTest::newRow("header columns -1")
        << QByteArray("onSetNumberOfHeaderColsPrompt") << "-1"
        << "headerColumns" << 0 << "Must be a whole number from 0 to 100000.";
    QTest::newRow("decimals 100 are written") << QByteArray("onSetNumDecimals") << "100"
                                              << "decimals" << 100 << QString();
    QTest::newRow("decimals 101 are refused")
        << QByteArray("onSetNumDecimals") << "101"
        << "decimals" << -1 << "Must be a whole number from 0 to 100.";
    QTest::newRow("decimals -1 keep their message")
        << QByteArray("onSetNumDecimals") << "-1"
        << "decimals" << -1 << "Must be a whole number from 0 to 100.";
}

void TestPromptsNumbers::tableNumbers()
{
    QFETCH(QByteArray, prompt);
    QFETCH(QString, answer);
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(QString, message);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTableBytes(window, dir, QStringLiteral("four.csv"), fourRows);
    QVERIFY(view);
    view->tableModel()->setMainRangeAndSelection(Range(1, 0, 1), { Range(1, 0, 1, 0, 0) }, false);
    // The spy is created after the file is loaded and the selection is set, so signals from that
    // preparation are not counted as the prompt's.
    QSignalSpy announced(view, &TableView::filePropertiesChangedSignal);
    QVERIFY(harness.invoke(prompt.constData()));
    // Kept to check that a refused answer brings back the same question.
    const QString question = harness.presented()->promptText();
    QVERIFY(harness.answer(answer));
    // Reads the property afresh on each call, since QTRY_COMPARE evaluates it repeatedly while it
    // waits. A name that matches none of the four tests falls through to the decimals case.
    const auto read = [&]() -> int {
        if (property == QLatin1String("firstRowIndex"))
            return view->firstRowIndex;
        if (property == QLatin1String("firstColumnIndex"))
            return view->userFirstColumnIndex;
        if (property == QLatin1String("headerRows"))
            return view->numHeaderRows();
        if (property == QLatin1String("headerColumns"))
            return view->numHeaderCols();
        const TableModel *model = view->tableModel();
        const QString cell = model->data(model->index(1, 0)).toString();
        const qsizetype point = cell.indexOf(u'.');
        // Counts the characters after the point. A cell of "1.5000" has size 6 with the point at
        // 1, so the result is 6 - 1 - 1 = 4. The untouched "1.5" gives -1 and not 1, which
        // separates "nothing written" from a count of decimals.
        return cell == QLatin1String("1.5") ? -1 : int(cell.size() - point - 1);
    };
    // For refused rows the unchanged value is expected, so this can pass at once. The message and
    // the repeated question below are what show the refusal.
    QTRY_COMPARE(read(), value);
    if (message.isEmpty()) {
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
        // Changes to the indexes and header counts must be announced by the view. For decimals
        // nothing is asserted about the signal either way.
        if (property != QLatin1String("decimals"))
            QVERIFY(!announced.isEmpty());
        return;
    }
    QVERIFY(shownMessage().contains(message));
    QTRY_VERIFY(harness.presented());
    QCOMPARE(harness.presented()->promptText(), question);
    if (property.startsWith(QLatin1String("first")))
        QCOMPARE(harness.presented()->descriptionLabel()->text(),
                 QStringLiteral("It can be positive, negative, or 0."));
}

// The column crumbsLeft is the number of breadcrumbs after the answer, starting from one. The
// prompts differ on refusal: the table font size keeps the breadcrumb, and the buffer rows drop
// it. An accepted font size clears it too.
void TestPromptsNumbers::breadcrumbsOnRefusal_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("crumbsLeft");

    QTest::newRow("table font size abc keeps them")
        << QByteArray("onSetTableFontSizePrompt") << "abc" << 1;
    QTest::newRow("table font size 12 clears them")
        << QByteArray("onSetTableFontSizePrompt") << "12" << 0;
    QTest::newRow("buffer rows abc clears them")
        << QByteArray("onSetNumBufferRowsPrompt") << "abc" << 0;
}

void TestPromptsNumbers::breadcrumbsOnRefusal()
{
    QFETCH(QByteArray, prompt);
    QFETCH(QString, answer);
    QFETCH(int, crumbsLeft);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QVERIFY(harness.invoke(prompt.constData()));
    // The breadcrumb is added to the prompt that is already open and then counted, so that a later
    // 0 means it was cleared and not that it was never there.
    window.addLauncherPrevOption(
        new PrevOptionWidget(QStringLiteral("Step:"), QStringLiteral("Before")));
    QCOMPARE(harness.breadcrumbTexts().size(), 1);
    // Stays -1 when no box is shown, which matches neither expected count and so fails the last
    // check of the "abc" rows.
    int crumbsAtMessage = -1;
    // The callback records the breadcrumbs at the time of the message box. This pins the order as
    // well as the result: for buffer rows they must be gone by then, and for the font size they
    // must still be there.
    MsgBox::enableTestSeam(
        {}, [&](MsgBox &) { crumbsAtMessage = int(harness.breadcrumbTexts().size()); });
    QVERIFY(harness.answer(answer));
    QTRY_COMPARE(int(harness.breadcrumbTexts().size()), crumbsLeft);
    if (answer == QLatin1String("abc"))
        QCOMPARE(crumbsAtMessage, crumbsLeft);
}

// One accepted answer changes both the table's default width and the window setting. Both changes
// must sit in a single undo step, so that one undo brings both back.
void TestPromptsNumbers::defaultWidthIsOneUndoStepWithItsSetting()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // Gives the setting a value other than 80 before the table is opened, so that the answer makes
    // a visible change and undo has something to restore.
    window.setSetting(DEFAULT_COLUMN_WIDTH_SETTING, 100);
    QTemporaryDir dir;
    TableView *view = openTableBytes(window, dir, QStringLiteral("four.csv"), fourRows);
    QVERIFY(view);
    const int oldWidth = view->defaultColumnWidth;
    const int oldSetting = window.windowSettings().intValue(DEFAULT_COLUMN_WIDTH_SETTING);
    // With a width of 80 from the start, the waiting check below would pass before the answer had
    // any effect.
    QVERIFY(oldWidth != 80);
    const int steps = view->undoHistory()->count();
    QVERIFY(harness.invoke("onSetDefaultColumnWidthPrompt"));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Set Default Column Width:"));
    // The fraction is cut off and not rounded: 80.7 becomes 80, where rounding would give 81.
    QVERIFY(harness.answer(QStringLiteral("80.7")));
    QTRY_COMPARE(view->defaultColumnWidth, 80);
    QCOMPARE(window.windowSettings().intValue(DEFAULT_COLUMN_WIDTH_SETTING), 80);
    QCOMPARE(view->undoHistory()->count(), steps + 1);
    QCOMPARE(view->undoHistory()->undoText(), QStringLiteral("Set Default Column Width"));
    view->undoHistory()->undo();
    QCOMPARE(view->defaultColumnWidth, oldWidth);
    QCOMPARE(window.windowSettings().intValue(DEFAULT_COLUMN_WIDTH_SETTING), oldSetting);
}

// These rows name the receiving slots, which take the answer as an argument, so no prompt is
// opened first.
void TestPromptsNumbers::defaultWidthRefusedIsNotAskedAgain_data()
{
    QTest::addColumn<QByteArray>("receiver");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    // Below the lower bound of 1, so it is refused and not raised to 1.
    QTest::newRow("width 0.9") << QByteArray("onSetDefaultColumnWidthPromptReceived") << "0.9"
                               << "Invalid column width. Enter a value from 1 to 65535.";
    // 65536 is the first whole number past the bound. The selectedWidths rows show 65535 itself
    // being accepted for a column width.
    QTest::newRow("height past the resize records")
        << QByteArray("onSetDefaultRowHeightPromptReceived") << "65536"
        << "Invalid row height. Enter a value from 1 to 65535.";
    QTest::newRow("maximum width 70000")
        << QByteArray("onSetMaxColWidthPromptReceived") << "70000"
        << "Invalid maximum column width. Enter a value from 1 to 65535.";
    QTest::newRow("minimum height not a number")
        << QByteArray("onSetMinRowHeightPromptReceived") << "tall"
        << "Invalid minimum row height. Enter a value from 1 to 65535.";
    // 1e40 is a valid number but far too large for an int. It must get the range message like any
    // other value out of bounds.
    QTest::newRow("width 1e40 names the range")
        << QByteArray("onSetDefaultColumnWidthPromptReceived") << "1e40"
        << "Invalid column width. Enter a value from 1 to 65535.";
}

void TestPromptsNumbers::defaultWidthRefusedIsNotAskedAgain()
{
    QFETCH(QByteArray, receiver);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTableBytes(window, dir, QStringLiteral("four.csv"), fourRows);
    QVERIFY(view);
    const int steps = view->undoHistory()->count();
    const int width = window.windowSettings().intValue(DEFAULT_COLUMN_WIDTH_SETTING);
    // A refused answer makes the call report false. The accepted 91 in
    // defaultWidthWithoutTableWritesTheSettingOnly reports true through the same slot.
    QVERIFY(!harness.invoke(receiver.constData(), answer));
    QVERIFY(shownMessage().contains(message));
    // Unlike the whole-number prompts above, a refusal here ends with the message and opens no new
    // question.
    QCOMPARE(harness.presented(), nullptr);
    QCOMPARE(view->undoHistory()->count(), steps);
    QCOMPARE(window.windowSettings().intValue(DEFAULT_COLUMN_WIDTH_SETTING), width);
}

void TestPromptsNumbers::defaultWidthWithoutTableWritesTheSettingOnly()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTableBytes(window, dir, QStringLiteral("four.csv"), fourRows);
    QVERIFY(view);
    const int steps = view->undoHistory()->count();
    // Makes an empty pane the active one, so the window has no active table while the view opened
    // above still exists. That view's undo count then shows whether the answer reached a table
    // that was not active.
    QVERIFY(addActiveEmptyPane(window));
    QCOMPARE(window.activeTable(), nullptr);
    QVERIFY(harness.invoke("onSetDefaultColumnWidthPromptReceived", QStringLiteral("91")));
    QCOMPARE(window.windowSettings().intValue(DEFAULT_COLUMN_WIDTH_SETTING), 91);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QCOMPARE(view->undoHistory()->count(), steps);
}

// A size of -1 means that nothing changes. These prompts give no message for a refused answer,
// which sets them apart from the default width and height.
void TestPromptsNumbers::selectedWidths_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("size");

    QTest::newRow("width 0.5 does nothing")
        << QByteArray("onSetSelectedColWidthsPrompt") << "0.5" << -1;
    // Rounded to the nearest whole number, as is 30.4 to 30 below. The default width prompt cuts
    // the fraction off instead. The 0.5 of the row above is not lifted to 1 but ignored.
    QTest::newRow("width 99.5 gives 100")
        << QByteArray("onSetSelectedColWidthsPrompt") << "99.5" << 100;
    // 3e9 is larger than 2147483647, so it must be refused before it could be turned into an int.
    QTest::newRow("width 3e9 past an int")
        << QByteArray("onSetSelectedColWidthsPrompt") << "3e9" << -1;
    QTest::newRow("width 70000 past the resize records")
        << QByteArray("onSetSelectedColWidthsPrompt") << "70000" << -1;
    QTest::newRow("width 65535 is the largest")
        << QByteArray("onSetSelectedColWidthsPrompt") << "65535" << 65535;
    QTest::newRow("height 30.4 gives 30")
        << QByteArray("onSetSelectedRowHeightsPrompt") << "30.4" << 30;
    QTest::newRow("height text does nothing")
        << QByteArray("onSetSelectedRowHeightsPrompt") << "high" << -1;
}

void TestPromptsNumbers::selectedWidths()
{
    QFETCH(QByteArray, prompt);
    QFETCH(QString, answer);
    QFETCH(int, size);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTableBytes(window, dir, QStringLiteral("four.csv"), fourRows);
    QVERIFY(view);
    view->tableModel()->setMainRangeAndSelection(Range(1, 1, 0), { Range(1, 1, 2, 1, 0) }, false);
    // The slot name tells which size to watch: only onSetSelectedRowHeightsPrompt contains "Row".
    const bool rows = prompt.contains("Row");
    // A lambda, so that the same row or column can be measured before and after the answer.
    const auto current = [&] { return rows ? view->rowHeight(1) : view->columnWidth(1); };
    const int before = current();
    const int steps = view->undoHistory()->count();
    QVERIFY(harness.invoke(prompt.constData()));
    QVERIFY(harness.answer(answer));
    // The prompt closes for accepted and refused answers alike, with no second question. Waiting
    // for it lets the answer take effect before the sizes are compared.
    QTRY_COMPARE(harness.presented(), nullptr);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QCOMPARE(current(), size < 0 ? before : size);
    // A refused answer must not leave an empty undo step, and an accepted one adds exactly one.
    QCOMPARE(view->undoHistory()->count(), size < 0 ? steps : steps + 1);
}

// Covers both routes: the maximum width goes through its prompt and the minimum height straight to
// its receiving slot. The undo texts end in "for Auto-Fit", which the question shown to the user
// does not.
void TestPromptsNumbers::autoFitLimitsAreUndoSteps()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTableBytes(window, dir, QStringLiteral("four.csv"), fourRows);
    QVERIFY(view);
    QVERIFY(harness.invoke("onSetMaxColWidthPrompt"));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Set Maximum Column Width:"));
    QVERIFY(harness.answer(QStringLiteral("333.9")));
    // Waits because the answer went through the prompt. The direct call below is compared without
    // waiting.
    QTRY_COMPARE(view->undoHistory()->undoText(),
                 QStringLiteral("Set Maximum Column Width for Auto-Fit"));
    QVERIFY(harness.invoke("onSetMinRowHeightPromptReceived", QStringLiteral("17")));
    QCOMPARE(view->undoHistory()->undoText(),
             QStringLiteral("Set Minimum Row Height for Auto-Fit"));
}

// The window takes the new size at once, but settingUpdatedSignal follows only when the event loop
// runs again. The announced setting must carry the value from the time of the change.
void TestPromptsNumbers::textEditorSizeIsAnnouncedAfterTheSlot()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // A second window, not driven by the harness, which learns of the size only through the
    // connection below.
    MainWindow other;
    // The application's part: every window, this one included, takes the announced setting.
    QList<int> announced;
    connect(&window, &MainWindow::settingUpdatedSignal, &window, [&](const Setting &setting) {
        announced << setting.value.toInt();
        window.setSetting(setting);
        other.setSetting(setting);
    });
    QVERIFY(harness.invoke("onSetTextEditorFontSizePromptReceived", QStringLiteral("14")));
    QCOMPARE(window.windowSettings().intValue(TEXT_EDITOR_FONT_SIZE_SETTING), 14);
    // Nothing may be announced while the slot is still running or right after it returns; no event
    // loop has run since the call.
    QVERIFY(announced.isEmpty());
    // Makes the last check meaningful: the other window must not hold 14 before the announcement
    // reaches it.
    QVERIFY(other.windowSettings().intValue(TEXT_EDITOR_FONT_SIZE_SETTING) != 14);
    // A later change before the announcement travels separately.
    window.setSetting(TEXT_EDITOR_FONT_SIZE_SETTING, 15);
    // Waiting runs the event loop and delivers the signal. The window already holds 15 by now, so
    // a value read only at delivery would show 15 here and not 14.
    QTRY_COMPARE(announced, QList<int> { 14 });
    QCOMPARE(other.windowSettings().intValue(TEXT_EDITOR_FONT_SIZE_SETTING), 14);
}

// Supplies main and runs the slots of the class. The moc file is included below because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPromptsNumbers)
#include "tst_prompts_numbers.moc"
