/*
 * Shows a print or PDF export window whose preview, options form and print job all work on one
 * shared TablePrinter. A change in the form or in the table's selection repaints the preview; the
 * print button passes copies, order and target to the printer and starts a PrintJob that works on
 * after the click has returned. The job's finished signal brings control back: a cancelled run or
 * a failed export leaves the window open, otherwise it closes.
 */
#include "io/printdialog.h"

#include "core/scratchfolder.h"
#include "core/utilities_desktop.h"
#include "io/printoptions/printoptionswidget.h"
#include "io/printjob.h"
#include "io/printpreviewwidget.h"
#include "io/tableprintaccess.h"
#include "io/tableprinter.h"
#include "platform/platformdesktop.h"
#include "platform/platformregularfile.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/textfit.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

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
    // Closing deletes the window, so it has to live on the heap, and a plain pointer kept to it
    // dangles afterwards.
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
    // Sideways scrolling is off, so a translated form wider than the area would be cut. A hint of
    // 520 asks for 544, while one of 450 gives 474 and the floor of 490 holds.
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
            [this](QPrinter *target) { paintPreview(target); });
    connect(cancelButton, &QPushButton::clicked, this, &PrintDialog::close);
    connect(printButton, &QPushButton::clicked, this, &PrintDialog::onPrintClicked);
    // Connected before applyOptions() below, whose announcement has to reach this handler to draw
    // the first preview.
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

    // The options announce themselves once applied, which builds the preview.
    options->applyOptions(saved);
    if (table)
        connect(table, &TableView::selectionChangedSignal, this, &PrintDialog::onSelectionChanged);
}

PrintDialog::~PrintDialog()
{
    // The form and the preview hold the printer and its access: they go first.
    delete preview;
    // The scroll area owns the form since setWidget(), so this deletes both. Left to QWidget's own
    // destructor, they would go after the unique_ptr members and outlive the printer. The job,
    // declared after the printer, is destroyed before it and can still end its painter.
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
    // The form decides, not exportMode: choosing a file as the target turns the label to Export.
    printButton->setText(options->isPrintToFile() ? tr("Export") : tr("Print"));
    if (!isEnglishUiLanguage())
        equalizeButtonWidths({ cancelButton, printButton });
}

void PrintDialog::repaintPreview()
{
    // The preview paints on the printer that a running print is painting on.
    if (isPrinting())
        return;
    preview->previewWidget()->updatePreview();
}

void PrintDialog::paintPreview(QPrinter *target)
{
    QPainter painter(target);
    // Every page of a long table would take minutes and gigabytes to build: the preview builds
    // the first ones and says so.
    printer->pageLimit = previewPageLimit;
    const qint64 painted = printer->printTable(painter);
    // Put back at once, as a print or export started later uses the same printer and would stop
    // after ten pages.
    printer->pageLimit = -1;
    // With 25 pages kept, 10 are painted and the note says 10 of 25; with 7 kept, 7 are painted
    // and the note is cleared. Nothing painted although the table has pages means that the chosen
    // range keeps none, and the preview shows that text instead.
    const qint64 kept = printer->keptPagesOfLayout();
    if (painted == 0 && printer->pageTotal() > 0)
        painter.drawText(QRectF(QPointF(0, 0), printer->pageRect(QPrinter::DevicePixel).size()),
                         Qt::AlignCenter | Qt::TextWordWrap, printer->noPageKeptText());
    preview->setNote(kept > painted && painted > 0
                         ? tr("The preview shows the first %1 of the %2 pages; all of them are "
                              "printed.")
                               .arg(painted)
                               .arg(kept)
                         : QString());
}

void PrintDialog::onSelectionChanged()
{
    // The form takes in the new selection first, so the repaint already works from it.
    options->onExternalSelectionChanged();
    repaintPreview();
}

void PrintDialog::onPrintClicked()
{
    printer->setCopyCount(options->copies());
    printer->setCollateCopies(options->collate());
    printer->setDocName(fileNameOf(tableView));
    const bool toFile = options->isPrintToFile();
    // An exported PDF keeps its normal page order even with the reverse option set.
    printer->reversePageOrder = !toFile && options->reverse();
    const QString path = toFile ? options->outputFilePath() : QString();

    // Copied into the finished handler below, which runs after this call has returned. failToStart
    // holds references to locals and may only be called from within this method.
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
    const auto failToStart = [&] {
        if (toFile)
            fail(tr("Export Failed"), tr("Failed to create a PDF file."),
                 tr("Please check the directory exists and you have write permissions there."));
        else
            fail(tr("Printing Failed"), tr("Failed to start printing."),
                 tr("Please check your printer connection and settings."));
    };

    // The PDF is made in the process's own folder and copied into an atomic save of the path,
    // so an earlier file stays whole until the new one is complete, and a link or device at
    // the path is refused rather than written through.
    auto output = std::make_unique<QSaveFile>();
    std::unique_ptr<QTemporaryDir> staging;
    if (toFile) {
        const QString scratch = ScratchFolder::path();
        if (!scratch.isEmpty())
            staging = std::make_unique<QTemporaryDir>(
                QDir(scratch).filePath(QStringLiteral("print-XXXXXX")));
        // The target is opened before the printer gets a file name, so an unusable path ends here
        // with no page painted.
        if (path.isEmpty() || !staging || !staging->isValid()
            || !PlatformRegularFile::openForWriting(*output, path, nullptr)) {
            failToStart();
            return;
        }
        printer->setOutputFileName(staging->filePath(QStringLiteral("print.pdf")));
    }
    // A range past the last page is told before anything is written or printed.
    if (printer->keptPageCount() == 0 && printer->pageTotal() > 0) {
        // Returning drops output uncommitted and staging with its folder, so a file already at the
        // path stays as it was.
        fail(toFile ? tr("Export Failed") : tr("Printing Failed"), printer->noPageKeptText(),
             QString());
        return;
    }
    TableModel *model = tableView ? tableView->tableModel() : nullptr;
    job = std::make_unique<PrintJob>(printer.get(), model ? &model->tableData.jobGate() : nullptr,
                                     this);
    connect(job.get(), &PrintJob::finishedSignal, this,
            [this, toFile, path, fail](PrintJob::Outcome outcome) {
                // The job is in its own signal: it goes once that has returned.
                job.release()->deleteLater();
                // The window stays open after a cancel, so the options can be changed and the run
                // started again.
                if (outcome == PrintJob::Outcome::Cancelled)
                    return;
                if (toFile && outcome == PrintJob::Outcome::Failed) {
                    fail(tr("Export Failed"), tr("Failed to create a PDF file."),
                         tr("An unknown error occurred while creating the PDF."));
                    return;
                }
                if (toFile)
                    showPdfCreated(path);
                close();
            });
    // Only an export hands over the two objects; a null output is how the job knows that it prints
    // and has no copy to make. A false return comes before any signal, so the job can be destroyed
    // directly.
    if (!job->start(toFile ? std::move(staging) : nullptr,
                    toFile ? std::move(output) : nullptr)) {
        job.reset();
        failToStart();
    }
}

bool PrintDialog::isPrinting() const
{
    return job && job->isRunning();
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
    // The path is the user's target, not the staged PDF, which the job has removed by now. Cancel
    // matches neither button and opens nothing.
    if (box.clickedButton() == openFile)
        PlatformDesktop::openUrl(QUrl::fromLocalFile(path));
    else if (box.clickedButton() == openFolder)
        revealFileInFileSystem(path);
}

void PrintDialog::done(int result)
{
    // cancel() only raises flags and returns; when the window is deleted, the job's destructor
    // waits for a copy still running.
    if (job)
        job->cancel();
    // The flag keeps the signal to one emission however often done() is entered. It goes out
    // before QDialog::done(), while the receiver can still read currentPrintOptions().
    if (!closingSignalled) {
        closingSignalled = true;
        Q_EMIT printDialogClosingSignal();
    }
    QDialog::done(result);
}
