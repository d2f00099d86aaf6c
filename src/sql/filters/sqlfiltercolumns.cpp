/*
 * Builds the names of a table's columns and maps the names a condition may use to raw column
 * indexes. The map's constructor registers several names per column through addName, which
 * withdraws a key as soon as two columns claim it. sqlFilterColumnNames lists the same display
 * names that the constructor starts from.
 */
#include "sql/filters/sqlfiltercolumns.h"

#include "sql/filters/sqlfiltertablesource.h"

#include <QObject>

SqlFilterColumnMap::SqlFilterColumnMap(const SqlFilterTableSource &table)
{
    const int cols = table.rawColumnCount();
    const int lastHeaderRow = table.headerRowBound() - 1;
    const int first = table.firstColumnIndex();
    names.reserve(cols * 4);
    QString header;
    for (int i = 0; i < cols; ++i) {
        header.clear();
        // Without header rows the index is -1, the header stays empty and the column is called
        // "Column N".
        if (lastHeaderRow >= 0)
            table.readRawCell(lastHeaderRow, i, header);
        // With a first index of 1, a first column headed "Order Total" gets the keys "order
        // total", "order_total", "column1" and "col1". The sum is done in 64 bits so that it
        // cannot overflow.
        const QString number = QString::number(qint64(i) + first);
        const QString name = sqlFilterColumnName(header, i, first);
        addName(name, i);
        addName(sqlFilterIdentifierForm(name), i);
        addName(QLatin1String("column") + number, i);
        addName(QLatin1String("col") + number, i);
    }
}

QString sqlFilterColumnName(const QString &header, int rawCol, int firstColumnIndex)
{
    const QString trimmed = header.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    return QObject::tr("Column %1").arg(QString::number(qint64(rawCol) + firstColumnIndex));
}

QStringList sqlFilterColumnNames(const SqlFilterTableSource &table)
{
    const int cols = table.rawColumnCount();
    const int lastHeaderRow = table.headerRowBound() - 1;
    QStringList names;
    names.reserve(cols);
    QString header;
    for (int i = 0; i < cols; ++i) {
        header.clear();
        if (lastHeaderRow >= 0)
            table.readRawCell(lastHeaderRow, i, header);
        names.append(sqlFilterColumnName(header, i, table.firstColumnIndex()));
    }
    return names;
}

void SqlFilterColumnMap::addName(const QString &name, int rawCol)
{
    const QString key = normalizeSqlFilterName(name);
    // An ambiguous key is no longer in names, so without this test a third column would seem to be
    // the first to claim it.
    if (key.isEmpty() || ambiguous.contains(key))
        return;
    const auto found = names.constFind(key);
    // One column may bring the same key twice, as "total" does with its identifier form; that is
    // no conflict.
    if (found == names.cend()) {
        names.insert(key, rawCol);
    } else if (found.value() != rawCol) {
        // Once two columns share a key it stays ambiguous, whatever columns follow.
        names.remove(key);
        ambiguous.insert(key);
    }
}

QString normalizeSqlFilterName(const QString &text)
{
    return text.simplified().toLower();
}

// Turns "1st Qty (net)" into "1st_qty_net_", then cuts the outer underscores and puts one in front
// of the digit: "_1st_qty_net".
QString sqlFilterIdentifierForm(const QString &text)
{
    const QString lower = text.trimmed().toLower();
    QString out;
    out.reserve(lower.size() + 1);
    bool inRun = false;
    for (const QChar c : lower) {
        if (c.isLetterOrNumber() || c == u'_') {
            out += c;
            inRun = false;
        } else if (!inRun) {
            out += u'_';
            inRun = true;
        }
    }
    qsizetype begin = 0;
    qsizetype end = out.size();
    while (begin < end && out.at(begin) == u'_')
        ++begin;
    while (end > begin && out.at(end - 1) == u'_')
        --end;
    out = out.mid(begin, end - begin);
    // Has to follow the trimming, which would strip this underscore again.
    if (!out.isEmpty() && out.at(0).isDigit())
        out.prepend(u'_');
    return out;
}
