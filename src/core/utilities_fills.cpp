/*
 * Turns short typed texts into number series, value lists and merged ranges, and rewrites numbers
 * and UUIDs inside cell text. A series text is parsed once into a SeriesSpec, from which values
 * are then computed by index; the list and preview functions are built on that. The two range
 * parsers share one template, and a small struct per number type supplies the pattern, the
 * reading, the defaults and the rule for single values that lie beside ranges. Nothing is kept
 * between calls except the compiled patterns, which are constant.
 */
#include "core/utilities_fills.h"

#include "core/utilities_transforms.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Utilities {

namespace {

// Double quotes enclose one value each (\" is a literal quote); outside them every word is a
// value.
void appendListValues(const QString &text, QStringList &values)
{
    QString piece;
    bool quoted = false;
    auto flush = [&]() {
        if (quoted) {
            // A quoted piece is kept whole, spaces included, so "" gives one empty value, while
            // unquoted blanks give none.
            values.append(piece);
        } else {
            const QStringList words = piece.split(u' ', Qt::SkipEmptyParts);
            values.append(words);
        }
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Tested before the plain quote, or an escaped quote would end the value. A backslash
        // before any other character is kept as typed.
        if (c == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'"') {
            piece += u'"';
            ++i;
        } else if (c == u'"') {
            // Must run before the toggle, because flush reads quoted to decide how the finished
            // piece is split. The text a "b c" d gives the values a, b c and d.
            flush();
            quoted = !quoted;
        } else {
            piece += c;
        }
    }
    // Takes the text after the last quote. If a quote was left open, the rest of the text becomes
    // one value.
    flush();
}

struct DecimalKind
{
    using Value = double;
    static const QRegularExpression &rangePattern()
    {
        // The bounds may carry their own sign: "-5--2" reads as -5 and -2. A lone "-5" does not
        // match and is read as a single value.
        static const QRegularExpression pattern(
            QStringLiteral("^(?<val1>-?\\d+(\\.\\d*)?)-(?<val2>-?\\d+(\\.\\d*)?)$"));
        return pattern;
    }
    // Non-finite numbers ("nan", "inf") would break ordering and drawing; they are not values.
    static bool read(const QString &text, double &value)
    {
        bool ok = false;
        value = text.toDouble(&ok);
        return ok && std::isfinite(value);
    }
    static std::pair<double, double> defaultRange() { return { 0.0, 1.0 }; }
    static std::pair<double, double> rangeToZero(double v)
    {
        // The typed value is the bound as it stands ("5.7" is 0 to 5.7, "0.5" 0 to 0.5); + 0.0
        // turns a -0 into 0, so that the text never shows "-0".
        return { std::min(v, 0.0) + 0.0, std::max(v, 0.0) + 0.0 };
    }
    // Six significant digits are for display only; the ranges handed back keep the full value.
    static QString text(double v) { return QString::number(v, 'g', 6); }
    static void removeCoveredValues(const std::vector<std::pair<double, double>> &ranges,
                                    std::vector<double> &values)
    {
        // For decimals one range is enough to drop all single values, even those outside it.
        // Integers keep the values that no range covers.
        if (!ranges.empty())
            values.clear();
    }
};

struct IntegerKind
{
    using Value = int;
    static const QRegularExpression &rangePattern()
    {
        static const QRegularExpression pattern(
            QStringLiteral("^(?<val1>-?\\d+)-(?<val2>-?\\d+)$"));
        return pattern;
    }
    static bool read(const QString &text, int &value)
    {
        bool ok = false;
        value = text.toInt(&ok);
        return ok;
    }
    static std::pair<int, int> defaultRange() { return { 0, 100 }; }
    static std::pair<int, int> rangeToZero(int v) { return { std::min(v, 0), std::max(v, 0) }; }
    static QString text(int v) { return QString::number(v); }
    static void removeCoveredValues(const std::vector<std::pair<int, int>> &ranges,
                                    std::vector<int> &values)
    {
        // Both bounds belong to the range, so 10 is covered by 1-10 and 11 is not.
        auto covered = [&ranges](int v) {
            return std::any_of(ranges.begin(), ranges.end(), [v](const std::pair<int, int> &r) {
                return r.first <= v && v <= r.second;
            });
        };
        values.erase(std::remove_if(values.begin(), values.end(), covered), values.end());
    }
};

template<typename Kind>
void parseRanges(std::vector<std::pair<typename Kind::Value, typename Kind::Value>> &ranges,
                 std::vector<typename Kind::Value> &values, QString &shownText, const QString &text)
{
    using Value = typename Kind::Value;
    using Pair = std::pair<Value, Value>;
    values.clear();

    QString work = text;
    // Each pass removes one space per hyphen, hence the loops for runs of spaces. A hyphen after a
    // space therefore joins its neighbours: "5 -3" becomes the range 3 to 5, while "5, -3" stays
    // two values.
    while (work.contains(QLatin1String(" -")))
        work.replace(QLatin1String(" -"), QLatin1String("-"));
    while (work.contains(QLatin1String("- ")))
        work.replace(QLatin1String("- "), QLatin1String("-"));
    // Only now can a space count as a separator; done earlier, "1 - 10" would fall into three
    // pieces.
    work.replace(u' ', u',');

    std::vector<Pair> found;
    const QStringList pieces = work.split(u',', Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        const QRegularExpressionMatch match = Kind::rangePattern().match(piece);
        Value value {};
        if (match.hasMatch()) {
            Value first {};
            Value second {};
            if (!Kind::read(match.captured(u"val1"), first)
                || !Kind::read(match.captured(u"val2"), second))
                continue;
            // Equal bounds count as a single value, so a range in found always has its minimum
            // below its maximum.
            if (first == second)
                values.push_back(first);
            else
                found.emplace_back(std::min(first, second), std::max(first, second));
        } else if (Kind::read(piece, value)) {
            values.push_back(value);
        }
    }

    if (found.empty() && values.size() <= 1) {
        // The lone value moves into the range and must leave values, or it would be shown twice.
        found.push_back(values.empty() ? Kind::defaultRange() : Kind::rangeToZero(values.front()));
        values.clear();
    } else {
        // Sorting by lower bound lets the merge look only at the last merged range: 4-6 and 1-5
        // become 1-6. Ranges sharing a bound are joined, but 1-5 and 6-9 stay apart.
        std::sort(found.begin(), found.end());
        std::sort(values.begin(), values.end());
        std::vector<Pair> merged;
        for (const Pair &range : found) {
            if (!merged.empty() && range.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, range.second);
            else
                merged.push_back(range);
        }
        found = std::move(merged);
        Kind::removeCoveredValues(found, values);
        // unique drops only neighbouring duplicates and so relies on the sort above.
        values.erase(std::unique(values.begin(), values.end()), values.end());
    }

    QStringList items;
    for (const Pair &range : found)
        items.append(
            QStringLiteral("%1 - %2").arg(Kind::text(range.first), Kind::text(range.second)));
    for (Value value : values)
        items.append(Kind::text(value));
    shownText = items.join(QLatin1String(", "));
    // Ranges already in the caller's list are neither merged with the new ones nor included in the
    // shown text.
    ranges.insert(ranges.end(), found.begin(), found.end());
}

// The decimals a number text shows: '0.25' 2, '1e-3' 3, '12' 0.
int typedDecimals(const QString &text)
{
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? text : text.left(e);
    const int exponent = e < 0 ? 0 : text.mid(e + 1).toInt();
    const qsizetype point = mantissa.indexOf(u'.');
    const int fraction = point < 0 ? 0 : int(mantissa.size() - point - 1);
    // A negative exponent adds decimals and a positive one removes them: "2.5e-3" gives 1 + 3 = 4,
    // "2.5e3" gives 1 - 3, raised to 0.
    return std::clamp(fraction - exponent, 0, 17);
}

const QRegularExpression &uuidPattern()
{
    // Not anchored, so it finds a UUID inside longer text. The braces are optional independently
    // of each other, so a match may hold just one.
    static const QRegularExpression pattern(QStringLiteral(
        "\\{?[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}?"));
    return pattern;
}

} // namespace

QString SeriesSpec::valueAt(qint64 k) const
{
    switch (kind) {
    case Integer:
        return QString::number(start + k * step);
    case Decimal:
        // Computed from the start rather than by repeated adding, so rounding errors do not pile
        // up. Rounding to the typed decimals hides the rest: 0.1 + 2 * 0.1 shows as 0.3.
        return fixedTrimmedText(startValue + double(k) * stepValue, decimals);
    case List:
        break;
    }
    return k >= 0 && k < items.size() ? items.at(k) : QString();
}

SeriesSpec parseSeries(const QString &text)
{
    SeriesSpec spec;
    // Empty parts are kept, so only a single space between two numbers makes a series; "1  2" has
    // three parts and becomes a list of two values.
    const QStringList pieces = text.split(u' ', Qt::KeepEmptyParts);
    if (pieces.size() == 2) {
        bool startOk = false;
        bool stepOk = false;
        // Read as int so that |k * step| stays within 64 bits for any int count of cells.
        const int start = pieces.at(0).toInt(&startOk);
        const int step = pieces.at(1).toInt(&stepOk);
        if (startOk && stepOk) {
            spec.kind = SeriesSpec::Integer;
            spec.start = start;
            spec.step = step;
            return spec;
        }
        // Reached when either number is no int: "1 0.5" gives 1, 1.5, 2 with one decimal. Whole
        // numbers too large for int also come here.
        spec.startValue = pieces.at(0).toDouble(&startOk);
        spec.stepValue = pieces.at(1).toDouble(&stepOk);
        if (startOk && stepOk && std::isfinite(spec.startValue) && std::isfinite(spec.stepValue)) {
            spec.kind = SeriesSpec::Decimal;
            spec.decimals = std::max(typedDecimals(pieces.at(0)), typedDecimals(pieces.at(1)));
            return spec;
        }
    }
    appendListValues(text, spec.items);
    return spec;
}

QStringList seriesValues(const QString &text, int count)
{
    QStringList values;
    if (count <= 0)
        return values;
    const SeriesSpec spec = parseSeries(text);
    // A list is not repeated to fill count; it just ends early.
    const int n = spec.kind == SeriesSpec::List ? std::min<int>(count, spec.items.size()) : count;
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values.append(spec.valueAt(i));
    return values;
}

QString shortestNumberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString significantFixedText(double value, int digits)
{
    // Zero has no logarithm to take the exponent from, and non-finite values have no fixed form.
    if (!std::isfinite(value) || value == 0)
        return QString::number(value);
    // Rounding goes through text first because fixed notation cannot round digits left of the
    // point. With 5 digits 123456.7 becomes 123460, whose exponent 5 then gives no decimals;
    // 0.00012345 with 3 digits has exponent -4 and gets 6.
    const double rounded = QString::number(value, 'g', digits).toDouble();
    const int exponent = int(std::floor(std::log10(std::fabs(rounded))));
    return fixedTrimmedText(rounded, std::max(0, digits - 1 - exponent));
}

QString fixedTrimmedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::clamp(decimals, 0, 17));
    // Without a point the zeros are significant: 100 must not shrink to 1.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A small negative value can round to this: -0.001 with two decimals is "-0.00" before
    // trimming.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString seriesPreviewText(const QString &text, int count)
{
    QStringList values = seriesValues(text, count);
    while (values.size() < count)
        values.append(QString());
    return QLatin1String("| ") + values.join(QLatin1String(" | ")) + QLatin1String(" |");
}

void parseDecimalRanges(std::vector<std::pair<double, double>> &ranges, std::vector<double> &values,
                        QString &shownText, const QString &text)
{
    parseRanges<DecimalKind>(ranges, values, shownText, text);
}

void parseIntegerRanges(std::vector<std::pair<int, int>> &ranges, std::vector<int> &values,
                        QString &shownText, const QString &text)
{
    parseRanges<IntegerKind>(ranges, values, shownText, text);
}

bool parseIntList(const QString &text, std::vector<int> &values)
{
    values.clear();
    QString work = text;
    work.replace(u',', u' ');
    // Empty text still yields one empty piece, which toInt rejects, so values stays empty and the
    // result is true all the same.
    const QStringList pieces = work.simplified().split(u' ');
    for (const QString &piece : pieces) {
        bool ok = false;
        const int value = piece.toInt(&ok);
        if (ok)
            values.push_back(value);
    }
    return true;
}

bool unescapeDelimiterText(const QString &text, QString &result)
{
    // Splitting at doubled backslashes first protects them: two backslashes and an n end up as a
    // backslash and an n, not as a line feed.
    QStringList pieces = text.split(QLatin1String("\\\\"));
    for (QString &piece : pieces) {
        piece.replace(QLatin1String("\\n"), QLatin1String("\n"));
        piece.replace(QLatin1String("\\t"), QLatin1String("\t"));
    }
    result = pieces.join(u'\\');
    return true;
}

QString incrementFirstNumber(const QString &text, int step)
{
    if (step == 0)
        return text;
    static const QRegularExpression numberPattern(QStringLiteral("(?:-)?\\d+"));
    const QRegularExpressionMatch match = numberPattern.match(text);
    if (!match.hasMatch())
        return text;

    qsizetype start = match.capturedStart();
    qsizetype length = match.capturedLength();
    // In "item-7" the match is "-7"; skipping the hyphen makes the step count up to "item-8".
    if (text.at(start) == u'-' && start > 0 && text.at(start - 1).isLetter()) {
        ++start;
        --length;
    }
    const QStringView number = QStringView(text).mid(start, length);
    const QStringView digits = number.at(0) == u'-' ? number.mid(1) : number;
    // The width counts digits without the sign, and 0 means no padding, which also holds for a
    // single "0".
    const qsizetype width = digits.size() > 1 && digits.at(0) == u'0' ? digits.size() : 0;

    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    qint64 stepped = 0;
    // A digit run beyond 64 bits (or one that a step would carry there) has no sound next
    // value; the cell is then left as it is.
    if (!ok || __builtin_add_overflow(value, qint64(step), &stepped))
        return text;

    QString replacement;
    if (width == 0) {
        replacement = QString::number(stepped);
    } else {
        // Padding applies to the magnitude and the sign is put in front after it, so "-007"
        // stepped by 1 gives "-006". Negating as unsigned also works for the lowest 64-bit value.
        const quint64 magnitude = stepped < 0 ? quint64(0) - quint64(stepped) : quint64(stepped);
        replacement = QStringLiteral("%1").arg(magnitude, int(width), 10, QLatin1Char('0'));
        if (stepped < 0)
            replacement.prepend(u'-');
    }
    QString result = text;
    result.replace(start, length, replacement);
    return result;
}

bool containsUuid(const QString &text)
{
    return uuidPattern().match(text).hasMatch();
}

QString replaceUuid(const QString &text, UuidType kind)
{
    const QRegularExpressionMatch match = uuidPattern().match(text);
    if (!match.hasMatch())
        return text;
    const QStringView found = match.capturedView();
    qsizetype start = match.capturedStart();
    qsizetype length = match.capturedLength();
    const bool braces = found.startsWith(u'{') && found.endsWith(u'}');
    if (!braces) {
        // A lone brace belongs to the surrounding text and stays.
        if (found.startsWith(u'{'))
            ++start;
        // The bare UUID is 32 hex digits and four hyphens.
        length = 36;
    }
    bool hasUpper = false;
    bool hasLower = false;
    for (QChar c : found) {
        hasUpper = hasUpper || (c >= u'A' && c <= u'F');
        hasLower = hasLower || (c >= u'a' && c <= u'f');
    }
    QString result = text;
    // Upper case is asked for only if the old UUID had upper-case letters and no lower-case ones;
    // mixed case or digits alone do not count.
    result.replace(start, length, generateUuidText(braces, hasUpper && !hasLower, kind));
    return result;
}

QString normalizeExtension(const QString &text)
{
    if (text.isEmpty())
        return QString();
    // Trimming comes before the dot test, as a leading space would hide the dot.
    QString result = text.toLower().trimmed();
    if (result.startsWith(u'.'))
        result.remove(0, 1);
    return result;
}

} // namespace Utilities
