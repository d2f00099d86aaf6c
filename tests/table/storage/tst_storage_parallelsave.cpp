// The save builds its lines in blocks on the pool: the bytes written must be those of a save
// on one thread whatever the blocks, for every storage, standard and encoding family, with
// edits, a sorted order, left-out rows and columns, trailing delimiters, a mark and a
// transposed table. The whole-table write of recovery snapshots and recovered files builds its
// lines the same way and is held to the same. Each table is random from a printed seed.

#include "storage_roundtrip.h"
#include "support/heldtext.h"
#include "support/threadcounts.h"

#include "core/utilities_fileparams.h"
#include "table/storage/abstractdatacontainer.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct SaveShape
{
    bool transposed = false;
    bool trailing = true;
    bool bom = false;
    int lineEnding = UNIX;
    std::vector<int> skipRows;
    std::vector<int> skipCols;
};

std::vector<int> someOf(std::mt19937 &random, int count)
{
    std::vector<int> chosen;
    for (int i = 0; i < count; ++i) {
        if (random() % 4 == 0)
            chosen.push_back(i);
    }
    // Left-out lists come unsorted from the view.
    std::shuffle(chosen.begin(), chosen.end(), random);
    return chosen;
}

// The source loaded as RFC 4180, then given the standard to save under; the storages that edit
// get cells that need quoting and a shuffled row order, drawn from random.
bool prepare(AbstractDataContainer &storage, int kind, const QString &source,
             const QString &delimiter, int encoding, int standard, std::mt19937 &random)
{
    storage.setFilePath(source);
    storage.setDelimiters(delimiter, delimiter);
    storage.setEncoding(EncodingType(encoding));
    storage.setParsingStandard(RFC_4180);
    storage.setLineEnding(UNIX);
    if (!storage.loadCSV())
        return false;
    storage.setParsingStandard(ParsingStandard(standard));
    const int rows = storage.rowCount();
    const int cols = storage.colCount();
    if (kind != StorageRoundTrip::ReadOnly && rows > 0 && cols > 0) {
        // Edited cells hold pieces that need quoting, and the rows come in a sorted order.
        const std::vector<QString> &pieces = StorageRoundTrip::cellPieces(encoding);
        for (int i = 0; i < 1 + rows * cols / 10; ++i) {
            QString text;
            for (int n = int(random() % 4); n > 0; --n)
                text += pieces[random() % pieces.size()];
            storage.setCellBytes(int(random() % rows), int(random() % cols),
                                 heldText(storage, text));
        }
        std::vector<int> order(std::size_t(storage.rowCount()));
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        storage.permuteRows(order);
    }
    return true;
}

} // namespace

class TestStorageParallelSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameBytes_data();
    void sameBytes();
};

void TestStorageParallelSave::sameBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("standard");
    QTest::addColumn<quint32>("seed");
    quint32 seed = 9300;
    const std::vector<std::pair<int, const char *>> standards {
        { RFC_4180, "RFC 4180" },
        { SPARSE_QUOTES, "sparse quotes" },
        { ALL_QUOTES, "all quotes" },
        { DELIMITER, "delimiter only" },
        { ASCII_SEPARATED, "ASCII separated" },
    };
    for (int kind = 0; kind < StorageRoundTrip::KindCount; ++kind) {
        for (const int encoding : StorageRoundTrip::encodings()) {
            const QString name = Utilities::encodingTypeToString(EncodingType(encoding));
            for (const auto &[standard, standardName] : standards) {
                QTest::addRow("%s, %s, %s", StorageRoundTrip::kindName(kind), qPrintable(name),
                              standardName)
                    << kind << encoding << int(standard) << ++seed;
            }
        }
    }
}

void TestStorageParallelSave::sameBytes()
{
    QFETCH(int, kind);
    QFETCH(int, encoding);
    QFETCH(int, standard);
    QFETCH(quint32, seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::mt19937 random(seed);
    const QString delimiter = random() % 2 ? QStringLiteral(",") : QStringLiteral("::");
    const StorageRoundTrip::Table table
        = StorageRoundTrip::randomTable(random, encoding, delimiter);
    const QString source = dir.filePath(QStringLiteral("source.csv"));
    QVERIFY(writeBytes(source, table.file.file));

    // Stream Edit reads its saved file back in, so every save starts from a fresh load with the
    // same edits and order.
    const quint32 editSeed = random();
    bool loaded = true;
    auto prepared = [&](int storageKind) {
        std::mt19937 edits(editSeed);
        std::unique_ptr<AbstractDataContainer> storage = StorageRoundTrip::makeStorage(storageKind);
        loaded = prepare(*storage, storageKind, source, delimiter, encoding, standard, edits)
            && loaded;
        return storage;
    };
    const std::unique_ptr<AbstractDataContainer> first = prepared(kind);
    QVERIFY(loaded);
    for (int shapeNumber = 0; shapeNumber < 4; ++shapeNumber) {
        SaveShape shape;
        shape.transposed = shapeNumber == 1 || (shapeNumber == 3 && random() % 2);
        shape.trailing = shapeNumber != 2;
        shape.bom = shapeNumber == 3;
        shape.lineEnding = int(random() % 2 ? WINDOWS : RECORD_SEPARATOR);
        if (shapeNumber >= 2) {
            shape.skipRows = someOf(random, first->rowCount());
            shape.skipCols = someOf(random, first->colCount());
        }
        int saveNumber = 0;
        const auto saveOnce = [&](int storageKind) {
            const std::unique_ptr<AbstractDataContainer> storage = prepared(storageKind);
            storage->setSaveWithTrailingDelimiters(shape.trailing);
            storage->writeBom = shape.bom;
            storage->setLineEnding(LineEndingType(shape.lineEnding));
            // Before the save, which Stream Edit follows with a load of the saved file.
            QBuffer recoveryCopy;
            recoveryCopy.open(QIODevice::WriteOnly);
            storage->writeCsv(recoveryCopy, shape.transposed, {}, shapeNumber == 3);
            const QString path
                = dir.filePath(QStringLiteral("save-%1-%2.csv").arg(shapeNumber).arg(++saveNumber));
            const bool saved
                = storage->saveAs(path, false, shape.transposed, shape.skipRows, shape.skipCols);
            const QByteArray where = "seed " + QByteArray::number(seed) + ", shape "
                + QByteArray::number(shapeNumber) + ": ";
            return QStringList { QString::fromLatin1(where + (saved ? "saved" : "failed")),
                                 QString::fromLatin1(where + readAll(path).toHex()),
                                 QString::fromLatin1(where + recoveryCopy.data().toHex()) };
        };
        compareOneAndSeveralThreads([&] { return saveOnce(kind); });
        if (QTest::currentTestFailed())
            return;
        // Stream Edit reads each block's rows from its file ahead of building them, in file
        // order; the in-memory storage with the same edits and order reads none.
        if (kind == StorageRoundTrip::Stream) {
            ThreadPool::setThreadLimit(4);
            ThreadPool::setSmallestBlock(3);
            const QStringList stream = saveOnce(kind);
            const QStringList memory = saveOnce(StorageRoundTrip::Edit);
            ThreadPool::setThreadLimit(0);
            ThreadPool::setSmallestBlock(0);
            QCOMPARE(stream, memory);
        }
        QVERIFY(loaded);
    }
}

QTEST_GUILESS_MAIN(TestStorageParallelSave)
#include "tst_storage_parallelsave.moc"
