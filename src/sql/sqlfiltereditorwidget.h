#pragma once

#include <QWidget>

// The editor of a SQL filter for the active table; its text area and saved list arrive with
// the SQL work.
class SqlFilterEditorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SqlFilterEditorWidget(QWidget *parent = nullptr);

Q_SIGNALS:
    void applyRequested();
    void savedItemsChangedSignal();
};
