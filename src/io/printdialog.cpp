#include "io/printdialog.h"

#include "core/utilities_desktop.h"
#include "io/printoptions/printoptionswidget.h"
#include "io/printpreviewwidget.h"
#include "io/tableprintaccess.h"
#include "io/tableprinter.h"
#include "platform/platformdesktop.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/textfit.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString fileNameOf(const TableView *view)
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->getFileName() : QString();
}

QPushButton *dialogButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setFixedSize(65, 25);
    return button;
}

} // namespace

PrintDialog::PrintDialog(TableView *table, bool exportMode, const PrintOptions &saved,
                         QWidget *parent)
    : QDialog(parent)
    , tableView(table)
    , exportMode(exportMode)
{
    setObjectName(QStringLiteral("print_dialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Print - %1").arg(fileNameOf(table)));

    printer = std::make_unique<TablePrinter>(table);
    access = std::make_unique<TablePrintAccess>(table, printer.get());
    preview = new PrintPreviewWidget(printer.get(), this);
    preview->setMinimumSize(390, 400);

    auto *rightColumn = new QVBoxLayout;
    rightColumn->setSpacing(6);
    optionsArea = new QScrollArea(this);
    optionsArea->setMinimumSize(490, 600);
    optionsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    optionsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    optionsArea->setWidgetResizable(true);
    options = new PrintOptionsWidget(PrintOptionsWidget::Table, printer.get(), this);
    options->setTableView(access.get());
    options->setExportMode(exportMode);
    options->setCurrentPageSource([this] { return preview->previewWidget()->currentPage(); });
    optionsArea->setWidget(options);
    if (!isEnglishUiLanguage())
        optionsArea->setMinimumWidth(std::max(490, options->sizeHint().width() + 24));
    rightColumn->addWidget(optionsArea);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(8, 0, 8, 0);
    buttonRow->setSpacing(8);
    cancelButton = dialogButton(tr("Cancel"), this);
    printButton = dialogButton(tr("Print"), this);
    printButton->setDefault(true);
    buttonRow->addStretch();
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(printButton);
    if (!isEnglishUiLanguage())
        equalizeButtonWidths({ cancelButton, printButton });
    rightColumn->addLayout(buttonRow);

    connect(preview->previewWidget(), &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *target) {
                QPainter painter(target);
                printer->printTable(painter);
            });
    connect(cancelButton, &QPushButton::clicked, this, &PrintDialog::close);
    connect(printButton, &QPushButton::clicked, this, &PrintDialog::onPrintClicked);
    connect(options, &PrintOptionsWidget::settingsChangedSignal, this, [this] {
        relabelPrintButton();
        repaintPreview();
    });

    relabelPrintButton();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(preview, 5);
    layout->addLayout(rightColumn, 3);

    options->applyOptions(saved);
    repaintPreview();
    relabelPrintButton();
    if (table)
        connect(table, &TableView::selectionChangedSignal, this, &PrintDialog::onSelectionChanged);
}

PrintDialog::~PrintDialog()
{
    // The form and the preview hold the printer and its access: they go first.
    delete preview;
    delete optionsArea;
}

PrintOptions PrintDialog::currentPrintOptions() const
{
    return options ? options->currentOptions() : PrintOptions();
}

void PrintDialog::setPrintConfig(const PrintOptions &newOptions)
{
    options->applyOptions(newOptions);
}

TableView *PrintDialog::table() const
{
    return tableView;
}

void PrintDialog::relabelPrintButton()
{
    printButton->setText(options->isPrintToFile() ? tr("Export") : tr("Print"));
    if (!isEnglishUiLanguage())
        equalizeButtonWidths({ cancelButton, printButton });
}

void PrintDialog::repaintPreview()
{
    preview->previewWidget()->updatePreview();
}

void PrintDialog::onSelectionChanged()
{
    options->onExternalSelectionChanged();
    repaintPreview();
}

void PrintDialog::onPrintClicked()
{
    printer->setCopyCount(options->copies());
    printer->setCollateCopies(options->collate());
    printer->setDocName(fileNameOf(tableView));
    const bool toFile = options->isPrintToFile();
    printer->reversePageOrder = !toFile && options->reverse();
    const QString path = toFile ? options->outputFilePath() : QString();
    if (toFile)
        printer->setOutputFileName(path);

    const auto fail = [this](const QString &title, const QString &text, const QString &hint) {
        MsgBox box(this);
        box.setWindowTitle(title);
        box.setIcon(QMessageBox::Warning);
        box.setStyledText(text);
        box.setStyledInformativeText(hint);
        box.addStyledStandardButton(QMessageBox::Ok);
        box.styleButtons();
        box.exec();
    };
    // A file left from an earlier export would otherwise pass the existence check below
    // although this write failed.
    const QFileInfo existing(path);
    bool startable = true;
    if (toFile && !path.isEmpty() && (existing.exists() || existing.isSymLink()))
        startable = existing.isFile() && QFile::remove(path);
    QPainter painter;
    if (!startable || !painter.begin(printer.get())) {
        if (toFile)
            fail(tr("Export Failed"), tr("Failed to create a PDF file."),
                 tr("Please check the directory exists and you have write permissions there."));
        else
            fail(tr("Printing Failed"), tr("Failed to start printing."),
                 tr("Please check your printer connection and settings."));
        return;
    }
    printer->printTable(painter);
    const bool ended = painter.end() && printer->printerState() != QPrinter::Error
        && printer->printerState() != QPrinter::Aborted;
    if (toFile && !path.isEmpty()) {
        if (!ended || !QFileInfo(path).isFile()) {
            fail(tr("Export Failed"), tr("Failed to create a PDF file."),
                 tr("An unknown error occurred while creating the PDF."));
            return;
        }
        showPdfCreated(path);
    }
    close();
}

void PrintDialog::showPdfCreated(const QString &path)
{
    MsgBox box(this);
    box.setWindowTitle(tr("PDF Created"));
    box.setIcon(QMessageBox::Information);
    box.setStyledText(tr("PDF file has been created successfully."));
    box.setStyledInformativeText(tr("Would you like to open the file or its containing folder?"));
    QPushButton *openFile = box.addStyledButton(tr("Open File"), QMessageBox::AcceptRole);
    QPushButton *openFolder = box.addStyledButton(tr("Open Folder"), QMessageBox::AcceptRole);
    box.addStyledButton(tr("Cancel"), QMessageBox::RejectRole);
    box.styleButtons();
    box.exec();
    if (box.clickedButton() == openFile)
        PlatformDesktop::openUrl(QUrl::fromLocalFile(path));
    else if (box.clickedButton() == openFolder)
        revealFileInFileSystem(path);
}

void PrintDialog::done(int result)
{
    if (!closingSignalled) {
        closingSignalled = true;
        Q_EMIT printDialogClosingSignal();
    }
    QDialog::done(result);
}
