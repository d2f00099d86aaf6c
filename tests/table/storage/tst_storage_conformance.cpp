// The three storages on the same files: whatever holds the bytes (one buffer, the file read
// per cell, a sparse index), a table reads the same through every cell read.

#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Passes the size along, so the zero bytes of UTF-16 text do not end the copy early.
QByteArray bytesOf(const CharVec &v)
{
    return QByteArray(v.data(), qsizetype(v.size()));
}

// Writes each UTF-16 unit low byte first and adds no mark, so a row that wants one puts FF FE in
// front itself.
QByteArray utf16le(const QString &text)
{
    QByteArray out;
    for (const QChar ch : text) {
        out += char(ch.unicode() & 0xFF);
        out += char(ch.unicode() >> 8);
    }
    return out;
}

// Hex keeps quotes, line breaks and zero bytes readable in a failure message: the cells "a" and ""
// show as 61|.
QString show(const std::vector<CharVec> &cells)
{
    QStringList parts;
    for (const CharVec &cell : cells)
        parts << QString::fromLatin1(bytesOf(cell).toHex());
    return parts.join(QLatin1Char('|'));
}

} // namespace

// Loads one file into the three storages with the same settings and compares their reads.
// sameReadsEverywhere takes the editable storage as the reference for the other two, so it checks
// agreement and not cells spelled out in the data. bufferReadsMatchCellBytes compares each storage
// with itself, the reads into a buffer against cellBytes. Both run over the same data rows, so a
// file added there is tried by both tests.
class TestStorageConformance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameReadsEverywhere_data();
    void sameReadsEverywhere();
    void bufferReadsMatchCellBytes_data();
    void bufferReadsMatchCellBytes();
};

void TestStorageConformance::sameReadsEverywhere_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("encoding");
    const QString comma = QStringLiteral(",");
    // By RFC 4180 the second line holds an empty cell, x and a cell of a single quote character.
    QTest::newRow("quoted cells with delimiters and doubled quotes")
        << QByteArray("a,\"b,c\",\"say \"\"hi\"\"\"\n\"\",x,\"\"\"\"\n") << comma << int(UTF8);
    QTest::newRow("CR LF inside quotes")
        << QByteArray("\"one\r\ntwo\",b\r\n\"three\rfour\",\"five\nsix\"\r\n") << comma
        << int(UTF8);
    // The lines have 4, 1, 2, 0 and 3 cells, the fourth being blank, so many positions inside the
    // table have no bytes in the file.
    QTest::newRow("short rows") << QByteArray("a,b,c,d\ne\nf,g\n\nh,,i\n") << comma << int(UTF8);
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBFid,name\n1,\"x\"\n") << comma
                                << int(UTF8);
    QTest::newRow("UTF-16LE with a mark")
        << QByteArray("\xFF\xFE") + utf16le(QStringLiteral("a,\"b,c\"\r\n\"d\"\"e\",f\r\n"))
        << comma << int(UTF16LE);
    QTest::newRow("two-character delimiter")
        << QByteArray("a;;b;;\"c;;d\"\ne;;\"f\"\"g\"\n;;h\n") << QStringLiteral(";;") << int(UTF8);
    QTest::newRow("wide characters in UTF-8") << QByteArray(
        "\"\xE2\x88\x80\xE4\xB8\x80\",\xE2\x88\x80\n\xE4\xB8\x80,\"\"\"\xE2\x88\x80\"\"\"\n")
                                              << comma << int(UTF8);
    // U+2200 is stored as 00 22, and 22 is also the byte of a quote. Followed by U+4E00 the bytes
    // run 00 22 00 4E, where 22 00 looks like a whole quote to a search that ignores where units
    // begin.
    QTest::newRow("wide characters in UTF-16LE, quoted")
        << utf16le(QStringLiteral("\"\u2200\u4E00\",\u4E00\n\"\"\"\u2200\"\"\",x\n")) << comma
        << int(UTF16LE);
}

void TestStorageConformance::bufferReadsMatchCellBytes_data()
{
    sameReadsEverywhere_data();
}

// One buffer carried through every cell read, as the searches and the sort do, plain and with
// the row's raw index given, after a load and again after edits, inserted rows and a row
// permutation.
void TestStorageConformance::bufferReadsMatchCellBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFileIn(dir, QStringLiteral("table.csv"), bytes);
    QVERIFY(!path.isEmpty());

    std::vector<std::unique_ptr<AbstractDataContainer>> storages;
    storages.push_back(std::make_unique<EditableDataContainer>());
    storages.push_back(std::make_unique<StreamEditDataContainer>());
    storages.push_back(std::make_unique<ReadOnlyDataContainer>());
    // Runs parallel to the order of storages above, since the messages look the name up by the
    // same index.
    const char *names[] = { "Edit", "Stream Edit", "Read-Only" };
    for (size_t k = 0; k < storages.size(); ++k) {
        AbstractDataContainer &storage = *storages[k];
        storage.setFilePath(path);
        storage.setDelimiters(delimiter, delimiter);
        storage.setEncoding(EncodingType(encoding));
        storage.setParsingStandard(RFC_4180);
        QVERIFY(storage.loadCSV());

        // Returns the first mismatch as text, empty when there is none, because a QVERIFY inside
        // the lambda would leave only the lambda and not the test.
        const auto compareAll = [&](const QByteArray &stage) -> QByteArray {
            // Filled with J and never reset between cells, so bytes left over from an earlier,
            // longer cell show up as a mismatch.
            CharVec buffer(64, 'J');
            // Both loops go one step outside the table on either side, so the reads at -1 and at
            // the count must agree with cellBytes as well.
            for (int r = -1; r <= storage.rowCount(); ++r) {
                for (int c = -1; c <= storage.colCount(); ++c) {
                    storage.readCellBytes(r, c, buffer);
                    const QByteArray expected = bytesOf(storage.cellBytes(r, c));
                    // A fresh buffer for each cell, again not empty, so a read that leaves it
                    // alone where the cell is empty is caught.
                    CharVec atRawRow(3, 'J');
                    storage.readCellBytesAtRawRow(r, storage.rawRowIndex(r), c, atRawRow);
                    if (bytesOf(atRawRow) != expected)
                        return QByteArray(names[k]) + " " + stage + " at raw row ("
                            + QByteArray::number(r) + ", " + QByteArray::number(c) + ")";
                    if (bytesOf(buffer) != expected) {
                        const QByteArray where = QByteArray(names[k]) + " " + stage + " ("
                            + QByteArray::number(r) + ", " + QByteArray::number(c)
                            + "): " + bytesOf(buffer).toHex() + " vs " + expected.toHex();
                        return where;
                    }
                }
            }
            return QByteArray();
        };
        QByteArray fault = compareAll("loaded");
        QVERIFY2(fault.isEmpty(), fault.constData());

        // The refused edit decides the skip, not the type of the storage: one that returns false
        // here is compared only as loaded.
        if (!storage.setCellBytes(0, 0, CharVec { 'n', 'e', 'w' }))
            continue; // the read-only storage takes no edits
        QVERIFY(storage.insertRows(1, 2));
        // Needs a second column, which every file in the data has.
        QVERIFY(storage.setCellBytes(1, 1, CharVec { 'a', 'd', 'd' }));
        // Sized after the insertion, so it covers the new rows and names each row exactly once:
        // four rows give 3, 2, 1, 0. A reversal is its own inverse, so it means the same whether
        // an entry is read as the old or the new place of a row.
        std::vector<int> reversed(std::size_t(storage.rowCount()));
        for (int i = 0; i < storage.rowCount(); ++i)
            reversed[std::size_t(i)] = storage.rowCount() - 1 - i;
        storage.permuteRows(reversed);
        fault = compareAll("edited");
        QVERIFY2(fault.isEmpty(), fault.constData());
    }
}

void TestStorageConformance::sameReadsEverywhere()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFileIn(dir, QStringLiteral("table.csv"), bytes);
    QVERIFY(!path.isEmpty());

    std::vector<std::unique_ptr<AbstractDataContainer>> storages;
    storages.push_back(std::make_unique<EditableDataContainer>());
    storages.push_back(std::make_unique<StreamEditDataContainer>());
    storages.push_back(std::make_unique<ReadOnlyDataContainer>());
    const char *names[] = { "Edit", "Stream Edit", "Read-Only" };
    for (const auto &storage : storages) {
        storage->setFilePath(path);
        storage->setDelimiters(delimiter, delimiter);
        storage->setEncoding(EncodingType(encoding));
        storage->setParsingStandard(RFC_4180);
        QVERIFY(storage->loadCSV());
    }

    const AbstractDataContainer &edit = *storages[0];
    // Without rows the storages would agree on nothing at all and the loops below would prove
    // little.
    QVERIFY(edit.rowCount() > 0);
    for (size_t k = 1; k < storages.size(); ++k) {
        const AbstractDataContainer &other = *storages[k];
        const QByteArray name(names[k]);
        // The counts come first because the loops below take their bounds from the reference
        // alone; extra rows or columns in the other storage would otherwise go unread.
        QVERIFY2(other.rowCount() == edit.rowCount(), name);
        QVERIFY2(other.colCount() == edit.colCount(), name);
        // One row and column beyond the table as well: every storage reads nothing there.
        for (int r = 0; r <= edit.rowCount(); ++r) {
            for (int c = 0; c <= edit.colCount(); ++c) {
                const QByteArray where
                    = name + " (" + QByteArray::number(r) + ", " + QByteArray::number(c) + ")";
                // The temporary message lives until the end of the whole check, so its constData()
                // is still valid when a failure is reported.
                QVERIFY2(bytesOf(other.cellBytes(r, c)) == bytesOf(edit.cellBytes(r, c)),
                         QByteArray(where + ": " + bytesOf(other.cellBytes(r, c)).toHex() + " vs "
                                    + bytesOf(edit.cellBytes(r, c)).toHex())
                             .constData());
                QVERIFY2(other.isCellNonEmpty(r, c) == edit.isCellNonEmpty(r, c), where);
            }
        }
        // Both vectors are carried from row to row and on into the columns, so cells that one
        // storage leaves behind and the other clears make them differ.
        std::vector<CharVec> expected;
        std::vector<CharVec> got;
        for (int r = 0; r < edit.rowCount(); ++r) {
            // Both storages get the same arguments, so a difference can come only from the
            // storage. Unlike the cell loop above, whole rows and columns are read only inside the
            // table.
            edit.rowData(expected, r, false, 2, {});
            other.rowData(got, r, false, 2, {});
            QVERIFY2(got == expected,
                     QByteArray(name + " row " + QByteArray::number(r) + ": " + show(got).toLatin1()
                                + " vs " + show(expected).toLatin1())
                         .constData());
        }
        for (int c = 0; c < edit.colCount(); ++c) {
            edit.colData(expected, c, false, 2, {});
            other.colData(got, c, false, 2, {});
            QVERIFY2(got == expected,
                     QByteArray(name + " column " + QByteArray::number(c) + ": "
                                + show(got).toLatin1() + " vs " + show(expected).toLatin1())
                         .constData());
        }
    }
}

QTEST_GUILESS_MAIN(TestStorageConformance)
#include "tst_storage_conformance.moc"
