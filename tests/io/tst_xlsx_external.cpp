/*
 * Exports a sample workbook and has the python3 checker judge it, first as written and then in
 * deliberately broken copies. check_data supplies pairs of a damage and the text the checker must
 * print for it; check builds the sample, lets repack apply the damage and runs the checker. The
 * damage strings are the link between the table and repack, so both must spell them alike.
 * initTestCase comes first and stops the run when a tool is missing.
 */
#include "core/ziputils.h"
#include "io/excelexport.h"
#include "support/fixtures.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <climits>
#include <memory>

using namespace ExcelExport;

// A written workbook as other programs see it: python3's zipfile and xmllint with schemas of
// exactly what the writer emits (tests/tools/check_xlsx.py). Damaged copies of the workbook
// show that the check finds what it is there for.
class TestXlsxExternal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void check_data();
    void check();
};

namespace {

const QString checker = fixturePath("/../tools/check_xlsx.py");
const QString schemas = fixturePath("/io/xlsx-schema");

// A workbook of every kind of cell, row and column the writer produces, over two sheets.
bool writeSample(const TableDataFixture &files, const QString &output, QString *error)
{
    // Picked to strain the escaping: an ampersand, a line break, a control character, a text that
    // already looks like the escape _x0041_, a tag and an empty field. The escape \x01 ends before
    // y because y is no hex digit; a letter from a to f there would be swallowed by it. repack
    // relies on this character reaching sheet1.xml as _x0001_.
    const QByteArray csv = "name,when,count,flag,note\n"
                           "a&b,2024-03-15,12.5,TRUE,\"two\nlines\"\n"
                           "\"x\x01y\",2024-03-15T13:45:30,\"1,234.5\",false, padded \n"
                           "_x0041_,13:45,007,,<tag>\n";
    TableModel first(true);
    first.loadFile(files.write(u"first.csv"_qs, csv), false, EDIT, u","_qs, u","_qs, UTF8, RFC_4180,
                   INT_MAX);
    TableModel second(true);
    second.loadFile(files.write(u"second.csv"_qs, TableDataFixture::gridCsv(30, 4)), false, EDIT,
                    u","_qs, u","_qs, UTF8, RFC_4180, INT_MAX);
    Sheet a;
    a.name = u"Names & \"dates\""_qs;
    a.model = &first;
    // Heights and widths include 0 and -1, and the four widths leave the fifth column without one.
    a.rowHeights = { 20, 0, 600 };
    a.colWidths = { 75, 0, 4, -1 };
    Sheet b;
    b.name = u"Grid"_qs;
    b.model = &second;
    // The sheets point at the two local models, so writing has to finish before they go out of
    // scope.
    return writeWorkbook({ a, b }, output, Options(), error);
}

// Repacks the workbook's entries, changed by the damage, into a new package.
bool repack(const QString &source, const QString &target, const QString &damage,
            const QString &stagingFolder)
{
    QStringList entries = ZipUtils::listEntries(source);
    if (damage == u"missing worksheet")
        entries.removeAll(u"xl/worksheets/sheet2.xml"_qs);
    // Swaps the second and third entries; swapItemsAt needs at least three in the list.
    if (damage == u"entries out of order")
        entries.swapItemsAt(1, 2);
    QStringList staged;
    for (const QString &entry : entries) {
        QByteArray bytes;
        if (!ZipUtils::readEntry(source, entry, &bytes))
            return false;
        // A pattern that is not found leaves the bytes as they are, and check then fails for want
        // of the finding.
        if (entry == u"xl/worksheets/sheet1.xml") {
            if (damage == u"unknown element")
                bytes.replace("<sheetData>", "<sheetData><bogus/>");
            if (damage == u"raw control character")
                bytes.replace("_x0001_", "&#1;");
            if (damage == u"bad dimension")
                bytes.replace("<dimension ref=\"A1:", "<dimension ref=\"A0:");
        }
        if (entry == u"xl/_rels/workbook.xml.rels" && damage == u"dangling relationship")
            bytes.replace("worksheets/sheet2.xml", "worksheets/sheet9.xml");
        const QString path = stagingFolder + u'/' + entry;
        // The detour through QString keeps the bytes intact for valid UTF-8, which suits XML text
        // but no binary entry.
        if (!writeTextFile(path, QString::fromUtf8(bytes), nullptr))
            return false;
        staged.append(path);
    }
    return ZipUtils::createArchive(target, staged, stagingFolder);
}

} // namespace

void TestXlsxExternal::initTestCase()
{
    // A missing program fails the suite: a skipped check would pass unnoticed.
    QVERIFY2(!QStandardPaths::findExecutable(u"python3"_qs).isEmpty(), "python3 is missing");
    QVERIFY2(!QStandardPaths::findExecutable(u"xmllint"_qs).isEmpty(),
             "xmllint is missing (scripts/deps.sh installs libxml2-utils)");
    QVERIFY(QFileInfo(checker).isFile());
}

void TestXlsxExternal::check_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("finding");
    QTest::newRow("as written") << QString() << u"ok"_qs;
    QTest::newRow("unknown element") << u"unknown element"_qs << u"bogus"_qs;
    QTest::newRow("raw control character")
        << u"raw control character"_qs << u"xl/worksheets/sheet1.xml"_qs;
    QTest::newRow("bad dimension") << u"bad dimension"_qs << u"A0:"_qs;
    QTest::newRow("missing worksheet")
        << u"missing worksheet"_qs << u"content type listed for missing part"_qs;
    QTest::newRow("entries out of order") << u"entries out of order"_qs << u"entry order"_qs;
    QTest::newRow("dangling relationship")
        << u"dangling relationship"_qs << u"target xl/worksheets/sheet9.xml is missing"_qs;
}

void TestXlsxExternal::check()
{
    QFETCH(QString, damage);
    QFETCH(QString, finding);
    TableDataFixture files;
    const QString written = files.filePath(u"sample.xlsx"_qs);
    QString error;
    QVERIFY2(writeSample(files, written, &error), qPrintable(error));
    QString checked = written;
    if (!damage.isEmpty()) {
        checked = files.filePath(u"damaged.xlsx"_qs);
        QVERIFY(repack(written, checked, damage, files.filePath(u"staging"_qs)));
    }

    QProcess run;
    run.start(u"python3"_qs, { checker, checked, schemas });
    QVERIFY(run.waitForFinished(60000));
    // Both streams are joined so that a Python traceback also shows in the failure message.
    const QString output
        = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
    QVERIFY2(output.contains(finding), qPrintable(output));
    // An uncaught Python exception also exits with 1, so the finding text above is what proves
    // that the damage itself was detected.
    QCOMPARE(run.exitCode(), damage.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestXlsxExternal)
#include "tst_xlsx_external.moc"
