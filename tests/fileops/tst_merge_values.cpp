/*
 * Pins the text of a merged cell with two tables of cases run against static functions of
 * MergeFilesExecutor. The first table gives the values of one cell together with the conflict
 * settings and expects the combined, picked or computed text. The second gives numbers and a
 * calculation code and expects the formatted answer. They meet in the numeric rows of the first
 * table, which leave the calculation at its default and expect a sum.
 */
#include "fileops/mergefilesexecutor.h"

#include <QtTest>

#include <cmath>

// The text of one merged cell: combined, picked or computed from numbers.
class TestMergeValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolveConflictValues_data();
    void resolveConflictValues();
    void computeNumericCalculation_data();
    void computeNumericCalculation();
};

namespace {

// The values of one cell, one per source in source order.
MergeFilesExecutor::ValuePairs pairsOf(const QStringList &values)
{
    // The index doubles as the source number, so a preferred value of 1 in the table means the
    // second string.
    MergeFilesExecutor::ValuePairs pairs;
    for (int i = 0; i < values.size(); ++i)
        pairs.emplace_back(i, values[i]);
    return pairs;
}

} // namespace

void TestMergeValues::resolveConflictValues_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QString>("separator");
    // Rule 0 takes the preferred source and falls back to the first non-blank value. Rule 1 goes
    // straight to the first non-blank value.
    QTest::addColumn<int>("rule");
    // -1 means that no source is preferred.
    QTest::addColumn<int>("preferred");
    QTest::addColumn<QString>("expected");

    const int combine = int(MergeColumnConflictMode::Combine);
    const int pickOne = int(MergeColumnConflictMode::PickOne);
    const QString comma = QStringLiteral(",");

    QTest::newRow("repeated values kept once")
        << QStringList { "a", "b", "a" } << combine << true << comma << 0 << -1 << "a,b";
    QTest::newRow("an empty separator joins with a comma")
        << QStringList { "a", "b", "a" } << combine << true << "" << 0 << -1 << "a,b";
    QTest::newRow("another separator")
        << QStringList { "a", "b" } << combine << true << " | " << 0 << -1 << "a | b";
    // Values are compared untrimmed, so both stay and the extra space shows at the end of the
    // result.
    QTest::newRow("a trailing space makes another value")
        << QStringList { "x", "x " } << combine << true << comma << 0 << -1 << "x,x ";
    QTest::newRow("blank values are left out")
        << QStringList { "", "  ", "b", "" } << combine << true << comma << 0 << -1 << "b";
    QTest::newRow("nothing at all")
        << QStringList { "", " " } << combine << true << comma << 0 << -1 << "";
    // The comma in 1,000 groups thousands and is not a decimal sign: 1000 + 2.5 = 1002.5.
    QTest::newRow("thousands and decimals add up")
        << QStringList { "1,000", "2.5" } << combine << true << comma << 0 << -1 << "1002.5";
    QTest::newRow("a currency amount is a number")
        << QStringList { "5", "$7" } << combine << true << comma << 0 << -1 << "12";
    // Numbers are added only when all the non-blank values read as numbers. Since abc does not, 1
    // is joined as text.
    QTest::newRow("one text makes them all text")
        << QStringList { "1", "abc" } << combine << true << comma << 0 << -1 << "1,abc";
    // The space in the result belongs to the second value, not to the separator.
    QTest::newRow("a leading space is no number")
        << QStringList { "1", " 2" } << combine << true << comma << 0 << -1 << "1, 2";
    QTest::newRow("numbers not handled are combined")
        << QStringList { "5", "7" } << combine << false << comma << 0 << -1 << "5,7";
    // A single value is not a conflict, so its digits stay as they were written.
    QTest::newRow("a lone 007 stays")
        << QStringList { "", "007" } << combine << true << comma << 0 << -1 << "007";
    QTest::newRow("a lone 1.50 stays")
        << QStringList { "1.50", "" } << combine << true << comma << 0 << -1 << "1.50";
    // The blank does not count, which leaves one value, and it comes back with its comma instead
    // of as 1000.
    QTest::newRow("a lone 1,000 stays")
        << QStringList { "1,000", " " } << pickOne << true << comma << 1 << -1 << "1,000";
    // Read as a double and printed with fifteen digits, this would turn into 1.23456789012346e+18,
    // as a row of the second table shows, and the number would be lost.
    QTest::newRow("a lone long account number stays")
        << QStringList { "1234567890123456789" } << combine << true << comma << 0 << -1
        << "1234567890123456789";
    // 7 + 1.5 = 8.5. Leading zeros and trailing decimals survive only while there is nothing to
    // compute.
    QTest::newRow("two numbers are still computed")
        << QStringList { "007", "1.50" } << combine << true << comma << 0 << -1 << "8.5";
    // Computing comes before picking: source 0 is preferred, yet the result is 5 + 7 and not 5.
    QTest::newRow("pick one computes numbers")
        << QStringList { "5", "7" } << pickOne << true << comma << 0 << 0 << "12";
    QTest::newRow("pick one takes the preferred file")
        << QStringList { "5", "7" } << pickOne << false << comma << 0 << 1 << "7";
    // Source 1 is blank, so the pick goes back to the first non-blank value, x, and not on to z.
    QTest::newRow("a blank preferred value is passed over")
        << QStringList { "x", "  ", "z" } << pickOne << true << comma << 0 << 1 << "x";
    QTest::newRow("without a preferred file the first non-empty")
        << QStringList { "", "y", "z" } << pickOne << true << comma << 0 << -1 << "y";
    // The preferred source 2 would give z, but rule 1 does not look at it.
    QTest::newRow("first non-empty ignores the preferred file")
        << QStringList { "", "y", "z" } << pickOne << true << comma << 1 << 2 << "y";
    QTest::newRow("values stay untrimmed")
        << QStringList { " y ", "z" } << pickOne << true << comma << 0 << -1 << " y ";
}

void TestMergeValues::resolveConflictValues()
{
    QFETCH(QStringList, values);
    QFETCH(int, mode);
    QFETCH(bool, numbers);
    QFETCH(QString, separator);
    QFETCH(int, rule);
    QFETCH(int, preferred);
    QFETCH(QString, expected);

    // Settings not assigned here keep their defaults, and the expected sums such as 12 and 1002.5
    // depend on them.
    MergeFilesConfig config;
    config.columnConflictMode = mode;
    config.treatNumbersDifferently = numbers;
    config.combineSeparator = separator;
    config.pickOneRule = rule;
    QCOMPARE(MergeFilesExecutor::resolveConflictValues(pairsOf(values), config, preferred),
             expected);
}

void TestMergeValues::computeNumericCalculation_data()
{
    QTest::addColumn<QList<double>>("numbers");
    // Codes 0 to 5 stand for sum, mean, range, min, max and median. Code 6 is unknown and gives an
    // empty text, as does an empty list.
    QTest::addColumn<int>("calculation");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no numbers") << QList<double>() << 0 << "";
    // In doubles 0.1 + 0.2 is 0.30000000000000004, and rounding to fifteen significant digits
    // brings back 0.3.
    QTest::newRow("sum of 0.1 and 0.2") << QList<double> { 0.1, 0.2 } << 0 << "0.3";
    QTest::newRow("mean") << QList<double> { 1, 2 } << 1 << "1.5";
    // The low end comes first whatever the order of the input.
    QTest::newRow("range") << QList<double> { 5, -3 } << 2 << "-3 - 5";
    QTest::newRow("range of one") << QList<double> { 4 } << 2 << "4 - 4";
    // A negative zero would print with a minus sign if its sign were kept, giving -0 in the text.
    QTest::newRow("range with a negative zero") << QList<double> { -0.0, -0.0 } << 2 << "0 - 0";
    QTest::newRow("min") << QList<double> { 3, -1.5, 2 } << 3 << "-1.5";
    QTest::newRow("max") << QList<double> { 3, -1.5, 2 } << 4 << "3";
    // Sorted, the numbers are 1, 2, 3 and 10, and the middle two give (2 + 3) / 2 = 2.5. The input
    // is unsorted, so the middle entries as passed, 3 and 2, must not be relied on in general; the
    // odd case below would give 1 without sorting.
    QTest::newRow("median of an even count") << QList<double> { 1, 3, 2, 10 } << 5 << "2.5";
    QTest::newRow("median of an odd count") << QList<double> { 9, 1, 3 } << 5 << "3";
    QTest::newRow("large sums in the exponent form")
        << QList<double> { 1e20, 1e20 } << 0 << "2e+20";
    QTest::newRow("fifteen significant digits")
        << QList<double> { 1234567890123456789.0, 0 } << 0 << "1.23456789012346e+18";
    QTest::newRow("an unknown calculation") << QList<double> { 1, 2 } << 6 << "";
}

void TestMergeValues::computeNumericCalculation()
{
    QFETCH(QList<double>, numbers);
    QFETCH(int, calculation);
    QFETCH(QString, expected);

    QCOMPARE(MergeFilesExecutor::computeNumericCalculation(
                 std::vector<double>(numbers.begin(), numbers.end()), calculation),
             expected);
}

QTEST_MAIN(TestMergeValues)
#include "tst_merge_values.moc"
