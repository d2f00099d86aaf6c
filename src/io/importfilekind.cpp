#include "io/importfilekind.h"

#include "io/excelimport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

constexpr qint64 sniffedBytes = 200;

int kindFromLeadingText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return NOT_IMPORTABLE_FILE;
    const QByteArray head = file.read(sniffedBytes);
    const QJsonDocument json = QJsonDocument::fromJson(head);
    if (!json.isNull() && (json.isObject() || json.isArray()))
        return JSON_IMPORT_FILE;
    return head.startsWith('<') ? XML_IMPORT_FILE : NOT_IMPORTABLE_FILE;
}

} // namespace

int detectImportFileKind(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("json"), Qt::CaseInsensitive) == 0)
        return JSON_IMPORT_FILE;
    if (suffix.compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
        return XML_IMPORT_FILE;
    if (ExcelImport::isWorkbookSuffix(suffix))
        return ExcelImport::validateWorkbookFile(path, nullptr) ? EXCEL_IMPORT_FILE
                                                                : NOT_IMPORTABLE_FILE;
    return kindFromLeadingText(path);
}

QString importFileKindName(int kind)
{
    switch (kind) {
    case EXCEL_IMPORT_FILE:
        return QStringLiteral("Excel");
    case JSON_IMPORT_FILE:
        return QStringLiteral("JSON");
    case XML_IMPORT_FILE:
        return QStringLiteral("XML");
    default:
        return QString();
    }
}
