#pragma once

#include "core/printoptions.h"

#include <QDialog>
#include <QPointer>

class TableView;

// The window that prints a table or exports it to PDF with the options it edits. Closing it
// hands the options back to the window that opened it.
class PrintDialog : public QDialog
{
    Q_OBJECT

public:
    PrintDialog(TableView *table, bool exportMode, const PrintOptions &options,
                QWidget *parent = nullptr);

    PrintOptions printConfig() const { return options; }
    // What the user chose; the page setup and printer controls write here.
    void setPrintConfig(const PrintOptions &newOptions) { options = newOptions; }
    bool isExportMode() const { return exportMode; }
    TableView *table() const;

Q_SIGNALS:
    void printDialogClosingSignal();

protected:
    void done(int result) override;

private:
    QPointer<TableView> tableView;
    bool exportMode = false;
    PrintOptions options;
};
