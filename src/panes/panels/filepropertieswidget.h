#pragma once

#include "core/context.h"
#include "core/fileparams.h"
#include "core/settingenums.h"
#include "settings/settings.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>

#include <optional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLocale;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class TableModel;
class ToggleButton;

// "1.5 KB (1,536 bytes)": the size in the largest unit of 1024 below it, with the exact count.
QString fileSizeText(qint64 size, const QLocale &locale);

// True when the combo box has an item whose data is exactly the text; selects it.
bool selectComboItemByData(QComboBox *comboBox, const QString &data);

// The utilities panel's page that shows the active table's file, its display settings and the
// parameters it was read and will be written with. It never changes the table: every edit
// becomes a signal the window applies, and the window then calls updateFromModel, so the page
// always ends up showing what the table really holds.
class FilePropertiesWidget : public QScrollArea
{
    Q_OBJECT

public:
    explicit FilePropertiesWidget(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    // The table shown; the utilities panel sets it and then calls updateFromModel.
    QPointer<TableModel> model;

    void updateFromModel();
    void setContext(Context word);
    // Kept for the window's propagation; nothing here reads it.
    void setSettings(const Settings &newSettings);
    void retranslateUi();

    // The controls, reachable for the window's tests and the demo.
    QGroupBox *filePropertiesGroup = nullptr;
    QGroupBox *loadParametersGroup = nullptr;
    QGroupBox *saveParametersGroup = nullptr;
    QLabel *fileNameLabel = nullptr;
    QLabel *folderPathLabel = nullptr;
    QLabel *fileSizeLabel = nullptr;
    QLabel *fileDimensionsLabel = nullptr;
    QPushButton *renameButton = nullptr;
    QPushButton *moveButton = nullptr;
    QComboBox *fileHandlingModeCombo = nullptr;
    QSpinBox *numHeaderRowsSpin = nullptr;
    QSpinBox *numHeaderColsSpin = nullptr;
    ToggleButton *headerRowsFrozenToggle = nullptr;
    ToggleButton *headerColsFrozenToggle = nullptr;
    ToggleButton *headerRowsHighlightedToggle = nullptr;
    ToggleButton *headerColsHighlightedToggle = nullptr;
    ToggleButton *autoFitRowsToggle = nullptr;
    ToggleButton *autoFitColsToggle = nullptr;
    QSpinBox *minRowSizeSpin = nullptr;
    QSpinBox *minColSizeSpin = nullptr;
    QSpinBox *maxRowSizeSpin = nullptr;
    QSpinBox *maxColSizeSpin = nullptr;
    QSpinBox *firstRowIndexSpin = nullptr;
    QSpinBox *firstColIndexSpin = nullptr;
    QComboBox *numberFormatCombo = nullptr;
    QComboBox *dateOrderingCombo = nullptr;
    QComboBox *loadDelimiterCombo = nullptr;
    QLabel *lineEndingsLabel = nullptr;
    QComboBox *loadEncodingCombo = nullptr;
    QComboBox *loadParsingStandardCombo = nullptr;
    QLabel *bomLabel = nullptr;
    QPushButton *reloadButton = nullptr;
    QComboBox *saveDelimiterCombo = nullptr;
    QComboBox *saveLineEndingCombo = nullptr;
    QComboBox *saveEncodingCombo = nullptr;
    QComboBox *saveParsingStandardCombo = nullptr;
    ToggleButton *writeBomToggle = nullptr;
    QPushButton *saveButton = nullptr;

Q_SIGNALS:
    void numberFormatChangedSignal(NumberFormatType format);
    void dateOrderingChangedSignal(DateOrderingType ordering);
    void fileHandlingModeChangedSignal(FileHandlingModeType mode);
    void numHeaderRowsChangedSignal(int count);
    void numHeaderColsChangedSignal(int count);
    void headerRowsFrozenChangedSignal(bool on);
    void headerColsFrozenChangedSignal(bool on);
    void headerRowsHighlightedChangedSignal(bool on);
    void headerColsHighlightedChangedSignal(bool on);
    void autoFitRowsSignal(bool on);
    void autoFitColsSignal(bool on);
    void minRowSizeSignal(int size);
    void minColSizeSignal(int size);
    void maxRowSizeSignal(int size);
    void maxColSizeSignal(int size);
    void firstRowIndexSignal(int index);
    void firstColIndexSignal(int index);
    void delimiterSaveChangedSignal(QString delimiter);
    void encodingSavedChangedSignal(EncodingType encoding);
    void lineEndingSaveChangedSignal(LineEndingType lineEnding);
    void parsingStandardSaveChangedSignal(ParsingStandard standard);
    void writeBomSaveChangedSignal(bool on);
    void renameFileCommandSignal(QString path);
    void moveFileSignal();
    void reloadFileSignal(QString delimiter, EncodingType encoding, ParsingStandard standard);
    void saveFileSignal();

private Q_SLOTS:
    void onRenameFileButtonClicked();
    void onMoveFileButtonClicked();
    void onFileHandlingModeComboChanged(int index);
    void onNumberFormatChanged(int index);
    void onDateOrderingComboChanged(int index);
    void onNumHeaderRowsSpinChanged(int value);
    void onNumHeaderColsSpinChanged(int value);
    void onHeaderRowsFrozenCheckChanged(bool on);
    void onHeaderColsFrozenCheckChanged(bool on);
    void onHeaderRowsHighlightedCheckChanged(bool on);
    void onHeaderColsHighlightedCheckChanged(bool on);
    void onAutoFitRowsChanged(bool on);
    void onAutoFitColsChanged(bool on);
    void onMinRowSizeChanged(int value);
    void onMinColSizeChanged(int value);
    void onMaxRowSizeChanged(int value);
    void onMaxColSizeChanged(int value);
    void onFirstRowIndexChanged(int value);
    void onFirstColIndexChanged(int value);
    void onDelimiterSaveComboChanged(const QString &text);
    void onEncodingSaveComboChanged(int index);
    void onLineEndingSaveComboChanged(int index);
    void onParsingStandardSaveComboChanged(int index);
    void onWriteBomSaveToggled(bool on);
    void onReloadFileButtonClicked();
    void onSaveFileButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The window's last word: the panel may be pointed at a table after the word that made
    // the table active, and must not stay disabled until the next change of the word.
    std::optional<Context> lastContext;
    void setupUi();
    void initEncodingLists();
    // The texts of labels, titles, switches and buttons.
    void retranslateTexts();
    void connectControls();
    void updateFileInfoFields();
    void updateTableSettingFields();
    void updateDelimiterFields();
    void updateLineEndingFields();
    void updateBomFields();
    void setFileFieldsEnabled(bool enabled);
    void syncAsciiSeparatedSaveFields(bool ascii);
    void adjustContentGeometry();
    void fitParameterColumns();
    // The current text, or the chosen item's data when the text is that item's display text.
    static QString currentComboValue(const QComboBox *comboBox);
    QString tableLineEndingData() const;

    Settings settings;
    // Held while the panel mirrors the table, so the save selectors' coupling does not move
    // them away from the table's own values.
    bool refreshing = false;

    QList<EncodingType> saveEncodings;
    QList<EncodingType> loadEncodings;
    QList<LineEndingType> lineEndings;
    QList<ParsingStandard> parsingStandards;

    QWidget *contentWidget = nullptr;
    QVBoxLayout *contentLayout = nullptr;
    QGridLayout *fileGrid = nullptr;
    QGridLayout *loadGrid = nullptr;
    QGridLayout *saveGrid = nullptr;
    QList<QLabel *> fileRowLabels;
    QList<QLabel *> rowColumnLabels;
    QList<QLabel *> loadRowLabels;
    QList<QLabel *> saveRowLabels;
};
