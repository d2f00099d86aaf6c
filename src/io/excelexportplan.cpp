/*
 * Decides which worksheets an export produces and what they are called. planSheets reads the size
 * of each table, turns it into one or more sheets that fit the worksheet limits, and gives each a
 * cell range and a name. Names pass through sanitizeSheetName, get a block suffix when a table is
 * split, and are then compared with the names already given out. Input order is kept, and that
 * order decides which of two equal names gets a counter.
 */
#include "io/excelexport.h"

#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace ExcelExport {

namespace {

QString fallbackName(int position)
{
    return QCoreApplication::translate("ExcelExport", "Sheet %1").arg(std::max(position, 1));
}

// The first count UTF-16 units, one fewer when the cut would split a surrogate pair: half a
// character would end up in the name.
QString leftUnits(const QString &text, int count)
{
    // This early return also guards the read at count - 1 below, which needs count to lie within
    // the text.
    if (count >= text.size())
        return text;
    if (count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(std::max(count, 0));
}

// Spreadsheets treat names that differ only in case as the same, so Data and DATA must collide.
// The set has to hold case-folded names.
bool isUsed(const QString &name, const QSet<QString> &usedFolded)
{
    return usedFolded.contains(name.toCaseFolded());
}

// The name is shortened, never the counter: with " (2)" a name of 31 units keeps 27 and the result
// is 31 again. Trimming avoids a double space where the cut falls after a word.
QString numberedCandidate(const QString &name, int counter)
{
    const QString suffix = QStringLiteral(" (%1)").arg(counter);
    return leftUnits(name, MaxSheetNameLength - int(suffix.size())).trimmed() + suffix;
}

TableSize modelSize(const TableModel &model)
{
    return { model.getDataRowCount(), model.getDataColCount() };
}

int clampInt(qint64 value, int low, int high)
{
    return int(std::clamp<qint64>(value, low, high));
}

} // namespace

QString sanitizeSheetName(const QString &text, int position)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]\\:\\*\\?\\/\\\\]"));
    QString name = text.trimmed();
    name.replace(forbidden, QStringLiteral(" "));
    // One pass only halves a long run of spaces, four becoming two, so it repeats until no pair is
    // left.
    while (name.contains(QLatin1String("  ")))
        name.replace(QLatin1String("  "), QLatin1String(" "));
    // Spreadsheets refuse a sheet name that begins or ends with an apostrophe; those inside the
    // name stay.
    qsizetype first = 0;
    while (first < name.size() && name.at(first) == u'\'')
        ++first;
    name.remove(0, first);
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1) == u'\'')
        --end;
    name.truncate(end);
    name = name.trimmed();
    if (name.isEmpty())
        return fallbackName(position);
    if (name.size() > MaxSheetNameLength)
        name = leftUnits(name, MaxSheetNameLength).trimmed();
    if (name.isEmpty())
        return fallbackName(position);
    return name;
}

QString sheetNameWithSuffix(const QString &text, const QString &suffix, int position)
{
    QString base = sanitizeSheetName(text, position);
    if (suffix.isEmpty())
        return base;
    // Room is made before the suffix is added, so the length limit cannot cut the suffix off. For
    // " (2 x 1)", 8 units long, the base keeps at most 23.
    const int room = std::max(MaxSheetNameLength - int(suffix.size()), 1);
    base = leftUnits(base, room).trimmed();
    if (base.isEmpty())
        base = leftUnits(fallbackName(position), room).trimmed();
    if (base.isEmpty())
        base = QStringLiteral("S");
    return sanitizeSheetName(base + suffix, position);
}

// Does not record the name it returns. The caller has to add it to usedNames before asking for the
// next one.
QString uniqueSheetName(const QString &text, const QStringList &usedNames, int position)
{
    const QString name = sanitizeSheetName(text, position);
    QSet<QString> usedFolded;
    usedFolded.reserve(usedNames.size());
    for (const QString &used : usedNames)
        usedFolded.insert(used.toCaseFolded());
    if (!isUsed(name, usedFolded))
        return name;
    for (int counter = 2; counter <= MaxDuplicateCounter; ++counter) {
        const QString candidate = numberedCandidate(name, counter);
        if (!isUsed(candidate, usedFolded))
            return candidate;
    }
    // Every numbered candidate is taken: longer counters follow, still within the name length.
    // The used names are finite, so one of them is free.
    for (int counter = MaxDuplicateCounter + 1;; ++counter) {
        const QString candidate = numberedCandidate(name, counter);
        if (!isUsed(candidate, usedFolded))
            return candidate;
    }
}

QList<Sheet> planSheets(const QList<Sheet> &sheets, const Options &options, QStringList *names,
                        const TableSizeReader &sizeOf)
{
    QList<Sheet> planned;
    QStringList used;
    // Stores the name in used together with the sheet, so the next uniqueSheetName call sees it.
    auto accept = [&](Sheet sheet, const QString &name) {
        sheet.name = name;
        used.append(name);
        planned.append(std::move(sheet));
    };
    for (const Sheet &input : sheets) {
        const TableModel *model = input.model.data();
        if (!model)
            continue;
        const TableSize size = sizeOf ? sizeOf(*model) : modelSize(*model);
        const bool rowsExceed = size.rows > MaxSheetRows;
        const bool colsExceed = size.cols > MaxSheetCols;
        // Truncation keeps the top left part of the table within the limits. A table that fits
        // takes the same path, where the limits equal its own size.
        if (options.largeFileHandling == 0 || (!rowsExceed && !colsExceed)) {
            Sheet sheet = input;
            sheet.startRow = 0;
            sheet.startCol = 0;
            sheet.rowLimit = std::min(size.rows, MaxSheetRows);
            sheet.colLimit = std::min(size.cols, MaxSheetCols);
            accept(std::move(sheet), uniqueSheetName(input.name, used, int(planned.size()) + 1));
            continue;
        }
        // Rounds up: 2,500,000 rows need 3 blocks, the last one starting at row 2,097,152 with
        // 402,848 rows.
        const int rowBlocks = rowsExceed ? (size.rows + MaxSheetRows - 1) / MaxSheetRows : 1;
        const int colBlocks = colsExceed ? (size.cols + MaxSheetCols - 1) / MaxSheetCols : 1;
        // Column blocks run inside row blocks, so the parts of one row range lie next to each
        // other in the workbook.
        for (int r = 0; r < rowBlocks; ++r) {
            for (int c = 1; c <= colBlocks; ++c) {
                Sheet sheet = input;
                sheet.startRow = r * MaxSheetRows;
                sheet.rowLimit = clampInt(qint64(size.rows) - sheet.startRow, 0, MaxSheetRows);
                sheet.startCol = (c - 1) * MaxSheetCols;
                sheet.colLimit = clampInt(qint64(size.cols) - sheet.startCol, 0, MaxSheetCols);
                QString suffix;
                // A table split in both directions is numbered row block first, as in " (2 x 1)";
                // otherwise the one split direction gives a single number.
                if (rowsExceed && colsExceed)
                    suffix = QStringLiteral(" (%1 x %2)").arg(r + 1).arg(c);
                else
                    suffix = QStringLiteral(" (%1)").arg(rowsExceed ? r + 1 : c);
                // Counts the sheets planned so far, not the inputs, so a dropped table leaves no
                // gap in fallback names.
                const int position = int(planned.size()) + 1;
                const QString name = uniqueSheetName(
                    sheetNameWithSuffix(input.name, suffix, position), used, position);
                accept(std::move(sheet), name);
            }
        }
    }
    // Earlier contents of the list are replaced; its entries match the returned sheets index by
    // index.
    if (names) {
        names->clear();
        for (const Sheet &sheet : planned)
            names->append(sheet.name);
    }
    return planned;
}

} // namespace ExcelExport
