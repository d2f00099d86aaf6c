#pragma once

#include "table/view/tableview.h"

#include <QPointer>
#include <QWidget>

class FilePropertiesWidget;
class QStackedWidget;

// The panel at the right of the panes: a stack of pages about the active table, the first of
// which is the file properties page.
class UtilitiesPanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UtilitiesPanelWidget(QWidget *parent = nullptr);

    void setView(TableView *view) { currentView = view; }
    TableView *view() const { return currentView; }
    // Null until the first page is created.
    FilePropertiesWidget *filePropertiesWidget() const { return fileProperties; }
    // Creates the file properties page on first use and announces it.
    void showPage(int index);

Q_SIGNALS:
    void filePropertiesWidgetCreatedSignal(FilePropertiesWidget *widget);

private:
    QStackedWidget *pages = nullptr;
    FilePropertiesWidget *fileProperties = nullptr;
    QPointer<TableView> currentView;
};
