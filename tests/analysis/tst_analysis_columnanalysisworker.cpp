/*
 * Runs ColumnAnalysisWidgetWorker on CSV tables written on the spot and compares the figures it
 * delivers with hand-written or separately computed ones. Table writes and loads the CSV;
 * transposing and hiding rows follow, then a ColumnAnalysisParams points at the loaded data and
 * computeAnalysis is called directly. The spy on finishedSignal must exist before that call,
 * because the tests read the outcome from it: argument 0 says whether the run completed, argument
 * 1 holds the results. No event loop runs in between, so the signals must have reached their
 * receivers by the time computeAnalysis returns.
 */
#include "analysis/columnanalysiswidgetworker.h"
#include "core/threadpool.h"
#include "core/utilities_numbers.h"
#include "support/tabledatafixture.h"
#include "table/document/tabledata.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <climits>
#include <memory>
#include <random>

using IntVector = std::vector<int>;
// fields, non-empty, empty, minimum length, maximum length, value kinds
using Expected = QList<int>;

// addColumn and QFETCH carry the list of hidden rows inside a QVariant, which needs the type
// declared at global scope.
Q_DECLARE_METATYPE(IntVector)

namespace {

// Takes the second argument of the first emission. The spy must hold at least one, so callers
// compare finished.count() with 1 first.
std::vector<ColumnAnalysisResult> resultsOf(const QSignalSpy &spy)
{
    return spy.at(0).at(1).value<std::vector<ColumnAnalysisResult>>();
}

// Puts the members in the order of Expected, so that one QCOMPARE covers all six. The last is a
// bit set: 1 for a number, 2 for a date, 4 for other text, so 1 | 4 means both numbers and strings
// occurred.
Expected figures(const ColumnAnalysisResult &result)
{
    return { result.fieldCount, result.nonEmptyCount, result.emptyCount,
             result.minLength,  result.maxLength,     result.valueTypes };
}

struct Table
{
    // Members are destroyed in reverse order, so data goes before the fixture that wrote its file.
    TableDataFixture fixture;
    TableData data;
    bool load(const QByteArray &csv, EncodingType encoding = UTF8)
    {
        // An empty path means the file could not be written; the caller's QVERIFY then stops the
        // test before it works on an unloaded table.
        const QString path = fixture.write(QStringLiteral("table.csv"), csv);
        if (path.isEmpty())
            return false;
        TableDataFixture::loadSync(data, path, EDIT, encoding);
        return true;
    }
};

// Every check of the worker finds a report due.
void reportAtEveryCheck(Worker &worker, std::chrono::nanoseconds &now)
{
    // Each reading moves the clock on by a full second, so the reports do not depend on how fast
    // the machine is. The lambda keeps a reference to now, which must exist as long as the worker
    // reads the clock.
    worker.setProgressClock([&now] { return now += std::chrono::seconds(1); });
}

} // namespace

class TestColumnAnalysisWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void columns_data();
    void columns();
    void titlesRunOutAsEmpty();
    void emptyRequestFinishesAtOnce();
    void progressCoversEveryColumn();
    void cancelDuringTheThirdOfFiveColumns();
    void splitWalkMatchesReference_data();
    void splitWalkMatchesReference();
};

void TestColumnAnalysisWorker::initTestCase()
{
    // The spies store signal arguments as QVariants, so the result types have to be known before
    // the first spy records anything.
    ColumnAnalysisWidgetWorker::registerMetaTypes();
}

// Qt Test calls this after each data row, also when a check failed and left the test early. The
// limits set by splitWalkMatchesReference therefore do not carry over into the next row.
void TestColumnAnalysisWorker::cleanup()
{
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
}

void TestColumnAnalysisWorker::columns_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<IntVector>("hidden");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<int>("column");
    QTest::addColumn<Expected>("expected");

    // The fields are "abc", "" and "12.5": two filled, one empty, lengths 3 and 4. The empty one
    // adds neither a length nor a kind.
    QTest::newRow("word, empty field and number")
        << QByteArray("v\nabc\n\"\"\n12.5\n") << int(UTF8) << 1 << IntVector {} << false << 0
        << Expected { 3, 2, 1, 3, 4, 1 | 4 };
    // With nothing to measure the minimum length is reported as 0, not as the start value of a
    // search for the minimum.
    QTest::newRow("no non-empty field")
        << QByteArray("v\n\"\"\n\"\"\n") << int(UTF8) << 1 << IntVector {} << false << 0
        << Expected { 2, 0, 2, 0, 0, 0 };
    QTest::newRow("no data rows") << QByteArray("v\n") << int(UTF8) << 1 << IntVector {} << false
                                  << 0 << Expected { 0, 0, 0, 0, 0, 0 };
    // Rows 3, 5 and 7 are hidden and hold the longest text, which must not count.
    QTest::newRow("two header rows and three hidden data rows")
        << QByteArray("h1\nh2\na\nhiddenhidden\n\"\"\nhiddenhidden\n1\nhiddenhidden\nbb\n\"\"\n")
        << int(UTF8) << 2 << IntVector { 3, 5, 7 } << false << 0
        << Expected { 5, 3, 2, 1, 2, 1 | 4 };
    // Row numbers count from 0 and include the headers. Hiding row 1 must not shift the header
    // count onto row 2: "a" stays a data field and the five visible fields are the same as above.
    QTest::newRow("a hidden header row leaves the later hidden rows out")
        << QByteArray("h1\nh2\na\nhiddenhidden\n\"\"\nhiddenhidden\n1\nhiddenhidden\nbb\n\"\"\n")
        << int(UTF8) << 2 << IntVector { 1, 3, 5, 7 } << false << 0
        << Expected { 5, 3, 2, 1, 2, 1 | 4 };
    QTest::newRow("blanks only are a non-empty field of their length")
        << QByteArray("v\n\"   \"\n") << int(UTF8) << 1 << IntVector {} << false << 0
        << Expected { 1, 1, 0, 3, 3, 4 };
    // Lengths are UTF-16 code units: the first character is a surrogate pair and counts 2, the
    // second counts 1.
    QTest::newRow("a character outside the BMP counts two")
        << QByteArray("v\n\xF0\x9F\x98\x80\n\xC3\xA9\n") << int(UTF8) << 1 << IntVector {} << false
        << 0 << Expected { 2, 2, 0, 1, 2, 4 };
    // The accented letter is a single byte here and a single character after decoding, hence 5.
    // The "s" after it is no hex digit, so it ends the escape.
    QTest::newRow("Latin-1 bytes measured as decoded text")
        << QByteArray("v\ncaf\xE9s\n") << int(ISO8859_1) << 1 << IntVector {} << false << 0
        << Expected { 1, 1, 0, 5, 5, 4 };
    QTest::newRow("UTF-16 text decoded for every field")
        << QByteArray("v\n\xC3\xA9t\xC3\xA9\n42\n\"\"\n") << int(UTF16LE) << 1 << IntVector {}
        << false << 0 << Expected { 3, 2, 1, 2, 3, 1 | 4 };
    // Lengths 10 and 3; only the full date sets bit 2, while "3/4" sets bit 4.
    QTest::newRow("a date, and a short date-like text is a string")
        << QByteArray("v\n01/15/2024\n3/4\n") << int(UTF8) << 1 << IntVector {} << false << 0
        << Expected { 2, 2, 0, 3, 10, 2 | 4 };
    QTest::newRow("all three kinds")
        << QByteArray("v\n01/15/2024\n7\nword\n\"1.234,5\"\n") << int(UTF8) << 1 << IntVector {}
        << false << 0 << Expected { 4, 4, 0, 1, 10, 1 | 2 | 4 };
    QTest::newRow("no header rows") << QByteArray("5\n\"\"\n") << int(UTF8) << 0 << IntVector {}
                                    << false << 0 << Expected { 2, 1, 1, 1, 1, 1 };
    QTest::newRow("second column") << QByteArray("a,b\n1,xy\n2,\n") << int(UTF8) << 1
                                   << IntVector {} << false << 1 << Expected { 2, 1, 1, 2, 2, 4 };
    // Transposed, column 1 is the file's second line and its rows are the file's columns:
    // four of them against the storage's two rows.
    QTest::newRow("transposed table reads the column the user sees")
        << QByteArray("t,a,,bbb\nu,1,22,333\n") << int(UTF8) << 1 << IntVector {} << true << 1
        << Expected { 3, 3, 0, 1, 3, 1 };
    // Row 3 is a row as displayed, thus the file's fourth column. Without "333" the fields "1" and
    // "22" remain, so the maximum length drops from 3 to 2.
    QTest::newRow("transposed table leaves its hidden rows out")
        << QByteArray("t,a,,bbb\nu,1,22,333\n") << int(UTF8) << 1 << IntVector { 3 } << true << 1
        << Expected { 2, 2, 0, 1, 2, 1 };
    // Both data rows are still counted, each as an empty field; the run neither fails nor skips
    // the column.
    QTest::newRow("column outside the table reads empty fields")
        << QByteArray("v\n1\n2\n") << int(UTF8) << 1 << IntVector {} << false << 5
        << Expected { 2, 0, 2, 0, 0, 0 };
}

void TestColumnAnalysisWorker::columns()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, encoding);
    QFETCH(int, headerRows);
    QFETCH(IntVector, hidden);
    QFETCH(bool, transposed);
    QFETCH(int, column);
    QFETCH(Expected, expected);
    Table table;
    // The rows are written in UTF-8. For this encoding the text is converted first, and the byte
    // array copies two bytes for each code unit.
    if (encoding == UTF16LE) {
        const QString text = QString::fromUtf8(csv);
        csv = QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    }
    QVERIFY(table.load(csv, EncodingType(encoding)));
    // Transposing comes before hiding, because the hidden numbers refer to the rows of the
    // transposed table.
    if (transposed)
        table.data.toggleTranspose();
    if (!hidden.empty())
        table.data.hideRows(hidden);

    // The flag and the mutex are what a caller uses to cancel; nothing sets the flag here, so the
    // run must complete.
    ColumnAnalysisWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &ColumnAnalysisWidgetWorker::finishedSignal);
    ColumnAnalysisParams params;
    params.tableData = &table.data;
    params.columnTitles = { QStringLiteral("title") };
    params.columns = { column };
    params.headerRowCount = headerRows;
    worker.computeAnalysis(params);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    const std::vector<ColumnAnalysisResult> results = resultsOf(finished);
    QCOMPARE(results.size(), std::size_t(1));
    // The index is the position in the request, not the column number: the row that asks for
    // column 5 also expects 0.
    QCOMPARE(results[0].index, 0);
    QCOMPARE(results[0].title, QStringLiteral("title"));
    QCOMPARE(figures(results[0]), expected);
    QCOMPARE(results[0].nonEmptyCount + results[0].emptyCount, results[0].fieldCount);
}

// Titles belong to requested columns by position. With one title for two columns the second gets
// an empty title and is still analysed. The columns are asked for in reverse, and their kinds tell
// which was read: "x" gives 4, "1" gives 1.
void TestColumnAnalysisWorker::titlesRunOutAsEmpty()
{
    Table table;
    QVERIFY(table.load("a,b\n1,x\n"));
    ColumnAnalysisWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &ColumnAnalysisWidgetWorker::finishedSignal);
    ColumnAnalysisParams params;
    params.tableData = &table.data;
    params.columnTitles = { QStringLiteral("second") };
    params.columns = { 1, 0 };
    params.headerRowCount = 1;
    worker.computeAnalysis(params);
    QCOMPARE(finished.count(), 1);
    const std::vector<ColumnAnalysisResult> results = resultsOf(finished);
    QCOMPARE(results.size(), std::size_t(2));
    QCOMPARE(results[0].title, QStringLiteral("second"));
    QCOMPARE(results[0].valueTypes, 4);
    QCOMPARE(results[1].index, 1);
    QCOMPARE(results[1].title, QString());
    QCOMPARE(results[1].valueTypes, 1);
}

void TestColumnAnalysisWorker::emptyRequestFinishesAtOnce()
{
    ColumnAnalysisWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &ColumnAnalysisWidgetWorker::finishedSignal);
    // No columns are requested and no table is set. The worker must still emit finishedSignal
    // once, as a completed run, so that a receiver is not left waiting.
    worker.computeAnalysis(ColumnAnalysisParams());
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).toBool());
    QVERIFY(resultsOf(finished).empty());
}

void TestColumnAnalysisWorker::progressCoversEveryColumn()
{
    Table table;
    QVERIFY(table.load("a,b,c\n1,2,3\n4,5,6\n"));
    ColumnAnalysisWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    std::chrono::nanoseconds now {};
    reportAtEveryCheck(worker, now);
    QList<float> reports;
    // The worker is called on this thread, so the lambda runs directly during computeAnalysis and
    // reports is filled when it returns.
    connect(&worker, &Worker::updateProgressSignal, this,
            [&reports](float proportion) { reports.append(proportion); });
    QSignalSpy finished(&worker, &ColumnAnalysisWidgetWorker::finishedSignal);
    ColumnAnalysisParams params;
    params.tableData = &table.data;
    params.columns = { 0, 1, 2 };
    params.headerRowCount = 1;
    worker.computeAnalysis(params);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!reports.isEmpty());
    for (int i = 1; i < reports.size(); ++i)
        QVERIFY2(reports[i] >= reports[i - 1], "progress never goes back");
    // Each of the three columns owns a third. The first report must fall into the first share (up
    // to 0.333) and the last into the third (from 0.667); the bounds leave a little room for float
    // rounding.
    QVERIFY(reports.first() <= 0.34f);
    QVERIFY(reports.last() > 0.66f);
    QVERIFY(reports.last() <= 1.0f);
}

void TestColumnAnalysisWorker::cancelDuringTheThirdOfFiveColumns()
{
    Table table;
    QVERIFY(table.load("a,b,c,d,e\n1,2,3,4,5\nx,y,z,w,v\n"));
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    ColumnAnalysisWidgetWorker worker(flag, mutex);
    std::chrono::nanoseconds now {};
    reportAtEveryCheck(worker, now);
    // The third column owns 40 to 60 percent; the second reports at most 40.
    float cancelledAt = -1;
    // Only the first report above 0.41 cancels, as cancelledAt then stops being negative. QMutex
    // is not recursive and this runs inside the worker's emission, so the worker must not hold the
    // mutex while it reports.
    connect(&worker, &Worker::updateProgressSignal, this, [&](float proportion) {
        if (proportion > 0.41f && cancelledAt < 0) {
            QMutexLocker locker(mutex.get());
            *flag = true;
            cancelledAt = proportion;
        }
    });
    QSignalSpy finished(&worker, &ColumnAnalysisWidgetWorker::finishedSignal);
    ColumnAnalysisParams params;
    params.tableData = &table.data;
    params.columnTitles = { "a", "b", "c", "d", "e" };
    params.columns = { 0, 1, 2, 3, 4 };
    params.headerRowCount = 1;
    worker.computeAnalysis(params);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(cancelledAt > 0.4f && cancelledAt <= 0.6f);
    // A cancelled run still delivers the columns it had finished, here "a" and "b"; the third, cut
    // off midway, must not appear with partial figures.
    const std::vector<ColumnAnalysisResult> results = resultsOf(finished);
    QCOMPARE(results.size(), std::size_t(2));
    QCOMPARE(results[0].title, QStringLiteral("a"));
    QCOMPARE(results[1].title, QStringLiteral("b"));
    QCOMPARE(figures(results[1]), Expected({ 2, 2, 0, 1, 1, 1 | 4 }));
}

void TestColumnAnalysisWorker::splitWalkMatchesReference_data()
{
    // threads goes to the thread pool, transposed stores the column as one long line of the file,
    // and dates keeps the pool texts that contain a date.
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("dates");
    // Without dates the kinds never all show up, so every field is classified.
    QTest::newRow("one thread") << 1 << false << false;
    QTest::newRow("four threads") << 4 << false << false;
    QTest::newRow("four threads, with dates") << 4 << false << true;
    QTest::newRow("four threads, transposed") << 4 << true << false;
}

// Small blocks cut the column into many runs, each starting between hidden rows; the merged
// result must equal a walk over a plain list of the fields.
void TestColumnAnalysisWorker::splitWalkMatchesReference()
{
    QFETCH(int, threads);
    QFETCH(bool, transposed);
    QFETCH(bool, dates);
    const unsigned seed = 20261229u;
    // A fixed seed makes a failure repeatable with the same standard library; the distributions
    // below may draw differently in another one.
    std::mt19937 random(seed);
    // Repeats, texts past the short-field memo's reach, and non-ASCII texts that read as
    // numbers (a currency sign, a no-break space) or contain a digit.
    QStringList pool { "",
                       "",
                       "7",
                       "-12.5",
                       "word",
                       "ab",
                       "03/01/2024",
                       "  ",
                       "\xC3\xA9t\xC3\xA9",
                       "\xF0\x9F\x98\x80",
                       "1,234",
                       "x1y2",
                       "\xE2\x82\xAC"
                       "5",
                       "\xC2\xA0"
                       "42",
                       "caf\xC3\xA9 2024",
                       "order 12345 was shipped on 03/01/2024 by road",
                       "a text of forty characters without digit" };
    // Drops the plain date and the sentence that contains one, leaving 15 of 17 texts. The range
    // of pick is taken from the size, so this has to come first.
    if (!dates)
        pool.removeIf([](const QString &text) { return text.contains(QStringLiteral("/20")); });
    std::uniform_int_distribution<int> pick(0, int(pool.size()) - 1);
    std::bernoulli_distribution hide(0.2);
    const int rows = 3000;
    const int headerRows = 3;
    // Lines of the file: the analysed column's fields in order (one line each, or one line
    // of fields when transposed).
    QStringList fields;
    IntVector hidden;
    // Rows are visited in ascending order, so hidden ends up sorted, as binary_search below
    // requires. Header rows can be hidden too, which must not change the result.
    for (int row = 0; row < rows; ++row) {
        fields.append(pool.at(pick(random)));
        if (hide(random))
            hidden.push_back(row);
    }
    QByteArray csv;
    // The quotes keep "1,234" one field when fields are joined by commas. No text in the pool
    // contains a quote, so none has to be doubled.
    const auto quoted
        = [](const QString &text) { return QByteArray("\"").append(text.toUtf8()).append('"'); };
    if (transposed) {
        QByteArrayList line;
        for (const QString &field : fields)
            line.append(quoted(field));
        csv = line.join(',') + '\n';
    } else {
        for (const QString &field : fields)
            csv += quoted(field) + '\n';
    }
    Table table;
    QVERIFY(table.load(csv));
    if (transposed)
        table.data.toggleTranspose();
    table.data.hideRows(hidden);

    // Same order as Expected. The minimum starts at INT_MAX so that the first filled field
    // replaces it, and is set to 0 afterwards if there was none.
    Expected reference { 0, 0, 0, INT_MAX, 0, 0 };
    unsigned kinds = 0;
    // Plain single-threaded walk over the source texts, without TableData: skip headers and hidden
    // rows, count, and measure only filled fields.
    for (int row = headerRows; row < rows; ++row) {
        if (std::binary_search(hidden.begin(), hidden.end(), row))
            continue;
        const QString &text = fields.at(row);
        ++reference[0];
        if (text.isEmpty()) {
            ++reference[2];
            continue;
        }
        ++reference[1];
        reference[3] = std::min(reference[3], int(text.size()));
        reference[4] = std::max(reference[4], int(text.size()));
        Utilities::accumulateValueTypeFlags(kinds, text);
    }
    if (reference[1] == 0)
        reference[3] = 0;
    reference[5] = int(kinds);
    // Makes sure the random draw produced a date exactly when the data row asks for one; otherwise
    // the row would not test the case it is named after.
    QCOMPARE(bool(kinds & Utilities::DateValue), dates);

    ThreadPool::setThreadLimit(threads);
    // The limits must be in place before computeAnalysis. With blocks as small as 37, the 2997
    // rows below the headers can be cut into as many as 81 runs.
    ThreadPool::setSmallestBlock(37);
    ColumnAnalysisWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &ColumnAnalysisWidgetWorker::finishedSignal);
    ColumnAnalysisParams params;
    params.tableData = &table.data;
    params.columns = { 0 };
    params.headerRowCount = headerRows;
    worker.computeAnalysis(params);
    QCOMPARE(finished.count(), 1);
    const ColumnAnalysisResult result = resultsOf(finished).at(0);
    // QCOMPARE leaves the function on a mismatch, so the seed has to be printed before it.
    if (figures(result) != reference)
        qWarning("seed %u", seed);
    QCOMPARE(figures(result), reference);
}

QTEST_MAIN(TestColumnAnalysisWorker)
#include "tst_analysis_columnanalysisworker.moc"
