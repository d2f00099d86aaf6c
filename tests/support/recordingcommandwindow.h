#pragma once

#include "commands/commanddefinitions_gen.h"
#include "commands/commandtable.h"

#include <QStringList>
#include <QWidget>

// A window that has every main-window command slot and only records which ones were called,
// by slot stem ("NewFile"), so tests can give a command table real window actions without the
// main window. moc expands the generated list, so it has all slots; a test lists this header
// among its sources.
class RecordingCommandWindow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    QStringList calls;

public Q_SLOTS:
#define ZBRX_RECORDING_COMMAND_SLOT(member, stem, ...) \
    bool command##stem() \
    { \
        calls.append(QStringLiteral(#stem)); \
        return true; \
    }
    ZBRX_MAIN_WINDOW_COMMANDS(ZBRX_RECORDING_COMMAND_SLOT)
#undef ZBRX_RECORDING_COMMAND_SLOT
};

// A new table whose main-window commands have actions of the window, as a window's own copy.
inline CommandTable commandTableWithActions(RecordingCommandWindow &window)
{
    CommandTable table;
    table.createMainWindowActions(&window);
    return table;
}
