#pragma once

#include "sql/filters/sqlfiltervalue.h"

#include <QString>
#include <QStringView>

#include <vector>

struct SqlFilterNode;

enum class SqlFilterTrimEnds { Both, Start, End };

// Code points: a surrogate pair counts once, a combining character on its own.
int sqlFilterCodePointCount(QStringView text);
// The code points from start (1-based; negative counts from the end; 0 lies before the first)
// on, count of them when given (negative: the ones before start).
QString sqlFilterSubstr(const QString &text, const SqlFilterValue &start,
                        const SqlFilterValue *count = nullptr);
// Removes the code points of characters (a single space when null) from the given ends.
QString sqlFilterTrim(const QString &text, const QString *characters, SqlFilterTrimEnds ends);
// Halves away from zero without digits, else decimal rounding of the stored double to digits
// (clamped to 0..30) places; numbers of 2^52 and more are integral already and pass through.
double sqlFilterRound(double number, qint64 digits);

// A call of one of the filter functions, its arguments already evaluated: every function but
// COALESCE and NULLIF, which decide themselves which arguments to evaluate. A Null argument
// gives Null.
SqlFilterValue applySqlFilterFunction(int functionIndex, const SqlFilterValue *args, int count);

// A Function node over one row of values.
SqlFilterValue evaluateSqlFilterFunction(const SqlFilterNode *node,
                                         const std::vector<SqlFilterValue> &row);
