/*
 * Extracts the number from a filter option's answer, leaving out unchanged on failure.
 */
#include "launcher/launcherfilterresponse.h"

#include <QStringView>

bool parseSqlFilterResponse(const QString &response, int *out)
{
    static const QString prefix = QStringLiteral("__SQL_FILTER__|");
    if (!response.startsWith(prefix, Qt::CaseSensitive))
        return false;
    bool ok = false;
    // The whole remainder must be an integer: "-2" gives -2, "-2x" is refused.
    const int value = QStringView(response).mid(prefix.size()).toInt(&ok, 10);
    if (ok && out)
        *out = value;
    return ok;
}
