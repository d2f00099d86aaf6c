// The document's whole-table jobs on one thread and on several: sort permutations, find-all
// and replace-all must be the same on random tables with quoted, empty and edited cells,
// inserted rows and columns, repeated keys, hidden rows and columns and transposition.

#include "core/threadpool.h"
#include "core/utilities_ordering.h"
#include "support/randomtable.h"
#include "support/tabledatafixture.h"
#include "support/threadcounts.h"
#include "table/document/tabledata.h"

#include <QTextCodec>
#include <QtTest>

#include <functional>

namespace {

FindReplaceQuery query(const QString &text, bool regex, bool wholeWord, bool caseSensitive,
                       const QString &replace = QString())
{
    FindReplaceQuery q;
    q.mode = 0;
    q.findText = text;
    q.replaceText = replace;
    q.regex = regex;
    q.wholeWord = wholeWord;
    q.caseSensitive = caseSensitive;
    return q;
}

QString describe(const RangeVector &results)
{
    QStringList lines;
    for (const Range &found : results)
        lines << QStringLiteral("%1,%2 %3 <- %4")
                     .arg(found.startRow)
                     .arg(found.startCol)
                     .arg(found.value.toString(), found.previousValue.toString());
    return lines.join(u'\n');
}

QString describe(const FoundCells &results)
{
    QStringList lines;
    for (std::size_t i = 0; i < results.size(); ++i)
        lines << QStringLiteral("%1,%2 %3 x%4")
                     .arg(results[i].row)
                     .arg(results[i].col)
                     .arg(results.text(i))
                     .arg(results[i].matchCount);
    return lines.join(u'\n');
}

// Every job's result, one entry per job; the replacements only with replace.
QStringList runJobs(TableData &data, bool replace = true)
{
    QStringList out;
    const int keyLines = std::min(5, data.getDataColCount());
    for (const bool caseSensitive : { true, false }) {
        data.caseSensitiveSorting = caseSensitive;
        for (int line = 0; line < keyLines; ++line) {
            for (const SortType order : { SortType::Ascending, SortType::Descending }) {
                std::vector<int> permutation;
                const bool done
                    = data.getSortIndexes(permutation, line, Axis::Row, order, 1, MDY, true);
                QStringList entries;
                for (int p : permutation)
                    entries << QString::number(p);
                out << QStringLiteral("sort %1 %2 %3 %4: %5")
                           .arg(line)
                           .arg(int(order))
                           .arg(caseSensitive)
                           .arg(done)
                           .arg(entries.join(u' '));
            }
        }
    }
    data.caseSensitiveSorting = true;
    const QList<FindReplaceQuery> queries
        = { query(QStringLiteral("qz"), false, false, true),
            query(QStringLiteral("A"), false, false, false),
            query(QStringLiteral("1"), false, false, true, QStringLiteral("one")),
            query(QStringLiteral("\""), false, false, true, QStringLiteral("'")),
            query(QStringLiteral("é"), false, false, false),
            query(QStringLiteral("apple"), false, true, false, QStringLiteral("pear")),
            query(QStringLiteral("x\\d+"), true, false, true, QStringLiteral("y")) };
    for (const FindReplaceQuery &q : queries) {
        out << QStringLiteral("find %1:\n%2").arg(q.findText, describe(data.findAll(q)));
        if (replace && !q.replaceText.isEmpty())
            out << QStringLiteral("replace %1:\n%2").arg(q.findText, describe(data.replaceAll(q)));
    }
    return out;
}

// Where find next (forward) or previous from each of some shown cells lands, next to where
// the one-thread walk of the shown grid lands: the first matching cell after the start in
// row-major order of the shown rows and columns, round past the end, the start itself last
// (before, going backward). The queries match no empty cell, so the cells a backward walk
// passes over beyond a row's end cannot change the answer.
void checkFindStepsAgainstTheShownOrder(TableData &data, const QString &run)
{
    std::vector<int> rows;
    std::vector<int> cols;
    data.getVisibleRawIndexes(rows, cols);
    const qint64 total = qint64(rows.size()) * qint64(cols.size());
    QVERIFY(total > 0);
    const auto cellName = [&](qint64 key) {
        return key < 0 ? QStringLiteral("none")
                       : QStringLiteral("%1,%2")
                             .arg(rows[std::size_t(key / qint64(cols.size()))])
                             .arg(cols[std::size_t(key % qint64(cols.size()))]);
    };
    for (const FindReplaceQuery &q : { query(QStringLiteral("qz"), false, false, true),
                                       query(QStringLiteral("A"), false, false, false),
                                       query(QStringLiteral("x\\d+"), true, false, true) }) {
        std::vector<qint64> matches;
        for (qint64 key = 0; key < total; ++key) {
            if (data.cellMatchesQuery(q, int(key / qint64(cols.size())),
                                      int(key % qint64(cols.size()))))
                matches.push_back(key);
        }
        for (qint64 start = 0; start < total; start += std::max<qint64>(1, total / 23)) {
            for (const bool forward : { true, false }) {
                qint64 expected = -1;
                if (!matches.empty()) {
                    const auto after = std::upper_bound(matches.begin(), matches.end(), start);
                    const auto before = std::lower_bound(matches.begin(), matches.end(), start);
                    if (forward)
                        expected = after != matches.end() ? *after : matches.front();
                    else
                        expected = before != matches.begin() ? *(before - 1) : matches.back();
                }
                const Range from(rows[std::size_t(start / qint64(cols.size()))],
                                 cols[std::size_t(start % qint64(cols.size()))], 0);
                const Range found = forward ? data.findNextMatch(q, from, false)
                                            : data.findPrevMatch(q, from, false);
                const QString got = found.type == RangeType::None
                    ? QStringLiteral("none")
                    : QStringLiteral("%1,%2").arg(found.startRow).arg(found.startCol);
                QVERIFY2(got == cellName(expected),
                         qPrintable(
                             QStringLiteral("%1: %2 %3 from %4 gave %5, the walk %6")
                                 .arg(run, q.findText,
                                      forward ? QStringLiteral("next") : QStringLiteral("previous"),
                                      cellName(start), got, cellName(expected))));
            }
        }
    }
}

using Change = std::function<void(TableData &)>;

const Change noChange = [](TableData &) {};
const Change editedCells = [](TableData &data) {
    data.setCellData(3, 1, QStringLiteral("edited qz"));
    data.setCellData(10, 0, QStringLiteral("-5"));
    data.setCellData(11, 2, QString());
    data.insertRows(20, 3);
    data.setCellData(21, 1, QStringLiteral("added 1 qz"));
    data.insertCols(2, 1);
    data.setCellData(5, 2, QStringLiteral("apple"));
};
const Change hiddenLines = [](TableData &data) {
    data.hiddenRows = { 0, 4, 5, 6, 90, 91 };
    data.hiddenCols = { 1 };
};
const Change sortedRows = [](TableData &data) {
    std::vector<int> permutation;
    data.getSortIndexes(permutation, 0, Axis::Row, SortType::Descending, 1, MDY, true);
    data.sortRows(permutation);
};

// Edits over loaded rows that a search passes over when their loaded bytes cannot match: cells
// that now hold "qz" (one in an inserted row), one that held it and no longer does, an inserted
// column, deleted rows, then the rows out of storage order.
const Change editedOverPassedRows = [](TableData &data) {
    editedCells(data);
    bool cleared = false;
    for (int r = 30; r < data.getDataRowCount() && !cleared; ++r) {
        for (int c = 0; c < data.getDataColCount() && !cleared; ++c) {
            if (data.rawCellText(r, c).contains(QStringLiteral("qz")))
                cleared = data.setCellData(r, c, QStringLiteral("gone"));
        }
    }
    QVERIFY(cleared);
    QVERIFY(data.removeRows(40, 25));
    QVERIFY(data.setCellData(50, 0, QStringLiteral("qz after the deleted rows")));
    sortedRows(data);
};

// The permutation getSortIndexes gives, from each key cell's text compared as the ordering
// of cell texts says, ties in the order of the lines.
std::vector<int> textOrderPermutation(const TableData &data, int col, bool descending,
                                      int headerCount)
{
    const int n = data.getDataRowCount();
    std::vector<QString> texts;
    for (int r = 0; r < n; ++r)
        texts.push_back(data.rawCellText(r, col));
    std::vector<int> order;
    for (int r = headerCount; r < n; ++r)
        order.push_back(r);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return Utilities::valueSortKeyLessThan(Utilities::valueSortKey(texts[std::size_t(a)]),
                                               Utilities::valueSortKey(texts[std::size_t(b)]),
                                               descending);
    });
    std::vector<int> permutation(static_cast<std::size_t>(n));
    for (int r = 0; r < headerCount; ++r)
        permutation[std::size_t(r)] = r;
    for (std::size_t k = 0; k < order.size(); ++k)
        permutation[std::size_t(order[k])] = headerCount + int(k);
    return permutation;
}

} // namespace

class TestParallelJobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void sameOnEveryThreadCount_data();
    void sameOnEveryThreadCount();
    void bytesReadAsTheirTexts_data();
    void bytesReadAsTheirTexts();
    void numberKeysSortAsTheirTexts_data();
    void numberKeysSortAsTheirTexts();
    void caseFoldingCellsAreSearched();
    void sortsOutOfStorageOrderAsLoadedInThatOrder_data();
    void sortsOutOfStorageOrderAsLoadedInThatOrder();
    void sameInEveryStorage_data();
    void sameInEveryStorage();
    void findStepsFollowTheShownOrder_data();
    void findStepsFollowTheShownOrder();
};

void TestParallelJobs::cleanup()
{
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
}

Q_DECLARE_METATYPE(Change)

void TestParallelJobs::sameOnEveryThreadCount_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("rows");
    QTest::addColumn<Change>("change");
    const Change &none = noChange;
    const Change &edited = editedCells;
    const Change &hidden = hiddenLines;
    const Change transposed = [](TableData &data) { data.toggleTranspose(); };
    const Change &sorted = sortedRows;
    QTest::newRow("seed 7, as loaded") << 7u << 400 << none;
    QTest::newRow("seed 8, edited and inserted cells") << 8u << 300 << edited;
    QTest::newRow("seed 9, hidden rows and a hidden column") << 9u << 300 << hidden;
    QTest::newRow("seed 10, transposed") << 10u << 60 << transposed;
    QTest::newRow("seed 11, rows out of storage order") << 11u << 500 << sorted;
    QTest::newRow("seed 12, one row") << 12u << 1 << none;
}

void TestParallelJobs::sameOnEveryThreadCount()
{
    QFETCH(quint32, seed);
    QFETCH(int, rows);
    QFETCH(Change, change);
    TableDataFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("random.csv"),
                        RandomTable::toCsv(RandomTable::randomCells(seed, rows), seed));
    QVERIFY(!path.isEmpty());
    TableData data;
    TableDataFixture::loadSync(data, path);
    QCOMPARE(data.getDataRowCount(true), rows);
    change(data);

    compareOneAndSeveralThreads([&] { return runJobs(data); });
}

void TestParallelJobs::bytesReadAsTheirTexts_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<Change>("change");
    QTest::newRow("seed 31") << 31u << noChange;
    QTest::newRow("seed 32") << 32u << noChange;
    QTest::newRow("seed 33, edited and inserted cells") << 33u << editedCells;
    QTest::newRow("seed 34, hidden rows and a hidden column") << 34u << hiddenLines;
    QTest::newRow("seed 35, rows out of storage order") << 35u << sortedRows;
}

// UTF-8 cells are tested on their bytes where that is exact, and searches pass over rows
// whose loaded bytes cannot match; the same table in Windows-1252 always goes through the
// decoded texts of every cell, and every result must be the same.
void TestParallelJobs::bytesReadAsTheirTexts()
{
    QFETCH(quint32, seed);
    QFETCH(Change, change);
    TableDataFixture fixture;
    const QByteArray utf8 = RandomTable::toCsv(RandomTable::randomCells(seed, 300), seed);
    QTextCodec *codec = QTextCodec::codecForName("windows-1252");
    QVERIFY(codec);
    const QString utf8Path = fixture.write(QStringLiteral("utf8.csv"), utf8);
    const QString windowsPath
        = fixture.write(QStringLiteral("windows.csv"), codec->fromUnicode(QString::fromUtf8(utf8)));
    TableData bytes;
    TableDataFixture::loadSync(bytes, utf8Path);
    TableData texts;
    TableDataFixture::loadSync(texts, windowsPath, EDIT, WINDOWS_1252);
    QCOMPARE(texts.getDataRowCount(true), 300);
    change(bytes);
    change(texts);
    const QStringList expected = runJobs(texts);
    const QStringList actual = runJobs(bytes);
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(actual[i], expected[i]);
}

void TestParallelJobs::numberKeysSortAsTheirTexts_data()
{
    QTest::addColumn<QByteArray>("column");
    QTest::addColumn<bool>("descending");
    const QByteArray mixed = "key\n5\n-0\n0\n\n2.50\n2.5\n-7\n1e3\n\n0.0\n5\n-1000\n";
    QTest::newRow("numbers and empty cells, ascending") << mixed << false;
    QTest::newRow("numbers and empty cells, descending") << mixed << true;
    QTest::newRow("a text among the numbers") << QByteArray("key\n3\nthree\n1\n\n2\n") << false;
    QTest::newRow("a leading zero among the numbers") << QByteArray("key\n3\n007\n1\n") << true;
}

// Number keys sort by a radix of their bits; the order must be the one the texts' keys give,
// equal numbers (zero and negative zero, 2.5 and 2.50) in their lines' order, on one thread
// and on several.
void TestParallelJobs::numberKeysSortAsTheirTexts()
{
    QFETCH(QByteArray, column);
    QFETCH(bool, descending);
    TableDataFixture fixture;
    // Many copies, so that the blocks of the sort hold ties across their bounds.
    QByteArray csv = column;
    const QByteArray body = column.mid(column.indexOf('\n') + 1);
    for (int copy = 0; copy < 40; ++copy)
        csv += body;
    const QString path = fixture.write(QStringLiteral("numbers.csv"), csv);
    TableData data;
    TableDataFixture::loadSync(data, path);
    const std::vector<int> expected = textOrderPermutation(data, 0, descending, 1);
    for (const int threads : { 1, 4 }) {
        ThreadPool::setThreadLimit(threads);
        ThreadPool::setSmallestBlock(threads > 1 ? 5 : 0);
        std::vector<int> permutation;
        QVERIFY(data.getSortIndexes(permutation, 0, Axis::Row,
                                    descending ? SortType::Descending : SortType::Ascending, 1, MDY,
                                    true));
        QCOMPARE(permutation, expected);
    }
}

// Without regard to case, a character beyond ASCII can fold to the ASCII letter searched
// for; a row holding one is searched although its bytes hold no such letter.
void TestParallelJobs::caseFoldingCellsAreSearched()
{
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("folding.csv"),
                                       QStringLiteral("a,b\nx,1\n\u212A,2\nsk,3\ny,4\n").toUtf8());
    TableData data;
    TableDataFixture::loadSync(data, path);
    QStringList found;
    for (const FoundCell &cell : data.findAll(query(QStringLiteral("K"), false, false, false)))
        found << QStringLiteral("%1,%2").arg(cell.row).arg(cell.col);
    QCOMPARE(found, QStringList({ QStringLiteral("2,0"), QStringLiteral("3,0") }));
}

void TestParallelJobs::sortsOutOfStorageOrderAsLoadedInThatOrder_data()
{
    QTest::addColumn<QList<QStringList>>("table");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("dateOrdering");
    QTest::newRow("random cells") << RandomTable::randomCells(41, 300) << noChange << int(MDY);
    QTest::newRow("edited and inserted cells")
        << RandomTable::randomCells(42, 300) << editedCells << int(MDY);
    // Reversed, the first date shown has a time with AM or PM, which does not sort as its
    // text, while the first one stored is a plain date, which does; every other cell is a
    // date in one of the two formats.
    QList<QStringList> dates { { QStringLiteral("n"), QStringLiteral("when") } };
    for (int r = 1; r <= 200; ++r) {
        QString when = QStringLiteral("20%1-%2-%3")
                           .arg(10 + r % 3)
                           .arg(1 + r % 12, 2, 10, QLatin1Char('0'))
                           .arg(1 + r % 28, 2, 10, QLatin1Char('0'));
        if (r % 3 != 0 && r != 1)
            when += QStringLiteral(" %1:00 %2")
                        .arg(1 + r % 12, 2, 10, QLatin1Char('0'))
                        .arg(r % 2 ? QStringLiteral("PM") : QStringLiteral("AM"));
        dates << QStringList { QString::number(r), r == 100 ? QString() : when };
    }
    QTest::newRow("dates in two formats") << dates << noChange << int(YMD);
}

// After a sort the rows lie all over the storage, and the sort's key pass reads them in
// storage order; a second sort must give what it gives on the same rows loaded in the order
// shown, where storage and display order agree.
void TestParallelJobs::sortsOutOfStorageOrderAsLoadedInThatOrder()
{
    QFETCH(QList<QStringList>, table);
    QFETCH(Change, change);
    QFETCH(int, dateOrdering);
    const auto ordering = DateOrderingType(dateOrdering);
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("random.csv"), RandomTable::toCsv(table, 5));
    TableData data;
    TableDataFixture::loadSync(data, path);
    change(data);
    std::vector<int> reversing;
    QVERIFY(data.getSortIndexes(reversing, 0, Axis::Row, SortType::Descending, 1, ordering, true));
    data.sortRows(reversing);

    QList<QStringList> shown;
    for (int r = 0; r < data.getDataRowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < data.getDataColCount(); ++c)
            row << data.rawCellText(r, c);
        shown << row;
    }
    const QString shownPath
        = fixture.write(QStringLiteral("shown.csv"), RandomTable::toCsv(shown, 6));
    TableData loaded;
    TableDataFixture::loadSync(loaded, shownPath);
    QCOMPARE(loaded.getDataRowCount(), data.getDataRowCount());

    for (const int threads : { 1, 4 }) {
        ThreadPool::setThreadLimit(threads);
        ThreadPool::setSmallestBlock(threads > 1 ? 7 : 0);
        for (const bool caseSensitive : { true, false }) {
            data.caseSensitiveSorting = caseSensitive;
            loaded.caseSensitiveSorting = caseSensitive;
            for (int col = 0; col < data.getDataColCount(); ++col) {
                for (const SortType order : { SortType::Ascending, SortType::Descending }) {
                    std::vector<int> expected;
                    std::vector<int> actual;
                    QVERIFY(
                        loaded.getSortIndexes(expected, col, Axis::Row, order, 1, ordering, true));
                    QVERIFY(data.getSortIndexes(actual, col, Axis::Row, order, 1, ordering, true));
                    const QByteArray where = QByteArray("threads ") + QByteArray::number(threads)
                        + " column " + QByteArray::number(col) + " order "
                        + QByteArray::number(int(order)) + " case "
                        + QByteArray::number(caseSensitive);
                    QVERIFY2(actual == expected, where.constData());
                }
            }
        }
    }
}

void TestParallelJobs::sameInEveryStorage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("csv");
    const QByteArray random = RandomTable::toCsv(RandomTable::randomCells(51, 700), 51);
    // Quoted keys with doubled quotes, delimiters and line breaks inside, empty fields, short
    // rows, CR LF line ends and a last line without one.
    QByteArray quoting = "key,text,n\r\n";
    for (int row = 0; row < 400; ++row) {
        const QByteArray n = QByteArray::number((row * 37) % 101 - 50);
        switch (row % 6) {
        case 0:
            quoting += "\"" + n + "\",\"qz \"\"" + n + "\"\"\"," + n + "\r\n";
            break;
        case 1:
            quoting += n + ",\"a,\r\nqz\"\r\n";
            break;
        case 2:
            quoting += ",,\r\n";
            break;
        case 3:
            quoting += "\"\"\"" + n + "\",apple x" + n + ",\"\"\r\n";
            break;
        case 4:
            quoting += n + "\r\n";
            break;
        default:
            quoting += "\"" + n + "\",\"\u00e9\"," + n + ",\r\n";
            break;
        }
    }
    quoting += "\"last\",\"no line end\"\"\"";
    QTest::newRow("Stream Edit, as loaded") << int(STREAM_EDIT) << noChange << random;
    QTest::newRow("Stream Edit, rows out of storage order")
        << int(STREAM_EDIT) << sortedRows << random;
    QTest::newRow("Stream Edit, edited over rows a search passes over")
        << int(STREAM_EDIT) << editedOverPassedRows << random;
    QTest::newRow("Stream Edit, quoting cases edited and sorted")
        << int(STREAM_EDIT) << editedOverPassedRows << quoting;
    QTest::newRow("Read-Only, as loaded") << int(READ_ONLY) << noChange << random;
    QTest::newRow("Read-Only, rows out of file order") << int(READ_ONLY) << sortedRows << random;
    QTest::newRow("Read-Only, quoting cases") << int(READ_ONLY) << noChange << quoting;
    QTest::newRow("Read-Only, quoting cases out of file order")
        << int(READ_ONLY) << sortedRows << quoting;
}

// The storages that read their cells from their file (through a read-ahead window, in file
// order once the rows are sorted) give every job the results of the in-memory storage, edits
// over the loaded rows included.
void TestParallelJobs::sameInEveryStorage()
{
    QFETCH(int, mode);
    QFETCH(Change, change);
    QFETCH(QByteArray, csv);
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("table.csv"), csv);
    QVERIFY(!path.isEmpty());
    TableData memory;
    TableDataFixture::loadSync(memory, path);
    TableData file;
    TableDataFixture::loadSync(file, path, FileHandlingModeType(mode));
    QCOMPARE(file.getDataRowCount(true), memory.getDataRowCount(true));
    change(memory);
    change(file);
    if (QTest::currentTestFailed())
        return;
    ThreadPool::setThreadLimit(4);
    ThreadPool::setSmallestBlock(37);
    const QStringList expected = runJobs(memory);
    const QStringList got = runJobs(file);
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(got.at(i) == expected.at(i), qPrintable(got.at(i).left(200)));
}

void TestParallelJobs::findStepsFollowTheShownOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<Change>("change");
    const Change transposed = [](TableData &data) { data.toggleTranspose(); };
    const Change sortedAndHidden = [](TableData &data) {
        sortedRows(data);
        hiddenLines(data);
    };
    QTest::newRow("as loaded") << int(EDIT) << 51u << noChange;
    QTest::newRow("hidden rows and a hidden column") << int(EDIT) << 52u << hiddenLines;
    QTest::newRow("rows out of storage order") << int(EDIT) << 53u << sortedRows;
    QTest::newRow("sorted, then rows and a column hidden") << int(EDIT) << 54u << sortedAndHidden;
    QTest::newRow("edited, deleted and sorted") << int(EDIT) << 55u << editedOverPassedRows;
    QTest::newRow("transposed") << int(EDIT) << 56u << transposed;
    QTest::newRow("Read-Only, sorted and hidden") << int(READ_ONLY) << 57u << sortedAndHidden;
    QTest::newRow("Stream Edit, edited and sorted")
        << int(STREAM_EDIT) << 58u << editedOverPassedRows;
}

// Find next and previous search blocks of rows on the pool; on one thread and on several,
// with blocks of a row or two, each lands where the walk of the shown grid cell by cell does.
void TestParallelJobs::findStepsFollowTheShownOrder()
{
    QFETCH(int, mode);
    QFETCH(quint32, seed);
    QFETCH(Change, change);
    TableDataFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("random.csv"),
                        RandomTable::toCsv(RandomTable::randomCells(seed, 120), seed));
    QVERIFY(!path.isEmpty());
    TableData data;
    TableDataFixture::loadSync(data, path, FileHandlingModeType(mode));
    change(data);
    for (const int threads : { 1, 4 }) {
        ThreadPool::setThreadLimit(threads);
        ThreadPool::setSmallestBlock(threads > 1 ? 1 : 0);
        checkFindStepsAgainstTheShownOrder(
            data, QStringLiteral("%1 threads, seed %2").arg(threads).arg(seed));
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_GUILESS_MAIN(TestParallelJobs)
#include "tst_parallel_jobs.moc"
