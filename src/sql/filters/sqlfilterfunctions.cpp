/*
 * Carries out the scalar functions of a condition on argument values that are already evaluated.
 * applySqlFilterFunction turns a Null argument into a Null result, then switches on the function
 * index to a helper or a Qt call. Lengths, positions and trimming work in code points, so a
 * character outside the 16-bit range counts as one. evaluateSqlFilterFunction starts from a tree
 * node instead and leaves the arguments to a row evaluator. The functions share no state.
 */
#include "sql/filters/sqlfilterfunctions.h"

#include "sql/filters/sqlfilterrowevaluator.h"

#include <QtNumeric>

#include <algorithm>
#include <cmath>

namespace {

// The values must match the ids in sqlFilterFunctionTable, since a parsed node stores that id and
// the switch below compares it with these. COALESCE (11) and NULLIF (12) have no entry, so they
// would reach the default and give Null.
enum FunctionId {
    Length = 0,
    Trim,
    LTrim,
    RTrim,
    Lower,
    Upper,
    Substr,
    Replace,
    Instr,
    Abs,
    Round,
};

QString replaceAll(const QString &text, const QString &find, const QString &replacement)
{
    // An empty search text would match at every position, and replace would insert the replacement
    // there.
    if (find.isEmpty())
        return text;
    QString out = text;
    // QString::replace walks left to right and skips over each replaced occurrence.
    out.replace(find, replacement, Qt::CaseSensitive);
    return out;
}

SqlFilterValue instr(const QString &text, const QString &find)
{
    const qsizetype at = text.indexOf(find, 0, Qt::CaseSensitive);
    if (at < 0)
        return SqlFilterValue::fromNumber(0);
    // indexOf counts UTF-16 units, so the units before the match are recounted as code points.
    // With an emoji followed by "ab", "b" is found at unit 3, two code points precede it, and the
    // result is 3. An empty search text is found at 0 and gives 1.
    return SqlFilterValue::fromNumber(1 + sqlFilterCodePointCount(QStringView(text).left(at)));
}

} // namespace

int sqlFilterCodePointCount(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate without its partner still counts as one.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QString sqlFilterSubstr(const QString &text, const SqlFilterValue &start,
                        const SqlFilterValue *count)
{
    const QList<uint> points = text.toUcs4();
    const qint64 length = points.size();
    const qint64 s = sqlFilterValueToInt(start);
    // The zero-based start. In "hello", 2 gives 1, -3 gives 2 and 0 gives -1, so start 0 with
    // count 3 covers -1 to 2 and returns only "he".
    const qint64 b = s > 0 ? s - 1 : (s < 0 ? length + s : -1);
    // Without a count the range ends at length. A start past the end makes this negative, and
    // clamping then leaves an empty range.
    const qint64 c = count ? sqlFilterValueToInt(*count) : length - b;
    // 64-bit arithmetic: start and count each reach the int32 limits.
    qint64 from = c < 0 ? b + c : b;
    qint64 to = c < 0 ? b : b + c;
    from = std::clamp<qint64>(from, 0, length);
    to = std::clamp<qint64>(to, 0, length);
    if (from >= to)
        return QString();
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData() + from),
                             to - from);
}

QString sqlFilterTrim(const QString &text, const QString *characters, SqlFilterTrimEnds ends)
{
    const QList<uint> set = characters ? characters->toUcs4() : QList<uint> { uint(' ') };
    if (set.isEmpty())
        return text;
    const QList<uint> points = text.toUcs4();
    // The kept range is from up to, not including, to. If the first loop consumes everything, the
    // two meet and the second loop does nothing.
    qsizetype from = 0;
    qsizetype to = points.size();
    if (ends != SqlFilterTrimEnds::End) {
        while (from < to && set.contains(points.at(from)))
            ++from;
    }
    if (ends != SqlFilterTrimEnds::Start) {
        while (to > from && set.contains(points.at(to - 1)))
            --to;
    }
    if (from == 0 && to == points.size())
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData() + from),
                             to - from);
}

double sqlFilterRound(double number, qint64 digits)
{
    const int d = int(std::clamp<qint64>(digits, 0, 30));
    if (!qIsFinite(number) || std::fabs(number) >= 4503599627370496.0)
        return number;
    if (d == 0)
        return std::round(number);
    // Formatting rounds the exact stored value: 2.675 is held slightly below that, so two digits
    // give 2.67.
    return QString::number(number, 'f', d).toDouble();
}

SqlFilterValue applySqlFilterFunction(int functionIndex, const SqlFilterValue *args, int count)
{
    if (count < 1)
        return SqlFilterValue::null();
    for (int i = 0; i < count; ++i) {
        if (args[i].type == SqlFilterValueType::Null)
            return SqlFilterValue::null();
    }
    const QString &x = args[0].text;
    const QString *second = count > 1 ? &args[1].text : nullptr;
    switch (functionIndex) {
    case Length:
        return SqlFilterValue::fromNumber(sqlFilterCodePointCount(x));
    case Trim:
        return SqlFilterValue::fromText(sqlFilterTrim(x, second, SqlFilterTrimEnds::Both));
    case LTrim:
        return SqlFilterValue::fromText(sqlFilterTrim(x, second, SqlFilterTrimEnds::Start));
    case RTrim:
        return SqlFilterValue::fromText(sqlFilterTrim(x, second, SqlFilterTrimEnds::End));
    case Lower:
        return SqlFilterValue::fromText(x.toLower());
    case Upper:
        return SqlFilterValue::fromText(x.toUpper());
    case Substr:
        // Too few arguments end in the Null below instead of reading past args.
        if (count < 2)
            break;
        return SqlFilterValue::fromText(
            sqlFilterSubstr(x, args[1], count > 2 ? &args[2] : nullptr));
    case Replace:
        if (count < 3)
            break;
        return SqlFilterValue::fromText(replaceAll(x, args[1].text, args[2].text));
    case Instr:
        if (count < 2)
            break;
        return instr(x, args[1].text);
    case Abs:
        return SqlFilterValue::fromNumber(std::fabs(sqlFilterValueToNumber(args[0])));
    case Round:
        return SqlFilterValue::fromNumber(sqlFilterRound(
            sqlFilterValueToNumber(args[0]), count > 1 ? sqlFilterValueToInt(args[1]) : 0));
    default:
        break;
    }
    return SqlFilterValue::null();
}

SqlFilterValue evaluateSqlFilterFunction(const SqlFilterNode *node,
                                         const std::vector<SqlFilterValue> &row)
{
    SqlFilterRowEvaluator evaluator(*node);
    return evaluator.evaluate(node, row);
}
