/*
 * Checks the clipboard helpers in both directions: delimited text, HTML and Markdown turned into
 * cell ranges, and cell texts quoted for copying. Converter output goes through readGrid, which
 * checks the ranges' shape and rebuilds a grid of strings to compare with the expected one. The
 * data tables fix the edge cases, the hostile tests feed very large or malformed input, and the
 * round trips quote a text, parse it again and expect the same text back.
 */
#include "core/utilities_clipboard.h"

#include <QRandomGenerator>
#include <QtTest>

using Grid = QList<QStringList>;

namespace {

// Reads the converter's output back into rows, checking the shape every converter promises:
// single raw cells, dense, in reading order, each value of the given type. Empty on success.
QString readGrid(const RangeVector &ranges, int valueType, Grid &grid)
{
    // Callers pass the same grid to several calls, so rows of an earlier read have to go first.
    grid.clear();
    for (const Range &r : ranges) {
        const QString where = QStringLiteral(" at (%1, %2)").arg(r.startRow).arg(r.startCol);
        // Raw cells carry index type 0, and a single cell has its end equal to its start in both
        // directions.
        if (r.type != RangeType::Cell || r.indexType != 0 || r.endRow != r.startRow
            || r.endCol != r.startCol)
            return QStringLiteral("not a single raw cell") + where;
        if (r.value.typeId() != valueType)
            return QStringLiteral("value of type %1").arg(r.value.typeName()) + where;
        // A range at column 0 of the row after the last opens a new row; any other has to continue
        // the last row at its next free column. With one row of two cells read, (1, 0) and (0, 2)
        // are accepted, while (0, 3) and (2, 0) are reported, so gaps and skipped rows cannot
        // pass.
        if (r.startRow == grid.size() && r.startCol == 0)
            grid.append(QStringList());
        else if (grid.isEmpty() || r.startRow != grid.size() - 1
                 || r.startCol != grid.last().size())
            return QStringLiteral("out of reading order") + where;
        // The delimited and Markdown converters give UTF-8 bytes and the HTML one gives strings;
        // both end up as QString so that one Grid type serves all the tests.
        grid.last().append(valueType == QMetaType::QString
                               ? r.value.toString()
                               : QString::fromUtf8(r.value.toByteArray()));
    }
    return QString();
}

// A vector holding a stale range, to show that each converter empties its output first.
RangeVector staleVector()
{
    // Left in front of the output, a range at (7, 7) makes readGrid fail, since the first cell has
    // to be at (0, 0). This also covers inputs that give no cells.
    RangeVector ranges;
    ranges.emplace_back(7, 7, 0);
    ranges.back().value = QByteArray("stale");
    return ranges;
}

// Taking a QByteArray lets the callers pass a plain string literal as the piece.
QByteArray repeated(const QByteArray &piece, int times)
{
    return piece.repeated(times);
}

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void delimited_data();
    void delimited();
    void html_data();
    void html();
    void htmlHostile_data();
    void htmlHostile();
    void markdown_data();
    void markdown();
    void markdownHostile();
    void delimitedHostile();
    void looksLikeMarkdown_data();
    void looksLikeMarkdown();
    void containsHtmlTable_data();
    void containsHtmlTable();
    void htmlToText_data();
    void htmlToText();
    void decodeEntities_data();
    void decodeEntities();
    void escapeField_data();
    void escapeField();
    void quoteForCopy_data();
    void quoteForCopy();
    void copyQuotingRoundTrip_data();
    void copyQuotingRoundTrip();
    void escapeRoundTrip_data();
    void escapeRoundTrip();
    void randomRoundTrip();
};

void TestClipboard::delimited_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<bool>("allowQuotes");
    QTest::addColumn<Grid>("expected");

    // The final line break ends the second row and does not start a third.
    QTest::newRow("four cells in two rows")
        << QByteArray("a,b\nc,d\n") << ',' << true << Grid { { "a", "b" }, { "c", "d" } };
    // A delimiter separates two cells, so the one at the end has an empty cell after it, unlike a
    // line break at the end.
    QTest::newRow("trailing delimiter adds an empty cell")
        << QByteArray("a,b,") << ',' << true << Grid { { "a", "b", "" } };
    QTest::newRow("empty line is one empty cell")
        << QByteArray("a\n\nb") << ',' << true << Grid { { "a" }, { "" }, { "b" } };
    QTest::newRow("quoted field holds the delimiter")
        << QByteArray("\"x,y\",z") << ',' << true << Grid { { "x,y", "z" } };
    QTest::newRow("doubled quotes become one") << QByteArray("\"he said \"\"hi\"\"\",2") << ','
                                               << true << Grid { { "he said \"hi\"", "2" } };
    // A quoted field counts as quoted if its closing quote is followed by a delimiter, a line
    // break or the end of the input. With cd after it, the outer quotes stay as data.
    QTest::newRow("text after the closing quote keeps the field as written")
        << QByteArray("\"ab\"cd,e") << ',' << true << Grid { { "\"ab\"cd", "e" } };
    // Falling back to the text as written does not split it again: the comma between the quotes
    // stays in the first cell, and the comma after c ends it.
    QTest::newRow("quoted delimiter before trailing text stays in the field")
        << QByteArray("\"a,b\"c,d") << ',' << true << Grid { { "\"a,b\"c", "d" } };
    QTest::newRow("quote inside an unquoted field is data")
        << QByteArray("a\"b,c") << ',' << true << Grid { { "a\"b", "c" } };
    // A quote opens a quoted field just as its first character. Here a space comes first, so the
    // comma splits the text into two cells that each keep one quote.
    QTest::newRow("quote after a leading space is data")
        << QByteArray(" \"a,b\"") << ',' << true << Grid { { " \"a", "b\"" } };
    QTest::newRow("unclosed quote keeps the rest of the input")
        << QByteArray("\"open,x") << ',' << true << Grid { { "\"open,x" } };
    // The doubled quote reads as one quote while the field is open. Once the input ends without a
    // closing quote, the field goes back to its raw text, with both quotes and the line break in
    // it.
    QTest::newRow("unclosed quote keeps doubled quotes as written")
        << QByteArray("\"a\"\"\nb") << ',' << true << Grid { { "\"a\"\"\nb" } };
    // The first CR ends the row of a by itself; the second CR and the LF together end one empty
    // row. Counting CR and LF apart would give two empty rows.
    QTest::newRow("CR then CR LF")
        << QByteArray("a\r\r\nb") << ',' << true << Grid { { "a" }, { "" }, { "b" } };
    // The literal is in two parts because c is a hex digit: written together, the escape would
    // take it in as \x1ec.
    QTest::newRow("record separator is data") << QByteArray("b\x1e"
                                                            "c")
                                              << ',' << true
                                              << Grid { { "b\x1e"
                                                          "c" } };
    // With quotes off, a quote is an ordinary character, and both delimiters and line breaks
    // inside a pair of quotes split.
    QTest::newRow("quotes off splits inside quotes")
        << QByteArray("\"a,b\"") << ',' << false << Grid { { "\"a", "b\"" } };
    QTest::newRow("quotes off keeps line breaks as row ends")
        << QByteArray("\"a\nb\"") << ',' << false << Grid { { "\"a" }, { "b\"" } };
    QTest::newRow("empty input gives no cells") << QByteArray() << ',' << true << Grid {};
    // The length is given because the constructor would otherwise stop at the zero byte itself,
    // and the converter would never see the bytes after it.
    QTest::newRow("zero byte ends the input")
        << QByteArray("a,b\0c,d", 7) << ',' << true << Grid { { "a", "b" } };
    QTest::newRow("zero byte first gives no cells")
        << QByteArray("\0a,b", 4) << ',' << true << Grid {};
    // The zero byte comes before the closing quote, so the field counts as unclosed and keeps its
    // opening quote.
    QTest::newRow("zero byte inside quotes ends the input")
        << QByteArray("\"a\0\",b", 6) << ',' << true << Grid { { "\"a" } };
    // The break ends a row holding one empty cell. Empty input has no row at all, a difference the
    // copy round trip relies on.
    QTest::newRow("one line break is one empty cell")
        << QByteArray("\n") << ',' << true << Grid { { "" } };
    QTest::newRow("trailing CR LF adds no row")
        << QByteArray("a\r\n") << ',' << true << Grid { { "a" } };
    QTest::newRow("lone delimiter gives two empty cells")
        << QByteArray(",") << ',' << true << Grid { { "", "" } };
    QTest::newRow("quoted field over lines")
        << QByteArray("\"a\nb\",c\r\nd") << ',' << true << Grid { { "a\nb", "c" }, { "d" } };
    QTest::newRow("quoted CR LF is data")
        << QByteArray("\"a\r\nb\"") << ',' << true << Grid { { "a\r\nb" } };
    // The second quote closes the field, as a comma follows it, and is not half of a doubled
    // quote.
    QTest::newRow("empty quoted field")
        << QByteArray("\"\",x") << ',' << true << Grid { { "", "x" } };
    QTest::newRow("quoted field closed at the end of input")
        << QByteArray("x,\"y\"") << ',' << true << Grid { { "x", "y" } };
    QTest::newRow("quoted field then line break")
        << QByteArray("\"y\"\nz") << ',' << true << Grid { { "y" }, { "z" } };
    // The quote opens a field that nothing closes, so it stays as the cell's text.
    QTest::newRow("lone quote") << QByteArray("\"") << ',' << true << Grid { { "\"" } };
    QTest::newRow("tab delimiter leaves commas alone")
        << QByteArray("a\tb,c\n") << '\t' << true << Grid { { "a", "b,c" } };
    QTest::newRow("quoted semicolon")
        << QByteArray("\"a;b\";c") << ';' << true << Grid { { "a;b", "c" } };
    // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so a bytewise search for an
    // ASCII delimiter cannot cut one in two.
    QTest::newRow("UTF-8 passes through")
        << QByteArray("é,ü\n") << ',' << true << Grid { { "é", "ü" } };
    // Rows are not padded to a common width; readGrid asks for cells without gaps inside a row,
    // not for equal rows.
    QTest::newRow("rows of different widths") << QByteArray("a\nb,c,d\ne,f") << ',' << true
                                              << Grid { { "a" }, { "b", "c", "d" }, { "e", "f" } };
}

void TestClipboard::delimited()
{
    QFETCH(QByteArray, input);
    QFETCH(char, delimiter);
    QFETCH(bool, allowQuotes);
    QFETCH(Grid, expected);

    RangeVector ranges = staleVector();
    Utilities::delimitedTextToRanges(input, ranges, delimiter, allowQuotes);
    Grid grid;
    const QString error = readGrid(ranges, QMetaType::QByteArray, grid);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(grid, expected);
}

void TestClipboard::delimitedHostile()
{
    // One unclosed quote before a long text: a single cell, read once.
    const QByteArray unclosed = "\"" + repeated("a,\"\"\n", 200000);
    // Each piece holds a doubled quote, which reads as data and closes nothing, so the field stays
    // open to the end. Reading it again from each comma or line break would take quadratic time.
    RangeVector ranges;
    Utilities::delimitedTextToRanges(unclosed, ranges, ',', true);
    QCOMPARE(ranges.size(), std::size_t(1));
    QCOMPARE(ranges.front().value.toByteArray(), unclosed);

    // 100000 commas separate 100001 empty cells, all in row 0, so the last column is 100000.
    const QByteArray commas = repeated(",", 100000);
    Utilities::delimitedTextToRanges(commas, ranges, ',', true);
    QCOMPARE(ranges.size(), std::size_t(100001));
    QCOMPARE(ranges.back().startCol, 100000);
    QCOMPARE(ranges.back().startRow, 0);

    // Each CR LF ends one row with an empty cell and the last adds none after it: 100000 rows, the
    // last at index 99999.
    const QByteArray lines = repeated("\r\n", 100000);
    Utilities::delimitedTextToRanges(lines, ranges, ',', true);
    QCOMPARE(ranges.size(), std::size_t(100000));
    QCOMPARE(ranges.back().startRow, 99999);
}

void TestClipboard::html_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Grid>("expected");

    // Text outside the tables takes rows of its own, in document order, and the row count runs on
    // from one table to the next.
    QTest::newRow("two tables with text between")
        << QByteArray("<table><tr><td>a</td><td>b</td></tr></table>\nTotal\n"
                      "<table><tr><td>c</td></tr><tr><td>d</td></tr></table>")
        << Grid { { "a", "b" }, { "Total" }, { "c" }, { "d" } };
    // The tag first becomes a line break, which then collapses with the other white space to one
    // space; the ends are trimmed.
    QTest::newRow("line break in a cell becomes one space")
        << QByteArray("<table><tr><td>  A<br>B  </td></tr></table>") << Grid { { "A B" } };
    QTest::newRow("tags in capitals")
        << QByteArray("<TABLE><TR><TD>x</TD></TR></TABLE>") << Grid { { "x" } };
    // The closing tag of a cell is looked for inside its own row. x has none there, so its row
    // gives no cell and uses no row number, and y comes at row 0.
    QTest::newRow("row whose first cell is not closed takes no row")
        << QByteArray("<table><tr><td>x</tr><tr><td>y</td></tr></table>") << Grid { { "y" } };
    QTest::newRow("header cells") << QByteArray("<table><tr><th>H1</th><th>H2</th></tr>"
                                                "<tr><td>1</td><td>2</td></tr></table>")
                                  << Grid { { "H1", "H2" }, { "1", "2" } };
    QTest::newRow("header and data cells mixed in a row")
        << QByteArray("<table><tr><th>h</th><td>d</td><th>i</th></tr></table>")
        << Grid { { "h", "d", "i" } };
    // Decoding first would turn the escaped text into a tag <b> and lose it. White space collapses
    // after decoding, so the two nbsp entities end up as one space.
    QTest::newRow("entities decoded after tags are removed")
        << QByteArray("<table><tr><td>a&nbsp;&nbsp;&amp;&lt;b&gt;</td></tr></table>")
        << Grid { { "a &<b>" } };
    QTest::newRow("attributes on every tag")
        << QByteArray("<table border=\"1\"><tr class=\"x\"><td style=\"c\">v</td></tr></table>")
        << Grid { { "v" } };
    QTest::newRow("tabs and line ends collapse")
        << QByteArray("<table><tr><td>a\t\r\n b\n\nc</td></tr></table>") << Grid { { "a b c" } };
    QTest::newRow("markup inside a cell")
        << QByteArray("<table><tr><td><b>bold</b> <i>it</i></td></tr></table>")
        << Grid { { "bold it" } };
    // A closed cell without text still holds its column; dropping it would move x to column 0.
    QTest::newRow("blank cell stays a cell")
        << QByteArray("<table><tr><td> </td><td>x</td></tr></table>") << Grid { { "", "x" } };
    QTest::newRow("row without cells takes no row")
        << QByteArray("<table><tr></tr><tr><td>a</td></tr></table>") << Grid { { "a" } };
    // A span adds no empty cells: b directly follows a, and c starts at column 0 even though a
    // covers that place in the source.
    QTest::newRow("spans are not interpreted")
        << QByteArray("<table><tr><td rowspan=2>a</td><td colspan=3>b</td></tr>"
                      "<tr><td>c</td></tr></table>")
        << Grid { { "a", "b" }, { "c" } };
    // Without a table the input is plain text, and each closing p tag ends a line.
    QTest::newRow("text only gives a cell per line")
        << QByteArray("<p>one</p><p>two</p>") << Grid { { "one" }, { "two" } };
    QTest::newRow("blank lines skipped, lines trimmed")
        << QByteArray("  first  \r\n\n   \n<table><tr><td>x</td></tr></table>\n  last")
        << Grid { { "first" }, { "x" }, { "last" } };
    QTest::newRow("missing table end runs to the end")
        << QByteArray("<table><tr><td>a</td></tr><tr><td>b</td>") << Grid { { "a" }, { "b" } };
    // The first row has no closing tag of its own, so it reaches to the end of the table and takes
    // the cell of the second row with it.
    QTest::newRow("missing row end runs to the table end")
        << QByteArray("<table><tr><td>a</td><tr><td>b</td></table>x")
        << Grid { { "a", "b" }, { "x" } };
    // The first closing table tag ends the outer table and the first closing tr ends its row,
    // which leaves x as the one cell. What follows is text outside a table: its tags are dropped,
    // and y and after join into one line.
    QTest::newRow("nested table ends at the first closing tag")
        << QByteArray("<table><tr><td><table><tr><td>x</td></tr></table></td>"
                      "<td>y</td></tr></table>after")
        << Grid { { "x" }, { "yafter" } };
    // The nearest closing td after a lies in the second table. Taking it would merge both tables
    // into one cell.
    QTest::newRow("cell closer outside its row is not used")
        << QByteArray("<table><tr><td>a</tr></table><table><tr><td>b</td></tr></table>")
        << Grid { { "b" } };
    // Lower-casing İ can make the text longer, so tag positions found in a lower-cased copy could
    // be off in the input. Three of them before the table would show such a shift.
    QTest::newRow("non-ASCII capitals keep tag positions")
        << QByteArray("İİİ<table><tr><td>ß</td><td>Ǆ</td></tr></table>")
        << Grid { { "İİİ" }, { "ß", "Ǆ" } };
    // The text before a table is converted by itself, so an open tag in it drops c but cannot
    // reach into the table.
    QTest::newRow("unclosed tag outside a table swallows the rest of that text")
        << QByteArray("a<b\nc<table><tr><td>x</td></tr></table>") << Grid { { "a" }, { "x" } };
    QTest::newRow("empty input gives no cells") << QByteArray() << Grid {};
    // The bad byte decodes to the replacement character and the tags around it are still found.
    QTest::newRow("invalid UTF-8 does not stop the table")
        << QByteArray("<table><tr><td>\xff</td><td>b</td></tr></table>")
        << Grid { { QString(QChar::ReplacementCharacter), "b" } };
}

void TestClipboard::html()
{
    QFETCH(QByteArray, input);
    QFETCH(Grid, expected);

    RangeVector ranges = staleVector();
    Utilities::htmlTableToRanges(input, ranges);
    Grid grid;
    const QString error = readGrid(ranges, QMetaType::QString, grid);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(grid, expected);
}

// Shapes that make a search-per-cell reading go quadratic or a recursive one go deep. A
// quadratic reading of these does not finish within the test's time-out.
void TestClipboard::htmlHostile_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cellsInFirstRow");
    QTest::addColumn<QString>("firstCell");

    // Searching for the next th from each cell would read to the end of the row each time, 200000
    // times over.
    QTest::newRow("a wide row with no header cells")
        << QByteArray("<table><tr>" + repeated("<td>x</td>", 200000) + "</tr></table>") << 1
        << 200000 << "x";
    QTest::newRow("many rows with no header cells")
        << QByteArray("<table>" + repeated("<tr><td>x</td></tr>", 100000) + "</table>") << 100000
        << 1 << "x";
    // With neither rows nor the table closed, the first row runs to the end of the input and gets
    // all 100000 cells.
    QTest::newRow("rows never closed")
        << QByteArray("<table>" + repeated("<tr><td>x</td>", 100000)) << 1 << 100000 << "x";
    // No cell is ever closed, so there are no cells and no rows. A reader that recursed per table
    // would go 100000 levels deep.
    QTest::newRow("deeply nested tables never closed")
        << repeated("<table><tr><td>", 100000) << 0 << 0 << QString();
    // The first opener pairs with the one closer; the openers between them are tags inside that
    // cell and are dropped, which leaves one blank cell.
    QTest::newRow("cell openers with one closer at the end")
        << QByteArray("<table><tr>" + repeated("<td>", 100000) + "</td></tr></table>") << 1 << 1
        << "";
    // Each piece gives a table row and a text row, so 50000 pieces make 100000 rows.
    QTest::newRow("many tables") << repeated("<table><tr><td>x</td></tr></table>t\n", 50000)
                                 << 100000 << 1 << "x";
    // The opening brackets never form a full tag with text around it, and stray closing brackets
    // are dropped, so no line has text left.
    QTest::newRow("angle brackets only")
        << QByteArray(repeated("<", 500000) + repeated(">", 500000)) << 0 << 0 << QString();
    // These tags give line breaks and nothing else, and blank lines outside a table are skipped.
    QTest::newRow("block ends only") << repeated("<br></p>", 200000) << 0 << 0 << QString();
}

void TestClipboard::htmlHostile()
{
    QFETCH(QByteArray, input);
    QFETCH(int, rows);
    QFETCH(int, cellsInFirstRow);
    QFETCH(QString, firstCell);

    RangeVector ranges;
    Utilities::htmlTableToRanges(input, ranges);
    Grid grid;
    const QString error = readGrid(ranges, QMetaType::QString, grid);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(grid.size(), rows);
    // first() needs a list that is not empty, so cases expecting no rows end with the count.
    if (rows > 0) {
        QCOMPARE(grid.first().size(), cellsInFirstRow);
        QCOMPARE(grid.first().first(), firstCell);
    }
}

void TestClipboard::markdown_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Grid>("expected");

    // The separator line marks the table and gives no row. The spaces around the cell texts are
    // trimmed.
    QTest::newRow("header, separator and a body row")
        << QByteArray("| a | b |\n|---|:-:|\n| 1 | 2 |") << Grid { { "a", "b" }, { "1", "2" } };
    QTest::newRow("paragraph before the table is its own row")
        << QByteArray("Intro text\n| a | b |\n|---|---|\n| 1 | 2 |")
        << Grid { { "Intro text" }, { "a", "b" }, { "1", "2" } };
    // The text is split at its line breaks, so the empty part after the last one is a line without
    // a pipe: it ends the table and becomes a row. The delimited reader adds none here.
    QTest::newRow("trailing line break adds an empty row")
        << QByteArray("|a|\n|-|\n|1|\n") << Grid { { "a" }, { "1" }, { "" } };
    // One pipe is taken off each end and the rest split: a||b gives three parts, the middle one
    // empty.
    QTest::newRow("empty part kept") << QByteArray("|a||b|\n|-|-|-|") << Grid { { "a", "", "b" } };
    QTest::newRow("CR LF line ends")
        << QByteArray("|a|b|\r\n|-|-|\r\n|1|2|\r\n") << Grid { { "a", "b" }, { "1", "2" }, { "" } };
    // A CR left at the end of the last line would keep it from being recognised as a separator,
    // and |a| would then stay plain text.
    QTest::newRow("several CRs at a line end all go")
        << QByteArray("x\r\r\n|a|\r\r\n|-|\r\r") << Grid { { "x" }, { "a" } };
    // Trimming is for table cells; a line outside a table keeps its text unchanged in a single
    // cell.
    QTest::newRow("plain lines keep their spaces")
        << QByteArray("  text  \n|a|\n|-|") << Grid { { "  text  " }, { "a" } };
    // Once the table has ended, a line with pipes needs a separator below it to start another. |x|
    // has none and keeps its pipes.
    QTest::newRow("table ends at a line without a pipe")
        << QByteArray("|a|\n|-|\n|1|\nafter\n|x|")
        << Grid { { "a" }, { "1" }, { "after" }, { "|x|" } };
    // There is no header line to take, but the lines after the separator are still read as table
    // rows.
    QTest::newRow("separator on the first line") << QByteArray("|---|\n|a|") << Grid { { "a" } };
    QTest::newRow("dashes without a pipe are no separator")
        << QByteArray("a|b\n---\nc") << Grid { { "a|b" }, { "---" }, { "c" } };
    QTest::newRow("no outer pipes")
        << QByteArray("a | b\n--|--\n1 | 2") << Grid { { "a", "b" }, { "1", "2" } };
    // Taking off all the outer pipes would lose the two empty cells; with one removed from each
    // side, |a| is left and splits into three.
    QTest::newRow("only one outer pipe removed each side")
        << QByteArray("||a||\n|-|") << Grid { { "", "a", "" } };
    // The single character is both the first and the last pipe and can be removed just once. The
    // empty rest is one empty cell.
    QTest::newRow("lone pipe in a table is one empty cell")
        << QByteArray("|a|\n|-|\n|") << Grid { { "a" }, { "" } };
    // A separator may hold pipes, dashes, colons and spaces. The tab rules this line out, and
    // without a separator the line above is plain as well.
    QTest::newRow("tab inside a separator makes it plain")
        << QByteArray("|a|\n|-\t-|") << Grid { { "|a|" }, { "|-\t-|" } };
    // The second separator is skipped like the first and does not become a body row of dashes.
    QTest::newRow("two separators in a row")
        << QByteArray("|a|\n|-|\n|-|\n|b|") << Grid { { "a" }, { "b" } };
    // The blank line becomes a plain row with one empty cell, and the separator starts a table
    // without a header.
    QTest::newRow("header line that is blank is not a table line")
        << QByteArray("\n|-|\n|b|") << Grid { { "" }, { "b" } };
    QTest::newRow("empty input gives no cells") << QByteArray() << Grid {};
    QTest::newRow("text without a table")
        << QByteArray("one\ntwo") << Grid { { "one" }, { "two" } };
}

void TestClipboard::markdown()
{
    QFETCH(QByteArray, input);
    QFETCH(Grid, expected);

    RangeVector ranges = staleVector();
    Utilities::markdownTableToRanges(input, ranges);
    Grid grid;
    const QString error = readGrid(ranges, QMetaType::QByteArray, grid);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(grid, expected);
}

void TestClipboard::markdownHostile()
{
    // Separator after separator: every line is looked at a bounded number of times.
    const QByteArray separators = "|h|\n" + repeated("|-|\n", 200000);
    RangeVector ranges;
    Utilities::markdownTableToRanges(separators, ranges);
    Grid grid;
    QVERIFY(readGrid(ranges, QMetaType::QByteArray, grid).isEmpty());
    QCOMPARE(grid, (Grid { { "h" }, { "" } }));
    QVERIFY(Utilities::looksLikeMarkdownTable(separators));

    const QByteArray body = "|h|\n|-|\n" + repeated("|x|\n", 200000);
    Utilities::markdownTableToRanges(body, ranges);
    QVERIFY(readGrid(ranges, QMetaType::QByteArray, grid).isEmpty());
    // One header, 200000 body rows and the empty row after the last line break make 200002. Index
    // 200000 is therefore the last body row.
    QCOMPARE(grid.size(), 200002);
    QCOMPARE(grid.at(200000), QStringList { "x" });

    // Of the 100001 pipes the two outer ones go; the 99999 left separate 100000 empty cells.
    const QByteArray wide = repeated("|", 100001) + "\n|-|";
    Utilities::markdownTableToRanges(wide, ranges);
    QCOMPARE(ranges.size(), std::size_t(100000));

    // Every line has a pipe but none has a dash, so the search goes through all the lines without
    // finding a separator.
    QVERIFY(!Utilities::looksLikeMarkdownTable(repeated("|\n", 200000)));
}

void TestClipboard::looksLikeMarkdown_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("expected");

    QTest::newRow("header and separator") << QByteArray("|a|b|\n|-|-|") << true;
    // Detection is stricter than conversion: markdownTableToRanges reads a table after a leading
    // separator, but here a line with a pipe has to stand above it.
    QTest::newRow("separator on the first line") << QByteArray("|-|-|\n|a|b|") << false;
    QTest::newRow("line above without a pipe") << QByteArray("title\n|---|") << false;
    QTest::newRow("CR LF lines") << QByteArray("|a|\r\n|-|\r\n") << true;
    // Neither line needs outer pipes, and spaces and colons are allowed around the dashes.
    QTest::newRow("separator with alignment colons") << QByteArray("a|b\n :--|--: ") << true;
    // A separator needs a dash and a pipe; this row lacks the first and the next row the second.
    QTest::newRow("separator without a dash") << QByteArray("|a|\n|:|") << false;
    QTest::newRow("separator without a pipe") << QByteArray("|a|\n---") << false;
    QTest::newRow("separator with other text") << QByteArray("|a|\n|-x-|") << false;
    // The header has to be directly above the separator; the blank line between them has no pipe.
    QTest::newRow("blank line between") << QByteArray("|a|\n\n|-|") << false;
    QTest::newRow("table further down") << QByteArray("x\ny\n|a|\n| --- |") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("pipes without a separator") << QByteArray("a|b\nc|d") << false;
}

void TestClipboard::looksLikeMarkdown()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, expected);
    QCOMPARE(Utilities::looksLikeMarkdownTable(input), expected);
}

void TestClipboard::containsHtmlTable_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("expected");

    QTest::newRow("both tags") << QByteArray("<table><tr><td>x</td></tr></table>") << true;
    QTest::newRow("any letter case") << QByteArray("<TaBlE border=1></TABLE>") << true;
    // The order of the tags does not matter, and the opening one matches without its closing
    // bracket, which leaves room for attributes.
    QTest::newRow("closing tag first") << QByteArray("</table> <table") << true;
    QTest::newRow("opening tag only") << QByteArray("<table><tr>") << false;
    QTest::newRow("closing tag only") << QByteArray("x</table>") << false;
    QTest::newRow("space inside the tag") << QByteArray("< table></table>") << false;
    // The closing tag has to be complete, its bracket included, unlike the opening one.
    QTest::newRow("cut short") << QByteArray("<table></table") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestClipboard::containsHtmlTable()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, expected);
    QCOMPARE(Utilities::containsHtmlTable(input), expected);
}

void TestClipboard::htmlToText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Each closing p tag gives a line break, the last one too, so the text ends with one.
    QTest::newRow("paragraph ends") << "<p>a</p><p>b</p>"
                                    << "a\nb\n";
    QTest::newRow("line breaks in any case") << "a<BR>b<br/>c<Br />d"
                                             << "a\nb\nc\nd";
    // div and li end a line, the closing ul does not: there is one line break after the 1.
    QTest::newRow("div and list item ends") << "<div>x</DIV><ul><li>1</Li></ul>"
                                            << "x\n1\n";
    // The bracket goes but the spaces on both sides stay, so there are two.
    QTest::newRow("stray closing bracket dropped") << "a > b"
                                                   << "a  b";
    QTest::newRow("unclosed tag drops the rest") << "a<b c"
                                                 << "a";
    // Inside the open a tag, the closing p tag is passed over whole. Its bracket does not end the
    // outer tag, which lasts up to the one after b.
    QTest::newRow("block end inside a tag neither shows nor ends it") << "x<a </p> b>y"
                                                                      << "xy";
    // A br counts as a line break in its bare forms, with or without a slash; with an attribute it
    // is dropped like any other tag.
    QTest::newRow("line break with attributes is a plain tag") << "a<br class=x>b"
                                                               << "ab";
    // Decoding is a separate step, decodeHtmlEntities, so escaped brackets cannot be taken for
    // tags here.
    QTest::newRow("entities untouched") << "&lt;b&gt;"
                                        << "&lt;b&gt;";
    QTest::newRow("empty") << QString() << QString();
}

void TestClipboard::htmlToText()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::htmlToText(input), expected);
}

void TestClipboard::decodeEntities_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // The text is read once and what was decoded is not read again. Replacing &amp; first and &lt;
    // after it would give < instead.
    QTest::newRow("double-escaped decodes once") << "&amp;lt;"
                                                 << "&lt;";
    QTest::newRow("unknown entity stays") << "caf&eacute;"
                                          << "caf&eacute;";
    // The result is U+0020, not the no-break space U+00A0.
    QTest::newRow("nbsp is a plain space") << "a&nbsp;b"
                                           << "a b";
    QTest::newRow("all seven") << "&lt;&gt;&quot;&apos;&nbsp;&#39;&amp;"
                               << "<>\"' '&";
    QTest::newRow("letter case is exact") << "&LT;&Amp;&NBSP;"
                                          << "&LT;&Amp;&NBSP;";
    QTest::newRow("missing semicolon") << "&lt &amp"
                                       << "&lt &amp";
    // The first ampersand starts no entity and is kept, and reading goes on at the very next
    // character, so the entity after it is still found.
    QTest::newRow("ampersand before an entity") << "&&lt;"
                                                << "&<";
    QTest::newRow("other numeric references stay") << "&#60;&#x27;"
                                                   << "&#60;&#x27;";
    QTest::newRow("entity at the very end") << "a&gt;"
                                            << "a>";
}

void TestClipboard::decodeEntities()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::decodeHtmlEntities(input), expected);
}

void TestClipboard::escapeField_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QChar>("delimiter");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "plain" << QChar(u',') << "plain";
    QTest::newRow("comma with comma delimiter") << "a,b" << QChar(u',') << "\"a,b\"";
    // Whether a text needs quotes depends on the delimiter passed in: the comma is data when tabs
    // separate the cells.
    QTest::newRow("comma with tab delimiter") << "a,b" << QChar(u'\t') << "a,b";
    QTest::newRow("tab with tab delimiter") << "a\tb" << QChar(u'\t') << "\"a\tb\"";
    QTest::newRow("quotes doubled and enclosed")
        << "say \"x\"" << QChar(u',') << "\"say \"\"x\"\"\"";
    QTest::newRow("line feed") << "a\nb" << QChar(u';') << "\"a\nb\"";
    // A lone CR ends a row when read back, so it needs quotes just as a line feed does.
    QTest::newRow("carriage return") << "a\r" << QChar(u';') << "\"a\r\"";
    // An empty text stays bare and does not become a pair of quotes.
    QTest::newRow("empty") << QString() << QChar(u',') << QString();
    QTest::newRow("non-ASCII delimiter") << "a§b" << QChar(u'§') << "\"a§b\"";
}

void TestClipboard::escapeField()
{
    QFETCH(QString, input);
    QFETCH(QChar, delimiter);
    QFETCH(QString, expected);

    // The two overloads differ by constness: a const string gives the quoted text as the result, a
    // non-const one is changed in place. Both have to agree.
    const QString constInput = input;
    QCOMPARE(Utilities::escapeCsvField(constInput, delimiter), expected);
    QString inPlace = input;
    Utilities::escapeCsvField(inPlace, delimiter);
    QCOMPARE(inPlace, expected);
}

void TestClipboard::quoteForCopy_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "plain"
                           << "plain";
    QTest::newRow("comma") << "a,b"
                           << "\"a,b\"";
    QTest::newRow("quotes") << "say \"x\""
                            << "\"say \"\"x\"\"\"";
    // The quote is doubled and the pair enclosed, which makes four in all.
    QTest::newRow("lone quote") << "\""
                                << "\"\"\"\"";
    QTest::newRow("line feed") << "a\nb"
                               << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb"
                                     << "\"a\rb\"";
    // Here the delimiter is fixed as the comma, so other separators stay bare. Text quoted this
    // way has to be read back with a comma.
    QTest::newRow("semicolon and tab stay") << "a;b\tc"
                                            << "a;b\tc";
    QTest::newRow("empty") << QString() << QString();
}

void TestClipboard::quoteForCopy()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    Utilities::quoteCsvFieldForCopy(input);
    QCOMPARE(input, expected);
}

void TestClipboard::copyQuotingRoundTrip_data()
{
    QTest::addColumn<QString>("cell");

    QTest::newRow("plain") << "plain";
    QTest::newRow("comma") << "a,b";
    QTest::newRow("quotes") << "say \"x\"";
    QTest::newRow("quote first") << "\"q";
    QTest::newRow("quote last") << "q\"";
    // Three quotes double to six and two enclose them; reading the eight has to give back three.
    QTest::newRow("only quotes") << "\"\"\"";
    // Copied without quotes, this text would parse as a field with text after its closing quote;
    // with them, the inner quotes are plain data.
    QTest::newRow("quoted-looking text") << "\"a\"b";
    QTest::newRow("line breaks") << "a\r\nb\nc\rd";
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << "  a  ";
    // b is a hex digit, so the literal is split to keep it out of the escape.
    QTest::newRow("record separator") << "a\x1e"
                                         "b";
    QTest::newRow("non-ASCII") << "ä,\"ö\"\nü";
}

// A copied cell pasted back gives the cell, alone and between neighbours.
void TestClipboard::copyQuotingRoundTrip()
{
    QFETCH(QString, cell);
    QString copied = cell;
    Utilities::quoteCsvFieldForCopy(copied);

    RangeVector ranges;
    // The added line break matters for the empty cell: empty input would give no cells, while a
    // lone break gives one empty cell.
    Utilities::delimitedTextToRanges(QString(copied + u'\n').toUtf8(), ranges, ',', true);
    Grid grid;
    QVERIFY(readGrid(ranges, QMetaType::QByteArray, grid).isEmpty());
    QCOMPARE(grid, Grid { { cell } });

    // The neighbours show that the field ends where it should: y must stay in the same row, and z
    // must start the next even if the cell holds line breaks itself.
    const QString between = QStringLiteral("x,") + copied + QStringLiteral(",y\r\nz");
    Utilities::delimitedTextToRanges(between.toUtf8(), ranges, ',', true);
    QVERIFY(readGrid(ranges, QMetaType::QByteArray, grid).isEmpty());
    QCOMPARE(grid, (Grid { { "x", cell, "y" }, { "z" } }));
}

void TestClipboard::escapeRoundTrip_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QChar>("delimiter");

    QTest::newRow("tab in a tab-separated cell") << "a\tb" << QChar(u'\t');
    QTest::newRow("comma in a tab-separated cell") << "a,b" << QChar(u'\t');
    QTest::newRow("semicolon and quotes") << "\"a;\"b" << QChar(u';');
    QTest::newRow("pipe and line break") << "a|b\nc" << QChar(u'|');
    QTest::newRow("empty") << QString() << QChar(u',');
}

void TestClipboard::escapeRoundTrip()
{
    QFETCH(QString, cell);
    QFETCH(QChar, delimiter);
    // as_const picks the overload that returns the quoted text, so cell keeps its value for the
    // comparison at the end.
    const QString field = Utilities::escapeCsvField(std::as_const(cell), delimiter);
    // The reader takes a single byte as delimiter, so the delimiters in this table have to be
    // ASCII.
    const char d = char(delimiter.unicode());

    RangeVector ranges;
    const QString line
        = QStringLiteral("x") + delimiter + field + delimiter + QStringLiteral("y\n");
    Utilities::delimitedTextToRanges(line.toUtf8(), ranges, d, true);
    Grid grid;
    QVERIFY(readGrid(ranges, QMetaType::QByteArray, grid).isEmpty());
    QCOMPARE(grid, (Grid { { "x", cell, "y" } }));
}

// Random tables of awkward texts written with both quoting functions read back unchanged.
void TestClipboard::randomRoundTrip()
{
    // With a fixed seed, the round number in a failure message is enough to reach the same table
    // again.
    const quint32 seed = 20261221;
    QRandomGenerator random(seed);
    // Both delimiters, the quote and both line break characters are in here, so most texts with
    // several characters need quoting. The é checks multi-byte text.
    const QString alphabet = QStringLiteral("ab,;\"\r\n \té\x1e");

    for (int round = 0; round < 2000; ++round) {
        Grid table;
        // bounded excludes its limit: 1 to 4 rows, 1 to 4 cells in each, and texts of 0 to 6
        // characters, so empty cells occur too.
        const int rows = 1 + int(random.bounded(4));
        for (int r = 0; r < rows; ++r) {
            QStringList row;
            const int cols = 1 + int(random.bounded(4));
            for (int c = 0; c < cols; ++c) {
                QString text;
                const int length = int(random.bounded(7));
                for (int k = 0; k < length; ++k)
                    text.append(alphabet.at(int(random.bounded(alphabet.size()))));
                row.append(text);
            }
            table.append(row);
        }

        // The same table is written twice: with commas and LF through the copy quoting, and with
        // semicolons and CR LF through the field escaping. A semicolon may stay bare in the first
        // and a comma in the second.
        QString copied;
        QString escaped;
        for (const QStringList &row : table) {
            for (int c = 0; c < row.size(); ++c) {
                QString field = row.at(c);
                Utilities::quoteCsvFieldForCopy(field);
                copied += (c ? QStringLiteral(",") : QString()) + field;
                escaped += (c ? QStringLiteral(";") : QString())
                    + Utilities::escapeCsvField(row.at(c), u';');
            }
            // The break after each row also keeps a row that is one empty cell: it is written as
            // an empty line and read back as such.
            copied += u'\n';
            escaped += QStringLiteral("\r\n");
        }

        RangeVector ranges;
        Grid grid;
        Utilities::delimitedTextToRanges(copied.toUtf8(), ranges, ',', true);
        QVERIFY(readGrid(ranges, QMetaType::QByteArray, grid).isEmpty());
        // Percent encoding makes line breaks and control characters of the failing text visible in
        // the message.
        QVERIFY2(grid == table,
                 qPrintable(QStringLiteral("seed %1, round %2, copy %3")
                                .arg(seed)
                                .arg(round)
                                .arg(copied.toUtf8().toPercentEncoding())));
        Utilities::delimitedTextToRanges(escaped.toUtf8(), ranges, ';', true);
        QVERIFY(readGrid(ranges, QMetaType::QByteArray, grid).isEmpty());
        QVERIFY2(grid == table,
                 qPrintable(QStringLiteral("seed %1, round %2, escaped %3")
                                .arg(seed)
                                .arg(round)
                                .arg(escaped.toUtf8().toPercentEncoding())));
    }
}

QTEST_GUILESS_MAIN(TestClipboard)
#include "tst_clipboard.moc"
