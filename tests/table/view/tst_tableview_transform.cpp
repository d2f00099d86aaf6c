/*
 * Runs the commands of a TableView on small tables built by OpsFixture and checks the cells, the
 * number of undo steps and the selection afterwards. The cases follow a command through its
 * possible courses: done at once, run behind a progress display from 1000 cells on, cancelled, or
 * refused because the model is busy or memory is short. Others compare snapshots of all cells
 * after the command, its undo and its redo, with one thread and with several. Thread limits, the
 * memory override, the message box seam and the time zone outlive a single check, so they are put
 * back before anything else can depend on them.
 */
#include "opsfixture.h"

#include "table/undo/setmodeldatacommand.h"
#include "table/view/celloperationmemory.h"

#include "core/threadpool.h"
#include "platform/platformmemory.h"
#include "table/view/tlcornerbutton.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <functional>

// The cell transform runner and the text commands built on it.
class TestTableViewTransform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data();
    void rules();
    void excelSerialsRoundTripInLocalZone();
    void largeRunsUseTheCellOperation_data();
    void largeRunsUseTheCellOperation();
    void cancelledLargeRunChangesNothing();
    void overlappingRangesChangeEachCellOnce();
    void deleteSkipsHiddenRows();
    void undoRestoresTextsAndSelection();
    void busyModelRefusesTransform();
    void selectAllTransformsOnlyTheData();
    void operationPastFreeMemoryIsRefused_data();
    void operationPastFreeMemoryIsRefused();
    void fillLeavesTheKeptMemoryFree_data();
    void fillLeavesTheKeptMemoryFree();
    void memoryEstimateOfATenMillionRowTable_data();
    void memoryEstimateOfATenMillionRowTable();
    void resultsDoNotDependOnThreads_data();
    void resultsDoNotDependOnThreads();
    void seriesCountsCellsInRowOrder_data();
    void seriesCountsCellsInRowOrder();
    void randomOperationsUndoneGiveBackTheLoadedCells();
    void packedTextsWriteTheCellsTheirTextsGive_data();
    void packedTextsWriteTheCellsTheirTextsGive();
    void anOperationThatChangesNothingLeavesNoStep_data();
    void anOperationThatChangesNothingLeavesNoStep();
};

using ViewCall = std::function<void(TableView &)>;
// Lets a data row carry the command itself as a callable, so that one test body can serve many
// commands.
Q_DECLARE_METATYPE(ViewCall)

void TestTableViewTransform::rules_data()
{
    // A row holds a command, the text of a single cell and the text the command has to leave
    // there.
    QTest::addColumn<ViewCall>("call");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const ViewCall title = [](TableView &v) { v.titleCase(); };
    const ViewCall upperCamel = [](TableView &v) { v.upperCamelCase(); };
    const ViewCall lowerCamel = [](TableView &v) { v.lowerCamelCase(); };
    const ViewCall upperSnake = [](TableView &v) { v.upperSnakeCase(); };
    const ViewCall lowerSnake = [](TableView &v) { v.lowerSnakeCase(); };
    const ViewCall acronym = [](TableView &v) { v.convertToAcronym(); };
    // left, right and middle build a command for given numbers. The numbers are captured by value,
    // since the callable runs long after the builder has returned.
    const auto left
        = [](int n) { return ViewCall([n](TableView &v) { v.keepOnlyLeftPartOfCells(n); }); };
    const auto right
        = [](int n) { return ViewCall([n](TableView &v) { v.keepOnlyRightPartOfCells(n); }); };
    const auto middle = [](int i, int n) {
        return ViewCall([i, n](TableView &v) { v.keepOnlyMiddlePartOfCells(i, n); });
    };
    const ViewCall zeroFill = [](TableView &v) { v.setNumDigitsForZeroFill(5); };
    const ViewCall decimals = [](TableView &v) { v.setNumDecimals(2); };
    const ViewCall numberFormat
        = [](TableView &v) { v.convertNumberFormat(DOT_DECIMAL, COMMA_DECIMAL); };
    const ViewCall serialToDate = [](TableView &v) {
        v.convertDateTimeFormat(DATETIME_SERIAL_DAYS, DATETIME_ISO8601_DATE, {}, {});
    };

    // Words such as "of" and "the" stay in lower case, except at the start of the text.
    QTest::newRow("title case small words") << title << "the tale of the river"
                                            << "The Tale of the River";
    // A change from lower to upper case inside a word counts as a word boundary.
    QTest::newRow("title case case step") << title << "helloWorld"
                                          << "Hello World";
    // A word in capitals is not recognised as an acronym; it gets one capital like other words.
    QTest::newRow("title case acronym") << title << "NASA rocket"
                                        << "Nasa Rocket";
    QTest::newRow("title case comma kept") << title << "hello, world"
                                           << "Hello, World";
    // Letters after a hyphen, slash or comma start a word, and the mark itself is kept. An
    // underscore is different: it turns into a space.
    QTest::newRow("title case hyphen") << title << "a-b"
                                       << "A-B";
    QTest::newRow("title case slash and comma") << title << "rock/paper,scissors"
                                                << "Rock/Paper,Scissors";
    QTest::newRow("title case underscores") << title << "snake_case_text"
                                            << "Snake Case Text";
    QTest::newRow("title case empty") << title << ""
                                      << "";
    // Joining keeps the case of the title rule, so the small word "of" remains in lower case
    // inside the name.
    QTest::newRow("upper camel") << upperCamel << "the art of war"
                                 << "TheArtofWar";
    QTest::newRow("lower camel small words") << lowerCamel << "the art of war"
                                             << "theArtofWar";
    QTest::newRow("lower camel") << lowerCamel << "Hello World"
                                 << "helloWorld";
    QTest::newRow("upper snake") << upperSnake << "helloWorld"
                                 << "HELLO_WORLD";
    // Spaces are replaced one by one: two give two underscores, and a leading one is neither
    // trimmed nor merged.
    QTest::newRow("snake doubled space") << lowerSnake << "a  b"
                                         << "a__b";
    QTest::newRow("snake leading space") << lowerSnake << " hello"
                                         << "_hello";
    // Small words count here, unlike in the title case, so "of" adds its "O".
    QTest::newRow("acronym") << acronym << "bill of materials"
                             << "BOM";
    // A number is taken whole instead of by its first digit.
    QTest::newRow("acronym number") << acronym << "Route 66"
                                    << "R66";
    // An acronym given in parentheses is used as it stands, in place of one built from the
    // initials.
    QTest::newRow("acronym parenthesis") << acronym << "World Health Organization (WHO)"
                                         << "WHO";
    QTest::newRow("left 4") << left(4) << "Lorem Ipsum"
                            << "Lore";
    // A negative count says how many characters to drop at the other end: of 11, the last 4 go and
    // 7 remain.
    QTest::newRow("left -4") << left(-4) << "Lorem Ipsum"
                             << "Lorem I";
    QTest::newRow("left empty") << left(3) << ""
                                << "";
    QTest::newRow("right 4") << right(4) << "Lorem Ipsum"
                             << "psum";
    // Here the first 4 characters go and the remaining 7 are kept.
    QTest::newRow("right -4") << right(-4) << "Lorem Ipsum"
                              << "m Ipsum";
    // The start counts from 0, so 2 is the "r", and five characters follow from there.
    QTest::newRow("middle 2 5") << middle(2, 5) << "Lorem Ipsum"
                                << "rem I";
    // A negative start counts from the end: 11 - 5 = 6 is the "I".
    QTest::newRow("middle -5 3") << middle(-5, 3) << "Lorem Ipsum"
                                 << "Ips";
    // A negative length takes the characters before the start: the four at positions 3 to 6,
    // without the one at 7.
    QTest::newRow("middle 7 -4") << middle(7, -4) << "Lorem Ipsum"
                                 << "em I";
    QTest::newRow("zero fill digits") << zeroFill << "123"
                                      << "00123";
    // Existing zeros count as digits, so one zero is added, not three.
    QTest::newRow("zero fill leading zeros") << zeroFill << "0012"
                                             << "00012";
    QTest::newRow("zero fill zeros") << zeroFill << "000"
                                     << "00000";
    // A text with anything but digits is left alone, be it a letter or a sign.
    QTest::newRow("zero fill letters") << zeroFill << "12a"
                                       << "12a";
    QTest::newRow("zero fill sign") << zeroFill << "-12"
                                    << "-12";
    // Five is a minimum width; a longer number is not cut.
    QTest::newRow("zero fill long") << zeroFill << "123456"
                                    << "123456";
    // The thousands separator survives the rounding, as the currency sign does below.
    QTest::newRow("decimals thousands") << decimals << "1,234.567"
                                        << "1,234.57";
    QTest::newRow("decimals padded") << decimals << "1234.5"
                                     << "1234.50";
    QTest::newRow("decimals currency") << decimals << "$5"
                                       << "$5.00";
    QTest::newRow("decimals leading point") << decimals << ".5"
                                            << "0.50";
    // The decimals belong to the part before the exponent, which itself stays as written.
    QTest::newRow("decimals exponent") << decimals << "1e3"
                                       << "1.00e3";
    // Rounding carries into the whole part, which gains a digit.
    QTest::newRow("decimals carry") << decimals << "9.999"
                                    << "10.00";
    // A half is rounded away from zero, so the negative value goes to -2.35 and not up to -2.34.
    QTest::newRow("decimals half away from zero") << decimals << "-2.345"
                                                  << "-2.35";
    QTest::newRow("decimals no number") << decimals << "abc"
                                        << "abc";
    // Both separators change places: the comma for thousands becomes a dot and the decimal dot a
    // comma.
    QTest::newRow("number format") << numberFormat << "42,137.24"
                                   << "42.137,24";
    QTest::newRow("number format integer") << numberFormat << "42137"
                                           << "42137";
    QTest::newRow("number format no number") << numberFormat << "abc"
                                             << "abc";
    QTest::newRow("excel 1") << serialToDate << "1"
                             << "1900-01-01";
    QTest::newRow("excel 59") << serialToDate << "59"
                              << "1900-02-28";
    // Excel's day count contains a 29 February 1900, which the calendar does not have. That day is
    // serial 60 and is shown as the next real one, 1 March, the same date as serial 61. From there
    // on a serial is one more than the number of days passed.
    QTest::newRow("excel 60") << serialToDate << "60"
                              << "1900-03-01";
    QTest::newRow("excel 61") << serialToDate << "61"
                              << "1900-03-01";
    QTest::newRow("excel unreadable kept") << serialToDate << "soon"
                                           << "soon";
}

// Applies one command to one cell. The input is written by a command instead of through the CSV
// text, so commas and empty texts need no quoting to arrive as they are.
void TestTableViewTransform::rules()
{
    QFETCH(ViewCall, call);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    OpsFixture f("x,y\n");
    Range cell(0, 0, 1);
    cell.value = input;
    f.view.pushUndoCommand(new SetModelDataCommand(f.model, RangeVector { cell }, false, true));
    // Makes sure the input was stored unchanged before the command is judged by its result.
    QCOMPARE(f.cell(0, 0), input);
    f.select(0, 0, 0, 0);
    call(f.view);
    QCOMPARE(f.cell(0, 0), expected);
    // The cell beside the selection must stay as it was.
    QCOMPARE(f.cell(0, 1), QStringLiteral("y"));
}

// Converts dates to Excel serials and back under a time zone with summer time. A conversion that
// went through local midnight could slip by a day there; 2024-07-01 lies in summer time, the two
// dates of 1900 do not.
void TestTableViewTransform::excelSerialsRoundTripInLocalZone()
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The C library takes up a changed TZ for certain only after this call, so it follows both
    // changes of the variable.
    tzset();
    OpsFixture f("1900-01-01\n1900-03-01\n2024-07-01\n");
    f.select(0, 0, 2, 0);
    f.view.convertDateTimeFormat(DATETIME_ISO8601_DATE, DATETIME_SERIAL_DAYS, {}, {});
    // The results are copied out first and compared only after the zone has been put back, because
    // a failing QCOMPARE returns at once and would leave the zone set for later tests.
    const QStringList serials { f.cell(0, 0), f.cell(1, 0), f.cell(2, 0) };
    f.view.convertDateTimeFormat(DATETIME_SERIAL_DAYS, DATETIME_ISO8601_DATE, {}, {});
    const QStringList dates { f.cell(0, 0), f.cell(1, 0), f.cell(2, 0) };
    qputenv("TZ", zone);
    tzset();
    // 1 March 1900 is day 60 of the calendar but gets 61, past the day that exists only in Excel's
    // count.
    QCOMPARE(serials, QStringList({ "1", "61", "45474" }));
    QCOMPARE(dates, QStringList({ "1900-01-01", "1900-03-01", "2024-07-01" }));
}

// The two rows stand on either side of the limit: 111 x 9 = 999 cells are done at once, 100 x 10 =
// 1000 go behind the display.
void TestTableViewTransform::largeRunsUseTheCellOperation_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("large");
    QTest::newRow("999 cells at once") << 111 << 9 << false;
    QTest::newRow("1000 cells behind the display") << 100 << 10 << true;
}

void TestTableViewTransform::largeRunsUseTheCellOperation()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, large);
    // The table has 120 rows, more than either selection, so there is a row below it to check.
    OpsFixture f(OpsFixture::grid(120, 10));
    f.select(0, 0, rows - 1, cols - 1);
    QSignalSpy launcher(&f.view, &TableView::closeLauncherAggresivelySignal);
    QString label;
    bool cancellable = false;
    // The worker's request goes out once the display stands.
    connect(f.model, &TableModel::prepareCellTransformSignal, this, [&] {
        // The display exists only while the command runs, so its label and its button are read
        // from within the run. In the small case there is no display and both variables keep their
        // initial values.
        if (f.model->progressDialog) {
            label = f.model->progressDialog->labelText();
            cancellable = f.model->progressDialog->findChild<QPushButton *>() != nullptr;
        }
    });
    f.view.upperCase();
    // The launcher is asked to close once for a large run and not at all for a small one.
    QCOMPARE(launcher.count(), large ? 1 : 0);
    QCOMPARE(label, large ? QStringLiteral("Converting to upper case...") : QString());
    QCOMPARE(cancellable, large);
    // Checked right after the call: the command returns only when its cells are written, with or
    // without the display.
    QCOMPARE(f.cell(rows - 1, cols - 1), OpsFixture::gridText(rows - 1, cols - 1).toUpper());
    // The first row below the selection must not be touched.
    QCOMPARE(f.cell(rows, 0), OpsFixture::gridText(rows, 0));
    QCOMPARE(f.undoCount(), 1);
    QVERIFY(!f.model->progressDialog);
}

// Cancels a run of 100 x 10 cells, just enough for the cancellable course, and expects no trace of
// it: no cell changed, no undo step, no display left.
void TestTableViewTransform::cancelledLargeRunChangesNothing()
{
    OpsFixture f(OpsFixture::grid(100, 10));
    f.select(0, 0, 99, 9);
    // The request is made from a signal the model sends during the run, since the command does not
    // return before it is over.
    connect(f.model, &TableModel::closeLauncherAggresivelySignal, this,
            [&] { f.model->requestCellOperationCancel(false, false); });
    f.view.upperCase();
    for (int r = 0; r < 100; ++r) {
        for (int c = 0; c < 10; ++c)
            QCOMPARE(f.cell(r, c), OpsFixture::gridText(r, c));
    }
    QCOMPARE(f.undoCount(), 0);
    QVERIFY(!f.model->progressDialog);
}

// The two ranges share cell (1, 1). A prefix shows whether that cell was handled twice, since it
// would then read "xxr1c1"; upper case gives the same text either way.
void TestTableViewTransform::overlappingRangesChangeEachCellOnce()
{
    OpsFixture f(OpsFixture::grid(4, 4));
    Range first(0, 0, 1, 1, 1);
    // The main cell is given as an offset in the first range; 0 and 0 make it the range's top left
    // cell.
    first.hasMainCell = true;
    first.mainCellRowOffset = first.mainCellColOffset = 0;
    f.model->setSelection(RangeVector { first, Range(1, 1, 2, 2, 1) }, true, false);
    f.view.prependSingleValueToSelectedCells(QStringLiteral("x"));
    QCOMPARE(f.cell(1, 1), QStringLiteral("xr1c1"));
    QCOMPARE(f.cell(0, 0), QStringLiteral("xr0c0"));
    QCOMPARE(f.cell(2, 2), QStringLiteral("xr2c2"));
    // This cell lies inside the rectangle around both ranges but in neither of them, so it keeps
    // its text.
    QCOMPARE(f.cell(0, 2), QStringLiteral("r0c2"));
    f.view.upperCase();
    QCOMPARE(f.cell(1, 1), QStringLiteral("XR1C1"));
    QCOMPARE(f.cell(2, 1), QStringLiteral("XR2C1"));
}

// Hiding data row 2 leaves the visible rows 0 to 3, which stand for data rows 0, 1, 3 and 4. A
// selection across the gap must not reach the hidden row.
void TestTableViewTransform::deleteSkipsHiddenRows()
{
    OpsFixture f(OpsFixture::grid(5, 2));
    f.model->setHiddenRows({ 2 }, true);
    QCOMPARE(f.model->getVisibleRowCount(), 4);
    // Visible rows 1 and 2 are data rows 1 and 3.
    f.select(1, 0, 2, 1);
    f.view.deleteCells();
    QCOMPARE(f.cell(1, 0), QString());
    QCOMPARE(f.cell(2, 1), QString());
    // Read by data row, since no visible row leads to the hidden one any more.
    QCOMPARE(f.model->tableData.getRawCellData(2, 0).toString(), OpsFixture::gridText(2, 0));
}

// Undo has to bring back the selection the command worked on. The single cell selected in between
// makes sure that the earlier selection is not merely still in place.
void TestTableViewTransform::undoRestoresTextsAndSelection()
{
    OpsFixture f(OpsFixture::grid(4, 4));
    f.select(1, 1, 2, 2);
    f.view.upperCase();
    f.select(3, 3, 3, 3);
    f.view.undo();
    QCOMPARE(f.cell(1, 1), OpsFixture::gridText(1, 1));
    QCOMPARE(f.cell(2, 2), OpsFixture::gridText(2, 2));
    QCOMPARE(f.model->selection.size(), std::size_t(1));
    QCOMPARE(f.model->selection.front().startRow, 1);
    QCOMPARE(f.model->selection.front().endCol, 2);
}

// Starts another cell operation by hand, so that the transform finds the model taken. It has to
// return false and leave cells and undo stack alone; its function would empty the cells, so a run
// would show.
void TestTableViewTransform::busyModelRefusesTransform()
{
    OpsFixture f(OpsFixture::grid(2, 2));
    f.select(0, 0, 1, 1);
    f.model->initCellOperation(QStringLiteral("Other..."), {}, false, false);
    QVERIFY(!f.view.transformCells(
        QStringLiteral("x"), [](const QString &) { return QString(); }, {}, true, false, 10));
    // Ends the operation begun above before the fixture's cells are examined.
    f.model->closeCellOperation();
    QCOMPARE(f.cell(0, 0), OpsFixture::gridText(0, 0));
    QCOMPARE(f.undoCount(), 0);
}

// Select all on a table whose grid shows more rows and columns than there is data. The transform
// must be called for the 4 x 3 = 12 data cells and must not turn padding into data.
void TestTableViewTransform::selectAllTransformsOnlyTheData()
{
    OpsFixture f(OpsFixture::grid(4, 3));
    // Eight columns and two extra rows make the grid larger than the data; without them the test
    // could not tell the two apart.
    f.view.setMinNumCols(8);
    f.view.setNumBufferRows(2);
    auto *corner = f.view.findChild<TLCornerButton *>();
    QVERIFY(corner);
    // Selects everything the way a user does, through the corner button.
    QTest::mouseClick(corner, Qt::LeftButton);
    const qint64 dataCells = qint64(f.model->getVisibleRowCount()) * f.model->getVisibleColCount();
    // The grid pads the table past its data; the padding must stay out of the targets.
    QVERIFY(qint64(f.model->rowCount()) * f.model->columnCount() > dataCells);
    // Atomic because the function may be called from several pool threads at once.
    std::atomic<qint64> calls { 0 };
    QVERIFY(f.view.transformSelectedData(QStringLiteral("Counting..."), [&calls](const QString &t) {
        ++calls;
        return t.toUpper();
    }));
    // An exact count shows both that no padding cell was passed and that no data cell was passed
    // twice or left out.
    QCOMPARE(calls.load(), dataCells);
    QCOMPARE(f.cell(3, 2), OpsFixture::gridText(3, 2).toUpper());
    const int rows = f.model->getDataRowCount();
    const int cols = f.model->getDataColCount();
    f.view.lowerCase();
    // Writing into padding would enlarge the data, so its size has to be the same after another
    // command on the same selection.
    QCOMPARE(f.model->getDataRowCount(), rows);
    QCOMPARE(f.model->getDataColCount(), cols);
    QCOMPARE(f.undoCount(), 2);
    f.view.undo();
    f.view.undo();
    QCOMPARE(f.cell(3, 2), OpsFixture::gridText(3, 2));
}

// Three kinds of command that have to ask for memory: one computes texts, one writes a given
// value, one empties cells.
void TestTableViewTransform::operationPastFreeMemoryIsRefused_data()
{
    QTest::addColumn<ViewCall>("call");
    QTest::newRow("upper case") << ViewCall([](TableView &v) { v.upperCase(); });
    QTest::newRow("fill") << ViewCall([](TableView &v) { v.populateCells("x", {}); });
    QTest::newRow("clear") << ViewCall([](TableView &v) { v.deleteCells(); });
}

// With no free memory reported, the command must show one message and leave the table as it is.
void TestTableViewTransform::operationPastFreeMemoryIsRefused()
{
    QFETCH(ViewCall, call);
    OpsFixture f(OpsFixture::grid(6, 4));
    f.select(0, 0, 5, 3);
    // The override replaces the free memory reported by the system, so the refusal does not depend
    // on the machine.
    PlatformMemory::setTestOverrideMiB(0);
    // With the seam on, a message is recorded and answered with Ok instead of being opened; a real
    // box would wait for a click.
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    call(f.view);
    // Override and seam are taken back before the first check, because a failing check returns and
    // later tests would run with them.
    PlatformMemory::clearTestOverride();
    const QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
    MsgBox::disableTestSeam();
    QCOMPARE(shown.size(), 1);
    // The message has to name the size of the selection, 6 x 4 = 24 cells.
    QVERIFY2(shown.front().text.contains(QStringLiteral("24 cells")),
             qPrintable(shown.front().text));
    QCOMPARE(f.cell(5, 3), OpsFixture::gridText(5, 3));
    QCOMPARE(f.undoCount(), 0);
    QVERIFY(!f.model->progressDialog);
}

// The free memory is given relative to the part that must stay free, so the rows hold whatever
// size that part has.
void TestTableViewTransform::fillLeavesTheKeptMemoryFree_data()
{
    QTest::addColumn<int>("valueLength");
    QTest::addColumn<int>("freeMiBAboveKept");
    QTest::addColumn<bool>("refused");
    // 1 << 20 = 1,048,576 characters; at one byte each, 24 copies take 24 MiB, against the 8 MiB
    // available in the long row.
    const int aMiB = 1 << 20;
    QTest::newRow("short value with room to spare") << 1 << 8 << false;
    // One MiB less than what must stay free: refused even though a fill with one character needs
    // very little.
    QTest::newRow("short value into the kept memory") << 1 << -1 << true;
    // 24 cells of a value of a million characters hold far more than 8 MB.
    QTest::newRow("long value counted by its length") << aMiB << 8 << true;
}

// Fills 24 cells and expects either a message and no change, or no message, the value in the cells
// and one undo step.
void TestTableViewTransform::fillLeavesTheKeptMemoryFree()
{
    QFETCH(int, valueLength);
    QFETCH(int, freeMiBAboveKept);
    QFETCH(bool, refused);
    OpsFixture f(OpsFixture::grid(6, 4));
    f.select(0, 0, 5, 3);
    const QString value(valueLength, u'v');
    // The shift by 20 turns bytes into MiB, the unit the override takes.
    PlatformMemory::setTestOverrideMiB(int(CellOperationMemory::keptFreeBytes >> 20)
                                       + freeMiBAboveKept);
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    f.view.populateCells(value, {});
    PlatformMemory::clearTestOverride();
    const QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
    MsgBox::disableTestSeam();
    QCOMPARE(shown.size(), refused ? 1 : 0);
    if (refused)
        QVERIFY2(shown.front().text.contains(QStringLiteral("24 cells")),
                 qPrintable(shown.front().text));
    QCOMPARE(f.cell(5, 3), refused ? OpsFixture::gridText(5, 3) : value);
    QCOMPARE(f.undoCount(), refused ? 0 : 1);
}

void TestTableViewTransform::memoryEstimateOfATenMillionRowTable_data()
{
    QTest::addColumn<bool>("clears");
    QTest::addColumn<QByteArray>("cellText");
    QTest::addColumn<double>("measuredBytesPerCell");
    QTest::addColumn<double>("worstOfItsKind");

    // The peak resident memory above what was in use before that each operation reached over
    // the benchmark's tables of 1,000,000 to 10,000,000 rows x 6, the largest of several runs,
    // on cells of the length the benchmark's had when the operation ran. A transform cannot
    // tell beforehand how many cells it changes, so each is allowed what Upper Case, which
    // changes them all, held.
    QTest::newRow("upper case") << false << QByteArray("Kilo-fox 1") << 110.2 << 110.2;
    // Trimming was measured at about half of what Upper Case takes but shares its kind, so the
    // test allows it the estimate of the worse one.
    QTest::newRow("trim") << false << QByteArray("Kilo-fox 1") << 54.5 << 110.2;
    QTest::newRow("series fill") << false << QByteArray("Kilo-fox 1") << 52.7 << 110.2;
    // Emptying cells has a kind of its own with a much lower worst value, as no new texts have to
    // be held.
    QTest::newRow("clear of a series") << true << QByteArray("12345678") << 20.9 << 25.7;
    QTest::newRow("clear of texts") << true << QByteArray("KILO-FOX 1") << 25.7 << 25.7;
}

// Ten million rows of six columns on a machine with twice the memory the worst operation of
// its kind was measured to need goes ahead; with less than it needs it is refused before it
// starts.
void TestTableViewTransform::memoryEstimateOfATenMillionRowTable()
{
    QFETCH(bool, clears);
    QFETCH(QByteArray, cellText);
    QFETCH(double, measuredBytesPerCell);
    QFETCH(double, worstOfItsKind);
    // A table of 200 rows x 3 is enough: the number of cells is passed to the estimate separately,
    // and the table only has to hold cells of the length in question.
    QByteArray csv;
    for (int r = 0; r < 200; ++r)
        csv += cellText + ',' + cellText + ',' + cellText + '\n';
    OpsFixture f(csv);
    // Computed in 64 bits, 60,000,006 cells; in the next steps it is multiplied by bytes per cell,
    // far past the range of an int.
    constexpr qint64 cells = qint64(10000001) * 6;
    const CellOperationMemory::Writes writes
        = clears ? CellOperationMemory::Writes::EmptyTexts : CellOperationMemory::Writes::Texts;
    // Bytes per cell to whole MiB for all the cells, rounded down: 110.2 gives 6305 and 25.7 gives
    // 1470.
    const auto mib = [](double perCell) { return int(perCell * double(cells) / 1048576.0); };
    const int keptMiB = int(CellOperationMemory::keptFreeBytes >> 20);

    // For Upper Case this reports 2 x 6305 = 12610 MiB free, and the operation must go ahead. This
    // bounds the estimate from above, while the second call bounds it from below.
    PlatformMemory::setTestOverrideMiB(2 * mib(worstOfItsKind));
    const QString enough = CellOperationMemory::refusal(*f.model, cells, writes);
    // What the operation was measured to take, and the memory the rest of the system keeps.
    PlatformMemory::setTestOverrideMiB(mib(measuredBytesPerCell) + keptMiB - 1);
    // One MiB short of the measured need plus the kept part. An empty result would mean that the
    // estimate is lower than what was measured.
    const QString tooLittle = CellOperationMemory::refusal(*f.model, cells, writes);
    PlatformMemory::clearTestOverride();
    QVERIFY2(enough.isEmpty(), qPrintable(enough));
    // On failure, shows the estimate per cell, to be set against the measured value of the row.
    QVERIFY2(!tooLittle.isEmpty(),
             qPrintable(QString::number(CellOperationMemory::bytesPerCell(*f.model, writes))));
    // The count is looked for as plain digits, 60000006, without separators.
    QVERIFY2(tooLittle.contains(QString::number(cells)), qPrintable(tooLittle));
}

namespace {

// Cells a transform could get wrong: spaces to trim, letters outside ASCII, empty cells,
// quoted fields whose stored bytes differ from their text.
QByteArray mixedCsv(int rows, int cols)
{
    // An empty text is one of the kinds, so commands also meet cells with nothing to change.
    static const char *const kinds[]
        = { "  padded  ",
            // Two literals: an "e" right after the escape
            // would continue it.
            ("stra\xc3\x9f"
             "e"),
            "\xce\xb1\xce\xb2\xce\xb3", "", "MiXeD", "007", "a, b", "say \"hi\"" };
    constexpr int kindCount = int(sizeof(kinds) / sizeof(kinds[0]));
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c)
                csv += ',';
            // 7 and 3 have no factor in common with the 8 kinds, so neighbours differ both along a
            // row and down a column: row 0 takes kinds 0, 3, 6, 1, 4, 7 and row 1 starts with 7.
            QByteArray field = kinds[(r * 7 + c * 3) % kindCount];
            // A row number on some of the fields keeps the table from repeating itself, so a cell
            // written to the wrong row can be noticed. Row 4, column 0 reads "MiXeD4".
            if ((r + c) % 4 == 0)
                field += QByteArray::number(r);
            // CSV quoting: a field with a comma or a quote is enclosed in quotes and its own
            // quotes are doubled, so say "hi" is written as "say ""hi""". Without it the comma in
            // "a, b" would start a new column.
            if (field.contains(',') || field.contains('"'))
                field = '"' + field.replace('"', "\"\"") + '"';
            csv += field;
        }
        csv += '\n';
    }
    return csv;
}

// A snapshot of the table, row after row, so cell (r, c) is at r * columns + c. The tests compare
// such lists as a whole and so also notice changes outside the selection.
QStringList allCells(const OpsFixture &f)
{
    QStringList cells;
    for (int r = 0; r < f.model->getDataRowCount(); ++r) {
        for (int c = 0; c < f.model->getDataColCount(); ++c)
            cells.append(f.cell(r, c));
    }
    return cells;
}

// The pool on one thread, or on several with tiny blocks, until the scope ends.
class PoolShape
{
public:
    // Several threads get blocks as small as 7, so that even these small tables are divided among
    // them; a single thread needs no such division.
    explicit PoolShape(int threads)
    {
        ThreadPool::setThreadLimit(threads);
        ThreadPool::setSmallestBlock(threads > 1 ? 7 : 0);
    }
    // Resets both settings however the scope is left, including by a failing check that returns
    // early.
    ~PoolShape()
    {
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
    }
};

} // namespace

// columns chooses between whole columns and a block of cells as the selection, and rows sets the
// size of the table. With 400 rows the block has 388 x 5 = 1940 cells, with 1500 rows 1488 x 5 =
// 7440.
void TestTableViewTransform::resultsDoNotDependOnThreads_data()
{
    QTest::addColumn<ViewCall>("call");
    QTest::addColumn<bool>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("upper case over a block")
        << ViewCall([](TableView &v) { v.upperCase(); }) << false << 400;
    // Past one packed piece of lines (a block) or of cells (whole columns), so that the
    // pieces are computed on several threads and joined.
    QTest::newRow("upper case over a block of several pieces")
        << ViewCall([](TableView &v) { v.upperCase(); }) << false << 1500;
    QTest::newRow("trim over whole columns")
        << ViewCall([](TableView &v) { v.trimSelectedCells(); }) << true << 400;
    QTest::newRow("trim over whole columns of several pieces")
        << ViewCall([](TableView &v) { v.trimSelectedCells(); }) << true << 1500;
    QTest::newRow("append over a block")
        << ViewCall([](TableView &v) { v.appendSingleValueToSelectedCells("+"); }) << false << 400;
    // A series counts from cell to cell: it must keep cell order whatever the pool.
    QTest::newRow("series keeps cell order")
        << ViewCall([](TableView &v) { v.fillSelectedCellsWithSeries("1 1", false, false); })
        << false << 400;
    QTest::newRow("series over several pieces keeps cell order")
        << ViewCall([](TableView &v) { v.fillSelectedCellsWithSeries("1 1", false, false); })
        << false << 1500;
    QTest::newRow("delete over whole columns")
        << ViewCall([](TableView &v) { v.deleteCells(); }) << true << 400;
    // A paste writes its cells one range each, some over cells it has just pasted.
    QTest::newRow("paste over part of the copy") << ViewCall([](TableView &v) {
        // Copies the block selected by the test, rows 3 to 390, and pastes it at row 200, inside
        // the copied rows but one column further left. Source and target overlap, so undo has to
        // restore texts from before the paste, not pasted ones.
        v.copyCells(false);
        Range at(200, 0, 1);
        at.setMainCell(Range(200, 0, 1));
        v.tableModel()->setSelection(RangeVector { at }, true, true);
        v.pasteCells(false);
    }) << false << 400;
}

// Runs the command, its undo and its redo on one thread and on eight, each on a fresh table, and
// compares the snapshots. One thread is the reference for what the command and its redo must give.
void TestTableViewTransform::resultsDoNotDependOnThreads()
{
    QFETCH(ViewCall, call);
    QFETCH(bool, columns);
    QFETCH(int, rows);
    const auto run = [&](int threads) {
        // Declared before the fixture and so destroyed after it: the table is loaded, changed and
        // taken down under the same pool settings.
        PoolShape pool(threads);
        OpsFixture f(mixedCsv(rows, 6));
        const QStringList loaded = allCells(f);
        if (columns) {
            // A range of whole columns, from 1 to 4; the first and last columns stay outside it.
            Range cols(1, RangeType::Column, 1);
            cols.endCol = 4;
            cols.hasMainCell = true;
            cols.mainCellRowOffset = cols.mainCellColOffset = 0;
            f.select(RangeVector { cols });
        } else {
            // Leaves rows free above and below and column 0 at the side, so that writing past the
            // selection shows in the snapshots.
            f.select(3, 1, rows - 10, 5);
        }
        call(f.view);
        const QStringList done = allCells(f);
        f.view.undo();
        const QStringList undone = allCells(f);
        f.view.redo();
        const QStringList redone = allCells(f);
        // The order is relied on below: 0 loaded, 1 after the command, 2 undone, 3 redone.
        return QList<QStringList> { loaded, done, undone, redone };
    };
    const QList<QStringList> one = run(1);
    const QList<QStringList> many = run(8);
    // A command that changed nothing would pass the comparisons that follow, so this comes first.
    QVERIFY(one[1] != one[0]);
    QCOMPARE(many[1], one[1]);
    QCOMPARE(one[2], one[0]);
    QCOMPARE(many[2], many[0]);
    QCOMPARE(one[3], one[1]);
    QCOMPARE(many[3], one[1]);
}

// Blocks are given as QRect, which takes column, row, width and height in that order: QRect(1, 2,
// 3, 100) is columns 1 to 3 of rows 2 to 101. Mode 0 replaces the texts, 1 prepends and 2 appends.
void TestTableViewTransform::seriesCountsCellsInRowOrder_data()
{
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<int>("mode");
    // Below the size packed as computed, and past it over several packed pieces.
    QTest::newRow("a small block") << QList<QRect> { QRect(1, 2, 3, 100) } << 0;
    QTest::newRow("a block of several pieces") << QList<QRect> { QRect(0, 3, 6, 1400) } << 0;
    QTest::newRow("prepended over a block") << QList<QRect> { QRect(1, 0, 4, 1200) } << 1;
    QTest::newRow("appended over a block") << QList<QRect> { QRect(2, 5, 4, 1200) } << 2;
    // Two rectangles are counted row by row over both, each row left to right.
    QTest::newRow("over two blocks side by side")
        << QList<QRect> { QRect(0, 10, 2, 900), QRect(3, 400, 3, 1000) } << 1;
}

// Works out the series with a simple loop over the table and requires the command to give the
// same, then checks undo and redo. Where two blocks share rows, the count goes across both: rows
// 10 to 399 use up 780 values, so row 400 starts with 7 + 780 x 3 = 2347 in column 0 and has 2353
// in column 3, the third cell counted there.
void TestTableViewTransform::seriesCountsCellsInRowOrder()
{
    QFETCH(QList<QRect>, rects);
    QFETCH(int, mode);
    const int rows = 1500;
    const bool prepend = mode == 1;
    const bool append = mode == 2;
    const auto run = [&](int threads) {
        PoolShape pool(threads);
        OpsFixture f(mixedCsv(rows, 6));
        const QStringList loaded = allCells(f);
        RangeVector ranges;
        // bottom() and right() of a QRect are the last row and column inside it, which matches the
        // inclusive ends of a Range.
        for (const QRect &rect : rects)
            ranges.push_back(Range(rect.top(), rect.left(), rect.bottom(), rect.right(), 1));
        ranges.front().hasMainCell = true;
        ranges.front().mainCellOffset = 0;
        ranges.front().mainCellRowOffset = 0;
        ranges.front().mainCellColOffset = 0;
        f.select(ranges);
        QStringList expected = loaded;
        // Start value and step must agree with the series "7 3" given to the command below.
        qint64 k = 7;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < 6; ++c) {
                // contains takes x before y, so the column comes first.
                const bool inside = std::any_of(rects.begin(), rects.end(), [&](const QRect &rect) {
                    return rect.contains(c, r);
                });
                if (!inside)
                    continue;
                // Six columns, as passed to mixedCsv; the index follows the order of allCells.
                QString &cell = expected[r * 6 + c];
                const QString value = QString::number(k);
                // Advanced only for cells inside a block, so skipped cells use up no value.
                k += 3;
                cell = prepend ? value + cell : append ? cell + value : value;
            }
        }
        f.view.fillSelectedCellsWithSeries(QStringLiteral("7 3"), prepend, append);
        const QStringList done = allCells(f);
        f.view.undo();
        const QStringList undone = allCells(f);
        f.view.redo();
        const QStringList redone = allCells(f);
        QCOMPARE(done, expected);
        QCOMPARE(undone, loaded);
        QCOMPARE(redone, expected);
    };
    run(1);
    // A failing QCOMPARE returns from the lambda only, so the failure is asked for here before the
    // second run starts.
    if (QTest::currentTestFailed())
        return;
    run(8);
}

// Mixed operations over random selections, some past the size that runs behind the progress
// display, then undone to the first: every cell of the table is back as it was loaded.
void TestTableViewTransform::randomOperationsUndoneGiveBackTheLoadedCells()
{
    // Fixed, so that the operations are the same in each run; the failure message names it with
    // the list of operations.
    const quint32 seed = 91;
    QRandomGenerator random(seed);
    // Four threads with small blocks, kept until the test ends, so undo and redo run under them
    // too.
    PoolShape pool(4);
    OpsFixture f(mixedCsv(300, 6));
    const int rows = f.model->getDataRowCount();
    const int cols = f.model->getDataColCount();
    const QStringList loaded = allCells(f);
    const QList<ViewCall> operations {
        [](TableView &v) { v.upperCase(); },
        [](TableView &v) { v.lowerCase(); },
        [](TableView &v) { v.trimSelectedCells(); },
        [](TableView &v) { v.titleCase(); },
        [](TableView &v) { v.deleteCells(); },
        [](TableView &v) { v.prependSingleValueToSelectedCells("<"); },
        [](TableView &v) { v.fillSelectedCellsWithSeries("5 2", false, false); },
        [](TableView &v) { v.populateCells("x", {}); },
        [](TableView &v) {
            v.copyCells(false);
            // A copy, because the selection it is taken from is replaced before the paste.
            const Range from = v.tableModel()->selection.front();
            // Halving the start moves the paste up and to the left, row 100 to row 50 for
            // instance, so a larger block lands partly on its own source.
            Range at(from.startRow / 2, from.startCol / 2, 1);
            at.setMainCell(Range(at.startRow, at.startCol, 1));
            v.tableModel()->setSelection(RangeVector { at }, true, true);
            v.pasteCells(false);
        },
    };
    QStringList log;
    int steps = 0;
    for (int i = 0; i < 24; ++i) {
        const int top = random.bounded(rows);
        const int left = random.bounded(cols);
        // The bound is exclusive, so the last row possible is rows - 1: with 300 rows and top 299,
        // bounded(1) gives 0 and the block is one row high. The columns work the same way.
        const int bottom = top + random.bounded(rows - top);
        const int right = left + random.bounded(cols - left);
        const int op = random.bounded(operations.size());
        log.append(
            QStringLiteral("%1 (%2,%3)-(%4,%5)").arg(op).arg(top).arg(left).arg(bottom).arg(right));
        f.select(top, left, bottom, right);
        // The steps are counted by the growth of the undo stack and not taken as one per
        // operation, since an operation that changes nothing adds none.
        const int before = f.undoCount();
        operations.at(op)(f.view);
        // Larger blocks run behind the display, which has to be gone before the next operation
        // starts.
        QVERIFY(!f.model->progressDialog);
        steps += f.undoCount() - before;
    }
    // Without a single step the passes below would compare the table with itself.
    QVERIFY(steps > 0);
    const QStringList edited = allCells(f);
    const QString where
        = QStringLiteral("seed %1: %2").arg(seed).arg(log.join(QStringLiteral("; ")));
    // Undone, redone and undone again: each pass writes over what the one before left.
    for (const bool back : { true, false, true }) {
        // A full pass goes through all counted steps before the cells are compared, so only the
        // two ends of the history are checked.
        for (int i = 0; i < steps; ++i) {
            if (back)
                f.view.undo();
            else
                f.view.redo();
        }
        QVERIFY2(allCells(f) == (back ? loaded : edited), qPrintable(where));
    }
    // A paste can reach past the last row or column; after the final undo the table must have its
    // loaded size again.
    QCOMPARE(f.model->getDataRowCount(), rows);
    QCOMPARE(f.model->getDataColCount(), cols);
}

QTEST_MAIN(TestTableViewTransform)
void TestTableViewTransform::packedTextsWriteTheCellsTheirTextsGive_data()
{
    // Prefixes that take a different number of bytes in UTF-8 than characters in a QString,
    // besides a plain ASCII one.
    QTest::addColumn<QString>("prefix");
    QTest::newRow("ascii") << QStringLiteral("<");
    // Three characters in six bytes: two for the first, three for the second and one for the
    // hyphen.
    QTest::newRow("letters outside ascii") << QStringLiteral("\u00e9\u4e2d-");
    // U+FEFF in the middle of a text is content, not an encoding mark, and has to survive the
    // reading back of the bytes.
    QTest::newRow("a byte order mark inside") << QStringLiteral("a\ufeff");
    // One code point, four bytes in UTF-8 but two units in a QString, so lengths counted in units
    // and in bytes differ.
    QTest::newRow("a letter beyond 16 bits") << QStringLiteral("\U0001F600");
}

// A step over enough cells to be packed writes its cells, on the operation, its undo and its
// redo, from the packed UTF-8 bytes: each cell must read as the text the operation gave it.
void TestTableViewTransform::packedTextsWriteTheCellsTheirTextsGive()
{
    // Prepending changes every cell of the table, empty ones included, so the expected list is
    // just the prefix put before each loaded text.
    QFETCH(QString, prefix);
    PoolShape pool(4);
    OpsFixture f(mixedCsv(400, 6));
    const int rows = f.model->getDataRowCount();
    const QStringList loaded = allCells(f);
    QStringList expected;
    for (const QString &text : loaded)
        expected.append(prefix + text);
    // The whole table is selected, 400 x 6 = 2400 cells, well past the 1000 from which a command
    // runs behind the display.
    f.select(0, 0, rows - 1, 5);
    f.view.prependSingleValueToSelectedCells(prefix);
    QVERIFY(!f.model->progressDialog);
    QCOMPARE(allCells(f), expected);
    f.view.undo();
    // Undo has to give back the loaded texts, quoted and non-ASCII ones among them.
    QCOMPARE(allCells(f), loaded);
    f.view.redo();
    QCOMPARE(allCells(f), expected);
}

#include "tst_tableview_transform.moc"

// Commands whose result equals what is already in the cells. 3 rows make 6 cells, done at once;
// 600 rows make 1200 and take the course behind the display, where the same rule has to hold.
void TestTableViewTransform::anOperationThatChangesNothingLeavesNoStep_data()
{
    QTest::addColumn<ViewCall>("call");
    QTest::addColumn<int>("rows");
    QTest::newRow("lower case of lower-case cells")
        << ViewCall([](TableView &v) { v.lowerCase(); }) << 3;
    QTest::newRow("lower case of 1,200 lower-case cells")
        << ViewCall([](TableView &v) { v.lowerCase(); }) << 600;
    QTest::newRow("trim of trimmed cells")
        << ViewCall([](TableView &v) { v.trimSelectedCells(); }) << 3;
    QTest::newRow("leading zeros where there are none")
        << ViewCall([](TableView &v) { v.removeLeadingZeros(); }) << 3;
    // With 3 rows the first column reads a0, a1, a2 and the second b in all rows, so sorting has
    // nothing to move.
    QTest::newRow("sort of cells in order")
        << ViewCall([](TableView &v) { v.sortSelectedCells(false, 0); }) << 3;
    // The search text does occur in the first column, so matches are found and replaced, yet no
    // cell ends up different.
    QTest::newRow("replace all by the same text") << ViewCall([](TableView &v) {
        FindReplaceQuery query;
        query.mode = int(FindReplaceMode::Replace);
        query.findText = QStringLiteral("a");
        query.replaceText = QStringLiteral("a");
        v.replaceAllMatches(query);
    }) << 3;
    QTest::newRow("remove all filters without filters")
        << ViewCall([](TableView &v) { v.clearFilters(); }) << 3;
}

// A command without effect must leave nothing to undo and must not mark the table as changed.
void TestTableViewTransform::anOperationThatChangesNothingLeavesNoStep()
{
    QFETCH(ViewCall, call);
    QFETCH(int, rows);
    QByteArray csv;
    // The digit repeats after ten rows, so the cells stay short, in lower case, trimmed and
    // without leading zeros whatever the number of rows.
    for (int r = 0; r < rows; ++r)
        csv += "a" + QByteArray::number(r % 10) + ",b\n";
    OpsFixture f(csv);
    f.select(0, 0, rows - 1, 1);
    call(f.view);
    QCOMPARE(f.undoCount(), 0);
    // Checked besides the count, because the clean state is what tells an edited table from an
    // unedited one.
    QVERIFY(f.view.isUndoStackClean());
    QCOMPARE(f.cell(0, 0), QStringLiteral("a0"));
    QVERIFY(!f.model->progressDialog);
}
