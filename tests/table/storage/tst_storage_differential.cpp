// Random tables in every encoding family, with and without a delimiter, written to a file by a
// plain writer: the file reads as the table, the three storages read it alike, and each save
// (with one edited cell) reads back as the table it was made from. The seed of a failing
// table is printed; the storage round-trip fuzz target runs the same check on any bytes.

#include "storage_roundtrip.h"

#include "core/utilities_fileparams.h"

#include <QTemporaryDir>
#include <QTest>

#include <random>

class TestStorageDifferential : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
};

void TestStorageDifferential::roundTrip_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<quint32>("seed");
    quint32 seed = 2100;
    for (const int encoding : StorageRoundTrip::encodings()) {
        const QString name = Utilities::encodingTypeToString(EncodingType(encoding));
        for (const QString &delimiter :
             { QStringLiteral(","), QStringLiteral("|"), QStringLiteral("::"), QString() }) {
            const QString shown = delimiter.isEmpty() ? QStringLiteral("no delimiter")
                                                      : QStringLiteral("delimiter ") + delimiter;
            QTest::addRow("%s, %s", qPrintable(name), qPrintable(shown))
                << encoding << delimiter << ++seed;
        }
    }
}

void TestStorageDifferential::roundTrip()
{
    QFETCH(int, encoding);
    QFETCH(QString, delimiter);
    QFETCH(quint32, seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::mt19937 random(seed);
    for (int round = 0; round < 10; ++round) {
        const StorageRoundTrip::Table table
            = StorageRoundTrip::randomTable(random, encoding, delimiter);
        const QByteArray where = "seed " + QByteArray::number(seed) + ", table "
            + QByteArray::number(round) + ", file " + table.file.file.toHex() + ": ";
        const QString model = StorageRoundTrip::modelProblem(table);
        QVERIFY2(model.isEmpty(), QByteArray(where + model.toUtf8()).constData());
        const QString problem = StorageRoundTrip::problem(table.file, dir.path());
        QVERIFY2(problem.isEmpty(), QByteArray(where + problem.toUtf8()).constData());
    }
}

QTEST_GUILESS_MAIN(TestStorageDifferential)
#include "tst_storage_differential.moc"
