/*
 * Decides what the open tables and their columns are called in SQL. collectTables passes each view
 * through tableBaseName, sqlTableName and uniqueSqlName in that order, then puts the csv alias of
 * the active view in front. columnNames applies the same uniqueness rule but keeps the wording of
 * the header cells, so its names need quoteIdentifier before they go into a statement.
 */
#include "sql/sqlqueryexecutor.h"

#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFileInfo>

std::vector<SqlQueryTable> SqlQueryExecutor::collectTables(const std::vector<TableView *> &views,
                                                           TableView *active)
{
    std::vector<SqlQueryTable> entries;
    // The alias is reserved even when no active table claims it, so a file named "csv" never
    // takes the name a query expects to mean the active table.
    QSet<QString> used { QStringLiteral("csv") };
    // Points into entries, so it is set only after the last push_back, and its fields are copied
    // into the alias before the insert shifts the elements.
    const SqlQueryTable *activeEntry = nullptr;
    entries.reserve(views.size() + 1);
    for (TableView *view : views) {
        if (!view)
            continue;
        const TableModel *model = view->tableModel();
        SqlQueryTable entry;
        entry.view = view;
        const QString path = model ? model->filePath() : QString();
        if (view->hasFilePath())
            entry.displayName = QFileInfo(path).fileName();
        else if (model)
            entry.displayName = model->getFileName();
        entry.filePath = path;
        // Two files named data.csv become data and data_2, and csv.txt becomes csv_2.
        entry.sqlName = uniqueSqlName(sqlTableName(tableBaseName(view)), used);
        entries.push_back(entry);
    }
    for (const SqlQueryTable &entry : entries) {
        if (active && entry.view == active) {
            activeEntry = &entry;
            break;
        }
    }
    if (!activeEntry)
        return entries;
    SqlQueryTable alias;
    alias.view = active;
    alias.sqlName = QStringLiteral("csv");
    alias.displayName = activeEntry->displayName;
    alias.filePath = activeEntry->filePath;
    alias.isAlias = true;
    alias.aliasTarget = activeEntry->sqlName;
    entries.insert(entries.begin(), alias);
    return entries;
}

QString SqlQueryExecutor::tableBaseName(const TableView *view)
{
    if (!view)
        return QStringLiteral("table");
    const TableModel *model = view->tableModel();
    if (view->hasFilePath()) {
        // sales.2024.csv gives sales.2024, while a file called just .csv has an empty base name
        // and falls back to the model's name.
        const QString base = QFileInfo(model->filePath()).completeBaseName();
        if (!base.trimmed().isEmpty())
            return base;
    }
    return model ? model->getFileName() : QStringLiteral("untitled");
}

QString SqlQueryExecutor::sqlTableName(const QString &baseName)
{
    // Whole code points keep a letter beyond 16 bits from being split into surrogates and dropped.
    // A run of other characters becomes one underscore, and underscores at the ends go: "Sales -
    // 2024 (v2)" gives sales_2024_v2.
    const QList<uint> codePoints = baseName.trimmed().toLower().toUcs4();
    QList<uint> name;
    name.reserve(codePoints.size());
    bool lastWasOther = false;
    for (const uint c : codePoints) {
        const bool kept = c == '_' || QChar::isLetterOrNumber(char32_t(c));
        if (kept)
            name.append(c);
        else if (!lastWasOther)
            name.append('_');
        lastWasOther = !kept;
    }
    qsizetype first = 0;
    qsizetype end = name.size();
    while (first < end && name.at(first) == '_')
        ++first;
    while (end > first && name.at(end - 1) == '_')
        --end;
    if (first == end)
        return QStringLiteral("table");
    const QString result = QString::fromUcs4(reinterpret_cast<const char32_t *>(name.constData() + first),
                                             end - first);
    // An unquoted SQL name cannot begin with a digit, so 2024 becomes table_2024.
    if (QChar::isDigit(char32_t(name.at(first))))
        return QStringLiteral("table_") + result;
    return result;
}

QString SqlQueryExecutor::uniqueSqlName(const QString &name, QSet<QString> &usedNames)
{
    QString base = name.trimmed();
    if (base.isEmpty())
        base = QStringLiteral("table");
    // SQLite ignores case in names, so the check does too: Name, name, NAME come out as Name,
    // name_2, NAME_3.
    QString candidate = base;
    for (int counter = 2; usedNames.contains(candidate.toLower()); ++counter)
        candidate = QStringLiteral("%1_%2").arg(base).arg(counter);
    usedNames.insert(candidate.toLower());
    return candidate;
}

QStringList SqlQueryExecutor::columnNames(const TableModel *model)
{
    QStringList names;
    if (!model)
        return names;
    const int columns = model->getDataColCount();
    const int rows = model->getDataRowCount();
    // The last row above the data holds the names: a bound of 1 means row 0, while a bound of 0
    // gives -1 and generated names throughout.
    const int nameRow = model->headerRowBound() - 1;
    const bool hasNameRow = nameRow >= 0 && nameRow < rows;
    const int firstIndex = model->firstColumnIndex();
    QSet<QString> used;
    names.reserve(columns);
    for (int col = 0; col < columns; ++col) {
        QString text;
        if (hasNameRow)
            text = model->tableData.getRawCellData(nameRow, col).toString().trimmed();
        if (text.isEmpty())
            text = tr("Column %1").arg(col + firstIndex);
        // Generated names can clash as well: with a first index of 1, a header "Column 2" followed
        // by a blank one gives "Column 2" and "Column 2_2".
        names.append(uniqueSqlName(text, used));
    }
    return names;
}

QString SqlQueryExecutor::quoteIdentifier(const QString &name)
{
    QString quoted = name;
    // An inner quote is doubled so that it cannot end the identifier: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
