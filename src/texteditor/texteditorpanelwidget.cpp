#include "texteditor/texteditorpanelwidget.h"

TextEditorPanelWidget::TextEditorPanelWidget(const Settings &settings,
                                             const CommandTable &commandTable, QWidget *window,
                                             TableModel *activeModel, QWidget *parent)
    : QWidget(parent)
    , settings(settings)
    , commandTable(commandTable)
    , window(window)
    , activeModel(activeModel)
{
    setObjectName(QStringLiteral("text_editor_panel"));
}
