#pragma once

#include "core/context.h"

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QPlainTextEdit;
class QStackedLayout;
class TableView;

// One pane of the window: its table views stacked so that one shows at a time, and the cell
// editor panel under them. The pane answers each view's load and save reports, so the loader
// goes on only once the pane has taken them.
class PaneView : public QWidget
{
    Q_OBJECT

public:
    explicit PaneView(QWidget *parent = nullptr);

    // The pane takes the view as a child; the first view added becomes current.
    void addTableView(TableView *view);
    void setCurrentTableView(TableView *view);
    TableView *currentTableView() const;
    QStackedLayout *stackedLayout() const { return stack; }
    QPlainTextEdit *cellEditorPanel() const { return panel; }
    bool isCellEditorPanelShown() const { return panelShown; }

    // Hands the window's context word to the current view, with the panel's bit while shown.
    void setContext(Context word);
    void showCellEditorPanel(bool show);

public Q_SLOTS:
    void onStartOffCellEdit(bool clear, bool cursorToEnd);
    void onStartOffCellEdit(bool clear, QKeyEvent *event);
    void onCellEditorPanelTextChanged();
    void syncCellEditorPanelCursor();
    void onCellEditorPanelFocusIn();
    void onEditingFinished();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void connectView(TableView *view);
    void moveToEnd();

    QWidget *stackHost = nullptr;
    QStackedLayout *stack = nullptr;
    QPlainTextEdit *panel = nullptr;
    bool panelShown = false;
    Context context = 0;
};
