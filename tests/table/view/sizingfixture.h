#pragma once

#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QByteArray>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <climits>

// A view that reaches what the settings application and in-place editing set.
class SizingView : public TableView
{
public:
    using AbstractTableView::cellEditor;
    using AbstractTableView::editColWidths;
    using AbstractTableView::editMainCell;
    using AbstractTableView::editRanges;
    using AbstractTableView::editRowHeights;
    using TableView::endSettingsPending;
    using TableView::setAverageCharWidth;
};

// Counts the size hints it gives, so a test sees how many texts were measured.
class CountingDelegate : public TableDelegate
{
public:
    using TableDelegate::TableDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++hints;
        return TableDelegate::sizeHint(option, index);
    }
    mutable int hints = 0;
};

// A shown view over a table loaded from csv, past its first settings, with cells 80 x 24.
class SizingFixture
{
public:
    explicit SizingFixture(const QByteArray &csv, int headerRows = 0, int headerCols = 0,
                           QSize size = QSize(600, 400))
    {
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        path = writeFileIn(dir, QStringLiteral("table.csv"), csv);
        model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        model->setNumHeaderRows(headerRows);
        model->setNumHeaderCols(headerCols);
        view.setModel(model);
        delegate = new CountingDelegate(&view);
        view.setItemDelegate(delegate);
        view.horizontalHeader()->setDefaultSectionSize(80);
        view.verticalHeader()->setDefaultSectionSize(24);
        view.endSettingsPending();
        view.resize(size);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }

    // Rows of count identical lines.
    static QByteArray lines(int count, const QByteArray &line)
    {
        QByteArray csv;
        csv.reserve(qsizetype(count) * (line.size() + 1));
        for (int i = 0; i < count; ++i)
            csv += line + '\n';
        return csv;
    }

    int undoCount() const { return view.undoHistory() ? view.undoHistory()->count() : 0; }

    QTemporaryDir dir;
    QString path;
    TableModel *model = nullptr;
    CountingDelegate *delegate = nullptr;
    SizingView view;
    bool exposed = false;
};
