#include "sql/filters/sqlfilterwords.h"

#include "sql/filters/sqlfiltermodelsource.h"
#include "sql/filters/sqlfilternode.h"

#include <QObject>

#include <algorithm>

QStringList sqlFilterColumnNames(const SqlFilterTableSource &table)
{
    const int cols = table.rawColumnCount();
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

QStringList sqlFilterCompletionWords(const TableModel *model)
{
    QStringList words = sqlFilterKeywords();
    const auto add = [&words](const QString &word) {
        const QString trimmed = word.trimmed();
        if (!trimmed.isEmpty() && !words.contains(trimmed, Qt::CaseInsensitive))
            words << trimmed;
    };
    for (const SqlFilterFunction &function : sqlFilterFunctionTable)
        add(QString::fromLatin1(function.name));
    for (const QString &name : sqlFilterColumnNames(model))
        add(quoteSqlFilterIdentifier(name));
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return words;
}

QString quoteSqlFilterIdentifier(const QString &name)
{
    const auto bare = [&name] {
        if (name.isEmpty() || !(name.at(0).isLetter() || name.at(0) == u'_'))
            return false;
        return std::all_of(name.cbegin(), name.cend(),
                           [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; });
    };
    if (bare())
        return name;
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
