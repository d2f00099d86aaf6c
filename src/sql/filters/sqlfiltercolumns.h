#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class SqlFilterTableSource;

// Which written names reach which raw column: the header text of the last header row (or a
// generated "Column N" when blank), its identifier form and the positional names columnN and
// colN. A name two columns produce reaches neither, so a condition never picks one of two
// equally named columns by chance.
class SqlFilterColumnMap
{
public:
    SqlFilterColumnMap() = default;
    explicit SqlFilterColumnMap(const SqlFilterTableSource &table);

    void addName(const QString &name, int rawCol);

    // Keys are normalized with normalizeSqlFilterName.
    QHash<QString, int> names;
    QSet<QString> ambiguous;
};

// Trimmed, lower-cased, every run of white space one space: the form of every key and lookup.
QString normalizeSqlFilterName(const QString &text);
// A lower-case form of a name that can be written without quotes ("Order Total" gives
// "order_total"); empty when the name holds no letter, digit or "_".
QString sqlFilterIdentifierForm(const QString &text);

// The name of one raw column: its header text in the last header row, trimmed, or "Column N"
// numbered from the table's first column index when that is blank.
QString sqlFilterColumnName(const QString &header, int rawCol, int firstColumnIndex);
// Every raw column's name, in column order.
QStringList sqlFilterColumnNames(const SqlFilterTableSource &table);
