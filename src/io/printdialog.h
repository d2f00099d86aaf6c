#pragma once

#include "core/printoptions.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class PrintJob;
class PrintOptionsWidget;
class PrintPreviewWidget;
class QPrinter;
class QPushButton;
class QScrollArea;
class TablePrintAccess;
class TablePrinter;
class TableView;

// The window that prints a table or exports it to PDF, with a live preview beside the options
// form. Closing it hands the options back to the window that opened it.
class PrintDialog : public QDialog
{
    Q_OBJECT

public:
    // The pages the preview builds at most.
    static constexpr qint64 previewPageLimit = 10;

    PrintDialog(TableView *table, bool exportMode, const PrintOptions &options,
                QWidget *parent = nullptr);
    ~PrintDialog() override;

    PrintOptions currentPrintOptions() const;
    bool isExportMode() const { return exportMode; }
    TableView *table() const;

    // The names the main window's print commands call these by.
    PrintOptions printConfig() const { return currentPrintOptions(); }
    void setPrintConfig(const PrintOptions &options);

    PrintOptionsWidget *optionsWidget() const { return options; }
    PrintPreviewWidget *previewWidget() const { return preview; }
    TablePrinter *tablePrinter() const { return printer.get(); }
    QPushButton *printButtonWidget() const { return printButton; }
    // A print or export started by onPrintClicked() is still painting or copying.
    bool isPrinting() const;

public Q_SLOTS:
    void onPrintClicked();
    void onSelectionChanged();

Q_SIGNALS:
    void printDialogClosingSignal();

protected:
    // Every way of closing (Cancel, the title bar, Escape, printing) ends here.
    void done(int result) override;

private:
    void relabelPrintButton();
    void repaintPreview();
    void paintPreview(QPrinter *target);
    void showPdfCreated(const QString &path);

    QPointer<TableView> tableView;
    bool exportMode = false;
    std::unique_ptr<TablePrinter> printer;
    std::unique_ptr<TablePrintAccess> access;
    std::unique_ptr<PrintJob> job;
    PrintPreviewWidget *preview = nullptr;
    QScrollArea *optionsArea = nullptr;
    PrintOptionsWidget *options = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *cancelButton = nullptr;
    bool closingSignalled = false;
};
