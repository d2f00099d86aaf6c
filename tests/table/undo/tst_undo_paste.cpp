/*
 * Pastes cells into a table through PasteCommand and checks the written texts, the state after
 * undo and redo, and the model after a cancelled run. Most tests load a fixture table, snapshot
 * it, push a command through an UndoPusher and compare texts or snapshots. Whether a paste is
 * valid or large is already known once the command is built, while dialogs and added rows appear
 * during the push. The last test pushes nothing: it builds two commands from one clipboard text,
 * one by way of cells and one straight into a block, and compares what they would write.
 */
#include "reorderfixture.h"
#include "table/undo/pastecommand.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Bounds are inclusive, so block(1, 0, 3, 2) spans three rows and three columns. With main set,
// the range's main cell is its top left one, at offset 0, 0.
Range block(int row1, int col1, int row2, int col2, bool main = false)
{
    Range range(row1, col1, row2, col2, 1);
    range.type = RangeType::Block;
    if (main) {
        range.hasMainCell = true;
        range.mainCellRowOffset = 0;
        range.mainCellColOffset = 0;
    }
    return range;
}

Range valued(int row, int col, const QString &text)
{
    Range cell(row, col, 1);
    cell.value = text;
    return cell;
}

// Only the 50 x 20 cells of the grid file are compared, by text. Rows added below them go
// unnoticed here, so a test that grows the table has to check the row count as well.
bool gridIntact(const TableModel &model)
{
    for (int row = 0; row < 50; ++row) {
        for (int col = 0; col < 20; ++col) {
            if (UndoFixture::text(model, row, col) != UndoFixture::gridText(row, col))
                return false;
        }
    }
    return true;
}

// What the dialog, if any, shows while the redo clears the sort indicators.
struct DialogProbe
{
    explicit DialogProbe(TableModel &model)
    {
        // The lambda keeps the first label it finds and ignores later ones, so a probe tells of
        // the first dialog seen since it was made. An empty label after a push means no header
        // refresh came while a dialog with a text was open.
        connection = QObject::connect(&model, &TableModel::refreshHeadersSignal, [this, &model] {
            if (model.progressDialog && label.isEmpty())
                label = model.progressDialog->labelText();
        });
    }
    // The connection has no context object and captures this, so it has to be cut before the probe
    // goes: the model outlives it and may still emit.
    ~DialogProbe() { QObject::disconnect(connection); }
    QString label;
    QMetaObject::Connection connection;
};

// lines lines of width fields, field(row, col) each, joined by tabs and lineEnd.
QByteArray tabLines(int lines, int width, const std::function<QByteArray(int, int)> &field,
                    const QByteArray &lineEnd = "\n")
{
    // The line end goes between lines and not after the last one, so a trailing break is something
    // the caller adds. Two lines of two fields give f(0,0) tab f(0,1), lineEnd, f(1,0) tab f(1,1).
    QByteArray text;
    for (int r = 0; r < lines; ++r) {
        if (r > 0)
            text += lineEnd;
        for (int c = 0; c < width; ++c)
            text += (c > 0 ? "\t" : "") + field(r, c);
    }
    return text;
}

} // namespace

class TestUndoPaste : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneValueFillsTheTarget();
    void cellsLandRelativeToTheMainCell();
    void cellsWithoutAMainCellAreRefused_data();
    void cellsWithoutAMainCellAreRefused();
    void growthIsRemovedByUndo();
    void largeFromAThousandCells_data();
    void largeFromAThousandCells();
    void preparedPasteIsSmallUntilTold();
    void cancelRestoresOldValuesAndRemovesAddedRows_data();
    void cancelRestoresOldValuesAndRemovesAddedRows();
    void textStraightIntoTheBlockEqualsTheCellsWay_data();
    void textStraightIntoTheBlockEqualsTheCellsWay();
};

void TestUndoPaste::oneValueFillsTheTarget()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    const ReorderSnapshot before(model);
    // One value against a target of rows 1 to 3 and columns 0 to 2 is repeated into all nine
    // cells.
    auto *command = new PasteCommand(&model, RangeVector { block(1, 0, 3, 2, true) },
                                     RangeVector { valued(0, 0, QStringLiteral("v")) }, true);
    QVERIFY(!command->isLarge());
    QVERIFY(pusher.push(command));
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The target is as wide as the table, so the row alone decides whether a cell was
            // filled.
            const bool inside = row >= 1 && row <= 3;
            QCOMPARE(UndoFixture::text(model, row, col) == QLatin1String("v"), inside);
        }
    }
    QCOMPARE(command->toJson().value(QStringLiteral("op")).toString(), QStringLiteral("set_cells"));
    // The record lists every filled cell, 3 x 3 = 9, and not the single value that was pasted.
    QCOMPARE(command->toJson().value(QStringLiteral("cells")).toArray().size(), 9);
    pusher.undo();
    // Only the cells are compared with the earlier snapshot; the selection is expected on the
    // paste target, which starts at row 1.
    QCOMPARE(ReorderSnapshot(model).cells, before.cells);
    QCOMPARE(model.selection.front().startRow, 1);
    pusher.redo();
    QCOMPARE(UndoFixture::text(model, 3, 2), QStringLiteral("v"));
}

void TestUndoPaste::cellsLandRelativeToTheMainCell()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    // The paste is anchored at the main cell, so it has to be set before the command is built. The
    // snapshot comes after it, which lets the undone state be compared as a whole.
    model.setSelection(RangeVector { cellAt(2, 1, true) }, true, true);
    UndoPusher pusher(&model);
    const ReorderSnapshot before(model);
    // The three cells form an L: offsets (0,0), (0,1) and (1,0) land on (2,1), (2,2) and (3,1).
    // Nothing was copied for offset (1,1), so (3,2) has to keep its c3.
    const RangeVector cells { valued(0, 0, QStringLiteral("p")), valued(0, 1, QStringLiteral("q")),
                              valued(1, 0, QStringLiteral("r")) };
    QVERIFY(pusher.push(new PasteCommand(&model, model.selection, cells, true)));
    QCOMPARE(UndoFixture::text(model, 2, 1), QStringLiteral("p"));
    QCOMPARE(UndoFixture::text(model, 2, 2), QStringLiteral("q"));
    QCOMPARE(UndoFixture::text(model, 3, 1), QStringLiteral("r"));
    QCOMPARE(UndoFixture::text(model, 3, 2), QStringLiteral("c3"));
    pusher.undo();
    const ReorderSnapshot undone(model);
    QVERIFY2(undone == before, qPrintable(undone.differenceFrom(before)));
}

void TestUndoPaste::cellsWithoutAMainCellAreRefused_data()
{
    // Two forms of a missing main cell: a Range as its default constructor leaves it, and one with
    // row and column at -1.
    QTest::addColumn<Range>("mainCell");
    QTest::newRow("never set") << Range();
    QTest::newRow("cleared") << Range(-1, -1, 1);
}

void TestUndoPaste::cellsWithoutAMainCellAreRefused()
{
    QFETCH(Range, mainCell);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    // The main cell is written straight into the model, after the load, so that nothing the load
    // did to it counts.
    model.mainCell = mainCell;
    const ReorderSnapshot before(model);
    const RangeVector cells { valued(0, 0, QStringLiteral("p")), valued(0, 1, QStringLiteral("q")),
                              valued(1, 0, QStringLiteral("r")) };
    // The command is never pushed, so the test owns it and deletes it itself.
    const std::unique_ptr<PasteCommand> command(
        new PasteCommand(&model, RangeVector { cellAt(2, 1) }, cells, true));
    // The constructor alone has to refuse several cells without an anchor, and the snapshot shows
    // that trying left the model as it was.
    QVERIFY(!command->valid);
    QVERIFY(ReorderSnapshot(model) == before);
}

void TestUndoPaste::growthIsRemovedByUndo()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    // (5, 2) is the last cell of the 6 x 3 table, so whatever lies below or to the right of the
    // anchor needs new rows or columns.
    model.setSelection(RangeVector { cellAt(5, 2, true) }, true, true);
    UndoPusher pusher(&model);
    const ReorderSnapshot before(model);
    // Offset (2, 1) from (5, 2) is (7, 3). That takes 8 rows and 4 columns, two rows and one
    // column more than the table has.
    const RangeVector cells { valued(0, 0, QStringLiteral("p")),
                              valued(2, 1, QStringLiteral("q")) };
    auto *command = new PasteCommand(&model, model.selection, cells, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(model.getDataRowCount(), 8);
    QCOMPARE(model.getDataColCount(), 4);
    QCOMPARE(UndoFixture::text(model, 7, 3), QStringLiteral("q"));
    // The command notes its own growth during the push; these counts are read after it for that
    // reason.
    QCOMPARE(command->rowsAdded, 2);
    QCOMPARE(command->colsAdded, 1);
    pusher.undo();
    const ReorderSnapshot undone(model);
    QVERIFY2(undone == before, qPrintable(undone.differenceFrom(before)));
}

void TestUndoPaste::largeFromAThousandCells_data()
{
    QTest::addColumn<int>("lastRowCols");
    QTest::addColumn<bool>("large");
    // 49 full rows of 20 cells, and part of the last row.
    QTest::newRow("999 cells") << 19 << false;
    // 49 x 20 = 980 cells, and 20 more make 1,000, the first count that is large; with 19 the sum
    // is 999 and the paste stays small.
    QTest::newRow("1,000 cells") << 20 << true;
}

void TestUndoPaste::largeFromAThousandCells()
{
    QFETCH(int, lastRowCols);
    QFETCH(bool, large);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    UndoPusher pusher(&model);
    // The signal is overloaded, and qOverload<> picks the form without arguments. The spy has to
    // exist before the push to see it.
    QSignalSpy fitAll(&model, qOverload<>(&TableModel::enforceAutoFitColWidthsAllSignal));
    // Two target ranges make up the count, so the size of a paste has to be summed over the
    // ranges. End columns are inclusive, hence lastRowCols - 1.
    const RangeVector targets { block(0, 0, 48, 19, true), block(49, 0, 49, lastRowCols - 1) };
    auto *command = new PasteCommand(&model, targets,
                                     RangeVector { valued(0, 0, QStringLiteral("v")) }, true);
    QCOMPARE(command->isLarge(), large);
    DialogProbe probe(model);
    QVERIFY(pusher.push(command));
    // Large pastes alone open a dialog and refit all column widths; a small one leaves both the
    // label and the spy empty.
    QCOMPARE(probe.label, large ? QStringLiteral("Pasting...") : QString());
    QCOMPARE(fitAll.isEmpty(), !large);
    QCOMPARE(UndoFixture::text(model, 49, lastRowCols - 1), QStringLiteral("v"));
    pusher.undo();
    QVERIFY(gridIntact(model));
}

void TestUndoPaste::preparedPasteIsSmallUntilTold()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    RangeVector paste { valued(0, 0, QStringLiteral("x")) };
    model.populateModelRanges(paste, false, true);
    UndoPusher pusher(&model);
    // This constructor takes the pasted cells and, apart from them, the cells already prepared for
    // the model; here one list serves as both.
    auto *command
        = new PasteCommand(&model, RangeVector { cellAt(0, 0, true) }, paste, paste, true);
    // A prepared paste does not become large by itself, so the caller has to say so, and before
    // the push, since the dialog opens while the command runs.
    QVERIFY(!command->isLarge());
    command->setLarge(true);
    DialogProbe probe(model);
    QVERIFY(pusher.push(command));
    QCOMPARE(probe.label, QStringLiteral("Pasting..."));
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("x"));
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("a0"));
}

void TestUndoPaste::cancelRestoresOldValuesAndRemovesAddedRows_data()
{
    addCancelPoints();
}

void TestUndoPaste::cancelRestoresOldValuesAndRemovesAddedRows()
{
    QFETCH(QString, when);
    UndoFixture fixture;
    const QString path = fixture.gridPath();
    // A grid of values for rows 40 to 99, given from the main cell: the last fifty rows come
    // from growth.
    const auto paste = [](TableModel &model) {
        // The anchor is row 40 of a 50-row table and the block has 60 lines, so rows 40 to 49 are
        // overwritten and rows 50 to 99 are added. With 60 x 20 = 1,200 cells the paste is large,
        // which gives it a dialog to cancel.
        model.setSelection(RangeVector { cellAt(40, 0, true) }, true, true);
        Range values = block(0, 0, 59, 19);
        // The lists have to match the block's bounds: 60 lines for rows 0 to 59, 20 values for
        // columns 0 to 19.
        values.blockValues.assign(60, std::vector<QVariant>(20, QStringLiteral("v")));
        return new PasteCommand(&model, RangeVector { block(40, 0, 99, 19, true) },
                                RangeVector { values }, true);
    };
    // A first run on a model of its own goes through to the end and counts the progress reports,
    // so that the second run can be cancelled at a chosen one.
    int reports = 0;
    {
        TableModel model(true);
        UndoFixture::load(model, path);
        // With every report due, the count depends on the work and not on the time it takes, and
        // so holds for the second run too.
        model.setJobProgressClock(UndoFixture::everyReportDue());
        // Given 0, the canceller cancels at no report and serves as a counter; the push has to
        // succeed.
        ReportCanceller counter(model, 0);
        UndoPusher pusher(&model);
        QVERIFY(pusher.push(paste(model)));
        reports = counter.reports;
    }
    // More than two reports leave at least one strictly between the first and the last.
    QVERIFY(reports > 2);
    const int cancelAt = cancelPoint(when, 1, reports);

    TableModel model(true);
    UndoFixture::load(model, path);
    model.setJobProgressClock(UndoFixture::everyReportDue());
    UndoPusher pusher(&model);
    ReportCanceller canceller(model, cancelAt);
    // The restore puts the sort indicators back while its dialog is open.
    bool restoreSeen = false;
    bool restoreCancelEnabled = true;
    // Headers are refreshed during the paste as well, so the label tells the restore apart from
    // it. The first refresh under the cancelling label counts, and later ones are skipped.
    connect(&model, &TableModel::refreshHeadersSignal, this, [&] {
        if (restoreSeen || !model.progressDialog
            || model.progressDialog->labelText() != QLatin1String("Cancelling paste..."))
            return;
        restoreSeen = true;
        // A dialog without a cancel button counts as one that cannot be cancelled.
        restoreCancelEnabled = model.progressDialog->cancelButton()
            && model.progressDialog->cancelButton()->isEnabled();
    });
    PasteCommand *command = paste(model);
    // A cancelled command makes the push return false, yet it can still be read afterwards for the
    // checks below.
    QVERIFY(!pusher.push(command));
    QVERIFY(gridIntact(model));
    // The grid check looks at the first 50 rows only; this one shows that the added rows are gone.
    QCOMPARE(model.getDataRowCount(), 50);
    // The cancelled flag is down again after the restore, while valid stays false and marks the
    // command as one that did not happen.
    QVERIFY(!command->cancelled);
    QVERIFY(!command->valid);
    QVERIFY(!model.progressDialog);
    // Nothing was put on the undo stack, so its index is still 0.
    QCOMPARE(pusher.stack().index(), 0);
    QCOMPARE(model.selection.front().startRow, 40);
    // Had no refresh come under the cancelling label, the flag about the button would still hold
    // its starting value, so both are checked.
    QVERIFY(restoreSeen);
    QVERIFY(!restoreCancelEnabled);
}

void TestUndoPaste::textStraightIntoTheBlockEqualsTheCellsWay_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("html");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("anchorRow");
    QTest::addColumn<int>("anchorCol");
    // 0: the text goes the cells' way.
    QTest::addColumn<bool>("straight");
    // Since c stays below 30, r * 100 + c gives each field its own number: row 2, column 7 is
    // p207. A field in the wrong place shows at once.
    const auto plainField
        = [](int r, int c) { return QByteArray("p" + QByteArray::number(r * 100 + c)); };
    // 40 x 30 = 1,200 fields, above the thousand from which text may go straight into a block.
    const QByteArray plain = tabLines(40, 30, plainField);
    const int none = int(TableShape::Plain);
    // From (20, 5) the block reaches past the 50 x 20 data, whose cells beyond are unset.
    QTest::newRow("tabs past the data's edges") << plain << false << none << 20 << 5 << true;
    QTest::newRow("hidden rows") << plain << false << int(TableShape::HiddenRows) << 0 << 0 << true;
    QTest::newRow("transposed") << plain << false << int(TableShape::Transposed) << 3 << 1 << true;
    QTest::newRow("quoted fields with breaks, tabs and doubled quotes") << tabLines(
        40, 30,
        [](int r, int c) {
            // Two fields in three are quoted and hold a tab, a line break and a doubled quote,
            // none of which may end the field. The lines themselves end in the same \r\n that
            // occurs inside the quotes.
            return (r + c) % 3 ? QByteArray("\"a\tb\r\nc\"\"d\"")
                               : QByteArray("q" + QByteArray::number(c));
        },
        "\r\n") << false << none << 1 << 1 << true;
    // Empty fields have to overwrite the grid's texts and still count as cells.
    QTest::newRow("empty fields over texts")
        << tabLines(40, 30, [](int, int) { return QByteArray(); }) << false << none << 0 << 0
        << true;
    QTest::newRow("bytes that are no UTF-8, a byte order mark") << "\xEF\xBB\xBF"
            + tabLines(40, 30,
                       [](int r, int c) {
                           // Bytes FF C3 do not form valid UTF-8, while E2 82 AC is the euro sign,
                           // so fields that decode and fields that do not take turns.
                           return (r + c) % 2 ? QByteArray("\xFF\xC3") : QByteArray("\xE2\x82\xAC");
                       }) << false << none << 2 << 2 << true;
    // A break at the very end must not count as a further row.
    QTest::newRow("a trailing line break") << plain + "\n" << false << none << 0 << 0 << true;
    // The last line has one field where the others have 30, so the text is no full rectangle and
    // is left to the cells' way.
    QTest::newRow("ragged rows") << plain + "\nshort" << false << none << 0 << 0 << false;
    // 33 x 30 = 990 fields, just short of a thousand.
    QTest::newRow("under a thousand cells")
        << tabLines(33, 30, plainField) << false << none << 0 << 0 << false;
    QTest::newRow("an HTML table in plain text")
        << "<table><tr><td>x</td></tr></table>\t" + plain << false << none << 0 << 0 << false;
    // No tab follows the markup, so it joins the first field and every line still has 30 fields.
    QTest::newRow("an HTML table beside HTML")
        << "<table><tr><td>x</td></tr></table>" + plain << true << none << 0 << 0 << true;
    // The 40 lines would end on row maxTableIndex - 39 + 39 = maxTableIndex, and a paste reaching
    // that row is already expected to be refused.
    QTest::newRow("past the largest index")
        << plain << false << none << TableData::maxTableIndex - 39 << 0 << false;
}

void TestUndoPaste::textStraightIntoTheBlockEqualsTheCellsWay()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, html);
    QFETCH(int, shape);
    QFETCH(int, anchorRow);
    QFETCH(int, anchorCol);
    QFETCH(bool, straight);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    shapeTable(model, TableShape(shape));
    // The clipboard table is filled by hand, so the system clipboard plays no part.
    ClipboardTable clipboard;
    clipboard.hasText = true;
    clipboard.text = text;
    clipboard.hasHtmlFormat = html;
    const Range anchor(anchorRow, anchorCol, 1);

    PasteCommand::Values values;
    int reports = 0;
    const qint64 cells = PasteCommand::valuesFromText(
        clipboard, anchor, model,
        [&reports](qint64, qint64) {
            // Returning true lets the reading go on; the count shows later that progress was
            // reported at all.
            ++reports;
            return true;
        },
        values);
    if (!straight) {
        // Zero cells and an empty block tell the caller to take the cells' way; there is nothing
        // to compare then.
        QCOMPARE(cells, 0);
        QVERIFY(values.pastedBlock.empty());
        return;
    }
    // The same clipboard now goes the longer way: split into one range per cell, placed from the
    // same anchor, then handed to a command.
    RangeVector block;
    TableModel::clipboardTableToRanges(clipboard, &block);
    QCOMPARE(cells, qint64(block.size()));
    QVERIFY(reports > 0);
    RangeVector prepared;
    QVERIFY(model.preparePasteCells(&prepared, model.selection, block, anchor, false));
    // Neither command is pushed, so both are built against the same unchanged model and their old
    // values are comparable.
    const PasteCommand viaCells(&model, RangeVector(), block, prepared, false);
    const PasteCommand viaText(&model, RangeVector(), std::move(values), false);
    const RangeVector expected = viaCells.writtenRanges();
    const RangeVector written = viaText.writtenRanges();
    // Both ways have to end in one block, which lets the front ranges stand for the whole paste.
    QCOMPARE(written.size(), std::size_t(1));
    QCOMPARE(expected.size(), std::size_t(1));
    const Range &a = written.front();
    const Range &b = expected.front();
    // A QRect carries all four bounds into one comparison, with columns as x and rows as y.
    QCOMPARE(QRect(QPoint(a.startCol, a.startRow), QPoint(a.endCol, a.endRow)),
             QRect(QPoint(b.startCol, b.startRow), QPoint(b.endCol, b.endRow)));
    QCOMPARE(a.type, b.type);
    QVERIFY(a.blockValues == b.blockValues);
    // Old values have to agree too, including those for cells past the data's edges, since undo
    // writes them back.
    QVERIFY(a.previousBlockValues == b.previousBlockValues);
    // Both commands have to report the same stored size, whichever way the values came in.
    QCOMPARE(viaText.storedDataSize(), viaCells.storedDataSize());
}

// QTEST_MAIN sets up the application object, which the progress dialogs need as widgets.
QTEST_MAIN(TestUndoPaste)
#include "tst_undo_paste.moc"
