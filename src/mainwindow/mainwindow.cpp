#include "mainwindow/mainwindow.h"

#include "core/range.h"
#include "panes/paneview.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>

#include <climits>

const char *const MainWindow::commandRecordedProperty = "zbrx_macro_command_recorded";

MainWindow::MainWindow(QWidget *parent)
    : MainWindow(Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig(), parent)
{ }

MainWindow::MainWindow(const Settings &settings, const CommandTable &commandTable,
                       const ExtensionDataVec &fileExtensions, const MainWindowConfig &config,
                       QWidget *parent)
    : QMainWindow(parent)
    , settings(settings)
    , commandTable(commandTable)
    , fileExtensions(fileExtensions)
    , config(config)
{
    FileOpenOptions::registerMetaType();
    buildShell();
    resize(1100, 700);
}

PaneView *MainWindow::activePaneView() const
{
    return activePane;
}

TableView *MainWindow::activeTable() const
{
    return active;
}

bool MainWindow::onGoToCellPromptResponseReceived(const QString &text)
{
    TableView *view = active;
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return false;
    view->clearHighlights();
    int userRow = INT_MIN;
    int userCol = INT_MIN;
    // A cell written as column letters and a row number ("B7") reads the same in either column
    // numbering.
    static const QRegularExpression letterCell(QStringLiteral("^[a-z]+\\s*\\d+$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString cell = text.trimmed();
    const bool letters = model->columnLetters || letterCell.match(cell).hasMatch();
    Utilities::parseCellLocation(userRow, userCol, cell, letters, true);
    if (userRow == INT_MIN && userCol == INT_MIN)
        return false;
    // A part the text does not name stays where the main cell is.
    const Range visible = model->getVisibleRange(Range(userRow, userCol, 2));
    const int row = userRow == INT_MIN ? model->mainCell.startRow : visible.startRow;
    const int col = userCol == INT_MIN ? model->mainCell.startCol : visible.startCol;
    if (row < 0 || col < 0)
        return false;
    view->moveSelection(row, col);
    view->enforceTableSize();
    view->scrollToMainCell(true, true);
    return true;
}

QObject *MainWindow::commandTrigger() const
{
    return sender();
}

bool MainWindow::senderCommandRecorded() const
{
    const QObject *trigger = commandTrigger();
    return trigger && trigger->property(commandRecordedProperty).toBool();
}

bool MainWindow::recordTriggeredCommand()
{
    auto *action = qobject_cast<QAction *>(commandTrigger());
    if (!action)
        return false;
    if (!action->property(commandRecordedProperty).toBool()) {
        MacroRecorder &recorder = MacroRecorder::instance();
        if (recorder.isRecording() && recorder.suspensionDepth() <= 0)
            recorder.recordOperation({ { QStringLiteral("op"), QStringLiteral("command") },
                                       { QStringLiteral("command"), action->text() } });
        action->setProperty(commandRecordedProperty, true);
    }
    return true;
}

void MainWindow::onSelectionExpanding(AbstractTableView *view)
{
    Q_UNUSED(view);
}

void MainWindow::addTableView(TableView *table)
{
    if (!table || tables.contains(table))
        return;
    tables.append(table);
    connect(table, &TableView::paneSyncPositionChangedSignal, this,
            &MainWindow::onPaneSyncPositionChanged, Qt::UniqueConnection);
}
