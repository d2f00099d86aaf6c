#pragma once

#include "mainwindow/mainwindow.h"
#include "support/emptycommandtable.h"
#include "ui/mainwindowwrapper.h"

// A main window with no commands inside its frame, as the application shows one: the frame
// makes the window, and inner is that window.
struct FramedMainWindow
{
    MainWindow *inner = nullptr;
    MainWindowWrapper frame { [this] {
        inner = new MainWindow(Settings(), emptyCommandTable(), ExtensionDataVec(),
                               MainWindowConfig());
        return inner;
    } };
};
