#pragma once

#include "core/ziputils.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QXmlStreamAttributes;
class TableModel;
struct ExtensionData;

// Reads the cached cell values of an OpenXML spreadsheet package. Every function is
// synchronous, keeps no state between calls and only reads the package.
namespace ExcelImport {

// What the number format of a cell style shows.
enum TemporalKind : int { None = 0, Date = 1, Time = 2, DateTime = 3, Duration = 4 };

struct Sheet
{
    QString name;
    QString entryPath; // the normalised package path of the worksheet part
    QString relationshipId;
    QString state;           // the "state" attribute as written; empty when absent
    QList<QStringList> rows; // no row or cell past the last non-empty one
    // Columns x rows up to the last non-empty cell, as the reader noted it; invalid when not
    // noted, as a walk over a million rows would stop the thread that shows the sheet.
    QSize usedArea;
};

QSize usedArea(const Sheet &sheet);
void noteUsedArea(Sheet &sheet);

struct Workbook
{
    QString filePath;
    QString name; // the file's complete base name
    bool date1904 = false;
    QList<Sheet> sheets;
};

struct SheetEntry
{
    QString name;
    QString relationshipId;
    QString state;
};

struct WorkbookInfo
{
    bool date1904 = false;
    QList<SheetEntry> sheets;
};

// The bounds that keep a crafted package from exhausting memory. Cells counts every stored
// position, the empty places and rows a sparse sheet pads before a later cell included.
struct ReadLimits
{
    static constexpr int maxRows = 1'048'576;
    static constexpr int maxColumns = 16'384;
    qint64 maxCells = 100'000'000;
    // What the kept cell texts and shared strings may cost in memory; the memory the system
    // has available lowers it further.
    qint64 maxCellBytes = qint64(16) << 30;
    // The parts read may unpack to this many times the file's size, or inflatedFloor bytes
    // when that is more: deflate reaches a thousand times, workbooks a few dozen.
    qint64 maxInflationRatio = 200;
    qint64 inflatedFloor = qint64(64) << 20;
    qint64 maxSharedStrings = 16'777'216;
    qint64 maxSharedStringChars = qint64(256) << 20;
};

// What one workbook has left, shared by all of its sheets: cell positions, and the bytes
// the texts kept may still take.
struct CellBudget
{
    QString workbookName;
    qint64 remaining = ReadLimits().maxCells;
    qint64 remainingBytes = ReadLimits().maxCellBytes;
};

// The memory a kept text costs: its string and the characters it holds alone.
qint64 textBytes(qsizetype characters);

bool isSupportedExtension(const QString &suffix);
// The name the main window asks before it opens a file as a table.
inline bool isWorkbookSuffix(const QString &suffix)
{
    return isSupportedExtension(suffix);
}

// Reports a fraction from 0 to 1 and answers false to cancel; an empty one goes on.
using ReadProgress = std::function<bool(float)>;

bool validateWorkbookFile(const QString &path, QString *error);
// A cancel through progress gives false with an empty error.
bool readWorkbook(const QString &path, Workbook *workbook, QString *error,
                  const ReadLimits &limits = ReadLimits(),
                  const ReadProgress &progress = ReadProgress());

QString normalizeEntryPath(const QString &path);
QSet<QString> entryPathSet(const QStringList &names);
bool readOptionalEntry(const QString &archivePath, const QSet<QString> &entries,
                       const QString &entryName, QByteArray *bytes, QString *error);

bool parseWorkbookInfo(const QByteArray &bytes, WorkbookInfo *info, QString *error);
QString relationshipIdOf(const QXmlStreamAttributes &attributes);
bool parseRelationships(const QByteArray &bytes, QHash<QString, QString> *map, QString *error);
QStringList parseSharedStrings(const QByteArray &bytes, QString *error,
                               const ReadLimits &limits = ReadLimits());
QList<TemporalKind> parseCellStyleKinds(const QByteArray &bytes, QString *error);
TemporalKind classifyFormatCode(const QString &code);
QString formatCodeSkeleton(const QString &code);

// Fills sheet->rows from the worksheet part; of the sheet it reads only the name. Without a
// budget the default cap applies to this sheet alone.
// A cancel through progress gives false with error untouched.
bool parseWorksheet(const QByteArray &bytes, Sheet *sheet, const QStringList &sharedStrings,
                    const QList<TemporalKind> &styleKinds, bool date1904, QString *error,
                    CellBudget *budget = nullptr, const ReadProgress &progress = ReadProgress());
QString cellText(const QString &type, const QString &value, const QString &inlineText,
                 int styleIndex, const QStringList &sharedStrings,
                 const QList<TemporalKind> &styleKinds, bool date1904);
// converted false: the caller keeps the stored value.
QString serialValueText(double number, TemporalKind kind, bool date1904, bool *converted);
QString durationText(double days);
QString timeOfDayText(qint64 milliseconds);
// Writers spell characters XML cannot carry as _xHHHH_ (and a literal "_x" escape as
// _x005F_xHHHH_); this gives the text they meant.
QString decodeEscapedText(const QString &text);

// Writing chosen sheets as table files.
using SheetProgress = ReadProgress;

// "hidden" or "veryHidden" in any letter case.
bool isHiddenSheet(const Sheet &sheet);
// The name made safe as a file name: characters that file systems refuse and control
// characters become "_", trailing full stops and spaces go, and nothing becomes "Sheet".
QString sanitizeSheetFileName(const QString &name);
// Fills an empty model with the used area of the sheet, at most maxRows rows when maxRows is
// not negative; progress runs from 0 to 0.85. False without a model, on cancel, or when the
// area is larger than the workbook reader's cell budget (error, when given, then says so;
// nothing is inserted).
bool loadSheetIntoModel(const Sheet &sheet, TableModel *model, int maxRows,
                        const SheetProgress &progress, QString *error = nullptr,
                        const ReadLimits &limits = ReadLimits());
// Writes the whole sheet as a table file with the extension's file parameters. A cancel
// answered to the last report (1.0) comes after the file was written: it stays, and the
// answer is false.
bool saveSheetAsCsv(const Sheet &sheet, const QString &path, const ExtensionData &parameters,
                    const SheetProgress &progress, QString *error = nullptr,
                    const ReadLimits &limits = ReadLimits());

} // namespace ExcelImport

Q_DECLARE_METATYPE(ExcelImport::Workbook)
