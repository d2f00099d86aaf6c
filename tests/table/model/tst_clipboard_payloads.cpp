/*
 * Tests how a table model turns its selection into clipboard flavours (plain text, CSV, HTML and
 * an item data list), how foreign clipboard data becomes cells again, and how a worker prepares a
 * paste. Copy tests write a small CSV file, load it into a fresh model, select ranges and compare
 * the resulting flavours with literal text or a separately built reference. Conversion tests hand
 * hand-made MIME data straight to a static method and need no loaded table. Paste tests run the
 * worker against a loaded model and inspect the cells it wants to write. A file must be loaded
 * before header rows or a selection are set, because loading replaces the model.
 */
#include "core/tablesizelimit.h"
#include "support/tabledatafixture.h"
#include "table/model/selectionregion.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"

#include <QDataStream>
#include <QLocale>
#include <QMimeData>
#include <QRandomGenerator>
#include <QRegion>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

using Position = QPair<int, int>; // row, column
using Positions = QList<Position>;

// Qt's own type name for item view data, so payloads in this format follow the stream layout that
// dataList() writes.
const QString dataListFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// Compared character by character as the start of each expected HTML document, so a change in
// spacing or line breaks here must match what the model produces.
const QString htmlHead
    = QStringLiteral("<!DOCTYPE html>\n<html>\n<style>\n"
                     "table { border: 1px solid black; padding: 0px; border-collapse: collapse; }\n"
                     "td { border: 1px solid black; padding: 4px; }\n</style>\n<body>\n<table>\n");

Range block(int top, int left, int bottom, int right)
{
    // All four bounds are inclusive: block(1, 1, 4, 5) covers 4 rows by 5 columns, the 20 cells
    // that pasteFill() expects.
    Range range(top, left, bottom, right, 1);
    range.type = RangeType::Block;
    return range;
}

QString htmlCell(const QString &text)
{
    // An empty cell has neither the style nor the trailing line break of a filled one. The text
    // goes in unescaped, so callers pass it ready for HTML, such as &quot; for a quote.
    return text.isEmpty()
        ? QStringLiteral("<td></td>")
        : QStringLiteral("<td style=\"white-space: pre-wrap;\">%1</td>\n").arg(text);
}

QString htmlDocument(const QStringList &rows)
{
    // Each entry in rows is one row's cells already joined; an empty list still gives a complete
    // document with an empty table.
    QString html = htmlHead;
    for (const QString &row : rows)
        html += QStringLiteral("<tr>") + row + QStringLiteral("</tr>\n");
    return html + QStringLiteral("</table>\n</body>\n</html>\n");
}

QByteArray dataList(const QList<QPair<qint32, qint32>> &positions, const QString &prefix)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    int i = 0;
    for (const auto &pos : positions) {
        // One record is row, column, a count of 1, role 0 and the value. The count and role have
        // the stream form of a role map with one entry, which is how copyFormats() reads a record
        // back. Values are numbered in list order: prefix "v" gives v0, v1 and so on.
        stream << pos.first << pos.second << qint32(1) << qint32(0)
               << QVariant(prefix + QString::number(i++));
    }
    return bytes;
}

// "row,col=value" per cell, in list order, joined by ";".
QString describe(const RangeVector &cells)
{
    QStringList parts;
    for (const Range &cell : cells) {
        // Order is kept as it comes, so a comparison with this string checks the sequence of cells
        // as well as their positions and values.
        parts << QStringLiteral("%1,%2=%3")
                     .arg(cell.startRow)
                     .arg(cell.startCol)
                     .arg(cell.value.toString());
    }
    return parts.join(u';');
}

// A grid whose cell (r, c) holds "r<r>c<c>".
QByteArray grid(int rows, int cols)
{
    // Each value names its own position, so a cell taken from the wrong place shows up in the
    // compared text, and tests can work out the expected value from row and column alone.
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c)
                csv += ',';
            csv += "r" + QByteArray::number(r) + "c" + QByteArray::number(c);
        }
        csv += '\n';
    }
    return csv;
}

} // namespace

// Qt Test fills a table by calling the slot ending in _data, then runs the matching slot once per
// row. init() and cleanup() surround each of those runs, so no row sees a model left by another.
class TestTableModelClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests and fixes the locale that default-constructed QLocale objects
    // use, so results do not vary with the machine's regional settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void htmlHeadIs177Characters();
    void copyFormats_data();
    void copyFormats();
    void htmlThreshold_data();
    void htmlThreshold();
    void scatteredCopyMatchesCellByCell_data();
    void scatteredCopyMatchesCellByCell();
    void sparseCopyOverCapGivesNull();
    void cancelledCopyGivesNull();
    void plainTextSurvivesRoundTrip_data();
    void plainTextSurvivesRoundTrip();
    void convertFormatOrder_data();
    void convertFormatOrder();
    void pasteFill();
    void pasteBlock_data();
    void pasteBlock();

private:
    bool load(const QByteArray &csv);
    // Copies through the worker and through a temporary worker; both must agree.
    std::unique_ptr<QMimeData> copy(bool withHeader);
    RangeVector runPaste(PreparePasteCellsParams &params, bool &completed);

    std::unique_ptr<TableDataFixture> fixture;
    // Null until load() succeeds in writing its file. Declared after fixture, so it is also
    // destroyed before it.
    std::unique_ptr<TableModel> model;
};

void TestTableModelClipboard::init()
{
    fixture = std::make_unique<TableDataFixture>();
    // A failed check here makes Qt Test skip the test body, so tests can use fixture without
    // checking it again.
    QVERIFY(fixture->isValid());
}

void TestTableModelClipboard::cleanup()
{
    // The model goes before the fixture that wrote the file it was loaded from.
    model.reset();
    fixture.reset();
}

bool TestTableModelClipboard::load(const QByteArray &csv)
{
    const QString path = fixture->write(QStringLiteral("clip.csv"), csv);
    if (path.isEmpty())
        return false;
    // A new model each time, so selection and header settings from an earlier load are gone;
    // callers set them afterwards.
    model = std::make_unique<TableModel>(false);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    // A load that yields no data rows counts as a failure, which stops the calling test at its
    // QVERIFY instead of letting it compare against an empty table.
    return model->getDataRowCount() > 0;
}

std::unique_ptr<QMimeData> TestTableModelClipboard::copy(bool withHeader)
{
    // The caller owns what buildCopyMimeData() returns, so both results go straight into smart
    // pointers and are freed on each path out.
    std::unique_ptr<QMimeData> async(model->buildCopyMimeData(withHeader, true));
    std::unique_ptr<QMimeData> sync(model->buildCopyMimeData(withHeader, false));
    if (bool(async) != bool(sync)) {
        return nullptr;
        return nullptr;
    }
    // When both results are null the comparison is skipped and null is returned. A null from this
    // method therefore means either that both copies gave nothing or that they differed, and
    // callers that expect data fail in both cases. The list of formats is compared with its order.
    if (async
        && (async->formats() != sync->formats() || async->text() != sync->text()
            || async->html() != sync->html()
            || async->data(QStringLiteral("text/csv")) != sync->data(QStringLiteral("text/csv"))))
        return nullptr;
    return sync;
}

RangeVector TestTableModelClipboard::runPaste(PreparePasteCellsParams &params, bool &completed)
{
    RangeVector out;
    TableModelWorker worker;
    // The spy has to be connected before the call, or a signal emitted during it would be missed.
    QSignalSpy spy(&worker, &TableModelWorker::preparePasteCellsFinishedSignal);
    worker.preparePasteCells(&out, &params, model.get());
    // Exactly one finished signal carrying true counts as completed; no signal, a repeated one or
    // false all give false.
    completed = spy.count() == 1 && spy.at(0).at(0).toBool();
    return out;
}

void TestTableModelClipboard::htmlHeadIs177Characters()
{
    // The three literals hold 3, 1 and 4 line breaks, 8 in all. An accidental edit to the expected
    // head fails here with a plain number instead of in a long document comparison.
    QCOMPARE(htmlHead.size(), 177);
    QCOMPARE(htmlHead.count(u'\n'), 8);
}

void TestTableModelClipboard::copyFormats_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<bool>("withHeader");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("csvFlavour"); // null: no CSV flavour
    QTest::addColumn<QString>("html");          // null: no HTML flavour
    QTest::addColumn<QString>("dataListValue"); // null: no data list

    // The comma does not cause quoting in the text flavour, since that flavour separates fields
    // with tabs.
    QTest::newRow("one cell: text and data list only")
        << QByteArray("\"a,b\",z\n") << RangeVector { Range(0, 0, 1) } << false << 0
        << QStringLiteral("a,b") << QByteArray() << QString() << QStringLiteral("a,b");
    QTest::newRow("one cell with header: label line, no other flavour")
        << QByteArray("h\nv\n") << RangeVector { Range(1, 0, 1) } << true << 1
        << QStringLiteral("h\r\nv") << QByteArray() << QString() << QString();
    QTest::newRow("quote and comma: csv quoted, text as is")
        << QByteArray("x,\"say \"\"hi\"\", bob\"\n") << RangeVector { block(0, 0, 0, 1) } << false
        << 0 << QStringLiteral("x\tsay \"hi\", bob") << QByteArray("x,\"say \"\"hi\"\", bob\"")
        << htmlDocument({ htmlCell("x") + htmlCell("say &quot;hi&quot;, bob") }) << QString();
    // The line break would end the row in both text and CSV, so both quote the field, while HTML
    // turns it into a br element.
    QTest::newRow("line break: br in html, quoted elsewhere")
        << QByteArray("\"a\r\nb\",n\n") << RangeVector { block(0, 0, 0, 1) } << false << 0
        << QStringLiteral("\"a\r\nb\"\tn") << QByteArray("\"a\r\nb\",n")
        << htmlDocument({ htmlCell("a<br>b") + htmlCell("n") }) << QString();
    // The copy covers the box around the selection: cells (1,1) and (3,3) span 3 by 3, so seven of
    // the nine cells come out empty, including a middle row of separators only.
    QTest::newRow("two separate cells: empty box cells")
        << grid(4, 4) << RangeVector { Range(1, 1, 1), Range(3, 3, 1) } << false << 0
        << QStringLiteral("r1c1\t\t\r\n\t\t\r\n\t\tr3c3") << QByteArray("r1c1,,\r\n,,\r\n,,r3c3")
        << htmlDocument({ htmlCell("r1c1") + htmlCell({}) + htmlCell({}),
                          htmlCell({}) + htmlCell({}) + htmlCell({}),
                          htmlCell({}) + htmlCell({}) + htmlCell("r3c3") })
        << QString();
    QTest::newRow("with header: labels of row 0 above B5:C6")
        << grid(7, 4) << RangeVector { block(4, 1, 5, 2) } << true << 1
        << QStringLiteral("r0c1\tr0c2\r\nr4c1\tr4c2\r\nr5c1\tr5c2")
        << QByteArray("r0c1,r0c2\r\nr4c1,r4c2\r\nr5c1,r5c2")
        << htmlDocument({ htmlCell("r0c1") + htmlCell("r0c2"), htmlCell("r4c1") + htmlCell("r4c2"),
                          htmlCell("r5c1") + htmlCell("r5c2") })
        << QString();
    // The selection already starts at the header row, so its label appears once, as the first
    // copied row, and is not repeated above it.
    QTest::newRow("with header from row 0: no label row")
        << grid(3, 2) << RangeVector { block(0, 0, 1, 0) } << true << 1
        << QStringLiteral("r0c0\r\nr1c0") << QByteArray("r0c0\r\nr1c0")
        << htmlDocument({ htmlCell("r0c0"), htmlCell("r1c0") }) << QString();
    // The box spans columns 0 to 2 but nothing is selected in column 1, so its label stays empty
    // although the column keeps its place.
    QTest::newRow("header label only over selected columns")
        << grid(4, 3) << RangeVector { Range(2, 0, 1), Range(3, 2, 1) } << true << 1
        << QStringLiteral("r0c0\t\tr0c2\r\nr2c0\t\t\r\n\t\tr3c2")
        << QByteArray("r0c0,,r0c2\r\nr2c0,,\r\n,,r3c2")
        << htmlDocument({ htmlCell("r0c0") + htmlCell({}) + htmlCell("r0c2"),
                          htmlCell("r2c0") + htmlCell({}) + htmlCell({}),
                          htmlCell({}) + htmlCell({}) + htmlCell("r3c2") })
        << QString();
}

void TestTableModelClipboard::copyFormats()
{
    QFETCH(QByteArray, csv);
    QFETCH(RangeVector, selection);
    QFETCH(bool, withHeader);
    QFETCH(int, headerRows);
    QFETCH(QString, text);
    QFETCH(QByteArray, csvFlavour);
    QFETCH(QString, html);
    QFETCH(QString, dataListValue);

    QVERIFY(load(csv));
    // Must follow load(), which creates the model this setting belongs to.
    model->visibleHeaderRows = headerRows;
    model->replaceSelection(selection);
    const std::unique_ptr<QMimeData> data = copy(withHeader);
    QVERIFY(data);
    QCOMPARE(data->text(), text);
    // Null and empty differ here: a null expectation means that the flavour must be absent
    // altogether.
    QCOMPARE(data->hasFormat(QStringLiteral("text/csv")), !csvFlavour.isNull());
    if (!csvFlavour.isNull())
        QCOMPARE(data->data(QStringLiteral("text/csv")), csvFlavour);
    QCOMPARE(data->hasHtml(), !html.isNull());
    if (!html.isNull())
        QCOMPARE(data->html(), html);
    QCOMPARE(data->hasFormat(dataListFormat), !dataListValue.isNull());
    if (!dataListValue.isNull()) {
        // The stream keeps its own shared copy of the bytes, so the temporary returned by data()
        // may go away.
        QDataStream stream(data->data(dataListFormat));
        qint32 row = -1, col = -1;
        QMap<int, QVariant> roles;
        stream >> row >> col >> roles;
        // Checked before the values, which mean nothing after a short read. Reaching the end then
        // proves that the payload holds one record and no more.
        QCOMPARE(stream.status(), QDataStream::Ok);
        QVERIFY(stream.atEnd());
        QCOMPARE(row, 0);
        QCOMPARE(col, 0);
        QCOMPARE(roles.size(), 1);
        QCOMPARE(roles.value(0).toString(), dataListValue);
    }
}

void TestTableModelClipboard::htmlThreshold_data()
{
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<bool>("hasHtml");
    // Rows 0 to 98 and columns 0 to 100 give 99 × 101 = 9,999 cells, the largest count here that
    // still gets HTML.
    QTest::newRow("9,999 cells in a block") << RangeVector { block(0, 0, 98, 100) } << true;
    QTest::newRow("10,000 cells in a block") << RangeVector { block(0, 0, 99, 99) } << false;
    // Two blocks of 50 × 100 cells each stay below the limit alone, so this row shows that the
    // cells of all ranges are added up.
    QTest::newRow("10,000 cells in two ranges")
        << RangeVector { block(0, 0, 49, 99), block(50, 0, 99, 99) } << false;
}

void TestTableModelClipboard::htmlThreshold()
{
    QFETCH(RangeVector, selection);
    QFETCH(bool, hasHtml);
    QByteArray csv;
    // One "1" plus 100 times ",1" makes 101 columns, and 101 such lines make the table just large
    // enough for the widest selection above.
    const QByteArray line = QByteArray("1").append(QByteArray(",1").repeated(100)) + '\n';
    csv = line.repeated(101);
    QVERIFY(load(csv));
    model->replaceSelection(selection);
    const std::unique_ptr<QMimeData> data = copy(false);
    QVERIFY(data);
    QCOMPARE(data->hasHtml(), hasHtml);
    // Only HTML depends on the size; CSV has to be present on both sides of the limit.
    QVERIFY(data->hasFormat(QStringLiteral("text/csv")));
}

void TestTableModelClipboard::scatteredCopyMatchesCellByCell_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("withHeader");
    QTest::newRow("scattered cells and blocks") << 20261227u << false;
    QTest::newRow("scattered cells and blocks, header labels") << 7u << true;
    QTest::newRow("another scatter") << 99u << false;
}

// The text flavour against a reference that tests every box cell for membership on its own.
void TestTableModelClipboard::scatteredCopyMatchesCellByCell()
{
    QFETCH(quint32, seed);
    QFETCH(bool, withHeader);
    constexpr int rows = 40;
    constexpr int cols = 9;
    QVERIFY(load(grid(rows, cols)));
    model->visibleHeaderRows = 1;
    QRandomGenerator random(seed);
    RangeVector selection;
    for (int i = 0; i < 60; ++i)
        selection.push_back(Range(1 + random.bounded(rows - 1), random.bounded(cols), 1));
    for (int i = 0; i < 4; ++i) {
        // The top row is at most 36 and a block adds at most 2 rows, so it ends by row 38 of 39;
        // columns end by 7 of 8. Blocks may overlap each other and the single cells.
        const int top = 1 + random.bounded(rows - 4);
        const int left = random.bounded(cols - 2);
        selection.push_back(block(top, left, top + random.bounded(3), left + random.bounded(2)));
    }
    model->replaceSelection(selection);

    const QRegion region = SelectionRegion(model.get()).region;
    // Guards the test itself: a selection that merged into a few rectangles would not exercise
    // scattered copying. The seed is printed so that a failing row can be identified.
    QVERIFY2(region.rectCount() > 10, qPrintable(QStringLiteral("seed %1").arg(seed)));
    const QRect box = region.boundingRect();
    QStringList lines;
    if (withHeader) {
        QStringList labels;
        for (int c = box.left(); c <= box.right(); ++c) {
            // A strip one column wide and as tall as the box tells whether anything in that column
            // is selected. Columns are x and rows are y in the region.
            const bool used = region.intersects(QRect(c, box.top(), 1, box.height()));
            labels << (used ? QStringLiteral("r0c%1").arg(c) : QString());
        }
        lines << labels.join(u'\t');
    }
    // The right and bottom edges of a QRect lie inside it, hence the inclusive loop limits here
    // and for the columns.
    for (int r = box.top(); r <= box.bottom(); ++r) {
        QStringList fields;
        for (int c = box.left(); c <= box.right(); ++c)
            fields << (region.contains(QPoint(c, r)) ? QStringLiteral("r%1c%2").arg(r).arg(c)
                                                     : QString());
        lines << fields.join(u'\t');
    }

    const std::unique_ptr<QMimeData> data = copy(withHeader);
    QVERIFY(data);
    QCOMPARE(data->text(), lines.join(QStringLiteral("\r\n")));
}

void TestTableModelClipboard::sparseCopyOverCapGivesNull()
{
    // 10,001 × 10,001 visible cells from a ragged file of a few kilobytes.
    QByteArray csv = "a" + QByteArray(10000, ',') + '\n';
    // The first line has 10,001 fields and the other 10,000 lines have one each, so the table is
    // very wide and tall while the file stays small.
    csv += QByteArray("x\n").repeated(10000);
    QVERIFY(load(csv));
    QCOMPARE(model->getVisibleRowCount(), 10001);
    // Only two cells are selected, at opposite corners, yet their box holds 10,001 × 10,001 =
    // 100,020,001 cells. The refusal thus depends on the box, not on the number of selected cells.
    model->replaceSelection({ Range(0, 0, 1), Range(10000, 10000, 1) });
    QVERIFY(!model->buildCopyMimeData(false, false));
    std::unique_ptr<QMimeData> async(model->buildCopyMimeData(false, true));
    QVERIFY(!async);
}

void TestTableModelClipboard::cancelledCopyGivesNull()
{
    QVERIFY(load(grid(3, 3)));
    model->replaceSelection({ block(0, 0, 2, 2) });
    model->initCellOperation(QStringLiteral("Copying..."), {}, false, false);
    // The cancel is requested before the copy starts, so the copy has to notice a flag that is
    // already set.
    model->requestCellOperationCancel(false, false);
    QVERIFY(model->isCellOperationCanceled());
    std::unique_ptr<QMimeData> data(model->buildCopyMimeData(false, true));
    QVERIFY(!data);
    // With the flag cleared the same selection copies in full, which shows that the earlier null
    // came from the cancel and not from the selection.
    model->clearCancelFlag();
    data.reset(model->buildCopyMimeData(false, true));
    QVERIFY(data);
    QCOMPARE(data->text(),
             QStringLiteral("r0c0\tr0c1\tr0c2\r\nr1c0\tr1c1\tr1c2\r\nr2c0\tr2c1\tr2c2"));
}

void TestTableModelClipboard::plainTextSurvivesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("csvField");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("quoted");
    QTest::newRow("tab") << QByteArray("\"a\tb\"") << QStringLiteral("a\tb") << true;
    QTest::newRow("line feed") << QByteArray("\"a\nb\"") << QStringLiteral("a\nb") << true;
    QTest::newRow("carriage return") << QByteArray("\"a\rb\"") << QStringLiteral("a\rb") << true;
    // An unquoted field starting with a quote would be read as a quoted one on paste, so it must
    // be quoted even without a tab or line break.
    QTest::newRow("leading quote")
        << QByteArray("\"\"\"q\"\" r\"") << QStringLiteral("\"q\" r") << true;
    // A quote inside the field and a comma have no special meaning in tab-separated text, so the
    // value is copied unchanged.
    QTest::newRow("inner quote and comma stay unquoted")
        << QByteArray("\"x\"\"y,z\"") << QStringLiteral("x\"y,z") << false;
}

void TestTableModelClipboard::plainTextSurvivesRoundTrip()
{
    QFETCH(QByteArray, csvField);
    QFETCH(QString, value);
    QFETCH(bool, quoted);
    QVERIFY(load(csvField + ",next\n"));
    model->replaceSelection({ block(0, 0, 0, 1) });
    const std::unique_ptr<QMimeData> copied = copy(false);
    QVERIFY(copied);
    const QString text = copied->text();
    if (quoted) {
        // Looks at the first character only; the conversion below shows that the quoted field
        // reads back as the original value.
        QVERIFY(text.startsWith(u'"'));
    } else {
        QCOMPARE(text, value + QStringLiteral("\tnext"));
    }

    // Carries the text flavour alone, so the conversion cannot take the value from CSV, HTML or a
    // data list.
    QMimeData plain;
    plain.setText(text);
    RangeVector cells;
    TableModel::convertMimeDataToRanges(&plain, &cells);
    QCOMPARE(describe(cells), QStringLiteral("0,0=%1;0,1=next").arg(value));
}

void TestTableModelClipboard::convertFormatOrder_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<QString>("text"); // null: no setText
    QTest::addColumn<QString>("expected");

    const QByteArray table = "<table><tr><td>h1</td><td>h2</td></tr></table>";
    QTest::newRow("text/csv before text")
        << QStringList { "text/csv" } << QList<QByteArray> { "a,b" } << QStringLiteral("x\ty")
        << QStringLiteral("0,0=a;0,1=b");
    // The text still splits at its comma, giving two cells.
    QTest::newRow("empty text/csv falls back to the text")
        << QStringList { "text/csv" } << QList<QByteArray> { "" } << QStringLiteral("p,q")
        << QStringLiteral("0,0=p;0,1=q");
    // The payload never reaches the cells: the format's presence matters, and the content comes
    // from the text, where the comma stays inside the first cell.
    QTest::newRow("Csv splits at tabs")
        << QStringList { "Csv" } << QList<QByteArray> { "ignored" } << QStringLiteral("a,b\tc")
        << QStringLiteral("0,0=a,b;0,1=c");
    QTest::newRow("Windows MIME name of Csv splits at tabs")
        << QStringList { "application/x-qt-windows-mime;value=\"Csv\"" }
        << QList<QByteArray> { "ignored" } << QStringLiteral("a,b\tc\r\nd")
        << QStringLiteral("0,0=a,b;0,1=c;1,0=d");
    QTest::newRow("plain text splits at tabs")
        << QStringList {} << QList<QByteArray> {} << QStringLiteral("1\t2\n3")
        << QStringLiteral("0,0=1;0,1=2;1,0=3");
    QTest::newRow("utf-8 plain text without text/plain")
        << QStringList { "text/plain;charset=utf-8" } << QList<QByteArray> { "u\tv" } << QString()
        << QStringLiteral("0,0=u;0,1=v");
    QTest::newRow("html fallback") << QStringList { "text/html" } << QList<QByteArray> { table }
                                   << QString() << QStringLiteral("0,0=h1;0,1=h2");
    QTest::newRow("html table pasted as plain text")
        << QStringList {} << QList<QByteArray> {} << QString::fromUtf8(table)
        << QStringLiteral("0,0=h1;0,1=h2");
    // The data list wins over the text, and its single cell at (5,7) moves to (0,0), so the source
    // position does not offset the paste.
    QTest::newRow("data list before text lands at the origin")
        << QStringList { dataListFormat }
        << QList<QByteArray> { dataList({ { 5, 7 } }, QStringLiteral("v")) }
        << QStringLiteral("other") << QStringLiteral("0,0=v0");
    // Columns 4 and 6 become 0 and 1, not 0 and 2: the distinct rows and columns are numbered in
    // ascending order, which closes gaps.
    QTest::newRow("data list shifted by smallest row and column")
        << QStringList { dataListFormat }
        << QList<QByteArray> { dataList({ { 3, 4 }, { 4, 6 } }, QStringLiteral("v")) } << QString()
        << QStringLiteral("0,0=v0;1,1=v1");
    // Numbering positions by order keeps the result small; using the distance would place the
    // second cell two billion rows down.
    QTest::newRow("data list at rows 0 and 2,000,000,000 pastes adjacent")
        << QStringList { dataListFormat }
        << QList<QByteArray> { dataList({ { 0, 0 }, { 2000000000, 0 } }, QStringLiteral("v")) }
        << QString() << QStringLiteral("0,0=v0;1,0=v1");
    // The distance between these columns does not fit in an int, yet the order alone still gives 0
    // and 1.
    QTest::newRow("negative data list positions")
        << QStringList { dataListFormat }
        << QList<QByteArray> { dataList({ { -5, INT_MIN }, { 7, INT_MAX } }, QStringLiteral("v")) }
        << QString() << QStringLiteral("0,0=v0;1,1=v1");
    // Cutting three bytes damages the value of the second record, which is dropped whole, while
    // the first is kept.
    QTest::newRow("truncated data list keeps whole records")
        << QStringList { dataListFormat }
        << QList<QByteArray> { dataList({ { 1, 1 }, { 2, 2 } }, QStringLiteral("v")).chopped(3) }
        << QString() << QStringLiteral("0,0=v0");
    QTest::newRow("unknown format gives nothing")
        << QStringList { "image/png" } << QList<QByteArray> { "x" } << QString() << QString();
}

void TestTableModelClipboard::convertFormatOrder()
{
    QFETCH(QStringList, formats);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QMimeData data;
    // Each payload belongs to the format at the same index, so both lists in a row need the same
    // length.
    for (qsizetype i = 0; i < formats.size(); ++i)
        data.setData(formats.at(i), payloads.at(i));
    if (!text.isNull())
        data.setText(text);
    // Starts with a leftover cell that appears in no expected string, so the conversion must clear
    // its output, even when it finds nothing usable.
    RangeVector cells { Range(9, 9, 1) };
    TableModel::convertMimeDataToRanges(&data, &cells);
    // For the unknown format the expected string is null and the described one is empty; QString
    // treats these as equal.
    QCOMPARE(describe(cells), expected);
}

void TestTableModelClipboard::pasteFill()
{
    QVERIFY(load(grid(6, 7)));
    PreparePasteCellsParams params;
    // A single copied cell is repeated over the whole target, rows 1 to 4 by columns 1 to 5, which
    // makes 20 written cells.
    params.targetRanges = { block(1, 1, 4, 5) };
    Range copied(0, 0, 1);
    copied.value = QStringLiteral("V");
    params.clipboardCells = { copied };
    params.anchor = Range(1, 1, 1);
    bool completed = false;
    const RangeVector out = runPaste(params, completed);
    QVERIFY(completed);
    QCOMPARE(out.size(), size_t(20));
    for (const Range &cell : out) {
        QCOMPARE(cell.type, RangeType::Cell);
        QCOMPARE(cell.indexType, 1);
        QCOMPARE(cell.value.toString(), QStringLiteral("V"));
        // The old value must come from the cell being overwritten, as its text names that cell's
        // own position.
        QCOMPARE(cell.previousValue.toString(),
                 QStringLiteral("r%1c%2").arg(cell.startRow).arg(cell.startCol));
    }
    // First and last entries pin the direction: output starts in the top row and ends at the
    // bottom right corner.
    QCOMPARE(out.front().startRow, 1);
    QCOMPARE(out.back().startRow, 4);
    QCOMPARE(out.back().startCol, 5);
}

void TestTableModelClipboard::pasteBlock_data()
{
    QTest::addColumn<Positions>("cells");
    QTest::addColumn<Position>("anchor");
    // row,col=old text per written cell; empty when the paste is refused whole
    QTest::addColumn<QString>("expected");

    // Cell positions are offsets from the anchor: offset row 1 at anchor row 2 gives row 3, below
    // the three loaded rows. Such a cell is still written, with an invalid old value.
    QTest::newRow("2 x 2 at the last visible row")
        << Positions { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 } } << Position { 2, 0 }
        << QStringLiteral("2,0=r2c0;2,1=r2c1;3,0=<invalid>;3,1=<invalid>");
    // Offset column 1 at anchor column 1 gives column 2, one past the two loaded columns, and is
    // likewise kept without an old value.
    QTest::newRow("beyond the last column") << Positions { { 0, 0 }, { 0, 1 } } << Position { 1, 1 }
                                            << QStringLiteral("1,1=r1c1;1,2=<invalid>");
    // Dropping the far cells and writing the rest would lose part of the paste unsaid.
    QTest::newRow("targets past the table's limit refuse the paste") << Positions {
        { 0, 0 }, { TableData::maxTableIndex - 2, 0 }, { 0, INT_MAX }, { INT_MAX, 0 }
    } << Position { 1, 0 } << QString();
    // Offset maxRows - 1 plus anchor row 1 gives index maxRows, one past the last allowed index,
    // and this alone refuses the valid first cell too.
    QTest::newRow("one row past the table's limit")
        << Positions { { 0, 0 }, { TableSizeLimit::maxRows - 1, 0 } } << Position { 1, 0 }
        << QString();
}

void TestTableModelClipboard::pasteBlock()
{
    QFETCH(Positions, cells);
    QFETCH(Position, anchor);
    QFETCH(QString, expected);
    QVERIFY(load(grid(3, 2)));
    PreparePasteCellsParams params;
    // The target is one cell at (0,0) while the anchors lie elsewhere, so the expected positions
    // show that several copied cells are placed from the anchor and not cut to the target.
    params.targetRanges = { block(0, 0, 0, 0) };
    for (const auto &pos : cells) {
        // The index type 3 and the extra values are set on purpose: the output must have index
        // type 1 and no such values, so neither may be carried over from the clipboard.
        Range cell(pos.first, pos.second, 3);
        cell.value = QStringLiteral("n");
        cell.values = { QVariant(1) };
        params.clipboardCells.push_back(cell);
    }
    params.anchor = Range(anchor.first, anchor.second, 1);
    bool completed = false;
    const RangeVector out = runPaste(params, completed);
    // A refusal is all or nothing: not completed, no cells, and a message for the user left in the
    // parameters.
    if (expected.isEmpty()) {
        QVERIFY(!completed);
        QVERIFY(out.empty());
        QCOMPARE(params.refusal,
                 QStringLiteral("A table can have at most 10000000 rows and 100000 columns."));
        return;
    }
    QVERIFY(completed);
    QVERIFY(params.refusal.isEmpty());
    QStringList parts;
    for (const Range &cell : out) {
        QCOMPARE(cell.indexType, 1);
        QCOMPARE(cell.value.toString(), QStringLiteral("n"));
        QVERIFY(cell.values.empty());
        // An invalid old value is spelled out, so a cell outside the loaded table cannot be
        // mistaken for one that held empty text.
        parts << QStringLiteral("%1,%2=%3")
                     .arg(cell.startRow)
                     .arg(cell.startCol)
                     .arg(cell.previousValue.isValid() ? cell.previousValue.toString()
                                                       : QStringLiteral("<invalid>"));
    }
    QCOMPARE(parts.join(u';'), expected);
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it; without that include the program does not link.
QTEST_MAIN(TestTableModelClipboard)
#include "tst_clipboard_payloads.moc"
