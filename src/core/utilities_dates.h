#pragma once

#include "core/settingenums.h"
#include "core/utilities_datetime.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

// Recognition of date and time texts. Everything here is reentrant; the constant tables are
// built once and only read afterwards.
namespace Utilities {

// The Qt date-time format a text is written in, or an empty text when it is no date or time.
// The preferred order decides between month-first, day-first and year-first readings; for
// two day/month numbers the numbers overrule it when only the other reading fits.
QString detectDateFormat(QStringView text, DateOrderingType preferred);

// The order whose date patterns apply to a shape of the text (a shape is the text with every
// digit written as '?', words as their format fields and time fields already in place).
DateOrderingType resolveDateOrdering(QStringView text, QStringView shape,
                                     DateOrderingType preferred);

// One kind and, for kind 1, one format that fit the values of a column; kind 7 when nothing
// fits. example receives the value that decided.
void detectColumnDateFormat(const QVariantList &values, DateOrderingType preferred,
                            DateTimeFormatType &kind, QString &example, QString &format);

// 0 month first, 1 day first, 2 year first, 3 when the format starts with no date field.
int dateOrderingOfFormat(const QString &format);

// Widens the format of one value (single-letter fields, long or short month names) so that it
// reads every text of the sample.
QString generalizeDateFormat(const QString &format, const QStringList &sample,
                             DateOrderingType order);

// True when texts written in the format sort chronologically as plain text.
bool isDateFormatTextSortable(const QString &format);

// unit: 0 years, 1 months, 2 days, 3 hours, 4 minutes, 5 seconds, 6 milliseconds. A text
// that is no recognised date comes back unchanged.
QString shiftDateTimeText(const QString &text, int amount, int unit, DateOrderingType preferred);

} // namespace Utilities
