#include "core/fileparams.h"
#include "support/containerfixture.h"
#include "table/storage/cellspanreader.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QtTest>

#include <memory>

// The whole-column jobs read through the span reader and single reads through cellBytes; the
// two must answer the same bytes for every cell, quoted and shifted cells included.
class TestCellSpanReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameBytesAsCellBytes_data();
    void sameBytesAsCellBytes();
    void editedCellsAsCellBytes_data();
    void editedCellsAsCellBytes();
};

using CellList = QList<QPoint>;
Q_DECLARE_METATYPE(CellList)

void TestCellSpanReader::sameBytesAsCellBytes_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("standard");

    const QString comma = QStringLiteral(",");
    QTest::newRow("plain and quoted cells")
        << QByteArray("a,\"b,c\",\"d\"\"e\"\n\"\",x,\"multi\nline\"\n") << int(UTF8) << comma
        << int(RFC_4180);
    // A quoted field without a quote inside is read in place, one with a doubled quote at
    // either edge or alone through the copy that joins the pair.
    QTest::newRow("doubled quotes at the edges")
        << QByteArray("\"x\"\"\",\"\"\"y\",\"\"\"\"\n\"z\",\"\",\"\"\"\"\"\"\n") << int(UTF8) << comma
        << int(RFC_4180);
    QTest::newRow("one-byte encoding, quoted cells")
        << QByteArray("\"\xE9t\xE9\",\"a\"\"b\"\n\xE9,\"\"\n") << int(WINDOWS_1252) << comma
        << int(RFC_4180);
    QTest::newRow("no delimiter keeps quotes")
        << QByteArray("\"hello\"\nplain\n") << int(UTF8) << QString() << int(RFC_4180);
    QTest::newRow("delimiter only keeps quotes")
        << QByteArray("\"a\",b\n") << int(UTF8) << comma << int(DELIMITER);
    // ESC $ B 22 22 ESC ( B inside quotes: the 22 pair is one character, not two quotes.
    QTest::newRow("ISO-2022-JP quoted kanji 22 22")
        << QByteArray("\"\x1b$B\x22\x22\x1b(B\",z\n") << int(ISO_2022_JP) << comma
        << int(RFC_4180);
    // The closing quote is read in ASCII; the last byte of the field is a quote.
    QTest::newRow("ISO-2022-JP quoted cell ending in two-byte mode")
        << QByteArray("\"\x1b$B\x30\x22\x1b(B\"\"\",y\n") << int(ISO_2022_JP) << comma
        << int(RFC_4180);
    static const char utf16[] = "\"\0a\0,\0b\0\"\0,\0c\0\n\0";
    QTest::newRow("UTF-16LE quoted cells")
        << QByteArray(utf16, sizeof(utf16) - 1) << int(UTF16LE) << comma << int(RFC_4180);
}

void TestCellSpanReader::sameBytesAsCellBytes()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, encoding);
    QFETCH(QString, delimiter);
    QFETCH(int, standard);

    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    const QString path = fixture.writeCsv(csv);
    QVERIFY(!path.isEmpty());

    std::vector<std::unique_ptr<AbstractDataContainer>> storages;
    storages.push_back(std::make_unique<EditableDataContainer>());
    storages.push_back(std::make_unique<StreamEditDataContainer>());
    storages.push_back(std::make_unique<ReadOnlyDataContainer>());
    for (const auto &storage : storages) {
        const QByteArray where = storage->metaObject()->className();
        storage->setFilePath(path);
        storage->setDelimiters(delimiter, delimiter);
        storage->setEncoding(EncodingType(encoding));
        storage->setParsingStandard(ParsingStandard(standard));
        QVERIFY2(storage->loadCSV(), where);
        QVERIFY2(storage->rowCount() > 0, where);

        CellSpanReader reader(storage.get());
        for (int row = 0; row < storage->rowCount(); ++row) {
            for (int col = 0; col < storage->colCount(); ++col) {
                const CharVec expected = storage->cellBytes(row, col);
                const std::string_view got = reader.cell(row, col);
                const QByteArray cellName = where + " cell " + QByteArray::number(row) + ','
                    + QByteArray::number(col);
                QVERIFY2(std::string_view(expected.data(), expected.size()) == got,
                         cellName.constData());
            }
        }
    }
}

// Edited cells live in blocks of 1024 rows, and a reader remembers the block it last read
// from; every order of reads must still find each cell's own block, one without edits
// included.
void TestCellSpanReader::editedCellsAsCellBytes_data()
{
    QTest::addColumn<CellList>("edits");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("openBatch");

    // (column, row) of each edited cell.
    const CellList blockEdges { { 1, 0 }, { 1, 1023 }, { 1, 1024 }, { 1, 2047 }, { 1, 2099 } };
    QTest::newRow("edits at block edges") << blockEdges << false << false;
    QTest::newRow("a block without edits between two") << CellList { { 0, 5 }, { 2, 2050 } }
                                                       << false << false;
    // Two cells of a block 11 columns wide are held in its hash, not its grid.
    QTest::newRow("few edits in a wide block")
        << CellList { { 0, 0 }, { 10, 1023 }, { 3, 1500 } } << false << false;
    QTest::newRow("moved rows and columns") << blockEdges << true << false;
    QTest::newRow("edits of an open batch") << blockEdges << false << true;
}

void TestCellSpanReader::editedCellsAsCellBytes()
{
    QFETCH(CellList, edits);
    QFETCH(bool, moved);
    QFETCH(bool, openBatch);

    constexpr int rows = 2100;
    constexpr int cols = 11;
    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    EditableDataContainer storage;
    QVERIFY(fixture.load(storage, ContainerFixture::gridCsv(rows, cols)));
    QCOMPARE(storage.rowCount(), rows);
    // Most edits settle before the reads; with an open batch the last one is still pending.
    for (qsizetype i = 0; i < edits.size(); ++i) {
        if (openBatch && i + 1 == edits.size())
            storage.overlay.beginBatch();
        const QByteArray text = "edit" + QByteArray::number(i);
        QVERIFY(
            storage.setCellBytes(edits[i].y(), edits[i].x(), CharVec(text.begin(), text.end())));
    }
    if (moved) {
        storage.moveRow(0, 1500);
        storage.moveRow(2099, 3);
        storage.moveCol(0, 2);
    }

    const auto compareAll = [&](const char *order, const auto &cells) {
        CellSpanReader reader(&storage);
        for (const QPoint &cell : cells) {
            const CharVec expected = storage.cellBytes(cell.y(), cell.x());
            const QByteArray where = QByteArray(order) + " cell " + QByteArray::number(cell.y())
                + ',' + QByteArray::number(cell.x());
            QVERIFY2(std::string_view(expected.data(), expected.size())
                         == reader.cell(cell.y(), cell.x()),
                     where.constData());
        }
    };
    std::vector<QPoint> down;
    std::vector<QPoint> across;
    for (int col = 0; col < cols; ++col) {
        for (int row = 0; row < rows; ++row)
            down.push_back(QPoint(col, row));
    }
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            across.push_back(QPoint(col, row));
    }
    // Alternating between the two ends of the table changes the block at every read.
    std::vector<QPoint> alternating;
    for (int row = 0; row < rows / 2; ++row) {
        alternating.push_back(QPoint(row % cols, row));
        alternating.push_back(QPoint(row % cols, rows - 1 - row));
    }
    compareAll("down the columns", down);
    if (QTest::currentTestFailed())
        return;
    compareAll("across the rows", across);
    if (QTest::currentTestFailed())
        return;
    compareAll("alternating ends", alternating);
    if (openBatch)
        storage.overlay.endBatch();
}

QTEST_GUILESS_MAIN(TestCellSpanReader)
#include "tst_cellspanreader.moc"
