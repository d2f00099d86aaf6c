/*
 * Runs cell commands by slot name against a small CSV table and checks their effect on the table,
 * the clipboard, the undo history and the prompts. A test opens its table through the harness,
 * selects ranges, invokes the slot and compares the table's text with expected rows, many of them
 * derived from the grid constant. The window used here lists the prompts it was asked to open, so
 * a test can tell which one a command chose. Selections and clipboard text are set up before the
 * slot is invoked, because the commands take their input from there.
 */
#include "platform/platformdesktop.h"
#include "slotwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

namespace {

// The fixture: one header row over four rows of four columns.
const QStringList grid = { "ID|Name|Code|Note", "7|alice smith|007| lead ", "3|bob ray|0042|x",
                           "9|carl ito|5|  ", "4|dana eve|010|y z" };

// Both corners are included and rows count from the header as 0, so block(1, 3, 4, 3) is the Note
// column of the four data rows.
Range block(int top, int left, int bottom, int right)
{
    return Range(top, left, bottom, right, 1);
}

// The fixture's rows below the header with column col replaced by the texts.
QStringList withColumn(int col, const QStringList &texts, QStringList rows = grid)
{
    // The first text belongs to row 1, below the header: for column 2, texts[0] replaces the 007
    // in rows[1]. Splitting keeps empty fields, so the number of columns stays the same. The rows
    // come in by value, which leaves grid itself unchanged.
    for (int row = 0; row < texts.size(); ++row) {
        QStringList cells = rows[row + 1].split(QLatin1Char('|'));
        cells[col] = texts[row];
        rows[row + 1] = cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Unlike the texts of withColumn, row counts the header here: withCell(2, 1, x) replaces "bob
// ray".
QStringList withCell(int row, int col, const QString &text)
{
    QStringList rows = grid;
    QStringList cells = rows[row].split(QLatin1Char('|'));
    cells[col] = text;
    rows[row] = cells.join(QLatin1Char('|'));
    return rows;
}

// Leaves out the header cell, so the expected tables also show that a command did not touch "Name"
// outside its selection.
const RangeVector nameColumn = { Range(1, 1, 4, 1, 1) };

} // namespace

// The slots of the commands that change or carry the selected cells' contents.
class TestSlotsCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operationRows_data();
    void operationRows();
    void promptRows_data();
    void promptRows();
    void copyRows_data();
    void copyRows();
    void idColumnIsFoundByItsName_data();
    void idColumnIsFoundByItsName();
    void headerRowsDecideBetweenPromptAndCopy_data();
    void headerRowsDecideBetweenPromptAndCopy();
    void joinsNeedTwoCellsOnTheirAxis_data();
    void joinsNeedTwoCellsOnTheirAxis();
    void dateTimePromptsGetTheTimeJustBefore_data();
    void dateTimePromptsGetTheTimeJustBefore();
    void readOnlyTablesAreRefusedByTheOperation_data();
    void readOnlyTablesAreRefusedByTheOperation();
    void desktopRowsOpenTheSelectedAddresses_data();
    void desktopRowsOpenTheSelectedAddresses();

private:
    static TableView *openGrid(SlotWindow &window, const QTemporaryDir &dir);
};

// Static so that it can be handed to SlotTable::openWith as a plain function. A table that failed
// to open comes back as null for the caller to check, and the header row count is set on a real
// view alone.
TableView *TestSlotsCells::openGrid(SlotWindow &window, const QTemporaryDir &dir)
{
    TableView *view = openTable(window, dir, QStringLiteral("grid.csv"),
                                fixtureBytes(QStringLiteral("grid.csv")));
    if (view)
        view->setNumberOfHeaderRows(1, false);
    return view;
}

void TestSlotsCells::operationRows_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<QStringList>("after");
    const QString none;
    QTest::newRow("Upper Case") << "commandUpperCase" << nameColumn
                                << withColumn(1,
                                              { "ALICE SMITH", "BOB RAY", "CARL ITO", "DANA EVE" });
    // Takes the header row as its selection, which shows that header cells are changed like
    // others. The expected table is the new header followed by grid.mid(1), the four data rows.
    QTest::newRow("Lower Case") << "commandLowerCase" << RangeVector({ block(0, 0, 0, 3) })
                                << QStringList({ "id|name|code|note" }) + grid.mid(1);
    QTest::newRow("Title Case") << "commandTitleCase" << nameColumn
                                << withColumn(1,
                                              { "Alice Smith", "Bob Ray", "Carl Ito", "Dana Eve" });
    QTest::newRow("Upper Camel Case")
        << "commandUpperCamelCase" << nameColumn
        << withColumn(1, { "AliceSmith", "BobRay", "CarlIto", "DanaEve" });
    QTest::newRow("Lower Camel Case")
        << "commandLowerCamelCase" << nameColumn
        << withColumn(1, { "aliceSmith", "bobRay", "carlIto", "danaEve" });
    QTest::newRow("Upper Snake Case")
        << "commandUpperSnakeCase" << nameColumn
        << withColumn(1, { "ALICE_SMITH", "BOB_RAY", "CARL_ITO", "DANA_EVE" });
    QTest::newRow("Lower Snake Case")
        << "commandLowerSnakeCase" << nameColumn
        << withColumn(1, { "alice_smith", "bob_ray", "carl_ito", "dana_eve" });
    QTest::newRow("Convert to Acronym")
        << "commandConvertToAcronym" << nameColumn << withColumn(1, { "AS", "BR", "CI", "DE" });
    // Outer spaces go and inner ones stay: " lead " becomes "lead", the cell of two spaces becomes
    // empty, and "y z" is kept.
    QTest::newRow("Trim Selected Cell(s)")
        << "commandTrimSelectedCells" << RangeVector({ block(1, 3, 4, 3) })
        << withColumn(3, { "lead", "x", "", "y z" });
    // Zeros are dropped from the front alone: 0042 becomes 42 and 010 becomes 10, while 5 has none
    // to lose.
    QTest::newRow("Remove Leading Zeros")
        << "commandRemoveLeadingZeros" << RangeVector({ block(1, 2, 4, 2) })
        << withColumn(2, { "7", "42", "5", "10" });
    // The main cell is the top of this block, and its text is copied as it stands, so 007 keeps
    // its zeros in all four rows.
    QTest::newRow("Copy Main Cell Contents to All Selected Cells")
        << "commandCopyMainCellContentsToAllSelectedCells" << RangeVector({ block(1, 2, 4, 2) })
        << withColumn(2, { "007", "007", "007", "007" });
    QTest::newRow("Clear Cell Contents") << "commandClearCellContentsNavigate"
                                         << RangeVector({ Range(2, 1, 1) }) << withCell(2, 1, none);
    QTest::newRow("Cut Cell(s)") << "commandCutCells" << RangeVector({ Range(2, 1, 1) })
                                 << withCell(2, 1, none);
    // The pasted text is put on the clipboard by operationRows before the slot runs, so the word
    // here and the one there must match.
    QTest::newRow("Paste Cell(s)")
        << "commandPasteCells" << RangeVector({ Range(1, 3, 1) }) << withCell(1, 3, "pasted");
}

void TestSlotsCells::operationRows()
{
    QFETCH(QString, slot);
    QFETCH(RangeVector, selection);
    QFETCH(QStringList, after);
    SlotTable fixture;
    QVERIFY(fixture.openWith(openGrid));
    auto &[harness, dir, view] = fixture;
    // Makes sure the starting table is the one the expected rows were derived from, and that the
    // undo at the end has a known state to return to.
    QCOMPARE(tableText(view), grid);
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    selectRanges(view, selection);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QCOMPARE(tableText(view), after);
    // A command over four cells has to record a single undo step. The one undo below must then
    // bring back the whole table.
    QCOMPARE(undoCount(view), 1);
    // These commands act at once, so a prompt would mean that the slot took another path.
    QVERIFY(harness.window().opened.empty());
    view->undo(false);
    QCOMPARE(tableText(view), grid);
}

void TestSlotsCells::promptRows_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("stopsEditing");
    // Three states in one int: 1 and 0 are the values the slot must store in the window's flag,
    // and a negative number means it must leave the flag alone.
    QTest::addColumn<int>("moveRestOfRow");
    const RangeVector one = { Range(1, 1, 1) };
    const RangeVector two = { block(1, 1, 1, 2) };
    // Same value as the default of the lambda's last parameter. It is spelled out for the vertical
    // joins and splits to contrast them with the horizontal ones, which do set the flag.
    const int untouched = -1;
    auto row = [&](const char *name, const char *slot, const RangeVector &selection,
                   const char *prompt, bool stops, int restOfRow = -1) {
        QTest::newRow(name) << slot << selection << prompt << stops << restOfRow;
    };
    row("Zero-Fill Whole Numbers", "commandZeroFillWholeNumbers", one, "onZeroFillWholeNumbers",
        false);
    row("Convert Date/Time Format", "commandConvertDateTimeFormat", one,
        "onConvertDateTimeFormatFrom", true);
    row("Convert Number Format", "commandConvertNumberFormat", one, "onConvertNumberFormatTo",
        true);
    row("Fill with Current Date/Time Stamp", "commandFillSelectedCellsWithCurrentDateTimeStampNow",
        one, "onPlaceCurrentDateTimeStamp", true);
    row("Fill with Random Integers", "commandFillSelectedCellsWithRandomIntegers", one,
        "onRandomNumberIntPrompt", false);
    row("Fill with Random Decimals", "commandFillSelectedCellsWithRandomDecimalsFloats", one,
        "onRandomNumberDecimalPrompt", false);
    row("Fill with Series", "commandFillSelectedCellsWithSeries", one,
        "onFillSelectedCellsWithSeriesPrompt", false);
    row("Fill with UUID/GUID", "commandFillSelectedCellsWithUuidGuid", one,
        "onFillSelectedCellsWithUuidGuidPrompt", true);
    row("Paste Cell(s) (Special)", "commandPasteCellsSpecial", one, "onPasteCellsSpecialPrompt",
        false);
    row("Append, one cell", "commandAppendCellContents", one,
        "onAppendCellContentsSingleValuePrompt", false);
    // Same slot as the row above: with two cells selected it has to choose the multi-cell prompt
    // instead of the single-value one.
    row("Append, two cells", "commandAppendCellContents", two,
        "onAppendCellContentsMultiCellPrompt", false);
    row("Prepend, one cell", "commandPrependCellContents", one,
        "onPrependCellContentsSingleValuePrompt", false);
    row("Prepend, two cells", "commandPrependCellContents", two,
        "onPrependCellContentsMultiCellPrompt", false);
    row("Keep Only Left Part", "commandKeepOnlyLeftPartOfSelectedCells", one,
        "onKeepOnlyLeftPartPrompt", false);
    row("Keep Only Middle Part", "commandKeepOnlyMiddlePartOfSelectedCells", one,
        "onKeepOnlyMiddlePartPrompt", false);
    row("Keep Only Right Part", "commandKeepOnlyRightPartOfSelectedCells", one,
        "onKeepOnlyRightPartPrompt", false);
    // This row and the next open the same prompt, so the flag, 0 here and 1 there, is what tells
    // the two commands apart.
    row("Join Horizontally", "commandJoinSelectedCellsHorizontally", two,
        "onJoinSelectedCellsHorizontallyPrompt", false, 0);
    row("Join Horizontally, Move Rest of Row Left",
        "commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft", two,
        "onJoinSelectedCellsHorizontallyPrompt", false, 1);
    // Two cells below each other, since a vertical join needs at least two rows and the
    // side-by-side pair used above would give it nothing to join.
    row("Join Vertically", "commandJoinSelectedCellsVertically", { block(1, 1, 2, 1) },
        "onJoinSelectedCellsVerticallyPrompt", false, untouched);
    row("Split Horizontally", "commandSplitSelectedCellsHorizontally", one,
        "onSplitSelectedCellsHorizontallyPrompt", false, 0);
    row("Split Horizontally, Move Rest of Row Right",
        "commandSplitSelectedCellsHorizontallyMoveRestOfRowRight", one,
        "onSplitSelectedCellsHorizontallyPrompt", false, 1);
    row("Split Vertically", "commandSplitSelectedCellsVertically", one,
        "onSplitSelectedCellsVerticallyPrompt", false, untouched);
    row("Reshape Column-Wise", "commandReshapeSelectedCellsColumnWise", one,
        "onReshapeSelectedCellsColumnWisePrompt", false);
    row("Reshape Row-Wise", "commandReshapeSelectedCellsRowWise", one,
        "onReshapeSelectedCellsRowWisePrompt", false);
    row("Parse as Table", "commandParseSelectedCellContentsAsTable", one,
        "onParseSelectedCellContentsAsTablePrompt", true);
}

// Each prompt row opens its prompt and reports it, with an edit open in another cell: a row
// that stops editing commits it first as its own step, the others leave it open.
void TestSlotsCells::promptRows()
{
    QFETCH(QString, slot);
    QFETCH(RangeVector, selection);
    QFETCH(QString, prompt);
    QFETCH(bool, stopsEditing);
    QFETCH(int, moveRestOfRow);
    // Both starting values are tried. With one alone, a slot that forgot to set the flag could
    // pass because the old value happened to be right.
    for (const bool before : { false, true }) {
        SlotTable fixture;
        QVERIFY(fixture.openWith(openGrid));
        auto &[harness, dir, view] = fixture;
        SlotWindow &window = harness.window();
        // The edit is opened in the first cell of the last row, outside all the selections used by
        // the rows, so the command's own cells are not the ones being edited.
        QVERIFY(typeIntoCell(view, 4, 0, QStringLiteral("typed")));
        selectRanges(view, selection);
        // The flag from an earlier run is overwritten, or kept where the row leaves it.
        window.moveRestOfRow = before;
        QVERIFY(harness.invoke(slot.toLatin1().constData()));
        QCOMPARE(window.promptNames(), QStringList({ prompt }));
        QCOMPARE(window.opened.front().activeTable, view);
        // A row with 0 must turn an earlier true into false, and a row with 1 must turn false into
        // true. A row with -1 expects whatever the flag held before.
        QCOMPARE(window.moveRestOfRow, moveRestOfRow < 0 ? before : moveRestOfRow == 1);
        QCOMPARE(view->isEditing(), !stopsEditing);
        // The one step is the committed edit. The prompt itself has changed nothing yet, so a row
        // that keeps the editor open ends with an empty history.
        QCOMPARE(undoCount(view), stopsEditing ? 1 : 0);
        // Shows that the edit was committed and not thrown away: the first field of row 4 changes
        // from "4" to "typed".
        if (stopsEditing)
            QCOMPARE(tableText(view).at(4).section(QLatin1Char('|'), 0, 0),
                     QStringLiteral("typed"));
    }
}

void TestSlotsCells::copyRows_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("Copy Cell(s)") << "commandCopyCells"
                                  << "bob ray";
    // The header line comes from the fixture's single header row and holds the selected column's
    // name alone.
    QTest::newRow("Copy Cell(s) with Header") << "commandCopyCellsWithHeader"
                                              << "Name\nbob ray";
}

void TestSlotsCells::copyRows()
{
    QFETCH(QString, slot);
    QFETCH(QString, clipboard);
    SlotTable fixture;
    QVERIFY(fixture.openWith(openGrid));
    auto &[harness, dir, view] = fixture;
    selectRanges(view, { Range(2, 1, 1) });
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    // The clipboard may give back other line ends or a trailing one, so both are evened out before
    // comparing. The retry allows for text that arrives late.
    QTRY_COMPARE(QGuiApplication::clipboard()
                     ->text()
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                     .trimmed(),
                 clipboard);
    QCOMPARE(tableText(view), grid);
    // Copying must not leave a step in the history, or the next undo would appear to do nothing.
    QCOMPARE(undoCount(view), 0);
}

void TestSlotsCells::idColumnIsFoundByItsName_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("renumbered");
    QTest::newRow("ID") << "ID" << true;
    QTest::newRow("Id") << "Id" << true;
    QTest::newRow("id") << "id" << true;
    // The header has to match as a whole. This row rules out a match on the beginning, and the
    // next one shows that a trailing space is not trimmed off first.
    QTest::newRow("ids") << "ids" << false;
    QTest::newRow("id and a space") << "id " << false;
}

void TestSlotsCells::idColumnIsFoundByItsName()
{
    QFETCH(QString, header);
    QFETCH(bool, renumbered);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    // The header under test names the second column, so the column cannot be found by being first.
    // Its cells are 7, blank, 9 and blank, which gives both numbers to keep and gaps to fill.
    const QByteArray content = "Name," + header.toUtf8() + "\nann,7\nbob,\ncid,9\ndan,\n";
    TableView *view = openTable(window, dir, QStringLiteral("ids.csv"), content);
    QVERIFY(view);
    view->setNumberOfHeaderRows(1, false);
    // Leaves an edit open in a name cell, which the command has to commit before it goes on. That
    // commit accounts for one undo step in both branches below.
    QVERIFY(typeIntoCell(view, 2, 0, QStringLiteral("typed")));
    QVERIFY(harness.invoke("commandAddOrUpdateIdColumn"));
    QVERIFY(!view->isEditing());
    const TableModel *model = view->tableModel();
    QStringList ids;
    // Starts at 1 because the model's data rows include the header, which leaves four ids to
    // collect.
    for (int row = 1; row < model->getDataRowCount(); ++row)
        ids << model->data(model->index(row, 1)).toString();
    if (renumbered) {
        QVERIFY(window.opened.empty());
        // The blanks get the numbers after the largest one.
        QCOMPARE(ids, QStringList({ "7", "10", "9", "11" }));
        // The committed edit is one step and filling the blanks is the other.
        QCOMPARE(undoCount(view), 2);
    } else {
        // With no column recognised, the command asks for a first value and leaves the existing
        // cells as they were.
        QCOMPARE(window.promptNames(), QStringList({ "onFirstIdValuePrompt" }));
        QCOMPARE(ids, QStringList({ "7", "", "9", "" }));
        QCOMPARE(undoCount(view), 1);
    }
}

void TestSlotsCells::headerRowsDecideBetweenPromptAndCopy_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<int>("topRow");
    // Despite its name this is the bottom row of the selection, not a count: topRow 4 with
    // blockRows 4 selects the single cell "dana eve".
    QTest::addColumn<int>("blockRows");
    QTest::addColumn<QString>("prompt");
    // A null string here means that the first line is not compared, as in the HTML rows. The last
    // column lists texts that must occur somewhere in the copy.
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QStringList>("copiedParts");
    const QString html = QStringLiteral("commandCopyCellsToHtml");
    const QString markdown = QStringLiteral("commandCopyCellsToMarkdown");
    const QStringList htmlParts { QStringLiteral("<table>"), QStringLiteral("dana eve") };
    const QStringList markdownParts { QStringLiteral("bob ray") };
    QTest::newRow("html: one header row, selection from row 4")
        << html << 1 << 4 << 4 << "onCopyCellsToHtmlHeaderPrompt" << QString() << QStringList();
    // The selection includes the header row, so there is nothing to ask about and the copy is made
    // at once.
    QTest::newRow("html: one header row, selection from row 0")
        << html << 1 << 0 << 4 << QString() << QString() << htmlParts;
    QTest::newRow("html: no header rows, selection from row 4")
        << html << 0 << 4 << 4 << QString() << QString() << htmlParts;
    // Copied at once: with (false, true) the one covered header row heads the table; with
    // (false, false) it has an empty head.
    QTest::newRow("markdown: two header rows, from row 0") << markdown << 2 << 0 << 3
        << "onCopyCellsToMarkdownMultipleHeadersPrompt" << QString() << QStringList();
    // Rows 1 to 3 cover the second of the two header rows and not the first. Row 1 therefore heads
    // the table, and its "alice smith" is compared with the spaces removed.
    QTest::newRow("markdown: two header rows, from row 1")
        << markdown << 2 << 1 << 3 << QString() << "|alicesmith|" << markdownParts;
    QTest::newRow("markdown: one header row, from row 2") << markdown << 1 << 2 << 3
        << "onCopyCellsToMarkdownHeaderPrompt" << QString() << QStringList();
    // Without header rows there is no header to offer, so the copy goes ahead under an empty head,
    // which reads "||" once the spaces are gone.
    QTest::newRow("markdown: no header rows, from row 2")
        << markdown << 0 << 2 << 3 << QString() << "||" << markdownParts;
}

void TestSlotsCells::headerRowsDecideBetweenPromptAndCopy()
{
    QFETCH(QString, slot);
    QFETCH(int, headerRows);
    QFETCH(int, topRow);
    QFETCH(int, blockRows);
    QFETCH(QString, prompt);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, copiedParts);
    SlotTable fixture;
    QVERIFY(fixture.openWith(openGrid));
    auto &[harness, dir, view] = fixture;
    SlotWindow &window = harness.window();
    view->setNumberOfHeaderRows(headerRows, false);
    selectRanges(view, { block(topRow, 1, blockRows, 1) });
    // A known text that must still be there if a prompt opened, which shows that nothing was
    // copied ahead of the user's answer.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // A prompt that opened is a command carried out.
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    if (!prompt.isEmpty()) {
        QCOMPARE(window.promptNames(), QStringList({ prompt }));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        return;
    }
    // From here on the row expects an immediate copy, so an opened prompt is a failure.
    QVERIFY(window.opened.empty());
    const QString copied = QGuiApplication::clipboard()->text();
    if (!firstLine.isNull()) {
        // Markdown cells may be padded for alignment, so spaces are removed before comparing: "|
        // alice smith |" is read as "|alicesmith|".
        QCOMPARE(copied.section(QLatin1Char('\n'), 0, 0).simplified().remove(QLatin1Char(' ')),
                 firstLine);
    }
    for (const QString &part : std::as_const(copiedParts))
        QVERIFY2(copied.contains(part), qPrintable(part));
}

void TestSlotsCells::joinsNeedTwoCellsOnTheirAxis_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<RangeVector>("selection");
    // What the window's join prompt is set to return. The result column after it is what the slot
    // must report, and the two differ when the selection leaves nothing to join.
    QTest::addColumn<bool>("promptResult");
    QTest::addColumn<bool>("result");
    const RangeVector column = { block(1, 1, 3, 1) };
    // Two separate cells of the same data row with a column between them: they count as a pair for
    // a horizontal join and not for a vertical one.
    const RangeVector a1c1 = { Range(1, 0, 1), Range(1, 2, 1) };
    QTest::newRow("horizontal, one column")
        << "commandJoinSelectedCellsHorizontally" << column << true << false;
    QTest::newRow("horizontal, rest of row, one column")
        << "commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft" << column << true << false;
    QTest::newRow("horizontal, A1 and C1")
        << "commandJoinSelectedCellsHorizontally" << a1c1 << true << true;
    // The prompt does open here and its false is passed on, so a false result does not by itself
    // mean that there was nothing to join.
    QTest::newRow("horizontal, the prompt's own false")
        << "commandJoinSelectedCellsHorizontally" << a1c1 << false << false;
    QTest::newRow("vertical, A1 and C1")
        << "commandJoinSelectedCellsVertically" << a1c1 << true << false;
    QTest::newRow("vertical, one column")
        << "commandJoinSelectedCellsVertically" << column << true << true;
}

void TestSlotsCells::joinsNeedTwoCellsOnTheirAxis()
{
    QFETCH(QString, slot);
    QFETCH(RangeVector, selection);
    QFETCH(bool, promptResult);
    QFETCH(bool, result);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    window.joinPromptResult = promptResult;
    QTemporaryDir dir;
    TableView *view = openGrid(harness.window(), dir);
    QVERIFY(view);
    selectRanges(view, selection);
    // Starts as true so that a plain horizontal join is caught if it clears the flag before
    // noticing that there is nothing to join.
    window.moveRestOfRow = true;
    QCOMPARE(harness.invoke(slot.toLatin1().constData()), result);
    // Nothing to join: no prompt, and the flag the prompt would read is left alone.
    const bool joinable = result || !promptResult;
    // A slot that returned false although the prompt would return true cannot have asked, so no
    // prompt is expected. With both false the prompt was opened and gave the answer itself.
    QCOMPARE(window.opened.size(), std::size_t(joinable ? 1 : 0));
    if (!joinable)
        QVERIFY(window.moveRestOfRow);
    QCOMPARE(tableText(view), grid);
}

void TestSlotsCells::dateTimePromptsGetTheTimeJustBefore_data()
{
    QTest::addColumn<QString>("slot");
    QTest::newRow("Convert Date/Time Format") << "commandConvertDateTimeFormat";
    QTest::newRow("Fill with Current Date/Time Stamp")
        << "commandFillSelectedCellsWithCurrentDateTimeStampNow";
}

void TestSlotsCells::dateTimePromptsGetTheTimeJustBefore()
{
    QFETCH(QString, slot);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openGrid(harness.window(), dir));
    // An old date is planted first, so a slot that does not refresh the value falls outside the
    // range checked below.
    window.promptDateTime = QDateTime(QDate(2001, 1, 1), QTime(0, 0));
    // This reading and the one after the call enclose the moment the slot takes, which allows an
    // exact check without knowing the time.
    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(window.opened.size(), std::size_t(1));
    QVERIFY(window.promptDateTime >= before && window.promptDateTime <= after);
    // Comparing date-times compares instants, so a UTC value would pass the range check. The time
    // spec is therefore checked separately.
    QCOMPARE(window.promptDateTime.timeSpec(), Qt::LocalTime);
}

void TestSlotsCells::readOnlyTablesAreRefusedByTheOperation_data()
{
    QTest::addColumn<QString>("slot");
    QTest::newRow("Upper Case") << "commandUpperCase";
    QTest::newRow("Clear Cell Contents") << "commandClearCellContentsNavigate";
    QTest::newRow("Paste Cell(s)") << "commandPasteCells";
    // Absent from the names marked as expected failures in the test, so this row has to end with
    // no undo step at all.
    QTest::newRow("Remove Row(s)") << "commandRemoveRows";
}

// The operation refuses the table; the slot found its table and reports that it ran.
void TestSlotsCells::readOnlyTablesAreRefusedByTheOperation()
{
    QFETCH(QString, slot);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(fixtureBytes(QStringLiteral("grid.csv"))) > 0);
    // Closing flushes the buffered bytes to disk, which has to happen before the window reads the
    // file.
    file.close();
    FileOpenOptions options;
    options.mode = READ_ONLY;
    QVERIFY(window.openFiles({ path }, options));
    TableView *view = window.findTableViewByFilePath(path);
    QVERIFY(view);
    // The table may still be loading after openFiles returns, and its text and selection mean
    // little until that is done.
    QTRY_VERIFY(!view->isBusy());
    QCOMPARE(view->fileHandlingMode, READ_ONLY);
    // Gives the paste row real text, so an unchanged table means a refusal and not an empty
    // clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    selectRanges(view, nameColumn);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QCOMPARE(tableText(view), grid);
    // Known in the view's cell edits: a refused edit of a read-only table still leaves an empty
    // step in its history.
    for (const char *row : { "Upper Case", "Clear Cell Contents", "Paste Cell(s)" })
        QEXPECT_FAIL(row, "a refused edit leaves an empty undo step", Continue);
    QCOMPARE(undoCount(view), 0);
}

void TestSlotsCells::desktopRowsOpenTheSelectedAddresses_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("address");
    QTest::newRow("Follow Selected Hyperlink(s)") << "commandFollowSelectedHyperlinks"
                                                  << "https://example.org/a"
                                                  << "https://example.org/a";
    QTest::newRow("Email Selected Email Addresses") << "commandEmailSelectedEmailAddresses"
                                                    << "ann@example.org"
                                                    << "mailto:ann@example.org";
    // The two search rows give just the encoded term, not a whole address, as the test looks for
    // it inside the opened URL. Here the space has to become a plus sign.
    QTest::newRow("Web Search for Selected Terms") << "commandWebSearchForSelectedTerms"
                                                   << "blue whale"
                                                   << "blue+whale";
    QTest::newRow("Web Search for Selected Places in Map")
        << "commandWebSearchForSelectedPlacesInMap"
        << "Lyon"
        << "Lyon";
}

void TestSlotsCells::desktopRowsOpenTheSelectedAddresses()
{
    QFETCH(QString, slot);
    QFETCH(QString, cell);
    QFETCH(QString, address);
    SlotHarness harness;
    QVERIFY(harness.ready());
    QStringList opened;
    // The hook records the URLs passed to it and answers true, so the test can inspect an address
    // through this list. Calls for other operations get the same answer but are not recorded.
    PlatformDesktop::setTestHook([&opened](const PlatformDesktop::Call &call) {
        if (call.operation == PlatformDesktop::Operation::OpenUrl)
            opened << call.argument;
        return true;
    });
    QTemporaryDir dir;
    TableView *view = openTable(harness.window(), dir, QStringLiteral("one.csv"),
                                "Value\n" + cell.toUtf8() + "\n");
    QVERIFY(view);
    selectRanges(view, { Range(1, 0, 1) });
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    // One selected cell must lead to exactly one opened address. This check also has to come
    // before front(), which needs a list that is not empty.
    QCOMPARE(opened.size(), 1);
    QVERIFY2(opened.front().contains(address), qPrintable(opened.front()));
    // Following an address or searching for a term reads the cell and must not alter it.
    QCOMPARE(tableText(view), QStringList({ "Value", cell }));
}

QTEST_MAIN(TestSlotsCells)
#include "tst_slots_cells.moc"
