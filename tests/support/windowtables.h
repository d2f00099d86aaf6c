#pragma once

#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A table written into the test's own folder, opened in the window's active pane and loaded.
inline TableView *openTableBytes(MainWindow &window, const QTemporaryDir &dir,
                                 const QString &name, const QByteArray &content)
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return nullptr;
    file.close();
    if (!window.openFiles({ path }))
        return nullptr;
    TableView *view = window.findTableViewByFilePath(path);
    if (!view || !QTest::qWaitFor([view] { return !view->isBusy(); }))
        return nullptr;
    return view;
}

// Rows counted from 1 and columns as letters (from A) or numbers (from 1), as a user reads them
// in prompts.
inline TableView *numberAsUser(MainWindow &window, TableView *view, bool letters)
{
    if (!view)
        return nullptr;
    window.setSetting(REPRESENT_COLUMNS_AS_LETTERS_SETTING, letters);
    view->tableModel()->rowNumberOffset = 1;
    view->tableModel()->colNumberOffset = letters ? 0 : 1;
    return view;
}

// A new pane beside the others, showing no table, made the active one.
inline PaneView *addActiveEmptyPane(MainWindow &window)
{
    PaneView *pane = window.appendNewPane();
    if (pane)
        window.setActivePane(pane);
    return pane;
}
