#pragma once

#include <QJsonObject>
#include <QString>

class MainWindow;
class TableView;

// Applies one operation record of a script batch, other than the undo-group words and the cell
// writes, to the view's table: builds the word's undo command and pushes it, or calls the view,
// host operation or command the word stands for. The error text, empty on success.
QString applyScriptOperationEffect(MainWindow &window, TableView *view, const QJsonObject &record);
