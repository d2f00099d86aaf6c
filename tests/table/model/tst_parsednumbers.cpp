// Numbers a filter job reads from a column of an in-memory or Stream Edit table are kept for
// the jobs after it: a second filter, a sort and the status-bar statistics give what a table that
// never kept any gives, and an edit of the column between two jobs is never answered from numbers
// read before it.

#include "core/threadpool.h"
#include "core/utilities_numbers.h"
#include "support/modeljobs.h"
#include "support/tabledatafixture.h"
#include "support/threadcounts.h"
#include "table/document/filterevaluation.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/parsednumbercache.h"

#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

namespace {

// Column 0 holds every kind of cell the readers tell apart; column 1 a row label.
QByteArray numberKindsCsv()
{
    const QList<QByteArray> cells = { "12",
                                      "-3",
                                      "0",
                                      "-0",
                                      "+5",
                                      "3.25",
                                      "-0.5",
                                      "007",
                                      "0.5",
                                      "\"1,500\"",
                                      "1 500",
                                      "",
                                      "abc",
                                      "1e3",
                                      "5.",
                                      ".5",
                                      "$5",
                                      " 7",
                                      "7 ",
                                      "\"42\"",
                                      "0x10",
                                      "123456789012345",
                                      "-12345678901234",
                                      "1234567890123456",
                                      "12345678901234567",
                                      "99999999999999999999",
                                      "00",
                                      "0.000001",
                                      "\xd9\xa1\xd9\xa2",
                                      "4",
                                      "-7.125",
                                      "1,5",
                                      "2",
                                      "qz 3" };
    QByteArray csv;
    for (qsizetype i = 0; i < cells.size(); ++i)
        csv += cells[i] + ",r" + QByteArray::number(i) + '\n';
    return csv;
}

using ModelJobs::columnFilter;
using ModelJobs::keepsNumbers;
using ModelJobs::rejectedAsText;
using ModelJobs::rejectedRows;

std::vector<int> sortOrder(TableModel &model, int col, SortType order)
{
    std::vector<int> permutation;
    // On the document's worker thread, as the window sorts.
    if (!model.tableData.getSortIndexes(permutation, col, Axis::Row, order, 0, MDY, true))
        permutation.assign(1, -1);
    return permutation;
}

// The status-bar sum and count of column col, as the status bar writes them.
QString columnStats(TableModel &model, int col)
{
    Range column(0, col, model.getVisibleRowCount() - 1, col, 1);
    column.type = RangeType::Block;
    const StatusBarStatsParams params = ModelJobs::statusBarStats(model, RangeVector { column });
    TableModelWorker worker;
    QSignalSpy spy(&worker, &TableModelWorker::statusBarStatsFinishedSignal);
    worker.computeStatusBarStats(params);
    if (spy.count() != 1)
        return QStringLiteral("none");
    const auto result = spy.at(0).at(0).value<StatusBarStatsResult>();
    return QStringLiteral("%1 in %2")
        .arg(Utilities::doubleToLocaleString(result.sum, true, u'.', u','))
        .arg(result.count);
}

class LoadedModel
{
public:
    explicit LoadedModel(const QByteArray &csv, FileHandlingModeType mode = EDIT)
        : mode(mode)
    {
        path = fixture.write(QStringLiteral("numbers.csv"), csv);
        load();
    }
    void load()
    {
        model.loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    }
    TableDataFixture fixture;
    FileHandlingModeType mode;
    QString path;
    TableModel model { true };
};

// Single number comparisons, which keep the numbers they read.
QStringList numberPatterns()
{
    return { QStringLiteral("<5"),       QStringLiteral(">=-3.5"), QStringLiteral("!<0"),
             QStringLiteral(">0.25"),    QStringLiteral("-1-5"),   QStringLiteral("10+"),
             QStringLiteral("<1000000"), QStringLiteral(">-1"),    QStringLiteral("<=0"),
             QStringLiteral("0.5--0.5") };
}

// Those and filters that read each cell their own way beside numbers kept.
QStringList everyPattern()
{
    return numberPatterns()
        + QStringList { QStringLiteral("<=1,500"), QStringLiteral("<123456789012345678"),
                        QStringLiteral("1*"), QStringLiteral("<5 | >100") };
}

} // namespace

class TestParsedNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void jobsAfterAFilterGiveWhatAColdTableGives_data();
    void jobsAfterAFilterGiveWhatAColdTableGives();
    void changeBetweenTwoFiltersReachesTheSecond_data();
    void changeBetweenTwoFiltersReachesTheSecond();
    void whichTablesKeepNumbers_data();
    void whichTablesKeepNumbers();
    void cancelledFilterKeepsNothing();

private:
    void changeReachesTheSecondFilter(FileHandlingModeType mode);
};

void TestParsedNumbers::cleanup()
{
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
}

void TestParsedNumbers::jobsAfterAFilterGiveWhatAColdTableGives_data()
{
    QTest::addColumn<QString>("pattern");
    for (const QString &pattern : numberPatterns())
        QTest::newRow(qPrintable(pattern)) << pattern;
}

// A table that kept the numbers of its first filter answers the same filter, the other
// number filters, both sorts and the statistics as a table loaded afresh, on one thread and
// on several.
void TestParsedNumbers::jobsAfterAFilterGiveWhatAColdTableGives()
{
    QFETCH(QString, pattern);
    const QByteArray csv = numberKindsCsv();
    // Each entry names a job and says "same" when the table that kept numbers answered as
    // one that kept none.
    const auto same
        = [](bool equal) { return equal ? QStringLiteral("same") : QStringLiteral("DIFFERENT"); };
    const auto jobs = [&] {
        QStringList out;
        LoadedModel warm(csv);
        const std::vector<int> first = rejectedRows(warm.model, 0, pattern);
        out << QStringLiteral("numbers kept: %1").arg(same(keepsNumbers(warm.model)));
        for (const QString &other : everyPattern()) {
            LoadedModel cold(csv);
            const std::vector<int> expected = rejectedRows(cold.model, 0, other);
            out << QStringLiteral("filter %1 as text: %2")
                       .arg(other, same(expected == rejectedAsText(cold.model, 0, other)));
            out << QStringLiteral("filter %1: %2")
                       .arg(other, same(rejectedRows(warm.model, 0, other) == expected));
        }
        out << QStringLiteral("first filter again: %1")
                   .arg(same(rejectedRows(warm.model, 0, pattern) == first));
        for (const SortType order : { SortType::Ascending, SortType::Descending }) {
            LoadedModel cold(csv);
            out << QStringLiteral("sort %1: %2")
                       .arg(int(order))
                       .arg(same(sortOrder(warm.model, 0, order)
                                 == sortOrder(cold.model, 0, order)));
        }
        LoadedModel cold(csv);
        const QString stats = columnStats(warm.model, 0);
        out << QStringLiteral("statistics %1: %2")
                   .arg(stats, same(stats == columnStats(cold.model, 0)));
        return out;
    };
    for (const QString &entry : jobs())
        QVERIFY2(entry.endsWith(QLatin1String(": same")), qPrintable(entry));
    compareOneAndSeveralThreads(jobs);
}

using Change = std::function<void(LoadedModel &)>;
Q_DECLARE_METATYPE(Change)

void TestParsedNumbers::changeBetweenTwoFiltersReachesTheSecond_data()
{
    QTest::addColumn<Change>("before");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("pattern");
    const Change unchanged = [](LoadedModel &) {};
    const auto set = [](int row, int col, const char *text) {
        return [=](LoadedModel &loaded) {
            loaded.model.tableData.setCellData(row, col, QString::fromUtf8(text));
        };
    };
    const auto both = [](Change a, Change b) {
        return [=](LoadedModel &loaded) {
            a(loaded);
            b(loaded);
        };
    };
    QTest::newRow("number edited into a larger one")
        << unchanged << Change(set(0, 0, "90")) << "<50";
    QTest::newRow("number edited into one the filter takes")
        << unchanged << Change(set(0, 0, "90")) << ">50";
    QTest::newRow("number edited into a text")
        << unchanged << Change(set(1, 0, "minus three")) << "<0";
    QTest::newRow("text edited into a number") << unchanged << Change(set(12, 0, "-40")) << "<0";
    QTest::newRow("number emptied") << unchanged << Change(set(2, 0, "")) << "!<1";
    // Set back to the loaded text, the cell reads from the file again.
    QTest::newRow("edit put back")
        << unchanged << Change(both(set(0, 0, "90"), set(0, 0, "12"))) << "<50";
    // The first filter reads the edited text; the loaded one reads again once it is undone.
    QTest::newRow("edit made before the first filter, put back")
        << Change(set(0, 0, "90")) << Change(set(0, 0, "12")) << "<50";
    QTest::newRow("rows inserted above") << unchanged << Change([](LoadedModel &loaded) {
        loaded.model.tableData.insertRows(0, 3);
        loaded.model.tableData.setCellData(1, 0, QStringLiteral("-9"));
    }) << "<0";
    QTest::newRow("row removed") << unchanged << Change([](LoadedModel &loaded) {
        loaded.model.tableData.removeRows(1, 2);
    }) << "<0";
    // The column filtered second is another column of the file.
    QTest::newRow("column inserted before")
        << unchanged << Change([](LoadedModel &loaded) { loaded.model.tableData.insertCols(0, 1); })
        << "<0";
    QTest::newRow("column removed before") << unchanged << Change([](LoadedModel &loaded) {
        loaded.model.tableData.insertCols(0, 1);
        loaded.model.tableData.setCellData(4, 0, QStringLiteral("-2"));
        loaded.model.tableData.removeCols(0, 1);
    }) << "<0";
    QTest::newRow("columns swapped")
        << unchanged << Change([](LoadedModel &loaded) { loaded.model.tableData.moveCol(0, 1); })
        << "<0";
    QTest::newRow("rows sorted") << unchanged << Change([](LoadedModel &loaded) {
        std::vector<int> permutation;
        loaded.model.tableData.getSortIndexes(permutation, 1, Axis::Row, SortType::Descending, 0,
                                              MDY, false);
        loaded.model.tableData.sortRows(permutation);
        loaded.model.tableData.setCellData(5, 0, QStringLiteral("-1"));
    }) << "<0";
    QTest::newRow("file changed and reloaded") << unchanged << Change([](LoadedModel &loaded) {
        QVERIFY(writeFile(loaded.path, "-1,a\n5,b\n-2,c\n"));
        loaded.load();
    }) << "<0";
    QTest::newRow("transposed") << unchanged << Change([](LoadedModel &loaded) {
        loaded.model.tableData.toggleTranspose();
    }) << "<1";
}

// The second filter answers for the table as it is after the change, whatever the first one
// kept.
void TestParsedNumbers::changeBetweenTwoFiltersReachesTheSecond()
{
    for (const FileHandlingModeType mode : { EDIT, STREAM_EDIT }) {
        changeReachesTheSecondFilter(mode);
        if (QTest::currentTestFailed()) {
            qWarning("in mode %d", int(mode));
            return;
        }
    }
}

void TestParsedNumbers::changeReachesTheSecondFilter(FileHandlingModeType mode)
{
    QFETCH(Change, before);
    QFETCH(Change, change);
    QFETCH(QString, pattern);
    LoadedModel loaded(numberKindsCsv(), mode);
    TableModel &model = loaded.model;
    before(loaded);
    QCOMPARE(rejectedRows(model, 0, pattern), rejectedAsText(model, 0, pattern));
    QVERIFY(keepsNumbers(model));
    change(loaded);
    QCOMPARE(rejectedRows(model, 0, pattern), rejectedAsText(model, 0, pattern));
    // And so do the sort and the statistics, against a table that keeps nothing.
    const std::vector<int> sorted = sortOrder(model, 0, SortType::Ascending);
    const QString stats = columnStats(model, 0);
    auto *store = dynamic_cast<EditableDataContainer *>(model.tableData.container);
    QVERIFY(store);
    ParsedNumberCache::shared().drop(store->resetCount());
    QCOMPARE(sorted, sortOrder(model, 0, SortType::Ascending));
    QCOMPARE(stats, columnStats(model, 0));
}

void TestParsedNumbers::whichTablesKeepNumbers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Edit, number comparison") << int(EDIT) << "<5" << false << true;
    QTest::newRow("Edit, text pattern") << int(EDIT) << "1*" << false << false;
    QTest::newRow("Edit, two comparisons") << int(EDIT) << "<5 | >100" << false << false;
    QTest::newRow("Stream Edit, number comparison") << int(STREAM_EDIT) << "<5" << false << true;
    // Its cells read as empty once the file is cut short: no number read so is kept.
    QTest::newRow("Stream Edit, source cut short") << int(STREAM_EDIT) << "<5" << true << false;
}

void TestParsedNumbers::whichTablesKeepNumbers()
{
    QFETCH(int, mode);
    QFETCH(QString, pattern);
    QFETCH(bool, unreadable);
    QFETCH(bool, kept);
    LoadedModel loaded(numberKindsCsv(), FileHandlingModeType(mode));
    if (unreadable)
        QVERIFY(QFile::resize(loaded.path, 0));
    QCOMPARE(rejectedRows(loaded.model, 0, pattern), rejectedAsText(loaded.model, 0, pattern));
    QCOMPARE(keepsNumbers(loaded.model), kept);
    // Closing the table gives them back.
    const auto *store
        = dynamic_cast<const EditableDataContainer *>(loaded.model.tableData.container);
    QVERIFY(store);
    const quint64 contents = store->resetCount();
    loaded.model.tableData.clear();
    QVERIFY(!ParsedNumberCache::shared().holds(contents));
}

// A filter stopped before it read every row keeps none of the numbers it read.
void TestParsedNumbers::cancelledFilterKeepsNothing()
{
    QByteArray csv;
    for (int r = 0; r < 20000; ++r)
        csv += QByteArray::number(r % 97) + '\n';
    LoadedModel loaded(csv);
    std::vector<FilterData> filters { columnFilter(0, QStringLiteral("<5")) };
    const std::vector<int> none;
    std::vector<int> rejected;
    // A job started after the cancel reads no further than its first check.
    const auto cancelled = std::make_shared<bool>(true);
    TableModelWorker worker(cancelled, std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &TableModelWorker::applyColumnFiltersFinishedSignal);
    worker.applyColumnFilters(&rejected, &filters, &loaded.model, &none, &none);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!finished.at(0).at(0).toBool());
    QVERIFY(!keepsNumbers(loaded.model));
}

QTEST_MAIN(TestParsedNumbers)
#include "tst_parsednumbers.moc"
