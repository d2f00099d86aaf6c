/*
 * Carries out an export: it gathers the sheets, asks the user what needs asking, and hands the job
 * to the worker thread while a local event loop waits for the answer. onExportClicked drives the
 * sequence through collectSheets, confirmDateDetection and runExport. The request leaves by
 * runExportSignal, and the answer arrives in onExportWorkerFinished, which stores it in the
 * last... fields and ends the loop. Cancelling only raises a flag shared with the worker under a
 * mutex, so the loop goes on until the worker replies.
 */
#include "core/threadhandoff.h"
#include "core/utilities_desktop.h"
#include "io/excelexportwindow.h"
#include "io/excelexportworker.h"
#include "panes/tabs/filetabslist.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"
#include "ui/togglebutton.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMutex>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Reaching either limit brings up the question. Three sheets of 100,000 rows by 10 columns reach
// the first with exactly 3,000,000 cells, and one sheet of 1,000,000 rows reaches the second even
// with a single column.
constexpr qint64 DateWarningCells = 3'000'000;
constexpr qint64 DateWarningRows = 1'000'000;

// A data row or column's size in the view, 0 for a hidden one.
QList<int> sectionSizes(const TableView &view, const TableModel &model, Qt::Orientation axis)
{
    const bool rows = axis == Qt::Vertical;
    const int count = rows ? model.getDataRowCount() : model.getDataColCount();
    QList<int> sizes;
    sizes.reserve(std::max(count, 0));
    // Hidden sections get an entry too, so a position in the list equals the raw index in the
    // data. Three columns with the middle one hidden may give 80, 0, 120.
    for (int raw = 0; raw < count; ++raw) {
        const bool hidden
            = rows ? model.tableData.isRowHidden(raw) : model.tableData.isColHidden(raw);
        if (hidden) {
            sizes.append(0);
            continue;
        }
        // The view is asked by visible index, so the raw one has to be mapped first. A negative
        // result has no section in the view and counts as 0.
        const int visible = rows ? model.tableData.getVisibleRowIndex(raw, false)
                                 : model.tableData.getVisibleColIndex(raw, false);
        sizes.append(visible < 0 ? 0 : rows ? view.rowHeight(visible) : view.columnWidth(visible));
    }
    return sizes;
}

} // namespace

void ExcelExportWindow::setupWorker()
{
    // Registration lets queued connections carry these types. The connection to runExportSignal
    // below is direct and posts its own copies.
    qRegisterMetaType<QList<ExcelExport::Sheet>>("QList<ExcelExport::Sheet>");
    qRegisterMetaType<ExcelExport::Options>("ExcelExport::Options");
    cancelFlag = std::make_shared<bool>(false);
    cancelMutex = std::make_shared<QMutex>();
    // Created without a parent, because a QObject that has one cannot be moved to another thread.
    // The destructor therefore has to delete it.
    worker = new ExcelExportWorker(cancelFlag, cancelMutex);
    worker->moveToThread(&workerThread);
    // The request travels as one posted call holding its own copies, so the worker's first
    // look at them is ordered after everything this side did before asking.
    connect(
        this, &ExcelExportWindow::runExportSignal, this,
        [this](const QList<ExcelExport::Sheet> &sheets, const QString &path,
               const ExcelExport::Options &options) {
            // A local copy of the pointer, so the posted call does not read the window's member
            // from the worker thread.
            ExcelExportWorker *receiver = worker;
            ThreadHandoff::post(receiver, [receiver, sheets, path, options] {
                receiver->executeExport(sheets, path, options);
            });
        },
        Qt::DirectConnection);
    ThreadHandoff::connectQueued(worker, &Worker::updateProgressSignal, this,
                                 &ExcelExportWindow::onExportProgress);
    ThreadHandoff::connectQueued(worker, &ExcelExportWorker::finishedSignal, this,
                                 &ExcelExportWindow::onExportWorkerFinished);
    ThreadHandoff::publishAtEnd(workerThread);
    // Started last, when the connections for progress and result are already in place.
    workerThread.start(QThread::InheritPriority);
}

// Runs on the window's thread and reads the row heights and column widths here, since the writer's
// thread may not touch widgets. The cells are not copied: each sheet refers to its table's model,
// which must stay alive and unchanged until the run ends.
QList<ExcelExport::Sheet> ExcelExportWindow::collectSheets() const
{
    QList<ExcelExport::Sheet> sheets;
    for (const FileTabEntry &entry : fileTabs->entries()) {
        TableView *view = entry.tableView;
        TableModel *model = view ? view->tableModel() : nullptr;
        if (!model || entry.tabName.trimmed().isEmpty())
            continue;
        ExcelExport::Sheet sheet;
        sheet.name = entry.tabName;
        sheet.fileLabel = entry.fileName;
        sheet.model = model;
        sheet.numberFormat = model->numberFormat;
        sheet.dateOrdering = model->dateOrdering;
        sheet.rowHeights = sectionSizes(*view, *model, Qt::Vertical);
        sheet.colWidths = sectionSizes(*view, *model, Qt::Horizontal);
        sheets.append(sheet);
    }
    return sheets;
}

// A name typed as "Q1.xlsx" with folder /data gives /data/Q1.xlsx, with one suffix. Slashes in the
// name become spaces, so the file lands directly in the chosen folder.
QString ExcelExportWindow::outputPath() const
{
    return QDir(savePath->text().trimmed())
        .filePath(sanitizeFileName(fileName->text()) + QStringLiteral(".xlsx"));
}

void ExcelExportWindow::onExportClicked()
{
    const QList<ExcelExport::Sheet> sheets = collectSheets();
    if (sheets.isEmpty()) {
        MsgBox::showMessage(this, tr("Excel Export"),
                            tr("Add at least one file with a tab name before exporting."),
                            QMessageBox::Ok);
        return;
    }
    // The button is normally disabled in this state, but the slot is public and can be called
    // without it.
    if (savePath->text().trimmed().isEmpty() || fileName->text().trimmed().isEmpty()) {
        MsgBox::showMessage(this, tr("Excel Export"),
                            tr("Choose a save file path and file name before exporting."),
                            QMessageBox::Ok);
        return;
    }
    const QString target = outputPath();
    if (QFileInfo::exists(target)) {
        MsgBox box(this);
        box.setWindowTitle(tr("Excel Export"));
        box.setStyledText(tr("The following file already exists. Do you want to overwrite it?"));
        box.setStyledInformativeText(QDir::toNativeSeparators(target).toHtmlEscaped());
        QPushButton *overwrite = box.addStyledButton(tr("&Overwrite"), QMessageBox::AcceptRole);
        box.addStyledButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(overwrite);
        box.styleButtons();
        box.exec();
        // Comparing with the one accepting button makes Escape or closing the box count as a
        // refusal.
        if (box.clickedButton() != overwrite)
            return;
    }
    ExcelExport::Options options;
    options.detectDates = detectDatesSwitch->isChecked();
    options.largeFileHandling = isTruncateSelected() ? 0 : 1;
    if (!confirmDateDetection(sheets, options))
        return;

    bool success = false;
    bool canceled = false;
    QString written;
    QString error;
    if (!runExport(sheets, target, options, success, written, error, canceled)) {
        MsgBox::showMessage(this, tr("Excel Export Failed"), tr("Unable to start Excel export."),
                            QMessageBox::Ok);
        return;
    }
    // Tested before success, so a cancelled run shows no message and leaves the window open for
    // another try.
    if (canceled)
        return;
    if (success) {
        reportSuccess(written);
        return;
    }
    MsgBox::showMessage(this, tr("Excel Export Failed"),
                        error.isEmpty() ? tr("Excel export failed.") : error.toHtmlEscaped(),
                        QMessageBox::Ok);
}

void ExcelExportWindow::reportSuccess(const QString &path)
{
    // Emitted before the question is shown, so listeners need not wait for the user to answer it.
    Q_EMIT excelExportCompleted(path);
    MsgBox box(this);
    box.setWindowTitle(tr("Excel Export"));
    box.setStyledText(tr("Excel export was successful. Reveal the file in the file system?"));
    box.setStyledInformativeText(QDir::toNativeSeparators(path).toHtmlEscaped());
    QPushButton *reveal = box.addStyledButton(tr("&Reveal"), QMessageBox::AcceptRole);
    box.addStyledButton(tr("Close"), QMessageBox::RejectRole);
    box.setDefaultButton(reveal);
    box.styleButtons();
    box.exec();
    if (box.clickedButton() == reveal && !revealFileInFileSystem(path))
        MsgBox::showMessage(this, tr("Reveal File"),
                            tr("The file was exported, but the file system could not be opened."),
                            QMessageBox::Ok);
    close();
}

bool ExcelExportWindow::confirmDateDetection(const QList<ExcelExport::Sheet> &sheets,
                                             ExcelExport::Options &options,
                                             const ExcelExport::TableSizeReader &sizeOf)
{
    if (!options.detectDates)
        return true;
    qint64 cells = 0;
    qint64 largest = 0;
    for (const ExcelExport::Sheet &sheet : sheets) {
        if (!sheet.model)
            continue;
        const ExcelExport::TableSize size = sizeOf
            ? sizeOf(*sheet.model)
            : ExcelExport::TableSize { sheet.model->getDataRowCount(),
                                       sheet.model->getDataColCount() };
        // The counts are widened to 64 bits before multiplying: 1,000,000 rows by 3,000 columns
        // make 3,000,000,000 cells, more than a 32-bit int can hold.
        const qint64 rows = std::max(size.rows, 0);
        const qint64 cols = std::max(size.cols, 0);
        largest = std::max(largest, rows);
        cells += rows * cols;
    }
    // Cells add up over all sheets, while rows are judged by the largest sheet. Two sheets of
    // 200,000 rows by 10 columns make 4,000,000 cells and bring up the question, though neither is
    // near the row limit.
    if (cells < DateWarningCells && largest < DateWarningRows)
        return true;

    const QLocale locale;
    MsgBox box(this);
    box.setWindowTitle(tr("Excel Export"));
    box.setStyledText(
        tr("Automatic date detection can make Excel export much slower for large files."));
    box.setStyledInformativeText(tr("This export contains about %1 cells. The largest file has "
                                    "%2 rows. Continue with date detection enabled?")
                                     .arg(locale.toString(cells), locale.toString(largest)));
    QPushButton *turnOff
        = box.addStyledButton(tr("Turn Off Date Detection"), QMessageBox::AcceptRole);
    QPushButton *keep = box.addStyledButton(tr("Continue"), QMessageBox::ActionRole);
    box.addStyledButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(turnOff);
    box.styleButtons();
    box.exec();
    // Changes the options of this run as well as the switch, so the next export from this window
    // starts with detection off too.
    if (box.clickedButton() == turnOff) {
        options.detectDates = false;
        detectDatesSwitch->switchButton->setCheckedWithoutAnimation(false);
        return true;
    }
    return box.clickedButton() == keep;
}

bool ExcelExportWindow::runExport(const QList<ExcelExport::Sheet> &sheets,
                                  const QString &outputPath, const ExcelExport::Options &options,
                                  bool &success, QString &resultPath, QString &error,
                                  bool &canceled)
{
    if (!worker || !cancelFlag || !cancelMutex)
        return false;
    finished = false;
    lastSuccess = false;
    lastCanceled = false;
    lastPath.clear();
    lastError.clear();
    {
        // A cancelled run leaves the flag raised, which would cancel this one as well. It has to
        // be lowered before the request is sent.
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = false;
    }
    // Set before the dialog is shown, because that processes events, and updateExportButton must
    // not enable Export again in between.
    running = true;
    exportPush->setEnabled(false);
    showProgressDialog();

    QEventLoop loop;
    // Connected before the request goes out, so an answer cannot arrive with nothing to end the
    // loop.
    const QMetaObject::Connection quit
        = connect(this, &ExcelExportWindow::exportLoopFinishedSignal, &loop, &QEventLoop::quit);
    Q_EMIT runExportSignal(sheets, outputPath, options);
    // An answer handled while the dialog painted would leave a loop started after its quit.
    if (!finished)
        loop.exec();
    disconnect(quit);
    running = false;
    closeProgressDialog();
    updateExportButton();

    // The loop can also end without an answer, for instance when the application quits. The out
    // values are then left as the caller set them.
    if (!finished)
        return false;
    success = lastSuccess;
    resultPath = lastPath;
    error = lastError;
    canceled = lastCanceled;
    finished = false;
    lastSuccess = false;
    lastCanceled = false;
    lastPath.clear();
    lastError.clear();
    return true;
}

void ExcelExportWindow::showProgressDialog()
{
    closeProgressDialog();
    progressDialog
        = new ProgressDialog(tr("Exporting Excel..."), tr("Cancel"), 0, 100, false, this);
    // By default the dialog resets and hides on reaching its maximum. A fraction of 0.995 already
    // rounds to 100, before the worker has reported its end.
    progressDialog->setAutoReset(false);
    progressDialog->setAutoClose(false);
    connect(progressDialog, &QProgressDialog::canceled, this,
            &ExcelExportWindow::onExportProgressCanceled, Qt::UniqueConnection);
    progressDialog->setMinimumDuration(0);
    progressDialog->setValue(0);
    progressDialog->show();
    progressDialog->raise();
    progressDialog->activateWindow();
    // Paints the dialog before the job is requested. User input is held back, so no click is
    // handled at this point.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Closing a QProgressDialog can emit canceled and so raise the cancel flag after a finished run,
// which is harmless because runExport lowers it first. Clearing the pointer makes later progress
// reports no-ops, and deleteLater spares a dialog whose own signal may still be running.
void ExcelExportWindow::closeProgressDialog()
{
    if (!progressDialog)
        return;
    progressDialog->close();
    progressDialog->deleteLater();
    progressDialog = nullptr;
}

void ExcelExportWindow::onExportProgress(float fraction)
{
    if (!progressDialog)
        return;
    // A fraction of 0.427 becomes 42.7 and rounds to 43. Values outside 0 to 1 are held to the
    // ends of the bar.
    const int value = std::clamp(int(std::lround(double(fraction) * 100.0)), 0, 100);
    progressDialog->setValueAndPaint(value);
}

// Only asks for the stop; runExport returns once the worker has answered. The button is renamed
// and disabled to show that the request was taken.
void ExcelExportWindow::onExportProgressCanceled()
{
    if (cancelMutex && cancelFlag) {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = true;
    }
    if (progressDialog && progressDialog->cancelButton()) {
        progressDialog->cancelButton()->setText(tr("Cancelling..."));
        progressDialog->cancelButton()->setEnabled(false);
    }
}

void ExcelExportWindow::onExportWorkerFinished(bool success, const QString &path,
                                               const QString &error, bool canceled)
{
    // Everything is stored before the signal, which lets runExport go on to read it. If the loop
    // has not started yet, finished is what keeps it from starting.
    lastSuccess = success;
    lastPath = path;
    lastError = error;
    lastCanceled = canceled;
    finished = true;
    Q_EMIT exportLoopFinishedSignal();
}
