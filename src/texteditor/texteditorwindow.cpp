#include "texteditor/texteditorwindow.h"

TextEditorWindow::TextEditorWindow(QWidget *parent)
    : PanelHostWindowOf(parent)
{
    setObjectName(QStringLiteral("text_editor_window"));
    setWindowTitle(tr("Text Editor"));
}
