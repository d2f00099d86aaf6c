/*
 * Runs the Excel writer on small tables and checks what lands on disk or in the worksheet text.
 * Most tests load CSV text into a TableModel, wrap it in a Sheet and pass it to writeWorkbook or
 * buildWorksheetXml; the result is then compared as a list of ZIP entries, as XML text, or through
 * ExcelImport. Slots ending in _data supply rows for the slot of the same name, which Qt Test
 * calls once per row. Tests that touch files build their own TableDataFixture, so nothing carries
 * over from one to the next.
 */
#include "core/scratchfolder.h"
#include "core/ziputils.h"
#include "io/excelexport.h"
#include "io/excelimport.h"
#include "support/fixtures.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <climits>
#include <memory>

using namespace ExcelExport;

// Whole workbooks written from small tables: the package's entries and fixed parts, the
// worksheet text, every failure of the writer, and reading the result back.
class TestXlsxWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalizePath_data();
    void normalizePath();
    void letters_data();
    void letters();
    void package();
    void worksheetText();
    void emptyWorksheets_data();
    void emptyWorksheets();
    void progressPacing();
    void failures_data();
    void failures();
    void stoppedKeepsEarlierFile_data();
    void stoppedKeepsEarlierFile();
    void replacesEarlierFileAndCreatesFolders();
    void textFileFailures();
    void roundTrip();
};

namespace {

// The order is compared exactly, not as a set. Tests slice the list by position: the first six
// entries are compared with fixtures, the seventh holds the creation time, and the first eight are
// the whole package of a workbook with one worksheet. A new entry shifts those slices.
const QStringList entryOrder { u"[Content_Types].xml"_qs,     u"_rels/.rels"_qs,
                               u"xl/workbook.xml"_qs,         u"xl/_rels/workbook.xml.rels"_qs,
                               u"xl/styles.xml"_qs,           u"docProps/app.xml"_qs,
                               u"docProps/core.xml"_qs,       u"xl/worksheets/sheet1.xml"_qs,
                               u"xl/worksheets/sheet2.xml"_qs };

QString fixturePart(const QString &name)
{
    // An entry's name inside the package is also its relative path below the fixture folder.
    QFile file(fixturePath("/io/xlsx-parts/") + name);
    // A fixture that cannot be opened gives a null string, so the comparison with a non-empty part
    // fails and shows it.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString entryText(const QString &archive, const QString &name)
{
    QByteArray bytes;
    QString error;
    // The reader's message takes the place of the text, so a failed comparison prints the cause.
    // The marker is not XML either, so isWellFormed rejects it too.
    if (!ZipUtils::readEntry(archive, name, &bytes, &error))
        return QStringLiteral("unreadable: ") + error;
    return QString::fromUtf8(bytes);
}

bool isWellFormed(const QString &text, QString *problem)
{
    // atEnd() also turns true on an error, so the loop ends on broken input, and hasError() then
    // tells the two endings apart.
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        *problem = reader.errorString();
    return !reader.hasError();
}

// A table loaded from CSV text into a private model.
std::unique_ptr<TableModel> loadModel(const TableDataFixture &files, const QString &name,
                                      const QByteArray &csv)
{
    auto model = std::make_unique<TableModel>(true);
    model->loadFile(files.write(name, csv), false, EDIT, QStringLiteral(","), QStringLiteral(","),
                    UTF8, RFC_4180, INT_MAX);
    return model;
}

// The sheet gets a plain pointer while the caller's unique_ptr keeps the model, so that pointer
// has to stay in scope until the write call returns.
Sheet sheetFor(TableModel *model, const QString &name)
{
    Sheet sheet;
    sheet.name = name;
    sheet.model = model;
    return sheet;
}

QStringList entriesOf(const QString &archive)
{
    return ZipUtils::listEntries(archive);
}

} // namespace

// The suffix is matched without regard to case and is added, not swapped in: data.csv becomes
// data.csv.xlsx. A lone trailing dot is absorbed instead of giving two dots.
void TestXlsxWriter::normalizePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no suffix") << u"/t/report"_qs << u"/t/report.xlsx"_qs;
    QTest::newRow("trailing dot") << u"/t/report."_qs << u"/t/report.xlsx"_qs;
    QTest::newRow("other suffix kept") << u"/t/data.csv"_qs << u"/t/data.csv.xlsx"_qs;
    QTest::newRow("upper-case suffix") << u"/t/Book.XLSX"_qs << u"/t/Book.XLSX"_qs;
    // The .xlsx of a parent folder must not count as the file's own suffix.
    QTest::newRow("dot in a folder name only") << u"/t/a.xlsx/book"_qs << u"/t/a.xlsx/book.xlsx"_qs;
}

void TestXlsxWriter::normalizePath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(normalizeOutputPath(path), expected);
}

void TestXlsxWriter::letters_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");
    // Columns count from 0. One letter covers 26 columns and two letters cover 26 × 26 = 676 more,
    // so ZZ is column 26 + 676 - 1 = 701 and three letters start at 702.
    QTest::newRow("first") << 0 << u"A"_qs;
    QTest::newRow("26th") << 25 << u"Z"_qs;
    QTest::newRow("27th") << 26 << u"AA"_qs;
    QTest::newRow("last of two letters") << 701 << u"ZZ"_qs;
    QTest::newRow("first of three letters") << 702 << u"AAA"_qs;
    // 16383 - 702 = 15681 = 23 × 676 + 5 × 26 + 3, and letters 23, 5 and 3 counted from A = 0 are
    // X, F and D.
    QTest::newRow("last worksheet column") << 16383 << u"XFD"_qs;
}

void TestXlsxWriter::letters()
{
    QFETCH(int, column);
    QFETCH(QString, expected);
    QCOMPARE(columnLetters(column), expected);
}

// Two tables give the entries in their fixed order, the fixed parts exactly as specified
// (creation time masked), well-formed parts, and a dimension from the written size.
void TestXlsxWriter::package()
{
    TableDataFixture files;
    const auto first = loadModel(files, u"first.csv"_qs, TableDataFixture::gridCsv(10, 3));
    // The second table is small and numeric, so the two worksheets differ in both size and cell
    // type.
    const auto second = loadModel(files, u"second.csv"_qs, "a,b\n1,2\n");
    const QString output = files.filePath(u"out.xlsx"_qs);
    // A message left from before the call must be cleared by a successful write.
    QString error = u"stale"_qs;
    // The ampersand and the quotes in the second name have to be escaped wherever the package
    // stores sheet names; the well-formedness loop and the fixtures below check that.
    QVERIFY(writeWorkbook(
        { sheetFor(first.get(), u"Data"_qs), sheetFor(second.get(), u"A&B \"q\""_qs) }, output,
        Options(), &error));
    QCOMPARE(error, QString());
    QCOMPARE(entriesOf(output), entryOrder);

    for (const QString &name : entryOrder) {
        QString problem;
        QVERIFY2(isWellFormed(entryText(output, name), &problem),
                 qPrintable(name + u": "_qs + problem));
    }
    // These are the entries before docProps/core.xml, whose text changes with each run and is
    // compared separately below.
    for (const QString &name : entryOrder.mid(0, 6))
        QCOMPARE(entryText(output, name), fixturePart(name));

    static const QRegularExpression time(
        QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ"));
    QString core = entryText(output, u"docProps/core.xml"_qs);
    const QRegularExpressionMatch stamp = time.match(core);
    QVERIFY(stamp.hasMatch());
    // The stamp ends in Z and is read as UTC, so the time zone of the machine does not matter. Ten
    // minutes either way leaves room for a slow run.
    QVERIFY(qAbs(QDateTime::fromString(stamp.captured(), Qt::ISODate)
                     .secsTo(QDateTime::currentDateTimeUtc()))
            < 600);
    // With the time replaced, the rest of the part can be compared with a fixture that carries the
    // same placeholder.
    core.replace(time, QStringLiteral("TIME"));
    QCOMPARE(core, fixturePart(u"docProps/core.xml"_qs));

    // The grid's texts count from 0 and cell references from 1, so the last of 10 rows and 3
    // columns is C10 with the text r9c2. No widths were set on the sheet, hence no cols element.
    const QString sheet1 = entryText(output, u"xl/worksheets/sheet1.xml"_qs);
    QVERIFY(sheet1.contains(u"<dimension ref=\"A1:C10\"/>"_qs));
    QVERIFY(sheet1.contains(u"<c r=\"C10\" t=\"inlineStr\"><is><t>r9c2</t></is></c>"_qs));
    QVERIFY(!sheet1.contains(u"<cols>"_qs));
    const QString sheet2 = entryText(output, u"xl/worksheets/sheet2.xml"_qs);
    QVERIFY(sheet2.contains(u"<dimension ref=\"A1:B2\"/>"_qs));
    QVERIFY(sheet2.contains(u"<c r=\"A2\"><v>1</v></c>"_qs));

    // The staging folder went with the call; the process's own folder that held it stays
    // until the process ends, with nothing in it but its lock.
    const QStringList left = QDir(files.tempFolder())
                                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    QVERIFY(ScratchFolder::isScratchFolderName(left.first()));
    QCOMPARE(QDir(files.tempFolder() + u'/' + left.first())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList { u".owner.lock"_qs });
}

// The whole text of one worksheet: a hidden row, a row height, a row beyond the height list,
// a hidden column, a width, a missing width entry and typed cells.
void TestXlsxWriter::worksheetText()
{
    TableDataFixture files;
    // Empty fields produce no cell element: row 1 jumps from A1 to C1, and the last row is an
    // empty row element that still counts towards the dimension A1:C3.
    const auto model = loadModel(files, u"t.csv"_qs, "x,,TRUE\n1.5,2024-03-15,\n,,\n");
    Sheet sheet = sheetFor(model.get(), u"T"_qs);
    // Height 0 hides row 1, 20 becomes 15.00 (three quarters), and row 3 lies past the list and
    // gets no height attributes.
    sheet.rowHeights = { 0, 20 };
    // 75 becomes 10.00 and 0 hides the column. The third column has no entry, so no col element is
    // written for it.
    sheet.colWidths = { 75, 0 };
    // -1 means no limit, so all three rows are written.
    sheet.rowLimit = -1;
    const QString text = buildWorksheetXml(sheet, Options(), 0, 1, Progress());
    // The date is stored as its Excel day number: 2024-01-01 is 45292, and 74 days later
    // 2024-03-15 is 45366. Style 1 goes with it so that it shows as a date and not as a number.
    QCOMPARE(text,
             u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<dimension ref=\"A1:C3\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
             "<sheetFormatPr defaultRowHeight=\"15\"/><cols>"
             "<col min=\"1\" max=\"1\" width=\"10.00\" customWidth=\"1\"/>"
             "<col min=\"2\" max=\"2\" width=\"0\" hidden=\"1\" customWidth=\"1\"/></cols>"
             "<sheetData><row r=\"1\" hidden=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>x</t></is>"
             "</c><c r=\"C1\" t=\"b\"><v>1</v></c></row>"
             "<row r=\"2\" ht=\"15.00\" customHeight=\"1\"><c r=\"A2\"><v>1.5</v></c>"
             "<c r=\"B2\" s=\"1\"><v>45366</v></c></row><row r=\"3\"></row></sheetData>"
             "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
             "footer=\"0.3\"/></worksheet>"_qs);

    // A split block reads its own stretch of the lists and starts again at A1.
    Sheet block = sheet;
    // Starting at row 1 and column 1 leaves the lower right 2 by 2 cells. The date, B2 of the
    // whole table, becomes A1 of the block.
    block.startRow = 1;
    block.startCol = 1;
    // Lists are indexed by table position, not block position: 75 belongs to the skipped column, 4
    // gives 0.33, and 600000 is held at 255.00, the widest column Excel allows.
    block.colWidths = { 75, 4, 600000 };
    const QString blockText = buildWorksheetXml(block, Options(), 0, 1, Progress());
    QVERIFY(blockText.contains(u"<dimension ref=\"A1:B2\"/>"_qs));
    QVERIFY(blockText.contains(
        u"<cols><col min=\"1\" max=\"1\" width=\"0.33\" customWidth=\"1\"/>"
        "<col min=\"2\" max=\"2\" width=\"255.00\" customWidth=\"1\"/></cols>"_qs));
    // The height comes from rowHeights[1], the 20 of table row 2, and not from the 0 at the start
    // of the list, which would have hidden the row.
    QVERIFY(blockText.contains(
        u"<row r=\"1\" ht=\"15.00\" customHeight=\"1\"><c r=\"A1\" s=\"1\">"_qs));
    QVERIFY(blockText.contains(u"<row r=\"2\"></row>"_qs));
}

void TestXlsxWriter::emptyWorksheets_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("colLimit");
    QTest::addColumn<QString>("sheetData");
    // Without CSV the test uses a model that never loaded a file; a colLimit of -1 leaves the
    // columns unlimited.
    QTest::newRow("no rows") << QByteArray() << -1 << u"<sheetData></sheetData>"_qs;
    // A colLimit of 0 cuts every column but keeps the rows, so the row elements stay although no
    // cell range can be named.
    QTest::newRow("rows but no columns")
        << QByteArray("a\nb\n") << 0
        << u"<sheetData><row r=\"1\"></row><row r=\"2\"></row></sheetData>"_qs;
}

void TestXlsxWriter::emptyWorksheets()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, colLimit);
    QFETCH(QString, sheetData);
    TableDataFixture files;
    std::unique_ptr<TableModel> model
        = csv.isEmpty() ? std::make_unique<TableModel>(true) : loadModel(files, u"t.csv"_qs, csv);
    Sheet sheet = sheetFor(model.get(), u"E"_qs);
    sheet.colLimit = colLimit;
    // A width for a column that is not written must not bring in a cols element, which the schema
    // does not allow to be empty.
    sheet.colWidths = { 50 };
    const QString text = buildWorksheetXml(sheet, Options(), 0, 1, Progress());
    QVERIFY(!text.contains(u"<dimension"_qs));
    QVERIFY(!text.contains(u"<cols>"_qs));
    QVERIFY(text.contains(sheetData));
    QString problem;
    QVERIFY2(isWellFormed(text, &problem), qPrintable(problem));

    // A table without rows still makes a complete workbook: the seven fixed entries and one
    // worksheet.
    if (csv.isEmpty()) {
        const QString output = files.filePath(u"empty.xlsx"_qs);
        QString error;
        QVERIFY(writeWorkbook({ sheet }, output, Options(), &error));
        QCOMPARE(entriesOf(output), entryOrder.mid(0, 8));
    }
}

// Progress is offered every k cells of a worksheet and rises from the start to the end of
// the build; a worksheet of 2,048 cells gets one offer halfway and one at its end.
void TestXlsxWriter::progressPacing()
{
    TableDataFixture files;
    // 64 × 32 = 2,048 cells, exactly two steps of 1,024.
    const auto model = loadModel(files, u"t.csv"_qs, TableDataFixture::gridCsv(64, 32));
    QList<float> fractions;
    const Progress record = [&](float fraction) {
        fractions.append(fraction);
        return true;
    };
    const QString output = files.filePath(u"out.xlsx"_qs);
    // The null error pointer shows that a caller may do without the message.
    QVERIFY(writeWorkbook({ sheetFor(model.get(), u"P"_qs) }, output, Options(), nullptr, record));
    // The fixed parts take the range up to 0.1 and the worksheet the rest, so half of its cells
    // give 0.1 + 0.9 × 0.5 = 0.55. 1.0 is reported three times, so a callback has to accept
    // repeated values.
    const QList<float> expected { 0.02f, 0.1f, 0.55f, 1.0f, 1.0f, 1.0f };
    QCOMPARE(fractions.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(qFuzzyCompare(fractions.at(i), expected.at(i)),
                 qPrintable(QString::number(fractions.at(i))));
}

void TestXlsxWriter::failures_data()
{
    // The kind selects the branch in failures() that spoils one argument or the environment;
    // everything else stays valid, so the expected message has a single cause.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expectedError");
    QTest::newRow("empty sheet list") << u"none"_qs << u"No sheets were provided for export."_qs;
    QTest::newRow("blank output path") << u"blank"_qs << u"No output filepath was provided."_qs;
    QTest::newRow("no sheet with a model")
        << u"nomodel"_qs << u"No valid sheets were provided for export."_qs;
    // The folder is known only once the fixture exists, so the test fills in %1.
    QTest::newRow("output folder not creatable")
        << u"folder"_qs << u"Failed to create output folder '%1'."_qs;
    QTest::newRow("staging folder not creatable")
        << u"staging"_qs << u"Failed to create a temporary folder for Excel export."_qs;
    QTest::newRow("stopped in the second of two worksheets")
        << u"cancel"_qs << u"Excel export was canceled."_qs;
}

// Every failure is a false result with its message, and no output file appears.
void TestXlsxWriter::failures()
{
    QFETCH(QString, kind);
    QFETCH(QString, expectedError);
    TableDataFixture files;
    const auto first = loadModel(files, u"a.csv"_qs, "1,2\n");
    const auto second = loadModel(files, u"b.csv"_qs, TableDataFixture::gridCsv(60, 30));
    QList<Sheet> sheets { sheetFor(first.get(), u"A"_qs), sheetFor(second.get(), u"B"_qs) };
    QString output = files.filePath(u"out.xlsx"_qs);
    Progress build;
    if (kind == u"none") {
        sheets.clear();
    } else if (kind == u"blank") {
        output = u"  "_qs;
    } else if (kind == u"nomodel") {
        // The list is not empty but its only sheet has no model, which gives a different message
        // from an empty list.
        sheets = { Sheet() };
        sheets.first().name = u"orphan"_qs;
    } else if (kind == u"folder") {
        // A regular file where the folder should be refuses the folder, also to root.
        const QString blocker = files.write(u"blocker"_qs, "x");
        output = blocker + u"/sub/out.xlsx"_qs;
        expectedError = expectedError.arg(blocker + u"/sub"_qs);
    } else if (kind == u"staging") {
        // The fixture gives TMPDIR back when it goes.
        qputenv("TMPDIR", QFile::encodeName(files.write(u"no-folder"_qs, "x")));
    } else if (kind == u"cancel") {
        // Only fractions from 0.6 up to just below 1.0 are refused. The second sheet has 60 × 30 =
        // 1,800 cells, more than one step of 1,024, so it is offered progress before its end and
        // the stop falls inside it.
        build = [](float fraction) { return fraction < 0.6f || fraction >= 1.0f; };
    }
    QString error;
    QVERIFY(!writeWorkbook(sheets, output, Options(), &error, build));
    QCOMPARE(error, expectedError);
    QVERIFY(!QFileInfo::exists(files.filePath(u"out.xlsx"_qs)));
    // Partial archives would carry a .part name, with or without a leading dot, so hidden files
    // are listed too.
    QCOMPARE(QDir(files.filesFolder())
                 .entryList({ u"*.part"_qs, u".*.part"_qs }, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestXlsxWriter::stoppedKeepsEarlierFile_data()
{
    // The column tells which of the writer's two callbacks refuses; the other one lets everything
    // pass.
    QTest::addColumn<QString>("callback");
    QTest::addColumn<float>("stopAt");
    QTest::addColumn<QString>("expectedError");
    // 0.02 and 0.1 are the first two offers of the build, as progressPacing lists them. A stop
    // there returns false with an empty message, unlike a stop inside a worksheet.
    QTest::newRow("build stopped before the parts") << u"build"_qs << 0.02f << QString();
    QTest::newRow("build stopped after the fixed parts") << u"build"_qs << 0.1f << QString();
    QTest::newRow("pack stopped before the ZIP step") << u"pack"_qs << 0.0f << QString();
    // Even a refusal at 1.0, with the archive already packed, counts as a stop, and the packed
    // archive must not replace the earlier file.
    QTest::newRow("pack stopped when the ZIP step is done")
        << u"pack"_qs << 1.0f << u"ZIP creation was canceled."_qs;
}

// The output file is replaced only by a complete package: a stop at any point leaves an
// earlier file as it was, and no partial archive behind.
void TestXlsxWriter::stoppedKeepsEarlierFile()
{
    QFETCH(QString, callback);
    QFETCH(float, stopAt);
    QFETCH(QString, expectedError);
    TableDataFixture files;
    const auto model = loadModel(files, u"a.csv"_qs, "1,2\n");
    // The earlier file is plain text and not a workbook, so any change to it shows in the byte
    // comparison.
    const QString output = files.write(u"out.xlsx"_qs, "earlier workbook");
    // qFuzzyCompare does not work against zero, and stopAt can be 0.0, so both sides are shifted
    // by one.
    const Progress stop
        = [&](float fraction) { return !qFuzzyCompare(fraction + 1.0f, stopAt + 1.0f); };
    const Progress go = [](float) { return true; };
    QString error = u"stale"_qs;
    // The build callback comes before the pack callback in the argument list.
    const bool written = callback == u"build"
        ? writeWorkbook({ sheetFor(model.get(), u"A"_qs) }, output, Options(), &error, stop, go)
        : writeWorkbook({ sheetFor(model.get(), u"A"_qs) }, output, Options(), &error, go, stop);
    QVERIFY(!written);
    QCOMPARE(error, expectedError);
    QFile earlier(output);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier workbook"));
    // Only the CSV source and the earlier output may be left; listing hidden files would also
    // reveal a partial archive.
    QCOMPARE(QDir(files.filesFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({ u"a.csv"_qs, u"out.xlsx"_qs }));
}

void TestXlsxWriter::replacesEarlierFileAndCreatesFolders()
{
    TableDataFixture files;
    const auto model = loadModel(files, u"a.csv"_qs, "1,2\n");
    const QString earlier = files.write(u"out.xlsx"_qs, "earlier workbook");
    QString error;
    QVERIFY(writeWorkbook({ sheetFor(model.get(), u"A"_qs) }, earlier, Options(), &error));
    // The plain text has no ZIP entries, so finding the eight names proves that the file was
    // replaced.
    QCOMPARE(entriesOf(earlier), entryOrder.mid(0, 8));

    // Neither folder exists yet and the name has no suffix, so the writer has to create both
    // levels and write to report.xlsx.
    const QString nested = files.filePath(u"new/deeper/report"_qs);
    QVERIFY(writeWorkbook({ sheetFor(model.get(), u"A"_qs) }, nested, Options(), &error));
    QCOMPARE(entriesOf(nested + u".xlsx"_qs), entryOrder.mid(0, 8));
}

// A write that fails after the file opened (a full disk) is a failure, not a short part.
void TestXlsxWriter::textFileFailures()
{
    TableDataFixture files;
    QString error;
    // On Linux this device opens normally and refuses every write as if the disk were full; on
    // systems without it the check is skipped.
    if (QFileInfo(u"/dev/full"_qs).exists()) {
        QVERIFY(!writeTextFile(u"/dev/full"_qs, QString(100000, u'x'), &error));
        QCOMPARE(error, u"Failed to write '/dev/full'."_qs);
    }
    const QString blocker = files.write(u"blocker"_qs, "x");
    // A regular file stands where the parent folder should be, so the message names the folder and
    // not the part.
    QVERIFY(!writeTextFile(blocker + u"/xl/part.xml"_qs, u"t"_qs, &error));
    QCOMPARE(error, u"Failed to create folder '%1'."_qs.arg(blocker + u"/xl"_qs));
    // The path is a folder itself, so it cannot be opened for writing; the message is the same as
    // for a write that fails later.
    QVERIFY(!writeTextFile(files.filesFolder(), u"t"_qs, &error));
    QCOMPARE(error, u"Failed to write '%1'."_qs.arg(files.filesFolder()));

    // The part's name is taken relative to the given folder, missing folders are created, and the
    // full path of the written file is added to the list.
    QStringList staged;
    QVERIFY(writePackagePart(files.tempFolder(), u"xl/a b.xml"_qs, u"\u00e9"_qs, &error, &staged));
    QCOMPARE(staged, QStringList { files.tempFolder() + u"/xl/a b.xml"_qs });
    QFile part(staged.first());
    QVERIFY(part.open(QIODevice::ReadOnly));
    // U+00E9 is the two bytes C3 A9 in UTF-8, and the exact comparison also rules out a byte order
    // mark.
    QCOMPARE(part.readAll(), QByteArray("\xc3\xa9"));
}

// What the workbook reader reads back is the table's text.
void TestXlsxWriter::roundTrip()
{
    TableDataFixture files;
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and the b would become part of it. _x0041_ looks like the workbook format's own escape for
    // the letter A and has to come back as typed.
    const QByteArray csv = "12.5,-3,TRUE,false\n"
                           "2024-03-15,\"two\nlines\",\"a\x01"
                           "b\",_x0041_\n"
                           " padded ,R&D <x>,1e5,007\n"
                           "1234567890123456,1850-06-01,0.1234567890123,4111111111111111\n";
    const auto model = loadModel(files, u"r.csv"_qs, csv);
    const QString output = files.filePath(u"r.xlsx"_qs);
    QString error;
    QVERIFY2(writeWorkbook({ sheetFor(model.get(), u"R"_qs) }, output, Options(), &error),
             qPrintable(error));
    ExcelImport::Workbook workbook;
    QVERIFY2(ExcelImport::readWorkbook(output, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.sheets.size(), 1);
    QCOMPARE(workbook.sheets.first().name, u"R"_qs);
    // Typed cells come back in normal form: false as FALSE and 1e5 as 100000. 007 keeps its zeros
    // and the padded text its spaces.
    const QList<QStringList> expected {
        { u"12.5"_qs, u"-3"_qs, u"TRUE"_qs, u"FALSE"_qs },
        { u"2024-03-15"_qs, u"two\nlines"_qs, u"a\u0001b"_qs, u"_x0041_"_qs },
        { u" padded "_qs, u"R&D <x>"_qs, u"100000"_qs, u"007"_qs },
        // Ids of 16 digits and a day before 1900 come back as written, not rounded or negative.
        { u"1234567890123456"_qs, u"1850-06-01"_qs, u"0.1234567890123"_qs, u"4111111111111111"_qs },
    };
    QCOMPARE(workbook.sheets.first().rows, expected);
}

// Starts a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestXlsxWriter)
#include "tst_xlsx_writer.moc"
