#pragma once

#include "core/extensiondata.h"
#include "settings/settings.h"

#include <QScrollArea>
#include <QString>
#include <QStringList>

class QComboBox;
class QEvent;
class QObject;
class QPushButton;
class QTableWidget;
class QWidget;

// The File Extension Options page: one row of combo boxes per file extension (delimiter, line
// ending, encoding, parsing standard) and a blank last row for adding one. Every change
// publishes the whole list at once; the page never writes files itself.
class FileExtensionsManagerWidget : public QScrollArea
{
    Q_OBJECT

public:
    enum Column {
        ExtensionColumn = 0,
        DelimiterColumn = 1,
        LineEndingColumn = 2,
        EncodingColumn = 3,
        ParsingStandardColumn = 4,
        DefaultColumn = 5,
        ClearColumn = 6,
        ColumnCount = 7
    };

    FileExtensionsManagerWidget(const Settings &settings, const ExtensionDataVec &extensions,
                                QWidget *parent = nullptr);

    // Nothing on the page depends on the settings; the window hands them to every page alike.
    void updateSettings(const Settings &newSettings);
    // Rebuilds every row from the list without publishing.
    void updateData(const Settings &newSettings, const ExtensionDataVec &newExtensions);

    // The built-in delimiter, line ending, encoding and parsing standard of an extension (exact
    // comparison), empty for an extension without built-in parameters.
    static QStringList defaultExtensionParameters(const QString &extension);

    // The record a row stands for; a default record (empty extension) for a row without one.
    ExtensionData rowData(int row) const;
    const ExtensionDataVec &extensionData() const { return extensions; }
    QTableWidget *table() const { return tableWidget; }
    QPushButton *restoreButton() const { return restoreDefaultsButton; }
    QComboBox *comboAt(int row, int column) const;
    QPushButton *buttonAt(int row, int column) const;

Q_SIGNALS:
    void extensionDataListUpdatedSignal(ExtensionDataVec extensions);
    void updateSignal();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildPage();
    void buildTable();
    void applyHeaderLabels();
    void addRow(const ExtensionData &data, bool blank);
    void addBlankRow();
    void fitTableToContents();
    void publishExtensionData();
    int rowOfWidget(const QObject *widget, int firstColumn, int lastColumn) const;

    void onComboBoxChanged(QComboBox *comboBox);
    void onDefaultButtonClicked(QPushButton *button);
    void onClearButtonClicked(QPushButton *button);
    void onRestoreDefaultsButtonClicked();

    // The three values that make a row ASCII separated, set or left together.
    bool holdsAsciiSeparatedValue(int row, int column) const;
    void applyAsciiSeparatedRule(int row);
    void leaveAsciiSeparatedForm(int row, int changedColumn);
    void rememberAsciiSeparatedState(int row);
    // True when a combo box of the row changed.
    bool restoreRowDefaults(int row);

    void retranslate();
    void retranslateRow(int row);

    Settings settings;
    ExtensionDataVec extensions;
    QTableWidget *tableWidget = nullptr;
    QWidget *content = nullptr;
    QPushButton *restoreDefaultsButton = nullptr;
    int extraHeight = -1;
};
