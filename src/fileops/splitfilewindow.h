#pragma once

#include "settings/settings.h"
#include "table/view/tableview.h"

#include <QPointer>
#include <QWidget>

class QLabel;

// The Split File window of one table. It stays with the table it was opened for; the split
// itself, its options and its worker arrive with the file operations, so this form names the
// table it will split.
class SplitFileWindow : public QWidget
{
    Q_OBJECT

public:
    SplitFileWindow(TableView *view, const Settings &settings, QWidget *parent = nullptr);

    // Null once the table has closed.
    TableView *tableView() const { return view; }
    const Settings &windowSettings() const { return settings; }

private:
    QPointer<TableView> view;
    Settings settings;
    QLabel *tableLabel = nullptr;
};
