#pragma once

#include "io/excelimport.h"
#include "settings/settings.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class ExcelSheetImportWidget;
class QLabel;
class QLineEdit;
class QTabWidget;

// A workbook in the import window: where its sheets go, how their files are named (a template
// for several sheets, one name for a single sheet), which sheets are written, and a preview of
// each.
class ExcelImportWidget : public QWidget
{
    Q_OBJECT

public:
    static QString defaultTemplate() { return QStringLiteral("{workbook} - {sheet}.{extension}"); }

    ExcelImportWidget(const ExcelImport::Workbook &workbook, const Settings &settings,
                      const QString &saveFolder, const QString &extension, bool includeHiddenSheets,
                      QWidget *parent = nullptr);

    const QString &workbookPath() const { return workbook.filePath; }
    // The sheets an import writes with their output paths, in workbook order. The sheets are
    // copies that share their cells with the tab's workbook.
    QList<QPair<ExcelImport::Sheet, QString>> sheetsToSave() const;
    QStringList outputPaths() const;
    QString sheetFileName(const QString &sheetName, int duplicateNumber) const;
    QString defaultSingleFileName() const;
    void setExtension(const QString &newExtension);
    void setIncludeHiddenSheets(bool value);
    void setSaveFolder(const QString &folder);
    void refreshSheetPaths();
    void updateSheetTab(int index);
    void focusNameField();
    void setSettings(const Settings &newSettings);

    int sheetRowCount() const { return int(sheetRows.size()); }
    ExcelSheetImportWidget *sheetRow(int index) const { return sheetRows.value(index); }
    QTabWidget *sheetTabWidget() const { return sheetTabs; }

private Q_SLOTS:
    void onFilenameTemplateChanged();
    void onSingleFilenameChanged();
    void onSheetIncludeChanged();

private:
    void setupUi();
    QLineEdit *nameField() const;

    ExcelImport::Workbook workbook;
    Settings settings;
    QString saveFolder;
    QString extension;
    bool includeHiddenSheets = false;
    bool severalSheets = false;
    QLabel *folderLabel = nullptr;
    QLineEdit *templateEdit = nullptr;
    QLineEdit *singleNameEdit = nullptr;
    QTabWidget *sheetTabs = nullptr;
    QList<ExcelSheetImportWidget *> sheetRows;
};
