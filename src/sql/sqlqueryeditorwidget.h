#pragma once

#include "texteditor/abstracttexteditorwidget.h"

#include <QString>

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

public Q_SLOTS:
    // Neither acts until the query tabs and saved queries arrive.
    bool commandNewQuery() { return false; }
    bool commandGoToQuery() { return false; }

Q_SIGNALS:
    void openFileRequested(TableView *view);
    void closeFileRequested(TableView *view);
    void exportRequested();

protected:
    void registerCommands() override;

private:
    QString query;
};
