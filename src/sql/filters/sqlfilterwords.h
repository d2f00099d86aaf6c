#pragma once

#include <QString>
#include <QStringList>

class SqlFilterTableSource;
class TableModel;

// The column names the filter editor offers, one per raw column, hidden ones included: the
// trimmed last-header cell, else "Column N" from the first column index. The filter language
// names its columns by the same rule.
QStringList sqlFilterColumnNames(const SqlFilterTableSource &table);
QStringList sqlFilterColumnNames(const TableModel *model);

QStringList sqlFilterKeywords();
// The keywords, the function names and the table's quoted column names, each once ignoring
// letter case, sorted ignoring letter case.
QStringList sqlFilterCompletionWords(const TableModel *model);
// A name the tokenizer reads back as one bare word stays as it is; any other is wrapped in
// double quotes with inner double quotes doubled.
QString quoteSqlFilterIdentifier(const QString &name);
