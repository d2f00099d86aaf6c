#include "mainwindow/mainwindow.h"

// Operations and slots that the wiring already connects; the flows that own them give them
// their work.

void MainWindow::onLauncherDestroyed() { }

