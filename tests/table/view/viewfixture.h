#pragma once

#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QByteArray>
#include <QHeaderView>
#include <QMouseEvent>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

// A view that lets a test reach the state the edit and drag parts set.
class ProbeView : public TableView
{
public:
    using AbstractTableView::ctrlPress;
    using AbstractTableView::editing;
    using AbstractTableView::keyPressEvent;
};

// One test's folder (ZBRX_RUN_ROOT points into it) and a shown view over a loaded table whose
// cell (r, c) reads r<r>c<c>; the view's cells are all 30 x 20 pixels.
class ViewFixture
{
public:
    explicit ViewFixture(int rows = 10, int cols = 5, QSize size = QSize(400, 300))
        : ViewFixture(gridCsv(rows, cols), size)
    { }

    // The same over a table loaded from the given file text.
    ViewFixture(const QByteArray &csv, QSize size, FileHandlingModeType mode = EDIT)
    {
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        path = writeFileIn(dir, QStringLiteral("grid.csv"), csv);
        model = new TableModel(true);
        model->loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        view.setModel(model);
        view.setItemDelegate(new TableDelegate(&view));
        view.horizontalHeader()->setDefaultSectionSize(30);
        view.verticalHeader()->setDefaultSectionSize(20);
        view.resize(size);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }

    static QString text(int row, int col) { return QStringLiteral("r%1c%2").arg(row).arg(col); }
    static QByteArray gridCsv(int rows, int cols)
    {
        QByteArray csv;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                csv += (c ? ",r" : "r") + QByteArray::number(r) + "c" + QByteArray::number(c);
            csv += '\n';
        }
        return csv;
    }

    QPoint cellCenter(int row, int col) const
    {
        return view.visualRect(model->index(row, col)).center();
    }

    // Mouse events on the viewport with the buttons held that a real pointer would report.
    void press(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, at, button, button, mods);
    }
    void move(QPoint at, Qt::MouseButtons held = Qt::LeftButton,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, held, mods);
    }
    void release(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, at, button, Qt::NoButton, mods);
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods)
    {
        QWidget *target = view.viewport();
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, buttons,
                          mods);
        QApplication::sendEvent(target, &event);
    }

    QTemporaryDir dir;
    QString path;
    TableModel *model = nullptr;
    ProbeView view;
    bool exposed = false;
};
