// Find next and previous over the whole table, on one thread and on several, against a plain
// loop over the shown grid: random tables with ragged rows in every storage, sorted, with
// rows and columns hidden and cells edited, random queries (some matching empty cells, some
// only the decoded text can tell) from random start cells. The pool's walk reads the first
// rows cell by cell and then only the rows whose loaded bytes can match; every step must land
// on the cell the loop lands on, with its text and match positions.

#include "core/threadpool.h"
#include "support/randomtable.h"
#include "support/tabledatafixture.h"
#include "table/document/tabledata.h"
#include "table/storage/abstractdatacontainer.h"

#include <QtTest>

#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

FindReplaceQuery query(const QString &text, bool regex, bool wholeWord, bool wholeCell,
                       bool caseSensitive)
{
    FindReplaceQuery q;
    q.mode = 0;
    q.findText = text;
    q.regex = regex;
    q.wholeWord = wholeWord;
    q.wholeCell = wholeCell;
    q.caseSensitive = caseSensitive;
    return q;
}

const QList<FindReplaceQuery> &queries()
{
    static const QList<FindReplaceQuery> list = {
        query(QStringLiteral("qz"), false, false, false, true),
        query(QStringLiteral("A"), false, false, false, false),
        // Beyond ASCII, the Kelvin sign and the long s fold to k and s.
        query(QStringLiteral("KIWI"), false, false, false, false),
        query(QStringLiteral("Say"), false, true, false, false),
        query(QStringLiteral("apple"), false, true, false, false),
        query(QStringLiteral("x10"), false, false, true, true),
        query(QStringLiteral("\u00e9"), false, false, false, false),
        query(QStringLiteral("\""), false, false, false, true),
        query(QStringLiteral("no cell holds this"), false, false, false, false),
        query(QStringLiteral("x\\d+"), true, false, false, true),
        // Both match empty cells, which a backward walk takes only up to a row's last
        // filled cell.
        query(QStringLiteral("^$"), true, false, false, true),
        query(QStringLiteral("z*"), true, false, false, false),
    };
    return list;
}

// randomCells with some rows cut short, so that rows end at different columns, and a few
// cells that hold the search texts only once case is folded.
QByteArray raggedCsv(quint32 seed, int rows)
{
    QList<QStringList> table = RandomTable::randomCells(seed, rows);
    std::mt19937 random(seed ^ 0x9e3779b9u);
    for (QStringList &row : table) {
        if (random() % 4 == 0)
            row = row.mid(0, qsizetype(1 + random() % 4));
        if (random() % 16 == 0)
            row[qsizetype(random() % unsigned(row.size()))]
                = random() % 2 ? QStringLiteral("\u212Aiwi") : QStringLiteral("\u017Fay so");
    }
    return RandomTable::toCsv(table, seed);
}

// How many cells the displayed row at raw index rawRow holds up to its last filled one.
int rowLength(const TableData &data, int rawRow)
{
    if (data.transposed)
        return rawRow >= 0 && rawRow < data.colCount ? data.rowCount : 0;
    return data.container->rowLength(rawRow);
}

// The cells a find step looks at, in order, as (raw row, raw column): from the start cell
// along its row and on over the shown rows, round past the end (before the beginning going
// backward) back to the start row, the start itself first when included. A backward step
// enters each row at its last filled cell, a start past a row's filled cells counts as its
// last one, and a start below the table begins at the first cell (the last, going backward)
// without coming round.
std::vector<std::pair<int, int>> stepOrder(const TableData &data, const Range &start, bool include,
                                           bool forward)
{
    std::vector<int> rows;
    std::vector<int> cols;
    data.getVisibleRawIndexes(rows, cols);
    std::vector<std::pair<int, int>> order;
    const int rowTotal = int(rows.size());
    const int colTotal = int(cols.size());
    if (rowTotal == 0 || colTotal == 0)
        return order;
    const auto entry = [&](int vr) {
        const int length = rowLength(data, rows[std::size_t(vr)]);
        return length <= 0 ? -1 : std::min(data.getVisibleColIndex(length - 1, true), colTotal - 1);
    };
    const auto along = [&](int vr, int from, int to, bool ahead) {
        for (int c = from; c >= 0 && c < colTotal && (ahead ? c <= to : c >= to);
             c += ahead ? 1 : -1)
            order.emplace_back(rows[std::size_t(vr)], cols[std::size_t(c)]);
    };
    const auto whole = [&](int vr) {
        if (forward)
            along(vr, 0, colTotal - 1, true);
        else
            along(vr, entry(vr), 0, false);
    };
    if (start.startRow >= data.getDataRowCount()) {
        if (forward) {
            for (int vr = 0; vr < rowTotal; ++vr)
                whole(vr);
            return order;
        }
        int vr = rowTotal - 1;
        while (entry(vr) < 0 && vr > 0)
            --vr;
        if (entry(vr) < 0)
            return order;
        for (; vr >= 0; --vr)
            whole(vr);
        return order;
    }
    const int length = start.startRow >= 0 ? rowLength(data, start.startRow) : 0;
    const int startCol = std::min(start.startCol, length - 1);
    int vr = start.startRow >= 0 ? data.getVisibleRowIndex(start.startRow, true) : -1;
    int vc = startCol >= 0 ? data.getVisibleColIndex(startCol, true) : -1;
    if (vr < 0) {
        vr = 0;
        vc = -1;
    }
    vr = std::min(vr, rowTotal - 1);
    vc = std::min(vc, colTotal - 1);
    if (include && vc >= 0)
        order.emplace_back(rows[std::size_t(vr)], cols[std::size_t(vc)]);
    if (forward) {
        along(vr, vc + 1, colTotal - 1, true);
        for (int r = vr + 1; r < rowTotal; ++r)
            whole(r);
        for (int r = 0; r < vr; ++r)
            whole(r);
        along(vr, 0, vc - 1, true);
    } else {
        along(vr, vc - 1, 0, false);
        for (int r = vr - 1; r >= 0; --r)
            whole(r);
        for (int r = rowTotal - 1; r > vr; --r)
            whole(r);
        along(vr, entry(vr), vc + 1, false);
    }
    return order;
}

// The loop's answer: the first cell in step order whose text matches, read cell by cell.
QString loopStep(const TableData &data, const FindReplaceQuery &q, const Range &start, bool include,
                 bool forward)
{
    for (const auto &[row, col] : stepOrder(data, start, include, forward)) {
        std::vector<int> positions;
        const QString text = data.rawCellText(row, col);
        if (!data.findTextMatches(q, text, &positions))
            continue;
        QStringList at;
        for (int p : positions)
            at << QString::number(p);
        return QStringLiteral("%1,%2 \"%3\" at %4").arg(row).arg(col).arg(text, at.join(u' '));
    }
    return QStringLiteral("none");
}

QString documentStep(TableData &data, const FindReplaceQuery &q, const Range &start, bool include,
                     bool forward)
{
    std::vector<int> positions;
    const Range found = forward ? data.findNextMatch(q, start, include, &positions)
                                : data.findPrevMatch(q, start, include, &positions);
    if (found.type == RangeType::None)
        return QStringLiteral("none");
    QStringList at;
    for (int p : positions)
        at << QString::number(p);
    return QStringLiteral("%1,%2 \"%3\" at %4")
        .arg(found.startRow)
        .arg(found.startCol)
        .arg(found.value.toString(), at.join(u' '));
}

using Change = std::function<void(TableData &)>;

void sortDescending(TableData &data)
{
    std::vector<int> permutation;
    QVERIFY(data.getSortIndexes(permutation, 0, Axis::Row, SortType::Descending, 1, MDY, true));
    data.sortRows(permutation);
}

const Change asLoaded = [](TableData &) {};
const Change sorted = [](TableData &data) { sortDescending(data); };
// The first and the last column hidden, so that a start or a row's end in a hidden column
// stands for a shown one on either side.
const Change sortedAndHidden = [](TableData &data) {
    sortDescending(data);
    data.hiddenRows = { 0, 3, 4, 5, 77, 78, 140 };
    data.hiddenCols = { 0, 4 };
};
const Change hiddenInside = [](TableData &data) {
    data.hiddenRows = { 1, 2, 60 };
    data.hiddenCols = { 2 };
};
// Cells that now hold what their loaded bytes do not, an emptied one, inserted rows and a
// column, all then out of storage order.
const Change editedAndSorted = [](TableData &data) {
    data.setCellData(20, 1, QStringLiteral("edited qz"));
    data.setCellData(90, 3, QStringLiteral("x10"));
    data.setCellData(30, 0, QString());
    data.insertRows(50, 2);
    data.setCellData(51, 2, QStringLiteral("Apple x7"));
    data.insertCols(1, 1);
    data.setCellData(110, 1, QStringLiteral("added \u00e9"));
    sortDescending(data);
};
const Change transposed = [](TableData &data) { data.toggleTranspose(); };

} // namespace

Q_DECLARE_METATYPE(Change)

class TestFindWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void stepsLandWhereTheLoopDoes_data();
    void stepsLandWhereTheLoopDoes();
    void fewCharactersFoldToAscii();
};

void TestFindWalk::cleanup()
{
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
}

void TestFindWalk::stepsLandWhereTheLoopDoes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<Change>("change");
    QTest::newRow("Edit, as loaded") << int(EDIT) << 61u << asLoaded;
    QTest::newRow("Edit, sorted, rows and edge columns hidden")
        << int(EDIT) << 62u << sortedAndHidden;
    QTest::newRow("Edit, edited and sorted") << int(EDIT) << 63u << editedAndSorted;
    QTest::newRow("Edit, transposed") << int(EDIT) << 64u << transposed;
    QTest::newRow("Stream Edit, as loaded") << int(STREAM_EDIT) << 65u << asLoaded;
    QTest::newRow("Stream Edit, sorted") << int(STREAM_EDIT) << 66u << sorted;
    QTest::newRow("Stream Edit, sorted, rows and edge columns hidden")
        << int(STREAM_EDIT) << 67u << sortedAndHidden;
    QTest::newRow("Stream Edit, rows and a column hidden")
        << int(STREAM_EDIT) << 68u << hiddenInside;
    QTest::newRow("Stream Edit, edited and sorted") << int(STREAM_EDIT) << 69u << editedAndSorted;
    QTest::newRow("Read-Only, as loaded") << int(READ_ONLY) << 70u << asLoaded;
    QTest::newRow("Read-Only, sorted") << int(READ_ONLY) << 71u << sorted;
    QTest::newRow("Read-Only, sorted, rows and edge columns hidden")
        << int(READ_ONLY) << 72u << sortedAndHidden;
    QTest::newRow("Read-Only, rows and a column hidden") << int(READ_ONLY) << 73u << hiddenInside;
}

void TestFindWalk::stepsLandWhereTheLoopDoes()
{
    QFETCH(int, mode);
    QFETCH(quint32, seed);
    QFETCH(Change, change);
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("random.csv"), raggedCsv(seed, 160));
    QVERIFY(!path.isEmpty());
    TableData data;
    TableDataFixture::loadSync(data, path, FileHandlingModeType(mode));
    QCOMPARE(data.getDataRowCount(true), 160);
    change(data);
    if (QTest::currentTestFailed())
        return;

    std::mt19937 random(seed);
    const int rows = data.getDataRowCount();
    const int cols = data.getDataColCount();
    for (const FindReplaceQuery &q : queries()) {
        for (int step = 0; step < 14; ++step) {
            // Now and then a start below the table, or in a column past every row's end.
            const int row = step == 0 ? rows + 3 : int(random() % unsigned(rows));
            const int col = step == 1 ? cols + 2 : int(random() % unsigned(cols));
            const Range start(row, col, 0);
            const bool include = random() % 2 == 0;
            for (const bool forward : { true, false }) {
                const QString expected = loopStep(data, q, start, include, forward);
                for (const int threads : { 1, 4 }) {
                    ThreadPool::setThreadLimit(threads);
                    ThreadPool::setSmallestBlock(threads > 1 ? 2 : 0);
                    const QString got = documentStep(data, q, start, include, forward);
                    QVERIFY2(got == expected,
                             qPrintable(QStringLiteral("seed %1, %2 threads: %3 %4 from %5,%6%7 "
                                                       "gave %8, the loop %9")
                                            .arg(seed)
                                            .arg(threads)
                                            .arg(q.findText,
                                                 forward ? QStringLiteral("next")
                                                         : QStringLiteral("previous"))
                                            .arg(row)
                                            .arg(col)
                                            .arg(include ? QStringLiteral(" included") : QString(),
                                                 got, expected)));
                }
            }
        }
    }
}

// A search without regard to case tells cells from their bytes on the ground that, of all the
// characters beyond ASCII, only these two match an ASCII letter so.
void TestFindWalk::fewCharactersFoldToAscii()
{
    QStringList folding;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString text = QString::fromUcs4(&c, 1);
        // The comparison itself across the BMP; past it, the folding it compares by.
        if (c > 0xFFFF) {
            const QString folded = text.toCaseFolded();
            if (folded.size() == 1 && folded.at(0).unicode() < 0x80)
                folding << QStringLiteral("U+%1 %2")
                               .arg(quint32(c), 4, 16, QLatin1Char('0'))
                               .arg(folded);
            continue;
        }
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            if (text.compare(QLatin1Char { letter }, Qt::CaseInsensitive) == 0)
                folding << QStringLiteral("U+%1 %2")
                               .arg(quint32(c), 4, 16, QLatin1Char('0'))
                               .arg(QLatin1Char { letter });
        }
    }
    QCOMPARE(folding, QStringList({ QStringLiteral("U+017f s"), QStringLiteral("U+212a k") }));
}

QTEST_GUILESS_MAIN(TestFindWalk)
#include "tst_find_walk.moc"
