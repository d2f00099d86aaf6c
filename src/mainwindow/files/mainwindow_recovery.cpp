// The window as the host of restored tables.

#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"

// Lets recovery code add, find, activate and close tables through an interface, without handling
// the concrete table type. Opening goes through openFileWithParameters, which needs an active pane
// and a path, returns null otherwise, and enters a path in the recent files only after its table
// exists. The remaining methods pass on settings and the dialog parent.
TableView *MainWindow::openFileWithParameters(const QString &path, FileHandlingModeType mode,
                                              const ExtensionData &parameters)
{
    if (!activePane || path.isEmpty())
        return nullptr;
    TableView *view = createFileTableView(path, mode, parameters);
    if (view)
        addRecentFile(path);
    return view;
}

RecoveryViewInterface *MainWindow::recoveryAddNewFile()
{
    TableView *view = addNewFile();
    if (view)
        setActiveTable(view);
    return view;
}

RecoveryViewInterface *MainWindow::recoveryOpenFileWithParameters(const QString &path,
                                                                  FileHandlingModeType mode,
                                                                  const ExtensionData &data)
{
    return openFileWithParameters(path, mode, data);
}

RecoveryViewInterface *MainWindow::recoveryFindTableViewByFilePath(const QString &path) const
{
    return findTableViewByFilePath(path);
}

void MainWindow::recoverySetActiveTable(RecoveryViewInterface *view)
{
    // The cast gives null for a null view or another implementation of the interface, and then
    // nothing happens.
    if (auto *table = dynamic_cast<TableView *>(view))
        setActiveTable(table);
}

bool MainWindow::recoveryCloseFile(RecoveryViewInterface *view)
{
    auto *table = dynamic_cast<TableView *>(view);
    return table && closeFile(table);
}

FileHandlingModeType MainWindow::recoveryFileHandlingMode() const
{
    return settings.fileHandlingMode();
}

DateOrderingType MainWindow::recoveryDateOrdering() const
{
    return settings.dateOrdering();
}

QWidget *MainWindow::recoveryDialogParent() const
{
    // The method is const, but a dialog parent has to be a mutable QWidget, hence the cast.
    return const_cast<MainWindow *>(this);
}
