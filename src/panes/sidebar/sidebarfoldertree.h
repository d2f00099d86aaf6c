#pragma once

#include <QString>

class QFileSystemModel;
class SideBarFileIconDelegate;
class SideBarFolderProxyModel;
class SideBarTreeView;

// One open folder of the side bar. The tree owns the model, proxy and delegate.
struct SideBarFolderTree
{
    SideBarTreeView *tree = nullptr;
    QFileSystemModel *model = nullptr;
    SideBarFolderProxyModel *proxy = nullptr;
    SideBarFileIconDelegate *delegate = nullptr;
    // As opened, cleaned.
    QString folderPath;
    // Absolute path of the folder above it, the model's root.
    QString parentPath;
    // A file to select once the tree has loaded it; empty when none.
    QString pendingSelection;
};
