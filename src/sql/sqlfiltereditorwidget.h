#pragma once

#include "texteditor/abstracttexteditorwidget.h"

// The editor of a SQL filter for the active table; its text area and saved list arrive with
// the SQL work.
class SqlFilterEditorWidget : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    SqlFilterEditorWidget(const Settings &settings, const CommandTable *commandTable, QObject *host,
                          QWidget *parent = nullptr);

public Q_SLOTS:
    // Neither acts until the saved filters arrive.
    bool commandNewFilter() { return false; }
    bool commandGoToFilter() { return false; }

Q_SIGNALS:
    void applyRequested();
    void savedItemsChangedSignal();

protected:
    void registerCommands() override;
};
