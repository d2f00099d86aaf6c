#include "mainwindow/mainwindow.h"

// Operations and slots that the wiring already connects; the flows that own them give them
// their work.

void MainWindow::onSqlFilterApplyRequested() { }
void MainWindow::onAddSavedFilter(const FilterData &) { }
void MainWindow::onRunSavedFilterWithLocationPrompt(const FilterData &) { }
void MainWindow::onEditSavedFilterLocation(int, const FilterData &) { }
void MainWindow::onEditSavedFilterPattern(int, const FilterData &) { }
void MainWindow::onEditSavedFilter(int, const FilterData &) { }
void MainWindow::onEditSavedSqlFilter(int, const FilterData &) { }
void MainWindow::onLauncherDestroyed() { }

