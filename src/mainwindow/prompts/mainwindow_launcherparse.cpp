#include "mainwindow/mainwindow.h"

#include "launcher/launcherinput.h"
#include "table/view/tableview.h"

// The readers themselves live with the launcher, over a bare table model, so that they run
// without a window; the window adds the active view's model and its letters setting.

bool MainWindow::parseLauncherSingleCellInput(QString response_str, TableView *target_table_view,
                                              int &row_model, int &col_model,
                                              QString &feedback_string, QString &error_string)
{
    return ::parseLauncherSingleCellInput(
        response_str, target_table_view ? target_table_view->tableModel() : nullptr,
        columnsAsLetters(), row_model, col_model, feedback_string, error_string);
}

bool MainWindow::parseLauncherSingleColumnInput(QString response_str, TableView *target_table_view,
                                                int &col_user, int &col_model,
                                                QString &feedback_string, QString &error_string)
{
    return ::parseLauncherSingleColumnInput(
        response_str, target_table_view ? target_table_view->tableModel() : nullptr,
        columnsAsLetters(), col_user, col_model, feedback_string, error_string);
}

bool MainWindow::parseLauncherColumnListInput(QString response_str, TableView *target_table_view,
                                              std::vector<int> &cols_user, QString &feedback,
                                              QString &error)
{
    return ::parseLauncherColumnListInput(
        response_str, target_table_view ? target_table_view->tableModel() : nullptr,
        columnsAsLetters(), cols_user, feedback, error);
}
