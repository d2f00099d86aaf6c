#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The kinds of date-time text a cell may hold.
enum DateTimeFormatType : int {
    DATETIME_AUTO_DETECTED = 0,
    DATETIME_CUSTOM = 1,
    DATETIME_ISO8601 = 2,
    DATETIME_ISO8601_DATE = 3,
    DATETIME_UNIX_SECONDS = 4,
    DATETIME_UNIX_MILLISECONDS = 5,
    DATETIME_SERIAL_DAYS = 6, // spreadsheet day numbers counted from 1899-12-30
    DATETIME_NOT_DETECTED = 7 // column detection found nothing
};

Q_DECLARE_METATYPE(DateTimeFormatType)

// Writing, reading and converting date-time texts. All functions are reentrant and keep no
// state; failures give an invalid QDateTime or an empty text.
namespace Utilities {

// Parts of a custom format: even indexes are Qt format text, odd indexes literal text. Inside
// the format a backslash before a double quote is the quote itself and two backslashes one.
QStringList splitAtUnescapedQuotes(const QString &format);

QString formatDateTime(const QDateTime &dateTime, const QString &format);

// Two-digit years ("yy") land in 1950-2049.
QDateTime parseDateTimeWithFormat(const QString &text, const QString &format);

QDateTime parseDateTime(const QString &text, DateTimeFormatType kind,
                        const QString &format = QString());
QString formatDateTimeAs(const QDateTime &dateTime, DateTimeFormatType kind,
                         const QString &format = QString());
QString convertDateTimeText(const QString &text, DateTimeFormatType from, DateTimeFormatType to,
                            const QString &fromFormat = QString(),
                            const QString &toFormat = QString());

QString dateTimeFormatTypeToString(DateTimeFormatType kind, bool translate = false);
DateTimeFormatType stringToDateTimeFormatType(const QString &text);
QString dateTimeFormatTypeDescription(DateTimeFormatType kind, const QString &example,
                                      const QString &format);

} // namespace Utilities
