/*
 * Turns one merged key into the texts of its output row. buildOutputRow puts the key values first,
 * then fills each further column either straight from one source cell or through
 * resolveConflictValues, which settles several cells into one text and may pass them to
 * computeNumericCalculation. The executor's sources, columns and config are only read here, so
 * buildOutputRows can run several blocks at once, provided each block brings its own readers.
 */
#include "fileops/mergefilesexecutor.h"

#include "core/utilities_numbers.h"
#include "table/storage/cellspanreader.h"

#include <algorithm>
#include <cmath>

namespace {

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0.3". Values from 1e15 up
// switch to exponent form, such as "1e+15".
QString printNumber(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

QStringList MergeFilesExecutor::keyValuesFor(const QString &key) const
{
    return keyValuesByKey.value(key);
}

// The readers must be in the same order as the sources, as sourceReaders builds them, because one
// index picks from both.
QStringList MergeFilesExecutor::buildOutputRow(const QString &key,
                                               std::vector<CellSpanReader> &readers) const
{
    // Each source's row is looked up once per key rather than once per cell.
    std::vector<int> rows(sources.size());
    // -1 marks a source that has no row for this key; it goes on to cellText like any other row
    // number.
    for (std::size_t j = 0; j < sources.size(); ++j)
        rows[j] = sources[j].rowByKey.value(key, -1);
    const auto cell = [this, &rows, &readers](const std::pair<int, int> &from) {
        const std::size_t source = std::size_t(from.first);
        return sources[source].cellText(readers[source], rows[source], from.second);
    };

    const QStringList stored = keyValuesFor(key);
    QStringList row;
    row.reserve(qsizetype(columns.size()));
    // value() gives an empty text past the end of the list, so an unknown key still fills its key
    // cells and later columns stay under their headers.
    for (int k = 0; k < keyColumnCount; ++k)
        row.append(stored.value(k));
    ValuePairs pairs;
    for (std::size_t c = std::size_t(keyColumnCount); c < columns.size(); ++c) {
        const MergeOutputColumn &column = columns[c];
        // Such a column copies its first source cell unchanged, so its sourceColumns must not be
        // empty.
        if (!column.resolveValues) {
            row.append(cell(column.sourceColumns.front()));
            continue;
        }
        // The pairs follow the order of sourceColumns, which decides what counts as the first
        // value below.
        pairs.clear();
        for (const auto &from : column.sourceColumns)
            pairs.emplace_back(from.first, cell(from));
        row.append(resolveConflictValues(pairs, config, preferredSource));
    }
    return row;
}

QString MergeFilesExecutor::resolveConflictValues(const ValuePairs &pairs,
                                                  const MergeFilesConfig &config,
                                                  int preferredSource)
{
    // Blank cells drop out here, but the trimming is only a test: kept values retain their spaces.
    std::vector<const std::pair<int, QString> *> present;
    present.reserve(pairs.size());
    for (const auto &pair : pairs) {
        if (!pair.second.trimmed().isEmpty())
            present.push_back(&pair);
    }

    // A lone value is not a conflict: it stays as stored, so that zip codes, account numbers
    // and other digit texts of a plain append keep their leading zeros and every digit.
    if (present.size() >= 2 && mergeHandlesNumbers(config)) {
        std::vector<double> numbers;
        numbers.reserve(present.size());
        // One text that is not a number ends the attempt: "5" and "n/a" leave one number for two
        // values, so the text rules below decide instead.
        for (const auto *pair : present) {
            const double number = Utilities::parseNumberChars(pair->second, true, u'.', u',');
            if (std::isnan(number))
                break;
            numbers.push_back(number);
        }
        if (numbers.size() == present.size())
            return computeNumericCalculation(std::move(numbers), config.numericCalculation);
    }

    if (mergeColumnConflictMode(config) == MergeColumnConflictMode::Combine) {
        const QString separator
            = config.combineSeparator.isEmpty() ? QStringLiteral(",") : config.combineSeparator;
        QStringList distinct;
        // Values are compared exactly and keep the order of first appearance: "b", "a", "b" with
        // no separator set gives "b,a".
        for (const auto *pair : present) {
            if (!distinct.contains(pair->second))
                distinct.append(pair->second);
        }
        return distinct.join(separator);
    }

    // When the preferred file has no value here, the first non-blank one is used after all.
    if (mergePickOneRule(config) == MergePickOneRule::PreferredFile && preferredSource >= 0) {
        for (const auto *pair : present) {
            if (pair->first == preferredSource)
                return pair->second;
        }
    }
    return present.empty() ? QString() : present.front()->second;
}

// The numbers are taken by value, so the median can sort them without touching the caller's list.
QString MergeFilesExecutor::computeNumericCalculation(std::vector<double> numbers, int calculation)
{
    // Without this return, low and high would point past the end of an empty list.
    if (numbers.empty())
        return QString();
    const auto [low, high] = std::minmax_element(numbers.begin(), numbers.end());
    switch (MergeNumericCalculation(calculation)) {
    case MergeNumericCalculation::Sum: {
        double sum = 0.0;
        for (const double n : numbers)
            sum += n;
        return printNumber(sum);
    }
    case MergeNumericCalculation::Mean: {
        double sum = 0.0;
        for (const double n : numbers)
            sum += n;
        return printNumber(sum / double(numbers.size()));
    }
    case MergeNumericCalculation::Range:
        // Adding 0.0 turns a negative zero into a plain one, so "-0" never shows.
        return QStringLiteral("%1 - %2").arg(printNumber(*low + 0.0), printNumber(*high + 0.0));
    case MergeNumericCalculation::Min:
        return printNumber(*low);
    case MergeNumericCalculation::Max:
        return printNumber(*high);
    // The sorted middle, or the mean of the two middle numbers: 10, 1, 4, 3 sorts to 1, 3, 4, 10
    // and gives 3.5.
    case MergeNumericCalculation::Median: {
        std::sort(numbers.begin(), numbers.end());
        const std::size_t count = numbers.size();
        const double middle = count % 2 == 1 ? numbers[count / 2]
                                             : (numbers[count / 2 - 1] + numbers[count / 2]) / 2.0;
        return printNumber(middle);
    }
    }
    // Reached when the calculation number matches no case above.
    return QString();
}
