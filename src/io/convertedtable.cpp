#include "io/convertedtable.h"

#include "core/extensiondata.h"
#include "table/model/tablemodel.h"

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
    table->suppressLayoutSignals = true;
    return table->insertRows(0, rows) && table->insertColumns(0, columns);
}

void ConvertedTable::setCell(int row, int column, const QString &text)
{
    table->setDataSilently(table->index(row, column), text);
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
