/*
 * Checks the planning step of the export without writing a workbook: planSheets turns tables into
 * worksheet blocks, and sanitizeSheetName, sheetNameWithSuffix and uniqueSheetName produce the
 * names. Table sizes come from a callback, so a plan over millions of rows runs on empty models.
 * Planned sheets are turned into short strings by describe and compared as lists, which makes
 * their order part of the result. The last test checks the defaults and the passage of the records
 * through QVariant.
 */
#include "io/excelexport.h"
#include "table/model/tablemodel.h"

#include <QHash>
#include <QtTest>

#include <memory>
#include <vector>

using namespace ExcelExport;

// How tables become worksheets: truncating or splitting tables larger than a worksheet, and
// the valid, unique names they get.
class TestXlsxPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plan_data();
    void plan();
    void splitKeepsViewLists();
    void sanitize_data();
    void sanitize();
    void withSuffix_data();
    void withSuffix();
    void unique_data();
    void unique();
    void uniqueBeyondCounterLimit();
    void recordsTravelAsVariants();
};

namespace {

// One table of the plan: its tab name and its data size, which the plan reads through a
// stand-in rather than from millions of real cells. An empty name with size -1 stands for a
// table whose model is gone.
struct TableCase
{
    QString name;
    int rows = 0;
    int cols = 0;
};

// Each planned worksheet as "name@startRow+rowLimit,startCol+colLimit".
QString describe(const Sheet &sheet)
{
    // The name is filled in first and later arg calls search the result again, so a name in the
    // cases must hold no marker such as %2.
    return QStringLiteral("%1@%2+%3,%4+%5")
        .arg(sheet.name)
        .arg(sheet.startRow)
        .arg(sheet.rowLimit)
        .arg(sheet.startCol)
        .arg(sheet.colLimit);
}

} // namespace

// The macro specialises a template of Qt's own, so it must stand outside the unnamed namespace;
// with it QVariant can carry the list through addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<TableCase>)

void TestXlsxPlan::plan_data()
{
    QTest::addColumn<QList<TableCase>>("tables");
    QTest::addColumn<int>("largeFileHandling");
    QTest::addColumn<QStringList>("expected");

    const QString data = QStringLiteral("Data");
    // Two full blocks of 1,048,576 rows end at 2,097,152, which leaves 3,000,000 - 2,097,152 =
    // 902,848 rows for the third.
    QTest::newRow("3,000,000 rows split into three row blocks")
        << QList<TableCase> { { data, 3000000, 20 } } << 1
        << QStringList { u"Data (1)@0+1048576,0+20"_qs, u"Data (2)@1048576+1048576,0+20"_qs,
                         u"Data (3)@2097152+902848,0+20"_qs };
    // With handling 0 the rows past the limit are dropped and the name stays without a number.
    QTest::newRow("3,000,000 rows truncated") << QList<TableCase> { { data, 3000000, 20 } } << 0
                                              << QStringList { u"Data@0+1048576,0+20"_qs };
    QTest::newRow("40,000 columns split into three column blocks")
        << QList<TableCase> { { data, 10, 40000 } } << 1
        << QStringList { u"Data (1)@0+10,0+16384"_qs, u"Data (2)@0+10,16384+16384"_qs,
                         u"Data (3)@0+10,32768+7232"_qs };
    // The rest is 2,000,000 - 1,048,576 = 951,424 rows and 20,000 - 16,384 = 3,616 columns. The
    // suffix gives the row block, then the column block.
    QTest::newRow("both exceed: row blocks outside, column blocks inside")
        << QList<TableCase> { { data, 2000000, 20000 } } << 1
        << QStringList { u"Data (1 x 1)@0+1048576,0+16384"_qs,
                         u"Data (1 x 2)@0+1048576,16384+3616"_qs,
                         u"Data (2 x 1)@1048576+951424,0+16384"_qs,
                         u"Data (2 x 2)@1048576+951424,16384+3616"_qs };
    QTest::newRow("exactly a full worksheet needs no suffix")
        << QList<TableCase> { { data, 1048576, 16384 } } << 1
        << QStringList { u"Data@0+1048576,0+16384"_qs };
    // The third name collides with the first in spite of its capitals and, with 2 already taken,
    // gets 3, but it keeps its own spelling.
    QTest::newRow("duplicates numbered regardless of case")
        << QList<TableCase> { { u"Report"_qs, 2, 2 },
                              { u"Report"_qs, 2, 2 },
                              { u"REPORT"_qs, 2, 2 } }
        << 1
        << QStringList { u"Report@0+2,0+2"_qs, u"Report (2)@0+2,0+2"_qs, u"REPORT (3)@0+2,0+2"_qs };
    // The text *? sanitises to nothing and falls back to its position. The table in between is
    // skipped before positions are counted, so the name is Sheet 2 and not Sheet 3.
    QTest::newRow("a table without model uses no position")
        << QList<TableCase> { { u"A"_qs, 1, 1 }, { QString(), -1, -1 }, { u"*?"_qs, 1, 1 } } << 1
        << QStringList { u"A@0+1,0+1"_qs, u"Sheet 2@0+1,0+1"_qs };
    // The second block would be called Data (2), which the first table already holds, so the block
    // gets a further counter behind its own suffix.
    QTest::newRow("split names join the used names at once")
        << QList<TableCase> { { u"Data (2)"_qs, 1, 1 }, { data, 3000000, 1 } } << 1
        << QStringList { u"Data (2)@0+1,0+1"_qs, u"Data (1)@0+1048576,0+1"_qs,
                         u"Data (2) (2)@1048576+1048576,0+1"_qs,
                         u"Data (3)@2097152+902848,0+1"_qs };
    QTest::newRow("an empty table is one empty worksheet")
        << QList<TableCase> { { data, 0, 0 } } << 1 << QStringList { u"Data@0+0,0+0"_qs };
}

void TestXlsxPlan::plan()
{
    QFETCH(QList<TableCase>, tables);
    QFETCH(int, largeFileHandling);
    QFETCH(QStringList, expected);

    // Sheets do not own their models, so this vector keeps them alive through planSheets. Holding
    // them by unique_ptr keeps their addresses fixed when the vector grows, and sizes is keyed by
    // those addresses.
    std::vector<std::unique_ptr<TableModel>> models;
    QHash<const TableModel *, TableSize> sizes;
    QList<Sheet> input;
    for (const TableCase &table : tables) {
        Sheet sheet;
        sheet.name = table.name;
        if (table.rows >= 0) {
            models.push_back(std::make_unique<TableModel>(true));
            sheet.model = models.back().get();
            sizes.insert(models.back().get(), { table.rows, table.cols });
        }
        input.append(sheet);
    }
    Options options;
    options.largeFileHandling = largeFileHandling;
    QStringList names;
    const QList<Sheet> planned = planSheets(
        input, options, &names, [&](const TableModel &model) { return sizes.value(&model); });

    QStringList actual;
    for (const Sheet &sheet : planned)
        actual.append(describe(sheet));
    QCOMPARE(actual, expected);
    QStringList plannedNames;
    for (const Sheet &sheet : planned)
        plannedNames.append(sheet.name);
    // The names handed back must match the planned sheets one for one, in the same order.
    QCOMPARE(names, plannedNames);
}

// Each worksheet of a split table reads its own stretch of the view's lists through its start
// row and column, so the lists travel unchanged with every block.
void TestXlsxPlan::splitKeepsViewLists()
{
    TableModel model(true);
    Sheet sheet;
    sheet.name = u"T"_qs;
    sheet.model = &model;
    sheet.fileLabel = u"t.csv"_qs;
    sheet.numberFormat = COMMA_DECIMAL;
    sheet.dateOrdering = DMY;
    sheet.rowHeights = { 20, 0, 30 };
    sheet.colWidths = { 75, 0 };
    // The model is empty; the callback claims twice the row limit, and the default options split,
    // which gives two blocks. A null names pointer is accepted.
    const QList<Sheet> planned = planSheets({ sheet }, Options(), nullptr, [](const TableModel &) {
        return TableSize { 2 * MaxSheetRows, 2 };
    });
    // Checked before the loop, which would pass without comparing anything on an empty plan.
    QCOMPARE(planned.size(), 2);
    for (const Sheet &block : planned) {
        QCOMPARE(block.rowHeights, sheet.rowHeights);
        QCOMPARE(block.colWidths, sheet.colWidths);
        QCOMPARE(block.fileLabel, sheet.fileLabel);
        QCOMPARE(block.numberFormat, COMMA_DECIMAL);
        QCOMPARE(block.dateOrdering, DMY);
        QCOMPARE(block.model.data(), &model);
    }
}

void TestXlsxPlan::sanitize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    QTest::newRow("forbidden characters become spaces") << u"a/b:c"_qs << 1 << u"a b c"_qs;
    QTest::newRow("every forbidden character")
        << u"x[y]z:w*v?u/t\\s"_qs << 1 << u"x y z w v u t s"_qs;
    QTest::newRow("doubled spaces collapse") << u"a    b"_qs << 1 << u"a b"_qs;
    QTest::newRow("apostrophes removed at both ends") << u"''it's''"_qs << 1 << u"it's"_qs;
    QTest::newRow("only forbidden characters and apostrophes")
        << u"'[]:*?/\\'"_qs << 3 << u"Sheet 3"_qs;
    QTest::newRow("empty text, position 0 still numbered 1") << QString() << 0 << u"Sheet 1"_qs;
    QTest::newRow("trimmed") << u"  Data  "_qs << 1 << u"Data"_qs;
    // The space is the 31st character: the cut keeps it, the trim then removes it and 30
    // characters remain.
    QTest::newRow("cut to 31 then trimmed")
        << u"abcdefghijklmnopqrstuvwxyz1234 6789"_qs << 1 << u"abcdefghijklmnopqrstuvwxyz1234"_qs;
    QTest::newRow("31 characters kept") << QString(31, u'n') << 1 << QString(31, u'n');
    // The emoji takes two UTF-16 units, 31 and 32, so a plain cut at 31 would keep half of it; the
    // whole character goes instead.
    QTest::newRow("a cut never splits a surrogate pair")
        << QString(30, u'n') + QString::fromUtf8("\xF0\x9F\x98\x80") << 1 << QString(30, u'n');
}

void TestXlsxPlan::sanitize()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, expected);
    QCOMPARE(sanitizeSheetName(text, position), expected);
}

void TestXlsxPlan::withSuffix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short name") << u"Data"_qs << u" (1)"_qs << u"Data (1)"_qs;
    QTest::newRow("no suffix") << u"a:b"_qs << QString() << u"a b"_qs;
    // The suffix is 8 characters long, which leaves 31 - 8 = 23 for the name.
    QTest::newRow("long name cut to leave room for the suffix")
        << QString(31, u'x') << u" (1 x 2)"_qs << QString(23, u'x') + u" (1 x 2)"_qs;
    // A cut to 31 - 4 = 27 characters ends in the space, which is trimmed, so 26 remain before the
    // suffix.
    QTest::newRow("cut then trimmed before the suffix")
        << QString(26, u'x') + u" yyyy"_qs << u" (3)"_qs << QString(26, u'x') + u" (3)"_qs;
    QTest::newRow("nothing left takes the fallback name")
        << u"'''"_qs << u" (2)"_qs << u"Sheet 4 (2)"_qs;
}

void TestXlsxPlan::withSuffix()
{
    QFETCH(QString, text);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    const QString name = sheetNameWithSuffix(text, suffix, 4);
    QCOMPARE(name, expected);
    QVERIFY(name.size() <= MaxSheetNameLength);
}

void TestXlsxPlan::unique_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free name") << u"Report"_qs << QStringList { u"Other"_qs } << u"Report"_qs;
    QTest::newRow("taken in another case")
        << u"report"_qs << QStringList { u"REPORT"_qs } << u"report (2)"_qs;
    QTest::newRow("next free counter")
        << u"Report"_qs << QStringList { u"Report"_qs, u"report (2)"_qs } << u"Report (3)"_qs;
    QTest::newRow("31 characters cut to 27 before (2)")
        << QString(31, u'a') << QStringList { QString(31, u'a') } << QString(27, u'a') + u" (2)"_qs;
    QTest::newRow("cut name trimmed before (2)")
        << QString(26, u'a') + u" bcde"_qs << QStringList { QString(26, u'a') + u" bcde"_qs }
        << QString(26, u'a') + u" (2)"_qs;
    QTest::newRow("sanitised before comparing")
        << u"a/b"_qs << QStringList { u"a b"_qs } << u"a b (2)"_qs;
    // Capital sigma and final sigma both fold to the medial form, while lower-casing letter by
    // letter would keep them apart and miss the clash.
    QTest::newRow("case folding: final sigma")
        << u"\u03c3\u03b1\u03c2"_qs << QStringList { u"\u03a3\u0391\u03a3"_qs }
        << u"\u03c3\u03b1\u03c2 (2)"_qs;
}

void TestXlsxPlan::unique()
{
    QFETCH(QString, text);
    QFETCH(QStringList, used);
    QFETCH(QString, expected);
    QCOMPARE(uniqueSheetName(text, used, 1), expected);
}

// Past the highest counter the name still has to be valid and unique: a longer counter
// follows, the name cut to keep within 31 characters.
void TestXlsxPlan::uniqueBeyondCounterLimit()
{
    const QString base = QString(30, u'q');
    QStringList used { base };
    // Fills the list with the names that counters 2 to 9999 yield, cut the same way as the
    // exporter cuts: 27 characters before (2), 24 before (9999).
    for (int k = 2; k <= MaxDuplicateCounter; ++k) {
        const QString suffix = QStringLiteral(" (%1)").arg(k);
        used.append(base.left(MaxSheetNameLength - suffix.size()) + suffix);
    }
    // Without the last entry, (9999) is the one counter still free.
    QCOMPARE(uniqueSheetName(base, used.mid(0, used.size() - 1), 1),
             QString(24, u'q') + u" (9999)"_qs);

    const QString next = uniqueSheetName(base, used, 1);
    QCOMPARE(next, QString(23, u'q') + u" (10000)"_qs);
    QVERIFY(next.size() <= MaxSheetNameLength);
    // A name that sanitising leaves unchanged is valid.
    QCOMPARE(sanitizeSheetName(next, 1), next);
}

// Sheets and options are queued to the export worker, so they must survive a QVariant.
void TestXlsxPlan::recordsTravelAsVariants()
{
    const Sheet defaults;
    QCOMPARE(defaults.numberFormat, DOT_DECIMAL);
    QCOMPARE(defaults.rowLimit, -1);
    QCOMPARE(defaults.colLimit, -1);
    QCOMPARE(defaults.dateOrdering, MDY);
    QVERIFY(!defaults.model);
    QCOMPARE(Options().detectDates, true);
    QCOMPARE(Options().largeFileHandling, 1);

    // A queued call looks up its argument types by name, so these exact qualified spellings must
    // be known to the meta-type system.
    QVERIFY(QMetaType::fromName("ExcelExport::Sheet").isValid());
    QVERIFY(QMetaType::fromName("QList<ExcelExport::Sheet>").isValid());
    QVERIFY(QMetaType::fromName("ExcelExport::Options").isValid());
    Sheet sheet;
    sheet.name = u"N"_qs;
    sheet.colWidths = { 3, 4 };
    const QVariant carried = QVariant::fromValue(QList<Sheet> { sheet });
    const QList<Sheet> back = carried.value<QList<Sheet>>();
    // A failed QCOMPARE returns from the test, so first() below is not reached on an empty list.
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first().name, u"N"_qs);
    QCOMPARE(back.first().colWidths, sheet.colWidths);
}

QTEST_GUILESS_MAIN(TestXlsxPlan)
#include "tst_xlsx_plan.moc"
