/*
 * Feeds tables of inputs to the Utilities functions that turn row and column numbers into text,
 * read them back from typed text, and work on lists of indexes. Columns count from zero, so column
 * 1 is B, while row numbers are shown as they are; INT_MIN stands for a missing number throughout.
 * The parsing tests preset their outputs to odd values, which shows whether a function wrote a
 * result, marked it missing or left the caller's value alone. Each _data function supplies the
 * rows for the test of the same name. The permutation test also changes the thread pool's global
 * limits and has to put them back.
 */
#include "core/threadpool.h"
#include "core/utilities_references.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <climits>
#include <numeric>

using Ints = std::vector<int>;
using Doubles = std::vector<double>;

// Table columns travel through Qt's meta type system, so addColumn and QFETCH need these types
// declared. The declarations come before the class that uses them.
Q_DECLARE_METATYPE(IntPairVec)
Q_DECLARE_METATYPE(Ints)
Q_DECLARE_METATYPE(Doubles)

class TestReferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellLocationToText_data();
    void cellLocationToText();
    void columnAndRowNumberToText();
    void columnLetters_data();
    void columnLetters();
    void invalidColumnLetters_data();
    void invalidColumnLetters();
    void columnLettersRoundTrip();
    void columnLabel_data();
    void columnLabel();
    void columnListToText_data();
    void columnListToText();
    void digitModeLocation_data();
    void digitModeLocation();
    void letterModeLocation_data();
    void letterModeLocation();
    void parseRowNumber_data();
    void parseRowNumber();
    void columnWiseShape_data();
    void columnWiseShape();
    void rowWiseShape_data();
    void rowWiseShape();
    void parseRangeListText_data();
    void parseRangeListText();
    void sum_data();
    void sum();
    void mergeIntPairs_data();
    void mergeIntPairs();
    void indexRuns_data();
    void indexRuns();
    void sortUnique();
    void sortUniqueOfEmptyInputLeavesOutput();
    void sortUniqueIntoItsOwnInput();
    void invertPermutation_data();
    void invertPermutation();
    void invertShuffledPermutation();
    void keepIndexesIn_data();
    void keepIndexesIn();
};

// The format travels as a plain int and is cast at the call; 0 groups 1234 as 1,234 and 1 as
// 1.234. INT_MIN in either place leaves out that half of the text, and in both it gives the text
// for no selection.
void TestReferences::cellLocationToText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << INT_MIN << INT_MIN << true << 0 << "(No cell selected)";
    QTest::newRow("cell with letters") << 7 << 1 << true << 0 << "Cell B7";
    QTest::newRow("cell with digits") << 7 << 1 << false << 0 << "Row 7, Column 1";
    QTest::newRow("row with thousands") << 1234 << INT_MIN << false << 0 << "Row 1,234";
    QTest::newRow("row with comma-decimal thousands")
        << 1234 << INT_MIN << false << 1 << "Row 1.234";
    // The letters flag concerns columns alone, so a row without a column reads the same with or
    // without it.
    QTest::newRow("row stays digits with letters") << 1234 << INT_MIN << true << 0 << "Row 1,234";
    QTest::newRow("column letters") << INT_MIN << 27 << true << 0 << "Column AB";
    QTest::newRow("column digits with thousands")
        << INT_MIN << 5000 << false << 0 << "Column 5,000";
    QTest::newRow("cell letters with thousands row") << 10000 << 0 << true << 0 << "Cell A10,000";
    // Zero is an ordinary number here. Only INT_MIN counts as missing, so a test for values above
    // zero would be wrong.
    QTest::newRow("zero row") << 0 << INT_MIN << false << 0 << "Row 0";
}

void TestReferences::cellLocationToText()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, letters);
    QFETCH(int, format);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::cellLocationToText(row, column, letters, NumberFormatType(format)),
             expected);
}

void TestReferences::columnAndRowNumberToText()
{
    QCOMPARE(Utilities::columnNumberToText(2, true, DOT_DECIMAL), QStringLiteral("Column C"));
    QCOMPARE(Utilities::columnNumberToText(2, false, DOT_DECIMAL), QStringLiteral("Column 2"));
    QCOMPARE(Utilities::rowNumberToText(4321, DOT_DECIMAL), QStringLiteral("Row 4,321"));
    // The single-number helper shares the text for a missing cell instead of printing the lowest
    // int.
    QCOMPARE(Utilities::rowNumberToText(INT_MIN, DOT_DECIMAL),
             QStringLiteral("(No cell selected)"));
}

// Letters count like digits from A = 1 to Z = 26 without a zero, and one is subtracted at the end.
// AB is 1 * 26 + 2 - 1 = 27 and ZZ is 26 * 26 + 26 - 1 = 701, which is why AAA follows at 702.
void TestReferences::columnLetters_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("letters");

    QTest::newRow("A") << 0 << "A";
    QTest::newRow("Z") << 25 << "Z";
    QTest::newRow("AA") << 26 << "AA";
    QTest::newRow("AB") << 27 << "AB";
    QTest::newRow("AZ") << 51 << "AZ";
    QTest::newRow("BA") << 52 << "BA";
    QTest::newRow("ZZ") << 701 << "ZZ";
    QTest::newRow("AAA") << 702 << "AAA";
    QTest::newRow("ZZZZZZ, the largest six letters") << 321272405 << "ZZZZZZ";
}

void TestReferences::columnLetters()
{
    QFETCH(int, index);
    QFETCH(QString, letters);
    QCOMPARE(Utilities::columnNumberToLetters(index), letters);
    QCOMPARE(Utilities::columnLettersToNumber(letters), index);
    // Reading ignores case and outer spaces, although writing always gives capitals.
    QCOMPARE(Utilities::columnLettersToNumber(" " + letters.toLower() + " "), index);
}

// All of these must come back as missing rather than as a partly read column. The limit of six
// letters is a rule of its own: seven times A would be 321272406 and still fit in an int, while
// seven times Z would not.
void TestReferences::invalidColumnLetters_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("spaces only") << "   ";
    QTest::newRow("inner space") << "A B";
    QTest::newRow("umlaut") << "Ä";
    // Converting this letter to upper case gives SS, so code that converts first and checks
    // afterwards would accept it as a two-letter column.
    QTest::newRow("sharp s is no pair of letters") << "ß";
    QTest::newRow("digit") << "A1";
    QTest::newRow("seven letters that would fit") << "AAAAAAA";
    QTest::newRow("seven letters beyond int") << "ZZZZZZZ";
    QTest::newRow("many letters") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

void TestReferences::invalidColumnLetters()
{
    QFETCH(QString, text);
    QCOMPARE(Utilities::columnLettersToNumber(text), INT_MIN);
}

void TestReferences::columnLettersRoundTrip()
{
    // Negative numbers have no letters and give an empty text, which reads back as missing.
    QCOMPARE(Utilities::columnNumberToLetters(-1), QString());
    QCOMPARE(Utilities::columnNumberToLetters(INT_MIN), QString());
    // The range passes through names of one, two and three letters and into those of four, which
    // begin at 18278, so each change of length up to there is crossed.
    for (int n = 0; n < 20000; ++n) {
        const QString letters = Utilities::columnNumberToLetters(n);
        QCOMPARE(Utilities::columnLettersToNumber(letters), n);
    }
    // Beyond six letters the text is still written but no longer read back.
    QCOMPARE(Utilities::columnNumberToLetters(321272406), QStringLiteral("AAAAAAA"));
    // INT_MAX needs seven letters, so it falls under the length limit when read back.
    QCOMPARE(Utilities::columnLettersToNumber(Utilities::columnNumberToLetters(INT_MAX)), INT_MIN);
}

// Unlike the location texts above, a label shows its number without thousands separators, so 12345
// stays 12345.
void TestReferences::columnLabel_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("word");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("expected");

    QTest::newRow("letters") << 2 << false << true << "C";
    QTest::newRow("letters with word") << 2 << true << true << "Column C";
    QTest::newRow("digits without separators") << 12345 << false << false << "12345";
    QTest::newRow("digits with word") << 12345 << true << false << "Column 12345";
}

void TestReferences::columnLabel()
{
    QFETCH(int, column);
    QFETCH(bool, word);
    QFETCH(bool, letters);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::columnLabel(column, word, letters), expected);
}

// Neighboring columns are joined into runs: 0, 1, 2 and 5 become A-C, F. The word is singular for
// one column and plural from two on, even when those two form one run. An empty list gives an
// empty text, without the word. The lists here are in ascending order.
void TestReferences::columnListToText_data()
{
    QTest::addColumn<Ints>("columns");
    QTest::addColumn<bool>("word");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("expected");

    QTest::newRow("runs with word") << Ints { 0, 1, 2, 5 } << true << true << "Columns A-C, F";
    QTest::newRow("single with word") << Ints { 4 } << true << true << "Column E";
    QTest::newRow("two singles") << Ints { 0, 2 } << true << true << "Columns A, C";
    QTest::newRow("one run of two") << Ints { 3, 4 } << true << true << "Columns D-E";
    QTest::newRow("none") << Ints {} << true << true << "";
    QTest::newRow("without word") << Ints { 0, 1, 2, 5 } << false << true << "A-C, F";
    QTest::newRow("single without word") << Ints { 4 } << false << true << "E";
    QTest::newRow("digits with thousands")
        << Ints { 3, 4, 5, 1000 } << true << false << "Columns 3-5, 1,000";
}

void TestReferences::columnListToText()
{
    QFETCH(Ints, columns);
    QFETCH(bool, word);
    QFETCH(bool, letters);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::columnListToText(columns, word, letters, DOT_DECIMAL), expected);
}

// Numbers without a word are placed by what is still open: in "col 3 5" the column is taken, so 5
// becomes the row, and two bare numbers are read as row and column. A lone number follows the
// preference flag. A number too large for int is reported as missing, not clamped, and does not
// spoil the other half.
void TestReferences::digitModeLocation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("preferRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    QTest::newRow("r5 c3") << "r5 c3" << true << 5 << 3;
    QTest::newRow("words") << "row 5 column 3" << true << 5 << 3;
    QTest::newRow("two numbers") << "5 3" << true << 5 << 3;
    QTest::newRow("column only") << "c3" << true << INT_MIN << 3;
    QTest::newRow("number before column word") << "5 col 3" << true << 5 << 3;
    QTest::newRow("number after column") << "col 3 5" << true << 5 << 3;
    QTest::newRow("number before row word") << "3 row 5" << true << 5 << 3;
    QTest::newRow("number after row") << "row 5 3" << true << 5 << 3;
    QTest::newRow("negative row") << "r-2" << true << -2 << INT_MIN;
    QTest::newRow("lone number preferring rows") << "7" << true << 7 << INT_MIN;
    QTest::newRow("lone number preferring columns") << "7" << false << INT_MIN << 7;
    QTest::newRow("no number") << "abc" << true << INT_MIN << INT_MIN;
    QTest::newRow("upper case lowered first") << "Row 5" << true << 5 << INT_MIN;
    QTest::newRow("empty") << "" << false << INT_MIN << INT_MIN;
    QTest::newRow("row beyond int is missing") << "r99999999999" << true << INT_MIN << INT_MIN;
    QTest::newRow("lone number beyond int is missing")
        << "99999999999" << true << INT_MIN << INT_MIN;
    QTest::newRow("column beyond int is missing") << "r5 c99999999999" << true << 5 << INT_MIN;
    // The lowest int is accepted as a number but equals the marker for missing, so the caller
    // cannot tell the two apart.
    QTest::newRow("int limits read") << "r-2147483648 c2147483647" << true << INT_MIN << INT_MAX;
}

void TestReferences::digitModeLocation()
{
    QFETCH(QString, text);
    QFETCH(bool, preferRow);
    QFETCH(int, row);
    QFETCH(int, column);

    // Digit mode writes both outputs in all these cases, so 42 must never survive; an absent part
    // becomes INT_MIN.
    int gotRow = 42;
    int gotColumn = 42;
    Utilities::parseCellLocation(gotRow, gotColumn, text, false, preferRow);
    QCOMPARE(gotRow, row);
    QCOMPARE(gotColumn, column);
}

void TestReferences::letterModeLocation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // Letter mode treats its outputs differently from digit mode. A part that is not in the text
    // keeps the caller's value, while a part that is there but out of range becomes INT_MIN.
    const int untouched = -7;
    QTest::newRow("B7") << "B7" << 7 << 1;
    QTest::newRow("7b") << "7b" << 7 << 1;
    // The hyphen is skipped as a separator and not read as a sign, whereas digit mode reads "r-2"
    // as row -2.
    QTest::newRow("b-7") << "b-7" << 7 << 1;
    QTest::newRow("letters only leave the row") << "b" << untouched << 1;
    QTest::newRow("digits only leave the column") << "12" << 12 << untouched;
    // Words have no special meaning here, so the letters are a column: R, O and W are 18, 15 and
    // 23, and 18 * 676 + 15 * 26 + 23 - 1 = 12580.
    QTest::newRow("'row 5' names the column ROW") << "row 5" << 5 << 12580;
    QTest::newRow("AA10") << "AA10" << 10 << 26;
    QTest::newRow("nothing matches") << "-+" << untouched << untouched;
    QTest::newRow("row beyond int is missing") << "B99999999999" << INT_MIN << 1;
    QTest::newRow("seven letters are missing") << "abcdefg3" << 3 << INT_MIN;
}

void TestReferences::letterModeLocation()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);

    int gotRow = -7;
    int gotColumn = -7;
    // The prefer-row flag has no effect in letter mode.
    for (bool preferRow : { false, true }) {
        // Reset for each pass, because an output that the second call leaves alone would otherwise
        // still hold the result of the first.
        gotRow = -7;
        gotColumn = -7;
        Utilities::parseCellLocation(gotRow, gotColumn, text, true, preferRow);
        QCOMPARE(gotRow, row);
        QCOMPARE(gotColumn, column);
    }
}

// A text that names only a column gives no row, and the output is then set to INT_MIN instead of
// keeping its old value.
void TestReferences::parseRowNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");

    QTest::newRow("word") << "Row 5" << 5;
    QTest::newRow("lone number") << "7" << 7;
    QTest::newRow("column only") << "c3" << INT_MIN;
    QTest::newRow("beyond int") << "12345678901" << INT_MIN;
}

void TestReferences::parseRowNumber()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    int got = 42;
    Utilities::parseRowNumber(got, text);
    QCOMPARE(got, row);
}

// The two outputs do not behave alike. A row count leaves the columns at the caller's value, shown
// by -1, while a column count sets the rows to INT_MIN. Text that matches nothing or exceeds int
// sets both to INT_MIN. Lower case is required here, although parseCellLocation accepts "Row 5".
void TestReferences::columnWiseShape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    QTest::newRow("bare number means rows") << "3" << 3 << -1;
    QTest::newRow("3 rows") << "3 rows" << 3 << -1;
    QTest::newRow("row 3") << "row 3" << 3 << -1;
    QTest::newRow("col 2") << "col 2" << INT_MIN << 2;
    QTest::newRow("2 columns") << "2 columns" << INT_MIN << 2;
    QTest::newRow("capital R matches nothing") << "Row 3" << INT_MIN << INT_MIN;
    QTest::newRow("beyond int is missing") << "99999999999" << INT_MIN << INT_MIN;
}

void TestReferences::columnWiseShape()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(int, columns);
    // A preset of -1 differs from INT_MIN, so the tables can tell an output that was left alone
    // from one that was marked missing.
    int gotRows = -1;
    int gotColumns = -1;
    Utilities::parseColumnWiseShape(gotRows, gotColumns, text);
    QCOMPARE(gotRows, rows);
    QCOMPARE(gotColumns, columns);
}

// The mirror image of the column-wise form: a bare number means columns and leaves the rows alone,
// and a row count sets the columns to INT_MIN.
void TestReferences::rowWiseShape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    QTest::newRow("bare number means columns") << "3" << -1 << 3;
    QTest::newRow("4 columns") << "4 columns" << -1 << 4;
    QTest::newRow("column 4") << "column 4" << -1 << 4;
    QTest::newRow("row 2") << "row 2" << 2 << INT_MIN;
    QTest::newRow("2 rows") << "2 rows" << 2 << INT_MIN;
    QTest::newRow("capital C matches nothing") << "Col 3" << INT_MIN << INT_MIN;
}

void TestReferences::rowWiseShape()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(int, columns);
    int gotRows = -1;
    int gotColumns = -1;
    Utilities::parseRowWiseShape(gotRows, gotColumns, text);
    QCOMPARE(gotRows, rows);
    QCOMPARE(gotColumns, columns);
}

// Each comma-separated piece becomes an inclusive pair with the lower number first, so 6-2 gives 2
// to 6 and a single 5 gives 5 to 5. Pieces keep their order and repeats, since nothing is merged
// here. Pieces that cannot be read are skipped without affecting their neighbors.
void TestReferences::parseRangeListText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<bool>("bareRows");
    QTest::addColumn<IntPairVec>("rows");
    QTest::addColumn<IntPairVec>("columns");

    QTest::newRow("letter mode mix")
        << "1-3, row 5, c-d" << true << true << IntPairVec { { 1, 3 }, { 5, 5 } }
        << IntPairVec { { 2, 3 } };
    QTest::newRow("digit mode ignores letters")
        << "1-3, row 5, c-d" << false << true << IntPairVec { { 1, 3 }, { 5, 5 } } << IntPairVec {};
    QTest::newRow("reversed range")
        << "6-2" << false << true << IntPairVec { { 2, 6 } } << IntPairVec {};
    QTest::newRow("only commas") << ",,," << true << true << IntPairVec {} << IntPairVec {};
    QTest::newRow("bare numbers as digit columns")
        << "4, 2 - 6" << false << false << IntPairVec {} << IntPairVec { { 4, 4 }, { 2, 6 } };
    // Letter mode names columns by letters, so a bare number that may not be a row has no meaning
    // left and is dropped.
    QTest::newRow("bare numbers dropped in letter mode")
        << "4, c" << true << false << IntPairVec {} << IntPairVec { { 2, 2 } };
    QTest::newRow("digit mode words")
        << "rows 2-6, row 2 - row 6, col 3, columns 3-4" << false << true
        << IntPairVec { { 2, 6 }, { 2, 6 } } << IntPairVec { { 3, 3 }, { 3, 4 } };
    // The pair is ordered by number and not by text: AA is 26 and c is 2, which gives 2 to 26.
    QTest::newRow("letter mode ignores numbered columns")
        << "col 3, AA-c" << true << true << IntPairVec {} << IntPairVec { { 2, 26 } };
    QTest::newRow("a lone word is a column in letter mode")
        << "row" << true << true << IntPairVec {} << IntPairVec { { 12580, 12580 } };
    QTest::newRow("upper case and spaces")
        << "  ROW 5 ,C" << true << true << IntPairVec { { 5, 5 } } << IntPairVec { { 2, 2 } };
    QTest::newRow("repeats kept") << "1, 1" << false << true << IntPairVec { { 1, 1 }, { 1, 1 } }
                                  << IntPairVec {};
    // The first and last hyphens are signs and the middle one separates the ends, so this reads as
    // -3 to -1.
    QTest::newRow("negative numbers")
        << "-3--1" << false << true << IntPairVec { { -3, -1 } } << IntPairVec {};
    QTest::newRow("bare number beyond int ignored")
        << "99999999999, 2" << false << true << IntPairVec { { 2, 2 } } << IntPairVec {};
    // One unusable end discards the whole range; it is not shortened to the end that could be
    // read.
    QTest::newRow("range end beyond int ignored")
        << "1-99999999999, row 3" << false << true << IntPairVec { { 3, 3 } } << IntPairVec {};
    QTest::newRow("row beyond int ignored")
        << "row 1-99999999999" << true << true << IntPairVec {} << IntPairVec {};
    QTest::newRow("column beyond int ignored")
        << "col 99999999999, col 1" << false << true << IntPairVec {} << IntPairVec { { 1, 1 } };
    QTest::newRow("seven letters ignored")
        << "abcdefg, a-abcdefg, b" << true << true << IntPairVec {} << IntPairVec { { 1, 1 } };
}

void TestReferences::parseRangeListText()
{
    QFETCH(QString, text);
    QFETCH(bool, letters);
    QFETCH(bool, bareRows);
    QFETCH(IntPairVec, rows);
    QFETCH(IntPairVec, columns);

    // Both lists start with an entry that no row expects, so the call has to clear them rather
    // than append.
    IntPairVec gotRows { { 9, 9 } };
    IntPairVec gotColumns { { 9, 9 } };
    Utilities::parseRangeListText(gotRows, gotColumns, text, letters, bareRows);
    QCOMPARE(gotRows, rows);
    QCOMPARE(gotColumns, columns);
}

// The last two rows fix the order of addition. Doubles near 1e16 are 2 apart, so 1e16 + 1 rounds
// back to 1e16 and the total is 0; with the large values canceled first, the 1 survives. Adding in
// another order, for instance in parallel blocks, would change these results.
void TestReferences::sum_data()
{
    QTest::addColumn<Doubles>("values");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << Doubles {} << 0.0;
    QTest::newRow("two") << Doubles { 1.5, 2.5 } << 4.0;
    QTest::newRow("added in index order, small value lost") << Doubles { 1e16, 1.0, -1e16 } << 0.0;
    QTest::newRow("added in index order, small value kept") << Doubles { 1e16, -1e16, 1.0 } << 1.0;
}

void TestReferences::sum()
{
    QFETCH(Doubles, values);
    QFETCH(double, expected);
    QCOMPARE(Utilities::sum(values), expected);
}

// Pairs are inclusive whole numbers and may come in any order. 1-3, 4-4 and 5-7 join into 1-7
// because no number lies between them, while 1-2 and 4-5 stay apart because 3 is missing.
void TestReferences::mergeIntPairs_data()
{
    QTest::addColumn<IntPairVec>("pairs");
    QTest::addColumn<IntPairVec>("expected");

    QTest::newRow("overlapping and adjacent")
        << IntPairVec { { 5, 7 }, { 1, 3 }, { 4, 4 }, { 10, 12 } }
        << IntPairVec { { 1, 7 }, { 10, 12 } };
    QTest::newRow("empty") << IntPairVec {} << IntPairVec {};
    QTest::newRow("contained") << IntPairVec { { 2, 3 }, { 1, 5 } } << IntPairVec { { 1, 5 } };
    QTest::newRow("gap of one stays")
        << IntPairVec { { 1, 2 }, { 4, 5 } } << IntPairVec { { 1, 2 }, { 4, 5 } };
    // A test for neighbors that adds one to the end of a block would overflow at INT_MAX. This row
    // and the next reach that end with another pair still to be compared.
    QTest::newRow("block to INT_MAX does not overflow")
        << IntPairVec { { 5, 6 }, { 0, INT_MAX } } << IntPairVec { { 0, INT_MAX } };
    QTest::newRow("INT_MAX after a block ending at INT_MAX")
        << IntPairVec { { INT_MAX, INT_MAX }, { INT_MIN, INT_MAX } }
        << IntPairVec { { INT_MIN, INT_MAX } };
}

void TestReferences::mergeIntPairs()
{
    QFETCH(IntPairVec, pairs);
    QFETCH(IntPairVec, expected);
    QCOMPARE(Utilities::mergeIntPairs(pairs), expected);
}

// Turns ascending values into inclusive runs. A value equal to the one before extends the run just
// as the next number does, so 1, 1, 2 is a single run from 1 to 2.
void TestReferences::indexRuns_data()
{
    QTest::addColumn<Ints>("values");
    QTest::addColumn<IntPairVec>("expected");

    QTest::newRow("two runs") << Ints { 1, 2, 3, 7, 8 } << IntPairVec { { 1, 3 }, { 7, 8 } };
    QTest::newRow("empty") << Ints {} << IntPairVec {};
    QTest::newRow("one value") << Ints { 5 } << IntPairVec { { 5, 5 } };
    QTest::newRow("repeats stay in the run") << Ints { 1, 1, 2 } << IntPairVec { { 1, 2 } };
    QTest::newRow("up to INT_MAX")
        << Ints { INT_MAX - 1, INT_MAX } << IntPairVec { { INT_MAX - 1, INT_MAX } };
    // The distance between these two values does not fit in an int, so neither a plain difference
    // nor adding one to the later value may decide whether they are neighbors.
    QTest::newRow("both ends of int")
        << Ints { INT_MIN, INT_MAX } << IntPairVec { { INT_MIN, INT_MIN }, { INT_MAX, INT_MAX } };
}

void TestReferences::indexRuns()
{
    QFETCH(Ints, values);
    QFETCH(IntPairVec, expected);
    QCOMPARE(Utilities::indexRuns(values), expected);
}

void TestReferences::sortUnique()
{
    Ints input { 3, 1, 3, 2 };
    Ints output { 9 };
    Utilities::sortUnique(output, input);
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    QCOMPARE(output, (Ints { 1, 2, 3 }));
    // The input is sorted in place as a side effect but keeps its repeats, so callers that need
    // the original order have to pass a copy.
    QCOMPARE(input, (Ints { 1, 2, 3, 3 }));
}

void TestReferences::sortUniqueOfEmptyInputLeavesOutput()
{
    Ints input;
    Ints output { 9, 8 };
    Utilities::sortUnique(output, input);
    // An empty input returns without touching the output. A caller that reuses a vector must clear
    // it, or old values stay in place.
    QCOMPARE(output, (Ints { 9, 8 }));
}

// The same vector serves as input and output, so the function must not clear the output before it
// has finished with the input.
void TestReferences::sortUniqueIntoItsOwnInput()
{
    Ints values { 5, 5, 1 };
    Utilities::sortUnique(values, values);
    QCOMPARE(values, (Ints { 1, 5 }));
}

// The inverse holds at position p[i] the index i: for 2, 0, 1 the entry 0 goes to place 2, 1 to
// place 0 and 2 to place 1, giving 1, 2, 0. A valid input has each value from 0 to its size minus
// one exactly once; any other input yields an empty result.
void TestReferences::invertPermutation_data()
{
    QTest::addColumn<Ints>("permutation");
    QTest::addColumn<Ints>("expected");

    QTest::newRow("three") << Ints { 2, 0, 1 } << Ints { 1, 2, 0 };
    QTest::newRow("identity") << Ints { 0, 1, 2 } << Ints { 0, 1, 2 };
    QTest::newRow("one") << Ints { 0 } << Ints { 0 };
    QTest::newRow("empty") << Ints {} << Ints {};
    QTest::newRow("repeat refused") << Ints { 0, 0 } << Ints {};
    QTest::newRow("value too large refused") << Ints { 1, 2 } << Ints {};
    QTest::newRow("negative refused") << Ints { -1, 0 } << Ints {};
    QTest::newRow("INT_MIN refused") << Ints { INT_MIN } << Ints {};
    QTest::newRow("repeat far apart refused") << Ints { 0, 1, 2, 3, 4, 5, 6, 0 } << Ints {};
    QTest::newRow("value too large at the end refused")
        << Ints { 1, 0, 3, 2, 5, 4, 7, 8 } << Ints {};
    QTest::newRow("eight") << Ints { 7, 6, 5, 4, 3, 2, 1, 0 } << Ints { 7, 6, 5, 4, 3, 2, 1, 0 };
}

// On one thread, and on four with blocks of one entry, so that a repeat is told whether its
// two entries fall in one block or in two.
void TestReferences::invertPermutation()
{
    QFETCH(Ints, permutation);
    QFETCH(Ints, expected);
    for (const int threads : { 1, 4 }) {
        ThreadPool::setThreadLimit(threads);
        // Single-entry blocks let even these short rows be divided among the threads. A value of 0
        // selects the pool's own setting, as in the reset below.
        ThreadPool::setSmallestBlock(threads == 1 ? 0 : 1);
        // Preset with entries, so a refused input has to empty the output and not merely leave it
        // alone.
        Ints output { 7, 7, 7, 7 };
        Utilities::invertPermutation(permutation, output);
        const bool told = Utilities::isPermutation(permutation);
        // The limits are global to the process. They are reset before the comparisons because a
        // failing QCOMPARE returns at once and would leave them set for later tests.
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
        QCOMPARE(output, expected);
        // A refused row expects an empty result for a non-empty input, so the sizes differ and
        // isPermutation must say false. For the empty permutation both sizes are 0, and it counts
        // as valid.
        QCOMPARE(told, expected.size() == permutation.size());
    }
}

void TestReferences::invertShuffledPermutation()
{
    const quint32 seed = 20261221;
    QRandomGenerator random(seed);
    Ints permutation(1000);
    std::iota(permutation.begin(), permutation.end(), 0);
    std::shuffle(permutation.begin(), permutation.end(), random);
    Ints inverse;
    Utilities::invertPermutation(permutation, inverse);
    QCOMPARE(inverse.size(), permutation.size());
    for (size_t i = 0; i < permutation.size(); ++i) {
        // Checks the defining property for each index instead of a stored result, and names the
        // seed and index so that a failure can be repeated.
        QVERIFY2(inverse[size_t(permutation[i])] == int(i),
                 qPrintable(QStringLiteral("seed %1, index %2").arg(seed).arg(i)));
    }
}

// The list is filtered in place and keeps its own order and repeats, so 5, 1, 4, 1 with 1 and 4
// allowed leaves 1, 4, 1. The allowed values need no order, and those absent from the list, like
// the 9 below, have no effect.
void TestReferences::keepIndexesIn_data()
{
    QTest::addColumn<Ints>("list");
    QTest::addColumn<Ints>("allowed");
    QTest::addColumn<Ints>("expected");

    QTest::newRow("order and repeats kept")
        << Ints { 5, 1, 4, 1 } << Ints { 1, 4 } << Ints { 1, 4, 1 };
    QTest::newRow("unsorted allowed") << Ints { 3, 2, 1 } << Ints { 3, 1, 9 } << Ints { 3, 1 };
    QTest::newRow("nothing allowed") << Ints { 1, 2 } << Ints {} << Ints {};
    QTest::newRow("empty list") << Ints {} << Ints { 1 } << Ints {};
}

void TestReferences::keepIndexesIn()
{
    QFETCH(Ints, list);
    QFETCH(Ints, allowed);
    QFETCH(Ints, expected);
    Utilities::keepIndexesIn(list, allowed);
    QCOMPARE(list, expected);
}

QTEST_GUILESS_MAIN(TestReferences)
#include "tst_references.moc"
