#pragma once

#include "core/extensiondata.h"

#include <QWidget>

class CommandTable;

// The panel at the left of the panes: the open files and the open folders. Its lists arrive
// with the side-bar work; the window already hands it the file-extension defaults whose
// extensions filter the folders.
class SideBar : public QWidget
{
    Q_OBJECT

public:
    explicit SideBar(const CommandTable &commandTable, QWidget *parent = nullptr);

    void setFileExtensions(const ExtensionDataVec &extensions) { fileExtensions = extensions; }
    // The "*.<extension>" patterns of the profiles, "(none)" left out.
    QStringList nameFilters() const { return filters; }
    void applyNameFilters();

Q_SIGNALS:
    void openNewFileSignal(QString path);
    void numOpenFoldersChangedSignal(int count);
    void hideSideBarCommandSignal();

private:
    ExtensionDataVec fileExtensions;
    QStringList filters;
};
