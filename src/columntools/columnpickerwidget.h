#pragma once

#include "core/extensiondata.h"
#include "core/fileparams.h"
#include "core/optiondata.h"
#include "launcher/launcher.h"
#include "settings/settings.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class CompareSourceHost;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TableDelegate;
class TableModel;
class TableView;

// One source side of the compare window: a table picked by file, or the current table, how
// its file is read, its header rows, one of its columns and a preview of its first rows. It
// never reads a file: it asks the window to open or reload one and is handed the table.
class ColumnPickerWidget : public QWidget
{
    Q_OBJECT

public:
    ColumnPickerWidget(const QString &sideLabel, const Settings &settings,
                       const QString &browseFolder, ExtensionDataVec extensions,
                       QStringList openFilePaths, QStringList recentFilePaths,
                       QStringList folderFilePaths, const QString &currentFilePath,
                       QWidget *parent = nullptr);
    ~ColumnPickerWidget() override;

    // Null clears the source.
    void setSourceModel(TableModel *model);
    void clearSource();
    bool isUsablePath(const QString &path) const;
    void setSourceFile(const QString &path);
    bool acceptDroppedFile(const QString &path);
    // Rebuilds the column list and preview after the table changed, keeping the column.
    void refresh();
    ExtensionData currentFileParams() const;
    int selectedColumn() const;
    // Takes over a table that is loaded already; "untitled" for an empty name.
    void adoptModel(TableModel *model, const QString &displayName, const QString &path);
    void useCurrentTable();
    void setSettings(const Settings &newSettings);

    // The launchers, at most one open.
    void openFileLauncher();
    void openColumnLauncher();
    void dismissLauncher();
    Launcher *openLauncher() const { return launcher; }
    std::vector<OptionData> buildFileOptions();
    std::vector<OptionData> buildColumnOptions() const;
    // The first visible row's texts joined with " | ", or "(empty table)".
    static QString describeUnsavedModel(const TableModel *model);

    QString sourceFilePath() const { return filePath; }
    QString sourceFileName() const { return fileName; }
    int sourceHeaderRows() const { return headerRows; }
    // Null also when the table was destroyed without notice.
    TableModel *attachedModel() const;
    ExtensionData extensionDataFor(const QString &path) const;

    QLineEdit *fileField() const { return fileEdit; }
    QLabel *extensionLabel() const { return extensionValueLabel; }
    QComboBox *delimiterBox() const { return delimiterCombo; }
    QComboBox *encodingBox() const { return encodingCombo; }
    QComboBox *parsingStandardBox() const { return parsingStandardCombo; }
    QSpinBox *headerRowsBox() const { return headerRowsSpin; }
    QTableWidget *columns() const { return columnList; }
    TableView *preview() const { return previewView; }
    QGroupBox *previewFrame() const { return previewGroup; }
    QPushButton *currentTableButton() const { return currentButton; }
    QPushButton *browseFileButton() const { return browseButton; }
    QPushButton *fileLauncherButton() const { return launcherButton; }
    QPushButton *columnLauncherOpenButton() const { return columnLauncherButton; }

Q_SIGNALS:
    void sourceChangedSignal();
    void requestFileOpenSignal(QString path);
    void requestFileReloadSignal(QString path, QString delimiter, EncodingType encoding,
                                 ParsingStandard standard);

public Q_SLOTS:
    void onBrowseClicked();
    void onCurrentClicked();
    void onParamsChanged();
    void onExternalModelLoadFinished();
    void onColumnSelectionChanged();
    void onLauncherClicked();
    void onLauncherFileSelected(const QString &response);
    void onLauncherClosed();
    void onColumnLauncherClicked();
    void onColumnLauncherSelected(const QString &response);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    QWidget *makeSourcePanel();
    QGroupBox *makeColumnGroup();
    void makePreview();
    void updateForm();
    void showFileParameters(const QString &delimiter, EncodingType encoding,
                            ParsingStandard standard);
    void setParameterWidgetsEnabled(bool enabled);
    // The delimiter, encoding and standard the form shows, each as a reload takes it.
    QString chosenDelimiter() const;
    EncodingType chosenEncoding() const;
    ParsingStandard chosenParsingStandard() const;
    void refreshColumnList();
    void refreshPreview();
    void highlightColumn(int column);
    void disconnectSource();
    const CompareSourceHost *findHost() const;
    void addFileOption(std::vector<OptionData> &options, QSet<QString> &seen, const QString &name,
                       const QString &path) const;
    // The shared steps of both launchers; x is the left edge for the launcher's width.
    void showLauncher(const QString &prompt, const QString &description,
                      std::vector<OptionData> options, const std::function<int(int, int)> &x,
                      void (ColumnPickerWidget::*respond)(const QString &));

    QString sideLabel;
    Settings settings;
    QString browseFolder;
    ExtensionDataVec extensions;
    QStringList openFilePaths;
    QStringList recentFilePaths;
    QStringList folderFilePaths;
    QString currentFilePath;
    QHash<QString, ExtensionData> extensionMap;
    QHash<QString, QPointer<TableModel>> unsavedModels;
    QString filePath;
    QString fileName;
    ExtensionData fileParams;
    int headerRows = 1;
    // Guarded: a table closed without the window's notice counts as none.
    QPointer<TableModel> sourceModel;
    QLineEdit *fileEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QPushButton *launcherButton = nullptr;
    QPushButton *currentButton = nullptr;
    QLabel *extensionValueLabel = nullptr;
    QComboBox *delimiterCombo = nullptr;
    QComboBox *encodingCombo = nullptr;
    QComboBox *parsingStandardCombo = nullptr;
    QSpinBox *headerRowsSpin = nullptr;
    QTableWidget *columnList = nullptr;
    QPushButton *columnLauncherButton = nullptr;
    TableView *previewView = nullptr;
    // Owned through previewView, which deletes its model and delegate with itself.
    TableModel *previewModel = nullptr;
    TableDelegate *previewDelegate = nullptr;
    QGroupBox *previewGroup = nullptr;
    QPointer<Launcher> launcher;
    bool swallowEscapePress = false;
    bool updating = false;
};
