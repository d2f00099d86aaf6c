#pragma once

#include "io/excelimport.h"
#include "settings/settings.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class TableView;

// One sheet of a workbook tab: whether it is written, where, and a preview of its first rows.
// The row knows its sheet by its place in the tab's workbook, never by an address into it.
class ExcelSheetImportWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int previewRows = 500;

    ExcelSheetImportWidget(const ExcelImport::Sheet &sheet, int sheetIndex,
                           const Settings &settings, bool severalSheets, QWidget *parent = nullptr);

    int sheetIndex() const { return m_sheetIndex; }
    // Without an include box (a workbook of one sheet) the sheet is always included.
    bool isIncluded() const;
    bool hasIncludeBox() const { return includeBox != nullptr; }
    void setIncluded(bool included);
    const QString &filePath() const { return m_filePath; }
    void setFilePath(const QString &path);
    void setSettings(const Settings &newSettings);
    TableView *previewView() const { return view; }

Q_SIGNALS:
    void includeChanged();

private:
    void setupUi(const ExcelImport::Sheet &sheet, bool severalSheets);

    int m_sheetIndex = 0;
    Settings settings;
    QString m_filePath;
    QCheckBox *includeBox = nullptr;
    QLabel *pathLabel = nullptr;
    TableView *view = nullptr;
};
