/*
 * Exercises the ExcelImport functions without a window: sheetOf builds sheets in memory, which are
 * then loaded into a TableModel or saved as CSV in a temporary folder. Loads are read back through
 * cellsOf and saves through the bytes of the file. Progress callbacks record the reported
 * fractions and, by returning false, cancel the work. A refused or cancelled call must return
 * false and leave an empty model or no file. init makes a new folder before each test and data
 * row, so an existing target can only come from that row.
 */
#include "conversionfixture.h"
#include "core/extensiondata.h"
#include "io/excelimport.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Rows = QList<QStringList>;
using Reports = QList<float>;

namespace {

// The name matters only to tests that check error texts, which quote it, as in "Sheet 'Data' is
// too large to import".
ExcelImport::Sheet sheetOf(const Rows &rows, const QString &name = QStringLiteral("Data"))
{
    ExcelImport::Sheet sheet;
    sheet.name = name;
    sheet.rows = rows;
    return sheet;
}

// The model's cells, one "|"-joined line per row.
QStringList cellsOf(const TableModel &model)
{
    QStringList lines;
    for (int r = 0; r < model.rowCount(); ++r) {
        // Empty cells still add a separator, so the column count shows: "a||" is a row of three
        // columns, and a one-column empty row is an empty string.
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.data(model.index(r, c), Qt::DisplayRole).toString();
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// A model under the item-model tester, as the import window's preview gets one.
struct TestedModel
{
    TestedModel()
        : model(std::make_unique<TableModel>(true))
        , tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    { }
    std::unique_ptr<TableModel> model;
    // Declared after the model because it is constructed from it; it is also destroyed first, so
    // it never outlives the model it watches.
    QAbstractItemModelTester tester;
};

} // namespace

// Sheets of a read workbook written as table files: hidden states, file-safe names, the used
// area loaded into a model, progress and cancel, the written bytes, and sheets too large to
// import.
class TestExcelSheetOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir->isValid());
        // Set again before each test, since the path changes with the new folder.
        qputenv("ZBRX_RUN_ROOT", tempDir->path().toUtf8());
    }
    void hiddenStates_data();
    void hiddenStates();
    void fileNames_data();
    void fileNames();
    void usedArea_data();
    void usedArea();
    void cancelAtFirstReport();
    void saveReports();
    void savedBytes_data();
    void savedBytes();
    void tooLarge_data();
    void tooLarge();
    void farApartCellsRefused();
    void unrepresentableCellRefused();

private:
    // Nothing exists at this path until a save succeeds, which is what the exists checks rely on.
    QString target() const { return tempDir->filePath(QStringLiteral("sheet.csv")); }
    std::unique_ptr<QTemporaryDir> tempDir;
};

// Letter case is ignored but spaces are not trimmed, so "hidden " counts as visible, as does an
// empty state.
void TestExcelSheetOutput::hiddenStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("Hidden") << QStringLiteral("Hidden") << true;
    QTest::newRow("HIDDEN") << QStringLiteral("HIDDEN") << true;
    QTest::newRow("veryhidden") << QStringLiteral("veryhidden") << true;
    QTest::newRow("veryHidden") << QStringLiteral("veryHidden") << true;
    QTest::newRow("visible") << QStringLiteral("visible") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("hidden with a space") << QStringLiteral("hidden ") << false;
}

void TestExcelSheetOutput::hiddenStates()
{
    QFETCH(QString, state);
    QFETCH(bool, hidden);
    ExcelImport::Sheet sheet;
    sheet.state = state;
    QCOMPARE(ExcelImport::isHiddenSheet(sheet), hidden);
}

// Characters that file names refuse are replaced one for one, outer spaces and trailing dots are
// stripped, and "Sheet" stands in when nothing is left.
void TestExcelSheetOutput::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("surrounding spaces") << QStringLiteral("  Sales  ") << QStringLiteral("Sales");
    QTest::newRow("slash and colon")
        << QStringLiteral("Q1/Q2: plan") << QStringLiteral("Q1_Q2_ plan");
    // Nine characters in, nine underscores out: runs are not merged into one.
    QTest::newRow("the nine refused characters")
        << QStringLiteral("a<>:\"/\\|?*b") << QStringLiteral("a_________b");
    // Dots and spaces are stripped in mixed order until a different character ends the name, so ".
    // . .." goes completely.
    QTest::newRow("trailing dots and spaces")
        << QStringLiteral("Totals. . ..") << QStringLiteral("Totals");
    QTest::newRow("only dots") << QStringLiteral("...") << QStringLiteral("Sheet");
    QTest::newRow("only spaces") << QStringLiteral("   ") << QStringLiteral("Sheet");
    QTest::newRow("empty") << QString() << QStringLiteral("Sheet");
    QTest::newRow("tab inside") << QStringLiteral("a\tb") << QStringLiteral("a_b");
    // The literal is split because a hex escape takes in all hex digits that follow, and the "b"
    // would become part of it.
    QTest::newRow("delete and control characters") << QStringLiteral("a\x7f"
                                                                     "b\x01")
                                                   << QStringLiteral("a_b_");
    QTest::newRow("reserved device name kept") << QStringLiteral("CON") << QStringLiteral("CON");
}

void TestExcelSheetOutput::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(ExcelImport::sanitizeSheetFileName(name), fileName);
}

// The used area reaches to the last row and the last column that hold text. A maxRows of -1 means
// no limit, and the expected cells are in the format of cellsOf.
void TestExcelSheetOutput::usedArea_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("all-empty sheet")
        << Rows { { QString(), QString() }, { QString() } } << -1 << QStringList();
    QTest::newRow("no rows") << Rows {} << -1 << QStringList();
    // The longest row sets the width: three columns here, with shorter rows padded by empty cells.
    QTest::newRow("ragged rows") << Rows { { "a" }, { "b", "c", "d" }, { QString(), "e" } } << -1
                                 << QStringList { "a||", "b|c|d", "|e|" };
    // The third column is empty in every row, so the width is 2 and "c" is padded to "c|". The
    // last two rows hold no text and are dropped.
    QTest::newRow("trailing empty rows and cells left out")
        << Rows { { "a", "b", QString() }, { "c" }, { QString(), QString() }, {} } << -1
        << QStringList { "a|b", "c|" };
    // An empty row is dropped only at the end; between used rows it stays, so later rows keep
    // their positions.
    QTest::newRow("empty rows inside kept")
        << Rows { { "a" }, {}, { "b" } } << -1 << QStringList { "a", "", "b" };
    QTest::newRow("maximum below the used rows")
        << Rows { { "a" }, { "b" }, { "c" } } << 2 << QStringList { "a", "b" };
    // Zero is a real limit, unlike -1, and still counts as a successful load.
    QTest::newRow("maximum of 0 loads nothing") << Rows { { "a" } } << 0 << QStringList();
}

void TestExcelSheetOutput::usedArea()
{
    QFETCH(Rows, rows);
    QFETCH(int, maxRows);
    QFETCH(QStringList, cells);
    TestedModel tested;
    Reports reports;
    const auto progress = [&reports](float f) {
        reports << f;
        return true;
    };
    QVERIFY(ExcelImport::loadSheetIntoModel(sheetOf(rows), tested.model.get(), maxRows, progress));
    QCOMPARE(cellsOf(*tested.model), cells);
    // The load must hand the model back with this flag cleared, also when there was nothing to
    // load.
    QVERIFY(!tested.model->suppressLayoutSignals);
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.front(), 0.0f);
    // A load with cells ends at 0.85 and leaves the rest of the range to the save, which goes on
    // to 0.9 and 1.0. With nothing to load, the last report is 1.0.
    QCOMPARE(reports.back(), cells.isEmpty() ? 1.0f : 0.85f);
}

// A false from the very first report must stop the work before the model or the file is touched,
// and the callback must not be called again.
void TestExcelSheetOutput::cancelAtFirstReport()
{
    TestedModel tested;
    int calls = 0;
    const auto refuse = [&calls](float) {
        ++calls;
        return false;
    };
    QVERIFY(!ExcelImport::loadSheetIntoModel(sheetOf({ { "a", "b" } }), tested.model.get(), -1,
                                             refuse));
    QCOMPARE(calls, 1);
    QCOMPARE(tested.model->rowCount(), 0);
    QCOMPARE(tested.model->columnCount(), 0);
    QVERIFY(!ExcelImport::saveSheetAsCsv(sheetOf({ { "a" } }), target(), csvParameters(), refuse));
    QVERIFY(!QFileInfo::exists(target()));
    // A null model gives false, not a crash, even for a sheet that could be loaded.
    QVERIFY(!ExcelImport::loadSheetIntoModel(sheetOf({ { "a" } }), nullptr, -1, {}));
}

void TestExcelSheetOutput::saveReports()
{
    Rows rows;
    // Enough rows for the load to report several times between its first and last fraction.
    for (int i = 0; i < 10'000; ++i)
        rows << QStringList { QString::number(i), QStringLiteral("x") };
    {
        TestedModel preview;
        // A limit of 500 loads rows 0 to 499, so the last cell reads "499" although the sheet has
        // 10,000 rows.
        QVERIFY(ExcelImport::loadSheetIntoModel(sheetOf(rows), preview.model.get(), 500, {}));
        QCOMPARE(preview.model->rowCount(), 500);
        QCOMPARE(preview.model->data(preview.model->index(499, 0)).toString(),
                 QStringLiteral("499"));
    }
    Reports reports;
    const auto progress = [&reports](float f) {
        reports << f;
        return true;
    };
    QVERIFY(ExcelImport::saveSheetAsCsv(sheetOf(rows), target(), csvParameters(), progress));
    QVERIFY(reports.size() >= 4);
    QCOMPARE(reports.front(), 0.0f);
    // The last two reports belong to the save itself; the loop below checks that the ones before
    // them stay within the load's share of 0.85.
    QCOMPARE(reports.at(reports.size() - 2), 0.9f);
    QCOMPARE(reports.back(), 1.0f);
    for (int i = 0; i < reports.size() - 2; ++i)
        QVERIFY2(reports[i] <= 0.85f, qPrintable(QString::number(reports[i])));
    const QList<QByteArray> lines = readFile(target()).split('\n');
    QCOMPARE(lines.size(), 10'001); // and the empty text after the last line end
    // No header line is added, so row i of the sheet is line i of the file.
    QCOMPARE(lines.at(9'999), QByteArray("9999,x"));
}

void TestExcelSheetOutput::savedBytes_data()
{
    QTest::addColumn<ExtensionData>("parameters");
    QTest::addColumn<QByteArray>("bytes");
    const Rows rows { { "name", "note" }, { "Ann", "a, \"quoted\" text" }, { "Bob" } };
    // Declared last, so the rows value has to come last in each newRow as well.
    QTest::addColumn<Rows>("rows");

    // The cell with a comma and quotes is quoted and its inner quotes doubled. The short row "Bob"
    // is padded to the full width, hence "Bob,".
    QTest::newRow("comma, LF, UTF-8, RFC 4180")
        << csvParameters() << QByteArray("name,note\nAnn,\"a, \"\"quoted\"\" text\"\nBob,\n")
        << rows;
    ExtensionData tab = csvParameters();
    tab.delimiter = QStringLiteral("\t");
    tab.saveDelimiter = QStringLiteral("\t");
    tab.lineEnding = WINDOWS;
    // The comma no longer separates anything here, but the cell is still quoted because it
    // contains quotes.
    QTest::newRow("tab, CR LF") << tab
                                << QByteArray(
                                       "name\tnote\r\nAnn\t\"a, \"\"quoted\"\" text\"\r\nBob\t\r\n")
                                << rows;
}

void TestExcelSheetOutput::savedBytes()
{
    QFETCH(ExtensionData, parameters);
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, rows);
    QVERIFY(ExcelImport::saveSheetAsCsv(sheetOf(rows), target(), parameters, {}));
    QCOMPARE(readFile(target()), bytes);
}

void TestExcelSheetOutput::tooLarge_data()
{
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<bool>("accepted");
    // Three used rows and four used columns: twelve cells.
    QTest::newRow("area equal to the budget") << qint64(12) << true;
    QTest::newRow("area one above the budget") << qint64(11) << false;
}

void TestExcelSheetOutput::tooLarge()
{
    QFETCH(qint64, budget);
    QFETCH(bool, accepted);
    // Empty cells count towards the area: the empty middle row and the gaps bring three filled
    // cells to 3 x 4 = 12.
    const ExcelImport::Sheet sheet = sheetOf({ { "a" }, {}, { "b", "", "", "c" } });
    ExcelImport::ReadLimits limits;
    limits.maxCells = budget;
    const QString expected = accepted ? QString()
                                      : QStringLiteral("Sheet 'Data' is too large to import (3 "
                                                       "rows, 4 columns).");
    TestedModel tested;
    // Starts with old text to show that a successful call empties the error and a refused one
    // overwrites it.
    QString error = QStringLiteral("stale");
    QCOMPARE(ExcelImport::loadSheetIntoModel(sheet, tested.model.get(), -1, {}, &error, limits),
             accepted);
    QCOMPARE(error, expected);
    QCOMPARE(tested.model->rowCount(), accepted ? 3 : 0);
    error = QStringLiteral("stale");
    QCOMPARE(ExcelImport::saveSheetAsCsv(sheet, target(), csvParameters(), {}, &error, limits),
             accepted);
    QCOMPARE(error, expected);
    QCOMPARE(QFileInfo::exists(target()), accepted);
}

void TestExcelSheetOutput::farApartCellsRefused()
{
    // A1048576 and XFD1 as the workbook reader stores them.
    Rows rows(1'048'576);
    // Only two cells hold text, yet the area is 1,048,576 x 16,384 = 17,179,869,184 cells, more
    // than 32 bits can count.
    rows.front() = QStringList(16'384, QString());
    rows.front().back() = QStringLiteral("XFD1");
    rows.back() = QStringList { QStringLiteral("A1048576") };
    const ExcelImport::Sheet sheet = sheetOf(rows, QStringLiteral("Far"));
    const QString expected
        = QStringLiteral("Sheet 'Far' is too large to import (1048576 rows, 16384 columns).");
    Reports reports;
    const auto progress = [&reports](float f) {
        reports << f;
        return true;
    };
    TestedModel tested;
    QString error;
    // No limits are passed, so the default ones must refuse this sheet.
    QVERIFY(!ExcelImport::loadSheetIntoModel(sheet, tested.model.get(), -1, progress, &error));
    QCOMPARE(error, expected);
    QCOMPARE(tested.model->rowCount(), 0);
    // The refusal comes right after the opening report, before any loading progress.
    QCOMPARE(reports, Reports { 0.0f });
    error.clear();
    QVERIFY(!ExcelImport::saveSheetAsCsv(sheet, target(), csvParameters(), {}, &error));
    QCOMPARE(error, expected);
    QVERIFY(!QFileInfo::exists(target()));
}

// The table left such a cell empty and said nothing, so the file read back without the text.
void TestExcelSheetOutput::unrepresentableCellRefused()
{
    ExtensionData parameters = csvParameters();
    // ISO 8859-1 has the accented e but not the euro sign, so the first row passes and the error
    // names row 2, column B, counting rows from 1.
    parameters.encoding = ISO8859_1;
    QString error;
    QVERIFY(!ExcelImport::saveSheetAsCsv(sheetOf({ { "caf\u00e9", "x" }, { "1", "\u20ac 5" } }),
                                         target(), parameters, {}, &error));
    QCOMPARE(error,
             QStringLiteral("The cell in row 2, column B holds characters that the encoding "
                            "ISO 8859-1 cannot represent."));
    // One cell that cannot be encoded refuses the whole save, and no partial file stays behind.
    QVERIFY(!QFileInfo::exists(target()));
}

// Only models and files are used here, no widgets, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestExcelSheetOutput)
#include "tst_excel_sheet_output.moc"
