#include "columntools/comparecolumnsconfig.h"

QString CompareColumnsConfig::normalized(const QString &value) const
{
    QString text = trimWhitespace ? value.trimmed() : value;
    return caseSensitive ? text : text.toLower();
}
