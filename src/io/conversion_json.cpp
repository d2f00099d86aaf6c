#include "io/conversion.h"

#include "core/jsonitemtree.h"
#include "core/reportprogress.h"
#include "io/columnregistry.h"
#include "io/convertedtable.h"
#include "io/jsontablereader.h"
#include "io/nontablefile.h"
#include "table/storage/loadmemorycheck.h"

#include <QElapsedTimer>

namespace {

// What converting one character of JSON text takes at its peak beyond the text itself: the
// table of a generated document of records, and its save, came to 4.2 bytes (its benchmark).
constexpr qint64 importBytesPerCharacter = 5;
// A document of small values makes more cells than its length suggests ("[1,2,3]" is a cell
// for every two characters, about 60 bytes each at the peak), so once the reader has counted
// the table it is checked again by its cells.
constexpr qint64 importBytesPerCell = 56;

} // namespace

bool Conversion::convertJsonToTable(const NonTableFile &source, const QString &target,
                                    const ExtensionData &parameters, bool preserveStructure,
                                    const ProgressCallback &progress, QString *error) const
{
    if (error)
        error->clear();
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (!reportProgress(progress, 0.0f))
        return false;
    // The table is held beside the text; refused up front rather than found out by running out
    // of memory halfway.
    const qint64 available = LoadMemoryCheck::availableBytes();
    const auto exceedsMemory = [&](qint64 needed) {
        if (available < 0 || needed <= available)
            return false;
        fail(tr("Importing this JSON source would take about %1 of memory, more than the "
                "%2 available.")
                 .arg(LoadMemoryCheck::approximateSize(needed),
                      LoadMemoryCheck::approximateSize(available)));
        return true;
    };
    if (exceedsMemory(qint64(source.contents.size()) * importBytesPerCharacter))
        return false;

    JsonTableReader reader(source.contents, limits, preserveStructure);
    const auto failed = [&](JsonTableReader::Result result) {
        switch (result) {
        case JsonTableReader::Result::Malformed:
            return fail(tr("Could not parse the JSON source."));
        case JsonTableReader::Result::TooDeep:
            return fail(tr("The JSON source is nested deeper than %1 levels, the most an import "
                           "reads.")
                            .arg(JsonItemTree::maxNestingDepth));
        case JsonTableReader::Result::TooLarge:
            return fail(tr("The source would make a table too large to import (%1 rows, %2 "
                           "columns).")
                            .arg(reader.records() + 1)
                            .arg(reader.columns().columnCount()));
        default:
            return false;
        }
    };
    JsonTableReader::Result result = reader.measure(progress, 0.0f, 0.15f);
    if (result != JsonTableReader::Result::Read)
        return failed(result);
    if (!reportProgress(progress, 0.2f))
        return false;
    result = reader.discover(progress, 0.2f, 0.28f);
    if (result != JsonTableReader::Result::Read)
        return failed(result);
    const qint64 tableCells = (reader.records() + 1)
        * (qint64(reader.columns().columnCount()) + (preserveStructure ? 1 : 0));
    if (exceedsMemory(tableCells * importBytesPerCell))
        return false;
    if (!reportProgress(progress, 0.28f))
        return false;

    QElapsedTimer timer;
    timer.start();
    const ColumnRegistry &columns = reader.columns();
    const int firstColumn = preserveStructure ? 1 : 0;
    ConvertedTable table(parameters);
    if (!table.allocate(int(reader.records() + 1), columns.columnCount()))
        return fail(tr("Could not save the imported file."));
    if (preserveStructure)
        table.setCell(0, 0, reader.containerPath() + QLatin1Char('/'));
    const QStringList &names = columns.names();
    for (qsizetype i = 0; i < names.size(); ++i) {
        table.setCell(0, firstColumn + int(i), names[i]);
        if (!reportThrottledProgress(progress, timer, 0.28f, 0.3f, i + 1, names.size(), false))
            return false;
    }
    if (!reportProgress(progress, 0.3f))
        return false;

    result = reader.fill(
        [&table](int row, int column, const QString &text) { table.setCell(row, column, text); },
        progress, 0.3f, 0.85f);
    if (result != JsonTableReader::Result::Read)
        return failed(result);

    if (!reportProgress(progress, 0.85f))
        return false;
    table.finishLayout();
    if (!reportProgress(progress, 0.85f))
        return false;
    if (!table.save(target))
        return fail(tr("Could not save the imported file."));
    reportProgress(progress, 1.0f);
    return true;
}
