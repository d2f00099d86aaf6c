/*
 * Builds the words the filter editor can complete and the column names behind them. Column names
 * come from the last header row of a table source; the completion list starts from the keywords,
 * adds the function names, then the column names in quoted form, and is sorted at the end. The
 * overloads taking a model wrap it in a SqlFilterModelSource and go through the same code, so both
 * routes give the same words. The keyword list also decides which column names need quotes, so a
 * word added there changes both results.
 */
#include "sql/filters/sqlfilterwords.h"

#include "sql/filters/sqlfiltermodelsource.h"
#include "sql/filters/sqlfilternode.h"

#include <QObject>
#include <QSet>

#include <algorithm>

QStringList sqlFilterColumnNames(const SqlFilterTableSource &table)
{
    const int cols = table.rawColumnCount();
    // With a header bound of 2 this is row 1; with no header it is -1, and a bound past the last
    // raw row also counts as no header. In both cases every column falls back to its number.
    const int lastHeaderRow = table.headerRowBound() - 1;
    const bool hasHeader = lastHeaderRow >= 0 && lastHeaderRow < table.rawRowCount();
    QStringList names;
    names.reserve(std::max(cols, 0));
    QString header;
    for (int i = 0; i < cols; ++i) {
        header.clear();
        if (hasHeader)
            table.readRawCell(lastHeaderRow, i, header);
        const QString name = header.trimmed();
        // Widened before the addition so a large first index cannot overflow an int. With a first
        // index of 1, the column at i = 2 becomes "Column 3".
        names << (name.isEmpty() ? QObject::tr("Column %1")
                                       .arg(QString::number(qint64(i) + table.firstColumnIndex()))
                                 : name);
    }
    return names;
}

QStringList sqlFilterColumnNames(const TableModel *model)
{
    if (!model)
        return {};
    return sqlFilterColumnNames(SqlFilterModelSource(*model));
}

QStringList sqlFilterKeywords()
{
    return { QStringLiteral("WHERE"), QStringLiteral("AND"),   QStringLiteral("OR"),
             QStringLiteral("NOT"),   QStringLiteral("LIKE"),  QStringLiteral("BETWEEN"),
             QStringLiteral("IN"),    QStringLiteral("IS"),    QStringLiteral("NULL"),
             QStringLiteral("TRUE"),  QStringLiteral("FALSE"), QStringLiteral("SELECT"),
             QStringLiteral("FROM") };
}

namespace {

bool isKeyword(const QString &name)
{
    // Built on the first call and shared by later ones. It is lower-cased because keywords match
    // in any case.
    static const QSet<QString> lowerKeywords = [] {
        QSet<QString> set;
        for (const QString &word : sqlFilterKeywords())
            set.insert(word.toLower());
        return set;
    }();
    return lowerKeywords.contains(name.toLower());
}

bool isBareWord(const QString &name)
{
    if (name.isEmpty())
        return false;
    // A leading digit rules the name out, so "2024" gets quotes. The letter tests follow Unicode,
    // so accented names can stay bare.
    const QChar first = name.at(0);
    if (!first.isLetter() && first != u'_')
        return false;
    return std::all_of(name.cbegin() + 1, name.cend(),
                       [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; });
}

} // namespace

QString quoteSqlFilterIdentifier(const QString &name)
{
    // Total stays as it is, Net Price becomes "Net Price", and a"b becomes "a""b". An empty name
    // is no bare word and comes back as a pair of quotes.
    if (isBareWord(name) && !isKeyword(name))
        return name;
    QString quoted = name;
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QStringList sqlFilterCompletionWords(const SqlFilterTableSource *table)
{
    QStringList words = sqlFilterKeywords();
    // A table of thousands of columns must not turn each skip test into a scan of the list.
    QSet<QString> seen;
    for (const QString &word : std::as_const(words))
        seen.insert(word.toLower());
    // The first spelling wins: a later word differing just in case is dropped. Keywords go in
    // first, so nothing added here can displace one.
    const auto add = [&](const QString &candidate) {
        const QString word = candidate.trimmed();
        if (word.isEmpty())
            return;
        const QString lower = word.toLower();
        if (seen.contains(lower))
            return;
        seen.insert(lower);
        words.append(word);
    };
    for (const SqlFilterFunction &function : sqlFilterFunctionTable)
        add(QString::fromLatin1(function.name));
    if (table) {
        const QStringList names = sqlFilterColumnNames(*table);
        words.reserve(words.size() + names.size());
        // Quotes are part of the compared text, so a column called Null is listed as "Null" beside
        // the keyword NULL.
        for (const QString &name : names)
            add(quoteSqlFilterIdentifier(name));
    }
    // The completer in installSqlCompleter is told its model is sorted ignoring case and relies on
    // this order.
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return words;
}

QStringList sqlFilterCompletionWords(const TableModel *model)
{
    // The cast picks the table source overload; a plain nullptr would fit both.
    if (!model)
        return sqlFilterCompletionWords(static_cast<const SqlFilterTableSource *>(nullptr));
    const SqlFilterModelSource source(*model);
    return sqlFilterCompletionWords(&source);
}
