#include "texteditor/texteditorpanelwidget.h"

// The commands, the window and the active model serve the editors, which arrive with them.
TextEditorPanelWidget::TextEditorPanelWidget(const Settings &settings, const CommandTable &,
                                             QWidget *, TableModel *, QWidget *parent)
    : QWidget(parent)
    , settings(settings)
{
    setObjectName(QStringLiteral("text_editor_panel"));
}
