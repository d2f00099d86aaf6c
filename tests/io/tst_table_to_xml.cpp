#include "io/conversion.h"
#include "tableexportfixture.h"

#include <QtTest>

class TestTableToXml : public QObject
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
    QString target() const { return tempDir->filePath(QStringLiteral("out.xml")); }
    std::unique_ptr<QTemporaryDir> tempDir;
};

void TestTableToXml::document_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::newRow("x") << QByteArray("name,age\nAnn,30\nBob,\n");
}

void TestTableToXml::document()
{
    QFETCH(QByteArray, csv);
    auto model = tableFromCsv(*tempDir, csv);
    Conversion conversion;
    QVERIFY(conversion.tableToXml(model.get(), target(), UNIX, nullptr));
    qDebug().noquote() << QString::fromUtf8(readFile(target()));
}

QTEST_GUILESS_MAIN(TestTableToXml)
#include "tst_table_to_xml.moc"
