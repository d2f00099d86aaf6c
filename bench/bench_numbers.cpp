// Times the number reader over generated number texts, the per-cell work of statistics and
// charts, and sorting mixed cells with the cell order, compared pairwise and through keys made
// once per cell.

#include "core/utilities_numbers.h"
#include "core/utilities_ordering.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Gives one of six shapes with equal chance. The optional factor of 1000 stretches whole from
// below a million to at most 999,999,000, so the texts vary in length.
QByteArray numberText(QRandomGenerator &random)
{
    const qint64 whole = qint64(random.bounded(1000000)) * (random.bounded(2) ? 1 : 1000);
    switch (random.bounded(6)) {
    case 0:
        return QByteArray::number(whole);
    case 1:
        return QByteArray::number(whole / 100.0, 'f', 2);
    case 2:
        // The English locale groups the digits, so 1234567 becomes 1,234,567 and the reader has to
        // handle the group separator.
        return QLocale(QLocale::English).toString(whole).toUtf8();
    case 3:
        return "-" + QByteArray::number(random.bounded(100000) / 1000.0, 'f', 3);
    // Gives texts such as 3.7e-12: one digit from 1 to 9, a fraction of one or two digits and an
    // exponent from -30 to 30.
    case 4:
        return QByteArray::number(random.bounded(1, 10)) + "."
            + QByteArray::number(random.bounded(100)) + "e"
            + QByteArray::number(random.bounded(-30, 31));
    default:
        // A whole of 123456 becomes $1,234.56, with a currency sign, grouping and decimals
        // together.
        return "$" + QLocale(QLocale::English).toString(whole / 100.0, 'f', 2).toUtf8();
    }
}

// Mixes plain, grouped, zero-padded and currency numbers with words, words joined to numbers and
// empty cells, so that the comparison meets unlike kinds. The words include a pair differing only
// in case and one with a trailing space.
QString mixedCell(QRandomGenerator &random)
{
    static const QStringList words = { "item", "Item", "kg", "ID ", "abc", "B", "n/a" };
    const QString word = words.at(random.bounded(words.size()));
    switch (random.bounded(9)) {
    case 0:
        return QString::number(random.bounded(200000) - 50000);
    case 1:
        return QString::number(random.bounded(100000) / 100.0, 'f', 2);
    case 2:
        return QLocale(QLocale::English).toString(random.bounded(10000000));
    case 3:
        // The number has at most five digits, so the padding to six gives at least one leading
        // zero: 42 becomes 000042.
        return QString::number(random.bounded(100000)).rightJustified(6, u'0');
    case 4:
        return word + QString::number(random.bounded(500));
    case 5:
        return QString::number(random.bounded(100) / 10.0) + QLatin1Char(' ') + word;
    case 6:
        return QString();
    case 7:
        return QLatin1Char(' ') + word;
    default:
        return QLatin1Char('$') + QString::number(random.bounded(1000));
    }
}

} // namespace

int main()
{
    // One generator with a fixed seed feeds both data sets in turn, so runs repeat exactly, but
    // changing numberCount or numberText also changes the mixed cells.
    QRandomGenerator random(1);

    constexpr int numberCount = 10000000;
    QByteArray buffer;
    std::vector<qsizetype> starts;
    starts.reserve(numberCount);
    for (int i = 0; i < numberCount; ++i) {
        // Offsets are stored instead of pointers because the buffer may be reallocated as it
        // grows. The zero byte added after each text ends it for the readers below, which receive
        // only a start address.
        starts.push_back(buffer.size());
        buffer += numberText(random);
        buffer += '\0';
    }
    // The UTF-16 copies are made before the timer starts, so the second figure holds parsing
    // without conversion.
    std::vector<QString> numberTexts;
    numberTexts.reserve(numberCount);
    for (const qsizetype start : starts)
        numberTexts.push_back(QString::fromUtf8(buffer.constData() + start));

    QElapsedTimer timer;
    timer.start();
    double sum = 0;
    int numbers = 0;
    for (const qsizetype start : starts) {
        const double v = Utilities::parseNumberChars(buffer.constData() + start, true, '.', ',');
        // NaN marks a text that was not read as a number; adding it would turn the whole sum into
        // NaN. The sum is printed at the end so that the parsing results are used.
        if (!std::isnan(v)) {
            sum += v;
            ++numbers;
        }
    }
    const qint64 bytesMs = timer.elapsed();
    timer.restart();
    for (const QString &text : numberTexts)
        sum += Utilities::parseNumberChars(text, true, u'.', u',');
    const qint64 textMs = timer.elapsed();
    std::printf(
        "parseNumberChars, %d texts (%lld bytes, %d numbers): UTF-8 %lld ms (%.1f ns/text), "
        "UTF-16 %lld ms (%.1f ns/text) [%g]\n",
        numberCount, static_cast<long long>(buffer.size()), numbers,
        static_cast<long long>(bytesMs), bytesMs * 1e6 / numberCount,
        static_cast<long long>(textMs), textMs * 1e6 / numberCount, sum);

    constexpr int cellCount = 1000000;
    QStringList cells;
    cells.reserve(cellCount);
    for (int i = 0; i < cellCount; ++i)
        cells << mixedCell(random);

    // The list is shared until sorted.begin() detaches it, so that copy falls within the timed
    // span. cells keeps its original order for the two later sorts.
    QStringList sorted = cells;
    timer.restart();
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return Utilities::valueLessThan(a, b, false);
    });
    const qint64 pairwiseMs = timer.elapsed();

    timer.restart();
    std::vector<Utilities::ValueSortKey> keys;
    keys.reserve(cellCount);
    for (const QString &cell : std::as_const(cells))
        keys.push_back(Utilities::valueSortKey(cell));
    // The timer is not restarted here, so indexSortMs includes the making of the keys: 300 ms for
    // the keys and 900 ms in all would leave 600 ms for the sort.
    const qint64 keyMs = timer.elapsed();
    std::vector<int> order(cellCount);
    std::iota(order.begin(), order.end(), 0);
    // Only the int indexes move; the keys stay where they are and are looked up on each
    // comparison.
    std::sort(order.begin(), order.end(), [&keys](int a, int b) {
        return Utilities::valueSortKeyLessThan(keys[size_t(a)], keys[size_t(b)]);
    });
    const qint64 indexSortMs = timer.elapsed();

    // Sorting the keys themselves, each carrying its row, as a row sort would.
    timer.restart();
    std::vector<std::pair<Utilities::ValueSortKey, int>> rows;
    rows.reserve(cellCount);
    // The keys are made again within the timed span, so this total can be set against indexSortMs.
    // Here whole pairs move during the sort, but a comparison needs no lookup through an index.
    for (int i = 0; i < cellCount; ++i)
        rows.emplace_back(Utilities::valueSortKey(cells.at(i)), i);
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        return Utilities::valueSortKeyLessThan(a.first, b.first);
    });
    const qint64 keySortMs = timer.elapsed();

    std::printf("std::sort of %d mixed cells: valueLessThan %lld ms; keys made once %lld ms, "
                "then sorting row indexes by key %lld ms in all, sorting (key, row) pairs %lld ms "
                "in all\n",
                cellCount, static_cast<long long>(pairwiseMs), static_cast<long long>(keyMs),
                static_cast<long long>(indexSortMs), static_cast<long long>(keySortMs));
    return 0;
}
