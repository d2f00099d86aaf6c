/*
 * Classifies a date format by which of its day, month and year fields starts first, found in one
 * scan over runs of equal characters.
 */
#include "core/utilities_dateorder.h"

namespace Utilities {

DateOrderingType dateOrderingOfFormat(QStringView format)
{
    const qsizetype size = format.size();
    qsizetype day = -1;
    qsizetype month = -1;
    qsizetype year = -1;
    bool literal = false;
    qsizetype i = 0;
    while (i < size) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // A doubled quote is tested first so that it leaves the literal state unchanged,
            // inside quoted text or outside it.
            if (i + 1 < size && format.at(i + 1) == u'\'')
                i += 2;
            else {
                literal = !literal;
                ++i;
            }
            continue;
        }
        if (literal) {
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < size && format.at(i + run) == c)
            ++run;
        if (c == u'd' && run <= 2 && day < 0)
            day = i;
        else if (c == u'M' && month < 0)
            month = i;
        else if (c == u'y' && year < 0)
            year = i;
        i += run;
    }
    if (day < 0 || month < 0 || year < 0)
        return MDY;
    // Only the leading field decides: "dd.MM.yyyy" has day 0, month 3, year 6 and gives DMY, while
    // "yyyy-dd-MM" gives YMD.
    if (year < month && year < day)
        return YMD;
    if (month < day && month < year)
        return MDY;
    if (day < month && day < year)
        return DMY;
    return MDY;
}

} // namespace Utilities
