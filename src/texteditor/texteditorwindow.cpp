#include "texteditor/texteditorwindow.h"

TextEditorWindow::TextEditorWindow(QWidget *content, QWidget *parent)
    : PanelHostWindowOf(parent)
{
    setObjectName(QStringLiteral("text_editor_window"));
    setWindowTitle(tr("Text Editor"));
    hostPanel(content);
}
