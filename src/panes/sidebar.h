#pragma once

#include "core/extensiondata.h"
#include "table/view/tableview.h"

#include <QWidget>

#include <vector>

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
    void sideBarItemActivatedSignal(TableView *view);
    void openNewFileSignal(QString path);
    void numOpenFoldersChangedSignal(int count);
    void newFileInFolderCommandSignal(QString folder);
    void newFolderCommandSignal(QString folder);
    void openFileCommandSignal(QString folder);
    void closeAllFilesCommandSignal();
    void closeFilesSignal(std::vector<TableView *> views);
    void closeFolderCommandSignal(QString folder);
    void renameFolderCommandSignal(QString folder);
    void revealFolderInFileSystemCommandSignal(QString folder);
    void renameFileCommandSignal(QString path);
    void duplicateFileCommandSignal(QString path);
    void moveFileCommandSignal(QString path);
    void deleteFileCommandSignal(QString path);
    void copyFilePathToClipboardCommandSignal(QString path);
    void copyFolderPathToClipboardCommandSignal(QString path);
    void copyFileNameToClipboardCommandSignal(QString path);
    void showRevealFileInFileSystemCommandSignal(QString path);
    void openExternalTerminalToFilesDirectoryCommandSignal(QString path);
    void openExternalTerminalToFolderCommandSignal(QString folder);
    void openFileInTextEditorCommandSignal(QString path);
    void hideSideBarCommandSignal();
    void toggleOpenFilesCommandSignal();
    void toggleFoldersCommandSignal();

private:
    ExtensionDataVec fileExtensions;
    QStringList filters;
};
