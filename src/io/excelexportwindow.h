#pragma once

#include "io/excelexport.h"
#include "settings/settings.h"
#include "ui/progressdialog.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <memory>
#include <vector>

class ExcelExportWorker;
class FileTabsList;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QMutex;
class QPushButton;
class TableModel;
class TableView;
class ToggleButton;

// The window that writes the chosen tables into one xlsx workbook. The writer runs on the
// window's own thread behind a modal progress dialog; the window waits for it in a local
// event loop, so the tables cannot change while they are read.
class ExcelExportWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    ExcelExportWindow(const Settings &settings, const QString &startFolder,
                      const std::vector<TableView *> &tables, QWidget *parent = nullptr);
    // Stops a running job and waits for the thread without a limit: the writer reads the
    // tables this window was given.
    ~ExcelExportWindow() override;

    void setSettings(const Settings &newSettings);
    QString startFolder() const { return folder; }
    std::vector<TableView *> tables() const;

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    QString defaultSavePath() const;
    QString defaultFileName() const;
    static QString sanitizeFileName(const QString &text);
    static QString fileLabelForView(const TableView *view);

    // The sheets Export would hand to the writer: live entries with a tab name, in list order.
    QList<ExcelExport::Sheet> collectSheets() const;
    // False when the user cancelled; Turn Off switches date detection off in options and in
    // the window. sizeOf stands in for the tables' own counts.
    bool confirmDateDetection(const QList<ExcelExport::Sheet> &sheets,
                              ExcelExport::Options &options,
                              const ExcelExport::TableSizeReader &sizeOf = {});
    // False when the job could not be started; otherwise the run's result in the out values.
    bool runExport(const QList<ExcelExport::Sheet> &sheets, const QString &outputPath,
                   const ExcelExport::Options &options, bool &success, QString &resultPath,
                   QString &error, bool &canceled);

    FileTabsList *fileTabsList() const { return fileTabs; }
    TableView *previewView() const { return preview; }
    TableModel *previewModel() const { return previewTable; }
    QGroupBox *previewGroup() const { return previewBox; }
    ToggleButton *dateSwitch() const { return detectDatesSwitch; }
    QLineEdit *savePathEdit() const { return savePath; }
    QLineEdit *fileNameEdit() const { return fileName; }
    QPushButton *exportButton() const { return exportPush; }
    bool isTruncateSelected() const;
    ProgressDialog *currentProgressDialog() const { return progressDialog; }
    ExcelExportWorker *exportWorker() const { return worker; }

Q_SIGNALS:
    void excelExportCompleted(const QString &filePath);
    void runExportSignal(const QList<ExcelExport::Sheet> &sheets, const QString &path,
                         const ExcelExport::Options &options);
    void exportLoopFinishedSignal();

public Q_SLOTS:
    void onExportClicked();
    void onCancelClicked();
    void onBrowseSavePathClicked();
    void onSelectedFileChanged();
    void onFileTabsChanged();
    void onExportProgress(float fraction);
    void onExportProgressCanceled();
    void onExportWorkerFinished(bool success, const QString &path, const QString &error,
                                bool canceled);

private:
    void setupUi();
    QGroupBox *createFilesGroup();
    QGroupBox *createPreviewGroup();
    QGroupBox *createOptionsGroup();
    void setupWorker();
    void buildInitialFileTabs();
    void updateExportButton();
    void updatePreview();
    void fillPreview(const TableModel &model);
    void configurePreview(int headerRows);
    void showProgressDialog();
    void closeProgressDialog();
    void reportSuccess(const QString &path);
    QString outputPath() const;
    std::vector<TableView *> liveTables() const;

    Settings settings;
    QString folder;
    std::vector<QPointer<TableView>> exportTables;
    QColor m_textColor;

    FileTabsList *fileTabs = nullptr;
    QGroupBox *previewBox = nullptr;
    TableView *preview = nullptr;
    TableModel *previewTable = nullptr;
    ToggleButton *detectDatesSwitch = nullptr;
    QButtonGroup *largeFileButtons = nullptr;
    QLineEdit *savePath = nullptr;
    QLineEdit *fileName = nullptr;
    QPushButton *exportPush = nullptr;

    QThread workerThread;
    ExcelExportWorker *worker = nullptr;
    std::shared_ptr<bool> cancelFlag;
    std::shared_ptr<QMutex> cancelMutex;
    QPointer<ProgressDialog> progressDialog;
    bool running = false;
    bool finished = false;
    bool lastSuccess = false;
    bool lastCanceled = false;
    QString lastPath;
    QString lastError;
};
