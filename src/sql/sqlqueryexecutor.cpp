#include "sql/sqlqueryexecutor.h"

#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFileInfo>
#include <QSet>

namespace {

QString sqlIdentifier(const QString &name)
{
    QString result;
    for (const QChar c : name)
        result.append(c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_'));
    if (result.isEmpty())
        result = QStringLiteral("table");
    if (result.at(0).isDigit())
        result.prepend(QLatin1Char('_'));
    return result;
}

QString uniqueName(const QString &base, QSet<QString> &taken)
{
    QString name = base;
    for (int suffix = 2; taken.contains(name.toLower()); ++suffix)
        name = base + QLatin1Char('_') + QString::number(suffix);
    taken.insert(name.toLower());
    return name;
}

QStringList columnNames(const TableModel *model)
{
    QStringList names;
    if (!model)
        return names;
    for (int col = 0; col < model->getVisibleColCount(); ++col)
        names.append(model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString());
    return names;
}

} // namespace

std::vector<SqlQueryTable> SqlQueryExecutor::collectTables(const std::vector<TableView *> &views,
                                                           TableView *active)
{
    std::vector<SqlQueryTable> tables;
    QSet<QString> taken;
    // The active table claims "csv" before any file could.
    if (active && std::find(views.begin(), views.end(), active) != views.end())
        taken.insert(QStringLiteral("csv"));
    for (TableView *view : views) {
        if (!view)
            continue;
        const TableModel *model = view->tableModel();
        SqlQueryTable table;
        table.view = view;
        table.columnNames = columnNames(model);
        if (view == active) {
            table.name = QStringLiteral("csv");
            table.sqlName = table.name;
        } else {
            table.name = model ? model->getFileName() : QString();
            const QString base = QFileInfo(table.name).completeBaseName();
            table.sqlName = uniqueName(sqlIdentifier(base.isEmpty() ? table.name : base), taken);
        }
        tables.push_back(table);
    }
    return tables;
}
