// SQL filter evaluation over a table generated in memory behind the filter engine's table
// source: 1,000,000 rows by 20 columns (fixed seed) held as UTF-8 bytes and decoded into the
// evaluator's reused texts on every read, as a table document's cells are. Each condition runs
// on one thread and on every core:
//   (1) "a > 500 AND b LIKE 'x%'": a numeric comparison and a literal LIKE;
//   (2) "LOWER(c) IN ('p','q','r')": a function per row and an IN list;
//   (3) "d = 'k42'": a condition on one column, once reading only that column and once
//       reading all twenty into the row, as a reader of every column would;
//   (4) "b LIKE d": a pattern read from another column, new at every row.
// Then the condition editor's completion words for a header of 5,000 columns (one thread: the
// list is built on the GUI thread when the editor gets a table).
// Usage: zbrx_bench_sqlfilter [--rows N] [--threads N]
// (--threads limits the "every core" runs; the one-thread runs always use one)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "sql/filters/sqlfiltercolumns.h"
#include "sql/filters/sqlfilterwords.h"
#include "sql/filters/sqlfilterevaluate.h"
#include "sql/filters/sqlfilterparser.h"
#include "sql/filters/sqlfiltertablesource.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int columnCount = 20;

class GeneratedTable : public SqlFilterTableSource
{
public:
    explicit GeneratedTable(int dataRows)
        : rows(dataRows + 1)
    {
        quint64 state = 20261228;
        offsets.reserve(size_t(rows) * columnCount + 1);
        bytes.reserve(size_t(rows) * columnCount * 4);
        const char *cWords[] = { "p", "Q", "r", "s", "T", "u" };
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < columnCount; ++col) {
                offsets.push_back(quint32(bytes.size()));
                if (row == 0) {
                    bytes += char('a' + col);
                    continue;
                }
                const quint64 r = BenchSupport::nextRandom(state);
                switch (col) {
                case 0:
                    bytes += std::to_string(r % 1000);
                    break;
                case 1:
                    bytes += (r & 1) ? 'x' : 'y';
                    bytes += std::to_string((r >> 8) % 100);
                    break;
                case 2:
                    bytes += cWords[(r >> 4) % 6];
                    break;
                default:
                    bytes += 'k';
                    bytes += std::to_string(r % 100);
                    break;
                }
            }
        }
        offsets.push_back(quint32(bytes.size()));
    }

    int rawRowCount() const override { return rows; }
    int rawColumnCount() const override { return columnCount; }
    int headerRowBound() const override { return 1; }
    int firstColumnIndex() const override { return 1; }
    void readRawCell(int rawRow, int rawCol, QString &out) const override
    {
        if (rawRow < 0 || rawRow >= rows || rawCol < 0 || rawCol >= columnCount) {
            out.resize(0);
            return;
        }
        const size_t cell = size_t(rawRow) * columnCount + size_t(rawCol);
        const quint32 from = offsets[cell];
        const quint32 n = offsets[cell + 1] - from;
        // ASCII bytes decode one to one, as the document's decoder does for them.
        out.resize(qsizetype(n));
        QChar *to = out.data();
        for (quint32 i = 0; i < n; ++i)
            to[i] = QLatin1Char(bytes[from + i]);
    }

private:
    int rows;
    std::string bytes;
    std::vector<quint32> offsets;
};

double runOnce(const GeneratedTable &table, const SqlFilterNode &root, bool readAll,
               SqlFilterResult &result)
{
    QElapsedTimer timer;
    timer.start();
    evaluateSqlFilterRows(table, root, result, readAll);
    return BenchSupport::milliseconds(timer);
}

bool runCondition(const GeneratedTable &table, const char *condition, bool alsoReadAll, int threads)
{
    std::vector<SqlFilterToken> tokens;
    QString error;
    const QString text = QString::fromLatin1(condition);
    if (!tokenizeSqlFilter(text, tokens, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    const SqlFilterColumnMap columns(table);
    const SqlFilterNodePtr root = SqlFilterParser(tokens, &columns).parseStatement(&error);
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    for (const bool readAll : { false, true }) {
        if (readAll && !alsoReadAll)
            continue;
        SqlFilterResult one;
        SqlFilterResult many;
        ThreadPool::setThreadLimit(1);
        const double oneMs = runOnce(table, *root, readAll, one);
        ThreadPool::setThreadLimit(threads);
        const double manyMs = runOnce(table, *root, readAll, many);
        const bool same
            = one.hiddenRows == many.hiddenRows && one.matchedRowCount == many.matchedRowCount;
        std::printf("%-28s %-16s 1 thread %8.1f ms   %2d threads %8.1f ms   matched %d of %d%s\n",
                    condition, readAll ? "all 20 columns" : "columns it names", oneMs,
                    ThreadPool::threadCount(), manyMs, one.matchedRowCount, one.evaluatedRowCount,
                    same ? "" : "   RESULTS DIFFER");
        if (!same)
            return false;
    }
    return true;
}

// One header row of 5,000 names: plain words, names with spaces, keywords, blanks and
// duplicates ignoring case, so every branch of the word list is taken.
class WideHeader : public SqlFilterTableSource
{
public:
    static constexpr int columns = 5000;
    int rawRowCount() const override { return 1; }
    int rawColumnCount() const override { return columns; }
    int headerRowBound() const override { return 1; }
    int firstColumnIndex() const override { return 1; }
    void readRawCell(int rawRow, int rawCol, QString &out) const override
    {
        out.clear();
        if (rawRow != 0 || rawCol < 0 || rawCol >= columns)
            return;
        switch (rawCol % 5) {
        case 0:
            out = QStringLiteral("field_%1").arg(rawCol);
            break;
        case 1:
            out = QStringLiteral("Order Total %1").arg(rawCol);
            break;
        case 2:
            out = QStringLiteral("FIELD_%1").arg(rawCol - 2);
            break;
        case 3:
            out = QStringLiteral("Null");
            break;
        default:
            break;
        }
    }
};

bool runCompletionWords()
{
    const WideHeader header;
    QElapsedTimer timer;
    timer.start();
    const QStringList words = sqlFilterCompletionWords(&header);
    const double ms = BenchSupport::milliseconds(timer);
    std::printf("%-28s %-16s 1 thread %8.1f ms   %lld words\n", "completion words", "5000 columns",
                ms, qint64(words.size()));
    return !words.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qint64 rows = 1000000;
    int threads = 0;
    if (!BenchSupport::parseRowsAndThreads(app.arguments().mid(1), 10000000, "zbrx_bench_sqlfilter",
                                           rows, threads))
        return 2;
    QElapsedTimer timer;
    timer.start();
    const GeneratedTable table { int(rows) };
    std::printf("generated %lld rows x %d columns in %.1f ms\n", rows, columnCount,
                BenchSupport::milliseconds(timer));
    bool ok = runCondition(table, "a > 500 AND b LIKE 'x%'", false, threads);
    ok = runCondition(table, "LOWER(c) IN ('p','q','r')", false, threads) && ok;
    ok = runCondition(table, "d = 'k42'", true, threads) && ok;
    ok = runCondition(table, "b LIKE d", false, threads) && ok;
    ok = runCompletionWords() && ok;
    ThreadPool::setThreadLimit(0);
    return ok ? 0 : 1;
}
