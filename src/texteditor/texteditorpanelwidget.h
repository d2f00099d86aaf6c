#pragma once

#include "settings/settings.h"

#include <QWidget>

class CommandTable;
class TableModel;

// The docked panel of text and SQL editors at the right of the panes; its editors arrive with
// the text-editor subsystem, so for now it keeps only its settings.
class TextEditorPanelWidget : public QWidget
{
    Q_OBJECT

public:
    TextEditorPanelWidget(const Settings &settings, const CommandTable &commandTable,
                          QWidget *window, TableModel *activeModel, QWidget *parent = nullptr);

    void setSettings(const Settings &newSettings) { settings = newSettings; }

Q_SIGNALS:
    void closeRequested();
    void filesDroppedSignal(QStringList paths);

private:
    Settings settings;
};
