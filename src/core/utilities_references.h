#pragma once

#include "core/settingenums.h"

#include <QString>

#include <utility>
#include <vector>

// Cell, row and column references as users type them and as prompts show them, and small
// operations on lists of indexes. INT_MIN stands for a missing row or column everywhere.
// Digits are user numbers (index plus the table's numbering offset); column letters are
// 0-based indexes in bijective base 26 ('A' is 0, 'AA' is 26). All functions are reentrant.

// Inclusive blocks (first, last) of indexes.
using IntPairVec = std::vector<std::pair<int, int>>;

namespace Utilities {

// "Cell B7", "Row 7, Column 1", "Row 5", "Column C" or "(No cell selected)".
QString cellLocationToText(int row, int column, bool useLetters, NumberFormatType format);
QString columnNumberToText(int column, bool useLetters, NumberFormatType format);
QString rowNumberToText(int row, NumberFormatType format);

// Empty for a negative index.
QString columnNumberToLetters(int column);
// Trimmed, any case; INT_MIN for an empty text, any character that is not an ASCII letter,
// or seven letters or more (beyond the int range).
int columnLettersToNumber(const QString &text);

// The letters, or the column as plain digits; with the word, put into "Column %1".
QString columnLabel(int column, bool withWord, bool useLetters);
// Runs of the ascending, distinct columns: 'A-C, F', with the word "Columns A-C, F".
QString columnListToText(std::vector<int> columns, bool withWord, bool useLetters,
                         NumberFormatType format);

// Reads 'r5 c3', '5 3', 'col 3 5', 'B7', '7b' and the like. In digit mode both outputs are
// always written (a lone number is a row when preferRow is set, else a column). In letter
// mode an output that the text does not name keeps its value, so callers preset INT_MIN.
// A number beyond the int range is missing (INT_MIN).
void parseCellLocation(int &row, int &column, QString text, bool useLetters, bool preferRow);
void parseRowNumber(int &row, QString text);

// Target shapes of the reshape commands, matched case-sensitively: '3', '3 rows', 'col 2'.
// A bare number means rows for the column-wise reshape and columns for the row-wise one.
// Callers preset both outputs to -1 and take a value <= 0 as not given.
void parseColumnWiseShape(int &rows, int &columns, QString text);
void parseRowWiseShape(int &rows, int &columns, QString text);

// Comma-separated pieces such as '4', '2-6', 'rows 2-6', 'col 3-4' or, in letter mode, 'c-e'.
// Each piece gives one (min, max) pair, neither sorted nor merged. Pieces that do not parse,
// or that hold a number beyond the int range or too many letters, are ignored.
void parseRangeListText(IntPairVec &rows, IntPairVec &columns, QString text, bool useLetters,
                        bool bareNumbersAreRows);

// Added in index order; 0 for no values.
double sum(const std::vector<double> &values);
// Sorted, with overlapping and adjacent pairs merged.
IntPairVec mergeIntPairs(IntPairVec pairs);
// Runs of consecutive values of an ascending list.
IntPairVec indexRuns(const std::vector<int> &values);
// "3, 5-7": each pair its first value, or "first-last" when they differ; column letters when
// letters is set, else numbers in the given format.
QString indexPairsToText(const IntPairVec &pairs, bool letters, NumberFormatType format);
// Sorts input in place and sets output to its distinct values; an empty input leaves output
// as it was.
void sortUnique(std::vector<int> &output, std::vector<int> &input);
// output[permutation[i]] = i. Input that is not a permutation of 0 ... n-1 leaves output empty.
void invertPermutation(const std::vector<int> &permutation, std::vector<int> &output);
// Whether every value of 0 ... n-1 occurs once among the n entries.
bool isPermutation(const std::vector<int> &permutation);
// Keeps, in order and with repeats, the values of list that occur among allowed.
void keepIndexesIn(std::vector<int> &list, std::vector<int> allowed);

} // namespace Utilities
