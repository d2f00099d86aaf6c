/*
 * Turns a finished query result into table storage by encoding it row by row, and gives up on the
 * whole table at the first text that does not fit the encoding or when a cancel is noticed.
 */
#include "sql/sqlresultstorage.h"

#include "core/utilities_fileparams.h"
#include "sql/sqlquerycancel.h"
#include "sql/sqlqueryresult.h"
#include "table/storage/editabledatacontainer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Rows stored between two looks at the cancel flag, the first look coming before row 0.
constexpr std::size_t cancelCheckRows = 4096;

} // namespace

std::unique_ptr<EditableDataContainer>
SqlResultStorage::build(const EditableDataContainer &format, EncodingType encoding,
                        QTextCodec *codec, SqlQueryResult &result, const SqlQueryCancel *cancel,
                        QString &error)
{
    auto storage = std::make_unique<EditableDataContainer>();
    if (!storage->adoptState(format, EDIT)) {
        error = tr("The result table could not be made.");
        return nullptr;
    }
    // A result without columns still gets one, holding an empty cell.
    const std::size_t columns = std::max<std::size_t>(1, std::size_t(result.columns.size()));
    std::vector<CharVec> cells;
    const auto store = [&](int row, const QStringList &texts) {
        // The cells were moved away by the previous row, so they are rebuilt each time. A short
        // row leaves its last cells empty, and texts beyond the column count are dropped.
        cells.assign(columns, CharVec());
        for (std::size_t col = 0; col < columns && qsizetype(col) < texts.size(); ++col) {
            const QString &text = texts.at(qsizetype(col));
            if (text.isEmpty())
                continue;
            qsizetype invalid = 0;
            cells[col] = storage->encodeTextAs(encoding, codec, text, invalid);
            if (invalid > 0) {
                error = tr("The column \"%1\" of the result holds characters that the "
                           "encoding %2 cannot represent.")
                            .arg(result.columns.value(qsizetype(col)),
                                 Utilities::encodingTypeToCodecName(encoding));
                return false;
            }
        }
        storage->setRowData(row, std::move(cells));
        return true;
    };
    if (!store(0, result.columns))
        return nullptr;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        if (cancel && i % cancelCheckRows == 0 && cancel->isCancelled())
            return nullptr;
        // Row 0 holds the column names, so result row 0 lands in storage row 1.
        if (!store(int(i) + 1, result.rows[i]))
            return nullptr;
        // The texts are in the storage now; the run would hold them twice until its end.
        result.rows[i] = QStringList();
    }
    return storage;
}
