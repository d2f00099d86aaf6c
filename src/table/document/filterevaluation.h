#pragma once

#include "core/filterdata.h"

#include <QRegularExpression>
#include <QString>

// The test of one cell text against a compiled filter, and the numeric comparison behind it,
// which stays exact for numbers with more digits than a double holds.
namespace FilterEvaluation {

// Number texts up to this length are compared as doubles; longer ones as normalised digits.
inline constexpr int maxExactNumberLength = 16;

// Finds a number inside a cell; its capture "num" is the number. One compiled copy per
// thread, so that filter jobs and the GUI thread never share one.
const QRegularExpression &numberPattern();

// QString::toDouble's reading (surrounding blanks allowed, no group separators), with ok set
// as it sets it. Cell texts of millions of rows go through it, so plain decimal texts skip
// Qt's locale-aware reading, which matches every character against the locale's symbols.
double readDouble(const QString &text, bool *ok);

bool filterAcceptsText(const FilterData &filter, const QString &text);
// The same with a copy of the filter's expression of the caller's own.
bool filterAcceptsText(const FilterData &filter, const QString &text,
                       const QRegularExpression &expression);
bool numberMatchesFilterTerm(const QString &text, const FilterTerm &term);
// The comparison of a number term for a cell value, its bound and (Between) its upper bound
// already read, as numberMatchesFilterTerm makes it for texts of at most
// maxExactNumberLength characters; negation not applied.
bool numberHolds(const FilterTerm &term, double value, double lower, double upper);
// numberHolds of one term and its bounds, for walks over millions of held numbers: the answer
// depends only on how the value compares with each bound, so it is looked up inline.
class NumberVerdict
{
public:
    NumberVerdict() = default;
    NumberVerdict(const FilterTerm &term, double lower, double upper);
    bool holds(double value) const
    {
        return answers[order(value, lower)][between ? order(value, upper) : 0];
    }

private:
    // Utilities::compareDoubles: 0 equal, 1 smaller, 2 larger (and unordered).
    // Without branches: a column of numbers on both sides of a bound would mispredict them.
    static int order(double a, double b) { return int(a < b) + 2 * int(!(a <= b)); }
    bool answers[3][3] = {};
    double lower = 0;
    double upper = 0;
    bool between = false;
};
// Rewrites a number text as sign, one non-zero digit, ".", digits, "E", signed exponent
// (123.4500 becomes +1.2345E+2, zero becomes +0.0E+0).
void normalizeScientificNumber(QString &text);

} // namespace FilterEvaluation
