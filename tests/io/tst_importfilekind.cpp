/*
 * Checks how a path is classified for import, by writing small files and archives and comparing
 * the number detectImportFileKind returns. As the tables show, 2 is a workbook, 4 is JSON, 8 is
 * XML and 0 is none of these. All tests share one temporary folder, so a file name used by one row
 * stays taken for the rest of the run. Workbook suffixes are checked separately, without any file.
 */
#include "core/ziputils.h"
#include "io/excelimport.h"
#include "io/importfilekind.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Which files the import window takes: by suffix, by a workbook's own parts, or by the first
// bytes of any other file.
class TestImportFileKind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests; if the folder could not be made, QtTest skips the rest instead
    // of failing every row.
    void initTestCase() { QVERIFY(dir.isValid()); }
    void kind_data();
    void kind();
    void workbook_data();
    void workbook();
    void workbookSuffix_data();
    void workbookSuffix();
    void specialFilesAreNotRead();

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
    // 12 is valid JSON on its own, but only an object or an array counts, so plain numbers in a
    // CSV file stay text.
    QTest::newRow("json scalar is text") << "d.csv" << QByteArray("12") << 0;
    QTest::newRow("markup") << "e.dat" << QByteArray("<rows/>") << 8;
    QTest::newRow("csv") << "f.csv" << QByteArray("a,b\n1,2\n") << 0;
    // Only the first 200 bytes are read, and the reader stops at the first value: a document
    // longer than that is still JSON.
    QTest::newRow("long json") << "g.csv"
                               << QByteArray("[\"").append(QByteArray(300, 'x')).append("\"]") << 4;
    // The first 200 bytes hold the nine opening characters and 191 of the 400 v's, so not even one
    // member is complete; the opening brace has to be enough.
    QTest::newRow("object whose first member ends past 200 bytes")
        << "h.txt"
        << QByteArray("{\"key\": \"").append(QByteArray(400, 'v')).append("\", \"b\": 2}") << 4;
    // The first value is a string and settles the matter; the array after it is never considered.
    QTest::newRow("scalar followed by more") << "i.txt" << QByteArray("\"text\" [1]") << 0;
    QTest::newRow("blank") << "j.txt" << QByteArray("   \n") << 0;
    // An empty name tells the test to write nothing and ask for missing.csv, which no row may
    // therefore create.
    QTest::newRow("missing file") << "" << QByteArray() << 0;
}

void TestImportFileKind::kind()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const QString path
        = name.isEmpty() ? dir.filePath(QStringLiteral("missing.csv")) : writeFile(name, bytes);
    QCOMPARE(detectImportFileKind(path), kind);
}

void TestImportFileKind::workbook_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("kind");
    QTest::newRow("workbook") << QStringList(
        { "[Content_Types].xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels" })
                              << 2;
    // The import reads the sheets through the relationships, so without them it is no
    // workbook.
    QTest::newRow("workbook without relationships")
        << QStringList({ "[Content_Types].xml", "xl/workbook.xml" }) << 0;
    // The suffix is .xlsx in every row, so this one shows that the suffix alone doesn't make a
    // workbook.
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
        // The content is the same filler for each part; in these rows only the names of the parts
        // make the difference.
        out.write("<x/>");
        files.append(file);
    }
    const QString path = dir.filePath(QStringLiteral("book%1.xlsx").arg(kind));
    // Passing the base folder lets entries be stored relative to it, as xl/workbook.xml rather
    // than under the temporary path.
    QVERIFY(ZipUtils::createArchive(path, files, base));
    QCOMPARE(detectImportFileKind(path), kind);
    // Removes the staged parts so that the next row starts from an empty folder.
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
    // The older xls and the xlsb format keep their sheets in binary form, not as XML parts, so
    // neither counts as a workbook here.
    QTest::newRow("xls") << "xls" << false;
    QTest::newRow("xlsb") << "xlsb" << false;
}

void TestImportFileKind::workbookSuffix()
{
    QFETCH(QString, suffix);
    QFETCH(bool, workbook);
    QCOMPARE(ExcelImport::isWorkbookSuffix(suffix), workbook);
}

// A FIFO would block the caller until some writer came; a folder is no file.
void TestImportFileKind::specialFilesAreNotRead()
{
    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    // Its owner may read and write it, so a result of 0 doesn't stem from denied access.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(detectImportFileKind(fifo), 0);
    QCOMPARE(detectImportFileKind(dir.path()), 0);
}

// Expands to a main() that runs the slots in the order they are declared.
QTEST_MAIN(TestImportFileKind)
#include "tst_importfilekind.moc"
