/*
 * Tests how date and time formats are recognised in text and columns, widened to fit a sample,
 * judged for sorting and used to shift values. Recognition and the choice of field order are
 * checked against tables of expected results and against a plain second implementation fed with
 * random text. That reference turns text into a shape of '?' marks and format letters, replaces
 * times, picks the field order from the digits and then replaces dates, and its result depends on
 * this sequence. Field orders are written as numbers: 0 month first, 1 day first, 2 year first.
 */
#include "core/utilities_dates.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "support/zoneswitch.h"

#include <ctime>
#include <iterator>
#include <thread>

namespace {

// Shapes are written with '#' for the digit mark '?' so that no "??" sequence (a trigraph
// warning) appears in the source.
QString marks(const char *shape)
{
    return QString::fromLatin1(shape).replace(QLatin1Char('#'), QLatin1Char('?'));
}

// ---- A plain reference of recognition: QString replacements and the regular expressions
// written out as they are described, used to check the in-place implementation.

struct Row
{
    // A piece of a shape, written with '#', and the format letters that replace it. Both have the
    // same length, so a replacement leaves later positions in the shape unchanged.
    const char *from;
    const char *to;
};

// The rows are applied from top to bottom, so a longer form must stand before the shorter ones it
// contains. If "##:##" came first, it would take the front of "##:##:##" and leave the seconds as
// unread marks. The fraction rows cover one digit only; referenceDetect extends the 'z' over the
// rest.
const QList<Row> referenceTimeRows = {
    { "##:##:##.#", "hh:mm:ss.z" },
    { "##:##:#.#", "hh:mm:s.z" },
    { "##:#:##.#", "hh:m:ss.z" },
    { "##:#:#.#", "hh:m:s.z" },
    { "##:##:##", "hh:mm:ss" },
    { "##:##:#", "hh:mm:s" },
    { "##:#:##", "hh:m:ss" },
    { "##:#:#", "hh:m:s" },
    { "##:##", "hh:mm" },
    { "##:#", "hh:m" },
    { "#:##:##.#", "h:mm:ss.z" },
    { "#:##:#.#", "h:mm:s.z" },
    { "#:#:##.#", "h:m:ss.z" },
    { "#:#:#.#", "h:m:s.z" },
    { "#:##:##", "h:mm:ss" },
    { "#:##:#", "h:mm:s" },
    { "#:#:##", "h:m:ss" },
    { "#:#:#", "h:m:s" },
    { "#:##", "h:mm" },
    { "#:#", "h:m" },
};

// One numeric shape with its two readings, as the marks alone cannot tell a month from a day.
struct NumericRow
{
    const char *pattern;
    const char *monthFirst;
    const char *dayFirst;
};

// Two-digit fields come before one-digit ones. The row "#/##/####" also fits inside "##/##/####"
// from the second mark on and would leave the first mark over. With blanks between the fields only
// the two-digit form is listed, so "1 5 2020" matches no row.
const QList<NumericRow> referenceNumericRows = {
    { "## ## ####", "MM dd yyyy", "dd MM yyyy" }, { "##/##/####", "MM/dd/yyyy", "dd/MM/yyyy" },
    { "##-##-####", "MM-dd-yyyy", "dd-MM-yyyy" }, { "##.##.####", "MM.dd.yyyy", "dd.MM.yyyy" },
    { "#/##/####", "M/dd/yyyy", "d/MM/yyyy" },    { "#-##-####", "M-dd-yyyy", "d-MM-yyyy" },
    { "#.##.####", "M.dd.yyyy", "d.MM.yyyy" },    { "##/#/####", "MM/d/yyyy", "dd/M/yyyy" },
    { "##-#-####", "MM-d-yyyy", "dd-M-yyyy" },    { "##.#.####", "MM.d.yyyy", "dd.M.yyyy" },
    { "#/#/####", "M/d/yyyy", "d/M/yyyy" },       { "#-#-####", "M-d-yyyy", "d-M-yyyy" },
    { "#.#.####", "M.d.yyyy", "d.M.yyyy" },
};

// Here the day stands at the end, so a one-digit row placed too early would match the front of a
// two-digit day: "####/##/#" would turn "2020/12/05" into "yyyy/MM/d" and one spare mark.
const QList<Row> referenceYearFirstRows = {
    { "#### ## ##", "yyyy MM dd" }, { "####/##/##", "yyyy/MM/dd" }, { "####-##-##", "yyyy-MM-dd" },
    { "####.##.##", "yyyy.MM.dd" }, { "####/##/#", "yyyy/MM/d" },   { "####-##-#", "yyyy-MM-d" },
    { "####.##.#", "yyyy.MM.d" },   { "####/#/##", "yyyy/M/dd" },   { "####-#-##", "yyyy-M-dd" },
    { "####.#.##", "yyyy.M.dd" },   { "####/#/#", "yyyy/M/d" },     { "####-#-#", "yyyy-M-d" },
    { "####.#.#", "yyyy.M.d" },
};

// Builds the replacement rows for one field order: numeric forms with a four-digit year, the same
// forms with a two-digit year, then forms with a month name. Any order other than 0 and 1 gets the
// year-first rows.
QList<QPair<QString, QString>> referenceDateRows(int order)
{
    QList<QPair<QString, QString>> rows;
    if (order == 0 || order == 1) {
        for (const NumericRow &row : referenceNumericRows)
            rows.append({ marks(row.pattern),
                          QString::fromLatin1(order == 0 ? row.monthFirst : row.dayFirst) });
        // The two-digit years need their own pass after the whole first one. "##/##/##" fits the
        // front of "##/##/####", so if it ran earlier, "12/05/2020" would end as "MM/dd/yy" with
        // two marks left.
        for (const NumericRow &row : referenceNumericRows) {
            QString pattern = QString::fromLatin1(row.pattern);
            pattern.chop(2); // "####" at the end becomes "##"
            QString format = QString::fromLatin1(order == 0 ? row.monthFirst : row.dayFirst);
            format.chop(2);
            rows.append({ marks(qPrintable(pattern)), format });
        }
    } else {
        for (const Row &row : referenceYearFirstRows)
            rows.append({ marks(row.from), QString::fromLatin1(row.to) });
        // Skipping two characters at the front shortens the year in both strings: "####-##-##"
        // with "yyyy-MM-dd" becomes "##-##-##" with "yy-MM-dd".
        for (const Row &row : referenceYearFirstRows)
            rows.append({ marks(row.from + 2), QString::fromLatin1(row.to + 2) });
    }
    // Forms with a month name exist only with a four-digit year. In the month-first list the "MMM"
    // row also serves long names, because it matches from the second M: "MMMM ##, ####" still ends
    // as "MMMM dd, yyyy". Two-digit days again stand before one-digit days.
    const QList<Row> named = order == 0
        ? QList<Row> { { "MMM ##, ####", "MMM dd, yyyy" },   { "MMM. ##, ####", "MMM. dd, yyyy" },
                       { "MMMM ##, ####", "MMMM dd, yyyy" }, { "MMM #, ####", "MMM d, yyyy" },
                       { "MMM. #, ####", "MMM. d, yyyy" },   { "MMMM #, ####", "MMMM d, yyyy" } }
        : order == 1
        ? QList<Row> { { "## MMM ####", "dd MMM yyyy" },   { "## MMM, ####", "dd MMM, yyyy" },
                       { "## MMMM ####", "dd MMMM yyyy" }, { "## MMMM, ####", "dd MMMM, yyyy" },
                       { "# MMM ####", "d MMM yyyy" },     { "# MMM, ####", "d MMM, yyyy" },
                       { "# MMMM ####", "d MMMM yyyy" },   { "# MMMM, ####", "d MMMM, yyyy" } }
        : QList<Row> { { "#### MMM ##", "yyyy MMM dd" },
                       { "#### MMMM ##", "yyyy MMMM dd" },
                       { "#### MMM #", "yyyy MMM d" },
                       { "#### MMMM #", "yyyy MMMM d" } };
    for (const Row &row : named)
        rows.append({ marks(row.from), QString::fromLatin1(row.to) });
    return rows;
}

// Maps lower-case words to format letters, so the caller has to lower the case before the lookup.
// "may" is both the short and the full name and is listed as short only, which makes "5 May 2020"
// a "d MMM yyyy".
const QHash<QString, QString> &referenceWords()
{
    static const QHash<QString, QString> words = [] {
        QHash<QString, QString> w;
        for (const char *m : { "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep",
                               "sept", "oct", "nov", "dec" })
            w.insert(QString::fromLatin1(m), QStringLiteral("MMM"));
        for (const char *m : { "january", "february", "march", "april", "june", "july", "august",
                               "september", "october", "november", "december" })
            w.insert(QString::fromLatin1(m), QStringLiteral("MMMM"));
        for (const char *d :
             { "mon", "tue", "tues", "wed", "th", "thur", "thurs", "fri", "sat", "sun" })
            w.insert(QString::fromLatin1(d), QStringLiteral("ddd"));
        for (const char *d :
             { "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday" })
            w.insert(QString::fromLatin1(d), QStringLiteral("dddd"));
        // Reached for every spelling but the exact "AM" and "PM", which referenceDetect turns into
        // "AP" before it looks here.
        w.insert(QStringLiteral("am"), QStringLiteral("ap"));
        w.insert(QStringLiteral("pm"), QStringLiteral("ap"));
        return w;
    }();
    return words;
}

int referenceValue(const QString &shape, const QString &digits, qsizetype start, qsizetype length)
{
    static const QRegularExpression digitStanding(QStringLiteral("[?hmsz]"));
    const qsizetype index = shape.left(start).count(digitStanding);
    // Too few digits give 0, which the callers treat like a zero field: no reading is chosen from
    // it.
    if (index + length > digits.size())
        return 0;
    return digits.mid(index, length).toInt();
}

// Chooses the field order for a shape whose times are already replaced. It tries two short fields
// before a four-digit year, then a shape of exactly three short fields, then a year in front, and
// otherwise keeps the preferred order. Only the ranges 1 to 12 and 1 to 31 are checked, not the
// length of a month.
int referenceOrder(const QString &text, const QString &shape, int preferred)
{
    // Not anchored, so the date may stand anywhere, for example behind a weekday or a time.
    static const QRegularExpression withYear(
        QStringLiteral("(\\?\\?{0,1})([ /\\-\\.])(\\?\\?{0,1})([ /\\-\\.])(\\?\\?\\?\\?)"));
    // Anchored at both ends: three short fields are judged only when they are the whole shape,
    // with no time or weekday beside them.
    static const QRegularExpression threeFields(
        QStringLiteral("^(\\?\\?{0,1})([ /\\-\\.])(\\?\\?{0,1})([ /\\-\\.])(\\?\\?{0,1})$"));
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    const auto value = [&](const QRegularExpressionMatch &m, int group) {
        return referenceValue(shape, digits, m.capturedStart(group), m.capturedLength(group));
    };
    // With year first preferred, a year at the end is not looked at, so "12/05/2020" keeps order 2
    // and later matches no complete row.
    if (preferred == 0 || preferred == 1) {
        const QRegularExpressionMatch m = withYear.match(shape);
        if (m.hasMatch()) {
            const int a = value(m, 1), b = value(m, 3);
            // A zero is neither a day nor a month, so it settles nothing and the later checks go
            // on. "13/00/2020" under month first thus keeps order 0, although 13 is no month.
            if (a >= 1 && b >= 1) {
                const bool mdy = a <= 12 && b <= 31, dmy = a <= 31 && b <= 12;
                // The preferred order wins whenever it fits, and the other one is taken only when
                // it alone fits. For 13/05 under month first, 13 exceeds 12, so the order becomes
                // day first; for 13/13 neither fits and the checks below decide.
                if (preferred == 0 ? mdy : dmy)
                    return preferred;
                if (preferred == 0 ? dmy : mdy)
                    return 1 - preferred;
            }
        }
    }
    const QRegularExpressionMatch m = threeFields.match(shape);
    if (m.hasMatch()) {
        const int a = value(m, 1), b = value(m, 3), c = value(m, 5);
        if (a >= 1 && b >= 1 && c >= 1) {
            const bool mdy = a <= 12 && b <= 31, dmy = a <= 31 && b <= 12, ymd = b <= 12 && c <= 31;
            // With three short fields the first may also be the year, so all three orders compete,
            // the preferred one first.
            if ((preferred == 0 && mdy) || (preferred == 1 && dmy) || (preferred == 2 && ymd))
                return preferred;
            // Reached only with year first preferred, as the other two orders would have returned
            // above. In "5/6/40" the 40 cannot be a day, and month first and day first fit equally
            // well, so the preferred order stays.
            if (mdy && dmy)
                return preferred;
            if (mdy)
                return 0;
            if (dmy)
                return 1;
            if (ymd)
                return 2;
        }
    }
    static const QRegularExpression yearInFront(QStringLiteral("^\\?{4}[ /\\-\\.][?M]"));
    if (yearInFront.match(shape).hasMatch())
        return 2;
    return preferred;
}

QString referenceDetect(const QString &text, int preferred)
{
    if (text.isEmpty())
        return QString();
    // Each kind of separator matches as a run of its own, which later adds a single character to
    // the shape. The last alternative is the only one with a group, so a captured group 1 means a
    // character that belongs to no class.
    static const QRegularExpression runs(
        QStringLiteral("[A-Za-z]+|[0-9]+| +|,+|:+|/+|-+|\\.+|(.)"));
    QString shape;
    for (QRegularExpressionMatchIterator it = runs.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0)
            return QString(); // a character of no class
        const QString run = m.captured(0);
        const QChar c = run.at(0);
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            // Only the exact upper-case forms give "AP"; "pm" and "Pm" both become "ap" through
            // the word table.
            if (run == QLatin1String("AM") || run == QLatin1String("PM")) {
                shape += QLatin1String("AP");
            } else {
                const auto found = referenceWords().constFind(run.toLower());
                if (found == referenceWords().constEnd())
                    return QString();
                shape += *found;
            }
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // One mark for each digit keeps the length of the number, which is all the replacement
            // rows go by.
            shape += QString(run.size(), QLatin1Char('?'));
        } else {
            shape += c;
        }
    }
    // Not right after ':', where the minutes and seconds of a longer time would be read as
    // hours and minutes.
    static const QList<QPair<QRegularExpression, QString>> timeRows = [] {
        QList<QPair<QRegularExpression, QString>> rows;
        // The shapes must be escaped, since '?' and '.' have a meaning of their own in a regular
        // expression.
        for (const Row &row : referenceTimeRows)
            rows.append({ QRegularExpression(QStringLiteral("(?<!:)")
                                             + QRegularExpression::escape(marks(row.from))),
                          QString::fromLatin1(row.to) });
        return rows;
    }();
    // Replaced marks have turned into letters, so a later row cannot take them a second time.
    for (const auto &row : timeRows)
        shape.replace(row.first, row.second);
    while (shape.contains(QLatin1String("z?")))
        shape.replace(QLatin1String("z?"), QLatin1String("zz"));
    // This has to follow the time rows. With the times still written as marks, their digits could
    // not be told from date fields; as letters they are skipped but still counted when
    // referenceValue finds a field's digits.
    const int order = referenceOrder(text, shape, preferred);
    static const QList<QPair<QString, QString>> dateRows[3]
        = { referenceDateRows(0), referenceDateRows(1), referenceDateRows(2) };
    if (order >= 0 && order <= 2) {
        for (const auto &row : dateRows[order])
            shape.replace(row.first, row.second);
    }
    // A remaining mark means that some digits fit no row, so the whole text is rejected:
    // "12/05/20201" ends as "MM/dd/yyyy?". A lone hyphen has no marks and needs its own test; "--"
    // falls under it too, as the run counted once.
    if (shape.contains(QLatin1Char('?')) || shape.trimmed() == QLatin1String("-"))
        return QString();
    return shape;
}

// In about half of the calls the first digit is drawn from 0 to 3, in the others from 0 to 9.
// Leading zeros and fields of value zero therefore occur as well.
QString randomDigits(QRandomGenerator &random, int length)
{
    QString digits;
    for (int i = 0; i < length; ++i) {
        // Small leading digits give day and month values often enough.
        const int bound = i == 0 && random.bounded(2) ? 4 : 10;
        digits += QChar(u'0' + random.bounded(bound));
    }
    return digits;
}

// Works on plain arrays through std::size and needs at least one entry, as an index is drawn below
// that size.
template<typename List> QString pick(QRandomGenerator &random, const List &list)
{
    return QString::fromLatin1(list[random.bounded(int(std::size(list)))]);
}

QString randomTime(QRandomGenerator &random)
{
    static const char *const meridiem[] = { " AM", " pm", " Pm", "PM", "" };
    // Hours have up to three digits, although the time rows know only one or two, so some of these
    // texts have to be rejected.
    QString time = randomDigits(random, 1 + random.bounded(3)) + QLatin1Char(':')
        + randomDigits(random, 1 + random.bounded(2));
    if (random.bounded(2)) {
        time += QLatin1Char(':') + randomDigits(random, 1 + random.bounded(2));
        // A fraction is added only behind seconds, the one place where the time rows accept it.
        if (random.bounded(2))
            time += QLatin1Char('.') + randomDigits(random, 1 + random.bounded(4));
    }
    return time + pick(random, meridiem);
}

// Texts near the recognised forms: digit runs of every length, mixed separators, month and
// weekday names, times with and without seconds, fractions and AM/PM, and some noise.
QString randomDateLikeText(QRandomGenerator &random)
{
    static const char *const separators[] = { "/", "-", ".", " ", ", ", "//", ":" };
    static const char *const months[]
        = { "Jan", "may", "Sept", "MARCH", "December", "Feb.", "june" };
    static const char *const weekdays[] = { "Monday ", "thu ", "Sun, ", "th ", "" };
    static const char *const noise[] = { "T", "\t", "x", "--", " ", "-", "0", "2020" };
    const auto sep = [&] { return pick(random, separators); };
    const auto number = [&] {
        // The lengths are weighted by repetition: two digits in three of eight draws, four in two,
        // and one, three and five in one each. The bound 8 below must equal the number of entries.
        static const int lengths[] = { 1, 2, 2, 2, 4, 4, 3, 5 };
        return randomDigits(random, lengths[random.bounded(8)]);
    };
    QString text;
    // Two of the five cases give three numbers, so purely numeric dates are the most frequent
    // form. The separators are drawn independently, so many of these are mixed and match no row.
    switch (random.bounded(5)) {
    case 0:
    case 1:
        text = number() + sep() + number() + sep() + number();
        break;
    case 2:
        switch (random.bounded(3)) {
        case 0:
            text = pick(random, weekdays) + pick(random, months) + QLatin1Char(' ') + number()
                + (random.bounded(2) ? QStringLiteral(", ") : QStringLiteral(" ")) + number();
            break;
        case 1:
            text = number() + QLatin1Char(' ') + pick(random, months)
                + (random.bounded(2) ? QStringLiteral(", ") : QStringLiteral(" ")) + number();
            break;
        default:
            text = number() + QLatin1Char(' ') + pick(random, months) + QLatin1Char(' ') + number();
        }
        break;
    case 3:
        text = randomTime(random);
        break;
    default:
        // One to four pieces, each either noise or a number with a separator. The bound is drawn
        // once, when the loop starts.
        for (int i = 1 + random.bounded(4); i > 0; --i)
            text += random.bounded(2) ? pick(random, noise) : number() + sep();
    }
    // About a third of the texts get a time at the end, also those that already are one.
    if (random.bounded(3) == 0)
        text += QLatin1Char(' ') + randomTime(random);
    // The position may be the end of the text, hence the added 1.
    if (random.bounded(10) == 0)
        text.insert(random.bounded(int(text.size()) + 1), pick(random, noise));
    return text;
}

// Column detection takes a QVariantList, while the rows of the tests hold plain strings.
QVariantList variants(const QStringList &texts)
{
    QVariantList list;
    for (const QString &text : texts)
        list.append(text);
    return list;
}

} // namespace

class TestDateRecognition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recognition_data();
    void recognition();
    void recognitionMatchesReference();
    void orderingOfShapes_data();
    void orderingOfShapes();
    void orderingMatchesPatterns();
    void recognitionIsReentrant();

    void columnDetection_data();
    void columnDetection();
    void columnDetectionReadsVariantsAsText();
    void columnDetectionSamplesOnlyHundredValues();

    void orderingOfFormat_data();
    void orderingOfFormat();
    void generalize_data();
    void generalize();
    void sortable_data();
    void sortable();
    void shift_data();
    void shift();
    void shiftAcrossDaylightSaving();
};

void TestDateRecognition::recognition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("expected");
    const int any[] = { 0, 1, 2 };
    // For texts whose result must not depend on the preferred order: adds one row for each of the
    // three and puts the order into the row's name to tell them apart.
    const auto forAny = [&](const char *name, const QString &text, const QString &expected) {
        for (int order : any)
            QTest::addRow("%s (order %d)", name, order) << text << order << expected;
    };
    forAny("no characters", QString(), QString());
    QTest::newRow("month first") << "12/05/2020" << 0 << "MM/dd/yyyy";
    QTest::newRow("day first") << "12/05/2020" << 1 << "dd/MM/yyyy";
    QTest::newRow("13 forces day first") << "13/05/2020" << 0 << "dd/MM/yyyy";
    QTest::newRow("13 forces month first") << "05/13/2020" << 1 << "MM/dd/yyyy";
    // Only the two-digit form "yy/MM/dd" fits the front of this shape. It leaves the last two
    // digits unread, so the result is empty.
    QTest::newRow("year first does not read a trailing year") << "12/05/2020" << 2 << "";
    QTest::newRow("year in front under month first") << "2020-05-12" << 0 << "yyyy-MM-dd";
    QTest::newRow("year in front under day first") << "2020-05-12" << 1 << "yyyy-MM-dd";
    QTest::newRow("year in front under year first") << "2020-05-12" << 2 << "yyyy-MM-dd";
    QTest::newRow("year and month name under day first") << "2020 January 5" << 1 << "yyyy MMMM d";
    QTest::newRow("short month name") << "Jan 5, 2020" << 0 << "MMM d, yyyy";
    QTest::newRow("month name first under day first") << "Jan 5, 2020" << 1 << "";
    QTest::newRow("four-letter short month") << "Sept 5, 2020" << 0 << "MMM d, yyyy";
    QTest::newRow("short month with dot") << "Jan. 5, 2020" << 0 << "MMM. d, yyyy";
    QTest::newRow("long month day first") << "5 January 2020" << 1 << "d MMMM yyyy";
    // The weekday becomes "dddd" and is no digit mark, so 13 is still the first field and forces
    // day first.
    QTest::newRow("weekday and forced order") << "Monday 13/05/2020" << 0 << "dddd dd/MM/yyyy";
    forAny("upper-case meridiem", "10:30 PM", "hh:mm AP");
    forAny("lower-case meridiem", "10:30 pm", "hh:mm ap");
    forAny("mixed-case meridiem", "10:30 Pm", "hh:mm ap");
    forAny("milliseconds", "12:30:45.123", "hh:mm:ss.zzz");
    QTest::newRow("two-digit year") << "1.5.20" << 0 << "M.d.yy";
    forAny("year alone", "2020", "");
    forAny("hyphen", "-", "");
    forAny("two hyphens", "--", "");
    forAny("hyphen and blank", " - ", "");
    forAny("month name alone", "Jan", "MMM");
    forAny("weekday alone", "Friday", "dddd");
    forAny("T is no word", "2020-05-12T10:00:00", "");
    forAny("tab", "12/05/2020\t", "");
    forAny("non-ASCII digits", QString::fromUtf8("١٢/٠٥/٢٠٢٠"), "");
    forAny("unknown word", "12 Mai 2020", "");
    QTest::newRow("month name any case") << "JANUARY 5, 2020" << 0 << "MMMM d, yyyy";
    QTest::newRow("weekday comma month name")
        << "Monday, January 6, 2020" << 0 << "dddd, MMMM d, yyyy";
    QTest::newRow("may is short") << "5 May 2020" << 1 << "d MMM yyyy";
    QTest::newRow("repeated separator counts once") << "12//05//2020" << 0 << "MM/dd/yyyy";
    QTest::newRow("year first one-digit fields") << "2020/5/1" << 2 << "yyyy/M/d";
    QTest::newRow("year first two-digit year") << "20-05-12" << 2 << "yy-MM-dd";
    QTest::newRow("day first two-digit year") << "31.12.99" << 1 << "dd.MM.yy";
    // 13 can be no month in the middle field, so the preferred day first does not fit and month
    // first does: month 12, day 13.
    QTest::newRow("three fields month first fits") << "12/13/14" << 1 << "MM/dd/yy";
    QTest::newRow("three fields only year first fits") << "31/12/14" << 2 << "yy/MM/dd";
    QTest::newRow("three fields nothing fits keeps order") << "13/14/15" << 0 << "MM/dd/yy";
    // Recognition describes the form of the text only; the result does not promise that the value
    // is a real date.
    QTest::newRow("zero field leaves the preferred order") << "13/00/2020" << 0 << "MM/dd/yyyy";
    QTest::newRow("five-digit year") << "12/05/20201" << 0 << "";
    QTest::newRow("date and time") << "12/25/2020 10:30:15" << 0 << "MM/dd/yyyy hh:mm:ss";
    // One-digit hours with two-digit minutes: the two-digit-hour rows must not take the
    // minutes and seconds for hours and minutes.
    forAny("one-digit hour with seconds", "9:30:15", "h:mm:ss");
    forAny("one-digit hour with fraction", "1:23:45.5", "h:mm:ss.z");
    forAny("one-digit hour one-digit second", "9:30:5", "h:mm:s");
    QTest::newRow("date with one-digit hour")
        << "1/5/2021 9:05:33 AM" << 0 << "M/d/yyyy h:mm:ss AP";
    forAny("one-digit hour and minute", "9:5", "h:m");
}

void TestDateRecognition::recognition()
{
    QFETCH(QString, text);
    QFETCH(int, order);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::detectDateFormat(text, DateOrderingType(order)), expected);
}

void TestDateRecognition::recognitionMatchesReference()
{
    // The fixed seed repeats the same sequence in each run. A failure also prints the text and
    // order, which are enough to turn the case into a row of recognition_data.
    const quint32 seed = 20211;
    QRandomGenerator random(seed);
    for (int i = 0; i < 20000; ++i) {
        const QString text = randomDateLikeText(random);
        const int order = random.bounded(3);
        const QString got = Utilities::detectDateFormat(text, DateOrderingType(order));
        const QString want = referenceDetect(text, order);
        if (got != want)
            QFAIL(qPrintable(QStringLiteral("seed %1, text '%2', order %3: got '%4', want '%5'")
                                 .arg(seed)
                                 .arg(text)
                                 .arg(order)
                                 .arg(got, want)));
    }
}

// The shape is passed in ready-made, with times already written as letters, so these rows test the
// choice of the order apart from the building of the shape.
void TestDateRecognition::orderingOfShapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("preferred");
    QTest::addColumn<int>("expected");
    QTest::newRow("month first fits") << "12/05/2020" << marks("##/##/####") << 0 << 0;
    QTest::newRow("only day first fits") << "13/05/2020" << marks("##/##/####") << 0 << 1;
    QTest::newRow("neither fits") << "13/13/2020" << marks("##/##/####") << 1 << 1;
    QTest::newRow("year in front under month first")
        << "2020/12/05" << marks("####/##/##") << 0 << 2;
    QTest::newRow("year in front under day first") << "2020.1.5" << marks("####.#.#") << 1 << 2;
    // The letter after the blank belongs to a time, so the four digits are not taken for a year in
    // front.
    QTest::newRow("four digits then a time stay preferred")
        << "2020 10:30" << marks("#### hh:mm") << 1 << 1;
    // The four time digits must be skipped before the date is read. Without that the first two
    // fields would read as 10 and 30, and month first would fit.
    QTest::newRow("time fields count as digits")
        << "10:30 13/05/2020" << marks("hh:mm ##/##/####") << 0 << 1;
    QTest::newRow("three fields only year first") << "40/12/14" << marks("##/##/##") << 0 << 2;
    QTest::newRow("three fields day first over preferred")
        << "31/12/14" << marks("##/##/##") << 0 << 1;
    QTest::newRow("three fields both fit keeps year first") << "5/6/7" << marks("#/#/#") << 2 << 2;
    QTest::newRow("three fields both fit, year first invalid")
        << "5/6/40" << marks("#/#/##") << 2 << 2;
    QTest::newRow("three fields one month first") << "12/13/14" << marks("##/##/##") << 2 << 0;
}

void TestDateRecognition::orderingOfShapes()
{
    QFETCH(QString, text);
    QFETCH(QString, shape);
    QFETCH(int, preferred);
    QFETCH(int, expected);
    QCOMPARE(int(Utilities::resolveDateOrdering(text, shape, DateOrderingType(preferred))),
             expected);
}

// Feeds random shapes, mostly malformed, to the order resolution and compares it with the regular
// expressions of referenceOrder. This reaches mixed separators and broken fields that no real date
// text has.
void TestDateRecognition::orderingMatchesPatterns()
{
    const quint32 seed = 7;
    QRandomGenerator random(seed);
    // Four of the ten characters are digit marks, so runs long enough for fields and years come up
    // often.
    const QString alphabet = QStringLiteral("???? /-.:h");
    for (int i = 0; i < 20000; ++i) {
        QString shape;
        const int length = 1 + random.bounded(14);
        for (int k = 0; k < length; ++k)
            shape += alphabet.at(random.bounded(alphabet.size()));
        QString text;
        // Each digit-standing character gets one digit and any other an 'x', so the text holds
        // exactly the digits that the shape counts on.
        for (const QChar c : shape) {
            if (c == QLatin1Char('?') || c == QLatin1Char('h'))
                text += QChar(u'0' + random.bounded(10));
            else
                text += QLatin1Char('x');
        }
        const int preferred = random.bounded(3);
        const int got = Utilities::resolveDateOrdering(text, shape, DateOrderingType(preferred));
        const int want = referenceOrder(text, shape, preferred);
        if (got != want)
            QFAIL(qPrintable(QStringLiteral("seed %1, shape '%2', text '%3', order %4: %5 != %6")
                                 .arg(seed)
                                 .arg(shape, text)
                                 .arg(preferred)
                                 .arg(got)
                                 .arg(want)));
    }
}

// Runs recognition and column detection on four threads at once and compares them with results
// taken beforehand on one thread. Shared state that is changed during a call would show up as a
// difference.
void TestDateRecognition::recognitionIsReentrant()
{
    QStringList texts;
    QRandomGenerator random(99);
    for (int i = 0; i < 2000; ++i)
        texts.append(randomDateLikeText(random));
    QStringList expected;
    for (const QString &text : texts)
        expected.append(Utilities::detectDateFormat(text, DMY));

    // The custom date comes first and the ISO date last, so detection has to look through the
    // whole column to arrive at the ISO kind.
    const QVariantList column = { "5/6/2020", "x", "2020-06-05" };
    // One counter for each thread, so they need no lock. They are read only after all threads have
    // been joined.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The index is captured by value because the loop changes it while the threads run. The
        // captured references stay valid, as the threads are joined before the function ends.
        threads.emplace_back([&, t] {
            for (qsizetype i = 0; i < texts.size(); ++i) {
                if (Utilities::detectDateFormat(texts.at(i), DMY) != expected.at(i))
                    ++mismatches[t];
            }
            // The shared compiled patterns of column detection.
            DateTimeFormatType kind = DATETIME_AUTO_DETECTED;
            QString example, format;
            for (int i = 0; i < 200; ++i) {
                Utilities::detectColumnDateFormat(column, DMY, kind, example, format);
                if (kind != DATETIME_ISO8601_DATE)
                    ++mismatches[t];
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int count : mismatches)
        QCOMPARE(count, 0);
}

// The kinds are written as numbers: 1 custom format, 2 ISO date and time, 3 ISO date, 4 Unix
// seconds, 5 Unix milliseconds, 6 serial days, 7 nothing found. A format is expected for kind 1
// only. The example is the value of the column that settled the kind, not simply the first one.
void TestDateRecognition::columnDetection_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("format");
    QTest::newRow("iso date-time after an empty value")
        << QStringList { "", "2021-03-04T05:06:07Z" } << 0 << 2 << "2021-03-04T05:06:07Z"
        << "";
    QTest::newRow("iso date-time lower-case t")
        << QStringList { "x", "2021-03-04t05:06:07.5" } << 0 << 2 << "2021-03-04t05:06:07.5"
        << "";
    QTest::newRow("iso date") << QStringList { "2021-3-4" } << 0 << 3 << "2021-3-4"
                              << "";
    // The first value alone would give "MM/dd/yyyy". The second has one-digit fields, so the
    // format for the column becomes "M/d/yyyy", while the example stays the first value.
    QTest::newRow("widened to one-letter fields")
        << QStringList { "12/25/2020", "1/5/2021" } << 0 << 1 << "12/25/2020"
        << "M/d/yyyy";
    // 5/6/2020 fits both orders and would read as month first. 13/6/2020 fits day first only,
    // which then holds for the whole column.
    QTest::newRow("conflict resolved to day first")
        << QStringList { "5/6/2020", "13/6/2020" } << 0 << 1 << "5/6/2020"
        << "d/M/yyyy";
    // Here the first value leaves no doubt about its order, so the later 13/05/2020 does not turn
    // the column to day first.
    QTest::newRow("conflict kept by a month name")
        << QStringList { "Jan 5, 2020", "13/05/2020" } << 0 << 1 << "Jan 5, 2020"
        << "MMM d, yyyy";
    QTest::newRow("long month names seen")
        << QStringList { "Jan 5, 2020", "February 7, 2020" } << 0 << 1 << "Jan 5, 2020"
        << "MMMM d, yyyy";
    QTest::newRow("unix seconds") << QStringList { "1600000000" } << 0 << 4 << "1600000000"
                                  << "";
    QTest::newRow("unix milliseconds")
        << QStringList { "1600000000000" } << 0 << 5 << "1600000000000"
        << "";
    // "123" is passed over and the later value decides; the next row shows that "123" by itself
    // gives no kind.
    QTest::newRow("serial days") << QStringList { "123", "43831" } << 0 << 6 << "43831"
                                 << "";
    QTest::newRow("nothing") << QStringList { "abc", "123" } << 0 << 7 << ""
                             << "";
    QTest::newRow("no values") << QStringList {} << 0 << 7 << ""
                               << "";
    QTest::newRow("blank values only") << QStringList { " ", "" } << 0 << 7 << ""
                                       << "";
    QTest::newRow("unix seconds with fraction far from whole")
        << QStringList { "1600000000.5", "1600000000.00001" } << 0 << 4 << "1600000000.00001"
        << "";
    QTest::newRow("serial day fraction") << QStringList { "43831.5" } << 0 << 6 << "43831.5"
                                         << "";
    QTest::newRow("day first preferred keeps day first")
        << QStringList { "05/06/2020", "5/6/2020" } << 1 << 1 << "05/06/2020"
        << "d/M/yyyy";
    QTest::newRow("later time-only value is no conflict")
        << QStringList { "5/6/2020", "10:30" } << 0 << 1 << "5/6/2020"
        << "M/d/yyyy";
    // An ISO value further down wins over a custom date that stands before it, and it also
    // supplies the example.
    QTest::newRow("iso pass looks past custom dates")
        << QStringList { "5/6/2020", "2020-06-05" } << 0 << 3 << "2020-06-05"
        << "";
}

void TestDateRecognition::columnDetection()
{
    QFETCH(QStringList, values);
    QFETCH(int, order);
    QFETCH(int, kind);
    QFETCH(QString, example);
    QFETCH(QString, format);
    DateTimeFormatType gotKind = DATETIME_AUTO_DETECTED;
    // The outputs start with a wrong text, so rows that expect an empty string also check that the
    // function overwrites what it was given.
    QString gotExample = QStringLiteral("stale");
    QString gotFormat = QStringLiteral("stale");
    Utilities::detectColumnDateFormat(variants(values), DateOrderingType(order), gotKind,
                                      gotExample, gotFormat);
    QCOMPARE(int(gotKind), kind);
    QCOMPARE(gotExample, example);
    QCOMPARE(gotFormat, format);
}

// Covers values that are not strings: an invalid variant in front is passed over, a number is read
// through its decimal text, and a QDate through its ISO text.
void TestDateRecognition::columnDetectionReadsVariantsAsText()
{
    DateTimeFormatType kind = DATETIME_AUTO_DETECTED;
    QString example, format;
    Utilities::detectColumnDateFormat({ QVariant(), QVariant(1600000000) }, MDY, kind, example,
                                      format);
    QCOMPARE(kind, DATETIME_UNIX_SECONDS);
    QCOMPARE(example, QStringLiteral("1600000000"));
    Utilities::detectColumnDateFormat({ QVariant(QDate(2020, 1, 2)) }, MDY, kind, example, format);
    QCOMPARE(kind, DATETIME_ISO8601_DATE);
}

// Pins the sample size from both sides. Blank values do not count towards the hundred, and a value
// after the hundredth non-empty one has no influence.
void TestDateRecognition::columnDetectionSamplesOnlyHundredValues()
{
    QStringList values;
    // Every second entry is blank, which leaves 50 dates among 100 entries. The deciding value
    // stands at position 101 and must still be read.
    for (int i = 0; i < 100; ++i)
        values.append(i % 2 ? QStringLiteral("5/6/2020") : QStringLiteral(" "));
    values.append(QStringLiteral("13/6/2020")); // the 51st non-empty value: still sampled
    DateTimeFormatType kind = DATETIME_AUTO_DETECTED;
    QString example, format;
    Utilities::detectColumnDateFormat(variants(values), MDY, kind, example, format);
    QCOMPARE(format, QStringLiteral("d/M/yyyy"));

    values.clear();
    for (int i = 0; i < 100; ++i)
        values.append(QStringLiteral("5/6/2020"));
    values.append(QStringLiteral("13/6/2020")); // the 101st: not sampled
    Utilities::detectColumnDateFormat(variants(values), MDY, kind, example, format);
    // Without the last value each entry fits month first, so the format stays "M/d/yyyy". Had it
    // been read, the order would have turned to day first as above.
    QCOMPARE(kind, DATETIME_CUSTOM);
    QCOMPARE(format, QStringLiteral("M/d/yyyy"));
}

// The result uses the usual numbers 0 to 2 and adds 3 for a format without a date order, such as a
// pure time or an empty string.
void TestDateRecognition::orderingOfFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("expected");
    QTest::newRow("MM/dd/yyyy") << "MM/dd/yyyy" << 0;
    QTest::newRow("M/d/yyyy") << "M/d/yyyy" << 0;
    QTest::newRow("MMM d, yyyy") << "MMM d, yyyy" << 0;
    QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy" << 1;
    QTest::newRow("d MMMM yyyy") << "d MMMM yyyy" << 1;
    QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd" << 2;
    QTest::newRow("yy/MM/dd") << "yy/MM/dd" << 2;
    QTest::newRow("weekday dropped") << "dddd dd/MM/yyyy" << 1;
    QTest::newRow("short weekday dropped") << "ddd MM/dd/yyyy" << 0;
    // A weekday followed directly by a blank is skipped, but with a comma behind it its letters
    // count as the day, so the format reads as day first.
    QTest::newRow("weekday with comma reads as day") << "dddd, MMMM d, yyyy" << 1;
    QTest::newRow("time only") << "hh:mm" << 3;
    QTest::newRow("empty") << "" << 3;
}

void TestDateRecognition::orderingOfFormat()
{
    QFETCH(QString, format);
    QFETCH(int, expected);
    QCOMPARE(Utilities::dateOrderingOfFormat(format), expected);
}

// Each row gives a format, the values it has to fit and the format expected after that. Fields
// shrink to one letter when a value has a one-digit field, and month names change between short
// and long.
void TestDateRecognition::generalize_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("sample");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one-letter month and day")
        << "MM/dd/yyyy" << QStringList { "12/25/2020", "1/5/2021" } << 0 << "M/d/yyyy";
    QTest::newRow("one-letter hour") << "hh:mm" << QStringList { "10:30", "9:05" } << 0 << "h:mm";
    // Fields are treated one by one: minute and second lose a letter because of 3 and 5, while the
    // hour has two digits in both values and keeps "hh".
    QTest::newRow("one-letter minute and second")
        << "hh:mm:ss" << QStringList { "10:30:15", "10:3:5" } << 0 << "hh:m:s";
    QTest::newRow("weekday does not make days one-letter")
        << "ddd dd/MM/yyyy" << QStringList { "Mon 5/06/2020" } << 1 << "ddd dd/MM/yyyy";
    QTest::newRow("long names widen short")
        << "MMM d, yyyy" << QStringList { "Jan 5, 2020", "February 7, 2020" } << 0
        << "MMMM d, yyyy";
    // "Jun" is what narrows the format; "May" is the same in both forms and proves nothing, as the
    // row on may shows.
    QTest::newRow("short names narrow long")
        << "MMMM d, yyyy" << QStringList { "May 5, 2020", "Jun 1, 2020" } << 0 << "MMM d, yyyy";
    // A long name in the sample settles the matter, so the later "Feb" does not narrow the format
    // again.
    QTest::newRow("short names not sought once long names were seen")
        << "MMMM d, yyyy" << QStringList { "January 5, 2020", "Feb 7, 2020" } << 0
        << "MMMM d, yyyy";
    QTest::newRow("may is in neither list")
        << "MMM d, yyyy" << QStringList { "May 5, 2020" } << 0 << "MMM d, yyyy";
    QTest::newRow("unrecognised values skipped")
        << "MM/dd/yyyy" << QStringList { "", "  ", "n/a", "1/5/2021" } << 0 << "M/d/yyyy";
    QTest::newRow("empty sample") << "MM/dd/yyyy" << QStringList {} << 0 << "MM/dd/yyyy";
    QTest::newRow("empty format") << "" << QStringList { "1/5/2021" } << 0 << "";
}

void TestDateRecognition::generalize()
{
    QFETCH(QString, format);
    QFETCH(QStringList, sample);
    QFETCH(int, order);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::generalizeDateFormat(format, sample, DateOrderingType(order)), expected);
}

// Asks whether sorting the texts also sorts the times. That needs the larger unit in front, as in
// "yyyy-MM-dd". Month names fail because they sort by letter (Apr before Jan), and a meridiem
// fails because it stands last: "01:00 PM" would sort before "11:00 AM".
void TestDateRecognition::sortable_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("expected");
    QTest::newRow("iso date and time") << "yyyy-MM-dd HH:mm:ss" << true;
    QTest::newRow("weekday in front") << "dddd yyyy-MM-dd" << true;
    QTest::newRow("with fraction") << "yyyy-MM-ddTHH:mm:ss.zzz" << true;
    QTest::newRow("month and day only") << "MM-dd" << true;
    QTest::newRow("day first") << "dd/MM/yyyy" << false;
    QTest::newRow("month name") << "MMM d, yyyy" << false;
    QTest::newRow("meridiem") << "hh:mm AP" << false;
    QTest::newRow("lower-case meridiem with date") << "yyyy-MM-dd hh:mm ap" << false;
    QTest::newRow("time without date") << "hh:mm" << false;
    QTest::newRow("weekday alone") << "dddd" << false;
    QTest::newRow("time before date") << "HH:mm yyyy-MM-dd" << false;
    QTest::newRow("year-day-month") << "yyyy-dd-MM" << false;
}

void TestDateRecognition::sortable()
{
    QFETCH(QString, format);
    QFETCH(bool, expected);
    QCOMPARE(Utilities::isDateFormatTextSortable(format), expected);
}

// Units are numbers: 0 years, 1 months, 2 days, 3 hours, 4 minutes, 5 seconds, 6 milliseconds. The
// result is written in the format of the input, and a text that cannot be shifted comes back
// unchanged.
void TestDateRecognition::shift_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("expected");
    // February 2020 has no day 31, so the day drops to the last one of the month, the 29th of a
    // leap year.
    QTest::newRow("month end clamps") << "31/01/2020" << 1 << 1 << 1 << "29/02/2020";
    // The text itself shows year first and overrules the order passed in, so 31 is the day and the
    // shift reaches February.
    QTest::newRow("year first text under month first")
        << "2020-01-31" << 1 << 2 << 0 << "2020-02-01";
    QTest::newRow("year first text months under day first")
        << "2020-01-31" << 1 << 1 << 1 << "2020-02-29";
    QTest::newRow("zero amount") << "31/01/2020" << 0 << 1 << 1 << "31/01/2020";
    QTest::newRow("not a date") << "hello" << 3 << 2 << 0 << "hello";
    // The form matches "MM/dd/yyyy", but February has no day 30. There is nothing to add to, so
    // the text is returned as it is.
    QTest::newRow("recognised but not a valid date") << "02/30/2020" << 1 << 2 << 0 << "02/30/2020";
    QTest::newRow("leap day plus a year") << "29/02/2020" << 1 << 0 << 1 << "28/02/2021";
    QTest::newRow("days back over a leap day") << "01/03/2020" << -1 << 2 << 1 << "29/02/2020";
    // The carry runs through every field: one hour more changes the day, the month and the year.
    QTest::newRow("hours over midnight") << "31/12/2020 23:30" << 1 << 3 << 1 << "01/01/2021 00:30";
    QTest::newRow("minutes") << "10:30" << 45 << 4 << 0 << "11:15";
    QTest::newRow("seconds") << "10:30:59" << 2 << 5 << 0 << "10:31:01";
    QTest::newRow("milliseconds") << "12:30:45.123" << 900 << 6 << 0 << "12:30:46.023";
    QTest::newRow("unknown unit adds nothing") << "5/6/2020" << 4 << 9 << 0 << "5/6/2020";
    QTest::newRow("one-letter fields kept") << "5/6/2020" << 1 << 2 << 0 << "5/7/2020";
    QTest::newRow("month names") << "Jan 31, 2020" << 1 << 1 << 0 << "Feb 29, 2020";
    // The century cannot be seen in the result; the row checks that shifting a two-digit year
    // gives the next day with the same two digits.
    QTest::newRow("two-digit year stays in the 2000s") << "12/30/49" << 1 << 2 << 0 << "12/31/49";
}

void TestDateRecognition::shift()
{
    QFETCH(QString, text);
    QFETCH(int, amount);
    QFETCH(int, unit);
    QFETCH(int, order);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::shiftDateTimeText(text, amount, unit, DateOrderingType(order)), expected);
}

// The same shift is made in two time zones, because the result of adding hours depends on the
// local rules for summer time. The inner block ends the life of the first ZoneSwitch before the
// second is created.
void TestDateRecognition::shiftAcrossDaylightSaving()
{
    {
        const ZoneSwitch zone("Europe/Berlin");
        // Hours are elapsed time: the clock jumps from 02:00 to 03:00 that night.
        QCOMPARE(Utilities::shiftDateTimeText(QStringLiteral("28/03/2021 01:30"), 1, 3, DMY),
                 QStringLiteral("28/03/2021 03:30"));
        // Days are calendar days: the wall-clock time stays.
        QCOMPARE(Utilities::shiftDateTimeText(QStringLiteral("27/03/2021 12:00"), 1, 2, DMY),
                 QStringLiteral("28/03/2021 12:00"));
    }
    // The same start and amount as the first check above. UTC has no clock change, so 02:30 exists
    // and one hour later is simply 02:30.
    const ZoneSwitch zone("UTC");
    QCOMPARE(Utilities::shiftDateTimeText(QStringLiteral("28/03/2021 01:30"), 1, 3, DMY),
             QStringLiteral("28/03/2021 02:30"));
}

QTEST_GUILESS_MAIN(TestDateRecognition)
#include "tst_daterecog.moc"
