#include "io/importwindow.h"

#include "core/pathcompare.h"
#include "io/excelimportwidget.h"
#include "io/importfilekind.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace {

// Texts the program did not write go into a box as text, line breaks kept.
QString asMessageText(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

bool isConvertible(int type)
{
    return type == JSON_IMPORT_FILE || type == XML_IMPORT_FILE;
}

} // namespace

QString ImportWindow::progressLabelText(int type, int index, int total)
{
    QString label = tr("Importing...");
    if (type == JSON_IMPORT_FILE)
        label = tr("Importing JSON...");
    else if (type == XML_IMPORT_FILE)
        label = tr("Importing XML...");
    else if (type == EXCEL_IMPORT_FILE)
        label = tr("Importing Excel...");
    if (total > 1)
        label += tr(" (%1 of %2)").arg(index + 1).arg(total);
    return label;
}

QString ImportWindow::sharedOutputPaths() const
{
    QStringList order;
    QHash<QString, QList<int>> tabsOf;
    QHash<QString, QString> shown;
    for (int i = 0; i < tabCount(); ++i) {
        for (const QString &path : tabOutputPaths(i)) {
            const QString key = normalizePathForCompare(path);
            if (!tabsOf.contains(key)) {
                order.append(key);
                shown.insert(key, path);
            }
            QList<int> &tabs = tabsOf[key];
            if (!tabs.contains(i))
                tabs.append(i);
        }
    }
    QStringList lines;
    for (const QString &key : std::as_const(order)) {
        const QList<int> &tabs = tabsOf.value(key);
        if (tabs.size() < 2)
            continue;
        QStringList titles;
        for (int tab : tabs)
            titles.append(tabWidget->tabText(tab));
        lines.append(tr("%1: %2").arg(titles.join(QStringLiteral(", ")), shown.value(key)));
    }
    return lines.join(QLatin1Char('\n'));
}

void ImportWindow::onImportClicked()
{
    // Two tabs writing one file would leave only the later table, and the file would be
    // reported twice: the user renames first.
    const QString shared = sharedOutputPaths();
    if (!shared.isEmpty()) {
        MsgBox box(this);
        box.setWindowTitle(tr("Import"));
        box.setStyledText(tr("These tabs would write the same file:"));
        box.setStyledInformativeText(asMessageText(shared));
        box.addStyledStandardButton(QMessageBox::Ok);
        box.styleButtons();
        box.exec();
        return;
    }

    QStringList outputs;
    QStringList existing;
    bool anyUnsupported = false;
    for (int i = 0; i < tabCount(); ++i) {
        const QStringList paths = tabOutputPaths(i);
        anyUnsupported = anyUnsupported || (fileTab(i) && !isConvertible(tabSource(i).type));
        for (const QString &path : paths) {
            if (!outputs.contains(path))
                outputs.append(path);
            if (QFileInfo::exists(path) && !existing.contains(path))
                existing.append(path);
        }
    }
    if (!existing.isEmpty()) {
        MsgBox box(this);
        box.setStyledText(existing.size() == 1
                              ? tr("The following file already exists. Do you want to "
                                   "overwrite it?")
                              : tr("The following files already exist. Do you want to "
                                   "overwrite them?"));
        box.setStyledInformativeText(asMessageText(existing.join(QLatin1Char('\n'))));
        QPushButton *overwrite = box.addStyledButton(tr("&Overwrite"), QMessageBox::AcceptRole);
        QPushButton *keep = box.addStyledButton(tr("Do&n't Overwrite"), QMessageBox::RejectRole);
        box.setDefaultButton(overwrite);
        box.setEscapeButton(keep);
        box.styleButtons();
        box.exec();
        if (box.clickedButton() != overwrite) {
            for (const QString &path : std::as_const(existing))
                outputs.removeOne(path);
        }
    }
    // An unrecognised source has nothing to write but is still reported.
    if (outputs.isEmpty() && !anyUnsupported)
        return;

    Q_EMIT importWindowClosingSignal();
    const ExtensionData parameters = currentExtensionData();
    const bool preserve = preserveStructure();
    int planned = 0;
    for (int i = 0; i < tabCount(); ++i) {
        if (const ExcelImportWidget *excel = excelTab(i)) {
            for (const auto &entry : excel->sheetsToSave())
                planned += outputs.contains(entry.second) ? 1 : 0;
        } else if (isConvertible(tabSource(i).type)) {
            const QStringList paths = tabOutputPaths(i);
            planned += !paths.isEmpty() && outputs.contains(paths.constFirst()) ? 1 : 0;
        }
    }

    QStringList written;
    QStringList unsupported;
    bool endedEarly = false;
    for (int i = 0; i < tabCount() && !endedEarly; ++i) {
        if (const ExcelImportWidget *excel = excelTab(i)) {
            for (const auto &[sheet, path] : excel->sheetsToSave()) {
                if (!outputs.contains(path))
                    continue;
                QString error;
                if (!saveExcelSheetWithProgress(sheet, path, parameters, int(written.size()),
                                                planned, &error)) {
                    reportFailedStep(i, error, path);
                    endedEarly = true;
                    break;
                }
                written.append(path);
                // A cancel that came after the step's last cancel point stops the run here.
                if (isCancelRequested()) {
                    endedEarly = true;
                    break;
                }
            }
            continue;
        }
        if (!fileTab(i))
            continue;
        NonTableFile source = tabSource(i);
        if (!isConvertible(source.type)) {
            unsupported.append(source.source);
            continue;
        }
        const QStringList paths = tabOutputPaths(i);
        if (paths.isEmpty() || !outputs.contains(paths.constFirst()))
            continue;
        source.contents = tabSourceText(i);
        if (!runConversion(source, paths.constFirst(), parameters, preserve, int(written.size()),
                           planned)) {
            reportFailedStep(i, conversionError, paths.constFirst());
            endedEarly = true;
            break;
        }
        written.append(paths.constFirst());
        endedEarly = isCancelRequested();
    }

    if (!written.isEmpty())
        Q_EMIT filesImportedSignal(written, parameters);
    if (endedEarly)
        return;
    if (!unsupported.isEmpty()) {
        MsgBox box(this);
        box.setStyledText(tr("The following sources cannot be imported because they're not "
                             "JSON, XML, or Excel:"));
        box.setStyledInformativeText(asMessageText(unsupported.join(QLatin1Char('\n'))));
        box.addStyledStandardButton(QMessageBox::Ok);
        box.styleButtons();
        box.exec();
        return;
    }
    close();
}

// A cancel is the user's own choice and stays silent; any other failure says what went wrong,
// also when the step itself gave no text.
void ImportWindow::reportFailedStep(int tab, const QString &error, const QString &path)
{
    if (isCancelRequested())
        return;
    tabWidget->setCurrentIndex(tab);
    const QString text = error.isEmpty()
        ? tr("Could not save the imported file.") + QStringLiteral("<br>") + asMessageText(path)
        : asMessageText(error);
    MsgBox::showMessage(this, tr("Import Failed"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void ImportWindow::resetCancel()
{
    const QMutexLocker locker(cancelMutex.get());
    *cancelFlag = false;
}

bool ImportWindow::isCancelRequested() const
{
    const QMutexLocker locker(cancelMutex.get());
    return *cancelFlag;
}

bool ImportWindow::runConversion(const NonTableFile &source, const QString &path,
                                 const ExtensionData &parameters, bool preserve, int index,
                                 int total)
{
    return runOnWorker(progressLabelText(source.type, index, total),
                       [&] { Q_EMIT convertToTableSignal(source, path, parameters, preserve); });
}

bool ImportWindow::runOnWorker(const QString &label, const std::function<void()> &start)
{
    conversionCompleted = false;
    conversionError.clear();
    resetCancel();
    QEventLoop loop;
    const QMetaObject::Connection done
        = connect(this, &ImportWindow::importConversionCompleteSignal, &loop, &QEventLoop::quit,
                  Qt::UniqueConnection);
    showImportProgress(label);
    start();
    loop.exec();
    disconnect(done);
    closeImportProgress();
    return conversionCompleted;
}

void ImportWindow::onImportConversionFinished(bool completed, const QString &error)
{
    conversionCompleted = completed;
    conversionError = error;
    Q_EMIT importConversionCompleteSignal();
}

bool ImportWindow::readWorkbookWithProgress(const QString &path, ExcelImport::Workbook *workbook,
                                            QString *error)
{
    readWorkbookResult = ExcelImport::Workbook();
    const bool read = runOnWorker(tr("Reading Excel..."), [&] { Q_EMIT readWorkbookSignal(path); });
    *workbook = std::move(readWorkbookResult);
    readWorkbookResult = ExcelImport::Workbook();
    *error = read ? QString() : conversionError;
    return read;
}

void ImportWindow::onWorkbookRead(bool completed, const ExcelImport::Workbook &workbook,
                                  const QString &error)
{
    readWorkbookResult = workbook;
    onImportConversionFinished(completed, error);
}

bool ImportWindow::saveExcelSheetWithProgress(const ExcelImport::Sheet &sheet, const QString &path,
                                              const ExtensionData &parameters, int index, int total,
                                              QString *error)
{
    resetCancel();
    showImportProgress(progressLabelText(EXCEL_IMPORT_FILE, index, total));
    const bool saved = ExcelImport::saveSheetAsCsv(
        sheet, path, parameters,
        [this](float fraction) {
            updateImportProgress(fraction);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return !isCancelRequested();
        },
        error);
    closeImportProgress();
    return saved;
}

void ImportWindow::showImportProgress(const QString &label)
{
    closeImportProgress();
    progressDialog = new ProgressDialog(label, tr("Cancel"), 0, 100, false, this);
    progressDialog->setAutoReset(false);
    progressDialog->setAutoClose(false);
    connect(progressDialog, &QProgressDialog::canceled, this,
            &ImportWindow::onImportProgressCanceled, Qt::UniqueConnection);
    progressDialog->setValue(0);
    progressDialog->show();
    progressDialog->raise();
    progressDialog->activateWindow();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ImportWindow::closeImportProgress()
{
    closeProgressDialog(progressDialog, false);
}

void ImportWindow::closeProgressDialog(QPointer<ProgressDialog> &tracked, bool later)
{
    if (!tracked)
        return;
    ProgressDialog *dialog = tracked;
    tracked = nullptr;
    dialog->blockSignals(true);
    dialog->close();
    if (later)
        dialog->deleteLater();
    else
        delete dialog;
}

void ImportWindow::updateImportProgress(float proportion)
{
    if (!progressDialog)
        return;
    progressDialog->setValue(std::clamp(int(std::lround(proportion * 100.0f)), 0, 100));
    progressDialog->update();
}

void ImportWindow::onImportProgressCanceled()
{
    if (!cancelFlag || !cancelMutex)
        return;
    const QMutexLocker locker(cancelMutex.get());
    *cancelFlag = true;
    if (progressDialog) {
        progressDialog->setCancelButtonText(tr("Cancelling..."));
        if (QPushButton *button = progressDialog->cancelButton())
            button->setEnabled(false);
    }
}
