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

// The words the condition language reserves, in the order the editor offers them.
QStringList sqlFilterKeywords();
// The editor's completion list: the keywords, the function names and the table's column names
// in the form they must be written, each once ignoring case, sorted ignoring case. Without a
// table only the language's own words.
QStringList sqlFilterCompletionWords(const SqlFilterTableSource *table);
QStringList sqlFilterCompletionWords(const TableModel *model);
// A column name as the tokenizer reads it back as that one column: bare when it is a plain
// word, else in double quotes with inner double quotes doubled. A name that is also a keyword
// is quoted too, since bare it would read as the keyword ("Null" as the NULL literal).
QString quoteSqlFilterIdentifier(const QString &name);
