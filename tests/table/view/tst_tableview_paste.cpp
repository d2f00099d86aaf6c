/*
 * Drives a table view through paste, paste special and the parsing of selected cells, and compares
 * the resulting cells, table size and undo count with what is expected. A paste test puts data on
 * the application clipboard, selects cells in a fresh fixture and calls the view, which has
 * finished the work when the call returns. Because of that, tests that cancel a running paste or
 * look at its progress hook into signals the model emits meanwhile. Large clipboard texts are
 * compared with a reference table computed in the test itself. The refusal tests also replace
 * message boxes or the reported free memory and restore them before checking.
 */
#include "opsfixture.h"

#include "core/tablesizelimit.h"
#include "platform/platformmemory.h"
#include "table/view/celloperationmemory.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// Paste, paste special and parsing selected cells as a table.
class TestTableViewPaste : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order of declaration, and a slot ending in _data fills the
    // rows for the slot named before the suffix. The clipboard outlives a single test, so a test
    // that pastes has to set its own content first.
    void oneCellFillsTheSelection();
    void blockIsLaidOutOnceFromTheMainCell();
    void blockPastAnEdgeGrowsTheTable_data();
    void blockPastAnEdgeGrowsTheTable();
    void skipBlankCellsKeepsTexts();
    void onlyBlankCellsPasteNothing();
    void windowsCsvPastesThePlainText_data();
    void windowsCsvPastesThePlainText();
    void straightTextKeepsLinesWhole();
    void delimiterTab_data();
    void delimiterTab();
    void nonAsciiDelimiterPastesNothing();
    void parseInsertsColumns();
    void parseDetectsDelimiterAndOverwrites();
    void parseDropsRowsBeyondTheRun();
    void parseRefusesNonAsciiDelimiter();
    void largePasteUsesTheCellOperation_data();
    void largePasteUsesTheCellOperation();
    void cancelledLargePasteChangesNothing_data();
    void cancelledLargePasteChangesNothing();
    void clipboardReadOnTheWorkerPastesAsReadAtOnce_data();
    void clipboardReadOnTheWorkerPastesAsReadAtOnce();
    void progressPlanFollowsFitFlags_data();
    void progressPlanFollowsFitFlags();
    void pastePastTheTableLimitIsRefused_data();
    void pastePastTheTableLimitIsRefused();
    void pasteTheFreeMemoryCannotTakeIsRefused_data();
    void pasteTheFreeMemoryCannotTakeIsRefused();

private:
    static void setClipboardText(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
    }
    // Numbers the cells row by row as r * cols + c, so the last cell of a 3 by 3 block is p8 (2 *
    // 3 + 2). The text has no trailing line break, and a test can work out the expected text of a
    // cell from its position.
    static QString tabBlock(int rows, int cols)
    {
        QStringList lines;
        for (int r = 0; r < rows; ++r) {
            QStringList cells;
            for (int c = 0; c < cols; ++c)
                cells << QStringLiteral("p%1").arg(r * cols + c);
            lines << cells.join(QLatin1Char('\t'));
        }
        return lines.join(QLatin1Char('\n'));
    }
    // Enough text that the clipboard is read as cells on the worker.
    static constexpr qsizetype workerTextChars = 320 * 1024;
    // Lines from line(row) until the text is long enough for the worker.
    static QString workerText(const std::function<QString(int)> &line, const QString &lineEnd)
    {
        QString text;
        // The length is tested before a line is added, so the text ends with a whole line at or
        // just past the limit. It counts UTF-16 units, not bytes. An empty line with an empty line
        // end would never finish the loop.
        for (int row = 0; text.size() < workerTextChars; ++row) {
            // The line end goes between lines and not after the last one; a row that wants a
            // trailing break adds it itself.
            if (row > 0)
                text += lineEnd;
            text += line(row);
        }
        return text;
    }
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        // A file that can't be opened gives an empty array, not a failure, so the callers check
        // the result of the save first.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Takes a copy of the whole data area as text. Since the row count and the length of the rows
    // are part of the value, comparing two snapshots also shows rows or columns that were added or
    // left behind.
    static std::vector<QStringList> tableCells(const OpsFixture &f)
    {
        std::vector<QStringList> rows;
        for (int r = 0; r < f.model->getDataRowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < f.model->getDataColCount(); ++c)
                row << f.cell(r, c);
            rows.push_back(row);
        }
        return rows;
    }
    // What the paste of text makes of table, read the way a small paste reads it: laid out
    // from the main cell, or one cell over the selection box.
    static QMimeData *mimeData(const QString &format, const QByteArray &bytes)
    {
        // Created without a parent, so the caller decides who owns it: the clipboard takes over
        // the object it is given, while the reference copy sits in a unique_ptr.
        auto *data = new QMimeData;
        data->setData(format, bytes);
        return data;
    }
    // The table comes by value, so the caller's snapshot stays as it was and can still be compared
    // after the undo. If the conversion gives no ranges, the table is returned unchanged.
    static std::vector<QStringList> pastedReference(std::vector<QStringList> table,
                                                    const QMimeData &data, const QRect &selection)
    {
        RangeVector block;
        TableModel::convertMimeDataToRanges(&data, &block);
        // Writes one cell and grows the table to hold it, keeping it rectangular. For a 30 by 8
        // table, put(30, 8) first appends row 30 with the old width of 8, then widens all 31 rows
        // to 9. Widening before appending would leave the new row too short, as width is read once
        // at the start.
        const auto put = [&](int row, int col, const QString &value) {
            const int width = table.empty() ? 0 : int(table.front().size());
            while (int(table.size()) <= row)
                table.push_back(QStringList(QList<QString>(width)));
            if (col >= width) {
                for (QStringList &line : table)
                    line.resize(col + 1);
            }
            table[std::size_t(row)][col] = value;
        };
        // A single range fills the whole selection, while a larger block ignores the selection's
        // extent and uses its top left corner as the origin. The bounds of a QRect are inclusive,
        // hence the <= in both loops.
        if (block.size() == 1) {
            for (int r = selection.top(); r <= selection.bottom(); ++r)
                for (int c = selection.left(); c <= selection.right(); ++c)
                    put(r, c, block.front().value.toString());
        } else {
            for (const Range &cell : block)
                put(selection.top() + cell.startRow, selection.left() + cell.startCol,
                    cell.value.toString());
        }
        return table;
    }
};

void TestTableViewPaste::oneCellFillsTheSelection()
{
    OpsFixture f(OpsFixture::grid(5, 5));
    setClipboardText(QStringLiteral("z"));
    // The arguments are top, left, bottom and right, both ends included: rows 1 to 3 and columns 1
    // to 4, so one copied cell lands in 12 places. They must still make up a single undo step.
    f.select(1, 1, 3, 4);
    f.view.pasteCells(false);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(f.cell(r, c), QStringLiteral("z"));
    }
    QCOMPARE(f.cell(0, 0), OpsFixture::gridText(0, 0));
    QCOMPARE(f.cell(4, 4), OpsFixture::gridText(4, 4));
    QCOMPARE(f.undoCount(), 1);
}

void TestTableViewPaste::blockIsLaidOutOnceFromTheMainCell()
{
    OpsFixture f(OpsFixture::grid(7, 7));
    setClipboardText(QStringLiteral("a\tb\nc\td"));
    // The selection is 5 by 5 and the block 2 by 2. If the block were repeated, "a" would turn up
    // again at (1, 3), (3, 1) and (5, 5), which is why those three cells are checked for their old
    // text.
    f.select(1, 1, 5, 5);
    f.view.pasteCells(false);
    QCOMPARE(f.cell(1, 1), QStringLiteral("a"));
    QCOMPARE(f.cell(1, 2), QStringLiteral("b"));
    QCOMPARE(f.cell(2, 1), QStringLiteral("c"));
    QCOMPARE(f.cell(2, 2), QStringLiteral("d"));
    QCOMPARE(f.cell(1, 3), OpsFixture::gridText(1, 3));
    QCOMPARE(f.cell(3, 1), OpsFixture::gridText(3, 1));
    QCOMPARE(f.cell(5, 5), OpsFixture::gridText(5, 5));
    f.view.undo();
    QCOMPARE(f.cell(1, 1), OpsFixture::gridText(1, 1));
}

void TestTableViewPaste::blockPastAnEdgeGrowsTheTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // A 3 by 3 block starting in row 2 covers rows 2 to 4, so the table grows from 3 to 5 rows and
    // keeps its 3 columns. The second row is the same case turned sideways.
    QTest::newRow("last row") << 2 << 0 << 5 << 3;
    QTest::newRow("last column") << 0 << 2 << 3 << 5;
}

void TestTableViewPaste::blockPastAnEdgeGrowsTheTable()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rows);
    QFETCH(int, cols);
    OpsFixture f(OpsFixture::grid(3, 3));
    setClipboardText(tabBlock(3, 3));
    f.select(row, col, row, col);
    f.view.pasteCells(false);
    QCOMPARE(f.model->getDataRowCount(), rows);
    QCOMPARE(f.model->getDataColCount(), cols);
    QCOMPARE(f.cell(row + 2, col + 2), QStringLiteral("p8"));
}

void TestTableViewPaste::skipBlankCellsKeepsTexts()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    // Two rows with blanks on the opposite diagonal: "a" and blank, then blank and "b". With the
    // flag set to true, the blanks must leave the texts below them alone.
    setClipboardText(QStringLiteral("a\t\n\tb"));
    f.select(0, 0, 0, 0);
    f.view.pasteCells(true);
    QCOMPARE(f.cell(0, 0), QStringLiteral("a"));
    QCOMPARE(f.cell(0, 1), OpsFixture::gridText(0, 1));
    QCOMPARE(f.cell(1, 0), OpsFixture::gridText(1, 0));
    QCOMPARE(f.cell(1, 1), QStringLiteral("b"));
}

void TestTableViewPaste::onlyBlankCellsPasteNothing()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    setClipboardText(QStringLiteral("\t\n\t"));
    f.select(0, 0, 0, 0);
    f.view.pasteCells(true);
    QCOMPARE(f.cell(0, 0), OpsFixture::gridText(0, 0));
    // With every copied cell skipped there is nothing to change, and no empty step may appear in
    // the undo history.
    QCOMPARE(f.undoCount(), 0);
}

void TestTableViewPaste::windowsCsvPastesThePlainText_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("plain name") << QStringLiteral("Csv");
    QTest::newRow("qt windows name")
        << QStringLiteral("application/x-qt-windows-mime;value=\"Csv\"");
}

void TestTableViewPaste::windowsCsvPastesThePlainText()
{
    QFETCH(QString, format);
    OpsFixture f(OpsFixture::grid(3, 3));
    auto *data = new QMimeData;
    // The Csv bytes and the plain text hold different cells, so the result shows which one was
    // used. The comma in "a,1" also shows that the plain text is split at the tab alone.
    data->setData(format, "x;y,z\r\n");
    data->setText(QStringLiteral("a,1\tb"));
    QGuiApplication::clipboard()->setMimeData(data);
    f.select(0, 0, 0, 0);
    f.view.pasteCells(false);
    QCOMPARE(f.cell(0, 0), QStringLiteral("a,1"));
    QCOMPARE(f.cell(0, 1), QStringLiteral("b"));
}

void TestTableViewPaste::straightTextKeepsLinesWhole()
{
    OpsFixture f(OpsFixture::grid(4, 2));
    // The text mixes both kinds of line break and ends in an empty line. Lines are the only unit
    // here, so the tab and comma stay inside the first cell, and the empty end must not blank out
    // row 2.
    setClipboardText(QStringLiteral("a\tb,c\r\nd\n\n"));
    f.select(0, 0, 0, 0);
    f.view.pasteCellsSpecial(QStringLiteral("Straight Text"), QString());
    QCOMPARE(f.cell(0, 0), QStringLiteral("a\tb,c"));
    QCOMPARE(f.cell(1, 0), QStringLiteral("d"));
    QCOMPARE(f.cell(0, 1), OpsFixture::gridText(0, 1));
    QCOMPARE(f.cell(2, 0), OpsFixture::gridText(2, 0));
}

void TestTableViewPaste::delimiterTab_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::newRow("typed \\t") << QStringLiteral("\t");
    // A null delimiter has to split exactly like a tab.
    QTest::newRow("empty answer") << QString();
}

void TestTableViewPaste::delimiterTab()
{
    QFETCH(QString, delimiter);
    OpsFixture f(OpsFixture::grid(3, 3));
    setClipboardText(QStringLiteral("a,b\tc"));
    f.select(0, 0, 0, 0);
    f.view.pasteCellsSpecial(QStringLiteral("Delimiter"), delimiter);
    QCOMPARE(f.cell(0, 0), QStringLiteral("a,b"));
    QCOMPARE(f.cell(0, 1), QStringLiteral("c"));
}

void TestTableViewPaste::nonAsciiDelimiterPastesNothing()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    // In UTF-8 the second byte of "ç" is the Latin-1 code of "§".
    setClipboardText(QStringLiteral("ç§x"));
    f.select(0, 0, 0, 0);
    // "ç" is C3 A7 in UTF-8 and "§" is A7 in Latin-1. Splitting the bytes at A7 would cut the
    // letter in half, so such a delimiter must paste nothing at all.
    f.view.pasteCellsSpecial(QStringLiteral("Delimiter"), QStringLiteral("§"));
    QCOMPARE(f.cell(0, 0), OpsFixture::gridText(0, 0));
    QCOMPARE(f.cell(0, 1), OpsFixture::gridText(0, 1));
    QCOMPARE(f.undoCount(), 0);
    // The same clipboard pastes with an ASCII delimiter, which shows that the delimiter was
    // refused and not the text. The text has no semicolon, so it arrives as one cell.
    f.view.pasteCellsSpecial(QStringLiteral("Delimiter"), QStringLiteral(";"));
    QCOMPARE(f.cell(0, 0), QStringLiteral("ç§x"));
}

void TestTableViewPaste::parseInsertsColumns()
{
    OpsFixture f("\"a,b,c\",z\nq,w\n");
    f.select(0, 0, 0, 0);
    f.view.parseSelectedCellContentsAsTable(QStringLiteral("Auto-Detect Format"), QString(), true);
    // The one parsed column becomes three and the old second column moves right: 2 - 1 + 3 = 4.
    // Row 1 was not selected, but its "w" has to move to column 3 as well, since whole columns are
    // inserted.
    QCOMPARE(f.model->getDataColCount(), 4);
    QCOMPARE(f.cell(0, 0), QStringLiteral("a"));
    QCOMPARE(f.cell(0, 1), QStringLiteral("b"));
    QCOMPARE(f.cell(0, 2), QStringLiteral("c"));
    QCOMPARE(f.cell(0, 3), QStringLiteral("z"));
    QCOMPARE(f.cell(1, 3), QStringLiteral("w"));
    QCOMPARE(f.undoCount(), 1);
    f.view.undo();
    QCOMPARE(f.model->getDataColCount(), 2);
    QCOMPARE(f.cell(0, 0), QStringLiteral("a,b,c"));
    QCOMPARE(f.cell(0, 1), QStringLiteral("z"));
}

void TestTableViewPaste::parseDetectsDelimiterAndOverwrites()
{
    OpsFixture f("x;y,k\n1;2,k\n3;4,k\nr,s\n");
    f.select(0, 0, 2, 0);
    // With false as the last argument no columns are inserted, so the second half of each cell
    // replaces the "k" beside it. No delimiter is passed; the semicolon has to be found from the
    // selected cells. The unselected row 3 keeps its "r".
    f.view.parseSelectedCellContentsAsTable(QStringLiteral("Auto-Detect Format"), QString(), false);
    QCOMPARE(f.model->getDataColCount(), 2);
    QCOMPARE(QStringList({ f.cell(0, 0), f.cell(1, 0), f.cell(2, 0) }),
             QStringList({ "x", "1", "3" }));
    QCOMPARE(QStringList({ f.cell(0, 1), f.cell(1, 1), f.cell(2, 1) }),
             QStringList({ "y", "2", "4" }));
    QCOMPARE(f.cell(3, 0), QStringLiteral("r"));
}

void TestTableViewPaste::parseDropsRowsBeyondTheRun()
{
    // The quoted cell contains a line break and parses into two rows, but the selection is one row
    // high. The row with "c" and "d" is dropped instead of growing the table, and "b" overwrites
    // "q".
    OpsFixture f("\"a,b\nc,d\",q\n");
    f.select(0, 0, 0, 0);
    f.view.parseSelectedCellContentsAsTable(QStringLiteral("Auto-Detect Format"), QString(), false);
    QCOMPARE(f.model->getDataRowCount(), 1);
    QCOMPARE(f.cell(0, 0), QStringLiteral("a"));
    QCOMPARE(f.cell(0, 1), QStringLiteral("b"));
}

void TestTableViewPaste::parseRefusesNonAsciiDelimiter()
{
    OpsFixture f("ç§x,q\n");
    f.select(0, 0, 0, 0);
    // Inserting is requested here, so a column count that is still 2 shows that the refusal came
    // before the table was touched.
    f.view.parseSelectedCellContentsAsTable(QStringLiteral("Delimiter"), QStringLiteral("§"), true);
    QCOMPARE(f.model->getDataColCount(), 2);
    QCOMPARE(f.cell(0, 0), QStringLiteral("ç§x"));
    QCOMPARE(f.undoCount(), 0);
}

void TestTableViewPaste::largePasteUsesTheCellOperation_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("large");
    // 111 * 9 = 999 and 100 * 10 = 1000 sit on the two sides of the size at which a paste moves
    // behind the progress display.
    QTest::newRow("999 cells at once") << 111 << 9 << false;
    QTest::newRow("1000 cells behind the display") << 100 << 10 << true;
}

void TestTableViewPaste::largePasteUsesTheCellOperation()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, large);
    OpsFixture f(OpsFixture::grid(120, 10));
    setClipboardText(tabBlock(rows, cols));
    f.select(0, 0, 0, 0);
    QStringList labels;
    QSignalSpy launcher(&f.view, &TableView::closeLauncherAggresivelySignal);
    // The worker's request goes out once the display stands.
    connect(f.model, &TableModel::preparePasteCellsSignal, this, [&] {
        if (f.model->progressDialog)
            labels << f.model->progressDialog->labelText();
    });
    f.view.pasteCells(false);
    QCOMPARE(labels.isEmpty(), !large);
    QCOMPARE(launcher.isEmpty(), !large);
    if (large)
        QCOMPARE(labels.front(), QStringLiteral("Pasting..."));
    // The last cell proves that the block arrived whole, p998 or p999. Both ways of pasting must
    // end in one undo step and with no dialog left.
    QCOMPARE(f.cell(rows - 1, cols - 1), QStringLiteral("p%1").arg(rows * cols - 1));
    QCOMPARE(f.undoCount(), 1);
    QVERIFY(!f.model->progressDialog);
}

void TestTableViewPaste::cancelledLargePasteChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    // This row has 1000 cells, enough for the progress display, but only a few thousand
    // characters. The next one runs to some thirty thousand lines, far below the 100 rows of the
    // table, so a cancel must leave no added rows either.
    QTest::newRow("text read at once") << tabBlock(100, 10);
    QTest::newRow("text read on the worker") << workerText(
        [](int row) { return QStringLiteral("w%1\tx\ty").arg(row); }, QStringLiteral("\n"));
}

void TestTableViewPaste::cancelledLargePasteChangesNothing()
{
    QFETCH(QString, text);
    OpsFixture f(OpsFixture::grid(100, 10));
    const std::vector<QStringList> before = tableCells(f);
    setClipboardText(text);
    f.select(0, 0, 0, 0);
    // The paste is over by the time pasteCells returns, so the cancel has to be requested from a
    // signal emitted while it runs, and the connection must exist before the call.
    connect(f.model, &TableModel::closeLauncherAggresivelySignal, this,
            [&] { f.model->requestCellOperationCancel(false, false); });
    f.view.pasteCells(false);
    QCOMPARE(tableCells(f), before);
    QCOMPARE(f.undoCount(), 0);
    QVERIFY(!f.model->progressDialog);
}

void TestTableViewPaste::clipboardReadOnTheWorkerPastesAsReadAtOnce_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QRect>("selection");
    const QString plain = QStringLiteral("text/plain");
    // QRect takes x before y, so this is the single cell in row 2, column 1. Starting away from
    // the corner makes a lost offset visible.
    const QRect mainCell(1, 2, 1, 1);
    const auto lines = [](const std::function<QString(int)> &line, const QString &lineEnd) {
        return workerText(line, lineEnd).toUtf8();
    };
    QTest::newRow("tabs") << plain
                          << lines(
                                 [](int row) {
                                     QStringList cells;
                                     for (int c = 0; c < 6; ++c)
                                         cells << QStringLiteral("r%1c%2").arg(row).arg(c);
                                     return cells.join(u'\t');
                                 },
                                 QStringLiteral("\n"))
                          << mainCell;
    // Four cells to a row: one with a tab and a line break inside quotes, a plain one, one with
    // doubled quotes and a quoted CRLF, and an empty one after the last tab. Breaks inside quotes
    // must not end the row, though the rows themselves also end in CRLF.
    QTest::newRow("quoted cells with line breaks and tabs")
        << plain
        << lines(
               [](int row) {
                   return QStringLiteral("\"q%1\tin\nside\"\tplain%1\t\"say \"\"hi\"\"\r\n\"\t")
                       .arg(row);
               },
               QStringLiteral("\r\n"))
        << mainCell;
    // Rows run from one to five cells in turn; row 7, for instance, has 7 % 5 + 1 = 3.
    QTest::newRow("ragged rows") << plain
                                 << lines(
                                        [](int row) {
                                            QStringList cells;
                                            for (int c = 0; c <= row % 5; ++c)
                                                cells << QStringLiteral("g%1.%2").arg(row).arg(c);
                                            return cells.join(u'\t');
                                        },
                                        QStringLiteral("\n"))
                                 << mainCell;
    QTest::newRow("a short last line")
        << plain
        << lines([](int row) { return QStringLiteral("s%1\tt\tu").arg(row); }, QStringLiteral("\n"))
            + "\nonly"
        << mainCell;
    // Without a tab or line break the text is one cell, however long. The rectangle is 3 wide and
    // 4 high, so it fills rows 1 to 4 of columns 1 to 3.
    QTest::newRow("one cell over the selection")
        << plain << QByteArray(workerTextChars, 'o') << QRect(1, 1, 3, 4);
    QTest::newRow("trailing line break")
        << plain
        << lines([](int row) { return QStringLiteral("t%1\t\tend").arg(row); },
                 QStringLiteral("\n"))
            + "\n"
        << mainCell;
    // The mark goes in front of the first cell's bytes, and the letters take two and three bytes
    // in UTF-8, so byte and character positions drift apart.
    QTest::newRow("byte order mark and non-ASCII text") << plain
                                                        << "\xEF\xBB\xBF"
            + lines([](int row) { return QStringLiteral("caf\u00e9%1\t\u20ac").arg(row); },
                    QStringLiteral("\n")) << mainCell;
    // Mixes a valid two-byte letter with sequences UTF-8 doesn't allow: a lead byte with nothing
    // after it, FF, a three-byte sequence cut short and an encoded surrogate. The worker must
    // replace or keep them just as the direct reading does.
    QByteArray notUtf8 = "\xC3";
    while (notUtf8.size() < workerTextChars)
        notUtf8 += "\nbad\xFF,\xC3\xA9t\xE2\x82,\"\xED\xA0\x80\"";
    QTest::newRow("comma text with bytes that are no UTF-8")
        << QStringLiteral("text/csv") << notUtf8 << mainCell;
    QByteArray html = "<table>";
    while (html.size() < workerTextChars)
        html += "<tr><td>h</td><td>tml</td></tr>";
    html += "</table>";
    // The markup is offered as text/plain. What it should become is left to the reference
    // conversion; the row only asks that both ways of reading agree.
    QTest::newRow("an HTML table as plain text") << plain << html << mainCell;
}

void TestTableViewPaste::clipboardReadOnTheWorkerPastesAsReadAtOnce()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QRect, selection);
    OpsFixture f(OpsFixture::grid(30, 8));
    // What a save writes before the paste, after it, after its undo and after its redo.
    QVERIFY(f.model->tableData.save(f.path, false, false));
    const QByteArray original = fileBytes(f.path);
    const std::vector<QStringList> before = tableCells(f);
    // Built from the same bytes as the clipboard's object but kept apart from it, because the
    // clipboard owns the one it receives.
    const std::unique_ptr<QMimeData> reference(mimeData(format, bytes));
    const std::vector<QStringList> expected = pastedReference(before, *reference, selection);
    QGuiApplication::clipboard()->setMimeData(mimeData(format, bytes));
    f.select(selection.top(), selection.left(), selection.bottom(), selection.right());
    f.view.pasteCells(false);
    QVERIFY(!f.model->progressDialog);
    QCOMPARE(f.undoCount(), 1);
    QCOMPARE(tableCells(f), expected);
    QVERIFY(f.model->tableData.save(f.path, false, false));
    const QByteArray pasted = fileBytes(f.path);
    // One step, and every cell back, the rows and columns the paste added gone.
    f.view.undo();
    QCOMPARE(tableCells(f), before);
    QVERIFY(f.model->tableData.save(f.path, false, false));
    // Saved bytes are compared along with the cells, since equal texts alone don't show that the
    // table would be written the same way.
    QCOMPARE(fileBytes(f.path), original);
    f.view.redo();
    QCOMPARE(tableCells(f), expected);
    QVERIFY(f.model->tableData.save(f.path, false, false));
    QCOMPARE(fileBytes(f.path), pasted);
}

void TestTableViewPaste::progressPlanFollowsFitFlags_data()
{
    QTest::addColumn<bool>("rowFit");
    QTest::addColumn<bool>("colFit");
    QTest::addColumn<std::vector<int>>("plan");
    // Each fit that is switched on adds one boundary to the plan: one without any, two with either
    // of them, three with both.
    QTest::newRow("both fits") << true << true << std::vector<int> { 20, 70, 85 };
    QTest::newRow("row heights only") << true << false << std::vector<int> { 25, 75 };
    QTest::newRow("column widths only") << false << true << std::vector<int> { 25, 75 };
    QTest::newRow("no fit") << false << false << std::vector<int> { 35 };
}

void TestTableViewPaste::progressPlanFollowsFitFlags()
{
    QFETCH(bool, rowFit);
    QFETCH(bool, colFit);
    QFETCH(std::vector<int>, plan);
    // 40 * 25 = 1000 cells, so filling the selection from a single copied cell is large enough to
    // run behind the progress display.
    OpsFixture f(OpsFixture::grid(40, 25));
    f.model->autoFitRowHeight = rowFit;
    f.model->autoFitColWidth = colFit;
    setClipboardText(QStringLiteral("z"));
    f.select(0, 0, 39, 24);
    std::vector<int> seen;
    // The plan is copied while the paste is running. If the signal never came, seen would stay
    // empty and the comparison would fail.
    connect(f.model, &TableModel::closeLauncherAggresivelySignal, this,
            [&] { seen = f.model->progressPlan.stepBoundaries; });
    f.view.pasteCells(false);
    QCOMPARE(seen, plan);
    QCOMPARE(f.cell(39, 24), QStringLiteral("z"));
}

void TestTableViewPaste::pastePastTheTableLimitIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("refused");
    const int lastRow = TableSizeLimit::maxRows - 1;
    const int lastCol = TableSizeLimit::maxColumns - 1;
    // Three columns starting at lastCol - 1 reach one past the end: with 100000 columns they would
    // cover 99998 to 100000, and 99999 is the last index. The row case works the same way.
    QTest::newRow("a block past the last column") << tabBlock(2, 3) << 0 << lastCol - 1 << true;
    QTest::newRow("a block past the last row") << tabBlock(3, 2) << lastRow - 1 << 0 << true;
    QTest::newRow("a large text past the last column")
        << workerText([](int row) { return QStringLiteral("w%1\tx\ty").arg(row); },
                      QStringLiteral("\n"))
        << 0 << lastCol - 1 << true;
    // Two columns from the same start end exactly on the last one, which is still allowed.
    QTest::newRow("a block ending on the last column") << tabBlock(2, 2) << 0 << lastCol - 1
                                                       << false;
}

void TestTableViewPaste::pastePastTheTableLimitIsRefused()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, refused);
    OpsFixture f(OpsFixture::grid(3, 3));
    const std::vector<QStringList> before = tableCells(f);
    setClipboardText(text);
    f.select(row, col, row, col);
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    f.view.pasteCells(false);
    // The requests are fetched before the seam is switched off, and both happen before the first
    // check. A failing check returns from the function at once and would otherwise leave the seam
    // on for the tests that follow.
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    MsgBox::disableTestSeam();
    QVERIFY(!f.model->progressDialog);
    if (!refused) {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(f.model->getDataColCount(), TableSizeLimit::maxColumns);
        // In a block two columns wide, p3 is the bottom right cell (1 * 2 + 1).
        QCOMPARE(f.cell(row + 1, col + 1), QStringLiteral("p3"));
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text,
             QStringLiteral("A table can have at most 10000000 rows and 100000 columns."));
    QCOMPARE(f.undoCount(), 0);
    QCOMPARE(tableCells(f), before);
}

void TestTableViewPaste::pasteTheFreeMemoryCannotTakeIsRefused_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("cells");
    QTest::addColumn<bool>("refused");
    // A hundred thousand cells of one letter each hold tens of megabytes as ranges.
    QTest::newRow("a paste of 100000 cells") << QString() << 100000 << true;
    QTest::newRow("paste special of 100000 cells") << QStringLiteral("Delimiter") << 100000
                                                   << true;
    // Runs under the same memory figure as the large pastes, so it shows that the refusal depends
    // on the size of the paste.
    QTest::newRow("a paste of two cells") << QString() << 2 << false;
}

void TestTableViewPaste::pasteTheFreeMemoryCannotTakeIsRefused()
{
    QFETCH(QString, format);
    QFETCH(int, cells);
    QFETCH(bool, refused);
    OpsFixture f(OpsFixture::grid(3, 3));
    const std::vector<QStringList> before = tableCells(f);
    // All cells go into one row. 100000 of them from column 0 just fit the column limit, so a
    // refusal here can't come from the table size.
    setClipboardText(QStringList(cells, QStringLiteral("x")).join(u'\t'));
    f.select(0, 0, 0, 0);
    // A megabyte above what every operation leaves free.
    PlatformMemory::setTestOverrideMiB(int(CellOperationMemory::keptFreeBytes >> 20) + 1);
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    if (format.isEmpty())
        f.view.pasteCells(false);
    else
        f.view.pasteCellsSpecial(format, QStringLiteral("\t"));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    MsgBox::disableTestSeam();
    // The override is global like the message box seam, so it too is cleared before any check can
    // leave the function.
    PlatformMemory::clearTestOverride();
    QVERIFY(!f.model->progressDialog);
    if (!refused) {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(f.cell(0, 1), QStringLiteral("x"));
        return;
    }
    QCOMPARE(boxes.size(), 1);
    // Just the start of the message is fixed; on a mismatch the whole text is printed.
    QVERIFY2(boxes.front().text.startsWith(
                 QStringLiteral("There is not enough memory for this operation")),
             qPrintable(boxes.front().text));
    QCOMPARE(f.undoCount(), 0);
    QCOMPARE(tableCells(f), before);
}

// Creates the application object that the clipboard and the widgets need. The moc include after it
// is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTableViewPaste)
#include "tst_tableview_paste.moc"
