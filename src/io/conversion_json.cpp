#include "io/conversion.h"

#include "core/jsonitemtree.h"
#include "core/reportprogress.h"
#include "io/columnregistry.h"
#include "io/convertedtablestream.h"
#include "io/jsontablereader.h"
#include "io/nontablefile.h"
#include "table/storage/loadmemorycheck.h"

#include <QElapsedTimer>

namespace {

// What converting one character of JSON text takes at its peak beyond the text itself. Rows
// go to the file as they are read, so a document of records holds little more than its text:
// 570,000 records (125.7 MiB) came to under 0.01 bytes a character (its benchmark), rounded up.
constexpr qint64 importBytesPerCharacter = 1;
// What is held grows with the columns found instead: their names, the row being filled and its
// encoded line came to about 250 bytes a column for one record of 90,000 members (15.8 bytes a
// character of that text), so once the reader has counted the columns the import is checked
// again by them. The cells themselves are not held, however many there are.
constexpr qint64 importBytesPerColumn = 256;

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
    // Refused up front rather than found out by running out of memory halfway.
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
    if (exceedsMemory(qint64(reader.columns().columnCount()) * importBytesPerColumn))
        return false;
    if (!reportProgress(progress, 0.28f))
        return false;

    QElapsedTimer timer;
    timer.start();
    const ColumnRegistry &columns = reader.columns();
    const int firstColumn = preserveStructure ? 1 : 0;
    // Each row goes to the file as soon as the reader has handed out its cells: the table of
    // a large document took more memory than its text.
    ConvertedTableStream output(parameters);
    const auto failOutput = [&] {
        return fail(output.errorText().isEmpty() ? tr("Could not save the imported file.")
                                                 : output.errorText());
    };
    if (!output.open(target, columns.columnCount()))
        return failOutput();
    if (preserveStructure)
        output.setCell(0, reader.containerPath() + QLatin1Char('/'));
    const QStringList &names = columns.names();
    for (qsizetype i = 0; i < names.size(); ++i) {
        output.setCell(firstColumn + int(i), names[i]);
        if (!reportThrottledProgress(progress, timer, 0.28f, 0.3f, i + 1, names.size(), false))
            return false;
    }
    if (!output.endRow())
        return failOutput();
    if (!reportProgress(progress, 0.3f))
        return false;

    // The reader numbers the records from 1; a record without cells still makes its line.
    bool written = true;
    const auto endRowsBefore = [&](int row) {
        while (written && output.rowsWritten() < row)
            written = output.endRow();
        return written;
    };
    result = reader.fill(
        [&](int row, int column, const QString &text) {
            if (!endRowsBefore(row))
                return false;
            output.setCell(column, text);
            return true;
        },
        progress, 0.3f, 0.85f);
    if (result == JsonTableReader::Result::Stopped || !endRowsBefore(int(reader.records() + 1)))
        return failOutput();
    if (result != JsonTableReader::Result::Read)
        return failed(result);

    if (!reportProgress(progress, 0.85f))
        return false;
    if (!output.commit())
        return failOutput();
    reportProgress(progress, 1.0f);
    return true;
}
