#pragma once

#include "mainwindow/mainwindow.h"
#include "support/fixtures.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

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
    // Generous: under a sanitizer on a busy machine a small load can take several seconds.
    if (!view || !QTest::qWaitFor([view] { return !view->isBusy(); }, 30000))
        return nullptr;
    return view;
}

// Five rows of five cells, each its table's letter, row and column: "a00,a01,...,a04".
inline QByteArray fiveByFive(char letter)
{
    QByteArray csv;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            if (col)
                csv += ',';
            csv += letter + QByteArray::number(row) + QByteArray::number(col);
        }
        csv += '\n';
    }
    return csv;
}

// A shown window of a WindowHarnessOf with one table opened in a temporary folder of its own;
// a test reads its parts as `auto &[harness, dir, view] = fixture;`.
template<class Harness> struct WindowTableOf
{
    Harness harness;
    QTemporaryDir dir;
    TableView *view = nullptr;

    // The opener takes the window and the folder first, as openTableBytes does.
    template<class Opener, class... Args> bool openWith(Opener opener, const Args &...args)
    {
        if (harness.ready())
            view = opener(harness.window(), dir, args...);
        return view;
    }
    bool open(const QString &name, const QByteArray &content)
    {
        return openWith(openTableBytes, name, content);
    }
};

template<class Window> class WindowHarnessOf;
using WindowTable = WindowTableOf<WindowHarnessOf<MainWindow>>;

// A copy of a fixture table ("/folder/file.csv") opened the same way, under its own name.
inline TableView *openFixtureTable(MainWindow &window, const QTemporaryDir &dir,
                                   const char *relative)
{
    QFile file(fixturePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return openTableBytes(window, dir, QFileInfo(file.fileName()).fileName(), file.readAll());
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

// One undo step on the table: its first data cell emptied; false when the table did not take it.
inline bool editFirstDataCell(TableView *view)
{
    view->tableModel()->setMainRangeAndSelection(Range(1, 0, 1), { Range(1, 0, 1) }, false);
    view->deleteCells();
    return view->undoHistory()->index() == 1 && !view->isUndoStackClean();
}

// The table's data cells, one row per line and cells joined by '|'.
inline QStringList tableText(const TableView *view)
{
    const TableModel *model = view->tableModel();
    QStringList rows;
    for (int row = 0; row < model->getDataRowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < model->getDataColCount(); ++col)
            cells << model->data(model->index(row, col)).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

inline int undoCount(const TableView *view)
{
    return view->undoHistory()->index();
}

// A new pane beside the others, showing no table, made the active one.
inline PaneView *addActiveEmptyPane(MainWindow &window)
{
    PaneView *pane = window.appendNewPane();
    if (pane)
        window.setActivePane(pane);
    return pane;
}
