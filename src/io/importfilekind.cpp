#include "io/importfilekind.h"

#include "core/jsonitemtree.h"
#include "core/regularfileread.h"
#include "io/excelimport.h"

#include <QFileInfo>

namespace {

constexpr qint64 sniffedBytes = 200;

} // namespace

int importKindBySuffix(const QString &suffix, const QString &path)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("json"))
        return JSON_IMPORT_FILE;
    if (lower == QLatin1String("xml"))
        return XML_IMPORT_FILE;
    if (ExcelImport::isSupportedExtension(lower))
        return ExcelImport::validateWorkbookFile(path, nullptr) ? EXCEL_IMPORT_FILE
                                                                : NOT_IMPORTABLE_FILE;
    return -1;
}

int detectImportTextType(const QString &text)
{
    JsonItemTree tree(text);
    if (tree.parse(1) && tree.itemCount() > 0) {
        const JsonItemType kind = tree.itemAt(0)->kind();
        if (kind == JsonObject || kind == JsonArray)
            return JSON_IMPORT_FILE;
    }
    return text.startsWith(QLatin1Char('<')) ? XML_IMPORT_FILE : NOT_IMPORTABLE_FILE;
}

int detectImportFileKind(const QString &path)
{
    const int bySuffix = importKindBySuffix(QFileInfo(path).suffix(), path);
    if (bySuffix >= 0)
        return bySuffix;
    QByteArray head;
    if (readRegularFileHead(path, sniffedBytes, head) != RegularFileRead::Read)
        return NOT_IMPORTABLE_FILE;
    return detectImportTextType(QString::fromUtf8(head));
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
