#pragma once

#include "mainwindow/mainwindow.h"

#include <QSplitter>
#include <QTest>

// A main window on screen at the given size, kept alive by the test rather than deleted when
// it closes.
struct ShownMainWindow
{
    MainWindow window;

    ShownMainWindow(int width, int height)
    {
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(width, height);
        window.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
};

// The widget's size in the splitter; -1 when the splitter does not hold it.
inline int sectionOf(const QSplitter *splitter, QWidget *widget)
{
    const int index = splitter->indexOf(widget);
    return index >= 0 ? splitter->sizes().value(index) : -1;
}
