#pragma once

#include "core/extensiondata.h"
#include "core/optiondata.h"
#include "fileops/mergefilesconfig.h"
#include "fileops/mergefilesresult.h"
#include "fileops/mergesource.h"
#include "settings/settings.h"
#include "ui/theme.h"

#include <QColor>
#include <QHash>
#include <QModelIndex>
#include <QSet>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

class ClickToDeselectTableWidget;
class HighlightDelegate;
class Launcher;
class MergeFilesWorker;
class MergeSourceTableWidget;
class ProgressDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMutex;
class QPushButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QStackedWidget;
class QSpinBox;
class QThread;
class TableDelegate;
class TableModel;
class TableView;

// The Merge Files window: the files to merge, how each is read, the key columns and the
// options, a live preview of the merged table, and the merge itself on the window's own
// thread. A finished merge is handed to the owner once, through takeMergeResult after
// mergeRequestedSignal.
class MergeFilesWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor relatedHighlightColor READ relatedHighlightColor WRITE
                   setRelatedHighlightColor NOTIFY relatedHighlightColorChangedSignal)

public:
    MergeFilesWindow(const Settings &settings, const QString &dialogFolder,
                     ExtensionDataVec extensions, const QStringList &openTabFiles,
                     const QStringList &recentFiles, const QStringList &sideBarFiles,
                     QWidget *parent = nullptr);
    ~MergeFilesWindow() override;

    // False when no result waits; otherwise hands it over and forgets it.
    bool takeMergeResult(MergeFilesResult &result);
    // The status line; the owner reports the outcome of a hand-off here.
    void setStatusText(const QString &text);
    QString statusText() const;
    // Keeps a finished merge for the owner and announces it when it ended without cancel or
    // error, as the Merge button does after a run.
    void finishMerge(const MergeFilesResult &result);
    // Takes a copy of the settings and the colours of their theme.
    void setSettings(const Settings &newSettings);
    const Settings &windowSettings() const { return settings; }
    void setTheme(const Theme &newTheme);

    QColor relatedHighlightColor() const { return highlightColor; }
    void setRelatedHighlightColor(const QColor &color);

    // The source list.
    const QList<MergeSource> &sourceList() const { return sources; }
    int selectedSource() const { return selectedSourceIndex; }
    // Sources with a path: a merge needs two.
    int sourceCount() const;
    bool isSupportedFile(const QString &path) const;
    ExtensionData extensionDataForFile(const QString &path) const;
    // The index of the listed source that is this file, -1 when none is.
    int findSource(const QString &path) const;
    void addSource(const QString &path);
    // One group: the preview is refreshed once, at its end.
    void addSources(const QStringList &paths);
    void removeSource(int index);
    void rebuildSourceRows();
    // Local files of the URLs: a folder gives its supported files directly inside it.
    QStringList localFilesFromUrls(const QList<QUrl> &urls) const;

    // How a source is read: its signature changes with the file on disk and its parameters.
    static QString sourceSignature(const MergeSource &source, int rowBudget);
    static QString effectiveDelimiter(const MergeSource &source);
    QStringList sourceColumnNames(const MergeSource &source);
    void refreshSourcePreview();
    void clearSourcePreview();
    void showSourceParams(int index);
    void setSourceParamsEnabled(bool enabled);
    void applyHeaderRowsToPreviews();
    // Prepares a preview: no spare rows or columns, h frozen and highlighted header rows, and
    // columns fitted to their first rows.
    static void configurePreviewView(TableView *view, TableModel *model, int headerRows);

    // The key-column list.
    void rebuildKeyColumnList();
    void updateCheckedKeyColumns();
    QStringList keyColumnKeyList() const { return keyColumnKeys; }
    // The row of the key list for a column of the current-file preview, -1 when none.
    int keyRowForPreviewColumn(int column) const;

    Launcher *openLauncher() const;
    void positionLauncher();

    const MergeFilesConfig &mergeConfig() const { return config; }
    bool isMergeRunning() const { return mergeRunning; }
    void refreshOutputPreview();
    // Skipped while sources are being added; the addition refreshes once when it ends.
    void requestOutputPreviewRefresh();
    // The status note for rows a merge left out because an earlier row of their file had the
    // same key; empty for none.
    static QString repeatedKeyNote(qint64 rows);
    // The repeated-key rows of the result last handed over, for the owner's closing message.
    qint64 takenRepeatedKeyRows() const { return takenIgnoredRows; }
    // How many times the output preview has been recomputed.
    int outputPreviewRefreshCount() const { return previewRefreshes; }

Q_SIGNALS:
    void mergeRequestedSignal();
    void relatedHighlightColorChangedSignal();
    void runMergeSignal(MergeFilesConfig config);
    void mergeLoopFinishedSignal();

public Q_SLOTS:
    void onAddSourcesFromLauncher();
    void onBrowseForFiles();
    void onLauncherFileSelected(const QString &filepath);
    void onLauncherClosed();
    void onSourcesSelectionChanged();
    void onHeaderRowsChanged(int value);
    void onMergeButtonClicked();
    void onSourceParamsChanged();
    void onColumnConflictOptionChanged();
    void onSourceFilesDropped(const QList<QUrl> &urls, int row);
    void onPickPreferredFileToggled(bool checked);
    void onTreatNumbersDifferentlyToggled(bool checked);
    void onClearKeyColumnsClicked();
    void onSourcePreviewClicked(const QModelIndex &index);
    void onSourcePreviewDoubleClicked(const QModelIndex &index);
    void onMergeWorkerFinished(const MergeFilesResult &result);
    void onMergeProgress(float proportion);
    void onMergeProgressCanceled();
    void onSourceRowMoved(int from_row, int to_row);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setupUi();
    // Holds the output-preview refreshes one user action asks for, and runs one at its end.
    class HeldPreviewRefresh
    {
    public:
        explicit HeldPreviewRefresh(MergeFilesWindow *window);
        ~HeldPreviewRefresh();
        HeldPreviewRefresh(const HeldPreviewRefresh &) = delete;
        HeldPreviewRefresh &operator=(const HeldPreviewRefresh &) = delete;

    private:
        MergeFilesWindow *window;
    };
    QGroupBox *buildFilesGroup();
    QGroupBox *buildKeyColumnsGroup();
    QGroupBox *buildParamsGroup();
    QGroupBox *buildSourcePreviewGroup();
    QWidget *buildSection(const QString &title, QWidget *content);
    // Parameters of the selected source.
    void invalidateSourceCaches();
    void applyParamsToSelectedSource();
    // Key columns.
    void populateKeyColumnList(const QStringList &names, const QHash<QString, int> &counts,
                               int sourceTotal);
    void clearKeyColumnList();
    void onKeyColumnToggled(const QString &name, bool checked);
    void highlightColumnsOfSource(int index);
    void clearKeyColumnHighlights();
    void toggleRelatedSources(int row);
    void clearRelatedSources();
    void highlightSelectedKeyInPreview();
    void onKeyColumnCellClicked(int row, int column);
    int selectedKeyRow() const;
    void toggleKeyRow(int row);
    // Options.
    void updateConfigSources();
    void updatePreferredFileCombo();
    void updateConfigFromOptions();
    QGroupBox *buildRecordSelectionGroup();
    QGroupBox *buildRowOrderGroup();
    QGroupBox *buildColumnConflictsGroup();
    QWidget *buildIncludeAllOptionsPanel();
    QWidget *buildCombineOptionsPanel();
    QWidget *buildPickOneOptionsPanel();
    QWidget *buildNumericCalculationPanel();
    void styleSeparatorCombo(QComboBox *combo);
    // Output preview and run.
    QGroupBox *buildOutputPreviewGroup();
    void updateMergeButton();
    void closeLauncher();
    std::vector<OptionData> launcherCandidates() const;
    bool runMergeLoop();
    void closeProgressDialog();
    void discardStoredResult();

    Settings settings;
    Theme theme;
    QString dialogFolder;
    ExtensionDataVec extensionTable;
    QHash<QString, ExtensionData> extensionsByKey;
    QStringList openTabFiles;
    QStringList recentFiles;
    QStringList sideBarFiles;

    QList<MergeSource> sources;
    int selectedSourceIndex = -1;
    MergeFilesConfig config;
    bool addingSources = false;
    // The message of the last file of a group that was not added; empty when it was.
    QString refusedAddition;
    bool mergeRunning = false;
    bool resultReady = false;
    MergeFilesResult storedResult;
    QColor highlightColor;
    int previewRefreshes = 0;
    int heldRefreshes = 0;
    bool refreshPending = false;
    qint64 takenIgnoredRows = 0;

    QThread *workerThread = nullptr;
    MergeFilesWorker *worker = nullptr;
    std::shared_ptr<bool> cancelFlag;
    std::shared_ptr<QMutex> cancelMutex;
    QPointer<ProgressDialog> progressDialog;
    QPointer<Launcher> launcher;

    MergeSourceTableWidget *sourceTable = nullptr;
    HighlightDelegate *sourceDelegate = nullptr;
    QHBoxLayout *sourcesRow = nullptr;
    QHBoxLayout *optionsRow = nullptr;
    QGroupBox *outputPreviewGroup = nullptr;
    QLabel *status = nullptr;

    // The selected source's parameters and preview.
    bool loadingSourceParams = false;
    QHash<QString, QStringList> headerCache;
    QString previewSignature;
    bool previewTruncated = false;
    bool keyListStale = true;
    QLabel *extensionLabel = nullptr;
    QComboBox *delimiterBox = nullptr;
    QComboBox *encodingBox = nullptr;
    QComboBox *standardBox = nullptr;
    QSpinBox *headerRowsBox = nullptr;
    QGroupBox *sourcePreviewGroup = nullptr;
    TableModel *sourcePreviewModel = nullptr;
    TableView *sourcePreviewView = nullptr;
    TableDelegate *sourcePreviewDelegate = nullptr;

    // The key-column list.
    ClickToDeselectTableWidget *keyColumnList = nullptr;
    HighlightDelegate *keyDelegate = nullptr;
    QStringList keyColumnKeys;
    QSet<QString> checkedKeyColumns;
    QHash<int, QSet<QString>> sourceColumnKeys;
    QHash<QString, QSet<int>> columnKeySources;
    int relatedKeyRow = -1;
    QString relatedKey;

    // The merge options.
    QGroupBox *recordSelectionGroup = nullptr;
    QGroupBox *rowOrderGroup = nullptr;
    QGroupBox *columnConflictsGroup = nullptr;
    QRadioButton *unionButton = nullptr;
    QRadioButton *intersectionButton = nullptr;
    QButtonGroup *rowOrderButtons = nullptr;
    QPushButton *includeAllButton = nullptr;
    QPushButton *combineButton = nullptr;
    QPushButton *pickOneButton = nullptr;
    QCheckBox *treatNumbersBox = nullptr;
    QStackedWidget *modePages = nullptr;
    QButtonGroup *positionButtons = nullptr;
    QButtonGroup *labelButtons = nullptr;
    QComboBox *labelSeparatorBox = nullptr;
    QComboBox *combineSeparatorBox = nullptr;
    QRadioButton *preferredFileButton = nullptr;
    QRadioButton *firstNonEmptyButton = nullptr;
    QComboBox *preferredFileBox = nullptr;
    QWidget *numericPanel = nullptr;
    QWidget *numericInnerPanel = nullptr;
    QButtonGroup *numericButtons = nullptr;

    // The output preview.
    TableModel *outputPreviewModel = nullptr;
    TableView *outputPreviewView = nullptr;
    TableDelegate *outputPreviewDelegate = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *mergeButton = nullptr;
};
