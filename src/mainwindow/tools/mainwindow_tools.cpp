#include "mainwindow/mainwindow.h"

#include "fileops/mergefileswindow.h"
#include "io/excelexportwindow.h"
#include "io/importwindow.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/sidebar/sidebar.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/windowtitlebarcolor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

MainWindow::ExternalEditorLauncher &editorLauncher()
{
    static MainWindow::ExternalEditorLauncher launcher;
    return launcher;
}

struct ToolsText
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

void MainWindow::setExternalEditorLauncher(ExternalEditorLauncher launcher)
{
    editorLauncher() = std::move(launcher);
}

MergeFilesWindow *MainWindow::currentMergeFilesWindow() const
{
    return mergeFilesWindow;
}

ExcelExportWindow *MainWindow::currentExcelExportWindow() const
{
    return excelExportWindow;
}

void MainWindow::placeToolWindow(QWidget *window, QSize size)
{
    window->setWindowModality(Qt::WindowModal);
    window->resize(size);
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    window->move(corner.x() + (width() - window->width()) / 2,
                 corner.y() + (height() - window->height()) / 2);
    window->show();
    setWindowTitleBarColor(window, settings.theme().color(QStringLiteral("Background1Color")));
}

QStringList MainWindow::openTablePaths() const
{
    QStringList paths;
    for (TableView *view : getAllTableViews()) {
        const QString path = view->tableModel() ? view->tableModel()->filePath() : QString();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

QStringList MainWindow::sideBarFolderFiles() const
{
    QStringList files;
    if (sideBar)
        sideBar->collectFolderFilePaths(files);
    return files;
}

void MainWindow::openMergeFilesWindow()
{
    if (mergeFilesWindow) {
        mergeFilesWindow->show();
        mergeFilesWindow->raise();
        mergeFilesWindow->activateWindow();
        return;
    }
    auto *window = new MergeFilesWindow(settings, defaultOpenDirectory(), fileExtensions,
                                        openTablePaths(), recentFiles, sideBarFolderFiles(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    mergeFilesWindow = window;
    placeToolWindow(window, QSize(1250, 860));
    connect(window, SIGNAL(mergeRequestedSignal()), this, SLOT(onMergeFilesRequested()));
    connect(window, SIGNAL(destroyed()), this, SLOT(onMergeFilesWindowClosed()));
}

bool MainWindow::onMergeFilesRequested()
{
    if (!mergeFilesWindow)
        return false;
    MergeFilesResult result;
    if (!mergeFilesWindow->takeMergeResult(result)) {
        mergeFilesWindow->setStatusText(ToolsText::tr("Merge failed to produce a result."));
        return false;
    }
    if (result.canceled || !result.errorText.isEmpty()) {
        delete result.model;
        mergeFilesWindow->setStatusText(result.canceled ? ToolsText::tr("Merge canceled.")
                                                        : result.errorText);
        return false;
    }
    if (result.outputFilePath.isEmpty()) {
        if (!result.model) {
            mergeFilesWindow->setStatusText(ToolsText::tr("Merge failed to produce a table."));
            mergeFilesWindow->close();
            return false;
        }
        // A merged table reads best with its header row kept in view.
        Settings tableSettings = settings;
        tableSettings.setBoolValue(FREEZE_HEADER_ROWS_SETTING, true);
        tableSettings.setBoolValue(HIGHLIGHT_HEADER_ROWS_SETTING, true);
        tableSettings.setIntValue(NUMBER_OF_HEADER_ROWS_SETTING, 1);
        TableView *view = createTableView(tableSettings, result.model);
        view->scrollToTopLeft();
        addTableViewToActivePane(view, EDIT);
        setActiveTable(view);
        view->setUnsaved();
        reportMergeComplete(result.ignoredDuplicateRows);
        return false;
    }
    delete result.model;
    const QString path = result.outputFilePath;
    TableView *view = createFileTableView(path, EDIT, false);
    if (!view) {
        recentFiles.removeAll(path);
        rebuildRecentFilesMenu();
        QFile::remove(path);
        mergeFilesWindow->setStatusText(ToolsText::tr("Merge failed to open result."));
        return false;
    }
    setActiveTable(view);
    if (view->isBusy()) {
        view->setProperty("_merge_temp_filepath", path);
        mergeFilesWindow->setStatusText(ToolsText::tr("Opening merged table..."));
    } else {
        finishMergeLoad(view, path);
    }
    return false;
}

void MainWindow::onMergeFilesWindowClosed()
{
    mergeFilesWindow = nullptr;
}

void MainWindow::openExcelExportWindow(const std::vector<TableView *> &tables)
{
    if (excelExportWindow) {
        excelExportWindow->show();
        excelExportWindow->raise();
        excelExportWindow->activateWindow();
        return;
    }
    QString folder;
    for (TableView *table : tables) {
        const QString path
            = table && table->tableModel() ? table->tableModel()->filePath() : QString();
        if (!path.isEmpty()) {
            folder = QFileInfo(path).absolutePath();
            break;
        }
    }
    auto *window = new ExcelExportWindow(settings, folder, tables, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    excelExportWindow = window;
    placeToolWindow(window, QSize(800, 700));
    window->setSettings(settings);
    connect(window, SIGNAL(destroyed()), this, SLOT(onExcelExportWindowClosed()));
}

void MainWindow::onExcelExportWindowClosed()
{
    excelExportWindow = nullptr;
}

void MainWindow::onFilePropertiesChanged()
{
    if (filePropertiesWidget)
        filePropertiesWidget->updateFromModel();
}

bool MainWindow::openFileInExternalTextEditor(const QString &filePath, const QString &editorSetting)
{
    const ExternalEditorLauncher &launch = editorLauncher();
    if (launch && launch(editorSetting, filePath))
        return true;
    MsgBox::showMessage(this, QString(),
                        tr("The external text editor \"%1\" could not be started. Choose "
                           "another one in the \"External Text Editor\" setting.")
                            .arg(editorSetting),
                        QMessageBox::Ok);
    return false;
}

void MainWindow::onFilesImported(const QStringList &paths, const ExtensionData &parameters)
{
    if (importWindow && importWindow->openFilesAfterImport())
        openFiles(paths, parameters);
}

void MainWindow::onImportWindowClosing()
{
    if (!importWindow)
        return;
    const ExtensionData options = importWindow->importOptions();
    config.importExtension = options.extension;
    config.importDelimiter = options.delimiter;
    config.importSaveDelimiter = options.saveDelimiter;
    config.importLineEnding = int(options.lineEnding);
    config.importEncoding = int(options.encoding);
    config.importParsingStandard = int(options.parsingStandard);
    config.importSaveLocalInOriginatingDir = importWindow->saveLocalInOriginatingDir();
    config.importOpenFilesAfterImport = importWindow->openFilesAfterImport();
    config.importPreserveStructure = importWindow->preserveStructure();
    Q_EMIT updateConfigFileSignal(getMainWindowConfig());
}

void MainWindow::onImportWindowClosed()
{
    importWindow = nullptr;
}

void MainWindow::openFileAnalysisWindow()
{
    showDataAnalysisPanel(true, true);
}

void MainWindow::chart(int chartType)
{
    runAnalysis([chartType](TableView *view) { view->chart(chartType); });
}

void MainWindow::columnAnalysisAllColumns()
{
    runAnalysis(&TableView::columnAnalysisAllColumns);
}

void MainWindow::columnAnalysisSelectedColumns()
{
    runAnalysis(&TableView::columnAnalysisSelectedColumns);
}

void MainWindow::pivotTable()
{
    runAnalysis(&TableView::pivotTable);
}
