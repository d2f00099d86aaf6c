#pragma once

#include "commands/command.h"
#include "core/extensiondata.h"
#include "panes/sidebar/sidebarfileicondelegate.h"
#include "panes/sidebar/sidebarfoldertree.h"
#include "table/view/tableview.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QScrollArea>

#include <vector>

class CommandTable;
class QFileSystemWatcher;
class QLabel;
class QMenu;
class QStandardItem;
class QTreeView;
class QVBoxLayout;
class SideBarOpenFilesModel;
class SideBarTreeView;
class SideBarWidget;

// The column at the left of a window: "Open Files", one entry per open table, and "Folders",
// one tree per opened folder. It changes nothing itself: clicks and menu choices become signals
// the window answers. The column scrolls as a whole; the list and the trees are as tall as
// their rows.
class SideBar : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)
    Q_PROPERTY(QColor selectedIconColor READ selectedIconColor WRITE setSelectedIconColor)
    Q_PROPERTY(QColor badgeBaseColor READ badgeBaseColor WRITE setBadgeBaseColor)

public:
    // What a context menu was asked for on; each kind has its own entries.
    enum class ContextKind {
        OpenFile,
        FolderFile,
        OpenFolder,
        SubFolder,
        OpenFilesTitle,
        FoldersTitle,
        Elsewhere
    };

    // The command table is read here only: the menus keep copies of the commands they offer.
    explicit SideBar(const CommandTable &commandTable, QWidget *parent = nullptr);

    // Open files. The window adds each table once; a second add of the same table is refused.
    // The entry follows after's entry, as the tab follows after's tab; without after (or
    // without its entry), the current entry.
    void addTableView(TableView *table, const TableView *after = nullptr);
    void updateTableViewItem(TableView *table);
    void removeTableView(TableView *table);
    // Selects the table's entry and its file in every open folder holding it, without sending
    // an activation back.
    void selectTableView(TableView *table);

    // Folders.
    QStringList openFolders() const { return openFolderPaths; }
    void setFileExtensions(ExtensionDataVec extensions);
    void applyNameFilters();
    QStringList nameFilters() const { return filters; }
    QHash<QString, QString> badgeLetters() const { return appearance.badgeLetters; }
    // Every matching file below the open folders (the walk never follows a link into another
    // folder), then the open tables' files, each once.
    void collectFolderFilePaths(QStringList &out) const;
    // Selects the file in that tree, or remembers it until the tree has loaded it (false).
    bool revealPathInTree(QTreeView *tree, const QString &path);

    void showOpenFiles(bool show);
    void showFolders(bool show);
    void resizeTrees();
    // The rows below the index, counting those below each expanded child.
    static int countVisibleRows(const QTreeView *tree, const QModelIndex &parent);
    void retranslate();

    QColor iconColor() const { return appearance.iconColor; }
    void setIconColor(const QColor &color);
    QColor selectedIconColor() const { return appearance.selectedIconColor; }
    void setSelectedIconColor(const QColor &color);
    QColor badgeBaseColor() const { return appearance.badgeBaseColor; }
    void setBadgeBaseColor(const QColor &color);
    void updateSelectedIcons();
    void refreshDelegates();
    const SideBarIconAppearance &iconAppearance() const { return appearance; }

    // The context menu without running it: finds what lies under the position of the widget
    // that asked, records the context and enables the entries; then the entries of a kind in
    // menu order (separators included).
    ContextKind prepareContextMenu(QWidget *source, const QPoint &pos);
    QList<QAction *> contextMenuActions(ContextKind kind) const;
    QString contextMenuPath() const { return contextPath; }
    TableView *contextMenuTable() const { return contextTableView; }
    int contextMenuRow() const { return contextRow; }

    // The parts, for the window's layout code, the tests and the demo.
    SideBarTreeView *openFilesTreeView() const { return openFilesView; }
    SideBarOpenFilesModel *openFilesItemModel() const { return openFilesModel; }
    SideBarFileIconDelegate *openFilesIconDelegate() const { return openFilesDelegate; }
    QLabel *openFilesTitle() const { return openFilesLabel; }
    QLabel *foldersTitle() const { return foldersLabel; }
    QWidget *foldersArea() const { return foldersContainer; }
    const std::vector<SideBarFolderTree> &folderTreeRecords() const { return folderTrees; }
    QAction *openFilesToggleAction() const { return toggleOpenFilesAction; }
    QAction *foldersToggleAction() const { return toggleFoldersAction; }
    // The table registered for a file (the last one registered for it), or null.
    TableView *tableForPath(const QString &path) const;
    QStringList watchedFiles() const;

protected:
    virtual void setupActions(const CommandTable &commandTable);
    void changeEvent(QEvent *event) override;

Q_SIGNALS:
    void sideBarItemActivatedSignal(TableView *view);
    void openNewFileSignal(QString path);
    void numOpenFoldersChangedSignal(int count);
    void newFileInFolderCommandSignal(QString folder);
    void newFolderCommandSignal(QString folder);
    void openFileCommandSignal(QString path);
    void closeFolderCommandSignal(QString folder);
    void renameFolderCommandSignal(QString folder);
    void renameFileCommandSignal(QString path);
    void duplicateFileCommandSignal(QString path);
    void moveFileCommandSignal(QString path);
    void deleteFileCommandSignal(QString path);
    void copyFilePathToClipboardCommandSignal(QString path);
    void copyFolderPathToClipboardCommandSignal(QString path);
    void copyFileNameToClipboardCommandSignal(QString path);
    void showRevealFileInFileSystemCommandSignal(QString path);
    void revealFolderInFileSystemCommandSignal(QString folder);
    void openExternalTerminalToFilesDirectoryCommandSignal(QString path);
    void openExternalTerminalToFolderCommandSignal(QString folder);
    void openFileInTextEditorCommandSignal(QString path);
    void closeAllFilesCommandSignal();
    void closeFilesSignal(std::vector<TableView *> views);
    void hideSideBarCommandSignal();
    void toggleOpenFilesCommandSignal();
    void toggleFoldersCommandSignal();

public Q_SLOTS:
    bool openFolder(const QString &path, int position = -1, const QString &fileToSelect = {});
    void closeFolder(const QString &path);
    void closeFolder();

private Q_SLOTS:
    void onCustomContextMenu(const QPoint &pos);
    void onOpenFilesSelectionChanged(const QModelIndex &current, const QModelIndex &previous);
    void onFoldersSelectionChanged(QTreeView *tree, const QModelIndex &index);
    void onOpenFileChanged(const QString &path);
    void onFolderOpened(const QModelIndex &index);
    void onFolderClosed(const QModelIndex &index);

    void onOpenFileCommand();
    void onCloseFileCommand();
    void onCloseAllFilesCommand();
    void onCloseAllOtherFilesCommand();
    void onCloseFilesAboveCommand();
    void onCloseFilesBelowCommand();
    void onRenameFolderCommand();
    void onNewFileInFolderCommand();
    void onNewFolderCommand();
    void onRenameFileCommand();
    void onDuplicateFileCommand();
    void onMoveFileCommand();
    void onDeleteFileCommand();
    void onCopyFilePathToClipboardCommand();
    void onCopyFolderPathToClipboardCommand();
    void onCopyFileNameToClipboardCommand();
    void onShowRevealFileInFileSystemCommand();
    void onOpenExternalTerminalToFilesDirectoryCommand();
    void onOpenFileInTextEditorCommand();
    void onRevealFolderInFileSystemCommand();
    void onOpenExternalTerminalToFolderCommand();
    void onCloseFolderCommand();
    void onHideSideBarCommand();
    void onToggleOpenFilesCommand();
    void onToggleFoldersCommand();

private:
    QAction *copyCommand(const CommandTable &commandTable, const QString &name,
                         void (SideBar::*slot)());
    QAction *ownAction(void (SideBar::*slot)());
    void retranslateOwnActions();
    void emitActivation(TableView *table);
    // The tables of the rows in [first, last], in row order, skipping rows without one.
    std::vector<TableView *> tablesOfRows(int first, int last, int skipRow = -1) const;
    void setTableViewPath(TableView *table, const QString &path);
    TableView *tableOfEntry(const QStandardItem *entry) const;
    void resizeTree(QTreeView *tree, int extra) const;

    SideBarFolderTree *recordOf(const QTreeView *tree);
    void connectFolderTree(SideBarFolderTree &record);
    void onFolderContentLoaded(QTreeView *tree);
    QIcon folderIcon(const QString &imageName, const QIcon &fallback) const;
    QIcon selectedFolderIcon(const QString &imageName, const QColor &color,
                             const QString &fallbackWord) const;

    SideBarWidget *contentWidget = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QLabel *openFilesLabel = nullptr;
    QLabel *foldersLabel = nullptr;
    SideBarTreeView *openFilesView = nullptr;
    SideBarOpenFilesModel *openFilesModel = nullptr;
    SideBarFileIconDelegate *openFilesDelegate = nullptr;
    QWidget *foldersContainer = nullptr;
    QVBoxLayout *foldersLayout = nullptr;
    QFont sideBarFont;

    std::vector<SideBarFolderTree> folderTrees;
    QStringList openFolderPaths;
    QStringList filters;

    // The entries' tables are guarded: a table that went without its entry being removed is
    // never handed on.
    QHash<const QStandardItem *, QPointer<TableView>> entryTables;
    QHash<const TableView *, QStandardItem *> tableEntries;
    QHash<QString, QPointer<TableView>> pathTables;
    QHash<const TableView *, QString> tablePaths;
    QFileSystemWatcher *fileWatcher = nullptr;

    // What the last context menu was opened on. The table is guarded because the menu runs
    // modally and the table may close meanwhile.
    QString contextPath;
    QPointer<TableView> contextTableView;
    int contextRow = -1;

    SideBarIconAppearance appearance;

    std::vector<Command> menuCommands;
    QAction *openFileAction = nullptr;
    QAction *closeFileAction = nullptr;
    QAction *closeAllFilesAction = nullptr;
    QAction *closeAllOtherFilesAction = nullptr;
    QAction *closeFilesAboveAction = nullptr;
    QAction *closeFilesBelowAction = nullptr;
    QAction *renameFolderAction = nullptr;
    QAction *newFileInFolderAction = nullptr;
    QAction *newFolderAction = nullptr;
    QAction *renameFileAction = nullptr;
    QAction *duplicateFileAction = nullptr;
    QAction *moveFileAction = nullptr;
    QAction *deleteFileAction = nullptr;
    QAction *copyFilePathAction = nullptr;
    QAction *copyFolderPathAction = nullptr;
    QAction *copyFileNameAction = nullptr;
    QAction *showRevealFileAction = nullptr;
    QAction *openTerminalToFileAction = nullptr;
    QAction *openInTextEditorAction = nullptr;
    QAction *revealFolderAction = nullptr;
    QAction *openTerminalToFolderAction = nullptr;
    QAction *removeFolderAction = nullptr;
    QAction *hideSideBarAction = nullptr;
    QAction *toggleOpenFilesAction = nullptr;
    QAction *toggleFoldersAction = nullptr;
    // Shared by every menu; a separator has no text to translate.
    QAction *separatorAction = nullptr;
};
