/*
 * Turns a parsed sheet into a filled TableModel and, for an import, into a saved file.
 * saveSheetAsCsv loads all rows through loadSheetIntoModel, which sizes the model by usedArea, and
 * then saves the table. A progress callback that reports false ends the work with a false result,
 * and the error text then stays empty.
 */
#include "io/excelimport.h"

#include "core/reportprogress.h"
#include "io/conversion.h"
#include "io/convertedtable.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

namespace ExcelImport {

namespace {

// Loading takes the progress up to here; saveSheetAsCsv reports 0.9 before it saves and 1.0 after.
constexpr float loadSpanEnd = 0.85f;

// Rows up to the last that holds a text, and columns up to the last text of the widest row.
QSize countedArea(const Sheet &sheet)
{
    int rows = 0;
    int columns = 0;
    for (int i = 0; i < sheet.rows.size(); ++i) {
        const QStringList &row = sheet.rows[i];
        // Scans from the right, so the first text found is the row's last. The rows {"a", "", ""},
        // {"", "b", ""} and {} give 2 columns and 2 rows; a sheet without text gives 0 by 0.
        for (int j = int(row.size()) - 1; j >= 0; --j) {
            if (!row[j].isEmpty()) {
                rows = i + 1;
                columns = std::max(columns, j + 1);
                break;
            }
        }
    }
    return QSize(columns, rows);
}

// Keeps a model's layout notices held back for as long as it lives, whichever way the load
// ends.
class HeldLayout
{
public:
    explicit HeldLayout(TableModel &model)
        : model(model)
    {
        model.suppressLayoutSignals = true;
    }
    ~HeldLayout() { model.suppressLayoutSignals = false; }
    HeldLayout(const HeldLayout &) = delete;
    HeldLayout &operator=(const HeldLayout &) = delete;

private:
    TableModel &model;
};

} // namespace

// Prefers the noted area to a new count. An area of 0 by 0 is still a valid QSize, so a sheet
// noted as empty is not counted again.
QSize usedArea(const Sheet &sheet)
{
    return sheet.usedArea.isValid() ? sheet.usedArea : countedArea(sheet);
}

// Must be called again when the rows change. A noted area is taken as it is, and
// loadSheetIntoModel reads as many rows as it claims.
void noteUsedArea(Sheet &sheet)
{
    sheet.usedArea = countedArea(sheet);
}

// Any other state, the empty one included, counts as visible.
bool isHiddenSheet(const Sheet &sheet)
{
    return sheet.state.compare(QLatin1String("hidden"), Qt::CaseInsensitive) == 0
        || sheet.state.compare(QLatin1String("veryHidden"), Qt::CaseInsensitive) == 0;
}

// Makes a name usable as a single file name, without folders. " a/b: c. " becomes "a_b_ c", and a
// name with nothing left becomes "Sheet".
QString sanitizeSheetFileName(const QString &name)
{
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    QString text = name.trimmed();
    for (QChar &c : text) {
        if (c.unicode() < 32 || c.unicode() == 127 || refused.contains(c))
            c = QLatin1Char('_');
    }
    // Dots and spaces are removed in one loop, since taking one away can uncover the other, as in
    // "a. .".
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text.isEmpty() ? QStringLiteral("Sheet") : text;
}

// Fills the model with the sheet's texts from its first row and column on. A negative maxRows
// loads all rows. After a false result the model may be partly filled.
bool loadSheetIntoModel(const Sheet &sheet, TableModel *model, int maxRows,
                        const SheetProgress &progress, QString *error, const ReadLimits &limits)
{
    if (error)
        error->clear();
    if (!model || !reportProgress(progress, 0.0f))
        return false;
    const QSize used = usedArea(sheet);
    const int columns = used.width();
    // Only the rows are cut to maxRows; the columns still cover the widest row of the whole sheet.
    const int rows = maxRows >= 0 && maxRows < used.height() ? maxRows : used.height();
    if (rows < 1 || columns < 1)
        return reportProgress(progress, 1.0f);
    // Two cells far apart make an area of billions: refused before the model grows.
    if (qint64(rows) * columns > limits.maxCells) {
        if (error)
            *error = QCoreApplication::translate("ExcelImport",
                                                 "Sheet '%1' is too large to import (%2 rows, "
                                                 "%3 columns).")
                         .arg(sheet.name)
                         .arg(rows)
                         .arg(columns);
        return false;
    }

    {
        // The block ends before the layout signals further down, so the flag is cleared by the
        // time they are sent. An early return clears it as well.
        const HeldLayout held(*model);
        if (!model->insertRows(0, rows) || !model->insertColumns(0, columns))
            return false;
        QElapsedTimer timer;
        timer.start();
        const qint64 total = std::max<qint64>(1, qint64(rows) * columns);
        for (int i = 0; i < rows; ++i) {
            const QStringList &row = sheet.rows[i];
            // Rows can be shorter than the area; their missing cells are left as insertColumns
            // made them.
            const int width = std::min(int(row.size()), columns);
            for (int j = 0; j < width; ++j) {
                if (!row[j].isEmpty() && !model->setDataSilently(model->index(i, j), row[j])) {
                    // A cell the encoding cannot hold would be saved empty without a word.
                    if (error)
                        *error = ConvertedTable::unrepresentableCellText(
                            i, j, model->tableData.encoding);
                    return false;
                }
                if (!Conversion::reportThrottledProgress(progress, timer, 0.0f, loadSpanEnd,
                                                         qint64(i) * columns + j + 1, total, false))
                    return false;
            }
            // Counts the row as finished to its full width, so short and empty rows move the
            // progress on too.
            if (!Conversion::reportThrottledProgress(progress, timer, 0.0f, loadSpanEnd,
                                                     qint64(i + 1) * columns, total, false))
                return false;
        }
    }
    Q_EMIT model->layoutAboutToBeChanged();
    Q_EMIT model->layoutChanged();
    QElapsedTimer last;
    return Conversion::reportThrottledProgress(progress, last, 0.0f, loadSpanEnd, 1, 1, true);
}

bool saveSheetAsCsv(const Sheet &sheet, const QString &path, const ExtensionData &parameters,
                    const SheetProgress &progress, QString *error, const ReadLimits &limits)
{
    ConvertedTable table(parameters);
    // Each step runs only if the one before succeeded, so nothing is saved after a failed or
    // cancelled load.
    return loadSheetIntoModel(sheet, &table.model(), -1, progress, error, limits)
        && reportProgress(progress, 0.9f) && table.save(path) && reportProgress(progress, 1.0f);
}

} // namespace ExcelImport
