/*
 * Feeds typed range texts through the launcher's token parsing and checks the resulting range, its
 * anchor cell and the error message. init() loads a small CSV file into a model, ranges_data()
 * supplies the texts, and ranges() takes one of three paths: one endpoint through toRange(), two
 * through combine(), or a whole text through parseBlockRangeItem(). Expected ranges are data
 * indexes as describeRanges() prints them, so typed row 7 appears as 6 and column A as 0.
 */
#include "launcher/launchertokens.h"
#include "launcher/rangeendpoint.h"
#include "support/rangetext.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QtTest>

#include <climits>
#include <memory>

// How located tokens of a typed range combine into one range and its main cell: one token,
// two tokens, a token with an infinity word, and a row span with a column span. Columns are
// letters; rows are numbered from 1 and row 30 is hidden; the main cell is B3.
class TestLauncherRangeText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, not just once, so every text meets a freshly loaded model.
    void init();
    void cleanup();
    void ranges_data();
    void ranges();

private:
    // Declared before the model and so destroyed after it, which keeps the loaded file in place as
    // long as the model exists.
    std::unique_ptr<TableDataFixture> files;
    std::unique_ptr<TableModel> model;
};

void TestLauncherRangeText::init()
{
    files = std::make_unique<TableDataFixture>();
    QByteArray csv = "Name,Price,Qty,Note,Extra,Last\n";
    // The heading line is data row 0, so the line that begins with 7 is data row 7 but user row 8.
    // Forty lines and the heading make the 41 rows checked below, before one is hidden.
    for (int row = 1; row <= 40; ++row)
        csv += QByteArray::number(row) + ",b,c,d,e,f\n";
    model = std::make_unique<TableModel>(true);
    model->loadFile(files->write(QStringLiteral("items.csv"), csv), false, EDIT,
                    QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180, INT_MAX);
    QCOMPARE(model->tableData.getVisibleRowCount(), 41);
    // Typed rows count from 1, so 7 means data row 7 - 1 = 6.
    model->rowNumberOffset = 1;
    model->colNumberOffset = 0;
    // User row 30 is data row 29.
    model->tableData.hiddenRows = { 29 };
    // Data row 2 and column 1 make B3. ranges() builds the same cell for its calls, so change both
    // together.
    model->setMainCell(Range(2, 1, 1));
}

void TestLauncherRangeText::cleanup()
{
    model.reset();
    files.reset();
}

void TestLauncherRangeText::ranges_data()
{
    // "token" reads the text as one token, "tokens" as two (the sides of a '-' or two words),
    // "block" as a row span and a column span.
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("text");
    // Empty when the text must give no range. R is one row, K one column, C one cell, and B a
    // block from its top left to its bottom right cell; "max" marks a side that runs to the end.
    // B(6,0-24,max) covers data rows 6 to 24 from column 0 on.
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("error");
    // Compared for the block reading alone. True with an error means that the form fits but its
    // content is refused; false goes with no range and no error.
    QTest::addColumn<bool>("recognised");

    const auto row = [](const char *name, const char *text, const char *range) {
        QTest::newRow(name) << "tokens" << text << range << "" << false;
    };
    const auto refused
        = [](const char *name, const char *reading, const char *text, const char *error) {
              QTest::newRow(name) << reading << text << "" << error
                                  << (QLatin1String(reading) == QLatin1String("block"));
          };
    row("7-25 rows across all columns", "7-25", "B(6,0-24,max)");
    row("7 25 the same", "7 25", "B(6,0-24,max)");
    row("7-7 one row", "7-7", "R(6,0-max)");
    row("A-C columns over all rows", "A-C", "B(0,0-max,2)");
    row("C-A the same", "C-A", "B(0,0-max,2)");
    row("A7-C9 a block", "A7-C9", "B(6,0-8,2)");
    // The ends may come in either order: the smaller row and column become the start, here 6 and
    // 0.
    row("C9-A7 the same block", "C9-A7", "B(6,0-8,2)");
    row("A7-A9 part of a column", "A7-A9", "K(6-8,0)");
    row("A7-C7 part of a row", "A7-C7", "R(6,0-2)");
    refused("7 C row to column", "tokens", "7 C", "Row-to-column ranges are not supported.");
    row("a row with a quoted title is its cell", "7 'Price'", "C(6,1)");
    row("a quoted title with a row is its cell", "'Qty' 7", "C(6,2)");
    // The cell gives up its column, and rows 7 and 3 are sorted into data rows 2 to 6.
    row("a cell with a row gives the rows", "A7-3", "B(2,0-6,max)");
    row("a column with a cell gives the columns", "C A7", "B(0,0-max,2)");
    refused("inf-rinf", "tokens", "inf-rinf", "A range needs a finite start.");
    row("5-inf every row from 5", "5-inf", "B(4,0-max,max)");
    row("inf 5 the same", "inf 5", "B(4,0-max,max)");
    row("5-rinf every row from 5", "5-rinf", "B(4,0-max,max)");
    // A row with "cinf" runs along its columns and so stays one row, while "rinf" above extends it
    // downwards. For a column the two words work the other way round.
    row("5-cinf row 5 alone", "5-cinf", "R(4,0-max)");
    row("A-rinf column A alone", "A-rinf", "K(0-max,0)");
    row("A-cinf every column from A", "A-cinf", "B(0,0-max,max)");
    row("A-inf every column from A", "A-inf", "B(0,0-max,max)");
    row("m-rinf stays in the main cell's column", "m-rinf", "K(2-max,1)");
    row("m-cinf stays in the main cell's row", "m-cinf", "R(2,1-max)");
    row("m-inf from the main cell", "m-inf", "B(2,1-max,max)");
    // A typed cell opens up to whole rows here, whereas the main cell in "m-rinf" keeps to its
    // column: B(4,0-max,max) against K(2-max,1).
    row("a cell with rinf spans every column of its rows", "B5-rinf", "B(4,0-max,max)");
    row("a cell with cinf spans every row of its columns", "B5-cinf", "B(0,1-max,max)");
    row("a cell with inf", "B5-inf", "B(4,1-max,max)");
    // Row 30 parses as a token, and the refusal comes when the tokens are combined.
    refused("a refused row ends two tokens", "tokens", "28-30", "Row 30 is not valid.");
    refused("a refused row ends an infinity", "tokens", "30-inf", "Row 30 is not valid.");

    QTest::newRow("one row") << "token"
                             << "7"
                             << "R(6,0-max)"
                             << "" << false;
    QTest::newRow("one column") << "token"
                                << "c"
                                << "K(0-max,2)"
                                << "" << false;
    QTest::newRow("one cell") << "token"
                              << "B5"
                              << "C(4,1)"
                              << "" << false;
    QTest::newRow("the main cell") << "token"
                                   << "m"
                                   << "C(2,1)"
                                   << "" << false;
    refused("rinf alone", "token", "rinf", "A lone infinity token needs a finite start.");
    refused("a refused row alone", "token", "30", "Row 30 is not valid.");

    QTest::newRow("3-7 B-E") << "block"
                             << "3-7 B-E"
                             << "B(2,1-6,4)"
                             << "" << true;
    QTest::newRow("B-E 3-7") << "block"
                             << "B-E 3-7"
                             << "B(2,1-6,4)"
                             << "" << true;
    // A block of one row and one column shrinks to a cell, as "7-7" shrinks to a row.
    QTest::newRow("one row and one column") << "block"
                                            << "3-3 B-B"
                                            << "C(2,1)"
                                            << "" << true;
    QTest::newRow("rows to the end with columns") << "block"
                                                  << "1-inf A-C"
                                                  << "B(0,0-max,2)"
                                                  << "" << true;
    QTest::newRow("columns with rows to the end") << "block"
                                                  << "A-C 1-inf"
                                                  << "B(0,0-max,2)"
                                                  << "" << true;
    refused("3-7 4-9 two row spans", "block", "3-7 4-9", "Use one row range and one column range.");
    refused("B-C D-E two column spans", "block", "B-C D-E",
            "Use one row range and one column range.");
    refused("a refused row in a span", "block", "3-30 B-C", "Row 30 is not valid.");
    // A lone "B" is not a span, so the text is turned down without a message.
    QTest::newRow("3-7 B is not this form") << "block"
                                            << "3-7 B"
                                            << ""
                                            << "" << false;
    QTest::newRow("one word is not this form") << "block"
                                               << "3-7"
                                               << ""
                                               << "" << false;
}

void TestLauncherRangeText::ranges()
{
    QFETCH(QString, reading);
    QFETCH(QString, text);
    QFETCH(QString, range);
    QFETCH(QString, error);
    QFETCH(bool, recognised);
    const Range mainCell(2, 1, 1);
    Range result;
    Range anchor;
    // Shared by all stages, so it also shows that no earlier stage left a message behind when the
    // range is accepted.
    QString message;
    bool ok = false;
    bool formRecognised = false;
    if (reading == QLatin1String("token")) {
        RangeEndpoint token;
        // Has to succeed for the refused texts too: "30" and "rinf" are valid tokens, and
        // toRange() turns them down.
        QVERIFY(parseRangeEndpoint(text, true, model.get(), token, &message));
        ok = RangeEndpoint::toRange(token, true, model.get(), mainCell, result, anchor, message);
    } else if (reading == QLatin1String("tokens")) {
        QString first;
        QString second;
        RangeEndpoint a;
        RangeEndpoint b;
        QVERIFY(splitRangeSides(text, first, second, &message));
        QVERIFY(parseRangeEndpoint(first, true, model.get(), a, &message));
        QVERIFY(parseRangeEndpoint(second, true, model.get(), b, &message));
        ok = RangeEndpoint::combine(a, b, true, model.get(), mainCell, result, anchor, message);
    } else {
        ok = parseBlockRangeItem(text, true, model.get(), mainCell, result, anchor, message,
                                 formRecognised);
        QCOMPARE(formRecognised, recognised);
    }
    QCOMPARE(message, error);
    QCOMPARE(ok, !range.isEmpty());
    if (!ok)
        return;
    QCOMPARE(describeRanges({ result }), range);
    QCOMPARE(result.indexType, 1);
    // The anchor is the single cell at the start of the range, whatever the order typed: C(6,0)
    // for "C9-A7" and C(0,1) for "B5-cinf".
    QCOMPARE(describeRanges({ anchor }),
             QStringLiteral("C(%1,%2)").arg(result.startRow).arg(result.startCol));
}

QTEST_MAIN(TestLauncherRangeText)
#include "tst_launcher_rangetext.moc"
