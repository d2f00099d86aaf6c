#include "texteditor/texteditorwindow.h"

TextEditorWindow::TextEditorWindow(QWidget *content, QWidget *parent)
    : PanelHostWindowOf(parent)
{
    setObjectName(QStringLiteral("text_editor_window"));
    setWindowTitle(tr("Text Editor"));
    // The main window gives it the size it last had; this is the first one.
    resize(1060, 760);
    hostPanel(content);
}
