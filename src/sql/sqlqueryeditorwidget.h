#pragma once

#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/sqlquerytable.h"

#include <QString>

#include <vector>

class TableView;

// The editor of SQL queries over the open tables; its text area and result list arrive with
// the SQL work, so for now it keeps its query text.
class SqlQueryEditorWidget : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    SqlQueryEditorWidget(const Settings &settings, const CommandTable *commandTable, QObject *host,
                         QWidget *parent = nullptr);

    void setQueryText(const QString &text) { query = text; }
    QString queryText() const { return query; }
    QString currentQueryText() const { return query; }
    void setTables(const std::vector<SqlQueryTable> &newTables) { queryTables = newTables; }
    const std::vector<SqlQueryTable> &tables() const { return queryTables; }
    // The number of the query that New Query opened last; 0 before the first.
    int currentQueryNumber() const { return queryNumber; }

public Q_SLOTS:
    // Starts the next numbered query with an empty text; the tabs arrive with the SQL work.
    bool commandNewQuery();
    // Does not act until the saved queries arrive.
    bool commandGoToQuery() { return false; }

Q_SIGNALS:
    void openFileRequested(TableView *view);
    void closeFileRequested(TableView *view);
    void exportRequested();

protected:
    void registerCommands() override;

private:
    QString query;
    std::vector<SqlQueryTable> queryTables;
    int queryNumber = 0;
};
