#include "texteditor/texteditorwindow.h"

#include "texteditor/texteditorpanelwidget.h"

TextEditorWindow::TextEditorWindow(QWidget *parent)
    : PanelHostWindow(parent)
{
    setObjectName(QStringLiteral("text_editor_window"));
    setWindowTitle(tr("Text Editor"));
}

bool TextEditorWindow::setTextEditorPanel(TextEditorPanelWidget *panel)
{
    return hostPanel(panel);
}

TextEditorPanelWidget *TextEditorWindow::textEditorPanel() const
{
    return qobject_cast<TextEditorPanelWidget *>(hostedPanel());
}

TextEditorPanelWidget *TextEditorWindow::takeTextEditorPanel()
{
    return qobject_cast<TextEditorPanelWidget *>(takePanel());
}
