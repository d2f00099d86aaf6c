#include "core/ziputils.h"
#include "io/excelimport.h"
#include "io/importfilekind.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Which files the import window takes: by suffix, by a workbook's own parts, or by the first
// bytes of any other file.
class TestImportFileKind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void kind_data();
    void kind();
    void workbook_data();
    void workbook();
    void workbookSuffix_data();
    void workbookSuffix();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);

    QTemporaryDir dir;
};

QString TestImportFileKind::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileIn(dir, name, bytes);
}

void TestImportFileKind::kind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::newRow("json by suffix, whatever it holds") << "a.JSON" << QByteArray("x,y\n") << 4;
    QTest::newRow("xml by suffix") << "a.xml" << QByteArray("x,y\n") << 8;
    QTest::newRow("json object") << "b.txt" << QByteArray("{\"a\": 1}") << 4;
    QTest::newRow("json array") << "c.csv" << QByteArray("[1, 2, 3]\n") << 4;
    QTest::newRow("json scalar is text") << "d.csv" << QByteArray("12") << 0;
    QTest::newRow("markup") << "e.dat" << QByteArray("<rows/>") << 8;
    QTest::newRow("csv") << "f.csv" << QByteArray("a,b\n1,2\n") << 0;
    // Only the first 200 bytes are read: a longer document is not a whole JSON text there.
    QTest::newRow("long json") << "g.csv"
                               << QByteArray("[\"").append(QByteArray(300, 'x')).append("\"]")
                               << 0;
    QTest::newRow("missing file") << "" << QByteArray() << 0;
}

void TestImportFileKind::kind()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const QString path = name.isEmpty() ? dir.filePath(QStringLiteral("missing.csv"))
                                        : writeFile(name, bytes);
    QCOMPARE(detectImportFileKind(path), kind);
}

void TestImportFileKind::workbook_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("kind");
    QTest::newRow("workbook") << QStringList({ "[Content_Types].xml", "xl/workbook.xml",
                                               "xl/_rels/workbook.xml.rels" })
                              << 2;
    // The import reads the sheets through the relationships, so without them it is no
    // workbook.
    QTest::newRow("workbook without relationships")
        << QStringList({ "[Content_Types].xml", "xl/workbook.xml" }) << 0;
    QTest::newRow("other archive") << QStringList({ "readme.txt" }) << 0;
}

void TestImportFileKind::workbook()
{
    QFETCH(QStringList, entries);
    QFETCH(int, kind);
    const QString base = dir.filePath(QStringLiteral("parts"));
    QStringList files;
    for (const QString &entry : entries) {
        const QString file = base + QLatin1Char('/') + entry;
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<x/>");
        files.append(file);
    }
    const QString path = dir.filePath(QStringLiteral("book%1.xlsx").arg(kind));
    QVERIFY(ZipUtils::createArchive(path, files, base));
    QCOMPARE(detectImportFileKind(path), kind);
    QVERIFY(QDir(base).removeRecursively());
}

void TestImportFileKind::workbookSuffix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("workbook");
    QTest::newRow("xlsx") << "xlsx" << true;
    QTest::newRow("XLSM") << "XLSM" << true;
    QTest::newRow("xltx") << "xltx" << true;
    QTest::newRow("xltm") << "xltm" << true;
    QTest::newRow("xls") << "xls" << false;
    QTest::newRow("xlsb") << "xlsb" << false;
}

void TestImportFileKind::workbookSuffix()
{
    QFETCH(QString, suffix);
    QFETCH(bool, workbook);
    QCOMPARE(ExcelImport::isWorkbookSuffix(suffix), workbook);
}

QTEST_MAIN(TestImportFileKind)
#include "tst_importfilekind.moc"
