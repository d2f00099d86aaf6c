#pragma once

#include "core/settingenums.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class TableModel;

// Writes tables as an xlsx workbook (SpreadsheetML, transitional namespaces) without a
// spreadsheet library: every part is generated as text, staged in a temporary folder and
// zipped. Runs on the export worker's thread and touches no GUI object.
namespace ExcelExport {

constexpr int MaxSheetRows = 1048576;
constexpr int MaxSheetCols = 16384;
constexpr int MaxSheetNameLength = 31;
constexpr int MaxDuplicateCounter = 9999;

// One table handed to the export or, after planning, one worksheet to write.
struct Sheet
{
    QString name;
    QString fileLabel;
    // Not owned; a table closed meanwhile leaves it null and the sheet is dropped.
    QPointer<TableModel> model;
    NumberFormatType numberFormat = DOT_DECIMAL;
    int startRow = 0;
    int startCol = 0;
    int rowLimit = -1;
    int colLimit = -1;
    QList<int> rowHeights; // pixels per data row; 0 marks a hidden row
    QList<int> colWidths;  // pixels per data column; 0 marks a hidden column
    DateOrderingType dateOrdering = MDY;
};

struct Options
{
    bool detectDates = true;
    int largeFileHandling = 1; // 0 truncates, 1 spreads a large table over several worksheets
};

// What date recognition finds in a cell text.
struct CellDateTime
{
    QDate date;
    int msecsOfDay = -1;
};

using Progress = std::function<bool(float)>;

// Data rows and columns of a table, hidden ones included.
struct TableSize
{
    int rows = 0;
    int cols = 0;
};
using TableSizeReader = std::function<TableSize(const TableModel &)>;

// Planning and names
QList<Sheet> planSheets(const QList<Sheet> &sheets, const Options &options,
                        QStringList *names = nullptr,
                        const TableSizeReader &sizeOf = TableSizeReader());
QString sanitizeSheetName(const QString &text, int position);
QString sheetNameWithSuffix(const QString &text, const QString &suffix, int position);
QString uniqueSheetName(const QString &text, const QStringList &usedNames, int position);

// Cell values
QString cellXml(const QString &reference, const QString &text, bool detectDates,
                NumberFormatType numberFormat, DateOrderingType dateOrdering);
void appendCellXml(QString &out, QStringView reference, const QString &text, bool detectDates,
                   NumberFormatType numberFormat, DateOrderingType dateOrdering);
CellDateTime parseDateTimeCell(const QString &text, DateOrderingType dateOrdering);
double serialNumber(const CellDateTime &value);
bool parseNumberCell(const QString &text, NumberFormatType numberFormat, double *value);
QString inlineStringCell(const QString &reference, const QString &text);
// At most 15 significant digits, exponent form below 1e-4 and from 1e15 on.
QString numberText(double value);
// Besides the XML special characters, every character XML 1.0 forbids becomes _xHHHH_ and a
// literal _xHHHH_ is protected as _x005F_xHHHH_, so readers decode the original text.
QString escapeXml(QStringView text, bool escapeQuotes);
void appendEscapedXml(QString &out, QStringView text, bool escapeQuotes);

// The writer
bool writeWorkbook(const QList<Sheet> &sheets, const QString &outputPath, const Options &options,
                   QString *error, const Progress &buildProgress = Progress(),
                   const Progress &packProgress = Progress());
QString normalizeOutputPath(const QString &path);
QString columnLetters(int column);
QString buildContentTypesXml(int sheetCount);
QString buildRootRelsXml();
QString buildWorkbookXml(const QStringList &sheetNames);
QString buildWorkbookRelsXml(int sheetCount);
QString buildStylesXml();
QString buildAppXml(const QStringList &sheetNames);
QString buildCoreXml(const QDateTime &nowUtc);
QString buildWorksheetXml(const Sheet &sheet, const Options &options, int sheetIndex,
                          int sheetCount, const Progress &buildProgress);
QString buildColsXml(const Sheet &sheet, int columnCount);
bool writePackagePart(const QString &stagingFolder, const QString &partName, const QString &text,
                      QString *error, QStringList *stagingList);
bool writeTextFile(const QString &path, const QString &text, QString *error);

} // namespace ExcelExport

Q_DECLARE_METATYPE(ExcelExport::Sheet)
Q_DECLARE_METATYPE(ExcelExport::Options)
