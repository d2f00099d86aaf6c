/*
 * Decides whether one cell text passes a filter, and how a number in it compares with the bounds
 * of a term. filterAcceptsText either matches the regular expression or hands the items of the
 * filter's terms to itemHolds, which places text and number segments along the text and passes a
 * lone number term to numericItemHolds. Number comparisons end in numberMatchesFilterTerm, which
 * reduces each one to a code 0, 1 or 2 for comparisonHolds to judge. numberHolds and NumberVerdict
 * put values already read through the same judgement, so the codes must mean the same on every
 * route.
 */
#include "table/document/filterevaluation.h"

#include "core/utilities_numbers.h"

#include <charconv>
#include <climits>

namespace FilterEvaluation {

const QRegularExpression &numberPattern()
{
    // Each part of the second alternative is optional, so the pattern also matches an empty string
    // where no number starts. Callers have to check that the capture is not empty, or let the
    // number reading refuse it.
    thread_local const QRegularExpression pattern(QStringLiteral(
        "(?<num>(((\\+|-)?((\\d+|\\d*(\\.\\d+)?))(e|E)(\\+|-)?\\d+)|(\\+|-)?\\d*(\\.\\d+)?))"));
    return pattern;
}

double readDouble(const QString &text, bool *ok)
{
    // Plain decimal texts skip Qt's locale-aware reading. The length bound keeps every such
    // value inside the range of a double, where std::from_chars rounds correctly as Qt does.
    constexpr qsizetype maxPlainLength = 64;
    const qsizetype n = text.size();
    if (n > 0 && n <= maxPlainLength) {
        char ascii[maxPlainLength];
        const QChar *from = text.constData();
        qsizetype i = 0;
        while (i < n && from[i].unicode() < 0x80) {
            ascii[i] = char(from[i].unicode());
            ++i;
        }
        double value = 0;
        // i stops short of n at the first non-ASCII character, and such a text is left to Qt, as
        // is one that parsePlainDecimal refuses.
        if (i == n
            && Utilities::parsePlainDecimal(std::string_view(ascii, std::size_t(n)), value)) {
            if (ok)
                *ok = true;
            return value;
        }
    }
    return text.toDouble(ok);
}

namespace {

// a and b compare the cell value with the bound and the upper bound: 0 equal, 1 smaller,
// 2 larger.
bool comparisonHolds(int op, int a, int b)
{
    switch (op) {
    case FilterTerm::Less:
        return a == 1;
    case FilterTerm::LessOrEqual:
        return a == 0 || a == 1;
    case FilterTerm::Greater:
        return a == 2;
    case FilterTerm::GreaterOrEqual:
        return a == 0 || a == 2;
    case FilterTerm::Between:
        // The two bounds may come in either order: for bounds 10 and 5 the value 7 gives a = 1 and
        // b = 2, which the second half accepts. Both bounds belong to the range.
        return ((a == 0 || a == 2) && (b == 0 || b == 1))
            || ((a == 0 || a == 1) && (b == 0 || b == 2));
    default:
        return false;
    }
}

// 0 equal, 1 the cell value smaller, 2 larger.
int compareNumberTexts(const QString &text, double value, const QString &bound, bool exact)
{
    if (exact)
        return Utilities::compareDoubles(value, readDouble(bound, nullptr));
    // The blanks must go first, since normalizeScientificNumber looks for the sign in the first
    // character: " -5" would get a "+" in front and compare as +5.
    QString a = text.trimmed();
    QString b = bound.trimmed();
    normalizeScientificNumber(a);
    normalizeScientificNumber(b);
    return Utilities::compareScientificTexts(a, b);
}

// With partialCell one fitting number anywhere in the text is enough, otherwise the whole text
// must read as a number. Negation is applied to the final result, so a negated term accepts a cell
// without any number.
bool numericItemHolds(const FilterData &filter, const QString &text, const FilterTerm &term)
{
    bool found = false;
    if (filter.partialCell) {
        const QRegularExpression &pattern = numberPattern();
        qsizetype pos = 0;
        while (pos < text.size()) {
            const QRegularExpressionMatch match = pattern.match(text, pos);
            if (!match.hasMatch())
                break;
            const QString number = match.captured(QStringLiteral("num"));
            if (!number.isEmpty() && numberMatchesFilterTerm(number, term)) {
                found = true;
                break;
            }
            // Steps past the number just refused, or by one character after an empty match,
            // without which the loop would never end. In "x3y20" with Greater 10, the 3 is refused
            // at position 1 and the search goes on at 2 until it finds 20.
            pos = match.capturedStart() + qMax<qsizetype>(number.size(), 1);
        }
    } else {
        found = numberMatchesFilterTerm(text, term);
    }
    return found != term.negated;
}

// Segments are searched from left to right, each from where the one before it ended, so their
// order counts. The first segment's negated flag speaks for the whole item.
bool itemHolds(const FilterData &filter, const QString &text, const std::vector<FilterTerm> &item)
{
    if (item.empty())
        return true;
    const bool negated = item.front().negated;
    if (item.size() == 1 && item.front().op != FilterTerm::Text)
        return numericItemHolds(filter, text, item.front());

    const Qt::CaseSensitivity cs = filter.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype last = qsizetype(item.size()) - 1;
    qsizetype pos = 0;
    bool matched = true;
    for (qsizetype i = 0; i <= last; ++i) {
        const FilterTerm &segment = item[size_t(i)];
        // An empty segment among others is skipped together with its position check, so an empty
        // first one leaves the start of the cell free. A lone empty text is not skipped: without
        // partialCell it accepts just the empty cell.
        if (segment.value.isEmpty() && item.size() > 1)
            continue;
        qsizetype d = -1;
        if (segment.op == FilterTerm::Text) {
            d = text.indexOf(segment.value, pos, cs);
            pos = d + segment.value.size();
        } else {
            const QRegularExpressionMatch match = numberPattern().match(text, pos);
            const QString number
                = match.hasMatch() ? match.captured(QStringLiteral("num")) : QString();
            d = match.hasMatch() ? match.capturedStart() : -1;
            if (d < 0 || !numberMatchesFilterTerm(number, segment)) {
                if (!negated)
                    return false;
            }
            pos = d + number.size();
        }
        if (d < 0) {
            matched = false;
            break;
        }
        if (!filter.partialCell) {
            // A whole-cell match needs the first segment at the very start and the last one ending
            // at the very end. Text between inner segments is not checked here.
            if ((i == 0 && d != 0) || (i == last && pos != text.size())) {
                matched = false;
                break;
            }
        }
    }
    return matched != negated;
}

} // namespace

bool filterAcceptsText(const FilterData &filter, const QString &text)
{
    return filterAcceptsText(filter, text, filter.expression);
}

bool filterAcceptsText(const FilterData &filter, const QString &text,
                       const QRegularExpression &expression)
{
    if (filter.regex)
        return expression.match(text).hasMatch();
    // One alternative is enough, but within it every item must hold. A filter without alternatives
    // refuses each text, while an alternative without items accepts it.
    for (const auto &alternative : filter.terms) {
        bool holds = true;
        for (const auto &item : alternative) {
            if (!itemHolds(filter, text, item)) {
                holds = false;
                break;
            }
        }
        if (holds)
            return true;
    }
    return false;
}

bool numberMatchesFilterTerm(const QString &text, const FilterTerm &term)
{
    if (term.op == FilterTerm::Text)
        return text == term.value;
    bool ok = false;
    const double value = readDouble(text, &ok);
    if (!ok)
        return false;
    const bool between = term.op == FilterTerm::Between;
    // One long operand moves both comparisons to digits. 12345678901234567 and 12345678901234568
    // read as the same double, but their normalised digits differ.
    const bool exact = text.size() <= maxExactNumberLength
        && term.value.size() <= maxExactNumberLength
        && (!between || term.upperValue.size() <= maxExactNumberLength);
    const int a = compareNumberTexts(text, value, term.value, exact);
    const int b = term.op == FilterTerm::Between
        ? compareNumberTexts(text, value, term.upperValue, exact)
        : 0;
    return comparisonHolds(term.op, a, b);
}

bool numberHolds(const FilterTerm &term, double value, double lower, double upper)
{
    const int a = Utilities::compareDoubles(value, lower);
    const int b = term.op == FilterTerm::Between ? Utilities::compareDoubles(value, upper) : 0;
    return comparisonHolds(term.op, a, b);
}

NumberVerdict::NumberVerdict(const FilterTerm &term, double lower, double upper)
    : lower(lower)
    , upper(upper)
    , between(term.op == FilterTerm::Between)
{
    // Fills the table through comparisonHolds, so that holds cannot drift from numberHolds. Unless
    // the term is Between, holds reads just column 0.
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b)
            answers[a][b] = comparisonHolds(term.op, a, b);
    }
}

void normalizeScientificNumber(QString &text)
{
    static const QRegularExpression canonical(QStringLiteral("^(\\+|-)(\\d\\.\\d+)E(\\+|-)\\d+$"));
    if (canonical.match(text).hasMatch())
        return;
    QString upper = text.toUpper();
    if (!upper.startsWith(u'-') && !upper.startsWith(u'+'))
        upper.prepend(u'+');

    QString digits;
    // Starts at -1 because the first significant digit before the point raises it to 0: 123.45
    // ends at 2, and 0.0045 drops to -3 through its two zeros after the point.
    qint64 exponent = -1;
    bool nonZeroSeen = false;
    bool afterPoint = false;
    bool pureFraction = false;
    for (qsizetype i = 1; i < upper.size(); ++i) {
        const QChar c = upper.at(i);
        if (c == u'E') {
            bool ok = false;
            const qint64 shift = upper.mid(i + 1).toLongLong(&ok);
            // The bound keeps the sum within 64 bits however large the written exponent is.
            if (ok)
                exponent += qBound<qint64>(-qint64(INT_MAX), shift, qint64(INT_MAX));
            break;
        }
        if (c == u'.') {
            afterPoint = true;
            // Zeros after the point lower the exponent only while no significant digit has come
            // before it: those in 0.005 do, the one in 1.05 is a digit of its own.
            pureFraction = !nonZeroSeen;
            continue;
        }
        if (!c.isDigit())
            continue;
        if (!nonZeroSeen && c == u'0') {
            if (pureFraction)
                --exponent;
            continue;
        }
        nonZeroSeen = true;
        if (!afterPoint)
            ++exponent;
        digits += c;
    }
    // Any zero, whatever its sign or exponent, takes one form, so -0.00 and 0 compare equal.
    if (digits.isEmpty()) {
        text = QStringLiteral("+0.0E+0");
        return;
    }
    QString fraction = digits.mid(1);
    // Trailing zeros carry no value and would make equal numbers differ as texts. One digit stays,
    // so 100 becomes +1.0E+2.
    while (fraction.size() > 1 && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (fraction.isEmpty())
        fraction = QStringLiteral("0");
    // A negative exponent brings its own minus from QString::number, so just the plus has to be
    // added.
    text = upper.at(0) + digits.left(1) + u'.' + fraction + u'E'
        + (exponent >= 0 ? QStringLiteral("+") : QString()) + QString::number(exponent);
}

} // namespace FilterEvaluation
