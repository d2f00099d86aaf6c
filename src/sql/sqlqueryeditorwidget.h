#pragma once

#include <QString>
#include <QWidget>

class TableView;

// The editor of SQL queries over the open tables; its text area and result list arrive with
// the SQL work, so for now it keeps its query text and the error it was last asked to show.
class SqlQueryEditorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SqlQueryEditorWidget(QWidget *parent = nullptr);

    void setQueryText(const QString &text) { query = text; }
    QString queryText() const { return query; }
    void showErrorMessage(const QString &text) { error = text; }
    QString errorMessage() const { return error; }

Q_SIGNALS:
    void openFileRequested(TableView *view);
    void closeFileRequested(TableView *view);
    void exportRequested();

private:
    QString query;
    QString error;
};
