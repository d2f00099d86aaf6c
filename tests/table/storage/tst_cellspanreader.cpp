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
};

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

QTEST_GUILESS_MAIN(TestCellSpanReader)
#include "tst_cellspanreader.moc"
