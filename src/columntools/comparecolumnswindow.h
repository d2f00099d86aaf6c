#pragma once

#include "columntools/comparecolumnsconfig.h"
#include "columntools/comparefilerequest.h"
#include "core/extensiondata.h"
#include "core/fileparams.h"
#include "settings/settings.h"
#include "ui/progressdialog.h"
#include "ui/theme.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <memory>

class ColumnPickerWidget;
class CompareColumnsWorker;
class QFileSystemWatcher;
class QGroupBox;
class QLabel;
class QMutex;
class QPushButton;
class CompareResultListModel;
class QTableView;
class TableModel;
class ToggleButton;

// The Compare and Reconcile Columns window: one column of table A against one column of table
// B, with the values only in A, in both and only in B. It never edits a table; each action is
// a request the main window carries out as one undoable edit. Comparisons run one at a time on
// the window's own thread; bursts of changes collapse into the newest request.
class CompareColumnsWindow : public QWidget
{
    Q_OBJECT

public:
    CompareColumnsWindow(Settings settings, const QString &defaultFolder,
                         const ExtensionDataVec &extensions, const QStringList &openTablePaths,
                         const QStringList &recentFiles, const QStringList &sideBarFiles,
                         const QString &activeTablePath, QWidget *parent = nullptr);
    ~CompareColumnsWindow() override;

    void setSettings(const Settings &newSettings);
    void setTheme(const Theme &newTheme);
    const Settings &windowSettings() const { return settings; }
    // Refreshes both pickers and compares again when both sides are ready.
    void refreshSourcesAndCompare();
    void setUndoLastChangeEnabled(bool enabled);
    void setUndoAllChangesEnabled(bool enabled);
    // The sources of the lists on display whenever the action buttons are enabled.
    const CompareColumnsConfig &lastRunConfig() const { return lastRun; }
    const CompareColumnsResult &shownResult() const { return storedResult; }

    // Source loading. A request id of -1 hands a side's table over by its file path.
    void setLoadedModel(bool sideA, TableModel *model, int requestId);
    void trackModelLoad(bool sideA, TableModel *model, const QString &path, int requestId);
    bool usesFile(const QString &path) const;
    void onSourceFileClosed(const QString &path);

    ColumnPickerWidget *picker(bool sideA) const { return sideA ? pickerA : pickerB; }
    ToggleButton *caseSensitiveSwitch() const { return caseSwitch; }
    ToggleButton *trimWhitespaceSwitch() const { return trimSwitch; }
    QTableView *resultTable(int group) const { return resultTables[group]; }
    QGroupBox *resultGroup(int group) const { return resultGroups[group]; }
    const QList<QPushButton *> &actionButtons() const { return actions; }
    QLabel *statusLabel() const { return status; }
    QPushButton *undoLastChangeButton() const { return undoLastButton; }
    QPushButton *undoAllChangesButton() const { return undoAllButton; }
    // Comparisons handed to the worker so far.
    int startedComparisons() const { return started; }
    bool isComparing() const { return runningCompareId >= 0; }
    ProgressDialog *loadingDialog() const { return loadProgress; }
    ProgressDialog *comparisonDialog() const { return compareProgress; }
    QStringList watchedFiles() const;
    // The local regular files of the URLs, canonical, once each, usable by either picker.
    QStringList droppedFilePaths(const QList<QUrl> &urls) const;

Q_SIGNALS:
    void removeRowsRequestedSignal(bool fromA, QStringList values);
    void selectCellsRequestedSignal(bool inA, QStringList values);
    void addValuesRequestedSignal(bool toA, QStringList values, bool mergeColumns,
                                  bool addMissingColumns);
    void mergeColumnsRequestedSignal(bool fromAToB, QStringList values, bool addMissingColumns);
    void openFileRequestedSignal(bool isA, QString path, int requestId);
    void reloadFileRequestedSignal(bool isA, QString path, QString delimiter,
                                   EncodingType encoding, ParsingStandard standard,
                                   int requestId);
    void undoLastChangeRequestedSignal();
    void undoAllChangesRequestedSignal();
    void runComparisonSignal(CompareColumnsConfig config, int requestId);

public Q_SLOTS:
    void onSourceChanged();
    void onOptionsChanged();
    void onCompareWorkerFinished(int requestId, CompareColumnsResult result);
    void onCompareProgress(float fraction);
    void onCompareProgressCanceled();

    void onRemoveRowsAOnlyClicked();
    void onSelectCellsAOnlyClicked();
    void onAddCellsToBClicked();
    void onMergeColumnsToBClicked();
    void onRemoveRowsInABothClicked();
    void onRemoveRowsInBBothClicked();
    void onSelectCellsInABothClicked();
    void onSelectCellsInBBothClicked();
    void onMergeAToBBothClicked();
    void onMergeBToABothClicked();
    void onRemoveRowsBOnlyClicked();
    void onSelectCellsBOnlyClicked();
    void onAddCellsToAClicked();
    void onMergeColumnsToAClicked();

    void onOpenFileRequested(bool sideA, const QString &path);
    void onReloadFileRequested(bool sideA, const QString &path, const QString &delimiter,
                               EncodingType encoding, ParsingStandard standard);
    void onWatchedFileChanged(const QString &path);
    void onLoadProgressUpdate(int current, int total, int sizeMb);
    void onLoadProgressFinished();
    void onLoadProgressModelCanceled();
    void onLoadProgressCanceled();

protected:
    // Queued answers of the worker arrive here; see ThreadHandoff.
    bool event(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildLayout(const QString &defaultFolder, const ExtensionDataVec &extensions,
                     const QStringList &openTablePaths, const QStringList &recentFiles,
                     const QStringList &sideBarFiles, const QString &activeTablePath);
    QGroupBox *makeResultGroup(int group, QLayout *controls);
    QPushButton *makeActionButton(const QString &text, void (CompareColumnsWindow::*slot)());
    bool isSideReady(bool sideA) const;
    bool bothSidesReady() const { return isSideReady(true) && isSideReady(false); }
    bool buildConfig(CompareColumnsConfig &config);
    void requestComparison();
    void startComparison(CompareColumnsConfig config, int id);
    bool readSourceColumns(CompareColumnsConfig &config, int id);
    void cancelRunningComparison();
    void showCompareProgress();
    void closeCompareProgress();
    void showResult(const CompareColumnsResult &result);
    void clearResults();
    void invalidate();
    void setActionsEnabled(bool enabled);
    QString countText(qsizetype count) const;
    void openLauncherForShortcut();

    // Source loading.
    void processNextFileRequest();
    void queueFileRequest(CompareFileRequest request);
    void finishFileRequest(int requestId);
    void stopTrackingModelLoad();
    void closeLoadProgress();
    void renewWatchedFiles();
    int &pendingFileRequest(bool sideA) { return sideA ? pendingFileRequestA : pendingFileRequestB; }

    Settings settings;
    Theme theme;
    ColumnPickerWidget *pickerA = nullptr;
    ColumnPickerWidget *pickerB = nullptr;
    ToggleButton *caseSwitch = nullptr;
    ToggleButton *trimSwitch = nullptr;
    CompareColumnsResult storedResult;
    CompareColumnsConfig lastRun;
    CompareColumnsConfig pendingConfig;
    bool comparePending = false;
    int nextCompareId = 1;
    int latestCompareId = 0;
    int runningCompareId = -1;
    int canceledCompareId = -1;
    int started = 0;
    QThread workerThread;
    CompareColumnsWorker *worker = nullptr;
    std::shared_ptr<bool> cancelFlag;
    std::shared_ptr<QMutex> cancelMutex;
    QPointer<ProgressDialog> compareProgress;
    // The table whose column is being read for the running comparison, if any.
    QPointer<TableModel> readingModel;

    QTableView *resultTables[3] = {};
    CompareResultListModel *resultLists[3] = {};
    QGroupBox *resultGroups[3] = {};
    QList<QPushButton *> actions;
    ToggleButton *addMissingAOnly = nullptr;
    ToggleButton *addMissingBoth = nullptr;
    ToggleButton *addMissingBOnly = nullptr;
    QLabel *status = nullptr;
    QPushButton *undoLastButton = nullptr;
    QPushButton *undoAllButton = nullptr;
    // The next Ctrl+P with both sides filled goes to A when set.
    bool launcherToA = true;

    QQueue<CompareFileRequest> fileRequestQueue;
    int nextFileRequestId = 1;
    int pendingFileRequestA = -1;
    int pendingFileRequestB = -1;
    bool fileRequestInFlight = false;
    int inFlightFileRequestId = -1;
    // Not owned; guarded, as the main window may close the table while it loads.
    QPointer<TableModel> trackedModel;
    bool trackedSideA = true;
    QString trackedFilePath;
    int trackedRequestId = -1;
    bool trackedLoadCanceled = false;
    QList<QMetaObject::Connection> trackedConnections;
    QPointer<ProgressDialog> loadProgress;
    QFileSystemWatcher *watcher = nullptr;
};
