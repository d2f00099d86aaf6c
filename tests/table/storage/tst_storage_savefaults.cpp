// A save writes back what the table shows, in every storage: the file it writes reads back as
// the same cells (under the save delimiter), a reference decoder reads it as the same text, and
// a stream-edit table that reloads what it saved shows the same cells and saves them again.

#include "storage_roundtrip.h"

#include "core/utilities_fileparams.h"
#include "table/storage/abstractdatacontainer.h"

#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

namespace {

using StorageRoundTrip::Cells;
using StorageRoundTrip::cellsOf;
using StorageRoundTrip::show;

using StorageRoundTrip::Edit;
using StorageRoundTrip::makeStorage;
using StorageRoundTrip::ReadOnly;
using StorageRoundTrip::Stream;

bool load(AbstractDataContainer &storage, const QString &path, const QString &delimiter,
          int encoding, int standard)
{
    storage.setFilePath(path);
    storage.setDelimiters(delimiter, delimiter);
    storage.setEncoding(EncodingType(encoding));
    storage.setParsingStandard(ParsingStandard(standard));
    storage.setLineEnding(UNIX);
    return storage.loadCSV();
}

// The text a reference decoder makes of the cells written plainly, one row a line: what the
// saved file must decode to when none of its cells needed quotes.
QString plainText(const Cells &cells, const QString &delimiter, QTextCodec *codec)
{
    QString text;
    for (const auto &row : cells) {
        QStringList parts;
        for (const CharVec &cell : row)
            parts << codec->toUnicode(cell.data(), int(cell.size()));
        text += parts.join(delimiter) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

class TestStorageSaveFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveReadsBack_data();
    void saveReadsBack();
};

void TestStorageSaveFaults::saveReadsBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("openDelimiter");
    QTest::addColumn<QString>("saveDelimiter");
    QTest::addColumn<int>("standard");
    QTest::addColumn<QByteArray>("expectedSaved");
    QTest::addColumn<bool>("plain");
    // Read-Only copies a closed quoted field as the file had it.
    QTest::addColumn<QByteArray>("readOnlySaved");

    const QString comma = QStringLiteral(",");
    QTest::newRow("save delimiter other than the open one")
        << QByteArray("a,b\nc,d\n") << int(UTF8) << comma << QStringLiteral(";") << int(RFC_4180)
        << QByteArray("a;b\nc;d\n") << true << QByteArray();
    QTest::newRow("save delimiter that the cells hold")
        << QByteArray("a;1,b\nc,d\n") << int(UTF8) << comma << QStringLiteral(";") << int(RFC_4180)
        << QByteArray("\"a;1\";b\nc;d\n") << false << QByteArray();
    // ESC $ B 50 22 ESC ( B x: the 22 is half of a kanji, not a quote.
    QTest::newRow("ISO-2022-JP kanji holding 22")
        << QByteArray("\x1b$B\x50\x22\x1b(Bx,z\n") << int(ISO_2022_JP) << comma << comma
        << int(RFC_4180) << QByteArray("\x1b$B\x50\x22\x1b(Bx,z\n") << true << QByteArray();
    QTest::newRow("ISO-2022-JP quoted kanji 22 22")
        << QByteArray("\"\x1b$B\x22\x22\x1b(B\",z\n") << int(ISO_2022_JP) << comma << comma
        << int(RFC_4180) << QByteArray("\x1b$B\x22\x22\x1b(B,z\n") << true
        << QByteArray("\"\x1b$B\x22\x22\x1b(B\",z\n");
    QTest::newRow("ISO-2022-JP row left in two-byte mode")
        << QByteArray("\x1b$B0,\r\nx,y\r\n") << int(ISO_2022_JP) << comma << comma << int(RFC_4180)
        << QByteArray("\x1b$B0,\x1b(B,\nx,y\n") << true << QByteArray();
    QTest::newRow("Shift-JIS lone lead byte before |")
        << QByteArray("\"\x95\"|b\n") << int(SHIFT_JIS) << QStringLiteral("|")
        << QStringLiteral("|") << int(RFC_4180) << QByteArray("\"\x95\"|b\n") << false
        << QByteArray();
    QTest::newRow("Shift-JIS lone lead byte before ^")
        << QByteArray("\"\x95\"^b\n") << int(SHIFT_JIS) << QStringLiteral("^")
        << QStringLiteral("^") << int(RFC_4180) << QByteArray("\"\x95\"^b\n") << false
        << QByteArray();
    QTest::newRow("Shift-JIS lone lead byte before ab")
        << QByteArray("\"\x95\"abb\n") << int(SHIFT_JIS) << QStringLiteral("ab")
        << QStringLiteral("ab") << int(RFC_4180) << QByteArray("\"\x95\"abb\n") << false
        << QByteArray();
    QTest::newRow("GB 18030 lone lead byte before |")
        << QByteArray("\"\x81\"|b\n") << int(GB18030) << QStringLiteral("|") << QStringLiteral("|")
        << int(RFC_4180) << QByteArray("\"\x81\"|b\n") << false << QByteArray();
    QTest::newRow("Big5 lone lead byte before ^, Sparse Quotes")
        << QByteArray("\"\xA4\"^b\n") << int(BIG5) << QStringLiteral("^") << QStringLiteral("^")
        << int(SPARSE_QUOTES) << QByteArray("\"\xA4\"^b\n") << false << QByteArray();
    QTest::newRow("first cell beginning with U+FEFF")
        << QByteArray("\xEF\xBB\xBF\"\xEF\xBB\xBF"
                      "a\",b\n")
        << int(UTF8) << comma << comma << int(RFC_4180)
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                      "a,b\n")
        << false
        << QByteArray("\"\xEF\xBB\xBF"
                      "a\",b\n");
    QTest::newRow("no delimiter keeps quotes")
        << QByteArray("\"hello\"\nx\n") << int(UTF8) << QString() << QString() << int(RFC_4180)
        << QByteArray("\"hello\"\nx\n") << true << QByteArray();
    QTest::newRow("unclosed quoted cell at the end of the file")
        << QByteArray("1,\"x") << int(UTF8) << comma << comma << int(RFC_4180)
        << QByteArray("1,\"\"\"x\"\n") << false << QByteArray();
}

// Every storage loads the file, saves it under another name and loads that again: the cells
// stay, the storages agree, and a second save of the reloaded table writes the same bytes.
void TestStorageSaveFaults::saveReadsBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, openDelimiter);
    QFETCH(QString, saveDelimiter);
    QFETCH(int, standard);
    QFETCH(QByteArray, expectedSaved);
    QFETCH(bool, plain);
    QFETCH(QByteArray, readOnlySaved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = writeFileIn(dir, QStringLiteral("in.csv"), bytes);
    QVERIFY(!source.isEmpty());
    QTextCodec *codec = Utilities::codecForEncoding(EncodingType(encoding));

    Cells reference;
    for (int kind = Edit; kind <= ReadOnly; ++kind) {
        const QByteArray where = StorageRoundTrip::kindName(kind);
        auto storage = makeStorage(kind);
        QVERIFY2(load(*storage, source, openDelimiter, encoding, standard), where);
        const Cells loaded = cellsOf(*storage, encoding);
        if (kind == Edit)
            reference = loaded;
        QVERIFY2(loaded == reference,
                 QByteArray(where + ": " + show(loaded).toUtf8() + " against "
                            + show(reference).toUtf8()));

        storage->setDelimiters(openDelimiter, saveDelimiter);
        const QString first = dir.filePath(QStringLiteral("first-%1.csv").arg(kind));
        QVERIFY2(storage->saveAs(first, false, false, {}, {}),
                 qPrintable(where + ": " + storage->errorText));
        const QByteArray saved = readFile(first);
        const QByteArray expected
            = kind == ReadOnly && !readOnlySaved.isEmpty() ? readOnlySaved : expectedSaved;
        QVERIFY2(saved == expected, QByteArray(where + ": wrote " + saved.toHex()));
        if (plain && codec)
            QCOMPARE(codec->toUnicode(expectedSaved), plainText(loaded, saveDelimiter, codec));

        // A stream-edit table now is the saved file: it must show the same cells, and its
        // next save must not change them.
        QVERIFY2(
            cellsOf(*storage, encoding) == reference,
            QByteArray(where + " after the save: " + show(cellsOf(*storage, encoding)).toUtf8()));
        const QString second = dir.filePath(QStringLiteral("second-%1.csv").arg(kind));
        QVERIFY2(storage->saveAs(second, false, false, {}, {}),
                 qPrintable(where + ": " + storage->errorText));
        QVERIFY2(readFile(second) == expected,
                 QByteArray(where + ": second save " + readFile(second).toHex()));

        auto reread = makeStorage(kind);
        QVERIFY2(load(*reread, first, saveDelimiter, encoding, standard), where);
        QVERIFY2(cellsOf(*reread, encoding) == reference,
                 QByteArray(where + " reloaded: " + show(cellsOf(*reread, encoding)).toUtf8()));
    }
}

QTEST_GUILESS_MAIN(TestStorageSaveFaults)
#include "tst_storage_savefaults.moc"
