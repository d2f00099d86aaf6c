#pragma once

#include "settings/settings.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class TableView;

// The Excel export window for the tables chosen in the export prompt. The workbook writer
// arrives with the export subsystem; this form keeps its tables and settings.
class ExcelExportWindow : public QWidget
{
    Q_OBJECT

public:
    ExcelExportWindow(const Settings &settings, const QString &startFolder,
                      const std::vector<TableView *> &tables, QWidget *parent = nullptr);

    void setSettings(const Settings &newSettings) { settings = newSettings; }
    QString startFolder() const { return folder; }
    std::vector<TableView *> tables() const;

private:
    Settings settings;
    QString folder;
    std::vector<QPointer<TableView>> exportTables;
};
