#pragma once

#include "core/fileparams.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class EditableDataContainer;
class QTextCodec;
class SqlQueryCancel;
struct SqlQueryResult;

// The storage of a query's result table, filled on the worker that ran the query, so that the
// window only takes it over: the column names in the first row, then the rows, each cell
// encoded as the new table's document encodes a typed text.
class SqlResultStorage
{
    Q_DECLARE_TR_FUNCTIONS(SqlResultStorage)

public:
    // format is the new table's own empty storage, whose file format the result takes; it is
    // only read. The result's rows are released as they are stored. Null when cancel stopped
    // it, or with error set when a text has characters the encoding cannot hold.
    static std::unique_ptr<EditableDataContainer>
    build(const EditableDataContainer &format, EncodingType encoding, QTextCodec *codec,
          SqlQueryResult &result, const SqlQueryCancel *cancel, QString &error);
};
