#pragma once

#include "fileops/splitfileconfig.h"
#include "launcher/launcher.h"
#include "settings/settings.h"
#include "table/view/tableview.h"
#include "ui/retranslatedtexts.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QMutex;
class QThread;

class ProgressDialog;
struct OptionData;
class SplitFileWorker;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TableModel;
class ToggleButton;

// The Split File window of one table: the options that describe how the table is cut into
// files, turned into a split request. It stays with the table it was opened for.
class SplitFileWindow : public QWidget
{
    Q_OBJECT

public:
    SplitFileWindow(TableView *view, const Settings &settings, QWidget *parent = nullptr);
    ~SplitFileWindow() override;

    void startSplit();
    bool runSplitLoop(TableModel *model, const SplitFileConfig &config, SplitFileResult &result);
    bool isRunning() const { return running; }

    // Null once the table has closed.
    TableView *tableView() const { return view; }
    const Settings &windowSettings() const { return settings; }

    SplitFileConfig buildSplitConfig(bool skipRows, bool skipColumns) const;
    bool isGroupsSettingValid() const;
    bool isSeparatorsSettingValid() const;
    bool parseRowStarts(const QString &text, std::vector<int> &starts) const;
    bool parseColumnStarts(const QString &text, std::vector<int> &starts) const;
    QString selectedDelimiter() const;

    // The visible columns the pickers chose; -1 for none.
    int groupColumn() const { return groupColumnIndex; }
    int separatorColumn() const { return separatorColumnIndex; }
    void setGroupColumn(int visibleColumn);
    void setSeparatorColumn(int visibleColumn);

    // The column picker: target 1 chooses the group column, 0 the separator column.
    void openColumnLauncher(int target);
    void closeColumnLauncher();
    Launcher *columnLauncher() const { return launcher; }

    int groupColumnLetterSpan() const;
    double groupColumnNumericSpan() const;
    void refreshFileParameterCombos();
    // Sets every text of the window again in the current language, keeping the user's choices.
    void retranslateUi();

Q_SIGNALS:
    void runSplitSignal(TableModel *model, SplitFileConfig config);
    void splitLoopFinishedSignal();
    // The written files, in the order to open them; the main window opens them.
    void openFilesRequestedSignal(const QStringList &paths);

public Q_SLOTS:
    void onSplitWorkerFinished(SplitFileResult result);
    void onSplitProgress(float fraction);
    void onSplitProgressCanceled();
    void onColumnLauncherSelected(const QString &response);
    void onColumnLauncherClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TableModel *model() const;
    void updateWindowTitle();
    void startWorker();
    bool confirmInvalidSettings(bool rowsInvalid, bool columnsInvalid);
    // False when the user cancelled; existingFiles is set from the answer.
    bool confirmExistingFiles(const QStringList &existingNames, SplitFileConfig &config);
    // Runs start (which must end with splitLoopFinishedSignal) behind the progress dialog
    // while the table's job gate is shut.
    void waitForSplitThread(TableModel *model, const std::function<void()> &start);
    void closeProgressDialog();
    std::vector<OptionData> columnLauncherOptions() const;
    bool filterForLauncher(QObject *watched, QEvent *event);
    bool columnCounts(int visibleColumn) const;
    QString columnFieldText(int visibleColumn) const;
    bool parseStarts(const QString &text, bool columns, std::vector<int> &starts) const;
    void fillStartsFromSelection(bool columns);
    void chooseSaveFolder();

    void buildLayout();
    QWidget *buildRowsEqualPage();
    QWidget *buildRowsGroupsPage();
    QWidget *buildRowsRangesPage();
    QWidget *buildRowsSeparatorsPage();
    QWidget *buildColumnsEqualPage();
    QWidget *buildColumnsRangesPage();
    QGroupBox *buildOptionsGroup();
    QGroupBox *buildSaveFolderGroup();
    QGroupBox *buildFileNamesGroup();
    QGroupBox *buildAddedTextGroup();
    QGroupBox *buildFileParametersGroup();
    void markOptionsPanel(QGroupBox *box);
    void connectSignals();
    void runInitialRules();
    void applyEnablingRules();
    void fitPushButtonsToText();
    void fillDelimiterCombo(const QString &delimiter);

    void updateFileCountLabels();
    void updateFileNameOptions();
    void updateRowsEqualEnabling();
    void updateColumnsEqualEnabling();
    void updateGroupPanels();
    void updateGroupByAvailability();
    void updateLetterGroupingEnabling();
    void updateNumericGroupingEnabling();
    void updateSeparatorEnabling();
    void syncRowsPerFile();
    void syncRowFileCount();
    void syncLettersPerGroup();
    void syncLetterDivisions();
    void syncInterval();
    void syncNumericDivisions();
    bool autoSelectOwner(QObject *watched);

    QPointer<TableView> view;
    Settings settings;
    RetranslatedTexts texts { "SplitFileWindow" };
    QThread *thread = nullptr;
    SplitFileWorker *worker = nullptr;
    std::shared_ptr<bool> cancelFlag;
    std::shared_ptr<QMutex> cancelMutex;
    QPointer<ProgressDialog> progressDialog;
    QPushButton *splitButton = nullptr;
    QPointer<Launcher> launcher;
    int launcherTarget = 1;
    bool running = false;
    bool resultReceived = false;
    SplitFileResult storedResult;
    // The names of planned files that already exist, sorted, found with the plan.
    QStringList plannedExistingNames;
    int groupColumnIndex = -1;
    int separatorColumnIndex = -1;
    // The spans read every cell of the group column, so they are kept until another column is
    // chosen rather than read again on each linked spin-box change.
    mutable int cachedSpanColumn = -2;
    mutable int cachedLetterSpan = 26;
    mutable double cachedNumericSpan = 1.0;

    bool rowsLinkGuard = false;
    bool lettersLinkGuard = false;
    bool numericLinkGuard = false;

    QGroupBox *rowsGroup = nullptr;
    QGroupBox *columnsGroup = nullptr;
    QButtonGroup *rowsModeGroup = nullptr;
    QButtonGroup *columnsModeGroup = nullptr;
    QStackedWidget *rowsStack = nullptr;
    QStackedWidget *columnsStack = nullptr;

    QButtonGroup *rowsEqualGroup = nullptr;
    QRadioButton *rowsFileCountRadio = nullptr;
    QSpinBox *rowsFileCountSpin = nullptr;
    QSpinBox *rowsPerFileSpin = nullptr;
    QButtonGroup *columnsEqualGroup = nullptr;
    QRadioButton *columnsFileCountRadio = nullptr;
    QSpinBox *columnsFileCountSpin = nullptr;
    QSpinBox *columnsPerFileSpin = nullptr;

    QLineEdit *groupColumnField = nullptr;
    QPushButton *groupPickButton = nullptr;
    QButtonGroup *groupByGroup = nullptr;
    QWidget *valuePanel = nullptr;
    QWidget *letterPanel = nullptr;
    QWidget *numericPanel = nullptr;
    QButtonGroup *valueGroupingGroup = nullptr;
    QButtonGroup *letterGroupingGroup = nullptr;
    QPlainTextEdit *letterStartsEdit = nullptr;
    QSpinBox *lettersPerGroupSpin = nullptr;
    QSpinBox *letterDivisionsSpin = nullptr;
    QButtonGroup *numericGroupingGroup = nullptr;
    QDoubleSpinBox *intervalSpin = nullptr;
    QSpinBox *numericDivisionsSpin = nullptr;

    QPlainTextEdit *rowStartsEdit = nullptr;
    QPlainTextEdit *columnStartsEdit = nullptr;

    QButtonGroup *separatorKindGroup = nullptr;
    QWidget *rulePanel = nullptr;
    QLineEdit *separatorColumnField = nullptr;
    QPushButton *separatorPickButton = nullptr;
    QButtonGroup *ruleGroup = nullptr;
    QLineEdit *ruleTexts[3] = {};
    QCheckBox *caseSensitiveCheck = nullptr;

    QLineEdit *saveFolderEdit = nullptr;
    QButtonGroup *nameStyleGroup = nullptr;
    QWidget *numberOrderBar = nullptr;
    QButtonGroup *numberOrderGroup = nullptr;
    QButtonGroup *textPositionGroup = nullptr;
    QComboBox *separatorCombo = nullptr;
    QCheckBox *inheritCheck = nullptr;
    QComboBox *delimiterCombo = nullptr;
    QComboBox *encodingCombo = nullptr;
    QComboBox *lineEndingCombo = nullptr;
    QComboBox *parsingCombo = nullptr;
    ToggleButton *openFilesToggle = nullptr;
};
