#include "io/excelimport.h"

#include <QStringList>

bool ExcelImport::isWorkbookSuffix(const QString &suffix)
{
    static const QStringList suffixes { QStringLiteral("xlsx"), QStringLiteral("xlsm"),
                                        QStringLiteral("xltx"), QStringLiteral("xltm") };
    return suffixes.contains(suffix, Qt::CaseInsensitive);
}
