#include "io/conversion.h"
#include "tableexportfixture.h"

#include <QtTest>

class TestTableToJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir->isValid());
    }
    void document_data();
    void document();

private:
    QString target() const { return tempDir->filePath(QStringLiteral("out.json")); }
    std::unique_ptr<QTemporaryDir> tempDir;
};

void TestTableToJson::document_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::newRow("x") << QByteArray("name,age\nAnn,30\nBob,\n");
}

void TestTableToJson::document()
{
    QFETCH(QByteArray, csv);
    auto model = tableFromCsv(*tempDir, csv);
    Conversion conversion;
    QVERIFY(conversion.tableToJson(model.get(), target(), UNIX, nullptr));
    qDebug().noquote() << QString::fromUtf8(readFile(target()));
}

QTEST_GUILESS_MAIN(TestTableToJson)
#include "tst_table_to_json.moc"
