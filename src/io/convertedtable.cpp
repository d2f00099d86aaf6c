/*
 * Builds a table in memory and saves it, with the calls in a fixed order: allocate, setCell for
 * the cells, finishLayout, then save. The constructor applies the format settings, so the encoding
 * is already set when the first cell is stored.
 */
#include "io/convertedtable.h"

#include "core/extensiondata.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_references.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>

ConvertedTable::ConvertedTable(const ExtensionData &parameters)
    : table(std::make_unique<TableModel>(true))
{
    table->setDelimiters(parameters.delimiter, parameters.saveDelimiter);
    table->setLineEnding(parameters.lineEnding);
    table->setEncoding(parameters.encoding);
    table->setParsingStandard(parameters.parsingStandard);
}

ConvertedTable::~ConvertedTable() = default;

bool ConvertedTable::allocate(int rows, int columns)
{
    // The hold lasts until finishLayout, also when an insert is refused. If the rows are refused,
    // the columns are not tried.
    table->suppressLayoutSignals = true;
    return table->insertRows(0, rows) && table->insertColumns(0, columns);
}

bool ConvertedTable::setCell(int row, int column, const QString &text)
{
    // A failed store of an empty text counts as success, since no characters are lost.
    if (table->setDataSilently(table->index(row, column), text) || text.isEmpty())
        return true;
    // Later refusals still return false but leave the first text in place.
    if (refused.isEmpty())
        refused = unrepresentableCellText(row, column, table->tableData.encoding);
    return false;
}

QString ConvertedTable::unrepresentableCellText(qint64 row, int column, int encoding)
{
    return QCoreApplication::translate("ConvertedTable",
                                       "The cell in row %1, column %2 holds characters that the "
                                       "encoding %3 cannot represent.")
        .arg(row + 1)
        .arg(Utilities::columnNumberToLetters(column),
             Utilities::encodingTypeToCodecName(EncodingType(encoding)));
}

void ConvertedTable::finishLayout()
{
    table->suppressLayoutSignals = false;
    Q_EMIT table->layoutAboutToBeChanged();
    Q_EMIT table->layoutChanged();
}

bool ConvertedTable::save(const QString &path)
{
    return table->save(path, false, false);
}
