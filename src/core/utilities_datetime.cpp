/*
 * Converts date and time texts between custom formats, ISO 8601, Unix counts and spreadsheet
 * serial days, with QDateTime as the hub: one switch reads a text into it, another writes it out,
 * and convertDateTimeText chains the two. Custom formats may hold literal text in double quotes,
 * so reading and writing both cut the format at those quotes first. A failed reading travels as an
 * invalid QDateTime and ends as an empty text. The remaining functions map kinds to display names
 * and back through a table indexed by the kind's value.
 */
#include "core/utilities_datetime.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <limits>

namespace Utilities {

namespace {

constexpr qint64 msecsPerDay = 86'400'000;

// The context must equal the one in the QT_TRANSLATE_NOOP marks; otherwise the lookup finds
// nothing and the English text comes back.
QString tr(const char *text)
{
    return QCoreApplication::translate("Utilities", text);
}

// With this day as zero, serial 61 falls on 1 March 1900, so only serials below 61 need a
// correction.
QDate serialEpoch()
{
    return QDate(1899, 12, 30);
}

// The index is the numeric value of the kind, so the order must follow the enum. Entries are kept
// untranslated and looked up on use.
constexpr std::array<const char *, 8> kindNames = {
    QT_TRANSLATE_NOOP("Utilities", "Auto-Detected Format"),
    QT_TRANSLATE_NOOP("Utilities", "Custom Format"),
    QT_TRANSLATE_NOOP("Utilities", "ISO 8601 Format"),
    QT_TRANSLATE_NOOP("Utilities", "ISO 8601 Format (date only)"),
    QT_TRANSLATE_NOOP("Utilities", "Unix Epoch Time (seconds)"),
    QT_TRANSLATE_NOOP("Utilities", "Unix Epoch Time (milliseconds)"),
    QT_TRANSLATE_NOOP("Utilities", "Excel Format"),
    QT_TRANSLATE_NOOP("Utilities", "Custom Format"),
};

// True when the format holds a run of exactly two 'y'; a backslash hides the next character.
bool hasTwoDigitYear(const QString &format)
{
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (c != QLatin1Char('y'))
            continue;
        qsizetype run = 1;
        while (i + run < n && format.at(i + run) == QLatin1Char('y'))
            ++run;
        if (run == 2)
            return true;
        // Jumps to the end of the run; otherwise the tail of "yyyy" would be met again as a run of
        // two.
        i += run - 1;
    }
    return false;
}

// Whole number of a text, or of a decimal text truncated toward zero; false when neither
// fits in 64 bits.
bool readWholeNumber(const QString &text, qint64 &out)
{
    bool ok = false;
    // The integer reading comes first because a double would round counts beyond 53 bits. Texts
    // such as "12.9" or "1e3" fail here and go on to give 12 and 1000.
    out = text.toLongLong(&ok);
    if (ok)
        return true;
    const double value = text.toDouble(&ok);
    // 2^63 itself is out of range; everything below converts exactly after truncation.
    constexpr double limit = 9223372036854775808.0;
    if (!ok || !std::isfinite(value) || value >= limit || value <= -limit)
        return false;
    out = qint64(std::trunc(value));
    return true;
}

// A whole number is a day at midnight, a fraction adds the time of day. "1" gives 1 January 1900,
// while "60" and "61" both give 1 March 1900.
QDateTime fromSerialDays(const QString &text)
{
    bool ok = false;
    qint64 days = text.toInt(&ok);
    qint64 offset = 0;
    if (!ok) {
        const double value = text.toDouble(&ok);
        // Far beyond any date a spreadsheet writes, and keeps the day count exact.
        constexpr double limit = 2147483648.0;
        if (!ok || !std::isfinite(value) || value >= limit || value <= -limit)
            return QDateTime();
        // Rounding down keeps the fraction non-negative for negative serials: -0.25 becomes day -1
        // plus 0.75, which is 18:00.
        const double whole = std::floor(value);
        days = qint64(whole);
        offset = std::llround((value - whole) * double(msecsPerDay));
        // Rounding can yield a full 86,400,000 ms, which QTime cannot hold, so it is carried into
        // the next day.
        if (offset >= msecsPerDay) {
            ++days;
            offset -= msecsPerDay;
        }
    }
    // The serial calendar counts a 29 February 1900 that never was.
    const QDate date = serialEpoch().addDays(days < 61 ? days + 1 : days);
    if (!date.isValid())
        return QDateTime();
    // A serial day holds no zone: it is the wall-clock date and time.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(offset)), Qt::LocalTime);
}

QString toSerialDays(const QDateTime &dateTime)
{
    const qint64 days = serialEpoch().daysTo(dateTime.date());
    double x = double(days) + double(dateTime.time().msecsSinceStartOfDay()) / double(msecsPerDay);
    // Mirrors the shift in fromSerialDays: 28 February 1900 lies 60 days after the epoch and is
    // written as 59, 1 March stays 61.
    if (x < 61)
        x -= 1;
    // Fourteen significant digits leave nine decimals beside a five-digit day count, which is
    // finer than a millisecond.
    return QString::number(x, 'g', 14);
}

} // namespace

// Parts at even indexes lie outside quotes, those at odd indexes inside: yyyy"T"hh gives yyyy, T,
// hh. After an unclosed quote the rest counts as quoted.
QStringList splitAtUnescapedQuotes(const QString &format)
{
    const QString slashPair = QStringLiteral("//");
    const QString backslashMark = QStringLiteral("\\/\\/");
    const QString quoteMark = QStringLiteral("\\ss\\ss");
    QString work = format;
    // Existing slashes are doubled first so that the marks, which hold single slashes, can
    // never be confused with text of the format.
    work.replace(QLatin1Char('/'), slashPair);
    // Backslash pairs must be marked before escaped quotes, so that in \\" the quote still splits
    // the format.
    work.replace(QStringLiteral("\\\\"), backslashMark);
    work.replace(QStringLiteral("\\\""), quoteMark);
    // Empty parts keep the even and odd roles intact when a format starts with a quote.
    QStringList parts = work.split(QLatin1Char('"'), Qt::KeepEmptyParts);
    for (QString &part : parts) {
        part.replace(quoteMark, QStringLiteral("\""));
        part.replace(backslashMark, QStringLiteral("\\"));
        part.replace(slashPair, QStringLiteral("/"));
    }
    return parts;
}

QString formatDateTime(const QDateTime &dateTime, const QString &format)
{
    const QStringList parts = splitAtUnescapedQuotes(format);
    QString result;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i % 2)
            result += parts.at(i);
        else if (!parts.at(i).isEmpty())
            result += dateTime.toString(parts.at(i));
    }
    return result;
}

// Removes the quoted literals from the text and the format alike, then lets Qt read what remains.
// For yyyy"T"hh the text 2024T05 is read as 202405 with yyyyhh.
QDateTime parseDateTimeWithFormat(const QString &text, const QString &format)
{
    const QStringList parts = splitAtUnescapedQuotes(format);
    QString qtFormat;
    QString values;
    QStringView rest(text);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (i % 2 == 0) {
            qtFormat += part;
            continue;
        }
        // Each literal is searched only behind the previous one, so literals must occur in format
        // order; a missing one makes the whole reading fail.
        const qsizetype at = rest.indexOf(part);
        if (at < 0)
            return QDateTime();
        values += rest.left(at);
        rest = rest.mid(at + part.size());
    }
    values += rest;

    QDateTime result = QDateTime::fromString(values, qtFormat);
    // Checks the format without its literals, so a quoted "yy" does not count as a year field.
    if (!result.isValid() || !hasTwoDigitYear(qtFormat))
        return result;
    const QDate date = result.date();
    // Two-digit years are read as 19yy; 00 to 49 move up a century, so 49 means 2049 and 50 stays
    // 1950.
    if (date.year() >= 1900 && date.year() <= 1999 && date.year() - 1900 < 50) {
        const QDate moved(date.year() + 100, date.month(), date.day());
        if (moved.isValid()) {
            QDateTime shifted = result;
            shifted.setDate(moved);
            if (shifted.isValid())
                result = shifted;
        }
    }
    return result;
}

QDateTime parseDateTime(const QString &text, DateTimeFormatType kind, const QString &format)
{
    switch (kind) {
    case DATETIME_CUSTOM:
        return parseDateTimeWithFormat(text, format);
    case DATETIME_ISO8601:
        // For ISO texts the format is no pattern; a 'z' in it merely selects the variant with
        // milliseconds.
        if (format.contains(QLatin1Char('z')))
            return QDateTime::fromString(text, Qt::ISODateWithMs);
        return QDateTime::fromString(text, Qt::ISODate);
    case DATETIME_ISO8601_DATE:
        return QDateTime::fromString(text, Qt::ISODate);
    case DATETIME_UNIX_SECONDS: {
        qint64 seconds = 0;
        qint64 msecs = 0;
        // Fractions are cut before scaling, so "1.9" means one second. A count that overflows as
        // milliseconds is rejected instead of wrapping.
        if (!readWholeNumber(text, seconds) || qMulOverflow(seconds, qint64(1000), &msecs))
            return QDateTime();
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    }
    case DATETIME_UNIX_MILLISECONDS: {
        qint64 msecs = 0;
        if (!readWholeNumber(text, msecs))
            return QDateTime();
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    }
    case DATETIME_SERIAL_DAYS:
        return fromSerialDays(text);
    // Auto-detection ends here too: a caller must settle on a concrete kind first.
    default:
        return QDateTime();
    }
}

QString formatDateTimeAs(const QDateTime &dateTime, DateTimeFormatType kind, const QString &format)
{
    if (!dateTime.isValid())
        return QString();
    switch (kind) {
    case DATETIME_CUSTOM:
        return formatDateTime(dateTime, format);
    case DATETIME_ISO8601:
        return dateTime.toString(Qt::ISODate);
    case DATETIME_ISO8601_DATE:
        // The first ten characters are the yyyy-MM-dd part.
        return dateTime.toString(Qt::ISODate).left(10);
    case DATETIME_UNIX_SECONDS:
        return QString::number(dateTime.toSecsSinceEpoch());
    case DATETIME_UNIX_MILLISECONDS:
        return QString::number(dateTime.toMSecsSinceEpoch());
    case DATETIME_SERIAL_DAYS:
        return toSerialDays(dateTime);
    default:
        return QString();
    }
}

// No zone conversion happens in between. Unix "0" becomes serial "25569" from its UTC date,
// whereas a serial is local time, so its Unix value depends on the machine's time zone.
QString convertDateTimeText(const QString &text, DateTimeFormatType from, DateTimeFormatType to,
                            const QString &fromFormat, const QString &toFormat)
{
    return formatDateTimeAs(parseDateTime(text, from, fromFormat), to, toFormat);
}

QString dateTimeFormatTypeToString(DateTimeFormatType kind, bool translate)
{
    if (kind < 0 || kind >= int(kindNames.size()))
        return QString();
    return translate ? tr(kindNames[kind]) : QString::fromLatin1(kindNames[kind]);
}

DateTimeFormatType stringToDateTimeFormatType(const QString &text)
{
    const auto containsName = [&](int kind) {
        return text.contains(QLatin1String(kindNames[kind])) || text.contains(tr(kindNames[kind]));
    };
    // Containment lets these two names be found inside longer text, such as a custom description
    // with its format and example.
    if (containsName(DATETIME_AUTO_DETECTED))
        return DATETIME_AUTO_DETECTED;
    if (containsName(DATETIME_CUSTOM))
        return DATETIME_CUSTOM;
    // These need equality, because "ISO 8601 Format" is also the beginning of the date-only name.
    // English and translated names are both accepted.
    for (int kind = DATETIME_ISO8601; kind <= DATETIME_SERIAL_DAYS; ++kind) {
        if (text == QLatin1String(kindNames[kind]) || text == tr(kindNames[kind]))
            return DateTimeFormatType(kind);
    }
    return DATETIME_CUSTOM;
}

QString dateTimeFormatTypeDescription(DateTimeFormatType kind, const QString &example,
                                      const QString &format)
{
    switch (kind) {
    case DATETIME_CUSTOM:
        // Passing both values in one arg call keeps a "%2" inside the format from being replaced
        // by the example.
        return tr(QT_TRANSLATE_NOOP("Utilities", "Custom Format: %1 - Example: %2"))
            .arg(format, example);
    case DATETIME_ISO8601:
        return tr(QT_TRANSLATE_NOOP("Utilities", "ISO 8601 Format - Example: %1")).arg(example);
    case DATETIME_ISO8601_DATE:
        return tr(QT_TRANSLATE_NOOP("Utilities", "ISO 8601 Format (date only) - Example: %1"))
            .arg(example);
    case DATETIME_UNIX_SECONDS:
        return tr(QT_TRANSLATE_NOOP("Utilities", "Unix Epoch Time (seconds) - Example: %1"))
            .arg(example);
    case DATETIME_UNIX_MILLISECONDS:
        return tr(QT_TRANSLATE_NOOP("Utilities", "Unix Epoch Time (milliseconds) - Example: %1"))
            .arg(example);
    case DATETIME_SERIAL_DAYS:
        return tr(QT_TRANSLATE_NOOP("Utilities", "Excel Format - Example: %1")).arg(example);
    default:
        return QString();
    }
}

} // namespace Utilities
